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
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "entry/AbbrevTable.h"
#include "exchange/EntrantReset.h"
#include "exchange/XmlExport.h"
#include "printouts/TournSchedule.h"

namespace kalv {

namespace {

// ---------------------------------------------------------------- fields

// The fields the upload reads. A registration site's rows are read by
// position, and by tag where the exchange layout names the field; the
// program's own rows by the tags its export writes (and by position when a
// row lacks the tag).
constexpr XmlField kXuId{1, "ID"};
constexpr XmlField kXuTournName{2, "TOURNNAME"}, kXuStartDate{3, "STARTDATE"}, kXuEndDate{4, "ENDDATE"};
constexpr XmlField kXuSettingTag{1, "TAG"}, kXuSettingValue{2, "VALUE"};
constexpr XmlField kXuEventName{2, "EVENTNAME"};
constexpr XmlField kXuEsEvent{2, "EVENT"}, kXuEsTag{3, "TAG"}, kXuEsValue{4, "VALUE"};
constexpr XmlField kXuRdEvent{2, "EVENT"}, kXuRdTimeslot{3, "TIMESLOT"}, kXuRdTbSet{4, "TB_SET"},
    kXuRdName{5, "RD_NAME"}, kXuRdFlighting{7, "FLIGHTING"}, kXuRdJudges{8, "JUDGESPERPANEL"},
    kXuRdJudgeScheme{9, "JUDGEPLACESCHEME"}, kXuRdPairing{10, "PAIRINGSCHEME"};
constexpr XmlField kXuTbOrder{2, "SortOrder"}, kXuTbScore{3, "SCOREID"}, kXuTbDrops{5, "DROPS"},
    kXuTbForOpp{6, "FOROPPONENT"}, kXuTbTag{8, "TAG"}, kXuTbSet{9, "TB_SET"};
constexpr XmlField kXuSsTbSet{2, "TB_SET"}, kXuSsScore{3, "SCORE"}, kXuSsMax{4, "MAX"},
    kXuSsDecimals{7, "DECIMALINCREMENTS"};
constexpr XmlField kXuSchoolDownload{2, "DOWNLOADRECORD"}, kXuSchoolRegion{3, "REGION"}, kXuSchoolName{4, "SCHOOLNAME"};
constexpr XmlField kXuEntrySchool{2, "SCHOOL"}, kXuEntryEvent{3, "EVENT"}, kXuEntryRating{4, "RATING"},
    kXuEntryCode{5, "CODE"}, kXuEntryName{6, "FULLNAME"}, kXuEntryDropped{7, "DROPPED"},
    kXuEntryTub{8, "TUBDISABILITY"}, kXuEntryNotes{9, "NOTES"};
constexpr XmlField kXuStudentDownload{2, "DOWNLOADRECORD"}, kXuStudentEntry{4, "ENTRY"}, kXuStudentFirst{5, "FIRST"},
    kXuStudentLast{6, "LAST"};

// The fields of a judge's and a room's row: a registration site's by
// position, the own file's as its export names them.
struct XuJudgeFields {
  XmlField download, school, first, last, committed, hired, rating, notes, stop;
};
constexpr XuJudgeFields kSiteJudge{1, 3, 4, 5, 6, 7, 8, 11, 9};
constexpr XuJudgeFields kOwnJudge{{2, "DOWNLOADRECORD"}, {3, "SCHOOL"},     {4, "FIRST"},
                                  {5, "LAST"},           {6, "OBLIGATION"}, {7, "HIRED"},
                                  {8, "TABRATING"},      {9, "NOTES"},      {10, "STOPSCHEDULING"}};
struct XuRoomFields {
  XmlField building, name, access, inactive;
};
constexpr XuRoomFields kSiteRoom{2, 3, 4, 6};
constexpr XuRoomFields kOwnRoom{{2, "BUILDING"}, {3, "ROOMNAME"}, {4, "QUALITY"}, {7, "INACTIVE"}};
constexpr XmlField kXuOwnRoomNotes{6, "NOTES"};
// A preference row and a team block: a site's by position, the own file's by tag.
struct XuPairFields {
  XmlField first, second, rating;
};
constexpr XuPairFields kSitePref{2, 3, 4}, kOwnPref{{2, "TEAM"}, {3, "JUDGE"}, {4, "RATING"}};
constexpr XuPairFields kSiteBlock{2, 3, 0}, kOwnBlock{{2, "TEAM1"}, {3, "TEAM2"}, 0};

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
double XuEntityId(const XmlTables& x, int table, int row) { return x.value(table, row, kXuId); }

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
  p.round = static_cast<int>(x.GetScore(kXmlRound, kXuId, x.value(kXmlPanel, n, 2), kXuRdName));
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
      double student = static_cast<double>(x.GetScore(kXmlEntryStudent, kXuStudentEntry, entry, kXuId, s + 1));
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
    if (x.value(kXmlEntryStudent, r, kXuStudentEntry) == entryId) rows.push_back(r);
  return rows;
}

int XuElimDebates(int level) { return 1 << (level - 1); }

bool XuIsTrue(const std::string& s) { return s == "true"; }
bool XuIsFalse(const std::string& s) { return s == "false"; }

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
    if (Trim(x.text(kXmlTournSetting, n, kXuSettingTag)) == kXmlOwnExportTag &&
        Trim(x.text(kXmlTournSetting, n, kXuSettingValue)) == kXmlOwnExportValue)
      return true;
  return false;
}

// An entrant's number as the own file writes it; 0 when the value is no
// number from 1 to 400.
int XuEntrantNumber(double v) { return XuWhole(v) && v >= 1 && v <= kMaxEntity ? static_cast<int>(v) : 0; }

