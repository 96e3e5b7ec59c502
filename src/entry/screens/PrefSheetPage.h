#pragma once
// The controls every preference sheet screen has, wired to its editor (a
// PrefSheetBase): the 64 rows of judge names and code boxes, the OK button
// and message box, the team, division and copy frames, "Last:", and the way
// back to the main menu. The screens add their counters and buttons to the
// left and right columns.

#include <array>

#include "entry/screens/PrefScreen.h"
#include "entry/PrefSheetBase.h"

class QButtonGroup;
class QHBoxLayout;
class QVBoxLayout;

namespace kalv {

class PrefSheetPage : public PrefScreen {
  Q_OBJECT
 public:
  void saveOnUnload() override;

 protected:
  // `upperCase`: every character typed in a code box becomes upper case.
  PrefSheetPage(Session& s, const std::string& name, const std::string& caption, PrefSheetBase& sheet, bool upperCase);
  void gather() override;
  void scatter() override;
  void keyReleased(QWidget* w, int key) override;
  void focusIn(QWidget* w) override;
  void doubleClicked(QWidget* w) override;
  int rowOf(QWidget* w) const;

  QVBoxLayout* left_ = nullptr;   // the rows and the message; the screen adds below
  QVBoxLayout* right_ = nullptr;  // the frames and "Last:"; the screen adds around them
  std::array<QLineEdit*, kSheetRows> txtJudge_{}, txtRate_{};
  QLineEdit *txtSearch_ = nullptr, *txtCopyNum_ = nullptr, *txtMessage_ = nullptr;
  QLabel* labLast_ = nullptr;
  QPushButton *cmdSearch_ = nullptr, *cmdBack_ = nullptr, *cmdForward_ = nullptr, *cmdCopy_ = nullptr;
  QButtonGroup* optDiv_ = nullptr;
  // Set by the screen where it has them.
  QLineEdit* txtNumMissing_ = nullptr;
  QPushButton *cmdImport_ = nullptr, *cmdPrintThis_ = nullptr;

 private:
  PrefSheetBase& sheet_;
};

}  // namespace kalv
