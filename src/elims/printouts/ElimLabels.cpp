/*
 * Builds and prints the judge labels of one elimination level in one division, and gathers speaker
 * and school texts for the ballot layouts. BuildElimLabelList packs debate, flight and judge name
 * into fixed-width keys in SortList1; PrintElimLabels takes them apart again and looks up teams,
 * room and start time by debate number. The list therefore has to be built before the sheet is
 * printed, with CurrentElimRound and CurrentDivision unchanged in between. SortList1 and SortList6
 * belong to the Tournament, so whatever fills them next replaces what was gathered here.
 */
#include "elims/printouts/ElimLabels.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "data/EntityRanges.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "elims/ElimPrintouts.h"
#include "printouts/RoundLabels.h"

namespace kalv::elims {

namespace {

// Guards the level and division before they index the elimination tables; callers fall back to an
// empty list, flight A or room 0 when it fails.
bool ElimLabelLevelKnown(const Tournament& t) {
  return t.CurrentElimRound >= 1 && t.CurrentElimRound <= kMaxElimLevel && IsDivision(t.CurrentDivision);
}

bool ElimDivisionFlighted(const Tournament& t) {
  return IsDivision(t.CurrentDivision) && t.DivisionSettings(t.CurrentDivision, 6) == 1;
}

std::string ElimLabelTeamName(const Tournament& t, int team) {
  return IsEntity(team) ? Trim(t.TeamName[team]) : std::string();
}

}  // namespace

// Reads the whole team file as one block and cuts the names out of it by position. Third speakers
// come from the table in memory instead, and only for divisions set to three or more persons.
void LoadElimSpeakerLines(Tournament& t, ElimBallotSources& src) {
  const std::string block = openData(t, kTeamFile).readBlock(1, kMaxEntity);
  const bool threes = IsDivision(t.CurrentDivision) && t.DivisionSettings(t.CurrentDivision, 3) >= 3;
  t.SortList6.clear();
  if (src.speakers.size() < static_cast<std::size_t>(kEnt)) src.speakers.resize(kEnt);
  for (int team = 1; team <= kMaxEntity; ++team) {
    // Field counts columns from 1 and `at` is the zero-based start of the record, so team 3 starts
    // after two record lengths and its first speaker lies in columns 33-56 of its own record.
    const std::size_t at = static_cast<std::size_t>(team - 1) * kTeamFile.length;
    const std::string first = Field(block, static_cast<int>(at) + 33, 24);
    const std::string second = Field(block, static_cast<int>(at) + 57, 24);
    src.speakers[static_cast<std::size_t>(team)] = {first, second};
    const std::string third = threes ? Trim(t.Speaker3Name[team]) : std::string();
    std::string line;
    // Without a second speaker the third is not looked at, so such a team shows its first speaker
    // alone.
    if (Trim(second).empty()) line = " (" + Trim(first) + ") ";
    else if (third.empty()) line = " (" + Trim(first) + " & " + Trim(second) + ") ";
    else line = " (" + Trim(first) + "/" + Trim(second) + "/" + third + ") ";
    t.SortList6[team] = line;
  }
}

void LoadElimSchoolList(const Tournament& t, ElimBallotSources& src) {
  // Lines past 1000 are not taken.
  SchoolCodes read;
  LoadSchoolCodes(t.dataPath(kSchoolCodesFileName), read);
  if (read.count > 1000) read.count = 1000;
  src.schoolList = read;
}

void BuildElimSchoolCodes(const Tournament& t, ElimBallotSources& src) { ExtractSchoolPrefixes(t, src.schoolCodes); }

int BuildElimLabelList(Tournament& t, bool byJudge, ElimBallotSources& src) {
  t.SortList1.clear();
  // Index 0 gets a filler, so the first label entry lands at index 1 in both lists.
  src.labelJudge.assign(1, 0);
  src.labelName.assign(1, std::string());
  if (!ElimLabelLevelKnown(t)) return 0;
  const int level = t.CurrentElimRound, division = t.CurrentDivision;
  const bool flighted = ElimDivisionFlighted(t);
  for (int d = 1; d <= ElimDebateCount(level); ++d) {
    // A debate lacking either team gets no labels, even if judges are seated in it.
    if (!IsEntity(t.ElimTeam(level, division, d, 1)) || !IsEntity(t.ElimTeam(level, division, d, 2))) continue;
    for (int seat = 1; seat <= kMaxElimSeat; ++seat) {
      const int j = t.ElimJudge(level, division, d, seat);
      if (!IsEntity(j)) continue;
      const std::string name16 = Left(t.JudgeName[j], 16);
      const std::string flight = !flighted ? " " : t.ElimFlight(level, division, d) == 2 ? "B" : "A";
      // By judge the leading debate is blanked, so the flight sorts first and the name within it;
      // by panel the debate leads. The debate at the end of the key is there in both orders.
      const std::string lead = byJudge ? std::string(3, ' ') : R3(d);
      t.SortList1.add(lead + flight + name16 + R3(d));
      // These two lists follow the order of building. The sort below rearranges SortList1 alone,
      // so their index does not match a position in the sorted list.
      src.labelJudge.push_back(j);
      src.labelName.push_back(name16);
    }
  }
  SortBuffer1(t);
  return t.SortList1.count;
}

// The key holds 3 columns of lead, 1 of flight and 16 of name, so the debate starts at column 21.
// A change to the key's widths has to be made here and in ElimLabelJudgeName too.
int ElimLabelDebate(const std::string& key) { return ValInt(FieldView(key, 21, 3)); }
std::string ElimLabelJudgeName(const std::string& key) { return Trim(Field(key, 5, 16)); }

int ElimLabelPageCount(int entries) { return entries <= 0 ? 0 : std::min(LabelSheetCount(entries), 20); }

std::string ElimStartLine(const Tournament& t, int debate, const std::string& startA, const std::string& startB) {
  if (!ElimDivisionFlighted(t)) return "Start: " + Trim(startA);
  // An unknown level or a debate out of range reads as flight A.
  const bool b = ElimLabelLevelKnown(t) && debate >= 1 && debate <= kMaxElimDebate &&
                 t.ElimFlight(t.CurrentElimRound, t.CurrentDivision, debate) == 2;
  return b ? "Flight B: Start " + Trim(startB) : "Flight A: Start " + Trim(startA);
}

std::string ElimRoomLine(const Tournament& t, int debate) {
  const int room = ElimLabelLevelKnown(t) && debate >= 1 && debate <= kMaxElimDebate
                       ? t.ElimRoom(t.CurrentElimRound, t.CurrentDivision, debate)
                       : 0;
  // A level or debate out of range also arrives here as room 0. A nonzero number outside the room
  // table prints "Room: " with no name.
  if (room == 0) return "Room: Check with Tab Room";
  return "Room: " + (IsEntity(room) ? Trim(t.RoomName[room]) : std::string());
}

int PrintElimLabels(Tournament& t, Printer& p, const ElimLabelPrint& o) {
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  const LabelGrid grid = LabelSheetGrid(p, o.vertical, o.horizontal);
  const int level = t.CurrentElimRound, division = t.CurrentDivision;
  // The plain round titles: the label sheet never prints the special ones.
  const std::string title = ElimRoundTitle(t, level, 0);
  std::string divisionText = IsDivision(division) ? Trim(t.TournLines[3 + division]) : std::string();
  if (divisionText.empty()) divisionText = Trim(t.TournLines[1]);

  // The range typed, clamped to the pages the list fills.
  const int pages = LabelSheetCount(t.SortList1.count);
  long long from = static_cast<long long>(Val(o.firstPage));
  long long to = static_cast<long long>(Val(o.lastPage));
  // Done before clamping, so "2" to an empty box prints page 2 alone. With 75 labels, "2" to "9"
  // becomes pages 2 to 3 and labels 31 to 75. An empty list gives page 1 with `last` 0, and the
  // loop does not run.
  if (to < from) to = from;
  from = std::clamp<long long>(from, 1, std::max(pages, 1));
  to = std::clamp<long long>(to, from, std::max(pages, 1));
  const int first = static_cast<int>((from - 1) * kLabelsPerSheet + 1);
  const int last = static_cast<int>(std::min<long long>(to * kLabelsPerSheet, t.SortList1.count));

  p.setFontName("Times New Roman");
  int placed = 0;
  for (int i = first; i <= last; ++i) {
    const std::string& key = t.SortList1[i];
    // Labels run down a column before moving right: the twelfth on a sheet has `placed` 11, giving
    // row 1 of column 1.
    const int row = placed % 10, col = (placed / 10) % 3;
    // The page is turned only when another label is about to be placed, so a full last sheet is
    // not followed by an empty one.
    if (placed > 0 && placed % kLabelsPerSheet == 0) p.newPage();
    ++placed;
    const int d = ElimLabelDebate(key);
    const bool known = ElimLabelLevelKnown(t) && d >= 1 && d <= kMaxElimDebate;
    int team1 = known ? t.ElimTeam(level, division, d, 1) : 0;
    int team2 = known ? t.ElimTeam(level, division, d, 2) : 0;
    // Flag 2 means the team of side 2 takes the first side, so it is named first; with any other
    // flag the stored order stands.
    if (known && t.ElimSideFlag(level, division, d) == 2) std::swap(team1, team2);
    const double x = grid.cols[col];
    p.moveTo(x, grid.top + row * grid.pitch);
    p.setFontSize(24);
    p.setFontBold(true);
    p.printLine(ElimLabelJudgeName(key));
    p.setFontSize(9);
    p.setFontBold(false);
    p.setCurrentX(x);
    p.printLine(ElimLabelTeamName(t, team1) + " vs " + ElimLabelTeamName(t, team2));
    p.setCurrentX(x);
    p.printLine(ElimRoomLine(t, d) + Spaces(5) + ElimStartLine(t, d, o.startA, o.startB));
    p.setCurrentX(x);
    p.printLine(divisionText + " -- " + title);
  }
  return placed;
}

std::string StandardElimInstruction(const Tournament& t) {
  const int d = t.CurrentDivision;
  // Each division has a ten-column group in this line with its persons digit at the seventh
  // column, so division 2 reads column 17. Only a 1 gives "contestant"; a missing or other digit
  // gives "team".
  const int persons = IsDivision(d) ? ValInt(FieldView(t.TournLines[9], (d - 1) * 10 + 7, 1)) : 0;
  const char f = TournamentFormat(t);
  const bool prop = f == '6' || f == 'K';
  const std::string who = persons == 1 ? "contestant" : "team";
  if (prop)
    return "Once sides have been determined, please insert the name of the proposition " + who +
           " on the PROPOSITION line and the opposition " + who + " on the OPPOSITION line.";
  return "Once sides have been determined, please insert the name of the affirmative " + who +
         " on the AFFIRMATIVE line and the negative " + who + " on the NEGATIVE line.";
}

}  // namespace kalv::elims
