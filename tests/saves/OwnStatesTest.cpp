// Every state the program itself leaves is finished by the next start.
//
// A journal of three saves: a ballot, the same ballot corrected (before the
// schedule message is deleted: a message of four long lines instead), and
// the last save, of one of six kinds: the ballot of a debate whose records
// share blocks with the first, the message deleted (its file cut short), an
// entry list of sixty contestants, a formatting, a restore of a backup, the
// blank preference sheets written again into JPREF. The data folder holds
// besides the program's own sheets in JPREF, and the operator's notes and a
// folder of his own.
//
// Between the last save and the next start (StoppedInTheSave): a kill
// before each write and flush of the last save, and after its report; a
// power cut before its record reached the disk, and after it was reported
// done, keeping each block of 512 bytes of every file written since its last
// flush, and its length, as on the disk or at any later moment, each
// independently (every block as on the disk, every block at its last
// version, each one block kept late, then disks drawn with a fixed seed); a
// write of the last save failing half-way, its put-back whole and killed
// before each of its writes, or with one of its writes cut half-way and
// going on to its end, then killed before each later one. And
// (StoppedInTheStart) the start itself, on the stops where it has most to
// write, killed before each of its steps and flushes or cut by a power cut
// at any of them, then started again, and once killed again. Each start runs
// in place, on a copy, on the folder moved or on another computer, with the
// operator's files as they were, taken out, or added to (the program's
// sheets taken out with them), in turn. Of many stops, SomeCuts picks.
//
// Every start leaves the program's files of the data folder exactly as the
// last save whose record is whole in the journal leaves them (the saves
// before it where its record was cut off or taken back), writes nothing
// else (JPREF, the operator's files, the files beside the data folder stay
// as the stop left them), never sets the journal aside, and says only what
// is so: it says it finished a change where it wrote one, undid one only
// where its record was cut off, tells where the folder came from only where
// it came from elsewhere, and tells of sheets it did not see finished,
// without calling a folder of KALVData outside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Crashes.h"
#include "SaveTable.h"
#include "Support.h"
#include "ballots/SingleBallot.h"
#include "data/DisplayState.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/SaveJournal.h"
#include "data/maint/BackupRestore.h"
#include "data/shell/StartUp.h"
#include "entry/JudgeEntry.h"
#include "entry/PrefFiles.h"
#include "exchange/EntryListUpload.h"
#include "printouts/TournSchedule.h"

namespace kalv::test {
namespace {

namespace fs = std::filesystem;

// The last save of the journal.
enum class LastSave { Ballot, MessageCut, Upload, Formatting, Restore, Sheets };
const char* LastSaveText(LastSave s) {
  switch (s) {
    case LastSave::Ballot: return "a ballot";
    case LastSave::MessageCut: return "the schedule message deleted, which cuts its file short";
    case LastSave::Upload: return "an entry list of sixty contestants";
    case LastSave::Formatting: return "a formatting of every file";
    case LastSave::Restore: return "a restore of a backup";
    case LastSave::Sheets: return "blank preference sheets written into JPREF";
  }
  return "";
}
// Where the program stops: in the last save (a kill, a power cut, a failed
// write and its put-back), or in a start that finishes the journal.
enum class StopIn { TheSave, TheStart };

// How many of each kind of stop are tried (of more, SomeCuts picks).
constexpr std::size_t kKills = 40, kBlockSingles = 24, kBlockDrawn = 16, kFailedWrites = 10, kPutBackCuts = 8,
                      kPutBackKills = 3, kKillBases = 16, kStartKills = 12, kSecondStartKills = 4;

// The operator's own entries of the data folder (its notes, a folder of his
// own) and what another program leaves there.
const char* const kNotes = "notes.txt";
const char* const kOwnFolder = "Mine";
const char* const kCopyBeside = "TEAM.DAT.bak";
const char* const kOtherProgram = ".cache";

// A disk the program leaves, and whether the journal on it holds the last
// save's record whole (which the start then finishes).
struct OwnStop {
  std::string what;
  Files disk;
  const Files* whole = nullptr;  // the folder (the journal aside) as the saves whose records are whole leave it
  bool lastWhole = false;        // the last save's record is whole
};

class OwnStates : public SaveTable, public ::testing::WithParamInterface<std::tuple<LastSave, StopIn>> {
 protected:
  LastSave last() const { return std::get<0>(GetParam()); }
  std::string data() const { return t.dataFolder(); }
  std::string journal() const { return t.dataPath(kJournalName); }
  std::string backup() const { return folder.path() + "/Backup"; }

