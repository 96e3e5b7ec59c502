/*
 * Runs the entry screen for debates judged by up to three judges, each with a row of points, ranks
 * and a decision. The widgets hold text only: limits, key moves, checks and storage are asked of
 * outside functions, which receive the boxes as a PanelBoxes value. The Tournament carries the
 * selected sides, the round and, in ModeCode, the judge slot being entered. Key releases go from
 * eventFilter() to a handler for the kind of box, which may move the focus, record a decision or
 * save; a points or rank box is checked by leaveBox() before the focus goes. Picking another
 * debate or round saves the open ballot first.
 */
#include "ballots/screens/PanelBallotScreen.h"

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
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ballots/BallotRules.h"
#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "data/screens/ScreenKit.h"
#include "data/Settings.h"
#include "data/Win1252.h"

namespace kalv {

namespace {

constexpr int kPanelOutLabels = 122;

bool IsEnter(const QKeyEvent& e) { return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter; }

// The colour sits in the box's style sheet, which clearing the text doesn't touch, so Unchanged
// keeps whatever colour the box had before.
void ColourDecision(QLineEdit* e, TextColour c) {
  switch (c) {
    case TextColour::Blue: e->setStyleSheet("color: rgb(0,0,255)"); break;
    case TextColour::Red: e->setStyleSheet("color: rgb(255,0,0)"); break;
    case TextColour::Magenta: e->setStyleSheet("color: rgb(255,0,255)"); break;
    case TextColour::Unchanged: break;
  }
}

// Compares addresses and gives -1 for an object that isn't in the list. A box still being built
// isn't listed yet, so events reaching the filter that early match nothing.
template <typename W>
int IndexOf(const W& list, const QObject* o) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == o) return static_cast<int>(i);
  return -1;
}

}  // namespace

PanelBallotScreen::PanelBallotScreen(Session& s, const std::string& name, const std::string& caption,
                                     bool threeSpeakers, bool tenths)
    : KalvScreen(s, name, caption) {
  // The form has to be complete before build(), which takes the number of boxes and the layout
  // from it. typedSinceFocus_ gets one flag per points box because eventFilter() indexes it by box
  // number.
  form_.threeSpeakers = threeSpeakers;
  form_.tenths = tenths;
  form_.format = TournamentFormat(t());
  shown_ = PanelBoxes(form_);
  typedSinceFocus_.assign(static_cast<std::size_t>(form_.pointsCount()), false);
  build();
  // Opening: the round choice and the list.
  Tournament& tt = t();
  OpenBallotEntry(tt);
  if (tt.CurrentRound < 1 || tt.CurrentRound > kMaxRound) tt.CurrentRound = 1;
  rounds_->button(tt.CurrentRound)->setChecked(true);
  reverse_->setEnabled(!form_.threeSpeakers && form_.tenths);
  // listBallotsOut() passes slots_ on for the two-speaker forms, so the slots are worked out
  // before the first listing.
  slots_ = PanelSlots(tt, form_);
  guarded([this] { listBallotsOut(); });
}

QLineEdit* PanelBallotScreen::box(const QString& name, QWidget* parent, int width) {
  QLineEdit* e = Box(parent, name);
  e->setFixedWidth(width);
  e->installEventFilter(this);
  // textEdited comes from the operator's typing and not from setText(), so filling a box from
  // stored data doesn't count as an edit. The box number is looked up when the signal fires, as
  // the box joins pts_ or ranks_ only after this call returns.
  connect(e, &QLineEdit::textEdited, this, [this, e] { leaveCheck_.edited(checkedBox(e)); });
  return e;
}

