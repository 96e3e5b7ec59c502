// Ballot labels: the label list, the sheets, the texts and the label
// position of TOURN.DAT line 36.

#include <cmath>

#include "RoundFixture.h"
#include "printouts/RoundLabels.h"

namespace kalv::test {

namespace {

// Builds the sorted label list for a round, prints it into a fresh recording and checks the sort
// keys, the texts and the grid. BuildLabelList leaves its result in t.SortList1, and
// PrintBallotLabels prints from that list, so the list must be built before print() and again
// after the debates change.
struct Labels : RoundFixture {
  void SetUp() override {
    RoundFixture::SetUp();
    team(1, "Alpha");
    team(2, "Beta");
    team(3, "Gamma");
    team(4, "Delta");
    judge(7, "Moss, Ann");
    judge(8, "Lee, Bo");
    judge(9, "Kay, Di");
    room(5, "Room 101");
  }
  // The list counts from 1. Reading it in order shows both the keys and how they sort.
  std::vector<std::string> keys() const {
    std::vector<std::string> k;
    for (int i = 1; i <= t.SortList1.count; ++i) k.push_back(t.SortList1[i]);
    return k;
  }
  // Prints the list as last built. Each call starts a new recording, so pointers from an earlier
  // find() must not be used afterwards.
  const PrintRecord& print(LabelPrint o = {}) {
    PrintBallotLabels(t, fresh(), o);
    printer->endDoc();
    return *rec;
  }
};

// A key is the judge's name, the division, the seat and the first-listed team in three columns:
// "Lee, Bo12  3" is seat 2 in division 1 for team 3. By panel, the debate's number goes in front
// and keeps its labels together. An empty seat gets underscores, which sort after capital letters;
// format K gives it no label.
TEST_F(Labels, KeysOfEachArrangement) {
  struct Case {
    char format;
    int judges;
    bool byPanel;
    std::vector<std::string> keys;
  } cases[] = {
      {'1', 1, false, {"Kay, Di11  3", "Moss, Ann11  1"}},
      {'1',
       3,
       true,
       {"  1Lee, Bo12  1", "  1Moss, Ann11  1", "  1___________13  1", "  2Kay, Di11  3", "  2Lee, Bo12  3",
        "  2Moss, Ann13  3"}},
      {'1',
       3,
       false,
       {"Kay, Di11  3", "Lee, Bo12  1", "Lee, Bo12  3", "Moss, Ann11  1", "Moss, Ann13  3", "___________13  1"}},
      {'K', 3, false, {"Kay, Di11  3", "Lee, Bo12  1", "Lee, Bo12  3", "Moss, Ann11  1", "Moss, Ann13  3"}},
  };
  for (const auto& c : cases) {
    setFormat(c.format, 1, c.judges);
    debate(1, 2, 5, 0, 7, c.judges > 1 ? 8 : 0, 0);
    debate(3, 4, 0, 0, 9, c.judges > 1 ? 8 : 0, c.judges > 1 ? 7 : 0);
    EXPECT_EQ(BuildLabelList(t, 1, c.byPanel), static_cast<int>(c.keys.size()));
    EXPECT_EQ(keys(), c.keys) << c.format << c.judges << c.byPanel;
  }
}

TEST_F(Labels, EmptySeatsAndDivisions) {
  setFormat('1', 2, 1);
  team(3, "Gamma", 2);
  team(4, "Delta", 2);
  debate(1, 2, 5, 0, 0);
  debate(3, 4, 0, 0, 9);
  EXPECT_EQ(BuildLabelList(t, 1, false), 1);
  EXPECT_EQ(keys(), std::vector<std::string>{"_______________11  1"});
  t.CurrentDivision = 1;
  EXPECT_EQ(BuildLabelList(t, kAllDivisions, false), 2);
  EXPECT_EQ(keys(), (std::vector<std::string>{"Kay, Di21  3", "_______________11  1"}));
  // The call leaves CurrentDivision at 2, the last division listed, although it was 1 before.
  EXPECT_EQ(t.CurrentDivision, 2);
  // A division without debates empties the list, so the print that follows has no text.
  EXPECT_EQ(BuildLabelList(t, 3, false), 0);
  print();
  EXPECT_TRUE(rec->texts.empty());
}

TEST_F(Labels, LabelTextsAndGrid) {
  setFormat('1', 1, 1);
  debate(1, 2, 5, 0, 7);
  debate(3, 4, 0, 0, 0);
  BuildLabelList(t, 1, false);
  LabelPrint o;
  // The blanks around the time are dropped: the label shows "Start: 9:00".
  o.startA = " 9:00 ";
  print(o);
  const double m = std::nearbyint(kLetterW * 0.05), top = std::nearbyint(kLetterH * 0.03);
  // The height between the margins is divided into ten rows and reduced by one percent. Both
  // roundings are needed to match the printed position exactly.
  const double pitch = std::nearbyint(std::nearbyint(kLetterH - 2 * top) / 10 * 0.99);
  const PrintedText* name = find("Moss, Ann");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->x, m);
  EXPECT_EQ(name->y, top);
  EXPECT_EQ(name->font.size, 24);
  EXPECT_TRUE(name->font.bold);
  EXPECT_NE(find("Alpha vs Beta"), nullptr);
  EXPECT_EQ(find("Alpha vs Beta")->font.size, 9);
  EXPECT_NE(find("Room: Room 101     Start: 9:00"), nullptr);
  EXPECT_NE(find("Open -- Rd 3"), nullptr);
  // The second label: no judge, no room; one row down.
  const PrintedText* blank = find("____________");
  ASSERT_NE(blank, nullptr);
  // Labels run down the column first, so the second one stands a row below the first.
  EXPECT_EQ(blank->y, top + pitch);
  EXPECT_NE(find("Room: Check with Tab Room     Start: 9:00"), nullptr);
  EXPECT_NE(find("Gamma vs Delta"), nullptr);
}

TEST_F(Labels, BlankDivisionNamePrintsTheTournamentName) {
  // A name of blanks counts as none, and the tournament's name takes its place.
  t.TournLines[4] = " ";
  debate(1, 2, 5, 0, 7);
  BuildLabelList(t, 1, false);
  print();
  EXPECT_NE(find("Spring Classic -- Rd 3"), nullptr);
}

TEST_F(Labels, FlightsCarryTheirOwnStartTimes) {
  setFormat('1', 1, 1);
  setDivision(1, 2, 0, 30, 1);
  team(5, "Echo");
  team(6, "Foxtrot");
  debate(1, 2, 5, 1, 7);
  debate(3, 4, 5, 2, 7);
  debate(5, 6, 5, 3, 7);
  BuildLabelList(t, 1, false);
  // The flight letter stands right after the name, so a judge's labels come out in flight order, A
  // before B before C.
  EXPECT_EQ(keys(), (std::vector<std::string>{"Moss, AnnA11  1", "Moss, AnnB11  3", "Moss, AnnC11  5"}));
  LabelPrint o;
  o.startA = "8:00";
  o.startB = "9:30";
  o.startC = "11:00";
  print(o);
  EXPECT_NE(find("Room: Room 101     Flight A: Start 8:00"), nullptr);
  EXPECT_NE(find("Room: Room 101     Flight B: Start 9:30"), nullptr);
  EXPECT_NE(find("Room: Room 101     Flight C: Start 11:00"), nullptr);
}

// Labels of debates `first`.. in order: label k names judge "J" + k.
struct ManyLabels : Labels {
  void make(int labels) {
    setFormat('1', 1, 1);
    for (int k = 1; k <= labels; ++k) {
      team(2 * k - 1, "A" + std::to_string(k));
      team(2 * k, "B" + std::to_string(k));
      // Numbers from 1001 up all have four digits, so the names sort in the order of k and label k
      // is the k-th in the list.
      judge(k, "J" + std::to_string(1000 + k));
      debate(2 * k - 1, 2 * k, 0, 0, k);
    }
    ASSERT_EQ(BuildLabelList(t, 1, false), labels);
  }
  // Returns 0 when the label was not printed; real pages count from 1.
  int pageOf(int label) const {
    const PrintedText* p = find("J" + std::to_string(1000 + label));
    return p ? p->page : 0;
  }
};

TEST_F(ManyLabels, ThirtyToASheetAndPageRanges) {
  make(75);
  // The 75 labels fill sheets of 30, 30 and 15. A last sheet before the first is raised to it, so
  // "3" to "1" prints labels 61 to 75. An unreadable last sheet prints the first sheet alone.
  struct Case {
    const char *first, *last;
    int firstLabel, lastLabel;
  } cases[] = {{"1", "3", 1, 75}, {"2", "2", 31, 60}, {"3", "1", 61, 75}, {"1", "x", 1, 30}, {"x", "0", 0, 0}};
  for (const auto& c : cases) {
    LabelPrint o;
    o.firstSheet = c.first;
    o.lastSheet = c.last;
    print(o);
    int printed = 0;
    for (int k = 1; k <= 75; ++k) {
      const bool in = k >= c.firstLabel && k <= c.lastLabel;
      EXPECT_EQ(pageOf(k) != 0, in) << c.first << "-" << c.last << " label " << k;
      printed += in;
    }
    // With nothing printed there is no first label to look up.
    if (printed == 0) continue;
    // The first label printed stands at the top left of the first sheet.
    const PrintedText* first = find("J" + std::to_string(1000 + c.firstLabel));
    EXPECT_EQ(first->page, 1);
    EXPECT_EQ(first->x, std::nearbyint(kLetterW * 0.05));
    // Adding 29 rounds the division up: 15 labels still need one sheet.
    EXPECT_EQ(rec->pageCount(), (printed + 29) / 30);
  }
  LabelPrint all;
  all.lastSheet = "3";
  print(all);
  EXPECT_EQ(pageOf(30), 1);
  EXPECT_EQ(pageOf(31), 2);
  EXPECT_EQ(find("J1031")->y, find("J1001")->y);
  EXPECT_EQ(find("J1011")->x, find("J1041")->x);
}

TEST_F(ManyLabels, EveryLabelOfALargeRoundIsPrinted) {
  make(200);
  setFormat('1', 1, 3);
  // The same judge sits in all three seats, so 200 debates give 600 labels, and the last judge's
  // name must appear three times.
  for (int k = 1; k <= 200; ++k) debate(2 * k - 1, 2 * k, 0, 0, k, k, k);
  ASSERT_EQ(BuildLabelList(t, 1, true), 600);
  LabelPrint o;
  o.lastSheet = "20";
  print(o);
  EXPECT_EQ(rec->pageCount(), 20);
  EXPECT_EQ(LabelSheetCount(600), 20);
  EXPECT_EQ(count("J1200"), 3);
}

TEST_F(Labels, SliderPositionsMoveTheGrid) {
  debate(1, 2, 5, 0, 7);
  BuildLabelList(t, 1, false);
  LabelPrint o;
  o.vertical = 7;
  o.horizontal = 3;
  print(o);
  // The neutral position is 5, so 7 and 3 are two steps away in opposite directions: the height
  // grows by 4.4 percent and the width shrinks by as much. Just the vertical position adds an
  // offset as well.
  const double h = kLetterH * 1.044, w = kLetterW * (1 - 0.044);
  const double offset = std::nearbyint(h * 0.014);
  const PrintedText* name = find("Moss, Ann");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->y, std::nearbyint(h * 0.03) + offset);
  EXPECT_EQ(name->x, std::nearbyint(w * 0.05));
}

TEST_F(Labels, PositionLineKeepsThePacketColumns) {
  StoreTournLine(t, 36, "        ");
  LabelPosition pos = ReadLabelPosition(t);
  EXPECT_EQ(pos.vertical, 5);
  EXPECT_EQ(pos.horizontal, 5);
  // The stored 0 is a position of its own; blank columns are what give the default 5.
  StoreTournLine(t, 36, " 0 71214");
  pos = ReadLabelPosition(t);
  // Vertical in columns 1-2, horizontal in 3-4, as the elimination labels
  // read them too.
  EXPECT_EQ(pos.vertical, 0);
  EXPECT_EQ(pos.horizontal, 7);
  // Saving replaces columns 1 to 4 and keeps the "1214" in columns 5 to 8. The line must change
  // both in the file and in t.TournLines.
  SaveLabelPosition(t, {3, 10});
  const std::string line = RecordFile(t.dataPath("TOURN.DAT"), 40).read(36);
  EXPECT_EQ(line, " 3101214" + std::string(32, ' '));
  EXPECT_EQ(t.TournLines[36], line);
}

}  // namespace
}  // namespace kalv::test
