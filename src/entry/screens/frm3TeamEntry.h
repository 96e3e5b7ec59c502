/*
 * Declares a contestant editor screen that builds on EditorScreen with TeamEditor and overrides
 * its hooks for key releases and for focus entering or leaving.
 */
#pragma once
// "Enter Contestants": the contestant editor's controls.

#include "entry/screens/EntryScreen.h"
#include "entry/TeamEntry.h"

namespace kalv {

class frm3TeamEntry : public EditorScreen<TeamEditor> {
  Q_OBJECT
 public:
  explicit frm3TeamEntry(Session& s);

 protected:
  void keyReleased(const std::string& control, int key) override;
  bool focusIn(const std::string& control) override;
  void focusOut(const std::string& control) override;
};

}  // namespace kalv
