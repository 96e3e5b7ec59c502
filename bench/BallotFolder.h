#pragma once
// A data folder for the save benchmarks, and one ballot saved as the ballot
// screen saves it: a debate of round 2 between teams 1 and 2.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ballots/SingleBallot.h"
#include "data/Dialogs.h"
#include "data/FileSet.h"
#include "data/SaveJournal.h"
#include "data/Savers.h"
#include "data/Tournament.h"
#include "entry/TeamEntry.h"

namespace kalv::bench {

struct NoDialogs : DialogService {
  void message(const std::string&, Icon) override {}
  bool askYesNo(const std::string&, Icon) override { return true; }
  std::optional<std::string> inputText(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> openFileName(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> saveFileName(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> chooseFolder(const std::string&) override { return std::nullopt; }
  [[noreturn]] void endProgram() override { std::abort(); }
};

// A formatted tournament in a folder of its own below the temporary folder,
// removed with the object.
struct BenchFolder {
  std::string path;
  std::unique_ptr<Tournament> t = makeTournament();
  NoDialogs dialogs;
  explicit BenchFolder(const char* name) {
    path = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    FormatAllFiles(*t, path);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  ~BenchFolder() {
    // The journal goes with the run, as at the program's end.
    CheckpointJournal();
    std::filesystem::remove_all(path);
  }
};

// Teams 1 and 2, and their debate of round 2.
inline void PrepareBallotDebate(Tournament& t, DialogService& dialogs) {
  for (int n = 1; n <= 2; ++n) {
    t.CurrentTeam = static_cast<Int>(n);
    TeamEditor e(t, dialogs);
    e.f.name = "Team " + std::to_string(n);
    e.f.abbrev = "T" + std::to_string(n);
    e.f.speaker[0] = "First Speaker";
    e.f.speaker[1] = "Second Speaker";
    e.f.schoolNumber = std::to_string(400 + n);
    e.f.division = "1";
    e.SaveTeam();
  }
  t.CurrentRound = 2;
  t.Opponent(1, 2) = 2;
  t.Opponent(2, 2) = 1;
  t.DebateSide(1, 2) = 1;
  t.DebateSide(2, 2) = 2;
  SaveDebate(t, 1, 2);
}

// The ballot of that debate, as the screen saves it (pass by pass the
// decision, a point and a name change); with `names` the speakers' names too.
inline void SaveOneBallot(Tournament& t, int pass, bool names) {
  t.SelectedAff = 1;
  t.SelectedNeg = 2;
  TypedDecisions typed;
  ballots::RecordDecision(t, typed, pass % 2 == 0);
  const BallotBoxes boxes{{"28.5", pass % 2 ? "27" : "27.5", "27", "26.5"}, {"1", "2", "3", "4"}};
  if (names) t.ScreenOption = kScreenOptionSpeakerNames;
  ballots::SaveBallot(t, "Aff: T1", boxes,
                      {"First " + std::to_string(pass), "Second Speaker", "First Speaker", "Second Speaker"}, typed);
}

}  // namespace kalv::bench
