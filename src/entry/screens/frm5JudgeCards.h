#pragma once
// The judge card viewer "Examine a Judge Card": one judge's debates,
// elimination panels and round counts. The work is in JudgeCard.

#include <array>

#include "entry/screens/CardViewer.h"
#include "entry/JudgeCard.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kalv {

class frm5JudgeCards : public CardViewer {
  Q_OBJECT
 public:
  explicit frm5JudgeCards(Session& s);

  void onActivated() override;

  void search();
  void stepAll();
  void stepHired();

 protected:
  void searchEnter() override { search(); }

 private:
  void showCard();

  QLabel *name_ = nullptr, *school_ = nullptr, *count_ = nullptr, *forHire_ = nullptr;
  QCheckBox* hired_ = nullptr;
  std::array<std::array<QLabel*, 6>, cards::kJudgeCardRows> rows_{};
};

}  // namespace kalv
