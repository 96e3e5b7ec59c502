/*
 * Implements the registration print screens and the base class that gives them their page, foot
 * buttons and print run. A constructor builds the controls and ties each print button to a job; a
 * click sends that job through printRun, and the job reads the controls only then, filling an
 * options struct for the print function. Where a screen has onActivated, it sets the controls
 * again from the tournament and fixed defaults. On the contestant, judge card and notes screens a
 * clicked round or division goes straight into the tournament, so the choice outlasts the screen.
 */
#include "printouts/screens/RegPrintScreens.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/print/screens/PrintDialog.h"
#include "printouts/JudgeCardPrints.h"
#include "printouts/NotesPrint.h"
#include "printouts/RegListPrints.h"
#include "printouts/RegPrintShared.h"
#include "printouts/RegSheetPrints.h"
#include "printouts/TeamCardPrints.h"

namespace kalv {

// Sets up two areas: `body_` on the page for frames and options, and `foot_` pinned below it for
// buttons. Both must exist before a derived constructor adds anything. The menu button is made
// here, so it comes before the derived screen's print buttons. A null `promptCaption` leaves out
// the page setup check box, as the notes screen does.
RegistrationPrintScreen::RegistrationPrintScreen(Session& s, std::string name, const std::string& caption,
                                                 const char* menuCaption, const char* promptCaption)
    : KalvScreen(s, std::move(name), caption) {
  body_ = new QVBoxLayout(page());
  foot_ = new QGridLayout;
  pinBelow(foot_);
  if (promptCaption) {
    auto* frame = new QGroupBox(page());
    auto* lay = new QVBoxLayout(frame);
    prompt_ = Check(frame, "chkPrompt", promptCaption);
    lay->addWidget(prompt_);
    body_->addWidget(frame);
  }
  QPushButton* menu = footButton("cmdMainMenu", menuCaption);
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

// Places buttons row by row, four to a row, from the running count: count 5 gives row 5 / 4 = 1
// and column 5 % 4 = 1. A button put into `foot_` without going through here would not be counted,
// and the next one could land on the same cell.
QPushButton* RegistrationPrintScreen::footButton(const char* name, const char* caption) {
  QPushButton* b = Button(this, name, caption);
  constexpr int kFootColumns = 4;
  foot_->addWidget(b, footCount_ / kFootColumns, footCount_ % kFootColumns);
  ++footCount_;
  return b;
}

// The connection keeps its own copy of `job`, since the parameter is gone long before the first
// click. The same job runs again at each click, so it must read the controls when called, not when
// it is built.
QPushButton* RegistrationPrintScreen::printButton(const char* name, const char* caption,
                                                  std::function<void(Printer&)> job) {
  QPushButton* b = footButton(name, caption);
  connect(b, &QPushButton::clicked, this, [this, job] { printRun(job); });
  return b;
}

QCheckBox* RegistrationPrintScreen::checkBox(QVBoxLayout* into, const char* name, const char* caption) {
  QCheckBox* c = Check(page(), name, caption);
  into->addWidget(c);
  return c;
}

QLineEdit* RegistrationPrintScreen::rangeBox(QVBoxLayout* into, const char* name, const char* label) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(label, page()));
  QLineEdit* e = Box(page(), name);
  row->addWidget(e);
  into->addLayout(row);
  return e;
}

// The orientation is set before the job starts, so a job may still choose another one. The inner
// lambda holds `job` by reference and must not be kept beyond this call.
void RegistrationPrintScreen::printRun(const std::function<void(Printer&)>& job) {
  PrintAndReturn(*this, [&job](Printer& p) {
    p.setOrientation(Orientation::Portrait);
    job(p);
  });
}

// Checks or unchecks one option from code. Qt refuses to uncheck the checked button of an
// exclusive group, so exclusivity is lifted for the change; without that, a group could never be
// shown with nothing selected. While it is lifted, checking one button does not uncheck the
// others, so callers go through all ids of the group. An id without a button is ignored. No
// idClicked signal results, so the tournament is not written.
void SetRegOption(QButtonGroup* g, int id, bool on) {
  QAbstractButton* b = g->button(id);
  if (!b || b->isChecked() == on) return;
  g->setExclusive(false);
  b->setChecked(on);
  g->setExclusive(true);
}

