// The node table of the tree that bids on after opener's reverse, and the chart's registration.

#include "bidding/ChartRegistration.h"
#include "flowcharts/rebids/OpenRbdCharts.h"
#include "flowcharts/rebids/ReverseInterpret.h"
#include "flowcharts/rebids/ReverseTree.h"

namespace reverse {
namespace {

using namespace tree;

// clang-format off
const ChartNode<ReverseCompute> kNodes[] = {
  // name                               kind       test / leaf / target            yes                                 no
  {"RootNode",                          kDecision, PartnerRelayed,                 "RelayResponse",                    "CheckRelayRebid"},
  // Opener answers the weak relay
  {"RelayResponse",                     kDecision, OpenerHasExtras,                "RelayResponseWithExtras",          "MakePuppetBid"},
  {"MakePuppetBid",                     kLeaf,     MakePuppetBid},
  {"RelayResponseWithExtras",           kDecision, RelayWas2NT,                    "RelayResponseWithExtras2NT",       "RelayResponseWithExtras4thSuit"},
  {"RelayResponseWithExtras2NT",        kLeaf,     RelayResponseWithExtras2NT},
  {"RelayResponseWithExtras4thSuit",    kLeaf,     RelayResponseWithExtras4thSuit},
  // Responder after opener's answer to the relay
  {"CheckRelayRebid",                   kDecision, IRelayed,                       "RelayRebid",                       "ReverseResponse"},
  {"RelayRebid",                        kDecision, PartnerCompletedWith3C,         "RelayRebid2",                      "RelayRebid3"},
  {"RelayRebid2",                       kLeaf,     RelayRebid2},
  {"RelayRebid3",                       kDecision, PartnerCompleted,               "RelayRebid4",                      "RelayPartnerExtras"},
  {"RelayRebid4",                       kLeaf,     RelayRebid4},
  {"RelayPartnerExtras",                kDecision, ContractJudged,                 "BestContractJudged",               "GoToConstr1"},
  {"BestContractJudged",                kLeaf,     BestContractJudged},
  {"GoToConstr1",                       kSwitch,   "Constr1"},
  // Responder's first rebid after the reverse
  {"ReverseResponse",                   kDecision, MajorFit,                       "ReverseResponseMajorSuitFit",      "ReverseResponse2"},
  {"ReverseResponseMajorSuitFit",       kLeaf,     MajorSuitFit},
  {"ReverseResponse2",                  kDecision, LongMinorFit,                   "ReverseResponseMinorSuitFit",      "ReverseResponse3"},
  {"ReverseResponseMinorSuitFit",       kLeaf,     MinorSuitFit},
  {"ReverseResponse3",                  kDecision, SixCardMajor,                   "ReverseResponse6CardMajor",        "ReverseResponse4"},
  {"ReverseResponse6CardMajor",         kLeaf,     SixCardMajorRebid},
  {"ReverseResponse4",                  kDecision, NotrumpRebidTest,               "ReverseResponseNTRebid",           "ReverseResponse5"},
  {"ReverseResponseNTRebid",            kLeaf,     NotrumpRebid},
  {"ReverseResponse5",                  kDecision, MinorFit,                       "ReverseResponseMinorSuitFit",      "ReverseResponse5b"},
  {"ReverseResponse5b",                 kDecision, NewSuitTest,                    "ReverseResponseUnbidSuit",         "ReverseResponse6"},
  {"ReverseResponseUnbidSuit",          kLeaf,     UnbidSuit},
  {"ReverseResponse6",                  kDecision, FiveCardMajor,                  "ReverseResponse5CardMajor",        "ReverseResponse7a"},
  {"ReverseResponse5CardMajor",         kLeaf,     FiveCardMajorRebid},
  {"ReverseResponse7a",                 kDecision, SideSuitTest,                   "ReverseResponseBidUnbid",          "ReverseResponse7b"},
  {"ReverseResponseBidUnbid",           kLeaf,     BidUnbid},
  {"ReverseResponse7b",                 kDecision, FourthSuitTest,                 "ReverseResponse4thSuit",           "ReverseResponse8"},
  {"ReverseResponse4thSuit",            kLeaf,     FourthSuitBid},
  {"ReverseResponse8",                  kLeaf,     Preference},
};
// clang-format on

const ChartGraph<ReverseCompute>& Graph() {
  // Built on the first call and shared by the shape list and the registration, so both describe
  // one graph. Nodes point to each other by name string, so renaming a node means changing each
  // yes, no and target entry that names it. A walk starts at RootNode and takes the yes or no edge
  // until it meets a leaf, or a switch such as GoToConstr1, which leaves for another chart. A
  // responder with a major fit goes RootNode no, CheckRelayRebid no, ReverseResponse yes, then
  // bids in MajorSuitFit.
  static const ChartGraph<ReverseCompute> graph("Reverse", kNodes);
  // The order of the ReverseResponse tests is part of the bidding rules, since a later test is
  // reached only when the earlier ones failed. The minor leaf has two entries: a nine-card fit
  // comes before the six-card major and notrump, an eight-card fit after them.
  return graph;
}

}  // namespace
}  // namespace reverse

// Goes through Graph(), so asking for the shapes builds the graph if nothing has done so yet; the
// chart need not be registered first.
const std::vector<ChartNodeShape>& ReverseChartShapes() { return reverse::Graph().mShapes(); }

// Nothing in the table takes part in bidding until this has handed the chart over.
void RegisterReverseChart() {
  // The static keeps the definition alive after the function returns. Applies, Interpret and the
  // graph's tests work on the same four strains, so a change to which auctions Applies accepts
  // must be matched in mInitChartContext and in both of the others.
  static const ChartDefinition<ReverseContext, ReverseCompute> chart{"Reverse", reverse::Applies, reverse::Interpret,
                                                                     reverse::Graph()};
  // A second call of the function passes the same object again rather than building another.
  RegisterChart(chart);
}
