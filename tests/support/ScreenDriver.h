#pragma once
// Drives a screen offscreen as the operator would, finding its controls by
// name: clicking, typing into a box (each key pressed and released), Enter,
// entering and leaving a box, reading what a control shows.
//
// A control that is not there (or not of the type asked for) fails the case
// with its name and the screen's, never the program: the call goes on with
// a stand-in of the type asked for (an empty widget of no screen), so that
// the case runs on to its end and reports what else it finds.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

namespace kalv::test {

// A control's name as a case writes it.
struct ControlName {
  QString text;
  ControlName(const char* s) : text(QString::fromUtf8(s)) {}
  ControlName(const std::string& s) : text(QString::fromStdString(s)) {}
  ControlName(const QString& s) : text(s) {}
};

class ScreenDriver {
 public:
  using Where = std::source_location;

  // Drives `root`: a screen, or a part of one (a frame) whose controls are
  // then found within it. A null root fails every lookup.
  explicit ScreenDriver(QWidget* root) : root_(root) {}
  explicit ScreenDriver(QWidget& root) : root_(&root) {}
  template <typename S>
  explicit ScreenDriver(const std::unique_ptr<S>& root) : root_(root.get()) {}

  // The control, or nullptr when there is none: for a case that checks
  // whether a control is there.
  template <typename T = QWidget>
  T* find(const ControlName& name) const {
    return root_ ? root_->findChild<T*>(name.text) : nullptr;
  }
  bool has(const ControlName& name) const { return find(name) != nullptr; }

  // The control; one that is not there fails the case and yields a stand-in.
  template <typename T = QWidget>
  T* get(const ControlName& name, Where at = Where::current()) const {
    if (T* w = find<T>(name)) return w;
    missing(name, T::staticMetaObject.className(), at);
    return standIn<T>();
  }
  // A driver for a part of the screen (a frame), to find controls within it.
  ScreenDriver part(const ControlName& name, Where at = Where::current()) const { return ScreenDriver(get(name, at)); }

  // What the control shows: the text of a label, a box, a button, a frame's
  // title or a note box.
  QString text(const ControlName& name, Where at = Where::current()) const;
  bool checked(const ControlName& name, Where at = Where::current()) const {
    return get<QAbstractButton>(name, at)->isChecked();
  }
  bool enabled(const ControlName& name, Where at = Where::current()) const { return get(name, at)->isEnabled(); }
  // Not hidden (the screen itself may not be shown).
  bool shown(const ControlName& name, Where at = Where::current()) const { return !get(name, at)->isHidden(); }

  // Clicks a button (its click, as the mouse gives it); any other control
  // gets a click of the left mouse button.
  void click(const ControlName& name, Where at = Where::current()) const;
  // Clicks the division's button (in a division frame, or the option buttons
  // numbered from 0 for division 1) and the round's, where the screen has
  // them.
  void chooseDivisionAndRound(int division, int round) const;
  // Sets a box's text at once, as a paste does (no keys).
  void setText(const ControlName& box, const QString& text, Where at = Where::current()) const;
  // Gets the focus, types the text (replacing what the box held) and leaves the box.
  void fill(const ControlName& box, const QString& typed, Where at = Where::current()) const;
  // Takes the focus, clears the box and types the text key by key.
  void retype(const ControlName& box, const QString& typed, Where at = Where::current()) const;
  // Types into the box key by key, where its cursor is.
  void type(const ControlName& box, const QString& typed, Where at = Where::current()) const;
  void key(const ControlName& box, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier,
           Where at = Where::current()) const;
  void pressEnter(const ControlName& box, Where at = Where::current()) const {
    key(box, Qt::Key_Return, Qt::NoModifier, at);
  }
  // Tab pressed in the box, and released where the focus went, as the
  // keyboard gives it.
  void tab(const ControlName& box, Where at = Where::current()) const;
  // The focus arriving in the box (by Tab) and leaving it.
  void enter(const ControlName& box, Where at = Where::current()) const;
  void leave(const ControlName& box, Where at = Where::current()) const;
  // Clicks line `row` of a list with the mouse, as the operator chooses it:
  // the line is chosen, and the list tells its click.
  void clickLine(const ControlName& list, int row, Where at = Where::current()) const;
  // Releases the mouse button at x (pixels) over a button `width` pixels wide.
  void releaseOver(const ControlName& button, int x, int width = 100, Where at = Where::current()) const;

 private:
  void missing(const ControlName& name, const char* type, const Where& at) const;
  // Keeps a stand-in until the end of the case.
  static QWidget* keep(QWidget* w);
  template <typename T>
  static T* standIn() {
    if constexpr (std::is_same_v<T, QAbstractButton>) return static_cast<T*>(keep(new QPushButton));
    else if constexpr (std::is_same_v<T, QAbstractSlider>) return static_cast<T*>(keep(new QSlider));
    else return static_cast<T*>(keep(new T));
  }

  QPointer<QWidget> root_;
};

// Shorthands for a case that holds its screens itself: child(s, name) is
// ScreenDriver(s).get(name), text(s, name) is ScreenDriver(s).text(name),
// and so on.
template <typename W = QWidget>
W* child(QWidget* screen, const ControlName& name, ScreenDriver::Where at = ScreenDriver::Where::current()) {
  return ScreenDriver(screen).get<W>(name, at);
}
inline QString text(QWidget* screen, const ControlName& name, ScreenDriver::Where at = ScreenDriver::Where::current()) {
  return ScreenDriver(screen).text(name, at);
}
inline void click(QWidget* screen, const ControlName& name, ScreenDriver::Where at = ScreenDriver::Where::current()) {
  ScreenDriver(screen).click(name, at);
}
inline bool checked(QWidget* screen, const ControlName& name, ScreenDriver::Where at = ScreenDriver::Where::current()) {
  return ScreenDriver(screen).checked(name, at);
}
inline bool enabled(QWidget* screen, const ControlName& name, ScreenDriver::Where at = ScreenDriver::Where::current()) {
  return ScreenDriver(screen).enabled(name, at);
}
inline bool shown(QWidget* screen, const ControlName& name, ScreenDriver::Where at = ScreenDriver::Where::current()) {
  return ScreenDriver(screen).shown(name, at);
}
inline void setText(QWidget* screen, const ControlName& box, const QString& typed,
                    ScreenDriver::Where at = ScreenDriver::Where::current()) {
  ScreenDriver(screen).setText(box, typed, at);
}

// Types keys ('\r' for Enter) into whichever control has the focus, as
// `focused` tells after each key: the keys follow the focus as it moves. No
// control with the focus fails the case and ends the typing.
void TypeIntoFocus(const std::string& keys, const std::function<QWidget*()>& focused = &QApplication::focusWidget,
                   ScreenDriver::Where at = ScreenDriver::Where::current());

}  // namespace kalv::test
