#pragma once
// The speaker order printouts of one division through ThroughRound, from the
// speaker order the last ComputeStandings run left: the full list "Prelim
// Speakers in Order" with its text copy SpeakerListD1.txt to
// SpeakerListD4.txt, the top ten and top twenty pages, and the four-person
// side lists. Each printout is a document of its own.

#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

struct SpeakerPrintOptions {
  std::string limit;     // "Limit speakers printed to top"
  bool schools = false;  // "Print school names along with team names"
};

// The speaker name of speaker s (0 taken as 1) of a team.
std::string SpeakerName(const Tournament& t, int team, int speaker);
// The team text of a speaker line: the team name, and " -- " with the school
// (empty when there is none) when schools are asked for.
std::string SpeakerTeamText(const Tournament& t, int team, bool schools);

// Prints the full list and writes its text copy; returns the file's lines.
// Every printed speaker has a line, however many the division holds. The
// copy is for spreadsheets: its name and team fields are SpreadsheetName.
std::vector<std::string> PrintSpeakerOrder(Tournament& t, Printer& p, const SpeakerPrintOptions& o);
void PrintTopTenSpeakers(Tournament& t, Printer& p, const SpeakerPrintOptions& o);
void PrintTopTwentySpeakers(Tournament& t, Printer& p, const SpeakerPrintOptions& o);
// The speakers of teams locked to the affirmative (lock 1) or the negative
// (lock 2), numbered from 1.
void PrintAffSpeakers(Tournament& t, Printer& p, const SpeakerPrintOptions& o);
void PrintNegSpeakers(Tournament& t, Printer& p, const SpeakerPrintOptions& o);

}  // namespace kalv::results
