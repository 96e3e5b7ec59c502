#include "standings/StandingsRun.h"
#include "data/QuadsModel.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "data/Codec.h"
#include "data/DebateDecision.h"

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

RoundResult MajorityOfBallots(const TeamBallots<const Int>& decisions, int round, int first, int last) {
  if (first < 0 || last > kMaxSlot || round < 0 || round > kMaxRound)
    throw std::out_of_range("ballot slots " + std::to_string(first) + "-" + std::to_string(last) + " of round " +
                            std::to_string(round));
  DebateBallots b;
  for (int s = std::max(first, 1); s <= last; ++s) b.decision[static_cast<std::size_t>(s - 1)] = decisions(round, s);
  const Decision d = PanelDecisionOf(b, last);
  return {d == Decision::Won, d == Decision::Lost};
}

std::string RecordText(int wins, int losses) {
  char text[32];
  char* end = std::to_chars(text, text + 15, wins).ptr;
  *end++ = '-';
  end = std::to_chars(end, text + sizeof text, losses).ptr;
  return std::string(text, end);
}

StandingsRun::StandingsRun(Tournament& tournament, Variant v) : t(tournament), variant(v) {}

bool StandingsRun::isCountedTeam(int team) const {
  return t.TeamDivision[team] == division && t.StopScheduling[team] != 1 && !IsBlank(t.TeamName[team]);
}

void BadTableLayout() { throw std::logic_error("a table is not laid out with its team index first"); }

void StandingsRun::badRoundCode(int team, int round) {
  throw std::out_of_range("round code of team " + std::to_string(team) + " round " + std::to_string(round));
}

int StandingsRun::opponent(int team, int round) const {
  int o = t.Opponent(team, round);
  return o >= 1 && o <= kMaxEntity ? o : 0;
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
  if (RoundHeldByQuads(t, t.ThroughRound)) t.ThroughRound = 8;  // the quads hold seed positions
  rounds = std::clamp<int>(t.ThroughRound, 0, kMaxRound);
  prelimSlots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);

  division = t.CurrentDivision;
  personsPerTeam = division >= 1 && division <= kMaxDivision ? t.DivisionSettings(division, 3) : 2;
  // A division of three persons counts its first two speakers as a division
  // of two does.
  speakersCounted = personsPerTeam >= 2 ? 2 : 1;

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

  roundCodes_.resize(static_cast<std::size_t>(kEnt * kRnd));
  for (int team = 0; team <= kMaxEntity; ++team) {
    const TeamBallots<const Int> decision(t.BallotDecision, team);
    const TeamRounds<const Int> outcome(t.RoundOutcome, team);
    for (int r = 0; r <= kMaxRound; ++r)
      roundCodes_[static_cast<std::size_t>(team * kRnd + r)] = {decision(r, 1), outcome(r)};
  }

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
  // A counted team, the run's rounds and at most three slots.
  const TeamBallots<const Int> decision(t.BallotDecision, team);
  const int slots = std::clamp(rules.ballotSlots, 0, kMaxSlot);
  int ballots = 0;
  for (int r = 1; r <= rounds; ++r) {
    if (decidedByCode(team, r)) {
      if (isBye(team, r)) ballots += rules.byeBallots;
      continue;
    }
    for (int s = 1; s <= slots; ++s)
      if (decision(r, s) == 1) ++ballots;
  }
  return ballots;
}

