// The standings screens whose one button prints several documents, printed
// to a real PDF file as the print dialog's PDF choice writes it: the file
// holds every document, each from a new page, in the order printed.

#include <QCheckBox>
#include <QLineEdit>

#include "PdfText.h"
#include "ResultsScreenFixture.h"

namespace kalv::test {

namespace {

// Runs standings screens that print several documents from one button and checks that they all
// land in a single PDF. SetUp builds eight teams that suit all the formats at once: they have
// pods, four-person partners, two scored rounds and a third that is only paired. The test sets a
// format, opens the screen, ticks boxes, clicks once and reads the pages back. The helper then
// walks through the pages to confirm that the titles come in print order.
struct PrintRunPdf : ResultsScreenFixture {
  void SetUp() override {
    ResultsScreenFixture::SetUp();
    for (int i = 1; i <= 8; ++i) {
      addTeam(i, "Team " + std::to_string(i));
      speakers(i, "First " + std::to_string(i), "Second " + std::to_string(i));
      // Ratings run 1, 2, 3, 4, 1, 2, 3, 4, so teams 1 and 5 share pod 1 and no pod is empty; an
      // empty one might leave its title unprinted.
      t.TeamRating[i] = static_cast<Int>(1 + (i - 1) % 4);  // pods 1-4
      t.FourPersonLock[i] = static_cast<Int>(i % 2 == 1 ? 1 : 2);
      // Partners are 1 and 2, 3 and 4 and so on, with the odd number as the affirmative half, and
      // the link is set from both sides.
      t.PartnerTeam[i] = static_cast<Int>(i % 2 == 1 ? i + 1 : i - 1);
    }
    t.MaxTeam = 8;
    // Rounds 1-3 paired, results in rounds 1-2.
    for (int r = 1; r <= 3; ++r)
      for (int a = 1; a <= 7; a += 2) {
        t.Opponent(a, r) = static_cast<Int>(a + 1);
        t.Opponent(a + 1, r) = static_cast<Int>(a);
        t.DebateSide(a, r) = 1;
        t.DebateSide(a + 1, r) = 2;
        if (r < 3) {
          t.BallotDecision(a, r, 1) = 1;
          t.BallotDecision(a + 1, r, 1) = 2;
          for (int team : {a, a + 1}) {
            // First speakers get 25 to 28 by team number, for example 28 for team 3 and 25 for
            // team 4, so the speaker orders have differences to sort by.
            t.Speaker1Points(team, r, 1) = static_cast<float>(25 + team % 4);
            t.Speaker2Points(team, r, 1) = 27;
          }
        }
      }
    StoreTournLine(t, 13, "S");
    t.ThroughRound = 0;
    t.CurrentRound = 0;
  }
};

// Each page title must begin a page after the pages of the titles before it.
void ExpectDocumentsInOrder(const std::vector<std::string>& pages, const std::vector<std::string>& titles) {
  std::size_t page = 0;
  for (const std::string& title : titles) {
    while (page < pages.size() && pages[page].find(title) == std::string::npos) ++page;
    // When a title is missing, page has reached the end, so the titles after it are reported as
    // well; the first message is the one to look at.
    EXPECT_LT(page, pages.size()) << "no page of \"" << title << "\" in its place";
    // Stepping past the page found makes the next title need a later page, so two documents
    // sharing a page fail.
    ++page;
  }
}

TEST_F(PrintRunPdf, OneButtonPrintsEveryDocumentIntoOneFile) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  struct Case {
    const char* name;
    char format;
    const char* screen;
    std::vector<const char*> ticked;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {"team order",
       '1',
       "frm6TeamOrder",
       {"chkNPDA"},
       {"Prelim Contestants", "Top 5 Prelim Contestants", "Qualifiers for Elimination Rounds",
        "Prelim Contestant Records After Round 2"}},
      {"team order by pods",
       'U',
       "frm6TeamOrder",
       {},
       {"Team Order for Pod 1", "Team Order for Pod 2", "Team Order for Pod 3", "Team Order for Pod 4",
        "Top 5 Prelim Contestants", "Qualifiers for Elimination Rounds"}},
      {"speaker order",
       '8',
       "frm6SpeakerOrder",
       {"chkInclude1"},
       {"Prelim Speakers in Order", "Top Ten Speakers", "Top Twenty Speakers", "Affirmative Speakers in Order",
        "Negative Speakers in Order"}},
      {"four-person order",
       '8',
       "frm6Teams4InOrder",
       {},
       {"Affirmative Prelim Contestants", "Negative Prelim Contestants", "Top Four Person Teams"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setFormat(c.format);
    StoreTournLine(t, 13, "S");
    // The case's index in the array names its own output place, 0 for the first, which keeps the
    // PDFs of the cases apart.
    PdfPrinters pdf(folder.path() + "/" + std::to_string(&c - cases));
    open(c.screen);
    for (const char* box : c.ticked) get<QCheckBox>(box)->setChecked(true);
    click("cmdProceed");
    // One question for the whole run shows that the documents share a single choice of printer;
    // asking again for each would split them up.
    ASSERT_EQ(pdf.asked, 1);
    const std::vector<std::string> pages = pdf.lastPages();
    // Each document needs at least one page of its own, and a long one may take more, so this is a
    // lower bound.
    EXPECT_GE(pages.size(), c.titles.size());
    ExpectDocumentsInOrder(pages, c.titles);
    EXPECT_FALSE(stillOpen(c.screen));
  }
}

}  // namespace
}  // namespace kalv::test
