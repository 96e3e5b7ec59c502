#include "pairing/PresetPairing.h"

#include <algorithm>
#include <cstring>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "data/EntityRanges.h"
#include "pairing/CommitPairList.h"
#include "pairing/Conflicts.h"

namespace kalv {

namespace {

int regionOfSchool(const Tournament& t, int school) {
  if (!IsSchoolNumber(school)) return 0;
  int r = t.SchoolRegion[school - 400];
  return r >= 0 && r <= 9 ? r : 0;
}

bool teamInDivision(const Tournament& t, int team, int division) { return t.TeamDivision[team] == division; }
bool active(const Tournament& t, int team) { return t.StopScheduling[team] != 1; }

// One side list entry: sorted on (size part, random key, team).
struct PresetListEntry {
  int size = 0;
  int key = 0;
  int team = 0;
  bool operator<(const PresetListEntry& o) const {
    if (size != o.size) return size < o.size;
    if (key != o.key) return key < o.key;
    return team < o.team;
  }
};

// Scratch of one run, allocated once and reset per trial.
struct TrialScratch {
  std::vector<int> teams;                    // the ToSchedule teams, ascending
  std::array<int, kEnt> school{}, region{};  // school (0 when outside 401-800) and its region
  std::array<int, kEnt> partner{}, quarter{};
  std::vector<std::uint16_t> meetings;  // [sa + sb * 401], schools - 400
  std::vector<int> touched;
  std::array<std::array<int, kRnd>, kEnt> pastOpponent{};  // valid earlier opponents, 0 otherwise

