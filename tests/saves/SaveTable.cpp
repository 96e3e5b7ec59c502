#include "SaveTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "Crashes.h"
#include "FileParts.h"
#include "ScreenDriver.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/FolderState.h"
#include "data/Loader.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveJournal.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "data/maint/BackupRestore.h"
#include "data/shell/StartUp.h"
#include "entry/TeamEntry.h"
#include "exchange/JotFiles.h"

namespace kalv::test {

namespace fs = std::filesystem;

namespace {

// Actions of up to this many writes fail at each of them.
constexpr int kEveryWrite = 120;
// Of up to this many disks a power cut can leave, each is tried.
constexpr std::size_t kEveryCut = 48;

// A debate of round r: sides, room, judges in the slots given, and with
// `decided` a full ballot of each judge.
void debate(Tournament& t, int r, int aff, int neg, std::vector<int> judges, int room, bool decided) {
  for (int side = 1; side <= 2; ++side) {
    const int team = side == 1 ? aff : neg;
    t.Opponent(team, r) = static_cast<Int>(side == 1 ? neg : aff);
    t.DebateSide(team, r) = static_cast<Int>(side);
    t.DebateRoom(team, r) = static_cast<Int>(room);
    for (std::size_t s = 0; s < judges.size(); ++s) {
      const int slot = static_cast<int>(s) + 1;
      t.BallotJudge(team, r, slot) = static_cast<Int>(judges[s]);
      if (!decided) continue;
      t.BallotDecision(team, r, slot) = static_cast<Int>(side == 1 ? 1 : 2);
      t.Speaker1Points(team, r, slot) = side == 1 ? 28.5f : 27;
      t.Speaker2Points(team, r, slot) = side == 1 ? 28 : 26.5f;
      t.Speaker1Rank(team, r, slot) = static_cast<Int>(side == 1 ? 1 : 3);
      t.Speaker2Rank(team, r, slot) = static_cast<Int>(side == 1 ? 2 : 4);
    }
  }
}

bool Listed(const TableNames& tables, const std::string& table) {
  return std::find(tables.begin(), tables.end(), table) != tables.end();
}
bool ListedOrAll(const TableNames& tables, const std::string& table) { return tables.empty() || Listed(tables, table); }

// Round `round` of record `team` belongs to the contestant: every round but
// round 9 while the quads hold it (where the record holds a seed position),
// whose third speakers' entries the quads never use.
bool OwnRound(const Tournament& before, const TablePart& p) {
  return p.b <= LastOwnRound(before) || Listed({"Speaker3Points", "ReplyPoints", "Speaker3Rank"}, p.table);
}

// The places a row's next start runs in.
std::vector<StartAt> StartPlaces(const SaveRow& row) {
  if (!row.startsAnywhere) return {StartAt::InPlace};
  return {std::begin(kEveryStartPlace), std::end(kEveryStartPlace)};
}

// The data files among `files` (a folder's, by path), by bare name.
std::map<std::string, std::string> DataFilesOf(const Files& files, const std::string& dataFolder) {
  std::map<std::string, std::string> data;
  const std::string prefix = dataFolder + "/";
  for (const auto& [path, bytes] : files)
    if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
      data[path.substr(prefix.size())] = bytes;
  return data;
}

}  // namespace

const TableNames kPairingTables = {"Opponent", "DebateSide",    "RoundOutcome",
                                   "PullFlag", "PairedBracket", "BracketMark"};
const TableNames kPlaceTables = {"DebateRoom", "DebateFlight"};
const TableNames kJudgeTables = {"BallotJudge"};
const TableNames kResultTables = {"BallotDecision", "Speaker1Points", "Speaker2Points", "Speaker3Points",
                                  "ReplyPoints",    "Speaker1Rank",   "Speaker2Rank",   "Speaker3Rank"};
const TableNames kRoundTables = kPairingTables + kPlaceTables + kJudgeTables + kResultTables;
const TableNames kPrefTables = {"TeamJudgePref", "TeamJudgeElimPref", "TeamJudgeBlock", "TeamTeamBlock"};
const TableNames kElimTables = {"ElimTeam",    "ElimJudge",    "ElimVote",  "ElimRoom",
                                "ElimAdvance", "ElimSideFlag", "ElimFlight"};

Named SettingLines(std::vector<int> lines) {
  std::string what = "lines";
  for (int l : lines) what += " " + std::to_string(l);
  return {what + " of TOURN.DAT", [lines](const TablePart& p, const Tournament&) {
            return p.of == TablePart::Of::Setting && std::find(lines.begin(), lines.end(), p.a) != lines.end();
          }};
}

Named AnyEntryOf(TableNames tables) {
  return {"every entry of the tables",
          [tables](const TablePart& p, const Tournament&) { return Listed(tables, p.table); }};
}

Named DataFile(std::string name) {
  return {name,
          [name](const TablePart& p, const Tournament&) { return p.of == TablePart::Of::File && p.table == name; }};
}

Named Everything() {
  return {"everything", [](const TablePart&, const Tournament&) { return true; }};
}

namespace {
Named EntriesOf(TablePart::Of of, int n, const char* what, TableNames only) {
  return {what + std::to_string(n), [of, n, only](const TablePart& p, const Tournament&) {
            return p.of == of && p.a == n && ListedOrAll(only, p.table);
          }};
}
}  // namespace

Named SchoolEntries(int school, TableNames only) {
  return EntriesOf(TablePart::Of::School, school, "school ", std::move(only));
}
Named TeamEntries(int team, TableNames only) {
  return EntriesOf(TablePart::Of::Team, team, "contestant ", std::move(only));
}
Named JudgeEntries(int judge, TableNames only) {
  return EntriesOf(TablePart::Of::Judge, judge, "judge ", std::move(only));
}
Named RoomEntries(int room, TableNames only) { return EntriesOf(TablePart::Of::Room, room, "room ", std::move(only)); }

Named NewEntrants(TablePart::Of of) {
  return {"new entrants", [of](const TablePart& p, const Tournament& t) {
            if (p.of != of || !IsEntity(p.a - (of == TablePart::Of::School ? kMaxEntity : 0))) return false;
            switch (of) {
              case TablePart::Of::School: return !IsNamed(t.SchoolName[p.a - kMaxEntity]);
              case TablePart::Of::Team: return !IsNamed(t.TeamName[p.a]);
              case TablePart::Of::Judge: return !IsNamed(t.JudgeName[p.a]);
              case TablePart::Of::Room: return !IsNamed(t.RoomName[p.a]);
              default: return false;
            }
          }};
}

Named FormerPlaces(int team) {
  const Named places = PlacesOf(team);
  return {"the places of the deleted number " + std::to_string(team),
          [team, places](const TablePart& p, const Tournament& t) {
            return !IsNamed(t.TeamName[team]) && places.covers(p, t);
          }};
}

Named PlacesOf(int team) {
  const Named links = PartnerLinksTo(team);
  return {"the places of number " + std::to_string(team), [team, links](const TablePart& p, const Tournament& t) {
            using O = TablePart::Of;
            switch (p.of) {
              case O::Round:
                if (RoundHeldByQuads(t, p.b)) {
                  const int upper = QuadsUpperOf(p.a);
                  return QuadsTeamAt(t, upper) == team || QuadsTeamAt(t, QuadsOpposite(upper)) == team;
                }
                return p.a != team && t.Opponent(p.a, p.b) == team &&
                       Listed(kPairingTables + kPlaceTables + kJudgeTables, p.table);
              case O::Elim: return t.ElimTeam(p.a, p.b, p.c, 1) == team || t.ElimTeam(p.a, p.b, p.c, 2) == team;
              case O::Team: return links.covers(p, t);
              default: return false;
            }
          }};
}

Named PartnerLinksTo(int team) {
  return {"the partner links to number " + std::to_string(team), [team](const TablePart& p, const Tournament& t) {
            return p.of == TablePart::Of::Team && p.table == "PartnerTeam" && t.PartnerTeam[p.a] == team;
          }};
}

Named EveryEntrant(TablePart::Of of, TableNames only) {
  return {"every entrant's entries",
          [of, only](const TablePart& p, const Tournament&) { return p.of == of && ListedOrAll(only, p.table); }};
}

Named Contestant(int team) {
  return {"number " + std::to_string(team) + " of the contestants", [team](const TablePart& p, const Tournament& t) {
            using O = TablePart::Of;
            switch (p.of) {
              case O::Team:
              case O::TeamJudge: return p.a == team;
              case O::TeamTeam: return p.a == team || p.b == team;
              case O::Round: return p.a == team && OwnRound(t, p);
              default: return false;
            }
          }};
}

Named Judge(int judge) {
  return {"judge " + std::to_string(judge) + " and its columns", [judge](const TablePart& p, const Tournament&) {
            return (p.of == TablePart::Of::Judge && p.a == judge) || (p.of == TablePart::Of::TeamJudge && p.b == judge);
          }};
}

Named PrefRows(TableNames tables, int team, int judge) {
  return {"preference rows", [tables, team, judge](const TablePart& p, const Tournament&) {
            return (p.of == TablePart::Of::TeamJudge || p.of == TablePart::Of::TeamTeam) && Listed(tables, p.table) &&
                   (team == 0 || p.a == team) && (judge == 0 || p.b == judge);
          }};
}

Named TeamRounds(int team, int round, TableNames only) {
  return {"round " + std::to_string(round) + " of contestant " + std::to_string(team),
          [team, round, only](const TablePart& p, const Tournament& t) {
            return p.of == TablePart::Of::Round && p.a == team && (round == 0 ? OwnRound(t, p) : p.b == round) &&
                   ListedOrAll(only, p.table);
          }};
}

Named RoundOf(int round, int division, TableNames only) {
  return {"round " + std::to_string(round) + " of division " + std::to_string(division),
          [round, division, only](const TablePart& p, const Tournament& t) {
            return p.of == TablePart::Of::Round && (round == 0 || p.b == round) && OwnRound(t, p) &&
                   (division == 0 || t.TeamDivision[p.a] == division) && ListedOrAll(only, p.table);
          }};
}

Named JudgeSeats(int judge, int round) {
  return {"the seats of judge " + std::to_string(judge) + " in round " + std::to_string(round),
          [judge, round](const TablePart& p, const Tournament& t) {
            if (p.table != "BallotJudge" || p.b != round) return false;
            for (int k = 1; k <= kMaxSlot; ++k)
              if (t.BallotJudge(p.a, round, k) == judge) return true;
            return false;
          }};
}

Named QuadsRound(TableNames only) {
  return {"the quads round", [only](const TablePart& p, const Tournament&) {
            return p.of == TablePart::Of::Round && p.b == kQuadsRound && ListedOrAll(only, p.table);
          }};
}

Named ElimDebates(int level, int division, int debate, TableNames only) {
  return {"elimination level " + std::to_string(level),
          [level, division, debate, only](const TablePart& p, const Tournament&) {
            return p.of == TablePart::Of::Elim && (level == 0 || p.a == level) && (division == 0 || p.b == division) &&
                   (debate == 0 || p.c == debate) && ListedOrAll(only, p.table);
          }};
}

Names ListOf(TablePart::Of of) {
  using O = TablePart::Of;
  switch (of) {
    case O::School:
      return {EveryEntrant(O::School), EveryEntrant(O::Team, {"TeamSchool"}), EveryEntrant(O::Judge, {"JudgeSchool"})};
    case O::Team: return {EveryEntrant(O::Team), AnyEntryOf(kRoundTables + TableNames{"ElimTeam"} + kPrefTables)};
    case O::Judge:
      return {EveryEntrant(O::Judge),
              AnyEntryOf({"BallotJudge", "ElimJudge", "TeamJudgePref", "TeamJudgeElimPref", "TeamJudgeBlock"})};
    case O::Room: return {EveryEntrant(O::Room), AnyEntryOf({"DebateRoom", "ElimRoom"})};
    default: return {};
  }
}

std::string SaveTable::unlikeTheNextStart() const {
  auto memory = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  auto fresh = std::make_unique<DataTables>(static_cast<const DataTables&>(*loaded()));
  BlankUnnamedEntrants(*memory, *fresh);
  if (memory->AppFolder != fresh->AppFolder || memory->PPrefPath != fresh->PPrefPath) return "the paths";
  return PartsText(ChangedParts(*fresh, *memory));
}

namespace {
// Whether the entry is an entrant's own while it has a name in neither.
bool OfAnEntrantWithoutName(const TablePart& p, const DataTables& before, const DataTables& after) {
  using O = TablePart::Of;
  const EntityTable<std::string>* a = nullptr;
  const EntityTable<std::string>* b = nullptr;
  int n = p.a;
  switch (p.of) {
    case O::School: a = &before.SchoolName, b = &after.SchoolName, n -= kMaxEntity; break;
    case O::Team: a = &before.TeamName, b = &after.TeamName; break;
    case O::Judge: a = &before.JudgeName, b = &after.JudgeName; break;
    case O::Room: a = &before.RoomName, b = &after.RoomName; break;
    default: return false;
  }
  return IsEntity(n) && !IsNamed((*a)[n]) && !IsNamed((*b)[n]);
}
}  // namespace

std::string SaveTable::Unnamed(const Tournament& before, const Tournament& after, const Names& names) {
  std::vector<TablePart> unnamed;
  for (const TablePart& p : ChangedParts(before, after)) {
    if (p.of == TablePart::Of::Decoded || OfAnEntrantWithoutName(p, before, after)) continue;
    bool named = false;
    for (const Named& n : names) named = named || n.covers(p, before);
    if (!named) unnamed.push_back(p);
  }
  return PartsText(unnamed);
}

std::string SaveTable::UnnamedInFiles(const Tournament& before, const Files& was, const Files& now,
                                      const Names& names) {
  std::map<TablePart, bool> covered;
  std::string text;
  int shown = 0;
  for (const ChangedBytes& c : ChangedFileBytes(was, now, before.dataFolder())) {
    auto [it, fresh] = covered.try_emplace(c.part, false);
    if (fresh)
      for (const Named& n : names)
        if ((it->second = n.covers(c.part, before))) break;
    if (it->second) continue;
    if (++shown <= 8) text += (text.empty() ? "" : "; ") + c.text();
  }
  if (shown > 8) text += " and " + std::to_string(shown - 8) + " more";
  return text;
}

void SaveTable::SetUp() {
  FormatAllFiles(t, folder.path());
  storeLine(1, "Save Table Invitational");
  storeLine(2, "Springfield");
  storeLine(3, "March 1-2");
  storeLine(4, "Open");
  storeLine(5, "Novice");
  setFormat('1', 2, 1);
  storeLine(10, "PPPLLL    PPPLLL");
  storeLine(13, "QQ");
  storeLine(14, "QSF   QSF");
  storeLine(15, "0000");

  // Schools 401-406; teams 1-8 (division 1) and 9-12 (division 2), two a school.
  for (int s = 1; s <= 6; ++s) {
    SchoolRecord r;
    r.name = "School " + std::to_string(400 + s);
    r.regionText = std::to_string(1 + s % 2);
    openData(t, kSchoolFile).write(s, r.encode());
    openData(t, kCityFile).write(s, "City " + std::to_string(s));
  }
  for (int n = 1; n <= 12; ++n) {
    TeamRecord r;
    r.name = "Team " + std::to_string(n);
    r.code = "T" + std::to_string(n);
    r.speaker1 = "First " + std::to_string(n);
    r.speaker2 = "Second " + std::to_string(n);
    r.rating = std::to_string(1 + n % 3);
    r.school = std::to_string(401 + (n - 1) / 2);
    r.division = n <= 8 ? 1 : 2;
    openData(t, kTeamFile).write(n, r.encode());
  }
  for (int j = 1; j <= 10; ++j) {
    JudgeRecord r;
    r.name = "Judge " + std::to_string(j);
    r.school = j <= 6 ? std::to_string(400 + j) : "";
    r.prelim.fill(true);
    r.elim.fill(true);
    r.divisions.fill(true);
    r.rating = "ABC"[j % 3];
    r.committed = 6;
    r.hired = j > 6 ? '1' : '0';
    r.hiredRounds = j > 6 ? 6 : 0;
    openData(t, kJudgeFile).write(j, r.encode());
  }
  for (int m = 1; m <= 8; ++m) {
    RoomRecord r;
    r.name = "Room " + std::to_string(100 + m);
    r.building = '1';
    r.prelim.fill(true);
    r.elim.fill(true);
    r.divisions.fill(true);
    r.access = '2';
    openData(t, kRoomFile).write(m, r.encode());
  }
  NoteRecord note;
  note.rounds[0] = true;
  note.text = "A note";
  for (const FileShape* f : {&kTeamNotesFile, &kJudgeNotesFile, &kRoomNotesFile})
    openData(t, *f).write(1, note.encode());
  openData(t, kJudgeNotesFile).write(kMaxEntity, "Write the reason for your decision.");
  ResetDataTables(t);
  LoadDataFiles(t);
  // A whole copy of the data folder taken now, kept by the operator.
  CheckpointJournal();
  earlier_ = DataFilesOf(files(), t.dataFolder());

  // Round 1 decided, round 2 paired and judged; preferences and blocks.
  debate(t, 1, 1, 2, {7}, 1, true);
  debate(t, 1, 3, 4, {8}, 2, true);
  debate(t, 1, 5, 6, {9}, 3, true);
  debate(t, 1, 7, 8, {10}, 4, true);
  debate(t, 1, 9, 10, {1}, 5, true);
  debate(t, 1, 11, 12, {2}, 6, true);
  debate(t, 2, 4, 1, {9}, 1, false);
  debate(t, 2, 2, 3, {10}, 2, false);
  debate(t, 2, 8, 5, {7}, 3, false);
  debate(t, 2, 6, 7, {8}, 4, false);
  debate(t, 2, 12, 9, {3}, 5, false);
  debate(t, 2, 10, 11, {4}, 6, false);
  for (int n = 1; n <= 12; ++n) SaveTeamResults(t, n);
  for (int n = 1; n <= 12; ++n)
    for (int j = 1; j <= 10; ++j) {
      t.TeamJudgePref(n, j) = static_cast<Int>(1 + (n + j) % 6);
      t.TeamJudgeElimPref(n, j) = static_cast<Int>(1 + (n * j) % 6);
    }
  t.TeamJudgeBlock(1, 10) = 1;
  t.TeamTeamBlock(1, 5) = t.TeamTeamBlock(5, 1) = 1;
  for (PrefKind k : {PrefKind::Prelim, PrefKind::Elim, PrefKind::Block, PrefKind::TeamBlock})
    for (int n = 1; n <= 12; ++n)
      openData(t, PrefFile(k)).write(n, EncodePrefRow(t, k, n, k == PrefKind::TeamBlock ? 12 : 10));

  // Division 1's quarterfinals seeded, one judge and a room each.
  const int seeds[4][2] = {{1, 8}, {4, 5}, {2, 7}, {3, 6}};
  t.CurrentElimRound = 3;
  t.CurrentDivision = 1;
  for (int d = 1; d <= 4; ++d) {
    t.ElimTeam(3, 1, d, 1) = static_cast<Int>(seeds[d - 1][0]);
    t.ElimTeam(3, 1, d, 2) = static_cast<Int>(seeds[d - 1][1]);
    t.ElimJudge(3, 1, d, 1) = static_cast<Int>(6 + d);
    t.ElimRoom(3, 1, d) = static_cast<Int>(d);
    t.CurrentElimDebate = static_cast<Int>(d);
    SaveElimDebate(t);
  }
  ResetDataTables(t);
  LoadDataFiles(t);
  t.CurrentDivision = 1;
  t.CurrentRound = 1;
  t.rng.seed(11);

  // The folder the history's backup goes to, there before any run.
  fs::create_directories(folder.path() + "/HistoryBackup");
  base_ = std::make_unique<Tournament>(t);
  baseFiles_ = files();
  screens = std::make_unique<ScreenManager>(session);
  session.screens = screens.get();
}

void SaveTable::TearDown() {
  closeScreens();
  screens.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SaveTable::storeLine(int line, const std::string& text) { StoreTournLine(t, line, text); }

std::unique_ptr<Tournament> SaveTable::loaded() const {
  auto r = makeTournament();
  SetAppFolder(*r, t.AppFolder);
  EXPECT_EQ(LoadDataFiles(*r).outcome, LoadOutcome::Loaded);
  r->TournLines[kInUseLine] = t.TournLines[kInUseLine];
  r->AnotherCopyOpen = t.AnotherCopyOpen;
  return r;
}

void SaveTable::setFormat(char format, int divisions, int judges) {
  storeLine(8, " " + std::to_string(judges) + std::to_string(divisions) + std::string(1, format));
  DecodeFormatLine(t);
}

KalvScreen* SaveTable::open(const std::string& name) {
  KalvScreen* s = screens->show(name);
  EXPECT_NE(s, nullptr) << name;
  if (!s) return nullptr;
  s->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(s)) << name;
  QCoreApplication::processEvents();
  opened_ = s;
  return s;
}

void SaveTable::click(const std::string& button) { ScreenDriver(opened_).click(button); }

void SaveTable::type(const std::string& box, const std::string& text) {
  ScreenDriver(opened_).setText(box, QString::fromStdString(text));
}

void SaveTable::answer(std::initializer_list<bool> yesNo) { dialogs.yesNo = yesNo; }

void SaveTable::deleteTeam(int n) {
  TeamEditor e(t, dialogs);
  t.CurrentTeam = static_cast<Int>(n);
  e.ShowTeam();
  e.clearRecord();
}

std::string SaveTable::roundsUnlikeTheNextStart() const {
  const auto fresh = loaded();
  std::string differ;
  auto note = [&](bool same, const std::string& what) {
    if (!same) differ += (differ.empty() ? "" : " ") + what;
  };
  // Round 9 of records 1-128 may hold a quads seed position, whatever the
  // plan says.
  auto none = [&](const auto& table, int team) {
    const int lastRound = team <= kQuadsPositions ? kQuadsRound - 1 : LastOwnRound(t);
    for (int r = 1; r <= lastRound; ++r) {
      if constexpr (std::decay_t<decltype(table)>::kRank == 2) {
        if (table(team, r) != 0) return false;
      } else {
        for (int k = 1; k <= kMaxSlot; ++k)
          if (table(team, r, k) != 0) return false;
      }
    }
    return true;
  };
  note(t.MaxSchool == fresh->MaxSchool, "MaxSchool");
  note(t.MaxTeam == fresh->MaxTeam, "MaxTeam");
  note(t.MaxJudge == fresh->MaxJudge, "MaxJudge");
  note(t.MaxRoom == fresh->MaxRoom, "MaxRoom");
  std::vector<int> unnamed;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (Trim(t.TeamName[team]).empty()) unnamed.push_back(team);
  auto compare = [&](const auto& mine, const auto& loaded, const char* name) {
    note(mine == loaded, name);
    for (int team : unnamed)
      note(none(mine, team), name + (" of number " + std::to_string(team) + ", which has no name"));
  };
  compare(t.Opponent, fresh->Opponent, "Opponent");
  compare(t.DebateRoom, fresh->DebateRoom, "DebateRoom");
  compare(t.DebateSide, fresh->DebateSide, "DebateSide");
  compare(t.RoundOutcome, fresh->RoundOutcome, "RoundOutcome");
  compare(t.PullFlag, fresh->PullFlag, "PullFlag");
  compare(t.DebateFlight, fresh->DebateFlight, "DebateFlight");
  compare(t.PairedBracket, fresh->PairedBracket, "PairedBracket");
  compare(t.BracketMark, fresh->BracketMark, "BracketMark");
  compare(t.BallotJudge, fresh->BallotJudge, "BallotJudge");
  compare(t.BallotDecision, fresh->BallotDecision, "BallotDecision");
  compare(t.Speaker1Points, fresh->Speaker1Points, "Speaker1Points");
  compare(t.Speaker2Points, fresh->Speaker2Points, "Speaker2Points");
  compare(t.Speaker3Points, fresh->Speaker3Points, "Speaker3Points");
  compare(t.ReplyPoints, fresh->ReplyPoints, "ReplyPoints");
  compare(t.Speaker1Rank, fresh->Speaker1Rank, "Speaker1Rank");
  compare(t.Speaker2Rank, fresh->Speaker2Rank, "Speaker2Rank");
  compare(t.Speaker3Rank, fresh->Speaker3Rank, "Speaker3Rank");
  return differ;
}

void SaveTable::closeScreens() {
  if (!screens) return;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* s = qobject_cast<KalvScreen*>(w)) {
      s->hide();
      s->deleteLater();
    }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  screens = std::make_unique<ScreenManager>(session);
  session.screens = screens.get();
}

