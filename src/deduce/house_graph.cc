#include "deduce/house_graph.h"

#include <algorithm>
#include <memory>

#include "deduce/units.h"

namespace quillion {

HouseGraph::HouseGraph(const Geometry& g, RuleSet rules) : n_(g.gridSize), regions_(g.HasRegions()) {
  const std::vector<HouseKind> kinds = HouseKindsInForce(g, rules);
  kindsInForce_ = static_cast<int>(kinds.size());
  const int cellCount = n_ * n_;
  houseIndex_.assign(static_cast<std::size_t>(cellCount) * kindsInForce_, -1);
  std::vector<CellRef> members;
  for (int k = 0; k < kindsInForce_; ++k) {
    const HouseKind kind = kinds[k];
    for (int i = 0; i < quillion::HouseCount(g, kind); ++i) {
      HouseCells(g, kind, i, members);
      kinds_.push_back(kind);
      indexInKind_.push_back(i);
      for (const CellRef& m : members) {
        cells_.push_back(m.r * n_ + m.c);
        houseIndex_[static_cast<std::size_t>(m.r * n_ + m.c) * kindsInForce_ + k] = i;
      }
    }
  }
  std::vector<std::vector<int>> housesOf(cellCount);
  for (int h = 0; h < HouseCount(); ++h) {
    for (int cell : CellsOf(h)) housesOf[cell].push_back(h);
  }
  houseStart_.push_back(0);
  for (const std::vector<int>& houses : housesOf) {
    housesOf_.insert(housesOf_.end(), houses.begin(), houses.end());
    houseStart_.push_back(static_cast<int>(housesOf_.size()));
  }
  const RuleSet inEffect = InEffect(rules, g.boxRows, g.boxCols, g.HasRegions());
  mustDiffer_ = MustDifferOffsets(inEffect);
  ForEachRule(inEffect, [&](const RuleSpec& rule) {
    if (rule.form == RuleForm::Relation) relations_.push_back(&rule);
  });
}

std::string HouseGraph::Name(int house) const {
  const std::string number = std::to_string(indexInKind_[house] + 1);
  switch (kinds_[house]) {
    case HouseKind::Row:
      return "row " + number;
    case HouseKind::Column:
      return "column " + number;
    case HouseKind::Box:
      return (regions_ ? "region " : "box ") + number;
    case HouseKind::Position:
      return "position " + number;
    case HouseKind::Window:
      return "window " + number;
    case HouseKind::MainDiagonal:
      return "diagonal";
    case HouseKind::ExtraRegion:
      return "extra region " + number;
    case HouseKind::AntiDiagonal:
      break;
  }
  return "anti-diagonal";
}

bool HouseGraph::Sees(int a, int b) const {
  if (a == b) return false;
  const int* p = &houseIndex_[static_cast<std::size_t>(a) * kindsInForce_];
  const int* q = &houseIndex_[static_cast<std::size_t>(b) * kindsInForce_];
  for (int k = 0; k < kindsInForce_; ++k) {
    if (p[k] >= 0 && p[k] == q[k]) return true;
  }
  return !mustDiffer_.Empty() && MustDiffer(a, b);
}

bool HouseGraph::MustDiffer(int a, int b) const {
  const int dr = b / n_ - a / n_, dc = b % n_ - a % n_;
  return std::any_of(mustDiffer_.begin(), mustDiffer_.end(),
                     [&](const CellOffset& o) { return o.dr == dr && o.dc == dc; });
}

void HouseGraph::PeersOf(int cell, std::vector<int>& peers) const {
  peers.clear();
  for (int h : HousesOf(cell)) {
    for (int other : CellsOf(h)) {
      if (other != cell) peers.push_back(other);
    }
  }
  const int r = cell / n_, c = cell % n_;
  for (const CellOffset& o : mustDiffer_) {
    if (InGrid(r + o.dr, c + o.dc)) peers.push_back((r + o.dr) * n_ + c + o.dc);
  }
  std::sort(peers.begin(), peers.end());
  peers.erase(std::unique(peers.begin(), peers.end()), peers.end());
}

bool HouseGraph::Excludes(int a, int d, int b, int e) const {
  if (a == b) return d != e;
  if (d == e) return Sees(a, b);
  const int dr = b / n_ - a / n_, dc = b % n_ - a % n_;
  for (const RuleSpec* rule : relations_) {
    const bool beside = std::any_of(rule->cells.begin(), rule->cells.end(),
                                    [&](const CellOffset& o) { return o.dr == dr && o.dc == dc; });
    if (beside && IsRelated(rule->relation, d, e, n_)) return true;
  }
  return false;
}

void HouseGraph::RelationNeighboursOf(int cell, std::vector<int>& neighbours) const {
  neighbours.clear();
  const int r = cell / n_, c = cell % n_;
  for (const RuleSpec* rule : relations_) {
    for (const CellOffset& o : rule->cells) {
      if (InGrid(r + o.dr, c + o.dc)) neighbours.push_back((r + o.dr) * n_ + c + o.dc);
    }
  }
  std::sort(neighbours.begin(), neighbours.end());
  neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
}

BigInteger HouseGraph::Places(const Puzzle& pz, int house, int d) const {
  const int i = indexInKind_[house];
  switch (kinds_[house]) {
    case HouseKind::Row:
      return pz.rowCands[i * n_ + d];
    case HouseKind::Column:
      return pz.colCands[i * n_ + d];
    case HouseKind::Box:
      return pz.boxCands[i * n_ + d];
    default:
      break;
  }
  BigInteger places = BigClear();
  const std::span<const int> cells = CellsOf(house);
  for (int m = 0; m < n_; ++m) {
    if (BigTest(pz.cellCands[cells[m]], d)) BigSet(places, m);
  }
  return places;
}

std::vector<StrongLink> HouseGraph::StrongLinks(const Puzzle& pz, int d) const {
  std::vector<StrongLink> links;
  for (int h = 0; h < HouseCount(); ++h) {
    const BigInteger places = Places(pz, h, d);
    if (BigPopCount(places) != 2) continue;
    const int first = BigLowestBit(places);
    BigInteger rest = places;
    BigReset(rest, first);
    int a = CellsOf(h)[first];
    int b = CellsOf(h)[BigLowestBit(rest)];
    if (a > b) std::swap(a, b);
    const bool known =
        std::any_of(links.begin(), links.end(), [&](const StrongLink& l) { return l.a == a && l.b == b; });
    if (!known) links.push_back({a, b, h});
  }
  return links;
}

const HouseGraph& HousesInForce(const Puzzle& pz) {
  struct Kept {
    int boxRows = 0, boxCols = 0;
    RuleSet rules;
    RegionLayout regions;
    ExtraRegions extraRegions;
    std::unique_ptr<HouseGraph> graph;
  };
  thread_local Kept kept;
  if (!kept.graph || kept.boxRows != pz.boxRows || kept.boxCols != pz.boxCols || !(kept.rules == pz.rules) ||
      !(kept.regions == pz.regions) || !(kept.extraRegions == pz.extraRegions)) {
    kept.graph = std::make_unique<HouseGraph>(pz, pz.rules);
    kept.boxRows = pz.boxRows;
    kept.boxCols = pz.boxCols;
    kept.rules = pz.rules;
    kept.regions = pz.regions;
    kept.extraRegions = pz.extraRegions;
  }
  return *kept.graph;
}

std::vector<int> BivalueCells(const Puzzle& pz) {
  std::vector<int> cells;
  for (int i = 0; i < pz.cellCount; ++i) {
    if (BigPopCount(pz.cellCands[i]) == 2) cells.push_back(i);
  }
  return cells;
}

std::string DigitList(const BigInteger& digits) {
  std::string list = "(";
  ForEachBit(digits, [&](int d) {
    if (list.size() > 1) list += ',';
    list += std::to_string(d + 1);
  });
  return list + ")";
}

std::string CellList(const std::vector<int>& cells, int n) {
  std::string list;
  for (int cell : cells) {
    list += CellName({cell / n, cell % n});
    list += ' ';
  }
  return list;
}

}  // namespace quillion
