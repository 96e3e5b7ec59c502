#pragma once
// The look the help screens share: bold Arial labels on coloured grounds.

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

namespace kalv {

QFont helpFont(double points);
void paintBackground(QWidget* w, const QColor& c);
// Bold Arial of the size given on the colour given.
void styleLabel(QLabel* label, double points, const QColor& background);

}  // namespace kalv
