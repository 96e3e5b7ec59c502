#include "exchange/NcfcaUpload.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/OutsideText.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "entry/EntrantCleanup.h"
#include "entry/JudgeEntry.h"
#include "exchange/EntrantReset.h"
#include "exchange/Renumbering.h"

namespace kalv {

namespace {

char NcfcaKindLetter(NcfcaKind k) { return k == NcfcaKind::Contestants ? 'C' : k == NcfcaKind::Judges ? 'J' : 'R'; }
const char* NcfcaKindWord(NcfcaKind k) {
  return k == NcfcaKind::Contestants ? "contestant" : k == NcfcaKind::Judges ? "judge" : "room";
}

// The divisions of the tournament a line may name: 1 to the division count
// (all four while the count is not set).
int NcfcaDivisionLimit(const Tournament& t) { return IsDivision(t.DivisionCount) ? t.DivisionCount : kMaxDivision; }

// A field cut to its column in the record.
std::string NcfcaCut(const std::string& field, std::size_t width) { return field.substr(0, width); }

NcfcaParse NcfcaRefuse(int line, std::string reason) {
  NcfcaParse p;
  p.refusal = {line, std::move(reason)};
  return p;
}

// The school of a judge whose name begins with club letters and "_".
int NcfcaJudgeSchool(const Tournament& t, const std::string& name) {
  if (name.size() < 3 || name[2] != '_') return 0;
  const std::string club = name.substr(0, 2);
  for (int s = 1; s <= kMaxEntity; ++s) {
    const std::string school = Trim(t.SchoolName[s]);
    if (!school.empty() && school == club) return 400 + s;
  }
  return 0;
}

}  // namespace

int NcfcaUpload::count() const {
  switch (kind) {
    case NcfcaKind::Contestants: return static_cast<int>(teams.size());
    case NcfcaKind::Judges: return static_cast<int>(judges.size());
    case NcfcaKind::Rooms: break;
  }
  return static_cast<int>(rooms.size());
}

std::vector<std::string> SplitNcfcaLine(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      fields.push_back(Trim(line.substr(start)));
      return fields;
    }
    fields.push_back(Trim(line.substr(start, comma - start)));
    start = comma + 1;
  }
}

std::string NcfcaClubLetters(const std::string& code) { return Trim(Field(RightText(code, 8), 4, 2)); }

int NcfcaRegionDigit(const std::string& code) { return ValInt(Field(RightText(code, 8), 1, 1)); }

NcfcaParse ParseNcfcaFile(const Tournament& t, std::string_view bytes, NcfcaKind kind) {
  NcfcaUpload u;
  u.kind = kind;
  const char letter = NcfcaKindLetter(kind);
  const int limit = NcfcaDivisionLimit(t);
  // The file is read whole and checked before a line is taken: a UTF-16 or
  // UTF-8 file is read as its text; a byte that no text holds refuses it.
  const OutsideText text = ReadOutsideText(bytes);
  if (!text.ok()) return NcfcaRefuse(text.badLine, "holds a byte that is not text");
  const std::vector<std::string> lines = SplitFileLines(text.text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::string line = Trim(lines[i]);
    // Empty lines, and lines of another kind, are passed over.
    if (line.empty() || line[0] != letter) continue;
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
      return NcfcaRefuse(n, "holds a tab or another control character");
    if (u.count() >= kMaxEntity)
      return NcfcaRefuse(n, "is " + std::string(NcfcaKindWord(kind)) + " line 401; KALV holds at most 400 " +
                                NcfcaKindWord(kind) + "s");
    std::vector<std::string> f = SplitNcfcaLine(line);
    f.resize(std::max<std::size_t>(f.size(), 6));
    switch (kind) {
      case NcfcaKind::Contestants: {
        NcfcaTeamEntry e;
        // A division outside the tournament's (empty, not a number, or
        // above its division count) becomes division 1.
        e.division = ValInt(f[1]);
        if (e.division < 1 || e.division > limit) e.division = 1;
        if (f[3].empty()) return NcfcaRefuse(n, "gives no team name (the fourth field)");
        // The code names the contestant wherever it is shown and carries its
        // club: a code made up from the name would keep apart teams by
        // letters of their names.
        if (f[2].empty()) return NcfcaRefuse(n, "gives no team code (the third field)");
        // Fields 2-5, cut to their columns in TEAM.DAT.
        e.code = NcfcaCut(f[2], 8);
        e.name = NcfcaCut(f[3], 24);
        e.speaker1 = NcfcaCut(f[4], 24);
        e.speaker2 = NcfcaCut(f[5], 24);
        // A code without club letters gives no school: it never shares the
        // number of a club's school.
        const std::string club = NcfcaClubLetters(e.code);
        if (!IsFreeSchoolName(club)) {
          auto it = std::find_if(u.schools.begin(), u.schools.end(),
                                 [&](const NcfcaSchoolEntry& s) { return s.club == club; });
          if (it == u.schools.end()) {
            u.schools.push_back({club, NcfcaRegionDigit(e.code)});
            it = u.schools.end() - 1;
          }
          e.school = 400 + static_cast<int>(it - u.schools.begin()) + 1;
        }
        u.teams.push_back(std::move(e));
        break;
      }
      case NcfcaKind::Judges: {
        if (f[1].empty()) return NcfcaRefuse(n, "gives no judge name (the second field)");
        NcfcaJudgeEntry e;
        // Surname, ", " and first name, cut to the 16 characters of a judge's name.
        const std::string full = f[1] + ", " + f[2];
        e.name = Trim(full.substr(0, 16));
        e.school = NcfcaJudgeSchool(t, e.name);
        u.judges.push_back(std::move(e));
        break;
      }
      case NcfcaKind::Rooms: {
        if (f[1].empty()) return NcfcaRefuse(n, "gives no room name (the second field)");
        NcfcaRoomEntry e;
        e.name = NcfcaCut(f[1], 16);
        // Blank, 0 or less: every division; 1-4: that division only; 5 or
        // more: no division.
        const int d = ValInt(f[2]);
        e.division = d <= 0 ? 0 : d <= kMaxDivision ? d : kNcfcaNoDivision;
        u.rooms.push_back(std::move(e));
        break;
      }
    }
  }
  if (u.count() == 0)
    return NcfcaRefuse(
        0, std::string("it holds no ") + NcfcaKindWord(kind) + " lines (lines beginning with \"" + letter + "\")");
  NcfcaParse p;
  p.upload = std::move(u);
  return p;
}

