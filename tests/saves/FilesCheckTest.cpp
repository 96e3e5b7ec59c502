// The check of the data files byte for byte that the save table and the
// history make after an action: it sees what memory does not keep (a
// speaker's name, a column no field uses, a file the load does not read),
// lets through what the action names, and takes a number's none written
// as blanks or as a zero alike.

#include "FileParts.h"
#include "SaveTable.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv::test {
namespace {

TEST_F(SaveTable, TheFilesCheckSeesWhatMemoryDoesNotKeep) {
  struct Case {
    const char* what;
    std::function<void()> write;
    Names names;
    std::string seen;  // what the check reports ("" nothing)
  };
  auto overwrite = [&](const FileShape& f, int n, std::size_t at, const std::string& bytes) {
    const RecordFile file = openData(t, f);
    std::string rec = Left(file.read(n), f.length);
    rec.replace(at, bytes.size(), bytes);
    file.write(n, rec);
  };
  const std::vector<Case> cases = {
      {"another contestant's second speaker blanked",
       [&] { overwrite(kTeamFile, 5, 56, std::string(24, ' ')); },
       {TeamRounds(4, 2), TeamRounds(1, 2)},
       "TEAM.DAT record 5 columns 57-64 (Speaker2Name of contestant 5): \"Second 5\" became \"        \""},
      {"a contestant's own speaker renamed",
       [&] { overwrite(kTeamFile, 5, 32, "Renamed"); },
       {TeamEntries(5, {"Speaker1Name"})},
       ""},
      {"unused columns of ROOM.DAT written",
       [&] { overwrite(kRoomFile, 1, 38, "99"); },
       {RoomEntries(1)},
       "ROOM.DAT record 1 columns 39-40 (ROOM.DAT unused columns of record 1): \"  \" became \"99\""},
      {"a room's name", [&] { overwrite(kRoomFile, 1, 0, "Hall"); }, {RoomEntries(1, {"RoomName"})}, ""},
      {"an opponent of none written as a zero", [&] { overwrite(kPResultFile, 20, 0, "  0"); }, {}, ""},
      {"a judge written where none was",
       [&] { overwrite(kPResultFile, 20, 432, "  7"); },
       {},
       "PResult.DAT record 20 column 435 (BallotJudge of 20 round 1): \" \" became \"7\""},
      {"a text copy of the schedule",
       [&] { putFile(t.dataPath("SchedD2"), "Round 1\r\n"); },
       {DataFile("SchedD2")},
       ""},
      {"a text copy of the results",
       [&] { putFile(t.dataPath("ResultD1"), "Round 1\r\n"); },
       {},
       "ResultD1 bytes 1-9 (ResultD1 of the file): \"\r\n\" became \"Round 1\r\n\""},
  };
  for (const Case& c : cases) {
    restoreBase();
    const Files before = files();
    c.write();
    EXPECT_EQ(UnnamedInFiles(t, before, files(), c.names), c.seen) << c.what;
  }
  restoreBase();
}

}  // namespace
}  // namespace kalv::test
