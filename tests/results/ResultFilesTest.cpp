// The results text file and the transfer results file: their exact lines,
// their bytes on disk (CR LF) and a failed write named by its file.

#include <filesystem>

#include "ResultsFixture.h"
#include "data/RecordFile.h"
#include "results/ResultFiles.h"

namespace kalv::results {

namespace {

// Two text outputs are built from one hand-made division: a readable results file and a
// fixed-width transfer file. The tests first compare the lines in memory, then write them and
// compare the bytes on disk. Both writers take their data from the shared tables in t, so
// division() must run first and a test then changes only the cells it is about. A write that
// cannot succeed has to raise a FileError carrying the path.
struct ResultFiles : test::ResultsFixture {
  void division() {
    StoreTournLine(t, 1, "Spring Classic");
    StoreTournLine(t, 2, "Lakeside");
    StoreTournLine(t, 3, "May 1-2");
    StoreTournLine(t, 4, "Open");
    StoreTournLine(t, 13, "Q");
    setPlan(1, "PPPNNNNNNN");
    // Rounds 1 and 2 are counted while the plan has a third preliminary round, so the third column
    // prints as " - ". This must be set before ranked(), which works out the wins from it: 2 - 0 =
    // 2 for Alder and 2 - 2 = 0 for Birch.
    t.ThroughRound = 2;
    t.DivisionSettings(1, 3) = 2;
    addSchool(401);
    addTeam(1, "Alder", 1, 401);
    addTeam(2, "Birch");
    t.TeamCode[1] = "ALD";
    t.TeamCode[2] = "BIR";
    speakers(1, "Ann Alder", "Bo Alder");
    speakers(2, "Cy Birch", "");
    t.JudgeName[5] = "Quillfeather, Rae";
    t.MaxTeam = 2;
    ranked({1, 2}, {0, 2});
    values(1, {"2-0", "55.5", "110"});
    values(2, {"0-2", "50", "100"});
    // The second index is the column and the third the speaker. The leading blank is dropped in
    // the results file, which shows "55.5".
    t.SpeakerTieValues(1, 1, 1) = " 55.5";
    t.SpeakerTieValues(1, 2, 1) = " 2";
    t.SpeakerOrder(1, 1, 1) = 1;
    // Place 1 prints as "Honors: 1st Spkr", but place 12 is too low to print any honors.
    t.SpeakerOrder(1, 2, 1) = 12;
    // Round 1: Alder (aff) beat Birch under judge 5; round 2 Alder's bye.
    t.Opponent(1, 1) = 2, t.Opponent(2, 1) = 1;
    t.DebateSide(1, 1) = 1, t.DebateSide(2, 1) = 2;
    t.BallotJudge(1, 1, 1) = t.BallotJudge(2, 1, 1) = 5;
    t.BallotDecision(1, 1, 1) = 1, t.BallotDecision(2, 1, 1) = 2;
    t.Speaker1Points(1, 1, 1) = 28, t.Speaker1Rank(1, 1, 1) = 1;
    // The results file does not show 99.5 as points: Bo Alder's round 1 prints his average of 27
    // with rank 2. The transfer line, by contrast, carries 99.5 unchanged.
    t.Speaker2Points(1, 1, 1) = 99.5f, t.Speaker2Rank(1, 1, 1) = 2;
    t.Speaker1Points(2, 1, 1) = 27.5f, t.Speaker1Rank(2, 1, 1) = 3;
    // Outcome 1 is printed as "W-Bye" and outcome 2 as "L-Fft". Alder's speakers get their
    // averages for the bye, while Birch's speaker gets 0 and 0 for the forfeit.
    t.RoundOutcome(1, 2) = 1;
    t.RoundOutcome(2, 2) = 2;
    // Index 0 holds the first speaker's average and index 1 the second's. The rank 2.3333333 comes
    // out as "2.33", so two decimals are kept at most.
    t.AveragePoints(1, 0) = 27.33f, t.AverageRank(1, 0) = 2.3333333f;
    t.AveragePoints(1, 1) = 27, t.AverageRank(1, 1) = 2;
  }
  // Fills a text with blanks up to width n, so the expected lines below can be read as a row of
  // columns.
  static std::string pad(const std::string& s, int n) { return Left(s, n); }
};

TEST_F(ResultFiles, ResultsFileLinesAreExact) {
  division();
  // The quarterfinal: Birch beat Alder 2-1 from side 2, sides not yet set.
  t.ElimTeam(3, 1, 1, 1) = 1;
  t.ElimTeam(3, 1, 1, 2) = 2;
  t.JudgeName[6] = "Ng, Al";
  t.JudgeName[7] = "Ode, Bea";
  // Seats 1 to 3 get judges 5, 6 and 7.
  for (int s = 1; s <= 3; ++s) t.ElimJudge(3, 1, 1, s) = static_cast<Int>(4 + s);
  // A vote is the number of the side it goes to. Seats 1 and 3 choose side 2, so Birch wins 2-1
  // and is named first, and the outvoted judge in seat 2 is marked with a star.
  t.ElimVote(3, 1, 1, 1) = 2, t.ElimVote(3, 1, 1, 2) = 1, t.ElimVote(3, 1, 1, 3) = 2;
  // The final is pending: Alder against nobody yet.
  t.ElimTeam(1, 1, 1, 1) = 1;
  const std::vector<std::string> lines = ResultsTextLines(t, false);
  // The semifinal has no teams and therefore no heading. Judge names are cut to 9 characters in
  // the preliminary rows and to 10 in the elimination rows.
  const std::vector<std::string> expected = {
      "Spring Classic -- Open",
      "Lakeside",
      "May 1-2",
      "",
      pad("Alder", 30) + pad("W-AFF", 11) + pad("W-Bye", 11) + pad(" - ", 11),
      pad("     School 401", 30) + pad("BIR", 11) + Spaces(11) + Spaces(11),
      Spaces(30) + "Quillfeat  " + Spaces(11) + Spaces(11),
      pad("     Ann Alder", 30) + "28    1    " + "27.33 2.33 ",
      pad("     Bo Alder", 30) + "27    2    " + "27    2    ",
      pad("        Prelim Record: 2-0", 30) + pad("Pts: 55.5  110", 33) + " 1st Seed",
      pad("        Speaker Total for Ann Alder", 52) + pad("55.5", 11) + pad("2", 11) + "Honors: 1st Spkr",
      pad("        Speaker Total for Bo Alder", 52) + Spaces(22),
      "",
      pad("Birch", 30) + pad("L-Neg", 11) + pad("L-Fft", 11) + pad(" - ", 11),
      pad("     ", 30) + pad("ALD", 11) + Spaces(22),
      Spaces(30) + "Quillfeat  " + Spaces(22),
      pad("     Cy Birch", 30) + "27.5  3    " + " 0    0    ",
      pad("        Prelim Record: 0-2", 30) + pad("Pts: 50  100", 33) + " 2nd Seed",
      pad("        Speaker Total for Cy Birch", 52) + Spaces(22),
      "",
      "ELIMINATION ROUND RESULTS",
      "",
      "QUARTERFINAL ROUND RESULTS",
      pad("Birch (Neg) defeated Alder", 60) + pad("2-1", 6) + "Quillfeath  " + "Ng, Al*     " + "Ode, Bea    ",
      "",
      "",
      "FINAL ROUND RESULTS",
      pad("Alder Advances without debating", 60) + Spaces(6),
      "",
  };
  // Stops on a different length, because the loop below indexes both lists by the same i.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // The side flag that labels the debate is a copy: the tables are untouched.
  EXPECT_EQ(t.ElimSideFlag(3, 1, 1), 0);
}

TEST_F(ResultFiles, ElimLabelsFollowTheSideFlagAndTheFormat) {
  division();
  t.ElimTeam(2, 1, 1, 1) = 1;
  t.ElimTeam(2, 1, 1, 2) = 2;
  t.ElimJudge(2, 1, 1, 1) = 5;
  // A flag of 1 makes side 1 the affirmative, 2 makes it the negative, and 3 leaves the labels
  // off. With flag 2 and vote 2 the winner is side 2, which is then the affirmative: "Birch (Aff)
  // defeated Alder". The format and the combine and flip settings only change the words, such as
  // Opp, Pro or Gov. An advance code of 2 to 5 replaces the result of a vote.
  struct Case {
    char format;
    int combineFlip, flag, vote, advance;
    const char* text;
  } cases[] = {
      {'1', 0, 1, 1, 0, "Alder (Aff) defeated Birch"},
      {'1', 0, 2, 1, 0, "Alder (Neg) defeated Birch"},
      {'1', 0, 2, 2, 0, "Birch (Aff) defeated Alder"},
      {'6', 0, 1, 2, 0, "Birch (Opp) defeated Alder"},
      {'1', 1, 1, 1, 0, "Alder (Pro) defeated Birch"},
      {'1', 0, 3, 1, 0, "Alder defeated Birch"},
      {'1', 0, 0, 0, 0, "Alder & Birch"},
      {'1', 0, 2, 0, 0, "Alder (Neg) debatingBirch"},
      {'K', 0, 1, 0, 0, "Alder (Gov) debatingBirch"},
      {'1', 0, 0, 0, 2, "Alder Advances Over Birch"},
      {'1', 0, 0, 0, 3, "Birch Advances Over Alder"},
      {'1', 0, 0, 0, 4, "Alder & Birch Close Out"},
      {'1', 0, 0, 0, 5, "Alder"},
  };
  for (const Case& c : cases) {
    setFormat(c.format);
    // All the cells a case depends on are written again in each pass, so nothing carries over from
    // the case before.
    t.CombineSpeakerNames[1] = t.FlipCoin[1] = static_cast<Int>(c.combineFlip);
    t.ElimSideFlag(2, 1, 1) = static_cast<Int>(c.flag);
    t.ElimVote(2, 1, 1, 1) = static_cast<Int>(c.vote);
    t.ElimAdvance(2, 1, 1) = static_cast<Int>(c.advance);
    const auto lines = ResultsTextLines(t, false);
    const auto at = std::find(lines.begin(), lines.end(), "SEMIFINAL ROUND RESULTS");
    ASSERT_NE(at, lines.end());
    // The debate is on the line after its heading, with its label in the first 60 characters and
    // the vote count and judges behind it.
    EXPECT_EQ(Trim((at + 1)->substr(0, 60)), c.text) << c.format << c.flag << c.vote << c.advance;
  }
}

TEST_F(ResultFiles, FileIsWrittenWithCrLfAndAFailureNamesIt) {
  division();
  // With more than one division the elimination heading also names the division. A single division
  // gets the plain heading.
  t.DivisionCount = 2;
  WriteResultsTextFile(t, true);
  const std::string bytes = test::fileBytes(ResultsTextPath(t));
  EXPECT_EQ(bytes.substr(0, 24), "Spring Classic -- Open\r\n");
  EXPECT_NE(bytes.find("ELIMINATION ROUND RESULTS IN DIVISION ONE: OPEN\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("Seed"), std::string::npos);  // seeds omitted
  EXPECT_EQ(bytes.find("Honors"), std::string::npos);

  std::filesystem::remove(ResultsTextPath(t));
  // A directory standing at the file's path makes the write fail. The file from the first write
  // has to be removed before the directory can take its name.
  std::filesystem::create_directory(ResultsTextPath(t));
  try {
    WriteResultsTextFile(t, false);
    FAIL() << "no error";
  } catch (const FileError& e) { EXPECT_EQ(e.path(), ResultsTextPath(t)); }
}

TEST_F(ResultFiles, TransferLinesAreSixtySevenCharacters) {
  division();
  // Brings team 3 into range, so that its round 9 debate is left out because of the round and not
  // because of the team number.
  t.MaxTeam = 4;
  t.Speaker2Points(2, 1, 1) = 26;
  // Round 9 is never written.
  t.DebateSide(3, 9) = 1;
  t.Opponent(3, 9) = 4;
  const auto lines = TransferResultsLines(t);
  // One line covers both teams of the debate, and Alder's bye in round 2 adds none.
  ASSERT_EQ(lines.size(), 1u);
  // The widths add up to 1 + 5 x 3 + 3 + 12 x 4 = 67. The points fill twelve fields of four, six
  // for each team, with zeros where a ballot is not used.
  const std::string expected = std::string("1") + "  1" + "  2" + "  5" + "  0" + "  0" + "111" + "  28" + "99.5" +
                               "   0" + "   0" + "   0" + "   0" + "27.5" + "  26" + "   0" + "   0" + "   0" + "   0";
  EXPECT_EQ(lines[0], expected);
  EXPECT_EQ(lines[0].size(), 67u);
  // Only Alder's row is changed and Birch's still holds 2, so the first of the three decision
  // digits comes from Alder's row.
  t.BallotDecision(1, 1, 1) = 2;
  EXPECT_EQ(TransferLine(t, 1, 1).substr(16, 3), "211");

  WriteTransferResultsFile(t);
  EXPECT_EQ(test::fileBytes(TransferResultsPath(t)), TransferLine(t, 1, 1) + "\r\n");
  std::filesystem::remove(TransferResultsPath(t));
  std::filesystem::create_directory(TransferResultsPath(t));
  try {
    WriteTransferResultsFile(t);
    FAIL() << "no error";
  } catch (const FileError& e) { EXPECT_EQ(e.path(), TransferResultsPath(t)); }
}

}  // namespace
}  // namespace kalv::results
