/*
 * Turns the tournament into a single XML document of table rows and writes it as TourneyData.xml.
 * UDSMaKer asks for the registration site and passes it through WriteXmlExport to BuildXmlExport,
 * which loads the disk records and then calls the table writers in turn on one shared
 * XmlExportRun. That run carries the tournament, the line writer, and lookup tables in which the
 * writers record the ids and labels they give out. The order of the calls matters, because the
 * entry writer also limits the team divisions in the tournament that later writers read.
 */
#include "exchange/XmlExport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Win1252.h"
#include "exchange/XmlExportWriter.h"
#include "exchange/XmlOwnRows.h"

namespace kalv {

namespace xmlexport {

// XML 1.0 has no way to hold control characters below 0x20 other than tab, line feed and carriage
// return, so the others become blanks. The replacement is one for one and keeps the length of the
// text.
QString XmlText(const std::string& dataText) {
  QString s = toQt(dataText);
  for (QChar& c : s) {
    const char16_t u = c.unicode();
    if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') c = QChar(' ');
  }
  return s;
}

std::string XmlNumber(long long v) { return std::to_string(v); }
std::string XmlNumber(double v) { return Trim(StrDouble(v)); }
std::string XmlPoints(float v) { return Trim(StrSingle(v)); }

XmlLineWriter::XmlLineWriter(QByteArray* out) : w_(out) {}

void XmlLineWriter::begin() { w_.writeStartDocument(QStringLiteral("1.0")); }
void XmlLineWriter::end() { w_.writeCharacters(QStringLiteral("\r\n")); }

// The break comes before an element, not after it, so each row begins its own line and end() has
// to supply the last break of the document.
void XmlLineWriter::newLine(int indent) { w_.writeCharacters(QStringLiteral("\r\n") + QString(indent, QChar(' '))); }

void XmlLineWriter::attributes(XmlAttributes a) {
  for (const auto& [name, text] : a) w_.writeAttribute(QString::fromLatin1(name), XmlText(text));
}

// The attributes must follow writeStartElement directly: the stream writer finishes the start tag
// as soon as characters are written, and the next newLine does that.
void XmlLineWriter::open(int indent, const QString& name, XmlAttributes a) {
  newLine(indent);
  w_.writeStartElement(name);
  attributes(a);
}

// Takes no name: it ends the innermost element still open, so every open needs its own close, in
// reverse order.
void XmlLineWriter::close(int indent) {
  newLine(indent);
  w_.writeEndElement();
}

void XmlLineWriter::value(int indent, const QString& name, const std::string& text, XmlAttributes a) {
  newLine(indent);
  w_.writeStartElement(name);
  attributes(a);
  // Also for an empty value: both tags on the line. A carriage return goes
  // as a character reference, since a reader takes a written one (with the
  // line feed after it) for a line feed alone.
  const QString s = XmlText(text);
  qsizetype from = 0;
  // For "A\r\nB" this writes "A", then the reference for the carriage return, and leaves "\nB" to
  // the call after the loop. Without a carriage return the loop is skipped and the whole text goes
  // out there.
  for (qsizetype cr = s.indexOf(QChar('\r')); cr >= 0; cr = s.indexOf(QChar('\r'), from)) {
    w_.writeCharacters(s.mid(from, cr - from));
    w_.writeEntityReference(QStringLiteral("#13"));
    from = cr + 1;
  }
  w_.writeCharacters(s.mid(from));
  w_.writeEndElement();
}

// Looks at all the team slots, with or without a name. The event and round writers both skip a
// division by this test, so a round does not refer to an event that was left out.
bool XmlDivisionInUse(const Tournament& t, int division) {
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.TeamDivision[team] == division) return true;
  return false;
}

char XmlRoundLetter(const Tournament& t, int division, int round) {
  return Col(t.TournLines[10], 10 * (division - 1) + round);
}

// The first "N" ends the prelims: "PPHHN" gives 4, and a row without "N" gives 9. A blank letter
// does not end them. The quads round is taken off only when the count reaches it.
int XmlPrelimRoundsPlayed(const Tournament& t, int division) {
  int n = 9;
  for (int r = 1; r <= 9; ++r)
    if (XmlRoundLetter(t, division, r) == 'N') {
      n = r - 1;
      break;
    }
  if (n == kQuadsRound && DivisionPlaysQuads(t, division)) n = kQuadsRound - 1;
  return n;
}

int XmlFirstElimLevel(const Tournament& t, int division) { return FirstElimLevel(t, division); }

bool XmlNamed(const std::string& name) { return !Trim(name).empty(); }

// The first 8 characters of a note record are not part of the text; a record of 8 or fewer has no
// text.
std::string XmlNoteText(const std::string& noteRecord) {
  return noteRecord.size() > 8 ? Trim(std::string_view(noteRecord).substr(8)) : std::string();
}

namespace {

// The prelim rounds the ROUND table writes: the letters that are not "N"
// (a quads round 9 is no prelim round).
int XmlRoundTablePrelims(const Tournament& t, int division) {
  const int last = DivisionPlaysQuads(t, division) ? kQuadsRound - 1 : 9;
  int n = 0;
  for (int r = 1; r <= last; ++r)
    if (XmlRoundLetter(t, division, r) != 'N') ++n;
  return n;
}

// Only presets before the first "N" count: "PPHHN" has 4 rounds played and 2 presets, and a "P"
// after the "N" adds nothing.
int XmlPresetCount(const Tournament& t, int division) {
  const int played = XmlPrelimRoundsPlayed(t, division);
  int n = 0;
  for (int r = 1; r <= played; ++r)
    if (XmlRoundLetter(t, division, r) == 'P') ++n;
  return n;
}

// The time slot of an elimination round as written: the first round's block
// counted on (GetElimTimeSlot) while that stays within slots 10-15; else the
// block that holds the round's own letter; else the round's place in the
// division's elimination rounds (10 for the first), so that every round
// names one of the fifteen TIMESLOT rows.
int XmlElimTimeSlot(const Tournament& t, int division, int firstCode, int e) {
  // The result can fall outside 10-15 in two ways: 0 when no block holds the first round's letter,
  // or past 15 when the count runs on. A first round in block 4 (slot 13) puts the fourth round at
  // 16, which goes on to the fallbacks below.
  const int slot = GetElimTimeSlot(t, firstCode, e, division);
  if (slot >= 10 && slot <= 15) return slot;
  // Codes and levels run in opposite directions and add up to 17: code 13 is level 4, code 16 is
  // level 1.
  const char own = ElimLetterOfLevel(17 - (firstCode + e - 1));
  int found = 0;
  for (int b = 1; b <= kMaxBlock; ++b)
    if (Col(t.TournLines[14], 6 * (division - 1) + b) == own) found = 9 + b;
  if (found) return found;
  return std::min(9 + e, 15);
}

// Any character other than "0" and "1", a blank included, gives TeamRating.
const char* XmlJudgeScheme(const Tournament& t, int division) {
  switch (Col(t.TournLines[15], division)) {
    case '0': return "Random";
    case '1': return "AssignedRating";
    default: return "TeamRating";
  }
}

// The leading blank separates the word from the division name it is joined to. Code 16 reaches
// Finals through the default.
const char* XmlElimWord(int code) {
  switch (code) {
    case 11: return " Triples";
    case 12: return " Doubles";
    case 13: return " Octos";
    case 14: return " Quarters";
    case 15: return " Semis";
    default: return " Finals";
  }
}

}  // namespace

void WriteXmlTournTables(XmlExportRun& run, const std::string& site) {
  auto& out = run.out;
  const Tournament& t = run.t;
  out.open(1, "TOURN");
  out.value(2, "ID", -99);
  out.value(2, "TOURNNAME", Trim(t.TournLines[1]));
  out.value(2, "STARTDATE", Trim(t.TournLines[3]));
  out.value(2, "ENDDATE", Trim(t.TournLines[3]));
  out.close(1);
  const std::pair<const char*, std::string> settings[] = {
      {"Online", "Offline"},
      {"TourneyType", "Debate"},
      {"UseActualTime", "false"},
      {"CrossEventEntry", "false"},
      {"SuppressNavMessages", "true"},
      {"DownloadSite", site},
      {kXmlOwnExportTag, kXmlOwnExportValue},
      {kXmlJudgeSystemsTag, XmlJudgeSystems(t)},
  };
  for (const auto& [tag, value] : settings) WriteXmlSetting(out, tag, value);
  // These rows are TOURN_SETTING rows too, so they follow the fixed settings. They need
  // run.teamRecords, which BuildXmlExport must have filled before.
  WriteXmlOwnRows(run);
}

void WriteXmlSetting(XmlLineWriter& out, const std::string& tag, const std::string& value) {
  out.open(1, "TOURN_SETTING");
  out.value(2, "TAG", tag);
  out.value(2, "VALUE", value);
  out.close(1);
}

void WriteXmlOwnRows(XmlExportRun& run) {
  auto& out = run.out;
  const Tournament& t = run.t;
  // The number is joined to the tag, so each row has a tag of its own. Empty values are left out:
  // an absent row stands for an empty value.
  auto row = [&](const char* tag, int n, const std::string& value) {
    if (!value.empty()) WriteXmlSetting(out, tag + std::to_string(n), value);
  };
  for (int n = 1; n <= kTournLines; ++n)
    if (XmlOwnCarriesTournLine(n)) row(kXmlOwnTournLineTag, n, RTrim(t.TournLines[n]));
  if (const std::string text = RTrim(t.JudgeNotes[kMaxEntity]); !text.empty())
    WriteXmlSetting(out, kXmlOwnBallotTextTag, text);
  // The message under the schedules, its lines as stored.
  const std::string messagePath = t.dataPath(kSchedBPFile.name);
  std::string message = fileExists(messagePath) ? readFileBytes(messagePath) : std::string();
  // Blanks and line ends go from the end only; those inside the message stay, and the line writer
  // keeps its carriage returns as references.
  while (!message.empty() && (message.back() == ' ' || message.back() == '\r' || message.back() == '\n'))
    message.pop_back();
  if (!message.empty()) WriteXmlSetting(out, kXmlOwnScheduleMessageTag, message);
  // The records read are counted from 0 while the tables in memory are counted from 1, so school s
  // is found at s - 1. The team records below follow the same rule.
  const std::vector<std::string> schools = openData(t, kSchoolFile).readRange(1, kMaxEntity);
  for (int s = 1; s <= kMaxEntity; ++s)
    if (XmlNamed(t.SchoolName[s]))
      row(kXmlOwnSchoolTag, s, XmlOwnSchoolOf(t, s, schools[static_cast<std::size_t>(s - 1)]).encode());
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (!XmlNamed(t.TeamName[n])) continue;
    row(kXmlOwnTeamTag, n, XmlOwnTeamOf(t, n, run.teamRecords[static_cast<std::size_t>(n - 1)]).encode());
    row(kXmlOwnElimPrefTag, n, XmlOwnElimPrefs(t, n));
    row(kXmlOwnBlockedPrefTag, n, XmlOwnBlockedPrefs(t, n));
  }
  for (int j = 1; j <= kMaxEntity; ++j)
    if (XmlNamed(t.JudgeName[j])) row(kXmlOwnJudgeTag, j, XmlOwnJudgeOf(t, j).encode());
  for (int r = 1; r <= kMaxEntity; ++r)
    if (XmlNamed(t.RoomName[r])) row(kXmlOwnRoomTag, r, XmlOwnRoomOf(t, r).encode());
}

