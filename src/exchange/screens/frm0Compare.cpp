/*
 * Compares the tournament in memory with a second results file from the data folder and lists the
 * differences. The click checks that the file exists, reads as many team records as the tournament
 * has, decodes them into a second result set and adds one list row per line of the comparison. The
 * screen itself writes no results.
 */
#include "exchange/screens/frm0Compare.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/EntityRanges.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "exchange/ResultCompare.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

frm0Compare::frm0Compare(Session& s) : KalvScreen(s, "frm0Compare", "Compare Two NDT Datasets") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  lstReport_ = new QListWidget(body);
  lstReport_->setObjectName("lstReport");
  lstReport_->setMinimumHeight(360);
  lay->addWidget(lstReport_, 1);

  auto* buttons = new QHBoxLayout;
  auto* compare = Button(this, "Command1", "Compare PResult.Dat to PResult1.Dat");
  auto* menu = Button(this, "cmdMainMenu", "Return to Main Menu");
  buttons->addWidget(compare);
  buttons->addWidget(menu);
  pinBelow(buttons);

  connect(compare, &QPushButton::clicked, this, [this] { CompareResultSets(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

// The whole comparison runs inside guarded, and the return for a missing file leaves only the
// lambda. The rows are added last, so a stop at the missing file leaves the list as it was.
void frm0Compare::CompareResultSets() {
  guarded([this] {
    Tournament& tr = t();
    const std::string path = tr.dataPath(kSecondResultFile);
    // A missing second file would make every ballot a difference: say so
    // instead, and leave the folder as it is (no empty file is created).
    if (!fileExists(path)) {
      dialogs().pathMessage(PathMessage()
                                .text("KALV cannot find the second data set ")
                                .path(path)
                                .text(".  Copy the second PResult.DAT into the KALVData folder under the name "
                                      "PResult1.DAT and compare again."),
                            Icon::Exclamation);
      return;
    }
    const int last = LastTeam(tr);
    // Team records are read as one block from record 1 to the last team, so a last team of 40
    // reads records 1 to 40. With no teams the file is not read, and the decoder gets an empty
    // string with a count of 0.
    const std::string bytes = last > 0 ? RecordFile(path, kPResultFile.length).readBlock(1, last) : std::string();
    auto second = ReadSecondResultSet(bytes, last);
    for (const std::string& line : CompareResultLines(tr, *second)) lstReport_->addItem(toQt(line));
  });
}

KALV_REGISTER_SCREEN(frm0Compare)

}  // namespace kalv
