/*
 * Translates between fixed-column text records and the program's data, in two ways. The record
 * structs take one record apart and build it again field by field, mostly keeping the text as it
 * stands, while the Apply functions parse a record straight into the tables, turning letters into
 * numbers and out-of-range references into 0. For results, preferences and elimination debates,
 * Encode functions build the text from those same tables. Columns count from 1, and a writer's
 * field order must match the column numbers in its readers. Division settings must be in the
 * tournament before team records are applied, because a team without a division takes one from
 * them.
 */
#include "data/Records.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/RecordFile.h"

namespace kalv {

// Joins the tournament's own path for the file with the record length from its shape, so callers
// cannot pair a file with the wrong length. The RecordFile opens the file only when an operation
// is called on it.
RecordFile openData(const Tournament& t, const FileShape& f) { return RecordFile(t.dataPath(f.name), f.length); }

// The range is tested on the wide value before the cast, so a large number cannot wrap into a
// valid one. With limits 401 and 800, 405 stays 405, while 400 and 801 both become 0.
Int InRangeOr0(long long v, int lo, int hi) { return static_cast<Int>(v >= lo && v <= hi ? v : 0); }

// Looks the name up by exact comparison and copies the matching row into the result. A name that
// is not in the table gets a default DataShape, so a new record file needs a row here before it is
// recognised.
DataShape DataShapeOf(std::string_view name) {
  // The record files of the set. The nine a tournament cannot do without are
  // written whole by the format and never cut or lengthened after it; the
  // others may be missing in an older tournament, and a missing one grows by
  // the records a save writes.
  static constexpr struct {
    // Points at the shared FileShape instead of repeating its numbers, so a changed record length
    // or count is picked up here too.
    const FileShape* file;
    bool fixedCount;
    // Set for the three notes files only.
    bool lineBreaks;
  } kRecordFiles[] = {
      {&kTournFile, true, false},      {&kSchoolFile, true, false},          {&kCityFile, false, false},
      {&kTeamFile, true, false},       {&kSpeaker3File, false, false},       {&kJudgeFile, true, false},
      {&kRoomFile, true, false},       {&kPPrefFile, true, false},           {&kEPrefFile, true, false},
      {&kXPrefFile, true, false},      {&kTBlockFile, false, false},         {&kPResultFile, true, false},
      {&kEResultFile, false, false},   {&kETripFile, false, false},          {&kEDoubFile, false, false},
      {&kERestFile, false, false},     {&kTeamNotesFile, false, true},       {&kJudgeNotesFile, false, true},
      {&kRoomNotesFile, false, true},  {&kTeamActivationFile, false, false}, {&kJudgeActivationFile, false, false},
      {&kTeamIndexFile, false, false}, {&kJudgeIndexFile, false, false},     {&kSchedBEFile, false, false},
      {&kDebaterIdFile, false, false},
  };
  DataShape shape;
  for (const auto& f : kRecordFiles) {
    if (name != f.file->name) continue;
    shape.form = DataShape::Form::Records;
    shape.length = f.file->length;
    shape.records = f.file->records;
    shape.fixedCount = f.fixedCount;
    shape.lineBreaks = f.lineBreaks;
  }
  return shape;
}

namespace {
// Writes one character per flag; `b` must hold at least `n` entries, as nothing here checks it.
std::string flags(const bool* b, int n, char yes, char no) {
  std::string s;
  for (int i = 0; i < n; ++i) s += b[i] ? yes : no;
  return s;
}
// The inverse of flags(): the array's size decides how many columns are read from `col` on. Only
// the `yes` character gives true, so a blank or an unexpected letter reads as false.
template <std::size_t N>
void readFlags(std::array<bool, N>& out, std::string_view rec, int col, char yes) {
  for (std::size_t i = 0; i < N; ++i) out[i] = Col(rec, col + static_cast<int>(i)) == yes;
}
// Zero and negative values mean "not set" and become a blank, so the column keeps its width.
std::string digitOrBlank(int v) { return v > 0 ? D1(v) : " "; }
}  // namespace

// ---- SCHOOL.DAT ----------------------------------------------------------

std::string SchoolRecord::encode() const {
  // Columns 1-24 name, 25-26 region, then eight fees of 8 columns each (27-90), five blanks
  // (91-95) and the diocese, set to the right in 96-100.
  std::string rec = Left(name, 24) + Left(regionText, 2);
  for (float f : fees) rec += Money8(f);
  rec += Spaces(5) + RightText(Trim(diocese), 5);
  return rec;
}

// Fee i (from 0) starts at column 27 + 8 * i, so the last one, i = 7, takes columns 83-90. The
// five blank columns after it are skipped.
SchoolRecord SchoolRecord::decode(std::string_view rec) {
  SchoolRecord s;
  s.name = Field(rec, 1, 24);
  s.regionText = Field(rec, 25, 2);
  for (int i = 0; i < 8; ++i)
    s.fees[static_cast<std::size_t>(i)] = static_cast<float>(Val(FieldView(rec, 27 + 8 * i, 8)));
  s.diocese = Field(rec, 96, 5);
  return s;
}

// Finds the amount a fee field can hold without changing when it is read back. It rounds to
// hundredths, then tenths, then whole units, and returns the first result that survives the trip
// through Money8 and Val: 12.37 is tried as 12.37, then 12.4, then 12.
float MoneyKept(double amount) {
  for (double unit : {0.01, 0.1, 1.0}) {
    const float v = static_cast<float>(std::nearbyint(amount / unit) * unit);
    if (static_cast<float>(Val(Money8(v))) == v) return v;
  }
  // No rounding survived, so the caller gets the value the field itself would give back, and
  // memory still agrees with the file.
  return static_cast<float>(Val(Money8(static_cast<float>(amount))));
}

// A school slot counts as free when its name is blank or just "0". The name is trimmed first, so
// padding from the record does not matter; "00" is a name in use.
bool IsFreeSchoolName(const std::string& name) {
  std::string n = Trim(name);
  return n.empty() || n == "0";
}

// ---- TEAM.DAT ------------------------------------------------------------

std::string TeamRecord::encode() const {
  // These six fields fill columns 1-86; the single-character fields that follow start at 87, where
  // decode and ApplyTeamRecord expect them.
  std::string rec =
      Left(name, 24) + Left(code, 8) + Left(speaker1, 24) + Left(speaker2, 24) + Left(rating, 3) + Left(school, 3);
  rec += sameRoom;
  rec += stop;
  rec += flight;
  // Only 1 and 2 are written as a lock; any other value becomes a blank, in line with the range
  // ApplyTeamRecord accepts.
  rec += (fourPersonLock == 1 || fourPersonLock == 2) ? D1(fourPersonLock) : " ";
  rec += partner > 0 ? RightNum(partner, 3) : Spaces(3);
  rec += digitOrBlank(division);
  rec += Left(externalId, 6);
  return rec;
}

// Keeps numbers as read, without range checks, and the rating, school and external id as text.
// ApplyTeamRecord is the one that limits values for the tables.
TeamRecord TeamRecord::decode(std::string_view rec) {
  TeamRecord r;
  r.name = Field(rec, 1, 24);
  r.code = Field(rec, 25, 8);
  r.speaker1 = Field(rec, 33, 24);
  r.speaker2 = Field(rec, 57, 24);
  r.rating = Field(rec, 81, 3);
  r.school = Field(rec, 84, 3);
  r.sameRoom = Col(rec, 87);
  r.stop = Col(rec, 88);
  r.flight = Col(rec, 89);
  r.fourPersonLock = ValInt(FieldView(rec, 90, 1));
  r.partner = ValInt(FieldView(rec, 91, 3));
  r.division = ValInt(FieldView(rec, 94, 1));
  r.externalId = Field(rec, 95, 6);
  return r;
}

// Finds a division from the team number when the record holds none. Column 2 of each settings row
// is the last team number of that division: with 40, 70 and 90, team 40 is in division 1, team 41
// in 2 and team 95 in 4. Without a limit for division 1, every team is in division 1.
int LegacyDivision(const Tournament& t, int team) {
  int last1 = t.DivisionSettings(1, 2);
  if (last1 <= 0 || team <= last1) return 1;
  if (team <= t.DivisionSettings(2, 2)) return 2;
  if (team <= t.DivisionSettings(3, 2)) return 3;
  return 4;
}

// Fills the tables for one team from its record. It reads the same columns as TeamRecord::decode,
// so a layout change has to be made in both and in encode.
void ApplyTeamRecord(Tournament& t, int team, std::string_view rec) {
  t.TeamName[team] = Field(rec, 1, 24);
  // A blank name marks an unused slot. The name has already been stored, but the team's other
  // table entries keep what they held before the call.
  if (Trim(t.TeamName[team]).empty()) return;
  t.TeamCode[team] = Field(rec, 25, 8);
  t.TeamRating[team] = ValInt(FieldView(rec, 81, 3));
  // School numbers run from 401 to 800; anything else, a blank field included, is stored as 0 for
  // no school.
  t.TeamSchool[team] = InRangeOr0(ValInt(FieldView(rec, 84, 3)), 401, 800);
  t.RoomPriority[team] = Col(rec, 87) == 'Y' ? 1 : 0;
  t.StopScheduling[team] = Col(rec, 88) == 'Y' ? 1 : 0;
  t.FlightRequest[team] = FlightRequestOf(Col(rec, 89));
  t.TeamExternalId[team] = Val(FieldView(rec, 95, 6));
  Int division = InRangeOr0(ValInt(FieldView(rec, 94, 1)), 1, 4);
  // A record without a valid division falls back on the division limits, which must therefore be
  // loaded before the team records.
  t.TeamDivision[team] = division ? division : static_cast<Int>(LegacyDivision(t, team));
  t.FourPersonLock[team] = InRangeOr0(ValInt(FieldView(rec, 90, 1)), 1, 2);
  t.PartnerTeam[team] = InRangeOr0(ValInt(FieldView(rec, 91, 3)), 1, 400);
}

// An empty slot at the full 100 columns: 86 blanks, "N" in the three flag columns 87-89, and 11
// blanks. The blank name makes ApplyTeamRecord stop early.
std::string ClearedTeamRecord() { return Spaces(86) + "NNN" + Spaces(11); }

// ---- JUDGE.DAT -----------------------------------------------------------

std::string JudgeRecord::encode() const {
  // Layout: name 1-16, school 17-19, nine prelim flags 20-28, six elim flags 29-34, four division
  // flags 35-38, seven single characters 39-45 and the external id 46-50.
  std::string rec = Left(name, 16) + Left(school, 3);
  rec += flags(prelim.data(), 9, 'Y', 'N');
  rec += flags(elim.data(), 6, 'Y', 'N');
  rec += flags(divisions.data(), 4, 'Y', 'N');
  rec += D1(region);
  // Keeps the character as entered rather than its value, so 'B' is not turned into '2'. A
  // character JudgeRatingValue does not know becomes a blank.
  rec += JudgeRatingValue(rating) ? rating : ' ';
  rec += column == '2' ? '2' : '1';
  rec += hired == '1' ? '1' : '0';
  rec += stop == '1' ? '1' : '0';
  rec += D1(committed);
  rec += D1(hiredRounds);
  rec += Left(externalId, 5);
  return rec;
}

// Stores the single characters as found, even unknown ones; encode is what reduces them to the
// accepted set when the record is written again.
JudgeRecord JudgeRecord::decode(std::string_view rec) {
  JudgeRecord r;
  r.name = Field(rec, 1, 16);
  r.school = Field(rec, 17, 3);
  readFlags(r.prelim, rec, 20, 'Y');
  readFlags(r.elim, rec, 29, 'Y');
  readFlags(r.divisions, rec, 35, 'Y');
  r.region = ValInt(FieldView(rec, 39, 1));
  r.rating = Col(rec, 40);
  r.column = Col(rec, 41);
  r.hired = Col(rec, 42);
  r.stop = Col(rec, 43);
  r.committed = ValInt(FieldView(rec, 44, 1));
  r.hiredRounds = ValInt(FieldView(rec, 45, 1));
  r.externalId = Field(rec, 46, 5);
  return r;
}

// Letters and digits are two spellings of the same ratings: 'A' and '1' both give 1. 'K' gives 10,
// which no digit can express, '4' to '9' give themselves, and everything else, lower case
// included, gives 0. JudgeRecord::encode relies on that 0 to detect an invalid rating.
int JudgeRatingValue(char c) {
  switch (c) {
    case 'A':
    case '1': return 1;
    case 'B':
    case '2': return 2;
    case 'C':
    case '3': return 3;
    case 'K': return 10;
    default: return (c >= '4' && c <= '9') ? c - '0' : 0;
  }
}

// Follows the same rule as ApplyTeamRecord: a blank name is stored, and the judge's other entries
// are left untouched.
void ApplyJudgeRecord(Tournament& t, int judge, std::string_view rec) {
  t.JudgeName[judge] = Field(rec, 1, 16);
  if (Trim(t.JudgeName[judge]).empty()) return;
  t.JudgeExternalId[judge] = Val(FieldView(rec, 46, 5));
  t.JudgeSchool[judge] = InRangeOr0(ValInt(FieldView(rec, 17, 3)), 401, 800);
  // Rounds count from 1, so the base is one less than the first flag's column: round 1 is at 20,
  // round 9 at 28. The next two loops continue at 29 and 35 in the same way.
  for (int r = 1; r <= 9; ++r) t.PrelimAvailability(judge, r) = Col(rec, 19 + r) == 'Y' ? 1 : 0;
  for (int b = 1; b <= 6; ++b) t.ElimAvailability(judge, b) = Col(rec, 28 + b) == 'Y' ? 1 : 0;
  for (int d = 1; d <= 4; ++d) t.DivisionEligibility(judge, d) = Col(rec, 34 + d) == 'Y' ? 1 : 0;
  t.JudgeRegion[judge] = ValInt(FieldView(rec, 39, 1));
  t.JudgeRating[judge] = static_cast<Int>(JudgeRatingValue(Col(rec, 40)));
  t.JudgeColumn[judge] = Col(rec, 41) == '2' ? 2 : 1;
  t.JudgeHired[judge] = Col(rec, 42) == '1' ? 1 : 0;
  t.JudgeStop[judge] = Col(rec, 43) == '1' ? 1 : 0;
  t.JudgeCommitment(judge, 1) = ValInt(FieldView(rec, 44, 1));
  t.JudgeCommitment(judge, 2) = ValInt(FieldView(rec, 45, 1));
}

// ---- ROOM.DAT ------------------------------------------------------------

std::string RoomRecord::encode() const {
  // Layout: name 1-16, building 17, prelim flags 18-26, elim flags 27-32, division flags 33-36,
  // stop 37, access 38 and two blanks, 40 columns in all.
  std::string rec = Left(name, 16);
  rec += building;
  rec += flags(prelim.data(), 9, 'Y', 'N');
  rec += flags(elim.data(), 6, 'Y', 'N');
  rec += flags(divisions.data(), 4, 'Y', 'N');
  rec += stop == '1' ? '1' : '0';
  rec += access;
  rec += "  ";
  return rec;
}

// Both '2' and '0' mean 2, so a written '0' differs from a blank, which gives 0 like any other
// unknown character.
int RoomAccessValue(char c) {
  switch (c) {
    case '1': return 1;
    case '2':
    case '0': return 2;
    case '3': return 3;
    default: return 0;
  }
}

// A blank name ends the work after the name is stored, as for teams and judges. The flag loops add
// the round number to a base one below the first column, so prelim round 1 is read at 18 and
// division 4 at 36.
void ApplyRoomRecord(Tournament& t, int room, std::string_view rec) {
  t.RoomName[room] = Field(rec, 1, 16);
  if (Trim(t.RoomName[room]).empty()) return;
  t.RoomBuilding[room] = ValInt(FieldView(rec, 17, 1));
  for (int r = 1; r <= 9; ++r) t.RoomPrelimAvailability(room, r) = Col(rec, 17 + r) == 'Y' ? 1 : 0;
  for (int b = 1; b <= 6; ++b) t.RoomElimAvailability(room, b) = Col(rec, 26 + b) == 'Y' ? 1 : 0;
  for (int d = 1; d <= 4; ++d) t.RoomDivisions(room, d) = Col(rec, 32 + d) == 'Y' ? 1 : 0;
  t.RoomStop[room] = Col(rec, 37) == '1' ? 1 : 0;
  t.RoomAccess[room] = static_cast<Int>(RoomAccessValue(Col(rec, 38)));
}

// ---- notes and activation --------------------------------------------------

std::string NoteRecord::encode() const { return flags(rounds.data(), 8, '1', '0') + Left(text, 232); }

NoteRecord NoteRecord::decode(std::string_view rec) {
  NoteRecord n;
  readFlags(n.rounds, rec, 1, '1');
  n.text = Field(rec, 9, 232);
  return n;
}

// Both cases give 10 characters, so switching a slot off overwrites the whole record and leaves no
// old mark behind.
std::string ActivationRecord(bool activated) { return activated ? "1" + Spaces(9) : Spaces(10); }

// ---- DR_Debater.DAT ----------------------------------------------------------

std::string DebaterIdRecord::encode() const {
  // The fields fill columns 1-70, and 30 blanks bring the record to 100.
  return Left(debater1Id, 6) + Left(debater2Id, 6) + Left(studentRecordLink, 4) + Left(entryDownloadId, 6) +
         Left(debater1Name, 24) + Left(debater2Name, 24) + Spaces(30);
}

// Trims every field, unlike the team and judge decoders, so callers can compare ids and names
// without the padding.
DebaterIdRecord DebaterIdRecord::decode(std::string_view rec) {
  DebaterIdRecord d;
  d.debater1Id = Trim(Field(rec, 1, 6));
  d.debater2Id = Trim(Field(rec, 7, 6));
  d.studentRecordLink = Trim(Field(rec, 13, 4));
  d.entryDownloadId = Trim(Field(rec, 17, 6));
  d.debater1Name = Trim(Field(rec, 23, 24));
  d.debater2Name = Trim(Field(rec, 47, 24));
  return d;
}

// ---- preference and block rows --------------------------------------------

const FileShape& PrefFile(PrefKind k) {
  // The TeamBlock case leaves the switch for the return below it, which gives the function a
  // result on every path. PrefMatrix is built the same way, and the two must pair each kind with
  // its own file and table.
  switch (k) {
    case PrefKind::Prelim: return kPPrefFile;
    case PrefKind::Elim: return kEPrefFile;
    case PrefKind::Block: return kXPrefFile;
    case PrefKind::TeamBlock: break;
  }
  return kTBlockFile;
}

Matrix& PrefMatrix(Tournament& t, PrefKind k) {
  switch (k) {
    case PrefKind::Prelim: return t.TeamJudgePref;
    case PrefKind::Elim: return t.TeamJudgeElimPref;
    case PrefKind::Block: return t.TeamJudgeBlock;
    case PrefKind::TeamBlock: break;
  }
  return t.TeamTeamBlock;
}

// Turns a table value into its one-character form; a value without a character becomes a blank,
// which PrefValue reads as 0.
char PrefChar(PrefKind k, int v) {
  switch (k) {
    case PrefKind::Prelim: return v >= 1 && v <= 9 ? static_cast<char>('0' + v) : ' ';
    case PrefKind::Elim:
      if (v >= 1 && v <= 6) return static_cast<char>('0' + v);
      // Elimination preferences have two values beyond the digits, 14 as 'S' and 10 as 'X'.
      // PrefValue must map them back to the same numbers.
      return v == 14 ? 'S' : v == 10 ? 'X' : ' ';
    case PrefKind::Block:
    case PrefKind::TeamBlock: break;
  }
  return v == 1 ? 'X' : ' ';
}

// The inverse of PrefChar, but wider for elimination rows: 'R' and 'N' are also accepted as 1 and
// 2. Such a row comes back as digits when it is next written.
Int PrefValue(PrefKind k, char c) {
  switch (k) {
    case PrefKind::Prelim: return static_cast<Int>(c >= '1' && c <= '9' ? c - '0' : 0);
    case PrefKind::Elim:
      if (c >= '1' && c <= '6') return static_cast<Int>(c - '0');
      if (c == 'R') return 1;
      if (c == 'N') return 2;
      if (c == 'S') return 14;
      return c == 'X' ? 10 : 0;
    case PrefKind::Block:
    case PrefKind::TeamBlock: break;
  }
  return c == 'X' ? 1 : 0;
}

std::string EncodePrefRow(const Tournament& t, PrefKind k, int team, int columns) {
  // PrefMatrix takes a tournament it may change, so the const is cast away here; the matrix is
  // only read through a const reference.
  const Matrix& m = PrefMatrix(const_cast<Tournament&>(t), k);
  std::string row;
  for (int j = 1; j <= columns && j <= kMaxEntity; ++j) row += PrefChar(k, m(team, j));
  // Columns after the last one asked for are filled with blanks, so a row is 400 characters
  // whatever `columns` is.
  return Left(row, 400);
}

// Changes only columns 1 to `columns` of one team; later columns keep their values. The team check
// and the loop limit are what allow the unchecked access.
void ApplyPrefRow(Tournament& t, PrefKind k, int team, std::string_view row, int columns) {
  if (team < 1 || team > kMaxEntity) return;
  Matrix& m = PrefMatrix(t, k);
  for (int j = 1; j <= columns && j <= kMaxEntity; ++j) m.unchecked(team, j) = PrefValue(k, Col(row, j));
}

// Does the work of ApplyPrefRow for teams 1 to `teams` in one pass, with the rows laid end to end
// in `rows`.
void ApplyPrefRows(Tournament& t, PrefKind k, std::string_view rows, int teams, int columns) {
  Int value[256];
  // Working out all 256 characters once replaces a PrefValue call per cell with a lookup. The
  // bytes are read as unsigned below, so a character above 127 cannot become a negative index.
  for (int c = 0; c < 256; ++c) value[c] = PrefValue(k, static_cast<char>(c));
  Matrix& m = PrefMatrix(t, k);
  teams = std::min(teams, kMaxEntity);
  columns = std::min(columns, kMaxEntity);
  // Must come before the size calculation below, where a negative team count would turn into a
  // huge unsigned number.
  if (teams < 1 || columns < 1) return;
  // This one length is the step between rows for every kind, so the records of all four preference
  // files must be equally long.
  const std::size_t len = static_cast<std::size_t>(kPPrefFile.length);
  // Declared outside the if because `rows` may point into it until the function ends. The added
  // blanks read as 0, so teams past the end of a short file get no preferences.
  std::string padded;
  if (rows.size() < static_cast<std::size_t>(teams) * len) {
    padded = std::string(rows);
    padded.resize(static_cast<std::size_t>(teams) * len, ' ');
    rows = padded;
  }
  // Column by column, so that the writes run along memory (the team index
  // varies fastest).
  for (int j = 1; j <= columns; ++j) {
    // Points at row 0 of column j, so that out[team] is the cell (team, j). The input pointer
    // starts at character j of the first row and moves on by one record per team: team 2, column 3
    // is read at offset len + 2.
    Int* out = &m.unchecked(0, j);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(rows.data()) + (j - 1);
    for (int team = 1; team <= teams; ++team) out[team] = value[in[static_cast<std::size_t>(team - 1) * len]];
  }
}

// ---- PResult.DAT and Speaker3.DAT ------------------------------------------

namespace {
char sideLetter(int v) { return v == 1 ? 'A' : v == 2 ? 'N' : ' '; }
char outcomeLetter(int v) { return v == 1 ? 'B' : v == 2 ? 'F' : ' '; }
char pullLetter(int v) { return v == 1 ? 'U' : v == 2 ? 'D' : ' '; }
// Reads back what the three letter functions above write; a blank or an unknown letter gives 0.
Int letterValue(char c, char one, char two) { return c == one ? 1 : c == two ? 2 : 0; }

// A record padded to its full length, so that fixed columns can be read
// without a check per field.
struct WholeRecord {
  std::string padded;
  // Views either the caller's record or `padded`, so the caller's text must outlive this object.
  // Do not copy the object: the copy's view would still point into the first one's `padded`.
  std::string_view text;
  WholeRecord(std::string_view rec, int length) : text(rec) {
    if (rec.size() < static_cast<std::size_t>(length)) {
      padded = Left(rec, length);
      text = padded;
    }
  }
  std::string_view field(int col, int len) const {
    return text.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(len));
  }
};

template <typename F>
std::string perRound(F f) {
  std::string s;
  for (int r = 1; r <= 9; ++r) s += f(r);
  return s;
}
// Sets the order of ballot fields in a record: the three slots of round 1, then those of round 2,
// and so on. Slot k of round r is therefore at position 3 * (r - 1) + k, which the readers use to
// find columns.
template <typename F>
std::string perBallot(F f) {
  std::string s;
  for (int r = 1; r <= 9; ++r)
    for (int k = 1; k <= 3; ++k) s += f(r, k);
  return s;
}
}  // namespace

