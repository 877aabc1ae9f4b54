// The common shape of every deduction technique, and the table of them all.
//
// A technique is a plain function `void(DeductionContext&, int size)`. It
// sees only its context (deduce/deduction_context.h), never the workbench:
// it reads the candidate views of ctx.puzzle live, changes them only through
// PlaceDigit or EliminateCandidate, honours ctx.stopAtFirst, polls
// ctx.PollStopRequest() once a unit of work, writes one line per find with
// ctx.LogStep when ctx.verboseLog is set, once it has made the find's change
// (the rater's list of every find at a position takes each change there:
// grade/find_recorder.h), and (tuples, fish and this
// project's own) sets ctx.madeProgress when it eliminated something. Singles
// and box-line ignore the size; a technique reads no control: its size comes
// as the argument. The driver and the rater build the context over the
// workbench they hold (deduce/workbench_context.h).
//
// The table lists them in the order in which a deduction pass calls them;
// the driver, the tests and the benchmarks all loop over it. Each technique
// belongs to one method, the unit that a switch of the "Used methods" group
// turns on or off:
//
//   method          switch                      size limit
//   HiddenSingles   CheckHiddenSingles          -
//   NakedSingles    CheckNakedSingles           -
//   BoxLine         CheckBlockLineInteraction   -
//   HiddenTuples    CheckHiddenTuple            SpinEditMaxHiddenTuple
//   NakedTuples     CheckNakedTuple             SpinEditMaxNakedTuple
//   Fish            CheckBasicFish              SpinEditMaxFish
//
// The techniques beyond the specified ones follow, each method with a switch
// of this project's own Difficulty group, all off by default; a pass runs
// them after the specified ones, in this order (ascending difficulty):
//
//   method          switch               size limit        command-line name
//   XYWing          CheckXYWing          -                 xy-wing
//   XYZWing         CheckXYZWing         -                 xyz-wing
//   Uniqueness      CheckUniqueness      -                 unique-rectangles
//   BUG             CheckBUG             -                 bug
//   SingleDigit     CheckSingleDigit     -                 single-digit
//   FinnedFish      CheckFinnedFish      SpinEditMaxFish   finned-fish
//   Colouring       CheckColouring       -                 colouring
//   WWing           CheckWWing           -                 w-wing
//   XChains         CheckXChains         -                 x-chains
//   XYChains        CheckXYChains        -                 xy-chains
//   YCycles         CheckYCycles         -                 y-cycles
//   AIC             CheckAIC             -                 aic
//   ForcingChains   CheckForcingChains   -                 forcing-chains
//
// They treat every house of the rules in force alike (deduce/house_graph.h).
// Unique rectangles and BUG run only where the context knows that the puzzle
// has one solution (the rater's calls); under rules beyond rows, columns and
// boxes only on patterns whose exchange keeps every rule (deduce/uniqueness.h).
// A technique whose difficulty grows with the length of its chain records
// that length with every find (ctx.RecordChain, into lastChain) and,
// with stopAtFirst set, makes its shortest find first; see
// docs/ARCHITECTURE.md.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "deduce/deduction_context.h"
#include "shell/panel.h"

