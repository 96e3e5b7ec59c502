/*
 * Collects the varsity and NDT flags of each division, the host school and up to nine hybrid
 * teams, and hands them to the NDT report. The first activation fills the controls and also clears
 * the win-loss texts held in the tournament. Numbers typed afterwards show the matching names at
 * once, but the names are for display: the report gets the numbers, read again when the print
 * button is pressed.
 */
#include "results/screens/frm6NDTReport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "results/screens/RankingScreenParts.h"
#include "results/screens/StandingsScreens.h"

namespace kalv {

frm6NDTReport::frm6NDTReport(Session& s) : SchoolReportScreen(s, "frm6NDTReport", "NDT Ranking Report") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);

  auto* divisions = new QGroupBox(CaptionText("Information About Each Division in the Tournament:"), body);
  auto* divisionGrid = new QGridLayout(divisions);
  // The object names differ in letter case between divisions, so they are listed instead of built
  // from the number. The blank first entry lets the division number index them directly.
  const char* varsityNames[] = {"", "OptVarD1", "OptVarD2", "optVarD3", "optVarD4"};
  const char* ndtNames[] = {"", "optNDTD1", "optNDTD2", "optNDTD3", "optNDTD4"};
  for (int d = 1; d <= kMaxDivision; ++d) {
    auto* about = new QGroupBox(CaptionText(QStringLiteral("About Division %1").arg(d)), divisions);
    auto* aboutLay = new QHBoxLayout(about);
    divisionNames_[static_cast<std::size_t>(d)] = Box(about, ("txtDiv" + std::to_string(d)).c_str());
    divisionNames_[static_cast<std::size_t>(d)]->setReadOnly(true);
    aboutLay->addWidget(divisionNames_[static_cast<std::size_t>(d)]);
    // The appended %1 is left for the option number, as in "OptVarD1%1".
    varsity_[static_cast<std::size_t>(d)] =
        OptionFrame(about, aboutLay, "A VARSITY division?", QString(varsityNames[d]) + "%1", {"Yes", "No"});
    ndt_[static_cast<std::size_t>(d)] =
        OptionFrame(about, aboutLay, "An NDT division?", QString(ndtNames[d]) + "%1", {"Yes", "No"});
    // Two divisions to a row: division 4 lands in row 1, column 1.
    divisionGrid->addWidget(about, (d - 1) / 2, (d - 1) % 2);
  }
  lay->addWidget(divisions);

  const results::HostSchoolBoxes hostBoxes = results::HostSchoolFrame(this, body, lay);
  hostNum_ = hostBoxes.number;
  hostName_ = hostBoxes.name;

  auto* hybrid = new QGroupBox(CaptionText("Teams with partners NOT from the same school:"), body);
  auto* hybridLay = new QVBoxLayout(hybrid);
  auto* hybridLabel = new QLabel(CaptionText("Use the edit boxes to list the KALV team numbers for any teams where the "
                                             "contestants are from two different colleges or universities:"),
                                 hybrid);
  hybridLabel->setWordWrap(true);
  hybridLay->addWidget(hybridLabel);
  auto* hybridGrid = new QGridLayout;
  for (int i = 0; i < 9; ++i) {
    hybridNum_[static_cast<std::size_t>(i)] = Box(hybrid, ("txtHybridNum" + std::to_string(i)).c_str());
    hybridName_[static_cast<std::size_t>(i)] = Box(hybrid, ("txtHybridName" + std::to_string(i)).c_str());
    hybridName_[static_cast<std::size_t>(i)]->setReadOnly(true);
    // The nine pairs run down three columns of three, each pair taking two grid columns: pair 4
    // sits in row 1, with its number in column 2 and its name in column 3.
    hybridGrid->addWidget(hybridNum_[static_cast<std::size_t>(i)], i % 3, 2 * (i / 3));
    hybridGrid->addWidget(hybridName_[static_cast<std::size_t>(i)], i % 3, 2 * (i / 3) + 1);
    // The handler captures this pair's own pointers, because the loop index will have moved on by
    // the time the text changes.
    QLineEdit* num = hybridNum_[static_cast<std::size_t>(i)];
    QLineEdit* name = hybridName_[static_cast<std::size_t>(i)];
    connect(num, &QLineEdit::textChanged, this, [this, num, name] {
      const int team = results::RoundedBoxNumber(num);
      // The range test protects the TeamName index. An emptied box reads as 0 and so writes no
      // name.
      if (team >= 1 && team <= kMaxEntity) name->setText(toQt(Trim(t().TeamName[team])));
    });
  }
  hybridLay->addLayout(hybridGrid);
  lay->addWidget(hybrid);
  auto* prompt = Check(body, "chkPrompt", "Display Printer Setup");
  lay->addWidget(prompt);
  lay->addStretch();

  pinReportButtons();
}

std::function<void(Printer&)> frm6NDTReport::reportJob() {
  // The choices are copied when the job is made, but the tournament is reached through the screen,
  // so the screen must outlive the job.
  return [this, in = inputs()](Printer& p) { results::PrintNDTReport(t(), p, in); };
}

void frm6NDTReport::onActivated() {
  // Filled when the screen opens; its own print dialog does not reset it.
  if (filled_) return;
  filled_ = true;
  fill();
  // This changes the tournament in memory, slot 0 included, and not just the screen. The filled_
  // test above keeps it to the first activation, so coming back from the print dialog does not
  // clear the texts again.
  for (int team = 0; team <= kMaxEntity; ++team) t().TeamWinLoss[team].clear();
}

void frm6NDTReport::fill() {
  for (int d = 1; d <= kMaxDivision; ++d) {
    divisionNames_[static_cast<std::size_t>(d)]->setText(toQt(Trim(t().TournLines[3 + d])));
    results::OfferDivisionFlag(varsity_[static_cast<std::size_t>(d)], t(), d);
    results::OfferDivisionFlag(ndt_[static_cast<std::size_t>(d)], t(), d);
  }
  // Clearing a number makes its lookup read 0, which writes no name, so every name box below is
  // cleared separately.
  hostNum_->clear();
  hostName_->clear();
  for (int i = 0; i < 9; ++i) {
    hybridNum_[static_cast<std::size_t>(i)]->clear();
    hybridName_[static_cast<std::size_t>(i)]->clear();
  }
}

results::NdtInputs frm6NDTReport::inputs() const {
  results::NdtInputs in;
  for (int d = 1; d <= kMaxDivision; ++d) {
    // Id 0 is Yes. A division that was not offered has no selection, reads as -1 and so counts as
    // No.
    in.ndt[static_cast<std::size_t>(d)] = ndt_[static_cast<std::size_t>(d)]->checkedId() == 0;
    in.varsity[static_cast<std::size_t>(d)] = varsity_[static_cast<std::size_t>(d)]->checkedId() == 0;
  }
  in.hostSchool = results::ExactBoxNumber(hostNum_);
  // Each of the nine boxes adds an entry, so a blank or fractional one stands in the list as 0.
  for (const QLineEdit* box : hybridNum_) in.hybrids.push_back(results::ExactBoxNumber(box));
  return in;
}

KALV_REGISTER_SCREEN(frm6NDTReport)

}  // namespace kalv
