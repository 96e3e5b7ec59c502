#pragma once
// Whether a debate of a preliminary round took place: the one test that the
// pairings and the placement make of it. A debate that took place stands:
// a pairing that keeps the existing schedule of a round leaves its teams
// out, also where its other team was withdrawn since (the number may hold a
// late entry by now, which takes no part of it), and the placement leaves
// its judges, room and flight as they are.

#include "data/Tournament.h"

namespace kalv {

// A ballot slot (1-3) of a team is entered once a decision, any points or
// any rank is written in it.
bool SlotEntered(const Tournament& t, int team, int r, int s);

// The debate of team a in round r took place: a slot of either team is
// entered, or either holds a result code (a bye or a forfeit of the ballot
// screens: "Aff Bye Neg Fft", "Double FFT", ...) written on the debate. A
// code stands on a debate while the team names an opponent, and where the
// other team was withdrawn and a late entry took its number (which ends the
// naming) by the side the team keeps; a bye the pairing gives names no
// opponent and holds no side, and is no result of a debate.
bool DebateEntered(const Tournament& t, int r, int a);

// The team that team a meets in round r: the contestant it names as its
// opponent, or 0. A number whose contestant was deleted since names no one
// (until a late entry under it ends the naming).
int NamedOpponent(const Tournament& t, int r, int a);

// Team a holds a debate of round r: the team names a contestant as its
// opponent, or its debate took place. A pairing keeping the round's
// existing schedule leaves it as it is, and every reader that lists or
// counts a team's or a judge's rounds reads it as a debate. A number whose
// contestant was deleted since names no one: a debate with him that did not
// take place is none, and the team is paired anew; one that took place is a
// debate whose other team is gone (NamedOpponent 0), shown with that team's
// place blank.
bool DebateKept(const Tournament& t, int r, int a);

// The teams of the debate that team a holds in round r (DebateKept), by
// side: the first-listed team (side 1) and the second, 0 in the place of a
// team that is gone. Both 0 where the team holds no debate (a bye the
// pairing gave, a debate not held against a contestant deleted since).
struct DebateTeams {
  int first = 0, second = 0;
};
DebateTeams TeamsOfDebate(const Tournament& t, int r, int a);

// The team through which a reader going over the debates of round r one by
// one finds each: its first-listed team, or, where that team is gone, the
// second-listed team that is left. Each debate of the round (DebateKept)
// has one; its room, flight and judges are read from that team.
bool ListsDebate(const Tournament& t, int r, int a);

}  // namespace kalv
