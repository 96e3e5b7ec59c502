#pragma once
// The XML exchange file TourneyData.xml: the whole tournament as the program
// holds it, written for the registration and results sites. The document is
// built in memory (UTF-8; the data text is Windows-1252 and is converted
// here) and written to the data folder in one piece.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

// The debaters' download numbers and names of the last XML upload
// (DR_Debater.DAT), [record 1-400, debater 1-2].
struct DebaterDownloads {
  Table<std::int32_t, kEnt, 3> id;
  Table<std::string, kEnt, 3> name;  // trimmed
};

// Reads DR_Debater.DAT; a missing or short file gives blank records.
DebaterDownloads DRDebLoad(const Tournament& t);
// The download number of the debater of that name (any letter case), from
// the first record and debater holding it; 0 when none does.
std::int32_t NameMatch(const std::string& name, const DebaterDownloads& d);
// Part "FIRST" or "LAST" of a full name ("Last, First" or "First Last"); an
// empty text for any other part.
std::string SplitFullName(const std::string& fullName, const std::string& part);
// The time slot of the iRd-th elimination round (1 = the first) of a
// division whose first elimination round has the code clearTo (11 triple
// octafinals .. 16 final): the block holding the first round's letter
// (TOURN line 14) as slot 10-15, one slot later for each later round; 0
// when no block holds the letter.
int GetElimTimeSlot(const Tournament& t, int clearTo, int iRd, int division);

// The exchange code of an elimination level (1 final .. 6 triple
// octafinals): 16 .. 11.
inline int ElimRoundCodeOfLevel(int level) { return 17 - level; }

// The settings by which the program's own file says that the program wrote
// it (a registration site's file does not), and that carry each division's
// judge system (TOURN line 15, divisions 1-4, a blank written as "-"), which
// the rounds' JUDGEPLACESCHEME names only as "Random", "AssignedRating" or
// "TeamRating".
inline constexpr const char* kXmlOwnExportTag = "ExportedBy";
inline constexpr const char* kXmlOwnExportValue = "KALV";
inline constexpr const char* kXmlJudgeSystemsTag = "JudgeSystems";
// The JudgeSystems value of the tournament.
std::string XmlJudgeSystems(const Tournament& t);

// The site question and the DownloadSite setting of its answer: 1-3 name
// a registration site, anything else is "Other".
std::string XmlExportPrompt();
int XmlExportSiteAnswer(const std::string& typed);
std::string XmlExportSite(int answer);

// The export's working tables of one run, filled by the ROUND and
// ENTRY_STUDENT tables and read by the result and seed tables.
struct XmlExportTables {
  DebaterDownloads drDeb;
  Table<int, kEnt, 4> StudentIdTable;            // [contestant, speaker 1-3]
  Table<int, kDiv, 16> PrelimRoundIdTable;       // [division, prelim round 1-9]
  Table<std::string, kDiv, 16> RoundLabelTable;  // [division, round 1-9 or code - 1]
  Table<int, kDiv, 17> ElimRoundIdTable;         // [division, code 11-16]
  Table<int, kDiv, 17> ElimTimeSlotTable;        // [division, code 11-16]
};

// The whole document. Moves a contestant whose division exceeds the
// division count into the last division (in memory only).
QByteArray BuildXmlExport(Tournament& t, const std::string& site);
// Builds the document and writes it to `path` in one piece (the old file
// stays whole when the write fails); throws FileError naming the file.
void WriteXmlExport(Tournament& t, const std::string& site, const std::string& path);
// AppFolder/KALVData/TourneyData.xml
std::string XmlExportPath(const Tournament& t);
// The packet screen's button: asks for the site, writes the file and shows
// "Done". Cancelling the question writes nothing. Throws FileError when the
// data folder's files cannot be read or the document cannot be written.
// Returns whether the file was written.
bool UDSMaKer(Tournament& t, DialogService& dialogs);

}  // namespace kalv
