// The elimination strike cards: the directions cut into lines, three cards
// per debate with the sorted panel, and the screen's return.

#include <QPlainTextEdit>

#include "ScreenFixture.h"
#include "ElimSchedFixture.h"
#include "PageBounds.h"
#include "elims/printouts/ElimStrikeCards.h"

namespace kalv::test {

namespace {

// Checks the strike cards on two levels: the cutting of directions into lines and the printing
// called directly, then the same printing driven through the screen frm8XSheets. The direct tests
// fill the tournament t with teams, pairings and panels, set CurrentElimRound, and read the
// recorded pages back as texts with their fonts. CurrentElimRound must be set before printing,
// since it picks the level whose debates get cards. Each debate gives three cards in a fixed
// order: one for each team, then the director's.
struct ElimStrike : ElimSchedFixture {};

TEST_F(ElimStrike, DirectionLines) {
  const auto lines = StrikeDirectionLines(kStrikeDirections);
  ASSERT_EQ(lines.size(), 4u);
  const std::size_t sizes[] = {51, 51, 51, 23};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i].size(), sizes[i]) << lines[i];
  EXPECT_TRUE(StrikeDirectionLines("").empty());
  // Fewer than three characters make no line at all: "ab" is dropped while "abc" is kept.
  EXPECT_TRUE(StrikeDirectionLines("ab").empty());
  EXPECT_EQ(StrikeDirectionLines("abc"), std::vector<std::string>{"abc"});
  // Lines are cut only at blanks, so 200 characters without one stay a single line however long.
  EXPECT_EQ(StrikeDirectionLines(std::string(200, 'x')), std::vector<std::string>{std::string(200, 'x')});
  // One or two characters after the cutting blank are not printed.
  const std::string fifty(50, 'y');
  EXPECT_EQ(StrikeDirectionLines(fifty + " ok"), std::vector<std::string>{fifty});
  EXPECT_EQ(StrikeDirectionLines(fifty + " oks"), (std::vector<std::string>{fifty, "oks"}));
  // At most ten lines.
  std::string many;
  // Twelve pieces of 50 characters, each with its blank, would make twelve lines, two more than
  // the limit.
  for (int i = 0; i < 12; ++i) many += fifty + " ";
  EXPECT_EQ(StrikeDirectionLines(many).size(), 10u);
}

TEST_F(ElimStrike, QuarterfinalCardsWithSortedPanels) {
  for (int i = 1; i <= 8; ++i) addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
  // Seeds pair to a sum of 9 (1 v 8, 2 v 7 and so on), so four debates at three cards each give
  // the 12 pages expected below.
  for (int d = 1; d <= 4; ++d) pair(3, d, d, 9 - d);
  t.SchoolName[1] = "Bayside";
  // A school name of blanks counts as none: Moss, with 402, prints without parentheses, while
  // Young, with 401, gets "(Bayside)".
  t.SchoolName[2] = "   ";
  judge(1, "Young, Ida", 401);
  judge(2, "Adams, Bo", 0);
  judge(3, "Moss, Cy", 402);
  // The 0 leaves a gap in the panel. The card must skip it and list the other three by name, not
  // in slot order.
  seat(3, 1, {1, 0, 2, 3});
  room(5, "Hall 5");
  t.ElimRoom(3, 1, 1) = 5;
  t.CurrentElimRound = 3;
  PrintStrikeCards(t, printer, "Strike one.");
  EXPECT_EQ(record->pageCount(), 12);
  EXPECT_TRUE(has(page(1), "Strike Card for Team 1"));
  EXPECT_TRUE(has(page(2), "Strike Card for Team 8"));
  EXPECT_TRUE(has(page(3), "Official Strike Card for Tournament Director"));
  EXPECT_TRUE(has(page(4), "Strike Card for Team 2"));
  EXPECT_TRUE(has(page(1), " Debate between Team 1 & Team 8 in the Hall 5 room"));
  EXPECT_TRUE(has(page(1), "Directions:"));
  EXPECT_TRUE(has(page(1), "Strike one."));
  std::vector<std::string> judges;
  for (const auto& x : record->onPage(3))
    if (x.text.find(", ") != std::string::npos && x.font.size == 14) judges.push_back(x.text);
  EXPECT_EQ(judges, (std::vector<std::string>{"Adams, Bo", "Moss, Cy", "Young, Ida (Bayside)"}));
  // A debate without judges: an empty list.
  for (const auto& x : record->onPage(4)) EXPECT_NE(x.font.size == 14 && !x.text.empty(), true) << x.text;
  EXPECT_TRUE(t.ScratchTexts[16].empty());
}

