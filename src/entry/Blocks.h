#pragma once
// The block editors behind the two block screens: judge blocks (a judge
// must not judge a team: team against judge, judge against team, judge
// against every team of a school; XPref.DAT) and team blocks (two teams
// must not meet: team against team or against every team of a school;
// TBlock.DAT). Plain code: the screens copy these boxes to their controls.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

// The number a search box starts with, rounded halves to even; a text that
// does not begin with a number, or a number no table could hold, reads as 0.
int SearchBoxNumber(const std::string& text);

// What the two block editors share: the selections are read as a number in
// range, or else found by the resumable name search from RangeStart.
class BlockEditorBase {
 public:
  explicit BlockEditorBase(Tournament& t) : t(t) {}
  virtual ~BlockEditorBase() = default;
  Tournament& t;
  bool beep = false;

 protected:
  // A team or judge number 1-400 from the box, else the name search; 0 when none.
  int findEntity(const std::string& box, const std::function<bool(int, const std::string&)>& matches);
  // A school number 401-800 from the box, else the name search; 0 when none.
  int findSchool(const std::string& box);
  // The labels of a block list: the keys sorted, the first `count` trimmed.
  static void fillList(std::vector<std::string>& keys, std::string* labels, int count);
};

// ---- judge blocks -----------------------------------------------------------

inline constexpr int kJudgeBlockRows = 42;

class JudgeBlocksEditor : public BlockEditorBase {
 public:
  using BlockEditorBase::BlockEditorBase;

  std::string searchA, resultA, searchB, resultB, last;
  std::array<std::string, kJudgeBlockRows> blocks;
  bool judgeBlockSearchOn = false, teamBlockSearchOn = false, schoolSearchOn = false, storeOn = false, removeOn = false;
  // Speaker 1 and 2 of every team, read from TEAM.DAT at activation.
  std::array<std::array<std::string, 2>, kMaxEntity + 1> speakers;

  void activated();
  void teamSearch();         // "Team Search"
  void judgeSearch();        // "Judge Search"
  void judgeBlockSearch();   // "Judge Block Search", mode 1
  void teamBlockSearch();    // "Team Block Search", mode 2
  void schoolBlockSearch();  // "Search for Whole School to Block", mode 3
  void searchButtonLeft();   // a search button loses the focus
  void store();
  void remove();

  void ShowTeamJudgeBlocks();
  void ShowJudgeBlocks();

 private:
  bool teamMatches(int team, const std::string& text) const;
  std::string teamLine(int team) const;
  void setBlock(int team, int judge, int value);
  // Stores (1) or removes (0) the block of the current mode.
  void setBlocks(int value);
  void afterBottomFound(const std::string& name, const std::string& result);
};

// ---- team blocks ------------------------------------------------------------

inline constexpr int kTeamBlockRows = 15;

class TeamBlocksEditor : public BlockEditorBase {
 public:
  using BlockEditorBase::BlockEditorBase;

  std::string searchA, resultA, searchB, resultB, searchT, resultT;
  std::array<std::string, kTeamBlockRows> blocks;
  bool schoolSearchOn = false, teamSearchOn = false, storeSchoolOn = false, removeSchoolOn = false, storeTeamOn = false,
       removeTeamOn = false;

  void activated();
  void topSearch();
  void schoolSearch();
  void otherTeamSearch();
  void storeSchoolBlock();
  void clearSchoolBlock();
  void storeTeamBlock();
  void clearTeamBlock();

  void ShowTeamBlocks();

 private:
  bool teamMatches(int team, const std::string& text) const;
  // Sets both directions between the top team and each team, then rewrites
  // the records of the top team and of every team concerned.
  void setPairs(const std::vector<int>& others, int value);
};

}  // namespace kalv
