#include "data/print/ScreenImage.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "data/print/PrinterSource.h"

namespace kalv {

bool PrintScreenImage(QWidget& w) {
  QWidget& window = *w.window();
  // Grabbed before the print dialog covers the screen.
  const QImage image = window.grab().toImage();
  std::unique_ptr<Printer> printer = ChoosePrinter(&window);
  if (!printer) return false;
  printer->imageFitted(image);
  printer->endDoc();
  return !printer->failed();
}

}  // namespace kalv
