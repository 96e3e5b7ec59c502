#pragma once
// A small round for the round printouts: named teams, judges and rooms, and
// helpers that read the recorded pages back.

#include "BallotFixture.h"
#include "data/PageHeaders.h"
#include "printouts/RoundSheets.h"

namespace kalv::test {

struct RoundFixture : BallotFixture {
  std::shared_ptr<PrintRecord> rec;
  std::unique_ptr<Printer> printer;

  void SetUp() override {
    BallotFixture::SetUp();
    t.TournLines[4] = "Open";
    t.MaxTeam = 0;
  }
  void team(int n, const std::string& name, int division = 1, int school = 0) {
    addTeam(n, name, division, school);
    if (n > t.MaxTeam) t.MaxTeam = static_cast<Int>(n);
  }
  void judge(int n, const std::string& name) {
    t.JudgeName[n] = name;
    if (n > t.MaxJudge) t.MaxJudge = static_cast<Int>(n);
  }
  void room(int n, const std::string& name) {
    t.RoomName[n] = name;
    if (n > t.MaxRoom) t.MaxRoom = static_cast<Int>(n);
  }
  void bye(int n) {
    t.RoundOutcome(n, t.CurrentRound) = 1;
    t.DebateSide(n, t.CurrentRound) = 0;
    t.Opponent(n, t.CurrentRound) = 0;
  }
  // `count` debates of division 1 between teams 1..2*count, rooms and
  // judges numbered as the first-listed team.
  void manyDebates(int count, int judges = 1) {
    for (int n = 1; n <= 2 * count; n += 2) {
      team(n, "Team " + std::to_string(1000 + n));
      team(n + 1, "Team " + std::to_string(1000 + n + 1));
      room(n, "Room " + std::to_string(n));
      for (int k = 0; k < judges; ++k) judge(n + k, "Judge " + std::to_string(1000 + n + k));
      debate(n, n + 1, n, 0, n, judges > 1 ? n + 1 : 0, judges > 2 ? n + 2 : 0);
    }
  }
  // Six teams of division 1 in round 3: Zeta (1) v Beta (2) in Hall before
  // Moss, Alpha (3) v Gamma (4) without room or judge; Omega (5) and Delta
  // (6) unscheduled; judge Adams (8) and room Annex (6) free.
  void sixTeams() {
    for (auto [n, name] : {std::pair{1, "Zeta"}, {2, "Beta"}, {3, "Alpha"}, {4, "Gamma"}, {5, "Omega"}, {6, "Delta"}})
      team(n, name);
    judge(7, "Moss");
    judge(8, "Adams");
    room(5, "Hall");
    room(6, "Annex");
    debate(1, 2, 5, 0, 7);
    debate(3, 4, 0, 0, 0);
  }
  // Debates of teams 1..2*count named "A<n>" and "B<n>", without rooms or
  // judges; the first `split` in flight `early`, the rest in `late`.
  void flightedDebates(int count, int split, int early, int late) {
    for (int k = 0; k < count; ++k) {
      const int n = 2 * k + 1;
      team(n, "A" + std::to_string(n));
      team(n + 1, "B" + std::to_string(n));
      debate(n, n + 1, 0, k < split ? early : late, 0);
    }
  }
  Printer& fresh() {
    printer = MakeRecordingPrinter(&rec);
    return *printer;
  }
  // The texts of the whole recording, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> v;
    for (const auto& p : rec->texts) v.push_back(p.text);
    return v;
  }
  const PrintedText* find(const std::string& text) const { return rec->find(text); }
  int count(const std::string& text) const {
    int n = 0;
    for (const auto& p : rec->texts) n += p.text == text;
    return n;
  }
};

}  // namespace kalv::test
