#pragma once
// The fixture of the table of readers of a round's debates: the states of
// the debate of team Left in round 1 (held with every ballot, with one
// ballot of three, by a forfeit, by a bye; not held; a bye the pairing gave;
// held or not against a contestant deleted since, with and without a late
// entry under his number), what the one predicate says of each, and the
// folder built, started again and restored from a backup. Each file of
// readers checks its own readers against every state (CheckReaders).

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../ballots/BallotFixture.h"
#include "data/DebatesHeld.h"
#include "data/maint/BackupRestore.h"
#include "data/Savers.h"
#include "data/print/RecordingBackend.h"
#include "data/shell/StartUp.h"

namespace kalv::test {

inline constexpr int kRound = 1, kLeft = 1, kOther = 2;

enum class Entry { Every, OneOfThree, Forfeit, Bye, NotHeld, PairingBye };
enum class Gone { None, Deleted, LateEntry };

struct State {
  const char* what;
  Entry entry;
  Gone gone = Gone::None;
  bool leftFirst = true;  // Left on the first side, the other team on the second
};

inline void PrintTo(const State& s, std::ostream* os) { *os << s.what; }

inline const State kStates[] = {
    {"held, every ballot entered", Entry::Every},
    {"held, one ballot of three", Entry::OneOfThree},
    {"held, Aff Fft Neg Bye", Entry::Forfeit},
    {"held, Aff Bye Neg Fft", Entry::Bye},
    {"not held", Entry::NotHeld},
    {"a bye the pairing gave", Entry::PairingBye},
    {"held against a contestant deleted since", Entry::Every, Gone::Deleted},
    {"held against a contestant deleted since, a late entry under his number", Entry::Every, Gone::LateEntry},
    {"held by a forfeit against a contestant deleted since", Entry::Forfeit, Gone::Deleted},
    {"held by a bye against a contestant deleted since, a late entry", Entry::Bye, Gone::LateEntry},
    {"one ballot of three against a contestant deleted since, a late entry", Entry::OneOfThree, Gone::LateEntry},
    {"not held against a contestant deleted since", Entry::NotHeld, Gone::Deleted},
    {"not held against a contestant deleted since, a late entry", Entry::NotHeld, Gone::LateEntry},
    {"held, the first-listed team deleted since", Entry::Every, Gone::Deleted, false},
    {"held, the first-listed team deleted since, a late entry", Entry::Every, Gone::LateEntry, false},
};

// What the one predicate says of the state.
struct Expected {
  bool debate;      // a debate of the round (DebateKept)
  bool held;        // it took place (DebateEntered)
  bool otherThere;  // the other team is there to be named
};
inline Expected expectedOf(const State& s) {
  const bool debate = s.entry != Entry::PairingBye && !(s.entry == Entry::NotHeld && s.gone != Gone::None);
  const bool held = debate && s.entry != Entry::NotHeld;
  return {debate, held, debate && s.gone == Gone::None};
}

// A reader: what it shows of Left's debate, and what it must show.
struct Reader {
  const char* name;
  std::function<std::string(Tournament&)> read;
  std::function<std::string(const State&, const Expected&)> expect;
};

struct DebatesHeldTable : BallotFixture {
  DialogService& quiet() {
    lenient.messages.clear();
    return lenient;
  }
  ScriptedDialogs lenient;

  // Left's round 1 as the state has it, written as the screens save it,
  // then the other team withdrawn as the state says.
  void build(const State& s) {
    setFormat('C', 1, 3);
    addTeam(1, "Left", "LE");
    addTeam(2, "Other", "OT");
    addTeam(3, "Third", "TH");
    addTeam(4, "Fourth", "FO");
    const char* judges[] = {"Adams", "Baker", "Clark", "Dunn"};
    for (int j = 1; j <= 4; ++j) addJudge(j, judges[j - 1], 0, 4);
    addRoom(5, "Hall Five");
    addRoom(6, "Hall Six");
    pair(kRound, 3, 4, {4}, 6);
    SaveDebate(t, 3, 4);
    if (s.entry == Entry::PairingBye) {
      t.RoundOutcome(kLeft, kRound) = 1;
      SaveTeamResults(t, kLeft);
      return;
    }
    const int first = s.leftFirst ? kLeft : kOther, second = s.leftFirst ? kOther : kLeft;
    pair(kRound, first, second, {1, 2, 3}, 5);
    switch (s.entry) {
      case Entry::Every:
        for (int slot = 1; slot <= 3; ++slot) fillBallot(kRound, first, second, slot, slot != 3);
        break;
      case Entry::OneOfThree: fillBallot(kRound, first, second, 1, true); break;
      case Entry::Forfeit:
        t.RoundOutcome(first, kRound) = 2;
        t.RoundOutcome(second, kRound) = 1;
        break;
      case Entry::Bye:
        t.RoundOutcome(first, kRound) = 1;
        t.RoundOutcome(second, kRound) = 2;
        break;
      default: break;
    }
    SaveDebate(t, first, second);
    if (s.gone != Gone::None) withdraw(kOther, s.gone == Gone::LateEntry ? "Late Entry" : "", false);
  }

  // The program started again on the folder, as the start-up does it.
  std::unique_ptr<Tournament> started() {
    auto fresh = makeTournament();
    EXPECT_EQ(LoadAtStartUp(*fresh, quiet(), folder.path()), "frmMainMenu");
    return fresh;
  }

  // A backup of the folder restored over a change made since, and the
  // program started again.
  std::unique_ptr<Tournament> restored() {
    TempFolder backup;
    EXPECT_EQ(ReportText(BackupDataFiles(t, backup.path(), CopyWholeFile), RunKind::Backup), "");
    const std::string line = t.TournLines[1];
    StoreTournLine(t, 1, "Changed since the backup");
    lenient.yesNo = {true};
    lenient.files = {backup.path()};
    EXPECT_THROW(RunRestore(t, quiet(), true), ProgramEnded);
    auto fresh = started();
    EXPECT_EQ(fresh->TournLines[1], line);
    return fresh;
  }
};

inline std::string printedText(const std::function<void(Printer&)>& print, const std::string& text) {
  std::shared_ptr<PrintRecord> rec;
  const std::unique_ptr<Printer> printer = MakeRecordingPrinter(&rec);
  print(*printer);
  printer->endDoc();
  return rec->find(text) ? "shown" : "-";
}

inline std::string yes(bool b, const char* what) { return b ? what : "-"; }

// Every reader of the table against the state: in memory, after a start of
// the program and after a backup restored.
inline void CheckReaders(DebatesHeldTable& f, const State& s, const std::vector<Reader>& table) {
  f.build(s);
  const Expected e = expectedOf(s);
  auto check = [&](Tournament& x, const char* when) {
    for (const Reader& r : table) EXPECT_EQ(r.read(x), r.expect(s, e)) << r.name << ", " << when;
  };
  check(f.t, "in memory");
  check(*f.started(), "after a start");
  check(*f.restored(), "after a backup restored");
}

inline std::string StateName(const ::testing::TestParamInfo<State>& info) { return std::to_string(info.index); }

}  // namespace kalv::test
