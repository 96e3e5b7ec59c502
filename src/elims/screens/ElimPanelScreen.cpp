/*
 * Staffs the debates of one elimination round: panels of seats at the top, a stack of judges
 * walked one at a time, and a grid of debates for the judge now showing. The constructor lays the
 * widgets out from an ElimPanelShape, whose kind and row count choose the variant. onActivated()
 * resets the options, draws the debates, builds the stack and then draws panels and judge. Clicks
 * arrive in eventFilter(): a grid cell places the current judge, a seat removes its holder, and
 * the display is redrawn from the Tournament, which holds the panels, the stack position and the
 * flight setting. Room boxes are handled there too, key by key.
 */
#include "elims/screens/ElimPanelScreen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "data/Codec.h"
#include "data/Savers.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/print/screens/PrintDialog.h"
#include "elims/ElimPanelAnalysis.h"
#include "elims/OctaTriples.h"

namespace kalv {

namespace {

// Callers fill this by position, as in {colour, background, size, bold}, so the order of the
// fields must not change.
struct ElimLook {
  QColor fg{0, 0, 255};
  QColor bg;  // invalid: no background
  double size = 9;
  bool bold = false, italic = false, underline = false, strike = false;
};

const QColor kElimBlue(0, 0, 255), kElimRed(255, 0, 0), kElimGreen(0, 255, 0), kElimMagenta(255, 0, 255),
    kElimDarkBlue(0, 0, 192), kElimLightYellow(255, 255, 128), kElimLightGreen(192, 255, 192),
    kElimLightBlue(192, 192, 255);

// Sets every attribute each time, so a label that was bold or struck out for one judge carries
// nothing over to the next. Without a valid background the fill is switched off, which hides a
// highlight left in the palette.
void ApplyElimLook(QLabel* l, const ElimLook& look) {
  QFont f = l->font();
  f.setPointSizeF(look.size);
  f.setBold(look.bold);
  f.setItalic(look.italic);
  f.setUnderline(look.underline);
  f.setStrikeOut(look.strike);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, look.fg);
  l->setAutoFillBackground(look.bg.isValid());
  if (look.bg.isValid()) p.setColor(QPalette::Window, look.bg);
  l->setPalette(p);
}

// The index counts from 0 and becomes part of the object name, as in labJud_12.
QLabel* ElimIndexedLabel(QWidget* parent, const char* array, int index) {
  auto* l = new QLabel(parent);
  l->setObjectName(QStringLiteral("%1_%2").arg(array).arg(index));
  l->setMinimumWidth(10);
  return l;
}

std::string ElimPadName(const std::string& name, int n) { return Left(name, n); }

// Each result is two characters long, blanks included, so names start at the same character
// whether or not a rating is known.
std::string ElimRatingPrefix(int rating) {
  switch (rating) {
    case 1: return "A ";
    case 2: return "B ";
    case 3: return "C ";
    case 10: return "K ";
    default: return "  ";
  }
}

// Indexed by the fit class from ElimJudgeColumn(), 0 for an empty seat. The trailing blank
// separates code and name; drawSeatPref() removes it on the octafinal screens.
const char* const kElimClassCodes[] = {"", "RR ", "NN ", "RN ", "NR "};

constexpr const char* kElimInstructions =
    "To place a judge, click on the debate number (the seed number) in the box above.  To remove a judge, click on "
    "the judge name in the debate up at the top of the screen.  To assign or change rooms, enter the COMPUTER number "
    "for the room in the edit box at the right of the team names.  When you have assigned all of your judges, click "
    "on the \"Print Schedule\" button.  Your judge assignments are automatically saved when you print the schedule or "
    "return to the main menu.";

}  // namespace

