// The desktop checks themselves. They wait for the state they measure, and
// once it has come they still find a page that scrolls sideways and a
// wrapped text cut short; a size the window manager never gives is reported
// as a timeout, and no check measures the window then.

#include "Desktop.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace kalv::test {
namespace {

using Checks = Desktop;

// A window laid out as a screen is, its page in a scroll area (scrPage): a
// control `wide` pixels wide and a note that wraps over many lines, held to
// `noteHeight` pixels when that is given.
struct TestWindow {
  QWidget window;
  explicit TestWindow(int wide, int noteHeight = 0) {
    window.setObjectName("frmTestWindow");
    auto* area = new QScrollArea;
    area->setObjectName("scrPage");
    area->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    auto* control = new QWidget;
    control->setObjectName("fraWide");
    control->setMinimumSize(wide, 20);
    rows->addWidget(control);
    auto* note = new QLabel(QString("A note that wraps over the lines it needs at the width it has. ").repeated(40));
    note->setObjectName("labNote");
    note->setWordWrap(true);
    if (noteHeight) note->setFixedHeight(noteHeight);
    rows->addWidget(note);
    rows->addStretch();
    area->setWidget(page);
    (new QVBoxLayout(&window))->addWidget(area);
  }
};

bool says(const ::testing::AssertionResult& r, const std::string& words) {
  return std::string(r.message()).find(words) != std::string::npos;
}

TEST_F(Checks, AScreenThatFitsPassesAndOneThatScrollsSidewaysOrCutsItsTextFails) {
  struct Case {
    int wide;
    int noteHeight;
    bool fits;
  };
  for (const Case& c : {Case{600, 0, true}, Case{2000, 14, false}}) {
    TestWindow w(c.wide, c.noteHeight);
    w.window.showMaximized();
    ASSERT_TRUE(shownMaximized(&w.window));
    const ::testing::AssertionResult whole = wrappedTextWhole(&w.window);
    EXPECT_EQ(static_cast<bool>(whole), c.fits) << whole.message();
    if (!c.fits) EXPECT_TRUE(says(whole, "the text of labNote")) << whole.message();
    ASSERT_TRUE(sizeAsOn(&w.window, kSmallDesktop));
    const ::testing::AssertionResult sideways = noSidewaysScroll(&w.window);
    EXPECT_EQ(static_cast<bool>(sideways), c.fits) << sideways.message();
    if (!c.fits) EXPECT_TRUE(says(sideways, " px sideways")) << sideways.message();
  }
}

// The window cannot grow to the size asked: the wait ends in a timeout that
// says so, not in a measure of the window as it happens to be.
TEST_F(Checks, ASizeTheWindowNeverGetsIsATimeout) {
  TestWindow w(600);
  w.window.setMaximumSize(500, 400);
  w.window.show();
  const ::testing::AssertionResult sized = sizeAsOn(&w.window, kSmallDesktop, 5000);
  ASSERT_FALSE(sized);
  EXPECT_TRUE(says(sized, "timed out after 5000 ms waiting for frmTestWindow to be ")) << sized.message();
  EXPECT_TRUE(says(sized, " at the desktop's corner; frmTestWindow is 500x400")) << sized.message();
}

}  // namespace
}  // namespace kalv::test
