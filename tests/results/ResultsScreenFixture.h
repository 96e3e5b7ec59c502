#pragma once
// The results fixture with a screen manager and recording printers, for the
// results screens driven offscreen.

#include <QAbstractButton>

#include "../entry/ScreenDriver.h"
#include "ResultsFixture.h"
#include "data/screens/Screen.h"
#include "data/print/PrinterSource.h"

namespace kalv::test {

struct ResultsScreenFixture : ResultsFixture {
  Session session{t, dialogs, nullptr};
  ScreenManager manager{session};
  RecordingPrinters printers;
  KalvScreen* screen = nullptr;

  // Shows the screen as the main menu does, and activates it.
  void open(const std::string& name) {
    t.ScreenOpen = 1;
    screen = manager.show(name);
    ASSERT_NE(screen, nullptr);
    screen->onActivated();
  }
  template <typename W = QWidget>
  W* get(const std::string& name) {
    return ScreenDriver(*screen).get<W>(name);
  }
  void click(const std::string& name) { get<QAbstractButton>(name)->click(); }
  bool checked(const std::string& name) { return get<QAbstractButton>(name)->isChecked(); }
  bool enabled(const std::string& name) { return get<QWidget>(name)->isEnabled(); }
  bool isOpen(const std::string& name) { return manager.find(name) != nullptr; }
};

}  // namespace kalv::test
