#include "data/OutsideText.h"

#include <QString>

#include "data/Win1252.h"

namespace kalv {

namespace {

std::string DecodeUtf16Text(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    units.push_back(static_cast<char16_t>(lo | (hi << 8)));
  }
  std::string text = fromQt(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
  // An odd byte left over is a file cut off in the middle of a character.
  if (bytes.size() % 2 != 0) text.push_back('\0');
  return text;
}

bool IsNotTextByte(unsigned char c) { return (c < 32 && c != '\t' && c != '\r' && c != '\n') || c == 127; }

}  // namespace

OutsideText ReadOutsideText(std::string_view bytes) {
  OutsideText t;
  const bool le =
      bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE;
  const bool be =
      bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE && static_cast<unsigned char>(bytes[1]) == 0xFF;
  if (le || be) t.text = DecodeUtf16Text(bytes, be);
  else t.text.assign(bytes);
  if (!t.text.empty() && t.text.back() == '\x1A') t.text.pop_back();
  int line = 1;
  for (std::size_t i = 0; i < t.text.size(); ++i) {
    const auto c = static_cast<unsigned char>(t.text[i]);
    if (IsNotTextByte(c)) {
      t.badLine = line;
      break;
    }
    // CR, LF and CR LF each end one line.
    if (c == '\n' || (c == '\r' && (i + 1 >= t.text.size() || t.text[i + 1] != '\n'))) ++line;
  }
  return t;
}

std::string NotTextReason(const OutsideText& t) {
  return "holds a byte that is not text (line " + std::to_string(t.badLine) + ")";
}

}  // namespace kalv
