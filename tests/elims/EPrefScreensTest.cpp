// The two elimination sheet screens offscreen, driven through their controls:
// the menu opens them, keys reach the sheet, the sheet is saved when left.

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ScreenDriver.h"
#include "../prefs/PrefsFixture.h"
#include "PdfText.h"
#include "data/Codec.h"
#include "data/MenuDispatch.h"
#include "data/print/PrinterSource.h"
#include "elims/screens/EPrefScreens.h"

namespace kalv::test {

namespace {

// Every test starts from three judges and one named team, so rows 0 to 2 of the sheet are judges 1
// to 3 and the search has one team to find.
struct EPrefScreens : PrefScreensFixture {
  void SetUp() override {
    PrefScreensFixture::SetUp();
    setFormat('N', 2, 1);
    addJudges(3, 1);
    addTeam(1, "Alpha", "AL");
  }
};

TEST_F(EPrefScreens, TheMenuOpensBoth) {
  for (const char* item : {"menuelimcs", "menuelimjp"})
    EXPECT_TRUE(ScreenManager::isBuilt(ScreenForMenuItem(t, item))) << item;
}

TEST_F(EPrefScreens, CircleStrikeSheetTypedAndSaved) {
  auto* s = open<frm7EPrefEntry>();
  ScreenDriver d(s);
  EXPECT_EQ(s->windowTitle(), kPrefSelectCaption);
  EXPECT_FALSE(d.get<QPushButton>("cmdPrintThisSheet")->isEnabled());
  EXPECT_FALSE(d.get<QRadioButton>("optDiv(2)")->isEnabled());
  // With no team open the boxes show the full allowances; one strike later the second strike box
  // reads 30 - 1 = 29.
  EXPECT_EQ(d.text("txtA(0)"), "60");
  EXPECT_EQ(d.text("txtStrikes(0)"), "30");
  d.fill("txtSearch", "alp");
  d.pressEnter("txtSearch");
  EXPECT_EQ(s->windowTitle(), "Enter Mutual Preference Sheet for 1 Alpha");
  d.key("txtRate(0)", Qt::Key_Comma);
  EXPECT_EQ(d.text("txtRate(0)"), "R");
  EXPECT_EQ(s->lastFocus(), "txtRate(1)");
  // Qt reports the same key code for the digit row and the keypad, so the modifier is what marks
  // this as the keypad's 3.
  d.key("txtRate(1)", Qt::Key_3, Qt::KeypadModifier);
  EXPECT_EQ(d.text("txtRate(1)"), "S");
  EXPECT_EQ(d.text("txtA(1)"), "1");
  EXPECT_EQ(d.text("txtStrikes(2)"), "29");
  {
    // Printing the sheet saves it.
    RecordingPrinters printers;
    d.click("cmdPrintThisSheet");
    ASSERT_EQ(printers.runs.size(), 1u);
    EXPECT_NE(printers.last().find("[R]"), nullptr);
  }
  // Judge 3 is still unrated, a trailing blank that Trim drops, which leaves two marks.
  EXPECT_EQ(Trim(record(kEPrefFile, 1)), "RS");
  // Rated after the print has saved, so the 2 read back below can come only from the save on
  // leaving.
  d.key("txtRate(2)", Qt::Key_N);
  EXPECT_TRUE(clickAndClose(s, "cmdMainMenu"));
  EXPECT_EQ(t.ScreenOpen, 0);
  auto r = reload();
  EXPECT_EQ(r->TeamJudgeElimPref(1, 3), 2);
  delete manager->mainMenu();
}

// A print whose printer cannot be opened says so, naming the file; the
// sheet that printing would have saved is not saved by it.
TEST_F(EPrefScreens, AFailedPrintSaysSoAndSavesNothing) {
  // One message for each of the three print buttons.
  dialogs.messagesAllowed = 3;
  auto* s = open<frm7EPrefEntry>();
  ScreenDriver d(s);
  d.fill("txtSearch", "alp");
  d.pressEnter("txtSearch");
  // This rating stays unsaved: a save by any of the buttons would change the record compared at
  // the end.
  d.key("txtRate(0)", Qt::Key_Comma);
  const std::string stored = record(kEPrefFile, 1);
  UnopenablePrinters failing(folder.path());
  for (const char* button : {"cmdPrintThisSheet", "Command1", "Command2"}) {
    SCOPED_TRACE(button);
    // Counted before the click, so that an earlier button's message cannot pass for this one's.
    const std::size_t shown = dialogs.messages.size();
    d.click(button);
    EXPECT_TRUE(failing.reported(dialogs, shown));
  }
  EXPECT_EQ(failing.asked, 3);
  EXPECT_EQ(record(kEPrefFile, 1), stored);
  delete s;
}

TEST_F(EPrefScreens, SixRatingSheetImportAndCounts) {
  // Five counts of three characters follow 15 blanks; the first, 2, shows in box 0.
  setLine(37, std::string(15, ' ') + "  2  0  0  0  1");
  auto* s = open<frm7EPrefEntry16>();
  ScreenDriver d(s);
  EXPECT_EQ(s->windowTitle(), kPrefSelectCaption);
  EXPECT_EQ(d.text("txtRatings(0)"), "2");
  EXPECT_TRUE(d.get<QPushButton>("cmdImportFloppy")->isEnabled());
  // 401 opens team 1 (400 + team number); judge 1 gets rating 1 and judge 2 rating 6.
  putFile(folder.file("sheet.txt"), "401 Alpha\r\n001 1\r\n002 6\r\nZZZ\r\n");
  dialogs.files.push_back(folder.file("sheet.txt"));
  d.click("cmdImportFloppy");
  EXPECT_EQ(s->windowTitle(), "Enter Mutual Preference Sheet for 1 Alpha");
  EXPECT_EQ(d.text("txtRate(0)"), "A+");
  EXPECT_EQ(d.text("txtRate(1)"), "S");
  EXPECT_EQ(d.text("txtHave(0)"), "1");
  EXPECT_EQ(d.text("txtHave(4)"), "1");
  // The import has already saved the sheet, before the screen is left.
  EXPECT_EQ(Trim(record(kEPrefFile, 1)), "16");
  d.type("txtRate(2)", "4");
  EXPECT_EQ(d.text("txtRate(2)"), "B");
  d.get<QLineEdit>("txtRatings(3)")->setText("9");
  EXPECT_TRUE(clickAndClose(s, "cmdMainMenu"));
  auto r = reload();
  EXPECT_EQ(r->TeamJudgeElimPref(1, 3), 4);
  // Box 3 is the fourth count: 15 + 3 * 3 characters come before it, so it starts at column 25.
  EXPECT_EQ(Field(r->TournLines[37], 25, 3), "  9");
  delete manager->mainMenu();
}

}  // namespace
}  // namespace kalv::test
