/*
 * Joins the school editor to the screen that owns it: the activation and leaving steps call the
 * editor directly, and the key and focus handlers get the control's name to choose by.
 */
#pragma once
// "School Entry Form": the school editor's controls.

#include "entry/EntryScreen.h"
#include "entry/SchoolEntry.h"

namespace kalv {

class frm3SchoolEntry : public EntryScreen {
  Q_OBJECT
 public:
  explicit frm3SchoolEntry(Session& s);
  SchoolEditor& editor() { return editor_; }

 protected:
  void activatedSteps() override { editor_.activated(); }
  void leaveSteps() override { editor_.leave(); }
  void keyReleased(const std::string& control, int key) override;
  bool focusIn(const std::string& control) override;
  void focusOut(const std::string& control) override;

 private:
  SchoolEditor editor_;
};

}  // namespace kalv
