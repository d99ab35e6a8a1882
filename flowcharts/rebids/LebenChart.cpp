// The node table of the Lebensohl tree and the chart's registration.

#include "bidding/ChartRegistration.h"
#include "flowcharts/rebids/LebenCharts.h"
#include "flowcharts/rebids/LebenInterpret.h"
#include "flowcharts/rebids/LebenTree.h"

namespace leben {
namespace {

using namespace tree;

// clang-format off
const ChartNode<LebenCompute> kNodes[] = {
  // name                                          kind       test / leaf / call / target   yes                                          no
  // The root chain: where our 1NT or our double stands
  {"RootNode",                                     kDecision, PartnerOpened1NT,             "1NTResponseCheckTexas",                     "check1NTRebid"},
  {"check1NTRebid",                                kDecision, IOpened1NT,                   "1NTOpenersRebid",                           "check1NTResponderRebid"},
  {"check1NTResponderRebid",                       kDecision, PartnerOpened1NTBefore,       "1NTRespondersRebid",                        "check1NTOpenerSecondRebid"},
  {"check1NTOpenerSecondRebid",                    kDecision, IOpened1NTBefore,             "1NTOpenersSecondRebid",                     "checkWeakTwoResponder"},
  {"checkWeakTwoResponder",                        kDecision, PartnerDoubled,               "weakTwoResponder",                          "checkWeakTwoOpenerRebid"},
  {"checkWeakTwoOpenerRebid",                      kDecision, IDoubled,                     "weakTwoOpenersRebid",                       "checkWeakTwoResponderRebid"},
  {"checkWeakTwoResponderRebid",                   kDecision, PartnerDoubledBefore,         "weakTwoResponderRebid",                     "dummy"},
  // The advancer's first call after partner doubled a weak two
  {"weakTwoResponder",                             kDecision, HigherFourCardSuit,           "weakTwoResponderHigher",                    "weakTwoResponderLower"},
  {"weakTwoResponderHigher",                       kDecision, Below6,                       "weakTwoResponderHigherCheapest",            "weakTwoResponderHigher2"},
  {"weakTwoResponderHigher2",                      kDecision, UpTo9,                        "2NT",                                       "weakTwoResponderHigher3"},
  {"weakTwoResponderHigher3",                      kDecision, MajorGame,                    "weakTwoResponder4Major",                    "weakTwoResponderHigher3b"},
  {"weakTwoResponderHigher3b",                     kDecision, UpTo12,                       "weakTwoResponderHigherJump",                "weakTwoResponderHigher4"},
  {"weakTwoResponderHigher4",                      kDecision, AtLeast16,                    "2NT",                                       "weakTwoResponderHigher5"},
  {"weakTwoResponderLower",                        kDecision, Below8,                       "2NT",                                       "weakTwoResponderLower2"},
  {"weakTwoResponderLower2",                       kDecision, ThreeLevelLowerSuit,          "weakTwoResponderLowerCheapest",             "weakTwoResponderLower3"},
  {"weakTwoResponderLower3",                       kDecision, AtLeast16,                    "2NT",                                       "weakTwoResponderLower4"},
  {"weakTwoResponderHigherCheapest",               kLeaf,     HigherCheapest},
  {"weakTwoResponderHigherJump",                   kLeaf,     HigherJump},
  {"weakTwoResponder4Major",                       kLeaf,     FourOfLongerMajor},
  {"weakTwoResponderHigher5",                      kLeaf,     CueBidOfWeakTwo},
  {"weakTwoResponderLowerCheapest",                kLeaf,     LowerCheapest},
  {"weakTwoResponderLower4",                       kLeaf,     LowerFourLevel},
  // The doubler's rebid
  {"weakTwoOpenersRebid",                          kDecision, PartnerRelayed,               "weakTwoOpenersRebid2NT",                    "weakTwoOpenersRebid2"},
  {"weakTwoOpenersRebid2NT",                       kDecision, StrongRebid,                  "weakTwoOpenersRebid2NTStrong",              "weakTwoOpenersRebid2NTPassOr3C"},
  {"weakTwoOpenersRebid2",                         kDecision, PartnerCueBid,                "weakTwoOpenersRebidCueBid",                 "dummy"},
  {"weakTwoOpenersRebid2NTStrong",                 kLeaf,     DoublerStrong},
  {"weakTwoOpenersRebid2NTPassOr3C",               kLeaf,     DoublerPassOr3C},
  {"weakTwoOpenersRebidCueBid",                    kLeaf,     DoublerAfterCueBid},
  // The advancer's rebid
  {"weakTwoResponderRebid",                        kDecision, IRelayed,                     "weakTwoResponderRebid2NT",                  "weakTwoResponderRebid2"},
  {"weakTwoResponderRebid2NT",                     kDecision, PartnerCompleted,             "weakTwoResponderRebid2NT_3C",               "weakTwoResponderRebid2NTStrong"},
  {"weakTwoResponderRebid2NT_3C",                  kDecision, RhoBidOver3C,                 "weakTwoResponderRebid2NT_3C_Overcall",      "weakTwoResponderRebid2NT_3C_2"},
  {"weakTwoResponderRebid2",                       kDecision, ICueBid,                      "weakTwoResponderRebidCueBid",               "dummy"},
  {"weakTwoResponderRebidCueBid",                  kDecision, SlamHand,                     "slamFlowchart",                             "weakTwoResponderRebidCueBid2"},
  {"weakTwoResponderRebid2NT_3C_2",                kLeaf,     AdvancerAfterCompletion},
  {"weakTwoResponderRebid2NT_3C_Overcall",         kLeaf,     AdvancerAfterCompletionOvercalled},
  {"weakTwoResponderRebid2NTStrong",               kLeaf,     AdvancerAfterStrongDoubler},
  {"weakTwoResponderRebidCueBid2",                 kLeaf,     AdvancerAfterCueBid},
  // Responder over a two-level overcall: Texas and game-forcing hands
  {"1NTResponseCheckTexas",                        kDecision, Texas,                        "bidTexas",                                  "1NTResponse"},
  {"1NTResponse",                                  kDecision, TwoLevelOvercall,             "1NTResponseTwoLevel",                       "1NTResponse2"},
  {"1NTResponseTwoLevel",                          kDecision, TwoLevelGame,                 "1NTResponseTwoLevelStrong",                 "1NTResponseTwoLevel2"},
  {"1NTResponseTwoLevelStrong",                    kDecision, FreeSuitForThreeLevel,        "1NTResponseBidThreeSuit",                   "1NTResponseTwoLevelStrong2"},
  {"1NTResponseTwoLevelStrong2",                   kDecision, SlamZone,                     "NTRaise",                                   "1NTResponseTwoLevelStrong3"},
  {"1NTResponseTwoLevelStrong3",                   kDecision, OneSuited,                    "1NTResponseTwoLevelStrongAfterSingleSuit",  "1NTResponseTwoLevelStrong4"},
  {"1NTResponseTwoLevelStrongAfterSingleSuit",     kDecision, InterferenceStopped,          "2NT",                                       "1NTResponseTwoLevelStrongNoStopper"},
  {"1NTResponseTwoLevelStrongNoStopper",           kDecision, MajorTest,                    "1NTResponseTwoLevelStrongMakeCueBid",       "3NT"},
  {"1NTResponseTwoLevelStrong4",                   kDecision, TwoSuitedAboveOvercall,       "1NTResponseTwoLevelStrong5",                "3NT"},
  {"1NTResponseTwoLevelStrong5",                   kDecision, FourInEveryOtherSuit,         "1NTResponseHigherCueBid",                   "3NT"},
  {"bidTexas",                                     kLeaf,     BidTexas},
  {"1NTResponseBidThreeSuit",                      kLeaf,     BidThreeSuit},
  {"1NTResponseTwoLevelStrongMakeCueBid",          kLeaf,     CueBidInterference},
  {"1NTResponseHigherCueBid",                      kLeaf,     HigherCueBid},
  // Responder over a two-level overcall: invitational and weak hands
  {"1NTResponseTwoLevel2",                         kDecision, InvitationalWithFreeSuit,     "2NT",                                       "1NTResponseTwoLevel3"},
  {"1NTResponseTwoLevel3",                         kDecision, CheapCueTwoSuited,            "1NTResponseCheapCueBid",                    "1NTResponseTwoLevel4"},
  {"1NTResponseTwoLevel4",                         kDecision, CheapCueOneSuited,            "1NTResponseCheapCueBid",                    "1NTResponseTwoLevel5"},
  {"1NTResponseTwoLevel5",                         kDecision, Invitational,                 "1NTResponseTwoLevelInvitational",           "1NTResponseTwoLevelWeak"},
  {"1NTResponseTwoLevelInvitational",              kDecision, OneSuited,                    "1NTResponseTwoLevelInvitationalSimple",     "Dbl"},
  {"1NTResponseTwoLevelInvitationalSimple",        kDecision, InterferenceStopped,          "2NT",                                       "1NTResponseTwoLevelInvitationalUnstopped"},
  {"1NTResponseTwoLevelInvitationalUnstopped",     kDecision, MajorTest,                    "1NTResponseTwoLevelStrongMakeCueBid",       "1NTResponseTwoLevelInvitationalTryPenalty"},
  {"1NTResponseTwoLevelInvitationalTryPenalty",    kDecision, PenaltyDouble,                "Dbl",                                       "1NTResponseTwoLevelInvitationalTryDouble"},
  {"1NTResponseTwoLevelInvitationalTryDouble",     kDecision, ThreeInInterference,          "Dbl",                                       "3NT"},
  {"1NTResponseTwoLevelWeak",                      kDecision, WeakPenaltyDouble,            "Dbl",                                       "1NTResponseTwoLevelWeak2"},
  {"1NTResponseTwoLevelWeak2",                     kDecision, WeakWithFreeSuit,             "1NTResponseTwoLevelWeakWithSuit",           "Pass"},
  {"1NTResponseCheapCueBid",                       kLeaf,     CheapCueBid},
  {"1NTResponseTwoLevelWeakWithSuit",              kLeaf,     WeakWithSuit},
  // Responder over a 2NT overcall; the notrump raise
  {"1NTResponse2",                                 kDecision, Overcall2NT,                  "1NTResponseOver2NT",                        "1NTResponse3"},
  {"1NTResponseOver2NT",                           kDecision, NotrumpGame,                  "1NTResponseOver2NTStrong",                  "1NTResponseOver2NT2"},
  {"1NTResponseOver2NTStrong",                     kDecision, AnyFreeSuit,                  "1NTResponseOver2NTStrongWithSuit",          "1NTResponseOver2NTStrong2"},
  {"1NTResponseOver2NTStrong2",                    kDecision, SlamZone,                     "NTRaise",                                   "1NTResponseOver2NTStrong3"},
  {"1NTResponseOver2NTStrong3",                    kDecision, MinorsAndBothMajors,          "1NTResponseHigherCueBid",                   "3NT"},
  {"1NTResponseOver2NT2",                          kDecision, CheapCueOverMinors,           "1NTResponseCheapCueBid",                    "1NTResponseOver2NT3"},
  {"1NTResponseOver2NT3",                          kDecision, InvitationalHcp,              "Dbl",                                       "Pass"},
  {"1NTResponseOver2NTStrongWithSuit",             kLeaf,     Over2NTWithSuit},
  {"NTRaise",                                      kLeaf,     NTRaise},
  // Responder over a three-level overcall
  {"1NTResponse3",                                 kDecision, NaturalThreeLevel,            "1NTResponseThreeLevel",                     "1NTResponse4"},
  {"1NTResponseThreeLevel",                        kDecision, ThreeLevelGame,               "1NTResponseThreeLevelStrong",               "1NTResponseThreeLevel2"},
  {"1NTResponseThreeLevelStrong",                  kDecision, AnyBiddableSuit,              "1NTResponseBidThreeSuit",                   "1NTResponseThreeLevelStrong2"},
  {"1NTResponseThreeLevelStrong2",                 kDecision, SlamZone,                     "NTRaise",                                   "1NTResponseThreeLevelStrong3"},
  {"1NTResponseThreeLevelStrong3",                 kDecision, InterferenceStopped,          "3NT",                                       "1NTResponseThreeLevelStrong4"},
  {"1NTResponseThreeLevelStrong4",                 kDecision, SixCardMajor,                 "1NTResponseBidMajorGame",                   "1NTResponseThreeLevelStrong5"},
  {"1NTResponseThreeLevelStrong5",                 kDecision, SupportTest,                  "Dbl",                                       "3NT"},
  {"1NTResponseThreeLevel2",                       kDecision, MajorGameValues,              "1NTResponseBidMajorGame",                   "1NTResponseThreeLevel3"},
  {"1NTResponseThreeLevel3",                       kDecision, CompetitiveDouble,            "Dbl",                                       "Pass"},
  {"1NTResponse4",                                 kDecision, ArtificialThreeLevel,         "1NTResponseThreeLevelArtificial",           "dummy"},
  {"1NTResponseThreeLevelArtificial",              kDecision, MajorGameValues,              "1NTResponseBidMajorGame",                   "1NTResponseThreeLevelArtificial2"},
  {"1NTResponseThreeLevelArtificial2",             kDecision, ArtificialGame,               "1NTResponseThreeLevelArtificialStrong",     "Pass"},
  {"1NTResponseThreeLevelArtificialStrong",        kDecision, AnyBiddableSuit,              "1NTResponseBidThreeSuit",                   "1NTResponseThreeLevelArtificialStrong2"},
  {"1NTResponseThreeLevelArtificialStrong2",       kDecision, SlamZone,                     "NTRaise",                                   "1NTResponseThreeLevelArtificialStrong3"},
  {"1NTResponseThreeLevelArtificialStrong3",       kDecision, NotOneSuitedOrStopped,        "3NT",                                       "Dbl"},
  {"1NTResponseBidMajorGame",                      kLeaf,     BidMajorGame},
  // The 1NT bidder's rebid after the relay, 3NT, the fast cue bid or a double
  {"1NTOpenersRebid",                              kDecision, TwoLevelInterference,         "1NTOpenersRebidTwoLevel",                   "1NTOpenersRebid2"},
  {"1NTOpenersRebid2",                             kDecision, Interference2NT,              "1NTOpenersRebidAfter2NT",                   "1NTOpenersRebid3"},
  {"1NTOpenersRebid3",                             kDecision, PartnerDoubledThreeLevel,     "1NTOpenersRebidAfterThreeLevelDouble",      "dummy"},
  {"1NTOpenersRebidTwoLevel",                      kDecision, Partner2NT,                   "1NTOpenersRebidTwoLevelPassOr3C",           "1NTOpenersRebidTwoLevel2"},
  {"1NTOpenersRebidTwoLevel2",                     kDecision, Partner3NT,                   "1NTOpenersRebidTwoLevelPartner3NT",         "1NTOpenersRebidTwoLevel3"},
  {"1NTOpenersRebidTwoLevel3",                     kDecision, PartnerFastCueBid,            "1NTOpenersRebidTwoLevelPartnerCueBid",      "1NTOpenersRebidTwoLevel4"},
  {"1NTOpenersRebidTwoLevel4",                     kDecision, PartnerDouble,                "1NTOpenersRebidTwoLevelPartnerDouble",      "1NTOpenersRebidTwoLevel5"},
  {"1NTOpenersRebidTwoLevelPartnerDouble",         kDecision, OneSuited,                    "1NTOpenersRebidAfterSingleSuitedDouble",    "1NTOpenersRebidAfterTwoSuitedDouble"},
  {"1NTOpenersRebidTwoLevelPassOr3C",              kLeaf,     OpenerPassOr3C},
  {"1NTOpenersRebidTwoLevelPartner3NT",            kLeaf,     OpenerAfter3NT},
  {"1NTOpenersRebidTwoLevelPartnerCueBid",         kLeaf,     OpenerAfterCueBid},
  {"1NTOpenersRebidAfterSingleSuitedDouble",       kLeaf,     OpenerAfterSingleSuitedDouble},
  {"1NTOpenersRebidAfterTwoSuitedDouble",          kLeaf,     OpenerAfterTwoSuitedDouble},
  {"1NTOpenersRebidAfterThreeLevelDouble",         kLeaf,     OpenerAfterThreeLevelDouble},
  // The 1NT bidder's rebid after cue bids, three-level suits and a 2NT overcall
  {"1NTOpenersRebidTwoLevel5",                     kDecision, PartnerCheapCue,              "1NTOpenersRebidTwoLevelAfterCheapCueBid",   "1NTOpenersRebidTwoLevel6"},
  {"1NTOpenersRebidTwoLevel6",                     kDecision, PartnerHigherCue,             "1NTOpenersRebidTwoLevelAfterHigherCueBid",  "1NTOpenersRebidTwoLevel7"},
  {"1NTOpenersRebidTwoLevel7",                     kDecision, PartnerThreeSuit,             "1NTOpenersRebidTwoLevelAfterThreeSuit",     "dummy"},
  {"1NTOpenersRebidAfter2NT",                      kDecision, Partner3COverMinors,          "1NTOpenersRebidTwoLevelAfterCheapCueBid",   "1NTOpenersRebidAfter2NT2"},
  {"1NTOpenersRebidAfter2NT2",                     kDecision, Partner3DOverMinors,          "1NTOpenersRebidTwoLevelAfterHigherCueBid",  "1NTOpenersRebidAfter2NT3"},
  {"1NTOpenersRebidAfter2NT3",                     kDecision, PartnerDouble,                "1NTOpenersRebidAfterTwoSuitedDouble",       "dummy"},
  {"1NTOpenersRebidTwoLevelAfterCheapCueBid",      kLeaf,     OpenerAfterCheapCue},
  {"1NTOpenersRebidTwoLevelAfterHigherCueBid",     kLeaf,     OpenerAfterHigherCue},
  {"1NTOpenersRebidTwoLevelAfterThreeSuit",        kLeaf,     OpenerAfterThreeSuit},
  // Responder's rebid and the 1NT bidder's second rebid
  {"1NTRespondersRebid",                           kDecision, RhoBidAgain,                  "1NTRespondersRebidWithInterference",        "1NTRespondersRebid2"},
  {"1NTRespondersRebid2",                          kDecision, TwoLevelGame,                 "1NTRespondersRebidStrong",                  "1NTRespondersRebid3"},
  {"1NTRespondersRebid3",                          kDecision, ResponderInvitation,          "1NTRespondersRebidInvitational",            "1NTRespondersRebidWeak"},
  {"1NTRespondersRebidWithInterference",           kLeaf,     ResponderOverInterference},
  {"1NTRespondersRebidStrong",                     kLeaf,     ResponderStrong},
  {"1NTRespondersRebidInvitational",               kLeaf,     ResponderInvitational},
  {"1NTRespondersRebidWeak",                       kLeaf,     ResponderWeak},
  {"1NTOpenersSecondRebid",                        kLeaf,     OpenerSecondRebid},
  // The terminal nodes
  {"slamFlowchart",                                kSwitch,   "Slam"},
  {"dummy",                                        kConstant, PASS},
  {"2NT",                                          kConstant, ChartBid(2, NOTRUMP)},
  {"3NT",                                          kConstant, ChartBid(3, NOTRUMP)},
  {"Dbl",                                          kConstant, DOUBLE},
  {"Pass",                                         kConstant, PASS},
};
// clang-format on

const ChartGraph<LebenCompute>& Graph() {
  // The function-local static builds the graph on the first call and reuses it afterwards. Control
  // moves through the table by name: a decision row names one row for yes and one for no, and a
  // name may point forward, as "2NT" does from the weak-two rows to the terminal rows. When
  // partner's 1NT is overcalled at the two level and InvitationalWithFreeSuit is the first hand
  // test to hold, the path is RootNode, 1NTResponseCheckTexas, 1NTResponse, 1NTResponseTwoLevel,
  // 1NTResponseTwoLevel2, 2NT. Renaming a row therefore means renaming it in the rows that point
  // to it.
  static const ChartGraph<LebenCompute> graph("Leben", kNodes);
  // Static storage keeps this reference valid after the call. Rows are shared between branches, so
  // an edit to one can change several paths: NTRaise is the yes side of SlamZone in four places,
  // and 1NTResponseHigherCueBid serves both two-level and 2NT overcalls. The root chain asks about
  // a 1NT of our side before it asks about a double, from the latest call backwards, and when its
  // seven tests fail it ends at dummy.
  return graph;
}

}  // namespace
}  // namespace leben

