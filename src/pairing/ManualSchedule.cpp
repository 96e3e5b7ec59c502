/*
 * Turns keys, buttons and list clicks into a debate under construction, held in the Tournament
 * fields SelectedAff, SelectedNeg, CurrentRoom and the judge slots, while the boxes, list and
 * focus describe what the screen shows. An entry is resolved to a number, stored in its field, and
 * then the checks run and rewrite the reports. The negative team also triggers the automatic room
 * and the next list. Saving or giving a bye clears the selection and lists the unscheduled teams
 * again. open comes first, and activated has to run before rooms are picked or judges listed,
 * because it prepares the tables both rely on.
 */
#include "pairing/ManualSchedule.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/Settings.h"
#include "pairing/ManualRooms.h"
#include "pairing/ManualSave.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

// Folds the haystack alone; the needle must arrive in upper case, as findByName passes it.
bool contains(const std::string& haystack, const std::string& upperNeedle) {
  return UCase(haystack).find(upperNeedle) != std::string::npos;
}

ManualFocus judgeFocus(int slot) {
  return slot == 1 ? ManualFocus::Judge1 : slot == 2 ? ManualFocus::Judge2 : ManualFocus::Judge3;
}

// The kind of list shown, told by the length of its keys.
int listKind(const Tournament& t) { return t.SortList5.count > 0 ? static_cast<int>(t.SortList5[1].size()) : 0; }

}  // namespace

int ManualSchedule::judgeSlots() const { return std::clamp<int>(t.PrelimJudges, 1, kMaxSlot); }

int ManualSchedule::divisions() const { return std::clamp<int>(t.DivisionCount, 1, kMaxDivision); }

void ManualSchedule::open() {
  t.RangeStart = 1;
  t.ListCursor = 0;
  t.IgnoreNextEnter = 0;
  DecodeFormatLine(t);
  // Made valid before clearDebateBoxes, whose team list stays empty for a bad round.
  if (t.CurrentRound < 1 || t.CurrentRound > kMaxRound) t.CurrentRound = 1;
  if (t.CurrentDivision < 1 || t.CurrentDivision > divisions()) t.CurrentDivision = 1;
  clearSelection();
  autoRooms = true;
  last.clear();
  clearDebateBoxes();
}

// The order matters: with a bad round or division PrepareRoomChoice zeroes the whole WorkTable,
// and the judge loads live in rows 5 and 6 of it.
void ManualSchedule::activated() {
  PrepareRoomChoice(t);
  CountJudgeLoads(t);
}

void ManualSchedule::roundChosen() {
  PrepareRoomChoice(t);
  // A debate half built for another round is not carried over into this one.
  clearSelection();
  clearDebateBoxes();
  // The loads leave out CurrentRound, so they differ from round to round and are counted again
  // here.
  CountJudgeLoads(t);
}

void ManualSchedule::clearSelection() {
  t.SelectedAff = t.SelectedNeg = 0;
  t.CurrentRoom = 0;
  t.SelectedJudge1 = t.SelectedJudge2 = t.SelectedJudge3 = 0;
}

void ManualSchedule::clearDebateBoxes() {
  for (auto& s : search) s.clear();
  // The beep count belongs to the caller, who resets it, so it is carried across the fresh
  // ManualBoxes.
  const int beeps = boxes.beeps;
  boxes = ManualBoxes{};
  boxes.beeps = beeps;
  list = ManualList{};
  ListUnscheduledTeams(t, list);
}

// Strikes out met teams first, while the team list is still up. The aff check can bring in an
// existing debate, so the negative, pair, room and judge checks follow to report on what it
// loaded.
void ManualSchedule::affChosen() {
  MarkTeamsMetBy(t, list, t.SelectedAff);
  t.ListCursor = 0;
  CheckAffTeam(t, boxes);
  CheckNegTeam(t, boxes);
  CheckTeamPair(t, boxes);
  CheckDebateRoom(t, boxes);
  checkJudges();
}

