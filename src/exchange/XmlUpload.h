#pragma once
// The upload of an XML exchange file: the tournament settings, schools,
// contestants with their debaters and team blocks, rooms, judges with their
// notes, judge preferences, prelim results and elimination brackets replace
// what the tournament holds. The whole file is read and checked first; a file
// that cannot be taken (one that holds no tournament among them) is refused
// with a message naming the table, the row and the reason before anything
// changes. Then the tables in memory are set and every file is written in one
// all-or-nothing save.
//
// Two layouts are read. A registration site's file is read by the sites'
// field positions, and a field the exchange layout names by its tag wherever
// the row has it. The program's own export says in a TOURN_SETTING row that
// the program wrote it; its rows are read as the export writes them: each
// contestant, judge, room and school under its own number, judges' and
// rooms' notes, stop flags and availability in every round and block, the
// judges' and schools' download numbers, and each pair's preference as it
// was rated (1-6 or 1-9), unrated or blocked. With them come the rows of its
// own that carry what the exchange tables have no field for (XmlOwnRows.h):
// the settings lines (and with them every division, one without contestants
// too), names as stored and the entrants' other fields, and the preferences
// the JUDGEPREF rows do not hold. Its results are not read. Every value of the
// own file is checked as the screens that enter it check it.
//
// The full upload replaces the tournament: what the folder held of entrants
// before (their records, notes, preferences, blocks, results and brackets)
// is gone after it.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/Tournament.h"
#include "exchange/XmlOwnRows.h"
#include "exchange/XmlTable.h"

namespace kalv {

// What the settings stage derives from the file for the later stages.
struct XmlSettingsWork {
  // The program's own export, which says so in a TOURN_SETTING row: its
  // rows are read in the export's layout, each entrant under its own number.
  bool own = false;
  XmlOwnRows ownRows;  // the own file's settings rows (tag to value), its own among them
  // The own file's divisions are those of the exporting tournament, under
  // their numbers (it carries its division count in the settings lines).
  bool ownDivisions = false;
  // The tie-break orders of TOURN line 12: team criteria, then speakers'.
  std::string tieBreaks;
  int divisionCount = 0;
  int timeSlotCount = 0;
  int prelimCount = 0;  // nPrelims of the event settings
  // Per division 1-4 (0: nothing read). Line 9's maximum-points code 1-4.
  int persons[kDiv] = {};
  double tieBreakSet[kDiv] = {};
  int flighted[kDiv] = {};
  int maxPointsCode[kDiv] = {};
  int ranks[kDiv] = {};          // 1: a tie-break of the division scores speaker ranks
  std::vector<double> eventIds;  // the ID of division d at d-1
  // The school record number (1-400) of each school identifier, as the
  // entries stage numbers the schools.
  std::map<double, int> schoolNumbers;
};

// Settings, steps 1-6: numbers the divisions and renumbers the event
// references of ENTRY, EVENT_SETTING, ROUND and ELIMSEED. Events are matched
// by the value of their ID.
XmlSettingsWork PrepareXmlSettings(XmlTables& x);
// Settings, the TOURN.DAT lines: `old` lines 1-40 (element 0 unused) with the
// lines and columns the upload owns replaced. The in-use marker (30), the
// quotas (37-40) and the other lines it does not read are kept; line 9 keeps
// the options it could not read. The format is "1" (Normal). The own file
// gives back every line it carries (all but the in-use marker), each
// division's parts of them moving with the division.
std::vector<std::string> BuildXmlTournLines(const XmlTables& x, const XmlSettingsWork& w,
                                            const std::vector<std::string>& old);

// The whole check of a prepared file: empty when it can be uploaded, else
// the message that refuses it.
std::string CheckXmlUpload(const XmlTables& x, const XmlSettingsWork& w);
// The check of a file for the preference-only update.
std::string CheckXmlPrefUpload(const XmlTables& x, const XmlSettingsWork& w);

// A judge's identifier keeps its last five digits: JUDGE.DAT has five
// columns for it, and the preference update finds the judge by them. (A
// school's keeps them too, in the five columns it shares with the diocese.)
double LastFiveDigits(double id);

// The school number (401-800) of a school identifier above 0; 0 when no
// SCHOOL row (numbered by the upload) has it.
int GetKALVSchoolNum(const XmlSettingsWork& w, double schoolId);
// The two debaters of a contestant identifier above 0: first name, a blank,
// last name of its first two student rows.
void GetDebaters(const XmlTables& x, double entryId, std::string& deb1, std::string& deb2);
// The DR_Debater.DAT record of contestant `team` as the tables hold it.
std::string XmlDebaterIdRecord(const Tournament& t, const XmlTables& x, const XmlSettingsWork& w, int team);

// The judge preferences of the file (JUDGEPREF). A registration site's rows
// give preferences on the 1-9 scale, mapped through the external
// identifiers the tournament holds. The program's own rows name contestants
// and judges by their numbers in the exporting tournament and give each pair
// as it was exported: its preference (1-6 or 1-9), 0 for a judge left
// unrated, 999 for a blocked judge, whose preference its BlockedPrefs row
// holds. The full upload has given the own file's entrants those numbers;
// the update (`update`) finds each among the entrants the tournament holds
// by who it is (its name as stored, and among entrants of one name its
// number, then its school), so that a contestant or judge entered since
// under a dropped one's number is no match.
struct XmlJudgePrefs {
  // The preference of each pair the rows name, in file order (a later row
  // of a pair wins), by the tournament's numbers.
  std::vector<std::tuple<int, int, int>> prefs;
  // The own file's pairs with whether each is blocked.
  std::vector<std::tuple<int, int, bool>> blocks;
  // The contestants and judges of the tournament the file names (element n
  // for number n, 0 unused): the pairs of those the file does not name keep
  // their preferences.
  std::vector<bool> teams, judges;
  int pairs = 0;  // rows that named a contestant and a judge the tournament holds
};
XmlJudgePrefs DoJudgePref(const Tournament& t, const XmlTables& x, const XmlSettingsWork& w, bool update = false);

using XmlStatusFn = std::function<void(const std::string&)>;

// The outcome of a run: refused (with the message shown) or done.
struct XmlUploadOutcome {
  bool done = false;
  std::string refusal;
};

// The full upload of a file's bytes. A FileError of the save is passed on
// after the tables in memory are put back as they were.
XmlUploadOutcome RunXmlUpload(Tournament& t, std::string_view fileBytes, const XmlStatusFn& status = {});
// The preference-only update: the preferences (TeamJudgePref and PPref.DAT)
// of the contestants and judges the file names that the tournament holds;
// blocks and every other preference stay. A file that names none of them is
// refused.
XmlUploadOutcome RunXmlPrefUpload(Tournament& t, std::string_view fileBytes, const XmlStatusFn& status = {});

}  // namespace kalv
