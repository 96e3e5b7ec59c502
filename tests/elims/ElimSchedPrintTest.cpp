// The elimination schedule on the recording back-end: the debate order,
// sides and captions, flights, the judge columns of each layout, the
// landscape pages, copies and the text copy.

#include <algorithm>

#include "ElimSchedFixture.h"
#include "data/RecordFile.h"
#include "elims/printouts/ElimSchedPrint.h"

namespace kalv::test {

namespace {

// The column grid of a letter portrait page 11520 twips wide: margin 346,
// usable 10828, unit 1805.
constexpr double kRoomX = 346, kTeamX = 1970, kSecondX = 5038, kJudgeX[] = {7475, 8919, 10363};

struct ElimSched : ElimSchedFixture {
  ElimSchedOptions options;

  void SetUp() override {
    ElimSchedFixture::SetUp();
    options.resetSides = false;
    for (int i = 1; i <= 16; ++i) addTeam(i, "Team " + std::string(1, static_cast<char>('A' + i - 1)), 1, 400 + i);
  }
  void copy(ElimSchedLayout layout, int level, bool collect = true) {
    t.CurrentElimRound = static_cast<Int>(level);
    printer.printLine();
    PrintElimScheduleCopy(t, printer, layout, options, collect);
    printer.endDoc();
  }
};

TEST_F(ElimSched, FinalRowsInTheGridWithTheTitleAndShortJudgeNames) {
  ASSERT_EQ(printer.width(), 11520);
  pair(1, 1, 2, 5);
  t.ElimSideFlag(1, 1, 1) = 2;
  room(7, "Hall 7");
  t.ElimRoom(1, 1, 1) = 7;
  judge(11, "Abernathy-Smith, Jo");
  judge(12, "Lee, Ann");
  judge(13, "Ng, Bo");
  seat(1, 1, {11, 12, 0, 13});
  copy(ElimSchedLayout::Rest, 1);
  EXPECT_TRUE(has(page(1), "Final Round (Start Time: ASAP)"));
  EXPECT_EQ(column(1, kRoomX), std::vector<std::string>{"Hall 7"});
  // Flag 2: the side-2 team is listed first with the caption.
  EXPECT_EQ(column(1, kTeamX), std::vector<std::string>{"Team E (Aff)"});
  EXPECT_EQ(column(1, kSecondX), std::vector<std::string>{"Team B"});
  EXPECT_EQ(column(1, kJudgeX[0]), (std::vector<std::string>{"Abernathy-", "Ng, Bo"}));
  EXPECT_EQ(column(1, kJudgeX[1]), std::vector<std::string>{"Lee, Ann"});
  // Seats 1, 2 and 4 hold judges: three entries, the flag kept.
  EXPECT_EQ(t.SortList6.count, 3);
  EXPECT_EQ(t.SortList6[1], Left("Abernathy-Smith, Jo", 25) + Left("Team E", 25) + Left("Team B", 25) +
                                Left("Hall 7", 25) + Left("Abernathy-Smith, Jo", 25));
  EXPECT_EQ(t.ElimSideFlag(1, 1, 1), 2);
  // Four lines a debate: the rest layout prints every line.
  const double top = at("Hall 7")->y;
  EXPECT_EQ(at("Lee, Ann")->y, top);
  EXPECT_GT(at("Ng, Bo")->y, top);
}

TEST_F(ElimSched, TitlesByStartTimesAndSpecialEvents) {
  struct Case {
    const char* tourn;
    int level;
    const char *a, *b, *title;
  } cases[] = {
      {"Spring Classic", 2, "9:00", "", "Semifinal Round (Start Time: 9:00)"},
      {"Spring Classic", 3, " 9:00 ", "11:00", "Quarterfinal Round (A: 9:00  B: 11:00)"},
      {"Spring Classic", 6, "", "11:00", "Triple Octafinal Round"},
      {"The Wendlow Forum", 2, "", "", "Fourth Tutorial"},
      {"THE wendlow FORUM", 6, "", "", "Triple Octafinal Round"},
  };
  for (const Case& c : cases) {
    StoreTournLine(t, 1, c.tourn);
    StoreTournLine(t, 4, "Open");
    t.CurrentElimRound = static_cast<Int>(c.level);
    options.startA = c.a;
    options.startB = c.b;
    options.wendlowKind = std::string(c.tourn).find("endlow") != std::string::npos ? 3 : 0;
    EXPECT_EQ(ElimScheduleTitle(t, options), c.title) << c.tourn << c.level;
  }
}

TEST_F(ElimSched, UnflightedOrderBySideOneTeamAndByes) {
  // Quarterfinals: a debate without a side-1 team sorts by random digits,
  // ahead of every name.
  pair(3, 1, 4, 9);
  pair(3, 2, 1, 10);
  pair(3, 3, 0, 3);
  pair(3, 4, 2, 0);
  for (int d = 1; d <= 2; ++d) t.ElimSideFlag(3, 1, d) = 1;
  copy(ElimSchedLayout::Rest, 3);
  EXPECT_EQ(column(1, kTeamX), (std::vector<std::string>{"Team C Advances Without Debating", "Team A (Aff)",
                                                         "Team B Advances Without Debating", "Team D (Aff)"}));
  EXPECT_EQ(column(1, kSecondX), (std::vector<std::string>{"Team J", "Team I"}));
  // The debates with one team store no side.
  EXPECT_EQ(t.ElimSideFlag(3, 1, 3), 0);
  EXPECT_EQ(t.ElimSideFlag(3, 1, 4), 0);
}

TEST_F(ElimSched, CaptionsFollowFormatSchoolAndCoinFlips) {
  pair(1, 1, 1, 2);
  t.ElimSideFlag(1, 1, 1) = 1;
  setFormat('6');
  copy(ElimSchedLayout::Triples, 1);
  EXPECT_EQ(column(1, kTeamX), std::vector<std::string>{"Team A (Gov)"});
  setFormat('1');
  t.TeamSchool[2] = 401;  // both of school 401
  copy(ElimSchedLayout::Triples, 1);
  EXPECT_EQ(column(1, kTeamX), std::vector<std::string>{"Team A"});
  t.TeamSchool[2] = 402;
  options.flipsCoin = true;
  copy(ElimSchedLayout::Triples, 1);
  EXPECT_EQ(column(1, kTeamX), std::vector<std::string>{"Team A"});
}

TEST_F(ElimSched, ResetSidesDecidesAgainAndStoresTheDecision) {
  // Teams 1 and 2 met in round 3, team 1 affirmative: team 2 is now.
  t.Opponent(1, 3) = 2;
  t.Opponent(2, 3) = 1;
  t.DebateSide(1, 3) = 1;
  t.DebateSide(2, 3) = 2;
  pair(1, 1, 1, 2);
  t.ElimSideFlag(1, 1, 1) = 1;
  options.resetSides = true;
  copy(ElimSchedLayout::Rest, 1);
  EXPECT_EQ(column(1, kTeamX), std::vector<std::string>{"Team B (Aff)"});
  EXPECT_EQ(t.ElimSideFlag(1, 1, 1), 2);
  // Unset, the stored flag stands.
  options.resetSides = false;
  t.ElimSideFlag(1, 1, 1) = 1;
  copy(ElimSchedLayout::Rest, 1);
  EXPECT_EQ(column(1, kTeamX), std::vector<std::string>{"Team A (Aff)"});
}

TEST_F(ElimSched, FlightedOrderByRoomRecordsFlights) {
  for (int d = 1; d <= 8; ++d) {
    pair(4, d, d, 17 - d);
    t.ElimSideFlag(4, 1, d) = 1;
  }
  room(1, "101");
  room(2, "205");
  room(3, "301");
  const int rooms[] = {0, 1, 2, 1, 0, 1, 3, 3, 3};
  for (int d = 1; d <= 8; ++d) t.ElimRoom(4, 1, d) = static_cast<Int>(rooms[d]);
  t.ElimFlight(1, 1, 1) = 0;
  copy(ElimSchedLayout::RestFlighted, 4);
  // A room holds one debate a flight: the third debate of a room has no
  // flight left, and is printed without one.
  EXPECT_EQ(column(1, kRoomX),
            (std::vector<std::string>{"A: ", "A: 101", "B: 101", "101", "A: 205", "A: 301", "B: 301", "301"}));
  const int flights[] = {0, 1, 1, 2, 1, 0, 1, 2, 0};
  for (int d = 1; d <= 8; ++d) EXPECT_EQ(t.ElimFlight(4, 1, d), flights[d]) << d;
  // Prelim flights stay as they were.
  for (int team = 1; team <= 16; ++team)
    for (int r = 1; r <= kMaxRound; ++r) EXPECT_EQ(t.DebateFlight(team, r), 0);
  // The unflighted layout leaves the flights alone.
  t.ElimFlight(4, 1, 2) = 2;
  copy(ElimSchedLayout::Rest, 4);
  EXPECT_EQ(t.ElimFlight(4, 1, 2), 2);
}

TEST_F(ElimSched, JudgeSeatsByLayout) {
  for (int j = 1; j <= 11; ++j) judge(j, "Judge " + std::string(1, static_cast<char>('a' + j - 1)));
  pair(5, 1, 1, 2);
  seat(5, 1, {1, 2, 3, 4, 5, 6});
  copy(ElimSchedLayout::Doubles, 5);
  EXPECT_EQ(column(1, kJudgeX[0]), (std::vector<std::string>{"Judge a", "Judge d"}));
  EXPECT_EQ(column(1, kJudgeX[1]), (std::vector<std::string>{"Judge b", "Judge e"}));
  EXPECT_EQ(column(1, kJudgeX[2]), std::vector<std::string>{"Judge c"});  // seat 6 not printed
  EXPECT_EQ(t.SortList6.count, 5);
  t.SortList6.clear();
  pair(6, 1, 1, 2);
  seat(6, 1, {1, 2, 3, 4});
  copy(ElimSchedLayout::TriplesFlighted, 6);
  EXPECT_EQ(column(1, kJudgeX[0]), std::vector<std::string>{"Judge a"});
  EXPECT_FALSE(has(page(1), "Judge d"));
  EXPECT_EQ(t.SortList6.count, 3);
  t.SortList6.clear();
  pair(2, 1, 1, 2);
  seat(2, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  copy(ElimSchedLayout::Rest, 2, false);
  EXPECT_EQ(column(1, kJudgeX[0]), (std::vector<std::string>{"Judge a", "Judge d", "Judge g", "Judge j"}));
  EXPECT_EQ(column(1, kJudgeX[1]), (std::vector<std::string>{"Judge b", "Judge e", "Judge h", "Judge k"}));
  EXPECT_EQ(t.SortList6.count, 0);  // not collecting
}

TEST_F(ElimSched, LandscapePagesOfFourDebatesWithChairs) {
  printer.setOrientation(Orientation::Landscape);
  judge(1, "Featherstonehx");  // 14 characters, printed whole
  for (int j = 2; j <= 11; ++j) judge(j, "J" + std::to_string(j));
  const int panels[] = {0, 1, 3, 5, 7, 9, 3, 3, 3};
  for (int d = 1; d <= 8; ++d) {
    pair(4, d, d, 17 - d);
    std::vector<int> js;
    for (int s = 1; s <= panels[d]; ++s) js.push_back(s);
    seat(4, d, js);
  }
  copy(ElimSchedLayout::RestLandscape, 4);
  EXPECT_EQ(record->pageCount(), 2);
  int titles = 0;
  for (const auto& x : record->texts) titles += x.text.rfind("Octafinal Round", 0) == 0;
  EXPECT_EQ(titles, 2);
  EXPECT_TRUE(has(page(1), "Featherstonehx"));
  // Panels of 3, 5 and 7 mark their last judge; panels of 1 and 9 none.
  std::vector<std::string> chairs;
  for (const auto& x : record->texts)
    if (x.text.find(" (Chair)") != std::string::npos) chairs.push_back(x.text);
  EXPECT_EQ(chairs, (std::vector<std::string>{"J3 (Chair)", "J5 (Chair)", "J7 (Chair)", "J3 (Chair)", "J3 (Chair)",
                                              "J3 (Chair)"}));
  const PrintedText* big = at("Featherstonehx");
  EXPECT_EQ(big->font.size, 14);
}

TEST_F(ElimSched, LayoutOfEachJob) {
  struct Case {
    int code;
    bool landscape, flighted;
    ElimSchedLayout layout;
  } cases[] = {
      {1, false, false, ElimSchedLayout::Rest},         {1, false, true, ElimSchedLayout::RestFlighted},
      {1, true, false, ElimSchedLayout::RestLandscape}, {1, true, true, ElimSchedLayout::RestFlighted},
      {2, true, false, ElimSchedLayout::Doubles},       {5, false, true, ElimSchedLayout::DoublesFlighted},
      {3, true, false, ElimSchedLayout::Triples},       {3, true, true, ElimSchedLayout::TriplesFlighted},
      {4, true, false, ElimSchedLayout::Rest},          {4, false, true, ElimSchedLayout::RestFlighted},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseElimSchedLayout(c.code, c.landscape, c.flighted), c.layout) << c.code << c.landscape << c.flighted;
  EXPECT_STREQ(ElimJudgeScreenOfCode(3), "frm7SchedJudgesTrip");
  EXPECT_STREQ(ElimJudgeScreenOfCode(5), "frm7SchedJudgesDoubJP");
}

TEST_F(ElimSched, CopiesAsTyped) {
  const std::pair<const char*, int> cases[] = {{"0", 1},   {"abc", 1},   {"-4", 1}, {"2.5", 2},
                                               {"3.5", 4}, {"250", 200}, {"7", 7},  {"99999999", 200}};
  for (const auto& [typed, copies] : cases) EXPECT_EQ(ElimScheduleCopies(typed), copies) << typed;
}

TEST_F(ElimSched, ThreeCopiesCollectOnceAndWriteTheTextCopy) {
  StoreTournLine(t, 4, "Open");
  judge(1, "Zed, Al");
  judge(2, "Able, Bea");
  room(3, "Annex");
  pair(2, 1, 1, 2);
  pair(2, 2, 0, 4);
  t.ElimSideFlag(2, 1, 1) = 1;
  t.ElimRoom(2, 1, 1) = 3;
  seat(2, 1, {1, 2});
  seat(2, 2, {1});  // a judge heard both
  t.CurrentElimRound = 2;
  PrintElimScheduleJob(t, printer, {1, false, false, 3}, options);
  EXPECT_EQ(record->documentsEnded, 1);
  EXPECT_EQ(record->pageCount(), 3);
  int titles = 0;
  for (const auto& x : record->texts) titles += x.text == "Semifinal Round (Start Time: ASAP)";
  EXPECT_EQ(titles, 3);
  ASSERT_EQ(t.SortList6.count, 3);
  WriteElimScheduleFile(t, "ASAP");
  const auto lines = readTextLines(t.dataPath("SchedD1"));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "Spring Classic -- Open");
  EXPECT_EQ(lines[4], "ELIM SCHEDULE -- START TIME: ASAP");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], Left("Team A", 25) + Left("Team B", 25) + Left("Annex", 25) + "Able, Bea");
  // The judge's two debates next to each other; the entry without a first
  // team loses its leading blanks.
  EXPECT_EQ(lines[7], Left("Team A", 25) + Left("Team B", 25) + Left("Annex", 25) + "Zed, Al");
  EXPECT_EQ(lines[8], Left("Team D", 25) + Spaces(50) + "Zed, Al");
  // An empty start time, division 2 without a name.
  setFormat('1', 2);
  t.CurrentDivision = 2;
  t.SortList6.clear();
  WriteElimScheduleFile(t, " ");
  const auto two = readTextLines(t.dataPath("SchedD2"));
  ASSERT_EQ(two.size(), 6u);
  EXPECT_EQ(two[0], "Spring Classic");
  EXPECT_EQ(two[4], "ELIM SCHEDULE");
}

