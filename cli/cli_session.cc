#include "cli_session.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "commands/command_table.h"
#include "deduce/technique.h"
#include "generate/batch_reduce.h"
#include "generate/symmetry.h"
#include "grid_batch.h"
#include "shell/headless_panel.h"
#include "solver/batch_solve.h"
#include "shell/window_commands.h"
#include "shell/workbench.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"
#include "textio/reader.h"

namespace quillion::cli {

namespace {

std::atomic<int> interrupts{0};

void OnInterrupt(int) { interrupts.fetch_add(1); }

// Ctrl+C acts as a click on Stop Reduce: the running command ends as it would
// on that click and prints its lines.
void StopOnInterrupt(HeadlessPanel& panel, Workbench& wb) {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  panel.OnEveryEvent([&wb, seen = 0]() mutable {
    const int now = interrupts.load();
    if (now == seen) return;
    seen = now;
    ClickButton(wb, Control::BStop);
  });
}

// Sets the controls as the options say, as a user would before the command.
void ApplyOptions(const CliOptions& o, HeadlessPanel& panel, Workbench& wb) {
  StartUp(wb);
  ChooseBoxSize(wb, o.boxRows, o.boxCols);
  panel.SetChecked(Control::CheckSudokuX, o.x);
  panel.SetChecked(Control::CheckSudokuP, o.p);
  panel.SetChecked(Control::CheckSudokuW, o.w);
  panel.SetChecked(Control::CheckNC, o.nc);
  panel.SetChecked(Control::CheckOutlineBoxes, !o.noOutline);
  if (!o.methods.empty()) {
    for (const Technique& technique : AllTechniques()) panel.SetChecked(SwitchOf(technique.method), false);
    for (const std::string& name : o.methods) {
      if (auto control = MethodSwitchNamed(name)) panel.SetChecked(*control, true);
    }
  }
  panel.SetSpinValue(Control::SpinEditMaxHiddenTuple, o.maxHidden);
  panel.SetSpinValue(Control::SpinEditMaxNakedTuple, o.maxNaked);
  panel.SetSpinValue(Control::SpinEditMaxFish, o.maxFish);
  panel.SetChecked(Control::CheckVerbose, o.verbose);
  panel.SetChecked(Control::CheckSATSolver, !o.noSat);
  panel.SetChecked(Control::CheckSingleStep, o.singleStep);
  ChooseSymmetry(wb, o.symmetry);
  wb.solverCommand = o.solver;
  wb.SyncVariants();
}

bool ReadInput(const std::string& file, std::string& text) {
  if (file.empty()) {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool TakesPuzzle(const std::string& command) {
  return command != "default-grid" && command != "few-clues" && command != "random-grid";
}

// The button that each command clicks in the window.
Control ButtonOf(const std::string& command) {
  if (command == "solve") return Control::BSATSolver;
  if (command == "check") return Control::BCheckSolution;
  if (command == "reduce-basic") return Control::BReduceBasic;
  if (command == "reduce-sat") return Control::BReduceSAT;
  if (command == "default-grid") return Control::BDefault;
  if (command == "few-clues") return Control::BLowClueGrid;
  if (command == "random-grid") return Control::BCreate;
  return Control::BPermute;
}

// Runs the command on the puzzle in hand. False when it is not available.
bool RunCommand(const CliOptions& o, Workbench& wb) {
  if (o.command == "print") return true;
  if (!ClickButton(wb, ButtonOf(o.command))) return false;
  if (o.command == "solve") {
    for (int k = 0; k < o.different && wb.panel.IsEnabled(Control::BAddSolution); ++k) {
      ClickButton(wb, Control::BAddSolution);
    }
  }
  return true;
}

int RunSingle(const CliOptions& o, HeadlessPanel& panel, Workbench& wb) {
  panel.SetLineSink([](const std::string& line) { std::cout << line << '\n'; });
  if (TakesPuzzle(o.command)) {
    bool read = false;
    if (o.file.empty()) {
      std::string text;
      ReadInput("", text);
      read = PastePuzzle(wb, text);
    } else {
      read = LoadPuzzleFile(wb, o.file);
    }
    if (!read) return 2;
  }
  if (!RunCommand(o, wb)) {
    std::cout.flush();
    std::cerr << "quillion-cli: the command '" << o.command << "' is not available in this version\n";
    return 2;
  }
  return 0;
}

int RunBatch(const CliOptions& o, HeadlessPanel& panel, Workbench& wb) {
  if (CreatesGrid(o.command)) return RunCreateBatch(o, panel, wb);
  std::string text;
  if (!ReadInput(o.file, text)) {
    std::cerr << "quillion-cli: cannot read " << o.file << '\n';
    return 2;
  }
  if (o.command == "shuffle") return RunShuffleBatch(text, panel, wb);
  const bool reduce = o.command == "reduce-basic" || o.command == "reduce-sat";
  if (o.command != "print" && o.command != "solve" && o.command != "check" && !reduce) {
    std::cerr << "quillion-cli: the command '" << o.command << "' has no batch mode in this version\n";
    return 2;
  }
  bool anyFailed = false;
  for (const std::string& line : SplitLines(text)) {
    if (line.empty() || line[0] == '#') continue;
    if (o.command == "print") {
      const bool read = PastePuzzle(wb, line);
      panel.TakeLines();
      std::cout << (read ? OneLineForm(wb.puzzle) : "rejected") << '\n';
      continue;
    }
    if (o.command == "check" || reduce) {
      const BatchLineResult result =
          reduce ? ReduceBatchPuzzle(wb, line, ButtonOf(o.command)) : CheckBatchPuzzle(wb, line);
      panel.TakeLines();
      std::cout << result.line << '\n';
      if (!result.error.empty()) std::cerr << "quillion-cli: " << result.error << '\n';
      anyFailed = anyFailed || result.failed;
      if (result.stopped) break;  // Ctrl+C ends the batch after the line in hand
      continue;
    }
    const BatchSolveResult result = SolveBatchPuzzle(wb, line);
    panel.TakeLines();
    std::cout << BatchLine(result) << '\n';
    if (!result.error.empty()) std::cerr << "quillion-cli: " << result.error << '\n';
    if (result.stopped) break;  // Ctrl+C ends the batch after the line in hand
  }
  return anyFailed ? 1 : 0;
}

}  // namespace

int RunSession(const CliOptions& options) {
  HeadlessPanel panel;
  Workbench wb(panel, options.seed.value_or(ClockSeed()));
  ApplyOptions(options, panel, wb);
  StopOnInterrupt(panel, wb);
  const int status = options.batch ? RunBatch(options, panel, wb) : RunSingle(options, panel, wb);
  std::cout.flush();
  return status;
}

}  // namespace quillion::cli
