#pragma once
// The dialog service of the program: Qt message boxes, input boxes and file
// dialogs over the active window.

#include "data/Dialogs.h"

namespace kalv {

// The Qt implementation used by the program.
class QtDialogService : public DialogService {
 public:
  void message(const std::string& text, Icon icon) override;
  void pathMessage(const PathMessage& m, Icon icon) override;
  bool askYesNo(const std::string& text, Icon icon) override;
  std::optional<std::string> inputText(const std::string& prompt, const std::string& initial) override;
  std::optional<std::string> openFileName(const std::string& title, const std::string& filter) override;
  std::optional<std::string> saveFileName(const std::string& title, const std::string& filter) override;
  std::optional<std::string> saveFileOffered(const std::string& title, const std::string& filter,
                                             const std::string& offeredName) override;
  std::optional<std::string> openFileIn(const std::string& title, const std::string& filter,
                                        const std::string& folder) override;
  std::optional<std::string> chooseFolder(const std::string& title) override;
  [[noreturn]] void endProgram() override;
};

}  // namespace kalv
