#include "exchange/XmlUpload.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "entry/EntrantCleanup.h"

namespace kalv {

namespace {

// ---------------------------------------------------------------- helpers

// A table's name for messages.
std::string XuTable(int table) { return XmlTableNames()[static_cast<std::size_t>(table)]; }

std::string XuRowText(int table, int row) { return XuTable(table) + " row " + std::to_string(row); }

// The shortest decimal form of a whole number.
std::string XuDigits(double v) { return CStr(std::llround(v)); }

bool XuWhole(double v) { return std::isfinite(v) && v == std::floor(v); }

// A value as a 16-bit whole number (halves to the even number).
Int XuInt(double v) { return CInt(v); }

// The elimination level of an RD_NAME (16 final ... 11 and others triple octafinals).
int XuElimLevel(int rdName) {
  switch (rdName) {
    case 16: return 1;
    case 15: return 2;
    case 14: return 3;
    case 13: return 4;
    case 12: return 5;
    default: return 6;
  }
}

// The elimination round letter of an RD_NAME (10 counts as 11); blank for another number.
char XuElimLetter(int rdName) {
  switch (rdName) {
    case 10:
    case 11: return 'T';
    case 12: return 'D';
    case 13: return 'O';
    case 14: return 'Q';
    case 15: return 'S';
    case 16: return 'F';
    default: return ' ';
  }
}

void XuPut(std::string& line, int col, char c) {
  if (line.size() < static_cast<std::size_t>(col)) line.resize(static_cast<std::size_t>(col), ' ');
  line[static_cast<std::size_t>(col - 1)] = c;
}

// The row numbers of the entities of a table: row p = entity p (1-400),
// only rows whose ID value is above 0.
double XuEntityId(const XmlTables& x, int table, int row) { return x.value(table, row, 1); }

// The entity (1-400) whose row of the table has the identifier; 0 when none
// or when the identifier is not above 0.
int XuEntityOf(const XmlTables& x, int table, double id) {
  if (!(id > 0)) return 0;
  int last = std::min(x.rows(table), kMaxEntity);
  for (int p = 1; p <= last; ++p)
    if (XuEntityId(x, table, p) == id) return p;
  return 0;
}

// The scores of the ballots by (ballot, recipient, kind); the first row wins.
using XuScoreKey = std::tuple<double, double, int>;
std::map<XuScoreKey, double> XuScoreIndex(const XmlTables& x) {
  std::map<XuScoreKey, double> index;
  for (int r = 1; r <= x.rows(kXmlBallotScore); ++r) {
    XuScoreKey key{x.value(kXmlBallotScore, r, 2), x.value(kXmlBallotScore, r, 3),
                   static_cast<int>(XuInt(x.value(kXmlBallotScore, r, 4)))};
    index.emplace(key, x.value(kXmlBallotScore, r, 5));
  }
  return index;
}

// One contestant's ballots in a prelim debate.
struct XuBallot {
  double judgeId = 0;
  bool hasDecision = false;
  double decision = 0;
  double points[2] = {0, 0};
  double ranks[2] = {0, 0};
};

// The BALLOT rows of each panel, in file order.
std::map<double, std::vector<int>> XuBallotsByPanel(const XmlTables& x) {
  std::map<double, std::vector<int>> m;
  for (int r = 1; r <= x.rows(kXmlBallot); ++r) m[x.value(kXmlBallot, r, 3)].push_back(r);
  return m;
}

// A prelim debate of the file.
struct XuPanel {
  int row = 0;
  int round = 0;
  double entry[2] = {0, 0};
  double side[2] = {0, 0};
  double roomId = 0;
  std::vector<XuBallot> ballots[2];
};

XuPanel XuReadPanel(const XmlTables& x, int n, const std::map<double, std::vector<int>>& byPanel,
                    const std::map<XuScoreKey, double>& scores) {
  XuPanel p;
  p.row = n;
  p.round = static_cast<int>(x.GetScore(kXmlRound, 1, x.value(kXmlPanel, n, 2), 5));
  p.roomId = x.value(kXmlPanel, n, 3);
  auto it = byPanel.find(x.value(kXmlPanel, n, 1));
  if (it == byPanel.end()) return p;
  const std::vector<int>& rows = it->second;
  // The first contestant is that of the panel's first ballot, the second
  // the first other contestant of its ballots.
  p.entry[0] = x.value(kXmlBallot, rows[0], 4);
  p.side[0] = x.value(kXmlBallot, rows[0], 5);
  for (int r : rows)
    if (x.value(kXmlBallot, r, 4) != p.entry[0]) {
      p.entry[1] = x.value(kXmlBallot, r, 4);
      p.side[1] = x.value(kXmlBallot, r, 5);
      break;
    }
  auto score = [&](double ballot, double recipient, int kind, bool* found) {
    auto s = scores.find({ballot, recipient, kind});
    if (found) *found = s != scores.end();
    return s == scores.end() ? 0.0 : s->second;
  };
  for (int r : rows) {
    double entry = x.value(kXmlBallot, r, 4);
    int who = entry == p.entry[0] ? 0 : (p.entry[1] > 0 && entry == p.entry[1]) ? 1 : -1;
    if (who < 0) continue;
    XuBallot b;
    double ballot = x.value(kXmlBallot, r, 1);
    b.judgeId = x.value(kXmlBallot, r, 2);
    b.decision = score(ballot, entry, 1, &b.hasDecision);
    for (int s = 0; s < 2; ++s) {
      double student = static_cast<double>(x.GetScore(kXmlEntryStudent, 4, entry, 1, s + 1));
      b.points[s] = score(ballot, student, 2, nullptr);
      b.ranks[s] = score(ballot, student, 3, nullptr);
    }
    p.ballots[who].push_back(b);
  }
  return p;
}

// The student rows of a contestant identifier, at most two.
std::vector<int> XuStudentRows(const XmlTables& x, double entryId) {
  std::vector<int> rows;
  if (!(entryId > 0)) return rows;
  for (int r = 1; r <= x.rows(kXmlEntryStudent) && rows.size() < 2; ++r)
    if (x.value(kXmlEntryStudent, r, 4) == entryId) rows.push_back(r);
  return rows;
}

int XuElimDebates(int level) { return 1 << (level - 1); }

bool XuIsTrue(const std::string& s) { return s == "true"; }
bool XuIsFalse(const std::string& s) { return s == "false"; }

}  // namespace

// ---------------------------------------------------------------- settings

XmlSettingsWork PrepareXmlSettings(XmlTables& x) {
  XmlSettingsWork w;
  for (int n = 1; n <= x.rows(kXmlEvent); ++n) {
    double id = x.value(kXmlEvent, n, 1);
    if (!(id > 0)) continue;
    w.eventIds.push_back(id);
    int d = static_cast<int>(w.eventIds.size());
    x.setText(kXmlEvent, n, 5, std::to_string(d));
    if (d > kMaxDivision) continue;  // refused by the check
    for (int p = 1; p <= x.rows(kXmlEventSetting); ++p)
      if (x.value(kXmlEventSetting, p, 2) == id && x.text(kXmlEventSetting, p, 3) == "DebatersPerTeam")
        w.persons[d] = XuInt(x.value(kXmlEventSetting, p, 4));
    for (int p = 1; p <= x.rows(kXmlRound); ++p) {
      if (x.value(kXmlRound, p, 2) != id) continue;
      w.tieBreakSet[d] = x.value(kXmlRound, p, 4);
      if (x.value(kXmlRound, p, 7) > 0) w.flighted[d] = 1;
    }
  }
  w.divisionCount = static_cast<int>(w.eventIds.size());

  // Event references become division numbers (empty when no event has the ID).
  auto renumber = [&](int table, int field) {
    for (int n = 1; n <= x.rows(table); ++n) {
      double v = x.value(table, n, field);
      if (!(v > 0)) continue;
      auto it = std::find(w.eventIds.begin(), w.eventIds.end(), v);
      x.setText(table, n, field,
                it == w.eventIds.end() ? std::string() : std::to_string(it - w.eventIds.begin() + 1));
    }
  };
  renumber(kXmlEntry, 3);
  renumber(kXmlEventSetting, 2);
  renumber(kXmlRound, 2);
  renumber(kXmlElimSeed, 2);

  int divisions = std::min(w.divisionCount, kMaxDivision);
  for (int n = 1; n <= x.rows(kXmlScoreSetting); ++n)
    for (int p = 1; p <= divisions; ++p) {
      if (!(w.tieBreakSet[p] > 0) || x.value(kXmlScoreSetting, n, 2) != w.tieBreakSet[p] ||
          x.value(kXmlScoreSetting, n, 3) != 2)
        continue;
      switch (XuInt(x.value(kXmlScoreSetting, n, 4))) {
        case 20: w.maxPointsCode[p] = 1; break;
        case 30: w.maxPointsCode[p] = 2; break;
        case 50: w.maxPointsCode[p] = 3; break;
        case 99: w.maxPointsCode[p] = 4; break;
        default: break;
      }
    }
  for (int n = 1; n <= x.rows(kXmlTiebreak); ++n)
    for (int p = 1; p <= divisions; ++p)
      if (w.tieBreakSet[p] > 0 && x.value(kXmlTiebreak, n, 9) == w.tieBreakSet[p] &&
          x.value(kXmlTiebreak, n, 3) == 3)
        w.ranks[p] = 1;
  for (int n = 1; n <= x.rows(kXmlTimeslot); ++n)
    if (x.value(kXmlTimeslot, n, 1) > 0) ++w.timeSlotCount;
  for (int n = 1; n <= x.rows(kXmlEventSetting); ++n)
    if (UCase(x.text(kXmlEventSetting, n, 3)) == "NPRELIMS")
      w.prelimCount = std::max<int>(w.prelimCount, XuInt(x.value(kXmlEventSetting, n, 4)));
  return w;
}

namespace {

// The ordinal of a round among its division's rounds at or before its time slot.
int GetQORTimeslot(const XmlTables& x, double roundId, double timeSlot, double division) {
  int count = 0;
  for (int n = 1; n <= x.rows(kXmlRound); ++n) {
    if (x.value(kXmlRound, n, 2) == division && x.value(kXmlRound, n, 3) <= timeSlot) ++count;
    if (x.value(kXmlRound, n, 1) == roundId) return count;
  }
  return 0;
}

// The elimination time block of a time slot: the distinct time slots of
// elimination rounds up to it, at most 6.
int GetQORElimTimeslot(const XmlTables& x, double timeSlot) {
  std::set<double> slots;
  for (int n = 1; n <= x.rows(kXmlRound); ++n)
    if (x.value(kXmlRound, n, 5) > 9 && x.value(kXmlRound, n, 3) <= timeSlot) slots.insert(x.value(kXmlRound, n, 3));
  return std::min<int>(static_cast<int>(slots.size()), kMaxBlock);
}

char XuTieBreakLetter(const XmlTables& x, int n) {
  const std::string& tag = x.text(kXmlTiebreak, n, 8);
  static const std::pair<const char*, char> byTag[] = {{"JudgeVariance", 'J'}, {"Ballots", 'B'}, {"Random", 'X'},
                                                       {"OppWins", 'O'},       {"MBA", 'A'},     {"Wins", 'W'}};
  for (const auto& [name, letter] : byTag)
    if (tag == name) return letter;
  const std::string& score = x.text(kXmlTiebreak, n, 3);
  const std::string& drops = x.text(kXmlTiebreak, n, 5);
  const std::string& opp = x.text(kXmlTiebreak, n, 6);
  if (score == "2" && opp == "true") return 'Y';
  if (opp != "false") return ' ';
  static const char* pointDrops[] = {"0", "1", "2", "3", "4"};
  static const char pointLetters[] = {'P', 'H', 'D', 'T', 'Q'};
  static const char rankLetters[] = {'R', 'K', 'L'};
  for (int i = 0; i < 5; ++i)
    if (drops == pointDrops[i]) {
      if (score == "2") return pointLetters[i];
      if (score == "3" && i < 3) return rankLetters[i];
    }
  return ' ';
}

}  // namespace

std::vector<std::string> BuildXmlTournLines(const XmlTables& x, const XmlSettingsWork& w,
                                            const std::vector<std::string>& old) {
  std::vector<std::string> lines(kTournLines + 1);
  for (int n = 1; n <= kTournLines; ++n)
    lines[static_cast<std::size_t>(n)] = Left(n < static_cast<int>(old.size()) ? old[static_cast<std::size_t>(n)] : "", 40);
  auto line = [&](int n) -> std::string& { return lines[static_cast<std::size_t>(n)]; };
  int divisions = std::min(w.divisionCount, kMaxDivision);

  line(1) = x.text(kXmlTourn, 1, 2);
  line(3) = Trim(x.text(kXmlTourn, 1, 3)) + " through " + Trim(x.text(kXmlTourn, 1, 4));
  // The export writes "DownloadSite": the tag is taken in any case.
  line(16).clear();
  for (int n = 1; n <= x.rows(kXmlTournSetting); ++n)
    if (UCase(x.text(kXmlTournSetting, n, 1)) == "DOWNLOADSITE") line(16) = x.text(kXmlTournSetting, n, 2);
  {
    int d = 0;
    for (int n = 1; n <= x.rows(kXmlEvent) && d < kMaxDivision; ++n)
      if (x.value(kXmlEvent, n, 1) > 0) line(4 + d++) = x.text(kXmlEvent, n, 2);
    for (; d < kMaxDivision; ++d) line(4 + d).clear();
  }

  // Line 8: tenths, judges per prelim debate, divisions, format; the rest kept.
  int judges = 0;
  bool tenths = false;
  for (int n = 1; n <= x.rows(kXmlRound); ++n)
    if (x.value(kXmlRound, n, 5) <= 8) judges = std::max<int>(judges, XuInt(x.value(kXmlRound, n, 8)));
  for (int n = 1; n <= x.rows(kXmlScoreSetting); ++n)
    if (x.value(kXmlScoreSetting, n, 7) == 0.1) tenths = true;
  XuPut(line(8), 1, tenths ? '1' : '0');
  XuPut(line(8), 2, static_cast<char>('0' + std::clamp(judges, 0, 9)));
  XuPut(line(8), 3, static_cast<char>('0' + divisions));
  XuPut(line(8), 4, '1');

  // Line 9: the options read from the file; those it could not read are kept.
  for (int d = 1; d <= divisions; ++d) {
    int base = 10 * (d - 1);
    if (w.persons[d] >= 1 && w.persons[d] <= 3) XuPut(line(9), base + 7, static_cast<char>('0' + w.persons[d]));
    if (w.ranks[d]) XuPut(line(9), base + 8, '1');
    if (w.maxPointsCode[d]) XuPut(line(9), base + 9, static_cast<char>('0' + w.maxPointsCode[d]));
    if (w.flighted[d]) XuPut(line(9), base + 10, '1');
  }

  // Line 10: the round plan.
  std::string plan;
  for (int p = 1; p <= kMaxDivision; ++p) {
    std::string block = "NNNNNNNNN ";
    if (p <= divisions)
      for (int n = 1; n <= x.rows(kXmlRound); ++n) {
        if (x.value(kXmlRound, n, 2) != p) continue;
        int u = GetQORTimeslot(x, x.value(kXmlRound, n, 1), x.value(kXmlRound, n, 3), p);
        if (u < 1 || u > 9) continue;
        std::string scheme = UCase(x.text(kXmlRound, n, 10));
        block[static_cast<std::size_t>(u - 1)] = scheme == "HIGHHIGH" ? 'H' : scheme == "HIGHLOW" ? 'L' : 'P';
      }
    plan += block;
  }
  line(10) = plan;
  XuPut(line(11), 1, '1');

  // Line 12: the tie-break orders.
  std::string team, speaker;
  const std::string& teamSet = x.text(kXmlTiebreakSet, 1, 1);
  const std::string& speakerSet = x.text(kXmlTiebreakSet, 2, 1);
  for (int n = 1; n <= x.rows(kXmlTiebreak); ++n) {
    const std::string& order = x.text(kXmlTiebreak, n, 2);
    if (order.size() != 1 || order[0] < '1' || order[0] > '8') continue;
    char letter = XuTieBreakLetter(x, n);
    if (letter == ' ') continue;
    const std::string& set = x.text(kXmlTiebreak, n, 9);
    if (set == teamSet) team += letter;
    else if (set == speakerSet) speaker += letter;
  }
  line(12) = Left(team, 8) + Left(speaker, 8);

  // Lines 13 and 14: the first elimination round and the elimination time blocks.
  std::string first(4, ' '), blocks(24, ' ');
  for (int p = 1; p <= kMaxDivision; ++p) {
    int start = 99;
    for (int n = 1; n <= x.rows(kXmlRound); ++n) {
      int rd = XuInt(x.value(kXmlRound, n, 5));
      if (x.value(kXmlRound, n, 2) != p || rd <= 9) continue;
      start = std::min(start, rd == 10 ? 11 : rd);
      int b = GetQORElimTimeslot(x, x.value(kXmlRound, n, 3));
      char letter = XuElimLetter(rd);
      if (b >= 1 && letter != ' ') blocks[static_cast<std::size_t>(6 * (p - 1) + b - 1)] = letter;
    }
    first[static_cast<std::size_t>(p - 1)] = XuElimLetter(start);
  }
  line(13) = first + "Y";
  line(14) = blocks;

  // Line 15: the judge system of each division.
  std::string system(4, ' ');
  for (int n = 1; n <= x.rows(kXmlRound); ++n) {
    int d = XuInt(x.value(kXmlRound, n, 2));
    if (d < 1 || d > kMaxDivision) continue;
    const std::string& scheme = x.text(kXmlRound, n, 9);
    char code = scheme == "Random" ? '0' : scheme == "AssignedRating" ? '1' : scheme == "TeamRating" ? '3' : ' ';
    if (code != ' ') system[static_cast<std::size_t>(d - 1)] = code;
  }
  line(15) = system;

  for (int n = 1; n <= kTournLines; ++n) line(n) = Left(line(n), 40);
  return lines;
}

// ---------------------------------------------------------------- the check

std::string CheckXmlUpload(const XmlTables& x, const XmlSettingsWork& w) {
  auto refuse = [](int table, int row, const std::string& why) { return XuRowText(table, row) + ": " + why; };
  auto idCheck = [&](int table, int row, double id, double most) -> std::string {
    if (!XuWhole(id) || id < 1 || id > most)
      return refuse(table, row, "its ID \"" + x.text(table, row, 1) + "\" is not a whole number from 1 to " + XuDigits(most));
    return {};
  };
  auto rangeCheck = [&](int table, int row, int field, const char* what, int lo, int hi) -> std::string {
    double v = x.value(table, row, field);
    if (!XuWhole(v) || v < lo || v > hi)
      return refuse(table, row, std::string(what) + " \"" + x.text(table, row, field) + "\" is not a whole number from " +
                                    std::to_string(lo) + " to " + std::to_string(hi));
    return {};
  };
  std::string e;
#define XU_TRY(expr)        \
  if (!(e = (expr)).empty()) \
    return e;

  if (w.divisionCount > kMaxDivision)
    return "EVENT: the file has " + std::to_string(w.divisionCount) + " events; KALV can process at most 4 divisions";

  for (int n = 1; n <= x.rows(kXmlEventSetting); ++n)
    if (x.text(kXmlEventSetting, n, 3) == "DebatersPerTeam") XU_TRY(rangeCheck(kXmlEventSetting, n, 4, "DebatersPerTeam", 1, 3));

  int schools = 0;
  for (int n = 1; n <= x.rows(kXmlSchool); ++n) {
    double id = x.value(kXmlSchool, n, 1);
    if (!(id > 0)) continue;
    if (++schools > kMaxEntity) return refuse(kXmlSchool, n, "KALV holds at most 400 schools");
    XU_TRY(idCheck(kXmlSchool, n, id, 99999));
    XU_TRY(rangeCheck(kXmlSchool, n, 3, "its REGION", 0, 99));
  }

  for (int n = 1; n <= x.rows(kXmlEntry); ++n) {
    if (x.text(kXmlEntry, n, 1).empty()) continue;
    if (n > kMaxEntity) return refuse(kXmlEntry, n, "KALV holds at most 400 contestants");
    XU_TRY(idCheck(kXmlEntry, n, x.value(kXmlEntry, n, 1), 999999));
    if (XuInt(x.value(kXmlEntry, n, 3)) < 1 || XuInt(x.value(kXmlEntry, n, 3)) > kMaxDivision)
      return refuse(kXmlEntry, n, "its EVENT names no event of the file");
    XU_TRY(rangeCheck(kXmlEntry, n, 4, "its RATING", 0, 999));
    for (int r : XuStudentRows(x, x.value(kXmlEntry, n, 1))) {
      XU_TRY(rangeCheck(kXmlEntryStudent, r, 1, "its ID", 0, 999999));
    }
    if (long long link = x.GetScore(kXmlEntryStudent, 4, x.value(kXmlEntry, n, 1), 2); link < 0 || link > 9999)
      return refuse(kXmlEntry, n, "its first student's download record " + std::to_string(link) +
                                      " does not fit 4 digits");
  }

  for (int n = 1; n <= x.rows(kXmlRoom); ++n) {
    if (!(x.value(kXmlRoom, n, 1) > 0)) continue;
    if (n > kMaxEntity) return refuse(kXmlRoom, n, "KALV holds at most 400 rooms");
    XU_TRY(rangeCheck(kXmlRoom, n, 2, "its building", 0, 9));
    XU_TRY(rangeCheck(kXmlRoom, n, 4, "its access class", 0, 3));
  }

  for (int n = 1; n <= x.rows(kXmlJudge); ++n) {
    double id = x.value(kXmlJudge, n, 1);
    if (!(id > 0)) continue;
    if (n > kMaxEntity) return refuse(kXmlJudge, n, "KALV holds at most 400 judges");
    XU_TRY(idCheck(kXmlJudge, n, id, 99999));
    XU_TRY(rangeCheck(kXmlJudge, n, 6, "its rounds committed", 0, 9));
    XU_TRY(rangeCheck(kXmlJudge, n, 7, "its hired rounds", 0, 9));
    XU_TRY(rangeCheck(kXmlJudge, n, 8, "its rating", 0, 10));
    XU_TRY(rangeCheck(kXmlJudge, n, 9, "its stop flag", 0, 1));
  }

  for (int n = 1; n <= x.rows(kXmlRound); ++n) {
    double rd = x.value(kXmlRound, n, 5);
    if (rd <= 8 && x.value(kXmlRound, n, 8) > kMaxSlot)
      return refuse(kXmlRound, n, "JUDGESPERPANEL \"" + x.text(kXmlRound, n, 8) +
                                      "\": KALV places at most 3 judges in a prelim debate");
    if (rd > 9) {
      int d = XuInt(x.value(kXmlRound, n, 2));
      if (d < 1 || d > kMaxDivision) return refuse(kXmlRound, n, "an elimination round whose EVENT names no event of the file");
    }
  }

  for (int n = 1; n <= x.rows(kXmlBallotScore); ++n) {
    int kind = XuInt(x.value(kXmlBallotScore, n, 4));
    double v = x.value(kXmlBallotScore, n, 5);
    if (kind == 1 && v != 0 && v != 1) return refuse(kXmlBallotScore, n, "a decision must be 1 (won) or 0 (lost)");
    if (kind == 2 && v != -1 && (v < 0 || v > 99.9)) return refuse(kXmlBallotScore, n, "speaker points must be from 0 to 99.9");
    if (kind == 3 && (!XuWhole(v) || v < 0 || v > 9)) return refuse(kXmlBallotScore, n, "a speaker rank must be a whole number from 0 to 9");
  }

  // Ballots of a prelim debate and judges of an elimination debate fit their slots.
  auto byPanel = XuBallotsByPanel(x);
  std::map<XuScoreKey, double> noScores;
  for (int n = 1; n <= x.rows(kXmlPanel); ++n) {
    if (!(x.value(kXmlPanel, n, 2) > 0)) continue;
    XuPanel p = XuReadPanel(x, n, byPanel, noScores);
    if (p.round < 1 || p.round > kMaxRound) continue;
    for (int s = 0; s < 2; ++s) {
      if (p.ballots[s].size() > static_cast<std::size_t>(kMaxSlot))
        return refuse(kXmlPanel, n, "entry " + XuDigits(p.entry[s]) + " has " + std::to_string(p.ballots[s].size()) +
                                        " ballots; KALV keeps at most 3 in a prelim debate");
      if (p.side[s] != 0 && p.side[s] != 1 && p.side[s] != 2)
        return refuse(kXmlPanel, n, "a side must be 1 or 2");
    }
  }
  for (int n = 1; n <= x.rows(kXmlPanel); ++n) {
    auto it = byPanel.find(x.value(kXmlPanel, n, 1));
    if (it == byPanel.end()) continue;
    std::map<double, int> seats;
    for (int r : it->second)
      if (++seats[x.value(kXmlBallot, r, 4)] > kMaxElimSeat)
        return refuse(kXmlPanel, n, "more than 11 ballots of one entry; KALV seats at most 11 judges");
  }
#undef XU_TRY
  return {};
}

// ---------------------------------------------------------------- entries

int GetKALVSchoolNum(const XmlTables& x, double schoolId) {
  if (!(schoolId > 0)) return 0;
  for (int n = 1; n <= x.rows(kXmlSchool); ++n)
    if (x.value(kXmlSchool, n, 1) == schoolId) {
      int record = XuInt(x.value(kXmlSchool, n, 6));
      return record >= 1 && record <= kMaxEntity ? 400 + record : 0;
    }
  return 0;
}

void GetDebaters(const XmlTables& x, double entryId, std::string& deb1, std::string& deb2) {
  deb1.clear();
  deb2.clear();
  std::vector<int> rows = XuStudentRows(x, entryId);
  auto name = [&](int r) { return Trim(x.text(kXmlEntryStudent, r, 5)) + " " + Trim(x.text(kXmlEntryStudent, r, 6)); };
  if (rows.size() > 0) deb1 = name(rows[0]);
  if (rows.size() > 1) deb2 = name(rows[1]);
}

std::string XmlDebaterIdRecord(const Tournament& t, const XmlTables& x, int team) {
  if (!IsEntity(team) || Trim(t.TeamName[team]).empty()) return Spaces(kDebaterIdFile.length);
  double id = t.TeamExternalId[team];
  DebaterIdRecord d;
  GetDebaters(x, id, d.debater1Name, d.debater2Name);
  bool known = id > 0;
  d.debater1Id = std::to_string(known ? x.GetScore(kXmlEntryStudent, 4, id, 1, 1) : 0);
  d.debater2Id = std::to_string(known ? x.GetScore(kXmlEntryStudent, 4, id, 1, 2) : 0);
  // The download record of the contestant's first student row.
  d.studentRecordLink = std::to_string(known ? x.GetScore(kXmlEntryStudent, 4, id, 2, 1) : 0);
  d.entryDownloadId = XuDigits(id);
  return d.encode();
}

void XmlResetEntrant(Tournament& t, int team) {
  if (!IsEntity(team)) return;
  BlankTeamFields(t, team);
  ForgetTeamTables(t, team);
}

void XmlResetJudge(Tournament& t, int judge) {
  if (!IsEntity(judge)) return;
  BlankJudgeFields(t, judge);
  ForgetJudgeTables(t, judge);  // keeps record 400 of the notes, the ballot instruction text
  t.JudgeColumn[judge] = 1;
}

void XmlResetRoom(Tournament& t, int room) {
  if (!IsEntity(room)) return;
  BlankRoomFields(t, room);
  t.RoomNotes[room] = Spaces(kRoomNotesFile.length);
}

std::vector<std::string> DoJudgePref(const Tournament& t, const XmlTables& x) {
  std::vector<std::string> rows(kEnt, Spaces(kPPrefFile.length));
  std::map<double, int> judges, teams;
  for (int n = kMaxEntity; n >= 1; --n) {  // the first number with an identifier wins
    if (t.JudgeExternalId[n] > 0) judges[t.JudgeExternalId[n]] = n;
    if (t.TeamExternalId[n] > 0) teams[t.TeamExternalId[n]] = n;
  }
  for (int r = 1; r <= x.rows(kXmlJudgePref); ++r) {
    if (!(x.value(kXmlJudgePref, r, 4) > 0)) continue;
    auto j = judges.find(x.value(kXmlJudgePref, r, 3));
    auto tm = teams.find(x.value(kXmlJudgePref, r, 2));
    if (j == judges.end() || tm == teams.end()) continue;
    int pref = std::clamp<int>(CInt(std::clamp(x.value(kXmlJudgePref, r, 5) / 10, -10.0, 100.0)), 1, 9);
    rows[static_cast<std::size_t>(tm->second)][static_cast<std::size_t>(j->second - 1)] = static_cast<char>('0' + pref);
  }
  return rows;
}

namespace {

// The contestants, schools, rooms and judges of the file, set in memory.
// Returns the contestant numbers the upload took.
std::vector<int> XuApplyEntries(Tournament& t, XmlTables& x, const XmlSettingsWork& w) {
  for (int s = 1; s <= kMaxEntity; ++s) {
    t.SchoolName[s] = Spaces(24);
    t.SchoolRegion[s] = 0;
    t.SchoolExternalId[s] = 0;
    t.SchoolDiocese[s] = RightText("0", 5);
    t.SchoolCity[s].clear();
  }
  int school = 0;
  for (int n = 1; n <= x.rows(kXmlSchool); ++n) {
    double id = x.value(kXmlSchool, n, 1);
    if (!(id > 0) || school >= kMaxEntity) continue;
    ++school;
    x.setText(kXmlSchool, n, 6, std::to_string(school));
    t.SchoolName[school] = Left(x.text(kXmlSchool, n, 4), 24);
    t.SchoolRegion[school] = XuInt(x.value(kXmlSchool, n, 3));
    t.SchoolExternalId[school] = id;
    t.SchoolDiocese[school] = RightText(XuDigits(id), 5);
  }
  t.MaxSchool = static_cast<Int>(school);

  std::vector<int> teams;
  for (int n = 1; n <= std::min(x.rows(kXmlEntry), kMaxEntity); ++n) {
    if (x.text(kXmlEntry, n, 1).empty()) continue;
    XmlResetEntrant(t, n);
    teams.push_back(n);
    const std::string& name = x.text(kXmlEntry, n, 5);
    t.TeamName[n] = Left(name, 24);
    t.TeamCode[n] = Left(name, 8);
    t.StopScheduling[n] = XuIsTrue(x.text(kXmlEntry, n, 7)) ? 1 : 0;
    t.TeamSchool[n] = static_cast<Int>(GetKALVSchoolNum(x, x.value(kXmlEntry, n, 2)));
    t.TeamRating[n] = XuInt(x.value(kXmlEntry, n, 4));
    t.RoomPriority[n] = XuIsTrue(x.text(kXmlEntry, n, 8)) ? 1 : 0;
    t.TeamDivision[n] = XuInt(x.value(kXmlEntry, n, 3));
    t.TeamExternalId[n] = x.value(kXmlEntry, n, 1);
    t.MaxTeam = std::max<Int>(t.MaxTeam, static_cast<Int>(n));
  }
  for (int a = 1; a <= kMaxEntity; ++a)
    for (int b = 1; b <= kMaxEntity; ++b) t.TeamTeamBlock(a, b) = 0;
  auto teamOf = [&](double id) {
    if (!(id > 0)) return 0;
    for (int n = 1; n <= kMaxEntity; ++n)
      if (t.TeamExternalId[n] == id) return n;
    return 0;
  };
  for (int n = 1; n <= x.rows(kXmlTeamBlock); ++n) {
    if (!(x.value(kXmlTeamBlock, n, 2) > 0)) continue;
    int a = teamOf(x.value(kXmlTeamBlock, n, 2)), b = teamOf(x.value(kXmlTeamBlock, n, 3));
    if (a && b) t.TeamTeamBlock(a, b) = t.TeamTeamBlock(b, a) = 1;
  }

  int slots = w.timeSlotCount, prelims = w.prelimCount, divisions = std::min(w.divisionCount, kMaxDivision);
  for (int r = 1; r <= std::min(x.rows(kXmlRoom), kMaxEntity); ++r) {
    if (!(x.value(kXmlRoom, r, 1) > 0)) continue;
    XmlResetRoom(t, r);
    t.RoomName[r] = Left(Trim(x.text(kXmlRoom, r, 3)), 16);
    t.RoomBuilding[r] = XuInt(x.value(kXmlRoom, r, 2));
    t.RoomAccess[r] = XuInt(x.value(kXmlRoom, r, 4));
    t.RoomStop[r] = XuIsTrue(x.text(kXmlRoom, r, 6)) ? 1 : 0;
    for (int i = 1; i <= std::min(prelims, kMaxRound); ++i)
      t.RoomPrelimAvailability(r, i) = XuIsFalse(x.text(kXmlRoom, r, i + 11)) ? 0 : 1;
    for (int b = 1; b <= kMaxBlock; ++b)
      if (slots >= prelims + 12 + b) t.RoomElimAvailability(r, b) = XuIsTrue(x.text(kXmlRoom, r, prelims + b + 11)) ? 1 : 0;
    for (int d = 1; d <= divisions; ++d) t.RoomDivisions(r, d) = XuIsFalse(x.text(kXmlRoom, r, slots + d + 11)) ? 0 : 1;
    t.MaxRoom = std::max<Int>(t.MaxRoom, static_cast<Int>(r));
  }

  for (int j = 1; j <= std::min(x.rows(kXmlJudge), kMaxEntity); ++j) {
    if (!(x.value(kXmlJudge, j, 1) > 0)) continue;
    XmlResetJudge(t, j);
    t.JudgeExternalId[j] = x.value(kXmlJudge, j, 1);
    t.JudgeName[j] = Left(Trim(x.text(kXmlJudge, j, 5)) + ", " + Trim(x.text(kXmlJudge, j, 4)), 16);
    t.JudgeSchool[j] = static_cast<Int>(GetKALVSchoolNum(x, x.value(kXmlJudge, j, 3)));
    t.JudgeCommitment(j, 1) = XuInt(x.value(kXmlJudge, j, 6));
    t.JudgeCommitment(j, 2) = XuInt(x.value(kXmlJudge, j, 7));
    t.JudgeRating[j] = XuInt(x.value(kXmlJudge, j, 8));
    t.JudgeStop[j] = XuInt(x.value(kXmlJudge, j, 9));
    for (int i = 1; i <= std::min(prelims, kMaxRound); ++i)
      t.PrelimAvailability(j, i) = XuIsFalse(x.text(kXmlJudge, j, i + 13)) ? 0 : 1;
    for (int b = 1; b <= kMaxBlock; ++b)
      if (slots >= prelims + 12 + b) t.ElimAvailability(j, b) = XuIsTrue(x.text(kXmlJudge, j, prelims + b + 13)) ? 1 : 0;
    for (int d = 1; d <= divisions; ++d)
      t.DivisionEligibility(j, d) = XuIsFalse(x.text(kXmlJudge, j, slots + d + 12)) ? 0 : 1;
    // The notes go to the note text; the show-in-round flags stay clear.
    NoteRecord note;
    note.text = x.text(kXmlJudge, j, 11);
    t.JudgeNotes[j] = note.encode();
    t.MaxJudge = std::max<Int>(t.MaxJudge, static_cast<Int>(j));
  }
  return teams;
}

// The prelim results and elimination brackets of the file, set in memory.
void XuApplyResults(Tournament& t, const XmlTables& x, const XmlStatusFn& status) {
  auto byPanel = XuBallotsByPanel(x);
  auto scores = XuScoreIndex(x);
  auto teamOf = [&](double id) { return XuEntityOf(x, kXmlEntry, id); };
  auto judgeOf = [&](double id) { return XuEntityOf(x, kXmlJudge, id); };
  auto roomOf = [&](double id) { return XuEntityOf(x, kXmlRoom, id); };

  for (int n = 1; n <= x.rows(kXmlPanel); ++n) {
    if (status && n % 100 == 1)
      status("Processing prelim results " + std::to_string(n) + "/" + std::to_string(x.rows(kXmlPanel)));
    if (!(x.value(kXmlPanel, n, 2) > 0)) continue;
    XuPanel p = XuReadPanel(x, n, byPanel, scores);
    if (p.round < 1 || p.round > kMaxRound) continue;
    int team[2] = {teamOf(p.entry[0]), teamOf(p.entry[1])};
    if (!team[0]) continue;
    int room = roomOf(p.roomId);
    bool byeOrForfeit = !p.ballots[0].empty() && (p.ballots[0][0].judgeId == -1 || p.ballots[0][0].judgeId == -99);
    for (int s = 0; s < 2; ++s) {
      int tm = team[s];
      if (!tm) continue;
      int r = p.round;
      t.Opponent(tm, r) = static_cast<Int>(team[1 - s]);
      t.DebateRoom(tm, r) = static_cast<Int>(room);
      t.DebateSide(tm, r) = XuInt(p.side[s]);
      if (byeOrForfeit && !p.ballots[s].empty()) t.RoundOutcome(tm, r) = p.ballots[s][0].decision == 1 ? 1 : 2;
      bool bye = t.RoundOutcome(tm, r) == 1;
      for (int k = 1; k <= kMaxSlot; ++k) {
        // A slot without a ballot stays blank.
        t.BallotDecision(tm, r, k) = t.BallotJudge(tm, r, k) = 0;
        t.Speaker1Points(tm, r, k) = t.Speaker2Points(tm, r, k) = 0;
        t.Speaker1Rank(tm, r, k) = t.Speaker2Rank(tm, r, k) = 0;
        if (static_cast<std::size_t>(k) > p.ballots[s].size()) continue;
        const XuBallot& b = p.ballots[s][static_cast<std::size_t>(k - 1)];
        if (b.hasDecision) t.BallotDecision(tm, r, k) = b.decision == 1 ? 1 : 2;
        t.BallotJudge(tm, r, k) = static_cast<Int>(judgeOf(b.judgeId));
        auto pts = [&](double v) { return static_cast<float>(v == -1 ? 99.5 : v); };
        t.Speaker1Points(tm, r, k) = bye ? 99.5f : pts(b.points[0]);
        t.Speaker2Points(tm, r, k) = bye ? 99.5f : pts(b.points[1]);
        t.Speaker1Rank(tm, r, k) = bye ? 0 : XuInt(b.ranks[0]);
        t.Speaker2Rank(tm, r, k) = bye ? 0 : XuInt(b.ranks[1]);
      }
    }
  }

  if (status) status("Processing elims...");
  for (int l = 1; l <= kMaxElimLevel; ++l)
    for (int d = 1; d <= kMaxDivision; ++d)
      for (int i = 1; i <= kMaxElimDebate; ++i) {
        t.ElimRoom(l, d, i) = t.ElimSideFlag(l, d, i) = t.ElimAdvance(l, d, i) = t.ElimFlight(l, d, i) = 0;
        for (int s = 1; s <= kMaxElimSeat; ++s) t.ElimTeam(l, d, i, s) = t.ElimJudge(l, d, i, s) = t.ElimVote(l, d, i, s) = 0;
      }
  for (int n = 1; n <= x.rows(kXmlRound); ++n) {
    int rd = XuInt(x.value(kXmlRound, n, 5));
    if (rd <= 9) continue;
    int level = XuElimLevel(rd), d = XuInt(x.value(kXmlRound, n, 2));
    if (d < 1 || d > kMaxDivision) continue;
    double roundId = x.value(kXmlRound, n, 1);
    for (int i = 1; i <= XuElimDebates(level); ++i) {
      int seed = 0;
      for (int r = 1; r <= x.rows(kXmlElimSeed) && !seed; ++r)
        if (x.value(kXmlElimSeed, r, 3) == roundId && x.value(kXmlElimSeed, r, 5) == i) seed = r;
      if (!seed) continue;
      double seeded = x.value(kXmlElimSeed, seed, 4);
      int side1 = teamOf(seeded);
      t.ElimTeam(level, d, i, 1) = static_cast<Int>(side1);
      // The debate's panel: the seeded contestant's ballot in this round.
      double panel = 0;
      bool found = false;
      for (int r = 1; r <= x.rows(kXmlBallot) && !found; ++r)
        if (x.value(kXmlBallot, r, 4) == seeded && x.GetScore(kXmlPanel, 1, x.value(kXmlBallot, r, 3), 2) == roundId) {
          panel = x.value(kXmlBallot, r, 3);
          found = true;
        }
      if (!found) continue;
      for (int r = 1; r <= x.rows(kXmlPanel); ++r)
        if (x.value(kXmlPanel, r, 1) == panel) {
          t.ElimRoom(level, d, i) = static_cast<Int>(roomOf(x.value(kXmlPanel, r, 3)));
          break;
        }
      int seat = 0;
      auto it = byPanel.find(panel);
      if (it == byPanel.end()) continue;
      for (int r : it->second) {
        double entry = x.value(kXmlBallot, r, 4);
        int other = teamOf(entry);
        if (entry != seeded && other) {
          t.ElimTeam(level, d, i, 2) = static_cast<Int>(other);
          t.ElimSideFlag(level, d, i) = x.value(kXmlBallot, r, 5) == 1 ? 2 : 1;
        }
        if (entry == seeded && seeded > 0 && seat < kMaxElimSeat) {
          ++seat;
          t.ElimJudge(level, d, i, seat) = static_cast<Int>(judgeOf(x.value(kXmlBallot, r, 2)));
          auto s = scores.find({x.value(kXmlBallot, r, 1), seeded, 1});
          // A ballot without a decision leaves the vote blank.
          t.ElimVote(level, d, i, seat) = s == scores.end() ? 0 : s->second == 0 ? 2 : 1;
        }
      }
    }
  }
}

// The team record of a contestant as memory holds it.
std::string XuTeamRecord(const Tournament& t, const XmlTables& x, int n, bool uploaded) {
  if (!uploaded) {
    if (Trim(t.TeamName[n]).empty()) return ClearedTeamRecord();
    return std::string();  // the record in the file stands
  }
  TeamRecord rec;
  rec.name = t.TeamName[n];
  rec.code = t.TeamCode[n];
  GetDebaters(x, t.TeamExternalId[n], rec.speaker1, rec.speaker2);
  rec.rating = t.TeamRating[n] > 0 ? RightNum(t.TeamRating[n], 3) : Spaces(3);
  rec.school = R3(t.TeamSchool[n]);
  rec.sameRoom = t.RoomPriority[n] == 1 ? 'Y' : 'N';
  rec.stop = t.StopScheduling[n] == 1 ? 'Y' : 'N';
  rec.flight = 'N';
  rec.division = t.TeamDivision[n];
  rec.externalId = XuDigits(t.TeamExternalId[n]);
  return rec.encode();
}

// The Y/N flags of a record from a period table of the entity.
template <std::size_t N, class PeriodTbl>
void XuPeriodFlags(std::array<bool, N>& flags, const PeriodTbl& table, int n) {
  for (std::size_t i = 0; i < N; ++i) flags[i] = table(n, static_cast<int>(i) + 1) == 1;
}

std::string XuJudgeRecord(const Tournament& t, int j) {
  if (Trim(t.JudgeName[j]).empty()) return Spaces(kJudgeFile.length);
  JudgeRecord rec;
  rec.name = t.JudgeName[j];
  rec.school = R3(t.JudgeSchool[j]);
  XuPeriodFlags(rec.prelim, t.PrelimAvailability, j);
  XuPeriodFlags(rec.elim, t.ElimAvailability, j);
  XuPeriodFlags(rec.divisions, t.DivisionEligibility, j);
  rec.region = t.JudgeRegion[j];
  int rating = t.JudgeRating[j];
  rec.rating = rating >= 1 && rating <= 9 ? static_cast<char>('0' + rating) : rating == 10 ? 'K' : ' ';
  rec.column = t.JudgeColumn[j] == 2 ? '2' : '1';
  rec.hired = t.JudgeHired[j] == 1 ? '1' : '0';
  rec.stop = t.JudgeStop[j] == 1 ? '1' : '0';
  rec.committed = t.JudgeCommitment(j, 1);
  rec.hiredRounds = t.JudgeCommitment(j, 2);
  rec.externalId = XuDigits(t.JudgeExternalId[j]);
  return rec.encode();
}

std::string XuRoomRecord(const Tournament& t, int r) {
  if (Trim(t.RoomName[r]).empty()) return Spaces(kRoomFile.length);
  RoomRecord rec;
  rec.name = t.RoomName[r];
  rec.building = D1(t.RoomBuilding[r])[0];
  XuPeriodFlags(rec.prelim, t.RoomPrelimAvailability, r);
  XuPeriodFlags(rec.elim, t.RoomElimAvailability, r);
  XuPeriodFlags(rec.divisions, t.RoomDivisions, r);
  rec.stop = t.RoomStop[r] == 1 ? '1' : '0';
  rec.access = t.RoomAccess[r] >= 1 && t.RoomAccess[r] <= 3 ? static_cast<char>('0' + t.RoomAccess[r]) : ' ';
  return rec.encode();
}

std::string XuSchoolRecord(const Tournament& t, int s) {
  SchoolRecord rec;
  rec.name = t.SchoolName[s];
  rec.regionText = RightNum(t.SchoolRegion[s], 2);
  rec.diocese = XuDigits(t.SchoolExternalId[s]);
  return rec.encode();
}

std::string XuRefusalText(const std::string& why) {
  return "The file was not uploaded, and nothing in the KALVData folder was changed: " + why + ".";
}

// Reads and prepares a file: the tables with their events renumbered, or the refusal.
struct XuPrepared {
  XmlTables x;
  XmlSettingsWork w;
  std::string refusal;
};
XuPrepared XuPrepare(std::string_view bytes, bool check) {
  XuPrepared p;
  XmlReadResult read = XMLTableReader(bytes);
  if (!read.ok()) {
    p.refusal = XuRefusalText(read.error);
    return p;
  }
  p.x = std::move(read.tables);
  p.w = PrepareXmlSettings(p.x);
  if (check) {
    std::string why = CheckXmlUpload(p.x, p.w);
    if (!why.empty()) p.refusal = XuRefusalText(why);
  }
  return p;
}


// Memory put back as it was when a save fails.
struct XuMemoryGuard {
  Tournament& t;
  std::unique_ptr<DataTables> saved;
  bool kept = false;
  explicit XuMemoryGuard(Tournament& tt) : t(tt), saved(std::make_unique<DataTables>(static_cast<DataTables&>(tt))) {}
  ~XuMemoryGuard() {
    if (!kept) static_cast<DataTables&>(t) = *saved;
  }
};

}  // namespace

XmlUploadOutcome RunXmlUpload(Tournament& t, std::string_view fileBytes, const XmlStatusFn& status) {
  XuPrepared p = XuPrepare(fileBytes, true);
  if (!p.refusal.empty()) return {false, p.refusal};
  XmlUploadOutcome out;
  XmlTables& x = p.x;
  XuMemoryGuard guard(t);
  WriteTransaction save;

  // Settings.
  if (status) status("Processing tourney settings...");
  std::vector<std::string> old(kTournLines + 1);
  for (int n = 1; n <= kTournLines; ++n) old[static_cast<std::size_t>(n)] = t.TournLines[n];
  std::vector<std::string> lines = BuildXmlTournLines(x, p.w, old);
  for (int n = 1; n <= kTournLines; ++n) t.TournLines[n] = lines[static_cast<std::size_t>(n)];
  openData(t, kTournFile).writeRange(1, std::vector<std::string>(lines.begin() + 1, lines.end()));
  DecodeFormatLine(t);
  DecodeDivisionOptions(t, false);

  // Entries.
  std::vector<int> teams = XuApplyEntries(t, x, p.w);
  std::vector<bool> uploaded(kEnt, false);
  for (int n : teams) uploaded[static_cast<std::size_t>(n)] = true;
  std::vector<std::string> schoolRecs, cityRecs, teamRecs, blockRecs, debaterRecs, roomRecs, judgeRecs, noteRecs;
  for (int s = 1; s <= kMaxEntity; ++s) {
    schoolRecs.push_back(XuSchoolRecord(t, s));
    cityRecs.push_back(Spaces(kCityFile.length));
  }
  RecordFile teamFile = openData(t, kTeamFile);
  for (int n = 1; n <= kMaxEntity; ++n) {
    std::string rec = XuTeamRecord(t, x, n, uploaded[static_cast<std::size_t>(n)]);
    teamRecs.push_back(rec.empty() ? teamFile.read(n) : rec);
    blockRecs.push_back(EncodePrefRow(t, PrefKind::TeamBlock, n, kMaxEntity));
    debaterRecs.push_back(XmlDebaterIdRecord(t, x, n));
    roomRecs.push_back(XuRoomRecord(t, n));
    judgeRecs.push_back(XuJudgeRecord(t, n));
    noteRecs.push_back(Left(t.JudgeNotes[n], kJudgeNotesFile.length));
  }
  openData(t, kSchoolFile).writeRange(1, schoolRecs);
  openData(t, kCityFile).writeRange(1, cityRecs);
  teamFile.writeRange(1, teamRecs);
  openData(t, kTBlockFile).writeRange(1, blockRecs);
  openData(t, kDebaterIdFile).writeRange(1, debaterRecs);
  openData(t, kRoomFile).writeRange(1, roomRecs);
  openData(t, kJudgeFile).writeRange(1, judgeRecs);
  openData(t, kJudgeNotesFile).writeRange(1, noteRecs);
  // The uploaded contestants and rooms start without notes, third speakers,
  // elimination preferences or judge blocks.
  {
    RecordFile teamNotes = openData(t, kTeamNotesFile), roomNotes = openData(t, kRoomNotesFile);
    RecordFile speaker3 = openData(t, kSpeaker3File);
    for (int n : teams) {
      teamNotes.write(n, "");
      speaker3.write(n, "");
    }
    for (int r = 1; r <= kMaxEntity; ++r)
      if (x.value(kXmlRoom, r, 1) > 0) roomNotes.write(r, "");
    std::vector<std::string> elimRows, blockRows;
    for (int n = 1; n <= kMaxEntity; ++n) {
      elimRows.push_back(EncodePrefRow(t, PrefKind::Elim, n, kMaxEntity));
      blockRows.push_back(EncodePrefRow(t, PrefKind::Block, n, kMaxEntity));
    }
    openData(t, kEPrefFile).writeRange(1, elimRows);
    openData(t, kXPrefFile).writeRange(1, blockRows);
  }

  // Judge preferences.
  if (status) status("Processing judge prefs...");
  std::vector<std::string> prefRows = DoJudgePref(t, x);
  for (int n = 1; n <= kMaxEntity; ++n) ApplyPrefRow(t, PrefKind::Prelim, n, prefRows[static_cast<std::size_t>(n)], kMaxEntity);
  openData(t, kPPrefFile).writeRange(1, std::vector<std::string>(prefRows.begin() + 1, prefRows.end()));

  // Results.
  XuApplyResults(t, x, status);
  if (status) status("Saving prelim results...");
  for (int n : teams) SaveTeamResults(t, n);
  if (status) status("Saving elims...");
  for (int l = 1; l <= kMaxElimLevel; ++l)
    for (int d = 1; d <= kMaxDivision; ++d) {
      t.CurrentElimRound = static_cast<Int>(l);
      t.CurrentDivision = static_cast<Int>(d);
      SaveAllElimDebates(t);
    }
  t.CurrentDivision = 1;
  save.commit();
  guard.kept = true;
  out.done = true;
  return out;
}

XmlUploadOutcome RunXmlPrefUpload(Tournament& t, std::string_view fileBytes, const XmlStatusFn& status) {
  XuPrepared p = XuPrepare(fileBytes, false);
  if (!p.refusal.empty()) return {false, p.refusal};
  XmlUploadOutcome out;
  if (status) status("Processing judge prefs...");
  std::vector<std::string> rows = DoJudgePref(t, p.x);
  XuMemoryGuard guard(t);
  // Memory holds what the file now holds: pairs the file does not name are cleared.
  for (int n = 1; n <= kMaxEntity; ++n) ApplyPrefRow(t, PrefKind::Prelim, n, rows[static_cast<std::size_t>(n)], kMaxEntity);
  openData(t, kPPrefFile).writeRange(1, std::vector<std::string>(rows.begin() + 1, rows.end()));
  guard.kept = true;
  out.done = true;
  return out;
}

}  // namespace kalv
