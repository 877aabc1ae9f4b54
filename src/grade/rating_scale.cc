#include "grade/rating_scale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "deduce/technique.h"

namespace quillion {

namespace {

// The values of sizes 2, 3 and 4; above 4 each size adds 0.2.
int TupleValue(int k, std::array<int, 3> byThreeSizes) {
  if (k <= 2) return byThreeSizes[0];
  if (k <= 4) return byThreeSizes[k - 2];
  return byThreeSizes[2] + 2 * (k - 4);
}

// The values of this project's own techniques; a new technique adds its row.
constexpr std::array kOwnValues = {
    std::pair<std::string_view, TechniqueValue>{"XYWing", {"XY-Wing", rating::kXYWing, 0}},
    std::pair<std::string_view, TechniqueValue>{"XYZWing", {"XYZ-Wing", rating::kXYZWing, 0}},
    std::pair<std::string_view, TechniqueValue>{
        "UniqueRectangles", {"Unique Rectangle", rating::kUniqueRectangle, 4, INT_MAX, UniquenessValue}},
    std::pair<std::string_view, TechniqueValue>{"BivalueUniversalGrave", {"BUG", rating::kBug, 1, INT_MAX, BugValue}},
    std::pair<std::string_view, TechniqueValue>{
        "SingleDigitPatterns",
        {.shown = "Single-Digit Pattern", .value = rating::kXChainBase, .minNodes = 4, .extraNodes = 2}},
    // A finned fish is no chain of one digit for SE: it needs a forcing chain.
    std::pair<std::string_view, TechniqueValue>{"FinnedFishRows", {"Finned Fish", rating::kChainBase, -1}},
    std::pair<std::string_view, TechniqueValue>{"FinnedFishCols", {"Finned Fish", rating::kChainBase, -1}},
    std::pair<std::string_view, TechniqueValue>{
        "SimpleColouring", {.shown = "Simple Colouring", .value = rating::kXChainBase, .minNodes = 2, .extraNodes = 2}},
    std::pair<std::string_view, TechniqueValue>{
        "WWing", {.shown = "W-Wing", .value = rating::kChainBase, .minNodes = 6, .extraNodes = 2}},
    std::pair<std::string_view, TechniqueValue>{
        "XChains", {.shown = "X-Chain", .value = rating::kXChainBase, .minNodes = 4, .extraNodes = 2}},
    std::pair<std::string_view, TechniqueValue>{
        "XYChains", {.shown = "XY-Chain", .value = rating::kChainBase, .minNodes = 6, .extraNodes = 2}},
    std::pair<std::string_view, TechniqueValue>{"YCycles",
                                                {.shown = "Y-Cycle", .value = rating::kCycleBase, .minNodes = 8}},
    std::pair<std::string_view, TechniqueValue>{
        "AIC", {.shown = "AIC", .value = rating::kChainBase, .minNodes = 4, .extraNodes = 2}},
    std::pair<std::string_view, TechniqueValue>{
        "ForcingChainsPair", {"Forcing Chain", rating::kForcingBase, 3, rating::kForcingMost, ForcingPairValue}},
    std::pair<std::string_view, TechniqueValue>{"ForcingChainsContradiction",
                                                {"Contradiction Forcing Chain", rating::kForcingContradictionBase, 2,
                                                 rating::kForcingMost, ForcingContradictionValue}},
    std::pair<std::string_view, TechniqueValue>{
        "ForcingChainsTriple",
        {"Triple Forcing Chain", rating::kForcingTripleBase, 4, rating::kForcingMost, ForcingTripleValue}},
    std::pair<std::string_view, TechniqueValue>{
        "ForcingChainsNested",
        {"Nested Forcing Chain", rating::kNestedForcingLeast, 1, rating::kNestedMost, NestedValue}},
};

constexpr std::array<std::string_view, 5> kLevelNames = {"Easy", "Medium", "Hard", "Expert", "Extreme"};

}  // namespace

int NakedTupleValue(int k) { return TupleValue(k, {30, 36, 50}); }
int HiddenTupleValue(int k) { return TupleValue(k, {34, 40, 54}); }
int FishValue(int k) { return TupleValue(k, {32, 38, 52}); }

// A type 3 records 30 + the size of its subset as its kind.
int SubsetPastTwo(const StepChain& pattern) { return pattern.kind > 30 ? pattern.kind - 32 : 0; }

int UniquenessValue(const StepChain& pattern) {
  return rating::kUniqueRectangle + std::max(0, pattern.nodes - 4) / 2 + SubsetPastTwo(pattern);
}

int BugValue(const StepChain& pattern) {
  if (pattern.kind > 30) return rating::kBug + 2 + SubsetPastTwo(pattern);
  return rating::kBug + (pattern.kind == 1 ? 0 : 1);
}

int ForcingValue(const StepChain& chain, int base, int minNodes) {
  if (chain.kind == kDynamicForcingChain) {
    return std::min(rating::kDynamicForcingMost, rating::kDynamicForcingBase + LengthBonus(chain.nodes));
  }
  return std::min(rating::kForcingMost, base + LengthBonus(std::max(minNodes, chain.nodes)));
}

int ForcingPairValue(const StepChain& chain) { return ForcingValue(chain, rating::kForcingBase, 3); }
int ForcingContradictionValue(const StepChain& chain) {
  return ForcingValue(chain, rating::kForcingContradictionBase, 2);
}
int ForcingTripleValue(const StepChain& chain) { return ForcingValue(chain, rating::kForcingTripleBase, 4); }

int NestedValue(const StepChain& chain) {
  return std::min(rating::kNestedMost, rating::kNestedBase + std::max(0, chain.nodes - 1));
}

int LengthBonus(int nodes) {
  int bonus = 0;
  int limit = 4;
  bool third = false;
  for (const int length = nodes - 2; length > limit; third = !third) {
    ++bonus;
    limit = third ? limit * 4 / 3 : limit * 3 / 2;
  }
  return bonus;
}

int ValueOfFind(const TechniqueValue& technique, const StepChain& chain) {
  if (technique.valueOfChain != nullptr) {
    return chain.nodes > 0 ? std::max(technique.value, technique.valueOfChain(chain)) : technique.value;
  }
  if (technique.minNodes <= 0) return technique.value;
  const int nodes = std::max(technique.minNodes, chain.nodes) + technique.extraNodes;
  return std::min(technique.most, technique.value + LengthBonus(nodes));
}

std::optional<TechniqueValue> ValueOfTechnique(std::string_view name) {
  for (const auto& [technique, value] : kOwnValues) {
    if (technique == name) return value;
  }
  return std::nullopt;
}

Level LevelOf(int rating) {
  if (rating < 15) return Level::Easy;
  if (rating < 25) return Level::Medium;
  if (rating < 38) return Level::Hard;
  if (rating < 50) return Level::Expert;
  return Level::Extreme;
}

std::string_view LevelName(Level level) { return kLevelNames[static_cast<int>(level)]; }

std::optional<Level> LevelNamed(std::string_view name) {
  for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
    const std::string_view level = kLevelNames[i];
    if (level.size() == name.size() && std::equal(level.begin(), level.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      return static_cast<Level>(i);
    }
  }
  return std::nullopt;
}

std::string RatingText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

}  // namespace quillion
