/*
 * Prints the tab room's view of a round and several side products from one screen. The normal
 * print and the pref check share printSchedule, differing in a flag and in the Tournament's
 * ModeCode, and both go on to the check screen after success. The pull-up check and building list
 * stay on this screen, while a written disk copy returns to the menu. Division and round come from
 * the shared Tournament; the rest is read from the controls when a button is pressed.
 */
#include "printouts/screens/frm5PrintTabSched.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "printouts/screens/PrintScreenControls.h"
#include "printouts/ScheduleText.h"

namespace kalv {

frm5PrintTabSched::frm5PrintTabSched(Session& s) : KalvScreen(s, "frm5PrintTabSched", "Print Tab Room Schedule") {
  QWidget* body = page();
  auto* grid = new QGridLayout(body);

  auto* left = new QVBoxLayout;
  divisions_ = new DivisionFrame(t(), body, "Division?");
  rounds_ = new RoundFrame(t(), body, "Round?");
  left->addWidget(divisions_);
  left->addWidget(rounds_);
  // The button ids 0 to 3 are cast straight to TabArrange in options(), so the captions must stay
  // in the order of that enum.
  arrange_ = OptionFrame(body, left, "Arrange By?", "Option3%1", {"Wins", "Aff Team", "Rooms", "Judge"});
  auto* include = new QGroupBox(CaptionText("Include Which Items?"), body);
  auto* includeLay = new QGridLayout(include);
  const char* captions[] = {"Numbers (tab room)", "Win/Loss Records",   "Geography Checker",
                            "Judge Ratings",      "Team Abbreviations", "Asterisk winning team"};
  // Box numbers are fixed by options(), which reads each index as a particular item. Two boxes
  // share a row: box 3 lands in row 1, column 1.
  for (int i = 0; i < 6; ++i) {
    const std::string name = "chkInclude" + std::to_string(i);
    include_[i] = Check(include, name.c_str(), captions[i]);
    includeLay->addWidget(include_[i], i / 2, i % 2);
  }
  left->addWidget(include);
  reduce_ = Check(body, "chkReduce", "Reduce Font Size");
  prompt_ = Check(body, "chkPrompt", "Display Printer Setup");
  left->addWidget(reduce_);
  left->addWidget(prompt_);
  auto* copiesFrame = new QGroupBox(CaptionText("Multiple Copies?"), body);
  auto* copiesLay = new QHBoxLayout(copiesFrame);
  copies_ = Box(copiesFrame, "Text1");
  copiesLay->addWidget(copies_);
  left->addWidget(copiesFrame);
  left->addStretch();
  grid->addLayout(left, 0, 0);

  auto* right = new QVBoxLayout;
  auto* buildingFrame = new QGroupBox(CaptionText("Print alpha list of teams with their buildings"), body);
  auto* buildingLay = new QGridLayout(buildingFrame);
  for (int i = 0; i < 6; ++i) {
    const std::string name = "txtBuilding" + std::to_string(i);
    buildings_[i] = Box(buildingFrame, name.c_str());
    buildingLay->addWidget(new QLabel(QStringLiteral("Building %1:").arg(i + 1), buildingFrame), i, 0);
    buildingLay->addWidget(buildings_[i], i, 1);
  }
  auto* buildingButton = Button(buildingFrame, "Command2", "Print Building List");
  // Rows 0 to 5 hold the six buildings, so the button takes row 6 across both columns.
  buildingLay->addWidget(buildingButton, 6, 0, 1, 2);
  right->addWidget(buildingFrame);
  auto* pullUp = Button(body, "cmdPullUp", "Pullup Check");
  right->addWidget(pullUp);
  auto* diskCopy = Button(body, "Command1", "Click Here to Create a Disk Copy of the Schedule");
  right->addWidget(diskCopy);
  auto* noteFrame = new QGroupBox(body);
  auto* noteLay = new QVBoxLayout(noteFrame);
  auto* note = new QLabel(kScheduleDiskCopyNote, noteFrame);
  note->setObjectName("Label2");
  note->setWordWrap(true);
  noteLay->addWidget(note);
  right->addWidget(noteFrame);
  right->addStretch();
  grid->addLayout(right, 0, 1);

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Begin Printing");
  auto* pref = Button(this, "cmdPref", "NDT Pref Check");
  auto* menu = Button(this, "cmdMainMenu", "Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(pref);
  buttons->addWidget(menu);
  pinBelow(buttons);

  connect(proceed, &QPushButton::clicked, this, [this] { printSchedule(false); });
  connect(pref, &QPushButton::clicked, this, [this] { printSchedule(true); });
  connect(pullUp, &QPushButton::clicked, this,
          [this] { PrintOnChosenPrinter(*this, [this](Printer& p) { PrintPullUpCheck(t(), p); }); });
  // The callback holds names by reference, so it has to run before this handler returns. The names
  // are not stored anywhere by this screen.
  connect(buildingButton, &QPushButton::clicked, this, [this] {
    if (RefuseRoundHeldByQuads(t(), dialogs(), t().CurrentRound)) return;
    BuildingNames names;
    for (int i = 0; i < 6; ++i) names[static_cast<std::size_t>(i)] = fromQt(buildings_[i]->text());
    PrintOnChosenPrinter(*this, [this, &names](Printer& p) { PrintBuildingList(t(), p, names); });
  });
  // The flag is set only after WriteScheduleFile has returned, so a failed write keeps the screen
  // open. The file distinguishes just rooms first or not; Wins, Aff Team and Judge all give the
  // same setting.
  connect(diskCopy, &QPushButton::clicked, this, [this] {
    if (RefuseRoundHeldByQuads(t(), dialogs(), t().CurrentRound)) return;
    bool written = false;
    guarded([&] {
      ScheduleFileOptions o;
      o.roomFirst = arrange_->checkedId() == static_cast<int>(TabArrange::Rooms);
      WriteScheduleFile(t(), o);
      written = true;
    });
    if (written) returnToMenu();
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm5PrintTabSched::onActivated() {
  Tournament& tr = t();
  OpenOnRoundAndDivision(tr);
  rounds_->refresh();
  divisions_->refresh();
  SetOption(arrange_, static_cast<int>(TabArrange::Wins), true);
  // Records, geography and judge ratings (boxes 1 to 3) start ticked; numbers, abbreviations and
  // the asterisk start clear.
  for (int i = 0; i < 6; ++i) include_[i]->setChecked(i >= 1 && i <= 3);
  copies_->setText("1");
  // Clears the mode a previous pref check may have left at 1.
  tr.ModeCode = 0;
}

TabScheduleOptions frm5PrintTabSched::options() const {
  TabScheduleOptions o;
  // QButtonGroup reports -1 when nothing is checked; the clamp turns that into 0, the first
  // arrangement, instead of casting an invalid value.
  o.arrange = static_cast<TabArrange>(std::max(0, arrange_->checkedId()));
  o.numbers = include_[0]->isChecked();
  o.records = include_[1]->isChecked();
  o.geography = include_[2]->isChecked();
  o.ratings = include_[3]->isChecked();
  o.abbreviations = include_[4]->isChecked();
  o.asterisk = include_[5]->isChecked();
  o.reduce = reduce_->isChecked();
  return o;
}

// Shared path of both print buttons. ModeCode and the prefCheck option are set together, so code
// that looks at either one sees the same choice.
void frm5PrintTabSched::printSchedule(bool prefCheck) {
  if (RefuseRoundHeldByQuads(t(), dialogs(), t().CurrentRound)) return;
  t().ModeCode = prefCheck ? 1 : 0;
  TabScheduleOptions o = options();
  o.prefCheck = prefCheck;
  // The text is taken before the box is corrected. Typing 80 makes the box show 50, while
  // TabScheduleCopies works out the count from the text as typed.
  const std::string typed = fromQt(copies_->text());
  if (Val(typed) > 50) copies_->setText("50");
  const bool printed = PrintOnChosenPrinter(*this, [&](Printer& p) {
    // The list is built inside the callback, so it is rebuilt only when printing goes ahead. It
    // must come before PrintTabSchedule, which is not handed a list.
    BuildTabScheduleList(t(), o.arrange);
    PrintTabSchedule(t(), p, o, TabScheduleCopies(typed));
  });
  if (printed) handOver("frm5Check");
}

KALV_REGISTER_SCREEN(frm5PrintTabSched)

}  // namespace kalv
