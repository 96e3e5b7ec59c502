/*
 * Reads numbers out of text columns and writes numbers and texts back at fixed widths, independent
 * of the machine's locale. The parsers take the leading number of a text and yield 0 where there
 * is none; ValSlow and ValIntSlow handle the fields that the inline readers in the header pass on,
 * and CInt does the rounding and the 16-bit clamping. On the way out, Str and formatG keep a
 * column for the sign, and Left and RightText pad or cut to width. No function keeps state between
 * calls.
 */
#include "data/Codec.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kalv {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Removes the zero before the point ("0.5" -> ".5", "-0.5" -> "-.5") and adds
// the sign column.
std::string basicNumberText(std::string t) {
  if (t.rfind("0.", 0) == 0) t.erase(0, 1);
  else if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
  if (t.empty() || t[0] != '-') t.insert(0, " ");
  return t;
}

std::string formatG(double v, int digits) {
  // Negative zero also compares equal to 0, so no "-0" can reach a table.
  if (v == 0) return " 0";
  // std::to_chars ignores the machine's locale: the point is always ".".
  char buf[64];
  // The precision counts significant digits, and large values switch to exponent form: 12345678
  // with 7 digits ends as " 1.234568E+07".
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
  std::string t(buf, res.ptr);
  for (auto& c : t)
    if (c == 'e') c = 'E';
  // A two-digit exponent as printed with a sign: 1E+07, 1E-05.
  return basicNumberText(t);
}
}  // namespace

double ValSlow(std::string_view s) {
  // Mantissa digits and the decimal exponent, collected without allocation;
  // an integer mantissa divided by an exact power of ten is correctly rounded.
  std::size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  unsigned long long mantissa = 0;
  int digits = 0, scale = 0;
  bool seenPoint = false, seenDigit = false, overflow = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (isBlank(c)) continue;
    if (IsAsciiDigit(c)) {
      seenDigit = true;
      // Eighteen digits fit the 64-bit mantissa without wrapping. Leading zeros are not counted,
      // yet those after the point still move the scale: "0.05" gives mantissa 5, scale 2.
      if (digits < 18) {
        mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
        if (mantissa) ++digits;
        if (seenPoint) ++scale;
      } else {
        // Further digits are dropped; one before the point still counts as a power of ten, so the
        // magnitude stays right.
        overflow = true;
        if (!seenPoint) --scale;
      }
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!seenDigit) return 0.0;
  // An exponent counts only when digits follow it.
  int exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    while (j < s.size() && isBlank(s[j])) ++j;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) expNegative = s[j++] == '-';
    bool expDigit = false;
    for (; j < s.size(); ++j) {
      if (isBlank(s[j])) continue;
      if (!IsAsciiDigit(s[j])) break;
      // Growth stops at 10000, which keeps a long run of exponent digits from overflowing the int.
      if (exponent < 10000) exponent = exponent * 10 + (s[j] - '0');
      expDigit = true;
    }
    if (!expDigit) exponent = 0;
    else if (expNegative) exponent = -exponent;
  }
  double v;
  // For "12.5E1" the mantissa is 125, the scale 1 and the exponent 1, so e is 0 and the value 125.
  int e = exponent - scale;
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // Below 2^53 the mantissa is exact as a double, and so are powers of ten up to 1e22; the single
  // operation then rounds only once.
  if (!overflow && mantissa < (1ULL << 53) && e >= -22 && e <= 22) {
    v = e >= 0 ? static_cast<double>(mantissa) * kPow10[e] : static_cast<double>(mantissa) / kPow10[-e];
  } else {
    std::string text = std::to_string(mantissa) + "e" + std::to_string(e);
    // from_chars leaves v untouched when the result is out of range, so "1E999" reads as 0.
    v = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), v);
  }
  if (!std::isfinite(v)) v = 0.0;
  return negative ? -v : v;
}

