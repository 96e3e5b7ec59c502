#pragma once
// The contract every screen keeps with the main menu: the one-screen guard,
// going back to the menu, handing over to the next screen, unloading when
// another screen of the program becomes active (never on the screen's own
// message boxes or file dialogs), and the shared frames and checks.
//
// On a desktop the window manager activates windows on its own: when a
// window hides or closes it hands the activation to another one, often the
// main menu. So a screen leaving for another (a hand-over, the main menu,
// help) saves, shows and activates the target first and only then hides;
// and until a screen the program showed has become the active window, any
// other screen's activation is taken for the window manager's own pick and
// changes nothing. Only an activation of another screen after that (the
// operator's, or the program's) unloads a screen.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace kalv {

class ScreenManager;
class KalvScreen;

// What a screen works with.
struct Session {
  Tournament& t;
  DialogService& dialogs;
  ScreenManager* screens = nullptr;
};

using ScreenFactory = std::function<KalvScreen*(Session&)>;

class KalvScreen : public QWidget {
  Q_OBJECT
 public:
  KalvScreen(Session& s, std::string name, const std::string& caption);
  ~KalvScreen() override;

  const std::string& screenName() const { return name_; }
  Tournament& t() { return s_.t; }
  DialogService& dialogs() { return s_.dialogs; }
  Session& session() { return s_; }

  // Whether the screen unloads itself when another screen of the program
  // becomes active. Screens that stay open behind the menu return false.
  virtual bool unloadsOnDeactivation() const { return true; }
  // Saves what the screen holds open; called whenever it is left.
  virtual void saveOnUnload() {}
  // A screen that stays open: what it saves when another screen of the
  // program becomes active.
  virtual void saveWhenLeftOpen() {}
  // Runs each time the screen becomes the active window.
  virtual void onActivated() {}
  // Whether leaving by deactivation also shows the main menu.
  virtual bool showsMenuAfterDeactivation() const { return false; }

  // Save, clear the guard, show the main menu and unload.
  void returnToMenu();
  // Save, clear the guard, show the named screen (not guarded) and unload:
  // the target is shown and activated before this screen goes away.
  void handOver(const std::string& screenName);
  // Sets CallerCode and hands over to the help screen.
  void openHelp(int callerCode);
  // Called by the manager when another screen of the program became active.
  void otherScreenActivated();
  // Runs an action; a file failure is reported with the file's name.
  void guarded(const std::function<void()>& action);
  // A save that a click on a check box, an option button or a line of a list
  // makes, guarded. The click has changed the control before the save runs:
  // when the save fails, `showStored` shows the control again as the files
  // hold it, so that it never shows a change that was not stored. Returns
  // whether the save went through.
  bool saveOfClick(const std::function<void()>& save, const std::function<void()>& showStored);
  // The save a screen makes as it is left, ahead of the leaving: guarded, and
  // when it fails (reported once) the leaving that follows does not save
  // again; what was typed went with the failed save.
  void saveBeforeLeaving(const std::function<void()>& save);

  // Leaves for the named screen (the main menu by default) as returnToMenu()
  // and handOver() do, without the leaving's save: for a press whose one save
  // has already stored what saveOnUnload would.
  void leaveStored(const std::string& screenName = "frmMainMenu");

  // The confirmation word of destructive actions.
  static bool isProceed(const QString& typed);

  bool isUnloading() const { return unloading_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Where every screen hears of the activation, and no screen hears of it
  // otherwise: it reacts only through onActivated, otherScreenActivated and
  // the saves above, which run when another screen of the program becomes
  // active, and programLeft. Its own message boxes, questions and file or
  // printer dialogs take the activation too; they never leave, save or
  // reset it.
  void changeEvent(QEvent* e) final;
  // The operator has gone to another program: no window of this one is
  // active (not a dialog of the screen's, not another screen). Nothing by
  // default.
  virtual void programLeft() {}
  // Unloads the screen; the caller decides what is shown next.
  void unload();

  // The widget a screen lays its controls on. It lies in a scroll area, so a
  // screen larger than the desktop scrolls instead of running off its edge;
  // whatever box gets the focus is scrolled into view.
  QWidget* page();
  // Places a widget or layout below the scrolled page, always in view: the
  // buttons that leave the screen.
  void pinBelow(QWidget* w);
  void pinBelow(QLayout* l);

  // Key releases of the screen's boxes. A box acts on a released key only
  // when it saw the key's press: the release of a key pressed in a message
  // box or dialog (or before the box had the focus) is no key of the box.
  // Call notePress on each KeyPress and forgetPresses on FocusIn of a box;
  // ownsRelease tells whether a KeyRelease belongs to the box. An Enter that
  // does not is the one that closed a message box: it clears IgnoreNextEnter,
  // which waits for exactly that key.
  void notePress(QObject* box, const QKeyEvent& e);
  void forgetPresses(QObject* box);
  bool ownsRelease(QObject* box, const QKeyEvent& e);

 private:
  void leaveFor(const std::string& screenName);
  // Where the focus goes when the screen is activated with none of its
  // controls holding it: the screen itself, until its own activation steps
  // have had their turn (they may place it); after them, when they left it
  // there, its first text box (see FirstTextBox).
  void holdFocusForOpening();
  void placeOpeningFocus();
  // saveOnUnload, guarded, unless a save made as the screen was left failed.
  void saveLeaving();

  Session& s_;
  std::string name_;
  bool unloading_ = false;
  bool leftUnsaved_ = false;  // a save made as the screen was left failed
  QVBoxLayout* frame_ = nullptr;
  QWidget* page_ = nullptr;
  std::set<std::pair<QObject*, int>> pressed_;
};

// The "Division?" frame: option buttons "Div 1" to "Div 4", those above the
// division count disabled, bound to CurrentDivision.
class DivisionFrame : public QWidget {
  Q_OBJECT
 public:
  DivisionFrame(Tournament& t, QWidget* parent = nullptr, const QString& title = "Division?");
  void refresh();  // re-reads DivisionCount and CurrentDivision
  QButtonGroup* group() const { return group_; }
 Q_SIGNALS:
  void changed(int division);

