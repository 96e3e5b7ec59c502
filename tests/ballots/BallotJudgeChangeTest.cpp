// "Change a Judge" over the single-judge ballot screen: the search by number
// and by name, both flights, cancel and failed searches, the spelling
// correction in JUDGE.DAT, and the guard of the ballot screen left open.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "ScreenDriver.h"
#include "BallotFixture.h"
#include "ballots/screens/frm5BallotEntryB.h"
#include "data/shell/screens/ShellFlow.h"
#include "data/EntityRanges.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "placement/BallotJudgeChange.h"
#include "placement/screens/frm5BallotChangeJudge.h"

namespace kalv::test {
namespace {

struct BallotJudgeChange : BallotFixture {
  void SetUp() override {
    BallotFixture::SetUp();
    addTeams({"Adams", "Baker", "Clark", "Dunn"}, {"AD", "BA", "CL", "DU"}, "A ", "B ");
    addJudge(12, "Judge Twelve");
    addJudge(7, "Judge Seven");
    addJudge(400, "Last Judge");
    addJudge(30, "Seventy");
    t.CurrentRound = 1;
    // One judge hears both flights of the room.
    pair(1, 1, 2, 12, 1);
    pair(1, 3, 4, 12, 1);
    withScreens();
  }
  // The ballot screen with the debate of judge 12 chosen, and the change screen over it.
  frm5BallotChangeJudge* openChange(bool onePerson = true) {
    setLine(8, " 11C");
    DecodeFormatLine(t);
    t.ScreenOpen = 0;
    SelectMenuItem(session, "menu5a");
    auto* s = dynamic_cast<BallotEntryScreen*>(screens->find("frm5BallotEntryB"));
    EXPECT_NE(s, nullptr);
    if (!s) return nullptr;
    s->onActivated();
    ScreenDriver d(s);
    d.get<QLineEdit>("txtSearch")->setText("12");
    d.pressEnter("txtSearch");
    EXPECT_EQ(t.SelectedAff, 1);
    t.DivisionSettings(1, 3) = static_cast<Int>(onePerson ? 1 : 2);
    child<QPushButton>(s, "cmdJudgeChange")->click();
    return static_cast<frm5BallotChangeJudge*>(screens->find("frm5BallotChangeJudge"));
  }
  void search(frm5BallotChangeJudge* c, const char* text) {
    c->txtSearch->setText(text);
    c->search();
  }
  int judgeOf(int team) { return t.BallotJudge(team, 1, 1); }
};

TEST_F(BallotJudgeChange, AFoundJudgeTakesBothFlightsAndTheBallotScreenKeepsTheGuard) {
  const std::string before = openData(t, kPResultFile).read(3);
  auto* c = openChange();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->windowTitle(), "Change a Judge");
  EXPECT_TRUE(c->chkFlight->isChecked());
  EXPECT_EQ(t.PendingDebateTeam, 3);  // the other flight's debate
  EXPECT_EQ(t.IgnoreNextEnter, 12);
  EXPECT_EQ(c->txtSpelling->text(), "Judge Twelve");
  search(c, "seven");
  EXPECT_EQ(c->found(), 7);
  EXPECT_EQ(c->txtFound->text().trimmed(), "Judge Seven");
  c->complete();
  for (int team : {1, 2, 3, 4}) EXPECT_EQ(judgeOf(team), 7) << team;
  EXPECT_EQ(t.SelectedJudge1, 7);
  EXPECT_NE(openData(t, kPResultFile).read(3), before);  // the other flight saved
  // Back on the ballot screen, which is still open: the guard stays set.
  EXPECT_EQ(screens->find("frm5BallotChangeJudge"), nullptr);
  EXPECT_NE(screens->find("frm5BallotEntryB"), nullptr);
  EXPECT_EQ(t.ScreenOpen, 1);
}

TEST_F(BallotJudgeChange, OnlyTheShownDebateWithoutTheFlightOption) {
  auto* c = openChange(false);
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->chkFlight->isChecked());
  search(c, "7");
  c->complete();
  EXPECT_EQ(judgeOf(1), 7);
  EXPECT_EQ(judgeOf(3), 12);
}