namespace quillion {

using TechniqueFn = void (*)(DeductionContext& ctx, int size);

enum class Method {
  // The specified methods.
  HiddenSingles,
  NakedSingles,
  BoxLine,
  HiddenTuples,
  NakedTuples,
  Fish,
  // This project's own, in the order of a pass.
  XYWing,
  XYZWing,
  Uniqueness,
  BUG,
  SingleDigit,
  FinnedFish,
  Colouring,
  WWing,
  XChains,
  XYChains,
  YCycles,
  AIC,
  ForcingChains,
};

// Whether the method is one of this project's own (run after the specified
// ones, its switch in the Difficulty group).
constexpr bool IsOwnMethod(Method method) { return method >= Method::XYWing; }

struct Technique {
  std::string_view name;  // "HiddenSinglesBox"
  Method method;
  TechniqueFn run;
};

// Every technique, in the order of a deduction pass.
std::span<const Technique> AllTechniques();
inline constexpr std::size_t kTechniqueCount = 33;

// The switch that turns the method on.
Control SwitchOf(Method method);
// The spin edit that limits the size of tuples and fish; nothing for the
// methods without a size.
std::optional<Control> SizeLimitOf(Method method);

// The switch of a method by its command-line name: "hidden-singles",
// "naked-singles", "box-line", "hidden-tuples", "naked-tuples" or "fish",
// or one of the names of this project's own methods above; nothing for any
// other text.
std::optional<Control> MethodSwitchNamed(std::string_view name);
// The command-line name of the method.
std::string_view MethodName(Method method);

// Singles: place every digit that a unit or a cell forces.
void HiddenSinglesBox(DeductionContext& ctx, int size);
void HiddenSinglesRow(DeductionContext& ctx, int size);
void HiddenSinglesCol(DeductionContext& ctx, int size);
void NakedSingles(DeductionContext& ctx, int size);
// Box-line interaction.
void PointingRow(DeductionContext& ctx, int size);
void PointingCol(DeductionContext& ctx, int size);
void ClaimingRow(DeductionContext& ctx, int size);
void ClaimingCol(DeductionContext& ctx, int size);
// Tuples of the given size.
void HiddenTuplesBox(DeductionContext& ctx, int size);
void HiddenTuplesRow(DeductionContext& ctx, int size);
void HiddenTuplesCol(DeductionContext& ctx, int size);
void NakedTuplesBox(DeductionContext& ctx, int size);
void NakedTuplesRow(DeductionContext& ctx, int size);
void NakedTuplesCol(DeductionContext& ctx, int size);
// Basic fish of the given size, base lines in rows or in columns.
void FishRows(DeductionContext& ctx, int size);
void FishCols(DeductionContext& ctx, int size);
// This project's own, each in its file of the same name.
void XYWing(DeductionContext& ctx, int size);
void XYZWing(DeductionContext& ctx, int size);
// Unique rectangles and loops (unique_rectangles.cc) and BUG
// (bivalue_universal_grave.cc): only with ctx.uniquenessKnown.
void UniqueRectangles(DeductionContext& ctx, int size);
void BivalueUniversalGrave(DeductionContext& ctx, int size);
void SingleDigitPatterns(DeductionContext& ctx, int size);
void FinnedFishRows(DeductionContext& ctx, int size);
void FinnedFishCols(DeductionContext& ctx, int size);
void SimpleColouring(DeductionContext& ctx, int size);
void WWing(DeductionContext& ctx, int size);
void XChains(DeductionContext& ctx, int size);
void XYChains(DeductionContext& ctx, int size);
void YCycles(DeductionContext& ctx, int size);
void AlternatingInferenceChains(DeductionContext& ctx, int size);  // aic.cc
// Forcing chains from two assumptions, from any one that fails, from three
// (forcing_chains.cc).
// A forcing chain records its kind as kDynamicForcingChain where some
// branch needs a removal made by the chain itself to reach a single (a cell
// or house that held more than two before); its nodes are then every
// placement and removal the chain rests on. Otherwise kind 0 and nodes its
// placements.
inline constexpr int kDynamicForcingChain = 1;
void ForcingChainsPair(DeductionContext& ctx, int size);
void ForcingChainsContradiction(DeductionContext& ctx, int size);
void ForcingChainsTriple(DeductionContext& ctx, int size);
// A candidate of a contradiction's start whose assumption, with every
// refutation by singles nested in it (deduce/nested_refutation.h), runs
// into a contradiction: it goes. One find a call, the first with cells of
// fewest candidates first; its chain's nodes are the inner refutations.
// Grids up to 9x9 only (larger ones are left to the rater's search measure).
void ForcingChainsNested(DeductionContext& ctx, int size);

}  // namespace quillion
