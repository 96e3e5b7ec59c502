#pragma once
// The screens on a real X desktop with a window manager (see README.md):
// a formatted data folder started up as the program starts, the main menu
// shown, and helpers that act as the operator does and wait for the window
// manager. Without an X display every test skips.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Support.h"
#include "XServer.h"
#include "data/FileSet.h"
#include "data/screens/Screen.h"
#include "data/shell/screens/ShellFlow.h"
#include "data/shell/screens/frmMainMenu.h"

namespace kalv::test {

// How long a check waits for the state it measures (a window activated,
// sized or maximized by the window manager, a layout at rest): a bound for a
// machine under load, reached only when the state never comes.
inline constexpr int kDesktopWaitMs = 30000;

// Waits, at most `waitMs`, until `ready` holds and still holds once the
// window manager has handled all the program asked before and the program
// all the window manager did in answer, so that nothing on its way undoes
// it. A timeout fails as a timeout, with what was waited for and what
// `seen` describes as the state last seen, never as the fault a check looks
// for.
template <class Ready, class Seen>
::testing::AssertionResult waitOnDesktop(const std::string& what, Ready ready, Seen seen, int waitMs = kDesktopWaitMs) {
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    if (QTest::qWaitFor(ready, static_cast<int>(deadline.remainingTime())) &&
        XCaughtUp(static_cast<int>(deadline.remainingTime())) && ready())
      return ::testing::AssertionSuccess();
    if (deadline.hasExpired())
      return ::testing::AssertionFailure()
             << "timed out after " << waitMs << " ms waiting for " << what << "; " << seen();
  }
}

inline KalvScreen* activeScreen() { return qobject_cast<KalvScreen*>(QApplication::activeWindow()); }
inline std::string activeName() {
  KalvScreen* s = activeScreen();
  return s ? s->screenName() : std::string("(none)");
}
// Whether the window manager names the window as the active one and it has
// the X input focus.
inline bool activeOnDesktop(const QWidget* window) {
  const WId id = window->internalWinId();
  return id && XActiveWindow() == id && XFocusWindow() == id;
}
// Which window is active, for a failure message.
inline std::string activeSeen() {
  std::ostringstream s;
  s << activeName() << " is the active window";
  auto windowName = [](WId id) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (id && w->internalWinId() == id) return w->objectName().toStdString();
    return id ? std::string("a window not the program's") : std::string("none");
  };
  s << "; the window manager names " << windowName(XActiveWindow()) << ", the X input focus is in "
    << windowName(XFocusWindow());
  return s.str();
}

// Whether the control shows whole inside its window, the window's size and
// the desktop: not scrolled away, not below the edge.
inline ::testing::AssertionResult shownWhole(QWidget* w, const QSize& desktop) {
  if (!w) return ::testing::AssertionFailure() << "missing control";
  const std::string name = w->objectName().toStdString();
  if (!w->isVisible()) return ::testing::AssertionFailure() << name << " hidden";
  if (w->visibleRegion().boundingRect().size() != w->size())
    return ::testing::AssertionFailure() << name << " not whole in view";
  QWidget* window = w->window();
  const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
  if (!window->rect().contains(inWindow)) return ::testing::AssertionFailure() << name << " outside its window";
  const QRect onDesktop(w->mapToGlobal(QPoint(0, 0)), w->size());
  if (!QRect(QPoint(0, 0), desktop).contains(onDesktop))
    return ::testing::AssertionFailure() << name << " at " << onDesktop.y() << "+" << onDesktop.height()
                                         << " beyond the desktop";
  return ::testing::AssertionSuccess();
}

// The window as the program sees it and as the X server holds it.
inline std::string windowSeen(QWidget* window) {
  std::ostringstream s;
  const QRect g = window->geometry(), f = window->frameGeometry();
  s << window->objectName().toStdString() << " is " << g.width() << "x" << g.height() << " at " << g.x() << "," << g.y()
    << " in a frame " << f.width() << "x" << f.height() << " at " << f.x() << "," << f.y()
    << (window->isMaximized() ? ", maximized" : "") << "; the X server has it ";
  const std::optional<XWindowState> x = XWindowOf(window);
  s << (x ? Describe(*x) : std::string("nowhere"));
  return s.str();
}
// Whether the program sees the window as the X server holds it, frame
// included, and the X server holds it as `wanted` says.
template <class Wanted>
bool windowIs(QWidget* window, Wanted wanted) {
  const std::optional<XWindowState> x = XWindowOf(window);
  return x && window->geometry() == x->client && window->frameGeometry() == x->frame && wanted(*x);
}

