/*
 * Turns schools, teams, judges, rooms and preferences into fixed-column text rows and back. The
 * "Of" functions fill a row struct from the tournament, encode() joins its fields at fixed widths
 * and cuts trailing blanks, decode() reads the same columns again, and the Apply functions put the
 * fields back into the tables. XmlOwnRowProblem tests a tag and its value and returns the first
 * problem as text, empty when it finds none. It belongs before an Apply call, which reports
 * nothing and turns values it does not know into defaults. Encoders, decoders and column checks
 * share one layout and must change together.
 */
#include "exchange/XmlOwnRows.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "data/Codec.h"
#include "data/Loader.h"
#include "data/Records.h"
#include "exchange/XmlExport.h"
#include "setup/SetupFields.h"

namespace kalv {

namespace {

// The flags of a note record as stored (its first eight characters).
std::string XoNoteRounds(const std::string& note) { return Field(note, 1, 8); }

// A note record with the flags of a row in front of the text it holds.
std::string XoWithNoteRounds(const std::string& note, const std::string& rounds) {
  // Replaces the eight flag characters and keeps the note's text, which starts at character 9; 8 +
  // 232 gives a record of 240.
  return Left(rounds, 8) + Field(note, 9, 232);
}

// A stored number in its shortest decimal form.
std::string XoDigits(double v) { return CStr(std::llround(v)); }

// The number behind a tag's name ("Team12" gives 12); 0 when the tag is not
// the name followed by digits only.
int XoTagNumber(const std::string& tag, const char* name) {
  const std::string_view n(name);
  // Takes one to three digits after the name. The limit keeps the number at 999 or less, so the
  // sum below cannot overflow; range checks are left to the caller.
  if (tag.size() <= n.size() || tag.size() > n.size() + 3 || tag.compare(0, n.size(), n) != 0) return 0;
  int v = 0;
  for (std::size_t i = n.size(); i < tag.size(); ++i) {
    // Also keeps apart tags whose names begin alike: where a longer name starts with this one, its
    // next character is a letter, and the result is 0.
    if (!IsAsciiDigit(tag[i])) return 0;
    v = v * 10 + (tag[i] - '0');
  }
  return v;
}

}  // namespace

// Columns 1-24 name, 25-54 city, 55-118 fees, 119-123 diocese. Each Left must give its full width,
// or the fields after it would shift away from where decode() reads them.
std::string XmlOwnSchool::encode() const {
  return RTrim(Left(name, 24) + Left(city, 30) + Left(fees, 64) + Left(diocese, 5));
}

// The values are given by position, so they depend on the struct's members standing in the order
// name, city, fees, diocese.
XmlOwnSchool XmlOwnSchool::decode(std::string_view v) {
  return {Field(v, 1, 24), Field(v, 25, 30), Field(v, 55, 64), Field(v, 119, 5)};
}

XmlOwnSchool XmlOwnSchoolOf(const Tournament& t, int school, std::string_view schoolRecord) {
  const double id = t.SchoolExternalId[school];
  // A diocese text that only repeats the download number is left out of the row, since dioceseOf
  // can make it again from that number: with number 123 and text "123" the field stays blank.
  const bool isId = id != 0 && Trim(t.SchoolDiocese[school]) == XoDigits(id);
  // The fees are taken as stored, from columns 27-90 of the school's record, not from a table of
  // the tournament.
  return {t.SchoolName[school], t.SchoolCity[school], Field(schoolRecord, 27, 64),
          isId ? std::string() : t.SchoolDiocese[school]};
}

std::string XmlOwnSchool::dioceseOf(double downloadNumber) const {
  // The row's own text wins when its value equals the download number, which keeps its form:
  // "00123" stays so beside 123. Where the two differ, the number takes its place below.
  if (!Trim(diocese).empty() && Val(diocese) == downloadNumber) return RightText(Trim(diocese), 5);
  // No number and no text give five blanks rather than a "0".
  return downloadNumber == 0 && Trim(diocese).empty() ? Spaces(5) : RightText(XoDigits(downloadNumber), 5);
}

// The row has 125 columns: 1-32 name and code, 33-104 three speakers, 105-107 single flags,
// 108-110 partner, 111-116 registration number, 117 activation, 118-125 note flags. The flags are
// added as single characters, so an unset one must be a blank to hold its column.
std::string XmlOwnTeam::encode() const {
  std::string v = Left(name, 24) + Left(code, 8) + Left(speaker1, 24) + Left(speaker2, 24) + Left(speaker3, 24);
  v += sameRoom;
  v += flight;
  v += fourPersonLock;
  v += Left(partner, 3) + Left(externalId, 6);
  v += activated;
  v += Left(noteRounds, 8);
  return RTrim(v);
}

XmlOwnTeam XmlOwnTeam::decode(std::string_view v) {
  XmlOwnTeam o;
  o.name = Field(v, 1, 24);
  o.code = Field(v, 25, 8);
  o.speaker1 = Field(v, 33, 24);
  o.speaker2 = Field(v, 57, 24);
  o.speaker3 = Field(v, 81, 24);
  o.sameRoom = Col(v, 105);
  o.flight = Col(v, 106);
  o.fourPersonLock = Col(v, 107);
  o.partner = Field(v, 108, 3);
  o.externalId = Field(v, 111, 6);
  o.activated = Col(v, 117);
  o.noteRounds = Field(v, 118, 8);
  return o;
}

XmlOwnTeam XmlOwnTeamOf(const Tournament& t, int team, std::string_view teamRecord) {
  XmlOwnTeam o;
  o.name = t.TeamName[team];
  o.code = t.TeamCode[team];
  // Speakers 1 and 2 come from the team's stored record, at the same columns 33 and 57 that the
  // row uses; the third comes from the tournament's table.
  o.speaker1 = Field(teamRecord, 33, 24);
  o.speaker2 = Field(teamRecord, 57, 24);
  o.speaker3 = t.Speaker3Name[team];
  o.sameRoom = t.RoomPriority[team] == 1 ? 'Y' : 'N';
  o.flight = FlightRequestLetter(t.FlightRequest[team]);
  const int lock = t.FourPersonLock[team];
  // '0' + lock makes a digit only for 1 and 2; other values become a blank, so the field stays one
  // character wide.
  o.fourPersonLock = lock == 1 || lock == 2 ? static_cast<char>('0' + lock) : ' ';
  o.partner = t.PartnerTeam[team] > 0 ? R3(t.PartnerTeam[team]) : Spaces(3);
  o.externalId = XoDigits(t.TeamExternalId[team]);
  o.activated = t.TeamActivated[team] != 0 ? '1' : ' ';
  o.noteRounds = XoNoteRounds(t.TeamNotes[team]);
  return o;
}

// Does not set speakers 1 and 2, which the caller has to take from the row itself. Lock and
// partner numbers outside their range become 0, and a same-room letter other than 'Y' becomes 0 as
// well.
void ApplyXmlOwnTeam(Tournament& t, int team, const XmlOwnTeam& o) {
  t.TeamName[team] = Left(o.name, 24);
  t.TeamCode[team] = Left(o.code, 8);
  t.Speaker3Name[team] = Left(o.speaker3, 24);
  t.RoomPriority[team] = o.sameRoom == 'Y' ? 1 : 0;
  t.FlightRequest[team] = FlightRequestOf(o.flight);
  t.FourPersonLock[team] = InRangeOr0(ValInt(std::string(1, o.fourPersonLock)), 1, 2);
  t.PartnerTeam[team] = InRangeOr0(ValInt(o.partner), 1, kMaxEntity);
  t.TeamExternalId[team] = Val(o.externalId);
  t.TeamActivated[team] = o.activated == '1' ? 1 : 0;
  // Only the round flags come from the row; the note's text already in the tournament is kept. If
  // that text is to be replaced too, both parts have to end up in the same record.
  t.TeamNotes[team] = XoWithNoteRounds(t.TeamNotes[team], o.noteRounds);
}

// The row has 32 columns: 1-16 name, 17 region, 18 column, 19 hired, 20-23 divisions, 24
// activation, 25-32 note flags.
std::string XmlOwnJudge::encode() const {
  std::string v = Left(name, 16);
  v += region;
  v += column;
  v += hired;
  v += Left(divisions, 4);
  v += activated;
  v += Left(noteRounds, 8);
  return RTrim(v);
}

XmlOwnJudge XmlOwnJudge::decode(std::string_view v) {
  XmlOwnJudge o;
  o.name = Field(v, 1, 16);
  o.region = Col(v, 17);
  o.column = Col(v, 18);
  o.hired = Col(v, 19);
  o.divisions = Field(v, 20, 4);
  o.activated = Col(v, 24);
  o.noteRounds = Field(v, 25, 8);
  return o;
}

XmlOwnJudge XmlOwnJudgeOf(const Tournament& t, int judge) {
  XmlOwnJudge o;
  o.name = t.JudgeName[judge];
  o.region = D1(t.JudgeRegion[judge])[0];
  o.column = t.JudgeColumn[judge] == 2 ? '2' : '1';
  o.hired = t.JudgeHired[judge] == 1 ? '1' : '0';
  // Adds one letter per division, so the position in the text is the division: "YNYN" means
  // divisions 1 and 3.
  for (int d = 1; d <= kMaxDivision; ++d) o.divisions += t.DivisionEligibility(judge, d) == 1 ? 'Y' : 'N';
  o.activated = t.JudgeActivated[judge] != 0 ? '1' : ' ';
  // Record 400 of the judges' notes is the ballot instruction text, no note of judge 400.
  o.noteRounds = judge < kMaxEntity ? XoNoteRounds(t.JudgeNotes[judge]) : std::string();
  return o;
}

// The division letters of the row are not put back here; a caller that wants them must read
// o.divisions. A column other than '2' becomes 1, and hired and activation become 0 unless they
// hold '1'.
void ApplyXmlOwnJudge(Tournament& t, int judge, const XmlOwnJudge& o) {
  t.JudgeName[judge] = Left(o.name, 16);
  t.JudgeRegion[judge] = ValInt(std::string(1, o.region));
  t.JudgeColumn[judge] = o.column == '2' ? 2 : 1;
  t.JudgeHired[judge] = o.hired == '1' ? 1 : 0;
  t.JudgeActivated[judge] = o.activated == '1' ? 1 : 0;
  if (judge < kMaxEntity) t.JudgeNotes[judge] = XoWithNoteRounds(t.JudgeNotes[judge], o.noteRounds);
}

// The row has 28 columns: 1-16 name, 17-20 divisions, 21-28 note flags.
std::string XmlOwnRoom::encode() const { return RTrim(Left(name, 16) + Left(divisions, 4) + Left(noteRounds, 8)); }

XmlOwnRoom XmlOwnRoom::decode(std::string_view v) { return {Field(v, 1, 16), Field(v, 17, 4), Field(v, 21, 8)}; }

// Sets the name and the note's flags; as with judges, the division letters are left to the caller.
void ApplyXmlOwnRoom(Tournament& t, int room, const XmlOwnRoom& o) {
  t.RoomName[room] = Left(o.name, 16);
  t.RoomNotes[room] = XoWithNoteRounds(t.RoomNotes[room], o.noteRounds);
}

XmlOwnRoom XmlOwnRoomOf(const Tournament& t, int room) {
  XmlOwnRoom o;
  o.name = t.RoomName[room];
  for (int d = 1; d <= kMaxDivision; ++d) o.divisions += t.RoomDivisions(room, d) == 1 ? 'Y' : 'N';
  o.noteRounds = XoNoteRounds(t.RoomNotes[room]);
  return o;
}

std::string XmlOwnElimPrefs(const Tournament& t, int team) {
  return RTrim(EncodePrefRow(t, PrefKind::Elim, team, kMaxEntity));
}

// Column j belongs to judge j and stays blank unless the team blocks that judge, so a block on
// judge 12 puts its preference character at index 11. This keeps the rating that the JUDGEPREF row
// replaces with 999.
std::string XmlOwnBlockedPrefs(const Tournament& t, int team) {
  std::string row = Spaces(kMaxEntity);
  for (int j = 1; j <= kMaxEntity; ++j)
    if (t.TeamJudgeBlock(team, j) == 1)
      row[static_cast<std::size_t>(j - 1)] = PrefChar(PrefKind::Prelim, t.TeamJudgePref(team, j));
  return RTrim(row);
}

// The result points into `rows` and holds only as long as that entry stays there; a missing row
// gives a null pointer, which differs from a row with an empty value.
const std::string* FindXmlOwnRow(const XmlOwnRows& rows, const char* tag, int number) {
  auto it = rows.find(tag + std::to_string(number));
  return it == rows.end() ? nullptr : &it->second;
}

// An empty or blank text passes, and callers for whom blank means something else must test it
// first, as XoNumberField does. A lone "-" and a leading "+" fail.
bool XmlWholeNumberText(const std::string& text) {
  const std::string s = Trim(text);
  std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  if (i == 1 && s.size() == 1) return false;
  for (; i < s.size(); ++i)
    if (!IsAsciiDigit(s[i])) return false;
  return true;
}

namespace {

// A column of a row holding a character its entry screen does not give.
std::string XoColumnProblem(const std::string& tag, int col, char c, const char* what) {
  return "column " + std::to_string(col) + " of " + tag + " (" + what + ") holds \"" + std::string(1, c) +
         "\", which KALV does not take there";
}

// The first column from..from + count - 1 of the value holding none of `allowed`.
int XoFirstOther(const std::string& v, int from, int count, std::string_view allowed) {
  // Columns count from 1, which leaves 0 free for "none found" and lets callers test the result
  // directly.
  for (int c = from; c < from + count; ++c)
    if (allowed.find(Col(v, c)) == std::string_view::npos) return c;
  return 0;
}

// A number of the value's columns: blank, or digits (with a sign) from `lo`
// to `hi`.
bool XoNumberField(const std::string& v, int from, int count, long long lo, long long hi) {
  const std::string f = Trim(Field(v, from, count));
  if (f.empty()) return true;
  if (!XmlWholeNumberText(f)) return false;
  // Cannot overflow with the fields checked here, which are at most six columns wide, and the text
  // is known to be digits by now.
  const long long n = std::stoll(f);
  return n >= lo && n <= hi;
}

// The columns of an entrant's row: text columns as a record holds text,
// flags and numbers as the entry screens give them. (A note's round flags
// are kept as the notes file holds them: "1" marks a round, anything else
// does not.)
struct XoColumns {
  int from, count;
  const char* what;
  enum Kind { Text, Flags, Number } kind;
  std::string_view allowed = {};  // Flags: the characters taken
  long long lo = 0, hi = 0;       // Number
};

// Checks the fields in the order given and stops at the first problem, so the message names one
// field even if several are wrong.
std::string XoCheckColumns(const std::string& tag, const std::string& v, std::initializer_list<XoColumns> columns) {
  for (const XoColumns& c : columns) {
    switch (c.kind) {
      case XoColumns::Text:
        if (!IsStoredText(Field(v, c.from, c.count), false))
          return "columns " + std::to_string(c.from) + "-" + std::to_string(c.from + c.count - 1) + " of " + tag +
                 " (" + c.what + ") hold a control character, which KALV does not keep there";
        break;
      case XoColumns::Flags:
        if (const int at = XoFirstOther(v, c.from, c.count, c.allowed))
          return XoColumnProblem(tag, at, Col(v, at), c.what);
        break;
      case XoColumns::Number:
        if (!XoNumberField(v, c.from, c.count, c.lo, c.hi))
          return "columns " + std::to_string(c.from) + "-" + std::to_string(c.from + c.count - 1) + " of " + tag +
                 " (" + c.what + ") hold \"" + Trim(Field(v, c.from, c.count)) + "\", which is no number from " +
                 std::to_string(c.lo) + " to " + std::to_string(c.hi);
        break;
    }
  }
  return {};
}

// A row of preferences: each column blank or a preference of that kind.
std::string XoPrefRowProblem(const std::string& tag, const std::string& v, PrefKind kind) {
  for (std::size_t j = 0; j < v.size(); ++j)
    if (v[j] != ' ' && PrefValue(kind, v[j]) == 0)
      return XoColumnProblem(tag, static_cast<int>(j) + 1, v[j],
                             kind == PrefKind::Elim ? "an elimination preference" : "a preference");
  return {};
}

// What each kind of row holds beyond its length (XmlOwnRows.h).
std::string XoValueProblem(const std::string& kind, const std::string& tag, const std::string& v) {
  using C = XoColumns;
  // The flag sets of the entrant rows hold a blank as well, because encode() cuts trailing blanks
  // and an unset flag is stored as one.
  constexpr std::string_view kYesNo = " YN", kActivated = " 1";
  if (kind == kXmlOwnTournLineTag) {
    if (!IsStoredText(v, false)) return "the value of " + tag + " holds a control character";
    return {};
  }
  if (kind == kXmlOwnSchoolTag)
    return XoCheckColumns(tag, v,
                          {{1, 24, "name", C::Text},
                           {25, 30, "city", C::Text},
                           {55, 64, "fees", C::Text},
                           {119, 5, "diocese code", C::Text}});
  // These columns repeat the layout of XmlOwnTeam::encode. The registration number's limits are
  // the widest that fit six characters: 999999, or -99999 with its sign.
  if (kind == kXmlOwnTeamTag)
    return XoCheckColumns(tag, v,
                          {{1, 104, "name, code and speakers", C::Text},
                           {105, 1, "same-room priority", C::Flags, kYesNo},
                           {106, 1, "flight", C::Flags, " ABN"},
                           {107, 1, "four-person lock", C::Flags, " 12"},
                           {108, 3, "partner", C::Number, {}, 1, kMaxEntity},
                           {111, 6, "registration number", C::Number, {}, -99999, 999999},
                           {117, 1, "activation", C::Flags, kActivated},
                           {118, 8, "note's rounds", C::Text}});
  if (kind == kXmlOwnJudgeTag)
    return XoCheckColumns(tag, v,
                          {{1, 16, "name", C::Text},
                           {17, 1, "region", C::Flags, " 0123456789"},
                           {18, 1, "column", C::Flags, " 12"},
                           {19, 1, "hired", C::Flags, " 01"},
                           {20, 4, "divisions", C::Flags, kYesNo},
                           {24, 1, "activation", C::Flags, kActivated},
                           {25, 8, "note's rounds", C::Text}});
  if (kind == kXmlOwnRoomTag)
    return XoCheckColumns(
        tag, v, {{1, 16, "name", C::Text}, {17, 4, "divisions", C::Flags, kYesNo}, {21, 8, "note's rounds", C::Text}});
  if (kind == kXmlOwnElimPrefTag) return XoPrefRowProblem(tag, v, PrefKind::Elim);
  if (kind == kXmlOwnBlockedPrefTag) return XoPrefRowProblem(tag, v, PrefKind::Prelim);
  return {};
}

}  // namespace

// Numbered tags are matched against the table first, then the tags without a number by their full
// name. A tag of neither sort gives an empty text, so an empty result does not mean that the tag
// is known.
std::string XmlOwnRowProblem(const std::string& tag, const std::string& value) {
  struct Kind {
    const char* tag;
    bool line;   // a line of TOURN.DAT, else an entrant 1-400
    int length;  // the longest value
  };
  static const Kind kKinds[] = {{kXmlOwnTournLineTag, true, 40},
                                {kXmlOwnSchoolTag, false, XmlOwnSchool::kLength},
                                {kXmlOwnTeamTag, false, XmlOwnTeam::kLength},
                                {kXmlOwnElimPrefTag, false, kMaxEntity},
                                {kXmlOwnBlockedPrefTag, false, kMaxEntity},
                                {kXmlOwnJudgeTag, false, XmlOwnJudge::kLength},
                                {kXmlOwnRoomTag, false, XmlOwnRoom::kLength}};
  auto tooLong = [&](std::size_t most) {
    return "the value of " + tag + " is " + std::to_string(value.size()) + " characters long; KALV keeps " +
           std::to_string(most);
  };
  for (const Kind& k : kKinds) {
    const int n = XoTagNumber(tag, k.tag);
    if (n == 0) continue;  // not this kind's tag (nor one of its numbers)
    // An entrant's number may go up to 400, so 401 is refused; a settings line must be one that
    // XmlOwnCarriesTournLine accepts. Number 0 does not get this far, as it reads like a foreign
    // tag above.
    if (k.line ? !XmlOwnCarriesTournLine(n) : n > kMaxEntity)
      return "the tag " + tag + " names no " + (k.line ? "line of TOURN.DAT that the file carries" : "number 1-400");
    // Length is tested before the columns, since the column checks look only at the columns they
    // list and would miss text beyond the last one.
    if (static_cast<int>(value.size()) > k.length) return tooLong(static_cast<std::size_t>(k.length));
    return XoValueProblem(k.tag, tag, value);
  }
  if (tag == kXmlOwnBallotTextTag) {
    if (value.size() > 240) return tooLong(240);
    if (!IsStoredText(value, true)) return "the value of " + tag + " holds a control character";
  }
  if (tag == kXmlOwnScheduleMessageTag && !IsStoredText(value, true))
    return "the value of " + tag + " holds a control character";
  if (tag == kXmlJudgeSystemsTag) {
    if (value.size() > static_cast<std::size_t>(kMaxDivision)) return tooLong(kMaxDivision);
    // Only the columns present are looked at, so a value shorter than four passes. A blank is
    // refused here, as a division without a system is written "-".
    if (const int at = XoFirstOther(value, 1, static_cast<int>(value.size()), "0123-"))
      return XoColumnProblem(tag, at, Col(value, at), "a judge system");
  }
  return {};
}

// The array is indexed by line number, and element 0 stays empty. A line that is not carried, or
// has no row, is filled from an empty text, so the checks meet a full set of lines.
std::array<std::string, kTournLines + 1> XmlOwnSettingsLines(const XmlOwnRows& rows) {
  std::array<std::string, kTournLines + 1> lines;
  for (int n = 1; n <= kTournLines; ++n) {
    const std::string* row = XmlOwnCarriesTournLine(n) ? FindXmlOwnRow(rows, kXmlOwnTournLineTag, n) : nullptr;
    lines[static_cast<std::size_t>(n)] = Left(row ? *row : std::string(), 40);
  }
  return lines;
}

// Says nothing about a line that has no row. Otherwise the full set is rebuilt and handed over, so
// the check of line n has the other lines at hand, and the tag is put in front of the reason.
std::string XmlOwnLineProblem(const XmlOwnRows& rows, int n) {
  if (!XmlOwnCarriesTournLine(n) || !FindXmlOwnRow(rows, kXmlOwnTournLineTag, n)) return {};
  const std::string why = SettingsLineProblem(XmlOwnSettingsLines(rows), n);
  return why.empty() ? why : kXmlOwnTournLineTag + std::to_string(n) + ": " + why;
}

}  // namespace kalv
