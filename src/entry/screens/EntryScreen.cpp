/*
 * Joins a record editor to a Qt screen. Controls made here are listed in bindings_ with pointers
 * to the editor's fields. run() carries an action through: gather copies controls to fields, the
 * action works on the fields, scatter copies them back, and applyRequests does the focus change
 * and beep the editor asked for. running_ keeps events raised meanwhile from starting a second
 * action. The event filter turns key, focus and mouse events of watched controls into such runs.
 * The bound fields must live as long as the screen uses them.
 */
#include "entry/screens/EntryScreen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

namespace {

// Drops carriage returns, so "a\r\nb" becomes "a\nb", the form toPlainText gives back. Otherwise
// scatter would find a difference each time and reset the note along with its cursor.
QString toQtLines(const std::string& s) {
  std::string text;
  for (char c : s)
    if (c != '\r') text += c;
  return toQt(text);
}

}  // namespace

// Gives the key codes the editors compare with: 5 is 53 on the main keyboard and 101 on the
// keypad. Tab gives 0, which eventFilter drops; a key not listed gives 255, so it still counts as
// a key.
int EntryKeyCode(const QKeyEvent& e) {
  int k = e.key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter) return 13;
  if (k == Qt::Key_Tab || k == Qt::Key_Backtab) return 0;
  if (k >= Qt::Key_0 && k <= Qt::Key_9)
    return (e.modifiers() & Qt::KeypadModifier) ? 96 + (k - Qt::Key_0) : 48 + (k - Qt::Key_0);
  // Qt's codes for A to Z are those of the capital letters, with or without Shift, so they pass
  // unchanged.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 255;
  }
}

// One entry of the table that gather and scatter walk. kind decides which pointers are used; the
// others stay null. Options uses group and has no widget. Edit, Note, Check and Options go both
// ways, while Label, Title, Enabled and Visible go from editor to screen only.
struct EntryScreen::Binding {
  enum Kind { Edit, Note, Check, Options, Label, Title, Enabled, Visible };
  Kind kind;
  QWidget* widget = nullptr;
  QButtonGroup* group = nullptr;
  std::string* text = nullptr;
  bool* flag = nullptr;
  const bool* state = nullptr;
  int* number = nullptr;
  const int* length = nullptr;  // the maximum length of an Edit box, when the editor sets it
};

// An editor that is a member of the derived screen is not built yet at this point, so buildFrame
// takes addresses of frame_'s fields and calls its methods only from later clicks.
EntryScreen::EntryScreen(Session& s, const std::string& name, const std::string& caption, RecordFrame& frame,
                         const FrameCaptions& captions)
    : KalvScreen(s, name, caption), frame_(frame), helpTopic_(captions.helpTopic) {
  buildFrame(captions);
  // The screen's own controls go on page(), which scrolls; the frame stays in view below it.
  pinBelow(frameControls_);
}

// Defined here because destroying bindings_ needs the complete Binding type, which the header does
// not have.
EntryScreen::~EntryScreen() = default;

// The screen's own name gives the screen itself, as findChild looks at its descendants only. An
// unknown name gives null, which callers have to test.
QWidget* EntryScreen::control(const std::string& name) const {
  if (objectName().toStdString() == name) return const_cast<EntryScreen*>(this);
  return findChild<QWidget*>(QString::fromStdString(name));
}

// ------------------------------------------------------------------- controls

int EntryScreen::arrayIndex(const std::string& control, const std::string& array) {
  // The shortest match is the array name plus three characters. For the array chkRd, "chkRd(5)"
  // gives 5, while "chkRd()", "chkRd(a)" and "chkRdX(5)" give -1.
  if (control.size() < array.size() + 3 || control.compare(0, array.size(), array) != 0 ||
      control[array.size()] != '(' || control.back() != ')')
    return -1;
  std::string digits = control.substr(array.size() + 1, control.size() - array.size() - 2);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(digits);
}

