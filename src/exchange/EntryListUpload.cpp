#include "exchange/EntryListUpload.h"

#include <cmath>
#include <functional>

#include "data/Codec.h"
#include "data/OutsideText.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "entry/AbbrevTable.h"
#include "entry/EntrantCleanup.h"
#include "exchange/EntrantReset.h"
#include "exchange/Renumbering.h"

namespace kalv {

namespace {

constexpr int kEntryListMaxLine = 1000;

struct EntryListLine {
  int lineNumber = 0;
  std::string text;  // trimmed, not empty
};

std::string EntryListRefusal(int line, const std::string& what) {
  return "KALV cannot upload this list: line " + std::to_string(line) + " of the file " + what +
         " Nothing was changed.";
}

// The whole number a field reads as, when it lies within lo..hi.
std::optional<int> EntryListNumber(const std::string& field, int lo, int hi) {
  double v = Val(field);
  if (!std::isfinite(v) || v < lo - 0.5 || v > hi + 0.5) return std::nullopt;
  int n = CInt(v);
  if (n < lo || n > hi) return std::nullopt;
  return n;
}

std::string EntryListFirstChar(int v) { return CStr(v).substr(0, 1); }

struct SchoolEntry {
  std::string name, city;
  int region = 0;
};
struct TeamEntry {
  std::string name, code, debater1, debater2, debater3;
  int division = 1, school = 0;
};
struct JudgeEntry {
  std::string name;
  int school = 0, region = 0, committed = 0;
  std::array<bool, 10> roundOut{};
};

// The names a list gives numbers 1, 2, ..., cut to their fields.
template <class Entry, class Name>
std::vector<std::string> ListedNames(const std::vector<Entry>& list, Name name) {
  std::vector<std::string> names;
  for (const Entry& e : list) names.push_back(name(e));
  return names;
}

std::vector<std::string> ListedSchools(const std::vector<SchoolEntry>& list) {
  return ListedNames(list, [](const SchoolEntry& e) { return Left(e.name, 24); });
}
std::vector<std::string> ListedTeams(const std::vector<TeamEntry>& list) {
  return ListedNames(list, [](const TeamEntry& e) { return Left(e.name, 24); });
}
std::vector<std::string> ListedJudges(const std::vector<JudgeEntry>& list) {
  return ListedNames(list, [](const JudgeEntry& e) { return Left(e.name, 16); });
}

// Every contestant and judge stays at its school, under the number the list
// gives that school; those whose school the list does not name are left
// without one.
void ApplySchools(Tournament& t, const std::vector<SchoolEntry>& list) {
  RenumberSchoolsOf(t, FollowByName(t.SchoolName, ListedSchools(list)), {.teams = true, .judges = true});
  std::vector<std::string> schools, cities;
  Int highest = 0;
  for (int k = 1; k <= kMaxEntity; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    SchoolEntry e = i < list.size() ? list[i] : SchoolEntry{};
    // Memory as the next start loads the records: a free number has no
    // region and no diocese, and a city is its whole record.
    const bool free = IsFreeSchoolName(e.name);
    t.SchoolName[k] = Left(e.name, 24);
    t.SchoolRegion[k] = static_cast<Int>(free ? 0 : e.region);
    t.SchoolCity[k] = Left(e.city, kCityFile.length);
    t.SchoolDiocese[k] = free ? std::string() : Spaces(5);
    t.SchoolExternalId[k] = 0;
    if (!e.name.empty()) highest = static_cast<Int>(k);
    schools.push_back(Left(e.name, 24) + D1(e.region) + Spaces(75));
    cities.push_back(Left(e.city, kCityFile.length));
  }
  openData(t, kSchoolFile).replaceAll(schools);
  openData(t, kCityFile).replaceAll(cities);
  if (highest) t.MaxSchool = highest;
}

// Contestants the list keeps under their numbers and names keep their
// preference and block rows, note and activation flag; every other number
// starts clean. Every contestant's rounds and ballots go, and its third
// speaker is the one the list names. The elimination debates keep their
// contestants, under the numbers the list gives them.
void ApplyTeams(Tournament& t, const std::vector<TeamEntry>& list) {
  RenumberTeamsOfBrackets(t, FollowByName(t.TeamName, ListedTeams(list)));
  StartTeamsClean(t, EntrantsNotKept(t.TeamName, ListedTeams(list)));
  openData(t, kPResultFile).blankToEnd(1, kPResultFile.records);
  std::vector<std::string> teams, thirds;
  Int highest = 0;
  for (int n = 1; n <= kMaxEntity; ++n) {
    BlankTeamFields(t, n);
    ForgetTeamRounds(t, n);
    const auto i = static_cast<std::size_t>(n - 1);
    const TeamEntry e = i < list.size() ? list[i] : TeamEntry{};
    t.Speaker3Name[n] = Left(e.debater3, 24);
    thirds.push_back(Left(e.debater3, 24));
    if (i >= list.size()) {
      teams.push_back(ClearedTeamRecord());
      continue;
    }
    teams.push_back(Left(e.name, 24) + Left(e.code, 8) + Left(e.debater1, 24) + Left(e.debater2, 24) + Spaces(3) +
                    Left(CStr(e.school), 3) + Spaces(7) + CStr(e.division) + Spaces(6));
    // A line without a name is loaded as a free number.
    if (Trim(e.name).empty()) continue;
    t.TeamName[n] = Left(e.name, 24);
    t.TeamCode[n] = Left(e.code, 8);
    t.TeamSchool[n] = static_cast<Int>(e.school);
    t.TeamDivision[n] = static_cast<Int>(e.division);
    highest = static_cast<Int>(n);
  }
  openData(t, kTeamFile).replaceAll(teams);
  openData(t, kSpeaker3File).replaceAll(thirds);
  if (highest) t.MaxTeam = highest;
}

// Judges the list keeps under their numbers and names keep their places on
// the preference sheets and blocks, note and activation flag; every other
// number starts clean. The debates judged keep their judges, under the
// numbers the list gives them.
void ApplyJudges(Tournament& t, const std::vector<JudgeEntry>& list) {
  RenumberJudgesOfDebates(t, FollowByName(t.JudgeName, ListedJudges(list)));
  StartJudgesClean(t, EntrantsNotKept(t.JudgeName, ListedJudges(list)));
  std::vector<std::string> judges;
  Int highest = 0;
  for (int j = 1; j <= kMaxEntity; ++j) {
    BlankJudgeFields(t, j);
    const auto i = static_cast<std::size_t>(j - 1);
    JudgeEntry e = i < list.size() ? list[i] : JudgeEntry{};
    std::string rec = Left(e.name, 16) + Left(CStr(e.school), 3);
    for (int r = 1; r <= kMaxRound; ++r) rec += e.roundOut[static_cast<std::size_t>(r)] ? 'N' : 'Y';
    rec += "YYYYYYYYYY" + EntryListFirstChar(e.school ? e.region : 0) + " 100" + EntryListFirstChar(e.committed) + " " +
           Spaces(5);
    judges.push_back(rec);
    // A number the list leaves without a name stays blank in memory, as the
    // next start loads a record without one.
    if (Trim(e.name).empty()) continue;
    t.JudgeName[j] = Left(e.name, 16);
    t.JudgeSchool[j] = static_cast<Int>(e.school);
    t.JudgeRegion[j] = static_cast<Int>(e.region);
    t.JudgeCommitment(j, 1) = static_cast<Int>(e.committed);
    t.JudgeCommitment(j, 2) = 0;
    t.JudgeColumn[j] = 1;
    for (int r = 1; r <= kMaxRound; ++r) t.PrelimAvailability(j, r) = e.roundOut[static_cast<std::size_t>(r)] ? 0 : 1;
    for (int b = 1; b <= kMaxBlock; ++b) t.ElimAvailability(j, b) = 1;
    for (int d = 1; d <= kMaxDivision; ++d) t.DivisionEligibility(j, d) = 1;
    highest = static_cast<Int>(j);
  }
  openData(t, kJudgeFile).replaceAll(judges);
  if (highest) t.MaxJudge = highest;
}

// Rooms the list keeps under their numbers and names keep their notes;
// every other number starts clean. The debates keep their rooms, under the
// numbers the list gives them.
void ApplyRooms(Tournament& t, const std::vector<std::string>& list) {
  RenumberRoomsOfDebates(t, FollowByName(t.RoomName, list));
  StartRoomsClean(t, EntrantsNotKept(t.RoomName, list));
  for (int r = 1; r <= kMaxEntity; ++r) BlankRoomFields(t, r);
  openData(t, kRoomFile).blankToEnd(1, kRoomFile.records);
  std::vector<std::string> rooms;
  std::string prefix;
  int building = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int room = static_cast<int>(i) + 1;
    const std::string name = Left(list[i], 16);
    const std::string roomPrefix = UCase(name.substr(0, 4));
    if (building == 0 || roomPrefix != prefix) {
      building = std::min(building + 1, 9);
      prefix = roomPrefix;
    }
    t.RoomName[room] = name;
    t.RoomBuilding[room] = static_cast<Int>(building);
    for (int r = 1; r <= kMaxRound; ++r) t.RoomPrelimAvailability(room, r) = 1;
    for (int d = 1; d <= kMaxDivision; ++d) t.RoomDivisions(room, d) = 1;
    t.RoomAccess[room] = 2;
    rooms.push_back(name + CStr(building) + "YYYYYYYYY" + "NNNNNN" + "YYYY" + "0" + "2" + Spaces(2));
  }
  openData(t, kRoomFile).writeRange(1, rooms);
  // Every room after the list's last is free now: the highest room is the
  // last listed, as the next start counts it.
  t.MaxRoom = static_cast<Int>(list.size());
}

// The non-empty lines of a list, or the refusal of a list too long.
std::optional<std::string> EntryListLines(const std::vector<std::string>& fileLines, std::vector<EntryListLine>& out) {
  for (std::size_t i = 0; i < fileLines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    if (fileLines[i].size() > static_cast<std::size_t>(kEntryListMaxLine))
      return EntryListRefusal(n, "is longer than " + std::to_string(kEntryListMaxLine) + " characters.");
    std::string text = Trim(fileLines[i]);
    if (text.empty()) continue;
    if (out.size() == static_cast<std::size_t>(kMaxEntity))
      return EntryListRefusal(n, "would be the 401st entry; KALV holds at most 400 of each kind.");
    out.push_back({n, text});
  }
  return std::nullopt;
}

// A name longer than its field is cut to the field, as the record holds it.
std::string Cut(const std::string& field, int width) { return field.substr(0, static_cast<std::size_t>(width)); }

}  // namespace

