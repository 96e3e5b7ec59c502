#include "data/print/screens/ScreenImage.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "data/screens/Screen.h"
#include "data/print/screens/PrintDialog.h"

namespace kalv {

bool PrintScreenImage(KalvScreen& screen) {
  // Grabbed before the print dialog covers the screen.
  const QImage image = screen.window()->grab().toImage();
  return PrintOnChosenPrinter(screen, [&image](Printer& p) { p.imageFitted(image); });
}

}  // namespace kalv
