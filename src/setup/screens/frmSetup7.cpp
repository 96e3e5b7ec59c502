/*
 * Edits a table of six time blocks for each of four divisions, where a letter tells which
 * elimination round the division holds in that block. The constructor creates the boxes in blocks_
 * and links their checks and moves, showSetup fills them, and texts gathers one division's row for
 * both the checks and buildLines.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

namespace {
inline constexpr const char* kElimBlockDirections =
    "Directions: Think of your elim rounds in time blocks.  Number these time blocks with one for the first elim "
    "round.  Example: if octafinals of division one happen at the same time as quarterfinals in division two, then "
    "both should be listed as happening int he same time block (perhaps time block one).  The computer needs to "
    "know which rounds are happening in specific time blocks so it can know the judges available at any given "
    "time.";
}  // namespace

frmSetup7::frmSetup7(Session& s) : SetupScreen(s, 7, kSetupCaptions[7], kCallerSetupElimBlocks) {
  renameChainButtons("Command1", "Command3", "Command2");
  // The fourth frame breaks the naming pattern of the others, so the names come from a table and
  // not from the division number.
  static const char* frameNames[] = {"frmDiv1", "frmDiv2", "frmDiv3", "Frame4"};
  for (int d = 1; d <= 4; ++d) {
    auto* frame = Frame(nullptr, frameNames[d - 1], kDivisionFrameCaptions[d - 1]);
    auto* grid = new QGridLayout(frame);
    txtDiv[d - 1] = makeShowBox(frame, QStringLiteral("txtDiv%1").arg(d));
    grid->addWidget(txtDiv[d - 1], 1, 0);
    for (int k = 1; k <= 6; ++k) {
      // Object names count blocks from 0, so block 6 of division 3 is txtD3B1_5. The "B1" is the
      // same for all blocks.
      QLineEdit* box = makeBox(frame, QStringLiteral("txtD%1B1_%2").arg(d).arg(k - 1), 1, true);
      blocks_[d - 1][k - 1] = box;
      grid->addWidget(new QLabel(QStringLiteral("Time Block %1").arg(k), frame), 0, k, Qt::AlignCenter);
      grid->addWidget(box, 1, k, Qt::AlignCenter);
      // The check gets the division's whole row together with the position k, so a letter can be
      // judged against the other blocks of that division.
      addField(box, {.upperCase = true,
                     .letterKeysMove = true,
                     .check = [this, d, k] { return CheckTimeBlock(k, texts(d)); },
                     .next = [this, d, k]() -> QWidget* {
                       // The result may be empty, and then there is no next box and nullptr is
                       // returned. Otherwise it holds a division and a block, both counted from 1,
                       // which the - 1 turns into indexes.
                       auto to = NextTimeBlockBox(d, k, ShownDivisionCount(lines()));
                       return to ? blocks_[to->first - 1][to->second - 1] : nullptr;
                     }});
    }
    body()->addWidget(frame);
  }
  auto* legend = Frame(nullptr, "Frame5", "");
  auto* legendLay = new QVBoxLayout(legend);
  for (const char* text : {"T = Triple Octafinals", "D = Double Octafinals", "O = Octafinals", "Q = Quarterfinals",
                           "S = Semifinals", "F = Finals"})
    legendLay->addWidget(new QLabel(text, legend));
  auto* directions = new QLabel(kElimBlockDirections, legend);
  directions->setWordWrap(true);
  legendLay->addWidget(directions);
  body()->addWidget(legend);
  body()->addStretch(1);
  showSetup();
}

// Takes a division from 1 to 4 and returns its six letters as they stand now, including ones not
// yet stored. Any other number would index outside blocks_.
std::array<std::string, 6> frmSetup7::texts(int division) const {
  std::array<std::string, 6> out;
  for (int k = 0; k < 6; ++k) out[k] = fromQt(blocks_[division - 1][k]->text());
  return out;
}

// Fills all four divisions, whatever the count, because buildLines later reads them all. Leaving
// out the closed ones would store blanks in place of their letters.
void frmSetup7::showSetup() {
  t().IgnoreNextEnter = 0;
  SettingsLines l = lines();
  int n = ShownDivisionCount(l);
  std::array<std::string, 4> names = ShownDivisionNames(l);
  TimeBlocks b = ReadTimeBlocks(l);
  for (int d = 1; d <= 4; ++d) {
    txtDiv[d - 1]->setText(toQt(names[d - 1]));
    for (int k = 0; k < 6; ++k) {
      blocks_[d - 1][k]->setText(toQt(b[d - 1][k]));
      // With n = 3, only the row of division 4 is read-only.
      blocks_[d - 1][k]->setReadOnly(d > n);
    }
  }
  noteShownValues();
}

// The division number goes to texts as it is, since texts subtracts the 1 itself; only the index
// into b is shifted here.
SettingLines frmSetup7::buildLines() {
  TimeBlocks b;
  for (int d = 1; d <= 4; ++d) b[d - 1] = texts(d);
  return {WriteTimeBlocks(b)};
}

KALV_REGISTER_SCREEN(frmSetup7)

}  // namespace kalv
