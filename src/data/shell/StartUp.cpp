#include "data/shell/StartUp.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <set>

#include "data/Codec.h"
#include "data/FileIo.h"
#include "data/FileSet.h"
#include "data/FolderLock.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"

namespace kalv {

namespace {

// The files the load reads.
constexpr const FileShape* kLoadedFiles[] = {
    &kTournFile,     &kSchoolFile,     &kCityFile,      &kTeamFile,           &kJudgeFile,
    &kRoomFile,      &kPPrefFile,      &kEPrefFile,     &kXPrefFile,          &kTBlockFile,
    &kPResultFile,   &kSpeaker3File,   &kETripFile,     &kEDoubFile,          &kERestFile,
    &kTeamNotesFile, &kJudgeNotesFile, &kRoomNotesFile, &kTeamActivationFile, &kJudgeActivationFile,
};

// Whether the data folder holds no data at all: no file the load reads with
// a byte in it (an empty folder the operator made, or one a first format
// left before it wrote anything). Anything else in a file's place counts as
// data, for the load to report.
bool holdsNoData(const Tournament& t) {
  namespace fs = std::filesystem;
  for (const FileShape* f : kLoadedFiles) {
    std::error_code ec;
    const fs::path path = t.dataPath(f->name);
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || st.type() == fs::file_type::not_found) continue;
    if (st.type() != fs::file_type::regular || fs::file_size(path, ec) != 0 || ec) return false;
  }
  return true;
}

// Whether TOURN.DAT holds the in-use mark (nothing is made when it is missing).
bool markedOpen(const Tournament& t) {
  if (!fileState(t.dataPath(kTournFile.name)).regular) return false;
  try {
    return Trim(openData(t, kTournFile).read(kInUseLine)) == "X";
  } catch (const FileError&) { return false; }
}

}  // namespace

void LockDataFolder(Tournament& t, DialogService& dialogs) {
  if (FolderLock::Take(t.dataFolder(), t.folderLock) == FolderLock::Outcome::Busy) {
    dialogs.message(kSecondCopyWarning, Icon::None);
    dialogs.endProgram();
  }
}

bool HoldsDataFolder(const Tournament& t) { return t.folderLock && t.folderLock->holds(t.dataFolder()); }

bool OwnsDataFolder(const Tournament& t) {
  return (HoldsDataFolder(t) && t.folderLock->reachesEveryCopy()) || t.folderFreeAtStart;
}

void AskMarkedFolder(Tournament& t, DialogService& dialogs) {
  if (dialogs.askYesNo(kMarkedOpenQuestion, Icon::Exclamation)) {
    // The operator knows no copy runs: the mark is a dead copy's, and this
    // copy's from now on.
    t.folderFreeAtStart = true;
    t.AnotherCopyOpen = 0;
    return;
  }
  dialogs.endProgram();
  std::terminate();  // endProgram does not return
}

namespace {

// Whether the journal was made elsewhere: in another folder, or on another
// computer.
bool madeElsewhere(const JournalRecovery& r) { return !r.madeFor.empty() || !r.madeOn.empty(); }

// The computer the journal was made on, when that is not this one:
// " on the computer "<name>"".
std::string onComputer(const JournalRecovery& r) {
  return r.madeOn.empty() ? std::string() : " on the computer \"" + r.madeOn + "\"";
}

// Where the journal was made, when that is not here, with its own words:
// "in the data folder <folder>[ on the computer "<name>"]", or "on the
// computer "<name>"" where only the computer differs.
void madeWhere(PathMessage& m, const JournalRecovery& r) {
  if (!r.madeFor.empty()) m.text("in the data folder ").path(r.madeFor).text(onComputer(r));
  else if (!r.madeOn.empty()) m.text("on the computer \"" + r.madeOn + "\"");
}

// A folder that came here with its journal: from where.
void cameFrom(PathMessage& m, const JournalRecovery& r) {
  if (!madeElsewhere(r)) return;
  if (r.madeFor.empty())
    m.text("  Since then the KALVData folder has been opened here, on another computer: it was in use" + onComputer(r));
  else
    m.text("  Since then the KALVData folder has come here from the data folder ").path(r.madeFor).text(onComputer(r));
  m.text(", with the journal of its saves, which belongs to its files.");
}

// How the mark of files the journal's saves did not leave differs, as a
// clause (`markLacking`), said as it was or as it is.
std::string markClause(const std::string& lacking, bool past) {
  const std::string their = std::string("their mark (") + kFolderIdName + ") ";
  const std::string is = past ? "was " : "is ";
  if (lacking == "missing") return their + is + "missing";
  if (lacking == "damaged") return their + is + "damaged";
  if (lacking == "another tournament's")
    return "another tournament's mark (" + std::string(kFolderIdName) + ") " + (past ? "was" : "is") + " there";
  if (lacking == "without a save id") return their + is + "the version before's, which names no save";
  if (lacking == "another save's")
    return their + (past ? "named" : "names") + " a save the journal neither began from nor made";
  return {};
}

// Files whose mark did not tie them to the journal, taken as its own by
// what they hold.
void takenByWhatTheyHold(PathMessage& m, const JournalRecovery& r) {
  if (r.markLacking.empty()) return;
  m.text("  The data files here did not carry the mark of the files the journal was made for: " +
         markClause(r.markLacking, true) +
         ".  Their data were as the journal's first save found them, changed only by its own saves, so KALV took it "
         "as theirs.");
}

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i)
    out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return out;
}

