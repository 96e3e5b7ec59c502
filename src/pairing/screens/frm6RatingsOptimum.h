#pragma once
// "Assignment to Cells": runs the rating cells of the division, gives every
// cell its rooms, shows the cells twelve to a page, lets the operator retype
// the rooms of the cells shown, and on acceptance places the rooms of every
// preset round, saves the division and hands it to judge placement. Left
// any other way, it puts back the preset rounds as they were, so memory and
// files agree.

#include <array>

#include "data/screens/Screen.h"
#include "pairing/RatingCells.h"

class QLabel;
class QLineEdit;

namespace kalv {

class frm6RatingsOptimum : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm6RatingsOptimum(Session& s);

  void onActivated() override;
  // "Assign to Cells".
  void assignToCells();
  void forward();
  void back();
  // "Accept Cell Assignment Shown and Move to Judge Placement".
  void accept();
  int rangeStart() const { return rangeStart_; }
  int rangeEnd() const { return rangeEnd_; }

  static constexpr int kBlocks = 12;

 protected:
  void saveOnUnload() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void showCells();
  void applyTypedRooms();
  void roomTyped(int box);

  std::array<QLabel*, kBlocks * 13> labCell_{};
  std::array<QLineEdit*, kBlocks * 4> txtRoom_{};
  PresetRoundsSnapshot before_;
  bool accepted_ = false;
  bool cellRoomsEdited_ = false;
  int rangeStart_ = 1, rangeEnd_ = 0;
};

inline constexpr const char* kFlightedCellsMessage =
    "You have completed the ratings optimum for all preset rounds in a division where there is judge/room flighting. "
    "Though the teams have been scheduled for all presets, you need to select 'Auto Judge' for each individual round "
    "to assign judges and rooms. When you click OK you will be taken back to the main menu.";
inline constexpr const char* kNoPresetRoundForCells =
    "The round plan of this division does not begin with a preset round, so there are no preset rounds to place in "
    "cells.  Nothing has been changed.";

}  // namespace kalv
