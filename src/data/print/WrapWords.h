#pragma once
// Breaking a paragraph of printed text into lines at blanks. Every call ends:
// a word wider than the limit takes a line of its own instead of stopping
// the breaking.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalv {

class Printer;

// What becomes of the last word of a paragraph that does not fit on the line
// being built: it goes to a line of its own (Wraps), or it ends the line
// being built even when that runs past the limit (StaysOnLine, the older
// directions layout of the selection sheets).
enum class LastWord { Wraps, StaysOnLine };

// The width of a text in the units of the limit.
using TextMeasure = std::function<double(const std::string&)>;

// The lines of a paragraph: each takes as many whole words as fit within
// `limit` (the width rounded to whole units); the rest, its leading blanks
// dropped, goes on the next line. An empty or blank text gives no line.
std::vector<std::string> WrapWords(std::string_view text, double limit, const TextMeasure& width,
                                   LastWord last = LastWord::Wraps);
// The same, measured in the printer's current font.
std::vector<std::string> WrapWords(std::string_view text, double limit, const Printer& p,
                                   LastWord last = LastWord::Wraps);

}  // namespace kalv
