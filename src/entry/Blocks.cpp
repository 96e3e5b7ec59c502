/*
 * Runs the two block editors: searches pick a team, judge or school, and store and remove set or
 * clear the marks between them. A search leaves its choice in the shared Tournament, as
 * CurrentTeam, CurrentJudge, CurrentSchool, SelectedAff or SelectedJudge1, and the store step
 * reads it back from there. The judge editor also notes in ModeCode which lower search ran last,
 * and setBlocks branches on it. Marks go into the matrices first, then the file rows are encoded
 * from them inside a SaveOperation. activated must run before the judge editor searches or shows
 * teams, since it fills speakers.
 */
#include "entry/Blocks.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "entry/EntryCommon.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv {

namespace {}  // namespace

int SearchBoxNumber(const std::string& text) {
  double v = std::nearbyint(ReadDecimal(text));
  // The limits are those of a signed 16-bit number. They are tested while the value is still a
  // double, because converting one too large for int has no defined result; "40000" reads as 0.
  if (v < -32768 || v > 32767) return 0;
  return static_cast<int>(v);
}

int BlockEditorBase::findEntity(const std::string& box, const std::function<bool(int, const std::string&)>& matches) {
  int n = SearchBoxNumber(box);
  // A number in range wins over the name search, even if some name contains those digits. A number
  // out of range, such as "900", is searched for as text.
  if (IsEntity(n)) return n;
  std::string text = UCase(Trim(box));
  // The text is already trimmed and in upper case, so `matches` has to raise its own side to upper
  // case before comparing.
  return SearchOnFrom(t.RangeStart, [&](int e) { return matches(e, text); });
}

int BlockEditorBase::findSchool(const std::string& box) {
  int n = SearchBoxNumber(box);
  if (IsSchoolNumber(n)) return n;
  int r = SearchSchoolNames(t, t.RangeStart, UCase(Trim(box)));
  // Rows of the school table start at 1 and school numbers at 401, so row 5 is school 405. A miss
  // must stay 0 and not turn into 400.
  return r > 0 ? r + 400 : 0;
}

void BlockEditorBase::fillList(std::vector<std::string>& keys, std::string* labels, int count) {
  // Sorting comes before the cut, so with 50 keys and 42 rows the first 42 in byte order are
  // shown. Labels past the last key are left alone, which is why the callers clear the list first.
  std::stable_sort(keys.begin(), keys.end());
  for (int i = 0; i < count && i < static_cast<int>(keys.size()); ++i)
    labels[i] = Trim(keys[static_cast<std::size_t>(i)]);
}

// ================================================================ judge blocks

bool JudgeBlocksEditor::teamMatches(int team, const std::string& text) const {
  // The second test joins code and speakers into one string, so a text may run across them: "AB
  // SMITH" finds a code ending in "AB" whose first speaker is Smith. An empty text matches every
  // team.
  if (UCase(t.TeamName[team]).find(text) != std::string::npos) return true;
  const auto& sp = speakers[static_cast<std::size_t>(team)];
  return UCase(t.TeamCode[team] + " " + sp[0] + " " + sp[1]).find(text) != std::string::npos;
}

std::string JudgeBlocksEditor::teamLine(int team) const {
  const auto& sp = speakers[static_cast<std::size_t>(team)];
  return sp[0] + " " + sp[1];
}

void JudgeBlocksEditor::activated() {
  t.RangeStart = 1;
  for (auto& b : blocks) b.clear();
  judgeBlockSearchOn = teamBlockSearchOn = schoolSearchOn = storeOn = removeOn = false;
  last.clear();
  searchA.clear();
  resultA.clear();
  searchB.clear();
  resultB.clear();
  // Read once per activation and kept, so later changes to the team file do not show in speakers
  // until the next one. Record 1 sits at index 0 of the vector, while speakers is indexed by team
  // number and leaves entry 0 unused.
  std::vector<std::string> records = openData(t, kTeamFile).readRange(1, kMaxEntity);
  for (int team = 1; team <= kMaxEntity; ++team) {
    const std::string& rec = records[static_cast<std::size_t>(team - 1)];
    speakers[static_cast<std::size_t>(team)] = {Trim(Field(rec, 33, 24)), Trim(Field(rec, 57, 24))};
  }
}

