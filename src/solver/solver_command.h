// Which program solves the formula. In order:
//   1. the workbench's solverCommand (the command-line companion's --solver),
//   2. the environment variable QUILLION_SOLVER,
//   3. the bundled quillion-sat next to the running program (or, in the build
//      tree, in its satsolver folder beside the program's folder),
//   4. quillion-sat on the search path.
// The first two are command lines, cut at blanks with quotes honoured; the
// formula file name is appended as the last argument.
#pragma once

#include <string>
#include <vector>

#include "shell/workbench.h"

namespace quillion {

inline constexpr char kSolverEnvironmentVariable[] = "QUILLION_SOLVER";
inline constexpr char kBundledSolverName[] = "quillion-sat";

// The program and its arguments for solving formulaFile.
std::vector<std::string> SolverArgv(const Workbench& wb, const std::string& formulaFile);

// The bundled solver's path, or the bare name when it is not found beside the program.
std::string BundledSolverPath();

}  // namespace quillion
