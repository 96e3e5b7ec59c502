// The rows of the entry screens: the record editors and the tabular page,
// the league activation, blocks, ratings, the prelim judge pool and the
// contestant card.

#include "SaveTable.h"
#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "entry/Blocks.h"
#include "entry/JudgeEntry.h"
#include "entry/JudgePool.h"
#include "entry/LeagueActivation.h"
#include "entry/Ratings.h"
#include "entry/RoomEntry.h"
#include "entry/SchoolEntry.h"
#include "entry/TabularEntry.h"
#include "entry/TeamCard.h"
#include "entry/TeamEntry.h"
#include "placement/RoomRules.h"

namespace kalv::test {
namespace {

// A judge's blocks against the contestants of a school.
Named SchoolBlock(int judge, int school) {
  // A part of the tables is named here by its text and by a test on each TablePart. The lambda
  // copies both numbers, as it runs after this function has returned.
  return {"judge " + std::to_string(judge) + "'s blocks against school " + std::to_string(school),
          [judge, school](const TablePart& p, const Tournament& t) {
            // In this table p.a is the contestant and p.b the judge. The contestant's school is
            // looked up in the tournament handed in at the call, so the contestants need no
            // listing: SchoolBlock(7, 401) accepts the entries of contestants 1 and 2, both of
            // school 401, in judge 7's column and no others.
            return p.table == "TeamJudgeBlock" && p.b == judge && t.TeamSchool[p.a] == school;
          }};
}

// A row gives its name, a setup (nullptr where none is needed), the action whose save is judged,
// and the parts of the tables that save may touch. Work that must not count as part of the save
// belongs in the setup. The rows rely on the same stored tournament: one deletes contestant 3 and
// later ones rename it or tick its boxes.
TEST_F(SaveTable, TheEntryScreensSaveAsOne) {
  auto team = [&](int n) {
    auto e = std::make_unique<TeamEditor>(t, dialogs);
    // ShowTeam takes no number, so the current contestant has to be set before it. The judge,
    // room, school and grid helpers below keep the same order.
    t.CurrentTeam = static_cast<Int>(n);
    e->ShowTeam();
    return e;
  };
  // "New Team" of division 1 entered under number n.
  auto enterNewTeam = [&](int n) {
    // The number is chosen by showing it, even when no contestant is stored there. Only the name
    // and division are typed, so whatever else is found under the number afterwards was not
    // entered here.
    auto e = team(n);
    e->f.name = "New Team";
    e->f.division = "1";
    e->saveButton();
  };
  // Teams 3 and 7 a four-person pair, each naming the other.
  auto fourPersonPair = [&] {
    // Each tuple is contestant, partner, lock: contestant 3 gets partner 7 and lock 1, contestant
    // 7 gets partner 3 and lock 2.
    for (const auto& [n, partner, lock] : {std::tuple{3, 7, 1}, std::tuple{7, 3, 2}}) {
      // The stored record is decoded and only two fields are changed, so the rest of the
      // contestant stays as it was.
      TeamRecord r = TeamRecord::decode(openData(t, kTeamFile).read(n));
      r.fourPersonLock = lock;
      r.partner = partner;
      openData(t, kTeamFile).write(n, r.encode());
      // The same record goes to the file and into memory. Were only one of them set, the two would
      // already differ before the action under test began.
      ApplyTeamRecord(t, n, r.encode());
    }
  };
  auto judge = [&](int n) {
    auto e = std::make_unique<JudgeEditor>(t, dialogs);
    t.CurrentJudge = static_cast<Int>(n);
    e->ShowJudge();
    return e;
  };
  auto room = [&](int n) {
    auto e = std::make_unique<RoomEditor>(t, dialogs);
    t.CurrentRoom = static_cast<Int>(n);
    e->ShowRoom();
    return e;
  };
  auto school = [&](int n) {
    auto e = std::make_unique<SchoolEditor>(t, dialogs);
    t.CurrentSchool = static_cast<Int>(n);
    e->ShowSchool();
    return e;
  };
  auto grid = [&](int n) {
    auto e = std::make_unique<TabularEditor>(t, dialogs);
    // The grid is chosen by school, not by contestant: one page holds the school's name, its
    // contestants and its judges, and one save covers them all.
    t.CurrentSchool = static_cast<Int>(n);
    e->ShowSchoolGrid();
    return e;
  };
  // The league format with teams 1-6 and judges 1-5 activated.
  auto league = [&] {
    // Contestants 7-12 and judges 6-10 are left without activation on purpose, as the row that
    // erases those not activated needs them.
    setFormat('B');
    for (int n = 1; n <= 6; ++n) {
      // The flag is set in memory first, because WriteTeamActivation is handed only the number and
      // has to take the value from the tournament.
      t.TeamActivated[n] = 1;
      WriteTeamActivation(t, n);
    }
    for (int j = 1; j <= 5; ++j) {
      t.JudgeActivated[j] = 1;
      WriteJudgeActivation(t, j);
    }
  };
  auto ratings = [&](int mode) {
    auto e = std::make_unique<RatingsEditor>(t, dialogs);
    // The mode decides what the boxes edit, so it is set before activated(). The rows below use 1
    // for judges' ratings, 2 for contestants' ratings and 3 for judges' columns.
    t.ModeCode = static_cast<Int>(mode);
    e->activated();
    return e;
  };
  run({
      {"a contestant saved",
       nullptr,
       [&] {
         auto e = team(3);
         e->f.name = "Renamed Team";
         e->f.speaker[2] = "Third Speaker";
         e->f.notes = "A new note";
         e->saveButton();
       },
       {TeamEntries(3)}},
      {"a contestant deleted",
       nullptr,
       [&] {
         auto e = team(3);
         // The yes is given before the button is pressed, since the question comes up inside
         // deleteButton and the action cannot step in there.
         answer({true});
         e->deleteButton();
       },
       {Contestant(3)}},
      // The half that named it as its partner names it no more.
      {"a four-person half deleted",
       [&] { fourPersonPair(); },
       [&] {
         auto e = team(7);
         answer({true});
         e->deleteButton();
       },
       {Contestant(7), PartnerLinksTo(7)}},
      {"a contestant entered again under a deleted number, its old debate given a room",
       [&] {
         // Deletion and room assignment are setup, so only the new entry is judged. The order
         // matters: rooms are assigned for round 2 when number 4 is already deleted, which leaves
         // its old debate with a room under a number nobody holds.
         deleteTeam(4);
         t.CurrentRound = 2;
         placement::RunRoomAssignment(t, placement::RoomRule::MinimizeMoves, true, 0);
       },
       [&] { enterNewTeam(4); },
       {TeamEntries(4), FormerPlaces(4)}},
      {"a contestant entered again under a deleted number that held a quads seed and won",
       [&] {
         // Division 1's quads: Team 3 at position 2 lost to Team 4 at 127.
         storeLine(10, "PPPPHHHHQ PPPLLL");
         // The two positions of a quads debate add up to 129, here 2 and 127. Contestant 3 gets
         // side 1 and decision 2, contestant 4 side 2 and decision 1, the winner's.
         for (const auto& [p, n] : {std::pair{2, 3}, std::pair{127, 4}}) {
           t.Opponent(p, kQuadsRound) = static_cast<Int>(n);
           t.DebateSide(p, kQuadsRound) = static_cast<Int>(p == 2 ? 1 : 2);
           t.DebateRoom(p, kQuadsRound) = 5;
           t.BallotJudge(p, kQuadsRound, 1) = 9;
           t.BallotDecision(p, kQuadsRound, 1) = static_cast<Int>(n == 4 ? 1 : 2);
         }
         // One call, by position 2, saves the debate, so both positions must be filled before it.
         // It also comes before the deletion, so that number 4 has a seed and a win behind it when
         // it is entered again.
         SaveQuadsDebate(t, 2);
         deleteTeam(4);
       },
       [&] { enterNewTeam(4); },
       {TeamEntries(4), FormerPlaces(4)}},
      {"a contestant entered again under a deleted number that held an elimination place and a partner",
       [&] {
         // Team 7 meets Team 2 in quarterfinal 3; Team 3 is locked with it.
         TeamRecord three = TeamRecord::decode(openData(t, kTeamFile).read(3));
         // Only contestant 3's record is changed. Unlike fourPersonPair, nothing here makes
         // contestant 7 name it in return, so the link to be dealt with stands in another
         // contestant's record alone.
         three.fourPersonLock = 1;
         three.partner = 7;
         openData(t, kTeamFile).write(3, three.encode());
         ApplyTeamRecord(t, 3, three.encode());
         deleteTeam(7);
       },
       [&] { enterNewTeam(7); },
       {TeamEntries(7), FormerPlaces(7)}},
      {"a contestant entered again under a deleted number with its old partner typed",
       [&] {
         fourPersonPair();
         deleteTeam(7);
       },
       [&] {
         // The steps of enterNewTeam are written out because the partner has to be typed before
         // the save button is pressed.
         auto e = team(7);
         e->f.name = "New Team";
         e->f.division = "1";
         e->f.partner = "3";
         e->saveButton();
       },
       {TeamEntries(7), FormerPlaces(7)}},
      {"a contestant entered under a number whose preference and block records a file held",
       [&] {
         // Records of number 13, beyond the highest contestant, as an older
         // file may hold them, and its column in contestant 3's blocks.
         openData(t, kPPrefFile).write(13, Left("5555555555", 400));
         openData(t, kEPrefFile).write(13, Left("12S", 400));
         openData(t, kXPrefFile).write(13, Left("X X", 400));
         openData(t, kTBlockFile).write(13, Left("  X", 400));
         std::string three = EncodePrefRow(t, PrefKind::TeamBlock, 3, kMaxEntity);
         // The string counts from 0, so index 12 is the column of contestant 13. The row is
         // encoded from memory and marked only in this copy, which leaves memory without the
         // block.
         three[12] = 'X';
         openData(t, kTBlockFile).write(3, three);
       },
       [&] { enterNewTeam(13); },
       // The number's records as memory holds them (blank), in the files too.
       {Contestant(13)}},
      {"a contestant's stop-scheduling box",
       nullptr,
       [&] {
         auto e = team(3);
         e->f.stopScheduling = true;
         e->stopSchedulingReleased();
       },
       // The box saves the contestant shown.
       {TeamEntries(3)}},
      {"a judge saved",
       nullptr,
       [&] {
         auto e = judge(2);
         e->f.name = "Renamed Judge";
         e->f.notes = "A new note";
         e->saveButton();
       },
       {JudgeEntries(2)}},
      {"a judge deleted",
       nullptr,
       [&] {
         auto e = judge(1);
         answer({true});
         e->deleteButton();
       },
       {Judge(1)}},
      {"a judge's stop box",
       nullptr,
       [&] {
         auto e = judge(2);
         e->f.stop = true;
         e->stopReleased();
       },
       // The box saves the judge shown.
       {JudgeEntries(2)}},
      {"a judge blocked against a school on the judge screen",
       nullptr,
       [&] {
         auto e = judge(7);
         // Mode 3 blocks a judge against a school. This screen has the mode in its own blockMode,
         // while JudgeBlocksEditor below is given it through t.ModeCode. The judge is the one
         // shown, the school the current one.
         e->blockMode = 3;
         t.CurrentSchool = 401;
         e->storeBlock();
       },
       {SchoolBlock(7, 401)}},
      {"a room saved",
       nullptr,
       [&] {
         auto e = room(2);
         e->f.name = "Renamed Room";
         e->f.notes = "A new note";
         e->saveButton();
       },
       {RoomEntries(2)}},
      {"a room deleted",
       nullptr,
       [&] {
         auto e = room(1);
         answer({true});
         e->deleteButton();
       },
       {RoomEntries(1)}},
      {"a school saved",
       nullptr,
       [&] {
         auto e = school(402);
         e->f.name = "Renamed School";
         e->f.city = "Shelbyville";
         e->saveButton();
       },
       {SchoolEntries(402)}},
      {"a school deleted",
       nullptr,
       [&] {
         auto e = school(402);
         answer({true});
         e->deleteButton();
       },
       {SchoolEntries(402)}},
      {"the tabular page saved",
       nullptr,
       [&] {
         auto e = grid(401);
         e->f.school = "Renamed School";
         // Rows count from 0: the first two are contestants 1 and 2, and the third lies beyond the
         // school's contestants, so a name there enters a new one. The test does not fix its
         // number, hence NewEntrants among the expected parts.
         e->f.teams[0].name = "Renamed Team";
         e->f.teams[1].name = "";
         e->f.teams[2].name = "New Team";
         e->f.teams[2].speaker3 = "Third Speaker";
         e->f.judges[0].name = "Renamed Judge";
         e->SaveShownGrid();
       },
       // Team 1 renamed, team 2 deleted, a new contestant; judge 1 renamed.
       {SchoolEntries(401), TeamEntries(1), Contestant(2), NewEntrants(TablePart::Of::Team), JudgeEntries(1)}},
      {"a school deleted on the tabular page",
       nullptr,
       [&] {
         auto e = grid(401);
         answer({true});
         e->deleteButton();
       },
       // With its contestants 1 and 2 and its judge 1.
       {SchoolEntries(401), Contestant(1), Contestant(2), Judge(1)}},
      // The activations of the page's entrants go with the school, in the same save.
      {"a league school deleted on the tabular page",
       league,
       [&] {
         // The action is that of the row before; only the setup differs. Contestants 1 and 2 and
         // judge 1 are among those the league setup activated, so their activations have something
         // to lose.
         auto e = grid(401);
         answer({true});
         e->deleteButton();
       },
       {SchoolEntries(401), Contestant(1), Contestant(2), Judge(1)}},
      {"a contestant's activation ticked",
       [&] { setFormat('B'); },
       [&] { SetTeamActivation(t, 3, true); },
       {TeamEntries(3, {"TeamActivated"})}},
      {"a judge's activation ticked",
       [&] { setFormat('B'); },
       [&] { SetJudgeActivation(t, 2, true); },
       {JudgeEntries(2, {"JudgeActivated"})}},
      {"every contestant and judge deactivated",
       league,
       [&] {
         answer({true});
         DeactivateAllEntrants(t, dialogs, "proceed");
       },
       {EveryEntrant(TablePart::Of::Team, {"TeamActivated"}), EveryEntrant(TablePart::Of::Judge, {"JudgeActivated"})}},
      {"the contestants and judges not activated erased",
       league,
       [&] {
         // Of the 12 contestants and 10 judges stored, the setup activated 1-6 and 1-5, which
         // leaves six contestants and five judges to erase in one save.
         answer({true});
         EraseDeactivatedEntrants(t, dialogs, "proceed");
       },
       // Contestants 7-12 and judges 6-10.
       {Contestant(7), Contestant(8), Contestant(9), Contestant(10), Contestant(11), Contestant(12), Judge(6), Judge(7),
        Judge(8), Judge(9), Judge(10)}},
      {"a contestant blocked against a judge",
       nullptr,
       [&] {
         JudgeBlocksEditor e(t);
         // store() takes no arguments: the mode says which of the tournament's current numbers
         // make the pair. Mode 1 goes with CurrentTeam and SelectedJudge1, mode 3 in the next rows
         // with CurrentJudge and CurrentSchool.
         t.ModeCode = 1;
         t.CurrentTeam = 2;
         t.SelectedJudge1 = 3;
         e.store();
       },
       {PrefRows({"TeamJudgeBlock"}, 2, 3)}},
      {"a judge blocked against a school",
       nullptr,
       [&] {
         JudgeBlocksEditor e(t);
         t.ModeCode = 3;
         t.CurrentJudge = 8;
         t.CurrentSchool = 402;
         e.store();
       },
       {SchoolBlock(8, 402)}},
      {"a judge's block against a school removed",
       nullptr,
       [&] {
         // No setup places this block, so the stored tournament must already hold one between
         // judge 10 and school 401 for the removal to change anything.
         JudgeBlocksEditor e(t);
         t.ModeCode = 3;
         t.CurrentJudge = 10;
         t.CurrentSchool = 401;
         e.remove();
       },
       {SchoolBlock(10, 401)}},
      {"a contestant blocked against a school",
       nullptr,
       [&] {
         TeamBlocksEditor e(t);
         t.CurrentTeam = 1;
         t.CurrentSchool = 403;
         e.storeSchoolBlock();
       },
       // Against contestants 5 and 6, both ways.
       {PrefRows({"TeamTeamBlock"}, 1, 5), PrefRows({"TeamTeamBlock"}, 1, 6), PrefRows({"TeamTeamBlock"}, 5, 1),
        PrefRows({"TeamTeamBlock"}, 6, 1)}},
      {"a contestant's block against another removed",
       nullptr,
       [&] {
         TeamBlocksEditor e(t);
         t.CurrentTeam = 1;
         // SelectedAff carries the other contestant of the pair here, not a side in a debate. The
         // block stands in the rows of both, so removing it touches (1, 5) and (5, 1).
         t.SelectedAff = 5;
         e.clearTeamBlock();
       },
       {PrefRows({"TeamTeamBlock"}, 1, 5), PrefRows({"TeamTeamBlock"}, 5, 1)}},
      {"a judge's rating typed",
       nullptr,
       [&] {
         auto e = ratings(1);
         e->boxes[0] = "K";
         e->keyReleased(0, true);
       },
       // The first of the list by name: Judge 1.
       {JudgeEntries(1, {"JudgeRating"})}},
      {"a judge's column typed",
       nullptr,
       [&] {
         auto e = ratings(3);
         e->boxes[0] = "2";
         e->keyReleased(0, true);
       },
       {JudgeEntries(1, {"JudgeColumn"})}},
      {"a contestant's rating typed",
       nullptr,
       [&] {
         auto e = ratings(2);
         e->boxes[0] = "9";
         // This rating is stored as the box loses the focus, where the two rows above store theirs
         // on a key release.
         e->lostFocus(0);
       },
       {TeamEntries(1, {"TeamRating"})}},
      {"a judge clicked in the prelim pool",
       nullptr,
       [&] {
         JudgePoolEditor e(t);
         e.activated();
         // The click names a place in the list shown, not a judge's number, so activated() comes
         // first. Place 0 is judge 1.
         e.clickLabel(0);
       },
       {JudgeEntries(1, {"PrelimAvailability"})}},
      {"every judge taken out of the prelim pool",
       nullptr,
       [&] {
         JudgePoolEditor e(t);
         e.activated();
         e.selectAll(false);
       },
       {EveryEntrant(TablePart::Of::Judge, {"PrelimAvailability"})}},
      {"a contestant card saved",
       nullptr,
       [&] {
         t.CurrentTeam = 1;
         const cards::TeamCard shown = *cards::ShowTeamCard(t, false);
         // The card as shown is kept beside the edited copy because SaveTeamCard takes both. Two
         // boxes change in the first row and one in the second, and all must go into a single
         // save.
         cards::TeamCard typed = shown;
         typed.rows[0].slot[0].wl = "L";
         typed.rows[0].slot[0].s1 = "25";
         typed.rows[1].roomNum = "7";
         cards::SaveTeamCard(t, shown, typed, false);
       },
       // The opponent is saved on its own card.
       {TeamRounds(1)}},
  });
}

// A contestant card saved a second time on its screen, above the limits a
// card falls back to without its division (30 points, rank 4): the first
// save is made before, and the second stores the box typed.
TEST_F(SaveTable, ACardsSecondSaveIsOneSave) {
  // Division 1 with a maximum of 99; the card of team 1 (the first of the
  // name list) open and saved once, its first speaker's points corrected.
  auto card = [&](char format, const char* screen) {
    // The format and screen are copied, since they are parameters of a call that has ended by the
    // time the row runs its setup.
    return [&, format, screen] {
      setFormat(format, 2, 1);
      storeLine(9, "NN    2040NN    2020");
      // The stored line reaches memory only through this decoding, so it is done before the screen
      // opens and the first save is made.
      DecodeDivisionOptions(t, false);
      open(screen);
      type("txtJ1S1(0)", "29");
      click("Command6");
    };
  };
  auto second = [&](const std::string& box, const std::string& text) {
    // The box and text are copied for the same reason: references to them would dangle once
    // second() has returned.
    return [&, box, text] {
      type(box, text);
      click("Command6");
    };
  };
  // The typed values tell the division's limits from the fallback ones: 87 and 77 are above 30
  // points, and rank 5 is above 4. They go into other boxes than the first save's, so the second
  // save has a change of its own to store.
  run({
      // The results of team 1's round 1, which the card shows on its first row.
      {"a contestant card's second save, format 1",
       card('1', "frm4Change"),
       second("txtJ1S2(0)", "87"),
       {TeamRounds(1, 1, kResultTables)}},
      {"a team card's second save, format K",
       card('K', "frm4Change3"),
       second("txtJ1S2(0)", "77"),
       {TeamRounds(1, 1, kResultTables)}},
      {"a team card's second save, a third speaker's rank",
       card('P', "frm4Change3"),
       second("txtJ1R3(0)", "5"),
       {TeamRounds(1, 1, kResultTables)}},
  });
}

}  // namespace
}  // namespace kalv::test
