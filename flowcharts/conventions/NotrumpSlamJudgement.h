#pragma once
// The notrump slam decision that judges partner's range in two halves: the contract both halves
// agree on, the invitation (4NT below 6NT, 5NT below 7NT) when only the upper half bids the higher
// contract, nothing (NO_CALL) when the judging decides nothing or the halves disagree the other way.

#include <vector>

#include "bidding/BiddingSituation.h"
#include "core/Types.h"

TCall JudgeNotrumpByHalves(const CBiddingSituation& situation, std::vector<int>* codes, TCall low, TCall high);
