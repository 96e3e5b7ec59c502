// The start's judgement of the journal it finds in the data folder, and its
// recovery (SaveJournal.h: ReplayJournal, EndRecovery). The judgement is one
// rule, in `judge` below: a journal is finished exactly where the data
// folder's files are the state its first save began from, changed only by
// its own saves' writes, each as a kill or a power cut leaves it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "data/FileIo.h"
#include "data/FolderState.h"
#include "data/JournalLayout.h"
#include "data/RecordFile.h"
#include "data/SaveJournal.h"

namespace kalv {

namespace fs = std::filesystem;

namespace {

// ---- reading a journal back

// A journal as the start reads it.
struct Parsed {
  enum class Status {
    Whole,    // every record whole
    Tail,     // the last record cut off while it was written
    Damaged,  // not to be trusted
  };
  Status status = Status::Whole;
  std::string problem;
  journal::Header header;
  // Where it was made, when that is not where it is read: the folder's path
  // and the machine (else "").
  std::string madeFor, madeOn;
  std::vector<journal::Record> records;  // the whole records, in order
  journal::Record tail;                  // the cut-off record
  std::set<std::string> named;           // the data files the readable records name (Damaged)
  bool namesKnown = true;
};

// Whether a record (of a journal of `version`, or 0: of any) begins at or
// after `from`, whole or (with `begun`) with a whole header at least: a
// record written after the one before it was on the disk. With `p`, the
// files the whole ones name are noted there.
bool recordFrom(std::string_view all, std::size_t from, int version, Parsed* p, bool begun = false) {
  bool found = false;
  for (int v : {journal::kVersion, 4, 3}) {
    if (version != 0 && journal::RecordMagic(version) != journal::RecordMagic(v)) continue;
    for (std::size_t at = all.find(journal::RecordMagic(v), from); at != std::string_view::npos;
         at = all.find(journal::RecordMagic(v), at + 1)) {
      journal::Record r = journal::DecodeRecord(all, at, v);
      if (!r.whole && !(begun && r.headerWhole)) continue;
      found = true;
      if (!p) return true;
      if (r.whole && !r.names.files.empty()) p->named.insert(r.names.files);
    }
  }
  return found;
}

// Whether a header that is not whole was cut off while it was written: the
// first write of a journal, its header with the first record, had not
// reached the disk whole, so that a block of it (before the first record
// that is whole) reads as zeros.
bool headerCutOff(std::string_view all) {
  std::size_t end = all.size();
  for (int v : {journal::kVersion, 4, 3}) end = std::min(end, all.find(journal::RecordMagic(v)));
  for (std::size_t block = 0; block < end; block += journal::kBlock)
    if (all.substr(block, std::min(journal::kBlock, end - block)).find_first_not_of('\0') == std::string_view::npos)
      return true;
  return false;
}

Parsed parseJournal(std::string_view all, const std::string& folder) {
  Parsed p;
  auto damaged = [&](const std::string& problem) {
    p.status = Parsed::Status::Damaged;
    p.problem = problem;
  };
  if (all.empty()) {
    p.status = Parsed::Status::Tail;  // made, and cut off before its first byte
    return p;
  }
  p.header = journal::DecodeHeader(all);
  if (!p.header.whole) {
    if (recordFrom(all, 0, 0, &p) && !headerCutOff(all)) damaged("its beginning is damaged");
    else p.status = Parsed::Status::Tail;
    p.namesKnown = false;
    return p;
  }
  const int version = p.header.version;
  const journal::FolderTie here = journal::TieOf(folder);
  if (p.header.tie.path != here.path) p.madeFor = p.header.tie.path;
  if (p.header.tie.host != here.host) p.madeOn = p.header.tie.host;

  // Its records, up to the first that is not whole.
  std::size_t pos = p.header.size;
  journal::Record stop;  // the record it stopped at
  while (pos < all.size()) {
    journal::Record r = journal::DecodeRecord(all, pos, version);
    const std::uint64_t expected = p.records.size() + 1;
    if (r.whole) {
      std::string problem;
      if (r.id != p.header.id) problem = "it holds a record of another journal";
      else if (r.seq != expected) problem = "its records are out of order";
      else if (r.refused) problem = "a record in it names a file outside the data folder";
      else if (r.kind == journal::kOutsideDone &&
               (p.records.empty() || p.records.back().kind != journal::kSave || p.records.back().seq != r.doneSeq))
        problem = "its records are out of order";
      if (problem.empty()) {
        pos += r.size;
        p.records.push_back(std::move(r));
        continue;
      }
      damaged(problem);
    } else if (recordFrom(all, pos + 1, version, nullptr, true)) {
      damaged("record " + std::to_string(expected) + " in it is damaged");
    } else if (journal::CutOff(all, pos, r)) {
      p.status = Parsed::Status::Tail;
    } else {
      damaged("its last record is damaged");
    }
    stop = std::move(r);
    break;
  }

  if (p.status == Parsed::Status::Tail) {
    p.tail = std::move(stop);
  } else if (p.status == Parsed::Status::Damaged) {
    // Which files its readable records name.
    for (const journal::Record& whole : p.records)
      if (!whole.names.files.empty()) p.named.insert(whole.names.files);
    if (stop.named) {
      if (!stop.names.files.empty()) p.named.insert(stop.names.files);
    } else {
      p.namesKnown = false;
    }
    recordFrom(all, pos + 1, version, &p);
  }
  return p;
}

// ---- the files' mark, as the start tells it

// How the files' mark differs from the ones that tie the files to the
// journal (the one they carried when it began, or one its saves give), in
// the words of JournalRecovery::markLacking; "" where it ties.
std::string markLackingOf(const Parsed& p, const journal::FolderMark& mark) {
  using journal::FolderMark;
  const bool whole = mark.state == FolderMark::State::Whole;
  const journal::FolderTie& began = p.header.tie;
  bool sameValue = whole && mark.value == began.folderId;
  if (whole && sameValue && mark.saveId == began.saveId) return {};
  if (whole && !mark.saveId.empty()) {
    const std::string bytes = journal::EncodeFolderMark(mark.value, mark.saveId);
    for (const journal::Record& r : p.records)
      for (const journal::FileChange& c : r.changes) {
        if (c.path != kFolderIdName || c.remove || c.spans.size() != 1 || c.spans[0].first != 0) continue;
        const std::string_view given = c.spans[0].second;
        if (given == bytes) return {};
        sameValue =
            sameValue || (given.size() == bytes.size() && given.substr(8, journal::kFolderIdSize) == mark.value);
      }
  }
  if (whole && !sameValue) return "another tournament's";
  if (whole && !mark.saveId.empty()) return "another save's";
  if (mark.state == FolderMark::State::Missing) return "missing";
  if (mark.state == FolderMark::State::Damaged) return "damaged";
  return "without a save id";
}

// ---- the judgement

// One change of a file in a journal: the change, the stretches where the
// file held other bytes than its spans write (span by span; null where the
// record does not tell what it found), whether it tells what it cut off,
// and whether it is of the journal's last save, which may have stopped
// between its writes (a kill, a failed write) and been put back in part.
struct ChangeOf {
  const journal::FileChange* change;
  const std::string_view* differed;
  bool toldCut;
  bool lastSave = false;
  std::size_t at = 0;  // its place among the changes of its save, as the save writes them
};

// A data file followed through a journal's saves, byte by byte, beside what
// it holds now.
struct FileVerdict {
  bool explained = true;  // it is as the journal began, changed only by its saves, as a cut leaves them
  JournalRecovery::How how = JournalRecovery::How::OtherBytes;  // where not: what tells it
  bool atEnd = true;                                            // it is as the journal's last save leaves it
  bool some = false;  // some byte holds what a save wrote there, and not what the file held as it began
  // Where a block holds bytes of the journal's last save both as it found
  // them and as it wrote them: in the order the save writes the file's bytes
  // (its spans in order, then what it cuts off), the first byte of each run
  // of bytes that hold only what it wrote or only what it found, and the
  // writes (its spans in order, then the cut) of its first and last byte.
  struct Run {
    std::size_t place;
    bool wrote;
    std::size_t firstWrite, lastWrite;
  };
  std::vector<Run> lastRuns;
};

// The stretch of a file its saves write or cut: [low, high).
std::pair<std::size_t, std::size_t> stretchOf(const std::vector<ChangeOf>& changes) {
  std::size_t low = SIZE_MAX, high = 0;
  for (const ChangeOf& c : changes) {
    const journal::FileChange& ch = *c.change;
    const auto sizeBefore = static_cast<std::size_t>(std::max(ch.sizeBefore, 0LL));
    const std::size_t kept = ch.remove ? 0 : static_cast<std::size_t>(ch.newSize);
    if (kept != sizeBefore) {
      low = std::min(low, std::min(kept, sizeBefore));
      high = std::max(high, std::max(kept, sizeBefore));
    }
    for (const auto& [offset, span] : ch.spans) {
      if (span.empty()) continue;
      low = std::min(low, static_cast<std::size_t>(offset));
      high = std::max(high, static_cast<std::size_t>(offset) + span.size());
    }
  }
  return high < low ? std::pair<std::size_t, std::size_t>{0, 0} : std::pair{low, high};
}

// The stretches where a change finds what it writes over or cuts off, and
// the holes it leaves where it makes the file longer between its spans,
// each [from, to).
std::vector<std::pair<std::size_t, std::size_t>> holesOf(const journal::FileChange& ch) {
  std::vector<std::pair<std::size_t, std::size_t>> spans, holes;
  for (const auto& [offset, span] : ch.spans)
    spans.emplace_back(static_cast<std::size_t>(offset), static_cast<std::size_t>(offset) + span.size());
  std::sort(spans.begin(), spans.end());
  const auto sizeBefore = static_cast<std::size_t>(std::max(ch.sizeBefore, 0LL));
  const std::size_t kept = ch.remove ? 0 : static_cast<std::size_t>(ch.newSize);
  for (std::size_t i = sizeBefore, k = 0; i < kept;) {
    while (k < spans.size() && spans[k].second <= i) ++k;
    if (k < spans.size() && spans[k].first <= i) {
      i = spans[k].second;
      continue;
    }
    const std::size_t to = k < spans.size() ? std::min(kept, spans[k].first) : kept;
    holes.emplace_back(i, to);
    i = to;
  }
  return holes;
}

// A byte's value at a moment of a journal's saves: 0-255, not there, or one
// that is not known; and one no save wrote or cut.
constexpr short kAbsent = 256, kAny = 257, kUntouched = 258;

// The bytes of a file its saves write or cut, [low, high), followed through
// the saves beside what the file holds now: each byte's value as the last
// save so far left it, as the journal began (the first save that wrote or
// cut it tells), and what was seen of it.
class Trace {
  std::size_t low_;
  std::string_view now_;
  bool startKnown_, startThere_;
  std::size_t startSize_;

