#include "data/OfferedSaveDialog.h"

#include <QApplication>
#include <QFileDialog>

#include "data/Win1252.h"

namespace kalv {

namespace {
std::string& lastOffered() {
  static std::string name;
  return name;
}
}  // namespace

std::optional<std::string> SaveFileOffered(DialogService& dialogs, const std::string& title,
                                           const std::string& filter, const std::string& offeredName) {
  lastOffered() = offeredName;
  if (dynamic_cast<QtDialogService*>(&dialogs) == nullptr) return dialogs.saveFileName(title, filter);
  QString f = QFileDialog::getSaveFileName(QApplication::activeWindow(), toQt(title), toQt(offeredName),
                                           toQt(filter), nullptr, QFileDialog::DontConfirmOverwrite);
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

const std::string& LastOfferedFileName() { return lastOffered(); }

}  // namespace kalv
