/*
 * Shows the selected debate and offers changes to it through buttons and a list of clickable
 * lines. DescribeChangeSelection() decides which buttons are visible; the switch and bye buttons
 * each fill list_, and a click passes the line's index together with that list to
 * ApplyChangeLine(). The labels and list_ must therefore stay in step, which holds because
 * showList() follows each change of list_. A change that succeeds leaves through
 * returnToDisplay(), otherwise the screen stays.
 */
#include "pairing/screens/frm5ChangeTeam.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Win1252.h"

namespace kalv {

namespace {
const char* const kListCaption =
    "Click on the Desired Opponent (Available Contestants Where a Full Switch is Possible) ";
}

frm5ChangeTeam::frm5ChangeTeam(Session& s) : KalvScreen(s, "frm5ChangeTeam", "Change the Teams") {
  auto* lay = new QVBoxLayout(page());
  selection_ = new QGroupBox(page());
  selection_->setObjectName("frmYourSelection");
  auto* selLay = new QVBoxLayout(selection_);
  name_ = new QLabel(selection_);
  name_->setObjectName("labName");
  selLay->addWidget(name_);
  lay->addWidget(selection_);

  auto* buttons = new QHBoxLayout;
  reverse_ = new QPushButton("Reverse Sides in the Current Debate", this);
  reverse_->setObjectName("cmdReverseSides");
  otherSide_ = new QPushButton("Click to View Potential Opponents (Four Contestant Switch)", this);
  otherSide_->setObjectName("cmdOtherSide");
  bye_ = new QPushButton("Select a Different Bye Team", this);
  bye_->setObjectName("cmdBye");
  auto* back = new QPushButton("Return to Display Screen", this);
  back->setObjectName("cmdMainMenu");
  for (auto* b : {reverse_, otherSide_, bye_, back}) buttons->addWidget(b);
  pinBelow(buttons);

  contestants_ = new QGroupBox(kListCaption, page());
  contestants_->setObjectName("frmContestants");
  auto* grid = new QGridLayout(contestants_);
  for (int n = 0; n < ChangeTeamList::kLines; ++n) {
    auto* l = new QLabel(contestants_);
    l->setObjectName(QStringLiteral("labContestant%1").arg(n));
    // A QLabel has no clicked signal, so eventFilter() watches each label for clicks.
    l->installEventFilter(this);
    grid->addWidget(l, n % 26, n / 26);
    lines_.push_back(l);
  }
  lay->addWidget(contestants_, 1);

  connect(reverse_, &QPushButton::clicked, this, [this] { reverseSides(); });
  connect(otherSide_, &QPushButton::clicked, this, [this] { showSwitchList(); });
  connect(bye_, &QPushButton::clicked, this, [this] { showByeList(); });
  connect(back, &QPushButton::clicked, this, [this] { returnToDisplay(); });
  onActivated();
}

void frm5ChangeTeam::onActivated() {
  // Showing an empty list wipes the texts of the last visit. showList() also makes the frame
  // visible, so hiding it has to come afterwards, and it leaves the title alone for an empty
  // caption, so the title is set here.
  list_ = ChangeTeamList{};
  contestants_->setTitle(kListCaption);
  showList();
  contestants_->setVisible(false);
  showSelection();
}

void frm5ChangeTeam::showSelection() {
  const ChangeTeamSelection s = DescribeChangeSelection(t());
  selection_->setTitle(toQt(s.caption));
  name_->setText(toQt(s.line));
  reverse_->setVisible(s.reverseSides);
  otherSide_->setVisible(s.otherSide);
  bye_->setVisible(s.bye);
}

void frm5ChangeTeam::showList() {
  if (!list_.caption.empty()) contestants_->setTitle(toQt(list_.caption));
  // Writes every label, not just those with an entry, so that a shorter list leaves nothing of a
  // longer one: with 10 entries, the labels from 10 on are blanked.
  for (int n = 0; n < ChangeTeamList::kLines; ++n)
    lines_[static_cast<std::size_t>(n)]->setText(
        n < static_cast<int>(list_.lines.size()) ? toQt(list_.lines[static_cast<std::size_t>(n)]) : QString());
  contestants_->setVisible(true);
}

void frm5ChangeTeam::reverseSides() {
  guarded([this] {
    if (ReverseDebateSides(t(), dialogs())) returnToDisplay();
  });
}

void frm5ChangeTeam::showSwitchList() {
  ListSwitchOpponents(t(), list_);
  showList();
}

void frm5ChangeTeam::showByeList() {
  ListByeCandidates(t(), list_);
  showList();
}

void frm5ChangeTeam::lineClicked(int line) {
  guarded([this, line] {
    if (ApplyChangeLine(t(), dialogs(), list_, line)) returnToDisplay();
  });
}

void frm5ChangeTeam::returnToDisplay() {
  const std::string screen = ChangeTeamReturnScreen(t().CallerCode);
  // Without a screen for the CallerCode this one simply stays open.
  if (!screen.empty()) handOver(screen);
}

bool frm5ChangeTeam::eventFilter(QObject* watched, QEvent* e) {
  const int line = click_.clicked(watched, e, lines_);
  if (line >= 0) lineClicked(line);
  // False lets the label go on to handle the event itself; the filter only watches.
  return false;
}

KALV_REGISTER_SCREEN(frm5ChangeTeam)

}  // namespace kalv
