#pragma once
// An elimination round whose schedule, notices and cards the tests print on
// the recording back-end.

#include <string>
#include <vector>

#include "ElimFixture.h"

namespace kalv::test {

struct ElimSchedFixture : ElimFixture {
  std::shared_ptr<PrintRecord> record = std::make_shared<PrintRecord>();
  Printer printer{std::make_unique<RecordingBackend>(record)};

  void SetUp() override {
    ElimFixture::SetUp();
    t.CurrentDivision = 1;
    firstLevels("O");
  }
  void judge(int n, const std::string& name, int school = 0) {
    t.JudgeName[n] = name;
    t.JudgeSchool[n] = static_cast<Int>(school);
  }
  void room(int n, const std::string& name) { t.RoomName[n] = name; }
  void seat(int level, int debate, const std::vector<int>& judges) {
    for (std::size_t s = 0; s < judges.size(); ++s)
      t.ElimJudge(level, 1, debate, static_cast<int>(s + 1)) = static_cast<Int>(judges[s]);
  }
  std::vector<std::string> page(int n, int document = 0) const { return texts(*record, document, n); }
  // The texts of a page printed at x = `x`, top to bottom.
  std::vector<std::string> column(int n, double x) const {
    std::vector<std::string> out;
    for (const auto& p : record->texts)
      if (p.document == record->documents && p.page == n && p.x == x && !p.text.empty()) out.push_back(p.text);
    return out;
  }
  const PrintedText* at(const std::string& text) const { return record->find(text); }
};

}  // namespace kalv::test
