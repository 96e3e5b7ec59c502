#include "standings/StandingsRun.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"

namespace kalv::standings {

namespace {

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The rounded mean of whole numbers: the whole part, plus 1 when the
// fraction is above 0.49.
int RoundedMean(int sum, int count) {
  if (count <= 0) return 0;
  double mean = static_cast<double>(sum) / count;
  double whole = std::floor(mean);
  return static_cast<int>(whole) + (mean - whole > 0.49 ? 1 : 0);
}

}  // namespace

RoundResult MajorityOfBallots(const Tournament& t, int team, int round, int first, int last) {
  int won = 0, lost = 0;
  for (int s = first; s <= last; ++s) {
    int d = t.BallotDecision(team, round, s);
    if (d == 1) ++won;
    else if (d == 2) ++lost;
  }
  if (won > lost) return {1, 0};
  if (lost > won) return {0, 1};
  return {};
}

StandingsRun::StandingsRun(Tournament& tournament, Variant v) : t(tournament), variant(v) {}

bool StandingsRun::isCountedTeam(int team) const {
  return t.TeamDivision[team] == division && t.StopScheduling[team] != 1 && !IsBlank(t.TeamName[team]);
}

bool StandingsRun::isRankedTeam(int team) const {
  return team >= 1 && team <= kMaxEntity && !IsBlank(t.TeamName[team]);
}

int StandingsRun::opponent(int team, int round) const {
  int o = t.Opponent(team, round);
  return o >= 1 && o <= kMaxEntity ? o : 0;
}

int StandingsRun::namedJudge(int team, int round, int slot) const {
  int j = t.BallotJudge(team, round, slot);
  return isNamedJudge(j) ? j : 0;
}

bool StandingsRun::usesLetter(char letter) const {
  return teamLetters.find(letter) != std::string::npos || speakerLetters.find(letter) != std::string::npos;
}

int StandingsRun::pointDropLevels() const {
  if (usesLetter('Q')) return 4;
  if (usesLetter('T')) return 3;
  if (usesLetter('D')) return 2;
  return usesLetter('H') || usesLetter('A') ? 1 : 0;
}

int StandingsRun::rankDropLevels() const {
  if (usesLetter('L')) return 2;
  return usesLetter('K') ? 1 : 0;
}

void StandingsRun::prepare() {
  t.CumulativeWins.fill(0);
  t.WorkTable.fill(0);
  t.SortList6.clear();
  t.SpeakerOrder.fill(0);
  t.SpeakerTieValues.fill(std::string());
  t.SortList1.clear();
  t.SortList2.clear();
  t.TeamTieValues.fill(std::string());
  t.TeamOrder.fill(0);

  if (variant == Variant::Apda && t.CurrentRound == 0) t.CurrentRound = 1;
  if (t.ThroughRound == 0) t.ThroughRound = t.CurrentRound;
  if (Col(t.TournLines[10], 9) == 'Q' && t.ThroughRound == 9) t.ThroughRound = 8;
  rounds = std::clamp<int>(t.ThroughRound, 0, kMaxRound);
  prelimSlots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);

  division = t.CurrentDivision;
  personsPerTeam = division >= 1 && division <= kMaxDivision ? t.DivisionSettings(division, 3) : 2;
  speakersCounted = personsPerTeam == 2 ? 2 : 1;

  teamLetters = Field(t.TournLines[12], 1, 8);
  speakerLetters = Field(t.TournLines[12], 9, 8);
  // An order left blank takes the format's default; APDA has none.
  if (variant == Variant::Korea) {
    if (IsBlank(teamLetters)) teamLetters = "WPMHOYXX";
    if (IsBlank(speakerLetters)) speakerLetters = "PHOYXXXX";
  } else if (variant != Variant::Apda) {
    if (IsBlank(teamLetters)) teamLetters = "WHPRDOJX";
    if (IsBlank(speakerLetters)) speakerLetters = "HPDROJYX";
  }
  t.ScratchTexts[13] = teamLetters;
  t.ScratchTexts[12] = speakerLetters;

  judgeNamed_.assign(kEnt, 0);
  for (int j = 1; j <= kMaxEntity; ++j) judgeNamed_[static_cast<std::size_t>(j)] = !IsBlank(t.JudgeName[j]);

  teams.clear();
  if (division >= 1 && division <= kMaxDivision)
    for (int team = 1; team <= kMaxEntity; ++team)
      if (isCountedTeam(team)) teams.push_back(team);
  fig = std::make_unique<Figures>();
}

