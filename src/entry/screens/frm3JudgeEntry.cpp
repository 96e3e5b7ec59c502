/*
 * Lays out the judge form and passes what the user does to the editor. The constructor hands
 * helpers the addresses of fields in editor_.f, so the controls and the editor share one set of
 * values, and it calls editor_.open() last, when the controls are in place. Button and tick
 * handlers call editor_ methods directly, while key and focus events arrive with a control name
 * and are matched against the judge_controls constants. afterShow then colours one box from a flag
 * the editor holds.
 */
#include "data/screens/ScreenKit.h"
#include "entry/screens/frm3JudgeEntry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kalv {

namespace {
// The strings "1" and "400" give the same range as the search prompt below them, so a change to
// one needs the other changed too.
const FrameCaptions kJudgeFrame{"JUDGES",
                                "1",
                                "400",
                                "Search Box (Number 1 to 400 or portion of name)",
                                "Save And Find Next Unused",
                                "Delete",
                                kCallerJudgeEntry};
}

frm3JudgeEntry::frm3JudgeEntry(Session& s) : EditorScreen(s, "frm3JudgeEntry", "Enter Judges Form", kJudgeFrame) {
  // This has to be a reference. The helpers below receive addresses inside it, and a copy would
  // leave the controls tied to a local that ends with the constructor.
  JudgeBoxes& f = editor_.f;
  auto* grid = new QGridLayout(page());

  // The four numbers after the widget are row, column, row span and column span. The page is three
  // columns wide: this frame covers columns 0 and 1, and the rating frame takes column 2.
  grid->addWidget(nameFrame("Enter Judge Name (last name first)", judge_controls::kNumber, &f.number, true,
                            judge_controls::kName, &f.name, 16),
                  0, 0, 1, 2);

  // The frame starts with an empty title because bindTitle ties the title to ratingCaption, which
  // lets the editor decide the wording.
  auto* ratingFrame = Frame(nullptr, "fraRating", QString());
  bindTitle(ratingFrame, &f.ratingCaption);
  auto* ratingLay = new QHBoxLayout(ratingFrame);
  QLineEdit* rating = edit(judge_controls::kRating, &f.rating, 1);
  rating->setAlignment(Qt::AlignCenter);
  rating->setMaximumWidth(40);
  upperCaseTyping(rating);
  ratingLay->addWidget(rating);
  ratingLay->addWidget(new QLabel("(Optional)", ratingFrame));
  grid->addWidget(ratingFrame, 0, 2);

  auto* schoolFrame = Frame(nullptr, "fraSchool", "School");
  auto* schoolLay = new QHBoxLayout(schoolFrame);
  schoolLay->addWidget(edit(judge_controls::kSchoolSearch, &f.schoolSearch, 24));
  // Handlers given to the button helper call the editor directly. Signals connected by hand, such
  // as the stop box further down, wrap the call in run themselves.
  schoolLay->addWidget(button("cmdSearch2", "Search", [this] { editor_.schoolSearchButton(); }));
  QLineEdit* schoolNumber = edit(judge_controls::kSchoolNumber, &f.schoolNumber, 3);
  schoolNumber->setMaximumWidth(60);
  schoolLay->addWidget(schoolNumber);
  schoolLay->addWidget(showBox("txtSchoolName", &f.schoolName));
  grid->addWidget(schoolFrame, 1, 0, 1, 3);

  auto* commitFrame = Frame(nullptr, "fraCommit", "Prelim Rds For School");
  (new QHBoxLayout(commitFrame))->addWidget(edit(judge_controls::kPrelimRounds, &f.prelimRounds, 1));
  grid->addWidget(commitFrame, 2, 0);
  auto* hireFrame = Frame(nullptr, "fraHire", "Prelim Rds for Hire");
  (new QHBoxLayout(hireFrame))->addWidget(edit(judge_controls::kHiredRounds, &f.hiredRounds, 1));
  grid->addWidget(hireFrame, 2, 1);
  auto* regionFrame = Frame(nullptr, "fraRegion", "Region (enter a number)");
  auto* regionLay = new QHBoxLayout(regionFrame);
  QLineEdit* region = edit(judge_controls::kRegion, &f.region, 2);
  region->setMaximumWidth(40);
  regionLay->addWidget(region);
  regionLay->addWidget(showBox("txtRegionName", &f.regionName));
  grid->addWidget(regionFrame, 2, 2);

  // Only a pointer to the first element goes to the row, without a length, so the caption list and
  // the array behind it must agree in size. The callback gets the index of the box concerned,
  // which lets one editor method serve the whole row.
  grid->addWidget(checkRow("fraPrelims", "Prelims Available", "chkPrelim", kRoundCaptions, f.prelim.data(),
                           [this](int i) { editor_.prelimChanged(i); }),
                  3, 0, 1, 2);
  QGroupBox* elims = checkRow("fraElims", "Elims Available", "chkElim", kBlockCaptions, f.elim.data(),
                              [this](int i) { editor_.elimChanged(i); });
  // The two buttons join the layout that checkRow has already given the group box, so they sit
  // inside the elims frame beside its ticks. This relies on the returned box having a layout.
  elims->layout()->addWidget(button("cmdOn", "On In All Elims", [this] { editor_.allElims(true); }));
  elims->layout()->addWidget(button("cmdOffAll", "Off In All Elims", [this] { editor_.allElims(false); }));
  grid->addWidget(elims, 3, 2);
  // The extra array at the end runs parallel to the ticks and holds an enabled flag for each
  // division, so the editor can switch single boxes on or off.
  grid->addWidget(checkRow(
                      "fraDivisions", "Judge Which Divisions?", "chkDiv", {"1", "2", "3", "4"}, f.division.data(),
                      [this](int i) { editor_.divisionChanged(i); }, f.divisionEnabled.data()),
                  4, 0);
  grid->addWidget(optionFrame("fraColumn", "Display Column", "radCol", {"Column 1", "Column 2"}, &f.column, 1), 4, 1);
  grid->addWidget(optionFrame("fraHired", "Hired Judge in Elims?", "radHired", {"Yes", "No"}, &f.hiredOption, 0), 4, 2);

  auto* stopFrame = Frame(nullptr, "fraStop", "Scheduling Status");
  QCheckBox* stop = check("chkStopSched", "STOP Scheduling", &f.stop);
  // The clicked signal comes from a user's click and not from setChecked, so setting the box from
  // the program does not call stopReleased.
  connect(stop, &QCheckBox::clicked, this, [this] { run([this] { editor_.stopReleased(); }); });
  (new QHBoxLayout(stopFrame))->addWidget(stop);
  grid->addWidget(stopFrame, 5, 0);

  // The third pointer ties the notes to an enabled flag.
  grid->addWidget(notesFrame(&f.notes, &f.noteRounds, &f.notesEnabled), 5, 1, 1, 2);

  auto* blockFrame = Frame(nullptr, "fraBlocks", "Judge Blocks?");
  auto* blockLay = new QGridLayout(blockFrame);
  blockLay->addWidget(edit("txtSearchBlock", &f.blockSearch, 24), 0, 0, 1, 2);
  blockLay->addWidget(button("cmdTeamSearch", "Team Search", [this] { editor_.teamBlockSearch(); }), 0, 2);
  blockLay->addWidget(button("cmdSchoolSearch", "School Search", [this] { editor_.schoolBlockSearch(); }), 0, 3);
  blockLay->addWidget(label("labDisplayBlock", &f.blockTarget), 1, 0, 1, 2);
  QPushButton* store = button("cmdStoreBlock", "Store", [this] { editor_.storeBlock(); });
  QPushButton* remove = button("cmdRemoveBlock", "Remove", [this] { editor_.removeBlock(); });
  // Both buttons follow the same flag, so Store and Remove appear and disappear together.
  bindVisible(store, &f.blockButtonsVisible);
  bindVisible(remove, &f.blockButtonsVisible);
  blockLay->addWidget(store, 1, 2);
  blockLay->addWidget(remove, 1, 3);
  // Eighteen labels fill three rows of six below the search and target rows. For i = 7 the row is
  // 2 + 7 / 6 = 3 and the column 7 % 6 = 1; the last, i = 17, lands in row 4, column 5. f.blocks
  // must hold at least 18 entries.
  for (int i = 0; i < 18; ++i)
    blockLay->addWidget(label(QStringLiteral("labBlock(%1)").arg(i), &f.blocks[static_cast<std::size_t>(i)]), 2 + i / 6,
                        i % 6);
  grid->addWidget(blockFrame, 6, 0, 1, 3);

  auto* unitsFrame = Frame(nullptr, "fraUnits", QString());
  auto* unitsLay = new QGridLayout(unitsFrame);
  unitsLay->addWidget(new QLabel("Following is the number of judge units that are NEEDED in prelims:", unitsFrame), 0,
                      0);
  // The needed figure stays blue, so its style is set once here and no pointer to the box is kept.
  QLineEdit* needed = showBox("txtNeeded(0)", &f.needed[0]);
  needed->setStyleSheet("color: blue");
  unitsLay->addWidget(needed, 0, 1);
  unitsLay->addWidget(
      new QLabel("Following is the number of Units of Judging in prelims that you show as AVAILABLE:", unitsFrame), 1,
      0);
  // This box is kept in a member because its colour depends on the figures and is set again in
  // afterShow.
  available_ = showBox("txtNeeded(1)", &f.needed[1]);
  unitsLay->addWidget(available_, 1, 1);
  grid->addWidget(unitsFrame, 7, 0, 1, 3);
  grid->addWidget(availabilityTable(" Judges Available", &f.table), 8, 0, 1, 3);
  grid->addWidget(label("labJOT", &f.webNumber), 9, 0);

  run([this] { editor_.open(); });
}

