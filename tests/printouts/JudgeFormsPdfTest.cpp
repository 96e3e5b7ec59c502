// Each judge form printed as a real PDF file: its title and rows come out
// as text.

#include <gtest/gtest.h>

#include "PdfText.h"
#include "JudgeFormsFixture.h"
#include "data/print/PagedBackend.h"
#include "printouts/ConflictForms.h"
#include "printouts/JudgePriority.h"
#include "printouts/RoomMoves.h"
#include "printouts/SelectionSheets.h"

namespace kalv::test {

namespace {

// Each form goes through the same path: print into a file in the test's folder, let the printer
// go, then read the file back with PdfText and search it. A missing string is reported together
// with the whole extracted text, and the remaining strings are still checked, since EXPECT does
// not end the test.
struct JudgeFormsPdf : JudgeFormsFixture {
  void expectText(const std::string& pdf, std::initializer_list<const char*> wanted) {
    const std::string text = PdfText(pdf);
    for (const char* want : wanted) EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
  }
};

TEST_F(JudgeFormsPdf, EachFormReadsBack) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  addJudge(1, "Ostrand, Kai", 401, 6);
  t.SchoolName[1] = "Halven";
  for (int r = 1; r <= 9; ++r) t.PrelimAvailability(1, r) = 1;
  teamWithSpeakers(1, "Halven AB", "Ada Brell", "Cy Dunn");
  teamWithSpeakers(2, "Marsh CD", "Eve Fry", "Gus Hale");
  t.RoomName[1] = Left("Hall 12", 16);
  t.RoomName[2] = Left("Annex 3", 16);
  pair(2, 1, 2);
  // The first index is the team and the second the round. Team 1 stays in room 1 for both rounds,
  // while team 2 goes from room 2 to room 1, so round 2 has one move to print: Marsh CD from Annex
  // 3 to Hall 12.
  t.DebateRoom(1, 1) = 1;
  t.DebateRoom(2, 1) = 2;
  t.DebateRoom(1, 2) = 1;
  t.DebateRoom(2, 2) = 1;

  const std::string sheet = folder.file("sheet.pdf");
  {
    SelectionSheetEditor e(t);
    e.activated();
    // The printer lives only inside this block, so it is destroyed before expectText opens the
    // file.
    auto pdf = MakePdfPrinter(sheet);
    PrintSelectionSheets(e, *pdf);
  }
  expectText(sheet, {"Spring Open", "Judge Selection Sheet For Division One", "Ostrand, Kai (Halven)", "Directions:"});

  const std::string conflict = folder.file("conflict.pdf");
  {
    auto pdf = MakePdfPrinter(conflict);
    PrintConflictForms(t, *pdf, kConflictInstructions);
  }
  expectText(conflict, {"Judge Conflict Sheet For Division One", "Halven AB (Ada Brell & Cy Dunn)", "Judge Name:"});

  const std::string moves = folder.file("moves.pdf");
  {
    auto pdf = MakePdfPrinter(moves);
    PrintRoomMoves(t, *pdf, 2, true, MoveOrder::FromRoom, false);
  }
  expectText(moves, {"Room Moves in All Divisions in Round 2", "Marsh CD (Eve Fry & Gus Hale)", "Annex 3", "Hall 12"});

  const std::string priority = folder.file("priority.pdf");
  {
    t.CurrentRound = 2;
    auto pdf = MakePdfPrinter(priority);
    PriorityOptions o;
    // The line counting units of judging is left out of a list of unused judges only, so that
    // default is turned off here.
    o.unusedOnly = false;
    PrintJudgePriority(t, *pdf, o);
  }
  expectText(priority, {"Judge Priority for Use For Division One", "Ostrand, Kai (Halven)", "Lost Rds of Commitment",
                        "units of judging now shown as available."});
}

}  // namespace
}  // namespace kalv::test
