/*
 * Lays out the school form with its region, fees and totals, and links it to the school editor.
 * The controls are bound to fields of editor_.f before editor_.open() runs at the end of the
 * constructor. Later key and focus events are matched by control name and sent to the editor, the
 * fee boxes by their index.
 */
#include "data/screens/ScreenKit.h"
#include "entry/screens/frm3SchoolEntry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kalv {

namespace {
// Schools are numbered 401 to 800 here; the two limits must stay in step with the range in the
// search prompt.
const FrameCaptions kSchoolFrame{"SCHOOLS",
                                 "401",
                                 "800",
                                 "Search Box (Enter a Number 401 to 800 or a portion of the name)",
                                 "Save + Find Next",
                                 "Delete",
                                 kCallerSchoolEntry};
// The order matters: entry i labels the box named fee(i), whose value is f.fees[i]. Moving a label
// alone would put it beside another amount.
const char* const kFeeLabels[] = {"Debate Entry Fee", "IE Entry Fee", "Transportation", "Banquet/Food",
                                  "Credit",           "Judging Fee",  "Change Fee"};
}  // namespace

frm3SchoolEntry::frm3SchoolEntry(Session& s) : EditorScreen(s, "frm3SchoolEntry", "School Entry Form", kSchoolFrame) {
  SchoolBoxes& f = editor_.f;
  auto* grid = new QGridLayout(page());

  grid->addWidget(nameFrame("School Name", "txtSchoolNum", &f.number, false, school_controls::kName, &f.name, 24), 0, 0,
                  1, 2);

  auto* cityFrame = Frame(nullptr, "fraCity", "  State         City (Texas Forensic Association Only)");
  auto* cityLay = new QHBoxLayout(cityFrame);
  QLineEdit* state = edit(school_controls::kState, &f.state, 2);
  state->setMaximumWidth(40);
  upperCaseTyping(state);
  cityLay->addWidget(state);
  cityLay->addWidget(edit(school_controls::kCity, &f.city, 28));
  grid->addWidget(cityFrame, 1, 0);

  auto* regionFrame = Frame(nullptr, "fraRegion", "Geographic Region");
  auto* regionLay = new QHBoxLayout(regionFrame);
  QLineEdit* region = edit(school_controls::kRegion, &f.region, 2);
  region->setMaximumWidth(40);
  // textChanged is emitted for text set by the program as well as for typing, so regionChanged can
  // also run while the form is being filled. A handler for typing alone would need textEdited.
  connect(region, &QLineEdit::textChanged, this, [this] { run([this] { editor_.regionChanged(); }); });
  regionLay->addWidget(region);
  regionLay->addWidget(showBox("txtRegionName", &f.regionName));
  grid->addWidget(regionFrame, 1, 1);

  auto* dioceseFrame = Frame(nullptr, "fraDiocese", QString());
  auto* dioceseLay = new QHBoxLayout(dioceseFrame);
  dioceseLay->addWidget(new QLabel("NCFL Diocese", dioceseFrame));
  dioceseLay->addWidget(edit("txtDiocese", &f.diocese, 5));
  grid->addWidget(dioceseFrame, 2, 0);

  auto* feeFrame = Frame(nullptr, "fraFees", "Financial Data for Receipts");
  auto* feeLay = new QGridLayout(feeFrame);
  // Fees fill rows 0 to 6, and the total follows in row 7. A further fee needs a label, an entry
  // in f.fees, a new row for the total and a higher limit in focusOut.
  for (int i = 0; i < 7; ++i) {
    feeLay->addWidget(new QLabel(kFeeLabels[i], feeFrame), i, 0);
    feeLay->addWidget(edit(QString::fromStdString(school_controls::fee(i)), &f.fees[static_cast<std::size_t>(i)]), i,
                      1);
  }
  feeLay->addWidget(new QLabel("Total Fee", feeFrame), 7, 0);
  feeLay->addWidget(showBox("txtTotal", &f.total), 7, 1);
  // Spans two rows so that the fees stand beside both the diocese frame in row 2 and the school
  // count in row 3.
  grid->addWidget(feeFrame, 2, 1, 2, 1);

  auto* countFrame = Frame(nullptr, "fraCount", "Total Schools Entered");
  (new QHBoxLayout(countFrame))->addWidget(showBox("txtCount", &f.count));
  grid->addWidget(countFrame, 3, 0);
  grid->addWidget(label("labJOT", &f.webNumber), 4, 0);

  run([this] { editor_.open(); });
}

// Of the seven fee boxes only the first, fee(0), has a key handler. The other six reach the editor
// when they lose the focus.
void frm3SchoolEntry::keyReleased(const std::string& c, int key) {
  if (c == school_controls::kName) editor_.nameKeyUp(key);
  else if (c == school_controls::kRegion) editor_.regionKeyUp(key);
  else if (c == school_controls::kState) editor_.stateKeyUp(key);
  else if (c == school_controls::kCity) editor_.cityKeyUp(key);
  else if (c == school_controls::fee(0)) editor_.fee1KeyUp(key);
}

// Returns true for state, city and region; the name, diocese and fee boxes get false. No editor
// method is called on entry.
bool frm3SchoolEntry::focusIn(const std::string& c) {
  return c == school_controls::kState || c == school_controls::kCity || c == school_controls::kRegion;
}

// The name and region boxes are dealt with first and return early, so the fee names are compared
// only for other controls.
void frm3SchoolEntry::focusOut(const std::string& c) {
  if (c == school_controls::kName) {
    editor_.nameLostFocus();
    return;
  }
  if (c == school_controls::kRegion) {
    editor_.regionLostFocus();
    return;
  }
  // The index goes along with the call, so one editor method serves all seven boxes. State, city
  // and diocese match nothing and pass through without effect.
  for (int i = 0; i < 7; ++i)
    if (c == school_controls::fee(i)) editor_.feeLostFocus(i);
}

KALV_REGISTER_SCREEN(frm3SchoolEntry)

}  // namespace kalv
