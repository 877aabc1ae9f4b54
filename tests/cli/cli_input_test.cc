// quillion-cli and inputs made to break it: a link that nests deeply ends
// as a rejected text (exit status 2) with its reason, and every rejection on
// standard error says what is wrong with the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/paths.h"
#include "support/run_program.h"
#include "textio/formats/fpuzzles.h"
#include "textio/formats/lz_string.h"

namespace quillion {
namespace {

using testing::Cli;
using testing::RunProgram;

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A 1.4 KB link whose cell value nests 100,000 levels deep.
std::string DeepLink() {
  const std::string json = R"({"size":1,"grid":[[{"value":)" + Repeated("[", 100000) + Repeated("]", 100000) + "}]]}";
  return kFPuzzlesLinkStart + LzCompressToBase64(json);
}

// The link killed the program (SIGSEGV) in the middle of its refusal.
TEST(CliInputTest, ADeeplyNestedLinkIsARejectedTextWithItsReason) {
  const std::string reason = "The f-puzzles puzzle is not read: its JSON nests deeper than 64 levels.";
  const auto printed = RunProgram(Cli("print"), DeepLink() + "\n");
  EXPECT_EQ(printed.exitCode, 2) << printed.err;
  EXPECT_NE(printed.out.find("| Cannot paste puzzle! Wrong format for this boxsize. |"), std::string::npos);
  EXPECT_NE(printed.out.find("\n" + reason + "\n"), std::string::npos) << printed.out;
  const auto converted = RunProgram(Cli("convert --to sdm"), DeepLink() + "\n");
  EXPECT_EQ(converted.exitCode, 2);
  EXPECT_EQ(converted.err, "quillion-cli: " + reason + "\n");
}

// A rejection without a line of its own in the pane was reported as "no
// puzzle text", which named nothing that was wrong.
TEST(CliInputTest, EveryRejectionOnStandardErrorSaysWhatIsWrong) {
  struct Case {
    const char* input;
    const char* err;
  };
  const Case cases[] = {
      {R"({"size":99999999999999999999,"grid":[]})",
       "quillion-cli: The f-puzzles puzzle is not read: its size 1e+20 is no grid size here (1 to 441).\n"},
      {"53..7....\n6..195...\n", "quillion-cli: Wrong format for this boxsize: 18 cells where 3x3 boxes need 81.\n"},
      {"", "quillion-cli: Wrong format for this boxsize: 0 cells where 3x3 boxes need 81.\n"},
  };
  const std::string pdf = (std::filesystem::temp_directory_path() / "quillion_input_unwritten.pdf").string();
  for (const Case& c : cases) {
    for (const std::string& command : {std::string("convert --to sdm"), "pdf --output " + pdf}) {
      const auto result = RunProgram(Cli(command), c.input);
      EXPECT_EQ(result.exitCode, 2) << command << ": " << c.input;
      EXPECT_EQ(result.err, c.err) << command << ": " << c.input;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace quillion
