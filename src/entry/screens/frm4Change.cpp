/*
 * Builds a team's card as a grid of text boxes, fills it from the stored card, steers typing
 * through it and saves it. buildPage creates the boxes and records the editable grid boxes in
 * where_, which maps a widget to its field, judge slot and row; eventFilter starts from that map
 * to react to keys and focus. showCard keeps the stored card in shown_ before putCard fills the
 * boxes, and save passes shown_ along with the card typedCard reads. moving_ and checking_ mute
 * focus events the screen itself causes, so leaveBox does not check a box twice.
 */
#include "entry/screens/frm4Change.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

namespace {

// The boxes of a judge slot, in the order of RowBoxes::slot.
enum SlotBox { kJudgeNum, kJudge, kWL, kS1, kR1, kS2, kR2, kS3, kR3, kSummary };

// Gives -1 for a kind that has no box in a judge slot. box() uses the result directly as an array
// index, so it answers Side, Bye, TeamMet and Room itself before calling this.
int SlotIndex(cards::CardBox f) {
  switch (f) {
    case cards::CardBox::JudgeNum: return kJudgeNum;
    case cards::CardBox::Decision: return kWL;
    case cards::CardBox::S1: return kS1;
    case cards::CardBox::R1: return kR1;
    case cards::CardBox::S2: return kS2;
    case cards::CardBox::R2: return kR2;
    case cards::CardBox::S3: return kS3;
    case cards::CardBox::R3: return kR3;
    case cards::CardBox::Summary: return kSummary;
    default: return -1;
  }
}

// Names the boxes in which eventFilter turns a typed small letter into a capital.
bool IsLetterBox(cards::CardBox f) {
  return f == cards::CardBox::Side || f == cards::CardBox::Bye || f == cards::CardBox::Decision;
}

// One label spans the whole grid, so the titles line up with the columns by their spaces alone. A
// change to a box width in buildPage means respacing both headings.
const char* kHeading2 =
    "Rd   side bye Team Met              Room                                  Judge                        W/L   "
    "pts     rk   pts     rk";
const char* kHeading3 =
    "Rd   side bye Team Met              Room                                  Judge                        W/L   "
    "pts     rk   pts     rk    pts   rk     Summary";

}  // namespace

// three_ has to be set before buildPage runs, because the page reads it to choose the layout, the
// number of speakers and the extra boxes.
TeamCardScreen::TeamCardScreen(Session& s, const std::string& name, const std::string& caption, bool threeSpeakers)
    : KalvScreen(s, name, caption), three_(threeSpeakers) {
  buildPage();
}

frm4Change::frm4Change(Session& s) : TeamCardScreen(s, "frm4Change", "Change Contestant Cards", false) {}
frm4Change3::frm4Change3(Session& s) : TeamCardScreen(s, "frm4Change3", "View/Change Team Card", true) {}

// ---------------------------------------------------------------- layout

QLineEdit* TeamCardScreen::makeBox(const QString& name, int width, int maxLength, bool readOnly) {
  // The box is created without a parent; the layout it is added to gives it one.
  QLineEdit* b = readOnly ? ShowBox(nullptr, name) : Box(nullptr, name);
  b->setFixedWidth(width);
  // A maxLength of 0 leaves Qt's own default limit in place, as for the display boxes, the third
  // speaker's points and the summary.
  if (maxLength > 0) b->setMaxLength(maxLength);
  return b;
}