 public:
  enum : unsigned char { kMatched = 1, kLacked = 2, kThere = 4, kWrote = 8 };
  Trace(std::size_t low, std::size_t high, std::string_view now, bool startKnown, bool startThere,
        std::size_t startSize)
      : low_(low),
        now_(now),
        startKnown_(startKnown),
        startThere_(startThere),
        startSize_(startSize),
        last(high - low, kUntouched),
        first(high - low, kUntouched),
        seen(high - low, 0) {}
  // A save says the `n` bytes from `from` held `was` before it (`fill`
  // past its end), or that it left them so.
  void found(std::size_t from, std::size_t n, std::string_view was, short fill) { step(from, n, was, fill, false); }
  void wrote(std::size_t from, std::size_t n, std::string_view was, short fill) { step(from, n, was, fill, true); }
  std::vector<short> last, first;
  std::vector<unsigned char> seen;
  bool broken = false;  // a save found other bytes than the one before left

 private:
  // (Every byte a journal's saves write passes here twice at each start:
  // the loop is written out.)
  void step(std::size_t from, std::size_t n, std::string_view was, short fill, bool left) {
    short* l = last.data() + (from - low_);
    short* f = first.data() + (from - low_);
    unsigned char* b = seen.data() + (from - low_);
    const auto* w = reinterpret_cast<const unsigned char*>(was.data());
    const std::size_t told = std::min(n, was.size());
    const auto* c = reinterpret_cast<const unsigned char*>(now_.data());
    const std::size_t cn = now_.size();
    for (std::size_t j = 0; j < n; ++j) {
      const std::size_t i = from + j;
      const short value = j < told ? w[j] : fill;
      const short is = i < cn ? c[i] : kAbsent;
      if (left) {
        if (value != kAbsent && value == is) b[j] |= kWrote;
      } else if (l[j] == kUntouched) {
        // The file as the journal began: a byte below its size then, nothing past it.
        if (startKnown_ && value != kAny && (value == kAbsent) != (!startThere_ || i >= startSize_)) broken = true;
        f[j] = value;
      } else if (value != kAny && l[j] != kAny && l[j] != value) {
        broken = true;  // changed between its saves by something else
      }
      l[j] = value;
      b[j] |= static_cast<unsigned char>((value == kAbsent ? kLacked : kThere) |
                                         ((value == kAny ? is != kAbsent : value == is) ? kMatched : 0));
    }
  }
};

// The file as it is now (`now`: null when it is not there) through the
// saves `changes` of a journal. `start` is the file when the journal began
// (null: there was none) where `startKnown` (a journal of this version),
// else nothing is known of it but what the changes tell.
FileVerdict throughSaves(const journal::FileNow* now, const journal::FileSum* start, bool startKnown,
                         const std::vector<ChangeOf>& changes, bool blockWise = true) {
  FileVerdict v;
  const bool present = now && now->regular;
  const std::string_view bytes = present ? std::string_view(now->bytes) : std::string_view();
  const auto startSize = static_cast<std::size_t>(start ? start->size : 0);
  const auto [low, high] = stretchOf(changes);
  Trace trace(low, high, bytes, startKnown, start != nullptr, startSize);
  bool there = startKnown ? start != nullptr : true;  // the file as the last save so far left it
  long long length = start ? start->size : 0;
  bool knownThere = startKnown;
  bool everGone = startKnown && !start, everThere = startKnown && start;
  for (const ChangeOf& c : changes) {
    const journal::FileChange& ch = *c.change;
    const bool told = c.differed != nullptr;
    if (told && knownThere && ((ch.sizeBefore >= 0) != there || (there && ch.sizeBefore != length)))
      v.explained = false;  // the file was made, removed or cut by something else between its saves
    if (told && !knownThere) everGone = everGone || ch.sizeBefore < 0;
    const auto sizeBefore = static_cast<std::size_t>(std::max(ch.sizeBefore, 0LL));
    const std::size_t kept = ch.remove ? 0 : static_cast<std::size_t>(ch.newSize);
    // What it found: where its spans write, what it cuts off, and nothing
    // where it makes the file longer between them (the holes).
    for (std::size_t k = 0; k < ch.spans.size(); ++k) {
      const auto& [offset, span] = ch.spans[k];
      const auto from = static_cast<std::size_t>(offset);
      if (told) trace.found(from, span.size(), journal::FoundBy(ch, k, c.differed[k]), kAbsent);
      else trace.found(from, span.size(), {}, kAny);
    }
    const std::vector<std::pair<std::size_t, std::size_t>> holes = holesOf(ch);
    for (const auto& [from, to] : holes) trace.found(from, to - from, {}, kAbsent);
    if (kept < sizeBefore) trace.found(kept, sizeBefore - kept, c.toldCut ? ch.cut : std::string_view(), kAny);
    // What it left.
    for (const auto& [offset, span] : ch.spans) trace.wrote(static_cast<std::size_t>(offset), span.size(), span, 0);
    for (const auto& [from, to] : holes) trace.wrote(from, to - from, {}, 0);
    if (kept < sizeBefore) trace.wrote(kept, sizeBefore - kept, {}, kAbsent);
    there = !ch.remove;
    length = ch.remove ? 0 : ch.newSize;
    knownThere = told;
    (ch.remove ? everGone : everThere) = true;
  }
  if (trace.broken) v.explained = false;

  // Now, byte by byte where its saves wrote or cut.
  bool lengthAlone = true;
  const short* last = trace.last.data();
  const short* first = trace.first.data();
  const unsigned char* seen = trace.seen.data();
  const auto* current = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t currentSize = bytes.size();
  for (std::size_t i = low; i < high; ++i) {
    const short is = i < currentSize ? current[i] : kAbsent;
    const short l = last[i - low];
    const unsigned char b = seen[i - low];
    if (l == kUntouched) {
      // No save wrote or cut it: as the journal began.
      if (startKnown && (is != kAbsent) != (start && i < startSize)) v.explained = false;
      continue;
    }
    if (l != is) v.atEnd = false;
    if ((b & Trace::kWrote) && first[i - low] != is) v.some = true;
    if ((b & Trace::kMatched) || (is == 0 && (b & Trace::kLacked))) continue;
    v.explained = false;
    if (is != kAbsent && (b & Trace::kThere)) lengthAlone = false;
  }
  // A disk keeps or loses a write a block at a time: the bytes its saves
  // wrote or cut in a block are all as one moment of the journal left them
  // (as it began, or as one of its saves left it; zeros where the file was
  // shorter then).
  bool blocksHeld = true;
  if (v.explained && low < high) {
    std::vector<short> moment(trace.first);  // as the journal began
    const std::size_t firstBlock = low / journal::kBlock;
    std::vector<char> held((high - 1) / journal::kBlock - firstBlock + 1, 0);
    auto judgeBlocks = [&](std::size_t from, std::size_t to) {
      for (std::size_t k = from / journal::kBlock; k * journal::kBlock < to; ++k) {
        if (held[k - firstBlock]) continue;
        bool all = true;
        const std::size_t end = std::min((k + 1) * journal::kBlock, high);
        for (std::size_t i = std::max(k * journal::kBlock, low); i < end && all; ++i) {
          const short m = moment[i - low];
          if (m == kUntouched || m == kAny || i >= currentSize) continue;
          all = current[i] == (m == kAbsent ? 0 : m);
        }
        held[k - firstBlock] = all;
      }
    };
    judgeBlocks(low, high);
    std::vector<short> beforeLast;  // as the saves before the journal's last one left it
    for (const ChangeOf& c : changes) {
      const journal::FileChange& ch = *c.change;
      if (c.lastSave) beforeLast = moment;
      const auto sizeBefore = static_cast<std::size_t>(std::max(ch.sizeBefore, 0LL));
      const std::size_t kept = ch.remove ? 0 : static_cast<std::size_t>(ch.newSize);
      for (const auto& [offset, span] : ch.spans) {
        const auto from = static_cast<std::size_t>(offset);
        for (std::size_t j = 0; j < span.size(); ++j) moment[from + j - low] = static_cast<unsigned char>(span[j]);
        judgeBlocks(from, from + span.size());
      }
      for (const auto& [from, to] : holesOf(ch)) {
        std::fill(moment.begin() + static_cast<std::ptrdiff_t>(from - low),
                  moment.begin() + static_cast<std::ptrdiff_t>(to - low), short{0});
        judgeBlocks(from, to);
      }
      if (kept < sizeBefore) {
        std::fill(moment.begin() + static_cast<std::ptrdiff_t>(kept - low),
                  moment.begin() + static_cast<std::ptrdiff_t>(sizeBefore - low), kAbsent);
        judgeBlocks(kept, sizeBefore);
      }
    }
    // The journal's last save may have stopped part-way (killed between its
    // writes, or a write that failed after a part of its bytes) and been put
    // back in the order it wrote, each of what it found there (a put-back
    // that may have stopped too, or failed part-way): in a block that mixes
    // its moments, each byte the save writes or cuts holds what it found or
    // what it left there. Whether they are in an order a stop leaves, over
    // every file of the save, `judge` tells from the runs.
    const ChangeOf* last = changes.empty() || !changes.back().lastSave ? nullptr : &changes.back();
    // A byte's place among the save's writes, whether as written, and its write.
    std::vector<std::tuple<std::size_t, bool, std::size_t>> marks;
    for (std::size_t k = 0; last && k < held.size(); ++k) {
      if (held[k]) continue;
      const journal::FileChange& ch = *last->change;
      const std::size_t from = std::max((firstBlock + k) * journal::kBlock, low);
      const std::size_t to = std::min((firstBlock + k + 1) * journal::kBlock, high);
      auto is = [&](std::size_t i, short m) {
        return m == kUntouched || m == kAny || current[i] == (m == kAbsent ? 0 : m);
      };
      bool all = true;
      std::vector<char> own(to - from, 0);  // the bytes of the block the last save writes or cuts
      const auto sizeBefore = static_cast<std::size_t>(std::max(ch.sizeBefore, 0LL));
      const std::size_t kept = ch.remove ? 0 : static_cast<std::size_t>(ch.newSize);
      // The byte `i`, the save's `place`-th: what it found there and what it left.
      auto step = [&](std::size_t i, std::size_t place, std::size_t write, short was, short now) {
        own[i - from] = 1;
        const bool found = is(i, was), wrote = is(i, now);
        if (!found && !wrote) all = false;
        else if (found != wrote) marks.emplace_back(place, wrote, write);
      };
      std::size_t place = 0;  // of the span's first byte
      for (std::size_t w = 0; w < ch.spans.size(); ++w) {
        const auto& [offset, span] = ch.spans[w];
        const auto at = static_cast<std::size_t>(offset);
        for (std::size_t i = std::max(at, from); i < std::min({at + span.size(), to, currentSize}); ++i) {
          const auto wrote = static_cast<short>(static_cast<unsigned char>(span[i - at]));
          // Past the file's size before it, what it wrote stays until the file is cut back.
          step(i, place + (i - at), w, i >= sizeBefore && is(i, wrote) ? wrote : beforeLast[i - low], wrote);
        }
        place += span.size();
      }
      for (std::size_t i = std::max(kept, from); i < std::min({sizeBefore, to, currentSize}); ++i)
        step(i, place + (i - kept), ch.spans.size(), beforeLast[i - low], kAbsent);
      for (std::size_t i = from; i < std::min(to, currentSize) && all; ++i)
        if (!own[i - from]) all = is(i, moment[i - low]);
      held[k] = all;
    }
    std::sort(marks.begin(), marks.end());
    for (const auto& [place, wrote, write] : marks) {
      if (v.lastRuns.empty() || v.lastRuns.back().wrote != wrote) v.lastRuns.push_back({place, wrote, write, write});
      v.lastRuns.back().lastWrite = write;
    }
    blocksHeld = std::all_of(held.begin(), held.end(), [](char h) { return h != 0; });
  }
  // Elsewhere it is as the journal began: there below its size then, and
  // nowhere past it.
  if (startKnown) {
    const std::size_t a = std::min(bytes.size(), startSize), b = std::max(bytes.size(), startSize);
    if (a < b && (a < low || b > high)) v.explained = false;
  }
  if (!v.explained) v.how = lengthAlone ? JournalRecovery::How::OtherLength : JournalRecovery::How::OtherBytes;
  if (!blocksHeld && blockWise) {
    v.explained = false;
    v.how = JournalRecovery::How::OtherBytes;
  }
  if (present != there) v.atEnd = false;
  if (now && !now->regular) {
    v.explained = false;
    v.how = JournalRecovery::How::NotAFile;
  } else if (!present && !everGone) {
    v.explained = false;
    v.how = JournalRecovery::How::Missing;
  } else if (present && !everThere && startKnown) {
    v.explained = false;
    v.how = JournalRecovery::How::New;
  }
  // The bytes it held as the journal began (the file now where no save
  // wrote or cut, what the first save that did found there) must sum to
  // what the journal kept.
  if (v.explained && startKnown && start) {
    std::string began(bytes.substr(0, std::min(bytes.size(), startSize)));
    began.resize(startSize, '\0');
    for (std::size_t i = low; i < std::min(high, startSize); ++i) {
      const short f = first[i - low];
      if (f == kUntouched) continue;
      if (f > 255) v.explained = false;
      else began[i] = static_cast<char>(f);
    }
    if (v.explained && journal::SumOf(began) != start->sum) v.explained = false;
    if (!v.explained) v.how = JournalRecovery::How::OtherBytes;
  }
  return v;
}

// Stretches of a file, [from, to), apart and in order.
class Stretches {
 public:
  // Calls `inside(from, to)` for each part of [from, to) among the
  // stretches and `outside(from, to)` for each other part, in order.
  template <typename Inside, typename Outside>
  void split(std::size_t from, std::size_t to, Inside inside, Outside outside) const {
    auto it = std::upper_bound(all_.begin(), all_.end(), std::pair{from, SIZE_MAX});
    if (it != all_.begin() && std::prev(it)->second > from) --it;
    for (std::size_t at = from; at < to;) {
      if (it == all_.end() || it->first >= to) {
        outside(at, to);
        return;
      }
      if (it->first > at) {
        outside(at, it->first);
        at = it->first;
      }
      const std::size_t end = std::min(to, it->second);
      inside(at, end);
      at = end;
      ++it;
    }
  }
  void add(std::size_t from, std::size_t to) {
    if (from >= to) return;
    auto it = std::lower_bound(all_.begin(), all_.end(), std::pair{from, std::size_t{0}});
    if (it != all_.begin() && std::prev(it)->second >= from) --it;
    auto last = it;
    while (last != all_.end() && last->first <= to) {
      from = std::min(from, last->first);
      to = std::max(to, last->second);
      ++last;
    }
    it = all_.erase(it, last);
    all_.insert(it, {from, to});
  }
  const std::vector<std::pair<std::size_t, std::size_t>>& all() const { return all_; }

