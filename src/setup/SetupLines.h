#pragma once
// The lines of TOURN.DAT that the twelve setup screens edit. For each screen:
// its settings as the screen's controls show them, read from the lines (with
// the defaults a blank or unknown value shows as) and written back as whole
// 40-character lines. No widgets here; the screens only map these to controls.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

// Whether the text is one character, one of the letters.
inline bool IsOneLetterOf(const std::string& text, std::string_view letters) {
  return text.size() == 1 && letters.find(text[0]) != std::string_view::npos;
}

// The settings lines as the screens read them; element n is line n (0 unused).
using SettingsLines = std::array<std::string, kTournLines + 1>;
SettingsLines SettingsLinesOf(const Tournament& t);
// A formatted file's lines (all blank but line 11).
SettingsLines FormattedSettingsLines();

// One line to store: its number and its 40 characters.
struct SettingLine {
  int line = 0;
  std::string text;
  bool operator==(const SettingLine&) const = default;
};
using SettingLines = std::vector<SettingLine>;

// Writes each line whole into TournLines and TOURN.DAT, and at the same moment
// refreshes the values decoded from them (line 8: DivisionCount, PrelimJudges
// and the maximum points, which depend on the format; line 9: FlipCoin,
// CombineSpeakerNames, DivisionSettings items 3-6; line 35: MatchDisplayDelay).
// One save: when a line cannot be written, nothing of it is kept.
void StoreSettingLines(Tournament& t, const SettingLines& lines);

// FlipCoin, CombineSpeakerNames and DivisionSettings items 3-6 from line 9.
// In the Asian Parliamentary format the highest maximum-points choice reads
// "100" on the screen, and 100 is the maximum kept in memory.
void RefreshDivisionOptions(Tournament& t);
// The maximum points of a maximum-points code (1-4) under a format letter.
int MaxPointsOf(int code, char format);

// Line 8 as the screens read it.
char FormatCodeOf(const SettingsLines& l);
// The number of divisions: line 8 column 3; 0 or blank counts as 1.
int ShownDivisionCount(const SettingsLines& l);
// The trimmed names of divisions 1-4; empty above the division count.
std::array<std::string, 4> ShownDivisionNames(const SettingsLines& l);

// ---------------------------------------------------------------- screen 1
struct FormatChoice {
  char code;
  const char* caption;
};
inline constexpr std::array<FormatChoice, 16> kFormatChoices{{
    {'1', "Normal Tournament"},
    {'2', "CEDA Nationals"},
    {'3', "NCFL Nationals"},
    {'4', "Moot Court"},
    {'5', "The NDT"},
    {'6', "Parliamentary Debate"},
    {'7', "Wendlow Forum for High Schools"},
    {'8', "4 Person Tournament"},
    {'9', "16 Team Double Round Robin"},
    {'A', " APDA Tournament"},
    {'P', "Karl Popper Debate (Europe)"},
    {'K', "Asian Parliamentary"},
    {'N', "NDT District III Tournament"},
    {'U', "28 Team Quad Round Robin"},
    {'H', "NCFCA Tournament"},
    {'B', "Kestmoore UDL"},
}};
inline constexpr int kNdtDistrictFormat = 12;  // index of "N"

struct MainInfo {
  std::array<std::string, 3> tourn;          // name, location, dates
  std::array<std::string, 4> divisionNames;  // divisions 1-4
  bool tenths = false;
  int judges = 1;       // 1-3
  int divisions = 1;    // 1-4
  int formatIndex = 0;  // index into kFormatChoices
  bool operator==(const MainInfo&) const = default;
};
MainInfo ReadMainInfo(const SettingsLines& l);
// Lines 1-8.
SettingLines WriteMainInfo(const MainInfo& m);
// The district format's defaults: line 12 keeps its team order (or takes
// "WPMHOYXX" when blank) with the speaker order "PHOYXXXX"; line 9 gives every
// division three persons, no ranks, points code 4 and flighted code 0.
SettingLines DistrictFormatLines(const SettingsLines& l);
inline constexpr int kDistrictFormatJudges = 3;

// ---------------------------------------------------------------- screen 2
struct DivisionChoice {
  bool flipCoin = false;
  bool combineNames = false;
  int persons = 2;  // 1-3; 0 when none is chosen
  bool noRanks = false;
  int maxPointsCode = 2;  // 1-4 (20, 30, 50, 99); 0 when none is chosen
  bool flighted = false;
  bool operator==(const DivisionChoice&) const = default;
};
using DivisionInfo = std::array<DivisionChoice, 4>;
// Line 9; in format "K" division 1 shows 3 persons, no ranks, the top
// maximum, not flighted and no coin flip.
DivisionInfo ReadDivisionInfo(const SettingsLines& l);
SettingLine WriteDivisionInfo(const DivisionInfo& d);
// The caption of maximum-points choice 1-4 under a format letter.
std::string MaxPointsCaption(int code, char format);

