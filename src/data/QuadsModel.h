#pragma once
// The quads: a division whose round plan has "Q" as its ninth letter plays a
// single-elimination round of up to 128 seeds in place of round 9. Seed
// position p stands where a team number stands in the round-9 entries of the
// per-round and ballot tables; debate u (1-64) is played between its upper
// position u and its lower position 129-u, and every quads screen names a
// debate by its upper position.

#include <array>
#include <cstdint>

#include "data/Codec.h"
#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

inline constexpr int kQuadsRound = 9;
inline constexpr int kQuadsPositions = 128;
inline constexpr int kQuadsDebates = 64;

inline bool IsQuadsPosition(int p) { return p >= 1 && p <= kQuadsPositions; }
inline bool IsQuadsDebate(int upper) { return upper >= 1 && upper <= kQuadsDebates; }
// The other position of a debate: 129 - p (0 for no position).
inline int QuadsOpposite(int p) { return IsQuadsPosition(p) ? kQuadsPositions + 1 - p : 0; }
// The upper position of the debate a position plays in (0 for no position).
inline int QuadsUpperOf(int p) { return IsQuadsPosition(p) ? (p <= kQuadsDebates ? p : kQuadsPositions + 1 - p) : 0; }
// The listing order of the debates: listing k (1-64) is the debate of upper
// position 65 - k, so listing 1 is positions 64 and 65 and listing 64 is
// positions 1 and 128.
inline int QuadsListingUpper(int k) { return k >= 1 && k <= kQuadsDebates ? kQuadsDebates + 1 - k : 0; }
inline int QuadsListingLower(int k) { return k >= 1 && k <= kQuadsDebates ? kQuadsDebates + k : 0; }

// The ninth round letter of a division is "Q" (TOURN line 10).
inline bool DivisionPlaysQuads(const Tournament& t, int division) {
  return division >= 1 && division <= kMaxDivision && Col(t.TournLines[10], (division - 1) * 10 + kQuadsRound) == 'Q';
}
// The main menu and the prelim ballot screens know the quads by division 1's
// ninth letter.
inline bool TournamentPlaysQuads(const Tournament& t) { return DivisionPlaysQuads(t, 1); }

// While a division in use plays the quads, round 9 belongs to the quads
// alone: its entries hold seed positions, not teams, and no division has a
// round 9 of its own beside them. Nothing but the quads writes round 9 then,
// and every reader of the prelim rounds skips it, in every division.
bool QuadsHoldRoundNine(const Tournament& t);
inline bool RoundHeldByQuads(const Tournament& t, int round) { return round == kQuadsRound && QuadsHoldRoundNine(t); }
// The last round a division may have of its own: 8 while the quads hold
// round 9, else 9.
inline int LastOwnRound(const Tournament& t) { return QuadsHoldRoundNine(t) ? kQuadsRound - 1 : kMaxRound; }
// The round plan's rule for round 9 (the setup screens check it as letters
// are typed, the schedulers before they write): the quads ("Q") may not
// share round 9 with another division in use that plans a round 9 (a
// letter other than "N" or blank), nor such a round 9 with the quads.
// Whether round 9 of `division` breaks it, given the ninth letters of
// divisions 1-4 (upper case) and the divisions in use.
bool RoundNineClash(const std::array<char, kMaxDivision>& ninth, int divisionCount, int division);
// Whether the schedulers refuse round `round` of `division` under the round
// plan of the tournament: round 9 of a division beside another division's
// quads (whatever its letter), or the quads while another division in use
// plans a round 9.
bool RoundNineBesideQuads(const Tournament& t, int division, int round);
inline constexpr const char* kRoundNineHeldByQuads =
    "Round 9 holds the quads round of the tournament, which the quads screens schedule: no division has a round 9 "
    "of its own beside it.  Nothing has been changed.";
// The refusal of every action of the prelim screens on round `round` while
// the quads hold it (the schedule displays hand the round over to the quads
// screens instead where they can): says so, and answers whether it refused.
bool RefuseRoundHeldByQuads(const Tournament& t, DialogService& dialogs, int round);

// The team standing at a seed position: 1-400, or 0 for an empty position
// (also for a stored number that is no team).
inline int QuadsTeamAt(const Tournament& t, int position) {
  if (!IsQuadsPosition(position)) return 0;
  const int team = t.Opponent(position, kQuadsRound);
  return team >= 1 && team <= kMaxEntity ? team : 0;
}
// Debate u (upper position 1-64) is played: both of its positions hold a team.
inline bool QuadsDebatePlayed(const Tournament& t, int upper) {
  return IsQuadsDebate(upper) && QuadsTeamAt(t, upper) != 0 && QuadsTeamAt(t, QuadsOpposite(upper)) != 0;
}
// The judge of slot s (1-3) of the quads debate that position p plays in,
// as every quads screen shows him: the entry of the debate's upper position
// (0 for no position or slot). The placement and change screens write a
// judge at both positions alike, but "Enter Results From Quads" writes a
// judge typed over another at the upper position alone, and the lower
// position keeps the judge he was typed over, who sits there no more. Every
// reader of the judges of a quads debate reads them here.
inline int QuadsSeatJudge(const Tournament& t, int p, int s) {
  const int upper = QuadsUpperOf(p);
  return upper != 0 && s >= 1 && s <= kMaxSlot ? t.BallotJudge(upper, kQuadsRound, s) : 0;
}
// The slot 1-3 of debate u (upper position 1-64) in which `judge` sits
// (QuadsSeatJudge), slot `except` left out; 0 when none.
inline int QuadsSlotOfJudge(const Tournament& t, int u, int judge, int except = 0) {
  if (!IsQuadsDebate(u) || judge < 1 || judge > kMaxEntity) return 0;
  for (int s = 1; s <= kMaxSlot; ++s)
    if (s != except && QuadsSeatJudge(t, u, s) == judge) return s;
  return 0;
}
// The ballot of debate u (upper position 1-64) is entered: a decision is
// stored in one of its slots 1-3, at either position. Its judges then stay
// where they are (see DebateEntered, data/DebatesHeld.h, for the prelim rounds).
inline bool QuadsDebateEntered(const Tournament& t, int upper) {
  if (!IsQuadsDebate(upper)) return false;
  for (int s = 1; s <= kMaxSlot; ++s)
    if (t.BallotDecision(upper, kQuadsRound, s) != 0 || t.BallotDecision(QuadsOpposite(upper), kQuadsRound, s) != 0)
      return true;
  return false;
}
// The division the quads belong to: QuadsDivision when set, else the
// division of the first team standing in the positions (QuadsDivision is
// not kept across a restart), else CurrentDivision (1 when outside 1-4).
inline int QuadsPlayingDivision(const Tournament& t) {
  if (t.QuadsDivision >= 1 && t.QuadsDivision <= kMaxDivision) return t.QuadsDivision;
  for (int p = 1; p <= kQuadsPositions; ++p) {
    const int team = QuadsTeamAt(t, p);
    if (team != 0 && t.TeamDivision[team] >= 1 && t.TeamDivision[team] <= kMaxDivision) return t.TeamDivision[team];
  }
  return t.CurrentDivision >= 1 && t.CurrentDivision <= kMaxDivision ? t.CurrentDivision : 1;
}

// Saves one position (PResult.DAT record p: its round-9 fields carry the
// position's entries; rounds 1-8 stay those of team p).
void SaveQuadsPosition(Tournament& t, int p);
// Saves both positions of the debate that position p plays in, upper first.
void SaveQuadsDebate(Tournament& t, int p);

}  // namespace kalv
