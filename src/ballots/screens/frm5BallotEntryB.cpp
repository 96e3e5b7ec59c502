/*
 * Builds one page for entering single-judge ballots and turns its keys, clicks and focus changes
 * into calls on the ballots functions. A debate is opened from the list or the search, showBallot
 * fills the boxes, the key handlers work on a copy of them, and saveBallot stores the result,
 * clears the page and lists the ballots still out. The event filter is the way in for keys, focus
 * and list clicks, while buttons use ordinary signals. The selected debate, the round and the
 * modes live in the shared Tournament, so most actions save the shown ballot before they change
 * any of these. The state kept beside the boxes (typed_, shown_, leaveCheck_) belongs to the shown
 * debate and is reset together with them.
 */
#include "ballots/screens/frm5BallotEntryB.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ballots/WebBallots.h"
#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/screens/ScreenKit.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "data/print/screens/PrintDialog.h"

namespace kalv {

namespace {

const char* kDoubleCheckNote =
    "Enter each ballot again as a blind double-check. If there is ANY discrepancy, the judge name will turn red "
    "and stay on the screen. Ballot entry here is for double-check only. Click the button below to turn "
    "double-check off.";
const char* kTwoDigitNote =
    " Two-digit entry means that you will assume all points assigned will be above 20; therefore, you can just "
    "enter two digits without the decimal point. In other words, a 27.7 would be entered as 77 -- the computer "
    "will display it as 27.7. A thirty would be entered as 30; the computer will display it as 30.0.";

QColor shadeColor(Shade s) {
  switch (s) {
    case Shade::Blue: return Qt::blue;
    case Shade::Red: return Qt::red;
    case Shade::Magenta: return Qt::magenta;
    // Every shade without a case of its own is drawn in black.
    default: return Qt::black;
  }
}

// Sets both palette roles because a line edit draws its text with Text, while labels take theirs
// from WindowText. One call therefore serves both kinds of widget.
void setTextColor(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

// A key as the entry rules see it.
char entryKey(const QKeyEvent& e) {
  // Digits map by their distance from Key_0, so Key_7 gives '0' + 7 = '7'. Both Enter keys become
  // '\r'. Any other key gives 0, which is still handed on, so the handlers must cope with it.
  const int k = e.key();
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<char>('0' + (k - Qt::Key_0));
  if (k == Qt::Key_Period) return '.';
  if (k == Qt::Key_Return || k == Qt::Key_Enter) return '\r';
  return 0;
}

}  // namespace

BallotEntryScreen::BallotEntryScreen(Session& s, const std::string& name, const std::string& caption, bool tenths)
    : KalvScreen(s, name, caption), tenths_(tenths) {
  // The page has to exist first: the round and division setup checks buttons in its groups, and
  // onActivated writes to its labels and boxes.
  buildPage();
  // Opening.
  Tournament& tt = t();
  OpenBallotEntry(tt);
  guarded([this] { initRoundAndDivision(); });
  // Nothing is shown yet, so there are no sides to reverse. The flag is kept beside the button's
  // state because Ctrl+S reaches reverseSides without the button; showBallot turns both on.
  reverseEnabled_ = false;
  cmdReverse_->setEnabled(false);
  tt.TopRow = 0;
  onActivated();
}

void BallotEntryScreen::buildPage() {
  QWidget* pg = page();
  auto* top = new QVBoxLayout(pg);

  // The debate: teams, records, speakers, points and ranks.
  auto* grid = new QGridLayout();
  // Each team takes three grid columns, two for the name and one for the record. Team 0 uses
  // columns 0 to 2 and team 1 uses 3 to 5, which lines them up with the speaker, points and rank
  // columns below.
  for (int k = 0; k < 2; ++k) {
    teamName_[static_cast<std::size_t>(k)] = Box(pg, QString("txtTeamName_%1").arg(k));
    teamName_[static_cast<std::size_t>(k)]->setReadOnly(true);
    wl_[static_cast<std::size_t>(k)] = Box(pg, QString("txtWL_%1").arg(k));
    wl_[static_cast<std::size_t>(k)]->setReadOnly(true);
    wl_[static_cast<std::size_t>(k)]->setMaximumWidth(60);
    grid->addWidget(teamName_[static_cast<std::size_t>(k)], 0, 3 * k, 1, 2);
    grid->addWidget(wl_[static_cast<std::size_t>(k)], 0, 3 * k + 2);
  }
  for (int i = 0; i < 4; ++i) {
    const auto at = static_cast<std::size_t>(i);
    speaker_[at] = Box(pg, QString("txtSkprName_%1").arg(i));
    pts_[at] = Box(pg, QString("txtPts_%1").arg(i));
    ranks_[at] = Box(pg, QString("txtRanks_%1").arg(i));
    pts_[at]->setMaximumWidth(70);
    ranks_[at]->setMaximumWidth(40);
    // Speakers 0 and 1 stand under the first team, 2 and 3 under the second. Speaker 3, for
    // instance, gets column 3 and row 1 + 3 % 2 = 2, with points in column 4 and rank in column 5.
    const int col = i < 2 ? 0 : 3, row = 1 + i % 2;
    grid->addWidget(speaker_[at], row, col);
    grid->addWidget(pts_[at], row, col + 1);
    grid->addWidget(ranks_[at], row, col + 2);
    for (QLineEdit* e : {speaker_[at], pts_[at], ranks_[at]}) e->installEventFilter(this);
    // textEdited comes only from the operator's typing, never from setText, so values the program
    // puts into a box are not reported to the leave check as edits.
    for (QLineEdit* e : {pts_[at], ranks_[at]})
      connect(e, &QLineEdit::textEdited, this, [this, e] { leaveCheck_.edited(checkedBox(e)); });
    // textChanged also fires when the program sets or clears a rank. Selecting the whole text
    // makes the next digit replace the rank instead of being added to it. Any change of a rank
    // also wipes the message, so a message must be set after the ranks are written.
    connect(ranks_[at], &QLineEdit::textChanged, this, [this, at] {
      ranks_[at]->selectAll();
      message_->clear();
    });
  }
  decision_ = Box(pg, "txtDecision");
  decision_->installEventFilter(this);
  judge_ = Box(pg, "txtJudge");
  judge_->setReadOnly(true);
  message_ = Box(pg, "txtMessage");
  message_->setReadOnly(true);
  room_ = new QLabel(pg);
  room_->setObjectName("lblRoom");
  div_ = new QLabel(pg);
  div_->setObjectName("labDiv");
  grid->addWidget(new QLabel("Decision:", pg), 3, 0);
  grid->addWidget(decision_, 3, 1, 1, 2);
  grid->addWidget(message_, 3, 3, 1, 3);
  grid->addWidget(new QLabel("Judge:", pg), 4, 0);
  grid->addWidget(judge_, 4, 1, 1, 2);
  // The room and the division share the width of the second team's boxes
  // without widening their columns, so that no box moves as a debate shows.
  auto* where = new QHBoxLayout();
  for (QLabel* l : {room_, div_}) {
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    where->addWidget(l, 1);
  }
  grid->addLayout(where, 4, 3, 1, 3);
  top->addLayout(grid);

  // Bye or forfeit, division, round.
  auto* options = new QHBoxLayout();
  // The captions must keep the order of ByeOption, because chooseByeOption casts the id of the
  // clicked button straight to that type.
  byeGroup_ = OptionFrame(pg, options, "Normal Decision?  OR is there a Bye or Forfeit?", "optBye_%1",
                          {"Normal", "Double Bye", "Double fft or loss", "Aff Bye Neg forfeit", "Aff forfeit Neg Bye"},
                          {.column = true});
  auto* frames = new QVBoxLayout();
  // Id 0 is ALL and the other ids are the division numbers themselves, so the checked id can serve
  // directly as the list filter.
  divGroup_ = OptionFrame(pg, frames, "Division?", "optDiv_%1", {"ALL", "1", "2", "3", "4"});
  roundGroup_ = OptionFrame(pg, frames, "   Round?", "optRd_%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  frames->addStretch();
  options->addLayout(frames);
  auto* buttons = new QVBoxLayout();
  cmdReverse_ = new QPushButton("Reverse Sides", pg);
  cmdReverse_->setObjectName("cmdReverse");
  cmdJudgeChange_ = new QPushButton("Change Judge", pg);
  cmdJudgeChange_->setObjectName("cmdJudgeChange");
  cmdHelp_ = new QPushButton("HELP", pg);
  cmdHelp_->setObjectName("cmdHelp");
  cmdDoubleCheck_ = new QPushButton("Click Here for Double Check Mode", pg);
  cmdDoubleCheck_->setObjectName("cmdDoubleCheck");
  cmdDoubleCheck_->setAutoFillBackground(true);
  cmdPrint_ = new QPushButton("Print List of Ballots Out", pg);
  cmdPrint_->setObjectName("Command1");
  labDouble_ = new QLabel(kDoubleCheckNote, pg);
  labDouble_->setObjectName("labDouble");
  FitNote(labDouble_, 260);
  for (QWidget* w :
       {static_cast<QWidget*>(cmdReverse_), static_cast<QWidget*>(cmdJudgeChange_), static_cast<QWidget*>(cmdHelp_),
        static_cast<QWidget*>(cmdPrint_), static_cast<QWidget*>(cmdDoubleCheck_), static_cast<QWidget*>(labDouble_)})
    buttons->addWidget(w);
  buttons->addStretch();
  options->addLayout(buttons);
  // The two radio buttons exist only on the tenths form. On the other form the pointers must not
  // be used, so each use stands behind a test of tenths_.
  if (tenths_) {
    auto* frame2 = new QGroupBox("Normal or Two-Digit Entry for Tenth Points?", pg);
    frame2->setObjectName("Frame2");
    auto* fl = new QVBoxLayout(frame2);
    normal_ = new QRadioButton("Normal", frame2);
    normal_->setObjectName("Normal");
    twoDigit_ = new QRadioButton("Two-Digit", frame2);
    twoDigit_->setObjectName("TwoDigit");
    auto* note = new QLabel(kTwoDigitNote, frame2);
    FitNote(note, 260);
    fl->addWidget(normal_);
    fl->addWidget(twoDigit_);
    fl->addWidget(note);
    options->addWidget(frame2);
  }
  top->addLayout(options);
  // The call must come after the page has its layout, since buildDownload appends its frame to it,
  // and its place here puts the frame between the options and the list.
  if (tenths_) buildDownload(pg);

  // The ballots out.
  listFrame_ = new QGroupBox("Ballots out for the selected round: ", pg);
  listFrame_->setObjectName("frmListOut");
  auto* lg = new QGridLayout(listFrame_);
  // The labels run down columns of 23. Label 50 lands in row 50 % 23 = 4 and column 50 / 23 = 2.
  // The total sits in column 4, which label 92 would be the first to reach.
  for (int i = 0; i < ballots::kOutLabels; ++i) {
    auto* l = new QLabel(listFrame_);
    l->setObjectName(QString("labOut_%1").arg(i));
    l->setMinimumWidth(100);
    // A plain label has no clicked signal, so the event filter watches for the mouse release and
    // passes the label's number to pickListed.
    l->installEventFilter(this);
    lg->addWidget(l, i % 23, i / 23);
    out_[static_cast<std::size_t>(i)] = l;
  }
  auto* total = new QGroupBox("Total Out", listFrame_);
  auto* tl = new QVBoxLayout(total);
  totOut_ = Box(total, "txtTotOut");
  totOut_->setReadOnly(true);
  totOut_->setMaximumWidth(60);
  tl->addWidget(totOut_);
  lg->addWidget(total, 0, 4, 3, 1);
  top->addWidget(listFrame_);
  top->addStretch();

  // The search and the way out stay in view.
  auto* searchFrame = new QGroupBox("   Judge or Team   ", this);
  auto* sl = new QHBoxLayout(searchFrame);
  search_ = Box(searchFrame, "txtSearch");
  search_->installEventFilter(this);
  cmdSearch_ = new QPushButton("Search", searchFrame);
  cmdSearch_->setObjectName("cmdSearch");
  auto* cmdMainMenu = new QPushButton("Main Menu", searchFrame);
  cmdMainMenu->setObjectName("cmdMainMenu");
  sl->addWidget(search_);
  sl->addWidget(cmdSearch_);
  sl->addStretch();
  sl->addWidget(cmdMainMenu);
  pinBelow(searchFrame);

  connect(cmdSearch_, &QPushButton::clicked, this, [this] { search(); });
  connect(cmdMainMenu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  connect(cmdReverse_, &QPushButton::clicked, this, [this] { reverseSides(); });
  connect(cmdJudgeChange_, &QPushButton::clicked, this, [this] { changeJudge(); });
  connect(cmdHelp_, &QPushButton::clicked, this, [this] {
    t().HelpFromTenths = tenths_ ? 1 : 0;
    openHelp(kCallerBallotEntry);
  });
  connect(cmdDoubleCheck_, &QPushButton::clicked, this, [this] { toggleDoubleCheck(); });
  connect(cmdPrint_, &QPushButton::clicked, this, [this] { printBallotsOut(); });
  connect(divGroup_, &QButtonGroup::idClicked, this, [this](int id) { chooseDivision(id); });
  // Round ids count from 0 while rounds count from 1, hence the + 1 here and the - 1 wherever a
  // button is looked up by round.
  connect(roundGroup_, &QButtonGroup::idClicked, this, [this](int id) { chooseRound(id + 1); });
  connect(byeGroup_, &QButtonGroup::idClicked, this, [this](int id) { chooseByeOption(id); });
}

void BallotEntryScreen::buildDownload(QWidget* parent) {
  auto* frame = new QGroupBox(parent);
  frame->setObjectName("fraDownload");
  auto* g = new QGridLayout(frame);
  // Places a caption at the given column and its box in the next one, so starting columns 0 and 2
  // give two pairs side by side. The box is returned for the member that keeps it.
  auto field = [&](int row, int col, const char* caption, const char* label, const char* name) {
    g->addWidget(Label(frame, label, caption), row, col);
    QLineEdit* e = Box(frame, name);
    g->addWidget(e, row, col + 1);
    return e;
  };
  host_ = field(0, 0, "WEB BALLOT HOST:", "Label1_5", "txtHost");
  user_ = field(0, 2, "USERNAME:", "Label1_4", "txtUserName");
  password_ = field(1, 0, "PASSWORD:", "Label1_1", "txtPassWord");
  password_->setEchoMode(QLineEdit::Password);
  tournId_ = field(1, 2, "TOURN ID:", "Label1_2", "txtTournID");
  roundId_ = field(2, 0, "ROUND ID:", "Label1_3", "txtRoundID");
  tournId_->setText("9122");
  roundId_->setText("93848");
  // The stored host is put in before textChanged is connected, so loading it does not write it
  // back. For the same reason the button's caption has to be set once by hand below.
  host_->setText(toQt(t().WebBallotHost));
  cmdDownload_ = new QPushButton(frame);
  cmdDownload_->setObjectName("cmdDownload");
  label2_ = new QLabel("this one", frame);
  label2_->setObjectName("Label2");
  g->addWidget(cmdDownload_, 2, 2, 1, 2);
  g->addWidget(label2_, 3, 2, 1, 2);
  auto caption = [this] {
    cmdDownload_->setText(CaptionText("DOWNLOAD WEB BALLOTS FROM " + host_->text().trimmed().toUpper()));
  };
  caption();
  connect(host_, &QLineEdit::textChanged, this, [this, caption] {
    t().WebBallotHost = fromQt(host_->text().trimmed());
    caption();
  });
  web_ = new ballots::WebBallotDownload(this);
  // The success flag is ignored: however the download ended, the button is enabled again and the
  // message is shown. Without this the button would stay disabled after the first start.
  connect(web_, &ballots::WebBallotDownload::finished, this, [this](bool, const QString& message) {
    cmdDownload_->setEnabled(true);
    dialogs().message(fromQt(message), Icon::None);
  });
  connect(cmdDownload_, &QPushButton::clicked, this, [this] { download(); });
  parent->layout()->addWidget(frame);
}

// ---------------------------------------------------------------- states

void BallotEntryScreen::initRoundAndDivision() {
  Tournament& tt = t();
  // A round outside 1 to kMaxRound would have no button to check, and button() would return null,
  // so it is replaced by round 1 before the lookup.
  if (tt.CurrentRound < 1 || tt.CurrentRound > kMaxRound) tt.CurrentRound = 1;
  roundGroup_->button(tt.CurrentRound - 1)->setChecked(true);
  divGroup_->button(0)->setChecked(true);
  // At least division 1 stays open, even with a count of 0. With a count of 2, buttons 1 and 2 are
  // enabled and the higher ones are not. ALL is not touched by the loop.
  for (int d = 1; d <= kMaxDivision; ++d) divGroup_->button(d)->setEnabled(d <= std::max<int>(tt.DivisionCount, 1));
  listBallotsOut();
}

// Puts the entry work back to its starting state: no debate selected, no decision keys remembered
// and double check off, even if it was on when the operator left. The look is refreshed right
// after the mode is reset because it is derived from the mode.
void BallotEntryScreen::onActivated() {
  Tournament& tt = t();
  labDouble_->hide();
  tt.BallotSlot = 1;
  tt.SelectedAff = tt.SelectedNeg = 0;
  typed_.clear();
  tt.DoubleCheckMode = 0;
  applyDoubleCheckLook();
  if (tenths_) {
    // Two-digit entry is chosen anew at each activation, so a switch to Normal lasts only until
    // then.
    twoDigit_->setChecked(true);
    if (tt.DivisionSettings(1, 4) == 0) ranksRecorded_ = true;
  }
  guarded([this] {
    if (t().TopRow == kTopRowShowBallotAgain) {
      showBallot();
      t().TopRow = 0;
    }
    listBallotsOut();
  });
  // No debate is shown now: the work starts in the search box, as it does
  // again after each saved ballot.
  search_->setFocus(Qt::OtherFocusReason);
}

void BallotEntryScreen::saveOnUnload() { saveBallot(); }

// checkedId gives -1 when no button is checked; the lower bound turns that into 0, the filter for
// all divisions.
int BallotEntryScreen::divisionFilter() const { return std::max(divGroup_->checkedId(), 0); }

// Clears the boxes and what is remembered about them in one go. If shown_ or leaveCheck_ outlived
// the boxes, the next debate would be checked against the old one's values, and a leftover
// IgnoreNextEnter would swallow its first Enter. The search text, the bye option and the selected
// debate are left alone.
void BallotEntryScreen::clearBallotScreen() {
  for (std::size_t i = 0; i < 4; ++i) {
    ranks_[i]->clear();
    pts_[i]->clear();
    speaker_[i]->clear();
  }
  decision_->clear();
  for (std::size_t k = 0; k < 2; ++k) {
    teamName_[k]->clear();
    wl_[k]->clear();
  }
  room_->clear();
  div_->clear();
  message_->clear();
  judge_->clear();
  typed_.clear();
  shown_ = BallotBoxes();
  leaveCheck_.clear();
  t().IgnoreNextEnter = 0;
}

void BallotEntryScreen::selectOption(int option) {
  QSignalBlocker block(byeGroup_);
  byeGroup_->button(option)->setChecked(true);
}

// Fills the page from the debate selected in the Tournament. The typed decisions are copied first
// because the clearing wipes them, and they are put back before DescribeBallot reads them. With no
// debate selected the page simply stays blank.
void BallotEntryScreen::showBallot(bool keepTyped) {
  const TypedDecisions typed = typed_;
  clearBallotScreen();
  if (keepTyped) typed_ = typed;
  Tournament& tt = t();
  if (!ballots::DebateSelected(tt)) return;
  const ballots::ShownBallot s = ballots::DescribeBallot(tt, typed_);
  div_->setText(toQt(s.divisionCaption));
  if (s.option) {
    const int option = static_cast<int>(*s.option);
    // The option is applied to the data only when it differs from the checked button, so showing a
    // debate again under the same option changes nothing.
    if (byeGroup_->checkedId() != option) {
      // Showing a debate under another option counts as choosing it.
      selectOption(option);
      ballots::ApplyByeOption(tt, *s.option);
    }
  }
  decision_->setText(toQt(s.decision));
  setTextColor(decision_, shadeColor(s.shade));
  putBoxes(s.boxes);
  // Kept as the reference for leaveBox, which hands the leave check the value a box had when the
  // debate was shown.
  shown_ = s.boxes;
  judge_->setText(toQt(s.judge));
  for (std::size_t i = 0; i < 4; ++i) speaker_[i]->setText(toQt(s.speakers[i]));
  for (std::size_t k = 0; k < 2; ++k) {
    teamName_[k]->setText(toQt(s.teamNames[k]));
    wl_[k]->setText(toQt(s.records[k]));
  }
  room_->setText(toQt(s.room));
  focusBox(pts_[0]);
  reverseEnabled_ = true;
  cmdReverse_->setEnabled(true);
}

// The listing must run first, as the labels and the total are then read from the Tournament. A
// label beyond the returned entries would keep its old text, and there must be no more entries
// than the kOutLabels labels on the page.
void BallotEntryScreen::listBallotsOut() {
  ballots::ListBallotsOut(t(), divisionFilter());
  const std::vector<ballots::OutLabel> labels = ballots::BallotsOutLabels(t());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    out_[i]->setText(toQt(labels[i].text));
    setTextColor(out_[i], labels[i].red ? Qt::red : Qt::blue);
  }
  totOut_->setText(QString::number(t().SortList1.count));
}

// Derives the whole look from DoubleCheckMode and keeps nothing itself, so it has to be called
// after every change of the mode. Each property is set for both states, which lets the same call
// switch the look on and off.
void BallotEntryScreen::applyDoubleCheckLook() {
  const bool on = t().DoubleCheckMode == 1;
  QPalette p = palette();
  p.setColor(QPalette::Window, on ? QColor(255, 192, 192) : QColor(Qt::white));
  setPalette(p);
  setAutoFillBackground(true);
  cmdDoubleCheck_->setText(on ? "Double Check ON" : " Click Here for Double Check ");
  QFont f = cmdDoubleCheck_->font();
  f.setPointSize(on ? 10 : 8);
  f.setBold(on);
  cmdDoubleCheck_->setFont(f);
  QPalette bp = cmdDoubleCheck_->palette();
  bp.setColor(QPalette::Button, on ? QColor(Qt::red) : QColor(0, 192, 192));
  cmdDoubleCheck_->setPalette(bp);
  listFrame_->setTitle(on ? "Ballots to be Double-Checked" : " Ballots out for the selected round ");
  QFont lf = listFrame_->font();
  lf.setPointSize(on ? 10 : 8);
  lf.setBold(on);
  listFrame_->setFont(lf);
  setTextColor(listFrame_, on ? Qt::red : Qt::black);
  cmdHelp_->setVisible(!on);
  labDouble_->setVisible(on);
}

// ---------------------------------------------------------------- boxes

BallotBoxes BallotEntryScreen::boxes() const {
  // A snapshot of the texts. The key rules alter this copy, and nothing shows until putBoxes
  // writes it back.
  BallotBoxes b;
  for (std::size_t i = 0; i < 4; ++i) {
    b.points[i] = fromQt(pts_[i]->text());
    b.ranks[i] = fromQt(ranks_[i]->text());
  }
  return b;
}

void BallotEntryScreen::putBoxes(const BallotBoxes& b) {
  // Only boxes whose text differs are written. setText moves the cursor and drops the selection,
  // and on a rank box a change also clears the message, so rewriting equal text would disturb the
  // operator's typing.
  for (std::size_t i = 0; i < 4; ++i) {
    if (fromQt(pts_[i]->text()) != b.points[i]) pts_[i]->setText(toQt(b.points[i]));
    if (fromQt(ranks_[i]->text()) != b.ranks[i]) ranks_[i]->setText(toQt(b.ranks[i]));
  }
}

std::array<std::string, 4> BallotEntryScreen::speakerNames() const {
  std::array<std::string, 4> names;
  for (std::size_t i = 0; i < 4; ++i) names[i] = fromQt(speaker_[i]->text());
  return names;
}

DivisionRules BallotEntryScreen::rules() { return RulesOf(t(), t().CurrentDivision); }

void BallotEntryScreen::setMessage(const std::string& text) { message_->setText(toQt(text)); }

QString BallotEntryScreen::focusName() const { return current_ ? current_->objectName() : QString(); }

// Runs for each box that gains the focus, whether by the operator or through focusBox, and keeps
// current_ up to date for the leave checks made later.
void BallotEntryScreen::enteredBox(QLineEdit* b) {
  current_ = b;
  forgetPresses(b);
  for (QLineEdit* p : pts_)
    if (b == p) {
      // Coming back to the points starts a fresh decision: the next decision key is then not taken
      // for a change of side.
      lastDecisionSide_ = 0;
      p->selectAll();
      message_->clear();
    }
  if (b == search_) {
    cmdSearch_->setEnabled(true);
    search_->selectAll();
  }
}

// Moves the focus without any leave check, so a caller that needs one must run leaveBox first.
// While moving_ is set the event filter ignores both the loss and the gain of focus, which is why
// enteredBox is called by hand. That also makes it run when the box already has the focus and Qt
// sends no event.
void BallotEntryScreen::focusBox(QLineEdit* b) {
  if (!b) return;
  moving_ = true;
  b->setFocus(Qt::OtherFocusReason);
  moving_ = false;
  enteredBox(b);
}

// Returns true when the focus may go on; boxes without limits always may be left. On a refusal the
// message has already been shown and the focus is back in the box, so the caller should just stop.
bool BallotEntryScreen::leaveBox(QLineEdit* b) {
  const int box = checkedBox(b);
  if (box < 0) return true;
  // Undoes the numbering of checkedBox: number 6 is not below 4, so it is a rank, and 6 % 4 = 2
  // gives the speaker.
  const auto at = static_cast<std::size_t>(box % 4);
  const bool points = box < 4;
  const BoxLimits limits = ballots::SingleJudgeLimits(t());
  const std::string text = fromQt(b->text());
  const std::string refusal = points ? limits.pointsRefusal(text) : limits.rankRefusal(text);
  const LeaveCheck::Verdict v = leaveCheck_.leave(box, text, refusal, points ? shown_.points[at] : shown_.ranks[at]);
  // The text is put back before the refusal is looked at, because a verdict may restore a value
  // and still let the operator leave.
  if (v.restore) b->setText(toQt(*v.restore));
  if (v.refusal.empty()) return true;
  refuse(b, v.refusal);
  return false;
}

// Points boxes are numbered 0 to 3 and rank boxes 4 to 7. leaveBox decodes these numbers and the
// leave check remembers edits under them, so all three must agree.
int BallotEntryScreen::checkedBox(const QObject* b) const {
  for (std::size_t at = 0; at < 4; ++at) {
    if (b == pts_[at]) return static_cast<int>(at);
    if (b == ranks_[at]) return 4 + static_cast<int>(at);
  }
  return -1;
}

void BallotEntryScreen::moveFocus(const ballots::Move& m, int from) {
  if (m.to == ballots::kStay) return;
  // Passing through the speaker's rank box leaves the points box and then
  // the rank box: a refusal on the way keeps the focus in the refused box.
  if (m.viaRank && from >= 0 && from < 4) {
    if (!leaveBox(current_)) return;
    // Makes the rank box the current one, so that the leaveBox call below checks the rank and not
    // the points a second time.
    focusBox(ranks_[static_cast<std::size_t>(from)]);
  }
  if (!leaveBox(current_)) return;
  // Targets from kRank upward are rank boxes, with the speaker found by subtraction: kRank + 2
  // means ranks_[2]. Smaller values are the speaker's index among the points boxes.
  if (m.to == ballots::kDecision) focusBox(decision_);
  else if (m.to >= ballots::kRank) focusBox(ranks_[static_cast<std::size_t>(m.to - ballots::kRank)]);
  else focusBox(pts_[static_cast<std::size_t>(m.to)]);
}

// checking_ covers the time the message is open, so the focus lost to it does not start another
// check of the same box. IgnoreNextEnter keeps the Enter that closes the message from also moving
// on from the box.
void BallotEntryScreen::refuse(QLineEdit* b, const std::string& text) {
  checking_ = true;
  dialogs().message(text, Icon::Critical);
  t().IgnoreNextEnter = 1;
  QApplication::beep();
  checking_ = false;
  focusBox(b);
  b->selectAll();
}

// ---------------------------------------------------------------- keys

void BallotEntryScreen::pointsKeyUp(int i, char key) {
  Tournament& tt = t();
  BallotBoxes b = boxes();
  ballots::Move m;
  // With tenths, an Enter to be ignored ends here before any rule sees it. Any other key just
  // drops the flag and is handled as usual.
  if (tenths_) {
    if (key == '\r' && tt.IgnoreNextEnter == 1) {
      tt.IgnoreNextEnter = 0;
      return;
    }
    tt.IgnoreNextEnter = 0;
    // Notes whether the box held points before the rules ran. If they emptied it, a message about
    // the old points no longer applies and is cleared.
    const bool was = !b.points[static_cast<std::size_t>(i)].empty();
    m = ballots::PointsKeyTenths(b, i, key, rules(), ranksRecorded_, twoDigit_->isChecked());
    if (was && b.points[static_cast<std::size_t>(i)].empty()) message_->clear();
  } else {
    // With whole points, an ignored Enter still goes through the rules, but with enterMoves false.
    // The flag is used up by that Enter or by any other key.
    const bool enterMoves = key == '\r' && tt.IgnoreNextEnter == 0;
    if (!enterMoves) tt.IgnoreNextEnter = 0;
    m = ballots::PointsKeyWhole(b, i, key, rules(), enterMoves);
  }
  // Read before putBoxes, so it still holds the old texts and shows which other boxes the rules
  // have changed.
  const BallotBoxes before = boxes();
  putBoxes(b);
  // Points the keys put into another speaker's box are checked as the
  // operator leaves a box, after the box typed in: a refusal stops the move.
  for (std::size_t j = 0; j < 4; ++j) {
    if (static_cast<int>(j) == i || b.points[j] == before.points[j]) continue;
    if (!leaveBox(pts_[static_cast<std::size_t>(i)]) || !leaveBox(pts_[j])) return;
  }
  moveFocus(m, i);
}

void BallotEntryScreen::rankKeyUp(int i, char key) {
  Tournament& tt = t();
  // A digit completes a rank, so it moves on just as Enter does. An Enter to be ignored only uses
  // up the flag. The -1 passed below says that no rank box has to be passed through on the way.
  const bool moves = (key == '\r' && tt.IgnoreNextEnter == 0) || (key >= '0' && key <= '9');
  if (key != '\r' || tt.IgnoreNextEnter == 1) tt.IgnoreNextEnter = 0;
  if (moves) moveFocus(ballots::RankKey(i, key), -1);
}

void BallotEntryScreen::recordWin(bool first) {
  Tournament& tt = t();
  const ByeCaption c = ballots::RecordDecision(tt, typed_, first);
  decision_->setText(toQt(c.text));
  setTextColor(decision_, shadeColor(c.shade));
  // The check comes after the decision is recorded, so it judges the ballot with the new winner. A
  // warning only beeps and shows; the decision stands, and nothing is saved until a later step.
  const std::string warning = ballots::CheckShownBallot(tt, boxes(), tenths_, typed_);
  if (!warning.empty()) {
    QApplication::beep();
    setMessage(warning);
  }
}

void BallotEntryScreen::decisionKeyUp(int key) {
  Tournament& tt = t();
  search_->clear();
  if (!ballots::DebateSelected(tt)) return;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter saves only when the decision box holds something besides blanks, so a debate without a
    // decision is not saved by this key.
    if (!Trim(fromQt(decision_->text())).empty()) saveBallot();
    return;
  }
  // The sides are 1 and 3, chosen by those digits or by A and N. N gives 3, so recordWin gets
  // false. Any other key leaves side at 0 and does nothing.
  int side = 0;
  if (key == Qt::Key_1 || key == Qt::Key_A) side = 1;
  if (key == Qt::Key_3 || key == Qt::Key_N) side = 3;
  if (!side) return;
  // Changing from one side to the other drops the message that belonged to the former choice;
  // repeating the same key keeps it.
  if (lastDecisionSide_ != 0 && lastDecisionSide_ != side) message_->clear();
  lastDecisionSide_ = side;
  recordWin(side == 1);
}

void BallotEntryScreen::searchKeyUp(char key) {
  if (key == '\r' && !Trim(fromQt(search_->text())).empty()) search();
}

bool BallotEntryScreen::eventFilter(QObject* watched, QEvent* e) {
  auto indexIn = [watched](const std::array<QLineEdit*, 4>& a) {
    for (int i = 0; i < 4; ++i)
      if (a[static_cast<std::size_t>(i)] == watched) return i;
    return -1;
  };
  // Each index is -1 unless the watched widget is in that array, so at most one of the three is 0
  // or more and the cases below can branch on them.
  const int p = indexIn(pts_), r = indexIn(ranks_), sp = indexIn(speaker_);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(e);
      // The screen sees every key first: Ctrl+S reverses the sides from any box.
      if (ke->key() == Qt::Key_S && ke->modifiers() == Qt::ControlModifier) {
        reverseSides();
        return true;
      }
      if (!ke->isAutoRepeat()) notePress(watched, *ke);
      return false;
    }
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(e);
      // Keys act on release, when the box already holds the typed character. Repeats of a held key
      // are dropped, and ownsRelease decides whether this release belongs to the watched box.
      if (ke->isAutoRepeat() || !ownsRelease(watched, *ke)) return false;
      const char key = entryKey(*ke);
      const int code = ke->key();
      guarded([&] {
        if (p >= 0) pointsKeyUp(p, key);
        else if (r >= 0) rankKeyUp(r, key);
        else if (watched == decision_) decisionKeyUp(code);
        else if (watched == search_) searchKeyUp(key);
      });
      return false;
    }
    case QEvent::FocusIn: {
      // Moves made by focusBox call enteredBox themselves, so only the operator's own moves by
      // mouse or Tab are handled here.
      if (!moving_) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) enteredBox(edit);
      }
      return false;
    }
    case QEvent::FocusOut: {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      // Only a move within the screen leaves a box; a message box or another window does not.
      if (moving_ || checking_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
      // A refused box keeps the focus: the box never sees it go, and keeps
      // its text selected.
      bool refused = false;
      // Only points and rank boxes are checked, which also makes the cast valid, since both arrays
      // hold line edits.
      if (p >= 0 || r >= 0) guarded([&] { refused = !leaveBox(static_cast<QLineEdit*>(watched)); });
      return refused;
    }
    case QEvent::MouseButtonRelease: {
      if (sp >= 0) t().ScreenOption = kScreenOptionSpeakerNames;
      for (int i = 0; i < ballots::kOutLabels; ++i)
        if (watched == out_[static_cast<std::size_t>(i)]) pickListed(i);
      return false;
    }
    default: return false;
  }
}

