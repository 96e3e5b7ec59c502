/*
 * Shows what a check of one division's round found, with a box for each check grouped under teams,
 * judges and rooms. The table kFrames drives the layout: each entry becomes a box whose labels are
 * filed in frames_ under the check's id. checkRound then calls displays::CheckRound once and
 * spreads its result over those labels and the same-school list. The labels must therefore exist
 * before the first check, which the constructor starts through onActivated as its last step.
 * Choosing another division or round runs the check again.
 */
#include "placement/screens/frm5Check.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Settings.h"
#include "data/Win1252.h"

namespace kalv {

namespace {

// Describes one check's box. Labels of an array share a name and differ by index: with first 4 and
// names 3, labJudge5_4 shows the result and labJudge5_5 to labJudge5_7 the names.
struct FrameSpec {
  displays::CheckFrameId id;
  int group;  // 0 teams, 1 judges, 2 rooms
  const char* caption;
  const char* labels;  // the control array
  int first;           // index of the result label
  int names;           // labels after it
};

// Two frames share labJudge5, one using indexes 0 to 3 and the other 4 to 7, so giving the first
// more names would duplicate object names. An id without an entry here would keep a null result
// label, which checkRound dereferences.
constexpr FrameSpec kFrames[] = {
    {displays::kUnscheduledTeams, 0, "Unscheduled teams check", "labTeam1", 0, 11},
    {displays::kTeamTooOften, 0, "On schedule too many times check: ", "labTeam2", 0, 11},
    {displays::kMetBefore, 0, "Meeting team previously met check:", "labTeam3", 0, 11},
    {displays::kSideProblem, 0, "Side problem check:", "labTeam4", 0, 11},
    {displays::kOwnSchool, 0, "Meeting own school check:", "labTeam5", 0, 11},
    {displays::kNoJudges, 1, "Debates with no judges?", "labJudge1", 0, 3},
    {displays::kJudgeTooOften, 1, "On schedule too many times:", "labJudge2", 0, 3},
    {displays::kJudgeBlocked, 1, "Blocked against one team", "labJudge3", 0, 3},
    {displays::kJudgeHeardBefore, 1, "Has heard one team before", "labJudge4", 0, 3},
    {displays::kJudgeRoundOff, 1, "Should have the round off", "labJudge5", 0, 3},
    {displays::kJudgeBlockedDivision, 1, "Judging in Blocked Division", "labJudge5", 4, 3},
    {displays::kNoRooms, 2, "Debates with no rooms", "labRoom", 0, 3},
    {displays::kRoomTooOften, 2, "Room used too many times", "labRoom2", 0, 3},
    {displays::kRoomNotToUse, 2, "Should not be used", "labRoom3", 0, 3},
};

QLabel* FrameLabel(QWidget* parent, const char* array, int index) {
  auto* l = new QLabel(parent);
  l->setObjectName(QStringLiteral("%1_%2").arg(array).arg(index));
  return l;
}

}  // namespace

frm5Check::frm5Check(Session& s) : KalvScreen(s, "frm5Check", "Round Check") {
  QWidget* body = page();
  auto* grid = new QGridLayout(body);

  const char* groupCaptions[] = {"  Checking Teams  ", "  Checking Judges  ", "  Checking Rooms  "};
  QVBoxLayout* groups[3];
  for (int g = 0; g < 3; ++g) {
    auto* box = new QGroupBox(groupCaptions[g], body);
    box->setObjectName(QStringLiteral("fraGroup%1").arg(g + 1));
    groups[g] = new QVBoxLayout(box);
    // The rooms box takes one grid row where the others take two, which leaves the cell beneath it
    // for the same-school box.
    grid->addWidget(box, 0, g, g == 2 ? 1 : 2, 1);
  }
  for (const FrameSpec& spec : kFrames) {
    auto* box = new QGroupBox(spec.caption, body);
    auto* fl = new QGridLayout(box);
    FrameLabels& labels = frames_[spec.id];
    labels.result = FrameLabel(box, spec.labels, spec.first);
    fl->addWidget(labels.result, 0, 0, 1, 4);
    // These two checks show only a result, so their names count in the table goes unused.
    const bool named = spec.id != displays::kNoJudges && spec.id != displays::kNoRooms;
    for (int k = 1; named && k <= spec.names; ++k) {
      QLabel* l = FrameLabel(box, spec.labels, spec.first + k);
      l->setStyleSheet("color: red");
      // Names run four to a row under the result label: the fifth lands in row 2, column 0.
      fl->addWidget(l, 1 + (k - 1) / 4, (k - 1) % 4);
      labels.names.push_back(l);
    }
    groups[spec.group]->addWidget(box);
  }

  auto* school = new QGroupBox("Same School Check", body);
  school->setObjectName("fraSameSchool");
  auto* sl = new QVBoxLayout(school);
  sameSchool_ = new QListWidget(school);
  sameSchool_->setObjectName("lstSameSchool");
  auto* note = new QLabel(
      "This check examines whether judges assigned this round have judged the same SCHOOL before. Please note "
      "that this is not a normal constraint and it may be impossible to avoid.",
      school);
  note->setObjectName("Label1");
  note->setWordWrap(true);
  sl->addWidget(sameSchool_);
  sl->addWidget(note);
  grid->addWidget(school, 1, 2);

  auto* side = new QVBoxLayout;
  divisions_ = new DivisionFrame(t(), body);
  rounds_ = new RoundFrame(t(), body);
  auto* menu = new QPushButton("Main Menu", this);
  menu->setObjectName("cmdMainMenu");
  side->addWidget(divisions_);
  side->addWidget(rounds_);
  // The way out stays in view below the scrolled page.
  pinBelow(menu);
  side->addStretch();
  grid->addLayout(side, 0, 3, 2, 1);

  connect(divisions_, &DivisionFrame::changed, this, [this] { checkRound(); });
  connect(rounds_, &RoundFrame::changed, this, [this] { checkRound(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  onActivated();
}

// An out-of-range division or round is reset to 1 in the Tournament itself before the frames are
// refreshed and the check runs, so the choice shown and the round checked agree.
void frm5Check::onActivated() {
  setWindowState(windowState() | Qt::WindowMaximized);
  Tournament& tt = t();
  if (tt.CurrentDivision < 1 || tt.CurrentDivision > tt.DivisionCount) tt.CurrentDivision = 1;
  divisions_->refresh();
  if (tt.CurrentRound < 1 || tt.CurrentRound > kMaxRound) tt.CurrentRound = 1;
  rounds_->refresh();
  checkRound();
}

// Leaving the screen sets PrelimJudges to 3 in format 'K', whatever it held before; other formats
// keep their value.
void frm5Check::saveOnUnload() {
  if (TournamentFormat(t()) == 'K') t().PrelimJudges = 3;
}

void frm5Check::checkRound() {
  guarded([this] {
    const displays::RoundCheckResult res = displays::CheckRound(t(), t().CurrentDivision, t().CurrentRound);
    setWindowTitle(toQt(res.caption));
    sameSchool_->clear();
    // Everything is cleared first because a check may fill fewer name labels than the previous one
    // did, and the rest would keep names from another round.
    for (const FrameLabels& f : frames_) {
      f.result->clear();
      for (QLabel* l : f.names) l->clear();
    }
    for (int id = 0; id < displays::kCheckFrames; ++id) {
      const displays::CheckFrame& f = res.frames[id];
      FrameLabels& labels = frames_[id];
      labels.result->setText(toQt(displays::ProblemText(f.problems)));
      labels.result->setStyleSheet(f.problems == 0 ? "color: blue" : "color: red");
      // The number of labels is passed as the limit, 0 for the frames without names. The loop
      // below indexes labels by the names returned and relies on that limit being kept.
      const auto names = displays::MarkedNames(t(), f, static_cast<int>(labels.names.size()));
      for (std::size_t k = 0; k < names.size(); ++k) labels.names[k]->setText(toQt(names[k]));
    }
    for (const std::string& row : res.sameSchool) sameSchool_->addItem(toQt(row));
  });
}

KALV_REGISTER_SCREEN(frm5Check)

}  // namespace kalv
