// The common run of the single-digit chain techniques (X-chains, simple
// colouring): their finds come digit by digit over the houses in force.
// Every find is applied, or with stopAtFirst only the one of fewest nodes,
// so that the rater sees the shortest chain.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "deduce/deduction_context.h"
#include "deduce/house_graph.h"

namespace quillion {

// findsOfDigit(pz, houses, d, nodeOf, stop) -> std::vector<Find>, where
// stop() polls the context (a digit's links on a large grid take seconds:
// once it says yes, the finds may be incomplete); apply(ctx, find).
template <typename FindsOfDigit, typename ApplyFind>
void ApplyDigitFinds(DeductionContext& ctx, FindsOfDigit findsOfDigit, ApplyFind apply) {
  ctx.madeProgress = false;
  Puzzle& pz = ctx.puzzle;
  const HouseGraph& houses = HousesInForce(pz);
  std::vector<int> nodeOf(pz.cellCount, -1);
  const std::function<bool()> stop = [&ctx] { return ctx.PollStopRequest(); };
  using Find = typename decltype(findsOfDigit(pz, houses, 0, nodeOf, stop))::value_type;
  std::optional<Find> shortest;
  for (int d = 0; d < pz.gridSize; ++d) {
    if (ctx.PollStopRequest()) return;
    for (Find& find : findsOfDigit(pz, houses, d, nodeOf, stop)) {
      if (ctx.StopRequested()) return;  // the finds may be incomplete
      if (!ctx.stopAtFirst) {
        apply(ctx, find);
      } else if (!shortest || find.Nodes() < shortest->Nodes()) {
        shortest = std::move(find);
      }
    }
  }
  if (shortest) apply(ctx, *shortest);
}

}  // namespace quillion
