// The league ballot pass: the walk over the ballot list, the judge range
// and the facts of each ballot; and the public forum pages.

#include "printouts/LeagueBallots.h"

#include "data/Codec.h"
#include "printouts/BallotPen.h"

namespace kalv {

namespace {

// A ballot key can carry a division outside the table. The callers test it here first, since d
// picks both the settings and the name at TournLines[3 + d].
bool LeagueDivisionValid(int d) { return d >= 1 && d <= kMaxDivision; }
// Teams, judges and rooms share this range, and 0 serves as "none" for each, so the test also
// catches a missing opponent, judge or room.
bool LeagueEntityValid(int n) { return n >= 1 && n <= kMaxEntity; }

// A school's two-character code, empty when it has none.
std::string LeagueSchoolCode(const Tournament& t, const BallotSources& src, int team) {
  // Team 0 arrives here for a debate without an opponent and gets an empty code.
  if (!LeagueEntityValid(team)) return {};
  const int school = t.TeamSchool[team];
  // School numbers lie above the entity range, from kMaxEntity + 1 to twice kMaxEntity. With the
  // limit at 400, school 403 reads prefixes[3]; a team with no school falls outside the range and
  // gets no code.
  if (school <= kMaxEntity || school > 2 * kMaxEntity) return {};
  const std::size_t i = static_cast<std::size_t>(school - kMaxEntity);
  // The list of codes may be shorter than the school number, or empty when the run was given no
  // sources; the code is then empty as well.
  if (i >= src.prefixes.size()) return {};
  // The trimmed text only decides whether there is a code. The code itself is returned as held,
  // with its spaces.
  return Trim(src.prefixes[i]).empty() ? std::string() : src.prefixes[i];
}

// The list entry holds two fields of 24 characters: speaker 1 from character 1, and any other
// speaker number from character 25. This pass reads SortList6 by team number and does not fill it,
// so the names must be there before the run starts.
std::string LeagueSpeaker(const Tournament& t, int team, int speaker) {
  if (!LeagueEntityValid(team)) return {};
  return Trim(Field(t.SortList6[team], speaker == 1 ? 1 : 25, 24));
}

// The coin-toss rule of public forum (four lines) and the notices that
// follow it on the two forms (two capitalised lines each).
const char* const kCoinToss[4] = {
    "Before EVERY round, flip a coin to decide which team is to choose first. The team that wins the toss may select "
    "either the side (Pro or Con), or",
    "the speaking position (1st or 2nd); the team that loses the toss must take whichever choice remains. Once both "
    "the side and the speaking order",
    "are settled, the competitors write their names on the ballot. The judge disregards new arguments raised in "
    "the final focus, which may only",
    "build on what the debate has already covered, including the matters raised in the grand crossfire.",
};
// The notice for the form without points. Each notice must have exactly two lines, because the
// page prints two whichever array is chosen; the leading spaces push the text towards the middle,
// as both lines start at the left margin.
const char* const kForumNotice[2] = {
    "                 PLEASE DO NOT FILL OUT ANY PART OF THIS BALLOT UNTIL THE COIN TOSS IS COMPLETED AND THE ",
    "                                                  DEBATERS HAVE FIXED SIDE AND SPEAKING ORDER.",
};
const char* const kPointsNotice[2] = {
    "                 AFTER THE COIN TOSS, HAVE THE DEBATERS CIRCLE WHETHER THEY ARE PRO OR CON, AND HAVE THEM ",
    "                                                  WRITE IN THEIR SPEAKING ORDER AS (1), (2), (3) OR (4).",
};

// An empty speech stands for a gap between groups of speeches, and its time is then not printed.
struct ForumSpeech {
  const char* speech;
  const char* time;
};
const ForumSpeech kForumSpeeches[] = {
    {"Speaker 1", "4 min"},
    {"Speaker 2", "4 min"},
    {"", ""},
    {"Crossfire (1&2)", "3 min"},
    {"", ""},
    {"Speaker 3", "4 min"},
    {"Speaker 4", "4 min"},
    {"", ""},
    {"Crossfire (3&4)", "3 min"},
    {"", ""},
    {"Speaker 1 Summary", "2 min"},
    {"Speaker 2 Summary", "2 min"},
    {"", ""},
    {"Grand Crossfire (All)", "3 min"},
    {"", ""},
    {"Speaker 3 Final Focus", "2 min"},
    {"Speaker 4 Final Focus", "2 min"},
    {"", ""},
};

// One run of a league form: the opening, the walk and the end.
template <typename Page>
int LeagueRun(Tournament& t, Printer& p, const BallotOptions& o, const BallotSources& src, LeagueForm form,
              double openingSize, Page page) {
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  p.setFontName("Times New Roman");
  p.setFontBold(true);
  p.setFontSize(openingSize);
  int printed = 0;
  const int n = t.SortList1.count;
  for (int i = 1; i <= n; ++i) {
    BallotFacts f;
    // This test comes before the judge lookup because it rejects keys without a valid team, and
    // the team is used as an index below. A rejected key is skipped without ending the run.
    if (!ComposeBallotFacts(t, t.SortList1[i], o, src, form, f)) continue;
    const BallotRef ref = ReadBallotKey(t.SortList1[i]);
    // A slot outside 1 to kMaxSlot leaves the judge at 0, just as in ComposeBallotFacts, so the
    // range test and the printed judge line agree.
    const int judge = ref.slot >= 1 && ref.slot <= kMaxSlot ? t.BallotJudge(ref.team, t.CurrentRound, ref.slot) : 0;
    // A ballot without a judge is tested with an empty name, which leaves it to JudgeInRange
    // whether such ballots belong to the chosen range.
    if (!JudgeInRange(LeagueEntityValid(judge) ? t.JudgeName[judge] : std::string(), o.rangeStart, o.rangeEnd))
      continue;
    // The page break comes before each ballot except the first. Three printed ballots give two
    // breaks, and skipped ballots leave no empty page behind.
    if (++printed > 1) p.newPage();
    page(f);
  }
  // The document is ended even when no ballot passed the tests; the caller learns that from a
  // result of 0.
  p.endDoc();
  return printed;
}

}  // namespace

// Codes "AB" and "CD" give "AB / CD". With only the team's code the slash stays, as in "AB / ",
// while the opponent's code alone stands without one. Two empty codes give an empty text.
std::string SchoolCodePair(const std::string& teamCode, const std::string& opponentCode) {
  if (!teamCode.empty() && !opponentCode.empty()) return teamCode + " / " + opponentCode;
  if (!teamCode.empty()) return teamCode + " / ";
  return opponentCode;
}

// Gathers the texts for the current round, so the page bodies need no access to the tournament. On
// false, f is left as it was; on true, a missing judge, room or opponent has been replaced by a
// placeholder or an empty text.
bool ComposeBallotFacts(const Tournament& t, const std::string& key, const BallotOptions& o, const BallotSources& src,
                        LeagueForm form, BallotFacts& f) {
  const BallotRef ref = ReadBallotKey(key);
  if (!LeagueEntityValid(ref.team)) return false;
  const int round = t.CurrentRound;
  const int team = ref.team;
  // Opponent 0 makes the name, speakers and school code of the other side come out empty, and the
  // ballot is still printed.
  const int opp = LeagueEntityValid(t.Opponent(team, round)) ? t.Opponent(team, round) : 0;
  const int judge = ref.slot >= 1 && ref.slot <= kMaxSlot ? t.BallotJudge(team, round, ref.slot) : 0;
  const int room = t.DebateRoom(team, round);
  const int d = ref.division;

  f.roundNumber = std::to_string(round);
  f.judgeLine = LeagueEntityValid(judge) ? Trim(t.JudgeName[judge]) : std::string("____________");
  // The UIL page uses this flag to set a hired judge's name in another typeface.
  f.hiredJudge = LeagueEntityValid(judge) && t.JudgeHired[judge] == 1;
  f.roomLine = LeagueEntityValid(room) ? "Room: " + Trim(t.RoomName[room]) : std::string("Room: Check with Tab Room");

  // The flight lines follow the ballot's own division.
  const bool flighted = LeagueDivisionValid(d) && t.DivisionSettings(d, 6) == 1;
  int flight = t.DebateFlight(team, round);
  // Flight 3 is kept when a third time was entered, or on a Lincoln-Douglas ballot in round 1 or
  // 4; otherwise it counts as flight 1. With no third time, a forum ballot in flight 3 therefore
  // gets flight 1, and so does Lincoln-Douglas in round 2.
  if (flight == 3 && Trim(o.times.c).empty() && (form != LeagueForm::LincolnDouglas || (round != 1 && round != 4)))
    flight = 1;
  f.startLine = StartLine(flighted, flight, round, o.times);

  f.teamName = t.TeamName[team];
  f.opponentName = opp ? t.TeamName[opp] : std::string();
  f.teamLine = Trim(f.teamName);
  f.opponentLine = Trim(f.opponentName);
  f.divisionLine = LeagueDivisionValid(d) ? Trim(t.TournLines[3 + d]) : std::string();
  // The match line makes this text non-empty on the other forms, so the fallback to the tournament
  // title below can apply only to a Lincoln-Douglas ballot whose division has no name.
  if (form != LeagueForm::LincolnDouglas) f.divisionLine += " (" + f.teamLine + " vs. " + f.opponentLine + ")";
  if (f.divisionLine.empty()) f.divisionLine = Trim(t.TournLines[1]);
  f.schoolCodePair = SchoolCodePair(LeagueSchoolCode(t, src, team), LeagueSchoolCode(t, src, opp));
  f.teamSpeaker1 = LeagueSpeaker(t, team, 1);
  f.teamSpeaker2 = LeagueSpeaker(t, team, 2);
  f.opponentSpeaker1 = LeagueSpeaker(t, opp, 1);
  f.opponentSpeaker2 = LeagueSpeaker(t, opp, 2);
  f.title = UCase(Trim(t.TournLines[1]));
  f.place = Trim(t.TournLines[2]);
  f.dates = Trim(t.TournLines[3]);
  f.uilDivision = LeagueDivisionValid(d) ? Trim(t.TournLines[3 + d]) : std::string();
  f.uilRoom = LeagueEntityValid(room) ? Trim(t.RoomName[room]) : std::string("Unknown");
  // Ranks are dropped when either setting 3 or setting 4 of the division is 1. A ballot without a
  // valid division asks for them.
  f.ranksAsked = !(LeagueDivisionValid(d) && (t.DivisionSettings(d, 4) == 1 || t.DivisionSettings(d, 3) == 1));
  return true;
}

// Prints three variants: the plain form, the points form and, with `elim`, the elimination form.
// Text flows down from the head to the comments, then the pen jumps to fixed heights for the
// reasons, the signature and the speech table. Heights noted on the way down are used afterwards
// to draw the frames around text already printed.
void PrintForumBallotPage(Printer& p, const BallotFacts& f, const std::string& instruction, bool withPoints,
                          bool lowPointWin, const ForumElimRows* elim) {
  BallotPen pen(p);
  const double W = pen.W, H = pen.H, half = W / 2;
  // The elimination form: the head from the top edge, the lower part lower.
  const double headTop = elim ? 1 : 50;
  const double lowerTop = (elim ? 0.75 : 0.7) * H, lowerBottom = (elim ? 0.98 : 0.92) * H;
  p.setFontName("Arial");
  p.setFontUnderline(false);
  pen.bold(true);
  pen.size(24);
  pen.setY(headTop);
  pen.centred(0.5, f.roundNumber, false);  // P1
  pen.rightTo(0.95, f.judgeLine, true);    // P2
  pen.size(12);
  pen.rightTo(0.95, f.schoolCodePair, true);  // P3
  // Back to the top, so that the room, start and division lines at the left stand beside the round
  // number and the judge.
  pen.setY(headTop);
  if (elim) {
    pen.endX(1, f.roomLine);
    pen.endX(1, f.startLine);
    pen.bold(false);
    pen.size(9);
    pen.endX(1, f.divisionLine);
    pen.blank(9);
    pen.bold(true);
  } else {
    pen.bold(false);
    pen.endX(300, f.roomLine);      // P4
    pen.endX(300, f.startLine);     // P5
    pen.endX(300, f.divisionLine);  // P6
    pen.blank(6);                   // P7
  }
  pen.size(24);
  pen.centredName(0.5, f.title, true);  // P8
  pen.size(18);
  pen.centredName(0.5, f.place, true);  // P9
  pen.size(14);
  pen.centredName(0.5, f.dates, true);  // P10
  pen.bold(false);
  pen.blank(6, 2);  // P11
  const double instructionTop = pen.y();
  const InstructionSplit split = SplitInstruction(instruction);  // P12
  if (!elim) pen.blank(6);
  if (!split.first.empty()) {
    pen.size(12);
    // The pen returns to the height noted before the small gap above, so that gap counts only when
    // a league ballot has no instruction text.
    pen.setY(instructionTop);
    pen.end(0.025, split.first);
    if (!split.second.empty()) pen.end(0.05, split.second);
    pen.blank(6);
  } else if (elim) {
    pen.blank(6, 2);
    pen.blank(12);
  }
  pen.size(8.5);
  for (const char* line : kCoinToss) pen.endX(300, line);  // P13
  pen.blank(4);
  pen.size(8);
  // An elimination ballot's own notice comes first; without one, the notice follows the form, with
  // points or without.
  const char* const* notice = elim && elim->notice ? elim->notice : withPoints ? kPointsNotice : kForumNotice;
  for (int i = 0; i < 2; ++i) pen.endX(300, notice[i]);  // P14
  pen.blank(6);                                          // P15
  const double teamBoxTop = pen.y();
  // Prints one line across both team boxes. The texts start 50 twips inside the left edges, which
  // are drawn later at 300 and half + 50.
  auto row = [&](const std::string& left, const std::string& right) {
    pen.blank(4);
    pen.size(9);
    pen.onX(350, left);
    pen.endX(half + 100, right);
  };
  if (elim) {
    // Row r takes texts 2r and 2r + 1, so the second row prints boxes[2] at the left and boxes[3]
    // at the right.
    for (int r = 0; r < 3; ++r) row(elim->boxes[2 * r], elim->boxes[2 * r + 1]);
  } else if (withPoints) {
    const std::string label =
        f.ranksAsked ? "Pts (20 to 30): ______ Rks (1/4): ____ for " : "Speaker Points (20 to 30): __________ for ";
    row("Team: " + f.teamLine + "  Circle Side: Pro  Con", "Team: " + f.opponentLine + "  Circle Side: Pro  Con");
    row(label + f.teamSpeaker1, label + f.opponentSpeaker1);
    row(label + f.teamSpeaker2, label + f.opponentSpeaker2);
  } else {
    // Without points the names stay blank, because sides and speaking order are settled by the
    // coin toss. Speakers 1 and 3 share the left box and 2 and 4 the right one.
    const std::string teamRow = "Team: __________________________  Circle Side: Pro  Con";
    row(teamRow, teamRow);
    row("Speaker 1 Name: ______________________________________",
        "Speaker 2 Name: ______________________________________");
    row("Speaker 3 Name: ______________________________________",
        "Speaker 4 Name: ______________________________________");
  }
  pen.blank(4);  // P19
  const double teamBoxBottom = pen.y();
  pen.blank(10);
  if (elim) {
    pen.blank(8);
  } else {
    const double scaleTop = pen.y();
    pen.size(8);  // P20
    pen.onX(half - 1900, "29-30 Outstanding");
    pen.endX(half + 100, "22-23 Below Average");
    pen.onX(half - 1900, "27-28 Above Average");
    // The empty text ends the line, so "24-26 Average" starts a third row at the left with nothing
    // beside it.
    pen.endX(half + 100, "");
    pen.endX(half - 1900, "24-26 Average");
    const double scaleBottom = pen.y() + 50;
    pen.size(12);  // P21
    if (!withPoints) {
      // The pen goes back up to set the team points on both sides of the scale, whose frame
      // reaches 2000 twips either way from the middle. What follows then continues from this line
      // and not from the bottom of the scale.
      pen.setY(scaleTop);
      pen.onX(300, "Team Points ________");
      pen.endX(W - 3000, "Team Points ________");
    }
    p.line(half - 2000, scaleTop - 50, half + 2000, scaleTop - 50);  // P22
    p.line(half - 2000, scaleBottom, half + 2000, scaleBottom);
    p.line(half - 2000, scaleTop - 50, half - 2000, scaleBottom);
    p.line(half + 2000, scaleTop - 50, half + 2000, scaleBottom);
    pen.blank(12);  // P23
  }
  pen.size(10);
  pen.endX(300,
           "The team that won this debate is __________________________________________ representing the  "
           "PRO   CON");  // P24
  pen.size(6);
  pen.onX(half - 1800, "(Team Name for the Winning Team)");  // P25
  pen.endX(half + 3200, "(Please circle the winning side)");
  pen.blank(6);
  pen.size(8);
  if (!elim && withPoints && lowPointWin) {
    pen.endX(half - 1800, "Low Point Win? (  Yes   No   )");
    pen.blank(8);
  }
  p.setCurrentX(300);  // P26
  const double commentsTop = pen.y();
  pen.onX(300, "Comments to Debaters: ");
  pen.endX(half + 50, "Comments to Debaters:");
  // The lower part starts at a fixed share of the height whatever was used above, so longer
  // instruction text takes its room from the comments.
  pen.setY(lowerTop);  // P27
  pen.endX(300, "These are the reasons for my decision:");
  pen.setY(H - 1000);  // P28
  pen.endX(300, elim ? "Judge Signature: " + std::string(39, '_')
                     : "Judge Signature & Affiliation/Occupation: " + std::string(withPoints ? 88 : 87, '_'));
  p.line(half, commentsTop, half, lowerTop);                            // P29
  // Each row holds the left and right edge of one team box; top and bottom are the heights noted
  // before and after the team rows.
  const double boxes[2][2] = {{300, half - 50}, {half + 50, W - 300}};  // P30, P31
  for (const auto& b : boxes) {
    p.line(b[0], teamBoxTop, b[1], teamBoxTop);
    p.line(b[0], teamBoxBottom, b[1], teamBoxBottom);
    p.line(b[0], teamBoxTop, b[0], teamBoxBottom);
    p.line(b[1], teamBoxTop, b[1], teamBoxBottom);
  }
  p.line(0.79 * W, lowerTop, W - 260, lowerTop);  // P32
  p.line(0.79 * W, lowerBottom, W - 260, lowerBottom);
  p.line(0.79 * W, lowerTop, 0.79 * W, lowerBottom);
  p.line(W - 260, lowerTop, W - 260, lowerBottom);
  pen.size(7);  // P33
  pen.bold(true);
  pen.underline(true);
  pen.setY(lowerTop + 25);
  pen.endX(0.79 * W + 100, "Order/Time Limits of Speeches");
  pen.bold(false);
  pen.underline(false);
  pen.blank(7);
  for (const ForumSpeech& s : kForumSpeeches) {  // P34
    if (!*s.speech) {
      pen.endLine();
      continue;
    }
    pen.onX(0.79 * W + 100, s.speech);
    pen.endX(W - 760, s.time);
  }
  pen.endX(0.79 * W + 100, "    2 minutes prep time per side");  // P35
}

// This run fills the school codes itself and therefore needs `src` to be writable. The points run
// takes it as const and prints the codes it already holds.
int PrintForumBallots(Tournament& t, Printer& p, const BallotOptions& o, BallotSources& src) {
  ExtractSchoolPrefixes(t, src.prefixes);
  return LeagueRun(t, p, o, src, LeagueForm::PublicForum, 18,
                   [&](const BallotFacts& f) { PrintForumBallotPage(p, f, o.instruction, false, false); });
}

int PrintForumPointsBallots(Tournament& t, Printer& p, const BallotOptions& o, const BallotSources& src) {
  return LeagueRun(t, p, o, src, LeagueForm::PublicForumPoints, 18,
                   [&](const BallotFacts& f) { PrintForumBallotPage(p, f, o.instruction, true, o.lowPointWin); });
}

int PrintUILBallots(Tournament& t, Printer& p, const BallotOptions& o, const std::string& today) {
  // The UIL page prints no school codes, so an empty set of sources is enough.
  const BallotSources none;
  return LeagueRun(t, p, o, none, LeagueForm::Uil, 24, [&](const BallotFacts& f) { PrintUILBallotPage(p, &f, today); });
}

void PrintBlankUILBallot(Printer& p) {
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  p.setFontName("Times New Roman");
  p.setFontBold(true);
  p.setFontSize(24);
  // No facts and no date are passed: the page prints blanks to fill in and uses the date only when
  // it has facts.
  PrintUILBallotPage(p, nullptr, {});
  p.endDoc();
}

int PrintLDBallots(Tournament& t, Printer& p, const BallotOptions& o, PaperSize paper) {
  // The paper must be chosen before the run opens the first page. After the document has ended,
  // the paper goes back to Letter and the copies to 1, so that the next printout does not inherit
  // the settings of this one.
  p.setPaper(paper);
  const BallotSources none;
  const int printed =
      LeagueRun(t, p, o, none, LeagueForm::LincolnDouglas, 24, [&](const BallotFacts& f) { PrintLDBallotPage(p, f); });
  p.setCopies(1);
  p.setPaper(PaperSize::Letter);
  return printed;
}

}  // namespace kalv
