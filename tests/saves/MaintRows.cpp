// The rows of the data store's own actions: formatting, erasing, restoring,
// the in-use marker.

#include "SaveTable.h"
#include "data/FileSet.h"
#include "data/maint/EraseRatings.h"
#include "data/maint/EraseRound.h"
#include "data/maint/PartialFormat.h"

namespace kalv::test {
namespace {

TEST_F(SaveTable, TheDataStoreSavesAsOne) {
  run({
      {"formatting every file", nullptr, [&] { FormatAllFiles(t, t.AppFolder); }},
      {"partial formatting",
       nullptr,
       [&] {
         SpecialFormatBoxes boxes;
         boxes.setup = true;
         boxes.contestant = "6";
         boxes.judge = "5";
         boxes.room = "4";
         boxes.school = "403";
         answer({true});
         RunSpecialFormat(t, dialogs, true, PlanSpecialFormat(boxes));
       }},
      {"erasing a round", nullptr,
       [&] {
         answer({true});
         ConfirmEraseRound(t, dialogs, true, 1, 1, EraseLevel::All);
       }},
      {"erasing the ratings", nullptr,
       [&] {
         answer({true});
         ConfirmEraseRatings(t, dialogs, true);
       }},
  });
}

}  // namespace
}  // namespace kalv::test
