/*
 * Shows a small read-only notice while the start-up runs, then unloads itself once the next screen
 * has been asked for.
 */
#include "data/shell/screens/frm0DataLoad.h"

#include <QApplication>
#include <QVBoxLayout>

#include "data/shell/screens/ShellFlow.h"

namespace kalv {

frm0DataLoad::frm0DataLoad(Session& s) : KalvScreen(s, "frm0DataLoad", "KALV at Startup") {
  auto* lay = new QVBoxLayout(this);
  text1_ = new QLineEdit("Now Loading KALV Data Files . . . ", this);
  text1_->setObjectName("Text1");
  text1_->setReadOnly(true);
  lay->addWidget(text1_);
  resize(420, 80);
}

void frm0DataLoad::load(const std::string& folder) {
  // Lets the notice paint first, since the load then keeps this thread busy.
  QApplication::processEvents();
  guarded([&] { RunStartUp(session(), folder); });
  unload();
}

KALV_REGISTER_SCREEN(frm0DataLoad)

}  // namespace kalv
