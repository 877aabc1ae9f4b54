// The table of techniques: the order of a pass, and the controls of each
// method as the window and the command line name them.
#include <gtest/gtest.h>

#include <algorithm>

#include "deduce/technique.h"
#include "shell/controls.h"
#include "shell/headless_panel.h"

namespace quillion {
namespace {

TEST(TechniqueTable, ListsEveryTechniqueInPassOrder) {
  std::vector<std::string_view> names;
  for (const Technique& t : AllTechniques()) names.push_back(t.name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"HiddenSinglesBox",
                                                  "HiddenSinglesRow",
                                                  "HiddenSinglesCol",
                                                  "NakedSingles",
                                                  "PointingRow",
                                                  "PointingCol",
                                                  "ClaimingRow",
                                                  "ClaimingCol",
                                                  "HiddenTuplesBox",
                                                  "HiddenTuplesRow",
                                                  "HiddenTuplesCol",
                                                  "NakedTuplesBox",
                                                  "NakedTuplesRow",
                                                  "NakedTuplesCol",
                                                  "FishRows",
                                                  "FishCols",
                                                  "XYWing",
                                                  "XYZWing",
                                                  "UniqueRectangles",
                                                  "BivalueUniversalGrave",
                                                  "SingleDigitPatterns",
                                                  "FinnedFishRows",
                                                  "FinnedFishCols",
                                                  "SimpleColouring",
                                                  "WWing",
                                                  "XChains",
                                                  "XYChains",
                                                  "YCycles",
                                                  "AIC",
                                                  "ForcingChainsPair",
                                                  "ForcingChainsContradiction",
                                                  "ForcingChainsTriple",
                                                  "ForcingChainsNested"}));
}

TEST(TechniqueTable, MethodsMapToTheirControls) {
  struct Case {
    std::string_view cliName;
    Method method;
    Control onSwitch;
    std::optional<Control> sizeLimit;
  };
  const Case cases[] = {
      {"hidden-singles", Method::HiddenSingles, Control::CheckHiddenSingles, std::nullopt},
      {"naked-singles", Method::NakedSingles, Control::CheckNakedSingles, std::nullopt},
      {"box-line", Method::BoxLine, Control::CheckBlockLineInteraction, std::nullopt},
      {"hidden-tuples", Method::HiddenTuples, Control::CheckHiddenTuple, Control::SpinEditMaxHiddenTuple},
      {"naked-tuples", Method::NakedTuples, Control::CheckNakedTuple, Control::SpinEditMaxNakedTuple},
      {"fish", Method::Fish, Control::CheckBasicFish, Control::SpinEditMaxFish},
      {"xy-wing", Method::XYWing, Control::CheckXYWing, std::nullopt},
      {"xyz-wing", Method::XYZWing, Control::CheckXYZWing, std::nullopt},
      {"unique-rectangles", Method::Uniqueness, Control::CheckUniqueness, std::nullopt},
      {"bug", Method::BUG, Control::CheckBUG, std::nullopt},
      {"single-digit", Method::SingleDigit, Control::CheckSingleDigit, std::nullopt},
      {"finned-fish", Method::FinnedFish, Control::CheckFinnedFish, Control::SpinEditMaxFish},
      {"colouring", Method::Colouring, Control::CheckColouring, std::nullopt},
      {"w-wing", Method::WWing, Control::CheckWWing, std::nullopt},
      {"x-chains", Method::XChains, Control::CheckXChains, std::nullopt},
      {"xy-chains", Method::XYChains, Control::CheckXYChains, std::nullopt},
      {"y-cycles", Method::YCycles, Control::CheckYCycles, std::nullopt},
      {"aic", Method::AIC, Control::CheckAIC, std::nullopt},
      {"forcing-chains", Method::ForcingChains, Control::CheckForcingChains, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SwitchOf(c.method), c.onSwitch) << c.cliName;
    EXPECT_EQ(SizeLimitOf(c.method), c.sizeLimit) << c.cliName;
    EXPECT_EQ(MethodSwitchNamed(c.cliName), c.onSwitch) << c.cliName;
    EXPECT_EQ(MethodName(c.method), c.cliName);
    // This project's own methods have their switches in the Difficulty
    // group, off by default; the specified ones in the window's groups.
    const auto difficulty = DifficultyControls();
    const bool inDifficulty = std::any_of(difficulty.begin(), difficulty.end(),
                                          [&](const ControlSpec& spec) { return spec.id == c.onSwitch; });
    EXPECT_EQ(IsOwnMethod(c.method), inDifficulty) << c.cliName;
    if (inDifficulty) {
      EXPECT_FALSE(SpecOf(c.onSwitch).checked) << c.cliName;
      // The headless panel starts from the same table.
      const HeadlessPanel panel;
      EXPECT_FALSE(panel.IsChecked(c.onSwitch)) << c.cliName;
      EXPECT_EQ(panel.Caption(c.onSwitch), SpecOf(c.onSwitch).caption) << c.cliName;
    }
  }
  EXPECT_EQ(MethodSwitchNamed("none"), std::nullopt);
  EXPECT_EQ(MethodSwitchNamed("Fish"), std::nullopt);
}

}  // namespace
}  // namespace quillion
