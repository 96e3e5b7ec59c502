/*
 * Shows one elim debate at a time beside a list of the level's debates, and takes votes, advances,
 * side changes, judges and rooms. The level, division and selected debate live in the shared
 * Tournament; handlers change them or the tables, then redraw from the tables. Each entry is saved
 * at once through enterOn, while changing the division or unloading saves the whole division. A
 * number typed in a judge or room box may still be undecided, so the click handlers first call
 * ActsAfterTypedNumber and stop when it returns false.
 */
#include "elims/screens/frm7Results.h"

#include <functional>

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "elims/ElimBracket.h"
#include "elims/ElimEntry.h"
#include "elims/screens/ElimScreenParts.h"
#include "placement/PlacementCommon.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

namespace {
const char* const kResultsInstructions[] = {
    "1. Click the desired elim round and division.  Click the desired debate.",
    "2. ALWAYS check the ballot first to determine whether the sides are correctly shown on your screen.  This is "
    "THE most common error made in KALV elim round entry.  Change the sides here to match the sides shown on the "
    "ballot.  Change sides by clicking the \"Reverse Sides\" button between the two team names.  You should see "
    "the names switch sides so that the affirmative team is on the left hand side.",
    "3. Click the button to the left of the judge name if the judge voted affirmative or the button to the right "
    "of the judge name if the judge voted negative.",
    "To erase a decision, click the little button at the far left of the judge name.",
    "To show that a team advances without debating (two teams from the same school met, one team got sick, "
    "etc.): Click the large, long button immediately under the name of the advancing team.  To UNDO such a click, "
    "click the middle button for \"Normal Debate.\"",
    "To change a room: Type the desired COMPUTER room number in the room box.",
};

// Reads the bytes as Latin-1, one character per byte.
QString ResultsText(const std::string& s) { return QString::fromLatin1(s.c_str()); }

// The number a box's text begins with, rounded; 0 when there is none.
double ResultsBoxNumber(const QLineEdit* box) {
  const std::string s = Trim(box->text().toStdString());
  return s.empty() ? 0 : Val(s);
}

// QLabel hands out its font as read-only, so a copy is changed and set back.
void ResultsWeight(QLabel* l, bool bold) {
  QFont f = l->font();
  f.setBold(bold);
  l->setFont(f);
}
}  // namespace

