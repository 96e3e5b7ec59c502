#pragma once
// The frame the twelve setup screens share: the chain buttons ("Previous
// Setup", "Next Setup", "Main Menu", "HELP"), writing the screen's lines
// whole whenever it is left by any route, and the field behaviour of the
// boxes (selection on focus, capitals, Enter on key release, the check when a
// box is left, and IgnoreNextEnter after a refused or questioned entry).

#include <QLineEdit>
#include <functional>
#include <map>
#include <string>

#include "data/screens/Screen.h"
#include "setup/SetupFields.h"
#include "setup/SetupLines.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kalv {

class SetupScreen : public KalvScreen {
  Q_OBJECT
 public:
  // number 1-12; helpTopic 0 for a screen without "HELP".
  SetupScreen(Session& s, int number, const std::string& caption, int helpTopic);

  // Writes the screen's lines to TOURN.DAT and TournLines and refreshes the
  // values decoded from them.
  void save();
  void saveOnUnload() override { save(); }
  // The window left for another program saves the screen too.
  void programLeft() override { save(); }

  int number() const { return number_; }
  static std::string screenNameOf(int number) { return "frmSetup" + std::to_string(number); }

 protected:
  // The screen's lines built from its controls.
  virtual SettingLines buildLines() = 0;
  // "Previous Setup" / "Next Setup" and "Main Menu".
  virtual void leaveTo(const std::string& name) { handOver(name); }
  virtual void leaveToMenu() { returnToMenu(); }

  QVBoxLayout* body() const { return body_; }
  SettingsLines lines() { return SettingsLinesOf(t()); }
  // The seventh screen's buttons carry other names.
  void renameChainButtons(const char* previous, const char* next, const char* menu);

  struct FieldRule {
    bool upperCase = false;                    // typed letters become capitals
    bool selectFirst = false;                  // getting the focus selects the first character, else all
    bool letterKeysMove = false;               // releasing a letter key moves on as Enter does
    std::function<FieldVerdict()> check = {};  // run when the box loses the focus
    std::function<void()> accepted = {};       // after an entry the check let stand, or the box emptied
    std::function<QWidget*()> next = {};       // where Enter moves; nullptr keeps the focus
  };
  void addField(QLineEdit* box, FieldRule rule);
  // Takes what every box shows now as its last accepted entry.
  void noteShownValues();
  // Moves the focus into a box and selects as the box's rule says.
  void focusBox(QWidget* w);

  // Builders of controls, named as the screen's parts are named.
  static QLineEdit* makeBox(QWidget* parent, const QString& name, int maxLength = 0, bool centred = false);
  static QLineEdit* makeShowBox(QWidget* parent, const QString& name);

  bool eventFilter(QObject* watched, QEvent* e) override;

  QPushButton* cmdLast = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdMainMenu = nullptr;
  QPushButton* cmdHelp = nullptr;

 private:
  struct Field {
    FieldRule rule;
    QString accepted;  // the entry a refusal goes back to
  };
  void keyReleased(QLineEdit* box, Field& f, int key);
  // False when the entry was refused and the box took the focus back.
  bool checkOnLeaving(QLineEdit* box, Field& f);

  int number_;
  QVBoxLayout* body_ = nullptr;
  std::map<QLineEdit*, Field> fields_;
  bool checking_ = false;
  bool saving_ = false;
};

}  // namespace kalv
