/*
 * Runs the contestant entry form by moving one contestant between the boxes in f, the tables in t
 * and the fixed-column records on disk. t.CurrentTeam names the contestant: ShowTeam fills the
 * boxes, the key and focus events check and complete them, and SaveTeam writes them to record and
 * tables under one SaveOperation. The sort lists and division counts are rebuilt from the tables,
 * so a save has to come before the rebuild. Checks that open a message set t.IgnoreNextEnter,
 * which the key handlers consult before they let Enter move the focus.
 */
#include "entry/TeamEntry.h"

#include <algorithm>
#include <initializer_list>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "entry/AbbrevTable.h"
#include "entry/EntrantCleanup.h"
#include "entry/EntryCommon.h"

namespace kalv {

namespace {
constexpr const char* kMissingSchool =
    "There is no school number associated with this entry; KALV requires that a school number (401 to 800) be "
    "present for each contestant so that contestants will not meet teams from their own schools or have judges "
    "from their own schools.  Before leaving this record, be sure to carefully check the school number.";
constexpr const char* kRatingNotNumber =
    "KALV supports only numerical ratings for teams; it doesn't care if numbers are duplicated.  You could, for "
    "example, make all your A teams number 1; all B teams number two, etc.";

// Bounds the duplicate searches by the highest number in use, held within the table size; with
// MaxTeam at 0 those loops do not run.
int highestTeam(const Tournament& t) { return std::clamp<int>(t.MaxTeam, 0, kMaxEntity); }
}  // namespace

std::string team_controls::speaker(int i) { return "txtSpeaker(" + std::to_string(i) + ")"; }

TeamEditor::TeamEditor(Tournament& tour, DialogService& d) : RecordFrame(tour, d, FrameShape{1, 1000, false}) {}

char TeamEditor::format() const { return EntryFormat(t); }

bool TeamEditor::isUsed(int n) const { return !IsBlankName(t.TeamName[n]); }

// The sought text must arrive in upper case, because only the stored side is folded here. The code
// and both speakers are tried as one joined string, with the speakers taken from the names that
// activated loads. An empty text matches every contestant.
bool TeamEditor::nameMatches(int n, const std::string& text) const {
  if (UCase(t.TeamName[n]).find(text) != std::string::npos) return true;
  std::string more = Trim(t.TeamCode[n]) + " " + speakerSearchNames[static_cast<std::size_t>(n)];
  return UCase(more).find(text) != std::string::npos;
}

namespace {
// The speakers' names joined by the separator; a blank name (a one-person
// team's second speaker) is left out with its separator.
std::string joinSpeakers(std::initializer_list<std::string> names, const char* separator) {
  std::string joined;
  for (const std::string& n : names) {
    if (n.empty()) continue;
    // The separator goes in only once something has been kept, so "Ann", "" and "Cy" with "/" give
    // "Ann/Cy" and a lone name gets no separator.
    if (!joined.empty()) joined += separator;
    joined += n;
  }
  return joined;
}

// A third speaker selects the slash form: "Ann & Bo" for two names, "Ann/Bo/Cy" for three.
std::string describeSpeakers(const TeamBoxes& f) {
  std::string s1 = Trim(f.speaker[0]), s2 = Trim(f.speaker[1]), s3 = Trim(f.speaker[2]);
  if (s3.empty()) return joinSpeakers({s1, s2}, " & ");
  return joinSpeakers({s1, s2, s3}, "/");
}
}  // namespace

std::string TeamEditor::deleteQuestion() const {
  return "Are you sure you want to delete " + Trim(f.name) + " (" + describeSpeakers(f) + ")?";
}

// The number comes from CurrentTeam but the names come from the boxes, so the line has to be built
// before the boxes are emptied or refilled.
std::string TeamEditor::deleteLine() const {
  return "File Deleted: " + CStr(t.CurrentTeam) + " " + Trim(f.name) + " (" + describeSpeakers(f) + ")";
}

// ---------------------------------------------------------------- record steps

void TeamEditor::SaveTeam() {
  int n = t.CurrentTeam;
  // A blank name makes the save do nothing, which lets the focus, Enter and closing events call it
  // on an empty form without storing a contestant.
  if (n < 1 || n > kMaxEntity || Trim(f.name).empty()) return;
  // The contestant's records and its tables change together or not at all.
  SaveOperation save(t);
  TeamRecord r;
  // The cuts here and below match the columns ShowTeam reads back: 24 for the name, 8 for the
  // code, 24 for each speaker and 3 each for rating and school.
  r.name = Left(f.name, 24);
  t.TeamName[n] = r.name;
  // A contestant left without an abbreviation gets one that names it.
  r.code = Left(StoredTeamCode(f.abbrev, f.name), 8);
  t.TeamCode[n] = r.code;
  r.speaker1 = Left(f.speaker[0], 24);
  r.speaker2 = Left(f.speaker[1], 24);
  // Taken before the table entry is replaced further down, because the status line at the end
  // depends on whether a third speaker was already stored.
  std::string thirdBefore = Trim(t.Speaker3Name[n]);

  if (format() == 'A') {
    std::string seed = UCase(Trim(f.rating));
    // Format 'A' stores the seed word as a digit, which ShowTeam turns back into the word. Any
    // other text, blank included, is stored as "4" and comes back as "None".
    r.rating = seed == "FULL" ? "1" : seed == "HALF" ? "2" : seed == "FREE" ? "3" : "4";
  } else {
    r.rating = Left(LTrim(f.rating), 3);
  }
  t.TeamRating[n] = ValInt(r.rating);

  r.school = Left(LTrim(f.schoolNumber), 3);
  // The record keeps the typed characters, while the table takes the number checked against the
  // school range 401 to 800.
  t.TeamSchool[n] = InRangeOr0(ValInt(r.school), 401, 800);

  r.sameRoom = f.roomPriority ? 'Y' : 'N';
  t.RoomPriority[n] = f.roomPriority ? 1 : 0;
  r.stop = f.stopScheduling ? 'Y' : 'N';
  t.StopScheduling[n] = f.stopScheduling ? 1 : 0;
  r.flight = FlightRequestLetter(f.flight);
  // The table keeps only requests 1 and 2. No choice at all (-1) and the option 0 both become 0
  // there.
  t.FlightRequest[n] = static_cast<Int>(f.flight == 1 || f.flight == 2 ? f.flight : 0);
  r.fourPersonLock = f.lock == 1 || f.lock == 2 ? f.lock : 0;
  t.FourPersonLock[n] = static_cast<Int>(r.fourPersonLock);

  // Only this contestant's side of the pairing is written; the partner's own record and table
  // entry are not changed here.
  r.partner = Trim(f.partner).empty() ? 0 : InRangeOr0(ValInt(f.partner), 1, kMaxEntity);
  t.PartnerTeam[n] = static_cast<Int>(r.partner);

  int division = ValInt(Trim(f.division));
  // A blank or out-of-range division falls back to 1, so "" and "7" are both stored as division 1,
  // while 5 is kept in the record.
  if (division < 1 || division > 5) division = 1;
  r.division = division;
  // Division 5 (a stopped contestant) is no division a start loads: memory
  // holds the division the next start gives the record.
  t.TeamDivision[n] = static_cast<Int>(division <= kMaxDivision ? division : LegacyDivision(t, n));

  if (t.FourPersonLock[n] > 0) CountLockedTeams();

  // The form only displays this id, so it is carried over from the table; the whole record is
  // rewritten and would otherwise lose it.
  r.externalId = ExternalIdText(t.TeamExternalId[n], 6);
  openData(t, kTeamFile).write(n, r.encode());
  // MaxTeam only grows here. The duplicate checks search no further than this number, so a new
  // highest contestant must raise it to be found.
  if (n > t.MaxTeam) t.MaxTeam = static_cast<Int>(n);

  std::string note = NoteRecordFromBoxes(f.noteRounds, f.notes);
  openData(t, kTeamNotesFile).write(n, note);
  // The table must get the same text as the file, since ShowTeam fills the note boxes from the
  // table.
  t.TeamNotes[n] = note;

  std::string third = Trim(f.speaker[2]);
  if (!third.empty()) {
    RecordFile file = openData(t, kSpeaker3File);
    std::string rec = Left(file.read(n), kSpeaker3File.length);
    rec.replace(0, 24, Left(third, 24));
    file.write(n, rec);
    t.Speaker3Name[n] = Left(third, 24);
  }
  save.commit();

  std::string s1 = Trim(f.speaker[0]), s2 = Trim(f.speaker[1]);
  std::string speakers;
  if (thirdBefore.empty() && third.empty()) speakers = joinSpeakers({s1, s2}, " & ");
  else if (thirdBefore.empty()) speakers = joinSpeakers({s1, s2, third}, " & ");
  else speakers = joinSpeakers({s1, s2, thirdBefore}, "/");
  last = "Last: " + Trim(f.name) + " (" + speakers + ")";
}

void TeamEditor::ShowTeam() {
  int n = t.CurrentTeam;
  // A number outside the table leaves the boxes showing what they held.
  if (n < 1 || n > kMaxEntity) return;
  f.webNumber = ExternalIdLabel(t.TeamExternalId[n]);
  // Most boxes come from the record on disk, but the third speaker, notes, web number and division
  // name come from the tables, so both must agree for the form to be right.
  std::string rec = openData(t, kTeamFile).read(n);
  f.partner.clear();
  f.partnerName.clear();

  f.name = Trim(Field(rec, 1, 24));
  f.abbrev = Trim(Field(rec, 25, 8));
  f.speaker[0] = Trim(Field(rec, 33, 24));
  f.speaker[1] = Trim(Field(rec, 57, 24));
  std::string rating = Trim(Field(rec, 81, 3));
  if (format() == 'A') {
    // An unused record shows an empty rating. For a named one, blank and "4" both read as "None",
    // and text that is no known digit is shown as it is.
    if (f.name.empty()) rating.clear();
    else if (rating.empty() || rating == "4") rating = "None";
    else if (rating == "3") rating = "Free";
    else if (rating == "2") rating = "Half";
    else if (rating == "1") rating = "Full";
  }
  f.rating = rating;
  f.schoolNumber = Trim(Field(rec, 84, 3));

  int lock = ValInt(Field(rec, 90, 1));
  f.lock = lock == 1 || lock == 2 ? lock : 0;
  f.partner = Trim(Field(rec, 91, 3));
  int partner = ValInt(f.partner);
  if (partner >= 1 && partner <= kMaxEntity) f.partnerName = Trim(t.TeamName[partner]);
  f.lockEnabled = format() == '8';
  // Outside format '8' the lock and partner boxes are emptied even if the record holds values for
  // them.
  if (!f.lockEnabled) {
    f.lock = 0;
    f.partner.clear();
    f.partnerName.clear();
  }

  std::string division = Trim(Field(rec, 94, 1));
  int memoryDivision = t.TeamDivision[n];
  // A record without a division shows the one in memory. The division name follows memory in
  // either case, so a stopped contestant can show 5 beside the name of the division memory holds.
  if (ValInt(division) == 0 && memoryDivision >= 1 && memoryDivision <= 5) division = CStr(memoryDivision);
  f.division = division;
  f.divisionName = DivisionName(t, memoryDivision);

  f.speaker[2] = Trim(t.Speaker3Name[n]);
  f.number = CStr(n);

  int school = ValInt(f.schoolNumber);
  // School numbers start at 401 while the name table starts at 1, so 401 reads entry 1 and 800
  // reads entry 400.
  f.schoolName = school >= 401 && school <= 800 ? Trim(t.SchoolName[school - 400]) : std::string();
  f.schoolSearch.clear();

  f.roomPriority = Col(rec, 87) == 'Y';
  f.stopScheduling = Col(rec, 88) == 'Y';
  char flight = Col(rec, 89);
  // Any letter other than N, A or B gives -1, which stands for no option chosen.
  f.flight = flight == 'N' ? 0 : flight == 'A' ? 1 : flight == 'B' ? 2 : -1;

  NoteRecordToBoxes(t.TeamNotes[n], f.noteRounds, f.notes);
}

void TeamEditor::ClearTeam() {
  int n = t.CurrentTeam;
  if (n < 1 || n > kMaxEntity) return;
  t.RangeStart = 1;
  // Blanking the table entry, writing the cleared record and ForgetTeams belong to one operation.
  // The boxes are not touched, so a caller must show the record again, as abbrevLostFocus does.
  SaveOperation save(t);
  BlankTeamFields(t, n);
  openData(t, kTeamFile).write(n, ClearedTeamRecord());
  ForgetTeams(t, {n});
  save.commit();
}

void TeamEditor::BuildTeamLists() {
  t.SortList1.clear();
  t.SortList2.clear();
  std::array<int, kDiv> counts{};
  activatedTeamCount = {};
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (IsBlankName(t.TeamName[n])) continue;
    int d = t.TeamDivision[n];
    // Every division other than 2, 3 or 4 is listed and counted as 1, including 0 and 5.
    int digit = d == 2 || d == 3 || d == 4 ? d : 1;
    // The leading digit groups the sorted list by division, then by name, and the number at the
    // end identifies the contestant. Team 7, "Oak AB", in division 2 gives "2Oak AB" followed by
    // R3(7).
    t.SortList1.add(Left(std::to_string(digit) + RTrim(t.TeamName[n]), 47) + R3(n));
    // Added in rising number order, so this list needs no sort.
    t.SortList2.add(R3(n));
    // Stopped contestants stay in both lists and are left out of the counts only.
    if (t.StopScheduling[n] == 0) {
      ++counts[static_cast<std::size_t>(digit)];
      if (t.TeamActivated[n] == 1) ++activatedTeamCount[static_cast<std::size_t>(digit)];
    }
  }
  for (std::size_t i = 0; i < 4; ++i) {
    f.divisionCounts[i] = CStr(counts[i + 1]);
    f.activatedCounts[i] = CStr(activatedTeamCount[i + 1]);
  }
  t.SortList1.sortAscending();
}

