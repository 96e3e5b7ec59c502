/*
 * Builds the judge block and team block screens and carries values between their controls and
 * their editors. A button starts an editor method; gather takes the search texts into the editor,
 * and scatter writes its texts, block list and button states back, ending with afterRun, which
 * sounds a beep the editor asked for. Which searches and which Store or Remove buttons are open is
 * decided by the editor's flags and merely shown here. The base supplies the block list, the
 * search frames and the selecting of text on focus.
 */
#include "data/screens/ScreenKit.h"
#include "entry/screens/BlockScreens.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kalv {

namespace {
// The width of the block list and of the last-entry line below it.
constexpr int kBlockListWidth = 220;
}  // namespace

// ----------------------------------------------------------------- the base

BlockScreen::BlockScreen(Session& s, const std::string& name, const std::string& caption, BlockEditorBase& editor)
    : PrefScreen(s, name, caption), base_(editor) {}

// Adds the maximized flag to the present window state, so its other flags stay, and then runs the
// activation step of the derived screen.
void BlockScreen::onActivated() {
  setWindowState(windowState() | Qt::WindowMaximized);
  run([this] { activatedSteps(); });
}

// Appends its labels to labBlock_ in index order, and showList puts text i on label i. Call it
// once per screen: labels of a second call would follow the first set and not be reached from
// index 0.
QWidget* BlockScreen::blockList(int count) {
  auto* frame = new QGroupBox(page());
  frame->setObjectName("fraBlocks");
  auto* lay = new QVBoxLayout(frame);
  lay->setSpacing(1);
  for (int i = 0; i < count; ++i) {
    QLabel* l = label(QStringLiteral("labBlock(%1)").arg(i));
    // The list keeps its width whatever names it shows, so that the boxes
    // beside it stay where they are as it fills.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    l->setMinimumWidth(kBlockListWidth);
    lay->addWidget(l);
    labBlock_.push_back(l);
  }
  // Takes up the spare height, so the labels stay together at the top.
  lay->addStretch();
  return frame;
}

// Stacks the search box, a row of buttons and the result box, all created by the caller. The
// layout has to stay a QVBoxLayout, because the team block screen casts it to that type to add a
// further row.
QGroupBox* BlockScreen::searchFrame(const QString& name, const QString& title, QLineEdit* search,
                                    const std::vector<QWidget*>& buttons, QLineEdit* result) {
  QGroupBox* g = Frame(page(), name, title);
  auto* lay = new QVBoxLayout(g);
  lay->addWidget(search);
  auto* row = new QHBoxLayout;
  for (QWidget* b : buttons) row->addWidget(b);
  lay->addLayout(row);
  lay->addWidget(result);
  return g;
}

// Stops at the smaller of count and the number of labels: with 10 labels and a count of 12 the
// last two texts are left out. Labels beyond count keep their old text. texts has to hold an entry
// for each label written.
void BlockScreen::showList(const std::string* texts, int count) {
  for (int i = 0; i < count && i < static_cast<int>(labBlock_.size()); ++i)
    setText(labBlock_[static_cast<std::size_t>(i)], texts[i]);
}

// Called at the end of scatter in both screens. The request is cleared before the beep, so one
// request sounds once and not again at the next refresh.
void BlockScreen::afterRun() {
  if (base_.beep) {
    base_.beep = false;
    beep();
  }
}

// The selecting waits for the event loop, because the mouse press that gave the focus can still
// move the cursor and undo a selection made now. With the box as context, the call is dropped if
// the box is destroyed first.
void BlockScreen::focusIn(QWidget* w) {
  if (auto* le = qobject_cast<QLineEdit*>(w)) QTimer::singleShot(0, le, &QLineEdit::selectAll);
}

// ------------------------------------------------------------- judge blocks

