/*
 * Carries screens through opening, activation, saving and leaving, with a manager that owns the
 * list of open ones. A screen leaves by saving, marking itself as unloading, dropping out of the
 * manager's list and being deleted later from the event loop. Activation enters through
 * changeEvent, which asks the manager whether it counts; if so, the manager tells the other open
 * screens, and those save or unload. Session ties the two sides together and ScreenOpen is the
 * guard they share. The rest builds the scrolled page, places the focus and keeps the division and
 * round frames in step with the tournament.
 */
#include "data/screens/Screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/MenuDispatch.h"
#include "data/RecordFile.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

namespace {
std::map<std::string, ScreenFactory>& registry() {
  // Built on first use, because screens register themselves during static initialisation, whose
  // order across source files is not fixed.
  static std::map<std::string, ScreenFactory> r;
  return r;
}

// Holds every text box of a screen to the text a record keeps
// (KeepStoredText) as it is first shown (its polish), those a screen adds
// later too, unless the screen has held it so already.
class BoxTextKeeper : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Polish) return false;
    auto* box = qobject_cast<QLineEdit*>(o);
    // A box that already has a validator is left alone, and so are boxes in windows that are not
    // screens, such as an input dialog.
    if (box && !box->validator() && qobject_cast<KalvScreen*>(box->window())) KeepStoredText(box);
    return false;
  }
};
}  // namespace

// ---------------------------------------------------------------- KalvScreen

KalvScreen::KalvScreen(Session& s, std::string name, const std::string& caption)
    : QWidget(nullptr), s_(s), name_(std::move(name)) {
  setWindowTitle(toQt(caption));
  setObjectName(QString::fromStdString(name_));
  // A box that gets the focus (by Tab, Enter or the screen's own steps) is
  // scrolled into view once the page has laid out what changed with it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!now || !isAncestorOf(now)) return;
    QPointer<QWidget> box(now);
    // The box may be deleted before the timer fires, hence the QPointer; with the screen as
    // context, the call is dropped if the screen goes first.
    QTimer::singleShot(0, this, [box] {
      if (box && box->hasFocus()) ScrollIntoView(box);
    });
  });
}

KalvScreen::~KalvScreen() {
  if (s_.screens) s_.screens->screenDestroyed(this);
}

void KalvScreen::unload() {
  // Does not save: callers do that first. The flag makes a second call harmless and stops later
  // closing or activation events from acting on the screen.
  if (unloading_) return;
  unloading_ = true;
  if (s_.screens) s_.screens->screenDestroyed(this);
  hide();
  deleteLater();
}

void KalvScreen::leaveFor(const std::string& screenName) {
  // Set before the target comes up, so that losing the activation to it does not run programLeft
  // or another leaving.
  unloading_ = true;
  t().ScreenOpen = 0;
  if (s_.screens) {
    s_.screens->handOver(this, screenName);
  } else {
    hide();
    deleteLater();
  }
}

void KalvScreen::returnToMenu() {
  if (unloading_) return;
  saveLeaving();
  // Checked again because the save can show a message box, whose event loop may let the screen be
  // unloaded meanwhile.
  if (!unloading_) leaveFor("frmMainMenu");
}

void KalvScreen::handOver(const std::string& screenName) {
  if (unloading_) return;
  saveLeaving();
  if (!unloading_) leaveFor(screenName);
}

void KalvScreen::leaveStored(const std::string& screenName) {
  if (!unloading_) leaveFor(screenName);
}

void KalvScreen::openHelp(int callerCode) {
  t().CallerCode = static_cast<Int>(callerCode);
  handOver("frmHelp");
}

void KalvScreen::otherScreenActivated() {
  if (unloading_) return;
  if (!unloadsOnDeactivation()) {
    guarded([this] { saveWhenLeftOpen(); });
    return;
  }
  saveLeaving();
  unload();
  // The screen still exists here, as unload only schedules its deletion.
  t().ScreenOpen = 0;
  if (showsMenuAfterDeactivation() && s_.screens) s_.screens->showMainMenu();
}

void KalvScreen::saveBeforeLeaving(const std::function<void()>& save) {
  bool saved = false;
  guarded([&] {
    save();
    saved = true;
  });
  // Never reset, so every later saveLeaving of this screen skips its save.
  if (!saved) leftUnsaved_ = true;
}

bool KalvScreen::saveOfClick(const std::function<void()>& save, const std::function<void()>& showStored) {
  bool saved = false;
  guarded([&] {
    save();
    saved = true;
  });
  // Runs after the failure has been reported, so the control goes back to the stored state once
  // the operator has closed the message.
  if (!saved) showStored();
  return saved;
}