// Tells whether points come back from the file unchanged: they must be finite, a whole number of
// tenths, and fit the five-column field. 27.5 passes; 27.25 fails, since its nearest tenth
// differs.
bool PointsKeptExactly(double points) {
  if (!std::isfinite(points)) return false;
  const float stored = static_cast<float>(points);
  // Both sides are compared as floats, because a tenth such as 27.3 has no exact binary form and
  // the double would not equal the stored float.
  const float tenths = static_cast<float>(std::nearbyint(points * 10) / 10);
  return stored == tenths && static_cast<float>(Val(P5(stored))) == stored;
}

// The order of these lines is the record layout: opponents 1-27, rooms 28-54, side, outcome and
// pull letters 55-81, decisions 82-108, the two speakers' points 109-378, their ranks 379-432,
// judges 433-513, and flight, bracket and mark 514-540. ApplyPrelimRounds reads by these columns,
// so a field moved or widened here shifts all that follow.
std::string EncodePrelimRecord(const Tournament& t, int team) {
  std::string rec;
  rec += perRound([&](int r) { return R3(t.Opponent(team, r)); });
  rec += perRound([&](int r) { return R3(t.DebateRoom(team, r)); });
  rec += perRound([&](int r) { return std::string(1, sideLetter(t.DebateSide(team, r))); });
  rec += perRound([&](int r) { return std::string(1, outcomeLetter(t.RoundOutcome(team, r))); });
  rec += perRound([&](int r) { return std::string(1, pullLetter(t.PullFlag(team, r))); });
  rec += perBallot([&](int r, int k) { return D1(t.BallotDecision(team, r, k)); });
  rec += perBallot([&](int r, int k) { return P5(t.Speaker1Points(team, r, k)); });
  rec += perBallot([&](int r, int k) { return P5(t.Speaker2Points(team, r, k)); });
  rec += perBallot([&](int r, int k) { return D1(t.Speaker1Rank(team, r, k)); });
  rec += perBallot([&](int r, int k) { return D1(t.Speaker2Rank(team, r, k)); });
  rec += perBallot([&](int r, int k) { return R3(t.BallotJudge(team, r, k)); });
  rec += perRound([&](int r) { return D1(t.DebateFlight(team, r)); });
  rec += perRound([&](int r) { return D1(t.PairedBracket(team, r)); });
  rec += perRound([&](int r) { return D1(t.BracketMark(team, r)); });
  return Left(rec, kPResultFile.length);
}

