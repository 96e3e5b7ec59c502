#pragma once
// Formatting a complete blank file set for a new tournament.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/FileSet.h"
#include "data/screens/Screen.h"

namespace kalv {

inline constexpr const char* kFormatQuestion =
    "Are you REALLY sure you wish to erase all of the KALVData files on your hard drive?";

class frm1FormatNewFiles : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm1FormatNewFiles(Session& s);
  void onActivated() override;
  bool showsMenuAfterDeactivation() const override { return true; }

  // The folder taken as AppFolder when formatting; the current directory
  // unless a caller sets another.
  void setFolder(const std::string& folder) { folder_ = folder; }
  void ShowFormatWarning();
  void FormatAllFilesClicked();
  void CancelClicked();

  QLineEdit* txtProceed;
  QLabel* labWarn;
  QLabel* labDirect;
  QPushButton* cmdFormat;
  QPushButton* cmdCancel;
  QPushButton* Command1;

 private:
  std::string folder_;
};

}  // namespace kalv
