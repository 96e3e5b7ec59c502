#pragma once
// A screen opened over a fixture's tournament as the menu opens it, driven
// by name (ScreenDriver), with its print runs recorded.

#include <string>

#include "ScreenDriver.h"
#include "data/screens/Screen.h"
#include "data/print/PrinterSource.h"

namespace kalv::test {

template <typename Fixture>
struct ScreenFixture : Fixture {
  using Where = ScreenDriver::Where;

  Session session{this->t, this->dialogs, nullptr};
  ScreenManager manager{session};
  KalvScreen* screen = nullptr;
  std::string opened;  // the screen opened last
  RecordingPrinters printers;

  // Shows the screen as the main menu does (the one-screen guard set), and
  // activates it.
  void open(const std::string& name) {
    opened = name;
    this->t.ScreenOpen = 1;
    screen = manager.show(name);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->screenName(), name);
    screen->onActivated();
  }
  // The open screen's controls.
  ScreenDriver controls() const { return ScreenDriver(screen); }
  template <typename W = QWidget>
  W* get(const ControlName& name, Where at = Where::current()) const {
    return controls().template get<W>(name, at);
  }
  void click(const ControlName& name, Where at = Where::current()) const { controls().click(name, at); }
  bool checked(const ControlName& name, Where at = Where::current()) const { return controls().checked(name, at); }
  bool enabled(const ControlName& name, Where at = Where::current()) const { return controls().enabled(name, at); }
  QString text(const ControlName& name, Where at = Where::current()) const { return controls().text(name, at); }
  void setText(const ControlName& box, const QString& text, Where at = Where::current()) const {
    controls().setText(box, text, at);
  }
  bool stillOpen(const std::string& name) const { return manager.find(name) != nullptr; }
  bool stillOpen() const { return stillOpen(opened); }
};

}  // namespace kalv::test
