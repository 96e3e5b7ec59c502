#pragma once
// What every preference sheet editor shares (the prelim sheets on six
// categories or nine points, the elimination sheets on circle/strike or 1-6):
// the 64 rows of a page over the judge list in SortList1, the team search by
// number, name or code, paging, the school of the judge being rated, moving
// on after a key, and the copy question. The screen of each sheet copies
// these boxes to and from its controls around every event.

#include <array>
#include <string>

#include "data/EntityRanges.h"
#include "data/Records.h"
#include "data/Tournament.h"

namespace kalv {

inline constexpr int kSheetRows = 64;
inline constexpr const char* kPrefSelectCaption = "Enter Mutual Preference Sheets -- Select a Team";

// The judge of list position `pos` of SortList1, or 0 when the position holds no entry.
int PrefListJudge(const Tournament& t, int pos);

class PrefSheetBase {
 public:
  explicit PrefSheetBase(Tournament& t) : t(t) {}
  virtual ~PrefSheetBase() = default;

  Tournament& t;

  // The boxes the sheet screens share.
  std::string caption;
  std::array<std::string, kSheetRows> judgeText;  // txtJudge
  std::array<std::string, kSheetRows> rateText;   // txtRate
  std::array<bool, kSheetRows> rateRed{};
  std::string numMissing, lastSaved, message, search, copyNum;
  bool messageQuestion = false;  // the copy question: red, 8 points
  bool backEnabled = false, forwardEnabled = false, copyEnabled = false, importEnabled = true, printThisEnabled = false,
       searchEnabled = true;

  // Requests to the screen after an event: the code box to focus (-1 none) and a beep.
  int focusRow = -1;
  bool beep = false;

  // ---- the events every sheet screen has
  virtual void divisionChosen(int division) = 0;
  void searchGotFocus() { searchEnabled = true; }
  virtual void searchForTeam() = 0;
  void previousPage();
  void nextPage();
  void rateGotFocus(int row);
  // A key released in code box `row` (key: the key code).
  virtual void keyReleasedInRow(int row, int key) = 0;
  virtual void rateDoubleClicked(int row) = 0;
  virtual void copy() = 0;
  virtual void confirmCopy() = 0;
  // Redraws the page of the open team.
  virtual void showSheetPage() = 0;
  // Leaving the screen (the open sheet is saved), and leaving it by its
  // main-menu button.
  virtual void leave() = 0;
  virtual void returnToMenu() = 0;
  // Leaving the screen, whichever way: the open sheet is saved (leave()).
  // When that save fails, what was typed on the sheet goes with it: the
  // sheet's row of the tables is read back as stored, and the failure goes
  // on to be reported.
  void leaveSheet();
  // The main-menu button's save (returnToMenu()), failing as leaveSheet does.
  void leaveSheetToMenu();

 protected:
  // The preferences the sheets of this editor rate.
  virtual PrefKind sheetKind() const = 0;
  bool teamChosen() const { return t.CurrentTeam >= 1 && t.CurrentTeam <= kMaxEntity; }
  // The sheet shown is a contestant's: a number without a name holds no
  // preferences, and what is typed on its sheet is not taken (the sheet's
  // save writes nothing for it either).
  bool sheetTakesValues() const { return teamChosen() && IsNamed(t.TeamName[t.CurrentTeam]); }
  // Runs a save of the open sheet; when it fails the sheet's row is read
  // back as stored and the failure thrown on.
  void saveSheet(void (PrefSheetBase::*save)());
  // Empties the rows, the copy box and the message.
  void clearSheetRows();
  // The team of the search box: its number (rounded) when 1-400, else the
  // next team from RangeStart whose name or code holds the text. False (the
  // caption back to "Select a Team", a beep) when there is none; the caller
  // then clears its page.
  bool chooseSearchedTeam();
  // The caption of the open named team, and the sheet buttons enabled.
  void showTeamChosen();
  // After a key or double click in row `row`: the focus moves on, from the
  // last row of a page to the next page.
  void moveOnFrom(int row);
  // The copy question for the team in the copy box: its number, or 0 when
  // no copy can be made (nothing asked).
  int askCopy();
};

}  // namespace kalv
