#pragma once
// The two elimination preference sheet screens: circle/strike
// (frm7EPrefEntry) and 1-6 ratings (frm7EPrefEntry16). One base holds the
// controls and the wiring; the editor of EPrefSheets.h does the work.

#include <array>

#include "elims/EPrefSheets.h"
#include "entry/screens/PrefSheetPage.h"

class QGridLayout;

namespace kalv {

class EPrefScreen : public PrefSheetPage {
  Q_OBJECT
 public:
  EPrefEditor& editor() { return editor_; }
  void onActivated() override;

 protected:
  EPrefScreen(Session& s, const std::string& name, const std::string& caption, EPrefScale scale);
  void gather() override;
  void scatter() override;
  void keyPressed(QWidget* w, QKeyEvent* e) override;
  void keyReleased(QWidget* w, int key) override;

  EPrefEditor editor_;
  std::array<QLineEdit*, 5> required_{}, have_{};
  QGridLayout* counters_ = nullptr;  // the counter frame, which the two screens fill

 private:
  int pressedKey_ = 0;  // the key code of the last key pressed in a code box
};

class frm7EPrefEntry : public EPrefScreen {
  Q_OBJECT
 public:
  explicit frm7EPrefEntry(Session& s);
};

class frm7EPrefEntry16 : public EPrefScreen {
  Q_OBJECT
 public:
  explicit frm7EPrefEntry16(Session& s);
};

}  // namespace kalv