// Builds the panel, the seats, the search row and the debate list, then connects them. Seats count
// from 1 in the arrays, but some object names count from 0: seat 1 has labJud1 beside cmdRelease0
// and txtJudNum0.
frm7Results::frm7Results(Session& s) : KalvScreen(s, "frm7Results", "Enter Elimination Round Results") {
  QWidget* body = page();
  auto* top = new QGridLayout(body);

  // The debate panel.
  auto* panel = new QGridLayout;
  team1_ = new QLabel(body);
  team1_->setObjectName("labTeam1");
  team2_ = new QLabel(body);
  team2_->setObjectName("labTeam2");
  QFont teamFont("Arial", 12);
  teamFont.setBold(true);
  team1_->setFont(teamFont);
  team2_->setFont(teamFont);
  team1_->setStyleSheet("color: #008000;");
  team2_->setStyleSheet("color: #ff0000;");
  auto* reverse = Button(body, "cmdReverse", "Reverse Sides");
  panel->addWidget(team1_, 0, 0);
  panel->addWidget(reverse, 0, 1);
  panel->addWidget(team2_, 0, 2);
  // A button group is exclusive by default, so checking one of the three advance buttons releases
  // the other two. The ids 0 to 2 run from left to right and are what Advance receives.
  auto* advanceGroup = new QButtonGroup(body);
  for (int i = 0; i < 3; ++i) {
    advance_[static_cast<std::size_t>(i)] =
        Button(body, QStringLiteral("optAdvance%1").arg(i).toLatin1().constData(), "");
    advance_[static_cast<std::size_t>(i)]->setCheckable(true);
    advanceGroup->addButton(advance_[static_cast<std::size_t>(i)], i);
    panel->addWidget(advance_[static_cast<std::size_t>(i)], 1, i);
  }
  roomNum_ = Box(body, "txtRoomNum");
  roomNum_->installEventFilter(this);
  // Qt calls the filter installed last first, so SelectOnFocus sees an event before this screen's
  // own filter does.
  roomNum_->installEventFilter(new SelectOnFocus(roomNum_));
  room_ = new QLabel(body);
  room_->setObjectName("labRoom");
  panel->addWidget(roomNum_, 2, 1);
  panel->addWidget(room_, 2, 2);
  decision_ = new QLabel(body);
  decision_->setObjectName("labDecision");
  decision_->setStyleSheet("background-color: #80ff80;");
  panel->addWidget(decision_, 3, 0, 1, 3);
  // The seats.
  auto* seats = new QGridLayout;
  for (int k = 1; k <= kMaxElimSeat; ++k) {
    const auto ks = static_cast<std::size_t>(k);
    auto* release = Button(body, QStringLiteral("cmdRelease%1").arg(k - 1).toLatin1().constData(), "");
    release->setFixedSize(16, 16);
    judgeName_[ks] = new QLabel(body);
    judgeName_[ks]->setObjectName(QStringLiteral("labJud%1").arg(k));
    judgeName_[ks]->setMinimumWidth(140);
    judgeNum_[ks] = Box(body, QStringLiteral("txtJudNum%1").arg(k - 1).toLatin1().constData());
    judgeNum_[ks]->setMaximumWidth(60);
    judgeNum_[ks]->installEventFilter(this);
    judgeNum_[ks]->installEventFilter(new SelectOnFocus(judgeNum_[ks]));
    for (int b = 0; b < 2; ++b) {
      auto* v = Button(body, QStringLiteral("optDec%1_%2").arg(k).arg(b).toLatin1().constData(), "");
      v->setCheckable(true);
      v->setMinimumWidth(50);
      vote_[ks][static_cast<std::size_t>(b)] = v;
      // The seat and the side are captured by value, because both loop variables are gone by the
      // time of a click. Button 0 is the left side and button 1 the right.
      connect(v, &QPushButton::clicked, this, [this, k, b] { Vote(k, b); });
    }
    seats->addWidget(release, k, 0);
    seats->addWidget(vote_[ks][0], k, 1);
    seats->addWidget(judgeName_[ks], k, 2);
    seats->addWidget(vote_[ks][1], k, 3);
    seats->addWidget(judgeNum_[ks], k, 4);
    connect(release, &QPushButton::clicked, this, [this, k] { EraseVote(k); });
  }
  auto* left = new QVBoxLayout;
  left->addLayout(panel);
  left->addLayout(seats);
  top->addLayout(left, 0, 0);

  // Search, choices and the list.
  auto* right = new QVBoxLayout;
  auto* find = new QHBoxLayout;
  search_ = Box(body, "txtSearch");
  search_->installEventFilter(new SelectOnFocus(search_));
  auto* step = Button(body, "cmdStep", "Step");
  auto* teamSearch = Button(body, "cmdTeamSearch", "Team Search");
  auto* judgeSearch = Button(body, "cmdJudgeSearch", "Judge Search");
  for (QWidget* w : std::initializer_list<QWidget*>{search_, step, teamSearch, judgeSearch}) find->addWidget(w);
  right->addLayout(find);
  auto* choices = new QHBoxLayout;
  division_ = elims::ElimDivisionFrame(body, choices, "Division?", {"Div 1", "Div 2", "Div 3", "Div 4"});
  level_ = elims::ElimLevelFrame(body, choices, "Elim Round?", "optRd",
                                 {"Triples", "Doubles", "Octas", "Quarters", "Semis", "Finals"});
  right->addLayout(choices);
  auto* list = new QGridLayout;
  list->setVerticalSpacing(0);
  for (int r = 0; r < kMaxElimDebate; ++r) {
    auto* c = new QLabel(body);
    c->setObjectName(QStringLiteral("labClick%1").arg(r));
    c->setMinimumWidth(32);
    auto* a = new QLabel(body);
    a->setObjectName(QStringLiteral("labT1%1").arg(r));
    a->setMinimumWidth(90);
    click_.push_back(c);
    t1_.push_back(a);
    c->installEventFilter(this);
    a->installEventFilter(this);
    // Rows 0 to 15 fill the left block and later ones the right block: r = 20 lands in grid row 4,
    // column 3.
    const int row = r % 16, col = r < 16 ? 0 : 3;
    list->addWidget(c, row, col);
    list->addWidget(a, row, col + 1);
    // Only the first 16 rows get a label for the second team, so t2_ is shorter than t1_ and code
    // that indexes it has to check the row first.
    if (r < 16) {
      auto* b = new QLabel(body);
      b->setObjectName(QStringLiteral("labT2%1").arg(r));
      b->setMinimumWidth(90);
      b->installEventFilter(this);
      t2_.push_back(b);
      list->addWidget(b, row, 2);
    }
  }
  right->addLayout(list);
  right->addStretch();
  top->addLayout(right, 0, 1);
  auto* instructions = new QGroupBox(CaptionText("Instructions for entry of elim round results:"), body);
  auto* il = new QVBoxLayout(instructions);
  for (const char* text : kResultsInstructions) {
    auto* l = new QLabel(QString::fromLatin1(text), instructions);
    l->setWordWrap(true);
    il->addWidget(l);
  }
  top->addWidget(instructions, 1, 0, 1, 2);
  auto* menu = Button(this, "cmdMainMenu", "Main Menu");
  pinBelow(menu);

  // idClicked is sent for clicks, not for setChecked, so showing a choice by checking its button
  // does not run these handlers again.
  connect(level_, &QButtonGroup::idClicked, this, [this](int l) { ChooseLevel(l); });
  connect(division_, &QButtonGroup::idClicked, this, [this](int d) { ChooseDivision(d); });
  connect(advanceGroup, &QButtonGroup::idClicked, this, [this](int i) { Advance(i); });
  connect(reverse, &QPushButton::clicked, this, [this] { Reverse(); });
  connect(step, &QPushButton::clicked, this, [this] { Step(); });
  connect(teamSearch, &QPushButton::clicked, this, [this] { TeamSearch(); });
  connect(judgeSearch, &QPushButton::clicked, this, [this] { JudgeSearch(); });
  connect(menu, &QPushButton::clicked, this, [this] {
    // The screen stays open when the number typed last could not be settled, so the operator sees
    // what is stored before leaving.
    if (ActsAfterTypedNumber()) returnToMenu();
  });
}

