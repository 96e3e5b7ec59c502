// The focus on a real desktop: where a screen puts it as it opens, so that
// what the operator types at once goes in, and a scrolled page that follows
// it to whatever box gets it, however it got there.

#include "Desktop.h"
#include "ScreenDriver.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace kalv::test {
namespace {

using Focus = Desktop;

QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// Waits until the box that has the focus shows whole (its page scrolls to it
// once it has laid out); true when it does.
bool focusShown() {
  return QTest::qWaitFor(
      [] {
        QWidget* f = QApplication::focusWidget();
        return f && shownWhole(f, QGuiApplication::primaryScreen()->size());
      },
      1000);
}

TEST_F(Focus, ATournamentNameTypedAsSetupOneOpensGoesIn) {
  choose("menu1b");
  ASSERT_TRUE(settled("frmSetup1")) << activeName();
  QTest::keyClicks(QApplication::focusWidget(), "Spring Classic");
  EXPECT_EQ(focusName(), "txtTName_0");
  EXPECT_EQ(child<QLineEdit>(activeScreen(), "txtTName_0")->text(), "Spring Classic");
}

// The tabular page scrolled down to the judge rows; "Save then Find Next
// Empty File" and Enter take the focus back up through the school name to
// the first contestant row, and the page follows it.
TEST_F(Focus, TheTabularPageFollowsTheFocusBackToTheTop) {
  choose("menuTab");
  ASSERT_TRUE(settled("frm3TabularEntry")) << activeName();
  KalvScreen* s = activeScreen();
  QWidget* firstRow = s->findChild<QWidget*>("txtName(0)");
  ASSERT_NE(firstRow, nullptr);
  QScrollArea* rows = nullptr;
  for (QWidget* p = firstRow->parentWidget(); p && !rows; p = p->parentWidget()) rows = qobject_cast<QScrollArea*>(p);
  ASSERT_NE(rows, nullptr);
  rows->verticalScrollBar()->setValue(rows->verticalScrollBar()->maximum());
  QTest::qWait(50);
  ASSERT_FALSE(shownWhole(firstRow, QGuiApplication::primaryScreen()->size())) << "the page is not scrolled down";

  click(s, "Save then Find Next Empty File");
  ASSERT_TRUE(QTest::qWaitFor([] { return focusName() == "txtSchool"; }, 1000)) << focusName().toStdString();
  EXPECT_TRUE(focusShown()) << focusName().toStdString();
  QTest::keyClicks(QApplication::focusWidget(), "Alder");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([] { return focusName() == "txtRegion"; }, 1000)) << focusName().toStdString();
  EXPECT_TRUE(focusShown()) << focusName().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([] { return focusName() == "txtName(0)"; }, 1000)) << focusName().toStdString();
  EXPECT_TRUE(focusShown()) << focusName().toStdString();
}

// Every screen's scrolled page does the same: on a desktop too small for the
// bracket editor, a seed box at the foot of the page that the screen's own
// steps give the focus to comes into view.
TEST_F(Focus, AScrolledPageFollowsTheFocusToABoxOutOfView) {
  choose("menu7a");
  ASSERT_TRUE(settled("frm7Bracket")) << activeName();
  KalvScreen* s = activeScreen();
  ASSERT_TRUE(sizeAsOn(s, QSize(900, 420)));
  auto* last = s->findChild<QLineEdit*>("txtTeamNum15");
  ASSERT_NE(last, nullptr);
  ASSERT_FALSE(shownWhole(last, QGuiApplication::primaryScreen()->size())) << "the box is in view already";
  last->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(focusShown()) << focusName().toStdString();
  child<QLineEdit>(s, "txtTeamNum0")->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(focusShown()) << focusName().toStdString();
}

}  // namespace
}  // namespace kalv::test
