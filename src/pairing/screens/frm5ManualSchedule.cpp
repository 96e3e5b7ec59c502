/*
 * Puts a form over the manual scheduling logic in m_, which holds the typed texts, results,
 * reports, pick list and wanted focus, while the widgets mirror it. Buttons, Enter, list clicks
 * and changes of division or round go through act(), which copies the typed texts in, runs the
 * action, sounds the beeps, redraws everything and moves the focus. The room option, the
 * judged-before box and other keys reach m_ directly, without a redraw. The constructor opens m_
 * first, then fits the rows to it and activates it.
 */
#include "pairing/screens/frm5ManualSchedule.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

namespace {

// The position is the row number that also indexes search_, number_ and found_ and their
// counterparts in m_, so these entries cannot be reordered alone.
const char* const kLabels[6] = {"AFF ", "NEG ", "Room", "Judge", "J 2 ", "J 3 "};

QColor colourOf(ListColour c) {
  switch (c) {
    case ListColour::Blue: return Qt::blue;
    case ListColour::Red: return Qt::red;
    case ListColour::Green: return QColor(0, 0x80, 0);
    default: return Qt::black;
  }
}

// Sets two roles because text boxes draw with Text and labels with WindowText; one function then
// serves both.
void paint(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

void showReport(QPlainTextEdit* box, const ReportBox& r) {
  const QString text = toQt(r.text);
  // setPlainText() would reset the cursor and scroll position, so an unchanged report is left
  // alone. The colour is set regardless, as it can change while the text stays the same.
  if (box->toPlainText() != text) box->setPlainText(text);
  paint(box, r.green ? QColor(0, 0x80, 0) : QColor(Qt::red));
}

}  // namespace

frm5ManualSchedule::frm5ManualSchedule(Session& s)
    : KalvScreen(s, "frm5ManualSchedule", "Manual Round Scheduling"), m_(s.t, s.dialogs) {
  auto* main = new QHBoxLayout(page());
  auto* left = new QVBoxLayout;
  main->addLayout(left, 3);

  auto* rows = new QGridLayout;
  for (int i = 0; i < 6; ++i) {
    const auto n = static_cast<std::size_t>(i);
    label_[n] = new QLabel(kLabels[i], page());
    label_[n]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    search_[n] = new QLineEdit(page());
    search_[n]->setObjectName(QStringLiteral("txtSearch%1").arg(i));
    search_[n]->installEventFilter(this);
    searchButton_[n] = new QPushButton("Search", page());
    searchButton_[n]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    // Clicking Search leaves the keyboard focus where it is; any move is then up to applyFocus().
    searchButton_[n]->setFocusPolicy(Qt::NoFocus);
    number_[n] = ShowBox(page(), QStringLiteral("txtNum%1").arg(i));
    number_[n]->setMaximumWidth(50);
    found_[n] = ShowBox(page(), QStringLiteral("txtFound%1").arg(i));
    rows->addWidget(label_[n], i, 0);
    rows->addWidget(search_[n], i, 1);
    rows->addWidget(searchButton_[n], i, 2);
    rows->addWidget(number_[n], i, 3);
    rows->addWidget(found_[n], i, 4);
    // The row is captured by value because the handler runs long after the loop variable is gone.
    connect(searchButton_[n], &QPushButton::clicked, this, [this, i] { act([this, i] { m_.searchButton(i); }); });
  }
  rows->setColumnStretch(4, 1);
  left->addLayout(rows);

  const auto report = [this, left](const char* title, const char* name) {
    auto* frame = new QGroupBox(title, page());
    auto* box = new QPlainTextEdit(frame);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setMaximumHeight(70);
    (new QVBoxLayout(frame))->addWidget(box);
    left->addWidget(frame);
    return box;
  };
  reportTeam_ = report("Team Assignment Report", "txtReportTeam");
  reportRoom_ = report("Room Assignment Report", "txtReportRoom");
  reportJudge_ = report("Judge Assignment Report", "txtReportJudge");
  last_ = ShowBox(page(), "txtLast");
  left->addWidget(last_);

  auto* options = new QHBoxLayout;
  QButtonGroup* rooms =
      OptionFrame(page(), options, "Assign Rooms?", "optRoom%1", {"Auto Rooms", "Manual Rooms"}, {.column = true});
  autoRooms_ = static_cast<QRadioButton*>(rooms->button(0));
  manualRooms_ = static_cast<QRadioButton*>(rooms->button(1));
  // Choosing Manual unchecks Auto, which also fires toggled, so this one connection keeps the flag
  // right in both directions.
  connect(autoRooms_, &QRadioButton::toggled, this, [this](bool on) { m_.autoRooms = on; });
  divisions_ = new DivisionFrame(t(), page(), "  Division?");
  rounds_ = new RoundFrame(t(), page(), "   Round?");
  options->addWidget(divisions_);
  options->addWidget(rounds_);
  options->addStretch(1);
  left->addLayout(options);
  left->addStretch(1);
  const auto roundChosen = [this] { act([this] { m_.roundChosen(); }); };
  connect(divisions_, &DivisionFrame::changed, this, roundChosen);
  connect(rounds_, &RoundFrame::changed, this, roundChosen);

  auto* right = new QVBoxLayout;
  main->addLayout(right, 2);
  total_ = new QLabel(page());
  total_->setObjectName("labTotalOut");
  right->addWidget(total_);
  for (int k = 0; k < ManualList::kShown; ++k) {
    auto* l = new QLabel(page());
    l->setObjectName(QStringLiteral("labOut%1").arg(k));
    l->installEventFilter(this);
    l->setCursor(Qt::PointingHandCursor);
    right->addWidget(l);
    // The label's place in out_ is the index into the list entries, both for drawing and for
    // clicks.
    out_.push_back(l);
  }
  before_ = new QCheckBox("Show Judges Who Have Judged a Team Before", page());
  before_->setObjectName("chkBefore");
  before_->setFocusPolicy(Qt::NoFocus);
  connect(before_, &QCheckBox::toggled, this, [this](bool on) { m_.judgedBefore = on; });
  right->addWidget(before_);
  right->addStretch(1);

  auto* buttons = new QHBoxLayout;
  save_ = new QPushButton("Save Debate", this);
  save_->setObjectName("cmdSave");
  auto* bye = new QPushButton("Assign a bye to team in Aff Box", this);
  bye->setObjectName("cmdBye");
  auto* cancel = new QPushButton(LineBrokenCaption("Cancel -- Do Not   Save Debate"), this);
  cancel->setObjectName("cmdCancel");
  auto* menu = new QPushButton("Main Menu", this);
  menu->setObjectName("cmdMainMenu");
  for (auto* b : {save_, bye, cancel, menu}) buttons->addWidget(b);
  pinBelow(buttons);
  connect(save_, &QPushButton::clicked, this, [this] { act([this] { m_.save(); }); });
  connect(bye, &QPushButton::clicked, this, [this] { act([this] { m_.bye(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { act([this] { m_.cancel(); }); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });

  setWindowState(windowState() | Qt::WindowMaximized);
  // act() redraws every widget, so all of them must exist by now. open() comes before setUpRows(),
  // which reads the room choice and the number of judge slots from m_.
  act([this] { m_.open(); });
  setUpRows();
  onActivated();
}

void frm5ManualSchedule::setUpRows() {
  {
    QSignalBlocker block(autoRooms_);
    autoRooms_->setChecked(m_.autoRooms);
  }
  divisions_->refresh();
  rounds_->refresh();
  const int slotCount = m_.judgeSlots();
  for (int i = kJudge2Row; i <= kJudge3Row; ++i) {
    const auto n = static_cast<std::size_t>(i);
    // Turns the row into a slot number: the row after the first judge's gives 1 + 1 = 2. With two
    // judge slots the second row is used, and the third, 3 <= 2, is not.
    const bool used = i - kJudge1Row + 1 <= slotCount;
    // The casts give the braced list a single element type; the loop would not compile with three
    // different pointer types.
    for (QWidget* w : {static_cast<QWidget*>(search_[n]), static_cast<QWidget*>(searchButton_[n]),
                       static_cast<QWidget*>(label_[n])}) {
      w->setEnabled(used);
      w->setVisible(used);
    }
    // The number and name boxes of a third slot out of use stay, empty; a
    // second slot out of use goes altogether.
    const bool boxesShown = used || i == kJudge3Row;
    number_[n]->setVisible(boxesShown);
    found_[n]->setVisible(boxesShown);
  }
  label_[kJudge1Row]->setText("Judge");
}

void frm5ManualSchedule::onActivated() {
  act([this] { m_.activated(); });
}

// The typed texts must go into m_ first, because showState() writes m_.search back into the boxes
// and would otherwise replace fresh typing with older text.
void frm5ManualSchedule::act(const std::function<void()>& action) {
  for (std::size_t n = 0; n < search_.size(); ++n) m_.search[n] = fromQt(search_[n]->text());
  guarded(action);
  for (int b = 0; b < m_.boxes.beeps; ++b) QApplication::beep();
  // Cleared once sounded, or the next action would repeat these beeps.
  m_.boxes.beeps = 0;
  showState();
  applyFocus();
}

void frm5ManualSchedule::showState() {
  for (std::size_t n = 0; n < 6; ++n) {
    const QString typed = toQt(m_.search[n]);
    // setText() moves the cursor to the end and drops the selection, so a box that already shows
    // the right text is not touched.
    if (search_[n]->text() != typed) search_[n]->setText(typed);
    number_[n]->setText(toQt(m_.boxes.number[n]));
    found_[n]->setText(toQt(m_.boxes.name[n]));
  }
  showReport(reportTeam_, m_.boxes.team);
  showReport(reportRoom_, m_.boxes.room);
  showReport(reportJudge_, m_.boxes.judge);
  last_->setText(toQt(m_.last));
  total_->setText(toQt(m_.list.title));
  paint(total_, colourOf(m_.list.titleColour));
  // Labels are reused from one list to the next, so text, colour and strike-out are set anew for
  // each entry, and labels beyond the last entry are cleared. With 5 entries the labels 0 to 4 are
  // filled and the rest blank; entries beyond the number of labels are not drawn.
  for (std::size_t k = 0; k < out_.size(); ++k) {
    QLabel* l = out_[k];
    if (k < m_.list.entries.size()) {
      const ListEntry& e = m_.list.entries[k];
      l->setText(toQt(e.caption));
      paint(l, colourOf(e.colour));
      QFont f = l->font();
      f.setStrikeOut(e.struck);
      l->setFont(f);
    } else {
      l->clear();
    }
  }
}

void frm5ManualSchedule::applyFocus() {
  QWidget* target = nullptr;
  switch (m_.focus) {
    case ManualFocus::Aff: target = search_[kAffRow]; break;
    case ManualFocus::Neg: target = search_[kNegRow]; break;
    case ManualFocus::Room: target = search_[kRoomRow]; break;
    case ManualFocus::Judge1: target = search_[kJudge1Row]; break;
    case ManualFocus::Judge2: target = search_[kJudge2Row]; break;
    case ManualFocus::Judge3: target = search_[kJudge3Row]; break;
    case ManualFocus::Save: target = save_; break;
    case ManualFocus::Stay: break;
  }
  // A focus request counts once. After this reset, an action that asks for nothing leaves the
  // focus alone.
  m_.focus = ManualFocus::Stay;
  // A box that is not visible, such as an unused judge row or any box before the screen is shown,
  // gets no focus, and the request is dropped rather than kept.
  if (target && target->isVisible()) target->setFocus(Qt::OtherFocusReason);
}

bool frm5ManualSchedule::eventFilter(QObject* watched, QEvent* e) {
  for (std::size_t n = 0; n < search_.size(); ++n) {
    if (watched != search_[n]) continue;
    const int row = static_cast<int>(n);
    switch (e->type()) {
      // Presses are only noted here; the work happens on release, which is matched against them.
      case QEvent::KeyPress: notePress(watched, *static_cast<QKeyEvent*>(e)); break;
      case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        // A key held down sends auto-repeat releases, which are skipped so that one long Enter
        // acts once. A release that ownsRelease() does not tie to this box is skipped as well.
        if (ke->isAutoRepeat() || !ownsRelease(watched, *ke)) break;
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) act([this, row] { m_.enterPressed(row); });
        else m_.otherKey();
        break;
      }
      case QEvent::FocusIn: {
        forgetPresses(watched);
        // Waits until the current event has been handled: a mouse press that brings the focus
        // places the cursor afterwards and would undo a selection made right now.
        QTimer::singleShot(0, search_[n], &QLineEdit::selectAll);
        break;
      }
      default: break;
    }
    // Returning false lets the box still process the key or focus event, so typing works as usual.
    return false;
  }
  const int k = click_.clicked(watched, e, out_);
  // A negative index means that the event was not a click on one of the list labels.
  if (k >= 0) act([this, k] { m_.listClicked(k); });
  return false;
}

KALV_REGISTER_SCREEN(frm5ManualSchedule)

}  // namespace kalv
