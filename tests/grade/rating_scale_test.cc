// The difficulty scale: the chain length bonus, the levels and their names,
// and the values of tuples and fish beyond size 4.
#include <gtest/gtest.h>

#include <algorithm>

#include "grade/rating_scale.h"

namespace quillion {
namespace {

TEST(RatingScale, LengthBonusGrowsAtTheLimits) {
  // nodes -> bonus: up to 6 nodes none, then a tenth at 7, 9, 11, 15, 19, 27, 35.
  const std::pair<int, int> cases[] = {{2, 0},  {4, 0},  {6, 0},  {7, 1},  {8, 1},  {9, 2},  {10, 2}, {11, 3},
                                       {14, 3}, {15, 4}, {18, 4}, {19, 5}, {26, 5}, {27, 6}, {34, 6}, {35, 7}};
  for (const auto& [nodes, bonus] : cases) EXPECT_EQ(LengthBonus(nodes), bonus) << nodes << " nodes";
}

TEST(RatingScale, LevelsByRating) {
  const std::pair<int, Level> cases[] = {
      {10, Level::Easy}, {14, Level::Easy},   {15, Level::Medium}, {24, Level::Medium},  {25, Level::Hard},
      {37, Level::Hard}, {38, Level::Expert}, {49, Level::Expert}, {50, Level::Extreme}, {100, Level::Extreme}};
  for (const auto& [rating, level] : cases) EXPECT_EQ(LevelOf(rating), level) << rating;
}

TEST(RatingScale, LevelNamesInAnyCase) {
  for (Level level : {Level::Easy, Level::Medium, Level::Hard, Level::Expert, Level::Extreme}) {
    EXPECT_EQ(LevelNamed(LevelName(level)), level);
  }
  EXPECT_EQ(LevelNamed("eXtReMe"), Level::Extreme);
  EXPECT_EQ(LevelNamed("hard "), std::nullopt);
  EXPECT_EQ(LevelNamed("diabolical"), std::nullopt);
}

TEST(RatingScale, TuplesAndFishAboveSizeFourStayBelowTheChains) {
  EXPECT_EQ(NakedTupleValue(2), 30);
  EXPECT_EQ(FishValue(3), 38);
  EXPECT_EQ(HiddenTupleValue(4), 54);
  EXPECT_EQ(NakedTupleValue(5), 52);
  EXPECT_EQ(FishValue(6), 56);
  EXPECT_EQ(HiddenTupleValue(8), 62);
  EXPECT_LT(HiddenTupleValue(8), rating::kXChainBase);
  EXPECT_EQ(RatingText(42), "4.2");
  EXPECT_EQ(RatingText(100), "10.0");
}

// X-chains from 6.5, XY-chains and AICs from 6.6 (an XY-chain of three cells has six
// nodes); each 0.1 more at the length limits, 7.0 at 19 and 27 nodes.
TEST(RatingScale, ChainsByLength) {
  const struct {
    std::string_view technique;
    int value, minNodes;
    int nodes, rating;
  } cases[] = {
      {"XChains", 65, 4, 4, 65},
      {"XChains", 65, 4, 8, 66},
      {"XChains", 65, 4, 19, 70},
      {"XYChains", 66, 6, 6, 66},
      {"XYChains", 66, 6, 10, 68},
      {"XYChains", 66, 6, 14, 69},
      // An AIC has at most 18 nodes: 7.0 at most.
      {"AIC", 66, 4, 6, 66},
      {"AIC", 66, 4, 18, 70},
      // Forcing chains: two branches from 7.1, a contradiction from 7.5,
      // three branches from 8.0, and never above 8.7.
      {"ForcingChainsPair", 71, 3, 4, 71},
      {"ForcingChainsPair", 71, 3, 12, 74},
      {"ForcingChainsContradiction", 75, 2, 8, 76},
      {"ForcingChainsContradiction", 75, 2, 200, 87},
      {"ForcingChainsTriple", 80, 4, 6, 80},
      {"ForcingChainsTriple", 80, 4, 60, 87},
  };
  for (const auto& c : cases) {
    const std::optional<TechniqueValue> value = ValueOfTechnique(c.technique);
    ASSERT_TRUE(value) << c.technique;
    EXPECT_EQ(value->value, c.value) << c.technique;
    EXPECT_EQ(value->minNodes, c.minNodes) << c.technique;
    EXPECT_EQ(std::min(value->most, value->value + LengthBonus(c.nodes)), c.rating)
        << c.technique << " of " << c.nodes << " nodes";
  }
}

}  // namespace
}  // namespace quillion
