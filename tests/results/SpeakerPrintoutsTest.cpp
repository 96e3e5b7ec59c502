// The speaker order printouts and their text copy.

#include "ResultsFixture.h"
#include "results/SpeakerOrderPrint.h"
#include "results/StandingsLines.h"

namespace kalv::results {

namespace {

// Speaker lists are printed to a recording printer, and the full list also writes a text copy
// whose lines it returns. Tests set the speakers and their order, print, and then compare the
// recorded page texts, the returned lines and the file. The printer and its record last for the
// whole test, so a second print adds another document, and the helpers look at the latest one
// unless told otherwise.
struct SpeakerPrintouts : test::ResultsFixture {
  std::shared_ptr<PrintRecord> record;
  // The record has to be declared before the printer, whose initializer takes its address.
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&record);
  SpeakerPrintOptions options(const std::string& limit = "999", bool schools = false) { return {limit, schools}; }
  void setUpSpeakers(int teamsCount) {
    std::vector<std::pair<int, int>> places;
    for (int i = 1; i <= teamsCount; ++i) {
      addTeam(i, "Team " + std::to_string(i));
      speakers(i, "First " + std::to_string(i), "Second " + std::to_string(i));
      // Team i takes places 2i - 1 and 2i, so team 3 holds places 5 and 6.
      places.emplace_back(i, 1);
      places.emplace_back(i, 2);
    }
    speakerOrder(places);
  }
  // The place texts printed in a document, in order.
  std::vector<std::string> places(int document = 0) {
    std::vector<std::string> out;
    const int doc = document == 0 ? record->documents : document;
    // A place is known by its closing dot and by standing in the left 4 percent of the page, which
    // keeps out other texts that end in a dot.
    for (const auto& x : record->texts)
      if (x.document == doc && !x.text.empty() && x.text.back() == '.' && x.x < printer->width() * 0.04)
        out.push_back(x.text);
    return out;
  }
  std::string listPath(int d = 1) { return t.dataPath("SpeakerListD" + std::to_string(d) + ".txt"); }
};

TEST_F(SpeakerPrintouts, FullListPrintsAndWritesTheTextCopy) {
  setUpSpeakers(2);
  t.SpeakerTieValues(1, 1, 1) = "57";
  t.SpeakerTieValues(1, 2, 1) = "28.5";
  // Comes out as "3." in the text copy. Column 3 was not set, so its field is empty and two
  // semicolons meet before the 3.
  t.SpeakerTieValues(1, 4, 1) = "2.999";
  auto file = PrintSpeakerOrder(t, *printer, options());
  EXPECT_EQ(places(), (std::vector<std::string>{"1.", "2.", "3.", "4."}));
  EXPECT_TRUE(has(texts(*record), "First 1 (Team 1)"));
  EXPECT_TRUE(has(texts(*record), "Prelim Speakers in Order"));
  ASSERT_EQ(file.size(), 4u);
  EXPECT_EQ(file[0], "1.;\"First 1\";\"Team 1\";57;28.5;;3.;;;;");
  EXPECT_EQ(readTextLines(listPath()), file);
  // Comparing lines says nothing about how they end, so the raw bytes are searched as well.
  EXPECT_NE(readFileBytes(listPath()).find("\r\n"), std::string::npos);
}

// The text copy is for spreadsheets: the name fields are quoted (a ";"
// splits nothing, a quote is doubled) and a name that would start a formula
// gets an apostrophe before it, as in the comma-delimited team order.
TEST_F(SpeakerPrintouts, TheTextCopyGuardsItsNamesForSpreadsheets) {
  addSchool(401);
  // Slot 1 belongs to school 401. The name is set after addSchool so that it replaces "School
  // 401".
  t.SchoolName[1] = "North; South";
  addTeam(1, "=HYPERLINK(1)", 1, 401);
  addTeam(2, "Say \"Hi\"");
  speakers(1, "Lee; Ann", "");
  speakers(2, "+Plus", "");
  speakerOrder({{1, 1}, {2, 1}});
  auto file = PrintSpeakerOrder(t, *printer, options("9", true));
  ASSERT_EQ(file.size(), 2u);
  // The apostrophe goes inside the quotes, at the front of the joined team and school text.
  const std::string first = "1.;\"Lee; Ann\";\"'=HYPERLINK(1) -- North; South\";";
  const std::string second = "2.;\"'+Plus\";\"Say \"\"Hi\"\" -- \";";
  EXPECT_EQ(file[0].substr(0, first.size()), first);
  EXPECT_EQ(file[1].substr(0, second.size()), second);
  EXPECT_EQ(readTextLines(listPath()), file);
}

TEST_F(SpeakerPrintouts, LimitCutsThePrintAndTheFile) {
  setUpSpeakers(5);
  // Five teams give ten speakers, and the limit keeps the first five on paper and in the file
  // alike.
  EXPECT_EQ(PrintSpeakerOrder(t, *printer, options("5")).size(), 5u);
  EXPECT_EQ(readTextLines(listPath()).size(), 5u);
  // A limit that is no number prints the headings only and empties the file.
  EXPECT_TRUE(PrintSpeakerOrder(t, *printer, options("abc")).empty());
  EXPECT_TRUE(readTextLines(listPath()).empty());
  EXPECT_TRUE(has(texts(*record), "H/L"));
}

TEST_F(SpeakerPrintouts, LongTextsAreCutOnPaperButNotInTheFile) {
  addSchool(401);
  addTeam(1, "A Team Whose Name Is Quite Long", 1, 401);
  addTeam(2, "Short");
  speakers(1, "Bartholomew Longname", "");
  speakerOrder({{1, 1}, {2, 1}});
  auto file = PrintSpeakerOrder(t, *printer, options("9", true));
  const std::string whole = "Bartholomew Longname (A Team Whose Name Is Quite Long -- School 401)";
  // The text is cut after 45 characters and closed again: "Bartholomew Longname (A Team Whose Name
  // Is Qu)".
  EXPECT_TRUE(has(texts(*record), whole.substr(0, 45) + ")"));
  EXPECT_EQ(file[0].substr(0, 74), "1.;\"Bartholomew Longname\";\"A Team Whose Name Is Quite Long -- School 401\";");
  // A team without a school keeps the " -- ".
  EXPECT_EQ(file[1].substr(0, 18), "2.;\"\";\"Short -- \";");
}

TEST_F(SpeakerPrintouts, AFourHundredTeamDivisionListsEverySpeaker) {
  setUpSpeakers(400);
  auto file = PrintSpeakerOrder(t, *printer, options());
  // Two speakers for each of 400 teams, with nothing lost under a limit of 999.
  EXPECT_EQ(file.size(), 800u);
  EXPECT_EQ(readTextLines(listPath()).size(), 800u);
  EXPECT_EQ(file.back().substr(0, 5), "800.;");
}

TEST_F(SpeakerPrintouts, TopTenAndTopTwentyCutByPosition) {
  setUpSpeakers(15);
  // The limit of 1 has no effect here: this list stops at ten of the thirty speakers by itself.
  PrintTopTenSpeakers(t, *printer, options("1"));
  EXPECT_EQ(places().size(), 10u);
  EXPECT_TRUE(has(texts(*record), "Top Ten Speakers"));
  PrintTopTwentySpeakers(t, *printer, options());
  EXPECT_EQ(places().size(), 20u);
  // Five headings only.
  EXPECT_FALSE(has(texts(*record), "J VAR"));
  EXPECT_TRUE(has(texts(*record), "OppWn"));
}

TEST_F(SpeakerPrintouts, SideListsTakeTheLockedTeamsNumberedFromOne) {
  setUpSpeakers(5);
  // A lock of 1 puts a team on the affirmative list and 2 on the negative list. Teams 2 and 4 have
  // no lock and appear on neither.
  t.FourPersonLock[1] = 2;
  t.FourPersonLock[3] = 1;
  t.FourPersonLock[5] = 1;
  PrintAffSpeakers(t, *printer, options());
  // Teams 3 and 5 give four speakers. They are numbered afresh, although team 3's first speaker is
  // fifth in the full order.
  EXPECT_EQ(places(), (std::vector<std::string>{"1.", "2.", "3.", "4."}));
  EXPECT_TRUE(has(texts(*record), "First 3 (Team 3)"));
  EXPECT_FALSE(has(texts(*record), "First 2 (Team 2)"));
  PrintNegSpeakers(t, *printer, options());
  EXPECT_EQ(places().size(), 2u);
  EXPECT_TRUE(has(texts(*record), "Negative Speakers in Order"));
}

}  // namespace
}  // namespace kalv::results
