#pragma once
// The NCFCA comma-line upload: contestants, judges or rooms read from a
// text file of comma-separated lines replace those of the tournament.
//
// The file is read and checked whole before anything is erased: a line that
// cannot be taken refuses the whole file with a message naming the line, and
// the tournament stays as it was. Only then are the files of
// the replaced kind, and those that refer to it, blanked and the new records
// written, in one save that either completes or leaves every file as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

enum class NcfcaKind { Contestants = 1, Judges = 2, Rooms = 3 };

struct NcfcaTeamEntry {
  int division = 1;
  std::string code;      // as typed, up to 8 characters
  std::string name;      // up to 24
  std::string speaker1;  // up to 24
  std::string speaker2;
  int school = 0;  // school number 401-800 of its club, 0 for none
};
struct NcfcaSchoolEntry {
  std::string club;  // the club letters, the school's name
  int region = 0;    // the region digit of the club's first contestant
};
struct NcfcaJudgeEntry {
  std::string name;  // surname field, ", " and first name, cut to 16 and trimmed
  int school = 0;    // 401-800 when its club letters name a school, else 0
};
// A room line that limits the room to a division of 5 or more: no division may use it.
inline constexpr int kNcfcaNoDivision = -1;
struct NcfcaRoomEntry {
  std::string name;  // up to 16
  int division = 0;  // 1-4: that division only; 0: all four; kNcfcaNoDivision: none
};

// The entries of one file, numbered 1, 2, 3 ... in file order.
struct NcfcaUpload {
  NcfcaKind kind = NcfcaKind::Contestants;
  std::vector<NcfcaTeamEntry> teams;
  std::vector<NcfcaSchoolEntry> schools;  // schools 401, 402, ... in order of their clubs' first contestants
  std::vector<NcfcaJudgeEntry> judges;
  std::vector<NcfcaRoomEntry> rooms;
  int count() const;
};

// Why a file was refused: the line (counting from 1; 0 for the whole file)
// and what is wrong with it.
struct NcfcaRefusal {
  int line = 0;
  std::string reason;
};

struct NcfcaParse {
  std::optional<NcfcaUpload> upload;  // set when the whole file was accepted
  NcfcaRefusal refusal;
};

// The fields of a trimmed line: split at every comma, each field trimmed.
std::vector<std::string> SplitNcfcaLine(std::string_view line);
// Club letters (characters 4-5 of the code right-justified in eight,
// trimmed) and region digit (the number value of character 1) of a code.
std::string NcfcaClubLetters(const std::string& code);
int NcfcaRegionDigit(const std::string& code);

// Reads the lines of a file's bytes for one kind (a UTF-16 file, or UTF-8
// with its byte-order mark, as its text; a byte that no text holds refuses
// the file). A contestant whose
// division is none of the tournament's (1 to its division count; 1-4 while
// the count is not set) is put in division 1; names are cut to their
// fields. Judges find their clubs among the schools of `t`.
NcfcaParse ParseNcfcaFile(const Tournament& t, std::string_view bytes, NcfcaKind kind);

// The message that tells the operator why a file was refused.
PathMessage NcfcaRefusalMessage(const NcfcaRefusal& r, const std::string& path);

// Brings entrant `n` of the kind to a clean start in memory: nothing of a
// previous entrant with the same number (name, school, code, division,
// ratings, availability, third speaker, results, preferences, blocks, notes,
// activation, external numbers) stays with it; a room's note is left to
// ApplyNcfcaTables.
// (To be joined with the shared entrant reset of the other entry imports.)
void NcfcaResetEntrant(Tournament& t, NcfcaKind kind, int n);

// The rooms a room upload does not keep under their numbers and names
// (EntrantsNotKept): their notes go, those of the rooms kept stay.
std::vector<int> NcfcaRoomsNotKept(const Tournament& t, const NcfcaUpload& u);
// The question an upload asks before it changes what the operator did not
// ask to replace, naming those it concerns; empty when nothing of the kind
// goes. A room upload: the notes of the rooms it does not keep, and the
// debates placed in rooms the file does not name. A contestant upload, whose
// clubs become the schools: the judges whose club the file does not name,
// which are left without a school (every other judge stays with its club).
// (A contestant or judge upload erases every preference, block, note and
// result, as its warning says.)
std::string NcfcaLossQuestion(const Tournament& t, const NcfcaUpload& u);

// The tables of the new entries, every number 1-400 of the kind started
// clean first (the notes of the rooms kept stay). No file is touched.
void ApplyNcfcaTables(Tournament& t, const NcfcaUpload& u);
// The records the upload writes from the tables: TEAM.DAT, SCHOOL.DAT,
// JUDGE.DAT and ROOM.DAT; blanks for a free number.
std::string NcfcaTeamRecord(const Tournament& t, int team, const NcfcaUpload& u);
std::string NcfcaSchoolRecord(const Tournament& t, int school);
std::string NcfcaJudgeRecord(const Tournament& t, int judge);
std::string NcfcaRoomRecord(const Tournament& t, int room);

// Erases the files of the kind and those that depend on it, sets the tables
// and writes the records: all in one save. The judges keep their clubs and
// the debates their rooms, under the numbers the file gives them. Throws
// FileError (every file and table as it was) when a write fails.
void WriteNcfcaUpload(Tournament& t, const NcfcaUpload& u);

}  // namespace kalv