void StandingsRun::computeOppositionFigures() {
  oppositionWins_.assign(kEnt, 0);
  plainOppositionWins_.assign(kEnt, 0);
  oppositionPoints_.assign(kEnt, 0.0f);
  int mostWins = 0;
  float mostPoints = 0.0f;
  for (int team : teams) {
    // The mean over the rounds that are not byes stands in for a bye and for
    // an opponent dropped since.
    int sumWins = 0, count = 0;
    float sumPoints = 0.0f;
    for (int r = 1; r <= rounds; ++r) {
      if (isBye(team, r)) continue;
      int o = opponent(team, r);
      sumWins += wins(o);
      sumPoints += fig->TeamPointTotals(o, 0);
      ++count;
    }
    const int meanWins = RoundedMean(sumWins, count);
    const float meanPoints = count > 0 ? sumPoints / static_cast<float>(count) : 0.0f;
    int ow = 0, plain = 0;
    float op = 0.0f;
    for (int r = 1; r <= rounds; ++r) {
      int o = opponent(team, r);
      plain += wins(o);
      if (isBye(team, r) || (o > 0 && t.StopScheduling[o] == 1)) {
        ow += meanWins;
        op += meanPoints;
      } else {
        ow += wins(o);
        op += fig->TeamPointTotals(o, 0);
      }
    }
    oppositionWins_[team] = ow;
    plainOppositionWins_[team] = plain;
    oppositionPoints_[team] = op;
    mostWins = std::max(mostWins, ow);
    mostPoints = std::max(mostPoints, op);
  }
  // The pieces count down from 99 and 9999 while every figure of the
  // division leaves them their width; when a division's figures pass that
  // (two ballots a debate, or many panels), every team counts from a wider
  // constant so that the pieces keep one width and their order.
  oppositionWinsBase_ = mostWins <= 89 ? 99 : 999;
  oppositionPointsBase_ = mostPoints <= 9999.0f ? 9999.0f : 99999.0f;
}

int StandingsRun::ballotsWon(int team, const LetterRules& rules) const {
  int ballots = 0;
  for (int r = 1; r <= rounds; ++r) {
    if (decidedByCode(team, r)) {
      if (isBye(team, r)) ballots += rules.byeBallots;
      continue;
    }
    for (int s = 1; s <= rules.ballotSlots; ++s)
      if (t.BallotDecision(team, r, s) == 1) ++ballots;
  }
  return ballots;
}

void StandingsRun::judgeVariances(int team, const LetterRules& rules, float& teamValue,
                                  std::array<float, 4>& speakerValue) const {
  const BallotTable<float>* table[4] = {nullptr, &t.Speaker1Points, &t.Speaker2Points, &t.Speaker3Points};
  const int speakersRead = std::max(rules.teamJudgeSpeakers, rules.judgeSpeakers);
  float teamSum = 0.0f;
  int teamCount = 0;
  std::array<float, 4> sum{};
  std::array<int, 4> count{};
  for (int r = 1; r <= rounds; ++r) {
    const bool debated = !decidedByCode(team, r);
    for (int s = 1; s <= rules.ballotSlots; ++s) {
      const int j = namedJudge(team, r, s);
      if (j == 0) continue;
      std::array<float, 4> p{};
      for (int k = 1; k <= speakersRead; ++k) {
        p[k] = (*table[k])(team, r, s);
        if (rules.varianceAveragesMarker && p[k] == 99.5f) p[k] = t.AveragePoints(team, k - 1);
      }
      const float avg = fig->JudgeAveragePoints[j];
      if (debated) {
        float pts = p[1];
        for (int k = 2; k <= rules.teamJudgeSpeakers; ++k) pts += p[k];
        teamSum += pts - static_cast<float>(personsPerTeam) * avg;
        ++teamCount;
        sum[1] += p[1] - avg;
        ++count[1];
      }
      // The later speakers count every round, decided by a code or not.
      for (int k = 2; k <= rules.judgeSpeakers; ++k) {
        sum[k] += p[k] - avg;
        ++count[k];
      }
    }
  }
  teamValue = HundredthsDown(teamCount > 0 ? teamSum / static_cast<float>(teamCount) : 0.0f);
  speakerValue = {};
  for (int k = 1; k <= rules.judgeSpeakers; ++k)
    speakerValue[static_cast<std::size_t>(k)] =
        HundredthsDown(count[k] > 0 ? sum[k] / static_cast<float>(count[k]) : 0.0f);
}

