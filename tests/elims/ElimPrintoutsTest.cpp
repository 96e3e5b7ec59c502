// The elimination printouts on the recording back-end: titles, the qualifier
// list, the reading copy and the judges on cards.

#include <algorithm>
#include <set>

#include "ElimFixture.h"
#include "elims/ElimPrintouts.h"

namespace kalv::elims {

namespace {

// Prints elimination brackets into memory and checks the words, pages and positions that come out.
// The fixture fills division 1 with teams A to P; a test then adds pairings, side flags, votes,
// judges or rooms to the tournament, calls a printout and reads the texts back by page. The
// printer's back-end and the fixture share one record, so whatever goes through that printer can
// be read there. Printing must not write to the tournament: two tests check that a side flag of 0
// is still 0 afterwards.
struct ElimPrints : test::ElimFixture {
  std::shared_ptr<PrintRecord> record = std::make_shared<PrintRecord>();
  Printer printer{std::make_unique<RecordingBackend>(record)};
  std::vector<std::string> page(int n) { return texts(*record, 0, n); }

  void SetUp() override {
    ElimFixture::SetUp();
    for (int i = 1; i <= 16; ++i) {
      addTeam(i, "Team " + std::string(1, static_cast<char>('A' + i - 1)), 1, 400 + i);
      t.TeamCode[i] = "T" + std::to_string(i);
    }
  }
};

TEST_F(ElimPrints, TitlesAndTheSpecialEvents) {
  EXPECT_EQ(ElimRoundTitle(t, 4, 0), "Octafinal Round");
  EXPECT_EQ(ElimResultsTitle(t, 6, 0), "Triple Octafinal Round Results");
  EXPECT_EQ(WendlowEventOf(t), 0);
  StoreTournLine(t, 1, "The wendlow forum");
  StoreTournLine(t, 4, "Gold");  // holds "LD"
  EXPECT_EQ(WendlowEventOf(t), 2);
  StoreTournLine(t, 4, "Open");
  EXPECT_EQ(WendlowEventOf(t), 3);
  // The arguments are the level, then the event. Event 3 renames level 2, while level 6 keeps its
  // plain title.
  EXPECT_EQ(ElimRoundTitle(t, 2, 3), "Fourth Tutorial");
  EXPECT_EQ(ElimRoundTitle(t, 6, 3), "Triple Octafinal Round");
  StoreTournLine(t, 4, "Hollister Varsity");
  EXPECT_EQ(WendlowEventOf(t), 1);
  EXPECT_NE(ElimRoundTitle(t, 1, 1).find(" Silver Key Debate"), std::string::npos);
  // Ten different persons.
  std::set<std::string> titles;
  // Two events times five levels make ten titles. The set drops duplicates, so a size of 10 means
  // no two combinations share a title.
  for (int kind = 1; kind <= 2; ++kind)
    for (int level = 1; level <= 5; ++level) titles.insert(ElimRoundTitle(t, level, kind));
  EXPECT_EQ(titles.size(), 10u);
  setFormat('1', 2);
  StoreTournLine(t, 5, "Open");
  EXPECT_EQ(ElimResultsPageTitle(t, 2), "Elimination Round Results in Division Two: Open");
  setFormat('1', 1);
  EXPECT_EQ(ElimResultsPageTitle(t, 1), "Elimination Round Results");
}

TEST_F(ElimPrints, QualifierListInNameOrderWithSpeakers) {
  // Bracket order would put team 3 first, so Alpha Prep coming out ahead shows that the list is
  // sorted by name.
  pair(1, 1, 3, 1);
  t.TeamName[3] = "Zeta High A";
  t.TeamName[1] = "Alpha Prep B";
  // An empty first speaker still leaves the separator, hence ( & Kim Lee). Team 3 gets no speakers
  // here and prints without brackets.
  speakers(1, "", "Kim Lee");
  PrintQualifierList(t, printer, 1, 1, 0);
  auto texts = page(1);
  auto alpha = std::find(texts.begin(), texts.end(), "Alpha Prep B ( & Kim Lee)");
  auto zeta = std::find(texts.begin(), texts.end(), "Zeta High A");
  ASSERT_NE(alpha, texts.end());
  ASSERT_NE(zeta, texts.end());
  // Both iterators point into the same vector, so comparing them compares the print order.
  EXPECT_LT(alpha, zeta);
  EXPECT_TRUE(has(texts, "Qualifiers for the Final Round"));
}

TEST_F(ElimPrints, ReadingCopySentences) {
  // Octafinals, Aff/Neg.
  pair(4, 1, 1, 16);
  t.ElimSideFlag(4, 1, 1) = 1;
  // Votes by seat: two for side 1 and one for side 2, so Team A wins 2-1.
  panel(4, 1, {1, 2, 1});
  speakers(16, "S1", "S2");
  pair(4, 2, 2, 15);
  panel(4, 2, {2, 2, 1});  // side flag 0: read as side 1 first, not stored
  pair(4, 3, 3, 0);        // a bye prints nothing
  pair(4, 4, 4, 13);
  t.RoomName[5] = "101";
  // With no votes and no advance entry the debate has no result, and is read out as a pairing with
  // its room.
  t.ElimRoom(4, 1, 4) = 5;
  pair(4, 5, 5, 12);
  // An advance entry settles the debate without votes; with 2 the sentence has side 1, Team E,
  // advancing.
  t.ElimAdvance(4, 1, 5) = 2;
  PrintReadingCopy(t, printer, 1, {4, false, 0});
  auto texts = page(1);
  EXPECT_TRUE(has(texts, "Octafinal Round Results"));
  EXPECT_TRUE(has(texts, "Team A (Aff) defeated Team P on a 2-1 decision."));
  EXPECT_TRUE(has(texts, "Octafinalist Award to Team P  (S1 & S2)"));
  EXPECT_TRUE(has(texts, "Team O (Neg) defeated Team B on a 2-1 decision."));
  EXPECT_TRUE(has(texts, "Octafinalist Award to Team B"));
  EXPECT_EQ(t.ElimSideFlag(4, 1, 2), 0);  // printing changes no data
  EXPECT_TRUE(has(texts, "Team D & Team M in room 101"));
  // The fourth printed debate (debate 5) ends the first page.
  EXPECT_TRUE(has(texts, "Team E Advances Over Team L"));
  // Debates 1, 2, 4 and 5 print and the bye does not count, so the page is full after debate 5 and
  // the closing line goes to page 2.
  EXPECT_EQ(record->pageCount(), 2);
  EXPECT_TRUE(has(texts, "Elimination Round Results"));
}

TEST_F(ElimPrints, ReadingCopyBreaksEveryFourDebatesAtEveryLevel) {
  // Sixteen teams fill 32 debates by repeating: debate 1 is team 1 against 16, debate 16 is 16
  // against 1, and debate 17 is debate 1 again. Neither side is ever 0, so no debate drops out as
  // a bye and upsets the count of four a page.
  for (int d = 1; d <= 32; ++d) pair(6, d, d <= 16 ? d : d - 16, 16 - (d - 1) % 16);
  PrintReadingCopy(t, printer, 1, {6, false, 0});
  // 32 printed debates: eight full pages and the closing line on a ninth.
  EXPECT_EQ(record->pageCount(), 9);
  for (int pg = 2; pg <= 8; ++pg) {
    int sentences = 0;
    // Without votes a debate prints as two teams joined by an ampersand, so counting the separator
    // counts debates.
    for (const std::string& s : page(pg))
      if (s.find(" & ") != std::string::npos) ++sentences;
    EXPECT_EQ(sentences, 4) << pg;
  }
}

TEST_F(ElimPrints, HeaderOptionsAreThePrintoutsOwn) {
  setFormat('1', 2);
  StoreTournLine(t, 4, "Novice");
  // Leftovers in these shared texts must not reach the header, which shows the tournament name
  // without the division even though there are two.
  t.ScratchTexts[14] = "24";  // left by another screen
  t.ScratchTexts[16] = "121";
  pair(2, 1, 1, 4);
  PrintReadingCopy(t, printer, 1, {2, false, 0});
  EXPECT_TRUE(has(page(1), "Spring Classic"));
  EXPECT_FALSE(has(page(1), "Spring Classic -- Novice"));
}

TEST_F(ElimPrints, ResultSheetLinesAndPanels) {
  for (int j = 1; j <= 20; ++j) t.JudgeName[j] = "J" + std::to_string(j);
  StoreTournLine(t, 13, "O");
  pair(4, 2, 2, 15);
  t.ElimSideFlag(4, 1, 2) = 1;
  // Judges 1 and 2 vote for side 1, judges 3 to 5 for side 2. Team O wins 3-2, and the star marks
  // the judges who voted against the winner.
  for (int s = 1; s <= 5; ++s) {
    t.ElimJudge(4, 1, 2, s) = static_cast<Int>(s);
    t.ElimVote(4, 1, 2, s) = static_cast<Int>(s <= 2 ? 1 : 2);
  }
  pair(4, 3, 3, 14);  // 1-1, flag 0: decided by nobody
  // A tie names no winner, so the line falls back to both teams and the room.
  t.ElimVote(4, 1, 3, 1) = 1;
  t.ElimVote(4, 1, 3, 2) = 2;
  t.RoomName[9] = "B12";
  t.ElimRoom(4, 1, 3) = 9;
  // The result sheet prints a bye as an advance, where the reading copy leaves it out.
  pair(4, 4, 4, 0);   // a bye
  pair(4, 5, 5, 12);  // four judges, 3-1 for side 1, flag 0
  for (int s = 1; s <= 4; ++s) {
    t.ElimJudge(4, 1, 5, s) = static_cast<Int>(10 + s);
    t.ElimVote(4, 1, 5, s) = static_cast<Int>(s == 4 ? 2 : 1);
  }
  // One quarterfinal pairing is enough to bring up that round's heading.
  pair(3, 1, 5, 15);
  PrintElimResultSheet(t, printer, 1, {});
  auto texts = page(1);
  EXPECT_TRUE(has(texts, "Team O (Neg) defeated Team B"));
  EXPECT_TRUE(has(texts, "3-2"));
  EXPECT_TRUE(has(texts, "J1*"));
  EXPECT_TRUE(has(texts, "J3"));
  EXPECT_TRUE(has(texts, "Team C & Team N in room B12"));
  EXPECT_TRUE(has(texts, "Team D Advances without debating"));
  EXPECT_TRUE(has(texts, "Team E (Aff) defeated Team L"));
  EXPECT_EQ(t.ElimSideFlag(4, 1, 5), 0);  // printing changes no data
  EXPECT_TRUE(has(texts, "Quarterfinal Round Results"));
  EXPECT_FALSE(has(texts, "Semifinal Round Results"));  // no debates there
  // Five judges: 4 and 5 under the second and third columns; four: the
  // fourth under the first.
  const PrintedText* j1 = record->find("J1*");
  const PrintedText* j4 = record->find("J4");
  const PrintedText* j5 = record->find("J5");
  const PrintedText* j2 = record->find("J2*");
  const PrintedText* j3 = record->find("J3");
  // The positions below are read through these pointers, so a missing name has to stop the test
  // here.
  ASSERT_TRUE(j1 && j2 && j3 && j4 && j5);
  EXPECT_DOUBLE_EQ(j4->x, j2->x);
  EXPECT_DOUBLE_EQ(j5->x, j3->x);
  EXPECT_GT(j4->y, j1->y);
  const PrintedText* k1 = record->find("J11");
  const PrintedText* k4 = record->find("J14*");
  ASSERT_TRUE(k1 && k4);
  EXPECT_DOUBLE_EQ(k4->x, k1->x);
  EXPECT_GT(k4->y, k1->y);
}

// A result sheet longer than a page runs on to new pages without a header
// (a bracket of 32 with five judges a panel), debate by debate; nothing is
// printed below the bottom, in either layout.
TEST_F(ElimPrints, ResultSheetRunsOnToNewPagesWithoutAHeader) {
  for (int i = 17; i <= 32; ++i) addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
  // The loop below seats a new judge in every place: 16 + 8 + 4 + 2 + 1 = 31 debates of five use
  // 155 names.
  for (int j = 1; j <= 200; ++j) t.JudgeName[j] = "Judge " + std::to_string(j);
  StoreTournLine(t, 13, "D");
  int judge = 1;
  std::vector<std::string> wanted;
  for (int level = 5; level >= 1; --level)
    for (int d = 1; d <= ElimDebateCount(level); ++d) {
      const int n = ElimDebateCount(level);
      // At level 5, with n = 16, debate 1 is team 1 against team 32. All five votes go to side 1,
      // so team d wins, and the unset side flag reads as Aff.
      pair(level, d, d, 2 * n + 1 - d);
      for (int s = 1; s <= 5; ++s) {
        t.ElimJudge(level, 1, d, s) = static_cast<Int>(judge++);
        t.ElimVote(level, 1, d, s) = 1;
      }
      wanted.push_back(Trim(t.TeamName[d]) + " (Aff) defeated " + Trim(t.TeamName[2 * n + 1 - d]));
    }
  for (bool names : {false, true}) {
    SCOPED_TRACE(names ? "names" : "panels");
    *record = PrintRecord();
    PrintElimResultSheet(t, printer, 1, {names, false, 0});
    for (const std::string& problem : test::PastTheBottom(*record)) ADD_FAILURE() << problem;
    for (const std::string& w : wanted)
      EXPECT_TRUE(std::any_of(record->texts.begin(), record->texts.end(), [&w](const PrintedText& x) {
        // Only the start has to match, so the line may go on after the loser's name.
        return x.text.rfind(w, 0) == 0;
      })) << w;
    EXPECT_TRUE(has(page(1), "Elimination Round Results"));
    if (names) continue;  // the short lines fit one page
    EXPECT_GE(record->pageCount(), 2);
    EXPECT_FALSE(has(page(2), "Elimination Round Results"));
    EXPECT_FALSE(has(page(2), "Page 2"));
  }
}

TEST_F(ElimPrints, ResultSheetNamesLayout) {
  StoreTournLine(t, 13, "F");
  pair(1, 1, 1, 2);
  speakers(1, "Ann", "Bo");
  // The vote counts although the test seats no judge: side 2 wins 1-0.
  t.ElimVote(1, 1, 1, 1) = 2;
  PrintElimResultSheet(t, printer, 1, {true, false, 0});
  auto texts = page(1);
  EXPECT_TRUE(has(texts, "Team B (Neg) defeated Team A (Ann & Bo)"));
  EXPECT_TRUE(has(texts, "1-0"));
  EXPECT_TRUE(has(texts, "Final Round Results"));
}

TEST_F(ElimPrints, JudgesOnCards) {
  // The zero keeps names 01 to 99 at eight characters, the length the scan below looks for.
  for (int j = 1; j <= 100; ++j) t.JudgeName[j] = "Judge " + std::string(j < 10 ? "0" : "") + std::to_string(j);
  for (int d = 1; d <= 8; ++d) {
    pair(4, d, d, 17 - d);
    // Debate d takes eleven judges from (d - 1) * 11 + 1, so the eight debates use 1 to 88.
    for (int s = 1; s <= 11; ++s) t.ElimJudge(4, 1, d, s) = static_cast<Int>((d - 1) * 11 + s);
  }
  t.ElimJudge(4, 1, 1, 1) = 500;  // no judge
  // This replaces judge 12. Names are not merged, so Judge 02 prints twice, and 87 names remain
  // once the seat with 500 is skipped.
  t.ElimJudge(4, 1, 2, 1) = 2;    // judge 2 sits twice
  PrintJudgesOnCards(t, printer, 1, 4, 2);
  EXPECT_EQ(record->pageCount(), 2);
  auto texts = page(1);
  EXPECT_TRUE(has(texts, "Judges Who Will Appear on an Octafinal Selection Sheet"));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Judge 02"), 2);
  EXPECT_FALSE(has(texts, "Judge 01"));
  // The 45th name starts the right column level with the first.
  const auto on = record->onPage(1);
  const PrintedText* first = nullptr;
  const PrintedText* right = nullptr;
  int n = 0;
  // The first condition raises n for each name before the second one tests it, so the 45th name is
  // caught there. The heading begins with Judges and does not match.
  for (const auto& x : on)
    if (x.text.rfind("Judge ", 0) == 0 && x.text.size() == 8 && ++n == 1) first = &x;
    else if (x.text.rfind("Judge ", 0) == 0 && x.text.size() == 8 && n == 45) right = &x;
  ASSERT_TRUE(first && right);
  EXPECT_DOUBLE_EQ(first->y, right->y);
  EXPECT_GT(right->x, first->x);
  // No copies: the document holds the opening line alone.
  auto empty = std::make_shared<PrintRecord>();
  Printer none{std::make_unique<RecordingBackend>(empty)};
  PrintJudgesOnCards(t, none, 1, 4, 0);
  for (const auto& x : empty->texts) EXPECT_TRUE(x.text.empty());
}

}  // namespace
}  // namespace kalv::elims