// The label vectors are later addressed by arithmetic, not by name, so the order of the push_back
// calls matters: one entry per row, and for seats row * seats() + seat. Thirty-two rows mean no
// room boxes and no choice of panel size, so roomBoxes_ stays empty and sizes_ null.
ElimPanelScreen::ElimPanelScreen(Session& s, const ElimPanelShape& shape)
    : KalvScreen(s, shape.name, shape.caption), shape_(shape) {
  const bool triple = shape_.rows == 32;
  const bool jp = ratingGrid();
  QWidget* body = page();
  auto* outer = new QVBoxLayout(body);

  // The debates and their panels. A panel of more than six seats takes two
  // lines of its debate, so that every judge's name shows whole within the
  // page.
  auto* debates = new QGridLayout;
  debates->setHorizontalSpacing(4);
  debates->setVerticalSpacing(1);
  const int lines = seats() > 6 ? 2 : 1;
  // Rounds up, so the first line takes the odd seat: 11 seats on 2 lines give (11 + 1) / 2 = 6,
  // then 5.
  const int perLine = (seats() + lines - 1) / lines;
  for (int r = 0; r < shape_.rows; ++r) {
    const int line0 = r * lines;
    int col = 0;
    debateLabels_.push_back(ElimIndexedLabel(body, "labDebate", r));
    debates->addWidget(debateLabels_.back(), line0, col++);
    affLabels_.push_back(ElimIndexedLabel(body, "labAff", r));
    debates->addWidget(affLabels_.back(), line0, col++);
    negLabels_.push_back(ElimIndexedLabel(body, "labNeg", r));
    debates->addWidget(negLabels_.back(), line0, col++);
    if (jp) {
      totals_.push_back(ElimIndexedLabel(body, "labTotals", r));
      ApplyElimLook(totals_.back(), {kElimDarkBlue, Qt::white, 8.25});
      totals_.back()->setAlignment(Qt::AlignCenter);
      debates->addWidget(totals_.back(), line0, col++);
    }
    if (!triple) {
      auto* box = new QLineEdit(body);
      box->setObjectName(QStringLiteral("txtRoomNum_%1").arg(r));
      box->setMaximumWidth(50);
      box->installEventFilter(this);
      roomBoxes_.push_back(box);
      debates->addWidget(box, line0, col++);
      roomLabels_.push_back(ElimIndexedLabel(body, "labRoom", r));
      debates->addWidget(roomLabels_.back(), line0, col++);
    }
    for (int s = 0; s < seats(); ++s) {
      // removeAt() divides this index by seats() to get row and seat back, so the two must change
      // together.
      QLabel* l = ElimIndexedLabel(body, "labJud", r * seats() + s);
      l->setMinimumWidth(70);
      l->installEventFilter(this);
      seatLabels_.push_back(l);
      debates->addWidget(l, line0 + s / perLine, col + s % perLine);
    }
  }
  outer->addLayout(debates);

  // The judge stack and its grid of debates.
  auto* stackRow = new QHBoxLayout;
  auto* stackBox = new QVBoxLayout;
  judgeLine_ = new QLabel(body);
  judgeLine_->setObjectName("labJudge");
  inStack_ = new QLabel(body);
  inStack_->setObjectName("labInStack");
  stackBox->addWidget(judgeLine_);
  stackBox->addWidget(inStack_);
  auto* grid = new QGridLayout;
  grid->setSpacing(1);
  const int cols = shape_.rows;
  // Holds all four grid rows even where one is not built. The skipped row stays null, which keeps
  // c * cols + k valid as an index; loops over the whole vector must allow for null.
  gridLabels_.assign(static_cast<std::size_t>(4 * cols), nullptr);
  for (int c = 0; c < 4; ++c) {
    // Rating screens need the seed row and one row per team. With 8 rows ratingRow() / cols gives
    // 2 and 3, so grid row 1 is left out; with 16 it gives 1 and 2, so row 3 is.
    if (jp && c != 0 && c != ratingRow(1) / cols && c != ratingRow(2) / cols) continue;
    if (!jp) {
      legend_.push_back(ElimIndexedLabel(body, "labExplain", c));
      ApplyElimLook(legend_.back(), {kElimDarkBlue, Qt::white, 8});
      grid->addWidget(legend_.back(), c, 0);
    }
    for (int k = 0; k < cols; ++k) {
      QLabel* l = ElimIndexedLabel(body, "labSelA", c * cols + k);
      l->setMinimumWidth(18);
      l->setAlignment(Qt::AlignCenter);
      l->installEventFilter(this);
      gridLabels_[static_cast<std::size_t>(c * cols + k)] = l;
      grid->addWidget(l, c, k + 1);
    }
  }
  stackBox->addLayout(grid);
  auto* steps = new QHBoxLayout;
  // The action is captured by value because the button outlives this constructor; guarded() wraps
  // each run of it.
  auto addButton = [&](QBoxLayout* l, const char* name, const char* caption, std::function<void()> action) {
    QPushButton* b = Button(body, name, caption);
    connect(b, &QPushButton::clicked, this, [this, action] { guarded(action); });
    l->addWidget(b);
    return b;
  };
  addButton(steps, "cmdBack", "Back", [this] {
    t().StepDirection = 2;
    // The final to the octafinals wrap from the top to the last entry; the
    // octafinal screens leave that to the stack display (back to the top).
    const bool wrap = shape_.rows == 8 && t().SelectedIndex - 1 < 1;
    t().SelectedIndex = static_cast<Int>(wrap ? t().SortList1.count : t().SelectedIndex - 1);
    showJudgeStack();
  });
  addButton(steps, "cmdForward", "Forward", [this] {
    t().StepDirection = 1;
    ++t().SelectedIndex;
    showJudgeStack();
  });
  addButton(steps, "cmdBottom", "Bottom", [this] {
    t().StepDirection = 1;
    t().SelectedIndex = 1;
    showJudgeStack();
  });
  stackBox->addLayout(steps);
  auto* searchFrame = new QGroupBox("Move to a Particular Judge in the Stack", body);
  auto* sl = new QHBoxLayout(searchFrame);
  search_ = new QLineEdit(searchFrame);
  search_->setObjectName("txtSearch");
  search_->installEventFilter(this);
  sl->addWidget(search_);
  addButton(sl, "cmdSearch", "Search", [this] { search(); });
  stackBox->addWidget(searchFrame);
  stackRow->addLayout(stackBox);

  // Options and automatic panels.
  auto* options = new QVBoxLayout;
  // Going through std::string compares the text of the name, not a pointer.
  flight_ = new QCheckBox(shape_.flightBox == std::string("chkFlight") ? "Double Flight?" : "Double Flight", body);
  flight_->setObjectName(shape_.flightBox);
  // Listens to clicked, not toggled, so only the operator's click writes ElimDoubleFlight. Code
  // that calls setChecked() has to keep the two in step itself.
  connect(flight_, &QCheckBox::clicked, this, [this](bool on) { t().ElimDoubleFlight = on ? 1 : 0; });
  options->addWidget(flight_);
  const bool rest = shape_.kind == ElimPanelKind::Rest || shape_.kind == ElimPanelKind::RestJP;
  if (!triple) {
    auto* sizeRow = new QHBoxLayout;
    // The button ids run in the order of this list, and panelSize() uses them as indices into its
    // own table; both need the same order.
    sizes_ =
        AddOptions(body, sizeRow, "optSchedRd_%1", rest ? OptionList{"3", "5", "7", "9", "11"} : OptionList{"3", "5"});
    options->addLayout(sizeRow);
  }
  same_ = new QCheckBox(
      rest ? "Allow Automatic Assignment of Same Region Judges" : "Allow auto assignment of same region judges", body);
  same_->setObjectName("chkSame");
  options->addWidget(same_);
  auto* autoRow = new QHBoxLayout;
  if (triple) addButton(autoRow, "cmdAutoJudges", "Automatically Schedule Three Judges", [this] { autoSchedule(); });
  else addButton(autoRow, "cmdAutoJudge", "Auto Schedule", [this] { autoSchedule(); });
  // On other kinds crossHatch_ stays null, so it must be tested before use.
  if (rest || shape_.kind == ElimPanelKind::DoubJP)
    crossHatch_ = addButton(autoRow, "cmdCrossHatch", "Cross Hatch", [this] {
      CrossHatchElimPanels(t(), shape_.kind, same_->isChecked());
      showElimPanels();
    });
  addButton(autoRow, "cmdDump", "Dump All Panels", [this] { dump(); });
  options->addLayout(autoRow);
  if (shape_.kind == ElimPanelKind::Rest) {
    addButton(options, "Command1", "Print List of Available Judges for Current Round",
              [this] { PrintOnChosenPrinter(*this, [this](Printer& p) { PrintAvailableElimJudges(t(), p); }); });
    addButton(options, "Command2", "Print Prospective Judge Analysis (Next Elim Round)",
              [this] { PrintOnChosenPrinter(*this, [this](Printer& p) { PrintNextRoundJudgeAnalysis(t(), p); }); });
  }
  auto* instructions = new QGroupBox("Instructions:", body);
  auto* il = new QVBoxLayout(instructions);
  auto* fixed = new QLabel(kElimInstructions, instructions);
  fixed->setObjectName("Label1");
  fixed->setWordWrap(true);
  preference_ = new QLabel(instructions);
  preference_->setObjectName("labPreference");
  preference_->setWordWrap(true);
  il->addWidget(fixed);
  il->addWidget(preference_);
  options->addWidget(instructions);
  stackRow->addLayout(options);
  outer->addLayout(stackRow);
  outer->addStretch();

  // The ways out, always in view.
  auto* out = new QHBoxLayout;
  addButton(out, "cmdSchedule", "Print Schedule", [this] {
    // The code and the flight setting must be stored before leaveFor() hands over to the next
    // screen.
    t().ScreenOption = static_cast<Int>(shape_.screenCode);
    t().ElimPrintDoubleFlight = flight_->isChecked() ? 1 : 0;
    t().rng.seedFromClock();
    leaveFor("frmElimSchedPrint");
  });
  addButton(out, "cmdLabels", "Print Labels or Full Ballots", [this] {
    // This exit passes the screen code in ScreenFlag, while the schedule and room move exits use
    // ScreenOption.
    t().ScreenFlag = static_cast<Int>(shape_.screenCode);
    leaveFor("frm7ElimBallotLabels");
  });
  addButton(out, "cmdRoomMove", "Print Room Move Notices", [this] {
    t().ScreenOption = static_cast<Int>(shape_.screenCode);
    leaveFor("frm7RoomMove");
  });
  if (rest) addButton(out, "cmdStrike", "Print Strike Cards", [this] { leaveFor("frm8XSheets"); });
  if (triple) {
    addButton(out, "cmdRooms", "Examine/Change Rooms", [this] { leaveFor("frm7TripRooms"); });
    addButton(out, "cmdCorvaneTrips", "Print Corvane Triples",
              [this] { PrintOnChosenPrinter(*this, [this](Printer& p) { PrintCorvaneTriples(t(), p); }); });
    if (shape_.kind == ElimPanelKind::Trip)
      addButton(out, "cmdMP", "Mutual Pref Alternative", [this] { leaveFor("frm7SchedJudgesTripMP"); });
  }
  addButton(out, "cmdMainMenu", "Main Menu", [this] { returnToMenu(); });
  pinBelow(out);
}

