/*
 * Shows the quads debates in a window of 36 rows that starts after TopRow, and leads to the
 * screens that change them. The elims functions build the rows in the tournament data; showRows
 * copies the window onto labels and buttons. Actions that alter judges or rooms therefore rebuild
 * the rows before showing them. A click on a room or judge stores the debate's two seats and teams
 * in the shared tournament fields, then hands over to the change screen, which finds its debate
 * there.
 */
#include "elims/screens/frm5DisplayQ.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/print/screens/ScreenImage.h"
#include "elims/QuadsPrint.h"
#include "elims/QuadsRound.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

namespace {
// The columns of a row: the labels, then the clickable room and judges.
enum QuadsDisplayColumn { kQdSeedH, kQdSeedL, kQdAff, kQdNeg, kQdRate = 8, kQdGeog = 9 };
// Indexed by grid column: 4 to 7 are the buttons for the room and three judges, the rest plain
// labels.
const char* const kQuadsDisplayLabelNames[10] = {"labSeedH", "labSeedL", "labAff",  "labNeg",  "labRoom",
                                                 "labJud1",  "labJud2",  "labJud3", "labRate", "labGeog"};
QString QuadsInkCss(elims::QuadsInk ink) {
  return ink == elims::QuadsInk::Blue  ? "color: #0000ff"
         : ink == elims::QuadsInk::Red ? "color: #ff0000"
                                       : "color: #000000";
}
}  // namespace

