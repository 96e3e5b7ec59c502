// One page of each elimination label and ballot layout as a real PDF, with
// its text read back.

#include "ElimBallotFixture.h"
#include "PdfText.h"
#include "data/print/PagedBackend.h"

namespace kalv::elims {

namespace {

// Seats one judge over a final, prints it through each label and ballot layout into a real PDF and
// looks for a few telling texts in what pdftotext reads back. SetUp places the teams, the judge
// and the room before it builds the list, because the pages are printed from that list. Positions
// and fonts are not looked at here.
struct ElimBallotPdf : test::ElimBallotFixture {
  void SetUp() override {
    ElimBallotFixture::SetUp();
    addTeam(1, "Alpha AB");
    addTeam(2, "Beta CD");
    speakers(1, "Ann Lee", "Bo Park");
    judge(1, "Adams, Ann");
    debate(1, 1, 1, 2, {1}, 3);
    t.RoomName[3] = "Hall 3";
    build(1);
  }
  std::string pdfOf(const std::function<void(Printer&)>& layout) {
    const std::string pdf = folder.file("elim.pdf");
    {
      // The inner block ends the printer's life before PdfText opens the file, so the page is read
      // only after its writer is gone.
      auto p = MakePdfPrinter(pdf);
      layout(*p);
      p->endDoc();
    }
    return PdfText(pdf);
  }
};

TEST_F(ElimBallotPdf, EveryLayoutAsAPdfPage) {
  // Without the external reader there is nothing to compare, so the test is skipped rather than
  // failed.
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  const ElimBallotJob job;
  struct Case {
    const char* name;
    std::function<int(Tournament&, Printer&)> run;
    std::vector<std::string> texts;
  } cases[] = {
      {"labels",
       [](Tournament& t, Printer& p) { return PrintElimLabels(t, p, {}); },
       {"Adams, Ann", "Alpha AB vs Beta CD", "Room: Hall 3", "Varsity Policy -- Final Round"}},
      {"standard",
       [&](Tournament& t, Printer& p) { return PrintElimFullBallots(t, p, src, job); },
       {"FINAL", "Adams, Ann", "SPRING CLASSIC", "AFFIRMATIVE", "COMMENTS & REASON FOR DECISION:"}},
      {"uil",
       [&](Tournament& t, Printer& p) { return PrintUilCxBallots(t, p, src, job); },
       {"CROSS-EXAMINATION DEBATE BALLOT", "Alpha AB is meeting Beta CD", "Round: FINAL", "Judge Affiliation"}},
      {"forum",
       [&](Tournament& t, Printer& p) { return PrintPublicForumBallots(t, p, src, job); },
       {"Order/Time Limits of Speeches", "Before EVERY round", "(Ann Lee & Bo Park)"}},
      {"corvane",
       [&](Tournament& t, Printer& p) { return PrintCorvanePfBallots(t, p, src, job); },
       {"Team: Alpha AB", "Speaker: ______: Ann Lee", "(1, 2, 3, OR 4)"}},
      {"ld",
       [&](Tournament& t, Printer& p) { return PrintLdBallots(t, p, src, job); },
       {"Lincoln Douglas Debate Ballot", "NAME/CODE OF NEGATIVE", "Reasons for Decision"}},
  };
  for (const Case& c : cases) {
    // Each layout must report 1, as the final has a single seated judge; c.name tells in a failure
    // which layout it was.
    const std::string text = pdfOf([&](Printer& p) { EXPECT_EQ(c.run(t, p), 1) << c.name; });
    for (const std::string& want : c.texts) EXPECT_NE(text.find(want), std::string::npos) << c.name << ": " << want;
  }
}

}  // namespace
}  // namespace kalv::elims