// Decided by the kind of screen alone. The other kinds look at the division's judge system when
// they draw, so one screen can show plain or preference panels.
bool ElimPanelScreen::ratingGrid() const {
  return shape_.kind == ElimPanelKind::RestJP || shape_.kind == ElimPanelKind::DoubJP;
}

// The first grid index of a team's rating row on the 1-6 screens: indices
// 16-23 and 24-31 on the screen of eight rows, 16-31 and 32-47 on the double
// octafinal screen.
int ElimPanelScreen::ratingRow(int side) const {
  const int cols = shape_.rows;
  return (shape_.rows == 8 ? 1 + side : side) * cols;
}

// t() is not const, hence the cast; the round is only read.
int ElimPanelScreen::level() const { return const_cast<ElimPanelScreen*>(this)->t().CurrentElimRound; }

// Turns a display row, counted from 1, into a debate number; 0 means the row holds no debate and
// callers must skip it. Rounds 1 to 4 are laid out by ElimDebateOfRow() on the 8-row screens and
// have no rows elsewhere. In other rounds the row is the debate, up to the smaller of the debate
// count and the rows.
int ElimPanelScreen::debateOfRow(int r) const {
  const int lvl = level();
  if (lvl >= 1 && lvl <= 4) return shape_.rows == 8 ? ElimDebateOfRow(lvl, r) : 0;
  return r <= ElimDebateCount(lvl) && r <= shape_.rows ? r : 0;
}

// Screens without size buttons use 3. Otherwise the button id picks the size, so id 2 gives 7, and
// no checked button (id -1) gives 0.
int ElimPanelScreen::panelSize() const {
  if (!sizes_) return 3;
  static constexpr int kSizes[] = {3, 5, 7, 9, 11};
  const int id = sizes_->checkedId();
  return id >= 0 && id < 5 ? kSizes[id] : 0;
}

