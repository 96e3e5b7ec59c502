#include "data/Loader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/FileIo.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"

namespace kalv {

namespace {

// Records 1..last of a file in one read; rec(n) views record n.
struct Block {
  std::unique_ptr<char[]> data;
  std::string_view bytes;
  int length = 0;
  std::string_view rec(int n) const {
    return bytes.substr(static_cast<std::size_t>((n - 1) * length), static_cast<std::size_t>(length));
  }
};

// Damaged files found so far.
using Damage = std::vector<DamagedFile>;

void noteDamage(Damage& d, const FileShape& f, std::string problem) {
  for (DamagedFile& x : d)
    if (x.name == f.name) {
      x.problem += "; " + problem;
      return;
    }
  d.push_back({f.name, std::move(problem)});
}

// Whether the record holds a byte that never belongs in stored text: NUL and
// the other control bytes anywhere (a tab aside), and line breaks outside the
// notes (whose text may hold them).
bool brokenRecord(std::string_view rec, bool notes) {
  for (char c : rec) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 || b == '\t') continue;
    if (notes && (b == '\r' || b == '\n')) continue;
    return true;
  }
  return false;
}

// The size of a file of records that is not a whole number of them.
std::string sizeProblem(const DataShape& shape, long long bytes) {
  return "its size, " + std::to_string(bytes) + " bytes, is not a whole number of " + std::to_string(shape.length) +
         "-character records";
}

std::string brokenProblem(int broken, bool notes) {
  return std::to_string(broken) + (broken == 1 ? " record holds" : " records hold") +
         (notes ? " NUL or other control bytes" : " NUL or other control bytes or line breaks") + " where text belongs";
}

// Records 1..last of a file in one read, checked on the way: a file that is
// missing reads as blanks (it is not created); one that is not a regular file
// is damaged and reads as blanks; of one whose size is not a whole number of
// records only the whole records are read; a record holding bytes that never
// belong in text reads as blanks. Damage is noted in `d`.
Block readFileRecords(const Tournament& t, const FileShape& f, int last, Damage& d) {
  // Every file the load reads is a file of records.
  const DataShape shape = DataShapeOf(f.name);
  Block b;
  b.length = f.length;
  if (last < 1) return b;
  std::size_t size = static_cast<std::size_t>(last) * static_cast<std::size_t>(f.length);
  b.data = std::make_unique_for_overwrite<char[]>(size);
  b.bytes = std::string_view(b.data.get(), size);
  std::string path = t.dataPath(f.name);
  const FileState state = fileState(path);
  long long whole = 0;
  if (!state.exists) {
    // A link that leads nowhere is no missing file: its target is (a drive
    // not there, a file moved).
    std::string link = fileio::DanglingLinkText(path);
    if (!link.empty()) noteDamage(d, f, link);
  } else {
    if (!state.regular) {
      noteDamage(d, f, "it is not a regular file");
    } else {
      if (state.size % f.length != 0) noteDamage(d, f, sizeProblem(shape, state.size));
      whole = std::min<long long>(state.size / f.length, last);
    }
  }
  if (whole > 0) openData(t, f).readInto(b.data.get(), 1, static_cast<int>(whole));
  std::memset(b.data.get() + whole * f.length, ' ', size - static_cast<std::size_t>(whole * f.length));
  const bool notes = shape.lineBreaks;
  int broken = 0;
  for (int n = 1; n <= whole; ++n) {
    char* rec = b.data.get() + static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(f.length);
    if (!brokenRecord(std::string_view(rec, static_cast<std::size_t>(f.length)), notes)) continue;
    std::memset(rec, ' ', static_cast<std::size_t>(f.length));
    ++broken;
  }
  if (broken > 0) noteDamage(d, f, brokenProblem(broken, notes));
  return b;
}

void loadTourn(Tournament& t, Damage& d) {
  auto lines = readFileRecords(t, kTournFile, kTournFile.records, d);
  for (int n = 1; n <= kTournFile.records; ++n) t.TournLines[n] = std::string(lines.rec(n));
  DecodeSettings(t);
}

void loadSchools(Tournament& t, Damage& d) {
  t.MaxSchool = 0;
  auto recs = readFileRecords(t, kSchoolFile, kSchoolFile.records, d);
  for (int s = 1; s <= kSchoolFile.records; ++s) {
    std::string_view rec = recs.rec(s);
    t.SchoolName[s] = Field(rec, 1, 24);
    if (!IsFreeSchoolName(t.SchoolName[s])) {
      t.SchoolRegion[s] = SchoolRegionLoaded(ValInt(FieldView(rec, 25, 2)));
      t.SchoolDiocese[s] = Field(rec, 96, 5);
      if (s > t.MaxSchool) t.MaxSchool = static_cast<Int>(s);
    }
    t.SchoolExternalId[s] = Val(FieldView(rec, 96, 5));
  }
}