void PanelBallotScreen::build() {
  auto* lay = new QVBoxLayout(page());
  auto* top = new QHBoxLayout;
  // The offset makes each button's id its round number, so checkedId() can be stored in
  // CurrentRound directly.
  rounds_ = OptionFrame(page(), top, "Round?", "optRd(%1)", {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
                        {.idOffset = 1, .frameName = "frmRd"});
  auto* frmSearch = new QGroupBox(" Find judge or team ", page());
  frmSearch->setObjectName("frmSearch");
  auto* sl = new QHBoxLayout(frmSearch);
  search_ = box("txtSearch", frmSearch, 160);
  searchButton_ = new QPushButton("Search", frmSearch);
  searchButton_->setObjectName("cmdSearch");
  sl->addWidget(search_);
  sl->addWidget(searchButton_);
  top->addWidget(frmSearch);
  if (form_.tenths && !form_.threeSpeakers) {
    auto* modes = new QGroupBox("Normal or Two-Digit Entry for Tenth Points?", page());
    modes->setObjectName("Frame1");
    auto* ml = new QVBoxLayout(modes);
    // Made only on the two-speaker form with tenths, which is why onActivated() and rules() test
    // entryMode_ first. Id 1 stands for two-digit entry, and rules() relies on that number.
    entryMode_ = new QButtonGroup(this);
    auto* two = new QRadioButton("Two-Digit", modes);
    two->setObjectName("TwoDigit");
    auto* normal = new QRadioButton("Normal", modes);
    normal->setObjectName("Normal");
    entryMode_->addButton(two, 1);
    entryMode_->addButton(normal, 0);
    auto* note = new QLabel(
        " Two-digit entry means that you will assume all points assigned will be above 20; therefore, you can just "
        "enter two digits without the decimal point. In other words, a 27.7 would be entered as 77 -- the computer "
        "will display it as 27.7. A thirty would be entered as 30; the computer will display it as 30.0.",
        modes);
    note->setObjectName("Label1");
    FitNote(note, 420);
    ml->addWidget(two);
    ml->addWidget(normal);
    ml->addWidget(note);
    top->addWidget(modes);
  }
  top->addStretch(1);
  lay->addLayout(top);

  ballotFrame_ = new QGroupBox(page());
  ballotFrame_->setObjectName(form_.threeSpeakers ? "Frame1" : "fraBallot");
  auto* g = new QGridLayout(ballotFrame_);
  division_ = new QLabel(ballotFrame_);
  division_->setObjectName("labDiv");
  room_ = new QLabel(ballotFrame_);
  room_->setObjectName("lblRoom");
  g->addWidget(division_, 0, 0, 1, 4);
  g->addWidget(room_, 0, 4, 1, 4);
  for (int side = 0; side < 2; ++side) {
    teamName_[side] = box(QStringLiteral("txtTeamName(%1)").arg(side), ballotFrame_, 200);
    teamName_[side]->setReadOnly(true);
    wl_[side] = box(QStringLiteral("txtWL(%1)").arg(side), ballotFrame_, 50);
    wl_[side]->setReadOnly(true);
    g->addWidget(teamName_[side], 1, side * 4, 1, 3);
    g->addWidget(wl_[side], 1, side * 4 + 3);
  }
  const int n = form_.speakers();
  // First grid column after the speakers' boxes: 4 with two speakers a side, 6 with three. The
  // next two columns are for the reply boxes of the three-speaker form; decision, judge and Change
  // button follow at col0 + 2 to col0 + 4.
  int col0 = 2 * n;
  // The speakers' names take a row of their own, the first side's then the
  // second side's: wider than the points boxes below them, they would
  // otherwise stretch the ballot beyond the page. Each box shows a whole
  // name of the record's 24 characters; three speakers a side take a line
  // for each side.
  auto* names = new QVBoxLayout;
  // The two-speaker form makes only the first four of the name boxes, so loops over the whole of
  // names_ have to test each entry.
  for (int i = 0; i < (form_.threeSpeakers ? 6 : 4); ++i) {
    names_[i] = box(QStringLiteral("txtSkprName(%1)").arg(i), ballotFrame_, 150);
    names_[i]->setMaxLength(24);
    FitBoxToName(names_[i], 24);
  }
  QHBoxLayout* line = nullptr;
  for (int side = 0; side < 2; ++side) {
    if (!line || form_.threeSpeakers) {
      if (line) line->addStretch(1);
      line = new QHBoxLayout;
      names->addLayout(line);
    } else {
      line->addSpacing(16);
    }
    // Name boxes 0-1 and 2-3 are speakers 1-2 of each side; 4 and 5 the third speakers.
    for (int speaker = 0; speaker < n; ++speaker) line->addWidget(names_[speaker < 2 ? side * 2 + speaker : 4 + side]);
  }
  line->addStretch(1);
  g->addLayout(names, 2, 0, 1, col0 + 5);
  for (int i = 0; i < form_.pointsCount(); ++i) {
    pts_.push_back(box(QStringLiteral("txtPts(%1)").arg(i), ballotFrame_, 48));
    // Tab doesn't stop at a box with click focus; the focus moves between these boxes by the key
    // rules in applyMove(). On the three-speaker form onActivated() widens the policy and sets a
    // Tab order.
    pts_.back()->setFocusPolicy(Qt::ClickFocus);
  }
  for (int i = 0; i < form_.rankCount(); ++i) {
    ranks_.push_back(box(QStringLiteral("txtRanks(%1)").arg(i), ballotFrame_, 28));
    ranks_.back()->setFocusPolicy(Qt::ClickFocus);
    QLineEdit* rank = ranks_.back();
    connect(rank, &QLineEdit::textEdited, this, [this, i, rank] {
      t().ModeCode = static_cast<Int>(SeatOfBox(form_, i).slot);
      // Selecting the text after each keystroke makes the next digit replace it: typing 1 and then
      // 3 leaves "3", not "13".
      rank->selectAll();
      message_->clear();
    });
  }
  if (form_.threeSpeakers) {
    // The indexes run against the columns: label 1 stands over the first reply boxes and label 0
    // over the second ones.
    summaryLabels_[1] = new QLabel("Gov Summary Speech", ballotFrame_);
    summaryLabels_[1]->setObjectName("Label1(1)");
    summaryLabels_[0] = new QLabel("Opp Summary Speech", ballotFrame_);
    summaryLabels_[0]->setObjectName("Label1(0)");
    g->addWidget(summaryLabels_[1], 3, 2 * n);
    g->addWidget(summaryLabels_[0], 3, 2 * n + 1);
  }
  // One grid row per judge: slot s is 1 to 3 and lands in rows 4 to 6, while the decision and
  // judge arrays use k = s - 1. Within a block a points box and the rank box beside it share one
  // index, which applyMove() depends on. The gap after box n - 1 of the block separates the two
  // sides.
  for (int s = 1; s <= 3; ++s) {
    const int row = 3 + s, k = s - 1;
    auto* cell = new QHBoxLayout;
    for (int i = BlockStart(form_, s); i < BlockStart(form_, s) + form_.block(); ++i) {
      cell->addWidget(pts_[static_cast<std::size_t>(i)]);
      cell->addWidget(ranks_[static_cast<std::size_t>(i)]);
      if (i == BlockStart(form_, s) + n - 1) cell->addSpacing(16);
    }
    g->addLayout(cell, row, 0, 1, col0);
    if (form_.threeSpeakers) {
      g->addWidget(pts_[static_cast<std::size_t>(FirstReplyBox(s))], row, col0);
      g->addWidget(pts_[static_cast<std::size_t>(SecondReplyBox(s))], row, col0 + 1);
    }
    decision_[k] = box(QStringLiteral("txtDecision(%1)").arg(k), ballotFrame_, 150);
    decision_[k]->setFocusPolicy(Qt::ClickFocus);
    judge_[k] = box(QStringLiteral("txtJudge(%1)").arg(k), ballotFrame_, 140);
    judge_[k]->setReadOnly(true);
    judge_[k]->setFocusPolicy(Qt::NoFocus);
    auto* change = new QPushButton("Change", ballotFrame_);
    change->setObjectName(QStringLiteral("cmdJudgeChange(%1)").arg(k));
    connect(change, &QPushButton::clicked, this, [this, k] { guarded([this, k] { changeJudge(k); }); });
    g->addWidget(decision_[k], row, col0 + 2);
    g->addWidget(judge_[k], row, col0 + 3);
    g->addWidget(change, row, col0 + 4);
  }
  // byeClicked() casts the button id to ByeOption and showBallot() uses v.byeOption as an id, so
  // the order of these captions has to agree with that enum.
  const OptionFrameParts bye = OptionFrame(
      ballotFrame_, nullptr, "Normal Decision?  OR is there a Bye or Forfeit?", "optBye(%1)",
      {"Normal", "Double Bye", "Double Fft", "Aff Bye Neg Forfeit", "Aff Forfeit Neg Bye"}, {.frameName = "frmBye"});
  bye_ = bye.group;
  g->addWidget(bye.frame, 7, 0, 1, col0 + 2);
  reverse_ = new QPushButton("Reverse Sides", ballotFrame_);
  reverse_->setObjectName("cmdReverse");
  g->addWidget(reverse_, 7, col0 + 2);
  message_ = box("txtMessage", ballotFrame_, 200);
  message_->setReadOnly(true);
  message_->setFocusPolicy(Qt::NoFocus);
  g->addWidget(message_, 7, col0 + 3, 1, 2);
  if (form_.threeSpeakers) {
    auto* tl = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
      total_[i] = box(QStringLiteral("txtTotal(%1)").arg(i), ballotFrame_, 70);
      total_[i]->setReadOnly(true);
      total_[i]->setFocusPolicy(Qt::NoFocus);
    }
    labTotal_ = new QLabel("Margin", ballotFrame_);
    labTotal_->setObjectName("labTotal");
    average_ = new QPushButton("Calculate 3 Judge Avg", ballotFrame_);
    average_->setObjectName("cmdAverage");
    tl->addWidget(total_[0]);
    tl->addWidget(total_[1]);
    tl->addWidget(labTotal_);
    tl->addWidget(total_[2]);
    tl->addWidget(average_);
    tl->addStretch(1);
    g->addLayout(tl, 8, 0, 1, col0 + 5);
    connect(average_, &QPushButton::clicked, this, [this] { calculateAverage(); });
  }
  lay->addWidget(ballotFrame_);

  auto* outRow = new QHBoxLayout;
  auto* frmListOut = new QGroupBox("Ballots out for the selected round: ", page());
  frmListOut->setObjectName("frmListOut");
  auto* ol = new QGridLayout(frmListOut);
  for (int i = 0; i < kPanelOutLabels; ++i) {
    auto* l = new QLabel(frmListOut);
    l->setObjectName(QStringLiteral("labOut(%1)").arg(i));
    l->setMinimumWidth(90);
    // A label has no click signal, so eventFilter() watches for the mouse release and calls
    // pickListed() with the label's index.
    l->installEventFilter(this);
    out_.push_back(l);
    // Sixteen labels fill a column: label 17 lands in row 1 of column 1. The 122 labels make eight
    // columns, the last holding ten.
    ol->addWidget(l, i % 16, i / 16);
  }
  outRow->addWidget(frmListOut, 1);
  auto* frmTotOut = new QGroupBox("Tot Out", page());
  frmTotOut->setObjectName("frmTotOut");
  auto* tol = new QVBoxLayout(frmTotOut);
  totOut_ = box("txtTotOut", frmTotOut, 60);
  totOut_->setReadOnly(true);
  tol->addWidget(totOut_);
  tol->addStretch(1);
  outRow->addWidget(frmTotOut);
  lay->addLayout(outRow);
  lay->addStretch(1);

  auto* bottom = new QHBoxLayout;
  auto* menu = new QPushButton("Main Menu", this);
  menu->setObjectName("cmdMainMenu");
  bottom->addStretch(1);
  bottom->addWidget(menu);
  pinBelow(bottom);

  // Choosing a round saves the open ballot first; a bye option saves the
  // debate. A failed save leaves the option of what is stored shown.
  connect(rounds_, &QButtonGroup::idClicked, this,
          [this] { saveOfClick([this] { roundClicked(); }, [this] { showRound(); }); });
  // idClicked follows a click only; the setChecked() calls elsewhere in this class don't raise it,
  // so showing a ballot can't start a save.
  connect(bye_, &QButtonGroup::idClicked, this, [this](int o) { byeClicked(o); });
  connect(reverse_, &QPushButton::clicked, this, [this] { guarded([this] { reverseSides(); }); });
  connect(searchButton_, &QPushButton::clicked, this, [this] { guarded([this] { findBallot(); }); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  auto* sc = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  // Limits the shortcut to the time the focus is on this screen or one of its children, so Ctrl+S
  // elsewhere doesn't reverse a debate here.
  sc->setContext(Qt::WidgetWithChildrenShortcut);
  connect(sc, &QShortcut::activated, this, [this] { guarded([this] { ctrlS(); }); });
}

// Starts each visit with no debate selected and empty boxes. Format and slot count are read again
// here, since the tournament's settings may differ from those the constructor saw. The
// three-speaker ballot stays hidden until showBallot() has a debate to put in it.
void PanelBallotScreen::onActivated() {
  Tournament& tt = t();
  form_.format = TournamentFormat(tt);
  if (form_.threeSpeakers) ballotFrame_->setVisible(false);
  tt.SelectedAff = tt.SelectedNeg = 0;
  tt.TopRow = 0;
  if (entryMode_) entryMode_->button(1)->setChecked(true);
  slots_ = PanelSlots(tt, form_);
  tt.PanelJudgeCount = static_cast<Int>(slots_);
  if (tt.CurrentRound < 1 || tt.CurrentRound > kMaxRound) tt.CurrentRound = 1;
  clearBallotFields();
  listBallotsOut();
  if (form_.format == '3') ncfl_ = true;
  if (tt.DivisionSettings(1, 4) == 0) ranksDiv1_ = true;
  if (form_.threeSpeakers) {
    const bool k = form_.format == 'K';
    for (QLabel* l : summaryLabels_) l->setVisible(k);
    for (QLineEdit* e : total_) e->setVisible(k);
    labTotal_->setVisible(k);
    average_->setVisible(k);
    // Tab order, judge by judge: speakers with their ranks, reply, speakers, reply, decision.
    QWidget* prev = nullptr;
    auto chain = [&](QWidget* w) {
      // build() gave these boxes click focus, and Tab would pass over them whatever their order,
      // so the policy is widened before the box is linked to the one before it.
      w->setFocusPolicy(Qt::StrongFocus);
      if (prev) setTabOrder(prev, w);
      prev = w;
    };
    for (int s = 1; s <= 3; ++s) {
      const int b = BlockStart(form_, s);
      for (int i = b; i < b + 3; ++i) {
        if (i > 0) chain(pts_[static_cast<std::size_t>(i)]);
        if (i > 0) chain(ranks_[static_cast<std::size_t>(i)]);
      }
      chain(pts_[static_cast<std::size_t>(FirstReplyBox(s))]);
      for (int i = b + 3; i < b + 6; ++i) {
        chain(pts_[static_cast<std::size_t>(i)]);
        chain(ranks_[static_cast<std::size_t>(i)]);
      }
      chain(pts_[static_cast<std::size_t>(SecondReplyBox(s))]);
      chain(decision_[static_cast<std::size_t>(s - 1)]);
    }
  }
}

// Drops everything tied to the open ballot, not just the text: shown_ goes back to blank boxes so
// that it matches the screen, and the typed decisions and the leave checks are forgotten. Whatever
// is still needed has to be saved or copied before this call, as saveBallot() and showBallot() do.
void PanelBallotScreen::clearBallotFields() {
  for (QLineEdit* e : pts_) e->clear();
  for (QLineEdit* e : ranks_) e->clear();
  for (QLineEdit* e : names_)
    if (e) e->clear();
  for (int k = 0; k < 3; ++k) {
    decision_[k]->clear();
    judge_[k]->clear();
  }
  for (int side = 0; side < 2; ++side) {
    teamName_[side]->clear();
    wl_[side]->clear();
  }
  room_->clear();
  division_->clear();
  message_->clear();
  clearTotals();
  shown_ = PanelBoxes(form_);
  leaveCheck_.clear();
  typed_.clear();
  t().IgnoreNextEnter = 0;
}

void PanelBallotScreen::clearTotals() {
  for (QLineEdit* e : total_)
    if (e) e->clear();
}

PanelBoxes PanelBallotScreen::boxes() const {
  PanelBoxes b(form_);
  for (std::size_t i = 0; i < pts_.size(); ++i) b.pts[i] = fromQt(pts_[i]->text());
  for (std::size_t i = 0; i < ranks_.size(); ++i) b.ranks[i] = fromQt(ranks_[i]->text());
  for (std::size_t k = 0; k < 3; ++k) b.decisions[k] = fromQt(decision_[k]->text());
  return b;
}

// Built afresh at each use, so a change of division or of the two-digit option counts from the
// next key on.
EntryRules PanelBallotScreen::rules() {
  return PanelEntryRules(t(), form_, t().CurrentDivision, ranksDiv1_, ncfl_,
                         entryMode_ && entryMode_->checkedId() == 1);
}

void PanelBallotScreen::listBallotsOut() {
  Tournament& tt = t();
  for (QLabel* l : out_) l->clear();
  const int count = ListPanelBallotsOut(tt, form_, tt.CurrentRound, form_.threeSpeakers ? 3 : slots_);
  // SortList1 counts from 1, so label 0 shows entry 1. Entries beyond the last label aren't shown
  // but still count in the total: with 130 ballots out, 122 are listed and the total box reads
  // 130.
  for (int i = 0; i < kPanelOutLabels && i < count; ++i) {
    const std::string text = Trim(tt.SortList1[i + 1].substr(0, 10));
    if (!text.empty()) out_[static_cast<std::size_t>(i)]->setText(toQt(text));
  }
  totOut_->setText(QString::number(count));
}

// Writes to round_, the round the ballot was shown for, rather than to CurrentRound. Without valid
// places or with a slot outside 1 to 3 it returns at once and changes nothing, so callers may call
// it without checking that a ballot is open.
void PanelBallotScreen::saveBallot() {
  Tournament& tt = t();
  if (!BallotPlaces(tt, tt.SelectedAff, tt.SelectedNeg, round_) || tt.ModeCode < 1 || tt.ModeCode > 3) return;
  tt.IgnoreNextEnter = 0;
  const int aff = tt.SelectedAff, neg = tt.SelectedNeg;
  SpeakerNames n;
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i]) n.names[i] = fromQt(names_[i]->text());
  // A mouse press in a name box sets ScreenOption. Without it a null pointer goes to the save
  // instead of the names.
  const bool namesClicked = tt.ScreenOption == kScreenOptionSpeakerNames;
  SavePanelBallot(tt, form_, aff, neg, round_, slots_, boxes(), shown_, namesClicked ? &n : nullptr, typed_);
  // Reached only when the save didn't throw, so after a failed save the selection and the typed
  // text are still there.
  tt.ScreenOption = 0;
  tt.SelectedAff = tt.SelectedNeg = 0;
  clearBallotFields();
  // Moving the focus sends the box being left through leaveBox(). The boxes and shown_ were
  // blanked before that, so the check compares blank with blank and not the saved ballot's
  // numbers.
  search_->setFocus();
  listBallotsOut();
}

