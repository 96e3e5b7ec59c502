#pragma once
// A formatted tournament for the block, rating, pool and sheet tests, with a
// fresh load of the data folder to compare what was saved.

#include <QCoreApplication>
#include <QPointer>

#include "../entry/EntryFixture.h"
#include "ScreenDriver.h"
#include "data/screens/Screen.h"
#include "data/FileSet.h"
#include "data/Loader.h"

namespace kalv::test {

struct PrefsFixture : EntryFixture {
  // The tournament as the next start of the program loads it.
  std::unique_ptr<Tournament> reload() {
    auto r = makeTournament();
    SetAppFolder(*r, folder.path());
    LoadResult res = LoadDataFiles(*r);
    EXPECT_EQ(res.outcome, LoadOutcome::Loaded) << res.failedFile;
    return r;
  }
  // Judges 1..n named "Judge 001".. with `rounds` committed rounds.
  void addJudges(int n, int rounds = 0) {
    for (int j = 1; j <= n; ++j) {
      std::string num = std::to_string(1000 + j).substr(1);
      addJudge(j, "Judge " + num, 0, rounds);
    }
  }
};

// The same with a screen manager, for the screens driven through their controls.
struct PrefScreensFixture : PrefsFixture {
  Session session{t, dialogs, nullptr};
  std::unique_ptr<ScreenManager> manager;
  void SetUp() override {
    PrefsFixture::SetUp();
    manager = std::make_unique<ScreenManager>(session);
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    manager.reset();
  }
  template <typename Screen>
  Screen* open() {
    t.ScreenOpen = 1;
    auto* s = new Screen(session);
    s->onActivated();
    QCoreApplication::processEvents();
    return s;
  }
  // Clicks a button that leaves the screen; true when the screen is gone.
  bool clickAndClose(QWidget* screen, const std::string& button) {
    QPointer<QWidget> watched(screen);
    ScreenDriver(screen).click(button);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return watched.isNull();
  }
};

}  // namespace kalv::test
