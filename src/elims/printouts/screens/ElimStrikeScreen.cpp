// "Print Strike Cards for Elim Teams": the strike cards of an elimination
// round under the directions typed on the screen, then back to the judge
// screen of the division's judge system.

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/Screen.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "elims/printouts/screens/ElimSchedScreens.h"
#include "elims/printouts/ElimStrikeCards.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

class frm8XSheets : public ElimPrintoutScreen {
 public:
  explicit frm8XSheets(Session& s) : ElimPrintoutScreen(s, "frm8XSheets", "Print Strike Cards for Elim Teams") {
    auto* lay = new QVBoxLayout(page());
    directions_ =
        MessageFrame(page(), lay, "Enter any text which should appear on the strike cards:", "txtSchedBottom", 5);
    lay->addStretch();
    pinPrintoutButtons([this] {
      // Line breaks typed in the box are blanks of the directions.
      std::string text = fromQt(directions_->toPlainText());
      for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
      printAndReturn([&](Printer& p) { PrintStrikeCards(t(), p, text); });
    });
  }

  void onActivated() override { directions_->setPlainText(kStrikeDirections); }

 private:
  // The judge screen of the division's system: the 1-6 preference screen for
  // mutual preference (outside the NDT format), else the circle/strike one.
  void returnToJudges() override {
    const Tournament& tr = t();
    const bool preference = Col(tr.TournLines[15], tr.CurrentDivision) == '2' && TournamentFormat(tr) != '5';
    handOver(preference ? "frm7SchedJudgesRestJP" : "frm7SchedJudgesRest");
  }

  QPlainTextEdit* directions_ = nullptr;
};

KALV_REGISTER_SCREEN(frm8XSheets)

}  // namespace kalv