// The special cursor value is set for the aff check alone and is back at 0 before the others run.
void ManualSchedule::negChosen() {
  t.ListCursor = kListCursorNegativeChosen;
  CheckAffTeam(t, boxes);
  t.ListCursor = 0;
  CheckNegTeam(t, boxes);
  CheckTeamPair(t, boxes);
  checkJudges();
}

// ModeCode is how CheckPanelJudge learns its slot; it is left at the last slot in use.
void ManualSchedule::checkJudges() {
  for (int s = 1; s <= judgeSlots(); ++s) {
    t.ModeCode = static_cast<Int>(s);
    CheckPanelJudge(t, boxes);
  }
}

void ManualSchedule::roomChosen() {
  if (IsEntity(t.CurrentRoom)) CheckDebateRoom(t, boxes);
}

void ManualSchedule::judgeChosen(int slot) {
  if (!IsEntity(SelectedJudge(t, slot))) return;
  checkJudges();
}

// Returns the first match from RangeStart upwards and leaves RangeStart just past it, so repeating
// the search finds the next one: a match at 12 continues from 13, one at 400 from 1. There is no
// wrap within a call; a miss returns 0 and resets the start to 1. Callers turn empty text away
// beforehand, since an empty needle is found in any name.
template <typename Name>
int ManualSchedule::findByName(const std::string& text, Name name) {
  const std::string wanted = UCase(text);
  int start = t.RangeStart;
  if (start < 1 || start > kMaxEntity) start = 1;
  for (int n = start; n <= kMaxEntity; ++n) {
    if (!name(n, wanted)) continue;
    t.RangeStart = static_cast<std::int16_t>(n == kMaxEntity ? 1 : n + 1);
    return n;
  }
  t.RangeStart = 1;
  return 0;
}

int ManualSchedule::findTeamByName(const std::string& text) {
  const int team = findByName(text, [this](int n, const std::string& w) {
    return contains(t.TeamName[n], w) || contains(Left(t.TeamCode[n], 8), w);
  });
  if (team != 0) t.CurrentTeam = static_cast<Int>(team);
  return team;
}

// A match is written straight to CurrentRoom and so is already the debate's room, whereas the team
// and judge searches leave the selection to their callers.
int ManualSchedule::findRoomByName(const std::string& text) {
  const int room = findByName(text, [this](int n, const std::string& w) { return contains(t.RoomName[n], w); });
  if (room != 0) t.CurrentRoom = static_cast<Int>(room);
  return room;
}

int ManualSchedule::findJudgeByName(const std::string& text) {
  const int judge = findByName(text, [this](int n, const std::string& w) { return contains(t.JudgeName[n], w); });
  if (judge != 0) t.CurrentJudge = static_cast<Int>(judge);
  return judge;
}

std::string ManualSchedule::searchText(int row) const { return Trim(search[static_cast<std::size_t>(row)]); }

// Returns 0 for text such as "450" or "12a", which enterPressed then searches for as a name. The
// limit of three characters also keeps std::stoi within range.
int ManualSchedule::typedNumber(int row) const {
  const std::string text = searchText(row);
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  const int n = std::stoi(text);
  return IsEntity(n) ? n : 0;
}

void ManualSchedule::notFound(const char* what) {
  d.message(std::string("Matching ") + what + " name not found.", Icon::Critical);
  // Makes enterPressed swallow one Enter, so the key that closes the message does not repeat the
  // failed search; otherKey lifts this.
  t.IgnoreNextEnter = 1;
}

void ManualSchedule::showRoom(int room) {
  boxes.number[kRoomRow] = CStr(room);
  boxes.name[kRoomRow] = Trim(t.RoomName[room]);
}

void ManualSchedule::pickRoom() {
  const int room = PickDebateRoom(t);
  if (room != 0) showRoom(room);
}