  // A file of the data folder that the program writes (not the journal, nor
  // the operator's): the next start leaves it as the saves do.
  bool programs(const std::string& path) const {
    const std::string in = data() + "/";
    if (path.rfind(in, 0) != 0 || path.find('/', in.size()) != std::string::npos) return false;
    const std::string name = path.substr(in.size());
    return name != kJournalName && name != kNotes && name != kCopyBeside;
  }

  // The stored tournament, with the program's sheets in JPREF, the
  // operator's files, and for a restore its backup, then the journal begun
  // by the two saves before the last.
  void prepare() {
    restoreBase();
    ForgetJournalOfRun();
    SetJournalFolder(data());
    // The sheets written before judge 2's name was corrected.
    WriteSheetFiles(BlankSheetFiles(t, PrefScale::Nine, {"4", "4", "4", "4", "4", "", "", "", "2"}));
    {
      JudgeEditor e(t, dialogs);
      t.CurrentJudge = 2;
      e.ShowJudge();
      e.f.name = "Judge Two";
      e.SaveJudge();
    }
    putFile(t.dataPath(kNotes), "Ask the caterer about Saturday.\r\n");
    putFile(t.dataPath(std::string(kOwnFolder) + "/plan.txt"), "Rooms 101-108: keys at the desk.\r\n");
    if (last() == LastSave::Restore) {
      fs::create_directories(backup());
      BackupDataFiles(t, backup(), CopyWholeFile);
      StoreTournLine(t, 1, "Changed since the backup");
      openData(t, kTeamFile).write(20, "A team entered since the backup");
    }
    CheckpointJournal();
  }
  // The ballot of round 2's debate that `judge` judges (judge 9: contestants
  // 4 and 1; judge 10: 2 and 3), as the ballot screen saves it, with the
  // speakers' names.
  void ballot(int judge, bool affWins, const std::array<std::string, 4>& points,
              const std::array<std::string, 4>& names) {
    t.CurrentRound = 2;
    ballots::FindBallot(t, std::to_string(judge));
    t.ScreenOption = kScreenOptionSpeakerNames;
    TypedDecisions typed;
    ballots::RecordDecision(t, typed, affWins);
    BallotBoxes b;
    b.points = points;
    b.ranks = {"1", "2", "3", "4"};
    ballots::SaveBallot(t, affWins ? "Aff" : "Neg", b, names, typed);
  }
  // The two saves before the last: a ballot, then the same ballot
  // corrected, or (before the message is deleted) a message under the
  // schedules of four long lines. The last save of the ballot kind is the
  // ballot of the debate whose records share blocks of TEAM.DAT and
  // PResult.DAT with it.
  void history() {
    ballot(9, false, {"26", "27", "28", "29"}, {"First", "Entered", "Speaker", "Names"});
    if (last() != LastSave::MessageCut) {
      ballot(9, true, {"29", "28", "27", "26"}, {"Corrected", "Speaker", "Names", "Here"});
      return;
    }
    std::string message;
    for (int line = 1; line <= 4; ++line)
      message += (line > 1 ? "\r\n" : "") + std::string(330, static_cast<char>('a' + line));
    StoreScheduleMessage(t, message);
  }
  void act() {
    try {
      switch (last()) {
        case LastSave::Ballot: ballot(10, true, {"28", "27", "26", "25"}, {"Renamed", "Speakers", "Of", "Both"}); break;
        case LastSave::MessageCut: StoreScheduleMessage(t, ""); break;
        case LastSave::Upload: {
          std::vector<std::string> lines;
          for (int n = 1; n <= 60; ++n)
            lines.push_back("Entered " + std::to_string(n) + ";" + std::to_string(1 + n % 2) + ";First " +
                            std::to_string(n) + ";Second " + std::to_string(n));
          EXPECT_EQ(ApplyEntryList(t, EntryListKind::Teams, lines), std::nullopt);
          break;
        }
        case LastSave::Formatting: FormatAllFiles(t, t.AppFolder); break;
        case LastSave::Restore:
          answer({true});
          dialogs.files = {backup()};
          RunRestore(t, dialogs, true);
          break;
        case LastSave::Sheets:
          WriteSheetFiles(BlankSheetFiles(t, PrefScale::Nine, {"4", "4", "4", "4", "4", "", "", "", "2"}));
          break;
      }
    } catch (const FileError&) {
    } catch (const ProgramEnded&) {}
  }