namespace {

// Returns the frame's inner layout, not the frame, so callers can add to it directly. Controls
// that were created on the page move under the frame when Qt puts them into this layout.
QVBoxLayout* framed(QWidget* parent, QVBoxLayout* into, const char* title) {
  auto* box = new QGroupBox(CaptionText(title), parent);
  auto* lay = new QVBoxLayout(box);
  into->addWidget(box);
  return lay;
}

}  // namespace

// ---- School list ----

class frm2PrintSchools : public RegistrationPrintScreen {
 public:
  // Both buttons print the same list and differ only in the layout constant they pass.
  explicit frm2PrintSchools(Session& s)
      : RegistrationPrintScreen(s, "frm2PrintSchools", "Print List of Schools", "Cancel and Return to Main Menu",
                                "Display the Printer Page Setup Screen") {
    printButton("cmdPackets", "Print For Tournament Packets",
                [this](Printer& p) { PrintSchoolList(t(), p, kPacketLayout); });
    printButton("cmdTab", "Print With Numbers and Regions",
                [this](Printer& p) { PrintSchoolList(t(), p, kTabRoomLayout); });
    body_->addStretch();
  }
  bool showsMenuAfterDeactivation() const override { return true; }
};
KALV_REGISTER_SCREEN(frm2PrintSchools)

// ---- Registration sheets ----

class frm2RegSheets : public RegistrationPrintScreen {
 public:
  explicit frm2RegSheets(Session& s)
      : RegistrationPrintScreen(s, "frm2RegSheets", "Print Registration Sheets", "Cancel and Return to Main Menu",
                                "Display Printer Page Setup Screen") {
    QVBoxLayout* include = framed(page(), body_, "Include which of the following items?");
    const char* captions[] = {"Print receipt (blank if financial data has not been entered)",
                              "Automatically date the receipts (blank line to write in the date otherwise).",
                              "List \"Rounds Off\" for Judges (prelims only)", "List \"Rounds Commited\" for judges"};
    // The object names run from Check10 to Check13. The order of the captions is binding, because
    // options() reads the boxes by index: 0 receipt, 1 automatic date, 2 rounds off, 3 rounds
    // committed.
    for (int i = 0; i < 4; ++i)
      checks_[i] = checkBox(include, QStringLiteral("Check1%1").arg(i).toLatin1().constData(), captions[i]);
    QVBoxLayout* range = framed(page(), body_, "");
    start_ = rangeBox(range, "txtRange0", "Start At:");
    end_ = rangeBox(range, "txtRange1", "End At:");
    QVBoxLayout* message =
        framed(page(), body_, "If you wish to have a short message appear at the bottom, type it below:");
    message_ = new QPlainTextEdit(page());
    message_->setObjectName("txtMessage");
    message_->setMaximumHeight(120);
    message->addWidget(message_);
    body_->addStretch();
    printButton("cmdAll", "Print All Schools", [this](Printer& p) {
      RegSheetOptions o = options();
      PrintRegistrationSheets(t(), p, o);
    });
    // Only this button reads the two range boxes. The All button leaves rangeStart and rangeEnd as
    // RegSheetOptions sets them, whatever has been typed.
    printButton("cmdRange", "Print Only Schools in the Range Below", [this](Printer& p) {
      RegSheetOptions o = options();
      ReadSheetRange(fromQt(start_->text()), fromQt(end_->text()), o.rangeStart, o.rangeEnd);
      PrintRegistrationSheets(t(), p, o);
    });
  }
  // Puts every control back to its default at each activation, so a message or range typed earlier
  // is not kept.
  void onActivated() override {
    for (QCheckBox* c : checks_) c->setChecked(true);
    start_->setText("401");
    end_->setText("800");
    message_->clear();
    QFont small = message_->font();
    small.setPointSize(8);
    // The casts give the list a single element type; a braced list of mixed pointer types would
    // not compile here.
    for (QWidget* w : {static_cast<QWidget*>(message_), static_cast<QWidget*>(start_), static_cast<QWidget*>(end_)})
      w->setFont(small);
  }

