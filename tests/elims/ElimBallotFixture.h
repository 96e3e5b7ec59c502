#pragma once
// An elimination level of division 1 with teams, panels and rooms placed,
// for the labels and full ballots of the level.

#include <string>
#include <vector>

#include "ElimFixture.h"
#include "data/Records.h"
#include "elims/printouts/ElimBallots.h"
#include "elims/printouts/ElimLabels.h"

namespace kalv::test {

struct ElimBallotFixture : ElimFixture {
  elims::ElimBallotSources src;
  std::shared_ptr<PrintRecord> record;
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&record);

  void SetUp() override {
    ElimFixture::SetUp();
    StoreTournLine(t, 2, "Austin, Texas");
    StoreTournLine(t, 3, "March 3-4");
    StoreTournLine(t, 4, "Varsity Policy");
    t.CurrentDivision = 1;
  }
  // A debate of the level: its teams, its judges in seats 1.. and its room.
  void debate(int level, int d, int side1, int side2, const std::vector<int>& judges, int room = 0) {
    pair(level, d, side1, side2);
    for (std::size_t s = 0; s < judges.size(); ++s)
      t.ElimJudge(level, 1, d, static_cast<int>(s + 1)) = static_cast<Int>(judges[s]);
    t.ElimRoom(level, 1, d) = static_cast<Int>(room);
  }
  void judge(int n, const std::string& name, bool hired = false) {
    t.JudgeName[n] = name;
    t.JudgeHired[n] = hired ? 1 : 0;
  }
  void flighted() { t.DivisionSettings(1, 6) = 1; }
  // Builds the list of `level` as the screen does on activation.
  int build(int level, bool byJudge = false) {
    t.CurrentElimRound = static_cast<Int>(level);
    elims::LoadElimSpeakerLines(t, src);
    elims::BuildElimSchoolCodes(t, src);
    return elims::BuildElimLabelList(t, byJudge, src);
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (int i = 1; i <= t.SortList1.count; ++i) out.push_back(t.SortList1[i]);
    return out;
  }
  std::vector<PrintedText> page(int n) const { return record->onPage(n); }
  const PrintedText* onPage(int n, const std::string& text) const {
    for (const auto& x : record->texts)
      if (x.page == n && x.text == text) return &x;
    return nullptr;
  }
};

}  // namespace kalv::test