void loadCities(Tournament& t, Damage& d) {
  auto recs = readFileRecords(t, kCityFile, kCityFile.records, d);
  for (int s = 1; s <= kCityFile.records; ++s) t.SchoolCity[s] = std::string(recs.rec(s));
}

template <typename Apply>
Int loadEntities(Tournament& t, Damage& d, const FileShape& f, int nameLength, Apply apply) {
  Int highest = 0;
  auto recs = readFileRecords(t, f, f.records, d);
  for (int n = 1; n <= f.records; ++n) {
    std::string_view rec = recs.rec(n);
    apply(n, rec);
    if (!Trim(Field(rec, 1, nameLength)).empty()) highest = static_cast<Int>(n);
  }
  return highest;
}

void loadPrefs(Tournament& t, Damage& d, PrefKind k, int columns) {
  auto rows = readFileRecords(t, PrefFile(k), t.MaxTeam, d);
  ApplyPrefRows(t, k, rows.bytes, t.MaxTeam, columns);
  // A number without a contestant holds no preference nor block
  // (UnnamedNumbers.h): what an older file keeps in its rows, or in its
  // column of the contestants' blocks, is nobody's.
  Matrix& m = PrefMatrix(t, k);
  for (int n = 1; n < t.MaxTeam; ++n) {
    if (IsNamed(t.TeamName[n])) continue;
    for (int j = 0; j <= kMaxEntity; ++j) m(n, j) = 0;
    if (k == PrefKind::TeamBlock)
      for (int other = 0; other <= kMaxEntity; ++other) m(other, n) = 0;
  }
}

void loadResults(Tournament& t, Damage& d) {
  // A quads round keeps its seed positions 1-128 in the round-9 fields of
  // records 1-128, also beyond the highest team number, whichever division
  // plays it. They are read whatever the round plan says now (a plan changed
  // away from the quads and back keeps them); the records beyond the highest
  // team hold no contestant's rounds.
  const int last = std::max<int>(t.MaxTeam, kQuadsPositions);
  auto recs = readFileRecords(t, kPResultFile, last, d);
  for (int team = 1; team <= last; ++team) {
    if (team <= t.MaxTeam) ApplyPrelimRecord(t, team, recs.rec(team));
    else ApplyPrelimRounds(t, team, recs.rec(team), kQuadsRound, kQuadsRound);
  }
}

void loadThirdSpeakers(Tournament& t, Damage& d) {
  auto recs = readFileRecords(t, kSpeaker3File, kSpeaker3File.records, d);
  for (int team = 1; team <= kSpeaker3File.records; ++team) {
    std::string_view rec = recs.rec(team);
    t.Speaker3Name[team] = Field(rec, 1, 24);
    if (!Trim(t.TeamName[team]).empty()) ApplyThirdSpeakerPoints(t, team, rec);
  }
}

void loadNotes(Tournament& t, Damage& d, const FileShape& f, EntityTable<std::string>& notes) {
  auto recs = readFileRecords(t, f, f.records, d);
  for (int n = 1; n <= f.records; ++n) notes[n] = std::string(recs.rec(n));
}

void loadActivation(Tournament& t, Damage& d, const FileShape& f, EntityTable<Int>& flags) {
  auto recs = readFileRecords(t, f, f.records, d);
  for (int n = 1; n <= f.records; ++n) flags[n] = Col(recs.rec(n), 1) == '1' ? 1 : 0;
}

void loadElims(Tournament& t, Damage& dmg) {
  // EREST.DAT holds the octafinals (1-8), quarterfinals (9-12), semifinals (13-14) and the final (15).
  for (const FileShape* f : {&kETripFile, &kEDoubFile, &kERestFile}) {
    auto recs = readFileRecords(t, *f, f->records, dmg);
    for (int level = 1; level <= kMaxElimLevel; ++level) {
      ElimPlace first = ElimPlaceOf(level, 1);
      if (first.file != f) continue;
      int debates = level == 1 ? 1 : level == 2 ? 2 : level == 3 ? 4 : level == 4 ? 8 : level == 5 ? 16 : 32;
      for (int debate = 1; debate <= debates; ++debate) {
        std::string_view rec = recs.rec(first.record + debate - 1);
        for (int d = 1; d <= kMaxDivision; ++d)
          ApplyElimSegment(t, level, d, debate, Field(rec, (d - 1) * first.segmentLength + 1, first.segmentLength));
      }
    }
  }
}

}  // namespace

