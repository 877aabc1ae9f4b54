// The workbench: the whole state of one session with a puzzle, passed by
// reference to every command. It holds the puzzle model, the flags that
// long commands and nested clicks share, the last solution read from the
// solver and the one random generator, and it reaches the window only
// through the panel.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cnf/cnf_encoder.h"
#include "cnf/formula_file.h"
#include "cnf/formula_lock.h"
#include "console/console_runner.h"
#include "model/puzzle.h"
#include "model/puzzle_record.h"
#include "search/embedded_solver.h"
#include "search/uniqueness_oracle.h"
#include "shell/panel.h"
#include "shell/puzzle_history.h"
#include "shell/step_cells.h"
#include "shell/stop_bell.h"
#include "shell/stop_poll.h"

namespace quillion {

class Workbench {
 public:
  // The random generator is seeded from seed; see ClockSeed.
  Workbench(Panel& panel, std::uint64_t seed);

  Panel& panel;
  Puzzle puzzle;

  // Stop requests (Stop Reduce, Abort) and the deduction flags.
  bool stopRequested = false;
  bool solverAborted = false;
  bool verboseLog = false;
  bool stopAtFirst = false;

  // The symmetry options: nochange is true while a symmetry handler changes
  // other symmetry controls itself (their handlers then do nothing); sym is
  // the symmetry code 0..8 chosen by the last reduce command.
  bool nochange = false;
  int sym = 0;

  // The last solution read from the solver, one fixed-width line per row;
  // empty after an unsatisfiable answer.
  std::vector<std::string> solutionLines;
  // The formula file of the solver runs: "cnf.txt" in the current directory,
  // or a private one (the command-line companion's batch mode).
  std::string formulaFile = kCnfFileName;
  // Held from writing or extending the formula file to reading the answer.
  FormulaLock formulaLock;
  // The formula of the solver runs as this workbench wrote it (to the file,
  // or into the solver in this process): the state it was encoded from and
  // the blocking clauses added since. It tells whether the file still holds
  // it, and the answers are checked against it. Not known when the last
  // write failed.
  FormulaRecord formula;
  // Per cell the digits that formula admits (its candidates and its given
  // digit), for reading the answers; empty when the formula is not known.
  std::vector<BigInteger> formulaDigits;
  // The puzzle string of the last load or paste.
  std::string lastPuzzleString;

  // The notes about the puzzle (author, source, level, ...) that its file
  // held; the formats that keep notes write them back. A new grid, a
  // reduction or a shuffle drops them (RecordGivens).
  std::vector<PuzzleNote> puzzleNotes;
  // The puzzles of the collection read last (more than one), and the one
  // shown; empty after a text of one puzzle.
  std::vector<PuzzleRecord> collection;
  int collectionIndex = 0;
  // The rules that the last format stating its rules set (f-puzzles, ...):
  // a puzzle read later without rules of its own while some of them are
  // still on says so in a line.
  RuleSet rulesFromFile;
  // The rules in force when the digits of the grid that are no givens were
  // placed (by a Solve, or as a file held them): Solve under other rules
  // starts from the givens.
  RuleSet placedUnder;

  // The box size and rules that the command line fixed: a text whose format
  // states another box size, or lacks a rule switched on, is refused with
  // shapeConflict saying why (nothing written to the pane). The window fixes
  // nothing.
  struct ShapeLock {
    bool box = false;  // the box size was given
    int boxRows = 0;
    int boxCols = 0;
    RuleSet rules;         // the rules switched on
    bool regions = false;  // irregular regions were given
  };
  ShapeLock shapeLock;
  std::string shapeConflict;

  // The givens of the puzzle, cell by cell (0 = none): the grid as the last
  // load, paste, created grid, reduction, shuffle or edit left it. A digit of
  // the grid that is not its cell's given was placed by the techniques or
  // the solver.
  std::vector<std::uint16_t> givens;
  // Takes the grid as it stands for the givens of a new puzzle (the load,
  // paste, grid and reduce commands), then PuzzleReplaced.
  void RecordGivens();
  // The puzzle was replaced (by one of those commands, an edit, an undo or
  // redo): the logged step is the former puzzle's, and so are the formula on
  // file and the last solution, so Find different solution is disabled until
  // a solver run on the new puzzle enables it.
  void PuzzleReplaced();
  bool IsGiven(int cell) const {
    return static_cast<std::size_t>(cell) < givens.size() && givens[cell] != 0 && givens[cell] == puzzle.grid[cell];
  }

  // With verboseLog set, the techniques keep here the cells of the step that
  // they logged last (DeductionContext::LogStep); without it they leave it
  // alone.
  StepCells lastStep;

  // The cells of the last hint and the grid it was given for: the grid view
  // shows them as long as the grid is that one (HintCells). A hint that says
  // only where to look names a house (its cells) and the digits to look for.
  struct HintMark {
    std::vector<std::uint16_t> grid;
    StepCells cells;
    std::vector<int> house = {};
    std::vector<int> digits = {};  // 1..N
  };
  HintMark hint;
  const StepCells* HintCells() const { return !hint.cells.Empty() && hint.grid == puzzle.grid ? &hint.cells : nullptr; }
  const HintMark* HintHouse() const { return !hint.house.empty() && hint.grid == puzzle.grid ? &hint : nullptr; }

