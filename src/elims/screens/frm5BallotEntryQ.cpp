/*
 * Enters the decisions and judges of the quads debates, starting from a list of the ballots still
 * out. A click on the list or a search puts a debate in view_, and showBallot() draws it. Clicked
 * decisions and typed judge numbers go through the elims functions into the tournament. typedSlot_
 * marks a judge box whose text is not yet taken; actions first call showSlotJudgeAgain(), which
 * puts the stored number back. resetBallotScreen() empties the view and lists the ballots anew.
 */
#include "elims/screens/frm5BallotEntryQ.h"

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

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/screens/ScreenKit.h"
#include "elims/QuadsPrint.h"
#include "elims/QuadsRound.h"
#include "elims/QuadsTriples.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

namespace {
// Reads the bytes as Latin-1, the reverse of the toLatin1() in search(), so accented names are
// sought in the same bytes they are shown from.
QString QuadsEntryText(const std::string& s) { return QString::fromLatin1(s.c_str()); }
}  // namespace

frm5BallotEntryQ::frm5BallotEntryQ(Session& s) : KalvScreen(s, "frm5BallotEntryQ", "Enter Results From Quads") {
  QWidget* body = page();
  auto* top = new QHBoxLayout(body);
  auto* left = new QVBoxLayout;
  top->addLayout(left);

  // With the offset of 1 a button's id is the round itself, as chooseRound() expects.
  round_ =
      OptionFrame(body, left, "   Round?", "optRd%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {.idOffset = 1});
  // The two teams, their seeds, the room and the tally.
  auto* teams = new QGridLayout;
  const char* const sideCaption[] = {"GOV", "OPP"};
  for (int i = 0; i < 2; ++i) {
    const auto is = static_cast<std::size_t>(i);
    teamName_[is] = Box(body, QStringLiteral("txtTeamName%1").arg(i).toLatin1().constData());
    teamName_[is]->setReadOnly(true);
    teamName_[is]->setMinimumWidth(220);
    wl_[is] = Box(body, QStringLiteral("txtWL%1").arg(i).toLatin1().constData());
    wl_[is]->setReadOnly(true);
    teams->addWidget(new QLabel(sideCaption[i], body), 0, i * 2);
    teams->addWidget(teamName_[is], 1, i * 2);
    teams->addWidget(wl_[is], 2, i * 2);
  }
  auto* reverse = Button(body, "cmdReverse", "Reverse Sides");
  teams->addWidget(reverse, 1, 1);
  left->addLayout(teams);
  room_ = new QLabel(body);
  room_->setObjectName("lblRoom");
  left->addWidget(room_);
  // One frame per ballot slot.
  for (int k = 0; k < elims::kQuadsSlots; ++k) {
    const auto ks = static_cast<std::size_t>(k);
    auto* frame = new QGroupBox(QStringLiteral("Judge %1").arg(k + 1), body);
    auto* row = new QHBoxLayout(frame);
    slotGroup_[ks] = new QButtonGroup(frame);
    for (int b = 0; b < 2; ++b) {
      auto* r = new QRadioButton(sideCaption[b], frame);
      // Two buttons per slot, numbered through: the third slot (k = 2) has optResult4 for GOV and
      // optResult5 for OPP. The group ids are the side numbers, 1 GOV and 2 OPP.
      r->setObjectName(QStringLiteral("optResult%1").arg(k * 2 + b));
      result_[ks][static_cast<std::size_t>(b)] = r;
      slotGroup_[ks]->addButton(r, b + 1);
      // clicked, unlike toggled, is not sent by setChecked(), so drawing a stored ballot does not
      // record its decisions again.
      connect(r, &QRadioButton::clicked, this,
              [this, k, r] { decide(k + 1, r->isChecked() ? slotGroup_[static_cast<std::size_t>(k)]->id(r) : 0); });
    }
    judgeName_[ks] = new QLabel(frame);
    judgeName_[ks]->setObjectName(QStringLiteral("labJudge%1").arg(k));
    judgeName_[ks]->setMinimumWidth(150);
    row->addWidget(result_[ks][0]);
    row->addWidget(judgeName_[ks]);
    row->addWidget(result_[ks][1]);
    judgeNum_[ks] = Box(body, QStringLiteral("txtJudgeNum%1").arg(k).toLatin1().constData());
    judgeNum_[ks]->setMaximumWidth(60);
    judgeNum_[ks]->installEventFilter(this);
    // Qt runs the filter installed last first, so SelectOnFocus sees an event before the screen's
    // own filter does.
    judgeNum_[ks]->installEventFilter(new SelectOnFocus(judgeNum_[ks]));
    auto* line = new QHBoxLayout;
    line->addWidget(frame);
    line->addWidget(judgeNum_[ks]);
    left->addLayout(line);
  }
  message_ = Box(body, "txtMessage");
  message_->setReadOnly(true);
  left->addWidget(message_);
  auto* searchFrame = new QGroupBox("   Judge or Team   ", body);
  auto* sl = new QHBoxLayout(searchFrame);
  search_ = Box(body, "txtSearch");
  search_->installEventFilter(this);
  search_->installEventFilter(new SelectOnFocus(search_));
  cmdSearch_ = Button(body, "cmdSearch", "Search");
  cmdSearch_->setEnabled(false);
  sl->addWidget(search_);
  sl->addWidget(cmdSearch_);
  left->addWidget(searchFrame);
  left->addStretch();

  // The ballots out.
  auto* listFrame = new QGroupBox("Ballots out for the selected round: ", body);
  auto* list = new QGridLayout(listFrame);
  list->setVerticalSpacing(0);
  constexpr int kQuadsOutRows = 23;
  for (int i = 0; i < elims::kQuadsOutLabels; ++i) {
    auto* l = new QLabel(listFrame);
    l->setObjectName(QStringLiteral("labOut%1").arg(i));
    l->setMinimumWidth(100);
    l->installEventFilter(this);
    out_.push_back(l);
    // Filled column by column: label 30 goes to row 7 of column 1. The total takes row 23, just
    // below the first column.
    list->addWidget(l, i % kQuadsOutRows, i / kQuadsOutRows);
  }
  auto* totFrame = new QGroupBox("Total Out", listFrame);
  auto* tl = new QHBoxLayout(totFrame);
  totOut_ = Box(body, "txtTotOut");
  totOut_->setReadOnly(true);
  tl->addWidget(totOut_);
  list->addWidget(totFrame, kQuadsOutRows, 0);
  top->addWidget(listFrame);

  auto* buttons = new QHBoxLayout;
  auto* ok = Button(this, "Command1", "OK");
  auto* print = Button(this, "cmdPrintResults", "Print Results of Quads");
  auto* triples = Button(this, "cmdSetTriples", "Set the Triple Octafinal Bracket");
  auto* menu = Button(this, "cmdMainMenu", "Main Menu");
  for (QWidget* w : std::initializer_list<QWidget*>{ok, print, triples, menu}) buttons->addWidget(w);
  pinBelow(buttons);

  connect(round_, &QButtonGroup::idClicked, this, [this](int r) { chooseRound(r); });
  connect(reverse, &QPushButton::clicked, this, [this] { reverseSides(); });
  connect(cmdSearch_, &QPushButton::clicked, this, [this] { search(); });
  connect(ok, &QPushButton::clicked, this, [this] { resetBallotScreen(); });
  connect(print, &QPushButton::clicked, this, [this] { printResults(); });
  connect(triples, &QPushButton::clicked, this, [this] { setTriples(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm5BallotEntryQ::onActivated() {
  // Another round's button hands over to a different screen, so on every return the frame is set
  // back to the quads.
  SetOption(round_, kQuadsRound, true);
  t().SelectedAff = 0;
  t().SelectedNeg = 0;
  listBallotsOut();
}

void frm5BallotEntryQ::listBallotsOut() {
  elims::ListQuadsBallotsOut(t());
  showBallotsOut();
}

// Draws SortList1 as it stands. Label i shows key i + 1, since the keys count from 1, and
// pickListed() relies on the same pairing.
void frm5BallotEntryQ::showBallotsOut() {
  const SortList& keys = t().SortList1;
  for (int i = 0; i < elims::kQuadsOutLabels; ++i) {
    // Only the first 13 characters are shown; the whole key stays in the list for
    // QuadsDebateOfKey().
    const std::string text = i < keys.count ? Trim(keys[i + 1].substr(0, 13)) : std::string();
    out_[static_cast<std::size_t>(i)]->setText(QuadsEntryText(text));
  }
  // The total is the full count, even when there are more ballots than labels.
  totOut_->setText(QString::number(keys.count));
}

void frm5BallotEntryQ::pickListed(int label) {
  showSlotJudgeAgain();
  // A blank line of the list names no debate: the click does nothing.
  if (label < 0 || label >= elims::kQuadsOutLabels || label >= t().SortList1.count) return;
  // The debate must be read before resetBallotScreen(), which rebuilds SortList1 and may put
  // another key at this label.
  const int u = elims::QuadsDebateOfKey(t().SortList1[label + 1]);
  if (u == 0) return;
  resetBallotScreen();
  // Selected after the reset, which would otherwise empty view_ again.
  view_ = elims::SelectQuadsDebate(t(), u);
  showBallot();
}

// Shows side 1 or 2 as chosen; 0 clears both buttons. An exclusive group refuses to uncheck its
// checked button, so exclusivity is lifted for the change.
void frm5BallotEntryQ::setSlotButtons(int slot, int side) {
  QButtonGroup* g = slotGroup_[static_cast<std::size_t>(slot - 1)];
  g->setExclusive(false);
  for (int b = 1; b <= 2; ++b) g->button(b)->setChecked(b == side);
  g->setExclusive(true);
}

void frm5BallotEntryQ::showBallot() {
  Tournament& tr = t();
  // Every judge box is about to be redrawn from view_, so no typed text is left waiting.
  typedSlot_ = 0;
  const auto name = [&](int team) { return team >= 1 && team <= kMaxEntity ? Trim(tr.TeamName[team]) : std::string(); };
  teamName_[0]->setText(QuadsEntryText(name(view_.gov)));
  teamName_[1]->setText(QuadsEntryText(name(view_.opp)));
  wl_[0]->setText(QuadsEntryText("Seed: " + CStr(view_.govSeed)));
  wl_[1]->setText(QuadsEntryText("Seed: " + CStr(view_.oppSeed)));
  for (int k = 0; k < elims::kQuadsSlots; ++k) {
    const int judge = view_.judges[static_cast<std::size_t>(k)];
    judgeNum_[static_cast<std::size_t>(k)]->setText(QString::number(judge));
    judgeName_[static_cast<std::size_t>(k)]->setText(
        QuadsEntryText(judge >= 1 && judge <= kMaxEntity ? Trim(tr.JudgeName[judge]) : std::string()));
  }
  room_->setText(QuadsEntryText(view_.room >= 1 && view_.room <= kMaxEntity ? tr.RoomName[view_.room] : std::string()));
  for (int slot = 1; slot <= elims::kQuadsSlots; ++slot) {
    const int side = elims::QuadsSlotButton(tr, view_, slot);
    // A slot without a stored side keeps its buttons as they are. A newly chosen debate therefore
    // needs clearBallot() first, as pickListed() and search() arrange.
    if (side != 0) setSlotButtons(slot, side);
  }
  showDecisionMessage();
}

// Counts the buttons on show, not the stored decisions, so they must be set before this is called.
// Two slots on GOV and one on OPP give 2 and 1.
void frm5BallotEntryQ::showDecisionMessage() {
  int gov = 0, opp = 0;
  for (const auto& slot : result_) {
    gov += slot[0]->isChecked() ? 1 : 0;
    opp += slot[1]->isChecked() ? 1 : 0;
  }
  message_->setText(QuadsEntryText(elims::QuadsDecisionMessage(t(), view_, gov, opp)));
}

// Empties the controls only. view_ still names the debate until the caller resets it.
void frm5BallotEntryQ::clearBallot() {
  typedSlot_ = 0;
  room_->clear();
  for (auto* b : teamName_) b->clear();
  for (auto* b : wl_) b->clear();
  for (auto* b : judgeNum_) b->clear();
  for (auto* l : judgeName_) l->clear();
  for (int slot = 1; slot <= elims::kQuadsSlots; ++slot) setSlotButtons(slot, 0);
  message_->clear();
}

void frm5BallotEntryQ::resetBallotScreen() {
  showSlotJudgeAgain();
  clearBallot();
  view_ = {};
  listBallotsOut();
  t().SelectedAff = 0;
  t().SelectedNeg = 0;
}

void frm5BallotEntryQ::decide(int slot, int side) {
  showSlotJudgeAgain();
  if (slot < 1 || slot > elims::kQuadsSlots) return;
  // Side 0 skips this, but is still passed on to be recorded.
  if (side == 1 || side == 2) setSlotButtons(slot, side);
  // A decision whose save failed is not shown: the buttons show what is stored.
  saveOfClick([&] { elims::RecordQuadsDecision(t(), view_, slot, side); },
              [&] { setSlotButtons(slot, elims::QuadsSlotButton(t(), view_, slot)); });
  // Comes last so that the tally follows the buttons after a failed save has put them back.
  showDecisionMessage();
}

// Runs at each key released in a judge box while a debate is selected. The number goes through
// length, range, same-debate and other-debate checks before it is stored; a refusal redraws the
// ballot, which restores the slot's judge.
void frm5BallotEntryQ::judgeTyped(int slot, bool enter) {
  if (slot < 1 || slot > elims::kQuadsSlots || !view_.selected()) return;
  // A key in another slot's box leaves the box typed in before.
  if (typedSlot_ != slot) showSlotJudgeAgain();
  QLineEdit* box = judgeNum_[static_cast<std::size_t>(slot - 1)];
  const std::string text = box->text().toStdString();
  // Until the number is taken the box shows what the slot does not hold.
  typedSlot_ = slot;
  // One or two characters may be the start of a longer number, so they wait for Enter: judge 7
  // needs "7" and Enter, while 123 is taken at its third digit.
  if (text.size() <= 2 && !enter) return;
  const double n = Val(Trim(text));
  // The range is checked before the conversion, so a huge number cannot overflow it. Anything
  // outside 1 to kMaxEntity goes on as judge 0.
  const int judge = n >= 1 && n <= kMaxEntity ? CInt(n) : 0;
  if (elims::QuadsOtherSlotOfJudge(t(), view_, slot, judge) != 0) {
    dialogs().message(elims::QuadsJudgeTwiceText(t(), judge), Icon::Exclamation);
    showBallot();
    return;
  }
  // A judge of another quads debate whose ballot is entered stays there.
  if (const std::string kept = elims::QuadsKeptText(t(), view_.upper, judge); !kept.empty()) {
    dialogs().message(kept, Icon::Exclamation);
    showBallot();
    return;
  }
  // saved turns true only if the typing runs to its end, which separates a number not taken from a
  // failed save. When not taken but without failure, the text stays in the box and typedSlot_
  // stays set, so leaving the box restores the old number.
  bool taken = false, saved = false;
  std::vector<int> left;
  guarded([&] {
    taken = elims::TypeQuadsJudge(t(), view_, slot, judge, &left);
    saved = true;
  });
  // Taken, or not saved: the debate shows the judges it holds.
  if (taken || !saved) showBallot();
  // The debate he left is not on show: the screen says which.
  if (taken && !left.empty()) dialogs().message(elims::QuadsLeftText(t(), judge, left), Icon::Information);
}

// Drops text that was typed but not taken. typedSlot_ is zeroed first, so a repeated call does
// nothing and any handler may call it.
void frm5BallotEntryQ::showSlotJudgeAgain() {
  const int slot = typedSlot_;
  typedSlot_ = 0;
  if (slot < 1 || slot > elims::kQuadsSlots || !view_.selected()) return;
  judgeNum_[static_cast<std::size_t>(slot - 1)]->setText(
      QString::number(view_.judges[static_cast<std::size_t>(slot - 1)]));
}

void frm5BallotEntryQ::reverseSides() {
  showSlotJudgeAgain();
  guarded([&] { elims::ReverseQuadsSides(t(), view_); });
  // Redrawn whether or not the reversal went through, so the screen follows view_.
  showBallot();
}

// Enter in the search box does more than the Search button: it also lists the ballots out anew and
// zeroes the selected teams. Blank text leaves the debate on show untouched.
void frm5BallotEntryQ::searchEnter() {
  showSlotJudgeAgain();
  if (Trim(search_->text().toStdString()).empty()) return;
  resetBallotScreen();
  search();
}

void frm5BallotEntryQ::search() {
  showSlotJudgeAgain();
  const std::string text = Trim(search_->text().toLatin1().toStdString());
  if (text.empty()) return;
  // The debate found shows alone: no button of the debate shown before stays set.
  clearBallot();
  // Emptied before the search, so when nothing is found the ballot stays blank and no judge can be
  // typed into the former debate.
  view_ = {};
  const elims::QuadsSearchResult r = elims::FindQuadsBallot(t(), text);
  if (r.beep) QApplication::beep();
  if (r.view.selected()) {
    view_ = r.view;
    showBallot();
  }
}

void frm5BallotEntryQ::chooseRound(int round) {
  showSlotJudgeAgain();
  // The quads round itself and later ones do nothing here; only earlier rounds go to the other
  // ballot screen.
  if (round < 1 || round >= kQuadsRound) return;
  // Set before the handover, so the round is already in the tournament when the next screen takes
  // over.
  t().CurrentRound = static_cast<Int>(round);
  handOver("frm5BallotEntryB");
}

void frm5BallotEntryQ::printResults() {
  showSlotJudgeAgain();
  PrintOnChosenPrinter(*this, [this](Printer& p) { elims::PrintQuadsResults(t(), p); });
}

void frm5BallotEntryQ::setTriples() {
  showSlotJudgeAgain();
  // Read once, so the question and the bracket concern the same division.
  const int division = QuadsPlayingDivision(t());
  if (!dialogs().askYesNo(elims::SetTriplesQuestion(t(), division), Icon::Question)) return;
  guarded([&] { elims::SetTripleOctafinalBracket(t(), division); });
}

void frm5BallotEntryQ::keyPressEvent(QKeyEvent* e) {
  // Ctrl+S reverses the sides here; it does not save.
  if (e->key() == Qt::Key_S && (e->modifiers() & Qt::ControlModifier)) {
    reverseSides();
    return;
  }
  KalvScreen::keyPressEvent(e);
}

bool frm5BallotEntryQ::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
    // Needs both the press and the release to recognise a click; a negative result means no list
    // label was clicked.
    const int label = outClick_.clicked(o, e, out_);
    if (label >= 0) pickListed(label);
  }
  auto* box = qobject_cast<QLineEdit*>(o);
  // The Search button starts disabled and is enabled once the search box first gets the focus.
  if (box == search_ && e->type() == QEvent::FocusIn) cmdSearch_->setEnabled(true);
  if (box && (box == search_ || std::find(judgeNum_.begin(), judgeNum_.end(), box) != judgeNum_.end())) {
    // Presses are noted per box and forgotten when it gains focus, so a release counts only if the
    // box owns its press. The release of an Enter pressed in a dialog, for instance, is not taken
    // as typing here.
    if (e->type() == QEvent::KeyPress) notePress(o, *static_cast<QKeyEvent*>(e));
    else if (e->type() == QEvent::FocusIn) forgetPresses(o);
    else if (box != search_ && LeavesForScreenControl(e) && !isUnloading()) showSlotJudgeAgain();
    else if (e->type() == QEvent::KeyRelease && ownsRelease(o, *static_cast<QKeyEvent*>(e))) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
      if (box == search_ && enter) searchEnter();
      for (int k = 0; k < elims::kQuadsSlots; ++k)
        if (box == judgeNum_[static_cast<std::size_t>(k)]) judgeTyped(k + 1, enter);
    }
  }
  // Handled events are still passed on, so the boxes and labels behave as usual.
  return KalvScreen::eventFilter(o, e);
}

KALV_REGISTER_SCREEN(frm5BallotEntryQ)

}  // namespace kalv
