// The difficulty scale: the value of every step the rater takes, in tenths
// (42 is 4.2), on Sudoku Explainer's scale, and the five levels.
//
//   value  step                          value  step
//   1.0    full house (last empty cell)  3.4    hidden pair
//   1.2    hidden single in a box        3.6    naked triple
//          (or a window)                 3.8    swordfish
//   1.5    hidden single in a row,       4.0    hidden triple
//          column, diagonal, position    4.2    XY-Wing
//   1.7    direct pointing               4.4    XYZ-Wing
//   1.9    direct claiming               4.5+   unique rectangles and loops
//   2.0    direct hidden pair            5.0    naked quad
//   2.3    naked single                  5.2    jellyfish
//   2.5    direct hidden triple          5.4    hidden quad
//   2.6    pointing                      5.6+   BUG
//   2.8    claiming                      6.6+   chains of one digit
//   3.0    naked pair                    6.6+   Y-cycles (loops)
//                                        7.0+   other chains (up to 7.5)
//   3.2    X-Wing                        8.0+   forcing chains (up to 8.9)
//                                        8.5+   dynamic forcing chains (up to 9.6)
//                                        9.5+   nested forcing chains (up to 9.9)
//
// A "direct" step is one whose elimination leaves a hidden single at once,
// in a house of the kind of its source (a box for a box's pointing, a row
// for a row's claiming, the subset's own house); the step places it too.
// Pointing takes the digit's places in a box (or a window) to the line
// through them; claiming the places in a row, column, diagonal or position
// group to the house that holds them all.
//
// Tuples and fish above size 4 (grids of 16 x 16 and more): each size adds
// 0.2 to the value of size 4 (naked 5-tuple 5.2, fish of size 5 5.4, hidden
// 5-tuple 5.6, ...), so that they stay below the chains up to size 8.
//
// Chains: the base of their class plus a bonus for their length in nodes
// (candidates): LengthBonus. Up to 6 nodes none; then 0.1 more each time the
// length, less 2, passes 4, 6, 8, 12, 16, 24, 32, 48, ... (each limit 3/2 and
// 4/3 of the one before, in turn). The chains of one digit (single-digit
// patterns, simple colouring, X-chains: 6.6) and the other chains that end in
// eliminations (W-Wing, XY-chains, AIC: 7.0) count two nodes more, as Sudoku
// Explainer counts their length: a Skyscraper (4 nodes) is 6.6, an X-chain
// of 6 nodes 6.7, a W-Wing (6) 7.1. A finned fish, which SE can only reach
// with a forcing chain, is worth 7.0 plus the bonus of 2k + 2 nodes. A loop
// of cells with two candidates (a Y-cycle) is worth 6.5 plus the bonus of
// its nodes as they are: 6.6 for four cells.
//
// Forcing chains: from two or three branches (a cell with two or three
// candidates, a digit with two or three places in a house), or an
// assumption that runs into a contradiction (as the search measure's
// refutations of depth 1, which they take over where they start). Their
// length is every placement and removal they rest on, over all branches
// (deduce/forcing_chains.cc). Static ones, whose singles come from cells
// and houses that held two (SE's cell, region and Nishio forcing chains),
// are worth 8.0 plus the bonus of that length, at most 8.9; dynamic ones,
// which need removals of their own, 8.5 plus the bonus, at most 9.6, as
// SE's dynamic forcing chains. A candidate of such a start that falls only
// to refutations nested in its assumption is a nested forcing chain, valued
// as the search measure values that depth (9.0 plus 0.1 for each inner
// refutation past the first) but 9.5 at least, SE's nested tier. An
// alternating inference chain has at most 18 nodes, so at most 7.5.
//
// Levels by rating: Easy below 1.5, Medium 1.5 to 2.4, Hard 2.5 to 3.7,
// Expert 3.8 to 4.9, Extreme 5.0 and up.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "shell/step_cells.h"