const Files& SaveTable::files() const {
  RefreshFolderFiles(folder.path(), folder_);
  return folder_;
}

void SaveTable::putFiles(const std::map<std::string, std::string>& now,
                         const std::map<std::string, std::string>& wanted) {
  PutFolderFiles(folder.path(), now, wanted);
}

void SaveTable::restore(const State& s) {
  closeScreens();
  // A journal an earlier run kept goes with the files it was written for.
  CheckpointJournal();
  putFiles(files(), s.files);
  t = *s.tables;
  dialogs.messages.clear();
  dialogs.yesNo.clear();
  dialogs.inputs.clear();
  dialogs.files.clear();
  dialogs.ended = 0;
}

void SaveTable::restoreBase() { restore({std::make_unique<Tournament>(*base_), baseFiles_}); }

bool SaveTable::attempt(const SaveRow& row, std::string& report) {
  report.clear();
  bool failed = false;
  try {
    row.action();
  } catch (const FileError& e) {
    failed = true;
    report = e.message();
  } catch (const ProgramEnded&) {}
  closeScreens();
  std::vector<std::string> texts;
  std::string rest = row.failureText.empty() ? "Nothing was saved" : row.failureText;
  for (std::size_t bar; (bar = rest.find('|')) != std::string::npos; rest.erase(0, bar + 1))
    texts.push_back(rest.substr(0, bar));
  texts.push_back(rest);
  for (const auto& m : dialogs.messages)
    for (const std::string& text : texts)
      if (m.text.find(text) != std::string::npos) {
        failed = true;
        report = m.text;
      }
  return failed;
}