void PanelBallotScreen::showBallot(bool keepTyped) {
  Tournament& tt = t();
  ballotRefused_ = false;
  // clearBallotFields() empties typed_, so a redraw of the same debate, after a bye option or a
  // reversal, copies the typed decisions first and puts them back.
  const TypedDecisions typed = typed_;
  clearBallotFields();
  if (keepTyped) typed_ = typed;
  const int aff = tt.SelectedAff, neg = tt.SelectedNeg;
  if (!BallotPlaces(tt, aff, neg, tt.CurrentRound)) return;
  // The three-speaker frame starts hidden, and a box inside a hidden frame can't take the focus
  // that is set further down.
  ballotFrame_->setVisible(true);
  round_ = tt.CurrentRound;
  const PanelView v = ShowPanelDebate(tt, form_, aff, neg, round_, slots_, typed_);
  division_->setText(toQt(v.division));
  // The option is selected without running the bye handler: showing a
  // debate never rewrites its codes.
  if (v.byeOption >= 0) bye_->button(v.byeOption)->setChecked(true);
  for (std::size_t i = 0; i < pts_.size(); ++i) pts_[i]->setText(toQt(v.boxes.pts[i]));
  for (std::size_t i = 0; i < ranks_.size(); ++i) ranks_[i]->setText(toQt(v.boxes.ranks[i]));
  for (std::size_t k = 0; k < 3; ++k) {
    decision_[k]->setText(toQt(v.boxes.decisions[k]));
    ColourDecision(decision_[k], v.decisionColour[k]);
    judge_[k]->setText(toQt(v.judges[k]));
  }
  // Keeps the text as it was put on the screen. saveBallot() hands it over together with the
  // current text, and leaveBox() passes it to the leave check.
  shown_ = v.boxes;
  const SpeakerNames n = LoadSpeakerNames(tt, aff, neg);
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i]) names_[i]->setText(toQt(n.names[i]));
  // A place that is gone stays blank.
  if (IsEntity(aff)) teamName_[0]->setText(toQt(Trim(tt.TeamName[aff])));
  if (IsEntity(neg)) teamName_[1]->setText(toQt(Trim(tt.TeamName[neg])));
  room_->setText(toQt(v.room));
  // The three-speaker form enters at the slot that the search or the list found. The other form
  // keeps the slot already in ModeCode, and slot 1 is taken when the value is outside 1 to 3.
  if (form_.threeSpeakers) tt.ModeCode = static_cast<Int>(entrySlot_);
  if (tt.ModeCode < 1 || tt.ModeCode > 3) tt.ModeCode = 1;
  pts_[static_cast<std::size_t>(BlockStart(form_, tt.ModeCode))]->setFocus();
  reverse_->setEnabled(v.reverseAllowed);
  wl_[0]->setText(toQt(v.records[0]));
  wl_[1]->setText(toQt(v.records[1]));
}