// A full panel of eleven judges under ten lines of directions does not fit
// one page: the card goes on on a new page under its title, and nothing is
// printed below the page. Every card still lists its whole panel.
TEST_F(ElimStrike, ALongCardGoesOnUnderItsTitle) {
  addTeam(1, "Team 1", 1, 401);
  addTeam(2, "Team 2", 1, 402);
  pair(1, 1, 1, 2);
  t.SchoolName[1] = "Bayside Preparatory Academy";
  std::vector<int> panel;
  for (int j = 1; j <= 11; ++j) {
    // Numbers run from 11 to 21, all of two digits, so sorting the names as text keeps them in
    // number order.
    judge(j, "Judgename, Number " + std::to_string(10 + j), 401);
    panel.push_back(j);
  }
  seat(1, 1, panel);
  t.CurrentElimRound = 1;
  std::string directions;
  for (int i = 0; i < 12; ++i) directions += std::string(50, 'd') + " ";
  ASSERT_EQ(StrikeDirectionLines(directions).size(), 10u);
  PrintStrikeCards(t, printer, directions);
  for (const std::string& problem : PastTheBottom(*record)) ADD_FAILURE() << problem;
  ASSERT_GT(record->pageCount(), 3);
  const char* const titles[] = {"Strike Card for Team 1", "Strike Card for Team 2",
                                "Official Strike Card for Tournament Director"};
  // The debate line stands only on a card's first page, so meeting it starts the next card. The
  // count of judges runs on over continuation pages, and is checked when the next card begins or,
  // for the last card, after the loop.
  int card = -1, listed = 0;
  for (int n = 1; n <= record->pageCount(); ++n) {
    const auto texts = page(n);
    // No room is assigned, which leaves two blanks before "room".
    const bool first = has(texts, " Debate between Team 1 & Team 2 in the  room");
    if (first) {
      if (card >= 0) EXPECT_EQ(listed, 11) << titles[card];
      ++card, listed = 0;
    }
    ASSERT_GE(card, 0);
    EXPECT_TRUE(has(texts, titles[card])) << "page " << n;
    for (const auto& x : record->onPage(n)) listed += x.text.rfind("Judgename, Number ", 0) == 0;
  }
  EXPECT_EQ(card, 2);
  EXPECT_EQ(listed, 11);
}

TEST_F(ElimStrike, OnlyOctafinalsToTheFinal) {
  // A pairing is stored at level 5, so the empty printout comes from the level and not from a lack
  // of debates.
  pair(5, 1, 1, 2);
  t.CurrentElimRound = 5;
  PrintStrikeCards(t, printer, kStrikeDirections);
  EXPECT_EQ(record->pageCount(), 0);
  EXPECT_TRUE(record->texts.empty());
}

struct ElimStrikeScreen : ScreenFixture<ElimStrike> {};

TEST_F(ElimStrikeScreen, DefaultDirectionsPrintAndReturnByJudgeSystem) {
  t.CurrentElimRound = 1;
  pair(1, 1, 1, 2);
  StoreTournLine(t, 15, "2");
  open("frm8XSheets");
  EXPECT_EQ(get<QPlainTextEdit>("txtSchedBottom")->toPlainText().toStdString(), kStrikeDirections);
  // The line break must come out as a blank, or the two typed lines would not be found below as
  // one text.
  get<QPlainTextEdit>("txtSchedBottom")->setPlainText("Line one\nline two of them");
  click("cmdProceed");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_EQ(printers.last().pageCount(), 3);
  EXPECT_NE(printers.last().find("Line one line two of them"), nullptr);
  EXPECT_TRUE(stillOpen("frm7SchedJudgesRestJP"));
  EXPECT_FALSE(stillOpen("frm8XSheets"));
}

TEST_F(ElimStrikeScreen, NdtReturnsToTheCircleStrikeScreen) {
  t.CurrentElimRound = 2;
  StoreTournLine(t, 15, "2");
  setFormat('5');
  open("frm8XSheets");
  // This text must not outlive the screen: leaving by the menu button prints nothing, and the
  // reopened box starts from kStrikeDirections.
  get<QPlainTextEdit>("txtSchedBottom")->setPlainText("changed");
  click("cmdMainMenu");
  EXPECT_TRUE(stillOpen("frm7SchedJudgesRest"));
  EXPECT_TRUE(printers.runs.empty());
  // Opened again, the directions are the default ones.
  t.ScreenOpen = 0;
  open("frm8XSheets");
  EXPECT_EQ(get<QPlainTextEdit>("txtSchedBottom")->toPlainText().toStdString(), kStrikeDirections);
}

}  // namespace
}  // namespace kalv::test
