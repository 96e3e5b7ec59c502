/*
 * Turns Enter released in the search box into searchEnter, and a focus gain into selected text
 * followed by searchFocused. The filter returns false throughout, so the box still handles its
 * events itself.
 */
#include "entry/screens/CardViewer.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kalv {

CardViewer::CardViewer(Session& s, const std::string& name, const std::string& caption)
    : KalvScreen(s, name, caption), search_(new QLineEdit) {
  // The box has no parent yet; the derived screen has to place it in its layout.
  search_->setObjectName("txtSearch");
  search_->installEventFilter(this);
}

bool CardViewer::eventFilter(QObject* watched, QEvent* e) {
  if (watched != search_) return false;
  if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!ke->isAutoRepeat()) notePress(watched, *ke);
  } else if (e->type() == QEvent::KeyRelease) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!ke->isAutoRepeat() && ownsRelease(watched, *ke) && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter))
      guarded([this] { searchEnter(); });
  } else if (e->type() == QEvent::FocusIn) {
    forgetPresses(watched);
    search_->selectAll();
    searchFocused();
  }
  return false;
}

}  // namespace kalv
