#pragma once
// The twelve tournament setup screens. Each holds its controls and maps them
// to and from its settings (SetupLines.h); the shared frame is SetupScreen.

#include <array>

#include "setup/screens/SetupScreen.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace kalv {

// The captions the setup screens carry.
inline constexpr std::array<const char*, 13> kSetupCaptions{
    "",
    "1. Main Tournament Information",
    "2. Division Information",
    "3. Matching System for Each Division",
    "4. System for Evening Brackets in High-Low Power Matches",
    "5. Select Tie-Breaking System for Teams and Speakers",
    "6. Breaking to Elimination Rounds",
    "7. In Which Time Blocks Will Elimination Rounds Occur?",
    "8. Establish Names for Geographic Regions",
    "9. Judge Assignment Options",
    "10. Enter Financial Information",
    "11. Set Sweepstakes Award Values",
    "12. Side Determination System for Elim Rounds",
};

// The captions of the division frames of most screens.
inline constexpr std::array<const char*, 4> kDivisionFrameCaptions{"Division One", "Division Two", "Division Three",
                                                                   "Division Four"};

// 1. Tournament name, place, dates, division names, tenths, judges, divisions, format.
class frmSetup1 : public SetupScreen {
 public:
  explicit frmSetup1(Session& s);

 protected:
  SettingLines buildLines() override;
  void leaveTo(const std::string& name) override;
  void leaveToMenu() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void showSetup();
  std::array<QLineEdit*, 3> txtTName{};
  std::array<QLineEdit*, 4> txtDName{};
  QButtonGroup* radDiv = nullptr;
  QButtonGroup* radJud = nullptr;
  QButtonGroup* radLaser = nullptr;
  QButtonGroup* radFormat = nullptr;
};

// 2. Per-division options: coin flip, combined names, persons, ranks, maximum points, flights.
class frmSetup2 : public SetupScreen {
 public:
  explicit frmSetup2(Session& s);

 protected:
  SettingLines buildLines() override;

 private:
  struct Division {
    QLineEdit* name = nullptr;
    QButtonGroup* persons = nullptr;
    QButtonGroup* ranks = nullptr;  // 0 "Yes", 1 "No"
    QButtonGroup* maxPoints = nullptr;
    QButtonGroup* flighted = nullptr;  // 0 "Yes", 1 "No"
    QButtonGroup* flip = nullptr;      // 0 "No", 1 "Yes"
    QButtonGroup* combine = nullptr;   // 0 "Yes", 1 "No"
  };
  void showSetup();
  void confirmFlip(int division);
  std::array<Division, 4> div_{};
};

// 3. The round plan of each division and the power-match display delay.
class frmSetup3 : public SetupScreen {
 public:
  explicit frmSetup3(Session& s);

 protected:
  SettingLines buildLines() override;

 private:
  void showSetup();
  std::array<QLineEdit*, 4> txtDiv{};
  std::array<std::array<QLineEdit*, 9>, 4> rounds_{};
  QLineEdit* txtDelay = nullptr;
};

// 4. How a high-low power match evens a bracket.
class frmSetup4 : public SetupScreen {
 public:
  explicit frmSetup4(Session& s);

 protected:
  SettingLines buildLines() override;
  void onActivated() override;

 private:
  QButtonGroup* radPull = nullptr;  // ids 1 (pull up) and 0 (pull down)
};

// 5. Tie-break orders of teams and speakers.
class frmSetup5 : public SetupScreen {
 public:
  explicit frmSetup5(Session& s);

 protected:
  SettingLines buildLines() override;

 private:
  void showSetup();
  std::array<std::string, 8> texts(bool speakers) const;
  std::array<QLineEdit*, 8> txtTeam{}, txtSpeaker{};
  std::array<QLineEdit*, 8> txtTeamExplain{}, txtSpkrExplain{};
};

// 6. First elimination round of each division; simultaneity.
class frmSetup6 : public SetupScreen {
 public:
  explicit frmSetup6(Session& s);

 protected:
  SettingLines buildLines() override;

 private:
  void showSetup();
  std::array<QLineEdit*, 4> txtDivName{}, txtDiv{}, txtRdName{};
  QCheckBox* radElimSim = nullptr;
};

// 7. Elimination rounds in time blocks.
class frmSetup7 : public SetupScreen {
 public:
  explicit frmSetup7(Session& s);

 protected:
  SettingLines buildLines() override;

 private:
  void showSetup();
  std::array<std::string, 6> texts(int division) const;
  std::array<QLineEdit*, 4> txtDiv{};
  std::array<std::array<QLineEdit*, 6>, 4> blocks_{};
};

// 8. Names of the geographic regions.
class frmSetup8 : public SetupScreen {
 public:
  explicit frmSetup8(Session& s);

 protected:
  SettingLines buildLines() override;

 private:
  std::array<QLineEdit*, 9> txtRegion{};
};

// 9. Judge assignment system of each division.
class frmSetup9 : public SetupScreen {
 public:
  explicit frmSetup9(Session& s);

 protected:
  SettingLines buildLines() override;

 private:
  std::array<QButtonGroup*, 4> radD{};
};

// 10. Hired-judge pay and entry fees.
class frmSetup10 : public SetupScreen {
 public:
  explicit frmSetup10(Session& s);

 protected:
  SettingLines buildLines() override;

 private:
  std::array<QLineEdit*, 5> txtFee{};
};

// 11. Sweepstakes values of each division.
class frmSetup11 : public SetupScreen {
 public:
  explicit frmSetup11(Session& s);

 protected:
  SettingLines buildLines() override;

 private:
  std::array<std::array<QLineEdit*, 11>, 4> values_{};
};

// 12. Side rule of the elimination rounds.
class frmSetup12 : public SetupScreen {
 public:
  explicit frmSetup12(Session& s);

 protected:
  SettingLines buildLines() override;

 private:
  void methodChosen(int method);
  QButtonGroup* radMethod = nullptr;
  QButtonGroup* radWho = nullptr;
  QButtonGroup* radPartial = nullptr;
};

}  // namespace kalv