void WriteXmlEntryTables(XmlExportRun& run) {
  auto& out = run.out;
  Tournament& t = run.t;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!XmlNamed(t.TeamName[team])) continue;
    // Changes the tournament in memory, not just the row written: with 2 divisions, a team in
    // division 3 is moved to 2. The event and round writers run later and so count that team under
    // division 2.
    if (t.TeamDivision[team] > run.divisions) t.TeamDivision[team] = static_cast<Int>(run.divisions);
    out.open(1, "ENTRY");
    out.value(2, "ID", team);
    // Schools are numbered 401-800 where teams and judges refer to them, but SCHOOL rows have ids
    // 1-400: school 412 is written as 12.
    out.value(2, "SCHOOL", t.TeamSchool[team] - 400);
    out.value(2, "EVENT", static_cast<int>(t.TeamDivision[team]));
    out.value(2, "RATING", static_cast<int>(t.TeamRating[team]));
    out.value(2, "CODE", Trim(t.TeamCode[team]));
    out.value(2, "FULLNAME", Trim(t.TeamName[team]));
    out.flag(2, "DROPPED", t.StopScheduling[team] != 0);
    out.flag(2, "TUBDISABILITY", false);
    out.value(2, "NOTES", XmlNoteText(t.TeamNotes[team]));
    out.close(1);
  }

  // The debaters: speakers 1 and 2 from TEAM.DAT, the third from memory.
  int student = 0;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!XmlNamed(t.TeamName[team])) continue;
    const std::string& rec = run.teamRecords[static_cast<std::size_t>(team - 1)];
    const std::string names[] = {Trim(Field(rec, 33, 24)), Trim(Field(rec, 57, 24)), Trim(t.Speaker3Name[team])};
    for (int k = 1; k <= 3; ++k) {
      const std::string& name = names[k - 1];
      if (name.empty()) continue;
      // Ids run on through all teams and skip blank names: a team with only speakers 1 and 3 takes
      // two successive ids, recorded under k = 1 and k = 3.
      run.tables.StudentIdTable(team, k) = ++student;
      out.open(1, "ENTRY_STUDENT");
      out.value(2, "ID", student);
      out.value(2, "DOWNLOADRECORD", static_cast<long long>(NameMatch(name, run.tables.drDeb)));
      out.value(2, "SCHOOL", t.TeamSchool[team] - 400);
      out.value(2, "ENTRY", team);
      out.value(2, "FIRST", SplitFullName(name, "FIRST"));
      out.value(2, "LAST", SplitFullName(name, "LAST"));
      out.close(1);
    }
  }
}