// ---------------------------------------------------------------- actions

bool BallotEntryScreen::saveBallot() {
  // Assumes failure until SaveBallot has returned, so a save cut short inside guarded reports
  // false. Having nothing to save is not a failure: the result is true and the page stays as it
  // is. Only a real save clears the page, goes to the search box and renews the list.
  bool failed = true;
  guarded([this, &failed] {
    const bool saved = ballots::SaveBallot(t(), fromQt(decision_->text()), boxes(), speakerNames(), typed_);
    failed = false;
    if (!saved) return;
    clearBallotScreen();
    focusBox(search_);
    listBallotsOut();
  });
  return !failed;
}

void BallotEntryScreen::search() {
  // A ballot whose save failed stays on the screen: the search waits.
  if (!saveBallot()) return;
  guarded([this] {
    // The search text is still there after the save, because clearBallotScreen leaves that box
    // alone. A result other than a debate or a beep changes nothing on the page.
    switch (ballots::FindBallot(t(), fromQt(search_->text()))) {
      case ballots::Found::Debate: showBallot(); break;
      case ballots::Found::Beep: QApplication::beep(); break;
      default: break;
    }
  });
}

void BallotEntryScreen::showRound() {
  QSignalBlocker block(roundGroup_);
  // The button is looked up with a null test because a round without a button on this page gives
  // none; the checked one then stays.
  if (QAbstractButton* b = roundGroup_->button(t().CurrentRound - 1)) b->setChecked(true);
}

