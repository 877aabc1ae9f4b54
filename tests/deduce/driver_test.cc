// The order in which the drivers call the techniques, when they restart,
// and how they read the switches, size limits and flags. Stand-ins for the
// techniques record each call ("HSB" for HiddenSinglesBox, "NTR2" for
// NakedTuplesRow at size 2) and make progress where a test says so, by
// eliminating one candidate. The last tests run the real techniques: a nested
// command during a deduction, and Stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <utility>

#include "deduce/driver.h"
#include "deduce/technique.h"
#include "deduce_session.h"

namespace quillion::testing {
namespace {

// What the stand-ins do; one script at a time.
struct Script {
  std::vector<std::string> calls;
  // Whether the call (by its short name, e.g. "HSB" or "NTB3") makes progress;
  // count is how often that name was called before.
  std::function<bool(const std::string& call, int count)> productive = [](const std::string&, int) { return false; };
  // Runs at every call, after the progress.
  std::function<void(DeductionContext&, const std::string& call)> also;

  std::string Calls() const {
    std::string all;
    for (const std::string& c : calls) all += (all.empty() ? "" : " ") + c;
    return all;
  }
};
Script* script = nullptr;

// "HiddenSinglesBox" -> "HSB", "NakedSingles" -> "NS", "FishRows" -> "FR".
std::string ShortName(std::string_view name) {
  std::string letters;
  for (char ch : name) {
    if (ch >= 'A' && ch <= 'Z') letters += ch;
  }
  return letters;
}

void EliminateAnyCandidate(Puzzle& pz) {
  for (int i = 0; i < pz.cellCount; ++i) {
    if (BigNonEmpty(pz.cellCands[i])) {
      pz.EliminateCandidate(i / pz.gridSize, i % pz.gridSize, BigLowestBit(pz.cellCands[i]));
      return;
    }
  }
}

template <size_t I>
void StandIn(DeductionContext& ctx, int size) {
  const Technique& real = AllTechniques()[I];
  const std::string call = ShortName(real.name) + (SizeLimitOf(real.method) ? std::to_string(size) : "");
  const int count = static_cast<int>(std::count(script->calls.begin(), script->calls.end(), call));
  script->calls.push_back(call);
  ctx.madeProgress = false;
  if (script->productive(call, count)) {
    EliminateAnyCandidate(ctx.puzzle);
    ctx.madeProgress = true;
  }
  if (script->also) script->also(ctx, call);
}

template <size_t... I>
std::vector<Technique> StandIns(std::index_sequence<I...>) {
  return {Technique{AllTechniques()[I].name, AllTechniques()[I].method, &StandIn<I>}...};
}

const std::vector<Technique>& StandInTable() {
  static const std::vector<Technique> table = StandIns(std::make_index_sequence<kTechniqueCount>());
  return table;
}

// "HSB" productive at its first n calls, and so on.
auto FirstCalls(std::string name, int n) {
  return [name = std::move(name), n](const std::string& call, int count) { return call == name && count < n; };
}

const std::string kSingles = "HSB HSR HSC NS";
const std::string kBoxLine = "PR PC CR CC";
const std::string kDefaultPass =
    kSingles + " " + kBoxLine + " HTB2 HTR2 HTC2 NTB2 NTR2 NTC2 HTB3 HTR3 HTC3 NTB3 NTR3 NTC3";

class Driver : public ::testing::Test {
 protected:
  Driver() : s(RuleCase{3, 3}) {
    EXPECT_EQ(StandInTable().size(), AllTechniques().size());
    script = &steps;
    s.Load(Grid(81, 0));
  }
  ~Driver() override { script = nullptr; }

  int Silent() { return RunDeduction(s.wb, StandInTable()); }
  bool Stepwise(bool verbose) {
    s.panel.SetChecked(Control::CheckVerbose, verbose);
    return RunDeductionStepwise(s.wb, StandInTable());
  }
  void SetLimits(int hidden, int naked, int fish) {
    s.panel.SetSpinValue(Control::SpinEditMaxHiddenTuple, hidden);
    s.panel.SetSpinValue(Control::SpinEditMaxNakedTuple, naked);
    s.panel.SetSpinValue(Control::SpinEditMaxFish, fish);
  }

