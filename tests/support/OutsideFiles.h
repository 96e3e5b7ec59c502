#pragma once
// A good file from outside as editors, spreadsheets and web downloads save
// it: as UTF-16 or UTF-8 with a byte-order mark, as UTF-8 without one, with
// its lines ended by a carriage return, a line feed or both. Every reader of
// outside files takes each of them as the text it holds; a reader's good
// file holds a Windows-1252 letter that the reader keeps, so that its UTF-8
// differs from it.

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "data/Win1252.h"

namespace kalv::test {

// A file's bytes as a Windows editor saves "Unicode": UTF-16 little-endian
// with its byte-order mark (the bytes are taken as Latin letters).
inline std::string Utf16Le(const std::string& bytes) {
  std::string out = "\xFF\xFE";
  for (char c : bytes) {
    out.push_back(c);
    out.push_back('\0');
  }
  return out;
}

// Data text (Windows-1252) in UTF-8 without a byte-order mark, as most
// editors and spreadsheets save "UTF-8" today.
inline std::string Utf8WithoutMark(const std::string& text) {
  const QByteArray utf8 = toQt(text).toUtf8();
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// Data text (Windows-1252) as a Windows editor or spreadsheet saves
// "UTF-8": the byte-order mark EF BB BF, then the text in UTF-8.
inline std::string Utf8WithMark(const std::string& text) { return "\xEF\xBB\xBF" + Utf8WithoutMark(text); }

// The text with each of its line ends (CR LF, CR alone or LF alone) made `end`.
inline std::string WithLineEnds(const std::string& text, const std::string& end) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += end;
    } else {
      out += text[i];
    }
  }
  return out;
}

struct SavedFile {
  std::string what;
  std::string bytes;
};

// The ways of saving a good file that a reader must read as that file.
inline std::vector<SavedFile> SavedAsEditorsDo(const std::string& good) {
  return {
      {"UTF-16 with its byte-order mark", Utf16Le(good)},
      {"UTF-8 with its byte-order mark", Utf8WithMark(good)},
      {"UTF-8 without a byte-order mark", Utf8WithoutMark(good)},
      {"lines ended by a line feed alone", WithLineEnds(good, "\n")},
      {"lines ended by a carriage return alone", WithLineEnds(good, "\r")},
      {"lines ended by a carriage return and a line feed", WithLineEnds(good, "\r\n")},
  };
}

// A good file saved as UTF-8 with its mark, whose download broke off in the
// middle of the last character (an "é" added at its end).
inline std::string Utf8CutInsideACharacter(const std::string& good) {
  const std::string whole = Utf8WithMark(good + "\xE9");
  return whole.substr(0, whole.size() - 1);
}

}  // namespace kalv::test