void WriteXmlEventTables(XmlExportRun& run) {
  auto& out = run.out;
  const Tournament& t = run.t;
  const char format = Col(t.TournLines[8], 4);
  const bool parli = format == '6' || format == 'K';
  const int cd = t.CurrentDivision;
  // The range test comes first, so that a CurrentDivision outside 1 to kMaxDivision is not used as
  // an index.
  const bool publicForum = cd >= 1 && cd <= kMaxDivision && t.CombineSpeakerNames[cd] == 1 && t.FlipCoin[cd] == 1;
  static const char* const kLevels[] = {"", "Open", "JV", "Novice", "Rookie"};
  int settingId = 0;
  for (int d = 1; d <= run.divisions; ++d) {
    if (!XmlDivisionInUse(t, d)) continue;
    const int persons = t.DivisionSettings(d, 3);
    // Later tests override earlier ones: Public Forum wins over Parli, Parli over Lincoln-Douglas,
    // and Policy is what remains.
    std::string type = "Policy";
    if (persons == 1) type = "Lincoln-Douglas";
    if (parli) type = "Parli";
    if (publicForum) type = "Public Forum";
    out.open(1, "EVENT");
    out.value(2, "ID", d);
    out.value(2, "EVENTNAME", Trim(t.TournLines[3 + d]));
    out.value(2, "ABBR", Trim(t.TournLines[3 + d]));
    out.value(2, "TYPE", type);
    out.close(1);
    const int level = XmlFirstElimLevel(t, d);
    const std::pair<const char*, std::string> settings[] = {
        {"DebatersPerTeam", XmlNumber(static_cast<long long>(persons))},
        {"nPrelims", XmlNumber(static_cast<long long>(XmlPrelimRoundsPlayed(t, d)))},
        {"nPresets", XmlNumber(static_cast<long long>(XmlPresetCount(t, d)))},
        {"nElims", XmlNumber(static_cast<long long>(level))},
        {"Level", kLevels[d]},
        {"TeamsPerRound", "2"},
        {"SideMethod", "EqualizePrelims"},
        {"UseRegions", "false"},
        {"AllowSameSchoolDebates", "false"},
        {"Allow2dMeeting", "false"},
        {"PanelDecisions", "false"},
        {"SideDesignations", parli ? "Gov/Opp" : "Aff/Neg"},
    };
    for (const auto& [tag, value] : settings) {
      out.open(1, "EVENT_SETTING");
      // The id runs on across the events and does not start again for each one.
      out.value(1, "ID", ++settingId);
      out.value(1, "EVENT", d);
      out.value(1, "TAG", tag);
      out.value(1, "VALUE", value);
      out.close(1);
    }
  }
}

