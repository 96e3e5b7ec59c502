#pragma once
// Rules that every ballot screen shares: how a points or rank box is read
// and shown, the warning of the ballot check, the limits tested when a box
// is left, and the two-digit entry of tenths. Plain code, no widgets.

#include <string>

namespace kalv {

inline constexpr float kAveragePointsMarker = 99.5f;

// The points a box stores: exactly "A" (either case) is the average marker,
// anything else its leading number (0 when there is none).
float PointsFromBox(const std::string& text);
// The rank a box stores: its leading number rounded, halves to even.
int RankFromBox(const std::string& text);
// A box's value in the checks: its leading number ("A" reads 0).
double BoxValue(const std::string& text);

// The text a points box shows for a stored value: "A" for the marker, the
// shortest decimal text for a value above 0 and below the marker (or, with
// showHigh, any value above 0 but the marker), empty otherwise.
std::string PointsShown(float stored, bool showHigh = false);
// The text a rank box shows: the rank above 0, empty otherwise.
std::string RankShown(int stored);
// A number as the program writes it into a box: shortest decimal text, no blanks.
std::string NumberText(double v);

// The warning of the plausibility check, from the decision (second side won
// or not), the two rank totals and the two point totals: "High Rank Win"
// (second side won with the worse ranks), "High Rank Win?", "Low Point
// Win?"; the last test that holds gives the warning. Empty when none holds.
std::string DecisionWarning(bool secondSideWon, int firstRanks, int secondRanks, double firstPoints,
                            double secondPoints);

// The message refusing points above a division's maximum ("... at 30.").
std::string MaxPointsMessage(int maximum);
inline constexpr const char* kSummaryMaxMessage = "The maximum points allowed for the summary period is 50.";

// Two-digit entry of tenths: "77" becomes "27.7", "30" becomes "30.0", any
// other text beginning with "3" becomes empty (to be typed again).
std::string TwoDigitPoints(const std::string& twoChars);

}  // namespace kalv
