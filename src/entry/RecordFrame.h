#pragma once
// The frame shared by the record-at-a-time entry screens (contestants,
// judges, rooms, schools) and the tabular page: a current number, a name
// list and a number list stepped by one cursor, a resumable name search,
// a save button that moves on to the next free number, a delete button with
// a question, and a line that reports the last save or deletion.
//
// This is plain code: the boxes of the screen are plain members, and the
// screen class copies them to and from its controls around every event.
// After an event, `focus` names the control that should take the focus and
// `beep` asks for a beep; the screen acts on both and clears them.

#include <functional>
#include <string>

#include "data/Dialogs.h"
#include "data/SortList.h"
#include "data/Tournament.h"

namespace kalv {

enum class StripList { Names, Numbers };
enum class StripMove { First, Previous, Range, Next, Last };

struct FrameShape {
  int first = 1;                 // first number: 1, or 401 for schools (record = number - first + 1)
  double rangeWidth = 1000;      // twips the range buttons count as their full width
  bool nextStopsAtLast = false;  // ">" stays on the last entry instead of wrapping to the first
};

class RecordFrame {
 public:
  RecordFrame(Tournament& t, DialogService& dialogs, FrameShape shape);
  virtual ~RecordFrame() = default;
  RecordFrame(const RecordFrame&) = delete;
  RecordFrame& operator=(const RecordFrame&) = delete;

  Tournament& t;
  DialogService& dialogs;

  // The frame's boxes.
  std::string search;  // txtSearch
  std::string last;    // txtLast: the last save or deletion

  // Requests to the screen after an event.
  std::string focus;
  bool beep = false;
  void requestFocus(const std::string& control) { focus = control; }

  int firstNumber() const { return shape_.first; }
  // The width, in twips, that the range buttons count as their full width.
  double rangeWidth() const { return shape_.rangeWidth; }
  int lastNumber() const { return shape_.first + kMaxEntity - 1; }
  bool inRange(int n) const { return n >= firstNumber() && n <= lastNumber(); }
  // The record number of an entity number (schools: number - 400).
  int recordOf(int n) const { return n - shape_.first + 1; }
  int numberOf(int record) const { return record + shape_.first - 1; }

  // ---- the record steps each screen supplies
  virtual int current() const = 0;
  virtual void setCurrent(int n) = 0;
  virtual void show() = 0;
  virtual void save() = 0;
  virtual void clearRecord() = 0;
  virtual void buildLists() = 0;
  virtual void clearScreen() = 0;
  // Whether number n holds an entrant (its stored name is not blank).
  virtual bool isUsed(int n) const = 0;
  // Whether number n matches the search text (as searchText() gives it).
  virtual bool nameMatches(int n, const std::string& text) const = 0;
  // The control that takes the focus after a move.
  virtual std::string nameControl() const = 0;
  virtual std::string deleteQuestion() const = 0;
  virtual std::string deleteLine() const = 0;

  // ---- the frame's operations (the events of its controls)
  // Clear the screen, choose the number of a new entry and show it.
  virtual void nextFree();
  // The resumable name search from RangeStart; true when a number was found.
  bool findByName();
  // A strip button; xTwips is the release point on a range button.
  void strip(StripList list, StripMove move, double xTwips = 0);
  // The search box gets the focus.
  void searchGotFocus();
  // Enter released in the search box.
  virtual void searchEnter();
  // The "Search" button.
  virtual void searchButton();
  // The save button.
  virtual void saveButton();
  // The delete button.
  virtual void deleteButton();

 protected:
  // The search text as the name search compares it: trimmed and upper-cased.
  virtual std::string searchText() const;
  // Runs after the open record is saved, before a search.
  virtual void beforeSearch() {}
  // Runs after a search showed a number.
  virtual void afterSearchFound() {}
  // Whether Enter in an empty search box runs the name search.
  virtual bool searchesWhenEmpty() const { return false; }
  // Whether the "Search" button puts the focus in the name box.
  virtual bool buttonFocusesName() const { return false; }
  // Whether the delete button puts the focus in the name box afterwards.
  virtual bool deleteFocusesName() const { return false; }
  // The rule of the screens that reuse the lowest free number: clear the
  // screen; the lowest number whose entrant is free becomes current (with
  // none, the current number stays) and is shown.
  void nextFreeLowest();

  // The school boxes of the contestant and judge screens. A school number
  // typed into the search box: it becomes CurrentSchool and, when it is
  // 401-800, fills the number and name boxes and moves the focus to `next`
  // (true); otherwise false.
  bool schoolFromSearchNumber(const std::string& searchBox, std::string& numberBox, std::string& nameBox,
                              const std::string& next);
  // The name search of those school boxes (from RangeStart): the first school
  // whose name contains the trimmed search text fills the number and name
  // boxes and moves the focus to `next`; without one both boxes are emptied.
  // Returns the school's record number, or 0.
  int schoolFromSearchName(const std::string& searchBox, std::string& numberBox, std::string& nameBox,
                           const std::string& next);
  // The check of the school number box when it loses the focus.
  void checkSchoolNumber(std::string& numberBox, std::string& nameBox, const std::string& numberControl,
                         const std::string& next);
  // The save a click on one of the form's check boxes (or a button that
  // empties the form as it saves, a deletion) makes: the screen has put the
  // box's new state into the form already. When the save fails, the form is
  // as it was before the save, `showStored` shows the clicked box as the
  // tables hold it again, and the failure goes on to the screen: the box
  // never shows a click that was not stored, and what was typed stays for a
  // later save.
  template <typename Form>
  static void saveOfClick(Form& form, const std::function<void()>& save, const std::function<void()>& showStored) {
    const Form before = form;
    try {
      save();
    } catch (...) {
      form = before;
      showStored();
      throw;
    }
  }

  SortList& list(StripList which);
  FrameShape shape_;
};

}  // namespace kalv