void KalvScreen::saveLeaving() {
  if (!leftUnsaved_) guarded([this] { saveOnUnload(); });
}

void KalvScreen::guarded(const std::function<void()>& action) {
  // Only file failures and out-of-range values are turned into messages; any other exception
  // passes on to the caller. The action stops where it threw, so callers needing to know set a
  // flag as its last step.
  try {
    action();
  } catch (const FileError& e) {
    dialogs().pathMessage(e.report(), Icon::Critical);
  } catch (const std::out_of_range& e) {
    dialogs().message(
        std::string("KALV refused a value outside its tables (") + e.what() + ").  Nothing further was changed.",
        Icon::Critical);
  }
}

QWidget* KalvScreen::page() {
  // Built on the first call, so a screen that never asks for a page gets no layout from here.
  if (!page_) {
    frame_ = new QVBoxLayout(this);
    page_ = new QWidget;
    page_->setObjectName("page");
    QScrollArea* area = NewScrolledPage(this, page_);
    area->setObjectName("scrPage");
    area->setFrameShape(QFrame::NoFrame);
    frame_->addWidget(area, 1);
  }
  return page_;
}

void KalvScreen::pinBelow(QWidget* w) {
  // Makes sure the frame exists and that the scrolled page comes first in it; pinned items then
  // stack below in the order of the calls.
  page();
  frame_->addWidget(w);
}

void KalvScreen::pinBelow(QLayout* l) {
  page();
  frame_->addLayout(l);
}

void KalvScreen::notePress(QObject* box, const QKeyEvent& e) { pressed_.insert({box, e.key()}); }

void KalvScreen::forgetPresses(QObject* box) {
  for (auto it = pressed_.begin(); it != pressed_.end();) {
    if (it->first == box) it = pressed_.erase(it);
    else ++it;
  }
}

bool KalvScreen::ownsRelease(QObject* box, const QKeyEvent& e) {
  // The press is used up by its release. For example, an Enter pressed in a message box and
  // released over this box finds no entry, so IgnoreNextEnter is cleared and the box must not act
  // on the key.
  if (pressed_.erase({box, e.key()}) != 0) return true;
  if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) t().IgnoreNextEnter = 0;
  return false;
}

bool KalvScreen::isProceed(const QString& typed) { return IsProceedWord(fromQt(typed)); }

void KalvScreen::closeEvent(QCloseEvent* e) {
  if (!unloading_) {
    saveLeaving();
    unloading_ = true;
    // Out of the list before the menu is shown, so the menu's activation does not reach this
    // screen as one to unload.
    if (s_.screens) s_.screens->screenDestroyed(this);
    t().ScreenOpen = 0;
    deleteLater();
    if (s_.screens) s_.screens->showMainMenu();
  }
  e->accept();
}

void KalvScreen::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !unloading_) {
    holdFocusForOpening();
    // Coming back from the screen's own message box or file dialog, or from
    // another program, is no activation of the screen: only a change from
    // another screen of the program (or the first showing) counts.
    if (!s_.screens || s_.screens->becameActive(this)) guarded([this] { onActivated(); });
    // After the activation steps and the focus they placed, deferred or not.
    QTimer::singleShot(0, this, [this] { placeOpeningFocus(); });
  } else if (e->type() == QEvent::ActivationChange && !isActiveWindow() && !unloading_ && isVisible() &&
             !QApplication::activeWindow()) {
    // The activation went to no window of the program (a window of its own
    // taking it, a dialog or another screen, is the active window by now).
    guarded([this] { programLeft(); });
  }
}

void KalvScreen::holdFocusForOpening() {
  // Without this the toolkit hands the focus to the first tab stop it meets,
  // which need not be a box (an option button, say) and whose focus events
  // would run before the screen's own steps.
  QWidget* f = focusWidget();
  // A control that still holds the focus, shown and enabled, keeps it, so coming back from a
  // dialog does not move the operator.
  if (!f || !f->isVisible() || !f->isEnabled()) setFocus(Qt::OtherFocusReason);
}

void KalvScreen::placeOpeningFocus() {
  if (unloading_ || !isActiveWindow()) return;
  QWidget* f = focusWidget();
  // Focus on the screen itself is only the placeholder set by holdFocusForOpening, so it does not
  // count as placed.
  if (f && f != this && f->isVisible() && f->isEnabled()) return;
  if (QWidget* box = FirstTextBox(this)) box->setFocus(Qt::TabFocusReason);
}

