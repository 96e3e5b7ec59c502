#pragma once
// Text forms of the standings figures: the display values of the tie-break
// columns and the pieces of the sort keys.

#include <string>

namespace kalv::standings {

// How a figure becomes decimal text.
enum class NumberForm {
  // Rounded to two decimals (halves to even), a digit before the point:
  // "0.50", "-0.57", "301.50".
  Rounded,
  // The figure's plain text (seven significant digits) cut, not rounded,
  // after the decimals; a zero before the point of a positive figure below
  // one but none before that of a negative one: "0.50", "-.35".
  CutWithZero,
  // As CutWithZero, with no zero before the point at all: ".50", "-.35".
  Cut,
};

// The figure with two decimals (three for decimals == 3), blank-padded on the
// left to eight characters; a longer text keeps its last eight. A rounded
// three-decimal text is the two-decimal text with a 0 appended.
std::string DecimalText(float v, int decimals, NumberForm form);
// The same eight characters written to out[0..7], for keys built in place.
void DecimalChars(float v, int decimals, NumberForm form, char* out);

// The plain decimal text of a single-precision figure: at most seven
// significant digits (rounded to seven), no exponent, a minus sign when
// negative, no trailing zeros and no point when nothing follows it; with
// zeroBeforePoint a positive figure below one keeps one 0 before the point.
std::string PlainText(float v, bool zeroBeforePoint);

// The signed text of a whole number: a blank (or the minus sign) and its digits.
std::string SignedText(long long v);
// The text of a whole number written to out (room for 20 characters): its
// signed text, or with signPlace false its plain text (a minus sign when
// negative, else the digits alone). Returns the length.
int WholeChars(long long v, bool signPlace, char* out);

// The record piece of a key: the team's losses plus 10 as two digits.
std::string RecordPiece(int losses);
// The same two characters written to out[0..1].
void RecordChars(int losses, char* out);

// The figure rounded down to whole hundredths (27.356 gives 27.35, -0.561
// gives -0.57), worked on the exact single-precision value: 0.29, held as
// 0.28999999, gives 0.28. The judge variance is floored so.
float HundredthsDown(float v);

// A mean cut to hundredths: the mean times 100, held in single precision,
// rounded down (27.356 gives 27.35, 75.999 gives 75.99; a mean of exactly
// 26.8 stays 26.8). The speakers' averages are cut so.
float CutAverage(float mean);

}  // namespace kalv::standings
