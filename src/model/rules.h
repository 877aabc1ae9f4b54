// The rules beyond rows, columns and boxes, as data: one row of a table per
// rule, and the rule set of a puzzle as a value. Every consumer asks the
// table what a rule asks of a grid, in one of three forms:
//
//   ExtraHouses   more houses: N cells that hold every digit once (the
//                 diagonals of X, the position groups of P, the windows of W,
//                 the extra regions of the puzzle's data)
//   MustDiffer    cells at these offsets from each other never hold the same
//                 digit; they are no house (they need not hold every digit)
//   Relation      the digits of two neighbouring cells (at these offsets) are
//                 never related: e = d + k for a difference k of the rule,
//                 counted modulo N where it wraps round (NC+: 1 beside N)
//
// The rest of a row is what the program shows of the rule and how it keeps
// it: its names, its quillion-cli flag, its window switch, its f-puzzles key,
// the box shapes it takes, the shuffle moves that keep it, and what Default
// Grid starts from under it. docs/ARCHITECTURE.md says how a rule is added.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "model/house_kind.h"

namespace quillion {

// The rules, in the order of the table (and of every list of rules printed).
enum class Rule : std::uint8_t { X, P, W, NC, AntiKnight, AntiKing, Nonconsecutive, ExtraRegions };
inline constexpr int kRuleCount = 8;

// A set of rules: the rules in force for a puzzle.
class RuleSet {
 public:
  constexpr RuleSet() = default;
  constexpr RuleSet(std::initializer_list<Rule> rules) {
    for (Rule rule : rules) Set(rule);
  }

  constexpr bool Has(Rule rule) const { return ((bits_ >> static_cast<int>(rule)) & 1u) != 0; }
  constexpr void Set(Rule rule, bool on = true) {
    const std::uint32_t bit = 1u << static_cast<int>(rule);
    bits_ = on ? bits_ | bit : bits_ & ~bit;
  }
  constexpr bool Empty() const { return bits_ == 0; }
  // Bit i stands for the rule of row i of the table.
  constexpr std::uint32_t Bits() const { return bits_; }
  // Every rule of other is in this set.
  constexpr bool Includes(RuleSet other) const { return (other.bits_ & ~bits_) == 0; }
  constexpr RuleSet operator|(RuleSet other) const { return FromBits(bits_ | other.bits_); }
  constexpr RuleSet operator&(RuleSet other) const { return FromBits(bits_ & other.bits_); }

  friend constexpr bool operator==(RuleSet, RuleSet) = default;

 private:
  static constexpr RuleSet FromBits(std::uint32_t bits) {
    RuleSet set;
    set.bits_ = bits;
    return set;
  }
  std::uint32_t bits_ = 0;
};

enum class RuleForm { ExtraHouses, MustDiffer, Relation };

struct CellOffset {
  int dr, dc;
};

// Digits d and e (indexes 0..N-1) are related when e = d + k for one of the
// differences k; with wrapRound, modulo N. The differences come in pairs k
// and -k, so that the relation is the same seen from either cell.
struct DigitRelation {
  std::span<const int> differences;
  bool wrapRound = false;
};
// The most differences a relation has (the table checks it): a placed
// digit's related digits fit a fixed array.
inline constexpr int kMaxRelationDifferences = 8;

// The transformations of Shuffle Grid (generate/shuffle_grid.h). A rule
// names those that keep it.
enum class GridMove : std::uint8_t {
  LinesInBlocks,   // the rows of each band (columns of each stack) reordered, each its own way
  LinesAllBlocks,  // one order for the rows of every band (columns of every stack)
  Blocks,          // whole bands and stacks reordered
  Mirrors,         // the rows (columns) in reverse order
  Transpose,       // (r, c) and (c, r) exchanged, square boxes only
  Relabel,         // the digits relabelled
};

class MoveSet {
 public:
  constexpr MoveSet() = default;
  constexpr MoveSet(std::initializer_list<GridMove> moves) {
    for (GridMove move : moves) bits_ |= 1u << static_cast<int>(move);
  }
  constexpr bool Has(GridMove move) const { return ((bits_ >> static_cast<int>(move)) & 1u) != 0; }
  constexpr MoveSet operator&(MoveSet other) const {
    MoveSet set;
    set.bits_ = bits_ & other.bits_;
    return set;
  }
  friend constexpr bool operator==(MoveSet, MoveSet) = default;