PathMessage NcfcaRefusalMessage(const NcfcaRefusal& r, const std::string& path) {
  PathMessage m;
  m.text("KALV did not upload the file ").path(path).text(": ");
  m.text(r.line > 0 ? "line " + CStr(r.line) + " " + r.reason : r.reason);
  m.text(".  Nothing in KALV was changed.  Correct the file and upload it again.");
  return m;
}

void NcfcaResetEntrant(Tournament& t, NcfcaKind kind, int n) {
  if (!IsEntity(n)) return;
  switch (kind) {
    case NcfcaKind::Contestants:
      BlankTeamFields(t, n);
      ForgetTeamTables(t, n);
      break;
    case NcfcaKind::Judges:
      BlankJudgeFields(t, n);
      ForgetJudgeTables(t, n);
      break;
    case NcfcaKind::Rooms: BlankRoomFields(t, n); break;
  }
}

namespace {

std::vector<std::string> NcfcaListedRooms(const NcfcaUpload& u) {
  std::vector<std::string> listed;
  for (const NcfcaRoomEntry& e : u.rooms) listed.push_back(Left(e.name, 16));
  return listed;
}

// The schools of a contestant upload are its clubs, numbered again.
Renumbering NcfcaSchoolsFollowed(const Tournament& t, const NcfcaUpload& u) {
  std::vector<std::string> listed;
  for (const NcfcaSchoolEntry& e : u.schools) listed.push_back(Left(e.club, 24));
  return FollowByName(t.SchoolName, listed);
}

// The judges stay with their clubs; the contestants are all replaced.
constexpr EntrantKinds kNcfcaJudgesOnly{.judges = true};

}  // namespace

std::vector<int> NcfcaRoomsNotKept(const Tournament& t, const NcfcaUpload& u) {
  return EntrantsNotKept(t.RoomName, NcfcaListedRooms(u));
}

std::string NcfcaLossQuestion(const Tournament& t, const NcfcaUpload& u) {
  switch (u.kind) {
    case NcfcaKind::Contestants:
      return UploadLossQuestion(
          {{kEntrantsLeavingSchools, EntrantsLeavingSchools(t, NcfcaSchoolsFollowed(t, u), kNcfcaJudgesOnly)}});
    case NcfcaKind::Judges: break;
    case NcfcaKind::Rooms: return UploadLossQuestion(RoomListLosses(t, NcfcaListedRooms(u)));
  }
  return "";
}

