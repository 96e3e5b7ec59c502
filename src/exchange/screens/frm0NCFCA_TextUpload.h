#pragma once
// The NCFCA text upload ("home school text entry system"): contestants,
// judges or rooms replaced from a file of comma-separated lines, after which
// the program ends so that the next start loads the new files.

#include "data/screens/Screen.h"
#include "exchange/NcfcaUpload.h"

namespace kalv {

class frm0NCFCA_TextUpload : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0NCFCA_TextUpload(Session& s);
  // It stays open while other screens are used.
  bool unloadsOnDeactivation() const override { return false; }
  // A button: asks, asks for the file, reads and checks it whole, then
  // replaces the entries and ends the program. No, a cancelled file dialog,
  // an unreadable or refused file change nothing.
  void upload(NcfcaKind kind);
};

// The question each button asks first.
std::string NcfcaUploadQuestion(NcfcaKind kind);

}  // namespace kalv
