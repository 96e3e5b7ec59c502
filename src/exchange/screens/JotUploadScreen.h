#pragma once
// "Upload From the Joy of Tournaments Export File (JOT_Debate.txt)": reads an
// export file (or converts a Corvane entry file), lets the operator tick up
// to four of its divisions, imports them and then only offers "Shut Down".

#include <array>

#include "data/screens/Screen.h"
#include "exchange/JotExport.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace kalv {

class frm0UploadTextGrape : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0UploadTextGrape(Session& s);

  // The clicks of the buttons and the check run when a box is ticked.
  void ReadExportFile();
  void ConvertCorvaneFile();
  void FourDivisionCheck();
  void ImportEntries();
  void ShutDown();

 private:
  void showDivisionBoxes();

  JotLines lines_;
  std::array<QCheckBox*, kJotMaxDivision> chkDiv_{};
  QGroupBox* frmDivision_ = nullptr;
  QPushButton* cmdImport_ = nullptr;
  QPushButton* cmdMainMenu_ = nullptr;
  QPushButton* cmdShutDown_ = nullptr;
};

}  // namespace kalv
