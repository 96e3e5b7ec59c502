/*
 * Edits two lists of eight one-letter tie-breakers, one for teams and one for speakers, with an
 * explanation beside each letter and a panel of the allowed codes between the lists. One lambda
 * builds both lists, and the same speakers flag then picks the boxes in the checks, the moves and
 * texts. showSetup loads letters and explanations together; later an accepted letter refreshes its
 * own explanation.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

frmSetup5::frmSetup5(Session& s) : SetupScreen(s, 5, kSetupCaptions[5], kCallerSetupTieBreakers) {
  static const char* ordinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
  auto* row = new QHBoxLayout;
  // Builds one list and returns its frame. The field callbacks outlive this lambda, so they
  // capture speakers and p by value and reach the boxes through this.
  auto list = [&](bool speakers) {
    auto* frame = speakers ? Frame(nullptr, "frmSpeakers", "Speaker Tie-Breakers")
                           : Frame(nullptr, "frmTeam", "Team Tie-Breakers");
    auto* grid = new QGridLayout(frame);
    auto& boxes = speakers ? txtSpeaker : txtTeam;
    auto& explain = speakers ? txtSpkrExplain : txtTeamExplain;
    for (int p = 1; p <= 8; ++p) {
      boxes[p - 1] =
          makeBox(frame, QStringLiteral("%1_%2").arg(speakers ? "txtSpeaker" : "txtTeam").arg(p - 1), 1, true);
      explain[p - 1] =
          makeShowBox(frame, QStringLiteral("%1_%2").arg(speakers ? "txtSpkrExplain" : "txtTeamExplain").arg(p - 1));
      grid->addWidget(new QLabel(ordinals[p - 1], frame), p - 1, 0);
      grid->addWidget(boxes[p - 1], p - 1, 1);
      grid->addWidget(explain[p - 1], p - 1, 2);
      // The check gets the whole list along with the position p, so a letter can be judged against
      // the other seven. Once it is accepted, the letter is trimmed and put in upper case before
      // its explanation is looked up.
      addField(boxes[p - 1], {.upperCase = true,
                              .letterKeysMove = true,
                              .check = [this, speakers, p] { return CheckTieBreak(speakers, p, texts(speakers)); },
                              .accepted =
                                  [this, speakers, p] {
                                    auto& ex = speakers ? txtSpkrExplain : txtTeamExplain;
                                    ex[p - 1]->setText(toQt(TieBreakExplanation(UCase(Trim(texts(speakers)[p - 1])))));
                                  },
                              .next = [this, speakers, p]() -> QWidget* {
                                // Since p counts from 1, txtTeam[p] is the team box after box p.
                                // The test p < 8 comes first and keeps the index inside the eight
                                // boxes.
                                bool nextEnabled = p < 8 && txtTeam[p]->isEnabled();
                                auto [sp, np] = NextTieBreakBox(speakers, p, nextEnabled);
                                // The answer names a list and a position from 1, so the move can
                                // cross from one list to the other.
                                return sp ? txtSpeaker[np - 1] : txtTeam[np - 1];
                              }});
    }
    return frame;
  };
  // The calls set the order from left to right: team list, code panel, speaker list.
  row->addWidget(list(false), 1);
  auto* panel = Frame(nullptr, "Frame3", "");
  panel->setStyleSheet("QGroupBox#Frame3 { background-color: yellow; }");
  auto* panelLay = new QVBoxLayout(panel);
  panelLay->addWidget(new QLabel("Use one of the following 14  1-letter codes", panel));
  for (const std::string& caption : TieBreakPanel()) panelLay->addWidget(new QLabel(toQt(caption), panel));
  row->addWidget(panel);
  row->addWidget(list(true), 1);
  body()->addLayout(row);
  body()->addStretch(1);
  showSetup();
}

// Returns the letters as they stand in the boxes, without trimming or changing case. Both the
// checks and buildLines use it.
std::array<std::string, 8> frmSetup5::texts(bool speakers) const {
  std::array<std::string, 8> out;
  const auto& boxes = speakers ? txtSpeaker : txtTeam;
  for (int p = 0; p < 8; ++p) out[p] = fromQt(boxes[p]->text());
  return out;
}

void frmSetup5::showSetup() {
  t().IgnoreNextEnter = 0;
  SettingsLines l = lines();
  TieBreaks b = ReadTieBreaks(l);
  bool asian = FormatCodeOf(l) == 'K';
  for (int p = 0; p < 8; ++p) {
    txtTeam[p]->setText(toQt(b.team[p]));
    txtTeamExplain[p]->setText(toQt(b.teamExplain[p]));
    txtSpeaker[p]->setText(toQt(b.speaker[p]));
    txtSpkrExplain[p]->setText(toQt(b.speakerExplain[p]));
    // In the Asian Parliamentary format only team tie-breakers 2 and 3 change here.
    txtSpeaker[p]->setEnabled(!asian);
    // Index 1 and 2 are the second and third team boxes. For the other formats asian is false and
    // all eight stay enabled.
    txtTeam[p]->setEnabled(!asian || p == 1 || p == 2);
  }
  noteShownValues();
}

// Only the letters are filled in. The explanations follow from them and are left empty here.
SettingLines frmSetup5::buildLines() {
  TieBreaks b;
  b.team = texts(false);
  b.speaker = texts(true);
  return {WriteTieBreaks(b)};
}

KALV_REGISTER_SCREEN(frmSetup5)

}  // namespace kalv
