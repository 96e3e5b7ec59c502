/*
 * Copies one school, team result or elimination debate between the tournament's tables and its
 * fixed-position records. What to save is taken from the Current... fields, so callers set those
 * first; an index out of range makes a saver return without writing. Savers that write several
 * records wrap them in a WriteTransaction, and nested ones join the outermost. Where a record
 * holds data owned by others, it is read first and only the saver's part is replaced.
 */
#include "data/Savers.h"

#include <array>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"

namespace kalv {

namespace {
// The diocese of a SCHOOL.DAT record as the start-up load gives it: the
// record's columns 96-100 for a school, nothing for a free record.
std::string storedDiocese(const std::string& record) {
  return IsFreeSchoolName(Field(record, 1, 24)) ? std::string() : Field(record, 96, 5);
}
}  // namespace

void SaveSchool(Tournament& t) {
  int school = t.CurrentSchool;
  if (school < 401 || school > 800) return;
  // Schools are numbered 401 to 800 but records and tables run from 1, so school 401 is record 1
  // and 800 is record 400.
  int rec = school - 400;
  SchoolRecord r;
  r.name = t.SchoolNameText;
  r.regionText = t.SchoolRegionText;
  r.fees = {t.DebateEntryFee, t.IeEntryFee, t.TransportationFee, t.BanquetFee,
            t.SchoolCredit,   t.JudgingFee, t.ChangeFee,         t.TotalFee};
  // The diocese comes from the table, not from SchoolDioceseText, so a change made only to that
  // text is not saved.
  r.diocese = t.SchoolDiocese[rec];
  std::string text = r.encode();

  // Both records or neither; memory follows once they are written.
  WriteTransaction save;
  openData(t, kSchoolFile).write(rec, text);
  openData(t, kCityFile).write(rec, Left(t.SchoolCity[rec], 30));
  save.commit();

  // Memory is refilled from the encoded record, so it holds what a reload would give. substr
  // counts from 0: offset 26 is column 27, the same fees field LoadSchool reads.
  t.SchoolFeesText = text.substr(26, 64);
  t.SchoolDioceseText = text.substr(90, 10);
  t.SchoolDiocese[rec] = storedDiocese(text);
  t.SchoolName[rec] = Left(t.SchoolNameText, 24);
  t.SchoolRegion[rec] = SchoolRegionLoaded(ValInt(Left(t.SchoolRegionText, 2)));
  // MaxSchool only grows here; saving a blank name never lowers it.
  if (!RTrim(t.SchoolName[rec]).empty() && rec > t.MaxSchool) t.MaxSchool = static_cast<Int>(rec);
}

void LoadSchool(Tournament& t) {
  int school = t.CurrentSchool;
  if (school < 401 || school > 800) return;
  int rec = school - 400;
  std::string text = openData(t, kSchoolFile).read(rec);
  SchoolRecord r = SchoolRecord::decode(text);
  t.SchoolNameText = r.name;
  t.SchoolRegionText = r.regionText;
  t.SchoolFeesText = Field(text, 27, 64);
  t.DebateEntryFee = r.fees[0];
  t.IeEntryFee = r.fees[1];
  t.TransportationFee = r.fees[2];
  t.BanquetFee = r.fees[3];
  t.SchoolCredit = r.fees[4];
  t.JudgingFee = r.fees[5];
  t.ChangeFee = r.fees[6];
  t.TotalFee = r.fees[7];
  t.SchoolDioceseText = Field(text, 91, 10);
  t.SchoolDiocese[rec] = storedDiocese(text);
}

void SaveTeamResults(Tournament& t, int team) {
  t.CurrentTeam = static_cast<Int>(team);
  SaveTeamResults(t);
}

void SaveTeamResults(Tournament& t) {
  int team = t.CurrentTeam;
  if (team < 1 || team > kMaxEntity) return;
  // The result record and the third-speaker record: both or neither.
  WriteTransaction save;
  openData(t, kPResultFile).write(team, EncodePrelimRecord(t, team));
  RecordFile third = openData(t, kSpeaker3File);
  // The tail is encoded afresh, but the first 24 characters are carried over from the file.
  std::string name = third.read(team).substr(0, 24);
  std::string rec = name + EncodeThirdSpeakerTail(t, team);
  third.write(team, rec);
  save.commit();
  t.ScratchTexts[1] = rec;
}

void SaveDebate(Tournament& t, int side1Team, int side2Team) {
  // Both teams of the debate, or neither.
  WriteTransaction save;
  // Each call moves CurrentTeam, so it ends as side2Team.
  SaveTeamResults(t, side1Team);
  SaveTeamResults(t, side2Team);
  save.commit();
}

void BuildElimSegment(Tournament& t) {
  int level = t.CurrentElimRound, debate = t.CurrentElimDebate, division = t.CurrentDivision;
  if (level < 1 || level > kMaxElimLevel || division < 1 || division > kMaxDivision || debate < 1 ||
      debate > kMaxElimDebate)
    return;
  std::string seg = EncodeElimSegment(t, level, division, debate);
  t.ScratchTexts[1] = seg;
  t.ScratchTexts[1 + division] = seg;
}

void SaveElimDebate(Tournament& t) {
  int level = t.CurrentElimRound, debate = t.CurrentElimDebate, division = t.CurrentDivision;
  if (level < 1 || level > kMaxElimLevel || debate < 1 || debate > kMaxElimDebate || division < 1 ||
      division > kMaxDivision)
    return;
  ElimPlace p = ElimPlaceOf(level, debate);
  if (p.record == 0) return;
  RecordFile f = openData(t, *p.file);
  std::string rec = f.read(p.record);
  // Slots 2 to 5 receive the segments of divisions 1 to 4. For division 3, BuildElimSegment then
  // overwrites slot 4 alone, so it must run after this split and before the slots are joined.
  for (int d = 1; d <= 4; ++d)
    t.ScratchTexts[1 + d] =
        rec.substr(static_cast<std::size_t>((d - 1) * p.segmentLength), static_cast<std::size_t>(p.segmentLength));
  BuildElimSegment(t);
  f.write(p.record, t.ScratchTexts[2] + t.ScratchTexts[3] + t.ScratchTexts[4] + t.ScratchTexts[5]);
}

void SaveOneElimDebate(Tournament& t, int level, int division, int debate) {
  const Int keptLevel = t.CurrentElimRound, keptDivision = t.CurrentDivision, keptDebate = t.CurrentElimDebate;
  std::array<std::string, 6> scratch;
  // SaveElimDebate uses slots 1 to 5 as workspace; element 0 of the copy stays unused so that the
  // indexes match.
  for (std::size_t i = 1; i < scratch.size(); ++i) scratch[i] = t.ScratchTexts[static_cast<int>(i)];
  auto restore = [&] {
    for (std::size_t i = 1; i < scratch.size(); ++i) t.ScratchTexts[static_cast<int>(i)] = scratch[i];
    t.CurrentElimRound = keptLevel;
    t.CurrentDivision = keptDivision;
    t.CurrentElimDebate = keptDebate;
  };
  t.CurrentElimRound = static_cast<Int>(level);
  t.CurrentDivision = static_cast<Int>(division);
  t.CurrentElimDebate = static_cast<Int>(debate);
  try {
    SaveElimDebate(t);
  } catch (...) {
    // The caller's selection must come back on a failed write too, before the error travels on.
    restore();
    throw;
  }
  restore();
}

void SaveAllElimDebates(Tournament& t) {
  static constexpr int kDebatesOfLevel[] = {0, 1, 2, 4, 8, 16, 32};
  int level = t.CurrentElimRound;
  // Another level gives 0: the loop is skipped and CurrentElimDebate keeps its value.
  int n = level >= 1 && level <= kMaxElimLevel ? kDebatesOfLevel[level] : 0;
  // Every debate of the level, or none.
  WriteTransaction save;
  for (int k = 1; k <= n; ++k) {
    t.CurrentElimDebate = static_cast<Int>(k);
    SaveElimDebate(t);
  }
  save.commit();
}

}  // namespace kalv
