// The controls whose click is itself a save: a check box, an option button,
// a line of a list or a label that stores what it shows. Each row opens its
// screen over the stored tournament, finds what the click acts on, and
// clicks while the file the save writes refuses every write. The failure is
// told once with the file's name; the control shows again what it showed
// before, which is what the files hold (no later action goes by a click
// that was never stored), what was typed on the screen stays for the next
// save, and the tables are what a fresh load of the folder gives. The same
// click with room on the disk is then saved and shown. Below them, the boxes
// of the entry screens that are typed data, saved with their record, and the
// entry screens worked on numbers without an entrant.

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <array>
#include <functional>

#include "SaveTable.h"
#include "ScreenDriver.h"
#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveJournal.h"
#include "data/Savers.h"
#include "elims/screens/frm7Results.h"
#include "entry/LeagueActivation.h"
#include "placement/BoardRound.h"
#include "placement/DisplayRows.h"
#include "placement/PrefDisplay.h"

namespace kalv::test {
namespace {

struct ClickSave;

struct ClickCase {
  std::string name;
  const char* screen;
  // Stores what the screen needs before it opens.
  std::function<void(ClickSave&)> prepare;
  // The operator's steps on the open screen before the click: what it acts
  // on found, a box typed.
  std::function<void(ScreenDriver&, KalvScreen&)> show;
  // The file the click's save writes.
  const char* file;
  std::function<void(ScreenDriver&)> click;
  // What the clicked control, and what was typed, show.
  std::function<std::string(ScreenDriver&)> shown;
  // The questions the click asks first, each answered Yes.
  int questions = 0;
  friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

struct ClickSave : SaveTable, ::testing::WithParamInterface<ClickCase> {
  using SaveTable::setFormat;
  using SaveTable::storeLine;
  using SaveTable::t;
};

// "1" when the button is on, else "0".
std::string shownOn(ScreenDriver& d, const std::string& button) { return d.checked(button) ? "1" : "0"; }
// The buttons of a group named `names` with %1 for 0..count-1 that are on.
std::string shownOptions(ScreenDriver& d, const char* names, int first, int count) {
  std::string shown;
  for (int i = first; i < first + count; ++i) shown += shownOn(d, QString(names).arg(i).toStdString());
  return shown;
}
std::string shownText(ScreenDriver& d, const char* box) { return d.text(box).toStdString(); }
// The lines of a list that are chosen, and how many it holds.
std::string shownChoice(ScreenDriver& d, const char* list) {
  auto* l = d.get<QListWidget>(list);
  return std::to_string(l->selectedItems().size()) + " of " + std::to_string(l->count());
}
// The entrant of that number found with the search box of an entry screen.
void found(ScreenDriver& d, const char* number) {
  d.fill("txtSearch", number);
  d.pressEnter("txtSearch");
}
// The school page of school 401 (teams 1 and 2, judge 1) with a name typed
// over on its first contestant's row.
void schoolPage(ScreenDriver& d, KalvScreen&) {
  found(d, "401");
  d.setText("txtName(0)", " Typed AB");
}
// The debate of Team 4 and Team 1 in round 2 (judge 9), found.
void debateOfJudgeNine(ScreenDriver& d, KalvScreen&) {
  d.setText("txtSearch", "9");
  d.click("cmdSearch");
}
void roundTwo(ClickSave& f) {
  f.t.CurrentRound = 2;
  f.t.CurrentDivision = 1;
}

// The schedule displays, the panel board and the quads' console: every
// button (and click or double click of the rows) that places, moves or
// erases the judges, rooms or flights of the round shown saves as it goes.
// What such a screen shows: every cell of its rows and its counts, drawn
// again from memory first (the page moved up, at the top already).
std::function<std::string(ScreenDriver&)> shownRows(std::vector<const char*> columns) {
  return [columns](ScreenDriver& d) {
    d.click("cmdUp12");
    std::string shown;
    for (int p = 0; d.has(QStringLiteral("%1_%2").arg(columns[0]).arg(p)); ++p) {
      for (const char* c : columns) shown += d.text(QStringLiteral("%1_%2").arg(c).arg(p)).toStdString() + "|";
      shown += "\n";
    }
    for (const char* count : {"labHave", "labNeed", "labRateTotal", "txtLostCommitments"})
      if (d.has(count)) shown += d.text(count).toStdString() + " ";
    return shown;
  };
}
// Round 2 of division 1 as the menu opens its display, judged by `system`
// (TOURN.DAT line 15), or the panel board of format `boardFormat` (panels of
// three, the six-category preferences, every round power matched).
void displayRound(ClickSave& f, char system, char boardFormat = 0) {
  if (boardFormat) {
    f.setFormat(boardFormat, 2, 3);
    f.storeLine(10, "HHHHHH    HHHHHH");
    f.storeLine(15, "2200");
  } else {
    f.storeLine(15, std::string(1, system) + "000");
  }
  f.t.CurrentDivision = 1;
  f.t.CurrentRound = 2;
  f.t.ThroughRound = 1;
  f.t.SelectedIndex = f.t.TopRow = 0;
  f.t.ScreenFlag = f.t.RebuildFlag = 1;
}
std::function<void(ScreenDriver&)> press(const char* button) {
  return [button](ScreenDriver& d) { d.click(button); };
}
std::function<void(ScreenDriver&)> doubleClick(const char* cell) {
  return [cell](ScreenDriver& d) { QTest::mouseDClick(d.get(cell), Qt::LeftButton); };
}

// Every contestant's preference of every judge, but for those `except`
// gives (contestant, judge, preference; contestant 0 for every one); the
// preference sheets stored.
void prefer(ClickSave& f, int pref, std::initializer_list<std::array<int, 3>> except = {}) {
  for (int n = 1; n <= 12; ++n)
    for (int j = 1; j <= 10; ++j) f.t.TeamJudgePref(n, j) = static_cast<Int>(pref);
  for (const auto& [team, j, p] : except)
    for (int n = team ? team : 1; n <= (team ? team : 12); ++n) f.t.TeamJudgePref(n, j) = static_cast<Int>(p);
  for (int n = 1; n <= 12; ++n)
    openData(f.t, PrefFile(PrefKind::Prelim)).write(n, EncodePrefRow(f.t, PrefKind::Prelim, n, 10));
}

void AddDisplayCases(std::vector<ClickCase>& cases) {
  using Prepare = std::function<void(ClickSave&)>;
  // The round shown, and what its button finds there: its judges erased
  // (every judge the first or second choice of every contestant, but judge
  // 7, the fifth of Teams 5-8), judge 2 among them owing all eight rounds,
  // its rooms erased, its judges placed the wrong way round (judges 7 and
  // 8, each the first choice of the other's debate), or its debates in
  // flights A and B, judge 9 on two of them.
  enum class Finds { Judges, NoJudges, OwedJudge, NoRooms, Swaps, Flights };
  auto round = [](char system, char boardFormat, Finds finds) -> Prepare {
    return [=](ClickSave& f) {
      displayRound(f, system, boardFormat);
      switch (finds) {
        case Finds::Judges: break;
        case Finds::OwedJudge:
          f.t.JudgeCommitment(2, 1) = 8;
          f.t.JudgeCommitment(2, 2) = 0;
          [[fallthrough]];
        case Finds::NoJudges:
          prefer(f, 1, {{0, 1, 2}, {0, 3, 2}, {0, 5, 2}, {0, 9, 2}, {5, 7, 5}, {6, 7, 5}, {7, 7, 5}, {8, 7, 5}});
          if (boardFormat) board::EraseBoardJudges(f.t, 1, 2);
          else displays::EraseDivisionJudges(f.t, 1, 2);
          break;
        case Finds::NoRooms: displays::EraseDivisionRoomsAndSave(f.t, 1, 2); break;
        case Finds::Swaps: prefer(f, 3, {{8, 8, 1}, {5, 8, 1}, {6, 7, 1}, {7, 7, 1}}); break;
        case Finds::Flights:
          f.t.BallotJudge(2, 2, 1) = f.t.BallotJudge(3, 2, 1) = 9;
          for (const auto& [a, n, flight] : {std::array{4, 1, 1}, {2, 3, 2}, {8, 5, 1}, {6, 7, 2}}) {
            f.t.DebateFlight(a, 2) = f.t.DebateFlight(n, 2) = static_cast<Int>(flight);
            SaveDebate(f.t, a, n);
          }
          break;
      }
    };
  };
  const char* mark = kFolderIdName;
  struct Button {
    const char* name;
    std::function<void(ScreenDriver&)> click;
    Finds finds;
    int questions = 0;
  };
  auto add = [&cases, round, mark](const char* screen, char system, char boardFormat,
                                   const std::function<std::string(ScreenDriver&)>& shown,
                                   const std::vector<Button>& buttons) {
    for (const Button& b : buttons) {
      std::string name = std::string(screen) + "_";
      if (boardFormat) name += std::string(1, boardFormat) + "_";
      cases.push_back(
          {name + b.name, screen, round(system, boardFormat, b.finds), nullptr, mark, b.click, shown, b.questions});
    }
  };
  const auto boardRows =
      shownRows({"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate", "labGeog", "labTotal"});
  for (char format : {'N', 'K', '5'})
    add("frm5Display3", '2', format, boardRows, {{"Rooms", press("cmdRooms"), Finds::NoRooms}});
  add("frm5Display3", '2', 'N', boardRows,
      {{"PlaceJudge1", press("cmdPlace1"), Finds::NoJudges},
       {"PlaceJudge2", press("cmdPlace2"), Finds::NoJudges},
       {"PlaceJudge3", press("Command1"), Finds::NoJudges},
       {"Place2And3", press("cmd22"), Finds::NoJudges},
       {"Automatic", press("cmdPlace3"), Finds::NoJudges},
       {"HardToPlace", press("Command2"), Finds::NoJudges},
       {"FullCommitment", press("Command3"), Finds::OwedJudge},
       {"Optimize", press("Command4"), Finds::Swaps},
       {"District", press("cmdDistrict"), Finds::Swaps},
       {"PowerMatchOptimiser", press("cmdNewJudges"), Finds::NoJudges},
       {"PresetOptimiser", press("cmdPreset"), Finds::NoJudges},
       {"EraseJudges", press("cmdErase"), Finds::Judges, 1},
       {"ClearDebate", doubleClick("labRate_0"), Finds::Judges}});
  add("frm5Display3", '2', '5', boardRows, {{"NdtAssign", press("cmdNDTAssign"), Finds::NoJudges}});
  add("frm5Display1", '2', 0,
      shownRows({"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate", "labGeog", "labFlight"}),
      {{"PlaceJudges", press("cmdPlace1"), Finds::NoJudges},
       {"Automatic", press("cmdPlace3"), Finds::NoJudges},
       {"Rooms", press("cmdRooms"), Finds::NoRooms},
       {"EraseJudges", press("cmdErase"), Finds::Judges, 1},
       {"EraseRooms", press("Command1"), Finds::Judges, 1},
       {"Optimize", press("Command4"), Finds::Swaps},
       {"ClearRow", press("cmdE_0"), Finds::Judges},
       {"ClearDebate", doubleClick("labRate_0"), Finds::Judges},
       {"Flight", press("labFlight_0"), Finds::Flights}});
  add("frm5Display9", '3', 0, shownRows({"labAff", "labNeg", "labRoom", "labJud1", "labRate", "labRateN", "labGeog"}),
      {{"AssignJudges", press("cmdPlace3"), Finds::NoJudges},
       {"Optimize", press("Command4"), Finds::Swaps},
       {"Rooms", press("cmdRooms"), Finds::NoRooms},
       {"EraseJudges", press("cmdErase"), Finds::Judges, 1},
       {"ClearDebate", doubleClick("labRate_0"), Finds::Judges}});
  add("frm5Display", '1', 0,
      shownRows({"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate", "labGeog"}),
      {{"Flight", press("labGeog_0"), Finds::Flights}});
  add("frm5Display2", '1', 0, shownRows({"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate"}),
      {{"ClearDebate", doubleClick("labRate_0"), Finds::Judges}});

  // The quads' console: division 1 plays a quads round 9, its first listed
  // debates between positions 64 and 65 (Team 1 and Team 2) and 63 and 66
  // (Team 3 and Team 4).
  auto quads = [](ClickSave& f) {
    f.storeLine(10, "PPPPHHHHQ PPPLLL");
    f.t.CurrentDivision = 1;
    f.t.QuadsDivision = 1;
    const int seats[4][3] = {{64, 1, 1}, {65, 2, 2}, {63, 3, 1}, {66, 4, 2}};
    for (const auto& s : seats) {
      f.t.Opponent(s[0], kQuadsRound) = static_cast<Int>(s[1]);
      f.t.DebateSide(s[0], kQuadsRound) = static_cast<Int>(s[2]);
      SaveTeamResults(f.t, s[0]);
    }
    f.t.TopRow = 0;
  };
  const auto quadRows = shownRows(
      {"labSeedH", "labSeedL", "labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate", "labGeog"});
  cases.push_back({"frm5DisplayQ_Judges", "frm5DisplayQ", quads, nullptr, mark, press("cmdAutoJudge"), quadRows});
  cases.push_back({"frm5DisplayQ_Rooms", "frm5DisplayQ", quads, nullptr, mark, press("cmdRooms"), quadRows});
}

std::vector<ClickCase> ClickCases() {
  std::vector<ClickCase> cases;
  // The league activation of the tabular page, ticked and unticked.
  for (bool activated : {false, true}) {
    const std::string way = activated ? "Unticked" : "Ticked";
    cases.push_back({"frm3TabularEntry_Contestant" + way, "frm3TabularEntry",
                     [activated](ClickSave& f) {
                       f.setFormat('B');
                       if (!activated) return;
                       f.t.TeamActivated[1] = 1;
                       WriteTeamActivation(f.t, 1);
                     },
                     schoolPage, "KestUDLTeam.DAT", [](ScreenDriver& d) { d.click("DeAct(0)"); },
                     [](ScreenDriver& d) { return shownOn(d, "DeAct(0)") + shownText(d, "txtName(0)"); }});
    cases.push_back({"frm3TabularEntry_Judge" + way, "frm3TabularEntry",
                     [activated](ClickSave& f) {
                       f.setFormat('B');
                       if (!activated) return;
                       f.t.JudgeActivated[1] = 1;
                       WriteJudgeActivation(f.t, 1);
                     },
                     schoolPage, "KestUDLJudge.DAT", [](ScreenDriver& d) { d.click("DeActJudge(0)"); },
                     [](ScreenDriver& d) { return shownOn(d, "DeActJudge(0)") + shownText(d, "txtName(0)"); }});
  }
  // The stop boxes of the record screens save the record shown.
  cases.push_back({"frm3TeamEntry_Stop", "frm3TeamEntry", nullptr,
                   [](ScreenDriver& d, KalvScreen&) {
                     d.fill("txtSearch", "1");
                     d.pressEnter("txtSearch");
                     d.setText("txtTeamName", "Typed Team");
                   },
                   "TEAM.DAT", [](ScreenDriver& d) { d.click("chkStopScheduling"); },
                   [](ScreenDriver& d) {
                     return shownOn(d, "chkStopScheduling") + shownText(d, "txtTeamName") + "/" +
                            shownText(d, "txtDivision");
                   }});
  cases.push_back({"frm3JudgeEntry_Stop", "frm3JudgeEntry", nullptr,
                   [](ScreenDriver& d, KalvScreen&) {
                     d.fill("txtSearch", "2");
                     d.pressEnter("txtSearch");
                     d.setText("txtJudgeName", "Typed, T");
                   },
                   "JUDGE.DAT", [](ScreenDriver& d) { d.click("chkStopSched"); },
                   [](ScreenDriver& d) {
                     return shownOn(d, "chkStopSched") + shownOptions(d, "chkDiv(%1)", 0, 4) +
                            shownText(d, "txtJudgeName");
                   }});
  // The prelim judge pool: a judge's label stores the judge's availability.
  cases.push_back({"frm3SpeedJudgePrelim_Judge", "frm3SpeedJudgePrelim", nullptr, nullptr, "JUDGE.DAT",
                   [](ScreenDriver& d) { d.click("labJud(0)"); },
                   [](ScreenDriver& d) {
                     auto* l = d.get<QLabel>("labJud(0)");
                     return l->text().toStdString() + " " +
                            l->palette().color(QPalette::WindowText).name().toStdString() +
                            (l->font().bold() ? " bold " : " ") + shownText(d, "labTot");
                   }});
  // The ballot screens: a bye option saves the debate; a round chosen saves
  // the ballot typed first.
  cases.push_back({"frm5BallotEntryB_Bye", "frm5BallotEntryB", roundTwo, debateOfJudgeNine, "PResult.DAT",
                   [](ScreenDriver& d) { d.click("optBye_2"); },
                   [](ScreenDriver& d) { return shownOptions(d, "optBye_%1", 0, 5) + shownText(d, "txtDecision"); }});
  // A ballot typed on the single-judge screen: its points and decision.
  auto typedBallot = [](ScreenDriver& d, KalvScreen& s) {
    debateOfJudgeNine(d, s);
    const char* points[] = {"28", "27", "26", "25"};
    for (int i = 0; i < 4; ++i) d.setText("txtPts_" + std::to_string(i), points[i]);
    d.enter("txtDecision");
    QTest::keyClick(d.get("txtDecision"), '1');
  };
  auto shownBallot = [](ScreenDriver& d) { return shownText(d, "txtDecision") + "/" + shownText(d, "txtPts_0"); };
  cases.push_back({"frm5BallotEntryB_Round", "frm5BallotEntryB", roundTwo, typedBallot, "PResult.DAT",
                   [](ScreenDriver& d) { d.click("optRd_0"); },
                   [](ScreenDriver& d) {
                     return shownOptions(d, "optRd_%1", 0, 9) + shownText(d, "txtDecision") + shownText(d, "txtPts_0");
                   }});
  // A search, a line of the list of ballots out and the double-check
  // button save the ballot shown before they go on: a failed save keeps it
  // on the screen, as the panel screens do.
  auto searchJudgeTen = [](ScreenDriver& d) {
    d.setText("txtSearch", "10");
    d.click("cmdSearch");
  };
  for (const char* screen : {"frm5BallotEntryB", "frm5BallotEntryBt"})
    cases.push_back(
        {std::string(screen) + "_Search", screen, roundTwo, typedBallot, "PResult.DAT", searchJudgeTen, shownBallot});
  cases.push_back({"frm5BallotEntryB_ListedBallot", "frm5BallotEntryB", roundTwo, typedBallot, "PResult.DAT",
                   [](ScreenDriver& d) { d.click("labOut_0"); }, shownBallot});
  cases.push_back(
      {"frm5BallotEntryB_DoubleCheck", "frm5BallotEntryB", roundTwo, typedBallot, "PResult.DAT",
       [](ScreenDriver& d) { d.click("cmdDoubleCheck"); },
       [shownBallot](ScreenDriver& d) { return shownBallot(d) + (d.shown("labDouble") ? " double" : ""); }});
  cases.push_back(
      {"frm5BallotEntryA_Bye", "frm5BallotEntryA", roundTwo, debateOfJudgeNine, "PResult.DAT",
       [](ScreenDriver& d) { d.click("optBye(2)"); },
       [](ScreenDriver& d) { return shownOptions(d, "optBye(%1)", 0, 5) + shownText(d, "txtDecision(0)"); }});
  cases.push_back({"frm5BallotEntryA_Round", "frm5BallotEntryA", roundTwo,
                   [](ScreenDriver& d, KalvScreen& s) {
                     debateOfJudgeNine(d, s);
                     d.setText("txtPts(0)", "28");
                   },
                   "PResult.DAT", [](ScreenDriver& d) { d.click("optRd(0)"); },
                   [](ScreenDriver& d) {
                     return shownOptions(d, "optRd(%1)", 0, 9) + shownText(d, "txtTeamName(0)") +
                            shownText(d, "txtPts(0)");
                   }});
  auto shownPanelBallot = [](ScreenDriver& d) {
    return shownText(d, "txtTeamName(0)") + "/" + shownText(d, "txtPts(0)");
  };
  cases.push_back({"frm5BallotEntryA_Search", "frm5BallotEntryA", roundTwo,
                   [](ScreenDriver& d, KalvScreen& s) {
                     debateOfJudgeNine(d, s);
                     d.setText("txtPts(0)", "28");
                   },
                   "PResult.DAT", searchJudgeTen, shownPanelBallot});
  cases.push_back({"frm5BallotEntryA_ListedBallot", "frm5BallotEntryA", roundTwo,
                   [](ScreenDriver& d, KalvScreen& s) {
                     debateOfJudgeNine(d, s);
                     d.setText("txtPts(0)", "28");
                   },
                   "PResult.DAT", [](ScreenDriver& d) { d.click("labOut(0)"); }, shownPanelBallot});
  // The elimination results: a vote and an advance are saved as they are made.
  auto quarterfinal = [](ScreenDriver&, KalvScreen& s) { static_cast<frm7Results&>(s).SelectRow(1); };
  auto elims = [](ClickSave& f) {
    f.t.CurrentDivision = 1;
    f.t.CurrentElimRound = 3;
  };
  cases.push_back({"frm7Results_Vote", "frm7Results", elims, quarterfinal, "EREST.DAT",
                   [](ScreenDriver& d) { d.click("optDec1_0"); },
                   [](ScreenDriver& d) { return shownOptions(d, "optDec1_%1", 0, 2) + shownText(d, "labDecision"); }});
  cases.push_back(
      {"frm7Results_Advance", "frm7Results", elims, quarterfinal, "EREST.DAT",
       [](ScreenDriver& d) { d.click("optAdvance2"); },
       [](ScreenDriver& d) { return shownOptions(d, "optAdvance%1", 0, 3) + shownText(d, "labDecision"); }});
  // The change screens of a placed round: a line of a list chosen moves
  // the debate there (the debate of Team 4 and Team 1 in Room 101: the
  // second line, Room 107; the first extra judge to a debate).
  cases.push_back({"frm5ChangeRooms_Room", "frm5ChangeRooms",
                   [](ClickSave& f) {
                     roundTwo(f);
                     f.t.SelectedAff = 4;
                   },
                   nullptr, "PResult.DAT", [](ScreenDriver& d) { d.clickLine("labAccess2", 1); },
                   [](ScreenDriver& d) {
                     return shownChoice(d, "labAccess1") + shownChoice(d, "labAccess2") + shownChoice(d, "labAccess3") +
                            shownText(d, "labExistingRoom");
                   }});
  cases.push_back({"frm5ExtraView_Debate", "frm5ExtraView",
                   [](ClickSave& f) {
                     roundTwo(f);
                     f.storeLine(15, "2000");
                     // What the display leaves for it: its judges counted, its rows in order.
                     displays::CountDisplayTotals(f.t, 2);
                     displays::BuildDisplayOrder(f.t, 1, 2, 0);
                   },
                   [](ScreenDriver& d, KalvScreen&) {
                     d.click("labExtra_0");
                     d.click("chkAlternative");
                   },
                   "PResult.DAT", [](ScreenDriver& d) { d.clickLine("lstAlternative", 0); },
                   [](ScreenDriver& d) { return shownChoice(d, "lstAlternative") + shownText(d, "labExtra_0"); }});
  // Setup screen 2: division 1's coin flip chosen with the mouse asks
  // first, and once confirmed the screen's line is stored at once.
  cases.push_back({"frmSetup2_FlipCoin", "frmSetup2", nullptr, nullptr, "TOURN.DAT",
                   [](ScreenDriver& d) {
                     auto* yes = d.get<QAbstractButton>("radD1Flt_3");
                     QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(6, yes->height() / 2));
                   },
                   [](ScreenDriver& d) { return shownOptions(d, "radD1Flt_%1", 2, 2); }, 1});
  AddDisplayCases(cases);
  return cases;
}

TEST_P(ClickSave, AFailedSaveLeavesTheControlAsStored) {
  const ClickCase& c = GetParam();
  if (c.prepare) c.prepare(*this);
  KalvScreen* s = open(c.screen);
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  if (c.show) c.show(d, *s);
  QCoreApplication::processEvents();
  // What memory holds apart from the folder before the click (a screen's
  // own working state); the click must add nothing to it.
  const std::string apart = DifferingTables(t, *loaded());
  const auto tables = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  const Files folder = files();
  const std::string before = c.shown(d);
  dialogs.messages.clear();
  dialogs.yesNo.assign(static_cast<std::size_t>(c.questions), true);
  {
    WriteFaults faults;
    faults.readOnly(c.file);
    c.click(d);
    QCoreApplication::processEvents();
  }
  int told = 0;
  for (const auto& m : dialogs.messages)
    told += m.text.find(c.file) != std::string::npos && m.text.find("Nothing was saved") != std::string::npos;
  EXPECT_EQ(told, 1) << "the failure was not told once with the file's name";
  EXPECT_EQ(c.shown(d), before) << "the control does not show what is stored";
  EXPECT_EQ(DifferingTables(t, *tables), "");
  EXPECT_TRUE(files() == folder) << "the failed save changed the folder";

  // With room on the disk, the same click is saved and shows.
  dialogs.messages.clear();
  dialogs.yesNo.assign(static_cast<std::size_t>(c.questions), true);
  c.click(d);
  QCoreApplication::processEvents();
  for (const auto& m : dialogs.messages) EXPECT_EQ(m.text.find("Nothing was saved"), std::string::npos) << m.text;
  EXPECT_NE(c.shown(d), before) << "the click changed nothing";
  EXPECT_NE(DifferingTables(t, *tables), "") << "the click stored nothing";
  EXPECT_EQ(DifferingTables(t, *loaded()), apart);
}

INSTANTIATE_TEST_SUITE_P(Screens, ClickSave, ::testing::ValuesIn(ClickCases()),
                         [](const ::testing::TestParamInfo<ClickCase>& i) { return i.param.name; });

// The boxes of the entry screens that belong to the record shown (a round,
// a block or a division the entrant is available for, a stop box that the
// record's save stores, a lock option, a division typed) are typed data:
// the tables take them with the record's save, and only when it is stored.
// Each row clicks or types them on a stored entrant, and the step that saves
// the record then meets a file that refuses every write: the failure is told
// once with the file's name, memory is what a fresh load of the folder gives
// at every step, and the boxes, with the counts they feed, stay as typed for
// the next save, which stores them.
struct TypedSave;

struct TypedCase {
  std::string name;
  const char* screen;
  std::function<void(TypedSave&)> prepare;
  // The entrant found on the open screen.
  std::function<void(ScreenDriver&)> show;
  // The boxes clicked or typed.
  std::function<void(ScreenDriver&)> change;
  // The file the record's save writes.
  const char* file;
  // What the changed boxes, and what they count, show.
  std::function<std::string(ScreenDriver&)> shown;
  friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

struct TypedSave : SaveTable, ::testing::WithParamInterface<TypedCase> {
  using SaveTable::setFormat;
};

// Boxes of the availability table of the judge and room screens.
std::string shownCounts(ScreenDriver& d, std::initializer_list<int> cells) {
  std::string shown;
  for (int c : cells) shown += " " + d.text(QStringLiteral("txtRdCount(%1)").arg(c)).toStdString();
  return shown;
}

std::vector<TypedCase> TypedCases() {
  std::vector<TypedCase> cases;
  auto judgeTwo = [](ScreenDriver& d) { found(d, "2"); };
  auto judgeShown = [](ScreenDriver& d) {
    return shownOptions(d, "chkPrelim(%1)", 0, 9) + shownOptions(d, "chkElim(%1)", 0, 6) +
           shownOptions(d, "chkDiv(%1)", 0, 4) + shownCounts(d, {2, 10, 15 + 2, 30 + 2}) + " " +
           shownText(d, "txtNeeded(1)");
  };
  cases.push_back({"frm3JudgeEntry_Prelim", "frm3JudgeEntry", nullptr, judgeTwo,
                   [](ScreenDriver& d) { d.click("chkPrelim(2)"); }, "JUDGE.DAT", judgeShown});
  cases.push_back({"frm3JudgeEntry_Elim", "frm3JudgeEntry", nullptr, judgeTwo,
                   [](ScreenDriver& d) { d.click("chkElim(1)"); }, "JUDGE.DAT", judgeShown});
  cases.push_back({"frm3JudgeEntry_Division", "frm3JudgeEntry", nullptr, judgeTwo,
                   [](ScreenDriver& d) { d.click("chkDiv(1)"); }, "JUDGE.DAT", judgeShown});
  cases.push_back({"frm3JudgeEntry_OffInAllElims", "frm3JudgeEntry", nullptr, judgeTwo,
                   [](ScreenDriver& d) { d.click("cmdOffAll"); }, "JUDGE.DAT", judgeShown});
  auto roomTwo = [](ScreenDriver& d) { found(d, "2"); };
  auto roomShown = [](ScreenDriver& d) {
    return shownOptions(d, "chkPrelim(%1)", 0, 9) + shownOptions(d, "chkElim(%1)", 0, 6) +
           shownOptions(d, "chkDiv(%1)", 0, 4) + shownOn(d, "chkStopSched") + shownCounts(d, {0, 10, 15 + 1, 30 + 1});
  };
  cases.push_back({"frm3RoomEntry_Prelim", "frm3RoomEntry", nullptr, roomTwo,
                   [](ScreenDriver& d) { d.click("chkPrelim(0)"); }, "ROOM.DAT", roomShown});
  cases.push_back({"frm3RoomEntry_Elim", "frm3RoomEntry", nullptr, roomTwo,
                   [](ScreenDriver& d) { d.click("chkElim(1)"); }, "ROOM.DAT", roomShown});
  cases.push_back({"frm3RoomEntry_Division", "frm3RoomEntry", nullptr, roomTwo,
                   [](ScreenDriver& d) { d.click("chkDiv(0)"); }, "ROOM.DAT", roomShown});
  cases.push_back({"frm3RoomEntry_Stop", "frm3RoomEntry", nullptr, roomTwo,
                   [](ScreenDriver& d) { d.click("chkStopSched"); }, "ROOM.DAT", roomShown});
  cases.push_back({"frm3RoomEntry_UncheckAllRounds", "frm3RoomEntry", nullptr, roomTwo,
                   [](ScreenDriver& d) { d.click("Command6"); }, "ROOM.DAT", roomShown});
  cases.push_back({"frm3TeamEntry_Lock", "frm3TeamEntry", [](TypedSave& f) { f.setFormat('8'); },
                   [](ScreenDriver& d) { found(d, "1"); }, [](ScreenDriver& d) { d.click("optLock(0)"); }, "TEAM.DAT",
                   [](ScreenDriver& d) {
                     return shownOptions(d, "optLock(%1)", 0, 2) + shownText(d, "txtTotSide(0)") +
                            shownText(d, "txtTotSide(1)");
                   }});
  cases.push_back({"frm3TeamEntry_Division", "frm3TeamEntry", nullptr, [](ScreenDriver& d) { found(d, "1"); },
                   [](ScreenDriver& d) { d.retype("txtDivision", "2"); }, "TEAM.DAT",
                   [](ScreenDriver& d) { return shownText(d, "txtDivision") + "/" + shownText(d, "txtWhichDiv"); }});
  cases.push_back({"frm3TabularEntry_Division", "frm3TabularEntry", nullptr, [](ScreenDriver& d) { found(d, "401"); },
                   [](ScreenDriver& d) { d.retype("txtDiv(0)", "2"); }, "TEAM.DAT",
                   [](ScreenDriver& d) { return shownText(d, "txtDiv(0)") + "/" + shownText(d, "labTot(2)"); }});
  return cases;
}

TEST_P(TypedSave, TheTablesTakeTypedBoxesWithTheirSaveAlone) {
  const TypedCase& c = GetParam();
  if (c.prepare) c.prepare(*this);
  const auto stored = loaded();
  KalvScreen* s = open(c.screen);
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  c.show(d);
  QCoreApplication::processEvents();
  const Files folder = files();
  const std::string before = c.shown(d);
  c.change(d);
  QCoreApplication::processEvents();
  const std::string typed = c.shown(d);
  EXPECT_NE(typed, before) << "the change shows nothing";
  EXPECT_EQ(DifferingTables(t, *loaded()), "") << "memory holds boxes that were never saved";

  dialogs.messages.clear();
  {
    WriteFaults faults;
    faults.readOnly(c.file);
    d.click("cmdSAVE");
    QCoreApplication::processEvents();
  }
  int told = 0;
  for (const auto& m : dialogs.messages)
    told += m.text.find(c.file) != std::string::npos && m.text.find("Nothing was saved") != std::string::npos;
  EXPECT_EQ(told, 1) << "the failure was not told once with the file's name";
  EXPECT_EQ(DifferingTables(t, *loaded()), "") << "memory holds what the failed save did not store";
  EXPECT_TRUE(files() == folder) << "the failed save changed the folder";
  EXPECT_EQ(c.shown(d), typed) << "what was typed did not stay for the next save";

  // With room on the disk, the same save stores the boxes.
  dialogs.messages.clear();
  d.click("cmdSAVE");
  QCoreApplication::processEvents();
  for (const auto& m : dialogs.messages) EXPECT_EQ(m.text.find("Nothing was saved"), std::string::npos) << m.text;
  EXPECT_FALSE(files() == folder) << "the save stored nothing";
  EXPECT_NE(DifferingTables(t, *stored), "") << "the save stored nothing";
  EXPECT_EQ(DifferingTables(t, *loaded()), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, TypedSave, ::testing::ValuesIn(TypedCases()),
                         [](const ::testing::TestParamInfo<TypedCase>& i) { return i.param.name; });

// An entry screen opened, and worked on numbers that hold no entrant, leaves
// memory as a fresh load of the folder gives it: showing a free number puts
// nothing of it into the tables, a box clicked or a division typed on it
// goes nowhere until a name is saved with it, and a school deleted holds no
// diocese.
struct OpenScreen;

struct OpenCase {
  std::string name;
  const char* screen;
  std::function<void(OpenScreen&)> prepare;
  // The operator's steps, each followed by the comparison.
  std::vector<std::function<void(OpenScreen&, ScreenDriver&)>> steps;
  friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
};

struct OpenScreen : SaveTable, ::testing::WithParamInterface<OpenCase> {
  using SaveTable::answer;
  using SaveTable::setFormat;
};

std::vector<OpenCase> OpenCases() {
  using Step = std::function<void(OpenScreen&, ScreenDriver&)>;
  auto clickOn = [](const char* control) -> Step {
    return [control](OpenScreen&, ScreenDriver& d) { d.click(control); };
  };
  auto search = [](const char* number) -> Step { return [number](OpenScreen&, ScreenDriver& d) { found(d, number); }; };
  return {
      {"frm3JudgeEntry",
       "frm3JudgeEntry",
       nullptr,
       {search("30"), clickOn("chkPrelim(0)"), clickOn("chkStopSched"), clickOn("cmdSAVE")}},
      {"frm3RoomEntry", "frm3RoomEntry", nullptr, {search("30"), clickOn("chkPrelim(0)"), clickOn("chkStopSched")}},
      {"frm3TeamEntry",
       "frm3TeamEntry",
       nullptr,
       {search("30"), [](OpenScreen&, ScreenDriver& d) { d.retype("txtDivision", "2"); },
        clickOn("chkStopScheduling")}},
      {"frm3TeamEntry_Lock",
       "frm3TeamEntry",
       [](OpenScreen& f) { f.setFormat('8'); },
       {search("30"), clickOn("optLock(1)")}},
      {"frm3SchoolEntry",
       "frm3SchoolEntry",
       nullptr,
       {search("430"),
        [](OpenScreen& f, ScreenDriver& d) {
          found(d, "402");
          f.answer({true});
          d.click("cmdDelete");
        }}},
      {"frm3TabularEntry",
       "frm3TabularEntry",
       nullptr,
       {search("430"),
        [](OpenScreen&, ScreenDriver& d) {
          d.fill("txtName(0)", "Typed AB");
          d.retype("txtDiv(0)", "2");
        }}},
  };
}

TEST_P(OpenScreen, MemoryStaysAsTheFolderLoads) {
  const OpenCase& c = GetParam();
  if (c.prepare) c.prepare(*this);
  KalvScreen* s = open(c.screen);
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  QCoreApplication::processEvents();
  EXPECT_EQ(DifferingTables(t, *loaded()), "") << "after opening";
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    c.steps[i](*this, d);
    QCoreApplication::processEvents();
    EXPECT_EQ(DifferingTables(t, *loaded()), "") << "after step " << i + 1;
  }
  for (const auto& m : dialogs.messages) EXPECT_EQ(m.text.find("Nothing was saved"), std::string::npos) << m.text;
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenScreen, ::testing::ValuesIn(OpenCases()),
                         [](const ::testing::TestParamInfo<OpenCase>& i) { return i.param.name; });

}  // namespace
}  // namespace kalv::test