QString CaptionText(const QString& text) {
  QString shown = text;
  return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString LineBrokenCaption(const QString& text) {
  static const QRegularExpression run(QStringLiteral(" {3,}"));
  // Trimming comes first, or blanks at the ends would become empty lines. "Print    List" with
  // four blanks breaks into two lines, while two blanks stay as they are.
  return CaptionText(text.trimmed()).replace(run, QStringLiteral("\n"));
}

void FitNote(QLabel* note, int width) {
  note->setWordWrap(true);
  note->setFixedWidth(width);
  // Needs word wrap switched on already, since a label without it has no height for a width. The
  // height fits the text of this moment; a longer text set later needs another call.
  note->setMinimumHeight(note->heightForWidth(width));
}

QScrollArea* NewScrolledPage(QWidget* parent, QWidget* pageWidget) {
  auto* area = new QScrollArea(parent);
  area->setWidgetResizable(true);
  area->setFocusPolicy(Qt::NoFocus);
  // The scroll area takes ownership of the page.
  area->setWidget(pageWidget);
  return area;
}

void ScrollIntoView(QWidget* w) {
  if (!w) return;
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(p);
    // Goes on outwards after a match, as an inner area can itself lie out of view in an outer one;
    // the margin of 8 pixels keeps the box off the edge.
    if (area && area->widget() && area->widget()->isAncestorOf(w)) area->ensureWidgetVisible(w, 8, 8);
    if (p->isWindow()) break;
  }
}

namespace {
bool TakesTyping(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return !e->isReadOnly();
  if (auto* e = qobject_cast<QTextEdit*>(w)) return !e->isReadOnly();
  return false;
}
bool TabStop(QWidget* w) {
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled();
}
}  // namespace

QWidget* FirstTextBox(QWidget* window) {
  QWidget* firstChoice = nullptr;  // an option, a check box, a list
  QWidget* firstButton = nullptr;
  // The focus chain is a ring, so the walk ends when it comes back to the window.
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (!window->isAncestorOf(w) || !TabStop(w)) continue;
    if (TakesTyping(w)) return w;
    // Picks which fallback this widget may fill. A read-only text box that is a tab stop lands
    // among the choices, ahead of any button.
    QWidget*& first = qobject_cast<QPushButton*>(w) ? firstButton : firstChoice;
    if (!first) first = w;
  }
  return firstChoice ? firstChoice : firstButton;
}

// ------------------------------------------------------------ option frames

namespace {
QButtonGroup* buildOptions(QWidget* owner, const QString& title, const QStringList& captions, int perRow = 0) {
  auto* outer = new QHBoxLayout(owner);
  outer->setContentsMargins(0, 0, 0, 0);
  return OptionFrame(owner, outer, title, "opt%1", OptionList(captions, 1), {.perRow = perRow});
}
}  // namespace

DivisionFrame::DivisionFrame(Tournament& t, QWidget* parent, const QString& title)
    : QWidget(parent), t_(t), group_(buildOptions(this, title, {"Div 1", "Div 2", "Div 3", "Div 4"})) {
  setObjectName("fraDivision");
  refresh();
  // idClicked fires on a click but not on setChecked, so refresh neither writes the division back
  // nor emits changed. The tournament is updated before listeners hear of it.
  connect(group_, &QButtonGroup::idClicked, this, [this](int d) {
    t_.CurrentDivision = static_cast<Int>(d);
    Q_EMIT changed(d);
  });
}

void DivisionFrame::refresh() {
  // Division 1 stays enabled even with a count of 0; with a count of 2, the third and fourth are
  // disabled.
  for (int d = 1; d <= 4; ++d) group_->button(d)->setEnabled(d == 1 || d <= t_.DivisionCount);
  int cur = t_.CurrentDivision;
  if (cur >= 1 && cur <= 4) group_->button(cur)->setChecked(true);
}

RoundFrame::RoundFrame(Tournament& t, QWidget* parent, const QString& title, int perRow)
    : QWidget(parent), t_(t), group_(buildOptions(this, title, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, perRow)) {
  setObjectName("fraRound");
  refresh();
  connect(group_, &QButtonGroup::idClicked, this, [this](int r) {
    t_.CurrentRound = static_cast<Int>(r);
    Q_EMIT changed(r);
  });
}

void RoundFrame::refresh() {
  int cur = t_.CurrentRound;
  // A round outside 1 to 9 leaves the checked button as it was.
  if (cur >= 1 && cur <= 9) group_->button(cur)->setChecked(true);
}

// ------------------------------------------------------------ ScreenManager