void ElimPanelScreen::leaveFor(const char* screen) { handOver(screen); }

// Relies on the keep() call made in onActivated(); the save of all debates is handed to pending_
// as a callback.
void ElimPanelScreen::saveOnUnload() {
  guarded([this] { pending_.save(t(), [this] { SaveAllElimDebates(t()); }); });
}

// The order matters: the options are reset first, the stack is built before showJudgeStack() takes
// a judge from it, and the panels are drawn before the stack. The texts and the legend depend on
// the current division, so they are set here and not in the constructor.
void ElimPanelScreen::onActivated() {
  Tournament& tt = t();
  pending_.keep(tt);
  const int div = tt.CurrentDivision;
  const char system = ElimJudgeSystem(tt, div);
  tt.StepDirection = 1;
  preference_->clear();
  if (ratingGrid()) {
    preference_->setText(
        "You are using mutual judge preference.  The rating of the judge by each team is shown below the seed "
        "number.  Yellow highlight means same region; Green highlight means judged before in prelims; Blue "
        "highlight means judged before in elims.");
  } else if (system == '2') {
    preference_->setText(
        "You are using mutual judge preference.  In this system, optimally rated judges (mutual circles) are blue; "
        "judges with any suboptimal rating are shown in red.  Italics = Region constrained judges.  Underline = Has "
        "judged one team in prelims.  Strike-Thru = Has judged one team in elims.  Number at left of judge name is "
        "the total number of A's or Circles in the pool.");
  } else if (crossHatch_ && shape_.kind == ElimPanelKind::Rest) {
    crossHatch_->setEnabled(false);
  }
  tt.RangeStart = 1;
  // Both the setting and its box are cleared, since setChecked() does not run the clicked handler.
  tt.ElimDoubleFlight = 0;
  flight_->setChecked(false);
  const bool inRange = div >= 1 && div <= kMaxDivision;
  // inRange is tested first so that a division number outside the tables is never used as an
  // index; the box then stays enabled. It is disabled only when setting 3 of the division is above
  // 1 and its FlipCoin is 0.
  flight_->setEnabled(!(inRange && tt.DivisionSettings(div, 3) > 1 && tt.FlipCoin[div] == 0));
  setWindowState(windowState() | Qt::WindowMaximized);
  if (sizes_ && sizes_->button(0)) sizes_->button(0)->setChecked(true);
  if (ratingGrid()) same_->setChecked(true);
  for (QLabel* l : seatLabels_) {
    QFont f = l->font();
    f.setPointSizeF(10);
    l->setFont(f);
  }
  showElimDebates();
  BuildElimJudgeStack(tt, shape_.kind);
  // The legend of the fit classes.
  if (!legend_.empty()) {
    // Entry i describes fit class i + 1 and stands beside the grid row in which drawGridForJudge()
    // puts that class, so the entries must stay in class order.
    const bool pref = ElimUsesPrefClasses(tt, shape_.kind);
    struct Entry {
      const char* text;
      QColor colour;
    };
    std::vector<Entry> entries;
    if (shape_.kind == ElimPanelKind::TripMP && pref)
      entries = {{"1s2s", kElimBlue}, {"2s3s", kElimRed}, {"3s4s", kElimRed}, {"4s5s", kElimRed}};
    else if (shape_.rows == 32 && pref)
      entries = {{"Circles", kElimBlue}, {"Neutrals", kElimRed}, {"C/N", kElimRed}, {"N/C", kElimRed}};
    else if (shape_.rows == 32)
      entries = {{"Optimal", kElimDarkBlue}, {"Judged", kElimGreen}, {"Region", kElimRed}, {"Jud+Reg", kElimMagenta}};
    else if (pref)
      entries = {{"Mutual Circle", kElimBlue},
                 {"Mutual Neutral", kElimRed},
                 {"Circle Neutral", kElimRed},
                 {"Neutral Circle", kElimRed}};
    else
      entries = {{"Optimal Fits", kElimDarkBlue},
                 {"Judged Before", kElimGreen},
                 {"Region Problem", kElimRed},
                 {"Before + Region", kElimMagenta}};
    for (std::size_t i = 0; i < legend_.size() && i < entries.size(); ++i) {
      legend_[i]->setText(entries[i].text);
      ApplyElimLook(legend_[i], {entries[i].colour, Qt::white, 8});
    }
  }
  showElimPanels();
  showJudgeStack();
}

// Draws captions and team codes only; showElimPanels() later overwrites the caption on rating and
// preference screens. Any room question still waiting is dropped first, because the debates may
// have changed.
void ElimPanelScreen::showElimDebates() {
  Tournament& tt = t();
  heldRoom_.clear();
  const int lvl = level();
  for (int r = 1; r <= shape_.rows; ++r) {
    const int k = debateOfRow(r);
    QLabel* cap = debateLabels_[static_cast<std::size_t>(r - 1)];
    QLabel* aff = affLabels_[static_cast<std::size_t>(r - 1)];
    QLabel* neg = negLabels_[static_cast<std::size_t>(r - 1)];
    if (k == 0) continue;
    const int t1 = tt.ElimTeam(lvl, tt.CurrentDivision, k, 1), t2 = tt.ElimTeam(lvl, tt.CurrentDivision, k, 2);
    cap->setText(toQt(shape_.rows == 8 ? " Seed" + Str(k) : CStr(k)));
    ApplyElimLook(cap, {QColor(0, 0, 0), QColor(), 9, true});
    // An empty or invalid team number yields a blank code instead of an index outside the table.
    auto code = [&](int team) { return team >= 1 && team <= kMaxEntity ? tt.TeamCode[team] : std::string(); };
    aff->setText(toQt(code(t1)));
    neg->setText(toQt(code(t2)));
    const int s1 = t1 >= 1 && t1 <= kMaxEntity ? tt.TeamSchool[t1] : 0;
    const int s2 = t2 >= 1 && t2 <= kMaxEntity ? tt.TeamSchool[t2] : 0;
    // Red marks two teams from one school. Testing s1 > 0 keeps two unknown schools, both 0, from
    // counting as a match.
    const QColor colour = s1 > 0 && s1 == s2 ? kElimRed : QColor(0, 0, 0);
    ApplyElimLook(aff, {colour, QColor(), 10, true});
    ApplyElimLook(neg, {colour, QColor(), 10, true});
  }
}

