/*
 * Shows one school with its contestants and judges as rows of boxes on a single scrolled page. The
 * constructor builds the school fields, the two row tables and the totals, and binds them to
 * editor_.f. Row controls carry their index in the name, and keyReleased and focusOut recover it
 * to call the editor for the right row. Printing works from the editor, and saveWhenLeftOpen calls
 * editor_.leave() while the page stays open.
 */
#include "entry/screens/frm3TabularEntry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "data/print/screens/PrintDialog.h"
#include "data/screens/ScreenKit.h"

namespace kalv {

namespace {
// The page stands for one school, so the search range is 401 to 800, the same as on the school
// form.
const FrameCaptions kTabularFrame{"SCHOOLS",
                                  "401",
                                  "800",
                                  "Search Box (Enter a Name or Number 401-800)",
                                  "Save then Find Next Empty File",
                                  "Delete This School",
                                  0};
}  // namespace

frm3TabularEntry::frm3TabularEntry(Session& s)
    : EditorScreen(s, "frm3TabularEntry", "Tabular Entry Format", kTabularFrame) {
  using tabular_controls::row;
  TabularBoxes& f = editor_.f;
  auto* outer = new QVBoxLayout(page());

  auto* top = new QGridLayout;
  // Made as a plain label and kept in a member, because its wording and colour come from afterShow
  // and not from a bound field.
  labSchool_ = new QLabel("School Name", this);
  labSchool_->setObjectName("labSchool");
  top->addWidget(labSchool_, 0, 0);
  top->addWidget(edit(tabular_controls::kSchool, &f.school, 24), 1, 0);
  top->addWidget(new QLabel("Region", this), 0, 1);
  QLineEdit* region = edit(tabular_controls::kRegion, &f.region, 2);
  region->setMaximumWidth(40);
  top->addWidget(region, 1, 1);
  top->addWidget(new QLabel("Contestant Entry Fee", this), 0, 2);
  // The indexes run against the screen order: txtFee(1) is the contestant fee and txtFee(0) the
  // judge fee. The key and focus handlers turn them into true and false, so the names and those
  // tests must change together.
  top->addWidget(edit("txtFee(1)", &f.teamFee), 1, 2);
  top->addWidget(new QLabel("Judge Fee to be Assessed", this), 0, 3);
  top->addWidget(edit("txtFee(0)", &f.judgeFee), 1, 3);
  outer->addLayout(top);

  // From here on this local hides the member function page(), which is why the outer layout was
  // created from page() beforehand.
  auto* page = new QWidget;
  auto* pageLay = new QVBoxLayout(page);

  // A row's text box: its field's width and the blank the row shows first.
  auto rowEdit = [this](const char* box, int i, std::string* text, int field) {
    return edit(QString::fromStdString(tabular_controls::row(box, i)), text, RowBoxLength(field));
  };
  auto* teams = Frame(nullptr, "Frame1", " Contestants");
  bindTitle(teams, &f.teamsCaption);
  auto* teamGrid = new QGridLayout(teams);
  const char* teamHeads[] = {"Name for schematics", "Abbrev", "Speaker One", "Speaker Two", "Speaker Three", "Div"};
  // Captions start in column 1 because column 0 holds the tick boxes, and row 0 is theirs, so team
  // i is placed in grid row i + 1.
  for (int c = 0; c < 6; ++c) teamGrid->addWidget(new QLabel(teamHeads[c], teams), 0, c + 1);
  for (int i = 0; i < kTabularTeamRows; ++i) {
    // A reference, because addresses of its members go to the controls. The rows must therefore
    // stay where they are in memory as long as the page exists.
    TabularTeamRow& r = f.teams[static_cast<std::size_t>(i)];
    // The last contestant row gets no tick box, so its first column stays empty and the DeAct
    // indexes end at kTabularTeamRows - 2. The judge table gives each of its rows one.
    if (i < kTabularTeamRows - 1) {
      QCheckBox* box = check(QStringLiteral("DeAct(%1)").arg(i), QString(), &r.active);
      box->setFocusPolicy(Qt::ClickFocus);  // Tab runs along the row boxes only
      bindVisible(box, &f.activationVisible);
      // The index is captured by value, since the handler outlives the loop. The new tick state is
      // passed along with it, and setChecked does not trigger this signal.
      connect(box, &QCheckBox::clicked, this,
              [this, i](bool ticked) { run([this, i, ticked] { editor_.teamActivationClicked(i, ticked); }); });
      teamGrid->addWidget(box, i + 1, 0);
    }
    teamGrid->addWidget(rowEdit("txtName", i, &r.name, kRowNameLength), i + 1, 1);
    QLineEdit* abbrev = rowEdit("txtAbbrev", i, &r.abbrev, kRowAbbrevLength);
    abbrev->setMaximumWidth(90);
    teamGrid->addWidget(abbrev, i + 1, 2);
    teamGrid->addWidget(rowEdit("txtSpeaker1", i, &r.speaker1, kRowSpeakerLength), i + 1, 3);
    teamGrid->addWidget(rowEdit("txtSpeaker2", i, &r.speaker2, kRowSpeakerLength), i + 1, 4);
    teamGrid->addWidget(rowEdit("txtSpeaker3", i, &r.speaker3, kRowSpeakerLength), i + 1, 5);
    QLineEdit* division = edit(QString::fromStdString(row("txtDiv", i)), &r.division);
    division->setMaximumWidth(36);
    teamGrid->addWidget(division, i + 1, 6);
  }
  pageLay->addWidget(teams);

  auto* judges = Frame(nullptr, "Frame2", " Judges ");
  bindTitle(judges, &f.judgesCaption);
  auto* judgeGrid = new QGridLayout(judges);
  const char* judgeHeads[] = {"Judge (last name first)", "Rds Comm", "Prelims Off", "Block Divs"};
  for (int c = 0; c < 4; ++c) judgeGrid->addWidget(new QLabel(judgeHeads[c], judges), 0, c + 1);
  for (int k = 0; k < kTabularJudgeRows; ++k) {
    TabularJudgeRow& r = f.judges[static_cast<std::size_t>(k)];
    QCheckBox* box = check(QStringLiteral("DeActJudge(%1)").arg(k), QString(), &r.active);
    box->setFocusPolicy(Qt::ClickFocus);
    // Uses the same flag as the contestant ticks, so the boxes of both tables show or hide
    // together.
    bindVisible(box, &f.activationVisible);
    connect(box, &QCheckBox::clicked, this,
            [this, k](bool ticked) { run([this, k, ticked] { editor_.judgeActivationClicked(k, ticked); }); });
    judgeGrid->addWidget(box, k + 1, 0);
    judgeGrid->addWidget(rowEdit("txtJudge", k, &r.name, kRowJudgeLength), k + 1, 1);
    judgeGrid->addWidget(edit(QString::fromStdString(row("txtComm", k)), &r.committed), k + 1, 2);
    judgeGrid->addWidget(edit(QString::fromStdString(row("txtRds", k)), &r.roundsOff), k + 1, 3);
    judgeGrid->addWidget(edit(QString::fromStdString(row("txtNoDiv", k)), &r.divisionsBlocked), k + 1, 4);
  }
  pageLay->addWidget(judges);

  // The stretch of 1 gives spare height to the scrolled tables; the school fields above and the
  // totals below have none.
  outer->addWidget(NewScrolledPage(this, page), 1);

  auto* totals = new QHBoxLayout;
  const char* totalCaptions[] = {"Contestants Entered", "Judges Provided", "Rds of Commitment Required",
                                 "Rds of Commitment Provided"};
  // Caption i describes f.totals[i], so the captions must follow the order in which the editor
  // keeps its totals.
  for (int i = 0; i < 4; ++i) {
    totals->addWidget(new QLabel(totalCaptions[i], this));
    totals->addWidget(label(QStringLiteral("labTot(%1)").arg(i), &f.totals[static_cast<std::size_t>(i)]));
  }
  totals->addWidget(button("cmdPrint", "Print This Screen", [this] { printPage(); }));
  outer->addLayout(totals);
}

// The drawing step is handed over as a callback that receives the chosen printer. It is given
// editor_ and not the widgets, so the printed page reflects what the editor holds.
void frm3TabularEntry::printPage() {
  PrintOnChosenPrinter(*this, [this](Printer& p) { PrintTabularPage(p, t(), editor_); });
}

void frm3TabularEntry::saveWhenLeftOpen() {
  run([this] { editor_.leave(); });
}

// Text and style are set in both cases, so the red prompt for a new school goes back to the plain
// heading when newSchool is cleared.
void frm3TabularEntry::afterShow() {
  bool fresh = editor_.f.newSchool;
  labSchool_->setText(fresh ? "Enter New School Name" : "School Name");
  labSchool_->setStyleSheet(fresh ? "color: #ff0000; font-weight: bold" : "color: black; font-weight: normal");
}

// Fixed names are compared first, then the row boxes are tried array by array. A result of 0 or
// more from arrayIndex is the row, so a key in the second speaker box of row 3 becomes
// speaker2KeyUp(3, key). Variables declared in these conditions stay in scope down the chain, and
// their different names keep one from hiding another.
void frm3TabularEntry::keyReleased(const std::string& c, int key) {
  if (c == tabular_controls::kSchool) editor_.schoolKeyUp(key);
  else if (c == tabular_controls::kRegion) editor_.regionKeyUp(key);
  else if (c == "txtFee(1)") editor_.feeKeyUp(true, key);
  else if (c == "txtFee(0)") editor_.feeKeyUp(false, key);
  else if (int i = arrayIndex(c, "txtName"); i >= 0) editor_.teamNameKeyUp(i, key);
  else if (int a = arrayIndex(c, "txtAbbrev"); a >= 0) editor_.abbrevKeyUp(a, key);
  else if (int s1 = arrayIndex(c, "txtSpeaker1"); s1 >= 0) editor_.speaker1KeyUp(s1, key);
  else if (int s2 = arrayIndex(c, "txtSpeaker2"); s2 >= 0) editor_.speaker2KeyUp(s2, key);
  else if (int s3 = arrayIndex(c, "txtSpeaker3"); s3 >= 0) editor_.speaker3KeyUp(s3, key);
  else if (int d = arrayIndex(c, "txtDiv"); d >= 0) editor_.divisionKeyUp(d, key);
  else if (int j = arrayIndex(c, "txtJudge"); j >= 0) editor_.judgeNameKeyUp(j, key);
  else if (int m = arrayIndex(c, "txtComm"); m >= 0) editor_.committedKeyUp(m, key);
  else if (int r = arrayIndex(c, "txtRds"); r >= 0) editor_.roundsOffKeyUp(r, key);
  else if (int n = arrayIndex(c, "txtNoDiv"); n >= 0) editor_.divisionsBlockedKeyUp(n, key);
}

// Region is the one box that returns true; the row boxes, the fees and the school name return
// false.
bool frm3TabularEntry::focusIn(const std::string& c) { return c == tabular_controls::kRegion; }

// The two fee boxes share an editor method and are told apart by the flag, true for contestants.
// Of the row boxes only the division reacts to losing the focus; the others act on key release.
void frm3TabularEntry::focusOut(const std::string& c) {
  if (c == "txtFee(1)") editor_.feeLostFocus(true);
  else if (c == "txtFee(0)") editor_.feeLostFocus(false);
  else if (int d = arrayIndex(c, "txtDiv"); d >= 0) editor_.divisionLostFocus(d);
}

KALV_REGISTER_SCREEN(frm3TabularEntry)

}  // namespace kalv
