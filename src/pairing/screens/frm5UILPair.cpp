/*
 * Draws rounds 1 and 2 for the current division and checks the result. Activation picks the
 * division, shows its statistics and decides, through scheduleAllowed_, whether a draw may run at
 * once or needs the typed word and a confirmation first. The button handler passes that guard,
 * runs RunUilSchedule, then refills both round lists and the check panels from the tournament. The
 * panels are table driven: the constructor builds checks_ and report walks it.
 */
#include "pairing/screens/frm5UILPair.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/Win1252.h"

namespace kalv {

namespace {
constexpr const char* kLightGreen = "background-color: rgb(128, 255, 128);";
constexpr const char* kLightRed = "background-color: rgb(255, 192, 192);";

void Fill(QListWidget* list, const std::vector<std::string>& lines) {
  for (const auto& l : lines) list->addItem(toQt(l));
}
}  // namespace

frm5UILPair::frm5UILPair(Session& s) : KalvScreen(s, "frm5UILPair", "UIL Preset Pairings") {
  QWidget* body = page();
  auto* grid = new QGridLayout(body);

  labDivision_ = new QLabel(body);
  labDivision_->setObjectName("labDivision");
  QFont big = labDivision_->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  labDivision_->setFont(big);
  grid->addWidget(labDivision_, 0, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  auto* command1 = new QPushButton("Randomize and Schedule", body);
  command1->setObjectName("Command1");
  connect(command1, &QPushButton::clicked, this, [this] { randomizeAndSchedule(); });
  auto* menu = new QPushButton(" Main Menu", body);
  menu->setObjectName("cmdMainMenu");
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  buttons->addWidget(command1);
  buttons->addWidget(menu);
  // The ways out stay in view below the scrolled page.
  pinBelow(buttons);

  auto* left = new QVBoxLayout;
  frmExisting_ = new QGroupBox("WARNING: KALV has determined that a schedule already exists for this division", body);
  frmExisting_->setObjectName("frmExisting");
  auto* ex = new QVBoxLayout(frmExisting_);
  txtProceed_ = new QLineEdit(frmExisting_);
  txtProceed_->setObjectName("txtProceed");
  auto* label9 = new QLabel(
      "You must type the word 'proceed' in the edit box if you wish to erase the existing schedule and replace it.",
      frmExisting_);
  label9->setObjectName("Label9");
  label9->setWordWrap(true);
  ex->addWidget(txtProceed_);
  ex->addWidget(label9);
  left->addWidget(frmExisting_);
  lstFirst_ = addList(left, "labFirst", "lstFirst", "Statistical Report on This Division", &labFirst_);
  grid->addLayout(left, 1, 0, 3, 1);

  auto* rounds = new QVBoxLayout;
  lstRound1_ = addList(rounds, "Label5", "lstRound1", "ROUND 1");
  lstRound2_ = addList(rounds, "Label6", "lstRound2", "ROUND 2");
  grid->addLayout(rounds, 1, 1, 3, 1);

  struct CheckControls {
    const char *labelName, *listName, *caption, *okLine;
    std::vector<std::string> (*run)(const Tournament&, int);
  };
  // A row ties a caption and an "OK" line to the function that yields the findings. The functions
  // share one signature, so report can run them in a plain loop. checks_ keeps okLine as a bare
  // pointer, which works because string literals outlive this local table.
  const CheckControls checks[] = {
      {"labRegion", "lstRegion", "Do any teams meet another team from their own region?", "OK: No Region Problems",
       CheckUilRegions},
      {"labRating", "lstRating", "Do any teams meet two teams with the same rating?", "OK: No Rating Problems",
       CheckUilRatings},
      {"labOff", "lstOff", "Are any teams left off the schedule?", "OK: No Teams Omitted", CheckUilOmissions},
      {"labSides", "lstSides", "Does every team have both an affirmative and a negative round?",
       "OK: All are even on sides", CheckUilSides},
      {"labSameSchool", "lstSameSchool", "Does any team meet two teams from the same school?", "OK: No Same Schools",
       CheckUilSameSchool},
      {"labOwnSchool", "lstOwnSchool", "Does any team meet another team from its own school?",
       "OK: No team meets its own school", CheckUilOwnSchool}};
  int i = 0;
  for (const CheckControls& sp : checks) {
    auto* box = new QVBoxLayout;
    QLabel* label = nullptr;
    QListWidget* list = addList(box, sp.labelName, sp.listName, sp.caption, &label);
    label->setWordWrap(true);
    checks_.push_back({label, list, sp.okLine, sp.run});
    // Two panels to a row, starting at row 1, column 2: i = 3 gives row 2, column 3. Six panels
    // fill rows 1 to 3, the same three rows that the two layouts on the left span.
    grid->addLayout(box, 1 + i / 2, 2 + i % 2);
    ++i;
  }
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 2);
  grid->setColumnStretch(3, 2);
}

// Stacks a caption above a list and returns the list; the caption comes back only when label is
// not null. The parent given here is provisional: once the layout is part of the page's grid, Qt
// moves both widgets under the page.
QListWidget* frm5UILPair::addList(QLayout* lay, const char* labelName, const char* listName, const char* caption,
                                  QLabel** label) {
  auto* l = new QLabel(caption, this);
  l->setObjectName(labelName);
  auto* list = new QListWidget(this);
  list->setObjectName(listName);
  list->setMinimumHeight(120);
  QFont mono("Courier New");
  // Where Courier New is not installed, the hint makes Qt choose another typewriter face, so
  // characters stay equally wide.
  mono.setStyleHint(QFont::TypeWriter);
  list->setFont(mono);
  lay->addWidget(l);
  lay->addWidget(list);
  if (label) *label = l;
  return list;
}

void frm5UILPair::onActivated() {
  Tournament& tr = t();
  // The default goes into the tournament itself, so other users of CurrentDivision see 1 as well.
  if (tr.CurrentDivision == 0) tr.CurrentDivision = 1;
  division_ = tr.CurrentDivision;
  // Names of divisions 1 to 4 sit in entries 4 to 7 of TournLines. A blank name, or a division
  // outside that range, gives a heading such as "Division 2". randomizeAndSchedule quotes this
  // heading in its messages.
  std::string name = division_ >= 1 && division_ <= 4 ? Trim(tr.TournLines[3 + division_]) : std::string();
  labDivision_->setText(toQt(name.empty() ? "Division " + std::to_string(division_) : name));

  frmExisting_->hide();
  // Decided afresh at each activation; a consent given during an earlier showing does not carry
  // over.
  scheduleAllowed_ = !UilScheduleExists(tr, division_);
  if (!scheduleAllowed_) {
    frmExisting_->show();
    txtProceed_->setFocus();
  }
  // The statistics of this showing only.
  labFirst_->show();
  lstFirst_->show();
  lstFirst_->clear();
  Fill(lstFirst_, UilStatistics(tr, division_));
}

// Runs the guard in two steps when a schedule exists: first the typed word, then a yes/no
// question. Only after both does the draw start. Without an existing schedule it goes straight to
// the draw.
void frm5UILPair::randomizeAndSchedule() {
  labFirst_->hide();
  lstFirst_->hide();
  std::string d = Trim(fromQt(labDivision_->text()));
  // isHidden reports an explicit hide() on the box itself, not whether the window is on screen, so
  // the word counts only while the warning applies.
  bool typed = !frmExisting_->isHidden() && isProceed(txtProceed_->text());
  if (!scheduleAllowed_) {
    if (!typed) {
      dialogs().message("Since a schedule already exists in " + d +
                            ", you must type the word 'proceed' in the edit box if you wish to erase the existing "
                            "schedule and replace it with a new one.",
                        Icon::Critical);
      txtProceed_->setFocus();
      return;
    }
    if (!dialogs().askYesNo("Are you sure you wish to delete the existing schedule in " + d +
                            " and replace it with a new schedule?")) {
      // A "No" leaves the existing schedule as it is and closes the matter by going back to the
      // menu.
      returnToMenu();
      return;
    }
    frmExisting_->hide();
    // Holds until the next activation, so another press during this showing draws again without
    // asking.
    scheduleAllowed_ = true;
  }
  std::string notice;
  // The notice is carried out of the lambda by reference and shown last, when the lists behind the
  // message already hold the new rounds.
  guarded([&] { notice = RunUilSchedule(t(), draw_, division_); });
  listRounds();
  report();
  if (!notice.empty()) dialogs().message(notice, Icon::Information);
}

void frm5UILPair::listRounds() {
  lstRound1_->clear();
  lstRound2_->clear();
  Fill(lstRound1_, ListUilRound(t(), division_, 1));
  Fill(lstRound2_, ListUilRound(t(), division_, 2));
}

// Runs the checks against the tournament as it stands now. An empty result means nothing was
// found: the panel turns green and shows its okLine. Otherwise it turns red and lists the
// findings.
void frm5UILPair::report() {
  for (const Check& c : checks_) {
    c.list->clear();
    std::vector<std::string> found = c.run(t(), division_);
    const char* colour = found.empty() ? kLightGreen : kLightRed;
    c.label->setStyleSheet(colour);
    c.list->setStyleSheet(colour);
    if (found.empty()) c.list->addItem(c.okLine);
    else Fill(c.list, found);
  }
}

KALV_REGISTER_SCREEN(frm5UILPair)

}  // namespace kalv
