#pragma once
// The layout of the save journal, KALVJournal.DAT (SaveJournal.h): its
// header, its records and how they are read back. The journal of a run
// (SaveJournal.cpp) writes it; the start (JournalStart.cpp) reads it.
//
// Layout (integers little-endian, CRC-32):
//   journal header, once:
//     "KALVJNL5"  u8 state (1 once a start has begun to write the data
//     files as the journal's last save leaves them; not in the checksum)  7 bytes 0  u64 journal id (a
//     random value drawn for this journal)  u64 data folder device  u64 data
//     folder inode  16 bytes: the folder's value of its mark  16 bytes: the
//     id of the last save the files held when the journal began (0 when
//     their mark had none)  u32 folder path length  u32 host name length
//     the folder's path  the host name  u32 count, then per data file of the
//     folder when the journal began (FolderState.h): u32 name length, its
//     bare name, u64 size, 16 bytes: its sum  u32 CRC of all before (state
//     as 0)
//     (the versions before: "KALVJNL4" lacks the data files' state, and its
//     records "KALVSAV3" lack what a save cuts off; "KALVJNL3" lacks the
//     save id too, and "KALVJNL2" the mark; both hold records "KALVSAV2",
//     whose body lacks what the files held before)
//   record:
//     "KALVSAV4"  u64 journal id  u64 sequence (1, 2, ... in the journal)
//     u32 kind (0 save, 1 outside files done)  u32 names length  u32 names
//     CRC  u64 body length  u32 body CRC  u32 CRC of the 48 bytes before
//     names: u32 length, the data files' names for the operator ("TEAM.DAT,
//            PResult.DAT"); u32 length, what the outside files are ("the
//            backup", or empty); u32 count, then per outside file: u32
//            length, its full path
//     body of a save: u32 file count, then per data file: u32 name length,
//            bare name, u8 kind (0 written, 1 removed), u64 new size, u64
//            size before (all ones: there was no file), u32 span count,
//            then per span: u64 offset, u64 length, the bytes, u32 count,
//            then per stretch of the span (below the size before) where the
//            file held other bytes before: u32 where in the span, u32
//            length, those bytes (elsewhere below the size before it held
//            what the span writes); and after the spans u64 length, the
//            bytes the save cuts off the file: those from its new size (from
//            0 when it removes the file) to its size before
//     body of "outside files done": u64 sequence of the save
//     "KEND"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/SaveJournal.h"

