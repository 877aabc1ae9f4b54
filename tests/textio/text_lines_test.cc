// TextLines: the lines of a text end at "\n", "\r\n" or "\r", and the rest
// after the last break is a line only when it is not empty; checked on a
// table of layouts and against a plain character-by-character split of
// random texts of those breaks.
#include "textio/text_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quillion {
namespace {

std::vector<std::string> Walked(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view line : TextLines(text)) lines.emplace_back(line);
  return lines;
}

// One character at a time, as the definition reads.
std::vector<std::string> SplitByHand(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '\n' && text[k] != '\r') {
      line += text[k];
      continue;
    }
    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST(TextLinesTest, BreaksOfEveryKind) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\ntwo", {"one", "two"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\rtwo\r", {"one", "two"}},
      {"\n\n", {"", ""}},
      {"\r\r\n\n", {"", "", ""}},
      {"a\r\rb\n\r\nc", {"a", "", "b", "", "c"}},
      {"mac\rlines\rthen\nunix\r\nand dos", {"mac", "lines", "then", "unix", "and dos"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Walked(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(TextLinesTest, AgreesWithASplitByHandOnRandomTexts) {
  std::mt19937 rng(7);
  const char alphabet[] = {'a', 'b', '\n', '\r'};
  for (int round = 0; round < 2000; ++round) {
    std::string text(rng() % 40, 'a');
    for (char& ch : text) ch = alphabet[rng() % 4];
    ASSERT_EQ(Walked(text), SplitByHand(text)) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace quillion
