#include "data/UnnamedNumbers.h"

#include <array>
#include <string_view>
#include <type_traits>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv {

namespace {

// Calls f(table, last) for every round and ballot table of a contestant's
// PResult.DAT and Speaker3.DAT records, with the last round of it that
// belongs to the contestant (`own` for the tables the quads share).
template <typename F>
void eachResultTable(DataTables& t, int own, F f) {
  f(t.Opponent, own);
  f(t.DebateRoom, own);
  f(t.DebateSide, own);
  f(t.RoundOutcome, own);
  f(t.PullFlag, own);
  f(t.DebateFlight, own);
  f(t.PairedBracket, own);
  f(t.BracketMark, own);
  f(t.BallotJudge, own);
  f(t.BallotDecision, own);
  f(t.Speaker1Points, own);
  f(t.Speaker2Points, own);
  f(t.Speaker1Rank, own);
  f(t.Speaker2Rank, own);
  f(t.Speaker3Points, kMaxRound);
  f(t.ReplyPoints, kMaxRound);
  f(t.Speaker3Rank, kMaxRound);
}

template <typename Table>
constexpr bool kPerSlot = std::remove_reference_t<Table>::kRank == 3;

void forgetRounds(Tournament& t, int team, int own) {
  if (!IsEntity(team)) return;
  eachResultTable(t, own, [&](auto& table, int last) {
    for (int r = 1; r <= last; ++r) {
      if constexpr (kPerSlot<decltype(table)>) {
        for (int k = 1; k <= kMaxSlot; ++k) table(team, r, k) = 0;
      } else {
        table(team, r) = 0;
      }
    }
  });
}

// A name of blanks only (the names in memory are blank-padded to their
// field, so a blank one is compared whole).
bool blankName(std::string_view name) {
  static constexpr std::string_view kBlanks = "                                ";
  if (name.size() <= kBlanks.size()) return name == kBlanks.substr(0, name.size());
  return name.find_first_not_of(' ') == std::string_view::npos;
}

// A school name the load counts: neither blank nor "0".
bool schoolNamed(std::string_view name) {
  if (blankName(name)) return false;
  const std::size_t first = name.find_first_not_of(' ');
  return name[first] != '0' || name.find_first_not_of(' ', first + 1) != std::string_view::npos;
}

template <typename Named>
Int highestNamed(Named named) {
  for (int n = kMaxEntity; n >= 1; --n)
    if (named(n)) return static_cast<Int>(n);
  return 0;
}

// Rounds of other contestants that still name a number newly given a name,
// one-sided, from before the save: they name it no more.
void endOldDebatesOfNewNames(Tournament& t, const DataTables& before) {
  std::array<bool, kEnt> entered{};
  bool any = false;
  for (int n = 1; n <= kMaxEntity; ++n)
    any |= entered[static_cast<std::size_t>(n)] = blankName(before.TeamName[n]) && !blankName(t.TeamName[n]);
  if (!any) return;
  // Round 9 while the quads hold it names seed positions' contestants: those stay.
  const int last = LastOwnRound(t);
  for (int m = 1; m <= kMaxEntity; ++m) {
    bool changed = false;
    for (int r = 1; r <= last; ++r) {
      const int n = t.Opponent(m, r);
      if (n == m || !IsEntity(n) || !entered[static_cast<std::size_t>(n)] || before.Opponent(m, r) != n ||
          t.Opponent(n, r) == m)
        continue;
      t.Opponent(m, r) = 0;
      changed = true;
    }
    if (changed && !blankName(t.TeamName[m])) openData(t, kPResultFile).write(m, EncodePrelimRecord(t, m));
  }
}

}  // namespace

void ForgetTeamRounds(Tournament& t, int team) { forgetRounds(t, team, kMaxRound); }

void ForgetOwnRounds(Tournament& t, int team) { forgetRounds(t, team, LastOwnRound(t)); }

void CountNumbersInUse(Tournament& t) {
  t.MaxSchool = highestNamed([&](int n) { return schoolNamed(t.SchoolName[n]); });
  t.MaxTeam = highestNamed([&](int n) { return !blankName(t.TeamName[n]); });
  t.MaxJudge = highestNamed([&](int n) { return !blankName(t.JudgeName[n]); });
  t.MaxRoom = highestNamed([&](int n) { return !blankName(t.RoomName[n]); });
}

void SettleUnnamedNumbers(Tournament& t, const DataTables& before) {
  endOldDebatesOfNewNames(t, before);
  // Every table is read a round (and slot) at a time, over all contestants:
  // the entries of one round lie side by side.
  std::array<unsigned char, kEnt> holding{};
  eachResultTable(t, LastOwnRound(t), [&](auto& table, int last) {
    auto scan = [&](const auto* row) {
      for (int n = 1; n <= kMaxEntity; ++n) holding[static_cast<std::size_t>(n)] |= row[n] != 0;
    };
    for (int r = 1; r <= last; ++r) {
      if constexpr (kPerSlot<decltype(table)>) {
        for (int k = 1; k <= kMaxSlot; ++k) scan(&table.unchecked(0, r, k));
      } else {
        scan(&table.unchecked(0, r));
      }
    }
  });
  const bool positions = QuadsHoldRoundNine(t);
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (!holding[static_cast<std::size_t>(n)] || !blankName(t.TeamName[n])) continue;
    ForgetOwnRounds(t, n);
    // Blank as a deleted contestant's records, but for the seed position the
    // record holds in round 9 while the quads hold it.
    openData(t, kPResultFile).write(n, positions ? EncodePrelimRecord(t, n) : Spaces(kPResultFile.length));
    const RecordFile thirds = openData(t, kSpeaker3File);
    thirds.write(n, Left(thirds.read(n).substr(0, 24), kSpeaker3File.length));
  }
  CountNumbersInUse(t);
}

}  // namespace kalv
