#pragma once
// "Universal Data Structure Internet Upload Interface": the full upload of an
// XML exchange file and the update of the judge preferences alone.

#include "data/screens/Screen.h"
#include "exchange/XmlUpload.h"

class QCheckBox;
class QLabel;

namespace kalv {

class frm0UploadUnivDataStruct : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0UploadUnivDataStruct(Session& s);
  // The clicks of "Upload from Universal DataStructure format" (and of
  // "Proceed With Entry Data Upload") and of "Update judge pref information
  // only" (and "Proceed With Judge Preference Upload").
  void fullUpload();
  void prefsOnly();

 private:
  void showStatus(const std::string& text);
  // The file the operator picks; nothing when the dialog is cancelled.
  std::optional<std::string> chooseFile();
  // Reads the chosen file and runs an upload on it; false when the dialog
  // was cancelled or the file refused (the refusal shown).
  bool runOnChosenFile(XmlUploadOutcome (*run)(Tournament&, std::string_view, const XmlStatusFn&));

  QCheckBox* check1_;
  QLabel* lblStatus_;
};

}  // namespace kalv
