/*
 * Builds the judge list of the elimination pool in SortList2, words each judge's caption, and
 * switches block flags in memory and in the judge file. Every key ends in the judge number, which
 * is how a sorted entry leads back to its judge; ElimPoolTotal counts over that list, so
 * BuildElimPoolList has to run before it. The two switching functions change ElimAvailability, put
 * the judge in CurrentJudge and let SaveJudgeElimAvailability write the record, all inside one
 * SaveOperation.
 */
#include "elims/ElimPanelPool.h"

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"

namespace kalv {

namespace {

std::string ElimPoolSchool(const Tournament& t, int judge) {
  const int school = t.JudgeSchool[judge];
  // School numbers 401 to 800 are stored 400 above their SchoolName entry, so 405 reads entry 5.
  // Any other number gives an empty text, which callers take as no school.
  return school >= 401 && school <= 800 ? Trim(Left(t.SchoolName[school - 400], 24)) : std::string();
}

std::string ElimPoolSchoolPart(const Tournament& t, int judge) {
  const std::string school = ElimPoolSchool(t, judge);
  return school.empty() ? std::string() : " (" + school + ")";
}

// The prefix that groups the rating order. "Az" puts rating 10 after the ordinary A names and
// still before B.
const char* ElimPoolRatingKey(int rating) {
  switch (rating) {
    case 1: return "A";
    case 10: return "Az";
    case 2: return "B";
    case 3: return "C";
    default: return "";
  }
}

const char* ElimPoolRatingMark(int rating) {
  switch (rating) {
    case 1: return "A ";
    case 2: return "B ";
    case 3: return "C ";
    case 10: return "K ";
    default: return "";
  }
}

}  // namespace

void BuildElimPoolList(Tournament& t, int division, ElimPoolOrder order) {
  t.SortList2.clear();
  for (int j = 1; j <= kMaxEntity; ++j) {
    if (Trim(t.JudgeName[j]).empty() || t.JudgeStop[j] == 1) continue;
    if (division >= 1 && division <= kMaxDivision && t.DivisionEligibility(j, division) != 1) continue;
    const int school = t.JudgeSchool[j];
    std::string key;
    switch (order) {
      case ElimPoolOrder::Name: key = t.JudgeName[j]; break;
      case ElimPoolOrder::School:
        // "ZZ" stands in for the school name, to move judges without a listed school towards the
        // end.
        key = (school >= 401 && school <= 800 ? ElimPoolSchool(t, j) : std::string("ZZ")) + t.JudgeName[j];
        break;
      case ElimPoolOrder::Rating: key = ElimPoolRatingKey(t.JudgeRating[j]) + t.JudgeName[j]; break;
      // Adding 100 gives the numbers equal length, so that text order is number order: judges 7
      // and 45 become 107 and 145.
      case ElimPoolOrder::Number: key = CStr(j + 100) + t.JudgeName[j]; break;
    }
    t.SortList2.add(key + R3(j));
  }
  t.SortList2.sortAscending();
}

std::string ElimPoolCaption(const Tournament& t, int judge, ElimPoolOrder order) {
  const std::string name = Trim(t.JudgeName[judge]);
  switch (order) {
    case ElimPoolOrder::Name: return name + ElimPoolSchoolPart(t, judge);
    case ElimPoolOrder::School: return ElimPoolSchool(t, judge) + " -- " + name;
    case ElimPoolOrder::Rating: return ElimPoolRatingMark(t.JudgeRating[judge]) + name + ElimPoolSchoolPart(t, judge);
    case ElimPoolOrder::Number: {
      const std::string number = Str(judge);
      return (number.size() > 3 ? number.substr(number.size() - 3) : number) + " " + name +
             ElimPoolSchoolPart(t, judge);
    }
  }
  return name;
}

int ElimPoolTotal(const Tournament& t, int block) {
  int total = 0;
  for (int i = 1; i <= t.SortList2.count; ++i) {
    const int j = t.SortList2.itemNumber(i);
    if (j >= 1 && j <= kMaxEntity && t.ElimAvailability(j, block) == 1) ++total;
  }
  return total;
}

void SaveJudgeElimAvailability(Tournament& t) {
  const int j = t.CurrentJudge;
  if (j < 1 || j > kMaxEntity || Trim(t.JudgeName[j]).empty()) return;
  std::string flags;
  for (int b = 1; b <= kMaxBlock; ++b) flags += t.ElimAvailability(j, b) == 1 ? 'Y' : 'N';
  RecordFile f = openData(t, kJudgeFile);
  std::string rec = f.read(j);
  // A short record is filled with blanks first; without this the substr at offset 34 could start
  // past its end and throw.
  rec.resize(50, ' ');
  f.write(j, rec.substr(0, 28) + flags + rec.substr(34));
}

void ToggleElimAvailability(Tournament& t, int judge, int block) {
  if (judge < 1 || judge > kMaxEntity || block < 1 || block > kMaxBlock || Trim(t.JudgeName[judge]).empty()) return;
  SaveOperation save(t);
  // A reference into the table, so the flip is already in memory when the save below reads the
  // flags.
  Int& in = t.ElimAvailability(judge, block);
  in = in == 1 ? 0 : 1;
  // SaveJudgeElimAvailability takes its judge from CurrentJudge, so this must come before the
  // call.
  t.CurrentJudge = static_cast<Int>(judge);
  SaveJudgeElimAvailability(t);
  save.commit();
}

void SetElimAvailabilityOfAll(Tournament& t, int block, bool in) {
  if (block < 1 || block > kMaxBlock) return;
  SaveOperation save(t);
  for (int j = 1; j <= kMaxEntity; ++j) {
    if (Trim(t.JudgeName[j]).empty()) continue;
    t.ElimAvailability(j, block) = in ? 1 : 0;
    t.CurrentJudge = static_cast<Int>(j);
    SaveJudgeElimAvailability(t);
  }
  save.commit();
}

}  // namespace kalv
