/*
 * Builds, sorts and pages the list of judges on show, and flips a judge's availability for the
 * chosen round in the Tournament tables and on disk. A change of division, round, order or page
 * sets its field and runs ShowJudgePool, which refills t.SortList2 and cuts the labels from it.
 * clickLabel turns a label back into a judge through that same SortList2, so the list has to stay
 * as the last ShowJudgePool left it. SaveJudgeAvailability takes its judge from t.CurrentJudge,
 * which callers set first.
 */
#include "entry/JudgePool.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/JudgedDebates.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Sorts.h"
#include "entry/EntryCommon.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv {

namespace {

std::string schoolName(const Tournament& t, int j) {
  // School numbers run 401-800 but SchoolName is indexed from 1: school 405 reads SchoolName[5]. A
  // number outside that range gives empty text instead of a stray index.
  int s = t.JudgeSchool[j];
  if (s < 401 || s > 800) return "";
  return Trim(t.SchoolName[s - 400]);
}
}  // namespace

void JudgePoolEditor::ResetPoolChoices() {
  round = 1;
  division = 0;
  order = PoolOrder::Name;
  // Clamped so that at least one division stays enabled. Entry 0 of divisionEnabled stands for all
  // divisions and is left alone.
  int count = std::clamp<int>(t.DivisionCount, 1, 4);
  for (int d = 1; d <= 4; ++d) divisionEnabled[d] = d <= count;
}

void JudgePoolEditor::activated() {
  ResetPoolChoices();
  page = 1;
  ShowJudgePool();
}

void JudgePoolEditor::CountRoundsJudged() {
  std::vector<int> judged(kMaxEntity + 1, 0);
  // The rounds each judge sits in, as the judge cards count them (the
  // quads' round 9 by their seats).
  for (int r = 1; r <= kMaxRound; ++r) {
    if (r == round) continue;
    for (int j = 1; j <= CountInTables(t.MaxJudge); ++j)
      if (JudgesIn(t, j, r, kMaxSlot)) ++judged[static_cast<std::size_t>(j)];
  }
  // Sized for the whole table and not just MaxJudge, because showLabel indexes it with numbers up
  // to kMaxEntity; judges past the counted ones get an empty suffix.
  suffix.assign(kMaxEntity + 1, std::string());
  for (int j = 1; j <= CountInTables(t.MaxJudge); ++j)
    suffix[static_cast<std::size_t>(j)] =
        " " + CStr(judged[static_cast<std::size_t>(j)]) + "/" + CStr(t.JudgeCommitment(j, 1) + t.JudgeCommitment(j, 2));
}

bool JudgePoolEditor::listed(int j) const {
  if (!IsNamed(t.JudgeName[j]) || t.JudgeStop[j] == 1) return false;
  return division == 0 || t.DivisionEligibility(j, division) == 1;
}

void JudgePoolEditor::showLabel(int k, int j) {
  std::string school = Left(schoolName(t, j), 24);
  school = Trim(school);
  std::string part = school.empty() ? "" : " (" + school + ")";
  std::string name = Trim(t.JudgeName[j]);
  std::string text;
  switch (order) {
    case PoolOrder::Name: text = name + part; break;
    case PoolOrder::School: text = school + " -- " + name; break;
    case PoolOrder::Rating: {
      int r = t.JudgeRating[j];
      text = (r == 1 ? "A " : r == 2 ? "B " : r == 3 ? "C " : r == 10 ? "K " : "") + name + part;
      break;
    }
    case PoolOrder::Number: {
      std::string number = " " + CStr(j);
      // Keeps the last three characters, so one- and two-digit numbers get a leading blank: 45
      // gives " 45", and 123 loses the blank and gives "123".
      text = number.substr(number.size() > 3 ? number.size() - 3 : 0) + " " + name + part;
      break;
    }
  }
  auto& l = labels[static_cast<std::size_t>(k)];
  l.text = text + suffix[static_cast<std::size_t>(j)];
  l.available = t.PrelimAvailability(j, round) == 1;
}