void TeamCardScreen::buildPage() {
  QWidget* p = page();
  auto* outer = new QVBoxLayout(p);

  // Stepping, search, save and leaving.
  auto* controls = new QWidget;
  // The casts give both branches one type, since the conditional operator cannot unite two
  // unrelated layout pointers.
  QBoxLayout* col = three_ ? static_cast<QBoxLayout*>(new QHBoxLayout(controls))
                           : static_cast<QBoxLayout*>(new QVBoxLayout(controls));
  col->setContentsMargins(0, 0, 0, 0);
  auto* menu = new QPushButton("Main Menu");
  menu->setObjectName("cmdMainMenu");
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  last_ = makeBox("txtLast", 160, 0, true);
  auto* lastRow = new QHBoxLayout;
  lastRow->addWidget(last_);
  if (!three_) {
    auto* help = new QPushButton("HELP");
    help->setObjectName("cmdHelp");
    connect(help, &QPushButton::clicked, this, [this] { openHelp(kCallerChangeOptions); });
    lastRow->addWidget(help);
  }
  auto* searchBox = new QGroupBox("Search Box");
  searchBox->setObjectName("frmSearch");
  auto* sl = new QHBoxLayout(searchBox);
  search_ = new QLineEdit;
  search_->setObjectName("txtSearch");
  // The search box is not in where_, so the loop that installs the filter on the grid boxes misses
  // it. It needs its own filter for Enter to start a search.
  search_->installEventFilter(this);
  auto* find = new QPushButton("Search");
  find->setObjectName("cmdSearch");
  connect(find, &QPushButton::clicked, this, [this] { search(); });
  sl->addWidget(search_);
  sl->addWidget(find);
  auto* saveButton = new QPushButton("Save Changes As Entered on This Screen");
  saveButton->setObjectName("Command6");
  connect(saveButton, &QPushButton::clicked, this, [this] { save(); });

  // Builds one row of five stepping buttons. The two rows differ in the names flag passed to
  // step(), the object names and the last caption; range receives the middle button, so that
  // eventFilter can recognise it later.
  auto stepRow = [this](bool names, const std::array<const char*, 5>& objects, const char* last, QPushButton*& range) {
    auto* row = new QHBoxLayout;
    const std::array<const char*, 5> captions{"A", "<", "TEAMS", ">", last};
    const std::array<cards::ListMove, 5> moves{cards::ListMove::First, cards::ListMove::Previous,
                                               cards::ListMove::Pointer, cards::ListMove::Next, cards::ListMove::Last};
    for (std::size_t i = 0; i < 5; ++i) {
      auto* b = new QPushButton(captions[i]);
      b->setObjectName(objects[i]);
      if (moves[i] == cards::ListMove::Pointer) {
        // 1000 twips: the pointer's position across it runs from 0 to 1000.
        b->setFixedWidth(logicalDpiX() * 1000 / 1440);
        // The pointer button has no clicked handler, because the place of the click matters:
        // eventFilter reads it from the mouse release.
        b->installEventFilter(this);
        range = b;
      } else {
        b->setFixedWidth(32);
        // The move is copied into the handler, since the moves array is gone once this lambda
        // returns.
        const cards::ListMove m = moves[i];
        connect(b, &QPushButton::clicked, this, [this, names, m] { step(names, m); });
      }
      row->addWidget(b);
    }
    row->addStretch();
    return row;
  };
  QHBoxLayout* nameRow = stepRow(true, {"cmdA", "cmdBack", "cmdRange", "cmdUp", "cmdZ"}, "Z", namesRange_);
  QHBoxLayout* numberRow =
      stepRow(false, {"Command1", "Command2", "Command3", "Command4", "Command5"}, "400", numbersRange_);

  // The save button goes among these controls on the two-speaker screen only; with three speakers
  // it joins the header further down.
  if (three_) {
    col->addWidget(menu);
    col->addLayout(lastRow);
    col->addWidget(searchBox);
    col->addLayout(nameRow);
    col->addLayout(numberRow);
    col->addStretch();
  } else {
    col->addLayout(lastRow);
    col->addWidget(searchBox);
    col->addWidget(saveButton);
    col->addLayout(nameRow);
    col->addLayout(numberRow);
    col->addWidget(menu);
    col->addStretch();
  }

  // The header: the team and its speakers.
  auto* header = new QHBoxLayout;
  topName_ = makeBox("txtTopName", 260, 0, true);
  header->addWidget(topName_);
  // With two speakers the third entry of speakers_ stays null, which putCard and typedCard both
  // test for.
  for (int i = 0; i < (three_ ? 3 : 2); ++i) {
    speakers_[static_cast<std::size_t>(i)] = makeBox(QString("txtSkrNames(%1)").arg(i), 170, 0, true);
    // A speaker's whole name, the record's 24 characters.
    FitBoxToName(speakers_[static_cast<std::size_t>(i)], 24);
    header->addWidget(speakers_[static_cast<std::size_t>(i)]);
  }
  if (three_) header->addWidget(saveButton);
  header->addStretch();

  // The grid: eight rounds of three lines.
  auto* gridHost = new QWidget;
  auto* grid = new QGridLayout(gridHost);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(1);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QLabel(three_ ? kHeading3 : kHeading2);
  heading->setObjectName("Label1(0)");
  // The column span of -1 stretches the heading to the right edge of the grid, however many
  // columns the slots add.
  grid->addWidget(heading, 0, 0, 1, -1);
  for (int r = 0; r < cards::kCardRows; ++r) {
    RowBoxes& row = rows_[static_cast<std::size_t>(r)];
    auto name = [r](const char* base) { return QString("%1(%2)").arg(base).arg(r); };
    row.rd = makeBox(name("txtRd"), 24, 0, true);
    row.side = makeBox(name("txtSide"), 24, 1, false);
    row.bye = makeBox(name("txtBye"), 24, 1, false);
    row.teamMetNum = makeBox(name("txtTeamMetNum"), 36, 3, false);
    row.teamAbbrev = makeBox(name("txtTeamAbbrev"), 110, 0, true);
    row.roomNum = makeBox(name("txtRoomNum"), 36, 3, false);
    row.room = makeBox(name("txtRoom"), 110, 0, true);
    // These boxes belong to the whole round, not to a judge. They carry slot 1 because box()
    // rejects a slot below 1 for every kind, even where it does not use the slot.
    where_[row.side] = {cards::CardBox::Side, 1, r};
    where_[row.bye] = {cards::CardBox::Bye, 1, r};
    where_[row.teamMetNum] = {cards::CardBox::TeamMet, 1, r};
    where_[row.roomNum] = {cards::CardBox::Room, 1, r};
    const int line0 = 1 + r * 3;
    int c = 0;
    for (QLineEdit* b : {row.rd, row.side, row.bye, row.teamMetNum, row.teamAbbrev, row.roomNum, row.room})
      grid->addWidget(b, line0, c++);
    for (int k = 1; k <= cards::kCardSlots; ++k) {
      auto& s = row.slot[static_cast<std::size_t>(k - 1)];
      // Puts the slot number in first and the row after it: "txtJ%1S1" with k = 2 and r = 3
      // becomes "txtJ2S1(3)".
      auto slotName = [&](const char* base) { return name(QString(base).arg(k).toLatin1().constData()); };
      s[kJudgeNum] = makeBox(slotName("txtJudgeNum%1"), 36, 3, false);
      s[kJudge] = makeBox(slotName("txtJudge%1"), 130, 0, true);
      s[kWL] = makeBox(slotName("txtWL%1"), 24, 1, false);
      s[kS1] = makeBox(slotName("txtJ%1S1"), 44, 4, false);
      s[kR1] = makeBox(slotName("txtJ%1R1"), 24, 1, false);
      s[kS2] = makeBox(slotName("txtJ%1S2"), 44, 4, false);
      s[kR2] = makeBox(slotName("txtJ%1R2"), 24, 1, false);
      // Columns 0 to 6 hold the round's own seven boxes, so the judge boxes start at column 7.
      // Slot k sits on line0 + k - 1.
      int sc = 7;
      for (int i : {kJudgeNum, kJudge, kWL, kS1, kR1, kS2, kR2})
        grid->addWidget(s[static_cast<std::size_t>(i)], line0 + k - 1, sc++);
      // On the two-speaker screen these three entries stay null, so code that walks a whole slot
      // has to allow for missing boxes.
      if (three_) {
        s[kS3] = makeBox(slotName("txtJ%1S3"), 52, 0, false);
        // A rank is stored as one digit: the box takes only that.
        s[kR3] = makeBox(slotName("txtJ%1R3"), 24, 1, false);
        // The first slot's summary box carries no slot number: "txtTeam(0)", then "txtTeam2(0)"
        // and "txtTeam3(0)".
        s[kSummary] =
            makeBox(k == 1 ? name("txtTeam") : name(QString("txtTeam%1").arg(k).toLatin1().constData()), 52, 0, false);
        for (int i : {kS3, kR3, kSummary}) grid->addWidget(s[static_cast<std::size_t>(i)], line0 + k - 1, sc++);
      }
      const std::array<std::pair<int, cards::CardBox>, 7> keyed{{{kJudgeNum, cards::CardBox::JudgeNum},
                                                                 {kWL, cards::CardBox::Decision},
                                                                 {kS1, cards::CardBox::S1},
                                                                 {kR1, cards::CardBox::R1},
                                                                 {kS2, cards::CardBox::S2},
                                                                 {kR2, cards::CardBox::R2},
                                                                 {kS3, cards::CardBox::S3}}};
      // The null test drops S3 on the two-speaker screen. The judge's name box is not in the list,
      // so it is never checked on leaving.
      for (auto [i, f] : keyed)
        if (s[static_cast<std::size_t>(i)]) where_[s[static_cast<std::size_t>(i)]] = {f, k, r};
      if (three_) {
        where_[s[kR3]] = {cards::CardBox::R3, k, r};
        where_[s[kSummary]] = {cards::CardBox::Summary, k, r};
      }
    }
    // The second judge's name box takes Enter.
    judge2_[static_cast<std::size_t>(r)] = row.slot[1][kJudge];
    // The box can be focused by a click, but Tab passes it by.
    row.slot[1][kJudge]->setFocusPolicy(Qt::ClickFocus);
    row.slot[1][kJudge]->installEventFilter(this);
    grid->setRowMinimumHeight(line0 + 3, 6);
  }
  // where_ must be complete at this point: a box added to it later would get no key handling and
  // no check.
  for (auto& [obj, pos] : where_) obj->installEventFilter(this);

  // With three speakers the controls lie above the grid; with two they stand to its right, aligned
  // to the top.
  if (three_) {
    outer->addWidget(controls);
    outer->addLayout(header);
    outer->addWidget(gridHost);
  } else {
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(header);
    left->addWidget(gridHost);
    left->addStretch();
    body->addLayout(left);
    body->addWidget(controls, 0, Qt::AlignTop);
    body->addStretch();
    outer->addLayout(body);
  }
  outer->addStretch();
}

