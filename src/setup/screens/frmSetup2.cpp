/*
 * Shows six option groups for each of four divisions, from persons per team to combined speaker
 * names, and stores them as one settings line. The constructor creates the groups in div_,
 * showSetup checks the stored choices, and buildLines turns the button ids back into values.
 * Choosing to flip a coin takes a path of its own: a mouse click leads to confirmFlip, which asks
 * first and then saves at once.
 */
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

namespace {

inline constexpr const char* kFlipCoinQuestion =
    "By clicking this button, you are telling KALV to ignore side constraints. This would be appropriate in a "
    "Public Forum Debate division or in some Parliamentary divisions, but INAPPROPRIATE almost everywhere else. If "
    "you select this option in a Policy Debate or Lincoln Douglas division, for example, teams will end up uneven "
    "on sides -- usually a serious problem. ARE YOU SURE you wish to proceed with this choice?";

inline constexpr const char* kCombineExplanation =
    "What is the 'Combine Spkr Names' category for? If your division is a public forum event where only one point "
    "total is reported per team, you should click the top button for 1 person per team AND click 'Yes' in the "
    "bottom box for 'Combine Spkr Names.' KALV will then not ask for individual speaker points (only team points) "
    "yet both names will print on results printouts.";

// The flip-coin "Yes" asks for confirmation when chosen with the mouse only.
class MouseChosenButton : public QRadioButton {
 public:
  MouseChosenButton(const QString& caption, QWidget* parent, std::function<void()> chosen)
      : QRadioButton(caption, parent), chosen_(std::move(chosen)) {}

 protected:
  // Only a mouse release reaches this handler, so neither the keyboard nor setChecked brings up
  // the question. That is why showSetup can check the button while loading.
  void mouseReleaseEvent(QMouseEvent* e) override {
    // The position is tested before the base class handles the release. Letting go outside the
    // button cancels the click and must not ask, even if the button was already checked.
    bool over = rect().contains(e->position().toPoint());
    QRadioButton::mouseReleaseEvent(e);
    // The base class has updated the button by now, so the callback finds the new choice in the
    // group. A click on a button that is already checked calls it again.
    if (over && isChecked()) chosen_();
  }

 private:
  std::function<void()> chosen_;
};

// Joins two buttons into one exclusive group. Object names are numbered from firstIndex, but ids
// are 0 for a and 1 for b, so the readers of checkedId don't depend on the names.
QButtonGroup* pair(QWidget* parent, QLayout* layout, const QString& name, int firstIndex, QRadioButton* a,
                   QRadioButton* b) {
  auto* group = new QButtonGroup(parent);
  int i = firstIndex;
  for (QRadioButton* r : {a, b}) {
    r->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    layout->addWidget(r);
    group->addButton(r, i - firstIndex);
    ++i;
  }
  return group;
}

}  // namespace

frmSetup2::frmSetup2(Session& s) : SetupScreen(s, 2, kSetupCaptions[2], kCallerSetupDivisions) {
  auto* grid = new QGridLayout;
  for (int d = 1; d <= 4; ++d) {
    Division& v = div_[d - 1];
    auto* frame = Frame(nullptr, QStringLiteral("frmDiv%1").arg(d), kDivisionFrameCaptions[d - 1]);
    auto* lay = new QVBoxLayout(frame);
    v.name = makeShowBox(frame, QStringLiteral("txtDiv%1").arg(d));
    lay->addWidget(v.name);
    auto* inner = new QGridLayout;
    lay->addLayout(inner);
    // Adds one captioned box to the division's inner grid and returns it with its layout, so that
    // the caller can put the buttons in.
    auto option = [&](int row, int col, const QString& caption) {
      auto* f = new QGroupBox(caption, frame);
      auto* l = new QHBoxLayout(f);
      inner->addWidget(f, row, col);
      return std::pair{f, l};
    };
    QString prefix = QStringLiteral("radD%1").arg(d);
    auto [fPer, lPer] = option(0, 0, "Persons Per Team");
    v.persons = AddOptions(fPer, lPer, prefix + "Per_%1", {"1", "2", "3"});
    auto [fRank, lRank] = option(0, 1, "Record Ranks?");
    v.ranks = AddOptions(fRank, lRank, prefix + "Rank_%1", {"Yes", "No"});
    auto [fMax, lMax] = option(1, 0, "Maximum Points");
    v.maxPoints = AddOptions(fMax, lMax, prefix + "Max_%1", {"20", "30", "50", "99"});
    auto [fFlt, lFlt] = option(1, 1, "Flighted Rounds?");
    v.flighted = AddOptions(fFlt, lFlt, prefix + "Flt_%1", {"Yes", "No"});
    auto [fFlip, lFlip] = option(2, 0, "Flip Coin Each Rd?");
    // The stem radD1Flt is used for all four divisions, and the number keeps the names apart:
    // division 1 gets 2 and 3, division 4 gets 8 and 9. In this group "No" is id 0 and "Yes" is id
    // 1.
    v.flip = pair(fFlip, lFlip, "radD1Flt", 2 * d, new QRadioButton("No", fFlip),
                  new MouseChosenButton("Yes", fFlip, [this, d] { confirmFlip(d); }));
    auto [fComb, lComb] = option(2, 1, "Combine Spkr Names");
    // The numbering goes on after the flip buttons, from 10 and 11 for division 1 to 16 and 17 for
    // division 4. Here "Yes" is id 0, the reverse of the flip group.
    v.combine =
        pair(fComb, lComb, "radD1Flt", 8 + 2 * d, new QRadioButton("Yes", fComb), new QRadioButton("No", fComb));
    grid->addWidget(frame, (d - 1) / 2, (d - 1) % 2);
  }
  body()->addLayout(grid);
  auto* label = new QLabel(kCombineExplanation);
  label->setObjectName("lblCombine");
  label->setWordWrap(true);
  body()->addWidget(label);
  body()->addStretch(1);
  showSetup();
}

