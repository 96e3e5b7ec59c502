// The league ballot forms: the facts of a ballot, the Lincoln-Douglas and
// public forum pages on the recording printer, and each as a PDF.

#include "BallotFixture.h"
#include "PdfText.h"
#include "printouts/LeagueBallots.h"
#include "data/print/PagedBackend.h"

namespace kalv::test {

namespace {

// Teams 1 and 2 meet in room 5 before judges 7 and 8, which gives two ballots for one debate. The
// tests either ask for the composed facts of one ballot, or print through run() and look up texts
// in the record. That record belongs to the latest run only, so anything to be compared across
// runs has to be saved first.
struct LeagueBallots : BallotFixture {
  BallotOptions o;
  BallotSources src;
  std::shared_ptr<PrintRecord> rec;
  std::unique_ptr<Printer> printer;
  void SetUp() override {
    BallotFixture::SetUp();
    t.SchoolName[1] = "LH Lincoln";
    t.SchoolName[2] = "EW East";
    addTeam(1, "Lincoln High AB  ", 1, 401);
    addTeam(2, "East West JK", 1, 402);
    speakers(1, "Ann First", "Al Second");
    speakers(2, "Bea First", "Bo Second");
    t.JudgeName[7] = "Moss, Ann";
    t.JudgeName[8] = "Zane, Al";
    t.RoomName[5] = "Room 101";
    debate(1, 2, 5, 0, 7, 8);
    t.PrelimJudges = 2;
    // The codes are taken from the school names, so this has to follow them: "LH Lincoln" and "EW
    // East" give LH and EW. A test that changes a school name later must extract again.
    ExtractSchoolPrefixes(t, src.prefixes);
  }
  BallotFacts facts(int team, int division, int slot, LeagueForm form) {
    BallotFacts f;
    // The key is the division digit, the judge slot digit and then the team, so division 2 and
    // slot 1 begin with "21". The division comes from the key, which lets a test ask for the same
    // debate as a ballot of another division.
    const std::string key = std::to_string(division) + std::to_string(slot) + R3(team);
    // A failed composition is reported but does not stop the test; the caller then compares
    // whatever f holds.
    EXPECT_TRUE(ComposeBallotFacts(t, key, o, src, form, f));
    return f;
  }
  template <typename Run>
  int run(Run r) {
    // A new printer and record for each run keep the page numbers starting at 1 and leave no texts
    // from the run before.
    printer = MakeRecordingPrinter(&rec);
    // The forms print from the ballot list, so it is rebuilt here after the test has made its
    // changes to debates, judges and divisions. The job's own result, the number of ballots, is
    // passed back.
    BuildBallotList(t, 1, false);
    return r(*printer);
  }
  int ld(PaperSize paper = PaperSize::Letter) {
    return run([&](Printer& p) { return PrintLDBallots(t, p, o, paper); });
  }
  int forum() {
    return run([&](Printer& p) { return PrintForumBallots(t, p, o, src); });
  }
  int points() {
    return run([&](Printer& p) { return PrintForumPointsBallots(t, p, o, src); });
  }
  // The whole text must match, trailing blanks included, and only on the given page. The second
  // judge's ballot is on page 2, so its texts need the page argument.
  const PrintedText* find(const std::string& text, int page = 1) const {
    for (const auto& x : rec->texts)
      if (x.page == page && x.text == text) return &x;
    return nullptr;
  }
  const PrintedText* startingWith(const std::string& text, int page = 1) const {
    // Asking rfind to search from position 0 makes this a test of the prefix: a match further
    // along in the text does not count.
    for (const auto& x : rec->texts)
      if (x.page == page && x.text.rfind(text, 0) == 0) return &x;
    return nullptr;
  }
};

TEST_F(LeagueBallots, FactsOfABallot) {
  BallotFacts f = facts(1, 1, 1, LeagueForm::PublicForum);
  EXPECT_EQ(f.roundNumber, "3");
  EXPECT_EQ(f.judgeLine, "Moss, Ann");
  EXPECT_EQ(f.roomLine, "Room: Room 101");
  EXPECT_EQ(f.startLine, "Start: ASAP");
  EXPECT_EQ(f.divisionLine, " (Lincoln High AB vs. East West JK)");
  // The codes appear without the rest of the school name, joined by a slash in the order team,
  // opponent.
  EXPECT_EQ(f.schoolCodePair, "LH / EW");
  EXPECT_EQ(f.title, "SPRING CLASSIC");
  EXPECT_EQ(f.place, "Lincoln, Nebraska");
  EXPECT_EQ(f.teamSpeaker2, "Al Second");
  EXPECT_EQ(f.opponentSpeaker1, "Bea First");
  // The team name keeps its two stored trailing blanks, although the division line above shows the
  // same name trimmed.
  EXPECT_EQ(f.teamName, "Lincoln High AB  ");
  // Lincoln-Douglas: a division without a name gives the tournament's name.
  EXPECT_EQ(facts(1, 1, 1, LeagueForm::LincolnDouglas).divisionLine, "Spring Classic");
  // This line holds the name of division 1. While it is blank the Lincoln-Douglas form falls back
  // to the tournament's name; once filled, it wins.
  t.TournLines[4] = "Open LD";
  EXPECT_EQ(facts(1, 1, 1, LeagueForm::LincolnDouglas).divisionLine, "Open LD");
  // No judge, no room.
  t.BallotJudge(1, 3, 3) = 0;
  t.DebateRoom(1, 3) = 0;
  // Slot 3 is asked for because its judge has just been set to 0. The missing judge becomes a line
  // to write on, and the missing room sends the reader to the tab room.
  f = facts(1, 1, 3, LeagueForm::LincolnDouglas);
  EXPECT_EQ(f.judgeLine, "____________");
  EXPECT_EQ(f.roomLine, "Room: Check with Tab Room");
  // Ranks are asked unless the ballot's division records none or has one person.
  setDivision(2, 2, 1, 30, 0);
  // Division 2 has two persons but records no ranks; division 3 records them but has one person.
  // Each fails one of the two conditions, while division 1 meets both.
  setDivision(3, 1, 0, 30, 0);
  EXPECT_TRUE(facts(1, 1, 1, LeagueForm::PublicForumPoints).ranksAsked);
  EXPECT_FALSE(facts(1, 2, 1, LeagueForm::PublicForumPoints).ranksAsked);
  EXPECT_FALSE(facts(1, 3, 1, LeagueForm::PublicForumPoints).ranksAsked);
  // Division 0 must still compose, and the public forum line still opens with the bracket before
  // the two teams.
  EXPECT_EQ(facts(1, 0, 1, LeagueForm::PublicForum).divisionLine.substr(0, 2), " (");
}

TEST_F(LeagueBallots, SchoolCodePairs) {
  // The slash comes with the first code, even when the second is empty. Without a first code the
  // second stands alone, so the result is "EW" and not " / EW".
  struct Case {
    const char *a, *b, *pair;
  } cases[] = {{"LH", "EW", "LH / EW"}, {"LH", "", "LH / "}, {"", "EW", "EW"}, {"", "", ""}};
  for (const Case& c : cases) EXPECT_EQ(SchoolCodePair(c.a, c.b), c.pair);
  t.SchoolName[2] = "Eastwood";  // no code
  ExtractSchoolPrefixes(t, src.prefixes);
  // Cleared by hand so that the case holds whatever the extraction makes of a one-word name.
  src.prefixes[2].clear();
  EXPECT_EQ(facts(1, 1, 1, LeagueForm::PublicForum).schoolCodePair, "LH / ");
}

TEST_F(LeagueBallots, FlightLinesFollowEachBallotsOwnDivision) {
  // The third time is blank, so the Flight C times expected below cannot have come from these
  // options.
  o.times = {"8:00", "9:30", ""};
  setDivision(2, 2, 0, 30, 1);  // division 2 is flighted, division 1 is not
  // The flight stored with the debate counts only if the ballot's division is flighted: flight 2
  // in division 1 still gives a plain start line. Flight C has times of its own only on the
  // Lincoln-Douglas form, 4:30 in round 1 and 5:30 in round 4. In round 3, or on the public forum
  // form, flight 3 falls back to the Flight A line with the first time.
  struct Case {
    int division, flight, round;
    LeagueForm form;
    const char* line;
  } cases[] = {
      {1, 2, 3, LeagueForm::LincolnDouglas, "Start: 8:00"},
      {2, 1, 3, LeagueForm::LincolnDouglas, "Flight A: Start 8:00"},
      {2, 2, 3, LeagueForm::PublicForum, "Flight B: Start 9:30"},
      {2, 3, 1, LeagueForm::LincolnDouglas, "Flight C: Start 4:30 p.m."},
      {2, 3, 4, LeagueForm::LincolnDouglas, "Flight C: Start 5:30 p.m."},
      {2, 3, 3, LeagueForm::LincolnDouglas, "Flight A: Start 8:00"},
      {2, 3, 1, LeagueForm::PublicForum, "Flight A: Start 8:00"},
  };
  for (const Case& c : cases) {
    // The round is set before debate(), which takes no round argument, and facts() then reads the
    // same round.
    t.CurrentRound = static_cast<Int>(c.round);
    debate(1, 2, 5, c.flight, 7);
    EXPECT_EQ(facts(1, c.division, 1, c.form).startLine, c.line) << c.division << " " << c.flight << " " << c.round;
  }
}

TEST_F(LeagueBallots, LincolnDouglasPagesOneForEachJudgeInTheRange) {
  // One debate with two judges gives two ballots, one page each, in the order Moss, Zane.
  EXPECT_EQ(ld(), 2);
  EXPECT_EQ(rec->pageCount(), 2);
  ASSERT_NE(find("Affirmative: Lincoln High AB  "), nullptr);  // as stored, no school code
  EXPECT_NE(find("Negative: East West JK"), nullptr);
  EXPECT_NE(find("Moss, Ann", 1), nullptr);
  EXPECT_NE(find("Zane, Al", 2), nullptr);
  EXPECT_NE(find("National Forensic League Lincoln Douglas Debate Ballot"), nullptr);
  EXPECT_NE(find("Room: Room 101"), nullptr);
  EXPECT_NE(find("3"), nullptr);
  // The judge range, typed in lower case.
  o.rangeStart = "m";
  // The range m to n takes in "Moss, Ann" and leaves out "Zane, Al", so the count falls from 2 to
  // 1. The stored names start with capitals, so the comparison has to ignore case.
  o.rangeEnd = "n";
  EXPECT_EQ(ld(), 1);
  EXPECT_NE(find("Moss, Ann"), nullptr);
  // Nothing in range: no ballot, and the printer wastes no blank sheet.
  o.rangeStart = "x";
  o.rangeEnd = "y";
  EXPECT_EQ(ld(), 0);
  EXPECT_TRUE(rec->texts.empty());
}

TEST_F(LeagueBallots, LincolnDouglasOnLegalPaperGrowsOnlyBelowTheCommentHeadings) {
  ld(PaperSize::Letter);
  // Copied, because the next ld() points rec at a new record.
  const PrintRecord letter = *rec;
  ld(PaperSize::Legal);
  const PrintRecord legal = *rec;
  ASSERT_EQ(legal.pages.front().setup.paper, PaperSize::Legal);
  // Finds the height of the first text on page 1 that begins with the prefix, since several of
  // these lines go on with names or blanks to fill in. It gives -1 if there is none.
  auto yOf = [](const PrintRecord& r, const std::string& prefix) {
    for (const auto& x : r.texts)
      if (x.page == 1 && x.text.rfind(prefix, 0) == 0) return x.y;
    return -1.0;
  };
  // These sit at fixed heights, so the longer sheet must not move them; the extra length goes to
  // the writing space below the headings.
  for (const char* above : {"Affirmative: ", "1. ", "Description:", "Comments"})
    EXPECT_DOUBLE_EQ(yOf(letter, above), yOf(legal, above)) << above;
  for (const char* below : {"Reasons for Decision", "Based on my evaluation", "Judge's Signature"})
    EXPECT_GT(yOf(legal, below), yOf(letter, below)) << below;
  // This line hangs on the page height: 0.87 of it is 13154.4 on letter and 16912.8 on legal
  // paper.
  EXPECT_DOUBLE_EQ(yOf(letter, "Based on my evaluation"), 0.87 * 15120);
  EXPECT_DOUBLE_EQ(yOf(legal, "Based on my evaluation"), 0.87 * 19440);
}

TEST_F(LeagueBallots, PublicForumPageWithTheInstructionSplitAtABlank) {
  // The text is 94 + 1 + 25 = 120 characters long. The blank it breaks at belongs to neither half,
  // which is why both are looked up without it.
  o.instruction = std::string(94, 'a') + " " + std::string(25, 'b');  // first blank from 90 at 95
  EXPECT_EQ(forum(), 2);
  EXPECT_NE(find(std::string(94, 'a')), nullptr);
  const PrintedText* second = find(std::string(25, 'b'));
  ASSERT_NE(second, nullptr);
  // The second half starts at the left margin, 5 percent of the width or 576, and not where the
  // first half ended.
  EXPECT_NEAR(second->x, 0.05 * 11520, 1);
  EXPECT_NE(find("LH / EW"), nullptr);
  EXPECT_NE(find(" (Lincoln High AB vs. East West JK)"), nullptr);
  EXPECT_NE(startingWith("Team Points"), nullptr);
  EXPECT_NE(startingWith("                 PLEASE DO NOT FILL"), nullptr);
  const PrintedText* sig = startingWith("Judge Signature & Affiliation/Occupation: ");
  ASSERT_NE(sig, nullptr);
  // The label is 42 characters with its final blank, and the other 87 are the line to sign on. The
  // points page has one more, 88.
  EXPECT_EQ(sig->text.size(), 42u + 87u);
  EXPECT_DOUBLE_EQ(sig->y, 15120 - 1000);
  // The side is circled on the points page only; here the page has the team points instead.
  EXPECT_EQ(find("Circle Side: Pro  Con"), nullptr);
  EXPECT_EQ(find("Crossfire (1&2)")->font.name, "Arial");
}

TEST_F(LeagueBallots, PointsPageNamesTheDebatersAndAsksForALowPointWin) {
  const std::string ranks = "Pts (20 to 30): ______ Rks (1/4): ____ for ";
  o.lowPointWin = false;
  EXPECT_EQ(points(), 2);
  // The height is kept as a number because the later points() call replaces the record. With the
  // low point question added, the comments must start further down than this.
  const double withoutLine = startingWith("Comments to Debaters")->y;
  EXPECT_NE(find(ranks + "Ann First"), nullptr);
  EXPECT_NE(find(ranks + "Bo Second"), nullptr);
  EXPECT_NE(find("Team: Lincoln High AB  Circle Side: Pro  Con"), nullptr);
  EXPECT_EQ(startingWith("Team Points"), nullptr);
  EXPECT_EQ(find("Low Point Win? (  Yes   No   )"), nullptr);
  EXPECT_EQ(startingWith("Judge Signature")->text.size(), 42u + 88u);
  o.lowPointWin = true;
  // With two persons and no ranks recorded, the line for each debater changes its wording: it asks
  // for speaker points alone and has no place for a rank.
  setDivision(1, 2, 1, 30, 0);  // no ranks
  points();
  EXPECT_NE(find("Low Point Win? (  Yes   No   )"), nullptr);
  EXPECT_GT(startingWith("Comments to Debaters")->y, withoutLine);
  EXPECT_NE(find("Speaker Points (20 to 30): __________ for Bea First"), nullptr);
}

TEST_F(LeagueBallots, UilBallotFilledInWithTheDebate) {
  // Only judge 8 is hired, so the two pages of one job show both styles of the judge's name.
  t.JudgeHired[8] = 1;
  t.TournLines[4] = "Varsity CX";
  // A long speaker name is set smaller to fit: these 20 characters print at size 8, while the 9 of
  // "Bea First" stay at size 9.
  speakers(2, "Bea First", "Bartholomew Longname");  // 20 characters
  EXPECT_EQ(run([&](Printer& p) { return PrintUILBallots(t, p, o, "03-04-2026"); }), 2);
  EXPECT_NE(find("Varsity CX"), nullptr);
  EXPECT_NE(find("Date: 03-04-2026"), nullptr);
  EXPECT_NE(find("Judge: Moss, Ann"), nullptr);
  EXPECT_NE(find("Room: Room 101"), nullptr);
  EXPECT_NE(find("Round: 3"), nullptr);
  // This form trims the stored team name, unlike the Lincoln-Douglas form, which keeps the blanks
  // at its end.
  EXPECT_NE(find("Affirmative: Lincoln High AB"), nullptr);
  EXPECT_NE(find("Comments for: East West JK"), nullptr);
  EXPECT_DOUBLE_EQ(find("Bartholomew Longname")->font.size, 8);
  EXPECT_DOUBLE_EQ(find("Bea First")->font.size, 9);
  // The judge at the top right: Arial upright, a hired judge Times New Roman italic.
  const PrintedText* first = find("Moss, Ann");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->font.name, "Arial");
  EXPECT_FALSE(first->font.italic);
  const PrintedText* hired = find("Zane, Al", 2);
  ASSERT_NE(hired, nullptr);
  EXPECT_EQ(hired->font.name, "Times New Roman");
  EXPECT_TRUE(hired->font.italic);
  // No room: "Unknown"; the page carries no start time.
  t.DebateRoom(1, 3) = 0;
  // Printed again into a new record, so the room found earlier cannot satisfy the checks that
  // follow.
  run([&](Printer& p) { return PrintUILBallots(t, p, o, "03-04-2026"); });
  EXPECT_NE(find("Room: Unknown"), nullptr);
  EXPECT_EQ(startingWith("Start"), nullptr);
}

TEST_F(LeagueBallots, BlankUilBallotIsOnePageWithoutTheTournament) {
  // The blank form takes no tables and no options, so it needs no ballot list and does not go
  // through run().
  printer = MakeRecordingPrinter(&rec);
  PrintBlankUILBallot(*printer);
  EXPECT_EQ(rec->pageCount(), 1);
  // The form ends its own document; the test never calls endDoc.
  EXPECT_EQ(rec->documentsEnded, 1);
  for (const char* s : {"Conference: ______", "Date: ___________", "Judge: ____________", "Room: __________",
                        "Round: ____", "Affirmative: ___________________", "Comments for Negative Team",
                        "CROSS-EXAMINATION DEBATE BALLOT", "Speed of Delivery", "Signature of Judge"})
    EXPECT_NE(find(s), nullptr) << s;
  EXPECT_EQ(find("Moss, Ann"), nullptr);
  EXPECT_EQ(find("SPRING CLASSIC"), nullptr);
}

TEST_F(LeagueBallots, EachFormReadsBackFromARealPdf) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  struct Form {
    const char* name;
    // The jobs share one signature, so the ballot counts returned by the forms are dropped here.
    std::function<void(Printer&)> job;
    const char* wanted;
  } forms[] = {
      {"ld", [&](Printer& p) { PrintLDBallots(t, p, o, PaperSize::Letter); }, "Lincoln Douglas Debate Ballot"},
      {"pf", [&](Printer& p) { PrintForumBallots(t, p, o, src); }, "Order/Time Limits of Speeches"},
      {"pfd", [&](Printer& p) { PrintForumPointsBallots(t, p, o, src); }, "Ann First"},
      {"uil", [&](Printer& p) { PrintUILBallots(t, p, o, "03-04-2026"); }, "Voting Criteria"},
  };
  // These jobs bypass run(), so the list is built here, once for all four. Each form therefore has
  // to leave it usable for the next.
  BuildBallotList(t, 1, false);
  for (const Form& f : forms) {
    const std::string path = folder.file(std::string(f.name) + ".pdf");
    {
      auto pdf = MakePdfPrinter(path);
      f.job(*pdf);
    }
    const std::string text = PdfText(path);
    EXPECT_NE(text.find(f.wanted), std::string::npos) << f.name;
    // The judge's name shows that the ballot was filled in and not only its fixed wording printed.
    EXPECT_NE(text.find("Moss, Ann"), std::string::npos) << f.name;
  }
}

}  // namespace
}  // namespace kalv::test
