#pragma once
// What the judge card and registration sheet viewers share: they stay open
// until their own button closes them, and their search box acts on Enter
// and selects its text when it gets the focus.

#include "data/screens/Screen.h"

class QLineEdit;

namespace kalv {

class CardViewer : public KalvScreen {
  Q_OBJECT
 public:
  CardViewer(Session& s, const std::string& name, const std::string& caption);

  bool unloadsOnDeactivation() const override { return false; }

 protected:
  // Enter released in the search box.
  virtual void searchEnter() = 0;
  // The search box got the focus (its text is selected already).
  virtual void searchFocused() {}
  bool eventFilter(QObject* watched, QEvent* e) override;

  QLineEdit* search_ = nullptr;  // "txtSearch"
};

}  // namespace kalv
