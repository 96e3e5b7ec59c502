/*
 * Puts a SelectionSheetEditor behind a form for judge selection sheets. The editor holds the
 * values and the rules, and the controls are a view of it: a handled change copies the controls
 * into the editor, runs one editor step and copies the result back. The division is the exception,
 * since it reaches the editor only through its own step and is shown from the tournament's
 * CurrentDivision. Printing copies the controls in once more and then prints from the editor.
 */
#include "printouts/screens/frm2PrintSelSheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

frm2PrintSelSheet::frm2PrintSelSheet(Session& s)
    : KalvScreen(s, "frm2PrintSelSheet", "Print Judge Selection Sheets"), editor_(s.t) {
  QWidget* body = page();
  auto* grid = new QGridLayout(body);

  auto* left = new QVBoxLayout;
  // The option ids are cast to SheetType and back, so the captions must keep the order of that
  // enum.
  type_ = OptionFrame(body, left, "Type of Sheet?", "radtype%1", {"Strike", "Circle/Strike", "Mutual Preference"},
                      {.column = true});
  prelim_ = OptionFrame(body, left, "Is the Sheet for Prelims or Elims?", "radPrelim%1", {"Prelims", "Elims"});
  division_ = OptionFrame(body, left, "Which Division?", "radDiv%1", {"Div 1", "Div 2", "Div 3", "Div 4", "ALL"});
  head_ = OptionFrame(body, left, "Head Count or Units?", "radHead%1", {"Judge Head Count", "Judge Units"});
  auto* copiesBox = new QGroupBox(CaptionText("How Many Copies?"), body);
  auto* copiesLay = new QHBoxLayout(copiesBox);
  copies_ = Box(copiesBox, "txtCopies");
  copiesLay->addWidget(copies_);
  left->addWidget(copiesBox);
  prompt_ = Check(body, "Check1", "Display Printer Page Setup");
  left->addWidget(prompt_);
  left->addStretch();
  grid->addLayout(left, 0, 0);

  auto* right = new QVBoxLayout;
  auto* numbers = new QGroupBox(CaptionText("Select the Number of Strikes, Circles, 1's, 2's etc."), body);
  auto* numbersLay = new QGridLayout(numbers);
  filled_ = Box(numbers, "txtFilled0");
  numbersLay->addWidget(new QLabel("Total Judges in Pool", numbers), 0, 0);
  numbersLay->addWidget(filled_, 0, 1);
  const char* labels[] = {"Required Number 1", "Required Number 2", "Required Number 3", "Required Number 4",
                          "Maximum Strikes"};
  for (int k = 1; k <= 5; ++k) {
    // The Latin-1 bytes are a temporary that lives until the end of this statement, so the name
    // pointer is valid only during the call to Box.
    user_[k] = Box(numbers, QStringLiteral("txtUser%1").arg(k).toLatin1().constData());
    numbersLay->addWidget(new QLabel(labels[k - 1], numbers), k, 0);
    numbersLay->addWidget(user_[k], k, 1);
  }
  // Index 0 is the threshold for unit 2, not a required number. It sits in row 6, below user_[1]
  // to user_[5] in rows 1 to 5.
  user_[0] = Box(numbers, "txtUser0");
  auto* threshold = new QLabel("Define judges as unit 2 if they judge this many rounds (or more):", numbers);
  threshold->setWordWrap(true);
  numbersLay->addWidget(threshold, 6, 0);
  numbersLay->addWidget(user_[0], 6, 1);
  right->addWidget(numbers);

  auto* directions = new QGroupBox(CaptionText("What instructions should be provided on the selection sheets?"), body);
  auto* directionsLay = new QVBoxLayout(directions);
  auto* hint = new QLabel(
      "List your instructions for those who will turn in the forms.  Be sure to tell them when and where to turn "
      "in the sheets.",
      directions);
  hint->setWordWrap(true);
  directionsLay->addWidget(hint);
  instruction_ = new QPlainTextEdit(directions);
  instruction_->setObjectName("txtInstruction");
  instruction_->setMinimumHeight(140);
  directionsLay->addWidget(instruction_);
  right->addWidget(directions);
  right->addStretch();
  grid->addLayout(right, 0, 1);

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "Command1", "Proceed With Printing");
  auto* cancel = Button(this, "Command2", "Cancel and Return to Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(cancel);
  pinBelow(buttons);

  connect(type_, &QButtonGroup::idClicked, this,
          [this](int id) { event([this, id] { editor_.typeChosen(static_cast<SheetType>(id)); }); });
  connect(prelim_, &QButtonGroup::idClicked, this,
          [this](int id) { event([this, id] { editor_.roundKindChosen(id == 1); }); });
  // The editor takes 0 for all divisions and otherwise the division number, so Div 3 (id 2)
  // arrives as 3.
  connect(division_, &QButtonGroup::idClicked, this,
          [this](int id) { event([this, id] { editor_.divisionChosen(id == kAllAfterDivisionIds0 ? 0 : id + 1); }); });
  connect(head_, &QButtonGroup::idClicked, this,
          [this](int id) { event([this, id] { editor_.unitsChosen(id == 1); }); });
  // textEdited reports typing but not setText, so the copy back in fromEditor() does not start
  // this event again.
  connect(user_[5], &QLineEdit::textEdited, this, [this] { event([this] { editor_.strikesEdited(); }); });
  connect(proceed, &QPushButton::clicked, this, [this] { print(); });
  connect(cancel, &QPushButton::clicked, this, [this] {
    bool saved = false;
    event([this, &saved] {
      editor_.cancel();
      // Reached only when cancel() has returned normally. If it throws, `saved` stays false and
      // the screen does not go back to the menu.
      saved = true;
    });
    if (saved) returnToMenu();
  });
}

