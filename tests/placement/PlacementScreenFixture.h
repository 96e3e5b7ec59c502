#pragma once
// The small tournament of PlacementFixture with formatted data files in a
// temporary folder and a screen manager, for the screen tests (driven by
// name with the shorthands of ScreenDriver.h).

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>

#include <memory>

#include "PlacementFixture.h"
#include "ScreenDriver.h"
#include "Support.h"
#include "data/FileSet.h"
#include "data/screens/Screen.h"

namespace kalv::test {

struct PlacementScreenFixture : PlacementFixture {
  TempFolder folder;
  StrictDialogs dialogs;  // a dialog a case did not script fails it
  Session session{t, dialogs, nullptr};
  std::unique_ptr<ScreenManager> screens;

  void SetUp() override {
    PlacementFixture::SetUp();
    FormatAllFiles(t, folder.path());
    PlacementFixture::SetUp();
    t.AppFolder = folder.path();
    screens = std::make_unique<ScreenManager>(session);
  }
  // Division 1, round r, as the main menu's "Display Schedule" leaves them.
  void asFromMenu(int r) {
    t.CurrentRound = static_cast<Int>(r);
    t.CurrentDivision = 1;
    t.SelectedIndex = 0;
    t.TopRow = 0;
    t.ScreenFlag = 1;
    t.RebuildFlag = 1;
  }
  // A click on the flight letter `label` of 1-2 (flight A) once the ballot
  // of 3-4 (flight B) is entered: one message says why, and nothing changes.
  void expectFlightKept(QWidget* screen, const QString& label, int r) {
    ASSERT_EQ(text(screen, label), "A");
    dialogs.messagesAllowed = 1;
    click(screen, label);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastText(),
              "The ballot of Team 3 vs. Team 4 has been entered: it keeps its flight.  The flights have not been "
              "changed.");
    EXPECT_EQ(t.DebateFlight(1, r), 1);
    EXPECT_EQ(t.DebateFlight(3, r), 2);
    EXPECT_EQ(text(screen, label), "A");
  }
  void TearDown() override {
    screens.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace kalv::test
