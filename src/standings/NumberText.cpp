#include "standings/NumberText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kalv::standings {

namespace {

// Powers of ten from 10^0 to 10^9, exact in double precision.
constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The whole number nearest to a non-negative value that is exact in double
// precision, halves to the even number.
long long NearestEven(double a) {
  auto n = static_cast<long long>(a);
  const double fraction = a - static_cast<double>(n);
  n += static_cast<long long>((fraction > 0.5) | ((fraction == 0.5) & ((n & 1) != 0)));
  return n;
}

// SevenDigits outside 10^-3 to 10^7: the library writes the rounded digits.
[[gnu::noinline]] void SevenDigitsFar(double a, long long& digits, int& exponent) {
  char buf[48];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 6);
  std::string s(buf, res.ptr);  // d.dddddde+XX
  std::size_t ePos = s.find('e');
  std::string mant = s.substr(0, ePos);
  mant.erase(1, 1);
  digits = std::atoll(mant.c_str());
  exponent = std::atoi(s.c_str() + ePos + 1);
}

// Seven significant digits of a > 0: a is about digits * 10^(exponent - 6),
// with 1000000 <= digits <= 9999999, rounded to nearest, halves to even.
inline void SevenDigits(double a, long long& digits, int& exponent) {
  if (!(a >= 1e-3 && a < 1e7)) {
    SevenDigitsFar(a, digits, exponent);
    return;
  }
  // A single-precision value times at most 10^9 stays exact in double
  // precision, so the rounding below works on the exact value.
  // The highest e from -3 to 6 with a >= 10^e (-3 when none): the powers
  // rise, so it is -3 plus the number of those from 10^-2 up that a reaches.
  int e = -3 + (a >= 1.0 / kPow10[2]) + (a >= 1.0 / kPow10[1]) + (a >= kPow10[0]) + (a >= kPow10[1]) +
          (a >= kPow10[2]) + (a >= kPow10[3]) + (a >= kPow10[4]) + (a >= kPow10[5]) + (a >= kPow10[6]);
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
}

// n / 10^k for n below 2^24 and k from 0 to 7: n times ceil(2^s / 10^k),
// shifted right by s, where 2^s >= 10^k * 2^24, is the exact quotient.
struct Reciprocal {
  std::uint64_t multiplier;
  int shift;
};
constexpr Reciprocal MakeReciprocal(int k) {
  std::uint64_t d = 1;
  for (int i = 0; i < k; ++i) d *= 10;
  int s = 24;
  while ((std::uint64_t{1} << (s - 24)) < d) ++s;
  return {((std::uint64_t{1} << s) + d - 1) / d, s};
}
constexpr Reciprocal kReciprocals[] = {MakeReciprocal(0), MakeReciprocal(1), MakeReciprocal(2), MakeReciprocal(3),
                                       MakeReciprocal(4), MakeReciprocal(5), MakeReciprocal(6), MakeReciprocal(7)};
inline std::uint32_t DividedByPow10(std::uint32_t n, int k) {
  const Reciprocal& r = kReciprocals[k];
  return static_cast<std::uint32_t>((n * r.multiplier) >> r.shift);
}

// The eight digits of x < 10^8 (zeros first) as characters in one word,
// the first digit in the lowest byte: the word splits in halves of four
// digits, each half in two pairs and each pair in two digits, every lane
// divided at once.
inline std::uint64_t EightDigits(std::uint32_t x) {
  std::uint64_t v = x / 10000u | static_cast<std::uint64_t>(x % 10000u) << 32;
  std::uint64_t q = ((v * 10486u) >> 20) & 0x0000007f0000007full;  // lane / 100, lanes below 10^4
  v = q | (v - q * 100u) << 16;
  q = ((v * 103u) >> 10) & 0x000f000f000f000full;  // lane / 10, lanes below 100
  v = q | (v - q * 10u) << 8;
  return v + 0x3030303030303030ull;
}

