#include "elims/ElimEntry.h"

#include "data/Codec.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "elims/ElimBracket.h"
#include "elims/ElimPanelEngine.h"
#include "placement/PlacementCommon.h"

namespace kalv::elims {

namespace {
// What the record of one debate holds, as a fresh load reads it: none when
// the debate lies beyond its level's records.
void StoredElimDebate(DataTables& to, const DataTables& from, int level, int division, int debate) {
  if (ElimPlaceOf(level, debate).record == 0) return;
  ApplyElimSegment(to, level, division, debate, EncodeElimSegment(from, level, division, debate));
}
}  // namespace

void SaveElimEntry(Tournament& t, PendingChanges& pending, int level, int division, int debate,
                   const std::function<void()>& entry) {
  SaveElimEntry(t, pending, level, division, std::vector<int>{debate}, entry);
}

void SaveElimEntry(Tournament& t, PendingChanges& pending, int level, int division, const std::vector<int>& debates,
                   const std::function<void()>& entry) {
  pending.savePart(
      t,
      [&] {
        entry();
        for (int debate : debates) SaveOneElimDebate(t, level, division, debate);
      },
      [&](DataTables& kept) {
        for (int debate : debates) StoredElimDebate(kept, t, level, division, debate);
      });
}

namespace {
// The number a box holds: what its text begins with, rounded; 0 when there
// is none; -1 outside 0-400.
int TypedElimNumber(const std::string& text) {
  const std::string s = Trim(text);
  const double n = s.empty() ? 0 : Val(s);
  return n < 0 || n > kMaxEntity ? -1 : CInt(n);
}
// A box of a debate the results screen enters (a debate beyond the level's
// is kept in memory only).
bool IsTypingPlace(int level, int division, int debate, int box) {
  return box >= 1 && box <= kElimRoomBox && debate >= 1 && debate <= kMaxElimDebate && ElimDebateCount(level) > 0 &&
         division >= 1 && division <= kMaxDivision;
}
// What the box's place holds: a seat's judge or the debate's room.
Int& TypedPlace(Tournament& t, int level, int division, int debate, int box) {
  return box == kElimRoomBox ? t.ElimRoom(level, division, debate) : t.ElimJudge(level, division, debate, box);
}
int TypedPlace(const Tournament& t, int level, int division, int debate, int box) {
  return box == kElimRoomBox ? t.ElimRoom(level, division, debate) : t.ElimJudge(level, division, debate, box);
}
// A verdict that stores what it names.
bool StoresTyped(const ElimNumberTyping::Verdict& v) {
  using Step = ElimNumberTyping::Step;
  return (v.step == Step::Stored || v.step == Step::Moved || v.step == Step::Refused) &&
         IsTypingPlace(v.level, v.division, v.debate, v.box);
}
}  // namespace

ElimNumberTyping::Verdict ElimNumberTyping::key(const Tournament& t, int level, int division, int debate, int box,
                                                const std::string& text, bool enter) {
  if (!IsTypingPlace(level, division, debate, box)) return {};
  if (typing_.box == 0 || typing_.level != level || typing_.division != division || typing_.debate != debate ||
      typing_.box != box)
    typing_ = {level, division, debate, box, TypedPlace(t, level, division, debate, box)};
  const int n = TypedElimNumber(text);
  // A key that changes nothing in the blanked box (Enter, Shift) leaves it
  // blanked.
  typing_.blanked = n < 0 || (typing_.blanked && Trim(text).empty());
  // Three characters make a number whole; one outside 0-400 waits for the
  // box to be left, as Enter decides it.
  if (enter || (n >= 0 && text.size() > 2)) return decide(t, text);
  if (typing_.blanked) return {Step::Blanked, level, division, debate, box, -1, typing_.before};
  return {Step::Waiting, level, division, debate, box, n, typing_.before};
}

ElimNumberTyping::Verdict ElimNumberTyping::decide(const Tournament& t, const std::string& text) {
  if (typing_.box == 0) return {};
  const Typing run = typing_;
  typing_ = {};
  const int n = run.blanked && Trim(text).empty() ? -1 : TypedElimNumber(text);
  Verdict v{Step::Stored, run.level, run.division, run.debate, run.box, n, n};
  auto refuse = [&](std::string message) {
    v.step = Step::Refused;
    v.stored = run.before;
    v.message = std::move(message);
    return v;
  };
  if (n < 0) return refuse("");
  if (run.box == kElimRoomBox) {
    if (n > 0 && n != run.before && ElimRoomHolder(t, run.level, run.division, run.debate, n).debate != 0) {
      v.step = Step::Asked;
      v.message = ElimRoomHeldQuestion(t, run.level, run.division, run.debate, n);
      v.before = run.before;
    }
    return v;
  }
  if (ElimSeatOfJudge(t, run.level, run.division, run.debate, n, run.box) != 0)
    return refuse(placement::SeatedTwiceText(t, n, ElimDebateNames(t, run.level, run.division, run.debate), ""));
  v.left = ElimDebatesAtOnce(t, run.level, run.division, run.debate, n);
  for (int other : v.left)
    if (ElimDebateEntered(t, run.level, run.division, other)) {
      v.left.clear();
      return refuse(placement::EnteredDebateText(t, n, ElimDebateNames(t, run.level, run.division, other), ""));
    }
  if (!v.left.empty()) v.step = Step::Moved;
  return v;
}

ElimNumberTyping::Verdict AnswerTypedElimNumber(ElimNumberTyping::Verdict v, bool yes) {
  if (v.step != ElimNumberTyping::Step::Asked) return v;
  v.message.clear();
  if (yes) {
    v.step = ElimNumberTyping::Step::Stored;
  } else {
    v.step = ElimNumberTyping::Step::Refused;
    v.stored = v.before;
  }
  return v;
}

void StoreTypedElimNumber(Tournament& t, const ElimNumberTyping::Verdict& v) {
  if (!StoresTyped(v)) return;
  for (int other : v.left)
    for (int k = 1; k <= kMaxElimSeat; ++k)
      if (t.ElimJudge(v.level, v.division, other, k) == v.stored) t.ElimJudge(v.level, v.division, other, k) = 0;
  TypedPlace(t, v.level, v.division, v.debate, v.box) = static_cast<Int>(v.stored);
}

bool TypedElimNumberChanges(const Tournament& t, const ElimNumberTyping::Verdict& v) {
  if (!StoresTyped(v)) return false;
  return !v.left.empty() || TypedPlace(t, v.level, v.division, v.debate, v.box) != v.stored;
}

}  // namespace kalv::elims
