/*
 * Shows the present judges of one debate with four columns of candidates, and seats or removes a
 * judge on a click or a typed number. The screens at the end differ only in the Shape they pass
 * (rating system, filter buttons, help code, sort options) and in the display they return to by
 * default. The constructor builds the widgets and runs activate, which prepares the system's data
 * and calls setUpDebate. Each later change asks for a refusal text first, then alters the
 * Tournament and calls refresh. The debate, its judges and the filter live in the Tournament, so
 * other screens can set them before this one opens.
 */
#include "placement/screens/JudgeChangeScreen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "placement/PlacementCommon.h"

namespace kalv {

namespace {

// Indexed from 0, while label names and clickCandidate count columns from 1: "Region Constraint"
// is index 2 here and column 3 there.
const char* kColumnCaptions[4] = {"Optimal Judges Entered as Column 1", "Column 2 Judges", "Region Constraint",
                                  "Judges Who Fit But Are Already Judging"};

// Yellow wins when yellow and redBack are both set. With no flag the label is blue on white, which
// is also how empty lines are painted.
void Paint(QLabel* l, bool red, bool yellow, bool redBack) {
  const char* back = yellow ? "#ffff00" : redBack ? "#ff0000" : "#ffffff";
  const char* fore = red ? "#ff0000" : "#0000ff";
  l->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(back, fore));
}

}  // namespace