 private:
  std::vector<std::pair<std::size_t, std::size_t>> all_;
};

// The verdict on a file of a journal of this version where every byte its
// saves write or cut holds what it held as the journal began or what the
// last save that touched it left there (or is not there, or zero, where a
// save left the file shorter): told stretch by stretch, without following
// each save byte by byte, as it is after a kill or after most power cuts.
// Empty where it cannot tell so (a byte as a save between left it, a save
// that found other bytes than the one before left): the full trace
// (`throughSaves`) tells then.
std::optional<FileVerdict> atFirstOrLast(const journal::FileNow* now, const journal::FileSum* start,
                                         const std::vector<ChangeOf>& changes) {
  if (now && !now->regular) return std::nullopt;
  const bool present = now != nullptr;
  const std::string_view bytes = present ? std::string_view(now->bytes) : std::string_view();
  const auto startSize = static_cast<std::size_t>(start ? start->size : 0);
  const auto [low, high] = stretchOf(changes);
  // Stretch by stretch: the bytes as the journal began, and as its saves so far left them.
  std::string first(high - low, '\0'), last(high - low, '\0');
  Stretches touched;
  bool there = start != nullptr, everGone = !start, everThere = start != nullptr;
  std::size_t length = startSize, shortest = startSize;  // the file's length as the saves so far left it, and the least
  bool whole = true;
  // A save found `was` in the bytes from `from`.
  auto foundBytes = [&](std::size_t from, std::string_view was) {
    touched.split(
        from, from + was.size(),
        [&](std::size_t a, std::size_t b) {
          if (std::memcmp(last.data() + (a - low), was.data() + (a - from), b - a) != 0) whole = false;
        },
        [&](std::size_t a, std::size_t b) {
          if (!start || b > startSize) whole = false;
          std::memcpy(first.data() + (a - low), was.data() + (a - from), b - a);
          std::memcpy(last.data() + (a - low), was.data() + (a - from), b - a);
        });
  };
  // A save found nothing there (past the file's length).
  auto foundNothing = [&](std::size_t from, std::size_t to) {
    touched.split(
        from, to, [](std::size_t, std::size_t) {},
        [&](std::size_t a, std::size_t) {
          if (start && a < startSize) whole = false;
        });
  };
  for (const ChangeOf& c : changes) {
    const journal::FileChange& ch = *c.change;
    if (!c.differed || !c.toldCut || (ch.sizeBefore >= 0) != there ||
        (there && ch.sizeBefore != static_cast<long long>(length)))
      return std::nullopt;
    const auto sizeBefore = static_cast<std::size_t>(std::max(ch.sizeBefore, 0LL));
    const std::size_t kept = ch.remove ? 0 : static_cast<std::size_t>(ch.newSize);
    const std::vector<std::pair<std::size_t, std::size_t>> holes = holesOf(ch);
    for (std::size_t k = 0; k < ch.spans.size(); ++k) {
      const auto& [offset, span] = ch.spans[k];
      const auto from = static_cast<std::size_t>(offset);
      const std::string was = journal::FoundBy(ch, k, c.differed[k]);
      foundBytes(from, was);
      foundNothing(from + was.size(), from + span.size());
    }
    for (const auto& [from, to] : holes) foundNothing(from, to);
    if (kept < sizeBefore) foundBytes(kept, ch.cut);
    if (!whole) return std::nullopt;
    for (const auto& [offset, span] : ch.spans) {
      std::memcpy(last.data() + (static_cast<std::size_t>(offset) - low), span.data(), span.size());
      touched.add(static_cast<std::size_t>(offset), static_cast<std::size_t>(offset) + span.size());
    }
    for (const auto& [from, to] : holes) {
      std::memset(last.data() + (from - low), 0, to - from);
      touched.add(from, to);
    }
    touched.add(kept, sizeBefore);
    there = !ch.remove;
    length = kept;
    shortest = std::min(shortest, length);
    (ch.remove ? everGone : everThere) = true;
  }
  if (everGone) shortest = 0;
  if (present ? !everThere : !everGone) return std::nullopt;

  FileVerdict v;
  // Where no save wrote or cut, as the journal began: there below its size then.
  const std::size_t own = present ? bytes.size() : 0;
  touched.split(
      std::min(own, startSize), std::max(own, startSize), [](std::size_t, std::size_t) {},
      [&](std::size_t, std::size_t) { whole = false; });
  // Where they did, block by block: a disk keeps or loses a write a block
  // at a time, so that the bytes of a block are all as the journal began or
  // all as its last save left them (zeros past the file's length then).
  const std::size_t lastLength = there ? length : 0, firstLength = start ? startSize : 0;
  // The parts of [from, to) a save wrote or cut, apart at the lengths that
  // change what may be there.
  auto eachPart = [&](std::size_t from, std::size_t to, const auto& part) {
    touched.split(
        from, to,
        [&](std::size_t a, std::size_t b) {
          std::size_t cuts[] = {a, b, own, lastLength, firstLength, shortest};
          std::sort(std::begin(cuts), std::end(cuts));
          for (std::size_t k = 0; k + 1 < std::size(cuts); ++k)
            if (cuts[k] >= a && cuts[k + 1] <= b && cuts[k] < cuts[k + 1]) part(cuts[k], cuts[k + 1]);
        },
        [](std::size_t, std::size_t) {});
  };
  // Whether the file holds in [x, y) (below its length now) what it held at
  // a moment: `moment`'s bytes below `momentLength`, zeros past it.
  auto holdsAt = [&](const std::string& moment, std::size_t momentLength, std::size_t x, std::size_t y) {
    if (x >= momentLength) return std::all_of(bytes.data() + x, bytes.data() + y, [](char c) { return c == 0; });
    return std::memcmp(bytes.data() + x, moment.data() + (x - low), y - x) == 0;
  };
  std::size_t judged = 0;  // the blocks below are judged
  for (const auto& [a, b] : touched.all()) {
    for (std::size_t from = std::max(a / journal::kBlock * journal::kBlock, judged); from < b && whole;
         from += journal::kBlock) {
      const std::size_t to = from + journal::kBlock;
      judged = to;
      bool asLast = true;
      eachPart(from, to, [&](std::size_t x, std::size_t y) {
        if (x >= own) {
          // Not there: a save left the file shorter here.
          whole = whole && x >= shortest;
          if (x < lastLength) v.atEnd = false;
          return;
        }
        const bool held = holdsAt(last, lastLength, x, y);
        if (!held || x >= lastLength) v.atEnd = false;
        if (held && x < lastLength &&
            (x >= firstLength || std::memcmp(first.data() + (x - low), last.data() + (x - low), y - x) != 0))
          v.some = true;
        asLast = asLast && held;
      });
      if (asLast) continue;
      eachPart(from, to, [&](std::size_t x, std::size_t y) {
        if (x < own && !holdsAt(first, firstLength, x, y)) whole = false;
      });
    }
  }
  if (present != there) v.atEnd = false;
  if (!whole) return std::nullopt;
  // The bytes it held as the journal began sum to what the journal kept.
  // Where no save wrote or cut below its size then, they are the file's
  // first bytes now, summed where they stand (a start sums every data file).
  const bool beganAsNow = own >= startSize && std::all_of(touched.all().begin(), touched.all().end(),
                                                          [&](const std::pair<std::size_t, std::size_t>& s) {
                                                            return s.first >= startSize;
                                                          });
  if (start && beganAsNow) {
    if (journal::SumOf(bytes.substr(0, startSize)) != start->sum) return std::nullopt;
  } else if (start) {
    std::string began(bytes.substr(0, std::min(own, startSize)));
    began.resize(startSize, '\0');
    for (const auto& [a, b] : touched.all())
      if (a < startSize) std::memcpy(began.data() + a, first.data() + (a - low), std::min(b, startSize) - a);
    if (journal::SumOf(began) != start->sum) return std::nullopt;
  }
  return v;
}

// One past the place, in the order a save writes them (its spans in order,
// then what it cuts off), of the last byte of the change `c` that the file
// (`now`: null when it is not there) does not hold as the save left it; 0
// where it holds the change whole.
std::size_t NotWrittenTo(const journal::FileNow* now, const journal::FileChange& c) {
  const bool present = now && now->regular;
  const std::string_view bytes = present ? std::string_view(now->bytes) : std::string_view();
  std::size_t place = 0, to = 0;
  for (const auto& [offset, span] : c.spans) {
    const auto at = static_cast<std::size_t>(offset);
    for (std::size_t j = span.size(); j-- > 0;)
      if (!present || at + j >= bytes.size() || bytes[at + j] != span[j]) {
        to = place + j + 1;
        break;
      }
    place += span.size();
  }
  // What it cuts off (all of a file it removes) is still there.
  const std::size_t kept = c.remove ? 0 : static_cast<std::size_t>(c.newSize);
  if (present && (c.remove || bytes.size() > kept)) to = std::max(to, place + (bytes.size() - kept));
  // A file it makes, or leaves longer, that is not there or shorter (its
  // length is set after its spans).
  if (!c.remove && (!present || bytes.size() < kept)) to = std::max(to, place + 1);
  return to;
}

// One past the place, in the order a save writes them, of the last byte of
// the change `c` (`differed`: its stretches, span by span, as read back)
// that the file (`now`: null when it is not there) holds as the save found
// it, where the save wrote something else; 0 where there is none. (A file
// beside the data files, or the files' mark: what the save did not reach,
// or put back.)
std::size_t FoundTo(const journal::FileNow* now, const journal::FileChange& c, const std::string_view* differed) {
  if (!differed) return NotWrittenTo(now, c);  // an earlier version's record does not tell what it found
  const bool present = now && now->regular;
  const std::string_view bytes = present ? std::string_view(now->bytes) : std::string_view();
  // A file it made held nothing: each byte past its size now (all of them
  // where it is not there, the tail of a write of it cut, all of it where
  // it was made empty) is as the save found it.
  std::size_t place = 0, to = 0;
  for (std::size_t k = 0; k < c.spans.size(); ++k) {
    const auto& [offset, span] = c.spans[k];
    const auto at = static_cast<std::size_t>(offset);
    const std::string found = journal::FoundBy(c, k, differed[k]);
    for (std::size_t j = 0; j < span.size(); ++j) {
      // Past the file's size then, nothing was there.
      const bool held =
          j < found.size() ? present && at + j < bytes.size() && bytes[at + j] == found[j] : at + j >= bytes.size();
      if (held && (j >= found.size() || found[j] != span[j])) to = place + j + 1;
    }
    place += span.size();
  }
  // What it cuts off, still there.
  const std::size_t kept = c.remove ? 0 : static_cast<std::size_t>(c.newSize);
  for (std::size_t i = kept; i < std::min(bytes.size(), kept + c.cut.size()); ++i)
    if (bytes[i] == c.cut[i - kept]) to = std::max(to, place + (i - kept) + 1);
  return to;
}

// Whether `bytes` are a mark of the journal's own from before its save
// `last`: the one it began from, or one a save before `last` gave.
bool markOfTheJournalBefore(const Parsed& p, const journal::Record& last, std::string_view bytes) {
  const journal::FolderTie& began = p.header.tie;
  const journal::FolderMark m = journal::DecodeFolderMark(bytes);
  if (!began.folderId.empty() && m.state == journal::FolderMark::State::Whole && m.value == began.folderId &&
      m.saveId == began.saveId)
    return true;
  for (const journal::Record& r : p.records) {
    if (&r == &last) break;
    for (const journal::FileChange& c : r.changes)
      if (c.path == kFolderIdName && !c.remove && c.spans.size() == 1 && c.spans[0].first == 0 &&
          c.spans[0].second == bytes)
        return true;
  }
  return false;
}

// What the start found the data files to be beside a journal.
struct Verdict {
  bool theirs = true;                             // the journal is these files' (for its version)
  std::vector<JournalRecovery::Changed> changed;  // a journal of this version: the files that tell it is not
  bool otherBytes = false;                        // an earlier version's: bytes its saves write tell it is not
  std::vector<JournalRecovery::FileHolds> holds;  // what each file its saves change holds of them
  bool holdsKnown = false;
  std::set<std::string> toWrite;  // the files not yet as its last save leaves them, the mark aside
  // The files it read (by bare name; none where it read none), as the start
  // then writes them.
  std::map<std::string, journal::FileNow> read;
};

// A data file of `folder` the listing of its data files does not give (a
// name only a journal could write): as it is now, or null when it is not there.
std::optional<journal::FileNow> oneFileNow(const std::string& folder, const std::string& name) {
  const std::string path = folder + "/" + name;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  journal::FileNow f;
  f.regular = S_ISREG(st.st_mode);
  if (!f.regular) return f;
  f.bytes = readFileBytes(path);
  return f;
}

// The one rule: a journal is finished exactly where the data folder's files
// are the state its first save began from, changed only by its own saves'
// writes, each as a kill or a power cut leaves it (SaveJournal.h). Whatever
// else the folder holds (a byte, a length, a file there or missing outside
// what its saves did) tells that the files went on without it. Its header
// keeps that state (each data file's length and sum), its records what
// each save found where it writes and what it cut off. The files' mark has
// no part in it.
//
// A journal of an earlier version keeps no state of the files: it is the
// files' only in the folder it names, on files that carry the mark it began
// from or one its saves give, and (where its records tell what they found)
// that hold where its saves write nothing but what they found or wrote.
Verdict judge(const Parsed& p, const std::string& folder, bool markTies) {
  Verdict v;
  const bool stated = p.header.version == journal::kVersion;
  const bool toldBefore = p.header.version >= 4;
  // Each data file's changes, in order (the mark aside).
  std::map<std::string, std::vector<ChangeOf>> byFile;
  // The last save may have stopped between its writes: no record follows
  // it, not even one cut off while it was written.
  const journal::Record* lastSave =
      !p.records.empty() && p.records.back().kind == journal::kSave && p.status == Parsed::Status::Whole
          ? &p.records.back()
          : nullptr;
  for (const journal::Record& r : p.records) {
    if (r.kind != journal::kSave) continue;
    std::size_t spans = 0;  // of the changes before
    for (const journal::FileChange& c : r.changes) {
      if (c.path != kFolderIdName)
        byFile[c.path].push_back({&c, r.toldBefore ? r.differed.data() + spans : nullptr, r.toldCut, &r == lastSave,
                                  static_cast<std::size_t>(&c - r.changes.data())});
      spans += c.spans.size();
    }
  }
  if (!stated) {
    // An earlier version's journal.
    if (!journal::SameFolder(p.header.tie, journal::TieOf(folder)) || !markTies) v.theirs = false;
    if (!toldBefore) {
      for (const auto& [name, changes] : byFile) v.toWrite.insert(name);
      return v;
    }
  }
  std::map<std::string, const journal::FileSum*> began;
  for (const journal::FileSum& f : p.header.files) began[f.name] = &f;
  // A file no save writes is as the journal began exactly where it is a
  // regular file of the size and sum the journal kept: that is all its
  // bytes tell, so they are not kept then.
  std::map<std::string, const journal::FileSum*> unwritten;
  if (stated)
    for (const auto& [name, f] : began)
      if (!byFile.count(name)) unwritten.emplace(name, f);
  std::map<std::string, journal::FileNow> now = journal::DataFilesNow(folder, unwritten);
  for (const auto& [name, changes] : byFile)
    if (!now.count(name))
      if (std::optional<journal::FileNow> f = oneFileNow(folder, name)) now.emplace(name, std::move(*f));
  // The data files, and the files its saves write; nothing else the folder
  // holds (a journal of the version before kept every file of the folder).
  std::set<std::string> names;
  for (const auto& [name, changes] : byFile) names.insert(name);
  if (stated) {
    for (const auto& [name, f] : now) names.insert(name);
    for (const auto& [name, f] : began)
      if (journal::IsDataFileName(name)) names.insert(name);
  }
  v.holdsKnown = true;
  std::map<std::string, FileVerdict> verdicts;
  // The runs of the journal's last save's bytes as found and as written, in
  // the order the save writes them: its change of the file, and the run.
  std::vector<std::tuple<std::size_t, std::size_t, const FileVerdict::Run*, const std::string*>> runs;
  // Where the last save's bytes, in the order it writes them, last hold
  // something else than what it wrote: its change of the file, and one past
  // the byte's place.
  std::optional<std::pair<std::size_t, std::size_t>> notWritten;
  auto notWrittenAt = [&](std::size_t change, std::size_t to) {
    if (to > 0 && (!notWritten || *notWritten < std::pair{change, to})) notWritten = std::pair{change, to};
  };
  for (const std::string& name : names) {
    auto n = now.find(name);
    auto b = began.find(name);
    const journal::FileNow* is = n == now.end() ? nullptr : &n->second;
    const journal::FileSum* was = b == began.end() ? nullptr : b->second;
    auto c = byFile.find(name);
    const std::vector<ChangeOf> none;
    const std::vector<ChangeOf>& changes = c == byFile.end() ? none : c->second;
    if (!journal::IsDataFileName(name)) {
      // A file its saves write beside the data files (a text copy, an
      // export): no part of the rule. It is written as the last save leaves
      // it, and tells only whether that save stopped before it.
      v.toWrite.insert(name);
      if (!changes.empty() && changes.back().lastSave)
        notWrittenAt(changes.back().at, FoundTo(is, *changes.back().change, changes.back().differed));
      continue;
    }
    std::optional<FileVerdict> quick = !stated ? std::nullopt
                                       : is && is->asGiven && changes.empty()
                                           ? std::optional<FileVerdict>(FileVerdict{})
                                           : atFirstOrLast(is, was, changes);
    const FileVerdict& f = verdicts[name] =
        quick ? *quick : throughSaves(is, was, stated, changes, !p.header.finishing);
    for (const FileVerdict::Run& r : f.lastRuns) runs.emplace_back(changes.back().at, r.place, &r, &name);
    if (!changes.empty() && changes.back().lastSave)
      notWrittenAt(changes.back().at, NotWrittenTo(is, *changes.back().change));
  }
  // The files' mark is the last save's last data write: the save stopped
  // at or before it exactly where the mark holds what the save found there
  // (in part, a write of it cut), or a mark of the journal's own from
  // before the save (a power cut lost that save's write of it too). Where
  // the save gives the mark, it alone tells.
  std::optional<bool> markStopped;
  if (lastSave) {
    std::size_t spans = 0;  // of the changes before
    for (const journal::FileChange& c : lastSave->changes) {
      if (c.path == kFolderIdName) {
        const std::optional<journal::FileNow> mark = oneFileNow(folder, kFolderIdName);
        const journal::FileNow* is = mark ? &*mark : nullptr;
        markStopped = FoundTo(is, c, lastSave->toldBefore ? lastSave->differed.data() + spans : nullptr) > 0 ||
                      (is && is->regular && markOfTheJournalBefore(p, *lastSave, is->bytes));
      }
      spans += c.spans.size();
    }
  }
  // The last save stops once (a write cut part-way, those after it not
  // reached), and its put-back, over the same writes in the same order,
  // once: where blocks mix its moments, its bytes in the order it writes
  // them, over all its files, read as it found them (put back), then as it
  // wrote them, then as it found them (not reached). A second run as
  // written is not the program's (another copy's save of the same bytes).
  // A put-back write cut part-way (a run as found, then one as written, in
  // one write) is a put-back: a write of the save failed at or after it,
  // in the data folder (the files' mark, its last data write, does not hold
  // what the save gave it; a save of a version before that gave none: what
  // it did not reach, or put back after it, holds what it found there) or
  // outside it. (A save writes each block of a file once: its spans within
  // a block are joined.) A block wholly at one moment of the journal is as
  // a power cut may keep it, whatever the other blocks hold. A start that
  // began to finish the journal (writing whole blocks as its last save
  // leaves them, in any order) has already found these orders to hold; what
  // it left is judged byte by byte (a write of its that failed part-way
  // mixes two moments in a block: the one it found, and the last).
  std::sort(runs.begin(), runs.end());
  int phase = 0;  // 0: as found (put back), 1: as written, 2: as found (not reached)
  bool oneStop = true;
  std::optional<std::pair<std::size_t, std::size_t>> backCut;  // the change and byte where the put-back was cut
  for (std::size_t k = 0; k < runs.size() && oneStop; ++k) {
    const auto& [change, place, run, name] = runs[k];
    if (run->wrote && phase == 2) oneStop = false;
    if (run->wrote && phase == 0 && k > 0 && std::get<0>(runs[k - 1]) == change &&
        std::get<2>(runs[k - 1])->lastWrite == run->firstWrite)
      backCut = std::pair{change, place};
    phase = run->wrote ? 1 : phase == 1 ? 2 : phase;
  }
  const bool failedOutside = lastSave && !lastSave->names.outside.empty();
  if (backCut && !failedOutside && !(markStopped ? *markStopped : notWritten && *notWritten > *backCut))
    oneStop = false;
  if (p.header.finishing) oneStop = true;
  std::set<std::string> twoStops;
  for (const auto& r : runs)
    if (!oneStop) twoStops.insert(*std::get<3>(r));
  for (const std::string& name : names) {
    if (!journal::IsDataFileName(name)) continue;
    const FileVerdict& f = verdicts[name];
    auto c = byFile.find(name);
    if (!f.explained || twoStops.count(name)) {
      v.theirs = false;
      if (stated) v.changed.push_back({name, f.explained ? JournalRecovery::How::OtherBytes : f.how});
      else v.otherBytes = true;
    }
    if (c == byFile.end()) continue;
    v.holds.push_back({name, f.atEnd  ? JournalRecovery::Holds::All
                             : f.some ? JournalRecovery::Holds::Part
                                      : JournalRecovery::Holds::None});
    if (!f.atEnd) v.toWrite.insert(name);
  }
  v.read = std::move(now);
  return v;
}

// ---- the start's recovery

// Whether the file already holds what the change leaves in it.
bool holds(const std::string& path, const journal::FileChange& c) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return c.remove;
  if (c.remove) return false;
  if (!S_ISREG(st.st_mode) || static_cast<long long>(st.st_size) != c.newSize) return false;
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(path, O_RDONLY, err, notRegular);
  if (!f.valid()) return false;
  for (const auto& [offset, bytes] : c.spans) {
    std::string now(bytes.size(), '\0');
    if (fileio::ReadAt(f.get(), offset, now.data(), now.size()) != static_cast<long long>(now.size()) || now != bytes)
      return false;
  }
  return true;
}

std::string joinNames(const std::set<std::string>& lists) {
  // Each record gives its files as "A, B": every file once.
  std::set<std::string> files;
  for (const std::string& list : lists) {
    std::size_t from = 0;
    while (from <= list.size()) {
      std::size_t comma = list.find(", ", from);
      std::string one = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      if (!one.empty()) files.insert(one);
      if (comma == std::string::npos) break;
      from = comma + 2;
    }
  }
  std::string out;
  for (const std::string& f : files) out += (out.empty() ? "" : ", ") + f;
  return out;
}

// The first name "KALVJournal-<n>.DAT" free in `folder`.
std::string freeAsideName(const std::string& folder) {
  std::string name;
  for (int n = 1; n < 10000; ++n) {
    name = "KALVJournal-" + std::to_string(n) + ".DAT";
    struct stat st {};
    if (::lstat((folder + "/" + name).c_str(), &st) != 0 && errno == ENOENT) break;
  }
  return name;
}

// A file of the data folder as the start finds it and as the journal's
// last save leaves it (nullopt: not there).
struct FinalFile {
  std::string path;
  std::optional<std::string> now, wanted;
};

// The file at `path` as it is (nullopt when it is not there).
std::optional<std::string> bytesIfThere(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return readFileBytes(path);
}

// The same of a file the judgement read (`read`, by bare name): taken from
// there where it read it as a regular file (the start writes nothing in
// between).
std::optional<std::string> bytesIfThere(std::map<std::string, journal::FileNow>& read, const std::string& folder,
                                        const std::string& name) {
  auto r = read.find(name);
  if (r != read.end() && r->second.regular && !r->second.asGiven) return std::move(r->second.bytes);
  return bytesIfThere(folder + "/" + name);
}

// `bytes` (nullopt: no file) with the changes of the journal's saves to the
// file `name` made in order, as writing them again would leave it.
std::optional<std::string> replayed(const Parsed& p, const std::string& name, std::optional<std::string> bytes) {
  for (const journal::Record& r : p.records) {
    if (r.kind != journal::kSave) continue;
    for (const journal::FileChange& c : r.changes) {
      if (c.path != name) continue;
      if (c.remove) {
        bytes.reset();
        continue;
      }
      if (!bytes) bytes.emplace();
      for (const auto& [offset, span] : c.spans) {
        const auto at = static_cast<std::size_t>(offset);
        if (bytes->size() < at + span.size()) bytes->resize(at + span.size(), '\0');
        bytes->replace(at, span.size(), span);
      }
      bytes->resize(static_cast<std::size_t>(c.newSize), '\0');
    }
  }
  return bytes;
}

// What the start writes into the data folder alone: the files of `files`
// (not yet as the journal's last save leaves them) and the files' mark with
// them. With no such file, the mark alone where it is the journal's own
// (`markOwn`: the one it began from, or one its saves gave) and not yet its
// last (a write of it the disk lost). The files the judgement read are taken
// from `read` (moved out of it), not read again.
std::vector<FinalFile> finalFiles(const Parsed& p, const std::string& folder, const std::set<std::string>& files,
                                  bool markOwn, std::map<std::string, journal::FileNow>& read) {
  std::vector<FinalFile> plan;
  for (const std::string& name : files) {
    FinalFile f{folder + "/" + name, bytesIfThere(read, folder, name), {}};
    f.wanted = replayed(p, name, f.now);
    if (f.wanted != f.now) plan.push_back(std::move(f));
  }
  const journal::FileChange* lastMark = nullptr;
  for (const journal::Record& r : p.records)
    for (const journal::FileChange& c : r.changes)
      if (r.kind == journal::kSave && c.path == kFolderIdName) lastMark = &c;
  const bool markWhole = lastMark && !lastMark->remove && lastMark->spans.size() == 1 &&
                         lastMark->spans[0].first == 0 &&
                         static_cast<long long>(lastMark->spans[0].second.size()) == lastMark->newSize;
  if (lastMark && (!plan.empty() || (markOwn && markWhole))) {
    FinalFile m{journal::FolderMarkPath(folder), bytesIfThere(journal::FolderMarkPath(folder)), {}};
    m.wanted = markWhole ? std::optional<std::string>(std::string(lastMark->spans[0].second))
                         : replayed(p, kFolderIdName, m.now);
    if (m.wanted != m.now) plan.push_back(std::move(m));
  }
  return plan;
}

// Brings the files of `plan` to what the journal's last save leaves in
// them, the mark last. A file is written a block at a time, only where it
// differs, each block whole as the last save leaves it; so that a start
// stopped at any moment (a kill, a power cut that keeps any of its blocks)
// leaves each block as it found it or as the last save leaves it, which the
// next start finishes in turn. Then each file written is flushed once, and
// the folder, before the journal may go.
void writeFinal(const std::vector<FinalFile>& plan, const std::string& folder) {
  std::vector<std::pair<std::string, fileio::Fd>> open;
  for (const FinalFile& f : plan) {
    if (!f.wanted) {
      if (!fileio::StartCuts(-1, f.path, 0) || (::unlink(f.path.c_str()) != 0 && errno != ENOENT))
        throw FileError(f.path, fileio::FailureText("removing", errno));
      continue;
    }
    int err = 0;
    bool notRegular = false;
    fileio::Fd fd = fileio::OpenRegular(f.path, O_RDWR | O_CREAT, err, notRegular);
    if (!fd.valid()) throw FileError(f.path, fileio::OpenFailureText(f.path, err, notRegular));
    const std::string& wanted = *f.wanted;
    const std::string_view now = f.now ? std::string_view(*f.now) : std::string_view();
    for (std::size_t b = 0; b < wanted.size(); b += journal::kBlock) {
      const std::size_t n = std::min(journal::kBlock, wanted.size() - b);
      if (b + n <= now.size() && now.compare(b, n, std::string_view(wanted).substr(b, n)) == 0) continue;
      if (!fileio::WriteAll(fd.get(), f.path, static_cast<long long>(b), wanted.data() + b, n, true,
                            fileio::Writer::Finishing))
        throw FileError(f.path, fileio::FailureText("writing", errno));
    }
    if (fileio::SizeOf(fd.get()) != static_cast<long long>(wanted.size()) &&
        (!fileio::StartCuts(fd.get(), f.path, static_cast<long long>(wanted.size())) ||
         ::ftruncate(fd.get(), static_cast<off_t>(wanted.size())) != 0))
      throw FileError(f.path, fileio::FailureText("writing", errno));
    open.emplace_back(f.path, std::move(fd));
  }
  for (auto& [path, fd] : open) {
    if (int e = fileio::FlushFd(fd.get(), path)) throw FileError(path, fileio::FailureText("flushing to the disk", e));
    if (int c = fd.close()) throw FileError(path, fileio::FailureText("writing", c));
  }
  if (!plan.empty())
    if (int e = fileio::FlushPath(folder))
      throw FileError(folder, fileio::FailureText("flushing the folder to the disk", e));
}

}  // namespace

