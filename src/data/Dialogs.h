#pragma once
// Every message box, question and file dialog of the program goes through
// this service, so that tests can answer them without a window. Texts are
// data text (Windows-1252); the Qt implementation (QtDialogService, on the
// screens side) converts at the edge.

#include <optional>
#include <string>
#include <vector>

namespace kalv {

enum class Icon { None, Critical, Exclamation, Information, Question };

// A message that names files or folders. Its pieces are data text, except the
// paths, which are not data text and are shown as the system gives them:
//   PathMessage().text("KALV could not use the file ").path(p).text(": ...")
class PathMessage {
 public:
  struct Piece {
    std::string text;
    bool isPath = false;
  };
  PathMessage& text(std::string dataText) {
    pieces_.push_back({std::move(dataText), false});
    return *this;
  }
  PathMessage& path(std::string path) {
    pieces_.push_back({std::move(path), true});
    return *this;
  }
  const std::vector<Piece>& pieces() const { return pieces_; }
  // The pieces joined byte for byte.
  std::string joined() const;

 private:
  std::vector<Piece> pieces_;
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // A message with an OK button.
  virtual void message(const std::string& text, Icon icon = Icon::None) = 0;
  // The same for a message that names files or folders; unless a service
  // shows the paths apart, it shows the pieces joined.
  virtual void pathMessage(const PathMessage& m, Icon icon = Icon::None) { message(m.joined(), icon); }
  // A question with Yes and No buttons; true for Yes.
  virtual bool askYesNo(const std::string& text, Icon icon = Icon::None) = 0;
  // A line of text typed by the operator; nullopt when cancelled.
  virtual std::optional<std::string> inputText(const std::string& prompt, const std::string& initial) = 0;
  // File dialogs; nullopt when cancelled (an ordinary outcome).
  virtual std::optional<std::string> openFileName(const std::string& title, const std::string& filter) = 0;
  virtual std::optional<std::string> saveFileName(const std::string& title, const std::string& filter) = 0;
  // An open dialog that starts in `folder`; a service that places no start
  // folder asks as openFileName does.
  virtual std::optional<std::string> openFileIn(const std::string& title, const std::string& filter,
                                                const std::string& /*folder*/) {
    return openFileName(title, filter);
  }
  // A save dialog with `offeredName` filled in that leaves the question about
  // replacing an existing file to the caller (see SaveFileOffered); a service
  // that offers no name asks as saveFileName does.
  virtual std::optional<std::string> saveFileOffered(const std::string& title, const std::string& filter,
                                                     const std::string& /*offeredName*/) {
    return saveFileName(title, filter);
  }
  virtual std::optional<std::string> chooseFolder(const std::string& title) = 0;
  // Ends the program at once: no screen's closing steps run.
  [[noreturn]] virtual void endProgram() = 0;
};

// The title every message box carries.
inline constexpr const char* kProgramTitle = "KALV";

}  // namespace kalv
