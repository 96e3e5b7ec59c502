/*
 * Prints the notices that tell the two teams of each debate where its winner goes next. The
 * bracket folds in half: debate i and its partner n + 1 - i feed the same debate one level down,
 * and the room stored for that debate decides between the "stay" and "move" wording. The next
 * level's rooms therefore need to be assigned before this runs. The page frame comes from the
 * notice functions shared with the other elimination notices.
 */
#include "elims/printouts/ElimRoomMoveNotices.h"

#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "data/EntityRanges.h"
#include "data/PageHeaders.h"
#include "elims/ElimPrintouts.h"
#include "elims/printouts/ElimSchedPrint.h"

namespace kalv {

void PrintElimRoomMoves(Tournament& t, Printer& p, bool omitOpponents, int wendlowKind) {
  OpenElimNoticeJob(t, p);
  // Read after the job has been set to portrait, since the horizontal positions below are shares
  // of this width.
  const double W = p.width();
  const int level = t.CurrentElimRound, division = t.CurrentDivision;
  // Level 1 is left out because the code looks up level - 1 for the next round.
  const bool held = division >= 1 && division <= kMaxDivision && level >= 2 && level <= kMaxElimLevel;
  const int n = held ? ElimDebateCount(level) : 0;
  // The next round by its title on the schedule; the double octafinals keep
  // their plain name whatever the special titles.
  const std::string next = n > 0 ? elims::ElimRoundTitle(t, level - 1, level == 6 ? 0 : wendlowKind) : "";
  const bool tutorial = elims::WendlowEventOf(t) != 0;
  for (int i = 1; i <= n; ++i) {
    // With 8 debates, debate 6 goes to next-round debate 9 - 6 = 3 and its partner is also 3,
    // which goes to 3 itself, so both winners meet there.
    const int nextRoom = t.ElimRoom(level - 1, division, ElimNextDebate(i, n));
    const int room = t.ElimRoom(level, division, i);
    const int partner = ElimPartnerDebate(i, n);
    const std::string roomName = ElimEntityName(t.RoomName, room), nextName = ElimEntityName(t.RoomName, nextRoom);
    auto team = [&](int debate, int side) {
      return ElimEntityName(t.TeamName, t.ElimTeam(level, division, debate, side));
    };

    StartElimNoticePage(t, p, "Room Move Notice");
    PrintEmptyLines(p, 2);
    p.setFontSize(12);
    p.setFontBold(false);
    p.setCurrentX(0.15 * W);
    p.printLine("Notice to " + team(i, 1) + " and " + team(i, 2) + " now in the following room: ");
    p.printLine();
    p.setCurrentX(0.65 * W);
    p.printLine(roomName);
    PrintEmptyLines(p, 4);
    p.setCurrentX(0.15 * W);
    // Room numbers are compared, not names.
    const bool stays = nextRoom == room;
    if (tutorial) {
      p.printLine("The team invited to participate in the next tutorial");
      p.setCurrentX(0.15 * W);
    }
    // In the tutorial wording this continues the sentence begun on the line above, hence the
    // leading blanks and no subject.
    const std::string lead = tutorial ? "     will" : "The winner will";
    if (stays) {
      p.printLine(lead + " stay in the same room (" + nextName + ") for the " + next + " Debate");
      PrintEmptyLines(p, 2);
    } else {
      p.printLine(lead + " move to the following room for the " + next + " Debate: ");
      p.printLine();
      p.setFontBold(true);
      p.setFontSize(18);
      p.setCurrentX(0.55 * W);
      p.printLine(nextName);
      p.setFontSize(12);
      p.setFontBold(false);
      PrintEmptyLines(p, 3);
    }
    if (!omitOpponents) {
      p.setCurrentX(0.18 * W);
      p.printLine(std::string(tutorial ? "To participate in a tutorial with " : "To meet the winner of ") +
                  team(partner, 1) + " and " + team(partner, 2));
    }
    PrintEmptyLines(p, 2);
    if (i < n) p.newPage();
  }
  // Runs even when there was no debate to print, so the document is closed and the header option
  // cleared for the final as well.
  EndElimNoticeJob(t, p);
}

}  // namespace kalv