// Colours the judge by fit class, which also indexes kColours and so must lie in 0 to 4. The
// caller passes 0 for an empty seat, which gives class 0 and black. The letter prefix appears only
// under judge system '1'.
void ElimPanelScreen::drawSeatPlain(QLabel* l, int j, int k) {
  Tournament& tt = t();
  const bool ratings = ElimJudgeSystem(tt, tt.CurrentDivision) == '1';
  const int cls = j >= 1 ? tt.ElimJudgeColumn(j, k) : 0;
  static const QColor kColours[] = {QColor(0, 0, 0), kElimBlue, kElimGreen, kElimRed, kElimMagenta};
  ElimLook look{kColours[cls], QColor(), ratings ? 9.0 : 10.0};
  ApplyElimLook(l, look);
  const std::string prefix = ratings ? ElimRatingPrefix(j >= 1 ? tt.JudgeRating[j] : 0) : std::string();
  l->setText(toQt(prefix + ElimPadName(tt.JudgeName[j], 10)));
}

// Colour shows the pair code: class 1 is blue, higher classes red. Conflict slots 0, 1 and 2 turn
// into italics, underline and strike-through, so one judge can show several at once.
void ElimPanelScreen::drawSeatPref(QLabel* l, int j, int k) {
  Tournament& tt = t();
  const int cls = j >= 1 ? tt.ElimJudgeColumn(j, k) : 0;
  ElimLook look{cls > 1 ? kElimRed : kElimBlue, QColor(), 9};
  if (j >= 1) {
    look.italic = tt.ElimJudgeConflict(j, k, 0) != 0;
    look.underline = tt.ElimJudgeConflict(j, k, 1) != 0;
    look.strike = tt.ElimJudgeConflict(j, k, 2) != 0;
  }
  ApplyElimLook(l, look);
  const std::string circles = j >= 1 && ElimIsCandidate(tt, j) ? Trim(tt.SortList6[j]) : std::string();
  // The octafinal screens write the pair code without its blank and six
  // characters of the name.
  std::string code = kElimClassCodes[cls];
  const bool octa = shape_.rows != 8;
  // A class 3 judge gets "RN" and six letters on an octafinal screen, "RN " and seven letters on
  // an 8-row one.
  if (octa && !code.empty()) code.pop_back();
  l->setText(toQt(circles + code + ElimPadName(tt.JudgeName[j], octa ? 6 : 7)));
}

// Besides drawing the seat, adds the judge's rating by each team to s1 and s2. The caller must
// zero both before the first seat of a debate; an empty seat adds nothing.
int ElimPanelScreen::drawSeatRatings(QLabel* l, int j, int k, int& s1, int& s2) {
  Tournament& tt = t();
  const int lvl = level(), div = tt.CurrentDivision;
  const int t1 = tt.ElimTeam(lvl, div, k, 1), t2 = tt.ElimTeam(lvl, div, k, 2);
  ElimLook look{kElimBlue, Qt::white, 9};
  if (j >= 1) {
    // A later test overrides an earlier one, so blue wins over green and green over yellow. A
    // judge with conflicts 1 and 5 shows blue.
    if (tt.ElimJudgeConflict(j, k, 1) || tt.ElimJudgeConflict(j, k, 2)) look.bg = kElimLightYellow;
    if (tt.ElimJudgeConflict(j, k, 3) || tt.ElimJudgeConflict(j, k, 4)) look.bg = kElimLightGreen;
    if (tt.ElimJudgeConflict(j, k, 5) || tt.ElimJudgeConflict(j, k, 6)) look.bg = kElimLightBlue;
  }
  ApplyElimLook(l, look);
  std::string prefix = " ";
  if (j >= 1) {
    prefix += " " + ElimRatingText(tt, t1, j) + ElimRatingText(tt, t2, j);
    s1 += ElimTeamRating(tt, t1, j);
    s2 += ElimTeamRating(tt, t2, j);
  }
  l->setText(toQt(prefix + ElimPadName(tt.JudgeName[j], 7)));
  return 0;
}

