/*
 * Lays out the contestant form and ties it to the team editor through the fields of editor_.f. The
 * constructor binds the controls, connects the stop box and the side lock buttons to the editor,
 * and calls editor_.open() when the page is complete. Key and focus events are then routed by
 * control name, with the speaker boxes recognised as an array. For those boxes the editor also
 * decides what focusIn returns.
 */
#include "data/screens/ScreenKit.h"
#include "entry/screens/frm3TeamEntry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalv {

namespace {
// The limits 1 and 400 repeat the range stated in the search prompt and have to match it.
const FrameCaptions kTeamFrame{
    "TEAMS",         "1", "400", "Search Box (Number 1 to 400 or portion of name)", "SAVE", "Delete Contestant",
    kCallerTeamEntry};
}

frm3TeamEntry::frm3TeamEntry(Session& s) : EditorScreen(s, "frm3TeamEntry", "Enter Contestants", kTeamFrame) {
  // Must refer to the editor's own fields, because the controls below are given addresses inside
  // them.
  TeamBoxes& f = editor_.f;
  auto* grid = new QGridLayout(page());

  grid->addWidget(nameFrame("Contestant name as it should appear on the schedule", "txtTeamNum", &f.number, false,
                            team_controls::kName, &f.name, 24),
                  0, 0, 1, 2);

  auto* abbrevFrame = Frame(nullptr, "fraAbbrev", "8 Letter Abbreviation");
  (new QHBoxLayout(abbrevFrame))->addWidget(edit("txtAbbrev", &f.abbrev, 8));
  grid->addWidget(abbrevFrame, 0, 2);

  auto* divFrame = Frame(nullptr, "fraDivision", "Division");
  auto* divLay = new QHBoxLayout(divFrame);
  QLineEdit* division = edit("txtDivision", &f.division);
  division->setMaximumWidth(40);
  divLay->addWidget(division);
  divLay->addWidget(edit("txtWhichDiv", &f.divisionName));
  grid->addWidget(divFrame, 0, 3);

  // One frame title serves as caption for three boxes in a row. The runs of spaces push each part
  // roughly over its box: search text, number, then the name found.
  auto* schoolFrame = Frame(nullptr, "fraSchool",
                            "School         (Search box)                                        (Number)       "
                            "        (School Name Found)    ");
  auto* schoolLay = new QHBoxLayout(schoolFrame);
  schoolLay->addWidget(edit("txtSchoolSearch", &f.schoolSearch, 24));
  schoolLay->addWidget(button("cmdSearch2", "Search", [this] { editor_.schoolSearchButton(); }));
  QLineEdit* schoolNumber = edit("txtSchoolNum", &f.schoolNumber, 3);
  schoolNumber->setMaximumWidth(60);
  schoolLay->addWidget(schoolNumber);
  schoolLay->addWidget(showBox("txtSchoolName", &f.schoolName));
  grid->addWidget(schoolFrame, 1, 0, 1, 4);

  auto* speakerFrame = Frame(nullptr, "fraSpeakers", "Enter names of contestants (first name first - avoid all caps)");
  auto* speakerLay = new QGridLayout(speakerFrame);
  const char* speakerLabels[] = {"Speaker One", "Speaker Two", "Speaker Three"};
  // The control name is built from the index here and turned back into it by arrayIndex in the key
  // and focus handlers. The names from speaker(i) must therefore keep the txtSpeaker stem those
  // handlers look for.
  for (int i = 0; i < 3; ++i) {
    speakerLay->addWidget(new QLabel(speakerLabels[i], speakerFrame), 0, i);
    speakerLay->addWidget(
        edit(QString::fromStdString(team_controls::speaker(i)), &f.speaker[static_cast<std::size_t>(i)], 24), 1, i);
  }
  grid->addWidget(speakerFrame, 2, 0, 1, 4);

  // Both the title and the length of the rating box are bound by address and not fixed here, so
  // the editor can change them while the form is open.
  auto* ratingFrame = Frame(nullptr, "fraRating", QString());
  bindTitle(ratingFrame, &f.ratingCaption);
  (new QHBoxLayout(ratingFrame))->addWidget(edit("txtRating", &f.rating, &f.ratingLength));
  grid->addWidget(ratingFrame, 3, 0);

  auto* priorityFrame = Frame(nullptr, "fraRoomPriority", "Room Priority");
  (new QHBoxLayout(priorityFrame))
      ->addWidget(check("chkRoomPriority", "Keep in Same Room (Disability)", &f.roomPriority));
  grid->addWidget(priorityFrame, 3, 1);

  auto* stopFrame = Frame(nullptr, "fraStop", "Scheduling Status");
  QCheckBox* stop = check("chkStopScheduling", "STOP Scheduling", &f.stopScheduling);
  // Connected to clicked, which setChecked does not emit, so only a click reaches the editor.
  connect(stop, &QCheckBox::clicked, this, [this] { run([this] { editor_.stopSchedulingReleased(); }); });
  (new QHBoxLayout(stopFrame))->addWidget(stop);
  grid->addWidget(stopFrame, 3, 2);

  grid->addWidget(optionFrame("fraFlight", " LD Flight (if applicable)  ", "radFlt", {"Random", "Flight A", "Flight B"},
                              &f.flight, 0),
                  3, 3);

  auto* lockFrame = Frame(nullptr, "fraLock", "Optional 4 Person Tournament Information");
  auto* lockLay = new QGridLayout(lockFrame);
  std::vector<QWidget*> locks;
  // The options helper returns the button group and also fills locks with the buttons, so they can
  // be placed by hand in this grid. One connection covers both buttons: lockClicked takes no
  // argument, since the choice is kept in f.lock.
  QButtonGroup* lockGroup = options("optLock", {"Lock AFF", "Lock NEG"}, &f.lock, 1, &locks);
  connect(lockGroup, &QButtonGroup::buttonClicked, this, [this] { run([this] { editor_.lockClicked(); }); });
  // Both lock buttons follow lockEnabled, so they become available or greyed out together. They
  // share row 0, one column each.
  for (std::size_t i = 0; i < locks.size(); ++i) {
    lockLay->addWidget(locks[i], 0, static_cast<int>(i));
    bindEnabled(locks[i], &f.lockEnabled);
  }
  lockLay->addWidget(new QLabel("Match to which other team number:", lockFrame), 1, 0);
  lockLay->addWidget(edit("txtOtherNum", &f.partner, 3), 1, 1);
  lockLay->addWidget(showBox("Text2", &f.partnerName), 1, 2);
  lockLay->addWidget(new QLabel("Total AFF Teams", lockFrame), 2, 0);
  lockLay->addWidget(showBox("txtTotSide(0)", &f.lockTotals[0]), 2, 1);
  lockLay->addWidget(new QLabel("Total NEGTeams", lockFrame), 3, 0);
  lockLay->addWidget(showBox("txtTotSide(1)", &f.lockTotals[1]), 3, 1);
  grid->addWidget(lockFrame, 4, 0, 1, 2);

  grid->addWidget(notesFrame(&f.notes, &f.noteRounds), 4, 2, 1, 2);

  auto* countFrame = Frame(nullptr, "fraCount", "Total Entries in Each Division");
  auto* countLay = new QGridLayout(countFrame);
  const char* divLabels[] = {"Div1:", "Div 2", "Div 3:", "Div 4:"};
  // Each division fills one column: caption, entry count, then activated count. For d = 2 that is
  // column 2, with divisionCounts[2] above activatedCounts[2]. The activated figures share one
  // visibility flag and so show or hide as a row.
  for (int d = 0; d < 4; ++d) {
    countLay->addWidget(new QLabel(divLabels[d], countFrame), 0, d);
    countLay->addWidget(showBox(QStringLiteral("txtCount(%1)").arg(d), &f.divisionCounts[static_cast<std::size_t>(d)]),
                        1, d);
    QLabel* activated = label(QStringLiteral("labDiv1(%1)").arg(d), &f.activatedCounts[static_cast<std::size_t>(d)]);
    bindVisible(activated, &f.activatedVisible);
    countLay->addWidget(activated, 2, d);
  }
  grid->addWidget(countFrame, 5, 0, 1, 2);
  grid->addWidget(label("labJOT", &f.webNumber), 5, 2);

  run([this] { editor_.open(); });
}