// Gives null for a row or slot out of range, and for S3, R3 and Summary on the two-speaker screen,
// where those boxes do not exist. Callers have to test the result.
QLineEdit* TeamCardScreen::box(cards::CardBox f, int slot, int row) const {
  if (row < 0 || row >= cards::kCardRows || slot < 1 || slot > cards::kCardSlots) return nullptr;
  const RowBoxes& r = rows_[static_cast<std::size_t>(row)];
  switch (f) {
    case cards::CardBox::Side: return r.side;
    case cards::CardBox::Bye: return r.bye;
    case cards::CardBox::TeamMet: return r.teamMetNum;
    case cards::CardBox::Room: return r.roomNum;
    default: return r.slot[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(SlotIndex(f))];
  }
}

// ---------------------------------------------------------------- activation

void TeamCardScreen::onActivated() {
  Tournament& tt = t();
  search_->setFocus(Qt::OtherFocusReason);
  // Called directly as well, because setFocus sends no focus event when the box already has the
  // focus; current_ and the selection are then still set.
  enteredBox(search_);
  if (cards::OpenTeamCards(tt)) showCard();
  // Format "K" records no ranks: the rank boxes are hidden.
  if (!cards::CardRanksShown(tt, three_))
    for (auto& row : rows_)
      for (auto& s : row.slot)
        for (int i : {kR1, kR2, kR3}) s[static_cast<std::size_t>(i)]->hide();
}

