#pragma once
// "Set/Change the Elim Round Bracket": one level of one division's bracket
// in 64 seed boxes, typed changes, Auto Break and Save Changes.

#include <array>

#include "data/screens/Screen.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace kalv {

class frm7Bracket : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm7Bracket(Session& s);
  void onActivated() override;

  // A key released in seed box `box`, and the box losing the focus.
  void TypedInBox(int box);
  void LeftBox(int box);
  void AutoBreak();
  void SaveChanges();
  void ShowBracket();

  int WendlowEvent = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void InitBracketForm();
  void ClearBracketBoxes();
  void ShowSeeds(const std::vector<int>& seeds);
  void MarkBox(int box, int seed, int team, bool pair);
  void ShowSaveNote();
  void PrintAlphaList();

  std::array<QLineEdit*, 64> boxes_{};
  std::array<QLabel*, 64> names_{};
  QButtonGroup* level_ = nullptr;
  QButtonGroup* division_ = nullptr;
  QLabel* message_ = nullptr;
  int lastTeam_ = 0;
  int lastBox_ = -1;
};

}  // namespace kalv
