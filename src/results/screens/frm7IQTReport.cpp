/*
 * Collects the host school's contact lines and up to two varsity divisions, and prints them as the
 * IQT report. Activation loads the stored lines into the boxes only when a refill is due, so text
 * being typed survives the screen's own dialogs. choice() gathers the controls into one value that
 * serves both saving and printing. The lines are stored on leaving and again just before a report
 * is prepared.
 */
#include "results/screens/frm7IQTReport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "printouts/screens/PrintScreenControls.h"
#include "results/screens/StandingsScreens.h"

namespace kalv {

namespace {
// A caption's position is also the index of its box and of its stored line, so reordering them
// would put saved text under the wrong heading. Position 5, the number of schools, is also
// addressed directly in onActivated().
const char* const kIqtHostCaptions[results::kIqtHostLines] = {
    "Name of the Host School ",     "Tournament Dates ", "Host Coach ", "Email Address ", "School Phone Number ",
    "Number of Schools Competing ", "Home Phone ",       "Fax Number "};
}

frm7IQTReport::frm7IQTReport(Session& s)
    : SchoolReportScreen(s, "frm7IQTReport", "Print the Report to Send to the IQT Coordinator") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  auto* intro = new QLabel(
      CaptionText("This program is designed to support the IQT Reporting system required of tournaments sanctioned "
                  "by the Texas Forensic Association (TFA).  If this is a TFA tournament, you can prepare your IQT "
                  "report ready to send to the IQT Coordinator by entering the address and contact information in "
                  "the data fields and then clicking the dark blue button below.  "),
      body);
  intro->setObjectName("Label1");
  intro->setWordWrap(true);
  lay->addWidget(intro);

  auto* grid = new QGridLayout;
  auto* select = new SelectOnFocus(this);
  // Boxes run down four rows, then start a second pair of columns. For k = 5 the row is 1, the
  // label goes in column 2 and the box in column 3.
  for (int k = 0; k < results::kIqtHostLines; ++k) {
    auto* label = new QLabel(CaptionText(kIqtHostCaptions[k]), body);
    label->setObjectName(QStringLiteral("Label2%1").arg(k));
    QLineEdit* box = Box(body, ("txtAddress" + std::to_string(k)).c_str());
    box->installEventFilter(select);
    // Qt calls the filter installed last first, so this screen sees a key before the
    // select-on-focus filter does.
    box->installEventFilter(this);
    host_[static_cast<std::size_t>(k)] = box;
    grid->addWidget(label, k % 4, (k / 4) * 2);
    grid->addWidget(box, k % 4, (k / 4) * 2 + 1);
  }
  lay->addLayout(grid);

  auto* frame = new QGroupBox(
      CaptionText("Division?  Enter the division number for your Varsity CX and/or Varsity LD Division(s)"), body);
  frame->setObjectName("Frame1");
  auto* frameLay = new QVBoxLayout(frame);
  addDivisionRow(cx_, frame, frameLay, "chkCX", "Click here if there is a CX Varsity division in this folder.",
                 "Label30", "Click below the division number of the VARSITY CX division:", "CXDiv", "Label5");
  addDivisionRow(ld_, frame, frameLay, "chkLD", "Click here if there is an LD Varsity division in this folder.",
                 "Label4", "Click below the division number of the VARSITY LD division:", "LDDiv", "Label6");
  lay->addWidget(frame);
  lay->addStretch();

  pinReportButtons("cmdPrintNames", "Return to Main Menu");
}