// Redraws every seat, caption and room from the stored panels, so it can be called after any
// change. Rows without a debate are passed over and keep what they show.
void ElimPanelScreen::showElimPanels() {
  Tournament& tt = t();
  const int lvl = level(), div = tt.CurrentDivision;
  // The division indexes tables further down, so a number outside the range ends the redraw here.
  if (div < 1 || div > kMaxDivision) return;
  const bool pref = ElimJudgeSystem(tt, div) == '2';
  RecountElimSeats(tt);
  for (int r = 1; r <= shape_.rows; ++r) {
    const int k = debateOfRow(r);
    if (k == 0) continue;
    int rated = 0, circleSum = 0, s1 = 0, s2 = 0;
    for (int s = 1; s <= seats(); ++s) {
      int j = tt.ElimJudge(lvl, div, k, s);
      // A stored number outside the table is treated as an empty seat, because the drawing methods
      // use j as an index.
      if (j < 0 || j > kMaxEntity) j = 0;
      QLabel* l = seatLabels_[static_cast<std::size_t>((r - 1) * seats() + s - 1)];
      if (ratingGrid()) {
        drawSeatRatings(l, j, k, s1, s2);
      } else if (pref) {
        if (j >= 1) {
          ++rated;
          circleSum += ValInt(tt.SortList6[j]);
        }
        drawSeatPref(l, j, k);
      } else {
        drawSeatPlain(l, j, k);
      }
    }
    QLabel* cap = debateLabels_[static_cast<std::size_t>(r - 1)];
    // On the octafinal rating screen the two sums join the caption; the 8-row one writes them to a
    // label of their own. Ratings adding up to 4 and 5 read "4-5".
    if (ratingGrid() && shape_.rows != 8) {
      cap->setText(toQt(Str(k) + " -- " + CStr(s1) + "-" + CStr(s2)));
    } else if (ratingGrid()) {
      totals_[static_cast<std::size_t>(r - 1)]->setText(toQt(CStr(s1) + "-" + CStr(s2)));
      cap->setText(toQt("Seed " + RightNum(k, 2)));
    } else if (pref && shape_.rows != 8) {
      // The average is a whole-number division over filled seats only: 10, 12 and 15 give 37 / 3 =
      // 12. With no judge seated it is left out, which also avoids dividing by zero.
      cap->setText(toQt(RightNum(k, 2) + (rated > 0 ? " " + CStr(circleSum / rated) : std::string())));
    } else if (pref) {
      // Takes the last two characters of the number's text, or all of it when it is shorter.
      const std::string two = Str(k).substr(Str(k).size() >= 2 ? Str(k).size() - 2 : 0);
      cap->setText(toQt(rated > 0 ? two + " Avg " + CStr(circleSum / rated) : "Seed " + two));
    }
    if (!roomLabels_.empty()) {
      const int room = tt.ElimRoom(lvl, div, k);
      // An invalid room number leaves the name blank, but the box still shows the stored number.
      const bool named = room >= 1 && room <= kMaxEntity;
      roomLabels_[static_cast<std::size_t>(r - 1)]->setText(toQt("Rm " + (named ? Trim(tt.RoomName[room]) : "")));
      roomBoxes_[static_cast<std::size_t>(r - 1)]->setText(toQt(CStr(room)));
    }
  }
  // The box is only ever ticked here; clearing it is left to the operator and to onActivated().
  if (tt.ElimDoubleFlight == 1) flight_->setChecked(true);
}

// Expects showJudgeStack() to have cleared the grid, since it writes only the cells that apply to
// this judge. Taking the smaller of debate count and rows for n keeps each index inside its grid
// row.
void ElimPanelScreen::drawGridForJudge(int j) {
  Tournament& tt = t();
  const int lvl = level(), div = tt.CurrentDivision, n = std::min(ElimDebateCount(lvl), shape_.rows);
  const int cols = shape_.rows;
  if (ratingGrid()) {
    for (int k = 1; k <= n; ++k) {
      const int t1 = tt.ElimTeam(lvl, div, k, 1), t2 = tt.ElimTeam(lvl, div, k, 2);
      for (int side = 1; side <= 2; ++side) {
        // Debate 5 of the second team on an 8-row screen is cell 24 + 5 - 1 = 28.
        QLabel* l = gridLabels_[static_cast<std::size_t>(ratingRow(side) + k - 1)];
        const int team = side == 1 ? t1 : t2;
        ElimLook look{kElimBlue, Qt::white, 9};
        if (tt.ElimJudgeConflict(j, k, side == 1 ? 3 : 4)) look.bg = kElimLightGreen;
        if (tt.ElimJudgeConflict(j, k, side == 1 ? 5 : 6)) look.bg = kElimLightBlue;
        // Tested last, so yellow wins over blue and green in the grid, unlike in the seats, where
        // blue wins. Here each team's cell also looks only at that team's own conflict slots.
        if (tt.ElimJudgeConflict(j, k, side == 1 ? 1 : 2)) look.bg = kElimLightYellow;
        if (tt.ElimJudgeColumn(j, k) == 1) {
          look.size = 12;
          look.bold = true;
        }
        ApplyElimLook(l, look);
        l->setText(toQt(ElimRatingText(tt, team, j)));
      }
    }
    return;
  }
  const bool pref = ElimJudgeSystem(tt, div) == '2';
  for (int k = 1; k <= n; ++k) {
    const int c = tt.ElimJudgeColumn(j, k);
    // A class outside 1 to 4 leaves the debate off the grid for this judge.
    if (c < 1 || c > 4) continue;
    // The class picks the row and the debate the column, so each debate number shows at most once:
    // class 3, debate 5 on 8 rows is cell 2 * 8 + 4 = 20.
    QLabel* l = gridLabels_[static_cast<std::size_t>((c - 1) * cols + k - 1)];
    ElimLook look;
    if (pref) {
      look = {c == 1 ? kElimBlue : kElimRed, QColor(), 9};
      look.italic = tt.ElimJudgeConflict(j, k, 0) != 0;
      look.underline = tt.ElimJudgeConflict(j, k, 1) != 0;
      look.strike = tt.ElimJudgeConflict(j, k, 2) != 0;
      // Only a class 1 debate with none of the three conflicts gets the large bold number.
      if (c == 1 && !look.italic && !look.underline && !look.strike) {
        look.size = 12;
        look.bold = true;
      }
    } else {
      static const QColor kColours[] = {QColor(), kElimBlue, kElimGreen, kElimRed, kElimMagenta};
      look = {kColours[c], QColor(), c == 1 ? 12.0 : 9.0, true};
    }
    ApplyElimLook(l, look);
    l->setText(QString::number(k));
  }
}

