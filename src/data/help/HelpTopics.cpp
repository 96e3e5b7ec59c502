/*
 * Answers, for the code of the screen that asked for help, which title and paragraphs to show and
 * which screen to go back to. Everything comes from one constant table searched by code: the
 * lookup gives a pointer to a row or null, and the three functions after it each repeat that
 * lookup and copy one part of the row out as a string. No state is kept between calls, so they may
 * be called in any order, and a code without a row gives an empty string from each of them. Texts
 * that several screens show are constants ahead of the table, which the rows name.
 */
#include "data/help/HelpTopics.h"

#include "data/Codec.h"
#include "data/Tournament.h"

namespace kalv {

namespace {

// Paragraphs the schedule displays share.
constexpr const char* kDisplayJudges =
    "How can judges be changed from this screen?  Click on the judge's name, or on the empty place where a judge "
    "belongs.  A screen opens showing the debate and all of the judges who could be placed in it.";
// Stands at place 2 (counted from 0) in the rows of kCallerDisplay, kCallerDisplay3 and
// kCallerDisplay9, after kDisplayJudges at place 1. The rows hold this pointer and no copy of the
// text, so a rewording here shows on all three displays; wording meant for one of them has to be a
// literal in its own row. The compiler joins the pieces of the text with nothing between them, so
// the blanks at the end of a piece are what keeps its last word apart from the next one.
constexpr const char* kDisplayRooms =
    "How can rooms be changed from this screen?  Click on the room name, or on the place where the room belongs.  "
    "A screen opens showing the rooms available.";
// Place 3 in the same three rows. The screens it sends the reader to are named in plain text, tied
// to no constant, so renaming one of them means editing this paragraph too. The same goes for the
// buttons and menus the table mentions and for the figures it quotes, such as contestant and judge
// numbers 1 to 400 and school numbers 401 to 800: a limit changed elsewhere does not reach these
// texts by itself.
constexpr const char* kDisplayPairings =
    "Can contestant pairings be changed from this screen?  No.  Use On Screen Power Matching, Manual Round "
    "Scheduling or the Change Contestant Cards screen to change who meets whom.";
// Place 4, and only in the rows of kCallerDisplay and kCallerDisplay3. The kCallerDisplay9 row
// takes the three constants before this one but has its own text here, because the numbers it
// explains are the cumulative judge ratings of the two sides and not three regions. Putting this
// constant there would give its users the wrong meaning. The order of the regions in the sentence
// is part of the message: the reader matches the first number to the affirmative, the second to
// the negative and the third to the judge.
constexpr const char* kDisplayGeography =
    "What are the numbers are the right side of the screen?  They are geography checkers: the region of the "
    "affirmative, the region of the negative and the region of the judge.  Matching numbers warn of a geographic "
    "conflict.";
// Place 5 in the same two rows as the geography text. The kCallerDisplay9 row has a longer form of
// its own, with this same sentence first and then one saying that a click on a listed debate
// inserts the judge into it. A change to the common sentence therefore has to be made in both
// places, while the sentence about the click cannot simply move here, since it would then be
// promised for the other two displays as well.
constexpr const char* kDisplayViewExtra =
    "View Extra:  Lists the judges who are available in this round but have not yet been placed in it, and every "
    "debate in which each of them would fit.";

// Topics 21 and 22 show the same texts.
constexpr std::array<const char*, 8> kChangeJudges = {
    "Which judges could judge this debate?  A judge who cannot hear this debate (a judge from the same school as "
    "either team, a blocked judge, or a judge who has heard either team before) is never listed, in any of the "
    "four columns.",
    "How do I change the judge?  Click on the judge you want, or type the judge's computer number in the box at "
    "the top left.  A judge who cannot hear the debate is rejected.",
    "What are the four columns for?  Column 1 (leftmost) lists judges without a geographic constraint who were "
    "marked column one when they were entered.  How judges are split between columns one and two is up to the "
    "tournament director.",
    "Column 2 (second from left) lists judges without a geographic constraint who were marked column two.  "
    "Columns one and two hold the best choices: judges with no constraint who have not yet been used in this "
    "round.",
    "Column 3 lists judges who can hear the round but have a geographic constraint.  When both teams come from "
    "the same region the constraint is dropped, and column 3 is empty.",
    "Column 4 lists judges who could judge the debate, but they are already in another debate in the current "
    "round.  If you take one of them, that other debate is left without a judge and must be filled.",
    "Can I remove a judge without replacement?  Yes.  Click on the current judge's name at the top of the screen "
    "and it disappears.",
    "What is meant by the numbers after the judge name?  The number of prelim rounds the judge has judged, a "
    "slash, and the number of prelim rounds the judge is committed for.",
};

// Each row gives a code, a title, eight paragraphs and a return screen; the braces name no
// members, so this order has to be kept. Every row writes out all eight paragraph places, needed
// or not: the elements are const char*, so one left off the end would be null, and helpParagraph
// would build a std::string from a null pointer, which is undefined. A forgotten comma between two
// paragraphs does the same harm while still compiling: it joins the two into one, moves the later
// ones up a place and leaves the eighth null.
const HelpTopic kTopics[] = {
    {kCallerJudgeEntry,
     "Help with judge entry",
     {
         "Last Name First:  Type judge names with the last name first, followed by an initial or a first name "
         "when two judges share the same last name (for example Smith, J. and Smith, R.).",
         "School Numbers:  A judge who represents a school must have that school's number in the school number "
         "box.  The number keeps the judge from hearing teams from the judge's own school.",
         "Judge Blocks:  If a judge must be blocked from more than one school, enter the blocks through the "
         "Enter Judge Blocks choice of the Entry menu.",
         "Column 1 or 2:  These optional marks matter only on the screen for changing judges by hand: judges "
         "marked column 1 appear in its leftmost column, judges marked column 2 in the second column.",
         "Column 1 or 2:  Some directors mark all hired judges column 2 so that they stand out.  The marks simply "
         "split the judges into two groups for the eye.",
         "Judges Are Not Being Assigned:  If automatic placement assigns no prelim judges, the likely cause is "
         "that the rounds of commitment were not entered.  A judge who has already judged all the rounds "
         "committed is not placed, and a judge with no number in either \"Prelim Rds for School\" or \"Prelim "
         "Rds for Hire\" counts as judging zero rounds.",
         "Judge Ratings:  A rating (A, B, C and so on) is optional.  Tournaments that use random or mutual "
         "preference placement leave it empty.",
         "Region:  A judge region is optional; it serves only to keep judges from hearing teams of their own "
         "region.  If the schools have no regions, the judges should have none either.",
     },
     "frm3JudgeEntry"},
    {kCallerRoomEntry,
     "Help with room entry",
     {
         "Room Names:  Do not type room names in all capital letters, except very short ones.  Capitals overflow "
         "their space on the printouts.",
         "Building Number:  Optional.  It is used to limit room moves: a team that cannot keep its room is kept "
         "in the same building.",
         "Accessibility:  Rooms are normal access unless marked otherwise.  Rooms marked best access are kept for "
         "students with disabilities; rooms marked poor access are avoided whenever possible.",
         "Divisions:  With more than one division, make each room available to one division only, so that a "
         "division's debates stay together.  You know the campus layout; the computer does not.",
         "Use in Prelim Rounds:  Every room is available in every round unless you say otherwise.  Clear the "
         "mark of each round in which a room cannot be used.",
         "Use in Elim Rounds:  Before the elimination rounds, mark the rooms that can be used in them.  Elim 1 is "
         "the earliest elimination round set up (for example octafinals), Elim 2 the next, and so on.",
         "Stop Scheduling:  While this box is checked the room is not used in the rounds scheduled.  Clear the "
         "check to bring the room back.",
         "",
     },
     "frm3RoomEntry"},
    {kCallerSchoolEntry,
     "Help with school entry",
     {
         "School Names:  Do not type school names in all capital letters.  Capitals take too much room on the "
         "printouts and overflow.",
         "Regions:  Optional.  If you use regions, use at least five: judges are kept from teams of their own "
         "region, and a few regions can make scheduling impossible.",
         "Financial Information:  Optional.  When it is entered, a receipt can be printed at the foot of each "
         "school's registration sheet.",
         "Data Control Strips:  On the alphabetical strip, A goes to the first entry and Z to the last; the "
         "arrows move one entry back or forward in alphabetical order.",
         "Data Control Strips:  Clicking the middle of the bar jumps to the middle of the alphabet, its left end "
         "to early letters and its right end to late ones.  The numerical strip works the same way, in the order "
         "of entry.",
         "Must all schools be entered at once?  No.  The printouts are alphabetized anyway.  A school must, "
         "however, be entered before its contestants and judges.",
         "Saving:  Every screen saves automatically, whether or not you click its Save button.  Pressing Enter "
         "through all the fields brings up the next empty record.",
         "Diocese:  Used only at NCFL tournaments.  Because it is optional, the cursor does not move into it by "
         "itself; click into the box to use it.",
     },
     "frm3SchoolEntry"},
    {kCallerTeamEntry,
     "Help with contestant entry",
     {
         "Contestant Name:  The name typed here is the name on the schedule.  Team debate usually uses the school "
         "name and the initials of the two last names; Lincoln-Douglas uses the school name and the student's two "
         "initials.",
         "Can Codes be Used?  Yes.  A code may be typed as the name, and the code is what the schedules and "
         "ballots show.",
         "Abbreviation:  Required, at most 8 letters.  It names each round's opponent on the on-screen schedule "
         "displays and on the final result sheets.",
         "First Names First:  Type contestant names in normal order.  Judge names are typed last name first, "
         "because the judge lists are sorted by the name typed.",
         "Avoid all caps:  Use normal capitalization.  Capitals take too much room, and the lines run into each "
         "other.",
         "School Numbers:  Every contestant needs a school number (401 to 800).  It keeps contestants from "
         "meeting teams of their own school and from being judged by their own coach.",
         "Finding school numbers:  If the contestant name contains the school name, pressing Enter searches for "
         "the school number.  With codes, type part of the school name in the search box and click Search or "
         "press Enter.",
         "Room Priority:  Gives the team a best access room and keeps it there.  Use it sparingly, for students "
         "with disabilities.",
     },
     "frm3TeamEntry"},
    {kCallerChangeOptions,
     "Help with change options",
     {
         "What is this screen?  It gives direct access to the stored records, like changing the team cards of a "
         "tab room run by hand.  A change usually concerns two teams and must be made on both cards.",
         "Why would I ever use this screen?  It is not the normal way of entry; ballots are entered through "
         "ballot entry.  Use it for small corrections, such as a bye or a mistyped speaker point.  A change made "
         "here takes effect everywhere.",
         "How do I enter a bye or forfeit?  Normally at ballot entry.  Here, type B (bye) or F (forfeit) in the "
         "second box from the left.",
         "How can sides be changed?  The leftmost box holds A for affirmative or N for negative; changing the "
         "letter changes the side.",
         "How do I change the room?  This screen is not meant for scheduling, but the room's computer number may "
         "be typed into the room box.",
         "How do I change the judge?  It is easier from the round display of the Operate menu.  Here, type the "
         "judge's computer number (1 to 400) into the judge box and the name follows.",
         "How do I change the team met?  Type the team's computer number (1 to 400) into the team met box; the "
         "name follows.",
         "How can I change wins/losses or points?  Type W or L in the W/L box, and numbers in the points and "
         "ranks boxes.  The change counts in all later scheduling and in the result printouts.",
     },
     "frm4Change"},
    {kCallerJudgeBlocks,
     "Help: entering judge blocks",
     {
         "First Step:  Type part of a judge's or contestant's name into the top (pink) search box, then click the "
         "judge search or the team search button.",
         "Second Step:  Find the judge, contestant or school to be blocked with the lower (blue) search box, "
         "using the judge block search, the contestant block search, or the whole school choice.",
         "Third Step:  Click the button that stores the block.",
         "",
         "Removing a Block:  Repeat steps one and two, then click the button that removes the block.",
         "How Do I Know If Blocks Have Been Stored or Removed?  The blocks of the judge or contestant in the top "
         "box are listed at the left.  An empty list means that no blocks are stored.",
         "",
         "",
     },
     "frm3EnterJudgeBlocks"},
    {kCallerPrefSheets,
     "Help: entering pref sheets",
     {
         "When would I use this screen?  Only under mutual preference judge assignment, which most college and "
         "hardly any high school tournaments use.  Every team rates every judge, and the ratings are entered "
         "here.",
         "Mutual Preference requires a rating sheet for each contestant, printed or on disk.  Each judge is rated "
         "A, B, C or strike.  The director sets how many A's and B's are required and how many strikes are "
         "allowed.",
         "Typically, teams rate 50% of the judges A and 25% B, and strike no more than 10%.",
         "This program is capable of making disk copies of the rating sheet.  This works only where most "
         "contestants have computers at the tournament.",
         "Entering preferences from the keyboard:  Type A, B, C or S, or faster, use the number pad: 1 = A, "
         "2 = B, 3 = C, 5 = S.",
         "Tallowmere Strike Upload:  Enters up to 30 strikes per team from one file that holds the strikes of "
         "every team.",
         "The format for strike upload is one line per team: the team name, then the name of each judge struck, "
         "separated by semicolons.  The names must match the stored names exactly.",
         "",
     },
     "frm3EnterPrefSheets"},
    {kCallerSetupDivisions,
     "Help: Division Information",
     {
         "Up to 400 teams may be entered in all, and no number ranges are kept for divisions.  With more than one "
         "division, each team's division is chosen when the contestant is entered.",
         "",
         "",
         "Persons Per Team:  1 for Lincoln-Douglas, 2 for team debate.  Four-person events were declared on the "
         "first setup screen and take 2 here.",
         "Record Ranks?  Lincoln-Douglas divisions never use ranks, whatever is clicked.  The option is for team "
         "events that do not use ranks.",
         "Max Points?  The value clicked is the largest speaker point value that ballot entry accepts; it guards "
         "against mistyped large numbers.",
         "Flighted Rounds?  For Lincoln-Douglas divisions in which one judge hears two debates in the same room "
         "each round.",
         "",
     },
     "frmSetup2"},
    {kCallerSetupMatching,
     "Help: Matching System",
     {
         "IMPORTANT:  This screen tells the system whether each round is preset or power-matched, and whether a "
         "power-matched round is high-high or high-low.",
         "By entering a 'P' the round is preset and records are ignored.  Most tournaments preset the first two "
         "or three rounds.",
         "How presets are made: without regions or team ratings the pairings are random, avoiding only teams of "
         "the same school and teams that have already met.",
         "     With regions but no team ratings, the pairings are random with a geographic spread.  With team "
         "ratings, the difficulty of opposition is equalized.",
         "What is High-High?  Teams are ranked by record; the first meets the second, the third meets the fourth, "
         "and so on.  Regions are ignored, sides are equalized in even rounds, and no teams meet twice.",
         "What is High-Low?  Teams are split into win-loss brackets.  In each bracket the top speaker point team "
         "meets the bottom one, working inward, bracket after bracket.",
         "     High-low is no power protection: teams still meet teams with equal records.  Only the order of "
         "pairing inside a bracket differs from high-high.",
         "NOTE:  Every pairing option makes each team even on sides in even-numbered rounds.  A team may keep its "
         "round 2 side in round 3, but it must be even by round 4.",
     },
     "frmSetup3"},
    {kCallerSetupBrackets,
     "Help: Evening Brackets",
     {
         "Why must brackets be even?  High-low brackets must be even before they are paired.  In side-constrained "
         "(even) rounds a bracket may hold, say, ten affirmative and fifteen negative teams.",
         "     Both sides need the same number of teams.  One of two procedures evens the bracket: pulling "
         "leftovers down, or pulling the weakest opposition records up.",
         "Pulling Leftovers Down:  The uneven bottom of a bracket moves to the top of the next lower bracket.",
         "Pulling Weakest Opposition Record Up:  The missing teams come up from the bracket below, those with the "
         "weakest opposition records first.",
         "     The case for pulling up the teams with the weakest opposition records: it best equalizes the "
         "difficulty of opposition.",
         "Odd power-matched rounds bring few mismatches of record; even rounds bring many, because of the side "
         "constraint.",
         "The system avoids pulling a team up a second time, which large divisions allow.  Below 64 teams, second "
         "pull-ups may be unavoidable in an eight-round tournament.",
         "",
     },
     "frmSetup4"},
    {kCallerSetupTieBreakers,
     "Help: Tie-Breakers",
     {
         "Wins come first for team order and are usually not used for speakers.  Ballots are used only with two "
         "or three judges in each prelim debate.",
         "Total Points:  Use it before high-low points only with three or four rounds.  High-low before total "
         "points best controls for high-point and low-point judges.",
         "High-Low:  Drops each team's best and worst round; for speakers, the highest and lowest individual "
         "points.  A speaker's high-low therefore need not add up to the team's.",
         "Double, triple and quadruple high-low suit only eight-round tournaments or several judges in each "
         "prelim debate.",
         "J Var (judge variance):  A number that controls for high-point and low-point judges.  It is positive "
         "when the team or speaker received more points per round than the same judges gave the other "
         "contestants they heard, and negative otherwise.",
         "Opposition Wins/Points:  The wins and the points of the contestants a contestant has met.",
         "Random Number:  A random number between one and one thousand; a higher number is randomly better.",
         "",
     },
     "frmSetup5"},
    {kCallerSetupElimRound,
     "Help: Select Elim Round",
     {
         "This setup screen drives the elimination rounds.  If you break to octafinals, octafinals are set up "
         "when the teams in order are printed, and quarterfinal judge scheduling then finds nothing to schedule.",
         "To change the first elimination round, enter the new one here and print the teams in order again, "
         "typing PROCEED in the edit box.  The new round is then set up.",
         "",
         "",
         "",
         "",
         "",
         "",
     },
     "frmSetup6"},
    {kCallerSetupElimBlocks,
     "Help: Elim Time Blocks",
     {
         "Judge and room entry ask for availability in Elim 1, Elim 2 and so on.  This screen says which "
         "elimination round Elim 1 is in each division.",
         "With several divisions, judges already placed in, say, division one's quarterfinals must not be used "
         "again in the same time block.  That requires knowing which rounds run together.",
         "The octafinals of one division may run at the same time as the quarterfinals of another; this screen "
         "records that.",
         "",
         "",
         "",
         "",
         "",
     },
     "frmSetup7"},
    {kCallerSetupRegions,
     "Help: Region Names",
     {
         "Regions are optional.  With regions, presets spread the pairings geographically, and judges are kept "
         "from teams of their own region unless both teams share it.",
         "Regions do not affect pairing in power-matched rounds, but judges are still kept from teams of their "
         "own region.",
         "Region names do not change how regions work, but they make contestant and judge entry easier.",
         "Regions may be numbers, typed as digits or written out.",
         "Elsewhere they are the names of areas.",
         "Recommendation:  At least five regions with a fairly even spread (at least among four of them); not "
         "almost all contestants in two or three regions.",
         "If all teams come from two regions, each debate needs a judge from a third region, and there may be "
         "none.",
         "",
     },
     "frmSetup8"},
    {kCallerSetupJudgeSystem,
     "Help: Judge System",
     {
         "Whatever is chosen, four rules hold: judges never hear teams of their own school, never hear teams "
         "they have heard before, if possible do not hear teams of their own region (when regions are entered), "
         "and the blocks entered from the judge blocks menu are kept.",
         "",
         "Random Judging:  Random apart from those four rules.",
         "Judge Ratings:  In presets, A-rated judges are more likely to hear A-rated teams.  In power-matched "
         "rounds, A-rated judges hear the most critical debates (those whose loser can no longer break).",
         "Mutual Preference:  Judges rated A by both teams come first; failing that, judges rated B by both.  It "
         "assumes that preferences are entered for every team.",
         "",
         "",
         "",
     },
     "frmSetup9"},
    {kCallerSetupFinances,
     "Help: Financial Information",
     {
         "Everything on this screen is optional and has little to do with running the tournament.",
         "An amount for hired judges lets the judge cards show what each hired judge is owed.",
         "Entry fees for each division let the amounts owed by each school be calculated.",
         "",
         "",
         "",
         "",
         "",
     },
     "frmSetup10"},
    {kCallerBallotEntry,
     "Help: Ballot Entry",
     {
         "Fastest entry is from the computer's number pad.  Points and ranks of team debate are typed without "
         "Enter, and a half point without its decimal point: 27.5 points and rank 3 are typed 2753 and are spread "
         "over the right boxes.",
         "The quickest way to enter the winner is the number pad: 1 = affirmative win, 3 = negative win.",
         "The easiest way to select a debate is to click the judge's name in the alphabetical list, or to search "
         "by judge or team name.",
         "You may also change a debater's name from this screen; click on the name, retype it, then click back "
         "into the points box.",
         "To change a judge click on the button which appears under the judge name.",
         "How can points be averaged?  Byes are averaged automatically.  Elsewhere (a forfeit, say), type A in "
         "place of the points.",
         "Ballot Double-Check System:  A button turns double-check on, and all ballots are entered again.  A "
         "difference from the first entry turns the judge's name red; an identical entry makes the name "
         "disappear, as in first entry.",
         "",
     },
     "frm5BallotEntryB"},
    {kCallerAutoJudges,
     "Help: Auto Judges",
     {
         "Critical Point:  The place in the bracket where one more loss rules a team out of the elimination "
         "rounds.  It does not matter under random placement.  Under ratings or mutual preference, placement "
         "starts there with the strongest judges and then moves to the top of the bracket.",
         "Pellarin Center:  You fix the exact order in which the brackets get judges (for example one-loss, then "
         "two-loss, then unbeaten teams).  The critical point then no longer matters.",
         "Preset Rounds:  Both options are irrelevant in presets, where no records exist yet.",
         "Geography:  Geographic constraints are observed by default.  A check box turns them off where "
         "geography matters little, which helps the rating systems.",
         "What is happening if no judges have been assigned?  The likely cause is missing rounds of commitment.  "
         "A judge with no number in either \"Prelim Rds for School\" or \"Prelim Rds for Hire\" is not used at "
         "all.",
         "What is happening if some spots are left with no judges assigned?  There are too few judges for the "
         "round, or too many geographic constraints.  Then try again with the geography check turned off.",
         "Remember, place the judges once with the geographic constraint, then again without it to fill the "
         "remaining places.",
         "",
     },
     "frm5AutoJudge"},
    {kCallerAutoSchedule,
     "Help: Auto Schedule",
     {
         "Schedule One Round:  The normal choice for both preset and power-matched rounds; the setup screens tell "
         "the two apart.",
         "Auto Preset in Cells:  Schedules all the preset rounds at once, and only when starting from round one.  "
         "It favors equal ratings over geography and keeps groups of teams together in cells.",
         "After presetting in cells, the preset round printout of the Operate menu shows the ratings of each "
         "contestant's opponents and their running total.",
         "Presetting in cells does not always place byes well.  With an odd number of teams, enter a temporary "
         "team named BYE to mark who gets the bye, and delete it afterwards.  Power-matched rounds place their "
         "own byes.",
         "Small Division:  Divisions of 16 teams or fewer may use the small division scheduling.",
         "",
         "",
         "",
     },
     "frm5AutoSchedule"},
    {kCallerDisplay,
     "Help: Display Schedule",
     {
         "What can I do from this screen?  This is the main place to change judge and room assignments by hand, "
         "and to check that every debate has a judge and a room.",
         kDisplayJudges,
         kDisplayRooms,
         kDisplayPairings,
         kDisplayGeography,
         kDisplayViewExtra,
         "",
         "",
     },
     "frm5Display"},
    {kCallerChangeJudgeRating, "Help: Change Judges", kChangeJudges, "frm5ChangeJudgeRating"},
    {kCallerChangeJudgePref, "Help: Change Judges", kChangeJudges, "frm5ChangeJudgePref"},
    // The APDA and 1-9 change screens: help returns to the screen that asked for it.
    {kCallerChangeJudgeApda, "Help: Change Judges", kChangeJudges, "frm5ChangeJudgeAPDA"},
    {kCallerChangeJudge9, "Help: Change Judges", kChangeJudges, "frm5ChangeJudge9"},
    {kCallerDisplay3,
     "Help: NDT Display Schedule",
     {
         "What can I do from this screen?  At the NDT this screen places the judges and rooms, and changes single "
         "assignments.",
         kDisplayJudges,
         kDisplayRooms,
         kDisplayPairings,
         kDisplayGeography,
         kDisplayViewExtra,
         "",
         "",
     },
     "frm5Display3"},
    {kCallerDisplay1, "", {"", "", "", "", "", "", "", ""}, "frm5Display1"},
    {kCallerDisplay9,
     "Help: Mutual Preference Display",
     {
         "What can I do from this screen?  Under a 1-9 mutual judge selection system this screen places the "
         "judges and rooms, and changes single assignments.",
         kDisplayJudges,
         kDisplayRooms,
         kDisplayPairings,
         "What are the numbers are the right side of the screen?  They are cumulative rating checkers: the "
         "cumulative judge rating of the affirmative, then that of the negative.",
         "View Extra:  Lists the judges who are available in this round but have not yet been placed in it, and "
         "every debate in which each of them would fit.  Clicking one of the listed debates inserts that judge "
         "into it.",
         "",
         "",
     },
     "frm5Display9"},
};

}  // namespace

// Walks the table from the top and answers the first row whose code matches, so the order of the
// rows would matter only if two of them had the same code: the later one would never be found. The
// pointer leads into kTopics itself, which lasts as long as the program runs, so a caller may keep
// it, must not delete it, and can change nothing through it. A new topic needs only a row in the
// table, as none of the functions here knows a particular code.
const HelpTopic* helpTopic(int callerCode) {
  // The loop variable has to be a reference, because its address is what the function returns.
  // Held by value, it would be a copy that ends with each turn of the loop, and the caller would
  // get a dangling pointer. The scan asks nothing of the codes: they need not be consecutive,
  // sorted or start at any given number, as they would if the code were used as an index into the
  // table.
  for (const HelpTopic& t : kTopics)
    if (t.code == callerCode) return &t;
  // Null is an ordinary answer for a code that no row has; nothing is thrown or reported. Whoever
  // calls helpTopic directly has to test for it before reading a member, as the three functions
  // below do.
  return nullptr;
}

// The screen name comes back exactly as the row spells it, prefix and capitals included, unlike
// the title, which is changed on its way out. Each row has a return screen of its own, even where
// the rest is shared: the four rows that show kChangeJudges have the same title and paragraphs and
// differ only in their code and this name. That makes it the one part of the answer that takes the
// user back to the right one of those four screens.
std::string helpReturnScreen(int callerCode) {
  // The row is looked up again here and not taken from an earlier call for the title or a
  // paragraph, since nothing remembers the last topic shown. The caller has to pass the same code
  // each time for title, paragraphs and return screen to belong together.
  const HelpTopic* t = helpTopic(callerCode);
  // No default screen is put in for an unknown code. As every row of the table names a screen, an
  // empty answer here means that the code has no row, and a caller that opens a screen by this
  // name has to handle that case itself.
  return t ? t->returnScreen : "";
}

// The rows keep their titles in ordinary mixed case, such as "Help with judge entry", and the
// UCase form is made here on each call, so the table is not altered. Code that wants the title as
// it was typed reads it through helpTopic instead. A title does not identify a topic, since
// several rows are called "Help: Change Judges"; only the code tells them apart.
std::string helpTitle(int callerCode) {
  // The pointer is kept in a variable so that the test and the read below concern the same row and
  // the table is scanned once, not twice.
  const HelpTopic* t = helpTopic(callerCode);
  // The null test has to come first, because the title can be read only through a row that was
  // found. The answer is returned by value, so the caller has a string of its own, which a later
  // call for another code does not overwrite.
  return t ? UCase(t->title) : "";
}

// Paragraphs are counted from 0, so a caller that shows a whole topic asks for k = 0 to 7 with the
// same code. For kCallerSetupElimRound, k = 1 finds the row, passes the range test and gives the
// text on changing the first elimination round; k = 8 finds the same row but fails the test and
// gives an empty string. No place is skipped or renumbered on the way: k is the position in which
// the row lists the paragraph.
std::string helpParagraph(int callerCode, int k) {
  // Each paragraph costs a scan of the table, so a whole topic takes eight. A caller that wants
  // all of them may call helpTopic once and read the paragraphs from the row, but then it has to
  // do the null and range tests itself.
  const HelpTopic* t = helpTopic(callerCode);
  // All three tests have to come before the array is read. The operator[] of std::array does not
  // check its index: 8 would read past the last place, and -1, once cast to an unsigned size,
  // would become a huge index. The 7 is the last place of an eight-element array written as a
  // plain number, so if the number of paragraphs per topic changes, this limit has to change with
  // it; with more places and the old limit, the added paragraphs would never be returned.
  if (!t || k < 0 || k > 7) return "";
  // By now k is known to be 0 to 7, so the cast cannot change its value; it only gives the index
  // the unsigned type the array takes. The text is copied as it stands, leading blanks included.
  // Some paragraphs begin with five of them, such as the one on both sides needing the same number
  // of teams, which carries on the paragraph before it; a caller that trims the text loses that
  // indent.
  return t->paragraphs[static_cast<std::size_t>(k)];
}

}  // namespace kalv
