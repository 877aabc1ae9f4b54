// The difficulty scale: the chain length bonus, the levels and their names,
// and the values of tuples and fish beyond size 4.
#include <gtest/gtest.h>

#include <algorithm>

#include "deduce/technique.h"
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

// The chains as Sudoku Explainer values them (measured with it on the public
// sets): a chain of one digit from 6.6 (a Turbot Fish, 4 nodes; a forcing
// X-chain of 6 nodes 6.7), every other chain that ends in eliminations from
// 7.0 (a W-Wing or an XY-chain of three cells 7.1, of four 7.2), both with
// 0.1 more at the length limits as SE counts them, two nodes more than the
// chain's candidates; forcing chains from 8.0 (three branches from 8.5) by
// their own length, never above 8.9, below the search measure's 9.0.
TEST(RatingScale, ChainsByLength) {
  const struct {
    std::string_view technique;
    int nodes, rating;
    int kind = 0;
  } cases[] = {
      {"SingleDigitPatterns", 4, 66},
      {"XChains", 4, 66},
      {"XChains", 6, 67},
      {"XChains", 19, 71},
      {"WWing", 6, 71},
      {"XYChains", 6, 71},
      {"XYChains", 8, 72},
      {"XYChains", 14, 74},
      // An AIC has at most 18 nodes: 7.5 at most.
      {"AIC", 4, 70},
      {"AIC", 6, 71},
      {"AIC", 18, 75},
      {"ForcingChainsPair", 4, 80},
      {"ForcingChainsPair", 12, 83},
      {"ForcingChainsContradiction", 8, 81},
      {"ForcingChainsContradiction", 200, 89},
      {"ForcingChainsTriple", 6, 80},
      {"ForcingChainsTriple", 200, 89},
      // Dynamic ones from 8.5, at most 9.6.
      {"ForcingChainsPair", 6, 85, kDynamicForcingChain},
      {"ForcingChainsContradiction", 30, 91, kDynamicForcingChain},
      {"ForcingChainsTriple", 2000, 96, kDynamicForcingChain},
  };
  for (const auto& c : cases) {
    const std::optional<TechniqueValue> value = ValueOfTechnique(c.technique);
    ASSERT_TRUE(value) << c.technique;
    EXPECT_EQ(ValueOfFind(*value, {c.nodes, c.kind}), c.rating) << c.technique << " of " << c.nodes << " nodes";
    // Without a chain recorded, the least a find of it is worth.
    EXPECT_LE(ValueOfFind(*value, {}), c.rating) << c.technique;
  }
}

}  // namespace
}  // namespace quillion
