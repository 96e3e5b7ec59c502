/*
 * Rewrites semicolon-separated records as the lines of another export layout, without touching a
 * file. ConvertCorvaneLines checks the size of the input, has CorvaneExportLines build the new
 * lines, checks how many came out and passes them to ReadExportLines. CorvaneExportLines splits
 * every line once and then goes over the records in separate passes, so the output is grouped by
 * kind whatever the order of the input. Each refusal made here comes before the caller's list is
 * touched.
 */
#include "exchange/CorvaneConvert.h"

#include <array>

#include "data/Codec.h"

namespace kalv {

namespace {

// The empty entry at index 0 lets a division number from 1 to 6 serve as the index.
constexpr std::array<const char*, 7> kCorvaneEvents = {"", "POV", "LDV", "LDJ", "PFV", "POJ", "PFJ"};
constexpr std::size_t kCorvaneDivisions = 6;

struct CorvaneRecord {
  char kind = ' ';
  std::array<std::string, 9> field{};  // fields 1-8
};

// "S;12;Central" gives kind 'S', field[1] "12" and field[2] "Central". Fields the line does not
// reach stay empty, so callers can read any of 1 to 8 without a check.
CorvaneRecord SplitCorvaneLine(const std::string& line) {
  CorvaneRecord r;
  if (line.empty()) return r;
  r.kind = line[0];
  std::string rest = line.size() > 2 ? line.substr(2) : std::string();
  std::size_t start = 0;
  for (int f = 1;; ++f) {
    std::size_t semi = rest.find(';', start);
    if (f <= 8)
      r.field[static_cast<std::size_t>(f)] =
          rest.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
    // The eighth field ends at its semicolon like the others, and whatever follows it is dropped.
    if (semi == std::string::npos || f >= 8) break;
    start = semi + 1;
  }
  return r;
}

}  // namespace

std::vector<std::string> CorvaneExportLines(const std::vector<std::string>& fileLines) {
  bool events = false;
  std::vector<CorvaneRecord> records;
  for (std::size_t i = 0; i < fileLines.size() && i < static_cast<std::size_t>(kJotMaxLines); ++i) {
    if (fileLines[i].compare(0, 2, "E;") == 0) events = true;
    records.push_back(SplitCorvaneLine(Trim(fileLines[i])));
  }
  std::vector<std::string> out;
  // Six lines are pushed with or without events; ConvertCorvaneLines relies on that count to tell
  // whether anything else was produced.
  for (int d = 1; d <= 6; ++d)
    out.push_back(events ? "$$" + std::to_string(d) + kCorvaneEvents[static_cast<std::size_t>(d)] : std::string());
  for (const CorvaneRecord& r : records)
    if (r.kind == 'S') out.push_back("#" + Left(r.field[1], 7) + r.field[2]);
  for (int d = 1; d <= 6; ++d) {
    // Divisions 2 and 3, LDV and LDJ, take only field 4: "C;12;x;LDV;A;y;B" becomes "$2*", seven
    // spaces and ";A; #" with the number, and B is left out. Under POV the same record would give
    // ";A;B; #".
    const bool oneDebater = d == 2 || d == 3;
    for (const CorvaneRecord& r : records) {
      // The match is exact, so an entry whose event is none of the six gives no line.
      if (r.kind != 'C' || r.field[3] != kCorvaneEvents[static_cast<std::size_t>(d)]) continue;
      std::string line = "$" + std::to_string(d) + "*" + Spaces(7) + ";" + r.field[4];
      if (!oneDebater) line += ";" + r.field[6];
      out.push_back(line + "; #" + Left(r.field[1], 7));
    }
  }
  // A judge gives one line for each of fields 3 to 5 that is exactly "Y", hence none to three
  // lines.
  for (const CorvaneRecord& r : records) {
    if (r.kind != 'J') continue;
    const std::string head = "%22222" + Spaces(2) + ";" + r.field[2] + "; #" + Left(r.field[1], 7);
    if (r.field[3] == "Y") out.push_back(head + ";$1;*ALL,*Y;+");
    if (r.field[4] == "Y") out.push_back(head + ";$2$3;*ALL,*Y;+");
    if (r.field[5] == "Y") out.push_back(head + ";$4;*ALL,*Y;+");
  }
  return out;
}

std::optional<JotRefusal> ConvertCorvaneLines(const std::vector<std::string>& fileLines, JotLines& out) {
  // CorvaneExportLines stops reading at kJotMaxLines without a word, so a longer file has to be
  // refused before the call.
  if (fileLines.size() > static_cast<std::size_t>(kJotMaxLines))
    return JotRefusal{"KALV cannot convert this file: it holds more than " + std::to_string(kJotMaxLines) +
                      " lines (line " + std::to_string(kJotMaxLines + 1) + " is one too many). Nothing was changed."};
  for (std::size_t i = 0; i < fileLines.size(); ++i)
    if (fileLines[i].size() > static_cast<std::size_t>(kJotMaxLineLength))
      return JotRefusal{"KALV cannot convert this file: line " + std::to_string(i + 1) +
                        " of the file is longer than " + std::to_string(kJotMaxLineLength) +
                        " characters. Nothing was changed."};
  std::vector<std::string> lines = CorvaneExportLines(fileLines);
  // The output can outgrow an input within the limit: 7000 judges with three "Y" fields make 21000
  // lines, plus the six for the divisions.
  if (lines.size() > static_cast<std::size_t>(kJotMaxLines))
    return JotRefusal{"KALV cannot convert this file: it makes more than " + std::to_string(kJotMaxLines) +
                      " lines of entries. Nothing was changed."};
  // The six division lines come first: a file that gives nothing after them
  // holds no entry to import (its import would erase every entry). A file
  // without an "E;" line offers no division to choose, as it always did.
  if (lines.size() <= kCorvaneDivisions)
    return JotRefusal{
        "KALV cannot convert this file: it holds no school, entry or judge line that KALV can take "
        "(lines beginning \"S;\", \"C;\" or \"J;\"). Nothing was changed."};
  return ReadExportLines(lines, out, false);
}

}  // namespace kalv
