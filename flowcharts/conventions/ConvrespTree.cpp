// The Convresp tree: the dispatch chain on the engine code of partner's last call, which sends
// the walk into the subtree of partner's convention (the parts in ConvrespTree.h), the common
// leaves those subtrees share, and the chart's registration. Every convention the chain does not
// name goes on to the second chart of conventions.

#include "bidding/ChartRegistration.h"
#include "flowcharts/competitive/CompetitiveContext.h"
#include "flowcharts/conventions/ConventionCharts.h"
#include "flowcharts/conventions/ConvrespTree.h"

using competitive::B;

namespace convresp {
namespace {

using C = ConvrespCompute;

// The code is a template argument, so each row of kChain can name a plain function such as
// Code<12>, with no data to carry along. The codes named this way differ from row to row, and none
// of them is 14, 16 or 149, so at most one test in the chain holds and the order of the rows does
// not change where a walk goes. A second row with a code already listed would be out of reach
// behind the first.
template <int kCode>
bool Code(C& c) {
  return c.m_code2 == kCode;
}
// Code 14 does not settle the subtree by itself, so partner's bid is tested as well: with 4NT the
// walk goes to CheckRKC, with 5NT it fails here and KingAsk sends it to 5NT1. With another bid
// both tests fail and the walk runs on to the Convres2 switch.
bool AceAsk(C& c) { return c.m_code2 == 14 && c.m_call2 == B(4, NOTRUMP); }
// Code 149 is taken together with 5NT and nowhere else in the chain; with another bid it ends at
// the Convres2 switch.
bool KingAsk(C& c) { return (c.m_code2 == 14 || c.m_code2 == 149) && c.m_call2 == B(5, NOTRUMP); }
// Code 16 is split by the bid in the same way: 4C leads to node 4C1, and 5C is left for the next
// test, which leads to 5C1.
bool GerberAceAsk(C& c) { return c.m_code2 == 16 && c.m_call2 == B(4, CLUBS); }
bool GerberKingAsk(C& c) { return c.m_code2 == 16 && c.m_call2 == B(5, CLUBS); }

// clang-format off
constexpr ChartNode<C> kChain[] = {
  {"RootNode",   kDecision, Code<12>,      "Stayman1",               "Convresp1"},
  {"Convresp1",  kDecision, AceAsk,        "CheckRKC",               "Convresp2"},
  {"Convresp2",  kDecision, KingAsk,       "5NT1",                   "Convresp3"},
  {"Convresp3",  kDecision, GerberAceAsk,  "4C1",                    "Convresp4"},
  {"Convresp4",  kDecision, GerberKingAsk, "5C1",                    "Convresp5"},
  {"Convresp5",  kDecision, Code<32>,      "JacobyPuppet",           "Convresp6"},
  {"Convresp6",  kDecision, Code<33>,      "JacobyRebid",            "Convresp7"},
  {"Convresp7",  kDecision, Code<38>,      "TexasPuppet",            "Convresp8"},
  {"Convresp8",  kDecision, Code<39>,      "TexasRebid",             "Convresp9"},
  {"Convresp9",  kDecision, Code<41>,      "FlanneryResponse",             "Convresp10"},
  {"Convresp10", kDecision, Code<42>,      "FlanneryRebid",             "Convresp11"},
  {"Convresp11", kDecision, Code<44>,      "DruryResponse",             "Convresp12"},
  {"Convresp12", kDecision, Code<45>,      "DruryRebid",             "Convresp13"},
  {"Convresp13", kDecision, Code<47>,      "ReverseDruryResponse",             "Convresp14"},
  {"Convresp14", kDecision, Code<48>,      "ReverseDruryRebid",             "Convresp15"},
  {"Convresp15", kDecision, Code<59>,      "SmolenResponse",             "Convresp16"},
  {"Convresp16", kDecision, Code<60>,      "SmolenRebid",             "Convresp17"},
  {"Convresp17", kDecision, Code<61>,      "TexasPuppet",            "Convresp18"},
  {"Convresp18", kDecision, Code<62>,      "MinorSuitStaymanResponse",             "Convresp19"},
  {"Convresp19", kDecision, Code<63>,      "MinorSuitStaymanRebid",             "Convresp20"},
  {"Convresp20", kDecision, Code<64>,      "MinorSuitStaymanResponderRebid",             "Convresp21"},
  {"Convresp21", kDecision, Code<18>,      "GrandSlamForceResponse", "Convresp22"},
  {"Convresp22", kDecision, Code<19>,      "GrandSlamForceRebid",    "Convresp23"},
  {"Convresp23", kDecision, Code<65>,      "VoluntaryResponse",      "Convresp24"},
  {"Convresp24", kDecision, Code<66>,      "VoluntaryRebid",         "Convresp25"},
  {"Convresp25", kDecision, Code<73>,      "CheckbackResponse",             "Convresp26"},
  {"Convresp26", kDecision, Code<76>,      "LandyResponse",             "Convresp27"},
  {"Convresp27", kDecision, Code<77>,      "LandyRebid",             "Convresp28"},
  {"Convresp28", kDecision, Code<78>,      "LandyResponderRebid",             "Convresp29"},
  {"Convresp29", kDecision, Code<84>,      "DONTResponse",             "Convresp30"},
  {"Convresp30", kDecision, Code<85>,      "DONTRebid",             "Convresp31"},
  {"Convresp31", kDecision, Code<86>,      "DONTResponderRebid",             "Convresp32"},
  {"Convresp32", kDecision, Code<87>,      "AstroResponse",             "Convresp33"},
  {"Convresp33", kDecision, Code<88>,      "AstroRebid",             "Convresp34"},
  {"Convresp34", kDecision, Code<89>,      "NewMinorForcingResponse",             "Convresp35"},
  {"Convresp35", kDecision, Code<103>,     "BergenAsk",             "Convresp36"},
  {"Convresp36", kDecision, Code<92>,      "BrozelResponse",             "Convresp37"},
  {"Convresp37", kDecision, Code<93>,      "BrozelRebid",             "Convresp38"},
  {"Convresp38", kDecision, Code<95>,      "MatheAskingResponse",    "Convresp39"},
  {"Convresp39", kDecision, Code<97>,      "ControlAskingBid",       "Convresp40"},
  {"Convresp40", kDecision, Code<104>,     "RKCQueenAsk",            "Convresp41"},
  {"Convresp41", kSwitch,   "Convres2"},
  // The common leaves.
  {"Pass",          kConstant, PASS},
  {"2D",            kConstant, B(2, DIAMONDS)},
  {"2H",            kConstant, B(2, HEARTS)},
  {"2NT",           kConstant, B(2, NOTRUMP)},
  {"3C",            kConstant, B(3, CLUBS)},
  {"3H",            kConstant, B(3, HEARTS)},
  {"4NT",           kConstant, B(4, NOTRUMP)},
  {"SlamFlowchart", kSwitch,   "Slam"},
};
// clang-format on

const ChartGraph<C>& Graph() {
  // Built on the first call and then kept until the program ends, so the references handed out
  // stay good. The rows point to each other by name across the parts: CheckRKC, the target of
  // AceAsk, comes from SlamAskRows. A part left out of this list would leave such targets without
  // a node.
  static const ChartGraph<C> graph("Convresp", {Rows(kChain), SlamAskRows(), GrandSlamRows(), StaymanRows(),
                                                TransferRows(), MajorRows(), MinorStaymanRows(), DefenceRows()});
  return graph;
}

// Slam is also the target of the SlamFlowchart switch in kChain. The list becomes the last field
// of the chart's definition.
constexpr const char* kHandsOver[] = {"OpenRbd", "Slam", "Forced", "Constr1"};

}  // namespace
}  // namespace convresp

// Reads the shapes from the same graph that the chart runs on and builds it if need be, so it does
// not depend on the chart being registered first.
const std::vector<ChartNodeShape>& ConvrespChartShapes() { return convresp::Graph().mShapes(); }

// The definition is static so that it outlives this call, as the graph inside it does. A second
// call would reuse the definition but pass it to RegisterChart again.
void RegisterConvrespChart() {
  static const ChartDefinition<ConvrespContext, ConvrespCompute> chart{"Convresp", convresp::Applies,
                                                                       convresp::Interpret, convresp::Graph(),
                                                                       convresp::kHandsOver};
  RegisterChart(chart);
}

// Convres2 has to be registered along with Convresp, because the last row of the dispatch chain
// switches to it by name.
void RegisterConventionCharts() {
  RegisterConvrespChart();
  RegisterStaymanChart();
  RegisterConvres2Chart();
}
