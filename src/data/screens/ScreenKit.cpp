/*
 * Builds the named Qt widgets that screens are made of, and keeps the rules for their stored text,
 * their option groups and their focus events. The builders make each widget a child of the owner
 * passed in, so Qt deletes it with that owner and the returned pointer is only borrowed. Option
 * buttons get their group ids as they are added, and SetOption later finds them by those ids. The
 * focus tests serve event handlers and change nothing.
 */
#include "data/screens/ScreenKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QValidator>

#include "data/Loader.h"
#include "data/screens/Screen.h"
#include "data/Win1252.h"

namespace kalv {

QLineEdit* Box(QWidget* owner, const QString& name) {
  auto* e = new QLineEdit(owner);
  e->setObjectName(name);
  return e;
}

namespace {
// A control character that a record never keeps becomes a blank.
class StoredTextValidator : public QValidator {
 public:
  StoredTextValidator(QObject* parent, bool lineBreaks) : QValidator(parent), lineBreaks_(lineBreaks) {}
  // Changes the text in place and refuses nothing; one character replaces one, so the cursor
  // position stays right. Characters from 0x80 up skip the test, because the cast keeps only their
  // low byte: U+010A would pass for a line feed.
  State validate(QString& input, int& /*pos*/) const override {
    for (QChar& c : input) {
      const char byte = static_cast<char>(c.unicode());
      if (c.unicode() < 0x80 && !IsStoredText(std::string_view(&byte, 1), lineBreaks_)) c = u' ';
    }
    return Acceptable;
  }