// Waits until the window's layouts are at rest: no layout request left to
// handle, and the last pass moved no control and changed no scroll range.
inline ::testing::AssertionResult layoutSettled(QWidget* window, int waitMs = kDesktopWaitMs) {
  auto places = [window] {
    std::vector<QRect> p{window->geometry()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
      p.push_back(w->isVisible() ? QRect(w->mapTo(window, QPoint(0, 0)), w->size()) : QRect());
      if (auto* bar = qobject_cast<QScrollBar*>(w)) p.emplace_back(bar->minimum(), bar->maximum(), bar->pageStep(), 1);
    }
    return p;
  };
  std::vector<QRect> last;
  return waitOnDesktop(
      "the layout of " + window->objectName().toStdString() + " to rest",
      [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::vector<QRect> now = places();
        const bool resting = now == last;
        last = std::move(now);
        return resting;
      },
      [&] { return "its controls kept moving; " + windowSeen(window); }, waitMs);
}

// Waits until the window manager has maximized the window as the program
// showed it (its frame fills the desktop's room for windows), the program
// sees it so, and its layouts are at rest.
inline ::testing::AssertionResult shownMaximized(QWidget* window) {
  const QRect room = window->screen()->availableGeometry();
  ::testing::AssertionResult shown = waitOnDesktop(
      window->objectName().toStdString() + " to be shown maximized",
      [&] { return windowIs(window, [&](const XWindowState& x) { return x.maximized && x.frame == room; }); },
      [&] { return windowSeen(window); });
  return shown ? layoutSettled(window) : shown;
}

// Gives the window the room a maximized window has on a desktop of that
// size (its frame taken off), placed at the desktop's corner; waits until
// the window manager has given it that size, the program sees it so, and its
// layouts are at rest; at most `waitMs` for each.
inline ::testing::AssertionResult sizeAsOn(QWidget* window, const QSize& desktop, int waitMs = kDesktopWaitMs) {
  // Whatever the window manager still had to do with the window as it was
  // shown comes first.
  ::testing::AssertionResult shown = waitOnDesktop(
      window->objectName().toStdString() + " to be shown",
      [&] { return windowIs(window, [](const XWindowState&) { return true; }); }, [&] { return windowSeen(window); },
      waitMs);
  if (!shown) return shown;
  window->showNormal();
  QSize frame;
  ::testing::AssertionResult normal = waitOnDesktop(
      window->objectName().toStdString() + " to leave the maximized state",
      [&] {
        return windowIs(window, [&](const XWindowState& x) {
          frame = x.frame.size() - x.client.size();
          return !x.maximized;
        });
      },
      [&] { return windowSeen(window); }, waitMs);
  if (!normal) return normal;
  const QSize inner = desktop - frame;
  window->move(0, 0);
  window->resize(inner);
  ::testing::AssertionResult sized = waitOnDesktop(
      window->objectName().toStdString() + " to be " + std::to_string(inner.width()) + "x" +
          std::to_string(inner.height()) + " at the desktop's corner",
      [&] {
        return windowIs(window, [&](const XWindowState& x) {
          return !x.maximized && x.client.size() == inner && x.frame.topLeft() == QPoint(0, 0);
        });
      },
      [&] { return windowSeen(window); }, waitMs);
  return sized ? layoutSettled(window, waitMs) : sized;
}

// The smallest desktop the program is used on.
inline const QSize kSmallDesktop(1366, 768);