EntryListFields ReadEntryListFields(const std::string& line, std::string_view afterName, std::string_view afterMiddle,
                                    int middleCount, int& position) {
  EntryListFields f;
  const int length = static_cast<int>(line.size());
  std::size_t sep = line.find_first_of(afterName);
  if (sep == std::string::npos) {
    f.first = line;
    position = length + 1;  // no further fields on this line
  } else {
    f.first = line.substr(0, sep);
    position = static_cast<int>(sep) + 2;
  }
  for (int m = 0; m < middleCount; ++m) {
    std::string field;
    if (position <= length) {
      std::size_t from = static_cast<std::size_t>(position - 1);
      std::size_t end = line.find_first_of(afterMiddle, from);
      if (end == std::string::npos) {
        field = line.substr(from);
      } else {
        field = line.substr(from, end - from);
        position = static_cast<int>(end) + 2;
      }
    }
    f.middle.push_back(field);
  }
  if (position < length) f.last = line.substr(static_cast<std::size_t>(position - 1));
  return f;
}

int EntryListSchoolMatch(const Tournament& t, const std::string& text) {
  if (text.size() <= 2) return 0;
  std::string key = text;
  if (key.back() == '.') key.pop_back();
  key = UCase(Trim(key));
  if (key.empty()) return 0;
  for (int k = 1; k <= kMaxEntity; ++k) {
    std::string name = UCase(Trim(t.SchoolName[k]));
    if (!name.empty() && Left(name, static_cast<int>(key.size())) == key) return 400 + k;
  }
  return 0;
}

