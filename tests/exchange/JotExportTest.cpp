// Reading the lines of a Joy of Tournaments export and planning an import.

#include <gtest/gtest.h>

#include "exchange/JotExport.h"

namespace kalv::test {

namespace {

// Checks the parsers for single lines of a Joy of Tournaments export, then the reading of whole
// lists and the import planned from them. The parser tests compare the fields taken from literal
// lines. The plan tests share one fifteen-line sample: JotSample gives the lines, ReadSample turns
// them into a JotLines, and PlanJotImport joins that with the divisions marked by Chosen. The last
// two tests cover refused lists and lists longer than the limit.
TEST(JotLines, DivisionNumbersAndNames) {
  EXPECT_EQ(ParseJotDivisionLine("$$12Varsity Policy").number, 12);
  EXPECT_EQ(ParseJotDivisionLine("$$12Varsity Policy").name, "Varsity Policy");
  EXPECT_EQ(ParseJotDivisionLine("$$10Novice").number, 10);
  JotDivisionLine one = ParseJotDivisionLine("$$3LD Open");
  EXPECT_EQ(one.number, 3);
  EXPECT_EQ(one.name, "LD Open");
  EXPECT_EQ(ParseJotDivisionLine("$$1" + std::string(40, 'x')).name, std::string(30, 'x'));
}

TEST(JotLines, SchoolLines) {
  JotSchoolLine s = ParseJotSchoolLine("#12345 The Kinkaid School");
  EXPECT_EQ(s.number, 12345);
  EXPECT_EQ(s.name, "The Kinkaid School");
  // A school number takes five digits at most, so the sixth is dropped; a team number below keeps
  // all six.
  EXPECT_EQ(ParseJotSchoolLine("#123456 Six Digits").number, 12345);
  EXPECT_EQ(ParseJotSchoolLine("#00000 Zero").number, 0);
  EXPECT_EQ(ParseJotSchoolLine("#12Name").name, "");  // no blank: the name starts at position 8
  // Position 8 counts the "#" as 1: "#12abcd" fills the first seven, and the name follows. The
  // seven characters of "#12Name" leave nothing.
  EXPECT_EQ(ParseJotSchoolLine("#12abcdName").name, "Name");
}

TEST(JotLines, TeamLines) {
  JotTeamLine two = ParseJotTeamLine("$1*12345;John Smith;Jane Doe; #777");
  EXPECT_EQ(two.division, 1);
  EXPECT_EQ(two.number, 12345);
  EXPECT_EQ(two.debater1, "John Smith");
  EXPECT_EQ(two.debater2, "Jane Doe");
  EXPECT_EQ(two.school, 777);
  // With two debaters the initials are those of the surnames, Smith and Doe.
  EXPECT_EQ(two.initial1 + two.initial2, "SD");
  EXPECT_EQ(ParseJotTeamLine("$12*123456;A B;C D; #1").number, 123456);
  EXPECT_EQ(ParseJotTeamLine("$12*123456;A B;C D; #1").division, 12);
  JotTeamLine one = ParseJotTeamLine("$2*55;Ann Lee; #9");
  EXPECT_FALSE(one.hasSecondDebater);
  EXPECT_EQ(one.debater1, "Ann Lee");
  EXPECT_EQ(one.initial1 + one.initial2, "AL");  // first name and surname of the one debater
  JotTeamLine none = ParseJotTeamLine("$2 no star;Ann");
  EXPECT_EQ(none.number, 0);
  EXPECT_EQ(none.school, 0);
  EXPECT_EQ(none.debater1, "");
}

TEST(JotLines, JudgeLines) {
  JotJudgeLine j = ParseJotJudgeLine("%00042;Smith, Ann; #777;$2$3;*N,*4,*ALL,*Y;+Vegetarian+ only");
  EXPECT_EQ(j.number, 42);
  EXPECT_EQ(j.name, "Smith, Ann");
  EXPECT_EQ(j.school, 777);
  EXPECT_EQ(j.divisions, (std::vector<int>{2, 3}));
  EXPECT_TRUE(j.noElims);
  // Of the codes after the divisions, "*4" alone takes a round out; "*N" sets noElims, and "*ALL"
  // and "*Y" leave the nine rounds open.
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(j.roundOut[static_cast<std::size_t>(r)], r == 4) << r;
  EXPECT_EQ(j.notes, "Vegetarian only");
  EXPECT_EQ(ParseJotJudgeLine("%00042;No school #12").school, 0);  // no ";" after the "#"
}

TEST(JotLines, SchoolNamesAreCleaned) {
  const std::pair<const char*, const char*> cases[] = {
      {"The Austin High School", "Austin"},
      {"Waco Senior High H.S.", "Waco"},
      {"Jesuit - New Orleans", "New Orleans Jesuit"},
      {"Plano Senior High School", "Plano"},
      {"An Extremely Long School Name Indeed", "An Extremely Long Schoo"},
  };
  // A leading "The" and the closing high school words go, the part after a dash moves to the
  // front, and the result is cut at 23 characters.
  for (auto [raw, clean] : cases) EXPECT_EQ(CleanSchoolName(raw), clean) << raw;
}

// The first three teams share a school and the surname initials L and R, team 5 names a school
// that is not listed, and team 6 stands above its school's line. Judges write 101 where the school
// line has 00101, so the two must match as numbers.
std::vector<std::string> JotSample() {
  return {"$$1Policy",
          "$$2Lincoln Douglas",
          "$$3Public Forum",
          "#00101 The Alpha High School",
          "#00102 Beta HS",
          "$1*000001;Ann Lee;Bo Ray; #00101",
          "$1*000002;Cy Lee;Di Ray; #00101",
          "$1*000003;Ed Lee;Fa Ray; #00101",
          "$2*000004;Gus Hall; #00102",
          "$3*000005;Ho Man;Ivy Ng; #99999",
          "%00201;Judge, One; #101;$1;*3;+Notes here",
          "%00202;Judge, Two; #102;$2$3;*N;+",
          "%00203;Judge, Three; #102;$3;*Y;+",
          "$1*000006;Late School;Team; #00103",
          "#00103 Gamma"};
}

JotLines ReadSample() {
  JotLines lines;
  // EXPECT is used because ASSERT needs a function that returns void.
  EXPECT_FALSE(ReadExportLines(JotSample(), lines).has_value());
  return lines;
}

// The index is the division number itself, so slot 0 is spare and a number above kJotMaxDivision
// must not be passed.
std::array<bool, kJotMaxDivision + 1> Chosen(std::initializer_list<int> divisions) {
  std::array<bool, kJotMaxDivision + 1> c{};
  for (int d : divisions) c[static_cast<std::size_t>(d)] = true;
  return c;
}

TEST(JotPlan, ChosenDivisionsBecomeOneToFour) {
  JotLines lines = ReadSample();
  EXPECT_TRUE(lines.hasDivision[2]);
  EXPECT_FALSE(lines.hasDivision[4]);
  JotPlanResult r = PlanJotImport(lines, Chosen({1, 2}));
  ASSERT_TRUE(r.plan);
  const JotImportPlan& p = *r.plan;
  ASSERT_EQ(p.schools.size(), 3u);
  EXPECT_EQ(p.schools[0].name, "Alpha");
  EXPECT_EQ(p.schools[1].name, "Beta");
  EXPECT_EQ(p.divisionsChosen, 2);
  EXPECT_EQ(p.divisionName[1], "Policy");
  EXPECT_EQ(p.divisionName[2], "Lincoln Douglas");
  ASSERT_EQ(p.teams.size(), 5u);
  EXPECT_EQ(p.teams[0].name, "Alpha LR");
  EXPECT_EQ(p.teams[1].name, "Alpha XX");  // the same initials: XX, then ZZ
  EXPECT_EQ(p.teams[2].name, "Alpha ZZ");
  EXPECT_EQ(p.teams[3].name, "Beta GH");
  EXPECT_EQ(p.teams[3].division, 2);
  EXPECT_EQ(p.teams[4].school, 0);  // its school line stands below it: no school, never a real one
  // Judge two: divisions 2 and 3, only 2 chosen; judge three: only division 3.
  ASSERT_EQ(p.judges.size(), 2u);
  // School numbers start at 401, so the first school, 101 in the export, is 401 here.
  EXPECT_EQ(p.judges[0].school, 401);
  EXPECT_TRUE(p.judges[0].roundOut[3]);
  EXPECT_EQ(p.judges[0].notes, "Notes here");
  EXPECT_TRUE(p.judges[1].divisions[2]);
  EXPECT_FALSE(p.judges[1].divisions[1]);
  EXPECT_TRUE(p.judges[1].noElims);
}

TEST(JotPlan, NoDivisionChosenStillTakesEverySchool) {
  JotPlanResult r = PlanJotImport(ReadSample(), Chosen({}));
  ASSERT_TRUE(r.plan);
  EXPECT_EQ(r.plan->schools.size(), 3u);
  EXPECT_TRUE(r.plan->teams.empty());
  EXPECT_TRUE(r.plan->judges.empty());
}

TEST(JotPlan, RefusalsNameTheReason) {
  EXPECT_EQ(PlanJotImport(ReadSample(), Chosen({1, 2, 3, 5, 7})).refusal, kJotFourDivisions);
  std::vector<std::string> many{"$$1Policy"};
  for (int i = 1; i <= 401; ++i) many.push_back("#" + std::to_string(10000 + i) + " School " + std::to_string(i));
  JotLines lines;
  ASSERT_FALSE(ReadExportLines(many, lines));
  JotPlanResult r = PlanJotImport(lines, Chosen({1}));
  EXPECT_FALSE(r.plan);
  EXPECT_NE(r.refusal.find("line 402"), std::string::npos) << r.refusal;
}

TEST(JotRead, BadLinesAreRefusedAndTheListKept) {
  JotLines lines = ReadSample();
  // The bad line is last in each list, so the list's size is the line number expected in the
  // message.
  const std::vector<std::vector<std::string>> bad = {
      {"$$1Policy", "$$0Zero"},   {"$$25Too high"},      {"$$1Policy", "$9*1;A B;C D; #1", "$30*1;A B;C D; #1"},
      {"%00001;Judge; #1;$25;+"}, {"$1*-12345;A B; #1"}, {std::string(kJotMaxLineLength + 1, 'x')},
  };
  for (const auto& file : bad) {
    auto refusal = ReadExportLines(file, lines);
    ASSERT_TRUE(refusal.has_value()) << file.back();
    EXPECT_NE(refusal->message.find("line " + std::to_string(file.size())), std::string::npos) << refusal->message;
    EXPECT_EQ(lines.count(), static_cast<int>(JotSample().size()));  // the list as it was
  }
}

TEST(JotRead, LinesAfterTheLimitCountOnlyForDivisions) {
  // Blank lines count: the list is full at the limit, and the two lines added are past it. The
  // division there is still marked, while the school is not kept.
  std::vector<std::string> file(kJotMaxLines, "");
  file[0] = "#00101 Kept";
  file.push_back("#00102 Dropped");
  file.push_back("$$4Late Division");
  JotLines lines;
  ASSERT_FALSE(ReadExportLines(file, lines));
  EXPECT_EQ(lines.count(), kJotMaxLines);
  EXPECT_TRUE(lines.hasDivision[4]);
  EXPECT_EQ(PlanJotImport(lines, Chosen({})).plan->schools.size(), 1u);
}

}  // namespace
}  // namespace kalv::test
