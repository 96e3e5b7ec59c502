#pragma once
// The team card screens: "Change Contestant Cards" (frm4Change, two
// speakers) and "View/Change Team Card" (frm4Change3, three speakers and a
// summary speech). One class serves both; the work is in TeamCard.

#include <array>
#include <map>

#include "data/screens/Screen.h"
#include "entry/TeamCard.h"

class QLineEdit;
class QPushButton;

namespace kalv {

class TeamCardScreen : public KalvScreen {
  Q_OBJECT
 public:
  TeamCardScreen(Session& s, const std::string& name, const std::string& caption, bool threeSpeakers);

  void onActivated() override;

  // The operator's actions, as the buttons call them.
  void step(bool names, cards::ListMove move, double xTwips = 0);
  void search();
  void save();

  // The grid box of a kind in a row (judge slot 1-3 for the slot boxes).
  QLineEdit* box(cards::CardBox f, int slot, int row) const;
  // The box that has the focus, as the screen tracks it.
  QLineEdit* current() const { return current_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct RowBoxes {
    QLineEdit *rd, *side, *bye, *teamMetNum, *teamAbbrev, *roomNum, *room;
    std::array<std::array<QLineEdit*, 10>, cards::kCardSlots> slot;  // by SlotBox
  };
  void buildPage();
  QLineEdit* makeBox(const QString& name, int width, int maxLength, bool readOnly);
  void showCard();
  void putCard(const cards::TeamCard& c);
  cards::TeamCard typedCard() const;

  void focusBox(QLineEdit* b);
  void enteredBox(QLineEdit* b);
  // The check of a box being left; false when it refused the text.
  bool leaveBox(QLineEdit* b);
  void moveOn(const cards::BoxPos& from);
  void gridKeyUp(const cards::BoxPos& at, QLineEdit* b, bool enter);

  bool three_;
  std::array<RowBoxes, cards::kCardRows> rows_{};
  std::map<QObject*, cards::BoxPos> where_;
  std::array<QLineEdit*, cards::kCardRows> judge2_{};
  QLineEdit *topName_ = nullptr, *last_ = nullptr, *search_ = nullptr;
  std::array<QLineEdit*, 3> speakers_{};
  QPushButton *namesRange_ = nullptr, *numbersRange_ = nullptr;
  QLineEdit* current_ = nullptr;
  bool moving_ = false, checking_ = false;
  // The card as stored: as it was shown, or as the last save stored it,
  // with its limits, which the boxes' checks and every save take. Before
  // any card no points pass but 0. Its team; 0 before any card.
  cards::TeamCard shown_{.limits = {.points = 0}};
  int shownTeam_ = 0;
};

class frm4Change : public TeamCardScreen {
  Q_OBJECT
 public:
  explicit frm4Change(Session& s);
};

class frm4Change3 : public TeamCardScreen {
  Q_OBJECT
 public:
  explicit frm4Change3(Session& s);
};

// The message of a save while no card is shown.
inline constexpr const char* kNoCardShown =
    "No team card is shown, so nothing was saved. Choose a team with the stepping buttons or the search box, "
    "then save its card.";

}  // namespace kalv