void TeamEditor::CountTeamsByDivision() {
  std::array<int, 6> counts{};
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (IsBlankName(t.TeamName[n]) || t.StopScheduling[n] != 0) continue;
    // Unlike BuildTeamLists, this does not fold other divisions into 1: a contestant with division
    // 0 or 5 appears in none of the four boxes.
    int d = t.TeamDivision[n];
    if (d >= 1 && d <= 5) ++counts[static_cast<std::size_t>(d)];
  }
  for (std::size_t i = 0; i < 4; ++i) f.divisionCounts[i] = CStr(counts[i + 1]);
}

void TeamEditor::CountLockedTeams() {
  if (format() != '8') return;
  // The contestant shown counts with the lock its options show: the tables
  // take it with the contestant's save.
  const int shown = inRange(t.CurrentTeam) ? t.CurrentTeam : 0;
  int aff = 0, neg = 0;
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (IsBlankName(t.TeamName[n])) continue;
    // If the contestant shown has stored lock 1 and its option is switched to 2, the first total
    // drops by one and the second rises by one before any save.
    const int lock = n == shown ? f.lock : t.FourPersonLock[n];
    if (lock == 1) ++aff;
    if (lock == 2) ++neg;
  }
  f.lockTotals = {CStr(aff), CStr(neg)};
}

