#pragma once
// What the elimination printout screens (schedule, room-move notices, strike
// cards) share: "Begin Printing" and "Return to the Judge Scheduling Screen"
// kept in view, and the way back to the judge screen after a job.

#include <functional>
#include <initializer_list>

#include "data/screens/Screen.h"

class QPushButton;

namespace kalv {

class Printer;

class ElimPrintoutScreen : public KalvScreen {
 public:
  using KalvScreen::KalvScreen;

 protected:
  // "Begin Printing" (running `proceed`), the screen's other buttons, and the
  // return button, pinned below the page.
  void pinPrintoutButtons(const std::function<void()>& proceed, std::initializer_list<QPushButton*> more = {});
  // Shows the judge screen the printout returns to (by ScreenOption unless
  // the screen chooses otherwise) and unloads this one.
  virtual void returnToJudges();
  // Runs the job on a chosen printer; once printed, back to the judge screen.
  void printAndReturn(const std::function<void(Printer&)>& job);
};

}  // namespace kalv