 private:
  // Called inside the print jobs, so `now` is the moment of printing rather than the moment the
  // screen was opened.
  RegSheetOptions options() const {
    RegSheetOptions o;
    o.receipt = checks_[0]->isChecked();
    o.autoDate = checks_[1]->isChecked();
    o.roundsOff = checks_[2]->isChecked();
    o.roundsCommitted = checks_[3]->isChecked();
    // Qt separates lines with a bare LF; the print options get CR LF. "a", LF, "b" becomes "a", CR
    // LF, "b", and no break is added at the end.
    o.message = fromQt(message_->toPlainText().replace("\n", "\r\n"));
    o.now = QDateTime::currentDateTime();
    return o;
  }
  QCheckBox* checks_[4] = {};
  QLineEdit* start_ = nullptr;
  QLineEdit* end_ = nullptr;
  QPlainTextEdit* message_ = nullptr;
};
KALV_REGISTER_SCREEN(frm2RegSheets)

// ---- Contestant lists ----

class frm2PrintTeams : public RegistrationPrintScreen {
 public:
  explicit frm2PrintTeams(Session& s)
      : RegistrationPrintScreen(s, "frm2PrintTeams", "Print List of Contestants", "Cancel and Return to Main Menu",
                                "Display Printer Page Setup") {
    divisions_ = OptionFrame(page(), body_, "Division?", "optDiv%1", {"Div 1", "Div 2", "Div 3", "Div 4", "ALL"});
    numbers_ = checkBox(body_, "chkNumbers", "Print Contestants in Team Number Order Instead of Alphabetical Order");
    body_->addStretch();
    // Ids 0 to 3 stand for divisions 1 to 4, and id 4 (ALL) is stored as 0: a click on Div 3 has
    // id 2 and stores 3. Only user clicks arrive here, so the SetRegOption calls in onActivated do
    // not write back.
    connect(divisions_, &QButtonGroup::idClicked, this,
            [this](int id) { t().CurrentDivision = static_cast<Int>(id == 4 ? 0 : id + 1); });
    printButton("cmdPrintTourn", "Print Contestant List for Tournament Packets",
                [this](Printer& p) { PrintContestantList(t(), p, options(kPacketLayout)); });
    printButton("cmdPrintTab", "Print Contestant List for Tab Room",
                [this](Printer& p) { PrintContestantList(t(), p, options(kTabRoomLayout)); });
    // Uses footButton instead of printButton because a text file is written and no printer is
    // needed. `written` is set only after the write has returned, so a write that ends in an
    // exception does not lead back to the menu.
    QPushButton* district = footButton("Command1", "NDT District Textfile");
    connect(district, &QPushButton::clicked, this, [this] {
      bool written = false;
      guarded([&] {
        WriteDistrictTeamFile(t(), options(kPacketLayout));
        written = true;
      });
      if (written) returnToMenu();
    });
  }
  // In a one-division tournament a stored 0 (ALL) is replaced by 1 before the buttons are set.
  // Buttons for divisions the tournament lacks are disabled: with a DivisionCount of 2, i = 1
  // passes 2 > 1 and i = 2 fails. Div 1 is enabled in any case.
  void onActivated() override {
    Tournament& tr = t();
    if (tr.DivisionCount == 1) tr.CurrentDivision = 1;
    const int d = tr.CurrentDivision;
    for (int i = 0; i < 4; ++i) {
      SetRegOption(divisions_, i, d == i + 1);
      divisions_->button(i)->setEnabled(i == 0 || tr.DivisionCount > i);
    }
    SetRegOption(divisions_, 4, d == 0);
  }

 private:
  ContestantListOptions options(int layout) {
    ContestantListOptions o;
    const int id = divisions_->checkedId();
    // Checked id 2 gives division 3 and id 4 gives 0 for ALL. With nothing checked the id is -1
    // and the tournament's own value is used, which happens when that value matched no button on
    // activation.
    o.division = id == 4 ? 0 : id >= 0 ? id + 1 : t().CurrentDivision;
    o.layout = layout;
    o.numberOrder = numbers_->isChecked();
    return o;
  }
  QButtonGroup* divisions_ = nullptr;
  QCheckBox* numbers_ = nullptr;
};
KALV_REGISTER_SCREEN(frm2PrintTeams)

