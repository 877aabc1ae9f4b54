// The pruned search over combinations of k members that the tuple and fish
// techniques share.
//
// Each member of a unit has a set (the cells of a digit, the digits of a
// cell, the columns of a row for a digit). The search visits, in
// lexicographic order of the members, every combination of k members whose
// sets are all non-empty and together hold at most k elements, and calls
// found(chosen, union) for each. A prefix whose union already exceeds k is
// not extended. The sets are read live through setOf, so a find that
// eliminates candidates is seen by the combinations tried after it; found is
// the only thing that may change them, and it only eliminates.
//
// Members are taken from a list made when the unit starts: those whose set is
// not empty then. Sets only shrink during a search, so a member missing from
// the list can never take part, and a level with fewer listed members left
// than it still has to choose cannot complete a combination and is not
// entered. This visits exactly the combinations that a walk over all members
// would visit, in the same order, but without the hopeless branches that make
// large k explode when a unit has few empty cells.
//
// chosen holds the k members of the current combination in increasing order;
// it is sized to k when the search is made, so any size can be asked for.
#pragma once

#include <string>
#include <vector>

#include "model/big_integer.h"

namespace quillion {

class CombinationSearch {
 public:
  // size: k (at least 1); memberCount: the members of a unit are 0..memberCount-1.
  CombinationSearch(int size, int memberCount) : size_(size), chosen_(size) { members_.reserve(memberCount); }

  // Searches one unit. setOf(member) returns the member's current set;
  // found(chosen, union) handles a complete combination; stop() ends the
  // search when it returns true (checked before every member tried).
  template <typename SetOf, typename Found, typename Stop>
  void Run(int memberCount, SetOf&& setOf, Found&& found, Stop&& stop) {
    members_.clear();
    for (int m = 0; m < memberCount; ++m) {
      if (BigNonEmpty(setOf(m))) members_.push_back(m);
    }
    Level(0, size_, BigClear(), setOf, found, stop);
  }

 private:
  template <typename SetOf, typename Found, typename Stop>
  void Level(int first, int left, BigInteger unionSoFar, SetOf& setOf, Found& found, Stop& stop) {
    if (left == 0) {
      found(chosen_, unionSoFar);
      return;
    }
    const int listed = static_cast<int>(members_.size());
    for (int i = first; listed - i >= left; ++i) {
      if (stop()) return;
      const BigInteger set = setOf(members_[i]);
      if (!BigNonEmpty(set)) continue;
      const BigInteger grown = BigOr(unionSoFar, set);
      if (BigPopCount(grown) > size_) continue;
      chosen_[size_ - left] = members_[i];
      Level(i + 1, left - 1, grown, setOf, found, stop);
    }
  }

  int size_;
  std::vector<int> chosen_;
  std::vector<int> members_;
};

// The set of the chosen members, to tell the members outside a combination.
inline BigInteger SetOfMembers(const std::vector<int>& chosen) {
  BigInteger set = BigClear();
  for (int m : chosen) BigSet(set, m);
  return set;
}

// "a, b, c": the chosen members counted from 1, as the log lines list them.
inline std::string MemberList(const std::vector<int>& chosen) {
  std::string list;
  for (int m : chosen) {
    if (!list.empty()) list += ", ";
    list += std::to_string(m + 1);
  }
  return list;
}

}  // namespace quillion
