#pragma once
// A formatted data folder for the judge forms: judges with schools and
// commitments, teams with their speakers in TEAM.DAT, and a recording
// printer whose texts are read back.

#include <memory>
#include <string>
#include <vector>

#include "../scheduling/SchedulingFixture.h"
#include "data/print/RecordingBackend.h"

namespace kalv::test {

struct JudgeFormsFixture : SchedulingFixture {
  std::shared_ptr<PrintRecord> record;
  std::unique_ptr<Printer> printer;

  void SetUp() override {
    SchedulingFixture::SetUp();
    StoreTournLine(t, 1, "  Spring Open");
    printer = MakeRecordingPrinter(&record);
  }
  Printer& p() { return *printer; }
  double W() const { return 11520; }
  double H() const { return 15120; }

  void addJudge(int j, const std::string& name, int school = 0, int committed = 0, int hired = 0) {
    t.JudgeName[j] = Left(name, 16);
    t.JudgeSchool[j] = static_cast<Int>(school);
    t.JudgeCommitment(j, 1) = static_cast<Int>(committed);
    t.JudgeCommitment(j, 2) = static_cast<Int>(hired);
    for (int d = 1; d <= kMaxDivision; ++d) t.DivisionEligibility(j, d) = 1;
    if (j > t.MaxJudge) t.MaxJudge = static_cast<Int>(j);
  }
  // Judges first..last named "Judge 001" ... with one committed round.
  void addJudges(int first, int last) {
    for (int j = first; j <= last; ++j)
      addJudge(j, "Judge " + std::string(3 - std::to_string(j).size(), '0') + std::to_string(j), 0, 1);
  }
  // A team with its speakers in TEAM.DAT.
  void teamWithSpeakers(int n, const std::string& name, const std::string& s1, const std::string& s2,
                        int division = 1) {
    addTeam(n, 0, division, 0, name);
    openData(t, kTeamFile).write(n, Left(name, 24) + Left("", 8) + Left(s1, 24) + Left(s2, 24) + Spaces(20));
  }
  void setLine(int n, const std::string& text) { StoreTournLine(t, n, text); }

  // The printed texts, in order (of one page when page > 0).
  std::vector<std::string> texts(int page = 0) const {
    std::vector<std::string> out;
    for (const auto& x : record->texts)
      if (page == 0 || x.page == page) out.push_back(x.text);
    return out;
  }
  const PrintedText* find(const std::string& text) const { return record->find(text); }
  bool has(const std::string& text) const { return find(text) != nullptr; }
  int count(const std::string& text) const {
    int n = 0;
    for (const auto& x : record->texts) n += x.text == text;
    return n;
  }
};

}  // namespace kalv::test