int frm7Results::level() { return t().CurrentElimRound; }
int frm7Results::division() { return t().CurrentDivision; }

// The list is built before the first debate is shown, because ListElimDebates also advances the
// level and resets the row marks that the panel's tally starts from. RangeStart goes back to 1 so
// that a name search begins at the first number.
void frm7Results::onActivated() {
  pending_.keep(t());
  t().RangeStart = 1;
  search_->clear();
  SetElimChoices();
  ListElimDebates();
  t().SelectedIndex = 1;
  ShowElimDebate();
}

// The typed number is decided first, so that the save of the division includes it. The result is
// ignored, as this handler has no way to keep the screen open.
void frm7Results::saveOnUnload() {
  DecideTypedNumber();
  guarded([this] { SaveAllElimRecords(); });
}

// Brings the shared division and level into a state the lists can use. A level out of range
// becomes the division's first level, and one above the first is lowered to it: with first = 4, a
// stored 6 becomes 4 and a stored 2 stays. A division with no first level is shown at level 3.
void frm7Results::SetElimChoices() {
  Tournament& tr = t();
  if (tr.CurrentDivision < 1 || tr.CurrentDivision > kMaxDivision) tr.CurrentDivision = 1;
  const int first = FirstElimLevel(tr, tr.CurrentDivision);
  if (tr.CurrentElimRound < 1 || tr.CurrentElimRound > kMaxElimLevel) tr.CurrentElimRound = static_cast<Int>(first);
  if (first == 0) tr.CurrentElimRound = 3;
  else if (tr.CurrentElimRound > first) tr.CurrentElimRound = static_cast<Int>(first);
  elims::ShowElimChoices(tr, level_, division_);
}

// Levels count down towards the last round, so a pick above the division's first level opens the
// first one instead. No save of the division is needed here, because each entry was saved when it
// was made.
void frm7Results::ChooseLevel(int chosen) {
  if (!ActsAfterTypedNumber()) return;
  ClearDebatePanel();
  const int first = FirstElimLevel(t(), division());
  t().CurrentElimRound = static_cast<Int>(chosen <= first ? chosen : first);
  SetElimChoices();
  ListElimDebates();
  t().SelectedIndex = 1;
  ShowElimDebate();
}

void frm7Results::ChooseDivision(int chosen) {
  if (!ActsAfterTypedNumber()) return;
  ClearDebatePanel();
  // Has to run before CurrentDivision changes, because the save takes its division from there;
  // afterwards it would write the new division and skip the one being left.
  guarded([this] { SaveAllElimRecords(); });
  t().CurrentDivision = static_cast<Int>(chosen);
  const int first = FirstElimLevel(t(), chosen);
  if (first != 0 && t().CurrentElimRound > first) t().CurrentElimRound = static_cast<Int>(first);
  SetElimChoices();
  ListElimDebates();
  t().SelectedIndex = 1;
  ShowElimDebate();
}

// Colours and weights one row and remembers the marks in marks_, where the tallies pick them up
// again. Debates count from 1 and the label vectors from 0, so debate 1 is row 0. A debate outside
// the list is ignored.
void frm7Results::MarkRow(int debate, bool blue, bool bold1, bool bold2) {
  if (debate < 1 || debate > kMaxElimDebate) return;
  marks_[static_cast<std::size_t>(debate)] = {blue, bold1, bold2};
  const QString colour = blue ? "color: #0000ff;" : "color: #ff0000;";
  const auto r = static_cast<std::size_t>(debate - 1);
  t1_[r]->setStyleSheet(colour);
  click_[r]->setStyleSheet(colour);
  ResultsWeight(t1_[r], bold1);
  if (r < t2_.size()) {
    t2_[r]->setStyleSheet(colour);
    ResultsWeight(t2_[r], bold2);
  }
}

// Blanks every row first, so that a level with fewer debates leaves no old text behind. The rows
// are then filled and marked undecided before the tally colours them.
void frm7Results::ListElimDebates() {
  Tournament& tr = t();
  for (std::size_t r = 0; r < t1_.size(); ++r) {
    t1_[r]->clear();
    click_[r]->clear();
    if (r < t2_.size()) t2_[r]->clear();
  }
  const int n = ElimDebateCount(level());
  // A team number of 0 or out of range gives an empty code, so an unfilled place shows its seed
  // number alone.
  auto code = [&tr](int team) { return team >= 1 && team <= kMaxEntity ? Trim(tr.TeamCode[team]) : std::string(); };
  // Comes before the rows are read, so that the texts and the tally work on tables where the byes
  // are already marked.
  elims::MarkElimByes(tr, level(), division());
  for (int v = 1; v <= n; ++v) {
    t1_[static_cast<std::size_t>(v - 1)]->setText(
        ResultsText(std::to_string(v) + ". " + code(tr.ElimTeam(level(), division(), v, 1))));
    // The two seeds of a debate add up to 2n + 1. With 4 debates, row 1 shows seeds 1 and 8 and
    // row 4 shows seeds 4 and 5.
    if (v <= 16)
      t2_[static_cast<std::size_t>(v - 1)]->setText(
          ResultsText(std::to_string(2 * n + 1 - v) + ". " + code(tr.ElimTeam(level(), division(), v, 2))));
    MarkRow(v, false, false, false);
  }
  TallyRoundAndAdvance();
}

