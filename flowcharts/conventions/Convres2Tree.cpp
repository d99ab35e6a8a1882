// The Convres2 tree: the dispatch chain on the engine codes of partner's last call (and, in a few
// entries, of my own last call or the calls around it), which sends the walk into the subtree of
// the convention (the parts in Convres2Tree.h); the common leaves those subtrees share; and the
// chart's registration. Convresp hands on to this chart every auction its own chain does not
// take; an auction no entry takes ends in Dummy, a Pass.
//
// An entry whose family of conventions is not answered yet leads to Dummy as well, so the chain
// already has its final order and names.

#include "bidding/ChartRegistration.h"
#include "flowcharts/conventions/ConventionCharts.h"
#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;

namespace convres2 {

bool Applies(Convres2Context&) { return false; }

CEngineCallInfo Interpret(Convres2Context&, const TCall& call) {
  CEngineCallInfo r;
  r.m_Call = call;
  return r;
}

namespace {

using C = Convres2Compute;

template <int kCode>
bool Code(C& c) {
  return c.m_code2 == kCode;
}
template <int kFirst, int kSecond>
bool Codes(C& c) {
  return c.m_code2 == kFirst || c.m_code2 == kSecond;
}
// My own last call carried the code (partner's call carries none that an earlier entry takes).
template <int kCode>
bool Mine(C& c) {
  return c.m_code4 == kCode;
}
// The entry that the chain only passes through.
bool Never(C&) { return false; }
// Partner redoubled for rescue, or redoubled my forced redouble.
bool ForcedRedoubleEntry(C& c) { return c.m_code2 == 171 || (c.m_code4 == 171 && c.m_call2 == REDOUBLE); }
// Partner's single-suited runout, or partner's 2C answer to mine.
bool SingleSuitedEntry(C& c) { return c.m_code2 == 173 || (c.m_code4 == 173 && c.m_call2 == B(2, CLUBS)); }
bool LeapingMichaelsRebidEntry(C& c) { return c.m_code4 == 202 && c.m_call1 == PASS; }
bool McCabeEntry(C& c) { return c.m_code2 == 206 && c.m_call1 == PASS; }
// The 2NT-3S relay and its 3NT answer, over a pass or a double on my right.
template <int kCode>
bool RelayEntry(C& c) {
  return c.m_code2 == kCode && c.m_call1 <= DOUBLE;
}

// clang-format off
constexpr ChartNode<C> kChain[] = {
  {"RootNode",    kDecision, Codes<123, 142>,            "TwoSpadesSignOff",                  "Convresp42"},
  {"Convresp42",  kDecision, Code<124>,                  "PuppetStayman",                     "Convresp43"},
  {"Convresp43",  kDecision, Code<125>,                  "PuppetStaymanResponse",             "Convresp44"},
  {"Convresp44",  kDecision, Code<126>,                  "Gambling3NT",                       "Convresp45"},
  {"Convresp45",  kDecision, Code<127>,                  "Gambling3NTResponse",               "Convresp46"},
  {"Convresp46",  kDecision, Code<128>,                  "Truscott",                          "Convresp47"},
  {"Convresp47",  kDecision, Code<129>,                  "Sandwich",                          "Convresp48"},
  {"Convresp48",  kDecision, Code<121>,                  "LimitRaiseCuebid",                  "Convresp51"},
  {"Convresp51",  kDecision, Code<132>,                  "FlanneryDefense",                   "Convresp52"},
  {"Convresp52",  kDecision, Code<135>,                  "FourSuitedTransfer",                "Convresp53"},
  {"Convresp53",  kDecision, Code<136>,                  "FourSuitedSuperAcceptRebid",        "Convresp54"},
  {"Convresp54",  kDecision, Code<137>,                  "FourSuitedTransferCompleted",       "Convresp55"},
  {"Convresp55",  kDecision, Code<138>,                  "HelloBid",                          "Convresp56"},
  {"Convresp56",  kDecision, Code<139>,                  "HelloResponse",                     "Convresp57"},
  {"Convresp57",  kDecision, Code<140>,                  "HelloMajorMinor",                   "Convresp58"},
  {"Convresp58",  kDecision, Code<141>,                  "HelloMinorAsk",                     "Convresp59"},
  {"Convresp59",  kDecision, Codes<143, 144>,            "RelaisTransfer",                    "Convresp60"},
  {"Convresp60",  kDecision, Code<145>,                  "2D",                                "Convresp61"},
  {"Convresp61",  kDecision, Code<146>,                  "ForumDTwoSuiter",                   "Convresp62"},
  {"Convresp62",  kDecision, Code<147>,                  "ForumDUnknownSuit",                 "Convresp63"},
  {"Convresp63",  kDecision, Code<150>,                  "SpecificKingRebid",                 "Convresp64"},
  {"Convresp64",  kDecision, Code<153>,                  "LongSuitGameTry",                   "Convresp65"},
  {"Convresp65",  kDecision, Codes<154, 166>,            "ShortSuitGameTry",                  "Convresp66"},
  {"Convresp66",  kDecision, Code<152>,                  "WesternCue",                        "Convresp67"},
  {"Convresp67",  kDecision, Code<151>,                  "EasternCue",                        "Convresp68"},
  {"Convresp68",  kDecision, Code<160>,                  "EastWestRecue",                     "Convresp69"},
  {"Convresp69",  kDecision, Code<159>,                  "SpecificKingReask",                 "Convresp70"},
  {"Convresp70",  kDecision, Never,                      "Dummy",                             "Convresp71"},
  {"Convresp71",  kDecision, Code<165>,                  "WeakJumpRaise",                     "ConvResp72"},
  {"ConvResp72",  kDecision, Code<168>,                  "FourthSuitForcing",                 "ConvResp73"},
  {"ConvResp73",  kDecision, Code<180>,                  "MiniRoman",                         "ConvResp74"},
  {"ConvResp74",  kDecision, Code<169>,                  "MiniRomanResponse",                 "ConvResp75"},
  {"ConvResp75",  kDecision, Code<170>,                  "MiniRomanRebid",                    "ConvResp76"},
  {"ConvResp76",  kDecision, ForcedRedoubleEntry,        "Dummy",                             "ConvResp77"},  // ForcedRedouble to come
  {"ConvResp77",  kDecision, Code<172>,                  "Dummy",                             "ConvResp78"},  // ExitTransfers to come
  {"ConvResp78",  kDecision, SingleSuitedEntry,          "Dummy",                             "ConvResp79"},  // SingleSuitedRunout to come
  {"ConvResp79",  kDecision, Code<176>,                  "Dummy",                             "ConvResp80"},  // HelvicRunout to come
  {"ConvResp80",  kDecision, Code<177>,                  "Dummy",                             "ConvResp81"},  // DONTRunout to come
  {"ConvResp81",  kDecision, Code<174>,                  "Dummy",                             "ConvResp82"},  // Robinson to come
  {"ConvResp82",  kDecision, Code<175>,                  "Dummy",                             "ConvResp83"},  // RobinsonResponse to come
  {"ConvResp83",  kDecision, Code<167>,                  "Crowhurst",                         "ConvResp84"},
  {"ConvResp84",  kDecision, Code<178>,                  "FourthSuitForcingResponse",         "ConvResp85"},
  {"ConvResp85",  kDecision, Code<183>,                  "Dummy",                             "ConvResp86"},  // Puppet1NT to come
  {"ConvResp86",  kDecision, Code<182>,                  "Dummy",                             "ConvResp87"},  // WolffRelay to come
  {"ConvResp87",  kDecision, Code<184>,                  "Dummy",                             "ConvResp88"},  // Namyats to come
  {"ConvResp88",  kDecision, Code<185>,                  "Dummy",                             "ConvResp89"},  // NamyatsRelay to come
  {"ConvResp89",  kDecision, Code<181>,                  "Dummy",                             "ConvResp90"},  // LeadDirectingDouble to come
  {"ConvResp90",  kDecision, Code<190>,                  "Dummy",                             "ConvResp91"},  // WolffResponse to come
  {"ConvResp91",  kDecision, Code<191>,                  "Dummy",                             "ConvResp92"},  // FiveFiveMinorsForcing to come
  {"ConvResp92",  kDecision, Code<192>,                  "Dummy",                             "ConvResp93"},  // FiveFiveMinorsWeak to come
  {"ConvResp93",  kDecision, Code<193>,                  "Dummy",                             "ConvResp94"},  // FiveFiveMajorsInv to come
  {"ConvResp94",  kDecision, Code<194>,                  "Dummy",                             "ConvResp95"},  // FiveFiveMajorsForcing to come
  {"ConvResp95",  kDecision, Code<195>,                  "Dummy",                             "ConvResp96"},  // ThreeClubsPuppetStayman to come
  {"ConvResp96",  kDecision, Code<196>,                  "Dummy",                             "ConvResp97"},  // MajorSuitSplinter to come
  {"ConvResp97",  kDecision, Code<197>,                  "Dummy",                             "ConvResp98"},  // MajorSuitSplinterPickMinor to come
  {"ConvResp98",  kDecision, Code<198>,                  "Dummy",                             "ConvResp99"},  // FiveFiveMinorsSuitSet to come
  {"ConvResp99",  kDecision, Code<199>,                  "Dummy",                             "ConvResp100"},  // FiveFiveMinorsOpenerRebid to come
  {"ConvResp100", kDecision, Code<200>,                  "Dummy",                             "ConvResp101"},  // Puppet3CResponse to come
  {"ConvResp101", kDecision, Code<201>,                  "Dummy",                             "ConvResp102"},  // Puppet3CRebid to come
  {"ConvResp102", kDecision, Code<202>,                  "Dummy",                             "ConvResp103"},  // LeapingMichaels to come
  {"ConvResp103", kDecision, LeapingMichaelsRebidEntry,  "Dummy",                             "ConvResp104"},  // LeapingMichaelsRebid to come
  {"ConvResp104", kDecision, McCabeEntry,                "Dummy",                             "ConvResp105"},  // McCabeRebid to come
  {"ConvResp105", kDecision, RelayEntry<212>,            "Dummy",                             "ConvResp106"},  // TwoNT3SRelay to come
  {"ConvResp106", kDecision, RelayEntry<213>,            "Dummy",                             "ConvResp107"},  // TwoNT3S3NT to come
  {"ConvResp107", kDecision, Code<220>,                  "Dummy",                             "ConvResp108"},  // PickAMinorSlam to come
  {"ConvResp108", kDecision, Code<218>,                  "Dummy",                             "ConvResp109"},  // BothMinorsSlamInvite to come
  {"ConvResp109", kDecision, Code<217>,                  "Dummy",                             "ConvResp110"},  // BothMinorsSlamInviteShortMajor to come
  {"ConvResp110", kDecision, Code<216>,                  "Dummy",                             "ConvResp111"},  // SlamInv4Minor to come
  {"ConvResp111", kDecision, Code<214>,                  "Dummy",                             "ConvResp112"},  // TwoWayDrury to come
  {"ConvResp112", kDecision, Code<215>,                  "Dummy",                             "ConvResp113"},  // DruryGameTry to come
  {"ConvResp113", kDecision, Code<221>,                  "Dummy",                             "ConvResp114"},  // FourNTTakeout to come
  {"ConvResp114", kDecision, Code<222>,                  "Dummy",                             "ConvResp115"},  // FourNTTakeoutRebid to come
  {"ConvResp115", kDecision, Code<219>,                  "Dummy",                             "ConvResp116"},  // FourNTToPlay to come
  {"ConvResp116", kDecision, Code<223>,                  "Dummy",                             "ConvResp117"},  // DelayedSplinter to come
  {"ConvResp117", kDecision, Code<224>,                  "Dummy",                             "ConvResp118"},  // SplinterRebid to come
  {"ConvResp118", kDecision, Code<234>,                  "Dummy",                             "ConvResp119"},  // MeckwellDouble to come
  {"ConvResp119", kDecision, Code<240>,                  "Dummy",                             "ConvResp120"},  // MeckwellMinorMajor to come
  {"ConvResp120", kDecision, Code<236>,                  "Dummy",                             "ConvResp121"},  // MeckwellBothMinors to come
  {"ConvResp121", kDecision, Code<237>,                  "Dummy",                             "ConvResp122"},  // MeckwellDblPuppet to come
  {"ConvResp122", kDecision, Code<238>,                  "Dummy",                             "ConvResp123"},  // MeckwellMajorAsk to come
  {"ConvResp123", kDecision, Code<239>,                  "Dummy",                             "ConvResp124"},  // MeckwellBothMajors to come
  {"ConvResp124", kDecision, Code<241>,                  "Dummy",                             "Convresp125"},  // XYZRelayTo2D to come
  {"Convresp125", kDecision, Mine<241>,                  "Dummy",                             "Convresp126"},  // XYZRebidAfterRelayTo2D to come
  {"Convresp126", kDecision, Code<242>,                  "Dummy",                             "Convresp127"},  // XYZArtificialGameForce to come
  {"Convresp127", kDecision, Mine<242>,                  "Dummy",                             "Dummy"},  // XYZRebidAfterArtificialGameForce to come
  // The common leaves.
  {"Dummy",         kConstant, PASS},
  {"Pass",          kConstant, PASS},
  {"SlamFlowchart", kSwitch,   "Slam"},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("Convres2", {Rows(kChain), NotrumpPuppetRows(), RaiseRows(),
                                                FlanneryDefenceRows(), FourSuitTransferRows(), TwoSuiterRows(),
                                                KingAskRows(), GameTryRows(), OpenerRebidRows(), FourthSuitRows(),
                                                MiniRomanRows()});
  return graph;
}

}  // namespace
}  // namespace convres2

const std::vector<ChartNodeShape>& Convres2ChartShapes() { return convres2::Graph().mShapes(); }

void RegisterConvres2Chart() {
  static const ChartDefinition<Convres2Context, Convres2Compute> chart{"Convres2", convres2::Applies,
                                                                       convres2::Interpret, convres2::Graph()};
  RegisterChart(chart);
}
