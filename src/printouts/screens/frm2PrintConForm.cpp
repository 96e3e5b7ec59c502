/*
 * Builds the screen that prints judge conflict forms for one division or for all. A click on a
 * division option goes straight into the tournament's CurrentDivision, where 0 stands for all
 * divisions, and each activation sets the options again from that value. Printing passes the
 * tournament and the instruction text to PrintConflictForms, so the division travels in the shared
 * tournament, not as an argument.
 */
#include "printouts/screens/frm2PrintConForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "printouts/ConflictForms.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

frm2PrintConForm::frm2PrintConForm(Session& s) : KalvScreen(s, "frm2PrintConForm", "Print Judge Conflict Forms") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  division_ = OptionFrame(body, lay, "Division?", "optDiv%1", {"Div 1", "Div 2", "Div 3", "Div 4", "ALL"},
                          {.frameName = "frmDiv"});
  auto* frame = new QGroupBox(CaptionText("Select the instructions you wish to have printed on the form:"), body);
  frame->setObjectName("Frame1");
  auto* frameLay = new QVBoxLayout(frame);
  instructions_ = new QPlainTextEdit(frame);
  instructions_->setObjectName("txtInstructions");
  instructions_->setMinimumHeight(120);
  frameLay->addWidget(instructions_);
  lay->addWidget(frame);
  prompt_ = Check(body, "optPrompt", "Display Printer Page Setup");
  lay->addWidget(prompt_);
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Print Conflict Forms");
  auto* menu = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);

  // Option ids start at 0 and divisions at 1, so a click on Div 3 (id 2) stores 3, while ALL
  // stores 0.
  connect(division_, &QButtonGroup::idClicked, this,
          [this](int id) { t().CurrentDivision = static_cast<Int>(id == kAllAfterDivisionIds0 ? 0 : id + 1); });
  connect(proceed, &QPushButton::clicked, this, [this] { print(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm2PrintConForm::onActivated() { InitConflictScreen(); }

void frm2PrintConForm::InitConflictScreen() {
  Tournament& tr = t();
  const int count = tr.DivisionCount;
  // A tournament with one division is put on division 1 even if 0 (all) was stored. With more
  // divisions, 0 is kept and leads to the else branch below.
  if (count == 1 || tr.CurrentDivision < 0 || tr.CurrentDivision > kMaxDivision) tr.CurrentDivision = 1;
  if (tr.CurrentDivision != 0) {
    SetOption(division_, tr.CurrentDivision - 1, true);
    for (int d = 2; d <= kMaxDivision; ++d) division_->button(d - 1)->setEnabled(d <= count);
    division_->button(kAllAfterDivisionIds0)->setEnabled(count != 1);
  } else {
    SetOption(division_, kAllAfterDivisionIds0, true);
    for (QAbstractButton* b : division_->buttons()) b->setEnabled(true);
  }
  // Changes typed into the box last for one visit, because each activation puts the standard text
  // back.
  instructions_->setPlainText(kConflictInstructions);
}

void frm2PrintConForm::print() {
  const std::string text = fromQt(instructions_->toPlainText());
  // The job holds `text` by reference, so it has to run before print() returns.
  PrintAndReturn(*this, [this, &text](Printer& p) { PrintConflictForms(t(), p, text); });
}

KALV_REGISTER_SCREEN(frm2PrintConForm)

}  // namespace kalv
