/*
 * Builds the named Qt controls for the printout screens and runs their print jobs. OptionFrame and
 * SetOption work on the same button group, the first giving out the ids that the second looks up.
 */
#include "printouts/PrintoutControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/Screen.h"
#include "data/print/PrinterSource.h"

namespace kalv {

QButtonGroup* OptionFrame(QWidget* owner, QLayout* into, const QString& title, const char* prefix,
                          const QStringList& captions, int firstId, bool vertical) {
  auto* box = new QGroupBox(CaptionText(title), owner);
  QBoxLayout* lay = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
  // The group belongs to the box, so Qt deletes it together with the buttons.
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < captions.size(); ++i) {
    auto* b = new QRadioButton(CaptionText(captions[i]), box);
    b->setObjectName(QStringLiteral("%1%2").arg(prefix).arg(i));
    lay->addWidget(b);
    // Object names count from 0 but ids from firstId: with firstId 1, the button named prefix1 has
    // id 2.
    group->addButton(b, firstId + i);
  }
  into->addWidget(box);
  return group;
}

void SetOption(QButtonGroup* g, int id, bool on) {
  // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
  // the states change.
  g->setExclusive(false);
  for (QAbstractButton* b : g->buttons())
    if (g->id(b) == id) b->setChecked(on);
    else if (on) b->setChecked(false);
  g->setExclusive(true);
}

QLineEdit* Box(QWidget* owner, const char* name) {
  auto* e = new QLineEdit(owner);
  e->setObjectName(name);
  return e;
}

QCheckBox* Check(QWidget* owner, const char* name, const char* caption) {
  auto* c = new QCheckBox(CaptionText(caption), owner);
  c->setObjectName(name);
  return c;
}

QPushButton* Button(QWidget* owner, const char* name, const char* caption) {
  auto* b = new QPushButton(CaptionText(caption), owner);
  b->setObjectName(name);
  return b;
}

void PrintAndReturn(KalvScreen& screen, const std::function<void(Printer&)>& job) {
  bool printed = false;
  screen.guarded([&] {
    std::unique_ptr<Printer> printer = ChoosePrinter(&screen);
    if (!printer) return;
    job(*printer);
    printer->endDoc();
    // Set last, so a cancelled dialog or a job that throws leaves it false and the screen stays
    // open.
    printed = true;
  });
  if (printed) screen.returnToMenu();
}

}  // namespace kalv