  Files without(Files f, const std::string& path) const {
    f.erase(path);
    return f;
  }

  // One run of the saves, the last one watched. A kill's moments are
  // counted: in a run without a failure each write and flush of the last
  // save, else each write of its put-back after the one cut; and its end.
  struct Watch {
    int failAt = 0;                   // the write of the last save that fails half-way (0: none)
    int backCutAt = 0;                // the write of its put-back cut half-way, which goes on (0: none)
    bool moments = false;             // what a power cut keeps, before its record's flush and after its report
    std::function<bool(int)> killAt;  // which kill moments (counted from 1) to take the disk of
  };
  struct Watched {
    std::vector<std::pair<std::string, Files>> kills;
    std::optional<UnflushedVersions::Moment> beforeRecord, afterReport;
    std::string record;  // the journal as the last save's record left it ("" when it never was whole)
    long long journalBefore = -1;
    int writes = 0, backWrites = 0, killMoments = 0;
    Files before, after;  // the folder before and after the last save (the journal aside)
  };
  Watched watch(const Watch& w) {
    prepare();
    Watched out;
    bool inAct = false;
    std::optional<UnflushedVersions> versions;
    if (w.moments) versions.emplace(folder.path());
    Files now;
    auto kill = [&](const std::string& what) {
      ++out.killMoments;
      if (!w.killAt || !w.killAt(out.killMoments)) return;
      RefreshFolderFiles(folder.path(), now);
      out.kills.emplace_back(what, now);
    };
    auto file = [](const std::string& path) { return fs::path(path).filename().string(); };
    SetDiskFlush(true);
    SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
      if (a.finishing) return std::nullopt;
      if (versions) versions->take();
      if (!inAct) return std::nullopt;
      if (a.puttingBack) {
        ++out.backWrites;
        if (out.backWrites > w.backCutAt)
          kill("killed before put-back write " + std::to_string(out.backWrites) + " (" + file(a.path) + ")");
        if (out.backWrites == w.backCutAt) return WriteVerdict{a.size / 2, EIO};
        return std::nullopt;
      }
      ++out.writes;
      // The last save's first write after its record (not a save after it
      // failed).
      if (out.record.empty() && a.path != journal() && (w.failAt == 0 || out.writes <= w.failAt) &&
          fileExists(journal()))
        out.record = fileBytes(journal());
      if (w.failAt == 0) kill("killed before write " + std::to_string(out.writes) + " (" + file(a.path) + ")");
      if (out.writes == w.failAt) return WriteVerdict{a.size / 2, EIO};
      return std::nullopt;
    });
    SetFlushHook([&](const std::string& path) {
      if (versions) {
        versions->take();
        if (inAct && path == journal() && !out.beforeRecord) out.beforeRecord = versions->moment();
        // The first flush of a data file: the checkpoint after the report.
        if (inAct && !out.record.empty() && !out.afterReport && programs(path)) out.afterReport = versions->moment();
        versions->flushed(path);
      }
      if (inAct && w.failAt == 0) kill("killed before the flush of " + file(path));
      return std::optional<int>(0);
    });
    history();
    out.before = without(files(), journal());
    out.journalBefore = fileExists(journal()) ? static_cast<long long>(fileBytes(journal()).size()) : -1;
    inAct = true;
    act();
    inAct = false;
    if (versions && !out.afterReport) {
      versions->take();
      out.afterReport = versions->moment();
    }
    kill(w.failAt == 0 ? "killed after the save was reported done" : "killed after the save ended");
    out.after = without(files(), journal());
    SetWriteFaultHook({});
    SetFlushHook({});
    CheckpointJournal();
    SetDiskFlush(false);
    ForgetJournalOfRun();
    SetJournalFolder(data());
    return out;
  }
  // Takes the moments `picked` (indices from 0) of SomeCuts.
  static std::function<bool(int)> Picked(const std::vector<std::size_t>& picked) {
    return [picked](int moment) {
      return std::find(picked.begin(), picked.end(), static_cast<std::size_t>(moment - 1)) != picked.end();
    };
  }

