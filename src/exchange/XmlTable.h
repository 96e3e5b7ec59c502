#pragma once
// The tables of an XML exchange file as the upload reads them: each row is
// an element named after one of the 22 tables whose children are its fields,
// numbered by their order in the row from 1, each with the tag it has. The
// upload reads a field by its tag where the exchange layout names it, and by
// its position otherwise (or when the row has no field of that tag). The
// file is read with a real XML reader, so indentation, line breaks and
// attributes do not matter, entities are decoded, and a field with child
// elements holds the text of all of them. Texts are data text
// (Windows-1252). The stores grow to fit the file.

#include <cstdint>
#include <map>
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

// A field of a row as the upload reads it: the first field of the row whose
// tag is `tag`, or the field at `position` (from 1) when the row has none of
// that tag or no tag is given.
struct XmlField {
  int position = 0;
  std::string_view tag;
  constexpr XmlField(int p) : position(p) {}  // a position alone reads by position
  constexpr XmlField(int p, std::string_view t) : position(p), tag(t) {}
};

class XmlTables {
 public:
  using Row = std::vector<std::string>;

  // The text of a field (row from 1); empty outside the table.
  const std::string& text(int table, int row, XmlField field) const;
  // Its leading-number value (0 when it does not begin with a number).
  double value(int table, int row, XmlField field) const;
  // Whether the row has the field (by its tag, or at its position).
  bool has(int table, int row, XmlField field) const;
  // The position (from 1) the field has in the row.
  int position(int table, int row, XmlField field) const;
  // The number of rows of a table.
  int rows(int table) const;
  // Replaces the text of a field that exists or extends the row to it.
  void setText(int table, int row, XmlField field, std::string text);
  // Appends a row; `tags` are its fields' tags, in order (none: untagged).
  void addRow(int table, Row fields, const std::vector<std::string>& tags = {});

  // The upload's general lookup: the `instance`-th row (from 1) of the
  // table whose field `matchField` has the value `match` gives its field
  // `returnField`, rounded to a whole number; 0 when there are fewer matches.
  long long GetScore(int table, XmlField matchField, double match, XmlField returnField, int instance = 1) const;

 private:
  // The rows of each table, their fields' values, read once, and their tags
  // (numbered in tagIds_, 0 for none).
  std::vector<Row> tables_[kXmlTableCount + 1];
  std::vector<std::vector<double>> values_[kXmlTableCount + 1];
  std::vector<std::vector<std::uint16_t>> tags_[kXmlTableCount + 1];
  std::map<std::string, std::uint16_t, std::less<>> tagIds_;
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
