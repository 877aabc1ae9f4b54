/*
 * Holds every rule as a row of one constant table and answers questions about a rule set by
 * walking the rows of its members. ForEachRule in the header drives nearly all of it: it uses each
 * set bit as a row index, so rules come in table order whatever order they were put in the set.
 * The functions then filter the set (InEffect), gather from its rows (MustDifferOffsets, the name
 * lists) or intersect them (MovesKeeping). Nothing here changes after compilation, so the calls
 * need no order, but a new rule must fit the compile-time checks below the table.
 */
#include "model/rules.h"

#include <algorithm>
#include <vector>

namespace quillion {

namespace {

using M = GridMove;

// The rows of the table keep spans into this and the following arrays, not copies, so the arrays
// must last as long as the table does.
constexpr HouseKind kDiagonals[] = {HouseKind::MainDiagonal, HouseKind::AntiDiagonal};
constexpr HouseKind kPositions[] = {HouseKind::Position};
constexpr HouseKind kWindows[] = {HouseKind::Window};
constexpr HouseKind kExtraRegions[] = {HouseKind::ExtraRegion};

// Above, below, left, right.
constexpr CellOffset kOrthogonal[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
// A knight's move away.
constexpr CellOffset kKnightMoves[] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
// A king's move away, but for the orthogonal neighbours: those share a row
// or a column with the cell, which keeps them apart already.
constexpr CellOffset kKingDiagonals[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
// The digit one above, then the one below.
constexpr int kNextDigits[] = {1, -1};

// A field that a row leaves out keeps its default from RuleSpec, such as leastBoxSide 1 or
// squareBoxes false, and the fields must be named in the order RuleSpec declares them. W and Extra
// regions share the key "extraregion"; their FPuzzlesForm tells them apart, so the key alone does
// not identify a rule. X needs square boxes but not needsBoxes, because its diagonals do not
// depend on where the boxes lie.
constexpr std::array<RuleSpec, kRuleCount> kRules = {{
    {.id = Rule::X,
     .name = "X",
     .title = "SudokuX",
     .flag = "--x",
     .help = "SudokuX (square boxes only)",
     .control = "CheckSudokuX",
     .fpuzzlesKey = "diagonal+",
     .fpuzzles = FPuzzlesForm::BothDiagonals,
     .specified = true,
     .namedWhenBroken = true,
     .squareBoxes = true,
     .leastBoxSide = 1,
     .form = RuleForm::ExtraHouses,
     .houses = kDiagonals,
     .keptBy = {M::Relabel},
     .defaultGrid = DefaultGridStart::FirstRow},
    {.id = Rule::P,
     .name = "P",
     .title = "SudokuP",
     .flag = "--p",
     .help = "SudokuP",
     .control = "CheckSudokuP",
     .fpuzzlesKey = "disjointgroups",
     .fpuzzles = FPuzzlesForm::Flag,
     .specified = true,
     .leastBoxSide = 1,
     .needsBoxes = true,
     .whyNotRegions = "needs boxes: its groups are the cells at one position of every box",
     .form = RuleForm::ExtraHouses,
     .houses = kPositions,
     // One order for the lines of every band keeps the positions in their boxes.
     .keptBy = {M::LinesAllBlocks, M::Blocks, M::Mirrors, M::Transpose, M::Relabel},
     .defaultGrid = DefaultGridStart::Pattern},
    {.id = Rule::W,
     .name = "W",
     .title = "SudokuW",
     .flag = "--w",
     .help = "SudokuW (square boxes only)",
     .control = "CheckSudokuW",
     .fpuzzlesKey = "extraregion",
     .fpuzzles = FPuzzlesForm::Windows,
     .specified = true,
     .squareBoxes = true,
     .leastBoxSide = 2,
     .needsBoxes = true,
     .whyNotRegions = "needs boxes: its windows lie between the boxes",
     .form = RuleForm::ExtraHouses,
     .houses = kWindows,
     .keptBy = {M::Relabel},
     .defaultGrid = DefaultGridStart::FirstRow},
    {.id = Rule::NC,
     .name = "NC+",
     .title = "NC+",
     .flag = "--nc",
     .help = "NC+",
     .control = "CheckNC",
     .fpuzzles = FPuzzlesForm::None,
     .fpuzzlesWhyNot = "f-puzzles' nonconsecutive rule is not NC+: NC+ also counts N and 1 as consecutive",
     .note = "NC+: no two side-by-side cells hold consecutive digits (N and 1 included)",
     .specified = true,
     .leastBoxSide = 1,
     .form = RuleForm::Relation,
     .cells = kOrthogonal,
     .relation = {kNextDigits, true},
     // Only mirror images and the transposition keep neighbours beside each other.
     .keptBy = {M::Mirrors, M::Transpose},
     .defaultGrid = DefaultGridStart::Empty},
    {.id = Rule::AntiKnight,
     .name = "Anti-Knight",
     .title = "Anti-Knight",
     .flag = "--anti-knight",
     .help = "Anti-Knight: no equal digits a knight's move apart",
     .control = "CheckAntiKnight",
     .fpuzzlesKey = "antiknight",
     .fpuzzles = FPuzzlesForm::Flag,
     .note = "Anti-Knight: no two cells a knight's move apart hold the same digit",
     .form = RuleForm::MustDiffer,
     .cells = kKnightMoves,
     // Mirror images and the transposition keep a knight's move one; moves
     // of lines or blocks do not.
     .keptBy = {M::Mirrors, M::Transpose, M::Relabel},
     .defaultGrid = DefaultGridStart::FirstRow},
    {.id = Rule::AntiKing,
     .name = "Anti-King",
     .title = "Anti-King",
     .flag = "--anti-king",
     .help = "Anti-King: no equal digits a king's move apart",
     .control = "CheckAntiKing",
     .fpuzzlesKey = "antiking",
     .fpuzzles = FPuzzlesForm::Flag,
     .note = "Anti-King: no two cells a king's move apart hold the same digit",
     .form = RuleForm::MustDiffer,
     .cells = kKingDiagonals,
     .keptBy = {M::Mirrors, M::Transpose, M::Relabel},
     .defaultGrid = DefaultGridStart::FirstRow},
    {.id = Rule::Nonconsecutive,
     .name = "Nonconsecutive",
     .title = "Nonconsecutive",
     .flag = "--nonconsecutive",
     .help = "Nonconsecutive: orthogonal neighbours never differ by exactly 1 (no wrap-round, unlike NC+)",
     .control = "CheckNonconsecutive",
     .fpuzzlesKey = "nonconsecutive",
     .fpuzzles = FPuzzlesForm::Flag,
     .note = "Nonconsecutive: no two side-by-side cells hold consecutive digits (N and 1 may)",
     .form = RuleForm::Relation,
     .cells = kOrthogonal,
     .relation = {kNextDigits, false},
     .keptBy = {M::Mirrors, M::Transpose},
     .defaultGrid = DefaultGridStart::Empty},
    // Its houses are the puzzle's data (Geometry::extraRegions): a file
    // that holds them switches it on, and it has no flag.
    {.id = Rule::ExtraRegions,
     .name = "Extra regions",
     .title = "extra regions",
     .fpuzzlesKey = "extraregion",
     .fpuzzles = FPuzzlesForm::ExtraRegions,
     .note = "Extra regions: each of the puzzle's extra regions holds every digit once",
     .form = RuleForm::ExtraHouses,
     .houses = kExtraRegions,
     .keptBy = {M::Relabel},
     .defaultGrid = DefaultGridStart::FirstRow},
}};

// The enum value of a rule serves as its row index and as its bit in RuleSet. A row out of place
// would make RuleSpecOf and ForEachRule return another rule's data, so the build stops instead.
constexpr bool TableInEnumOrder() {
  for (int i = 0; i < kRuleCount; ++i) {
    if (static_cast<int>(kRules[i].id) != i) return false;
  }
  return true;
}
static_assert(TableInEnumOrder(), "the rule table must follow the order of Rule");

// Counts the entries of the longest list allowed, with k and -k as two: NC+ and Nonconsecutive use
// 2 of the 8. Rows without a relation have an empty span and pass.
constexpr bool RelationsFit() {
  for (const RuleSpec& rule : kRules) {
    if (rule.relation.differences.size() > static_cast<std::size_t>(kMaxRelationDifferences)) return false;
  }
  return true;
}
static_assert(RelationsFit(), "a relation has more differences than kMaxRelationDifferences");

// Rows, columns and boxes alone allow every move.
constexpr MoveSet kClassicMoves = {M::LinesInBlocks, M::LinesAllBlocks, M::Blocks,
                                   M::Mirrors,       M::Transpose,      M::Relabel};

// Builds the list in two passes, because lastJoin can be chosen only once the number of parts is
// known. An empty set gives an empty string and a single rule gets no separator.
template <typename Text>
std::string Joined(RuleSet rules, Text text, std::string_view join, std::string_view lastJoin) {
  // Views are enough here: the texts they point to belong to the constant table and outlive the
  // call.
  std::vector<std::string_view> parts;
  ForEachRule(rules, [&](const RuleSpec& spec) { parts.push_back(text(spec)); });
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The last separator replaces the ordinary one, so two parts get lastJoin alone. With ", " and
    // " and ", three names give "X, P and NC+" and two give "X and P".
    if (i > 0) joined += i + 1 == parts.size() ? lastJoin : join;
    joined += parts[i];
  }
  return joined;
}

}  // namespace

std::span<const RuleSpec> AllRules() { return kRules; }

// The value is used as an index without a range check, so it must be one of the enumerators of
// Rule.
const RuleSpec& RuleSpecOf(Rule rule) { return kRules[static_cast<int>(rule)]; }

// All the conditions must hold. W takes effect with 3x3 boxes, but not with 2x3 (not square), 1x1
// (below its least side of 2) or irregular regions. X drops out with 2x3 boxes too, yet stays
// under regions when the box sides are equal, since the shape is still tested then.
bool TakesEffect(const RuleSpec& rule, int boxRows, int boxCols, bool regions) {
  if (regions && rule.needsBoxes) return false;
  if (rule.squareBoxes && boxRows != boxCols) return false;
  return boxRows >= rule.leastBoxSide && boxCols >= rule.leastBoxSide;
}

// Returns a reduced copy and leaves the caller's set alone, so a rule switched off by one box
// shape is still there for another. For X, W and Anti-Knight with 2x3 boxes, only Anti-Knight is
// left.
RuleSet InEffect(RuleSet rules, int boxRows, int boxCols, bool regions) {
  if (rules.Empty()) return rules;
  RuleSet kept;
  ForEachRule(rules, [&](const RuleSpec& spec) {
    if (TakesEffect(spec, boxRows, boxCols, regions)) kept.Set(spec.id);
  });
  return kept;
}

std::string RegionsRefusal(RuleSet rules, bool byFlag) {
  std::string refusal;
  ForEachRule(rules, [&](const RuleSpec& spec) {
    // ForEachRule cannot be stopped early, so the test for an empty refusal is what keeps the
    // first rule's message: for P and W together it speaks of P.
    if (refusal.empty() && spec.needsBoxes) {
      refusal = std::string(byFlag ? spec.flag : spec.title) +
                " does not go with irregular regions: " + std::string(byFlag ? spec.title : "it") + " " +
                std::string(spec.whyNotRegions);
    }
  });
  return refusal;
}

bool AnyOfForm(RuleSet rules, RuleForm form) {
  bool any = false;
  // The comparison binds tighter than the assignment, so this adds one yes or no per rule; an
  // empty set stays false.
  ForEachRule(rules, [&](const RuleSpec& spec) { any |= spec.form == form; });
  return any;
}

OffsetList MustDifferOffsets(RuleSet rules) {
  OffsetList list;
  ForEachRule(rules, [&](const RuleSpec& spec) {
    if (spec.form != RuleForm::MustDiffer) return;
    for (const CellOffset& offset : spec.cells) {
      const bool known = std::any_of(list.begin(), list.end(),
                                     [&](const CellOffset& o) { return o.dr == offset.dr && o.dc == offset.dc; });
      // Anti-Knight brings 8 offsets and Anti-King 4, so both together fill 12 of the 32 places.
      // The distinct offsets of all MustDiffer rows together have to stay within that array when a
      // rule is added.
      if (!known) list.offsets[list.count++] = offset;
    }
  });
  return list;
}

// Digits are indexes from 0. For n = 9, d = 8 and e = 0, NC+ gives 1, as 8 + 1 wraps to 0, while
// Nonconsecutive gives 0, as 9 is skipped. The count can pass 1 on tiny grids: with n = 2 under
// NC+, both 1 and -1 lead from 0 to 1, which gives 2.
int RelatedCount(const DigitRelation& relation, int d, int e, int n) {
  int count = 0;
  ForEachRelated(relation, d, n, [&](int related) { count += related == e; });
  return count;
}

// Starts from every move and keeps those that all rules of the set allow, so an empty set keeps
// them all. P with Anti-Knight leaves Mirrors, Transpose and Relabel; X with NC+ leaves none, as X
// allows only Relabel and NC+ does not. The box shape plays no part here, so Transpose can be in
// the result even when the boxes are not square.
MoveSet MovesKeeping(RuleSet rules) {
  MoveSet moves = kClassicMoves;
  ForEachRule(rules, [&](const RuleSpec& spec) { moves = moves & spec.keptBy; });
  return moves;
}

// Differs from RuleTitles only in the field it picks: P and Extra regions give "P, Extra regions"
// here and "SudokuP, extra regions" there, which suits the middle of a sentence.
std::string RuleNames(RuleSet rules, std::string_view join, std::string_view lastJoin) {
  return Joined(
      rules, [](const RuleSpec& spec) { return spec.name; }, join, lastJoin);
}

std::string RuleTitles(RuleSet rules, std::string_view join, std::string_view lastJoin) {
  return Joined(
      rules, [](const RuleSpec& spec) { return spec.title; }, join, lastJoin);
}

}  // namespace quillion
