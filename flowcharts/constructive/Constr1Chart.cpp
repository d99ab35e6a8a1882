// The compute tree of the chart for constructive auctions after partner has called, and its
// registration: the root and the sacrifice checks against the opponents' game, the competitive
// judgment, XYZ, fourth suit forcing and Wolff, the major and minor fits, new five-card suits,
// Checkback and its relatives, rebids of a long suit, notrump with the suits stopped, and last
// the second half of the chart (Constr2). Tests and leaves live in the Constr1*.cpp files named
// in Constr1Nodes.h.

#include "bidding/ChartRegistration.h"
#include "flowcharts/constructive/Constr1Interpret.h"
#include "flowcharts/constructive/Constr1Nodes.h"
#include "flowcharts/constructive/ConstructiveCharts.h"

namespace constr1 {
namespace {

// clang-format off
const ChartNode<Constr1Compute> kNodes[] = {
  // name                       kind       test / leaf / call / target   yes                        no
  // The root and the sacrifice checks
  {"RootNode",                  kDecision, PartnerPlacedTheContract,     "Pass",                    "DorviCheckSacrifice"},
  {"DorviCheckSacrifice",       kDecision, OurGameOutbid,                "DorviSacrifice",          "DorviCheckSacrifice2"},
  {"DorviSacrifice",            kDecision, PassOutSeat,                  "DorviSacrificePassout",   "DorviSacrificeDirect"},
  {"DorviCheckSacrifice2",      kDecision, TheirGameOverUs,              "DorviOurSacrifice",       "CheckJudgment"},
  {"DorviOurSacrifice",         kDecision, OurSacrificeJudged,           "DorviOurSacrificeMakeBid", "CheckJudgment"},
  {"DorviOurSacrificeMakeBid",  kLeaf,     OurSacrificeBid},
  {"DorviSacrificeDirect",      kDecision, DirectDouble,                 "Dbl",                     "DorviSacrificeDirect2"},
  {"DorviSacrificeDirect2",     kLeaf,     DirectSacrifice},
  {"DorviSacrificePassout",     kDecision, PassOutDouble,                "Dbl",                     "DorviSacrificePassout2"},
  {"DorviSacrificePassout2",    kLeaf,     PassOutSacrifice},
  // The competitive judgment
  {"CheckJudgment",             kDecision, CompetitiveJudgment,          "BidJudgment",             "CheckXYZ"},
  {"BidJudgment",               kLeaf,     JudgedCall},
  // XYZ, fourth suit forcing, Wolff
  {"CheckXYZ",                  kDecision, XyzAuction,                   "BidXYZ",                  "CheckFourthSuitForcing"},
  {"BidXYZ",                    kLeaf,     XyzCall},
  {"CheckFourthSuitForcing",    kDecision, FourthSuitForcing,            "FourthSuitForcing",       "CheckWolff"},
  {"FourthSuitForcing",         kLeaf,     FourthSuitCall},
  {"CheckWolff",                kDecision, WolffAuction,                 "BidWolff",                "MajorFit"},
  {"BidWolff",                  kDecision, WolffNotrump,                 "BidNT",                   "BidWolff2"},
  {"BidWolff2",                 kLeaf,     WolffCall},
  // A major fit
  {"MajorFit",                  kDecision, MajorTrumpSuit,               "CheckMatheAskingBid",     "MinorFit"},
  {"CheckMatheAskingBid",       kDecision, MatheAsk,                     "MatheAskingBid",          "MajorFit1"},
  {"MatheAskingBid",            kLeaf,     MatheAskingBid},
  {"MajorFit1",                 kDecision, MajorGameValues,              "CheckSplinter",           "MajorFit2"},
  {"CheckSplinter",             kDecision, LaMajeureSplinter,            "SplinterBid",             "MajorGame1A"},
  {"SplinterBid",               kLeaf,     SplinterBid},
  {"MajorGame1A",               kDecision, MajorSlamValues,              "SlamFlowchart",           "BidMajorGame"},
  {"BidMajorGame",              kLeaf,     MajorGame},
  {"MajorFit2",                 kDecision, MajorGamePossible,            "MajorGamePoss1",          "MajorSignOff"},
  {"MajorGamePoss1",            kDecision, AboveTwoOfMajor,              "MajorGamePoss2",          "MajorGamePoss3"},
  {"MajorGamePoss2",            kLeaf,     MajorInvitation},
  {"MajorGamePoss3",            kDecision, ThreeLevelMajorValues,        "ThreeLevelRaiseA",        "MajorSignOff"},
  {"ThreeLevelRaiseA",          kLeaf,     ThreeLevelMajorRaise},
  {"MajorSignOff",              kLeaf,     MajorSignOff},
  // Slam with a minor, the La Majeure double, unbid five-card suits
  {"MinorFit",                  kDecision, MinorSlamValues,              "SlamFlowchart",           "C1"},
  {"C1",                        kDecision, LaMajeureCompetitiveDouble,   "Dbl",                     "OldC1"},
  {"OldC1",                     kDecision, UnbidFiveCardSuit,            "UnbidFiveCard1",          "CheckCheckbackStayman"},
  {"UnbidFiveCard1",            kDecision, FiveCardSuitAtOneLevel,       "UnbidFiveCard2",          "UnbidFiveCard3"},
  {"UnbidFiveCard2",            kLeaf,     OneLevelFiveCardSuit},
  {"UnbidFiveCard3",            kDecision, FiveCardSuitAtTwoLevel,       "UnbidFiveCard4",          "UnbidFiveCard8"},
  {"UnbidFiveCard4",            kDecision, NoFiveCardSuitBelowOurFirst,  "UnbidFiveCard6",          "UnbidFiveCard5"},
  {"UnbidFiveCard5",            kDecision, ReverseValues,                "Reverse",                 "CheckCheckbackStayman"},
  {"Reverse",                   kLeaf,     ReverseBid},
  {"UnbidFiveCard6",            kDecision, TwoLevelValues,               "UnbidFiveCard7",          "CheckCheckbackStayman"},
  {"UnbidFiveCard7",            kLeaf,     TwoLevelFiveCardSuit},
  {"UnbidFiveCard8",            kDecision, FiveCardSuitAtThreeLevel,     "UnbidFiveCard9",          "CheckCheckbackStayman"},
  {"UnbidFiveCard9",            kDecision, ThreeLevelValues,             "UnbidFiveCard10",         "CheckCheckbackStayman"},
  {"UnbidFiveCard10",           kLeaf,     ThreeLevelFiveCardSuit},
  // Checkback, new minor forcing, relays, Crowhurst, rebids of my long suit
  {"CheckCheckbackStayman",     kDecision, CheckbackStayman,             "2C",                      "CheckNewMinorForcing"},
  {"CheckNewMinorForcing",      kDecision, NewMinorForcing,              "BidNewMinorForcing",      "CheckRelaisTransfer"},
  {"BidNewMinorForcing",        kLeaf,     NewMinorForcingBid},
  {"CheckRelaisTransfer",       kDecision, GermanRelaysPlayed,           "RelaisTransfer",          "CheckCrowhurst"},
  {"RelaisTransfer",            kDecision, RelayTransfer,                "2C",                      "C2"},
  {"CheckCrowhurst",            kDecision, CrowhurstAuction,             "Crowhurst",               "C2"},
  {"Crowhurst",                 kDecision, CrowhurstHand,                "2C",                      "C2"},
  {"C2",                        kDecision, MajorToRebid,                 "Rebid",                   "C3"},
  {"Rebid",                     kLeaf,     RebidCall},
  {"MinorRebid2",               kDecision, MinorToRebid,                 "Rebid",                   "FlowchartPart2"},
  // Notrump games, delayed support, stoppers
  {"C3",                        kDecision, LaMajeureReverseAnswer,       "2NT",                     "OldC3"},
  {"OldC3",                     kDecision, DelayedSupportTest,           "DelayedSupport",          "QuorInNTGame"},
  {"DelayedSupport",            kLeaf,     DelayedSupportBid},
  {"QuorInNTGame",              kDecision, PartnerInNotrumpGame,         "ThinkAboutSix",           "QuorCheckForFiveFour"},
  {"ThinkAboutSix",             kDecision, SixNotrumpJudged,             "6NT",                     "PassOrMajor"},
  {"PassOrMajor",               kLeaf,     PassOrMajor},
  {"QuorCheckForFiveFour",      kDecision, FiveFourHand,                 "FiveFour",                "QuorC5"},
  {"FiveFour",                  kLeaf,     FiveFourBid},
  {"QuorC5",                    kDecision, PartnerBidNotrump,            "SuitsStopped",            "C4"},
  {"C4",                        kDecision, StoppersForNotrump,           "SuitsStopped",            "MinorRebid"},
  {"SuitsStopped",              kDecision, SuitsStopped,                 "BidNT",                   "MinorRebid"},
  {"BidNT",                     kLeaf,     BidNotrump},
  // Minor rebids, La Majeure stopper bids, a minor fit
  {"MinorRebid",                kDecision, DelayedMinorRaise,            "NewDelayedSupport",       "OldC5"},
  {"NewDelayedSupport",         kLeaf,     DelayedMinorRaiseBid},
  {"OldC5",                     kDecision, LaMajeureStopperShown,        "LM5eStopper",             "CheckLM5eCuebidStopper"},
  {"LM5eStopper",               kLeaf,     LaMajeureStopperBid},
  {"CheckLM5eCuebidStopper",    kDecision, LaMajeureCuebidAsk,           "LM5eCuebidStopper",       "OlderC5"},
  {"LM5eCuebidStopper",         kLeaf,     LaMajeureCuebid},
  {"OlderC5",                   kDecision, MinorTrumpSuit,               "MinorFit1",               "MinorRebid2"},
  {"MinorFit1",                 kDecision, LaMajeureReverseWithMinor,    "PureBidThree",            "OldMinorFit1"},
  {"PureBidThree",              kLeaf,     CheapestInTrumps},
  {"OldMinorFit1",              kDecision, MinorGameValues,              "MinorGame1",              "MinorFit2"},
  {"MinorFit2",                 kDecision, MinorGameStillPossible,       "MinorGamePoss1",          "MinorSignOff"},
  {"MinorGame1",                kDecision, MinorSlamByFit,               "SlamFlowchart",           "BidMinorGame"},
  {"BidMinorGame",              kLeaf,     MinorGame},
  // Minor-suit raises and the sign-off
  {"MinorGamePoss1",            kDecision, MinorInvitationValues,        "CheckThreeLevelMinorRaise", "MinorSignOff"},
  {"CheckThreeLevelMinorRaise", kDecision, ThreeLevelMinorRoom,          "ThreeLevelMinorRaise",    "CheckFourLevelMinorRaise"},
  {"ThreeLevelMinorRaise",      kLeaf,     ThreeLevelMinorRaise},
  {"CheckFourLevelMinorRaise",  kDecision, FourLevelMinorValues,         "FourLevelMinorRaise",     "MinorSignOff"},
  {"FourLevelMinorRaise",       kLeaf,     FourLevelMinorRaise},
  {"MinorSignOff",              kLeaf,     MinorSignOff},
  // The switches and the fixed calls
  {"FlowchartPart2",            kSwitch,   "Constr2"},
  {"SlamFlowchart",             kSwitch,   "Slam"},
  {"Pass",                      kConstant, PASS},
  {"Dbl",                       kConstant, DOUBLE},
  {"2C",                        kConstant, ChartBid(2, CLUBS)},
  {"2NT",                       kConstant, ChartBid(2, NOTRUMP)},
  {"6NT",                       kConstant, ChartBid(6, NOTRUMP)},
};
// clang-format on

const ChartGraph<Constr1Compute>& Graph() {
  // Built from kNodes on the first call and kept until the program ends, so the shapes and the
  // registration share one graph. The yes and no columns name their target rows by string, so a
  // renamed row needs each of its mentions changed too; SlamFlowchart, for one, is the target of
  // MajorGame1A, MinorFit and MinorGame1. Control follows these names and not the order of the
  // rows: MinorRebid2 stands next to Rebid but is entered from the no of OlderC5, and its own no
  // is the one link to FlowchartPart2.
  static const ChartGraph<Constr1Compute> graph("Constr1", kNodes);
  // Some tests write to the context, so the links also fix an order of effects. OurGameOutbid
  // clears m_sacrificeConsidered, OurSacrificeJudged sets it, and CompetitiveJudgment then answers
  // no at once. OurSacrificeJudged and CompetitiveJudgment also store the call that the leaves
  // OurSacrificeBid and JudgedCall return, so each of these leaves must stay behind the yes of its
  // own test. A new test placed between such a pair must leave the stored call alone.
  return graph;
}

}  // namespace
}  // namespace constr1

