/*
 * Carries ballot marks between the Tournament tables and the text boxes of a judging-panel screen,
 * and finds, lists and checks those ballots. A box number is turned into a judge slot, side and
 * speaker, and showing and storing walk the boxes through that same mapping. ShowPanelDebate fills
 * a view from the tables; the boxes it returned are later handed back as `shown`, so that
 * StorePanelBoxes can tell edited boxes from untouched ones. Decisions wait in a TypedDecisions
 * until SavePanelBallot puts them, the boxes and the names into the tables under one
 * SaveOperation. The searches and the ballots-out list leave their results in the Tournament's
 * selection fields and sort lists, and SelectListedBallot reads back the entries that
 * ListPanelBallotsOut builds.
 */
#include "ballots/PanelBallot.h"

#include <algorithm>
#include <cstdlib>

#include "ballots/BallotRules.h"
#include "ballots/PanelKeys.h"
#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/JudgedDebates.h"
#include "data/RecordFile.h"
#include "data/QuadsModel.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"

namespace kalv {

namespace {
// The colour of a decision box for a caption's shade.
TextColour ColourOf(Shade s) {
  switch (s) {
    case Shade::Blue: return TextColour::Blue;
    case Shade::Red: return TextColour::Red;
    case Shade::Magenta: return TextColour::Magenta;
    default: return TextColour::Unchanged;
  }
}

// Returns a reference, so the same lookup serves reading when a debate is shown and writing when
// it is stored. Speaker 0, the reply seat, falls to the default case.
float& PointsCell(Tournament& t, int team, int round, int slot, int speaker) {
  switch (speaker) {
    case 1: return t.Speaker1Points(team, round, slot);
    case 2: return t.Speaker2Points(team, round, slot);
    case 3: return t.Speaker3Points(team, round, slot);
    default: return t.ReplyPoints(team, round, slot);
  }
}
// Replies have no rank, so callers must deal with speaker 0 first; here it would land on speaker
// 3's rank.
Int& RankCell(Tournament& t, int team, int round, int slot, int speaker) {
  switch (speaker) {
    case 1: return t.Speaker1Rank(team, round, slot);
    case 2: return t.Speaker2Rank(team, round, slot);
    default: return t.Speaker3Rank(team, round, slot);
  }
}

// Each box of slots 1..slots once: (box, seat), speakers then replies.
template <typename F>
void ForEachBox(const PanelForm& f, int slots, F&& fn) {
  // `slots` may not exceed 3: a fourth block on a three-speaker form would start at box 18, which
  // is already the first reply box.
  for (int s = 1; s <= slots; ++s) {
    for (int i = BlockStart(f, s); i < BlockStart(f, s) + f.block(); ++i) fn(i, SeatOfBox(f, i));
    if (f.threeSpeakers) {
      fn(FirstReplyBox(s), SeatOfBox(f, FirstReplyBox(s)));
      fn(SecondReplyBox(s), SeatOfBox(f, SecondReplyBox(s)));
    }
  }
}

// A value in tenths (the exact decimal of the ballot's points).
long long Tenths(const std::string& text) { return std::llround(BoxValue(text) * 10.0); }

// Takes a count of hundredths and drops trailing zeros: 7500 gives "75", 7550 gives "75.5" and
// 7505 gives "75.05". Working on integers keeps binary fractions out of the shown totals.
std::string HundredthsText(long long h) {
  std::string s = std::to_string(h / 100);
  long long frac = std::llabs(h % 100);
  if (frac) {
    s += '.';
    s += static_cast<char>('0' + frac / 10);
    if (frac % 10) s += static_cast<char>('0' + frac % 10);
  }
  return s;
}

// A debate's two places as the screens pass them: two teams, or a team
// and 0 in the place of one that is gone.
bool TwoPlaces(int aff, int neg) {
  // A pair such as (12, 0) passes, while (0, 0) fails because at least one real team is needed. A
  // number that is neither a team nor 0 also fails.
  return (IsEntity(aff) || IsEntity(neg)) && (IsEntity(aff) || aff == 0) && (IsEntity(neg) || neg == 0);
}

// A team's code, blank for a place that is gone.
std::string PlaceCode(const Tournament& t, int team) { return IsEntity(team) ? Trim(t.TeamCode[team]) : std::string(); }

}  // namespace

// Inverse of BlockStart and the reply box functions, and it must change together with them. With
// three speakers, box 10 gives 10 / 6 + 1 = slot 2 and 10 % 6 = 4 within the block, so side 1,
// speaker 2.
BoxSeat SeatOfBox(const PanelForm& f, int box) {
  BoxSeat seat;
  // Reply boxes lie after all three speaker blocks: 18-20 for the first side, 21-23 for the
  // second. Box 22 is therefore side 1, slot 22 - 20 = 2. Two-speaker forms stop at box 11 and
  // have none.
  if (f.threeSpeakers && box >= 18) {
    seat.speaker = 0;
    seat.side = box >= 21 ? 1 : 0;
    seat.slot = box - (seat.side ? 20 : 17);
    return seat;
  }
  seat.slot = box / f.block() + 1;
  const int within = box % f.block();
  seat.side = within / f.speakers();
  seat.speaker = within % f.speakers() + 1;
  return seat;
}

SideLabels SideLabelsFor(const PanelForm& f) {
  // Every two-speaker form, and the three-speaker form of format 'P', keeps the default "Aff: "
  // and "Neg: ".
  if (f.threeSpeakers && f.format != 'P') return {"Gov: ", "Opp: "};
  return {};
}

int PanelDivision(const Tournament& t, int aff) {
  // 0 means no division; callers test for it before using the result as an index.
  if (!IsEntity(aff)) return 0;
  return std::min<int>(t.TeamDivision[aff], t.DivisionCount);
}

int PanelSlots(const Tournament& t, const PanelForm& f) {
  // These forms have three slots whatever PrelimJudges says. Elsewhere the setting is clamped, so
  // a zero still gives one slot.
  if (f.threeSpeakers || f.format == 'A') return 3;
  return std::clamp<int>(t.PrelimJudges, 1, kMaxSlot);
}

bool ReverseAllowed(const Tournament& t, int round, int division) {
  if (round == 9) return true;
  if (round % 2 == 0 || division < 1 || division > kMaxDivision) return false;
  // Each division takes ten columns of the plan line, and the column read is that of the following
  // round. Round 3 of division 2 reads column 10 + 3 + 1 = 14.
  return Col(t.TournLines[10], 10 * (division - 1) + round + 1) == 'N';
}

// An out-of-range slot records nothing and returns empty text with the colour unchanged. Any side
// other than 1 counts as the second side. The tables stay as they are until SavePanelBallot calls
// typed.store.
PanelDecision RecordPanelDecision(const Tournament& t, const PanelForm& f, TypedDecisions& typed, int aff, int neg,
                                  int round, int slot, int side) {
  if (slot < 1 || slot > kMaxSlot) return {};
  typed.record(round, aff, neg, slot, side == 1 ? aff : neg, false);
  const SideLabels labels = SideLabelsFor(f);
  if (side == 1) return {labels.first + PlaceCode(t, aff), TextColour::Blue};
  return {labels.second + PlaceCode(t, neg), TextColour::Red};
}

// Besides building the view it sets t.CurrentDivision, which is why the Tournament is not const.
// `slots` must not exceed 3, the size of the decision and judge arrays. When BallotPlaces rejects
// the pair, the view comes back with blank boxes and the tables untouched.
PanelView ShowPanelDebate(Tournament& t, const PanelForm& f, int aff, int neg, int round, int slots,
                          const TypedDecisions& typed) {
  PanelView v;
  v.boxes = PanelBoxes(f);
  if (!BallotPlaces(t, aff, neg, round)) return v;
  // The team there: where the other place is gone, the debate is its own.
  const int held = PlaceHeld(aff, neg);
  const int division = PanelDivision(t, held);
  t.CurrentDivision = static_cast<Int>(division);
  if (division >= 1 && division <= kMaxDivision && !Trim(t.TournLines[3 + division]).empty())
    v.division = "Division: " + Trim(t.TournLines[3 + division]);
  const SideLabels labels = SideLabelsFor(f);
  // The typed decisions are consulted along with the tables here and below, so a bye option or
  // decision not yet saved can appear on the screen.
  const std::optional<ByeOption> option = ShownByeOption(t, typed, aff, neg, round);
  v.byeOption = option ? static_cast<int>(*option) : -1;
  // A nonzero outcome means no ordinary ballot is shown: the first decision box carries the bye
  // caption and the other boxes stay blank, apart from average marks. StorePanelBoxes compares
  // texts, so the stored points behind those blanks are kept.
  if (typed.outcome(t, held, round) != 0) {
    if (option) {
      // The panel screens show the Aff/Neg captions in every format.
      const ByeCaption c = CaptionOf(*option, 'N');
      v.boxes.decisions[0] = c.text;
      v.decisionColour[0] = ColourOf(c.shade);
    }
    // Judge 1's average marks; the tenth-point screens show no ballot at all.
    if (!f.tenths)
      for (int i = 0; i < f.block(); ++i) {
        const BoxSeat seat = SeatOfBox(f, i);
        const int team = seat.side ? neg : aff;
        if (IsEntity(team) && PointsCell(t, team, round, 1, seat.speaker) == kAveragePointsMarker)
          v.boxes.pts[static_cast<std::size_t>(i)] = "A";
      }
  } else {
    const bool showHigh = f.threeSpeakers && !f.tenths;
    for (int s = 1; s <= slots; ++s) {
      // 1 is the first side and 2 the second. Any other value leaves the box blank and its colour
      // unchanged.
      const int d = typed.firstDecision(t, aff, neg, round, s);
      auto& text = v.boxes.decisions[static_cast<std::size_t>(s - 1)];
      if (d == 1) {
        text = labels.first + PlaceCode(t, aff);
        v.decisionColour[static_cast<std::size_t>(s - 1)] = TextColour::Blue;
      } else if (d == 2) {
        text = labels.second + PlaceCode(t, neg);
        v.decisionColour[static_cast<std::size_t>(s - 1)] = TextColour::Red;
      }
    }
    ForEachBox(f, slots, [&](int i, BoxSeat seat) {
      const int team = seat.side ? neg : aff;
      if (!IsEntity(team)) return;  // a place that is gone shows blank
      // Reply boxes have no rank box, so this returns before the rank line; `ranks` has only 18
      // entries and index 18 would overrun it. Forms that do not store replies leave these boxes
      // blank.
      if (seat.speaker == 0) {
        if (f.storesReplies())
          v.boxes.pts[static_cast<std::size_t>(i)] = PointsShown(t.ReplyPoints(team, round, seat.slot));
        return;
      }
      v.boxes.pts[static_cast<std::size_t>(i)] =
          PointsShown(PointsCell(t, team, round, seat.slot, seat.speaker), showHigh);
      v.boxes.ranks[static_cast<std::size_t>(i)] = RankShown(RankCell(t, team, round, seat.slot, seat.speaker));
    });
  }
  // Three-speaker screens fill all three judge names even when fewer slots are being shown.
  const int judgeSlots = f.threeSpeakers ? 3 : slots;
  for (int s = 1; s <= judgeSlots; ++s) {
    const int j = t.BallotJudge(held, round, s);
    if (IsEntity(j)) v.judges[static_cast<std::size_t>(s - 1)] = Trim(t.JudgeName[j]);
  }
  // The room is taken from t.CurrentRoom and not looked up from the two teams, so the caller must
  // have set it for this debate beforehand.
  if (t.CurrentRoom >= 0 && t.CurrentRoom <= kMaxEntity) v.room = "Room: " + Trim(t.RoomName[t.CurrentRoom]);
  // Sides are reversed between two teams only.
  v.reverseAllowed = IsEntity(aff) && IsEntity(neg) && ReverseAllowed(t, round, division);
  // The records are built with the typed decisions as well, to match the decision boxes above. A
  // place that is gone gets an empty text.
  v.records = {IsEntity(aff) ? WinLossText(t, aff, round, slots, typed) : std::string(),
               IsEntity(neg) ? WinLossText(t, neg, round, slots, typed) : std::string()};
  return v;
}

// `shown` must be the boxes ShowPanelDebate returned for this same debate and form. With boxes
// from another debate, unchanged texts would look edited and edits could be missed.
void StorePanelBoxes(Tournament& t, const PanelForm& f, int aff, int neg, int round, int slots, const PanelBoxes& now,
                     const PanelBoxes& shown) {
  if (!BallotPlaces(t, aff, neg, round)) return;
  // One set of limits serves both sides, taken from the team that is there, so a debate with one
  // place gone can still be checked.
  const BoxLimits limits = PanelBoxLimits(t, f, PlaceHeld(aff, neg));
  ForEachBox(f, slots, [&](int i, BoxSeat seat) {
    const int team = seat.side ? neg : aff;
    if (!IsEntity(team)) return;  // a place that is gone holds nothing
    const auto k = static_cast<std::size_t>(i);
    // Points and rank are judged separately: a refused rank does not hold back a good points value
    // in the same seat. The flag passed on marks a reply box, which has its own points check.
    const bool points = now.pts[k] != shown.pts[k] && limits.pointsRefusal(now.pts[k], seat.speaker == 0).empty();
    if (seat.speaker == 0) {
      if (f.storesReplies() && points) t.ReplyPoints(team, round, seat.slot) = PointsFromBox(now.pts[k]);
      return;
    }
    if (points) PointsCell(t, team, round, seat.slot, seat.speaker) = PointsFromBox(now.pts[k]);
    if (now.ranks[k] != shown.ranks[k] && limits.rankRefusal(now.ranks[k]).empty())
      RankCell(t, team, round, seat.slot, seat.speaker) = static_cast<Int>(RankFromBox(now.ranks[k]));
  });
}

// Works from the stored tables alone, so decisions still held in a TypedDecisions count as missing
// until they are saved.
int ListPanelBallotsOut(Tournament& t, const PanelForm& f, int round, int slots) {
  t.SortList1.clear();
  t.SortList6.clear();
  // Round 9 while the quads hold it holds their ballots, which the quads' ballot screen enters.
  if (round < 1 || round > kMaxRound || RoundHeldByQuads(t, round)) return 0;
  // Each debate of the round once, through the team that lists it; where
  // the other team is gone, the ballots are the team's own.
  for (int team = 1; team <= std::min<int>(t.MaxTeam, kMaxEntity); ++team) {
    // A mark in SortList6 means the debate already has an entry, put there through its other team.
    // Debates with a nonzero outcome need no ballot and are passed over.
    if (Trim(t.TeamName[team]).empty() || t.SortList6[team] == "1" || t.RoundOutcome(team, round) != 0 ||
        !ListsDebate(t, round, team))
      continue;
    const int opp = NamedOpponent(t, round, team);
    // The clamp keeps the settings lookup in range for a team with no division or one that is too
    // high.
    const int d = std::clamp<int>(t.TeamDivision[team], 1, kMaxDivision);
    const bool onePerson = t.DivisionSettings(d, 3) == 1;
    const bool ranks = t.DivisionSettings(d, 4) == 0 && !(f.threeSpeakers && f.format == 'K');
    for (int s = 1; s <= slots; ++s) {
      bool out = false;
      // One gap on either side makes the slot's ballot out; both teams are examined, but a slot
      // yields at most one entry.
      for (int x : {team, opp}) {
        if (!IsEntity(x)) continue;
        if (t.Speaker1Points(x, round, s) == 0 || t.BallotDecision(x, round, s) == 0) out = true;
        // One-person divisions need only speaker 1's points and the decision, so the other
        // speakers, ranks and replies are not asked for.
        if (onePerson) continue;
        for (int sp = 1; sp <= f.speakers(); ++sp) {
          const float p = PointsCell(t, x, round, s, sp);
          if (p == 0) out = true;
          // A rank is asked for only where real points stand. A speaker holding the average
          // marker, or anything above it, may go without one.
          if (ranks && p < kAveragePointsMarker && RankCell(t, x, round, s, sp) == 0) out = true;
        }
        if (f.storesReplies() && t.ReplyPoints(x, round, s) == 0) out = true;
      }
      if (!out) continue;
      const int j = t.BallotJudge(team, round, s);
      std::string name = IsEntity(j) ? Trim(t.JudgeName[j]) : std::string();
      // Slot 1 without a judge name is listed under the team code, so a debate with no panel
      // entered can still appear. Slots 2 and 3 without a name are taken as unused and dropped.
      if (name.empty() && s == 1) name = Trim(t.TeamCode[team]);
      if (name.empty()) continue;
      t.SortList6[team] = "1";
      if (opp != 0) t.SortList6[opp] = "1";
      // The tail has a fixed width: one digit of slot, then three characters of team. Slot 2 of
      // team 117 ends in "2117", which SelectListedBallot cuts from the end, so both must change
      // together.
      t.SortList1.add(Left(name, 46) + std::to_string(s) + R3(team));
    }
  }
  SortBuffer1(t);
  return t.SortList1.count;
}

namespace {

// A judge on a debate of the round (one whose other team is gone included).
bool JudgeSitsInRound(const Tournament& t, int judge, int round) {
  return !DebatesJudgedIn(t, judge, round, kMaxSlot).empty();
}

// `upperText` must already be in upper case, since only the name is converted here. An empty text
// would match every name; FindPanelDebate turns it away first.
bool Holds(const std::string& name, const std::string& upperText) {
  return UCase(name).find(upperText) != std::string::npos;
}

// The name search: every number once, from RangeStart on and round to the
// numbers before it; a team matches before a judge of the same number.
void NameSearch(Tournament& t, const std::string& text, int round) {
  const std::string upper = UCase(text);
  const int start = t.RangeStart >= 1 && t.RangeStart <= kMaxEntity ? t.RangeStart : 1;
  for (int step = 0; step < kMaxEntity; ++step) {
    // Wraps past the top number: with 400 numbers and a start of 399 the order is 399, 400, 1, 2
    // and so on, up to 398.
    const int k = (start - 1 + step) % kMaxEntity + 1;
    // Only teams with a kept debate in this round can match. A team whose name fits but has no
    // such debate still lets the judge of the same number be tried.
    const bool paired = t.DebateSide(k, round) != 0 && DebateKept(t, round, k);
    if ((Holds(t.TeamName[k], upper) || Holds(t.TeamCode[k], upper)) && paired) {
      t.CurrentTeam = static_cast<Int>(k);
    } else if (Holds(t.JudgeName[k], upper) && JudgeSitsInRound(t, k, round)) {
      t.CurrentJudge = static_cast<Int>(k);
    } else {
      continue;
    }
    // The next search starts after this hit, so repeating a text steps through its matches. A hit
    // on the last number leaves a start out of range, which the next call resets to 1.
    t.RangeStart = static_cast<Int>(k + 1);
    return;
  }
}

}  // namespace

SearchResult FindPanelDebate(Tournament& t, const std::string& rawText, int round) {
  SearchResult r;
  const std::string text = Trim(rawText);
  if (text.empty() || round < 1 || round > kMaxRound || RoundHeldByQuads(t, round)) return r;
  t.SelectedAff = t.SelectedNeg = t.SelectedJudge1 = t.SelectedJudge2 = t.SelectedJudge3 = 0;
  const double typed = Val(text);
  // The range is tested before the conversion, so a huge typed number never reaches CInt. Text
  // giving no number from 1 to 400 leaves 0 and goes on to the name search.
  t.CurrentJudge = typed >= 0.5 && typed < kMaxEntity + 0.5 ? CInt(typed) : 0;
  if (!IsEntity(t.CurrentJudge)) {
    // Both are cleared so that a selection left from an earlier search cannot pass for a match
    // below.
    t.CurrentJudge = t.CurrentTeam = 0;
    NameSearch(t, text, round);
    if (!IsEntity(t.CurrentJudge) && !IsEntity(t.CurrentTeam)) {
      r.beep = true;
      return r;
    }
  }
  // The judge is tested first because a typed judge number leaves an older CurrentTeam in place;
  // only a name search has cleared it.
  if (IsEntity(t.CurrentJudge)) {
    // The judge's first seat in the round, as the judge cards list them.
    const std::vector<JudgedDebate> heard = DebatesJudgedIn(t, t.CurrentJudge, round, kMaxSlot);
    // Reached when a typed number belongs to a judge with no debate in the round: nothing is
    // found, and no beep is asked for.
    if (heard.empty()) return r;
    const JudgedDebate& d = heard.front();
    // Selects through whichever team is there, so a judge whose debate has lost one team is still
    // found. ModeCode takes the judge's own slot, where a team match uses slot 1.
    SelectListedDebate(t, PlaceHeld(d.aff, d.neg), round);
    t.ModeCode = static_cast<Int>(d.slot);
    r.found = true;
    r.slot = d.slot;
    return r;
  }
  const int team = t.CurrentTeam;
  const int side = t.DebateSide(team, round);
  const DebateTeams teams = TeamsOfDebate(t, round, team);
  if ((side != 1 && side != 2) || (teams.first == 0 && teams.second == 0)) return r;
  SelectListedDebate(t, team, round);
  t.ModeCode = 1;
  t.CurrentRoom = t.DebateRoom(PlaceHeld(teams.first, teams.second), round);
  r.found = true;
  r.slot = 1;
  return r;
}

bool SelectListedBallot(Tournament& t, const std::string& entry, int round, int* slot) {
  if (entry.size() < 4 || round < 1 || round > kMaxRound || RoundHeldByQuads(t, round)) return false;
  // Reads the fixed tail from the end, so the name part needs no parsing. The length test above
  // keeps these positions from running below zero.
  const int s = ValInt(entry.substr(entry.size() - 4, 1));
  const int team = ValInt(entry.substr(entry.size() - 3));
  // ModeCode and SelectedAff are set before the team is checked, so they change even when the
  // result is false; `slot` is written only on success.
  t.ModeCode = static_cast<Int>(s);
  t.SelectedAff = static_cast<Int>(team);
  if (team < 1 || team > std::min<int>(t.MaxTeam, kMaxEntity)) return false;
  SelectListedDebate(t, team, round);
  if (slot) *slot = s;
  return true;
}

// Reads only the boxes and changes no table. A slot outside 1-3 gives an empty result.
BallotCheck CheckPanelBallot(const PanelForm& f, const PanelBoxes& b, int slot, bool secondSideWon) {
  BallotCheck c;
  if (slot < 1 || slot > 3) return c;
  const int start = BlockStart(f, slot), n = f.speakers();
  auto pts = [&](int i) { return BoxValue(b.pts[static_cast<std::size_t>(i)]); };
  auto rank = [&](int i) { return BoxValue(b.ranks[static_cast<std::size_t>(i)]); };
  double p1 = 0, p2 = 0, r1 = 0, r2 = 0;
  // A block holds the first side's n speakers and then the second side's, so the same speaker of
  // the second side sits n boxes further on.
  for (int k = 0; k < n; ++k) {
    p1 += pts(start + k);
    p2 += pts(start + n + k);
    r1 += rank(start + k);
    r2 += rank(start + n + k);
  }
  if (f.threeSpeakers && f.format == 'K') {
    // Exact decimal totals: the points are typed to a tenth.
    long long t1 = 0, t2 = 0;
    for (int k = 0; k < n; ++k) {
      t1 += Tenths(b.pts[static_cast<std::size_t>(start + k)]);
      t2 += Tenths(b.pts[static_cast<std::size_t>(start + n + k)]);
    }
    t1 += Tenths(b.pts[static_cast<std::size_t>(FirstReplyBox(slot))]);
    t2 += Tenths(b.pts[static_cast<std::size_t>(SecondReplyBox(slot))]);
    // `w` and `l` are the totals of the side given the decision and of the other side, so l > w is
    // a low point win. Equal totals are refused without the warning.
    const long long w = secondSideWon ? t2 : t1, l = secondSideWon ? t1 : t2;
    if (l > w) c.warning = "Low Point Win?";
    c.showsTotals = true;
    // Tenths times ten are the hundredths HundredthsText expects: totals of 2265 and 2250 tenths
    // show as "226.5" and "225" with a margin of "1.5".
    c.totals = {HundredthsText(t1 * 10), HundredthsText(t2 * 10), HundredthsText(std::llabs(t1 - t2) * 10)};
    if (t1 == t2) c.refusal = "The points are tied on this ballot; team total ties are not allowed.";
    else if (l > w) c.refusal = "This is a low point win; low point wins are not allowed.";
    return c;
  }
  if (f.tenths && !f.threeSpeakers) {
    std::array<std::string, 4> four;
    // On a two-speaker form these four boxes are the slot's whole block, both speakers of each
    // side.
    for (std::size_t k = 0; k < 4; ++k) four[k] = b.pts[static_cast<std::size_t>(start) + k];
    if (TiedPoints(four)) c.warning = "Tied Speaker Points";
  }
  // A warning about the decision replaces the tie warning set above, as there is room for one
  // text.
  const std::string w = DecisionWarning(secondSideWon, CInt(r1), CInt(r2), p1, p2);
  if (!w.empty()) c.warning = w;
  return c;
}

JudgeAverage ThreeJudgeAverage(const PanelBoxes& b) {
  // The layout is fixed to three speakers a side with replies, so the boxes passed in must come
  // from such a form; a two-speaker form has only 12 points boxes.
  PanelForm f{true, false, 'K'};
  std::array<std::string, 3> key;
  // The first three letters are the side word, such as "GOV" or "OPP", so judges are compared by
  // side and not by team code.
  for (int s = 0; s < 3; ++s)
    key[static_cast<std::size_t>(s)] = Left(UCase(b.decisions[static_cast<std::size_t>(s)]), 3);
  std::vector<int> judges;
  // Judges 1 and 2 are compared first, and judge 3 joins only when of the same mind. A judge
  // outvoted by the other two is left out of the average.
  if (key[1] == key[0]) judges = key[2] == key[0] ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2};
  else if (key[2] == key[0]) judges = {1, 3};
  else if (key[2] == key[1]) judges = {2, 3};
  else return {};
  long long first = 0, second = 0;  // tenths
  for (int s : judges) {
    const int start = BlockStart(f, s);
    for (int k = 0; k < 3; ++k) {
      first += Tenths(b.pts[static_cast<std::size_t>(start + k)]);
      second += Tenths(b.pts[static_cast<std::size_t>(start + 3 + k)]);
    }
    first += Tenths(b.pts[static_cast<std::size_t>(FirstReplyBox(s))]);
    second += Tenths(b.pts[static_cast<std::size_t>(SecondReplyBox(s))]);
  }
  // Multiplying by ten before dividing keeps two decimals: 6785 tenths over 3 judges is 67850 / 3
  // = 22616, shown as "226.16".
  const long long n = static_cast<long long>(judges.size());
  // Averages cut (not rounded) to hundredths.
  const long long a = first * 10 / n, c = second * 10 / n;
  // The margin is taken from the averages already cut, so the three shown figures agree with each
  // other.
  return {true, {HundredthsText(a), HundredthsText(c), HundredthsText(std::llabs(a - c))}};
}

