/*
 * Lays out one label per column and row and turns mouse releases on them into calls of clicked
 * with the column and row position. Each label carries its two colours as properties, and every
 * colour change sets a property and then rebuilds the label's style sheet from both.
 */
#include "placement/screens/DisplayGrid.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "data/screens/ScreenColours.h"
#include "data/Win1252.h"

namespace kalv::displays {

namespace {
// Names of the label properties that hold the BGR numbers; keeping both lets one colour change
// without losing the other.
const char* kBack = "back";
const char* kFore = "fore";
}  // namespace

DisplayGrid::DisplayGrid(const std::vector<const char*>& columns, QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setSpacing(1);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    cells_.emplace_back();
    for (int p = 0; p < kDisplayRows; ++p) {
      auto* l = new QLabel(this);
      l->setObjectName(QStringLiteral("%1_%2").arg(columns[static_cast<std::size_t>(c)]).arg(p));
      l->setAutoFillBackground(true);
      l->setProperty(kBack, kWhite);
      l->setProperty(kFore, 0);
      restyle(l);
      l->installEventFilter(this);
      grid->addWidget(l, p, c);
      cells_.back().push_back(l);
    }
  }
}

// Gives null outside the grid, which is how the single-label setters ignore a bad column or row.
QLabel* DisplayGrid::cell(int column, int p) const {
  if (column < 0 || column >= columns() || p < 0 || p >= kDisplayRows) return nullptr;
  return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(p)];
}

// Replaces the whole style sheet, so the properties must be set before the call.
void DisplayGrid::restyle(QLabel* l) {
  l->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                       .arg(BgrCss(l->property(kBack).toInt()), BgrCss(l->property(kFore).toInt())));
}

void DisplayGrid::blank() {
  for (auto& column : cells_)
    for (QLabel* l : column) {
      l->clear();
      l->setProperty(kBack, kWhite);
      l->setProperty(kFore, 0);
      restyle(l);
    }
}

void DisplayGrid::setText(int column, int p, const std::string& text) {
  if (QLabel* l = cell(column, p)) l->setText(toQt(text));
}

// p must be from 0 to kDisplayRows - 1. Text colours set earlier stay.
void DisplayGrid::paintRow(int p, int bgr) {
  for (int c = 0; c < columns(); ++c) {
    QLabel* l = cell(c, p);
    l->setProperty(kBack, bgr);
    restyle(l);
  }
}

void DisplayGrid::setTextColour(int column, int p, int bgr) {
  if (QLabel* l = cell(column, p)) {
    l->setProperty(kFore, bgr);
    restyle(l);
  }
}

void DisplayGrid::setBackColour(int column, int p, int bgr) {
  if (QLabel* l = cell(column, p)) {
    l->setProperty(kBack, bgr);
    restyle(l);
  }
}

// The style sheets written by restyle name no font, so this face outlasts repainting.
void DisplayGrid::setFixedWidth(int column) {
  for (int p = 0; p < kDisplayRows; ++p)
    if (QLabel* l = cell(column, p)) l->setFont(QFont("Liberation Mono", 8));
}

// The button is not looked at, so the release of either mouse button counts as a click.
bool DisplayGrid::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && clicked) {
    for (int c = 0; c < columns(); ++c)
      for (int p = 0; p < kDisplayRows; ++p)
        if (cells_[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)] == watched) {
          clicked(c, p);
          return true;
        }
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace kalv::displays
