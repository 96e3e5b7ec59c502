// The settings lines of the setup screens: each screen's reading of its
// lines (with the defaults of a fresh file) and the whole lines it writes.

#include <gtest/gtest.h>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "setup/SetupLines.h"

namespace kalv {
namespace {

// The lines as formatting leaves them, built in memory, so the tests of reading and writing need
// no data folder.
SettingsLines fresh() { return FormattedSettingsLines(); }
// Takes the lines by value, so calls can be nested to set several lines and the caller's copy
// stays as it was. The index n is the line number itself, and the text is brought to the forty
// columns of a stored line.
SettingsLines with(SettingsLines l, int n, const std::string& text) {
  l[n] = Left(text, 40);
  return l;
}
std::string pad(const std::string& s) { return Left(s, 40); }
// Joins the boxes without a separator. An empty box would shorten the result, so an expected "OQSF
// " also proves that the blank boxes hold one space and not an empty string.
template <std::size_t N>
std::string joined(const std::array<std::string, N>& a) {
  std::string s;
  for (const auto& c : a) s += c;
  return s;
}

// ------------------------------------------------------------ screen 1

TEST(MainInfoLines, FreshFileShowsDefaultsAndWritesThem) {
  MainInfo m = ReadMainInfo(fresh());
  EXPECT_EQ(m, MainInfo{});
  SettingLines out = WriteMainInfo(m);
  ASSERT_EQ(out.size(), 8u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(out[i], (SettingLine{i + 1, Spaces(40)}));
  // Column by column: 0 for no tenths, 1 judge, 1 division, and format code '1'.
  EXPECT_EQ(out[7], (SettingLine{8, pad("0111")}));
}

TEST(MainInfoLines, Line8ColumnsAndFormatCodes) {
  struct Case {
    std::string line8;
    bool tenths;
    // The index counts from 0 and follows the list of formats, not the alphabet: code '9' is 8,
    // 'A' is 9, 'K' is 11, 'N' is 12 and 'B' is 15. An unknown code falls back to index 0, which
    // is written as '1'.
    int judges, divisions, formatIndex;
    std::string written;
  };
  const Case cases[] = {
      {"1234", true, 2, 3, 3, "1234"},   {"0341", false, 3, 4, 0, "0341"},
      {"013K", false, 1, 3, 11, "013K"}, {"022A", false, 2, 2, 9, "022A"},
      {"011N", false, 1, 1, 12, "011N"}, {"011B", false, 1, 1, 15, "011B"},
      {"0119", false, 1, 1, 8, "0119"},  {"011a", false, 1, 1, 0, "0111"},  // lower case is not a format code
      {"011Z", false, 1, 1, 0, "0111"},  {"0110", false, 1, 1, 0, "0111"},
      {"2751", false, 1, 1, 0, "0111"},  // judges 7 and divisions 5 are out of range
  };
  // Each row is read and written back, so it also shows what a bad column turns into. In "2751"
  // the 2 is not read as tenths, 7 judges and 5 divisions fall back to 1, and the line comes out
  // as "0111".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line8);
    MainInfo m = ReadMainInfo(with(fresh(), 8, c.line8));
    EXPECT_EQ(m.tenths, c.tenths);
    EXPECT_EQ(m.judges, c.judges);
    EXPECT_EQ(m.divisions, c.divisions);
    EXPECT_EQ(m.formatIndex, c.formatIndex);
    EXPECT_EQ(WriteMainInfo(m).back(), (SettingLine{8, pad(c.written)}));
  }
}

// Reading trims both ends, but writing keeps leading blanks and cuts to the width of the field: 40
// columns for a tournament name and 24 for a division name. Thirty D's therefore come out as 24
// and sixteen blanks.
TEST(MainInfoLines, NamesAreShownTrimmedAndStoredAsTypedWithinTheirWidth) {
  SettingsLines l = with(with(fresh(), 1, "  Spring Classic  "), 4, "  Open");
  MainInfo m = ReadMainInfo(l);
  EXPECT_EQ(m.tourn[0], "Spring Classic");
  EXPECT_EQ(m.divisionNames[0], "Open");
  m.tourn[1] = "  Leading blanks";
  m.divisionNames[1] = std::string(30, 'D');
  m.tourn[2] = std::string(50, 'x');
  SettingLines out = WriteMainInfo(m);
  EXPECT_EQ(out[1].text, pad("  Leading blanks"));
  EXPECT_EQ(out[2].text, std::string(40, 'x'));
  EXPECT_EQ(out[4].text, std::string(24, 'D') + Spaces(16));
}

TEST(MainInfoLines, DistrictFormatDefaults) {
  SettingLines blank = DistrictFormatLines(fresh());
  const std::string block = Spaces(6) + "3140";
  EXPECT_EQ(blank, (SettingLines{{12, pad("WPMHOYXXPHOYXXXX")}, {9, block + block + block + block}}));
  // With tie breaks already stored, the team half (columns 1-8) is kept and the speaker half is
  // replaced: WBPRDOJX stays, while HPDROJYX becomes PHOYXXXX. On a blank line both halves are
  // filled in.
  SettingLines kept = DistrictFormatLines(with(fresh(), 12, "WBPRDOJXHPDROJYX"));
  EXPECT_EQ(kept[0].text, pad("WBPRDOJXPHOYXXXX"));
}

// ------------------------------------------------------------ screen 2

TEST(DivisionInfoLines, BlocksReadAndRewritten) {
  struct Case {
    const char* block;  // division 1's ten columns
    DivisionChoice shown;
    const char* written;
  };
  // Columns 1 and 2 hold Y or blank, and columns 7 to 10 hold digits. In "YN    2041" they give
  // persons 2, a no, maximum code 4 and a yes. The last column writes yes as 1 and no as 2, so an
  // N or an unknown digit does not survive a save.
  const Case cases[] = {
      {"          ", {false, false, 2, false, 2, false}, "      2022"},
      {"YN    2041", {true, false, 2, false, 4, true}, "Y     2041"},
      {" Y    3112", {false, true, 3, true, 1, false}, " Y    3112"},
      {"y     1031", {false, false, 1, false, 3, true}, "      1031"},   // lower-case y is "No"
      {"      0070", {false, false, 2, false, 2, false}, "      2022"},  // unknown values show the defaults
      {"      5 9 ", {false, false, 2, false, 2, false}, "      2022"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    DivisionInfo info = ReadDivisionInfo(with(fresh(), 9, std::string(c.block) + Spaces(30)));
    EXPECT_EQ(info[0], c.shown);
    EXPECT_EQ(info[1], DivisionChoice{});
    // The three blank divisions are written out with their defaults, so a save leaves no blank
    // block behind.
    EXPECT_EQ(WriteDivisionInfo(info), (SettingLine{9, std::string(c.written) + "      2022      2022      2022"}));
  }
}

TEST(DivisionInfoLines, AsianParliamentaryForcesDivisionOneAndShowsOneHundred) {
  // Division 1 keeps its second column and nothing else: the first Y is dropped and "1011" becomes
  // "3142". Division 3 is read as under other formats.
  SettingsLines l = with(with(fresh(), 8, "011K"), 9, "YY    1011" + Spaces(10) + "Y     2031");
  DivisionInfo info = ReadDivisionInfo(l);
  EXPECT_EQ(info[0], (DivisionChoice{false, true, 3, true, 4, false}));
  EXPECT_EQ(info[2], (DivisionChoice{true, false, 2, false, 3, true}));
  EXPECT_EQ(WriteDivisionInfo(info).text.substr(0, 10), " Y    3142");
  // Code 4 is the same stored digit under both formats; the format code decides whether it reads
  // 100 or 99.
  EXPECT_EQ(MaxPointsCaption(4, 'K'), "100");
  EXPECT_EQ(MaxPointsCaption(4, '1'), "99");
  EXPECT_EQ(MaxPointsCaption(1, 'K'), "20");
}

TEST(DivisionInfoLines, NoChoiceIsWrittenAsTheLineDefaults) {
  DivisionInfo info;
  // Zero means that no button is chosen. It is not written as the 2 that a fresh screen shows:
  // persons becomes "0" and the maximum becomes code "1", which gives "0012" where an untouched
  // division gives "2022".
  info[0].persons = 0;
  info[0].maxPointsCode = 0;
  EXPECT_EQ(WriteDivisionInfo(info).text.substr(0, 10), "      0012");
}

// ------------------------------------------------------------ screen 3

TEST(RoundPlanLines, FreshFileShowsDefaultPlanAndDelay) {
  RoundPlan p = ReadRoundPlan(fresh());
  for (const auto& d : p.rounds) EXPECT_EQ(joined(d), "PPLLHLLLN");
  EXPECT_EQ(p.delay, "5");
  EXPECT_EQ(WriteRoundPlan(p), (SettingLines{{10, "PPLLHLLLN PPLLHLLLN PPLLHLLLN PPLLHLLLN "}, {35, pad(" 5")}}));
}

TEST(RoundPlanLines, LettersShownAndNormalised) {
  // Stored letters are treated more gently than typed ones: a Q in round 4 of division 1 is kept
  // here, though the field check would refuse it. Elsewhere Q and unknown letters read as N, and a
  // wholly blank division gets the default plan.
  SettingsLines l = with(fresh(), 10, "PHhQLLLNQ PPPQLLLLQ zzzzzzzzz          ");
  RoundPlan p = ReadRoundPlan(l);
  EXPECT_EQ(joined(p.rounds[0]), "PHHQLLLNQ");  // a stored Q of division 1 stays
  EXPECT_EQ(joined(p.rounds[1]), "PPPNLLLLN");  // Q belongs to division 1 only
  EXPECT_EQ(joined(p.rounds[2]), "NNNNNNNNN");
  EXPECT_EQ(joined(p.rounds[3]), "PPLLHLLLN");
  // Writing makes its own repairs, since a box can hold anything at that moment: "h" becomes H,
  // while an empty box and a box with two letters both become N.
  p.rounds[1][0] = "h";
  p.rounds[1][1] = "";
  p.rounds[1][2] = "PP";
  EXPECT_EQ(WriteRoundPlan(p)[0].text, "PHHQLLLNQ HNNNLLLLN NNNNNNNNN PPLLHLLLN ");
}

TEST(RoundPlanLines, ApdaShowsItsOwnPlanForANewDivisionOne) {
  // The format changes the default of division 1 alone, and only while no plan is stored for it.
  RoundPlan formatted = ReadRoundPlan(with(fresh(), 8, "011A"));
  EXPECT_EQ(joined(formatted.rounds[0]), "PLLLLNNNN");
  EXPECT_EQ(joined(formatted.rounds[1]), "PPLLHLLLN");
  // A stored plan is the operator's: it is shown and written back as it is.
  SettingsLines l = with(with(fresh(), 8, "011A"), 10, "PLLLLLNNN PPPPPPPPP");
  RoundPlan p = ReadRoundPlan(l);
  EXPECT_EQ(joined(p.rounds[0]), "PLLLLLNNN");
  EXPECT_EQ(joined(p.rounds[1]), "PPPPPPPPP");
  EXPECT_EQ(Field(WriteRoundPlan(p)[0].text, 1, 20), "PLLLLLNNN PPPPPPPPP ");
}

TEST(RoundPlanLines, Delay) {
  // Typed text is read up to its first foreign character, rounded with halves going to the even
  // number, and held between 2 and 20. So "7x" gives 7, "2.5" gives 2, "3.5" gives 4, and "25"
  // gives 20.
  const std::pair<const char*, int> typed[] = {{"1", 2},   {"25", 20}, {"abc", 2}, {"2.5", 2},
                                               {"3.5", 4}, {"7x", 7},  {"", 2},    {"20", 20}};
  for (auto [text, seconds] : typed) {
    SCOPED_TRACE(text);
    EXPECT_EQ(DelaySeconds(text), seconds);
  }
  RoundPlan p = ReadRoundPlan(fresh());
  p.delay = "12";
  EXPECT_EQ(WriteRoundPlan(p)[1].text, pad(" 12"));
  // A stored delay out of range is not moved to the nearest limit as a typed one is; it shows the
  // default 5.
  const std::pair<const char*, const char*> stored[] = {{" 7", "7"}, {" 1", "5"}, {"25", "5"}, {"1.9", "5"}};
  for (auto [line, shown] : stored) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ReadRoundPlan(with(fresh(), 35, line)).delay, shown);
  }
}

// ------------------------------------------------------------ screen 4

TEST(PullRuleLines, ReadAndWritten) {
  EXPECT_TRUE(ReadPullUp(fresh()));  // a formatted file holds "1"
  EXPECT_FALSE(ReadPullUp(with(fresh(), 11, "")));
  EXPECT_FALSE(ReadPullUp(with(fresh(), 11, "0")));
  // Any such mark counts as yes when read, but writing knows just "1" and "0", so a stored "2"
  // becomes "1" once the screen is saved.
  EXPECT_TRUE(ReadPullUp(with(fresh(), 11, "2")));
  EXPECT_EQ(WritePullUp(true), (SettingLine{11, pad("1")}));
  EXPECT_EQ(WritePullUp(false), (SettingLine{11, pad("0")}));
  EXPECT_EQ(PullDownCaption('A'), "APDA System: Pull from middle of lower bracket");
  EXPECT_EQ(PullDownCaption('1'), "Pull Leftovers Down");
}

// ------------------------------------------------------------ screen 5

TEST(TieBreakLines, BlankLineShowsTheDefaults) {
  // Columns 1 to 8 are the team order and columns 9 to 16 the speaker order. Both have defaults,
  // and the explanation boxes are filled from the letters.
  TieBreaks b = ReadTieBreaks(fresh());
  EXPECT_EQ(joined(b.team), "WHPRDOJX");
  EXPECT_EQ(joined(b.speaker), "HPDROJYX");
  EXPECT_EQ(b.teamExplain[0], "Wins");
  EXPECT_EQ(b.speakerExplain[7], "Random Number 1 to 1000");
  EXPECT_EQ(WriteTieBreaks(b), (SettingLine{12, pad("WHPRDOJXHPDROJYX")}));
  // Format K has its own default for the teams; the speaker default is unchanged.
  TieBreaks k = ReadTieBreaks(with(fresh(), 8, "011K"));
  EXPECT_EQ(joined(k.team), "WPMHOYXX");
  EXPECT_EQ(k.teamExplain[2], "Margin of Victory");
  EXPECT_EQ(WriteTieBreaks(k).text, pad("WPMHOYXXHPDROJYX"));
}

TEST(TieBreakLines, LettersShownAndWritten) {
  // Columns 9 to 16 are "M?PDROJY". Reading shows the M for speakers although writing will not
  // accept it, and the explanation of the "?" column stays empty even though its box shows H.
  TieBreaks b = ReadTieBreaks(with(fresh(), 12, "WBPrDOJLM?PDROJY"));
  EXPECT_EQ(joined(b.team), "WBPRDOJL");
  EXPECT_EQ(b.teamExplain[7], "Double HL Ranks");
  EXPECT_EQ(joined(b.speaker), "MHPDROJY");  // "?" shows as "H"
  EXPECT_EQ(b.speakerExplain[0], "Margin of Victory");
  EXPECT_EQ(b.speakerExplain[1], "");
  b.team[6] = "m";
  b.team[7] = "";
  b.speaker[2] = "  ";
  b.speaker[3] = "WB";
  // "M" counts for teams only; anything else becomes "X".
  EXPECT_EQ(WriteTieBreaks(b).text, pad("WBPRDOMXXHXXROJY"));
}

// ------------------------------------------------------------ screen 6

TEST(ElimBreakLines, ReadAndWritten) {
  ElimBreak blank = ReadElimBreak(fresh());
  EXPECT_EQ(joined(blank.first), "QQQQ");
  EXPECT_EQ(blank.roundName[3], "Quarters");
  EXPECT_FALSE(blank.notSimultaneous);
  EXPECT_EQ(WriteElimBreak(blank), (SettingLine{13, pad("QQQQN")}));

  // A letter that is not a round shows as Q but gets no round name, so the screen can be told
  // apart from one where Q was stored. Column 5 is the mark for rounds not held at the same time.
  ElimBreak b = ReadElimBreak(with(fresh(), 13, "oTx Y"));
  EXPECT_EQ(joined(b.first), "OTQQ");
  EXPECT_EQ(b.roundName, (std::array<std::string, 4>{"Octas", "Triples", "", ""}));
  EXPECT_TRUE(b.notSimultaneous);
  b.first[1] = "";
  b.first[2] = "f";
  EXPECT_EQ(WriteElimBreak(b).text, pad("OQFQY"));
}

// ------------------------------------------------------------ screen 7

TEST(TimeBlockLines, BlankDivisionsFollowTheirFirstElimRound) {
  SettingsLines l = with(fresh(), 13, "OQQQN");
  TimeBlocks b = ReadTimeBlocks(l);
  EXPECT_EQ(joined(b[0]), "OQSF  ");
  EXPECT_EQ(joined(b[1]), "QSF   ");
  EXPECT_EQ(WriteTimeBlocks(b), (SettingLine{14, pad("OQSF  QSF   QSF   QSF   ")}));
  EXPECT_EQ(joined(ReadTimeBlocks(fresh())[0]), Spaces(6));
  // The table is keyed on the capital letters; 'q' gives six blanks.
  const std::pair<char, const char*> defaults[] = {{'T', "TDOQSF"}, {'D', "DOQSF "}, {'S', "SF    "},
                                                   {'F', "F     "}, {' ', "      "}, {'q', "      "}};
  for (auto [first, six] : defaults) EXPECT_EQ(DefaultTimeBlocks(first), six);
}

TEST(TimeBlockLines, StoredLettersShownAndNormalised) {
  // The default is used for a division whose six columns are all blank. In division 1 the "?"
  // becomes a single blank block and the rest stays, while division 3 gets the full run from its
  // T.
  TimeBlocks b = ReadTimeBlocks(with(with(fresh(), 13, "TTTT"), 14, "QqS?F OQSF  "));
  EXPECT_EQ(joined(b[0]), "QQS F ");
  EXPECT_EQ(joined(b[1]), "OQSF  ");
  EXPECT_EQ(joined(b[2]), "TDOQSF");
  b[0][0] = "";
  b[0][1] = "x";
  b[0][5] = "s";
  EXPECT_EQ(WriteTimeBlocks(b).text, pad("  S FSOQSF  TDOQSFTDOQSF"));
}

// ------------------------------------------------------------ screens 8-12

TEST(RegionLines, NamesWithinTwentyColumns) {
  // Two blanks, "North" and thirteen more fill columns 1 to 20, so the tail starts in column 21.
  // It is not read, and it is gone from the line that is written back.
  SettingsLines l = with(fresh(), 21, "  North" + Spaces(13) + "beyond twenty");
  RegionNames names = ReadRegionNames(l);
  EXPECT_EQ(names[0], "North");
  EXPECT_EQ(names[8], "");
  names[1] = "  South";
  SettingLines out = WriteRegionNames(names);
  ASSERT_EQ(out.size(), 9u);
  EXPECT_EQ(out[0], (SettingLine{21, pad("North")}));
  EXPECT_EQ(out[1], (SettingLine{22, pad("  South")}));
  EXPECT_EQ(out[8], (SettingLine{29, Spaces(40)}));
}

TEST(JudgeSystemLines, ReadAndWritten) {
  EXPECT_EQ(ReadJudgeSystems(fresh()), (JudgeSystems{0, 0, 0, 0}));
  EXPECT_EQ(WriteJudgeSystems({0, 0, 0, 0}), (SettingLine{15, pad("0000")}));
  // A digit above 3 reads as 0, so the 7 of division 4 is lost.
  EXPECT_EQ(ReadJudgeSystems(with(fresh(), 15, "3127")), (JudgeSystems{3, 1, 2, 0}));
  EXPECT_EQ(WriteJudgeSystems({0, 3, 1, 2}).text, pad("0312"));
}

TEST(AmountLines, FieldsShownAndWritten) {
  // A field no whole number of three characters reads as shows as it stands,
  // so that leaving the screen writes it back.
  const std::pair<const char*, const char*> shown[] = {{"   ", ""},    {"  0", ""},    {" 25", "25"},  {"007", "7"},
                                                       {"2.5", "2.5"}, {"7.5", "7.5"}, {"0.4", "0.4"}, {"1e3", "1e3"},
                                                       {"$10", ""},    {" -5", "-5"},  {"999", "999"}};
  for (auto [field, text] : shown) {
    SCOPED_TRACE(field);
    EXPECT_EQ(AmountShown(field), text);
    // Compares values, not text: "007" shows as "7" and is stored as "  7", and "$10" shows empty,
    // yet the number read from the field is the same before and after.
    EXPECT_EQ(Val(AmountField(text)), Val(field));
  }
  // A typed zero is stored as a zero, but a stored zero shows as an empty box, which is then
  // written as three blanks. Fees below shows this: the third field, "  0", comes back blank.
  EXPECT_EQ(AmountField("0"), "  0");
  EXPECT_EQ(AmountField("25"), " 25");
  EXPECT_EQ(AmountField(""), "   ");
  EXPECT_EQ(AmountField("abc"), "abc");

  EXPECT_EQ(ReadFees(fresh()), Fees{});
  EXPECT_EQ(WriteFees(Fees{}), (SettingLine{16, Spaces(40)}));
  Fees f = ReadFees(with(fresh(), 16, " 15 25  0100"));
  EXPECT_EQ(f, (Fees{"15", "25", "", "100", ""}));
  EXPECT_EQ(WriteFees(f).text, pad(" 15 25   100"));
}

TEST(AmountLines, Sweepstakes) {
  SweepstakesValues v = ReadSweepstakes(fresh());
  SettingLines blank = WriteSweepstakes(v);
  ASSERT_EQ(blank.size(), 4u);
  for (int d = 0; d < 4; ++d) EXPECT_EQ(blank[d], (SettingLine{31 + d, Spaces(40)}));
  v[1][7] = "10";
  v[1][10] = "0";
  SettingLines out = WriteSweepstakes(v);
  EXPECT_EQ(Field(out[1].text, 22, 3), " 10");
  EXPECT_EQ(Field(out[1].text, 31, 3), "  0");
  SweepstakesValues back = ReadSweepstakes(with(fresh(), 32, out[1].text));
  EXPECT_EQ(back[1][7], "10");
  EXPECT_EQ(back[1][10], "");
  // Only columns 1-33 hold fields.
  EXPECT_EQ(ReadSweepstakes(with(fresh(), 31, Spaces(33) + "  9"))[0], (std::array<std::string, 11>{}));
}

TEST(ElimSideLines, ReadAndWritten) {
  struct Case {
    const char* line;
    ElimSides shown;
    const char* written;
  };
  // The first column takes 0 to 2 and the others 0 or 1. In "592" the 5 falls back to 0, while 9
  // and 2 both read as 1.
  const Case cases[] = {
      {"", {0, 0, 0}, "000"},    {"111", {1, 1, 1}, "111"},
      {"211", {2, 1, 1}, "211"}, {"011", {0, 1, 1}, "011"},  // shown disabled under the traditional method
      {"592", {0, 1, 1}, "011"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ElimSides s = ReadElimSides(with(fresh(), 17, c.line));
    EXPECT_EQ(s, c.shown);
    EXPECT_EQ(WriteElimSides(s), (SettingLine{17, pad(c.written)}));
  }
}

// ------------------------------------------------------------ storing

class StoreSettings : public ::testing::Test {
 protected:
  void SetUp() override { FormatAllFiles(*t, folder.path()); }
  // Opens the file anew for every call, so the tests see what is on disk and not the copy in
  // memory.
  std::string fileLine(int n) { return RecordFile(t->dataPath("TOURN.DAT"), 40).read(n); }
  test::TempFolder folder;
  std::unique_ptr<Tournament> t = makeTournament();
};

TEST_F(StoreSettings, LinesReachFileAndMemoryWithTheirDecodedValues) {
  StoreSettingLines(*t, {{8, "132N"}, {9, "YY    1132 Y    3041"}, {35, " 9"}});
  EXPECT_EQ(t->TournLines[8], pad("132N"));
  EXPECT_EQ(fileLine(8), pad("132N"));
  EXPECT_EQ(fileLine(9), pad("YY    1132 Y    3041"));
  EXPECT_EQ(t->PrelimJudges, 3);
  EXPECT_EQ(t->DivisionCount, 2);
  EXPECT_EQ(t->MatchDisplayDelay, 9);
  EXPECT_EQ(t->FlipCoin[1], 1);
  EXPECT_EQ(t->CombineSpeakerNames[2], 1);
  EXPECT_EQ(t->DivisionSettings(1, 3), 1);
  EXPECT_EQ(t->DivisionSettings(1, 4), 1);
  EXPECT_EQ(t->DivisionSettings(1, 5), 50);
  EXPECT_EQ(t->DivisionSettings(1, 6), 0);
  EXPECT_EQ(t->DivisionSettings(2, 5), 99);
  EXPECT_EQ(t->DivisionSettings(2, 6), 1);

  // Memory agrees with what a fresh load decodes.
  auto again = makeTournament();
  // A second tournament on the same folder starts with nothing from the first, so equal values
  // must have come through the file.
  SetAppFolder(*again, folder.path());
  ASSERT_EQ(LoadDataFiles(*again).outcome, LoadOutcome::Loaded);
  EXPECT_EQ(again->TournLines, t->TournLines);
  EXPECT_EQ(again->DivisionSettings, t->DivisionSettings);
  EXPECT_EQ(again->FlipCoin, t->FlipCoin);
  EXPECT_EQ(again->CombineSpeakerNames, t->CombineSpeakerNames);
  EXPECT_EQ(again->PrelimJudges, t->PrelimJudges);
  EXPECT_EQ(again->DivisionCount, t->DivisionCount);
  EXPECT_EQ(again->MatchDisplayDelay, t->MatchDisplayDelay);
}

TEST_F(StoreSettings, AsianParliamentaryMaximumIsTheHundredItShows) {
  StoreSettingLines(*t, {{9, "      3142      2042"}});
  EXPECT_EQ(t->DivisionSettings(1, 5), 99);
  // Changing the format alone refreshes the maximum too.
  StoreSettingLines(*t, {{8, "011K"}});
  EXPECT_EQ(t->DivisionSettings(1, 5), 100);
  EXPECT_EQ(t->DivisionSettings(2, 5), 100);
  EXPECT_EQ(t->DivisionSettings(3, 5), 30);
}

}  // namespace
}  // namespace kalv