// A maxLength of 0 or less leaves Qt's own limit. The box is watched, so its keys and focus
// changes start runs; boxes from showBox and noteBox are not.
QLineEdit* EntryScreen::edit(const QString& name, std::string* box, int maxLength) {
  QLineEdit* e = Box(this, name);
  if (maxLength > 0) e->setMaxLength(maxLength);
  bindings_.push_back({Binding::Edit, e, nullptr, box});
  watch(e);
  return e;
}

// For a limit the editor changes while the screen is open. It is stored in the entry the other
// edit() has just added, so that call must keep adding its binding last.
QLineEdit* EntryScreen::edit(const QString& name, std::string* box, const int* maxLength) {
  QLineEdit* e = edit(name, box);
  bindings_.back().length = maxLength;
  return e;
}

QLineEdit* EntryScreen::showBox(const QString& name, std::string* box) {
  QLineEdit* e = ShowBox(this, name);
  bindings_.push_back({Binding::Edit, e, nullptr, box});
  return e;
}

QPlainTextEdit* EntryScreen::noteBox(const QString& name, std::string* box) {
  auto* e = new QPlainTextEdit(this);
  e->setObjectName(name);
  // Tab moves on to the next control instead of putting a tab into the note.
  e->setTabChangesFocus(true);
  bindings_.push_back({Binding::Note, e, nullptr, box});
  return e;
}

QCheckBox* EntryScreen::check(const QString& name, const QString& caption, bool* box) {
  QCheckBox* c = Check(this, name, caption);
  Binding b{Binding::Check, c};
  b.flag = box;
  bindings_.push_back(b);
  return c;
}

QLabel* EntryScreen::label(const QString& name, std::string* box) {
  QLabel* l = Label(this, name);
  bindings_.push_back({Binding::Label, l, nullptr, box});
  return l;
}

// An empty action leaves the click unconnected; the range buttons use this, as they act on the
// mouse release instead.
QPushButton* EntryScreen::button(const QString& name, const QString& caption, const std::function<void()>& action) {
  QPushButton* b = Button(this, name, caption);
  if (action) connect(b, &QPushButton::clicked, this, [this, action] { run(action); });
  return b;
}

// The buttons are named by index after the group and are not laid out here; made hands them to the
// caller for that. A button group is no widget, so the binding carries group alone.
QButtonGroup* EntryScreen::options(const QString& name, const QStringList& captions, int* box, int firstId,
                                   std::vector<QWidget*>* made) {
  QButtonGroup* group = AddOptions(this, nullptr, name + "(%1)", captions, firstId);
  group->setObjectName(name);
  if (made)
    for (QAbstractButton* r : group->buttons()) made->push_back(r);
  Binding b{Binding::Options, nullptr, group};
  b.number = box;
  bindings_.push_back(b);
  return group;
}

QGroupBox* EntryScreen::nameFrame(const QString& title, const char* numberName, std::string* number, bool numberTyped,
                                  const char* nameName, std::string* name, int nameLength) {
  auto* g = Frame(nullptr, "fraName", title);
  auto* lay = new QHBoxLayout(g);
  QLineEdit* numberBox = numberTyped ? edit(numberName, number, 3) : showBox(numberName, number);
  numberBox->setMaximumWidth(60);
  lay->addWidget(numberBox);
  lay->addWidget(edit(nameName, name, nameLength));
  return g;
}

// One flag governs the note and all eight round boxes; a null enabled leaves them without such a
// binding.
QGroupBox* EntryScreen::notesFrame(std::string* text, std::array<bool, 8>* rounds, const bool* enabled) {
  auto* g = Frame(nullptr, "fraNotes", "NOTES");
  auto* lay = new QGridLayout(g);
  QPlainTextEdit* notes = noteBox("txtNotes", text);
  if (enabled) bindEnabled(notes, enabled);
  lay->addWidget(notes, 0, 0, 1, 9);
  lay->addWidget(new QLabel("Display on Screen in:", g), 1, 0);
  for (int r = 0; r < 8; ++r) {
    QCheckBox* c = check(QStringLiteral("chkRd(%1)").arg(r), QStringLiteral("Rd %1").arg(r + 1),
                         &(*rounds)[static_cast<std::size_t>(r)]);
    if (enabled) bindEnabled(c, enabled);
    lay->addWidget(c, 1, r + 1);
  }
  return g;
}

