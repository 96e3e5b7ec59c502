#include <gtest/gtest.h>

#include <algorithm>

#include "ElimPanelFixture.h"
#include "data/print/RecordingBackend.h"
#include "elims/ElimPanelAnalysis.h"
#include "elims/OctaTriples.h"

namespace kalv::test {
namespace {

std::vector<std::string> textsOf(const PrintRecord& r) {
  std::vector<std::string> v;
  for (const auto& x : r.texts)
    if (!x.text.empty()) v.push_back(x.text);
  return v;
}

TEST(ElimPanelAnalysis, AvailableJudgesOfTheQuarterfinals) {
  ElimPanelWorld w(3, '0');
  for (int s = 401; s <= 408; ++s) w.school(s, s - 400);
  for (int n = 1; n <= 8; ++n) w.team(n, 400 + n);
  for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k);
  w.team(7, 402);  // debate 2: both teams of one school
  w.judge(11, 0, 9);
  w.judge(12, 0, 9);
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  RecountElimSeats(w.t);
  w.seat(3, 1) = 12;
  RecountElimSeats(w.t);
  std::shared_ptr<PrintRecord> rec;
  auto p = MakeRecordingPrinter(&rec);
  PrintAvailableElimJudges(w.t, *p);
  // Headings, then judge 11 with three codes, judge 12 without, and eight totals.
  EXPECT_EQ(textsOf(*rec), (std::vector<std::string>{"1. T1", "2. T2",    "3. T3", "4. T4", "T8", "T7",       "T6",
                                                     "T5",    "Judge 11", "RR",    "RR",    "RR", "Judge 12", "1",
                                                     "0",     "1",        "1",     "0",     "0",  "0",        "0"}));
  const PrintedText* rr = rec->find("RR");
  ASSERT_NE(rr, nullptr);
  EXPECT_TRUE(rr->font.bold);
  EXPECT_EQ(rr->font.size, 12);
  EXPECT_EQ(rec->documentsEnded, 1);
}

TEST(ElimPanelAnalysis, ProspectiveAnalysisFromTheSemifinals) {
  ElimPanelWorld w(2, '2');
  for (int s = 401; s <= 404; ++s) w.school(s, 1);
  for (int n = 1; n <= 4; ++n) w.team(n, 400 + n);
  w.debate(1, 1, 2);
  w.debate(2, 3, 4);
  // The final is in block 1, the semifinals in block 3: the next block is
  // read from the final's own letter.
  w.t.TournLines[14] = "FQS   ";
  w.judge(11);
  w.judge(12);
  w.judge(13);
  for (int j : {11, 12, 13})
    for (int b = 2; b <= 6; ++b) w.t.ElimAvailability(j, b) = 0;
  w.t.JudgeName[11] = Left("Zed", 16);
  w.t.JudgeName[12] = Left("Amy", 16);
  // Judge 11: circled by teams 1 and 3 (pairing 1), neutral for 4.
  w.t.TeamJudgeElimPref(1, 11) = 1;
  w.t.TeamJudgeElimPref(3, 11) = 1;
  w.t.TeamJudgeElimPref(4, 11) = 2;
  // Judge 12: circled by 2 and 4 (pairing 4), struck by 3.
  w.t.TeamJudgeElimPref(2, 12) = 1;
  w.t.TeamJudgeElimPref(4, 12) = 1;
  w.t.TeamJudgeElimPref(3, 12) = 14;
  // Judge 13 rated by nobody: not listed.
  std::shared_ptr<PrintRecord> rec;
  auto p = MakeRecordingPrinter(&rec);
  PrintNextRoundJudgeAnalysis(w.t, *p);
  EXPECT_EQ(textsOf(*rec), (std::vector<std::string>{"1. T1", "2. T1", "3. T2", "4. T2", "T3", "T4", "T3", "T4", "Amy",
                                                     "RR", "1", "Zed", "RR", "RN", "1", "1", "0", "0", "1"}));
  EXPECT_EQ(w.t.SortList7.count, 2);
  EXPECT_EQ(rec->pages.front().setup.orientation, Orientation::Landscape);
}

TEST(ElimPanelAnalysis, ProspectiveAnalysisFromTheFinalHasNoColumns) {
  ElimPanelWorld w(1, '2');
  w.debate(1, 1, 2);
  std::shared_ptr<PrintRecord> rec;
  auto p = MakeRecordingPrinter(&rec);
  PrintNextRoundJudgeAnalysis(w.t, *p);
  EXPECT_TRUE(textsOf(*rec).empty());
  // Top and bottom rules and the vertical rules at b0 and b1.
  EXPECT_EQ(rec->lines.size(), 4u);
}

TEST(OctaTriplesList, DebatesByRoomNameSixteenToAPage) {
  ElimPanelWorld w(6, '0');
  w.school(401, 1);
  for (int n = 1; n <= 64; ++n) w.team(n, 0);
  for (int k = 1; k <= 32; ++k) w.debate(k, 2 * k - 1, 2 * k);
  w.room(9);
  w.room(10);
  w.roomOf(1) = 9;
  w.roomOf(2) = 10;
  w.judge(11, 401);
  w.seat(2, 1) = 11;
  std::shared_ptr<PrintRecord> rec;
  auto p = MakeRecordingPrinter(&rec);
  PrintCorvaneTriples(w.t, *p);
  EXPECT_EQ(rec->pageCount(), 2);
  EXPECT_EQ(rec->pages.front().setup.orientation, Orientation::Landscape);
  // "Room 10" sorts before "Room 9"; debates without a room come first.
  const PrintedText* ten = rec->find("Room 10");
  const PrintedText* nine = rec->find("Room 9");
  ASSERT_TRUE(ten && nine);
  EXPECT_EQ(ten->page, 2);
  EXPECT_LT(ten->y, nine->y);
  EXPECT_NE(rec->find("Judge 11 (School 401)"), nullptr);
  EXPECT_NE(rec->find("()"), nullptr);
  EXPECT_EQ(w.t.SortList5.itemNumber(1), 3);
  EXPECT_EQ(w.t.SortList5.itemNumber(31), 2);
}

// A room typed on the triple octafinals' rooms screen: a room 1-400 is
// taken and named, 0 blanks the name and keeps the room, anything else
// (and a debate or division out of range) changes nothing.
TEST(OctaTriplesRooms, TypedNumbersTakeARoomBlankTheNameOrChangeNothing) {
  struct Case {
    int debate;
    const char* typed;
    std::optional<std::string> shown;
    int roomAfter;
  };
  const Case cases[] = {
      {1, "9", "Room 9", 9},  {1, "8.6", "Room 9", 9},     {1, "0", "", 5},
      {1, "", "", 5},         {1, "401", std::nullopt, 5}, {1, "-3", std::nullopt, 5},
      {32, "9", "Room 9", 9}, {33, "9", std::nullopt, 0},  {0, "9", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    ElimPanelWorld w(6, '0');
    w.room(5);
    w.room(9);
    if (c.debate >= 1 && c.debate <= 32) w.roomOf(c.debate) = 5;
    ElimRoomTyping typing;
    EXPECT_EQ(TypeTripleRoom(w.t, typing, 1, c.debate, c.typed), c.shown) << c.debate << " " << c.typed;
    if (c.debate >= 1 && c.debate <= 32) EXPECT_EQ(w.roomOf(c.debate), c.roomAfter) << c.debate << " " << c.typed;
  }
  ElimPanelWorld w(6, '0');
  ElimRoomTyping typing;
  EXPECT_EQ(TypeTripleRoom(w.t, typing, 5, 1, "9"), std::nullopt);  // no such division
}

}  // namespace
}  // namespace kalv::test