void PanelBallotScreen::showWinLoss() {
  Tournament& tt = t();
  const int places[] = {tt.SelectedAff, tt.SelectedNeg};
  for (std::size_t side = 0; side < 2; ++side)
    wl_[side]->setText(IsEntity(places[side]) ? toQt(WinLossText(tt, places[side], tt.CurrentRound, slots_, typed_))
                                              : QString());
}

void PanelBallotScreen::findBallot() {
  // Saving clears the ballot's boxes but not the search text, which is read afterwards. Once the
  // open ballot is saved, a search without a match leaves the boxes blank.
  saveBallot();
  const std::string text = Trim(fromQt(search_->text()));
  if (text.empty()) return;
  const SearchResult r = FindPanelDebate(t(), text, t().CurrentRound);
  if (r.beep) beep();
  if (!r.found) return;
  entrySlot_ = r.slot;
  showBallot();
}

void PanelBallotScreen::pickListed(int label) {
  // A click in the list leaves the box the focus is in without taking the focus.
  if (QLineEdit* b = focusedBallotBox(); b && !leaveBox(b)) return;
  saveBallot();
  Tournament& tt = t();
  const std::string entry = label + 1 <= tt.SortList1.count ? tt.SortList1[label + 1] : std::string();
  int slot = 1;
  if (!SelectListedBallot(tt, entry, tt.CurrentRound, &slot)) return;
  entrySlot_ = slot;
  showBallot();
}