JudgeChangeScreen::JudgeChangeScreen(Session& s, const std::string& name, const std::string& caption, Shape shape)
    : KalvScreen(s, name, caption), shape_(std::move(shape)), rules_(RulesOf(shape_.system)) {
  QWidget* body = page();
  auto* outer = new QVBoxLayout(body);

  auto* top = new QGroupBox(body);
  top->setObjectName("fraTop");
  auto* tl = new QVBoxLayout(top);
  labTheDebate = new QLabel(top);
  labTheDebate->setObjectName("labTheDebate");
  tl->addWidget(labTheDebate);
  QFont mono("Courier New");
  mono.setStyleHint(QFont::TypeWriter);
  mono.setPointSize(9);
  auto* present = new QHBoxLayout;
  // Three lines are made whatever the panel size; presentSlots decides how many are used. They
  // must enter clickable_ before the candidate labels, because eventFilter reads positions 0 to 2
  // as present judges.
  for (int k = 0; k < 3; ++k) {
    auto* l = new QLabel(top);
    l->setObjectName(QStringLiteral("labExist_%1").arg(k));
    l->setFont(mono);
    l->setMinimumWidth(200);
    l->installEventFilter(this);
    labExist[static_cast<std::size_t>(k)] = l;
    clickable_.push_back(l);
    present->addWidget(l, 1);
  }
  txtJudNum = Box(top, "txtJudNum");
  txtJudNum->setMaximumWidth(80);
  txtJudNum->installEventFilter(this);
  present->addWidget(txtJudNum);
  tl->addLayout(present);
  outer->addWidget(top);

  auto* controls = new QHBoxLayout;
  if (!shape_.filters.empty()) {
    auto* frame = new QGroupBox(body);  // no title
    frame->setObjectName("Frame1");
    auto* fl = new QGridLayout(frame);
    for (std::size_t i = 0; i < shape_.filters.size(); ++i) {
      const FilterButton f = shape_.filters[i];
      // "Any 1or2   Any 3or4": the blanks break the caption over two lines.
      auto* b = new QPushButton(LineBrokenCaption(toQt(f.caption)), frame);
      b->setObjectName(QStringLiteral("cmdJudgeType_%1").arg(i));
      // The button passes its code, not its position: the second button of the preference screen
      // sends 7.
      connect(b, &QPushButton::clicked, this, [this, f] { chooseFilter(f.code); });
      // Five buttons to a row: i = 7 lands in row 1, column 2, counted from 0.
      fl->addWidget(b, static_cast<int>(i) / 5, static_cast<int>(i) % 5);
    }
    controls->addWidget(frame, 1);
  }
  auto* options = new QVBoxLayout;
  QButtonGroup* available = AddOptions(body, options, "optAvailable_%1", {"Available Only", "ALL"});
  for (int i = 0; i < 2; ++i)
    optAvailable[static_cast<std::size_t>(i)] = static_cast<QRadioButton*>(available->button(i));
  // idClicked comes only from the user, so when setUpDebate checks "Available Only" the lists are
  // not built a second time.
  connect(available, &QButtonGroup::idClicked, this, [this](int) { guarded([this] { buildCandidates(); }); });
  if (shape_.sortOptions) {
    // The three sort options may all be off (set-up leaves them so): not exclusive as a group.
    const char* sortCaptions[3] = {"Random", "Least Pref", "Most Pref"};
    for (int i = 0; i < 3; ++i) {
      auto* b = new QRadioButton(sortCaptions[i], body);
      b->setObjectName(QStringLiteral("optSort_%1").arg(i));
      // With auto-exclusion off, a click on the option already on would switch it off. The handler
      // therefore sets all three: a click on option 1 leaves 0 and 2 off and 1 on, however often
      // it is repeated.
      b->setAutoExclusive(false);
      optSort[static_cast<std::size_t>(i)] = b;
      connect(b, &QRadioButton::clicked, this, [this, i] {
        for (int k = 0; k < 3; ++k) optSort[static_cast<std::size_t>(k)]->setChecked(k == i);
        guarded([this] { buildCandidates(); });
      });
      options->addWidget(b);
    }
  }
  controls->addLayout(options);
  outer->addLayout(controls);

  auto* columnsRow = new QHBoxLayout;
  QFont small("Courier New");
  small.setStyleHint(QFont::TypeWriter);
  small.setPointSize(8);
  for (int c = 0; c < 4; ++c) {
    // Without a region column these labels are never made, which is why buildCandidates and
    // eventFilter test labCol for null.
    if (c == 2 && !rules_.regionColumn) continue;
    auto* frame = new QGroupBox(toQt(kColumnCaptions[c]), body);
    frame->setObjectName(QStringLiteral("fraCol%1").arg(c + 1));
    auto* cl = new QVBoxLayout(frame);
    cl->setSpacing(1);
    for (int i = 0; i < judgechange::kShown; ++i) {
      auto* l = new QLabel(frame);
      l->setObjectName(QStringLiteral("labCol%1_%2").arg(c + 1).arg(i));
      l->setFont(small);
      l->setMinimumHeight(14);
      l->installEventFilter(this);
      labCol[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] = l;
      clickable_.push_back(l);
      cl->addWidget(l);
    }
    columnsRow->addWidget(frame, 1);
  }
  outer->addLayout(columnsRow, 1);

  auto* leave = new QHBoxLayout;
  auto* okButton = new QPushButton("OK ", this);
  okButton->setObjectName("Command3");
  connect(okButton, &QPushButton::clicked, this, [this] { guarded([this] { ok(); }); });
  leave->addWidget(okButton);
  // A help code of 0 means that the screen has no HELP button.
  if (shape_.helpCode != 0) {
    auto* help = new QPushButton("HELP", this);
    help->setObjectName("cmdHelp");
    const int code = shape_.helpCode;
    connect(help, &QPushButton::clicked, this, [this, code] { openHelp(code); });
    leave->addWidget(help);
  }
  leave->addStretch(1);
  pinBelow(leave);

  // Must stay last, since activate fills labels and checks options made above.
  guarded([this] { activate(); });
}

void JudgeChangeScreen::activate() {
  Tournament& tt = t();
  setWindowState(windowState() | Qt::WindowMaximized);
  // Opened from a display: remember it, so that OK goes back there even after
  // a visit to the help screen; a debate left pending by an earlier visit is
  // no longer waiting.
  if (!judgechange::DisplayOfCaller(tt.CallerCode).empty()) {
    tt.ChangeJudgeCaller = tt.CallerCode;
    tt.PendingDebateTeam = 0;
    // The schedule display's judge cells open the screen with every fitting judge listed.
    if (shape_.system == judgechange::System::Pref && tt.CallerCode == kCallerDisplay) tt.ScreenOption = 1;
  }
  // Prepares what the candidate lists need for the rating system. The Rating, Apda and Ncfl
  // screens start with filter 0, so a code left by another screen does not narrow their lists;
  // Pref and Nine keep the ScreenOption they were opened with, apart from the case above.
  switch (shape_.system) {
    case judgechange::System::Pref:
      // District mode replaces the marking of judges' teams by the list of prior hearings. That
      // list is filled only after round 1, and buildCandidates and typedKeyUp pass it on under the
      // same condition, so the three tests must stay alike.
      districtMode_ = Col(tt.TournLines[8], 4) == 'N';
      if (!districtMode_) judgechange::MarkJudgeTeams(tt);
      else if (tt.CurrentRound > 1) prior_ = judgechange::PriorHearings(tt);
      break;
    case judgechange::System::Rating:
      tt.ScreenOption = 0;
      judgechange::MarkJudgeTeams(tt);
      break;
    case judgechange::System::Apda:
    case judgechange::System::Ncfl: tt.ScreenOption = 0; break;
    case judgechange::System::Nine: break;
  }
  setUpDebate();
}