ScreenManager::ScreenManager(Session& s) : s_(s) {
  s_.screens = this;
  // Installed on the application, the filter sees the events of every widget; as a child of the
  // manager it goes away with it.
  qApp->installEventFilter(new BoxTextKeeper(this));
  // A screen the window manager never activates stops being waited for.
  settle_.setSingleShot(true);
  settle_.setInterval(2000);
  connect(&settle_, &QTimer::timeout, this, [this] { expected_ = nullptr; });
}

ScreenManager::~ScreenManager() {
  // Screens unloaded but not yet deleted still hold the session: delete them
  // while it lives.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Walks a copy, because each screen's destructor calls screenDestroyed, which erases from the
  // list.
  auto open = open_;
  open_.clear();
  for (auto& [name, scr] : open) delete scr;
  delete mainMenu_;
  mainMenu_ = nullptr;
  // Cleared last, since the destructors above still reach the manager through the session.
  if (s_.screens == this) s_.screens = nullptr;
}

void ScreenManager::registerScreen(const std::string& name, ScreenFactory f) { registry()[name] = std::move(f); }

bool ScreenManager::isBuilt(const std::string& name) { return registry().count(name) != 0; }

KalvScreen* ScreenManager::find(const std::string& name) const {
  auto it = open_.find(name);
  return it == open_.end() ? nullptr : it->second;
}

KalvScreen* ScreenManager::show(const std::string& name) {
  if (name == "frmMainMenu") {
    showMainMenu();
    return mainMenu_;
  }
  if (!isBuilt(name)) {
    // A screen that does not exist yet: back to the menu.
    s_.t.ScreenOpen = 0;
    showMainMenu();
    return nullptr;
  }
  KalvScreen* scr = find(name);
  // An open screen of that name is brought forward again rather than built twice.
  if (!scr) {
    scr = registry()[name](s_);
    open_[name] = scr;
  }
  scr->showMaximized();
  scr->raise();
  scr->activateWindow();
  expect(scr);
  return scr;
}

KalvScreen* ScreenManager::handOver(KalvScreen* from, const std::string& name) {
  // Comes first so that handing over to the same name builds a new screen instead of finding the
  // departing one, and so that the target's activation does not make it save again.
  screenDestroyed(from);
  KalvScreen* to = show(name);
  from->hide();
  from->deleteLater();
  return to;
}

void ScreenManager::expect(KalvScreen* s) {
  if (!s || s->isActiveWindow()) return;
  expected_ = s;
  settle_.start();
}

KalvScreen* ScreenManager::showGuarded(const std::string& name) {
  if (s_.t.ScreenOpen == 1) {
    s_.dialogs.message(kMenuRefusal, Icon::None);
    // The refusal also clears the guard: one choice opens a screen, the next is refused, and the
    // one after that goes through.
    s_.t.ScreenOpen = 0;
    return nullptr;
  }
  s_.t.ScreenOpen = 1;
  return show(name);
}

void ScreenManager::showMainMenu() {
  // The menu is kept apart from the open screens, so screenActivated never reaches it and it is
  // not unloaded when another screen becomes active.
  if (!mainMenu_) {
    if (!isBuilt("frmMainMenu")) return;
    mainMenu_ = registry()["frmMainMenu"](s_);
  }
  mainMenu_->showMaximized();
  mainMenu_->raise();
  mainMenu_->activateWindow();
  expect(mainMenu_);
}

bool ScreenManager::becameActive(KalvScreen* active) {
  // Say screen A was just shown and the desktop activates the menu: A is raised again and false
  // returned. When A becomes active the wait ends and true is returned; when A's own message box
  // closes, A is still the last active screen, so the answer is false.
  if (expected_ && active != expected_) {
    expected_->raise();
    expected_->activateWindow();
    return false;
  }
  expected_ = nullptr;
  settle_.stop();
  if (lastActive_ == active) return false;
  lastActive_ = active;
  screenActivated(active);
  return true;
}

void ScreenManager::screenActivated(KalvScreen* active) {
  std::vector<KalvScreen*> others;
  for (auto& [name, scr] : open_)
    if (scr != active) others.push_back(scr);
  // Called from a separate list, as a screen that unloads here removes itself from the open ones.
  for (KalvScreen* o : others) o->otherScreenActivated();
}

void ScreenManager::screenDestroyed(KalvScreen* s) {
  // Matches by pointer, not name, so a repeated call for a screen already removed does nothing,
  // even if a new screen has taken its name.
  for (auto it = open_.begin(); it != open_.end();) {
    if (it->second == s) it = open_.erase(it);
    else ++it;
  }
  if (mainMenu_ == s) mainMenu_ = nullptr;
  // Forgotten so that a later screen built at the same address is not taken for the one active
  // before.
  if (lastActive_ == s) lastActive_ = nullptr;
}

}  // namespace kalv
