/*
 * Shows one school's registration sheet in fixed rows of labels and lets the operator pick the
 * school by search or by stepping. The constructor creates the labels once and keeps them in
 * teams_ and judges_; showSheet only changes their texts and colours. Searching and stepping first
 * choose the school in the shared tournament state, and BuildRegistrationSheet then reads it from
 * there, so the choice has to come before showSheet. RangeStart, also kept in that state, is set
 * back to 1 when the screen opens and when the search box gets the focus.
 */
#include "entry/screens/frm4RegistrationShow.h"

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
// The names and widths are matched by position, and showSheet fills the cells in this same order.
// A new column has to be added in all three places and in the size of teams_.
const std::array<const char*, 7> kTeamCells{"labTeamNumber", "labDivision", "labTeam",    "labAbbrev",
                                            "labRating",     "labSpeaker1", "labSpeaker2"};
const std::array<int, 7> kTeamWidths{30, 140, 190, 80, 30, 170, 170};
const std::array<const char*, 4> kJudgeCells{"labJudgeNum", "labJudgeName", "labJudgeDiv", "labJudgeRd"};
const std::array<int, 4> kJudgeWidths{30, 150, 110, 160};

// The colour is set both ways, because a label keeps its style from the sheet shown before.
void ColourRedOrBlue(QLabel* l, bool red) { l->setStyleSheet(red ? "color: rgb(255,0,0)" : "color: rgb(0,0,255)"); }
}  // namespace

frm4RegistrationShow::frm4RegistrationShow(Session& s) : CardViewer(s, "frm4RegistrationShow", "Registration Sheet") {
  auto* outer = new QVBoxLayout(page());
  auto* head = new QHBoxLayout;
  number_ = Label(nullptr, "labSchoolNumber");
  number_->setMinimumWidth(40);
  name_ = Label(nullptr, "labSchoolName");
  name_->setMinimumWidth(260);
  region_ = Label(nullptr, "labRegion");
  region_->setMinimumWidth(120);
  head->addWidget(number_);
  head->addWidget(name_);
  head->addWidget(region_);
  head->addStretch();
  outer->addLayout(head);

  auto* teamFrame = new QGroupBox(CaptionText(" Contestant Entries"));
  teamFrame->setObjectName("Frame1");
  auto* tg = new QGridLayout(teamFrame);
  tg->setVerticalSpacing(0);
  for (int r = 0; r < cards::kSheetTeams; ++r)
    for (std::size_t c = 0; c < kTeamCells.size(); ++c) {
      // Row 3 of the third column is named "labTeam(3)".
      QLabel* l = Label(nullptr, QString("%1(%2)").arg(kTeamCells[c]).arg(r));
      l->setMinimumWidth(kTeamWidths[c]);
      tg->addWidget(l, r, static_cast<int>(c));
      teams_[static_cast<std::size_t>(r)][c] = l;
    }
  outer->addWidget(teamFrame);

  auto* judgeFrame = new QGroupBox(CaptionText(" Judge Entries"));
  judgeFrame->setObjectName("Frame2");
  auto* jg = new QGridLayout(judgeFrame);
  jg->setVerticalSpacing(0);
  for (int r = 0; r < cards::kSheetJudges; ++r)
    for (std::size_t c = 0; c < kJudgeCells.size(); ++c) {
      QLabel* l = Label(nullptr, QString("%1(%2)").arg(kJudgeCells[c]).arg(r));
      l->setMinimumWidth(kJudgeWidths[c]);
      // Rows 0-7 form the left column, rows 8-15 the right one.
      jg->addWidget(l, r % 8, static_cast<int>(c) + (r >= 8 ? 5 : 0));
      judges_[static_cast<std::size_t>(r)][c] = l;
    }
  jg->setColumnMinimumWidth(4, 20);
  outer->addWidget(judgeFrame);
  outer->addStretch();

  auto* bottom = new QHBoxLayout;
  auto* box = new QGroupBox(CaptionText("Search Box (Enter a Number 401 to 800 or a portion of the name)"));
  box->setObjectName("frmSearch");
  auto* bl = new QHBoxLayout(box);
  // The search box comes from the base class; here it is only given its place.
  bl->addWidget(search_);
  auto* find = new QPushButton("Search");
  find->setObjectName("cmdSearch");
  connect(find, &QPushButton::clicked, this, [this] { guarded([this] { searchButton(); }); });
  bl->addWidget(find);
  auto* stepButton = new QPushButton("Step");
  stepButton->setObjectName("Command1");
  connect(stepButton, &QPushButton::clicked, this, [this] { guarded([this] { step(); }); });
  bl->addWidget(stepButton);
  bottom->addWidget(box);
  bottom->addStretch();
  auto* menu = new QPushButton("Main Menu");
  menu->setObjectName("cmdMainMenu");
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  bottom->addWidget(menu);
  pinBelow(bottom);
}

void frm4RegistrationShow::onActivated() {
  t().RangeStart = 1;
  search_->setFocus(Qt::OtherFocusReason);
  cards::LoadSpeakerList(t());
}

void frm4RegistrationShow::searchEnter() {
  // Enter and the Search button differ in the two flags they pass, false here and true for the
  // button. In both cases the sheet on screen stays when no school is chosen.
  if (cards::ChooseSchool(t(), fromQt(search_->text()), false, false)) showSheet();
}

void frm4RegistrationShow::searchButton() {
  if (cards::ChooseSchool(t(), fromQt(search_->text()), true, true)) showSheet();
}

void frm4RegistrationShow::step() {
  // Stepping reports no failure, so the sheet is built again each time.
  cards::StepSchool(t());
  showSheet();
}

void frm4RegistrationShow::showSheet() {
  const cards::RegistrationSheet sh = cards::BuildRegistrationSheet(t());
  number_->setText(toQt(sh.schoolNumber));
  name_->setText(toQt(sh.schoolName));
  region_->setText(toQt(sh.region));
  for (std::size_t r = 0; r < teams_.size(); ++r) {
    const cards::SheetTeamRow& row = sh.teams[r];
    const std::array<const std::string*, 7> texts{&row.number, &row.division, &row.team,    &row.abbrev,
                                                  &row.rating, &row.speaker1, &row.speaker2};
    for (std::size_t i = 0; i < texts.size(); ++i) teams_[r][i]->setText(toQt(*texts[i]));
    // Rows past teamRows take their text from the sheet but keep whatever colour they had. The
    // judges below are treated the same way, with the division in column 2.
    if (static_cast<int>(r) < sh.teamRows) ColourRedOrBlue(teams_[r][1], row.divisionRed);
  }
  for (std::size_t r = 0; r < judges_.size(); ++r) {
    const cards::SheetJudgeRow& row = sh.judges[r];
    const std::array<const std::string*, 4> texts{&row.number, &row.name, &row.division, &row.rounds};
    for (std::size_t i = 0; i < texts.size(); ++i) judges_[r][i]->setText(toQt(*texts[i]));
    if (static_cast<int>(r) < sh.judgeRows) ColourRedOrBlue(judges_[r][2], row.divisionRed);
  }
}

KALV_REGISTER_SCREEN(frm4RegistrationShow)

}  // namespace kalv