// flags must hold one bool per caption, and so must enabled unless it is null, since box i uses
// flags + i and enabled + i. Without changed a click starts no action, and the tick is picked up
// by the next gather.
QGroupBox* EntryScreen::checkRow(const QString& frameName, const QString& title, const QString& array,
                                 const QStringList& captions, bool* flags, const std::function<void(int)>& changed,
                                 const bool* enabled) {
  auto* g = Frame(nullptr, frameName, title);
  auto* lay = new QHBoxLayout(g);
  for (int i = 0; i < captions.size(); ++i) {
    QCheckBox* c = check(QStringLiteral("%1(%2)").arg(array).arg(i), captions[i], flags + i);
    if (enabled) bindEnabled(c, enabled + i);
    if (changed) connect(c, &QCheckBox::clicked, this, [this, changed, i] { run([changed, i] { changed(i); }); });
    lay->addWidget(c);
  }
  return g;
}

QGroupBox* EntryScreen::optionFrame(const QString& frameName, const QString& title, const QString& array,
                                    const QStringList& captions, int* box, int firstId, QButtonGroup** group) {
  auto* g = Frame(nullptr, frameName, title);
  auto* lay = new QHBoxLayout(g);
  std::vector<QWidget*> made;
  QButtonGroup* buttons = options(array, captions, box, firstId, &made);
  for (QWidget* w : made) lay->addWidget(w);
  if (group) *group = buttons;
  return g;
}

QGroupBox* EntryScreen::availabilityTable(const QString& title, const AvailabilityTable* table) {
  auto* g = Frame(nullptr, "fraAvailable", title);
  auto* grid = new QGridLayout(g);
  grid->setSpacing(1);
  // Columns 0 to 8 are headed Rd 1 to Rd 9, and columns 9 to 14 E 1 to E 6 (9 - 8 = 1).
  for (int c = 0; c < 15; ++c)
    grid->addWidget(new QLabel(c < 9 ? QStringLiteral("Rd %1").arg(c + 1) : QStringLiteral("E %1").arg(c - 8), g), 0,
                    c + 1);
  const char* rows[] = {"ALL Divisions", "Division 1", "Division 2", "Division 3", "Division 4"};
  for (int r = 0; r < 5; ++r) {
    grid->addWidget(new QLabel(rows[r], g), r + 1, 0);
    for (int c = 0; c < 15; ++c) {
      auto* box = new QLineEdit(g);
      // Numbered and stored row by row, 15 to a row: row 2, column 3 is box 33. scatter finds the
      // boxes by the same sum, so the order of the loops matters.
      box->setObjectName(QStringLiteral("txtRdCount(%1)").arg(r * 15 + c));
      box->setReadOnly(true);
      box->setFocusPolicy(Qt::NoFocus);
      box->setMaximumWidth(36);
      box->setAlignment(Qt::AlignCenter);
      grid->addWidget(box, r + 1, c + 1);
      tableBoxes_.push_back(box);
    }
  }
  // Stays null on a screen without the table, and scatter then skips it. There is room for one
  // table per screen.
  table_ = table;
  return g;
}

// textEdited is not sent for setText, so the correction does not call itself. setText moves the
// cursor to the end, hence the restoring: typing b between A and C leaves the cursor after the B
// of ABC.
void EntryScreen::upperCaseTyping(QLineEdit* box) {
  QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& typed) {
    QString upper = toQt(UCase(fromQt(typed)));
    if (upper == typed) return;
    int cursor = box->cursorPosition();
    box->setText(upper);
    box->setCursorPosition(cursor);
  });
}