void WriteXmlJudgeSchoolTables(XmlExportRun& run) {
  auto& out = run.out;
  const Tournament& t = run.t;
  for (int j = 1; j <= kMaxEntity; ++j) {
    const std::string& name = t.JudgeName[j];
    if (!XmlNamed(name)) continue;
    out.open(1, "JUDGE");
    out.value(2, "ID", j);
    out.value(2, "DOWNLOADRECORD", XmlNumber(t.JudgeExternalId[j]));
    out.value(2, "SCHOOL", t.JudgeSchool[j] - 400);
    out.value(2, "FIRST", SplitFullName(name, "FIRST"));
    out.value(2, "LAST", SplitFullName(name, "LAST"));
    out.value(2, "OBLIGATION", static_cast<int>(t.JudgeCommitment(j, 1)));
    out.value(2, "HIRED", static_cast<int>(t.JudgeCommitment(j, 2)));
    out.value(2, "TABRATING", static_cast<int>(t.JudgeRating[j]));
    out.value(2, "NOTES", XmlNoteText(t.JudgeNotes[j]));
    out.flag(2, "STOPSCHEDULING", t.JudgeStop[j] == 1);
    for (int r = 1; r <= 9; ++r) out.flag(2, QStringLiteral("TIMESLOT%1").arg(r), t.PrelimAvailability(j, r) == 1);
    // Elimination blocks continue the numbering after the nine prelim rounds: block 1 is
    // TIMESLOT10. The numbers agree with the ids of the TIMESLOT rows below.
    for (int b = 1; b <= kMaxBlock; ++b)
      out.flag(2, QStringLiteral("TIMESLOT%1").arg(9 + b), t.ElimAvailability(j, b) == 1);
    for (int d = 1; d <= run.divisions; ++d)
      out.flag(2, QStringLiteral("EVENT%1").arg(d), t.DivisionEligibility(j, d) == 1);
    out.close(1);
  }
  for (int s = 1; s <= kMaxEntity; ++s) {
    const std::string name = Trim(t.SchoolName[s]);
    if (name.empty()) continue;
    out.open(1, "SCHOOL");
    out.value(2, "ID", s);
    out.value(2, "DOWNLOADRECORD", XmlNumber(t.SchoolExternalId[s]));
    out.value(2, "REGION", static_cast<int>(t.SchoolRegion[s]));
    out.value(2, "SCHOOLNAME", name);
    out.value(2, "CODE", name.substr(0, 8));
    out.close(1);
  }
  for (int n = 1; n <= 15; ++n) {
    out.open(1, "TIMESLOT");
    out.value(2, "ID", n);
    out.value(2, "TIMESLOTNAME", "TimeSlot" + std::to_string(n));
    out.close(1);
  }
}

