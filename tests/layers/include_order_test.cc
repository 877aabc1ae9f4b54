// The core's folders are layers, and every include points down them (or
// stays in its folder), so that a layer can be read, tested and changed
// without the ones above it:
//
//   model, console < cnf < search < shell < textio, deduce < solver < generate < grade < commands
//
// Folders of one rank (model and console, textio and deduce) do not include
// each other. The programs (print/, app/, cli/) stand above them all; the core
// cannot reach them (no include path leads there).
//
// Within deduce/, the techniques see a narrow context, never the workbench:
// only the driver and the binding of the context to a workbench include it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/paths.h"

namespace quillion {
namespace {

// Each folder of src/ with its rank, bottom-up.
const std::map<std::string, int> kLayerRanks = {
    {"model", 1},  {"console", 1}, {"cnf", 2},      {"search", 3}, {"shell", 4},    {"textio", 5},
    {"deduce", 5}, {"solver", 6},  {"generate", 7}, {"grade", 8},  {"commands", 9},
};

TEST(IncludeOrderTest, EveryIncludePointsDownTheLayers) {
  const std::filesystem::path source = std::filesystem::path(testing::TestDataPath("")) / ".." / ".." / "src";
  const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/[^"]+")");
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cc")) continue;
    const std::string folder = std::filesystem::relative(entry.path(), source).begin()->string();
    ASSERT_TRUE(kLayerRanks.contains(folder)) << "src/" << folder << " has no place in the layers";
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string to = match[1];
      const auto rank = kLayerRanks.find(to);
      if (rank == kLayerRanks.end() || to == folder) continue;
      EXPECT_LT(rank->second, kLayerRanks.at(folder))
          << std::filesystem::relative(entry.path(), source.parent_path()).string() << ":" << number << " includes "
          << to << "/, which is not below " << folder << "/";
    }
  }
  EXPECT_GT(files, 100) << "the sources were not found under " << source;
}

// The techniques and the rater's own steps with their signature include
// from shell/ only the cells of a step, the stop poll and the controls'
// names (the panel header), and neither the driver nor the binding of a context to a
// workbench, which are the ones that hold a workbench.
TEST(IncludeOrderTest, TechniquesSeeTheirContextNotTheWorkbench) {
  const std::filesystem::path source = std::filesystem::path(testing::TestDataPath("")) / ".." / ".." / "src";
  const std::set<std::string> holders = {"deduce/driver.h", "deduce/driver.cc", "deduce/workbench_context.h"};
  const std::set<std::string> allowed = {"shell/step_cells.h", "shell/stop_poll.h", "shell/panel.h"};
  const std::set<std::string> refused = {"deduce/driver.h", "deduce/workbench_context.h"};
  const std::regex include(R"re(^\s*#\s*include\s*"([a-z_]+/[^"]+)")re");
  std::vector<std::filesystem::path> files = {source / "grade" / "house_steps.h", source / "grade" / "house_steps.cc"};
  for (const auto& entry : std::filesystem::directory_iterator(source / "deduce")) files.push_back(entry.path());
  int checked = 0;
  for (const std::filesystem::path& path : files) {
    const std::string name = std::filesystem::relative(path, source).generic_string();
    if (holders.contains(name)) continue;
    ++checked;
    std::ifstream in(path);
    ASSERT_TRUE(in) << name;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string to = match[1];
      const bool fromShell = to.starts_with("shell/");
      EXPECT_FALSE((fromShell && !allowed.contains(to)) || refused.contains(to))
          << "src/" << name << ":" << number << " includes " << to << ": a technique sees its DeductionContext";
    }
  }
  EXPECT_GT(checked, 25) << "the techniques were not found under " << source;
}

}  // namespace
}  // namespace quillion
