/*
 * Edits one judge at a time through the boxes in f. ShowJudge fills them from the judge's file
 * record, the box events work on them, and SaveJudge writes them to the record and the tables in
 * one save. CurrentJudge names the judge worked on, while shownNumber remembers whose data the
 * boxes hold, so that a retyped number cannot overwrite another judge. After a save or deletion
 * BuildJudgeLists renews the lists and the availability count. The block panel is separate: a
 * search picks a team or school, and storing or removing the block writes to the file at once.
 */
#include "entry/JudgeEntry.h"

#include <algorithm>
#include <vector>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "entry/EntrantCleanup.h"
#include "entry/EntryCommon.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {
constexpr const char* kZeroCommitment =
    "The judge that you just entered will not be assigned to judge any rounds because he/she is shown as having "
    "zero rounds of commitment.  KALV will not automatically assign any judge to another round when they have "
    "already judged as many rounds as they are committed to judge.  Since this judge is shown with a zero round "
    "commitment, KALV will never assign him/her.  If this is what you intend, you should just proceed.  If, "
    "however, you intend to use this judge, you must enter some number of rounds for the judging commitment "
    "(either in the 'Judge for School' box or the 'Judge for Hire' box).";
constexpr const char* kRatingApda = "Allowable entries are numbers from 1 to 9, where 1 is best.";
constexpr const char* kRatingLetters = "Allowable entries are 'A' 'B'  'C'  'K'";

}  // namespace

JudgeEditor::JudgeEditor(Tournament& tour, DialogService& d) : RecordFrame(tour, d, FrameShape{1, 1000, true}) {}

bool JudgeEditor::isUsed(int n) const { return !IsBlankName(t.JudgeName[n]); }

// Only the stored name is upper-cased here, so the caller must pass text that is already in upper
// case.
bool JudgeEditor::nameMatches(int n, const std::string& text) const {
  return UCase(t.JudgeName[n]).find(text) != std::string::npos;
}

// The name comes from the box, so a name typed but not yet saved is the one asked about.
std::string JudgeEditor::deleteQuestion() const { return "Are you sure you want to delete " + Trim(f.name) + "?"; }

std::string JudgeEditor::deleteLine() const { return "File Deleted: " + CStr(t.CurrentJudge) + " " + Trim(f.name); }

// ---------------------------------------------------------------- record steps