void StandingsRun::keyTeams(const LetterRules& rules) {
  // The first position of each letter this format acts on, 0 for none.
  std::array<int, 256> teamPos{}, speakerPos{};
  auto firstPositions = [](const std::string& letters, const std::string& actedOn, std::array<int, 256>& pos) {
    for (int p = 8; p >= 1; --p) {
      char c = letters[static_cast<std::size_t>(p - 1)];
      if (actedOn.find(c) != std::string::npos) pos[static_cast<unsigned char>(c)] = p;
    }
  };
  firstPositions(teamLetters, rules.teamLetters, teamPos);
  firstPositions(speakerLetters, rules.speakerLetters, speakerPos);
  auto tp = [&](char c) { return teamPos[static_cast<unsigned char>(c)]; };
  auto sp = [&](char c) { return speakerPos[static_cast<unsigned char>(c)]; };

  for (int team : teams) {
    for (auto& p : teamPieces_) p.clear();
    for (auto& s : speakerPieces_)
      for (auto& p : s) p.clear();
    teamPieces_[1] = RecordPiece(losses(team));

    auto putTeam = [&](int p, std::string shown, std::string piece) {
      if (p == 0) return;
      t.TeamTieValues(team, p) = std::move(shown);
      teamPieces_[static_cast<std::size_t>(p)] = std::move(piece);
    };
    auto putSpeaker = [&](int p, int s, std::string shown, std::string piece) {
      if (p == 0) return;
      t.SpeakerTieValues(team, p, s) = std::move(shown);
      speakerPieces_[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] = std::move(piece);
    };
    // A count ranks more first: its piece counts down from a base.
    auto putCount = [&](char c, int value, int base) {
      putTeam(tp(c), std::to_string(value), SignedText(base - value));
      for (int s = 1; s <= rules.speakers; ++s) putSpeaker(sp(c), s, std::to_string(value), SignedText(base - value));
    };
    auto pointsPiece = [&](float v, float base) { return TwoDecimals(base - v, rules.form); };
    auto ranksPiece = [&](float v) { return TwoDecimals(v + 1000.0f, rules.form); };

    // Speaker W: the team's wins, ranked by its losses.
    for (int s = 1; s <= rules.speakers; ++s)
      putSpeaker(sp('W'), s, std::to_string(wins(team)), RecordPiece(losses(team)));
    // X: random numbers, the team's first, then each speaker's.
    if (tp('X')) {
      int r = t.rng.randomKey();
      putTeam(tp('X'), std::to_string(r), SignedText(1000 - r));
    }
    if (sp('X'))
      for (int s = 1; s <= rules.speakers; ++s) {
        int r = t.rng.randomKey();
        putSpeaker(sp('X'), s, std::to_string(r), SignedText(1000 - r));
      }
    // B: ballots won.
    if (tp('B') || sp('B')) putCount('B', ballotsWon(team, rules), 99);
    // O: opposition wins; the power matcher reads them from TeamOrder.
    putCount('O', oppositionWins_[team], oppositionWinsBase_);
    t.TeamOrder(team, 4) = static_cast<Int>(sp('O') ? oppositionWins_[team] : plainOppositionWins_[team]);
    // Y: opposition points.
    {
      const float v = oppositionPoints_[team];
      putTeam(tp('Y'), TwoDecimals(v, rules.form), pointsPiece(v, oppositionPointsBase_));
      for (int s = 1; s <= rules.speakers; ++s)
        putSpeaker(sp('Y'), s, TwoDecimals(v, rules.form), pointsPiece(v, oppositionPointsBase_));
    }
    // M: the margin of the team's debates.
    if (tp('M')) {
      const float v = fig->MarginTotals[team];
      putTeam(tp('M'), TwoDecimals(v, rules.form), pointsPiece(v, 9999.0f));
    }
    // Points by drop level.
    static constexpr std::pair<char, int> kPointLetters[] = {{'P', 0}, {'H', 1}, {'D', 2}, {'T', 3}, {'Q', 4}};
    for (auto [c, level] : kPointLetters) {
      if (tp(c)) {
        const float v = fig->TeamPointTotals(team, level);
        putTeam(tp(c), TwoDecimals(v, rules.form), pointsPiece(v, 9999.0f));
      }
      if (sp(c))
        for (int s = 1; s <= rules.speakers; ++s) {
          const float v = fig->SpeakerPointTotals(team, level, s);
          putSpeaker(sp(c), s, TwoDecimals(v, rules.form), pointsPiece(v, 9999.0f));
        }
    }
    // A: high-low points plus opposition wins.
    if (tp('A')) {
      const float v = static_cast<float>(oppositionWins_[team]) + fig->TeamPointTotals(team, 1);
      putTeam(tp('A'), TwoDecimals(v, rules.form), pointsPiece(v, 9999.0f));
    }
    if (sp('A'))
      for (int s = 1; s <= rules.speakers; ++s) {
        const float v = static_cast<float>(oppositionWins_[team]) + fig->SpeakerPointTotals(team, 1, s);
        putSpeaker(sp('A'), s, TwoDecimals(v, rules.form), pointsPiece(v, 9999.0f));
      }
    // Ranks by drop level: fewer first.
    static constexpr std::pair<char, int> kRankLetters[] = {{'R', 0}, {'K', 1}, {'L', 2}};
    for (auto [c, level] : kRankLetters) {
      if (tp(c)) {
        const float v = fig->TeamRankTotals(team, level);
        putTeam(tp(c), TwoDecimals(v, rules.form), ranksPiece(v));
      }
      if (sp(c))
        for (int s = 1; s <= rules.speakers; ++s) {
          const float v = fig->SpeakerRankTotals(team, level, s);
          putSpeaker(sp(c), s, TwoDecimals(v, rules.form), ranksPiece(v));
        }
    }
    // J: judge variance.
    if (tp('J') || sp('J')) {
      float teamValue = 0.0f;
      std::array<float, 4> speakerValue{};
      judgeVariances(team, rules, teamValue, speakerValue);
      putTeam(tp('J'), ThreeDecimals(teamValue, rules.form), pointsPiece(teamValue, 999.0f));
      for (int s = 1; s <= rules.judgeSpeakers; ++s) {
        const float v = speakerValue[static_cast<std::size_t>(s)];
        putSpeaker(sp('J'), s, ThreeDecimals(v, rules.form), pointsPiece(v, 999.0f));
      }
    }

    // The keys: the pieces joined, blank-filled or cut, then the numbers.
    const std::string number = R3(team);
    std::string key;
    key.reserve(100);
    for (int p = 1; p <= 8; ++p) key += teamPieces_[static_cast<std::size_t>(p)];
    key.resize(97, ' ');
    t.SortList1.add(key + number);
    key.clear();
    for (int p = 2; p <= 8; ++p) key += teamPieces_[static_cast<std::size_t>(p)];
    key.resize(97, ' ');
    t.SortList2.add(key + number);
    for (int s = 1; s <= rules.keyedSpeakers; ++s) {
      key.clear();
      for (int p = 1; p <= 8; ++p) key += speakerPieces_[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)];
      key.resize(96, ' ');
      key += static_cast<char>('0' + s);
      t.SortList6.add(key + number);
    }
  }
}

