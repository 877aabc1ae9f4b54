// The check of a model: a rejected answer names what is wrong with it, the
// first broken rule with its cells, or the blocking clause that it breaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cnf/blocking_clause.h"
#include "search/solver_messages.h"
#include "solver/answer_check.h"
#include "solver_test_support.h"

namespace quillion {
namespace {

using testing::Bench;

struct RuleCase {
  const char* name;
  bool x, nc;
  std::string grid;  // 2x2 boxes, full
  std::string cause;
};

class BrokenRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(BrokenRuleTest, CauseNamesTheFirstBrokenRule) {
  const RuleCase& c = GetParam();
  Bench b(2, 2);
  b.SetVariants(c.x, false, false, c.nc);
  b.SetGrid(c.grid);
  const AnswerFaultLines fault = AnswerFault(b.wb);
  EXPECT_EQ(fault.message, c.cause.empty() ? "" : kAnswerBreaksRulesMessage);
  EXPECT_EQ(fault.cause, c.cause);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenRuleTest,
    ::testing::Values(RuleCase{"Holds", false, false, "1234341221434321", ""},
                      RuleCase{"Row", false, false, "1134341221434321",
                               "Cause: the solver's model has 1 twice in row 1: r1c1 and r1c2."},
                      RuleCase{"Column", false, false, "1234123412341234",
                               "Cause: the solver's model has 1 twice in column 1: r1c1 and r2c1."},
                      // A Latin square: only the boxes are broken.
                      RuleCase{"Box", false, false, "1234234134124123",
                               "Cause: the solver's model has 2 twice in box 1: r1c2 and r2c1."},
                      RuleCase{"Diagonal", true, false, "1234341221434321",
                               "Cause: the solver's model has 4 twice on the main diagonal: r2c2 and r3c3."},
                      RuleCase{"Neighbours", false, true, "1234341221434321",
                               "Cause: the solver's model has 1 and 2 side by side: r1c1 and r1c2."}),
    [](const ::testing::TestParamInfo<RuleCase>& c) { return std::string(c.param.name); });

TEST(AnswerCheckTest, CauseNamesTheBlockingClauseThatTheModelBreaks) {
  Bench b(2, 2);
  b.SetGrid("1234341221434321");
  b.wb.formula.known = true;
  b.wb.formula.source.rules = b.wb.puzzle.rules;
  const std::vector<int> other = *BlockingLiterals({" 2 1 4 3", " 4 3 2 1", " 1 2 3 4", " 3 4 1 2"}, 4);
  const std::vector<int> found = *BlockingLiterals({" 1 2 3 4", " 3 4 1 2", " 2 1 4 3", " 4 3 2 1"}, 4);
  b.wb.formula.blockingClauses = {other, found};
  AnswerFaultLines fault = AnswerFault(b.wb);
  EXPECT_EQ(fault.message, kAnswerExcludedMessage);
  EXPECT_EQ(fault.cause, "Cause: the solver's model is the solution that blocking clause 2 excludes.");

  b.wb.formula.blockingClauses = {other, {}};  // the bare clause after "There is no other solution!"
  fault = AnswerFault(b.wb);
  EXPECT_EQ(fault.cause, "Cause: the solver gave a model although blocking clause 2 admits none.");

  b.wb.formula.blockingClauses = {other};
  EXPECT_EQ(AnswerFault(b.wb).message, "");
}

}  // namespace
}  // namespace quillion
