/*
 * Lays out the room form and connects it to the room editor. The constructor gives the controls
 * addresses inside editor_.f, watches the search button, and only then calls editor_.open(). Key
 * and focus events come in by control name and go to the matching editor method, with special
 * handling for the search button.
 */
#include "data/screens/ScreenKit.h"
#include "entry/screens/frm3RoomEntry.h"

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
const FrameCaptions kRoomFrame{"ROOMS",
                               "1",
                               "400",
                               "Search Box (enter number 1 to 400 or any part of room name)",
                               "Save + Find Next",
                               "Delete",
                               kCallerRoomEntry};
}

frm3RoomEntry::frm3RoomEntry(Session& s) : EditorScreen(s, "frm3RoomEntry", "Enter Rooms Form", kRoomFrame) {
  // Taken by reference so that the addresses passed on below belong to the editor's own fields and
  // outlive this constructor.
  RoomBoxes& f = editor_.f;
  auto* grid = new QGridLayout(page());

  grid->addWidget(nameFrame("Room Name (as it should appear on the schedule)", "txtRoomNum", &f.number, false,
                            room_controls::kName, &f.name, 16),
                  0, 0, 1, 2);

  auto* buildingFrame = Frame(nullptr, "fraBuilding", "Building Number (1, 2, 3, etc.)");
  // The selection below is put off with a zero timer, so it runs after the line edit has finished
  // with the current change. The box is also the timer's context object, so a pending call is
  // dropped if the box is destroyed first.
  QLineEdit* building = edit(room_controls::kBuilding, &f.building, 1);
  building->setMaximumWidth(40);
  // The box holds one character: each change selects it, so the next key replaces it.
  connect(building, &QLineEdit::textChanged, building,
          [building] { QTimer::singleShot(0, building, &QLineEdit::selectAll); });
  (new QHBoxLayout(buildingFrame))->addWidget(building);
  grid->addWidget(buildingFrame, 0, 2);

  grid->addWidget(checkRow("fraPrelims", "Use in Prelim Rounds", "chkPrelim", kRoundCaptions, f.prelim.data(),
                           [this](int i) { editor_.prelimChanged(i); }),
                  1, 0, 1, 2);
  grid->addWidget(checkRow("fraElims", "Use in Elim Rounds", "chkElim", kBlockCaptions, f.elim.data(),
                           [this](int i) { editor_.elimChanged(i); }),
                  1, 2);
  // Sits in the third column under the elim ticks, beside the division row, which takes the first
  // two columns.
  grid->addWidget(button("Command6", "Uncheck All Rounds", [this] { editor_.uncheckAllRounds(); }), 2, 2);
  grid->addWidget(checkRow(
                      "fraDivisions", "Division Availability", "chkDiv",
                      {"Available for 1", "Available for 2", "Available for 3", "Available for 4"}, f.division.data(),
                      [this](int i) { editor_.divisionChanged(i); }, f.divisionEnabled.data()),
                  2, 0, 1, 2);
  grid->addWidget(optionFrame("fraAccess", "Accessibility", "radAccess",
                              {"Best Access", "Normal Access", "Poor Access"}, &f.access, 1),
                  3, 0);

  auto* stopFrame = Frame(nullptr, "fraStop", "Scheduling Status");
  QCheckBox* stop = check("chkStopSched", "STOP Scheduling", &f.stop);
  // Reacts to clicks only; setChecked from the program does not emit this signal.
  connect(stop, &QCheckBox::clicked, this, [this] { run([this] { editor_.stopChanged(); }); });
  (new QHBoxLayout(stopFrame))->addWidget(stop);
  grid->addWidget(stopFrame, 3, 1);

  grid->addWidget(notesFrame(&f.notes, &f.noteRounds), 3, 2);

  auto* neededFrame = Frame(nullptr, "fraNeeded", "Enough Rooms?");
  auto* neededLay = new QGridLayout(neededFrame);
  auto* neededText =
      new QLabel("Following is the number of rooms that are NEEDED in prelims (assuming all teams have been entered):",
                 neededFrame);
  // Without wrapping, this long sentence would set the minimum width of the whole frame.
  neededText->setWordWrap(true);
  neededLay->addWidget(neededText, 0, 0, 1, 8);
  const char* divisions[] = {"Division One:", "Division Two:", "Division Three:", "Division Four:"};
  // Each division takes a pair of columns, the caption in 2 * d and its figure in 2 * d + 1.
  // Division index 3 uses columns 6 and 7, which is why the text above spans eight.
  for (int d = 0; d < 4; ++d) {
    neededLay->addWidget(new QLabel(divisions[d], neededFrame), 1, 2 * d);
    neededLay->addWidget(showBox(QStringLiteral("txtNeeded(%1)").arg(d), &f.needed[static_cast<std::size_t>(d)]), 1,
                         2 * d + 1);
  }
  grid->addWidget(neededFrame, 4, 0, 1, 3);
  grid->addWidget(availabilityTable("Room Availability", &f.table), 5, 0, 1, 3);

  // Enter released while the "Search" button has the focus.
  watch(control("cmdSearch"));
  run([this] { editor_.open(); });
}

// The name and building boxes pass on whatever key was released. The search button reacts to code
// 13, Enter, and ignores the rest.
void frm3RoomEntry::keyReleased(const std::string& c, int key) {
  if (c == room_controls::kName) editor_.nameKeyUp(key);
  else if (c == room_controls::kBuilding) editor_.buildingKeyUp(key);
  else if (c == "cmdSearch" && key == 13) editor_.searchButtonEnter();
}

// When the search button gets the focus, the search text is selected, so typing in that box
// replaces the old text. The cast gives null both for a missing control and for one that is not a
// line edit, and the step is then skipped. The result is false for every control.
bool frm3RoomEntry::focusIn(const std::string& c) {
  if (c == "cmdSearch") {
    if (auto* search = qobject_cast<QLineEdit*>(control("txtSearch"))) search->selectAll();
  }
  return false;
}

// Leaving the name box is the one exit the editor hears about here; the building box acts on key
// release instead.
void frm3RoomEntry::focusOut(const std::string& c) {
  if (c == room_controls::kName) editor_.nameLostFocus();
}

KALV_REGISTER_SCREEN(frm3RoomEntry)

}  // namespace kalv
