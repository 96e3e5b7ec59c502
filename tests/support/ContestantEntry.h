#pragma once
// The contestant screen's editor as the operator drives it: a contestant
// deleted, and a new one saved under a number (the lowest free number the
// screen offers is a deleted contestant's).

#include <string>

#include "data/Codec.h"
#include "data/Dialogs.h"
#include "data/Tournament.h"
#include "entry/TeamEntry.h"

namespace kalv::test {

inline void DeleteContestant(Tournament& t, DialogService& dialogs, int team) {
  TeamEditor editor(t, dialogs);
  t.CurrentTeam = static_cast<Int>(team);
  editor.ShowTeam();
  editor.clearRecord();
}

// A contestant of the division (and of the school, when one is given) saved under the number.
inline void EnterContestant(Tournament& t, DialogService& dialogs, int team, const std::string& name,
                            const std::string& division = "1", const std::string& school = "") {
  TeamEditor editor(t, dialogs);
  t.CurrentTeam = static_cast<Int>(team);
  editor.ShowTeam();
  editor.f.name = name;
  editor.f.division = division;
  if (!school.empty()) editor.f.schoolNumber = school;
  editor.saveButton();
}

}  // namespace kalv::test
