// Text forms of the standings figures.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "standings/NumberText.h"

namespace kalv::standings {
namespace {

TEST(NumberText, DecimalForms) {
  using F = NumberForm;
  struct Case {
    float value;
    int decimals;
    F form;
    const char* text;
  } cases[] = {
      // Rounded to hundredths, halves of exact values to even.
      {123.45f, 2, F::Rounded, "  123.45"},
      {9875.55f, 2, F::Rounded, " 9875.55"},
      {301.5f, 2, F::Rounded, "  301.50"},
      {0.5f, 2, F::Rounded, "    0.50"},
      {76.66667f, 2, F::Rounded, "   76.67"},
      {0.125f, 2, F::Rounded, "    0.12"},
      {0.375f, 2, F::Rounded, "    0.38"},
      {-0.004f, 2, F::Rounded, "    0.00"},
      {1.23f, 3, F::Rounded, "   1.230"},
      {-0.57f, 3, F::Rounded, "  -0.570"},
      {10054.0f, 2, F::Rounded, "10054.00"},
      {123456.5f, 2, F::Rounded, "23456.50"},
      // Cut, with a zero before the point of a positive figure below one.
      {76.66667f, 2, F::CutWithZero, "   76.66"},
      {301.0f, 2, F::CutWithZero, "  301.00"},
      {0.5f, 2, F::CutWithZero, "    0.50"},
      {-0.5f, 2, F::CutWithZero, "    -.50"},
      {1234.567f, 2, F::CutWithZero, " 1234.56"},
      {0.35f, 3, F::CutWithZero, "   0.350"},
      {-0.35f, 3, F::CutWithZero, "   -.350"},
      {0.0f, 3, F::CutWithZero, "   0.000"},
      {0.0f, 2, F::CutWithZero, "    0.00"},
      // Cut, no zero before the point.
      {812.0f, 2, F::Cut, "  812.00"},
      {1234.5f, 2, F::Cut, " 1234.50"},
      {7640.667f, 2, F::Cut, " 7640.66"},
      {-12.25f, 2, F::Cut, "  -12.25"},
      {0.5f, 2, F::Cut, "     .50"},
      {10049.5f, 2, F::Cut, "10049.50"},
      {27.333334f, 2, F::Cut, "   27.33"},
      {-3.5f, 2, F::Cut, "   -3.50"},
      {9999.0f - 27.333334f, 2, F::Cut, " 9971.66"},
      {9999.0f - 1312.333f, 2, F::Cut, " 8686.66"},
      {9999.0f - 1312.339f, 2, F::Cut, " 8686.66"},
      {2.0f, 3, F::Cut, "   2.000"},
      {-1.24f, 3, F::Cut, "  -1.240"},
      {0.25f, 3, F::Cut, "    .250"},
      {-0.01f, 3, F::Cut, "   -.010"},
      {2.9802322e-08f, 2, F::Cut, "     .00"},  // never an exponent
      {-0.0001f, 2, F::Cut, "    -.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecimalText(c.value, c.decimals, c.form), c.text) << c.value << " form " << static_cast<int>(c.form);
}

TEST(NumberText, PlainTextHasSevenDigitsAndNoExponent) {
  struct Case {
    float value;
    bool zero;
    const char* text;
  } cases[] = {
      {27.333334f, false, "27.33333"},
      {0.5f, false, ".5"},
      {0.5f, true, "0.5"},
      {-0.35f, true, "-.35"},
      {301.0f, true, "301"},
      {12345678.0f, false, "12345680"},
      {0.0f, true, "0"},
      {1e-5f, true, "0.00001"},
      {9999.99f, false, "9999.99"},
      {100.0f, false, "100"},
      {0.001f, false, ".001"},
      {999999.94f, false, "999999.9"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainText(c.value, c.zero), c.text) << c.value;
}

TEST(NumberText, HundredthsDownAndRecordPiece) {
  struct Case {
    float value, down;
  } cases[] = {{27.356f, 27.35f}, {-0.561f, -0.57f}, {1.236f, 1.23f},     {75.999f, 75.99f},
               {0.29f, 0.28f},    {-0.001f, -0.01f}, {83.0f / 3, 27.66f}, {0.0f, 0.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(HundredthsDown(c.value), c.down) << c.value;
  // A mean is cut from its product held in single precision: a mean of
  // exactly 26.8 keeps its last hundredth.
  struct Mean {
    float mean, cut;
  } means[] = {{27.356f, 27.35f},   {75.999f, 75.99f},   {27.456f, 27.45f}, {26.8f, 26.8f},
               {134.0f / 5, 26.8f}, {83.0f / 3, 27.66f}, {5.0f / 3, 1.66f}, {0.0f, 0.0f}};
  for (const auto& m : means) EXPECT_FLOAT_EQ(CutAverage(m.mean), m.cut) << m.mean;
  EXPECT_EQ(RecordPiece(0), "10");
  EXPECT_EQ(RecordPiece(2), "12");
  EXPECT_EQ(RecordPiece(18), "28");
  EXPECT_EQ(SignedText(94), " 94");
  EXPECT_EQ(SignedText(-63), "-63");
}

// The eight-character texts against their definitions over a sweep of
// figures of every size: a cut text is the plain text cut (or filled with
// zeros) after its decimals, a rounded text the figure rounded to
// hundredths, halves to even; either keeps its last eight characters,
// blank-filled on the left.
TEST(NumberText, DecimalFormsFollowTheirDefinitions) {
  auto lastEight = [](const std::string& s) {
    return s.size() >= 8 ? s.substr(s.size() - 8) : std::string(8 - s.size(), ' ') + s;
  };
  auto cut = [&](float v, int decimals, bool zeroBeforePoint) {
    std::string text = PlainText(v, zeroBeforePoint);
    std::size_t point = text.find('.');
    if (point == std::string::npos) {
      point = text.size();
      text += '.';
    }
    text.resize(point + 1 + static_cast<std::size_t>(decimals), '0');
    return lastEight(text);
  };
  auto rounded = [&](float v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    std::string s = text;
    if (s == "-0.00") s = "0.00";
    if (decimals == 3) s += '0';
    return lastEight(s);
  };
  std::vector<float> values = {0.0f, -0.0f, 1e-3f, 9.999999e6f, 1e7f, 99999.995f, -9999.995f, 0.005f, -0.005f};
  std::uint32_t bits = 1;
  for (int i = 0; i < 60000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    float v;
    std::memcpy(&v, &bits, sizeof v);
    values.push_back(v);
    values.push_back(static_cast<float>(static_cast<int>(bits % 2000000u) - 1000000) / 100.0f);  // hundredths
    values.push_back(static_cast<float>(bits % 4000000u) / 64.0f);                               // binary fractions
  }
  for (float v : values)
    for (int decimals : {2, 3}) {
      ASSERT_EQ(DecimalText(v, decimals, NumberForm::Cut), cut(v, decimals, false)) << v;
      ASSERT_EQ(DecimalText(v, decimals, NumberForm::CutWithZero), cut(v, decimals, true)) << v;
      if (std::isfinite(v) && std::fabs(v) < 1e15f)
        ASSERT_EQ(DecimalText(v, decimals, NumberForm::Rounded), rounded(v, decimals)) << v;
    }
}

}  // namespace
}  // namespace kalv::standings
