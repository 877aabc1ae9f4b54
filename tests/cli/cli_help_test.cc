// quillion-cli's help texts, the program's and every command's, are the
// checked-in texts of tests/data/cli-help: a change to an option, a summary
// or the layout shows here as a difference of the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/paths.h"
#include "support/run_program.h"

namespace quillion {
namespace {

using testing::Cli;
using testing::RunProgram;
using testing::TestDataPath;

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// quillion-cli.txt holds `quillion-cli --help`, COMMAND.txt `quillion-cli COMMAND --help`.
TEST(CliHelpTest, HelpTextsAreTheCheckedInOnes) {
  int compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TestDataPath("cli-help"))) {
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    const auto result = RunProgram(Cli(name == "quillion-cli" ? "--help" : name + " --help"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, FileText(entry.path()));
    ++compared;
  }
  EXPECT_GE(compared, 2);
}

}  // namespace
}  // namespace quillion
