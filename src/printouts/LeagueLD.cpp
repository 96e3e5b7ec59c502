// The Lincoln-Douglas league ballot page.

#include "printouts/LeagueBallots.h"
#include "printouts/BallotPen.h"

namespace kalv {

namespace {

// The league's judging guidelines (1-18), the comment requests (20-21), the
// request for reasons (22), the decision sentence (23) and the preparation
// time rule (24).
const char* const kLDInstructionLines[25] = {
    "National Forensic League Lincoln Douglas Debate Ballot",
    "1. The resolution is a proposition of value. Values are the highest ideals at stake in the resolution: the "
    "standards",
    "    by which people and societies judge what ought to be. The debate asks which of the values in conflict "
    "should prevail",
    "    in the context of the resolution.",
    "2. Each debater must show that his or her side of the resolution is more valid as a general principle. "
    "Complete proof",
    "    of the resolution is not expected of either debater; the judge weighs which side has shown its position "
    "to be the",
    "    more reasonable one.",
    "3. Research of the topic literature and of philosophy is encouraged. Proof rests on logic and independent "
    "analysis,",
    "    or on the opinion of authorities, applied clearly to the resolution.",
    "4. Debaters should communicate clearly: the judge weighs only the arguments that are presented clearly "
    "enough to be",
    "    understood. Debaters are expected to treat each other with civility and to conduct themselves in a "
    "professional",
    "    manner throughout the round.",
    "5. Debaters must clash with the arguments of the opponent. Cross-examination serves to clarify, to "
    "challenge and to",
    "    advance arguments; answers given in cross-examination are binding and may be used in later "
    "speeches.",
    "    Debaters should respond directly to the opponent's case rather than talk past it.",
    "6. New arguments raised in rebuttal are to be disregarded. New evidence offered in support of points made "
    "earlier, or",
    "    against the opponent's arguments, is not a new argument and may be weighed.",
    "7. The judge remains objective and decides the round only on the arguments the debaters made, setting "
    "aside his or",
    "    her personal opinion of the resolution.",
    "   ",
    "Please provide detailed comments, both praise and constructive criticism, that will help the debater and "
    "the coach,",
    "for example on case construction, refutation, logic and delivery.",
    "(Provide a detailed justification of your decision, based on the central issues of the round.)",
    "Based on my evaluation of the round, the debate was won by _____________________________________ on the "
    "____________________.   ",
    "The debaters are each allotted four minutes of preparation time, to be used before their own speeches at "
    "their discretion.",
};

// The points scale and the speech-time table of the page.
struct LDScaleEntry {
  // The two positions are fractions of the page width. They are kept apart because description and
  // range differ in length, and each is placed by its left edge to stand roughly under the other.
  double descriptionX;
  const char* description;
  double rangeX;
  const char* range;
};
const LDScaleEntry kLDScale[] = {{0.18, "Below Average", 0.20, "20-21"},
                                 {0.36, "Average", 0.37, "22-23"},
                                 {0.54, "Good", 0.54, "24-26"},
                                 {0.72, "Excellent", 0.73, "27-28"},
                                 {0.90, "Outstanding", 0.92, "29-30"}};
// The name and the time below it have separate positions for the same reason as in the points
// scale: "6 minutes" starts at 0.037 under "Aff Constructive" at 0.02.
struct LDSpeech {
  double nameX;
  const char* name;
  const char* time;
  double timeX;
};
const LDSpeech kLDSpeeches[] = {
    {0.02, "Aff Constructive", "6 minutes", 0.037}, {0.15, "Neg Cross-Ex", "3 minutes", 0.167},
    {0.30, "Neg Constructive", "7 minutes", 0.32},  {0.45, "Aff Cross-Ex", "3 minutes", 0.46},
    {0.60, "Aff Rebuttal", "4 minutes", 0.61},      {0.75, "Neg Rebuttal", "6 minutes", 0.76},
    {0.90, "Aff Rebuttal", "3 minutes", 0.908}};

// The divider of the comment columns is four dots wide at 300 dots an inch.
constexpr double kLDDividerWidth = 4 * 1440.0 / 300;

// The elimination ballot's contestants, the note on sides and the blanks
// for the names of the two sides.
void LDElimSides(BallotPen& pen, const LDElimRows& elim) {
  // The contestants, and blanks for the sides once they are known.
  pen.endLine();
  // The line ended just before closes the league heading, so the contestants start on a line of
  // their own.
  pen.size(14);
  pen.centred(0.5, elim.contestants, false);
  pen.blank(10);
  pen.bold(false);
  pen.centred(0.5,
              "Once sides have been determined, be sure to write the appropriate Name or Code in the Affirmative "
              "and Negative Line.",
              true);
  pen.endLine();
  pen.bold(true);
  // The two sides are given other names when `proposition` is set; the blanks below stay the same.
  pen.on(0.15, elim.proposition ? "PROPOSITION" : "AFFIRMATIVE");
  pen.end(0.7, elim.proposition ? "OPPOSITION" : "NEGATIVE");
  pen.endLine();
  pen.on(0.06, std::string(37, '_'));
  pen.end(0.6, std::string(37, '_'));
  pen.blank(2);
  pen.size(6);
  pen.on(0.125, "NAME/CODE OF AFFIRMATIVE");
  pen.on(0.69, "NAME/CODE OF NEGATIVE");
  pen.endLine();
  pen.endLine();
  // Bold is switched off here because the guidelines that follow are printed with whatever weight
  // this function leaves. LDDebatersAndPoints leaves it off as well.
  pen.bold(false);
}

// The league ballot's debaters with their points blanks.
void LDDebatersAndPoints(BallotPen& pen, const BallotFacts& f) {
  pen.bold(false);
  pen.blank(6, 2);
  pen.size(12);
  // The team named by the list key is printed as the affirmative and its opponent as the negative,
  // so the order within the key decides the sides on the ballot. Both names appear as stored, with
  // their padding.
  pen.on(0.1, "Affirmative: " + f.teamName);
  pen.on(0.6, "Negative: " + f.opponentName);
  pen.endLine();
  // The first call ends the line of names; this one leaves an empty line above the points.
  pen.endLine();
  pen.on(0.1, "Points: ___________ (20-30)");
  pen.on(0.6, "Points: ___________ (20-30)");
  pen.endLine();
  pen.blank(8);
}

// The league ballot's points scale.
void LDPointsScale(BallotPen& pen) {
  // Prints two rows over the same five columns, first the descriptions and then the ranges. Bold
  // is left on at the end, and the "Comments" heading on the page depends on that.
  pen.size(10);
  pen.on(0.02, "Description:");
  pen.bold(true);
  for (const LDScaleEntry& e : kLDScale) pen.on(e.descriptionX, e.description);
  // The entries above leave their line open; this blank moves the pen to the next row, without
  // which the ranges would be printed over the descriptions.
  pen.blank(8);
  pen.size(10);
  pen.bold(false);
  pen.on(0.02, "Point Range:");
  pen.bold(true);
  for (const LDScaleEntry& e : kLDScale) pen.on(e.rangeX, e.range);
  pen.blank(6, 2);
}

}  // namespace

// The upper part flows downwards: head, sides, guidelines and, on a league ballot, the points
// scale. The decision starts at a fixed height, and the space left between the two is shared by
// the comments and the reasons.
void PrintLDBallotPage(Printer& p, const BallotFacts& f, const LDElimRows* elim) {
  BallotPen pen(p);
  const double H = pen.H;
  // Moves the pen by a distance in twips, for gaps finer than the blank lines, which are given by
  // font size.
  auto down = [&](double twips) { pen.setY(pen.y() + twips); };
  // Header
  p.setFontName("Times New Roman");
  p.setFontUnderline(false);
  pen.bold(true);
  pen.size(24);
  pen.setY(1);
  pen.centred(0.5, f.roundNumber, false);
  pen.rightTo(0.95, f.judgeLine, true);
  // The pen goes back to the top so that the room and start lines at the left stand level with the
  // round number and the judge.
  pen.setY(1);
  pen.size(12);
  pen.end(0.02, f.roomLine);
  pen.end(0.02, f.startLine);
  pen.bold(false);
  pen.size(9);
  pen.on(0.02, f.divisionLine);
  // The division line is left open, so a league title is printed on the same line, in the middle.
  // An elimination ballot moves down first and sets its title below.
  if (elim) pen.blank(9);
  pen.bold(true);
  pen.size(18);
  pen.centredName(0.5, f.title, false);
  pen.blank(14);
  pen.centredName(0.5, f.place, false);
  pen.blank(12);
  pen.centredName(0.5, f.dates, true);
  pen.blank(6);
  pen.size(16);
  pen.centred(0.5, kLDInstructionLines[0], true);
  if (elim) LDElimSides(pen, *elim);
  else LDDebatersAndPoints(pen, f);
  // Judging guidelines
  for (int i = 1; i <= 18; ++i) {
    pen.size(10);
    pen.on(0.02, kLDInstructionLines[i]);
    pen.blank(8);
    // These are the last lines of guidelines 1 to 6, and each is followed by a small extra gap;
    // guideline 7 ends with the loop and gets its gap after it. Adding or removing a line of text
    // shifts these numbers, the loop's limit and the fixed indices 20 to 24 used further down.
    if (i == 3 || i == 6 || i == 8 || i == 11 || i == 14 || i == 16) down(45);
  }
  down(45);
  pen.blank(8);
  if (!elim) LDPointsScale(pen);
  // Comments
  pen.size(10);
  // The points scale leaves bold on, so this heading is bold on a league ballot and plain on an
  // elimination ballot.
  if (elim) pen.bold(false);
  pen.underline(true);
  pen.centred(0.5, "Comments", false);
  pen.underline(false);
  pen.endLine();
  pen.bold(false);
  pen.centred(0.5, kLDInstructionLines[20], false);
  pen.blank(8);
  pen.size(10);
  pen.centred(0.5, kLDInstructionLines[21], true);
  pen.blank(5);
  pen.bold(true);
  pen.size(10);
  pen.on(0.18, "Affirmative");
  pen.on(0.73, "Negative");
  pen.bold(false);
  pen.blank(4);
  const double commentsTop = pen.y();
  const double decisionTop = 0.87 * H;
  // Comments and reasons get equal halves of the space above the decision. If the comments start
  // at 0.61 of the height, the reasons start at 0.74, halfway to 0.87.
  const double reasonsTop = commentsTop + (decisionTop - commentsTop) * 0.5;
  p.setLineWidth(kLDDividerWidth);
  // The divider stops 40 twips above the reasons, so it does not touch their heading, which is
  // centred on the same axis.
  p.line(pen.W / 2, commentsTop, pen.W / 2, reasonsTop - 40);
  // Reasons for the decision
  pen.setY(reasonsTop);
  pen.size(10);
  pen.bold(true);
  pen.underline(true);
  pen.centred(0.5, "Reasons for Decision", true);
  pen.underline(false);
  pen.bold(false);
  pen.centred(0.5, kLDInstructionLines[22], true);
  // Decision, signature and speech times
  pen.setY(decisionTop);
  pen.size(10);
  pen.on(0.02, kLDInstructionLines[23]);
  pen.blank(8);
  // These captions stand under the two blanks of the decision sentence, so their positions depend
  // on its wording and type size.
  pen.on(0.55, "(name/code)");
  pen.end(0.85, "(side)");
  pen.blank(8, 2);
  pen.size(10);
  pen.on(0.02, "Judge's Signature " + std::string(100, '_'));
  pen.endLine();
  down(45);
  pen.endLine();
  pen.size(8);
  // The names are printed across the page in one pass and the times in a second, since the pen
  // works a line at a time.
  for (const LDSpeech& s : kLDSpeeches) pen.on(s.nameX, s.name);
  pen.blank(8);
  for (const LDSpeech& s : kLDSpeeches) pen.on(s.timeX, s.time);
  pen.blank(4, 2);
  pen.size(10);
  pen.centred(0.5, kLDInstructionLines[24], true);
}

}  // namespace kalv