  // Whether the journal on `disk` holds the last save's record whole, the
  // record as a run left it in `record`.
  bool holdsRecord(const Files& disk, const std::string& record) const {
    auto j = disk.find(journal());
    return !record.empty() && j != disk.end() && j->second.size() >= record.size() &&
           j->second.compare(0, record.size(), record) == 0;
  }
  // A stop of a run: the next start must leave the program's files as the
  // last save leaves them where its record is whole on the disk, else as
  // the saves before it left them (`without`); a disk without a journal
  // (the checkpoint after a long save removed it) as the run left them.
  OwnStop stopOf(std::string what, Files disk, const Watched& run, const Files& without) const {
    if (!disk.count(journal())) {
      const bool done = run.after == lastWhole_;
      return {std::move(what), std::move(disk), &run.after, done};
    }
    const bool whole = holdsRecord(disk, run.record);
    return {std::move(what), std::move(disk), whole ? &lastWhole_ : &without, whole};
  }

  // The operator's entries as the next start finds them: stop `i` takes the
  // `i`-th of these in turn.
  static constexpr int kSurroundings = 4;
  std::string surround(int which, Files& disk) const {
    auto drop = [&](const std::string& prefix) {
      for (auto it = disk.begin(); it != disk.end();)
        it = it->first.rfind(prefix, 0) == 0 ? disk.erase(it) : std::next(it);
    };
    switch (which) {
      case 1:
        drop(t.dataPath(kNotes));
        drop(t.dataPath(kOwnFolder) + "/");
        return "the operator's notes and folder taken out";
      case 2: {
        auto team = disk.find(t.dataPath(kTeamFile.name));
        disk[t.dataPath(kCopyBeside)] = team == disk.end() ? std::string() : team->second;
        disk[t.dataPath(kOtherProgram) + "/"];
        disk[t.dataPath(kOtherProgram) + "/index"] = std::string(700, '\x07');
        disk[t.dataPath(kNotes)] += "And the buses.\r\n";
        return "a copy of TEAM.DAT and another program's folder put in, the notes changed";
      }
      case 3:
        drop(t.dataPath("JPREF") + "/");
        disk[t.dataPath("Old sheets") + "/"];
        disk[t.dataPath("Old sheets/T1")] = "401 Team 1\r\n";
        return "the sheets taken out of JPREF, a folder of old sheets put in";
      default: return "the operator's files as they were";
    }
  }

