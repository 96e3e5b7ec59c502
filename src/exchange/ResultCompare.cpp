/*
 * Decodes a second results file into ballot tables and lists, as sentences, where it differs from
 * the ballots the tournament holds. ReadSecondResultSet fills set 2 first; CompareResultLines then
 * walks both sets by team, round and ballot, and looks up speaker names only where points differ.
 * The tournament is only read.
 */
#include "exchange/ResultCompare.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv {

namespace {
// The word a difference line gives a decision.
const char* ComparedDecisionWord(int decision) { return decision == 1 ? "Winning" : decision == 2 ? "Losing" : ""; }
}  // namespace

std::unique_ptr<SecondResultSet> ReadSecondResultSet(std::string_view bytes, int teams) {
  auto set = std::make_unique<SecondResultSet>();
  const std::size_t length = static_cast<std::size_t>(kPResultFile.length);
  teams = std::clamp(teams, 0, kMaxEntity);
  for (int team = 1; team <= teams; ++team) {
    const std::size_t start = static_cast<std::size_t>(team - 1) * length;
    // With records of 550, team 3 starts at byte 1100. The stop must come before substr, which
    // throws for a start past the end.
    if (start >= bytes.size()) break;
    std::string_view rec = bytes.substr(start, length);
    for (int r = 1; r <= kMaxRound; ++r)
      for (int b = 1; b <= kMaxSlot; ++b) {
        set->SecondBallotDecision(team, r, b) = ValInt(FieldView(rec, PrelimDecisionColumn(r, b), 1));
        // Narrowed to float because CompareResultLines tests for exact equality with float tables:
        // 27.3 as a double would not equal 27.3 as a float.
        set->SecondSpeaker1Points(team, r, b) = static_cast<float>(Val(FieldView(rec, PrelimPointsColumn(1, r, b), 5)));
        set->SecondSpeaker2Points(team, r, b) = static_cast<float>(Val(FieldView(rec, PrelimPointsColumn(2, r, b), 5)));
      }
  }
  return set;
}

ComparedSpeakers SpeakersFromTeamFile(const Tournament& t, int team) {
  std::string rec = openData(t, kTeamFile).read(team);
  return {Trim(Field(rec, 33, 24)), Trim(Field(rec, 57, 24))};
}

std::vector<std::string> CompareResultLines(const Tournament& t, const SecondResultSet& second,
                                            SpeakerLookup speakers) {
  std::vector<std::string> lines;
  // Set 2 must have been read for at least this many teams, or the ballots of the later ones are
  // compared with empty ones.
  const int last = LastTeam(t);
  for (int team = 1; team <= last; ++team) {
    const std::string teamName = Trim(t.TeamName[team]);
    // Round 9 is not compared.
    for (int r = 1; r <= 8; ++r)
      for (int b = 1; b <= kMaxSlot; ++b) {
        const int judge = t.BallotJudge(team, r, b);
        const std::string judgeName = IsEntity(judge) ? Trim(t.JudgeName[judge]) : std::string();
        const std::string head = "Round" + Str(r) + ": " + judgeName + ": " + "Set 1 shows " + teamName;
        const int d1 = t.BallotDecision(team, r, b), d2 = second.SecondBallotDecision(team, r, b);
        // One ballot can give up to three lines: this one and one for each speaker. A decision
        // other than 1 or 2 leaves its word blank.
        if (d1 != d2)
          lines.push_back(head + " as " + ComparedDecisionWord(d1) + " and Set 2 shows them as " +
                          ComparedDecisionWord(d2));
        const float p1[2] = {t.Speaker1Points(team, r, b), t.Speaker2Points(team, r, b)};
        const float p2[2] = {second.SecondSpeaker1Points(team, r, b), second.SecondSpeaker2Points(team, r, b)};
        for (int s = 0; s < 2; ++s) {
          if (p1[s] == p2[s]) continue;
          ComparedSpeakers names = speakers(t, team);
          lines.push_back(head + " (" + (s == 0 ? names.first : names.second) + ") " + " as " + StrSingle(p1[s]) +
                          " and Set 2 shows " + StrSingle(p2[s]));
        }
      }
  }
  // The result is never empty, so a caller cannot test for agreement with empty().
  if (lines.empty()) lines.emplace_back(kNoResultDifferences);
  return lines;
}

}  // namespace kalv