// Writes the text [minus] whole "." decimals right-justified in eight
// characters, from h = whole * 10^decimals + the decimals: the whole part
// shows as its `wholeShown` digits (a whole part of 0 shows as "0" or
// nothing). The caller has seen that the text fits the eight characters, so
// h is below 10^7.
inline void FittedText(std::uint32_t h, int decimals, int wholeShown, bool minus, char* out) {
  const std::uint64_t digits = EightDigits(h);
  const int point = 7 - decimals;  // the place of the point
  const std::uint64_t fractionMask = ~0ull << (8 * (point + 1));
  const std::uint64_t beforeMask = (1ull << (8 * point)) - 1;
  // The digits before the decimals move one place forward to make room for
  // the point (the first of the eight is always 0).
  std::uint64_t text = (digits & fractionMask) | ((digits >> 8) & beforeMask) | std::uint64_t{'.'} << (8 * point);
  const int first = point - wholeShown;  // the place of the first character shown
  const std::uint64_t blankMask = (1ull << (8 * first)) - 1;
  text = (text & ~blankMask) | (0x2020202020202020ull & blankMask);
  if (minus) text = (text & ~(0xffull << (8 * (first - 1)))) | std::uint64_t{'-'} << (8 * (first - 1));
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &text, 8);
  } else {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(text >> (8 * i));
  }
}

// The number of digits of a whole number.
inline int DigitCount(unsigned long long v) {
  int n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
}

// A short text built in place.
struct Chars {
  char c[80];
  int n = 0;
  void put(char ch) { c[n++] = ch; }
};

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

// DecimalChars character by character, from the text's end backwards.
[[gnu::noinline]] void DecimalCharsLong(float v, int decimals, NumberForm form, char* out) {
  // The text is written from its last character backwards into `text`,
  // whose last eight characters start blank; only those eight are kept.
  char text[24];
  char* const end = text + sizeof text;
  std::memcpy(end - 8, "        ", 8);
  char* p = end;
  if (form == NumberForm::Rounded) {
    // A single-precision value times 100 is exact in double precision, so the
    // rounding to hundredths works on the exact value.
    const double times100 = std::isfinite(v) && std::fabs(v) < 1e15f ? static_cast<double>(v) * 100.0 : 0.0;
    long long hundredths = NearestEven(std::fabs(times100));
    const bool minus = times100 < 0 && hundredths > 0;
    if (decimals == 3) *--p = '0';
    *--p = static_cast<char>('0' + hundredths % 10);
    *--p = static_cast<char>('0' + hundredths % 100 / 10);
    *--p = '.';
    long long whole = hundredths / 100;
    do {
      *--p = static_cast<char>('0' + whole % 10);
      whole /= 10;
    } while (whole > 0 && p > text + 1);
    if (minus && p > text) *--p = '-';
  } else if (v == 0.0f || !std::isfinite(v)) {
    // The plain text "0" given its decimals.
    for (int i = 0; i < decimals; ++i) *--p = '0';
    *--p = '.';
    *--p = '0';
  } else {
    // The plain text of seven significant digits, cut (or filled with zeros)
    // after the decimals: the digits are D at 10^(exponent - 6).
    const bool negative = v < 0;
    long long digits = 0;
    int exponent = 0;
    SevenDigits(std::fabs(static_cast<double>(v)), digits, exponent);
    char d[7];
    for (int i = 6; i >= 0; --i) {
      d[i] = static_cast<char>('0' + digits % 10);
      digits /= 10;
    }
    // Fraction digit i (0 the first after the point).
    auto fractionDigit = [&](int i) {
      const int at = exponent + 1 + i;  // its index among the seven digits
      return at >= 0 && at <= 6 ? d[at] : '0';
    };
    for (int i = decimals - 1; i >= 0; --i) *--p = fractionDigit(i);
    *--p = '.';
    if (exponent >= 0) {
      // The whole part: the digits up to the exponent, then zeros; only as
      // many as the eight characters kept can show.
      for (int at = exponent; at >= 0 && p > text + 1; --at) *--p = at <= 6 ? d[at] : '0';
    } else if (form == NumberForm::CutWithZero && !negative) {
      *--p = '0';
    }
    if (negative) *--p = '-';
  }
  std::memcpy(out, end - 8, 8);
}

}  // namespace

