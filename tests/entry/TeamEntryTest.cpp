// The contestant editor: the checks of its boxes, showing a record, and
// what a deletion leaves.

#include "EntryFixture.h"
#include "data/Savers.h"
#include "entry/TeamEntry.h"

namespace kalv::test {

namespace {

// Runs the contestant editor without its screen. A test stores records and fills tables in t, then
// opens the editor on a new number or shows a stored contestant through t.CurrentTeam, sets the
// boxes in e->f and calls the handler the screen would call. Checks compare the boxes, the focus,
// the tables in memory and the records on file, since a save or deletion must keep the last two in
// agreement. Many tests also follow t.IgnoreNextEnter, a flag set with a message so that the Enter
// closing it does not also act on the box.
struct TeamEntry : EntryFixture {
  std::unique_ptr<TeamEditor> e;
  void SetUp() override {
    EntryFixture::SetUp();
    e = std::make_unique<TeamEditor>(t, dialogs);
  }
  void showTeam(int n) {
    t.CurrentTeam = static_cast<Int>(n);
    e->ShowTeam();
  }
};

TEST_F(TeamEntry, DuplicateAbbreviationDeletesANewEntry) {
  dialogs.messagesAllowed = 1;
  addTeam(12, "Central AB", "CENAB");
  e->open();
  // A new entry goes after the highest number in use: 13 here, although 1 to 11 are free.
  ASSERT_EQ(t.CurrentTeam, 13);
  e->f.name = "Other CD";
  e->f.abbrev = "cenab";
  e->abbrevLostFocus();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "This entry duplicates 12 CENAB.  KALV will not allow two identical contestant abbreviations.");
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Critical);
  EXPECT_EQ(e->last, "File Deleted: 13 Duplicate of Other CD");
  // The refused entry gives its number back, so the operator starts again on 13 with an empty
  // name.
  EXPECT_EQ(t.CurrentTeam, 13);
  EXPECT_TRUE(e->f.name.empty());
  EXPECT_EQ(e->focus, team_controls::kName);
  EXPECT_EQ(t.IgnoreNextEnter, 1);
}

TEST_F(TeamEntry, DuplicateAbbreviationOnAStoredContestantKeepsItAndItsResults) {
  dialogs.messagesAllowed = 1;
  addTeam(12, "Central AB", "CENAB");
  addTeam(20, "North CD", "NORCD");
  t.Opponent(20, 1) = 12;
  t.BallotDecision(20, 1, 1) = 1;
  // SaveTeamResults takes no number and saves the current contestant, so 20 has to be current
  // first.
  t.CurrentTeam = 20;
  SaveTeamResults(t);
  std::string results = record(kPResultFile, 20);
  showTeam(20);
  e->f.abbrev = "CenAB";
  e->abbrevLostFocus();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // For a stored contestant the refusal only puts the old abbreviation back. Deleting it as a new
  // entry is deleted would lose the round and ballot set up above.
  EXPECT_EQ(e->f.abbrev, "NORCD");
  EXPECT_EQ(e->focus, team_controls::kAbbrev);
  EXPECT_EQ(t.IgnoreNextEnter, 1);
  EXPECT_EQ(t.TeamName[20], Left("North CD", 24));
  EXPECT_EQ(t.Opponent(20, 1), 12);
  EXPECT_EQ(record(kPResultFile, 20), results);
  EXPECT_TRUE(e->last.empty());
  // The Enter that closed the message only clears the flag; the next one moves on.
  e->focus.clear();
  e->abbrevKeyUp(13);
  EXPECT_TRUE(e->focus.empty());
  e->abbrevKeyUp(13);
  EXPECT_FALSE(e->focus.empty());
  // Its own abbreviation is no duplicate.
  dialogs.messages.clear();
  e->abbrevLostFocus();
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TeamEntry, NameLeavesTheBox) {
  dialogs.messagesAllowed = 1;
  addTeam(12, "Central AB");
  e->open();
  e->f.name = "central ab";
  e->nameLostFocus();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // The first 34 characters end inside the name. They show that the message quotes the stored
  // spelling, not the lower case that was typed.
  EXPECT_EQ(dialogs.messages[0].text.substr(0, 34), "This entry duplicates 12 Central A");
  EXPECT_EQ(e->focus, team_controls::kName);
  EXPECT_EQ(t.IgnoreNextEnter, 1);
  e->nameKeyUp(13);  // Enter while the flag is set only clears it
  EXPECT_EQ(t.IgnoreNextEnter, 0);

  struct Case {
    const char* name;
    const char* schoolSearch;
    const char* abbrev;
  };
  // Leaving the name box proposes a school to search for and an abbreviation of at most 8
  // characters. Iowa City FR gives the first 6 characters and the last 2, Iowa CFR, and searches
  // for Iowa City. A name that starts with a digit or has no second word gives no search.
  const Case cases[] = {{"Iowa City FR", "Iowa City", "Iowa CFR"},
                        {"12 Oaks AB", "", "12 OakAB"},
                        {"Emory AB", "Emory", "Emory AB"},
                        {"Kansas", "", "Kansas"}};
  for (const Case& c : cases) {
    e->f.name = c.name;
    // Both boxes are emptied for each case, or a proposal left by the previous name could pass for
    // this one's.
    e->f.abbrev.clear();
    e->f.schoolSearch.clear();
    e->nameLostFocus();
    EXPECT_EQ(e->f.schoolSearch, c.schoolSearch) << c.name;
    EXPECT_EQ(e->f.abbrev, c.abbrev) << c.name;
  }
}

