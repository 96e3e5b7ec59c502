/*
 * Edits the seeding of one elim level in one division, with a number box and a name label for each
 * seed. ShowBracket loads the stored seeds and AutoBreak loads a rearranged set; both draw through
 * ShowSeeds. Typing changes the boxes alone, and SaveChanges is what passes them to
 * StoreLevelSeeds. While typing, TypedInBox recolours the pair and remembers box and team, and
 * LeftBox later uses that memory to remove the team from other boxes. Level and division come from
 * CurrentElimRound and CurrentDivision, so those must be set before anything is drawn.
 */
#include "elims/screens/frm7Bracket.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/print/PrinterSource.h"
#include "elims/BracketEditor.h"
#include "elims/ElimBracket.h"
#include "elims/ElimPrintouts.h"
#include "elims/screens/ElimScreenParts.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

namespace {
// Four columns of 16 boxes; the largest level that fits has 32 debates.
constexpr int kBracketBoxes = 64;
const char* const kBracketSaveNote =
    "NOTE: Any changes made in this screen will have no effect unless you click the 'Save Changes' button.";
const char* const kBracketResetQuestion = "Are you REALLY sure that you want to re-set the bracket?";

// Row and column of a box: boxes 0-15 down the first column, 31 down to 16
// the second, 32-47 the third, 63 down to 48 the fourth.
std::pair<int, int> BracketBoxCell(int box) {
  if (box < 16) return {box, 0};
  // The second and fourth columns run upwards: box 31 is in row 0, box 20 in row 11 and box 16 in
  // row 15.
  if (box < 32) return {31 - box, 1};
  if (box < 48) return {box - 32, 2};
  return {63 - box, 3};
}
}  // namespace

