// The search of a 9x9 grid of 3x3 boxes, under every rule of the table: its
// extra houses, its cells that must differ (peers of each other), its
// relations of neighbours (NC+).
//
// It keeps per digit the cells that may still take it, one 27-bit word per
// band of three rows:
//
//    word b of digit d: bit 9*i + c  =  row 3*b + i, column c may hold d
//
//    bits  0.. 8   row 0 of the band    minirow (i, k): row i of the band
//    bits  9..17   row 1                inside box k, bits 9i+3k .. 9i+3k+2
//    bits 18..26   row 2
//
// A placed digit keeps its own cell and leaves every other digit's word.
// Propagation works a digit and band at a time, with table lookups:
//  - inside a band a digit stands in one minirow of each row and of each
//    box, so its minirows form one of the six permutations of three; the
//    minirows in no permutation that fits what is left go (this holds the
//    locked candidates of rows and boxes);
//  - a row of the band left with one cell places the digit (hidden single;
//    a box left with one cell leaves its row with one after the cut);
//  - a cell left with one digit takes it (naked single, counted bit-sliced
//    across the nine digits);
//  - across the bands the same cut, with columns for rows: the locked
//    candidates of columns and boxes, and the columns left with one cell;
//  - an extra house (diagonal, position group, window) left with one cell
//    for a digit places it there;
//  - a placed digit leaves its must-differ cells, and the digits related to
//    it leave its neighbours.
// A placement cuts every word it may touch and gathers a mask of those that
// changed, with no branch per word: which words hold a cell is hard to
// foretell, and those branches, mispredicted, cost a fifth of the time.
// Then it guesses on a cell with two candidates that sees the most open
// cells (else three, else the fewest): the choice halves the guesses on hard
// puzzles against taking the first such cell.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/puzzle.h"
#include "search/search_question.h"

namespace quillion {

class BandSearch {
 public:
  // The rules in force: rows, columns and boxes, with the houses, cells that
  // must differ and relations of the rules.
  void SetRules(RuleSet rules);

  // Counts the question's solutions up to its limit (81 cells, digits 1..9).
  SearchAnswer Run(const SearchQuestion& question);

 private:
  using Words = std::array<std::uint32_t, 3>;

  struct Board {
    std::array<Words, 9> cand;    // per digit, per band: the cells that may hold it
    Words unsolved;               // the cells without a placed digit
    std::uint32_t bandsChanged;   // bit 3 * digit + band: the word changed since its last band update
    std::uint32_t digitsChanged;  // bit digit: a word changed since its last cut across the bands
  };

  static void Remove(Board& s, int digit, int band, std::uint32_t cells);
  static void RemoveFromPeers(Board& s, int digit, int cell, const std::array<Words, 81>& peers);
  bool Place(Board& s, int digit, int cell) const;
  bool PlaceGivens(Board& s, std::span<const std::uint16_t> givens) const;
  void RemoveNeighbours(Board& s, int digit, int cell) const;
  bool UpdateBands(Board& s) const;
  int NakedSingles(Board& s) const;
  int CrossBands(Board& s) const;
  bool Propagate(Board& s) const;
  int ChooseCell(const Board& s) const;
  void Branch(Board& s);
  void Record(const Board& s);

  // A relation of neighbours: per cell its neighbours, and the digits related.
  struct Relation {
    std::array<Words, 81> neighbours{};
    const DigitRelation* digits = nullptr;
  };

  RuleSet rules_;
  bool rulesSet_ = false;
  std::array<Words, 81> peers_{};  // per cell the other cells of its houses, and those that must differ from it
  bool otherPeers_ = false;        // some peers share no house with the cell
  std::vector<Relation> relations_;
  std::vector<Words> extraHouses_;  // diagonals, position groups, windows

  const SearchQuestion* question_ = nullptr;
  long guesses_ = 0;
  int found_ = 0;
  bool gaveUp_ = false;
  std::vector<std::uint16_t> first_;
};

}  // namespace quillion
