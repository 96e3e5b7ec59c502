#include "SaveTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QCoreApplication>
#include <QTest>

#include <filesystem>

#include "Crashes.h"
#include "ScreenDriver.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveJournal.h"
#include "data/Savers.h"
#include "data/Settings.h"

namespace kalv::test {

namespace fs = std::filesystem;

namespace {

// Actions of up to this many writes fail at each of them.
constexpr int kEveryWrite = 120;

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

}  // namespace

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

std::map<std::string, std::string> SaveTable::files() const { return FolderFiles(folder.path(), true); }

void SaveTable::putFiles(const std::map<std::string, std::string>& now,
                         const std::map<std::string, std::string>& wanted) {
  PutFolderFiles(folder.path(), now, wanted);
}

void SaveTable::restore(const State& s) {
  closeScreens();
  putFiles(files(), s.files);
  t = *s.tables;
  dialogs.messages.clear();
  dialogs.yesNo.clear();
  dialogs.inputs.clear();
  dialogs.files.clear();
}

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

void SaveTable::run(const std::vector<SaveRow>& rows) {
  const State base{std::make_unique<Tournament>(*base_), baseFiles_};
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
    }
    const Files after = files();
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
      const auto now = files();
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
    // Killed before each write, and cut off by the power after each flush.
    killTable(row, prepare, before.files, after, writes);
    powerCuts(row, prepare, before.files, after);
  }
  restore(base);
}

std::string SaveTable::recoveredAs(const Files& before, const Files& after) {
  try {
    RecoverJournal(t.dataFolder());
  } catch (const FileError& e) { return "the recovery failed: " + e.message(); }
  const Files now = files();
  if (now == before || now == after) return {};
  std::string changed;
  for (const auto& [path, bytes] : now) {
    auto b = before.find(path), a = after.find(path);
    bool likeBefore = b != before.end() && b->second == bytes, likeAfter = a != after.end() && a->second == bytes;
    if (!likeBefore || !likeAfter)
      changed += " " + fs::path(path).filename().string() +
                 (likeBefore  ? "(before)"
                  : likeAfter ? "(after)"
                              : "(neither)");
  }
  for (const auto& [path, bytes] : before)
    if (!now.count(path)) changed += " -" + fs::path(path).filename().string();
  return "a mix of before and after:" + changed;
}

void SaveTable::killTable(const SaveRow& row, const std::function<void()>& prepare, const Files& before,
                          const Files& after, int writes) {
  auto act = [&] {
    std::string ignored;
    attempt(row, ignored);
  };
  // The disk as a kill before each write leaves it.
  prepare();
  const std::vector<Files> disks = DisksBeforeEachWrite(folder.path(), act);
  EXPECT_EQ(static_cast<int>(disks.size()), writes) << "the action wrote otherwise than without a fault";
  for (std::size_t i = 0; i < disks.size(); ++i) {
    putFiles(files(), disks[i]);
    const std::string mix = recoveredAs(before, after);
    if (!mix.empty()) {
      ADD_FAILURE() << "killed before write " << i + 1 << " of " << writes << ": " << mix;
      return;  // one report a row is enough
    }
  }
  // And a real process killed at one of them.
  prepare();
  const int k = RealKill(writes);
  putFiles(files(), before);
  EXPECT_TRUE(RunKilledBeforeWrite(k, act)) << "killed before write " << k << ": the child hung";
  const std::string mix = recoveredAs(before, after);
  if (!mix.empty()) ADD_FAILURE() << "killed before write " << k << " of " << writes << ": " << mix;
}

void SaveTable::powerCuts(const SaveRow& row, const std::function<void()>& prepare, const Files& before,
                          const Files& after) {
  prepare();
  std::vector<Files> cuts;
  {
    PowerCutModel model(folder.path());
    std::string report;
    EXPECT_FALSE(attempt(row, report)) << report;
    // The idle checkpoint the program makes a moment later.
    CheckpointJournal();
    cuts = model.cuts();
  }
  EXPECT_EQ(files(), after) << "the action did not end as it does without the model";
  // Each disk a power cut can leave once; of many, the first and last three
  // and two between.
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < cuts.size(); ++i)
    if (i == 0 || cuts[i] != cuts[i - 1]) at.push_back(i);
  if (at.size() > 8) {
    std::vector<std::size_t> some(at.begin(), at.begin() + 3);
    some.push_back(at[at.size() / 3]);
    some.push_back(at[2 * at.size() / 3]);
    some.insert(some.end(), at.end() - 3, at.end());
    at = some;
  }
  for (std::size_t i : at) {
    putFiles(files(), cuts[i]);
    const std::string mix = recoveredAs(before, after);
    if (!mix.empty()) {
      ADD_FAILURE() << "power cut after flush " << i + 1 << " of " << cuts.size() << ": " << mix;
      break;
    }
  }
  if (!cuts.empty()) EXPECT_EQ(cuts.back(), after) << "the last flush leaves the action on the disk";
}

}  // namespace kalv::test
