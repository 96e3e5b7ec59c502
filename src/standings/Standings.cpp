#include "standings/Standings.h"

#include "data/Codec.h"
#include "data/DebateDecision.h"
#include "standings/BallotFigures.h"
#include "standings/KoreaFigures.h"
#include "standings/StandingsRun.h"

namespace kalv {

namespace {

// The record of a round (RoundRecord): a bye or forfeit without a decision
// is one win or one loss. Otherwise one judge decides, two judges count
// ballot by ballot, three by the panel's decision; in APDA the decision of
// the panel that judged, whatever its size.
standings::RoundResult BallotRecord(standings::StandingsRun& run, int team,
                                    const standings::TeamBallots<const Int>& decisions,
                                    const standings::TeamBallots<const float>& speaker1, int r) {
  Tournament& t = run.t;
  const int panel = run.variant == standings::Variant::Apda ? standings::PanelSize(speaker1, r) : t.PrelimJudges;
  DebateBallots b;
  b.outcome = run.outcome(team, r);
  for (int s = 1; s <= kMaxSlot; ++s) b.decision[static_cast<std::size_t>(s - 1)] = decisions(r, s);
  if (run.variant != standings::Variant::Apda) {
    const WinsLosses w = RoundRecord(b, panel);
    return {w.wins, w.losses};
  }
  t.PanelJudgeCount = static_cast<Int>(panel);
  const WinsLosses code = RoundRecord(b, 0);  // a bye or forfeit without a decision: its code alone
  if (code.wins + code.losses > 0) return {code.wins, code.losses};
  const Decision d = PanelDecisionOf(b, panel);
  return {d == Decision::Won, d == Decision::Lost};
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