// ---- Team cards ----

class frm2PrintTeamCards : public RegistrationPrintScreen {
 public:
  // The three print buttons start from the same options() and differ only in how they narrow it:
  // not at all, to one division, or to a range of team numbers. The division and the range are
  // never combined.
  explicit frm2PrintTeamCards(Session& s)
      : RegistrationPrintScreen(s, "frm2PrintTeamCards", "Print Team Cards", "Cancel and Return to Main Menu",
                                "Display Printer Page Setup") {
    ratings_ = checkBox(body_, "chkRatings", "Include Team Ratings?");
    QVBoxLayout* division = framed(page(), body_, "In case you wish to limit printing to a single division:");
    divisions_ = OptionFrame(page(), division, "", "radDiv%1", {"Div 1", "Div 2", "Div 3", "Div 4"});
    QVBoxLayout* range = framed(page(), body_, "In case you wish to limit printing to a numerical range:");
    start_ = rangeBox(range, "txtRange0", "Start At:");
    end_ = rangeBox(range, "txtRange1", "End At:");
    body_->addStretch();
    printButton("cmdPrintAll", "Print ALL Team Cards", [this](Printer& p) {
      TeamCardOptions o = options();
      PrintTeamCards(t(), p, o);
    });
    printButton("cmdPrintDiv", "Print All Teams in the Division Clicked Below", [this](Printer& p) {
      TeamCardOptions o = options();
      // With no division clicked, checkedId() is -1 and d becomes 0. The options then stay as they
      // are, and the run is the same as for the button that prints all cards.
      const int d = divisions_->checkedId() + 1;
      if (d >= 1) o.division = o.firstDivision = o.lastDivision = d;
      PrintTeamCards(t(), p, o);
    });
    printButton("cmdPrintRange", "Print All Teams in the Range Selected Below", [this](Printer& p) {
      TeamCardOptions o = options();
      ReadNumberRange(t().MaxTeam, fromQt(start_->text()), fromQt(end_->text()), o.firstTeam, o.lastTeam);
      PrintTeamCards(t(), p, o);
    });
  }
  // No division is preselected, so the division button narrows the run only after the user has
  // clicked one. The range starts out as 1 to MaxTeam.
  void onActivated() override {
    Tournament& tr = t();
    start_->setText("1");
    end_->setText(QString::fromStdString(Trim(Str(tr.MaxTeam))));
    for (int i = 0; i < kMaxDivision; ++i) {
      SetRegOption(divisions_, i, false);
      divisions_->button(i)->setEnabled(i == 0 || tr.DivisionCount > i);
    }
    ratings_->setChecked(true);
  }

 private:
  // Raises the last division to the maximum so that a run is not limited by division; the fields
  // not set here keep the struct's defaults.
  TeamCardOptions options() const {
    TeamCardOptions o;
    o.lastDivision = kMaxDivision;
    o.ratings = ratings_->isChecked();
    return o;
  }
  QCheckBox* ratings_ = nullptr;
  QButtonGroup* divisions_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* end_ = nullptr;
};
KALV_REGISTER_SCREEN(frm2PrintTeamCards)

// ---- Judge lists ----

class frm2PrintJudges : public RegistrationPrintScreen {
 public:
  // The screen has no choices to refresh, so it needs no onActivated. The grid's date and time are
  // taken inside the job, at each click.
  explicit frm2PrintJudges(Session& s)
      : RegistrationPrintScreen(s, "frm2PrintJudges", "Print List of Judges", "Cancel and Return to Main Menu",
                                "Display Printer Page Setup") {
    body_->addStretch();
    printButton("cmdPrintShort", "Print List of Judge Names", [this](Printer& p) { PrintJudgeNames(t(), p); });
    printButton("cmdPrintColumns", "Print Judges By Column", [this](Printer& p) { PrintJudgeColumns(t(), p); });
    printButton("cmdPrintAll", "Print ALL Judge Information",
                [this](Printer& p) { PrintJudgeGrid(t(), p, QDateTime::currentDateTime()); });
  }
};
KALV_REGISTER_SCREEN(frm2PrintJudges)