void EntryScreen::bindTitle(QGroupBox* g, std::string* text) {
  bindings_.push_back({Binding::Title, g, nullptr, text});
}

void EntryScreen::bindEnabled(QWidget* w, const bool* on) {
  Binding b{Binding::Enabled, w};
  b.state = on;
  bindings_.push_back(b);
}

void EntryScreen::bindVisible(QWidget* w, const bool* on) {
  Binding b{Binding::Visible, w};
  b.state = on;
  bindings_.push_back(b);
}

void EntryScreen::watch(QWidget* w) { w->installEventFilter(this); }

void EntryScreen::gather() {
  for (Binding& b : bindings_) {
    switch (b.kind) {
      case Binding::Edit: *b.text = fromQt(static_cast<QLineEdit*>(b.widget)->text()); break;
      case Binding::Note: *b.text = LinesText(static_cast<QPlainTextEdit*>(b.widget)->toPlainText()); break;
      case Binding::Check: *b.flag = static_cast<QCheckBox*>(b.widget)->isChecked(); break;
      // With no option chosen checkedId gives -1, and so the field becomes -1.
      case Binding::Options: *b.number = b.group->checkedId(); break;
      default: break;
    }
  }
}

void EntryScreen::scatter() {
  for (Binding& b : bindings_) {
    // Values set here must not look like changes by the operator to anything connected to the
    // control. For Options the widget is null and the group is blocked.
    QSignalBlocker block(b.widget ? static_cast<QObject*>(b.widget) : static_cast<QObject*>(b.group));
    switch (b.kind) {
      case Binding::Edit: {
        auto* e = static_cast<QLineEdit*>(b.widget);
        // The length first: a text longer than the old one is not cut.
        if (b.length && e->maxLength() != *b.length) e->setMaxLength(*b.length);
        QString want = toQt(*b.text);
        // Written only when it differs, because setText would lose the cursor position and
        // selection of the box the operator is in.
        if (e->text() != want) e->setText(want);
        break;
      }
      case Binding::Note: {
        auto* e = static_cast<QPlainTextEdit*>(b.widget);
        QString want = toQtLines(*b.text);
        if (e->toPlainText() != want) e->setPlainText(want);
        break;
      }
      case Binding::Check: {
        auto* c = static_cast<QCheckBox*>(b.widget);
        if (c->isChecked() != *b.flag) c->setChecked(*b.flag);
        break;
      }
      case Binding::Options: {
        if (b.group->checkedId() == *b.number) break;
        QAbstractButton* target = b.group->button(*b.number);
        if (target) {
          target->setChecked(true);
        } else {
          // A number without a button, such as -1, means that none is checked. An exclusive group
          // does not let its checked button be unchecked, so that rule is lifted for the moment.
          b.group->setExclusive(false);
          for (QAbstractButton* r : b.group->buttons()) r->setChecked(false);
          b.group->setExclusive(true);
        }
        break;
      }
      case Binding::Label: static_cast<QLabel*>(b.widget)->setText(toQt(*b.text)); break;
      case Binding::Title: static_cast<QGroupBox*>(b.widget)->setTitle(CaptionText(toQt(*b.text))); break;
      case Binding::Enabled: b.widget->setEnabled(*b.state); break;
      case Binding::Visible:
        // Equal values mean a change is due: hidden but wanted, or shown but not wanted. isHidden
        // is asked because isVisible is also false while the window itself is not shown.
        if (b.widget->isHidden() == *b.state) b.widget->setVisible(*b.state);
        break;
    }
  }
  if (table_)
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 15; ++c) {
        QString v = QString::number((*table_)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        QLineEdit* box = tableBoxes_[static_cast<std::size_t>(r * 15 + c)];
        if (box->text() != v) box->setText(v);
      }
  // The controls hold their new values by now. Within run() running_ is still set, so a run
  // started from afterShow would be dropped.
  afterShow();
}