  Session s;
  Script steps;
};

TEST_F(Driver, OnePassWithoutProgressCallsEveryEnabledTechniqueOnce) {
  EXPECT_EQ(Silent(), 81);
  EXPECT_EQ(steps.Calls(), kDefaultPass);
  EXPECT_EQ(s.panel.EventPasses(), 2);  // at the start of the pass and before the end test

  steps.calls.clear();
  EXPECT_TRUE(Stepwise(true));
  EXPECT_EQ(steps.Calls(), kDefaultPass);
  EXPECT_EQ(s.panel.EventPasses(), 3);  // only at the start of the pass
}

struct RestartCase {
  const char* name;
  std::string productiveCall;  // productive at its first call only
  std::string firstPass;       // the calls of the pass that ends with the restart
};

const RestartCase kRestarts[] = {
    // silent form: restarts only at the end of a group
    {"silent", "HSB", "HSB HSR HSC"},
    {"silent", "NS", kSingles},
    {"silent", "PC", kSingles + " " + kBoxLine},
    {"silent", "HTR2", kSingles + " " + kBoxLine + " HTB2 HTR2 HTC2 NTB2 NTR2 NTC2"},
    {"silent", "NTB3", kDefaultPass},
    // stepwise form without Verbose: the naked singles follow the hidden ones
    {"stepwise", "HSB", kSingles},
    {"stepwise", "PC", kSingles + " " + kBoxLine},
    {"stepwise", "HTR2", kSingles + " " + kBoxLine + " HTB2 HTR2 HTC2 NTB2 NTR2 NTC2"},
    // stepwise form with Verbose: restarts right after the productive call
    {"verbose", "HSB", "HSB"},
    {"verbose", "HSR", "HSB HSR"},
    {"verbose", "NS", kSingles},
    {"verbose", "PC", kSingles + " PR PC"},
    {"verbose", "CC", kSingles + " " + kBoxLine},
    {"verbose", "HTR2", kSingles + " " + kBoxLine + " HTB2 HTR2"},
    {"verbose", "NTB3", kSingles + " " + kBoxLine + " HTB2 HTR2 HTC2 NTB2 NTR2 NTC2 HTB3 HTR3 HTC3 NTB3"},
};

class Restart : public Driver, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(Restart, ProgressSendsTheDriverBackToTheSingles) {
  const RestartCase& c = GetParam();
  steps.productive = FirstCalls(c.productiveCall, 1);
  if (std::string(c.name) == "silent") {
    Silent();
  } else {
    EXPECT_TRUE(Stepwise(std::string(c.name) == "verbose"));
  }
  EXPECT_EQ(steps.Calls(), c.firstPass + " " + kDefaultPass);
}

INSTANTIATE_TEST_SUITE_P(Drivers, Restart, ::testing::ValuesIn(kRestarts),
                         [](const ::testing::TestParamInfo<RestartCase>& param) {
                           return std::string(param.param.name) + "_" + param.param.productiveCall;
                         });

TEST_F(Driver, SizesRunUpToTheLargestLimitEachMethodUpToItsOwn) {
  s.panel.SetChecked(Control::CheckBasicFish, true);
  SetLimits(2, 2, 4);
  Silent();
  EXPECT_EQ(steps.Calls(), kSingles + " " + kBoxLine + " HTB2 HTR2 HTC2 NTB2 NTR2 NTC2 FR2 FC2 FR3 FC3 FR4 FC4");
}

// This project's own techniques: off by default (every pass above calls
// none of them); switched on, they run after the specified ones in the order
// of the table, finned fish at every size up to the fish limit.
TEST_F(Driver, OwnTechniquesRunLastInTableOrderWhenSwitchedOn) {
  for (Control c : {Control::CheckWWing, Control::CheckXYWing, Control::CheckFinnedFish, Control::CheckXChains,
                    Control::CheckXYChains}) {
    s.panel.SetChecked(c, true);
  }
  const std::string own = " XYW FFR2 FFR3 FFC2 FFC3 WW XC XYC";
  Silent();
  EXPECT_EQ(steps.Calls(), kDefaultPass + own);

  // Progress in one of them starts a new pass: the silent form after all of
  // them, the verbose stepwise form right after the productive call.
  steps.calls.clear();
  steps.productive = FirstCalls("FFR3", 1);
  Silent();
  EXPECT_EQ(steps.Calls(), kDefaultPass + own + " " + kDefaultPass + own);
  steps.calls.clear();
  steps.productive = FirstCalls("FFR3", 1);
  EXPECT_TRUE(Stepwise(true));
  EXPECT_EQ(steps.Calls(), kDefaultPass + " XYW FFR2 FFR3 " + kDefaultPass + own);
}

TEST_F(Driver, LimitsAtOneSkipTheTuplesAndFish) {
  s.panel.SetChecked(Control::CheckBasicFish, true);
  SetLimits(1, 1, 1);
  Silent();
  EXPECT_EQ(steps.Calls(), kSingles + " " + kBoxLine);
}

TEST_F(Driver, AllSwitchesOffCallNothing) {
  s.SetMethods(false, 3);
  Grid oneGiven(81, 0);
  oneGiven[0] = 1;
  s.Load(oneGiven);
  const int before = s.wb.puzzle.candCount;
  EXPECT_EQ(Silent(), 80);
  EXPECT_TRUE(Stepwise(true));
  EXPECT_EQ(steps.Calls(), "");
  EXPECT_EQ(s.wb.puzzle.candCount, before);
}

TEST_F(Driver, LargestLimitIsReadOnceTheOthersAtEverySize) {
  SetLimits(2, 2, 2);
  // Raising a limit while the driver runs does not add sizes...
  steps.also = [&](DeductionContext&, const std::string& call) {
    if (call == "HTB2") s.panel.SetSpinValue(Control::SpinEditMaxNakedTuple, 3);
  };
  Silent();
  EXPECT_EQ(steps.Calls(), kSingles + " " + kBoxLine + " HTB2 HTR2 HTC2 NTB2 NTR2 NTC2");

  // ...but lowering one takes effect at the next size.
  steps.calls.clear();
  SetLimits(3, 3, 3);
  steps.also = [&](DeductionContext&, const std::string& call) {
    if (call == "HTB2") s.panel.SetSpinValue(Control::SpinEditMaxNakedTuple, 2);
  };
  Silent();
  EXPECT_EQ(steps.Calls(), kSingles + " " + kBoxLine + " HTB2 HTR2 HTC2 NTB2 NTR2 NTC2 HTB3 HTR3 HTC3");
}

TEST_F(Driver, LimitsAboveTheirMaximumAreUsedAsShown) {
  SetLimits(4, 1, 1);  // the maximum for 3x3 boxes is 4
  s.panel.SetSpinValue(Control::SpinEditRow, 2);
  BoxSizeChanged(s.wb, Control::SpinEditRow);  // 2x3: maximum 3, the value stays 4
  ASSERT_EQ(s.panel.SpinMaximum(Control::SpinEditMaxHiddenTuple), 3);
  s.Load(Grid(36, 0));
  Silent();
  EXPECT_EQ(steps.Calls(), kSingles + " " + kBoxLine + " HTB2 HTR2 HTC2 HTB3 HTR3 HTC3 HTB4 HTR4 HTC4");
}

TEST_F(Driver, SwitchesAreReadAnewAtEveryPass) {
  steps.productive = FirstCalls("HSB", 1);
  s.panel.At(2, [&] { s.panel.SetChecked(Control::CheckHiddenSingles, false); });
  Silent();
  EXPECT_EQ(steps.Calls(),
            "HSB HSR HSC NS " + kBoxLine + " HTB2 HTR2 HTC2 NTB2 NTR2 NTC2 HTB3 HTR3 HTC3 NTB3 NTR3 NTC3");
}

TEST_F(Driver, SilentFormPassesAgainWhenAnEventChangedTheCandidates) {
  s.panel.At(2, [&] { EliminateAnyCandidate(s.wb.puzzle); });
  Silent();
  EXPECT_EQ(steps.Calls(), kDefaultPass + " " + kDefaultPass);
  EXPECT_EQ(s.panel.EventPasses(), 4);
}

TEST_F(Driver, SilentFormClearsVerboseLogAndKeepsStopAtFirst) {
  s.wb.verboseLog = s.wb.stopAtFirst = true;
  Silent();
  EXPECT_FALSE(s.wb.verboseLog);
  EXPECT_TRUE(s.wb.stopAtFirst);
}

TEST_F(Driver, StepwiseFormTakesBothFlagsFromVerbose) {
  for (bool verbose : {true, false}) {
    s.wb.verboseLog = s.wb.stopAtFirst = !verbose;
    Stepwise(verbose);
    EXPECT_EQ(s.wb.verboseLog, verbose);
    EXPECT_EQ(s.wb.stopAtFirst, verbose);
  }
}

TEST_F(Driver, StopIsHonouredAtTheStartOfEveryPass) {
  s.wb.stopRequested = true;
  EXPECT_FALSE(Stepwise(false));
  EXPECT_EQ(steps.Calls(), "");
  EXPECT_EQ(s.panel.EventPasses(), 0);

  // Stop clicked during the events of the second pass: that pass ends, the third never starts.
  s.wb.stopRequested = false;
  steps.productive = FirstCalls("HSB", 2);
  s.panel.At(2, [&] { s.wb.stopRequested = true; });
  EXPECT_FALSE(Stepwise(false));
  EXPECT_EQ(steps.Calls(), kSingles + " " + kSingles);
}

TEST_F(Driver, FilledGridLeavesNothingToDo) {
  const Grid solution =
      GridFromText("652483917978162435314975628825736149791824563436519872269348751547291386183657294");
  s.Load(solution);
  ASSERT_EQ(s.wb.puzzle.candCount, s.wb.puzzle.varCount);
  script = nullptr;
  s.panel.SetChecked(Control::CheckBasicFish, true);
  for (const Technique& t : AllTechniques()) s.Run(t.run, 3);
  EXPECT_EQ(RunDeduction(s.wb), 0);
  EXPECT_TRUE(RunDeductionStepwise(s.wb));
  EXPECT_EQ(s.wb.puzzle.candCount, s.wb.puzzle.varCount);
  EXPECT_EQ(s.CurrentGrid(), solution);
  EXPECT_TRUE(s.panel.Lines().empty());
}

// A 17-clue puzzle that the default methods solve, and its solution.
const char kPuzzle[] = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";

struct Outcome {
  bool finished;
  Grid grid;
  int candCount;
};

Outcome Deduce(bool stepwise, const std::function<void(Session&)>& duringSecondPass) {
  Session s(RuleCase{3, 3});
  s.Load(GridFromText(kPuzzle));
  if (duringSecondPass) s.panel.At(2, [&] { duringSecondPass(s); });
  const bool finished = stepwise ? RunDeductionStepwise(s.wb) : (RunDeduction(s.wb), true);
  EXPECT_FALSE(s.wb.IsBusy());
  EXPECT_EQ(s.wb.puzzle.gridSize, 9);
  return {finished, s.CurrentGrid(), s.wb.puzzle.candCount};
}

TEST(DriverEvents, BoxSizeChangeDuringADeductionIsKeptOut) {
  const std::optional<Grid> solution = Solve(RuleCase{3, 3}, GridFromText(kPuzzle));
  ASSERT_TRUE(solution);
  for (bool stepwise : {false, true}) {
    const Outcome plain = Deduce(stepwise, nullptr);
    ASSERT_EQ(plain.grid, *solution) << "the default methods solve this puzzle";
    bool busy = false;
    const Outcome nested = Deduce(stepwise, [&](Session& s) {
      busy = s.wb.IsBusy();
      s.panel.SetSpinValue(Control::SpinEditRow, 2);
      BoxSizeChanged(s.wb, Control::SpinEditRow);
    });
    EXPECT_TRUE(busy);
    EXPECT_TRUE(nested.finished);
    EXPECT_EQ(nested.grid, plain.grid);
    EXPECT_EQ(nested.candCount, plain.candCount);
  }
}

TEST(DriverEvents, StopEndsTheStepwiseDeductionSoundly) {
  const std::optional<Grid> solution = Solve(RuleCase{3, 3}, GridFromText(kPuzzle));
  ASSERT_TRUE(solution);
  Session s(RuleCase{3, 3});
  s.panel.SetChecked(Control::CheckVerbose, true);  // one find per pass
  s.Load(GridFromText(kPuzzle));
  s.panel.At(3, [&] { s.wb.stopRequested = true; });
  EXPECT_FALSE(RunDeductionStepwise(s.wb));
  EXPECT_EQ(s.panel.EventPasses(), 3);
  EXPECT_EQ(s.panel.Lines().size(), 3u);  // the finds of passes 1 to 3
  EXPECT_EQ(SoundnessFault(s.wb.puzzle, *solution), "");
  EXPECT_GT(s.wb.puzzle.cellCount - s.wb.puzzle.placedCount, 0);
}

}  // namespace
}  // namespace quillion::testing

namespace quillion::testing {
namespace {

// Row 0 of an 11x11-box grid with 60 empty cells, each with its one missing
// digit: every 30 of them form a naked and a hidden tuple that removes nothing,
// so a search of size 30 would try about 10^17 combinations. Events still run
// while it searches, and a Stop click ends it.
TEST(DriverEvents, StopEndsAnEndlessCombinationSearch) {
  for (TechniqueFn technique : {&NakedTuplesRow, &HiddenTuplesRow}) {
    Session s(RuleCase{11, 11});
    const int n = 121;
    Grid grid(static_cast<std::size_t>(n * n));
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) grid[r * n + c] = ((r % 11) * 11 + r / 11 + c) % n + 1;
    }
    for (int c = 0; c < 60; ++c) grid[c] = 0;
    s.Load(grid);
    s.panel.At(1, [&] { s.wb.stopRequested = true; });
    s.Run(technique, 30);
    EXPECT_EQ(s.panel.EventPasses(), 1);
    EXPECT_EQ(s.wb.puzzle.placedCount, n * n - 60);
  }
}

}  // namespace
}  // namespace quillion::testing
