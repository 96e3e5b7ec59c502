// A preference sheet printed as a real PDF file: the header, the team's name
// and grid and the judge lines come out as text.

#include <gtest/gtest.h>

#include "../prefs/PrefsFixture.h"
#include "PdfText.h"
#include "data/print/PagedBackend.h"
#include "entry/PrefPrintouts.h"
#include "entry/PrefSheets.h"

namespace kalv::test {

namespace {

struct PrefSheetPdf : PrefsFixture {};

TEST_F(PrefSheetPdf, SheetReadsBackFromThePdf) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  setFormat('N', 1, 3);
  setLine(1, "Spring Open");
  addTeam(1, "Halven AB", "HA");
  addJudge(1, "Ostrand, Kai", 0, 6);
  addJudge(2, "Brell, Ada", 0, 2);
  BuildPrefJudgeList(t, false);
  t.CurrentTeam = 1;
  t.TeamJudgePref(1, 1) = 1;
  const std::string pdf = folder.file("sheet.pdf");
  {
    auto p = MakePdfPrinter(pdf);
    PrintThisPrefSheet(t, *p, true, {"1", "0", "0", "0", "0", "0"});
    EXPECT_FALSE(p->failed());
  }
  const std::string text = PdfText(pdf);
  for (const char* want : {"Spring Open", "Halven AB", "STRIKE", "A+ 2 Ostrand, Kai", "-- 1 Brell, Ada"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

}  // namespace
}  // namespace kalv::test