std::int16_t CInt(double v) {
  if (!std::isfinite(v)) return 0;
  // Nearest whole number, halves to the even one.
  double floorV = std::floor(v);
  // Measuring from the floor works for negatives too: -2.5 has floor -3, which is odd, and goes up
  // to -2; 2.5 stays at 2.
  double diff = v - floorV;
  double r = floorV;
  if (diff > 0.5) r = floorV + 1;
  else if (diff == 0.5) r = std::fmod(floorV, 2.0) == 0 ? floorV : floorV + 1;
  // The clamp must come before the cast, since converting an out-of-range double to an integer is
  // undefined.
  if (r > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (r < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(r);
}

std::int16_t ValIntSlow(std::string_view s) {
  // Whole numbers without going through floating point.
  std::size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  long v = 0;
  int digits = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (isBlank(c)) continue;
    if (!IsAsciiDigit(c)) break;
    // Nine digits fit even a 32-bit long. A longer run, leading zeros included, is read again from
    // the start as a double.
    if (++digits > 9) return CInt(ValSlow(s));
    v = v * 10 + (c - '0');
  }
  if (i < s.size()) {
    char c = s[i];
    // A point or exponent can change the rounded result: "3.5" must become 4, not 3.
    if (c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd') return CInt(ValSlow(s));
  }
  if (negative) v = -v;
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return static_cast<std::int16_t>(v);
}

std::string Str(long long v) {
  std::string t = std::to_string(v);
  return v >= 0 ? " " + t : t;
}

std::string CStr(long long v) { return std::to_string(v); }

std::string StrSingle(float v) { return formatG(static_cast<double>(v), 7); }
std::string StrDouble(double v) { return formatG(v, 15); }

std::string Left(std::string_view s, int n) {
  if (n <= 0) return {};
  std::string t(s.substr(0, static_cast<std::size_t>(n)));
  t.resize(static_cast<std::size_t>(n), ' ');
  return t;
}

std::string RightText(std::string_view s, int n) {
  if (n <= 0) return {};
  // The n blanks in front guarantee at least n characters to cut from. A number too wide loses its
  // leading digits: 1234 in three columns gives "234".
  std::string t = Spaces(n) + std::string(s);
  return t.substr(t.size() - static_cast<std::size_t>(n));
}

std::string RightNum(long long v, int n) { return RightText(Str(v), n); }

std::string D1(long long v) {
  std::string t = CStr(v);
  return t.substr(t.size() - 1);
}

// The sign column takes one of the five characters: 27.5 becomes " 27.5".
std::string P5(float v) { return Left(StrSingle(v), 5); }

std::string Money8(float v) { return Left(StrSingle(v), 8); }

std::string Field(std::string_view rec, int col, int len) {
  if (col < 1 || len <= 0) return Spaces(len);
  std::size_t start = static_cast<std::size_t>(col - 1);
  if (start >= rec.size()) return Spaces(len);
  return Left(rec.substr(start, static_cast<std::size_t>(len)), len);
}

std::string LTrim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b));
}
std::string RTrim(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return std::string(s.substr(0, e));
}
std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string UCase(std::string_view s) {
  std::string t(s);
  for (auto& c : t) {
    unsigned char u = static_cast<unsigned char>(c);
    // Works byte by byte on single-byte text. 0xF7 is the division sign, not a letter, and must
    // stay as it is.
    if (u >= 'a' && u <= 'z') c = static_cast<char>(u - 32);
    // Windows-1252 small letters with accents
    else if (u >= 0xE0 && u <= 0xFE && u != 0xF7) c = static_cast<char>(u - 32);
    else if (u == 0x9A || u == 0x9C || u == 0x9E) c = static_cast<char>(u - 16);
    else if (u == 0xFF) c = static_cast<char>(0x9F);
  }
  return t;
}

bool IsProceedWord(std::string_view typed) { return UCase(Trim(typed)) == "PROCEED"; }

std::string Spaces(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

}  // namespace kalv
