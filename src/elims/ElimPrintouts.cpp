/*
 * Prints the elimination documents: the qualifier list, the reading copy, the result sheet and the
 * list of judges for the selection sheets, and supplies the titles they share. Debates or teams
 * are put as text keys into SortList5, with their number in the last three characters, sorted
 * where wanted, and read back through itemNumber. The sentence for a debate comes from its counted
 * votes, or from its advance code while there is no winner. SortList5, SortList6 and some scratch
 * texts belong to the Tournament, so a printout overwrites what they held.
 */
#include "elims/ElimPrintouts.h"

#include <cmath>

#include "data/Codec.h"
#include "data/PageHeaders.h"
#include "data/Sorts.h"
#include "elims/ElimBracket.h"
#include "printouts/RegPrintShared.h"

namespace kalv::elims {

namespace {

// The person after whom the division's Silver Key debate is named.
constexpr const char* kSilverKeySurname = "HOLLISTER";
// Special titles of levels 1-5 by kind 1, 2 and 3.
const char* const kSpecialTitles[4][6] = {
    {},
    {"", "Margaret Hollister Silver Key Debate", "Walter Penrose Tutorial", "Lucille Ashford Tutorial",
     "Harold Brennan Tutorial", "Eleanor Whitcomb Tutorial"},
    {"", "Theodora Lind Exhibition", "Samuel Okafor Tutorial", "Rosalind Yates Tutorial", "Jonah Feldt Tutorial",
     "Clara Densmore Tutorial"},
    {"", "Public Forum Debate Exhibition", "Fourth Tutorial", "Third Tutorial", "Second Tutorial", "First Tutorial"},
};
const char* const kElimRoundTitles[] = {"",
                                        "Final Round",
                                        "Semifinal Round",
                                        "Quarterfinal Round",
                                        "Octafinal Round",
                                        "Double Octafinal Round",
                                        "Triple Octafinal Round"};

bool IsWendlowForum(const Tournament& t) { return UCase(t.TournLines[1]).find("WENDLOW FORUM") != std::string::npos; }

// Null means that the caller falls back on the ordinary round title. Level 6 always gets null,
// because the table of special titles ends at level 5.
const char* SpecialTitle(const Tournament& t, int level, int wendlowEvent) {
  if (!IsWendlowForum(t) || wendlowEvent < 1 || wendlowEvent > 3 || level < 1 || level > 5) return nullptr;
  return kSpecialTitles[wendlowEvent][level];
}

// Gives an empty text for a number outside the team table, so an empty side (0) can be passed
// without a check.
std::string ElimTeamName(const Tournament& t, int team) {
  return team >= 1 && team <= kMaxEntity ? Trim(t.TeamName[team]) : std::string();
}

// The speakers of a team in parentheses, read from TEAM.DAT; the third
// speaker only when the first division has three persons a team.
std::string ElimSpeakerText(const Tournament& t, int team) {
  if (team < 1 || team > kMaxEntity) return {};
  const TeamSpeakerNames names = ReadTeamSpeakerNames(t, team);
  const std::string third = FirstDivisionHasThreePersons(t) ? Trim(t.Speaker3Name[team]) : std::string();
  return SpeakersPart(names.first, names.second, third);
}

// Pads with blanks on the left and never cuts: 7 at width 3 becomes two blanks and a 7. The fixed
// width lets the number be read back from the end of a sort key.
std::string RightNumber(int n, std::size_t width) {
  std::string s = std::to_string(n);
  return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

// The debate keys of a level: a random part and the debate number, for the
// debates with a side-1 team; sorted into a random order when scrambling.
void ElimDebateKeys(Tournament& t, int level, int division, bool scramble) {
  SortList& keys = t.SortList5;
  keys.clear();
  // Only side 1 is tested, so a debate still without its second team is listed too, and the
  // callers have to deal with an empty side 2.
  for (int i = 1; i <= ElimDebateCount(level); ++i)
    if (t.ElimTeam(level, division, i, 1) > 0) keys.add(RightNumber(t.rng.randomKey(), 3) + RightNumber(i, 3));
  // Without scrambling the keys stay as they were added, in ascending debate order, and the random
  // part has no effect.
  if (scramble) SortBuffer5(t);
}

// The words of the two sides: Gov/Opp in formats "6" and "K", Pro/Con when
// the division flips coins and combines speaker names, else Aff/Neg.
std::pair<std::string, std::string> ElimSideWords(const Tournament& t, int division) {
  const char format = Col(t.TournLines[8], 4);
  // The format is tested before the division's coin flip setting and wins over it.
  if (format == '6' || format == 'K') return {"Gov", "Opp"};
  if (division >= 1 && division <= kMaxDivision && t.FlipCoin[division] == 1 && t.CombineSpeakerNames[division] == 1)
    return {"Pro", "Con"};
  return {"Aff", "Neg"};
}

}  // namespace

int WendlowEventOf(const Tournament& t) {
  if (!IsWendlowForum(t)) return 0;
  int kind = 3;
  const std::string first = UCase(t.TournLines[4]);
  if (first.find(kSilverKeySurname) != std::string::npos) kind = 1;
  if (first.find("LD") != std::string::npos) kind = 2;
  if (first.find("LINCOLN") != std::string::npos) kind = 2;
  return kind;
}

std::string ElimRoundTitle(const Tournament& t, int level, int wendlowEvent) {
  if (const char* special = SpecialTitle(t, level, wendlowEvent)) return special;
  return level >= 1 && level <= kMaxElimLevel ? kElimRoundTitles[level] : "";
}

std::string ElimResultsTitle(const Tournament& t, int level, int wendlowEvent) {
  // A special title is returned as it stands; "Results" is added to the ordinary titles only.
  if (const char* special = SpecialTitle(t, level, wendlowEvent)) return special;
  return level >= 1 && level <= kMaxElimLevel ? std::string(kElimRoundTitles[level]) + " Results" : "";
}

std::string ElimResultsPageTitle(const Tournament& t, int division) {
  static const char* const kDivisionWords[] = {"", "One", "Two", "Three", "Four"};
  std::string title = "Elimination Round Results";
  if (t.DivisionCount > 1 && division >= 1 && division <= kMaxDivision) {
    title += std::string(" in Division ") + kDivisionWords[division];
    const std::string name = Trim(t.TournLines[3 + division]);
    if (!name.empty()) title += ": " + name;
  }
  return title;
}

void PrintElimPageHeader(Tournament& t, Printer& p, const std::string& title) {
  // The header's options are this printout's own, whatever an earlier
  // screen left in the shared texts.
  const Int cursor = t.ListCursor;
  // PrintPageHeader takes no title argument; the text is handed over in this shared slot.
  t.ScratchTexts[4] = title;
  t.ScratchTexts[14].clear();
  t.ScratchTexts[16].clear();
  t.ListCursor = 0;
  PrintPageHeader(t, p);
  // Gives the caller its list position back. The scratch texts are not restored.
  t.ListCursor = cursor;
}

void PrintElimTops(Tournament& t, Printer& p) {
  const double w = p.width(), h = p.height();
  p.setFontName("Times New Roman");
  p.setFontSize(24);
  p.setFontBold(true);
  const std::string name = Trim(t.TournLines[1]);
  const double top = p.textHeight(name);
  // Centres the name on 96% of the page width: on a page 10000 wide, a name 2000 wide starts at
  // 4800 - 1000 = 3800.
  p.moveTo(0.96 * w / 2 - p.textWidth(name) / 2, top);
  p.printLine(name);
  p.setFontSize(18);
  for (int line : {2, 3}) {
    const std::string s = Trim(t.TournLines[line]);
    p.setCurrentX(0.96 * w / 2 - p.textWidth(s) / 2);
    p.printLine(s);
  }
  // Kept because the page label below moves the position back up to the first line; the final
  // moveTo uses it to get under the heading again.
  const double bottom = p.currentY();
  p.setFontSize(8);
  p.setFontBold(false);
  if (p.page() > 1) {
    const std::string label = "Page " + std::to_string(p.page());
    p.moveTo(std::round(0.96 * w - p.textWidth(label) - 0.03 * w), top);
    p.printLine(label);
  }
  p.moveTo(0, std::round(bottom + 0.03 * h));
}

namespace {
// The first header of the result printouts: without a title in format "5".
void PrintElimResultsHeader(Tournament& t, Printer& p, int division) {
  if (Col(t.TournLines[8], 4) == '5') PrintElimTops(t, p);
  else PrintElimPageHeader(t, p, ElimResultsPageTitle(t, division));
}
}  // namespace

// Keys both sides of each debate by team name, sorts them, and prints one team a line. The number
// of keys, empty sides included, decides the font size, the spacing and whether there are one or
// two columns.
void PrintQualifierList(Tournament& t, Printer& p, int level, int division, int wendlowEvent) {
  SortList& keys = t.SortList5;
  keys.clear();
  const int d = ElimDebateCount(level);
  // This size only serves to measure the gap between lines: 8 debates make 16 teams and measure at
  // 14 points, 16 debates make 32 and measure at 12. The names themselves are set in the sizes
  // chosen further down.
  p.setFontSize(2 * d > 16 ? 12 : 14);
  p.setFontBold(false);
  const double gap = std::round(p.textHeight("TEST") * 0.2);
  for (int i = 1; i <= d; ++i)
    for (int side = 1; side <= 2; ++side) {
      const int team = t.ElimTeam(level, division, i, side);
      // An empty side gets a key as well, with number 0. It prints nothing, since the loop below
      // passes over it, but it still counts in keys.count and so in the choice of layout.
      keys.add(Left(ElimTeamName(t, team), 47) + RightNumber(team, 3));
    }
  SortBuffer5(t);
  const std::string title = ElimRoundTitle(t, level, wendlowEvent);
  PrintElimPageHeader(t, p, "Qualifiers for the " + title);
  const double listTop = p.currentY();
  p.setFontSize(12);
  p.setFontBold(false);
  double offset = 0;
  for (int k = 1; k <= keys.count; ++k) {
    const int team = keys.itemNumber(k);
    if (team < 1 || team > kMaxEntity) continue;
    const std::string line = ElimTeamName(t, team) + ElimSpeakerText(t, team);
    // When the next line would reach into the bottom 6% of the page, the list goes on from its top
    // in the right half.
    if (p.currentY() + p.textHeight(line) + 0.06 * p.height() > p.height()) {
      p.setCurrentY(listTop);
      offset = p.width() / 2;
    }
    // Up to 32 keys make a single column, set at 0.05 + 0.2 = a quarter of the width. With more
    // keys the offset stays as the overflow test left it: 0 for the left column, half the width
    // for the right.
    if (keys.count < 33) offset = 0.2 * p.width();
    if (keys.count > 32) p.setFontSize(9);
    p.setCurrentX(0.05 * p.width() + offset);
    p.printLine(line);
    if (keys.count < 16) p.printLine();
    p.setCurrentY(p.currentY() + gap);
  }
  p.endDoc();
}

// Prints one sentence per debate of a single level, to be read aloud, with the loser's award under
// it when the debate is decided. o.level indexes kAwardPhrases without a check, so it must be 1 to
// 6.
void PrintReadingCopy(Tournament& t, Printer& p, int division, const ReadingCopyOptions& o) {
  static const char* const kAwardPhrases[] = {"",
                                              "Second Place ",
                                              "Semifinalist ",
                                              "Quarterfinalist ",
                                              "Octafinalist ",
                                              "Double Octafinalist ",
                                              "Triple Octafinalist "};
  const char format = Col(t.TournLines[8], 4);
  // Named copies, not a structured binding: lambdas below use them.
  const auto [firstWord, secondWord] = ElimSideWords(t, division);
  const std::string first = firstWord, second = secondWord;
  p.setOrientation(Orientation::Landscape);
  PrintElimResultsHeader(t, p, division);
  const double w = p.width();
  const double m = std::round(0.05 * w);
  const int level = o.level;
  const int seats = ElimStoredSeats(level);
  ElimDebateKeys(t, level, division, o.scramble);
  SortList& keys = t.SortList5;
  if (keys.count > 0) {
    p.setCurrentX(m * 0.5);
    p.setFontSize(14);
    p.setFontBold(true);
    p.printLine(ElimResultsTitle(t, level, o.wendlowEvent));
    if (format == '5') {
      p.setFontSize(8);
      p.printLine();
      p.setFontSize(9);
    }
    p.setCurrentX(m);
  }
  int printed = 0;
  for (int k = 1; k <= keys.count; ++k) {
    const int i = keys.itemNumber(k);
    const int a = t.ElimTeam(level, division, i, 1), b = t.ElimTeam(level, division, i, 2);
    // Debates without a second team are left out before the count, so the four to a page are four
    // printed debates.
    if (b <= 0) continue;
    const ElimVotes v = CountElimVotes(t, level, division, i, seats);
    const std::string ta = ElimTeamName(t, a), tb = ElimTeamName(t, b);
    // A decided debate without sides reads as side 1 first; the flag itself
    // is left as it stands.
    int flag = t.ElimSideFlag(level, division, i);
    if (v.winnerSide != 0 && flag == 0) flag = 1;
    // Both comparisons agree when the side asked for holds the first word. With flag 2, side 1
    // gives false == true, hence the second word, and side 2 gives false == false, hence the
    // first. It is meaningful for flags 1 and 2 only, and the callers test for these.
    auto sideOf = [&](int side) { return (flag == 1) == (side == 1) ? first : second; };
    std::string result, award;
    if (v.winnerSide != 0) {
      const int w1 = v.winnerSide;
      const std::string label = flag == 1 || flag == 2 ? " (" + sideOf(w1) + ") defeated " : " defeated ";
      const std::string winner = w1 == 1 ? ta : tb, loser = w1 == 1 ? tb : ta;
      result = winner + label + loser + " on a " + ElimScoreText(v) + " decision.";
      // The award goes to the losing team and is named after the level it reached, so the loser of
      // level 1 gets "Second Place Award to". An undecided debate leaves the text empty and prints
      // a blank line instead.
      award = std::string(kAwardPhrases[level]) + "Award to " + loser + (w1 == 1 ? " " : "") +
              ElimSpeakerText(t, w1 == 1 ? b : a);
    } else {
      // Without a winner by votes the advance code chooses the sentence: up to 1 the pairing with
      // its room, 2 side 1 goes on, 3 side 2 goes on, 4 both close out, and anything higher names
      // side 1 alone.
      const int code = t.ElimAdvance(level, division, i);
      const Int room = t.ElimRoom(level, division, i);
      const std::string roomName = room >= 1 && room <= kMaxEntity ? Trim(t.RoomName[room]) : std::string();
      const std::string roomText = roomName.empty() ? std::string() : " in room " + roomName;
      if (code <= 1)
        result = ta + (flag == 1 || flag == 2 ? " (" + sideOf(1) + ") debating " : std::string(" & ")) + tb + roomText;
      else if (code == 2) result = ta + " Advances Over " + tb;
      else if (code == 3) result = tb + " Advances Over " + ta;
      else if (code == 4) result = ta + " & " + tb + " Close Out";
      else result = ta;
    }
    p.setFontBold(false);
    p.setFontSize(16);
    if (format == '5') {
      p.setCurrentX(0.1 * w);
      p.printInline("In Seed Slot " + std::to_string(i) + " ");
      p.setCurrentX(0.26 * w);
    } else {
      p.setCurrentX(0.1 * w);
    }
    p.printLine(result);
    p.setCurrentX(0.15 * w);
    p.printLine(award);
    for (int n = 0; n < (format == '5' ? 3 : 1); ++n) p.printLine();
    ++printed;
    // Every fourth debate starts a new page, at every level.
    if (printed % 4 == 0) {
      // The new page carries no header, so the text is started a tenth of the way down.
      p.newPage();
      p.setCurrentY(0.1 * p.height());
    }
  }
  if (keys.count > 0) p.printLine();
  p.endDoc();
}

namespace {

// The finished texts of one debate for the result sheet. The score is empty while there is no
// winner, and the judges stand in seat order without gaps for empty seats.
struct SheetDebate {
  std::string result, score;
  std::vector<std::string> judges;
};

// Words one debate without printing, so that the sheet can measure the block before placing it.
// Speakers are added to the team names only when names is set.
SheetDebate SheetDebateTexts(const Tournament& t, int level, int division, int i, int seats, bool names,
                             const std::string& aff, const std::string& neg) {
  SheetDebate out;
  const int a = t.ElimTeam(level, division, i, 1), b = t.ElimTeam(level, division, i, 2);
  const ElimVotes v = CountElimVotes(t, level, division, i, seats);
  std::string ta = ElimTeamName(t, a), tb = b > 0 ? ElimTeamName(t, b) : std::string();
  // In levels 1 to 5 a team without an opponent is shown without its speakers; level 6 shows them
  // even then.
  if (names && (level == 6 || b > 0)) {
    ta += ElimSpeakerText(t, a);
    if (b > 0) tb += ElimSpeakerText(t, b);
  }
  // A decided debate without sides reads as side 1 affirmative; the stored
  // flag is left as it is.
  int f = t.ElimSideFlag(level, division, i);
  if (v.winnerSide != 0 && f == 0) f = 1;
  if (v.winnerSide == 1) {
    out.score = std::to_string(v.forSide1) + "-" + std::to_string(v.forSide2);
    out.result = ta + (f == 1 ? " (" + aff + ") defeated " : f == 2 ? " (" + neg + ") defeated " : " defeated ") + tb;
  } else if (v.winnerSide == 2) {
    // The winner's votes come first: when side 2 wins by three votes to two, the score reads 3-2.
    out.score = std::to_string(v.forSide2) + "-" + std::to_string(v.forSide1);
    // The words are crossed here because the flag describes side 1: flag 1 makes side 1
    // affirmative, so a winning side 2 was negative.
    out.result = tb + (f == 1 ? " (" + neg + ") defeated " : f == 2 ? " (" + aff + ") defeated " : " defeated ") + ta;
  } else {
    const int room = t.ElimRoom(level, division, i);
    const std::string roomName = room >= 1 && room <= kMaxEntity ? Trim(t.RoomName[room]) : std::string();
    const std::string roomText = roomName.empty() ? std::string() : " in room " + roomName;
    // " & " brings its own closing blank and the two debating labels do not; the last character is
    // tested below so that exactly one blank precedes the second team.
    const std::string label = f == 1 ? " (" + aff + ") debating" : f == 2 ? " (" + neg + ") debating" : " & ";
    const int code = t.ElimAdvance(level, division, i);
    // A side-1 team still waiting for its opponent is printed alone.
    if (b <= 0) out.result = IsElimBye(t, level, division, i) ? ta + " Advances without debating" : ta;
    else if (code < 2) out.result = ta + label + (label.back() == ' ' ? "" : " ") + tb + roomText;
    else if (code == 2) out.result = ta + " Advances Over " + tb;
    else if (code == 3) out.result = tb + " Advances Over " + ta;
    else if (code == 4) out.result = ta + " & " + tb + " Close Out";
    else out.result = ta;
  }
  for (int s = 1; s <= seats; ++s) {
    const int judge = t.ElimJudge(level, division, i, s);
    if (judge < 1 || judge > kMaxEntity) continue;
    const std::string name = Trim(t.JudgeName[judge]);
    if (name.empty()) continue;
    // A star marks a judge whose stored vote is not for the winner. Nobody is starred while the
    // debate is undecided.
    const bool against = v.winnerSide != 0 && t.ElimVote(level, division, i, s) != v.winnerSide;
    out.judges.push_back(name + (against ? "*" : ""));
  }
  return out;
}

}  // namespace

// Prints the levels of a division from its first elimination level down to the final. For each
// level ElimDebateKeys fills SortList5 and printDebates walks it. With o.names the sheet shows the
// speakers and no judges; otherwise the judges stand in columns to the right of the result.
void PrintElimResultSheet(Tournament& t, Printer& p, int division, const ResultSheetOptions& o) {
  const char format = Col(t.TournLines[8], 4);
  // Named copies, not a structured binding: lambdas below use them.
  const auto [affWord, negWord] = ElimSideWords(t, division);
  const std::string aff = affWord, neg = negWord;
  p.setOrientation(Orientation::Portrait);
  PrintElimResultsHeader(t, p, division);
  const double w = p.width();
  const double m = std::round(0.05 * w);
  const double x1 = std::round(0.58 * w), x2 = std::round(x1 + 0.14 * w), x3 = std::round(x2 + 0.14 * w);
  const int first = FirstElimLevel(t, division);
  // PrintElimRound is shared state and decides below which levels are printed. When the division
  // has no first level it keeps the value it had.
  if (first != 0) t.PrintElimRound = static_cast<Int>(first);
  // A sheet that runs past the bottom of a page goes on on a new page
  // without a header; a title or a debate is never split.
  auto fit = [&p](double height) {
    // At the very top of a page no new one is started, so a block taller than the page cannot
    // leave an empty page behind it.
    if (p.currentY() > 0 && p.currentY() + height > p.height()) p.newPage();
  };
  // Works on whatever SortList5 holds, so ElimDebateKeys must have run for the same level just
  // before.
  auto printDebates = [&](int level, int seats) {
    for (int k = 1; k <= t.SortList5.count; ++k) {
      const int i = t.SortList5.itemNumber(k);
      const SheetDebate d = SheetDebateTexts(t, level, division, i, seats, o.names, aff, neg);
      if (o.names) {
        p.setFontBold(false);
        p.setFontSize(5);
        // The height of the blank lines that follow the debate, in the small font they are printed
        // in, so that the fit test covers them too.
        const double small = p.textHeight("TEST") * (format == '5' && level <= 5 ? 3 : 1);
        p.setFontSize(9);
        fit(p.textHeight("TEST") + small);
        p.setCurrentX(m);
        p.printInline(d.score);
        if (format == '5' && level <= 5) {
          p.setCurrentX(0.1 * w);
          p.printInline("In Seed Slot " + std::to_string(i) + " ");
          p.setCurrentX(0.2 * w);
        } else {
          p.setCurrentX(0.1 * w);
        }
        p.printLine(d.result);
        p.setFontSize(5);
        p.printLine();
        if (format == '5' && level <= 5) p.printLine(), p.printLine();
        p.setFontSize(9);
        continue;
      }
      p.setFontSize(9);
      const double lineHeight = p.textHeight("TEST");
      const std::size_t n = d.judges.size();
      std::vector<std::pair<double, int>> places;  // x and row of each entry
      const double cols[] = {x1, x2, x3};
      // The first three judges fill row 1. Level 6 has three seats and needs no further rows.
      for (std::size_t e = 0; e < n && e < 3; ++e) places.emplace_back(cols[e], 1);
      if (level <= 5) {
        // Panels of 5 and 7 put the judges after the third in pairs under the second and third
        // columns: with 7, entries 3 and 4 (from 0) make row 2 and entries 5 and 6 row 3.
        if (n == 5 || n == 7) {
          for (std::size_t e = 3; e < n; ++e) places.emplace_back(e % 2 == 1 ? x2 : x3, e < 5 ? 2 : 3);
        } else {
          // Other sizes fill rows of three: entry 4 goes to the second column of row 2. Entries 9
          // and 10 then stand in row 4 under the second and third columns.
          for (std::size_t e = 3; e < n && e < 9; ++e) places.emplace_back(cols[e % 3], e < 6 ? 2 : 3);
          for (std::size_t e = 9; e < n && e < 11; ++e) places.emplace_back(e == 9 ? x2 : x3, 4);
        }
      }
      int lowest = 1;
      // The last row in use sets the height of the block: 7 judges reach row 3, so three lines are
      // reserved before anything is printed.
      for (const auto& place : places) lowest = std::max(lowest, place.second);
      p.setFontSize(8);
      const double spacer = format == '5' && level <= 5 ? p.textHeight("TEST") : 0;
      p.setFontSize(9);
      fit(lowest * lineHeight + spacer);
      // Taken after the fit test, which may have changed the page. The judges are placed from this
      // value, because each printLine moves the current position.
      const double row1 = p.currentY();
      p.setCurrentX(m);
      p.printInline(d.result);
      p.setCurrentX(x1 - 0.6 * m);
      p.printLine(d.score);
      for (std::size_t e = 0; e < places.size(); ++e) {
        p.moveTo(places[e].first, row1 + (places[e].second - 1) * lineHeight);
        p.printLine(d.judges[e]);
      }
      // Puts the position under the whole block, also when few or no judges were printed.
      p.moveTo(0, row1 + lowest * lineHeight);
      if (format == '5' && level <= 5) {
        p.setFontSize(8);
        p.printLine();
        p.setFontSize(9);
      }
    }
  };
  // The triple octafinals are printed under a fixed title with three seats a panel, and the levels
  // after them start on a new page.
  if (t.PrintElimRound == 6) {
    p.setCurrentX(0);
    p.setFontSize(14);
    p.setFontBold(true);
    p.printLine("Triple Octafinal Round Results");
    ElimDebateKeys(t, 6, division, o.scramble);
    printDebates(6, 3);
    p.newPage();
  }
  for (int level = 5; level >= 1; --level) {
    // Levels above the starting one are passed over: a start at 4 prints 4, 3, 2 and 1.
    if (t.PrintElimRound < level) continue;
    ElimDebateKeys(t, level, division, o.scramble);
    if (t.SortList5.count == 0) continue;
    p.setFontSize(14);
    p.setFontBold(true);
    fit(2 * p.textHeight("TEST"));  // with room for a line under it
    p.setCurrentX(m / 2);
    p.printLine(ElimResultsTitle(t, level, o.wendlowEvent));
    if (format == '5') {
      p.setFontSize(8);
      p.printLine();
      p.setFontSize(9);
    }
    printDebates(level, level == 5 ? 5 : kMaxElimSeat);
    p.printLine();
    // In format "5" the double octafinals end their page, and the next level starts under a
    // repeated tournament heading.
    if (format == '5' && level == 5) {
      p.newPage();
      PrintElimTops(t, p);
    }
  }
  p.endDoc();
}

// Collects the judges seated on the level's panels into SortList6, sorts them by name once, and
// prints the same list for each copy under a header of its own.
void PrintJudgesOnCards(Tournament& t, Printer& p, int division, int level, int copies) {
  static const char* const kArticles[] = {
      "", "a Final Round", "a Semifinal", "a Quarterfinal", "an Octafinal", "a Double Octafinal", "a Triple Octafinal"};
  SortList& names = t.SortList6;
  names.clear();
  const int seats = ElimStoredSeats(level);
  for (int i = 1; i <= ElimDebateCount(level); ++i) {
    if (t.ElimTeam(level, division, i, 1) <= 0) continue;
    for (int s = 1; s <= seats; ++s) {
      const int judge = t.ElimJudge(level, division, i, s);
      if (judge < 1 || judge > kMaxEntity) continue;
      const std::string name = Trim(t.JudgeName[judge]);
      // One entry is added for each seat, so the count that picks the columns is one of filled
      // seats.
      if (!name.empty()) names.add(name);
    }
  }
  SortBuffer6(t);
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  const std::string article = level >= 1 && level <= kMaxElimLevel ? kArticles[level] : "";
  // Up to 88 names in two columns of 44; the triple octafinals' 96 in three.
  const double columns[] = {0.05, names.count > 88 ? 0.37 : 0.5, 0.69};
  for (int copy = 1; copy <= copies; ++copy) {
    PrintElimPageHeader(t, p, "Judges Who Will Appear on " + article + " Selection Sheet");
    p.setCurrentX(0.05 * p.width());
    p.setFontName("Arial");
    p.setFontSize(10);
    p.printLine("Judges On This List Must Be Available by 7:45 A.M.");
    p.printLine();
    const double top = p.currentY();
    for (int j = 1; j <= names.count; ++j) {
      // Integer division gives the column: names 1 to 44 are in column 0, 45 to 88 in column 1,
      // and name 89 opens column 2. Name 45 thus starts at half the width in a list of up to 88
      // names, and at 0.37 of it in a longer one.
      p.setCurrentX(columns[(j - 1) / 44 % 3] * p.width());
      p.printLine(names[j]);
      // After each 44th name the position returns to the top, where the next column begins.
      if (j % 44 == 0) p.setCurrentY(top);
    }
    // Only between copies, so that no blank page follows the last one.
    if (copy < copies) p.newPage();
  }
  p.endDoc();
}

}  // namespace kalv::elims
