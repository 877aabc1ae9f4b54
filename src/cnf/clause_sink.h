// Where the encoder's clauses go: the formula text for the external solver,
// or a solver instance in this process. The encoder makes the same calls in
// the same order for both, so both receive one and the same formula.
//
// Variables are the encoder's (VarNumber: 1 .. N^3); a literal is a variable
// or its negation.
#pragma once

#include <span>

namespace quillion {

class ClauseSink {
 public:
  virtual ~ClauseSink() = default;

  // One clause: at least one of vars holds. No variable: the empty clause.
  virtual void AtLeastOne(std::span<const int> vars) = 0;
  // No two of vars hold: for every pair a before b the clause (-a -b), pairs
  // in the order (0,1), (0,2) ... (1,2) ...
  virtual void AtMostOne(std::span<const int> vars) = 0;
  // The clause (-a -b).
  virtual void NotBoth(int a, int b) = 0;
};

}  // namespace quillion
