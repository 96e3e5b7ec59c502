#pragma once
// Record layouts of the data folder: each record type as a plain value with
// the text it is stored as, and the moves between records and the tables.

#include <array>
#include <string>
#include <string_view>

#include "data/Tournament.h"

namespace kalv {

// Record lengths and counts of the data files.
struct FileShape {
  const char* name;
  int length;
  int records;
};
inline constexpr FileShape kTournFile{"TOURN.DAT", 40, 40};
inline constexpr FileShape kSchoolFile{"SCHOOL.DAT", 100, 400};
inline constexpr FileShape kCityFile{"CITY.DAT", 30, 400};
inline constexpr FileShape kTeamFile{"TEAM.DAT", 100, 400};
inline constexpr FileShape kSpeaker3File{"Speaker3.DAT", 350, 400};
inline constexpr FileShape kJudgeFile{"JUDGE.DAT", 50, 400};
inline constexpr FileShape kRoomFile{"ROOM.DAT", 40, 400};
inline constexpr FileShape kPPrefFile{"PPref.DAT", 400, 400};
inline constexpr FileShape kEPrefFile{"EPref.DAT", 400, 400};
inline constexpr FileShape kXPrefFile{"XPref.DAT", 400, 400};
inline constexpr FileShape kTBlockFile{"TBlock.DAT", 400, 400};
inline constexpr FileShape kPResultFile{"PResult.DAT", 550, 400};
inline constexpr FileShape kEResultFile{"EResult.DAT", 60, 64};
inline constexpr FileShape kETripFile{"ETRIP.DAT", 100, 32};
inline constexpr FileShape kEDoubFile{"EDOUB.DAT", 140, 16};
inline constexpr FileShape kERestFile{"EREST.DAT", 240, 15};
inline constexpr FileShape kTeamNotesFile{"TeamNotes.DAT", 240, 400};
inline constexpr FileShape kJudgeNotesFile{"JudgeNotes.DAT", 240, 400};
inline constexpr FileShape kRoomNotesFile{"RoomNotes.DAT", 240, 400};
inline constexpr FileShape kTeamActivationFile{"KestUDLTeam.DAT", 10, 400};
inline constexpr FileShape kJudgeActivationFile{"KestUDLJudge.DAT", 10, 400};
inline constexpr FileShape kTeamIndexFile{"TeamIndex.DAT", 3, 900};
inline constexpr FileShape kJudgeIndexFile{"JudgeIndex.DAT", 3, 900};
inline constexpr FileShape kSchedBEFile{"SchedBE.DAT", 40, 1};
inline constexpr FileShape kSchedBPFile{"SchedBP.DAT", 40, 1};
inline constexpr FileShape kDebaterIdFile{"DR_Debater.DAT", 100, 400};
// The school codes of the ballots and the elimination labels: a text file,
// one line a school, that the school list with regions writes (absent until
// that list is first printed).
inline constexpr const char* kSchoolCodesFileName = "TextSchools";

// The shape the program gives a file of the data folder at every moment of a
// tournament, from its formatting on: what a reader that judges the file by
// its bytes (the start-up load, the restore's check of a backup) takes a
// whole file to be. Every such reader takes it from DataShapeOf.
struct DataShape {
  enum class Form {
    Records,  // records of one length, each holding text as the records keep it
    Text,     // lines of text, any bytes: the file is written and read whole
  };
  Form form = Form::Text;
  int length = 0;   // a record's length
  int records = 0;  // how many records the format writes
  // Always exactly `records` records: the format writes every one and every
  // writer keeps them so. Otherwise a file may be missing (a tournament of an
  // older version, or a backup made before the set held the file) or hold
  // fewer records (a missing file grows by the records a save writes).
  bool fixedCount = false;
  // Its records' text may hold line breaks (the notes).
  bool lineBreaks = false;
};
// The shape of the data folder's file `name`. SchedBP.DAT is formatted as one
// blank record and is text from then on (the schedule printouts write their
// message there as lines); TextSchools and any file the program does not
// know are text.
DataShape DataShapeOf(std::string_view name);

class RecordFile;
RecordFile openData(const Tournament& t, const FileShape& f);

// A value v kept when lo <= v <= hi, else 0: numbers read from files that
// index tables are checked before use.
Int InRangeOr0(long long v, int lo, int hi);

// ---- SCHOOL.DAT ----------------------------------------------------------
struct SchoolRecord {
  std::string name;             // 24
  std::string regionText;       // 2
  std::array<float, 8> fees{};  // debate, IE, transportation, banquet, credit, judging, change, total
  std::string diocese;          // up to 5, right-aligned in columns 96-100

