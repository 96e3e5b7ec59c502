#pragma once
// The round check: every fault of one division's round, frame by frame
// (teams, judges, rooms), and the judges who heard a team's school before.

#include <array>
#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv::displays {

// The fourteen frames of the check, in the order they are run.
enum CheckFrameId {
  kUnscheduledTeams,
  kTeamTooOften,
  kMetBefore,
  kSideProblem,
  kOwnSchool,
  kNoJudges,
  kJudgeTooOften,
  kJudgeBlocked,
  kJudgeHeardBefore,
  kJudgeRoundOff,
  kJudgeBlockedDivision,
  kNoRooms,
  kRoomTooOften,
  kRoomNotToUse,
  kCheckFrames
};

enum class Marks { None, Teams, Judges, Rooms };

struct CheckFrame {
  int problems = 0;
  Marks kind = Marks::None;
  std::vector<int> marked;  // entity numbers, ascending, each once
};

struct RoundCheckResult {
  std::string caption;
  std::array<CheckFrame, kCheckFrames> frames;
  std::vector<std::string> sameSchool;  // judge names, or the one row "OK"
};

// Runs every check on division d, round r. In format "K" the no-judge check
// looks at slot 1 alone and leaves PrelimJudges at 3 for the checks after it.
RoundCheckResult CheckRound(Tournament& t, int d, int r);

// "OK" for no problem, else "1 Problem", "2 Problems", ...
std::string ProblemText(int problems);
// The names a frame shows: trimmed team codes, judge or room names, at most
// `room` of them in ascending number order.
std::vector<std::string> MarkedNames(const Tournament& t, const CheckFrame& f, int room);

}  // namespace kalv::displays