std::string OffTheDataFileList(const std::string& dataFolder, const std::set<std::string>& written) {
  static const std::set<std::string> textFiles = [] {
    std::set<std::string> names;
    // The registration lists' text copies.
    names.insert({kSchoolCodesFileName, "TextContestants", "TextJudges"});
    // The results' transfer file, the judge fit report and the XML export.
    names.insert({"TranNet.txt", "JudgeFit", "TourneyData.xml"});
    // The preference screens' e-mail sheet and judge list.
    names.insert({"EmailBlank", "CorvaneJudgeList.txt"});
    // The district screen's settings.
    names.insert("d1stuff");
    // The school numbers of a Joy of Tournaments import, written and never
    // read.
    names.insert(kTransferFileName);
    // The text copies of each division's results, schedule and speakers.
    for (int d = 1; d <= kMaxDivision; ++d) {
      const std::string n = std::to_string(d);
      names.insert({"ResultD" + n, "SchedD" + n, "SpeakerListD" + n + ".txt"});
    }
    return names;
  }();
  std::string off;
  for (const std::string& path : written) {
    const fs::path p(path);
    if (p.parent_path().lexically_normal() != fs::path(dataFolder).lexically_normal()) continue;
    const std::string name = p.filename().string();
    if (name == kJournalName || name == kFolderIdName || journal::IsDataFileName(name) || textFiles.count(name))
      continue;
    off += " " + name;
  }
  return off;
}

