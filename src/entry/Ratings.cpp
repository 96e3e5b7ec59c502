/*
 * Runs the ratings screen, which edits judge ratings, judge columns or team ratings as a sorted
 * list shown 42 rows at a time. A load puts each entity's stored text into SortList5 under its
 * number, and a sort key ending in that number into SortList2; GroupStart is how many keys come
 * before the shown page. When a key is released or a box loses the focus, the row is turned back
 * into an entity number through its key, and a changed entry goes to the record, the table and
 * SortList5. The lists and GroupStart belong to the tournament, so a load has to come before
 * paging or saving.
 */
#include "entry/Ratings.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "entry/EntryCommon.h"
#include "data/EntityRanges.h"

namespace kalv {

std::string ApdaSeedWord(const std::string& stored) {
  switch (ValInt(Trim(stored))) {
    case 1: return "Full";
    case 2: return "Half";
    case 3: return "Free";
    default: return "None";
  }
}

// The 4 for any other word reads back as "None" in ApdaSeedWord, as a blank field does, so a shown
// word and its stored seed survive the round trip.
int ApdaSeedOf(const std::string& word) {
  std::string w = UCase(Trim(word));
  return w == "FULL" ? 1 : w == "HALF" ? 2 : w == "FREE" ? 3 : 4;
}

bool RatingsEditor::apda() const { return TournamentFormat(t) == 'A'; }

void RatingsEditor::activated() {
  // A ModeCode outside this range leaves the mode as it was.
  if (t.ModeCode >= kModeJudgeRatings && t.ModeCode <= kModeJudgeColumns) mode = static_cast<RatingMode>(t.ModeCode);
  t.GroupStart = 0;
  if (mode == RatingMode::TeamRatings) {
    divisionVisible = true;
    divisionOption = 0;
    caption = "Enter Ratings For Teams";
    LoadTeamRatings();
  } else {
    divisionVisible = false;
    caption = mode == RatingMode::JudgeRatings ? "Enter Ratings For Judges" : "Enter Columns for Judges";
    LoadJudgeRatings();
  }
}

void RatingsEditor::divisionChosen(int option) {
  divisionOption = option;
  if (option >= 1 && option <= 4) {
    // Option 0 leaves CurrentDivision alone; LoadTeamRatings tests divisionOption first, so the
    // old division then has no effect.
    t.CurrentDivision = static_cast<Int>(option);
    caption = "Enter Ratings For Teams -- Division " + CStr(option);
  } else {
    caption = "Enter Ratings For Teams";
  }
  // The new list may be shorter than the old one, and a kept offset could point past its end and
  // show an empty page.
  t.GroupStart = 0;
  LoadTeamRatings();
}

void RatingsEditor::ClearRatingGroup() {
  for (auto& b : boxes) b.clear();
  for (auto& l : labels) l.clear();
}

void RatingsEditor::LoadJudgeRatings() {
  t.SortList5.clear();
  int last = CountInTables(t.MaxJudge);
  std::vector<std::string> records = last > 0 ? openData(t, kJudgeFile).readRange(1, last) : std::vector<std::string>{};
  for (int j = 1; j <= last; ++j) {
    const std::string& rec = records[static_cast<std::size_t>(j - 1)];
    // In column mode a blank or unknown character shows as "1"; a rating is shown as stored.
    t.SortList5[j] =
        mode == RatingMode::JudgeRatings ? Trim(Field(rec, 40, 1)) : (Trim(Field(rec, 41, 1)) == "2" ? "2" : "1");
  }
  t.SortList2.clear();
  for (int j = 1; j <= last; ++j) {
    std::string key = Trim(t.JudgeName[j]);
    int school = t.JudgeSchool[j];
    if (school >= 401 && school <= 800 && !Trim(t.SchoolName[school - 400]).empty())
      key += " (" + Trim(t.SchoolName[school - 400]) + ")";
    // The judge number rides at the end of the key through the sort, and entryOf reads it back
    // from there.
    t.SortList2.add(Left(key, 50) + R3(j));
  }
  SortBuffer2(t);
  // 43 entries are the first that do not fit on one page of 42.
  groupButtonsVisible = t.SortList2.count >= 43;
  teamFonts = false;
  ClearRatingGroup();
  ShowRatingGroup();
}

void RatingsEditor::LoadTeamRatings() {
  ClearRatingGroup();
  t.SortList5.clear();
  t.SortList2.clear();
  int last = CountInTables(t.MaxTeam);
  std::vector<std::string> records = last > 0 ? openData(t, kTeamFile).readRange(1, last) : std::vector<std::string>{};
  for (int n = 1; n <= last; ++n) {
    if (divisionOption != 0 && t.TeamDivision[n] != t.CurrentDivision) continue;
    const std::string& rec = records[static_cast<std::size_t>(n - 1)];
    // Records with a blank name field get no row, though their numbers lie below MaxTeam.
    if (Trim(Field(rec, 1, 10)).empty()) continue;
    t.SortList5[n] = Trim(Field(rec, 81, 3));
    // The label reads "Team (First/Second)", or "Team (First)" when the second speaker is blank.
    std::string key = Trim(t.TeamName[n]) + " (" + Trim(Field(rec, 33, 24));
    std::string second = Trim(Field(rec, 57, 24));
    if (!second.empty()) key += "/" + second;
    key += ")";
    t.SortList2.add(Left(key, 100) + R3(n));
  }
  SortBuffer2(t);
  groupButtonsVisible = t.SortList2.count >= 43;
  teamFonts = true;
  ShowRatingGroup();
}

// Maps a box to its entity: with GroupStart 42, row 0 is list entry 43. Rows past the end of the
// list give 0, which callers take as nothing to show or save.
int RatingsEditor::entryOf(int row) const {
  int i = t.GroupStart + row + 1;
  if (row < 0 || row >= kRatingRows || i < 1 || i > t.SortList2.count) return 0;
  int n = ListKeyNumber(t.SortList2[i]);
  return n >= 1 && n <= kMaxEntity ? n : 0;
}

// Rows without an entry are skipped, not emptied, so ClearRatingGroup must run first or the last
// page would keep texts of the page before.
void RatingsEditor::ShowRatingGroup() {
  const bool teams = mode == RatingMode::TeamRatings;
  for (int k = 0; k < kRatingRows; ++k) {
    int n = entryOf(k);
    if (n == 0) continue;
    const std::string& stored = t.SortList5[n];
    boxes[static_cast<std::size_t>(k)] = teams && apda() ? ApdaSeedWord(stored) : stored;
    labels[static_cast<std::size_t>(k)] = Trim(t.SortList2[t.GroupStart + k + 1].substr(0, teams ? 60 : 50)) + " ";
  }
  focusRow = 0;
}

// With 100 entries GroupStart goes 0, 42, 84 and then stays at 84, since 126 is past the end; the
// last page is simply drawn again from the stored values.
void RatingsEditor::nextGroup() {
  if (t.GroupStart + kRatingRows < t.SortList2.count) t.GroupStart = static_cast<Int>(t.GroupStart + kRatingRows);
  ClearRatingGroup();
  ShowRatingGroup();
}

void RatingsEditor::previousGroup() {
  t.GroupStart = static_cast<Int>(std::max(0, t.GroupStart - kRatingRows));
  ClearRatingGroup();
  ShowRatingGroup();
}

// From the last row the page turns, and ShowRatingGroup puts the focus back on row 0.
void RatingsEditor::advance(int row) {
  t.IgnoreNextEnter = 0;
  if (row < kRatingRows - 1) focusRow = row + 1;
  else nextGroup();
}

namespace {
// Empty text is valid because it removes a rating. APDA also takes numbers, and a "0" passes here
// but is stored as a blank by SaveJudgeRating.
bool validJudgeRating(const std::string& text, bool apda) {
  if (text == "A" || text == "B" || text == "C" || text == "K" || text.empty()) return true;
  if (!apda) return false;
  double v = Val(text);
  return Trim(text) == "0" || (v > 0 && v < 10);
}
}  // namespace

// Judge entries are complete after one key: a valid one is saved and the focus moves on, a wrong
// one empties the box and waits there unless the key was Enter. Team entries are saved when the
// box loses the focus, except in the last row.
void RatingsEditor::keyReleased(int row, bool enter) {
  if (row < 0 || row >= kRatingRows) return;
  std::string& box = boxes[static_cast<std::size_t>(row)];
  if (mode != RatingMode::TeamRatings) {
    std::string typed = UCase(box);
    bool valid = mode == RatingMode::JudgeRatings ? validJudgeRating(typed, apda()) : typed == "1" || typed == "2";
    if (!valid) box.clear();
    if (!enter && !valid) return;
    int n = entryOf(row);
    if (n != 0 && t.SortList5[n] != typed) {
      t.CurrentJudge = static_cast<Int>(n);
      // After Enter, typed may still hold a rejected text; SaveJudgeRating turns it into a blank,
      // in line with the emptied box, while a column is stored only when valid.
      if (mode == RatingMode::JudgeRatings) SaveJudgeRating(typed);
      else if (valid) SetJudgeColumn(typed);
    }
    advance(row);
    return;
  }
  if (!enter) {
    // Outside APDA a team rating can have several characters, so only Enter ends it. In APDA one
    // letter is enough, with S for "Full" because F means "Free".
    if (!apda()) return;
    std::string typed = UCase(Trim(box));
    const char* word = typed == "S"   ? "Full"
                       : typed == "H" ? "Half"
                       : typed == "F" ? "Free"
                       : typed == "N" ? "None"
                                      : nullptr;
    if (!word) return;
    box = word;
  }
  // The last row must be saved before advance turns the page; afterwards the same row stands for
  // another team.
  if (row == kRatingRows - 1) saveTeamBox(row);
  advance(row);
}

void RatingsEditor::lostFocus(int row) {
  if (mode == RatingMode::TeamRatings) saveTeamBox(row);
}

// APDA compares the shown words, so blank and 4 are equal. Otherwise the numbers count: "07"
// against "7", or blank against "0", is no change and causes no write.
bool RatingsEditor::teamChanged(int row, int team) const {
  const std::string& box = boxes[static_cast<std::size_t>(row)];
  const std::string& stored = t.SortList5[team];
  if (apda()) return UCase(Trim(box)) != UCase(ApdaSeedWord(stored));
  return Val(Trim(box)) != Val(stored);
}

void RatingsEditor::saveTeamBox(int row) {
  if (row < 0 || row >= kRatingRows) return;
  int n = entryOf(row);
  if (n == 0 || !teamChanged(row, n)) return;
  t.CurrentTeam = static_cast<Int>(n);
  // A refused text is replaced by the stored one, so the box does not show a rating that was not
  // saved.
  if (!SaveTeamRating(Trim(boxes[static_cast<std::size_t>(row)])))
    boxes[static_cast<std::size_t>(row)] = t.SortList5[n];
}

void RatingsEditor::SaveJudgeRating(const std::string& typed) {
  int j = t.CurrentJudge;
  if (j < 1 || j > kMaxEntity) return;
  RecordFile file = openData(t, kJudgeFile);
  // The whole record is read and written back so that its other columns survive the change of one
  // character.
  std::string rec = Left(file.read(j), kJudgeFile.length);
  int value = 0;
  if (typed.size() == 1) {
    char c = typed[0];
    if (c == 'A' || c == 'B' || c == 'C' || c == 'K') value = JudgeRatingValue(c);
    else if (apda() && c >= '1' && c <= '9') value = c - '0';
  }
  // The file keeps the typed character while JudgeRating keeps its number; value 0 becomes a blank
  // in column 40, which is index 39.
  char written = value == 0 ? ' ' : typed[0];
  rec[39] = written;
  file.write(j, rec);
  t.JudgeRating[j] = static_cast<Int>(value);
  t.SortList5[j] = Trim(std::string(1, written));
}

void RatingsEditor::SetJudgeColumn(const std::string& typed) {
  int j = t.CurrentJudge;
  if (j < 1 || j > kMaxEntity || (typed != "1" && typed != "2")) return;
  RecordFile file = openData(t, kJudgeFile);
  std::string rec = Left(file.read(j), kJudgeFile.length);
  rec[40] = typed[0];
  file.write(j, rec);
  t.JudgeColumn[j] = static_cast<Int>(typed[0] - '0');
  t.SortList5[j] = typed;
}

// Expects the team in CurrentTeam. The length check comes before any change, so a refused text
// leaves the record, table and list untouched.
bool RatingsEditor::SaveTeamRating(const std::string& typed) {
  int n = t.CurrentTeam;
  if (n < 1 || n > kMaxEntity) return false;
  std::string columns;
  Int value;
  if (apda()) {
    int seed = ApdaSeedOf(typed);
    value = static_cast<Int>(seed);
    // Seed 1 becomes " 1 ", three characters wide, so the columns behind it in the record do not
    // shift.
    columns = " " + CStr(seed) + " ";
    t.SortList5[n] = CStr(seed);
  } else {
    std::string text = Trim(typed);
    if (text.size() > 3) {
      dialogs.message("A team rating has at most three characters: \"" + text + "\" was not saved.", Icon::Critical);
      return false;
    }
    value = CInt(Val(text));
    columns = Left(text, 3);
    t.SortList5[n] = Trim(columns);
  }
  RecordFile file = openData(t, kTeamFile);
  std::string rec = Left(file.read(n), kTeamFile.length);
  // Only the rating columns change; the rest of the record stays as read.
  rec.replace(80, 3, columns);
  file.write(n, rec);
  t.TeamRating[n] = value;
  return true;
}

}  // namespace kalv
