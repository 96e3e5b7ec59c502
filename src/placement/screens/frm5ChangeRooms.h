#pragma once
// "Change Rooms": moves one debate of a round to another room by hand.

#include "data/screens/Screen.h"
#include "placement/RoomChoices.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;

namespace kalv {

class frm5ChangeRooms : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5ChangeRooms(Session& s);
  void onActivated() override;
  // Moves the debate to the room at a position of a column (0 best, 1 medium, 2 poor).
  void chooseListed(int column, int row);
  // The screen's " OK".
  void returnToDisplay();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void initRoomScreen();
  void listRoomChoices();
  void showRoomLine();
  void typedKeyReleased(int key);

  placement::MovedDebate debate_;
  QLabel* topLine_;
  QLabel* existingRoom_;
  QLabel* roomMessage_;
  QButtonGroup* available_;
  QListWidget* columns_[3];
  std::vector<std::string> keys_[3];
  QLineEdit* roomNum_;
};

}  // namespace kalv