// Clears the grid, lets SettleElimStack() settle on a judge, then shows his line and his debates.
// When it returns 0 the count of unused judges is still updated, but line and grid stay empty.
void ElimPanelScreen::showJudgeStack() {
  Tournament& tt = t();
  const int lvl = level(), div = tt.CurrentDivision;
  const int cols = shape_.rows, n = std::min(ElimDebateCount(lvl), cols);
  judgeLine_->clear();
  for (QLabel* l : gridLabels_)
    if (l) l->clear();
  if (ratingGrid()) {
    for (int k = 1; k <= n; ++k) {
      QLabel* seed = gridLabels_[static_cast<std::size_t>(k - 1)];
      seed->setText(QString::number(k));
      ApplyElimLook(seed, {kElimBlue, QColor(), 12, true});
    }
    // The two rating rows are adjacent, so the range (16 to 31 on 8 rows, 16 to 47 on 16) meets no
    // null slot. Resetting the look here removes the highlights of the previous judge.
    for (int i = ratingRow(1); i < ratingRow(2) + cols; ++i)
      ApplyElimLook(gridLabels_[static_cast<std::size_t>(i)], {kElimBlue, QColor(), 12, true});
  }
  const int j = SettleElimStack(tt);
  inStack_->setText(toQt(CStr(ElimUnusedCount(tt)) + " Unused Judges"));
  if (j == 0 || div < 1 || div > kMaxDivision) return;
  std::string line = Trim(tt.JudgeName[j]);
  const int school = tt.JudgeSchool[j];
  // School numbers 401 to 800 stand for entries 1 to 400 of SchoolName, so 523 reads entry 123.
  // Any other number shows no school.
  if (school >= 401 && school <= 800 && !Trim(tt.SchoolName[school - 400]).empty())
    line += " (" + Trim(tt.SchoolName[school - 400]) + ")";
  line += " G" + CStr(tt.JudgeRegion[j]);
  if (tt.ElimDoubleFlight == 1) line += " (" + CStr(ElimSeatsHeld(tt, j)) + ")";
  const char system = ElimJudgeSystem(tt, div);
  if (system == '2' || ratingGrid()) line = Trim(tt.SortList6[j]) + " " + line;
  else if (system == '1') line = ElimRatingPrefix(tt.JudgeRating[j]) + line;
  judgeLine_->setText(toQt(line));
  drawGridForJudge(j);
}

// The panels are redrawn only if the judge was placed, the stack in either case. Focus then
// returns to the emptied search box, ready for the next judge.
void ElimPanelScreen::placeOn(int k) {
  guarded([&] {
    if (PlaceElimStackJudge(t(), shape_.kind, k)) showElimPanels();
    showJudgeStack();
  });
  search_->clear();
  search_->setFocus();
}

void ElimPanelScreen::removeAt(int label) {
  // Reverses the index given in the constructor: with 11 seats, label 25 is row 25 / 11 + 1 = 3
  // and seat 25 % 11 + 1 = 4.
  const int r = label / seats() + 1, s = label % seats() + 1;
  const int k = debateOfRow(r);
  // The judge of a cast vote stays in his seat: the screen says so, and nothing changes.
  if (const std::string refused = k != 0 ? ElimRemovalRefusedText(t(), shape_.kind, k, s) : std::string();
      !refused.empty()) {
    dialogs().message(refused, Icon::Exclamation);
  } else {
    guarded([&] {
      if (k != 0) {
        RemoveElimSeatJudge(t(), shape_.kind, k, s);
        showJudgeStack();
        showElimPanels();
      }
    });
  }
  search_->clear();
  search_->setFocus();
}

// Tries the text as a judge number first and as a name second. The number is rounded, and a value
// outside 0 to 32767 becomes 0 before the cast, so it cannot overflow. If neither way leaves a
// valid cursor, the screen beeps and the stack stays where it was.
void ElimPanelScreen::search() {
  Tournament& tt = t();
  const double v = std::nearbyint(Val(fromQt(search_->text())));
  tt.ListCursor = static_cast<Int>(v >= 0 && v <= 32767 ? v : 0);
  if (tt.ListCursor < 1 || tt.ListCursor > kMaxEntity) FindElimJudgeByName(tt, fromQt(search_->text()));
  if (tt.ListCursor < 1 || tt.ListCursor > kMaxEntity) {
    QApplication::beep();
    return;
  }
  PositionElimStackAt(tt, tt.ListCursor);
  showJudgeStack();
}

// Fills panels by the single or double flight rules, according to the stored setting, not the box.
// Panels are redrawn first, then the stack restarts at entry 1.
void ElimPanelScreen::autoSchedule() {
  Tournament& tt = t();
  const int size = shape_.rows == 32 ? 3 : panelSize();
  if (tt.ElimDoubleFlight == 1) AutoElimPanelsDoubleFlight(tt, shape_.kind, size, same_->isChecked());
  else AutoElimPanelsSingleFlight(tt, shape_.kind, size, same_->isChecked());
  showElimPanels();
  tt.SelectedIndex = 1;
  showJudgeStack();
  // What the rules left unfilled stays so; the operator learns which panels
  // to complete by hand.
  const std::string shortPanels = ShortElimPanelsReport(tt, shape_.kind, size);
  if (!shortPanels.empty()) dialogs().message(shortPanels, Icon::Exclamation);
}

void ElimPanelScreen::dump() {
  if (!dialogs().askYesNo("Are you REALLY sure you want to dump all of the existing judges?", Icon::Question)) return;
  Tournament& tt = t();
  // Only the 8-row screens build the stack anew, and they do so before the panels are emptied.
  if (shape_.rows == 8) BuildElimJudgeStack(tt, shape_.kind);
  DumpElimPanels(tt);
  showElimPanels();
  tt.SelectedIndex = 1;
  showJudgeStack();
}