// ---------------------------------------------------------------- show and save

void TeamCardScreen::showCard() {
  std::optional<cards::TeamCard> c = cards::ShowTeamCard(t(), three_);
  // Without a card nothing changes: the boxes, shown_ and shownTeam_ still describe the previous
  // one. If CurrentTeam has moved on meanwhile, save() refuses, so the old card cannot be stored
  // under the new team.
  if (!c) return;
  shown_ = *c;
  shownTeam_ = t().CurrentTeam;
  putCard(*c);
}

// Overwrites every box, including typing that was not saved. No check runs here, since checks
// belong to leaving a box.
void TeamCardScreen::putCard(const cards::TeamCard& c) {
  topName_->setText(toQt(c.topName));
  for (std::size_t i = 0; i < speakers_.size(); ++i)
    if (speakers_[i]) speakers_[i]->setText(toQt(c.speakers[i]));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const cards::CardRow& src = c.rows[r];
    RowBoxes& row = rows_[r];
    row.rd->setText(toQt(src.rd));
    row.side->setText(toQt(src.side));
    row.bye->setText(toQt(src.bye));
    row.teamMetNum->setText(toQt(src.teamMetNum));
    row.teamAbbrev->setText(toQt(src.teamAbbrev));
    row.roomNum->setText(toQt(src.roomNum));
    row.room->setText(toQt(src.room));
    for (std::size_t k = 0; k < row.slot.size(); ++k) {
      const cards::CardSlot& s = src.slot[k];
      auto& b = row.slot[k];
      // The order of these texts must match SlotBox, because the same index picks the box and the
      // text. typedCard has the same list and has to change with it.
      const std::array<const std::string*, 10> texts{&s.judgeNum, &s.judge, &s.wl, &s.s1, &s.r1,
                                                     &s.s2,       &s.r2,    &s.s3, &s.r3, &s.summary};
      for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i]) b[i]->setText(toQt(*texts[i]));
    }
  }
}

