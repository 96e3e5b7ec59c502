/*
 * Shows the tournament's names, division count, judge count, points option and format, and turns
 * the controls back into settings lines when the screen is saved. The constructor builds the
 * controls and fills them once through showSetup(); from then on the controls hold the state, and
 * SetupScreen::save() collects it through buildLines(). Choosing the district format makes
 * buildLines() more than a reader: it adds further lines and sets the judge buttons itself. Saves
 * are triggered from the format buttons' focus events and from the navigation buttons, besides
 * those of the base class.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

frmSetup1::frmSetup1(Session& s) : SetupScreen(s, 1, kSetupCaptions[1], 0) {
  auto* names = Frame(nullptr, "fraTournament", "");
  auto* namesForm = new QFormLayout(names);
  const char* tournLabels[] = {"Tournament Name", "Tournament Location", "Tournament Dates"};
  for (int i = 0; i < 3; ++i) {
    txtTName[i] = makeBox(names, QStringLiteral("txtTName_%1").arg(i), kTournLineLength);
    namesForm->addRow(tournLabels[i], txtTName[i]);
  }
  auto* divNames = Frame(nullptr, "fraDivisionNames", "");
  auto* divForm = new QFormLayout(divNames);
  for (int i = 0; i < 4; ++i) {
    txtDName[i] = makeBox(divNames, QStringLiteral("txtDName_%1").arg(i), 24);
    divForm->addRow(QStringLiteral("Name of Division %1").arg(i + 1), txtDName[i]);
  }
  auto* top = new QHBoxLayout;
  top->addWidget(names, 1);
  top->addWidget(divNames, 1);
  body()->addLayout(top);

  auto* options = new QHBoxLayout;
  auto* fraDiv = Frame(nullptr, "fraDivisions", "Divions in This Folder");
  radDiv = AddOptions(fraDiv, new QVBoxLayout(fraDiv), "radDiv_%1",
                      {"1 Division", "2 Divisions", "3 Divisions", "4 Divisions"});
  auto* fraJud = Frame(nullptr, "fraJudges", "Number of Prelim Judges");
  radJud = AddOptions(fraJud, new QVBoxLayout(fraJud), "radJud_%1", {"1 Judge", "2 Judges", "3 Judges"});
  auto* fraLaser = Frame(nullptr, "fraTenths", "Tenths of Points Accepted?");
  radLaser = AddOptions(fraLaser, new QVBoxLayout(fraLaser), "radLaser_%1", {"NO - Half Points ONly", "YES"});
  auto* fraFormat = Frame(nullptr, "fraFormat", "Specialized Tournament Formats");
  auto* formatGrid = new QGridLayout(fraFormat);
  QStringList formatCaptions;
  for (const FormatChoice& f : kFormatChoices) formatCaptions << f.caption;
  // No layout is passed because the grid places the buttons below. Their ids follow
  // kFormatChoices, so the checked id serves directly as formatIndex.
  radFormat = AddOptions(fraFormat, nullptr, "radFormat_%1", formatCaptions);
  // Two columns of eight.
  for (int i = 0; i < static_cast<int>(kFormatChoices.size()); ++i) {
    // Fills downwards: index 12 lands in row 4 of the second column.
    formatGrid->addWidget(radFormat->button(i), i % 8, i / 8);
    radFormat->button(i)->installEventFilter(this);
  }
  options->addWidget(fraDiv);
  options->addWidget(fraJud);
  options->addWidget(fraLaser);
  options->addWidget(fraFormat, 1);
  body()->addLayout(options);
  body()->addStretch(1);

  // Enter runs through the three tournament boxes, then the four division names, and wraps to the
  // first box. The index is captured by value because the rules outlive the loop.
  for (int i = 0; i < 3; ++i)
    addField(txtTName[i], {.next = [this, i]() -> QWidget* { return i < 2 ? txtTName[i + 1] : txtDName[0]; }});
  for (int i = 0; i < 4; ++i)
    addField(txtDName[i], {.next = [this, i]() -> QWidget* { return i < 3 ? txtDName[i + 1] : txtTName[0]; }});
  showSetup();
}

// Judges and divisions count from 1 but button ids from 0, so 3 judges checks id 2; buildLines()
// adds the 1 back.
void frmSetup1::showSetup() {
  MainInfo m = ReadMainInfo(lines());
  for (int i = 0; i < 3; ++i) txtTName[i]->setText(toQt(m.tourn[i]));
  for (int i = 0; i < 4; ++i) txtDName[i]->setText(toQt(m.divisionNames[i]));
  radLaser->button(m.tenths ? 1 : 0)->setChecked(true);
  radJud->button(m.judges - 1)->setChecked(true);
  radDiv->button(m.divisions - 1)->setChecked(true);
  radFormat->button(m.formatIndex)->setChecked(true);
  noteShownValues();
}

SettingLines frmSetup1::buildLines() {
  MainInfo m;
  for (int i = 0; i < 3; ++i) m.tourn[i] = fromQt(txtTName[i]->text());
  for (int i = 0; i < 4; ++i) m.divisionNames[i] = fromQt(txtDName[i]->text());
  m.tenths = radLaser->checkedId() == 1;
  m.divisions = radDiv->checkedId() + 1;
  m.formatIndex = radFormat->checkedId();
  SettingLines out;
  if (m.formatIndex == kNdtDistrictFormat) {
    // The district format brings three judges, which this same save stores
    // in line 8, and its own division options and tie-breaks. Those are put
    // in when the format is chosen, not on every save, so that what screens
    // 2 and 5 changed afterwards stays.
    const SettingsLines stored = lines();
    if (FormatCodeOf(stored) != kFormatChoices[kNdtDistrictFormat].code) out = DistrictFormatLines(stored);
    radJud->button(kDistrictFormatJudges - 1)->setChecked(true);
    for (QAbstractButton* b : radJud->buttons()) b->setEnabled(false);
  }
  m.judges = radJud->checkedId() + 1;
  for (SettingLine& l : WriteMainInfo(m)) out.push_back(std::move(l));
  return out;
}

// A format button losing the focus saves the screen, so that a format's
// defaults are in place at once.
bool frmSetup1::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusOut && !isUnloading()) {
    auto* b = qobject_cast<QAbstractButton*>(watched);
    Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    // The id is -1 for a button outside the format group. Losing the focus to another window or a
    // popup does not count as leaving the button. save() rethrows a storing failure, which must
    // not escape a Qt event handler, hence guarded().
    if (b && radFormat->id(b) >= 0 && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      guarded([this] { save(); });
  }
  // The text boxes' events also arrive here first and need the base class for their selection and
  // Enter handling.
  return SetupScreen::eventFilter(watched, e);
}

// The buttons save before the screen closes, which saves again; a failed
// first save is told once and not made again.
void frmSetup1::leaveTo(const std::string& name) {
  saveBeforeLeaving([this] { save(); });
  SetupScreen::leaveTo(name);
}

void frmSetup1::leaveToMenu() {
  // After a successful first save, the one made on closing finds the district code already stored
  // and does not add its defaults twice.
  saveBeforeLeaving([this] { save(); });
  SetupScreen::leaveToMenu();
}

KALV_REGISTER_SCREEN(frmSetup1)

}  // namespace kalv
