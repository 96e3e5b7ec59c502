/*
 * Builds the small controls that the maintenance screens are put together from. Each helper
 * creates its widget, names it, adds it to the caller's layout and hands it back for connecting or
 * reading.
 */
#include "data/maint/screens/MaintWidgets.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "data/screens/Screen.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

ProceedEdit::ProceedEdit(QWidget* parent) : QLineEdit(parent) { setObjectName("txtProceed"); }

void ProceedEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // After the click that gave the focus has placed the cursor.
  QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

ProceedEdit* addProceedFrame(QWidget* owner, QBoxLayout* layout, const char* frameName, const std::string& caption) {
  QGroupBox* frame = Frame(owner, frameName, "");
  auto* inner = new QVBoxLayout(frame);
  // The caption is a label because a group box title does not wrap.
  auto* heading = new QLabel(toQt(caption), frame);
  heading->setWordWrap(true);
  inner->addWidget(heading);
  auto* edit = new ProceedEdit(frame);
  inner->addWidget(edit);
  layout->addWidget(frame);
  return edit;
}

QLabel* addLabel(QWidget* owner, QBoxLayout* layout, const char* name, const std::string& text) {
  QLabel* label = Label(owner, name, toQt(text));
  label->setWordWrap(true);
  layout->addWidget(label);
  return label;
}

QPushButton* addButton(QWidget* owner, QBoxLayout* layout, const char* name, const std::string& caption) {
  QPushButton* button = Button(owner, name, toQt(caption));
  layout->addWidget(button);
  return button;
}

}  // namespace kalv
