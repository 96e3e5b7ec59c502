/*
 * Drives the erase, backup, restore and special format screens through their own widgets, over the
 * small tournament. A test opens a screen, fills in its fields, scripts the dialog answers,
 * clicks, and then looks at tables, files and labels. ScreenOpen is set to 1 on opening, so a 0
 * afterwards shows that the screen's own code reset it. The two paths that end in ProgramEnded are
 * called directly instead of clicked.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <filesystem>

#include "MaintFixture.h"
#include "ScreenDriver.h"
#include "data/screens/Screen.h"
#include "data/maint/BackupRestore.h"
#include "data/maint/EraseRound.h"
#include "data/maint/screens/frm0Backup.h"
#include "data/maint/screens/frm0FormatSpecial.h"
#include "data/maint/screens/frm1EraseData.h"
#include "data/maint/screens/frm1EraseRatings.h"

namespace kalv::test {
namespace {

class MaintScreens : public SmallTournament {
 protected:
  Session session{t, dialogs, nullptr};

  template <typename Screen>
  QPointer<Screen> open() {
    t.ScreenOpen = 1;
    return QPointer<Screen>(new Screen(session));
  }
  template <typename Screen>
  static void close(QPointer<Screen>& s) {
    // QPointer turns null when its object is destroyed, so this is harmless if the screen is
    // already gone, and s can be assigned again.
    delete s.data();
  }
};

TEST_F(MaintScreens, EveryScreenIsRegistered) {
  for (const char* name : {"frm1EraseData", "frm1EraseRatings", "frm0Backup", "frm0Restore", "frm0FormatSpecial"})
    EXPECT_TRUE(ScreenManager::isBuilt(name)) << name;
}

TEST_F(MaintScreens, EraseDataPreselectsAndErases) {
  // Round 0 and division 3 are both out of range here; opening the screen turns each into 1.
  t.CurrentRound = 0;
  t.CurrentDivision = 3;  // above the two divisions
  t.ListCursor = 677;     // left by a result-packet printout
  t.RangeStart = 12;
  auto s = open<frm1EraseData>();
  EXPECT_EQ(s->windowTitle(), "Erase Data for a Single Prelim Round");
  EXPECT_EQ(t.CurrentRound, 1);
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_EQ(t.ListCursor, 0);
  EXPECT_EQ(t.RangeStart, 1);
  // Both frames have an opt1, so the button is looked up inside its frame.
  EXPECT_TRUE(child<QRadioButton>(child(s, "frmRd"), "opt1")->isChecked());
  EXPECT_TRUE(child<QRadioButton>(child(s, "Frame3"), "opt1")->isChecked());
  EXPECT_FALSE(child<QRadioButton>(child(s, "Frame3"), "opt3")->isEnabled());
  EXPECT_TRUE(child<QRadioButton>(s, "Option2_0")->isChecked());

  // A longer word that begins with the right one does not count.
  setText(s, "txtProceed", "proceeded");
  click(s, "cmdProceed");
  EXPECT_EQ(dialogs.lastText(), kEraseWordMissing);
  EXPECT_EQ(t.Opponent(1, 3), 2);

  // Surrounding blanks and capitals are accepted.
  setText(s, "txtProceed", " Proceed ");
  click(child(s, "frmRd"), "opt3");
  click(s, "Option2_2");
  dialogs.yesNo = {true};
  click(s, "cmdProceed");
  EXPECT_EQ(t.Opponent(1, 3), 2);           // level 3 keeps the pairing
  EXPECT_EQ(t.BallotDecision(1, 3, 1), 0);  // and clears the ballot
  EXPECT_EQ(t.ScreenOpen, 0);
  close(s);
}

TEST_F(MaintScreens, EraseRatingsNeedsTheWord) {
  auto s = open<frm1EraseRatings>();
  setText(s, "txtProceed", "no");
  click(s, "cmdProceed");
  // Unlike the round erase, a wrong word here brings up no message.
  EXPECT_TRUE(dialogs.messages.empty());
  setText(s, "txtProceed", "PROCEED");
  dialogs.yesNo = {true};
  click(s, "cmdProceed");
  EXPECT_EQ(t.TeamRating[2], 0);
  EXPECT_EQ(t.ScreenOpen, 0);
  close(s);
}

TEST_F(MaintScreens, BackupAndRestoreScreens) {
  TempFolder backup;
  auto b = open<frm0Backup>();
  EXPECT_FALSE(b->unloadsOnDeactivation());
  dialogs.files = {backup.path()};
  click(b, "Command2");
  EXPECT_TRUE(std::filesystem::exists(backup.file("PResult.DAT")));
  EXPECT_EQ(child<QProgressBar>(b, "ProgressBar1")->value(), 100);
  EXPECT_EQ(t.ScreenOpen, 0);
  close(b);

  auto r = open<frm0Restore>();
  EXPECT_FALSE(r->unloadsOnDeactivation());
  click(r, "cmdMainMenu");
  EXPECT_EQ(t.ScreenOpen, 0);
  close(r);

  r = open<frm0Restore>();
  setText(r, "txtProceed", "proceed");
  dialogs.yesNo = {true};
  // Restores from the folder that the backup above has just filled.
  dialogs.files = {backup.path()};
  // Success ends the program too: the message comes first, then the exception, which a direct call
  // delivers without passing through Qt's signal handling.
  EXPECT_THROW(r->restore(), ProgramEnded);
  EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
  close(r);
}

TEST_F(MaintScreens, FormatSpecialScreen) {
  auto s = open<frm0FormatSpecial>();
  EXPECT_EQ(s->windowTitle(), "Special Formatting Options");
  EXPECT_EQ(child<QLabel>(s, "labWarn")->text(), "Read Carefully !");
  setText(s, "txtContestant", "4");
  setText(s, "txtProceed", "proceed");
  dialogs.yesNo = {true};
  click(s, "cmdFormat");
  // With 4 entered, record 5 is blanked and record 4 stays.
  EXPECT_EQ(Trim(record(kTeamFile, 5)), "");
  EXPECT_NE(Trim(record(kTeamFile, 4)), "");
  EXPECT_EQ(child<QLabel>(s, "labWarn")->text(), "");
  EXPECT_EQ(child<QLabel>(s, "labDirect")->text(), "Formatting Prelim Record Information . . .");
  EXPECT_EQ(t.ScreenOpen, 0);
  close(s);

  s = open<frm0FormatSpecial>();
  // The folder is removed after the screen has opened; cancelling without it ends the program.
  std::filesystem::remove_all(t.dataFolder());
  EXPECT_THROW(s->cancel(), ProgramEnded);
  close(s);
}

}  // namespace
}  // namespace kalv::test
