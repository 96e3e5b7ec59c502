// Each standings printout as a real PDF file: its title and lines come out
// as text.

#include "PdfText.h"
#include "ResultsFixture.h"
#include "data/print/PagedBackend.h"
#include "results/FourPersonOrder.h"
#include "results/JudgeReports.h"
#include "results/SpeakerOrderPrint.h"
#include "results/TeamOrderPrint.h"

namespace kalv::results {

namespace {

// Standings are printed through the real PDF printer and read back as text, which shows that a
// layout survives the trip to a file. One division of four teams feeds the whole table of layouts,
// and a layout passes when its wanted texts turn up somewhere in its file. Positions and line
// order are not looked at here.
struct ResultsPdf : test::ResultsFixture {
  // Prints one layout to a PDF file and reads its text back.
  std::string printed(const char* name, const std::function<void(Printer&)>& job) {
    const std::string path = folder.file(std::string(name) + ".pdf");
    {
      // The inner block destroys the printer before the file is read, so the PDF is complete by
      // then.
      auto pdf = MakePdfPrinter(path);
      job(*pdf);
    }
    return PdfText(path);
  }
  void setUpDivision() {
    StoreTournLine(t, 13, "Q");
    const char* names[] = {"", "Alder", "Birch", "Cedar", "Dogwood"};
    for (int i = 1; i <= 4; ++i) {
      addTeam(i, names[i]);
      speakers(i, std::string("Ann ") + names[i], std::string("Bo ") + names[i]);
    }
    // The fixture counts six rounds, so losses of 0 to 3 leave the teams with 6, 5, 4 and 3 wins.
    ranked({1, 2, 3, 4}, {0, 1, 2, 3});
    // A pair is a team and one of its two speakers. The order is Ann Alder, Ann Birch, Bo Alder,
    // Ann Cedar.
    speakerOrder({{1, 1}, {2, 1}, {1, 2}, {3, 1}});
    t.JudgeName[5] = "Quill, Rae";
    t.MaxTeam = 4;
    // Has to reach 5, the slot that holds the only named judge, who also decided the one debate.
    t.MaxJudge = 5;
    t.Opponent(1, 1) = 2;
    t.Opponent(2, 1) = 1;
    t.DebateSide(1, 1) = 1;
    t.DebateSide(2, 1) = 2;
    t.BallotJudge(1, 1, 1) = t.BallotJudge(2, 1, 1) = 5;
    t.BallotDecision(1, 1, 1) = 1;
    t.BallotDecision(2, 1, 1) = 2;
  }
};

TEST_F(ResultsPdf, EachLayoutReadsBack) {
  // Reading the text back needs an outside program, so a machine without it skips the test instead
  // of failing.
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  setUpDivision();
  TeamPrintOptions teamOptions;
  teamOptions.limit = "99";
  // The limit is far above the four ranked speakers, so it cuts nobody. Schools are off, which is
  // why the wanted text is "Ann Alder (Alder)" with no school after the team.
  const SpeakerPrintOptions speakerOptions{"999", false};
  struct Layout {
    const char* name;
    std::function<void(Printer&)> job;
    std::vector<const char*> wanted;
  };
  // The jobs hold the options by reference and run only in the loop below, so the options must
  // outlive this table. No team is locked to a side here, so the side lists are checked by their
  // headings alone.
  const std::vector<Layout> layouts = {
      {"team_order", [&](Printer& p) { PrintTeamOrder(t, p, teamOptions); }, {"Prelim Contestants", "1. Alder"}},
      {"top_teams", [&](Printer& p) { PrintTopTeams(t, p, teamOptions); }, {"Top 12 Prelim Contestants", "Birch"}},
      {"qualifiers",
       [&](Printer& p) { PrintElimQualifiers(t, p, teamOptions); },
       {"Qualifiers for Elimination Rounds", "Cedar"}},
      {"posting", [&](Printer& p) { PrintPostingList(t, p, teamOptions); }, {"Prelim Contestant Records", "Dogwood"}},
      {"speakers",
       [&](Printer& p) { PrintSpeakerOrder(t, p, speakerOptions); },
       {"Prelim Speakers in Order", "Ann Alder (Alder)"}},
      {"top_ten", [&](Printer& p) { PrintTopTenSpeakers(t, p, speakerOptions); }, {"Top Ten Speakers", "Bo Alder"}},
      {"top_twenty",
       [&](Printer& p) { PrintTopTwentySpeakers(t, p, speakerOptions); },
       {"Top Twenty Speakers", "Ann Birch"}},
      {"aff_speakers", [&](Printer& p) { PrintAffSpeakers(t, p, speakerOptions); }, {"Affirmative Speakers in Order"}},
      {"neg_speakers", [&](Printer& p) { PrintNegSpeakers(t, p, speakerOptions); }, {"Negative Speakers in Order"}},
      {"pod", [&](Printer& p) { PrintPodOrder(t, p, teamOptions, 1); }, {"Team Order for Pod 1"}},
      {"four_person", [&](Printer& p) { PrintFourPersonTeams(t, p); }, {"Top Four Person Teams"}},
      {"experience", [&](Printer& p) { PrintPrefExperienceReport(t, p); }, {"Spring Classic"}},
      {"judges", [&](Printer& p) { PrintJudgeReport(t, p, 0, false); }, {"Judge Report", "Quill, Rae"}},
      {"sides", [&](Printer& p) { PrintSideReport(t, p); }, {"Percent of Affirmative Wins"}},
  };
  for (const Layout& l : layouts) {
    const std::string text = printed(l.name, l.job);
    for (const char* want : l.wanted)
      EXPECT_NE(text.find(want), std::string::npos) << l.name << ": " << want << "\n" << text;
  }
}

}  // namespace
}  // namespace kalv::results
