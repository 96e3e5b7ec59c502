/*
 * Builds controls that report screens share and reads the numbers typed into them. Both readers go
 * through Val and differ in what a fraction becomes: one rounds it, the other turns it into 0. The
 * host frame uses the rounding reader for its live name lookup. The report screen base supplies
 * the print and menu buttons and asks the derived screen for its job at the press.
 */
#include "results/screens/RankingScreenParts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "data/Codec.h"
#include "data/Win1252.h"
#include "data/screens/Screen.h"
#include "data/screens/ScreenKit.h"
#include "printouts/screens/PrintScreenControls.h"
#include "results/screens/StandingsScreens.h"

namespace kalv::results {

// The size test comes before the conversion, so a huge typed number gives 0 instead of overflowing
// an int. 412.5 gives 413.
int RoundedBoxNumber(const QLineEdit* box) {
  const double v = Val(fromQt(box->text()));
  return std::fabs(v) < 100000 ? static_cast<int>(std::lround(v)) : 0;
}

// 412 gives 412, while 412.5 gives 0.
int ExactBoxNumber(const QLineEdit* box) {
  const double v = Val(fromQt(box->text()));
  return v == std::floor(v) && std::fabs(v) < 100000 ? static_cast<int>(v) : 0;
}

HostSchoolBoxes HostSchoolFrame(KalvScreen* screen, QWidget* owner, QLayout* into) {
  auto* host = new QGroupBox(CaptionText("What is the host school (if invitational tournament):"), owner);
  host->setObjectName("frmHost");
  auto* lay = new QVBoxLayout(host);
  auto* label = new QLabel(CaptionText("In the edit box below, enter the KALV school number (from 401 to 800) for "
                                       "the host school (necessary only if the host school had competing teams)"),
                           host);
  label->setObjectName("Label2");
  label->setWordWrap(true);
  lay->addWidget(label);
  auto* row = new QHBoxLayout;
  HostSchoolBoxes boxes{Box(host, "txtHostNum"), Box(host, "txtHostName")};
  boxes.name->setReadOnly(true);
  row->addWidget(boxes.number, 1);
  row->addWidget(boxes.name, 4);
  lay->addLayout(row);
  into->addWidget(host);
  // The handler copies the two pointers, since boxes is a local. With the screen as context
  // object, the connection ends when the screen is destroyed.
  QObject::connect(boxes.number, &QLineEdit::textChanged, screen, [screen, boxes] {
    // School numbers lie kMaxEntity above their index in SchoolName, so 401 reads entry 1.
    const int school = RoundedBoxNumber(boxes.number);
    if (school > kMaxEntity && school <= 2 * kMaxEntity)
      boxes.name->setText(toQt(Trim(screen->t().SchoolName[school - kMaxEntity])));
  });
  return boxes;
}

void OfferDivisionFlag(QButtonGroup* g, const Tournament& t, int division) {
  const bool offered = division == 1 || !Trim(t.TournLines[3 + division]).empty();
  for (QAbstractButton* b : g->buttons()) b->setEnabled(offered);
  SetOption(g, 0, offered);
  SetOption(g, 1, false);
}

void SchoolReportScreen::pinReportButtons(const char* printName, const char* menuCaption) {
  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, printName, "Print Report");
  auto* menu = Button(this, "cmdMainMenu", menuCaption);
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);
  connect(proceed, &QPushButton::clicked, this, [this] {
    const std::function<void(Printer&)> job = reportJob();
    // Only a true result leaves the screen; otherwise it stays open with its choices for another
    // try.
    if (PrintOnChosenPrinter(*this, job)) leaveStored();
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

}  // namespace kalv::results
