#include "data/help/screens/frmHelp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Settings.h"
#include "data/Win1252.h"
#include "data/help/HelpTopics.h"
#include "data/help/screens/HelpStyle.h"

namespace kalv {

frmHelp::frmHelp(Session& s) : KalvScreen(s, "frmHelp", "Help Screen") {
  paintBackground(this, QColor(192, 255, 192));
  auto* outer = new QVBoxLayout(page());

  auto* top = new QHBoxLayout;
  labDescribe = new QLabel(this);
  labDescribe->setObjectName("labDescribe");
  styleLabel(labDescribe, 14.25, QColor(255, 255, 128));
  top->addWidget(labDescribe);
  Command1 = new QPushButton("Return to the KALV Program", this);
  Command1->setObjectName("Command1");
  Command1->setFont(helpFont(12));
  top->addWidget(Command1);
  top->addStretch(1);
  outer->addLayout(top);

  for (std::size_t k = 0; k < labHelp.size(); ++k) {
    labHelp[k] = new QLabel(this);
    labHelp[k]->setObjectName(QStringLiteral("labHelp_%1").arg(k));
    styleLabel(labHelp[k], 8.25, QColor(128, 255, 128));
    labHelp[k]->setWordWrap(true);
    outer->addWidget(labHelp[k]);
  }
  outer->addStretch(1);

  connect(Command1, &QPushButton::clicked, this, [this] { returnToProgram(); });
  showTopic();
}

void frmHelp::showTopic() {
  const int code = t().CallerCode;
  const std::string title = helpTitle(code);
  if (!title.empty()) labDescribe->setText(toQt(title));
  for (std::size_t k = 0; k < labHelp.size(); ++k) labHelp[k]->setText(toQt(helpParagraph(code, static_cast<int>(k))));
}

void frmHelp::returnToProgram() {
  std::string target = helpReturnScreen(t().CallerCode);
  // The scheduling topic serves both schedulers: an NCFCA tournament goes
  // back to its own, which keeps teams apart by their team codes.
  if (target == "frm5AutoSchedule" && TournamentFormat(t()) == 'H') target = "frmHS5AutoScheduleHS";
  // The ballot entry topic serves both single-judge screens: back to the one that opened it.
  if (target == "frm5BallotEntryB" && t().HelpFromTenths == 1) target = "frm5BallotEntryBt";
  if (target.empty()) returnToMenu();
  else handOver(target);
}

KALV_REGISTER_SCREEN(frmHelp)

}  // namespace kalv
