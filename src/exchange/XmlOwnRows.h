#pragma once
// What the program's own exchange file carries beyond the fields of the
// exchange tables, so that its upload brings the tournament back as it was.
// These are TOURN_SETTING rows with tags of the program's own (a registration
// site passes over tags it does not know); each tag is a name directly
// followed by the number of the line or entrant it belongs to:
//
//   TournLine<n>         TOURN.DAT line n as stored, every line but 15 (the
//                        JudgeSystems setting carries it) and 30 (the in-use
//                        marker belongs to the folder, not the tournament)
//   BallotInstructions   the ballot instruction text (JudgeNotes.DAT record 400)
//   ScheduleMessage      the message printed under the schedules (SchedBP.DAT,
//                        its lines as stored, without the last line end)
//   School<s>            XmlOwnSchool of school record s
//   Team<n>              XmlOwnTeam of contestant n
//   ElimPrefs<n>         contestant n's EPref.DAT row (elimination preferences)
//   BlockedPrefs<n>      contestant n's preferences for the judges blocked for
//                        it (JUDGEPREF writes 999 for those): its PPref.DAT row
//                        with the other judges' columns blank
//   Judge<j>             XmlOwnJudge of judge j
//   Room<r>              XmlOwnRoom of room r
//
// Values are fixed columns, like the records they come from, with trailing
// blanks left off; a row that is not written means blanks.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "data/Tournament.h"

namespace kalv {

inline constexpr const char* kXmlOwnTournLineTag = "TournLine";
inline constexpr const char* kXmlOwnBallotTextTag = "BallotInstructions";
inline constexpr const char* kXmlOwnScheduleMessageTag = "ScheduleMessage";
inline constexpr const char* kXmlOwnSchoolTag = "School";
inline constexpr const char* kXmlOwnTeamTag = "Team";
inline constexpr const char* kXmlOwnElimPrefTag = "ElimPrefs";
inline constexpr const char* kXmlOwnBlockedPrefTag = "BlockedPrefs";
inline constexpr const char* kXmlOwnJudgeTag = "Judge";
inline constexpr const char* kXmlOwnRoomTag = "Room";

// Whether the own file carries TOURN.DAT line n in a TournLine row.
inline bool XmlOwnCarriesTournLine(int n) { return n >= 1 && n <= kTournLines && n != 15 && n != 30; }

// A school beyond its SCHOOL row: 1-24 the name as stored, 25-54 the city
// (CITY.DAT), 55-118 the fees (SCHOOL.DAT columns 27-90 as stored), 119-123
// the diocese code, which shares SCHOOL.DAT columns 96-100 with the download
// number (DOWNLOADRECORD), when it is not that number's digits.
struct XmlOwnSchool {
  static constexpr int kLength = 123;
  std::string name, city, fees, diocese;
  std::string encode() const;
  static XmlOwnSchool decode(std::string_view v);
  // Columns 96-100 of the school with that download number: the code as
  // stored when it reads as the number (a code of letters reads as 0), else
  // the number.
  std::string dioceseOf(double downloadNumber) const;
};
XmlOwnSchool XmlOwnSchoolOf(const Tournament& t, int school, std::string_view schoolRecord);

// A contestant beyond its ENTRY and ENTRY_STUDENT rows: 1-24 the name and
// 25-32 the code as stored, 33-56, 57-80 and 81-104 the three speakers'
// names as stored, 105 same-room priority "Y"/"N", 106 the flight request
// "A", "B" or "N", 107 the four-person lock "1", "2" or blank, 108-110 the
// partner team, 111-116 the registration site's number (TEAM.DAT columns
// 95-100), 117 "1" when activated, 118-125 the note's show-in-round flags.
struct XmlOwnTeam {
  static constexpr int kLength = 125;
  std::string name, code, speaker1, speaker2, speaker3;
  char sameRoom = 'N', flight = 'N', fourPersonLock = ' ';
  std::string partner, externalId, noteRounds;
  char activated = ' ';
  std::string encode() const;
  static XmlOwnTeam decode(std::string_view v);
};
XmlOwnTeam XmlOwnTeamOf(const Tournament& t, int team, std::string_view teamRecord);
// Sets the contestant's fields of the row in memory: name, code, third
// speaker, room priority, flight request, lock, partner, registration
// number, activation and the note's flags (the first two speakers go to
// TEAM.DAT).
void ApplyXmlOwnTeam(Tournament& t, int team, const XmlOwnTeam& o);

// A judge beyond its JUDGE row: 1-16 the name as stored, 17 the region, 18
// the column "1"/"2", 19 hired "1"/"0", 20-23 "Y"/"N" for divisions 1-4, 24
// "1" when activated, 25-32 the note's show-in-round flags.
struct XmlOwnJudge {
  static constexpr int kLength = 32;
  std::string name, divisions, noteRounds;
  char region = '0', column = '1', hired = '0', activated = ' ';
  std::string encode() const;
  static XmlOwnJudge decode(std::string_view v);
};
XmlOwnJudge XmlOwnJudgeOf(const Tournament& t, int judge);
// Name, region, column, hired flag, activation and the note's flags (the
// division flags go with the JUDGE row's).
void ApplyXmlOwnJudge(Tournament& t, int judge, const XmlOwnJudge& o);

// A room beyond its ROOM row: 1-16 the name as stored, 17-20 "Y"/"N" for
// divisions 1-4, 21-28 the note's show-in-round flags.
struct XmlOwnRoom {
  static constexpr int kLength = 28;
  std::string name, divisions, noteRounds;
  std::string encode() const;
  static XmlOwnRoom decode(std::string_view v);
};
XmlOwnRoom XmlOwnRoomOf(const Tournament& t, int room);
// Name and the note's flags (the division flags go with the ROOM row's).
void ApplyXmlOwnRoom(Tournament& t, int room, const XmlOwnRoom& o);

// The rows of one kind for contestant `team` (400 columns, one per judge).
std::string XmlOwnElimPrefs(const Tournament& t, int team);
std::string XmlOwnBlockedPrefs(const Tournament& t, int team);

// The own rows of a file, tag to value (a later row of a tag wins).
using XmlOwnRows = std::map<std::string, std::string>;
// The value of tag + number; null when the file has no such row.
const std::string* FindXmlOwnRow(const XmlOwnRows& rows, const char* tag, int number);
// Whether a text is blank or a whole number as the export writes one
// (digits, with a sign).
bool XmlWholeNumberText(const std::string& text);
// Why the program cannot take a row of its own: a number outside the
// entrants or lines, a value longer than its layout, a column holding what
// the entry screens and the record it goes to do not take (a flight other
// than A or B, a region that is no digit, a preference that is none, a
// control character in a name). Empty when it can, and for a tag that is not
// one of its own. The settings lines' columns are checked as the setup
// screens check them, all lines together (XmlOwnLineProblem).
std::string XmlOwnRowProblem(const std::string& tag, const std::string& value);
// The settings lines of the rows (a line the rows do not carry is blank).
std::array<std::string, kTournLines + 1> XmlOwnSettingsLines(const XmlOwnRows& rows);
// Why the setup screens would not take line n of the rows' settings lines;
// empty when they would or the rows do not carry the line.
std::string XmlOwnLineProblem(const XmlOwnRows& rows, int n);

}  // namespace kalv
