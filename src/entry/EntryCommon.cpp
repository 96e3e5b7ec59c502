/*
 * Builds the fixed-width keys, counts and texts that the entry screens list, search and store. A
 * list key ends in its record number, so ListKeyNumber can lead from a sorted line back to the
 * record. Both round counts read the plan through RoundPlanLetter and stop at LastOwnRound.
 * Amounts are turned into whole cents first, so sign, grouping and decimals come from integers and
 * not from the locale.
 */
#include "entry/EntryCommon.h"

#include <cmath>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/Records.h"

namespace kalv {

std::string NameListKey(const std::string& name, int number) { return Left(RTrim(name), 47) + R3(number); }

int ListKeyNumber(const std::string& key) {
  std::string tail = RightText(RTrim(key), 3);
  return ValInt(tail);
}

int SearchOnFrom(std::int16_t& start, const std::function<bool(int)>& matches) {
  int from = start;
  if (from < 1 || from > kMaxEntity) from = 1;
  // One call does not wrap: with start 398 and a match at 399, start becomes 400, and the next
  // call tests 400 alone. A search without a match leaves start at 1, so the next call begins
  // again from the first number.
  for (int n = from; n <= kMaxEntity; ++n) {
    if (n == kMaxEntity) start = 1;
    if (matches(n)) {
      start = static_cast<std::int16_t>(n == kMaxEntity ? 1 : n + 1);
      return n;
    }
  }
  return 0;
}

int SearchSchoolNames(const Tournament& t, std::int16_t& start, const std::string& upperText) {
  return SearchOnFrom(start, [&](int r) { return UCase(t.SchoolName[r]).find(upperText) != std::string::npos; });
}

bool IsBlankName(const std::string& name) { return Trim(name).empty(); }

int BuildSchoolNameLists(Tournament& t) {
  t.SortList1.clear();
  t.SortList2.clear();
  for (int r = 1; r <= kMaxEntity; ++r) {
    if (IsFreeSchoolName(t.SchoolName[r])) continue;
    t.SortList1.add(NameListKey(Trim(t.SchoolName[r]), r));
    // Added in ascending record order, so this list needs no sort of its own.
    t.SortList2.add(R3(r));
  }
  t.SortList1.sortAscending();
  return t.SortList1.count;
}

int EntryDivisionCount(const Tournament& t) {
  int n = t.DivisionCount;
  return n < 1 ? 1 : n > kMaxDivision ? kMaxDivision : n;
}

std::string DivisionName(const Tournament& t, int division) {
  if (division < 1 || division > kMaxDivision) return {};
  return Trim(t.TournLines[3 + division]);
}

std::string RegionName(const Tournament& t, int region) {
  if (region < 1 || region > 9) return {};
  return Trim(Left(t.TournLines[20 + region], 20));
}

char RoundPlanLetter(const Tournament& t, int division, int round) {
  // Each division has ten columns of the line: round 3 of division 2 is column 13.
  return Col(t.TournLines[10], 10 * (division - 1) + round);
}

int PresetRoundCount(const Tournament& t, int division) {
  if (division < 1 || division > kMaxDivision) return 0;
  int p = 0;
  while (p < LastOwnRound(t) && RoundPlanLetter(t, division, p + 1) == 'P') ++p;
  return p;
}

int PairedRoundCount(const Tournament& t, int division) {
  int n = 0;
  for (int r = 1; r <= LastOwnRound(t); ++r) {
    char c = RoundPlanLetter(t, division, r);
    // A plan of "PPHXL" counts 3 here, as the X ends it before the L is seen; PresetRoundCount
    // gives 2 for it.
    if (c != 'H' && c != 'L' && c != 'P') break;
    ++n;
  }
  return n;
}

bool IsFlighted(const Tournament& t, int division) {
  return division >= 1 && division <= kMaxDivision && t.DivisionSettings(division, 6) == 1;
}

char EntryFormat(const Tournament& t) { return Col(t.TournLines[8], 4); }

std::string ExternalIdText(double id, int width) {
  // Written as a negated test so that NaN, which fails every comparison, also counts as no number.
  if (!(id > 0) || !std::isfinite(id)) return "0";
  return Left(Trim(CStr(std::llround(id))), width);
}

std::string ExternalIdLabel(double id) {
  if (!(id > 0) || !std::isfinite(id)) return {};
  return CStr(std::llround(id));
}

std::string NoteRecordFromBoxes(const std::array<bool, 8>& rounds, const std::string& text) {
  NoteRecord n;
  n.rounds = rounds;
  n.text = text;
  return n.encode();
}

void NoteRecordToBoxes(const std::string& record, std::array<bool, 8>& rounds, std::string& text) {
  NoteRecord n = NoteRecord::decode(Left(record, 240));
  rounds = n.rounds;
  text = Trim(n.text);
}

double ReadDecimal(std::string_view s, bool skipCommas) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  long double value = 0, scale = 1;
  bool point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      if (point) {
        scale /= 10;
        value += (c - '0') * scale;
      } else {
        // "1,250.5" reads as 1250.5 with skipCommas; without it the first comma ends the number at
        // 1.
        value = value * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else if (c == ' ' || (skipCommas && c == ',')) {
      continue;
    } else {
      break;
    }
  }
  double v = static_cast<double>(value);
  // A number too large for a double reads as 0, not as infinity.
  if (!std::isfinite(v)) return 0;
  return negative ? -v : v;
}

namespace {
// Whole cents of |v| and the sign.
long long cents(double v) {
  if (!std::isfinite(v)) return 0;
  return std::llround(std::fabs(v) * 100.0);
}
std::string twoDecimals(long long c, bool thousands) {
  std::string whole = std::to_string(c / 100);
  if (thousands)
    for (int pos = static_cast<int>(whole.size()) - 3; pos > 0; pos -= 3)
      whole.insert(static_cast<std::size_t>(pos), ",");
  // The leading zero keeps two decimals: 1205 cents give "12.05".
  long long frac = c % 100;
  return whole + "." + (frac < 10 ? "0" : "") + std::to_string(frac);
}
}  // namespace

std::string FormatMoney(double v) {
  long long c = cents(v);
  // The sign depends on the rounded cents, so -0.004 prints as "$0.00" without a minus.
  return (v < 0 && c > 0 ? "-$" : "$") + twoDecimals(c, true);
}

std::string FormatFixed2(double v) {
  long long c = cents(v);
  return std::string(" ") + (v < 0 && c > 0 ? "-" : "") + twoDecimals(c, false);
}

}  // namespace kalv
