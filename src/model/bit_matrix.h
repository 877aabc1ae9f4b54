// Transposing a square matrix of bits held as BigIntegers: row i bit j of the
// input becomes row j bit i of the output. The candidate views are transposes
// of each other unit by unit (a row's cells by digit <-> the row's digits by
// column), so a whole view can be rebuilt from cellCands this way.
#pragma once

#include "model/big_integer.h"

namespace quillion {

// in[0..n-1] -> out[0..n-1], n <= 448; bits at or above n are ignored/left 0.
void TransposeBits(const BigInteger* in, int n, BigInteger* out);

}  // namespace quillion
