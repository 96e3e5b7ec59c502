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
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "entry/EntrantCleanup.h"
#include "exchange/XmlExport.h"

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

// The fields of the program's own rows, in the export's order.
constexpr int kOwnSchoolDownload = 2;
constexpr int kOwnEntryCode = 5, kOwnEntryName = 6, kOwnEntryDropped = 7, kOwnEntryTub = 8, kOwnEntryNotes = 9;
constexpr int kOwnStudentDownload = 2;
constexpr int kOwnJudgeDownload = 2, kOwnJudgeSchool = 3, kOwnJudgeFirst = 4, kOwnJudgeLast = 5, kOwnJudgeCommitted = 6,
              kOwnJudgeHired = 7, kOwnJudgeRating = 8, kOwnJudgeNotes = 9, kOwnJudgeStop = 10;
constexpr int kOwnRoomBuilding = 2, kOwnRoomName = 3, kOwnRoomAccess = 4, kOwnRoomNotes = 6, kOwnRoomInactive = 7;
constexpr int kOwnPrefTeam = 2, kOwnPrefJudge = 3, kOwnPrefRating = 4;

// Where a room's or a judge's row holds its availability flags. A
// registration site's row: prelim round i at field i + siteSlots, the
// elimination blocks right after the file's prelim rounds, the divisions
// after its last time slot (+ siteDivisions). The own row: TIMESLOT1-15
// (prelim rounds 1-9, then elimination blocks 1-6) from field ownSlots + 1,
// then EVENTd, named by the division's number in the exporting tournament,
// at field ownEvents + d.
struct XuFlagLayout {
  int siteSlots, siteDivisions, ownSlots, ownEvents;
};
constexpr XuFlagLayout kRoomFlags{11, 11, 7, 22};
constexpr XuFlagLayout kJudgeFlags{13, 12, 10, 25};
// A blocked pair in the own JUDGEPREF rows.
constexpr int kOwnBlockedRating = 999;

// The file says that the program wrote it.
bool XuIsOwnExport(const XmlTables& x) {
  for (int n = 1; n <= x.rows(kXmlTournSetting); ++n)
    if (Trim(x.text(kXmlTournSetting, n, 1)) == kXmlOwnExportTag &&
        Trim(x.text(kXmlTournSetting, n, 2)) == kXmlOwnExportValue)
      return true;
  return false;
}

// The number the own file gives an entrant of a row: its ID, 0 when that is
// no number from 1 to 400 (refused by the check).
int XuOwnNumber(const XmlTables& x, int table, int row) {
  const double id = x.value(table, row, 1);
  return XuWhole(id) && id >= 1 && id <= kMaxEntity ? static_cast<int>(id) : 0;
}

// The exporting tournament's number of uploaded division d (the own file's
// event ID), 0 when it is none of 1-4.
int XuOwnDivision(const XmlSettingsWork& w, int d) {
  if (d < 1 || d > static_cast<int>(w.eventIds.size())) return 0;
  const double id = w.eventIds[static_cast<std::size_t>(d - 1)];
  return XuWhole(id) && id >= 1 && id <= kMaxDivision ? static_cast<int>(id) : 0;
}

// The exporting tournament's division of slot d (1-4) of the uploaded one:
// that of its event for the divisions the file holds; for the slots after
// them the same number when the file's events are the exporting divisions 1,
// 2, ... in order (no division without contestants was left out), else
// none (0).
int XuOwnSlot(const XmlSettingsWork& w, int d) {
  const int count = std::min(w.divisionCount, kMaxDivision);
  if (d <= count) return XuOwnDivision(w, d);
  for (int i = 1; i <= count; ++i)
    if (XuOwnDivision(w, i) != i) return 0;
  return d;
}

// The value of an own row of the file; null when it has none (or is no own file).
const std::string* XuOwnRow(const XmlSettingsWork& w, const char* tag, int number) {
  return w.own ? FindXmlOwnRow(w.ownRows, tag, number) : nullptr;
}

// The value of a setting of the file's that is not numbered (JudgeSystems,
// BallotInstructions); empty when it has none.
std::string XuOwnSetting(const XmlSettingsWork& w, const char* tag) {
  const auto it = w.ownRows.find(tag);
  return it == w.ownRows.end() ? std::string() : it->second;
}

// The availability of the entrant of a row: prelim rounds 1-9, elimination
// blocks 1-6 and divisions 1-4, each 1 or 0, or -1 where the row gives no
// flag and the entrant keeps what it holds. A flag is available unless it
// reads "false", except an elimination block, which must read "true".
struct XuFlags {
  std::array<int, kMaxRound + 1> prelim;
  std::array<int, kMaxBlock + 1> elim;
  std::array<int, kMaxDivision + 1> division;
};
XuFlags XuRowFlags(const XmlTables& x, const XmlSettingsWork& w, int table, int row, const XuFlagLayout& at,
                   const std::string* storedDivisions = nullptr) {
  XuFlags f;
  f.prelim.fill(-1);
  f.elim.fill(-1);
  f.division.fill(-1);
  auto unlessFalse = [&](int field) { return XuIsFalse(x.text(table, row, field)) ? 0 : 1; };
  auto ifTrue = [&](int field) { return XuIsTrue(x.text(table, row, field)) ? 1 : 0; };
  const int divisions = std::min(w.divisionCount, kMaxDivision);
  if (w.own) {
    // Every round and block as exported, and the divisions by their numbers there.
    for (int i = 1; i <= kMaxRound; ++i) f.prelim[static_cast<std::size_t>(i)] = unlessFalse(at.ownSlots + i);
    for (int b = 1; b <= kMaxBlock; ++b) f.elim[static_cast<std::size_t>(b)] = ifTrue(at.ownSlots + kMaxRound + b);
    for (int d = 1; d <= divisions; ++d) {
      const int was = XuOwnDivision(w, d);
      f.division[static_cast<std::size_t>(d)] = was ? unlessFalse(at.ownEvents + was) : 1;
    }
    // The divisions after the file's events, as the entrant's own row holds them.
    for (int d = divisions + 1; storedDivisions && d <= kMaxDivision; ++d)
      if (const int was = XuOwnSlot(w, d))
        f.division[static_cast<std::size_t>(d)] = Col(*storedDivisions, was) == 'Y' ? 1 : 0;
    return f;
  }
  const int prelims = w.prelimCount, slots = w.timeSlotCount;
  for (int i = 1; i <= std::min(prelims, kMaxRound); ++i)
    f.prelim[static_cast<std::size_t>(i)] = unlessFalse(at.siteSlots + i);
  for (int b = 1; b <= kMaxBlock; ++b)
    if (slots >= prelims + 12 + b) f.elim[static_cast<std::size_t>(b)] = ifTrue(at.siteSlots + prelims + b);
  for (int d = 1; d <= divisions; ++d)
    f.division[static_cast<std::size_t>(d)] = unlessFalse(at.siteDivisions + slots + d);
  return f;
}

