/*
 * Fonts go through the printing code's PrintFont and ToQFont; grounds are set in each widget's
 * palette.
 */
#include "data/help/screens/HelpStyle.h"

#include <QLabel>
#include <QPalette>

#include "data/print/Printer.h"

namespace kalv {

QFont helpFont(double points) {
  PrintFont f;
  f.name = "Arial";
  f.size = points;
  f.bold = true;
  return ToQFont(f);
}

void paintBackground(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  // Without this a child widget such as a QLabel leaves its Window colour unpainted.
  w->setAutoFillBackground(true);
}

void styleLabel(QLabel* label, double points, const QColor& background) {
  label->setFont(helpFont(points));
  paintBackground(label, background);
}

}  // namespace kalv
