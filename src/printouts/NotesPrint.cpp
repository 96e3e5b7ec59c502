/*
 * Prints the stored notes of one kind as a single portrait document. PrintNotes picks the note
 * table, the name table and the last number by kind, then walks the numbers upward and lets
 * NoteSelected decide which records appear. Each entry starts with the name and its label, and
 * printNoteText carries on from wherever that left the cursor. The room left on the page is tested
 * only once a whole note has been printed.
 */
#include "printouts/NotesPrint.h"

#include <algorithm>

#include "data/Codec.h"
#include "printouts/RegPrintShared.h"

namespace kalv {

namespace {

// Leaves the printer in Arial 10, not bold, which is the font the notes below it are measured and
// printed in.
void heading(Tournament& t, Printer& p, const char* title, const std::string& suffix, const NotesOptions& o) {
  const double W = p.width();
  p.setFontName("Arial");
  p.setFontBold(true);
  p.setFontSize(14);
  p.setCurrentX(0.025 * W);
  p.printLine(UCase(Trim(t.TournLines[1])) + title);
  p.setFontSize(10);
  p.setCurrentX(0.025 * W);
  p.printLine(RegDateText(o.now) + " -- " + RegTimeText(o.now) + suffix);
  p.setFontBold(false);
  p.printLine();
  p.printLine();
}

std::string label(const Tournament& t, NotesKind kind, int n) {
  switch (kind) {
    case NotesKind::Teams: {
      const TeamSpeakerNames names = ReadTeamSpeakerNames(t, n);
      return " (" + names.first + (names.second.empty() ? std::string() : "/" + names.second) + ")";
    }
    case NotesKind::Judges: {
      // School numbers start at 401 while the name table starts at 1, so 401 reads SchoolName[1]
      // and 800 reads SchoolName[400]. A judge with a number outside that range gets no label.
      const int school = t.JudgeSchool[n];
      return school >= 401 && school <= 800 ? " (" + Trim(t.SchoolName[school - 400]) + ")" : std::string();
    }
    case NotesKind::Rooms: break;
  }
  return std::string();
}

// The note text on the line of its name: a line ends at the first blank
// printed past 90 % of the width, and the next goes on at 5 %. A run of text
// without blanks is broken at the right edge of the page.
void printNoteText(Printer& p, const std::string& text) {
  const double W = p.width();
  std::string chunk;
  double startX = p.currentX();
  auto endLine = [&] {
    p.setCurrentX(startX);
    p.printLine(chunk);
    chunk.clear();
    startX = 0.05 * W;
  };
  for (char c : text) {
    // The line is ended before the character that would cross the right edge. The test for an
    // empty chunk keeps a blank line from being printed when there is nothing to flush yet.
    if (!chunk.empty() && startX + p.textWidth(chunk + c) > W) endLine();
    chunk += c;
    if (c == ' ' && startX + p.textWidth(chunk) > 0.9 * W) endLine();
  }
  p.setCurrentX(startX);
  p.printLine(chunk);
}

}  // namespace

bool NoteSelected(const std::string& record, const NotesOptions& o) {
  // A record of 8 characters or fewer counts as having no text. PrintNotes relies on this test
  // before it calls substr(8), which would throw on a record shorter than 8.
  if (Trim(record.size() > 8 ? std::string_view(record).substr(8) : std::string_view()).empty()) return false;
  if (!o.limitToRound) return true;
  // The column number is the round number: a note marked for round 3 has '1' in column 3.
  return o.round >= 1 && o.round <= 8 && Col(record, o.round) == '1';
}

void PrintNotes(Tournament& t, Printer& p, NotesKind kind, const NotesOptions& o) {
  const char* title = kind == NotesKind::Teams    ? " CONTESTANT NOTES"
                      : kind == NotesKind::Judges ? " JUDGE NOTES"
                                                  : " ROOM NOTES";
  const auto& notes = kind == NotesKind::Teams ? t.TeamNotes : kind == NotesKind::Judges ? t.JudgeNotes : t.RoomNotes;
  const auto& names = kind == NotesKind::Teams ? t.TeamName : kind == NotesKind::Judges ? t.JudgeName : t.RoomName;
  // The clamp keeps the loop inside the entity tables; a negative maximum becomes 0 and prints no
  // notes.
  const int last = std::clamp<int>(kind == NotesKind::Teams    ? t.MaxTeam
                                   : kind == NotesKind::Judges ? t.MaxJudge
                                                               : t.MaxRoom,
                                   0, kMaxEntity);
  const std::string suffix = o.limitToRound ? " -- ROUND: " + CStr(o.round) : std::string();

  p.setOrientation(Orientation::Portrait);
  p.printLine();
  heading(t, p, title, suffix, o);
  const double W = p.width(), H = p.height();
  for (int n = 1; n <= last; ++n) {
    const std::string& record = notes[n];
    if (!NoteSelected(record, o)) continue;
    p.setCurrentX(0.025 * W);
    p.printInline(Trim(names[n]) + label(t, kind, n) + " -- ");
    printNoteText(p, RTrim(record.substr(8)));
    p.printLine();
    // On a page 1000 units high, a note that ends below 850 is followed by a new page.
    if (p.currentY() > 0.85 * H) {
      p.newPage();
      heading(t, p, title, std::string(), o);
    }
  }
  p.endDoc();
}

}  // namespace kalv