void SaveTable::run(const std::vector<SaveRow>& rows) {
  const State base{std::make_unique<Tournament>(*base_), baseFiles_};
  const History inTurn[] = {History::Nothing, History::Saved, History::FailedSave, History::Backup};
  std::size_t turn = 0;
  for (const SaveRow& row : rows) {
    SCOPED_TRACE(row.what);
    // Each run starts from the stored tournament and the row's preparation
    // (which may leave a screen open); `before` is what the action meets.
    State before{std::make_unique<Tournament>(*base_), {}};
    auto prepare = [&] {
      restore(base);
      if (row.prepare) row.prepare();
      *before.tables = t;
      before.files = files();
      dialogs.messages.clear();
    };

    // Without a fault the action writes, and reports nothing.
    prepare();
    std::string report;
    int writes = 0;
    {
      WriteFaults count;
      EXPECT_FALSE(attempt(row, report)) << report;
      writes = count.writes;
      // The journal judges every record file the action writes.
      EXPECT_EQ(OffTheDataFileList(t.dataFolder(), count.written), "")
          << "the action writes files into the data folder that the journal does not judge";
    }
    EXPECT_GT(writes, 0) << "the action wrote nothing";
    if (!row.mayWriteNothingNew) EXPECT_NE(files(), before.files) << "the action changed no file";
    // Every named team's results record holds what memory holds.
    if (!row.memoryAhead && fileExists(t.dataPath(kPResultFile.name))) {
      auto stored = makeTournament();
      for (int team = 1; team <= std::min<int>(t.MaxTeam, kMaxEntity); ++team) {
        if (Trim(t.TeamName[team]).empty()) continue;
        ApplyPrelimRecord(*stored, team, openData(t, kPResultFile).read(team));
        EXPECT_TRUE(EncodePrelimRecord(*stored, team) == EncodePrelimRecord(t, team))
            << "team " << team << "'s results are not stored";
      }
    }

    // An action that ends the program (a restore) leaves the folder to the
    // next start, and memory as it was.
    if (dialogs.ended == 0) {
      if (!row.memoryAhead) {
        EXPECT_EQ(roundsUnlikeTheNextStart(), "") << "memory is not what the next start loads";
        EXPECT_EQ(unlikeTheNextStart(), "") << "memory is not what the next start loads";
      }
      // Nothing but what the action names has changed, in memory or in the
      // files.
      EXPECT_EQ(Unnamed(*before.tables, t, row.names), "") << "the action changed what it does not name";
      EXPECT_EQ(UnnamedInFiles(*before.tables, before.files, files(), row.names), "")
          << "the action changed bytes of the files it does not name";
    }
    // A backup taken now, a copy of the files as they stand, is one the
    // restore takes: every file of the shape the program gives it.
    EXPECT_EQ(CheckRestoreFolder(t.dataFolder()), "") << "a backup taken now would be refused";

    // Every write fails once; of an action that writes hundreds of alike
    // records one by one, the first and last twenty and every tenth part
    // between.
    std::vector<int> ks;
    for (int k = 1; k <= writes; ++k)
      if (writes <= kEveryWrite || k <= 20 || k > writes - 20 || k % (writes / 10) == 0) ks.push_back(k);
    for (int k : ks) {
      prepare();
      {
        WriteFaults faults;
        faults.failWrite(k);
        EXPECT_TRUE(attempt(row, report)) << "write " << k << " of " << writes << " failed unreported";
      }
      const std::string tables = DifferingTables(t, row.dropsPending ? *loaded() : *before.tables);
      EXPECT_EQ(tables, "") << "write " << k << " of " << writes << " failed: tables changed";
      const Files& now = files();
      if (now != before.files) {
        std::string changed;
        for (const auto& [path, bytes] : now) {
          auto it = before.files.find(path);
          if (it == before.files.end() || it->second != bytes) changed += " " + fs::path(path).filename().string();
        }
        for (const auto& [path, bytes] : before.files)
          if (!now.count(path)) changed += " -" + fs::path(path).filename().string();
        ADD_FAILURE() << "write " << k << " of " << writes << " failed: files changed:" << changed;
      }
      if (!tables.empty() || now != before.files) break;  // one report a row is enough
    }
    // After its history, killed before each write, and cut off by the power.
    const History h = row.history == History::InTurn ? inTurn[turn++ % 4] : row.history;
    SCOPED_TRACE("history " + std::to_string(static_cast<int>(h)));
    killTable(row, prepare, h);
    powerCuts(row, prepare, h);
  }
  restore(base);
}

