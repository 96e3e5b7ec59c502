#include "standings/Standings.h"

#include "data/Codec.h"
#include "standings/BallotFigures.h"
#include "standings/KoreaFigures.h"
#include "standings/StandingsRun.h"

namespace kalv {

namespace {

// The record of a round: a bye or forfeit without a decision is one win or
// one loss. Otherwise one judge decides, two judges count ballot by ballot,
// three by their majority; in APDA the majority of the panel that judged.
standings::RoundResult BallotRecord(standings::StandingsRun& run, int team,
                                    const standings::TeamBallots<const Int>& decisions,
                                    const standings::TeamBallots<const float>& speaker1, int r) {
  Tournament& t = run.t;
  const int panel = run.variant == standings::Variant::Apda ? standings::PanelSize(speaker1, r) : t.PrelimJudges;
  if (run.variant == standings::Variant::Apda) t.PanelJudgeCount = static_cast<Int>(panel);
  const int d = run.decision1(team, r);
  if (d == 0 && run.outcome(team, r) == 1) return {1, 0};
  if (d == 0 && run.outcome(team, r) == 2) return {0, 1};
  if (run.variant == standings::Variant::Apda) return standings::MajorityOfBallots(decisions, r, 1, panel);
  switch (panel) {
    case 1: return standings::MajorityOfBallots(decisions, r, 1, 1);
    case 2: {
      standings::RoundResult res;
      for (int s = 1; s <= 2; ++s) {
        const int ds = decisions(r, s);
        if (ds == 1) ++res.wins;
        else if (ds == 2) ++res.losses;
      }
      return res;
    }
    case 3: return standings::MajorityOfBallots(decisions, r, 1, 3);
    default: return {};
  }
}

void RankAndKey(standings::StandingsRun& run, const standings::LetterRules& letters) {
  run.computeOppositionFigures();
  run.keyTeams(letters);
  run.sortAndReadBack();
}

// The formats whose figures are taken ballot by ballot: the main run, APDA
// (a round's panel means through slot 1) and Karl Popper (three speakers).
void RankBallotByBallot(Tournament& t, standings::Variant variant) {
  const bool apda = variant == standings::Variant::Apda, popper = variant == standings::Variant::Popper;
  standings::StandingsRun run(t, variant);
  run.prepare();
  // APDA reads each round's panel from the first speaker's points.
  standings::TeamBallots<const float> speaker1;
  int speaker1Team = 0;
  run.tallyRecords([&](int team, const standings::TeamBallots<const Int>& decisions, int r) {
    if (apda && team != speaker1Team) {
      speaker1 = standings::TeamBallots<const float>(t.Speaker1Points, team);
      speaker1Team = team;
    }
    return BallotRecord(run, team, decisions, speaker1, r);
  });
  const int counted = popper ? 3 : run.speakersCounted;  // speakers whose points count
  const int written = popper ? 3 : 2;                    // speakers with columns and averages
  const int slots = apda ? 1 : run.prelimSlots;          // ballot slots read after the counting
  standings::ComputeBallotFigures(run, {.speakers = counted,
                                        .ranks = popper || run.speakersCounted == 2,
                                        .averageSpeakers = written,
                                        .panelMeans = apda});
  if (run.usesLetter('J')) standings::ComputeJudgeAverages(run, slots, counted);
  // Only the main run acts on A (high-low points plus opposition wins).
  const bool actsOnA = variant == standings::Variant::Main;
  RankAndKey(run, {.form = apda     ? standings::NumberForm::CutWithZero
                           : popper ? standings::NumberForm::Cut
                                    : standings::NumberForm::Rounded,
                   .teamLetters = actsOnA ? "XBOYPHDTQARKLJ" : "XBOYPHDTQRKLJ",
                   .speakerLetters = actsOnA ? "WXBOYPHDTQARKLJ" : "WXBOYPHDTQRKLJ",
                   .speakers = written,
                   .keyedSpeakers = counted,
                   .judgeSpeakers = counted,
                   .teamJudgeSpeakers = written,
                   .ballotSlots = slots,
                   .byeBallots = apda ? 3 : run.prelimSlots,
                   .varianceAveragesMarker = popper});
}

}  // namespace

void ComputeStandings(Tournament& t) {
  switch (Col(t.TournLines[8], 4)) {
    case 'A': ComputeStandingsApda(t); return;
    case 'K': ComputeStandingsKorea(t); return;
    case 'P': ComputeStandingsPopper(t); return;
    default: RankBallotByBallot(t, standings::Variant::Main);
  }
}

void ComputeStandingsApda(Tournament& t) { RankBallotByBallot(t, standings::Variant::Apda); }

void ComputeStandingsPopper(Tournament& t) { RankBallotByBallot(t, standings::Variant::Popper); }

void ComputeStandingsKorea(Tournament& t) {
  standings::StandingsRun run(t, standings::Variant::Korea);
  run.prepare();
  if (t.ThroughRound < 1) return;
  // The record: a bye or forfeit code decides the round before any ballot;
  // otherwise the majority, whose ballots alone give the round's points.
  auto marks = std::make_unique<standings::MajorityMarks>();
  run.tallyRecords([&](int team, const standings::TeamBallots<const Int>& decisions, int r) {
    return KoreaRecord(run, *marks, team, decisions, r);
  });
  standings::ComputeKoreaFigures(run, *marks);
  RankAndKey(run, {.form = standings::NumberForm::Cut,
                   .teamLetters = "XOYMPH",
                   .speakerLetters = "WXOYPH",
                   .speakers = 3,
                   .keyedSpeakers = 3,
                   .judgeSpeakers = 0,
                   .teamJudgeSpeakers = 0,
                   .ballotSlots = 0,
                   .byeBallots = 0,
                   .varianceAveragesMarker = false});
}

}  // namespace kalv
