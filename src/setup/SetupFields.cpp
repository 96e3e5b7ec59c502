#include "setup/SetupFields.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "setup/SetupLines.h"

namespace kalv {

namespace {
FieldVerdict refuse(const char* message) { return {FieldVerdict::Refused, message}; }
FieldVerdict warn(const char* message) { return {FieldVerdict::Warned, message}; }
}  // namespace

FieldVerdict CheckRoundLetter(int division, int round, const std::string& text) {
  std::string c = UCase(text);
  bool quads = division == 1 && round == 9;
  if (!IsOneLetterOf(c, quads ? "PHNLQ" : "PHNL")) return refuse(kRoundLetterRefusal);
  if (round == 1 && (c == "H" || c == "L")) return refuse(kFirstRoundPowerRefusal);
  return {};
}

FieldVerdict CheckQuadsRoundNine(int division, int round, const std::string& text,
                                 const std::array<std::string, 4>& roundNine, int divisionCount) {
  if (round != 9 || division < 1 || division > kMaxDivision) return {};
  // The ninth letters as typed, this division's the text being checked.
  std::array<char, kMaxDivision> ninth{};
  for (int d = 1; d <= kMaxDivision; ++d) {
    const std::string c = UCase(Trim(d == division ? text : roundNine[static_cast<std::size_t>(d - 1)]));
    ninth[static_cast<std::size_t>(d - 1)] = c.empty() ? ' ' : c[0];
  }
  if (!RoundNineClash(ninth, divisionCount, division)) return {};
  return refuse(ninth[static_cast<std::size_t>(division - 1)] == 'Q' ? kQuadsRoundNineRefusal
                                                                     : kRoundNineBesideQuadsRefusal);
}

FieldVerdict CheckTieBreak(bool speakers, int position, const std::array<std::string, 8>& list) {
  std::string c = UCase(Trim(list[position - 1]));
  if (TieBreakExplanation(c).empty()) return refuse(kTieBreakRefusal);
  if (position == 1) {
    if (!speakers && c != "W" && c != "B") return warn(kFirstTeamTieBreakWarning);
    if (speakers && c == "W") return warn(kFirstSpeakerTieBreakWarning);
  }
  if (c != "X")
    for (int p = 1; p < position; ++p)
      if (UCase(Trim(list[p - 1])) == "X") return warn(kRandomTieBreakWarning);
  return {};
}

FieldVerdict CheckFirstElimRound(const std::string& text) {
  if (ElimRoundOrder(UCase(Trim(text))) == 0) return refuse(kElimLetterRefusal);
  return {};
}

FieldVerdict CheckTimeBlock(int block, const std::array<std::string, 6>& division) {
  std::string c = UCase(Trim(division[block - 1]));
  if (c.empty()) return {};
  int order = ElimRoundOrder(c);
  if (order == 0) return refuse(kElimLetterRefusal);
  int latest = 0;
  for (int k = 1; k < block; ++k) latest = std::max(latest, ElimRoundOrder(UCase(Trim(division[k - 1]))));
  if (latest > 0 && order < latest) return refuse(kElimOrderRefusal);
  return {};
}

std::pair<int, int> NextRoundBox(int division, int round, int divisionCount) {
  if (round < 9) return {division, round + 1};
  return {NextDivision(division, divisionCount), 1};
}

std::optional<std::pair<int, int>> NextTimeBlockBox(int division, int block, int divisionCount) {
  if (block < 6) return std::pair{division, block + 1};
  if (division == 4) return std::pair{1, 1};
  if (division > divisionCount) return std::nullopt;
  return std::pair{NextDivision(division, divisionCount), 1};
}

std::pair<bool, int> NextTieBreakBox(bool speakers, int position, bool nextTeamEnabled) {
  if (position == 8) return {!speakers, 1};
  if (!speakers && !nextTeamEnabled) return {false, 2};
  return {speakers, position + 1};
}

int NextDivision(int division, int divisionCount) {
  return division < divisionCount && division < 4 ? division + 1 : 1;
}

}  // namespace kalv
