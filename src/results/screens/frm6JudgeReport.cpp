/*
 * Lays out the choices of the judge report and ties each button to a printout or a file. The
 * printouts share one path through the printer choice and back to the menu, while the judge fit
 * file is saved without a printer. Only the main report uses the arrangement and the omit box; the
 * others work from the tournament alone.
 */
#include "results/screens/frm6JudgeReport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/print/screens/PrintDialog.h"
#include "data/screens/ScreenKit.h"
#include "results/JudgeReports.h"
#include "results/screens/StandingsScreens.h"

namespace kalv {

frm6JudgeReport::frm6JudgeReport(Session& s) : KalvScreen(s, "frm6JudgeReport", "Judge Report") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  // The chosen button's id goes to PrintJudgeReport unchanged, so the captions must stay in the
  // order of its arrangement numbers, counted from 0.
  arrange_ = OptionFrame(body, lay, "How should the judge report be arranged?", "optArrange%1",
                         {"Point Variance", "Most preferred to least preferred", "Most strikes to least strikes",
                          "Alphabetically", "Highest affirmative win to least affirmative win"},
                         {.column = true, .frameName = "frmArrange"});
  omitRatings_ = results::CheckFrame(body, lay, "frmRatingInfo", "Should rating information be included?",
                                     "chkRatingInfo", {"Omit rating information"})[0];
  // CheckFrame named the box chkRatingInfo0; this gives it the name without the number.
  omitRatings_->setObjectName("chkRatingInfo");
  prompt_ = Check(body, "chkPrompt", "Display Printer Prompt");
  lay->addWidget(prompt_);
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Print Judge Report");
  auto* fit = Button(this, "Command2", "Save Pref Report to JudgeFit in the KALVData Folder");
  auto* side = Button(this, "cmdSideReport", "Side Report");
  auto* experience = Button(this, "Command1", "Judge Preference Experience Report");
  auto* menu = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  for (QPushButton* b : {proceed, fit, side, experience, menu}) buttons->addWidget(b);
  pinBelow(buttons);

  connect(proceed, &QPushButton::clicked, this, [this] {
    // checkedId() is -1 when nothing is selected, and the report then falls back to alphabetical
    // order. Both choices are read before the print dialog opens and travel in the job by value.
    const int arrangement = arrange_->checkedId() < 0 ? results::kAlphabetical : arrange_->checkedId();
    const bool omit = omitRatings_->isChecked();
    printAndLeave([this, arrangement, omit](Printer& p) { results::PrintJudgeReport(t(), p, arrangement, omit); });
  });
  connect(fit, &QPushButton::clicked, this, [this] {
    bool saved = false;
    guarded([&] {
      results::SaveJudgeFitFile(t());
      // Set only after the save has returned, so a save that throws does not lead back to the
      // menu.
      saved = true;
    });
    if (saved) returnToMenu();
  });
  connect(side, &QPushButton::clicked, this,
          [this] { printAndLeave([this](Printer& p) { results::PrintSideReport(t(), p); }); });
  connect(experience, &QPushButton::clicked, this,
          [this] { printAndLeave([this](Printer& p) { results::PrintPrefExperienceReport(t(), p); }); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

// Runs at each activation, so an arrangement picked earlier gives way to the alphabetical one.
void frm6JudgeReport::onActivated() { SetOption(arrange_, results::kAlphabetical, true); }

void frm6JudgeReport::printAndLeave(const std::function<void(Printer&)>& job) { PrintAndReturn(*this, job); }

KALV_REGISTER_SCREEN(frm6JudgeReport)

}  // namespace kalv
