/*
 * Gives tests scratch folders, raw file access, injected write and flush failures, and comparison
 * of two sets of DataTables. The fault classes install hooks that capture this and clear them on
 * destruction, so an instance must stay in place while its hook is set. Comparison goes from
 * coarse to fine: DifferingTables names tables, ChangedParts breaks them into entries, and
 * PartsText words those for a failure message. Tables come from the KALV_DATA_TABLES list; one
 * added there also needs a row in PartOf.
 */
#include "Support.h"

#include <fstream>
#include <iterator>
#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "data/EntityRanges.h"
#include "data/RecordFile.h"

namespace kalv::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device rd;
  // Random numbers in the name keep test processes running side by side in separate folders.
  fs::path p = fs::temp_directory_path() / ("kalvtest-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(p);
  path_ = p.string();
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // A test may have taken write permission from the folder, which would stop its entries from
  // being removed. Errors go to ec, because a destructor must not throw them.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string fileBytes(const std::string& path) {
  // In one read: the tests read whole data folders again and again.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // A file that cannot be opened and an empty one both give an empty string.
  if (!in) return {};
  // Opened at its end, the stream's position is the size. A failed tellg gives -1, which is
  // clamped to 0 before the cast could turn it into a huge length.
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Cuts the string to what was really read, should the file have shrunk since its size was taken.
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

// Keys are paths that begin with root as given, so the maps of two different roots share no keys
// even when the contents match. A folder's key ends in a slash and holds no bytes. A root that is
// not a folder gives an empty map.
Files FolderFiles(const std::string& root, bool withFolders) {
  Files all;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return all;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_directory()) {
      if (withFolders) all[e.path().string() + "/"] = "";
    } else if (e.is_regular_file()) {
      // Anything that is neither folder nor regular file is left out; reading a pipe, such as Fifo
      // makes, could block.
      all[e.path().string()] = fileBytes(e.path().string());
    }
  }
  return all;
}

void putFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

WriteFaults::WriteFaults() {
  // Faults match on the bare file name, whatever the folder. A verdict pairs a byte count with an
  // errno, and nullopt lets the write go ahead. The order of the tests decides which fault wins
  // when several apply.
  SetWriteFaultHook([this](const WriteAttempt& a) -> std::optional<WriteVerdict> {
    std::string name = fs::path(a.path).filename().string();
    if (a.finishing) return std::nullopt;  // the start's own steps are not a save's
    // Putting back is neither counted in writes nor listed in written, and it does not use up
    // failWrite's countdown; cannotPutBack is what makes it fail.
    if (a.puttingBack) {
      for (const auto& r : stuck_)
        if (r == name) return WriteVerdict{0, EIO};
      return std::nullopt;
    }
    ++writes;
    written.insert(a.path);
    for (const auto& r : readOnly_)
      if (r == name) return WriteVerdict{0, EACCES};
    // With failWrite(2) the first write lowers the count to 1 and passes, the second reaches 0 and
    // fails halfway: 50 bytes of 100. At 0 the fault is spent. A write refused as read-only
    // returns earlier and is not counted down.
    if (failAt_ > 0 && --failAt_ == 0) return WriteVerdict{a.size / 2, EIO};
    for (const auto& [file, limit] : full_) {
      long long end = a.offset + static_cast<long long>(a.size);
      // Overwriting bytes the file already has needs no new space, so the write must pass both the
      // limit and the present size to fail. With limit 1000, size 900 and 200 bytes at offset 900,
      // the end is 1100 and 100 bytes fit. An offset beyond the limit leaves room for 0.
      if (file == name && end > limit && end > a.fileSize) {
        long long room = std::max(0LL, limit - a.offset);
        return WriteVerdict{static_cast<std::size_t>(room), ENOSPC};
      }
    }
    return std::nullopt;
  });
}

// The hook holds this, so it must be gone before the object is.
WriteFaults::~WriteFaults() { SetWriteFaultHook({}); }

void WriteFaults::fullAt(const std::string& name, long long bytes) { full_.emplace_back(name, bytes); }
void WriteFaults::readOnly(const std::string& name) { readOnly_.push_back(name); }
// Counts from the next write on: 1 fails that one, and 0 turns the fault off. A later call
// replaces the count, while the other faults add up.
void WriteFaults::failWrite(int n) { failAt_ = n; }
void WriteFaults::cannotPutBack(const std::string& name) { stuck_.push_back(name); }

FlushFaults::FlushFaults(std::string name) : name_(std::move(name)) {
  SetFlushHook([this](const std::string& path) -> std::optional<int> {
    const fs::path p(path);
    // Fails the flush of the file itself and of a folder that holds it, so flushing a folder after
    // a change to its entries is covered too.
    if (p.filename() != name_ && !fs::exists(p / name_)) return std::nullopt;
    ++failed;
    return EIO;
  });
}

