/*
 * Judges the entries of the setup boxes and works out which box comes next, without touching a
 * widget or keeping any state. The checks compare in upper case and return a verdict: accepted by
 * default, warned or refused with a message. SettingsLineProblem cuts a stored line into columns
 * and runs the same checks on them, so typed and stored settings meet the same rules; there only a
 * refusal counts and a warning passes. The Next functions are separate from this and share the
 * wrap-around of NextDivision.
 */
#include "setup/SetupFields.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/Settings.h"
#include "setup/SetupLines.h"

namespace kalv {

namespace {
FieldVerdict refuse(const char* message) { return {FieldVerdict::Refused, message}; }
FieldVerdict warn(const char* message) { return {FieldVerdict::Warned, message}; }
}  // namespace

// Q is allowed in one box only, round 9 of division 1. The letter test comes first, so an unknown
// letter in round 1 gets the list of entries and not the message about power matching.
FieldVerdict CheckRoundLetter(int division, int round, const std::string& text) {
  std::string c = UCase(text);
  bool quads = division == 1 && round == 9;
  if (!IsOneLetterOf(c, quads ? "PHNLQ" : "PHNL")) return refuse(kRoundLetterRefusal);
  // H and L need earlier results, so round 1 is left with P and N.
  if (round == 1 && (c == "H" || c == "L")) return refuse(kFirstRoundPowerRefusal);
  return {};
}

FieldVerdict CheckQuadsRoundNine(int division, int round, const std::string& text,
                                 const std::array<std::string, 4>& roundNine, int divisionCount) {
  // Every other round is accepted at once, so a caller can run this check on any box.
  if (round != 9 || division < 1 || division > kMaxDivision) return {};
  // The ninth letters as typed, this division's the text being checked.
  std::array<char, kMaxDivision> ninth{};
  for (int d = 1; d <= kMaxDivision; ++d) {
    // The text being checked takes the place of this division's entry in roundNine, which may
    // still hold the earlier value. An empty text becomes a blank letter.
    const std::string c = UCase(Trim(d == division ? text : roundNine[static_cast<std::size_t>(d - 1)]));
    ninth[static_cast<std::size_t>(d - 1)] = c.empty() ? ' ' : c[0];
  }
  if (!RoundNineClash(ninth, divisionCount, division)) return {};
  // The same clash has two messages, chosen by the letter in the box being checked. With Q in
  // division 1, typing P in round 9 of division 2 names the quads as the obstacle; typing Q in
  // division 1 while division 2 has P asks for N there first.
  return refuse(ninth[static_cast<std::size_t>(division - 1)] == 'Q' ? kQuadsRoundNineRefusal
                                                                     : kRoundNineBesideQuadsRefusal);
}

// position counts from 1 and must be 1 to 8, as it indexes the list without a check. At most one
// verdict comes back, the first that applies.
FieldVerdict CheckTieBreak(bool speakers, int position, const std::array<std::string, 8>& list) {
  std::string c = UCase(Trim(list[position - 1]));
  // The explanation table doubles as the list of valid letters: a blank, an unknown letter or a
  // longer text has no explanation and is refused.
  if (TieBreakExplanation(c).empty()) return refuse(kTieBreakRefusal);
  if (position == 1) {
    if (!speakers && c != "W" && c != "B") return warn(kFirstTeamTieBreakWarning);
    if (speakers && c == "W") return warn(kFirstSpeakerTieBreakWarning);
  }
  // In the list W, X, P the third box warns, because the random number before it already settles
  // the order. A further X after an X is accepted silently.
  if (c != "X")
    for (int p = 1; p < position; ++p)
      if (UCase(Trim(list[p - 1])) == "X") return warn(kRandomTieBreakWarning);
  return {};
}

FieldVerdict CheckFirstElimRound(const std::string& text) {
  if (ElimRoundOrder(UCase(Trim(text))) == 0) return refuse(kElimLetterRefusal);
  return {};
}

// Blocks must follow the order of the rounds, but a round may spread over several blocks. After T,
// D, Q an O is refused, since its order 3 is below the latest, 4; a second Q passes because the
// comparison is strict. Only earlier blocks are looked at.
FieldVerdict CheckTimeBlock(int block, const std::array<std::string, 6>& division) {
  std::string c = UCase(Trim(division[block - 1]));
  if (c.empty()) return {};
  int order = ElimRoundOrder(c);
  if (order == 0) return refuse(kElimLetterRefusal);
  int latest = 0;
  // Blank or unknown earlier boxes count as order 0 and so never raise the latest round.
  for (int k = 1; k < block; ++k) latest = std::max(latest, ElimRoundOrder(UCase(Trim(division[k - 1]))));
  if (latest > 0 && order < latest) return refuse(kElimOrderRefusal);
  return {};
}

namespace {

std::string OneChar(char c) { return std::string(1, c); }

}  // namespace

// Stops at the first column that fails and names it with its content. An index outside the lines
// gives no problem instead of reading past them.
std::string SettingsLineProblem(const SettingsLines& l, int n) {
  if (n < 1 || n > kTournLines) return {};
  const std::string line = Left(l[static_cast<std::size_t>(n)], kTournLineLength);
  // Columns count from 1 as in the messages. The range is not checked, so a caller must stay
  // within the line.
  auto col = [&](int c) { return line[static_cast<std::size_t>(c - 1)]; };
  // bad reports a column tested against a fixed list of characters; refused below passes on the
  // message of one of the field checks.
  auto bad = [&](int c, const std::string& what, const std::string& takes) {
    return "column " + std::to_string(c) + " (" + what + ") holds \"" + OneChar(col(c)) +
           "\"; the setup screens take " + takes;
  };
  auto refused = [&](int c, const std::string& what, const FieldVerdict& v) {
    return "column " + std::to_string(c) + " (" + what + ") holds \"" + OneChar(col(c)) + "\": " + v.message;
  };
  // The lists passed in include a blank, since an unset column is shown with its default.
  auto oneOf = [&](int c, std::string_view allowed) { return allowed.find(col(c)) != std::string_view::npos; };
  switch (n) {
    case 8: {
      if (!oneOf(1, " 01")) return bad(1, "tenths of points", "0 or 1");
      if (!oneOf(2, " 0123")) return bad(2, "judges in a prelim debate", "1 to 3");
      if (!oneOf(3, " 1234")) return bad(3, "number of divisions", "1 to 4");
      bool known = col(4) == ' ';
      for (const FormatChoice& f : kFormatChoices) known = known || f.code == col(4);
      if (!known) return bad(4, "format", "the codes of the formats they list");
      return {};
    }
    case 9:
      for (int d = 1; d <= 4; ++d) {
        // Each division has ten columns, so the persons of division 3 stand in column 20 + 7 = 27.
        const int b = 10 * (d - 1);
        const std::string of = " of division " + std::to_string(d);
        // Columns 1 and 2 read "Yes" for "Y" and "No" for anything else, and
        // columns 1-6 may still hold an old range of team numbers: only the
        // options read as numbers are checked.
        if (!oneOf(b + 7, " 0123")) return bad(b + 7, "persons" + of, "1 to 3");
        if (!oneOf(b + 8, " 01")) return bad(b + 8, "ranks" + of, "0 or 1");
        if (!oneOf(b + 9, " 1234")) return bad(b + 9, "maximum points" + of, "1 to 4");
        if (!oneOf(b + 10, " 012")) return bad(b + 10, "flighted" + of, "1 or 2");
      }
      return {};
    case 10: {
      std::array<std::string, 4> roundNine;
      // The four round-9 letters are in columns 9, 19, 29 and 39. They are gathered before the
      // loop because the clash check of one division needs those of the others.
      for (int d = 1; d <= 4; ++d) roundNine[static_cast<std::size_t>(d - 1)] = Trim(OneChar(col(10 * (d - 1) + 9)));
      for (int d = 1; d <= 4; ++d)
        for (int r = 1; r <= 9; ++r) {
          const int c = 10 * (d - 1) + r;
          if (col(c) == ' ') continue;
          const std::string what = "round " + std::to_string(r) + " of division " + std::to_string(d);
          FieldVerdict v = CheckRoundLetter(d, r, OneChar(col(c)));
          if (v.kind != FieldVerdict::Refused)
            v = CheckQuadsRoundNine(d, r, OneChar(col(c)), roundNine, ShownDivisionCount(l));
          if (v.kind == FieldVerdict::Refused) return refused(c, what, v);
        }
      return {};
    }
    case 11:
      if (!oneOf(1, " 01")) return bad(1, "pairing of uneven brackets", "0 or 1");
      return {};
    case 12:
      // The first pass takes the team list in columns 1 to 8, the second the speaker list in
      // columns 9 to 16.
      for (int speakers = 0; speakers <= 1; ++speakers) {
        std::array<std::string, 8> list;
        for (int p = 1; p <= 8; ++p) list[static_cast<std::size_t>(p - 1)] = OneChar(col(8 * speakers + p));
        for (int p = 1; p <= 8; ++p) {
          const int c = 8 * speakers + p;
          // CheckTieBreak refuses a blank, so blanks are skipped before the call. Warned letters
          // count as acceptable here.
          if (col(c) == ' ') continue;
          const FieldVerdict v = CheckTieBreak(speakers == 1, p, list);
          if (v.kind == FieldVerdict::Refused)
            return refused(c, std::string(speakers ? "speaker" : "team") + " tie-breaker " + std::to_string(p), v);
        }
      }
      return {};
    case 13:
      for (int d = 1; d <= 4; ++d)
        if (col(d) != ' ')
          if (const FieldVerdict v = CheckFirstElimRound(OneChar(col(d))); v.kind == FieldVerdict::Refused)
            return refused(d, "first elimination round of division " + std::to_string(d), v);
      if (!oneOf(5, " YN")) return bad(5, "elimination rounds not simultaneous", "Y or N");
      return {};
    case 14:
      for (int d = 1; d <= 4; ++d) {
        std::array<std::string, 6> blocks;
        // Six columns per division: block 3 of division 2 is column 9. Blanks need no skipping, as
        // CheckTimeBlock accepts them.
        for (int k = 1; k <= 6; ++k) blocks[static_cast<std::size_t>(k - 1)] = OneChar(col(6 * (d - 1) + k));
        for (int k = 1; k <= 6; ++k)
          if (const FieldVerdict v = CheckTimeBlock(k, blocks); v.kind == FieldVerdict::Refused)
            return refused(6 * (d - 1) + k,
                           "elimination time block " + std::to_string(k) + " of division " + std::to_string(d), v);
      }
      return {};
    case 17:
      if (!oneOf(1, " 012")) return bad(1, "side method of elimination rounds", "0 to 2");
      if (!oneOf(2, " 01")) return bad(2, "who flips", "0 or 1");
      if (!oneOf(3, " 01")) return bad(3, "partial elimination rounds", "0 or 1");
      return {};
    default: return {};
  }
}

// With three divisions, round 9 of division 2 leads to round 1 of division 3, and round 9 of
// division 3 back to round 1 of division 1.
std::pair<int, int> NextRoundBox(int division, int round, int divisionCount) {
  if (round < 9) return {division, round + 1};
  return {NextDivision(division, divisionCount), 1};
}

std::optional<std::pair<int, int>> NextTimeBlockBox(int division, int block, int divisionCount) {
  if (block < 6) return std::pair{division, block + 1};
  // Division 4 is tested before the count, so it leads back to the first box even when fewer
  // divisions are in use. With a count of 2, the last block of division 3 keeps the focus and that
  // of division 2 goes to division 1.
  if (division == 4) return std::pair{1, 1};
  if (division > divisionCount) return std::nullopt;
  return std::pair{NextDivision(division, divisionCount), 1};
}

std::pair<bool, int> NextTieBreakBox(bool speakers, int position, bool nextTeamEnabled) {
  // The end of a list leads to the first box of the other list. This comes first, so
  // nextTeamEnabled does not matter at position 8.
  if (position == 8) return {!speakers, 1};
  if (!speakers && !nextTeamEnabled) return {false, 2};
  return {speakers, position + 1};
}

// The limit of 4 holds even if the count is larger, as a count read from a single column can be up
// to 9.
int NextDivision(int division, int divisionCount) {
  return division < divisionCount && division < 4 ? division + 1 : 1;
}

}  // namespace kalv
