// The CNF encoder: the puzzle's remaining candidates and its filled cells as a
// DIMACS CNF formula, written to "cnf.txt" for the external SAT solver, or
// handed clause by clause to a solver in this process (EmitClauses and a
// ClauseSink): one encoder, one formula, two destinations.
//
// One variable per (row r, column c, digit d), true when the cell holds d:
//
//   VarNumber(r, c, d) = N*(r*N + c) + d        r, c in 0..N-1, d in 1..N
//
//   N = 9:  (0,0,1) = 1   (0,0,9) = 9   (0,1,1) = 10   (1,2,3) = 102   (8,8,9) = 729
//
// The text, line by line:
//
//   c CNF file in DIMACS format
//   c Unreduced the problem could have up to <U> clauses
//   p cnf <N^3> <clauses>
//   <clauses, one per line, group by group: cell, row, column, box, then one
//    group per rule in force in the order of the rule table (X, P, W, NC+, ...)>
//
// A clause is an at-least-one line ("1 2 3 0": the candidates of a cell, or the
// cells of a unit that still may hold a digit), the unit clause of a filled
// cell ("5 0"), or the exclusion of two ("-1 -2 0"). A rule's group takes
// the form of its row (model/rules.h): extra houses as the units, cells that
// must differ as exclusions per pair and digit, a relation of neighbours as
// exclusions of the related digits. Every group but the relations (NC+) is
// pruned by the candidates: a literal that the deductions have ruled out is
// left out. An empty cell without any candidate has an at-least-one clause
// with no literal at all, the line "0": the empty clause, which makes the
// formula unsatisfiable, as the puzzle is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cnf/at_most_one.h"
#include "cnf/clause_sink.h"
#include "cnf/text_output.h"
#include "model/puzzle.h"

namespace quillion {

inline constexpr char kCnfFileName[] = "cnf.txt";
// Every formula this program writes starts with this line.
inline constexpr char kCnfFirstLine[] = "c CNF file in DIMACS format";

// The largest formula written. 40 million clauses make a file of about 600 MB
// (an empty 7x7-box grid has 11 million, an empty 8x8-box grid 33 million);
// above that the solvers need many gigabytes and their time grows out of
// reason, so a larger formula is refused with a message instead.
inline constexpr std::int64_t kMaxFormulaClauses = 40'000'000;

inline int VarNumber(int gridSize, int r, int c, int digit) { return gridSize * (r * gridSize + c) + digit; }

// U = 4*N^2*(N*(N-1)/2 + 1): the clauses of the four classic groups of an empty
// grid with every candidate present.
std::int64_t UnreducedClauseBound(int gridSize);

// The number of clause lines that the formula of the puzzle has, computed
// without writing it (fast even for formulas far too large to write). With
// the compact form: the clauses of a sink that writes its at-most-one lists
// so (at_most_one.h), as the solver in this process can.
std::int64_t CountClauses(const Puzzle& puzzle, AtMostOneForm form = AtMostOneForm::Pairwise);

// Hands every clause of the formula to sink, group by group in the order of
// the text. Returns the number of clauses of the pairwise form.
std::int64_t EmitClauses(const Puzzle& puzzle, ClauseSink& sink);

// The first three lines: both comment lines and the problem line with
// clauseCount, each ended by a line break.
std::string CnfHeader(int gridSize, std::int64_t clauseCount);

// The clause lines of the formula, one per clause. Returns their number.
std::int64_t WriteClauses(const Puzzle& puzzle, TextOutput& out);

// Writes the whole formula; clauseCount goes into the problem line and must be
// CountClauses(puzzle). Returns the number of clause lines written.
std::int64_t WriteCnf(const Puzzle& puzzle, std::int64_t clauseCount, TextOutput& out);

// Per cell, the digits the formula admits: its candidates and its given digit.
// Exactly these variables occur unnegated; every other one occurs at most
// negated (in the relations' clauses), so a solver may leave it true in a model.
std::vector<BigInteger> AdmittedDigits(const Puzzle& puzzle);

// The line for a formula of more than kMaxFormulaClauses clauses.
std::string FormulaTooLargeMessage(std::int64_t clauseCount);

// The formula as text (for a look at small formulas).
std::string CnfText(const Puzzle& puzzle);

}  // namespace quillion