// Advances the level first and then recounts each of its debates for the list. An advance code
// outranks the votes: 2 makes the first team bold, 3 the second, and 4 or more both, with the row
// blue in each case.
void frm7Results::TallyRoundAndAdvance() {
  Tournament& tr = t();
  const int l = level(), d = division();
  elims::AdvanceElimLevel(tr, l, d);
  for (int i = 1; i <= ElimDebateCount(l); ++i) {
    decision_->clear();
    RowMark m = marks_[static_cast<std::size_t>(i)];
    m.bold1 = m.bold2 = false;
    const elims::ElimVotes v = elims::CountElimVotes(tr, l, d, i);
    if (v.anyVote()) {
      click_[static_cast<std::size_t>(i - 1)]->setText(ResultsText(elims::ElimScoreText(v)));
      m.blue = v.complete;
      m.bold1 = v.winnerSide == 1;
      m.bold2 = v.winnerSide == 2;
    }
    const int code = tr.ElimAdvance(l, d, i);
    if (code == 2) m = {true, true, false};
    if (code == 3) m = {true, false, true};
    if (code >= 4) m = {true, true, true};
    MarkRow(i, m.blue, m.bold1, m.bold2);
  }
}

// Recounts the selected debate alone, updating its row and the decision text. Vote and EraseVote
// call this after a change, which spares them a pass over the whole level.
void frm7Results::ShowDebateTally() {
  Tournament& tr = t();
  const int i = tr.SelectedIndex;
  decision_->clear();
  if (i < 1 || i > kMaxElimDebate) return;
  const elims::ElimVotes v = elims::CountElimVotes(tr, level(), division(), i);
  RowMark m = marks_[static_cast<std::size_t>(i)];
  m.blue = v.complete;
  // The inner assignment clears the other side's mark and its negated result sets this one, so a
  // winner on side 1 gives bold1 true and bold2 false.
  if (v.winnerSide == 1) m.bold1 = !(m.bold2 = false);
  if (v.winnerSide == 2) m.bold2 = !(m.bold1 = false);
  click_[static_cast<std::size_t>(i - 1)]->setText(v.anyVote() ? ResultsText(elims::ElimScoreText(v)) : QString());
  if (v.anyVote()) decision_->setText(ResultsText(elims::ElimDecisionText(tr, level(), division(), i)));
  // The advance code is read only for a level that has debates; otherwise 0 stands in, which
  // changes no mark.
  const int code = ElimDebateCount(level()) > 0 ? tr.ElimAdvance(level(), division(), i) : 0;
  if (code == 2) m = {true, true, false};
  if (code == 3) m = {true, false, true};
  if (code >= 4) m = {true, true, true};
  MarkRow(i, m.blue, m.bold1, m.bold2);
}

void frm7Results::SaveAllElimRecords() {
  // The tally, the advances and every record of the division: one save.
  pending_.save(t(), [this] {
    TallyRoundAndAdvance();
    elims::SaveElimDivision(t(), division());
  });
  t().CurrentElimDebate = static_cast<Int>(ElimDebateCount(1));
}

// The two vote buttons of a seat are in no button group, so Qt does not release one when the other
// goes down. Both are reset here, with caption and colour.
void frm7Results::ClearVoteButtons(int seat) {
  for (QPushButton* b : vote_[static_cast<std::size_t>(seat)]) {
    b->setChecked(false);
    b->setText(QString());
    b->setStyleSheet(QString());
  }
}

// The vote names a team's side, 1 or 2, while the buttons stand for left and right. If side 2 is
// shown on the left, a vote of 2 lights button 0 as AFF in green and a vote of 1 lights button 1
// as NEG in red. A vote of 0 matches neither, so both stay blank.
void frm7Results::ShowVoteButtons(int seat, int vote) {
  ClearVoteButtons(seat);
  const int left = elims::ElimLeftSide(t(), level(), division(), t().SelectedIndex);
  // The sides are 1 and 2, so subtracting one from 3 gives the other.
  const int right = 3 - left;
  const char format = Col(t().TournLines[8], 4);
  const bool proOpp = format == '6' || format == 'K';
  QPushButton* b = nullptr;
  if (vote == left) {
    b = vote_[static_cast<std::size_t>(seat)][0];
    b->setText(proOpp ? "PRO" : "AFF");
    b->setStyleSheet("background-color: #00ff00;");
  } else if (vote == right) {
    b = vote_[static_cast<std::size_t>(seat)][1];
    b->setText(proOpp ? "OPP" : "NEG");
    b->setStyleSheet("background-color: #ff0000;");
  }
  if (b) b->setChecked(true);
}

// Empties the panel before another level or division is loaded. The new debate may not fill it,
// since ShowElimDebate returns early when the level has no debates.
void frm7Results::ClearDebatePanel() {
  team1_->clear();
  team2_->clear();
  ShowAdvanceState(1);
  advance_[1]->setText("Normal Decision");
  for (int k = 1; k <= kMaxElimSeat; ++k) {
    judgeName_[static_cast<std::size_t>(k)]->clear();
    ClearVoteButtons(k);
    judgeNum_[static_cast<std::size_t>(k)]->clear();
  }
}

