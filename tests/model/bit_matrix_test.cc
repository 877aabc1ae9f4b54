#include "model/bit_matrix.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace quillion {
namespace {

TEST(BitMatrixTest, TransposeMatchesTheDefinition) {
  std::mt19937_64 rng(3);
  for (int n : {1, 5, 63, 64, 65, 130, 441, 448}) {
    std::vector<BigInteger> in(n), out(n);
    for (auto& row : in) {
      for (auto& w : row.words) w = rng();
    }
    TransposeBits(in.data(), n, out.data());
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < BigInteger::kBits; ++j) {
        const bool expected = j < n && BigTest(in[j], i);
        ASSERT_EQ(BigTest(out[i], j), expected) << "n " << n << " out row " << i << " bit " << j;
      }
    }
  }
}

}  // namespace
}  // namespace quillion
