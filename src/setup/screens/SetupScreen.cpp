#include "setup/screens/SetupScreen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

SetupScreen::SetupScreen(Session& s, int number, const std::string& caption, int helpTopic)
    : KalvScreen(s, screenNameOf(number), caption), number_(number) {
  body_ = new QVBoxLayout(page());
  auto* row = new QHBoxLayout;
  pinBelow(row);
  row->addStretch(1);
  if (helpTopic > 0) {
    cmdHelp = new QPushButton("HELP", this);
    cmdHelp->setObjectName("cmdHelp");
    row->addWidget(cmdHelp);
    connect(cmdHelp, &QPushButton::clicked, this, [this, helpTopic] { openHelp(helpTopic); });
  }
  if (number > 1) {
    cmdLast = new QPushButton("Previous Setup", this);
    cmdLast->setObjectName("cmdLast");
    row->addWidget(cmdLast);
    connect(cmdLast, &QPushButton::clicked, this, [this] { leaveTo(screenNameOf(number_ - 1)); });
  }
  if (number < 12) {
    cmdNext = new QPushButton("Next Setup", this);
    cmdNext->setObjectName("cmdNext");
    row->addWidget(cmdNext);
    connect(cmdNext, &QPushButton::clicked, this, [this] { leaveTo(screenNameOf(number_ + 1)); });
  }
  cmdMainMenu = new QPushButton("Main Menu", this);
  cmdMainMenu->setObjectName("cmdMainMenu");
  row->addWidget(cmdMainMenu);
  connect(cmdMainMenu, &QPushButton::clicked, this, [this] { leaveToMenu(); });
  row->addStretch(1);
}

void SetupScreen::renameChainButtons(const char* previous, const char* next, const char* menu) {
  if (cmdLast) cmdLast->setObjectName(previous);
  if (cmdNext) cmdNext->setObjectName(next);
  cmdMainMenu->setObjectName(menu);
}

void SetupScreen::save() {
  if (saving_) return;
  saving_ = true;
  try {
    StoreSettingLines(t(), buildLines());
  } catch (...) {
    saving_ = false;
    throw;
  }
  saving_ = false;
}

// ------------------------------------------------------------------ fields

void SetupScreen::addField(QLineEdit* box, FieldRule rule) {
  fields_[box] = Field{std::move(rule), box->text()};
  box->installEventFilter(this);
}

void SetupScreen::noteShownValues() {
  for (auto& [box, f] : fields_) f.accepted = box->text();
}

void SetupScreen::focusBox(QWidget* w) {
  if (!w) return;
  w->setFocus(Qt::TabFocusReason);
  if (auto* box = qobject_cast<QLineEdit*>(w)) {
    auto it = fields_.find(box);
    if (it != fields_.end() && it->second.rule.selectFirst) box->setSelection(0, 1);
    else box->selectAll();
  }
}

bool SetupScreen::eventFilter(QObject* watched, QEvent* e) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  auto it = box ? fields_.find(box) : fields_.end();
  if (it == fields_.end()) return KalvScreen::eventFilter(watched, e);
  Field& f = it->second;
  switch (e->type()) {
    case QEvent::FocusIn: {
      forgetPresses(box);
      auto select = [box, first = f.rule.selectFirst] {
        if (first) box->setSelection(0, 1);
        else box->selectAll();
      };
      select();
      // A click places the cursor after the focus arrives; select once it has.
      if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) QTimer::singleShot(0, box, select);
      break;
    }
    case QEvent::FocusOut: {
      Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
      // Another window taking the activation (a message box, another program)
      // is not leaving the field.
      // A refused box has taken the focus back: the box must not go on to
      // act as if it had lost it (it would drop its selection).
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !checkOnLeaving(box, f))
        return true;
      break;
    }
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(e);
      notePress(box, *ke);
      QString typed = ke->text();
      bool plain = !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
      if (f.rule.upperCase && plain && !box->isReadOnly() && typed.size() == 1 && typed != typed.toUpper()) {
        box->insert(typed.toUpper());
        return true;
      }
      break;
    }
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(e);
      if (!ke->isAutoRepeat() && ownsRelease(box, *ke)) keyReleased(box, f, ke->key());
      break;
    }
    default: break;
  }
  return KalvScreen::eventFilter(watched, e);
}

void SetupScreen::keyReleased(QLineEdit*, Field& f, int key) {
  bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
  if (!enter && !(letter && f.rule.letterKeysMove)) return;
  // After a refused or questioned entry the Enter that closed the message
  // lands here: it only clears the flag. Letter keys move on regardless.
  if (enter && f.rule.check && t().IgnoreNextEnter == 1) {
    t().IgnoreNextEnter = 0;
    return;
  }
  if (f.rule.next) focusBox(f.rule.next());
}

bool SetupScreen::checkOnLeaving(QLineEdit* box, Field& f) {
  // A locked box holds what the screen showed; nothing was typed to refuse.
  if (!f.rule.check || checking_ || isUnloading() || box->isReadOnly() || !box->isEnabled()) return true;
  checking_ = true;
  const FieldVerdict v = f.rule.check();
  const bool refused = v.kind == FieldVerdict::Refused;
  if (v.kind != FieldVerdict::Accepted) QApplication::beep();
  if (refused) {
    // An entry typed goes back to the last one accepted here. A box the
    // operator emptied stays empty, as does one whose last accepted entry no
    // longer passes (it was stored that way): nothing earlier comes back into
    // it, and the rest of its row follows it.
    if (!box->text().trimmed().isEmpty()) box->setText(f.accepted);
    if (box->text().trimmed().isEmpty() || f.rule.check().kind == FieldVerdict::Refused) {
      box->clear();
      f.accepted.clear();
      if (f.rule.accepted) f.rule.accepted();
    }
    dialogs().message(v.message, Icon::Critical);
    focusBox(box);
  } else {
    if (v.kind == FieldVerdict::Warned) dialogs().message(v.message, Icon::Information);
    f.accepted = box->text();
    if (f.rule.accepted) f.rule.accepted();
  }
  if (v.kind != FieldVerdict::Accepted) t().IgnoreNextEnter = 1;
  checking_ = false;
  return !refused;
}

// ---------------------------------------------------------------- builders

QLineEdit* SetupScreen::makeBox(QWidget* parent, const QString& name, int maxLength, bool centred) {
  QLineEdit* box = Box(parent, name);
  if (maxLength > 0) box->setMaxLength(maxLength);
  if (centred) box->setAlignment(Qt::AlignCenter);
  if (maxLength > 0 && maxLength <= 3) box->setMaximumWidth(24 + 10 * maxLength);
  return box;
}

QLineEdit* SetupScreen::makeShowBox(QWidget* parent, const QString& name) {
  QLineEdit* box = ShowBox(parent, name);
  // Shown from its start, however narrow.
  QObject::connect(box, &QLineEdit::textChanged, box, [box] { box->setCursorPosition(0); });
  return box;
}

}  // namespace kalv
