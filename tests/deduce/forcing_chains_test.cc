// Forcing chains and the NC+ links of alternating inference chains on
// hand-made candidate states of an empty 9x9 grid: what each finds, the line
// it writes, the chain's length recorded for the rater.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "deduce/house_graph.h"
#include "deduce/technique.h"
#include "deduce_session.h"

namespace quillion::testing {
namespace {

// The largest resident size of this process so far, in KB.
long PeakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int Removed(Session& s, std::string_view technique, bool stopAtFirst) {
  const int before = s.wb.puzzle.candCount;
  s.wb.verboseLog = true;
  s.wb.stopAtFirst = stopAtFirst;
  s.wb.lastChain = {};
  s.Run(TechniqueNamed(technique).run, 0);
  return s.wb.puzzle.candCount - before;
}

// r1c1 and r1c2 hold 1 and 2 between them: a 1 or a 2 anywhere else in row
// 1 or box 1 empties one of them after one single. The chain rests on six
// nodes: r1c3 = 1, the 1s of r1c1 and r1c2 it takes, r1c1 = 2, the 2 of
// r1c2 that takes, and the empty cell. Only the candidates of
// cells with three or fewer (or of digits with three places or fewer in a
// house) are tried: r1c3 (1,3,4) and r2c3 (2,5,6), not the 1 of r1c4.
TEST(ForcingChains, ContradictionTakesTheCandidateThatEmptiesACell) {
  Session s(RuleCase{3, 3});
  s.Load(Grid(81, 0));
  KeepOnly(s, "r1c1", "12");
  KeepOnly(s, "r1c2", "12");
  KeepOnly(s, "r1c3", "134");
  KeepOnly(s, "r2c3", "256");
  s.panel.TakeLines();
  EXPECT_EQ(Removed(s, "ForcingChainsContradiction", true), 1);
  EXPECT_EQ(s.panel.TakeLines(),
            std::vector<std::string>{"Forcing chain: r1c3 = 1 leads to a contradiction after 1 single: r1c3 <> 1"});
  EXPECT_EQ(s.wb.lastChain.nodes, 6);
  EXPECT_EQ(s.wb.lastChain.kind, 0);  // static: r1c1 held two
  EXPECT_EQ(s.wb.lastStep.changed, std::vector<int>{2});
  EXPECT_EQ(s.wb.lastStep.causes, std::vector<int>{2});

  // Every find: the 2 of r2c3 goes as well, and nothing else.
  EXPECT_EQ(Removed(s, "ForcingChainsContradiction", false), 1);
  EXPECT_EQ(DigitList(s.wb.puzzle.cellCands[2]), "(3,4)");
  EXPECT_EQ(DigitList(s.wb.puzzle.cellCands[11]), "(5,6)");
  EXPECT_TRUE(BigTest(s.wb.puzzle.cellCands[3], 0));
  EXPECT_EQ(Removed(s, "ForcingChainsContradiction", false), 0);
}

// r5c1 and r5c5 hold 1 and 2 between them. Assume r5c1 is 1: r5c5 is 2;
// assume it is 2: r5c5 is 1. Both remove the 1 and the 2 of the rest of row
// 5; the shortest, r5c2 <> 1, rests on two nodes in the first branch (r5c1
// = 1 and the removal) and four in the second (r5c1 = 2, r5c5 <> 2, r5c5 =
// 1, the removal).
TEST(ForcingChains, PairKeepsWhatBothBranchesRemove) {
  Session s(RuleCase{3, 3});
  s.Load(Grid(81, 0));
  KeepOnly(s, "r5c1", "12");
  KeepOnly(s, "r5c5", "12");
  s.panel.TakeLines();
  EXPECT_EQ(Removed(s, "ForcingChainsPair", true), 14);
  const std::vector<std::string> lines = s.panel.TakeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Forcing chain from cell r5c1 (1,2): r5c2 <> 1, r5c2 <> 2, r5c3 <> 1, ", 0), 0u) << lines[0];
  EXPECT_EQ(s.wb.lastChain.nodes, 6);
  EXPECT_EQ(s.wb.lastStep.changed, (std::vector<int>{37, 38, 39, 41, 42, 43, 44}));
  EXPECT_EQ(s.wb.lastStep.causes, std::vector<int>{36});
  // Columns 1 and 5 and boxes 4 and 5 keep theirs: the branches differ there.
  EXPECT_TRUE(BigTest(s.wb.puzzle.cellCands[27], 0));
  EXPECT_TRUE(BigTest(s.wb.puzzle.cellCands[31], 1));
  EXPECT_EQ(Removed(s, "ForcingChainsPair", false), 0);
  EXPECT_EQ(Removed(s, "ForcingChainsTriple", false), 0);
}

TEST(ForcingChains, TripleFromThreePlaces) {
  // Digit 1 of row 1 only in r1c1, r1c2, r1c3 (box 1): every branch takes
  // the 1 from the rest of box 1, a pointing seen as a triple forcing chain
  // of two nodes a branch.
  Session s(RuleCase{3, 3});
  s.Load(Grid(81, 0));
  RemoveDigit(s, 1, "r1c4 r1c5 r1c6 r1c7 r1c8 r1c9");
  s.panel.TakeLines();
  EXPECT_EQ(Removed(s, "ForcingChainsTriple", true), 6);
  const std::vector<std::string> lines = s.panel.TakeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "Forcing chain from digit 1 in row 1: r2c1 <> 1, r2c2 <> 1, r2c3 <> 1, r3c1 <> 1, r3c2 <> 1, "
            "r3c3 <> 1");
  EXPECT_EQ(s.wb.lastChain.nodes, 6);
  EXPECT_EQ(s.wb.lastStep.causes, (std::vector<int>{0, 1, 2}));
}

// Under NC+ a digit and the one next to it cannot sit side by side: with
// r1c1 (4,5) and r1c2 (5,6), r1c1 is 5 or (being 4) keeps r1c2 from 5, so
// r1c2 is 6. The chain needs the NC+ link (4)r1c1-(5)r1c2.
// A nearly empty 441x441 grid has no start of two or three: the forcing
// chains end without a find, with nothing kept for its 86 million
// candidates (a table over them had taken 5 GB and seconds, with no look at
// a stop). The process's peak memory tells, however busy the machine.
TEST(ForcingChains, ANearlyEmptyLargeGridEndsAtOnce) {
  Session s(RuleCase{21, 21});
  s.Load(SparseGrid(21));
  s.wb.stopAtFirst = true;
  for (std::string_view technique : {"ForcingChainsPair", "ForcingChainsTriple", "ForcingChainsContradiction"}) {
    SCOPED_TRACE(technique);
    const int before = s.wb.puzzle.candCount;
    const long peakBefore = PeakMemoryKb();
    s.Run(TechniqueNamed(technique).run, 0);
    EXPECT_LT(PeakMemoryKb() - peakBefore, 512 * 1024) << "KB more at the peak";
    EXPECT_EQ(s.wb.puzzle.candCount, before);
  }
}

TEST(AICUnderNC, NeighbourDigitsAreWeakLinks) {
  for (const bool nc : {true, false}) {
    RuleCase rules{3, 3};
    rules.nc = nc;
    Session s(rules);
    s.Load(Grid(81, 0));
    KeepOnly(s, "r1c1", "45");
    KeepOnly(s, "r1c2", "56");
    s.panel.TakeLines();
    Removed(s, "AIC", false);
    if (!nc) {
      EXPECT_EQ(BigPopCount(s.wb.puzzle.cellCands[1]), 2);
      continue;
    }
    EXPECT_EQ(DigitList(s.wb.puzzle.cellCands[1]), "(6)");
    bool neighbourLink = false;
    for (const std::string& line : s.panel.TakeLines()) {
      neighbourLink = neighbourLink || line.find("(4)r1c1-(5)r1c2") != std::string::npos ||
                      line.find("(5)r1c2-(4)r1c1") != std::string::npos;
    }
    EXPECT_TRUE(neighbourLink);
  }
}

}  // namespace
}  // namespace quillion::testing
