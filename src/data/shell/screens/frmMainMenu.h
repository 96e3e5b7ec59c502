#pragma once
// The program's home window: the tournament's name, place, dates and
// divisions, and the menu bar through which every screen is opened.

#include <QLabel>
#include <map>

#include "data/screens/Screen.h"
#include "data/shell/MainMenuLogic.h"

class QAction;
class QMenuBar;

namespace kalv {

class frmMainMenu : public KalvScreen {
  Q_OBJECT
 public:
  explicit frmMainMenu(Session& s);

  bool unloadsOnDeactivation() const override { return false; }
  void onActivated() override;
  // Enables the items whose screen exists under the current settings.
  void refreshMenuItems();
  QAction* action(const std::string& control) const;
  QLabel* label(int i) const { return label1_[static_cast<std::size_t>(i)]; }
  QLabel* divisionLabel(int i) const { return labDiv_[static_cast<std::size_t>(i)]; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void showLabels();

  MainMenuLabels labels_;
  std::array<QLabel*, 3> label1_{};
  std::array<QLabel*, 4> labDiv_{};
  QMenuBar* menuBar_ = nullptr;
  std::map<std::string, QAction*> actions_;
};

}  // namespace kalv