// Tests run from seats to grid to search box to room boxes, and whatever is left goes to the base
// class. Seat and grid clicks are consumed by returning true; the text boxes return false so that
// Qt still delivers the key or focus event to them.
bool ElimPanelScreen::eventFilter(QObject* watched, QEvent* e) {
  const int seat = seatClick_.clicked(watched, e, seatLabels_);
  if (seat >= 0) {
    removeAt(seat);
    return true;
  }
  if (e->type() == QEvent::MouseButtonRelease) {
    for (std::size_t i = 0; i < gridLabels_.size(); ++i)
      if (gridLabels_[i] == watched) {
        const int cols = shape_.rows;
        // A grid column is already a debate number, so debateOfRow() is not needed: cell 20 on 8
        // rows gives 20 % 8 + 1 = 5. The row does not matter, so a blank cell of the column places
        // the judge as well.
        placeOn(static_cast<int>(i) % cols + 1);
        return true;
      }
  }
  if (watched == search_) {
    if (e->type() == QEvent::FocusIn) {
      forgetPresses(search_);
      t().RangeStart = 1;
      search_->selectAll();
    } else if (e->type() == QEvent::KeyPress) {
      notePress(search_, *static_cast<QKeyEvent*>(e));
    } else if (e->type() == QEvent::KeyRelease) {
      auto* ke = static_cast<QKeyEvent*>(e);
      // Enter counts only if this box noted its press, so a release left over from a key pressed
      // elsewhere does not start a search.
      if (ownsRelease(search_, *ke) && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter))
        guarded([this] { search(); });
    }
    return false;
  }
  for (std::size_t r = 0; r < roomBoxes_.size(); ++r) {
    if (watched != roomBoxes_[r]) continue;
    const int k = debateOfRow(static_cast<int>(r) + 1);
    // The room the debate holds, in its label and, when `box`, in its box
    // too, ready to be typed over.
    auto showRoom = [this, r, k](bool box) {
      const int room = t().ElimRoom(level(), t().CurrentDivision, k);
      roomLabels_[r]->setText(
          toQt("Rm " + (room >= 1 && room <= kMaxEntity ? Trim(t().RoomName[room]) : std::string())));
      if (!box) return;
      roomBoxes_[r]->setText(toQt(CStr(room)));
      roomBoxes_[r]->selectAll();
    };
    if (e->type() == QEvent::FocusIn) {
      forgetPresses(watched);
      // Back from another window or the box's menu, the typing goes on.
      if (EntersFromScreenControl(e)) roomTyping_.begin();
    }
    // isUnloading() keeps the question from being raised while the screen is closing.
    if (LeavesForScreenControl(e) && !isUnloading() && heldRoom_.waitsIn(roomBoxes_[r]) && k != 0) {
      // Left with a room another debate holds: the operator decides.
      guarded([&] {
        heldRoom_.ask(dialogs(), t(), level(), t().CurrentDivision);
        showRoom(true);
      });
    }
    if (e->type() == QEvent::KeyPress) notePress(watched, *static_cast<QKeyEvent*>(e));
    // Works on the release because the filter sees a press before the box has taken the character;
    // by the release, text() includes it.
    if (e->type() == QEvent::KeyRelease && ownsRelease(watched, *static_cast<QKeyEvent*>(e))) {
      if (k == 0) return false;
      const int key = static_cast<QKeyEvent*>(e)->key();
      guarded([&] {
        // A number outside the room numbers 0-400 is not taken: the box shows
        // the room the debate keeps, ready to be typed over. A room another
        // debate holds waits for the number to be whole, then is asked about.
        ElimRoomHeld held;
        const bool taken = TypeElimRoom(t(), roomTyping_, k, fromQt(roomBoxes_[r]->text()), &held);
        const bool ask = heldRoom_.key(roomBoxes_[r], k, held, key == Qt::Key_Return || key == Qt::Key_Enter);
        if (ask) {
          heldRoom_.ask(dialogs(), t(), level(), t().CurrentDivision);
          roomTyping_.begin();
        }
        // The box is rewritten after a question, or when a number was refused and no other debate
        // is involved. While a held room is still waiting the typed digits stay: if another debate
        // has room 1, the operator can go on from "1" to "12".
        showRoom(ask || (!taken && held.room == 0));
      });
    }
    return false;
  }
  return KalvScreen::eventFilter(watched, e);
}

// The final to the octafinals on circle/strike sheets (or ratings).
class frm7SchedJudgesRest : public ElimPanelScreen {
 public:
  // "Check1" differs from "chkFlight", so the flight box is captioned without the question mark.
  explicit frm7SchedJudgesRest(Session& s)
      : ElimPanelScreen(s, {ElimPanelKind::Rest, "frm7SchedJudgesRest", "Select Elimination Round Judges",
                            kElimScreenRest, 8, "Check1"}) {}
};

// The final to the octafinals on 1-6 preferences.
class frm7SchedJudgesRestJP : public ElimPanelScreen {
 public:
  // This kind turns on ratingGrid(), so the screen gets total labels and rating rows in place of
  // the legend, and the same-region box starts ticked.
  explicit frm7SchedJudgesRestJP(Session& s)
      : ElimPanelScreen(s, {ElimPanelKind::RestJP, "frm7SchedJudgesRestJP", "Schedule Judges for an Elimination Round",
                            kElimScreenRestJP, 8, "Check1"}) {}
};

KALV_REGISTER_SCREEN(frm7SchedJudgesRest)
KALV_REGISTER_SCREEN(frm7SchedJudgesRestJP)

}  // namespace kalv
