#pragma once
// Controls shared by the maintenance screens.

#include <QLineEdit>
#include <string>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace kalv {

// The edit box of a confirmation word: its whole text is selected whenever
// it gets the focus.
class ProceedEdit : public QLineEdit {
 public:
  explicit ProceedEdit(QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

// A frame named `frameName` with the caption `caption` holding a ProceedEdit
// named "txtProceed", added to `layout`.
ProceedEdit* addProceedFrame(QWidget* owner, QBoxLayout* layout, const char* frameName, const std::string& caption);
// A word-wrapped label named `name`, added to `layout`.
QLabel* addLabel(QWidget* owner, QBoxLayout* layout, const char* name, const std::string& text);
// A button named `name`, added to `layout`.
QPushButton* addButton(QWidget* owner, QBoxLayout* layout, const char* name, const std::string& caption);

}  // namespace kalv
