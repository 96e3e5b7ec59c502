#include "data/UnnamedNumbers.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"

namespace kalv {

namespace {

// Calls f(table, sharesRoundNine) for every round and ballot table of a
// contestant's PResult.DAT and Speaker3.DAT records (members of DataTables);
// round 9 of the PResult.DAT ones is where the quads keep their seed
// positions.
template <typename F>
void eachResultTable(F f) {
  f(&DataTables::Opponent, true);
  f(&DataTables::DebateRoom, true);
  f(&DataTables::DebateSide, true);
  f(&DataTables::RoundOutcome, true);
  f(&DataTables::PullFlag, true);
  f(&DataTables::DebateFlight, true);
  f(&DataTables::PairedBracket, true);
  f(&DataTables::BracketMark, true);
  f(&DataTables::BallotJudge, true);
  f(&DataTables::BallotDecision, true);
  f(&DataTables::Speaker1Points, true);
  f(&DataTables::Speaker2Points, true);
  f(&DataTables::Speaker1Rank, true);
  f(&DataTables::Speaker2Rank, true);
  f(&DataTables::Speaker3Points, false);
  f(&DataTables::ReplyPoints, false);
  f(&DataTables::Speaker3Rank, false);
}

template <typename Table>
constexpr bool kPerSlot = std::remove_cvref_t<Table>::kRank == 3;

// Calls f(entry, slot) for each entry (each slot 1-3 of a ballot table, slot 0
// for the others) of a number in a round.
template <typename Table, typename F>
void eachEntry(Table& table, int n, int r, F f) {
  if constexpr (kPerSlot<Table>) {
    for (int k = 1; k <= kMaxSlot; ++k) f(table(n, r, k), k);
  } else {
    f(table(n, r), 0);
  }
}
template <typename Table>
auto entryOf(const Table& table, int n, int r, int k) {
  if constexpr (kPerSlot<Table>) return table(n, r, k);
  else return table(n, r);
}

// Rounds 1 to `own` of the PResult.DAT tables and every round of the third
// speaker's back to none.
void forgetRounds(Tournament& t, int team, int own) {
  if (!IsEntity(team)) return;
  eachResultTable([&](auto member, bool sharesNine) {
    auto& table = t.*member;
    for (int r = 1; r <= (sharesNine ? own : kMaxRound); ++r) eachEntry(table, team, r, [](auto& e, int) { e = 0; });
  });
}

// A name of blanks only, looked at eight characters at a time (the names in
// memory are blank-padded to their field: a blank one is read whole, and a
// name left-justified in its field ends the look at its first word).
bool blankName(std::string_view name) {
  constexpr std::uint64_t kBlankWord = 0x2020202020202020u;
  std::size_t i = 0;
  for (; i + sizeof kBlankWord <= name.size(); i += sizeof kBlankWord) {
    std::uint64_t word;
    std::memcpy(&word, name.data() + i, sizeof word);
    if (word != kBlankWord) return false;
  }
  for (; i < name.size(); ++i)
    if (name[i] != ' ') return false;
  return true;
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

using Entered = std::array<bool, kEnt>;

// The numbers whose contestant the save ends (named before it, not after)
// and those it begins (not named before it, named after), with the numbers
// without a name after it and the highest with one.
struct NameChanges {
  std::vector<int> ended, begun, unnamed;
  Entered isEnded{}, entered{}, blank{};
  int highest = 0;
};

NameChanges nameChanges(const Tournament& t, const DataTables& before) {
  NameChanges c;
  for (int n = 1; n <= kMaxEntity; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const bool was = !blankName(before.TeamName[n]), is = !blankName(t.TeamName[n]);
    c.blank[i] = !is;
    if (is) c.highest = n;
    else c.unnamed.push_back(n);
    if (was == is) continue;
    if (is) c.begun.push_back(n), c.entered[i] = true;
    else c.ended.push_back(n), c.isEnded[i] = true;
  }
  return c;
}

// Whether `n` names a number newly given a name, and named it before the
// save too (the save did not put it there).
bool oldReference(const Entered& entered, int n, int was) {
  return IsEntity(n) && entered[static_cast<std::size_t>(n)] && was == n;
}

// Rounds of other contestants that still name the number, one-sided (the
// debate of the contestant deleted from it): they name it no more. Round 9
// of records 1-128 may hold a quads seed position whatever the plan says:
// endOldSeeds takes it.
void endOldDebates(Tournament& t, const DataTables& before, const Entered& entered) {
  const bool quads = QuadsHoldRoundNine(t);
  for (int m = 1; m <= kMaxEntity; ++m) {
    bool changed = false;
    const int last = quads || m <= kQuadsPositions ? kQuadsRound - 1 : kMaxRound;
    for (int r = 1; r <= last; ++r) {
      const int n = t.Opponent(m, r);
      if (n == m || !oldReference(entered, n, before.Opponent(m, r)) || t.Opponent(n, r) == m) continue;
      t.Opponent(m, r) = 0;
      changed = true;
    }
    if (changed && !blankName(t.TeamName[m])) openData(t, kPResultFile).write(m, EncodePrelimRecord(t, m));
  }
}

// The quads' seed positions that held the contestant deleted from the number
// are empty; the debate's side, room, judges and decisions stay, so that
// its result against the other position stands. (While the plan gives round
// 9 to the contestants, records 1-128 hold their round 9 there, in which a
// debate of the deleted contestant ends as in the other rounds.)
void endOldSeeds(Tournament& t, const DataTables& before, const Entered& entered) {
  for (int p = 1; p <= kQuadsPositions; ++p) {
    if (!oldReference(entered, t.Opponent(p, kQuadsRound), before.Opponent(p, kQuadsRound))) continue;
    t.Opponent(p, kQuadsRound) = 0;
    openData(t, kPResultFile).write(p, EncodePrelimRecord(t, p));
  }
}

// Likewise the places of the elimination debates: empty, with the panel,
// votes, room and advance code as they were.
void endOldElimPlaces(Tournament& t, const DataTables& before, const Entered& entered) {
  for (int level = 1; level <= kMaxElimLevel; ++level)
    for (int d = 1; d <= kMaxDivision; ++d)
      for (int debate = 1; debate <= ElimDebateCount(level); ++debate) {
        bool changed = false;
        for (int side = 1; side <= 2; ++side) {
          Int& place = t.ElimTeam(level, d, debate, side);
          if (!oldReference(entered, place, before.ElimTeam(level, d, debate, side))) continue;
          place = 0;
          changed = true;
        }
        if (changed) SaveOneElimDebate(t, level, d, debate);
      }
}

// Four-person partners. A partner may be typed for a number before a
// contestant is entered under it (the two halves of a team are typed one
// after the other): a link to a number without a name stays, and names the
// contestant entered there. A link to a contestant ends in the save that
// deletes him: the contestant that named him has no partner (its lock
// stays), in memory and in its TEAM.DAT record, so that the files hold all
// there is to know of it, and a contestant entered later under the number
// is nobody's partner until one is typed for it. A save that begins every
// contestant afresh keeps the links its file names.
void endPartnersOfEnded(Tournament& t, const NameChanges& c, bool contestantsAfresh) {
  if (contestantsAfresh || c.ended.empty()) return;
  for (int m = 1; m <= kMaxEntity; ++m) {
    const int n = t.PartnerTeam[m];
    if (!IsEntity(n) || !c.isEnded[static_cast<std::size_t>(n)] || c.blank[static_cast<std::size_t>(m)]) continue;
    t.PartnerTeam[m] = 0;
    const RecordFile teams = openData(t, kTeamFile);
    std::string rec = Left(teams.read(m), kTeamFile.length);
    rec.replace(90, 3, "   ");
    teams.write(m, rec);
  }
}

// What other entrants held of a number the save gives a name to, from
// before the save (a contestant deleted from it): a contestant entered
// under the number is another and takes none of it.
void endOldPlacesOfNewNames(Tournament& t, const DataTables& before, const NameChanges& c) {
  if (c.begun.empty()) return;
  endOldDebates(t, before, c.entered);
  endOldSeeds(t, before, c.entered);
  endOldElimPlaces(t, before, c.entered);
}

// Whether the save wrote round 9 of a contestant (one named before and
// after it): any entry of its round 9 differs from what it held.
bool ownRoundNineWritten(const Tournament& t, const DataTables& before, const NameChanges& c) {
  bool written = false;
  for (int n = 1; n <= kMaxEntity && !written; ++n) {
    if (c.blank[static_cast<std::size_t>(n)] || c.entered[static_cast<std::size_t>(n)]) continue;
    eachResultTable([&](auto member, bool) {
      const auto& was = before.*member;
      eachEntry(t.*member, n, kQuadsRound,
                [&](const auto& e, int k) { written |= e != entryOf(was, n, kQuadsRound, k); });
    });
  }
  return written;
}

// Round 9 of a number without a name, set to what it keeps; answers whether
// that changed it. Records 1-128 keep the quads' seed positions there, and
// while the quads hold round 9 whatever they hold; but once a save writes
// an ordinary round 9 of the contestants (`seedsEnd`: the plan gives round 9
// to them, and it is paired, placed or erased over the positions the quads
// left in the contestants' records), the quads cannot come back as they
// were, and what they left in records without a contestant ends with it:
// no reader of that round 9 finds a judge, room or debate there. Else an
// entry the save wrote there goes back to what it was (a save that writes a
// debate for both teams of a deleted contestant's debate puts nothing there
// that stays), and an entry the save erased stays erased; a number whose
// name the save took away keeps nothing, and beyond the 128 positions round
// 9 is nobody's.
bool settleRoundNine(Tournament& t, const DataTables& before, int n, bool quads, bool seedsEnd) {
  const bool seeds = !seedsEnd && n <= kQuadsPositions && (quads || blankName(before.TeamName[n]));
  if (seeds && quads) return false;
  bool changed = false;
  eachResultTable([&](auto member, bool sharesNine) {
    if (!sharesNine) return;
    const auto& was = before.*member;
    eachEntry(t.*member, n, kQuadsRound, [&](auto& e, int k) {
      using Value = std::remove_cvref_t<decltype(e)>;
      const Value want = seeds && e != Value{} ? entryOf(was, n, kQuadsRound, k) : Value{};
      if (e == want) return;
      e = want;
      changed = true;
    });
  });
  return changed;
}

// The preference and block tables of the contestants, each row a record of
// its file (PrefFile).
constexpr PrefKind kContestantRows[] = {PrefKind::Prelim, PrefKind::Elim, PrefKind::Block, PrefKind::TeamBlock};

// Whether the open save writes one of those files.
bool writesPreferences(const Tournament& t) {
  for (PrefKind k : kContestantRows)
    if (WriteTransaction::writes(openData(t, PrefFile(k)).path())) return true;
  return false;
}

// A number without a name holds no preference nor block (the start-up load
// gives it none): what memory holds in its rows (and in its column of the
// contestants' blocks) goes, and its records are written blank (the other
// contestants' block records where the next start reads the column), so
// that memory is what the next start loads of them. A number the save gives
// a name to begins with what memory holds for it (nothing, unless the save
// itself put something there): its records, and its column of the other
// contestants' block records, are written wherever the files hold anything
// else (a sheet or block written for the number before it had a name, which
// the next start would load as the new contestant's). A preference or block
// reaches a number without a name only through a save that writes one of
// these files (the sheets take nothing typed, copied or imported for it, and
// every other route writes the rows it changes): the numbers settled are
// those whose contestant the save ends or begins, and, after a save that
// writes the preference or block files, every number without a name.
void settlePreferences(Tournament& t, const NameChanges& c) {
  const bool every = writesPreferences(t);
  if (!every && c.ended.empty() && c.begun.empty()) return;
  const std::vector<int>& unnamed = every ? c.unnamed : c.ended;
  // For a few rows each is read by itself; for more, whether each row holds
  // anything is read for all of them at once.
  constexpr std::size_t kFewRows = 8;
  const bool many = every || c.ended.size() + c.begun.size() > kFewRows;
  std::array<unsigned char, kEnt> rewrite{};  // rows of the contestants' blocks to write again
  for (PrefKind k : kContestantRows) {
    Matrix& m = PrefMatrix(t, k);
    const RecordFile file = openData(t, PrefFile(k));
    const auto length = static_cast<std::size_t>(PrefFile(k).length);
    std::array<Int, kEnt> rows{};  // every column OR-ed together, when `many`
    if (many)
      for (int j = 0; j <= kMaxEntity; ++j) {
        const Int* column = &m.unchecked(0, j);  // the row index varies fastest in memory
        for (std::size_t n = 0; n < rows.size(); ++n) rows[n] |= column[n];
      }
    auto holds = [&](int n) {
      if (many) return rows[static_cast<std::size_t>(n)] != 0;
      for (int j = 0; j <= kMaxEntity; ++j)
        if (m.unchecked(n, j) != 0) return true;
      return false;
    };
    for (int n : unnamed) {
      if (!holds(n)) continue;
      for (int j = 0; j <= kMaxEntity; ++j) m.unchecked(n, j) = 0;
      file.write(n, Spaces(PrefFile(k).length));
    }
    const bool blocks = k == PrefKind::TeamBlock;
    if (blocks) {
      // The column of a number without a name, in the other contestants'
      // rows; their records are written again where the next start reads
      // the column (below the highest contestant), else they stay as they
      // are until a contestant is entered under the number.
      for (int n : unnamed) {
        Int* column = &m.unchecked(0, n);
        for (int other = 0; other <= kMaxEntity; ++other) {
          if (column[other] == 0) continue;
          column[other] = 0;
          if (n < c.highest && other >= 1 && !c.blank[static_cast<std::size_t>(other)])
            rewrite[static_cast<std::size_t>(other)] = 1;
        }
      }
    }
    if (!c.begun.empty()) {
      // The records of the numbers newly named (of the contestants' blocks,
      // every record), as the files hold them, read at once.
      const int first = blocks ? 1 : c.begun.front(), last = blocks ? kMaxEntity : c.begun.back();
      const auto stored = std::make_unique_for_overwrite<char[]>(length * static_cast<std::size_t>(last - first + 1));
      file.readInto(stored.get(), first, last);
      auto record = [&](int n) {
        return std::string_view(stored.get() + static_cast<std::size_t>(n - first) * length, length);
      };
      const std::string blank = Spaces(PrefFile(k).length);
      for (int n : c.begun) {
        if (!holds(n)) {
          if (record(n) != blank) file.write(n, blank);
          continue;
        }
        const std::string row = EncodePrefRow(t, k, n, kMaxEntity);
        if (record(n) != row) file.write(n, row);
      }
      // Its column, in the other contestants' records.
      for (int other = 1; other <= kMaxEntity && blocks; ++other) {
        const auto o = static_cast<std::size_t>(other);
        if (c.blank[o] || rewrite[o]) continue;
        const std::string_view row = record(other);
        if (many && rows[o] == 0 && row == blank) continue;
        for (int n : c.begun) {
          const Int v = m.unchecked(other, n);
          if (Col(row, n) != (v ? PrefChar(k, v) : ' ')) rewrite[o] = 1;
        }
      }
    }
    for (int other = 1; other <= kMaxEntity; ++other)
      if (rewrite[static_cast<std::size_t>(other)]) file.write(other, EncodePrefRow(t, k, other, kMaxEntity));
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

void SettleUnnamedNumbers(Tournament& t, const DataTables& before, bool contestantsAfresh) {
  // Round 9 first, against the tables as the save found them; then what
  // other entrants held of the numbers newly named.
  const NameChanges changes = nameChanges(t, before);
  const bool quads = QuadsHoldRoundNine(t);
  const bool seedsEnd = !quads && ownRoundNineWritten(t, before, changes);
  std::array<unsigned char, kEnt> holding{};
  for (int n : changes.unnamed) holding[static_cast<std::size_t>(n)] = settleRoundNine(t, before, n, quads, seedsEnd);
  if (!contestantsAfresh) endOldPlacesOfNewNames(t, before, changes);
  endPartnersOfEnded(t, changes, contestantsAfresh);
  settlePreferences(t, changes);
  // Rounds 1-8, and every round of the third speaker's tables (which the
  // quads never use), are read a round (and slot) at a time, over all
  // contestants: the entries of one round lie side by side.
  eachResultTable([&](auto member, bool sharesNine) {
    auto& table = t.*member;
    auto scan = [&](const auto* row) {
      for (int n = 1; n <= kMaxEntity; ++n) holding[static_cast<std::size_t>(n)] |= row[n] != 0;
    };
    for (int r = 1; r <= (sharesNine ? kQuadsRound - 1 : kMaxRound); ++r) {
      if constexpr (kPerSlot<decltype(table)>) {
        for (int k = 1; k <= kMaxSlot; ++k) scan(&table.unchecked(0, r, k));
      } else {
        scan(&table.unchecked(0, r));
      }
    }
  });
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (!holding[static_cast<std::size_t>(n)] || !changes.blank[static_cast<std::size_t>(n)]) continue;
    forgetRounds(t, n, kQuadsRound - 1);
    // Blank as a deleted contestant's records, but for the seed position the
    // record may hold in round 9.
    openData(t, kPResultFile).write(n, n <= kQuadsPositions ? EncodePrelimRecord(t, n) : Spaces(kPResultFile.length));
    const RecordFile thirds = openData(t, kSpeaker3File);
    thirds.write(n, Left(thirds.read(n).substr(0, 24), kSpeaker3File.length));
  }
  CountNumbersInUse(t);
}

}  // namespace kalv