TEST_F(TeamEntry, SeedsUnderTheApdaFormat) {
  setFormat('A');
  e->open();
  e->f.name = "Yale AB";
  e->f.rating = "s";
  // The typed letter becomes the whole word at once, but the record gets the seed's number,
  // left-aligned in three columns.
  e->ratingKeyUp('S');
  EXPECT_EQ(e->f.rating, "Full");
  e->ratingKeyUp(13);
  EXPECT_EQ(record(kTeamFile, 1).substr(80, 3), "1  ");
  // Enter in the rating box saves the contestant and opens the next new one.
  EXPECT_EQ(t.CurrentTeam, 2);
  EXPECT_EQ(e->focus, team_controls::kName);
  showTeam(1);
  EXPECT_EQ(e->f.rating, "Full");
}

TEST_F(TeamEntry, RatingMustBeANumberInOtherFormats) {
  dialogs.messagesAllowed = 2;
  setFormat('1');
  e->open();
  e->f.name = "Yale AB";
  for (const char* bad : {"x", "0"}) {
    dialogs.messages.clear();
    // The previous case left the flag set. Without this reset the Enter would only clear it and
    // the rating 0 would never be checked.
    t.IgnoreNextEnter = 0;
    e->f.rating = bad;
    e->ratingKeyUp(13);
    ASSERT_EQ(dialogs.messages.size(), 1u) << bad;
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
    EXPECT_TRUE(e->f.rating.empty());
    EXPECT_EQ(t.IgnoreNextEnter, 1);
    EXPECT_EQ(t.CurrentTeam, 1);  // the Enter did not move on
  }
  e->f.rating = "12";
  e->SaveTeam();
  EXPECT_EQ(record(kTeamFile, 1).substr(80, 3), "12 ");
}

TEST_F(TeamEntry, SchoolNumberChecks) {
  dialogs.messagesAllowed = 2;
  addSchool(412, "Central High");
  e->open();
  e->f.schoolNumber = "399";
  e->schoolNumberLostFocus();
  EXPECT_EQ(dialogs.lastText(), "Allowable school numbers are from 401 to 800.");
  EXPECT_EQ(e->focus, team_controls::kSchoolNumber);
  e->f.schoolNumber = "450";
  e->schoolNumberLostFocus();
  EXPECT_EQ(dialogs.lastText(), "Currently entered school list has no school name associated with this number.");
  // A number in range without a school is reported but accepted, and the focus moves on to the
  // first speaker. Only a number outside 401 to 800 sends the operator back.
  EXPECT_EQ(e->focus, team_controls::speaker(0));
  e->f.schoolSearch = "450";
  e->schoolSearchButton();
  EXPECT_EQ(e->f.schoolNumber, "450");
  EXPECT_EQ(e->f.schoolName, "");
  // A text search ignores case and matches the start of the name. The school found also becomes
  // the current one.
  e->f.schoolSearch = "central";
  e->schoolSearchKeyUp(13);
  EXPECT_EQ(e->f.schoolNumber, "412");
  EXPECT_EQ(e->f.schoolName, "Central High");
  EXPECT_EQ(t.CurrentSchool, 412);
  // A failed search empties the number and name, so the school found before does not stay on the
  // contestant.
  e->f.schoolSearch = "nowhere";
  e->schoolSearchButton();
  EXPECT_TRUE(e->f.schoolNumber.empty());
  EXPECT_TRUE(e->f.schoolName.empty());
}

