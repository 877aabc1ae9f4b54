#include "search/cell_search.h"

#include <algorithm>
#include <bit>

#include "model/houses.h"

namespace quillion {

namespace {

constexpr int kMaxSearchGridSize = 64;

// The cells with the fewest candidates compared for the guess: more cost
// more than they save.
constexpr std::size_t kCellsCompared = 32;

std::uint64_t LowBits(int count) { return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1; }

bool IsSingle(std::uint64_t m) { return (m & (m - 1)) == 0; }

}  // namespace

bool CellSearch::Fits(const Geometry& g) { return g.gridSize <= kMaxSearchGridSize; }

void CellSearch::SetRules(const Geometry& g, RuleSet asked) {
  const RuleSet rules = InEffect(asked, g.boxRows, g.boxCols, g.HasRegions());
  if (prepared_ && boxRows_ == g.boxRows && boxCols_ == g.boxCols && rules_ == rules && regions_ == g.regions &&
      extraRegions_ == g.extraRegions) {
    return;
  }
  prepared_ = true;
  boxRows_ = g.boxRows;
  boxCols_ = g.boxCols;
  rules_ = rules;
  regions_ = g.regions;
  extraRegions_ = g.extraRegions;
  n_ = g.gridSize;
  cells_ = g.cellCount;
  full_ = LowBits(n_);
  fits_ = n_ <= kMaxSearchGridSize;
  houseCells_.clear();
  if (!fits_) return;

  std::vector<CellRef> refs;
  for (HouseKind kind : HouseKindsInForce(g, rules)) {
    for (int i = 0; i < HouseCount(g, kind); ++i) {
      HouseCells(g, kind, i, refs);
      for (const CellRef& ref : refs) {
        if (ref.r < 0 || ref.r >= n_ || ref.c < 0 || ref.c >= n_) fits_ = false;
        houseCells_.push_back(ref.r * n_ + ref.c);
      }
    }
  }
  if (!fits_) return;
  houses_ = static_cast<int>(houseCells_.size()) / n_;

  std::vector<std::vector<Membership>> membersOf(static_cast<std::size_t>(cells_));
  for (int h = 0; h < houses_; ++h) {
    for (int i = 0; i < n_; ++i) membersOf[houseCells_[h * n_ + i]].push_back({h, i});
  }
  memberStart_.assign(1, 0);
  members_.clear();
  for (const std::vector<Membership>& list : membersOf) {
    members_.insert(members_.end(), list.begin(), list.end());
    memberStart_.push_back(static_cast<int>(members_.size()));
  }
  words_ = (cells_ + 63) / 64;
  peerSets_.assign(static_cast<std::size_t>(cells_) * words_, 0);
  const OffsetList mustDiffer = MustDifferOffsets(rules);
  relations_.clear();
  ForEachRule(rules, [&](const RuleSpec& rule) {
    if (rule.form != RuleForm::Relation) return;
    Relation& relation = relations_.emplace_back();
    for (int d = 0; d < n_; ++d) {
      Mask related = 0;
      ForEachRelated(rule.relation, d, n_, [&](int e) { related |= Mask{1} << e; });
      relation.related.push_back(related);
    }
  });
  tieStart_.assign(1, 0);
  ties_.clear();
  auto inGrid = [&](int r, int c) { return r >= 0 && r < n_ && c >= 0 && c < n_; };
  for (int cell = 0; cell < cells_; ++cell) {
    // Every cell of its houses but itself (a cell in two of them is one bit).
    Mask* peers = &peerSets_[static_cast<std::size_t>(cell) * words_];
    for (const Membership& m : membersOf[cell]) {
      for (int i = 0; i < n_; ++i) {
        const int other = houseCells_[m.house * n_ + i];
        peers[other / 64] |= Mask{1} << (other % 64);
      }
    }
    const int r = cell / n_, c = cell % n_;
    // Cells that must differ are peers too, and ties: a placed digit leaves them.
    for (const CellOffset& o : mustDiffer) {
      if (!inGrid(r + o.dr, c + o.dc)) continue;
      const int other = (r + o.dr) * n_ + c + o.dc;
      peers[other / 64] |= Mask{1} << (other % 64);
      ties_.push_back({other, -1});
    }
    peers[cell / 64] &= ~(Mask{1} << (cell % 64));
    int relation = 0;
    ForEachRule(rules, [&](const RuleSpec& rule) {
      if (rule.form != RuleForm::Relation) return;
      for (const CellOffset& o : rule.cells) {
        if (inGrid(r + o.dr, c + o.dc)) ties_.push_back({(r + o.dr) * n_ + c + o.dc, relation});
      }
      ++relation;
    });
    tieStart_.push_back(static_cast<int>(ties_.size()));
  }

  // Members of a box: position r * C + c; a row's members are its columns,
  // a column's its rows. Boxes across a band: R; down a stack: C.
  const int rows = boxRows_, cols = boxCols_;
  boxRow_.assign(static_cast<std::size_t>(rows), 0);
  boxColumn_.assign(static_cast<std::size_t>(cols), 0);
  for (int i = 0; i < rows; ++i) boxRow_[i] = LowBits(cols) << (i * cols);
  for (int j = 0; j < cols; ++j) {
    for (int i = 0; i < rows; ++i) boxColumn_[j] |= Mask{1} << (i * cols + j);
  }
  rowSegment_.assign(static_cast<std::size_t>(rows), 0);
  columnSegment_.assign(static_cast<std::size_t>(cols), 0);
  for (int k = 0; k < rows; ++k) rowSegment_[k] = LowBits(cols) << (k * cols);
  for (int k = 0; k < cols; ++k) columnSegment_[k] = LowBits(rows) << (k * rows);
  // Per member of a house, the members it shares a line or box with, for
  // the test of locked candidates: in a row the row's cells in the same box,
  // in a column likewise, in a box those in the same row (alongLine_) and
  // the same column (alongColumn_); none in the variants' houses, and none
  // at all with irregular regions (the box arithmetic of Settle would not
  // hold: only hidden singles are looked for there).
  alongLine_.assign(static_cast<std::size_t>(houses_) * n_, 0);
  alongColumn_.assign(static_cast<std::size_t>(houses_) * n_, 0);
  for (int i = 0; i < n_ && regions_.IsBoxes(); ++i) {
    for (int h = 0; h < n_; ++h) {
      alongLine_[h * n_ + i] = rowSegment_[i / cols];
      alongLine_[(n_ + h) * n_ + i] = columnSegment_[i / rows];
      alongLine_[(2 * n_ + h) * n_ + i] = boxRow_[i / cols];
      alongColumn_[(2 * n_ + h) * n_ + i] = boxColumn_[i % cols];
    }
  }
  noticed_.assign(static_cast<std::size_t>(houses_) * n_, 0);
}

void CellSearch::Notice(int houseDigit) {
  if (noticed_[houseDigit]) return;
  noticed_[houseDigit] = 1;
  houseQueue_.push_back(houseDigit);
}

void CellSearch::ClearQueues() {
  for (int houseDigit : houseQueue_) noticed_[houseDigit] = 0;
  houseQueue_.clear();
  cellQueue_.clear();
}

bool CellSearch::Eliminate(State& s, int cell, int digit) {
  const Mask bit = Mask{1} << digit;
  Mask m = s.cand[cell];
  if ((m & bit) == 0) return true;
  m &= ~bit;
  s.cand[cell] = m;
  if (m == 0) return false;  // also a placed cell that loses its digit: two of a kind
  for (int k = memberStart_[cell]; k < memberStart_[cell + 1]; ++k) {
    const Membership& member = members_[k];
    const int houseDigit = member.house * n_ + digit;
    Mask& w = s.where[houseDigit];
    w &= ~(Mask{1} << member.index);
    if (w == 0) return false;
    // Worth a look: one member left, or all in one line or box.
    const int low = member.house * n_ + std::countr_zero(w);
    if (IsSingle(w) || (w & ~alongLine_[low]) == 0 || (w & ~alongColumn_[low]) == 0) Notice(houseDigit);
  }
  if (!s.placed[cell] && IsSingle(m)) cellQueue_.push_back(cell);
  return true;
}

bool CellSearch::Assign(State& s, int cell, int digit) {
  if ((s.cand[cell] & (Mask{1} << digit)) == 0) return false;
  s.placed[cell] = 1;
  --s.openCells;
  for (Mask others = s.cand[cell] & ~(Mask{1} << digit); others != 0; others &= others - 1) {
    if (!Eliminate(s, cell, std::countr_zero(others))) return false;
  }
  // The digit leaves the other members of the cell's houses that still have it.
  for (int k = memberStart_[cell]; k < memberStart_[cell + 1]; ++k) {
    const Membership& member = members_[k];
    const Mask others = s.where[member.house * n_ + digit] & ~(Mask{1} << member.index);
    if (!RemoveFromMembers(s, member.house, others, digit)) return false;
  }
  // The digit leaves the cells that must differ; the digits related to it
  // (NC+: its successor and predecessor, N and 1 counting as consecutive)
  // leave the neighbours.
  for (int i = tieStart_[cell]; i < tieStart_[cell + 1]; ++i) {
    const Tie& tie = ties_[i];
    if (tie.relation < 0) {
      if (!Eliminate(s, tie.cell, digit)) return false;
      continue;
    }
    for (Mask related = relations_[tie.relation].related[digit]; related != 0; related &= related - 1) {
      if (!Eliminate(s, tie.cell, std::countr_zero(related))) return false;
    }
  }
  return true;
}

bool CellSearch::RemoveFromMembers(State& s, int house, Mask members, int digit) {
  for (; members != 0; members &= members - 1) {
    if (!Eliminate(s, houseCells_[house * n_ + std::countr_zero(members)], digit)) return false;
  }
  return true;
}

// A house whose members for a digit changed: a hidden single, or the
// locked candidates of a box and a row or column.
bool CellSearch::Settle(State& s, int houseDigit) {
  const int house = houseDigit / n_, digit = houseDigit % n_;
  const Mask w = s.where[houseDigit];
  if (w == 0) return false;
  if (IsSingle(w)) {
    const int cell = houseCells_[house * n_ + std::countr_zero(w)];
    return s.placed[cell] || Assign(s, cell, digit);
  }
  if (!regions_.IsBoxes()) return true;
  const int rows = boxRows_, cols = boxCols_;
  const int low = std::countr_zero(w);
  if (house < n_) {  // a row: all in one box?
    const int k = low / cols;
    if ((w & ~rowSegment_[k]) != 0) return true;
    const int box = 2 * n_ + (house / rows) * rows + k;
    return RemoveFromMembers(s, box, s.where[box * n_ + digit] & ~boxRow_[house % rows], digit);
  }
  if (house < 2 * n_) {  // a column: all in one box?
    const int column = house - n_;
    const int k = low / rows;
    if ((w & ~columnSegment_[k]) != 0) return true;
    const int box = 2 * n_ + k * rows + column / cols;
    return RemoveFromMembers(s, box, s.where[box * n_ + digit] & ~boxColumn_[column % cols], digit);
  }
  if (house < 3 * n_) {  // a box: all in one row or one column of it?
    const int b = house - 2 * n_;
    const int top = (b / rows) * rows, left = (b % rows) * cols;
    const int i = low / cols, j = low % cols;
    if ((w & ~boxRow_[i]) == 0) {
      const int row = top + i;
      if (!RemoveFromMembers(s, row, s.where[row * n_ + digit] & ~rowSegment_[b % rows], digit)) return false;
    }
    if ((w & ~boxColumn_[j]) == 0) {
      const int column = n_ + left + j;
      if (!RemoveFromMembers(s, column, s.where[column * n_ + digit] & ~columnSegment_[b / rows], digit)) return false;
    }
  }
  return true;
}

bool CellSearch::Propagate(State& s) {
  for (;;) {
    if (!cellQueue_.empty()) {
      const int cell = cellQueue_.back();
      cellQueue_.pop_back();
      if (!s.placed[cell] && !Assign(s, cell, std::countr_zero(s.cand[cell]))) return false;
    } else if (!houseQueue_.empty()) {
      const int houseDigit = houseQueue_.back();
      houseQueue_.pop_back();
      noticed_[houseDigit] = 0;
      if (!Settle(s, houseDigit)) return false;
    } else {
      return true;
    }
  }
}

bool CellSearch::Setup(State& s, const SearchQuestion& q) {
  s.cand.assign(static_cast<std::size_t>(cells_), 0);
  s.placed.assign(static_cast<std::size_t>(cells_), 0);
  s.where.assign(static_cast<std::size_t>(houses_) * n_, 0);
  s.openCells = cells_;
  housePlaced_.assign(static_cast<std::size_t>(houses_), 0);
  for (int cell = 0; cell < cells_; ++cell) {
    if (q.givens[cell] == 0) continue;
    const Mask bit = Mask{1} << (q.givens[cell] - 1);
    for (int k = memberStart_[cell]; k < memberStart_[cell + 1]; ++k) {
      Mask& placed = housePlaced_[members_[k].house];
      if ((placed & bit) != 0) return false;  // two givens of a kind
      placed |= bit;
    }
    s.cand[cell] = bit;
    s.placed[cell] = 1;
    --s.openCells;
  }
  for (int cell = 0; cell < cells_; ++cell) {
    if (q.givens[cell] != 0) continue;
    Mask m = q.candidates.empty() ? full_ : q.candidates[cell].words[0] & full_;
    for (int k = memberStart_[cell]; k < memberStart_[cell + 1]; ++k) m &= ~housePlaced_[members_[k].house];
    s.cand[cell] = m;
  }
  for (const CellDigit& out : q.ruledOut) s.cand[out.cell] &= ~(Mask{1} << (out.digit - 1));
  for (int cell = 0; cell < cells_; ++cell) {
    if (q.givens[cell] == 0) continue;
    const int digit = q.givens[cell] - 1;
    for (int i = tieStart_[cell]; i < tieStart_[cell + 1]; ++i) {
      const Tie& tie = ties_[i];
      s.cand[tie.cell] &= ~(tie.relation < 0 ? Mask{1} << digit : relations_[tie.relation].related[digit]);
    }
  }
  // A cell without candidates ends it before the second view is built (a
  // removal that leaves the cell its own digit alone, most often).
  for (int cell = 0; cell < cells_; ++cell) {
    if (s.cand[cell] == 0) return false;
  }
  for (int cell = 0; cell < cells_; ++cell) {
    const Mask m = s.cand[cell];
    for (int k = memberStart_[cell]; k < memberStart_[cell + 1]; ++k) {
      const Membership& member = members_[k];
      for (Mask digits = m; digits != 0; digits &= digits - 1) {
        s.where[member.house * n_ + std::countr_zero(digits)] |= Mask{1} << member.index;
      }
    }
    if (!s.placed[cell] && IsSingle(m)) cellQueue_.push_back(cell);
  }
  for (int houseDigit = 0; houseDigit < houses_ * n_; ++houseDigit) {
    if (s.where[houseDigit] == 0) return false;
    Notice(houseDigit);
  }
  return true;
}

// What to guess on: a cell with the fewest candidates, or a house with the
// fewest places left for a digit not placed in it, whichever has fewer
// choices (for each the cells and digits to try, in choices).
void CellSearch::ChooseBranch(const State& s, std::vector<CellDigit>& choices) {
  // Of the first cells with the fewest candidates, the one whose guess reaches
  // furthest: it sees the most open cells, those with two candidates
  // counting thrice (a guess there often settles them). The open cells and
  // those with two candidates are taken as sets, so that a cell's count is a
  // few bit counts.
  int fewest = n_ + 1;
  openSet_.assign(static_cast<std::size_t>(words_), 0);
  pairSet_.assign(static_cast<std::size_t>(words_), 0);
  compared_.clear();
  for (int cell = 0; cell < cells_; ++cell) {
    if (s.placed[cell]) continue;
    const int count = std::popcount(s.cand[cell]);
    if (count < fewest) {
      fewest = count;
      compared_.clear();
    }
    if (count == fewest && compared_.size() < kCellsCompared) compared_.push_back(cell);
    const Mask bit = Mask{1} << (cell % 64);
    openSet_[cell / 64] |= bit;
    if (count == 2) pairSet_[cell / 64] |= bit;
  }
  int chosen = -1, mostSeen = -1;
  for (const int cell : compared_) {
    const Mask* peers = &peerSets_[static_cast<std::size_t>(cell) * words_];
    int seen = 0;
    for (int w = 0; w < words_; ++w)
      seen += std::popcount(peers[w] & openSet_[w]) + 2 * std::popcount(peers[w] & pairSet_[w]);
    if (seen > mostSeen) {
      chosen = cell;
      mostSeen = seen;
    }
  }
  int house = -1;
  if (fewest > 2) {
    for (int houseDigit = 0; houseDigit < houses_ * n_ && fewest > 2; ++houseDigit) {
      const Mask w = s.where[houseDigit];
      const int count = std::popcount(w);
      if (count >= fewest || count < 2) continue;  // one place left: the digit is placed there
      fewest = count;
      house = houseDigit;
    }
  }
  choices.clear();
  if (house < 0) {
    for (Mask digits = s.cand[chosen]; digits != 0; digits &= digits - 1) {
      choices.push_back({chosen, std::countr_zero(digits) + 1});
    }
  } else {
    const int h = house / n_, digit = house % n_;
    for (Mask members = s.where[house]; members != 0; members &= members - 1) {
      choices.push_back({houseCells_[h * n_ + std::countr_zero(members)], digit + 1});
    }
  }
  // A known solution's choice first.
  if (const auto tries = question_->firstTries; !tries.empty()) {
    for (std::size_t i = 1; i < choices.size(); ++i) {
      if (tries[choices[i].cell] == choices[i].digit) {
        std::swap(choices[0], choices[i]);
        break;
      }
    }
  }
}

void CellSearch::Record(const State& s) {
  if (++found_ > 1) return;
  first_.resize(static_cast<std::size_t>(cells_));
  for (int cell = 0; cell < cells_; ++cell)
    first_[cell] = static_cast<std::uint16_t>(std::countr_zero(s.cand[cell]) + 1);
}

void CellSearch::Branch(std::size_t depth) {
  State& s = levels_[depth];
  if (!Propagate(s)) {
    ClearQueues();
    return;
  }
  if (s.openCells == 0) {
    Record(s);
    return;
  }
  std::vector<CellDigit>& choices = choicesAt_[depth];
  ChooseBranch(s, choices);
  for (std::size_t i = 0; i < choices.size() && found_ < question_->limit && !gaveUp_; ++i) {
    if (++guesses_ > question_->budget ||
        ((guesses_ & 255) == 0 && question_->stop != nullptr && (*question_->stop)())) {
      gaveUp_ = true;
      return;
    }
    const CellDigit& choice = choices[i];
    if (i + 1 == choices.size()) {  // the last choice: no state to keep for a later one
      if (Assign(s, choice.cell, choice.digit - 1)) {
        Branch(depth);
      } else {
        ClearQueues();
      }
      return;
    }
    State& child = levels_[depth + 1];
    child = s;
    if (Assign(child, choice.cell, choice.digit - 1)) {
      Branch(depth + 1);
    } else {
      ClearQueues();
    }
  }
}

SearchAnswer CellSearch::Run(const SearchQuestion& q) {
  SearchAnswer answer;
  if (!fits_) {
    answer.gaveUp = true;
    return answer;
  }
  if (levels_.size() < static_cast<std::size_t>(cells_) + 1) levels_.resize(static_cast<std::size_t>(cells_) + 1);
  // Sized once: a deeper guess must not move the lists of the ones above it.
  if (choicesAt_.size() < levels_.size()) choicesAt_.resize(levels_.size());
  question_ = &q;
  guesses_ = 0;
  found_ = 0;
  gaveUp_ = false;
  first_.clear();
  ClearQueues();

  if (Setup(levels_[0], q)) {
    Branch(0);
  } else {
    ClearQueues();
  }

  answer.solutions = std::min(found_, q.limit);
  answer.gaveUp = gaveUp_ && found_ < q.limit;
  answer.guesses = guesses_;
  answer.first = std::move(first_);
  return answer;
}

}  // namespace quillion
