#include "standings/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "data/Codec.h"

namespace kalv::standings {

namespace {

// Powers of ten from 10^0 to 10^9, exact in double precision.
constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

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
    double n = std::nearbyint(scaled);
    if (n >= 1e7) {
      n = 1e6;
      ++e;
    }
    digits = static_cast<long long>(n);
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

}  // namespace

std::string PlainText(float v, bool zeroBeforePoint) {
  if (v == 0.0f || !std::isfinite(v)) return "0";
  const bool negative = v < 0;
  long long digits = 0;
  int exponent = 0;
  SevenDigits(std::fabs(static_cast<double>(v)), digits, exponent);
  std::string d = std::to_string(digits);  // seven digits
  std::string text;
  if (exponent >= 6) {
    text = d + std::string(static_cast<std::size_t>(exponent - 6), '0');
  } else if (exponent >= 0) {
    text = d.substr(0, static_cast<std::size_t>(exponent + 1)) + "." + d.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + d;
  }
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text.size() > 1 && text[0] == '0' && text[1] == '.' && (negative || !zeroBeforePoint)) text.erase(0, 1);
  return negative ? "-" + text : text;
}

std::string DecimalText(float v, int decimals, NumberForm form) {
  if (form == NumberForm::Rounded) {
    // A single-precision value times 100 is exact in double precision, so the
    // rounding to hundredths works on the exact value.
    double n = std::isfinite(v) ? std::nearbyint(static_cast<double>(v) * 100.0) : 0.0;
    const bool negative = n < 0;
    long long hundredths = static_cast<long long>(std::fabs(n));
    std::string frac = std::to_string(hundredths % 100);
    if (frac.size() < 2) frac.insert(0, "0");
    std::string text = (negative ? "-" : "") + std::to_string(hundredths / 100) + "." + frac;
    if (decimals == 3) text += "0";
    return RightText(text, 8);
  }
  std::string text = PlainText(v, form == NumberForm::CutWithZero);
  std::size_t point = text.find('.');
  if (point == std::string::npos)
    return RightText(text, 8 - 1 - decimals) + "." + std::string(static_cast<std::size_t>(decimals), '0');
  text.append(static_cast<std::size_t>(decimals), '0');
  text.resize(point + 1 + static_cast<std::size_t>(decimals));
  return RightText(text, 8);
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