// Speakers 1 and 2 are read from the team file, but the third speaker comes from memory. Names for
// a place that is gone stay empty.
SpeakerNames LoadSpeakerNames(const Tournament& t, int aff, int neg) {
  SpeakerNames n;
  if (!TwoPlaces(aff, neg)) return n;
  RecordFile file = openData(t, kTeamFile);
  const int teams[] = {aff, neg};
  for (std::size_t side = 0; side < 2; ++side) {
    if (!IsEntity(teams[side])) continue;  // a place that is gone
    const std::string rec = file.read(teams[side]);
    n.names[2 * side] = Trim(Field(rec, 33, 24));
    n.names[2 * side + 1] = Trim(Field(rec, 57, 24));
    n.names[4 + side] = Trim(t.Speaker3Name[teams[side]]);
  }
  return n;
}

void SaveSpeakerNames(Tournament& t, int aff, int neg, const SpeakerNames& n, bool thirdSpeakers) {
  if (!TwoPlaces(aff, neg)) return;
  // With both third names blank, the stored third speakers are left alone. With only one filled
  // in, both are written and the blank one clears its stored name.
  const bool third = thirdSpeakers && (!Trim(n.names[4]).empty() || !Trim(n.names[5]).empty());
  {
    RecordFile file = openData(t, kTeamFile);
    const int teams[] = {aff, neg};
    for (int side = 0; side < 2; ++side) {
      if (!IsEntity(teams[side])) continue;
      const std::string rec = file.read(teams[side]);
      // Rebuilds the record around the names: columns 1-32 are kept, two names of 24 fill 33-80,
      // and 81-100 are kept. Each name must take exactly 24 columns or the fields after it shift.
      file.write(teams[side], Field(rec, 1, 32) + Left(Trim(n.names[static_cast<std::size_t>(2 * side)]), 24) +
                                  Left(Trim(n.names[static_cast<std::size_t>(2 * side + 1)]), 24) + Field(rec, 81, 20));
    }
  }
  if (!third) return;
  RecordFile file = openData(t, kSpeaker3File);
  const int teams[] = {aff, neg};
  for (int side = 0; side < 2; ++side) {
    if (!IsEntity(teams[side])) continue;
    // Memory holds the name as its record keeps it.
    const std::string name = Left(Trim(n.names[static_cast<std::size_t>(4 + side)]), 24);
    t.Speaker3Name[teams[side]] = name;
    const std::string rec = file.read(teams[side]);
    // Replaces the first 24 columns and carries over the 326 that follow them.
    file.write(teams[side], name + Field(rec, 25, 326));
  }
}

