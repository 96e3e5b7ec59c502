// The desktop checks themselves. They wait for the state they measure, and
// once it has come they still find a page that scrolls sideways, a wrapped
// text cut short and a text cut on its line; a size the window manager
// never gives is reported as a timeout, and no check measures the window
// then.

#include "Desktop.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kalv::test {
namespace {

using Checks = Desktop;

// A window laid out as a screen is: its page in a scroll area (scrPage),
// the page's controls one under the other in `rows`.
struct PageWindow {
  QWidget window;
  QVBoxLayout* rows;
  explicit PageWindow(const char* name) {
    window.setObjectName(name);
    auto* area = new QScrollArea;
    area->setObjectName("scrPage");
    area->setWidgetResizable(true);
    auto* page = new QWidget;
    rows = new QVBoxLayout(page);
    area->setWidget(page);
    (new QVBoxLayout(&window))->addWidget(area);
  }
};

// A page with a control `wide` pixels wide and a note that wraps over many
// lines, held to `noteHeight` pixels when that is given.
struct TestWindow : PageWindow {
  explicit TestWindow(int wide, int noteHeight = 0) : PageWindow("frmTestWindow") {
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

// A page of controls that each show a text on a line of its own (a label,
// a box's value, a button's, a check box's and a frame's caption, a list's
// line), each held to the width given.
struct TextsWindow : PageWindow {
  std::vector<QWidget*> controls;
  explicit TextsWindow(const QString& text) : PageWindow("frmTestTexts") {
    auto add = [&](QWidget* w, const char* name) {
      w->setObjectName(name);
      rows->addWidget(w, 0, Qt::AlignLeft);
      controls.push_back(w);
    };
    add(new QLabel(text), "labName");
    auto* box = new QLineEdit(text);
    box->setReadOnly(true);
    add(box, "txtName");
    add(new QPushButton(text), "cmdName");
    add(new QCheckBox(text), "chkName");
    add(new QRadioButton(text), "optName");
    auto* frame = new QGroupBox(text);
    (new QVBoxLayout(frame))->addWidget(new QWidget);
    add(frame, "fraName");
    auto* list = new QListWidget;
    list->addItem(text);
    list->setFixedHeight(60);
    add(list, "lstName");
    rows->addStretch();
  }
  void holdTo(int width) {
    for (QWidget* w : controls) w->setFixedWidth(width);
  }
};

// A text shown on a line of its own that is wider than its control, or
// shortened with an ellipsis, fails the check, which names each such
// control; the same texts with room pass.
TEST_F(Checks, ATextCutOnItsLineFails) {
  const QString name = "MONTGOMERY BLAIR HIGH 40";
  const QString shortened = QString("MONTGOMERY BLAI") + QChar(0x2026);
  struct Case {
    QString text;
    int width;
    bool whole;
  };
  for (const Case& c : {Case{name, 400, true}, Case{name, 60, false}, Case{shortened, 400, false}}) {
    TextsWindow w(c.text);
    w.holdTo(c.width);
    w.window.showMaximized();
    ASSERT_TRUE(shownMaximized(&w.window));
    const ::testing::AssertionResult whole = singleLineTextWhole(&w.window);
    EXPECT_EQ(static_cast<bool>(whole), c.whole) << whole.message();
    if (!c.whole)
      for (QWidget* control : w.controls)
        EXPECT_TRUE(says(whole, control->objectName().toStdString() + " (")) << whole.message();
    if (c.text == shortened) EXPECT_TRUE(says(whole, " shortened in ")) << whole.message();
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