  std::string encode() const;
  static SchoolRecord decode(std::string_view rec);
};
// A school record is free when its trimmed name is empty or "0".
bool IsFreeSchoolName(const std::string& name);
// The region a school's record loads as: 1-9, the regions the tournament
// names; any other number (0, or two digits) is none. What a screen or an
// upload stores of a region in memory is this too.
inline Int SchoolRegionLoaded(long long region) { return InRangeOr0(region, 1, 9); }
// The amount nearest `amount` that an eight-character money field keeps
// exactly: the cents while they fit, else the dimes, else whole units.
float MoneyKept(double amount);

// ---- TEAM.DAT ------------------------------------------------------------
struct TeamRecord {
  std::string name;              // 24
  std::string code;              // 8
  std::string speaker1;          // 24
  std::string speaker2;          // 24
  std::string rating;            // 3, as typed
  std::string school;            // 3, the school number as typed
  char sameRoom = 'N';           // Y/N
  char stop = 'N';               // Y/N
  char flight = 'N';             // A/B/N
  int fourPersonLock = 0;        // 1, 2, or 0 (blank)
  int partner = 0;               // blank when 0
  int division = 0;              // one digit; blank when 0
  std::string externalId = "0";  // 6

  std::string encode() const;
  static TeamRecord decode(std::string_view rec);
};
// The team's fields in memory from a named record (division by the legacy
// ranges when the record holds none).
void ApplyTeamRecord(Tournament& t, int team, std::string_view rec);
// The division a team number falls in by the legacy ranges of line 9.
int LegacyDivision(const Tournament& t, int team);
// A cleared team record: blanks except "N" in columns 87-89.
std::string ClearedTeamRecord();
// The letter of column 89 for a flight request: 1 "A", 2 "B", else "N".
inline char FlightRequestLetter(int request) { return request == 1 ? 'A' : request == 2 ? 'B' : 'N'; }
// The flight request of a column-89 letter: "A" 1, "B" 2, else 0.
inline Int FlightRequestOf(char letter) { return letter == 'A' ? 1 : letter == 'B' ? 2 : 0; }

// ---- JUDGE.DAT -----------------------------------------------------------
struct JudgeRecord {
  std::string name;    // 16
  std::string school;  // 3, as typed
  std::array<bool, 9> prelim{};
  std::array<bool, 6> elim{};
  std::array<bool, 4> divisions{};
  int region = 0;                // digit
  char rating = ' ';             // A B C K 1-9, else blank
  char column = '1';             // 1/2
  char hired = '0';              // 1/0
  char stop = '0';               // 1/0
  int committed = 0;             // digit
  int hiredRounds = 0;           // digit
  std::string externalId = "0";  // 5

  std::string encode() const;
  static JudgeRecord decode(std::string_view rec);
};
// The rating class of a stored rating letter: A/1 1, B/2 2, C/3 3, 4-9, K 10, else 0.
int JudgeRatingValue(char c);
void ApplyJudgeRecord(Tournament& t, int judge, std::string_view rec);

// ---- ROOM.DAT ------------------------------------------------------------
struct RoomRecord {
  std::string name;  // 16
  char building = ' ';
  std::array<bool, 9> prelim{};
  std::array<bool, 6> elim{};
  std::array<bool, 4> divisions{};
  char stop = '0';
  char access = ' ';