// The negative team taken in: its checks, the room and the next list.
void ManualSchedule::negStep(int neg, bool showList, bool byName) {
  // Must be stored before pickRoom, because PickDebateRoom reads both teams from the selection and
  // returns 0 without them.
  t.SelectedNeg = static_cast<Int>(neg);
  negChosen();
  if (autoRooms) {
    pickRoom();
    focus = ManualFocus::Judge1;
  } else {
    focus = ManualFocus::Room;
  }
  if (!showList) return;
  // The judge list is built from the number boxes, not the selection, and does nothing unless both
  // hold a team. A team given by number with no room yet leads to the free rooms instead.
  if (byName || IsEntity(t.CurrentRoom))
    ListAvailableJudges(t, list, ValInt(boxes.number[kAffRow]), ValInt(boxes.number[kNegRow]), judgedBefore);
  else ListFreeRooms(t, list);
}

ManualFocus ManualSchedule::afterJudge(int slot) const {
  if (slot < judgeSlots()) return judgeFocus(slot + 1);
  return ManualFocus::Save;
}

// A name match leaves the focus where it is, so another Enter moves on to the next matching judge;
// a number or a list click is final and advances it.
void ManualSchedule::judgeTaken(int slot, int judge, bool byNumber) {
  SelectedJudge(t, slot) = static_cast<Int>(judge);
  judgeChosen(slot);
  if (byNumber) focus = afterJudge(slot);
}

void ManualSchedule::enterPressed(int row) {
  focus = ManualFocus::Stay;
  if (t.IgnoreNextEnter == 1) {
    t.IgnoreNextEnter = 0;
    return;
  }
  const std::string text = searchText(row);
  const int number = typedNumber(row);
  switch (row) {
    case kAffRow: {
      if (text.empty()) return;
      const int team = number != 0 ? number : findTeamByName(text);
      if (team == 0) {
        t.SelectedAff = 0;
        return notFound("team");
      }
      t.SelectedAff = static_cast<Int>(team);
      affChosen();
      focus = ManualFocus::Neg;
      return;
    }
    case kNegRow: {
      // Enter on an empty box accepts the negative team already selected, for instance one that
      // came with the affirmative's existing debate.
      if (text.empty() || number != 0) return negStep(text.empty() ? t.SelectedNeg : number, true, false);
      const int team = findTeamByName(text);
      if (team == 0) {
        t.SelectedNeg = 0;
        return notFound("team");
      }
      return negStep(team, true, true);
    }
    case kRoomRow: {
      if (text.empty()) {
        if (!IsEntity(t.CurrentRoom) && autoRooms) {
          pickRoom();
          focus = ManualFocus::Judge1;
        }
        return;
      }
      if (number != 0) {
        t.CurrentRoom = static_cast<Int>(number);
        roomChosen();
        focus = ManualFocus::Judge1;
        return;
      }
      if (findRoomByName(text) == 0) {
        t.CurrentRoom = 0;
        return notFound("room");
      }
      roomChosen();
      return;
    }
    case kJudge1Row:
    case kJudge2Row:
    case kJudge3Row: {
      const int slot = row - kJudge1Row + 1;
      if (slot > judgeSlots() || text.empty()) return;
      if (number != 0) return judgeTaken(slot, number, true);
      const int judge = findJudgeByName(text);
      if (judge == 0) {
        SelectedJudge(t, slot) = 0;
        return notFound("judge");
      }
      return judgeTaken(slot, judge, false);
    }
    default: return;
  }
}

