#pragma once
// The team order printouts of one division through ThroughRound, from the
// standings the last ComputeStandings run left: the "Prelim Contestants"
// list, the pod pages of the quad round robin, the top teams page, the
// alphabetical list of elimination qualifiers, the posting list of records,
// and the comma-delimited export. Each printout is a document of its own.

#include <string>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

struct TeamPrintOptions {
  std::string limit;     // "Limit printing of contestants to:"
  bool schools = false;  // "School names as well as team names"
  int fillRule = 0;      // the bracket fill rule, for the qualifiers
};

void PrintTeamOrder(Tournament& t, Printer& p, const TeamPrintOptions& o);
// One page set per pod 1-4 (format "U"), teams numbered within the pod.
void PrintPodOrders(Tournament& t, Printer& p, const TeamPrintOptions& o);
void PrintPodOrder(Tournament& t, Printer& p, const TeamPrintOptions& o, int pod);
// The teams on the top page and the bracket places of a first elimination letter.
int TopTeamCount(char letter);
int BracketPlaces(char letter);
void PrintTopTeams(Tournament& t, Printer& p, const TeamPrintOptions& o);
void PrintElimQualifiers(Tournament& t, Printer& p, const TeamPrintOptions& o);
void PrintPostingList(Tournament& t, Printer& p, const TeamPrintOptions& o);

// The lines of the comma-delimited export (without line ends). Every field
// is quoted with inner quotes doubled, and a name that begins with "=", "+",
// "-" or "@" gets an apostrophe before it, so that a spreadsheet never takes
// it for a formula.
std::vector<std::string> TeamOrderCsvLines(const Tournament& t, const TeamPrintOptions& o);
// Asks for the file (offered as "TeamOrderD" and the division), asks before
// replacing an existing one, and writes it. A cancelled dialog or a No writes
// nothing. Returns whether the file was written.
bool ExportTeamOrderCsv(Tournament& t, DialogService& dialogs, const TeamPrintOptions& o);

}  // namespace kalv::results