// Sets the flags a row gives into an entrant's period tables.
template <class PeriodTbl>
void XuSetFlags(PeriodTbl& table, int n, const int* flags, int count) {
  for (int k = 1; k <= count; ++k)
    if (flags[k] >= 0) table(n, k) = static_cast<Int>(flags[k]);
}

// A judge's name from its first and last name: "Last, First", or the one
// name alone (the export writes a one-word name as both).
std::string XuJudgeName(const std::string& first, const std::string& last, bool own) {
  const std::string f = Trim(first), l = Trim(last);
  if (own && (f.empty() || f == l)) return Left(l, 16);
  return Left(l + ", " + f, 16);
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

// TOURN line 12 from the tie-break rows: the letters of the team set
// (TIEBREAK_SET row 1) cut or padded to 8, then those of the speaker set
// (row 2), in row order.
std::string XuTieBreakOrders(const XmlTables& x) {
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
  return Left(team, 8) + Left(speaker, 8);
}

// Whether tie-break orders sort on speaker ranks.
bool XuRanksInOrders(const std::string& orders) { return orders.find_first_of("RKL") != std::string::npos; }

}  // namespace

double LastFiveDigits(double id) { return std::fmod(id, 100000.0); }

// ---------------------------------------------------------------- settings

XmlSettingsWork PrepareXmlSettings(XmlTables& x) {
  XmlSettingsWork w;
  w.own = XuIsOwnExport(x);
  if (w.own)
    for (int n = 1; n <= x.rows(kXmlTournSetting); ++n)
      w.ownRows[Trim(x.text(kXmlTournSetting, n, 1))] = x.text(kXmlTournSetting, n, 2);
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
      // The own file writes 2 for a flighted division and 1 for another.
      if (w.own ? x.value(kXmlRound, p, 7) == 2 : x.value(kXmlRound, p, 7) > 0) w.flighted[d] = 1;
    }
  }
  w.divisionCount = static_cast<int>(w.eventIds.size());

  // Event references become division numbers (empty when no event has the ID).
  auto renumber = [&](int table, int field) {
    for (int n = 1; n <= x.rows(table); ++n) {
      double v = x.value(table, n, field);
      if (!(v > 0)) continue;
      auto it = std::find(w.eventIds.begin(), w.eventIds.end(), v);
      x.setText(table, n, field, it == w.eventIds.end() ? std::string() : std::to_string(it - w.eventIds.begin() + 1));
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
  // Ranks are recorded where a tie-break scores them: one of the division's
  // own set, or one of the orders that the standings of every division sort
  // by (TOURN line 12).
  w.tieBreaks = XuTieBreakOrders(x);
  if (XuRanksInOrders(w.tieBreaks))
    for (int p = 1; p <= divisions; ++p) w.ranks[p] = 1;
  for (int n = 1; n <= x.rows(kXmlTiebreak); ++n)
    for (int p = 1; p <= divisions; ++p)
      if (w.tieBreakSet[p] > 0 && x.value(kXmlTiebreak, n, 9) == w.tieBreakSet[p] && x.value(kXmlTiebreak, n, 3) == 3)
        w.ranks[p] = 1;
  for (int n = 1; n <= x.rows(kXmlTimeslot); ++n)
    if (x.value(kXmlTimeslot, n, 1) > 0) ++w.timeSlotCount;
  for (int n = 1; n <= x.rows(kXmlEventSetting); ++n)
    if (UCase(x.text(kXmlEventSetting, n, 3)) == "NPRELIMS")
      w.prelimCount = std::max<int>(w.prelimCount, XuInt(x.value(kXmlEventSetting, n, 4)));
  return w;
}

namespace {

bool XuIsElimRound(const XmlTables& x, int n) { return x.value(kXmlRound, n, 5) > 9; }

// The ordinal of a prelim round among its division's prelim rounds at or
// before its time slot. Elimination rounds (RD_NAME above 9) are not
// counted: they never take a place in the round plan.
int GetQORTimeslot(const XmlTables& x, double roundId, double timeSlot, double division) {
  int count = 0;
  for (int n = 1; n <= x.rows(kXmlRound); ++n) {
    if (XuIsElimRound(x, n)) continue;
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

// Whether the own file carries the settings lines (an older one does not).
bool XuCarriesTournLines(const XmlSettingsWork& w) {
  for (int n = 1; n <= kTournLines; ++n)
    if (XmlOwnCarriesTournLine(n) && XuOwnRow(w, kXmlOwnTournLineTag, n)) return true;
  return false;
}

// The lines the own file carries, in place of those built from its tables:
// each division's parts from the division it was in the exporting
// tournament, the division count that of the file's events.
void XuOwnTournLines(const XmlSettingsWork& w, std::vector<std::string>& lines) {
  std::vector<std::string> was(kTournLines + 1);
  for (int n = 1; n <= kTournLines; ++n) {
    const std::string* row = XuOwnRow(w, kXmlOwnTournLineTag, n);
    was[static_cast<std::size_t>(n)] = Left(row ? *row : std::string(), 40);
  }
  auto line = [&](int n) -> std::string& { return lines[static_cast<std::size_t>(n)]; };
  const char divisions = Col(line(8), 3);
  for (int n = 1; n <= kTournLines; ++n)
    if (XmlOwnCarriesTournLine(n)) line(n) = was[static_cast<std::size_t>(n)];
  XuPut(line(8), 3, divisions);
  // The parts of each division: columns of a line (options, round plan,
  // first elimination round, elimination blocks, entry fees), and whole
  // lines (names, sweepstakes values, judge category quotas).
  struct Part {
    int line, col, width;
  };
  static const Part kColumns[] = {{9, 1, 10}, {10, 1, 10}, {13, 1, 1}, {14, 1, 6}, {16, 4, 3}};
  static const int kLinesBefore[] = {3, 30, 36};  // the line of division d is this + d
  for (int d = 1; d <= kMaxDivision; ++d) {
    const int from = XuOwnSlot(w, d);
    if (from == d) continue;
    for (const Part& p : kColumns) {
      std::string part = p.line == 10 ? std::string("NNNNNNNNN ") : Spaces(p.width);
      if (from) part = Field(was[static_cast<std::size_t>(p.line)], p.col + p.width * (from - 1), p.width);
      line(p.line).replace(static_cast<std::size_t>(p.col - 1 + p.width * (d - 1)), static_cast<std::size_t>(p.width),
                           part);
    }
    for (int before : kLinesBefore) line(before + d) = from ? was[static_cast<std::size_t>(before + from)] : Spaces(40);
  }
}

}  // namespace

std::vector<std::string> BuildXmlTournLines(const XmlTables& x, const XmlSettingsWork& w,
                                            const std::vector<std::string>& old) {
  std::vector<std::string> lines(kTournLines + 1);
  for (int n = 1; n <= kTournLines; ++n)
    lines[static_cast<std::size_t>(n)] =
        Left(n < static_cast<int>(old.size()) ? old[static_cast<std::size_t>(n)] : "", 40);
  auto line = [&](int n) -> std::string& { return lines[static_cast<std::size_t>(n)]; };
  int divisions = std::min(w.divisionCount, kMaxDivision);

  line(1) = x.text(kXmlTourn, 1, 2);
  // The own file writes the dates line as both start and end.
  if (w.own && Trim(x.text(kXmlTourn, 1, 3)) == Trim(x.text(kXmlTourn, 1, 4))) line(3) = Trim(x.text(kXmlTourn, 1, 3));
  else line(3) = Trim(x.text(kXmlTourn, 1, 3)) + " through " + Trim(x.text(kXmlTourn, 1, 4));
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

  // Line 9: the options read from the file; those it could not read are
  // kept. Column 8 is "0" where ranks are recorded, "1" where they are not.
  for (int d = 1; d <= divisions; ++d) {
    int base = 10 * (d - 1);
    if (w.persons[d] >= 1 && w.persons[d] <= 3) XuPut(line(9), base + 7, static_cast<char>('0' + w.persons[d]));
    XuPut(line(9), base + 8, w.ranks[d] ? '0' : '1');
    if (w.maxPointsCode[d]) XuPut(line(9), base + 9, static_cast<char>('0' + w.maxPointsCode[d]));
    if (w.flighted[d]) XuPut(line(9), base + 10, '1');
  }

  // Line 10: the round plan.
  std::string plan;
  for (int p = 1; p <= kMaxDivision; ++p) {
    std::string block = "NNNNNNNNN ";
    if (p <= divisions)
      for (int n = 1; n <= x.rows(kXmlRound); ++n) {
        if (x.value(kXmlRound, n, 2) != p || XuIsElimRound(x, n)) continue;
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
  line(12) = w.tieBreaks;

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
  // The own file carries each division's judge system as it was.
  if (w.own) {
    const std::string judgeSystems = XuOwnSetting(w, kXmlJudgeSystemsTag);
    for (int d = 1; d <= kMaxDivision; ++d) {
      const int was = XuOwnSlot(w, d);
      if (was == 0 || static_cast<int>(judgeSystems.size()) < was) continue;
      const char c = judgeSystems[static_cast<std::size_t>(was - 1)];
      if (c == '-') system[static_cast<std::size_t>(d - 1)] = ' ';
      else if (IsAsciiDigit(c)) system[static_cast<std::size_t>(d - 1)] = c;
    }
  }
  line(15) = system;

  for (int n = 1; n <= kTournLines; ++n) line(n) = Left(line(n), 40);
  if (XuCarriesTournLines(w)) XuOwnTournLines(w, lines);
  return lines;
}

// ---------------------------------------------------------------- the check

namespace {

// The judges of a registration site's file: identifiers of up to nine
// digits, whose last five (what the judge keeps) are not all 0 and name one
// judge only.
std::string CheckXmlJudgeIds(const XmlTables& x) {
  std::map<double, int> rowOf;  // kept digits to the row that has them
  for (int n = 1; n <= x.rows(kXmlJudge); ++n) {
    const double id = x.value(kXmlJudge, n, 1);
    if (!(id > 0)) continue;
    const std::string& text = x.text(kXmlJudge, n, 1);
    if (!XuWhole(id) || id > 999999999)
      return XuRowText(kXmlJudge, n) + ": its ID \"" + text + "\" is not a whole number from 1 to 999999999";
    const double kept = LastFiveDigits(id);
    if (kept == 0)
      return XuRowText(kXmlJudge, n) + ": its ID \"" + text +
             "\" ends in 00000; KALV keeps the last five digits of a judge's ID, and those name no judge";
    if (auto [it, added] = rowOf.emplace(kept, n); !added)
      return XuTable(kXmlJudge) + " rows " + std::to_string(it->second) + " and " + std::to_string(n) + ": the IDs \"" +
             x.text(kXmlJudge, it->second, 1) + "\" and \"" + text + "\" both end in " + XuDigits(kept) +
             "; KALV keeps the last five digits of a judge's ID and could not tell the two judges apart";
  }
  return {};
}

// The ratings of the own file's JUDGEPREF rows: a preference 1-9, 0 for a
// judge left unrated, 999 for a blocked judge.
std::string CheckOwnPrefRatings(const XmlTables& x) {
  for (int r = 1; r <= x.rows(kXmlJudgePref); ++r) {
    const double v = x.value(kXmlJudgePref, r, kOwnPrefRating);
    if (XuWhole(v) && ((v >= 0 && v <= 9) || v == kOwnBlockedRating)) continue;
    return XuRowText(kXmlJudgePref, r) + ": its RATING \"" + x.text(kXmlJudgePref, r, kOwnPrefRating) +
           "\" is no preference (1 to 9, 0 for none, 999 for a blocked judge)";
  }
  return {};
}

// The rows of the program's own that carry what the tables have no field for.
std::string CheckOwnRows(const XmlTables& x) {
  for (int n = 1; n <= x.rows(kXmlTournSetting); ++n)
    if (std::string why = XmlOwnRowProblem(Trim(x.text(kXmlTournSetting, n, 1)), x.text(kXmlTournSetting, n, 2));
        !why.empty())
      return XuRowText(kXmlTournSetting, n) + ": " + why;
  return {};
}

}  // namespace

std::string CheckXmlUpload(const XmlTables& x, const XmlSettingsWork& w) {
  auto refuse = [](int table, int row, const std::string& why) { return XuRowText(table, row) + ": " + why; };
  auto idCheck = [&](int table, int row, double id, double most) -> std::string {
    if (!XuWhole(id) || id < 1 || id > most)
      return refuse(table, row,
                    "its ID \"" + x.text(table, row, 1) + "\" is not a whole number from 1 to " + XuDigits(most));
    return {};
  };
  auto rangeCheck = [&](int table, int row, int field, const char* what, int lo, int hi) -> std::string {
    double v = x.value(table, row, field);
    if (!XuWhole(v) || v < lo || v > hi)
      return refuse(table, row,
                    std::string(what) + " \"" + x.text(table, row, field) + "\" is not a whole number from " +
                        std::to_string(lo) + " to " + std::to_string(hi));
    return {};
  };
  std::string e;
#define XU_TRY(expr) \
  if (!(e = (expr)).empty()) return e;

  // A tournament's file holds the tournament and its events (divisions).
  if (x.rows(kXmlTourn) == 0)
    return "the file holds no tournament (no TOURN row): it is not a tournament's exchange file";
  if (w.divisionCount == 0)
    return "the file holds no event (no EVENT row with an ID): KALV needs at least one division";
  if (w.divisionCount > kMaxDivision)
    return "EVENT: the file has " + std::to_string(w.divisionCount) + " events; KALV can process at most 4 divisions";

  for (int n = 1; n <= x.rows(kXmlEventSetting); ++n)
    if (x.text(kXmlEventSetting, n, 3) == "DebatersPerTeam")
      XU_TRY(rangeCheck(kXmlEventSetting, n, 4, "DebatersPerTeam", 1, 3));

  // The own file writes every entrant under its number: 1-400, once each.
  auto ownNumbers = [&](int table, const char* what) -> std::string {
    std::map<int, int> rowOf;
    for (int n = 1; n <= x.rows(table); ++n) {
      const int number = XuOwnNumber(x, table, n);
      if (number == 0)
        return refuse(table, n, "its ID \"" + x.text(table, n, 1) + "\" is not a " + what + " number from 1 to 400");
      if (auto [it, added] = rowOf.emplace(number, n); !added)
        return refuse(table, n,
                      "its ID " + std::to_string(number) + " is also the ID of row " + std::to_string(it->second));
    }
    return {};
  };
  // Identifiers of up to nine digits: a school or judge keeps its last five.
  constexpr double kMostId = 999999999;

  int schools = 0;
  if (w.own) XU_TRY(ownNumbers(kXmlSchool, "school"));
  for (int n = 1; n <= x.rows(kXmlSchool); ++n) {
    double id = x.value(kXmlSchool, n, 1);
    if (!(id > 0)) continue;
    if (++schools > kMaxEntity) return refuse(kXmlSchool, n, "KALV holds at most 400 schools");
    XU_TRY(idCheck(kXmlSchool, n, id, kMostId));
    XU_TRY(rangeCheck(kXmlSchool, n, 3, "its REGION", 0, 99));
    if (w.own) XU_TRY(rangeCheck(kXmlSchool, n, kOwnSchoolDownload, "its DOWNLOADRECORD", 0, 99999));
  }

  if (w.own) XU_TRY(ownNumbers(kXmlEntry, "contestant"));
  for (int n = 1; n <= x.rows(kXmlEntry); ++n) {
    if (x.text(kXmlEntry, n, 1).empty()) continue;
    if (!w.own && n > kMaxEntity) return refuse(kXmlEntry, n, "KALV holds at most 400 contestants");
    XU_TRY(idCheck(kXmlEntry, n, x.value(kXmlEntry, n, 1), 999999));
    if (XuInt(x.value(kXmlEntry, n, 3)) < 1 || XuInt(x.value(kXmlEntry, n, 3)) > kMaxDivision)
      return refuse(kXmlEntry, n, "its EVENT names no event of the file");
    XU_TRY(rangeCheck(kXmlEntry, n, 4, "its RATING", 0, 999));
    for (int r : XuStudentRows(x, x.value(kXmlEntry, n, 1))) {
      XU_TRY(w.own ? rangeCheck(kXmlEntryStudent, r, kOwnStudentDownload, "its DOWNLOADRECORD", 0, 999999)
                   : rangeCheck(kXmlEntryStudent, r, 1, "its ID", 0, 999999));
    }
    if (w.own) continue;
    if (long long link = x.GetScore(kXmlEntryStudent, 4, x.value(kXmlEntry, n, 1), 2); link < 0 || link > 9999)
      return refuse(kXmlEntry, n,
                    "its first student's download record " + std::to_string(link) + " does not fit 4 digits");
  }

  if (w.own) XU_TRY(ownNumbers(kXmlRoom, "room"));
  for (int n = 1; n <= x.rows(kXmlRoom); ++n) {
    if (!(x.value(kXmlRoom, n, 1) > 0)) continue;
    if (!w.own && n > kMaxEntity) return refuse(kXmlRoom, n, "KALV holds at most 400 rooms");
    XU_TRY(rangeCheck(kXmlRoom, n, 2, "its building", 0, 9));
    XU_TRY(rangeCheck(kXmlRoom, n, 4, "its access class", 0, 3));
  }

  if (w.own) XU_TRY(ownNumbers(kXmlJudge, "judge"));
  for (int n = 1; n <= x.rows(kXmlJudge); ++n) {
    double id = x.value(kXmlJudge, n, 1);
    if (!(id > 0)) continue;
    if (!w.own && n > kMaxEntity) return refuse(kXmlJudge, n, "KALV holds at most 400 judges");
    XU_TRY(rangeCheck(kXmlJudge, n, 6, "its rounds committed", 0, 9));
    XU_TRY(rangeCheck(kXmlJudge, n, 7, "its hired rounds", 0, 9));
    XU_TRY(rangeCheck(kXmlJudge, n, 8, "its rating", 0, 10));
    XU_TRY(w.own ? rangeCheck(kXmlJudge, n, kOwnJudgeDownload, "its DOWNLOADRECORD", 0, 99999)
                 : rangeCheck(kXmlJudge, n, 9, "its stop flag", 0, 1));
  }
  if (!w.own) XU_TRY(CheckXmlJudgeIds(x));

  for (int n = 1; n <= x.rows(kXmlRound); ++n) {
    double rd = x.value(kXmlRound, n, 5);
    if (rd <= 8 && x.value(kXmlRound, n, 8) > kMaxSlot)
      return refuse(
          kXmlRound, n,
          "JUDGESPERPANEL \"" + x.text(kXmlRound, n, 8) + "\": KALV places at most 3 judges in a prelim debate");
    if (rd > 9) {
      int d = XuInt(x.value(kXmlRound, n, 2));
      if (d < 1 || d > kMaxDivision)
        return refuse(kXmlRound, n, "an elimination round whose EVENT names no event of the file");
    }
  }

  for (int n = 1; n <= x.rows(kXmlBallotScore); ++n) {
    int kind = XuInt(x.value(kXmlBallotScore, n, 4));
    double v = x.value(kXmlBallotScore, n, 5);
    if (kind == 1 && v != 0 && v != 1) return refuse(kXmlBallotScore, n, "a decision must be 1 (won) or 0 (lost)");
    if (kind == 2 && v != -1 && (v < 0 || v > 99.9))
      return refuse(kXmlBallotScore, n, "speaker points must be from 0 to 99.9");
    if (kind == 3 && (!XuWhole(v) || v < 0 || v > 9))
      return refuse(kXmlBallotScore, n, "a speaker rank must be a whole number from 0 to 9");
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
        return refuse(kXmlPanel, n,
                      "entry " + XuDigits(p.entry[s]) + " has " + std::to_string(p.ballots[s].size()) +
                          " ballots; KALV keeps at most 3 in a prelim debate");
      if (p.side[s] != 0 && p.side[s] != 1 && p.side[s] != 2) return refuse(kXmlPanel, n, "a side must be 1 or 2");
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
  if (w.own) XU_TRY(CheckOwnPrefRatings(x));
  if (w.own) XU_TRY(CheckOwnRows(x));
#undef XU_TRY
  return {};
}

std::string CheckXmlPrefUpload(const XmlTables& x, const XmlSettingsWork& w) {
  if (x.rows(kXmlJudgePref) == 0) return "the file holds no judge preferences (no JUDGEPREF row)";
  if (!w.own) return CheckXmlJudgeIds(x);
  std::string why = CheckOwnPrefRatings(x);
  return why.empty() ? CheckOwnRows(x) : why;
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

namespace {

// The identifier by which the file's student, team-block and preference rows
// name contestant `team`: its number in the own file, its external
// identifier in a registration site's file.
double XuEntryKey(const Tournament& t, const XmlSettingsWork& w, int team) {
  return w.own ? team : t.TeamExternalId[team];
}

}  // namespace

std::string XmlDebaterIdRecord(const Tournament& t, const XmlTables& x, const XmlSettingsWork& w, int team) {
  if (!IsEntity(team) || Trim(t.TeamName[team]).empty()) return Spaces(kDebaterIdFile.length);
  const double id = XuEntryKey(t, w, team);
  DebaterIdRecord d;
  GetDebaters(x, id, d.debater1Name, d.debater2Name);
  // The own file's names as stored: its student rows are the contestant's
  // named speakers in order.
  if (const std::string* row = XuOwnRow(w, kXmlOwnTeamTag, team)) {
    const XmlOwnTeam o = XmlOwnTeam::decode(*row);
    std::vector<std::string> named;
    for (const std::string* name : {&o.speaker1, &o.speaker2, &o.speaker3})
      if (!Trim(*name).empty()) named.push_back(Trim(*name));
    d.debater1Name = named.size() > 0 ? named[0] : std::string();
    d.debater2Name = named.size() > 1 ? named[1] : std::string();
  }
  bool known = id > 0;
  // The own file gives each debater's download number in DOWNLOADRECORD
  // (its ID only counts the debaters written).
  const int idField = w.own ? kOwnStudentDownload : 1;
  d.debater1Id = std::to_string(known ? x.GetScore(kXmlEntryStudent, 4, id, idField, 1) : 0);
  d.debater2Id = std::to_string(known ? x.GetScore(kXmlEntryStudent, 4, id, idField, 2) : 0);
  // The download record of the contestant's first student row (the own file has none).
  d.studentRecordLink = std::to_string(known && !w.own ? x.GetScore(kXmlEntryStudent, 4, id, 2, 1) : 0);
  d.entryDownloadId = XuDigits(t.TeamExternalId[team]);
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

XmlJudgePrefs DoJudgePref(const Tournament& t, const XmlTables& x, const XmlSettingsWork& w) {
  const bool own = w.own;
  XmlJudgePrefs out;
  out.rows.assign(kEnt, Spaces(kPPrefFile.length));
  auto put = [&](int team, int judge, int pref) {
    out.rows[static_cast<std::size_t>(team)][static_cast<std::size_t>(judge - 1)] = PrefChar(PrefKind::Prelim, pref);
  };
  if (own) {
    // The program's own numbers, of contestants and judges the tournament holds.
    auto held = [](const EntityTable<std::string>& names, double v) {
      return XuWhole(v) && v >= 1 && v <= kMaxEntity && !Trim(names[static_cast<int>(v)]).empty() ? static_cast<int>(v)
                                                                                                  : 0;
    };
    for (int r = 1; r <= x.rows(kXmlJudgePref); ++r) {
      const int team = held(t.TeamName, x.value(kXmlJudgePref, r, kOwnPrefTeam));
      const int judge = held(t.JudgeName, x.value(kXmlJudgePref, r, kOwnPrefJudge));
      if (!team || !judge) continue;
      ++out.pairs;
      const double rating = x.value(kXmlJudgePref, r, kOwnPrefRating);
      const bool blocked = rating == kOwnBlockedRating;
      int pref = rating >= 1 && rating <= 9 ? static_cast<int>(rating) : 0;
      // A blocked pair is written without its preference, which the
      // contestant's BlockedPrefs row holds.
      if (blocked) {
        const std::string* under = XuOwnRow(w, kXmlOwnBlockedPrefTag, team);
        pref = under ? PrefValue(PrefKind::Prelim, Col(*under, judge)) : 0;
      }
      put(team, judge, pref);
      out.blocks.emplace_back(team, judge, blocked);
    }
    return out;
  }
  std::map<double, int> judges, teams;
  for (int n = kMaxEntity; n >= 1; --n) {  // the first number with an identifier wins
    if (t.JudgeExternalId[n] > 0) judges[t.JudgeExternalId[n]] = n;
    if (t.TeamExternalId[n] > 0) teams[t.TeamExternalId[n]] = n;
  }
  for (int r = 1; r <= x.rows(kXmlJudgePref); ++r) {
    if (!(x.value(kXmlJudgePref, r, 4) > 0)) continue;
    // A judge is held by the last five digits of its identifier.
    auto j = judges.find(LastFiveDigits(x.value(kXmlJudgePref, r, 3)));
    auto tm = teams.find(x.value(kXmlJudgePref, r, 2));
    if (j == judges.end() || tm == teams.end()) continue;
    ++out.pairs;
    put(tm->second, j->second,
        std::clamp<int>(CInt(std::clamp(x.value(kXmlJudgePref, r, 5) / 10, -10.0, 100.0)), 1, 9));
  }
  return out;
}

namespace {

// The contestants, schools, rooms and judges of the file, set in memory.
// Returns the contestant numbers the upload took.
std::vector<int> XuApplyEntries(Tournament& t, XmlTables& x, const XmlSettingsWork& w) {
  const bool own = w.own;
  for (int s = 1; s <= kMaxEntity; ++s) {
    t.SchoolName[s] = Spaces(24);
    t.SchoolRegion[s] = 0;
    t.SchoolExternalId[s] = 0;
    t.SchoolDiocese[s].clear();  // a free school's, as a start-up leaves it
    t.SchoolCity[s] = Spaces(kCityFile.length);
  }
  // A registration site's schools are numbered in file order; the own file
  // writes each school under its record number.
  int school = 0, highest = 0;
  for (int n = 1; n <= x.rows(kXmlSchool); ++n) {
    double id = x.value(kXmlSchool, n, 1);
    if (!(id > 0) || (!own && school >= kMaxEntity)) continue;
    school = own ? XuOwnNumber(x, kXmlSchool, n) : school + 1;
    if (school == 0) continue;
    highest = std::max(highest, school);
    x.setText(kXmlSchool, n, 6, std::to_string(school));
    // Five digits of the school's identifier are kept, with the diocese code's columns.
    const double external = LastFiveDigits(own ? x.value(kXmlSchool, n, kOwnSchoolDownload) : id);
    t.SchoolName[school] = Left(x.text(kXmlSchool, n, 4), 24);
    t.SchoolRegion[school] = XuInt(x.value(kXmlSchool, n, 3));
    t.SchoolExternalId[school] = external;
    t.SchoolDiocese[school] = RightText(XuDigits(external), 5);
    if (const std::string* row = XuOwnRow(w, kXmlOwnSchoolTag, school)) {
      const XmlOwnSchool o = XmlOwnSchool::decode(*row);
      t.SchoolName[school] = o.name;
      t.SchoolCity[school] = o.city;
      t.SchoolDiocese[school] = o.dioceseOf(external);
    }
  }
  t.MaxSchool = static_cast<Int>(highest);

  std::vector<int> teams;
  for (int n = 1; n <= (own ? x.rows(kXmlEntry) : std::min(x.rows(kXmlEntry), kMaxEntity)); ++n) {
    if (x.text(kXmlEntry, n, 1).empty()) continue;
    const int team = own ? XuOwnNumber(x, kXmlEntry, n) : n;
    if (!team) continue;
    XmlResetEntrant(t, team);
    teams.push_back(team);
    // A registration site names the contestant by its CODE; the own file
    // writes the code and the name apart.
    const std::string& name = x.text(kXmlEntry, n, own ? kOwnEntryName : 5);
    t.TeamName[team] = Left(name, 24);
    t.TeamCode[team] = Left(own ? x.text(kXmlEntry, n, kOwnEntryCode) : name, 8);
    t.StopScheduling[team] = XuIsTrue(x.text(kXmlEntry, n, own ? kOwnEntryDropped : 7)) ? 1 : 0;
    t.TeamSchool[team] = static_cast<Int>(GetKALVSchoolNum(x, x.value(kXmlEntry, n, 2)));
    t.TeamRating[team] = XuInt(x.value(kXmlEntry, n, 4));
    t.RoomPriority[team] = XuIsTrue(x.text(kXmlEntry, n, own ? kOwnEntryTub : 8)) ? 1 : 0;
    t.TeamDivision[team] = XuInt(x.value(kXmlEntry, n, 3));
    // The own file's ID is the contestant's number, not a registration
    // site's identifier: the contestant keeps none.
    t.TeamExternalId[team] = own ? 0 : x.value(kXmlEntry, n, 1);
    if (own) {
      NoteRecord note;
      note.text = x.text(kXmlEntry, n, kOwnEntryNotes);
      t.TeamNotes[team] = note.encode();
      // The third student row of a contestant is its third speaker.
      int seen = 0;
      for (int r = 1; r <= x.rows(kXmlEntryStudent); ++r)
        if (x.value(kXmlEntryStudent, r, 4) == team && ++seen == 3) {
          t.Speaker3Name[team] =
              Left(Trim(x.text(kXmlEntryStudent, r, 5)) + " " + Trim(x.text(kXmlEntryStudent, r, 6)), 24);
          break;
        }
      if (const std::string* row = XuOwnRow(w, kXmlOwnTeamTag, team))
        ApplyXmlOwnTeam(t, team, XmlOwnTeam::decode(*row));
    }
    t.MaxTeam = std::max<Int>(t.MaxTeam, static_cast<Int>(team));
  }
  for (int a = 1; a <= kMaxEntity; ++a)
    for (int b = 1; b <= kMaxEntity; ++b) t.TeamTeamBlock(a, b) = 0;
  auto teamOf = [&](double id) {
    if (!(id > 0)) return 0;
    for (int n = 1; n <= kMaxEntity; ++n)
      if (!Trim(t.TeamName[n]).empty() && XuEntryKey(t, w, n) == id) return n;
    return 0;
  };
  for (int n = 1; n <= x.rows(kXmlTeamBlock); ++n) {
    if (!(x.value(kXmlTeamBlock, n, 2) > 0)) continue;
    int a = teamOf(x.value(kXmlTeamBlock, n, 2)), b = teamOf(x.value(kXmlTeamBlock, n, 3));
    if (!a || !b) continue;
    // The own file writes each direction of a block that holds.
    t.TeamTeamBlock(a, b) = 1;
    if (!own) t.TeamTeamBlock(b, a) = 1;
  }

  for (int r = 1; r <= (own ? x.rows(kXmlRoom) : std::min(x.rows(kXmlRoom), kMaxEntity)); ++r) {
    if (!(x.value(kXmlRoom, r, 1) > 0)) continue;
    const int room = own ? XuOwnNumber(x, kXmlRoom, r) : r;
    if (!room) continue;
    XmlResetRoom(t, room);
    t.RoomName[room] = Left(Trim(x.text(kXmlRoom, r, own ? kOwnRoomName : 3)), 16);
    t.RoomBuilding[room] = XuInt(x.value(kXmlRoom, r, own ? kOwnRoomBuilding : 2));
    t.RoomAccess[room] = XuInt(x.value(kXmlRoom, r, own ? kOwnRoomAccess : 4));
    t.RoomStop[room] = XuIsTrue(x.text(kXmlRoom, r, own ? kOwnRoomInactive : 6)) ? 1 : 0;
    std::string storedDivisions;
    if (own) {
      NoteRecord note;
      note.text = x.text(kXmlRoom, r, kOwnRoomNotes);
      t.RoomNotes[room] = note.encode();
      if (const std::string* row = XuOwnRow(w, kXmlOwnRoomTag, room)) {
        const XmlOwnRoom o = XmlOwnRoom::decode(*row);
        ApplyXmlOwnRoom(t, room, o);
        storedDivisions = o.divisions;
      }
    }
    const XuFlags f = XuRowFlags(x, w, kXmlRoom, r, kRoomFlags, storedDivisions.empty() ? nullptr : &storedDivisions);
    XuSetFlags(t.RoomPrelimAvailability, room, f.prelim.data(), kMaxRound);
    XuSetFlags(t.RoomElimAvailability, room, f.elim.data(), kMaxBlock);
    XuSetFlags(t.RoomDivisions, room, f.division.data(), kMaxDivision);
    t.MaxRoom = std::max<Int>(t.MaxRoom, static_cast<Int>(room));
  }

  for (int j = 1; j <= (own ? x.rows(kXmlJudge) : std::min(x.rows(kXmlJudge), kMaxEntity)); ++j) {
    if (!(x.value(kXmlJudge, j, 1) > 0)) continue;
    const int judge = own ? XuOwnNumber(x, kXmlJudge, j) : j;
    if (!judge) continue;
    XmlResetJudge(t, judge);
    // The own file gives the judge's identifier from the registration site
    // in DOWNLOADRECORD; its ID is the judge's number.
    t.JudgeExternalId[judge] = LastFiveDigits(x.value(kXmlJudge, j, own ? kOwnJudgeDownload : 1));
    t.JudgeName[judge] =
        XuJudgeName(x.text(kXmlJudge, j, own ? kOwnJudgeFirst : 4), x.text(kXmlJudge, j, own ? kOwnJudgeLast : 5), own);
    t.JudgeSchool[judge] = static_cast<Int>(GetKALVSchoolNum(x, x.value(kXmlJudge, j, own ? kOwnJudgeSchool : 3)));
    t.JudgeCommitment(judge, 1) = XuInt(x.value(kXmlJudge, j, own ? kOwnJudgeCommitted : 6));
    t.JudgeCommitment(judge, 2) = XuInt(x.value(kXmlJudge, j, own ? kOwnJudgeHired : 7));
    t.JudgeRating[judge] = XuInt(x.value(kXmlJudge, j, own ? kOwnJudgeRating : 8));
    // The own file's stop flag is a flag; a registration site's a number.
    t.JudgeStop[judge] =
        own ? (XuIsTrue(x.text(kXmlJudge, j, kOwnJudgeStop)) ? 1 : 0) : XuInt(x.value(kXmlJudge, j, 9));
    const std::string& notes = x.text(kXmlJudge, j, own ? kOwnJudgeNotes : 11);
    const std::string* row = XuOwnRow(w, kXmlOwnJudgeTag, judge);
    const XmlOwnJudge stored = row ? XmlOwnJudge::decode(*row) : XmlOwnJudge();
    const XuFlags f = XuRowFlags(x, w, kXmlJudge, j, kJudgeFlags, row ? &stored.divisions : nullptr);
    XuSetFlags(t.PrelimAvailability, judge, f.prelim.data(), kMaxRound);
    XuSetFlags(t.ElimAvailability, judge, f.elim.data(), kMaxBlock);
    XuSetFlags(t.DivisionEligibility, judge, f.division.data(), kMaxDivision);
    // The notes go to the note text; the show-in-round flags stay clear.
    // Record 400 of the notes is the ballot instruction text: judge 400
    // keeps no note there.
    if (judge < kMaxEntity) {
      NoteRecord note;
      note.text = notes;
      t.JudgeNotes[judge] = note.encode();
    }
    if (row) ApplyXmlOwnJudge(t, judge, stored);
    t.MaxJudge = std::max<Int>(t.MaxJudge, static_cast<Int>(judge));
  }
  // The own file's ballot instruction text and the contestants' elimination
  // preferences (the judges above start without any).
  if (XuCarriesTournLines(w))
    t.JudgeNotes[kMaxEntity] = Left(XuOwnSetting(w, kXmlOwnBallotTextTag), kJudgeNotesFile.length);
  for (int team : teams)
    if (const std::string* prefs = XuOwnRow(w, kXmlOwnElimPrefTag, team))
      ApplyPrefRow(t, PrefKind::Elim, team, Left(*prefs, kMaxEntity), kMaxEntity);
  return teams;
}

void XuClearElims(Tournament& t) {
  for (int l = 1; l <= kMaxElimLevel; ++l)
    for (int d = 1; d <= kMaxDivision; ++d)
      for (int i = 1; i <= kMaxElimDebate; ++i) {
        t.ElimRoom(l, d, i) = t.ElimSideFlag(l, d, i) = t.ElimAdvance(l, d, i) = t.ElimFlight(l, d, i) = 0;
        for (int s = 1; s <= kMaxElimSeat; ++s)
          t.ElimTeam(l, d, i, s) = t.ElimJudge(l, d, i, s) = t.ElimVote(l, d, i, s) = 0;
      }
}

// The prelim results and elimination brackets of the file, set in memory.
// The program's own file carries no results (its result tables are not the
// sites' PANEL and BALLOT tables): it leaves none.
void XuApplyResults(Tournament& t, const XmlTables& x, bool own, const XmlStatusFn& status) {
  if (own) {
    XuClearElims(t);
    return;
  }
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
  XuClearElims(t);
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
std::string XuTeamRecord(const Tournament& t, const XmlTables& x, const XmlSettingsWork& w, int n, bool uploaded) {
  if (!uploaded) {
    if (Trim(t.TeamName[n]).empty()) return ClearedTeamRecord();
    return std::string();  // the record in the file stands
  }
  TeamRecord rec;
  rec.name = t.TeamName[n];
  rec.code = t.TeamCode[n];
  GetDebaters(x, XuEntryKey(t, w, n), rec.speaker1, rec.speaker2);
  if (const std::string* row = XuOwnRow(w, kXmlOwnTeamTag, n)) {
    const XmlOwnTeam o = XmlOwnTeam::decode(*row);
    rec.speaker1 = o.speaker1;
    rec.speaker2 = o.speaker2;
  }
  rec.rating = t.TeamRating[n] > 0 ? RightNum(t.TeamRating[n], 3) : Spaces(3);
  rec.school = R3(t.TeamSchool[n]);
  rec.sameRoom = t.RoomPriority[n] == 1 ? 'Y' : 'N';
  rec.stop = t.StopScheduling[n] == 1 ? 'Y' : 'N';
  rec.flight = FlightRequestLetter(t.FlightRequest[n]);
  rec.fourPersonLock = t.FourPersonLock[n];
  rec.partner = t.PartnerTeam[n];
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

std::string XuSchoolRecord(const Tournament& t, const XmlSettingsWork& w, int s) {
  SchoolRecord rec;
  rec.name = t.SchoolName[s];
  rec.regionText = RightNum(t.SchoolRegion[s], 2);
  rec.diocese = IsFreeSchoolName(t.SchoolName[s]) ? XuDigits(t.SchoolExternalId[s]) : t.SchoolDiocese[s];
  std::string record = rec.encode();
  // The own file's fees as the record held them.
  if (const std::string* row = XuOwnRow(w, kXmlOwnSchoolTag, s); row && !IsFreeSchoolName(t.SchoolName[s]))
    record.replace(26, 64, Left(XmlOwnSchool::decode(*row).fees, 64));
  return record;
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
XuPrepared XuPrepare(std::string_view bytes, bool full) {
  XuPrepared p;
  XmlReadResult read = XMLTableReader(bytes);
  if (!read.ok()) {
    p.refusal = XuRefusalText(read.error);
    return p;
  }
  p.x = std::move(read.tables);
  p.w = PrepareXmlSettings(p.x);
  std::string why = full ? CheckXmlUpload(p.x, p.w) : CheckXmlPrefUpload(p.x, p.w);
  if (!why.empty()) p.refusal = XuRefusalText(why);
  return p;
}

// The preferences of the file into memory and PPref.DAT (and, for the own
// file, the blocks it names into XPref.DAT), within the caller's save.
void XuSavePrefs(Tournament& t, const XmlJudgePrefs& prefs) {
  // Memory holds what the file now holds: pairs the file does not name are cleared.
  for (int n = 1; n <= kMaxEntity; ++n)
    ApplyPrefRow(t, PrefKind::Prelim, n, prefs.rows[static_cast<std::size_t>(n)], kMaxEntity);
  openData(t, kPPrefFile).writeRange(1, std::vector<std::string>(prefs.rows.begin() + 1, prefs.rows.end()));
  if (prefs.blocks.empty()) return;
  for (const auto& [team, judge, blocked] : prefs.blocks) t.TeamJudgeBlock(team, judge) = blocked ? 1 : 0;
  std::vector<std::string> blockRows;
  for (int n = 1; n <= kMaxEntity; ++n) blockRows.push_back(EncodePrefRow(t, PrefKind::Block, n, kMaxEntity));
  openData(t, kXPrefFile).writeRange(1, blockRows);
}

}  // namespace

XmlUploadOutcome RunXmlUpload(Tournament& t, std::string_view fileBytes, const XmlStatusFn& status) {
  XuPrepared p = XuPrepare(fileBytes, true);
  if (!p.refusal.empty()) return {false, p.refusal};
  XmlUploadOutcome out;
  XmlTables& x = p.x;
  SaveOperation save(t);

  // Settings.
  if (status) status("Processing tourney settings...");
  std::vector<std::string> old(kTournLines + 1);
  for (int n = 1; n <= kTournLines; ++n) old[static_cast<std::size_t>(n)] = t.TournLines[n];
  std::vector<std::string> lines = BuildXmlTournLines(x, p.w, old);
  for (int n = 1; n <= kTournLines; ++n) t.TournLines[n] = lines[static_cast<std::size_t>(n)];
  openData(t, kTournFile).writeRange(1, std::vector<std::string>(lines.begin() + 1, lines.end()));
  // The settings as a start-up decodes them.
  DecodeFormatLine(t);
  DecodeDivisionOptions(t);
  DecodeMatchDisplayDelay(t);

  // Entries.
  std::vector<int> teams = XuApplyEntries(t, x, p.w);
  std::vector<bool> uploaded(kEnt, false);
  for (int n : teams) uploaded[static_cast<std::size_t>(n)] = true;
  std::vector<std::string> schoolRecs, cityRecs, teamRecs, blockRecs, debaterRecs, roomRecs, judgeRecs, noteRecs,
      teamActivation, judgeActivation;
  for (int s = 1; s <= kMaxEntity; ++s) {
    schoolRecs.push_back(XuSchoolRecord(t, p.w, s));
    cityRecs.push_back(Left(t.SchoolCity[s], kCityFile.length));
  }
  RecordFile teamFile = openData(t, kTeamFile);
  for (int n = 1; n <= kMaxEntity; ++n) {
    std::string rec = XuTeamRecord(t, x, p.w, n, uploaded[static_cast<std::size_t>(n)]);
    teamRecs.push_back(rec.empty() ? teamFile.read(n) : rec);
    blockRecs.push_back(EncodePrefRow(t, PrefKind::TeamBlock, n, kMaxEntity));
    debaterRecs.push_back(XmlDebaterIdRecord(t, x, p.w, n));
    roomRecs.push_back(XuRoomRecord(t, n));
    judgeRecs.push_back(XuJudgeRecord(t, n));
    noteRecs.push_back(Left(t.JudgeNotes[n], kJudgeNotesFile.length));
    teamActivation.push_back(ActivationRecord(t.TeamActivated[n] != 0));
    judgeActivation.push_back(ActivationRecord(t.JudgeActivated[n] != 0));
  }
  openData(t, kSchoolFile).writeRange(1, schoolRecs);
  openData(t, kCityFile).writeRange(1, cityRecs);
  teamFile.writeRange(1, teamRecs);
  openData(t, kTBlockFile).writeRange(1, blockRecs);
  openData(t, kDebaterIdFile).writeRange(1, debaterRecs);
  openData(t, kRoomFile).writeRange(1, roomRecs);
  openData(t, kJudgeFile).writeRange(1, judgeRecs);
  openData(t, kJudgeNotesFile).writeRange(1, noteRecs);
  openData(t, kTeamActivationFile).writeRange(1, teamActivation);
  openData(t, kJudgeActivationFile).writeRange(1, judgeActivation);
  // The uploaded contestants and rooms start with the notes and third
  // speakers the file gives them (a registration site's file: none), and
  // without elimination preferences or judge blocks.
  {
    RecordFile teamNotes = openData(t, kTeamNotesFile), roomNotes = openData(t, kRoomNotesFile);
    RecordFile speaker3 = openData(t, kSpeaker3File);
    for (int n : teams) {
      teamNotes.write(n, t.TeamNotes[n]);
      speaker3.write(n, Left(t.Speaker3Name[n], 24));
    }
    for (int r = 1; r <= x.rows(kXmlRoom); ++r) {
      if (!(x.value(kXmlRoom, r, 1) > 0)) continue;
      const int room = p.w.own ? XuOwnNumber(x, kXmlRoom, r) : r;
      if (IsEntity(room)) roomNotes.write(room, t.RoomNotes[room]);
    }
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
  XuSavePrefs(t, DoJudgePref(t, x, p.w));

  // Results.
  XuApplyResults(t, x, p.w.own, status);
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
  out.done = true;
  return out;
}

XmlUploadOutcome RunXmlPrefUpload(Tournament& t, std::string_view fileBytes, const XmlStatusFn& status) {
  XuPrepared p = XuPrepare(fileBytes, false);
  if (!p.refusal.empty()) return {false, p.refusal};
  if (status) status("Processing judge prefs...");
  XmlJudgePrefs prefs = DoJudgePref(t, p.x, p.w);
  // A file none of whose preferences is for this tournament would clear
  // every preference it holds.
  if (prefs.pairs == 0)
    return {false, XuRefusalText("none of its JUDGEPREF rows names a contestant and a judge that KALV holds (the "
                                 "preferences of another tournament?)")};
  SaveOperation save(t);
  XuSavePrefs(t, prefs);
  save.commit();
  return {true, {}};
}

}  // namespace kalv