namespace kalv::journal {

inline constexpr int kVersion = 5;  // the journal this version writes
inline constexpr std::size_t kRecordHeader = 52;
inline constexpr std::size_t kFolderIdSize = 16;  // the folder's value in its mark
inline constexpr std::size_t kSaveIdSize = 16;    // the id of a save
inline constexpr std::uint64_t kNoFile = ~0ull;   // the size before of a file the save made
inline constexpr std::size_t kStateAt = 8;        // the journal header's state byte
inline constexpr std::size_t kBlock =
    512;  // a write that did not reach the disk reads back as zeros in blocks of this size
inline constexpr std::uint64_t kLongestRecord = 1ull << 40;  // far beyond any save or file

// The journal of the data folder `folder`.
inline std::string JournalPath(const std::string& folder) { return folder + "/" + kJournalName; }

// ---- encoding

std::uint32_t Crc32(std::string_view bytes);
void Put(std::string& out, std::uint64_t v, int bytes);
void PutText(std::string& out, std::string_view text);
std::uint64_t NumberAt(std::string_view bytes, std::size_t at, int size);

// Reads integers and byte strings off a record, refusing to read past its end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool number(std::uint64_t& v, int size);
  bool view(std::string_view& s, std::uint64_t size);
  bool text(std::string& s);
  bool done() const { return pos_ == bytes_.size(); }
  std::size_t at() const { return pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// A name a record may give a data file: a bare name of the journal's folder.
bool BareName(std::string_view name);

// ---- what ties a journal to its folder

struct FolderTie {
  std::uint64_t device = 0, inode = 0;
  std::string path, host;
  // The mark of the files when the journal began: the folder's value ("" in
  // a journal of version 2) and the id of their last save ("" in one of
  // version 3, or when the files had none).
  std::string folderId, saveId;
};
// The folder at `folder` as a journal names it (its mark aside).
FolderTie TieOf(const std::string& folder);
// The same folder on the same machine: by its path, or (moved or mounted
// elsewhere) by its identity on the disk.
bool SameFolder(const FolderTie& a, const FolderTie& b);
// The name this machine goes by (SetMachineNameTest).
std::string MachineName();

// ---- the data files' state when a journal begins

// A sum of a file's bytes (FolderState.h): two values below 2^61 - 1.
struct Sum {
  std::uint64_t a = 0, b = 0;
  bool operator==(const Sum& o) const { return a == o.a && b == o.b; }
  bool operator!=(const Sum& o) const { return !(*this == o); }
};
// A data file of the folder as a journal began: its bare name, its size and
// the sum of its bytes.
struct FileSum {
  std::string name;
  long long size = 0;
  Sum sum;
};

// ---- the header

struct Header {
  bool whole = false;
  int version = 0;  // 5 (this version's), 4 (no files' state), 3 (no save id) or 2 (no folder mark)
  std::size_t size = 0;
  std::uint64_t id = 0;
  bool finishing = false;
  FolderTie tie;
  std::vector<FileSum> files;  // version 5: the data files of the folder when it began, by name
};
std::string EncodeHeader(std::uint64_t id, const FolderTie& tie, const std::vector<FileSum>& files);
Header DecodeHeader(std::string_view all);

// ---- records

// What a record names for the operator.
struct Names {
  std::string files;                 // the data files ("TEAM.DAT, PResult.DAT")
  std::string title;                 // what the outside files are ("the backup")
  std::vector<std::string> outside;  // their paths
};
std::string EncodeNames(const Names& n);

enum RecordKind : std::uint32_t { kSave = 0, kOutsideDone = 1 };

// A record in one piece of its own size (a record may carry every data
// file), after `prefix` (the journal's header, for a new journal).
std::string EncodeRecord(std::string prefix, std::uint64_t id, std::uint64_t seq, RecordKind kind,
                         const std::string& names, const std::vector<FileChange>& changes, std::uint64_t doneSeq);

// The record magic of a journal of `version`.
std::string_view RecordMagic(int version);

// One record read back.
struct Record {
  bool headerWhole = false;  // its header's checksum holds: its length is known
  bool named = false;        // its names are whole too
  bool whole = false;        // all of it is whole
  bool refused = false;      // whole, but it names a data file by more than a bare name
  std::uint64_t id = 0, seq = 0, doneSeq = 0;
  std::uint32_t kind = kSave;
  std::size_t size = 0;  // all of it, as its header says
  Names names;
  std::vector<FileChange> changes;
  // Change by change, span by span, one after the other: the stretches
  // where the file held other bytes before (as the layout gives them), read
  // when needed (FoundBy).
  std::vector<std::string_view> differed;
  bool toldBefore = false;  // it tells what the files held where it writes (versions 4 and 5)
  bool toldCut = false;     // it tells what it cut off (version 5)
};
Record DecodeRecord(std::string_view all, std::size_t pos, int version);

// What span `i` of change `c` (of a record read back, `differed` its
// stretches that held other bytes) found in the file: the bytes below the
// file's size then.
std::string FoundBy(const FileChange& c, std::size_t i, std::string_view differed);

// Whether the bytes from `pos` on are a record whose writing was cut off
// (`r` as read there): shorter than its header says, or ending in zeros, or
// with a block of zeros where a part of its write did not reach the disk.
bool CutOff(std::string_view all, std::size_t pos, const Record& r);

}  // namespace kalv::journal
