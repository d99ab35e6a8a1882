#pragma once
// The choice of a notrump contract by the partnership's points, for every chart whose side has
// agreed to play in notrump: from 1NT up to 7NT by the combined high-card points, adjusted for
// what partner's bidding really promises, and judged by simulation near game and slam.

#include "bidding/ChartContext.h"
#include "core/Types.h"

// A notrump bid from 1NT to 7NT, or Pass when the choice lies below the lowest legal bid. The
// judging gets the context's special-code list. Where the chart reads 4NT as a quantitative
// invitation (`quantitativeFourNT`), a partnership a point or two short of 6NT, that partner's
// maximum can bring there, invites with it instead of settling in 3NT.
TCall ChooseNotrumpContractByPoints(const ChartContext& chart, const ComputeBlock& hand,
                                    bool quantitativeFourNT = false);