TEST_F(TeamEntry, MissingSchoolWarningWhenMovingToTheSpeakers) {
  dialogs.messagesAllowed = 1;
  e->open();
  e->f.name = "Yale AB";
  // False means the speaker box may not keep the focus, which goes back to the school number.
  EXPECT_FALSE(e->speakerGotFocus(0));
  EXPECT_EQ(e->focus, team_controls::kSchoolNumber);
  EXPECT_EQ(t.TeamName[1], Left("Yale AB", 24));  // saved without a school
  dialogs.messages.clear();
  // A number in the box is enough here; no school 412 has been entered in this test.
  e->f.schoolNumber = "412";
  EXPECT_TRUE(e->speakerGotFocus(0));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TeamEntry, StopSchedulingWritesDivisionFive) {
  setFormat('1', 2);
  addTeam(1, "Yale AB", "", 0, 2);
  showTeam(1);
  e->f.stopScheduling = true;
  e->stopSchedulingReleased();
  EXPECT_EQ(e->f.division, "5");
  // Division 5 is no division a start loads: memory holds the one the next
  // start gives the record (by the legacy ranges, blank here: 1).
  EXPECT_EQ(t.TeamDivision[1], 1);
  EXPECT_EQ(Col(record(kTeamFile, 1), 94), '5');
  EXPECT_EQ(Col(record(kTeamFile, 1), 88), 'Y');
  e->f.stopScheduling = false;
  e->stopSchedulingReleased();
  // Clearing the box lifts the stop but does not bring back division 2, which the 5 has replaced.
  EXPECT_EQ(e->f.division, "5");
  EXPECT_EQ(t.TeamDivision[1], 1);
  EXPECT_EQ(t.StopScheduling[1], 0);
}

TEST_F(TeamEntry, DivisionKeysAndOneDivision) {
  setFormat('1', 3);
  setLine(5, "Novice");
  addTeam(1, "Yale AB");
  showTeam(1);
  // A typed digit clears a waiting flag and is still handled, whereas an Enter would be used up by
  // it.
  t.IgnoreNextEnter = 1;
  e->f.division = "2";
  e->divisionKeyUp('2');
  EXPECT_EQ(t.IgnoreNextEnter, 0);
  EXPECT_EQ(e->f.divisionName, "Novice");
  // The division typed goes into the tables with the contestant's save.
  EXPECT_EQ(t.TeamDivision[1], 1);
  e->SaveTeam();
  EXPECT_EQ(t.TeamDivision[1], 2);
  // Only three divisions are set up, so 7 has no name to show, and memory keeps the 2 that was
  // saved.
  e->f.division = "7";
  e->divisionKeyUp('7');
  EXPECT_TRUE(e->f.divisionName.empty());
  EXPECT_EQ(t.TeamDivision[1], 2);
  e->abbrevKeyUp(13);
  EXPECT_EQ(e->focus, team_controls::kDivision);

  setFormat('1', 1);
  setLine(4, "Open");
  e->f.schoolNumber = "";
  // With a single division, Enter fills in its number and name and passes over the division box.
  e->abbrevKeyUp(13);
  EXPECT_EQ(e->f.division, "1");
  EXPECT_EQ(e->f.divisionName, "Open");
  EXPECT_EQ(e->focus, team_controls::kSchoolSearch);
}

TEST_F(TeamEntry, ShowingARecord) {
  setFormat('8', 2);
  // The pieces add up to 100 columns: the school is in 84-86, the partner in 91-93, a blank
  // division in 94 and the web number from 95.
  putRecord(kTeamFile, 4, Left("Four AB", 24) + Spaces(56) + "   " + "405" + "NNN" + " " + "123" + " " + "77    ");
  ApplyTeamRecord(t, 4, record(kTeamFile, 4));
  addTeam(123, "Partner CD");
  // This must follow ApplyTeamRecord, which sets a division of its own for the blank column.
  t.TeamDivision[4] = 2;
  showTeam(4);
  EXPECT_EQ(e->f.lock, 0);
  EXPECT_EQ(e->f.partner, "123");
  EXPECT_EQ(e->f.partnerName, "Partner CD");
  EXPECT_EQ(e->f.division, "2");  // the blank column falls back to memory
  EXPECT_EQ(e->f.flight, 0);
  EXPECT_EQ(e->f.webNumber, "77");
  setFormat('1', 2);
  showTeam(4);
  EXPECT_FALSE(e->f.lockEnabled);
  // The record still holds partner 123, but this format does not show it.
  EXPECT_TRUE(e->f.partner.empty());
}

