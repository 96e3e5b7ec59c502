#pragma once
// A click on one of a screen's clickable labels (list lines): a press and a
// release on the same label. A release after a press elsewhere is no click.

#include <QEvent>
#include <QObject>
#include <vector>

namespace kalv {

class LabelClick {
 public:
  // Feed every event of the labels; returns the index of the label a click
  // completes, or -1.
  template <typename Label>
  int clicked(QObject* watched, const QEvent* e, const std::vector<Label*>& labels) {
    if (e->type() == QEvent::MouseButtonPress) {
      pressed_ = watched;
    } else if (e->type() == QEvent::MouseButtonRelease) {
      const bool same = pressed_ == watched;
      pressed_ = nullptr;
      for (std::size_t n = 0; same && n < labels.size(); ++n)
        if (watched == labels[n]) return static_cast<int>(n);
    }
    return -1;
  }

 private:
  QObject* pressed_ = nullptr;
};

}  // namespace kalv