void ApplyPrelimRecord(Tournament& t, int team, std::string_view rec) { ApplyPrelimRounds(t, team, rec, 1, kMaxRound); }

// Loads only rounds first to last, so the other rounds in the tables stay as they are. The limits
// are clamped to valid rounds, and when first ends up after last nothing changes.
void ApplyPrelimRounds(Tournament& t, int team, std::string_view rec, int first, int last) {
  if (team < 1 || team > kMaxEntity) return;
  first = std::max(first, 1);
  last = std::min(last, kMaxRound);
  // A record is read whole at start-up; the team was checked above, so the
  // round and slot loops use the tables without a check per element.
  WholeRecord whole(rec, kPResultFile.length);
  auto field = [&](int col, int len) { return whole.field(col, len); };
  // From here on `rec` is the padded text, so the direct indexing below stays inside a record that
  // arrived short.
  rec = whole.text;
  for (int r = first; r <= last; ++r) {
    t.Opponent.unchecked(team, r) = InRangeOr0(ValInt(field(3 * r - 2, 3)), 1, kMaxEntity);
    t.DebateRoom.unchecked(team, r) = InRangeOr0(ValInt(field(27 + 3 * r - 2, 3)), 1, kMaxEntity);
    // Direct indexing counts from 0 while field() counts from 1: for round 1, index 54 is column
    // 55, the first side letter.
    t.DebateSide.unchecked(team, r) = letterValue(rec[static_cast<std::size_t>(53 + r)], 'A', 'N');
    t.RoundOutcome.unchecked(team, r) = letterValue(rec[static_cast<std::size_t>(62 + r)], 'B', 'F');
    t.PullFlag.unchecked(team, r) = letterValue(rec[static_cast<std::size_t>(71 + r)], 'U', 'D');
    t.DebateFlight.unchecked(team, r) = ValInt(field(513 + r, 1));
    t.PairedBracket.unchecked(team, r) = ValInt(field(522 + r, 1));
    t.BracketMark.unchecked(team, r) = ValInt(field(531 + r, 1));
    for (int k = 1; k <= 3; ++k) {
      // For round 2, slot 3, i is 6: the ranks are then at columns 384 and 411, and the judge at
      // 433 + 9 + 6 = 448.
      int i = 3 * (r - 1) + k;  // ballot position 1..27
      t.BallotDecision.unchecked(team, r, k) = ValInt(field(PrelimDecisionColumn(r, k), 1));
      t.Speaker1Points.unchecked(team, r, k) = static_cast<float>(Val(field(PrelimPointsColumn(1, r, k), 5)));
      t.Speaker2Points.unchecked(team, r, k) = static_cast<float>(Val(field(PrelimPointsColumn(2, r, k), 5)));
      t.Speaker1Rank.unchecked(team, r, k) = ValInt(field(378 + i, 1));
      t.Speaker2Rank.unchecked(team, r, k) = ValInt(field(405 + i, 1));
      t.BallotJudge.unchecked(team, r, k) =
          InRangeOr0(ValInt(field(433 + 9 * (r - 1) + 3 * (k - 1), 3)), 1, kMaxEntity);
    }
  }
}

