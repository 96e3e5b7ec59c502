// The block, rating, pool and sheet screens offscreen, driven through their
// controls as the operator would.

#include <filesystem>
#include <functional>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "ScreenDriver.h"
#include "PdfText.h"
#include "PrefsFixture.h"
#include "data/Codec.h"
#include "data/MenuDispatch.h"
#include "data/shell/screens/ShellFlow.h"
#include "data/print/PrinterSource.h"
#include "entry/screens/BlockScreens.h"
#include "entry/screens/PrefSheetScreens.h"
#include "entry/screens/RatingsScreens.h"
#include "data/print/PrinterSource.h"

namespace kalv::test {

namespace {

struct PrefScreens : PrefScreensFixture {
  void SetUp() override {
    PrefScreensFixture::SetUp();
    setFormat('N', 1, 3);
  }
};

TEST_F(PrefScreens, EveryScreenIsOnTheMenu) {
  for (const char* item : {"menu3e1", "menu3e2", "menuejr", "menu456", "menuetr", "menuSPJPR", "menu3f"})
    EXPECT_TRUE(ScreenManager::isBuilt(ScreenForMenuItem(t, item))) << item;
  setLine(15, "3");
  t.CurrentDivision = 1;
  EXPECT_EQ(ScreenForMenuItem(t, "menu3f"), "frm3EnterPref9");
  SelectMenuItem(session, "menuetr");
  auto* ratings = dynamic_cast<frm3EnterRatings*>(manager->find("frm3EnterRatings"));
  ASSERT_NE(ratings, nullptr);
  ratings->onActivated();
  EXPECT_EQ(ratings->windowTitle(), "Enter Ratings For Teams");
  EXPECT_TRUE(clickAndClose(ratings, "cmdMainMenu"));
  EXPECT_EQ(t.ScreenOpen, 0);
}

TEST_F(PrefScreens, TypedSheetIsThereAfterARestart) {
  addJudges(5);
  addTeam(1, "Alpha", "AL");
  addTeam(2, "Beta", "BE");
  setLine(37, "  2");
  auto* s = open<frm3EnterPrefSheets>();
  ScreenDriver d(s);
  EXPECT_EQ(s->windowTitle(), kPrefSelectCaption);
  EXPECT_FALSE(d.get<QPushButton>("cmdCopy")->isEnabled());
  d.enter("txtSearch");
  d.type("txtSearch", "beta");
  d.pressEnter("txtSearch");
  EXPECT_EQ(s->windowTitle(), "Enter Mutual Preference Sheet for 2 Beta");
  // The first page shows the threshold as it stood before its count: head count.
  EXPECT_EQ(d.text("txtJudge(0)"), "Judge 001");
  EXPECT_EQ(s->lastFocus(), "txtRate(0)");
  d.type("txtRate(0)", "1");
  EXPECT_EQ(d.text("txtRate(0)"), "A+");
  EXPECT_EQ(s->lastFocus(), "txtRate(1)");
  d.type("txtRate(1)", "3");
  d.type("txtRate(2)", "6");
  EXPECT_EQ(d.text("txtRate(2)"), "S");
  d.type("txtRate(3)", "b");  // no category: nothing stored
  EXPECT_EQ(d.text("txtRate(3)"), "");
  EXPECT_EQ(d.text("txtHave(0)"), "1");
  EXPECT_EQ(d.text("txtHave(5)"), "1");
  d.get<QLineEdit>("txtRatings(0)")->setText("4");
  // A key let go that this box never saw pressed is no key of the screen.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  d.get<QLineEdit>("txtRate(4)")->setText("5");
  QApplication::sendEvent(d.get("txtRate(4)"), &release);
  EXPECT_EQ(t.TeamJudgePref(2, 5), 0);

  EXPECT_TRUE(clickAndClose(s, "cmdMainMenu"));
  auto r = reload();
  EXPECT_EQ(r->TeamJudgePref(2, 1), 1);
  EXPECT_EQ(r->TeamJudgePref(2, 2), 3);
  EXPECT_EQ(r->TeamJudgePref(2, 3), 6);
  EXPECT_EQ(r->TeamJudgePref(2, 4), 0);
  EXPECT_EQ(Field(r->TournLines[37], 1, 3), "  4");
  delete manager->mainMenu();
}

TEST_F(PrefScreens, NinePointSheetAndTheLaterButtons) {
  addJudges(3);
  addTeam(1, "Alpha", "AL");
  auto* s = open<frm3EnterPref9>();
  ScreenDriver d(s);
  EXPECT_FALSE(d.get("cmdEqualize")->isVisibleTo(s));
  d.fill("txtSearch", "1");
  d.click("cmdSearch");
  d.type("txtRate(0)", "9");
  EXPECT_EQ(d.text("txtRate(0)"), "9");
  d.type("txtRate(1)", "4");
  {
    // Printing every sheet goes to the printer the operator picks; a cancelled
    // print dialog prints nothing and keeps the screen.
    RecordingPrinters printers;
    printers.cancel = true;
    d.click("Command1");
    EXPECT_EQ(printers.asked, 1);
    EXPECT_TRUE(printers.runs.empty());
    printers.cancel = false;
    d.click("Command1");
    ASSERT_EQ(printers.runs.size(), 1u);
    std::string text;
    for (const PrintedText& item : printers.last().texts) text += item.text + "\n";
    EXPECT_NE(text.find("Alpha"), std::string::npos) << text;
  }
  // Leaving by the activation of another screen saves the sheet.
  s->otherScreenActivated();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto r = reload();
  EXPECT_EQ(r->TeamJudgePref(1, 1), 9);
  EXPECT_EQ(r->TeamJudgePref(1, 2), 4);
}

// The e-mail sheet buttons of both sheet screens name the file they write
// and the folder it goes to, the data folder, not a drive the program does
// not write.
TEST_F(PrefScreens, EmailSheetButtonsNameTheFileTheyWrite) {
  addJudges(3);
  addTeam(1, "Alpha", "AL");
  auto sixScreen = [this]() -> QWidget* { return open<frm3EnterPrefSheets>(); };
  auto nineScreen = [this]() -> QWidget* { return open<frm3EnterPref9>(); };
  for (const auto& make : {std::function<QWidget*()>(sixScreen), std::function<QWidget*()>(nineScreen)}) {
    std::filesystem::remove(t.dataPath("EmailBlank"));
    QWidget* s = make();
    SCOPED_TRACE(s->objectName().toStdString());
    const std::string caption = ScreenDriver(s).get<QPushButton>("cmdCreateEmail")->text().toStdString();
    EXPECT_NE(caption.find("EmailBlank"), std::string::npos) << caption;
    EXPECT_NE(caption.find("KALVData"), std::string::npos) << caption;
    EXPECT_EQ(QString::fromStdString(caption).indexOf("c:\\", 0, Qt::CaseInsensitive), -1) << caption;
    EXPECT_TRUE(clickAndClose(s, "cmdCreateEmail"));
    EXPECT_TRUE(fileExists(t.dataPath("EmailBlank")));
  }
}

// A print whose printer cannot be opened says so, naming the file: the
// screen image of the pool screen and the sheets of the nine-point screen.
TEST_F(PrefScreens, AFailedPrintSaysSo) {
  dialogs.messagesAllowed = 2;
  addJudges(3);
  addTeam(1, "Alpha", "AL");
  UnopenablePrinters failing(folder.path());
  auto* pool = open<frm3SpeedJudgePrelim>();
  auto* sheets = open<frm3EnterPref9>();
  for (const auto& [screen, button] : {std::pair<QWidget*, const char*>{pool, "cmdPrint"}, {sheets, "Command1"}}) {
    SCOPED_TRACE(button);
    const std::size_t shown = dialogs.messages.size();
    ScreenDriver(screen).click(button);
    EXPECT_TRUE(failing.reported(dialogs, shown));
  }
  EXPECT_EQ(failing.asked, 2);
  delete pool;
  delete sheets;
}

TEST_F(PrefScreens, JudgeBlocksScreen) {
  addSchool(401, "North High");
  addTeam(1, "North A", "NA", 401);
  addJudge(1, "Adams");
  auto* s = open<frm3EnterJudgeBlocks>();
  ScreenDriver d(s);
  EXPECT_FALSE(d.get<QPushButton>("cmdStore")->isEnabled());
  d.fill("txtSearchA", "North");
  d.click("cmdSearchTeam");
  d.leave("cmdSearchTeam");  // the next name search starts from the first judge
  d.fill("txtSearchB", "adams");
  d.click("cmdSearchB1");
  EXPECT_TRUE(d.get<QPushButton>("cmdStore")->isEnabled());
  d.click("cmdStore");
  EXPECT_EQ(d.get<QLabel>("labBlock(0)")->text(), "Adams");
  EXPECT_EQ(d.get<QLabel>("labLast")->text(), "Last Entry: North A blocked against Adams");
  d.fill("txtSearchB", "Nobody");
  d.click("cmdSearchB1");
  EXPECT_EQ(s->beeps(), 1);
  EXPECT_TRUE(clickAndClose(s, "cmdMainMenu"));
  EXPECT_EQ(reload()->TeamJudgeBlock(1, 1), 1);
  delete manager->mainMenu();
}

TEST_F(PrefScreens, TeamBlocksScreen) {
  addTeam(1, "Alpha", "AL");
  addTeam(2, "Beta", "BE");
  auto* s = open<frm3EnterTeamBlocks>();
  ScreenDriver d(s);
  EXPECT_FALSE(d.get<QPushButton>("cmdSearchT")->isEnabled());
  d.fill("txtSearchA", "1");
  d.click("cmdSearchA");
  EXPECT_EQ(d.text("txtSearchResultA"), "1 Alpha");
  d.fill("txtSearchT", "2");
  d.click("cmdSearchT");
  d.click("cmdStoreT");
  EXPECT_EQ(d.get<QLabel>("labBlock(0)")->text(), "Beta");
  EXPECT_TRUE(clickAndClose(s, "cmdMainMenu"));
  EXPECT_EQ(reload()->TeamTeamBlock(1, 2), 1);
  delete manager->mainMenu();
}

TEST_F(PrefScreens, RatingsScreenTypesOneKeyAJudge) {
  addJudges(3);
  t.ModeCode = 1;
  auto* s = open<frm3EnterRatings>();
  ScreenDriver d(s);
  EXPECT_EQ(s->windowTitle(), "Enter Ratings For Judges");
  EXPECT_FALSE(d.get("frmDiv")->isVisibleTo(s));
  d.type("txtRating(0)", "k");
  EXPECT_EQ(d.text("txtRating(0)"), "K");
  EXPECT_EQ(s->lastFocus(), "txtRating(1)");
  d.type("txtRating(1)", "b");
  EXPECT_EQ(reload()->JudgeRating[1], 10);
  EXPECT_EQ(reload()->JudgeRating[2], 2);
  // The screen stays open behind another screen and takes up the mode then set.
  EXPECT_FALSE(s->unloadsOnDeactivation());
  t.ModeCode = 3;
  s->onActivated();
  EXPECT_EQ(s->windowTitle(), "Enter Columns for Judges");
  delete s;
}

TEST_F(PrefScreens, PoolScreenClicksAJudge) {
  addJudges(100);
  auto* s = open<frm3SpeedJudgePrelim>();
  ScreenDriver d(s);
  EXPECT_TRUE(d.get("cmdSecond")->isVisibleTo(s));
  d.click("cmdSecond");
  QLabel* l = s->judgeLabel(3);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->text().left(9), "Judge 100");
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(l, &release);
  EXPECT_EQ(t.PrelimAvailability(100, 1), 0);
  EXPECT_EQ(d.get<QLabel>("labTot")->text(), "99");
  EXPECT_EQ(Col(record(kJudgeFile, 100), 20), 'N');
  delete s;
}

// "Print Screen" prints the image of the pool screen as shown, on one page
// as large as the page holds; cancelling the print dialog prints nothing.
TEST_F(PrefScreens, PoolScreenPrintsItsImage) {
  addJudges(3);
  auto* s = open<frm3SpeedJudgePrelim>();
  s->resize(1000, 600);
  ScreenDriver d(s);
  RecordingPrinters printers;
  printers.cancel = true;
  d.click("cmdPrint");
  EXPECT_EQ(printers.asked, 1);
  EXPECT_TRUE(printers.runs.empty());
  printers.cancel = false;
  const std::size_t messages = dialogs.messages.size();
  d.click("cmdPrint");
  ASSERT_EQ(printers.runs.size(), 1u);
  const PrintRecord& rec = printers.last();
  ASSERT_EQ(rec.images.size(), 1u);
  const PrintedImage& i = rec.images[0];
  const QSize shown = s->grab().size();
  EXPECT_EQ(i.pixelWidth, shown.width());
  EXPECT_EQ(i.pixelHeight, shown.height());
  EXPECT_EQ(rec.pageCount(), 1);
  EXPECT_EQ(rec.documentsEnded, 1);
  EXPECT_NEAR((i.x2 - i.x1) / (i.y2 - i.y1), static_cast<double>(shown.width()) / shown.height(), 0.01);
  EXPECT_EQ(dialogs.messages.size(), messages);  // no "not available" any more
  delete s;
}

}  // namespace
}  // namespace kalv::test
