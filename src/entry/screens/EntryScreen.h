#pragma once
// The widget side shared by the entry screens: the frame's controls (the two
// strips, the search box, the save, delete, HELP and "Main Menu" buttons and
// the last-action line), the binding of each control to a box of the
// screen's plain editor, and the events the editors act on: keys on release
// (with the key codes 13 for Enter, 48-57 for the digits of the main
// keyboard and 96-105 for those of the keypad), a box getting or losing the
// focus, and a mouse button released over a range button.
//
// Every event copies the controls into the editor's boxes, runs the editor,
// copies the boxes back into the controls, and then moves the focus or beeps
// as the editor asked.

#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/screens/Screen.h"
#include "entry/EntryCommon.h"
#include "entry/RecordFrame.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kalv {

// The key code of a released key as the entry screens read it: 13 Enter,
// 8 Backspace, 48-57 the digits of the main keyboard, 96-105 those of the
// keypad, 65-90 letters, 16-18 Shift, Ctrl, Alt; 0 for a key they ignore
// (Tab, which only moves the focus).
int EntryKeyCode(const QKeyEvent& e);

// Captions of the boxes of prelim rounds 1-9 and elimination time blocks 1-6.
inline const QStringList kRoundCaptions{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline const QStringList kBlockCaptions{"1st", "2nd", "3rd", "4th", "5th", "6th"};

// The captions of a screen's frame.
struct FrameCaptions {
  const char* rangeWord;    // "TEAMS", "JUDGES", ...
  const char* firstNumber;  // "1" or "401"
  const char* lastNumber;   // "400" or "800"
  const char* searchTitle;  // the frame around the search box
  const char* saveCaption;
  const char* deleteCaption;
  int helpTopic;  // 0: no HELP button
};

class EntryScreen : public KalvScreen {
  Q_OBJECT
 public:
  EntryScreen(Session& s, const std::string& name, const std::string& caption, RecordFrame& frame,
              const FrameCaptions& captions);
  ~EntryScreen() override;

  // The control of that name (an object name such as "txtTeamName" or "txtSpeaker(1)").
  QWidget* control(const std::string& name) const;
  // The last control the screen moved the focus to, and the beeps so far.
  const std::string& lastFocus() const { return lastFocus_; }
  int beeps() const { return beeps_; }

  void onActivated() override;
  void saveOnUnload() override;

 protected:
  // Runs an editor step around the copying of the boxes.
  void run(const std::function<void()>& action);
  // The steps each time the screen becomes active (not when it comes back
  // from one of its own message boxes).
  virtual void activatedSteps() = 0;
  // The editor's steps when the screen is left.
  virtual void leaveSteps() = 0;
  // Events of the screen's own controls.
  virtual void keyReleased(const std::string& control, int key);
  // Returns whether the box's whole text is to be selected.
  virtual bool focusIn(const std::string& control);
  virtual void focusOut(const std::string& control);
  // After the boxes were copied into the controls (colours and the like).
  virtual void afterShow() {}

  // The index of a control of an array ("txtSpeaker(2)" of "txtSpeaker" is 2), or -1.
  static int arrayIndex(const std::string& control, const std::string& array);

  // ---- building controls, each bound to a box of the editor
  QLineEdit* edit(const QString& name, std::string* box, int maxLength = 0);
  // A box whose maximum length the editor sets (it changes with the
  // tournament's format): applied each time the box is copied to the control.
  QLineEdit* edit(const QString& name, std::string* box, const int* maxLength);
  QLineEdit* showBox(const QString& name, std::string* box);
  QPlainTextEdit* noteBox(const QString& name, std::string* box);
  QCheckBox* check(const QString& name, const QString& caption, bool* box);
  QLabel* label(const QString& name, std::string* box);
  QPushButton* button(const QString& name, const QString& caption, const std::function<void()>& action);
  // Option buttons with ids `firstId`, firstId + 1, ...; the editor's int holds the id (-1 none).
  QButtonGroup* options(const QString& name, const QStringList& captions, int* box, int firstId,
                        std::vector<QWidget*>* made);
  void bindTitle(QGroupBox* g, std::string* text);
  // Common frames of the entry screens.
  // The number box (typed only on the judge screen) and the name box.
  QGroupBox* nameFrame(const QString& title, const char* numberName, std::string* number, bool numberTyped,
                       const char* nameName, std::string* name, int nameLength);
  // "NOTES": the note box and the round boxes "Rd 1" to "Rd 8" under "Display on Screen in:".
  QGroupBox* notesFrame(std::string* text, std::array<bool, 8>* rounds, const bool* enabled = nullptr);
  // A row of check boxes array(0), array(1), ... bound to `flags`; `changed`
  // runs (through the editor) when the operator clicks one.
  QGroupBox* checkRow(const QString& frameName, const QString& title, const QString& array, const QStringList& captions,
                      bool* flags, const std::function<void(int)>& changed, const bool* enabled = nullptr);
  // A frame of option buttons array(0), array(1), ... with ids from `firstId`.
  QGroupBox* optionFrame(const QString& frameName, const QString& title, const QString& array,
                         const QStringList& captions, int* box, int firstId, QButtonGroup** group = nullptr);
  // The availability table: 5 rows of 15 read-only boxes txtRdCount(0..74).
  QGroupBox* availabilityTable(const QString& title, const AvailabilityTable* table);
  // Letters typed into the box become capitals (Backspace and the like pass unchanged).
  static void upperCaseTyping(QLineEdit* box);
  void bindEnabled(QWidget* w, const bool* on);
  void bindVisible(QWidget* w, const bool* on);
  // Watches a control's keys and focus.
  void watch(QWidget* w);
  // Copies between controls and boxes.
  void gather();
  void scatter();

  QLineEdit* txtLast = nullptr;

  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct Binding;
  void buildFrame(const FrameCaptions& captions);
  void applyRequests();
  void rangeReleased(QWidget* button, StripList list, double xPixels);

  RecordFrame& frame_;
  std::vector<Binding> bindings_;
  const AvailabilityTable* table_ = nullptr;
  std::vector<QLineEdit*> tableBoxes_;
  QWidget* frameControls_ = nullptr;
  std::string lastFocus_;
  int beeps_ = 0;
  bool running_ = false;
  int helpTopic_ = 0;
};

// Holds the editor of an EditorScreen. As the screen's first base it is
// built before the EntryScreen base, which keeps a reference to the editor.
template <typename Editor>
struct EditorHolder {
  explicit EditorHolder(Session& s) : editor_(s.t, s.dialogs) {}
  Editor editor_;
};

// An entry screen around its plain editor (which is built from the
// session's tournament and dialogs and has activated() and leave()).
template <typename Editor>
class EditorScreen : private EditorHolder<Editor>, public EntryScreen {
 public:
  Editor& editor() { return this->editor_; }

 protected:
  EditorScreen(Session& s, const std::string& name, const std::string& caption, const FrameCaptions& captions)
      : EditorHolder<Editor>(s), EntryScreen(s, name, caption, this->editor_, captions) {}
  void activatedSteps() override { this->editor_.activated(); }
  void leaveSteps() override { this->editor_.leave(); }

  using EditorHolder<Editor>::editor_;
};

}  // namespace kalv
