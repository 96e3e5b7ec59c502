// The datalink instruction screen: its printout, and its ways out.

#include <QCoreApplication>

#include "../entry/EntryFixture.h"
#include "ScreenDriver.h"
#include "data/screens/Screen.h"
#include "data/print/PrinterSource.h"
#include "exchange/DatalinkInstructions.h"
#include "exchange/screens/frm0Corvane.h"

namespace kalv::test {

namespace {

// The screens member is built from session, so session must stay declared before it.
struct Datalink : EntryFixture {
  Session session{t, dialogs, nullptr};
  ScreenManager screens{session};
};

TEST_F(Datalink, PrintingLeavesTheScreenOpenAndPrintsEveryLabel) {
  RecordingPrinters printers;
  KalvScreen* s = screens.show("frm0Corvane");
  ASSERT_NE(s, nullptr);
  ScreenDriver(s).click("Command1");
  ASSERT_EQ(printers.runs.size(), 1u);
  const PrintRecord& r = printers.last();
  EXPECT_EQ(r.pageCount(), 1);
  ASSERT_NE(r.find(kDatalinkCaption), nullptr);
  // Every label, in order, its lines broken at blanks.
  auto words = [](const std::string& text) {
    // Runs of blanks shrink to one and leading blanks go, so "  a   b" gives "a b". With the
    // printed pieces joined by a blank, a label broken over several lines still matches.
    std::string out;
    for (char c : text)
      if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    return out;
  };
  std::string printed;
  for (const PrintedText& text : r.texts) printed += text.text + " ";
  printed = words(printed);
  std::size_t at = 0;
  for (const std::string& label : DatalinkInstructionTexts()) {
    std::size_t found = printed.find(words(label), at);
    EXPECT_NE(found, std::string::npos) << label;
    // The next search starts where this label was found, which enforces the order; a missing label
    // leaves the position alone, so the rest are still checked.
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(screens.find("frm0Corvane"), s);
  EXPECT_FALSE(s->isUnloading());
}

TEST_F(Datalink, BothOtherButtonsCloseTheScreen) {
  KalvScreen* s = screens.show("frm0Corvane");
  ASSERT_NE(s, nullptr);
  ScreenDriver(s).click("Command2");
  // A deferred delete waits for an event loop, so the test delivers it by hand before looking the
  // screen up. The old pointer is dead afterwards, and s is assigned again below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(screens.find("frm0Corvane"), nullptr);
  KalvScreen* proceed = screens.find("frm0CorvaneProceed");
  ASSERT_NE(proceed, nullptr);
  EXPECT_NE(proceed->findChild<QWidget*>("Debate"), nullptr);

  s = screens.show("frm0Corvane");
  // Despite its name this button is tested for closing the screen; Command1 is the one that
  // prints.
  ScreenDriver(s).click("cmdPrint");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(screens.find("frm0Corvane"), nullptr);
  EXPECT_EQ(t.ScreenOpen, 0);
}

}  // namespace
}  // namespace kalv::test