  std::string encode() const;
};
int RoomAccessValue(char c);
void ApplyRoomRecord(Tournament& t, int room, std::string_view rec);

// ---- notes and activation --------------------------------------------------
struct NoteRecord {
  std::array<bool, 8> rounds{};
  std::string text;  // 232
  std::string encode() const;
  static NoteRecord decode(std::string_view rec);
};
// "1" followed by 9 blanks when activated, 10 blanks otherwise.
std::string ActivationRecord(bool activated);

// ---- DR_Debater.DAT ----------------------------------------------------------
// The download identifiers and names that a contestant's two debaters had in
// the last XML upload; record t = contestant t. Numbers are kept as the
// digits written (left-justified in blanks); a contestant without a name has
// a record of 100 blanks. The XML export reads the names from the columns the
// upload writes them to.
struct DebaterIdRecord {
  std::string debater1Id;         // 1-6
  std::string debater2Id;         // 7-12
  std::string studentRecordLink;  // 13-16
  std::string entryDownloadId;    // 17-22
  std::string debater1Name;       // 23-46
  std::string debater2Name;       // 47-70; 71-100 blanks

  std::string encode() const;
  // Fields trimmed of blanks.
  static DebaterIdRecord decode(std::string_view rec);
};

// ---- preference and block rows --------------------------------------------
enum class PrefKind { Prelim, Elim, Block, TeamBlock };
const FileShape& PrefFile(PrefKind k);
Matrix& PrefMatrix(Tournament& t, PrefKind k);
// The character a matrix value is stored as, and the value a character reads as.
char PrefChar(PrefKind k, int value);
Int PrefValue(PrefKind k, char c);
// Row `team` of the matrix, characters 1..columns, blank-padded to 400.
std::string EncodePrefRow(const Tournament& t, PrefKind k, int team, int columns);
void ApplyPrefRow(Tournament& t, PrefKind k, int team, std::string_view row, int columns);
// Rows 1..teams of a whole file's bytes (400 characters a row), columns 1..columns.
void ApplyPrefRows(Tournament& t, PrefKind k, std::string_view rows, int teams, int columns);

// ---- PResult.DAT and Speaker3.DAT ------------------------------------------
// The first column of a ballot's decision (one character) and of a
// speaker's points (five characters, speaker 1 or 2) in a PResult.DAT
// record; round 1-9, ballot 1-3.
constexpr int PrelimDecisionColumn(int round, int ballot) { return 82 + 3 * (round - 1) + (ballot - 1); }
constexpr int PrelimPointsColumn(int speaker, int round, int ballot) {
  return (speaker == 1 ? 109 : 244) + 15 * (round - 1) + 5 * (ballot - 1);
}
// Whether the records keep speaker points exactly: a whole number of
// tenths (a half point among them) that the five-character points field
// holds as it is. Finer points would be cut by the record (27.25 is written
// as 27.2), so every box and import that brings points in refuses them.
bool PointsKeptExactly(double points);
inline constexpr const char* kPointsTenthsMessage =
    "Points must be whole, half or tenth points, such as 27, 27.5 or 27.7.";
std::string EncodePrelimRecord(const Tournament& t, int team);
void ApplyPrelimRecord(Tournament& t, int team, std::string_view rec);
// The same for rounds first-last of the record alone (1-9).
void ApplyPrelimRounds(Tournament& t, int team, std::string_view rec, int first, int last);
// Columns 25-350 of the third-speaker record (points, ranks, reply points, blanks).
std::string EncodeThirdSpeakerTail(const Tournament& t, int team);
void ApplyThirdSpeakerPoints(Tournament& t, int team, std::string_view rec);

// ---- elimination debates ---------------------------------------------------
// Where a debate of a level lives: file, record number, segment length and
// judge seats; record 0 when the debate is outside the level's range.
struct ElimPlace {
  const FileShape* file;
  int record;
  int segmentLength;
  int seats;
};
ElimPlace ElimPlaceOf(int level, int debate);
std::string EncodeElimSegment(const DataTables& t, int level, int division, int debate);
void ApplyElimSegment(DataTables& t, int level, int division, int debate, std::string_view seg);

}  // namespace kalv
