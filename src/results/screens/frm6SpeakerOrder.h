#pragma once
// "Print Speakers in Order": ranks a division through a chosen round and
// prints its speakers in order (with the SpeakerListD text copy), the top
// ten and top twenty pages and, for four-person teams, the side lists; or
// shows the speaker order on screen.

#include "data/screens/Screen.h"
#include "results/SpeakerOrderPrint.h"

class QCheckBox;
class QLineEdit;

namespace kalv {

class frm6SpeakerOrder : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm6SpeakerOrder(Session& s);
  void onActivated() override;
  results::SpeakerPrintOptions printOptions() const;

 private:
  void rank();
  void proceed();

  DivisionFrame* divisions_ = nullptr;
  RoundFrame* rounds_ = nullptr;
  Int scannedRound_ = 1;
  QCheckBox* include_[3] = {};
  QCheckBox* prompt_ = nullptr;
  QLineEdit* limit_ = nullptr;
};

}  // namespace kalv