// ------------------------------------------------------------------ the frame

void EntryScreen::buildFrame(const FrameCaptions& c) {
  frameControls_ = new QWidget(this);
  frameControls_->setObjectName("fraControls");
  auto* outer = new QVBoxLayout(frameControls_);
  outer->setContentsMargins(0, 0, 0, 0);

  auto* strips = new QGridLayout;
  struct StripButton {
    const char* name;
    QString caption;
    StripList list;
    StripMove move;
  };
  // The order gives the place: index / 5 is the row and index % 5 the column, so Command3 at index
  // 7 sits in row 1, column 2. Names fill the upper row, numbers the lower.
  const StripButton buttons[] = {
      {"cmdA", "A", StripList::Names, StripMove::First},
      {"cmdBack", "<", StripList::Names, StripMove::Previous},
      {"cmdRange", c.rangeWord, StripList::Names, StripMove::Range},
      {"cmdUp", ">", StripList::Names, StripMove::Next},
      {"cmdZ", "Z", StripList::Names, StripMove::Last},
      {"Command1", c.firstNumber, StripList::Numbers, StripMove::First},
      {"Command2", "<", StripList::Numbers, StripMove::Previous},
      {"Command3", c.rangeWord, StripList::Numbers, StripMove::Range},
      {"Command4", ">", StripList::Numbers, StripMove::Next},
      {"Command5", c.lastNumber, StripList::Numbers, StripMove::Last},
  };
  int i = 0;
  for (const StripButton& sb : buttons) {
    QPushButton* b;
    if (sb.move == StripMove::Range) {
      // The range buttons act on the release point of the mouse button.
      b = button(sb.name, sb.caption, {});
      b->setMinimumWidth(120);
      watch(b);
    } else {
      // Copied for the lambda, since the table sb refers to is gone when the button is clicked.
      StripList list = sb.list;
      StripMove move = sb.move;
      b = button(sb.name, sb.caption, [this, list, move] { frame_.strip(list, move); });
    }
    strips->addWidget(b, i / 5, i % 5);
    ++i;
  }
  outer->addLayout(strips);

  auto* search = Frame(nullptr, "frmSearch", c.searchTitle);
  auto* searchLay = new QHBoxLayout(search);
  QLineEdit* txtSearch = edit("txtSearch", &frame_.search);
  searchLay->addWidget(txtSearch);
  searchLay->addWidget(button("cmdSearch", "Search", [this] { frame_.searchButton(); }));
  outer->addWidget(search);

  auto* actions = new QHBoxLayout;
  actions->addWidget(button("cmdSAVE", c.saveCaption, [this] { frame_.saveButton(); }));
  actions->addWidget(button("cmdDelete", c.deleteCaption, [this] { frame_.deleteButton(); }));
  // A topic of 0 or less leaves the HELP button out. HELP and Main Menu are connected outside
  // run(), so their clicks neither gather nor scatter.
  if (c.helpTopic > 0) {
    auto* help = new QPushButton("HELP", this);
    help->setObjectName("cmdHelp");
    connect(help, &QPushButton::clicked, this, [this] { openHelp(helpTopic_); });
    actions->addWidget(help);
  }
  auto* menu = new QPushButton("Main Menu", this);
  menu->setObjectName("cmdMainMenu");
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  actions->addWidget(menu);
  outer->addLayout(actions);

  txtLast = showBox("txtLast", &frame_.last);
  outer->addWidget(txtLast);
}

// --------------------------------------------------------------------- events

void EntryScreen::run(const std::function<void()>& action) {
  // A call made during a run is dropped, not queued. Disabling or hiding the focused control in
  // scatter moves the focus, and that event would otherwise come back here through the filter.
  if (running_) return;
  running_ = true;
  gather();
  guarded(action);
  scatter();
  running_ = false;
  // Comes after running_ is cleared, and the focus moves later still, so the focus events it
  // causes can start runs of their own.
  applyRequests();
}

