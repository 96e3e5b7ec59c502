/*
 * Prints elimination ballots in five forms, one page for each usable entry of SortList1, which the
 * caller must have filled for the current level and division. Each public print function hands its
 * page routine to one shared walk. The walk reads the debate and judge out of the label text,
 * looks up the teams, settles the order in which they are named, fills an ElimBallotEntry and
 * calls the routine. The page routines turn that entry into pen strokes or into the facts and rows
 * of a league form. The count of pages made comes back to the caller.
 */
#include "elims/printouts/ElimBallots.h"

#include <functional>

#include "printouts/LeagueBallots.h"
#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "data/EntityRanges.h"
#include "data/Settings.h"
#include "printouts/BallotPages.h"
#include "printouts/BallotPen.h"

namespace kalv::elims {

namespace {

// Indexed by level, so the empty first string only fills index 0: level 1 is the final and level 6
// the triples.
const char* const kElimShortTitles[] = {"", "FINAL", "SEMI", "QUAR", "OCTA", "DOUB", "TRIP"};
// The special titles of levels 1-5 for the Wendlow Forum's kinds 1-3.
const char* const kElimKindTitles[4][6] = {
    {},
    {"", "SKD", "WPT", "LAT", "HBT", "EWT"},
    {"", "TLE", "SOT", "RYT", "JFT", "CDT"},
    {"", "Exhib", "4th Tut", "3rd Tut", "2nd Tut", "1st Tut"},
};

// The lines 5 and 6 of the Corvane public forum ballot's notice.
const char* const kCorvaneNotice[2] = {
    "                 AFTER THE COIN TOSS, HAVE THE DEBATERS CIRCLE WHETHER THEY ARE PRO OR CON AND ALSO HAVE THEM ",
    "                                                  WRITE IN THEIR SPEAKING ORDER (1, 2, 3, OR 4)",
};

// The values of one ballot page.
struct ElimBallotEntry {
  int debate = 0;
  // The teams as the bracket stores them. They stay in side order even when first and second are
  // swapped, so forms that depend on the side must read these.
  int side1 = 0, side2 = 0;
  int first = 0, second = 0;  // the two teams in the page's random order
  std::string judge;          // the entry's judge, trimmed
  std::string title, schoolCodes, roomLine, startLine, divisionLine;
};

std::string ElimBallotTeamName(const Tournament& t, int team) {
  // The range test guards the array index: the UIL rule lets through a second team that is only
  // known to be non-zero, and such a number gives an empty name here.
  return IsEntity(team) ? Trim(t.TeamName[team]) : std::string();
}
std::string ElimSpeakerLine(const Tournament& t, int team) {
  // SortList6 is read by team number, so it must hold one speaker text per team before a job
  // starts.
  return IsEntity(team) ? t.SortList6[team] : std::string();
}

std::string ElimSchoolCode(const Tournament& t, const ElimBallotSources& src, int team) {
  const int school = IsEntity(team) ? t.TeamSchool[team] : 0;
  // Only school numbers in the second block, above kMaxEntity and up to twice it, have a code
  // here. The list is indexed from the start of that block: with a kMaxEntity of 400, school 405
  // reads entry 5. A short list or a blank entry gives no code.
  if (school <= kMaxEntity || school > 2 * kMaxEntity) return {};
  const std::size_t i = static_cast<std::size_t>(school - kMaxEntity);
  if (i >= src.schoolCodes.size() || Trim(src.schoolCodes[i]).empty()) return {};
  return src.schoolCodes[i];
}

bool ElimProposition(const Tournament& t) {
  const char f = TournamentFormat(t);
  return f == '6' || f == 'K';
}

// The facts of the league forms that every elimination page fills alike.
BallotFacts ElimLeagueFacts(const Tournament& t, const ElimBallotEntry& e) {
  BallotFacts f;
  // The forms' round number field carries the elimination title, such as "SEMI".
  f.roundNumber = e.title;
  f.judgeLine = e.judge;
  f.roomLine = e.roomLine;
  f.startLine = e.startLine;
  f.divisionLine = e.divisionLine;
  f.schoolCodePair = e.schoolCodes;
  f.title = UCase(Trim(t.TournLines[1]));
  f.place = Trim(t.TournLines[2]);
  f.dates = Trim(t.TournLines[3]);
  return f;
}

// Who makes a page: both teams above 0, or for the UIL ballot a first team
// of 1-400 and a second team that is not 0.
enum class ElimPageRule { BothTeams, UilTeams };

// The job start and the walk over the label list.
int WalkElimBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job,
                    ElimPageRule rule, const std::function<void(const ElimBallotEntry&)>& page) {
  const bool uil = rule == ElimPageRule::UilTeams;
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  const int level = t.CurrentElimRound, division = t.CurrentDivision;
  // Safe to ask for before the level is checked, since an unknown level gives an empty title. The
  // UIL ballot passes kind 0 and so gets the short titles.
  const std::string title = ElimBallotTitle(t, level, uil ? 0 : src.wendlowKind);
  p.setFontName("Times New Roman");
  p.setFontSize(24);
  p.setFontBold(true);
  if (level < 1 || level > kMaxElimLevel || !IsDivision(division)) return 0;
  const std::string divisionLine = Trim(t.TournLines[3 + division]);
  int pages = 0;
  for (int i = 1; i <= t.SortList1.count; ++i) {
    const std::string& key = t.SortList1[i];
    ElimBallotEntry e;
    e.debate = ElimLabelDebate(key);
    // Entries whose label yields no debate of this level are passed over before the bracket is
    // read, which keeps the ElimTeam index in range.
    if (e.debate < 1 || e.debate > ElimDebateCount(level)) continue;
    e.side1 = t.ElimTeam(level, division, e.debate, 1);
    e.side2 = t.ElimTeam(level, division, e.debate, 2);
    e.first = e.side1;
    e.second = e.side2;
    // Drawn anew for each entry, so two judges of one debate may see the teams in different
    // orders. The draw comes before the test for missing teams, so a skipped debate uses up a
    // random number too; moving it would change the later pages of a given sequence.
    if (!uil && t.rng.randomKey() <= 550) std::swap(e.first, e.second);
    const bool made = uil ? IsEntity(e.side1) && e.side2 != 0 : e.side1 > 0 && e.side2 > 0;
    if (!made) continue;
    e.judge = ElimLabelJudgeName(key);
    e.title = title;
    e.schoolCodes = SchoolCodePair(ElimSchoolCode(t, src, e.side1), ElimSchoolCode(t, src, e.side2));
    e.roomLine = ElimRoomLine(t, e.debate);
    e.startLine = ElimStartLine(t, e.debate, job.startA, job.startB);
    e.divisionLine = divisionLine;
    // The break goes before each page but the first, so the job does not end on an empty sheet and
    // skipped entries leave no gap.
    if (++pages > 1) p.newPage();
    page(e);
  }
  return pages;
}

void ElimStandardPage(Printer& p, const Tournament& t, const ElimBallotSources& src, const ElimBallotJob& job,
                      const ElimBallotEntry& e) {
  BallotPen pen(p);
  const bool prop = ElimProposition(t);
  const InstructionSplit instruction = SplitInstruction(job.instruction);
  p.setFontName("Arial");
  p.setFontUnderline(false);
  pen.bold(true);
  pen.size(24);
  pen.setY(1);
  pen.centred(0.5, e.title, false);
  pen.rightTo(0.95, e.judge, true);
  pen.size(12);
  pen.rightTo(0.95, e.schoolCodes, true);
  // Goes back to the top so that the room, start and division lines begin level with the title
  // instead of below the codes.
  pen.setY(1);
  pen.endX(1, e.roomLine);
  pen.endX(1, e.startLine);
  pen.endX(1, e.divisionLine);
  pen.endLine();
  PrintBallotTournamentLines(pen, t);
  pen.bold(false);
  pen.blank(6, 2);
  // Remembers where the instruction belongs. Space is left for it now, with two more blank lines
  // when there is a text, and the text itself is printed last.
  const double instructionTop = pen.y();
  pen.blank(6, 2);
  if (!instruction.first.empty()) pen.blank(12, 2);
  auto team = [&](int n) { return TeamNameWithCode(ElimBallotTeamName(t, n), src.schoolList) + ElimSpeakerLine(t, n); };
  pen.size(10);
  // Uses the random order, so the line does not tell the judge which team holds which side; the
  // blanks below are for writing that in.
  pen.centred(0.5, team(e.first) + " vs. " + team(e.second), true);
  pen.blank(12);
  pen.bold(true);
  pen.on(0.18, prop ? "PROPOSITION" : "AFFIRMATIVE");
  pen.end(0.73, prop ? "OPPOSITION" : "NEGATIVE");
  pen.endLine();
  pen.on(0.06, std::string(37, '_'));
  pen.end(0.6, std::string(37, '_'));
  pen.blank(2);
  pen.size(6);
  pen.on(0.1, prop ? "NAME OF PROPOSITION TEAM OR CONTESTANT" : "NAME OF AFFIRMATIVE TEAM OR CONTESTANT");
  pen.on(0.68, prop ? "NAME OF OPPOSITION TEAM OR CONTESTANT" : "NAME OF NEGATIVE TEAM OR CONTESTANT");
  pen.blank(12, 3);
  pen.blank(6, 2);
  PrintBallotDecision(pen, false, true, 0, prop ? " PROP or OPP" : "  AFF or NEG", 2);
  if (!instruction.first.empty()) {
    pen.size(12);
    // Moves back up to the gap kept above the teams. The pen is left there, so anything added to
    // this page must be printed before this step or set its own height.
    pen.setY(instructionTop);
    pen.end(0.025, instruction.first);
    if (!instruction.second.empty()) pen.end(0.05, instruction.second);
  }
}

// The public forum page: the head with the teams and their speakers after
// the division, the boxes as given.
void ElimForumPage(Printer& p, const Tournament& t, const ElimBallotJob& job, const ElimBallotEntry& e,
                   const ForumElimRows& rows) {
  auto team = [&](int n) { return ElimBallotTeamName(t, n) + ElimSpeakerLine(t, n); };
  // Works on a copy, because the division line is lengthened with the teams and their speakers
  // while the walk's entry stays as it was.
  ElimBallotEntry head = e;
  head.divisionLine = e.divisionLine + " " + team(e.first) + " vs. " + team(e.second);
  p.setFontItalic(false);
  PrintForumBallotPage(p, ElimLeagueFacts(t, head), job.instruction, false, false, &rows);
}

// The plain boxes: blanks for the teams and the four speakers.
ForumElimRows ForumBlankBoxes() {
  ForumElimRows rows;
  const std::string teamRow = "Team: __________________________  Circle Side: Pro  Con";
  const std::string blank(38, '_');
  // Box order matters to both box builders: the two teams first, then the four speakers.
  const std::string boxes[6] = {
      teamRow, teamRow, "Speaker 1: " + blank, "Speaker 2: " + blank, "Speaker 3: " + blank, "Speaker 4: " + blank};
  for (int i = 0; i < 6; ++i) rows.boxes[i] = boxes[i];
  return rows;
}

// The Corvane boxes: each side's team with its first and second speakers.
ForumElimRows CorvaneBoxes(const Tournament& t, const ElimBallotSources& src, const ElimBallotEntry& e) {
  ForumElimRows rows;
  rows.notice = kCorvaneNotice;
  const int sides[2] = {e.side1, e.side2};
  for (int s = 0; s < 2; ++s) {
    const int n = sides[s];
    // The speaker list may be shorter than the team numbers; a team beyond its end still gets its
    // name, with the speakers left empty.
    const bool known = IsEntity(n) && static_cast<std::size_t>(n) < src.speakers.size();
    rows.boxes[s] = "Team: " + ElimBallotTeamName(t, n) + "  Circle Side: Pro  Con";
    // First speakers fill boxes 2 and 3 and second speakers boxes 4 and 5, so the second side (s =
    // 1) takes boxes 1, 3 and 5.
    rows.boxes[2 + s] = "Speaker: ______: " + (known ? Trim(src.speakers[static_cast<std::size_t>(n)][0]) : "");
    rows.boxes[4 + s] = "Speaker: ______: " + (known ? Trim(src.speakers[static_cast<std::size_t>(n)][1]) : "");
  }
  return rows;
}

}  // namespace

