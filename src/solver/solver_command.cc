#include "solver/solver_command.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "console/command_line.h"

namespace quillion {

std::string BundledSolverPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path dir = self.parent_path();
    for (const std::filesystem::path& candidate :
         {dir / kBundledSolverName, dir.parent_path() / "satsolver" / kBundledSolverName}) {
      if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
  }
  return kBundledSolverName;
}

std::vector<std::string> SolverArgv(const Workbench& wb, const std::string& formulaFile) {
  std::vector<std::string> argv;
  if (!wb.solverCommand.empty()) {
    argv = SplitCommandLine(wb.solverCommand);
  } else if (const char* env = std::getenv(kSolverEnvironmentVariable); env != nullptr && *env != '\0') {
    argv = SplitCommandLine(env);
  }
  if (argv.empty()) argv.push_back(BundledSolverPath());
  argv.push_back(formulaFile);
  return argv;
}

}  // namespace quillion