void BallotEntryScreen::chooseRound(int round) {
  search_->clear();
  // A ballot whose save failed stays on the screen, in its round.
  if (!saveBallot()) return showRound();
  if (RoundHeldByQuads(t(), round)) {
    t().CurrentRound = kQuadsRound;
    handOver("frm5BallotEntryQ");
    return;
  }
  // Limits the round to the buttons' range, so that 0 would become 1. The boxes are cleared
  // afterwards even when there was nothing to save, so no debate of the former round stays in
  // view.
  t().CurrentRound = static_cast<Int>(std::clamp(round, 1, kMaxRound));
  showRound();
  clearBallotScreen();
  guarded([this] { listBallotsOut(); });
}

void BallotEntryScreen::chooseDivision(int filter) {
  search_->clear();
  saveBallot();
  {
    QSignalBlocker block(divGroup_);
    if (filter >= 0 && filter <= kMaxDivision) divGroup_->button(filter)->setChecked(true);
  }
  guarded([this] { listBallotsOut(); });
}

void BallotEntryScreen::chooseByeOption(int option) {
  // The number is cast to ByeOption below, so values outside 0 to 4 are turned away first.
  if (option < 0 || option > 4) return;
  selectOption(option);
  saveOfClick(
      [this, option] {
        if (!ballots::DebateSelected(t())) return;
        ballots::ApplyByeOption(t(), static_cast<ByeOption>(option));
        // Must come before showBallot(true), which carries typed_ over and describes the ballot
        // from it.
        typed_.byeChosen();
        showBallot(true);
      },
      [this] {
        const Tournament& tt = t();
        // Works out the option from the debate's data instead of the click, so the buttons can be
        // brought back in line with it. No option is passed on as -1.
        const std::optional<ByeOption> shown =
            ShownByeOption(tt, typed_, tt.SelectedAff, tt.SelectedNeg, ballots::BallotRound(tt));
        SetOption(byeGroup_, shown ? static_cast<int>(*shown) : -1, true);
      });
}

