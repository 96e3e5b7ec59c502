/*
 * Passes a save-dialog request to the dialog service, first recording the offered name in one
 * shared static, so it stays readable even after a cancelled dialog.
 */
#include "data/OfferedSaveDialog.h"

namespace kalv {

namespace {
std::string& lastOffered() {
  static std::string name;
  return name;
}
}  // namespace

std::optional<std::string> SaveFileOffered(DialogService& dialogs, const std::string& title, const std::string& filter,
                                           const std::string& offeredName) {
  lastOffered() = offeredName;
  return dialogs.saveFileOffered(title, filter, offeredName);
}

const std::string& LastOfferedFileName() { return lastOffered(); }

}  // namespace kalv
