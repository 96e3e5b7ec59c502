/*
 * Shows one judge's card, with the rounds judged and two totals, in a fixed set of labels made by
 * the constructor. The operator searches, steps through all judges or steps through the hired
 * ones; each action first selects a judge in the shared tournament state, and showCard then builds
 * the card from that state. For this reason the selection has to come before showCard, which
 * replaces the text of every row.
 */
#include "entry/screens/frm5JudgeCards.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

namespace {
// Names and widths go together by position, and showCard lists its texts in the same order; a
// change to one needs the others to follow.
const std::array<const char*, 6> kCells{"labRound", "labRoom", "labAffWL", "labAff", "labNegWL", "labNeg"};
const std::array<int, 6> kCellWidths{24, 110, 24, 170, 24, 170};
}  // namespace

frm5JudgeCards::frm5JudgeCards(Session& s) : CardViewer(s, "frm5JudgeCards", "Examine a Judge Card              ") {
  auto* outer = new QVBoxLayout(page());

  auto* top = new QHBoxLayout;
  auto* box = new QGroupBox(CaptionText("Search Box (Enter number 1-400 or part of judge name)"));
  box->setObjectName("frmSearchBox");
  auto* bl = new QHBoxLayout(box);
  bl->addWidget(search_);
  // Makes a button for the search frame whose click runs the given method inside guarded(). The
  // method pointer is copied into the handler, because the parameter does not outlive this call.
  auto button = [&](const char* name, const char* caption, void (frm5JudgeCards::*action)()) {
    QPushButton* b = Button(nullptr, name, caption);
    connect(b, &QPushButton::clicked, this, [this, action] { guarded([&] { (this->*action)(); }); });
    bl->addWidget(b);
  };
  button("cmdSearch", "Search", &frm5JudgeCards::search);
  button("Command1", "Step ALL", &frm5JudgeCards::stepAll);
  button("Command2", "Step HIRED", &frm5JudgeCards::stepHired);
  top->addWidget(box);
  name_ = new QLabel;
  name_->setObjectName("labName");
  school_ = new QLabel;
  school_->setObjectName("labSchool");
  hired_ = new QCheckBox("Hired?");
  hired_->setObjectName("chkHired");
  auto* who = new QVBoxLayout;
  who->addWidget(name_);
  who->addWidget(school_);
  who->addWidget(hired_);
  top->addLayout(who);
  top->addStretch();
  outer->addLayout(top);

  // Left block: prelim rounds (rows 0-17); right block: elimination levels (18-29).
  auto* blocks = new QHBoxLayout;
  QGridLayout* grids[2] = {new QGridLayout, new QGridLayout};
  for (QGridLayout* g : grids) {
    g->setVerticalSpacing(0);
    g->setHorizontalSpacing(6);
  }
  for (int r = 0; r < cards::kJudgeCardRows; ++r) {
    const bool right = r >= 18;
    QGridLayout* g = grids[right ? 1 : 0];
    // Two card rows form a pair and each pair takes three grid lines. Row 21 is in the right
    // block: (21 - 18) / 2 = 1, so its line is 1 * 3 + 1 = 4. As 18 is even, r % 2 tells the place
    // within the pair in both blocks.
    const int pair = (right ? r - 18 : r) / 2;
    const int line = pair * 3 + r % 2;  // a gap line after each pair
    for (std::size_t c = 0; c < kCells.size(); ++c) {
      auto* l = new QLabel;
      l->setObjectName(QString("%1(%2)").arg(kCells[c]).arg(r));
      l->setMinimumWidth(kCellWidths[c]);
      g->addWidget(l, line, static_cast<int>(c));
      rows_[static_cast<std::size_t>(r)][c] = l;
    }
    // After the second row of a pair the next line stays empty and gets a fixed least height, or
    // it would collapse to nothing.
    if (r % 2 == 1) g->setRowMinimumHeight(line + 1, 8);
  }
  auto* rightCol = new QVBoxLayout;
  rightCol->addLayout(grids[1]);
  // Adds a line with a value and its caption to the right column and returns the value's label,
  // which showCard fills later.
  auto total = [&](const char* valueName, const char* captionName, const char* caption) {
    auto* row = new QHBoxLayout;
    QLabel* v = Label(nullptr, valueName);
    v->setMinimumWidth(30);
    QLabel* c = Label(nullptr, captionName, caption);
    row->addWidget(v);
    row->addWidget(c);
    row->addStretch();
    rightCol->addLayout(row);
    return v;
  };
  count_ = total("labCount", "Label2", "Total Rounds Judged");
  forHire_ = total("labForHire", "Label3", "Total Rounds for Hire");
  rightCol->addStretch();
  auto* leftCol = new QVBoxLayout;
  leftCol->addLayout(grids[0]);
  leftCol->addStretch();
  blocks->addLayout(leftCol);
  blocks->addSpacing(20);
  blocks->addLayout(rightCol);
  blocks->addStretch();
  outer->addLayout(blocks);
  outer->addStretch();

  auto* menu = new QPushButton("Main Menu");
  menu->setObjectName("cmdMainMenu");
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(menu);
  pinBelow(bottom);
}

void frm5JudgeCards::onActivated() {
  // Starts the search range from the beginning each time the screen opens.
  t().RangeStart = 1;
  search_->setFocus(Qt::OtherFocusReason);
}

void frm5JudgeCards::search() {
  // When no judge is chosen, the card on screen and the focus stay as they are. After a match the
  // focus returns to the search box for the next search.
  if (!cards::ChooseJudge(t(), fromQt(search_->text()))) return;
  showCard();
  search_->setFocus(Qt::OtherFocusReason);
}

void frm5JudgeCards::stepAll() {
  cards::StepAllJudges(t());
  showCard();
}

void frm5JudgeCards::stepHired() {
  cards::StepHiredJudges(t());
  showCard();
}

// Reads the judge from the tournament state, so it takes no argument. The Hired? box is set from
// the card each time, overriding a tick left from the previous judge.
void frm5JudgeCards::showCard() {
  const cards::JudgeCard c = cards::BuildJudgeCard(t());
  name_->setText(toQt(c.name));
  school_->setText(toQt(c.school));
  hired_->setChecked(c.hired);
  count_->setText(toQt(c.count));
  forHire_->setText(toQt(c.forHire));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const cards::JudgeCardRow& row = c.rows[r];
    const std::array<const std::string*, 6> texts{&row.round, &row.room, &row.affWL, &row.aff, &row.negWL, &row.neg};
    for (std::size_t i = 0; i < texts.size(); ++i) rows_[r][i]->setText(toQt(*texts[i]));
  }
}

KALV_REGISTER_SCREEN(frm5JudgeCards)

}  // namespace kalv
