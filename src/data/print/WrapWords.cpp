#include "data/print/WrapWords.h"

#include <cmath>

#include "data/print/Printer.h"

namespace kalv {

namespace {

std::size_t skipBlanks(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

}  // namespace

std::vector<std::string> WrapWords(std::string_view text, double limit, const TextMeasure& width, LastWord last) {
  std::vector<std::string> lines;
  std::size_t start = skipBlanks(text, 0);
  while (start < text.size()) {
    std::string_view rest = text.substr(start);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    // `fit`: the end of the longest run of whole words that fits; 0 when not
    // even the first word does.
    std::size_t fit = 0, end = 0;
    while (end < rest.size()) {
      std::size_t wordEnd = rest.find(' ', skipBlanks(rest, end));
      if (wordEnd == std::string_view::npos) wordEnd = rest.size();
      const bool lastWord = wordEnd == rest.size();
      if (lastWord && last == LastWord::StaysOnLine && fit > 0) {
        fit = wordEnd;  // the last word ends the line, fitting or not
        break;
      }
      // The older layout measures a candidate with the blank after its word.
      const std::size_t measured = last == LastWord::StaysOnLine ? wordEnd + 1 : wordEnd;
      if (std::round(width(std::string(rest.substr(0, measured)))) > limit) { break; }
      fit = wordEnd;
      end = wordEnd;
    }
    if (fit == 0) {  // a word wider than the limit: a line of its own
      fit = rest.find(' ');
      if (fit == std::string_view::npos) fit = rest.size();
    }
    std::string line(rest.substr(0, fit));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(std::move(line));
    start = skipBlanks(text, start + fit);
  }
  return lines;
}

std::vector<std::string> WrapWords(std::string_view text, double limit, const Printer& p, LastWord last) {
  return WrapWords(
      text, limit, [&p](const std::string& s) { return p.textWidth(s); }, last);
}

}  // namespace kalv
