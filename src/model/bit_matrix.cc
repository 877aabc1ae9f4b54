#include "model/bit_matrix.h"

#include <cstdint>

namespace quillion {

namespace {

// In-place transpose of a 64x64 bit block: bit j of a[i] <-> bit i of a[j].
// At each step the two off-diagonal sub-blocks of side j are swapped.
void Transpose64(std::uint64_t a[64]) {
  std::uint64_t mask = 0x00000000FFFFFFFFull;
  for (int j = 32; j != 0; j >>= 1, mask ^= (mask << j)) {
    for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
      const std::uint64_t t = ((a[k] >> j) ^ a[k | j]) & mask;
      a[k] ^= t << j;
      a[k | j] ^= t;
    }
  }
}

}  // namespace

void TransposeBits(const BigInteger* in, int n, BigInteger* out) {
  const int blocks = (n + 63) / 64;
  for (int row = 0; row < n; ++row) out[row] = BigClear();
  std::uint64_t block[64];
  for (int bi = 0; bi < blocks; ++bi) {
    for (int bj = 0; bj < blocks; ++bj) {
      for (int t = 0; t < 64; ++t) {
        const int row = 64 * bi + t;
        block[t] = row < n ? in[row].words[bj] : 0;
      }
      Transpose64(block);
      for (int t = 0; t < 64; ++t) {
        const int row = 64 * bj + t;
        if (row < n) out[row].words[bi] = block[t];
      }
    }
  }
}

}  // namespace quillion
