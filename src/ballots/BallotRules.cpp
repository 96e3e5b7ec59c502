#include "ballots/BallotRules.h"

#include <cmath>

#include "data/Codec.h"

namespace kalv {

float PointsFromBox(const std::string& text) {
  if (text == "A" || text == "a") return kAveragePointsMarker;
  return static_cast<float>(Val(text));
}

int RankFromBox(const std::string& text) { return CInt(Val(text)); }

double BoxValue(const std::string& text) { return Val(text); }

std::string NumberText(double v) { return Trim(StrDouble(v)); }

std::string PointsShown(float stored, bool showHigh) {
  if (stored == kAveragePointsMarker) return "A";
  if (stored > 0 && (showHigh || stored < kAveragePointsMarker)) return Trim(StrSingle(stored));
  return "";
}

std::string RankShown(int stored) { return stored > 0 ? std::to_string(stored) : std::string(); }

std::string DecisionWarning(bool secondSideWon, int firstRanks, int secondRanks, double firstPoints,
                            double secondPoints) {
  std::string w;
  if (secondSideWon) {
    if (firstRanks < secondRanks) w = "High Rank Win";
    if (firstPoints > secondPoints) w = "Low Point Win?";
  } else {
    if (secondRanks < firstRanks) w = "High Rank Win?";
    if (secondPoints > firstPoints) w = "Low Point Win?";
  }
  return w;
}

std::string MaxPointsMessage(int maximum) {
  return "In the entry screen for this division, you set maximum speaker points at " + std::to_string(maximum) +
         ".";
}

std::string TwoDigitPoints(const std::string& s) {
  if (s.size() != 2) return s;
  if (s[0] != '3') return std::string("2") + s[0] + "." + s[1];
  if (s == "30") return "30.0";
  return "";
}

}  // namespace kalv
