// KALV: the tab room of a debate tournament.
// The program works on the KALVData folder below the current directory.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "data/RecordFile.h"
#include "data/SaveJournal.h"
#include "data/screens/QtDialogService.h"
#include "data/screens/Screen.h"
#include "data/Win1252.h"
#include "data/shell/screens/frm0DataLoad.h"

namespace {

// Reports a file fault that escaped a screen instead of ending the program.
class KalvApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    try {
      return QApplication::notify(receiver, e);
    } catch (const kalv::FileError& err) {
      kalv::QtDialogService().pathMessage(err.report(), kalv::Icon::Critical);
    } catch (const std::exception& err) {
      QMessageBox::critical(activeWindow(), kalv::kProgramTitle,
                            QString("KALV stopped an action that failed: %1").arg(err.what()));
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  KalvApplication app(argc, argv);
  app.setApplicationName("KALV");
  app.setQuitOnLastWindowClosed(false);

  auto tournament = kalv::makeTournament();
  tournament->rng.seedFromClock();
  kalv::QtDialogService dialogs;
  kalv::Session session{*tournament, dialogs};
  kalv::ScreenManager screens(session);

  auto* startup = static_cast<kalv::frm0DataLoad*>(screens.show("frm0DataLoad"));
  std::string folder = QDir::currentPath().toStdString();
  QTimer::singleShot(0, startup, [startup, folder] { startup->load(folder); });
  // A save is on the disk through its journal at once; its files follow a
  // moment after the last save, when the operator pauses.
  QTimer checkpoint;
  QObject::connect(&checkpoint, &QTimer::timeout, [] { kalv::CheckpointJournalIfIdle(std::chrono::seconds(1)); });
  checkpoint.start(1000);
  const int code = app.exec();
  kalv::CheckpointJournal();
  return code;
}