// The result must not exceed 3, the number of labExist lines and of selected judges that
// showPresentJudges indexes with it.
int JudgeChangeScreen::presentSlots() {
  if (shape_.system == judgechange::System::Nine) return 1;
  return PanelSlots(t(), rules_);
}

// Starts the screen on the debate of the Tournament, both on activation and when ok moves to a
// pending debate. Unlike refresh, it puts the availability and sort options back to their starting
// state.
void JudgeChangeScreen::setUpDebate() {
  Tournament& tt = t();
  SetUpDebate(tt, rules_);
  labTheDebate->setText(toQt(DebateHeader(tt, rules_)));
  // A PlacementMode outside 0 to 2 leaves all three options off, and buildCandidates then keeps
  // the default sort of Options.
  if (shape_.sortOptions)
    for (int k = 0; k < 3; ++k) optSort[static_cast<std::size_t>(k)]->setChecked(tt.PlacementMode == k);
  // Checked before the lists are built, because buildCandidates reads this option.
  optAvailable[0]->setChecked(true);
  buildCandidates();
  // Clears all three lines, as showPresentJudges touches only the slots in use and a longer panel
  // shown before would leave its text behind.
  for (auto* l : labExist) l->clear();
  showPresentJudges(true);
}

void JudgeChangeScreen::showPresentJudges(bool setUp) {
  const Tournament& tt = t();
  const int judges[3] = {tt.SelectedJudge1, tt.SelectedJudge2, tt.SelectedJudge3};
  for (int k = 0; k < presentSlots(); ++k) {
    const int j = judges[k];
    QLabel* l = labExist[static_cast<std::size_t>(k)];
    if (j == 0) l->clear();
    // An empty line for a seated judge leaves the label's text as it is; only an empty seat clears
    // it. The last argument is true only when the preference screen sets up a debate, not on a
    // refresh.
    const std::string line = PresentLine(tt, rules_, j, setUp && shape_.system == judgechange::System::Pref);
    if (!line.empty()) l->setText(toQt(line));
  }
}

// Gathers the filter, availability and sort from the Tournament and the option buttons, then fills
// the four columns. The result stays in columns_, where clickCandidate looks up the judge behind a
// label, so labels and columns_ must change together.
void JudgeChangeScreen::buildCandidates() {
  Tournament& tt = t();
  judgechange::Options o;
  o.filter = tt.ScreenOption;
  o.availableOnly = optAvailable[0]->isChecked();
  if (shape_.sortOptions)
    for (int k = 0; k < 3; ++k)
      if (optSort[static_cast<std::size_t>(k)]->isChecked()) o.sort = k;
  o.prior = districtMode_ && tt.CurrentRound > 1 ? &prior_ : nullptr;
  columns_ = BuildCandidates(tt, rules_, o);
  txtJudNum->clear();
  for (std::size_t c = 0; c < 4; ++c) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(judgechange::kShown); ++i) {
      QLabel* l = labCol[c][i];
      if (!l) continue;
      const auto& col = columns_.col[c];
      // Entries beyond kShown are not displayed. In a shorter column the remaining labels are
      // cleared and repainted, or the colours of the previous list would stay on blank lines.
      if (i < col.size()) {
        l->setText(toQt(col[i].text));
        Paint(l, col[i].red, col[i].yellow, col[i].redBack);
      } else {
        l->clear();
        Paint(l, false, false, false);
      }
    }
  }
}