// Whether the window with its frame (title bar and borders) fits a desktop of
// that size: its least size does, and it lies on the X screen as it is.
inline ::testing::AssertionResult fitsDesktop(QWidget* window, const QSize& desktop) {
  const std::string name = window->objectName().toStdString();
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()) + frame;
  if (least.width() > desktop.width() || least.height() > desktop.height())
    return ::testing::AssertionFailure() << name << " needs " << least.width() << "x" << least.height()
                                         << " with its frame";
  const QRect screen(QPoint(0, 0), QGuiApplication::primaryScreen()->size());
  if (!screen.contains(window->frameGeometry()))
    return ::testing::AssertionFailure() << name << " with its frame is " << window->frameGeometry().width() << "x"
                                         << window->frameGeometry().height() << ", beyond the screen";
  return ::testing::AssertionSuccess();
}

// Whether the screen's page fits the width of its window as the window now
// is: what does not fit scrolls down, never sideways. On failure it names the
// control that reaches furthest to the right.
inline ::testing::AssertionResult noSidewaysScroll(QWidget* window) {
  auto* area = window->findChild<QScrollArea*>("scrPage");
  if (!area || !area->widget()) return ::testing::AssertionSuccess();
  const int range = area->horizontalScrollBar()->maximum();
  if (range == 0) return ::testing::AssertionSuccess();
  QWidget* page = area->widget();
  QWidget* furthest = page;
  int right = 0;
  for (QWidget* w : page->findChildren<QWidget*>())
    if (w->isVisible() && !w->objectName().isEmpty()) {
      const int r = w->mapTo(page, QPoint(w->width(), 0)).x();
      if (r > right) {
        right = r;
        furthest = w;
      }
    }
  return ::testing::AssertionFailure() << window->objectName().toStdString() << " at " << window->width() << "x"
                                       << window->height() << " scrolls " << range << " px sideways: its page needs "
                                       << page->minimumSizeHint().width() << " px and shows "
                                       << area->viewport()->width() << "; " << furthest->objectName().toStdString()
                                       << " ends at " << right;
}

// A box the operator types into.
inline bool takesTyping(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return !e->isReadOnly();
  if (auto* e = qobject_cast<QTextEdit*>(w)) return !e->isReadOnly();
  return false;
}
// The controls of the window Tab stops at, in its order.
inline std::vector<QWidget*> tabStops(QWidget* window) {
  std::vector<QWidget*> stops;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
    if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() &&
        w->isEnabled())
      stops.push_back(w);
  return stops;
}

// Where the focus is as a screen opens: in `expected` when given (the place
// the screen's own steps put it), else in the first box that takes typing in
// Tab order, else in a control of the screen; and that control shows whole.
// A screen with no control that takes the focus keeps it itself.
inline ::testing::AssertionResult focusAtOpening(QWidget* screen, const char* expected, const QSize& desktop) {
  QWidget* f = QApplication::focusWidget();
  const std::string name = f ? f->objectName().toStdString() + " (" + f->metaObject()->className() + ")" : "nothing";
  const std::vector<QWidget*> stops = tabStops(screen);
  if (stops.empty() && !expected)
    return f == screen ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the focus is in " << name;
  if (!f || !screen->isAncestorOf(f)) return ::testing::AssertionFailure() << "the focus is in " << name;
  if (expected) {
    if (f->objectName() != QLatin1String(expected))
      return ::testing::AssertionFailure() << "the focus is in " << name << ", not " << expected;
  } else {
    auto first = std::find_if(stops.begin(), stops.end(), takesTyping);
    if (first != stops.end() && *first != f)
      return ::testing::AssertionFailure()
             << "the focus is in " << name << ", not in the first text box " << (*first)->objectName().toStdString();
  }
  return shownWhole(f, desktop);
}

// The captions as the operator reads them: no button caption holds a run of
// blanks between its words (such a run stood for a line break), and no frame
// shows its own name ("Frame1") for a title.
inline ::testing::AssertionResult captionsRead(QWidget* screen) {
  static const QRegularExpression run(QStringLiteral("\\S {3,}\\S"));
  static const QRegularExpression frameName(QStringLiteral("^Frame\\d+$"));
  for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
    if (b->text().contains(run))
      return ::testing::AssertionFailure()
             << b->objectName().toStdString() << " reads \"" << b->text().toStdString() << "\"";
  for (QGroupBox* g : screen->findChildren<QGroupBox*>())
    if (frameName.match(g->title()).hasMatch())
      return ::testing::AssertionFailure()
             << g->objectName().toStdString() << " is titled " << g->title().toStdString();
  return ::testing::AssertionSuccess();
}

