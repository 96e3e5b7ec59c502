/*
 * Turns the record of one round's leftover teams into the text shown to the operator. It reads
 * opponents and byes from the tournament, so these must be entered before the notice is built.
 */
#include "pairing/Leftovers.h"

#include "data/Codec.h"
#include "data/EntityRanges.h"

namespace kalv {

std::string LeftoverNotice(const Tournament& t, int round, const RoundLeftovers& record, const std::string& schedule,
                           const std::string& noDebate) {
  if (record.leftOut.empty() || !IsRound(round)) return "";
  auto name = [&](int team) { return IsEntity(team) ? Trim(t.TeamName[team]) : std::string(); };
  auto hasBye = [&](int team) { return IsEntity(team) && t.RoundOutcome(team, round) == 1; };
  std::string notice = "The " + schedule + " left these teams without a debate in round " + std::to_string(round) + ":";
  for (int team : record.leftOut) {
    notice += "\n   " + name(team);
    // A real opponent goes before a bye, and the caller's wording is used only when there is
    // neither.
    if (const int o = IsEntity(team) ? t.Opponent(team, round) : 0; IsEntity(o)) notice += " meets " + name(o);
    else if (hasBye(team)) notice += " receives a BYE";
    else notice += noDebate;
  }
  // A name ending in s takes a bare apostrophe: "pairings" becomes "pairings'". The empty test
  // must come first, as back() needs a character.
  const std::string whose = schedule + (!schedule.empty() && schedule.back() == 's' ? "'" : "'s");
  for (auto [aff, neg] : record.opened) {
    notice += "\nKALV took apart the " + whose + " debate " + name(aff) + " - " + name(neg) + " to pair them";
    for (int team : {aff, neg})
      if (hasBye(team)) notice += "; " + name(team) + " receives a BYE";
    notice += ".";
  }
  return notice;
}

}  // namespace kalv