// The data files that tell that the files went on without the journal, and
// how: "TEAM.DAT holds other bytes; Extra.DAT is new".
std::string changedText(const std::vector<JournalRecovery::Changed>& changed) {
  using How = JournalRecovery::How;
  const struct {
    How how;
    const char* one;
    const char* many;
  } says[] = {
      {How::OtherBytes, " holds other bytes", " hold other bytes"},
      {How::OtherLength, " has another length", " have another length"},
      {How::Missing, " is missing", " are missing"},
      {How::New, " is new", " are new"},
      {How::NotAFile, " is not a file", " are not files"},
  };
  std::string text;
  for (const auto& say : says) {
    std::vector<std::string> names;
    for (const JournalRecovery::Changed& c : changed)
      if (c.how == say.how) names.push_back(c.name);
    if (!names.empty()) text += (text.empty() ? "" : "; ") + listed(names) + (names.size() == 1 ? say.one : say.many);
  }
  return text;
}

// What the data files here hold of the changes of a journal made on other
// files, or on these in another state, file by file.
void whatTheFilesHold(PathMessage& m, const JournalRecovery& r) {
  if (r.filesKnown && r.files.empty()) {
    m.text("Its saves change no data file.  ");
    return;
  }
  if (r.names.empty() && r.files.empty()) {
    m.text("It does not tell which data files its saves changed.  ");
    return;
  }
  if (!r.filesKnown) {
    m.text("Its saves change " + r.names + (r.namesKnown ? "" : ", and perhaps other files") +
           "; KALV cannot tell whether the files here hold any part of those changes.  ");
    return;
  }
  using Holds = JournalRecovery::Holds;
  std::vector<std::string> all, part, none;
  for (const JournalRecovery::FileHolds& f : r.files)
    (f.holds == Holds::All ? all : f.holds == Holds::Part ? part : none).push_back(f.name);
  std::vector<std::string> says;
  auto say = [&](const std::vector<std::string>& files, const std::string& one, const std::string& many) {
    if (!files.empty()) says.push_back(listed(files) + (files.size() == 1 ? one : many));
  };
  say(all, " holds all they write to it", " hold all they write to them");
  say(part, " holds part of what they write to it", " hold part of what they write to them");
  say(none, " holds nothing they write to it", " hold nothing they write to them");
  std::string text;
  for (const std::string& one : says) text += (text.empty() ? "" : "; ") + one;
  std::vector<std::string> names;
  for (const JournalRecovery::FileHolds& f : r.files) names.push_back(f.name);
  m.text("Its saves change " + listed(names) + ".  Here " + text + ".  ");
}

}  // namespace