// Several boxes are created with literal names such as "txtAbbrev" and "txtRating" but compared
// here with team_controls constants. The two must stay equal, or the key matches no branch and is
// dropped.
void frm3TeamEntry::keyReleased(const std::string& c, int key) {
  if (c == team_controls::kName) editor_.nameKeyUp(key);
  else if (c == team_controls::kAbbrev) editor_.abbrevKeyUp(key);
  else if (c == team_controls::kDivision) editor_.divisionKeyUp(key);
  else if (c == team_controls::kSchoolSearch) editor_.schoolSearchKeyUp(key);
  else if (c == team_controls::kSchoolNumber) editor_.schoolNumberKeyUp(key);
  else if (c == team_controls::kRating) editor_.ratingKeyUp(key);
  else if (int i = arrayIndex(c, "txtSpeaker"); i >= 0) editor_.speakerKeyUp(i, key);
}

// The school search box runs an editor step and returns true. For a speaker box the editor's own
// answer is returned. Abbreviation, school number and rating return true without further work; the
// name and division boxes return false.
bool frm3TeamEntry::focusIn(const std::string& c) {
  if (c == team_controls::kSchoolSearch) {
    editor_.schoolSearchGotFocus();
    return true;
  }
  if (int i = arrayIndex(c, "txtSpeaker"); i >= 0) return editor_.speakerGotFocus(i);
  return c == team_controls::kAbbrev || c == team_controls::kSchoolNumber || c == team_controls::kRating;
}

// Only name, abbreviation and school number are handled on leaving; other boxes, the speakers
// included, need nothing here.
void frm3TeamEntry::focusOut(const std::string& c) {
  if (c == team_controls::kName) editor_.nameLostFocus();
  else if (c == team_controls::kAbbrev) editor_.abbrevLostFocus();
  else if (c == team_controls::kSchoolNumber) editor_.schoolNumberLostFocus();
}

// Stays inside the namespace because it names the class without a qualifier.
KALV_REGISTER_SCREEN(frm3TeamEntry)

}  // namespace kalv