// ---- Judge cards ----

class frm2PrintJudgeCards : public RegistrationPrintScreen {
 public:
  explicit frm2PrintJudgeCards(Session& s)
      : RegistrationPrintScreen(s, "frm2PrintJudgeCards", "Print Judge Cards", "Cancel and Return to Main Menu",
                                "Display Printer Page Setup") {
    ratings_ = checkBox(body_, "chkRatings", "Include Judge Ratings on Cards");
    QVBoxLayout* range = framed(page(), body_, "Limit printing of cards to a numerical range?");
    start_ = rangeBox(range, "txtRange0", "Start At:");
    end_ = rangeBox(range, "txtRange1", "End At:");
    QVBoxLayout* round = framed(page(), body_, "Limit to AVAILABLE judges in a single round?");
    rounds_ = OptionFrame(page(), round, "For Which Round?", "optRd%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // "Any Division" takes id 0, so here the id is the division number itself. The contestant and
    // team card screens have no such first button and must add 1.
    divisions_ = OptionFrame(page(), round, "For Which Division?", "optDiv%1",
                             {"Any Division", "Div 1", "Div 2", "Div 3", "Div 4"});
    unused_ = checkBox(round, "chkUnused", "Print UNUSED Judges ONLY");
    body_->addStretch();
    connect(rounds_, &QButtonGroup::idClicked, this, [this](int id) { t().CurrentRound = static_cast<Int>(id + 1); });
    // "Any Division" leaves CurrentDivision as it was. The print job therefore has to look at the
    // checked button as well, and cannot rely on the tournament's value alone.
    connect(divisions_, &QButtonGroup::idClicked, this, [this](int id) {
      if (id >= 1) t().CurrentDivision = static_cast<Int>(id);
    });
    // Makes the job for one button. The selection and the range flag are captured by value because
    // the returned job outlives both this call and `run` itself; everything else is read when the
    // button is clicked.
    auto run = [this](JudgeCardSelection sel, bool typedRange) {
      return [this, sel, typedRange](Printer& p) {
        JudgeCardOptions o;
        o.selection = sel;
        o.rangeStart = 1;
        // The clamp keeps the upper end between 0 and kMaxEntity. A MaxJudge of 0 gives the range
        // 1 to 0, which holds no numbers.
        o.rangeEnd = std::clamp<int>(t().MaxJudge, 0, kMaxEntity);
        if (typedRange)
          ReadNumberRange(t().MaxJudge, fromQt(start_->text()), fromQt(end_->text()), o.rangeStart, o.rangeEnd);
        // Round, division and the two check boxes are filled in for every button, not just for the
        // round selection.
        o.round = t().CurrentRound;
        // A checked id of 1 or more means the click handler has already stored that division, so
        // CurrentDivision is the one shown; otherwise 0 stands for any division.
        o.division = divisions_->checkedId() >= 1 ? t().CurrentDivision : 0;
        o.unusedOnly = unused_->isChecked();
        o.ratings = ratings_->isChecked();
        PrintJudgeCards(t(), p, o);
      };
    };
    printButton("cmdAll", "Print ALL Judge Cards", run(JudgeCardSelection::All, false));
    printButton("cmdExtra", "Print Cards for EXTRA Round Judges Only", run(JudgeCardSelection::ExtraRounds, false));
    printButton("cmdHired", "Print Cards for HIRED Judges Only", run(JudgeCardSelection::Hired, false));
    printButton("cmdRange", "Print Judge Cards for the Range Below", run(JudgeCardSelection::All, true));
    printButton("cmdRound", "Print Judge Cards for Selected Round or Division",
                run(JudgeCardSelection::AvailableInRound, false));
  }
  // A round outside 1 to kMaxRound is corrected in the tournament before the buttons are set, so
  // that one of them matches. The division always goes back to "Any Division", while the
  // tournament's CurrentDivision is left alone.
  void onActivated() override {
    Tournament& tr = t();
    unused_->setChecked(true);
    ratings_->setChecked(true);
    if (tr.CurrentRound < 1 || tr.CurrentRound > kMaxRound) tr.CurrentRound = 1;
    for (int i = 0; i < kMaxRound; ++i) SetRegOption(rounds_, i, tr.CurrentRound == i + 1);
    for (int i = 0; i <= kMaxDivision; ++i) SetRegOption(divisions_, i, i == 0);
    start_->setText("1");
    end_->setText(QString::fromStdString(Trim(Str(tr.MaxJudge))));
  }

 private:
  QCheckBox* ratings_ = nullptr;
  QCheckBox* unused_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* end_ = nullptr;
  QButtonGroup* rounds_ = nullptr;
  QButtonGroup* divisions_ = nullptr;
};
KALV_REGISTER_SCREEN(frm2PrintJudgeCards)

// ---- Room lists ----

class frm2PrintRooms : public RegistrationPrintScreen {
 public:
  // As on the judge list screen, nothing has to be refreshed on activation, and the grid is
  // stamped with the time of the click.
  explicit frm2PrintRooms(Session& s)
      : RegistrationPrintScreen(s, "frm2PrintRooms", "Print List of Rooms", "Cancel Printing and Return to Main Menu",
                                "Display Printer Page Setup") {
    body_->addStretch();
    printButton("cmdPrintPart", "Print List of Room Names and Numbers", [this](Printer& p) { PrintRoomNames(t(), p); });
    printButton("cmdPrintAll", "Print ALL Room Information",
                [this](Printer& p) { PrintRoomGrid(t(), p, QDateTime::currentDateTime()); });
  }
};
KALV_REGISTER_SCREEN(frm2PrintRooms)

// ---- Notes ----

class frm2NotesPrint : public RegistrationPrintScreen {
 public:
  explicit frm2NotesPrint(Session& s)
      : RegistrationPrintScreen(s, "frm2NotesPrint", "Print Notes", "Main Menu", nullptr) {
    QVBoxLayout* frame = framed(page(), body_, "Round Specific Notes  ");
    limit_ = checkBox(frame, "chkLimit", "Limit Any Notes Printed To the Round Indicated Below");
    rounds_ = OptionFrame(page(), frame, "Round?", "optRd%1", {"1", "2", "3", "4", "5", "6", "7", "8"});
    body_->addStretch();
    connect(rounds_, &QButtonGroup::idClicked, this, [this](int id) { t().CurrentRound = static_cast<Int>(id + 1); });
    // Makes a job that prints the given kinds one after another on the same printer, in list
    // order. The list is captured by value since it is a temporary at the calls below.
    auto kinds = [this](std::vector<NotesKind> list) {
      return [this, list](Printer& p) {
        // The fields are filled by position: the limit flag, the round, the time. One struct
        // serves the whole list, so with "Print All Notes" all three kinds carry the same time.
        // The round is passed even when the limit box is off.
        NotesOptions o{limit_->isChecked(), t().CurrentRound, QDateTime::currentDateTime()};
        for (NotesKind k : list) PrintNotes(t(), p, k, o);
      };
    };
    printButton("cmdTeam", "Print All Team Notes", kinds({NotesKind::Teams}));
    printButton("cmdJudge", "Print All Judge Notes", kinds({NotesKind::Judges}));
    printButton("cmdRoom", "Print All Room Notes", kinds({NotesKind::Rooms}));
    printButton("cmdAll", "Print All Notes", kinds({NotesKind::Teams, NotesKind::Judges, NotesKind::Rooms}));
  }
  bool unloadsOnDeactivation() const override { return false; }
  // Refreshes only the round buttons. The limit box is not touched, so its state carries over from
  // one activation of the same screen object to the next.
  void onActivated() override {
    Tournament& tr = t();
    if (tr.CurrentRound < 1 || tr.CurrentRound > kMaxRound) tr.CurrentRound = 1;
    for (int i = 0; i < 8; ++i) SetRegOption(rounds_, i, tr.CurrentRound == i + 1);
  }

 private:
  QCheckBox* limit_ = nullptr;
  QButtonGroup* rounds_ = nullptr;
};
KALV_REGISTER_SCREEN(frm2NotesPrint)

}  // namespace kalv