void TeamEditor::ClearTeamScreen() {
  f.name.clear();
  f.abbrev.clear();
  f.division.clear();
  f.divisionName.clear();
  for (auto& s : f.speaker) s.clear();
  f.rating.clear();
  f.schoolNumber.clear();
  f.notes.clear();
  f.webNumber.clear();
  f.roomPriority = false;
  f.stopScheduling = false;
  f.noteRounds = {};
  f.flight = -1;
}

void TeamEditor::FindSchoolByName() {
  schoolFromSearchName(f.schoolSearch, f.schoolNumber, f.schoolName, team_controls::speaker(0));
}

// ------------------------------------------------------------------ lifecycle

void TeamEditor::open() {
  // Stays 0 while the form is in use. leave sets it to 1 before saving, which silences the
  // missing-school message of speakerGotFocus during closing.
  closing = 0;
  t.RangeStart = 1;
  t.ListCursor = 1;
  t.IgnoreNextEnter = 0;
  t.CurrentDivision = 1;
  nextFree();
  BuildTeamLists();
  CountLockedTeams();
}

void TeamEditor::activated() {
  requestFocus(team_controls::kSearch);
  if (format() == 'A') f.ratingCaption = "S=Full Seed, H=Half Seed, F=Free Seed, N=No Seed";
  f.ratingLength = format() == 'A' ? kSeedWordLength : kRatingFieldLength;
  // The whole file is read once so that nameMatches can search speaker names without a disk read
  // per contestant. The result starts at 0 for contestant 1, hence the n - 1 below.
  std::vector<std::string> recs = openData(t, kTeamFile).readRange(1, kMaxEntity);
  for (int n = 1; n <= kMaxEntity; ++n) {
    const std::string& rec = recs[static_cast<std::size_t>(n - 1)];
    speakerSearchNames[static_cast<std::size_t>(n)] = Trim(Field(rec, 33, 24)) + " " + Trim(Field(rec, 57, 24));
  }
  f.activatedVisible = format() == 'B';
}

