// The test support itself: the screen driver fails the case, never the
// program, on a control that is not there; strict scripted dialogs fail the
// case on a dialog nobody scripted.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "ScreenDriver.h"
#include "Support.h"
#include "data/screens/Screen.h"

namespace kalv::test {

namespace {

// The failures the action reports, without failing this case.
std::vector<std::string> FailuresOf(const std::function<void()>& action) {
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // The reporter takes over failure reporting while it is in scope, so an EXPECT that fails
    // inside the action lands in the array. The block closes before the messages are read, which
    // hands reporting back to the running case.
    action();
  }
  // Copied into strings because the array ends with this function.
  std::vector<std::string> messages;
  for (int i = 0; i < failures.size(); ++i) messages.emplace_back(failures.GetTestPartResult(i).message());
  return messages;
}

// A small screen built in code, whose object names are what the driver looks up. Declaration order
// matters: the session refers to the tournament and the dialogs, and the screen to the session, so
// each must outlive the one after it.
struct Driven : ::testing::Test {
  std::unique_ptr<Tournament> tp = makeTournament();
  ScriptedDialogs dialogs;
  Session session{*tp, dialogs};
  KalvScreen screen{session, "frmDriven", "Driven"};
  // The Qt parents own these widgets, hence the raw pointers. The box sits inside the group while
  // the label and button sit directly on the screen, which lets the cases tell a search of the
  // part from one of the whole screen.
  QGroupBox* part = new QGroupBox(&screen);
  QLineEdit* box = new QLineEdit(part);
  QLabel* label = new QLabel("Shown", &screen);
  QPushButton* button = new QPushButton("Press", &screen);
  int pressed = 0;

