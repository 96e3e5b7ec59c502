// The rows of the entry screens: the record editors and the tabular page,
// the league activation, blocks, ratings, the prelim judge pool and the
// contestant card.

#include "SaveTable.h"
#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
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

TEST_F(SaveTable, TheEntryScreensSaveAsOne) {
  auto team = [&](int n) {
    auto e = std::make_unique<TeamEditor>(t, dialogs);
    t.CurrentTeam = static_cast<Int>(n);
    e->ShowTeam();
    return e;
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
    t.CurrentSchool = static_cast<Int>(n);
    e->ShowSchoolGrid();
    return e;
  };
  // The league format with teams 1-6 and judges 1-5 activated.
  auto league = [&] {
    setFormat('B');
    for (int n = 1; n <= 6; ++n) {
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
    t.ModeCode = static_cast<Int>(mode);
    e->activated();
    return e;
  };
  run({
      {"a contestant saved", nullptr,
       [&] {
         auto e = team(3);
         e->f.name = "Renamed Team";
         e->f.speaker[2] = "Third Speaker";
         e->f.notes = "A new note";
         e->saveButton();
       }},
      {"a contestant deleted", nullptr,
       [&] {
         auto e = team(3);
         answer({true});
         e->deleteButton();
       }},
      {"a contestant entered again under a deleted number, its old debate given a room",
       [&] {
         deleteTeam(4);
         t.CurrentRound = 2;
         placement::RunRoomAssignment(t, placement::RoomRule::MinimizeMoves, true, 0);
       },
       [&] {
         auto e = team(4);
         e->f.name = "New Team";
         e->f.division = "1";
         e->saveButton();
       }},
      {"a contestant's stop-scheduling box", nullptr,
       [&] {
         auto e = team(3);
         e->f.stopScheduling = true;
         e->stopSchedulingReleased();
       }},
      {"a judge saved", nullptr,
       [&] {
         auto e = judge(2);
         e->f.name = "Renamed Judge";
         e->f.notes = "A new note";
         e->saveButton();
       }},
      {"a judge deleted", nullptr,
       [&] {
         auto e = judge(1);
         answer({true});
         e->deleteButton();
       }},
      {"a judge's stop box", nullptr,
       [&] {
         auto e = judge(2);
         e->f.stop = true;
         e->stopReleased();
       }},
      {"a judge blocked against a school on the judge screen", nullptr,
       [&] {
         auto e = judge(7);
         e->blockMode = 3;
         t.CurrentSchool = 401;
         e->storeBlock();
       }},
      {"a room saved", nullptr,
       [&] {
         auto e = room(2);
         e->f.name = "Renamed Room";
         e->f.notes = "A new note";
         e->saveButton();
       }},
      {"a room deleted", nullptr,
       [&] {
         auto e = room(1);
         answer({true});
         e->deleteButton();
       }},
      {"a school saved", nullptr,
       [&] {
         auto e = school(402);
         e->f.name = "Renamed School";
         e->f.city = "Shelbyville";
         e->saveButton();
       }},
      {"a school deleted", nullptr,
       [&] {
         auto e = school(402);
         answer({true});
         e->deleteButton();
       }},
      {"the tabular page saved", nullptr,
       [&] {
         auto e = grid(401);
         e->f.school = "Renamed School";
         e->f.teams[0].name = "Renamed Team";
         e->f.teams[1].name = "";
         e->f.teams[2].name = "New Team";
         e->f.teams[2].speaker3 = "Third Speaker";
         e->f.judges[0].name = "Renamed Judge";
         e->SaveShownGrid();
       }},
      {"a school deleted on the tabular page", nullptr,
       [&] {
         auto e = grid(401);
         answer({true});
         e->deleteButton();
       }},
      // The activations of the page's entrants go with the school, in the same save.
      {"a league school deleted on the tabular page", league,
       [&] {
         auto e = grid(401);
         answer({true});
         e->deleteButton();
       }},
      {"a contestant's activation ticked", [&] { setFormat('B'); }, [&] { SetTeamActivation(t, 3, true); }},
      {"a judge's activation ticked", [&] { setFormat('B'); }, [&] { SetJudgeActivation(t, 2, true); }},
      {"every contestant and judge deactivated", league,
       [&] {
         answer({true});
         DeactivateAllEntrants(t, dialogs, "proceed");
       }},
      {"the contestants and judges not activated erased", league,
       [&] {
         answer({true});
         EraseDeactivatedEntrants(t, dialogs, "proceed");
       }},
      {"a contestant blocked against a judge", nullptr,
       [&] {
         JudgeBlocksEditor e(t);
         t.ModeCode = 1;
         t.CurrentTeam = 2;
         t.SelectedJudge1 = 3;
         e.store();
       }},
      {"a judge blocked against a school", nullptr,
       [&] {
         JudgeBlocksEditor e(t);
         t.ModeCode = 3;
         t.CurrentJudge = 8;
         t.CurrentSchool = 402;
         e.store();
       }},
      {"a judge's block against a school removed", nullptr,
       [&] {
         JudgeBlocksEditor e(t);
         t.ModeCode = 3;
         t.CurrentJudge = 10;
         t.CurrentSchool = 401;
         e.remove();
       }},
      {"a contestant blocked against a school", nullptr,
       [&] {
         TeamBlocksEditor e(t);
         t.CurrentTeam = 1;
         t.CurrentSchool = 403;
         e.storeSchoolBlock();
       }},
      {"a contestant's block against another removed", nullptr,
       [&] {
         TeamBlocksEditor e(t);
         t.CurrentTeam = 1;
         t.SelectedAff = 5;
         e.clearTeamBlock();
       }},
      {"a judge's rating typed", nullptr,
       [&] {
         auto e = ratings(1);
         e->boxes[0] = "K";
         e->keyReleased(0, true);
       }},
      {"a judge's column typed", nullptr,
       [&] {
         auto e = ratings(3);
         e->boxes[0] = "2";
         e->keyReleased(0, true);
       }},
      {"a contestant's rating typed", nullptr,
       [&] {
         auto e = ratings(2);
         e->boxes[0] = "9";
         e->lostFocus(0);
       }},
      {"a judge clicked in the prelim pool", nullptr,
       [&] {
         JudgePoolEditor e(t);
         e.activated();
         e.clickLabel(0);
       }},
      {"every judge taken out of the prelim pool", nullptr,
       [&] {
         JudgePoolEditor e(t);
         e.activated();
         e.selectAll(false);
       }},
      {"a contestant card saved", nullptr,
       [&] {
         t.CurrentTeam = 1;
         const cards::TeamCard shown = *cards::ShowTeamCard(t, false);
         cards::TeamCard typed = shown;
         typed.rows[0].slot[0].wl = "L";
         typed.rows[0].slot[0].s1 = "25";
         typed.rows[1].roomNum = "7";
         cards::SaveTeamCard(t, shown, typed, false);
       }},
  });
}

// A contestant card saved a second time on its screen, above the limits a
// card falls back to without its division (30 points, rank 4): the first
// save is made before, and the second stores the box typed.
TEST_F(SaveTable, ACardsSecondSaveIsOneSave) {
  // Division 1 with a maximum of 99; the card of team 1 (the first of the
  // name list) open and saved once, its first speaker's points corrected.
  auto card = [&](char format, const char* screen) {
    return [&, format, screen] {
      setFormat(format, 2, 1);
      storeLine(9, "NN    2040NN    2020");
      DecodeDivisionOptions(t, false);
      open(screen);
      type("txtJ1S1(0)", "29");
      click("Command6");
    };
  };
  auto second = [&](const std::string& box, const std::string& text) {
    return [&, box, text] {
      type(box, text);
      click("Command6");
    };
  };
  run({
      {"a contestant card's second save, format 1", card('1', "frm4Change"), second("txtJ1S2(0)", "87")},
      {"a team card's second save, format K", card('K', "frm4Change3"), second("txtJ1S2(0)", "77")},
      {"a team card's second save, a third speaker's rank", card('P', "frm4Change3"), second("txtJ1R3(0)", "5")},
  });
}

}  // namespace
}  // namespace kalv::test