  // The next start on `stop` at `at`: "" when it left the folder as it must
  // and said only what is so, else what went wrong. `again`: a start that
  // finishes what a start cut off began.
  std::string startOn(const OwnStop& stop, StartAt at, bool again) {
    PutFolderFiles(folder.path(), files(), stop.disk);
    JournalRecovery r;
    std::string failed;
    StartedAt(at, data(), elsewhere.path(), [&](const std::string& there) {
      try {
        r = RecoverJournal(there);
      } catch (const FileError& e) { failed = "the start failed: " + e.message(); }
    });
    const Files& now = files();
    if (!failed.empty()) return failed;
    const std::string text = RecoveryMessage(r).joined();
    using K = JournalRecovery::Kind;
    if (r.kind != K::Nothing && r.kind != K::Finished && r.kind != K::Undone)
      return "the start did not use the journal: " + text;
    // What the folder must hold: the program's files as the saves leave them,
    // everything else as the stop left it (looked up there, not copied).
    auto expectedAt = [&](const std::string& path) -> const std::string* {
      const Files& from = programs(path) ? *stop.whole : stop.disk;
      auto e = programs(path) || path != journal() ? from.find(path) : from.end();
      return e == from.end() ? nullptr : &e->second;
    };
    // The paths it must hold, in order.
    std::vector<const std::string*> expected;
    for (auto d = stop.disk.begin(), w = stop.whole->begin(); d != stop.disk.end() || w != stop.whole->end();) {
      const bool fromDisk = w == stop.whole->end() || (d != stop.disk.end() && d->first < w->first);
      const std::string& path = fromDisk ? d->first : w->first;
      if (fromDisk) ++d;
      else ++w;
      if (fromDisk ? !programs(path) && path != journal() : programs(path)) expected.push_back(&path);
    }
    bool asExpected = now.size() == expected.size();
    for (auto n = now.begin(); asExpected && n != now.end(); ++n) {
      const std::string* e = expectedAt(n->first);
      asExpected = e && *e == n->second;
    }
    if (!asExpected) {
      std::string differ;
      for (const auto& [path, bytes] : now) {
        const std::string* e = expectedAt(path);
        if (e && *e == bytes) continue;
        auto was = stop.disk.find(path);
        differ += " " + path.substr(folder.path().size() + 1) +
                  (!e                                               ? "(not to be there)"
                   : was != stop.disk.end() && was->second == bytes ? "(as the stop left it)"
                                                                    : "(other bytes)");
      }
      for (const std::string* path : expected)
        if (!now.count(*path)) differ += " -" + path->substr(folder.path().size() + 1);
      return std::string("the folder is not as ") + (stop.lastWhole ? "the last save" : "the saves before it") +
             " leave it:" + differ + " (" + text + ")";
    }
    // What it says.
    for (const char* untrue : {"have been changed since without it", "did not carry the mark"})
      if (text.find(untrue) != std::string::npos) return "the start said untruly: " + text;
    bool wrote = false;  // a data file (the mark aside) was not yet as it is now
    const std::string mark = t.dataPath(kFolderIdName);
    for (const std::string* path : expected) {
      if (!programs(*path) || *path == mark) continue;
      auto was = stop.disk.find(*path);
      wrote = wrote || was == stop.disk.end() || was->second != *expectedAt(*path);
    }
    for (const auto& [path, bytes] : stop.disk) wrote = wrote || (programs(path) && path != mark && !expectedAt(path));
    if (r.kind == K::Undone && stop.lastWhole) return "the start undid a save whose record is whole: " + text;
    if (r.kind == K::Nothing && wrote) return "the start wrote into the data files and said nothing: " + text;
    if (r.kind == K::Finished && !wrote && !again) return "the start said it finished what no file lacked: " + text;
    const bool came = text.find("Since then the KALVData folder has") != std::string::npos;
    if (came ? at == StartAt::InPlace : at != StartAt::InPlace && r.kind == K::Finished)
      return "the start did not say truly where the folder came from: " + text;
    // Sheets of the last save not as it wrote them are told as not
    // finished; a folder inside the KALVData folder is not said to be
    // outside it.
    if (stop.lastWhole && !r.outsideUnfinished && last() == LastSave::Sheets) {
      const std::string jpref = t.dataPath("JPREF") + "/";
      bool there = false, whole = true;
      for (const auto& [path, bytes] : lastWhole_) {
        if (path.rfind(jpref, 0) != 0 || path == jpref) continue;
        auto was = stop.disk.find(path);
        there = there || was != stop.disk.end();
        whole = whole && was != stop.disk.end() && was->second == bytes;
      }
      if (there && !whole) return "the start did not tell of the sheets it had not finished: " + text;
    }
    if (r.outsideUnfinished && text.find("outside the KALVData folder") != std::string::npos)
      for (const std::string& path : r.outsideFiles)
        if (path.rfind(data() + "/", 0) == 0) return "the start said a folder of KALVData is outside it: " + text;
    return {};
  }

  // The next start on `s`, at a place and among surroundings of its own
  // (taken in turn over the stops of the case).
  void start(const OwnStop& s, bool again = false) {
    const int n = turn_++;
    OwnStop put = s;
    const StartAt at = kEveryStartPlace[n % 4];
    const std::string around = surround(n / 4 % kSurroundings, put.disk);
    SCOPED_TRACE(s.what + "; " + around + "; " + StartPlaceText(at));
    const std::string wrong = startOn(put, at, again);
    ++starts_;
    if (!wrong.empty()) ADD_FAILURE() << wrong;
  }

