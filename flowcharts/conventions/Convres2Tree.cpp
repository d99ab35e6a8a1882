// The Convres2 tree: the dispatch chain on the engine codes of partner's last call (and, in a few
// entries, of my own last call or the calls around it), which sends the walk into the subtree of
// the convention (the parts in Convres2Tree.h); the common leaves those subtrees share; and the
// chart's registration. Convresp hands on to this chart every auction its own chain does not
// take; an auction no entry takes ends in Dummy, a Pass.
//

#include "bidding/ChartRegistration.h"
#include "flowcharts/conventions/ConventionCharts.h"
#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;

namespace convres2 {

// Returns false for every context, so this chart never claims an auction by its own test. It is
// entered only when another chart hands the auction on to it, and the context parameter is left
// unnamed because nothing in it is consulted.
bool Applies(Convres2Context&) { return false; }

CEngineCallInfo Interpret(Convres2Context&, const TCall& call) {
  // Only m_Call is filled in; the other fields keep whatever the default constructor gives them.
  // Interpreting a call through this chart therefore adds nothing about the bidder's hand,
  // whatever the call or the context, and a caller gets back just the call it passed in.
  CEngineCallInfo r;
  r.m_Call = call;
  return r;
}

namespace {

using C = Convres2Compute;

// The code is a template argument so that each row of the constexpr table can name an ordinary
// function taking only C&. A run-time code would need a captured value or an extra column in the
// row.
template <int kCode>
bool Code(C& c) {
  // Tests the code on partner's last call by exact match. No code of partner's call is tested by
  // two entries of the chain, so among these plain entries the order does not change the result.
  // For example, 196 fails each test down to ConvResp96 and leaves there for MajorSuitSplinter.
  // Order matters only against the entries that also look at my own last call, m_code4.
  return c.m_code2 == kCode;
}
template <int kFirst, int kSecond>
bool Codes(C& c) {
  // Two codes may share one entry when the subtree treats them alike or separates them itself.
  // Codes 143 and 144 both enter RelaisTransfer, whose first test asks for 144 again: 144 goes to
  // the rebid, 143 to the fixed 2D answer.
  return c.m_code2 == kFirst || c.m_code2 == kSecond;
}
// My own last call carried the code (partner's call carries none that an earlier entry takes).
template <int kCode>
bool Mine(C& c) {
  // Calls are counted back from the one on my right, so 2 is partner's last and 4 is my own.
  // Nothing here looks at partner's code, so the entry's place in the chain decides any conflict.
  // If my call carried 241 and partner's carries 242, Convresp125 takes the auction before
  // Convresp126 can test for 242. Moving these rows up would let them take auctions that now go to
  // an entry on partner's code.
  return c.m_code4 == kCode;
}
// The entry that the chain only passes through.
bool Never(C&) { return false; }
// Partner redoubled for rescue, or redoubled my forced redouble.
bool ForcedRedoubleEntry(C& c) { return c.m_code2 == 171 || (c.m_code4 == 171 && c.m_call2 == REDOUBLE); }
// Partner's single-suited runout, or partner's 2C answer to mine.
bool SingleSuitedEntry(C& c) { return c.m_code2 == 173 || (c.m_code4 == 173 && c.m_call2 == B(2, CLUBS)); }
// My own call carried 202 and the opponent on my right passed. Partner's code is not tested, so
// this relies on the entries above having had first refusal, including ConvResp102, which takes
// partner's own 202. If the right-hand opponent acts, the walk simply moves on to the later
// entries.
bool LeapingMichaelsRebidEntry(C& c) { return c.m_code4 == 202 && c.m_call1 == PASS; }
// The pass on my right is required. No other entry tests partner's code for 206, so after a double
// or a bid there the walk runs on to Dummy and passes, unless my own last call carried 241 or 242.
bool McCabeEntry(C& c) { return c.m_code2 == 206 && c.m_call1 == PASS; }
// The 2NT-3S relay and its 3NT answer, over a pass or a double on my right.
template <int kCode>
bool RelayEntry(C& c) {
  // The comparison relies on PASS and DOUBLE being numbered below the other calls. A bid on my
  // right has to be kept out because the relay's answer is a constant 3NT: over 2NT-3S an overcall
  // of 4C or higher would make 3NT insufficient. The continuation after 3NT likewise names fixed
  // bids from the four level up, without checking them against an intervening bid.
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
  {"ConvResp76",  kDecision, ForcedRedoubleEntry,        "ForcedRedouble",                    "ConvResp77"},
  {"ConvResp77",  kDecision, Code<172>,                  "ExitTransfers",                     "ConvResp78"},
  {"ConvResp78",  kDecision, SingleSuitedEntry,          "SingleSuitedRunout",                "ConvResp79"},
  {"ConvResp79",  kDecision, Code<176>,                  "HelvicRunout",                      "ConvResp80"},
  {"ConvResp80",  kDecision, Code<177>,                  "DONTRunout",                        "ConvResp81"},
  {"ConvResp81",  kDecision, Code<174>,                  "Robinson",                          "ConvResp82"},
  {"ConvResp82",  kDecision, Code<175>,                  "RobinsonResponse",                  "ConvResp83"},
  {"ConvResp83",  kDecision, Code<167>,                  "Crowhurst",                         "ConvResp84"},
  {"ConvResp84",  kDecision, Code<178>,                  "FourthSuitForcingResponse",         "ConvResp85"},
  {"ConvResp85",  kDecision, Code<183>,                  "Puppet1NT",                         "ConvResp86"},
  {"ConvResp86",  kDecision, Code<182>,                  "WolffRelay",                        "ConvResp87"},
  {"ConvResp87",  kDecision, Code<184>,                  "Namyats",                           "ConvResp88"},
  {"ConvResp88",  kDecision, Code<185>,                  "NamyatsRelay",                      "ConvResp89"},
  {"ConvResp89",  kDecision, Code<181>,                  "LeadDirectingDouble",               "ConvResp90"},
  {"ConvResp90",  kDecision, Code<190>,                  "WolffResponse",                     "ConvResp91"},
  {"ConvResp91",  kDecision, Code<191>,                  "FiveFiveMinorsForcing",             "ConvResp92"},
  {"ConvResp92",  kDecision, Code<192>,                  "FiveFiveMinorsWeak",                "ConvResp93"},
  {"ConvResp93",  kDecision, Code<193>,                  "FiveFiveMajorsInv",                 "ConvResp94"},
  {"ConvResp94",  kDecision, Code<194>,                  "FiveFiveMajorsForcing",             "ConvResp95"},
  {"ConvResp95",  kDecision, Code<195>,                  "ThreeClubsPuppetStayman",           "ConvResp96"},
  {"ConvResp96",  kDecision, Code<196>,                  "MajorSuitSplinter",                 "ConvResp97"},
  {"ConvResp97",  kDecision, Code<197>,                  "MajorSuitSplinterPickMinor",        "ConvResp98"},
  {"ConvResp98",  kDecision, Code<198>,                  "FiveFiveMinorsSuitSet",             "ConvResp99"},
  {"ConvResp99",  kDecision, Code<199>,                  "FiveFiveMinorsOpenerRebid",         "ConvResp100"},
  {"ConvResp100", kDecision, Code<200>,                  "Puppet3CResponse",                  "ConvResp101"},
  {"ConvResp101", kDecision, Code<201>,                  "Puppet3CRebid",                     "ConvResp102"},
  {"ConvResp102", kDecision, Code<202>,                  "LeapingMichaels",                   "ConvResp103"},
  {"ConvResp103", kDecision, LeapingMichaelsRebidEntry,  "LeapingMichaelsRebid",              "ConvResp104"},
  {"ConvResp104", kDecision, McCabeEntry,                "McCabeRebid",                       "ConvResp105"},
  {"ConvResp105", kDecision, RelayEntry<212>,            "TwoNT3SRelay",                      "ConvResp106"},
  {"ConvResp106", kDecision, RelayEntry<213>,            "TwoNT3S3NT",                        "ConvResp107"},
  {"ConvResp107", kDecision, Code<220>,                  "PickAMinorSlam",                    "ConvResp108"},
  {"ConvResp108", kDecision, Code<218>,                  "BothMinorsSlamInvite",              "ConvResp109"},
  {"ConvResp109", kDecision, Code<217>,                  "BothMinorsSlamInviteShortMajor",    "ConvResp110"},
  {"ConvResp110", kDecision, Code<216>,                  "SlamInv4Minor",                     "ConvResp111"},
  {"ConvResp111", kDecision, Code<214>,                  "TwoWayDrury",                       "ConvResp112"},
  {"ConvResp112", kDecision, Code<215>,                  "DruryGameTry",                      "ConvResp113"},
  {"ConvResp113", kDecision, Code<221>,                  "FourNTTakeout",                     "ConvResp114"},
  {"ConvResp114", kDecision, Code<222>,                  "FourNTTakeoutRebid",                "ConvResp115"},
  {"ConvResp115", kDecision, Code<219>,                  "FourNTToPlay",                      "ConvResp116"},
  {"ConvResp116", kDecision, Code<223>,                  "DelayedSplinter",                   "ConvResp117"},
  {"ConvResp117", kDecision, Code<224>,                  "SplinterRebid",                     "ConvResp118"},
  {"ConvResp118", kDecision, Code<234>,                  "MeckwellDouble",                    "ConvResp119"},
  {"ConvResp119", kDecision, Code<240>,                  "MeckwellMinorMajor",                "ConvResp120"},
  {"ConvResp120", kDecision, Code<236>,                  "MeckwellBothMinors",                "ConvResp121"},
  {"ConvResp121", kDecision, Code<237>,                  "MeckwellDblPuppet",                 "ConvResp122"},
  {"ConvResp122", kDecision, Code<238>,                  "MeckwellMajorAsk",                  "ConvResp123"},
  {"ConvResp123", kDecision, Code<239>,                  "MeckwellBothMajors",                "ConvResp124"},
  {"ConvResp124", kDecision, Code<241>,                  "XYZRelayTo2D",                      "Convresp125"},
  {"Convresp125", kDecision, Mine<241>,                  "XYZRebidAfterRelayTo2D",            "Convresp126"},
  {"Convresp126", kDecision, Code<242>,                  "XYZArtificialGameForce",            "Convresp127"},
  {"Convresp127", kDecision, Mine<242>,                  "XYZRebidAfterArtificialGameForce",  "Dummy"},
  // The common leaves.
  {"Dummy",         kConstant, PASS},
  {"Pass",          kConstant, PASS},
  {"SlamFlowchart", kSwitch,   "Slam"},
};
// clang-format on

const ChartGraph<C>& Graph() {
  // The graph is built once, on the first call, and shared from then on. The rows link to each
  // other by name across the parts, so every part that the chain names must be in this list:
  // without RunoutRows, for instance, ConvResp76 would point to a ForcedRedouble that has no row.
  // A new convention needs both its rows here and an entry in kChain, or no walk from RootNode
  // reaches it. kChain is wrapped in Rows because it is a plain array, while the part functions
  // already return spans.
  static const ChartGraph<C> graph("Convres2", {Rows(kChain), NotrumpPuppetRows(), RaiseRows(),
                                                FlanneryDefenceRows(), FourSuitTransferRows(), TwoSuiterRows(),
                                                KingAskRows(), GameTryRows(), OpenerRebidRows(), FourthSuitRows(),
                                                MiniRomanRows(), RunoutRows(), RobinsonRows(), RelayRows(),
                                                FiveFiveRows(), SplinterRows(), MinorSlamRows(), DruryRows(),
                                                MeckwellRows(), XyzRows()});
  // The reference is to a static object, so it stays valid after the return, and each caller sees
  // the same graph.
  return graph;
}

}  // namespace
}  // namespace convres2

// Goes through Graph(), which builds the graph if nothing has asked for it yet. The shapes can
// therefore be read before or without RegisterConvres2Chart, and they describe the same graph that
// the registered chart is given.
const std::vector<ChartNodeShape>& Convres2ChartShapes() { return convres2::Graph().mShapes(); }

void RegisterConvres2Chart() {
  // Static, so the definition outlives this call and is built once even if the function runs
  // again. It ties together the name, the two functions above and the graph; the name is the same
  // string that the graph is given, so keep the two in step when changing either.
  static const ChartDefinition<Convres2Context, Convres2Compute> chart{"Convres2", convres2::Applies,
                                                                       convres2::Interpret, convres2::Graph()};
  // This runs on every call of the function, unlike the construction above, so a second call hands
  // the same definition to the registry again.
  RegisterChart(chart);
}
