/*
 * Makes small controls for the standings screens and sets a round frame to the round held in the
 * tournament. Every helper that makes a control adds it to the caller's layout and hands back the
 * box or boxes, so that the screen can read them later.
 */
#include "results/screens/StandingsScreens.h"
#include "data/QuadsModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>

#include "data/print/screens/PrintDialog.h"
#include "data/screens/Screen.h"
#include "data/screens/ScreenKit.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv::results {

// Button ids are round numbers. A ThroughRound without a button leaves the choice unchanged.
void ShowThroughRound(RoundFrame* frame, const Tournament& t) {
  if (QAbstractButton* b = frame->group()->button(t.ThroughRound)) b->setChecked(true);
}

void SelectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectOnFocus(box)); }

// The boxes come back in caption order. Callers that take element [0] directly rely on captions
// not being empty.
std::vector<QCheckBox*> CheckFrame(QWidget* owner, QLayout* into, const char* frameName, const QString& title,
                                   const char* prefix, const std::vector<const char*>& captions) {
  auto* frame = new QGroupBox(CaptionText(title), owner);
  frame->setObjectName(frameName);
  auto* lay = new QVBoxLayout(frame);
  std::vector<QCheckBox*> boxes;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::string name = prefix + std::to_string(i);
    boxes.push_back(Check(frame, name.c_str(), captions[i]));
    lay->addWidget(boxes.back());
  }
  into->addWidget(frame);
  return boxes;
}

// The label is not returned; a caller that needs it finds it by labelName, as the packet screen
// does to wrap a long caption.
QLineEdit* LabelledBox(QWidget* owner, QLayout* into, const char* labelName, const char* caption, const char* boxName) {
  auto* row = new QWidget(owner);
  auto* lay = new QHBoxLayout(row);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(CaptionText(caption), row);
  label->setObjectName(labelName);
  QLineEdit* box = Box(row, boxName);
  SelectAllOnFocus(box);
  lay->addWidget(label);
  lay->addWidget(box);
  into->addWidget(row);
  return box;
}

}  // namespace kalv::results