 private:
  bool lineBreaks_;
};
}  // namespace

std::string LinesText(const QString& plain) {
  std::string out;
  for (char c : fromQt(plain)) {
    // The LF alone makes the break and a CR is dropped, so LF and CR LF both end as one CR LF; a
    // CR with no LF vanishes without a blank.
    if (c == '\n') out += "\r\n";
    else if (c != '\r') out += IsStoredText(std::string_view(&c, 1), true) ? c : ' ';
  }
  return out;
}

// setValidator takes no ownership, so the box is made the validator's parent. A box has one
// validator: this replaces another set before.
void KeepStoredText(QLineEdit* box, bool lineBreaks) { box->setValidator(new StoredTextValidator(box, lineBreaks)); }

QLineEdit* ShowBox(QWidget* owner, const QString& name) {
  QLineEdit* e = Box(owner, name);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

QLabel* Label(QWidget* owner, const QString& name, const QString& text) {
  // A QLabel without a buddy draws "&" as it is, so the text needs no CaptionText.
  auto* l = new QLabel(text, owner);
  l->setObjectName(name);
  return l;
}

QCheckBox* Check(QWidget* owner, const QString& name, const QString& caption) {
  auto* c = new QCheckBox(CaptionText(caption), owner);
  c->setObjectName(name);
  return c;
}

QPushButton* Button(QWidget* owner, const QString& name, const QString& caption) {
  auto* b = new QPushButton(CaptionText(caption), owner);
  b->setObjectName(name);
  return b;
}

int NameWidth(const QWidget* control, int chars) {
  static const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const int all = control->fontMetrics().horizontalAdvance(capitals);
  // Rounds up: capitals 261 pixels wide in all and 10 characters give (2610 + 25) / 26 = 101, not
  // 100.
  return (all * chars + static_cast<int>(capitals.size()) - 1) / static_cast<int>(capitals.size());
}

void FitBoxToName(QLineEdit* box, int chars) {
  QStyleOptionFrame o;
  o.initFrom(box);
  o.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, box) : 0;
  const QMargins m = box->textMargins();
  // The box keeps two pixels either side of its text, and one for the cursor.
  const QSize text(NameWidth(box, chars) + 5 + m.left() + m.right(), box->fontMetrics().height());
  // The style adds its frame to the text size. The width is fixed for the font of this moment; a
  // later font change needs another call.
  box->setFixedWidth(box->style()->sizeFromContents(QStyle::CT_LineEdit, &o, text, box).width());
}

QGroupBox* Frame(QWidget* owner, const QString& name, const QString& title) {
  auto* frame = new QGroupBox(CaptionText(title), owner);
  frame->setObjectName(name);
  return frame;
}

OptionList::OptionList(const QStringList& captions, int first) {
  for (const QString& c : captions) items_.emplace_back(first++, c);
}

QButtonGroup* AddOptions(QWidget* owner, QLayout* layout, const QString& names, const OptionList& options, int idOffset,
                         QButtonGroup* group) {
  if (!group) group = new QButtonGroup(owner);
  for (const auto& [number, caption] : options.items()) {
    auto* b = new QRadioButton(CaptionText(caption), owner);
    b->setObjectName(names.arg(number));
    if (layout) layout->addWidget(b);
    // Qt reads id -1 as a request to pick an id itself, so number plus offset must not come to -1,
    // as 0 with offset -1 would.
    group->addButton(b, number + idOffset);
  }
  return group;
}

OptionFrameParts OptionFrame(QWidget* owner, QLayout* into, const QString& title, const QString& names,
                             const OptionList& options, const OptionShape& shape) {
  auto* frame = new QGroupBox(CaptionText(title), owner);
  if (!shape.frameName.isEmpty()) frame->setObjectName(shape.frameName);
  auto* group = new QButtonGroup(frame);
  if (shape.perRow > 0) {
    auto* grid = new QGridLayout(frame);
    int k = 0;
    for (const auto& [number, caption] : options.items()) {
      auto* b = new QRadioButton(CaptionText(caption), frame);
      b->setObjectName(names.arg(number));
      // k counts places, not option numbers, so gaps in the numbering leave no holes: with 3 to a
      // row, the fifth button (k = 4) stands in row 1, column 1.
      grid->addWidget(b, k / shape.perRow, k % shape.perRow);
      group->addButton(b, number + shape.idOffset);
      ++k;
    }
  } else {
    QBoxLayout* lay = shape.column ? static_cast<QBoxLayout*>(new QVBoxLayout(frame)) : new QHBoxLayout(frame);
    AddOptions(frame, lay, names, options, shape.idOffset, group);
  }
  if (into) into->addWidget(frame);
  return {frame, group};
}

// Qt will not uncheck the checked button of an exclusive group, hence the lifting of the rule
// during the loop. Off touches only the button with that id. Toggled signals still go out, and the
// group ends exclusive even if it was not before.
void SetOption(QButtonGroup* g, int id, bool on) {
  // The others of the group go off too, so a group never shows two choices.
  g->setExclusive(false);
  for (QAbstractButton* b : g->buttons())
    if (g->id(b) == id) b->setChecked(on);
    else if (on) b->setChecked(false);
  g->setExclusive(true);
}

void ClearChoice(QListWidget* list) {
  list->clearSelection();
  // Clearing the selection leaves the current item, and a click on that same line would then not
  // count as a change of current item.
  list->setCurrentItem(nullptr);
}

// The type is tested before the cast, which holds only for focus events. A setFocus call without a
// reason counts as leaving too.
bool LeavesForScreenControl(const QEvent* e) {
  if (e->type() != QEvent::FocusOut) return false;
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(e)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool EntersFromScreenControl(const QEvent* e) {
  if (e->type() != QEvent::FocusIn) return false;
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(e)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool LeavesForButtonPress(const QEvent* e, const QWidget* screen) {
  if (e->type() != QEvent::FocusOut || static_cast<const QFocusEvent*>(e)->reason() != Qt::MouseFocusReason)
    return false;
  // The box hears the focus leave once it has moved on.
  const auto* target = qobject_cast<const QAbstractButton*>(QApplication::focusWidget());
  // The cast gives null when no widget has the focus or it is no button, and the answer is then
  // false.
  return target && screen && screen->isAncestorOf(target);
}

}  // namespace kalv
