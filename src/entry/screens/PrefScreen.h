#pragma once
// The widget side shared by the block, rating, pool and preference-sheet
// screens: every event copies the controls into the screen's plain editor,
// runs it, and copies the editor back into the controls; keys count only on
// a release whose press the control saw (a key let go after a message box
// closed is no new key); the whole screen scrolls where it does not fit.

#include <QPointer>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "data/screens/Screen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kalv {

class PrefScreen : public KalvScreen {
  Q_OBJECT
 public:
  PrefScreen(Session& s, const std::string& name, const std::string& caption);

  // The control the screen last moved the focus to, and the beeps so far.
  const std::string& lastFocus() const { return lastFocus_; }
  int beeps() const { return beeps_; }

 protected:
  // The page every control is placed on; it scrolls inside the window.
  QWidget* page() const { return page_; }
  // Runs an editor step between gathering and scattering the controls;
  // `leaving`: the save made as the screen is left (saveBeforeLeaving).
  void run(const std::function<void()>& action, bool leaving = false);
  virtual void gather() {}
  virtual void scatter() {}
  // Moves the focus to a control (after the event that asked for it).
  void focusControl(QWidget* w);
  void beep();

  // Events of watched controls.
  void watch(QWidget* w);
  virtual void keyReleased(QWidget*, int /*key*/) {}
  virtual void keyPressed(QWidget*, QKeyEvent*) {}
  virtual void focusIn(QWidget*) {}
  virtual void focusOut(QWidget*) {}
  virtual void doubleClicked(QWidget*) {}

  // Building controls.
  QPushButton* button(const QString& name, const QString& caption, const std::function<void()>& action);
  QLineEdit* box(const QString& name, bool readOnly = false);
  QLabel* label(const QString& name, const QString& text = {});

  static void setText(QLineEdit* e, const std::string& text);
  static void setText(QLabel* l, const std::string& text);
  static std::string textOf(const QLineEdit* e);
  // Text colour: red (255, 0, 0) or blue (0, 0, 255).
  static void setRed(QWidget* w, bool red);
  static void setBold(QWidget* w, bool bold, int pointSize = 0);

  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QWidget* page_;
  std::string lastFocus_;
  int beeps_ = 0;
  bool running_ = false;
};

}  // namespace kalv
