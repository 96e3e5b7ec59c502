#pragma once
// Drives an entry screen offscreen as the operator would: typing into a
// box (each key pressed and released), Enter, leaving a box, clicking.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace kalv::test {

class ScreenDriver {
 public:
  explicit ScreenDriver(QWidget& screen) : s_(screen) {}

  template <typename T = QWidget>
  T* get(const std::string& name) {
    T* w = s_.findChild<T*>(QString::fromStdString(name));
    if (!w) ADD_FAILURE() << "no control " << name;
    return w;
  }
  QString text(const std::string& box) { return get<QLineEdit>(box)->text(); }
  // Gets the focus, types the text (replacing what the box held) and leaves the box.
  void fill(const std::string& box, const QString& typed) {
    enter(box);
    QLineEdit* e = get<QLineEdit>(box);
    e->clear();
    QTest::keyClicks(e, typed);
    leave(box);
  }
  void type(const std::string& box, const QString& typed) { QTest::keyClicks(get<QLineEdit>(box), typed); }
  void key(const std::string& box, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(get(box), k, m); }
  void pressEnter(const std::string& box) { key(box, Qt::Key_Return); }
  void enter(const std::string& box) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(get(box), &e);
  }
  void leave(const std::string& box) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(get(box), &e);
  }
  void click(const std::string& button) { get<QAbstractButton>(button)->click(); }
  // Releases the mouse button at x (pixels) over a button `width` pixels wide.
  void releaseOver(const std::string& button, int x, int width = 100) {
    QWidget* b = get(button);
    b->resize(width, 30);
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(x, 10), b->mapToGlobal(QPointF(x, 10)), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &e);
  }

 private:
  QWidget& s_;
};

}  // namespace kalv::test