Files SaveTable::wholeState() const {
  const std::string journal = t.dataPath(kJournalName);
  Files f;
  for (const auto& [path, bytes] : files())
    if (path != journal) f.emplace_hint(f.end(), path, bytes);
  return f;
}

void SaveTable::Run::done(Files files) {
  ++reports;
  for (Whole& w : wholes)
    if (w.until > reports - 1) w.until = reports - 1;
  wholes.push_back({std::move(files), 0, 1 << 30});
}

void SaveTable::Run::failed(Files files) {
  ++reports;
  wholes.push_back({std::move(files), 0, reports - 1});
}

namespace {
// `files` with `text` (blank-padded to `length`) over record `n` of the file `path`.
Files withRecord(Files files, const std::string& path, int length, int n, const std::string& text) {
  std::string record = text;
  record.resize(static_cast<std::size_t>(length), ' ');
  files[path].replace(static_cast<std::size_t>((n - 1) * length), record.size(), record);
  return files;
}
}  // namespace

void SaveTable::history(History h, Run& run, PowerCutModel* model) {
  auto done = [&] {
    run.done(wholeState());
    if (model) model->reported();
  };
  switch (h) {
    case History::Saved:
    case History::FailedSave: {
      SaveOperation saved(t);
      StoreTournLine(t, 3, "Saved before the action");
      saved.commit();
      done();
      if (h == History::Saved) break;
      // The third write (the record, TOURN.DAT, TeamNotes.DAT) fails halfway.
      const std::string line = "A save that fails", note = "A note of a save that fails";
      // The files' mark it would have given them is drawn from what it
      // writes: any whole mark of the folder is taken for it.
      Files wouldBe = withRecord(withRecord(wholeState(), t.dataPath(kTournFile.name), kTournFile.length, 2, line),
                                 t.dataPath(kTeamNotesFile.name), kTeamNotesFile.length, 3, note);
      wouldBe.erase(t.dataPath(kFolderIdName));
      std::unique_ptr<WriteFaults> faults;
      if (model) model->failWrite(3);
      else (faults = std::make_unique<WriteFaults>())->failWrite(3);
      try {
        SaveOperation failing(t);
        StoreTournLine(t, 2, line);
        openData(t, kTeamNotesFile).write(3, note);
        failing.commit();
        ADD_FAILURE() << "the failing save of the history went through";
      } catch (const FileError& e) { EXPECT_EQ(e.outcome(), FileError::Outcome::NothingSaved) << e.message(); }
      run.failed(std::move(wouldBe));
      if (model) model->reported();
      break;
    }
    case History::Backup:
      EXPECT_EQ(ReportText(BackupDataFiles(t, folder.path() + "/HistoryBackup", CopyWholeFile), RunKind::Backup), "");
      done();
      break;
    default: break;
  }
}

