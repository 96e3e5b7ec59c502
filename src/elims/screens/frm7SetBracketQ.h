#pragma once
// "Set the Bracket for Quads": seeds the quads positions from the standings,
// shows them half by half and takes hand-typed changes.

#include <array>

#include "data/screens/Screen.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalv {

class frm7SetBracketQ : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm7SetBracketQ(Session& s);
  void onActivated() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void setBracket();
  void showHalf(int half);
  // Stores the typed boxes; false (with a message) when a number was refused.
  bool saveTypedSeeds();

  int half_ = 1;
  QLineEdit* rounds_;
  QLineEdit* wins_;
  QLabel* division_;
  std::array<QLabel*, 64> seeds_{};
  std::array<QLineEdit*, 64> boxes_{};
  std::array<QLabel*, 64> codes_{};
  QPushButton *top_, *bottom_, *judges_;
};

}  // namespace kalv
