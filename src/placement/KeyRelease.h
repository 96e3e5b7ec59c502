#pragma once
// A key released in a box counts only when it was pressed there too, not
// when its press closed a message box or went to another window.

#include <QEvent>
#include <QKeyEvent>

namespace kalv::placement {

class KeyPressedHere {
 public:
  // The key released by this event when it counts, else 0.
  int released(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
      pressed_ = static_cast<QKeyEvent*>(e)->key();
    } else if (e->type() == QEvent::KeyRelease) {
      auto* ke = static_cast<QKeyEvent*>(e);
      if (ke->isAutoRepeat() || ke->key() != pressed_) return 0;
      pressed_ = 0;
      return ke->key();
    }
    return 0;
  }

 private:
  int pressed_ = 0;
};

}  // namespace kalv::placement