// Every text that wraps over lines shows all its lines: its label is as tall
// as its text needs at its width.
inline ::testing::AssertionResult wrappedTextWhole(QWidget* screen) {
  for (QLabel* l : screen->findChildren<QLabel*>())
    if (l->isVisible() && l->wordWrap() && !l->text().isEmpty() && l->height() < l->heightForWidth(l->width()))
      return ::testing::AssertionFailure()
             << "the text of " << l->objectName().toStdString() << " (\"" << l->text().left(40).toStdString()
             << "...\") is cut: it needs " << l->heightForWidth(l->width()) << " px and has " << l->height();
  return ::testing::AssertionSuccess();
}

// The text a control shows on its own lines (a label that does not wrap, a
// button's or a frame's caption, a box's value, the lines of a list) and the
// room the control gives it, by the font's metrics; what it names in a
// failure.
struct ShownText {
  QString text;
  QSize need;
  QSize room;
};
inline std::vector<ShownText> shownTexts(QWidget* w) {
  const QFontMetrics fm = w->fontMetrics();
  QStyle* style = w->style();
  // The room a text takes on the lines it breaks itself.
  auto needs = [&](const QString& text, int flags) { return fm.size(flags, text); };
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->wordWrap() || l->text().trimmed().isEmpty() || !l->pixmap().isNull()) return {};
    // A rich text is laid out by the label itself: its whole size against the label's.
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
      return {{l->text(), l->sizeHint(), l->size()}};
    const int m = l->margin();
    const int flags = Qt::TextExpandTabs | (l->buddy() ? Qt::TextShowMnemonic : 0);
    return {{l->text(), needs(l->text(), flags), l->contentsRect().size() - QSize(2 * m, 2 * m)}};
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (b->text().trimmed().isEmpty()) return {};
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b)) room = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(b)) room = QStyle::SE_RadioButtonContents;
    else if (auto* p = qobject_cast<QPushButton*>(b)) {
      if (p->autoDefault() || p->isDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
      if (p->isFlat()) o.features |= QStyleOptionButton::Flat;
    } else return {};
    QSize need = needs(b->text(), Qt::TextShowMnemonic);
    if (!b->icon().isNull()) need.rwidth() += b->iconSize().width() + 4;
    return {{b->text(), need, style->subElementRect(room, &o, b).size()}};
  }
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    if (e->displayText().trimmed().isEmpty()) return {};
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->contentsRect();
    o.lineWidth = e->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    const QMargins margins = e->textMargins();
    // The box shows the whole of its text only when it fits, with the
    // cursor's pixel, between the box's margins of two pixels.
    QSize room = style->subElementRect(QStyle::SE_LineEditContents, &o, e).size() -
                 QSize(margins.left() + margins.right() + 4, margins.top() + margins.bottom());
    return {{e->displayText(), QSize(fm.horizontalAdvance(e->displayText()) + 1, fm.height()), room}};
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (g->title().trimmed().isEmpty()) return {};
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = style->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const int left = std::max(0, label.left());
    const QSize need = needs(g->title(), Qt::TextShowMnemonic);
    return {{g->title(), need, QSize(g->width() - left, label.height())}};
  }
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    // Each line of a list shows whole across the list: it never has to be
    // scrolled sideways to.
    std::vector<ShownText> lines;
    const int width = list->viewport()->width();
    for (int i = 0; i < list->count(); ++i) {
      const QRect r = list->visualItemRect(list->item(i));
      const int need = list->sizeHintForIndex(list->model()->index(i, 0)).width();
      if (!list->item(i)->text().trimmed().isEmpty())
        lines.push_back({list->item(i)->text(), QSize(need, 0), QSize(std::max(0, width - std::max(0, r.left())), 0)});
    }
    return lines;
  }
  return {};
}

