#include "ScreenDriver.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <vector>

#include "data/screens/Screen.h"

namespace kalv::test {

namespace {

// The stand-ins of missing controls, deleted when the case ends.
class StandIns : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (QPointer<QWidget>& w : kept) delete w.data();
    kept.clear();
  }
  std::vector<QPointer<QWidget>> kept;
};

StandIns& TheStandIns() {
  static StandIns* standIns = [] {
    auto* s = new StandIns;  // the listener list owns it
    ::testing::UnitTest::GetInstance()->listeners().Append(s);
    return s;
  }();
  return *standIns;
}

// The screen a control belongs to, as a failure names it: "frm5Display1",
// or "frmRd of frm5Display1" for a driver of a part of the screen.
std::string ScreenOf(const QWidget* root) {
  if (!root) return "no screen";
  const KalvScreen* screen = nullptr;
  for (const QWidget* w = root; w && !screen; w = w->parentWidget()) screen = qobject_cast<const KalvScreen*>(w);
  // With no KalvScreen at or above the root, the top-level window's object name stands in for the
  // screen's.
  const std::string name = screen ? screen->screenName() : root->window()->objectName().toStdString();
  if (screen == root) return name;
  return root->objectName().toStdString() + " of " + (name.empty() ? "its window" : name);
}

}  // namespace

QWidget* ScreenDriver::keep(QWidget* w) {
  TheStandIns().kept.emplace_back(w);
  return w;
}

void ScreenDriver::missing(const ControlName& name, const char* type, const Where& at) const {
  const std::string control = name.text.toStdString();
  // A second lookup as plain QWidget tells a wrong type from a wrong name: asking for a QLineEdit
  // where a QLabel has the name reports both classes.
  if (QWidget* other = find(name))
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
        << "control " << control << " on " << ScreenOf(root_) << " is a " << other->metaObject()->className()
        << ", not a " << type;
  else
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
        << "no control " << control << " (" << type << ") on " << ScreenOf(root_);
}

QString ScreenDriver::text(const ControlName& name, Where at) const {
  QWidget* w = find(name);
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
  // Both failures still return an empty text, so the caller's comparison runs as well.
  if (w)
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
        << "control " << name.text.toStdString() << " on " << ScreenOf(root_) << " is a "
        << w->metaObject()->className() << ", which shows no text";
  else missing(name, "control with a text", at);
  return {};
}

void ScreenDriver::click(const ControlName& name, Where at) const {
  QWidget* w = find(name);
  if (!w) return missing(name, "QWidget", at);
  // QAbstractButton::click does nothing on a disabled button, but needs no visible window.
  if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
  else QTest::mouseClick(w, Qt::LeftButton);
}

void ScreenDriver::clickLine(const ControlName& list, int row, Where at) const {
  auto* l = get<QListWidget>(list, at);
  QListWidgetItem* item = l->item(row);
  if (!item) {
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
        << "the list " << list.text.toStdString() << " has no line " << row;
    return;
  }
  // The item's rectangle is in viewport coordinates; without scrolling, the centre of a distant
  // line would lie outside the viewport and the click would miss.
  l->scrollToItem(item);
  QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(item).center());
}

void ScreenDriver::setText(const ControlName& box, const QString& text, Where at) const {
  get<QLineEdit>(box, at)->setText(text);
}

void ScreenDriver::fill(const ControlName& box, const QString& typed, Where at) const {
  QLineEdit* e = find<QLineEdit>(box);
  if (!e) return missing(box, "QLineEdit", at);
  // Entering comes before clearing, so whatever a focus handler puts into the box is removed
  // before the keys arrive.
  enter(box, at);
  e->clear();
  QTest::keyClicks(e, typed);
  leave(box, at);
}

void ScreenDriver::retype(const ControlName& box, const QString& typed, Where at) const {
  QLineEdit* e = find<QLineEdit>(box);
  if (!e) return missing(box, "QLineEdit", at);
  // Asks for the real keyboard focus, unlike fill, and sends no leave at the end.
  e->setFocus();
  e->clear();
  QTest::keyClicks(e, typed);
}

void ScreenDriver::type(const ControlName& box, const QString& typed, Where at) const {
  if (QLineEdit* e = find<QLineEdit>(box)) QTest::keyClicks(e, typed);
  else missing(box, "QLineEdit", at);
}

void ScreenDriver::key(const ControlName& box, Qt::Key k, Qt::KeyboardModifiers m, Where at) const {
  if (QWidget* w = find(box)) QTest::keyClick(w, k, m);
  else missing(box, "QWidget", at);
}

void ScreenDriver::tab(const ControlName& box, Where at) const {
  QWidget* w = find(box);
  if (!w) return missing(box, "QWidget", at);
  QTest::keyPress(w, Qt::Key_Tab);
  // The press may have moved the focus. If nothing has it, the release goes back to the first box.
  QWidget* next = QApplication::focusWidget();
  QTest::keyRelease(next ? next : w, Qt::Key_Tab);
}

void ScreenDriver::enter(const ControlName& box, Where at) const {
  QWidget* w = find(box);
  if (!w) return missing(box, "QWidget", at);
  // With the Tab reason a QLineEdit without an input mask selects its text, so keys typed next
  // replace it.
  QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

void ScreenDriver::leave(const ControlName& box, Where at) const {
  QWidget* w = find(box);
  if (!w) return missing(box, "QWidget", at);
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

void ScreenDriver::releaseOver(const ControlName& button, int x, int width, Where at) const {
  QWidget* b = find(button);
  if (!b) return missing(button, "QWidget", at);
  // Handlers that compare x with the width see known numbers: x 75 of 100 is three quarters
  // across.
  b->resize(width, 30);
  QMouseEvent e(QEvent::MouseButtonRelease, QPointF(x, 10), b->mapToGlobal(QPointF(x, 10)), Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(b, &e);
}

void TypeIntoFocus(const std::string& keys, const std::function<QWidget*()>& focused, ScreenDriver::Where at) {
  for (char k : keys) {
    // Asked again for each key, since the key before may have moved the focus.
    QWidget* box = focused();
    if (!box) {
      ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << "no control has the focus for the key " << k;
      return;
    }
    if (k == '\r') QTest::keyClick(box, Qt::Key_Return);
    else QTest::keyClick(box, k);
  }
}

void ScreenDriver::chooseDivisionAndRound(int division, int round) const {
  if (!root_) return;
  if (auto* f = root_->findChild<DivisionFrame*>()) {
    // Button ids equal division numbers here, while the separate option buttons start at 0:
    // division 3 is optDiv2. Controls the screen lacks are passed over without a failure.
    if (QAbstractButton* b = f->group()->button(division)) b->click();
  } else if (auto* b = root_->findChild<QAbstractButton*>(QString("optDiv%1").arg(division - 1))) {
    b->click();
  }
  if (auto* f = root_->findChild<RoundFrame*>())
    if (QAbstractButton* b = f->group()->button(round)) b->click();
}

}  // namespace kalv::test