 private:
  Tournament& t_;
  QButtonGroup* group_;
};

// The "Round?" frame: option buttons "1" to "9", bound to CurrentRound; side
// by side, or `perRow` to a row where a crowded screen has no room for nine.
class RoundFrame : public QWidget {
  Q_OBJECT
 public:
  RoundFrame(Tournament& t, QWidget* parent = nullptr, const QString& title = "Round?", int perRow = 0);
  void refresh();
  QButtonGroup* group() const { return group_; }
 Q_SIGNALS:
  void changed(int round);

 private:
  Tournament& t_;
  QButtonGroup* group_;
};

// Creates, shows and tracks the screens; applies the one-screen guard.
class ScreenManager : public QObject {
  Q_OBJECT
 public:
  explicit ScreenManager(Session& s);
  ~ScreenManager() override;

  static void registerScreen(const std::string& name, ScreenFactory f);
  static bool isBuilt(const std::string& name);

  // Shows a screen without the guard; a screen not built yet shows the menu.
  KalvScreen* show(const std::string& name);
  // The guard of a menu choice: refuses while a screen is open.
  KalvScreen* showGuarded(const std::string& name);
  void showMainMenu();
  KalvScreen* mainMenu() const { return mainMenu_; }
  // The open screen of that name, or nullptr.
  KalvScreen* find(const std::string& name) const;
  // Shows the named screen and makes it the active window, then lets `from`
  // go (it has saved already): the target is up before the old screen hides.
  KalvScreen* handOver(KalvScreen* from, const std::string& name);
  // A screen became the active window: when it was not the last active
  // screen, tells the others and returns true (the screen's activation).
  // While a screen the program showed has not yet become active, any other
  // screen's activation is the window manager's own pick (a window closed or
  // hid under it): it changes nothing, and the shown screen is asked for again.
  bool becameActive(KalvScreen* active);
  // The screen the program showed last that has not become active yet.
  KalvScreen* expected() const { return expected_; }
  // Tells every other open screen that `active` became the active window.
  void screenActivated(KalvScreen* active);

  void screenDestroyed(KalvScreen* s);

 private:
  // Waits for `s` to become the active window.
  void expect(KalvScreen* s);

  Session& s_;
  QPointer<KalvScreen> expected_;
  QTimer settle_;
  KalvScreen* mainMenu_ = nullptr;
  KalvScreen* lastActive_ = nullptr;
  std::map<std::string, KalvScreen*> open_;
};

// Registers a screen class under its name: KALV_REGISTER_SCREEN(frmX)
#define KALV_REGISTER_SCREEN(Cls)                                                                                \
  namespace {                                                                                                    \
  const bool Cls##Registered = (::kalv::ScreenManager::registerScreen(                                           \
                                    #Cls, [](::kalv::Session& s) -> ::kalv::KalvScreen* { return new Cls(s); }), \
                                true);                                                                           \
  }

// A scroll area for a page of controls: no tab stop of its own (the focus
// goes to its controls), sized to the page it holds. Any box of the page
// that gets the focus is scrolled into view by the screen.
QScrollArea* NewScrolledPage(QWidget* parent, QWidget* pageWidget);
// Scrolls each scroll area around the widget, the innermost first, so that
// the widget shows.
void ScrollIntoView(QWidget* w);
// The first box of the window that takes typing, in the order Tab runs
// through it: a text box that is not read-only, shown, enabled and a tab
// stop. When there is none, the first other tab stop (an
// option, a check box, a list), else the first button; nullptr when the
// window has no tab stop.
QWidget* FirstTextBox(QWidget* window);

// A note that wraps over lines in a column `width` pixels wide: it keeps that
// width and is as tall as its whole text needs there, so that a crowded page
// scrolls rather than cut its lines.
void FitNote(QLabel* note, int width);

// A caption as the program's text gives it, for a control that would take
// "&" as the mark of a shortcut key (menu items, buttons, option buttons,
// check boxes, frame titles): each "&" is doubled so that it shows.
QString CaptionText(const QString& text);
// A caption whose runs of blanks between words stand for line breaks (the
// words were spaced out to fall on separate lines of a narrow button): each
// run of three blanks or more becomes a line break and the blanks at either
// end go; the words stay as they are, "&" doubled as CaptionText does.
QString LineBrokenCaption(const QString& text);

}  // namespace kalv
