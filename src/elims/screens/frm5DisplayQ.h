#pragma once
// "Manage Quad Finals": the quads debates 36 rows at a time with records,
// rooms, judges, marks and regions; automatic judges and rooms; a click on
// a judge or room opens its change screen.

#include <array>

#include "data/screens/Screen.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalv {

class frm5DisplayQ : public KalvScreen {
  Q_OBJECT
 public:
  static constexpr int kRows = 36;
  explicit frm5DisplayQ(Session& s);
  void onActivated() override;
  // A click on row r's judge label of slot 1-3, or (slot 0) its room label.
  void rowClicked(int row, int slot);

 private:
  void showRows();

  std::array<std::array<QLabel*, 10>, kRows> cells_{};      // seeds, teams, marks, regions (room/judges unused)
  std::array<std::array<QPushButton*, 4>, kRows> picks_{};  // room, judge 1-3
  QLineEdit* start_;
};

}  // namespace kalv
