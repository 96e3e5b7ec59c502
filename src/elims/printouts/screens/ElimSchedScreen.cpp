// "Print the Elim Round Schedule": the schedule of an elimination round in
// copies, portrait or on the landscape page, its text copy, and the bottom
// message shared with the preliminary schedules. Returns to the judge screen
// that opened it.

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "data/screens/Screen.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "elims/ElimPrintouts.h"
#include "elims/printouts/ElimSchedPrint.h"
#include "elims/printouts/screens/ElimSchedScreens.h"
#include "printouts/screens/PrintScreenControls.h"
#include "printouts/TournSchedule.h"

namespace kalv {

// Activation fills the controls and caches the coin flip setting and event kind of the current
// division. Both print buttons then run print(), which gathers the options, prints, and only
// afterwards writes the text copy and the message. The message is stored in one of two ways: by
// print() after a successful job, or by saveOnUnload when the screen is left otherwise.
class frmElimSchedPrint : public ElimPrintoutScreen {
 public:
  explicit frmElimSchedPrint(Session& s) : ElimPrintoutScreen(s, "frmElimSchedPrint", "Print the Elim Round Schedule") {
    QWidget* body = page();
    auto* lay = new QVBoxLayout(body);
    auto* startFrame = new QGroupBox(CaptionText("Starting Time?"), body);
    auto* startLay = new QVBoxLayout(startFrame);
    startA_ = Box(startFrame, "txtStartA");
    startLay->addWidget(startA_);
    auto* flightB = new QGroupBox(CaptionText("Flight B Start Time"), startFrame);
    auto* flightLay = new QVBoxLayout(flightB);
    startB_ = Box(flightB, "txtStartB");
    flightLay->addWidget(startB_);
    startLay->addWidget(flightB);
    lay->addWidget(startFrame);

    auto* copiesFrame = new QGroupBox(CaptionText("             Number of Copies"), body);
    auto* copiesLay = new QHBoxLayout(copiesFrame);
    copies_ = Box(copiesFrame, "txtCopies");
    reDo_ = Check(copiesFrame, "chkReDo", "Re-Set the Sides");
    copiesLay->addWidget(copies_);
    copiesLay->addWidget(reDo_);
    lay->addWidget(copiesFrame);

    bottom_ = MessageFrame(body, lay, "Enter Any Message for the Schedule Bottom:", "txtSchedBottom", 4);
    lay->addStretch();

    auto* selectAll = new SelectOnFocus(this);
    startA_->installEventFilter(selectAll);
    // The message box is watched by this class's own eventFilter, not by the SelectOnFocus object
    // that serves the starting time.
    bottom_->installEventFilter(this);

    auto* landscape = Button(this, "cmdLandscape", "NDT Landscape Version");
    pinPrintoutButtons([this] { print(false); }, {landscape});
    connect(landscape, &QPushButton::clicked, this, [this] { print(true); });
  }

  void onActivated() override {
    Tournament& tr = t();
    tr.SortList6.clear();
    copies_->setText("1");
    startA_->setText("ASAP");
    startB_->clear();
    guarded([this] { bottom_->setPlainText(toQt(ReadScheduleMessage(t()))); });
    startA_->setFocus();
    reDo_->setChecked(true);
    const int d = tr.CurrentDivision;
    // The range test comes first because CurrentDivision indexes FlipCoin. Outside the range the
    // division counts as not flipping.
    flipsCoin_ = d >= 1 && d <= kMaxDivision && tr.FlipCoin[d] == 1;
    wendlowKind_ = elims::WendlowEventOf(tr);
  }

  void saveOnUnload() override { StoreScheduleMessage(t(), MessageBoxText(bottom_)); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The selection waits for the event loop, because a mouse press that brings the focus is
    // handled after FocusIn and would clear a selection made at once. With bottom_ as the context,
    // the call is dropped if the box is gone by then. The event itself is still passed on below.
    if (o == bottom_ && e->type() == QEvent::FocusIn) QTimer::singleShot(0, bottom_, [this] { bottom_->selectAll(); });
    return ElimPrintoutScreen::eventFilter(o, e);
  }

 private:
  void print(bool landscape) {
    Tournament& tr = t();
    ElimSchedOptions o;
    o.startA = fromQt(startA_->text());
    o.startB = fromQt(startB_->text());
    o.message = MessageBoxText(bottom_);
    o.resetSides = reDo_->isChecked();
    o.wendlowKind = wendlowKind_;
    o.flipsCoin = flipsCoin_;
    ElimSchedJob job;
    job.screenCode = tr.ScreenOption;
    job.landscape = landscape;
    job.flighted = tr.ElimPrintDoubleFlight == 1;
    const std::string typed = fromQt(copies_->text());
    job.copies = ElimScheduleCopies(typed);
    // Only corrects what the box shows: a typed 250 becomes 200. The job's own count was already
    // taken from the typed text.
    if (Val(typed) > 200) copies_->setText("200");
    // The sides and flights the job decides, the text copy and the message
    // are one save, made after the pages: a job that printed nothing leaves
    // the tables and the files as they were, and the leaving does not store
    // the message again.
    SaveOperation save(tr);
    const bool printed = PrintOnChosenPrinter(*this, [&](Printer& p) { PrintElimScheduleJob(tr, p, job, o); });
    if (!printed) return;
    // A portrait job uses up the double flight request, so the next one is not flighted unless it
    // is set again. A landscape job leaves it standing.
    if (!landscape) tr.ElimPrintDoubleFlight = 0;
    bool saved = false;
    guarded([&] {
      WriteElimScheduleFile(tr, o.startA);
      StoreScheduleMessage(tr, o.message);
      save.commit();
      // Reached only when both writes and the commit went through. Otherwise the flag stays false
      // and the screen stays open, although the pages are already printed.
      saved = true;
    });
    if (saved) leaveStored(ElimJudgeScreenOfCode(tr.ScreenOption));
  }

  QLineEdit* startA_ = nullptr;
  QLineEdit* startB_ = nullptr;
  QLineEdit* copies_ = nullptr;
  QCheckBox* reDo_ = nullptr;
  QPlainTextEdit* bottom_ = nullptr;
  bool flipsCoin_ = false;
  int wendlowKind_ = 0;
};

KALV_REGISTER_SCREEN(frmElimSchedPrint)

}  // namespace kalv
