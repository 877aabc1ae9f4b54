// Y-cycles: loops of cells with two candidates each.
//
// Cells c0, c1, ..., c(L-1) with two candidates each, every one sharing a
// house with the next (and the last with the first) and one digit with it,
// each cell's two digits being the one it shares with the cell before and
// the one it shares with the cell after. Neighbours see each other, so they
// cannot both hold the digit they share: if c0 holds the digit it shares
// with c1, every cell holds the digit it shares with the next; otherwise
// every cell holds the one it shares with the one before. Either way one of
// each two neighbours holds the digit they share, and a cell that sees both
// cannot hold it.
//
//   (a=b)c0 - (b=c)c1 - (c=d)c2 - (d=a)c3 - back to c0
//
// Example: r1c1 (1,2), r1c5 (2,3), r4c5 (3,4), r4c1 (4,1): r1c3 sees r1c1 and
// r1c5 and loses its 2; r6c1 sees r4c1 and r1c1 and loses its 1.
//
// The loops have 4 to 10 cells (2,000,000 tried in a call at most); each cell counts as two nodes for the
// loop's length (DeductionContext::lastChain). The shortest loops are looked
// for first, from every cell and each of its digits in cell order; with
// stopAtFirst set the call ends after the first loop that eliminates
// something. Sudoku Explainer rates such a loop apart, below the open
// chains of the same cells.
//
// Houses are those of the rules in force (deduce/house_graph.h). NC+ adds
// no house; the eliminations hold under it all the same.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce/units.h"

namespace quillion {

namespace {

constexpr int kMostCells = 10;
// Loops tried per call at most, so that a grid with thousands of cells of
// two candidates ends in time.
constexpr long kMostWork = 2'000'000;

// One cell of a loop: the digit it shares with the cell before and the one
// with the cell after.
struct LoopCell {
  int cell;
  int entry;
  int exit;
};

class LoopSearch {
 public:
  LoopSearch(DeductionContext& ctx, const HouseGraph& houses)
      : ctx_(ctx), pz_(ctx.puzzle), houses_(houses), cells_(BivalueCells(pz_)), used_(pz_.cellCount, false) {
    // Per cell of two candidates the others that it sees, from its houses.
    indexOf_.assign(pz_.cellCount, -1);
    for (std::size_t i = 0; i < cells_.size(); ++i) indexOf_[cells_[i]] = static_cast<int>(i);
    peers_.resize(cells_.size());
    std::vector<int> seen;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      houses_.PeersOf(cells_[i], seen);
      for (int other : seen) {
        if (indexOf_[other] >= 0) peers_[i].push_back(other);
      }
    }
  }

  // Loops of exactly `size` cells; true when the call is to end.
  bool Run(int size) {
    size_ = size;
    for (int start : cells_) {
      const std::array<int, 2> digits = DigitsOf(start);
      // The loop leaves the start by its second digit: each loop is met
      // twice, once each way round, which only repeats a find.
      for (int k = 0; k < 2; ++k) {
        if (BigPopCount(pz_.cellCands[start]) != 2) break;
        loop_.assign(1, {start, digits[k], digits[1 - k]});
        used_[start] = true;
        const bool done = Grow();
        used_[start] = false;
        if (done) return true;
      }
      if (ctx_.PollStopRequest()) return true;
    }
    return false;
  }

 private:
  std::array<int, 2> DigitsOf(int cell) const {
    std::array<int, 2> digits{};
    int k = 0;
    ForEachBit(pz_.cellCands[cell], [&](int d) {
      if (k < 2) digits[k++] = d;
    });
    return digits;
  }

  bool Grow() {
    const LoopCell last = loop_.back();  // a copy: the loop grows below
    const int count = static_cast<int>(loop_.size());
    if (count == size_) {
      // Closed when the last cell's exit is the start's entry and they see each other.
      if (last.exit != loop_.front().entry || !houses_.Sees(last.cell, loop_.front().cell)) return false;
      return Apply();
    }
    for (int next : peers_[indexOf_[last.cell]]) {
      // The start is least in cell order, so that each loop has one start.
      if (used_[next] || next < loop_.front().cell) continue;
      if (BigPopCount(pz_.cellCands[next]) != 2 || !BigTest(pz_.cellCands[next], last.exit)) continue;
      const std::array<int, 2> digits = DigitsOf(next);
      const int exit = digits[0] == last.exit ? digits[1] : digits[0];
      if (++work_ > kMostWork) return true;
      loop_.push_back({next, last.exit, exit});
      used_[next] = true;
      const bool done = Grow();
      used_[next] = false;
      loop_.pop_back();
      if (done) return true;
    }
    return false;
  }

  // The eliminations of the loop: per link its digit from every cell that
  // sees both ends of the link. True when the call is to end.
  bool Apply() {
    const int n = pz_.gridSize;
    const int count = static_cast<int>(loop_.size());
    std::vector<std::pair<int, int>> eliminated;  // cell, digit
    for (int i = 0; i < count; ++i) {
      const LoopCell& a = loop_[i];
      const LoopCell& b = loop_[(i + 1) % count];
      for (int cell = 0; cell < pz_.cellCount; ++cell) {
        if (used_[cell] || !BigTest(pz_.cellCands[cell], a.exit)) continue;
        if (houses_.Sees(cell, a.cell) && houses_.Sees(cell, b.cell)) eliminated.emplace_back(cell, a.exit);
      }
    }
    if (eliminated.empty()) return false;
    std::sort(eliminated.begin(), eliminated.end());
    eliminated.erase(std::unique(eliminated.begin(), eliminated.end()), eliminated.end());
    std::string text;
    if (ctx_.verboseLog) {
      text = "Y-Cycle:";
      for (const LoopCell& c : loop_) {
        text += ' ';
        text += CellName({c.cell / n, c.cell % n});
        text += " (" + std::to_string(c.entry + 1) + "," + std::to_string(c.exit + 1) + ")";
      }
      text += ':';
    }
    std::vector<int> changed;
    for (std::size_t i = 0; i < eliminated.size(); ++i) {
      const auto [cell, d] = eliminated[i];
      pz_.EliminateCandidate(cell / n, cell % n, d);
      changed.push_back(cell);
      if (ctx_.verboseLog) {
        text += (i == 0 ? " " : ", ") + CellName({cell / n, cell % n}) + " <> " + std::to_string(d + 1);
      }
    }
    ctx_.madeProgress = true;
    ctx_.RecordChain({2 * count, 0});
    if (ctx_.verboseLog) {
      std::vector<int> causes;
      for (const LoopCell& c : loop_) causes.push_back(c.cell);
      changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
      ctx_.LogStep(text, {std::move(changed), std::move(causes)});
    }
    return ctx_.stopAtFirst;
  }

  DeductionContext& ctx_;
  Puzzle& pz_;
  const HouseGraph& houses_;
  std::vector<int> cells_;
  std::vector<bool> used_;
  std::vector<int> indexOf_;             // by cell: its place in cells_, or -1
  std::vector<std::vector<int>> peers_;  // by place in cells_: the cells of two candidates it sees
  std::vector<LoopCell> loop_;
  int size_ = 0;
  long work_ = 0;
};

}  // namespace

void YCycles(DeductionContext& ctx, int /*size*/) {
  ctx.madeProgress = false;
  LoopSearch search(ctx, HousesInForce(ctx.puzzle));
  for (int size = 4; size <= kMostCells; ++size) {
    if (search.Run(size)) return;
  }
}

}  // namespace quillion
