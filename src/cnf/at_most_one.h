// Two forms of "at most one of these variables holds":
//
//   Pairwise   one clause (-a -b) per pair: m(m-1)/2 clauses, no new variable.
//              The formula file always takes this form.
//   Compact    the product form for lists longer than
//              kLongestPairwiseList: the m variables laid out in a table of
//              q rows and p = ceil(sqrt(m)) columns, row i and column j of
//              each a new variable (ri, cj), the clauses (-x ri) and (-x cj)
//              per variable x at (i, j), then at most one of the rows and at
//              most one of the columns, in the same form:
//              2m + C(q) + C(p) clauses and p + q new variables (and theirs).
//
//              Shorter lists stay pairwise. Both forms admit the same
//              assignments of the x, and unit propagation draws the same
//              conclusions on them; on a large grid the compact form has
//              an order of magnitude fewer clauses, and few new variables.
#pragma once

#include <cstdint>

namespace quillion {

enum class AtMostOneForm { Pairwise, Compact };

// The longest list that the compact form keeps pairwise: up to here the
// pairs are no more clauses than the counter, and need no new variable.
inline constexpr int kLongestPairwiseList = 6;

// The side of the product table of m variables: p columns, q rows.
inline std::int64_t ProductColumns(std::int64_t m) {
  std::int64_t p = 1;
  while (p * p < m) ++p;
  return p;
}
inline std::int64_t ProductRows(std::int64_t m) {
  const std::int64_t p = ProductColumns(m);
  return (m + p - 1) / p;
}

// The clauses of an at-most-one over m variables in the form.
inline std::int64_t AtMostOneClauses(std::int64_t m, AtMostOneForm form) {
  if (form == AtMostOneForm::Pairwise || m <= kLongestPairwiseList) return m * (m - 1) / 2;
  return 2 * m + AtMostOneClauses(ProductRows(m), form) + AtMostOneClauses(ProductColumns(m), form);
}

}  // namespace quillion
