// The data files (DataFileNames, FolderState.h), the files the journal
// judges, are every file the start-up load reads and every file the saves
// write into the data folder but the program's text files there: a file left
// off the list is one a copy's save could change beside a journal without
// the journal's start seeing it, which would then finish the journal over
// that save. The list is held against what the code does, not against a
// second list: the files of the data folder the start-up load opens (the
// system's account of them, inotify), and those a formatting of every file,
// a formatting of every kind from a number, a backup and its restore write
// (the record layer's write seam). Every row of the save table holds the
// same of its own action's writes (SaveTable::run). And every data file is
// read by the load or written by those saves: the list names none that is
// not the tournament's.

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "SaveTable.h"
#include "data/FileSet.h"
#include "data/FolderState.h"
#include "data/Loader.h"
#include "data/maint/BackupRestore.h"
#include "data/maint/PartialFormat.h"

namespace kalv::test {
namespace {

// The names of the files of `folder` that were opened while `run` ran, as
// the system tells them.
std::set<std::string> OpenedIn(const std::string& folder, const std::function<void()>& run) {
  std::set<std::string> names;
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) {
    ADD_FAILURE() << "the files opened cannot be told: " << std::strerror(errno);
    return names;
  }
  if (::inotify_add_watch(fd, folder.c_str(), IN_OPEN) < 0)
    ADD_FAILURE() << "the files opened in " << folder << " cannot be told: " << std::strerror(errno);
  run();
  alignas(inotify_event) char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    for (const char* p = buf; p < buf + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(p);
      if (e->mask & IN_Q_OVERFLOW) ADD_FAILURE() << "the account of the files opened overflowed";
      if (e->len > 0 && !(e->mask & IN_ISDIR)) names.insert(e->name);
      p += sizeof(inotify_event) + e->len;
    }
  }
  ::close(fd);
  return names;
}

TEST_F(SaveTable, TheDataFilesAreEveryFileTheLoadReadsAndTheSavesWrite) {
  const std::set<std::string> listed(journal::DataFileNames().begin(), journal::DataFileNames().end());
  auto unlisted = [&](const std::set<std::string>& names) {
    std::string off;
    for (const std::string& name : names)
      if (!listed.count(name)) off += " " + name;
    return off;
  };

  // The start-up load of the stored tournament, every file of it there.
  const std::set<std::string> read = OpenedIn(t.dataFolder(), [&] {
    auto fresh = makeTournament();
    SetAppFolder(*fresh, t.AppFolder);
    EXPECT_EQ(LoadDataFiles(*fresh).outcome, LoadOutcome::Loaded);
  });
  ASSERT_TRUE(read.count(kTournFile.name)) << "the account of the files opened missed TOURN.DAT";
  EXPECT_EQ(unlisted(read), "") << "the start-up load reads files the journal does not judge";

  // Saves that write every file of the tournament, and more.
  const std::string backup = folder.path() + "/Backup";
  std::filesystem::create_directories(backup);
  std::set<std::string> written;
  {
    WriteFaults writes;
    FormatAllFiles(t, t.AppFolder);
    SpecialFormatBoxes boxes;
    boxes.setup = true;
    boxes.contestant = boxes.judge = boxes.room = "1";
    boxes.school = "401";
    answer({true});
    EXPECT_EQ(RunSpecialFormat(t, dialogs, true, PlanSpecialFormat(boxes)), SpecialFormatOutcome::ToMenu)
        << dialogs.lastText();
    dialogs.files = {backup};
    RunBackup(t, dialogs);
    answer({true});
    dialogs.files = {backup};
    try {
      RunRestore(t, dialogs, true);
    } catch (const ProgramEnded&) {}
    EXPECT_NE(dialogs.lastText().find("Successfully Restored"), std::string::npos) << dialogs.lastText();
    written = writes.written;
  }
  EXPECT_EQ(OffTheDataFileList(t.dataFolder(), written), "")
      << "the saves write files into the data folder that the journal does not judge";

  // Nothing on the list but what the load reads or the saves write.
  std::string neither;
  for (const std::string& name : listed)
    if (!read.count(name) && !written.count(t.dataPath(name))) neither += " " + name;
  EXPECT_EQ(neither, "") << "data files that neither the load reads nor the saves write";
}

}  // namespace
}  // namespace kalv::test
