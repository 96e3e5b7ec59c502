#pragma once
// "Print Schedule for Tournament": the public schedule of a round, with its
// bottom message (SchedBP.DAT), the notes marked for the round, the copies,
// and the text copy SchedD1-4.

#include "data/screens/Screen.h"
#include "printouts/ScheduleText.h"
#include "printouts/TournSchedule.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kalv {

class frm5PrintTournSched : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5PrintTournSched(Session& s);
  void onActivated() override;
  void saveOnUnload() override;

  TournScheduleOptions options() const;
  // The message as the file keeps it: lines ended by CR LF.
  std::string message() const;

 private:
  void showRoundNotes();
  void print();
  void writeDiskCopy();
  ScheduleFileOptions fileOptions() const;

  DivisionFrame* divisions_ = nullptr;
  RoundFrame* rounds_ = nullptr;
  QButtonGroup* arrange_ = nullptr;
  QLineEdit* startA_ = nullptr;
  QLineEdit* startB_ = nullptr;
  QLineEdit* copies_ = nullptr;
  QCheckBox* options_[5] = {};
  QPlainTextEdit* bottom_ = nullptr;
  QLabel* notes_[8] = {};
  bool flightC_ = false;
  bool keepMessage_ = false;  // the disk copy button leaves without saving it
};

}  // namespace kalv
