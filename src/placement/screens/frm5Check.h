#pragma once
// "Check Round": every fault of one division's round, frame by frame.

#include <array>
#include <vector>

#include "data/screens/Screen.h"
#include "placement/RoundCheck.h"

class QLabel;
class QListWidget;

namespace kalv {

class frm5Check : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5Check(Session& s);
  void onActivated() override;
  void saveOnUnload() override;
  // Recomputes every frame and the same-school list.
  void checkRound();

 private:
  struct FrameLabels {
    QLabel* result = nullptr;
    std::vector<QLabel*> names;
  };
  std::array<FrameLabels, displays::kCheckFrames> frames_;
  QListWidget* sameSchool_;
  DivisionFrame* divisions_;
  RoundFrame* rounds_;
};

}  // namespace kalv