void BallotEntryScreen::reverseSides() {
  if (!reverseEnabled_) {
    dialogs().message("Please click a ballot before attempting to switch sides", Icon::None);
    return;
  }
  guarded([this] {
    // It is still the same debate, so the decision keys already typed are kept. If no sides were
    // reversed, the page is not redrawn.
    if (ballots::ReverseSides(t())) showBallot(true);
  });
}

void BallotEntryScreen::changeJudge() {
  Tournament& tt = t();
  tt.ModeCode = 1;
  tt.TopRow = kTopRowShowBallotAgain;
  // The judge change screen opens over this one; until it exists the menu is shown.
  if (ScreenManager::isBuilt("frm5BallotChangeJudge") && session().screens)
    session().screens->show("frm5BallotChangeJudge");
  else handOver("frm5BallotChangeJudge");
}

void BallotEntryScreen::toggleDoubleCheck() {
  // The ballot is saved in the mode it was typed in, before the switch. The list is drawn last
  // because it depends on the new mode.
  if (!saveBallot()) return;
  ballots::ToggleDoubleCheck(t());
  applyDoubleCheckLook();
  clearBallotScreen();
  guarded([this] { listBallotsOut(); });
}

void BallotEntryScreen::pickListed(int label) {
  // A click in the list leaves the box the focus is in without taking the focus.
  if (current_ && !leaveBox(current_)) return;
  if (!saveBallot()) return;
  guarded([this, label] {
    if (ballots::OpenListedDebate(t(), label)) showBallot();
  });
}

