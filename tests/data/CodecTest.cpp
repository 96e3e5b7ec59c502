/*
 * Pins down the text forms that numbers and strings take in fixed-width data fields, and how they
 * are read back. Most tests run a table of inputs against exact expected strings, blanks included,
 * because a field's width is part of its format. The writers and Val are also run as a pair, to
 * show what a value keeps after a round trip.
 */
#include <gtest/gtest.h>

#include "data/Codec.h"
#include "data/Win1252.h"

namespace kalv::test {

// Every byte of data text goes to the screen and back unchanged, the five
// bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) too; a
// character with no byte becomes "?".
TEST(Codec, EveryByteComesBackFromTheScreen) {
  std::string all;
  // Starts at 1, so the zero byte is not covered.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(fromQt(toQt(all)), all);
  EXPECT_EQ(fromQt(QString::fromUtf8("\u20AC \u0081 \u4E2D")), "\x80 \x81 ?");
}

// Blanks are skipped even between digits, so "1 2" gives 12; reading stops at the first character
// that cannot continue the number, so "3.2.1" gives 3.2.
TEST(Codec, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},       {"   ", 0}, {"abc", 0},      {"12", 12},  {"  12  ", 12}, {"1 2", 12},
      {"12abc", 12}, {"-7", -7}, {" 27.5", 27.5}, {".5", 0.5}, {"3.2.1", 3.2}, {"1E3", 1000},
      {"2E", 2},     {"  0", 0}, {"Y", 0},        {"+4", 4},   {"99.5", 99.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

// Out-of-range input is held at the 16-bit limits: 1e9 gives 32767.
TEST(Codec, CIntRoundsHalvesToEven) {
  struct Case {
    double in;
    int out;
  } cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},  {3.5, 4},     {-0.5, 0},
               {-1.5, -2}, {2.49, 2}, {2.51, 3}, {1e9, 32767}, {-1e9, -32768}};
  for (const auto& c : cases) EXPECT_EQ(CInt(c.in), c.out) << c.in;
  EXPECT_EQ(ValInt(" 2.5"), 2);
  EXPECT_EQ(ValInt("junk"), 0);
}

// The first place belongs to the sign, blank unless negative, and a zero before the point is
// dropped.
TEST(Codec, NumberTexts) {
  EXPECT_EQ(Str(7), " 7");
  EXPECT_EQ(Str(-7), "-7");
  EXPECT_EQ(StrSingle(27.3f), " 27.3");
  EXPECT_EQ(StrSingle(27.25f), " 27.25");
  EXPECT_EQ(StrSingle(0.5f), " .5");
  EXPECT_EQ(StrSingle(-0.5f), "-.5");
  EXPECT_EQ(StrSingle(0.0f), " 0");
  EXPECT_EQ(StrSingle(12.5f), " 12.5");
  EXPECT_EQ(StrSingle(99.5f), " 99.5");
}

// Numbers too wide for R3 and D1 keep their last digits, so 1234 becomes "234". Field counts
// positions from 1 and pads with blanks past the end.
TEST(Codec, FieldEncodings) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {R3(0), "  0"},
      {R3(7), "  7"},
      {R3(145), "145"},
      {R3(1234), "234"},
      {R3(-5), " -5"},
      {D1(0), "0"},
      {D1(12), "2"},
      {D1(-3), "3"},
      {P5(27.5f), " 27.5"},
      {P5(28.0f), " 28  "},
      {P5(0.0f), " 0   "},
      {P5(99.5f), " 99.5"},
      {P5(27.25f), " 27.2"},
      {P5(27.3f), " 27.3"},
      {Money8(25.0f), " 25     "},
      {Money8(12.5f), " 12.5   "},
      {Money8(-3.0f), "-3      "},
      {Money8(0.0f), " 0      "},
      {Left("abc", 5), "abc  "},
      {Left("abcdef", 3), "abc"},
      {RightNum(12, 5), "   12"},
      {RightText("12", 5), "   12"},
      {Field("abcdef", 5, 4), "ef  "},
      {Field("abc", 9, 2), "  "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Codec, PointsSurviveAWriteAndARead) {
  for (float p : {27.25f, 27.3f, 99.5f, 28.0f, 0.0f, 29.5f, 30.0f}) {
    // Narrowed to float before comparing, since 27.3 as a double differs from 27.3f.
    float back = static_cast<float>(Val(P5(p)));
    float want = p == 27.25f ? 27.2f : p;
    EXPECT_EQ(back, want) << p;
  }
  EXPECT_EQ(Val(Money8(-3.0f)), -3.0);
}

TEST(Codec, TrimAndCase) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(RTrim("  a  "), "  a");
  EXPECT_EQ(UCase("proceed"), "PROCEED");
  EXPECT_EQ(UCase("\xe9t\xe9"), "\xc9T\xc9");
}

}  // namespace kalv::test
