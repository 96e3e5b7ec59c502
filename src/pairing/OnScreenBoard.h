#pragma once
// The on-screen power-matching board: the teams of one division on a board of
// loss brackets, one bracket shown at a time, paired by hand with the mouse
// or by Auto Even / Auto Pair, and written into the round by the commit.
// Plain code; frm6OnScreen holds the controls and turns clicks into calls.
//
// The board lives only while the screen is open. A list holds as many teams
// as its bracket has: the screen scrolls a long list instead of cutting it.

#include <array>
#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

class OnScreenBoard {
 public:
  static constexpr int kBrackets = 9;  // brackets 0-8 have an option; 9 has none
  enum class Mode { Idle, MoveUp, MoveDown, Bye, ChooseLeft, ChooseRight };
  enum Side { kLeft = 0, kRight = 1 };

  // One shown row of a list.
  struct Row {
    int team = 0;
    std::string label, record, breaker, opposition, up, down, bye;
    bool paired = false;  // bold green; otherwise blue, not bold
    bool red = false;     // not eligible as the open selection's opponent
  };
  struct BracketStatus {
    bool enabled = false;
    std::string paired;  // "Unpaired" (red) / "Paired" (green) / blank
    std::string even;    // "Even" (green) / "Uneven" (red) / blank
  };

  explicit OnScreenBoard(Tournament& t) : t_(t) {}

  // Activation: the division and round to show (the next "L" or "H" round
  // after CurrentRound, never round 9 while the quads hold it), bracket 0,
  // idle.
  void ChooseBoardRound();
  // Standings through the previous round, pull flags, then BuildBoard.
  void LoadBoard();
  // The board from the standings already in TeamOrder: brackets, partners,
  // sides due and the automatic bye; then ShowBoard.
  void BuildBoard();
  // Rebuilds the lists of the current bracket; ends any selection.
  void ShowBoard();
  void ShowBracketStatus();
  // Whitens every row (ends the red marks of a selection).
  void ClearBoardMarks();
  // Writes the board's byes and the pairs that differ into the round;
  // nothing into round 9 while the quads hold it.
  void CommitBoard();

  void selectBracket(int bracket);
  void setMode(Mode m);
  // A click on the team at `position` (0-based) of a list; a position
  // without a team does nothing.
  void clickTeam(Side side, int position);
  void doubleClickTeam(Side side, int position);
  void UnpairBracket();
  void PlaceInSingleBracket();

  void AutoEvenBracket();
  void AutoPairBracket();

  // What the screen shows.
  bool evenRound() const { return evenRound_; }
  int bracket() const { return bracket_; }
  Mode mode() const { return mode_; }
  const std::string& message() const { return message_; }
  const std::vector<Row>& rows(Side side) const { return rows_[side]; }
  // In an even round, each (left position, right position) of a pair.
  const std::vector<std::pair<int, int>>& lines() const { return lines_; }
  const std::array<BracketStatus, kBrackets>& status() const { return status_; }

  // The board entry of a team.
  bool onBoard(int team) const { return valid(team) && mark_[team] == 1; }
  bool autoBye(int team) const { return valid(team) && mark_[team] == -1; }
  int bracketOf(int team) const { return valid(team) ? bracket_of_[team] : 0; }
  int sideDue(int team) const { return valid(team) ? side_[team] : 0; }
  int partner(int team) const { return valid(team) ? partner_[team] : 0; }
  // The teams of a list of the current bracket, in shown order.
  const std::vector<int>& list(Side side) const { return list_[side]; }

 private:
  static bool valid(int team) { return team >= 1 && team <= kMaxEntity; }
  int team(Side side, int position) const;
  void buildLists();
  void moveToBracket(int team, int bracket);
  void startSelection(Side side, int team);
  bool compatible(int a, int b) const;
  int pulls(int team, int flag) const;
  void PullUpToEven(int shortSide, int shortfall);
  void PullDownToEven(int shortSide, int shortfall);
  Row rowOf(int team, int position) const;

  Tournament& t_;
  int bracket_ = 0;
  Mode mode_ = Mode::Idle;
  bool evenRound_ = false;
  std::string message_;
  std::vector<int> mark_ = std::vector<int>(kEnt, 0);
  std::vector<int> bracket_of_ = std::vector<int>(kEnt, 0);
  std::vector<int> side_ = std::vector<int>(kEnt, 0);
  std::vector<int> partner_ = std::vector<int>(kEnt, 0);
  std::vector<int> eligible_ = std::vector<int>(kEnt, 0);
  std::vector<char> moved_ = std::vector<char>(kEnt, 0);  // the board set the team's bracket of the round
  std::array<std::vector<int>, 2> list_;
  std::array<std::vector<Row>, 2> rows_;
  std::vector<std::pair<int, int>> lines_;
  std::array<BracketStatus, kBrackets> status_{};
};

}  // namespace kalv