// The clicked button is already checked when a round is refused or its save fails, so the choice
// is set back to CurrentRound, with the group's signals held meanwhile.
void PanelBallotScreen::showRound() {
  QSignalBlocker block(rounds_);
  if (QAbstractButton* b = rounds_->button(t().CurrentRound)) b->setChecked(true);
}

void PanelBallotScreen::roundClicked() {
  // Round 9 while the quads hold it is entered on the quads' ballot screen:
  // the round shown and its open ballot stay.
  if (RefuseRoundHeldByQuads(t(), dialogs(), rounds_->checkedId())) return showRound();
  search_->clear();
  // The save comes before CurrentRound changes, and the list it refreshes is still the old
  // round's. That is why the list is built again below.
  saveBallot();
  t().CurrentRound = static_cast<Int>(rounds_->checkedId());
  clearBallotFields();
  listBallotsOut();
}

void PanelBallotScreen::byeClicked(int option) {
  Tournament& tt = t();
  const int aff = tt.SelectedAff, neg = tt.SelectedNeg;
  if (!BallotPlaces(tt, aff, neg, round_)) return;
  saveOfClick(
      [&] {
        ApplyPanelByeOption(tt, aff, neg, round_, static_cast<ByeOption>(option));
        showBallot(true);
      },
      [&] {
        // The option to go back to is worked out from the tournament and the typed decisions,
        // since the buttons already show the click. With no option to show, -1 is passed.
        const std::optional<ByeOption> shown = ShownByeOption(tt, typed_, aff, neg, round_);
        SetOption(bye_, shown ? static_cast<int>(*shown) : -1, true);
      });
}

