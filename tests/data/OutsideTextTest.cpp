/*
 * Checks how bytes from an outside file become Windows-1252 text, and how the first line with a
 * byte that is not text is reported. ReadOutsideText goes by a leading mark for UTF-16 or UTF-8;
 * without one, the bytes themselves decide between UTF-8 and Windows-1252. Its result carries the
 * text and the bad line, from which ok() and NotTextReason follow, and also gives the last line
 * that has no line end. A letter the code page lacks becomes a question mark and is no error,
 * while a sequence that cannot be decoded ends the text with a NUL.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/OutsideText.h"

namespace kalv {
namespace {

// The strings are std::string because many cases hold NUL bytes. badLine counts from 1, and 0
// means that every byte is text.
struct OutsideTextCase {
  const char* name;
  std::string bytes;
  std::string text;
  int badLine;
};

TEST(OutsideText, DecodesAndFindsBytesThatAreNotText) {
  using namespace std::string_literals;
  // The s suffix keeps the bytes after an embedded NUL, where a plain literal would stop. Marks
  // stand in a literal of their own because a hex escape takes in every hex digit that follows, so
  // the A after \xFE would become part of it. CR LF counts as one line end and a lone CR or LF as
  // one too.
  const OutsideTextCase cases[] = {
      {"plain", "a;1\r\nb;2\r\n", "a;1\r\nb;2\r\n", 0},
      {"tab kept", "a\tb\n", "a\tb\n", 0},
      {"empty", "", "", 0},
      {"Windows-1252 letters", "Caf\xE9\n", "Caf\xE9\n", 0},
      {"NUL on line 2", "a\r\nCen\0tral\r\n"s, "a\r\nCen\0tral\r\n"s, 2},
      {"control on line 3, LF ends", "a\nb\nc\x01\n", "a\nb\nc\x01\n", 3},
      {"CR alone ends a line", "a\rb\x02", "a\rb\x02", 2},
      {"DEL", "a\x7F", "a\x7F", 1},
      {"DOS end mark dropped", "a\r\n\x1A", "a\r\n", 0},
      {"end mark inside", "a\x1A\r\nb", "a\x1A\r\nb", 1},
      {"UTF-16 LE",
       "\xFF\xFE"
       "A\0l\0p\0h\0a\0\r\0\n\0\xE9\0"s,
       "Alpha\r\n\xE9", 0},
      {"UTF-16 BE",
       "\xFE\xFF"
       "\0A\0;\x20\xAC"s,
       "A;\x80", 0},
      {"UTF-16 with a letter outside the code page",
       "\xFF\xFE"
       "\x16\x04"s,
       "?", 0},
      {"UTF-16 cut mid-character",
       "\xFF\xFE"
       "A\0B"s,
       "A\0"s, 1},
      {"UTF-16 holding a NUL",
       "\xFF\xFE"
       "A\0\n\0\0\0"s,
       "A\n\0"s, 2},
      {"UTF-16 with a letter beyond 16 bits",
       "\xFF\xFE"
       "A\0\x3D\xD8\x00\xDE"s,
       "A?", 0},
      {"UTF-8 with its mark",
       "\xEF\xBB\xBF"
       "Caf\xC3\xA9;1\r\n\xE2\x82\xAC 5\r\n",
       "Caf\xE9;1\r\n\x80 5\r\n", 0},
      {"UTF-8 with letters outside the code page",
       "\xEF\xBB\xBF"
       "\xD0\x96;\xF0\x9F\x98\x80;\xE4\xB8\xAD",
       "?;?;?", 0},
      {"UTF-8, the mark alone", "\xEF\xBB\xBF", "", 0},
      {"UTF-8 cut mid-character",
       "\xEF\xBB\xBF"
       "A\r\n\xE2\x82",
       "A\r\n\0"s, 2},
      {"UTF-8 holding a byte that is no UTF-8",
       "\xEF\xBB\xBF"
       "A\nB\nCaf\xE9\n",
       "A\nB\nCaf\0"s, 3},
      {"UTF-8 holding an encoded surrogate",
       "\xEF\xBB\xBF"
       "A\xED\xA0\x80"s,
       "A\0"s, 1},
      {"UTF-8 holding a NUL",
       "\xEF\xBB\xBF"
       "A\n\0"s,
       "A\n\0"s, 2},
      // Without a mark: UTF-8 when every byte above 127 belongs to a
      // well-formed character of it and there is at least one; Windows-1252 otherwise.
      {"no mark, UTF-8", "Caf\xC3\xA9 101\r\n\xE2\x82\xAC 5\r\n", "Caf\xE9 101\r\n\x80 5\r\n", 0},
      {"no mark, UTF-8 with letters outside the code page", "\xD0\x96;\xF0\x9F\x98\x80;Caf\xC3\xA9", "?;?;Caf\xE9", 0},
      {"no mark, UTF-8 with a mark inside", "Caf\xC3\xA9\xEF\xBB\xBF", "Caf\xE9?", 0},
      {"no mark, UTF-8 with the DOS end mark", "Caf\xC3\xA9\r\n\x1A", "Caf\xE9\r\n", 0},
      {"no mark, UTF-8 holding a NUL", "Caf\xC3\xA9\r\nA\0B\r\n"s, "Caf\xE9\r\nA\0B\r\n"s, 2},
      {"no mark, UTF-8 holding a control byte", "A\r\nB\r\nCaf\xC3\xA9\x01", "A\r\nB\r\nCaf\xE9\x01", 3},
      {"no mark, a Windows-1252 letter beside UTF-8", "Caf\xC3\xA9 Caf\xE9", "Caf\xC3\xA9 Caf\xE9", 0},
      {"no mark, UTF-8 cut mid-character", "Caf\xC3\xA9\r\n\xE2\x82", "Caf\xC3\xA9\r\n\xE2\x82", 0},
      {"no mark, an overlong form", "A\xC0\xAF", "A\xC0\xAF", 0},
      {"no mark, an encoded surrogate", "A\xED\xA0\x80", "A\xED\xA0\x80", 0},
      {"no mark, Windows-1252 letters in pairs", "\xC9t\xE9 \xC3\xA0", "\xC9t\xE9 \xC3\xA0", 0},
      {"no mark, ASCII alone", "Cafe 101\r\n", "Cafe 101\r\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OutsideText t = ReadOutsideText(c.bytes);
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.badLine, c.badLine);
    // ok() must agree with badLine in every case, so a question mark in the text does not make it
    // false.
    EXPECT_EQ(t.ok(), c.badLine == 0);
  }
  EXPECT_EQ(NotTextReason(ReadOutsideText("a\n\0"s)), "holds a byte that is not text (line 2)");
}

// The last line of a file that stops inside it, without a line end: where a
// download that broke off leaves its last line.
TEST(OutsideText, TheLastLineWithoutItsLineEnd) {
  // Blanks count as an unended line and are returned untrimmed, while a lone CR ends a line just
  // as CR LF does.
  const std::pair<std::string, std::string> cases[] = {
      {"a\r\nb", "b"}, {"a\r\n", ""}, {"a\rb\r", ""}, {"a\nb", "b"}, {"abc", "abc"}, {"", ""}, {"a\r\n  ", "  "},
  };
  for (const auto& [bytes, last] : cases) EXPECT_EQ(ReadOutsideText(bytes).unendedLastLine(), last) << bytes;
}

}  // namespace
}  // namespace kalv
