#pragma once
// What the NDT and CEDA report screens share: the host school frame with
// its name lookup, the per-division Yes/No frames, and the reading of a
// typed number.

#include <QString>
#include <functional>

#include "data/screens/Screen.h"
#include "data/Tournament.h"

class QButtonGroup;
class QLayout;
class QLineEdit;
class QWidget;

namespace kalv {
class Printer;
}

namespace kalv::results {

// The number a box's text begins with, rounded (0 when it begins with none).
int RoundedBoxNumber(const QLineEdit* box);
// The number only when it is whole, else 0 (which matches nothing).
int ExactBoxNumber(const QLineEdit* box);

struct HostSchoolBoxes {
  QLineEdit* number;
  QLineEdit* name;
};
// The frame "What is the host school ...": txtHostNum and txtHostName; a
// number typed from 401 to 800 shows that school's name.
HostSchoolBoxes HostSchoolFrame(KalvScreen* screen, QWidget* owner, QLayout* into);

// A "Yes"/"No" pair of a division: division 1 is always offered with
// "Yes"; another is offered with "Yes" when it has a name, else both
// buttons are disabled and neither is selected.
void OfferDivisionFlag(QButtonGroup* g, const Tournament& t, int division);

// A report screen: its choices, "Print Report", which prints the report on
// a chosen printer and returns to the main menu, and "Cancel and Return to
// Main Menu".
class SchoolReportScreen : public KalvScreen {
  Q_OBJECT
 public:
  using KalvScreen::KalvScreen;

 protected:
  // Pins the two buttons below the page (the IQT screen names them its own way).
  void pinReportButtons(const char* printName = "cmdProceed",
                        const char* menuCaption = "Cancel and Return to Main Menu");
  // The report, made when "Print Report" is pressed (before the print
  // dialog), from the screen's choices. What the screen keeps is stored
  // here, in the press's one save: once the report printed, the screen goes
  // back to the menu without saving again.
  virtual std::function<void(Printer&)> reportJob() = 0;
};

}  // namespace kalv::results
