#pragma once
// "Automatic Round Scheduling": the operator picks a division, a round, a
// kind of scheduling and what to do about an existing schedule, and
// Proceed dispatches the work. RoundSchedulerScreen holds the design the
// scheduler twins share; a twin supplies its variant and extra controls.

#include <memory>

#include "data/screens/Screen.h"
#include "pairing/RoundScheduler.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QVBoxLayout;

namespace kalv {

// The frame "What about existing schedule?" of the round schedulers: the
// options "Leave any existing schedule" (id 0) and "ERASE any existing
// schedule" (id 1), added to `group`.
QGroupBox* ExistingScheduleFrame(QWidget* parent, QButtonGroup* group);

class RoundSchedulerScreen : public KalvScreen {
  Q_OBJECT
 public:
  RoundSchedulerScreen(Session& s, const std::string& name, std::unique_ptr<SchedulerVariant> variant);
  ~RoundSchedulerScreen() override;

  void onActivated() override;
  // The opening steps: division and round brought into range, "Leave any
  // existing schedule" and one round selected, the options enabled.
  void initSchedulingScreen();
  // Enables the rating-cells and small-division types for the division and round.
  void updateSchedulingOptions();
  // "Proceed With Round Scheduling".
  void proceed();

 protected:
  // Called once while the screen is built: the twin's own controls.
  virtual void addOwnControls(QVBoxLayout*) {}
  // Called by initSchedulingScreen for the twin's own controls.
  virtual void initOwnControls() {}
  // Called first on every Proceed: the twin takes its own controls into the
  // tournament (before the variant's beforeDispatch runs).
  virtual void readOwnControls() {}
  const SchedulerVariant& variant() const { return *variant_; }
  // Builds the controls; the twins call it from their constructors.
  void build();

 private:
  std::unique_ptr<SchedulerVariant> variant_;
  ScreenBuiltCheck isBuilt_;
  QButtonGroup* types_ = nullptr;
  QButtonGroup* existing_ = nullptr;
  QCheckBox* alternative_ = nullptr;
  DivisionFrame* divisions_ = nullptr;
  RoundFrame* rounds_ = nullptr;
};

class frm5AutoSchedule : public RoundSchedulerScreen {
  Q_OBJECT
 public:
  explicit frm5AutoSchedule(Session& s);
};

// The NCFCA scheduler: the same screen with three check boxes choosing which
// parts of the team codes keep teams apart.
class frmHS5AutoScheduleHS : public RoundSchedulerScreen {
  Q_OBJECT
 public:
  explicit frmHS5AutoScheduleHS(Session& s);

 protected:
  void addOwnControls(QVBoxLayout* lay) override;
  void initOwnControls() override;
  void readOwnControls() override;

 private:
  QCheckBox* region_ = nullptr;
  QCheckBox* club_ = nullptr;
  QCheckBox* state_ = nullptr;
};

}  // namespace kalv