void JudgePoolEditor::ShowJudgePool() {
  CountRoundsJudged();
  t.SortList2.clear();
  int available = 0;
  for (int j = 1; j <= kMaxEntity; ++j) {
    if (!listed(j)) continue;
    std::string prefix;
    switch (order) {
      case PoolOrder::Name: break;
      case PoolOrder::School: {
        int s = t.JudgeSchool[j];
        // "ZZ" puts judges without a valid school number behind the school names in an ascending
        // order.
        prefix = s >= 401 && s <= 800 ? schoolName(t, j) : "ZZ";
        break;
      }
      case PoolOrder::Rating: {
        int r = t.JudgeRating[j];
        // Rating 10 sorts as "Az", behind "A" followed by a capitalised name and ahead of "B". An
        // unlisted rating gets no prefix and sorts by name alone.
        prefix = r == 1 ? "A" : r == 10 ? "Az" : r == 2 ? "B" : r == 3 ? "C" : "";
        break;
      }
      // Adding 100 gives the numbers 1-400 three digits, so that text order equals number order: 7
      // becomes 107 and 40 becomes 140.
      case PoolOrder::Number: prefix = CStr(j + 100); break;
    }
    // The judge number closes the key, because ListKeyNumber has to get the judge back from the
    // sorted text.
    t.SortList2.add(prefix + t.JudgeName[j] + R3(j));
    if (t.PrelimAvailability(j, round) == 1) ++available;
  }
  SortBuffer2(t);
  const int count = t.SortList2.count;
  // A narrower filter can leave the page past the end of the list: page 2 starts at position 97,
  // so with 80 judges the view falls back to page 1.
  if (positionOf(0) > count) page = 1;
  // Page 3 holds every judge after the second page, so that all are reached.
  int first = positionOf(0);
  // Page 3 starts at position 193: 300 judges give it 108 labels, while 250 would need 58 and
  // still get 96.
  int shown = page < 3 ? kPoolPage : std::max(kPoolPage, count - first + 1);
  labels.assign(static_cast<std::size_t>(shown), PoolLabel{});
  for (int k = 0; k < shown; ++k) {
    int pos = first + k;
    if (page < 3 && k >= kPoolPage) break;
    if (pos > count) break;
    int j = ListKeyNumber(t.SortList2[pos]);
    if (j >= 1 && j <= kMaxEntity) showLabel(k, j);
  }
  if (count > kPoolPage) {
    pageButtonsVisible = page1On = page2On = true;
    page3On = count > 2 * kPoolPage;
    page3Caption = page3On ? "3" : "";
  } else {
    pageButtonsVisible = page1On = page2On = page3On = false;
    page3Caption.clear();
  }
  total = CStr(available);
}

void JudgePoolEditor::chooseDivision(int d) {
  division = std::clamp(d, 0, 4);
  ShowJudgePool();
}

void JudgePoolEditor::chooseRound(int r) {
  round = std::clamp(r, 1, kMaxRound);
  ShowJudgePool();
}

void JudgePoolEditor::chooseOrder(PoolOrder o) {
  order = o;
  ShowJudgePool();
}

void JudgePoolEditor::choosePage(int p) {
  page = std::clamp(p, 1, 3);
  ShowJudgePool();
  if (p == 2 && t.SortList2.count <= kPoolPage) {
    page = 1;
    ShowJudgePool();
  }
}

void JudgePoolEditor::clickLabel(int k) {
  int pos = positionOf(k);
  // Labels past the end of the list are blank fillers, and a click on one does nothing.
  if (k >= 0 && k < static_cast<int>(labels.size()) && pos <= t.SortList2.count) {
    int j = ListKeyNumber(t.SortList2[pos]);
    if (j >= 1 && j <= kMaxEntity && IsNamed(t.JudgeName[j])) {
      SaveOperation save(t);
      Int& flag = t.PrelimAvailability(j, round);
      flag = flag == 1 ? 0 : 1;
      t.CurrentJudge = static_cast<Int>(j);
      SaveJudgeAvailability();
      save.commit();
      // The total is adjusted in place and just the clicked label redrawn, so the list keeps its
      // order and SortList2 still matches the labels.
      int n = ValInt(total) + (flag == 1 ? 1 : -1);
      total = CStr(n);
      showLabel(k, j);
    }
  }
}

void JudgePoolEditor::SaveJudgeAvailability() {
  int j = t.CurrentJudge;
  if (j < 1 || j > kMaxEntity || !IsNamed(t.JudgeName[j])) return;
  std::string flags;
  for (int r = 1; r <= kMaxRound; ++r) flags += t.PrelimAvailability(j, r) == 1 ? 'Y' : 'N';
  RecordFile file = openData(t, kJudgeFile);
  // The record is read back first so that the columns around the nine flags keep their contents.
  // Offset 19 is column 20.
  std::string rec = Left(file.read(j), kJudgeFile.length);
  rec.replace(19, 9, flags);
  file.write(j, rec);
}

void JudgePoolEditor::selectAll(bool available) {
  // Every judge of the pool, or none.
  SaveOperation save(t);
  // Goes by name alone, so judges kept off the labels by the division choice or their stop flag
  // are set too.
  for (int j = 1; j <= kMaxEntity; ++j) {
    if (!IsNamed(t.JudgeName[j])) continue;
    t.PrelimAvailability(j, round) = available ? 1 : 0;
    t.CurrentJudge = static_cast<Int>(j);
    SaveJudgeAvailability();
  }
  save.commit();
  ShowJudgePool();
}

}  // namespace kalv
