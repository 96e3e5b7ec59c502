#pragma once
// "School Entry Form": the school editor's controls.

#include "entry/screens/EntryScreen.h"
#include "entry/SchoolEntry.h"

namespace kalv {

class frm3SchoolEntry : public EditorScreen<SchoolEditor> {
  Q_OBJECT
 public:
  explicit frm3SchoolEntry(Session& s);

 protected:
  void keyReleased(const std::string& control, int key) override;
  bool focusIn(const std::string& control) override;
  void focusOut(const std::string& control) override;
};

}  // namespace kalv