// Both tables are indexed by the state, 0 to 6, so a new state needs a row in each and a wider
// range check. State 2 puts its caption on the left button and checks it, and state 3 does so on
// the right. The close-out states caption both outer buttons, but only the right one can be
// checked, because the group is exclusive.
void frm7Results::ShowAdvanceState(int state) {
  static const char* const kAdvanceCaptions[][3] = {
      {"", "Normal Debate", ""},
      {"", "Normal Debate", ""},
      {"Advances w/o Debating", "", ""},
      {"", "", "Advances w/o Debating"},
      {"Close Out", "", "Close Out"},
      {"Close Out at Semis", "", "Close Out at Semis"},
      {"Close Out at Quarters", "", "Close Out at Quarters"},
  };
  static const int kAdvanceSelected[] = {1, 1, 0, 2, 2, 2, 2};
  if (state < 0 || state > 6) return;
  for (std::size_t i = 0; i < 3; ++i) advance_[i]->setText(CaptionText(kAdvanceCaptions[state][i]));
  advance_[static_cast<std::size_t>(kAdvanceSelected[state])]->setChecked(true);
}

// Redraws the whole panel from the tables for SelectedIndex. It is also how handlers undo what the
// widgets show, because nothing is read back from the boxes. A selection beyond the level's debate
// count leaves the panel untouched.
void frm7Results::ShowElimDebate() {
  Tournament& tr = t();
  const int l = level(), d = division(), s = tr.SelectedIndex;
  if (s < 1 || s > ElimDebateCount(l)) return;
  const int a = tr.ElimTeam(l, d, s, 1), b = tr.ElimTeam(l, d, s, 2);
  // The settled state drives the advance buttons here and the decision text at the end.
  const int state = elims::SettleElimDebate(tr, l, d, s);
  ShowAdvanceState(state);
  roomNum_->clear();
  room_->clear();
  decision_->clear();
  const int room = tr.ElimRoom(l, d, s);
  if (room >= 1 && room <= kMaxEntity) {
    roomNum_->setText(QString::number(room));
    room_->setText(ResultsText("Room: " + Trim(tr.RoomName[room])));
  }
  for (int k = 1; k <= kMaxElimSeat; ++k) judgeNum_[static_cast<std::size_t>(k)]->clear();
  const elims::ElimVotes v = elims::CountElimVotes(tr, l, d, s);
  if (v.anyVote()) decision_->setText(ResultsText(elims::ElimDecisionText(tr, l, d, s)));
  for (int k = 1; k <= kMaxElimSeat; ++k) {
    judgeName_[static_cast<std::size_t>(k)]->clear();
    ClearVoteButtons(k);
  }
  const char format = Col(tr.TournLines[8], 4);
  std::string first = "Aff: ", second = "Neg: ";
  // Formats '6' and 'K' use Pro and Opp. In other formats the division gets Pro and Con only if
  // FlipCoin and CombineSpeakerNames are both 1.
  if (format == '6' || format == 'K') first = "Pro: ", second = "Opp: ";
  else if (d >= 1 && d <= kMaxDivision && tr.FlipCoin[d] == 1 && tr.CombineSpeakerNames[d] == 1)
    first = "Pro: ", second = "Con: ";
  auto code = [&tr](int team) { return team >= 1 && team <= kMaxEntity ? Trim(tr.TeamCode[team]) : std::string(); };
  // When side 2 is on the left, the second team takes the first label: teams 10 and 20 are then
  // shown as Aff 20 and Neg 10. The stored order of the teams is not changed.
  const bool reversed = elims::ElimLeftSide(tr, l, d, s) == 2;
  team1_->setText(ResultsText(first + code(reversed ? b : a)));
  team2_->setText(ResultsText(second + code(reversed ? a : b)));
  for (int k = 1; k <= kMaxElimSeat; ++k) {
    const int vote = tr.ElimVote(l, d, s, k);
    if (vote == 1 || vote == 2) {
      ShowVoteButtons(k, vote);
      ShowDebateTally();
    }
    const int judge = tr.ElimJudge(l, d, s, k);
    if (judge >= 1 && judge <= kMaxEntity) {
      judgeName_[static_cast<std::size_t>(k)]->setText(ResultsText(Trim(tr.JudgeName[judge])));
      judgeNum_[static_cast<std::size_t>(k)]->setText(QString::number(judge));
    }
  }
  if (state >= 2) {
    // The tally runs first because it rewrites the decision label; called later, it would wipe the
    // advance text set below.
    ShowDebateTally();
    auto name = [&tr](int team) { return team >= 1 && team <= kMaxEntity ? Trim(tr.TeamName[team]) : std::string(); };
    if (state == 2) decision_->setText(ResultsText(name(a) + " Advances Without Debating"));
    if (state == 3) decision_->setText(ResultsText(name(b) + " Advances Without Debating"));
    if (state == 4) decision_->setText("Close Out in Finals");
    if (state == 5) decision_->setText("Close Out in Semis");
    // This state shows no decision text; the captions of the advance buttons tell it instead.
    if (state == 6) decision_->clear();
  }
}

