/*
 * Declares the judge form, whose overrides pass key, focus and display events on to the
 * JudgeEditor that EditorScreen holds.
 */
#pragma once
// "Enter Judges Form": the judge editor's controls.

#include "entry/screens/EntryScreen.h"
#include "entry/JudgeEntry.h"

namespace kalv {

class frm3JudgeEntry : public EditorScreen<JudgeEditor> {
  Q_OBJECT
 public:
  explicit frm3JudgeEntry(Session& s);

 protected:
  void keyReleased(const std::string& control, int key) override;
  bool focusIn(const std::string& control) override;
  void focusOut(const std::string& control) override;
  void afterShow() override;

 private:
  // Null until the constructor reaches the units frame; afterShow tests for that.
  QLineEdit* available_ = nullptr;
};

}  // namespace kalv
