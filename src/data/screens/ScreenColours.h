#pragma once
// Colours at the screen edge: the program's colour numbers are BGR
// (255 is red); a style sheet wants rgb().

#include <QLabel>
#include <QString>

namespace kalv {

inline QString BgrCss(int bgr) {
  return QStringLiteral("rgb(%1, %2, %3)").arg(bgr & 0xFF).arg((bgr >> 8) & 0xFF).arg((bgr >> 16) & 0xFF);
}

// A label's background and text colours.
inline void PaintBgr(QLabel* l, int back, int fore) {
  l->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(BgrCss(back), BgrCss(fore)));
}

}  // namespace kalv
