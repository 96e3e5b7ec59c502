// One page of each packet layout and packet-screen report as a real PDF
// file: its texts come back out.

#include "PdfText.h"
#include "ResultsFixture.h"
#include "data/print/PagedBackend.h"
#include "results/PacketPages.h"
#include "results/PacketReports.h"

namespace kalv::results {

namespace {

// Prints packet layouts and reports into real PDF files and searches the text that comes back out.
// One set of two teams serves all the jobs; a table pairs each job with the words its file must
// hold. The check covers presence, not position, so it complements the tests on the recording
// printer.
struct PacketPdf : test::ResultsFixture {
  std::string printed(const std::string& name, const std::function<void(Printer&)>& job) {
    const std::string path = folder.file(name + ".pdf");
    {
      auto pdf = MakePdfPrinter(path);
      job(*pdf);
      // PrintPacketPages leaves its document open, so it is ended here. The inner block then
      // destroys the printer before PdfText opens the file.
      pdf->endDoc();
    }
    return PdfText(path);
  }
};

TEST_F(PacketPdf, EachLayoutReadsBack) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  StoreTournLine(t, 13, "Q");
  setPlan(1, "PPPNNNNNNN");
  t.DivisionSettings(1, 3) = 2;
  // The empty first entry lets the team number serve as the index.
  const char* names[] = {"", "Alder", "Birch"};
  for (int i = 1; i <= 2; ++i) {
    addTeam(i, names[i]);
    speakers(i, std::string("Ann ") + names[i], std::string("Bo ") + names[i]);
    t.Speaker3Name[i] = std::string("Cy ") + names[i];
  }
  ranked({1, 2}, {0, 1});
  values(1, {"1-0", "55", "55"});
  t.JudgeName[5] = "Quill, Rae";
  t.MaxTeam = 2;
  t.Opponent(1, 1) = 2, t.Opponent(2, 1) = 1;
  t.DebateSide(1, 1) = 1, t.DebateSide(2, 1) = 2;
  t.TeamCode[2] = "BIRCH";
  for (int s = 1; s <= 3; ++s) t.BallotJudge(1, 1, s) = t.BallotJudge(2, 1, s) = 5;
  t.BallotDecision(1, 1, 1) = 1, t.BallotDecision(2, 1, 1) = 2;
  t.Speaker1Points(1, 1, 1) = 27.5f;
  struct Layout {
    std::string name;
    std::function<void(Printer&)> job;
    std::vector<const char*> wanted;
  };
  auto packet = [&](int judges, char format) {
    // Judges and format are captured by value because packet has returned by the time the job
    // runs; a reference to them would dangle.
    return [&, judges, format](Printer& p) {
      // The format is set when the job runs, not when the table is built, since the jobs share t
      // and an earlier one may have left another format behind.
      setFormat(format, 1, judges);
      PrintPacketPages(t, p, 1, 1, {});
    };
  };
  CheckSheetOptions check;
  check.teamOrder = true;
  EvidenceNotice notice;
  notice.night = "Friday";
  notice.place[0] = "Gym";
  const std::vector<Layout> layouts = {
      {"one_judge", packet(1, '1'), {"ROUND 1", "Alder", "Ann Alder", "AFF", "BIRCH", "27.5", "1st Seed"}},
      {"two_judges", packet(2, '1'), {"ROUND 3", "Birch", "Quill, Rae", "1-0"}},
      {"three_judges", packet(3, '1'), {"ROUND 2", "Bo Birch", "Quill, Rae"}},
      {"three_speakers", packet(1, 'P'), {"ROUND 1", "Cy Alder", "Aff", "Quill, Rae"}},
      {"ndt",
       [&](Printer& p) {
         setFormat('5');
         PrintNdtProgressReport(t, p, {});
       },
       {"Results After Round 6", "Alder", "Birch"}},
      {"check",
       [&](Printer& p) {
         setFormat('1');
         PrintRoundCheckSheet(t, p, check);
       },
       {"Double Check Sheet", "Alder", "Bo Birch", "27.5", "AFF -- Alder"}},
      {"notice",
       [&](Printer& p) { PrintEvidenceStorageNotice(t, p, notice); },
       {"Evidence Storage for Friday Night", "Gym"}},
  };
  for (const Layout& l : layouts) {
    // The layout's name becomes the file name, so names in the table must differ or one PDF would
    // replace another.
    const std::string text = printed(l.name, l.job);
    for (const char* want : l.wanted)
      EXPECT_NE(text.find(want), std::string::npos) << l.name << ": " << want << "\n" << text;
  }
}

}  // namespace
}  // namespace kalv::results
