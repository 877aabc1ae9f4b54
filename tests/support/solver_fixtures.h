// Helpers for the tests of the formula, the console runner and the solver
// runs: puzzles set straight into the grid, a scratch directory that becomes
// the current directory for a while, small fake solver scripts, and the
// solver programs the tests run.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/headless_panel.h"
#include "shell/workbench.h"
#include "support/reference_solver.h"

namespace quillion::testing {

// A fresh directory under the system's temporary directory, removed with all
// its content at the end of the scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Makes dir the current directory until the end of the scope.
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& dir);
  ~InDirectory();
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// Writes an executable shell script ("#!/bin/sh" and body) and returns its path.
std::string WriteScript(const TempDir& dir, const std::string& name, const std::string& body);

// Reads a whole file ("" when it cannot be read).
std::string ReadFile(const std::string& path);

// The digits of a puzzle text: one character per cell for grids of fewer than
// ten digits ("." or "0" empty), otherwise numbers separated by blanks.
std::vector<int> ParseCells(std::string_view cells);

// The program's rule set of the rules of a test case.
RuleSet CoreRules(const RuleCase& rules);
// The program's layout of the regions of a test case (the boxes when it has none).
RegionLayout CoreRegions(const RuleCase& rules);
// The program's extra regions of a test case.
ExtraRegions CoreExtraRegions(const RuleCase& rules);
// The test case of a box size and the program's rule set.
RuleCase CaseOf(int boxRows, int boxCols, RuleSet rules);
// The rules whose bits are set in mask: bit i stands for the rule of row i of
// the rule table.
RuleSet RulesOfMask(unsigned mask);

// A workbench of the given box size, variants as switched, all techniques off
// (so that the deductions change nothing), SAT Solver on, and the puzzle set
// into the grid with its candidates rebuilt.
struct Bench {
  HeadlessPanel panel;
  Workbench wb{panel, 1};
  Bench(int boxRows, int boxCols);
  void SetVariants(bool x, bool p, bool w, bool nc);
  // The rules of the case (its box size aside) switched on, the others off.
  void SetRules(const RuleCase& rules) {
    wb.regionLayout = CoreRegions(rules);
    wb.extraRegions = CoreExtraRegions(rules);
    wb.SetRuleSwitches(CoreRules(rules));
  }
  void SetGrid(std::string_view cells);
};

// The built bundled solver.
std::string QuillionSatPath();
// The SAT4J command line, or "" when java or the jar is missing.
std::string Sat4jCommand();
// Debian's cadical program, or "" when it is missing.
std::string CadicalCommand();

// The lines with every run-dependent time replaced: "<t> s total time." by
// "T s total time." and the solver's timing line by "<solver time>".
std::vector<std::string> NormalisedLines(const std::vector<std::string>& lines);

}  // namespace quillion::testing
