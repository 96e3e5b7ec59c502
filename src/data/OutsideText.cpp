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

// The length of the well-formed UTF-8 sequence that starts at `at`; 0 when
// none starts there (a stray byte, a character cut off, an overlong form or
// an encoded surrogate).
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
  const auto b = [&bytes](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
  const unsigned lead = b(at);
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // the range of the byte after the lead
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else return 0;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned c = b(at + k);
    if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

// UTF-8 after its byte-order mark. A byte where no character is well formed
// (the file cut off in the middle of one, or a byte of another code page)
// ends the text with a NUL, so that its line is named.
std::string DecodeUtf8Text(std::string_view bytes) {
  std::size_t good = 0;
  while (good < bytes.size()) {
    const std::size_t length = Utf8SequenceLength(bytes, good);
    if (length == 0) break;
    good += length;
  }
  std::string text = fromQt(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(good)));
  if (good < bytes.size()) text.push_back('\0');
  return text;
}

// Whether the bytes are well-formed UTF-8 throughout and hold at least one
// character of more than one byte: a file saved as UTF-8 without its mark.
// Text in a one-byte code page hardly ever is (its letters above 127 would
// have to fall in exactly the pairs and triples UTF-8 allows).
bool IsUnmarkedUtf8(std::string_view bytes) {
  bool multiByte = false;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) return false;
    if (length > 1) multiByte = true;
    at += length;
  }
  return multiByte;
}

bool IsNotTextByte(unsigned char c) { return (c < 32 && c != '\t' && c != '\r' && c != '\n') || c == 127; }

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

}  // namespace

OutsideText ReadOutsideText(std::string_view bytes) {
  OutsideText t;
  if (StartsWith(bytes, "\xFF\xFE")) t.text = DecodeUtf16Text(bytes, false);
  else if (StartsWith(bytes, "\xFE\xFF")) t.text = DecodeUtf16Text(bytes, true);
  else if (StartsWith(bytes, "\xEF\xBB\xBF")) t.text = DecodeUtf8Text(bytes.substr(3));
  else if (IsUnmarkedUtf8(bytes)) t.text = DecodeUtf8Text(bytes);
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

std::string_view OutsideText::unendedLastLine() const {
  const std::size_t end = text.find_last_of("\r\n");
  return std::string_view(text).substr(end == std::string::npos ? 0 : end + 1);
}

std::string NotTextReason(const OutsideText& t) {
  return "holds a byte that is not text (line " + std::to_string(t.badLine) + ")";
}

std::string CutOffReason() { return "ends before its last line, so it may have been cut off"; }

}  // namespace kalv
