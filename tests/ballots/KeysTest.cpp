// Keyboard entry of the panel ballot screens: where each key sends the
// focus and what a few keystrokes expand into.

#include <gtest/gtest.h>

#include "ballots/PanelKeys.h"

namespace kalv::test {

namespace {

// Checks the key rules of the panel screens, which hold the ballots of up to three judges, for two
// and three speakers a side. Each case builds its settings with Rules, hands PointsKey or RankKey
// the key and its box, and passes the returned KeyMove to Check. Nothing is kept between calls, so
// a points row must give the whole text of its box as it stands after the key. The last test
// covers the messages for a box that breaks its limit.
EntryRules Rules(bool three, bool tenths, char format, int persons = 2, bool ranks = true, int max = 30) {
  EntryRules r;
  r.form = PanelForm{three, tenths, format};
  r.onePerson = persons == 1;
  r.ranks = ranks;
  // The flag follows the format letter, so the two cannot disagree in a case. twoDigit is left at
  // its default, which the tenths cases rely on to read 77 as 27.7.
  r.ncfl = format == '3';
  r.maxPoints = max;
  return r;
}

// A null text means the move must leave the box's text alone, while an empty string means it must
// blank the box; Check keeps the two apart.
struct Expect {
  Focus to;
  int index;
  const char* text = nullptr;  // new text of the box, or none
  const char* rank = nullptr;  // rank box filled, or none
};

void Check(const KeyMove& m, const Expect& e, const std::string& what) {
  EXPECT_EQ(m.to, e.to) << what;
  if (e.to != Focus::Stay) EXPECT_EQ(m.index, e.index) << what;
  if (e.text) {
    // ASSERT leaves Check at once, so the next line never reads an empty optional; the calling
    // test still runs its other cases.
    ASSERT_TRUE(m.text.has_value()) << what;
    EXPECT_EQ(*m.text, e.text) << what;
  } else {
    EXPECT_FALSE(m.text.has_value()) << what;
  }
  if (e.rank) {
    ASSERT_TRUE(m.rankText.has_value()) << what;
    EXPECT_EQ(*m.rankText, e.rank) << what;
  } else {
    EXPECT_FALSE(m.rankText.has_value()) << what;
  }
}

}  // namespace

// Boxes run four to a judge, two for each side, and the decision index counts judges from 0: box 7
// ends the second judge's row and leads to decision 1. With one person a side only the first box
// of each pair is used, so Enter in box 8 skips to 10.
TEST(PanelKeys, WholePointsTwoSpeakers) {
  struct Case {
    const char* what;
    EntryRules r;
    int box;
    const char* text;
    const char* typed;
    bool enter;
    Expect e;
  } cases[] = {
      {"283 gives 28 and rank 3", Rules(false, false, 'N'), 4, "283", "3", false, {Focus::Points, 5, "28", "3"}},
      {"2853 gives 28.5 and rank 3", Rules(false, false, 'N'), 4, "2853", "3", false, {Focus::Points, 5, "28.5", "3"}},
      {"285 waits for the rank", Rules(false, false, 'N'), 4, "285", "5", false, {Focus::Stay, 0}},
      {"the row's last box goes to the decision",
       Rules(false, false, 'N'),
       7,
       "283",
       "3",
       false,
       {Focus::Decision, 1, "28", "3"}},
      {"Enter with ranks goes to the rank box", Rules(false, false, 'N'), 6, "28", "", true, {Focus::Rank, 6}},
      {"one person: Enter from the first box", Rules(false, false, 'N', 1), 8, "28", "", true, {Focus::Points, 10}},
      {"one person: 2827 splits", Rules(false, false, 'N', 1), 10, "2827", "7", false, {Focus::Decision, 2, "27"}},
      {"one person: 28. is a half", Rules(false, false, 'N', 1), 8, "28.", ".", false, {Focus::Points, 10, "28.5"}},
      {"no ranks: 285 is a half", Rules(false, false, 'N', 2, false), 1, "285", "5", false, {Focus::Points, 2, "28.5"}},
      {"no ranks: 2827 stays", Rules(false, false, 'N', 2, false), 1, "2827", "7", false, {Focus::Stay, 0}},
      {"no ranks: Enter in box 3", Rules(false, false, 'N', 2, false), 3, "28", "", true, {Focus::Decision, 0}},
      {"NCFL with ranks: no fast entry", Rules(false, false, '3'), 0, "283", "3", false, {Focus::Stay, 0}},
      {"NCFL with ranks: Enter stays", Rules(false, false, '3'), 0, "28", "", true, {Focus::Stay, 0}},
      {"NCFL one person: Enter to the rank", Rules(false, false, '3', 1), 0, "28", "", true, {Focus::Rank, 0}},
  };
  // The Enter flag is passed twice because PointsKey takes the key being Enter and that Enter
  // still being unused as separate arguments; the check below sets only the first.
  for (const Case& c : cases) Check(PointsKey(c.r, c.box, c.text, c.typed, c.enter, c.enter, true), c.e, c.what);
  // The Enter that closed a message box moves nothing.
  Check(PointsKey(Rules(false, false, 'N'), 6, "28", "", true, false, true), {Focus::Stay, 0}, "consumed Enter");
}

TEST(PanelKeys, TenthsTwoSpeakers) {
  EntryRules two = Rules(false, true, 'N');
  EntryRules normal = two;
  normal.twoDigit = false;
  EntryRules noRanks = Rules(false, true, 'N', 2, false);
  Check(PointsKey(two, 0, "77", "7", false, false, true), {Focus::Rank, 0, "27.7"}, "77");
  Check(PointsKey(two, 0, "30", "0", false, false, true), {Focus::Rank, 0, "30.0"}, "30");
  // 35 is blanked and the focus stays for another try, unlike the single-judge entry, which goes
  // on to the rank.
  Check(PointsKey(two, 0, "35", "5", false, false, true), {Focus::Stay, 0, ""}, "35");
  Check(PointsKey(noRanks, 3, "77", "7", false, false, true), {Focus::Decision, 0, "27.7"}, "end box");
  Check(PointsKey(noRanks, 5, "28", "", true, true, true), {Focus::Points, 6}, "Enter without ranks");
  Check(PointsKey(normal, 0, "27.5", "5", false, false, true), {Focus::Rank, 0}, "27.5 moves on");
  Check(PointsKey(normal, 0, "28", "8", false, false, true), {Focus::Stay, 0}, "28 waits");
  // A stored 28 is not converted by a key that typed nothing into the box.
  Check(PointsKey(two, 0, "28", "", false, false, false), {Focus::Stay, 0}, "arrow in a stored 28");
}

// Boxes 0 to 17 are speakers, six to a judge. Boxes 18 to 20 are the first side's replies, one for
// each judge, and 21 to 23 the second side's. In format K the focus therefore jumps between the
// blocks: for the first judge, from box 2 to 18, then back to 3.
TEST(PanelKeys, ThreeSpeakers) {
  EntryRules k = Rules(true, false, 'K', 2, true, 100);
  EntryRules p = Rules(true, false, 'P');
  EntryRules pNoRanks = Rules(true, false, 'P', 2, false);
  struct Case {
    const char* what;
    EntryRules r;
    int box;
    const char* text;
    bool enter;
    Expect e;
    // The character left over once the box is complete, meant for the next box: 282 keeps 28 and
    // carries 2.
    const char* carry;
    // After a judge's last reply the extra character picks the winner instead of being carried: a
    // gives 1 and 3 gives 2, while 0 means no decision was typed.
    int decide;
  } cases[] = {
      {"K: 282 keeps 28 and carries 2", k, 0, "282", false, {Focus::Points, 1, "28"}, "2", 0},
      {"K: third speaker to the reply", k, 2, "265", false, {Focus::Points, 18, "26"}, "5", 0},
      {"K: first reply to the second side", k, 18, "135", false, {Focus::Points, 3, "13"}, "5", 0},
      {"K: a after the second reply decides", k, 21, "13a", false, {Focus::Decision, 0, "13"}, "", 1},
      {"K: 3 after the last reply of judge 2", k, 22, "133", false, {Focus::Decision, 1, "13"}, "", 2},
      {"K: a period makes a half", k, 0, "28.", false, {Focus::Points, 1, "28.5"}, "", 0},
      {"K: 100 stays whole", k, 0, "100", false, {Focus::Points, 1}, "", 0},
      {"K: Enter from speaker 3", k, 8, "28", true, {Focus::Points, 19}, "", 0},
      {"K: Enter from the second reply", k, 23, "28", true, {Focus::Decision, 2}, "", 0},
      {"P: Enter goes to the rank", p, 4, "28", true, {Focus::Rank, 4}, "", 0},
      {"P: Enter from the first reply", p, 19, "28", true, {Focus::Points, 9}, "", 0},
      {"P: typing never expands", p, 0, "283", false, {Focus::Stay, 0}, "", 0},
      {"P no ranks: Enter in box 5", pNoRanks, 5, "28", true, {Focus::Decision, 0}, "", 0},
      {"P no ranks: replies go nowhere", pNoRanks, 18, "28", true, {Focus::Stay, 0}, "", 0},
  };
  for (const Case& c : cases) {
    // Rows that type a character need at least three in their text, since the third is passed as
    // the key; Enter rows pass an empty string.
    const KeyMove m = PointsKey(c.r, c.box, c.text, c.enter ? "" : std::string(1, c.text[2]), c.enter, c.enter, true);
    Check(m, c.e, c.what);
    EXPECT_EQ(m.carry, c.carry) << c.what;
    EXPECT_EQ(m.decide, c.decide) << c.what;
  }
  // Under a maximum of 30, 100 is no score: it splits as any three characters.
  EXPECT_EQ(PointsKey(Rules(true, false, 'K'), 0, "100", "0", false, false, true).carry, "0");
}

// A letter holds the focus on the two-speaker screen but not in format P, where x in rank box 4
// still moves on.
TEST(PanelKeys, RankBoxesMoveOn) {
  struct Case {
    const char* what;
    EntryRules r;
    int box;
    const char* typed;
    bool enter;
    Expect e;
  } cases[] = {
      {"two speakers: to the next points box", Rules(false, false, 'N'), 4, "3", false, {Focus::Points, 5}},
      {"two speakers: the fourth to the decision", Rules(false, false, 'N'), 11, "3", false, {Focus::Decision, 2}},
      {"two speakers: a letter stays", Rules(false, false, 'N'), 4, "x", false, {Focus::Stay, 0}},
      {"NCFL one person: to the other side", Rules(false, false, '3', 1), 0, "1", false, {Focus::Points, 2}},
      {"NCFL one person: then the decision", Rules(false, false, '3', 1), 2, "2", false, {Focus::Decision, 0}},
      {"P: rank 4 to points 5", Rules(true, false, 'P'), 4, "x", false, {Focus::Points, 5}},
      {"P: rank 5 to the decision", Rules(true, false, 'P'), 5, "1", false, {Focus::Decision, 0}},
      {"K: rank 8 to the reply", Rules(true, false, 'K'), 8, "1", false, {Focus::Points, 19}},
      {"K: rank 17 to the reply", Rules(true, false, 'K'), 17, "1", false, {Focus::Points, 23}},
  };
  for (const Case& c : cases) Check(RankKey(c.r, c.box, c.typed, c.enter, c.enter), c.e, c.what);
}

// The limits are inclusive. A maximum of 99 on the three-speaker form lets 100 through, and the
// message then names 100. Box 20 is a reply, so 50 applies there although the division allows 100.
// The highest rank depends on the form: 4 for two speakers, 7 for format 3 and 6 for format P.
TEST(PanelKeys, LimitsWhenABoxIsLeft) {
  EXPECT_EQ(PointsLimitMessage(Rules(false, false, 'N'), 0, "30.5"),
            "In the entry screen for this division, you set maximum speaker points at 30.");
  EXPECT_EQ(PointsLimitMessage(Rules(false, false, 'N'), 0, "A"), "");
  EXPECT_EQ(PointsLimitMessage(Rules(true, false, 'P', 2, true, 99), 0, "100"), "");
  EXPECT_EQ(PointsLimitMessage(Rules(true, false, 'P', 2, true, 99), 0, "100.5"),
            "In the entry screen for this division, you set maximum speaker points at 100.");
  EXPECT_EQ(PointsLimitMessage(Rules(true, true, 'K', 2, true, 100), 20, "50.5"),
            "The maximum points allowed for the summary period is 50.");
  EXPECT_EQ(RankLimitMessage(Rules(false, false, 'N'), "5"), "Ranks must be between 0 and 4.");
  EXPECT_EQ(RankLimitMessage(Rules(false, false, 'N'), "4"), "");
  EXPECT_EQ(RankLimitMessage(Rules(false, false, '3'), "7"), "");
  EXPECT_EQ(RankLimitMessage(Rules(false, false, '3'), "8"), "Ranks must be between 0 and 7.");
  EXPECT_EQ(RankLimitMessage(Rules(true, false, 'P'), "6"), "");
  EXPECT_EQ(RankLimitMessage(Rules(true, false, 'P'), "7"), "Ranks must be between 0 and 6.");
}

}  // namespace kalv::test
