#pragma once
// Keyboard entry of the panel ballot screens: where the focus goes after a
// key released in a points or rank box, how a few keystrokes expand into
// points, half points and ranks, and the limits tested when a box is left.
// Plain code: the screen applies the returned move to its boxes.

#include <optional>
#include <string>

#include "ballots/PanelBallot.h"

namespace kalv {

// What the keys depend on besides the box.
struct EntryRules {
  PanelForm form;
  bool onePerson = false;  // the division's teams have one speaker
  bool ranks = true;       // the division records ranks
  bool ncfl = false;       // format "3"
  int maxPoints = 30;      // the division's maximum speaker points
  bool twoDigit = true;    // tenths, two-speaker screen: two-digit entry
};

// The rules of the shown debate's division (a team without a division
// takes the first division's settings). `ranksDivision1`: the screen found
// at activation that division 1 records ranks, which the tenth-point
// two-speaker screen applies to every debate; `ncfl` and `twoDigit` as above.
EntryRules PanelEntryRules(const Tournament& t, const PanelForm& f, int division, bool ranksDivision1, bool ncfl,
                           bool twoDigit);

enum class Focus { Stay, Points, Rank, Decision };

struct KeyMove {
  Focus to = Focus::Stay;
  int index = 0;                        // box index (a decision box: its slot - 1)
  std::optional<std::string> text;      // new text of the box the key was typed in
  std::optional<std::string> rankText;  // filled into the speaker's rank box
  int otherBox = -1;                    // a second points box filled ...
  std::string otherText;                // ... with this text
  std::string carry;                    // text handed to the next points box, caret after it
  int decide = 0;                       // 1 first side won, 2 second side won
};

// A key released in points box `box` holding `text` (the key has changed it
// already). `typed` is the key's character (empty for keys without one),
// `enter` whether it was Enter and `enterMoves` whether that Enter is the
// operator's (not the one that closed a message box). `typedSinceFocus`:
// a character was typed into the box since it got the focus.
KeyMove PointsKey(const EntryRules& r, int box, const std::string& text, const std::string& typed, bool enter,
                  bool enterMoves, bool typedSinceFocus);
// A key released in rank box `box`.
KeyMove RankKey(const EntryRules& r, int box, const std::string& typed, bool enter, bool enterMoves);

// The limits of the boxes under the rules of the shown debate: the
// division's maximum points (99 counts as 100 on the three-speaker screens),
// 50 for a reply, ranks up to 4 (7 in format "3", 6 on the three-speaker
// screens).
BoxLimits PanelBoxLimits(const EntryRules& r);
// The limits of the boxes of a debate whose first team is `aff`, as the
// screen shows it: the ballot's save holds its boxes to them.
BoxLimits PanelBoxLimits(const Tournament& t, const PanelForm& f, int aff);
// The message refusing a points or rank box when it is left; empty when the
// value passes.
std::string PointsLimitMessage(const EntryRules& r, int box, const std::string& text);
std::string RankLimitMessage(const EntryRules& r, const std::string& text);

}  // namespace kalv