TEST_F(ElimSched, LandscapeDoubleFlightPrintsTheFlightedSchedule) {
  // Not an empty job reported as printed: the flights are recorded.
  pair(3, 1, 1, 2);
  pair(3, 2, 3, 4);
  room(1, "Gym");
  t.ElimRoom(3, 1, 1) = 1;
  t.ElimRoom(3, 1, 2) = 1;
  t.CurrentElimRound = 3;
  t.ElimPrintDoubleFlight = 1;
  PrintElimScheduleJob(t, printer, {1, true, true, 1}, options);
  EXPECT_EQ(record->pages.front().setup.orientation, Orientation::Landscape);
  EXPECT_NE(at("A: Gym"), nullptr);
  EXPECT_NE(at("B: Gym"), nullptr);
  EXPECT_EQ(t.ElimFlight(3, 1, 1), 1);
  EXPECT_EQ(t.ElimFlight(3, 1, 2), 2);
  EXPECT_EQ(t.SortList6.count, 0);  // no judges seated
}

TEST_F(ElimSched, BottomMessageFourLinesAndAnOverlongWordEnds) {
  pair(1, 1, 1, 2);
  options.message = "One\r\nTwo\r\n\r\nFour\r\nFive\r\nSix";
  copy(ElimSchedLayout::Triples, 1);
  EXPECT_TRUE(has(page(1), "One"));
  EXPECT_TRUE(has(page(1), "Four"));
  EXPECT_FALSE(has(page(1), "Five"));
  // A word three lines wide is cut, and the text after it still prints.
  printer.setFontSize(10);
  std::string word = "W";
  while (printer.textWidth(word) < 3 * printer.width()) word += word;
  options.message = word + " end";
  copy(ElimSchedLayout::Triples, 1);
  std::string printed;
  int pieces = 0;
  for (const auto& x : record->texts)
    if (x.document == record->documents && x.text.find('W') != std::string::npos) printed += x.text, ++pieces;
  // The last piece of the word shares its line with the next word.
  EXPECT_EQ(printed, word + " end");
  EXPECT_GE(pieces, 3);
}

}  // namespace
}  // namespace kalv::test