// Turns a list row counted from 0 into a debate counted from 1, so the third row selects debate 3.
void frm7Results::SelectRow(int index) {
  if (!ActsAfterTypedNumber()) return;
  t().SelectedIndex = static_cast<Int>(index + 1 > kMaxElimDebate ? 1 : index + 1);
  ShowElimDebate();
}

void frm7Results::Step() {
  if (!ActsAfterTypedNumber()) return;
  Int& s = t().SelectedIndex;
  // Goes round the level: with 4 debates, the step after debate 4 gives 5, which is over the count
  // and becomes 1.
  s = static_cast<Int>(s + 1 > ElimDebateCount(level()) ? 1 : s + 1);
  ShowElimDebate();
}

namespace {
// The circular name search: from RangeStart up to 400 (back to 1 at the
// highest number in use), the first number whose texts hold `text`.
int SearchNamesFrom(Int& rangeStart, int highest, const std::string& text,
                    const std::function<std::vector<std::string>(int)>& namesOf) {
  // The text has to arrive in upper case, as only the names are converted here. A hit at 12 leaves
  // rangeStart at 13, so the same search pressed again goes on from there. Passing the highest
  // number in use sets rangeStart to 1, which makes the next search start over if nothing later
  // matches. An empty text is found in any name, so it matches at the first number tried.
  for (int j = rangeStart; j >= 1 && j <= kMaxEntity; ++j) {
    if (j == highest) rangeStart = 1;
    for (const std::string& name : namesOf(j))
      if (UCase(name).find(text) != std::string::npos) {
        // After a hit at the highest number, this overrides the 1 set above with a value past the
        // end, which the calling search brings back to 1.
        rangeStart = static_cast<Int>(j + 1);
        return j;
      }
  }
  return 0;
}
}  // namespace

bool frm7Results::SearchJudgeName() {
  Tournament& tr = t();
  const int j = SearchNamesFrom(tr.RangeStart, tr.MaxJudge, UCase(Trim(search_->text().toStdString())),
                                [&tr](int n) { return std::vector<std::string>{tr.JudgeName[n]}; });
  if (j != 0) tr.CurrentJudge = static_cast<Int>(j);
  return j != 0;
}

// Looks in both the name and the code of a team, so either one can be typed. CurrentTeam changes
// only on a hit.
bool frm7Results::SearchTeamName() {
  Tournament& tr = t();
  const int j = SearchNamesFrom(tr.RangeStart, tr.MaxTeam, UCase(Trim(search_->text().toStdString())), [&tr](int n) {
    return std::vector<std::string>{tr.TeamName[n], tr.TeamCode[n]};
  });
  if (j != 0) tr.CurrentTeam = static_cast<Int>(j);
  return j != 0;
}

// A number from 1 to kMaxEntity in the search box picks the judge directly; other text is searched
// as a name. The beep means that no name matched. A judge who is found but sits in no debate of
// this level leaves the panel as it is, and after a name search RangeStart has already moved on,
// so pressing again tries the next match.
void frm7Results::JudgeSearch() {
  if (!ActsAfterTypedNumber()) return;
  Tournament& tr = t();
  // Both searches share RangeStart, so a position left by a team search may lie beyond the last
  // judge.
  if (tr.RangeStart > tr.MaxJudge || tr.RangeStart <= 0) tr.RangeStart = 1;
  const double n = ResultsBoxNumber(search_);
  tr.CurrentJudge = static_cast<Int>(n >= 1 && n <= kMaxEntity ? CInt(n) : 0);
  if (tr.CurrentJudge < 1 && !SearchJudgeName()) {
    QApplication::beep();
    return;
  }
  for (int i = 1; i <= ElimDebateCount(level()); ++i)
    for (int k = 1; k <= kMaxElimSeat; ++k)
      if (tr.ElimJudge(level(), division(), i, k) == tr.CurrentJudge) {
        tr.SelectedIndex = static_cast<Int>(i);
        ShowElimDebate();
        return;
      }
}

// Works like the judge search, but compares both teams of each debate and stops at the first one
// that holds the team.
void frm7Results::TeamSearch() {
  if (!ActsAfterTypedNumber()) return;
  Tournament& tr = t();
  if (tr.RangeStart > tr.MaxTeam || tr.RangeStart <= 0) tr.RangeStart = 1;
  const double n = ResultsBoxNumber(search_);
  tr.CurrentTeam = static_cast<Int>(n >= 1 && n <= kMaxEntity ? CInt(n) : 0);
  if (tr.CurrentTeam < 1 && !SearchTeamName()) {
    QApplication::beep();
    return;
  }
  for (int i = 1; i <= ElimDebateCount(level()); ++i)
    if (tr.ElimTeam(level(), division(), i, 1) == tr.CurrentTeam ||
        tr.ElimTeam(level(), division(), i, 2) == tr.CurrentTeam) {
      tr.SelectedIndex = static_cast<Int>(i);
      ShowElimDebate();
      return;
    }
}

// Each entry is one save of its debate, made at once; what the panel then
// shows is what the tables hold, so an entry whose save failed is not shown.
bool frm7Results::enter(const std::function<void()>& entry, const std::vector<int>& alsoDebates) {
  return enterOn(level(), division(), t().SelectedIndex, entry, alsoDebates);
}