TEST_F(TeamEntry, ThirdSpeakerAndNotes) {
  e->open();
  e->f.name = "Yale AB";
  e->f.speaker = {"Ann", "Bo", "Cy"};
  e->SaveTeam();
  // Emptying the third speaker's box and saving again does not erase the name already on file.
  e->f.speaker[2] = "";
  e->f.notes = std::string(240, 'n');
  e->SaveTeam();
  EXPECT_EQ(record(kSpeaker3File, 1).substr(0, 24), Left("Cy", 24));
  showTeam(1);
  EXPECT_EQ(e->f.speaker[2], "Cy");
  // The record has 240 columns and the first 8 are not part of the text, so 232 of the 240 letters
  // typed come back.
  EXPECT_EQ(e->f.notes, std::string(232, 'n'));
}

TEST_F(TeamEntry, DeletingAContestantThatHasDebated) {
  addTeam(5, "Yale AB", "YALAB", 0, 1, "Ann", "Bo");
  addTeam(6, "Penn CD", "PENCD");
  addJudge(2, "Lee, Al");
  t.Opponent(5, 1) = 6;
  t.Opponent(6, 1) = 5;
  t.BallotJudge(5, 1, 1) = 2;
  t.Speaker1Points(5, 1, 1) = 28.5f;
  t.Speaker3Points(5, 1, 1) = 27;
  t.Speaker3Name[5] = "Cy";
  putRecord(kSpeaker3File, 5, Left("Cy", 24) + Left(" 27", 5) + Spaces(321));
  SaveDebate(t, 5, 6);
  t.TeamJudgePref(5, 2) = 3;
  putRecord(kPPrefFile, 5, Left(" 3", 400));
  t.TeamTeamBlock(6, 5) = 1;
  // The X is in position 5 of contestant 6's record and stands for the block against contestant 5.
  // Deleting 5 must therefore also change the record of another contestant.
  putRecord(kTBlockFile, 6, Left("    X", 400));
  t.TeamNotes[5] = Left("11000000Old note", 240);
  putRecord(kTeamNotesFile, 5, t.TeamNotes[5]);
  t.TeamActivated[5] = 1;
  putRecord(kTeamActivationFile, 5, ActivationRecord(true));

  showTeam(5);
  dialogs.yesNo.push_back(true);
  e->deleteButton();
  // The contestant's own record becomes what ClearedTeamRecord returns; the other records of the
  // number are filled with blanks.
  EXPECT_EQ(record(kTeamFile, 5), ClearedTeamRecord());
  EXPECT_EQ(record(kPResultFile, 5), Spaces(550));
  EXPECT_EQ(record(kSpeaker3File, 5), Spaces(350));
  EXPECT_EQ(record(kTeamNotesFile, 5), Spaces(240));
  EXPECT_EQ(record(kPPrefFile, 5), Spaces(400));
  EXPECT_EQ(record(kTBlockFile, 6), Spaces(400));
  EXPECT_EQ(record(kTeamActivationFile, 5), Spaces(10));
  EXPECT_EQ(t.Opponent(5, 1), 0);
  EXPECT_EQ(t.BallotJudge(5, 1, 1), 0);
  EXPECT_EQ(t.Speaker3Points(5, 1, 1), 0);
  EXPECT_EQ(t.TeamJudgePref(5, 2), 0);
  EXPECT_EQ(t.TeamTeamBlock(6, 5), 0);
  EXPECT_EQ(t.TeamActivated[5], 0);
  // The opponent still names it in its own round.
  EXPECT_EQ(t.Opponent(6, 1), 5);
  // A new contestant on the number starts clean: no old note or third speaker.
  e->f.name = "Brown EF";
  e->SaveTeam();
  showTeam(5);
  EXPECT_TRUE(e->f.notes.empty());
  EXPECT_TRUE(e->f.speaker[2].empty());
}

TEST_F(TeamEntry, ActivatedTotalsUnderTheLeagueFormat) {
  setFormat('B', 2);
  addTeam(1, "A1", "", 0, 1);
  addTeam(2, "A2", "", 0, 2);
  addTeam(3, "A3", "", 0, 2);
  t.TeamActivated[2] = 1;
  t.TeamActivated[3] = 1;
  e->open();
  e->activated();
  EXPECT_TRUE(e->f.activatedVisible);
  // The lists are built three times to show that the counts start afresh and do not add up. Index
  // 0 is division 1, so division 2 has two contestants, both activated.
  for (int i = 0; i < 3; ++i) e->BuildTeamLists();
  EXPECT_EQ(e->f.divisionCounts[0], "1");
  EXPECT_EQ(e->f.divisionCounts[1], "2");
  EXPECT_EQ(e->f.activatedCounts[1], "2");
  EXPECT_EQ(e->f.activatedCounts[0], "0");
}

}  // namespace
}  // namespace kalv::test
