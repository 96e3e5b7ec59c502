/*
 * Streams the XML once and turns each element named after a table into a row of texts, numbers and
 * tag numbers. XMLTableReader gathers a row's fields and hands them to addRow when the element
 * closes. After that, lookups turn a field into a position first and then index the stores with
 * it. The three stores are parallel: row r of a table has the same index in each, so whatever adds
 * rows must grow all of them. Tables, rows and positions count from 1 and the vectors from 0,
 * hence the subtractions.
 */
#include "exchange/XmlTable.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <cmath>

#include "data/Codec.h"
#include "data/Win1252.h"

namespace kalv {

const std::vector<std::string>& XmlTableNames() {
  // The index of a name is its table number, so the order must match XmlTableNo and the blank
  // first element must stay.
  static const std::vector<std::string> names = {"",
                                                 "TOURN",
                                                 "ENTRY",
                                                 "ENTRY_STUDENT",
                                                 "EVENT",
                                                 "EVENT_SETTING",
                                                 "JUDGE",
                                                 "ROOM",
                                                 "SCHOOL",
                                                 "ROUND",
                                                 "PANEL",
                                                 "BALLOT",
                                                 "BALLOT_SCORE",
                                                 "SCORES",
                                                 "SCORE_SETTING",
                                                 "TIEBREAK",
                                                 "TIEBREAK_SET",
                                                 "ELIMSEED",
                                                 "TIMESLOT",
                                                 "BRACKET",
                                                 "JUDGEPREF",
                                                 "TOURN_SETTING",
                                                 "TEAMBLOCK"};
  return names;
}

namespace {
// text() returns a reference, so its blank result needs a string that outlives the call.
const std::string& XmlEmptyText() {
  static const std::string empty;
  return empty;
}
int XmlTableNumber(QStringView name) {
  const auto& names = XmlTableNames();
  // Starts at 1 to pass over the blank name; the comparison is case-sensitive, and 0 tells the
  // reader that the element opens no row.
  for (int i = 1; i <= kXmlTableCount; ++i)
    if (name == QLatin1StringView(names[static_cast<std::size_t>(i)].c_str())) return i;
  return 0;
}
}  // namespace

// The result is not checked against the row's length: a row or tag that is not found gives the
// field's own position, which callers must range-check. This also lets setText place a tagged
// field in a row that does not exist yet.
int XmlTables::position(int table, int row, XmlField field) const {
  if (field.tag.empty() || table < 1 || table > kXmlTableCount || row < 1) return field.position;
  const auto& tags = tags_[table];
  if (static_cast<std::size_t>(row) > tags.size()) return field.position;
  const auto id = tagIds_.find(field.tag);
  if (id == tagIds_.end()) return field.position;
  const auto& r = tags[static_cast<std::size_t>(row - 1)];
  // The first match wins when a row repeats a tag. Tag numbers start at 1, so a field stored with
  // 0 never matches here.
  for (std::size_t i = 0; i < r.size(); ++i)
    if (r[i] == id->second) return static_cast<int>(i) + 1;
  return field.position;
}

const std::string& XmlTables::text(int table, int row, XmlField field) const {
  const int f = position(table, row, field);
  if (table < 1 || table > kXmlTableCount || row < 1 || f < 1) return XmlEmptyText();
  const auto& rows = tables_[table];
  if (static_cast<std::size_t>(row) > rows.size()) return XmlEmptyText();
  const Row& r = rows[static_cast<std::size_t>(row - 1)];
  if (static_cast<std::size_t>(f) > r.size()) return XmlEmptyText();
  return r[static_cast<std::size_t>(f - 1)];
}

double XmlTables::value(int table, int row, XmlField field) const {
  const int f = position(table, row, field);
  if (table < 1 || table > kXmlTableCount || row < 1 || f < 1) return 0;
  const auto& rows = values_[table];
  if (static_cast<std::size_t>(row) > rows.size()) return 0;
  const auto& r = rows[static_cast<std::size_t>(row - 1)];
  return static_cast<std::size_t>(f) > r.size() ? 0 : r[static_cast<std::size_t>(f - 1)];
}

// Tells a field that is present but blank from one that is absent, which text() returns alike.
bool XmlTables::has(int table, int row, XmlField field) const {
  const int f = position(table, row, field);
  if (table < 1 || table > kXmlTableCount || row < 1 || f < 1) return false;
  const auto& rows = tables_[table];
  return static_cast<std::size_t>(row) <= rows.size() &&
         static_cast<std::size_t>(f) <= rows[static_cast<std::size_t>(row - 1)].size();
}

int XmlTables::rows(int table) const {
  return table < 1 || table > kXmlTableCount ? 0 : static_cast<int>(tables_[table].size());
}

// Growing a two-field row to position 4 leaves field 3 blank with value 0. The tags of an existing
// row are not extended, so fields added this way are found by position only.
void XmlTables::setText(int table, int row, XmlField field, std::string text) {
  const int f = position(table, row, field);
  if (table < 1 || table > kXmlTableCount || row < 1 || f < 1) return;
  auto& rows = tables_[table];
  auto& values = values_[table];
  auto& tags = tags_[table];
  if (static_cast<std::size_t>(row) > rows.size()) {
    rows.resize(static_cast<std::size_t>(row));
    values.resize(static_cast<std::size_t>(row));
    tags.resize(static_cast<std::size_t>(row));
  }
  Row& r = rows[static_cast<std::size_t>(row - 1)];
  auto& v = values[static_cast<std::size_t>(row - 1)];
  if (static_cast<std::size_t>(f) > r.size()) {
    r.resize(static_cast<std::size_t>(f));
    v.resize(static_cast<std::size_t>(f));
  }
  // The number must be taken before the text is moved away on the next step.
  v[static_cast<std::size_t>(f - 1)] = ValSlow(text);
  r[static_cast<std::size_t>(f - 1)] = std::move(text);
}

// Numbers are parsed here once, so that value() and the scans of GetScore need not parse text
// again.
void XmlTables::addRow(int table, Row fields, const std::vector<std::string>& tags) {
  if (table < 1 || table > kXmlTableCount) return;
  std::vector<double> values;
  values.reserve(fields.size());
  for (const std::string& f : fields) values.push_back(ValSlow(f));
  std::vector<std::uint16_t> ids;
  ids.reserve(tags.size());
  for (const std::string& tag : tags) {
    auto it = tagIds_.find(tag);
    // Tags past what 16 bits number are read by position.
    if (it == tagIds_.end() && tagIds_.size() < 65535)
      it = tagIds_.emplace(tag, static_cast<std::uint16_t>(tagIds_.size() + 1)).first;
    ids.push_back(it == tagIds_.end() ? 0 : it->second);
  }
  values_[table].push_back(std::move(values));
  tables_[table].push_back(std::move(fields));
  tags_[table].push_back(std::move(ids));
}

// A row lacking the match field counts as 0, so a search for 0 finds it too; an instance below 1
// matches nothing.
long long XmlTables::GetScore(int table, XmlField matchField, double match, XmlField returnField, int instance) const {
  int seen = 0;
  for (int r = 1; r <= rows(table); ++r) {
    if (value(table, r, matchField) != match) continue;
    // nearbyint rounds halves to even in the default rounding mode, so 2.5 gives 2; llround alone
    // would give 3.
    if (++seen == instance) return std::llround(std::nearbyint(value(table, r, returnField)));
  }
  return 0;
}

XmlReadResult XMLTableReader(std::string_view fileBytes) {
  XmlReadResult out;
  QXmlStreamReader xml;
  const QByteArrayView bytes(fileBytes.data(), static_cast<qsizetype>(fileBytes.size()));
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    // Saved as "Unicode" by a Windows editor, the file keeps the declaration
    // it had ("UTF-8"): its mark tells how it is written, the text is read.
    QStringDecoder utf16(QStringConverter::Utf16);
    xml.addData(QString(utf16(bytes)));
  } else {
    xml.addData(bytes.toByteArray());
  }
  int depth = 0;
  int rowTable = 0;  // the table of the open row; 0 outside rows
  int rowDepth = 0;  // the depth of the row element
  XmlTables::Row fields;
  std::vector<std::string> tags;
  // atEnd() is also true after a parse error, so malformed input ends the loop and is dealt with
  // below.
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        ++depth;
        // Table names count only outside a row: in an ENTRY at depth 2, a SCHOOL child at depth 3
        // is a field, not a new school row.
        if (rowTable == 0) {
          int table = XmlTableNumber(xml.name());
          if (table != 0) {
            rowTable = table;
            rowDepth = depth;
            fields.clear();
            tags.clear();
          }
        } else if (depth == rowDepth + 1) {
          fields.emplace_back();
          tags.push_back(fromQt(xml.name().toString()));
        }
        break;
      case QXmlStreamReader::Characters:
        // Text directly inside the row element, such as indentation between fields, is dropped by
        // the depth test. The reader may deliver one text in several pieces, and deeper elements
        // add theirs, so it is appended.
        if (rowTable != 0 && depth > rowDepth && !fields.empty()) fields.back() += fromQt(xml.text().toString());
        break;
      case QXmlStreamReader::EndElement:
        // Depth still counts the closing element here, so this test must come before the
        // decrement.
        if (rowTable != 0 && depth == rowDepth) {
          // An element named after a table that holds no fields is no row.
          if (!fields.empty()) out.tables.addRow(rowTable, std::move(fields), tags);
          // The vector may have been moved from; clearing it gives it a known state again.
          fields.clear();
          tags.clear();
          rowTable = 0;
        }
        --depth;
        break;
      default: break;
    }
  }
  // Rows read before the error are thrown away, so a file cut off midway never yields a partial
  // set of tables.
  if (xml.hasError()) {
    out.tables = XmlTables();
    out.error = "the file is not readable XML (line " + std::to_string(xml.lineNumber()) + ", column " +
                std::to_string(xml.columnNumber()) + "): " + fromQt(xml.errorString());
  }
  return out;
}

}  // namespace kalv
