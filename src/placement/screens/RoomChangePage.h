#pragma once
// The controls the room change screens share (a prelim debate's and a quads
// debate's): the debate line, the room it holds, a message, the choice of
// available or all rooms, three columns of rooms by access class and the box
// for a typed room number.

#include <array>
#include <functional>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QWidget;

namespace kalv {

struct RoomChangePage {
  QGridLayout* grid = nullptr;
  QLabel* topLine = nullptr;
  QLabel* existingRoom = nullptr;
  QLabel* roomMessage = nullptr;
  QButtonGroup* available = nullptr;  // 0 available rooms only, 1 all rooms
  std::array<QListWidget*, 3> columns{};
  QLineEdit* roomNum = nullptr;  // row 5, column 0 of the grid
};

// Lays the controls out on `body`; a click on a listed room calls
// `chosen(column, row)`; `keys` watches the typed room box.
RoomChangePage BuildRoomChangePage(QWidget* body, QObject* keys, const std::function<void(int, int)>& chosen);

}  // namespace kalv
