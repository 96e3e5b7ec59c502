/*
 * Prints an elimination round's schedule and prepares its text copy. PrintElimScheduleJob chooses
 * a layout, prints the copies and saves the debates whose side flag or flight changed;
 * PrintElimScheduleCopy orders the debates in SortList5, settles sides and flights as it goes and
 * prints each row. Printing therefore changes tournament data. The first copy also leaves one
 * entry per seated judge in SortList6, from which ElimScheduleFileLines makes the text copy, so
 * the job has to run before the file is written. ScratchTexts entries carry the title and options
 * to the page header.
 */
#include "elims/printouts/ElimSchedPrint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "data/ElimSides.h"
#include "data/EntityRanges.h"
#include "data/PageHeaders.h"
#include "data/Settings.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "data/SaveOperation.h"
#include "elims/ElimPrintouts.h"
#include "placement/PlacementCommon.h"
#include "printouts/ScheduleText.h"
#include "printouts/TournSchedule.h"

namespace kalv {

namespace {

// A position of the column grid: whole units, halves to the even one.
double ElimSchedGridRound(double v) { return std::nearbyint(v); }

// A field of the text copy's entries: the value trimmed, cut or filled to 25.
std::string ElimSchedField(const std::string& value) { return Left(Trim(value), 25); }

// Judges are printed three to a line, so `lines` has to cover `seats`: 5 seats take 2 lines and 11
// take 4.
struct ElimSchedShape {
  int seats = 3;  // judge seats printed
  int lines = 1;  // lines a debate takes
  bool flighted = false;
  bool landscape = false;
};

ElimSchedShape ElimSchedShapeOf(ElimSchedLayout layout) {
  switch (layout) {
    case ElimSchedLayout::Triples: return {3, 1, false, false};
    case ElimSchedLayout::TriplesFlighted: return {3, 1, true, false};
    case ElimSchedLayout::Doubles: return {5, 2, false, false};
    case ElimSchedLayout::DoublesFlighted: return {5, 2, true, false};
    case ElimSchedLayout::Rest: return {11, 4, false, false};
    case ElimSchedLayout::RestFlighted: return {11, 4, true, false};
    case ElimSchedLayout::RestLandscape: return {11, 4, false, true};
  }
  return {};
}

// The column grid of a page of width `sw`.
struct ElimSchedGrid {
  double x[6] = {};
  double messageLeft = 0, messageRight = 0;
};

// Positions are built left to right from a sixth of the width inside the margins. For a portrait
// width of 12000 the margin is 360 and the unit 1880, giving columns at 360, 2052, 5248, 7786,
// 9290 and 10794. Landscape narrows two steps, which leaves more room for the last judge column.
ElimSchedGrid ElimSchedGridOf(double sw, bool landscape) {
  ElimSchedGrid g;
  const double m = ElimSchedGridRound(sw * 0.03);
  const double w = ElimSchedGridRound(sw - 2 * m);
  const double u = ElimSchedGridRound(w / 6);
  g.x[0] = m;
  g.x[1] = ElimSchedGridRound(g.x[0] + 0.9 * u);
  g.x[2] = ElimSchedGridRound(g.x[1] + (landscape ? 1.4 : 1.7) * u);
  g.x[3] = ElimSchedGridRound(g.x[2] + 1.35 * u);
  g.x[4] = ElimSchedGridRound(g.x[3] + 0.8 * u);
  g.x[5] = ElimSchedGridRound(g.x[4] + (landscape ? 0.78 : 0.8) * u);
  g.messageLeft = m;
  g.messageRight = ElimSchedGridRound(sw - 2 * m);
  return g;
}

// Fills SortList5 with the round's debates in printing order: by the side-1
// team's name (a random key for a debate without one), or by room when
// flighted; equal names keep the debate order.
void OrderElimScheduleDebates(Tournament& t, int level, int division, bool byRoom) {
  t.SortList5.clear();
  for (int d = 1; d <= ElimDebateCount(level); ++d) {
    std::string name;
    if (byRoom) {
      name = ElimEntityName(t.RoomName, t.ElimRoom(level, division, d));
    } else {
      const int side1 = t.ElimTeam(level, division, d, 1);
      name = IsEntity(side1) ? t.TeamName[side1] : R3(t.rng.randomKey());
    }
    // The debate number goes in the last three characters; the copy reads it back from the end
    // because the name before it can vary in length.
    t.SortList5.add(name + R3(d));
  }
  SortBuffer5(t);
}

struct ElimSchedSides {
  int first = 0, second = 0;
  std::string caption;
};

// Gives the teams in printing order with the caption for the first. A flag of 1 or 2 is a decision
// already made and is followed; otherwise AssignElimSides decides. With `reset` the flag is
// cleared first, so an earlier decision is dropped.
ElimSchedSides DecideElimScheduleSides(Tournament& t, int level, int division, int debate, bool reset) {
  Int& flag = t.ElimSideFlag(level, division, debate);
  if (reset) flag = 0;
  const int side1 = t.ElimTeam(level, division, debate, 1), side2 = t.ElimTeam(level, division, debate, 2);
  const char format = TournamentFormat(t);
  const std::string aff = format == '6' || format == 'K' ? kGovCaption : kAffCaption;
  ElimSchedSides s;
  if (flag == 1) return {side1, side2, aff};
  if (flag == 2) return {side2, side1, aff};
  // AssignElimSides works through shared Tournament fields: the two teams and the debate number go
  // in here, and the teams and caption are read back after the call. Whatever these fields held
  // before is lost.
  t.SelectedAff = static_cast<Int>(side1);
  t.SelectedNeg = static_cast<Int>(side2);
  t.ScratchTexts[10] = Str(debate);
  AssignElimSides(t);
  s.first = t.SelectedAff;
  // A debate with one team lists that team alone.
  s.second = IsEntity(side1) && IsEntity(side2) ? t.SelectedNeg : 0;
  s.caption = t.ScratchTexts[9];
  return s;
}

}  // namespace

// Landscape matters only for an unflighted job that is neither double nor triple octafinals nor on
// the kElimScreenRestJP screen. In the other cases the layout ignores it, though the job still
// turns the page.
ElimSchedLayout ChooseElimSchedLayout(int screenCode, bool landscape, bool flighted) {
  const bool doubles = screenCode == kElimScreenDoub || screenCode == kElimScreenDoubJP,
             triples = screenCode == kElimScreenTrip;
  if (triples) return flighted ? ElimSchedLayout::TriplesFlighted : ElimSchedLayout::Triples;
  if (doubles) return flighted ? ElimSchedLayout::DoublesFlighted : ElimSchedLayout::Doubles;
  if (flighted) return ElimSchedLayout::RestFlighted;
  return landscape && screenCode != kElimScreenRestJP ? ElimSchedLayout::RestLandscape : ElimSchedLayout::Rest;
}

std::string ElimEntityName(const EntityTable<std::string>& names, int n) {
  return IsEntity(n) ? Trim(names[n]) : std::string();
}

void PrintEmptyLines(Printer& p, int n) {
  for (int i = 0; i < n; ++i) p.printLine();
}

void OpenElimNoticeJob(Tournament& t, Printer& p) {
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  // These scratch texts are the header's options and have to be set before the first
  // StartElimNoticePage. Entry 4 holds the title line in the schedule, so it is emptied here.
  t.ScratchTexts[14] = "24";
  t.ScratchTexts[4].clear();
  t.ScratchTexts[16] = Str(kNoPageNumberCode);
}

void StartElimNoticePage(Tournament& t, Printer& p, const std::string& title) {
  PrintPageHeader(t, p);
  p.setFontBold(true);
  p.setFontSize(18);
  p.moveTo(0.1 * p.width(), 0.15 * p.height());
  p.printLine(title);
}

void EndElimNoticeJob(Tournament& t, Printer& p) {
  p.endDoc();
  // Left in place, the no-page-number code would carry over to the next job's headers.
  t.ScratchTexts[16].clear();
}

const char* ElimJudgeScreenOfCode(int screenCode, const char* otherwise) {
  switch (screenCode) {
    case kElimScreenRest: return "frm7SchedJudgesRest";
    case kElimScreenDoub: return "frm7SchedJudgesDoub";
    case kElimScreenTrip: return "frm7SchedJudgesTrip";
    case kElimScreenRestJP: return "frm7SchedJudgesRestJP";
    case kElimScreenDoubJP: return "frm7SchedJudgesDoubJP";
    default: return otherwise;
  }
}

std::string ElimScheduleTitle(const Tournament& t, const ElimSchedOptions& o) {
  std::string title = elims::ElimRoundTitle(t, t.CurrentElimRound, o.wendlowKind);
  const std::string a = Trim(o.startA), b = Trim(o.startB);
  // "9:00" alone adds " (Start Time: 9:00)"; "9:00" with "10:15" adds " (A: 9:00  B: 10:15)". The
  // time of flight B appears only when A has one.
  if (!a.empty()) title += b.empty() ? " (Start Time: " + a + ")" : " (A: " + a + "  B: " + b + ")";
  return title;
}

void PrintElimScheduleCopy(Tournament& t, Printer& p, ElimSchedLayout layout, const ElimSchedOptions& o, bool collect) {
  const ElimSchedShape shape = ElimSchedShapeOf(layout);
  const int level = t.CurrentElimRound, division = t.CurrentDivision;
  const bool held = division >= 1 && division <= kMaxDivision;
  const int debates = held ? ElimDebateCount(level) : 0;

  // Set before the header is printed, because the title reaches it through this entry.
  t.ScratchTexts[4] = ElimScheduleTitle(t, o);
  if (debates > 0) OrderElimScheduleDebates(t, level, division, shape.flighted);
  else t.SortList5.clear();

  // Used for the first page and again after each landscape page break. The font size is set after
  // the page header so that the rows do not depend on what the header left behind.
  auto header = [&] {
    t.ScratchTexts[14] = "24";
    PrintPageHeader(t, p);
    if (shape.landscape) {
      p.setFontSize(14);
      p.printLine();
    } else {
      p.setFontSize(10);
    }
  };
  header();
  const ElimSchedGrid g = ElimSchedGridOf(p.width(), shape.landscape);

  // The flights each room's debates took so far, one debate a flight: the
  // first A, the second B; a further debate of the room has no flight left
  // and is printed without one (an unnamed room gives every debate A).
  std::map<std::string, std::vector<int>> roomFlights;
  int onPage = 0;
  for (int k = 1; k <= t.SortList5.count; ++k) {
    const int d = ValInt(t.SortList5[k].substr(t.SortList5[k].size() - 3));
    if (d < 1 || d > debates) continue;
    const ElimSchedSides sides = DecideElimScheduleSides(t, level, division, d, o.resetSides);
    const std::string room = ElimEntityName(t.RoomName, t.ElimRoom(level, division, d));
    std::string prefix;
    if (shape.flighted) {
      int flight = 1;
      if (!room.empty()) {
        // This `held` is the room's list of flights and hides the outer flag of the same name. The
        // map lives for one copy only, and flighted debates are ordered by room without random
        // keys, so further copies arrive at the same flights.
        std::vector<int>& held = roomFlights[room];
        flight = placement::FlightFreeInRoom(held, 1) ? 1 : placement::FlightFreeInRoom(held, 2) ? 2 : 0;
        held.push_back(flight);
      }
      // Written into the tournament, not just printed; the job compares it with its earlier value
      // to decide what to save.
      t.ElimFlight(level, division, d) = static_cast<Int>(flight);
      prefix = flight == 1 ? "A: " : flight == 2 ? "B: " : "";
    }
    const std::string first = ElimEntityName(t.TeamName, sides.first);
    const std::string second = ElimEntityName(t.TeamName, sides.second);
    const int school1 = IsEntity(sides.first) ? t.TeamSchool[sides.first] : 0;
    const int school2 = IsEntity(sides.second) ? t.TeamSchool[sides.second] : 0;
    // Two teams of the same school get no side caption. A team without an opponent compares its
    // school with 0.
    const bool caption = school1 != school2 && !o.flipsCoin;

    // Seats count from 1, and the chair test below reads as far as seat 8 while the largest layout
    // fills seat 11, so kSeat has to be greater than 11.
    std::string seat[kSeat];
    for (int s = 1; s <= shape.seats; ++s) {
      const std::string name = ElimEntityName(t.JudgeName, t.ElimJudge(level, division, d, s));
      // Portrait judge columns are narrow, so names are cut to ten characters there; landscape
      // prints them whole.
      seat[s] = shape.landscape ? name : Trim(Left(name, 10));
    }
    // Marks the last judge of an odd panel: with five seated, seat 3 is passed over because seat 4
    // is filled, and seat 5 gets the mark because seat 6 is empty. A single judge gets none.
    if (shape.landscape)
      for (int s : {3, 5, 7})
        if (!seat[s].empty() && seat[s + 1].empty()) seat[s] += " (Chair)";

    for (int line = 1; line <= shape.lines; ++line) {
      if (line == 1) {
        p.setCurrentX(g.x[0]);
        p.printInline(prefix + room);
        p.setCurrentX(g.x[1]);
        p.printInline(first + (caption ? sides.caption : std::string()));
        p.setCurrentX(g.x[2]);
        p.printInline(second);
      }
      const int firstSeat = 3 * (line - 1) + 1;
      const int lastSeat = std::min(firstSeat + 2, shape.seats);
      for (int s = firstSeat; s <= lastSeat; ++s) {
        p.setCurrentX(g.x[3 + s - firstSeat]);
        if (s < lastSeat) p.printInline(seat[s]);
        else p.printLine(seat[s]);
      }
    }
    if (collect) {
      for (int s = 1; s <= shape.seats; ++s) {
        const int j = t.ElimJudge(level, division, d, s);
        if (j <= 0) continue;
        const std::string judge = ElimSchedField(ElimEntityName(t.JudgeName, j));
        // Five fields of 25 make an entry of 125 characters. The judge stands first only as the
        // sort key and again at the end as the text to keep.
        t.SortList6.add(judge + ElimSchedField(first) + ElimSchedField(second) + ElimSchedField(room) + judge);
      }
    }
    if (shape.landscape) {
      p.printLine();
      // A landscape page holds four debates. The page is turned only while entries remain, so four
      // debates exactly do not leave a second page with just a header.
      if (++onPage == 4 && k < t.SortList5.count) {
        p.newPage();
        header();
        onPage = 0;
      }
    }
  }
  PrintScheduleMessage(p, o.message, g.messageLeft, g.messageRight);
}

// "2.6" gives 3, an empty box gives 1 and "500" gives 200.
int ElimScheduleCopies(const std::string& typed) {
  const int n = CInt(Val(typed));
  return n < 1 ? 1 : n > 200 ? 200 : n;
}

void PrintElimScheduleJob(Tournament& t, Printer& p, const ElimSchedJob& job, const ElimSchedOptions& o) {
  // Emptied once per job and filled by the first copy alone; otherwise a judge's entry would be
  // repeated for every copy. The entries stay after the job for the text copy, until something
  // else refills the list.
  t.SortList6.clear();
  p.setOrientation(job.landscape ? Orientation::Landscape : Orientation::Portrait);
  p.printLine();
  const ElimSchedLayout layout = ChooseElimSchedLayout(job.screenCode, job.landscape, job.flighted);
  const int copies = std::max(1, job.copies);
  // The sides the schedule decides, or sets back to be decided, and the
  // flights it gives are recorded as one save: every debate whose record
  // they change.
  SaveOperation save(t);
  const int level = t.CurrentElimRound, division = t.CurrentDivision;
  // Both tables are copied by value before anything is printed, since printing overwrites the
  // originals; references would show no difference afterwards.
  const auto sides = t.ElimSideFlag;
  const auto flights = t.ElimFlight;
  for (int c = 1; c <= copies; ++c) {
    PrintElimScheduleCopy(t, p, layout, o, c == 1);
    if (c < copies) p.newPage();
  }
  // The same range test as in the copy, so the tables are not indexed with a division that does
  // not exist.
  if (division >= 1 && division <= kMaxDivision)
    for (int d = 1; d <= ElimDebateCount(level); ++d)
      if (t.ElimSideFlag(level, division, d) != sides(level, division, d) ||
          t.ElimFlight(level, division, d) != flights(level, division, d))
        SaveOneElimDebate(t, level, division, d);
  save.commit();
  p.endDoc();
}

std::vector<std::string> ElimScheduleFileLines(Tournament& t, const std::string& startA) {
  std::string heading = "ELIM SCHEDULE";
  if (!Trim(startA).empty()) heading += " -- START TIME: " + Trim(startA);
  std::vector<std::string> out = ScheduleFileHead(t, t.CurrentDivision, heading);
  // Entries begin with the judge, so the file lists the seats by judge name.
  SortBuffer6(t);
  for (int i = 1; i <= t.SortList6.count; ++i) {
    // Filling the entry to 125 characters ensures that the cut at 25 stays inside the string;
    // substr throws when its start lies past the end. The cut drops the sort key and leaves teams,
    // room and judge.
    const std::string entry = Left(t.SortList6[i], 125);
    out.push_back(Trim(entry.substr(25)));
  }
  return out;
}

void WriteElimScheduleFile(Tournament& t, const std::string& startA) {
  WriteScheduleCopy(t, ElimScheduleFileLines(t, startA));
}

}  // namespace kalv
