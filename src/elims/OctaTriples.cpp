/*
 * Prints the debates of the current elimination level and division in room-name order, and takes
 * the room number typed for a debate of the highest elimination level. The printout sorts keys
 * made of room name and debate number, then uses the number at the end of each key to fetch that
 * debate's row from the tables. The typing function runs on every change of the text, so it first
 * puts back the room held before the typing and only then judges the new number.
 */
#include "elims/OctaTriples.h"

#include <cmath>

#include "data/Codec.h"
#include "data/PageHeaders.h"
#include "data/Win1252.h"
#include "data/print/Printer.h"
#include "elims/ElimPanelEngine.h"

namespace kalv {

namespace {

// School numbers 401 to 800 index SchoolName after subtracting 400, so 412 reads entry 12. Any
// other number leaves the brackets empty, and an empty seat prints as " ()".
std::string OctaJudgeText(const Tournament& t, int j) {
  const bool named = j >= 1 && j <= kMaxEntity;
  const int school = named ? t.JudgeSchool[j] : 0;
  const std::string schoolName = school >= 401 && school <= 800 ? Trim(t.SchoolName[school - 400]) : std::string();
  return (named ? Trim(t.JudgeName[j]) : std::string()) + " (" + schoolName + ")";
}

std::string OctaTeamName(const Tournament& t, int team) {
  return team >= 1 && team <= kMaxEntity ? Trim(t.TeamName[team]) : std::string();
}

}  // namespace

void PrintCorvaneTriples(Tournament& t, Printer& p) {
  static const char* const kTitles[] = {"",
                                        "Final Round",
                                        "Semifinal Round",
                                        "Quarterfinal Round",
                                        "Octafinal Round",
                                        "Double Octafinal Round",
                                        "Triple Octafinal Round"};
  const int level = t.CurrentElimRound, div = t.CurrentDivision;
  const int n = ElimDebateCount(level);
  p.setOrientation(Orientation::Landscape);
  t.ScratchTexts[4] = n > 0 ? kTitles[level] : "";
  t.SortList5.clear();
  for (int d = 1; d <= n; ++d) {
    const int room = t.ElimRoom(level, div, d);
    // The debate number closes the key, so debates without a room or with equal room names stay
    // distinct and itemNumber can get the debate back after sorting.
    t.SortList5.add((room >= 1 && room <= kMaxEntity ? Trim(t.RoomName[room]) : std::string()) + R3(d));
  }
  t.SortList5.sortAscending();
  t.ScratchTexts[14] = "24";
  PrintPageHeader(t, p);
  p.setFontSize(8);
  const double w = p.width();
  for (int i = 1; i <= t.SortList5.count; ++i) {
    const int d = t.SortList5.itemNumber(i);
    if (d < 1 || d > n) continue;
    const int room = t.ElimRoom(level, div, d);
    const std::string columns[] = {room >= 1 && room <= kMaxEntity ? Trim(t.RoomName[room]) : std::string(),
                                   OctaTeamName(t, t.ElimTeam(level, div, d, 1)),
                                   OctaTeamName(t, t.ElimTeam(level, div, d, 2)),
                                   OctaJudgeText(t, t.ElimJudge(level, div, d, 1)),
                                   OctaJudgeText(t, t.ElimJudge(level, div, d, 2)),
                                   OctaJudgeText(t, t.ElimJudge(level, div, d, 3))};
    static constexpr double kAt[] = {0.01, 0.12, 0.24, 0.36, 0.56, 0.76};
    // The height is read once per debate, so its six columns share one line. The column positions
    // are fractions of the page width.
    const double y = p.currentY();
    for (int c = 0; c < 6; ++c) {
      p.moveTo(kAt[c] * w, y);
      p.printInline(Trim(columns[c]));
    }
    p.moveTo(0, y);
    p.printLine();
    p.printLine();
    if (i == 16) {
      p.newPage();
      PrintPageHeader(t, p);
      p.setFontSize(8);
    }
  }
  p.endDoc();
}

// Works on one debate's room entry in place, and `taken` is cleared first so that an earlier
// question does not linger.
std::optional<std::string> TypeTripleRoom(Tournament& t, ElimRoomTyping& typing, int division, int debate,
                                          const std::string& typed, ElimRoomHeld* taken) {
  if (taken) *taken = {};
  if (division < 1 || division > kMaxDivision || debate < 1 || debate > ElimDebateCount(kMaxElimLevel))
    return std::nullopt;
  // 0 or a number outside 0-400 takes no room: the debate keeps the one it
  // held before the typing, not a part of the number typed on the way.
  Int& held = t.ElimRoom(kMaxElimLevel, division, debate);
  const int before = typing.before(t, kMaxElimLevel, division, debate);
  // Restoring first undoes what shorter text took. With room 12 held, typing "35" passes through
  // "3", which may take room 3; the next call starts again from 12 before it takes 35.
  held = static_cast<Int>(before);
  const double v = std::nearbyint(Val(typed));
  if (v == 0) return std::string();
  // Written as a negated range so that a value that is not a number is refused too. Rounding has
  // already happened: 400.4 passes as 400, 401 does not.
  if (!(v >= 1 && v <= kMaxEntity)) return std::nullopt;
  const int room = static_cast<int>(v);
  // A room another debate holds in its flight waits for the operator's word.
  if (room != before && ElimRoomHolder(t, kMaxElimLevel, division, debate, room).debate != 0) {
    if (taken) *taken = {room, ElimRoomHeldQuestion(t, kMaxElimLevel, division, debate, room)};
    return std::nullopt;
  }
  held = static_cast<Int>(room);
  return Trim(t.RoomName[room]);
}

}  // namespace kalv