// Redraws after a seat has changed. It bypasses setUpDebate so that the user's availability and
// sort choices last from one change to the next; the typed number is emptied by buildCandidates.
void JudgeChangeScreen::refresh() {
  showPresentJudges(false);
  buildCandidates();
}

void JudgeChangeScreen::beep() {
  ++beeps_;
  QApplication::beep();
}

void JudgeChangeScreen::clickCandidate(int column, int index) {
  if (column < 1 || column > 4 || index < 0 || index >= judgechange::kShown) return;
  const auto& col = columns_.col[static_cast<std::size_t>(column - 1)];
  // Blank labels below the end of a list are clickable too, so the index is tested against the
  // list itself.
  if (static_cast<std::size_t>(index) >= col.size()) return;
  Tournament& tt = t();
  const int j = col[static_cast<std::size_t>(index)].judge;
  if (j < 1 || j > kMaxEntity) return;
  if (column == 4) {
    // A present judge has no other seat to leave; a full panel takes no judge,
    // so he keeps the seat he has.
    if (j == tt.SelectedJudge1 || j == tt.SelectedJudge2 || j == tt.SelectedJudge3) return;
    if (!PanelTakesJudge(tt, rules_)) {
      beep();
      return;
    }
  }
  if (refusePut(j)) return;
  // The flag for column 4 tells ChooseJudge that the judge comes from the list of those already
  // judging.
  ChooseJudge(tt, rules_, j, column == 4, false);
  refresh();
}

// Call it before ChooseJudge: true means that the message has been shown and the caller must stop.
bool JudgeChangeScreen::refusePut(int j) {
  // A seat of the room's other debate held twice, or a judge kept by an
  // entered ballot: the screen says which debate, and nothing changes.
  const std::string refused = RefusedPutText(t(), rules_, j);
  if (refused.empty()) return false;
  dialogs().message(refused, Icon::Exclamation);
  return true;
}

// Takes the judge of the clicked line off the debate. All three lines receive clicks, so the slot
// is tested: with two slots, a click on the third line gives slot 3, sets ModeCode to 0 and ends
// there.
void JudgeChangeScreen::clickPresent(int index) {
  Tournament& tt = t();
  const int slot = index + 1;
  const bool reachable = shape_.system == judgechange::System::Nine ? slot == 1 : slot <= presentSlots();
  tt.ModeCode = static_cast<Int>(reachable ? slot : 0);
  if (!reachable) return;
  // The judge of an entered ballot stays on it: the screen says so, and nothing changes.
  if (const std::string refused = RefusedRemovalText(tt, rules_, slot); !refused.empty()) {
    dialogs().message(refused, Icon::Exclamation);
    return;
  }
  // Put back after both calls, so whatever they do to CurrentJudge, the value from before the
  // click remains.
  const Int kept = tt.CurrentJudge;
  RemoveJudge(tt, rules_, slot);
  refresh();
  tt.CurrentJudge = kept;
}

// Seats the judge whose number was typed. Up to two characters wait for Enter, so 7 needs it,
// while 007 is taken as soon as the third key is released. All refusals come before ChooseJudge,
// so a refused number changes no seat.
void JudgeChangeScreen::typedKeyUp(int key) {
  Tournament& tt = t();
  const std::string text = fromQt(txtJudNum->text());
  if (text.size() <= 2 && key != Qt::Key_Return && key != Qt::Key_Enter) return;
  const double v = Val(text);
  // Val can give a fraction, so the whole number is tested again below before it indexes
  // JudgeName.
  if (v <= 0 || v >= 401) return;
  const int j = CInt(v);
  // A number without a named judge is ignored silently and stays in the box to be corrected; a
  // judge who does not fit gets a beep and an emptied box.
  if (j < 1 || j > kMaxEntity || Trim(tt.JudgeName[j]).empty()) return;
  const std::vector<Int>* prior = districtMode_ && tt.CurrentRound > 1 ? &prior_ : nullptr;
  if (!TypedJudgeFits(tt, rules_, j, prior)) {
    beep();
    txtJudNum->clear();
    return;
  }
  // Already on this panel: nothing to do, and the number stays in the box.
  if (j == tt.SelectedJudge1 || j == tt.SelectedJudge2 || j == tt.SelectedJudge3) return;
  // A full panel is refused before the judge leaves the seat he has.
  if (!PanelTakesJudge(tt, rules_)) {
    beep();
    txtJudNum->clear();
    return;
  }
  if (refusePut(j)) {
    txtJudNum->clear();
    return;
  }
  // The room is taken from the selected debate before the judge is seated; a click on a candidate
  // does not set it.
  tt.CurrentRoom = tt.DebateRoom(tt.SelectedAff, tt.CurrentRound);
  ChooseJudge(tt, rules_, j, true, true);
  refresh();
}