void StandingsRun::sortAndReadBack() {
  t.SortList1.sortAscending();
  t.SortList2.sortAscending();
  t.SortList6.sortAscending();

  t.TeamOrder(0, 0) = static_cast<Int>(t.SortList1.count);
  for (int r = 1; r <= t.SortList1.count; ++r) {
    int team = t.SortList1.itemNumber(r);
    if (!isRankedTeam(team)) continue;
    t.TeamOrder(team, 1) = static_cast<Int>(r);
    t.TeamOrder(r, 0) = static_cast<Int>(team);
    t.TeamOrder(team, 3) = t.WorkTable(team, 0);
    t.TeamWinLoss[team] = t.TeamTieValues(team, 1);
  }
  t.TeamOrder(0, 2) = static_cast<Int>(t.SortList2.count);
  for (int i = 1; i <= t.SortList2.count; ++i) {
    int team = t.SortList2.itemNumber(i);
    if (isRankedTeam(team)) t.TeamOrder(team, 2) = static_cast<Int>(i);
  }
  for (int p = 1; p <= t.SortList6.count; ++p) {
    int team = t.SortList6.itemNumber(p);
    const std::string& key = t.SortList6[p];
    int s = key.size() >= 97 ? key[96] - '0' : 0;
    if (!isRankedTeam(team) || s < 1 || s > 3 || p > StandingsTables::kSpeakerPlaces) continue;
    t.SpeakerOrder(team, s, 1) = static_cast<Int>(p);
    t.SpeakerOrder(p, 0, 0) = static_cast<Int>(team);
    t.SpeakerOrder(p, 1, 0) = static_cast<Int>(s);
  }
}

}  // namespace kalv::standings
