#pragma once
// The 39 rows of a schedule display: one column of clickable labels per
// field, named like their control arrays (labAff_0 ... labAff_38).

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "placement/DisplayRows.h"

class QLabel;

namespace kalv::displays {

class DisplayGrid : public QWidget {
  Q_OBJECT
 public:
  DisplayGrid(const std::vector<const char*>& columns, QWidget* parent = nullptr);
  QLabel* cell(int column, int p) const;
  int columns() const { return static_cast<int>(cells_.size()); }
  // Blanks every label and paints it white.
  void blank();
  void setText(int column, int p, const std::string& text);
  // The background of a whole row and the text colour of one label, as BGR numbers.
  void paintRow(int p, int bgr);
  void setTextColour(int column, int p, int bgr);
  void setBackColour(int column, int p, int bgr);
  // The fixed-width face of the mark columns.
  void setFixedWidth(int column);

  std::function<void(int column, int p)> clicked;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void restyle(QLabel* l);
  std::vector<std::vector<QLabel*>> cells_;  // [column][row]
};

}  // namespace kalv::displays
