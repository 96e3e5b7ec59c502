/*
 * Holds the fixed texts that explain how to set up the data source and lays them out on a printer.
 * PrintDatalinkInstructions takes its labels from DatalinkInstructionTexts, so a change to a text
 * there reaches the printout too.
 */
#include "exchange/DatalinkInstructions.h"

#include "data/print/Printer.h"
#include "data/print/WrapWords.h"

namespace kalv {

const std::array<std::string, 9>& DatalinkInstructionTexts() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::array<std::string, 9> texts = {
      "When you use the new Corvane Access upload into KALV you no longer need to store the database in the "
      "Access97 format.  Instead you create a datalink: a datalink tells your computer where the database is "
      "stored and gives the database a name by which KALV can find it.",
      "The file you download from the web may be named DT_ver2002.mdb.  The datalink must be named Debate -- "
      "exactly those 6 letters in order for KALV to find your data files.",
      "1. Select from the START menu, under PROGRAMS, the option for ADMINISTRATIVE TOOLS, then DATA SOURCES "
      "(ODBC).",
      "2. The ODBC Data Source Administrator opens.  Choose MS Access Database and click ADD.",
      "3. A window for creating a new data source opens.  Select the Microsoft Access Driver (*.mdb) and click "
      "FINISH.",
      "4. Type Debate as the Data Source Name.",
      "5. Click SELECT and locate the database you downloaded.",
      "6. Click OK, and OK again to close the ODBC Data Source Administrator.",
      "You may download the database again at any time without creating the datalink again, as long as you keep "
      "its name and store it in the same folder.  KALV does not use the Access database for any of its own "
      "operations.",
  };
  return texts;
}

// Starts and ends no page itself, and leaves the printer set to 12-point regular type.
void PrintDatalinkInstructions(Printer& p) {
  p.setFontName("Times New Roman");
  p.setFontSize(16);
  p.setFontBold(true);
  // The font must be set before this, because the caption's width depends on it. On a page 100
  // units wide, a caption of 60 starts at 20.
  p.moveTo((p.width() - p.textWidth(kDatalinkCaption)) / 2, 0);
  p.printLine(kDatalinkCaption);
  p.printLine();
  p.setFontSize(12);
  p.setFontBold(false);
  // A blank line follows each label, the last one included.
  for (const std::string& text : DatalinkInstructionTexts()) {
    for (const std::string& line : WrapWords(text, p.width(), p)) p.printLine(line);
    p.printLine();
  }
}

}  // namespace kalv