void ManualSchedule::searchButton(int row) {
  focus = ManualFocus::Stay;
  const std::string text = searchText(row);
  const int number = typedNumber(row);
  switch (row) {
    case kAffRow:
    case kNegRow: {
      if (text.empty()) return;
      const int team = number != 0 ? number : findTeamByName(text);
      if (team == 0) {
        ++boxes.beeps;
        return;
      }
      if (row == kNegRow) return negStep(team, false, number == 0);
      t.SelectedAff = static_cast<Int>(team);
      affChosen();
      focus = ManualFocus::Neg;
      return;
    }
    case kRoomRow: {
      if (!text.empty()) {
        const int room = number != 0 ? number : findRoomByName(text);
        if (room == 0) {
          ++boxes.beeps;
          t.CurrentRoom = 0;
        } else {
          t.CurrentRoom = static_cast<Int>(room);
          roomChosen();
          focus = ManualFocus::Judge1;
        }
      }
      // Runs whether or not a room was found, so the button with an empty box simply shows the
      // free rooms.
      ListFreeRooms(t, list);
      return;
    }
    case kJudge1Row:
    case kJudge2Row:
    case kJudge3Row: {
      const int slot = row - kJudge1Row + 1;
      if (slot > judgeSlots()) return;
      ListAvailableJudges(t, list, ValInt(boxes.number[kAffRow]), ValInt(boxes.number[kNegRow]), judgedBefore);
      if (text.empty()) return;
      const int judge = findJudgeByName(text);
      if (judge == 0) {
        ++boxes.beeps;
        return;
      }
      return judgeTaken(slot, judge, false);
    }
    default: return;
  }
}

void ManualSchedule::listClicked(int k) {
  focus = ManualFocus::Stay;
  // Clicks count from 0 and SortList5 from 1, so click 0 is key 1.
  const int entry = k + 1;
  if (k < 0 || entry > std::min(t.SortList5.count, ManualList::kShown)) return;
  const int n = t.SortList5.itemNumber(entry);
  if (!IsEntity(n)) return;
  switch (listKind(t)) {
    case kTeamKey:
      if (boxes.number[kAffRow].empty()) {
        t.SelectedAff = static_cast<Int>(n);
        affChosen();
        focus = ManualFocus::Neg;
      } else if (boxes.number[kNegRow].empty()) {
        negStep(n, true, false);
      }
      return;
    case kRoomKey:
      t.CurrentRoom = static_cast<Int>(n);
      roomChosen();
      focus = ManualFocus::Judge1;
      ListAvailableJudges(t, list, ValInt(boxes.number[kAffRow]), ValInt(boxes.number[kNegRow]), judgedBefore);
      return;
    case kJudgeKey: {
      // Picks the first empty slot in use: with two slots and the first filled, the click goes to
      // slot 2. Once the slots in use are filled, it replaces the judge of slot 1.
      int slot = 1;
      const auto filled = [this](int s) { return !boxes.number[static_cast<std::size_t>(kJudge1Row + s - 1)].empty(); };
      if (filled(1) && filled(2) && judgeSlots() >= 3 && !filled(3)) slot = 3;
      else if (filled(1) && judgeSlots() >= 2 && !filled(2)) slot = 2;
      return judgeTaken(slot, n, true);
    }
    default: return;
  }
}

// Round 9 while the quads hold it is theirs: nothing is written into it here.
bool ManualSchedule::refusedForQuads() { return RefuseRoundHeldByQuads(t, d, t.CurrentRound); }

void ManualSchedule::save() {
  if (refusedForQuads()) return;
  if (IsEntity(t.SelectedAff) && t.SelectedAff == t.SelectedNeg) {
    // A team cannot be its own opponent: nothing is written and the boxes
    // stay for the operator to correct.
    d.message("The same team is in the AFF and NEG boxes. The debate was not saved.", Icon::Exclamation);
    return;
  }
  // An empty line means nothing was saved, and the previous "Last:" text then stays. The selection
  // is cleared after this call because the save reads it.
  const std::string line = SaveManualDebate(t);
  if (!line.empty()) last = line;
  clearSelection();
  clearDebateBoxes();
  focus = ManualFocus::Aff;
}

void ManualSchedule::bye() {
  if (refusedForQuads()) return;
  // A declined bye also returns a line for the screen, and the selection is cleared in that case
  // too.
  if (IsEntity(t.SelectedAff)) last = AssignManualBye(t, d);
  clearSelection();
  clearDebateBoxes();
  focus = ManualFocus::Aff;
}

void ManualSchedule::cancel() {
  clearDebateBoxes();
  clearSelection();
  focus = ManualFocus::Aff;
}

}  // namespace kalv
