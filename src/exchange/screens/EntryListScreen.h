#pragma once
// "Upload Entry Data From Text Files": the four entry text lists, one button
// each, and the way to the Joy of Tournaments upload. The screen stays open
// after an upload, so the lists can be loaded one after another.

#include "data/screens/Screen.h"

namespace kalv {

class frm0UploadText : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0UploadText(Session& s);
  bool unloadsOnDeactivation() const override { return false; }
};

}  // namespace kalv
