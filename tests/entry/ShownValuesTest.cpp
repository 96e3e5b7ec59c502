// What an entry screen shows of a stored value is the value: a box as wide
// as the word it shows, and a record shown and saved without a change
// stored as it was. Beside the table, the APDA seed word typed and saved
// as the operator does.

#include "EntryFixture.h"
#include "ScreenFixture.h"

namespace kalv::test {

namespace {

struct ShownValues : ScreenFixture<EntryFixture> {
  // Shows a record by the screen's search box (a number, or a school's number).
  void find(const char* search) {
    ScreenDriver d = controls();
    d.fill("txtSearch", search);
    d.pressEnter("txtSearch");
  }
  void leave() {
    click("cmdMainMenu");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Contestant 1 with its rating field (columns 81-83) as stored.
  void ratedTeam(const std::string& rating, const std::string& name = "Ivers CD") {
    addSchool(401, "Ivers College");
    TeamRecord r;
    r.name = name;
    r.code = "IversCD";
    r.speaker1 = "Ann Ames";
    r.speaker2 = "Bo Bell";
    r.rating = rating;
    r.school = "401";
    r.division = 1;
    putRecord(kTeamFile, 1, r.encode());
    ApplyTeamRecord(t, 1, r.encode());
    t.MaxTeam = 1;
  }
  // A school whose contestant, speakers and judge fill their fields.
  void fullWidthSchool() {
    addSchool(401, "Ivers College");
    addTeam(1, "Northwestern Debate ABCD", "NWDebate", 401, 1, "Alexandra Montgomery-Ba", "Bartholomew Fitzgeraldsx");
    addJudge(1, "Worthington-Smyt", 401);
  }
};

TEST_F(ShownValues, ABoxShowsTheWholeStoredWordAndSavesItUnchanged) {
  struct Case {
    const char* what;
    char format;
    void (*store)(ShownValues&);
    const char* screen;
    const char* search;  // the search that shows the record
    const char* box;
    const char* shown;
  };
  const Case cases[] = {
      {"full seed", 'A', [](ShownValues& f) { f.ratedTeam("1"); }, "frm3TeamEntry", "1", "txtRating", "Full"},
      {"half seed", 'A', [](ShownValues& f) { f.ratedTeam("2"); }, "frm3TeamEntry", "1", "txtRating", "Half"},
      {"free seed", 'A', [](ShownValues& f) { f.ratedTeam("3"); }, "frm3TeamEntry", "1", "txtRating", "Free"},
      {"no seed", 'A', [](ShownValues& f) { f.ratedTeam("4"); }, "frm3TeamEntry", "1", "txtRating", "None"},
      {"rating", '1', [](ShownValues& f) { f.ratedTeam("400"); }, "frm3TeamEntry", "1", "txtRating", "400"},
      {"name", '1', [](ShownValues& f) { f.ratedTeam("7", "Northwestern Debate ABCD"); }, "frm3TeamEntry", "1",
       "txtTeamName", "Northwestern Debate ABCD"},
      // The tabular rows show the stored text after one blank.
      {"row name", '1', [](ShownValues& f) { f.fullWidthSchool(); }, "frm3TabularEntry", "401", "txtName(0)",
       " Northwestern Debate ABCD"},
      {"row abbreviation", '1', [](ShownValues& f) { f.fullWidthSchool(); }, "frm3TabularEntry", "401", "txtAbbrev(0)",
       " NWDebate"},
      {"row speaker", '1', [](ShownValues& f) { f.fullWidthSchool(); }, "frm3TabularEntry", "401", "txtSpeaker2(0)",
       " Bartholomew Fitzgeraldsx"},
      {"row judge", '1', [](ShownValues& f) { f.fullWidthSchool(); }, "frm3TabularEntry", "401", "txtJudge(0)",
       " Worthington-Smyt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setFormat(c.format);
    c.store(*this);
    const std::string team = record(kTeamFile, 1), judge = record(kJudgeFile, 1);
    open(c.screen);
    find(c.search);
    EXPECT_EQ(text(c.box).toStdString(), c.shown);
    leave();
    EXPECT_FALSE(stillOpen());
    EXPECT_EQ(t.ScreenOpen, 0);
    EXPECT_EQ(record(kTeamFile, 1), team);
    EXPECT_EQ(record(kJudgeFile, 1), judge);
  }
}

// Typing "s" shows "Full" and Enter saves a full seed; a SAVE after another
// box was corrected, and a search that moves on, keep the seed shown.
TEST_F(ShownValues, ApdaSeedTypedAndKept) {
  setFormat('A');
  ratedTeam("2");
  addTeam(2, "Jasper AB", "JasperAB", 401);
  open("frm3TeamEntry");
  ScreenDriver d = controls();
  auto seed = [this] { return Field(record(kTeamFile, 1), 81, 3); };

  find("1");
  EXPECT_EQ(d.text("txtRating"), "Half");
  d.fill("txtSpeaker(0)", "Ann Amesbury");
  d.click("cmdSAVE");
  EXPECT_EQ(Field(record(kTeamFile, 1), 33, 24), Left("Ann Amesbury", 24));
  EXPECT_EQ(seed(), "2  ");

  find("1");
  find("2");  // the search saves contestant 1 as it leaves it
  EXPECT_EQ(seed(), "2  ");
  EXPECT_EQ(t.TeamRating[1], 2);

  find("1");
  d.enter("txtRating");
  d.get<QLineEdit>("txtRating")->clear();
  d.type("txtRating", "s");
  EXPECT_EQ(d.text("txtRating"), "Full");
  d.pressEnter("txtRating");
  EXPECT_EQ(seed(), "1  ");
  EXPECT_EQ(t.TeamRating[1], 1);
  leave();
}

}  // namespace
}  // namespace kalv::test