// Every text that stands on lines of its own shows whole: no label that does
// not wrap, no button or frame caption, no box's value and no line of a list
// is wider (or taller) than the room its control gives it, by the font's
// metrics, and none is shortened with an ellipsis. On failure it names each
// control cut.
inline ::testing::AssertionResult singleLineTextWhole(QWidget* screen) {
  std::ostringstream cut;
  int count = 0;
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    for (const ShownText& s : shownTexts(w)) {
      const bool elided = s.text.contains(QChar(0x2026));
      if (!elided && s.need.width() <= s.room.width() && s.need.height() <= s.room.height()) continue;
      if (count++ < 12)
        cut << (count > 1 ? "; " : "") << w->objectName().toStdString() << " (" << w->metaObject()->className()
            << ") shows \"" << s.text.left(40).toStdString() << "\"" << (elided ? " shortened" : "") << " in "
            << s.room.width() << "x" << s.room.height() << " px; its text needs " << s.need.width() << "x"
            << s.need.height();
    }
  }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " text(s) of " << screen->objectName().toStdString() << " at "
                                       << screen->width() << "x" << screen->height() << " cut: " << cut.str();
}

struct Desktop : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  ScriptedDialogs dialogs;
  std::unique_ptr<Session> session;
  std::unique_ptr<ScreenManager> screens;

  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "the desktop tests need an X display (DISPLAY) and run with QT_QPA_PLATFORM=xcb; "
                      "see tests/desktop/README.md";
    FormatAllFiles(*tp, folder.path());
    start(service());
  }
  // The dialog service the program starts with: scripted answers unless a
  // test shows real message boxes.
  virtual DialogService& service() { return dialogs; }
  void TearDown() override { stop(); }

  // Starts the program on the data folder as main() does: the start-up
  // load, then the main menu.
  void start(DialogService& d) {
    session = std::make_unique<Session>(Session{*tp, d});
    screens = std::make_unique<ScreenManager>(*session);
    RunStartUp(*session, folder.path());
    ASSERT_TRUE(settled("frmMainMenu"));
  }
  void stop() {
    if (screens) {
      delete screens->mainMenu();
      screens.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // A new start in the same folder: a fresh tournament object, as a new run
  // of the program has.
  void restart(DialogService& d) {
    stop();
    tp = makeTournament();
    start(d);
  }

  frmMainMenu* menu() const { return static_cast<frmMainMenu*>(screens->mainMenu()); }

  // Waits until the named screen is the active window, shown, as the
  // program, the window manager and the X input focus all see it, and stays
  // so once the window manager has done all it was asked (a window that hid
  // or closed makes it activate another on its own).
  static ::testing::AssertionResult settled(const std::string& name) {
    return waitOnDesktop(
        name + " to be the active window",
        [&] {
          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
          KalvScreen* s = activeScreen();
          return s && s->screenName() == name && s->isVisible() && activeOnDesktop(s);
        },
        [] { return activeSeen(); });
  }

  // Chooses a menu item as the operator does.
  void choose(const std::string& control) {
    QAction* a = menu()->action(control);
    ASSERT_NE(a, nullptr) << control;
    a->trigger();
  }
  // The screen's push button with that caption, its words as they stand
  // (a caption shown over two lines keeps them).
  static QPushButton* button(QWidget* screen, const QString& caption) {
    for (QPushButton* b : screen->findChildren<QPushButton*>())
      if (b->text().simplified() == caption.simplified()) return b;
    ADD_FAILURE() << "no button " << caption.toStdString() << " on " << screen->objectName().toStdString();
    return nullptr;
  }
  // Clicks a button with the mouse.
  static void click(QWidget* screen, const QString& caption) {
    if (QPushButton* b = button(screen, caption)) QTest::mouseClick(b, Qt::LeftButton);
  }
  // Presses a button from the keyboard: the focus on it, then Space.
  static void press(QWidget* screen, const QString& caption) {
    if (QPushButton* b = button(screen, caption)) {
      b->setFocus(Qt::TabFocusReason);
      QTest::keyClick(b, Qt::Key_Space);
    }
  }
  // The operator brings another window of the program to the front.
  static void activate(QWidget* w) {
    w->raise();
    w->activateWindow();
  }
};

}  // namespace kalv::test