std::string SaveTable::recovered(StartAt at, JournalRecovery& r) {
  std::string failed;
  StartedAt(at, t.dataFolder(), elsewhere.path(), [&](const std::string& there) {
    try {
      r = RecoverJournal(there);
    } catch (const FileError& e) { failed = "the recovery failed: " + e.message(); }
  });
  return failed;
}

std::string SaveTable::recoveredAs(const Run& run, int reports, Files& now, StartAt at,
                                   const std::string* markPutBack) {
  JournalRecovery r;
  const std::string failed = recovered(at, r);
  RefreshFolderFiles(folder.path(), now);
  if (!failed.empty()) return failed;
  const std::string text = RecoveryMessage(r).joined();
  if (r.kind == JournalRecovery::Kind::SetAside || r.kind == JournalRecovery::Kind::NotAJournal)
    return "the recovery could not use the journal: " + text;
  if (now.count(t.dataPath(kJournalName))) return "the journal stayed";
  // The files carry the mark the run's saves left them, wherever they are.
  if (!markPutBack && text.find("did not carry the mark") != std::string::npos)
    return "the start said untruly: " + text;
  // A finished save's journal tells where it was made (a journal cut off
  // before its header was whole cannot).
  const bool came = text.find("Since then the KALVData folder has") != std::string::npos;
  if (came ? at == StartAt::InPlace : at != StartAt::InPlace && r.kind == JournalRecovery::Kind::Finished)
    return "the start did not say truly where the folder came from: " + text;
  // The data folder must be wholly one of the folders; files outside it too,
  // unless the start said they were not finished.
  const std::string data = t.dataFolder() + "/";
  auto inData = [&](const std::string& path) { return path.rfind(data, 0) == 0; };
  // A folder without the files' mark (a save that failed, composed by hand)
  // takes any whole mark with the folder's value.
  const std::string markPath = t.dataPath(kFolderIdName);
  auto anyMark = [&](const std::string& bytes) {
    const Files& first = run.wholes.front().files;
    auto was = first.find(markPath);
    return was != first.end() && bytes.size() == was->second.size() && bytes.compare(0, 24, was->second, 0, 24) == 0;
  };
  // A folder without a mark before the run (a new folder) has its value
  // drawn by the run's first save, anew each time the action runs: any
  // whole mark of this version stands for the one a folder of the run holds.
  const bool drawn = !run.wholes.front().files.count(markPath);
  auto marks = [&](const std::string& a, const std::string& b) {
    return a == b || (markPutBack && b == *markPutBack) ||
           (drawn && a.size() == b.size() && a.compare(0, 8, "KALVFLD2") == 0 && b.compare(0, 8, a, 0, 8) == 0);
  };
  auto same = [&](const Files& a, bool dataPart) {
    auto x = a.cbegin();
    auto y = now.cbegin();
    const bool markFree = dataPart && !a.count(markPath);
    for (;;) {
      while (x != a.cend() && inData(x->first) != dataPart) ++x;
      while (y != now.cend() && inData(y->first) != dataPart) ++y;
      if (markFree && y != now.cend() && y->first == markPath) {
        if (!anyMark(y->second)) return false;
        ++y;
        continue;
      }
      if (x == a.cend() || y == now.cend()) return x == a.cend() && y == now.cend();
      if (x->first == markPath && y->first == markPath) {
        if (!marks(x->second, y->second)) return false;
        ++x, ++y;
        continue;
      }
      if (x->first != y->first || x->second != y->second) return false;
      ++x, ++y;
    }
  };
  bool dataWhole = false, outsideWhole = r.outsideUnfinished;
  const Files* before = nullptr;
  for (const Whole& w : run.wholes) {
    if (reports < w.from || reports > w.until) continue;
    if (!before) before = &w.files;
    if (!dataWhole && same(w.files, true)) dataWhole = true;
    if (!outsideWhole && same(w.files, false)) outsideWhole = true;
  }
  if (dataWhole && outsideWhole) return {};
  const Files& after = run.wholes.back().files;
  if (!before) before = &after;
  std::string changed;
  for (const auto& [path, bytes] : now) {
    auto b = before->find(path), a = after.find(path);
    bool likeBefore = b != before->end() && b->second == bytes, likeAfter = a != after.end() && a->second == bytes;
    if (!likeBefore || !likeAfter)
      changed += " " + fs::path(path).filename().string() +
                 (likeBefore  ? "(before)"
                  : likeAfter ? "(after)"
                              : "(neither)");
  }
  for (const auto& [path, bytes] : *before)
    if (!now.count(path)) changed += " -" + fs::path(path).filename().string();
  return "a mix of before and after:" + changed;
}

const SaveTable::DataFiles& SaveTable::anotherTournament() {
  if (another_.empty()) {
    CheckpointJournal();
    auto other = makeTournament();
    FormatAllFiles(*other, anotherPlace_.path());
    StoreTournLine(*other, 1, "Another Invitational");
    CheckpointJournal();
    another_ = DataFilesOf(FolderFiles(other->dataFolder()), other->dataFolder());
    SetJournalFolder(t.dataFolder());
  }
  return another_;
}