// The reverse of putCard: reads the display boxes too and gives an empty string for a box this
// screen lacks. The limits are not filled in; the save takes them from shown_.
cards::TeamCard TeamCardScreen::typedCard() const {
  cards::TeamCard c;
  auto text = [](const QLineEdit* b) { return b ? fromQt(b->text()) : std::string(); };
  c.topName = text(topName_);
  for (std::size_t i = 0; i < speakers_.size(); ++i) c.speakers[i] = text(speakers_[i]);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const RowBoxes& row = rows_[r];
    cards::CardRow& dst = c.rows[r];
    dst.rd = text(row.rd);
    dst.side = text(row.side);
    dst.bye = text(row.bye);
    dst.teamMetNum = text(row.teamMetNum);
    dst.teamAbbrev = text(row.teamAbbrev);
    dst.roomNum = text(row.roomNum);
    dst.room = text(row.room);
    for (std::size_t k = 0; k < row.slot.size(); ++k) {
      cards::CardSlot& s = dst.slot[k];
      const auto& b = row.slot[k];
      const std::array<std::string*, 10> texts{&s.judgeNum, &s.judge, &s.wl, &s.s1, &s.r1,
                                               &s.s2,       &s.r2,    &s.s3, &s.r3, &s.summary};
      for (std::size_t i = 0; i < b.size(); ++i) *texts[i] = text(b[i]);
    }
  }
  return c;
}

void TeamCardScreen::save() {
  guarded([this] {
    Tournament& tt = t();
    // shownTeam_ is 0 until a card has been shown. A CurrentTeam that differs from it means the
    // boxes hold another team's card, so nothing is written.
    if (shownTeam_ == 0 || tt.CurrentTeam != shownTeam_) {
      dialogs().message(kNoCardShown, Icon::Exclamation);
      return;
    }
    // Takes the stored card and the typed one together, so that the two can be compared.
    std::optional<std::string> last = cards::SaveTeamCard(tt, shown_, typedCard(), three_);
    // The boxes keep what was typed; the next save compares them with what
    // is stored now, under the same limits.
    if (std::optional<cards::TeamCard> stored = cards::ShowTeamCard(tt, three_)) shown_ = *stored;
    // Without a text from the save, the box keeps its previous content.
    if (last) last_->setText(toQt(*last));
  });
}

