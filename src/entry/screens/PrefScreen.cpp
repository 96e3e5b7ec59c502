/*
 * Turns Qt events of watched controls into calls of virtual hooks, and brackets each editor step
 * with a copy in and a copy out. A derived screen registers its controls with watch(), and
 * eventFilter() then sorts their key, focus and double-click events. Hooks and buttons reach the
 * editor through run(), whose flag keeps steps from nesting.
 */
#include "entry/screens/PrefScreen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "entry/screens/EntryScreen.h"

namespace kalv {

// The qualified call is needed: plain page() would find this class's own version, which returns
// page_ before it is set.
PrefScreen::PrefScreen(Session& s, const std::string& name, const std::string& caption)
    : KalvScreen(s, name, caption), page_(KalvScreen::page()) {}

void PrefScreen::run(const std::function<void()>& action, bool leaving) {
  // A step can itself cause events, such as a focus change, that lead back here. Such a nested
  // call is dropped, not queued, so it cannot gather controls in the middle of a step.
  if (running_ || isUnloading()) return;
  running_ = true;
  gather();
  if (leaving) saveBeforeLeaving(action);
  else guarded(action);
  scatter();
  running_ = false;
}

void PrefScreen::focusControl(QWidget* w) {
  if (!w) return;
  lastFocus_ = w->objectName().toStdString();
  QPointer<QWidget> target(w);
  // The zero timer waits until the current event is done. By then the control may be deleted or
  // disabled, hence both tests; lastFocus_ is already set either way.
  QTimer::singleShot(0, this, [target] {
    if (target && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
  });
}

void PrefScreen::beep() {
  ++beeps_;
  QApplication::beep();
}

void PrefScreen::watch(QWidget* w) { w->installEventFilter(this); }

QPushButton* PrefScreen::button(const QString& name, const QString& caption, const std::function<void()>& action) {
  QPushButton* b = Button(page_, name, caption);
  if (action) connect(b, &QPushButton::clicked, this, [this, action] { run(action); });
  return b;
}

QLineEdit* PrefScreen::box(const QString& name, bool readOnly) {
  return readOnly ? ShowBox(page_, name) : Box(page_, name);
}

QLabel* PrefScreen::label(const QString& name, const QString& text) { return Label(page_, name, text); }

void PrefScreen::setText(QLineEdit* e, const std::string& text) {
  QString want = toQt(text);
  // Setting equal text would still move the cursor to the end and drop the selection. The blocker
  // keeps a real change from emitting textChanged.
  if (e->text() != want) {
    QSignalBlocker block(e);
    e->setText(want);
  }
}

void PrefScreen::setText(QLabel* l, const std::string& text) {
  QString want = toQt(text);
  if (l->text() != want) l->setText(want);
}

std::string PrefScreen::textOf(const QLineEdit* e) { return fromQt(e->text()); }

void PrefScreen::setRed(QWidget* w, bool red) {
  QPalette p = w->palette();
  QColor c = red ? QColor(255, 0, 0) : QColor(0, 0, 255);
  // Line edits draw with Text and labels with WindowText, so both roles are set and compared.
  if (p.color(QPalette::Text) == c && p.color(QPalette::WindowText) == c) return;
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

void PrefScreen::setBold(QWidget* w, bool bold, int pointSize) {
  QFont f = w->font();
  // A pointSize of 0 or less keeps the present size.
  if (f.bold() == bold && (pointSize <= 0 || f.pointSize() == pointSize)) return;
  f.setBold(bold);
  if (pointSize > 0) f.setPointSize(pointSize);
  w->setFont(f);
}

// Returns false throughout, so the control still handles the event after the hook. keyPressed()
// therefore runs before a typed character is in the box.
bool PrefScreen::eventFilter(QObject* watched, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || isUnloading()) return false;
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(e);
      // Repeats of a held key are not noted as presses, yet they do reach keyPressed().
      if (!ke->isAutoRepeat()) notePress(watched, *ke);
      keyPressed(w, ke);
      break;
    }
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(e);
      // A held key also sends repeated releases; only the final one goes on.
      if (ke->isAutoRepeat()) break;
      // Only a release whose press this control saw is a key of the screen.
      if (!ownsRelease(watched, *ke)) break;
      int key = EntryKeyCode(*ke);
      if (key == 0) break;
      keyReleased(w, key);
      break;
    }
    case QEvent::FocusIn: {
      forgetPresses(watched);
      Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
      // Focus that comes back with the window or after a popup menu does not count as entering the
      // control, so focusIn() is skipped.
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      focusIn(w);
      break;
    }
    case QEvent::FocusOut: {
      Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      focusOut(w);
      break;
    }
    case QEvent::MouseButtonDblClick: doubleClicked(w); break;
    default: break;
  }
  return false;
}

}  // namespace kalv