namespace quillion {

namespace rating {

inline constexpr int kFullHouse = 10;
inline constexpr int kHiddenSingleBox = 12;
inline constexpr int kHiddenSingleLine = 15;
inline constexpr int kDirectPointing = 17;
inline constexpr int kDirectClaiming = 19;
inline constexpr int kDirectHiddenPair = 20;
inline constexpr int kNakedSingle = 23;
inline constexpr int kDirectHiddenTriple = 25;
inline constexpr int kPointing = 26;
inline constexpr int kClaiming = 28;
inline constexpr int kXYWing = 42;
inline constexpr int kXYZWing = 44;
inline constexpr int kUniqueRectangle = 45;  // and loops, by their length and type
inline constexpr int kBug = 56;              // by its type
// The bases of the chains, before their length bonus, as Sudoku Explainer
// values its classes of chain: chains of one digit (its Turbot Fish and
// forcing X-chains) 6.6; every other chain that ends in eliminations (a
// Y-chain as much as one of cell and house links) a forcing chain, 7.0;
// branches from a cell or a house, its cell and region forcing chains, 8.0.
inline constexpr int kCycleBase = 65;                 // loops: a Y-cycle of four cells (8 nodes) 6.6
inline constexpr int kXChainBase = 66;                // single-digit patterns, colouring, X-chains
inline constexpr int kChainBase = 70;                 // W-Wing, XY-chains, AIC, finned fish
inline constexpr int kForcingBase = 80;               // forcing chains of two branches
inline constexpr int kForcingContradictionBase = 80;  // the search measure's refutations too
inline constexpr int kForcingTripleBase = 80;         // three branches (their length counts all three)
inline constexpr int kForcingMost = 89;               // every forcing chain at most
// Forcing chains that need removals of their own to reach their singles,
// SE's dynamic forcing chains, whose length counts every placement and
// removal they rest on.
inline constexpr int kDynamicForcingBase = 85;
inline constexpr int kDynamicForcingMost = 96;
// Refutations nested in an assumption (the search measure's depth 2, and
// nested forcing chains where they start): 9.0 and 0.1 more for each inner
// refutation past the first, at most 9.9; a nested forcing chain is worth
// 9.5 at least, SE's nested tier, so that the rater tries that costly
// search only after the dynamic chains.
inline constexpr int kNestedBase = 90;
inline constexpr int kNestedMost = 99;
inline constexpr int kNestedForcingLeast = 95;

}  // namespace rating

// The value of a naked tuple, a hidden tuple, a basic fish of size k >= 2.
int NakedTupleValue(int k);
int HiddenTupleValue(int k);
int FishValue(int k);

// The bonus, in tenths, of a chain of that many nodes.
int LengthBonus(int nodes);

// The value of one of this project's own techniques of the table, by its
// name there: the name shown, the value (or the base of its chain), and the
// least number of nodes of its chain (0: the value is fixed; -1: a finned
// fish, 2k + 2 nodes at size k), and the most a find may be worth whatever
// its length. Nothing for a name without a value.
struct TechniqueValue {
  std::string_view shown;
  int value;
  int minNodes;
  int most = INT_MAX;
  // Set: a find is worth what this gives for the chain it recorded (the
  // uniqueness techniques: by their pattern's size and type), at least value.
  int (*valueOfChain)(const StepChain& chain) = nullptr;
  // Nodes added to the chain's own before its length bonus: Sudoku
  // Explainer counts two more for the chains that end in eliminations (its
  // X-chains, Y-chains and forcing chains of cell and house links).
  int extraNodes = 0;
};

// What a find of the technique is worth, given the chain it recorded (none:
// the least it may be worth): fixed, or the base plus the length bonus of
// max(minNodes, nodes) + extraNodes nodes, at most `most`; or the value of
// the chain by valueOfChain.
int ValueOfFind(const TechniqueValue& technique, const StepChain& chain);

// Unique rectangles and loops: 4.5 for a rectangle, 0.1 more for each two
// cells of a longer loop (4.6 for six cells), and for type 3 0.1 more for
// each cell of its subset past two (the extras and one more cell: 4.5).
int UniquenessValue(const StepChain& pattern);
// BUG: type 1 5.6, types 2 and 4 5.7, type 3 5.8 with a subset of two, 0.1
// more for each cell past that.
int BugValue(const StepChain& pattern);
// Forcing chains: from base by the bonus of max(minNodes, nodes) at most
// 8.9, or for a dynamic one (kDynamicForcingChain) from 8.5 by the bonus
// of its nodes.
int ForcingValue(const StepChain& chain, int base, int minNodes);
int ForcingPairValue(const StepChain& chain);
int ForcingContradictionValue(const StepChain& chain);
int ForcingTripleValue(const StepChain& chain);
// 9.0 plus 0.1 for each inner refutation (the chain's nodes) past the first, at most 9.9.
int NestedValue(const StepChain& chain);
std::optional<TechniqueValue> ValueOfTechnique(std::string_view name);

enum class Level { Easy, Medium, Hard, Expert, Extreme };

Level LevelOf(int rating);
// "Easy", "Medium", "Hard", "Expert", "Extreme".
std::string_view LevelName(Level level);
// The level of that name, in any case.
std::optional<Level> LevelNamed(std::string_view name);

// "4.2" for 42.
std::string RatingText(int tenths);

}  // namespace quillion