void PanelBallotScreen::reverseSides() {
  if (ReverseShownSides(t(), round_)) showBallot(true);
}

void PanelBallotScreen::ctrlS() {
  // The button's state, set by showBallot() from reverseAllowed, also decides whether the shortcut
  // may act.
  if (reverse_->isEnabled()) reverseSides();
  else dialogs().message("Please click a ballot before attempting to switch sides", Icon::None);
}

void PanelBallotScreen::changeJudge(int k) {
  Tournament& tt = t();
  // The slot counts from 1 and k from 0, so the first row's button leaves 1 in ModeCode. Both
  // values are in the Tournament before the screen changes; when the judge screen isn't available,
  // the operator goes to the menu instead.
  tt.ModeCode = static_cast<Int>(k + 1);
  tt.TopRow = kTopRowShowBallotAgain;
  if (ScreenManager::isBuilt("frm5BallotChangeJudge") && session().screens) {
    session().screens->show("frm5BallotChangeJudge");
    return;
  }
  returnToMenu();
}

// Records side 1 or 2 as the winner for the judge slot in ModeCode, which the caller sets first.
// The box then shows the text that recording returned, replacing the typed letter. The check comes
// last because it reads the slot's decision back from typed_.
void PanelBallotScreen::decide(int side) {
  Tournament& tt = t();
  const int slot = tt.ModeCode;
  if (slot < 1 || slot > 3) return;
  const PanelDecision shown =
      RecordPanelDecision(tt, form_, typed_, tt.SelectedAff, tt.SelectedNeg, round_, slot, side);
  QLineEdit* d = decision_[static_cast<std::size_t>(slot - 1)];
  d->setText(toQt(shown.text));
  ColourDecision(d, shown.colour);
  checkBallot();
}

void PanelBallotScreen::checkBallot() {
  Tournament& tt = t();
  message_->clear();
  clearTotals();
  const int slot = tt.ModeCode;
  const bool secondWon = typed_.firstDecision(tt, tt.SelectedAff, tt.SelectedNeg, round_, slot) == 2;
  const BallotCheck c = CheckPanelBallot(form_, boxes(), slot, secondWon);
  if (form_.threeSpeakers && form_.format == 'K') ballotRefused_ = false;
  // A warning only beeps and fills the message box. A refusal also sets ballotRefused_, which
  // keeps Enter in the decision box of a three-speaker ballot from saving. Its dialog comes last,
  // so totals and records are already up to date while it is open.
  if (!c.warning.empty()) {
    beep();
    message_->setText(toQt(c.warning));
  }
  if (c.showsTotals)
    for (int i = 0; i < 3; ++i) total_[i]->setText(toQt(c.totals[i]));
  showWinLoss();
  if (!c.refusal.empty()) {
    ballotRefused_ = true;
    dialogs().message(c.refusal, Icon::Critical);
  }
}

void PanelBallotScreen::calculateAverage() {
  // Works on the text now in the boxes of all three judges, saved or not.
  const JudgeAverage a = ThreeJudgeAverage(boxes());
  if (!a.shown) return;
  for (int i = 0; i < 3; ++i) total_[i]->setText(toQt(a.totals[i]));
}

