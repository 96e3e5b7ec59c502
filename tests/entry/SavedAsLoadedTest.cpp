// Values the entry screens take that their records cannot hold as typed: a
// region of two digits, a third speaker's name beside or beyond its field,
// the division of a stopped contestant, an amount of more digits than its
// field. After each save memory holds what the next start loads, and what
// the screen shows again is what is kept.

#include <array>
#include <functional>

#include "EntryFixture.h"
#include "data/Savers.h"
#include "entry/JudgeEntry.h"
#include "entry/SchoolEntry.h"
#include "entry/TabularEntry.h"
#include "entry/TeamEntry.h"

namespace kalv::test {

namespace {

struct SavedAsLoaded : EntryFixture {
  void SetUp() override {
    EntryFixture::SetUp();
    setFormat('1', 2);
    addSchool(405, "Central High", 4);
    addTeam(3, "Central AB", "CenAB", 405, 1, "Ann Lee", "Bo Ray");
    addJudge(4, "Lee, Ann", 405);
  }
  // Memory as the folder holds it.
  void asLoaded() { t = *reloaded(); }
  // The school, its contestant or its judge shown on its screen, edited and saved.
  void school(const std::function<void(SchoolEditor&)>& edit) {
    SchoolEditor e(t, dialogs);
    t.CurrentSchool = 405;
    e.ShowSchool();
    edit(e);
    e.SaveShownSchool();
  }
  void page(const std::function<void(TabularEditor&)>& edit) {
    TabularEditor e(t, dialogs);
    t.CurrentSchool = 405;
    e.ShowSchoolGrid();
    edit(e);
    ASSERT_TRUE(e.SaveGridSchool());
  }
  void team(const std::function<void(TeamEditor&)>& edit) {
    TeamEditor e(t, dialogs);
    t.CurrentTeam = 3;
    e.ShowTeam();
    edit(e);
    e.SaveTeam();
  }
  void judge(const std::function<void(JudgeEditor&)>& edit) {
    JudgeEditor e(t, dialogs);
    t.CurrentJudge = 4;
    e.ShowJudge();
    edit(e);
    e.SaveJudge();
  }
};

TEST_F(SavedAsLoaded, MemoryHoldsWhatTheNextStartLoads) {
  const struct Case {
    const char* what;
    std::function<void()> save;
  } cases[] = {
      {"a school's region of two digits", [&] { school([](SchoolEditor& e) { e.f.region = "12"; }); }},
      {"the tabular page's region of two digits", [&] { page([](TabularEditor& e) { e.f.region = "12"; }); }},
      {"a judge's region of two digits", [&] { judge([](JudgeEditor& e) { e.f.region = "12"; }); }},
      {"a third speaker", [&] { team([](TeamEditor& e) { e.f.speaker[2] = "Cy Ng"; }); }},
      {"a third speaker longer than the field",
       [&] { team([](TeamEditor& e) { e.f.speaker[2] = "Cyrilla Threepwood-Montgomery"; }); }},
      {"a third speaker on the tabular page",
       [&] { page([](TabularEditor& e) { e.f.teams[0].speaker3 = " Cy Ng"; }); }},
      {"a stopped contestant's division",
       [&] {
         team([](TeamEditor& e) {
           e.f.stopScheduling = true;
           e.f.division = "5";
         });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    asLoaded();
    c.save();
    EXPECT_EQ(DifferingTables(t, *reloaded()), "");
  }
}

// An amount of more digits than its eight columns keep is held to the
// digits they keep (the nearest amount), and the box shows that amount:
// the school shown again, as the next start shows it, has what was shown.
TEST_F(SavedAsLoaded, AnAmountIsKeptAsItsFieldHoldsIt) {
  SchoolEditor e(t, dialogs);
  t.CurrentSchool = 405;
  e.ShowSchool();
  e.f.fees[0] = "12345.67";
  e.feeLostFocus(0);
  e.f.fees[1] = "25.50";
  e.feeLostFocus(1);
  e.SaveShownSchool();
  const std::array<std::string, 7> shown = e.f.fees;
  const float kept = t.DebateEntryFee;
  EXPECT_FLOAT_EQ(kept, 12345.7f);
  EXPECT_FLOAT_EQ(t.IeEntryFee, 25.5f);
  e.ShowSchool();
  EXPECT_EQ(t.DebateEntryFee, kept);
  EXPECT_EQ(e.f.fees, shown);

  // The tabular page's amounts alike.
  TabularEditor g(t, dialogs);
  g.ShowSchoolGrid();
  g.f.teamFee = "23456.78";
  g.feeLostFocus(true);
  EXPECT_EQ(g.f.teamFee, " 23456.80");
  ASSERT_TRUE(g.SaveGridSchool());
  EXPECT_FLOAT_EQ(t.DebateEntryFee, 23456.8f);
  LoadSchool(t);
  EXPECT_FLOAT_EQ(t.DebateEntryFee, 23456.8f);
}

}  // namespace
}  // namespace kalv::test
