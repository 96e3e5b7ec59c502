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
// once it has laid out).
::testing::AssertionResult focusShown() {
  return waitOnDesktop(
      "the box with the focus to show whole",
      [] {
        QWidget* f = QApplication::focusWidget();
        return f && shownWhole(f, QGuiApplication::primaryScreen()->size());
      },
      [] {
        QWidget* f = QApplication::focusWidget();
        if (!f) return std::string("nothing has the focus");
        return focusName().toStdString() + ": " + shownWhole(f, QGuiApplication::primaryScreen()->size()).message();
      });
}
// Waits until the focus is in the named box.
::testing::AssertionResult focusIn(const QString& name) {
  return waitOnDesktop(
      "the focus to be in " + name.toStdString(), [&] { return focusName() == name; },
      [] { return "it is in " + focusName().toStdString(); });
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
  ASSERT_TRUE(shownMaximized(s));
  QWidget* firstRow = s->findChild<QWidget*>("txtName(0)");
  ASSERT_NE(firstRow, nullptr);
  QScrollArea* rows = nullptr;
  for (QWidget* p = firstRow->parentWidget(); p && !rows; p = p->parentWidget()) rows = qobject_cast<QScrollArea*>(p);
  ASSERT_NE(rows, nullptr);
  rows->verticalScrollBar()->setValue(rows->verticalScrollBar()->maximum());
  ASSERT_TRUE(layoutSettled(s));
  ASSERT_FALSE(shownWhole(firstRow, QGuiApplication::primaryScreen()->size())) << "the page is not scrolled down";

  click(s, "Save then Find Next Empty File");
  ASSERT_TRUE(focusIn("txtSchool"));
  EXPECT_TRUE(focusShown());
  QTest::keyClicks(QApplication::focusWidget(), "Alder");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(focusIn("txtRegion"));
  EXPECT_TRUE(focusShown());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(focusIn("txtName(0)"));
  EXPECT_TRUE(focusShown());
}

// Every screen's scrolled page does the same: on a desktop too small for the
// bracket editor, a seed box at the foot of the page that the screen's own
// steps give the focus to comes into view.
TEST_F(Focus, AScrolledPageFollowsTheFocusToABoxOutOfView) {
  choose("menu7a");
  ASSERT_TRUE(settled("frm7Bracket")) << activeName();
  KalvScreen* s = activeScreen();
  ASSERT_TRUE(shownMaximized(s));
  ASSERT_TRUE(sizeAsOn(s, QSize(900, 420)));
  auto* last = s->findChild<QLineEdit*>("txtTeamNum15");
  ASSERT_NE(last, nullptr);
  ASSERT_FALSE(shownWhole(last, QGuiApplication::primaryScreen()->size())) << "the box is in view already";
  last->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(focusIn("txtTeamNum15"));
  EXPECT_TRUE(focusShown());
  child<QLineEdit>(s, "txtTeamNum0")->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(focusIn("txtTeamNum0"));
  EXPECT_TRUE(focusShown());
}

}  // namespace
}  // namespace kalv::test
