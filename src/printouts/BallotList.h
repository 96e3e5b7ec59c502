#pragma once
// The ballots of a preliminary round to print: one per judge slot of every
// debate, kept as sort keys in SortList1, and the small loaders the ballot
// pages read (school codes of the TextSchools file, school prefixes, the
// maximum-points caption, the judge range, the start line).
//
// A key ends with five characters that carry the ballot: the division
// digit, the judge slot digit and the first-side team's number in three
// characters. What comes before them (panel, judge name, flight letter)
// only decides the order.

#include <string>
#include <string_view>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

// The division choice of the build: 1-4, or every division.
inline constexpr int kAllDivisions = 0;

// Fills SortList1 with the ballots of CurrentRound for `division` (1-4 or
// kAllDivisions), by panel when `byPanel` and there are two or more judges
// per debate, else by judge; sorted. A division of 1-4 becomes
// CurrentDivision; with every division CurrentDivision is left as it was.
void BuildBallotList(Tournament& t, int division, bool byPanel);

// What a key carries. team is 0 when the key names no team 1-400.
struct BallotRef {
  int division = 0;
  int slot = 0;
  int team = 0;
};
BallotRef ReadBallotKey(std::string_view key);

// Two-character school codes of the TextSchools file, by line number
// (index 0 unused).
struct SchoolCodes {
  std::vector<std::string> code{""}, name{""};
  int count = 0;
  bool loaded = false;
};
// Reads the file at `path`; a missing file, or an empty line, ends the
// reading with what was stored before.
void LoadSchoolCodes(const std::string& path, SchoolCodes& codes);
// The team name as a ballot prints it: with its school's code in front when
// the name less its last three characters is a school name of the file.
std::string TeamNameWithCode(const std::string& teamName, const SchoolCodes& codes);

// The first two characters of each school name (by school number - 400,
// 1-400) whose third character is a blank; other entries are kept.
void ExtractSchoolPrefixes(const Tournament& t, std::vector<std::string>& prefixes);

// "Max = 20", "Max = 30", "Max = 50", "Max = 99" or empty, for a division.
std::string MaxPointsCaption(const Tournament& t, int division);

// Whether a judge name lies within the alphabetical range Start At .. End
// At (each trimmed and upper-cased here; empty bounds do not limit).
bool JudgeInRange(const std::string& judgeName, const std::string& startAt, const std::string& endAt);

// The start times typed on the screen.
struct StartTimes {
  std::string a = "ASAP", b, c;
};
// The start line of a debate: "Start: ..." when its division is not
// flighted, else the wording and time of its flight.
std::string StartLine(bool flighted, int flight, int round, const StartTimes& times);

// The instruction text as at most two lines: a text of more than 90
// characters is split at the first blank at position 90 or later.
struct InstructionSplit {
  std::string first, second;
};
InstructionSplit SplitInstruction(const std::string& text);

// The instruction text kept in record 400 of JudgeNotes.DAT.
std::string ReadInstructionText(const Tournament& t);
void StoreInstructionText(Tournament& t, const std::string& text);

// The two speaker names of every team (TEAM.DAT columns 33-80) into
// SortList6 entries 1-400.
void LoadAllSpeakerNames(Tournament& t);

}  // namespace kalv
