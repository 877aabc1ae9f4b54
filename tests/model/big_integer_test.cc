#include "model/big_integer.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace quillion {
namespace {

BigInteger SetOf(std::initializer_list<int> elements) {
  BigInteger s;
  for (int k : elements) BigSet(s, k);
  return s;
}

TEST(BigIntegerTest, Shr1CarriesAcrossWordsAndDropsElementZero) {
  EXPECT_EQ(BigShr1(SetOf({64})), SetOf({63}));
  EXPECT_EQ(BigShr1(SetOf({128})), SetOf({127}));
  EXPECT_EQ(BigShr1(SetOf({0, 447})), SetOf({446}));
  EXPECT_FALSE(BigTest(BigShr1(BigNot(BigClear())), 447));
}

TEST(BigIntegerTest, NotCoversAll448Elements) { EXPECT_EQ(BigPopCount(BigNot(BigClear())), 448); }

TEST(BigIntegerTest, LowestBit) {
  EXPECT_EQ(BigLowestBit(SetOf({64})), 64);
  EXPECT_EQ(BigLowestBit(SetOf({0, 440})), 0);
  EXPECT_EQ(BigLowestBit(SetOf({440})), 440);
  EXPECT_EQ(BigLowestBit(BigClear()), BigInteger::kBits);  // defined, reads nothing past the words
}

TEST(BigIntegerTest, ShiftUpCarriesAcrossWords) {
  EXPECT_EQ(BigShl(SetOf({42, 62}), 21), SetOf({63, 83}));
  EXPECT_EQ(BigShl(SetOf({440}), 21), BigClear());  // pushed beyond 447: lost
}

TEST(BigIntegerTest, ForEachBitVisitsInIncreasingOrder) {
  std::vector<int> seen;
  ForEachBit(SetOf({440, 3, 64, 0}), [&](int k) { seen.push_back(k); });
  EXPECT_EQ(seen, (std::vector<int>{0, 3, 64, 440}));
}

}  // namespace
}  // namespace quillion
