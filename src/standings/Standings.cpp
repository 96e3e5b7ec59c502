#include "standings/Standings.h"

#include "data/Codec.h"
#include "standings/BallotFigures.h"
#include "standings/KoreaFigures.h"
#include "standings/StandingsRun.h"

namespace kalv {

using namespace standings;

namespace {

// The record of a round in the main and Karl Popper runs: a bye or forfeit
// without a decision is one win or one loss; otherwise one judge decides,
// two judges count ballot by ballot, three by their majority.
RoundResult BallotRecord(const StandingsRun& run, int team, int r) {
  const Tournament& t = run.t;
  const int d = run.decision1(team, r);
  if (d == 0 && run.outcome(team, r) == 1) return {1, 0};
  if (d == 0 && run.outcome(team, r) == 2) return {0, 1};
  switch (t.PrelimJudges) {
    case 1:
      return MajorityOfBallots(t, team, r, 1, 1);
    case 2: {
      RoundResult res;
      for (int s = 1; s <= 2; ++s) {
        const int ds = t.BallotDecision(team, r, s);
        if (ds == 1) ++res.wins;
        else if (ds == 2) ++res.losses;
      }
      return res;
    }
    case 3:
      return MajorityOfBallots(t, team, r, 1, 3);
    default:
      return {};
  }
}

void RankAndKey(StandingsRun& run, const LetterRules& letters) {
  run.computeOppositionFigures();
  run.keyTeams(letters);
  run.sortAndReadBack();
}

}  // namespace

void ComputeStandings(Tournament& t) {
  switch (Col(t.TournLines[8], 4)) {
    case 'A':
      ComputeStandingsApda(t);
      return;
    case 'K':
      ComputeStandingsKorea(t);
      return;
    case 'P':
      ComputeStandingsPopper(t);
      return;
    default:
      break;
  }
  StandingsRun run(t, Variant::Main);
  run.prepare();
  run.tallyRecords([&](int team, int r) { return BallotRecord(run, team, r); });
  const int sc = run.speakersCounted;
  ComputeBallotFigures(run, {.speakers = sc, .ranks = sc == 2, .averageSpeakers = 2, .panelMeans = false});
  if (run.usesLetter('J')) ComputeJudgeAverages(run, run.prelimSlots, sc);
  RankAndKey(run, {.form = NumberForm::Rounded,
                   .teamLetters = "XBOYPHDTQARKLJ",
                   .speakerLetters = "WXBOYPHDTQARKLJ",
                   .speakers = 2,
                   .keyedSpeakers = sc,
                   .judgeSpeakers = sc,
                   .teamJudgeSpeakers = 2,
                   .ballotSlots = run.prelimSlots,
                   .byeBallots = run.prelimSlots});
}

void ComputeStandingsApda(Tournament& t) {
  StandingsRun run(t, Variant::Apda);
  run.prepare();
  // Every round is won or lost by the majority of the panel that judged it.
  run.tallyRecords([&](int team, int r) -> RoundResult {
    const int panel = PanelSize(t, team, r);
    t.PanelJudgeCount = static_cast<Int>(panel);
    const int d = run.decision1(team, r);
    if (d == 0 && run.outcome(team, r) == 1) return {1, 0};
    if (d == 0 && run.outcome(team, r) == 2) return {0, 1};
    return MajorityOfBallots(t, team, r, 1, panel);
  });
  const int sc = run.speakersCounted;
  ComputeBallotFigures(run, {.speakers = sc, .ranks = sc == 2, .averageSpeakers = 2, .panelMeans = true});
  if (run.usesLetter('J')) ComputeJudgeAverages(run, 1, sc);
  RankAndKey(run, {.form = NumberForm::CutWithZero,
                   .teamLetters = "XBOYPHDTQRKLJ",
                   .speakerLetters = "WXBOYPHDTQRKLJ",
                   .speakers = 2,
                   .keyedSpeakers = sc,
                   .judgeSpeakers = sc,
                   .teamJudgeSpeakers = 2,
                   .ballotSlots = 1,
                   .byeBallots = 3});
}

void ComputeStandingsPopper(Tournament& t) {
  StandingsRun run(t, Variant::Popper);
  run.prepare();
  run.tallyRecords([&](int team, int r) { return BallotRecord(run, team, r); });
  ComputeBallotFigures(run, {.speakers = 3, .ranks = true, .averageSpeakers = 3, .panelMeans = false});
  if (run.usesLetter('J')) ComputeJudgeAverages(run, run.prelimSlots, 3);
  RankAndKey(run, {.form = NumberForm::Cut,
                   .teamLetters = "XBOYPHDTQRKLJ",
                   .speakerLetters = "WXBOYPHDTQRKLJ",
                   .speakers = 3,
                   .keyedSpeakers = 3,
                   .judgeSpeakers = 3,
                   .teamJudgeSpeakers = 3,
                   .ballotSlots = run.prelimSlots,
                   .byeBallots = run.prelimSlots});
}

void ComputeStandingsKorea(Tournament& t) {
  StandingsRun run(t, Variant::Korea);
  run.prepare();
  if (t.ThroughRound < 1) return;
  // The record: a bye or forfeit code decides the round before any ballot;
  // otherwise the majority, whose ballots alone give the round's points.
  auto marks = std::make_unique<MajorityMarks>();
  run.tallyRecords([&](int team, int r) { return KoreaRecord(run, *marks, team, r); });
  ComputeKoreaFigures(run, *marks);
  RankAndKey(run, {.form = NumberForm::Cut,
                   .teamLetters = "XOYMPH",
                   .speakerLetters = "WXOYPH",
                   .speakers = 3,
                   .keyedSpeakers = 3,
                   .judgeSpeakers = 0,
                   .teamJudgeSpeakers = 0,
                   .ballotSlots = 0,
                   .byeBallots = 0});
}

}  // namespace kalv
