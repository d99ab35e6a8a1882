#pragma once
// The tests and leaves of the tree that bids on after opener's reverse, which its node table
// joins: the relay continuations, then responder's first rebid.

#include "flowcharts/rebids/ReverseContext.h"

namespace reverse::tree {

// The relay continuations
bool PartnerRelayed(ReverseCompute& c);
bool OpenerHasExtras(ReverseCompute& c);
TCall MakePuppetBid(ReverseCompute& c);
bool RelayWas2NT(ReverseCompute& c);
TCall RelayResponseWithExtras2NT(ReverseCompute& c);
TCall RelayResponseWithExtras4thSuit(ReverseCompute& c);
bool IRelayed(ReverseCompute& c);
bool PartnerCompletedWith3C(ReverseCompute& c);
TCall RelayRebid2(ReverseCompute& c);
bool PartnerCompleted(ReverseCompute& c);
TCall RelayRebid4(ReverseCompute& c);
bool ContractJudged(ReverseCompute& c);
TCall BestContractJudged(ReverseCompute& c);

// Responder's first rebid after the reverse
bool MajorFit(ReverseCompute& c);
TCall MajorSuitFit(ReverseCompute& c);
bool LongMinorFit(ReverseCompute& c);
TCall MinorSuitFit(ReverseCompute& c);
bool SixCardMajor(ReverseCompute& c);
TCall SixCardMajorRebid(ReverseCompute& c);
bool NotrumpRebidTest(ReverseCompute& c);
TCall NotrumpRebid(ReverseCompute& c);
bool MinorFit(ReverseCompute& c);
bool NewSuitTest(ReverseCompute& c);
TCall UnbidSuit(ReverseCompute& c);
bool FiveCardMajor(ReverseCompute& c);
TCall FiveCardMajorRebid(ReverseCompute& c);
bool SideSuitTest(ReverseCompute& c);
TCall BidUnbid(ReverseCompute& c);
bool FourthSuitTest(ReverseCompute& c);
TCall FourthSuitBid(ReverseCompute& c);
TCall Preference(ReverseCompute& c);

}  // namespace reverse::tree
