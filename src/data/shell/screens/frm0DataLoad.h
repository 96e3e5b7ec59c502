#pragma once
// The start-up screen: shown while the data files are read.

#include <QLineEdit>

#include "data/screens/Screen.h"

namespace kalv {

class frm0DataLoad : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0DataLoad(Session& s);
  bool unloadsOnDeactivation() const override { return false; }
  // Loads the folder and hands over to the main menu or the format screen.
  void load(const std::string& folder);

 private:
  QLineEdit* text1_;
};

}  // namespace kalv