// Builds the record from column 25 on; the first 24 columns are left out, which is why 24 is taken
// off the length. Points, ranks and reply points follow one another in perBallot order.
std::string EncodeThirdSpeakerTail(const Tournament& t, int team) {
  std::string s;
  s += perBallot([&](int r, int k) { return P5(t.Speaker3Points(team, r, k)); });
  s += perBallot([&](int r, int k) { return D1(t.Speaker3Rank(team, r, k)); });
  s += perBallot([&](int r, int k) { return P5(t.ReplyPoints(team, r, k)); });
  return Left(s, kSpeaker3File.length - 24);
}

void ApplyThirdSpeakerPoints(Tournament& t, int team, std::string_view rec) {
  if (team < 1 || team > kMaxEntity) return;
  WholeRecord whole(rec, kSpeaker3File.length);
  auto field = [&](int col, int len) { return whole.field(col, len); };
  for (int r = 1; r <= 9; ++r)
    for (int k = 1; k <= 3; ++k) {
      // Offset of a five-column points field within its block. For round 2, slot 3, p is 25,
      // giving points at column 50 and reply points at 212, with the one-column rank at 165.
      int p = 15 * (r - 1) + 5 * (k - 1);
      t.Speaker3Points.unchecked(team, r, k) = static_cast<float>(Val(field(25 + p, 5)));
      t.Speaker3Rank.unchecked(team, r, k) = ValInt(field(159 + 3 * (r - 1) + k, 1));
      t.ReplyPoints.unchecked(team, r, k) = static_cast<float>(Val(field(187 + p, 5)));
    }
}

