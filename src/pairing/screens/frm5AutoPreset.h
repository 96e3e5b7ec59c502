#pragma once
// The preset report screens: on opening they pair the preset round of the
// division, then report the problems of the schedule written; the operator
// keeps it (judge placement follows) or cancels it (the round is cleared
// again for every team scheduled in the run). The twins differ in caption
// and in the pairing they run.

#include <QLabel>
#include <array>

#include "data/screens/Screen.h"
#include "pairing/PresetPairing.h"

class QPushButton;

namespace kalv {

// The header of the report.
std::string PresetReportHeader(const Tournament& t, bool trialWritten);

class PresetReportScreen : public KalvScreen {
  Q_OBJECT
 public:
  PresetReportScreen(Session& s, const std::string& name, const std::string& caption);

  void onActivated() override;
  // Runs the pairing and fills the report; once per opening.
  void runPairing();
  // "Proceed With This Schedule".
  void keepSchedule();
  // "Cancel and Return to Main Menu".
  void cancelSchedule();

 protected:
  virtual PresetOptions pairingOptions() = 0;
  // A cancel of a run's schedule whenever the screen is left another way
  // than by Proceed.
  void saveOnUnload() override;

 private:
  bool ran_ = false;
  bool keep_ = false;
  QLabel* header_;
  std::array<QLabel*, 5> names_{};
  std::array<QLabel*, 4> counts_{};
  QPushButton* proceed_;
};

class frm5AutoPreset : public PresetReportScreen {
  Q_OBJECT
 public:
  explicit frm5AutoPreset(Session& s);

 protected:
  PresetOptions pairingOptions() override;
};

class frm5AutoPresetTamsford : public PresetReportScreen {
  Q_OBJECT
 public:
  explicit frm5AutoPresetTamsford(Session& s);

 protected:
  PresetOptions pairingOptions() override;
};

// The NCFCA report screen: round 1 by the first-round member, later rounds
// by the later-round member, both under the team-code rule.
class frmHS5AutoPresetHS : public PresetReportScreen {
  Q_OBJECT
 public:
  explicit frmHS5AutoPresetHS(Session& s);

 protected:
  PresetOptions pairingOptions() override;
};

}  // namespace kalv