frm7Bracket::frm7Bracket(Session& s) : KalvScreen(s, "frm7Bracket", "Set/Change the Elim Round Bracket") {
  QWidget* body = page();
  auto* lay = new QHBoxLayout(body);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  for (int b = 0; b < kBracketBoxes; ++b) {
    boxes_[static_cast<std::size_t>(b)] = Box(body, QStringLiteral("txtTeamNum%1").arg(b).toLatin1().constData());
    boxes_[static_cast<std::size_t>(b)]->setMaximumWidth(48);
    // One filter serves all the boxes; eventFilter finds out which box an event belongs to.
    boxes_[static_cast<std::size_t>(b)]->installEventFilter(this);
    auto* name = new QLabel(body);
    name->setObjectName(QStringLiteral("txtName%1").arg(b));
    name->setMinimumWidth(110);
    names_[static_cast<std::size_t>(b)] = name;
    const auto [row, col] = BracketBoxCell(b);
    // A bracket column takes two grid columns, box and name: column 3 uses grid columns 6 and 7.
    grid->addWidget(boxes_[static_cast<std::size_t>(b)], row, 2 * col);
    grid->addWidget(name, row, 2 * col + 1);
  }
  lay->addLayout(grid);
  auto* side = new QVBoxLayout;
  division_ = elims::ElimDivisionFrame(body, side, "Division?", {"1", "2", "3", "4"});
  level_ = elims::ElimLevelFrame(body, side, "Elim Round?", "optRd", {"T", "D", "O", "Q", "S", "F"});
  auto* setBegin = Button(body, "cmdSetBegin", "");
  auto* autoBreak = Button(body, "cmdAutoBreak", "");
  auto* printAlpha = Button(body, "cmdPrintAlpha", "");
  // The runs of blanks in these captions break them over two lines.
  setBegin->setText(LineBrokenCaption("  Set Beginning           Bracket"));
  autoBreak->setText(LineBrokenCaption("     Auto Break             Bracket"));
  printAlpha->setText(LineBrokenCaption(" Print Alpha List       of Teams"));
  auto* save = Button(body, "cmdSaveChanges", "    Save Changes");
  auto* cancel = Button(body, "cmdCancel", "  Cancel Changes");
  for (QPushButton* b : {setBegin, autoBreak, printAlpha, save, cancel}) side->addWidget(b);
  message_ = new QLabel(body);
  message_->setObjectName("labMessage");
  message_->setWordWrap(true);
  message_->setMaximumWidth(220);
  side->addWidget(message_);
  const char* const helps[][2] = {
      {"How can I change the bracket?",
       "Each seed number has a box beside it.  That box should contain the COMPUTER number of the team which should "
       "occupy that seed slot.  If you are manually breaking the bracket, simply insert the number of the team "
       "which should occupy the seed slot.  Since KALV won't allow a team to occupy  two seed slots, you will see "
       "the team disappear from any other place they might have been in the bracket.  "},
      {"How is the elim bracket determined?",
       "The seed boxes will be blank unless you have used the \"Results Menu\" option to \"Print Teams in Order.\"  "
       "In that program there is an option to set the elim round bracket.  "},
      {"If the boxes are blank:",
       "(1) Make sure you have clicked on the right division and elim round.  (2) Make sure you told KALV correctly "
       "which round you were breaking to in this division in your beginning setup screen.  If not, correct it now "
       "and then select the option to Print Teams in Order from the Results Menu.  (3) Did you type the word "
       "\"proceed\" in the box and click the button to set the elim bracket when you ran \"Teams in Order\" at the "
       "end of prelims?"},
  };
  for (const auto& h : helps) {
    auto* frame = new QGroupBox(CaptionText(h[0]), body);
    auto* fl = new QVBoxLayout(frame);
    auto* text = new QLabel(QString::fromLatin1(h[1]), frame);
    FitNote(text, 220);
    fl->addWidget(text);
    side->addWidget(frame);
  }
  side->addStretch();
  lay->addLayout(side);
  auto* menu = Button(this, "cmdMainMenu", "Main Menu");
  pinBelow(menu);

  connect(level_, &QButtonGroup::idClicked, this, [this](int level) {
    // The choice is stored first because ShowBracket reads it. The redraw replaces numbers typed
    // for the previous level that were not saved.
    t().CurrentElimRound = static_cast<Int>(level);
    ShowBracket();
  });
  connect(division_, &QButtonGroup::idClicked, this, [this](int d) {
    t().CurrentDivision = static_cast<Int>(d);
    ShowBracket();
  });
  connect(autoBreak, &QPushButton::clicked, this, [this] { AutoBreak(); });
  connect(save, &QPushButton::clicked, this, [this] {
    if (dialogs().askYesNo(kBracketResetQuestion, Icon::None)) SaveChanges();
  });
  // Cancelling reloads the stored seeds over whatever the boxes hold.
  connect(cancel, &QPushButton::clicked, this, [this] { ShowBracket(); });
  connect(printAlpha, &QPushButton::clicked, this, [this] { PrintAlphaList(); });
  connect(setBegin, &QPushButton::clicked, this, [this] { handOver("frm6TeamOrder"); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

// The constructor leaves the boxes empty; they are filled here. InitBracketForm has to run first,
// since it settles the level and division that ShowBracket reads.
void frm7Bracket::onActivated() {
  InitBracketForm();
  WendlowEvent = elims::WendlowEventOf(t());
  ShowBracket();
}

void frm7Bracket::InitBracketForm() {
  ClearBracketBoxes();
  elims::OpenOnFirstElimLevel(t());
  elims::ShowElimChoices(t(), level_, division_);
}

void frm7Bracket::ClearBracketBoxes() {
  for (int b = 0; b < kBracketBoxes; ++b) {
    boxes_[static_cast<std::size_t>(b)]->clear();
    names_[static_cast<std::size_t>(b)]->clear();
  }
  // The message goes too, so a note meant to stay has to be set after the boxes are drawn.
  message_->clear();
}

void frm7Bracket::MarkBox(int box, int seed, int team, bool pair) {
  if (box < 0 || box >= kBracketBoxes) return;
  // The plain style is written out as well, so a box that was red returns to black once its clash
  // is gone.
  const QString style = pair ? "color: red; font-weight: bold;" : "color: black; font-weight: normal;";
  boxes_[static_cast<std::size_t>(box)]->setStyleSheet("QLineEdit{" + style + "}");
  names_[static_cast<std::size_t>(box)]->setStyleSheet(style);
  // A number outside 1 to kMaxEntity gives an empty code, and the label then shows just the seed,
  // such as "5. ".
  const std::string code = team >= 1 && team <= kMaxEntity ? Trim(t().TeamCode[team]) : std::string();
  names_[static_cast<std::size_t>(box)]->setText(QString::fromLatin1((std::to_string(seed) + ". " + code).c_str()));
}

// Draws a whole level. The vector is read from index 1 to n, so it needs at least n + 1 entries;
// entry 0 is not used.
void frm7Bracket::ShowSeeds(const std::vector<int>& seeds) {
  ClearBracketBoxes();
  const int level = t().CurrentElimRound;
  const int n = 2 * ElimDebateCount(level);
  for (int k = 1; k <= n; ++k) {
    const int team = seeds[static_cast<std::size_t>(k)];
    // Seeds that meet add up to n + 1: with 8 debates n is 16, and seed 3 meets seed 14.
    const int opponent = seeds[static_cast<std::size_t>(n + 1 - k)];
    const int box = elims::SeedBox(level, k);
    // Setting the text from code raises no key event, so TypedInBox does not run for it.
    boxes_[static_cast<std::size_t>(box)]->setText(QString::number(team));
    MarkBox(box, k, team, elims::SameSchoolPair(t(), team, opponent));
  }
}

void frm7Bracket::ShowBracket() { ShowSeeds(elims::LevelSeeds(t(), t().CurrentElimRound, t().CurrentDivision)); }

void frm7Bracket::AutoBreak() {
  ShowSeeds(elims::AutoBreakSchoolClashes(t(), t().CurrentElimRound, t().CurrentDivision));
  // Must follow ShowSeeds, which clears the message.
  ShowSaveNote();
}

void frm7Bracket::ShowSaveNote() { message_->setText(kBracketSaveNote); }

void frm7Bracket::TypedInBox(int box) {
  // Forgotten first, so that a box left empty or without a usable number gives LeftBox nothing to
  // remove.
  lastTeam_ = 0;
  lastBox_ = -1;
  const std::optional<int> team = elims::SeedBoxNumber(boxes_[static_cast<std::size_t>(box)]->text().toStdString());
  const int level = t().CurrentElimRound;
  const int seed = elims::SeedOfBox(level, box);
  if (team && *team >= 1) {
    // Seed 0 means there is no seed to label and no opponent to compare.
    if (seed != 0) {
      const int n = 2 * ElimDebateCount(level);
      const int otherBox = elims::SeedBox(level, n + 1 - seed);
      // The opponent is read from its box, not from the stored seeds, because it may have been
      // typed and not yet saved. An empty box counts as team 0.
      const int other =
          elims::SeedBoxNumber(boxes_[static_cast<std::size_t>(otherBox)]->text().toStdString()).value_or(0);
      const bool pair = elims::SameSchoolPair(t(), *team, other);
      // Both boxes are marked, since one new number can start or end a clash for the two of them:
      // with n = 32, typing in seed 5 also restyles seed 28.
      MarkBox(box, seed, *team, pair);
      MarkBox(otherBox, n + 1 - seed, other, pair);
    }
    lastTeam_ = *team;
    lastBox_ = box;
  }
  ShowSaveNote();
}

// Clears the team typed last from the level's other boxes. It waits until the box is left because
// typing 12 passes through 1, which would otherwise wipe team 1 from its own seed. The box comes
// from lastBox_, not from the argument.
void frm7Bracket::LeftBox(int /*box*/) {
  if (lastTeam_ < 1 || lastBox_ < 0) return;
  const int level = t().CurrentElimRound;
  for (int k = 1; k <= 2 * ElimDebateCount(level); ++k) {
    const int b = elims::SeedBox(level, k);
    if (b == lastBox_) continue;
    // An empty box reads as -1 and cannot match, as lastTeam_ is at least 1 here.
    if (elims::SeedBoxNumber(boxes_[static_cast<std::size_t>(b)]->text().toStdString()).value_or(-1) == lastTeam_) {
      boxes_[static_cast<std::size_t>(b)]->clear();
      names_[static_cast<std::size_t>(b)]->clear();
    }
  }
}

void frm7Bracket::SaveChanges() {
  const int level = t().CurrentElimRound;
  // Sized n + 1 so that the index is the seed number: 16 debates give 33 texts, with entry 0 left
  // empty.
  std::vector<std::string> texts(static_cast<std::size_t>(2 * ElimDebateCount(level) + 1));
  for (std::size_t k = 1; k < texts.size(); ++k)
    texts[k] = boxes_[static_cast<std::size_t>(elims::SeedBox(level, static_cast<int>(k)))]->text().toStdString();
  guarded([&] { elims::StoreLevelSeeds(t(), dialogs(), level, t().CurrentDivision, texts); });
}

void frm7Bracket::PrintAlphaList() {
  // Copied at the click, so the print job works with the level, division and event of that moment.
  const int level = t().CurrentElimRound, division = t().CurrentDivision, event = WendlowEvent;
  PrintOnChosenPrinter(
      *this, [this, level, division, event](Printer& p) { elims::PrintQualifierList(t(), p, level, division, event); });
}

bool frm7Bracket::eventFilter(QObject* o, QEvent* e) {
  for (int b = 0; b < kBracketBoxes; ++b) {
    if (o != boxes_[static_cast<std::size_t>(b)]) continue;
    // Presses are noted so that a release counts only if its key went down in the same box, not
    // when the focus arrived in between.
    if (e->type() == QEvent::KeyPress) notePress(o, *static_cast<QKeyEvent*>(e));
    else if (e->type() == QEvent::FocusIn) forgetPresses(o);
    else if (e->type() == QEvent::KeyRelease && ownsRelease(o, *static_cast<QKeyEvent*>(e))) TypedInBox(b);
    else if (e->type() == QEvent::FocusOut) LeftBox(b);
    break;
  }
  // The event is passed on to the base class, so the boxes still get their keys and focus changes
  // unless it stops them.
  return KalvScreen::eventFilter(o, e);
}

KALV_REGISTER_SCREEN(frm7Bracket)

}  // namespace kalv
