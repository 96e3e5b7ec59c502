/*
 * Gives the ballot tests a round written directly into the tables of the inherited fixture, and
 * reads a printed record back page by page. Setup names the tournament, makes round 3 the current
 * one and gives divisions 1 to 4 equal settings; a test then adds teams and debates, builds the
 * ballot list and looks at its keys or at a recorded page. The current round has to be set before
 * a debate is entered, because the debate is stored under it. A page view only refers to its
 * record, so the record must outlive it.
 */
#pragma once
// A formatted data folder with a small round set straight into the tables:
// debates, judges and rooms, and helpers that read a recorded ballot back.

#include "../scheduling/SchedulingFixture.h"
#include "data/print/RecordingBackend.h"
#include "printouts/BallotList.h"
#include "printouts/BallotPages.h"

namespace kalv::test {

// The recording back-end's letter page, in twips.
constexpr double kLetterW = 11520, kLetterH = 15120;

struct BallotFixture : SchedulingFixture {
  void SetUp() override {
    SchedulingFixture::SetUp();
    t.TournLines[1] = "  Spring Classic";
    t.TournLines[2] = " Lincoln, Nebraska ";
    t.TournLines[3] = "March 3-5";
    t.CurrentRound = 3;
    for (int d = 1; d <= 4; ++d) setDivision(d, 2, 0, 30, 0);
  }
  void setDivision(int d, int persons, int noRanks, int maxPoints, int flighted) {
    t.DivisionSettings(d, 3) = static_cast<Int>(persons);
    t.DivisionSettings(d, 4) = static_cast<Int>(noRanks);
    t.DivisionSettings(d, 5) = static_cast<Int>(maxPoints);
    t.DivisionSettings(d, 6) = static_cast<Int>(flighted);
  }
  void addTeam(int n, const std::string& name, int division = 1, int school = 0) {
    t.TeamName[n] = name;
    t.TeamDivision[n] = static_cast<Int>(division);
    t.TeamSchool[n] = static_cast<Int>(school);
  }
  // A debate of the current round: aff on the first side.
  void debate(int aff, int neg, int room = 0, int flight = 0, int j1 = 0, int j2 = 0, int j3 = 0) {
    const int r = t.CurrentRound;
    t.Opponent(aff, r) = static_cast<Int>(neg);
    t.Opponent(neg, r) = static_cast<Int>(aff);
    t.DebateSide(aff, r) = 1;
    t.DebateSide(neg, r) = 2;
    // Room, flight and judges go into both teams' records, so they can be looked up from either
    // side; 0 stands for none.
    for (int team : {aff, neg}) {
      t.DebateRoom(team, r) = static_cast<Int>(room);
      t.DebateFlight(team, r) = static_cast<Int>(flight);
      t.BallotJudge(team, r, 1) = static_cast<Int>(j1);
      t.BallotJudge(team, r, 2) = static_cast<Int>(j2);
      t.BallotJudge(team, r, 3) = static_cast<Int>(j3);
    }
  }
  void speakers(int team, const std::string& first, const std::string& second) {
    // Two fields of 24 characters each, the same form LoadAllSpeakerNames leaves in this table.
    t.SortList6[team] = Left(first, 24) + Left(second, 24);
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> k;
    for (int i = 1; i <= t.SortList1.count; ++i) k.push_back(t.SortList1[i]);
    return k;
  }
};

// Reading a recorded page back.
struct Page {
  const PrintRecord& rec;
  int page;
  const PrintedText* find(const std::string& text) const {
    for (const auto& p : rec.texts)
      if (p.page == page && p.text == text) return &p;
    return nullptr;
  }
  int count(const std::string& text) const {
    int n = 0;
    // && is evaluated before +=, so a text that matches on this page adds 1 and another adds 0.
    for (const auto& p : rec.texts) n += p.page == page && p.text == text;
    return n;
  }
  bool has(const std::string& text) const { return find(text) != nullptr; }
  int lines() const {
    int n = 0;
    for (const auto& l : rec.lines) n += l.page == page;
    return n;
  }
  int verticalLines() const {
    int n = 0;
    // A line is vertical when both ends have exactly the same x; no tolerance is applied.
    for (const auto& l : rec.lines) n += l.page == page && l.x1 == l.x2;
    return n;
  }
};

}  // namespace kalv::test