void PanelBallotScreen::beep() {
  ++beeps_;
  QApplication::beep();
}

void PanelBallotScreen::focusTarget(Focus f, int index) {
  QLineEdit* target = nullptr;
  if (f == Focus::Points && index >= 0 && index < static_cast<int>(pts_.size()))
    target = pts_[static_cast<std::size_t>(index)];
  if (f == Focus::Rank && index >= 0 && index < static_cast<int>(ranks_.size()))
    target = ranks_[static_cast<std::size_t>(index)];
  if (f == Focus::Decision && index >= 0 && index < 3) target = decision_[static_cast<std::size_t>(index)];
  // An index out of range, or a move without a target, leaves the focus where it is. The reason
  // given isn't one that eventFilter() exempts, so the box being left is still checked.
  if (target) target->setFocus(Qt::OtherFocusReason);
}

void PanelBallotScreen::applyMove(const KeyMove& m, int i) {
  // The texts are set before the checks because leaveBox() reads them from the boxes.
  if (m.text) pts_[static_cast<std::size_t>(i)]->setText(toQt(*m.text));
  const bool filledRank = m.rankText && i < static_cast<int>(ranks_.size());
  if (filledRank) ranks_[static_cast<std::size_t>(i)]->setText(toQt(*m.rankText));
  if (m.otherBox >= 0) pts_[static_cast<std::size_t>(m.otherBox)]->setText(toQt(m.otherText));
  // The boxes the keys filled besides the one typed in are checked as the
  // operator leaves them, the one typed in first: a refusal stops the move.
  if (filledRank || m.otherBox >= 0) {
    if (!leaveBox(pts_[static_cast<std::size_t>(i)])) return;
    if (filledRank && !leaveBox(ranks_[static_cast<std::size_t>(i)])) return;
    if (m.otherBox >= 0 && !leaveBox(pts_[static_cast<std::size_t>(m.otherBox)])) return;
  }
  // Comes after the checks, so a number refused among the filled boxes can't lead to a recorded
  // decision.
  if (m.decide) {
    t().ModeCode = static_cast<Int>(SeatOfBox(form_, i).slot);
    if (BallotPlaces(t(), t().SelectedAff, t().SelectedNeg, round_)) decide(m.decide);
  }
  // The carried text is the start of the next box's number. keepCaret_ makes the coming focus
  // event put the caret at the end instead of selecting all: a carried "2" followed by 8 gives
  // "28", where a selection would leave just "8".
  if (!m.carry.empty() && m.to == Focus::Points) {
    QLineEdit* next = pts_[static_cast<std::size_t>(m.index)];
    next->setText(toQt(m.carry));
    keepCaret_ = true;
  }
  focusTarget(m.to, m.index);
}

void PanelBallotScreen::pointsReleased(int i, const QKeyEvent& e) {
  Tournament& tt = t();
  const bool enter = IsEnter(e);
  // leaveBox() sets IgnoreNextEnter after a refusal, so that the Enter that closed the message
  // doesn't also move on from the box. The next key released here uses the mark up, whichever key
  // it is, and a second Enter moves again.
  const bool enterMoves = enter && tt.IgnoreNextEnter == 0;
  tt.IgnoreNextEnter = 0;
  const KeyMove m = PointsKey(rules(), i, fromQt(pts_[static_cast<std::size_t>(i)]->text()), fromQt(e.text()), enter,
                              enterMoves, typedSinceFocus_[static_cast<std::size_t>(i)]);
  applyMove(m, i);
}

void PanelBallotScreen::ranksReleased(int i, const QKeyEvent& e) {
  Tournament& tt = t();
  const bool enter = IsEnter(e);
  const bool enterMoves = enter && tt.IgnoreNextEnter == 0;
  tt.IgnoreNextEnter = 0;
  const KeyMove m = RankKey(rules(), i, fromQt(e.text()), enter, enterMoves);
  focusTarget(m.to, m.index);
}

void PanelBallotScreen::decisionReleased(int k, const QKeyEvent& e) {
  Tournament& tt = t();
  tt.ModeCode = static_cast<Int>(k + 1);
  if (!BallotPlaces(tt, tt.SelectedAff, tt.SelectedNeg, round_)) return;
  if (IsEnter(e)) {
    // A refused three-speaker ballot isn't saved by Enter, and a blank decision isn't saved on
    // either form.
    if (form_.threeSpeakers && ballotRefused_) return;
    if (!Trim(fromQt(decision_[static_cast<std::size_t>(k)]->text())).empty()) saveBallot();
    return;
  }
  // 1 or A gives the win to the first side, 3 or N to the second; other keys record nothing.
  if (e.key() == Qt::Key_1 || e.key() == Qt::Key_A) decide(1);
  else if (e.key() == Qt::Key_3 || e.key() == Qt::Key_N) decide(2);
}

