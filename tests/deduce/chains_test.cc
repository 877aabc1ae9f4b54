// X-chains, XY-chains and alternating inference chains on hand-made candidate states of an empty 9x9 grid
// where exactly one chain exists: the line each writes, the candidates it
// removes, the chain's length recorded for the rater and the cells for the
// grid view; and each alone under stopAtFirst and without Verbose the same.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "deduce/technique.h"
#include "deduce_session.h"
#include "shell/stop_bell.h"

namespace quillion::testing {
namespace {

struct ChainCase {
  std::string_view technique;
  std::function<void(Session&)> setup;
  std::string line;
  int nodes;
  std::vector<int> changed;
  std::vector<int> causes;
};

const ChainCase kChains[] = {
    // Column 1 holds 4 only in r1c1 and r6c1, column 5 only in r2c5 and r6c5:
    // r1c1 or r2c5 holds it.
    {"XChains",
     [](Session& s) {
       RemoveDigit(s, 4, "r2c1 r3c1 r4c1 r5c1 r7c1 r8c1 r9c1");
       RemoveDigit(s, 4, "r1c5 r3c5 r4c5 r5c5 r7c5 r8c5 r9c5");
     },
     "X-chain for digit 4: r1c1=r6c1-r6c5=r2c5: r1c4 r1c6 r2c2 r2c3 <> 4",
     4,
     {3, 5, 10, 11},
     {0, 45, 49, 13}},
    // If r1c1 is not 4 it is 7, r1c6 2, r5c6 9 and r5c3 4.
    {"XYChains",
     [](Session& s) {
       KeepOnly(s, "r1c1", "47");
       KeepOnly(s, "r1c6", "27");
       KeepOnly(s, "r5c6", "29");
       KeepOnly(s, "r5c3", "49");
     },
     "XY-chain for digit 4: (4=7)r1c1-(7=2)r1c6-(2=9)r5c6-(9=4)r5c3: r1c3 r2c3 r3c3 r4c1 r5c1 r6c1 <> 4",
     8,
     {2, 11, 20, 27, 36, 45},
     {0, 5, 41, 38}},
    // Row 1 holds 4 only in r1c1 and r1c5, row 2 holds 7 only in r2c1 and
    // r2c5, and r6c5 is 4 or 7: r1c1 is 4 or r2c1 is 7, so r1c1 is not 7
    // and r2c1 not 4.
    {"AIC",
     [](Session& s) {
       RemoveDigit(s, 4, "r1c2 r1c3 r1c4 r1c6 r1c7 r1c8 r1c9");
       RemoveDigit(s, 7, "r2c2 r2c3 r2c4 r2c6 r2c7 r2c8 r2c9");
       KeepOnly(s, "r6c5", "47");
     },
     "AIC: (4)r1c1=(4)r1c5-(4)r6c5=(7)r6c5-(7)r2c5=(7)r2c1: r2c1 <> 4, r1c1 <> 7",
     6,
     {0, 9},
     {0, 4, 49, 13, 9}},
};

class Chain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(Chain, FindWritesItsLineAndRecordsItsLength) {
  const ChainCase& c = GetParam();
  for (const bool stopAtFirst : {false, true}) {
    SCOPED_TRACE(stopAtFirst ? "stopAtFirst" : "every find");
    Session s(RuleCase{3, 3});
    s.Load(Grid(81, 0));
    c.setup(s);
    s.panel.TakeLines();
    const int before = s.wb.puzzle.candCount;
    s.wb.verboseLog = true;
    s.wb.stopAtFirst = stopAtFirst;
    s.Run(TechniqueNamed(c.technique).run, 0);
    EXPECT_EQ(s.panel.TakeLines(), std::vector<std::string>{c.line});
    EXPECT_EQ(s.wb.puzzle.candCount - before, static_cast<int>(c.changed.size()));  // candidates removed
    EXPECT_TRUE(s.madeProgress);
    EXPECT_EQ(s.wb.lastChain.nodes, c.nodes);
    EXPECT_EQ(s.wb.lastStep.changed, c.changed);
    EXPECT_EQ(s.wb.lastStep.causes, c.causes);

    // Nothing is left to find.
    s.Run(TechniqueNamed(c.technique).run, 0);
    EXPECT_TRUE(s.panel.Lines().empty());
    EXPECT_FALSE(s.madeProgress);

    // Without Verbose: the same candidates go, and no line.
    Session quiet(RuleCase{3, 3});
    quiet.Load(Grid(81, 0));
    c.setup(quiet);
    quiet.panel.TakeLines();
    quiet.wb.stopAtFirst = stopAtFirst;
    quiet.Run(TechniqueNamed(c.technique).run, 0);
    EXPECT_TRUE(quiet.panel.Lines().empty());
    EXPECT_EQ(quiet.wb.puzzle.cellCands, s.wb.puzzle.cellCands);
  }
}

INSTANTIATE_TEST_SUITE_P(Techniques, Chain, ::testing::ValuesIn(kChains),
                         [](const ::testing::TestParamInfo<ChainCase>& param) {
                           return std::string(param.param.technique);
                         });

// X-chains on a nearly empty 225x225 grid where row 2 keeps 1 in two cells
// only: one strong link among some fifty thousand places of 1, whose pairs
// take seconds. A stop 100 ms in (a bell rung, as a signal or the window's
// ticker rings it) ends the technique at once.
TEST(XChainsOnALargeGrid, AStopEndsThePairsOfPlaces) {
  Session s(RuleCase{15, 15});
  s.Load(SparseGrid(15));
  for (int c = 17; c < 225; ++c) s.wb.puzzle.EliminateCandidate(1, c, 0);
  StopBell bell;
  s.wb.ListenTo(&bell);
  std::atomic<bool> stop = false;
  s.panel.OnEveryEvent([&] { s.wb.stopRequested = stop.load(); });
  std::chrono::steady_clock::time_point stoppedAt;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stoppedAt = std::chrono::steady_clock::now();
    stop = true;
    bell.Ring();
  });
  s.Run(XChains, 0);
  const auto ended = std::chrono::steady_clock::now();
  stopper.join();
  EXPECT_TRUE(s.wb.stopRequested);
  EXPECT_LT(ended - stoppedAt, std::chrono::milliseconds(1500));
}

}  // namespace
}  // namespace quillion::testing