// ---------------------------------------------------------------- stepping and search

void TeamCardScreen::step(bool names, cards::ListMove move, double xTwips) {
  // The new card is shown before the focus moves to the first round's side box. focusBox moves it
  // with the checks muted, so no box is tested against a card it was not typed for.
  guarded([&] {
    cards::StepTeamList(t(), names, move, xTwips);
    showCard();
    focusBox(rows_[0].side);
  });
}

void TeamCardScreen::search() {
  // A search without a match beeps and leaves the card on screen as it is.
  guarded([this] {
    if (cards::SearchTeam(t(), fromQt(search_->text()))) showCard();
    else QApplication::beep();
  });
}

// ---------------------------------------------------------------- focus and checks

void TeamCardScreen::focusBox(QLineEdit* b) {
  if (!b) return;
  // setFocus delivers the focus events of the old and the new box before it returns. With moving_
  // set eventFilter ignores both; otherwise moveOn, which has already called leaveBox, would have
  // the old box checked a second time.
  moving_ = true;
  b->setFocus(Qt::OtherFocusReason);
  moving_ = false;
  enteredBox(b);
}

// Selecting the whole text makes the next typed character replace it. forgetPresses goes with
// notePress and ownsRelease, by which eventFilter decides whether a key release counts for a box.
void TeamCardScreen::enteredBox(QLineEdit* b) {
  current_ = b;
  forgetPresses(b);
  b->selectAll();
}

// Checks the text against the limits of the shown card and the stored text of the same box. A
// refusal clears the box and takes the focus back; otherwise the box may get a corrected text, a
// name beside it or just a message, and the move goes ahead. A box outside where_ passes
// unchecked.
bool TeamCardScreen::leaveBox(QLineEdit* b) {
  auto it = where_.find(b);
  if (it == where_.end()) return true;
  const cards::BoxPos& at = it->second;
  cards::CheckResult res =
      cards::CheckCardBox(t(), at.field, fromQt(b->text()), shown_.limits, cards::CardBoxText(shown_, at));
  if (res.refused) {
    // The message takes the focus from the box. checking_ keeps that from starting the same check
    // again while the message is open.
    checking_ = true;
    dialogs().message(res.message, Icon::Critical);
    checking_ = false;
    b->clear();
    focusBox(b);
    // The Enter that closes the message may be released over the box. With the flag at 1,
    // gridKeyUp does not move on at its next release but sets the flag back to 0.
    t().IgnoreNextEnter = 1;
    return false;
  }
  if (res.text) b->setText(toQt(*res.text));
  // A number that was looked up brings the name for the display box next to it. The message below
  // is shown only when there is no name.
  if (res.name) {
    QLineEdit* nameBox = nullptr;
    const RowBoxes& row = rows_[static_cast<std::size_t>(at.row)];
    if (at.field == cards::CardBox::TeamMet) nameBox = row.teamAbbrev;
    if (at.field == cards::CardBox::Room) nameBox = row.room;
    if (at.field == cards::CardBox::JudgeNum) nameBox = row.slot[static_cast<std::size_t>(at.slot - 1)][kJudge];
    if (nameBox) nameBox->setText(toQt(*res.name));
  } else if (!res.message.empty()) {
    checking_ = true;
    dialogs().message(res.message, Icon::Critical);
    checking_ = false;
  }
  return true;
}

void TeamCardScreen::moveOn(const cards::BoxPos& from) {
  std::optional<cards::BoxPos> next = cards::NextCardBox(from, t().PanelJudgeCount, cards::CardRanksShown(t(), three_));
  if (!next) return;
  QLineEdit* target = box(next->field, next->slot, next->row);
  // gridKeyUp can call this twice for one key, once for Enter and once for a full box. The second
  // call arrives at the same target, which is current_ by then, and stops here.
  if (!target || target == current_) return;
  // On a refusal leaveBox has already put the focus back, so there is nothing left to do.
  if (current_ && !leaveBox(current_)) return;
  focusBox(target);
}