void ApplyNcfcaTables(Tournament& t, const NcfcaUpload& u) {
  const std::vector<int> going = u.kind == NcfcaKind::Rooms ? NcfcaRoomsNotKept(t, u) : std::vector<int>{};
  for (int n = 1; n <= kMaxEntity; ++n) NcfcaResetEntrant(t, u.kind, n);
  for (int n : going) t.RoomNotes[n] = Spaces(240);
  const int count = std::min(u.count(), kMaxEntity);
  switch (u.kind) {
    case NcfcaKind::Contestants: {
      for (int s = 1; s <= kMaxEntity; ++s) {
        const bool used = s <= static_cast<int>(u.schools.size());
        t.SchoolName[s] = Left(used ? u.schools[static_cast<std::size_t>(s - 1)].club : std::string(), 24);
        t.SchoolRegion[s] = static_cast<Int>(used ? u.schools[static_cast<std::size_t>(s - 1)].region : 0);
        // As the next start loads the records: a free number has no diocese,
        // and CITY.DAT is blank.
        t.SchoolDiocese[s] = used ? Spaces(5) : std::string();
        t.SchoolExternalId[s] = 0;
        t.SchoolCity[s] = Spaces(kCityFile.length);
      }
      for (int n = 1; n <= count; ++n) {
        const NcfcaTeamEntry& e = u.teams[static_cast<std::size_t>(n - 1)];
        t.TeamName[n] = Left(e.name, 24);
        t.TeamCode[n] = Left(e.code, 8);
        t.TeamDivision[n] = static_cast<Int>(e.division);
        t.TeamSchool[n] = static_cast<Int>(IsSchoolNumber(e.school) ? e.school : 0);
      }
      t.MaxTeam = static_cast<Int>(count);
      t.MaxSchool = static_cast<Int>(std::min<std::size_t>(u.schools.size(), kMaxEntity));
      break;
    }
    case NcfcaKind::Judges:
      for (int n = 1; n <= count; ++n) {
        const NcfcaJudgeEntry& e = u.judges[static_cast<std::size_t>(n - 1)];
        t.JudgeName[n] = Left(e.name, 16);
        t.JudgeSchool[n] = static_cast<Int>(IsSchoolNumber(e.school) ? e.school : 0);
        // As a new judge on the judge screen starts.
        for (int r = 1; r <= kMaxRound; ++r) t.PrelimAvailability(n, r) = kNewJudgeAvailability[r - 1] == 'Y';
        for (int b = 1; b <= kMaxBlock; ++b) t.ElimAvailability(n, b) = kNewJudgeAvailability[kMaxRound + b - 1] == 'Y';
        for (int d = 1; d <= kMaxDivision; ++d) t.DivisionEligibility(n, d) = kNewJudgeDivisions[d - 1] == 'Y';
        t.JudgeColumn[n] = 1;
        t.JudgeCommitment(n, 1) = 6;  // every judge is committed to six prelim rounds
      }
      t.MaxJudge = static_cast<Int>(count);
      break;
    case NcfcaKind::Rooms: {
      // Rooms in number order share a building while the first four letters
      // of their names (upper case) stay the same; buildings 1 to 9.
      int building = 0;
      std::string lastPrefix;
      for (int n = 1; n <= count; ++n) {
        const NcfcaRoomEntry& e = u.rooms[static_cast<std::size_t>(n - 1)];
        t.RoomName[n] = Left(e.name, 16);
        const std::string prefix = UCase(Left(Trim(e.name), 16).substr(0, 4));
        if (building == 0 || prefix != lastPrefix) building = std::min(building + 1, 9);
        lastPrefix = prefix;
        t.RoomBuilding[n] = static_cast<Int>(building);
        for (int r = 1; r <= kMaxRound; ++r) t.RoomPrelimAvailability(n, r) = 1;
        for (int d = 1; d <= kMaxDivision; ++d) t.RoomDivisions(n, d) = e.division == 0 || e.division == d ? 1 : 0;
        t.RoomAccess[n] = 2;
      }
      t.MaxRoom = static_cast<Int>(count);
      break;
    }
  }
}

std::string NcfcaTeamRecord(const Tournament& t, int team, const NcfcaUpload& u) {
  if (!IsEntity(team) || !IsNamed(t.TeamName[team])) return Spaces(kTeamFile.length);
  TeamRecord r;
  r.name = t.TeamName[team];
  r.code = t.TeamCode[team];
  if (u.kind == NcfcaKind::Contestants && team <= static_cast<int>(u.teams.size())) {
    r.speaker1 = u.teams[static_cast<std::size_t>(team - 1)].speaker1;
    r.speaker2 = u.teams[static_cast<std::size_t>(team - 1)].speaker2;
  }
  r.school = CStr(t.TeamSchool[team]);  // "0" when it has none
  r.sameRoom = r.stop = r.flight = ' ';
  r.division = t.TeamDivision[team];
  r.externalId = "0";
  return r.encode();
}