frm5DisplayQ::frm5DisplayQ(Session& s) : KalvScreen(s, "frm5DisplayQ", "Manage Quad Finals") {
  QWidget* body = page();
  auto* lay = new QHBoxLayout(body);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(0);
  QFont courier("Courier", 8);
  courier.setStyleHint(QFont::Monospace);
  for (int r = 0; r < kRows; ++r) {
    // Row 2 stays in grid row 2, row 3 moves to 3 + 1 = 4, and the last row, 35, lands in 35 + 11
    // = 46.
    const int gridRow = r + r / 3;  // a half-row gap after every third row
    for (int c = 0; c < 10; ++c) {
      const QString name = QStringLiteral("%1_%2").arg(kQuadsDisplayLabelNames[c]).arg(r);
      QWidget* w;
      if (c >= 4 && c <= 7) {
        auto* b = new QPushButton(body);
        b->setFlat(true);
        b->setStyleSheet("text-align: left; padding: 0px;");
        b->setObjectName(name);
        // Column 4 is the room and becomes slot 0; columns 5 to 7 become judge slots 1 to 3.
        const int slot = c == 4 ? 0 : c - 4;
        connect(b, &QPushButton::clicked, this, [this, r, slot] { rowClicked(r, slot); });
        picks_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 4)] = b;
        w = b;
      } else {
        auto* l = new QLabel(body);
        l->setObjectName(name);
        if (c == kQdRate || c == kQdGeog) l->setFont(courier);
        // Entries 4 to 7 of cells_ stay null, because those columns are held in picks_; code that
        // walks a row must skip them.
        cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = l;
        w = l;
      }
      w->setMinimumWidth(c < 2 ? 30 : 80);
      grid->addWidget(w, gridRow, c);
    }
    // The skipped grid row has no widget and would collapse, so it is given a height: after row 2
    // that is grid row 3.
    if (r % 3 == 2) grid->setRowMinimumHeight(gridRow + 1, 6);
  }
  lay->addLayout(grid, 1);
  auto* side = new QVBoxLayout;
  auto* up = Button(body, "cmdUp12", "Up Twelve");
  auto* down = Button(body, "cmdDown12", "Down Twelve");
  auto* menu = Button(body, "cmdMainMenu", "Main Menu");
  auto* qualifiers = Button(body, "Command1", "Print List of Qualifying Teams");
  auto* pairing = Button(body, "cmdSchedule", "Print Pairing");
  start_ = Box(body, "txtStart");
  auto* startLabel = new QLabel("Start Time", body);
  startLabel->setObjectName("Label1");
  auto* text = Button(body, "cmdTextCopy", "Save Text Copy of Pairing");
  auto* judges = Button(body, "cmdAutoJudge", "Auto Schedule Judges");
  auto* rooms = Button(body, "cmdRooms", "Assign Rooms");
  auto* results = Button(body, "c", "Enter Results");
  auto* image = Button(body, "Command2", "Print Screen");
  for (QWidget* w : std::initializer_list<QWidget*>{up, down, menu, qualifiers, pairing, start_, startLabel, text,
                                                    judges, rooms, results, image})
    side->addWidget(w);
  side->addStretch(1);
  lay->addLayout(side);

  connect(up, &QPushButton::clicked, this, [this] {
    // A step of 12 in a window of 36 keeps 24 rows in view. Near the top it stops at 0: from 5 the
    // sum is -7, which becomes 0.
    t().TopRow = static_cast<Int>(std::max(0, t().TopRow - 12));
    showRows();
  });
  connect(down, &QPushButton::clicked, this, [this] {
    const int next = t().TopRow + 12;
    // The index is checked against the list before it is read. If the entry there has no name,
    // TopRow stays and the same rows are drawn again.
    if (next >= 0 && next <= t().SortList1.count && IsNamed(t().SortList1[next])) t().TopRow = static_cast<Int>(next);
    showRows();
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  connect(judges, &QPushButton::clicked, this, [this] {
    guarded([this] {
      elims::AutoQuadsJudges(t());
      // showRows rebuilds by itself only when RebuildFlag is 1, so the new judges must be put into
      // the rows here first.
      elims::BuildQuadsRows(t());
      showRows();
      // What the rules left unfilled stays so; the operator learns which
      // panels to complete by hand.
      const std::string shortPanels = elims::ShortQuadsPanelsReport(t());
      if (!shortPanels.empty()) dialogs().message(shortPanels, Icon::Exclamation);
    });
  });
  connect(rooms, &QPushButton::clicked, this, [this] {
    guarded([this] {
      elims::AutoQuadsRooms(t());
      elims::BuildQuadsRows(t());
      showRows();
    });
  });
  // The pairing printouts and the text copy leave the screen as it is.
  connect(qualifiers, &QPushButton::clicked, this, [this] {
    // The start time is read at the click and copied into the print job.
    const std::string start = fromQt(start_->text());
    PrintOnChosenPrinter(*this, [this, start](Printer& p) { elims::PrintQuadsQualifiers(t(), p, start); });
  });
  connect(pairing, &QPushButton::clicked, this, [this] {
    const std::string start = fromQt(start_->text());
    PrintOnChosenPrinter(*this, [this, start](Printer& p) { elims::PrintQuadsPairing(t(), p, start); });
  });
  connect(text, &QPushButton::clicked, this, [this] { guarded([this] { elims::WriteQuadsTextCopy(t()); }); });
  connect(results, &QPushButton::clicked, this, [this] { handOver("frm5BallotEntryQ"); });
  connect(image, &QPushButton::clicked, this, [this] { PrintScreenImage(*this); });
  guarded([this] { onActivated(); });
}

void frm5DisplayQ::onActivated() {
  Tournament& tt = t();
  tt.CallerCode = kCallerDisplayQ;
  // These shared fields are set again on each activation, since other screens may have changed
  // them. TopRow is not set here, so coming back from a change screen does not by itself move the
  // window.
  tt.PendingDebateTeam = 0;
  tt.CurrentRound = 9;
  tt.CurrentDivision = static_cast<Int>(QuadsPlayingDivision(tt));
  tt.SelectedIndex = 1;
  // The statistics and the heard-before marks are worked out before the rows are built.
  elims::ComputeQuadsJudgeStats(tt);
  elims::MarkQuadsHeardBefore(tt);
  tt.ScreenFlag = 0;
  elims::BuildQuadsRows(tt);
  showRows();
}

// Redraws all 36 rows from the tournament data. A pending RebuildFlag is honoured first and then
// cleared, so one request causes one rebuild.
void frm5DisplayQ::showRows() {
  Tournament& tt = t();
  if (tt.RebuildFlag == 1) {
    elims::BuildQuadsRows(tt);
    tt.RebuildFlag = 0;
  }
  for (int r = 0; r < kRows; ++r) {
    auto& row = cells_[static_cast<std::size_t>(r)];
    auto& picks = picks_[static_cast<std::size_t>(r)];
    // Rows count from 1: with TopRow 12 the window runs from row 13 to row 48.
    const elims::QuadsRowView v = elims::QuadsRowAt(tt, tt.TopRow + r + 1);
    row[kQdSeedH]->setText(toQt(v.seedH));
    row[kQdSeedL]->setText(toQt(v.seedL));
    row[kQdAff]->setText(toQt(v.aff));
    row[kQdNeg]->setText(toQt(v.neg));
    row[kQdAff]->setStyleSheet(QuadsInkCss(v.affInk));
    row[kQdNeg]->setStyleSheet(QuadsInkCss(v.negInk));
    row[kQdRate]->setText(toQt(v.marks));
    row[kQdGeog]->setText(toQt(v.regions));
    picks[0]->setText(toQt(v.room));
    // Button 0 holds the room, so judge s goes to button s + 1.
    for (int s = 0; s < 3; ++s) picks[static_cast<std::size_t>(s + 1)]->setText(toQt(v.judges[s]));
  }
}

void frm5DisplayQ::rowClicked(int row, int slot) {
  Tournament& tt = t();
  if (row < 0 || row >= kRows) return;
  // A blank row, or a bye without a debate, opens nothing.
  const elims::QuadsRowView v = elims::QuadsRowAt(tt, tt.TopRow + row + 1);
  if (v.blank || !QuadsDebatePlayed(tt, v.upper)) return;
  // Both change screens read QuadsSeedA as they open, so the seats have to be stored before
  // handOver.
  tt.QuadsSeedA = static_cast<Int>(v.upper);
  tt.QuadsSeedB = static_cast<Int>(QuadsOpposite(v.upper));
  tt.SelectedAff = static_cast<Int>(QuadsTeamAt(tt, tt.QuadsSeedA));
  tt.SelectedNeg = static_cast<Int>(QuadsTeamAt(tt, tt.QuadsSeedB));
  // The room click leaves here, so ModeCode is set for judge slots 1 to 3 alone.
  if (slot == 0) return handOver("frm5ChangeRoomsQ");
  tt.ModeCode = static_cast<Int>(slot);
  tt.ScreenOption = 0;
  handOver("frm5ChangeJudgeQ");
}

KALV_REGISTER_SCREEN(frm5DisplayQ)

}  // namespace kalv