PathMessage RecoveryMessage(const JournalRecovery& r) {
  PathMessage m;
  const std::string what = r.names.empty() ? "the last change" : "the last change (to " + r.names + ")";
  using Why = JournalRecovery::Why;
  switch (r.kind) {
    case JournalRecovery::Kind::Nothing: break;
    case JournalRecovery::Kind::Finished:
      m.text("KALV was stopped while it was writing " + what + " into the data files.");
      cameFrom(m, r);
      takenByWhatTheyHold(m, r);
      m.text(
          "  The change was complete when it stopped, so KALV has now finished writing it: your data files hold it "
          "whole.");
      break;
    case JournalRecovery::Kind::Undone:
      m.text("KALV was stopped before it had finished saving " + what + ".");
      cameFrom(m, r);
      takenByWhatTheyHold(m, r);
      m.text(
          "  That change has been undone: no data file had been touched, and your data files are as they were before "
          "it.  Please check the last thing you entered and enter it again if it is missing.");
      break;
    case JournalRecovery::Kind::SetAside:
      m.text("KALV cannot use the journal of its last saves, ").path(r.journal).text(": ");
      if (r.why != Why::Damaged) {
        if (r.why == Why::WentOn) {
          // The files tell it, whatever their mark.
          if (madeElsewhere(r)) {
            m.text("it was made ");
            madeWhere(m, r);
            m.text(", and ");
          }
          m.text(
              "the data files here have been changed since without it: they are not the files its first save began "
              "from, changed only by its saves (" +
              changedText(r.changed) + ")");
          if (!r.markLacking.empty()) m.text(", and " + markClause(r.markLacking, false));
        } else {
          m.text(
              "it was written by an earlier version of KALV, which did not keep what the data files held when it "
              "began, and ");
          if (!r.madeFor.empty())
            m.text("it was made for the data folder ").path(r.madeFor).text(onComputer(r) + ", not for this one");
          else if (!r.madeOn.empty()) m.text("it was made" + onComputer(r) + ", not on this one");
          else if (!r.markLacking.empty())
            m.text(std::string("the files here do not carry the mark (") + kFolderIdName +
                   ") of the files it was made for: " + markClause(r.markLacking, false));
          else
            m.text("the files here hold other bytes where its saves write than its saves found there or wrote there");
          m.text(", so KALV cannot tell whether they are the files it was made on");
        }
        m.text(".  KALV has written nothing from it.  ");
        whatTheFilesHold(m, r);
        m.text("KALV keeps the journal, unused, as ");
        m.path(r.keptAs).text(" in the KALVData folder.  ");
        if (madeElsewhere(r))
          m.text(
              "If you meant to open the tournament it was made on, close KALV and start it in the folder that holds "
              "it.  ");
        m.text(
            "If your tournament here is not as it should be, retrieve your latest backup (Format, Data Backup and "
            "Restore, Retrieve Backup Files).");
        break;
      }
      m.text(r.problem);
      m.text(
          ".  So KALV does not know whether those saves reached your data files whole, and it has written nothing "
          "from the journal; it keeps the journal, unused, as ");
      m.path(r.keptAs).text(" in the KALVData folder.  ");
      if (!r.names.empty())
        m.text("Data files that may not hold the last changes whole: " + r.names +
               (r.namesKnown ? "" : ", and perhaps others") + ".  ");
      else m.text("It does not tell which data files its saves changed.  ");
      m.text(
          "Please check your tournament; if it is not as it should be, retrieve your latest backup (Format, Data "
          "Backup and Restore, Retrieve Backup Files).");
      break;
    case JournalRecovery::Kind::NotAJournal:
      m.text("KALV keeps the journal of its saves in the file ")
          .path(r.journal)
          .text(", but " + r.problem +
                ".  There is no change there for KALV to finish.  KALV cannot save anything while that name is taken, "
                "so it will now close: please remove or rename what is there, then start KALV again.");
      break;
    case JournalRecovery::Kind::Blocked:
      if (std::filesystem::path(r.blocked).filename() == kFolderIdName) {
        m.text("KALV keeps the mark of its data files in the file ")
            .path(r.blocked)
            .text(", but " + r.problem +
                  ".  KALV cannot save anything while that name is taken, so it will now close without reading the "
                  "data files: please remove or rename what is there, then start KALV again.");
        if (r.present) m.text("  The journal of its last saves stays as it is until then.");
        break;
      }
      m.text("KALV must write the saves of its journal, ")
          .path(r.journal)
          .text(", into the data file ")
          .path(r.blocked)
          .text(", but " + r.problem +
                ".  KALV has written nothing, and it will now close without reading the data files: please remove or "
                "rename what is there, then start KALV again, and it will finish writing them.");
      break;
  }
  if (r.outsideUnfinished) {
    std::set<std::string> folders;
    for (const std::string& p : r.outsideFiles) folders.insert(fileio::FolderOf(p));
    // A folder of the program's own inside the data folder (the sheets'
    // JPREF) is not outside it, though its files are no data files; the
    // journal names them where the folder was when it was made.
    const std::string here = fileio::FolderOf(r.journal) + "/", then = r.madeFor.empty() ? here : r.madeFor + "/";
    const bool outside = std::none_of(folders.begin(), folders.end(), [&](const std::string& f) {
      return f.rfind(here, 0) == 0 || f.rfind(then, 0) == 0;
    });
    const std::string noun = r.outsideTitle.empty() ? "files" : r.outsideTitle;
    m.text(std::string(m.pieces().empty() ? "" : "\n\n") + "KALV was stopped before it had finished writing " + noun +
           " in ");
    bool first = true;
    for (const std::string& f : folders) {
      if (!first) m.text(", ");
      m.path(f);
      first = false;
    }
    m.text(std::string(outside ? ", outside the KALVData folder" : "") + ".  That was not finished: make " +
           (r.outsideTitle.empty() ? std::string("those files") : r.outsideTitle) +
           " again.  Your data files are not affected by it.");
  }
  return m;
}

