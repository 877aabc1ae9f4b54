// The table of techniques: the order of a pass, and the controls of each
// method as the window and the command line name them.
#include <gtest/gtest.h>

#include "deduce/technique.h"

namespace quillion {
namespace {

TEST(TechniqueTable, ListsEveryTechniqueInPassOrder) {
  std::vector<std::string_view> names;
  for (const Technique& t : AllTechniques()) names.push_back(t.name);
  EXPECT_EQ(names,
            (std::vector<std::string_view>{"HiddenSinglesBox", "HiddenSinglesRow", "HiddenSinglesCol", "NakedSingles",
                                           "PointingRow", "PointingCol", "ClaimingRow", "ClaimingCol",
                                           "HiddenTuplesBox", "HiddenTuplesRow", "HiddenTuplesCol", "NakedTuplesBox",
                                           "NakedTuplesRow", "NakedTuplesCol", "FishRows", "FishCols"}));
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SwitchOf(c.method), c.onSwitch) << c.cliName;
    EXPECT_EQ(SizeLimitOf(c.method), c.sizeLimit) << c.cliName;
    EXPECT_EQ(MethodSwitchNamed(c.cliName), c.onSwitch) << c.cliName;
  }
  EXPECT_EQ(MethodSwitchNamed("none"), std::nullopt);
  EXPECT_EQ(MethodSwitchNamed("Fish"), std::nullopt);
}

}  // namespace
}  // namespace quillion
