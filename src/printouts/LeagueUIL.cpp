// The UIL cross-examination ballot page, filled or blank.

#include <QDate>

#include "printouts/LeagueBallots.h"
#include "data/Win1252.h"
#include "printouts/BallotPen.h"

namespace kalv {

namespace {

// The order is that of the grid's rows from top to bottom. The page counts rows 1 to 6 in several
// loops, which must follow if a criterion is added.
const char* const kUilCriteria[6] = {"Organization", "Evidence",   "Analysis",
                                     "Refutation",   "Oral Style", "Speed of Delivery"};
// Left edges of the four speaker columns, each 0.005 of the width inside a vertical rule of the
// grid, at 0.01, 0.21, 0.6 and 0.79.
const double kUilSpeakerX[4] = {0.015, 0.215, 0.605, 0.795};

// Comment frame: two rules across and one down the middle, 0.2 H high,
// from the current height; then the heading of the issues under it.
void UilCommentFrame(Printer& p, BallotPen& pen) {
  // The top is read once from the pen, and the frame is then drawn with absolute heights.
  const double top = pen.y(), W = pen.W, H = pen.H;
  p.line(0.01 * W, top, 0.99 * W, top);
  p.line(0.01 * W, top + 0.2 * H, 0.99 * W, top + 0.2 * H);
  p.line(0.5 * W, top, 0.5 * W, top + 0.2 * H);
  // The pen is moved to the lower rule, so the caller's next text becomes the heading below the
  // frame.
  pen.setY(top + 0.2 * H);
}

// Signature and affiliation lines at the foot of the page.
void UilSignatureLines(Printer& p, BallotPen& pen, const char* affiliation, double affiliationX) {
  // The rules stand at 0.98 of the height whatever the page has used above. The caller chooses the
  // centre of the second caption because the two forms word it differently. On return the font is
  // Arial 6, neither bold nor italic.
  const double W = pen.W, H = pen.H;
  p.line(0.01 * W, 0.98 * H, 0.47 * W, 0.98 * H);
  p.line(0.53 * W, 0.98 * H, 0.99 * W, 0.98 * H);
  p.setFontName("Arial");
  p.setFontSize(6);
  p.setFontBold(false);
  p.setFontItalic(true);
  pen.setY(0.98 * H);
  pen.centred(0.25, "Signature of Judge", false);
  pen.centred(affiliationX, affiliation, true);
  p.setFontItalic(false);
  p.setFontBold(false);
}

// The elimination ballot below the information line: the teams meeting,
// blanks for the sides, comments, issues and the decision.
void UilElimMiddle(BallotPen& pen, const UilElimRows& elim) {
  // Replaces everything from the two sides down to the signature, so the page returns right after
  // calling it. Only the header row above is shared with the league ballot.
  Printer& p = pen.p;
  p.setFontName("Arial");
  p.setFontItalic(false);
  pen.size(12);
  pen.bold(true);
  pen.centred(0.5, elim.matchup, true);
  pen.blank(5, 2);
  pen.size(10);
  pen.centred(0.5, "NOTE: Once sides have been determined in this debate, write the name of the affirmative", true);
  pen.centred(0.5, "team in the affirmative line, and the negative team in the negative line.", true);
  pen.blank(10, 2);
  pen.on(0.01, "Affirmative: " + std::string(33, '_'));
  pen.end(0.5, "Negative: " + std::string(37, '_'));
  pen.endLine();
  pen.centred(0.25, "Comments for Affirmative Team", false);
  pen.centred(0.75, "Comments for Negative Team", true);
  UilCommentFrame(p, pen);
  pen.centred(0.5, "The significant clash(es) / Issue(s) used as the basis for my decision were:", true);
  pen.bold(false);
  // The decision stands at a fixed height, between the issues and the signature rules at 0.98, and
  // leaves the space above it free for writing.
  pen.setY(0.92 * pen.H);
  pen.end(0.01, "In my judgment, the " + std::string(22, '_') + " team representing " + std::string(27, '_') +
                    " won the debate.");
  pen.size(6);
  pen.on(0.2, "(Affirmative or Negative)");
  pen.end(0.56, "(School Affiliation of Winning Team)");
  UilSignatureLines(p, pen, "Judge Affiliation", 0.72);
}

}  // namespace

// Takes the local date of the computer, with a leading zero for single-digit months and days. Qt's
// text is converted to the program's own strings by fromQt.
std::string UilToday() { return fromQt(QDate::currentDate().toString("MM-dd-yyyy")); }

// Without `f` the blank form is printed, with underscores in place of names. The page mixes two
// ways of placing: text that flows down from the header, and a grid whose position is measured
// where that flow ends. The decision and signature then stand at fixed shares of the height.
void PrintUILBallotPage(Printer& p, const BallotFacts* f, const std::string& today, const UilElimRows* elim) {
  BallotPen pen(p);
  const double W = pen.W, H = pen.H;
  // The two rule helpers take x as a fraction of the width but y as a height already worked out,
  // because the grid's heights come from the pen.
  auto hline = [&](double x1, double x2, double y) { p.line(x1 * W, y, x2 * W, y); };
  auto vline = [&](double x, double y1, double y2) { p.line(x * W, y1, x * W, y2); };
  // Sets all five font properties at once, so that a section does not inherit italics or
  // underlining from the one before it.
  auto font = [&](const char* name, double size, bool bold, bool italic) {
    p.setFontName(name);
    p.setFontSize(size);
    p.setFontBold(bold);
    p.setFontItalic(italic);
    p.setFontUnderline(false);
  };
  // 1-3: judge, heading, league
  if (f) {
    // A hired judge's name is set in Times italic and another judge's in Arial, which lets the two
    // be told apart on paper.
    font(f->hiredJudge ? "Times New Roman" : "Arial", 16, true, f->hiredJudge);
    pen.setY(0.001 * H);
    pen.rightTo(0.995, f->judgeLine, false);
  }
  font("Arial", 14, true, false);
  pen.setY(0.001 * H);
  pen.centred(0.5, "CROSS-EXAMINATION DEBATE BALLOT", false);
  font("Arial", 14, false, false);
  pen.setY(0.022 * H);
  pen.centred(0.5, "University Interscholastic League", false);
  // 4: header row
  font("Arial", 11, false, false);
  pen.setY(0.05 * H);
  if (f) {
    pen.on(0.01, f->uilDivision);
    pen.on(0.2, "Date: " + today);
    // An elimination ballot marks a hired judge here too.
    if (elim && f->hiredJudge) font("Times New Roman", 11, false, true);
    pen.on(0.4, "Judge: " + f->judgeLine);
    // Returns to the header font after the judge's name, which may have been set in the hired
    // judge's typeface.
    font("Arial", 11, false, false);
    // The room line brings its own "Room: " and asks to check with the tab room when none is set;
    // the league ballot adds the label itself and shows "Unknown" in that case.
    pen.on(0.6, elim ? f->roomLine : "Room: " + f->uilRoom);
    pen.end(0.79, "Round: " + f->roundNumber);
  } else {
    pen.on(0.01, "Conference: ______");
    pen.on(0.2, "Date: ___________");
    pen.on(0.4, "Judge: ____________");
    pen.on(0.6, "Room: __________");
    pen.end(0.79, "Round: ____");
  }
  pen.blank(5);
  if (elim) {
    UilElimMiddle(pen, *elim);
    return;
  }
  // 6: the two sides
  font("Arial", 12, true, false);
  pen.on(0.01, f ? "Affirmative: " + f->teamLine : std::string("Affirmative: ___________________"));
  pen.end(0.6, f ? "Negative: " + f->opponentLine : std::string("Negative: ___________________"));
  pen.bold(false);
  pen.blank(5);
  // 8: scoring instructions
  font("Arial", 9, false, true);
  pen.end(0.01,
          "Circle the number on each category below that represents your evaluation of each speaker, and rank the "
          "four debaters in order of");
  pen.on(0.03, "excellence (1 for the best, then 2, 3 and 4).  ");
  pen.bold(true);
  // Continues in bold directly after the sentence begun above, which was left open for this; the
  // line is ended afterwards.
  p.printInline("Delivery that interferes with effective communication should be penalized.");
  pen.endLine();
  pen.bold(false);
  pen.blank(5);
  // 10-13: scale and notes
  font("Arial", 10, true, false);
  pen.end(0.05,
          "2 Points--Below Average             3 Points--Average             4 Points--Good            5 "
          "Points--Superior");
  pen.blank(5);
  pen.size(10);
  pen.centred(0.5,
              "NOTE: Contestants are listed in the order they are in the computer; this is not necessarily their "
              "speaker order.",
              true);
  pen.centred(0.5, "Be sure to list the correct points/ranks beneath the correct name.", true);
  pen.blank(10);
  // The grid starts wherever the text above ends. Its rules, captions and numbers are all placed
  // from this height, so a change to the notes moves the grid as a whole.
  const double gridTop = pen.y();
  // 15-16: grid headings and names
  font("Arial", 8, true, false);
  const char* heads[4] = {"Affirmative Speaker", "Affirmative Speaker", "Negative Speaker", "Negative Speaker"};
  // The first three headings leave the line open and the fourth ends it, so the names start on the
  // next line. The names below follow the same pattern.
  for (int i = 0; i < 4; ++i) (i < 3 ? pen.on(kUilSpeakerX[i], heads[i]) : pen.end(kUilSpeakerX[i], heads[i]));
  font("Arial", 9, false, false);
  const std::string names[4] = {f ? f->teamSpeaker1 : "", f ? f->teamSpeaker2 : "", f ? f->opponentSpeaker1 : "",
                                f ? f->opponentSpeaker2 : ""};
  for (int i = 0; i < 4; ++i) {
    // A name of 17 characters still gets 9 pt; from 18 on it is set in 8 pt to fit its column
    // beside the position box.
    pen.size(names[i].size() > 17 ? 8 : 9);
    i < 3 ? pen.on(kUilSpeakerX[i], names[i]) : pen.end(kUilSpeakerX[i], names[i]);
  }
  pen.size(9);
  const double namesBottom = pen.y();
  const double row = 0.018 * H;
  // Six rows for the criteria plus a double row for points and ranks make eight, or 0.144 of the
  // page height.
  const double gridBottom = namesBottom + 8 * row;
  // 17-18: position boxes
  for (double x : {0.16, 0.36, 0.74, 0.93}) vline(x, gridTop, namesBottom);
  font("Arial", 5, false, false);
  for (double x : {0.165, 0.365, 0.745, 0.935}) {
    // The pen returns to the top for each caption, which puts it in the upper corner of its box,
    // just right of the box's rule.
    pen.setY(gridTop);
    pen.on(x, "Spkr. Pos.");
  }
  // 19-20: the grid
  for (double y : {gridTop, namesBottom, gridBottom}) hline(0.01, 0.9801, y);
  // The sixth rule closes the criteria and opens the points and ranks. No seventh rule is drawn,
  // which leaves that last part two rows high for writing.
  for (int k = 1; k <= 6; ++k) hline(0.01, 0.9801, namesBottom + k * row);
  // The six rules make five columns: two for the affirmative, the criteria between 0.41 and 0.6,
  // and two for the negative.
  for (double x : {0.01, 0.21, 0.41, 0.6, 0.79, 0.9801}) vline(x, gridTop, gridBottom);
  // 21: criterion rows
  font("Arial", 10, false, false);
  for (int k = 1; k <= 6; ++k) {
    // Row k starts at the rule above it: the first directly under the names, the sixth five rows
    // further down.
    pen.setY(namesBottom + (k - 1) * row);
    pen.on(0.015, "     2      3      4      5");
    pen.on(0.215, "     2      3      4      5");
    pen.centred(0.5, kUilCriteria[k - 1], false);
    pen.on(0.605, "     2      3      4      5");
    pen.on(0.795, "     2      3      4      5");
  }
  // 22-23: points and ranks
  for (double x : {0.12, 0.32, 0.71, 0.9}) vline(x, namesBottom + 6 * row, gridBottom);
  font("Arial", 6, true, false);
  for (int i = 0; i < 4; ++i) {
    pen.setY(namesBottom + 6 * row);
    pen.on(kUilSpeakerX[i], "POINTS (20 to 30)");
    // The offset of 0.11 sets the caption just past the short rule that splits the cell: 0.015 +
    // 0.11 is 0.125, and the rule stands at 0.12.
    pen.on(kUilSpeakerX[i] + 0.11, "RANKS (1 to 4)");
  }
  // 24-25: criteria heading and closing guidance
  pen.setY(gridTop);
  // The heading is printed back up in the middle column, which the speaker headings and names left
  // empty.
  pen.blank(5);
  font("Arial", 12, true, true);
  pen.centred(0.5, "Voting Criteria", true);
  pen.bold(false);
  // After the heading the pen must be brought down below the grid again, or the guidance would be
  // printed inside it.
  pen.setY(gridBottom);
  pen.blank(5);
  font("Arial", 10, false, true);
  pen.centred(0.5,
              "The best ballots teach and encourage the student. Please name areas for improvement as well as "
              "positive attributes.",
              true);
  pen.blank(5);
  // 26-28: comments and reasons
  font("Arial", 10, true, false);
  // With facts the two comment columns are headed by the teams' names, and on the blank form by
  // their sides.
  pen.centred(0.25, f ? "Comments for: " + f->teamLine : std::string("Comments for Affirmative Team"), false);
  pen.centred(0.75, f ? "Comments for: " + f->opponentLine : std::string("Comments for Negative Team"), true);
  UilCommentFrame(p, pen);
  pen.centred(0.5, "The significant clash(es) / Issue(s) used as the basis for my decision were:", false);
  // 29-32: decision and signature
  font("Arial", 10, false, false);
  // A fixed height, so the decision keeps its place above the signature rules however far down the
  // grid ended.
  pen.setY(0.92 * H);
  pen.end(0.01,
          "In my judgment, the _________________________________ team won the debate.       Low Point Win? "
          "(  Yes   No   )");
  pen.size(6);
  pen.end(0.2, "(Affirmative or Negative)");
  pen.blank(6, 2);
  UilSignatureLines(p, pen, "Affiliation", 0.75);
}

}  // namespace kalv
