// The printed sweepstakes report.

#include <cmath>

#include "data/Codec.h"
#include "results/SchoolReportPage.h"
#include "results/Sweepstakes.h"

namespace kalv::results {

void PrintSweepstakesReport(Tournament& t, Printer& p, const SweepstakesResult& r) {
  SchoolReportPage pg(t, p, "Sweepstakes Report",
                      {{0.02, "School Total"}, {0.1, "Team Total"}, {0.55, "Division"}, {0.8, "Record"}});
  pg.start();
  for (const SweepstakesSchool& school : r.schools) {
    t.CurrentSchool = static_cast<Int>(school.school);
    p.setFontSize(18);
    // Measured in the 18 point font and kept for the 12 point team lines as well, so their page
    // break test leaves some room to spare.
    const double pitch = std::round(p.textHeight("TEST") + 0.004 * pg.h());
    // Breaks early enough that a school's line is not left alone at the foot of the page.
    if (p.currentY() + 3 * pitch >= pg.h()) pg.breakPage(18);
    pg.at(0.03, Str(school.total));
    pg.at(0.2, Trim(t.SchoolName[school.school - kMaxEntity]));
    pg.endLine();
    p.setFontSize(12);
    for (int d = 1; d <= kMaxDivision; ++d) {
      for (const SweepstakesTeam& team : r.divisions[static_cast<std::size_t>(d)]) {
        // Lists all counted teams of the school, also those beyond the division's "Max teams", so
        // the team totals can add up to more than the school total.
        if (team.school != school.school) continue;
        if (p.currentY() + pitch >= pg.h()) pg.breakPage(12);
        pg.at(0.1, Str(team.total()));
        pg.at(0.25, Trim(t.TeamName[team.team]));
        pg.at(0.55, Trim(t.TournLines[3 + d]));
        pg.at(0.8, team.record());
        pg.endLine();
      }
    }
    pg.closeBlock();
  }
  pg.finish();
}

}  // namespace kalv::results
