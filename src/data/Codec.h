#pragma once
// Field codecs of the data files: how numbers and texts are read from and
// written to fixed columns of records and settings lines.

#include <cstdint>
#include <string>
#include <string_view>

namespace kalv {

// Numeric value of a text: its leading number, blanks skipped; a blank or
// non-numeric text is 0.
double ValSlow(std::string_view s);
// The usual field (blanks, digits, a point and digits, blanks) is read inline.
inline double Val(std::string_view s) {
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  unsigned long long m = 0;
  int digits = 0, scale = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9') {
    m = m * 10 + static_cast<unsigned>(s[i++] - '0');
    ++digits;
  }
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
      m = m * 10 + static_cast<unsigned>(s[i++] - '0');
      ++digits;
      ++scale;
    }
  }
  while (i < n && s[i] == ' ') ++i;
  if (i != n || digits > 15) return ValSlow(s);
  if (digits == 0) return 0.0;
  constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  return static_cast<double>(m) / kPow10[scale];
}
// Whole number nearest to v, halves to the even number, kept within 16 bits.
std::int16_t CInt(double v);
// CInt(Val(s)); the usual whole-number field is read inline.
std::int16_t ValIntSlow(std::string_view s);
inline std::int16_t ValInt(std::string_view s) {
  long v = 0;
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  std::size_t digits = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9' && digits < 5) {
    v = v * 10 + (s[i] - '0');
    ++i;
    ++digits;
  }
  while (i < n && s[i] == ' ') ++i;
  if (i == n && digits > 0 && v <= 32767) return static_cast<std::int16_t>(v);
  if (i == n && digits == 0) return 0;
  return ValIntSlow(s);
}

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

// A character 0-9.
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
std::string Trim(std::string_view s);
std::string RTrim(std::string_view s);
std::string LTrim(std::string_view s);
std::string UCase(std::string_view s);
// The confirmation word typed into an edit box before a destructive action:
// "PROCEED", trimmed, any case.
bool IsProceedWord(std::string_view typed);
std::string Spaces(int n);
// The text a number would show in a plain text box (no leading blank).
std::string CStr(long long v);

}  // namespace kalv