TEST_F(BallotJudgeChange, AFailedSearchCancelOrClosingChangesNothing) {
  struct Case {
    const char* search;
    bool cancel;
  } cases[] = {
      {"zzz", false},               // no name holds it
      {"450", false},               // no judge number
      {"55", false},                // a number without a judge
      {"-3", false},  {"7", true},  // found, then cancelled
  };
  for (const Case& k : cases) {
    auto* c = openChange();
    ASSERT_NE(c, nullptr) << k.search;
    search(c, k.search);
    if (k.cancel) {
      EXPECT_EQ(c->found(), 7);
      c->cancel();
      EXPECT_EQ(t.IgnoreNextEnter, 599);
    } else {
      EXPECT_EQ(c->found(), 0) << k.search;
      EXPECT_EQ(c->beeps(), 1) << k.search;
      c->complete();
    }
    for (int team : {1, 2, 3, 4}) EXPECT_EQ(judgeOf(team), 12) << k.search;
    EXPECT_EQ(t.ScreenOpen, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The close box drops the change as well.
  auto* c = openChange();
  ASSERT_NE(c, nullptr);
  search(c, "7");
  c->close();
  EXPECT_EQ(judgeOf(1), 12);
  EXPECT_NE(screens->find("frm5BallotEntryB"), nullptr);
}

// A change the disk refuses leaves the screens' judges as the tables are, so
// that the same change made again still takes the judge off the debate he
// sat on in the round.
TEST_F(BallotJudgeChange, AFailedChangeKeepsTheShownJudgesAndTheNextOneLeavesTheClash) {
  addTeams({"Adams", "Baker", "Clark", "Dunn", "Evans", "Fox"}, {"AD", "BA", "CL", "DU", "EV", "FO"}, "A ", "B ");
  pair(1, 5, 6, 7, 2);  // judge 7 hears another debate of the round
  auto* c = openChange(false);
  ASSERT_NE(c, nullptr);
  search(c, "7");
  {
    WriteFaults faults;
    faults.readOnly("PResult.DAT");
    dialogs.messagesAllowed = 1;
    c->complete();
  }
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.lastText().find("PResult.DAT"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(judgeOf(1), 12);
  EXPECT_EQ(judgeOf(5), 7);
  EXPECT_EQ(t.SelectedJudge1, 12);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(screens->find("frm5BallotEntryB"), nullptr);
  c = static_cast<frm5BallotChangeJudge*>(screens->find("frm5BallotChangeJudge"));
  if (!c) {
    child<QPushButton>(screens->find("frm5BallotEntryB"), "cmdJudgeChange")->click();
    c = static_cast<frm5BallotChangeJudge*>(screens->find("frm5BallotChangeJudge"));
  }
  ASSERT_NE(c, nullptr);
  search(c, "7");
  dialogs.messagesAllowed = 1;
  c->complete();
  EXPECT_EQ(judgeOf(1), 7);
  EXPECT_EQ(judgeOf(2), 7);
  EXPECT_EQ(judgeOf(5), 0);  // off the clashing debate, which the screen names
  EXPECT_EQ(judgeOf(6), 0);
  EXPECT_NE(dialogs.lastText().find("taken off Evans vs. Fox"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(t.SelectedJudge1, 7);
}

// A judge found for one seat who already sits in another seat of a debate
// the change puts him on (the shown debate, or the other flight's) is
// refused: nothing changes, in memory or on disk, the spelling included.
// A seat beyond the round's number of judges (a panel set on a display) is a
// seat all the same.
TEST_F(BallotJudgeChange, AJudgeIsNeverSeatedTwiceInOneDebate) {
  struct Case {
    const char* name;
    int judges;                               // of the round
    std::initializer_list<int> shown, other;  // the seats of debates 1-2 and 3-4
    int slot, judge;
    bool otherFlight;
    bool refused;
  } cases[] = {
      {"the second seat, slot 1 asked", 3, {12, 7, 0}, {30}, 1, 7, false, true},
      {"the first seat, slot 3 asked", 3, {7, 12, 0}, {30}, 3, 7, false, true},
      {"a third seat beyond one judge a debate", 1, {12, 0, 7}, {30}, 1, 7, false, true},
      {"the other flight's second seat", 1, {12}, {12, 7}, 1, 7, true, true},
      // What stays: the slot's own judge again, a judge on no seat of the debate.
      {"the slot's own judge again", 3, {12, 7, 0}, {30}, 2, 7, false, false},
      {"a judge of no seat", 3, {12, 7, 0}, {30}, 3, 400, false, false},
  };
  setLine(8, " 11C");
  DecodeFormatLine(t);
  t.DivisionSettings(1, 3) = 1;
  for (const Case& k : cases) {
    t.PrelimJudges = static_cast<Int>(k.judges);
    for (int team = 1; team <= 4; ++team)
      for (int s = 1; s <= 3; ++s) t.BallotJudge(team, 1, s) = 0;
    pair(1, 1, 2, k.shown);
    pair(1, 3, 4, k.other);
    for (int team = 1; team <= 4; ++team) SaveTeamResults(t, team);
    t.SelectedAff = 1;
    t.SelectedNeg = 2;
    t.SelectedJudge1 = t.BallotJudge(1, 1, 1);
    t.SelectedJudge2 = t.BallotJudge(1, 1, 2);
    t.SelectedJudge3 = t.BallotJudge(1, 1, 3);
    t.ModeCode = static_cast<Int>(k.slot);
    const int present = t.BallotJudge(1, 1, k.slot);
    const std::string judgeBefore = openData(t, kJudgeFile).read(IsEntity(present) ? present : 12);
    std::array<std::string, 5> before;
    for (int team = 1; team <= 4; ++team) before[team] = prelim(team);
    const bool done =
        ballotjudge::CompleteJudgeChange(t, present, "Respelled Judge", k.slot, k.judge, k.otherFlight ? 3 : 0);
    EXPECT_EQ(done, !k.refused) << k.name;
    if (k.refused) {
      for (int team = 1; team <= 4; ++team) EXPECT_EQ(prelim(team), before[team]) << k.name << " team " << team;
      EXPECT_EQ(openData(t, kJudgeFile).read(IsEntity(present) ? present : 12), judgeBefore) << k.name;
    }
    // Whatever was done, no judge sits twice on one debate.
    for (int team : {1, 3}) {
      std::vector<int> seats;
      for (int s = 1; s <= 3; ++s)
        if (const int j = t.BallotJudge(team, 1, s); j != 0) seats.push_back(j);
      std::sort(seats.begin(), seats.end());
      EXPECT_EQ(std::adjacent_find(seats.begin(), seats.end()), seats.end()) << k.name << " debate of " << team;
    }
    auto loaded = reload();
    for (int team = 1; team <= 4; ++team)
      for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(loaded->BallotJudge(team, 1, s), t.BallotJudge(team, 1, s)) << k.name << " team " << team;
    if (!k.refused) EXPECT_EQ(t.BallotJudge(1, 1, k.slot), k.judge) << k.name;
    // Judge 12's spelling as it was for the next case.
    if (t.JudgeName[12] != "Judge Twelve") ballotjudge::SaveJudgeSpelling(t, 12, "Judge Twelve");
    if (t.JudgeName[7] != "Judge Seven") ballotjudge::SaveJudgeSpelling(t, 7, "Judge Seven");
  }
}

// On the screen the refusal is a message; the screen stays open, its debate
// as it was, for another search or the cancel.
TEST_F(BallotJudgeChange, TheScreenRefusesAJudgeWhoSitsInAnotherSeatAndStaysOpen) {
  pair(1, 1, 2, {12, 7});  // judge 7 in the second seat, set on a display
  auto* c = openChange(false);
  ASSERT_NE(c, nullptr);
  search(c, "7");
  dialogs.messagesAllowed = 1;
  c->complete();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.lastText().find("Judge Seven"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(judgeOf(1), 12);
  EXPECT_EQ(t.BallotJudge(1, 1, 2), 7);
  EXPECT_EQ(t.SelectedJudge1, 12);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(screens->find("frm5BallotChangeJudge"), c);
  search(c, "400");
  c->complete();
  EXPECT_EQ(judgeOf(1), 400);
  EXPECT_EQ(judgeOf(2), 400);
  EXPECT_EQ(t.BallotJudge(1, 1, 2), 7);
  EXPECT_EQ(screens->find("frm5BallotChangeJudge"), nullptr);
}

// The judge of an entered ballot stays. Judge 7 hears Evans v Fox in room 2;
// the change on the shown Adams v Baker (flight A) finds him. Where Evans v
// Fox is held at the same time (the division unflighted, or both in flight
// A) and its ballot is entered, the change is refused with a message naming
// it, and nothing changes in memory or on disk; where its ballot is not
// entered he leaves it, and the screen says so; in the other flight he
// keeps it and hears both.
TEST_F(BallotJudgeChange, AnEnteredBallotKeepsItsJudge) {
  addTeams({"Adams", "Baker", "Clark", "Dunn", "Evans", "Fox"}, {"AD", "BA", "CL", "DU", "EV", "FO"}, "A ", "B ");
  struct Case {
    const char* what;
    bool flighted;
    int flight;    // of Evans v Fox; Adams v Baker in flight A
    bool entered;  // Evans v Fox's ballot
    bool moved, left;
  } cases[] = {
      {"unflighted, entered", false, 0, true, false, false},
      {"same flight, entered", true, 1, true, false, false},
      {"same flight, not entered", true, 1, false, true, true},
      {"unflighted, not entered", false, 0, false, true, true},
      {"other flight, entered", true, 2, true, true, false},
  };
  for (const Case& k : cases) {
    t.DivisionSettings(1, 6) = k.flighted ? 1 : 0;
    pair(1, 1, 2, 12, 1);
    pair(1, 3, 4, 30, 3);
    pair(1, 5, 6, 7, 2);
    for (int team = 1; team <= 6; ++team) t.DebateFlight(team, 1) = static_cast<Int>(team >= 5 ? k.flight : 1);
    ballot(1, 5, 6, 5, 0, 0, 0, 0);
    t.BallotDecision(5, 1, 1) = t.BallotDecision(6, 1, 1) = 0;
    if (k.entered) fillBallot(1, 5, 6, 1, true);
    for (int team = 1; team <= 6; ++team) SaveTeamResults(t, team);
    std::array<std::string, 7> before;
    for (int team = 1; team <= 6; ++team) before[static_cast<std::size_t>(team)] = prelim(team);
    dialogs.messages.clear();
    dialogs.messagesAllowed = 1;
    auto* c = openChange(false);
    ASSERT_NE(c, nullptr) << k.what;
    search(c, "7");
    c->complete();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(dialogs.messages.size(), k.moved && !k.left ? 0u : 1u) << k.what;
    EXPECT_EQ(judgeOf(1), k.moved ? 7 : 12) << k.what;
    EXPECT_EQ(judgeOf(2), k.moved ? 7 : 12) << k.what;
    EXPECT_EQ(judgeOf(5), k.left ? 0 : 7) << k.what;
    EXPECT_EQ(judgeOf(6), k.left ? 0 : 7) << k.what;
    if (!k.moved) {
      EXPECT_NE(dialogs.lastText().find("Judge Seven already judges Evans vs. Fox"), std::string::npos)
          << k.what << ": " << dialogs.lastText();
      EXPECT_NE(dialogs.lastText().find("ballot has been entered"), std::string::npos) << dialogs.lastText();
      // The screen stays open for another search, or the cancel.
      ASSERT_EQ(screens->find("frm5BallotChangeJudge"), c) << k.what;
      c->cancel();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      for (int team = 1; team <= 6; ++team)
        EXPECT_EQ(prelim(team), before[static_cast<std::size_t>(team)]) << k.what << ", team " << team;
    } else if (k.left) {
      EXPECT_EQ(dialogs.lastText(),
                "Judge Judge Seven has been taken off Evans vs. Fox, which now needs another judge.")
          << k.what;
    }
    // The disk holds what memory holds.
    auto loaded = reload();
    for (int team = 1; team <= 6; ++team) EXPECT_EQ(loaded->BallotJudge(team, 1, 1), judgeOf(team)) << k.what;
    EXPECT_EQ(screens->find("frm5BallotChangeJudge"), nullptr) << k.what;
  }
}

// With "Change this judge in both flights" ticked, the other flight's debate
// takes the judge too: where its ballot is entered the change is refused,
// with a message naming it, until the tick is cleared; the shown debate then
// changes alone.
TEST_F(BallotJudgeChange, TheOtherFlightsEnteredBallotKeepsItsJudge) {
  fillBallot(1, 3, 4, 1, true);
  for (int team : {1, 2, 3, 4}) SaveTeamResults(t, team);
  const std::string before3 = prelim(3), before1 = prelim(1);
  auto* c = openChange();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->chkFlight->isChecked());
  search(c, "7");
  dialogs.messagesAllowed = 1;
  c->complete();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.lastText().find("Clark vs. Dunn"), std::string::npos) << dialogs.lastText();
  EXPECT_NE(dialogs.lastText().find("Change this judge in both flights"), std::string::npos) << dialogs.lastText();
  for (int team : {1, 2, 3, 4}) EXPECT_EQ(judgeOf(team), 12) << team;
  EXPECT_EQ(prelim(3), before3);
  EXPECT_EQ(prelim(1), before1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(screens->find("frm5BallotChangeJudge"), c);
  c->chkFlight->setChecked(false);
  c->complete();
  EXPECT_EQ(judgeOf(1), 7);
  EXPECT_EQ(judgeOf(2), 7);
  EXPECT_EQ(judgeOf(3), 12);
  EXPECT_EQ(judgeOf(4), 12);
  EXPECT_EQ(reload()->BallotJudge(3, 1, 1), 12);
}

TEST_F(BallotJudgeChange, TheNameSearchResumesAndStartsAgainAfterTheLastJudge) {
  t.RangeStart = 1;
  const int expected[] = {7, 12, 400, 7};
  for (int j : expected) EXPECT_EQ(ballotjudge::SearchJudge(t, "judge"), j);
  EXPECT_EQ(t.RangeStart, 8);
  EXPECT_EQ(ballotjudge::SearchJudge(t, "nobody"), 0);
  EXPECT_EQ(t.RangeStart, 1);
  EXPECT_EQ(ballotjudge::SearchJudge(t, "12"), 12);
  // A text whose number rounds to no judge number is a name.
  addJudge(31, "Pool 0.5 Judge");
  t.RangeStart = 1;
  EXPECT_EQ(ballotjudge::SearchJudge(t, "0.5"), 31);
  EXPECT_EQ(ballotjudge::SearchJudge(t, "11.6"), 12);
}

TEST_F(BallotJudgeChange, TheSpellingIsCorrectedInMemoryAndInJudgeDat) {
  const std::string before = openData(t, kJudgeFile).read(12);
  EXPECT_FALSE(ballotjudge::SaveJudgeSpelling(t, 12, "  Judge Twelve "));  // unchanged
  EXPECT_FALSE(ballotjudge::SaveJudgeSpelling(t, 0, "Nobody"));            // no present judge
  EXPECT_FALSE(ballotjudge::SaveJudgeSpelling(t, 12, "   "));
  EXPECT_EQ(openData(t, kJudgeFile).read(12), before);
  EXPECT_TRUE(ballotjudge::SaveJudgeSpelling(t, 12, "Judge Twelve Spelled Long"));
  const std::string after = openData(t, kJudgeFile).read(12);
  EXPECT_EQ(after.substr(0, 16), "Judge Twelve Spe");
  EXPECT_EQ(after.substr(16), before.substr(16));
  EXPECT_EQ(t.JudgeName[12], "Judge Twelve Spe");
}

// The judge of a debate whose first-listed team is gone (deleted since, a
// late entry under its number, the program started again) is changed from
// the ballot screen as any other: the team left takes him, the late entry
// nothing, and he leaves the debate of the round he sat on.
TEST_F(BallotJudgeChange, TheJudgeOfADebateWhoseFirstTeamIsGoneIsChangedForTheTeamLeft) {
  pair(1, 2, 1, 12, 1);
  pair(1, 3, 4, 7, 2);
  ballot(1, 2, 1, 1, 28, 27, 26, 25, 1, 2, 3, 4);
  SaveDebate(t, 2, 1);
  SaveDebate(t, 3, 4);
  withdraw(2, "Late Entry", true);
  t.CurrentRound = 1;
  ASSERT_EQ(ballots::FindBallot(t, "12"), ballots::Found::Debate);
  ASSERT_EQ(t.SelectedAff, 0);
  ASSERT_EQ(t.SelectedNeg, 1);
  std::vector<int> left;
  ASSERT_TRUE(ballotjudge::ApplyJudge(t, 1, 7, 0, &left));
  EXPECT_EQ(left, std::vector<int>{3}) << "judge 7 leaves the debate he sat on";
  const auto again = reload();
  for (const Tournament* x : {&t, again.get()}) {
    EXPECT_EQ(x->BallotJudge(1, 1, 1), 7);
    EXPECT_EQ(x->BallotJudge(2, 1, 1), 0) << "the late entry holds nothing of the debate";
    EXPECT_EQ(x->BallotJudge(3, 1, 1), 0);
    EXPECT_EQ(x->BallotJudge(4, 1, 1), 0);
    EXPECT_EQ(x->BallotDecision(1, 1, 1), 1) << "the ballot stays";
  }
}

}  // namespace
}  // namespace kalv::test