// Each request is cleared before it is carried out, so it happens once. lastFocus_ keeps the name
// asked for even if no control has it.
void EntryScreen::applyRequests() {
  if (!frame_.focus.empty()) {
    lastFocus_ = frame_.focus;
    frame_.focus.clear();
    if (QWidget* w = control(lastFocus_)) {
      // The focus moves once the present event is finished; the pointer turns null if the control
      // is deleted before then.
      QPointer<QWidget> target(w);
      QTimer::singleShot(0, this, [target] {
        if (target) target->setFocus(Qt::OtherFocusReason);
      });
    }
  }
  if (frame_.beep) {
    frame_.beep = false;
    ++beeps_;
    QApplication::beep();
  }
}

// The screen base calls this only when the screen comes from another screen
// of the program (or is first shown), never on returning from its own
// message box or from another program.
void EntryScreen::onActivated() {
  run([this] { activatedSteps(); });
}

// Works without run(): the leaving steps see the latest box contents, but nothing is written back,
// and a focus change or beep they ask for is not carried out here.
void EntryScreen::saveOnUnload() {
  gather();
  leaveSteps();
}

void EntryScreen::keyReleased(const std::string&, int) {}
bool EntryScreen::focusIn(const std::string&) { return false; }
void EntryScreen::focusOut(const std::string&) {}

// Scales the release point to the units of rangeWidth(): 30 pixels into a button 120 wide gives a
// quarter of it. A button without width is left out, as it would divide by zero.
void EntryScreen::rangeReleased(QWidget* b, StripList list, double xPixels) {
  if (b->width() <= 0) return;
  double twips = xPixels / b->width() * frame_.rangeWidth();
  run([this, list, twips] { frame_.strip(list, StripMove::Range, twips); });
}

bool EntryScreen::eventFilter(QObject* watched, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  std::string name = w->objectName().toStdString();
  switch (e->type()) {
    case QEvent::KeyPress: notePress(w, *static_cast<QKeyEvent*>(e)); break;
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(e);
      // A key held down sends repeated releases, which are dropped, so one keystroke acts once. A
      // release that ownsRelease refuses is dropped too.
      if (ke->isAutoRepeat() || !ownsRelease(w, *ke)) break;
      int key = EntryKeyCode(*ke);
      if (key == 0) break;
      if (name == "txtSearch") {
        if (key == 13) run([this] { frame_.searchEnter(); });
      } else {
        run([this, name, key] { keyReleased(name, key); });
      }
      break;
    }
    case QEvent::FocusIn: {
      forgetPresses(w);
      Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
      // Coming back from another window or a popup is no move between boxes, so the entry steps
      // are not repeated; FocusOut leaves out the same two reasons.
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      bool select = false;
      if (name == "txtSearch") {
        run([this] { frame_.searchGotFocus(); });
        select = true;
      } else {
        // select can be captured by reference because run() finishes the lambda before it returns.
        // If run() drops the call, select stays false.
        run([this, name, &select] { select = focusIn(name); });
      }
      if (select)
        if (auto* le = qobject_cast<QLineEdit*>(w)) QTimer::singleShot(0, le, &QLineEdit::selectAll);
      break;
    }
    case QEvent::FocusOut: {
      Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      // The search box has no step on leaving; the others are told apart by name in the derived
      // screen.
      if (name != "txtSearch") run([this, name] { focusOut(name); });
      break;
    }
    case QEvent::MouseButtonRelease: {
      if (name == "cmdRange" || name == "Command3") {
        auto* me = static_cast<QMouseEvent*>(e);
        rangeReleased(w, name == "cmdRange" ? StripList::Names : StripList::Numbers, me->position().x());
      }
      break;
    }
    default: break;
  }
  // The event is passed on in each case, so the control still does its own work with it.
  return false;
}

}  // namespace kalv
