// "Print Strike Cards for Elim Teams": the strike cards of an elimination
// round under the directions typed on the screen, then back to the judge
// screen of the division's judge system.

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/Screen.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "elims/printouts/ElimStrikeCards.h"
#include "printouts/PrintScreenControls.h"

namespace kalv {

class frm8XSheets : public KalvScreen {
 public:
  explicit frm8XSheets(Session& s) : KalvScreen(s, "frm8XSheets", "Print Strike Cards for Elim Teams") {
    auto* lay = new QVBoxLayout(page());
    auto* frame = new QGroupBox(CaptionText("Enter any text which should appear on the strike cards:"), page());
    auto* frameLay = new QVBoxLayout(frame);
    directions_ = new QPlainTextEdit(frame);
    directions_->setObjectName("txtSchedBottom");
    directions_->setFixedHeight(directions_->fontMetrics().lineSpacing() * 5 + 12);
    frameLay->addWidget(directions_);
    lay->addWidget(frame);
    lay->addStretch();
    auto* buttons = new QHBoxLayout;
    auto* proceed = Button(this, "cmdProceed", "Begin Printing");
    auto* backButton = Button(this, "cmdMainMenu", "Return to the Judge Scheduling Screen");
    buttons->addWidget(proceed);
    buttons->addWidget(backButton);
    pinBelow(buttons);
    connect(proceed, &QPushButton::clicked, this, [this] {
      // Line breaks typed in the box are blanks of the directions.
      std::string text = fromQt(directions_->toPlainText());
      for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
      if (PrintOnChosenPrinter(*this, [&](Printer& p) { PrintStrikeCards(t(), p, text); })) this->back();
    });
    connect(backButton, &QPushButton::clicked, this, [this] { this->back(); });
  }

  void onActivated() override { directions_->setPlainText(kStrikeDirections); }

 private:
  // The judge screen of the division's system: the 1-6 preference screen for
  // mutual preference (outside the NDT format), else the circle/strike one.
  void back() {
    const Tournament& tr = t();
    const bool preference = Col(tr.TournLines[15], tr.CurrentDivision) == '2' && TournamentFormat(tr) != '5';
    handOver(preference ? "frm7SchedJudgesRestJP" : "frm7SchedJudgesRest");
  }

  QPlainTextEdit* directions_ = nullptr;
};

KALV_REGISTER_SCREEN(frm8XSheets)

}  // namespace kalv
