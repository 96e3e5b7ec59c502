#pragma once
// The league ballot forms of a preliminary round: the Lincoln-Douglas
// ballot (letter or legal paper), the league public forum ballot and the
// public forum ballot with speaker points and ranks. Each run walks the
// ballot list of the ballot printing screen (SortList1), prints one
// portrait page per ballot whose judge lies in the range and ends the
// document; it returns the number of ballots printed.
//
// The page bodies take the debate's texts (BallotFacts) as parameters, so
// that an elimination ballot can print the same forms.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"
#include "printouts/BallotPages.h"

namespace kalv {

// The texts and flags of one league ballot.
struct BallotFacts {
  std::string roundNumber;   // the round, in digits
  std::string judgeLine;     // the judge's name, or twelve underscores
  std::string roomLine;      // "Room: ..." or "Room: Check with Tab Room"
  std::string startLine;     // "Start: ..." or the flight's start
  std::string divisionLine;  // division (public forum: with the match line)
  std::string schoolCodePair;
  std::string teamName, opponentName;  // as stored (Lincoln-Douglas prints them untrimmed)
  std::string teamLine, opponentLine;  // trimmed
  std::string teamSpeaker1, teamSpeaker2, opponentSpeaker1, opponentSpeaker2;
  std::string title, place, dates;  // the tournament's, the title in capitals
  std::string uilDivision;          // the division's name alone (may be empty)
  std::string uilRoom;              // the room's name, or "Unknown"
  bool hiredJudge = false;
  bool ranksAsked = true;
};

enum class LeagueForm { LincolnDouglas, PublicForum, PublicForumPoints, Uil };

// The school code pair of two codes (either may be empty).
std::string SchoolCodePair(const std::string& teamCode, const std::string& opponentCode);

// The facts of the ballot of list key `key` for the form (false when the
// key names no team 1-400).
bool ComposeBallotFacts(const Tournament& t, const std::string& key, const BallotOptions& o, const BallotSources& src,
                        LeagueForm form, BallotFacts& f);

// How an elimination ballot departs from a league form (the league form
// when absent).
//
// Lincoln-Douglas: the contestants line, the note on sides and blanks for
// the names of the two sides in place of the names and points; no points
// scale.
struct LDElimRows {
  std::string contestants;   // "Contestants: ... vs. ..."
  bool proposition = false;  // PROPOSITION and OPPOSITION over the blanks
};
// Public forum: the head from the top edge, bold, at the left edge, with
// the division line (and teams) in 9 pt; the instruction text in the room
// the elimination ballots keep for it; no points scale; the lower part from
// 0.75 of the height; the notice lines and the six texts of the team boxes
// (left, right of each row) as given.
struct ForumElimRows {
  const char* const* notice = nullptr;  // two lines
  std::string boxes[6];
};
// UIL cross-examination: the two teams meeting, the note on sides, blanks
// for the sides and the decision with the winner's school; no speaker grid.
struct UilElimRows {
  std::string matchup;  // "... is meeting ..."
};

// The page bodies, printed from the printer's current page.
void PrintLDBallotPage(Printer& p, const BallotFacts& f, const LDElimRows* elim = nullptr);
// `instruction` is the screen's instruction text; `lowPointWin` only for
// the points form.
void PrintForumBallotPage(Printer& p, const BallotFacts& f, const std::string& instruction, bool withPoints,
                          bool lowPointWin, const ForumElimRows* elim = nullptr);

// The UIL cross-examination ballot of a debate, dated `today`
// (mm-dd-yyyy); without facts, the blank form.
void PrintUILBallotPage(Printer& p, const BallotFacts* f, const std::string& today, const UilElimRows* elim = nullptr);

// Today as the UIL ballot dates it: mm-dd-yyyy.
std::string UilToday();

// The runs of the ballot printing screen's league buttons.
int PrintLDBallots(Tournament& t, Printer& p, const BallotOptions& o, PaperSize paper);
int PrintForumBallots(Tournament& t, Printer& p, const BallotOptions& o, BallotSources& src);
int PrintForumPointsBallots(Tournament& t, Printer& p, const BallotOptions& o, const BallotSources& src);
int PrintUILBallots(Tournament& t, Printer& p, const BallotOptions& o, const std::string& today);
// One blank UIL ballot, whatever the tournament holds.
void PrintBlankUILBallot(Printer& p);

}  // namespace kalv
