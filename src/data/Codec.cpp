#include "data/Codec.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kalv {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Removes the zero before the point ("0.5" -> ".5", "-0.5" -> "-.5") and adds
// the sign column.
std::string basicNumberText(std::string t) {
  if (t.rfind("0.", 0) == 0) t.erase(0, 1);
  else if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
  if (t.empty() || t[0] != '-') t.insert(0, " ");
  return t;
}

std::string formatG(double v, int digits) {
  if (v == 0) return " 0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, v);
  std::string t(buf);
  // A two-digit exponent as printed with a sign: 1E+07, 1E-05.
  return basicNumberText(t);
}
}  // namespace

double Val(std::string_view s) {
  std::string digits;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < s.size() && isBlank(s[i])) ++i;
  };
  skip();
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  bool seenPoint = false, seenDigit = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (isBlank(c)) continue;
    if (isDigit(c)) {
      digits += c;
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      digits += c;
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!seenDigit) return 0.0;
  // An exponent counts only when digits follow it.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exp;
    while (j < s.size() && isBlank(s[j])) ++j;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) exp += s[j++];
    bool expDigit = false;
    for (; j < s.size(); ++j) {
      if (isBlank(s[j])) continue;
      if (!isDigit(s[j])) break;
      exp += s[j];
      expDigit = true;
    }
    if (expDigit) digits += "e" + exp;
  }
  double v = std::strtod(digits.c_str(), nullptr);
  if (!std::isfinite(v)) v = 0.0;
  return negative ? -v : v;
}

std::int16_t CInt(double v) {
  if (!std::isfinite(v)) return 0;
  int old = std::fegetround();
  std::fesetround(FE_TONEAREST);
  double r = std::nearbyint(v);
  std::fesetround(old);
  if (r > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (r < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(r);
}

std::int16_t ValInt(std::string_view s) { return CInt(Val(s)); }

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
  std::string t = Spaces(n) + std::string(s);
  return t.substr(t.size() - static_cast<std::size_t>(n));
}

std::string RightNum(long long v, int n) { return RightText(Str(v), n); }

std::string D1(long long v) {
  std::string t = CStr(v);
  return t.substr(t.size() - 1);
}

std::string P5(float v) { return Left(StrSingle(v), 5); }

std::string Money8(float v) { return Left(StrSingle(v), 8); }

std::string Field(std::string_view rec, int col, int len) {
  if (col < 1 || len <= 0) return Spaces(len);
  std::size_t start = static_cast<std::size_t>(col - 1);
  if (start >= rec.size()) return Spaces(len);
  return Left(rec.substr(start, static_cast<std::size_t>(len)), len);
}

char Col(std::string_view rec, int col) {
  if (col < 1 || static_cast<std::size_t>(col) > rec.size()) return ' ';
  return rec[static_cast<std::size_t>(col - 1)];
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
    if (u >= 'a' && u <= 'z') c = static_cast<char>(u - 32);
    // Windows-1252 small letters with accents
    else if (u >= 0xE0 && u <= 0xFE && u != 0xF7) c = static_cast<char>(u - 32);
    else if (u == 0x9A || u == 0x9C || u == 0x9E) c = static_cast<char>(u - 16);
    else if (u == 0xFF) c = static_cast<char>(0x9F);
  }
  return t;
}

std::string Spaces(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

}  // namespace kalv
