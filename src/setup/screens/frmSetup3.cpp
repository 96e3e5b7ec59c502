/*
 * Edits the round plan: one letter for each of nine rounds in four divisions, plus the delay used
 * when pairings are displayed. The constructor creates the boxes in rounds_ and gives each one a
 * check and a next box, then showSetup fills them from the settings lines. buildLines collects the
 * letters and the delay again.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

namespace {
inline constexpr const char* kRoundPlanDirections =
    "Directions: For each round indicate one of four scheduling instructions:\n"
    "(N=no round, P=preset round, H=High-High Power Match,\n"
    "L=High-Low Power Match within win-loss brackets)";
inline constexpr const char* kDelayLabel =
    "When KALV is performing a power match, it will display pairings on the screen.  The computer requires "
    "negligible time to perform the power match, but you may wish to install a longer delay than the default 5 "
    "seconds to view each bracket.  Enter the number of seconds between 2 and 20:";
}  // namespace

frmSetup3::frmSetup3(Session& s) : SetupScreen(s, 3, kSetupCaptions[3], kCallerSetupMatching) {
  static const char* frameCaptions[] = {"Division One", "DivisionTwo", "DivisionThree", "Division Four"};
  for (int d = 1; d <= 4; ++d) {
    auto* frame = Frame(nullptr, QStringLiteral("frmDiv%1").arg(d), frameCaptions[d - 1]);
    auto* grid = new QGridLayout(frame);
    txtDiv[d - 1] = makeShowBox(frame, QStringLiteral("txtDiv%1").arg(d));
    // The name box spans both grid rows, next to the round captions in row 0 and the letter boxes
    // in row 1.
    grid->addWidget(txtDiv[d - 1], 0, 0, 2, 1);
    for (int r = 1; r <= 9; ++r) {
      // Object names count rounds from 0, while d and r count from 1. Round 9 of division 2 is
      // therefore txtD2Rd_8 and lies in rounds_[1][8].
      QLineEdit* box = makeBox(frame, QStringLiteral("txtD%1Rd_%2").arg(d).arg(r - 1), 0, true);
      box->setMaximumWidth(34);
      rounds_[d - 1][r - 1] = box;
      grid->addWidget(new QLabel(QStringLiteral("Rd %1").arg(r), frame), 0, r, Qt::AlignCenter);
      grid->addWidget(box, 1, r);
      // The letter is checked by itself first, and a refusal ends the check there. Only an
      // accepted letter goes on to the second check, which compares across divisions. It gets the
      // round nine letters (index 8) as they stand in the boxes now, so letters not yet stored
      // count too.
      addField(box, {.upperCase = true,
                     .selectFirst = true,
                     .letterKeysMove = true,
                     .check =
                         [this, d, r] {
                           const std::string typed = fromQt(rounds_[d - 1][r - 1]->text());
                           FieldVerdict v = CheckRoundLetter(d, r, typed);
                           if (v.kind != FieldVerdict::Accepted) return v;
                           std::array<std::string, 4> roundNine;
                           for (int k = 1; k <= 4; ++k) roundNine[k - 1] = fromQt(rounds_[k - 1][8]->text());
                           return CheckQuadsRoundNine(d, r, typed, roundNine, t().DivisionCount);
                         },
                     .next = [this, d, r]() -> QWidget* {
                       auto [nd, nr] = NextRoundBox(d, r, t().DivisionCount);
                       return rounds_[nd - 1][nr - 1];
                     }});
    }
    body()->addWidget(frame);
  }
  auto* directions = new QLabel(kRoundPlanDirections);
  directions->setObjectName("lblDirections");
  body()->addWidget(directions);
  auto* delayFrame = Frame(nullptr, "fraDelay", "How much delay?");
  auto* delayLay = new QHBoxLayout(delayFrame);
  auto* delayLabel = new QLabel(kDelayLabel, delayFrame);
  delayLabel->setWordWrap(true);
  txtDelay = makeBox(delayFrame, "txtDelay");
  txtDelay->setMaximumWidth(60);
  delayLay->addWidget(delayLabel, 1);
  delayLay->addWidget(txtDelay);
  body()->addWidget(delayFrame);
  body()->addStretch(1);
  // The boxes must all exist by this point, since showSetup writes to each of them.
  showSetup();
}

void frmSetup3::showSetup() {
  t().IgnoreNextEnter = 0;
  SettingsLines l = lines();
  int n = ShownDivisionCount(l);
  std::array<std::string, 4> names = ShownDivisionNames(l);
  RoundPlan p = ReadRoundPlan(l);
  for (int d = 1; d <= 4; ++d) {
    txtDiv[d - 1]->setText(toQt(names[d - 1]));
    for (int r = 1; r <= 9; ++r) {
      QLineEdit* box = rounds_[d - 1][r - 1];
      box->setText(toQt(p.rounds[d - 1][r - 1]));
      // Two counts are at work: DivisionCount decides whether a box is enabled, and n, taken from
      // the settings lines, whether it is read-only. Division 1 is enabled whatever the count.
      // With both at 2, the boxes of divisions 3 and 4 are disabled and read-only.
      box->setEnabled(d == 1 || t().DivisionCount >= d);
      box->setReadOnly(d > n);
    }
  }
  txtDelay->setText(toQt(p.delay));
  // Comes after the last setText, when the boxes hold the loaded values.
  noteShownValues();
}

// Reads the boxes of all four divisions, the closed ones included, so their letters are written
// back along with the open ones.
SettingLines frmSetup3::buildLines() {
  RoundPlan p;
  for (int d = 0; d < 4; ++d)
    for (int r = 0; r < 9; ++r) p.rounds[d][r] = fromQt(rounds_[d][r]->text());
  p.delay = fromQt(txtDelay->text());
  return WriteRoundPlan(p);
}

KALV_REGISTER_SCREEN(frmSetup3)

}  // namespace kalv