void JudgeEditor::SaveJudge() {
  int n = ValInt(f.number);
  if (n >= 1 && n <= kMaxEntity && n != shownNumber && !IsBlankName(t.JudgeName[n])) {
    // A number typed into the number box never replaces another judge.
    bool keep = shownNumber >= 1 && shownNumber <= kMaxEntity;
    dialogs.message("Judge number " + CStr(n) + " is already used by " + Trim(t.JudgeName[n]) +
                        ".  KALV will not save one judge over another." +
                        (keep ? "  The judge on the screen stays judge number " + CStr(shownNumber) + "."
                              : "  The judge on the screen was not saved."),
                    Icon::Critical);
    // With judge 12 shown and the used number 30 typed, n goes back to 12 and the save continues
    // there. With no judge shown, n becomes 0 and the range test below ends the save.
    n = keep ? shownNumber : 0;
    f.number = keep ? CStr(n) : std::string();
  }
  // Set before the range test, so a missing or impossible number also reaches CurrentJudge;
  // methods that use it test its range first.
  t.CurrentJudge = static_cast<Int>(n);
  if (n < 1 || n > kMaxEntity) return;

  // The judge's records and tables change together or not at all.
  SaveOperation save(t);
  bool warnZero = false;
  // A blank name skips the judge's record and tables, but the note further down is still written.
  if (!Trim(f.name).empty()) {
    // Must be worked out before JudgeName takes the new name, since the judge would no longer look
    // new after that.
    bool isNew = IsBlankName(t.JudgeName[n]) && ValInt(f.prelimRounds) == 0 && ValInt(f.hiredRounds) == 0;
    JudgeRecord r;
    r.name = Left(f.name, 16);
    // Memory takes the name already cut to 16 characters, the same text that the record holds.
    t.JudgeName[n] = r.name;
    r.school = Left(LTrim(f.schoolNumber), 3);
    // The number is cut to three characters before it is checked, so "4015" counts as school 401.
    // Outside 401 to 800 the table gets 0, while the record keeps the characters typed.
    t.JudgeSchool[n] = InRangeOr0(ValInt(r.school), 401, 800);
    for (int i = 0; i < 9; ++i) {
      r.prelim[static_cast<std::size_t>(i)] = f.prelim[static_cast<std::size_t>(i)];
      // The boxes count from 0 and the tables from 1, so box 0 is round 1; the same shift holds
      // for the elimination blocks and divisions below.
      t.PrelimAvailability(n, i + 1) = f.prelim[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    for (int i = 0; i < 6; ++i) {
      r.elim[static_cast<std::size_t>(i)] = f.elim[static_cast<std::size_t>(i)];
      t.ElimAvailability(n, i + 1) = f.elim[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    for (int i = 0; i < 4; ++i) {
      r.divisions[static_cast<std::size_t>(i)] = f.division[static_cast<std::size_t>(i)];
      t.DivisionEligibility(n, i + 1) = f.division[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    // One-digit fields keep the last digit of a number typed (as the
    // tabular page does); memory holds what the record keeps.
    auto digit = [](const std::string& box) { return static_cast<int>(ValInt(D1(ValInt(box)))); };
    // A region typed as 12 is kept as 2, in the record and in memory alike.
    r.region = digit(f.region);
    t.JudgeRegion[n] = static_cast<Int>(r.region);
    std::string rating = UCase(Trim(f.rating));
    // An entry that is longer than one character or has no rating value is stored as a blank. The
    // table value is then taken from the stored character, so the two agree.
    r.rating = rating.size() == 1 && JudgeRatingValue(rating[0]) ? rating[0] : ' ';
    t.JudgeRating[n] = static_cast<Int>(JudgeRatingValue(r.rating));
    r.column = f.column == 2 ? '2' : '1';
    t.JudgeColumn[n] = f.column == 2 ? 2 : 1;
    // The option box runs opposite to the stored flag: option 0 is hired and is stored as 1.
    // ShowJudge turns it back.
    bool hired = f.hiredOption == 0;
    r.hired = hired ? '1' : '0';
    t.JudgeHired[n] = hired ? 1 : 0;
    r.stop = f.stop ? '1' : '0';
    t.JudgeStop[n] = f.stop ? 1 : 0;
    r.committed = digit(f.prelimRounds);
    r.hiredRounds = digit(f.hiredRounds);
    t.JudgeCommitment(n, 1) = static_cast<Int>(r.committed);
    t.JudgeCommitment(n, 2) = static_cast<Int>(r.hiredRounds);
    // The whole record is rewritten, so the web number has to be put back from the table; the
    // screen's label for it is not read.
    r.externalId = ExternalIdText(t.JudgeExternalId[n], 5);
    openData(t, kJudgeFile).write(n, r.encode());
    // Loops over the judges, such as the availability count and the duplicate name check, end at
    // MaxJudge and would pass over a new judge beyond it.
    if (n > t.MaxJudge) t.MaxJudge = static_cast<Int>(n);
    warnZero = isNew;
  }
  // Record 400 of the judges' notes holds the ballot instruction text.
  if (n < kMaxEntity) {
    std::string note = NoteRecordFromBoxes(f.noteRounds, f.notes);
    openData(t, kJudgeNotesFile).write(n, note);
    // The table gets the encoded record exactly as written, and ShowJudge later decodes the boxes
    // from this copy.
    t.JudgeNotes[n] = note;
  }
  save.commit();
  if (!Trim(f.name).empty()) last = "Last entered: " + Trim(f.name);
  // Shown after the commit, so that no dialog is open while the save is still unfinished.
  if (warnZero) WarnZeroCommitment();
}

void JudgeEditor::WarnZeroCommitment() { dialogs.message(kZeroCommitment, Icon::Critical); }

// The boxes of the judge shown are typed data: the tables take them with the
// judge's save (SaveJudge), and the availability table counts them from the
// boxes until then.
void JudgeEditor::setPrelim(int i, bool on) { f.prelim[static_cast<std::size_t>(i)] = on; }
void JudgeEditor::setElim(int i, bool on) { f.elim[static_cast<std::size_t>(i)] = on; }
void JudgeEditor::setDivision(int i, bool on) { f.division[static_cast<std::size_t>(i)] = on; }

void JudgeEditor::ShowJudge() {
  int n = t.CurrentJudge;
  if (n < 1 || n > kMaxEntity) return;
  // Marks the boxes as belonging to this judge; SaveJudge uses it to tell the judge's own number
  // from one taken by someone else.
  shownNumber = n;
  f.webNumber = ExternalIdLabel(t.JudgeExternalId[n]);
  // Most boxes are filled from the file record, while the web number, the school's name and the
  // note come from memory.
  std::string rec = openData(t, kJudgeFile).read(n);
  f.number = CStr(n);
  f.name = Trim(Field(rec, 1, 16));

  std::string school = Trim(Field(rec, 17, 3));
  int s = ValInt(school);
  t.CurrentSchool = static_cast<Int>(s);
  if (s >= 401 && s <= 800) {
    f.schoolNumber = school;
    f.schoolName = Trim(t.SchoolName[s - 400]);
  } else {
    f.schoolNumber.clear();
    f.schoolName.clear();
  }
  f.schoolSearch.clear();

  int region = ValInt(Field(rec, 39, 1));
  if (region > 0) {
    f.region = Trim(Field(rec, 39, 1));
    f.regionName = RegionName(t, region);
  } else {
    f.region.clear();
    f.regionName.clear();
  }
  f.rating = Trim(Field(rec, 40, 1));
  f.column = ValInt(Field(rec, 41, 1)) == 2 ? 2 : 1;
  f.hiredOption = ValInt(Field(rec, 42, 1)) == 1 ? 0 : 1;
  f.stop = ValInt(Field(rec, 43, 1)) == 1;
  // A zero is shown as an empty box. SaveJudge reads the empty box as 0 again, so showing and
  // saving a judge does not change it.
  f.prelimRounds = ValInt(Field(rec, 44, 1)) > 0 ? Trim(Field(rec, 44, 1)) : std::string();
  f.hiredRounds = ValInt(Field(rec, 45, 1)) > 0 ? Trim(Field(rec, 45, 1)) : std::string();

  std::string avail = Field(rec, 20, 15);
  // A blank record gets the new-judge defaults in the boxes only; the tables and the file take
  // them when the judge is saved. Of the 15 letters, the first nine are the prelim rounds and the
  // last six the elimination blocks.
  if (Trim(avail).empty()) avail = kNewJudgeAvailability;
  for (int i = 0; i < 9; ++i) setPrelim(i, avail[static_cast<std::size_t>(i)] == 'Y');
  for (int i = 0; i < 6; ++i) setElim(i, avail[static_cast<std::size_t>(9 + i)] == 'Y');
  std::string divisions = Field(rec, 35, 4);
  if (Trim(divisions).empty()) divisions = kNewJudgeDivisions;
  int count = EntryDivisionCount(t);
  for (int i = 0; i < 4; ++i) {
    // The test differs from the one for availability: there only "Y" ticks a box, here anything
    // but "N" does, so a single blank among the divisions counts as eligible.
    setDivision(i, divisions[static_cast<std::size_t>(i)] != 'N');
    f.divisionEnabled[static_cast<std::size_t>(i)] = i < count;
  }
  // Has to wait until the boxes are filled, because the judge shown is counted from them.
  CountJudgesAvailable();

  ShowJudgeBlocks();
  f.blockButtonsVisible = false;
  f.blockSearch.clear();
  f.blockTarget.clear();

  f.notesEnabled = n < kMaxEntity;
  if (f.notesEnabled) {
    NoteRecordToBoxes(t.JudgeNotes[n], f.noteRounds, f.notes);
  } else {
    f.noteRounds = {};
    f.notes.clear();
  }
}

void JudgeEditor::ClearJudge() {
  int n = t.CurrentJudge;
  if (n < 1 || n > kMaxEntity) return;
  // The tables, the judge's record and what ForgetJudges clears change within one save. The lists
  // are rebuilt afterwards, when the blank name already keeps the number out of them.
  SaveOperation save(t);
  BlankJudgeFields(t, n);
  openData(t, kJudgeFile).write(n, Spaces(kJudgeFile.length));
  ForgetJudges(t, {n});
  save.commit();
  BuildJudgeLists();
}

void JudgeEditor::BuildJudgeLists() {
  t.SortList1.clear();
  t.SortList2.clear();
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (IsBlankName(t.JudgeName[n])) continue;
    t.SortList1.add(NameListKey(t.JudgeName[n], n));
    t.SortList2.add(R3(n));
  }
  t.SortList1.sortAscending();
  // Every rebuild of the lists also renews the availability table, so callers need not do it
  // separately.
  CountJudgesAvailable();
}

void JudgeEditor::ClearJudgeScreen() {
  f.name.clear();
  f.number.clear();
  f.schoolSearch.clear();
  search.clear();
  f.schoolName.clear();
  f.schoolNumber.clear();
  f.region.clear();
  f.regionName.clear();
  f.rating.clear();
  f.prelimRounds.clear();
  f.hiredRounds.clear();
  f.stop = false;
  for (auto& b : f.blocks) b.clear();
  f.noteRounds = {};
  f.notes.clear();
  f.webNumber.clear();
  // No judge owns the boxes now, so SaveJudge refuses a used number typed next instead of falling
  // back to an earlier one.
  shownNumber = 0;
}

// Adds up one judge for each debate of each paired round. In a flighted division 42 teams make 21
// debates and need 11 judges a round; over 5 paired rounds that is 55, and 110 with two judges to
// a debate.
void JudgeEditor::CountJudgeUnitsNeeded() {
  long long needed = 0;
  int divisions = EntryDivisionCount(t);
  for (int d = 1; d <= divisions; ++d) {
    int teams = 0;
    for (int n = 1; n <= kMaxEntity; ++n)
      if (t.TeamDivision[n] == d && !IsBlankName(t.TeamName[n]) && t.StopScheduling[n] != 1) ++teams;
    // Blank and stopped teams are not counted, and an odd team out makes no debate: 41 teams give
    // 20.
    int debates = teams / 2;
    // In a flighted division one judge covers two debates of a round, and an odd debate takes a
    // judge of its own.
    int perRound = IsFlighted(t, d) ? (debates + 1) / 2 : debates;
    needed += static_cast<long long>(perRound) * PairedRoundCount(t, d);
  }
  // In format "K" the count stays at one judge a debate, whatever PrelimJudges says.
  if (t.PrelimJudges > 1 && EntryFormat(t) != 'K') needed *= t.PrelimJudges;
  f.needed[0] = CStr(needed);
}

void JudgeEditor::CountJudgesAvailable() {
  // Row 0 counts each available judge once, while rows 1 to 4 count a judge in every division it
  // is eligible for. The division rows can therefore add up to more than row 0.
  AvailabilityTable table{};
  int divisions = EntryDivisionCount(t);
  std::array<int, kDiv> rounds{};
  // Gathered once before the loops, since the round plan is the same for every judge.
  for (int d = 1; d <= divisions; ++d) rounds[static_cast<std::size_t>(d)] = PairedRoundCount(t, d);
  // The judge shown counts as its boxes show it, the others as stored.
  const int shown = inRange(t.CurrentJudge) ? t.CurrentJudge : 0;
  auto prelim = [&](int j, int r) {
    return j == shown ? f.prelim[static_cast<std::size_t>(r - 1)] : t.PrelimAvailability(j, r) == 1;
  };
  auto elim = [&](int j, int b) {
    return j == shown ? f.elim[static_cast<std::size_t>(b - 1)] : t.ElimAvailability(j, b) == 1;
  };
  auto eligible = [&](int j, int d) {
    return j == shown ? f.division[static_cast<std::size_t>(d - 1)] : t.DivisionEligibility(j, d) == 1;
  };
  long long units = 0;
  for (int j = 1; j <= CountInTables(t.MaxJudge); ++j) {
    if (IsBlankName(t.JudgeName[j]) || (j == shown ? f.stop : t.JudgeStop[j] != 0)) continue;
    int counted = 0;
    for (int r = 1; r <= kMaxRound; ++r) {
      if (!prelim(j, r)) continue;
      ++table[0][static_cast<std::size_t>(r - 1)];
      bool counts = false;
      for (int d = 1; d <= divisions; ++d) {
        if (!eligible(j, d)) continue;
        ++table[static_cast<std::size_t>(d)][static_cast<std::size_t>(r - 1)];
        // A round adds to the judge's units only if an eligible division pairs it, and only once
        // however many divisions do. With 5 paired rounds, being free in round 6 fills the table
        // but adds no unit.
        if (r <= rounds[static_cast<std::size_t>(d)]) counts = true;
      }
      if (counts) ++counted;
    }
    // A judge gives no more units than both commitments together: free for 5 counted rounds and
    // committed to 3 plus 1 hired, it adds 4.
    units += std::min(counted, t.JudgeCommitment(j, 1) + t.JudgeCommitment(j, 2));
    for (int b = 1; b <= kMaxBlock; ++b) {
      if (!elim(j, b)) continue;
      // Columns 0 to 8 belong to the prelim rounds, so block 1 falls in column 9.
      ++table[0][static_cast<std::size_t>(8 + b)];
      for (int d = 1; d <= divisions; ++d)
        if (eligible(j, d)) ++table[static_cast<std::size_t>(d)][static_cast<std::size_t>(8 + b)];
    }
  }
  f.table = table;
  f.needed[1] = CStr(units);
  // Equality also turns the figure red: 110 needed and 110 available leave no judge to spare.
  f.availableRed = Val(f.needed[0]) >= static_cast<double>(units);
}

void JudgeEditor::PlaceJudgeInNameList() {
  for (int i = 1; i <= t.SortList1.count; ++i)
    if (ListKeyNumber(t.SortList1[i]) == t.CurrentJudge) {
      // When the judge is not in the list, the cursor stays where it was.
      t.ListCursor = static_cast<Int>(i);
      return;
    }
}

void JudgeEditor::ShowJudgeBlocks() {
  for (auto& b : f.blocks) b.clear();
  int j = t.CurrentJudge;
  if (j < 1 || j > kMaxEntity) return;
  // A free number with nothing typed in the name box lists no blocks, even if cells of its column
  // are set.
  if (Trim(f.name).empty() && IsBlankName(t.JudgeName[j])) return;
  std::vector<std::string> keys;
  // Taken from the table, so a school typed but not yet saved does not affect the list. A school
  // of 0 matches no team; otherwise a judge without a school would be shown as blocked against
  // every team without one.
  int school = t.JudgeSchool[j];
  for (int team = 1; team <= CountInTables(t.MaxTeam); ++team)
    if (t.TeamJudgeBlock(team, j) == 1 || (school > 0 && t.TeamSchool[team] == school))
      keys.push_back(Left(Trim(t.TeamCode[team]), 8));
  std::stable_sort(keys.begin(), keys.end());
  // Codes beyond the number of block boxes are not shown; the sort makes those shown the first in
  // code order.
  for (std::size_t i = 0; i < keys.size() && i < f.blocks.size(); ++i) f.blocks[i] = Trim(keys[i]);
}

// ------------------------------------------------------------------ lifecycle

void JudgeEditor::open() {
  t.RangeStart = 1;
  t.ListCursor = 1;
  t.IgnoreNextEnter = 0;
  int count = EntryDivisionCount(t);
  for (int i = 0; i < 4; ++i) f.divisionEnabled[static_cast<std::size_t>(i)] = i < count;
  // Comes before the lists are built, because the count made there compares the available units
  // with this figure.
  CountJudgeUnitsNeeded();
  nextFree();
  BuildJudgeLists();
}

void JudgeEditor::activated() {
  requestFocus(judge_controls::kSearch);
  // The block searches for teams and schools start again from the first record.
  t.GroupStart = 1;
  f.blockButtonsVisible = false;
  if (EntryFormat(t) == 'A') f.ratingCaption = "Judge Rating (1-9)";
}

void JudgeEditor::leave() { SaveJudge(); }

void JudgeEditor::saveButton() {
  int typed = ValInt(f.number);
  // Saves when a judge is current or the number typed is 1 to 400. SaveJudge reads the number box
  // again, so the typed number decides where the judge goes.
  if (inRange(t.CurrentJudge) || (typed > 0 && typed < 401)) {
    SaveJudge();
    BuildJudgeLists();
  }
  nextFree();
  requestFocus(judge_controls::kName);
  t.RangeStart = 1;
}

// ---------------------------------------------------------------- box events

void JudgeEditor::nameKeyUp(int key) {
  if (freeEnter(key)) requestFocus(judge_controls::kRating);
  else t.IgnoreNextEnter = 0;
}

void JudgeEditor::nameLostFocus() {
  std::string name = Trim(f.name);
  if (name.empty()) return;
  int shown = ValInt(f.number);
  for (int n = 1; n <= CountInTables(t.MaxJudge); ++n) {
    // The number in the box is passed over, so a judge is not reported as a duplicate of its own
    // stored name. Case and outer blanks make no difference: " smith" matches "Smith".
    if (n == shown || UCase(Trim(t.JudgeName[n])) != UCase(name)) continue;
    dialogs.message("This entry duplicates " + CStr(n) + " " + Trim(t.JudgeName[n]) +
                        ".  KALV will not allow two identical judge names. You must either delete this judge record "
                        "or distinguish this judge name in some way from the one which it duplicates.",
                    Icon::Critical);
    if (inRange(t.CurrentJudge)) t.IgnoreNextEnter = 1;
    return;
  }
}

void JudgeEditor::ratingKeyUp(int) { requestFocus(judge_controls::kSchoolSearch); }

void JudgeEditor::ratingLostFocus() {
  std::string r = Trim(f.rating);
  if (r.empty()) return;
  bool apda = EntryFormat(t) == 'A';
  bool ok;
  if (apda) {
    double v = Val(r);
    // Format "A" takes a value above 0 and below 10, or a plain "0"; the other formats take one of
    // four letters in either case.
    ok = (v > 0 && v < 10) || r == "0";
  } else {
    std::string u = UCase(r);
    ok = u == "A" || u == "B" || u == "C" || u == "K";
  }
  if (ok) return;
  beep = true;
  dialogs.message(apda ? kRatingApda : kRatingLetters, Icon::Critical);
  // An empty box passes this check, so once the entry is cleared, leaving the box again brings no
  // second message.
  f.rating.clear();
  requestFocus(judge_controls::kRating);
  t.IgnoreNextEnter = 1;
}

void JudgeEditor::schoolSearchKeyUp(int key) {
  if (key != 13) return;
  if (Trim(f.schoolSearch).empty()) requestFocus(judge_controls::kSchoolNumber);
  else schoolSearch();
}

void JudgeEditor::schoolSearchButton() {
  if (!Trim(f.schoolSearch).empty()) schoolSearch();
}

void JudgeEditor::schoolSearch() {
  // The text is tried as a school number first; only when that does not settle it is it sought
  // among the names.
  if (schoolFromSearchNumber(f.schoolSearch, f.schoolNumber, f.schoolName, judge_controls::kPrelimRounds)) return;
  if (!Trim(f.schoolSearch).empty()) FindJudgeSchoolByName();
  else requestFocus(judge_controls::kSchoolNumber);
}

void JudgeEditor::FindJudgeSchoolByName() {
  int s = schoolFromSearchName(f.schoolSearch, f.schoolNumber, f.schoolName, judge_controls::kPrelimRounds);
  if (s == 0) return;
  // The judge takes the region of the school found, in place of what the region box held. Region 0
  // leaves the region name empty.
  int region = t.SchoolRegion[s];
  f.region = CStr(region);
  f.regionName = RegionName(t, region);
}

void JudgeEditor::schoolNumberKeyUp(int) {
  // School numbers 401 to 800 have three digits, so the third character completes the entry.
  if (f.schoolNumber.size() > 2) requestFocus(judge_controls::kPrelimRounds);
}

void JudgeEditor::schoolNumberLostFocus() {
  checkSchoolNumber(f.schoolNumber, f.schoolName, judge_controls::kSchoolNumber, judge_controls::kPrelimRounds);
}

void JudgeEditor::prelimRoundsGotFocus() {
  if (!Trim(f.name).empty()) CountJudgesAvailable();
}

void JudgeEditor::prelimRoundsKeyUp(int key) {
  // Key codes 48 to 57 are the digits 0 to 9. The record keeps a single digit, so the first one
  // typed completes the box and moves on.
  if ((key >= 48 && key <= 57) || freeEnter(key)) {
    requestFocus(judge_controls::kHiredRounds);
    t.IgnoreNextEnter = 0;
  }
}

void JudgeEditor::hiredRoundsKeyUp(int key) {
  if ((key >= 48 && key <= 57) || freeEnter(key)) {
    requestFocus(judge_controls::kRegion);
    t.IgnoreNextEnter = 0;
  }
}

void JudgeEditor::regionKeyUp(int key) {
  // The name follows each key, before the Enter test, so it is right while the number is still
  // being typed.
  f.regionName = RegionName(t, ValInt(f.region));
  if (key != 13) return;
  // The boxes are saved and the lists rebuilt before nextFree moves the screen to another number.
  SaveJudge();
  BuildJudgeLists();
  nextFree();
  requestFocus(judge_controls::kName);
}

void JudgeEditor::prelimChanged(int i) {
  setPrelim(i, f.prelim[static_cast<std::size_t>(i)]);
  CountJudgesAvailable();
}

void JudgeEditor::elimChanged(int i) {
  setElim(i, f.elim[static_cast<std::size_t>(i)]);
  CountJudgesAvailable();
}

void JudgeEditor::divisionChanged(int i) {
  setDivision(i, f.division[static_cast<std::size_t>(i)]);
  CountJudgesAvailable();
}

void JudgeEditor::allElims(bool on) {
  // All six boxes are set before the single recount, which would otherwise run once for each box.
  for (int i = 0; i < 6; ++i) setElim(i, on);
  CountJudgesAvailable();
}

void JudgeEditor::stopReleased() {
  // Taken before the save, since SaveJudge can change CurrentJudge; the second step below then
  // still reads the stop of the judge that was clicked.
  int n = t.CurrentJudge;
  bool valid = inRange(n);
  saveOfClick(
      f,
      [&] {
        // The box and the save are one change of the judge: the tables take
        // the box (and the divisions it unticks) with the judge's record.
        if (f.stop)
          for (int i = 0; i < 4; ++i) setDivision(i, false);
        // The judge shown is counted from its boxes, so a judge just stopped leaves the table
        // before the save has run.
        CountJudgesAvailable();
        SaveJudge();
      },
      [&] {
        if (valid) f.stop = t.JudgeStop[n] != 0;
      });
}

// ------------------------------------------------------------------ block panel

void JudgeEditor::teamBlockSearch() {
  // Tells setBlocks what the search chose: 2 is the team in SelectedAff, 3 is every team of
  // CurrentSchool.
  blockMode = 2;
  int n = ValInt(f.blockSearch);
  // Text that is no number gives 0 here. If the name search then fails too, SelectedAff stays out
  // of range and setBlocks changes no team.
  t.SelectedAff = static_cast<Int>(n);
  bool found = n >= 1 && n <= kMaxEntity;
  if (!found) {
    std::string text = UCase(Trim(f.blockSearch));
    // GroupStart moves past each match, so repeating the same search goes on to the next team
    // whose name or code contains the text.
    int team = SearchOnFrom(t.GroupStart, [&](int n) {
      return UCase(t.TeamName[n]).find(text) != std::string::npos ||
             UCase(t.TeamCode[n]).find(text) != std::string::npos;
    });
    if (team > 0) t.SelectedAff = static_cast<Int>(team);
    found = team > 0;
  }
  if (!found) {
    beep = true;
    return;
  }
  f.blockTarget = Trim(t.TeamName[t.SelectedAff]);
  if (!f.blockTarget.empty()) f.blockButtonsVisible = true;
}

void JudgeEditor::schoolBlockSearch() {
  blockMode = 3;
  int n = ValInt(f.blockSearch);
  t.CurrentSchool = static_cast<Int>(n);
  bool found = n >= 401 && n <= 800;
  if (!found) {
    std::string text = UCase(Trim(f.blockSearch));
    int s = SearchSchoolNames(t, t.GroupStart, text);
    // The search returns a record number, and school numbers lie 400 above it: record 12 is school
    // 412.
    if (s > 0) t.CurrentSchool = static_cast<Int>(s + 400);
    found = s > 0;
  }
  if (!found) {
    beep = true;
    return;
  }
  f.blockTarget = Trim(t.SchoolName[t.CurrentSchool - 400]);
  // A number whose name is blank is accepted as the target but does not bring up the buttons.
  if (!f.blockTarget.empty()) f.blockButtonsVisible = true;
}

void JudgeEditor::setBlocks(int value) {
  int j = t.CurrentJudge;
  if (j < 1 || j > kMaxEntity) return;
  std::vector<int> teams;
  if (blockMode == 2) {
    if (t.SelectedAff >= 1 && t.SelectedAff <= kMaxEntity) teams.push_back(t.SelectedAff);
  } else if (blockMode == 3) {
    int school = t.CurrentSchool;
    if (school >= 401 && school <= 800)
      for (int team = 1; team <= CountInTables(t.MaxTeam); ++team)
        if (t.TeamSchool[team] == school) teams.push_back(team);
  }
  // A judge not saved yet widens the row to its own column.
  int columns = std::max<int>(CountInTables(t.MaxJudge), j);
  RecordFile file = openData(t, kXPrefFile);
  // One save covers all the teams, so a school's teams are blocked or freed together.
  SaveOperation save(t);
  for (int team : teams) {
    t.TeamJudgeBlock(team, j) = static_cast<Int>(value);
    // The whole row is encoded again from the table, so the cell has to be set first. With
    // MaxJudge at 40 and judge 45 on the screen, the row is 45 columns wide.
    file.write(team, EncodePrefRow(t, PrefKind::Block, team, columns));
  }
  save.commit();
}

void JudgeEditor::storeBlock() {
  if (!inRange(t.CurrentJudge)) return;
  setBlocks(1);
  // Read back from the table after the write, so the list shows the new block at once.
  ShowJudgeBlocks();
  f.blockButtonsVisible = false;
  f.blockSearch.clear();
  f.blockTarget.clear();
}

void JudgeEditor::removeBlock() {
  if (!inRange(t.CurrentJudge)) return;
  setBlocks(0);
  // Teams of the judge's own school stay listed, because ShowJudgeBlocks shows them without a
  // stored block. The panel keeps its search text and target here, while storeBlock clears both.
  ShowJudgeBlocks();
}

}  // namespace kalv
