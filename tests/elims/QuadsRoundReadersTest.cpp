// Round 9 held by the quads, read by every printout and file that reads a
// prelim round: its entries are the quads' seed positions, not teams, so
// what each prints or writes is the same whether the quads' positions are
// filled or not. A round 9 of a division's own is read like any other round:
// the same reader then shows it.

#include <QDateTime>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "QuadsFixture.h"
#include "data/print/RecordingBackend.h"
#include "exchange/XmlExport.h"
#include "printouts/BallotList.h"
#include "printouts/JudgePriority.h"
#include "printouts/RegListPrints.h"
#include "printouts/RoomMoves.h"
#include "printouts/RoundLabels.h"
#include "printouts/ScheduleText.h"
#include "printouts/TabSchedule.h"
#include "printouts/TeamCardPrints.h"
#include "printouts/TournSchedule.h"
#include "results/CedaReport.h"
#include "results/JudgeReports.h"
#include "results/PacketPages.h"
#include "results/PacketReports.h"
#include "results/ResultFiles.h"
#include "results/Sweepstakes.h"
#include "standings/Standings.h"

namespace kalv::test {

namespace {

// What a printout drew, one text a line (the date and time a report stamps
// on its page left out).
std::string Printed(const std::function<void(Printer&)>& print) {
  std::shared_ptr<PrintRecord> record;
  {
    auto printer = MakeRecordingPrinter(&record);
    print(*printer);
  }
  std::string out;
  for (const PrintedText& x : record->texts)
    if (x.text.rfind("Date:", 0) != 0) out += x.text + "\n";
  return out;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

std::string ListOf(const SortList& list) {
  std::string out;
  for (int i = 1; i <= list.count; ++i) out += list[i] + "\n";
  return out;
}

struct Reader {
  const char* what;
  std::function<std::string(Tournament&)> read;
  // Division 1's letter of its own round 9 in the case that has one.
  char ownLetter = 'P';
  friend void PrintTo(const Reader& r, std::ostream* os) { *os << r.what; }
};

// Division 1 plays four debates in round 9: teams 1-4 on the first side
// against teams 201-204, judges 1-4 and rooms 1-4, the first won by team 1 on
// points 28 to 27 and judged in flight C; either as the quads (seed positions
// 1-4 against 128-125) or as a prelim round of its own. Round 8 is paired
// alike with judge 5 and room 5. Division 2's teams 125-128 stand where the
// quads' lower positions stand.
struct QuadsRoundReaders : QuadsFixture, ::testing::WithParamInterface<Reader> {
  void SetUp() override {
    QuadsFixture::SetUp();
    setFormat('1', 2, 1);
    setPlan(2, "PPPPPPPPN");
    debates(4);
    for (int team = 125; team <= 128; ++team) addTeam(team, "Team " + std::to_string(team), 2);
    for (int u = 1; u <= 5; ++u) {
      addJudge(u);
      addRoom(u, "Room " + std::to_string(u));
      t.RoomBuilding[u] = static_cast<Int>(u);
      openData(t, kRoomFile).write(u, Left(t.RoomName[u], 16) + std::to_string(u));
    }
    for (int u = 1; u <= 4; ++u) {
      meet(8, u, 200 + u, 1);
      t.BallotJudge(u, 8, 1) = t.BallotJudge(200 + u, 8, 1) = 5;
      t.DebateRoom(u, 8) = t.DebateRoom(200 + u, 8) = 5;
      t.Speaker1Points(u, 8, 1) = 26;
      t.Speaker1Points(200 + u, 8, 1) = 25;
    }
    for (int team : {1, 2, 3, 4, 201, 202, 203, 204, 125})
      for (int j = 1; j <= 5; ++j) t.TeamJudgePref(team, j) = static_cast<Int>(j);
    t.CurrentDivision = 1;
    t.CurrentRound = kQuadsRound;
    t.ThroughRound = 8;
  }
  // Round 9's entries of index k (a team, or a seed position).
  void entries(int k, int opponent, int side, int judge, int room, int decision, float points) {
    t.Opponent(k, kQuadsRound) = static_cast<Int>(opponent);
    t.DebateSide(k, kQuadsRound) = static_cast<Int>(side);
    t.BallotJudge(k, kQuadsRound, 1) = static_cast<Int>(judge);
    t.DebateRoom(k, kQuadsRound) = static_cast<Int>(room);
    t.BallotDecision(k, kQuadsRound, 1) = static_cast<Int>(decision);
    t.Speaker1Points(k, kQuadsRound, 1) = points;
    t.Speaker2Points(k, kQuadsRound, 1) = points;
  }
  // The quads hold round 9: position u holds team u, position 129 - u team
  // 200 + u.
  void quadsRound() {
    setPlan(1, "PPPPPPPPQ");
    for (int u = 1; u <= 4; ++u) {
      entries(u, u, 1, u, u, u == 1 ? 1 : 0, u == 1 ? 28.0f : 0.0f);
      entries(QuadsOpposite(u), 200 + u, 2, u, u, u == 1 ? 2 : 0, u == 1 ? 27.0f : 0.0f);
    }
    t.DebateFlight(1, kQuadsRound) = t.DebateFlight(QuadsOpposite(1), kQuadsRound) = 3;
  }
  // Round 9 is division 1's own, with the letter given.
  void ownRound(char letter) {
    setPlan(1, std::string("PPPPPPPP") + letter);
    for (int u = 1; u <= 4; ++u) {
      entries(u, 200 + u, 1, u, u, u == 1 ? 1 : 0, u == 1 ? 28.0f : 0.0f);
      entries(200 + u, u, 2, u, u, u == 1 ? 2 : 0, u == 1 ? 27.0f : 0.0f);
    }
    t.DebateFlight(1, kQuadsRound) = t.DebateFlight(201, kQuadsRound) = 3;
  }
  // Empties every entry of round 9, as before it was paired or seeded.
  void emptyRoundNine() {
    for (int k = 1; k <= kMaxEntity; ++k) {
      t.Opponent(k, kQuadsRound) = t.DebateSide(k, kQuadsRound) = t.DebateRoom(k, kQuadsRound) = 0;
      t.RoundOutcome(k, kQuadsRound) = t.DebateFlight(k, kQuadsRound) = t.PullFlag(k, kQuadsRound) = 0;
      for (int s = 1; s <= kMaxSlot; ++s) {
        t.BallotJudge(k, kQuadsRound, s) = t.BallotDecision(k, kQuadsRound, s) = 0;
        t.Speaker1Points(k, kQuadsRound, s) = t.Speaker2Points(k, kQuadsRound, s) = 0;
      }
    }
  }
  // What the reader shows with round 9 as it stands, and then empty; each
  // read draws the same random keys (the standings' tie-breaks).
  std::pair<std::string, std::string> readFilledAndEmpty(const Reader& r) {
    const Int round = t.CurrentRound, division = t.CurrentDivision, through = t.ThroughRound;
    t.rng.seed(7);
    std::string filled = r.read(t);
    emptyRoundNine();
    t.CurrentRound = round, t.CurrentDivision = division, t.ThroughRound = through;
    t.rng.seed(7);
    return {filled, r.read(t)};
  }
};

TEST_P(QuadsRoundReaders, TheQuadsPositionsAreNoPrelimDebates) {
  quadsRound();
  const auto [filled, empty] = readFilledAndEmpty(GetParam());
  EXPECT_EQ(filled, empty) << "with the quads' positions filled:\n" << filled << "\nwithout:\n" << empty;
}

TEST_P(QuadsRoundReaders, AnOwnRoundNineIsRead) {
  ownRound(GetParam().ownLetter);
  const auto [filled, empty] = readFilledAndEmpty(GetParam());
  EXPECT_NE(filled, empty) << filled;
}

std::string BallotKeys(Tournament& t) {
  BuildBallotList(t, kAllDivisions, false);
  return ListOf(t.SortList1);
}

std::string TournamentSchedule(Tournament& t) {
  BuildScheduleList(t, ScheduleArrange::Room);
  const std::string keys = ListOf(t.SortList1);
  return keys + Printed([&](Printer& p) { PrintTournamentSchedule(t, p, TournScheduleOptions{}, 1); });
}

std::string FlightedSchedule(Tournament& t) {
  TournScheduleOptions o;
  o.flightC = RoundHasFlightC(t, t.CurrentRound);
  BuildFlightedScheduleList(t, ScheduleArrange::Team);
  const std::string keys = ListOf(t.SortList1) + ListOf(t.SortList2) + ListOf(t.SortList3);
  return keys + Printed([&](Printer& p) { PrintFlightedSchedule(t, p, o, false); });
}

std::string Labels(Tournament& t) {
  BuildLabelList(t, 0, false);
  return Printed([&](Printer& p) { PrintBallotLabels(t, p, LabelPrint{}); });
}

std::string RoomMoves(Tournament& t) {
  return Printed([&](Printer& p) { PrintRoomMoves(t, p, kQuadsRound, true, MoveOrder::ToRoom, false); });
}

std::string ScheduleCopy(Tournament& t) {
  ScheduleFileOptions o;
  o.tournamentCopy = true;
  return Lines(ScheduleFileLines(t, o));
}

std::string TabSchedule(Tournament& t) {
  BuildTabScheduleList(t, TabArrange::Rooms);
  return Printed([&](Printer& p) { PrintTabSchedule(t, p, TabScheduleOptions{}, 1); });
}

std::string BuildingList(Tournament& t) {
  return Printed([&](Printer& p) { PrintBuildingList(t, p, BuildingNames{"North", "South", "East", "West", "", ""}); });
}

std::string TeamCards(Tournament& t) {
  return Printed([&](Printer& p) { PrintTeamCards(t, p, TeamCardOptions{}); });
}

std::string JudgePriorityAllRounds(Tournament& t) {
  PriorityOptions o;
  o.allRounds = true;
  o.allDivisions = true;
  return Printed([&](Printer& p) { PrintJudgePriority(t, p, o); });
}

std::string JudgeGrid(Tournament& t) {
  return Printed([&](Printer& p) { PrintJudgeGrid(t, p, QDateTime(QDate(2024, 3, 1), QTime(9, 0))); });
}

std::string JudgeStatistics(Tournament& t) {
  const results::JudgeStats s = results::ComputeJudgeStats(t);
  std::string out;
  for (int j = 1; j <= 5; ++j)
    out += std::to_string(j) + ": " + std::to_string(s.prelimDebates[static_cast<std::size_t>(j)]) + " debates, " +
           std::to_string(s.ballotsDecided[static_cast<std::size_t>(j)]) + " decided, " +
           std::to_string(s.affWins[static_cast<std::size_t>(j)]) + " for the first side, " +
           std::to_string(s.pointEntries[static_cast<std::size_t>(j)]) + " points\n";
  return out;
}

std::string PrefExperiences(Tournament& t) {
  std::string out;
  for (int team : {1, 2, 201, 125}) {
    const results::PrefExperience x = results::TeamPrefExperience(t, team, t.TeamDivision[team]);
    out += std::to_string(team) + ": " + std::to_string(x.sum) + "/" + std::to_string(x.count) + "\n";
  }
  return out;
}

std::string SweepstakesRecords(Tournament& t) {
  const results::SweepstakesResult r = results::ComputeSweepstakes(t);
  std::string out;
  for (const auto& division : r.divisions)
    for (const auto& s : division) out += std::to_string(s.team) + " " + s.record() + "\n";
  return out;
}

std::string CedaPoints(Tournament& t) {
  results::CedaInputs in;
  in.sanctioned[1] = in.sanctioned[2] = true;
  const results::CedaPoints points = results::ComputeCedaPoints(t, in);
  std::string out;
  for (int team : {1, 2, 201, 125}) out += std::to_string(points[static_cast<std::size_t>(team)].prelim) + "\n";
  return out;
}

std::string XmlExport(Tournament& t) { return BuildXmlExport(t, XmlExportSite(1)).toStdString(); }

// The standings through round 9, which the result packets and the results
// text list.
void RankThroughRoundNine(Tournament& t) {
  t.ThroughRound = kQuadsRound;
  ComputeStandings(t);
}

std::string Packets(Tournament& t) {
  RankThroughRoundNine(t);
  return Printed([&](Printer& p) { results::PrintPacketPages(t, p, 1, 99, results::PacketOptions{}); });
}

std::string ResultsText(Tournament& t) {
  RankThroughRoundNine(t);
  return Lines(results::ResultsTextLines(t, false));
}

std::string CheckSheet(Tournament& t) {
  results::CheckSheetOptions o;
  o.round = kQuadsRound;
  o.allDivisions = true;
  return Printed([&](Printer& p) { results::PrintRoundCheckSheet(t, p, o); });
}

const Reader kReaders[] = {
    {"BallotList", BallotKeys},
    {"TournamentSchedule", TournamentSchedule},
    {"FlightedSchedule", FlightedSchedule},
    {"Labels", Labels},
    {"RoomMoves", RoomMoves},
    {"ScheduleCopy", ScheduleCopy},
    {"TabSchedule", TabSchedule},
    {"BuildingList", BuildingList},
    {"TeamCards", TeamCards},
    {"JudgePriority", JudgePriorityAllRounds},
    {"JudgeGrid", JudgeGrid},
    {"JudgeReport", JudgeStatistics},
    {"PrefExperience", PrefExperiences, 'H'},
    {"Sweepstakes", SweepstakesRecords},
    {"CedaPoints", CedaPoints},
    {"XmlExport", XmlExport},
    {"Packets", Packets},
    {"ResultsText", ResultsText},
    {"CheckSheet", CheckSheet},
};

INSTANTIATE_TEST_SUITE_P(EveryReader, QuadsRoundReaders, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<Reader>& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace kalv::test