// ---------------------------------------------------------------- screen 3
inline constexpr const char* kDefaultRoundPlan = "PPLLHLLLN";
inline constexpr const char* kApdaRoundPlan = "PLLLLNNNN";
struct RoundPlan {
  std::array<std::array<std::string, 9>, 4> rounds;  // [division][round] box texts
  std::string delay;                                 // the delay box
  bool operator==(const RoundPlan&) const = default;
};
// A blank block shows the default plan, in division 1 of an APDA tournament
// (format "A") the APDA plan; any other block shows its own letters.
RoundPlan ReadRoundPlan(const SettingsLines& l);
// Lines 10 and 35.
SettingLines WriteRoundPlan(const RoundPlan& p);
// The seconds of a typed delay: rounded, kept within 2-20.
int DelaySeconds(const std::string& typed);

// ---------------------------------------------------------------- screen 4
// True when uneven brackets pull teams up (code "1").
bool ReadPullUp(const SettingsLines& l);
SettingLine WritePullUp(bool pullUp);
std::string PullDownCaption(char format);

// ---------------------------------------------------------------- screen 5
inline constexpr const char* kTeamTieBreakDefault = "WHPRDOJX";
inline constexpr const char* kTeamTieBreakDefaultK = "WPMHOYXX";
inline constexpr const char* kSpeakerTieBreakDefault = "HPDROJYX";
struct TieBreaks {
  std::array<std::string, 8> team, speaker;                // box texts
  std::array<std::string, 8> teamExplain, speakerExplain;  // explanations shown
  bool operator==(const TieBreaks&) const = default;
};
TieBreaks ReadTieBreaks(const SettingsLines& l);
SettingLine WriteTieBreaks(const TieBreaks& b);
// The explanation of a criterion letter; empty for a letter not in the table.
std::string TieBreakExplanation(const std::string& letter);
// The captions of the code panel.
const std::vector<std::string>& TieBreakPanel();

// ---------------------------------------------------------------- screen 6
struct ElimBreak {
  std::array<std::string, 4> first;      // letter boxes
  std::array<std::string, 4> roundName;  // short names shown beside them
  bool notSimultaneous = false;
  bool operator==(const ElimBreak&) const = default;
};
ElimBreak ReadElimBreak(const SettingsLines& l);
SettingLine WriteElimBreak(const ElimBreak& b);
// "Triples" ... "Finals"; empty for a text that is not one of the six letters.
std::string ElimRoundShortName(const std::string& letter);
// Order in time: T 1 ... F 6; 0 for anything else.
int ElimRoundOrder(const std::string& letter);

// ---------------------------------------------------------------- screen 7
using TimeBlocks = std::array<std::array<std::string, 6>, 4>;  // [division][block]
TimeBlocks ReadTimeBlocks(const SettingsLines& l);
SettingLine WriteTimeBlocks(const TimeBlocks& boxes);
// The six columns a division shows when its own are blank.
std::string DefaultTimeBlocks(char firstElimRound);

// ---------------------------------------------------------------- screen 8
using RegionNames = std::array<std::string, 9>;
RegionNames ReadRegionNames(const SettingsLines& l);
SettingLines WriteRegionNames(const RegionNames& names);

// ---------------------------------------------------------------- screen 9
inline constexpr std::array<const char*, 4> kJudgeSystemCaptions{"Random", "Ratings", "Mutual Preference 6",
                                                                 "Mutual Preference 9"};
using JudgeSystems = std::array<int, 4>;  // 0-3 per division
JudgeSystems ReadJudgeSystems(const SettingsLines& l);
SettingLine WriteJudgeSystems(const JudgeSystems& s);

// ---------------------------------------------------------------- screens 10, 11
// An amount field as its box shows it: the whole number, empty for 0; a
// field that no whole number of three characters reads as, as it stands.
std::string AmountShown(const std::string& field);
// A box's text as its three-character field.
std::string AmountField(const std::string& typed);

using Fees = std::array<std::string, 5>;  // hired-judge pay, entry fees of divisions 1-4
Fees ReadFees(const SettingsLines& l);
SettingLine WriteFees(const Fees& f);

using SweepstakesValues = std::array<std::array<std::string, 11>, 4>;  // [division][field]
SweepstakesValues ReadSweepstakes(const SettingsLines& l);
SettingLines WriteSweepstakes(const SweepstakesValues& v);

// ---------------------------------------------------------------- screen 12
struct ElimSides {
  int method = 0;   // 0 traditional, 1 side equalization, 2 computer assigns
  int who = 0;      // 0 teams flip, 1 computer flips
  int partial = 0;  // 0 count partial elims, 1 do not
  bool operator==(const ElimSides&) const = default;
};
ElimSides ReadElimSides(const SettingsLines& l);
SettingLine WriteElimSides(const ElimSides& s);

}  // namespace kalv