// ---- elimination debates ---------------------------------------------------

ElimPlace ElimPlaceOf(int level, int debate) {
  switch (level) {
    // Levels 1 to 4 share one file without overlap: level 4 uses records 1-8, level 3 9-12, level
    // 2 13-14 and level 1 record 15.
    case 1: return {&kERestFile, debate == 1 ? 15 : 0, 60, 11};
    case 2: return {&kERestFile, debate >= 1 && debate <= 2 ? 12 + debate : 0, 60, 11};
    case 3: return {&kERestFile, debate >= 1 && debate <= 4 ? 8 + debate : 0, 60, 11};
    case 4: return {&kERestFile, debate >= 1 && debate <= 8 ? debate : 0, 60, 11};
    case 5: return {&kEDoubFile, debate >= 1 && debate <= 16 ? debate : 0, 35, 5};
    case 6: return {&kETripFile, debate >= 1 && debate <= 32 ? debate : 0, 25, 3};
    default: return {nullptr, 0, 0, 0};
  }
}

// Eleven columns of teams, side, room and advance come first, then four per judge seat (number and
// vote), then the flight. With 11 seats that is 56 of 60 columns, with 5 seats 32 of 35, and with
// 3 seats 24 of 25; the rest is blank.
std::string EncodeElimSegment(const DataTables& t, int level, int division, int debate) {
  ElimPlace p = ElimPlaceOf(level, debate);
  std::string s = R3(t.ElimTeam(level, division, debate, 1)) + R3(t.ElimTeam(level, division, debate, 2)) +
                  D1(t.ElimSideFlag(level, division, debate)) + R3(t.ElimRoom(level, division, debate)) +
                  D1(t.ElimAdvance(level, division, debate));
  for (int j = 1; j <= p.seats; ++j)
    s += R3(t.ElimJudge(level, division, debate, j)) + D1(t.ElimVote(level, division, debate, j));
  s += D1(t.ElimFlight(level, division, debate));
  return Left(s, p.segmentLength);
}

