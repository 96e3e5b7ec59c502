#pragma once
// A formatted tournament for the ballot entry tests: teams, judges and rooms
// on file and in the tables, debates paired with their judges straight into
// the tables, ballots written in, and a fresh load of the data folder to
// compare what was saved. It starts as a one-judge tournament; the panel
// tests set their own format.

#include <QCoreApplication>
#include <QEvent>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>

#include "../prefs/PrefsFixture.h"
#include "ContestantEntry.h"
#include "ScreenDriver.h"
#include "ballots/SingleBallot.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/screens/Screen.h"

namespace kalv::test {

// A debate that took place against a contestant withdrawn since, as the
// ballot tests set it up: the team left on the first side or the second,
// the other deleted, a late entry under its number or not, in memory or
// after a start.
struct GoneCase {
  const char* what;
  bool firstLeft;
  const char* lateEntry;
  bool start;
};
inline void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.what; }
inline const GoneCase kGoneCases[] = {
    {"a late entry under the number", true, "Late Entry", false},
    {"a late entry under the number, started again", true, "Late Entry", true},
    {"deleted, no late entry", true, "", false},
    {"deleted, no late entry, started again", true, "", true},
    {"the first-listed team deleted, a late entry", false, "Late Entry", false},
    {"the first-listed team deleted, no late entry, started again", false, "", true},
};

struct BallotFixture : PrefsFixture {
  Session session{t, dialogs, nullptr};
  std::unique_ptr<ScreenManager> screens;

  void SetUp() override {
    PrefsFixture::SetUp();
    setFormat('C', 1, 1);
    division(1, 2, true, 2);
  }
  void TearDown() override {
    screens.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void withScreens() { screens = std::make_unique<ScreenManager>(session); }
  // A judge's "Change" button on a ballot screen, then "Cancel -- Return
  // Without Change" on the judge change screen: the ballot screen is the
  // active one again.
  void cancelJudgeChange(KalvScreen* ballots, const std::string& button) {
    ScreenDriver(ballots).click(button);
    KalvScreen* change = screens->find("frm5BallotChangeJudge");
    ASSERT_NE(change, nullptr);
    ScreenDriver(change).click("cmdNoChange");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(screens->find("frm5BallotChangeJudge"), nullptr);
    ballots->onActivated();
  }

  // Division d: persons a team, ranks recorded, maximum points code (1 = 20,
  // 2 = 30, 3 = 50, 4 = 99), and the Pro/Con flags.
  void division(int d, int persons, bool ranks, int maxCode, bool proCon = false) {
    std::string line = Field(t.TournLines[9], 1, 40);
    std::string seg = std::string(proCon ? "YY" : "NN") + "    " + std::to_string(persons) + (ranks ? "0" : "1") +
                      std::to_string(maxCode) + "0";
    line.replace(static_cast<std::size_t>(10 * (d - 1)), 10, seg);
    setLine(9, line);
    DecodeDivisionOptions(t, false);
  }
  // A debate of round r: aff (side 1) against neg, judged by the panel's
  // judges in slots 1, 2, 3, in room m.
  void pair(int r, int aff, int neg, std::initializer_list<int> judges, int room = 0) {
    t.Opponent(aff, r) = static_cast<Int>(neg);
    t.Opponent(neg, r) = static_cast<Int>(aff);
    t.DebateSide(aff, r) = 1;
    t.DebateSide(neg, r) = 2;
    t.DebateRoom(aff, r) = t.DebateRoom(neg, r) = static_cast<Int>(room);
    int s = 1;
    for (int j : judges) {
      t.BallotJudge(aff, r, s) = t.BallotJudge(neg, r, s) = static_cast<Int>(j);
      ++s;
    }
  }
  void pair(int r, int aff, int neg, int judge, int room = 0) { pair(r, aff, neg, {judge}, room); }
  // A whole ballot in slot s: the first team's speakers' points and ranks, then the second's.
  void ballot(int r, int aff, int neg, int winner, float p1, float p2, float p3, float p4, int r1 = 0, int r2 = 0,
              int r3 = 0, int r4 = 0, int s = 1) {
    t.BallotDecision(aff, r, s) = static_cast<Int>(winner == aff ? 1 : 2);
    t.BallotDecision(neg, r, s) = static_cast<Int>(winner == neg ? 1 : 2);
    t.Speaker1Points(aff, r, s) = p1;
    t.Speaker2Points(aff, r, s) = p2;
    t.Speaker1Points(neg, r, s) = p3;
    t.Speaker2Points(neg, r, s) = p4;
    t.Speaker1Rank(aff, r, s) = static_cast<Int>(r1);
    t.Speaker2Rank(aff, r, s) = static_cast<Int>(r2);
    t.Speaker1Rank(neg, r, s) = static_cast<Int>(r3);
    t.Speaker2Rank(neg, r, s) = static_cast<Int>(r4);
  }
  // A complete two-speaker ballot of slot s: aff wins or loses, 28 and 27
  // points, aff's speakers ranked 1 and 2.
  void fillBallot(int r, int aff, int neg, int s, bool affWins) {
    ballot(r, aff, neg, affWins ? aff : neg, 28, 27, 28, 27, 1, 2, 3, 4, s);
  }
  std::string prelim(int team) const { return record(kPResultFile, team); }
  // The contestant deleted on the contestant screen; then, where a name is
  // given, a late entry typed under its number; then, with `start`, the
  // program started again (the start-up load of the folder).
  void withdraw(int team, const std::string& lateEntry, bool start) {
    dialogs.yesNo.assign(4, true);
    dialogs.messagesAllowed = 4;
    DeleteContestant(t, dialogs, team);
    ASSERT_TRUE(Trim(t.TeamName[team]).empty());
    if (!lateEntry.empty()) {
      EnterContestant(t, dialogs, team, lateEntry);
      ASSERT_EQ(Trim(t.TeamName[team]), lateEntry);
    }
    dialogs.yesNo.clear();
    dialogs.messagesAllowed = 0;
    if (!start) return;
    ResetDataTables(t);
    ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
  }
  // Teams 1, 2, ... of division 1 with their codes; the speakers are the
  // prefixes followed by the code.
  void addTeams(const std::vector<std::string>& names, const std::vector<std::string>& codes,
                const std::string& speaker1, const std::string& speaker2) {
    for (std::size_t k = 0; k < names.size(); ++k)
      addTeam(static_cast<int>(k + 1), names[k], codes[k], 0, 1, speaker1 + codes[k], speaker2 + codes[k]);
  }
};

}  // namespace kalv::test
