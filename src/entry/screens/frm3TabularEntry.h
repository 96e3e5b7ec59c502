#pragma once
// "Tabular Entry Format": one school with its contestants and judges on a page.

#include "entry/screens/EntryScreen.h"
#include "entry/TabularEntry.h"

class QLabel;

namespace kalv {

class frm3TabularEntry : public EditorScreen<TabularEditor> {
  Q_OBJECT
 public:
  explicit frm3TabularEntry(Session& s);

  // The page stays open behind the main menu; what was typed on it is saved
  // when another screen of the program becomes active, as the other entry
  // screens save when they are left.
  bool unloadsOnDeactivation() const override { return false; }
  void saveWhenLeftOpen() override;

 protected:
  void keyReleased(const std::string& control, int key) override;
  bool focusIn(const std::string& control) override;
  void focusOut(const std::string& control) override;
  void afterShow() override;

 private:
  void printPage();

  QLabel* labSchool_ = nullptr;
};

}  // namespace kalv