  // The candidates the user struck by hand, per cell (bit d: digit d+1;
  // empty: none): an edit, which rebuilds the candidates from the grid,
  // strikes them again. Rebuild candidates and a new puzzle forget them.
  std::vector<BigInteger> struckByHand;
  // The colours the user gave cells (0: none, 1..kCellColours), for
  // colouring by hand; empty: none. A new puzzle forgets them.
  static constexpr int kCellColours = 4;
  std::vector<std::uint8_t> cellColours;

  // The chain of the last find of a technique whose difficulty grows with its
  // length, set with every such find whatever verboseLog says (a call without
  // stopAtFirst leaves its longest; DeductionContext::RecordChain); the other
  // techniques leave it alone. The rater clears it before each step and
  // reads it after.
  StepChain lastChain;

  // The puzzles before the edits and the commands that replaced them.
  PuzzleHistory history;

  // The solver command line (the formula file name is appended); empty means
  // QUILLION_SOLVER, or else the bundled solver next to the running program.
  std::string solverCommand;

  // Batch work solves in this process: with embeddedSolver set, the formula
  // goes into the instance `embedded` instead of the formula file, and the
  // blocking clauses are added to it (no file, no lock, no process).
  bool embeddedSolver = false;
  EmbeddedSolver embedded;
  // The SAT reduction's uniqueness questions on the solver in this process;
  // it keeps the rules of the grid from one reduction to the next.
  UniquenessOracle reductionOracle;

  // The verdict on the last solver run: failed, and why (the text keeps its
  // previous value when a run did not fail). solverCause is the line written
  // under solverMessage: how the solver process of the last run ended; empty
  // when the failure came before any solver ran.
  bool solverFailed = false;
  std::string solverMessage;
  std::string solverCause;
  // The solver process while a run is in progress; Stop and Abort terminate it.
  RunningProgram solverProgram;

  // Writes one line (an empty text is an empty line) to the text pane.
  void Log(std::string_view line) { panel.AppendLine(line); }

  // Tells the window that the puzzle may have changed and lets it process
  // pending events, then reads the variant switches again, since a handler
  // may have changed them.
  void ProcessEvents();
  // Reads the rule switches into the puzzle model: the rules switched on
  // that take effect with the box shape.
  void SyncVariants();
  // The rules switched on: the window's check box of each rule that has one
  // (shell/controls.h, RuleControl), ruleFlags for the others.
  RuleSet SwitchedRules() const;
  // Sets the switch of every rule to whether the set holds it, then
  // SyncVariants.
  void SetRuleSwitches(RuleSet rules);
  // The switches of the rules that the window has no control for yet; the
  // command line sets them.
  RuleSet ruleFlags;
  // The irregular regions switched on (model/regions.h): SyncVariants gives
  // them to the puzzle when they fit its size, the boxes otherwise.
  RegionLayout regionLayout;
  // The extra regions of the puzzle read last (the houses of the rule Extra
  // regions, which a file switches on with them); SyncVariants gives them
  // to the puzzle like the regions.
  ExtraRegions extraRegions;

  // For long inner loops (a combination search can run for minutes at large
  // sizes): lets window events run when the bell has rung since they last
  // did, or when 100 ms have passed, so that the window stays live and a
  // stop takes effect at once, and tells whether a stop was requested
  // (stop_poll.h: one relaxed load while no events are due).
  bool PollStopRequest() { return poller_.Poll(); }
  // The same poll, for the techniques' context.
  StopPoll& Poller() { return poller_; }
  // The bell that this workbench listens to (stop_bell.h); none by default.
  // Workbenches that serve this one (the rater's, the attempts of Generate
  // puzzle) listen to the same bell.
  void ListenTo(const StopBell* bell) { poller_.ListenTo(bell); }
  const StopBell* Bell() const { return poller_.Bell(); }

  bool IsChecked(Control control) const { return panel.IsChecked(control); }
  int SpinValue(Control control) const { return panel.SpinValue(control); }

  // A uniform integer in 0..n-1 (n >= 1).
  int Random(int n);
  std::mt19937_64& Rng() { return rng_; }

  // While a long command lets events run, commands that change the puzzle
  // state must not start; they test IsBusy() and do nothing.
  bool IsBusy() const { return busyDepth_ > 0; }
  class BusyScope {
   public:
    explicit BusyScope(Workbench& wb) : wb_(wb) { ++wb_.busyDepth_; }
    ~BusyScope() { --wb_.busyDepth_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    Workbench& wb_;
  };

 private:
  // The poll of this workbench: its events are ProcessEvents.
  class EventsPoll final : public StopPoll {
   public:
    explicit EventsPoll(Workbench& wb) : StopPoll(wb.stopRequested), wb_(wb) {}

   private:
    void RunEvents() override { wb_.ProcessEvents(); }
    Workbench& wb_;
  };

  std::mt19937_64 rng_;
  int busyDepth_ = 0;
  EventsPoll poller_{*this};
};

// A seed taken from the clock, for a generator that the user does not seed.
std::uint64_t ClockSeed();

// The seed of the number-th random stream of a batch seeded with seed: every
// puzzle of a batch draws from its own stream, whichever worker runs it.
std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t number);

}  // namespace quillion
