/*
 * Composes the plain-text schedule of one division and round and writes it to the division's file.
 * ScheduleFileLines puts the six head lines first, gathers the debates and byes, builds a sort key
 * and a line for each, sorts the pairs and appends the lines. WriteScheduleFile hands the result
 * to WriteScheduleCopy, which picks the file name from CurrentDivision. Composing reads the
 * tournament without changing it, so the lines can be made without writing a file.
 */
#include "printouts/ScheduleText.h"

#include <algorithm>

#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Settings.h"
#include "printouts/RoundSheets.h"

namespace kalv {

const char* const kScheduleDiskCopyNote =
    "NOTE: If you create a disk copy of the schedule, you will find the file inside your KALVData folder; the name "
    "of the file will be SchedD1 (in the case of division one).  Whenever you click on the yellow button above, you "
    "will cause this file to be created, overwriting whatever was the last schedule you stored for the same "
    "division.  If, for whatever reason, you wish to load up this file in your word processor, you can then word "
    "process the schedule.  Be sure to tell your word processor that you wish to open \"All\" files -- many word "
    "processors default to opening only those files created by the word processor.  Once in your word processor, "
    "be sure to use a nonproportional font (such as courier) to keep everything lined up properly.  If you attempt "
    "to create this file at the same time that your word processor has the file open, KALV will report a "
    "\"Permission Denied\" error and shut down.";

namespace {

// A missing entry still fills its width with blanks, so the columns after it stay in line.
std::string Padded(const EntityTable<std::string>& names, int n, int width) {
  return IsEntity(n) ? Left(names[n], width) : Spaces(width);
}

}  // namespace

std::vector<std::string> ScheduleFileHead(const Tournament& t, int division, const std::string& heading) {
  std::vector<std::string> out;
  std::string title = Trim(t.TournLines[1]);
  if (!DivisionName(t, division).empty()) title += " -- " + DivisionName(t, division);
  out.push_back(title);
  out.push_back(Trim(t.TournLines[2]));
  out.push_back(Trim(t.TournLines[3]));
  out.emplace_back();
  out.push_back(heading);
  out.emplace_back();
  return out;
}

void WriteScheduleCopy(const Tournament& t, const std::vector<std::string>& lines) {
  const int d = t.CurrentDivision >= 1 && t.CurrentDivision <= kMaxDivision ? t.CurrentDivision : 1;
  writeTextLines(t.dataPath("SchedD" + CStr(d)), lines);
}

std::vector<std::string> ScheduleFileLines(const Tournament& t, const ScheduleFileOptions& o) {
  const int d = t.CurrentDivision, r = t.CurrentRound;
  std::string heading = "SCHEDULE FOR ROUND" + Str(r);
  if (o.tournamentCopy && !Trim(o.startTime).empty()) heading += " -- START TIME: " + Trim(o.startTime);
  // The head is made before the round is checked, so a round that cannot be listed gives a copy
  // with the head alone.
  std::vector<std::string> out = ScheduleFileHead(t, d, heading);
  // While the quads hold round 9 its entries are seed positions, not debates.
  if (r < 1 || r > LastOwnRound(t)) return out;

  // A debate enters once, through its side 1 team; a bye is a named team with no side and an
  // outcome of 1. Byes come after the debates, but since the lines are sorted later, this order
  // shows just between equal keys.
  std::vector<int> teams;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (sheets::InDivision(t, team, d) && sheets::NamedTeam(t, team) && t.DebateSide(team, r) == 1)
      teams.push_back(team);
  for (int team = 1; team <= kMaxEntity; ++team)
    if (sheets::InDivision(t, team, d) && sheets::NamedTeam(t, team) && t.DebateSide(team, r) == 0 &&
        t.RoundOutcome(team, r) == 1)
      teams.push_back(team);

  const char format = TournamentFormat(t);
  const bool fourColumns = o.tournamentCopy && (format == '6' || format == 'K');
  const int judges = t.PrelimJudges;
  std::vector<std::pair<std::string, std::string>> lines;  // sort key, line
  for (int team : teams) {
    const int opp = t.Opponent(team, r), room = t.DebateRoom(team, r);
    if (fourColumns) {
      const int j = t.BallotJudge(team, r, 1);
      // The four-column copy leaves out byes and debates whose first judge is missing or unnamed.
      if (!IsEntity(opp) || !IsEntity(j) || Trim(t.JudgeName[j]).empty()) continue;
      const std::string rest = Left(t.TeamName[team], 25) + Left(t.TeamName[opp], 25) +
                               (IsEntity(room) ? Left(Left(t.RoomName[room], 17), 25) : Spaces(25));
      const std::string judge = Left(t.JudgeName[j], 25);
      // The judge leads the key but ends the printed line. Room names are cut to 17 characters and
      // then filled to 25, so the judge starts at column 76.
      lines.emplace_back(judge + rest, Trim(rest + judge));
      continue;
    }
    const std::string teamField = Left(t.TeamName[team], 25);
    std::string oppField = IsEntity(opp)                  ? Left(t.TeamName[opp], 25)
                           : t.RoundOutcome(team, r) == 1 ? std::string("BYE")
                                                          : Spaces(25);
    const std::string roomField = Padded(t.RoomName, room, 17);
    std::vector<std::string> judgeFields;
    for (int k = 1; k <= kMaxSlot; ++k) {
      const int j = t.BallotJudge(team, r, k);
      // An empty seat adds no characters, unlike an empty room, so the judges after it move left.
      judgeFields.push_back(k <= judges && IsEntity(j) ? Left(t.JudgeName[j], 17) : std::string());
    }
    // Sorting puts empty seats first; as they have no width, the names then follow the other
    // columns directly, in alphabetical order.
    if (o.tournamentCopy && judges == 3) std::stable_sort(judgeFields.begin(), judgeFields.end());
    std::string line = o.roomFirst ? roomField + teamField + oppField : teamField + oppField + roomField;
    for (const auto& f : judgeFields) line += f;
    // The line is its own key, so the copy is ordered by room when the room comes first and by
    // team name otherwise.
    lines.emplace_back(line, line);
  }
  // Four-column lines run in descending order of judge, the others in ascending order of the line.
  // Stable sorting keeps lines with equal keys in the order they were gathered.
  if (fourColumns)
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  else std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& l : lines) out.push_back(std::move(l.second));
  return out;
}

void WriteScheduleFile(const Tournament& t, const ScheduleFileOptions& o) {
  WriteScheduleCopy(t, ScheduleFileLines(t, o));
}

}  // namespace kalv
