#pragma once
// Composes a ballot page at the printer's position: horizontal positions
// are fractions of the printable width, read once per run.

#include <string>

#include "data/print/Printer.h"

namespace kalv {

class BallotPen {
 public:
  explicit BallotPen(Printer& printer) : p(printer), W(printer.width()), H(printer.height()) {}

  void size(double points) { p.setFontSize(points); }
  void bold(bool on) { p.setFontBold(on); }
  void underline(bool on) { p.setFontUnderline(on); }
  double y() const { return p.currentY(); }
  void setY(double y) { p.setCurrentY(y); }
  // A text at a fraction of the width: on the line, or ending it.
  void on(double fx, const std::string& s) { onX(fx * W, s); }
  void end(double fx, const std::string& s) { endX(fx * W, s); }
  void onX(double x, const std::string& s) {
    p.setCurrentX(x);
    p.printInline(s);
  }
  void endX(double x, const std::string& s) {
    p.setCurrentX(x);
    p.printLine(s);
  }
  void endLine() { p.printLine(); }
  // n empty lines at a type size.
  void blank(double points, int n = 1) {
    size(points);
    for (int i = 0; i < n; ++i) p.printLine();
  }
  void centred(double fx, const std::string& s, bool ending) {
    const double x = fx * W - p.textWidth(s) / 2;
    ending ? endX(x, s) : onX(x, s);
  }
  // A centred line that carries a name (the tournament's name, place or
  // dates): in a smaller size when it is wider than 96 % of the page; the
  // size set before stays for what follows.
  void centredName(double fx, const std::string& s, bool ending) {
    const double points = p.font().size;
    p.fitFontSize(s, 0.96 * W);
    centred(fx, s, ending);
    size(points);
  }
  void rightTo(double fx, const std::string& s, bool ending) {
    const double x = fx * W - p.textWidth(s);
    ending ? endX(x, s) : onX(x, s);
  }

  Printer& p;
  const double W, H;
};

}  // namespace kalv
