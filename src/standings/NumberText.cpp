#include "standings/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "data/Codec.h"

namespace kalv::standings {

namespace {

// Powers of ten from 10^0 to 10^9, exact in double precision.
constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The whole number nearest to a non-negative value that is exact in double
// precision, halves to the even number.
long long NearestEven(double a) {
  auto n = static_cast<long long>(a);
  const double fraction = a - static_cast<double>(n);
  if (fraction > 0.5 || (fraction == 0.5 && (n & 1) != 0)) ++n;
  return n;
}

// Seven significant digits of a > 0: a is about digits * 10^(exponent - 6),
// with 1000000 <= digits <= 9999999, rounded to nearest, halves to even.
void SevenDigits(double a, long long& digits, int& exponent) {
  if (a >= 1e-3 && a < 1e7) {
    // A single-precision value times at most 10^9 stays exact in double
    // precision, so the rounding below works on the exact value.
    int e = 6;
    while (e > -3 && a < (e >= 0 ? kPow10[e] : 1.0 / kPow10[-e])) --e;
    double scaled = a * kPow10[6 - e];
    if (scaled < 1e6 && e > -3) {
      --e;
      scaled = a * kPow10[6 - e];
    }
    long long n = NearestEven(scaled);
    if (n >= 10000000) {
      n = 1000000;
      ++e;
    }
    digits = n;
    exponent = e;
    return;
  }
  // Outside that range the library writes the rounded digits.
  char buf[48];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 6);
  std::string s(buf, res.ptr);  // d.dddddde+XX
  std::size_t ePos = s.find('e');
  std::string mant = s.substr(0, ePos);
  mant.erase(1, 1);
  digits = std::atoll(mant.c_str());
  exponent = std::atoi(s.c_str() + ePos + 1);
}

// A short text built in place.
struct Chars {
  char c[80];
  int n = 0;
  void put(char ch) { c[n++] = ch; }
  void putDigits(long long v) {
    auto res = std::to_chars(c + n, c + sizeof c, v);
    n = static_cast<int>(res.ptr - c);
  }
  int find(char ch) const {
    for (int i = 0; i < n; ++i)
      if (c[i] == ch) return i;
    return -1;
  }
};

// The first len characters of the text right-justified in `width`
// characters; a longer text keeps its last characters.
std::string RightJustified(const char* text, int len, int width) {
  std::string out(static_cast<std::size_t>(width), ' ');
  const int take = len < width ? len : width;
  std::memcpy(out.data() + (width - take), text + (len - take), static_cast<std::size_t>(take));
  return out;
}

void PlainChars(float v, bool zeroBeforePoint, Chars& out) {
  if (v == 0.0f || !std::isfinite(v)) {
    out.put('0');
    return;
  }
  const bool negative = v < 0;
  long long digits = 0;
  int exponent = 0;
  SevenDigits(std::fabs(static_cast<double>(v)), digits, exponent);
  char d[8];
  std::to_chars(d, d + sizeof d, digits);  // exactly seven digits
  if (negative) out.put('-');
  if (exponent >= 6) {
    for (int i = 0; i < 7; ++i) out.put(d[i]);
    for (int i = 6; i < exponent; ++i) out.put('0');
    return;
  }
  int last = 6;  // the last digit that is not a trailing zero after the point
  while (last > exponent && last > 0 && d[last] == '0') --last;
  if (exponent >= 0) {
    for (int i = 0; i <= exponent; ++i) out.put(d[i]);
    if (last > exponent) {
      out.put('.');
      for (int i = exponent + 1; i <= last; ++i) out.put(d[i]);
    }
    return;
  }
  if (zeroBeforePoint && !negative) out.put('0');
  out.put('.');
  for (int i = exponent + 1; i < 0; ++i) out.put('0');
  for (int i = 0; i <= last; ++i) out.put(d[i]);
}

}  // namespace

std::string PlainText(float v, bool zeroBeforePoint) {
  Chars text;
  PlainChars(v, zeroBeforePoint, text);
  return std::string(text.c, static_cast<std::size_t>(text.n));
}

std::string DecimalText(float v, int decimals, NumberForm form) {
  Chars text;
  if (form == NumberForm::Rounded) {
    // A single-precision value times 100 is exact in double precision, so the
    // rounding to hundredths works on the exact value.
    const double times100 = std::isfinite(v) && std::fabs(v) < 1e15f ? static_cast<double>(v) * 100.0 : 0.0;
    const long long hundredths = NearestEven(std::fabs(times100));
    if (times100 < 0 && hundredths > 0) text.put('-');
    text.putDigits(hundredths / 100);
    text.put('.');
    text.put(static_cast<char>('0' + hundredths % 100 / 10));
    text.put(static_cast<char>('0' + hundredths % 10));
    if (decimals == 3) text.put('0');
    return RightJustified(text.c, text.n, 8);
  }
  PlainChars(v, form == NumberForm::CutWithZero, text);
  const int point = text.find('.');
  if (point < 0) {
    std::string out = RightJustified(text.c, text.n, 8 - 1 - decimals);
    out += '.';
    out.append(static_cast<std::size_t>(decimals), '0');
    return out;
  }
  while (text.n < point + 1 + decimals) text.put('0');
  return RightJustified(text.c, point + 1 + decimals, 8);
}

std::string SignedText(long long v) { return Str(v); }

std::string RecordPiece(int losses) {
  std::string s = Str(losses + 10);
  return s.substr(s.size() - 2);
}

float HundredthsDown(float v) {
  return static_cast<float>(std::floor(static_cast<double>(v) * 100.0) * 0.01);
}

float CutAverage(float mean) {
  const float times100 = mean * 100.0f;
  return static_cast<float>(std::floor(static_cast<double>(times100)) * 0.01);
}

}  // namespace kalv::standings
