// Breaking paragraphs at blanks: both ways of treating the last word, and
// words wider than the limit, which must end the breaking.

#include <gtest/gtest.h>

#include "data/print/WrapWords.h"

namespace kalv::test {

namespace {

// Ten units per character.
double Tens(const std::string& s) { return 10.0 * static_cast<double>(s.size()); }
using Lines = std::vector<std::string>;

TEST(WrapWords, WholeWordsUpToTheLimit) {
  struct Case {
    const char* text;
    double limit;
    Lines lines;
  } cases[] = {
      {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 110, {"aaa bbb ccc"}},
      {"  aaa    bbb  ", 30, {"aaa", "bbb"}},
      {"aaaaaaaaaaaa bb", 50, {"aaaaaaaaaaaa", "bb"}},  // a wide word takes a line of its own
      {"bb aaaaaaaaaaaa cc", 50, {"bb", "aaaaaaaaaaaa", "cc"}},
      {"aaaaaaaaaaaa", 50, {"aaaaaaaaaaaa"}},
      {"", 50, {}},
      {"    ", 50, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapWords(c.text, c.limit, Tens), c.lines) << c.text;
}

TEST(WrapWords, TheLastWordCanStayOnTheLine) {
  // Each candidate is measured with the blank after its word; the last word
  // ends the line being built whatever its width.
  struct Case {
    const char* text;
    double limit;
    Lines lines;
  } cases[] = {
      {"aaa bbb ccc", 80, {"aaa bbb ccc"}},
      {"aaa bbb ccc", 60, {"aaa", "bbb ccc"}},
      {"aaa bbb ccc ddd", 80, {"aaa bbb", "ccc ddd"}},
      {"wwwwwwwwww x", 30, {"wwwwwwwwww", "x"}},
      {"x wwwwwwwwww", 30, {"x wwwwwwwwww"}},
      {"wwwwwwwwww", 30, {"wwwwwwwwww"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapWords(c.text, c.limit, Tens, LastWord::StaysOnLine), c.lines) << c.text;
}

TEST(WrapWords, WidthsAreRoundedToWholeUnits) {
  auto width = [](const std::string& s) { return 10.4 * static_cast<double>(s.size()); };
  EXPECT_EQ(WrapWords("ab cd", 52, width), (Lines{"ab cd"}));  // 52.0
  EXPECT_EQ(WrapWords("ab cd", 51, width), (Lines{"ab", "cd"}));
  auto narrower = [](const std::string& s) { return 10.28 * static_cast<double>(s.size()); };
  EXPECT_EQ(WrapWords("ab cd", 51, narrower), (Lines{"ab cd"}));  // 51.4 rounds to 51
}

}  // namespace
}  // namespace kalv::test