void BallotEntryScreen::printBallotsOut() {
  saveBallot();
  bool built = false;
  guarded([this, &built] {
    ballots::BuildBallotsOutPrintList(t());
    built = true;
  });
  // Printing starts only if the list was built to the end. A failure inside guarded leaves built
  // false, and no printer is asked for.
  if (built) PrintOnChosenPrinter(*this, [this](Printer& p) { ballots::PrintBallotsOut(t(), p); });
}

void BallotEntryScreen::download() {
  // Allows one download at a time. web_ is set only by buildDownload, so it is null on the form
  // without tenths.
  if (!web_ || web_->running()) return;
  label2_->setText("Downloading...");
  label2_->repaint();
  if (host_->text().trimmed().isEmpty()) {
    dialogs().message("Type the host name of the web ballot service first.", Icon::Critical);
    return;
  }
  ballots::WebBallotRequest r;
  r.host = host_->text();
  r.userName = user_->text();
  r.password = password_->text();
  r.tournId = tournId_->text();
  r.roundId = roundId_->text();
  const QString file = toQt(t().AppFolder) + "/" + ballots::kWebBallotFile;
  // The button is disabled only if the download really started, because only the finished signal
  // enables it again.
  if (web_->start(r, file)) cmdDownload_->setEnabled(false);
}

KALV_REGISTER_SCREEN(frm5BallotEntryB)
KALV_REGISTER_SCREEN(frm5BallotEntryBt)

}  // namespace kalv
