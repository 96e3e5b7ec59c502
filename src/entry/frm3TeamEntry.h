/*
 * Joins the contestant editor to its screen: the editor lives as long as the screen, gets
 * activation and leaving directly, and is reached for keys and focus changes through handlers
 * given a control name.
 */
#pragma once
// "Enter Contestants": the contestant editor's controls.

#include "entry/EntryScreen.h"
#include "entry/TeamEntry.h"

namespace kalv {

class frm3TeamEntry : public EntryScreen {
  Q_OBJECT
 public:
  explicit frm3TeamEntry(Session& s);
  TeamEditor& editor() { return editor_; }

 protected:
  void activatedSteps() override { editor_.activated(); }
  void leaveSteps() override { editor_.leave(); }
  void keyReleased(const std::string& control, int key) override;
  bool focusIn(const std::string& control) override;
  void focusOut(const std::string& control) override;

 private:
  TeamEditor editor_;
};

}  // namespace kalv
