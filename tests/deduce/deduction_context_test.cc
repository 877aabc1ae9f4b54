// A technique needs nothing but its context: here each runs on a puzzle
// value of its own, with a list of lines as the sink, a stop poll that
// counts and a step record of its own, and no workbench anywhere. On the
// positions where the default methods are stuck, every technique of the
// table does there exactly what it does when the driver runs it on a
// workbench: the same candidates, lines, step cells, chain and progress. A
// stop that the poll reports ends a search before its find.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "deduce/deduction_context.h"
#include "deduce/driver.h"
#include "deduce/technique.h"
#include "deduce_session.h"
#include "model/puzzle.h"
#include "support/paths.h"

namespace quillion::testing {
namespace {

struct LineList final : LineSink {
  void AppendLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// A session of the test's own: its events (run at the first poll after a
// ring of the bell) are counted, and may request a stop.
struct CountingStop final : StopPoll {
  explicit CountingStop(bool& stopRequested) : StopPoll(stopRequested), stopRequested_(stopRequested) {
    ListenTo(&bell);
  }
  void RunEvents() override {
    EventsStart();
    ++events;
    stopRequested_ = stopAtEvents;
    EventsEnded();
  }
  StopBell bell;
  bool stopAtEvents = false;
  int events = 0;

 private:
  bool& stopRequested_;
};

// A context over a copy of the puzzle, with a sink, stop and step record of its own.
struct Bare {
  explicit Bare(const Puzzle& start) : puzzle(start) {}
  bool Run(TechniqueFn technique, int size, bool verbose, bool stopAtFirst) {
    DeductionContext ctx{puzzle, log, stop, lastStep, lastChain, verbose, stopAtFirst};
    technique(ctx, size);
    return ctx.madeProgress;
  }
  Puzzle puzzle;
  LineList log;
  bool stopRequested = false;
  CountingStop stop{stopRequested};
  StepCells lastStep;
  StepChain lastChain;
};

// The positions in which the default methods leave the first hard 9x9
// puzzles stuck.
std::vector<Puzzle> StuckPositions(std::size_t most) {
  std::ifstream in(TestDataPath("9x9-top1465-sample.txt"));
  std::vector<Puzzle> stuck;
  for (std::string line; stuck.size() < most && std::getline(in, line);) {
    Session s(RuleCase{3, 3});
    s.Load(GridFromText(line.substr(0, 81)));
    if (RunDeduction(s.wb) > 0) stuck.push_back(s.wb.puzzle);
  }
  return stuck;
}

TEST(DeductionContext, EveryTechniqueDoesOnItsOwnContextWhatItDoesOnAWorkbench) {
  const std::vector<Puzzle> positions = StuckPositions(6);
  ASSERT_EQ(positions.size(), 6u);
  int productive = 0;
  for (const Technique& t : AllTechniques()) {
    const int size = SizeLimitOf(t.method) ? 2 : 0;
    for (const Puzzle& position : positions) {
      for (const bool stopAtFirst : {false, true}) {
        SCOPED_TRACE(std::string(t.name) + (stopAtFirst ? " stopAtFirst" : ""));
        Session s(RuleCase{3, 3});
        s.wb.puzzle = position;
        s.wb.verboseLog = true;
        s.wb.stopAtFirst = stopAtFirst;
        s.Run(t.run, size);
        Bare bare(position);
        const bool progress = bare.Run(t.run, size, /*verbose=*/true, stopAtFirst);

        EXPECT_EQ(progress, s.madeProgress);
        EXPECT_EQ(bare.puzzle.grid, s.wb.puzzle.grid);
        EXPECT_EQ(bare.puzzle.cellCands, s.wb.puzzle.cellCands);
        EXPECT_EQ(bare.puzzle.candCount, s.wb.puzzle.candCount);
        EXPECT_EQ(bare.log.lines, s.panel.TakeLines());
        EXPECT_EQ(bare.lastStep.changed, s.wb.lastStep.changed);
        EXPECT_EQ(bare.lastStep.causes, s.wb.lastStep.causes);
        EXPECT_EQ(bare.lastChain.nodes, s.wb.lastChain.nodes);
        EXPECT_EQ(bare.lastChain.kind, s.wb.lastChain.kind);
        productive += bare.puzzle.candCount != position.candCount;
      }
    }
  }
  // The comparison means something only where the techniques find something.
  EXPECT_GT(productive, 50);
}

TEST(DeductionContext, WithoutVerboseLogNothingIsWrittenAndNoCellsAreKept) {
  const Puzzle position = StuckPositions(1).front();
  Bare bare(position);
  bare.lastStep.changed = {7};  // left from an earlier step
  ASSERT_TRUE(bare.Run(XChains, 0, /*verbose=*/false, /*stopAtFirst=*/true));
  EXPECT_TRUE(bare.log.lines.empty());
  EXPECT_EQ(bare.lastStep.changed, std::vector<int>{7});
  EXPECT_GT(bare.lastChain.nodes, 0);  // the chain is recorded whatever verboseLog says
}

// A stop clicked while the first poll lets events run ends the search
// before its first combination; the same call without a stop finds and logs
// the X-Wing: rows 1 and 5 keep their 1 in columns 1 and 5 only, an empty
// 9x9 grid otherwise.
TEST(DeductionContext, AStopThatThePollReportsEndsTheSearch) {
  Puzzle xWing;
  xWing.Resize(3, 3);
  for (int r : {0, 4}) {
    for (int c = 0; c < 9; ++c) {
      if (c != 0 && c != 4) xWing.EliminateCandidate(r, c, 0);
    }
  }
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stopped" : "not stopped");
    Bare bare(xWing);
    bare.stop.stopAtEvents = stop;
    bare.stop.bell.Ring();
    EXPECT_EQ(bare.Run(FishRows, 2, /*verbose=*/true, /*stopAtFirst=*/false), !stop);
    EXPECT_EQ(bare.stop.events, 1);  // at the first poll, heard once
    EXPECT_EQ(bare.puzzle.candCount, xWing.candCount + (stop ? 0 : 14));
    EXPECT_EQ(bare.log.lines.size(), stop ? 0u : 1u);
  }
}

}  // namespace
}  // namespace quillion::testing
