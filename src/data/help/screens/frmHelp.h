#pragma once
// The help screen of the entry, setup, scheduling, placement, display,
// judge-change and ballot-entry screens. A screen sets CallerCode to its
// topic and shows it; Return re-opens the screen the topic names.

#include <array>

#include "data/screens/Screen.h"

class QLabel;
class QPushButton;

namespace kalv {

class frmHelp : public KalvScreen {
  Q_OBJECT
 public:
  explicit frmHelp(Session& s);

  // The help screen stays until its Return is clicked.
  bool unloadsOnDeactivation() const override { return false; }
  void onActivated() override { showTopic(); }

  // Fills the title and the eight paragraphs from CallerCode.
  void showTopic();
  // "Return to the KALV Program".
  void returnToProgram();

  QLabel* labDescribe = nullptr;
  QPushButton* Command1 = nullptr;
  std::array<QLabel*, 8> labHelp{};
};

}  // namespace kalv
