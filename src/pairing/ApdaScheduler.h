#pragma once
// The APDA round scheduler's work (format "A"): what "Proceed With Round
// Scheduling" does for the round's letter, the bracket pages that follow a
// high-low pairing, and the judge placement that ends the road. Plain code;
// frm5AutoSchedAPDA holds the controls.

#include <string>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"
#include "pairing/ApdaPairing.h"
#include "pairing/PowerMatchDisplay.h"

namespace kalv {

// The scheduler's list area: 39 rows a column (labAff(0-38) left,
// labAff(40-78) right), the lines from x = 3515 to x = 6469 twips.
inline constexpr BracketLayout kApdaLayout{39, 40, 3515, 6469, 9000};

struct ApdaProceed {
  enum Kind {
    Presets,   // a preset round was paired (or every attempt failed): its list
    Brackets,  // a high-low round was paired: its bracket pages follow
    MainMenu,  // nothing to pair ("H")
    NotHere,   // the round's letter is scheduled elsewhere: the choice stays
  } kind = NotHere;
  ApdaPresetResult presets;
};

// Proceed for CurrentRound of CurrentDivision by the round's letter: "P"
// pairs by seed, "L" pairs high-low and commits, "H" pairs nothing. `erase`
// clears the round of the whole division first (only when a pairing
// follows), and the cleared teams are saved with the pairing, all in one
// save. Any other letter changes nothing and tells the operator so.
ApdaProceed ProceedApdaRound(Tournament& t, DialogService& dialogs, bool erase);

// The message for a round whose letter this screen does not schedule.
std::string ApdaNotScheduledHereMessage(int round, char letter);

// The bracket pages of a committed high-low round, one loss bracket after
// another at the operator's pace. A bracket of more debates than a page
// holds goes on over the next pages, so no row leaves the drawing area.
class ApdaBracketPager {
 public:
  // Takes the round's debates and the bracket each was formed in (PairList,
  // WorkTable row 4) as the pairing left them.
  explicit ApdaBracketPager(Tournament& t);
  // Draws the next page: the rest of a long bracket, else the next bracket
  // (PlacementMode counts the brackets shown). False when the page holds no
  // debate: the display has ended.
  bool next();
  const BracketPage& page() const { return page_; }
  // The title of the page: the caption of the bracket button.
  const std::string& title() const { return title_; }

 private:
  struct Debate {
    int aff, neg, bracket;
  };
  void draw(const std::vector<Debate>& debates);

  Tournament& t_;
  std::vector<Debate> debates_;
  std::vector<Debate> pending_;  // debates of the bracket still to show
  BracketPage page_;
  std::string title_;
};

// The text of a team's row in the left column and in the right column.
std::string ApdaLeftRowText(const Tournament& t, int team);
std::string ApdaRightRowText(const Tournament& t, int team);

// "Proceed to Judge Assignment": judges for the round, the division saved
// (one save), ThroughRound = CurrentRound. PlacementMode stays as the
// scheduler left it.
void PlaceApdaRoundJudges(Tournament& t, bool erase);
// After it: the message naming the debates of CurrentRound in CurrentDivision
// left with fewer judges than PrelimJudges; empty when none.
std::string ShortApdaDebates(const Tournament& t);

}  // namespace kalv