  void SetUp() override {
    part->setObjectName("fraPart");
    box->setObjectName("txtHere");
    label->setObjectName("labHere");
    button->setObjectName("cmdHere");
    QObject::connect(button, &QPushButton::clicked, [this] { ++pressed; });
  }
};

TEST_F(Driven, ControlsThatAreThereAreDriven) {
  ScreenDriver d(&screen);
  // The inner EXPECTs are intercepted too, so an empty list means that the driver reported nothing
  // and that the values it returned were right.
  EXPECT_TRUE(FailuresOf([&] {
                d.fill("txtHere", "typed");
                d.click("cmdHere");
                EXPECT_EQ(d.text("labHere"), "Shown");
                EXPECT_EQ(d.part("fraPart").text("txtHere"), "typed");
                // Unlike get, find may be asked for a control that is absent: it answers null
                // without a failure.
                EXPECT_EQ(d.find("txtGone"), nullptr);
              }).empty());
  EXPECT_EQ(box->text(), "typed");
  EXPECT_EQ(pressed, 1);
}

// Each way of reaching a control that is not there fails the case once,
// naming the control and the screen, and the case goes on.
TEST_F(Driven, AMissingControlFailsTheCaseNamingItAndTheScreen) {
  ScreenDriver d(&screen);
  // The result of get is dereferenced at once, so it has to be a usable line edit even when
  // nothing was found. The values read must be empty or false as well: a failed inner EXPECT would
  // be a second failure and break the count of one checked below.
  const std::vector<std::pair<const char*, std::function<void()>>> actions = {
      {"get", [&] { EXPECT_EQ(d.get<QLineEdit>("txtGone")->text(), ""); }},
      {"text", [&] { EXPECT_EQ(d.text("txtGone"), ""); }},
      {"click", [&] { d.click("txtGone"); }},
      {"checked", [&] { EXPECT_FALSE(d.checked("txtGone")); }},
      {"setText", [&] { d.setText("txtGone", "x"); }},
      {"fill", [&] { d.fill("txtGone", "x"); }},
      {"retype", [&] { d.retype("txtGone", "x"); }},
      {"type", [&] { d.type("txtGone", "x"); }},
      {"key", [&] { d.pressEnter("txtGone"); }},
      {"enter", [&] { d.enter("txtGone"); }},
      {"leave", [&] { d.leave("txtGone"); }},
      {"releaseOver", [&] { d.releaseOver("txtGone", 10); }},
      {"shorthand", [&] { click(&screen, "txtGone"); }},
  };
  for (const auto& [name, action] : actions) {
    const std::vector<std::string> failures = FailuresOf(action);
    // ASSERT, because failures[0] is read next and an empty list has no such element.
    ASSERT_EQ(failures.size(), 1u) << name;
    EXPECT_NE(failures[0].find("no control txtGone"), std::string::npos) << name << ": " << failures[0];
    EXPECT_NE(failures[0].find("on frmDriven"), std::string::npos) << name << ": " << failures[0];
  }
  // None of the actions fell through to the line edit that does exist.
  EXPECT_EQ(box->text(), "");
}

TEST_F(Driven, AControlOfAnotherTypeOrPartOrNoScreenIsNamedInTheFailure) {
  std::vector<std::string> failures =
      FailuresOf([&] { ScreenDriver(&screen).get<QLineEdit>("labHere")->setText("x"); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("control labHere on frmDriven is a QLabel, not a QLineEdit"), std::string::npos)
      << failures[0];
  EXPECT_EQ(label->text(), "Shown");

  // The button exists on the screen but outside the group, so a search limited to the part must
  // miss it; the count of presses shows that it did not widen to the screen.
  failures = FailuresOf([&] { ScreenDriver(&screen).part("fraPart").click("cmdHere"); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("no control cmdHere (QWidget) on fraPart of frmDriven"), std::string::npos) << failures[0];
  EXPECT_EQ(pressed, 0);

  failures = FailuresOf([&] { ScreenDriver(static_cast<QWidget*>(nullptr)).click("cmdHere"); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("on no screen"), std::string::npos) << failures[0];
}

TEST(TypeIntoFocus, KeysWithNoControlToTakeThemFailTheCase) {
  // Two keys but one failure: typing stops at the first key that finds no focus.
  const std::vector<std::string> failures = FailuresOf([] { TypeIntoFocus("12", [] { return nullptr; }); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("no control has the focus"), std::string::npos) << failures[0];
}

// Strict, a dialog the case did not script fails the case with the dialog's
// text, and goes on as the lenient answer (No, cancel); lenient, none fails.
TEST(ScriptedDialogs, StrictModeFailsTheCaseOnADialogNobodyScripted) {
  ScriptedDialogs d;
  d.strict = true;
  struct Case {
    const char* kind;
    std::function<void()> show;
  };
  // These run while nothing is scripted on d. The EXPECTs inside also pin the answer given after
  // the failure, since a wrong one would raise the count above one.
  const std::vector<Case> unscripted = {
      {"message: Done", [&] { d.message("Done", Icon::Information); }},
      {"question: Erase it?", [&] { EXPECT_FALSE(d.askYesNo("Erase it?", Icon::Question)); }},
      {"input box: Type PROCEED", [&] { EXPECT_EQ(d.inputText("Type PROCEED", ""), std::nullopt); }},
      {"open file dialog: Open the list", [&] { EXPECT_EQ(d.openFileName("Open the list", "*.txt"), std::nullopt); }},
      {"save file dialog: Save the list", [&] { EXPECT_EQ(d.saveFileName("Save the list", "*.txt"), std::nullopt); }},
      {"folder dialog: Backup folder", [&] { EXPECT_EQ(d.chooseFolder("Backup folder"), std::nullopt); }},
  };
  for (const Case& c : unscripted) {
    const std::vector<std::string> failures = FailuresOf(c.show);
    ASSERT_EQ(failures.size(), 1u) << c.kind;
    EXPECT_NE(failures[0].find(std::string("unexpected ") + c.kind), std::string::npos) << failures[0];
  }

  // Scripted: granted messages, answers, a cancel scripted as such.
  d.messagesAllowed = 1;
  d.yesNo = {true};
  d.inputs = {"PROCEED"};
  // Open and save dialogs draw on this one list in order: the open dialog gets the nullopt, a
  // scripted cancel that is no failure, and the save dialog gets list.txt.
  d.files = {std::nullopt, "list.txt"};
  EXPECT_TRUE(FailuresOf([&] {
                d.message("Done", Icon::Information);
                EXPECT_TRUE(d.askYesNo("Erase it?", Icon::Question));
                EXPECT_EQ(d.inputText("Type PROCEED", ""), "PROCEED");
                EXPECT_EQ(d.openFileName("Open the list", "*.txt"), std::nullopt);
                EXPECT_EQ(d.saveFileName("Save the list", "*.txt"), "list.txt");
              }).empty());
  // The single granted message was used up by the first "Done", so the next one fails again.
  EXPECT_EQ(FailuresOf([&] { d.message("Done again", Icon::Information); }).size(), 1u);

  ScriptedDialogs lenient;
  EXPECT_TRUE(FailuresOf([&] {
                lenient.message("Done", Icon::Information);
                EXPECT_FALSE(lenient.askYesNo("Erase it?", Icon::Question));
                EXPECT_EQ(lenient.openFileName("Open the list", "*.txt"), std::nullopt);
              }).empty());
  // The message and the question are both recorded, the file dialog is not: two entries from three
  // dialogs.
  EXPECT_EQ(lenient.messages.size(), 2u);
}

}  // namespace
}  // namespace kalv::test