// Saves one entry on a named debate, together with other debates that the same entry changed.
// False means there was no such debate and nothing was run. True means only that the save was
// attempted, since the outcome of guarded is not passed on, so callers have to read the tables
// again to learn what was stored.
bool frm7Results::enterOn(int l, int d, int s, const std::function<void()>& entry,
                          const std::vector<int>& alsoDebates) {
  if (s < 1 || s > kMaxElimDebate || ElimDebateCount(l) == 0) return false;
  std::vector<int> debates{s};
  debates.insert(debates.end(), alsoDebates.begin(), alsoDebates.end());
  guarded([&] { elims::SaveElimEntry(t(), pending_, l, d, debates, entry); });
  return true;
}

// The click has already toggled the checkable button, so the buttons are set again from the stored
// vote. This also releases the opposite button when the judge's vote changes sides.
void frm7Results::Vote(int seat, int button) {
  if (!ActsAfterTypedNumber()) return;
  Tournament& tr = t();
  if (seat < 1 || seat > kMaxElimSeat) return;
  const int l = level(), d = division(), s = tr.SelectedIndex;
  if (!enter([&] { elims::CastElimVote(tr, l, d, s, seat, button); })) return;
  ShowVoteButtons(seat, tr.ElimVote(l, d, s, seat));
  ShowDebateTally();
}

void frm7Results::EraseVote(int seat) {
  if (!ActsAfterTypedNumber()) return;
  Tournament& tr = t();
  if (seat < 1 || seat > kMaxElimSeat) return;
  const int l = level(), d = division(), s = tr.SelectedIndex;
  // A vote of 0 means that none was cast.
  if (!enter([&] { tr.ElimVote(l, d, s, seat) = 0; })) return;
  ShowVoteButtons(seat, tr.ElimVote(l, d, s, seat));
  ShowDebateTally();
}

void frm7Results::Advance(int index) {
  if (!ActsAfterTypedNumber()) return;
  Tournament& tr = t();
  // The selection is put in range before it is copied into s, which enter and the redraw then rely
  // on.
  if (tr.SelectedIndex > kMaxElimDebate || tr.SelectedIndex < 1) tr.SelectedIndex = 1;
  const int l = level(), d = division(), s = tr.SelectedIndex;
  int code = 0;
  if (!enter([&] { code = elims::ChooseElimAdvance(tr, l, d, s, index); })) return;
  // A full redraw is needed, because an advance changes the captions, the row marks and the
  // decision text together.
  ShowElimDebate();
  if (code == 1) advance_[1]->setText("Normal Debate");
}

void frm7Results::Reverse() {
  if (!ActsAfterTypedNumber()) return;
  Tournament& tr = t();
  const int l = level(), d = division(), s = tr.SelectedIndex;
  // Swapping sides changes the team labels and the place of each vote button, so the whole panel
  // is drawn again.
  if (enter([&] { elims::ReverseElimSides(tr, l, d, s); })) ShowElimDebate();
}

void frm7Results::JudgeTyped(int seat, int key) {
  if (seat >= 1 && seat <= kMaxElimSeat) BoxTyped(seat, key);
}

void frm7Results::RoomTyped(int key) { BoxTyped(elims::kElimRoomBox, key); }

// Boxes are numbered by seat, with kElimRoomBox for the room. Callers check the number first,
// because any other value is used directly as an index.
QLineEdit* frm7Results::typingBox(int box) const {
  return box == elims::kElimRoomBox ? roomNum_ : judgeNum_[static_cast<std::size_t>(box)];
}

// Called for each key released in a judge or room box. The box's full text is passed on, not just
// the key, and Enter is reported separately from other keys.
void frm7Results::BoxTyped(int box, int key) {
  Tournament& tr = t();
  if (box < 1 || box > elims::kElimRoomBox) return;
  // A key in another box leaves the box typed in before.
  if (typing_.box() != box && !ActsAfterTypedNumber()) return;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  SettleTypedNumber(
      typing_.key(tr, level(), division(), tr.SelectedIndex, box, typingBox(box)->text().toStdString(), enter));
}

// Settles the number still being typed, if there is one. With no box in progress there is nothing
// to decide and the caller may go on.
bool frm7Results::DecideTypedNumber() {
  const int box = typing_.box();
  if (box < 1 || box > elims::kElimRoomBox) return true;
  return SettleTypedNumber(typing_.decide(t(), typingBox(box)->text().toStdString()));
}

// The gate in front of the click handlers: true lets the click do its work, false means the click
// is dropped. On false the level and division buttons are set back too, since a click on one of
// them has already moved the check mark.
bool frm7Results::ActsAfterTypedNumber() {
  if (DecideTypedNumber()) return true;
  // The click meant the number typed: undone, the screen shows what is stored.
  elims::ShowElimChoices(t(), level_, division_);
  ShowElimDebate();
  return false;
}

// Writes a box and its label together, so that the number and the name beside it agree. A value
// outside 1 to kMaxEntity empties both.
void frm7Results::ShowPlace(int box, int value) {
  const bool named = value >= 1 && value <= kMaxEntity;
  typingBox(box)->setText(named ? QString::number(value) : QString());
  if (box == elims::kElimRoomBox) room_->setText(named ? ResultsText("Room: " + Trim(t().RoomName[value])) : QString());
  else judgeName_[static_cast<std::size_t>(box)]->setText(named ? ResultsText(Trim(t().JudgeName[value])) : QString());
}

