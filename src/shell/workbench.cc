#include "shell/workbench.h"

#include <chrono>

#include "shell/controls.h"

namespace quillion {

Workbench::Workbench(Panel& p, std::uint64_t seed) : panel(p), rng_(seed) {}

void Workbench::ProcessEvents() {
  poller_.EventsStart();
  panel.PuzzleChanged();
  panel.ProcessEvents();
  poller_.EventsEnded();
  SyncVariants();
}

void Workbench::RecordGivens() {
  givens = puzzle.grid;
  puzzleNotes.clear();
  struckByHand.clear();
  cellColours.clear();
  PuzzleReplaced();
}

void Workbench::PuzzleReplaced() {
  placedUnder = puzzle.rules;
  lastStep = {};
  hint = {};
  panel.SetEnabled(Control::BAddSolution, false);
}

void Workbench::SyncVariants() {
  puzzle.ChangeRegions(regionLayout, extraRegions);
  // A rule whose shape does not fit (W without square boxes of side 2 or
  // more, P and W with regions) is off.
  puzzle.rules = InEffect(SwitchedRules(), puzzle.boxRows, puzzle.boxCols, puzzle.HasRegions());
}

RuleSet Workbench::SwitchedRules() const {
  RuleSet rules;
  for (const RuleSpec& spec : AllRules()) {
    const std::optional<Control> control = RuleControl(spec.id);
    rules.Set(spec.id, control ? panel.IsChecked(*control) : ruleFlags.Has(spec.id));
  }
  return rules;
}

void Workbench::SetRuleSwitches(RuleSet rules) {
  for (const RuleSpec& spec : AllRules()) {
    if (const std::optional<Control> control = RuleControl(spec.id)) {
      panel.SetChecked(*control, rules.Has(spec.id));
    } else {
      ruleFlags.Set(spec.id, rules.Has(spec.id));
    }
  }
  SyncVariants();
}

int Workbench::Random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t number) {
  // SplitMix64 of a point on the seed's own sequence: neighbouring numbers
  // and neighbouring seeds give unrelated streams.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (number + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace quillion