void TeamEditor::leave() {
  closing = 1;
  SaveTeam();
}

// ---------------------------------------------------------------- box events

void TeamEditor::nameKeyUp(int key) {
  if (freeEnter(key)) requestFocus(team_controls::kAbbrev);
  else t.IgnoreNextEnter = 0;
}

void TeamEditor::nameLostFocus() {
  std::string name = Trim(f.name);
  if (name.empty()) return;
  // The contestant on screen is skipped by the number in its box, otherwise a stored one would be
  // reported as a duplicate of itself.
  int shown = ValInt(f.number);
  for (int n = 1; n <= highestTeam(t); ++n) {
    // Names are compared trimmed and without regard to case, so "oak ab" duplicates "Oak AB". Only
    // the first match is reported.
    if (n == shown || UCase(Trim(t.TeamName[n])) != UCase(name)) continue;
    dialogs.message("This entry duplicates " + CStr(n) + " " + Trim(t.TeamName[n]) +
                        ".  KALV will not allow two identical contestant names. You must either delete this "
                        "contestant entry or modify the name in some way to distinguish this record from the other "
                        "contestant.",
                    Icon::Critical);
    if (inRange(t.CurrentTeam)) {
      requestFocus(team_controls::kName);
      t.IgnoreNextEnter = 1;
    }
    break;
  }
  // A name ending in a space and two characters is taken as school plus initials: "Oak Hill AB"
  // puts "Oak Hill" in the school search. Names that start with a number are left out, and the
  // length test keeps the index inside the text.
  if (Val(name) < 1 && name.size() > 5 && name[name.size() - 3] == ' ')
    f.schoolSearch = Trim(name.substr(0, name.size() - 3));
  f.abbrev = ProposeTeamAbbreviation(f.abbrev, f.name);
}

