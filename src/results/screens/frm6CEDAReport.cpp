/*
 * Collects the sanction flag of each division and the host school, and hands them to the CEDA
 * report. The constructor builds the controls, and the first activation fills in the division
 * names and default flags from the tournament. Pressing the shared print button copies the choices
 * into a job, which reads the tournament itself only when it runs.
 */
#include "results/screens/frm6CEDAReport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "results/screens/RankingScreenParts.h"
#include "results/screens/StandingsScreens.h"

namespace kalv {

frm6CEDAReport::frm6CEDAReport(Session& s) : SchoolReportScreen(s, "frm6CEDAReport", "CEDA Sweepstakes Report") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  const results::HostSchoolBoxes host = results::HostSchoolFrame(this, body, lay);
  hostNum_ = host.number;
  hostName_ = host.name;

  auto* all = new QGroupBox(CaptionText("Information About Each Division in the Tournament:"), body);
  all->setObjectName("frmAllDivisions");
  auto* grid = new QGridLayout(all);
  // Divisions count from 1, so slot 0 of both arrays stays null and loops over them must start at
  // 1.
  for (int d = 1; d <= kMaxDivision; ++d) {
    const auto i = static_cast<std::size_t>(d);
    auto* about = new QGroupBox(CaptionText(QStringLiteral("About Division %1").arg(d)), all);
    about->setObjectName(QStringLiteral("frmDiv%1").arg(d));
    auto* aboutLay = new QHBoxLayout(about);
    divisionNames_[i] = Box(about, ("txtDiv" + std::to_string(d)).c_str());
    divisionNames_[i]->setReadOnly(true);
    aboutLay->addWidget(divisionNames_[i]);
    // The division number is filled in before the second %1 is appended, which leaves that one for
    // the option number: division 2 passes "optNDTD2%1".
    sanctioned_[i] =
        OptionFrame(about, aboutLay, "CEDA Sanctioned?", QStringLiteral("optNDTD%1").arg(d) + "%1", {"Yes", "No"});
    // Two divisions to a row: division 3 lands in row 1, column 0.
    grid->addWidget(about, (d - 1) / 2, (d - 1) % 2);
  }
  lay->addWidget(all);
  auto* frame9 = new QGroupBox(body);  // no title
  frame9->setObjectName("Frame9");
  auto* frame9Lay = new QVBoxLayout(frame9);
  frame9Lay->addWidget(Check(frame9, "chkPrompt", "Display Printer Setup"));
  lay->addWidget(frame9);
  lay->addStretch();

  pinReportButtons();
}

std::function<void(Printer&)> frm6CEDAReport::reportJob() {
  return [this, in = inputs()](Printer& p) { results::PrintCEDAReport(t(), p, in); };
}

void frm6CEDAReport::onActivated() {
  // Filled when the screen opens; its own print dialog does not reset it.
  if (filled_) return;
  filled_ = true;
  for (int d = 1; d <= kMaxDivision; ++d) {
    const auto i = static_cast<std::size_t>(d);
    divisionNames_[i]->setText(toQt(Trim(t().TournLines[3 + d])));
    results::OfferDivisionFlag(sanctioned_[i], t(), d);
  }
  // Clearing the number makes the lookup read 0, which writes no name, so the name box has to be
  // cleared separately.
  hostNum_->clear();
  hostName_->clear();
}

results::CedaInputs frm6CEDAReport::inputs() const {
  results::CedaInputs in;
  for (int d = 1; d <= kMaxDivision; ++d)
    in.sanctioned[static_cast<std::size_t>(d)] = sanctioned_[static_cast<std::size_t>(d)]->checkedId() == 0;
  const int host = results::ExactBoxNumber(hostNum_);
  // 401 is kept, while 400 or 401.5 becomes 0, meaning no host school.
  in.hostSchool = host > kMaxEntity && host <= 2 * kMaxEntity ? host : 0;
  return in;
}

KALV_REGISTER_SCREEN(frm6CEDAReport)

}  // namespace kalv
