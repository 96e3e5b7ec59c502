/*
 * Shows the datalink instructions as a column of labels and offers to print them, return to the
 * menu or go on to a second screen. That second screen holds just a framed row imitating a data
 * control, with its arrows disabled. The two are linked by screen name through handOver, and both
 * are registered at the end.
 */
#include "exchange/screens/frm0Corvane.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/maint/screens/MaintWidgets.h"
#include "data/screens/ScreenKit.h"
#include "data/print/Printer.h"
#include "data/print/PrinterSource.h"
#include "exchange/DatalinkInstructions.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

frm0Corvane::frm0Corvane(Session& s) : KalvScreen(s, "frm0Corvane", kDatalinkCaption) {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  int i = 0;
  // The counter gives the labels the object names Label1_0, Label1_1 and so on in text order, so
  // inserting a text shifts the names of those after it.
  for (const std::string& text : DatalinkInstructionTexts())
    addLabel(body, lay, ("Label1_" + std::to_string(i++)).c_str(), text);
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  // The object names do not match the captions: cmdPrint is the button that returns to the menu,
  // and Command1 is the one that prints.
  auto* menu = Button(this, "cmdPrint", "Return to Main Menu");
  auto* print = Button(this, "Command1", "Print Instructions");
  auto* proceed = Button(this, "Command2", "Datalink has been created -- Proceed to Upload");
  buttons->addWidget(menu);
  buttons->addWidget(print);
  buttons->addWidget(proceed);
  pinBelow(buttons);

  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  connect(print, &QPushButton::clicked, this, [this] { printInstructions(); });
  // The next screen is named by a string, so the compiler will not notice if the class or its
  // registered name changes; keep them in step.
  connect(proceed, &QPushButton::clicked, this, [this] { handOver("frm0CorvaneProceed"); });
}

void frm0Corvane::printInstructions() { PrintOnChosenPrinter(*this, PrintDatalinkInstructions); }

frm0CorvaneProceed::frm0CorvaneProceed(Session& s)
    : KalvScreen(s, "frm0CorvaneProceed", "Upload the Access Database from Datalink") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  // The data control: its caption between the record arrows, which move
  // through no records.
  auto* control = new QFrame(body);
  control->setObjectName("Debate");
  control->setFrameShape(QFrame::Box);
  auto* row = new QHBoxLayout(control);
  for (const char* arrow : {"|<", "<"}) {
    auto* b = new QPushButton(arrow, control);
    // Disabled because there are no records to move through; no click is connected either.
    b->setEnabled(false);
    row->addWidget(b);
  }
  row->addWidget(new QLabel("Debate", control), 1);
  for (const char* arrow : {">", ">|"}) {
    auto* b = new QPushButton(arrow, control);
    b->setEnabled(false);
    row->addWidget(b);
  }
  lay->addWidget(control);
  lay->addStretch();
}

KALV_REGISTER_SCREEN(frm0Corvane)
KALV_REGISTER_SCREEN(frm0CorvaneProceed)

}  // namespace kalv