JournalRecovery ReplayJournal(const std::string& folder) {
  ForgetJournalOfRun();

  JournalRecovery result;
  const std::string path = journal::JournalPath(folder);
  result.journal = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) result.present = true;
  else if (errno != ENOENT) throw FileError(path, fileio::FailureText("reading", errno));
  if (result.present) {
    result.problem = fileio::NotAFileOfItsOwnText(path);
    if (!result.problem.empty()) {
      result.kind = JournalRecovery::Kind::NotAJournal;
      return result;
    }
  }
  // Something else in the place of the files' mark (a folder, a link): no
  // save can give them their mark, nor can the start; nothing is written
  // until it is gone.
  result.problem = fileio::NotAFileOfItsOwnText(journal::FolderMarkPath(folder));
  if (!result.problem.empty()) {
    result.kind = JournalRecovery::Kind::Blocked;
    result.blocked = journal::FolderMarkPath(folder);
    return result;
  }
  if (!result.present) return result;
  std::string all;
  {
    int err = 0;
    bool notRegular = false;
    fileio::Fd f = fileio::OpenRegular(path, O_RDONLY | O_NOFOLLOW, err, notRegular);
    if (!f.valid()) throw FileError(path, fileio::OpenFailureText(path, err, notRegular));
    all.resize(static_cast<std::size_t>(fileio::SizeOf(f.get())));
    const long long got = fileio::ReadAt(f.get(), 0, all.data(), all.size());
    if (got < 0) throw FileError(path, fileio::FailureText("reading", errno));
    all.resize(static_cast<std::size_t>(got));
  }
  const Parsed p = parseJournal(all, folder);

  result.madeFor = p.madeFor;
  result.madeOn = p.madeOn;
  auto setAside = [&](JournalRecovery::Why why, const std::set<std::string>& named) {
    result.kind = JournalRecovery::Kind::SetAside;
    result.why = why;
    result.keptAs = freeAsideName(folder);
    result.names = joinNames(named);
    result.namesKnown = p.namesKnown;
  };
  if (p.status == Parsed::Status::Damaged) {
    result.problem = p.problem;
    setAside(JournalRecovery::Why::Damaged, p.named);
    return result;
  }

  Verdict verdict;
  if (p.header.whole) {
    // Something else (a folder) where a save of it writes a data file: nothing
    // is written, not even the journal's state, until it is gone.
    std::vector<std::string_view> looked;  // a few names, again in every record
    for (const journal::Record& r : p.records)
      for (const journal::FileChange& c : r.changes) {
        if (std::find(looked.begin(), looked.end(), c.path) != looked.end()) continue;
        looked.push_back(c.path);
        const std::string target = folder + "/" + c.path;
        struct stat at {};
        if (::stat(target.c_str(), &at) != 0 || S_ISREG(at.st_mode)) continue;
        result.kind = JournalRecovery::Kind::Blocked;
        result.problem = S_ISDIR(at.st_mode) ? "it is a folder" : "it is not a regular file";
        result.blocked = target;
        return result;
      }

    const journal::FolderMark mark = journal::ReadFolderMark(folder);
    const std::string lacking = markLackingOf(p, mark);
    // A journal without the save id is tied to the files that carry the
    // folder's value; one without the mark, to its folder alone.
    const bool markTies = p.header.version == 2 ? true
                          : p.header.version == 3
                              ? mark.state == journal::FolderMark::State::Whole && mark.value == p.header.tie.folderId
                              : lacking.empty();
    verdict = judge(p, folder, markTies);
    // The mark is told where it does not tie; none, or one that names no
    // save, beside a journal of this version begun from files whose mark
    // named none, is what they carried then. A journal of the version
    // without the mark has none to tell.
    const bool beganWithId = !p.header.tie.saveId.empty();
    if (p.header.version == journal::kVersion
            ? lacking == "another tournament's" || lacking == "another save's" || beganWithId
            : p.header.version > 2 && !markTies)
      result.markLacking = lacking;
    if (!verdict.theirs) {
      std::set<std::string> named;
      for (const journal::Record& r : p.records)
        if (!r.names.files.empty()) named.insert(r.names.files);
      const bool stated = p.header.version == journal::kVersion;
      result.changed = verdict.changed;
      result.otherBytes = verdict.otherBytes;
      result.files = verdict.holds;
      result.filesKnown = verdict.holdsKnown;
      setAside(stated ? JournalRecovery::Why::WentOn : JournalRecovery::Why::Earlier, named);
      return result;
    }
  }

  // The last save, and whether its files outside the data folder were done.
  const journal::Record* last = nullptr;
  bool lastDone = false;
  for (const journal::Record& r : p.records) {
    if (r.kind == journal::kSave) {
      last = &r;
      lastDone = false;
    } else if (r.kind == journal::kOutsideDone) {
      lastDone = true;
    }
  }
  auto outsideOf = [&](const journal::Names& n) {
    result.outsideUnfinished = true;
    result.outsideTitle = n.title;
    result.outsideFiles = n.outside;
  };
  if (last && !last->names.outside.empty() && !lastDone) outsideOf(last->names);
  // A record cut off after a save that writes outside the data folder, and
  // before the note that those files are done, is that note: the save after
  // it begins only once the note is whole.
  const bool awaitsDone =
      !p.records.empty() && p.records.back().kind == journal::kSave && last && !last->names.outside.empty();
  const bool tailIsDone = p.tail.headerWhole ? p.tail.kind == journal::kOutsideDone : awaitsDone;
  const bool cutOff = p.status == Parsed::Status::Tail && !tailIsDone;
  if (cutOff) {
    // The save cut off had not begun on any file: not in the data folder,
    // nor outside it.
    const bool outsideOnly = p.tail.named && p.tail.names.files.empty() && !p.tail.names.outside.empty();
    if (outsideOnly) {
      outsideOf(p.tail.names);
    } else {
      result.kind = JournalRecovery::Kind::Undone;
      result.names = p.tail.names.files;
      if (p.tail.named && !p.tail.names.outside.empty()) outsideOf(p.tail.names);
    }
  }
  // Only the files not yet as the last save leaves them are written, the
  // mark with them; where every file is, the mark alone where it is the
  // journal's own and a write of it did not reach the disk, else nothing.
  const std::vector<FinalFile> plan = finalFiles(p, folder, verdict.toWrite, result.markLacking.empty(), verdict.read);
  const bool dataToWrite = std::any_of(plan.begin(), plan.end(),
                                       [&](const FinalFile& f) { return f.path != journal::FolderMarkPath(folder); });
  if (!cutOff && last && (p.header.finishing || dataToWrite || [&] {
        // The mark aside: it moves on with the files, and tells nothing
        // of whether they hold the save.
        for (const journal::FileChange& c : last->changes)
          if (c.path != kFolderIdName && !holds(folder + "/" + c.path, c)) return true;
        return false;
      }())) {
    result.kind = JournalRecovery::Kind::Finished;
    result.names = last->names.files;
  }
  // Said in the journal before a file is written: a start stopped on the
  // way tells again that it finished the save, and the next start, which
  // finds blocks as this one left them, follows it.
  if (!plan.empty() && !p.header.finishing) {
    int err = 0;
    bool notRegular = false;
    fileio::Fd f = fileio::OpenRegular(path, O_RDWR | O_NOFOLLOW, err, notRegular);
    const char one = 1;
    if (!f.valid()) throw FileError(path, fileio::OpenFailureText(path, err, notRegular));
    if (!fileio::WriteAll(f.get(), path, static_cast<long long>(journal::kStateAt), &one, 1, false))
      throw FileError(path, fileio::FailureText("writing", errno));
    if (int e = fileio::FlushFd(f.get(), path)) throw FileError(path, fileio::FailureText("flushing to the disk", e));
  }
  writeFinal(plan, folder);
  return result;
}

