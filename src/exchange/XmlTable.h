#pragma once
// The tables of an XML exchange file as the upload reads them: each row is
// an element named after one of the 22 tables whose children are its fields,
// numbered by their order in the row from 1 (a field's own tag name is never
// looked at). The file is read with a real XML reader, so indentation, line
// breaks and attributes do not matter, entities are decoded, and a field
// with child elements holds the text of all of them. Texts are data text
// (Windows-1252). The stores grow to fit the file.

#include <string>
#include <string_view>
#include <vector>

namespace kalv {

// Table numbers of the exchange file, in the order of XmlTableNames.
enum XmlTableNo : int {
  kXmlTourn = 1,
  kXmlEntry,
  kXmlEntryStudent,
  kXmlEvent,
  kXmlEventSetting,
  kXmlJudge,
  kXmlRoom,
  kXmlSchool,
  kXmlRound,
  kXmlPanel,
  kXmlBallot,
  kXmlBallotScore,
  kXmlScores,
  kXmlScoreSetting,
  kXmlTiebreak,
  kXmlTiebreakSet,
  kXmlElimSeed,
  kXmlTimeslot,
  kXmlBracket,
  kXmlJudgePref,
  kXmlTournSetting,
  kXmlTeamBlock,
};
inline constexpr int kXmlTableCount = 22;

// The table names, element 1-22 (element 0 empty).
const std::vector<std::string>& XmlTableNames();

class XmlTables {
 public:
  using Row = std::vector<std::string>;

  // The text of a field (row and field from 1); empty outside the table.
  const std::string& text(int table, int row, int field) const;
  // Its leading-number value (0 when it does not begin with a number).
  double value(int table, int row, int field) const;
  // The number of rows of a table.
  int rows(int table) const;
  // Replaces the text of a field that exists or extends the row to it.
  void setText(int table, int row, int field, std::string text);
  // Appends a row.
  void addRow(int table, Row fields);

  // The upload's general lookup: the `instance`-th row (from 1) of the
  // table whose field `matchField` has the value `match` gives its field
  // `returnField`, rounded to a whole number; 0 when there are fewer matches.
  long long GetScore(int table, int matchField, double match, int returnField, int instance = 1) const;

 private:
  // The rows of each table and their fields' values, read once.
  std::vector<Row> tables_[kXmlTableCount + 1];
  std::vector<std::vector<double>> values_[kXmlTableCount + 1];
};

// What reading a file came to: the tables, or the reason it could not be
// read (with the line of the file) and nothing else.
struct XmlReadResult {
  XmlTables tables;
  std::string error;  // empty when the file was read
  bool ok() const { return error.empty(); }
};

// Reads the text of an exchange file (as its bytes; a byte-order mark or
// else the XML declaration names the encoding, UTF-8 when neither does).
// Line ends play no part: the rows are found by their elements.
XmlReadResult XMLTableReader(std::string_view fileBytes);

}  // namespace kalv
