/*
 * Lays out the room screen and joins its controls to the room editor. The constructor creates the
 * controls with pointers to fields of editor_.f, connects their clicks to editor methods, and
 * opens the editor as its last step. After that, released keys and focus changes arrive by control
 * name, and the handlers choose the editor method. No room data is kept here; the fields of the
 * editor are the one copy.
 */
#include "entry/frm3RoomEntry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace kalv {

namespace {
const FrameCaptions kRoomFrame{"ROOMS", "1", "400", "Search Box (enter number 1 to 400 or any part of room name)",
                               "Save + Find Next", "Delete", 2};
}

// The base is initialised before editor_, so the base constructor must not call the editor; the
// first call to it is open() at the end of the body.
frm3RoomEntry::frm3RoomEntry(Session& s)
    : EntryScreen(s, "frm3RoomEntry", "Enter Rooms Form", editor_, kRoomFrame), editor_(s.t, s.dialogs) {
  RoomBoxes& f = editor_.f;
  auto* grid = new QGridLayout(this);

  auto* nameFrame = frameBox("fraName", "Room Name (as it should appear on the schedule)");
  auto* nameLay = new QHBoxLayout(nameFrame);
  QLineEdit* number = showBox("txtRoomNum", &f.number);
  number->setMaximumWidth(60);
  nameLay->addWidget(number);
  nameLay->addWidget(edit(room_controls::kName, &f.name, 16));
  grid->addWidget(nameFrame, 0, 0, 1, 2);

  auto* buildingFrame = frameBox("fraBuilding", "Building Number (1, 2, 3, etc.)");
  QLineEdit* building = edit(room_controls::kBuilding, &f.building, 1);
  building->setMaximumWidth(40);
  // The box holds one character: each change selects it, so the next key replaces it.
  connect(building, &QLineEdit::textChanged, building, [building] { QTimer::singleShot(0, building, &QLineEdit::selectAll); });
  (new QHBoxLayout(buildingFrame))->addWidget(building);
  grid->addWidget(buildingFrame, 0, 2);

  auto* prelimFrame = frameBox("fraPrelims", "Use in Prelim Rounds");
  auto* prelimLay = new QHBoxLayout(prelimFrame);
  for (int i = 0; i < 9; ++i) {
    // The caption is one higher than the index: chkPrelim(0) shows 1 and chkPrelim(8) shows 9.
    QCheckBox* c = check(QStringLiteral("chkPrelim(%1)").arg(i), QString::number(i + 1), &f.prelim[static_cast<std::size_t>(i)]);
    // clicked comes from the operator and not from setChecked, so refilling the boxes does not
    // count as a change. i is copied, since the loop variable is gone when the click comes.
    connect(c, &QCheckBox::clicked, this, [this, i] { run([this, i] { editor_.prelimChanged(i); }); });
    prelimLay->addWidget(c);
  }
  grid->addWidget(prelimFrame, 1, 0, 1, 2);

  auto* elimFrame = frameBox("fraElims", "Use in Elim Rounds");
  auto* elimLay = new QHBoxLayout(elimFrame);
  const char* blocks[] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
  for (int i = 0; i < 6; ++i) {
    QCheckBox* c = check(QStringLiteral("chkElim(%1)").arg(i), blocks[i], &f.elim[static_cast<std::size_t>(i)]);
    connect(c, &QCheckBox::clicked, this, [this, i] { run([this, i] { editor_.elimChanged(i); }); });
    elimLay->addWidget(c);
  }
  grid->addWidget(elimFrame, 1, 2);
  grid->addWidget(button("Command6", "Uncheck All Rounds", [this] { editor_.uncheckAllRounds(); }), 2, 2);

  auto* divFrame = frameBox("fraDivisions", "Division Availability");
  auto* divLay = new QHBoxLayout(divFrame);
  for (int i = 0; i < 4; ++i) {
    QCheckBox* c = check(QStringLiteral("chkDiv(%1)").arg(i), QStringLiteral("Available for %1").arg(i + 1),
                         &f.division[static_cast<std::size_t>(i)]);
    // A second binding on the same box: division holds the tick, divisionEnabled whether the
    // operator may change it.
    bindEnabled(c, &f.divisionEnabled[static_cast<std::size_t>(i)]);
    connect(c, &QCheckBox::clicked, this, [this, i] { run([this, i] { editor_.divisionChanged(i); }); });
    divLay->addWidget(c);
  }
  grid->addWidget(divFrame, 2, 0, 1, 2);

  auto* accessFrame = frameBox("fraAccess", "Accessibility");
  std::vector<QWidget*> access;
  // The first id is 1, so f.access is 1 for Best Access, not 0. The buttons come back in access
  // because they still have to be laid out here.
  options("radAccess", {"Best Access", "Normal Access", "Poor Access"}, &f.access, 1, &access);
  auto* accessLay = new QHBoxLayout(accessFrame);
  for (QWidget* w : access) accessLay->addWidget(w);
  grid->addWidget(accessFrame, 3, 0);

  auto* stopFrame = frameBox("fraStop", "Scheduling Status");
  QCheckBox* stop = check("chkStopSched", "STOP Scheduling", &f.stop);
  connect(stop, &QCheckBox::clicked, this, [this] { run([this] { editor_.stopChanged(); }); });
  (new QHBoxLayout(stopFrame))->addWidget(stop);
  grid->addWidget(stopFrame, 3, 1);

  auto* notesFrame = frameBox("fraNotes", "NOTES");
  auto* notesLay = new QGridLayout(notesFrame);
  // Spans nine columns: the label in column 0 and the eight round boxes in columns 1 to 8 below
  // it.
  notesLay->addWidget(noteBox("txtNotes", &f.notes), 0, 0, 1, 9);
  notesLay->addWidget(new QLabel("Display on Screen in:", notesFrame), 1, 0);
  for (int r = 0; r < 8; ++r)
    notesLay->addWidget(check(QStringLiteral("chkRd(%1)").arg(r), QStringLiteral("Rd %1").arg(r + 1),
                              &f.noteRounds[static_cast<std::size_t>(r)]),
                        1, r + 1);
  grid->addWidget(notesFrame, 3, 2);

  auto* neededFrame = frameBox("fraNeeded", "Enough Rooms?");
  auto* neededLay = new QGridLayout(neededFrame);
  auto* neededText = new QLabel(
      "Following is the number of rooms that are NEEDED in prelims (assuming all teams have been entered):", neededFrame);
  neededText->setWordWrap(true);
  neededLay->addWidget(neededText, 0, 0, 1, 8);
  const char* divisions[] = {"Division One:", "Division Two:", "Division Three:", "Division Four:"};
  for (int d = 0; d < 4; ++d) {
    // Each division takes two columns, label then box: d = 2 uses columns 4 and 5, and the four
    // together fill the eight columns the text above spans.
    neededLay->addWidget(new QLabel(divisions[d], neededFrame), 1, 2 * d);
    neededLay->addWidget(showBox(QStringLiteral("txtNeeded(%1)").arg(d), &f.needed[static_cast<std::size_t>(d)]), 1, 2 * d + 1);
  }
  grid->addWidget(neededFrame, 4, 0, 1, 3);
  grid->addWidget(availabilityTable("Room Availability", &f.table), 5, 0, 1, 3);
  grid->addWidget(frameControls(), 6, 0, 1, 3);

  // Enter released while the "Search" button has the focus.
  watch(control("cmdSearch"));
  // Has to stay last, so that what the editor puts in its fields already has a control to show it.
  run([this] { editor_.open(); });
}

// The name and building boxes pass the key code on as it is and leave the choice to the editor;
// the Search button reacts to 13, Enter, alone.
void frm3RoomEntry::keyReleased(const std::string& c, int key) {
  if (c == room_controls::kName) editor_.nameKeyUp(key);
  else if (c == room_controls::kBuilding) editor_.buildingKeyUp(key);
  else if (c == "cmdSearch" && key == 13) editor_.searchButtonEnter();
}

// Reaching the Search button selects the text of the search box, not of the button. The cast gives
// null if that control is missing or is no line edit, and then nothing is selected.
bool frm3RoomEntry::focusIn(const std::string& c) {
  if (c == "cmdSearch") {
    if (auto* search = qobject_cast<QLineEdit*>(control("txtSearch"))) search->selectAll();
  }
  return false;
}

void frm3RoomEntry::focusOut(const std::string& c) {
  if (c == room_controls::kName) editor_.nameLostFocus();
}

KALV_REGISTER_SCREEN(frm3RoomEntry)

}  // namespace kalv