// Returns a reference and not a copy, so callers read the shapes of the one static graph. It can
// run before or after RegisterConstr1Chart, since whichever comes first builds the graph.
const std::vector<ChartNodeShape>& Constr1ChartShapes() { return constr1::Graph().mShapes(); }

// Makes the tree available under its name. As an example of a walk through it, say we bid 4S, they
// bid 5H and our combined minimum is 14 points. If the root does not pass, OurGameOutbid says yes
// and PassOutSeat picks the branch: when neither partner nor the right-hand opponent has bid
// since, PassOutDouble is asked, otherwise DirectDouble. A yes there doubles, and a no leads to
// the sacrifice leaf of the same branch. Had our side bid neither 3NT nor 4H or higher,
// TheirGameOverUs would have been asked instead.
void RegisterConstr1Chart() {
  // Initialised once, on the first call. The initialiser calls Graph(), so the graph is finished
  // before the definition is, and as static objects are destroyed in reverse order the definition
  // goes first. The chart name is written here and again in Graph() as separate literals, and
  // nothing in this code ties the two together, so a change to one does not reach the other.
  static const ChartDefinition<Constr1Context, Constr1Compute> chart{"Constr1", constr1::Applies, constr1::Interpret,
                                                                     constr1::Graph(), constr1::kHandsOver};
  // Runs on each call, while the definition is made once, so a second call passes the same object
  // again. Being static, the object outlives this function, and a reference to it stays good after
  // the return.
  RegisterChart(chart);
}