void frm2PrintSelSheet::onActivated() {
  // Goes through event() like a click, so the editor first receives what the controls hold, and
  // what activated() sets is then shown.
  event([this] { editor_.activated(); });
  const int count = t().DivisionCount;
  for (int d = 2; d <= kMaxDivision; ++d) division_->button(d - 1)->setEnabled(count >= d);
  division_->button(kAllAfterDivisionIds0)->setEnabled(count > 1);
}

// The order matters: without the copy in, the step would work on old values, and the copy out
// would then overwrite what the user had typed.
void frm2PrintSelSheet::event(const std::function<void()>& step) {
  toEditor();
  guarded(step);
  fromEditor();
}

void frm2PrintSelSheet::toEditor() {
  // With nothing checked, checkedId() is -1. Here that becomes type 0, and the two comparisons
  // below read it as prelims and head count.
  editor_.type = static_cast<SheetType>(std::max(0, type_->checkedId()));
  editor_.elims = prelim_->checkedId() == 1;
  editor_.units = head_->checkedId() == 1;
  editor_.pool = fromQt(filled_->text());
  for (int k = 0; k < 6; ++k) editor_.user[static_cast<std::size_t>(k)] = fromQt(user_[k]->text());
  editor_.instruction = fromQt(instruction_->toPlainText());
  editor_.copies = fromQt(copies_->text());
}

void frm2PrintSelSheet::fromEditor() {
  SetOption(type_, static_cast<int>(editor_.type), true);
  SetOption(prelim_, editor_.elims ? 1 : 0, true);
  const int d = t().CurrentDivision;
  // Maps the division back to its option: 0 to ALL, 3 to id 2. A value outside 0 to kMaxDivision
  // leaves the option as it is.
  if (d >= 0 && d <= kMaxDivision) SetOption(division_, d == 0 ? kAllAfterDivisionIds0 : d - 1, true);
  SetOption(head_, editor_.units ? 1 : 0, true);
  for (int k = 0; k < 2; ++k) head_->button(k)->setEnabled(editor_.unitsEnabled);
  filled_->setText(toQt(editor_.pool));
  for (int k = 0; k < 6; ++k) user_[k]->setText(toQt(editor_.user[static_cast<std::size_t>(k)]));
  // setPlainText resets the cursor and the undo history, so the text is replaced only if the step
  // changed it.
  if (fromQt(instruction_->toPlainText()) != editor_.instruction) instruction_->setPlainText(toQt(editor_.instruction));
  copies_->setText(toQt(editor_.copies));
}

void frm2PrintSelSheet::print() {
  // The boxes other than Maximum Strikes have no edit handler, so text typed since the last event
  // reaches the editor only here.
  toEditor();
  PrintAndReturn(*this, [this](Printer& p) { PrintSheetsForFormat(editor_, p); });
}

KALV_REGISTER_SCREEN(frm2PrintSelSheet)

}  // namespace kalv
