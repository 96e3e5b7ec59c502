/*
 * Draws a page of standings into a fixed grid of labels and moves that page through the ranking.
 * The constructor creates the labels and buttons once; after that only the label texts change. The
 * first place shown lives in the tournament's TopRow, not in the window, so the paging methods
 * clamp and store it there and then call showPage, which clears the grid and refills it from the
 * standings tables. CallerCode is read again at each redraw, so the same window can turn from
 * teams to speakers without being rebuilt.
 */
#include "results/screens/frmResDisplay.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/print/screens/ScreenImage.h"
#include "results/SpeakerOrderPrint.h"
#include "results/StandingsLines.h"
#include "results/screens/StandingsScreens.h"

namespace kalv {

namespace {

// Twips of the layout to pixels of a 96-dpi screen.
int Px(int twips) { return twips / 15; }

// Fixed notation keeps columns even and never turns to an exponent: 27.5 with two decimals gives
// "27.50".
QString Fixed(float v, int decimals) { return QString::number(static_cast<double>(v), 'f', decimals); }

}  // namespace

// The labels belong to the page widget, which deletes them; labels_ only points at them. They are
// placed by hand rather than by a layout, so a change of font or columns has to go through the
// width calculation below.
frmResDisplay::frmResDisplay(Session& s) : KalvScreen(s, "frmResDisplay", "Contestants in Order") {
  QWidget* body = page();
  const char* names[6] = {"labNum", "labName", "labSchool", "labTie1", "labTie2", "labTie3"};
  QFont rowFont("Arial");
  rowFont.setPointSizeF(8.25);
  rowFont.setBold(true);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < 6; ++c) {
      auto* l = new QLabel(body);
      l->setObjectName(QStringLiteral("%1%2").arg(names[c]).arg(r));
      l->setFont(rowFont);
      labels_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = l;
    }
  // The columns are as wide as their longest text in the row font: the
  // name column holds a team with its three speakers (four names of 24
  // characters with their marks, "TEAM (ONE/TWO/THREE)"), the school
  // column a school's 24 characters; the place and the tie-break values
  // keep their widths.
  const QLabel* probe = labels_[0][0];
  // The probe label must already carry the row font, which is why measuring follows the loop that
  // creates the labels. The 5 added to the four names counts the space, two brackets and two
  // slashes of a three-speaker team.
  const int widths[6] = {Px(612), NameWidth(probe, 4 * 24 + 5), NameWidth(probe, 24), Px(732), Px(852), Px(852)};
  const int gap = Px(120);
  int left = Px(120);
  for (int c = 0; c < 6; ++c) {
    // Rows start 24 pixels apart (360 / 15), and the height 372 / 15 also truncates to 24, so
    // neighbouring rows touch without overlapping.
    for (int r = 0; r < kRows; ++r)
      labels_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->setGeometry(left, Px(360 * r), widths[c],
                                                                                     Px(372));
    left += widths[c] + gap;
  }
  // After the last column left has moved one gap past it, which gives the right margin. The height
  // is (360 * 22 + 60) / 15 = 532 pixels.
  body->setMinimumSize(left, Px(360 * kRows + 60));

  auto* buttons = new QHBoxLayout;
  auto* menu = Button(this, "cmdMainMenu", "Return to Main Menu");
  auto* up = Button(this, "Command2", "Up Twenty");
  auto* down = Button(this, "Command1", "Down Twenty");
  auto* print = Button(this, "Command3", "Print Screen");
  QFont buttonFont("Arial");
  buttonFont.setPointSize(12);
  buttonFont.setBold(true);
  for (QPushButton* b : {menu, up, down}) b->setFont(buttonFont);
  for (QPushButton* b : {menu, up, down, print}) buttons->addWidget(b);
  buttons->addStretch();
  // The buttons stand in one row above the list.
  pinBelow(buttons);

  connect(down, &QPushButton::clicked, this, [this] { guarded([this] { pageDown(); }); });
  connect(up, &QPushButton::clicked, this, [this] { guarded([this] { pageUp(); }); });
  connect(print, &QPushButton::clicked, this, [this] { guarded([this] { PrintScreenImage(*this); }); });
  connect(menu, &QPushButton::clicked, this, [this] {
    // Leaving the display makes the round after the one the standings ran through current, capped
    // at kMaxRound so that the last round does not step past the end.
    t().CurrentRound = static_cast<Int>(std::min(t().ThroughRound + 1, kMaxRound));
    returnToMenu();
  });
}

// With one division the caption stays bare. Otherwise a speaker list for division 2 named "Novice"
// reads "Speaker in Division Two: Novice", and a division number outside the range reads "in All
// Divisions".
std::string frmResDisplay::CaptionFor(const Tournament& t) {
  std::string caption = t.CallerCode == kCallerSpeakerOrder ? "Speaker" : "Prelim Contestants";
  if (t.DivisionCount == 1) return caption;
  static const char* const kWords[] = {"One", "Two", "Three", "Four"};
  const int d = t.CurrentDivision;
  std::string name;
  if (d >= 1 && d <= kMaxDivision) name = Trim(t.TournLines[3 + d]);
  if (!name.empty()) name = ": " + name;
  if (d >= 1 && d <= kMaxDivision) caption += std::string(" in Division ") + kWords[d - 1] + name;
  else caption += " in All Divisions";
  return caption;
}

