/*
 * Builds the screen's whole content once, in the constructor: the instruction labels, a two-by-two
 * grid of upload buttons and a bottom row that leaves the screen. A click on an upload button
 * passes its list kind to UploadEntryList through guarded, along with the tournament and the
 * dialogs. The screen keeps no state of its own between clicks.
 */
#include "exchange/screens/EntryListScreen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Win1252.h"
#include "exchange/EntryListUpload.h"

namespace kalv {

namespace {

// Commas separate the paragraphs, and the quoted pieces between two commas join into one. A
// dropped comma would silently merge two labels. The position sets the object name, Label1_0 for
// the first, so inserting a paragraph renames those after it.
constexpr const char* kEntryListLabels[] = {
    "Instructions: You may wish to first record your tournament entries in word processing or spread sheet files "
    "and then upload the data into KALV.  If so, follow the instructions below:",
    "School entry list: YOU MUST ENTER SCHOOLS BEFORE ANYTHING ELSE.  Type one school per line: the school name, "
    "a semicolon, and the region number.  For TFA tournaments, you may add a second semicolon followed by the "
    "city.  Save the list as a text file named \"Schools\".",
    "Team entry list: Type one team per line: the team name as you wish for it to appear on the schedule, a "
    "semicolon, the division number, another semicolon and the first debater's name; for team debate, add a "
    "third semicolon and the second debater's name.  Save the list as a text file named \"Teams\".",
    "Judge entry list: Type one judge per line: the judge name (last name first), a semicolon, the school, a "
    "semicolon, the number of rounds of commitment, then a semicolon FOLLOWED BY A SPACE and the numbers of the "
    "rounds the judge is unavailable, separated by commas.  Save the list as a text file named \"Judges\".",
    "Room entry list: Type the rooms in a straight down list, just as you would like them to appear when your "
    "round schedules are printed out, one room per line.  Save the list as a text file named \"Rooms\".",
};

}  // namespace

frm0UploadText::frm0UploadText(Session& s) : KalvScreen(s, "frm0UploadText", "Upload Entry Data From Text Files") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  int index = 0;
  for (const char* text : kEntryListLabels) {
    auto* label = new QLabel(toQt(text), body);
    label->setObjectName(QString("Label1_%1").arg(index++));
    label->setWordWrap(true);
    lay->addWidget(label);
  }
  auto* grid = new QGridLayout;
  const std::pair<const char*, const char*> uploads[] = {{"cmdSchool", "Upload SCHOOLS Text File"},
                                                         {"cmdTeam", "Upload TEAMS Text File"},
                                                         {"cmdJudge", "Upload JUDGES Text File"},
                                                         {"cmdRoom", "Upload ROOMS Text File"}};
  // Runs parallel to `uploads`: entry i here is what button i loads. Reorder both together, since
  // the compiler would not notice a mismatch.
  const EntryListKind kinds[] = {EntryListKind::Schools, EntryListKind::Teams, EntryListKind::Judges,
                                 EntryListKind::Rooms};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(CaptionText(uploads[i].second), body);
    b->setObjectName(uploads[i].first);
    // Fills the grid row by row: i = 2 gives row 1, column 0.
    grid->addWidget(b, i / 2, i % 2);
    // The click comes after the constructor has returned and `kinds` is gone, so the lambda
    // captures a copy of the value.
    const EntryListKind kind = kinds[i];
    connect(b, &QPushButton::clicked, this,
            [this, kind] { guarded([this, kind] { UploadEntryList(t(), dialogs(), kind); }); });
  }
  lay->addLayout(grid);
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  auto* grape = new QPushButton(CaptionText("Grapevine -- Joy of Tournaments System"), this);
  grape->setObjectName("Command1");
  auto* menu = new QPushButton(CaptionText("Return to the Main Menu"), this);
  menu->setObjectName("cmdMainMenu");
  buttons->addWidget(grape);
  buttons->addWidget(menu);
  pinBelow(buttons);
  // The name must match the one the other screen is registered under; a misspelling would still
  // compile.
  connect(grape, &QPushButton::clicked, this, [this] { handOver("frm0UploadTextGrape"); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

KALV_REGISTER_SCREEN(frm0UploadText)

}  // namespace kalv