void frmSetup2::showSetup() {
  SettingsLines l = lines();
  DivisionInfo info = ReadDivisionInfo(l);
  std::array<std::string, 4> names = ShownDivisionNames(l);
  int n = ShownDivisionCount(l);
  char format = FormatCodeOf(l);
  for (int d = 1; d <= 4; ++d) {
    Division& v = div_[d - 1];
    const DivisionChoice& c = info[d - 1];
    v.name->setText(toQt(names[d - 1]));
    v.flip->button(c.flipCoin ? 1 : 0)->setChecked(true);
    v.combine->button(c.combineNames ? 0 : 1)->setChecked(true);
    // Ids count from 0 and the stored numbers from 1, so 3 persons checks button 2, and points
    // code 4 checks button 3. The values must lie in 1 to 3 and 1 to 4, because button() returns
    // null for an unknown id.
    v.persons->button(c.persons - 1)->setChecked(true);
    v.ranks->button(c.noRanks ? 1 : 0)->setChecked(true);
    v.maxPoints->button(c.maxPointsCode - 1)->setChecked(true);
    v.flighted->button(c.flighted ? 0 : 1)->setChecked(true);
    // The caption of the fourth points choice depends on the format, so it is set again on each
    // load, not just when the buttons are created.
    v.maxPoints->button(3)->setText(toQt(MaxPointsCaption(4, format)));
    // Divisions beyond the count, and every division in format "K", keep
    // their options but only the combine choice stays open.
    bool open = d <= n && format != 'K';
    for (QButtonGroup* g : {v.flip, v.persons, v.ranks, v.maxPoints, v.flighted})
      for (QAbstractButton* b : g->buttons()) b->setEnabled(open);
  }
  t().IgnoreNextEnter = 0;
}

// Nothing is stored while the question is open. Confirmed, the choice is
// stored at once with the rest of the screen; refused, "No" shows again.
void frmSetup2::confirmFlip(int division) {
  Division& v = div_[division - 1];
  if (!dialogs().askYesNo(kFlipCoinQuestion, Icon::None)) {
    // The group is exclusive, so checking "No" also clears the "Yes" that the click has just set.
    v.flip->button(0)->setChecked(true);
    return;
  }
  // The second callback reads the flip choice back from the settings lines and checks the matching
  // button, so the screen shows what is stored, not what was clicked. The reference v points into
  // div_, a member of the screen, and so outlives this call.
  saveOfClick([this] { save(); },
              [this, &v, division] {
                const bool stored = ReadDivisionInfo(lines())[static_cast<std::size_t>(division - 1)].flipCoin;
                v.flip->button(stored ? 1 : 0)->setChecked(true);
              });
}

// Undoes the mapping of showSetup, including the opposite senses: id 1 means yes for the coin
// flip, while id 0 means yes for combined names, ranks and flights. Disabled groups are read as
// well, so divisions beyond the count keep their choices.
SettingLines frmSetup2::buildLines() {
  DivisionInfo info;
  for (int d = 1; d <= 4; ++d) {
    const Division& v = div_[d - 1];
    DivisionChoice& c = info[d - 1];
    c.flipCoin = v.flip->checkedId() == 1;
    c.combineNames = v.combine->checkedId() == 0;
    c.persons = v.persons->checkedId() + 1;
    c.noRanks = v.ranks->checkedId() == 1;
    c.maxPointsCode = v.maxPoints->checkedId() + 1;
    c.flighted = v.flighted->checkedId() != 1;
  }
  return {WriteDivisionInfo(info)};
}

KALV_REGISTER_SCREEN(frmSetup2)

}  // namespace kalv