void StandingsRun::judgeVariances(int team, const LetterRules& rules, float& teamValue,
                                  std::array<float, 4>& speakerValue) const {
  // A counted team, the run's rounds and at most three slots.
  const TeamBallots<const float> points[4] = {
      {}, {t.Speaker1Points, team}, {t.Speaker2Points, team}, {t.Speaker3Points, team}};
  const TeamBallots<const Int> judges(t.BallotJudge, team);
  const int slots = std::clamp(rules.ballotSlots, 0, kMaxSlot);
  const int teamSpeakers = rules.teamJudgeSpeakers, judgeSpeakers = rules.judgeSpeakers;
  const int speakersRead = std::max(teamSpeakers, judgeSpeakers);
  const bool averagesMarker = rules.varianceAveragesMarker;
  // What an "A" counts as when it counts as the speaker's average.
  std::array<float, 4> marked{};
  if (averagesMarker)
    for (int k = 1; k <= speakersRead; ++k) marked[static_cast<std::size_t>(k)] = t.AveragePoints(team, k - 1);
  // The team's term takes the judge's average once for each speaker it sums.
  const float persons = static_cast<float>(std::min(personsPerTeam, teamSpeakers));
  float teamSum = 0.0f;
  int teamCount = 0;
  std::array<float, 4> sum{};
  std::array<int, 4> count{};
  for (int r = 1; r <= rounds; ++r) {
    const bool debated = !decidedByCode(team, r);
    for (int s = 1; s <= slots; ++s) {
      const int j = judges(r, s);
      if (!isNamedJudge(j)) continue;
      std::array<float, 4> p{};
      for (int k = 1; k <= speakersRead; ++k) {
        p[k] = points[k](r, s);
        if (averagesMarker && p[k] == 99.5f) p[k] = marked[static_cast<std::size_t>(k)];
      }
      const float avg = fig->JudgeAveragePoints[j];
      if (debated) {
        float pts = p[1];
        for (int k = 2; k <= teamSpeakers; ++k) pts += p[k];
        teamSum += pts - persons * avg;
        ++teamCount;
        sum[1] += p[1] - avg;
        ++count[1];
      }
      // The later speakers count every round, decided by a code or not.
      for (int k = 2; k <= judgeSpeakers; ++k) {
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

namespace {

std::string_view View(const KeyPiece& piece) { return {piece.text.data(), static_cast<std::size_t>(piece.length)}; }

void PutWhole(long long v, bool signPlace, KeyPiece& out) { out.length = WholeChars(v, signPlace, out.text.data()); }

void PutRecord(int losses, KeyPiece& out) {
  RecordChars(losses, out.text.data());
  out.length = 2;
}

void PutDecimal(float v, int decimals, NumberForm form, KeyPiece& out) {
  DecimalChars(v, decimals, form, out.text.data());
  out.length = 8;
}

// Appends the key of one list in its slot: the pieces joined, blank-filled
// or cut to `width`, then `tail` (the speaker digit and the team number).
void AddKey(SortList& list, const KeyPiece* pieces, int first, int width, std::string_view tail) {
  // Each piece is copied whole (its unused characters are overwritten next).
  char key[9 * 24 + 8];
  int n = 0;
  for (int p = first; p <= 8; ++p) {
    std::memcpy(key + n, pieces[p].text.data(), sizeof pieces[p].text);
    n += pieces[p].length;
  }
  if (n < width) std::memset(key + n, ' ', static_cast<std::size_t>(width - n));
  std::memcpy(key + width, tail.data(), tail.size());
  list.setCount(list.count + 1);
  list[list.count].assign(key, static_cast<std::size_t>(width) + tail.size());
}

}  // namespace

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
  // A team has speakers 1-3: the display values are written through views.
  if (rules.speakers > 3 || rules.judgeSpeakers > 3 || rules.teamJudgeSpeakers > 3)
    throw std::logic_error("a team has at most three speakers");
  const int keyed = std::min(rules.keyedSpeakers, 3);
  keyOwners_.clear();

  for (int team : teams) {
    for (auto& p : teamPieces_) p.length = 0;
    for (auto& s : speakerPieces_)
      for (auto& p : s) p.length = 0;
    PutRecord(losses(team), teamPieces_[1]);

    // Positions 1-8 and speakers 1-3 of the team's display values.
    const TeamView<std::string, 9> teamShown(t.TeamTieValues, team);
    const TeamView<std::string, 9, 4> speakerShown(t.SpeakerTieValues, team);
    // A display value and a key piece at a team position (0 for none) or
    // at a speaker position; a speaker's piece is kept only when its key is
    // listed.
    auto putTeam = [&](int p, const KeyPiece& shown, const KeyPiece& piece) {
      teamShown(p) = std::string(View(shown));
      teamPieces_[static_cast<std::size_t>(p)] = piece;
    };
    auto putSpeaker = [&](int p, int s, const KeyPiece& shown, const KeyPiece& piece) {
      speakerShown(p, s) = std::string(View(shown));
      if (s <= keyed) speakerPieces_[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] = piece;
    };
    KeyPiece shown, piece;
    // A count ranks more first: its piece counts down from a base.
    auto putCount = [&](char c, int value, int base) {
      if (tp(c) == 0 && sp(c) == 0) return;
      PutWhole(value, false, shown);
      PutWhole(static_cast<long long>(base) - value, true, piece);
      if (tp(c)) putTeam(tp(c), shown, piece);
      if (sp(c))
        for (int s = 1; s <= rules.speakers; ++s) putSpeaker(sp(c), s, shown, piece);
    };
    // A figure shown with `decimals` decimals, ranked by the piece of
    // pieceValue: points rank more first (their piece counts down from a
    // base), ranks fewer first (theirs counts up from 1000). Speaker 0 is the
    // team.
    auto putFigure = [&](int p, int s, float v, int decimals, float pieceValue) {
      PutDecimal(v, decimals, rules.form, shown);
      PutDecimal(pieceValue, 2, rules.form, piece);
      if (s == 0) putTeam(p, shown, piece);
      else putSpeaker(p, s, shown, piece);
    };

    // Speaker W: the team's wins, ranked by its losses.
    if (sp('W')) {
      PutWhole(wins(team), false, shown);
      PutRecord(losses(team), piece);
      for (int s = 1; s <= rules.speakers; ++s) putSpeaker(sp('W'), s, shown, piece);
    }
    // X: random numbers, the team's first, then each speaker's.
    if (tp('X')) {
      int r = t.rng.randomKey();
      PutWhole(r, false, shown);
      PutWhole(1000 - r, true, piece);
      putTeam(tp('X'), shown, piece);
    }
    if (sp('X'))
      for (int s = 1; s <= rules.speakers; ++s) {
        int r = t.rng.randomKey();
        PutWhole(r, false, shown);
        PutWhole(1000 - r, true, piece);
        putSpeaker(sp('X'), s, shown, piece);
      }
    // B: ballots won.
    if (tp('B') || sp('B')) putCount('B', ballotsWon(team, rules), 99);
    // O: opposition wins; the power matcher reads them from TeamOrder.
    putCount('O', oppositionWins_[team], oppositionWinsBase_);
    t.TeamOrder(team, 4) = static_cast<Int>(sp('O') ? oppositionWins_[team] : plainOppositionWins_[team]);
    // Y: opposition points, the same for the team and its speakers.
    if (tp('Y') || sp('Y')) {
      const float v = oppositionPoints_[team];
      PutDecimal(v, 2, rules.form, shown);
      PutDecimal(oppositionPointsBase_ - v, 2, rules.form, piece);
      if (tp('Y')) putTeam(tp('Y'), shown, piece);
      if (sp('Y'))
        for (int s = 1; s <= rules.speakers; ++s) putSpeaker(sp('Y'), s, shown, piece);
    }
    // M: the margin of the team's debates.
    if (tp('M')) {
      const float v = fig->MarginTotals[team];
      putFigure(tp('M'), 0, v, 2, 9999.0f - v);
    }
    // Points by drop level.
    static constexpr std::pair<char, int> kPointLetters[] = {{'P', 0}, {'H', 1}, {'D', 2}, {'T', 3}, {'Q', 4}};
    for (auto [c, level] : kPointLetters) {
      if (tp(c)) {
        const float v = fig->TeamPointTotals(team, level);
        putFigure(tp(c), 0, v, 2, 9999.0f - v);
      }
      if (sp(c))
        for (int s = 1; s <= rules.speakers; ++s) {
          const float v = fig->SpeakerPointTotals(team, level, s);
          putFigure(sp(c), s, v, 2, 9999.0f - v);
        }
    }
    // A: high-low points plus opposition wins.
    if (tp('A')) {
      const float v = static_cast<float>(oppositionWins_[team]) + fig->TeamPointTotals(team, 1);
      putFigure(tp('A'), 0, v, 2, 9999.0f - v);
    }
    if (sp('A'))
      for (int s = 1; s <= rules.speakers; ++s) {
        const float v = static_cast<float>(oppositionWins_[team]) + fig->SpeakerPointTotals(team, 1, s);
        putFigure(sp('A'), s, v, 2, 9999.0f - v);
      }
    // Ranks by drop level: fewer first.
    static constexpr std::pair<char, int> kRankLetters[] = {{'R', 0}, {'K', 1}, {'L', 2}};
    for (auto [c, level] : kRankLetters) {
      if (tp(c)) {
        const float v = fig->TeamRankTotals(team, level);
        putFigure(tp(c), 0, v, 2, v + 1000.0f);
      }
      if (sp(c))
        for (int s = 1; s <= rules.speakers; ++s) {
          const float v = fig->SpeakerRankTotals(team, level, s);
          putFigure(sp(c), s, v, 2, v + 1000.0f);
        }
    }
    // J: judge variance.
    if (tp('J') || sp('J')) {
      float teamValue = 0.0f;
      std::array<float, 4> speakerValue{};
      judgeVariances(team, rules, teamValue, speakerValue);
      if (tp('J')) putFigure(tp('J'), 0, teamValue, 3, 999.0f - teamValue);
      if (sp('J'))
        for (int s = 1; s <= rules.judgeSpeakers; ++s) {
          const float v = speakerValue[static_cast<std::size_t>(s)];
          putFigure(sp('J'), s, v, 3, 999.0f - v);
        }
    }

    // The keys: the pieces joined, blank-filled or cut, then the numbers.
    char number[4] = {' ', ' ', ' ', ' '};  // the speaker digit, then the team in three places
    char digits[24];
    const int length = WholeChars(team, false, digits);  // teams 1-400: at most three
    std::memcpy(number + 4 - length, digits, static_cast<std::size_t>(length));
    const std::string_view teamNumber(number + 1, 3);
    AddKey(t.SortList1, teamPieces_.data(), 1, 97, teamNumber);
    AddKey(t.SortList2, teamPieces_.data(), 2, 97, teamNumber);
    for (int s = 1; s <= keyed; ++s) {
      keyOwners_.push_back({team, s});
      number[0] = static_cast<char>('0' + s);
      AddKey(t.SortList6, speakerPieces_[static_cast<std::size_t>(s)].data(), 1, 96, std::string_view(number, 4));
    }
  }
}

namespace {

// Sorts keys 1..count of a list ascending by character codes, keys that
// compare equal keeping the order they were added in, as
// SortList::sortAscending does; returns the position each key came from, in
// the new order. The first eight characters of each key, read as one number,
// decide most comparisons.
std::vector<int> SortKeys(SortList& list) {
  struct Entry {
    std::uint64_t head[2];  // characters 0-7 and 8-15 (0 past the end), first in the highest byte
    const std::string* key;
    int from;
  };
  const int count = std::max(list.count, 0);
  std::vector<Entry> entries(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    const std::string& key = list[i];
    Entry& e = entries[static_cast<std::size_t>(i - 1)];
    for (std::size_t w = 0; w < 2; ++w) {
      std::uint64_t head = 0;
      if (key.size() >= 8 * w + 8 && std::endian::native == std::endian::little) {
        std::memcpy(&head, key.data() + 8 * w, 8);
        head = __builtin_bswap64(head);
      } else {
        for (std::size_t c = 8 * w; c < 8 * w + 8; ++c)
          head = head << 8 | (c < key.size() ? static_cast<unsigned char>(key[c]) : 0u);
      }
      e.head[w] = head;
    }
    e.key = &key;
    e.from = i;
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    const int c = a.key->compare(*b.key);
    return c != 0 ? c < 0 : a.from < b.from;
  });
  std::vector<int> from(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < entries.size(); ++i) from[i] = entries[i].from;
  // Put the keys in place, cycle by cycle: place p takes the key from
  // from[p - 1].
  std::vector<char> placed(static_cast<std::size_t>(count) + 1, 0);
  for (int start = 1; start <= count; ++start) {
    if (placed[static_cast<std::size_t>(start)]) continue;
    std::string first = std::move(list[start]);
    int p = start;
    while (true) {
      placed[static_cast<std::size_t>(p)] = 1;
      const int source = from[static_cast<std::size_t>(p - 1)];
      if (source == start) {
        list[p] = std::move(first);
        break;
      }
      list[p] = std::move(list[source]);
      p = source;
    }
  }
  return from;
}

}  // namespace

void StandingsRun::sortAndReadBack() {
  // Every key is of a counted team (a team of 1-400 with a name), added by
  // keyTeams in the order of teams (lists 1 and 2) and of keyOwners_ (list 6).
  const std::vector<int> teamOrder = SortKeys(t.SortList1);
  const std::vector<int> orderWithoutRecord = SortKeys(t.SortList2);
  const std::vector<int> speakerOrder = SortKeys(t.SortList6);

  t.TeamOrder(0, 0) = static_cast<Int>(t.SortList1.count);
  for (int r = 1; r <= t.SortList1.count; ++r) {
    const int team = teams[static_cast<std::size_t>(teamOrder[static_cast<std::size_t>(r - 1)] - 1)];
    t.TeamOrder(team, 1) = static_cast<Int>(r);
    t.TeamOrder(r, 0) = static_cast<Int>(team);
    t.TeamOrder(team, 3) = t.WorkTable(team, 0);
    t.TeamWinLoss[team] = t.TeamTieValues(team, 1);
  }
  t.TeamOrder(0, 2) = static_cast<Int>(t.SortList2.count);
  for (int i = 1; i <= t.SortList2.count; ++i) {
    const int team = teams[static_cast<std::size_t>(orderWithoutRecord[static_cast<std::size_t>(i - 1)] - 1)];
    t.TeamOrder(team, 2) = static_cast<Int>(i);
  }
  for (int p = 1; p <= t.SortList6.count && p <= StandingsTables::kSpeakerPlaces; ++p) {
    const auto [team, s] = keyOwners_[static_cast<std::size_t>(speakerOrder[static_cast<std::size_t>(p - 1)] - 1)];
    t.SpeakerOrder(team, s, 1) = static_cast<Int>(p);
    t.SpeakerOrder(p, 0, 0) = static_cast<Int>(team);
    t.SpeakerOrder(p, 1, 0) = static_cast<Int>(s);
  }
}

}  // namespace kalv::standings
