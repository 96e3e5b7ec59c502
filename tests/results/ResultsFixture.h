#pragma once
// A formatted data folder with a division whose standings the tests set
// straight into the standings tables, as a standings run would leave them.

#include <algorithm>
#include <vector>

#include "../scheduling/SchedulingFixture.h"
#include "PageBounds.h"
#include "data/print/RecordingBackend.h"

namespace kalv::test {

struct ResultsFixture : SchedulingFixture {
  void SetUp() override {
    SchedulingFixture::SetUp();
    StoreTournLine(t, 1, "Spring Classic");
    StoreTournLine(t, 12, "WHPRDOJXHPRDOJYX");
    t.ThroughRound = 6;
  }
  void addTeam(int n, const std::string& name, int division = 1, int school = 0) {
    t.TeamName[n] = name;
    t.TeamDivision[n] = static_cast<Int>(division);
    t.TeamSchool[n] = static_cast<Int>(school);
  }
  void speakers(int team, const std::string& first, const std::string& second) {
    openData(t, kTeamFile).write(team, Left(t.TeamName[team], 32) + Left(first, 24) + Left(second, 24));
  }
  // Ranks the teams in the order given, with their losses.
  void ranked(const std::vector<int>& teams, const std::vector<int>& losses = {}) {
    t.TeamOrder(0, 0) = static_cast<Int>(teams.size());
    t.SortList1.setCount(static_cast<int>(teams.size()));
    for (std::size_t i = 0; i < teams.size(); ++i) {
      const int team = teams[i];
      t.TeamOrder(static_cast<int>(i + 1), 0) = static_cast<Int>(team);
      t.TeamOrder(team, 1) = static_cast<Int>(i + 1);
      const int l = i < losses.size() ? losses[i] : 0;
      t.TeamOrder(team, 3) = static_cast<Int>(l);
      t.WorkTable(team, 0) = static_cast<Int>(l);
      t.WorkTable(team, 1) = static_cast<Int>(t.ThroughRound - l);
    }
  }
  // Teams 1..n named "Team r", ranked in number order.
  void teams(int n, int division = 1) {
    std::vector<int> order;
    for (int i = 1; i <= n; ++i) {
      addTeam(i, "Team " + std::to_string(i), division);
      order.push_back(i);
    }
    ranked(order);
  }
  void values(int team, const std::vector<std::string>& columns) {
    for (std::size_t c = 0; c < columns.size(); ++c) t.TeamTieValues(team, static_cast<int>(c + 1)) = columns[c];
  }
  void speakerOrder(const std::vector<std::pair<int, int>>& places) {
    t.SortList6.setCount(static_cast<int>(places.size()));
    for (std::size_t i = 0; i < places.size(); ++i) {
      t.SpeakerOrder(static_cast<int>(i + 1), 0, 0) = static_cast<Int>(places[i].first);
      t.SpeakerOrder(static_cast<int>(i + 1), 1, 0) = static_cast<Int>(places[i].second);
    }
  }
  // An elimination debate of division 1: its teams, the votes of seats 1..
  // and the advance code.
  void elim(int level, int debate, int side1, int side2, const std::vector<int>& votes = {}, int advance = 0) {
    t.ElimTeam(level, 1, debate, 1) = static_cast<Int>(side1);
    t.ElimTeam(level, 1, debate, 2) = static_cast<Int>(side2);
    for (std::size_t s = 0; s < votes.size(); ++s)
      t.ElimVote(level, 1, debate, static_cast<int>(s + 1)) = static_cast<Int>(votes[s]);
    t.ElimAdvance(level, 1, debate) = static_cast<Int>(advance);
  }
  // The texts of one page of a record, in the order printed.
  static std::vector<std::string> texts(const PrintRecord& r, int document = 0, int page = 1) {
    std::vector<std::string> out;
    const int doc = document == 0 ? r.documents : document;
    for (const auto& x : r.texts)
      if (x.document == doc && x.page == page) out.push_back(x.text);
    return out;
  }
  // A school report whose school blocks run over several pages: everything
  // stays on its page, every wanted text is printed, and each page carries
  // its two side borders running down to the last line on it.
  static void expectPagesHoldTheBlocks(const PrintRecord& r, const std::vector<std::string>& wanted) {
    EXPECT_GE(r.pageCount(), 2);
    for (const std::string& problem : PastTheBottom(r)) ADD_FAILURE() << problem;
    for (const std::string& w : wanted) EXPECT_NE(r.find(w), nullptr) << w;
    int verticals = 0;
    for (const auto& l : r.lines) {
      if (l.x1 != l.x2) continue;
      ++verticals;
      EXPECT_LT(l.y1, l.y2) << "page " << l.page;
      double lowest = 0;
      for (const auto& x : r.texts)
        if (x.page == l.page) lowest = std::max(lowest, x.y);
      EXPECT_GT(l.y2, lowest) << "page " << l.page;
    }
    EXPECT_EQ(verticals, 2 * r.pageCount());
  }
  static bool has(const std::vector<std::string>& texts, const std::string& s) {
    return std::find(texts.begin(), texts.end(), s) != texts.end();
  }
};

}  // namespace kalv::test
