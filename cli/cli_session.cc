#include "cli_session.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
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
#include "textio/text_input.h"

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

// Sets a size limit to value as the window keeps it: a value above the
// maximum (shown since a larger box size) stays, and the driver uses it.
void SetSizeLimit(Panel& panel, Control spinEdit, int value) {
  const int maximum = panel.SpinMaximum(spinEdit);
  panel.SetSpinMaximum(spinEdit, std::max(maximum, value));
  panel.SetSpinValue(spinEdit, value);
  panel.SetSpinMaximum(spinEdit, maximum);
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
  SetSizeLimit(panel, Control::SpinEditMaxHiddenTuple, o.maxHidden);
  SetSizeLimit(panel, Control::SpinEditMaxNakedTuple, o.maxNaked);
  SetSizeLimit(panel, Control::SpinEditMaxFish, o.maxFish);
  panel.SetChecked(Control::CheckVerbose, o.verbose);
  panel.SetChecked(Control::CheckSATSolver, !o.noSat);
  panel.SetChecked(Control::CheckSingleStep, o.singleStep);
  ChooseSymmetry(wb, o.symmetry);
  wb.solverCommand = o.solver;
  wb.SyncVariants();
}

// The file, or standard input when it is empty; on failure writes one line
// to standard error.
bool ReadInput(const std::string& file, std::string& text) {
  TextInput input = file.empty() ? ReadTextDescriptor(STDIN_FILENO) : ReadTextFile(file);
  if (!input.read) {
    std::cerr << "quillion-cli: Cannot read " << (file.empty() ? "standard input" : file) << ": " << input.error
              << '\n';
    return false;
  }
  text = std::move(input.text);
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
    // A stop (Ctrl+C) ends the clicks too.
    for (int k = 0; k < o.different && wb.panel.IsEnabled(Control::BAddSolution) && !wb.stopRequested; ++k) {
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
      if (!ReadInput("", text)) return 2;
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

// A folder of its own under the system's temporary folder, removed with its
// content at the end of the scope.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillion-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  // Empty when the folder could not be made.
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

int RunBatch(const CliOptions& o, HeadlessPanel& panel, Workbench& wb) {
  // The formula goes to a folder of this run alone, so that runs started
  // together in one folder never share it.
  const PrivateFolder formulaFolder;
  if (formulaFolder.Path().empty()) {
    std::cerr << "quillion-cli: cannot make a temporary folder: " << std::strerror(errno) << '\n';
    return 2;
  }
  wb.formulaFile = (formulaFolder.Path() / kCnfFileName).string();
  if (CreatesGrid(o.command)) return RunCreateBatch(o, panel, wb);
  std::string text;
  if (!ReadInput(o.file, text)) return 2;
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
    if (!result.error.empty()) {
      std::cerr << "quillion-cli: " << result.error << '\n';
      anyFailed = true;
    }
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