  // The run of the saves without a fault: the folder before and after the
  // last save, and what a power cut keeps.
  Watched cleanRun() {
    Watched clean = watch({0, 0, true, {}});
    lastWhole_ = clean.after;
    beforeLast_ = clean.before;
    EXPECT_GT(clean.journalBefore, 0) << "the journal does not hold the saves before the last";
    EXPECT_FALSE(clean.record.empty()) << "the last save wrote no file after its record";
    EXPECT_NE(clean.after, clean.before) << "the last save changed nothing";
    EXPECT_TRUE(clean.beforeRecord) << "no moment before the last save's record reached the disk";
    return clean;
  }
  // The disks a kill leaves at the moments `picked` of the run without a fault.
  Watched killedAt(const Watched& clean, const std::vector<std::size_t>& picked) {
    Watched killed = watch({0, 0, false, Picked(picked)});
    EXPECT_TRUE(killed.after == clean.after) << "the saves do not leave the same files each time they run";
    return killed;
  }

  // The stops of the last save, each started from.
  void saveStops() {
    const Watched clean = cleanRun();
    // Killed before each write and flush, and after its report.
    const Watched killed = killedAt(clean, SomeCuts(static_cast<std::size_t>(clean.killMoments), kKills));
    for (const auto& [what, disk] : killed.kills)
      start(stopOf(what + " of " + std::to_string(clean.writes), disk, killed, beforeLast_));
    kills_ = killed.kills.size();
    // Cut off by the power before the last save's record was flushed, and
    // after it was reported done.
    const unsigned seed = 104 + 10 * static_cast<unsigned>(last());
    const struct {
      const char* what;
      const std::optional<UnflushedVersions::Moment>& moment;
    } moments[] = {{"a power cut before the last save's record reached the disk", clean.beforeRecord},
                   {"a power cut after the last save was reported done", clean.afterReport}};
    for (const auto& m : moments) {
      if (!m.moment) continue;
      const BlockCuts cuts(*m.moment, kBlockSingles, kBlockDrawn, seed + (&m == &moments[0] ? 0 : 1));
      for (std::size_t i = 0; i < cuts.count(); ++i)
        start(stopOf(std::string(m.what) + ", " + cuts.what(i), cuts.disk(i), clean, beforeLast_));
      powerCuts_ += cuts.count();
    }
    // A write failing half-way: the put-back whole, killed before each of
    // its writes; and a write of the put-back cut half-way, going on.
    std::vector<std::pair<int, int>> backCuts;  // the failing write, the put-back write cut
    for (std::size_t i : SomeCuts(static_cast<std::size_t>(clean.writes), kFailedWrites)) {
      const int k = static_cast<int>(i) + 1;
      const Watched failed = watch({k, 0, false, [](int) { return true; }});
      // (A restore that fails clears the in-use mark after it.)
      if (last() != LastSave::Restore)
        EXPECT_TRUE(failed.after == clean.before) << "write " << k << " failed: the put-back is not whole";
      const std::string head =
          "write " + std::to_string(k) + " of " + std::to_string(clean.writes) + " failing half-way, ";
      const std::size_t n = failed.kills.size();
      for (std::size_t p : SomeCuts(n, kPutBackKills))
        start(stopOf(head + failed.kills[n - 1 - p].first, failed.kills[n - 1 - p].second, failed, failed.after));
      ++failedWrites_;
      for (int j = 1; j <= failed.backWrites; ++j) backCuts.emplace_back(k, j);
    }
    for (std::size_t i : SomeCuts(backCuts.size(), kPutBackCuts)) {
      const auto [k, j] = backCuts[i];
      const Watched cut = watch({k, j, false, [](int) { return true; }});
      const std::string head = "write " + std::to_string(k) + " failing half-way, put-back write " + std::to_string(j) +
                               " of " + std::to_string(cut.backWrites) + " cut half-way, ";
      const std::size_t n = cut.kills.size();
      for (std::size_t p : SomeCuts(n, kPutBackKills))
        start(stopOf(head + cut.kills[n - 1 - p].first, cut.kills[n - 1 - p].second, cut, cut.after));
      ++putBackCuts_;
    }
  }

