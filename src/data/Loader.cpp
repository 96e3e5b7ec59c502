#include "data/Loader.h"

#include <memory>

#include "data/Codec.h"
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

Block readAll(const Tournament& t, const FileShape& f, int last) {
  Block b;
  b.length = f.length;
  if (last >= 1) {
    std::size_t size = static_cast<std::size_t>(last) * static_cast<std::size_t>(f.length);
    b.data = std::make_unique_for_overwrite<char[]>(size);
    openData(t, f).readInto(b.data.get(), 1, last);
    b.bytes = std::string_view(b.data.get(), size);
  }
  return b;
}

void loadTourn(Tournament& t) {
  auto lines = readAll(t, kTournFile, kTournFile.records);
  for (int n = 1; n <= kTournFile.records; ++n) t.TournLines[n] = std::string(lines.rec(n));
  DecodeSettings(t);
}

void loadSchools(Tournament& t) {
  t.MaxSchool = 0;
  auto recs = readAll(t, kSchoolFile, kSchoolFile.records);
  for (int s = 1; s <= kSchoolFile.records; ++s) {
    std::string_view rec = recs.rec(s);
    t.SchoolName[s] = Field(rec, 1, 24);
    if (!IsFreeSchoolName(t.SchoolName[s])) {
      t.SchoolRegion[s] = InRangeOr0(ValInt(FieldView(rec, 25, 2)), 1, 9);
      t.SchoolDiocese[s] = Field(rec, 96, 5);
      if (s > t.MaxSchool) t.MaxSchool = static_cast<Int>(s);
    }
    t.SchoolExternalId[s] = Val(FieldView(rec, 96, 5));
  }
}

void loadCities(Tournament& t) {
  auto recs = readAll(t, kCityFile, kCityFile.records);
  for (int s = 1; s <= kCityFile.records; ++s) t.SchoolCity[s] = std::string(recs.rec(s));
}

template <typename Apply>
Int loadEntities(Tournament& t, const FileShape& f, int nameLength, Apply apply) {
  Int highest = 0;
  auto recs = readAll(t, f, f.records);
  for (int n = 1; n <= f.records; ++n) {
    std::string_view rec = recs.rec(n);
    apply(n, rec);
    if (!Trim(Field(rec, 1, nameLength)).empty()) highest = static_cast<Int>(n);
  }
  return highest;
}

void loadPrefs(Tournament& t, PrefKind k, int columns) {
  auto rows = readAll(t, PrefFile(k), t.MaxTeam);
  ApplyPrefRows(t, k, rows.bytes, t.MaxTeam, columns);
}

void loadResults(Tournament& t) {
  auto recs = readAll(t, kPResultFile, t.MaxTeam);
  for (int team = 1; team <= t.MaxTeam; ++team) ApplyPrelimRecord(t, team, recs.rec(team));
}

void loadThirdSpeakers(Tournament& t) {
  auto recs = readAll(t, kSpeaker3File, kSpeaker3File.records);
  for (int team = 1; team <= kSpeaker3File.records; ++team) {
    std::string_view rec = recs.rec(team);
    t.Speaker3Name[team] = Field(rec, 1, 24);
    if (!Trim(t.TeamName[team]).empty()) ApplyThirdSpeakerPoints(t, team, rec);
  }
}

void loadNotes(Tournament& t, const FileShape& f, EntityTable<std::string>& notes) {
  auto recs = readAll(t, f, f.records);
  for (int n = 1; n <= f.records; ++n) notes[n] = std::string(recs.rec(n));
}

void loadActivation(Tournament& t, const FileShape& f, EntityTable<Int>& flags) {
  auto recs = readAll(t, f, f.records);
  for (int n = 1; n <= f.records; ++n) flags[n] = Col(recs.rec(n), 1) == '1' ? 1 : 0;
}

}  // namespace

void LoadElimFiles(Tournament& t) {
  // EREST.DAT holds the octafinals (1-8), quarterfinals (9-12), semifinals (13-14) and the final (15).
  for (int level = 1; level <= kMaxElimLevel; ++level) {
    ElimPlace first = ElimPlaceOf(level, 1);
    int debates = level == 1 ? 1 : level == 2 ? 2 : level == 3 ? 4 : level == 4 ? 8 : level == 5 ? 16 : 32;
    auto recs = openData(t, *first.file).readRange(first.record, first.record + debates - 1);
    for (int debate = 1; debate <= debates; ++debate) {
      std::string_view rec = recs[static_cast<std::size_t>(debate - 1)];
      for (int d = 1; d <= kMaxDivision; ++d)
        ApplyElimSegment(t, level, d, debate, Field(rec, (d - 1) * first.segmentLength + 1, first.segmentLength));
    }
  }
}

void LoadTeamNotes(Tournament& t) { loadNotes(t, kTeamNotesFile, t.TeamNotes); }
void LoadJudgeNotes(Tournament& t) { loadNotes(t, kJudgeNotesFile, t.JudgeNotes); }
void LoadRoomNotes(Tournament& t) { loadNotes(t, kRoomNotesFile, t.RoomNotes); }
void LoadTeamActivation(Tournament& t) { loadActivation(t, kTeamActivationFile, t.TeamActivated); }
void LoadJudgeActivation(Tournament& t) { loadActivation(t, kJudgeActivationFile, t.JudgeActivated); }

LoadResult LoadDataFiles(Tournament& t) {
  LoadResult result;
  t.PPrefPath = t.AppFolder + "/KALVData/PPref.DAT";
  if (!folderExists(t.AppFolder + "/KALVData")) {
    result.outcome = LoadOutcome::DataMissing;
    result.failedFile = t.dataPath("TOURN.DAT");
    result.reason = "the data folder does not exist";
    return result;
  }
  bool pastResults = false;
  try {
    loadTourn(t);
    loadSchools(t);
    loadCities(t);
    t.MaxTeam = loadEntities(t, kTeamFile, 24, [&](int n, std::string_view rec) { ApplyTeamRecord(t, n, rec); });
    t.MaxJudge = loadEntities(t, kJudgeFile, 16, [&](int n, std::string_view rec) {
      t.CurrentJudge = static_cast<Int>(n);
      ApplyJudgeRecord(t, n, rec);
    });
    t.MaxRoom = loadEntities(t, kRoomFile, 16, [&](int n, std::string_view rec) {
      t.CurrentRoom = static_cast<Int>(n);
      ApplyRoomRecord(t, n, rec);
    });
    loadPrefs(t, PrefKind::Prelim, t.MaxJudge);
    loadPrefs(t, PrefKind::Elim, t.MaxJudge);
    loadPrefs(t, PrefKind::Block, t.MaxJudge);
    loadPrefs(t, PrefKind::TeamBlock, t.MaxTeam);
    loadResults(t);
    pastResults = true;
    loadThirdSpeakers(t);
    LoadElimFiles(t);
    LoadTeamNotes(t);
    LoadJudgeNotes(t);
    LoadRoomNotes(t);
    LoadTeamActivation(t);
    LoadJudgeActivation(t);
  } catch (const FileError& e) {
    result.outcome = pastResults ? LoadOutcome::LateFailure : LoadOutcome::DataMissing;
    result.failedFile = e.path();
    result.reason = e.what();
  }
  return result;
}

PathMessage LateFailureMessage(const LoadResult& r) {
  return PathMessage().text("KALV could not read the data file ").path(r.failedFile).text(" (" + r.reason +
         ").  The files read before it are loaded; the main menu will now open with what was read.  Please check "
         "the KALVData folder before entering more results.");
}

}  // namespace kalv