// The number the own file gives an entrant of a row: its ID, 0 when that is
// no number from 1 to 400 (refused by the check).
int XuOwnNumber(const XmlTables& x, int table, int row) { return XuEntrantNumber(x.value(table, row, kXuId)); }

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
// 2, ... in order, else none (0). (An own file that carries the settings
// lines keeps every division under its number, empty ones too; an older one
// left out a division without contestants, and the divisions after it
// moved up.)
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
  auto unlessFalse = [&](XmlField field) { return XuIsFalse(x.text(table, row, field)) ? 0 : 1; };
  auto ifTrue = [&](XmlField field) { return XuIsTrue(x.text(table, row, field)) ? 1 : 0; };
  const int divisions = std::min(w.divisionCount, kMaxDivision);
  if (w.own) {
    // Every round and block as exported, and the divisions by their numbers there.
    for (int i = 1; i <= kMaxRound; ++i) {
      const std::string tag = "TIMESLOT" + std::to_string(i);
      f.prelim[static_cast<std::size_t>(i)] = unlessFalse({at.ownSlots + i, tag});
    }
    for (int b = 1; b <= kMaxBlock; ++b) {
      const std::string tag = "TIMESLOT" + std::to_string(kMaxRound + b);
      f.elim[static_cast<std::size_t>(b)] = ifTrue({at.ownSlots + kMaxRound + b, tag});
    }
    for (int d = 1; d <= divisions; ++d) {
      const int was = XuOwnDivision(w, d);
      const std::string tag = "EVENT" + std::to_string(was);
      f.division[static_cast<std::size_t>(d)] = was ? unlessFalse({at.ownEvents + was, tag}) : 1;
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
  const std::string& tag = x.text(kXmlTiebreak, n, kXuTbTag);
  static const std::pair<const char*, char> byTag[] = {{"JudgeVariance", 'J'}, {"Ballots", 'B'}, {"Random", 'X'},
                                                       {"OppWins", 'O'},       {"MBA", 'A'},     {"Wins", 'W'}};
  for (const auto& [name, letter] : byTag)
    if (tag == name) return letter;
  const std::string& score = x.text(kXmlTiebreak, n, kXuTbScore);
  const std::string& drops = x.text(kXmlTiebreak, n, kXuTbDrops);
  const std::string& opp = x.text(kXmlTiebreak, n, kXuTbForOpp);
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
  const std::string& teamSet = x.text(kXmlTiebreakSet, 1, kXuId);
  const std::string& speakerSet = x.text(kXmlTiebreakSet, 2, kXuId);
  for (int n = 1; n <= x.rows(kXmlTiebreak); ++n) {
    const std::string& order = x.text(kXmlTiebreak, n, kXuTbOrder);
    if (order.size() != 1 || order[0] < '1' || order[0] > '8') continue;
    char letter = XuTieBreakLetter(x, n);
    if (letter == ' ') continue;
    const std::string& set = x.text(kXmlTiebreak, n, kXuTbSet);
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
      w.ownRows[Trim(x.text(kXmlTournSetting, n, kXuSettingTag))] = x.text(kXmlTournSetting, n, kXuSettingValue);
  // The own file that carries the settings lines keeps the exporting
  // tournament's divisions under their numbers, those without contestants
  // (which have no EVENT row) too; an older one and a registration site's
  // file number their events in file order.
  const std::string* line8 = w.own ? FindXmlOwnRow(w.ownRows, kXmlOwnTournLineTag, 8) : nullptr;
  const char count = line8 ? Col(*line8, 3) : ' ';
  if (count >= '1' && count <= '4') {
    w.ownDivisions = true;
    for (int d = 1; d <= count - '0'; ++d) w.eventIds.push_back(d);
  } else {
    for (int n = 1; n <= x.rows(kXmlEvent); ++n)
      if (const double id = x.value(kXmlEvent, n, kXuId); id > 0) w.eventIds.push_back(id);
  }
  w.divisionCount = static_cast<int>(w.eventIds.size());
  for (int d = 1; d <= std::min(w.divisionCount, kMaxDivision); ++d) {
    const double id = w.eventIds[static_cast<std::size_t>(d - 1)];
    for (int p = 1; p <= x.rows(kXmlEventSetting); ++p)
      if (x.value(kXmlEventSetting, p, kXuEsEvent) == id && x.text(kXmlEventSetting, p, kXuEsTag) == "DebatersPerTeam")
        w.persons[d] = XuInt(x.value(kXmlEventSetting, p, kXuEsValue));
    for (int p = 1; p <= x.rows(kXmlRound); ++p) {
      if (x.value(kXmlRound, p, kXuRdEvent) != id) continue;
      w.tieBreakSet[d] = x.value(kXmlRound, p, kXuRdTbSet);
      // The own file writes 2 for a flighted division and 1 for another.
      const double flighting = x.value(kXmlRound, p, kXuRdFlighting);
      if (w.own ? flighting == 2 : flighting > 0) w.flighted[d] = 1;
    }
  }

  // Event references become division numbers (empty when no event has the ID).
  auto renumber = [&](int table, XmlField field) {
    for (int n = 1; n <= x.rows(table); ++n) {
      double v = x.value(table, n, field);
      if (!(v > 0)) continue;
      auto it = std::find(w.eventIds.begin(), w.eventIds.end(), v);
      x.setText(table, n, field, it == w.eventIds.end() ? std::string() : std::to_string(it - w.eventIds.begin() + 1));
    }
  };
  renumber(kXmlEntry, kXuEntryEvent);
  renumber(kXmlEventSetting, kXuEsEvent);
  renumber(kXmlRound, kXuRdEvent);
  renumber(kXmlElimSeed, 2);

  int divisions = std::min(w.divisionCount, kMaxDivision);
  for (int n = 1; n <= x.rows(kXmlScoreSetting); ++n)
    for (int p = 1; p <= divisions; ++p) {
      if (!(w.tieBreakSet[p] > 0) || x.value(kXmlScoreSetting, n, kXuSsTbSet) != w.tieBreakSet[p] ||
          x.value(kXmlScoreSetting, n, kXuSsScore) != 2)
        continue;
      switch (XuInt(x.value(kXmlScoreSetting, n, kXuSsMax))) {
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
      if (w.tieBreakSet[p] > 0 && x.value(kXmlTiebreak, n, kXuTbSet) == w.tieBreakSet[p] &&
          x.value(kXmlTiebreak, n, kXuTbScore) == 3)
        w.ranks[p] = 1;
  for (int n = 1; n <= x.rows(kXmlTimeslot); ++n)
    if (x.value(kXmlTimeslot, n, kXuId) > 0) ++w.timeSlotCount;
  for (int n = 1; n <= x.rows(kXmlEventSetting); ++n)
    if (UCase(x.text(kXmlEventSetting, n, kXuEsTag)) == "NPRELIMS")
      w.prelimCount = std::max<int>(w.prelimCount, XuInt(x.value(kXmlEventSetting, n, kXuEsValue)));
  return w;
}

namespace {

bool XuIsElimRound(const XmlTables& x, int n) { return x.value(kXmlRound, n, kXuRdName) > 9; }

// The place of the prelim round of ROUND row `row` among its division's
// prelim rounds in time order: those of earlier time slots, and of its own
// time slot those up to its row, whatever the order of the rows. Elimination
// rounds (RD_NAME above 9) are not counted: they never take a place in the
// round plan.
int GetQORTimeslot(const XmlTables& x, int row) {
  const double division = x.value(kXmlRound, row, kXuRdEvent), slot = x.value(kXmlRound, row, kXuRdTimeslot);
  int count = 0;
  for (int n = 1; n <= x.rows(kXmlRound); ++n) {
    if (XuIsElimRound(x, n) || x.value(kXmlRound, n, kXuRdEvent) != division) continue;
    const double s = x.value(kXmlRound, n, kXuRdTimeslot);
    if (s < slot || (s == slot && n <= row)) ++count;
  }
  return count;
}

// The elimination time block of a time slot: the distinct time slots of
// elimination rounds up to it, at most 6.
int GetQORElimTimeslot(const XmlTables& x, double timeSlot) {
  std::set<double> slots;
  for (int n = 1; n <= x.rows(kXmlRound); ++n)
    if (XuIsElimRound(x, n) && x.value(kXmlRound, n, kXuRdTimeslot) <= timeSlot)
      slots.insert(x.value(kXmlRound, n, kXuRdTimeslot));
  return std::min<int>(static_cast<int>(slots.size()), kMaxBlock);
}

// Whether the own file carries the settings lines (an older one does not).
bool XuCarriesTournLines(const XmlSettingsWork& w) {
  for (int n = 1; n <= kTournLines; ++n)
    if (XmlOwnCarriesTournLine(n) && XuOwnRow(w, kXmlOwnTournLineTag, n)) return true;
  return false;
}

// The lines the own file carries, in place of those built from its tables
// (the division count stays that of the divisions taken).
void XuOwnTournLines(const XmlSettingsWork& w, std::vector<std::string>& lines) {
  const std::array<std::string, kTournLines + 1> carried = XmlOwnSettingsLines(w.ownRows);
  std::string& line8 = lines[8];
  const char divisions = Col(line8, 3);
  for (int n = 1; n <= kTournLines; ++n)
    if (XmlOwnCarriesTournLine(n)) lines[static_cast<std::size_t>(n)] = carried[static_cast<std::size_t>(n)];
  XuPut(line8, 3, divisions);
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

  line(1) = x.text(kXmlTourn, 1, kXuTournName);
  const std::string start = Trim(x.text(kXmlTourn, 1, kXuStartDate)), end = Trim(x.text(kXmlTourn, 1, kXuEndDate));
  // The own file writes the dates line as both start and end.
  if (w.own && start == end) line(3) = start;
  else line(3) = start + " through " + end;
  // The export writes "DownloadSite": the tag is taken in any case.
  line(16).clear();
  for (int n = 1; n <= x.rows(kXmlTournSetting); ++n)
    if (UCase(x.text(kXmlTournSetting, n, kXuSettingTag)) == "DOWNLOADSITE")
      line(16) = x.text(kXmlTournSetting, n, kXuSettingValue);
  {
    int d = 0;
    for (int n = 1; n <= x.rows(kXmlEvent) && d < kMaxDivision; ++n)
      if (x.value(kXmlEvent, n, kXuId) > 0) line(4 + d++) = x.text(kXmlEvent, n, kXuEventName);
    for (; d < kMaxDivision; ++d) line(4 + d).clear();
  }

  // Line 8: tenths, judges per prelim debate, divisions, format; the rest kept.
  int judges = 0;
  bool tenths = false;
  for (int n = 1; n <= x.rows(kXmlRound); ++n)
    if (x.value(kXmlRound, n, kXuRdName) <= 8)
      judges = std::max<int>(judges, XuInt(x.value(kXmlRound, n, kXuRdJudges)));
  for (int n = 1; n <= x.rows(kXmlScoreSetting); ++n)
    if (x.value(kXmlScoreSetting, n, kXuSsDecimals) == 0.1) tenths = true;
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
        if (x.value(kXmlRound, n, kXuRdEvent) != p || XuIsElimRound(x, n)) continue;
        int u = GetQORTimeslot(x, n);
        if (u < 1 || u > 9) continue;
        std::string scheme = UCase(x.text(kXmlRound, n, kXuRdPairing));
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
      int rd = XuInt(x.value(kXmlRound, n, kXuRdName));
      if (x.value(kXmlRound, n, kXuRdEvent) != p || rd <= 9) continue;
      start = std::min(start, rd == 10 ? 11 : rd);
      int b = GetQORElimTimeslot(x, x.value(kXmlRound, n, kXuRdTimeslot));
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
    int d = XuInt(x.value(kXmlRound, n, kXuRdEvent));
    if (d < 1 || d > kMaxDivision) continue;
    const std::string& scheme = x.text(kXmlRound, n, kXuRdJudgeScheme);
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
    const double id = x.value(kXmlJudge, n, kXuId);
    if (!(id > 0)) continue;
    const std::string& text = x.text(kXmlJudge, n, kXuId);
    if (!XuWhole(id) || id > 999999999)
      return XuRowText(kXmlJudge, n) + ": its ID \"" + text + "\" is not a whole number from 1 to 999999999";
    const double kept = LastFiveDigits(id);
    if (kept == 0)
      return XuRowText(kXmlJudge, n) + ": its ID \"" + text +
             "\" ends in 00000; KALV keeps the last five digits of a judge's ID, and those name no judge";
    if (auto [it, added] = rowOf.emplace(kept, n); !added)
      return XuTable(kXmlJudge) + " rows " + std::to_string(it->second) + " and " + std::to_string(n) + ": the IDs \"" +
             x.text(kXmlJudge, it->second, kXuId) + "\" and \"" + text + "\" both end in " + XuDigits(kept) +
             "; KALV keeps the last five digits of a judge's ID and could not tell the two judges apart";
  }
  return {};
}

// The IDs of the own file's rows of a table (its entrants' numbers).
std::set<double> XuOwnIds(const XmlTables& x, int table) {
  std::set<double> ids;
  for (int n = 1; n <= x.rows(table); ++n) ids.insert(x.value(table, n, kXuId));
  return ids;
}

// The own file's JUDGEPREF rows: each names a contestant and a judge of the
// file, with a preference 1-9, 0 for a judge left unrated, 999 for a blocked
// judge.
std::string CheckOwnPrefRows(const XmlTables& x) {
  const std::set<double> teams = XuOwnIds(x, kXmlEntry), judges = XuOwnIds(x, kXmlJudge);
  for (int r = 1; r <= x.rows(kXmlJudgePref); ++r) {
    const std::string& team = x.text(kXmlJudgePref, r, kOwnPref.first);
    if (!XmlWholeNumberText(team) || !teams.count(x.value(kXmlJudgePref, r, kOwnPref.first)))
      return XuRowText(kXmlJudgePref, r) + ": its TEAM \"" + team + "\" is no contestant of the file";
    const std::string& judge = x.text(kXmlJudgePref, r, kOwnPref.second);
    if (!XmlWholeNumberText(judge) || !judges.count(x.value(kXmlJudgePref, r, kOwnPref.second)))
      return XuRowText(kXmlJudgePref, r) + ": its JUDGE \"" + judge + "\" is no judge of the file";
    const double v = x.value(kXmlJudgePref, r, kOwnPref.rating);
    if (XmlWholeNumberText(x.text(kXmlJudgePref, r, kOwnPref.rating)) && XuWhole(v) &&
        ((v >= 0 && v <= 9) || v == kOwnBlockedRating))
      continue;
    return XuRowText(kXmlJudgePref, r) + ": its RATING \"" + x.text(kXmlJudgePref, r, kOwnPref.rating) +
           "\" is no preference (1 to 9, 0 for none, 999 for a blocked judge)";
  }
  return {};
}

// The rows of the program's own that carry what the tables have no field
// for, the settings lines as the setup screens would take them.
std::string CheckOwnRows(const XmlTables& x, const XmlSettingsWork& w) {
  for (int n = 1; n <= x.rows(kXmlTournSetting); ++n)
    if (std::string why = XmlOwnRowProblem(Trim(x.text(kXmlTournSetting, n, kXuSettingTag)),
                                           x.text(kXmlTournSetting, n, kXuSettingValue));
        !why.empty())
      return XuRowText(kXmlTournSetting, n) + ": " + why;
  for (int line = 1; line <= kTournLines; ++line)
    if (std::string why = XmlOwnLineProblem(w.ownRows, line); !why.empty()) return "TOURN_SETTING: " + why;
  return {};
}

// Every value of the own file's tables as its export writes it: numbers as
// digits within what the entry screens take, flags "true" or "false", names
// and notes as the records keep them, and every reference to a contestant
// or a judge to one of the file's.
std::string CheckOwnTables(const XmlTables& x, const XmlSettingsWork& w) {
  auto refuse = [](int table, int row, const std::string& why) { return XuRowText(table, row) + ": " + why; };
  auto number = [&](int table, int row, XmlField f, const std::string& what, double lo, double hi) -> std::string {
    const std::string& text = x.text(table, row, f);
    const double v = x.value(table, row, f);
    if (XmlWholeNumberText(text) && v >= lo && v <= hi) return {};
    return refuse(table, row,
                  what + " \"" + text + "\" is not a whole number from " + XuDigits(lo) + " to " + XuDigits(hi));
  };
  auto flag = [&](int table, int row, XmlField f, const std::string& what) -> std::string {
    const std::string& text = x.text(table, row, f);
    if (text.empty() || XuIsTrue(text) || XuIsFalse(text)) return {};
    return refuse(table, row, what + " \"" + text + "\" is neither true nor false");
  };
  auto school = [&](int table, int row, XmlField f) -> std::string {
    const std::string& s = x.text(table, row, f);
    const double v = x.value(table, row, f);
    if (XmlWholeNumberText(s) && (Trim(s).empty() || v == -400 || (v >= 1 && v <= kMaxEntity))) return {};
    return refuse(table, row, "its SCHOOL \"" + s + "\" is no school number (1 to 400, or -400 for none)");
  };
  // The availability flags of a judge's or a room's row.
  auto flags = [&](int table, int row, const XuFlagLayout& at) -> std::string {
    std::string e;
    for (int n = 1; n <= kMaxRound + kMaxBlock && e.empty(); ++n) {
      const std::string tag = "TIMESLOT" + std::to_string(n);
      e = flag(table, row, {at.ownSlots + n, tag}, "its " + tag);
    }
    for (int d = 1; d <= kMaxDivision && e.empty(); ++d) {
      const std::string tag = "EVENT" + std::to_string(d);
      e = flag(table, row, {at.ownEvents + d, tag}, "its " + tag);
    }
    return e;
  };
  std::string e;
#define XU_TRY(expr) \
  if (!(e = (expr)).empty()) return e;
  if (w.ownDivisions)
    for (int n = 1; n <= x.rows(kXmlEvent); ++n) XU_TRY(number(kXmlEvent, n, kXuId, "its ID", 1, w.divisionCount));
  for (int n = 1; n <= x.rows(kXmlSchool); ++n) {
    XU_TRY(number(kXmlSchool, n, kXuSchoolDownload, "its DOWNLOADRECORD", 0, 99999));
    XU_TRY(number(kXmlSchool, n, kXuSchoolRegion, "its REGION", 0, 99));
  }
  const std::set<double> teams = XuOwnIds(x, kXmlEntry);
  for (int n = 1; n <= x.rows(kXmlEntry); ++n) {
    XU_TRY(school(kXmlEntry, n, kXuEntrySchool));
    XU_TRY(number(kXmlEntry, n, kXuEntryRating, "its RATING", 0, 999));
    XU_TRY(flag(kXmlEntry, n, kXuEntryDropped, "its DROPPED"));
    XU_TRY(flag(kXmlEntry, n, kXuEntryTub, "its TUBDISABILITY"));
  }
  for (int n = 1; n <= x.rows(kXmlEntryStudent); ++n) {
    XU_TRY(number(kXmlEntryStudent, n, kXuStudentDownload, "its DOWNLOADRECORD", 0, 999999));
    if (!teams.count(x.value(kXmlEntryStudent, n, kXuStudentEntry)) ||
        !XmlWholeNumberText(x.text(kXmlEntryStudent, n, kXuStudentEntry)))
      return refuse(kXmlEntryStudent, n,
                    "its ENTRY \"" + x.text(kXmlEntryStudent, n, kXuStudentEntry) + "\" is no contestant of the file");
  }
  for (int n = 1; n <= x.rows(kXmlJudge); ++n) {
    XU_TRY(number(kXmlJudge, n, kOwnJudge.download, "its DOWNLOADRECORD", 0, 99999));
    XU_TRY(school(kXmlJudge, n, kOwnJudge.school));
    XU_TRY(number(kXmlJudge, n, kOwnJudge.committed, "its OBLIGATION", 0, 9));
    XU_TRY(number(kXmlJudge, n, kOwnJudge.hired, "its HIRED", 0, 9));
    XU_TRY(number(kXmlJudge, n, kOwnJudge.rating, "its TABRATING", 0, 10));
    XU_TRY(flag(kXmlJudge, n, kOwnJudge.stop, "its STOPSCHEDULING"));
    XU_TRY(flags(kXmlJudge, n, kJudgeFlags));
  }
  for (int n = 1; n <= x.rows(kXmlRoom); ++n) {
    XU_TRY(number(kXmlRoom, n, kOwnRoom.building, "its BUILDING", 0, 9));
    XU_TRY(number(kXmlRoom, n, kOwnRoom.access, "its QUALITY", 0, 3));
    XU_TRY(flag(kXmlRoom, n, kOwnRoom.inactive, "its INACTIVE"));
    XU_TRY(flags(kXmlRoom, n, kRoomFlags));
  }
  for (int n = 1; n <= x.rows(kXmlTeamBlock); ++n)
    for (XmlField f : {kOwnBlock.first, kOwnBlock.second})
      if (!teams.count(x.value(kXmlTeamBlock, n, f)) || !XmlWholeNumberText(x.text(kXmlTeamBlock, n, f)))
        return refuse(kXmlTeamBlock, n, "\"" + x.text(kXmlTeamBlock, n, f) + "\" is no contestant of the file");
  XU_TRY(CheckOwnPrefRows(x));
  XU_TRY(CheckOwnRows(x, w));
  return {};
}

// Every text of the file that the upload keeps in a record holds only what
// the records keep (IsStoredText): a line break, or another control
// character, in a name would leave a record that the next start finds
// damaged and reads as blank.
std::string CheckKeptText(const XmlTables& x, const XmlSettingsWork& w) {
  struct Kept {
    int table;
    XmlField field;
    const char* what;
    bool notes;  // a note's text, which may hold line breaks
  };
  const XuJudgeFields& judge = w.own ? kOwnJudge : kSiteJudge;
  const XuRoomFields& room = w.own ? kOwnRoom : kSiteRoom;
  std::vector<Kept> kept = {
      {kXmlTourn, kXuTournName, "its TOURNNAME", false},
      {kXmlTourn, kXuStartDate, "its STARTDATE", false},
      {kXmlTourn, kXuEndDate, "its ENDDATE", false},
      {kXmlEvent, kXuEventName, "its EVENTNAME", false},
      {kXmlSchool, kXuSchoolName, "its SCHOOLNAME", false},
      {kXmlEntry, kXuEntryCode, "its CODE", false},
      {kXmlEntryStudent, kXuStudentFirst, "its FIRST", false},
      {kXmlEntryStudent, kXuStudentLast, "its LAST", false},
      {kXmlJudge, judge.first, "its FIRST", false},
      {kXmlJudge, judge.last, "its LAST", false},
      {kXmlJudge, judge.notes, "its NOTES", true},
      {kXmlRoom, room.name, "its ROOMNAME", false},
  };
  // The own file also names each contestant and gives contestants and
  // rooms their notes.
  if (w.own)
    kept.insert(kept.end(), {{kXmlEntry, kXuEntryName, "its FULLNAME", false},
                             {kXmlEntry, kXuEntryNotes, "its NOTES", true},
                             {kXmlRoom, kXuOwnRoomNotes, "its NOTES", true}});
  for (const Kept& k : kept)
    for (int n = 1; n <= x.rows(k.table); ++n)
      if (!IsStoredText(x.text(k.table, n, k.field), k.notes))
        return XuRowText(k.table, n) + ": " + k.what + " holds a control character, which KALV does not keep there";
  // The download site is a line of the settings.
  for (int n = 1; n <= x.rows(kXmlTournSetting); ++n)
    if (UCase(x.text(kXmlTournSetting, n, kXuSettingTag)) == "DOWNLOADSITE" &&
        !IsStoredText(x.text(kXmlTournSetting, n, kXuSettingValue), false))
      return XuRowText(kXmlTournSetting, n) + ": its VALUE holds a control character, which KALV does not keep there";
  return {};
}

}  // namespace

std::string CheckXmlUpload(const XmlTables& x, const XmlSettingsWork& w) {
  auto refuse = [](int table, int row, const std::string& why) { return XuRowText(table, row) + ": " + why; };
  auto idCheck = [&](int table, int row, double id, double most) -> std::string {
    if (!XuWhole(id) || id < 1 || id > most)
      return refuse(table, row,
                    "its ID \"" + x.text(table, row, kXuId) + "\" is not a whole number from 1 to " + XuDigits(most));
    return {};
  };
  auto rangeCheck = [&](int table, int row, XmlField field, const char* what, int lo, int hi) -> std::string {
    double v = x.value(table, row, field);
    if (!XuWhole(v) || v < lo || v > hi)
      return refuse(table, row,
                    std::string(what) + " \"" + x.text(table, row, field) + "\" is not a whole number from " +
                        std::to_string(lo) + " to " + std::to_string(hi));
    return {};
  };
  std::string e;

  // A tournament's file holds the tournament and its events (divisions).
  if (x.rows(kXmlTourn) == 0)
    return "the file holds no tournament (no TOURN row): it is not a tournament's exchange file";
  if (w.divisionCount == 0)
    return "the file holds no event (no EVENT row with an ID): KALV needs at least one division";
  if (w.divisionCount > kMaxDivision)
    return "EVENT: the file has " + std::to_string(w.divisionCount) + " events; KALV can process at most 4 divisions";

  for (int n = 1; n <= x.rows(kXmlEventSetting); ++n)
    if (x.text(kXmlEventSetting, n, kXuEsTag) == "DebatersPerTeam")
      XU_TRY(rangeCheck(kXmlEventSetting, n, kXuEsValue, "DebatersPerTeam", 1, 3));

  // The own file writes every entrant under its number: 1-400, once each.
  auto ownNumbers = [&](int table, const char* what) -> std::string {
    std::map<int, int> rowOf;
    for (int n = 1; n <= x.rows(table); ++n) {
      const int number = XuOwnNumber(x, table, n);
      if (number == 0 || !XmlWholeNumberText(x.text(table, n, kXuId)))
        return refuse(table, n,
                      "its ID \"" + x.text(table, n, kXuId) + "\" is not a " + what + " number from 1 to 400");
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
    double id = x.value(kXmlSchool, n, kXuId);
    if (!(id > 0)) continue;
    if (++schools > kMaxEntity) return refuse(kXmlSchool, n, "KALV holds at most 400 schools");
    XU_TRY(idCheck(kXmlSchool, n, id, kMostId));
    XU_TRY(rangeCheck(kXmlSchool, n, kXuSchoolRegion, "its REGION", 0, 99));
  }

  if (w.own) XU_TRY(ownNumbers(kXmlEntry, "contestant"));
  for (int n = 1; n <= x.rows(kXmlEntry); ++n) {
    if (x.text(kXmlEntry, n, kXuId).empty()) continue;
    if (!w.own && n > kMaxEntity) return refuse(kXmlEntry, n, "KALV holds at most 400 contestants");
    XU_TRY(idCheck(kXmlEntry, n, x.value(kXmlEntry, n, kXuId), 999999));
    if (XuInt(x.value(kXmlEntry, n, kXuEntryEvent)) < 1 || XuInt(x.value(kXmlEntry, n, kXuEntryEvent)) > kMaxDivision)
      return refuse(kXmlEntry, n, "its EVENT names no event of the file");
    XU_TRY(rangeCheck(kXmlEntry, n, kXuEntryRating, "its RATING", 0, 999));
    if (w.own) continue;
    for (int r : XuStudentRows(x, x.value(kXmlEntry, n, kXuId)))
      XU_TRY(rangeCheck(kXmlEntryStudent, r, kXuId, "its ID", 0, 999999));
    if (long long link =
            x.GetScore(kXmlEntryStudent, kXuStudentEntry, x.value(kXmlEntry, n, kXuId), kXuStudentDownload, 1);
        link < 0 || link > 9999)
      return refuse(kXmlEntry, n,
                    "its first student's download record " + std::to_string(link) + " does not fit 4 digits");
  }

  const XuRoomFields& room = w.own ? kOwnRoom : kSiteRoom;
  if (w.own) XU_TRY(ownNumbers(kXmlRoom, "room"));
  for (int n = 1; n <= x.rows(kXmlRoom); ++n) {
    if (!(x.value(kXmlRoom, n, kXuId) > 0)) continue;
    if (!w.own && n > kMaxEntity) return refuse(kXmlRoom, n, "KALV holds at most 400 rooms");
    XU_TRY(rangeCheck(kXmlRoom, n, room.building, "its building", 0, 9));
    XU_TRY(rangeCheck(kXmlRoom, n, room.access, "its access class", 0, 3));
  }

  const XuJudgeFields& judge = w.own ? kOwnJudge : kSiteJudge;
  if (w.own) XU_TRY(ownNumbers(kXmlJudge, "judge"));
  for (int n = 1; n <= x.rows(kXmlJudge); ++n) {
    double id = x.value(kXmlJudge, n, kXuId);
    if (!(id > 0)) continue;
    if (!w.own && n > kMaxEntity) return refuse(kXmlJudge, n, "KALV holds at most 400 judges");
    XU_TRY(rangeCheck(kXmlJudge, n, judge.committed, "its rounds committed", 0, 9));
    XU_TRY(rangeCheck(kXmlJudge, n, judge.hired, "its hired rounds", 0, 9));
    XU_TRY(rangeCheck(kXmlJudge, n, judge.rating, "its rating", 0, 10));
    if (!w.own) XU_TRY(rangeCheck(kXmlJudge, n, judge.stop, "its stop flag", 0, 1));
  }
  if (!w.own) XU_TRY(CheckXmlJudgeIds(x));

  for (int n = 1; n <= x.rows(kXmlRound); ++n) {
    double rd = x.value(kXmlRound, n, kXuRdName);
    if (rd <= 8 && x.value(kXmlRound, n, kXuRdJudges) > kMaxSlot)
      return refuse(kXmlRound, n,
                    "JUDGESPERPANEL \"" + x.text(kXmlRound, n, kXuRdJudges) +
                        "\": KALV places at most 3 judges in a prelim debate");
    if (rd > 9) {
      int d = XuInt(x.value(kXmlRound, n, kXuRdEvent));
      if (d < 1 || d > kMaxDivision)
        return refuse(kXmlRound, n, "an elimination round whose EVENT names no event of the file");
    }
  }

  for (int n = 1; n <= x.rows(kXmlBallotScore); ++n) {
    int kind = XuInt(x.value(kXmlBallotScore, n, 4));
    double v = x.value(kXmlBallotScore, n, 5);
    if (kind == 1 && v != 0 && v != 1) return refuse(kXmlBallotScore, n, "a decision must be 1 (won) or 0 (lost)");
    if (kind == 2 && v != -1 && (v < 0 || v > 99.9 || !PointsKeptExactly(v)))
      return refuse(kXmlBallotScore, n, "speaker points must be whole, half or tenth points from 0 to 99.9");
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
  XU_TRY(CheckKeptText(x, w));
  if (w.own) XU_TRY(CheckOwnTables(x, w));
  return {};
}

std::string CheckXmlPrefUpload(const XmlTables& x, const XmlSettingsWork& w) {
  if (x.rows(kXmlJudgePref) == 0) return "the file holds no judge preferences (no JUDGEPREF row)";
  if (!w.own) return CheckXmlJudgeIds(x);
  std::string e;
  XU_TRY(CheckOwnPrefRows(x));
  XU_TRY(CheckOwnRows(x, w));
#undef XU_TRY
  return {};
}

// ---------------------------------------------------------------- entries

int GetKALVSchoolNum(const XmlSettingsWork& w, double schoolId) {
  if (!(schoolId > 0)) return 0;
  const auto it = w.schoolNumbers.find(schoolId);
  return it == w.schoolNumbers.end() ? 0 : 400 + it->second;
}

void GetDebaters(const XmlTables& x, double entryId, std::string& deb1, std::string& deb2) {
  deb1.clear();
  deb2.clear();
  std::vector<int> rows = XuStudentRows(x, entryId);
  auto name = [&](int r) {
    return Trim(x.text(kXmlEntryStudent, r, kXuStudentFirst)) + " " + Trim(x.text(kXmlEntryStudent, r, kXuStudentLast));
  };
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
  const XmlField idField = w.own ? kXuStudentDownload : kXuId;
  d.debater1Id = std::to_string(known ? x.GetScore(kXmlEntryStudent, kXuStudentEntry, id, idField, 1) : 0);
  d.debater2Id = std::to_string(known ? x.GetScore(kXmlEntryStudent, kXuStudentEntry, id, idField, 2) : 0);
  // The download record of the contestant's first student row (the own file has none).
  d.studentRecordLink =
      std::to_string(known && !w.own ? x.GetScore(kXmlEntryStudent, kXuStudentEntry, id, kXuStudentDownload, 1) : 0);
  d.entryDownloadId = XuDigits(t.TeamExternalId[team]);
  return d.encode();
}

namespace {

// Who an entrant is, apart from its number: its name and its school's name,
// as stored (trimmed).
struct XuWho {
  std::string name, school;
};

// The school name of a school number (401-800), empty for none.
std::string XuSchoolNameOf(const Tournament& t, int school) {
  return school > 400 && school <= 400 + kMaxEntity ? Trim(t.SchoolName[school - 400]) : std::string();
}

// The own file's schools: name as stored, by school ID.
std::map<double, std::string> XuOwnSchoolNames(const XmlTables& x, const XmlSettingsWork& w) {
  std::map<double, std::string> names;
  for (int n = 1; n <= x.rows(kXmlSchool); ++n) {
    const int s = XuOwnNumber(x, kXmlSchool, n);
    const std::string* row = XuOwnRow(w, kXmlOwnSchoolTag, s);
    names.emplace(s, Trim(row ? XmlOwnSchool::decode(*row).name : Left(x.text(kXmlSchool, n, kXuSchoolName), 24)));
  }
  return names;
}

// Matches the entrants of the own file (number in the file to who it is)
// to those the tournament holds: by name, and among entrants of the same
// name by number, then by school. Returns the file's numbers to the
// tournament's; an entrant it cannot tell is left out.
std::map<int, int> XuMatchEntrants(const std::map<int, XuWho>& file, const std::map<int, XuWho>& held) {
  std::map<std::string, std::vector<int>> byName;
  for (const auto& [n, who] : held) byName[who.name].push_back(n);
  std::map<int, int> match;
  std::set<int> taken;
  // First the entrants that kept their numbers, then the others.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& [n, who] : file) {
      if (match.count(n) || who.name.empty()) continue;
      const auto it = byName.find(who.name);
      if (it == byName.end()) continue;
      std::vector<int> candidates;
      for (int h : it->second)
        if (!taken.count(h)) candidates.push_back(h);
      int chosen = 0;
      if (std::find(candidates.begin(), candidates.end(), n) != candidates.end()) chosen = n;
      else if (pass == 1 && candidates.size() == 1) chosen = candidates[0];
      else if (pass == 1) {
        for (int h : candidates)
          if (held.at(h).school == who.school) chosen = chosen ? -1 : h;
        if (chosen < 0) chosen = 0;
      }
      if (!chosen) continue;
      match[n] = chosen;
      taken.insert(chosen);
    }
  return match;
}

// The own file's contestants and judges matched to the tournament's.
struct XuOwnMatch {
  std::map<int, int> teams, judges;
};
XuOwnMatch XuMatchOwnFile(const Tournament& t, const XmlTables& x, const XmlSettingsWork& w) {
  const std::map<double, std::string> schools = XuOwnSchoolNames(x, w);
  auto schoolOf = [&](double id) {
    const auto it = schools.find(id);
    return it == schools.end() ? std::string() : it->second;
  };
  std::map<int, XuWho> fileTeams, fileJudges, heldTeams, heldJudges;
  for (int n = 1; n <= x.rows(kXmlEntry); ++n) {
    const int team = XuOwnNumber(x, kXmlEntry, n);
    if (!team) continue;
    const std::string* row = XuOwnRow(w, kXmlOwnTeamTag, team);
    fileTeams[team] = {Trim(row ? XmlOwnTeam::decode(*row).name : Left(x.text(kXmlEntry, n, kXuEntryName), 24)),
                       schoolOf(x.value(kXmlEntry, n, kXuEntrySchool))};
  }
  for (int n = 1; n <= x.rows(kXmlJudge); ++n) {
    const int judge = XuOwnNumber(x, kXmlJudge, n);
    if (!judge) continue;
    const std::string* row = XuOwnRow(w, kXmlOwnJudgeTag, judge);
    fileJudges[judge] = {
        Trim(row ? XmlOwnJudge::decode(*row).name
                 : XuJudgeName(x.text(kXmlJudge, n, kOwnJudge.first), x.text(kXmlJudge, n, kOwnJudge.last), true)),
        schoolOf(x.value(kXmlJudge, n, kOwnJudge.school))};
  }
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (IsNamed(t.TeamName[n])) heldTeams[n] = {Trim(t.TeamName[n]), XuSchoolNameOf(t, t.TeamSchool[n])};
    if (IsNamed(t.JudgeName[n])) heldJudges[n] = {Trim(t.JudgeName[n]), XuSchoolNameOf(t, t.JudgeSchool[n])};
  }
  return {XuMatchEntrants(fileTeams, heldTeams), XuMatchEntrants(fileJudges, heldJudges)};
}

}  // namespace

XmlJudgePrefs DoJudgePref(const Tournament& t, const XmlTables& x, const XmlSettingsWork& w, bool update) {
  XmlJudgePrefs out;
  out.teams.assign(kEnt, false);
  out.judges.assign(kEnt, false);
  if (w.own) {
    // The own file names its contestants and judges by their numbers in the
    // exporting tournament. The full upload gives them those numbers; the
    // update finds them among those the tournament holds now.
    XuOwnMatch match;
    if (update) {
      match = XuMatchOwnFile(t, x, w);
    } else {
      for (int n = 1; n <= kMaxEntity; ++n) {
        if (IsNamed(t.TeamName[n])) match.teams[n] = n;
        if (IsNamed(t.JudgeName[n])) match.judges[n] = n;
      }
    }
    for (const auto& [was, now] : match.teams) out.teams[static_cast<std::size_t>(now)] = true;
    for (const auto& [was, now] : match.judges) out.judges[static_cast<std::size_t>(now)] = true;
    for (int r = 1; r <= x.rows(kXmlJudgePref); ++r) {
      const auto team = match.teams.find(XuEntrantNumber(x.value(kXmlJudgePref, r, kOwnPref.first)));
      const auto judge = match.judges.find(XuEntrantNumber(x.value(kXmlJudgePref, r, kOwnPref.second)));
      if (team == match.teams.end() || judge == match.judges.end()) continue;
      ++out.pairs;
      const double rating = x.value(kXmlJudgePref, r, kOwnPref.rating);
      const bool blocked = rating == kOwnBlockedRating;
      int pref = rating >= 1 && rating <= 9 ? static_cast<int>(rating) : 0;
      // A blocked pair is written without its preference, which the
      // contestant's BlockedPrefs row holds (by the file's numbers).
      if (blocked) {
        const std::string* under = XuOwnRow(w, kXmlOwnBlockedPrefTag, team->first);
        pref = under ? PrefValue(PrefKind::Prelim, Col(*under, judge->first)) : 0;
      }
      out.prefs.emplace_back(team->second, judge->second, pref);
      out.blocks.emplace_back(team->second, judge->second, blocked);
    }
    return out;
  }
  std::map<double, int> judges, teams;
  for (int n = kMaxEntity; n >= 1; --n) {  // the first number with an identifier wins
    if (t.JudgeExternalId[n] > 0) judges[t.JudgeExternalId[n]] = n;
    if (t.TeamExternalId[n] > 0) teams[t.TeamExternalId[n]] = n;
  }
  for (int r = 1; r <= x.rows(kXmlJudgePref); ++r) {
    // A judge is held by the last five digits of its identifier.
    auto j = judges.find(LastFiveDigits(x.value(kXmlJudgePref, r, kSitePref.second)));
    auto tm = teams.find(x.value(kXmlJudgePref, r, kSitePref.first));
    if (tm != teams.end()) out.teams[static_cast<std::size_t>(tm->second)] = true;
    if (j != judges.end()) out.judges[static_cast<std::size_t>(j->second)] = true;
    if (!(x.value(kXmlJudgePref, r, kSitePref.rating) > 0)) continue;
    if (j == judges.end() || tm == teams.end()) continue;
    ++out.pairs;
    out.prefs.emplace_back(tm->second, j->second,
                           std::clamp<int>(CInt(std::clamp(x.value(kXmlJudgePref, r, 5) / 10, -10.0, 100.0)), 1, 9));
  }
  return out;
}

namespace {

// The contestants, schools, rooms and judges of the file, set in memory
// (which holds no entrant before). Returns the contestant numbers the upload
// took.
std::vector<int> XuApplyEntries(Tournament& t, XmlTables& x, XmlSettingsWork& w) {
  const bool own = w.own;
  // A registration site's schools are numbered in file order; the own file
  // writes each school under its record number.
  int school = 0, highest = 0;
  for (int n = 1; n <= x.rows(kXmlSchool); ++n) {
    double id = x.value(kXmlSchool, n, kXuId);
    if (!(id > 0) || (!own && school >= kMaxEntity)) continue;
    school = own ? XuOwnNumber(x, kXmlSchool, n) : school + 1;
    if (school == 0) continue;
    highest = std::max(highest, school);
    w.schoolNumbers.emplace(id, school);
    // Five digits of the school's identifier are kept, with the diocese code's columns.
    const double external = LastFiveDigits(own ? x.value(kXmlSchool, n, kXuSchoolDownload) : id);
    t.SchoolName[school] = Left(x.text(kXmlSchool, n, kXuSchoolName), 24);
    t.SchoolRegion[school] = SchoolRegionLoaded(XuInt(x.value(kXmlSchool, n, kXuSchoolRegion)));
    t.SchoolExternalId[school] = external;
    t.SchoolDiocese[school] = RightText(XuDigits(external), 5);
    if (const std::string* row = XuOwnRow(w, kXmlOwnSchoolTag, school)) {
      const XmlOwnSchool o = XmlOwnSchool::decode(*row);
      t.SchoolName[school] = o.name;
      t.SchoolCity[school] = o.city;
      t.SchoolDiocese[school] = o.dioceseOf(external);
    }
  }
  // A school a start-up finds free keeps no diocese code.
  for (int s = 1; s <= kMaxEntity; ++s)
    if (IsFreeSchoolName(t.SchoolName[s])) t.SchoolDiocese[s].clear();
  t.MaxSchool = static_cast<Int>(highest);

  std::vector<int> teams;
  for (int n = 1; n <= (own ? x.rows(kXmlEntry) : std::min(x.rows(kXmlEntry), kMaxEntity)); ++n) {
    if (x.text(kXmlEntry, n, kXuId).empty()) continue;
    const int team = own ? XuOwnNumber(x, kXmlEntry, n) : n;
    if (!team) continue;
    teams.push_back(team);
    // A registration site names the contestant by its CODE; the own file
    // writes the code and the name apart.
    const std::string& name = x.text(kXmlEntry, n, own ? kXuEntryName : kXuEntryCode);
    t.TeamName[team] = Left(name, 24);
    t.TeamCode[team] = Left(own ? x.text(kXmlEntry, n, kXuEntryCode) : name, 8);
    t.StopScheduling[team] = XuIsTrue(x.text(kXmlEntry, n, kXuEntryDropped)) ? 1 : 0;
    t.TeamSchool[team] = static_cast<Int>(GetKALVSchoolNum(w, x.value(kXmlEntry, n, kXuEntrySchool)));
    t.TeamRating[team] = XuInt(x.value(kXmlEntry, n, kXuEntryRating));
    t.RoomPriority[team] = XuIsTrue(x.text(kXmlEntry, n, kXuEntryTub)) ? 1 : 0;
    t.TeamDivision[team] = XuInt(x.value(kXmlEntry, n, kXuEntryEvent));
    // The own file's ID is the contestant's number, not a registration
    // site's identifier: the contestant keeps none.
    t.TeamExternalId[team] = own ? 0 : x.value(kXmlEntry, n, kXuId);
    if (own) {
      NoteRecord note;
      note.text = x.text(kXmlEntry, n, kXuEntryNotes);
      t.TeamNotes[team] = note.encode();
      // The third student row of a contestant is its third speaker.
      int seen = 0;
      for (int r = 1; r <= x.rows(kXmlEntryStudent); ++r)
        if (x.value(kXmlEntryStudent, r, kXuStudentEntry) == team && ++seen == 3) {
          t.Speaker3Name[team] = Left(Trim(x.text(kXmlEntryStudent, r, kXuStudentFirst)) + " " +
                                          Trim(x.text(kXmlEntryStudent, r, kXuStudentLast)),
                                      24);
          break;
        }
      if (const std::string* row = XuOwnRow(w, kXmlOwnTeamTag, team))
        ApplyXmlOwnTeam(t, team, XmlOwnTeam::decode(*row));
    }
    // A contestant the file gives no code (a blank one, or a name whose first
    // eight characters are blanks) gets one that names it.
    t.TeamCode[team] = Left(StoredTeamCode(t.TeamCode[team], t.TeamName[team]), 8);
    t.MaxTeam = std::max<Int>(t.MaxTeam, static_cast<Int>(team));
  }
  auto teamOf = [&](double id) {
    if (!(id > 0)) return 0;
    for (int n = 1; n <= kMaxEntity; ++n)
      if (!Trim(t.TeamName[n]).empty() && XuEntryKey(t, w, n) == id) return n;
    return 0;
  };
  const XuPairFields& block = own ? kOwnBlock : kSiteBlock;
  for (int n = 1; n <= x.rows(kXmlTeamBlock); ++n) {
    if (!(x.value(kXmlTeamBlock, n, block.first) > 0)) continue;
    int a = teamOf(x.value(kXmlTeamBlock, n, block.first)), b = teamOf(x.value(kXmlTeamBlock, n, block.second));
    if (!a || !b) continue;
    // The own file writes each direction of a block that holds.
    t.TeamTeamBlock(a, b) = 1;
    if (!own) t.TeamTeamBlock(b, a) = 1;
  }

  const XuRoomFields& rf = own ? kOwnRoom : kSiteRoom;
  for (int r = 1; r <= (own ? x.rows(kXmlRoom) : std::min(x.rows(kXmlRoom), kMaxEntity)); ++r) {
    if (!(x.value(kXmlRoom, r, kXuId) > 0)) continue;
    const int room = own ? XuOwnNumber(x, kXmlRoom, r) : r;
    if (!room) continue;
    t.RoomName[room] = Left(Trim(x.text(kXmlRoom, r, rf.name)), 16);
    t.RoomBuilding[room] = XuInt(x.value(kXmlRoom, r, rf.building));
    t.RoomAccess[room] = XuInt(x.value(kXmlRoom, r, rf.access));
    t.RoomStop[room] = XuIsTrue(x.text(kXmlRoom, r, rf.inactive)) ? 1 : 0;
    std::string storedDivisions;
    if (own) {
      NoteRecord note;
      note.text = x.text(kXmlRoom, r, kXuOwnRoomNotes);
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

  const XuJudgeFields& jf = own ? kOwnJudge : kSiteJudge;
  for (int j = 1; j <= (own ? x.rows(kXmlJudge) : std::min(x.rows(kXmlJudge), kMaxEntity)); ++j) {
    if (!(x.value(kXmlJudge, j, kXuId) > 0)) continue;
    const int judge = own ? XuOwnNumber(x, kXmlJudge, j) : j;
    if (!judge) continue;
    t.JudgeColumn[judge] = 1;
    // The own file gives the judge's identifier from the registration site
    // in DOWNLOADRECORD; its ID is the judge's number.
    t.JudgeExternalId[judge] = LastFiveDigits(x.value(kXmlJudge, j, jf.download));
    t.JudgeName[judge] = XuJudgeName(x.text(kXmlJudge, j, jf.first), x.text(kXmlJudge, j, jf.last), own);
    t.JudgeSchool[judge] = static_cast<Int>(GetKALVSchoolNum(w, x.value(kXmlJudge, j, jf.school)));
    t.JudgeCommitment(judge, 1) = XuInt(x.value(kXmlJudge, j, jf.committed));
    t.JudgeCommitment(judge, 2) = XuInt(x.value(kXmlJudge, j, jf.hired));
    t.JudgeRating[judge] = XuInt(x.value(kXmlJudge, j, jf.rating));
    // The own file's stop flag is a flag; a registration site's a number.
    t.JudgeStop[judge] =
        own ? (XuIsTrue(x.text(kXmlJudge, j, jf.stop)) ? 1 : 0) : XuInt(x.value(kXmlJudge, j, jf.stop));
    const std::string& notes = x.text(kXmlJudge, j, jf.notes);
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
    int rd = XuInt(x.value(kXmlRound, n, kXuRdName));
    if (rd <= 9) continue;
    int level = XuElimLevel(rd), d = XuInt(x.value(kXmlRound, n, kXuRdEvent));
    if (d < 1 || d > kMaxDivision) continue;
    double roundId = x.value(kXmlRound, n, kXuId);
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
  if (!uploaded) return ClearedTeamRecord();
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

// The preferences of the file into memory and PPref.DAT, within the
// caller's save: every pair of a contestant and a judge the file names takes
// the file's preference (none when the file has no row for it); the pairs
// of entrants it does not name keep theirs, and so do the rows of PPref.DAT
// of contestants it does not name. With `blocks`, the own file's blocks go
// into XPref.DAT likewise.
void XuSavePrefs(Tournament& t, const XmlJudgePrefs& prefs, bool blocks) {
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!prefs.teams[static_cast<std::size_t>(team)]) continue;
    for (int judge = 1; judge <= kMaxEntity; ++judge)
      if (prefs.judges[static_cast<std::size_t>(judge)]) t.TeamJudgePref(team, judge) = 0;
  }
  for (const auto& [team, judge, pref] : prefs.prefs) t.TeamJudgePref(team, judge) = static_cast<Int>(pref);
  auto writeRows = [&](PrefKind kind) {
    RecordFile file = openData(t, PrefFile(kind));
    std::vector<std::string> rows = file.readRange(1, kMaxEntity);
    for (int team = 1; team <= kMaxEntity; ++team)
      if (prefs.teams[static_cast<std::size_t>(team)])
        rows[static_cast<std::size_t>(team - 1)] = EncodePrefRow(t, kind, team, kMaxEntity);
    file.replaceAll(rows);
  };
  writeRows(PrefKind::Prelim);
  if (!blocks || prefs.blocks.empty()) return;
  for (const auto& [team, judge, blocked] : prefs.blocks) t.TeamJudgeBlock(team, judge) = blocked ? 1 : 0;
  writeRows(PrefKind::Block);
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
  openData(t, kTournFile).replaceAll(std::vector<std::string>(lines.begin() + 1, lines.end()));
  // The settings as a start-up decodes them.
  DecodeFormatLine(t);
  DecodeDivisionOptions(t);
  DecodeMatchDisplayDelay(t);
  // The own file brings back the message printed under the schedules.
  if (XuCarriesTournLines(p.w)) {
    const auto message = p.w.ownRows.find(kXmlOwnScheduleMessageTag);
    if (message != p.w.ownRows.end()) StoreScheduleMessage(t, message->second);
    else openData(t, kSchedBPFile).replaceAll({std::string()});
  }

  // Entries. The upload replaces the tournament's: nothing of an entrant
  // held before stays, neither its records nor its notes, preferences,
  // blocks or results.
  EraseEntrants(t, {.schools = true, .teams = true, .judges = true, .rooms = true});
  std::vector<int> teams = XuApplyEntries(t, x, p.w);
  std::vector<bool> uploaded(kEnt, false);
  for (int n : teams) uploaded[static_cast<std::size_t>(n)] = true;
  std::vector<std::string> schoolRecs, cityRecs, teamRecs, blockRecs, debaterRecs, roomRecs, judgeRecs, noteRecs,
      teamActivation, judgeActivation;
  for (int s = 1; s <= kMaxEntity; ++s) {
    schoolRecs.push_back(XuSchoolRecord(t, p.w, s));
    cityRecs.push_back(Left(t.SchoolCity[s], kCityFile.length));
  }
  for (int n = 1; n <= kMaxEntity; ++n) {
    teamRecs.push_back(XuTeamRecord(t, x, p.w, n, uploaded[static_cast<std::size_t>(n)]));
    blockRecs.push_back(EncodePrefRow(t, PrefKind::TeamBlock, n, kMaxEntity));
    debaterRecs.push_back(XmlDebaterIdRecord(t, x, p.w, n));
    roomRecs.push_back(XuRoomRecord(t, n));
    judgeRecs.push_back(XuJudgeRecord(t, n));
    noteRecs.push_back(Left(t.JudgeNotes[n], kJudgeNotesFile.length));
    teamActivation.push_back(ActivationRecord(t.TeamActivated[n] != 0));
    judgeActivation.push_back(ActivationRecord(t.JudgeActivated[n] != 0));
  }
  openData(t, kSchoolFile).replaceAll(schoolRecs);
  openData(t, kCityFile).replaceAll(cityRecs);
  openData(t, kTeamFile).replaceAll(teamRecs);
  openData(t, kTBlockFile).replaceAll(blockRecs);
  openData(t, kDebaterIdFile).replaceAll(debaterRecs);
  openData(t, kRoomFile).replaceAll(roomRecs);
  openData(t, kJudgeFile).replaceAll(judgeRecs);
  openData(t, kJudgeNotesFile).replaceAll(noteRecs);
  openData(t, kTeamActivationFile).replaceAll(teamActivation);
  openData(t, kJudgeActivationFile).replaceAll(judgeActivation);
  // The uploaded contestants and rooms with the notes and third speakers the
  // file gives them (a registration site's file: none), and the own file's
  // elimination preferences.
  {
    RecordFile teamNotes = openData(t, kTeamNotesFile), roomNotes = openData(t, kRoomNotesFile);
    RecordFile speaker3 = openData(t, kSpeaker3File);
    for (int n : teams) {
      teamNotes.write(n, t.TeamNotes[n]);
      speaker3.write(n, Left(t.Speaker3Name[n], 24));
    }
    for (int r = 1; r <= kMaxEntity; ++r)
      if (IsNamed(t.RoomName[r])) roomNotes.write(r, t.RoomNotes[r]);
    std::vector<std::string> elimRows;
    for (int n = 1; n <= kMaxEntity; ++n) elimRows.push_back(EncodePrefRow(t, PrefKind::Elim, n, kMaxEntity));
    openData(t, kEPrefFile).replaceAll(elimRows);
  }

  // Judge preferences.
  if (status) status("Processing judge prefs...");
  XuSavePrefs(t, DoJudgePref(t, x, p.w), true);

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
  XmlJudgePrefs prefs = DoJudgePref(t, p.x, p.w, true);
  // A file none of whose preferences is for this tournament's entrants (the
  // file of another tournament) changes nothing.
  if (prefs.pairs == 0)
    return {false, XuRefusalText("none of its JUDGEPREF rows names a contestant and a judge that KALV holds (the "
                                 "preferences of another tournament?)")};
  SaveOperation save(t);
  // The preferences only: the blocks stay as they are.
  XuSavePrefs(t, prefs, false);
  save.commit();
  return {true, {}};
}

}  // namespace kalv
