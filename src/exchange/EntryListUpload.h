#pragma once
// The entry text lists: schools, contestants, judges and rooms typed one a
// line (fields separated by ";") and uploaded in one step, each list
// replacing every entrant of its kind. A list is read and checked whole
// before anything is erased: a file holding bytes that are not text, an
// empty list, more than 400 entries, a division other than 1-4, or a region
// or commitment that does not fit its column is refused with a message
// naming the line. Names longer than their fields are cut to them. (A list
// saved as UTF-16 or as UTF-8 with its byte-order mark is read as the text it
// holds; a carriage return, a line feed or both end a line.)

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

enum class EntryListKind { Schools, Teams, Judges, Rooms };

// The fields of one line: field 1, the middle fields and the last field.
// `position` is the reader's position P (1-based), carried from line to line
// as the lists have always been read; a line without a separator after its
// first field has no further fields.
struct EntryListFields {
  std::string first;
  std::vector<std::string> middle;
  std::string last;
};
EntryListFields ReadEntryListFields(const std::string& line, std::string_view afterName, std::string_view afterMiddle,
                                    int middleCount, int& position);

// The first school (401-800, with a name) whose trimmed upper-case name
// begins with the text; 0 when none or the text has 2 characters or fewer.
int EntryListSchoolMatch(const Tournament& t, const std::string& text);

// Checks a whole list and, when it is sound, replaces the entrants of the
// kind in memory and in the files, as one save (a failed write puts back
// every file and table and throws FileError). Returns the refusal message
// when the list is refused; nothing is changed then. A contestant, judge or
// room the list holds under the same number and name keeps its preference
// and block rows, note and activation flag; every other number starts clean
// (EntrantsNotKept). The contestant list erases every round result. What
// refers to an entrant by its number follows it by name to the number the
// list gives it (Renumbering.h): the schools of contestants and judges, the
// judges and rooms of the debates, the contestants of the elimination
// debates; what the list no longer names is referred to no more.
std::optional<std::string> ApplyEntryList(Tournament& t, EntryListKind kind, const std::vector<std::string>& fileLines);
// The same reading and checks without changing anything.
std::optional<std::string> CheckEntryList(Tournament& t, EntryListKind kind, const std::vector<std::string>& fileLines);

// The whole upload of one list as the screen's button runs it: the warning
// (anything but Yes changes nothing), the file dialog (cancel changes
// nothing), reading and checking, then, when the list does not keep
// entrants that hold preference sheets, blocks or notes, or does not name
// entrants that schools or debates refer to, a question naming them and
// what goes (anything but Yes changes nothing), and writing.
// Messages go to the dialogs.
void UploadEntryList(Tournament& t, DialogService& dialogs, EntryListKind kind);

const char* EntryListQuestion(EntryListKind kind);
const char* EntryListFilter(EntryListKind kind);

}  // namespace kalv
