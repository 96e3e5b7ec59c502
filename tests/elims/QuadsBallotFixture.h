#pragma once
// A formatted data folder whose division 1 plays a quads round: teams
// "Team i" (code "Ti") stand straight in the round-9 entries of seed
// positions 1..n, the upper position of each debate on GOV.

#include <memory>

#include "ElimFixture.h"
#include "data/Loader.h"
#include "data/QuadsModel.h"
#include "data/print/Printer.h"
#include "data/print/RecordingBackend.h"

namespace kalv::test {

struct QuadsBallotFixture : ElimFixture {
  std::shared_ptr<PrintRecord> record = std::make_shared<PrintRecord>();
  Printer printer{std::make_unique<RecordingBackend>(record)};

  void SetUp() override {
    ElimFixture::SetUp();
    StoreTournLine(t, 10, "        Q ");
    for (int j = 1; j <= 60; ++j) t.JudgeName[j] = "Judge " + std::to_string(j);
    for (int r = 1; r <= 20; ++r) t.RoomName[r] = "Room " + std::to_string(r);
    t.MaxJudge = 60;
    t.MaxRoom = 20;
  }
  // The tournament as the data folder holds it.
  std::unique_ptr<Tournament> reload() {
    auto r = makeTournament();
    SetAppFolder(*r, folder.path());
    EXPECT_EQ(LoadDataFiles(*r).outcome, LoadOutcome::Loaded);
    return r;
  }
  // Positions 1..n hold teams 1..n (team i at seed i), division `division`.
  void seedQuads(int n, int division = 1) {
    for (int p = 1; p <= n; ++p) {
      addTeam(p, "Team " + std::to_string(p), division);
      t.TeamCode[p] = "T" + std::to_string(p);
      place(p, p);
    }
    t.MaxTeam = static_cast<Int>(n);
  }
  void place(int position, int team) {
    t.Opponent(position, kQuadsRound) = static_cast<Int>(team);
    t.DebateSide(position, kQuadsRound) = static_cast<Int>(position <= kQuadsDebates ? 1 : 2);
  }
  // Judges of debate u at both positions, slots 1..
  void judges(int u, std::initializer_list<int> js) {
    int s = 1;
    for (int j : js) {
      t.BallotJudge(u, kQuadsRound, s) = static_cast<Int>(j);
      t.BallotJudge(QuadsOpposite(u), kQuadsRound, s) = static_cast<Int>(j);
      ++s;
    }
  }
  // Decisions of the upper position (1 it won, 2 it lost), the lower the complement.
  void ballots(int u, std::initializer_list<int> ds) {
    int s = 1;
    for (int d : ds) {
      t.BallotDecision(u, kQuadsRound, s) = static_cast<Int>(d);
      t.BallotDecision(QuadsOpposite(u), kQuadsRound, s) = static_cast<Int>(d == 0 ? 0 : 3 - d);
      ++s;
    }
  }
};

}  // namespace kalv::test
