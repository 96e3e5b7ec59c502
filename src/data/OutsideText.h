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
};

// A file that starts with a UTF-16 byte-order mark (a Windows editor's
// "Unicode") is decoded and brought to Windows-1252 (a character with no
// byte there becomes "?"); other files are taken as they are. One end-of-file
// mark (Ctrl-Z) as the very last byte, as old DOS editors write, is dropped.
OutsideText ReadOutsideText(std::string_view bytes);

// The usual reason for refusing such a file: "holds a byte that is not text
// (line N)".
std::string NotTextReason(const OutsideText& t);

}  // namespace kalv
