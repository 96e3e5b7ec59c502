#pragma once
// Field codecs of the data files: how numbers and texts are read from and
// written to fixed columns of records and settings lines.

#include <cstdint>
#include <string>
#include <string_view>

namespace kalv {

// Numeric value of a text: its leading number, blanks skipped; a blank or
// non-numeric text is 0.
double Val(std::string_view s);
// Whole number nearest to v, halves to the even number, kept within 16 bits.
std::int16_t CInt(double v);
// CInt(Val(s)).
std::int16_t ValInt(std::string_view s);

// Decimal text of a whole number with a leading blank when not negative.
std::string Str(long long v);
// Decimal text of a single-precision number as the tables print it: at most
// seven significant digits, no trailing zeros, no leading zero before the
// point, a leading blank when not negative.
std::string StrSingle(float v);
// The same for double precision (fifteen significant digits).
std::string StrDouble(double v);

// Left (n): the text blank-padded on the right to n characters, cut after n.
std::string Left(std::string_view s, int n);
// Right (n): the number's decimal text, blank-padded on the left, last n characters.
std::string RightNum(long long v, int n);
// The text blank-padded on the left, last n characters.
std::string RightText(std::string_view s, int n);
// R3: a number right-aligned in three characters.
inline std::string R3(long long v) { return RightNum(v, 3); }
// D1: the last character of the number's decimal text.
std::string D1(long long v);
// P5: speaker points left-aligned in five characters.
std::string P5(float v);
// Money (8): the value left-justified in eight characters with its sign column.
std::string Money8(float v);

// Columns col..col+len-1 (1-based) of a record; missing columns read as blanks.
std::string Field(std::string_view rec, int col, int len);
// The same columns as a view into the record (shorter where the record ends).
inline std::string_view FieldView(std::string_view rec, int col, int len) {
  if (col < 1 || len <= 0 || static_cast<std::size_t>(col - 1) >= rec.size()) return {};
  return rec.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(len));
}
// One character at column col (1-based), blank when beyond the end.
inline char Col(std::string_view rec, int col) {
  return col < 1 || static_cast<std::size_t>(col) > rec.size() ? ' ' : rec[static_cast<std::size_t>(col - 1)];
}

std::string Trim(std::string_view s);
std::string RTrim(std::string_view s);
std::string LTrim(std::string_view s);
std::string UCase(std::string_view s);
std::string Spaces(int n);
// The text a number would show in a plain text box (no leading blank).
std::string CStr(long long v);

}  // namespace kalv