void WriteXmlRoundTable(XmlExportRun& run) {
  auto& out = run.out;
  const Tournament& t = run.t;
  auto& tables = run.tables;
  // One sequence numbers the prelim and elimination rounds of all divisions, so an id identifies a
  // round without its division. Each is stored in the tables by division and round or code.
  int roundId = 0;
  for (int d = 1; d <= run.divisions; ++d) {
    if (!XmlDivisionInUse(t, d)) continue;
    const std::string division = Trim(t.TournLines[3 + d]);
    const int flighting = t.DivisionSettings(d, 6) == 1 ? 2 : 1;
    const char* scheme = XmlJudgeScheme(t, d);
    const int prelims = XmlRoundTablePrelims(t, d);
    for (int r = 1; r <= prelims; ++r) {
      tables.PrelimRoundIdTable(d, r) = ++roundId;
      tables.RoundLabelTable(d, r) = division + " prelim " + std::to_string(r);
      const char letter = XmlRoundLetter(t, d, r);
      out.open(1, "ROUND");
      out.value(2, "ID", roundId);
      out.value(2, "EVENT", d);
      out.value(2, "TIMESLOT", r);
      out.value(2, "TB_SET", 1);
      out.value(2, "RD_NAME", r);
      out.value(2, "LABEL", tables.RoundLabelTable(d, r));
      out.value(2, "FLIGHTING", flighting);
      out.value(2, "JUDGESPERPANEL", std::string(1, Col(t.TournLines[8], 2)));
      out.value(2, "JUDGEPLACESCHEME", scheme);
      // Any letter other than "H" and "P", a blank included, is written as HighLow.
      out.value(2, "PAIRINGSCHEME", letter == 'H' ? "HighHigh" : letter == 'P' ? "Preset" : "HighLow");
      out.close(1);
    }
    const int first = XmlFirstElimLevel(t, d);
    if (first == 0) continue;  // no elimination rounds set for the division
    const int firstCode = ElimRoundCodeOfLevel(first);
    // The level is also the number of rounds left to play: level 4 starts at code 13 and gives
    // four rows, Octos (13), Quarters (14), Semis (15) and Finals (16).
    for (int e = 1; e <= first; ++e) {
      const int code = firstCode + e - 1;
      tables.ElimRoundIdTable(d, code) = ++roundId;
      tables.ElimTimeSlotTable(d, code) = XmlElimTimeSlot(t, d, firstCode, e);
      // Labels are stored one below the code, so codes 11-16 take places 10-15, directly after
      // prelims 1-9. A reader of this table must subtract 1 as well, unlike with the id and time
      // slot tables.
      tables.RoundLabelTable(d, code - 1) = division + XmlElimWord(code);
      out.open(1, "ROUND");
      out.value(2, "ID", roundId);
      out.value(2, "EVENT", d);
      out.value(2, "TIMESLOT", tables.ElimTimeSlotTable(d, code));
      out.value(2, "TB_SET", 1);
      out.value(2, "RD_NAME", code);
      out.value(2, "LABEL", tables.RoundLabelTable(d, code - 1));
      out.value(2, "FLIGHTING", flighting);
      out.value(2, "JUDGESPERPANEL", 3);
      out.value(2, "JUDGEPLACESCHEME", scheme);
      out.value(2, "PAIRINGSCHEME", "Elim");
      out.close(1);
    }
  }
}

}  // namespace xmlexport

