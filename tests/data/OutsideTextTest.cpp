#include <gtest/gtest.h>

#include <string>

#include "data/OutsideText.h"

namespace kalv {
namespace {

struct OutsideTextCase {
  const char* name;
  std::string bytes;
  std::string text;
  int badLine;
};

TEST(OutsideText, DecodesAndFindsBytesThatAreNotText) {
  using namespace std::string_literals;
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OutsideText t = ReadOutsideText(c.bytes);
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.badLine, c.badLine);
    EXPECT_EQ(t.ok(), c.badLine == 0);
  }
  EXPECT_EQ(NotTextReason(ReadOutsideText("a\n\0"s)), "holds a byte that is not text (line 2)");
}

}  // namespace
}  // namespace kalv