  // The start on `base` killed before each of its steps (its writes and
  // cuts) and flushes, or cut by the power at any (the base taken as on the
  // disk), each started again; at `depth` 1, a start killed half-way is
  // started again and killed before each of its steps in turn.
  void startsCut(const OwnStop& base, int depth) {
    // The start's moments: each step, each flush, and its end before the
    // journal goes.
    int moments = 0;
    auto run = [&](const std::function<void(const std::string& what, const std::string& flushed)>& moment) {
      PutFolderFiles(folder.path(), files(), base.disk);
      int steps = 0;
      SetDiskFlush(true);
      SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
        if (!a.finishing) return std::nullopt;
        moment("before step " + std::to_string(++steps) + " of the start (" + (a.size == 0 ? "cutting " : "writing ") +
                   fs::path(a.path).filename().string() + ")",
               "");
        return std::nullopt;
      });
      SetFlushHook([&](const std::string& path) {
        moment("before the start's flush of " + fs::path(path).filename().string(), path);
        return std::optional<int>(0);
      });
      try {
        ReplayJournal(data());
      } catch (const FileError& e) { ADD_FAILURE() << "the start failed: " << e.message(); }
      moment("after the start finished, before the journal went", "");
      SetWriteFaultHook({});
      SetFlushHook({});
      SetDiskFlush(false);
    };
    run([&](const std::string&, const std::string&) { ++moments; });
    const std::vector<std::size_t> picked =
        SomeCuts(static_cast<std::size_t>(moments), depth == 1 ? kStartKills : kSecondStartKills);
    const auto taken = Picked(picked);
    std::vector<OwnStop> killed;
    std::vector<std::pair<std::string, UnflushedVersions::Moment>> cut;
    {
      // The base is on the disk.
      PutFolderFiles(folder.path(), files(), base.disk);
      std::optional<UnflushedVersions> versions;
      if (depth == 1) versions.emplace(folder.path());
      Files now;
      int at = 0;
      run([&](const std::string& what, const std::string& flushed) {
        if (taken(++at)) {
          RefreshFolderFiles(folder.path(), now);
          killed.push_back({base.what + "; then a start killed " + what + " (moment " + std::to_string(at) + " of " +
                                std::to_string(moments) + ")",
                            now, base.whole, base.lastWhole});
          if (versions) {
            versions->take();
            cut.emplace_back(base.what + "; then a power cut in a start " + what, versions->moment());
          }
        }
        if (versions && !flushed.empty()) versions->flushed(flushed);
      });
    }
    for (const OwnStop& s : killed) start(s, true);
    startKills_ += killed.size();
    for (std::size_t i = 0; i < cut.size(); i += 2) {
      const BlockCuts cuts(cut[i].second, 1, 2, 1040 + static_cast<unsigned>(i));
      // (Its first disk, every block as on the disk, is the base itself.)
      for (std::size_t c = 1; c < cuts.count(); ++c)
        start({cut[i].first + ", " + cuts.what(c), cuts.disk(c), base.whole, base.lastWhole}, true);
      startPowerCuts_ += cuts.count() - 1;
    }
    if (depth == 1 && killed.size() > 2) startsCut(killed[killed.size() / 2], 2);
  }

  // The stops of the starts on the stops of the last save where a start has
  // most to write: every block of the saves lost to a power cut (before the
  // last save's record was flushed, and after its report), the last save
  // killed half-way, and its put-back cut half-way.
  void startStops() {
    const Watched clean = cleanRun();
    std::vector<OwnStop> bases;
    const struct {
      const char* what;
      const std::optional<UnflushedVersions::Moment>& moment;
    } moments[] = {{"a power cut before the last save's record reached the disk", clean.beforeRecord},
                   {"a power cut after the last save was reported done", clean.afterReport}};
    // (Every block as on the disk, and a disk drawn with half the blocks
    // kept late; before the last save's record, the drawn one alone. Drawn,
    // every file at its last length: a block kept at a later version than
    // the file's length holds that version's bytes past it on the disk, which
    // a start that makes the file longer and is cut by the power may show;
    // the model of the start's own power cut takes the file as it reads.)
    const unsigned seed = 204 + 10 * static_cast<unsigned>(last());
    for (const auto& m : moments)
      if (m.moment) {
        const BlockCuts cuts(*m.moment, 0, 1, seed);
        for (std::size_t i : {std::size_t{0}, cuts.count() - 1})
          if (i > 0 || &m != &moments[0])
            bases.push_back(stopOf(std::string(m.what) + ", " + cuts.what(i) + (i > 0 ? ", every length as last" : ""),
                                   cuts.disk(i, i > 0), clean, beforeLast_));
      }
    // Of the kills of the last save, those that leave a block of a data
    // file holding bytes of two moments (stopped between two writes into it:
    // the start may then leave blocks mixed and whole in any order), the
    // first and the last; else the kill half-way.
    killedRun_ = killedAt(clean, SomeCuts(static_cast<std::size_t>(clean.killMoments), kKillBases));
    std::vector<std::size_t> mixed;
    for (std::size_t i = 0; i < killedRun_.kills.size(); ++i)
      if (mixesBlocks(killedRun_.kills[i].second)) mixed.push_back(i);
    if (mixed.size() > 2) mixed = {mixed.front(), mixed.back()};
    if (mixed.empty() && !killedRun_.kills.empty()) mixed = {killedRun_.kills.size() / 2};
    for (std::size_t i : mixed)
      bases.push_back(stopOf(killedRun_.kills[i].first, killedRun_.kills[i].second, killedRun_, beforeLast_));
    const int k = std::max(2, clean.writes / 2);
    putBackCut_ = watch({k, 1, false, [](int) { return true; }});
    if (!putBackCut_.kills.empty())
      bases.push_back(stopOf("write " + std::to_string(k) + " failing half-way, put-back write 1 cut half-way, " +
                                 putBackCut_.kills.back().first,
                             putBackCut_.kills.back().second, putBackCut_, putBackCut_.after));
    for (const OwnStop& base : bases) startsCut(base, 1);
  }

  // Whether a block of a data file on `disk` is neither as before the last
  // save nor as after it.
  bool mixesBlocks(const Files& disk) const {
    constexpr std::size_t kBlock = 512;
    for (const auto& [path, bytes] : disk) {
      if (!programs(path)) continue;
      auto b = beforeLast_.find(path), a = lastWhole_.find(path);
      if (b == beforeLast_.end() || a == lastWhole_.end()) continue;
      for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
        const std::string_view block = std::string_view(bytes).substr(at, kBlock);
        if (block != std::string_view(b->second).substr(std::min(at, b->second.size()), kBlock) &&
            block != std::string_view(a->second).substr(std::min(at, a->second.size()), kBlock))
          return true;
      }
    }
    return false;
  }

  Files lastWhole_, beforeLast_;  // the folder (the journal aside) after the last save and before it
  Watched killedRun_, putBackCut_;
  int turn_ = 0;
  std::size_t starts_ = 0, kills_ = 0, powerCuts_ = 0, failedWrites_ = 0, putBackCuts_ = 0, startKills_ = 0,
              startPowerCuts_ = 0;
};

