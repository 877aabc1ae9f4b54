#include "search/band_search.h"

#include <algorithm>
#include <bit>

#include "model/houses.h"

namespace quillion {

namespace {

constexpr std::uint32_t kBandCells = (1u << 27) - 1;

// Per 9-bit row: the boxes (bit k) in which it has a cell.
constexpr std::array<std::uint8_t, 512> kBoxesOfRow = [] {
  std::array<std::uint8_t, 512> t{};
  for (unsigned row = 0; row < 512; ++row) {
    for (unsigned k = 0; k < 3; ++k) {
      if ((row >> (3 * k)) & 7u) t[row] |= static_cast<std::uint8_t>(1u << k);
    }
  }
  return t;
}();

// Per set of minirows (bit 3i+k: row i of the band inside box k): the
// minirows of the permutations that lie inside it, none when none does.
constexpr std::array<std::uint16_t, 512> kPermutationMinirows = [] {
  constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  std::array<std::uint16_t, 512> t{};
  for (unsigned set = 0; set < 512; ++set) {
    for (const auto& order : kOrders) {
      unsigned permutation = 0;
      for (int i = 0; i < 3; ++i) permutation |= 1u << (3 * i + order[i]);
      if ((permutation & set) == permutation) t[set] |= static_cast<std::uint16_t>(permutation);
    }
  }
  return t;
}();

// Per set of minirows: their cells.
constexpr std::array<std::uint32_t, 512> kMinirowCells = [] {
  std::array<std::uint32_t, 512> t{};
  for (unsigned set = 0; set < 512; ++set) {
    for (unsigned m = 0; m < 9; ++m) {
      if (set & (1u << m)) t[set] |= 7u << (9 * (m / 3) + 3 * (m % 3));
    }
  }
  return t;
}();

// Per set of minirows: the cells of the minirows that kPermutationMinirows
// keeps (one lookup where two would follow each other).
constexpr std::array<std::uint32_t, 512> kPermutationCells = [] {
  std::array<std::uint32_t, 512> t{};
  for (unsigned set = 0; set < 512; ++set) t[set] = kMinirowCells[kPermutationMinirows[set]];
  return t;
}();

// Per set of columns: their cells in a band.
constexpr std::array<std::uint32_t, 512> kColumnCells = [] {
  std::array<std::uint32_t, 512> t{};
  for (unsigned set = 0; set < 512; ++set) t[set] = set | set << 9 | set << 18;
  return t;
}();

// Per set of digits: bit 3 * digit of each, the mark of its word of band 0.
constexpr std::array<std::uint32_t, 512> kDigitBands = [] {
  std::array<std::uint32_t, 512> t{};
  for (unsigned set = 0; set < 512; ++set) {
    for (unsigned d = 0; d < 9; ++d) {
      if (set & (1u << d)) t[set] |= 1u << (3 * d);
    }
  }
  return t;
}();

// Per 9-bit row: the row itself when it has exactly one cell, else 0.
constexpr std::array<std::uint16_t, 512> kLoneCell = [] {
  std::array<std::uint16_t, 512> t{};
  for (unsigned row = 1; row < 512; ++row) {
    if ((row & (row - 1)) == 0) t[row] = static_cast<std::uint16_t>(row);
  }
  return t;
}();

std::uint32_t Minirows(std::uint32_t w) {
  return kBoxesOfRow[w & 511u] | kBoxesOfRow[(w >> 9) & 511u] << 3 | kBoxesOfRow[w >> 18] << 6;
}

std::uint32_t LoneCellsOfRows(std::uint32_t w) {
  return kLoneCell[w & 511u] | static_cast<std::uint32_t>(kLoneCell[(w >> 9) & 511u]) << 9 |
         static_cast<std::uint32_t>(kLoneCell[w >> 18]) << 18;
}

void SetCell(std::array<std::uint32_t, 3>& words, int cell) { words[cell / 27] |= 1u << (cell % 27); }

}  // namespace

void BandSearch::SetRules(RuleSet asked) {
  const RuleSet rules = InEffect(asked, 3, 3);
  if (rulesSet_ && rules_ == rules) return;
  rulesSet_ = true;
  rules_ = rules;
  Geometry g;
  g.SetBoxSize(3, 3);
  peers_ = {};
  relations_.clear();
  otherPeers_ = !MustDifferOffsets(rules).Empty();
  extraHouses_.clear();
  std::vector<CellRef> refs;
  for (HouseKind kind : HouseKindsInForce(g, rules)) {
    for (int i = 0; i < HouseCount(g, kind); ++i) {
      HouseCells(g, kind, i, refs);
      Words house{};
      for (const CellRef& ref : refs) SetCell(house, ref.r * 9 + ref.c);
      for (const CellRef& ref : refs) {
        for (int b = 0; b < 3; ++b) peers_[ref.r * 9 + ref.c][b] |= house[b];
      }
      if (kind != HouseKind::Row && kind != HouseKind::Column && kind != HouseKind::Box) extraHouses_.push_back(house);
    }
  }
  // Cells that must differ are peers too (no house: no hidden single in them).
  const OffsetList mustDiffer = MustDifferOffsets(rules);
  auto inGrid = [](int r, int c) { return r >= 0 && r < 9 && c >= 0 && c < 9; };
  for (int cell = 0; cell < 81; ++cell) {
    const int r = cell / 9, c = cell % 9;
    for (const CellOffset& o : mustDiffer) {
      if (inGrid(r + o.dr, c + o.dc)) SetCell(peers_[cell], (r + o.dr) * 9 + c + o.dc);
    }
    peers_[cell][cell / 27] &= ~(1u << (cell % 27));
  }
  ForEachRule(rules, [&](const RuleSpec& rule) {
    if (rule.form != RuleForm::Relation) return;
    Relation& relation = relations_.emplace_back();
    relation.digits = &rule.relation;
    for (int cell = 0; cell < 81; ++cell) {
      const int r = cell / 9, c = cell % 9;
      for (const CellOffset& o : rule.cells) {
        if (inGrid(r + o.dr, c + o.dc)) SetCell(relation.neighbours[cell], (r + o.dr) * 9 + c + o.dc);
      }
    }
  });
}

// Takes cells out of a digit's word of a band, and notes the change.
void BandSearch::Remove(Board& s, int digit, int band, std::uint32_t cells) {
  const std::uint32_t w = s.cand[digit][band];
  if ((w & cells) == 0) return;
  s.cand[digit][band] = w & ~cells;
  s.bandsChanged |= 1u << (3 * digit + band);
  s.digitsChanged |= 1u << digit;
}

void BandSearch::RemoveFromPeers(Board& s, int digit, int cell, const std::array<Words, 81>& peers) {
  std::uint32_t bands = 0;  // bit band: its word lost a cell (no branch per word, as in UpdateBands)
  for (int b = 0; b < 3; ++b) {
    const std::uint32_t x = s.cand[digit][b];
    s.cand[digit][b] = x & ~peers[cell][b];
    bands |= static_cast<std::uint32_t>((x & peers[cell][b]) != 0) << b;
  }
  s.bandsChanged |= bands << (3 * digit);
  s.digitsChanged |= static_cast<std::uint32_t>(bands != 0) << digit;
}

bool BandSearch::Place(Board& s, int digit, int cell) const {
  const int b = cell / 27;
  const std::uint32_t bit = 1u << (cell % 27);
  if ((s.cand[digit][b] & bit) == 0) return false;
  // The cell leaves every digit's word, then comes back to its own: no
  // branch per word (see UpdateBands).
  std::uint32_t lost = 0;
  for (int d = 0; d < 9; ++d) {
    const std::uint32_t x = s.cand[d][b];
    s.cand[d][b] = x & ~bit;
    lost |= static_cast<std::uint32_t>((x & bit) != 0) << d;
  }
  s.cand[digit][b] |= bit;
  lost &= ~(1u << digit);
  s.bandsChanged |= kDigitBands[lost] << b;
  s.digitsChanged |= lost;
  s.unsolved[b] &= ~bit;
  RemoveFromPeers(s, digit, cell, peers_);
  if (!relations_.empty()) RemoveNeighbours(s, digit, cell);
  return true;
}

void BandSearch::RemoveNeighbours(Board& s, int digit, int cell) const {
  // No neighbour holds a digit related to it (NC+: the one before or after it, 9 and 1 too).
  for (const Relation& relation : relations_) {
    ForEachRelated(*relation.digits, digit, 9, [&](int e) { RemoveFromPeers(s, e, cell, relation.neighbours); });
  }
}

// Every digit and band whose word changed: its minirows cut to the
// permutations that fit, then the digit placed in the rows left with one
// cell, all at once (their box has no other cell left by then).
bool BandSearch::UpdateBands(Board& s) const {
  // The change marks in locals: the words' stores cannot clobber them.
  std::uint32_t pending = s.bandsChanged, digits = s.digitsChanged;
  while (pending != 0) {
    const int index = std::countr_zero(pending);
    pending &= pending - 1;
    const int d = index / 3, b = index % 3;
    const std::uint32_t was = s.cand[d][b];
    const std::uint32_t kept = kPermutationCells[Minirows(was)];
    if (kept == 0) return false;
    const std::uint32_t w = was & kept;
    s.cand[d][b] = w;
    if (w != was) digits |= 1u << d;
    const std::uint32_t placed = LoneCellsOfRows(w) & s.unsolved[b];
    if (placed == 0) continue;
    s.unsolved[b] &= ~placed;
    // The placed cells leave every digit's word of the band, then come back
    // to d's, and their columns leave d's words, then come back to band b
    // (whose other cells of those columns d left in the cut): without a
    // branch per word, since which words hold the cells is hard to foretell.
    std::uint32_t lost = 0;  // bit digit: its word of band b lost a cell
    for (int other = 0; other < 9; ++other) {
      const std::uint32_t x = s.cand[other][b];
      s.cand[other][b] = x & ~placed;
      lost |= static_cast<std::uint32_t>((x & placed) != 0) << other;
    }
    s.cand[d][b] = w;
    lost &= ~(1u << d);
    pending |= kDigitBands[lost] << b;
    digits |= lost;
    const std::uint32_t columns = kColumnCells[(placed | placed >> 9 | placed >> 18) & 511u];
    std::uint32_t bands = 0;  // bit band: d's word of it lost a cell
    for (int other = 0; other < 3; ++other) {
      const std::uint32_t x = s.cand[d][other];
      s.cand[d][other] = x & ~columns;
      bands |= static_cast<std::uint32_t>((x & columns) != 0) << other;
    }
    s.cand[d][b] = w;
    bands &= ~(1u << b);
    pending |= bands << (3 * d);
    digits |= (bands != 0 ? 1u : 0u) << d;
    if (!extraHouses_.empty() || !relations_.empty() || otherPeers_) {
      s.bandsChanged = pending;
      s.digitsChanged = digits;
      for (std::uint32_t cells = placed; cells != 0; cells &= cells - 1) {
        const int cell = 27 * b + std::countr_zero(cells);
        RemoveFromPeers(s, d, cell, peers_);
        if (!relations_.empty()) RemoveNeighbours(s, d, cell);
      }
      pending = s.bandsChanged;
      digits = s.digitsChanged;
    }
  }
  s.bandsChanged = 0;
  s.digitsChanged = digits;
  return true;
}

// Places the cells with one candidate left; -1 when a cell has none.
int BandSearch::NakedSingles(Board& s) const {
  int placed = 0;
  for (int b = 0; b < 3; ++b) {
    const std::uint32_t open = s.unsolved[b];
    if (open == 0) continue;
    std::uint32_t once = 0, twice = 0;
    for (const Words& words : s.cand) {
      const std::uint32_t w = words[b] & open;
      twice |= once & w;
      once |= w;
    }
    if ((open & ~once) != 0) return -1;
    for (std::uint32_t single = once & ~twice; single != 0; single &= single - 1) {
      const int pos = std::countr_zero(single);
      std::uint32_t digits = 0;  // gathered without a branch per digit
      for (int d = 0; d < 9; ++d) digits |= (s.cand[d][b] >> pos & 1u) << d;
      if (digits == 0 || !Place(s, std::countr_zero(digits), 27 * b + pos))
        return -1;  // an earlier single took its last digit
      ++placed;
    }
  }
  return placed;
}

// Per digit whose words changed: the cut by permutations across the bands
// (a column holds the digit in one band, a box of a stack in one column),
// which also finds the columns left with one cell; then the extra houses
// left with one cell. Returns -1 on a contradiction, else whether anything
// changed.
int BandSearch::CrossBands(Board& s) const {
  while (s.digitsChanged != 0) {
    const int d = std::countr_zero(s.digitsChanged);
    s.digitsChanged &= s.digitsChanged - 1;
    const Words& w = s.cand[d];
    // Per band the columns that hold a cell; per stack the three bands'
    // columns of it, laid out as the minirows of a band.
    std::uint32_t columns[3];
    for (int b = 0; b < 3; ++b) columns[b] = (w[b] | w[b] >> 9 | w[b] >> 18) & 511u;
    std::uint32_t keep[3] = {0, 0, 0};
    for (int stack = 0; stack < 3; ++stack) {
      const int shift = 3 * stack;
      const std::uint32_t set =
          (columns[0] >> shift & 7u) | (columns[1] >> shift & 7u) << 3 | (columns[2] >> shift & 7u) << 6;
      const std::uint32_t kept = kPermutationMinirows[set];
      if (kept == 0) return -1;
      for (int b = 0; b < 3; ++b) keep[b] |= (kept >> (3 * b) & 7u) << shift;
    }
    for (int b = 0; b < 3; ++b) Remove(s, d, b, ~kColumnCells[keep[b]] & kBandCells);
    if (s.bandsChanged != 0) return 1;  // the bands first
    for (const Words& house : extraHouses_) {
      const std::uint32_t m0 = w[0] & house[0], m1 = w[1] & house[1], m2 = w[2] & house[2];
      const int count = std::popcount(m0) + std::popcount(m1) + std::popcount(m2);
      if (count == 0) return -1;
      if (count > 1) continue;
      const int b = m0 != 0 ? 0 : m1 != 0 ? 1 : 2;
      const std::uint32_t at = b == 0 ? m0 : b == 1 ? m1 : m2;
      if ((s.unsolved[b] & at) == 0) continue;
      if (!Place(s, d, 27 * b + std::countr_zero(at))) return -1;
    }
    if (s.bandsChanged != 0) return 1;
  }
  return 0;
}

bool BandSearch::Propagate(Board& s) const {
  for (;;) {
    if (!UpdateBands(s)) return false;
    const int naked = NakedSingles(s);
    if (naked < 0) return false;
    if (naked > 0) continue;
    const int crossed = CrossBands(s);
    if (crossed < 0) return false;
    if (crossed == 0) return true;
  }
}

// The cell to guess on: of the cells with two candidates the one that sees
// the most open cells (a guess there settles the most), else a cell with
// three, else one with the fewest.
int BandSearch::ChooseCell(const Board& s) const {
  Words pairs{}, threes{};
  for (int b = 0; b < 3; ++b) {
    const std::uint32_t open = s.unsolved[b];
    std::uint32_t one = 0, two = 0, three = 0;
    for (const Words& words : s.cand) {
      const std::uint32_t w = words[b] & open;
      three |= two & w;
      two |= one & w;
      one |= w;
    }
    pairs[b] = two & ~three;
    threes[b] = three;
  }
  int best = -1, mostSeen = -1;
  for (int b = 0; b < 3; ++b) {
    for (std::uint32_t p = pairs[b]; p != 0; p &= p - 1) {
      const int cell = 27 * b + std::countr_zero(p);
      const Words& peers = peers_[cell];
      const int seen = std::popcount(peers[0] & s.unsolved[0]) + std::popcount(peers[1] & s.unsolved[1]) +
                       std::popcount(peers[2] & s.unsolved[2]);
      if (seen > mostSeen) {
        mostSeen = seen;
        best = cell;
      }
    }
  }
  if (best >= 0) return best;
  // No pair: the first cell with exactly three candidates.
  for (int b = 0; b < 3; ++b) {
    if (threes[b] == 0) continue;
    std::uint32_t one = 0, two = 0, three = 0, four = 0;
    for (const Words& words : s.cand) {
      const std::uint32_t w = words[b] & threes[b];
      four |= three & w;
      three |= two & w;
      two |= one & w;
      one |= w;
    }
    if (const std::uint32_t triples = three & ~four; triples != 0) return 27 * b + std::countr_zero(triples);
  }
  int fewest = 10;
  for (int cell = 0; cell < 81; ++cell) {
    const int b = cell / 27;
    const std::uint32_t bit = 1u << (cell % 27);
    if ((s.unsolved[b] & bit) == 0) continue;
    int count = 0;
    for (const Words& words : s.cand) count += (words[b] & bit) != 0;
    if (count < fewest) {
      fewest = count;
      best = cell;
    }
  }
  return best;
}

void BandSearch::Record(const Board& s) {
  if (++found_ > 1) return;
  first_.assign(81, 0);
  for (int d = 0; d < 9; ++d) {
    for (int b = 0; b < 3; ++b) {
      for (std::uint32_t cells = s.cand[d][b]; cells != 0; cells &= cells - 1) {
        first_[27 * b + std::countr_zero(cells)] = static_cast<std::uint16_t>(d + 1);
      }
    }
  }
}

void BandSearch::Branch(Board& s) {
  if (!Propagate(s)) return;
  if ((s.unsolved[0] | s.unsolved[1] | s.unsolved[2]) == 0) {
    Record(s);
    return;
  }
  const int cell = ChooseCell(s);
  const int b = cell / 27;
  const std::uint32_t bit = 1u << (cell % 27);
  unsigned digits = 0;
  for (int d = 0; d < 9; ++d) {
    if (s.cand[d][b] & bit) digits |= 1u << d;
  }
  // The digit to try first, then the others from the lowest.
  const std::span<const std::uint16_t> tries = question_->firstTries;
  std::array<int, 9> order{};
  int count = 0;
  if (!tries.empty() && tries[cell] != 0 && (digits >> (tries[cell] - 1)) & 1u) {
    order[count++] = tries[cell] - 1;
    digits &= ~(1u << (tries[cell] - 1));
  }
  for (; digits != 0; digits &= digits - 1) order[count++] = std::countr_zero(digits);

  for (int i = 0; i < count; ++i) {
    if (found_ >= question_->limit || gaveUp_) return;
    if (++guesses_ > question_->budget ||
        ((guesses_ & 1023) == 0 && question_->stop != nullptr && (*question_->stop)())) {
      gaveUp_ = true;
      return;
    }
    if (i + 1 == count) {  // the last digit of the cell: no state to keep for a later one
      if (Place(s, order[i], cell)) Branch(s);
      return;
    }
    Board child = s;
    if (Place(child, order[i], cell)) Branch(child);
  }
}

// Places the givens all at once: per digit its cells, less the other
// givens' cells and its own givens' peers (and under a relation the
// neighbours of the digits related to it). False when a given loses its own digit so.
bool BandSearch::PlaceGivens(Board& s, std::span<const std::uint16_t> givens) const {
  std::array<Words, 9> at{}, seen{};
  Words given{};
  for (int cell = 0; cell < 81; ++cell) {
    if (givens[cell] == 0) continue;
    const int d = givens[cell] - 1;
    SetCell(at[d], cell);
    SetCell(given, cell);
    for (int b = 0; b < 3; ++b) seen[d][b] |= peers_[cell][b];
    for (const Relation& relation : relations_) {
      ForEachRelated(*relation.digits, d, 9, [&](int beside) {
        for (int b = 0; b < 3; ++b) seen[beside][b] |= relation.neighbours[cell][b];
      });
    }
  }
  for (int d = 0; d < 9; ++d) {
    for (int b = 0; b < 3; ++b) {
      s.cand[d][b] = (kBandCells & ~given[b] & ~seen[d][b]) | at[d][b];
      if ((at[d][b] & seen[d][b]) != 0) return false;
    }
  }
  for (int b = 0; b < 3; ++b) s.unsolved[b] = kBandCells & ~given[b];
  return true;
}

SearchAnswer BandSearch::Run(const SearchQuestion& q) {
  question_ = &q;
  guesses_ = 0;
  found_ = 0;
  gaveUp_ = false;
  first_.clear();

  Board s;
  s.bandsChanged = (1u << 27) - 1;
  s.digitsChanged = 511u;

  if (!PlaceGivens(s, q.givens)) return {};  // two givens of a kind
  if (!q.candidates.empty()) {
    for (int cell = 0; cell < 81; ++cell) {
      if (q.givens[cell] != 0) continue;
      const auto allowed = static_cast<unsigned>(q.candidates[cell].words[0]);
      for (unsigned out = ~allowed & 511u; out != 0; out &= out - 1) {
        Remove(s, std::countr_zero(out), cell / 27, 1u << (cell % 27));
      }
    }
  }
  bool possible = true;
  for (const CellDigit& out : q.ruledOut) {
    const std::uint32_t bit = 1u << (out.cell % 27);
    possible &= q.givens[out.cell] != out.digit;  // a given ruled out
    Remove(s, out.digit - 1, out.cell / 27, bit);
  }
  if (possible) Branch(s);

  SearchAnswer answer;
  answer.solutions = std::min(found_, q.limit);
  answer.gaveUp = gaveUp_ && found_ < q.limit;
  answer.guesses = guesses_;
  answer.first = std::move(first_);
  return answer;
}

}  // namespace quillion
