#pragma once
// The views of the extra judges of a round: "View Extra Judges" of the
// random and ratings systems, and the nine-point system's view. The
// operator picks an extra judge, sees the debates it could take and puts
// it on one with a click; "Save and Return" goes back to the display.

#include <vector>

#include "data/screens/Screen.h"
#include "placement/ExtraJudges2.h"

class QLabel;

namespace kalv {

class ExtraViewBase : public KalvScreen {
  Q_OBJECT
 public:
  void onActivated() override;
  void selectExtra(int i);
  // A click on row i of a debate column (0 aff, 1 neg, 2 judge 1, 3 judge 2,
  // 4 judge 3, 5 the values).
  void clickDebate(int column, int i);
  void saveAndReturn();

 protected:
  ExtraViewBase(Session& s, const char* name, const char* caption, displays::ExtraScale scale, int debateRows,
                int extraRows);
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void listExtras();
  void listDebates();
  void clearDebateRows();

  displays::ExtraScale scale_;
  std::vector<std::vector<QLabel*>> debate_;  // [column][row]
  std::vector<QLabel*> extra_;
};

class frm5ExtraView2 : public ExtraViewBase {
  Q_OBJECT
 public:
  explicit frm5ExtraView2(Session& s);
};

class frm5ExtraView9 : public ExtraViewBase {
  Q_OBJECT
 public:
  explicit frm5ExtraView9(Session& s);
};

}  // namespace kalv
