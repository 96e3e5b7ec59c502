#include "data/Win1252.h"

namespace kalv {

namespace {
// Unicode of bytes 0x80-0x9F; 0 where the code page leaves the byte unused.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString toQt(const std::string& s) {
  QString out;
  out.reserve(static_cast<qsizetype>(s.size()));
  for (char c : s) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) out.append(QChar(kHigh[b - 0x80]));
    else out.append(QChar(static_cast<char16_t>(b)));
  }
  return out;
}

std::string fromQt(const QString& s) {
  std::string out;
  out.reserve(static_cast<std::size_t>(s.size()));
  for (qsizetype i = 0; i < s.size(); ++i) {
    char16_t u = s[i].unicode();
    // The bytes the code page leaves unused (0x81, 0x8D, 0x8F, 0x90, 0x9D)
    // keep the code toQt gives them, and come back as themselves.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || (u <= 0x9F && kHigh[u - 0x80] == 0)) {
      out += static_cast<char>(u);
      continue;
    }
    // A character beyond 16 bits comes as two halves: one "?" for both.
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
    char b = '?';
    for (int k = 0; k < 32; ++k)
      if (kHigh[k] != 0 && kHigh[k] == u) b = static_cast<char>(0x80 + k);
    out += b;
  }
  return out;
}

QString pathToQt(const std::string& path) { return QString::fromStdString(path); }

}  // namespace kalv