void SavePanelBallot(Tournament& t, const PanelForm& f, int aff, int neg, int round, int slots, const PanelBoxes& now,
                     const PanelBoxes& shown, const SpeakerNames* names, const TypedDecisions& typed) {
  if (!BallotPlaces(t, aff, neg, round)) return;
  // Opened before the first table change, so that the decisions and boxes stored below fall within
  // what a failed write puts back.
  SaveOperation save(t);
  typed.store(t, round, aff, neg);
  StorePanelBoxes(t, f, aff, neg, round, slots, now, shown);
  if (names) SaveSpeakerNames(t, aff, neg, *names, f.threeSpeakers);
  // Comes after the decisions, boxes and names are in place, because the teams' records are
  // written from them. The commit must stay last.
  SaveDebate(t, aff, neg);
  save.commit();
}

void ApplyPanelByeOption(Tournament& t, int aff, int neg, int round, ByeOption o) {
  if (!BallotPlaces(t, aff, neg, round)) return;
  const OutcomeCodes codes = CodesOf(o);
  SaveOperation save(t);
  // A place that is gone takes no code.
  if (IsEntity(aff)) t.RoundOutcome(aff, round) = static_cast<Int>(codes.first);
  if (IsEntity(neg)) t.RoundOutcome(neg, round) = static_cast<Int>(codes.second);
  SaveDebate(t, aff, neg);
  save.commit();
}

}  // namespace kalv