// Activation renews both caption and rows, because the mode, the division or the standings may
// have changed while another screen was in front.
void frmResDisplay::onActivated() {
  setWindowTitle(toQt(CaptionFor(t())));
  guarded([this] { showPage(); });
}

// The number of places that can be paged through. The speaker count is capped at the size of the
// order table, the same bound fillSpeaker checks.
int frmResDisplay::count() {
  return teamMode() ? results::RankedTeams(t()) : std::min(t().SortList6.count, StandingsTables::kSpeakerPlaces);
}

void frmResDisplay::fillTeam(int row, int team, int place) {
  auto& l = labels_[static_cast<std::size_t>(row)];
  results::SpeakerNames n = results::ReadSpeakerNames(t(), team);
  const std::string third = Col(t().TournLines[9], 7) == '3' ? Trim(t().Speaker3Name[team]) : "";
  // Three speakers read "A/B/C", two read "A & B" and one reads "A"; with no names the brackets
  // are dropped too.
  std::string names = n.first;
  if (!third.empty()) names = n.first + "/" + n.second + "/" + third;
  else if (!n.second.empty()) names = n.first + " & " + n.second;
  if (!names.empty()) names = " (" + names + ")";
  l[0]->setText(QString::number(place));
  // The outer Trim removes the space before the bracket when the team name is blank.
  l[1]->setText(toQt(Trim(Trim(t().TeamName[team]) + names)));
  l[2]->setText(toQt(results::SchoolOf(t(), team)));
  l[3]->setText(toQt(t().TeamTieValues(team, 1)));
  l[4]->setText(Fixed(results::ValueOf(t().TeamTieValues(team, 2)), 1));
  l[5]->setText(Fixed(results::ValueOf(t().TeamTieValues(team, 3)), 2));
}

// Returns false before touching a label when the place has no usable entry, so the caller can give
// the same row to the next place.
bool frmResDisplay::fillSpeaker(int row, int place) {
  if (place < 1 || place > StandingsTables::kSpeakerPlaces) return false;
  const int team = t().SpeakerOrder(place, 0, 0), k = t().SpeakerOrder(place, 1, 0);
  // Both numbers index further tables, so an empty or out-of-range entry has to stop here.
  if (team < 1 || team > kMaxEntity || k < 1 || k > 3) return false;
  auto& l = labels_[static_cast<std::size_t>(row)];
  l[0]->setText(QString::number(place));
  l[1]->setText(toQt(results::SpeakerName(t(), team, k) + " (" + Trim(t().TeamName[team]) + ")"));
  l[2]->setText(toQt(results::SchoolOf(t(), team)));
  l[3]->setText(Fixed(results::ValueOf(t().SpeakerTieValues(team, 1, k)), 1));
  l[4]->setText(Fixed(results::ValueOf(t().SpeakerTieValues(team, 2, k)), 1));
  l[5]->setText(Fixed(results::ValueOf(t().SpeakerTieValues(team, 3, k)), 2));
  return true;
}

void frmResDisplay::showPage() {
  // A page can be shorter than the one before it, so old texts are cleared first.
  for (auto& r : labels_)
    for (QLabel* l : r) l->clear();
  const int n = count();
  int row = 0;
  // Row and place advance separately: a place without an entry leaves no gap. If place 5 is
  // missing on a page from 1, place 23 fills the last row.
  for (int i = t().TopRow; i <= n && row < kRows; ++i) {
    // A TopRow below 1 is stepped over instead of being looked up.
    if (i < 1) continue;
    if (teamMode()) {
      const int team = results::TeamAtRank(t(), i);
      if (team == 0) continue;
      fillTeam(row++, team, i);
    } else if (fillSpeaker(row, i)) {
      ++row;
    }
  }
}

void frmResDisplay::pageDown() {
  Tournament& tr = t();
  int from = tr.TopRow + kRows;
  // The last page starts at count - 21 so that it is full: with 50 places, going down from 23
  // gives 45, cut back to 29, which shows 29 to 50. The test against 1 must come second, since a
  // list under 22 places makes this start zero or negative.
  if (from > count() - 21) from = count() - 21;
  if (from < 1) from = 1;
  tr.TopRow = static_cast<Int>(from);
  showPage();
}

void frmResDisplay::pageUp() {
  Tournament& tr = t();
  int from = tr.TopRow - kRows;
  // Going up from 29 gives 7, and from 7 gives -15, which becomes 1.
  if (from < 1) from = 1;
  tr.TopRow = static_cast<Int>(from);
  showPage();
}

// Reads the texts back from the labels, not from the tables, so it gives what was last drawn. r
// must be 0 to 21.
std::array<QString, 6> frmResDisplay::row(int r) const {
  std::array<QString, 6> texts;
  for (int c = 0; c < 6; ++c)
    texts[static_cast<std::size_t>(c)] = labels_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->text();
  return texts;
}

KALV_REGISTER_SCREEN(frmResDisplay)

}  // namespace kalv
