#include "elims/ElimEntry.h"

#include "data/Codec.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "elims/ElimBracket.h"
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
// The number a judge box holds: what its text begins with, rounded; 0 when
// there is none; -1 outside 0-400.
int TypedElimJudgeNumber(const std::string& text) {
  const std::string s = Trim(text);
  const double n = s.empty() ? 0 : Val(s);
  return n < 0 || n > kMaxEntity ? -1 : CInt(n);
}
// A seat of a debate the results screen enters (a debate beyond the level's
// is kept in memory only).
bool IsTypingPlace(int level, int division, int debate, int seat) {
  return seat >= 1 && seat <= kMaxElimSeat && debate >= 1 && debate <= kMaxElimDebate && ElimDebateCount(level) > 0 &&
         division >= 1 && division <= kMaxDivision;
}
}  // namespace

ElimJudgeTyping::Verdict ElimJudgeTyping::key(const Tournament& t, int level, int division, int debate, int seat,
                                              const std::string& text, bool whole) {
  if (!IsTypingPlace(level, division, debate, seat)) return {};
  if (typing_.seat == 0 || typing_.level != level || typing_.division != division || typing_.debate != debate ||
      typing_.seat != seat)
    typing_ = {level, division, debate, seat, t.ElimJudge(level, division, debate, seat)};
  const int judge = TypedElimJudgeNumber(text);
  if (judge < 0) {
    typing_ = {};
    return {Step::Blanked, level, division, debate, seat};
  }
  if (whole) return decide(t, text);
  Verdict v{Step::Stored, level, division, debate, seat, judge, judge};
  // The digits typed on may still reach another judge: one who sits
  // elsewhere waits for the number's decision.
  if (ElimSeatOfJudge(t, level, division, debate, judge, seat) != 0 ||
      !ElimDebatesAtOnce(t, level, division, debate, judge).empty())
    v.step = Step::Waiting;
  return v;
}

ElimJudgeTyping::Verdict ElimJudgeTyping::decide(const Tournament& t, const std::string& text) {
  if (typing_.seat == 0) return {};
  const Typing run = typing_;
  typing_ = {};
  const int judge = TypedElimJudgeNumber(text);
  Verdict v{Step::Stored, run.level, run.division, run.debate, run.seat, std::max(judge, 0), std::max(judge, 0)};
  if (judge < 0) {
    v.step = Step::Blanked;
    return v;
  }
  auto refuse = [&](std::string message) {
    v.step = Step::Refused;
    v.stored = run.before;
    v.message = std::move(message);
    return v;
  };
  if (ElimSeatOfJudge(t, run.level, run.division, run.debate, judge, run.seat) != 0)
    return refuse(placement::SeatedTwiceText(t, judge, ElimDebateNames(t, run.level, run.division, run.debate), ""));
  v.left = ElimDebatesAtOnce(t, run.level, run.division, run.debate, judge);
  for (int other : v.left)
    if (ElimDebateEntered(t, run.level, run.division, other)) {
      v.left.clear();
      return refuse(placement::EnteredDebateText(t, judge, ElimDebateNames(t, run.level, run.division, other), ""));
    }
  if (!v.left.empty()) v.step = Step::Moved;
  return v;
}

void SeatTypedElimJudge(Tournament& t, const ElimJudgeTyping::Verdict& v) {
  using Step = ElimJudgeTyping::Step;
  if (v.step != Step::Stored && v.step != Step::Moved && v.step != Step::Refused) return;
  if (!IsTypingPlace(v.level, v.division, v.debate, v.seat)) return;
  for (int other : v.left)
    for (int k = 1; k <= kMaxElimSeat; ++k)
      if (t.ElimJudge(v.level, v.division, other, k) == v.stored) t.ElimJudge(v.level, v.division, other, k) = 0;
  t.ElimJudge(v.level, v.division, v.debate, v.seat) = static_cast<Int>(v.stored);
}

bool TypedElimJudgeChanges(const Tournament& t, const ElimJudgeTyping::Verdict& v) {
  using Step = ElimJudgeTyping::Step;
  if (v.step != Step::Stored && v.step != Step::Moved && v.step != Step::Refused) return false;
  if (!IsTypingPlace(v.level, v.division, v.debate, v.seat)) return false;
  return !v.left.empty() || t.ElimJudge(v.level, v.division, v.debate, v.seat) != v.stored;
}

}  // namespace kalv::elims
