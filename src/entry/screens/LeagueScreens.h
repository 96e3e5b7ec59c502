#pragma once
// The two screens of the league option: "DeActivate All Entrants"
// (frm1ReadDUV) and "Erase All DeActivated Entrants" (frm1SaveDUV). Each
// asks for the word "proceed", runs its action once and returns to the menu.

#include <functional>
#include <utility>
#include <vector>

#include "data/screens/Screen.h"

class QLineEdit;

namespace kalv {

class LeagueScreen : public KalvScreen {
  Q_OBJECT
 public:
  using Action = std::function<void(Tournament&, DialogService&, const std::string&)>;
  LeagueScreen(Session& s, const std::string& name, const std::string& caption, const char* warning,
               const char* proceedCaption, const std::vector<std::pair<int, const char*>>& explanation, Action action);
  // Label3(i) of the explanation, in the order shown.
  // "Proceed ..." (Command1): the action, then back to the main menu.
  void proceed();

 private:
  QLineEdit* txtProceed_ = nullptr;
  Action action_;
};

class frm1ReadDUV : public LeagueScreen {
  Q_OBJECT
 public:
  explicit frm1ReadDUV(Session& s);
};

class frm1SaveDUV : public LeagueScreen {
  Q_OBJECT
 public:
  explicit frm1SaveDUV(Session& s);
};

}  // namespace kalv