// Lists judges with a stored mark and also judges of the team's own school. The school match is
// worked out here and is not a mark, so removing a block does not take such a judge off the list.
// The test for a school above 0 keeps a team without a school from matching all judges without
// one.
void JudgeBlocksEditor::ShowTeamJudgeBlocks() {
  for (auto& b : blocks) b.clear();
  int team = t.CurrentTeam;
  if (!IsEntity(team) || !IsNamed(t.TeamName[team])) return;
  resultA = CStr(team) + " " + Trim(t.TeamName[team]) + " " + teamLine(team);
  std::vector<std::string> keys;
  int school = t.TeamSchool[team];
  for (int j = 1; j <= CountInTables(t.MaxJudge); ++j)
    if (t.TeamJudgeBlock(team, j) == 1 || (school > 0 && school == t.JudgeSchool[j]))
      keys.push_back(Left(Trim(t.JudgeName[j]), 50));
  fillList(keys, blocks.data(), kJudgeBlockRows);
}

// The same two rules seen from the judge: the mark is still read as team row and judge column, and
// a school of 0 matches nothing.
void JudgeBlocksEditor::ShowJudgeBlocks() {
  for (auto& b : blocks) b.clear();
  int judge = t.CurrentJudge;
  if (!IsEntity(judge) || !IsNamed(t.JudgeName[judge])) return;
  resultA = CStr(judge) + " " + Trim(t.JudgeName[judge]);
  std::vector<std::string> keys;
  int school = t.JudgeSchool[judge];
  for (int team = 1; team <= CountInTables(t.MaxTeam); ++team)
    if (t.TeamJudgeBlock(team, judge) == 1 || (t.TeamSchool[team] > 0 && t.TeamSchool[team] == school))
      keys.push_back(Left(Trim(t.TeamName[team]), 50));
  fillList(keys, blocks.data(), kJudgeBlockRows);
}

void JudgeBlocksEditor::teamSearch() {
  judgeBlockSearchOn = true;
  teamBlockSearchOn = schoolSearchOn = storeOn = removeOn = false;
  // Mode 0 makes setBlocks do nothing until a lower search has set a mode, so a new team cannot be
  // paired with an old lower choice.
  t.ModeCode = 0;
  int team = findEntity(searchA, [this](int e, const std::string& text) { return teamMatches(e, text); });
  // On a miss the number typed is kept, or 0 for a name. It is out of range in both cases, so the
  // test below clears the display.
  t.CurrentTeam = static_cast<Int>(team ? team : SearchBoxNumber(searchA));
  if (!IsEntity(t.CurrentTeam)) {
    for (auto& b : blocks) b.clear();
    resultA.clear();
    beep = true;
    return;
  }
  ShowTeamJudgeBlocks();
}

void JudgeBlocksEditor::judgeSearch() {
  judgeBlockSearchOn = false;
  // A judge at the top can be blocked for a team or a whole school, so those two searches open and
  // the judge block search closes.
  teamBlockSearchOn = schoolSearchOn = true;
  storeOn = removeOn = false;
  t.ModeCode = 0;
  int judge = findEntity(searchA, [this](int e, const std::string& text) {
    return UCase(t.JudgeName[e]).find(text) != std::string::npos;
  });
  t.CurrentJudge = static_cast<Int>(judge ? judge : SearchBoxNumber(searchA));
  if (!IsEntity(t.CurrentJudge)) {
    for (auto& b : blocks) b.clear();
    resultA.clear();
    beep = true;
    return;
  }
  ShowJudgeBlocks();
}

void JudgeBlocksEditor::afterBottomFound(const std::string& name, const std::string& result) {
  resultB = result;
  // An unnamed entry is shown but does not switch the buttons on. It does not switch them off
  // either.
  if (IsNamed(name)) storeOn = removeOn = true;
}

void JudgeBlocksEditor::judgeBlockSearch() {
  t.ModeCode = 1;
  int judge = findEntity(searchB, [this](int e, const std::string& text) {
    return UCase(t.JudgeName[e]).find(text) != std::string::npos;
  });
  // After a miss the store button may still be on from an earlier search. The number kept here is
  // then out of range, and setBlocks returns on it without a change.
  t.SelectedJudge1 = static_cast<Int>(judge ? judge : SearchBoxNumber(searchB));
  if (!judge) {
    beep = true;
    return;
  }
  afterBottomFound(t.JudgeName[judge], CStr(judge) + " " + t.JudgeName[judge]);
}

void JudgeBlocksEditor::teamBlockSearch() {
  t.ModeCode = 2;
  int team = findEntity(searchB, [this](int e, const std::string& text) { return teamMatches(e, text); });
  t.SelectedAff = static_cast<Int>(team ? team : SearchBoxNumber(searchB));
  if (!team) {
    beep = true;
    return;
  }
  const auto& sp = speakers[static_cast<std::size_t>(team)];
  afterBottomFound(t.TeamName[team], CStr(team) + " " + t.TeamName[team] + " " + sp[0] + " " + sp[1]);
}