// The code is stored first because buildCandidates reads the filter from ScreenOption. It stays
// there, so the rebuild after a seat change uses the same filter.
void JudgeChangeScreen::chooseFilter(int code) {
  t().ScreenOption = static_cast<Int>(code);
  guarded([this] { buildCandidates(); });
}

void JudgeChangeScreen::ok() {
  Tournament& tt = t();
  // A waiting debate is shown instead of leaving. Its mark is cleared before the set-up, so the
  // next OK leaves unless another debate has been left waiting since.
  if (tt.PendingDebateTeam > 0) {
    beep();
    tt.SelectedAff = tt.PendingDebateTeam;
    tt.PendingDebateTeam = 0;
    setUpDebate();
    return;
  }
  // Uses the caller remembered by activate, not CallerCode, which may by now be that of another
  // screen. The default serves when the remembered code belongs to no display.
  std::string target = judgechange::DisplayOfCaller(tt.ChangeJudgeCaller);
  if (target.empty()) target = defaultReturn();
  handOver(target);
}

bool JudgeChangeScreen::eventFilter(QObject* watched, QEvent* e) {
  // Returns false throughout, so the box still handles its own keys and focus.
  if (watched == txtJudNum) {
    if (e->type() == QEvent::KeyPress) {
      auto* ke = static_cast<QKeyEvent*>(e);
      if (!ke->isAutoRepeat()) notePress(txtJudNum, *ke);
    } else if (e->type() == QEvent::KeyRelease) {
      auto* ke = static_cast<QKeyEvent*>(e);
      // Presses are noted and releases matched against them, and repeats are skipped, so a key
      // held down runs typedKeyUp once.
      if (!ke->isAutoRepeat() && ownsRelease(txtJudNum, *ke)) {
        const int key = ke->key();
        guarded([this, key] { typedKeyUp(key); });
      }
    } else if (e->type() == QEvent::FocusIn) {
      forgetPresses(txtJudNum);
      // Delayed until the current event is done; a mouse press that gives the focus would
      // otherwise place the cursor and undo the selection.
      QTimer::singleShot(0, txtJudNum, &QLineEdit::selectAll);
    }
    return false;
  }
  const int hit = click_.clicked(watched, e, clickable_);
  if (hit >= 0) {
    if (hit < 3) {
      guarded([this, hit] { clickPresent(hit); });
    } else {
      // Labels after the three present-judge lines, column by column.
      int n = hit - 3;
      // Turns the position into column and line by taking off kShown for each column that has
      // labels. A hit of 3 + 2 * kShown is the first line of column 3, or of column 4 when there
      // is no region column, since the missing one is skipped without subtracting.
      for (int c = 0; c < 4; ++c) {
        if (!labCol[static_cast<std::size_t>(c)][0]) continue;
        if (n < judgechange::kShown) {
          guarded([this, c, n] { clickCandidate(c + 1, n); });
          break;
        }
        n -= judgechange::kShown;
      }
    }
  }
  return KalvScreen::eventFilter(watched, e);
}

// ---- The five screens -----------------------------------------------------

frm5ChangeJudgePref::frm5ChangeJudgePref(Session& s)
    : JudgeChangeScreen(s, "frm5ChangeJudgePref", "Change Judges",
                        {judgechange::System::Pref,
                         {{"Any 1 or 2 Judges ", 2},
                          {"Any 1or2   Any 3or4", 7},
                          {"Any 3or4   Any 1or2", 8},
                          {"Show Judges Who Fit Regardless of Rating", 1},
                          {"3 3 Judges", 9},
                          {"5 5 Judges", 12},
                          {"3 4 Judges", 10},
                          {"1 5 Judges", 13},
                          {"4 3 Judges", 11},
                          {"5 1 Judges", 14},
                          {"Any 3 or 4 Judges", 3},
                          {"1 1 Judges ", 4},
                          {"1 2 Judges", 5},
                          {"2 1 Judges", 6}},
                         kCallerChangeJudgePref,
                         true}) {}

