/*
 * Turns a byte offset in a data file into the table entries that own it, and the byte differences
 * between two states of a folder into runs, each tagged with its entry. A table built once maps a
 * file name to a layout, a function from record and column to an item: the parts it belongs to,
 * its columns and whether it is a number. ItemAt finds the record and column of an offset, asks
 * the layout and shifts the item's columns to positions in the file. ChangedFileBytes walks the
 * bytes that differ, looks up the item of each, skips numbers that are none on both sides, and
 * joins neighbouring changes of one entry into a run.
 */
#include "FileParts.h"

#include <algorithm>
#include <functional>
#include <map>

#include "data/EntityRanges.h"
#include "data/Records.h"
#include "data/SaveJournal.h"

namespace kalv::test {

namespace {

using O = TablePart::Of;
using Parts = std::vector<TablePart>;

// The item of a record that holds column c: its entries, its columns, and
// whether it is a number the load reads (blanks and a zero alike meaning
// none).
struct Item {
  // More than one part means that several tables read the same columns; a change there is reported
  // once for each of them.
  Parts parts;
  // Counted from 1: within the record as a layout returns it, within the file once ItemAt has
  // shifted it.
  int from = 1, length = 1;
  bool number = false;
};
// The item of column c (from 1) of record n (from 1).
using Layout = std::function<Item(int n, int c)>;

// A field of columns [from, from + length) of a record, of items `width`
// columns wide.
struct Field {
  // The width sets how much is judged as one number: a field of 64 columns with width 8 is eight
  // items, each blank or zero by itself.
  int from, length, width;
  bool number;
  std::function<Parts(int n, int item)> parts;  // item from 0
};

// Carries the record number, so unused columns of different records stay different parts and their
// changes are not joined.
TablePart Unused(const FileShape& f, int n) { return {std::string(f.name) + " unused columns", O::File, n}; }

// The returned layout keeps a reference to the shape, not a copy, so the shape must outlive it.
// The first field that covers the column wins; a column covered by none becomes an unused item one
// column wide, compared byte for byte.
Layout Fields(const FileShape& f, std::vector<Field> fields) {
  return [&f, fields = std::move(fields)](int n, int c) -> Item {
    for (const Field& x : fields)
      if (c >= x.from && c < x.from + x.length) {
        // For a field from column 109 with items 5 wide, column 127 gives k = 18 / 5 = 3, and the
        // item is columns 124 to 128.
        const int k = (c - x.from) / x.width;
        return {x.parts(n, k), x.from + k * x.width, x.width, x.number};
      }
    return {{Unused(f, n)}, c, 1, false};
  };
}

// An entrant's own entry of `table`: text, or a number.
Field Own(int from, int length, O of, const char* table, bool number = false) {
  // The width equals the length, so the whole field is one item. Schools are numbered after the
  // other entrants in the parts, hence record 2 of a school file is entry kMaxEntity + 2.
  return {from, length, length, number, [of, table](int n, int) -> Parts {
            return {{table, of, of == O::School ? n + kMaxEntity : n}};
          }};
}
Field OwnNumber(int from, int length, O of, const char* table) { return Own(from, length, of, table, true); }
// A round of the record per `perRound` columns, its items `width` wide.
Field PerRound(int from, int length, int perRound, int width, const char* table) {
  // The item's round comes from the column where it starts: with 9 columns a round and items 3
  // wide, item 4 starts 12 columns in and belongs to round 12 / 9 + 1 = 2. The three items of that
  // round share one part but are judged as numbers separately.
  return {from, length, width, true, [perRound, width, table](int n, int k) -> Parts {
            return {{table, O::Round, n, k * width / perRound + 1}};
          }};
}

Layout WholeRecord(const FileShape& f, O of, const char* table) {
  // The column is ignored: every byte of the record belongs to one item, which is not a number, so
  // a blank that became a zero counts as a change.
  return [&f, of, table](int n, int) -> Item {
    return {{{table, of, of == O::School ? n + kMaxEntity : n}}, 1, f.length, false};
  };
}

Layout TournLayout() { return WholeRecord(kTournFile, O::Setting, "TournLines"); }

Layout SchoolLayout() {
  const FileShape& f = kSchoolFile;
  // Columns 91 to 95 are in no field and so fall to the unused part.
  return Fields(
      f, {Own(1, 24, O::School, "SchoolName"),
          OwnNumber(25, 2, O::School, "SchoolRegion"),
          {27, 64, 8, true,
           [](int n, int) -> Parts {
             return {{"SchoolFees", O::School, n + kMaxEntity}};
           }},
          {96, 5, 5, true, [](int n, int) -> Parts {
             // Two tables share these five columns, so one changed byte here yields two runs, one
             // for each table.
             return {{"SchoolDiocese", O::School, n + kMaxEntity}, {"SchoolExternalId", O::School, n + kMaxEntity}};
           }}});
}

Layout TeamLayout() {
  return Fields(kTeamFile,
                {Own(1, 24, O::Team, "TeamName"), Own(25, 8, O::Team, "TeamCode"), Own(33, 24, O::Team, "Speaker1Name"),
                 Own(57, 24, O::Team, "Speaker2Name"), OwnNumber(81, 3, O::Team, "TeamRating"),
                 OwnNumber(84, 3, O::Team, "TeamSchool"), Own(87, 1, O::Team, "RoomPriority"),
                 Own(88, 1, O::Team, "StopScheduling"), Own(89, 1, O::Team, "FlightRequest"),
                 OwnNumber(90, 1, O::Team, "FourPersonLock"), OwnNumber(91, 3, O::Team, "PartnerTeam"),
                 OwnNumber(94, 1, O::Team, "TeamDivision"), OwnNumber(95, 6, O::Team, "TeamExternalId")});
}

Layout ThirdSpeakerLayout() {
  return Fields(kSpeaker3File, {Own(1, 24, O::Team, "Speaker3Name"), PerRound(25, 135, 15, 5, "Speaker3Points"),
                                PerRound(160, 27, 3, 1, "Speaker3Rank"), PerRound(187, 135, 15, 5, "ReplyPoints")});
}

Layout JudgeLayout() {
  return Fields(kJudgeFile, {Own(1, 16, O::Judge, "JudgeName"),
                             OwnNumber(17, 3, O::Judge, "JudgeSchool"),
                             Own(20, 9, O::Judge, "PrelimAvailability"),
                             Own(29, 6, O::Judge, "ElimAvailability"),
                             Own(35, 4, O::Judge, "DivisionEligibility"),
                             OwnNumber(39, 1, O::Judge, "JudgeRegion"),
                             Own(40, 1, O::Judge, "JudgeRating"),
                             Own(41, 1, O::Judge, "JudgeColumn"),
                             Own(42, 1, O::Judge, "JudgeHired"),
                             Own(43, 1, O::Judge, "JudgeStop"),
                             {44, 2, 1, true,
                              [](int n, int) -> Parts {
                                // Both columns belong to one entry, but with width 1 each is
                                // checked for a blank or zero on its own.
                                return {{"JudgeCommitment", O::Judge, n}};
                              }},
                             OwnNumber(46, 5, O::Judge, "JudgeExternalId")});
}

Layout RoomLayout() {
  return Fields(kRoomFile, {Own(1, 16, O::Room, "RoomName"), OwnNumber(17, 1, O::Room, "RoomBuilding"),
                            Own(18, 9, O::Room, "RoomPrelimAvailability"), Own(27, 6, O::Room, "RoomElimAvailability"),
                            Own(33, 4, O::Room, "RoomDivisions"), Own(37, 1, O::Room, "RoomStop"),
                            Own(38, 1, O::Room, "RoomAccess")});
}

Layout PrefLayout(O of, const char* table) {
  // Each column is an entry of its own, indexed by record and column. None is a number, so a blank
  // and a zero differ here.
  return [of, table](int n, int c) -> Item { return {{{table, of, n, c}}, c, 1, false}; };
}

Layout ResultLayout() {
  // The fields follow one another without a gap from column 1 to 540; a change to one start or
  // length has to be carried through those after it.
  return Fields(kPResultFile, {PerRound(1, 27, 3, 3, "Opponent"), PerRound(28, 27, 3, 3, "DebateRoom"),
                               PerRound(55, 9, 1, 1, "DebateSide"), PerRound(64, 9, 1, 1, "RoundOutcome"),
                               PerRound(73, 9, 1, 1, "PullFlag"), PerRound(82, 27, 3, 1, "BallotDecision"),
                               PerRound(109, 135, 15, 5, "Speaker1Points"), PerRound(244, 135, 15, 5, "Speaker2Points"),
                               PerRound(379, 27, 3, 1, "Speaker1Rank"), PerRound(406, 27, 3, 1, "Speaker2Rank"),
                               PerRound(433, 81, 9, 3, "BallotJudge"), PerRound(514, 9, 1, 1, "DebateFlight"),
                               PerRound(523, 9, 1, 1, "PairedBracket"), PerRound(532, 9, 1, 1, "BracketMark")});
}

// A record of an elimination file: four divisions' segments of one debate.
Layout ElimLayout(const FileShape& f) {
  return [&f](int n, int c) -> Item {
    const Item unused{{Unused(f, n)}, c, 1, false};
    int level = 0, debate = 0;
    // Works back from a record to its level and debate: the distance from the level's first record
    // gives a candidate debate, accepted only if ElimPlaceOf places that debate at record n again.
    // Level stays 0 when no level claims the record.
    for (int l = 1; l <= kMaxElimLevel && !level; ++l) {
      const ElimPlace first = ElimPlaceOf(l, 1);
      if (first.file != &f || n < first.record) continue;
      const int k = n - first.record + 1;
      if (ElimPlaceOf(l, k).record == n) level = l, debate = k;
    }
    if (!level) return unused;
    const ElimPlace p = ElimPlaceOf(level, debate);
    // Splits the column into a division and a column k within its segment; `segment` is what
    // precedes that segment. With segments of length L, column L + 5 is division 2, k = 5 and
    // segment = L, so its team item starts at column L + 4.
    const int division = (c - 1) / p.segmentLength + 1;
    const int k = (c - 1) % p.segmentLength + 1, segment = c - k;
    if (division > kMaxDivision) return unused;
    auto item = [&](const char* table, int from, int length) -> Item {
      return {{{table, O::Elim, level, division, debate}}, segment + from, length, true};
    };
    if (k <= 6) return item("ElimTeam", k <= 3 ? 1 : 4, 3);
    if (k == 7) return item("ElimSideFlag", 7, 1);
    if (k <= 10) return item("ElimRoom", 8, 3);
    if (k == 11) return item("ElimAdvance", 11, 1);
    if (k < 12 + 4 * p.seats) {
      // Each seat takes four columns, three for the judge and one for the vote. For k = 18 the
      // seat starts at 12 + 6 / 4 * 4 = 16, so the judge is columns 16 to 18 and the vote is
      // column 19. The seat is not in the part: all judges of a debate share one entry.
      const int seat = 12 + (k - 12) / 4 * 4;
      return (k - 12) % 4 < 3 ? item("ElimJudge", seat, 3) : item("ElimVote", seat + 3, 1);
    }
    // The flight column follows the last seat, so its place depends on the number of seats: column
    // 24 with three.
    if (k == 12 + 4 * p.seats) return item("ElimFlight", k, 1);
    return unused;
  };
}

struct DataFile {
  const FileShape* shape;  // null: a file of no records
  Layout layout;
};

const std::map<std::string, DataFile>& DataFiles() {
  // Built on the first call and kept for the whole run, so references and iterators into it stay
  // valid.
  static const std::map<std::string, DataFile> files = [] {
    std::map<std::string, DataFile> m;
    auto add = [&](const FileShape& f, Layout l) { m[f.name] = {&f, std::move(l)}; };
    add(kTournFile, TournLayout());
    add(kSchoolFile, SchoolLayout());
    add(kCityFile, WholeRecord(kCityFile, O::School, "SchoolCity"));
    add(kTeamFile, TeamLayout());
    add(kSpeaker3File, ThirdSpeakerLayout());
    add(kJudgeFile, JudgeLayout());
    add(kRoomFile, RoomLayout());
    add(kPPrefFile, PrefLayout(O::TeamJudge, "TeamJudgePref"));
    add(kEPrefFile, PrefLayout(O::TeamJudge, "TeamJudgeElimPref"));
    add(kXPrefFile, PrefLayout(O::TeamJudge, "TeamJudgeBlock"));
    add(kTBlockFile, PrefLayout(O::TeamTeam, "TeamTeamBlock"));
    add(kPResultFile, ResultLayout());
    add(kETripFile, ElimLayout(kETripFile));
    add(kEDoubFile, ElimLayout(kEDoubFile));
    add(kERestFile, ElimLayout(kERestFile));
    add(kTeamNotesFile, WholeRecord(kTeamNotesFile, O::Team, "TeamNotes"));
    add(kJudgeNotesFile, WholeRecord(kJudgeNotesFile, O::Judge, "JudgeNotes"));
    add(kRoomNotesFile, WholeRecord(kRoomNotesFile, O::Room, "RoomNotes"));
    add(kTeamActivationFile, Fields(kTeamActivationFile, {Own(1, 1, O::Team, "TeamActivated")}));
    add(kJudgeActivationFile, Fields(kJudgeActivationFile, {Own(1, 1, O::Judge, "JudgeActivated")}));
    // The debaters' download numbers and names of the last XML upload.
    add(kDebaterIdFile, WholeRecord(kDebaterIdFile, O::Team, "DebaterIds"));
    return m;
  }();
  return files;
}

// Whether a number field holds no number: blanks, or a zero.
bool NoNumber(std::string_view text) {
  // A zero needs at least one '0' digit: "0.0" is none, but a lone "-" or "." is not. Any other
  // digit or a letter makes the field hold something; an empty text counts as blank.
  bool digit = false;
  for (char c : text) {
    if (c == '0') digit = true;
    else if (c != ' ' && c != '.' && c != '-' && c != '+') return false;
  }
  return digit || text.find_first_not_of(' ') == std::string_view::npos;
}

// The item of byte `offset` of the file, its columns as offsets in the file.
Item ItemAt(const std::string& name, std::size_t offset) {
  const auto& files = DataFiles();
  const auto it = files.find(name);
  // The item stays at position 1 whatever the offset, which makes ChangedFileBytes gather all
  // changes of such a file into a single run.
  if (it == files.end()) return {{{name, O::File}}, 1, 1, false};
  const FileShape& f = *it->second.shape;
  const std::size_t length = static_cast<std::size_t>(f.length);
  const int n = static_cast<int>(offset / length) + 1;
  if (n > f.records) return {{{name + " beyond its records", O::File}}, 1, 1, false};
  Item item = it->second.layout(n, static_cast<int>(offset % length) + 1);
  // Moves the item by the start of its record. With records of 100 bytes, offset 250 is record 3,
  // column 51; an item starting at column 51 becomes position 251, still counted from 1.
  item.from += static_cast<int>(offset - offset % length);
  return item;
}

}  // namespace

std::vector<TablePart> FilePartsOf(const std::string& name, std::size_t offset) { return ItemAt(name, offset).parts; }

std::string ChangedBytes::text() const {
  std::string where = file;
  if (length > 0) {
    const std::size_t len = static_cast<std::size_t>(length);
    // Offsets count from 0 and `to` is past the end, so the last column comes from to - 1. With
    // length 100, a run from 204 to 207 reads as record 3, columns 5-7.
    const std::size_t n = from / len + 1, c1 = from % len + 1, c2 = (to - 1) % len + 1;
    where += " record " + std::to_string(n) +
             (c1 == c2 ? " column " + std::to_string(c1) : " columns " + std::to_string(c1) + "-" + std::to_string(c2));
  } else {
    where += " bytes " + std::to_string(from + 1) + "-" + std::to_string(to);
  }
  where += " (" + part.table + " of " + part.text() + ")";
  // The same limit of 40 as in `fill` below, which leaves the texts of longer runs empty; the two
  // must change together.
  if (to - from <= 40) where += ": \"" + was + "\" became \"" + now + "\"";
  return where;
}

std::vector<ChangedBytes> ChangedFileBytes(const Files& before, const Files& after, const std::string& dataFolder) {
  std::vector<ChangedBytes> out;
  const std::string prefix = dataFolder + "/";
  auto compare = [&](const std::string& path, const std::string& a, const std::string& b) {
    if (path.rfind(prefix, 0) != 0 || path.back() == '/') return;
    const std::string name = path.substr(prefix.size());
    if (name.find('/') != std::string::npos || name == kJournalName || name == kFolderIdName) return;
    const auto it = DataFiles().find(name);
    const int length = it == DataFiles().end() ? 0 : it->second.shape->length;
    const std::size_t size = std::max(a.size(), b.size());
    // Gives an empty view past the end, where substr would throw, and a short one at the end. The
    // size checks below therefore accept a number field only when both sides hold all of it.
    auto bytes = [](const std::string& s, std::size_t from, std::size_t n) {
      return from < s.size() ? std::string_view(s).substr(from, n) : std::string_view();
    };
    // The step varies, so the loop body moves i itself. Past the end of the shorter text every
    // byte counts as changed.
    for (std::size_t i = 0; i < size;) {
      if (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
        continue;
      }
      const Item item = ItemAt(name, i);
      const std::size_t from = static_cast<std::size_t>(item.from - 1), n = static_cast<std::size_t>(item.length);
      // A number field whose none is written another way (blanks for a zero)
      // is as it was: the load reads both alike.
      const bool same = item.number && from <= i && i < from + n && bytes(a, from, n).size() == n &&
                        bytes(b, from, n).size() == n && NoNumber(bytes(a, from, n)) && NoNumber(bytes(b, from, n));
      if (!same)
        for (const TablePart& p : item.parts) {
          // A run of the part goes on where it ended or within its item (over
          // bytes alike), also past a run of another part of the same columns.
          bool joined = false;
          // Looks back through this file's runs until one ends before the item starts. A name
          // changed at offsets 2 and 9 thus gives one run from 2 to 10, while a one-column item
          // joins only a run that ends right at it. Going past other parts is what lets two tables
          // on the same columns each keep one run.
          for (std::size_t k = out.size(); k-- > 0 && !joined && out[k].file == name && out[k].to >= std::min(i, from);)
            if (out[k].part == p) out[k].to = i + 1, joined = true;
          // The texts are left empty here because the run may still grow; `fill` adds them once
          // the whole file is compared.
          if (!joined) out.push_back({name, i, i + 1, p, length});
        }
      // A field that is none on both sides is skipped whole. Otherwise only one byte is passed, so
      // the next differing byte is looked up afresh.
      i = same ? from + n : i + 1;
    }
  };
  // Stands for the contents of a file that is not there; being static, it can be bound by
  // reference below.
  static const std::string none;
  // Starts at `first` because earlier runs belong to other files, whose bytes are not in a and b.
  auto fill = [&](std::size_t first, const std::string& a, const std::string& b) {
    for (std::size_t k = first; k < out.size(); ++k) {
      ChangedBytes& c = out[k];
      if (c.to - c.from > 40) continue;
      c.was = c.from < a.size() ? a.substr(c.from, c.to - c.from) : "";
      c.now = c.from < b.size() ? b.substr(c.from, c.to - c.from) : "";
    }
  };
  for (const auto& [path, bytes] : after) {
    const auto b = before.find(path);
    const std::string& was = b == before.end() ? none : b->second;
    // Also passes over a new file that is empty: it equals `none` and has no byte to report.
    if (was == bytes) continue;
    const std::size_t first = out.size();
    compare(path, was, bytes);
    fill(first, was, bytes);
  }
  // Files only in `before` were not met by the loop above; compared with nothing, each of their
  // bytes is a change.
  for (const auto& [path, bytes] : before)
    if (!after.count(path)) {
      const std::size_t first = out.size();
      compare(path, bytes, none);
      fill(first, bytes, none);
    }
  return out;
}

}  // namespace kalv::test