DebaterDownloads DRDebLoad(const Tournament& t) {
  DebaterDownloads d;
  const std::vector<std::string> recs = openData(t, kDebaterIdFile).readRange(1, kMaxEntity);
  // The range is tested before the cast, since converting a double that does not fit an int32 is
  // undefined. A number out of range becomes 0, the same value NameMatch returns for no match.
  const auto whole = [](const std::string& digits) {
    const double v = std::nearbyint(Val(digits));
    return v >= -2147483648.0 && v <= 2147483647.0 ? static_cast<std::int32_t>(v) : 0;
  };
  for (int i = 1; i <= kMaxEntity; ++i) {
    const DebaterIdRecord r = DebaterIdRecord::decode(recs[static_cast<std::size_t>(i - 1)]);
    d.id(i, 1) = whole(r.debater1Id);
    d.id(i, 2) = whole(r.debater2Id);
    d.name(i, 1) = r.debater1Name;
    d.name(i, 2) = r.debater2Name;
  }
  return d;
}

// Ignores case and returns the first match, by record and then by debater, so the lower record
// wins for a repeated name. An empty name would match an empty stored one; the entry writer skips
// those before calling.
std::int32_t NameMatch(const std::string& name, const DebaterDownloads& d) {
  const std::string sought = UCase(name);
  for (int i = 1; i <= kMaxEntity; ++i)
    for (int j = 1; j <= 2; ++j)
      if (UCase(d.name(i, j)) == sought) return d.id(i, j);
  return 0;
}

// A comma anywhere decides the order: "Smith, Jane" gives first "Jane" and last "Smith". Otherwise
// the first blank splits, so "Jane van Dyke" gives last "van Dyke". A part other than FIRST or
// LAST gives an empty string.
std::string SplitFullName(const std::string& fullName, const std::string& part) {
  const char sep = fullName.find(',') != std::string::npos ? ',' : ' ';
  const std::size_t p = fullName.find(sep);
  std::string first, last;
  if (p != std::string::npos) {
    const std::string before = fullName.substr(0, p), after = fullName.substr(p + 1);
    first = sep == ',' ? after : before;
    last = sep == ',' ? before : after;
  }
  if (part == "FIRST") return Trim(first);
  if (part != "LAST") return {};
  // LAST falls back rather than come out blank: "Jane " gives "Jane" through this line, and a
  // single word such as "Jane", which has nothing to split at, gives the whole name through the
  // next.
  if (!Trim(first).empty() && Trim(last).empty()) last = first;
  if (Trim(last).empty()) last = fullName;
  return Trim(last);
}

