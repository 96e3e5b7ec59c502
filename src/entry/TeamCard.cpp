/*
 * Turns one team's stored results into a card of text boxes, checks what is typed there, and
 * writes the changed boxes back. OpenTeamCards sets the panel size and the first team; list steps
 * and searches then move CurrentTeam, which both ShowTeamCard and SaveTeamCard read. A card
 * therefore has to be saved before CurrentTeam moves on. The save needs the card as shown beside
 * the card as typed, because a box is stored only where the two differ. CheckCardBox and
 * SaveTeamCard share BoxRefusal, so a number refused at the box is not stored either.
 */
#include "entry/TeamCard.h"

#include <cmath>
#include <limits>

#include "ballots/BallotRules.h"
#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "entry/EntryCommon.h"

namespace kalv::cards {

namespace {

// Takes a double so that a typed number too large for an int is tested before it is cast. Rooms
// and judges are held to the same bound as teams.
bool InTeams(double n) { return n >= 1 && n <= kMaxEntity; }

// A number as a text box shows it.
std::string NumberText(long long v) { return CStr(v); }

// Points as the card shows them: "A" for the average marker, otherwise the
// single-precision value with its fraction.
std::string PointsText(float v) {
  if (v == kAverageMarker) return "A";
  std::string s = Trim(StrSingle(v));
  // A fraction without its leading zero, such as .5, becomes 0.5.
  if (!s.empty() && s[0] == '.') s = "0" + s;
  return s;
}

// The points value of a box: its number, or the average marker for "A".
float PointsValue(const std::string& text) {
  if (UCase(text) == "A") return kAverageMarker;
  return static_cast<float>(Val(text));
}

Int WholeValue(const std::string& text) { return CInt(Val(text)); }

// Writes `value` into `cell` unless the box still holds what the card showed.
template <typename T, typename F>
void Store(T& cell, const std::string& shown, const std::string& typed, F value) {
  // The comparison is between texts, not values. A stored value the card could not show, such as
  // an opponent who has no name any more, gave a blank box, and the box left blank keeps that
  // value.
  if (typed == shown) return;
  cell = value(typed);
}

// The maximum-points code of a division (line 9, column 9 of its block).
int MaxPointsCode(const Tournament& t, int division) {
  // Each division has ten columns, so division 2 has its code in column 19 and division 3 in
  // column 29.
  return ValInt(FieldView(t.TournLines[9], 10 * (division - 1) + 9, 1));
}

// CheckCardBox compares a refusal with this text to recognise a range error, so both have to build
// it here.
std::string PointsRangeMessage(int maxPoints) { return "The points must be between 0 and" + Str(maxPoints) + "."; }

// The third speaker's and the summary boxes take any text; what the records
// cannot keep as typed (points finer than a tenth or longer than their five
// characters, the average mark typed as a number, a rank of more than one
// digit) they refuse, as the limits of the ballots do.
constexpr BoxLimits kRecordsOnly{.points = std::numeric_limits<int>::max(), .replies = std::numeric_limits<int>::max()};

// What the check of a number, points or rank box refuses in its trimmed
// text, empty when it passes: numbers outside 1-400, points and ranks of
// speakers 1 and 2 outside the card's limits, points finer than the records
// keep. The letter boxes have their own test.
std::string BoxRefusal(CardBox field, const std::string& s, const BoxLimits& limits) {
  // An empty box passes, which is how a value is cleared.
  if (s.empty()) return {};
  // The number is rounded before the range test: 400.4 counts as 400 and passes, while 0.5 rounds
  // to 0 and is refused.
  auto entity = [&](const char* range) { return InTeams(RoundedValue(s)) ? std::string() : std::string(range); };
  switch (field) {
    case CardBox::TeamMet: return entity("The team number for the team met must be between 1 and 400.");
    case CardBox::Room: return entity("The room number must be between 1 and 400.");
    case CardBox::JudgeNum: return entity("The judge number must be between 1 and 400.");
    case CardBox::S1:
    case CardBox::S2: {
      if (UCase(s) == "A") return {};
      const float x = static_cast<float>(Val(s));
      // The range comes before the test for fineness, so a value that breaks both rules gets the
      // range message.
      if (x < 0 || x > limits.points) return PointsRangeMessage(limits.points);
      return limits.pointsRefusal(s);
    }
    case CardBox::S3:
    case CardBox::Summary: return UCase(s) == "A" ? "" : kRecordsOnly.pointsRefusal(s);
    case CardBox::R1:
    case CardBox::R2: {
      // With a limit of 4, a typed 4.4 counts as rank 4 and passes; 4.6 counts as 5 and is
      // refused.
      const double r = RoundedValue(s);
      if (r >= 0 && r <= limits.ranks) return {};
      return "The rank must be between 0 and " + CStr(limits.ranks) + ".";
    }
    case CardBox::R3: {
      const double r = RoundedValue(s);
      return r >= 0 && r <= 9 ? "" : "The rank must be between 0 and 9.";
    }
    default: return {};
  }
}

}  // namespace

// Halves go to the even number under the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
// result stays a double so that callers can test its range before they narrow it.
double RoundedValue(const std::string& text) { return std::nearbyint(Val(text)); }

// ---------------------------------------------------------------- divisions

int CardDivisionCount(const Tournament& t) {
  int n = ValInt(FieldView(t.TournLines[8], 3, 1));
  // A count of 0 is read as a single division, so callers can rely on at least one.
  return n == 0 ? 1 : n;
}

int DivisionLastTeam(const Tournament& t, int division) {
  // The last team number takes three columns of the division's block of ten; for division 2 these
  // are columns 14 to 16.
  return ValInt(FieldView(t.TournLines[9], 10 * (division - 1) + 4, 3));
}

int CardDivision(const Tournament& t, int team) {
  const int n = CardDivisionCount(t);
  int d = 1;
  // Each later test overrides the one before, so the order matters. With three divisions ending at
  // 100, 200 and 300, team 150 passes only the first test and gets 2; team 250 passes the first
  // two and gets 3.
  if (team > DivisionLastTeam(t, 1) && n > 1) d = 2;
  if (team > DivisionLastTeam(t, 2) && n > 2) d = 3;
  if (team > DivisionLastTeam(t, 3) && n > 3) d = 4;
  // Tournaments set up on the current screens keep no number ranges: each
  // team carries its own division.
  const bool noRanges = DivisionLastTeam(t, 1) == 0 && DivisionLastTeam(t, 2) == 0 && DivisionLastTeam(t, 3) == 0;
  // With all ranges at 0 the tests above put every valid team in the last division they cover, for
  // example 3 of 3. The team's own division replaces that, unless it is out of range itself.
  if (n > 1 && noRanges && team >= 1 && team <= kMaxEntity) {
    const int own = t.TeamDivision[team];
    if (own >= 1 && own <= kMaxDivision) d = own;
  }
  return d;
}

int DivisionMaxPoints(const Tournament& t, int division) {
  switch (MaxPointsCode(t, division)) {
    case 1: return 20;
    case 3: return 50;
    case 4: return 99;
    // Any other code, 0 included, means 30.
    default: return 30;
  }
}

// BoxRefusal tests against these limits, not against DivisionMaxPoints, which ignores the format
// and never gives more than 99.
BoxLimits CardBoxLimits(const Tournament& t, int team, bool threeSpeakers) {
  const char format = TournamentFormat(t);
  // The maximum as the ballot screens read it (100 in format "K").
  const int maxPoints = MaxPointsForCode(MaxPointsCode(t, CardDivision(t, team)), format);
  return BallotBoxLimits(maxPoints, threeSpeakers, format == '3');
}

// ---------------------------------------------------------------- lists

void BuildTeamCardLists(Tournament& t) {
  t.SortList1.clear();
  t.SortList2.clear();
  for (int team = 1; team <= kMaxEntity; ++team) {
    const std::string name = RTrim(t.TeamName[team]);
    if (name.empty()) continue;
    // The division leads the key, so sorting groups the teams by division and orders them by name
    // within it. The number at the end leads from a list line back to its team.
    t.SortList1.add(NumberText(CardDivision(t, team)) + Left(name, 46) + R3(team));
    // Added in ascending team order, so this list needs no sort.
    t.SortList2.add(R3(team));
  }
  t.SortList1.sortAscending();
}

void StepTeamList(Tournament& t, bool names, ListMove move, double xTwips) {
  // The lists are rebuilt on every step, so teams entered or removed since then are taken into
  // account. The cursor is a position in the list and not a team, and both lists share it.
  BuildTeamCardLists(t);
  SortList& list = names ? t.SortList1 : t.SortList2;
  const int count = list.count;
  int cursor = t.ListCursor;
  switch (move) {
    case ListMove::First: cursor = 1; break;
    case ListMove::Previous: cursor = cursor - 1; break;
    case ListMove::Next: cursor = cursor + 1; break;
    case ListMove::Last: cursor = count; break;
    case ListMove::Pointer:
      if (xTwips > 0 && xTwips < 1000) {
        const double percent = std::nearbyint(std::nearbyint(xTwips) / 1000 * 100);
        cursor = static_cast<int>(std::nearbyint(percent * 0.01 * count));
      }
      break;
  }
  if (cursor < 1 || cursor > count) cursor = 1;
  t.ListCursor = static_cast<Int>(cursor);
  // An empty list must not be indexed; it leads to team 1, so CurrentTeam stays a valid table
  // index.
  int team = count >= 1 ? ListKeyNumber(list[cursor]) : 0;
  if (team < 1 || team > kMaxEntity) team = 1;
  t.CurrentTeam = static_cast<Int>(team);
}

bool SearchTeam(Tournament& t, const std::string& searchText) {
  const double n = RoundedValue(searchText);
  // Set before the range test, so a search that finds nothing leaves the typed number behind.
  // After a fruitless search for 500 CurrentTeam is 500, and ShowTeamCard and SaveTeamCard both
  // turn it down.
  t.CurrentTeam = CInt(n);
  // A text that reads as a number from 1 to 400 is taken as a team number and never looked up
  // among the names.
  if (InTeams(n)) return true;
  const std::string s = UCase(Trim(searchText));
  // The text may stand anywhere in the name, in upper or lower case.
  const int found =
      SearchOnFrom(t.RangeStart, [&](int team) { return UCase(t.TeamName[team]).find(s) != std::string::npos; });
  if (found) t.CurrentTeam = static_cast<Int>(found);
  return t.CurrentTeam >= 1 && t.CurrentTeam <= kMaxEntity;
}

// ---------------------------------------------------------------- show

int CardPanelSize(const Tournament& t) {
  const std::string& line = t.TournLines[8];
  // The letter A overrides the digit in column 2. PrelimJudges still takes that digit, so the two
  // counts can differ.
  if (Col(line, 4) == 'A') return 3;
  return ValInt(FieldView(line, 2, 1));
}

bool OpenTeamCards(Tournament& t) {
  t.PrelimJudges = ValInt(FieldView(t.TournLines[8], 2, 1));
  t.PanelJudgeCount = static_cast<Int>(CardPanelSize(t));
  t.IgnoreNextEnter = 0;
  t.RangeStart = 1;
  t.ListCursor = 1;
  BuildTeamCardLists(t);
  // With fewer than two teams the cards do not open and CurrentTeam keeps its old value.
  if (t.SortList1.count < 2) return false;
  // The first line of the sorted list is the first name of the lowest division, which need not be
  // team 1.
  t.CurrentTeam = static_cast<Int>(t.SortList1.itemNumber(1));
  return true;
}

bool CardRanksShown(const Tournament& t, bool threeSpeakers) {
  // Only three-speaker cards in format K go without ranks; NextCardBox has to be told so, or it
  // would stop at boxes that are not shown.
  return !(threeSpeakers && Col(t.TournLines[8], 4) == 'K');
}

std::optional<TeamCard> ShowTeamCard(Tournament& t, bool threeSpeakers) {
  const int team = t.CurrentTeam;
  if (team < 1 || team > kMaxEntity) return std::nullopt;
  TeamCard c;
  const std::string rec = openData(t, kTeamFile).read(team);
  c.topName = NumberText(team) + " " + Trim(Field(rec, 1, 24));
  c.speakers[0] = Trim(Field(rec, 33, 24));
  c.speakers[1] = Trim(Field(rec, 57, 24));
  if (threeSpeakers) c.speakers[2] = t.Speaker3Name[team];
  const int panel = t.PanelJudgeCount;
  for (int r = 1; r <= kCardRows; ++r) {
    CardRow& row = c.rows[static_cast<std::size_t>(r - 1)];
    row.rd = NumberText(r);
    // The other team of the round's debate; its place blank where that team
    // is gone (a contestant deleted since, or his number taken by a late
    // entry).
    const int opp = NamedOpponent(t, r, team);
    // A blank place does not clear the stored opponent, because the save sees an unchanged box.
    if (opp != 0) {
      row.teamMetNum = NumberText(opp);
      row.teamAbbrev = Trim(t.TeamCode[opp]);
    }
    const int room = t.DebateRoom(team, r);
    // The range test also guards the index into the room names; a number outside it leaves both
    // boxes blank.
    if (room >= 1 && room <= kMaxEntity) {
      row.roomNum = NumberText(room);
      row.room = Trim(t.RoomName[room]);
    }
    const int outcome = t.RoundOutcome(team, r);
    if (outcome == 1) row.bye = "B";
    if (outcome == 2) row.bye = "F";
    const int side = t.DebateSide(team, r);
    if (side == 1) row.side = "A";
    if (side == 2) row.side = "N";
    for (int k = 1; k <= kCardSlots; ++k) {
      // The first slot is filled whatever the panel size, even 0; the later ones only as far as
      // the panel reaches.
      if (k > 1 && panel < k) break;
      CardSlot& s = row.slot[static_cast<std::size_t>(k - 1)];
      const int judge = t.BallotJudge(team, r, k);
      if (judge > 0) {
        s.judgeNum = NumberText(judge);
        // A judge number beyond the table still shows, but without a name, since there is no entry
        // to read.
        if (judge <= kMaxEntity) s.judge = Trim(t.JudgeName[judge]);
      }
      const int dec = t.BallotDecision(team, r, k);
      if (dec == 1) s.wl = "W";
      if (dec == 2) s.wl = "L";
      auto rank = [](int v) { return v > 0 ? NumberText(v) : std::string(); };
      // A stored 0 shows as a blank box, just like a value never entered. The average marker has
      // to be above 0 to reach PointsText and appear as A.
      auto points = [](float v) { return v > 0 ? PointsText(v) : std::string(); };
      s.r1 = rank(t.Speaker1Rank(team, r, k));
      s.r2 = rank(t.Speaker2Rank(team, r, k));
      s.s1 = points(t.Speaker1Points(team, r, k));
      s.s2 = points(t.Speaker2Points(team, r, k));
      if (threeSpeakers) {
        s.r3 = rank(t.Speaker3Rank(team, r, k));
        s.s3 = points(t.Speaker3Points(team, r, k));
        s.summary = points(t.ReplyPoints(team, r, k));
      }
    }
  }
  c.maxPoints = DivisionMaxPoints(t, CardDivision(t, team));
  c.limits = CardBoxLimits(t, team, threeSpeakers);
  return c;
}

// ---------------------------------------------------------------- save

std::optional<std::string> SaveTeamCard(Tournament& t, const TeamCard& shown, const TeamCard& typed,
                                        bool threeSpeakers) {
  const int team = t.CurrentTeam;
  // Without this test an unsuccessful search could index the tables with a number that is no team.
  if (team < 1 || team > kMaxEntity) return std::nullopt;
  // A box its check refuses keeps the stored value, as a box left as shown.
  auto checked = [&](CardBox field, const std::string& was, const std::string& now) -> const std::string& {
    // With a limit of 30, a box shown as 28 and typed as 31 is refused, so 28 is handed on; Store
    // finds it equal to the shown text and the stored 28 stays.
    return BoxRefusal(field, Trim(now), shown.limits).empty() ? now : was;
  };
  // The card's rows and their records change together, or not at all.
  SaveOperation save(t);
  for (int r = 1; r <= kCardRows; ++r) {
    const auto at = static_cast<std::size_t>(r - 1);
    const CardRow& was = shown.rows[at];
    const CardRow& now = typed.rows[at];
    // Only this team's cell changes; nothing in the loop touches the other team's side of the
    // debate.
    Store(t.Opponent(team, r), was.teamMetNum, checked(CardBox::TeamMet, was.teamMetNum, now.teamMetNum), WholeValue);
    Store(t.DebateRoom(team, r), was.roomNum, checked(CardBox::Room, was.roomNum, now.roomNum), WholeValue);
    Int& side = t.DebateSide(team, r);
    Store(side, was.side, now.side, [&](const std::string& s) -> Int {
      if (s == "A") return 1;
      if (s == "N") return 2;
      if (Trim(s).empty()) return 0;
      // Any other text keeps the stored side, so the lambda has to capture the cell itself.
      return side;
    });
    Store(t.RoundOutcome(team, r), was.bye, now.bye, [](const std::string& s) -> Int {
      // Unlike the side, any text other than B or F sets the outcome to 0.
      return s == "B" ? 1 : s == "F" ? 2 : 0;
    });
    for (int k = 1; k <= kCardSlots; ++k) {
      const CardSlot& a = was.slot[static_cast<std::size_t>(k - 1)];
      const CardSlot& b = now.slot[static_cast<std::size_t>(k - 1)];
      Store(t.BallotDecision(team, r, k), a.wl, b.wl, [](const std::string& s) -> Int {
        return s == "W" ? 1 : s == "L" ? 2 : 0;
      });
      Store(t.Speaker1Points(team, r, k), a.s1, checked(CardBox::S1, a.s1, b.s1), PointsValue);
      Store(t.Speaker2Points(team, r, k), a.s2, checked(CardBox::S2, a.s2, b.s2), PointsValue);
      Store(t.Speaker1Rank(team, r, k), a.r1, checked(CardBox::R1, a.r1, b.r1), WholeValue);
      Store(t.Speaker2Rank(team, r, k), a.r2, checked(CardBox::R2, a.r2, b.r2), WholeValue);
      // On a two-speaker card these boxes were never filled from the tables, so their stored
      // values are left alone.
      if (threeSpeakers) {
        Store(t.Speaker3Points(team, r, k), a.s3, checked(CardBox::S3, a.s3, b.s3), PointsValue);
        Store(t.ReplyPoints(team, r, k), a.summary, checked(CardBox::Summary, a.summary, b.summary), PointsValue);
        Store(t.Speaker3Rank(team, r, k), a.r3, checked(CardBox::R3, a.r3, b.r3), WholeValue);
      }
      Store(t.BallotJudge(team, r, k), a.judgeNum, checked(CardBox::JudgeNum, a.judgeNum, b.judgeNum), WholeValue);
    }
  }
  // Has to come after all the boxes are stored and before the commit, so that the records written
  // match the tables.
  SaveTeamResults(t);
  save.commit();
  // The result is also empty for a saved team without a code, so an empty result does not mean
  // that nothing was saved.
  if (Trim(t.TeamCode[team]).empty()) return std::nullopt;
  return "Last: " + t.TeamCode[team];
}

// ---------------------------------------------------------------- checks

CheckResult CheckCardBox(Tournament& t, CardBox field, const std::string& text, const BoxLimits& limits,
                         const std::string& shown) {
  CheckResult res;
  const std::string s = Trim(text);
  // Set even for an empty box, so the text of the box checked before does not linger.
  t.ScratchTexts[2] = s;
  if (s.empty()) return res;
  // A refusal hands back an empty text for the box; the average mark below hands back a capital A
  // instead.
  auto refuse = [&](std::string message) {
    res.refused = true;
    res.message = std::move(message);
    res.text = std::string();
    return res;
  };
  auto letters = [&](const char* a, const char* b, const char* message) {
    // The letters are compared exactly, so a lower-case a is refused as a side.
    if (s == a || s == b) return res;
    return refuse(message);
  };
  // The box as the card showed it stands for the stored value, whatever
  // screen or upload stored it.
  const std::string refusal = text == shown ? std::string() : BoxRefusal(field, s, limits);
  auto numbered = [&](const EntityTable<std::string>& names, const char* free) {
    if (!refusal.empty()) return refuse(refusal);
    const double n = RoundedValue(s);
    // Still needed after the refusal test: an unchanged box can hold a stored number outside
    // 1-400, which must not index the names.
    if (!InTeams(n)) return res;
    t.ScratchTexts[3] = Trim(names[static_cast<int>(n)]);
    // A number nobody has been entered under is not refused; it only brings the message, and the
    // save will store it.
    if (t.ScratchTexts[3].empty()) res.message = free;
    else res.name = t.ScratchTexts[3];
    return res;
  };
  switch (field) {
    case CardBox::Side:
      return letters("A", "N", "The side indicator must either be A (for affirmative) or N (for negative).");
    case CardBox::Bye:
      return letters("B", "F", "The bye/forfeit indicator must either be B (for bye) or F (for forfeit).");
    case CardBox::Decision:
      return letters("W", "L", "The win/loss indicator must either be W (for win) or L (for loss).");
    case CardBox::TeamMet: return numbered(t.TeamName, "This team has not yet been entered.");
    case CardBox::Room: return numbered(t.RoomName, "This room has not yet been entered.");
    case CardBox::JudgeNum: return numbered(t.JudgeName, "This judge has not yet been entered.");
    case CardBox::S1:
    case CardBox::S2:
    case CardBox::S3:
    case CardBox::Summary:
      if (UCase(s) == "A") {
        res.text = "A";
        return res;
      }
      // The limit is left in the scratch text for a range error only, not for points that are too
      // fine.
      if (refusal == PointsRangeMessage(limits.points)) t.ScratchTexts[3] = Str(limits.points);
      return refusal.empty() ? res : refuse(refusal);
    default: return refusal.empty() ? res : refuse(refusal);
  }
}

const std::string& CardBoxText(const TeamCard& c, const BoxPos& at) {
  // Static, because the function returns a reference and a local string would be gone by then.
  static const std::string none;
  // Rows count from 0 and slots from 1: row 0 with slot 1 is the first judge of round 1.
  if (at.row < 0 || at.row >= kCardRows || at.slot < 1 || at.slot > kCardSlots) return none;
  const CardRow& row = c.rows[static_cast<std::size_t>(at.row)];
  const CardSlot& slot = row.slot[static_cast<std::size_t>(at.slot - 1)];
  switch (at.field) {
    case CardBox::Side: return row.side;
    case CardBox::Bye: return row.bye;
    case CardBox::TeamMet: return row.teamMetNum;
    case CardBox::Room: return row.roomNum;
    case CardBox::JudgeNum: return slot.judgeNum;
    case CardBox::Decision: return slot.wl;
    case CardBox::S1: return slot.s1;
    case CardBox::R1: return slot.r1;
    case CardBox::S2: return slot.s2;
    case CardBox::R2: return slot.r2;
    case CardBox::S3: return slot.s3;
    case CardBox::R3: return slot.r3;
    case CardBox::Summary: return slot.summary;
  }
  return none;
}

// ---------------------------------------------------------------- keys

int FillLength(CardBox f) {
  switch (f) {
    case CardBox::TeamMet:
    case CardBox::Room:
    case CardBox::JudgeNum: return 2;
    case CardBox::S1:
    case CardBox::S2: return 3;
    default: return 0;
  }
}

// The three boxes left out are those for which NextCardBox has no successor, so the two have to
// change together.
bool HasKeys(CardBox f) { return f != CardBox::S3 && f != CardBox::R3 && f != CardBox::Summary; }

std::optional<BoxPos> NextCardBox(const BoxPos& from, int panelJudges, bool ranksShown) {
  BoxPos n = from;
  // The remainder takes the last row back to row 0, so the path through the card runs in a circle.
  auto nextRow = [&]() -> std::optional<BoxPos> { return BoxPos{CardBox::Side, 1, (from.row + 1) % kCardRows}; };
  auto endOfSlot = [&]() -> std::optional<BoxPos> {
    const int k = from.slot;
    // The last slot has no successor whatever the panel size says, so it is tested first.
    if (k >= kCardSlots) return nextRow();
    // With a panel of 3, slot 1 leads to the judge box of slot 2; with a panel of 1 it leads to
    // the next row.
    if (panelJudges >= k + 1) return BoxPos{CardBox::JudgeNum, k + 1, from.row};
    if (panelJudges == k) return nextRow();
    // Reached when the panel is smaller than the slot itself, such as a panel of 0 in slot 1;
    // there is no next box then.
    return std::nullopt;
  };
  switch (from.field) {
    case CardBox::Side: n.field = CardBox::Bye; break;
    case CardBox::Bye: n.field = CardBox::TeamMet; break;
    case CardBox::TeamMet: n.field = CardBox::Room; break;
    // The boxes before this one belong to the whole row, so the slot is set to 1 here and not
    // carried over.
    case CardBox::Room: n = {CardBox::JudgeNum, 1, from.row}; break;
    case CardBox::JudgeNum: n.field = CardBox::Decision; break;
    case CardBox::Decision: n.field = CardBox::S1; break;
    case CardBox::S1: n.field = ranksShown ? CardBox::R1 : CardBox::S2; break;
    case CardBox::R1: n.field = CardBox::S2; break;
    // Without ranks the second speaker's points are the last box of the slot.
    case CardBox::S2: return ranksShown ? std::optional<BoxPos>(BoxPos{CardBox::R2, from.slot, from.row}) : endOfSlot();
    case CardBox::R2: return endOfSlot();
    default: return std::nullopt;
  }
  return n;
}

}  // namespace kalv::cards
