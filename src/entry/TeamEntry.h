#pragma once
// The contestant editor: one contestant at a time, its TEAM.DAT record, the
// name part of its Speaker3.DAT record and its TeamNotes.DAT record, with
// the checks of its boxes as the operator moves through them.

#include <array>
#include <string>

#include "entry/RecordFrame.h"
#include "entry/TeamAbbreviation.h"

namespace kalv {

// The rating field of a contestant record (columns 81-83), and the seed
// words an APDA tournament shows in its place ("Full", "Half", "Free", "None").
inline constexpr int kRatingFieldLength = 3;
inline constexpr int kSeedWordLength = 4;

// The boxes of the contestant screen.
struct TeamBoxes {
  std::string number;                  // txtTeamNum
  std::string name;                    // txtTeamName
  std::string abbrev;                  // txtAbbrev
  std::array<std::string, 3> speaker;  // txtSpeaker(0..2)
  std::string division;                // txtDivision
  std::string divisionName;            // txtWhichDiv
  std::string schoolSearch;            // txtSchoolSearch
  std::string schoolNumber;            // txtSchoolNum
  std::string schoolName;              // txtSchoolName
  std::string rating;                  // txtRating
  std::string ratingCaption = "Team Rating (Number 1 to 400)";
  int ratingLength = kRatingFieldLength;  // the most characters txtRating takes
  bool roomPriority = false;              // chkRoomPriority
  bool stopScheduling = false;            // chkStopScheduling
  int flight = -1;                        // radFlt: -1 none, 0 Random, 1 Flight A, 2 Flight B
  int lock = 0;                           // optLock: 0 none, 1 Lock AFF, 2 Lock NEG
  bool lockEnabled = true;
  std::string partner;                         // txtOtherNum
  std::string partnerName;                     // Text2
  std::array<std::string, 2> lockTotals;       // txtTotSide(0..1)
  std::string notes;                           // txtNotes
  std::array<bool, 8> noteRounds{};            // chkRd(0..7)
  std::array<std::string, 4> divisionCounts;   // txtCount(0..3)
  std::array<std::string, 4> activatedCounts;  // labDiv1(0..3)
  bool activatedVisible = false;
  std::string webNumber;  // labJOT
};

// Control names the editor asks the focus for.
namespace team_controls {
inline constexpr const char* kName = "txtTeamName";
inline constexpr const char* kAbbrev = "txtAbbrev";
inline constexpr const char* kDivision = "txtDivision";
inline constexpr const char* kDivisionName = "txtWhichDiv";
inline constexpr const char* kSchoolSearch = "txtSchoolSearch";
inline constexpr const char* kSchoolNumber = "txtSchoolNum";
inline constexpr const char* kRating = "txtRating";
inline constexpr const char* kSearch = "txtSearch";
std::string speaker(int i);  // "txtSpeaker(i)"
}  // namespace team_controls

class TeamEditor : public RecordFrame {
 public:
  TeamEditor(Tournament& t, DialogService& dialogs);

  TeamBoxes f;
  // Trimmed speaker 1 and 2 names read from TEAM.DAT when the screen last
  // became active; the name search looks in them.
  std::array<std::string, kEnt> speakerSearchNames;
  std::array<int, kDiv> activatedTeamCount{};
  // 1 from the moment the screen starts to close.
  int closing = 0;

  // ---- record steps
  int current() const override { return t.CurrentTeam; }
  void setCurrent(int n) override { t.CurrentTeam = static_cast<Int>(n); }
  void show() override { ShowTeam(); }
  void save() override { SaveTeam(); }
  void clearRecord() override { ClearTeam(); }
  void buildLists() override { BuildTeamLists(); }
  void clearScreen() override { ClearTeamScreen(); }
  bool isUsed(int n) const override;
  bool nameMatches(int n, const std::string& text) const override;
  std::string nameControl() const override { return team_controls::kName; }
  std::string deleteQuestion() const override;
  std::string deleteLine() const override;

  void ShowTeam();
  void SaveTeam();
  void ClearTeam();
  void BuildTeamLists();
  void CountTeamsByDivision();
  void CountLockedTeams();
  void ClearTeamScreen();
  // The school search of the screen (Enter in the school search box, or
  // its "Search" button).
  void FindSchoolByName();

  // ---- lifecycle
  void open();
  void activated();
  void leave();

  // ---- events of the boxes (key codes: 13 Enter, 48-57 digits of the main keyboard)
  void nameKeyUp(int key);
  void nameLostFocus();
  void abbrevKeyUp(int key);
  void abbrevLostFocus();
  void divisionKeyUp(int key);
  void schoolSearchGotFocus();
  void schoolSearchKeyUp(int key);
  void schoolSearchButton();
  void schoolNumberKeyUp(int key);
  void schoolNumberLostFocus();
  // Returns whether the box's whole text is to be selected.
  bool speakerGotFocus(int i);
  void speakerKeyUp(int i, int key);
  void ratingKeyUp(int key);
  void stopSchedulingReleased();
  void lockClicked();

 private:
  void schoolSearch(bool enter);
  bool freeEnter(int key) const { return key == 13 && t.IgnoreNextEnter == 0; }
  char format() const;
};

}  // namespace kalv
