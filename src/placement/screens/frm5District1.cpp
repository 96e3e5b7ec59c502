/*
 * Places judges by hand, one debate at a time, with two linked lists: picking a debate lists its
 * candidate judges, and picking a judge places that judge there. The rules and the placement
 * itself belong to the DistrictBoard; the screen copies its controls into the board with
 * readSettings before asking for lists or debates. placed_ records that something changed since
 * the last save attempt, and saving goes through pending_ on exit, on unload or when the screen is
 * left open. A save that fails is followed by new counts and lists.
 */
#include "placement/screens/frm5District1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "data/QuadsModel.h"
#include "data/Win1252.h"
#include "placement/PlacementCommon.h"

namespace kalv {

frm5District1::frm5District1(Session& s)
    : KalvScreen(s, "frm5District1", "Judge Placement for the District 1 NDT qualifier"),
      board_(std::make_unique<placement::DistrictBoard>(s.t)) {
  auto* grid = new QGridLayout(this);
  magic_ = new QListWidget(this);
  magic_->setObjectName("lstMagicNum");
  grid->addWidget(magic_, 0, 0, 3, 1);
  auto* spotsLabel = new QLabel("Spots to clear:", this);
  spotsLabel->setObjectName("Label1");
  spots_ = new QLineEdit("7", this);
  spots_->setObjectName("txtSpots");
  spots_->setMaximumWidth(60);
  grid->addWidget(spotsLabel, 0, 1);
  grid->addWidget(spots_, 0, 2);
  // Round and division are brought into range before the round frame and the first report use
  // them; a value outside it becomes 1.
  if (t().CurrentRound < 1 || t().CurrentRound > kMaxRound) t().CurrentRound = 1;
  if (t().CurrentDivision < 1 || t().CurrentDivision > kMaxDivision) t().CurrentDivision = 1;
  rounds_ = new RoundFrame(t(), this);
  rounds_->setObjectName("frmRd");
  grid->addWidget(rounds_, 1, 1, 1, 3);
  auto* heading = new QLabel("Mutual: 1  2  3", this);
  heading->setObjectName("Label2");
  grid->addWidget(heading, 2, 1, 1, 3);
  pairing_ = new QListWidget(this);
  pairing_->setObjectName("lstPairing");
  pairing_->setFont(QFont("Courier New"));
  grid->addWidget(pairing_, 3, 0, 1, 4);
  judges_ = new QListWidget(this);
  judges_->setObjectName("lstJudgeShow");
  judges_->setFont(QFont("Courier New"));
  grid->addWidget(judges_, 4, 0, 1, 4);
  numbers_ = new QCheckBox("Show Team Names Rather than Numbers", this);
  numbers_->setObjectName("chkNumbers");
  allDivisions_ = new QCheckBox("All Division Simultaneously", this);
  allDivisions_->setObjectName("chkAllDivisions");
  region_ = new QCheckBox("Apply Region Constraints", this);
  region_->setObjectName("chkRegion");
  grid->addWidget(numbers_, 5, 0);
  grid->addWidget(allDivisions_, 5, 1);
  grid->addWidget(region_, 5, 2);
  toggle_ = new QPushButton(placement::kCannotCaption, this);
  toggle_->setObjectName("cmdJudgeSwToggle");
  auto* reset = new QPushButton("Erase judge for selected round", this);
  reset->setObjectName("cmdJudgeReset");
  auto* exit = new QPushButton("Save and Exit", this);
  exit->setObjectName("cmdExit");
  grid->addWidget(toggle_, 6, 0);
  grid->addWidget(reset, 6, 1);
  grid->addWidget(exit, 6, 2);
  grid->setRowStretch(3, 2);
  grid->setRowStretch(4, 2);

  connect(rounds_, &RoundFrame::changed, this, [this] {
    // Round 9 while the quads hold it is placed on the quads' console.
    if (RoundHeldByQuads(t(), t().CurrentRound)) return handOver("frm5DisplayQ");
    // The order of the pairing list belongs to the previous round, so the board is told that it no
    // longer holds.
    board_->pairingSorted = false;
    guarded([this] { magicNumberReport(); });
  });
  connect(numbers_, &QCheckBox::clicked, this, [this] { guarded([this] { showPairingList(); }); });
  connect(toggle_, &QPushButton::clicked, this, [this] { toggleHeardBefore(); });
  connect(reset, &QPushButton::clicked, this, [this] { eraseJudge(); });
  connect(exit, &QPushButton::clicked, this, [this] { saveAndExit(); });
  connect(pairing_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { selectDebate(pairing_->row(i)); });
  connect(judges_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { chooseJudge(judges_->row(i)); });

  t().ThroughRound = t().CurrentRound;
  guarded([this] { magicNumberReport(); });
}

void frm5District1::readSettings() {
  placement::DistrictBoard& b = *board_;
  b.spots = fromQt(spots_->text());
  b.allDivisions = allDivisions_->isChecked();
  b.regions = region_->isChecked();
  b.showCodes = numbers_->isChecked();
  // The button's caption is itself the state: its first six characters are compared with "CANNOT".
  // A new wording of kCannotCaption has to keep that beginning, here and in toggleHeardBefore.
  b.cannot = fromQt(toggle_->text()).substr(0, 6) == "CANNOT";
}

void frm5District1::onActivated() {
  // Whatever the board placed was saved (or dropped) when another screen
  // became active; what other screens saved since is stored.
  pending_.keep(t());
  guarded([this] { board_->rebuildCounts(); });
}

void frm5District1::magicNumberReport() {
  readSettings();
  magic_->clear();
  for (const std::string& line : board_->magicNumberReport()) magic_->addItem(toQt(line));
  showPairingList();
}

void frm5District1::showPairingList() {
  readSettings();
  pairing_->clear();
  for (const std::string& row : board_->pairingRows()) pairing_->addItem(toQt(row));
}

// Finds the debate by the text of its row and not by position, so the text must reach the board
// just as pairingRows gave it. Qt can have a current item that is not selected, hence both tests;
// without a selection an empty text is passed.
int frm5District1::selectedDebate() {
  readSettings();
  QListWidgetItem* item = pairing_->currentItem();
  return board_->findDebate(item && item->isSelected() ? fromQt(item->text()) : std::string());
}

void frm5District1::selectDebate(int row) {
  if (row < 0 || row >= pairing_->count()) return;
  // Has to come before selectedDebate, which reads the list's current item.
  pairing_->setCurrentRow(row);
  guarded([this] {
    judges_->clear();
    judges_->addItem("Sorting judges...");
    const int aff = selectedDebate();
    judges_->clear();
    for (const std::string& line : board_->candidateList(aff)) judges_->addItem(toQt(line));
  });
}

void frm5District1::chooseJudge(int row) {
  if (row < 0 || row >= judges_->count()) return;
  guarded([this, row] {
    const int aff = selectedDebate();
    // A false result means nothing was placed: the candidates stay listed for another choice and
    // placed_ is not set.
    if (!board_->placeJudge(aff, fromQt(judges_->item(row)->text()), dialogs())) return;
    placed_ = true;
    showPairingList();
    // The candidates were listed for a selection that the rebuilt pairing list no longer has, so
    // they are cleared until a debate is picked again.
    judges_->clear();
  });
}

void frm5District1::eraseJudge() {
  guarded([this] {
    const int aff = selectedDebate();
    if (!board_->eraseJudge(aff, dialogs())) return;
    placed_ = true;
    showPairingList();
    judges_->clear();
  });
}

void frm5District1::toggleHeardBefore() {
  // The candidates were listed under the rule that is about to change.
  judges_->clear();
  const bool cannot = fromQt(toggle_->text()).substr(0, 6) == "CANNOT";
  // The caption must change before showPairingList, which reads the rule from it through
  // readSettings.
  toggle_->setText(cannot ? placement::kCanCaption : placement::kCannotCaption);
  board_->pairingSorted = false;
  guarded([this] { showPairingList(); });
}

bool frm5District1::save() {
  bool saved = false;
  guarded([this, &saved] {
    readSettings();
    pending_.save(t(), [this] { board_->saveAndExit(fromQt(toggle_->text())); });
    // Reached only if the settings were read and the save ran to its end; an error caught by
    // guarded leaves saved false.
    saved = true;
  });
  // Cleared after a failed save too, so a later unload does not try it again. The counts and lists
  // are then rebuilt in the failure branch.
  placed_ = false;
  if (!saved) {
    judges_->clear();
    guarded([this] {
      board_->rebuildCounts();
      magicNumberReport();
    });
  }
  return saved;
}

void frm5District1::saveOnUnload() {
  if (placed_) save();
}

void frm5District1::saveWhenLeftOpen() {
  if (placed_) save();
}

void frm5District1::saveAndExit() {
  // After a failed save the screen stays open, showing the rebuilt lists, and does not move on.
  if (!save()) return;
  // The division is clamped to the valid range for the lookup. System '3' leads to the nine-point
  // console, any other to the six-category one.
  const char system = placement::JudgeSystemOf(t(), std::clamp<int>(t().CurrentDivision, 1, kMaxDivision));
  handOver(system == '3' ? "frm5Display9" : "frm5Display1");
}

KALV_REGISTER_SCREEN(frm5District1)

}  // namespace kalv
