#pragma once
// A printout screen opened over a fixture's tournament, as the menu opens it,
// with its controls found by name and its print runs recorded.

#include <QAbstractButton>

#include "../entry/ScreenDriver.h"
#include "data/screens/Screen.h"
#include "data/print/PrinterSource.h"

namespace kalv::test {

template <typename Fixture>
struct PrintScreenDriver : Fixture {
  Session session{this->t, this->dialogs, nullptr};
  ScreenManager manager{session};
  KalvScreen* screen = nullptr;
  RecordingPrinters printers;

  void open(const char* name) {
    this->t.ScreenOpen = 1;
    screen = manager.show(name);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->screenName(), name);
    screen->onActivated();
  }
  template <typename W>
  W* get(const char* name) {
    return ScreenDriver(*screen).get<W>(name);
  }
  bool checked(const char* name) { return get<QAbstractButton>(name)->isChecked(); }
  bool enabled(const char* name) { return get<QWidget>(name)->isEnabled(); }
  void click(const char* name) { get<QAbstractButton>(name)->click(); }
  bool stillOpen(const char* name) { return manager.find(name) != nullptr; }
};

}  // namespace kalv::test