std::string PlainText(float v, bool zeroBeforePoint) {
  Chars text;
  PlainChars(v, zeroBeforePoint, text);
  return std::string(text.c, static_cast<std::size_t>(text.n));
}

void DecimalChars(float v, int decimals, NumberForm form, char* out) {
  // Texts of up to eight characters are put together in one word; longer
  // ones, and figures far from one, are written character by character.
  const bool shortDecimals = decimals == 2 || decimals == 3;
  if (form == NumberForm::Rounded) {
    // A single-precision value times 100 is exact in double precision, so the
    // rounding to hundredths works on the exact value.
    const double times100 = std::isfinite(v) && std::fabs(v) < 1e15f ? static_cast<double>(v) * 100.0 : 0.0;
    const long long hundredths = NearestEven(std::fabs(times100));
    const bool minus = times100 < 0 && hundredths > 0;
    if (shortDecimals && hundredths < 10000000) {
      const int whole = DigitCount(static_cast<unsigned long long>(hundredths / 100));
      if ((minus ? 1 : 0) + whole + 1 + decimals <= 8) {
        // Three decimals: the hundredths and a 0.
        const auto h = static_cast<std::uint32_t>(decimals == 3 ? hundredths * 10 : hundredths);
        FittedText(h, decimals, whole, minus, out);
        return;
      }
    }
  } else if (v != 0.0f && std::isfinite(v) && shortDecimals) {
    // The plain text of seven significant digits, cut after the decimals:
    // the digits are D at 10^(exponent - 6).
    const bool negative = v < 0;
    long long digits = 0;
    int exponent = 0;
    SevenDigits(std::fabs(static_cast<double>(v)), digits, exponent);
    // A whole part below one shows as 0 only in CutWithZero, and not when negative.
    const int whole = exponent >= 0 ? exponent + 1 : (form == NumberForm::CutWithZero && !negative ? 1 : 0);
    if (exponent >= -3 && (negative ? 1 : 0) + whole + 1 + decimals <= 8) {
      // At most five whole digits: the digits down to the last decimal kept.
      const std::uint32_t h = DividedByPow10(static_cast<std::uint32_t>(digits), 6 - exponent - decimals);
      FittedText(h, decimals, whole, negative, out);
      return;
    }
  }
  DecimalCharsLong(v, decimals, form, out);
}

std::string DecimalText(float v, int decimals, NumberForm form) {
  char out[8];
  DecimalChars(v, decimals, form, out);
  return std::string(out, sizeof out);
}

int WholeChars(long long v, bool signPlace, char* out) {
  char text[24];
  char* const end = text + sizeof text;
  char* p = end;
  auto magnitude = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  if (v < 0) *--p = '-';
  else if (signPlace) *--p = ' ';
  const auto length = static_cast<int>(end - p);
  std::memcpy(out, p, static_cast<std::size_t>(length));
  return length;
}

std::string SignedText(long long v) {
  char text[24];
  return std::string(text, static_cast<std::size_t>(WholeChars(v, true, text)));
}

void RecordChars(int losses, char* out) {
  char text[24];
  const int length = WholeChars(static_cast<long long>(losses) + 10, true, text);
  std::memcpy(out, text + length - 2, 2);
}

std::string RecordPiece(int losses) {
  char text[2];
  RecordChars(losses, text);
  return std::string(text, 2);
}

float HundredthsDown(float v) { return static_cast<float>(std::floor(static_cast<double>(v) * 100.0) * 0.01); }

float CutAverage(float mean) {
  const float times100 = mean * 100.0f;
  return static_cast<float>(std::floor(static_cast<double>(times100)) * 0.01);
}

}  // namespace kalv::standings