LoadResult LoadDataFiles(Tournament& t) {
  LoadResult result;
  t.PPrefPath = t.AppFolder + "/KALVData/PPref.DAT";
  if (!folderExists(t.dataFolder())) {
    result.outcome = LoadOutcome::DataMissing;
    result.failedFile = t.dataPath("TOURN.DAT");
    result.reason = "the data folder does not exist";
    return result;
  }
  bool pastResults = false;
  Damage& d = result.damaged;
  try {
    loadTourn(t, d);
    loadSchools(t, d);
    loadCities(t, d);
    t.MaxTeam = loadEntities(t, d, kTeamFile, 24, [&](int n, std::string_view rec) { ApplyTeamRecord(t, n, rec); });
    t.MaxJudge = loadEntities(t, d, kJudgeFile, 16, [&](int n, std::string_view rec) {
      t.CurrentJudge = static_cast<Int>(n);
      ApplyJudgeRecord(t, n, rec);
    });
    t.MaxRoom = loadEntities(t, d, kRoomFile, 16, [&](int n, std::string_view rec) {
      t.CurrentRoom = static_cast<Int>(n);
      ApplyRoomRecord(t, n, rec);
    });
    loadPrefs(t, d, PrefKind::Prelim, t.MaxJudge);
    loadPrefs(t, d, PrefKind::Elim, t.MaxJudge);
    loadPrefs(t, d, PrefKind::Block, t.MaxJudge);
    loadPrefs(t, d, PrefKind::TeamBlock, t.MaxTeam);
    loadResults(t, d);
    pastResults = true;
    loadThirdSpeakers(t, d);
    loadElims(t, d);
    loadNotes(t, d, kTeamNotesFile, t.TeamNotes);
    loadNotes(t, d, kJudgeNotesFile, t.JudgeNotes);
    loadNotes(t, d, kRoomNotesFile, t.RoomNotes);
    loadActivation(t, d, kTeamActivationFile, t.TeamActivated);
    loadActivation(t, d, kJudgeActivationFile, t.JudgeActivated);
  } catch (const FileError& e) {
    result.outcome = pastResults ? LoadOutcome::LateFailure : LoadOutcome::DataMissing;
    result.failedFile = e.path();
    result.reason = e.what();
  }
  return result;
}

std::string DataFileDamage(std::string_view name, std::string_view bytes) {
  const DataShape shape = DataShapeOf(name);
  // Lines of text: whatever bytes they hold, they are the program's.
  if (shape.form == DataShape::Form::Text) return {};
  const auto length = static_cast<std::size_t>(shape.length);
  const auto formatted = length * static_cast<std::size_t>(shape.records);
  std::string problem;
  if (shape.fixedCount && bytes.size() != formatted)
    problem = "it holds " + std::to_string(bytes.size()) + " bytes instead of " + std::to_string(formatted);
  else if (bytes.size() % length != 0) problem = sizeProblem(shape, static_cast<long long>(bytes.size()));
  int broken = 0;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length)
    if (brokenRecord(bytes.substr(at, length), shape.lineBreaks)) ++broken;
  if (broken > 0) problem += (problem.empty() ? "" : "; ") + brokenProblem(broken, shape.lineBreaks);
  return problem;
}

bool IsStoredText(std::string_view text, bool notes) { return !brokenRecord(text, notes); }

PathMessage LateFailureMessage(const LoadResult& r) {
  return PathMessage()
      .text("KALV could not read the data file ")
      .path(r.failedFile)
      .text(" (" + r.reason +
            ").  The files read before it are loaded; the main menu will now open with what was read.  Please check "
            "the KALVData folder before entering more results.");
}

std::string DamagedFilesQuestion(const LoadResult& r) {
  std::string list;
  for (const DamagedFile& f : r.damaged) list += (list.empty() ? "" : "; ") + f.name + " (" + f.problem + ")";
  return "KALV found damage in these data files: " + list +
         ".  If you click 'YES,' KALV will go on with what is whole in them: the damaged records read as blank, and "
         "nothing is changed on the disk until you save.  If you click 'NO' the program will end, so that you can "
         "restore your latest backup first.";
}

}  // namespace kalv