void TeamEditor::abbrevKeyUp(int key) {
  if (key == 13 && t.IgnoreNextEnter == 1) {
    // The Enter that closed a refusal of this box's text.
    t.IgnoreNextEnter = 0;
    return;
  }
  if (!freeEnter(key)) return;
  // With a single division there is nothing to choose, so the division box is filled with 1 and
  // passed over.
  if (EntryDivisionCount(t) != 1) {
    requestFocus(team_controls::kDivision);
    return;
  }
  f.division = "1";
  f.divisionName = DivisionName(t, 1);
  requestFocus(f.schoolNumber.empty() ? team_controls::kSchoolSearch : team_controls::kSchoolNumber);
}

void TeamEditor::abbrevLostFocus() {
  t.RangeStart = 1;
  std::string code = Trim(f.abbrev);
  if (code.empty()) return;
  int shown = ValInt(f.number);
  for (int n = 1; n <= highestTeam(t); ++n) {
    if (n == shown || UCase(Trim(t.TeamCode[n])) != UCase(code)) continue;
    int cur = t.CurrentTeam;
    // A contestant already stored keeps its abbreviation and its results;
    // only a new entry is deleted.
    bool stored = inRange(cur) && !IsBlankName(t.TeamName[cur]);
    std::string text = "This entry duplicates " + CStr(n) + " " + Trim(t.TeamCode[n]) +
                       ".  KALV will not allow two identical contestant abbreviations.";
    if (stored) text += "  The contestant keeps its stored abbreviation.";
    dialogs.message(text, Icon::Critical);
    // Without a valid current contestant there is nothing to restore or delete, so the message is
    // all that happens.
    if (!inRange(cur)) return;
    t.IgnoreNextEnter = 1;
    if (stored) {
      f.abbrev = Trim(t.TeamCode[cur]);
      requestFocus(team_controls::kAbbrev);
      return;
    }
    // Built while f.name still holds the typed name; ShowTeam below reloads the boxes from the
    // cleared record.
    const std::string line = "File Deleted: " + CStr(cur) + " Duplicate of " + Trim(f.name);
    ClearTeam();
    last = line;
    ShowTeam();
    requestFocus(team_controls::kName);
    return;
  }
}

void TeamEditor::divisionKeyUp(int key) {
  if (freeEnter(key)) {
    requestFocus(f.schoolNumber.empty() ? team_controls::kSchoolSearch : team_controls::kSchoolNumber);
    return;
  }
  std::string d = Trim(f.division);
  // Runs on every key that is not an accepted Enter. A digit from 1 to 4 shows its division name
  // at once; anything else, an emptied box included, clears the name and moves to the name box.
  if (d == "1" || d == "2" || d == "3" || d == "4") {
    t.IgnoreNextEnter = 0;
    f.divisionName = DivisionName(t, d[0] - '0');
  } else {
    f.divisionName.clear();
    requestFocus(team_controls::kDivisionName);
  }
}

