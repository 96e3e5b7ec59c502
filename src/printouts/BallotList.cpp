/*
 * Builds the sorted list of ballots for a round and supplies the texts printed on them.
 * BuildBallotList packs each ballot into a sort key in SortList1, and ReadBallotKey takes the
 * division, slot and team back out of the key's last five characters. The other functions stand
 * apart: they load and apply school codes, choose judges by name range, word the start times, and
 * store or split the instruction text.
 */
#include "printouts/BallotList.h"

#include <algorithm>
#include <fstream>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

// The placeholder of a slot without a judge; its length decides where such
// ballots sort.
std::string NoJudge(int judges, int slot) {
  if (judges == 1) return std::string(15, '_');
  // The first entry is only a filler, because slots count from 1; slot must be 1 to 3.
  static const int lengths[] = {0, 14, 11, 12};
  return std::string(static_cast<std::size_t>(lengths[slot]), '_');
}

// The digits of a key field: blanks skipped, the first other character ends it.
int Digits(std::string_view s) {
  // Blanks are skipped only ahead of the first digit: " 42 7" gives 42, and a field without digits
  // gives 0.
  int v = 0;
  bool any = false;
  for (char c : s) {
    if (c == ' ' && !any) continue;
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    any = true;
  }
  return v;
}

}  // namespace

// Each key starts with what the list is sorted by and ends with the division, the slot and the
// team number. That ending must keep its width, because ReadBallotKey counts back from the end and
// cannot know how long the judge's name is.
void BuildBallotList(Tournament& t, int division, bool byPanel) {
  t.SortList1.clear();
  t.SortList2.clear();
  // The correction is written back, so later readers of PrelimJudges see 1 as well.
  if (t.PrelimJudges < 1) t.PrelimJudges = 1;
  const int judges = t.PrelimJudges;
  const int round = t.CurrentRound;
  const bool all = division == kAllDivisions;
  if (!all) t.CurrentDivision = static_cast<Int>(division);
  // While the quads hold round 9 its entries are seed positions, not debates.
  if (round < 1 || round > LastOwnRound(t)) return;
  const bool ndt = TournamentFormat(t) == '5';

  bool flightFlag = false;
  int counter = 0;
  for (int team = 1; team <= kMaxEntity; ++team) {
    const int teamDivision = t.TeamDivision[team];
    if (!all && teamDivision != division) continue;
    const int d = all ? teamDivision : division;
    if (IsDivision(d) && t.DivisionSettings(d, 6) == 1) flightFlag = true;
    const std::string name = Trim(t.TeamName[team]);
    // Only the team on side 1 is taken, so a debate enters the list under one of its teams and not
    // twice.
    if (name.empty() || name == "0" || t.DebateSide(team, round) != 1) continue;
    ++counter;

    std::string judgeNames[kSlt];
    for (int slot = 1; slot <= std::min(judges, kMaxSlot); ++slot) {
      int judge = t.BallotJudge(team, round, slot);
      t.CurrentJudge = static_cast<Int>(judge);
      if (IsEntity(judge)) judgeNames[slot] = Trim(t.JudgeName[judge]);
    }
    std::string flight;
    if (flightFlag) {
      // A flight other than 2 or 3 counts as A.
      const int f = t.DebateFlight(team, round);
      flight = f == 2 ? "B" : f == 3 ? "C" : "A";
    }
    const std::string tail = std::to_string(IsDivision(d) ? d : 0);
    const std::string number = R3(team);
    std::string panel = R3(counter);
    // Building and room name go ahead of the running number, so the panels sort by room: building
    // 2, room "104" starts the key with "2104". An unknown room gives "0" and no name.
    if (ndt) {
      const int room = t.DebateRoom(team, round);
      t.CurrentRoom = static_cast<Int>(room);
      const bool known = IsEntity(room);
      panel = std::to_string(known ? t.RoomBuilding[room] : 0) + (known ? Trim(t.RoomName[room]) : "") + panel;
    }
    // Without the panel part the judge's name leads the key, which brings the ballots of one judge
    // together.
    if (!byPanel) panel.clear();

    // A single judge needs no panel part to hold the debate's ballots together, so byPanel makes
    // no difference here.
    if (judges == 1) {
      std::string judge = judgeNames[1].empty() ? NoJudge(1, 1) : judgeNames[1];
      t.SortList1.add(judge + flight + tail + "1" + number);
    } else {
      for (int slot = 1; slot <= std::min(judges, kMaxSlot); ++slot) {
        std::string judge = judgeNames[slot].empty() ? NoJudge(judges, slot) : judgeNames[slot];
        t.SortList1.add(panel + judge + flight + tail + std::to_string(slot) + number);
      }
    }
  }
  SortBuffer1(t);
}

// Five blanks are put in front so that a key shorter than five characters can still be cut. A key
// ending in "21 47" gives division 2, slot 1, team 47; a team number out of range becomes 0.
BallotRef ReadBallotKey(std::string_view key) {
  std::string last = std::string(5, ' ') + std::string(key);
  last = last.substr(last.size() - 5);
  BallotRef r;
  r.division = Digits(last.substr(0, 1));
  r.slot = Digits(last.substr(1, 1));
  const int team = Digits(last.substr(2));
  r.team = IsEntity(team) ? team : 0;
  return r;
}