  TrialScratch() : meetings(kEnt * kEnt, 0) {}
  std::uint16_t& meet(int sa, int sb) { return meetings[static_cast<std::size_t>((sa - 400) + (sb - 400) * kEnt)]; }
  void countMeeting(int sa, int sb) {
    std::size_t i = static_cast<std::size_t>((sa - 400) + (sb - 400) * kEnt);
    if (meetings[i]++ == 0) touched.push_back(static_cast<int>(i));
  }
  void clearMeetings() {
    for (int i : touched) meetings[static_cast<std::size_t>(i)] = 0;
    touched.clear();
  }
};

}  // namespace

void ClearPresetEntries(Tournament& t, int team, int round) {
  t.DebateRoom(team, round) = 0;
  t.Opponent(team, round) = 0;
  t.RoundOutcome(team, round) = 0;
  for (int slot = 1; slot <= PrelimSlots(t); ++slot) {
    t.BallotJudge(team, round, slot) = 0;
    t.Speaker1Points(team, round, slot) = 0;
    t.Speaker1Rank(team, round, slot) = 0;
    t.Speaker2Points(team, round, slot) = 0;
    t.Speaker2Rank(team, round, slot) = 0;
    t.BallotDecision(team, round, slot) = 0;
  }
}

PresetOptions PresetOptionsFor(char format, int round, bool separation) {
  PresetOptions o;
  o.separation = separation;
  if (format == '8') o.member = PresetMember::FourPerson;
  else o.member = round < 2 ? PresetMember::FirstRound : PresetMember::LaterRound;
  return o;
}

PresetOptions NcfcaPresetOptions(int round) {
  PresetOptions o;
  o.member = round < 2 ? PresetMember::FirstRound : PresetMember::LaterRound;
  o.teamCodes = true;
  return o;
}

void BlockNonSeparatedRatings(const Tournament& t, std::vector<std::uint8_t>& block) {
  block.assign(static_cast<std::size_t>(kEnt) * kEnt, 0);
  std::vector<int> rated;
  for (int a = 1; a <= kMaxEntity; ++a)
    if (t.TeamRating[a] > 0) rated.push_back(a);
  for (int a : rated) {
    int ra = t.TeamRating[a];
    for (int b : rated) {
      int rb = t.TeamRating[b];
      bool barred = (ra == 1 && rb != 4) || (ra == 2 && rb != 3) || (ra == 3 && rb != 2) || (ra == 4 && rb != 1);
      if (barred) {
        block[static_cast<std::size_t>(a + b * kEnt)] = 1;
        block[static_cast<std::size_t>(b + a * kEnt)] = 1;
      }
    }
  }
}

PresetTrials BuildPresetTrials(Tournament& t, int division, int round, const PresetOptions& opt,
                               const std::vector<std::uint8_t>& separationBlock) {
  const bool fourPerson = opt.member == PresetMember::FourPerson;
  const bool oddRound = round % 2 == 1;
  const bool blockUsable = separationBlock.size() >= static_cast<std::size_t>(kEnt) * kEnt;
  PresetTrials out;
  auto sc = std::make_unique<TrialScratch>();
  TrialScratch& s = *sc;

  for (int team = 1; team <= kMaxEntity; ++team) {
    int school = t.TeamSchool[team];
    s.school[team] = IsSchoolNumber(school) ? school : 0;
    s.region[team] = regionOfSchool(t, school);
    if (t.ToSchedule[team] == 1 && teamInDivision(t, team, division) && active(t, team)) s.teams.push_back(team);
    for (int j = 1; j < round; ++j) {
      int o = t.Opponent(team, j);
      s.pastOpponent[team][j] = IsEntity(o) ? o : 0;
    }
  }
  // Rating order: unrated first, equal ratings by team number.
  std::vector<int> ratingOrder = s.teams;
  std::stable_sort(ratingOrder.begin(), ratingOrder.end(),
                   [&](int a, int b) { return t.TeamRating[a] < t.TeamRating[b]; });
  const int n = static_cast<int>(ratingOrder.size());
  int ratedWithSchool = 0;
  for (int team : ratingOrder)
    if (s.school[team] && t.TeamRating[team] > 0) ++ratedWithSchool;
  const bool ratingsInUse = ratedWithSchool * 2 > n;

  // Four-person: teams to schedule per school.
  std::array<int, 401> schoolCount{};
  if (fourPerson)
    for (int team : s.teams)
      if (s.school[team]) ++schoolCount[static_cast<std::size_t>(s.school[team] - 400)];

  // Who met whom before: each team's earlier opponents, and the teams
  // whose earlier opponent it was (the tables need not agree both ways).
  std::vector<std::vector<int>> metBy(static_cast<std::size_t>(kEnt));
  for (int m = 1; m <= kMaxEntity; ++m)
    for (int j = 1; j < round; ++j)
      if (int o = s.pastOpponent[m][j]) metBy[static_cast<std::size_t>(o)].push_back(m);
  std::vector<int> metStamp(static_cast<std::size_t>(kEnt), 0);
  int stamp = 0;
  // Diocese codes as numbers: equal numbers for exactly equal codes, 0 for a blank code.
  std::array<int, 401> diocese{};
  if (opt.separation && !fourPerson) {
    std::vector<std::string> codes;
    for (int school = 1; school <= 400; ++school) {
      const std::string& code = t.SchoolDiocese[school];
      if (Trim(code).empty()) continue;
      auto it = std::find(codes.begin(), codes.end(), code);
      if (it == codes.end()) it = codes.insert(codes.end(), code);
      diocese[static_cast<std::size_t>(school)] = static_cast<int>(it - codes.begin()) + 1;
    }
  }
  auto dioceseOf = [&](int team) { return diocese[static_cast<std::size_t>(s.school[team] - 400)]; };
  // The hard tests, after the earlier meetings of `a` were stamped.
  auto passesHardTests = [&](int a, int b) {
    if (opt.teamCodes) {
      if (t.TeamCodeConflict.unchecked(a, b) == 1 || t.TeamCodeConflict.unchecked(b, a) == 1) return false;
    } else if (s.school[a] == s.school[b]) {
      return false;
    }
    if (int d = opt.separation && !fourPerson ? dioceseOf(a) : 0; d && dioceseOf(b) == d) return false;
    if (metStamp[static_cast<std::size_t>(b)] == stamp) return false;
    if (t.TeamTeamBlock.unchecked(a, b) == 1 || t.TeamTeamBlock.unchecked(b, a) == 1) return false;
    if (opt.separation && blockUsable && separationBlock[static_cast<std::size_t>(a + b * kEnt)] == 1) return false;
    return true;
  };
  const bool allRatingTerms = round > 1 && !(opt.separation && !fourPerson);
  // The NCFCA first round takes the first candidate that passes the hard tests.
  const bool firstPasses = opt.teamCodes && opt.member == PresetMember::FirstRound;

  std::vector<PresetListEntry> l1, l2, l3;
  std::vector<int> list1, list2;
  l1.reserve(kEnt);
  l2.reserve(kEnt);
  l3.reserve(kEnt);

  for (int trial = 1; trial <= kPresetTrials; ++trial) {
    PresetTrial& tr = out.trial[static_cast<std::size_t>(trial)];
    tr.built = true;
    s.clearMeetings();
    for (int team : s.teams) s.partner[team] = 0, s.quarter[team] = 0;
    l1.clear();
    l2.clear();
    l3.clear();
    for (int team : s.teams) {
      if (!s.school[team]) continue;  // never in a side list
      PresetListEntry e{fourPerson ? 999 - schoolCount[static_cast<std::size_t>(s.school[team] - 400)] : 0,
                        t.rng.randomKey(), team};
      if (fourPerson) {
        (t.FourPersonLock[team] == 2 ? l2 : l1).push_back(e);
      } else if (oddRound) {
        l1.push_back(e);
      } else {
        int previous = t.DebateSide(team, round - 1);
        if (previous == 2) l1.push_back(e);
        else if (previous == 1) l2.push_back(e);
        else if (previous == 0) l3.push_back(e);
      }
    }
    std::sort(l1.begin(), l1.end());
    std::sort(l2.begin(), l2.end());
    std::sort(l3.begin(), l3.end());
    list1.clear();
    list2.clear();
    for (auto& e : l1) list1.push_back(e.team);
    for (auto& e : l2) list2.push_back(e.team);
    for (int i = 0; i < n; ++i) {
      int place = i + 1;
      s.quarter[ratingOrder[static_cast<std::size_t>(i)]] = place * 4 <= n       ? 1
                                                            : place * 2 <= n     ? 2
                                                            : place * 4 <= 3 * n ? 3
                                                                                 : 4;
    }

    // Side-less teams and the one bye.
    auto firstWithoutBye = [&](const std::vector<int>& list) {
      for (int team : list)
        if (!HadByeOrForfeit(t, team)) return team;
      return 0;
    };
    int bye = 0;
    if (fourPerson) {
      if (list1.size() != list2.size()) bye = firstWithoutBye(list1.size() > list2.size() ? list1 : list2);
    } else if (!oddRound) {
      for (auto& e : l3) (list1.size() > list2.size() ? list2 : list1).push_back(e.team);
      if (list1.size() != list2.size()) bye = firstWithoutBye(list1.size() > list2.size() ? list1 : list2);
    } else if (list1.size() % 2 == 1) {
      bye = round == 1 ? list1.front() : firstWithoutBye(list1);
    }
    if (bye) s.partner[bye] = -1;

    // Pair the teams.
    const std::vector<int>& candidates = (oddRound && !fourPerson) ? list1 : list2;
    const std::size_t firstCount = list1.size();
    for (std::size_t place = 0; place < firstCount; ++place) {
      int a = list1[place];
      if (s.partner[a] != 0) continue;
      // What does not depend on the candidate: the earlier meetings, the
      // regions of the earlier opponents, and the rating terms by quarter.
      ++stamp;
      std::array<int, 10> opponentRegions{};
      std::array<int, 5> quarterCount{}, ratingTerms{};
      for (int j = 1; j < round; ++j) {
        int o = s.pastOpponent[a][j];
        if (!o) {
          if (allRatingTerms)
            for (int q = 1; q <= 4; ++q) {
              int c = quarterCount[static_cast<std::size_t>(q)];
              ratingTerms[static_cast<std::size_t>(q)] +=
                  (q == 1 && quarterCount[1] > 0 ? 60 : 0) + (c > 0 ? 10 : 0) + (c > 1 ? 20 : 0) + (c > 2 ? 30 : 0);
            }
          continue;
        }
        metStamp[static_cast<std::size_t>(o)] = stamp;
        if (s.school[o] && s.region[o] > 0) ++opponentRegions[static_cast<std::size_t>(s.region[o])];
        if (allRatingTerms) {
          if (s.quarter[o] >= 1 && s.quarter[o] <= 4) ++quarterCount[static_cast<std::size_t>(s.quarter[o])];
          for (int q = 1; q <= 4; ++q) {
            int c = quarterCount[static_cast<std::size_t>(q)];
            ratingTerms[static_cast<std::size_t>(q)] +=
                (q == 1 && quarterCount[1] > 0 ? 60 : 0) + (c > 0 ? 10 : 0) + (c > 1 ? 20 : 0) + (c > 2 ? 30 : 0);
          }
        }
      }
      for (int m : metBy[static_cast<std::size_t>(a)]) metStamp[static_cast<std::size_t>(m)] = stamp;
      int best = 0, bestPenalty = 0;
      bool bestPerfect = false;
      for (int m : candidates) {
        if (m == a || m < 1 || s.partner[m] != 0) continue;
        if (!passesHardTests(a, m)) continue;
        if (firstPasses) {
          best = m, bestPenalty = 0, bestPerfect = true;
          break;
        }
        int penalty = 0;
        bool perfect = true;
        int sa = s.school[a], sm = s.school[m];
        if (int c = s.meet(sa, sm); c > 0) penalty += 40 * c, perfect = false;
        int rm = s.region[m];
        if (s.region[a] > 0 && s.region[a] == rm) penalty += 20, perfect = false;
        if (rm > 0)
          if (int hits = opponentRegions[static_cast<std::size_t>(rm)]) penalty += 10 * hits, perfect = false;
        if (ratingsInUse) {
          int qm = s.quarter[m];
          if (s.quarter[a] == 1 && qm == 1) penalty += 60;
          if (qm >= 1 && qm <= 4) penalty += ratingTerms[static_cast<std::size_t>(qm)];
        }
        if (perfect) {
          best = m, bestPenalty = penalty, bestPerfect = true;
          break;
        }
        if (!best || penalty < bestPenalty) best = m, bestPenalty = penalty;
      }
      if (!best) continue;
      if (tr.pairs.size() >= 200) break;
      tr.pairs.emplace_back(static_cast<std::int16_t>(a), static_cast<std::int16_t>(best));
      s.partner[a] = best;
      s.partner[best] = a;
      if (!firstPasses) {
        s.countMeeting(s.school[a], s.school[best]);
        s.countMeeting(s.school[best], s.school[a]);
      }
      switch (opt.member) {
        case PresetMember::FirstRound:
          if (tr.score > 8999) tr.score = 8999;
          if (!bestPerfect) tr.score += bestPenalty;
          break;
        case PresetMember::LaterRound:
          if (!bestPerfect && tr.score < 9999) tr.score += bestPenalty;
          break;
        case PresetMember::FourPerson:
          if (!bestPerfect) tr.score += bestPenalty;
          break;
      }
    }
    tr.bye = bye;
    for (int team : s.teams) {
      if (s.partner[team] != 0) continue;
      switch (opt.member) {
        case PresetMember::FirstRound:
          if (tr.score < 6000) tr.score += 400;
          break;
        case PresetMember::LaterRound:
          if (tr.score < 9999) tr.score += 400;
          break;
        case PresetMember::FourPerson: tr.score += 400; break;
      }
    }
    if (tr.score == 0) {
      out.chosen = trial;
      return out;
    }
  }
  int bestScore = 9999;
  for (int trial = 1; trial <= kPresetTrials; ++trial) {
    const PresetTrial& tr = out.trial[static_cast<std::size_t>(trial)];
    if (tr.built && tr.score < bestScore) bestScore = tr.score, out.chosen = trial;
  }
  return out;
}

std::string PresetResultsQuestion(const Tournament& t, int division, int round) {
  std::string q = "Some results have already been entered for round" + Str(round);
  if (t.DivisionCount > 1) q += " in Division" + Str(division);
  q += ".  Make absolutely sure you wish to erase these results before proceeding.  Clicking 'YES' tells KALV to go "
       "ahead with the erasure.  Clicking 'NO' tells KALV to leave the existing schedule and results unchanged.";
  return q;
}

// The pairing of a preset round; PairPresetRound makes it one save.
static PresetOutcome pairPresetSteps(Tournament& t, DialogService& dialogs, const PresetOptions& opt) {
  const int division = t.CurrentDivision, round = t.CurrentRound;
  std::vector<std::uint8_t> separationBlock;
  if (opt.separation) BlockNonSeparatedRatings(t, separationBlock);
  t.ToSchedule.fill(0);
  t.PresetProblems.fill(0);
  if (division < 1 || division > kMaxDivision || round < 1 || round > kMaxRound) return PresetOutcome::NoTrial;

  bool results = false;
  for (int team = 1; team <= kMaxEntity && !results; ++team)
    if (teamInDivision(t, team, division) && t.Speaker1Points(team, round, 1) > 0) results = true;
  if (results && !dialogs.askYesNo(PresetResultsQuestion(t, division, round), Icon::None))
    return PresetOutcome::Declined;

  // Each team cleared is saved so (with the pairing, one save), whether the
  // pairing then takes it or not.
  if (t.SelectedIndex == 1)
    for (int team = 1; team <= kMaxEntity; ++team)
      if (teamInDivision(t, team, division) && active(t, team)) {
        ClearPresetEntries(t, team, round);
        SaveTeamResults(t, team);
      }

  // Leaving the existing schedule, a team keeps its debate, and so does one
  // whose debate took place against a contestant withdrawn since (its
  // result stands); one that names a contestant deleted since, its debate
  // not held, is paired anew. (Erasing it, the round is cleared above.)
  const bool keep = t.SelectedIndex != 1;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (teamInDivision(t, team, division) && active(t, team) && !Trim(t.TeamName[team]).empty() &&
        (keep ? !DebateKept(t, round, team) : t.Opponent(team, round) == 0))
      t.ToSchedule[team] = 1;

  PresetTrials trials = BuildPresetTrials(t, division, round, opt, separationBlock);
  PresetOutcome outcome = PresetOutcome::NoTrial;
  if (trials.chosen) {
    outcome = PresetOutcome::Written;
    const PresetTrial& tr = trials.trial[static_cast<std::size_t>(trials.chosen)];
    for (auto [a, m] : tr.pairs) {
      const bool aAffirmative = opt.member == PresetMember::FirstRound ? t.rng.coin() == 1 : true;
      // A team paired now holds no bye in the round any more, nor anything else of an earlier debate.
      WriteDebate(t, round, aAffirmative ? a : m, aAffirmative ? m : a);
      SaveDebate(t, a, m);
    }
    if (IsEntity(tr.bye)) {
      // The bye holds nothing of an earlier debate of the round, its side
      // included: a bye with a side is the result of a debate whose other
      // team was withdrawn since (DebateEntered).
      ClearTeamRound(t, tr.bye, round);
      t.RoundOutcome(tr.bye, round) = 1;
      SaveTeamResults(t, tr.bye);
    }
  }
  // Leaving the existing schedule, a team the trial left without a debate
  // (or every team, with no trial written) holds nothing of a debate of the
  // round that did not take place. (Erasing it, the erase above has taken
  // every team's debate and leaves its side, as it did before.)
  if (keep)
    for (int team = 1; team <= kMaxEntity; ++team)
      if (t.ToSchedule[team] == 1) EndDebateNotHeld(t, team, round);
  CountPresetProblems(t, division, round);
  return outcome;
}

PresetOutcome PairPresetRound(Tournament& t, DialogService& dialogs, const PresetOptions& opt) {
  SaveOperation save(t);
  const PresetOutcome outcome = pairPresetSteps(t, dialogs, opt);
  save.commit();
  return outcome;
}

void CountPresetProblems(Tournament& t, int division, int round) {
  t.PresetProblems.fill(0);
  std::vector<std::uint16_t> meetings(static_cast<std::size_t>(kEnt) * kEnt, 0);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.ToSchedule[team] != 1 || !teamInDivision(t, team, division) || !active(t, team)) continue;
    // A team that still names a contestant deleted since was left unscheduled too.
    if (t.RoundOutcome(team, round) == 0 && NamedOpponent(t, round, team) == 0) ++t.PresetProblems[1];
    int s = t.TeamSchool[team];
    if (t.DebateSide(team, round) != 1 || !IsSchoolNumber(s)) continue;
    std::array<int, 10> regionCount{};
    int rs = regionOfSchool(t, s);
    for (int j = 1; j <= round; ++j) {
      int o = t.Opponent(team, j);
      if (!IsEntity(o)) continue;
      int s2 = t.TeamSchool[o];
      if (!IsSchoolNumber(s2)) continue;
      auto& m1 = meetings[static_cast<std::size_t>((s - 400) + (s2 - 400) * kEnt)];
      auto& m2 = meetings[static_cast<std::size_t>((s2 - 400) + (s - 400) * kEnt)];
      ++m1;
      ++m2;
      if (m1 > 1) ++t.PresetProblems[4];
      if (rs > 0) {
        int r2 = regionOfSchool(t, s2);
        ++regionCount[static_cast<std::size_t>(r2)];
        if (rs == r2) ++t.PresetProblems[2];
      }
    }
    for (int r = 1; r <= 9; ++r)
      if (regionCount[static_cast<std::size_t>(r)] > 1) {
        ++t.PresetProblems[3];
        break;
      }
  }
}

void CancelPresetRound(Tournament& t) {
  const int division = t.CurrentDivision, round = t.CurrentRound;
  if (round < 1 || round > kMaxRound) return;
  SaveOperation save(t);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!teamInDivision(t, team, division) || !active(t, team) || t.ToSchedule[team] != 1) continue;
    ClearPresetEntries(t, team, round);
    // No side may stay behind without a debate: it would decide the next side due.
    t.DebateSide(team, round) = 0;
    SaveTeamResults(t, team);
  }
  save.commit();
}

}  // namespace kalv
