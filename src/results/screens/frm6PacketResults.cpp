/*
 * Prints the packet pages of a division and offers the result files and smaller reports that go
 * with them. A change of division or round recomputes the standings and then sets the page range
 * back to all pages. The slider values are the packet format, which is stored before packet pages
 * print, with the disk copy, on restore and at unload. An action that has already stored it leaves
 * through leaveStored, so that the same format is not saved twice. Options of the smaller reports
 * are read from the controls when their job runs.
 */
#include "results/screens/frm6PacketResults.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "data/Codec.h"
#include "data/Dialogs.h"
#include "data/PageHeaders.h"
#include "data/SaveOperation.h"
#include "data/screens/ScreenKit.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "exchange/XmlExport.h"
#include "results/ResultFiles.h"
#include "results/StandingsLines.h"
#include "results/screens/StandingsScreens.h"
#include "standings/Standings.h"

namespace kalv {

namespace {

// Starts at 10, the full size that the restore button also sets. The label takes column 0 of the
// row and the slider column 1.
QSlider* PacketSlider(QWidget* owner, QGridLayout* into, int row, const char* name, const char* caption) {
  auto* label = new QLabel(caption, owner);
  auto* slider = new QSlider(Qt::Horizontal, owner);
  slider->setObjectName(name);
  slider->setRange(0, 10);
  slider->setValue(10);
  slider->setTickPosition(QSlider::TicksBelow);
  into->addWidget(label, row, 0);
  into->addWidget(slider, row, 1);
  return slider;
}

// Qt reports -1 when no button of a group is selected; the caller says which id that stands for.
int PacketCheckedId(const QButtonGroup* g, int fallback) {
  const int id = g->checkedId();
  return id < 0 ? fallback : id;
}

}  // namespace

frm6PacketResults::frm6PacketResults(Session& s) : KalvScreen(s, "frm6PacketResults", "Print Results for Packets") {
  QWidget* body = page();
  auto* columns = new QHBoxLayout(body);
  auto* left = new QVBoxLayout;
  auto* middle = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(middle);
  columns->addLayout(right);

  // Left: the packets.
  divisions_ = new DivisionFrame(t(), body);
  rounds_ = new RoundFrame(t(), body, "Thru Round?");
  left->addWidget(divisions_);
  left->addWidget(rounds_);
  auto* proceed = Button(body, "cmdProceed", "Print ALL Packet Pages for the Division");
  left->addWidget(proceed);
  omitSeeds_ = Check(body, "chkOmitSeeds", "Omit Printing of Speakers + Seeds on Result Sheet");
  left->addWidget(omitSeeds_);
  // The holder groups the range boxes with their print button, so that all of them can be hidden
  // as one widget.
  auto* rangeHolder = new QWidget(body);
  auto* rangeLay = new QVBoxLayout(rangeHolder);
  rangeLay->setContentsMargins(0, 0, 0, 0);
  std::tie(pageFrom_, pageTo_) = RangeFrame(rangeHolder, rangeLay, "Do you wish to limit the range of pages printed?");
  pageFrom_->setObjectName("txtPage0");
  pageTo_->setObjectName("txtPage1");
  results::SelectAllOnFocus(pageFrom_);
  results::SelectAllOnFocus(pageTo_);
  auto* range = Button(rangeHolder, "Command2", "Print Only the Packet Pages Shown Below");
  rangeLay->addWidget(range);
  left->addWidget(rangeHolder);
  prompt_ = results::CheckFrame(body, left, "Frame2", "", "chkPrompt", {"Display Printer Setup"})[0];
  // CheckFrame named the box chkPrompt0; this gives it the name without the number.
  prompt_->setObjectName("chkPrompt");
  auto* sliders = new QGroupBox("Printing Problems?  Try reducing the height or width of the print", body);
  sliders->setObjectName("Frame3");
  auto* sliderLay = new QGridLayout(sliders);
  height_ = PacketSlider(sliders, sliderLay, 0, "Slider1", "Printout Height");
  width_ = PacketSlider(sliders, sliderLay, 1, "Slider2", "Printout Width");
  auto* restore = Button(sliders, "Command3", "Restore Default Printer Format for Results");
  sliderLay->addWidget(restore, 2, 0, 1, 2);
  left->addWidget(sliders);
  left->addStretch();

  // Middle: the files and the NDT report.
  auto* files = new QGroupBox(body);
  files->setObjectName("Frame5");
  auto* filesLay = new QVBoxLayout(files);
  auto* diskCopy = Button(files, "Command1", "Click Here to Create a Disk Copy of Prelim and Elim Results");
  auto* diskNote = new QLabel("The copy is the text file ResultD1 (for division one) in the KALVData folder.", files);
  diskNote->setWordWrap(true);
  auto* xml = Button(files, "cmdNedMake", "Click Here to Create a Universal Data Structure file");
  auto* xmlNote = new QLabel("The file TourneyData.xml is written to the KALVData folder for web posting.", files);
  xmlNote->setObjectName("lblXml");
  xmlNote->setWordWrap(true);
  filesLay->addWidget(diskCopy);
  filesLay->addWidget(diskNote);
  filesLay->addWidget(xml);
  filesLay->addWidget(xmlNote);
  middle->addWidget(files);
  auto* ndt = Button(body, "cmdNDTReport", "NDT Progress Rpt");
  middle->addWidget(ndt);
  auto* ndtFrame = new QWidget(body);
  auto* ndtLay = new QHBoxLayout(ndtFrame);
  ndtLay->setContentsMargins(0, 0, 0, 0);
  alpha_ = OptionFrame(ndtFrame, ndtLay, "", "optAlpha%1", {"Alpha", "Random"}, {.column = true});
  // The ids follow the caption order and index kSizes in ndtOptions(), so the two lists must
  // change together.
  font_ = OptionFrame(ndtFrame, ndtLay, "", "optFont%1", {"5", "6", "7", "9"}, {.column = true});
  middle->addWidget(ndtFrame);
  auto* transfer = Button(body, "Command4", "Save Results to TranNet.txt in the KALVData Folder");
  middle->addWidget(transfer);
  middle->addStretch();

  // Right: the check sheet and the evidence notice.
  auto* check = new QGroupBox("Print Round Check", body);
  check->setObjectName("Frame4");
  auto* checkLay = new QVBoxLayout(check);
  auto* checkRow = new QHBoxLayout;
  // Ids count from 0, so "Check Rd 1" is id 0 and checkOptions() adds 1.
  checkRound_ = OptionFrame(check, checkRow, "", "optCheckRd%1",
                            {"Check Rd 1", "Check Rd 2", "Check Rd 3", "Check Rd 4", "Check Rd 5", "Check Rd 6",
                             "Check Rd 7", "Check Rd 8", "Check Rd 9"},
                            {.column = true});
  // Id 4, the last caption, means all divisions; both checkOptions() and the default in
  // onActivated() rely on that place.
  checkDivision_ =
      OptionFrame(check, checkRow, "", "optCheckDiv%1",
                  {"Div 1 Check", "Div 2 Check", "Div 3 Check", "Div 4 Check", "All Divisions"}, {.column = true});
  checkOrder_ =
      OptionFrame(check, checkRow, "", "optCheckOrder%1", {"Aff Team Order", "Judge Order"}, {.column = true});
  checkLay->addLayout(checkRow);
  auto* printCheck = Button(check, "cmdPrintCheck", "Print Check Sheet");
  checkLay->addWidget(printCheck);
  right->addWidget(check);

  moves_ = new QGroupBox("NDT Room Move Notification", body);
  moves_->setObjectName("frmNDTMoves");
  auto* movesLay = new QVBoxLayout(moves_);
  night_ = results::LabelledBox(moves_, movesLay, "lblNight", "Move Notice for Which Night?", "txtWhichNight");
  instructions_ = results::LabelledBox(moves_, movesLay, "lblInstructions",
                                       "Type Instructions Here for Move Notice:", "txtInstructions");
  noticeRound_ = results::LabelledBox(
      moves_, movesLay, "lblRound",
      "Notification for Which Upcoming Round (This round must be scheduled in your computer)", "txtRound");
  // The long caption wraps and the building frames stand one above the
  // other, so that the frame fits beside the other columns.
  FitNote(moves_->findChild<QLabel*>("lblRound"), 300);
  auto* buildings = new QVBoxLayout;
  const char* titles[] = {"First Building Location", "Second Building Location", "Second Building Location"};
  for (int k = 0; k < 3; ++k) {
    auto* frame = new QGroupBox(titles[k], moves_);
    frame->setObjectName(QStringLiteral("Frame8%1").arg(k));
    auto* lay = new QGridLayout(frame);
    // The temporary byte array behind constData() lives until the end of the statement, so the
    // name stays valid while Box runs.
    building_[k] = Box(frame, QStringLiteral("txtBuilding%1").arg(k).toLatin1().constData());
    place_[k] = Box(frame, QStringLiteral("txtRoom%1").arg(k).toLatin1().constData());
    lay->addWidget(new QLabel("Which Building Number?", frame), 0, 0);
    lay->addWidget(building_[k], 0, 1);
    lay->addWidget(new QLabel("Place of Evidence Storage", frame), 1, 0);
    lay->addWidget(place_[k], 1, 1);
    buildings->addWidget(frame);
  }
  movesLay->addLayout(buildings);
  auto* notify = Button(moves_, "txtDoNotify", "Print the Evidence Location Storage Instruction");
  movesLay->addWidget(notify);
  right->addWidget(moves_);
  right->addStretch();

  auto* menu = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  pinBelow(menu);

  // Widgets that onActivated() hides for formats P and K. For the printer prompt it is the
  // surrounding frame that is listed, so that no empty frame stays behind.
  hiddenForThreeSpeakers_ = {diskCopy, xml,     ndt,   check,       ndtFrame,
                             xmlNote,  sliders, files, rangeHolder, prompt_->parentWidget()};

  connect(divisions_, &DivisionFrame::changed, this, [this](int) { refreshStandingsAndPages(); });
  connect(rounds_, &RoundFrame::changed, this, [this](int r) {
    // The choice goes into the tournament before the refresh, because ComputeStandings is given
    // nothing but the tournament. scannedRound_ is the round that the scan found at activation.
    results::ThroughRoundChosen(t(), r, scannedRound_);
    refreshStandingsAndPages();
  });
  connect(proceed, &QPushButton::clicked, this, [this] {
    // Counts the pages afresh, so the full print covers the current number of pages. It also
    // overwrites a range typed into the boxes.
    showPageRange();
    printPages(1, pageCount_, omitSeeds_->isChecked());
  });
  connect(range, &QPushButton::clicked, this, [this] {
    // The range goes out as typed, without a new count, and with false for the omit choice: that
    // check box acts on the full print only.
    printPages(results::LimitOf(fromQt(pageFrom_->text())), results::LimitOf(fromQt(pageTo_->text())), false);
  });
  connect(restore, &QPushButton::clicked, this, [this] {
    // The sliders are set first because packetFormat() reads the values to store from them.
    height_->setValue(10);
    width_->setValue(10);
    guarded([this] { results::SavePacketPrintFormat(t(), packetFormat()); });
  });
  connect(diskCopy, &QPushButton::clicked, this, [this] {
    // The text copy and the packets' format: one save, which the leaving
    // does not make again.
    bool written = false;
    guarded([&] {
      // Both writes belong to one save, committed after the second. The flag is set last, so if
      // either write or the commit throws, the screen is not left.
      SaveOperation save(t());
      results::WriteResultsTextFile(t(), false);
      results::SavePacketPrintFormat(t(), packetFormat());
      save.commit();
      written = true;
    });
    if (written) leaveStored();
  });
  connect(xml, &QPushButton::clicked, this, [this] { guarded([this] { UDSMaKer(t(), dialogs()); }); });
  connect(ndt, &QPushButton::clicked, this, [this] {
    // ndtOptions() is called inside the job, so the choices are read when printing starts and not
    // at the click. The result is not used, and the screen stays open afterwards.
    PrintOnChosenPrinter(*this, [this](Printer& p) { results::PrintNdtProgressReport(t(), p, ndtOptions()); });
  });
  connect(printCheck, &QPushButton::clicked, this, [this] {
    // Unlike the NDT report and the evidence notice, the check sheet goes back to the menu once it
    // is printed.
    PrintAndReturn(*this, [this](Printer& p) { results::PrintRoundCheckSheet(t(), p, checkOptions()); });
  });
  connect(transfer, &QPushButton::clicked, this,
          [this] { guarded([this] { results::WriteTransferResultsFile(t()); }); });
  connect(notify, &QPushButton::clicked, this, [this] {
    PrintOnChosenPrinter(*this, [this](Printer& p) { results::PrintEvidenceStorageNotice(t(), p, evidenceNotice()); });
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm6PacketResults::onActivated() {
  const char format = TournamentFormat(t());
  // The room move frame is shown only when the format character is the digit 5.
  moves_->setVisible(ValInt(std::string(1, format)) == 5);
  omitSeeds_->setChecked(false);
  // The defaults.
  const results::PacketFormat f = results::ReadPacketPrintFormat(t());
  // Keeps a stored value inside the slider's range: 14 would become 10.
  height_->setValue(std::clamp(f.height, 0, 10));
  width_->setValue(std::clamp(f.width, 0, 10));
  // The scan must come before the lines below: scannedRound_ is taken from CurrentRound after it,
  // and the round frame shows the ThroughRound default that it sets. The standings and pages are
  // then worked out for that round.
  results::ScanRounds(t(), true);
  scannedRound_ = t().CurrentRound;
  divisions_->refresh();
  results::ShowThroughRound(rounds_, t());
  refreshStandingsAndPages();
  // Rounds count from 1 and button ids from 0, so current round 3 selects id 2, "Check Rd 3".
  SetOption(checkRound_, t().CurrentRound - 1, true);
  // The sheet starts on all divisions (id 4) in judge order (id 1).
  SetOption(checkDivision_, 4, true);
  SetOption(checkOrder_, 1, true);
  t().ListCursor = kSmallHeaderCode;
  SetOption(alpha_, 0, true);
  // Id 3 is the last caption, size 9.
  SetOption(font_, 3, true);
  const bool threeSpeakers = format == 'P' || format == 'K';
  for (QWidget* w : hiddenForThreeSpeakers_) w->setVisible(!threeSpeakers);
}

// Serves the ways out that have not stored the format themselves, such as the menu button.
void frm6PacketResults::saveOnUnload() { results::SavePacketPrintFormat(t(), packetFormat()); }

void frm6PacketResults::refreshStandingsAndPages() {
  // The standings come first, so that the page count below is taken from the tournament after they
  // have been recomputed.
  guarded([this] { ComputeStandings(t()); });
  showPageRange();
}

void frm6PacketResults::showPageRange() {
  // The count is kept for the full print, and the boxes are set to the whole range, replacing
  // whatever was typed there.
  pageCount_ = results::PacketPageCount(t());
  pageFrom_->setText("1");
  pageTo_->setText(QString::number(pageCount_));
}

void frm6PacketResults::printPages(int from, int to, bool omitSeeds) {
  // The options carry the width but not the height, which goes only into the stored format.
  const results::PacketOptions options{width_->value(), omitSeeds};
  bool saved = false;
  guarded([&] {
    results::SavePacketPrintFormat(t(), packetFormat());
    saved = true;
  });
  // Without a stored format nothing is printed, so pages never come out with sizes that the
  // tournament does not hold.
  if (!saved) return;
  // The format is stored: the leaving after the pages does not store it again.
  if (PrintOnChosenPrinter(*this, [&](Printer& p) { results::PrintPacketPages(t(), p, from, to, options); }))
    leaveStored();
}

// The order matters: height first, then width, as PacketFormat is filled by position.
results::PacketFormat frm6PacketResults::packetFormat() const { return {height_->value(), width_->value()}; }

results::NdtReportOptions frm6PacketResults::ndtOptions() const {
  static const int kSizes[] = {5, 6, 7, 9};
  // With nothing selected the fallbacks give the random order and size 9. Font id 1 gives size 6,
  // and the clamp keeps the index within the four sizes.
  return {PacketCheckedId(alpha_, 1) == 0, kSizes[std::clamp(PacketCheckedId(font_, 3), 0, 3)]};
}

results::CheckSheetOptions frm6PacketResults::checkOptions() const {
  results::CheckSheetOptions o;
  o.round = PacketCheckedId(checkRound_, 0) + 1;
  const int div = PacketCheckedId(checkDivision_, 0);
  o.allDivisions = div == 4;
  // Ids 1 to 3 are divisions 2 to 4. Id 0, no selection and "All Divisions" give division 1, the
  // last of them with allDivisions set as well.
  o.division = div >= 1 && div <= 3 ? div + 1 : 1;
  // Id 0 is the affirmative team order; with nothing selected the fallback of 1 gives the judge
  // order.
  o.teamOrder = PacketCheckedId(checkOrder_, 1) == 0;
  return o;
}

// The texts are handed on as typed, the round included, with no number read from them here. Index
// k pairs each building with its own storage place.
results::EvidenceNotice frm6PacketResults::evidenceNotice() const {
  results::EvidenceNotice n;
  n.night = fromQt(night_->text());
  n.instructions = fromQt(instructions_->text());
  n.round = fromQt(noticeRound_->text());
  for (int k = 0; k < 3; ++k) {
    n.building[k] = fromQt(building_[k]->text());
    n.place[k] = fromQt(place_[k]->text());
  }
  return n;
}

KALV_REGISTER_SCREEN(frm6PacketResults)

}  // namespace kalv