// The line number is the school's index, so a line too short to use is skipped but still counted.
// Each line loses its last character before it is read: "AB Central," becomes code "AB" and name
// "Central". A file that cannot be opened leaves codes untouched.
void LoadSchoolCodes(const std::string& path, SchoolCodes& codes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return;  // no last character to drop: the reading ends
    line.pop_back();
    const std::string text = Trim(line);
    if (text.size() <= 5) continue;
    // The tables grow only when a usable line lies beyond their end; the lines skipped before it
    // leave empty entries.
    if (static_cast<std::size_t>(number) >= codes.code.size()) {
      codes.code.resize(static_cast<std::size_t>(number) + 1);
      codes.name.resize(static_cast<std::size_t>(number) + 1);
    }
    codes.code[static_cast<std::size_t>(number)] = text.substr(0, 2);
    codes.name[static_cast<std::size_t>(number)] = Trim(text.substr(3));
    codes.loaded = true;
    codes.count = std::max(codes.count, number);
  }
}

std::string TeamNameWithCode(const std::string& teamName, const SchoolCodes& codes) {
  const std::string name = Trim(teamName);
  // A name of three characters or fewer has no school part to look up.
  if (!codes.loaded || name.size() <= 3) return name;
  // The last three characters are cut off and the rest must equal a school name exactly: "Central
  // XY" looks up "Central" and, with code "AB", returns "AB Central XY". The first match wins.
  const std::string school = name.substr(0, name.size() - 3);
  for (int i = 1; i <= codes.count && i < static_cast<int>(codes.name.size()); ++i)
    if (codes.name[static_cast<std::size_t>(i)] == school) return codes.code[static_cast<std::size_t>(i)] + " " + name;
  return name;
}

void ExtractSchoolPrefixes(const Tournament& t, std::vector<std::string>& prefixes) {
  if (prefixes.size() < static_cast<std::size_t>(kEnt)) prefixes.resize(kEnt);
  for (int rec = 1; rec <= kMaxEntity; ++rec) {
    const std::string three = Left(t.SchoolName[rec], 3);
    // A prefix is two characters followed by a blank: "AB Central" gives "AB", while "Central"
    // gives none and leaves the entry as it was.
    if (three[2] == ' ' && three != "   ") prefixes[static_cast<std::size_t>(rec)] = three.substr(0, 2);
  }
}

std::string MaxPointsCaption(const Tournament& t, int division) {
  if (!IsDivision(division)) return {};
  const int max = t.DivisionSettings(division, 5);
  // Other maximums get an empty caption.
  if (max == 20 || max == 30 || max == 50 || max == 99) return "Max = " + std::to_string(max);
  return {};
}

// Each limit is compared only over its own length, so an end of "M" still takes in "Miller". The
// added blanks let a name shorter than the limit compare at full length, and an empty limit leaves
// that side open.
bool JudgeInRange(const std::string& judgeName, const std::string& startAt, const std::string& endAt) {
  const std::string name = UCase(Trim(judgeName)) + std::string(16, ' ');
  const std::string start = UCase(Trim(startAt)), end = UCase(Trim(endAt));
  if (!start.empty() && name.substr(0, start.size()) < start) return false;
  if (!end.empty() && name.substr(0, end.size()) > end) return false;
  return true;
}

std::string StartLine(bool flighted, int flight, int round, const StartTimes& times) {
  if (!flighted) return "Start: " + Trim(times.a);
  if (flight == 2) return "Flight B: Start " + Trim(times.b);
  if (flight == 3) {
    // A typed flight C time holds; without one, the first and fourth
    // rounds keep their usual late starts.
    const std::string c = Trim(times.c);
    if (c.empty() && round == 1) return "Flight C: Start 4:30 p.m.";
    if (c.empty() && round == 4) return "Flight C: Start 5:30 p.m.";
    return "Flight C: Start " + c;
  }
  return "Flight A: Start " + Trim(times.a);
}

InstructionSplit SplitInstruction(const std::string& text) {
  const std::string s = Trim(text);
  if (s.size() <= 90) return {s, {}};
  // The search starts at the 90th character, so the break falls on the first blank from there on.
  // A text of 100 characters with a blank at index 93 splits into 93 and 6; without such a blank
  // it stays whole.
  const std::size_t blank = s.find(' ', 89);
  if (blank == std::string::npos) return {s, {}};
  return {Trim(s.substr(0, blank + 1)), Trim(s.substr(blank + 1))};
}

std::string ReadInstructionText(const Tournament& t) { return Trim(openData(t, kJudgeNotesFile).read(kMaxEntity)); }

void StoreInstructionText(Tournament& t, const std::string& text) {
  // The text lives in the last record of the judges' notes, which the
  // start-up load reads into the notes table: both change together.
  const std::string record = Left(Trim(text) + Spaces(kJudgeNotesFile.length), kJudgeNotesFile.length);
  // The file is written before the table in memory changes, so an exception from the write leaves
  // JudgeNotes as it was and skips the commit.
  SaveOperation save(t);
  openData(t, kJudgeNotesFile).write(kMaxEntity, record);
  t.JudgeNotes[kMaxEntity] = record;
  save.commit();
}

void LoadAllSpeakerNames(Tournament& t) {
  // One read fetches all the team records; each team's names are then cut from the block at its
  // own record offset, and the index in SortList6 is the team number.
  const std::string block = openData(t, kTeamFile).readBlock(1, kMaxEntity);
  for (int team = 1; team <= kMaxEntity; ++team)
    t.SortList6[team] = Field(block, (team - 1) * kTeamFile.length + 33, 48);
}

}  // namespace kalv
