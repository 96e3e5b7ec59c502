// The school editor: amounts in the fixed currency form, the region name,
// duplicate names and deletion.

#include "EntryFixture.h"
#include "entry/EntryCommon.h"
#include "entry/SchoolEntry.h"

namespace kalv::test {

namespace {

// Checks the number functions behind the amount boxes, then the school editor itself, without
// widgets. A test shows a school, types into the editor's f fields, calls the handler and compares
// the boxes, the tables in t and the 100-character record. School numbers start at 401, so school
// 405 has table index and record 5. The amounts being edited sit in single fields of t, such as
// t.DebateEntryFee, and belong to the school shown last.
TEST(MoneyFormats, FixedWhateverTheLocale) {
  // Rounding comes before grouping, so 999.999 becomes 1,000.00 with its comma, and a minus goes
  // before the dollar sign.
  const std::pair<double, const char*> money[] = {{1250, "$1,250.00"}, {0, "$0.00"},
                                                  {12.5, "$12.50"},    {1234567.891, "$1,234,567.89"},
                                                  {-5, "-$5.00"},      {999.999, "$1,000.00"}};
  for (auto [v, text] : money) EXPECT_EQ(FormatMoney(v), text) << v;
  const std::pair<double, const char*> fixed[] = {{25, " 25.00"}, {0, " 0.00"}, {0.5, " 0.50"}, {-3.25, " -3.25"}};
  for (auto [v, text] : fixed) EXPECT_EQ(FormatFixed2(v), text) << v;
  // Reading stops at the first character that cannot continue the number, so "2.5.1" gives 2.5,
  // and text without a number gives 0. Blanks are skipped. Commas are skipped only when the second
  // argument is true; otherwise "1,250" ends at the comma and gives 1.
  const std::pair<const char*, double> read[] = {{"1,250.00", 1250}, {" 12abc", 12},  {"abc", 0},    {"", 0},
                                                 {"-5", -5},         {"1 250", 1250}, {".75", 0.75}, {"2.5.1", 2.5}};
  for (auto [text, v] : read) EXPECT_DOUBLE_EQ(ReadDecimal(text, true), v) << text;
  EXPECT_DOUBLE_EQ(ReadDecimal("1,250", false), 1);
}

struct SchoolEntry : EntryFixture {
  std::unique_ptr<SchoolEditor> e;
  void SetUp() override {
    EntryFixture::SetUp();
    e = std::make_unique<SchoolEditor>(t, dialogs);
  }
  void showSchool(int n) {
    t.CurrentSchool = static_cast<Int>(n);
    e->ShowSchool();
  }
};

TEST_F(SchoolEntry, AmountBoxes) {
  showSchool(401);
  struct Case {
    const char* typed;
    const char* box;
    float amount;
  };
  t.DebateEntryFee = 7;
  // The rows share one amount, so their order matters. After "40" is stored, "0.00" and "abc"
  // empty the box and "-5" stays in it, yet all three leave the amount at 40; the empty box then
  // stores 0.
  const Case cases[] = {{"1250", "$1,250.00", 1250},
                        {"$1,250.00", "$1,250.00", 1250},
                        {"0", "", 0},
                        {"40", "$40.00", 40},
                        {"0.00", "", 40},
                        {"abc", "", 40},
                        {"-5", "-5", 40},
                        {"", "", 0}};
  for (const Case& c : cases) {
    e->f.fees[0] = c.typed;
    e->feeLostFocus(0);
    EXPECT_EQ(e->f.fees[0], c.box) << c.typed;
    EXPECT_EQ(t.DebateEntryFee, c.amount) << c.typed;
  }
  const char* typed[] = {"100", "0", "0", "25", "10", "0", "0"};
  for (int i = 0; i < 7; ++i) {
    e->f.fees[static_cast<std::size_t>(i)] = typed[i];
    e->feeLostFocus(i);
  }
  EXPECT_EQ(e->f.total, "$135.00");  // the credit is added like the others
}

TEST_F(SchoolEntry, EnterInTheFirstAmount) {
  e->open();
  ASSERT_EQ(t.CurrentSchool, 401);
  e->f.name = "Central High";
  e->f.fees[0] = "50";
  // With an amount in the box Enter stays on school 401. With the box empty, Enter saves the
  // school and moves on to 402.
  e->fee1KeyUp(13);
  EXPECT_EQ(t.CurrentSchool, 401);
  e->f.fees[0] = "";
  e->fee1KeyUp(13);
  EXPECT_EQ(t.SchoolName[1], Left("Central High", 24));
  EXPECT_EQ(t.CurrentSchool, 402);
  EXPECT_EQ(e->focus, school_controls::kName);
}

TEST_F(SchoolEntry, RegionNames) {
  setLine(23, "Gulf Coast Region and more words here");
  for (auto [typed, name] : {std::pair{"3", "Gulf Coast Region an"}, {"12", ""}, {"A", ""}, {"", ""}}) {
    e->f.region = typed;
    e->regionChanged();
    EXPECT_EQ(e->f.regionName, name) << typed;
  }
}

TEST_F(SchoolEntry, DuplicateNameDeletesANewEntry) {
  dialogs.messagesAllowed = 1;
  addSchool(402, "CENTRAL HIGH");
  showSchool(405);
  // Filled in beforehand so that the check below can tell that the deletion clears it.
  t.SchoolDiocese[5] = "   77";
  e->f.name = "Central High";
  e->nameLostFocus();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "This entry duplicates 402 CENTRAL HIGH.  KALV will not allow two identical school names.");
  EXPECT_EQ(e->last, "File Deleted: 405 Duplicate of Central High");
  std::string rec = record(kSchoolFile, 5);
  EXPECT_EQ(rec.substr(0, 26), Spaces(26));
  EXPECT_EQ(rec.substr(90), Spaces(10));
  EXPECT_TRUE(IsFreeSchoolName(t.SchoolName[5]));
  EXPECT_EQ(t.SchoolDiocese[5], "");  // a free school holds no diocese, as the next start loads it
  EXPECT_TRUE(e->f.name.empty());
  EXPECT_EQ(e->focus, school_controls::kName);
  EXPECT_EQ(t.IgnoreNextEnter, 1);
}

TEST_F(SchoolEntry, RenamingAStoredSchoolToAnotherNameIsRefused) {
  dialogs.messagesAllowed = 1;
  addSchool(402, "Central High");
  addSchool(405, "North High", 2);
  addTeam(1, "North AB", "", 405);
  showSchool(405);
  e->f.name = "central high";
  // School 405 already has a stored name, so it is not deleted as a new entry would be: the old
  // name returns to the box, and the contestant still points at 405.
  e->nameLostFocus();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("keeps its stored name"), std::string::npos);
  EXPECT_EQ(e->f.name, "North High");
  EXPECT_EQ(t.SchoolName[5], Left("North High", 24));
  EXPECT_EQ(record(kSchoolFile, 5).substr(0, 24), Left("North High", 24));
  EXPECT_EQ(t.TeamSchool[1], 405);
  EXPECT_TRUE(e->last.empty());
  // The same name for the same school is no duplicate.
  dialogs.messages.clear();
  e->nameLostFocus();
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SchoolEntry, DeleteKeepsTheCity) {
  showSchool(412);
  e->f.name = "Central High";
  e->f.state = "tx";
  e->f.city = "Austin";
  e->f.diocese = "12";
  e->f.fees[1] = "30";
  e->feeLostFocus(1);
  e->SaveShownSchool();
  EXPECT_EQ(record(kSchoolFile, 12).substr(95), "   12");
  showSchool(412);
  EXPECT_EQ(e->f.diocese, "12");
  EXPECT_EQ(e->f.fees[1], "$30.00");
  dialogs.yesNo.push_back(false);
  e->deleteButton();
  EXPECT_EQ(dialogs.lastText(), "Are you sure you want to delete 412 Central High?");
  EXPECT_EQ(t.SchoolName[12], Left("Central High", 24));
  dialogs.yesNo.push_back(true);
  e->deleteButton();
  EXPECT_EQ(e->last, "File Deleted: 412 Central High");
  EXPECT_EQ(record(kSchoolFile, 12).substr(0, 26), Spaces(26));
  // Deletion writes the amounts as zeros, not blanks: two fields of eight columns each, starting
  // after the first 26.
  EXPECT_EQ(record(kSchoolFile, 12).substr(26, 16), " 0       0      ");
  EXPECT_EQ(t.CurrentSchool, 412);
  EXPECT_EQ(e->f.state, "TX");
  EXPECT_EQ(e->f.city, "Austin");
  EXPECT_TRUE(e->f.diocese.empty());
  EXPECT_TRUE(e->f.fees[1].empty());
}

}  // namespace
}  // namespace kalv::test
