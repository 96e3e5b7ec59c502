#pragma once
// "Change Rooms for Quads": gives one quads debate a room, clicked in one of
// three columns by access class or typed by number.

#include <array>
#include <vector>

#include "data/screens/Screen.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;

namespace kalv {

class frm5ChangeRoomsQ : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5ChangeRoomsQ(Session& s);
  void onActivated() override;
  // Gives the debate the room of row `row` of column 0-2.
  void chooseListed(int column, int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void listRooms();
  void showRoom();

  QLabel* topLine_;
  QLabel* existingRoom_;
  QLabel* roomMessage_;
  QButtonGroup* available_;
  std::array<QListWidget*, 3> columns_{};
  std::array<std::vector<int>, 3> rooms_;
  QLineEdit* roomNum_;
};

}  // namespace kalv
