// The table of all techniques and the controls of their methods.
#include "deduce/technique.h"

#include <array>

namespace quillion {

namespace {

constexpr std::array kTechniques = {
    Technique{"HiddenSinglesBox", Method::HiddenSingles, HiddenSinglesBox},
    Technique{"HiddenSinglesRow", Method::HiddenSingles, HiddenSinglesRow},
    Technique{"HiddenSinglesCol", Method::HiddenSingles, HiddenSinglesCol},
    Technique{"NakedSingles", Method::NakedSingles, NakedSingles},
    Technique{"PointingRow", Method::BoxLine, PointingRow},
    Technique{"PointingCol", Method::BoxLine, PointingCol},
    Technique{"ClaimingRow", Method::BoxLine, ClaimingRow},
    Technique{"ClaimingCol", Method::BoxLine, ClaimingCol},
    Technique{"HiddenTuplesBox", Method::HiddenTuples, HiddenTuplesBox},
    Technique{"HiddenTuplesRow", Method::HiddenTuples, HiddenTuplesRow},
    Technique{"HiddenTuplesCol", Method::HiddenTuples, HiddenTuplesCol},
    Technique{"NakedTuplesBox", Method::NakedTuples, NakedTuplesBox},
    Technique{"NakedTuplesRow", Method::NakedTuples, NakedTuplesRow},
    Technique{"NakedTuplesCol", Method::NakedTuples, NakedTuplesCol},
    Technique{"FishRows", Method::Fish, FishRows},
    Technique{"FishCols", Method::Fish, FishCols},
    Technique{"XYWing", Method::XYWing, XYWing},
    Technique{"XYZWing", Method::XYZWing, XYZWing},
    Technique{"UniqueRectangles", Method::Uniqueness, UniqueRectangles},
    Technique{"BivalueUniversalGrave", Method::BUG, BivalueUniversalGrave},
    Technique{"SingleDigitPatterns", Method::SingleDigit, SingleDigitPatterns},
    Technique{"FinnedFishRows", Method::FinnedFish, FinnedFishRows},
    Technique{"FinnedFishCols", Method::FinnedFish, FinnedFishCols},
    Technique{"SimpleColouring", Method::Colouring, SimpleColouring},
    Technique{"WWing", Method::WWing, WWing},
    Technique{"XChains", Method::XChains, XChains},
    Technique{"XYChains", Method::XYChains, XYChains},
    Technique{"YCycles", Method::YCycles, YCycles},
    Technique{"AIC", Method::AIC, AlternatingInferenceChains},
    Technique{"ForcingChainsPair", Method::ForcingChains, ForcingChainsPair},
    Technique{"ForcingChainsContradiction", Method::ForcingChains, ForcingChainsContradiction},
    Technique{"ForcingChainsTriple", Method::ForcingChains, ForcingChainsTriple},
    Technique{"ForcingChainsNested", Method::ForcingChains, ForcingChainsNested},
};

static_assert(kTechniques.size() == kTechniqueCount);

struct MethodControls {
  Method method;
  std::string_view name;
  Control onSwitch;
  std::optional<Control> sizeLimit;
};

constexpr std::array kMethods = {
    MethodControls{Method::HiddenSingles, "hidden-singles", Control::CheckHiddenSingles, std::nullopt},
    MethodControls{Method::NakedSingles, "naked-singles", Control::CheckNakedSingles, std::nullopt},
    MethodControls{Method::BoxLine, "box-line", Control::CheckBlockLineInteraction, std::nullopt},
    MethodControls{Method::HiddenTuples, "hidden-tuples", Control::CheckHiddenTuple, Control::SpinEditMaxHiddenTuple},
    MethodControls{Method::NakedTuples, "naked-tuples", Control::CheckNakedTuple, Control::SpinEditMaxNakedTuple},
    MethodControls{Method::Fish, "fish", Control::CheckBasicFish, Control::SpinEditMaxFish},
    MethodControls{Method::XYWing, "xy-wing", Control::CheckXYWing, std::nullopt},
    MethodControls{Method::XYZWing, "xyz-wing", Control::CheckXYZWing, std::nullopt},
    MethodControls{Method::Uniqueness, "unique-rectangles", Control::CheckUniqueness, std::nullopt},
    MethodControls{Method::BUG, "bug", Control::CheckBUG, std::nullopt},
    MethodControls{Method::SingleDigit, "single-digit", Control::CheckSingleDigit, std::nullopt},
    MethodControls{Method::FinnedFish, "finned-fish", Control::CheckFinnedFish, Control::SpinEditMaxFish},
    MethodControls{Method::Colouring, "colouring", Control::CheckColouring, std::nullopt},
    MethodControls{Method::WWing, "w-wing", Control::CheckWWing, std::nullopt},
    MethodControls{Method::XChains, "x-chains", Control::CheckXChains, std::nullopt},
    MethodControls{Method::XYChains, "xy-chains", Control::CheckXYChains, std::nullopt},
    MethodControls{Method::YCycles, "y-cycles", Control::CheckYCycles, std::nullopt},
    MethodControls{Method::AIC, "aic", Control::CheckAIC, std::nullopt},
    MethodControls{Method::ForcingChains, "forcing-chains", Control::CheckForcingChains, std::nullopt},
};

constexpr bool MethodsInEnumOrder() {
  for (std::size_t i = 0; i < kMethods.size(); ++i) {
    if (static_cast<std::size_t>(kMethods[i].method) != i) return false;
  }
  return true;
}
static_assert(MethodsInEnumOrder(), "the method table must follow the order of Method");

const MethodControls& ControlsOf(Method method) { return kMethods[static_cast<int>(method)]; }

}  // namespace

std::span<const Technique> AllTechniques() { return kTechniques; }

Control SwitchOf(Method method) { return ControlsOf(method).onSwitch; }

std::optional<Control> SizeLimitOf(Method method) { return ControlsOf(method).sizeLimit; }

std::string_view MethodName(Method method) { return ControlsOf(method).name; }

std::optional<Control> MethodSwitchNamed(std::string_view name) {
  for (const MethodControls& m : kMethods) {
    if (m.name == name) return m.onSwitch;
  }
  return std::nullopt;
}

}  // namespace quillion
