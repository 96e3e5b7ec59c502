#pragma once
// The report sent to the TFA IQT coordinator: the eight host lines (kept in
// CITY.DAT records 391-398 and SchoolCity 391-398, never exported), and one
// landscape page per varsity division (CX team, LD) with its head and its
// elimination bracket from the octafinals or quarterfinals to the champion.

#include <array>
#include <string>

#include "data/Tournament.h"

namespace kalv {
class Printer;
}

namespace kalv::results {

constexpr int kIqtHostLines = 8;
constexpr int kIqtFirstHostRecord = 391;

// A speaker name split at its first blank, both parts trimmed; a name
// without a blank gives two empty parts.
struct SplitName {
  std::string left;
  std::string right;
};
SplitName SplitSpeakerName(const std::string& name);

// The host lines as stored (SchoolCity 391-398, trimmed).
std::array<std::string, kIqtHostLines> IqtHostLines(const Tournament& t);
// Keeps the lines (trimmed, as typed) in SchoolCity 391-398 and writes them
// to CITY.DAT records 391-398, each padded or cut to 30 characters.
void SaveIqtHostLines(Tournament& t, const std::array<std::string, kIqtHostLines>& lines);
// The schools with a name (SchoolName 1-400 not blank).
int IqtSchoolCount(const Tournament& t);
// Teams 1-400 of the division with a name.
int IqtEntryCount(const Tournament& t, int division);

struct IqtChoice {
  bool cx = false;
  int cxDivision = 1;
  bool ld = false;
  int ldDivision = 1;
  std::array<std::string, kIqtHostLines> host;  // as the boxes hold them
  std::string date;                             // "MM-DD-YYYY"
};

// The whole run: landscape, the CX page then the LD page (each when chosen),
// each with its head and bracket. Sets CurrentDivision to the division of
// the last page set up.
void PrintIqtReport(Tournament& t, Printer& p, const IqtChoice& c);
// The bracket of CurrentDivision below a page head; `pass` 1 = CX, 2 = LD.
void PrintIqtBracket(Tournament& t, Printer& p, int pass, bool octafinalsHeld);

}  // namespace kalv::results