void TeamEditor::schoolSearchGotFocus() { t.RangeStart = 1; }

void TeamEditor::schoolSearchKeyUp(int key) {
  if (key == 13) schoolSearch(true);
}

void TeamEditor::schoolSearchButton() { schoolSearch(false); }

void TeamEditor::schoolSearch(bool enter) {
  // A number is tried first. After that, Enter in an empty box goes on to the school number, while
  // the button always continues with the name search.
  if (schoolFromSearchNumber(f.schoolSearch, f.schoolNumber, f.schoolName, team_controls::speaker(0))) return;
  if (enter && Trim(f.schoolSearch).empty()) {
    requestFocus(team_controls::kSchoolNumber);
    return;
  }
  FindSchoolByName();
}

void TeamEditor::schoolNumberKeyUp(int) {
  // School numbers have three digits, so the third character moves the focus on without Enter.
  if (f.schoolNumber.size() > 2) requestFocus(team_controls::speaker(0));
}

void TeamEditor::schoolNumberLostFocus() {
  checkSchoolNumber(f.schoolNumber, f.schoolName, team_controls::kSchoolNumber, team_controls::speaker(0));
}

bool TeamEditor::speakerGotFocus(int) {
  // Reaching a speaker box stores the contestant, before the school is checked, so an entry
  // without a school number is already saved when the message appears. False means the focus was
  // sent back to the school number.
  SaveTeam();
  BuildTeamLists();
  if (closing == 0 && Trim(f.schoolNumber).empty() && !Trim(f.name).empty()) {
    dialogs.message(kMissingSchool, Icon::Critical);
    requestFocus(team_controls::kSchoolNumber);
    return false;
  }
  return true;
}

void TeamEditor::speakerKeyUp(int i, int key) {
  if (key != 13) return;
  // Enter walks from speaker box 0 to 1 to 2, and from the last one saves and goes on to the
  // rating.
  if (i < 2) {
    requestFocus(team_controls::speaker(i + 1));
    return;
  }
  SaveTeam();
  requestFocus(team_controls::kRating);
}

void TeamEditor::ratingKeyUp(int key) {
  std::string r = Trim(f.rating);
  if (!r.empty()) {
    if (format() == 'A') {
      // Completed words must be skipped: this runs after every key, and "Full" would otherwise be
      // read by its F and turned into "Free". A typed "h" becomes "Half".
      if (r != "Full" && r != "Half" && r != "Free" && r != "None") {
        char c = UCase(r.substr(0, 1))[0];
        if (c == 'S') f.rating = "Full";
        else if (c == 'H') f.rating = "Half";
        else if (c == 'F') f.rating = "Free";
        else if (c == 'N') f.rating = "None";
      }
    } else if (Val(r) == 0) {
      dialogs.message(kRatingNotNumber, Icon::Information);
      t.IgnoreNextEnter = 1;
      f.rating.clear();
      requestFocus(team_controls::kRating);
    }
  }
  if (freeEnter(key)) {
    // Enter here ends the entry: the contestant is saved first, so that the lists and the move to
    // the next free number take it into account.
    SaveTeam();
    BuildTeamLists();
    nextFree();
    requestFocus(team_controls::kName);
  }
}

void TeamEditor::stopSchedulingReleased() {
  // The number is read before the save so that the second callback resets the box from the same
  // contestant's table entry.
  int n = t.CurrentTeam;
  bool valid = inRange(n);
  saveOfClick(
      f,
      [&] {
        // The box and the save are one change of the contestant: the tables
        // take the box (and division 5) with the contestant's record.
        if (f.stopScheduling) f.division = "5";
        SaveTeam();
        // Must follow the save, because the count reads StopScheduling from the table: a
        // contestant just stopped then drops out of its division's total.
        CountTeamsByDivision();
      },
      [&] {
        if (valid) f.stopScheduling = t.StopScheduling[n] != 0;
      });
}

void TeamEditor::lockClicked() {
  // A lock chosen is typed data, saved with the contestant.
  if (inRange(t.CurrentTeam)) CountLockedTeams();
}

}  // namespace kalv
