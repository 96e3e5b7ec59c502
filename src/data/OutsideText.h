#pragma once
// Text files from outside the program (imports, uploads, returned sheets)
// before any reader parses them. Such a file comes by e-mail, from the web
// or from another program's editor; a wrong pick or a cut-off download shows
// as bytes no text file of these kinds holds.

#include <string>
#include <string_view>

namespace kalv {

struct OutsideText {
  // The file as data text (one byte per character, Windows-1252).
  std::string text;
  // 1-based line of the first byte that cannot be text (a NUL or another
  // control character but tab, CR and LF); 0 when there is none.
  int badLine = 0;
  bool ok() const { return badLine == 0; }
  // The last line when the file stops inside it, with no line end after it
  // (where a download that broke off leaves it); empty otherwise.
  std::string_view unendedLastLine() const;
};

// A file that starts with a UTF-16 byte-order mark (a Windows editor's
// "Unicode") or the UTF-8 one (its "UTF-8", and a spreadsheet's) is decoded
// without the mark and brought to Windows-1252 (a character with no byte
// there becomes "?"); a file cut off in the middle of a character, or UTF-8
// holding a byte no character of it has, holds a byte that is not text from
// there on. A file without a mark that is well-formed UTF-8 throughout and
// holds at least one character of more than one byte (as most editors and
// spreadsheets save today) is decoded as UTF-8 the same way. Other files
// are taken as they are, as Windows-1252. One end-of-file mark (Ctrl-Z) as
// the very last byte, as old DOS editors write, is dropped.
OutsideText ReadOutsideText(std::string_view bytes);

// The usual reason for refusing such a file: "holds a byte that is not text
// (line N)".
std::string NotTextReason(const OutsideText& t);

// The reason for refusing a file whose end shows that it was cut off (a
// sheet without its end line, a last line that stops inside an entry):
// "ends before its last line, so it may have been cut off".
std::string CutOffReason();

}  // namespace kalv