SaveTable::DataFiles SaveTable::savedInACopy(const Files& from, const std::function<void()>& save) {
  // The copy runs on its own: nothing of this run's journal is its.
  ForgetJournalOfRun();
  putFiles(files(), from);
  const std::string markPath = t.dataPath(kFolderIdName);
  auto mark = from.find(markPath);
  {
    WriteTransaction copy;
    save();
    copy.commit();
  }
  CheckpointJournal();
  DataFiles data = DataFilesOf(files(), t.dataFolder());
  // A copy that went on under the version before leaves that version's mark
  // as it was.
  if (mark != from.end() && mark->second.compare(0, 8, "KALVFLD1") == 0) data[kFolderIdName] = mark->second;
  return data;
}

std::vector<SaveTable::WentOn> SaveTable::filesThatWentOn(const Files& before, const Files& after) {
  std::vector<WentOn> kinds;
  const DataFiles was = DataFilesOf(before, t.dataFolder()), is = DataFilesOf(after, t.dataFolder());
  // A copy of the folder taken before the action made a save of its own.
  if (was.count(kTournFile.name))
    kinds.push_back({"a copy's own save", savedInACopy(before, [&] {
                       openData(t, kTournFile).write(3, "Saved in a copy of the folder");
                       openData(t, kTeamNotesFile).write(4, "A note saved in the copy");
                     })});
  // A copy that finished the action undid it, as the screens undo: every
  // record written back as it was, what the action added blanked (a file
  // never shortened, a file it made left there blank), a file it removed
  // made again.
  const DataFiles undone = savedInACopy(after, [&] {
    for (const auto& [name, bytes] : is) {
      if (name == kFolderIdName) continue;
      auto w = was.find(name);
      if (w != was.end() && w->second == bytes) continue;
      const std::string& back = w == was.end() ? std::string() : w->second;
      const std::size_t length = std::max(back.size(), bytes.size());
      if (length > 0) RecordFile(t.dataPath(name), static_cast<int>(length)).write(1, back);
    }
    for (const auto& [name, bytes] : was)
      if (name != kFolderIdName && !is.count(name)) writeFileBytes(t.dataPath(name), bytes);
  });
  kinds.push_back({"a copy's undo of the action", undone});
  // A copy that finished the action added a school.
  kinds.push_back({"a school a copy added", savedInACopy(after, [&] {
                     SchoolRecord r;
                     r.name = "School of the copy";
                     r.regionText = "1";
                     openData(t, kSchoolFile).write(7, r.encode());
                     openData(t, kCityFile).write(7, "City of the copy");
                   })});
  // The program's backup of the earlier moment, copied back by hand: the
  // files of its set that the folder held then.
  DataFiles backup;
  for (const BackupFile* f : BackupOrder())
    if (earlier_.count(f->shape->name)) backup[f->shape->name] = earlier_.at(f->shape->name);
  for (const char* name : BackupTextFiles())
    if (earlier_.count(name)) backup[name] = earlier_.at(name);
  kinds.push_back({"the program's backup of an earlier moment put back", backup});
  kinds.push_back({"a whole copy of the folder from an earlier moment put back", earlier_});
  kinds.push_back({"another tournament's files", anotherTournament()});
  return kinds;
}

std::string SaveTable::setAsideOn(const Files& put, StartAt at) {
  JournalRecovery r;
  const std::string failed = recovered(at, r);
  const Files& now = files();
  if (!failed.empty()) return failed;
  const std::string text = RecoveryMessage(r).joined();
  if (r.kind != JournalRecovery::Kind::SetAside) return "the journal was not set aside: " + text;
  for (const char* untrue : {"The change was complete", "hold it whole", "has been undone"})
    if (text.find(untrue) != std::string::npos) return "the start said untruly: " + text;
  if (at == StartAt::InPlace && text.find("Since then the KALVData folder has") != std::string::npos)
    return "the start said untruly where the folder came from: " + text;
  // Nothing is written: the files as they were brought back, the journal
  // kept aside whole (`put` with the journal under the name it was kept as).
  const std::string journal = t.dataPath(kJournalName), aside = t.dataPath(r.keptAs);
  auto kept = [&](const std::string& path) -> const std::string* {
    static const std::string none;
    if (path == aside) {
      auto j = put.find(journal);
      return j == put.end() ? &none : &j->second;
    }
    auto k = path == journal ? put.end() : put.find(path);
    return k == put.end() ? nullptr : &k->second;
  };
  std::string changed;
  for (const auto& [path, bytes] : now) {
    const std::string* k = kept(path);
    if (!k || *k != bytes) changed += " " + fs::path(path).filename().string();
  }
  // What is kept and not there, in the order of the names.
  auto missing = [&](const std::string& path) {
    if (!now.count(path)) changed += " -" + fs::path(path).filename().string();
  };
  bool asideTold = false;
  for (const auto& [path, bytes] : put) {
    if (!asideTold && aside < path) {
      missing(aside);
      asideTold = true;
    }
    if (path != journal && path != aside) missing(path);
  }
  if (!asideTold) missing(aside);
  if (changed.empty()) return {};
  return "the start wrote into the files:" + changed + " (" + text + ")";
}