// Carries out what ElimNumberTyping decided about a typed number: it asks, warns, stores and then
// shows the result. True means the caller's own action may follow; false means the number was
// blanked, refused or not stored. The place comes from the verdict, not from the current
// selection, so the number goes to the debate it was typed for.
bool frm7Results::SettleTypedNumber(const elims::ElimNumberTyping::Verdict& typed) {
  using Step = elims::ElimNumberTyping::Step;
  Tournament& tr = t();
  // A room another debate holds in its flight: the operator decides.
  const elims::ElimNumberTyping::Verdict v =
      typed.step == Step::Asked ? elims::AnswerTypedElimNumber(typed, dialogs().askYesNo(typed.message, Icon::Question))
                                : typed;
  if (v.step == Step::Nothing) return true;
  const bool isRoom = v.box == elims::kElimRoomBox;
  QLabel* name = isRoom ? room_ : judgeName_[static_cast<std::size_t>(v.box)];
  if (v.step == Step::Blanked) {
    typingBox(v.box)->clear();
    name->clear();
    return false;
  }
  // A negative number means there is none to remember; otherwise it becomes the current room or
  // judge, even if it is not stored yet.
  if (v.typed >= 0) (isRoom ? tr.CurrentRoom : tr.CurrentJudge) = static_cast<Int>(v.typed);
  if (v.step == Step::Waiting) {
    // Not stored yet: no name shows until the number is decided.
    name->clear();
    return true;
  }
  if (!v.message.empty()) dialogs().message(v.message, Icon::Exclamation);
  // The save is skipped when the table would not change. If the judge was moved, the debates in
  // v.left are saved in the same call, so his old and new places are written together.
  if (elims::TypedElimNumberChanges(tr, v) &&
      !enterOn(
          v.level, v.division, v.debate, [&] { elims::StoreTypedElimNumber(tr, v); }, v.left))
    return false;
  // Read back from the table because enterOn does not report a failed save; comparing this with
  // the typed number shows whether it was really stored.
  const int stored =
      isRoom ? tr.ElimRoom(v.level, v.division, v.debate) : tr.ElimJudge(v.level, v.division, v.debate, v.box);
  if (v.step == Step::Moved && stored == v.typed) {
    // The debates he left are not on show: the screen says which.
    std::vector<std::string> left;
    for (int other : v.left) left.push_back(elims::ElimDebateNames(tr, v.level, v.division, other));
    dialogs().message(placement::LeftDebatesText(tr, v.typed, left), Icon::Information);
  }
  if (stored != v.typed) {
    // Not stored, or nothing to store: the place shows what it holds.
    ShowPlace(v.box, stored);
    return false;
  }
  const bool named = stored >= 1 && stored <= kMaxEntity;
  if (isRoom) room_->setText(ResultsText("Room: " + (named ? Trim(tr.RoomName[stored]) : std::string())));
  else name->setText(named ? ResultsText(Trim(tr.JudgeName[stored])) : QString());
  // A refusal still blocks the caller when the table already held the typed number, a case the
  // comparison above lets through.
  return v.step != Step::Refused;
}

// Serves two groups of widgets: mouse clicks on the list labels select a debate, and key and focus
// events on the number boxes drive the typing. Events are passed on to KalvScreen afterwards, so
// the widgets still handle them.
bool frm7Results::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
    // The three label lists use the same row index, so whichever one holds the clicked label gives
    // the debate. A negative result means no row was clicked.
    int row = rowClick_.clicked(o, e, t1_);
    if (row < 0) row = rowClick_.clicked(o, e, t2_);
    if (row < 0) row = rowClick_.clicked(o, e, click_);
    if (row >= 0) SelectRow(row);
  }
  auto* box = qobject_cast<QLineEdit*>(o);
  if (box && (box == roomNum_ || std::find(judgeNum_.begin(), judgeNum_.end(), box) != judgeNum_.end())) {
    // Presses are noted so that a release can be matched to its box, and they are dropped when the
    // box gains focus. A release that ownsRelease does not accept is not treated as typing.
    if (e->type() == QEvent::KeyPress) notePress(o, *static_cast<QKeyEvent*>(e));
    else if (e->type() == QEvent::FocusIn) forgetPresses(o);
    else if (LeavesForScreenControl(e) && !isUnloading()) {
      // A button pressed with the mouse decides the number as it is
      // clicked, ahead of what it does.
      if (!LeavesForButtonPress(e, this)) DecideTypedNumber();
    } else if (e->type() == QEvent::KeyRelease && ownsRelease(o, *static_cast<QKeyEvent*>(e))) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (box == roomNum_) RoomTyped(key);
      // The box matches at most one seat, so at most one JudgeTyped call follows; for the room box
      // no seat matches.
      for (int k = 1; k <= kMaxElimSeat; ++k)
        if (box == judgeNum_[static_cast<std::size_t>(k)]) JudgeTyped(k, key);
    }
  }
  return KalvScreen::eventFilter(o, e);
}

KALV_REGISTER_SCREEN(frm7Results)

}  // namespace kalv
