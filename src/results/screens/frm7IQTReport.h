#pragma once
// "Print the Report to Send to the IQT Coordinator": the host school's eight
// contact lines, the varsity CX and LD divisions, and "Print Report".

#include <array>

#include "results/IqtReport.h"
#include "results/screens/RankingScreenParts.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace kalv {

class frm7IQTReport : public results::SchoolReportScreen {
  Q_OBJECT
 public:
  explicit frm7IQTReport(Session& s);
  void onActivated() override;
  // The screen stays open while another window is active.
  bool unloadsOnDeactivation() const override { return false; }
  // The host lines are saved whenever the screen is left.
  void saveOnUnload() override;
  // Another screen became active: saved, and shown afresh when it returns.
  void saveWhenLeftOpen() override;

  results::IqtChoice choice() const;

 protected:
  std::function<void(Printer&)> reportJob() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct DivisionRow {
    QCheckBox* check = nullptr;
    QLabel* instruction = nullptr;
    QWidget* options = nullptr;
    QButtonGroup* group = nullptr;
    QLabel* name = nullptr;
  };
  void addDivisionRow(DivisionRow& row, QWidget* owner, QLayout* into, const char* checkName, const char* checkCaption,
                      const char* instructionName, const char* instruction, const char* prefix, const char* nameLabel);
  void showDivisionName(const DivisionRow& row);
  static int chosenDivision(const DivisionRow& row);

  // Its own print dialog and messages do not refill it; an activation after
  // opening or after another screen of the program does.
  bool refill_ = true;
  std::array<QLineEdit*, results::kIqtHostLines> host_{};
  DivisionRow cx_, ld_;
};

}  // namespace kalv
