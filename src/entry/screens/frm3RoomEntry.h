#pragma once
// "Enter Rooms Form": the room editor's controls.

#include "entry/screens/EntryScreen.h"
#include "entry/RoomEntry.h"

namespace kalv {

class frm3RoomEntry : public EditorScreen<RoomEditor> {
  Q_OBJECT
 public:
  explicit frm3RoomEntry(Session& s);

 protected:
  void keyReleased(const std::string& control, int key) override;
  bool focusIn(const std::string& control) override;
  void focusOut(const std::string& control) override;
};

}  // namespace kalv