int GetElimTimeSlot(const Tournament& t, int clearTo, int iRd, int division) {
  if (division < 1 || division > kMaxDivision) return 0;
  const char letter = clearTo >= 11 && clearTo <= 16 ? ElimLetterOfLevel(17 - clearTo) : '\0';
  int slot = 0;
  // The first round's letter in block 2 gives slot 11 for iRd 1 and 13 for iRd 3. If several
  // blocks hold the letter the last one counts; if none does, or clearTo is outside 11-16, the
  // result stays 0. There is no upper limit here; XmlElimTimeSlot checks it.
  for (int b = 1; b <= kMaxBlock; ++b)
    if (letter && Col(t.TournLines[14], 6 * (division - 1) + b) == letter) slot = 9 + b + (iRd - 1);
  return slot;
}

namespace {
// The registration sites of the question, answers 1-3.
const char* const kXmlExportSites[] = {"www.debateregistration.com", "www.joyoftournaments.com",
                                       "www.forensicstournament.net"};
}  // namespace

std::string XmlJudgeSystems(const Tournament& t) {
  std::string systems;
  for (int d = 1; d <= kMaxDivision; ++d) {
    const char c = Col(t.TournLines[15], d);
    // A blank becomes "-" so that each division keeps its position in the text: "0", blank, "1" is
    // written as "0-1".
    systems += c == ' ' ? '-' : c;
  }
  return systems;
}

std::string XmlExportPrompt() {
  return std::string("Enter site this tournament was downloaded from; 1=") + kXmlExportSites[0] +
         ", 2=" + kXmlExportSites[1] + ", 3=" + kXmlExportSites[2] + ", 4=Other/None/entry offline:";
}

int XmlExportSiteAnswer(const std::string& typed) {
  // The number is rounded before the test, so 2.4 counts as 2. Everything outside 1-3 becomes 4,
  // which XmlExportSite turns into "Other".
  const double v = std::nearbyint(Val(typed));
  return v >= 1 && v <= 3 ? static_cast<int>(v) : 4;
}

std::string XmlExportSite(int answer) { return answer >= 1 && answer <= 3 ? kXmlExportSites[answer - 1] : "Other"; }

QByteArray BuildXmlExport(Tournament& t, const std::string& site) {
  using namespace xmlexport;
  auto tables = std::make_unique<XmlExportTables>();
  // Must be loaded before the entry writer runs, which looks up each debater's download number in
  // it.
  tables->drDeb = DRDebLoad(t);
  QByteArray doc;
  XmlLineWriter out(&doc);
  XmlExportRun run{t, out, *tables};
  // Bounds every loop over divisions in the writers. A count below 0 becomes 0, and then no event
  // or round is written.
  run.divisions = std::clamp<int>(t.DivisionCount, 0, kMaxDivision);
  run.teamRecords = openData(t, kTeamFile).readRange(1, kMaxEntity);
  out.begin();
  out.open(0, "TOURNAMENTRESULTS");
  WriteXmlTournTables(run, site);
  WriteXmlEntryTables(run);
  WriteXmlEventTables(run);
  WriteXmlJudgeSchoolTables(run);
  // The round ids, time slots and labels are in the tables only after this call, so a writer that
  // needs them has to come later.
  WriteXmlRoundTable(run);
  WriteXmlRoundResults(run);
  WriteXmlRoomsAndPrefs(run);
  WriteXmlTieBreaksAndScores(run);
  WriteXmlElimSeeds(run);
  WriteXmlTeamBlocks(run);
  out.close(0);
  out.end();
  return doc;
}

std::string XmlExportPath(const Tournament& t) { return t.dataPath("TourneyData.xml"); }

void WriteXmlExport(Tournament& t, const std::string& site, const std::string& path) {
  // The document is complete in memory before the file is touched, so a failure while building it
  // leaves an earlier export as it was.
  const QByteArray doc = BuildXmlExport(t, site);
  replaceFileWhole(path, doc.toStdString());
}

bool UDSMaKer(Tournament& t, DialogService& dialogs) {
  const std::optional<std::string> answer = dialogs.inputText(XmlExportPrompt(), "1");
  // Only a cancelled question ends here; an empty answer is still an answer and goes through
  // XmlExportSiteAnswer.
  if (!answer) return false;  // cancelled: nothing written
  WriteXmlExport(t, XmlExportSite(XmlExportSiteAnswer(*answer)), XmlExportPath(t));
  dialogs.message("Done");
  return true;
}

}  // namespace kalv