std::string LoadAtStartUp(Tournament& t, DialogService& dialogs, const std::string& folder) {
  SetAppFolder(t, folder);
  t.folderFreeAtStart = false;
  const std::string data = t.dataFolder();
  const bool hadFolder = folderExists(data);
  JournalRecovery recovery;
  auto couldNot = [&](const FileError& e, const std::string& what, const std::string& then) {
    dialogs.pathMessage(PathMessage().text(what).path(e.path()).text(std::string(" (") + e.what() + ").  " + then),
                        Icon::Critical);
    dialogs.endProgram();
  };
  if (hadFolder) {
    // Nothing is read or written before this copy holds the folder: the
    // journal of a running copy is that copy's business.
    LockDataFolder(t, dialogs);
    if (!OwnsDataFolder(t)) {
      // The lock cannot tell another copy from none: the mark does.
      if (markedOpen(t)) AskMarkedFolder(t, dialogs);
      t.folderFreeAtStart = true;
    }
    try {
      recovery = ReplayJournal(data);
    } catch (const FileError& e) {
      couldNot(e, "KALV could not finish the change it was saving when it last stopped: it could not use ",
               "KALV will now close without reading the data files; once that file can be used, start KALV again "
               "and it will finish the change.");
    }
    if (recovery.kind == JournalRecovery::Kind::NotAJournal || recovery.kind == JournalRecovery::Kind::Blocked) {
      dialogs.pathMessage(RecoveryMessage(recovery), Icon::Critical);
      dialogs.endProgram();
    }
  }
  // The operator is told before the journal goes: a start stopped before
  // that tells again.
  const PathMessage notices = RecoveryMessage(recovery);
  const Icon icon = recovery.kind == JournalRecovery::Kind::SetAside ? Icon::Critical : Icon::Exclamation;
  auto tellAndEnd = [&](const PathMessage& more) {
    PathMessage all = notices;
    for (const PathMessage::Piece& p : more.pieces()) {
      if (p.isPath) all.path(p.text);
      else all.text((all.pieces().empty() || p.text.empty() ? "" : "\n\n") + p.text);
    }
    if (!all.pieces().empty()) dialogs.pathMessage(all, icon);
    if (!hadFolder) return;
    try {
      EndRecovery(data, recovery);
    } catch (const FileError& e) {
      couldNot(e, "KALV could not clear the journal of its saves: ",
               "KALV cannot save anything while it is there, so it will now close; once the file can be changed, "
               "start KALV again.");
    }
  };
  LoadResult r = LoadDataFiles(t);
  if (r.outcome == LoadOutcome::DataMissing || (hadFolder && holdsNoData(t))) {
    tellAndEnd({});
    if (!dialogs.askYesNo(kDataMissingQuestion, Icon::None)) dialogs.endProgram();
    t.ScreenOpen = 0;
    return "frm1FormatNewFiles";
  }
  PathMessage stale;
  if (t.AnotherCopyOpen == 1) {
    if (t.folderFreeAtStart) {
      // The folder was free when the start looked: the mark came back with
      // the journal of a copy that is gone.
      t.AnotherCopyOpen = 0;
    } else if (OwnsDataFolder(t)) {
      // A mark left by a copy that is gone: this copy holds the folder.
      t.AnotherCopyOpen = 0;
      stale.text(kStaleMarkNotice);
    }
  }
  tellAndEnd(stale);
  if (!r.damaged.empty() && !dialogs.askYesNo(DamagedFilesQuestion(r), Icon::Critical)) dialogs.endProgram();
  if (r.outcome == LoadOutcome::LateFailure) dialogs.pathMessage(LateFailureMessage(r), Icon::Critical);
  t.ScreenOpen = 0;
  return "frmMainMenu";
}

}  // namespace kalv