frm3EnterJudgeBlocks::frm3EnterJudgeBlocks(Session& s)
    : BlockScreen(s, "frm3EnterJudgeBlocks", "Enter Judge Blocks", editor_), editor_(s.t) {
  auto* main = new QHBoxLayout(page());
  auto* left = new QVBoxLayout;
  left->addWidget(blockList(kJudgeBlockRows));
  labLast_ = label("labLast");
  // The last entry wraps within the list's width rather than widen it.
  labLast_->setWordWrap(true);
  labLast_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  labLast_->setMinimumWidth(kBlockListWidth);
  left->addWidget(labLast_);
  main->addLayout(left);

  auto* right = new QVBoxLayout;
  txtSearchA_ = box("txtSearchA");
  txtSearchResultA_ = box("txtSearchResultA", true);
  auto* team = button("cmdSearchTeam", "Team Search", [this] { editor_.teamSearch(); });
  auto* judge = button("cmdSearchJudge", "Judge Search", [this] { editor_.judgeSearch(); });
  right->addWidget(searchFrame("frmTopSearch", "Search Box: Enter blocks for which team or judge?", txtSearchA_,
                               {team, judge}, txtSearchResultA_));
  txtSearchB_ = box("txtSearchB");
  txtSearchResultB_ = box("txtSearchResultB", true);
  cmdSearchB1_ = button("cmdSearchB1", "Judge Block Search", [this] { editor_.judgeBlockSearch(); });
  cmdSearchB2_ = button("cmdSearchB2", "Team Block Search", [this] { editor_.teamBlockSearch(); });
  cmdSearchB3_ = button("cmdSearchB3", "Search for Whole School to Block", [this] { editor_.schoolBlockSearch(); });
  right->addWidget(searchFrame("frmBottomSearch", "Which judges, teams, or schools should be blocked?", txtSearchB_,
                               {cmdSearchB1_, cmdSearchB2_, cmdSearchB3_}, txtSearchResultB_));
  cmdStore_ = button("cmdStore", "Store This Block", [this] { editor_.store(); });
  cmdRemove_ = button("cmdRemove", "Remove This Block", [this] { editor_.remove(); });
  auto* actions = new QHBoxLayout;
  actions->addWidget(cmdStore_);
  actions->addWidget(cmdRemove_);
  right->addLayout(actions);
  // Help and the menu button get an empty action and are connected by hand, as they act on the
  // screen and not on the editor.
  auto* help = button("cmdHelp", "HELP", {});
  connect(help, &QPushButton::clicked, this, [this] { openHelp(kCallerJudgeBlocks); });
  auto* menu = button("cmdMainMenu", "Return to Main Menu", {});
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  right->addStretch();
  // The ways out stay in view below the scrolled page.
  auto* leave = new QHBoxLayout;
  leave->addWidget(help);
  leave->addWidget(menu);
  pinBelow(leave);
  main->addLayout(right, 1);

  watch(txtSearchA_);
  watch(txtSearchB_);
  // The five search buttons are watched as well as the boxes, since focusOut has to notice when
  // one of them is left.
  searchButtons_ = {team, judge, cmdSearchB1_, cmdSearchB2_, cmdSearchB3_};
  for (QWidget* b : searchButtons_) watch(b);
}

// Reads back just the two search texts. Results, block list and button states belong to the editor
// and go one way, in scatter.
void frm3EnterJudgeBlocks::gather() {
  editor_.searchA = textOf(txtSearchA_);
  editor_.searchB = textOf(txtSearchB_);
}

void frm3EnterJudgeBlocks::scatter() {
  JudgeBlocksEditor& e = editor_;
  setText(txtSearchA_, e.searchA);
  setText(txtSearchB_, e.searchB);
  setText(txtSearchResultA_, e.resultA);
  setText(txtSearchResultB_, e.resultB);
  setText(labLast_, e.last);
  // Passed as a bare pointer, so blocks must hold at least kJudgeBlockRows texts.
  showList(e.blocks.data(), kJudgeBlockRows);
  cmdSearchB1_->setEnabled(e.judgeBlockSearchOn);
  cmdSearchB2_->setEnabled(e.teamBlockSearchOn);
  cmdSearchB3_->setEnabled(e.schoolSearchOn);
  cmdStore_->setEnabled(e.storeOn);
  cmdRemove_->setEnabled(e.removeOn);
  afterRun();
}

// Leaving a search button is reported to the editor without saying which one it was. The search
// boxes are watched too but match no entry here, so leaving them does nothing.
void frm3EnterJudgeBlocks::focusOut(QWidget* w) {
  for (QWidget* b : searchButtons_)
    if (b == w) run([this] { editor_.searchButtonLeft(); });
}

// -------------------------------------------------------------- team blocks