void JudgeBlocksEditor::schoolBlockSearch() {
  t.ModeCode = 3;
  int school = findSchool(searchB);
  t.CurrentSchool = static_cast<Int>(school ? school : SearchBoxNumber(searchB));
  if (!school) {
    resultB.clear();
    beep = true;
    return;
  }
  afterBottomFound(t.SchoolName[school - 400], CStr(school) + " " + t.SchoolName[school - 400]);
}

void JudgeBlocksEditor::searchButtonLeft() { t.RangeStart = 1; }

// The matrix is set first because the row is encoded from it. The row belongs to the team, even
// when the block was chosen from the judge's side. It is made wide enough for this judge: with 30
// judges counted and judge 35 marked, 35 columns are written, so the mark is not lost.
void JudgeBlocksEditor::setBlock(int team, int judge, int value) {
  t.TeamJudgeBlock(team, judge) = static_cast<Int>(value);
  openData(t, kXPrefFile)
      .write(team, EncodePrefRow(t, PrefKind::Block, team, std::max(CountInTables(t.MaxJudge), judge)));
}

void JudgeBlocksEditor::store() { setBlocks(1); }

void JudgeBlocksEditor::remove() { setBlocks(0); }

// The early returns come before any mark is set, so leaving without commit drops nothing. In mode
// 0 the commit has no writes to cover.
void JudgeBlocksEditor::setBlocks(int value) {
  const bool on = value == 1;
  // Every block of the click, or none.
  SaveOperation save(t);
  switch (t.ModeCode) {
    case 1: {
      int team = t.CurrentTeam, judge = t.SelectedJudge1;
      if (!IsEntity(team) || !IsEntity(judge)) return;
      last = "Last Entry: " + Trim(t.TeamName[team]) + (on ? " blocked against " : " block against ") +
             Trim(t.JudgeName[judge]) + (on ? "" : " removed");
      setBlock(team, judge, value);
      ShowTeamJudgeBlocks();
      break;
    }
    case 2: {
      int team = t.SelectedAff, judge = t.CurrentJudge;
      if (!IsEntity(team) || !IsEntity(judge)) return;
      last = "Last Entry: " + Trim(t.JudgeName[judge]) + (on ? " blocked for " : " block for ") +
             Trim(t.TeamName[team]) + (on ? "" : " removed");
      setBlock(team, judge, value);
      ShowJudgeBlocks();
      break;
    }
    case 3: {
      int judge = t.CurrentJudge, school = t.CurrentSchool;
      if (!IsEntity(judge) || !IsSchoolNumber(school)) return;
      last = "Last Entry: " + Trim(t.JudgeName[judge]) + (on ? " blocked for " : " block for ") +
             Trim(t.SchoolName[school - 400]) + (on ? "" : " removed");
      // One row is rewritten per team of the school. The block is stored team by team, so a team
      // that joins the school later does not get it.
      for (int team = 1; team <= CountInTables(t.MaxTeam); ++team)
        if (t.TeamSchool[team] == school) setBlock(team, judge, value);
      ShowJudgeBlocks();
      break;
    }
    default: break;
  }
  save.commit();
}

// ================================================================= team blocks

bool TeamBlocksEditor::teamMatches(int team, const std::string& text) const {
  return UCase(t.TeamName[team]).find(text) != std::string::npos ||
         UCase(t.TeamCode[team]).find(text) != std::string::npos;
}

void TeamBlocksEditor::activated() {
  t.RangeStart = 1;
  for (auto& b : blocks) b.clear();
  schoolSearchOn = teamSearchOn = storeSchoolOn = removeSchoolOn = storeTeamOn = removeTeamOn = false;
  searchA.clear();
  resultA.clear();
  searchB.clear();
  resultB.clear();
  searchT.clear();
  resultT.clear();
  // The school and the other team are chosen apart; neither is chosen yet.
  t.CurrentSchool = 0;
  t.SelectedAff = 0;
}

// A mark in either direction counts as a block. Unlike the judge lists, this one runs in team
// number order, stops after 15 rows, and stays as it was when the top team is out of range or
// unnamed.
void TeamBlocksEditor::ShowTeamBlocks() {
  int top = t.CurrentTeam;
  if (!IsEntity(top) || !IsNamed(t.TeamName[top])) return;
  for (auto& b : blocks) b.clear();
  int shown = 0;
  for (int j = 1; j <= CountInTables(t.MaxTeam) && shown < kTeamBlockRows; ++j)
    if (t.TeamTeamBlock(top, j) == 1 || t.TeamTeamBlock(j, top) == 1)
      blocks[static_cast<std::size_t>(shown++)] = Trim(t.TeamName[j]);
}

