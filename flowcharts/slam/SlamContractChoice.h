#pragma once
// The reading of partner's answers that the contract choice judges against: an answer my own
// hand proves impossible is read as the other meaning of the same step.

#include <memory>

#include "bidding/PartnerViewSituation.h"
#include "flowcharts/slam/SlamContext.h"

namespace slam {

// The situation with partner's corrected answers, or null when every answer is possible beside
// my hand (my own situation judges then).
std::unique_ptr<CPartnerViewSituation> CorrectedPartnerView(SlamCompute& c);

}  // namespace slam