TEST_P(OwnStates, EveryStateTheProgramLeavesIsFinished) {
  SCOPED_TRACE(std::string("the last save: ") + LastSaveText(last()));
  if (std::get<1>(GetParam()) == StopIn::TheSave) {
    saveStops();
    RecordProperty("kills", static_cast<int>(kills_));
    RecordProperty("powerCuts", static_cast<int>(powerCuts_));
    RecordProperty("failedWrites", static_cast<int>(failedWrites_));
    RecordProperty("putBacksCut", static_cast<int>(putBackCuts_));
  } else {
    startStops();
    RecordProperty("startKills", static_cast<int>(startKills_));
    RecordProperty("startPowerCuts", static_cast<int>(startPowerCuts_));
  }
  RecordProperty("starts", static_cast<int>(starts_));
}

// The name of a case: the last save, and where the program stops.
std::string OwnStatesName(const ::testing::TestParamInfo<std::tuple<LastSave, StopIn>>& info) {
  static const char* const kinds[] = {"Ballot", "MessageCut", "Upload", "Formatting", "Restore", "Sheets"};
  return std::string(kinds[static_cast<int>(std::get<0>(info.param))]) +
         (std::get<1>(info.param) == StopIn::TheSave ? "_StoppedInTheSave" : "_StoppedInTheStart");
}

INSTANTIATE_TEST_SUITE_P(, OwnStates,
                         ::testing::Combine(::testing::Values(LastSave::Ballot, LastSave::MessageCut, LastSave::Upload,
                                                              LastSave::Formatting, LastSave::Restore,
                                                              LastSave::Sheets),
                                            ::testing::Values(StopIn::TheSave, StopIn::TheStart)),
                         OwnStatesName);

}  // namespace
}  // namespace kalv::test
