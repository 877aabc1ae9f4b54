// The common shape of every deduction technique, and the table of them all.
//
// A technique is a plain function `void(Workbench&, int size)`: it reads the
// candidate views of wb.puzzle live, changes them only through PlaceDigit or
// EliminateCandidate, honours wb.stopAtFirst, writes one line per find when
// wb.verboseLog is set, and (tuples and fish) sets wb.madeProgress when it
// eliminated something. Singles and box-line ignore the size.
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
//   SingleDigit     CheckSingleDigit     -                 single-digit
//   FinnedFish      CheckFinnedFish      SpinEditMaxFish   finned-fish
//   Colouring       CheckColouring       -                 colouring
//   WWing           CheckWWing           -                 w-wing
//   XChains         CheckXChains         -                 x-chains
//   XYChains        CheckXYChains        -                 xy-chains
//   AIC             CheckAIC             -                 aic
//   ForcingChains   CheckForcingChains   -                 forcing-chains
//
// They treat every house of the rules in force alike (deduce/house_graph.h).
// A technique whose difficulty grows with the length of its chain records
// that length on the workbench with every find (Workbench::lastChain) and,
// with stopAtFirst set, makes its shortest find first; see
// docs/ARCHITECTURE.md.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/panel.h"
#include "shell/workbench.h"

namespace quillion {

using TechniqueFn = void (*)(Workbench& wb, int size);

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
  SingleDigit,
  FinnedFish,
  Colouring,
  WWing,
  XChains,
  XYChains,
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
inline constexpr std::size_t kTechniqueCount = 29;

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
void HiddenSinglesBox(Workbench& wb, int size);
void HiddenSinglesRow(Workbench& wb, int size);
void HiddenSinglesCol(Workbench& wb, int size);
void NakedSingles(Workbench& wb, int size);
// Box-line interaction.
void PointingRow(Workbench& wb, int size);
void PointingCol(Workbench& wb, int size);
void ClaimingRow(Workbench& wb, int size);
void ClaimingCol(Workbench& wb, int size);
// Tuples of the given size.
void HiddenTuplesBox(Workbench& wb, int size);
void HiddenTuplesRow(Workbench& wb, int size);
void HiddenTuplesCol(Workbench& wb, int size);
void NakedTuplesBox(Workbench& wb, int size);
void NakedTuplesRow(Workbench& wb, int size);
void NakedTuplesCol(Workbench& wb, int size);
// Basic fish of the given size, base lines in rows or in columns.
void FishRows(Workbench& wb, int size);
void FishCols(Workbench& wb, int size);
// This project's own, each in its file of the same name.
void XYWing(Workbench& wb, int size);
void XYZWing(Workbench& wb, int size);
void SingleDigitPatterns(Workbench& wb, int size);
void FinnedFishRows(Workbench& wb, int size);
void FinnedFishCols(Workbench& wb, int size);
void SimpleColouring(Workbench& wb, int size);
void WWing(Workbench& wb, int size);
void XChains(Workbench& wb, int size);
void XYChains(Workbench& wb, int size);
void AlternatingInferenceChains(Workbench& wb, int size);  // aic.cc
// Forcing chains from two assumptions, from any one that fails, from three
// (forcing_chains.cc).
void ForcingChainsPair(Workbench& wb, int size);
void ForcingChainsContradiction(Workbench& wb, int size);
void ForcingChainsTriple(Workbench& wb, int size);

}  // namespace quillion