void TeamCardScreen::gridKeyUp(const cards::BoxPos& at, QLineEdit* b, bool enter) {
  Tournament& tt = t();
  if (enter && tt.IgnoreNextEnter == 0) moveOn(at);
  else tt.IgnoreNextEnter = 0;
  // The text must be longer than the fill length, not equal to it: with a fill length of 2 the
  // third character moves on. A refused box has been cleared and stays put.
  if (b->text().size() > cards::FillLength(at.field)) moveOn(at);
}

bool TeamCardScreen::eventFilter(QObject* watched, QEvent* e) {
  auto it = where_.find(watched);
  // grid is false for a box in where_ whose kind has no key handling; such a box is still checked
  // when it loses the focus.
  const bool grid = it != where_.end() && cards::HasKeys(it->second.field);
  const bool judge2 = std::find(judge2_.begin(), judge2_.end(), watched) != judge2_.end();
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(e);
      // Repeats of a held key are skipped here and on release, so holding a key counts as one
      // press.
      if (!ke->isAutoRepeat()) notePress(watched, *ke);
      // The letter boxes take every typed letter as a capital.
      if (grid && IsLetterBox(it->second.field)) {
        const QString typed = ke->text();
        // insert() replaces a selection and respects the box's length limit, as typing would.
        // Returning true drops the original key press, or the small letter would be entered as
        // well.
        if (typed.size() == 1 && typed != typed.toUpper() && ke->key() != Qt::Key_Backspace) {
          static_cast<QLineEdit*>(watched)->insert(typed.toUpper());
          return true;
        }
      }
      return false;
    }
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(e);
      if (ke->isAutoRepeat() || !ownsRelease(watched, *ke)) return false;
      const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
      guarded([&] {
        if (watched == search_) {
          if (enter) search();
        } else if (grid) {
          gridKeyUp(it->second, static_cast<QLineEdit*>(watched), enter);
        } else if (judge2) {
          Tournament& tt = t();
          if (enter && tt.IgnoreNextEnter == 0) {
            // The position in judge2_ is the round's row, so Enter on the second judge's name goes
            // to that judge's first points box in the same round. No check is needed, as the name
            // box is not in where_.
            const int row = static_cast<int>(std::find(judge2_.begin(), judge2_.end(), watched) - judge2_.begin());
            focusBox(box(cards::CardBox::S1, 2, row));
          } else {
            tt.IgnoreNextEnter = 0;
          }
        }
      });
      return false;
    }
    case QEvent::FocusIn:
      // Covers a focus change by mouse or Tab. The cast gives null for the two pointer buttons,
      // which share this filter but are not text boxes.
      if (!moving_)
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) enteredBox(edit);
      return false;
    case QEvent::FocusOut: {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      // Only a move within the screen leaves a box; a message box or another window does not.
      if (moving_ || checking_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
      // The result is not needed: the focus is already on its way, and a refusal brings it back
      // from within leaveBox.
      if (it != where_.end()) guarded([&] { leaveBox(static_cast<QLineEdit*>(watched)); });
      return false;
    }
    case QEvent::MouseButtonRelease: {
      if (watched == namesRange_ || watched == numbersRange_) {
        auto* b = static_cast<QWidget*>(watched);
        // Scales the click to 0 to 1000 across the button. At 96 dpi the button is 96 * 1000 /
        // 1440 = 66 pixels wide, so a click at 33 gives 500. The minimum of 1 prevents a division
        // by zero.
        const double x = static_cast<QMouseEvent*>(e)->position().x() * 1000.0 / std::max(1, b->width());
        step(watched == namesRange_, cards::ListMove::Pointer, x);
      }
      return false;
    }
    default: return false;
  }
}

KALV_REGISTER_SCREEN(frm4Change)
KALV_REGISTER_SCREEN(frm4Change3)

}  // namespace kalv
