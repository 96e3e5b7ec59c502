#pragma once
// Every message box, question and file dialog of the program goes through
// this service, so that tests can answer them without a window. Texts are
// data text (Windows-1252); the Qt implementation converts at the edge.

#include <optional>
#include <string>

namespace kalv {

enum class Icon { None, Critical, Exclamation, Information, Question };

class DialogService {
 public:
  virtual ~DialogService() = default;
  // A message with an OK button.
  virtual void message(const std::string& text, Icon icon = Icon::None) = 0;
  // A question with Yes and No buttons; true for Yes.
  virtual bool askYesNo(const std::string& text, Icon icon = Icon::None) = 0;
  // A line of text typed by the operator; nullopt when cancelled.
  virtual std::optional<std::string> inputText(const std::string& prompt, const std::string& initial) = 0;
  // File dialogs; nullopt when cancelled (an ordinary outcome).
  virtual std::optional<std::string> openFileName(const std::string& title, const std::string& filter) = 0;
  virtual std::optional<std::string> saveFileName(const std::string& title, const std::string& filter) = 0;
  virtual std::optional<std::string> chooseFolder(const std::string& title) = 0;
  // Ends the program at once: no screen's closing steps run.
  [[noreturn]] virtual void endProgram() = 0;
};

// The Qt implementation used by the program.
class QtDialogService : public DialogService {
 public:
  void message(const std::string& text, Icon icon) override;
  bool askYesNo(const std::string& text, Icon icon) override;
  std::optional<std::string> inputText(const std::string& prompt, const std::string& initial) override;
  std::optional<std::string> openFileName(const std::string& title, const std::string& filter) override;
  std::optional<std::string> saveFileName(const std::string& title, const std::string& filter) override;
  std::optional<std::string> chooseFolder(const std::string& title) override;
  [[noreturn]] void endProgram() override;
};

// The title every message box carries.
inline constexpr const char* kProgramTitle = "KALV";

}  // namespace kalv