 private:
  std::uint32_t bits_ = 0;
};

// How f-puzzles marks the rule: not at all (a key of that name, if the row
// gives one, means another rule there), a key set to true, both diagonal
// keys, "extraregion" holding exactly the windows, or holding other regions.
enum class FPuzzlesForm { None, Flag, BothDiagonals, Windows, ExtraRegions };

// What Default Grid starts from under the rule: the pattern grid by formula
// (it keeps the rule), or the solver from the first row 1..N, or from an
// empty grid (the first row breaks the rule).
enum class DefaultGridStart { Pattern, FirstRow, Empty };

struct RuleSpec {
  Rule id = Rule::X;
  std::string_view name = {};   // in lists of rules: "X", "NC+"
  std::string_view title = {};  // in sentences: "SudokuX", "NC+"
  std::string_view flag = {};   // quillion-cli's option; none for a rule that comes with the puzzle's data
  std::string_view help = {};   // its line in --help
  // The window's check box by its control name (shell/controls.h); empty
  // while the window has none, and the workbench keeps the switch.
  std::string_view control = {};
  std::string_view fpuzzlesKey = {};
  FPuzzlesForm fpuzzles = FPuzzlesForm::None;
  std::string_view fpuzzlesWhyNot = {};  // FPuzzlesForm::None: why f-puzzles cannot hold it
  // The line under a booklet's heading for a rule the picture does not show;
  // empty for those it shades.
  std::string_view note = {};
  bool specified = false;  // one of the four first rules (X, P, W, NC+), whose commands keep their texts
  // The Solve command's verdict on a full grid names the rule when only it is
  // broken ("a valid Sudoku but an invalid SudokuX"); a break of another
  // rule makes the puzzle unsolvable.
  bool namedWhenBroken = false;
  bool squareBoxes = false;  // square boxes only: the switch is off and the flag refused otherwise
  int leastBoxSide = 1;      // it takes effect only with boxes of at least this many rows and columns
  // Its houses are made of the boxes (P's positions, W's windows between
  // them): it takes no irregular regions, and the flag is refused with them.
  bool needsBoxes = false;
  std::string_view whyNotRegions = {};  // with needsBoxes: the reason, after "<name> ..."
  RuleForm form = RuleForm::ExtraHouses;
  std::span<const HouseKind> houses = {};  // ExtraHouses: its kinds of house, in the formula's order
  std::span<const CellOffset> cells = {};  // MustDiffer: the offsets; Relation: the neighbours
  DigitRelation relation = {};             // Relation
  MoveSet keptBy = {};                     // the shuffle moves that keep it
  DefaultGridStart defaultGrid = DefaultGridStart::Pattern;
};

// Every rule, in the order of Rule.
std::span<const RuleSpec> AllRules();
const RuleSpec& RuleSpecOf(Rule rule);

// Whether the rule takes effect with boxes of R rows and C columns (with
// regions: irregular regions in place of the boxes).
bool TakesEffect(const RuleSpec& rule, int boxRows, int boxCols, bool regions = false);
// The rules of the set that take effect with the box shape.
RuleSet InEffect(RuleSet rules, int boxRows, int boxCols, bool regions = false);

// Calls f(spec) for every rule of the set, in table order. Only the rules
// of the set are visited: the candidate bookkeeping asks this for every
// cell it gives a digit back to.
template <typename F>
void ForEachRule(RuleSet rules, F&& f) {
  if (rules.Empty()) return;
  const std::span<const RuleSpec> all = AllRules();
  for (std::uint32_t bits = rules.Bits(); bits != 0; bits &= bits - 1) f(all[std::countr_zero(bits)]);
}

// The reason why the set does not go with irregular regions: "--p does not
// go with irregular regions: SudokuP needs boxes: ..." for its first rule
// that needs boxes (without byFlag: "SudokuP does not go with irregular
// regions: it needs boxes: ..."); empty when none does.
std::string RegionsRefusal(RuleSet rules, bool byFlag = true);

// Whether any rule of the set has the form.
bool AnyOfForm(RuleSet rules, RuleForm form);

// The cells that must differ from a cell under the rules of the set: every
// offset of their MustDiffer rows, each once.
struct OffsetList {
  std::array<CellOffset, 32> offsets{};
  int count = 0;
  const CellOffset* begin() const { return offsets.data(); }
  const CellOffset* end() const { return offsets.data() + count; }
  bool Empty() const { return count == 0; }
};
OffsetList MustDifferOffsets(RuleSet rules);

// Calls f(e) for every digit index e related to d (0..N-1) under the
// relation, in the order of its differences (e inside 0..N-1; the same e
// may come twice where N is small and the relation wraps round).
template <typename F>
void ForEachRelated(const DigitRelation& relation, int d, int n, F&& f) {
  for (int k : relation.differences) {
    int e = d + k;
    if (relation.wrapRound) {
      // No division: the differences are small (one, at most a few times N).
      while (e < 0) e += n;
      while (e >= n) e -= n;
    } else if (e < 0 || e >= n) {
      continue;
    }
    f(e);
  }
}
// Whether e is related to d: how many differences take d to e (0: not related).
int RelatedCount(const DigitRelation& relation, int d, int e, int n);
// Whether e is related to d at all.
inline bool IsRelated(const DigitRelation& relation, int d, int e, int n) {
  bool related = false;
  ForEachRelated(relation, d, n, [&](int x) { related |= x == e; });
  return related;
}

// The moves of Shuffle Grid that keep every rule of the set.
MoveSet MovesKeeping(RuleSet rules);

// The names of the set's rules, joined: "X, P and NC+" with lastJoin " and ".
std::string RuleNames(RuleSet rules, std::string_view join = ", ", std::string_view lastJoin = ", ");
// Their titles likewise: "SudokuX and NC+".
std::string RuleTitles(RuleSet rules, std::string_view join = ", ", std::string_view lastJoin = ", ");

}  // namespace quillion