void EndRecovery(const std::string& folder, const JournalRecovery& r) {
  if (!r.present) return;  // no journal: nothing to remove, nothing to flush
  const std::string path = journal::JournalPath(folder);
  switch (r.kind) {
    case JournalRecovery::Kind::NotAJournal: return;  // not KALV's to remove
    case JournalRecovery::Kind::Blocked: return;      // the journal waits for a start that can write it
    case JournalRecovery::Kind::SetAside: {
      // Kept beside the data files, never over another file.
      std::string aside = folder + "/" + r.keptAs;
      struct stat st {};
      if (::lstat(aside.c_str(), &st) == 0) aside = folder + "/" + freeAsideName(folder);
      int moved = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
      if (moved != 0 && (errno == EINVAL || errno == ENOSYS) && ::lstat(aside.c_str(), &st) != 0)
        moved = ::rename(path.c_str(), aside.c_str());  // a file system without the safe rename
      if (moved != 0)
        throw FileError(path, fileio::FailureText("renaming it to " + fs::path(aside).filename().string(), errno));
      break;
    }
    default:
      if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw FileError(path, fileio::FailureText("removing", errno));
      break;
  }
  fileio::FlushPath(folder);
}

JournalRecovery RecoverJournal(const std::string& folder) {
  JournalRecovery r = ReplayJournal(folder);
  EndRecovery(folder, r);
  return r;
}

}  // namespace kalv