// Sets the colour in both cases, so a box that was red turns blue again once availableRed is
// cleared.
void frm3JudgeEntry::afterShow() {
  if (available_) available_->setStyleSheet(editor_.f.availableRed ? "color: red" : "color: blue");
}

// Finds the box by name and passes the key code on unchanged. A name outside the chain, such as
// the block search box, is ignored.
void frm3JudgeEntry::keyReleased(const std::string& c, int key) {
  if (c == judge_controls::kName) editor_.nameKeyUp(key);
  else if (c == judge_controls::kRating) editor_.ratingKeyUp(key);
  else if (c == judge_controls::kSchoolSearch) editor_.schoolSearchKeyUp(key);
  else if (c == judge_controls::kSchoolNumber) editor_.schoolNumberKeyUp(key);
  else if (c == judge_controls::kPrelimRounds) editor_.prelimRoundsKeyUp(key);
  else if (c == judge_controls::kHiredRounds) editor_.hiredRoundsKeyUp(key);
  else if (c == judge_controls::kRegion) editor_.regionKeyUp(key);
}

// The prelim rounds box runs an editor step before it returns true. Four other boxes return true
// with no further work, and the rest, the name and rating boxes among them, return false.
bool frm3JudgeEntry::focusIn(const std::string& c) {
  if (c == judge_controls::kPrelimRounds) {
    editor_.prelimRoundsGotFocus();
    return true;
  }
  return c == judge_controls::kHiredRounds || c == judge_controls::kRegion || c == judge_controls::kSchoolNumber ||
         c == judge_controls::kSchoolSearch;
}

// Only the name, rating and school number boxes have work to do on leaving; for other controls the
// call does nothing.
void frm3JudgeEntry::focusOut(const std::string& c) {
  if (c == judge_controls::kName) editor_.nameLostFocus();
  else if (c == judge_controls::kRating) editor_.ratingLostFocus();
  else if (c == judge_controls::kSchoolNumber) editor_.schoolNumberLostFocus();
}

// The class name is given unqualified, so this line has to stay inside the namespace.
KALV_REGISTER_SCREEN(frm3JudgeEntry)

}  // namespace kalv
