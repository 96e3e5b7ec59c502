#pragma once
// The notes printouts: the notes kept on teams, judges and rooms, each kind
// as a document of its own, all notes or those marked for one round.

#include <QDateTime>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

enum class NotesKind { Teams, Judges, Rooms };

struct NotesOptions {
  bool limitToRound = false;
  int round = 1;  // the round the notes must be marked for (1-8)
  QDateTime now;
};

// Whether a note record is printed: its text (columns 9-240) is not blank
// and, with the limit, the note is marked for the round (rounds 1-8; no note
// carries a mark for round 9).
bool NoteSelected(const std::string& record, const NotesOptions& o);

// Prints one kind of notes as one document and ends it.
void PrintNotes(Tournament& t, Printer& p, NotesKind kind, const NotesOptions& o);

}  // namespace kalv
