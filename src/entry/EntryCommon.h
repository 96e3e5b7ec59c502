#pragma once
// Small shared helpers of the entry screens: list keys, settings read from
// TOURN.DAT lines, note records, external numbers and the fixed money formats.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/Tournament.h"

namespace kalv {

// The table of available judges or usable rooms: rows 0 "ALL Divisions",
// 1-4 "Division 1" to "Division 4"; columns 0-8 prelim rounds 1-9, 9-14
// elimination time blocks 1-6. Box txtRdCount(row * 15 + column).
using AvailabilityTable = std::array<std::array<int, 15>, 5>;

// A name-list key: the name without trailing blanks, blank-padded and cut
// to 47 characters, then the number right-aligned in 3 characters.
std::string NameListKey(const std::string& name, int number);
// The number held in the last three characters of a list key (a short or
// empty key reads as 0).
int ListKeyNumber(const std::string& key);
// The resumable search of the entry screens: numbers `start` to 400 are
// tested in order, `start` becoming 1 just before number 400 is tested; the
// first number that matches is returned and `start` moves past it (to 1
// after 400). Returns 0 when none matches.
int SearchOnFrom(std::int16_t& start, const std::function<bool(int)>& matches);

// The same search over the school records whose upper-cased name contains
// `upperText`; returns the record number (school number - 400) or 0.
int SearchSchoolNames(const Tournament& t, std::int16_t& start, const std::string& upperText);

// A stored name that marks a free number: blank after trimming.
bool IsBlankName(const std::string& name);

// The school lists of the school screens: the name list (SortList1, sorted)
// and the number list (SortList2) of every school whose name is neither
// blank nor "0", keyed by record number. Returns the count.
int BuildSchoolNameLists(Tournament& t);

// The division count the entry screens work with: DivisionCount kept within
// 1-4 (a tournament whose setup has not set it counts one division).
int EntryDivisionCount(const Tournament& t);
// The trimmed name of division 1-4 (TOURN.DAT lines 4-7); empty otherwise.
std::string DivisionName(const Tournament& t, int division);
// The name of region 1-9: the first 20 characters of TOURN.DAT line 20 +
// region, trimmed; empty for any other number.
std::string RegionName(const Tournament& t, int region);
// The matching-system letter of prelim round 1-9 of division 1-4 (TOURN.DAT line 10).
char RoundPlanLetter(const Tournament& t, int division, int round);
// The leading preset ("P") rounds of the division's round plan, 0-9; 8 at
// most while the quads hold round 9 (a division has no round 9 of its own
// beside them).
int PresetRoundCount(const Tournament& t, int division);
// The rounds of a division that judges and rooms are counted for: from
// round 1 on, each round lettered "H", "L" or "P"; the first other letter
// ends the count, and so does round 9 while the quads hold it.
int PairedRoundCount(const Tournament& t, int division);
// Whether the division is flighted (DivisionSettings item 6); false for a
// number outside 1-4.
bool IsFlighted(const Tournament& t, int division);
// The format letter (TOURN.DAT line 8 column 4).
char EntryFormat(const Tournament& t);

// An external (web upload) number as stored: the whole number without
// blanks, left-justified and cut to `width`; "0" when there is none.
std::string ExternalIdText(double id, int width);
// The web-number label of a screen: the number when above 0, else empty.
std::string ExternalIdLabel(double id);

// A note record from the eight round boxes and the note box.
std::string NoteRecordFromBoxes(const std::array<bool, 8>& rounds, const std::string& text);
// The round boxes and the trimmed text (characters 9-240) of a note record.
void NoteRecordToBoxes(const std::string& record, std::array<bool, 8>& rounds, std::string& text);

// Reads a decimal number as far as it goes: leading blanks skipped, a sign,
// digits with blanks between them ignored, one point; with `skipCommas`
// commas are passed over too. A text that does not begin with a number
// reads as 0. Independent of the machine's locale.
double ReadDecimal(std::string_view s, bool skipCommas = false);
// An amount in the fixed currency form "$#,##0.00" ("-$5.00" when negative),
// whatever the machine's locale.
std::string FormatMoney(double v);
// A number in the form " ###0.00": a leading blank, at least one integer
// digit and two decimals.
std::string FormatFixed2(double v);

}  // namespace kalv