void TeamBlocksEditor::topSearch() {
  int team = findEntity(searchA, [this](int e, const std::string& text) { return teamMatches(e, text); });
  t.CurrentTeam = static_cast<Int>(team ? team : SearchBoxNumber(searchA));
  if (!IsEntity(t.CurrentTeam)) {
    resultA.clear();
    for (auto& b : blocks) b.clear();
    beep = true;
    return;
  }
  ShowTeamBlocks();
  if (!IsNamed(t.TeamName[t.CurrentTeam])) return;
  resultA = CStr(t.CurrentTeam) + " " + Trim(t.TeamName[t.CurrentTeam]);
  // The store buttons wait for a new lower search after the top team changes, though the school
  // and team chosen before are still held in the Tournament.
  storeSchoolOn = removeSchoolOn = storeTeamOn = removeTeamOn = false;
  schoolSearchOn = teamSearchOn = true;
}

void TeamBlocksEditor::schoolSearch() {
  int school = findSchool(searchB);
  t.CurrentSchool = static_cast<Int>(school ? school : SearchBoxNumber(searchB));
  if (!school) {
    beep = true;
    resultB.clear();
    return;
  }
  resultB = CStr(school) + " " + t.SchoolName[school - 400];
  // The number found must also carry a name before storing is allowed; storeSchoolBlock and
  // clearSchoolBlock repeat that test.
  if (IsNamed(t.SchoolName[school - 400])) storeSchoolOn = removeSchoolOn = true;
}

void TeamBlocksEditor::otherTeamSearch() {
  int team = findEntity(searchT, [this](int e, const std::string& text) { return teamMatches(e, text); });
  t.SelectedAff = static_cast<Int>(team ? team : SearchBoxNumber(searchT));
  if (!team) {
    beep = true;
    resultT.clear();
    return;
  }
  resultT = CStr(team) + " " + t.TeamName[team];
  if (IsNamed(t.TeamName[team])) storeTeamOn = removeTeamOn = true;
}

void TeamBlocksEditor::setPairs(const std::vector<int>& others, int value) {
  int top = t.CurrentTeam;
  int columns = CountInTables(t.MaxTeam);
  // Every pair of the click, or none.
  SaveOperation save(t);
  for (int o : others) {
    t.TeamTeamBlock(top, o) = static_cast<Int>(value);
    t.TeamTeamBlock(o, top) = static_cast<Int>(value);
    columns = std::max(columns, o);
  }
  // Both rows of a pair need room for the other's column. With 20 teams counted, top team 22 and
  // other team 25, both rows are written 25 columns wide.
  columns = std::max(columns, top);
  ShowTeamBlocks();
  // Every record that may hold a mark of these pairs is rewritten, so that a
  // removed block stays removed when the files are loaded again.
  RecordFile file = openData(t, kTBlockFile);
  file.write(top, EncodePrefRow(t, PrefKind::TeamBlock, top, columns));
  // A school block can include the top team itself when it belongs to that school; its row has
  // been written just above.
  for (int o : others)
    if (o != top) file.write(o, EncodePrefRow(t, PrefKind::TeamBlock, o, columns));
  save.commit();
}

namespace {
// Gives the numbers in rising order, or an empty list for a school without teams; setPairs then
// rewrites the top team's row alone.
std::vector<int> schoolTeams(const Tournament& t, int school) {
  std::vector<int> teams;
  for (int i = 1; i <= CountInTables(t.MaxTeam); ++i)
    if (t.TeamSchool[i] == school) teams.push_back(i);
  return teams;
}
}  // namespace

void TeamBlocksEditor::storeSchoolBlock() {
  int school = t.CurrentSchool;
  if (!IsEntity(t.CurrentTeam) || !IsSchoolNumber(school) || !IsNamed(t.SchoolName[school - 400])) return;
  setPairs(schoolTeams(t, school), 1);
}

void TeamBlocksEditor::clearSchoolBlock() {
  int school = t.CurrentSchool;
  if (!IsEntity(t.CurrentTeam) || !IsSchoolNumber(school) || !IsNamed(t.SchoolName[school - 400])) return;
  setPairs(schoolTeams(t, school), 0);
}

void TeamBlocksEditor::storeTeamBlock() {
  int other = t.SelectedAff;
  if (!IsEntity(t.CurrentTeam) || !IsEntity(other) || !IsNamed(t.TeamName[other])) return;
  setPairs({other}, 1);
}

// Clearing goes through setPairs too, so a mark that was set from the other team's side is removed
// with it.
void TeamBlocksEditor::clearTeamBlock() {
  int other = t.SelectedAff;
  if (!IsEntity(t.CurrentTeam) || !IsEntity(other) || !IsNamed(t.TeamName[other])) return;
  setPairs({other}, 0);
}

}  // namespace kalv
