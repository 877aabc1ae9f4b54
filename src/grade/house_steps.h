// The rater's own steps on single houses and pairs of houses, over every
// house of the rules in force (rows, columns, boxes, diagonals, position
// groups, windows; deduce/house_graph.h), each with the technique signature.
// With stopAtFirst (as the rater calls them) each makes at most one find per
// call, the first in house order; without it, every find there is (All
// steps here). Each logs a find, when verboseLog is set, once it has made
// the find's change; all are sound under NC+ too, which only removes
// solutions.
//
//   FullHouseStep            a house with one empty cell left: its digit
//   BoxHiddenSingleStep      a digit with one place left in a box or window
//   LineHiddenSingleStep     ... in a row, column, diagonal or position group
//   PointingStep             the places of a digit in a box (window) all lie
//                            in another house: it loses the digit elsewhere
//   ClaimingStep             the same from a row, column, diagonal or
//                            position group
//   NakedSubsetStep(k)       k cells of a house holding k digits together
//   HiddenSubsetStep(k)      k digits of a house in k cells together
//   Direct...Step            pointing, claiming, a hidden subset whose
//                            elimination would leave a hidden single at
//                            once in a house of the source's kind (a box
//                            for a box's pointing, a row for a row's
//                            claiming, for a subset its own house): the
//                            step places that single and nothing else
//
// The deduction driver never runs them: its specified techniques look at
// rows, columns and boxes only.
#pragma once

#include "deduce/deduction_context.h"

namespace quillion {

void FullHouseStep(DeductionContext& ctx, int size);
void BoxHiddenSingleStep(DeductionContext& ctx, int size);
void LineHiddenSingleStep(DeductionContext& ctx, int size);
void PointingStep(DeductionContext& ctx, int size);
void ClaimingStep(DeductionContext& ctx, int size);
void DirectPointingStep(DeductionContext& ctx, int size);
void DirectClaimingStep(DeductionContext& ctx, int size);
void NakedSubsetStep(DeductionContext& ctx, int size);
void HiddenSubsetStep(DeductionContext& ctx, int size);
void DirectHiddenSubsetStep(DeductionContext& ctx, int size);

}  // namespace quillion