SaveTable::WentOnStarts SaveTable::startsAfterFilesWentOn(const std::string& cut, StartAt at, const Files& disk,
                                                          const Run& run, int reports, const Files& before,
                                                          const Files& after) {
  const std::string journal = t.dataPath(kJournalName), markPath = t.dataPath(kFolderIdName);
  // Only a journal that holds a save is finished on the disk as it stands.
  if (!disk.count(journal)) return WentOnStarts::NoSave;
  putFiles(files(), disk);
  {
    const JournalRecovery r = ReplayJournal(t.dataFolder());
    if (r.kind != JournalRecovery::Kind::Finished && r.kind != JournalRecovery::Kind::Nothing)
      return WentOnStarts::NoSave;
  }
  // Files each of which is, block by block, as one of the run's folders
  // holds it (or the folder before the row's preparation), at a length one
  // of them gives it (an undo that puts back
  // every byte; a backup where the action rewrites the blocks that differ
  // with what the backup holds there) are what a power cut in the journal's
  // own saves can leave (a block of 512 bytes written or not, zeros where
  // the length reached the disk before the bytes): nothing tells them from
  // its own, and they are left out.
  constexpr std::size_t kBlock = 512;
  auto ownFiles = [&](const DataFiles& brought) {
    for (const auto& [name, bytes] : brought) {
      // The mark decides nothing; nor does a file beside the data files.
      if (name == kFolderIdName || !journal::IsDataFileName(name)) continue;
      std::vector<const std::string*> versions;
      for (const Whole& w : run.wholes)
        if (auto f = w.files.find(t.dataPath(name)); f != w.files.end()) versions.push_back(&f->second);
      // The folder as each run begins, before the row's preparation: where
      // the journal begins when the preparation saves.
      if (auto f = baseFiles_.find(t.dataPath(name)); f != baseFiles_.end()) versions.push_back(&f->second);
      if (std::none_of(versions.begin(), versions.end(),
                       [&](const std::string* v) { return v->size() == bytes.size(); }))
        return false;
      for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
        const std::string_view block = std::string_view(bytes).substr(at, kBlock);
        const bool own = block.find_first_not_of('\0') == std::string_view::npos ||
                         std::any_of(versions.begin(), versions.end(), [&](const std::string* v) {
                           return v->size() > at && std::string_view(*v).substr(at, kBlock) == block;
                         });
        if (!own) return false;
      }
    }
    return true;
  };
  // The disk with the files brought back over it, and put back to the disk
  // after each (what they replaced kept aside, not copied again).
  Files put = disk;
  for (const WentOn& w : filesThatWentOn(before, after)) {
    std::optional<bool> own;
    for (const bool withMark : {true, false}) {
      if (withMark && !w.files.count(kFolderIdName)) continue;
      if (!own) own = ownFiles(w.files);
      if (*own) continue;
      std::vector<std::pair<std::string, std::optional<std::string>>> replaced;
      for (const auto& [name, bytes] : w.files) {
        if (!withMark && name == kFolderIdName) continue;
        const std::string path = t.dataPath(name);
        auto p = put.find(path);
        replaced.emplace_back(path, p == put.end() ? std::nullopt : std::optional<std::string>(std::move(p->second)));
        put[path] = bytes;
      }
      putFiles(files(), put);
      const std::string wrong = setAsideOn(put, at);
      for (auto& [path, was] : replaced) {
        if (was) put[path] = std::move(*was);
        else put.erase(path);
      }
      if (!wrong.empty()) {
        ADD_FAILURE() << cut << ", then " << w.what << (withMark ? " with" : " without") << " their mark, "
                      << StartPlaceText(at) << ": " << wrong;
        return WentOnStarts::Failed;
      }
    }
  }
  // The mark alone put back to an earlier one of the folder's files (not
  // where the folder had another before the action: a new folder's, the
  // version before's).
  auto was = before.find(markPath);
  auto earlier = earlier_.find(kFolderIdName);
  if (was == before.end() || earlier == earlier_.end() || was->second.compare(0, 24, earlier->second, 0, 24) != 0)
    return WentOnStarts::Passed;
  put[markPath] = earlier->second;
  putFiles(files(), put);
  Files now = std::move(put);
  const std::string mix = recoveredAs(run, reports, now, at, &earlier->second);
  if (!mix.empty()) {
    ADD_FAILURE() << cut << ", then the mark alone put back to an earlier one, " << StartPlaceText(at) << ": " << mix;
    return WentOnStarts::Failed;
  }
  return WentOnStarts::Passed;
}

void SaveTable::killTable(const SaveRow& row, const std::function<void()>& prepare, History h) {
  auto act = [&] {
    std::string ignored;
    attempt(row, ignored);
  };
  // The journal stays between saves, as in the program.
  FlushesTakenOver flushes;
  Run run;
  Files before;  // the folder as the action finds it
  auto begin = [&] {
    prepare();
    run = Run(wholeState());
    history(h, run, nullptr);
    before = wholeState();
  };
  // Where the action ends.
  begin();
  act();
  CheckpointJournal();
  const Files after = wholeState();
  // The disk as a kill before each write leaves it.
  begin();
  const std::vector<Files> disks = DisksBeforeEachWrite(folder.path(), act);
  CheckpointJournal();
  Run whole = std::move(run);       // (the next begin() starts `run` afresh)
  whole.wholes.push_back({after});  // not reported: the action is cut off
  const int writes = static_cast<int>(disks.size());
  EXPECT_GT(writes, 0) << "the action wrote nothing after its history";
  Files now = files();
  for (std::size_t i = 0; i < disks.size(); ++i)
    for (const StartAt at : StartPlaces(row)) {
      putFiles(now, disks[i]);
      const std::string mix = recoveredAs(whole, whole.reports, now, at);
      if (!mix.empty()) {
        ADD_FAILURE() << "killed before write " << i + 1 << " of " << writes << ", " << StartPlaceText(at) << ": "
                      << mix;
        return;  // one report a row is enough
      }
    }
  // And a real process killed at one of them.
  begin();
  const int k = RealKill(writes);
  EXPECT_TRUE(RunKilledBeforeWrite(k, act)) << "killed before write " << k << ": the child hung";
  const Files killed = files();
  for (const StartAt at : StartPlaces(row)) {
    putFiles(now, killed);
    const std::string mix = recoveredAs(whole, whole.reports, now, at);
    if (!mix.empty()) {
      ADD_FAILURE() << "killed before write " << k << " of " << writes << ", " << StartPlaceText(at) << ": " << mix;
      return;
    }
  }
  // And files that went on without the journal brought back beside it, in
  // place (the power cuts' start them moved).
  startsAfterFilesWentOn("killed before write " + std::to_string(k) + " of " + std::to_string(writes), StartAt::InPlace,
                         killed, whole, whole.reports, before, after);
}

void SaveTable::powerCuts(const SaveRow& row, const std::function<void()>& prepare, History h) {
  prepare();
  Run run(wholeState());
  PowerCutModel model(folder.path());
  history(h, run, &model);
  const Files before = wholeState();
  std::string report;
  EXPECT_FALSE(attempt(row, report)) << report;
  model.reported();
  run.done(wholeState());
  // The idle checkpoint the program makes a moment later.
  CheckpointJournal();
  model.stop();
  {
    Files last = model.flushed();
    last.erase(t.dataPath(kJournalName));
    EXPECT_EQ(last, run.wholes.back().files) << "the last flush leaves the action on the disk";
  }
  // Of many disks, the first and last ones and some between.
  const std::size_t n = model.count();
  Files now = files();
  for (std::size_t i : SomeCuts(n, kEveryCut))
    for (const StartAt at : StartPlaces(row)) {
      const int reported = model.put(i, now);
      const std::string mix = recoveredAs(run, reported, now, at);
      if (!mix.empty()) {
        ADD_FAILURE() << "power cut " << i + 1 << " of " << n << " (" << reported << " reported), "
                      << StartPlaceText(at) << ": " << mix;
        return;
      }
    }
  // And files that went on without the journal brought back beside the
  // journal of the latest of those disks that holds a save, the folder
  // moved before the start (the kills' start them in place).
  const std::vector<std::size_t> cuts = SomeCuts(n, kEveryCut);
  for (auto i = cuts.rbegin(); i != cuts.rend(); ++i) {
    const PowerCutModel::Cut cut = model.cut(*i);
    const WentOnStarts w =
        startsAfterFilesWentOn("power cut " + std::to_string(*i + 1) + " of " + std::to_string(n), StartAt::Moved,
                               cut.disk, run, cut.reported, before, run.wholes.back().files);
    if (w != WentOnStarts::NoSave) break;
  }
}

}  // namespace kalv::test
