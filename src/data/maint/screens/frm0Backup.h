#pragma once
// "Backup KALVData Files" and "Restore the Data Files": opened from the menu
// without the one-screen guard; neither closes when it loses activation.

#include "data/screens/Screen.h"

class QProgressBar;

namespace kalv {

class ProceedEdit;

class frm0Backup : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0Backup(Session& s);
  bool unloadsOnDeactivation() const override { return false; }
  void onActivated() override;
  // The click of "Copy All Data Files to a Location of Your Choosing".
  void backup();

 private:
  QProgressBar* progress_;
};

class frm0Restore : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0Restore(Session& s);
  bool unloadsOnDeactivation() const override { return false; }
  // The click of "Replace the Current Data Files With Files Stored in a Previous Backup".
  void restore();

 private:
  ProceedEdit* txtProceed_;
  QProgressBar* progress_;
};

}  // namespace kalv