namespace {

// Asked before a list erases what entrants it does not keep hold, or takes
// entrants out of the debates and schools that name them; false leaves
// everything as it was.
using EntryListConfirm = std::function<bool(const std::string& question)>;

// Reads and checks a list; with `write`, a sound list is then saved, after
// `confirm` (when given) has agreed to what it erases.
std::optional<std::string> ReadEntryList(Tournament& t, EntryListKind kind, const std::vector<std::string>& fileLines,
                                         bool write, const EntryListConfirm& confirm = {}) {
  // `losses` names what the list takes from the entrants it does not keep.
  auto save = [&](const std::function<std::vector<UploadLoss>()>& losses, const std::function<void()>& apply) {
    if (!write) return;
    if (confirm) {
      const std::string question = UploadLossQuestion(losses());
      if (!question.empty() && !confirm(question)) return;
    }
    SaveUploadOrPutBack(t, apply);
  };
  std::vector<EntryListLine> lines;
  if (auto refusal = EntryListLines(fileLines, lines)) return refusal;
  // An empty list would erase every entrant of its kind and put none back.
  if (lines.empty()) return "KALV cannot upload this list: the file holds no line to upload. Nothing was changed.";
  int position = 0;
  switch (kind) {
    case EntryListKind::Schools: {
      std::vector<SchoolEntry> list;
      for (const EntryListLine& l : lines) {
        EntryListFields f = ReadEntryListFields(l.text, ";", ";", 1, position);
        SchoolEntry e{Cut(Trim(f.first), 24), Cut(Trim(f.last), kCityFile.length), 0};
        auto region = EntryListNumber(f.middle[0], 0, 9);
        if (!region) return EntryListRefusal(l.lineNumber, "holds a region that is not 0 to 9.");
        e.region = *region;
        list.push_back(e);
      }
      save(
          [&] {
            const Renumbering to = FollowByName(t.SchoolName, ListedSchools(list));
            return std::vector<UploadLoss>{
                {kEntrantsLeavingSchools, EntrantsLeavingSchools(t, to, {.teams = true, .judges = true})}};
          },
          [&] { ApplySchools(t, list); });
      break;
    }
    case EntryListKind::Teams: {
      std::vector<TeamEntry> list;
      for (const EntryListLine& l : lines) {
        EntryListFields f = ReadEntryListFields(l.text, ";(", ";&", 3, position);
        TeamEntry e;
        e.name = f.first;
        auto division = EntryListNumber(f.middle[0], 0, kMaxDivision);
        if (!division) return EntryListRefusal(l.lineNumber, "names a division that is not 1 to 4.");
        e.division = *division == 0 ? 1 : *division;
        e.debater1 = Trim(f.middle[1]);
        if (!e.debater1.empty() && e.debater1.back() == ')') e.debater1.pop_back();
        const std::string secondAsRead = f.middle[2];
        // A repeat of the first debater's field (before its ")" was dropped) is no second debater.
        const bool repeat = Trim(secondAsRead) == e.debater1 || Trim(secondAsRead) == Trim(f.middle[1]);
        e.debater2 = repeat ? std::string() : secondAsRead;
        e.debater3 = Trim(f.last) == Trim(secondAsRead) ? std::string() : f.last;
        // The abbreviation and the school come from the name as typed; the
        // names are then cut to their fields.
        e.code = CodeOfUncodedTeam(e.name);
        std::string schoolText = Trim(e.name);
        if (schoolText.size() > 3) schoolText.resize(schoolText.size() - 3);
        e.school = EntryListSchoolMatch(t, schoolText);
        e.name = Cut(e.name, 24);
        for (std::string* d : {&e.debater1, &e.debater2, &e.debater3}) *d = Cut(*d, 24);
        list.push_back(e);
      }
      save([&] { return TeamListLosses(t, ListedTeams(list)); }, [&] { ApplyTeams(t, list); });
      break;
    }
    case EntryListKind::Judges: {
      std::vector<JudgeEntry> list;
      for (const EntryListLine& l : lines) {
        EntryListFields f = ReadEntryListFields(l.text, ";(", ";&", 2, position);
        JudgeEntry e;
        e.name = Cut(f.first, 16);
        auto committed = EntryListNumber(f.middle[1], 0, 9);
        if (!committed) return EntryListRefusal(l.lineNumber, "holds a number of rounds that is not 0 to 9.");
        e.committed = *committed;
        e.school = EntryListSchoolMatch(t, f.middle[0]);
        if (e.school) e.region = t.SchoolRegion[e.school - 400];
        for (char c : Trim(f.last))
          if (c >= '1' && c <= '9') e.roundOut[static_cast<std::size_t>(c - '0')] = true;
        list.push_back(e);
      }
      save([&] { return JudgeListLosses(t, ListedJudges(list)); }, [&] { ApplyJudges(t, list); });
      break;
    }
    case EntryListKind::Rooms: {
      std::vector<std::string> list;
      for (const EntryListLine& l : lines) list.push_back(Cut(l.text, 16));
      save([&] { return RoomListLosses(t, list); }, [&] { ApplyRooms(t, list); });
      break;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplyEntryList(Tournament& t, EntryListKind kind,
                                          const std::vector<std::string>& fileLines) {
  return ReadEntryList(t, kind, fileLines, true);
}

std::optional<std::string> CheckEntryList(Tournament& t, EntryListKind kind,
                                          const std::vector<std::string>& fileLines) {
  return ReadEntryList(t, kind, fileLines, false);
}

const char* EntryListQuestion(EntryListKind kind) {
  switch (kind) {
    case EntryListKind::Schools:
      return "WARNING: If you choose to proceed, you will ERASE any existing schools in your KALVData folder and "
             "replace them with the list of schools in the 'Schools' text file.  Are you sure you wish to proceed?";
    case EntryListKind::Teams:
      return "WARNING: If you choose to proceed, you will ERASE any existing teams in your KALVData folder and "
             "replace them with the list of teams in the 'Teams' text file.  Also, remember that you must have "
             "uploaded your school data before uploading the team data.  Are you sure you wish to proceed?";
    case EntryListKind::Judges:
      return "WARNING: If you choose to proceed, you will ERASE any existing judges in your KALVData folder and "
             "replace them with the list of judges in the 'Judges' text file.  Also, remember that you must have "
             "uploaded your school data before uploading the judge data.  Are you sure you wish to proceed?";
    case EntryListKind::Rooms:
      return "WARNING: If you choose to proceed, you will ERASE any existing rooms in your KALVData folder and "
             "replace them with the list of rooms in the 'Rooms' text file.  Are you sure you wish to proceed?";
  }
  return "";
}

const char* EntryListFilter(EntryListKind kind) {
  switch (kind) {
    case EntryListKind::Schools: return "Locate the School text file.";
    case EntryListKind::Teams: return "Locate the Teams text file.";
    case EntryListKind::Judges: return "Locate the Judges text file.";
    case EntryListKind::Rooms: return "Locate the Rooms text file.";
  }
  return "";
}

void UploadEntryList(Tournament& t, DialogService& dialogs, EntryListKind kind) {
  if (!dialogs.askYesNo(EntryListQuestion(kind), Icon::None)) return;
  auto path = dialogs.openFileIn(EntryListFilter(kind), EntryListFilter(kind), t.AppFolder);
  if (!path || path->empty()) return;
  t.ChosenFilePath = *path;
  try {
    const OutsideText text = ReadOutsideText(readFileBytes(*path));
    if (!text.ok()) {
      dialogs.message("KALV cannot upload this list: the file " + NotTextReason(text) + ". Nothing was changed.",
                      Icon::Exclamation);
      return;
    }
    const EntryListConfirm confirm = [&](const std::string& question) {
      return dialogs.askYesNo(question, Icon::Exclamation);
    };
    if (auto refusal = ReadEntryList(t, kind, SplitFileLines(text.text), true, confirm))
      dialogs.message(*refusal, Icon::Exclamation);
  } catch (const FileError& e) { dialogs.pathMessage(e.report(), Icon::Critical); }
}

}  // namespace kalv