// Returns whether the focus may go. Boxes other than points and ranks pass unchecked. The leave
// check can put a text back, refuse, or do both; on a refusal the box takes the focus again with
// its text selected, so typing replaces it.
bool PanelBallotScreen::leaveBox(QLineEdit* box) {
  const int p = IndexOf(pts_, box), r = IndexOf(ranks_, box);
  if (p < 0 && r < 0) return true;
  const std::string text = fromQt(box->text());
  const EntryRules rules = this->rules();
  const std::string refusal = p >= 0 ? PointsLimitMessage(rules, p, text) : RankLimitMessage(rules, text);
  const std::string& shown =
      p >= 0 ? shown_.pts[static_cast<std::size_t>(p)] : shown_.ranks[static_cast<std::size_t>(r)];
  const LeaveCheck::Verdict v = leaveCheck_.leave(checkedBox(box), text, refusal, shown);
  if (v.restore) box->setText(toQt(*v.restore));
  if (v.refusal.empty()) return true;
  dialogs().message(v.refusal, Icon::Critical);
  t().IgnoreNextEnter = 1;
  beep();
  // The box the focus was going to loses it again on the way back: that is
  // no leaving of it, and its check waits until the operator leaves it.
  refocusing_ = true;
  box->setFocus(Qt::OtherFocusReason);
  refocusing_ = false;
  box->selectAll();
  return false;
}

// Gives points and rank boxes one common numbering for the leave check, the ranks following the
// points: with 12 points boxes, rank box 3 is number 15. Any other box is -1.
int PanelBallotScreen::checkedBox(const QObject* box) const {
  if (const int p = IndexOf(pts_, box); p >= 0) return p;
  if (const int r = IndexOf(ranks_, box); r >= 0) return static_cast<int>(pts_.size()) + r;
  return -1;
}

QLineEdit* PanelBallotScreen::focusedBallotBox() const {
  QWidget* f = QApplication::focusWidget();
  // Neither list holds an empty entry, so having no focused widget also ends here. A widget found
  // in one of the lists is a QLineEdit, which makes the cast below valid.
  if (IndexOf(pts_, f) < 0 && IndexOf(ranks_, f) < 0) return nullptr;
  return static_cast<QLineEdit*>(f);
}

// Sees each event before the widget does and returns false to let the widget handle it as well.
// The exception is a refused focus change, which is held back from the box.
bool PanelBallotScreen::eventFilter(QObject* watched, QEvent* e) {
  const int label = IndexOf(out_, watched);
  if (label >= 0) {
    if (e->type() == QEvent::MouseButtonRelease) guarded([this, label] { pickListed(label); });
    return false;
  }
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit) return false;
  const int p = IndexOf(pts_, watched), r = IndexOf(ranks_, watched), d = IndexOf(decision_, watched);
  const int nm = IndexOf(names_, watched);
  Tournament& tt = t();
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(e);
      // A held key repeats its press and release; skipping the repeats makes it count as one
      // keystroke.
      if (ke->isAutoRepeat()) break;
      notePress(watched, *ke);
      // Enter, Tab and the arrows have no printable text and don't count as typing, so PointsKey()
      // can tell a box that was only passed through from one that was filled.
      if (p >= 0 && !ke->text().isEmpty() && ke->text()[0].isPrint())
        typedSinceFocus_[static_cast<std::size_t>(p)] = true;
      break;
    }
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(e);
      if (ke->isAutoRepeat() || !ownsRelease(watched, *ke)) break;
      if (p >= 0) guarded([this, p, ke] { pointsReleased(p, *ke); });
      else if (r >= 0) guarded([this, r, ke] { ranksReleased(r, *ke); });
      else if (d >= 0) guarded([this, d, ke] { decisionReleased(d, *ke); });
      else if (watched == search_ && IsEnter(*ke) && !Trim(fromQt(search_->text())).empty())
        guarded([this] { findBallot(); });
      break;
    }
    case QEvent::FocusIn: {
      forgetPresses(watched);
      if (p >= 0) {
        typedSinceFocus_[static_cast<std::size_t>(p)] = false;
        // The slot follows the focus, so a decision or save that comes next applies to the judge
        // whose row is being typed.
        tt.ModeCode = static_cast<Int>(SeatOfBox(form_, p).slot);
        if (keepCaret_) {
          edit->deselect();
          edit->setCursorPosition(static_cast<int>(edit->text().size()));
        } else {
          edit->selectAll();
        }
        keepCaret_ = false;
        message_->clear();
        if (form_.threeSpeakers) clearTotals();
      } else if (d >= 0) {
        tt.ModeCode = static_cast<Int>(d + 1);
        edit->selectAll();
      } else if (watched == search_) {
        searchButton_->setEnabled(true);
        edit->selectAll();
      }
      break;
    }
    case QEvent::FocusOut: {
      auto* fe = static_cast<QFocusEvent*>(e);
      // A message box or another window taking the activation is no leaving of the box.
      if (fe->reason() == Qt::ActiveWindowFocusReason || fe->reason() == Qt::PopupFocusReason || isUnloading() ||
          refocusing_)
        break;
      // A refused box keeps the focus: the box never sees it go, and keeps
      // its text selected.
      bool refused = false;
      if (p >= 0 || r >= 0) guarded([this, edit, &refused] { refused = !leaveBox(edit); });
      if (refused) return true;
      break;
    }
    case QEvent::MouseButtonPress:
      if (nm >= 0) tt.ScreenOption = kScreenOptionSpeakerNames;
      break;
    default: break;
  }
  return false;
}

KALV_REGISTER_SCREEN(frm5BallotEntryA)
KALV_REGISTER_SCREEN(frm5BallotEntryA3)
KALV_REGISTER_SCREEN(frm5BallotEntryAt)
KALV_REGISTER_SCREEN(frm5BallotEntryA3t)

}  // namespace kalv
