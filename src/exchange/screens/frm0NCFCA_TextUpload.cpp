/*
 * Replaces the contestants, judges or rooms of the tournament from a text file and then ends the
 * program. The three upload buttons share one method, which differs only in the kind it passes on.
 * It confirms, asks for the file, parses it completely, asks again if the parsed data would cause
 * a loss, and writes last. The quit follows only a completed write, so every earlier exit leaves
 * the program running with its entries unchanged.
 */
#include "exchange/screens/frm0NCFCA_TextUpload.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/RecordFile.h"
#include "data/screens/ScreenKit.h"
#include "data/Sorts.h"
#include "data/maint/screens/MaintWidgets.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

namespace {
// The order here is the order on the page and also sets the object names: the first text becomes
// Label1_0 and the tenth Label1_9.
const char* const kNcfcaInstructionLabels[] = {
    "Instructions: For the home school text entry system, your text upload should follow the examples below:",
    "For contestants:",
    "C, 1, 2TXNN_ER, Eliot - Rowan, Anna Eliot, Mark Rowan",
    "Each contestant line begins with the letter C, then the division number, the team code, the team name, the "
    "first speaker and the second speaker, separated by commas.  The team code 2TXNN_ER is read as region 2, the "
    "state TX, the club NN, an underscore and the team's own letters ER.  KALV makes one school for each club.  "
    "KALV will assume if you use only a five letter code that you do not need to constrain pairings by state or "
    "region. NOTE: KALV will shut down after each upload step so that files can be re-read.",
    "For judges:",
    "J, NN_Eliot, Thomas",
    "Each judge line begins with the letter J, then the club letters, an underscore and the judge's last name, "
    "then the judge's first name.  KALV finds the judge's school by the club letters.  NOTE: Be sure to enter "
    "contestants before entering judges.",
    "For rooms:",
    "R, Science Building 101, 1",
    "Each room line begins with the letter R, then the room name as it is to be shown on the schedules, then the "
    "division the room is limited to (this may be omitted if you don't need to restrict the division for the "
    "room).",
};
}  // namespace

// Any kind other than contestants or judges is worded as rooms, so a new kind would need its own
// branch here.
std::string NcfcaUploadQuestion(NcfcaKind kind) {
  const char* what = kind == NcfcaKind::Contestants ? "contestant" : kind == NcfcaKind::Judges ? "judge" : "room";
  return std::string("You are about to replace all ") + what + " information in KALV and replace it with the " + what +
         " information in your text file. Are you sure you wish to proceed? If not, click 'NO.' ";
}

frm0NCFCA_TextUpload::frm0NCFCA_TextUpload(Session& s) : KalvScreen(s, "frm0NCFCA_TextUpload", "Form1") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  int i = 0;
  for (const char* text : kNcfcaInstructionLabels) addLabel(body, lay, ("Label1_" + std::to_string(i++)).c_str(), text);
  lay->addStretch();

  auto* buttons = new QVBoxLayout;
  auto* teams = Button(this, "cmdTeam", "Upload Contestants (erasing any existing contestants in KALV)");
  auto* judges = Button(this, "Command1", "Upload Judges (erasing any existing judges in KALV)");
  auto* rooms = Button(this, "Command2", "Upload Rooms (erasing any existing rooms in KALV)");
  auto* menu = Button(this, "cmdMainMenu", "Return to the Main Menu");
  for (QPushButton* b : {teams, judges, rooms, menu}) buttons->addWidget(b);
  pinBelow(buttons);

  // These clicks are not wrapped in guarded as a whole, because upload guards its own reading and
  // writing and must quit outside that guard.
  connect(teams, &QPushButton::clicked, this, [this] { upload(NcfcaKind::Contestants); });
  connect(judges, &QPushButton::clicked, this, [this] { upload(NcfcaKind::Judges); });
  connect(rooms, &QPushButton::clicked, this, [this] { upload(NcfcaKind::Rooms); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm0NCFCA_TextUpload::upload(NcfcaKind kind) {
  Tournament& tr = t();
  if (!dialogs().askYesNo(NcfcaUploadQuestion(kind), Icon::Question)) return;
  // The file is asked for before anything is erased: a cancel changes nothing.
  const std::string filter = "Locate the file to upload.";
  auto path = dialogs().openFileIn(filter, filter + " (*)", tr.AppFolder);
  // An empty path counts as a cancel, just like no path at all.
  if (!path || path->empty()) return;
  tr.ChosenFilePath = *path;
  // Set only after WriteNcfcaUpload returns. A refused file, a declined loss question or an
  // exception from the write leaves it false, and the program is not ended.
  bool written = false;
  guarded([&] {
    // Parsing comes before any write, and the result carries either an upload or a refusal. The
    // pointer-like parse.upload must be tested before it is dereferenced below.
    const NcfcaParse parse = ParseNcfcaFile(tr, readFileBytes(*path), kind);
    if (!parse.upload) {
      dialogs().pathMessage(NcfcaRefusalMessage(parse.refusal, *path), Icon::Critical);
      return;
    }
    // An empty text means there is no loss to confirm, so the second question is skipped. It can
    // be asked only now because it depends on the parsed entries as well as on the present
    // tournament.
    const std::string loss = NcfcaLossQuestion(tr, *parse.upload);
    if (!loss.empty() && !dialogs().askYesNo(loss, Icon::Exclamation)) return;
    WriteNcfcaUpload(tr, *parse.upload);
    written = true;
  });
  // The next start loads the new files; the orderly quit clears the in-use mark.
  if (written) QuitProgram(tr, dialogs());
}

KALV_REGISTER_SCREEN(frm0NCFCA_TextUpload)

}  // namespace kalv
