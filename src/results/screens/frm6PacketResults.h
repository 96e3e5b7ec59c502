#pragma once
// "Print Results for Packets": ranks a division through a chosen round and
// prints its result packets (all pages or a range), and starts the
// division's other result products: the results text file, the XML file,
// the NDT progress report, the round check sheet, the transfer file and the
// evidence storage notice.

#include "data/screens/Screen.h"
#include "results/PacketPages.h"
#include "results/PacketReports.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSlider;

namespace kalv {

class frm6PacketResults : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm6PacketResults(Session& s);
  void onActivated() override;
  void saveOnUnload() override;

  // The settings the screen's controls hold.
  results::PacketFormat packetFormat() const;
  results::NdtReportOptions ndtOptions() const;
  results::CheckSheetOptions checkOptions() const;
  results::EvidenceNotice evidenceNotice() const;
  int pageCount() const { return pageCount_; }

 private:
  void refreshStandingsAndPages();
  void showPageRange();
  void printPages(int from, int to, bool omitSeeds);

  DivisionFrame* divisions_ = nullptr;
  RoundFrame* rounds_ = nullptr;
  Int scannedRound_ = 1;
  int pageCount_ = 0;
  QLineEdit* pageFrom_ = nullptr;
  QLineEdit* pageTo_ = nullptr;
  QCheckBox* omitSeeds_ = nullptr;
  QCheckBox* prompt_ = nullptr;
  QSlider* height_ = nullptr;
  QSlider* width_ = nullptr;
  QButtonGroup* alpha_ = nullptr;
  QButtonGroup* font_ = nullptr;
  QButtonGroup* checkRound_ = nullptr;
  QButtonGroup* checkDivision_ = nullptr;
  QButtonGroup* checkOrder_ = nullptr;
  QGroupBox* moves_ = nullptr;
  QLineEdit* night_ = nullptr;
  QLineEdit* instructions_ = nullptr;
  QLineEdit* noticeRound_ = nullptr;
  QLineEdit* building_[3] = {};
  QLineEdit* place_[3] = {};
  std::vector<QWidget*> hiddenForThreeSpeakers_;
};

}  // namespace kalv
