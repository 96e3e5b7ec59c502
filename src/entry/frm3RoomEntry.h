/*
 * Puts the room editor behind its screen, which owns it: activation and leaving are handed
 * straight to the editor, while keys and focus changes arrive with the name of their control.
 */
#pragma once
// "Enter Rooms Form": the room editor's controls.

#include "entry/EntryScreen.h"
#include "entry/RoomEntry.h"

namespace kalv {

class frm3RoomEntry : public EntryScreen {
  Q_OBJECT
 public:
  explicit frm3RoomEntry(Session& s);
  RoomEditor& editor() { return editor_; }

 protected:
  void activatedSteps() override { editor_.activated(); }
  void leaveSteps() override { editor_.leave(); }
  void keyReleased(const std::string& control, int key) override;
  bool focusIn(const std::string& control) override;
  void focusOut(const std::string& control) override;

 private:
  RoomEditor editor_;
};

}  // namespace kalv