std::string NcfcaSchoolRecord(const Tournament& t, int school) {
  if (!IsEntity(school) || !IsNamed(t.SchoolName[school])) return Spaces(kSchoolFile.length);
  return Left(Left(t.SchoolName[school], 24) + D1(t.SchoolRegion[school]), kSchoolFile.length);
}

std::string NcfcaJudgeRecord(const Tournament& t, int judge) {
  if (!IsEntity(judge) || !IsNamed(t.JudgeName[judge])) return Spaces(kJudgeFile.length);
  JudgeRecord r;
  r.name = t.JudgeName[judge];
  r.school = CStr(t.JudgeSchool[judge]);
  for (int k = 1; k <= kMaxRound; ++k) r.prelim[static_cast<std::size_t>(k - 1)] = t.PrelimAvailability(judge, k) != 0;
  for (int b = 1; b <= kMaxBlock; ++b) r.elim[static_cast<std::size_t>(b - 1)] = t.ElimAvailability(judge, b) != 0;
  for (int d = 1; d <= kMaxDivision; ++d)
    r.divisions[static_cast<std::size_t>(d - 1)] = t.DivisionEligibility(judge, d) == 1;
  r.region = t.JudgeRegion[judge];
  r.committed = t.JudgeCommitment(judge, 1);
  r.externalId = "0";
  std::string rec = r.encode();
  rec[44] = ' ';  // column 45: no rounds for hire
  return rec;
}

std::string NcfcaRoomRecord(const Tournament& t, int room) {
  if (!IsEntity(room) || !IsNamed(t.RoomName[room])) return Spaces(kRoomFile.length);
  RoomRecord r;
  r.name = Trim(t.RoomName[room]);
  r.building = D1(t.RoomBuilding[room])[0];
  for (int k = 1; k <= kMaxRound; ++k)
    r.prelim[static_cast<std::size_t>(k - 1)] = t.RoomPrelimAvailability(room, k) != 0;
  for (int d = 1; d <= kMaxDivision; ++d) r.divisions[static_cast<std::size_t>(d - 1)] = t.RoomDivisions(room, d) == 1;
  r.stop = '0';
  r.access = '2';
  return r.encode();
}

void WriteNcfcaUpload(Tournament& t, const NcfcaUpload& u) {
  SaveOperation save(t);
  auto records = [&](const FileShape& f, auto encode) {
    std::vector<std::string> all;
    for (int n = 1; n <= f.records; ++n) all.push_back(encode(n));
    openData(t, f).replaceAll(all);
  };
  // The records of the kind, and the files that refer to contestants or
  // judges: preferences and blocks, results, elimination debates and
  // indexes, both notes files (the ballot instruction text in record 400 of
  // the judges' notes is kept).
  switch (u.kind) {
    case NcfcaKind::Contestants:
      RenumberSchoolsOf(t, NcfcaSchoolsFollowed(t, u), kNcfcaJudgesOnly);
      EraseEntrants(t, {.schools = true, .teams = true});  // with the debaters' download numbers
      ApplyNcfcaTables(t, u);
      records(kTeamFile, [&](int n) { return NcfcaTeamRecord(t, n, u); });
      records(kSchoolFile, [&](int n) { return NcfcaSchoolRecord(t, n); });
      break;
    case NcfcaKind::Judges:
      EraseEntrants(t, {.judges = true});
      ApplyNcfcaTables(t, u);
      records(kJudgeFile, [&](int n) { return NcfcaJudgeRecord(t, n); });
      break;
    case NcfcaKind::Rooms:
      // The notes of the rooms not kept under their numbers and names go;
      // every record of ROOM.DAT is written from the tables. The debates
      // keep their rooms, under the numbers the file gives them.
      RenumberRoomsOfDebates(t, FollowByName(t.RoomName, NcfcaListedRooms(u)));
      ForgetRooms(t, NcfcaRoomsNotKept(t, u));
      ApplyNcfcaTables(t, u);
      records(kRoomFile, [&](int n) { return NcfcaRoomRecord(t, n); });
      break;
  }
  save.commit();
}

}  // namespace kalv
