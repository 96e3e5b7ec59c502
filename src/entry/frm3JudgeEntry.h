/*
 * Puts the judge editor behind its screen: activation and leaving go straight to the editor, keys
 * and focus changes arrive by control name, and afterShow is overridden to act once the boxes have
 * been refreshed.
 */
#pragma once
// "Enter Judges Form": the judge editor's controls.

#include "entry/EntryScreen.h"
#include "entry/JudgeEntry.h"

namespace kalv {

class frm3JudgeEntry : public EntryScreen {
  Q_OBJECT
 public:
  explicit frm3JudgeEntry(Session& s);
  JudgeEditor& editor() { return editor_; }

 protected:
  void activatedSteps() override { editor_.activated(); }
  void leaveSteps() override { editor_.leave(); }
  void keyReleased(const std::string& control, int key) override;
  bool focusIn(const std::string& control) override;
  void focusOut(const std::string& control) override;
  void afterShow() override;

 private:
  JudgeEditor editor_;
  QLineEdit* available_ = nullptr;
};

}  // namespace kalv
