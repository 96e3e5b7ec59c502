#pragma once
// The power-match screen: pairs the round as soon as it becomes active,
// commits, pages the debates with its timer and hands the round on to judge
// placement. It has no buttons.

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "data/screens/Screen.h"
#include "pairing/Conflicts.h"
#include "pairing/PowerMatchDisplay.h"

namespace kalv {

// The drawing area: the two columns of labels and the lines between them.
// Every row lies inside it: the area is as tall as its layout's rows, or as
// a longer list shown on it.
class BracketCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit BracketCanvas(QWidget* parent = nullptr, const BracketLayout& layout = kPowerMatchLayout);
  void display(const BracketPage& page);
  // A plain list down the left column and then the right one, without
  // lines; a list longer than both columns makes the columns longer.
  void showList(const std::vector<std::string>& lines);
  // Blanks every label and line.
  void clear();
  const std::vector<QLabel*>& labels() const { return labels_; }
  const std::vector<std::pair<int, int>>& lines() const { return lines_; }
  // Rows in each column now.
  int rows() const { return rows_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPointF twips(double x, double y) const;
  double heightTwips() const;
  QLabel* label(int col, int row) const;
  void setRows(int rows);
  void placeLabels();
  BracketLayout layout_;
  int rows_;
  std::vector<QLabel*> labels_;
  std::vector<std::pair<int, int>> lines_;
};

class Frm5DoHighHigh : public KalvScreen {
  Q_OBJECT
 public:
  explicit Frm5DoHighHigh(Session& s);
  // The twin of another screen name that pairs under its own meeting rule.
  Frm5DoHighHigh(Session& s, const std::string& name, std::unique_ptr<MeetingRule> rule,
                 PowerMatchLabels labels = PowerMatchLabels::NameFirst);
  void onActivated() override;
  // The Timer1 tick (tests call it directly).
  void timerTick();
  QTimer* timer() const { return timer1_; }
  BracketCanvas* canvas() const { return canvas_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void showPage();

  std::unique_ptr<MeetingRule> rule_;
  PowerMatchLabels labels_;
  std::unique_ptr<PowerMatchPager> pager_;
  BracketCanvas* canvas_;
  QTimer* timer1_;
  bool ran_ = false;
};

// The NCFCA power matcher: the same screen, keeping apart the teams whose
// team codes conflict instead of teams of one school.
class FrmHS5DoHighHighHS : public Frm5DoHighHigh {
  Q_OBJECT
 public:
  explicit FrmHS5DoHighHighHS(Session& s);
};

}  // namespace kalv