// Reached from ok only when the remembered caller names no display.
std::string frm5ChangeJudgePref::defaultReturn() {
  return t().CallerCode == kCallerDisplay3 ? "frm5Display3" : "frm5Display1";
}

// The buttons stand in list order, and the number beside each is the filter code for ScreenOption.
// Code 0, which activate sets, is the button for judges of any rating.
frm5ChangeJudgeRating::frm5ChangeJudgeRating(Session& s)
    : JudgeChangeScreen(s, "frm5ChangeJudgeRating", "Change Judges",
                        {judgechange::System::Rating,
                         {{"A Judges Only", 1},
                          {"B Judges Only", 2},
                          {"C Judges Only", 3},
                          {"Show Judges Who Fit Regardless of Rating", 0},
                          {"K Judges Only", 4}},
                         kCallerChangeJudgeRating,
                         false}) {}

namespace {
// Read when the user leaves, so it follows the division current at that moment.
std::string RatingReturn(const Tournament& t) {
  return placement::JudgeSystemOf(t, t.CurrentDivision) == '2' ? "frm5Display1" : "frm5Display";
}
}  // namespace

std::string frm5ChangeJudgeRating::defaultReturn() { return RatingReturn(t()); }

// Codes equal button positions here: "5" is at position 5 and opens the second row of five.
frm5ChangeJudgeAPDA::frm5ChangeJudgeAPDA(Session& s)
    : JudgeChangeScreen(s, "frm5ChangeJudgeAPDA", "Change Judges APDA",
                        {judgechange::System::Apda,
                         {{"Show All Ratings", 0},
                          {"1", 1},
                          {"2", 2},
                          {"3", 3},
                          {"4", 4},
                          {"5", 5},
                          {"6", 6},
                          {"7", 7},
                          {"8", 8},
                          {"9", 9}},
                         kCallerChangeJudgeApda,
                         false}) {}

std::string frm5ChangeJudgeAPDA::defaultReturn() { return RatingReturn(t()); }

// With no filters and help code 0, the screen has neither the filter frame nor a HELP button, and
// its filter stays at the 0 set by activate.
frm5ChangeJudgeD::frm5ChangeJudgeD(Session& s)
    : JudgeChangeScreen(s, "frm5ChangeJudgeD", "Change Judges At NCFL Nationals",
                        {judgechange::System::Ncfl, {}, 0, false}) {}

// Codes do not follow the button order: "<=1" is sixth, so it opens the second row, but sends 11.
// New buttons may be placed anywhere as long as each keeps its code.
frm5ChangeJudge9::frm5ChangeJudge9(Session& s)
    : JudgeChangeScreen(s, "frm5ChangeJudge9", "Change Judges for a 1-9 Preference System",
                        {judgechange::System::Nine,
                         {{"1 1 Judges", 1},
                          {"1 2 Range", 6},
                          {"Any Equality", 10},
                          {"Show Judges Who Fit Regardless of Rating", 0},
                          {"1 3 Range", 7},
                          {"<=1", 11},
                          {"1 4 Range", 8},
                          {"<=2", 12},
                          {"1 5 Range", 9},
                          {"<=3", 13},
                          {"2 2 Judges", 2},
                          {"3 3 Judges", 3},
                          {"4 4 Judges", 4},
                          {"5 5 Judges", 5}},
                         kCallerChangeJudge9,
                         false}) {}

KALV_REGISTER_SCREEN(frm5ChangeJudgePref)
KALV_REGISTER_SCREEN(frm5ChangeJudgeRating)
KALV_REGISTER_SCREEN(frm5ChangeJudgeAPDA)
KALV_REGISTER_SCREEN(frm5ChangeJudgeD)
KALV_REGISTER_SCREEN(frm5ChangeJudge9)

}  // namespace kalv