FlushFaults::~FlushFaults() { SetFlushHook({}); }

Fifo::Fifo(std::string path) : path_(std::move(path)) {
  // Throws before the thread starts, so a failed construction leaves nothing to join.
  if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe at " + path_);
  watchdog_ = std::thread([this] {
    // After about 5 seconds (100 waits of 50 ms) a reader still blocked on the pipe is released,
    // so the test can fail instead of hanging.
    for (int i = 0; i < 100 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (done_) return;
    // Opening the write end lets a blocked open return, and closing it gives the reader end of
    // file. O_NONBLOCK makes the open fail at once when nobody is reading, which would otherwise
    // block this thread.
    int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
}

Fifo::~Fifo() {
  // Set before the join, so the watchdog stops after its current short wait rather than the full
  // time.
  done_ = true;
  watchdog_.join();
}

std::string DifferingTables(const DataTables& a, const DataTables& b) {
  std::string names;
  // Names are joined by spaces in list order, as in "paths TeamName"; an empty result means no
  // difference was found.
  auto note = [&](bool same, const char* name) {
    if (!same) names += (names.empty() ? "" : " ") + std::string(name);
  };
  note(a.AppFolder == b.AppFolder && a.PPrefPath == b.PPrefPath, "paths");
  note(a.AnotherCopyOpen == b.AnotherCopyOpen && a.MatchDisplayDelay == b.MatchDisplayDelay, "settings");
#define KALV_NOTE_TABLE(name) note(a.name == b.name, #name);
  KALV_DATA_TABLES(KALV_NOTE_TABLE)
#undef KALV_NOTE_TABLE
  return names;
}

void BlankUnnamedEntrants(DataTables& a, DataTables& b) {
  auto blank = [](auto& table, int n) { table(n) = {}; };
  // Clears the first kRnd entries of the second index, for tables that hold a row per judge or
  // room.
  auto blankRow = [](auto& table, int n) {
    for (int k = 0; k < kRnd; ++k) table(n, k) = {};
  };
  for (int n = 1; n <= kMaxEntity; ++n) {
    for (DataTables* x : {&a, &b}) {
      // An entrant is blanked when neither side names it. One named on a single side keeps its
      // data on both, so an added or deleted entrant still shows as a difference.
      if (!IsNamed(a.SchoolName[n]) && !IsNamed(b.SchoolName[n])) {
        blank(x->SchoolName, n), blank(x->SchoolRegion, n), blank(x->SchoolDiocese, n);
        blank(x->SchoolExternalId, n), blank(x->SchoolCity, n);
      }
      if (!IsNamed(a.TeamName[n]) && !IsNamed(b.TeamName[n])) {
        blank(x->TeamName, n), blank(x->TeamCode, n), blank(x->TeamRating, n), blank(x->TeamSchool, n);
        blank(x->RoomPriority, n), blank(x->StopScheduling, n), blank(x->FlightRequest, n);
        blank(x->FourPersonLock, n), blank(x->PartnerTeam, n), blank(x->TeamDivision, n);
        blank(x->TeamExternalId, n), blank(x->TeamActivated, n), blank(x->TeamNotes, n), blank(x->Speaker3Name, n);
      }
      if (!IsNamed(a.JudgeName[n]) && !IsNamed(b.JudgeName[n])) {
        blank(x->JudgeName, n), blank(x->JudgeSchool, n), blankRow(x->PrelimAvailability, n);
        blankRow(x->ElimAvailability, n), blankRow(x->DivisionEligibility, n), blank(x->JudgeRegion, n);
        blank(x->JudgeRating, n), blank(x->JudgeColumn, n), blank(x->JudgeHired, n), blank(x->JudgeStop, n);
        blankRow(x->JudgeCommitment, n), blank(x->JudgeExternalId, n), blank(x->JudgeActivated, n);
        blank(x->JudgeNotes, n);
      }
      if (!IsNamed(a.RoomName[n]) && !IsNamed(b.RoomName[n])) {
        blank(x->RoomName, n), blank(x->RoomBuilding, n), blankRow(x->RoomPrelimAvailability, n);
        blankRow(x->RoomElimAvailability, n), blankRow(x->RoomDivisions, n), blank(x->RoomStop, n);
        blank(x->RoomAccess, n), blank(x->RoomNotes, n);
      }
    }
  }
}

namespace {

// What each table's entries belong to.
TablePart::Of PartOf(const std::string& table) {
  using O = TablePart::Of;
  static const std::map<std::string, O> kinds = {
      {"MaxSchool", O::Decoded},
      {"MaxTeam", O::Decoded},
      {"MaxJudge", O::Decoded},
      {"MaxRoom", O::Decoded},
      {"DivisionCount", O::Decoded},
      {"PrelimJudges", O::Decoded},
      {"TournLines", O::Setting},
      {"FlipCoin", O::Decoded},
      {"CombineSpeakerNames", O::Decoded},
      {"DivisionSettings", O::Decoded},
      {"SchoolName", O::School},
      {"SchoolRegion", O::School},
      {"SchoolDiocese", O::School},
      {"SchoolExternalId", O::School},
      {"SchoolCity", O::School},
      {"TeamName", O::Team},
      {"TeamCode", O::Team},
      {"TeamRating", O::Team},
      {"TeamSchool", O::Team},
      {"RoomPriority", O::Team},
      {"StopScheduling", O::Team},
      {"FlightRequest", O::Team},
      {"FourPersonLock", O::Team},
      {"PartnerTeam", O::Team},
      {"TeamDivision", O::Team},
      {"TeamExternalId", O::Team},
      {"TeamActivated", O::Team},
      {"TeamNotes", O::Team},
      {"Speaker3Name", O::Team},
      {"JudgeName", O::Judge},
      {"JudgeSchool", O::Judge},
      {"PrelimAvailability", O::Judge},
      {"ElimAvailability", O::Judge},
      {"DivisionEligibility", O::Judge},
      {"JudgeRegion", O::Judge},
      {"JudgeRating", O::Judge},
      {"JudgeColumn", O::Judge},
      {"JudgeHired", O::Judge},
      {"JudgeStop", O::Judge},
      {"JudgeCommitment", O::Judge},
      {"JudgeExternalId", O::Judge},
      {"JudgeActivated", O::Judge},
      {"JudgeNotes", O::Judge},
      {"RoomName", O::Room},
      {"RoomBuilding", O::Room},
      {"RoomPrelimAvailability", O::Room},
      {"RoomElimAvailability", O::Room},
      {"RoomDivisions", O::Room},
      {"RoomStop", O::Room},
      {"RoomAccess", O::Room},
      {"RoomNotes", O::Room},
      {"TeamJudgePref", O::TeamJudge},
      {"TeamJudgeElimPref", O::TeamJudge},
      {"TeamJudgeBlock", O::TeamJudge},
      {"TeamTeamBlock", O::TeamTeam},
      {"Opponent", O::Round},
      {"DebateRoom", O::Round},
      {"DebateSide", O::Round},
      {"RoundOutcome", O::Round},
      {"PullFlag", O::Round},
      {"DebateFlight", O::Round},
      {"PairedBracket", O::Round},
      {"BracketMark", O::Round},
      {"BallotJudge", O::Round},
      {"BallotDecision", O::Round},
      {"Speaker1Points", O::Round},
      {"Speaker2Points", O::Round},
      {"Speaker3Points", O::Round},
      {"ReplyPoints", O::Round},
      {"Speaker1Rank", O::Round},
      {"Speaker2Rank", O::Round},
      {"Speaker3Rank", O::Round},
      {"ElimTeam", O::Elim},
      {"ElimJudge", O::Elim},
      {"ElimVote", O::Elim},
      {"ElimRoom", O::Elim},
      {"ElimAdvance", O::Elim},
      {"ElimSideFlag", O::Elim},
      {"ElimFlight", O::Elim},
  };
  const auto it = kinds.find(table);
  // AddChanges asks for the kind before it compares, so a table without a row here throws even
  // when its contents did not change.
  if (it == kinds.end()) throw std::logic_error("no part is known for the table " + table);
  return it->second;
}

// How many of an entry's indexes name what it belongs to.
int NamingIndexes(TablePart::Of of) {
  using O = TablePart::Of;
  // Indexes beyond this count are dropped from the part: a judge's availability names the judge
  // but not the round, and a ballot table names contestant and round but not the slot. With 0 the
  // whole table becomes one part.
  switch (of) {
    case O::Decoded: return 0;
    case O::TeamJudge:
    case O::TeamTeam:
    case O::Round: return 2;
    case O::Elim: return 3;
    default: return 1;
  }
}

template <typename T>
bool SameValue(const T& x, const T& y) {
  // NaN differs from itself, so without the second test a NaN on both sides would count as a
  // change.
  if constexpr (std::is_floating_point_v<T>) return x == y || (x != x && y != y);
  else return x == y;
}

template <typename T>
void AddChanges(const std::string& name, const T& x, const T& y, std::vector<TablePart>& out) {
  const TablePart::Of of = PartOf(name);
  // A member without kRank is a plain value and is compared whole, with no indexes in its part.
  if constexpr (!requires { T::kRank; }) {
    if (!SameValue(x, y)) out.push_back({name, of});
  } else {
    if (x == y) return;
    constexpr int rank = T::kRank;
    // A table may have fewer indexes than its kind names; at most three are used, matching the
    // three fields of a part.
    const int naming = std::min(NamingIndexes(of), rank);
    std::array<int, rank> at{};
    for (;;) {
      if (!std::apply([&](auto... i) { return SameValue(x(i...), y(i...)); }, at)) {
        TablePart p{name, of};
        int* fields[] = {&p.a, &p.b, &p.c};
        for (int d = 0; d < naming; ++d) *fields[d] = at[static_cast<std::size_t>(d)];
        // School parts carry their index raised by kMaxEntity, and text() prints that raised
        // number.
        if (of == TablePart::Of::School) p.a += kMaxEntity;
        // Drops a repeat of the part just added; ChangedParts removes the repeats that lie further
        // apart.
        if (out.empty() || !(out.back() == p)) out.push_back(p);
      }
      int d = 0;
      // Counts like an odometer with the first index fastest: extents 3 and 2 give (0,0), (1,0),
      // (2,0), (0,1) and so on. When every index has wrapped, d equals rank and the walk ends.
      for (; d < rank; ++d) {
        if (++at[static_cast<std::size_t>(d)] < T::extent(d)) break;
        at[static_cast<std::size_t>(d)] = 0;
      }
      if (d == rank) break;
    }
  }
}

}  // namespace

std::string TablePart::text() const {
  using O = TablePart::Of;
  const std::string a1 = std::to_string(a), b1 = std::to_string(b);
  switch (of) {
    // ChangedParts adds the paths without an index, which leaves a at 0.
    case O::Setting: return a == 0 ? "the paths" : "line " + a1;
    case O::Decoded: return "the load's value";
    case O::School: return "school " + a1;
    case O::Team: return "contestant " + a1;
    case O::Judge: return "judge " + a1;
    case O::Room: return "room " + a1;
    case O::TeamJudge: return "contestant " + a1 + " for judge " + b1;
    case O::TeamTeam: return "contestant " + a1 + " for contestant " + b1;
    case O::Round: return a1 + " round " + b1;
    case O::Elim: return "level " + a1 + " division " + b1 + " debate " + std::to_string(c);
    case O::File: return a == 0 ? "the file" : "record " + a1;
  }
  return {};
}

std::vector<TablePart> ChangedParts(const DataTables& before, const DataTables& after) {
  std::vector<TablePart> parts;
  if (before.AppFolder != after.AppFolder || before.PPrefPath != after.PPrefPath)
    parts.push_back({"paths", TablePart::Of::Setting});
  if (before.AnotherCopyOpen != after.AnotherCopyOpen) parts.push_back({"AnotherCopyOpen", TablePart::Of::Decoded});
  if (before.MatchDisplayDelay != after.MatchDisplayDelay)
    parts.push_back({"MatchDisplayDelay", TablePart::Of::Decoded});
#define KALV_ADD_CHANGES(name) AddChanges(#name, before.name, after.name, parts);
  KALV_DATA_TABLES(KALV_ADD_CHANGES)
#undef KALV_ADD_CHANGES
  // A slot or seat beside another of the same entry comes right after it;
  // one further apart (the rounds of a judge's availability) is dropped here.
  std::vector<TablePart> once;
  // Keeps the first of equal parts, in order: judge 7 changed in rounds 2 and 5 with judge 9 in
  // between gives 7, 9, 7, which becomes 7, 9.
  std::set<TablePart> seen;
  for (const TablePart& p : parts)
    if (seen.insert(p).second) once.push_back(p);
  return once;
}

// Expects the parts of one table to stand together, as ChangedParts returns them; a table met
// again later would get a second heading. Eight changed contestants read as the first six and "and
// 2 more".
std::string PartsText(const std::vector<TablePart>& parts) {
  constexpr int kShown = 6;
  std::string text, table;
  int inTable = 0;
  auto endTable = [&] {
    if (inTable > kShown) text += " and " + std::to_string(inTable - kShown) + " more";
  };
  for (const TablePart& p : parts) {
    if (p.table != table) {
      endTable();
      table = p.table;
      inTable = 0;
      text += (text.empty() ? "" : "; ") + table + ":";
    }
    if (++inTable <= kShown) text += (inTable == 1 ? " " : ", ") + p.text();
  }
  // The loop closes a table when the next begins, so the last one is closed here.
  endTable();
  return text;
}

}  // namespace kalv::test