// The connections below keep a reference to row, so it must live as long as the screen does; cx_
// and ld_ are members for that reason.
void frm7IQTReport::addDivisionRow(DivisionRow& row, QWidget* owner, QLayout* into, const char* checkName,
                                   const char* checkCaption, const char* instructionName, const char* instruction,
                                   const char* prefix, const char* nameLabel) {
  row.check = Check(owner, checkName, checkCaption);
  into->addWidget(row.check);
  row.instruction = new QLabel(CaptionText(instruction), owner);
  row.instruction->setObjectName(instructionName);
  into->addWidget(row.instruction);
  auto* line = new QHBoxLayout;
  // The offset makes each button's id equal its division number, 1 to 4, leaving 0 free to mean no
  // division.
  const OptionFrameParts options =
      OptionFrame(owner, line, QString(), QString(prefix) + "%1", {"1", "2", "3", "4"}, {.idOffset = 1});
  row.group = options.group;
  row.options = options.frame;
  row.name = new QLabel(owner);
  row.name->setObjectName(nameLabel);
  line->addWidget(row.name, 1);
  into->addItem(line);
  // Each click, on or off, puts the choice back to division 1, so a row that is ticked again
  // starts there. The name is refreshed by hand because idClicked reports clicks on the option
  // buttons, not a selection made in code.
  connect(row.check, &QCheckBox::clicked, this, [this, &row](bool on) {
    row.options->setVisible(on);
    row.name->setVisible(on);
    row.instruction->setVisible(on);
    SetOption(row.group, 1, true);
    showDivisionName(row);
  });
  connect(row.group, &QButtonGroup::idClicked, this, [this, &row] { showDivisionName(row); });
}

void frm7IQTReport::showDivisionName(const DivisionRow& row) {
  const int d = chosenDivision(row);
  row.name->setText(d ? toQt(Trim(t().TournLines[3 + d])) : QString());
}

// With no button chosen checkedId() is -1, which becomes 0 here, as does a number above
// kMaxDivision.
int frm7IQTReport::chosenDivision(const DivisionRow& row) {
  const int d = row.group->checkedId();
  return d >= 1 && d <= kMaxDivision ? d : 0;
}

void frm7IQTReport::onActivated() {
  if (!refill_) return;
  refill_ = false;
  const auto lines = results::IqtHostLines(t());
  for (std::size_t k = 0; k < lines.size(); ++k) host_[k]->setText(toQt(lines[k]));
  host_[0]->setFocus();
  host_[5]->setText(QString::number(results::IqtSchoolCount(t())));
  for (DivisionRow* row : {&cx_, &ld_}) {
    row->options->hide();
    row->name->hide();
    row->instruction->hide();
  }
}

// The division numbers are filled in whether or not their boxes are ticked, so a reader of the
// result must check cx and ld first.
results::IqtChoice frm7IQTReport::choice() const {
  results::IqtChoice c;
  c.cx = cx_.check->isChecked();
  c.cxDivision = chosenDivision(cx_);
  c.ld = ld_.check->isChecked();
  c.ldDivision = chosenDivision(ld_);
  for (std::size_t k = 0; k < host_.size(); ++k) c.host[k] = fromQt(host_[k]->text().trimmed());
  c.date = QDate::currentDate().toString("MM-dd-yyyy").toStdString();
  return c;
}

void frm7IQTReport::saveOnUnload() { results::SaveIqtHostLines(t(), choice().host); }

// Saving comes before the refill is requested, because the next activation overwrites the boxes
// from the stored lines.
void frm7IQTReport::saveWhenLeftOpen() {
  saveOnUnload();
  refill_ = true;
}

// The job holds its own copy of the choice, so it prints the entries as they stood when the report
// was requested, even if the boxes change before it runs.
std::function<void(Printer&)> frm7IQTReport::reportJob() {
  guarded([this] { saveOnUnload(); });
  return [this, c = choice()](Printer& p) { results::PrintIqtReport(t(), p, c); };
}

bool frm7IQTReport::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
      for (std::size_t k = 0; k < host_.size(); ++k)
        if (o == host_[k]) {
          // Return or keypad Enter moves to the next box and wraps at the end: with eight boxes, k
          // = 7 gives 8 % 8 = 0, the first one. Other events go on to the base class.
          host_[(k + 1) % host_.size()]->setFocus();
          return true;
        }
  }
  return SchoolReportScreen::eventFilter(o, e);
}

KALV_REGISTER_SCREEN(frm7IQTReport)

}  // namespace kalv
