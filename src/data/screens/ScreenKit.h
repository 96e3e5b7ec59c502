#pragma once
// The controls screens build alike: named boxes, labels, check boxes and
// buttons, and frames of option buttons. Captions and frame titles are the
// program's own text: an "&" in them shows (see CaptionText).

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace kalv {

// A box named `name`.
QLineEdit* Box(QWidget* owner, const QString& name);
// Holds the box to text that a record keeps (IsStoredText): keys type no
// control character, but a paste or a drop may bring one (a spreadsheet's
// cell copied whole ends in a line end), which would leave a record the
// next start reads as blank and that keeps a backup from being restored:
// each becomes a blank. With `lineBreaks`, line breaks stay (a box of a
// notes record's text). Every text box of a screen is held so, without line
// breaks, as it is first shown (ScreenManager), unless held before.
void KeepStoredText(QLineEdit* box, bool lineBreaks = false);
// The text of a box of lines (a note, a message) as data text: its lines
// ended by CR LF, and a control character that a note never keeps
// (IsStoredText), as a paste may bring (a word processor's manual line
// break or page break), a blank.
std::string LinesText(const QString& plain);
// A box that only shows a value: read-only, and the focus passes it by.
QLineEdit* ShowBox(QWidget* owner, const QString& name);
// A label named `name` showing `text` as it stands.
QLabel* Label(QWidget* owner, const QString& name, const QString& text = QString());
QCheckBox* Check(QWidget* owner, const QString& name, const QString& caption);
QPushButton* Button(QWidget* owner, const QString& name, const QString& caption);
// A frame named `name` with the title `title` (none when empty).
QGroupBox* Frame(QWidget* owner, const QString& name, const QString& title);

// The room a name of `chars` characters takes in the control's font, at the
// average width of a capital letter: what a field of that length needs to
// show whole.
int NameWidth(const QWidget* control, int chars);
// Holds the box to the width that shows a name of `chars` characters whole
// in its font, its frame and margins added.
void FitBoxToName(QLineEdit* box, int chars);

// The option buttons of one group, each with the number its name carries
// and its caption: {"Yes", "No"} numbers them 0, 1; OptionList(captions, 1)
// from 1; {{4, "L0"}, {7, "L1"}} as given.
class OptionList {
 public:
  OptionList(std::initializer_list<QString> captions) : OptionList(QStringList(captions)) {}
  OptionList(const QStringList& captions, int first = 0);
  OptionList(std::initializer_list<std::pair<int, QString>> numbered) : items_(numbered) {}
  explicit OptionList(std::vector<std::pair<int, QString>> numbered) : items_(std::move(numbered)) {}
  const std::vector<std::pair<int, QString>>& items() const { return items_; }

 private:
  std::vector<std::pair<int, QString>> items_;
};

// How a frame of option buttons stands.
struct OptionShape {
  bool column = false;  // the buttons one under the other, else side by side
  int perRow = 0;       // when above 0: a grid of this many buttons to a row
  int idOffset = 0;     // each button's id in its group: its number plus this
  QString frameName;    // the frame's own name, when it has one
};

// A titled frame of option buttons in one group (the group belongs to the
// frame), added to `into` when that is given. Each button is named `names`
// with its number put for %1: "optRd%1", "optBye(%1)", "radPull_%1".
struct OptionFrameParts {
  QGroupBox* frame;
  QButtonGroup* group;
  operator QButtonGroup*() const { return group; }
};
OptionFrameParts OptionFrame(QWidget* owner, QLayout* into, const QString& title, const QString& names,
                             const OptionList& options, const OptionShape& shape = {});
// Option buttons, named as OptionFrame names them, laid into `layout` in
// order (when one is given) and put in `group` (a new group of `owner` when
// none is given).
QButtonGroup* AddOptions(QWidget* owner, QLayout* layout, const QString& names, const OptionList& options,
                         int idOffset = 0, QButtonGroup* group = nullptr);
// Sets one option of an exclusive group on (the others off) or off, without
// a click. On with an id no button of the group has: every option is off.
void SetOption(QButtonGroup* g, int id, bool on);
// A list shows no line chosen (the line a click chose before its save failed).
void ClearChoice(QListWidget* list);
// Whether the event is a box's focus leaving for another control of its
// screen: not for a message box, a menu or another window.
bool LeavesForScreenControl(const QEvent* e);
// Whether the event is a box's focus coming from another control of its
// screen: not back from a message box, a menu or another window.
bool EntersFromScreenControl(const QEvent* e);
// Whether the event is a box's focus leaving for a button of `screen` that
// the mouse presses: the button's click follows as the press ends.
bool LeavesForButtonPress(const QEvent* e, const QWidget* screen);

}  // namespace kalv
