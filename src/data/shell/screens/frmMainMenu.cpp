/*
 * Builds the home window and its menu bar from the menu table, and keeps both in step with the
 * tournament. Each item's handler passes the item's control name to SelectMenuItem, which decides
 * on the screen to open. The same control names key the action map, through which items are
 * enabled or greyed as settings change. On activation the menu logic fills the label texts first,
 * and the widgets are then set from them.
 */
#include "data/shell/screens/frmMainMenu.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "data/MenuDispatch.h"
#include "data/shell/screens/ShellFlow.h"
#include "data/Sorts.h"
#include "data/Win1252.h"

namespace kalv {

frmMainMenu::frmMainMenu(Session& s) : KalvScreen(s, "frmMainMenu", "KALV Main Menu") {
  auto* outer = new QVBoxLayout(this);
  menuBar_ = new QMenuBar(this);
  outer->setMenuBar(menuBar_);

  auto* frame1 = new QFrame(this);
  frame1->setObjectName("Frame1");
  frame1->setFrameShape(QFrame::Box);
  auto* lay = new QVBoxLayout(frame1);
  auto* label2 = new QLabel("KALV  --  Debate Tournament Tab Room", frame1);
  label2->setObjectName("Label2");
  label2->setAlignment(Qt::AlignCenter);
  QFont big = label2->font();
  big.setPointSize(20);
  big.setBold(true);
  label2->setFont(big);
  lay->addWidget(label2);

  auto* frame2 = new QFrame(frame1);
  frame2->setObjectName("Frame2");
  auto* picLay = new QVBoxLayout(frame2);
  auto* image1 = new QLabel("KALV", frame2);
  image1->setObjectName("Image1");
  image1->setAlignment(Qt::AlignCenter);
  QFont logo = image1->font();
  logo.setPointSize(48);
  logo.setBold(true);
  image1->setFont(logo);
  picLay->addWidget(image1);
  lay->addWidget(frame2);

  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(frame1);
    l->setObjectName(QStringLiteral("Label1_%1").arg(i));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPointSize(i == 0 ? 16 : 12);
    l->setFont(f);
    lay->addWidget(l);
    label1_[static_cast<std::size_t>(i)] = l;
  }
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(frame1);
    l->setObjectName(QStringLiteral("labDiv_%1").arg(i));
    l->setAlignment(Qt::AlignCenter);
    lay->addWidget(l);
    labDiv_[static_cast<std::size_t>(i)] = l;
  }
  auto* label4 = new QLabel("Revision 1.0", frame1);
  label4->setObjectName("Label4");
  label4->setAlignment(Qt::AlignCenter);
  lay->addWidget(label4);
  outer->addWidget(frame1);

  // The menu bar from the menu table.
  QMenu* menu = nullptr;
  QMenu* submenu = nullptr;
  // The table is read in order and each entry hangs on the menu or submenu opened before it, so a
  // Menu entry has to come first.
  for (const MenuEntry& e : MainMenuEntries()) {
    QString caption = CaptionText(toQt(e.caption));
    switch (e.kind) {
      case MenuKind::Menu:
        menu = menuBar_->addMenu(caption);
        menu->setObjectName(e.control);
        // A new menu drops the last submenu, so that a depth 2 item cannot land in a submenu of
        // the menu before.
        submenu = nullptr;
        // Settings can change while this window stays loaded, so the items are checked again each
        // time a menu opens.
        connect(menu, &QMenu::aboutToShow, this, &frmMainMenu::refreshMenuItems);
        break;
      case MenuKind::Submenu:
        submenu = menu->addMenu(caption);
        submenu->setObjectName(e.control);
        connect(submenu, &QMenu::aboutToShow, this, &frmMainMenu::refreshMenuItems);
        break;
      case MenuKind::Separator: menu->addSeparator()->setObjectName(e.control); break;
      case MenuKind::Item: {
        // An item of another depth goes to the menu itself, even when it follows a submenu.
        QMenu* owner = e.depth == 2 && submenu ? submenu : menu;
        QAction* a = owner->addAction(caption);
        a->setObjectName(e.control);
        // The handler captures this string by value, as it runs long after the loop has ended.
        std::string control = e.control;
        connect(a, &QAction::triggered, this,
                [this, control] { guarded([&] { SelectMenuItem(session(), control); }); });
        actions_[control] = a;
        break;
      }
    }
  }
  refreshMenuItems();
}

// Gives null for a control name that has no item; menus, submenus and separators are not in the
// map.
QAction* frmMainMenu::action(const std::string& control) const {
  auto it = actions_.find(control);
  return it == actions_.end() ? nullptr : it->second;
}

void frmMainMenu::refreshMenuItems() {
  for (auto& [control, a] : actions_) {
    std::string screen = ScreenForMenuItem(t(), control);
    // The item menu0a stays enabled whatever the settings are. Another item needs both a screen
    // name under the current settings and a screen that is built, so a choice that leads nowhere
    // is greyed.
    a->setEnabled(control == "menu0a" || (!screen.empty() && ScreenManager::isBuilt(screen)));
  }
}

void frmMainMenu::showLabels() {
  for (int i = 0; i < 3; ++i) {
    const std::string& text = i == 0 ? labels_.name : i == 1 ? labels_.place : labels_.dates;
    label1_[static_cast<std::size_t>(i)]->setText(toQt(text));
  }
  for (int i = 0; i < 4; ++i)
    labDiv_[static_cast<std::size_t>(i)]->setText(toQt(labels_.divisions[static_cast<std::size_t>(i)]));
}

void frmMainMenu::onActivated() {
  // Fills labels_, so it has to run before showLabels copies the texts to the widgets.
  ActivateMainMenu(t(), dialogs(), labels_);
  showLabels();
  refreshMenuItems();
}

void frmMainMenu::closeEvent(QCloseEvent* e) {
  // The close is accepted before the quit steps run, so nothing here keeps the window open.
  e->accept();
  QuitProgram(t(), dialogs());
}

KALV_REGISTER_SCREEN(frmMainMenu)

}  // namespace kalv