// Reads the same graph object that is registered, and builds it if registration has not run yet,
// so the shapes cannot differ from the registered table. In a list of unreached nodes, "dummy" and
// "Pass" mean different things although both give PASS: dummy is where a chain of auction tests
// ends without a match, while Pass is where a hand test has decided against bidding.
const std::vector<ChartNodeShape>& LebenChartShapes() { return leben::Graph().mShapes(); }

// Joins the side that picks calls to the side that explains them. Interpret does not read the node
// table, so the two agree only if they are edited together. For example, an advancer with a higher
// four-card suit bids it at once below 6 points, goes to 2NT up to 9, and comes back to 2NT from
// 16. AfterRelayCompleted mirrors this: a suit above the weak two shows 6 to 9, and the cue bid
// shows 16 or more. Moving UpTo9 or AtLeast16 in the table without those ranges would make partner
// misread the hand.
void RegisterLebenChart() {
  // The definition is static so that it outlives this function, whatever the registry keeps of it.
  // Evaluating leben::Graph() in the initialiser completes the graph before the definition, and
  // since statics are destroyed in reverse order, the graph also outlives the definition at
  // program exit.
  static const ChartDefinition<LebenContext, LebenCompute> chart{"Leben", leben::Applies, leben::Interpret,
                                                                 leben::Graph(), leben::kHandsOver};
  // The definition is built once, but this line runs on every call of the function, so a second
  // call would pass the same object to the registry again.
  RegisterChart(chart);
}