frm3EnterTeamBlocks::frm3EnterTeamBlocks(Session& s)
    : BlockScreen(s, "frm3EnterTeamBlocks", "Enter Team Blocks", editor_), editor_(s.t) {
  auto* main = new QHBoxLayout(page());
  auto* right = new QVBoxLayout;
  txtSearchA_ = box("txtSearchA");
  txtSearchResultA_ = box("txtSearchResultA", true);
  auto* top = button("cmdSearchA", "Search for Team", [this] { editor_.topSearch(); });
  right->addWidget(
      searchFrame("frmTopSearch", "Enter team blocks for which TEAM?", txtSearchA_, {top}, txtSearchResultA_));

  txtSearchB_ = box("txtSearchB");
  txtSearchResultB_ = box("txtSearchResultB", true);
  cmdSearchB_ = button("cmdSearchB", "Search for School", [this] { editor_.schoolSearch(); });
  cmdStore_ = button("cmdStore", "Store the Block Shown Above", [this] { editor_.storeSchoolBlock(); });
  cmdRemove_ = button("cmdRemove", "Remove the School Block", [this] { editor_.clearSchoolBlock(); });
  QGroupBox* school = searchFrame("frmBottomSearch", "Block which SCHOOL for the above team?", txtSearchB_,
                                  {cmdSearchB_}, txtSearchResultB_);
  auto* schoolActions = new QHBoxLayout;
  schoolActions->addWidget(cmdStore_);
  schoolActions->addWidget(cmdRemove_);
  // Valid because searchFrame gives its box a QVBoxLayout; the Store and Remove row lands below
  // the result box.
  static_cast<QVBoxLayout*>(school->layout())->addLayout(schoolActions);
  right->addWidget(school);

  txtSearchT_ = box("txtSearchT");
  txtSearchResultT_ = box("txtSearchResultT", true);
  cmdSearchT_ = button("cmdSearchT", "Search for Team", [this] { editor_.otherTeamSearch(); });
  cmdStoreT_ = button("cmdStoreT", "Store the Block Shown Above", [this] { editor_.storeTeamBlock(); });
  cmdRemoveT_ = button("cmdRemoveT", "Remove the School Block", [this] { editor_.clearTeamBlock(); });
  QGroupBox* other = searchFrame("Frame2", "Block which OTHER TEAM for the above team?", txtSearchT_, {cmdSearchT_},
                                 txtSearchResultT_);
  auto* teamActions = new QHBoxLayout;
  teamActions->addWidget(cmdStoreT_);
  teamActions->addWidget(cmdRemoveT_);
  static_cast<QVBoxLayout*>(other->layout())->addLayout(teamActions);
  right->addWidget(other);

  auto* noteFrame = new QGroupBox(page());  // no title
  noteFrame->setObjectName("Frame1");
  auto* noteLay = new QVBoxLayout(noteFrame);
  QLabel* note = label("Label1",
                       "KALV allows the tournament director to enter a block between a team and another team or entire "
                       "school.   Such blocks should be used sparingly for such situations as blocking a hybrid team "
                       "against a second school.");
  note->setWordWrap(true);
  noteLay->addWidget(note);
  right->addWidget(noteFrame);
  auto* menu = button("cmdMainMenu", "Return to Main Menu", {});
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  right->addStretch();
  pinBelow(menu);
  main->addLayout(right, 1);
  main->addWidget(blockList(kTeamBlockRows));

  // The buttons are not watched here as they are on the judge screen: this class has no focusOut
  // step that would need them.
  for (QLineEdit* e : {txtSearchA_, txtSearchB_, txtSearchT_}) watch(e);
}

void frm3EnterTeamBlocks::gather() {
  editor_.searchA = textOf(txtSearchA_);
  editor_.searchB = textOf(txtSearchB_);
  editor_.searchT = textOf(txtSearchT_);
}

void frm3EnterTeamBlocks::scatter() {
  TeamBlocksEditor& e = editor_;
  setText(txtSearchA_, e.searchA);
  setText(txtSearchB_, e.searchB);
  setText(txtSearchT_, e.searchT);
  setText(txtSearchResultA_, e.resultA);
  setText(txtSearchResultB_, e.resultB);
  setText(txtSearchResultT_, e.resultT);
  showList(e.blocks.data(), kTeamBlockRows);
  // The school group and the other-team group follow separate flags, so one can be open while the
  // other is closed.
  cmdSearchB_->setEnabled(e.schoolSearchOn);
  cmdSearchT_->setEnabled(e.teamSearchOn);
  cmdStore_->setEnabled(e.storeSchoolOn);
  cmdRemove_->setEnabled(e.removeSchoolOn);
  cmdStoreT_->setEnabled(e.storeTeamOn);
  cmdRemoveT_->setEnabled(e.removeTeamOn);
  afterRun();
}

KALV_REGISTER_SCREEN(frm3EnterJudgeBlocks)
KALV_REGISTER_SCREEN(frm3EnterTeamBlocks)

}  // namespace kalv
