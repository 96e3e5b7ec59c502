#pragma once
// The line writer of the XML export and the state one run of the export
// carries from table to table. Every line of the document starts on a new
// line (CR LF) with its own leading blanks; names, notes and every other
// value go through the XML writer, which escapes them.

#include <QString>
#include <QXmlStreamWriter>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "exchange/XmlExport.h"

namespace kalv::xmlexport {

// Data text (Windows-1252) as XML text: characters XML cannot carry (the
// control characters other than tab, line feed and carriage return) become
// blanks.
QString XmlText(const std::string& dataText);
// Numbers in their shortest decimal form, no leading blank.
std::string XmlNumber(long long v);
std::string XmlNumber(double v);
std::string XmlPoints(float v);
inline const char* XmlFlag(bool b) { return b ? "true" : "false"; }

using XmlAttributes = std::initializer_list<std::pair<const char*, std::string>>;

class XmlLineWriter {
 public:
  explicit XmlLineWriter(QByteArray* out);
  // The declaration; the document's lines follow it.
  void begin();
  // The last line's end.
  void end();
  // A row's opening tag on a line of its own, with attributes in order.
  void open(int indent, const QString& name, XmlAttributes attributes = {});
  // The innermost open row's closing tag on a line of its own.
  void close(int indent);
  // A value element on one line; the text is data text, trimmed by the caller.
  void value(int indent, const QString& name, const std::string& text, XmlAttributes attributes = {});
  void value(int indent, const QString& name, long long number) { value(indent, name, XmlNumber(number)); }
  void value(int indent, const QString& name, int number) {
    value(indent, name, XmlNumber(static_cast<long long>(number)));
  }
  void value(int indent, const QString& name, const char* text) { value(indent, name, std::string(text)); }
  void flag(int indent, const QString& name, bool b) { value(indent, name, XmlFlag(b)); }

 private:
  void newLine(int indent);
  void attributes(XmlAttributes a);
  QXmlStreamWriter w_;
};

// One run of the export.
struct XmlExportRun {
  Tournament& t;
  XmlLineWriter& out;
  XmlExportTables& tables;
  int divisions = 0;       // DivisionCount kept within 0-4
  std::int32_t panel = 0;  // the result tables' panel numbers
  // TEAM.DAT records 1-400 (at 0-399): the first two speakers' names as stored.
  std::vector<std::string> teamRecords;
};

// The tables in document order (TOURN .. ROUND in XmlExport.cpp, the rest in
// XmlExportResults.cpp).
void WriteXmlTournTables(XmlExportRun& run, const std::string& site);
// One TOURN_SETTING row.
void WriteXmlSetting(XmlLineWriter& out, const std::string& tag, const std::string& value);
// The rows of the program's own that follow the settings (XmlOwnRows.h).
void WriteXmlOwnRows(XmlExportRun& run);
void WriteXmlEntryTables(XmlExportRun& run);
void WriteXmlEventTables(XmlExportRun& run);
void WriteXmlJudgeSchoolTables(XmlExportRun& run);
void WriteXmlRoundTable(XmlExportRun& run);
void WriteXmlRoundResults(XmlExportRun& run);
void WriteXmlRoomsAndPrefs(XmlExportRun& run);
void WriteXmlTieBreaksAndScores(XmlExportRun& run);
void WriteXmlElimSeeds(XmlExportRun& run);
void WriteXmlTeamBlocks(XmlExportRun& run);

// Whether any of the 400 contestant slots is in the division (names are not
// looked at).
bool XmlDivisionInUse(const Tournament& t, int division);
// Round letter r (1-9) of a division's round plan (TOURN line 10).
char XmlRoundLetter(const Tournament& t, int division, int round);
// The prelim rounds the result tables and the nPrelims setting count: up to
// the first "N" of the nine letters (a quads round 9 is no prelim round).
int XmlPrelimRoundsPlayed(const Tournament& t, int division);
// The first elimination level of a division (6 triple octafinals .. 1
// final), 0 when its letter names none.
int XmlFirstElimLevel(const Tournament& t, int division);
// A named contestant, judge or room: the trimmed name is not empty.
bool XmlNamed(const std::string& name);
// The trimmed note text of a note record (characters 9 to the end).
std::string XmlNoteText(const std::string& noteRecord);

}  // namespace kalv::xmlexport
