// BigInteger: a set of 448 elements (digits, rows, columns, positions or boxes)
// held as seven 64-bit words, copied by value. 448 covers the largest grid of
// 441 digits.
//
//   element k  ->  word k / 64, bit k % 64
//
//   word:   0          1           ...   6
//   bits:   0..63      64..127           384..447
//
// Every operation takes its operands by value and returns a new value; none
// allocates. Population count and lowest-bit use std::popcount and
// std::countr_zero, which compile to the processor's POPCNT and TZCNT/BSF.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace quillion {

struct BigInteger {
  static constexpr int kWords = 7;
  static constexpr int kBits = 64 * kWords;  // 448
  std::array<std::uint64_t, kWords> words{};

  friend bool operator==(const BigInteger&, const BigInteger&) = default;
};

constexpr BigInteger BigClear() { return BigInteger{}; }

// Element k of the result is element k+1 of a; element 447 becomes 0.
constexpr BigInteger BigShr1(BigInteger a) {
  BigInteger r;
  for (int i = 0; i < BigInteger::kWords; ++i) {
    std::uint64_t carry = i + 1 < BigInteger::kWords ? (a.words[i + 1] & 1u) << 63 : 0;
    r.words[i] = (a.words[i] >> 1) | carry;
  }
  return r;
}

// Shift by s elements (1 <= s <= 63) away from element 0; elements pushed past 447 are lost.
constexpr BigInteger BigShl(BigInteger a, int s) {
  BigInteger r;
  r.words[0] = a.words[0] << s;
  for (int i = 1; i < BigInteger::kWords; ++i) {
    r.words[i] = (a.words[i] << s) | (a.words[i - 1] >> (64 - s));
  }
  return r;
}

// Complement of all 448 elements, those beyond the grid size included.
constexpr BigInteger BigNot(BigInteger a) {
  for (auto& w : a.words) w = ~w;
  return a;
}

constexpr bool BigEqual(BigInteger a, BigInteger b) { return a == b; }

constexpr BigInteger BigAnd(BigInteger a, BigInteger b) {
  for (int i = 0; i < BigInteger::kWords; ++i) a.words[i] &= b.words[i];
  return a;
}

constexpr BigInteger BigOr(BigInteger a, BigInteger b) {
  for (int i = 0; i < BigInteger::kWords; ++i) a.words[i] |= b.words[i];
  return a;
}

// a AND NOT b, the common "cells outside the unit" step.
constexpr BigInteger BigAndNot(BigInteger a, BigInteger b) {
  for (int i = 0; i < BigInteger::kWords; ++i) a.words[i] &= ~b.words[i];
  return a;
}

constexpr bool BigNonEmpty(BigInteger a) {
  std::uint64_t any = 0;
  for (auto w : a.words) any |= w;
  return any != 0;
}

constexpr int BigPopCount(BigInteger a) {
  int n = 0;
  for (auto w : a.words) n += std::popcount(w);
  return n;
}

// Lowest element of a non-empty set. For the empty set it returns kBits and
// reads nothing beyond the seven words; callers test the set first.
constexpr int BigLowestBit(BigInteger a) {
  for (int i = 0; i < BigInteger::kWords; ++i) {
    if (a.words[i] != 0) return 64 * i + std::countr_zero(a.words[i]);
  }
  return BigInteger::kBits;
}

constexpr bool BigTest(const BigInteger& a, int k) { return (a.words[k >> 6] >> (k & 63)) & 1u; }
constexpr void BigSet(BigInteger& a, int k) { a.words[k >> 6] |= std::uint64_t{1} << (k & 63); }
constexpr void BigReset(BigInteger& a, int k) { a.words[k >> 6] &= ~(std::uint64_t{1} << (k & 63)); }

// The set {0, ..., n-1}.
constexpr BigInteger BigFirstN(int n) {
  BigInteger r;
  for (int i = 0; i < BigInteger::kWords && n > 0; ++i, n -= 64) {
    r.words[i] = n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
  }
  return r;
}

// Calls f(k) for every element k of a, in increasing order.
template <typename F>
constexpr void ForEachBit(BigInteger a, F&& f) {
  for (int i = 0; i < BigInteger::kWords; ++i) {
    std::uint64_t w = a.words[i];
    while (w != 0) {
      f(64 * i + std::countr_zero(w));
      w &= w - 1;
    }
  }
}

}  // namespace quillion
