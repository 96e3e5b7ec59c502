/*
 * Turns the user's choice of division, round and arrangement into a list of ballot labels and
 * prints it. A change to any of the three rebuilds the list through buildList, which also resets
 * the sheet range. Printing then collects the start times, range and slider values through
 * printSettings. The current division and round live in the shared Tournament, while the ALL
 * choice exists only as a checked button. Slider positions are read on opening and written back by
 * saveOnUnload.
 */
#include "printouts/screens/frm5PrintLabels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <tuple>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/screens/ScreenKit.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "printouts/BallotList.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

frm5PrintLabels::frm5PrintLabels(Session& s) : KalvScreen(s, "frm5PrintLabels", "Print Ballot Labels") {
  QWidget* body = page();
  auto* grid = new QGridLayout(body);

  auto* left = new QVBoxLayout;
  // The id offset of 1 makes each button id equal its division number, so Division Three has id 3
  // and ALL comes after the four divisions. The arrangement group below has no offset, so By Judge
  // is 0 and By Panel is 1.
  divisions_ = OptionFrame(body, left, "Which Division?", "optDiv%1",
                           {"Division One", "Division Two", "Division Three", "Division Four", "ALL"},
                           {.column = true, .idOffset = 1});
  rounds_ = new RoundFrame(t(), body, "Round?");
  left->addWidget(rounds_);
  arrange_ = OptionFrame(body, left, "Arrangement?", "optArrange%1", {"By Judge", "By Panel"});
  left->addStretch();
  grid->addLayout(left, 0, 0);

  auto* right = new QVBoxLayout;
  const StartTimeBoxes times = StartTimeFrame(body, right);
  startTime_ = times.a;
  startTimeB_ = times.b;
  startTimeC_ = times.c;
  auto* selectAll = new SelectOnFocus(this);
  for (QLineEdit* e : {startTime_, startTimeB_, startTimeC_}) e->installEventFilter(selectAll);

  std::tie(rangeStart_, rangeEnd_) = RangeFrame(body, right, "Print a Limited Page Range?");

  prompt_ = Check(body, "chkPrompt", "Display Printer Setup");
  right->addWidget(prompt_);

  const LabelPositionControls position = LabelPositionFrame(body, right, "Restore Printer Defaults in Label Location");
  vertical_ = position.vertical;
  horizontal_ = position.horizontal;
  QPushButton* restore = position.restore;
  right->addStretch();
  grid->addLayout(right, 0, 1);

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Begin Printing Ballot Labels");
  auto* menu = Button(this, "cmdMainMenu", "Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);

  // A click on ALL leaves CurrentDivision at the last single division; chosenDivision looks at the
  // button instead. The division must be stored before buildList, which reads it back.
  connect(divisions_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id >= 1 && id <= kMaxDivision) t().CurrentDivision = static_cast<Int>(id);
    guarded([this] { buildList(); });
  });
  connect(rounds_, &RoundFrame::changed, this, [this](int) { guarded([this] { buildList(); }); });
  connect(arrange_, &QButtonGroup::idClicked, this, [this](int) { guarded([this] { buildList(); }); });
  // The sliders are set first because saveOnUnload stores whatever they show. The defaults are
  // therefore saved at once, not just when the screen closes.
  connect(restore, &QPushButton::clicked, this, [this] {
    vertical_->setValue(5);
    horizontal_->setValue(5);
    guarded([this] { saveOnUnload(); });
  });
  // The screen is left only when printing reports success, so after a refused round or an
  // unfinished print the settings are still there.
  connect(proceed, &QPushButton::clicked, this, [this] {
    if (RefuseRoundHeldByQuads(t(), dialogs(), t().CurrentRound)) return;
    if (PrintOnChosenPrinter(*this, [this](Printer& p) { PrintBallotLabels(t(), p, printSettings()); })) returnToMenu();
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm5PrintLabels::onActivated() {
  Tournament& tr = t();
  asian_ = asian_ || TournamentFormat(tr) == 'K';
  const LabelPosition pos = ReadLabelPosition(tr);
  vertical_->setValue(pos.vertical);
  horizontal_->setValue(pos.horizontal);
  OpenOnRoundAndDivision(tr);
  rounds_->refresh();
  // Division One is offered whatever DivisionCount holds. With a count of 2, buttons 1 and 2 are
  // enabled and 3 and 4 are disabled and unchecked.
  for (int d = kMaxDivision; d >= 1; --d) {
    const bool offered = d == 1 || tr.DivisionCount >= d;
    divisions_->button(d)->setEnabled(offered);
    SetOption(divisions_, d, offered && tr.CurrentDivision == d);
  }
  SetOption(divisions_, kAllAfterDivisionIds1, false);
  const bool panels = tr.PrelimJudges > 1;
  // By Panel is the default with two or more prelim judges, except under format K, where it can
  // still be chosen. With one judge it is disabled and By Judge is selected.
  SetOption(arrange_, panels && !asian_ ? 1 : 0, true);
  arrange_->button(1)->setEnabled(panels);
  prompt_->setChecked(false);
  startTime_->setText("ASAP");
  startTimeB_->clear();
  startTimeC_->clear();
  rangeStart_->clear();
  rangeEnd_->clear();
  // This comes after the options are set, because the list depends on them, and after the range
  // boxes are cleared, because it fills them.
  guarded([this] { buildList(); });
  startTime_->setFocus();
}

int frm5PrintLabels::chosenDivision() {
  return divisions_->checkedId() == kAllAfterDivisionIds1 ? kAllDivisions : t().CurrentDivision;
}

// Each rebuild overwrites a range the user has typed. With labels the range runs from sheet 1 to
// the last sheet; with none it starts at 0.
void frm5PrintLabels::buildList() {
  const int labels = BuildLabelList(t(), chosenDivision(), arrange_->checkedId() == 1);
  const int sheets = LabelSheetCount(labels);
  rangeStart_->setText(labels > 0 ? "1" : "0");
  rangeEnd_->setText(toQt(CStr(sheets)));
}

LabelPrint frm5PrintLabels::printSettings() const {
  LabelPrint o;
  o.startA = fromQt(startTime_->text());
  o.startB = fromQt(startTimeB_->text());
  o.startC = fromQt(startTimeC_->text());
  o.firstSheet = fromQt(rangeStart_->text());
  o.lastSheet = fromQt(rangeEnd_->text());
  o.vertical = vertical_->value();
  o.horizontal = horizontal_->value();
  return o;
}

void frm5PrintLabels::saveOnUnload() { SaveLabelPosition(t(), {vertical_->value(), horizontal_->value()}); }

KALV_REGISTER_SCREEN(frm5PrintLabels)

}  // namespace kalv
