// A Corvane entry file rewritten into the lines of the export, and imported.

#include <gtest/gtest.h>

#include "exchange/CorvaneConvert.h"

namespace kalv::test {

namespace {

// Contestants come out in division order, not file order: Cy Doe in POV precedes Ann Lee in LDV,
// and the XYZ contestant is dropped.
TEST(Corvane, LinesInTheExportLayout) {
  const std::vector<std::string> file = {
      "E;POV;Policy Varsity",       "S;12;Alpha High",
      "S;123456789;Long Number",    "C;12;x;LDV;Ann Lee;x;Bo Ray",
      "C;12;x;POV;Cy Doe;x;Di Fox", "C;12;x;XYZ;Nobody;x;None",
      "C;12;x;PFJ;Ed Gee;x;Fa Hu",  "J;12;Judge, Ann;Y;Y;Y",
      "J;12;Judge, None;N;N;N",
  };
  // School numbers fill seven places, so 12 is padded and 123456789 is cut to 1234567. The LDV
  // entry keeps Ann Lee and loses Bo Ray. Three Y flags give lines for $1, $2$3 and $4; three N
  // flags give none.
  const std::vector<std::string> expected = {
      "$$1POV",
      "$$2LDV",
      "$$3LDJ",
      "$$4PFV",
      "$$5POJ",
      "$$6PFJ",
      "#12     Alpha High",
      "#1234567Long Number",
      "$1*       ;Cy Doe;Di Fox; #12     ",
      "$2*       ;Ann Lee; #12     ",
      "$6*       ;Ed Gee;Fa Hu; #12     ",
      "%22222  ;Judge, Ann; #12     ;$1;*ALL,*Y;+",
      "%22222  ;Judge, Ann; #12     ;$2$3;*ALL,*Y;+",
      "%22222  ;Judge, Ann; #12     ;$4;*ALL,*Y;+",
  };
  EXPECT_EQ(CorvaneExportLines(file), expected);
}

TEST(Corvane, WithoutAnEventLineNoDivisionCanBeChosen) {
  JotLines lines;
  // A false result means no refusal: the conversion succeeds, yet without an E line the
  // contestant's POV marks no division as present.
  ASSERT_FALSE(ConvertCorvaneLines({"S;12;Alpha", "C;12;x;POV;A B;x;C D"}, lines));
  for (bool shown : lines.hasDivision) EXPECT_FALSE(shown);
  ASSERT_FALSE(ConvertCorvaneLines({"E;POV", "S;12;Alpha", "C;12;x;POV;A B;x;C D", "J;12;Judge;Y;N;N"}, lines));
  // One E line brings in all the division names, so slot 5 is POJ though the file names only POV.
  EXPECT_EQ(lines.divisionName[5], "POJ");
  std::array<bool, kJotMaxDivision + 1> chosen{};
  chosen[1] = true;
  JotPlanResult r = PlanJotImport(lines, chosen);
  ASSERT_TRUE(r.plan);
  ASSERT_EQ(r.plan->teams.size(), 1u);
  EXPECT_EQ(r.plan->teams[0].school, 401);
  EXPECT_EQ(r.plan->teams[0].number, 0);  // the team-number place holds only blanks
  ASSERT_EQ(r.plan->judges.size(), 1u);
  EXPECT_EQ(r.plan->judges[0].number, 22222);
  for (int round = 1; round <= 9; ++round) EXPECT_FALSE(r.plan->judges[0].roundOut[static_cast<std::size_t>(round)]);
}

TEST(Corvane, TooLargeFilesAreRefused) {
  JotLines lines;
  std::vector<std::string> big(kJotMaxLines + 1, "S;1;x");
  auto refusal = ConvertCorvaneLines(big, lines);
  ASSERT_TRUE(refusal);
  EXPECT_NE(refusal->message.find("20001"), std::string::npos);
  // The input is ten lines under the limit, but its output is not, and the refusal leaves no lines
  // behind.
  std::vector<std::string> judges(kJotMaxLines - 10, "J;1;Judge;Y;Y;Y");  // three output lines each
  EXPECT_TRUE(ConvertCorvaneLines(judges, lines));
  EXPECT_EQ(lines.count(), 0);
}

}  // namespace
}  // namespace kalv::test