std::string ElimBallotTitle(const Tournament& t, int level, int wendlowKind) {
  if (level < 1 || level > kMaxElimLevel) return {};
  const bool wendlow = UCase(t.TournLines[1]).find("WENDLOW FORUM") != std::string::npos;
  // The bounds keep the lookup off the table's row 0, which holds null pointers, and off level 6,
  // which has no special title. Kind 3 at level 2 gives "4th Tut", while level 6 gives "TRIP" for
  // any kind.
  if (wendlow && wendlowKind >= 1 && wendlowKind <= 3 && level <= 5) return kElimKindTitles[wendlowKind][level];
  return kElimShortTitles[level];
}

int PrintElimFullBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job) {
  return WalkElimBallots(t, p, src, job, ElimPageRule::BothTeams,
                         [&](const ElimBallotEntry& e) { ElimStandardPage(p, t, src, job, e); });
}

int PrintPublicForumBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job) {
  // Built once, as these boxes hold nothing that varies by debate; the rows must outlive the walk,
  // which refers to them on each page.
  const ForumElimRows rows = ForumBlankBoxes();
  return WalkElimBallots(t, p, src, job, ElimPageRule::BothTeams,
                         [&](const ElimBallotEntry& e) { ElimForumPage(p, t, job, e, rows); });
}

int PrintCorvanePfBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job) {
  return WalkElimBallots(t, p, src, job, ElimPageRule::BothTeams,
                         [&](const ElimBallotEntry& e) { ElimForumPage(p, t, job, e, CorvaneBoxes(t, src, e)); });
}

int PrintLdBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job) {
  return WalkElimBallots(t, p, src, job, ElimPageRule::BothTeams, [&](const ElimBallotEntry& e) {
    LDElimRows rows;
    rows.contestants = "Contestants: " + ElimBallotTeamName(t, e.first) + " vs. " + ElimBallotTeamName(t, e.second);
    rows.proposition = ElimProposition(t);
    p.setFontItalic(false);
    PrintLDBallotPage(p, ElimLeagueFacts(t, e), &rows);
  });
}

int PrintUilCxBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job) {
  return WalkElimBallots(t, p, src, job, ElimPageRule::UilTeams, [&](const ElimBallotEntry& e) {
    BallotFacts f = ElimLeagueFacts(t, e);
    f.uilDivision = e.divisionLine;
    // The judge's number: the first entry built under the same name.
    int judge = 0;
    // The label carries only the judge's name, so his number is searched for in the two parallel
    // lists, from entry 1 and no further than the shorter one. An empty name skips the search and
    // leaves 0.
    for (std::size_t k = 1; !e.judge.empty() && k < src.labelName.size() && k < src.labelJudge.size(); ++k)
      if (Trim(src.labelName[k]) == e.judge) {
        judge = src.labelJudge[k];
        break;
      }
    // Number 0, for a judge not found, fails the range test and counts as not hired.
    f.hiredJudge = IsEntity(judge) && t.JudgeHired[judge] == 1;
    const std::string a = ElimBallotTeamName(t, e.side1), b = ElimBallotTeamName(t, e.side2);
    UilElimRows rows;
    // Names the teams in text order, not side order: sides "Cole" and "Adams" print as "Adams is
    // meeting Cole". This replaces the random order, which the walk does not draw for this form.
    rows.matchup = b < a ? b + " is meeting " + a : a + " is meeting " + b;
    PrintUILBallotPage(p, &f, job.today, &rows);
  });
}

}  // namespace kalv::elims