// Reads one segment back into the tables, overwriting every field of the debate. An out-of-range
// team, room or judge becomes 0, so a blank segment clears the debate.
void ApplyElimSegment(DataTables& t, int level, int division, int debate, std::string_view seg) {
  ElimPlace p = ElimPlaceOf(level, debate);
  t.ElimTeam(level, division, debate, 1) = InRangeOr0(ValInt(FieldView(seg, 1, 3)), 1, kMaxEntity);
  t.ElimTeam(level, division, debate, 2) = InRangeOr0(ValInt(FieldView(seg, 4, 3)), 1, kMaxEntity);
  t.ElimSideFlag(level, division, debate) = InRangeOr0(ValInt(FieldView(seg, 7, 1)), 0, 2);
  t.ElimRoom(level, division, debate) = InRangeOr0(ValInt(FieldView(seg, 8, 3)), 1, kMaxEntity);
  t.ElimAdvance(level, division, debate) = InRangeOr0(ValInt(FieldView(seg, 11, 1)), 0, 3);
  for (int j = 1; j <= p.seats; ++j) {
    // Seat j starts at column 12 + 4 * (j - 1): seat 2 has its judge at 16-18 and its vote at 19.
    t.ElimJudge(level, division, debate, j) = InRangeOr0(ValInt(FieldView(seg, 12 + 4 * (j - 1), 3)), 1, kMaxEntity);
    t.ElimVote(level, division, debate, j) = InRangeOr0(ValInt(FieldView(seg, 15 + 4 * (j - 1), 1)), 0, 2);
  }
  // The flight comes straight after the last seat, so its column depends on the level: 24 with 3
  // seats, 56 with 11.
  t.ElimFlight(level, division, debate) = ValInt(FieldView(seg, 12 + 4 * p.seats, 1));
}

}  // namespace kalv
