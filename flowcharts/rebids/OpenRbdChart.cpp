// The node table of the opener's-rebid tree and the chart's registration.

#include "bidding/ChartRegistration.h"
#include "flowcharts/rebids/LebenCharts.h"
#include "flowcharts/rebids/OpenRbdCharts.h"
#include "flowcharts/rebids/OpenRbdInterpret.h"
#include "flowcharts/rebids/OpenRbdShared.h"
#include "flowcharts/rebids/OpenRbdTree.h"

namespace openrbd {
namespace {

using namespace tree;

// clang-format off
const ChartNode<OpenRbdCompute> kNodes[] = {
  // name                                          kind       test / leaf / call / target         yes                                  no
  // The root and the sorting by opening
  {"RootNode",                                     kDecision, OpponentHasCalled,                  "TrySupportDouble",                  "Try1NT"},
  {"Try1NT",                                       kDecision, Opened1NT,                          "Rebid1NT",                          "Try2NT"},
  {"Try2NT",                                       kDecision, Opened2NT,                          "Rebid2NT",                          "Try3NT"},
  {"Try3NT",                                       kDecision, Opened3NT,                          "CheckGambling",                     "CheckBenjamin"},
  {"CheckBenjamin",                                kDecision, BenjaminTwo,                        "Benjamin1",                         "Try2CStrong"},
  {"Try2CStrong",                                  kDecision, StrongTwoClubs,                     "DorviRebid2CStrong",                "Try2Multi"},
  {"Try2Multi",                                    kDecision, MultiTwoDiamonds,                   "MultiRebid",                        "Try2Weak"},
  {"Try2Weak",                                     kDecision, WeakTwoOpening,                     "Rebid2Weak",                        "IfPartnerBidGame"},
  // After a notrump opening
  {"Rebid1NT",                                     kLeaf,     Rebid1NT},
  {"Rebid2NT",                                     kLeaf,     Rebid2NT},
  {"CheckGambling",                                kDecision, AcolOrLaMajeure,                    "Gambling3NT",                       "Rebid3NT"},
  {"Rebid3NT",                                     kDecision, SlamAfter3NT,                       "SwitchToSlam",                      "Rebid3NTA"},
  {"Rebid3NTA",                                    kLeaf,     Rebid3NTA},
  {"Gambling3NT",                                  kLeaf,     Gambling3NT},
  // After a Benjamin two-bid
  {"Benjamin1",                                    kDecision, LaMajeure,                          "BenjaminLM5e",                      "BenjaminAcol"},
  {"BenjaminLM5e",                                 kDecision, Opened2C,                           "BenjaminLM5e2C",                    "BenjaminLM5e2D"},
  {"BenjaminLM5e2C",                               kLeaf,     BenjaminLM5e2C},
  {"BenjaminLM5e2D",                               kLeaf,     BenjaminLM5e2D},
  {"BenjaminAcol",                                 kLeaf,     BenjaminAcol},
  // After a strong two clubs
  {"DorviRebid2CStrong",                           kDecision, ArtificialAnswer,                   "DorviRebid2CArtificial",            "Rebid2CStrong"},
  {"DorviRebid2CArtificial",                       kDecision, BalancedNoMajor,                    "DorviRebid2CBalanced",              "DorviRebid2CArtificial2"},
  // Always no: its yes side is never taken.
  {"DorviRebid2CArtificial2",                      kDecision, Never,                              "DorviRebid2CArtificial3",           "DorviRebid2CArtificial3"},
  {"DorviRebid2CBalanced",                         kLeaf,     DorviRebid2CBalanced},
  {"DorviRebid2CArtificial3",                      kLeaf,     DorviRebid2CArtificial3},
  {"Rebid2CStrong",                                kLeaf,     Rebid2CStrong},
  // After a Multi two diamonds
  {"MultiRebid",                                   kDecision, Partner4C,                          "MultiRebid2",                       "MultiRebid3"},
  {"MultiRebid3",                                  kDecision, Partner4D,                          "MultiRebid4",                       "MultiRebid5"},
  {"MultiRebid5",                                  kDecision, Partner2NT,                         "MultiRebid6",                       "MultiRebid7"},
  {"MultiRebid7",                                  kDecision, Partner2S,                          "MultiRebid8",                       "MultiRebid9"},
  {"MultiRebid9",                                  kDecision, Partner2H,                          "MultiRebid10",                      "SwitchToWhenPartnerHasBid"},
  {"MultiRebid2",                                  kLeaf,     MultiRebid2},
  {"MultiRebid4",                                  kLeaf,     MultiRebid4},
  {"MultiRebid6",                                  kLeaf,     MultiRebid6},
  {"MultiRebid8",                                  kLeaf,     MultiRebid8},
  {"MultiRebid10",                                 kLeaf,     MultiRebid10},
  // After a weak two-bid
  {"Rebid2Weak",                                   kDecision, OpenedFourthSeat,                   "DorviRebidWeak2FourthSeat",         "CheckMcCabeRebid"},
  {"CheckMcCabeRebid",                             kDecision, McCabeAuction,                      "McCabeRebid",                       "Rebid2Weak2"},
  {"DorviRebidWeak2FourthSeat",                    kDecision, RaisedOverSilence,                  "DorviRebidWeak2FourthSeatInvitationalRaise", "DorviRebidWeak2FourthSeat2"},
  {"DorviRebidWeak2FourthSeat2",                   kDecision, FourthSeatDiamondsAnswered,         "DorviRebidWeak2FourthSeatInviational", "SwitchToWhenPartnerHasBid"},
  {"McCabeRebid",                                  kLeaf,     McCabeRebid},
  {"DorviRebidWeak2FourthSeatInvitationalRaise",   kLeaf,     FourthSeatRaise},
  {"DorviRebidWeak2FourthSeatInviational",         kLeaf,     FourthSeatDiamonds},
  {"Rebid2Weak2",                                  kLeaf,     Rebid2Weak2},
  // Competition: doubles and hand-overs
  {"TrySupportDouble",                             kDecision, SupportDoubleAuction,               "MakeSupportDouble",                 "TryPenaltyDouble"},
  {"TryPenaltyDouble",                             kDecision, PartnersPenaltyDoubleStands,        "Pass",                              "TryToWhenPartnerHasPassed"},
  {"TryToWhenPartnerHasPassed",                    kDecision, PartnerPassed,                      "SwitchToWhenPartnerHasPassed",      "CheckInterferedWJS"},
  {"CheckInterferedWJS",                           kDecision, WeakJumpShiftInCompetition,         "WeakJumpShift",                     "TryToForcingBid"},
  {"TryToForcingBid",                              kDecision, PartnerForced,                      "SwitchToForcingBid",                "TryToWhenPartnerHasBid"},
  {"TryToWhenPartnerHasBid",                       kDecision, InvertedMinorRaiseAuction,          "InvertedMinorRaise",                "TryNegativeDouble"},
  {"TryNegativeDouble",                            kDecision, LaMajeureSupportDouble,             "Dbl",                               "CheckMaximalOvercallDouble"},
  {"CheckMaximalOvercallDouble",                   kDecision, MaximalOvercallDoubleAuction,       "MaximalOvercallDouble",             "CheckShortSuitGameTries"},
  {"MakeSupportDouble",                            kLeaf,     MakeSupportDouble},
  {"MaximalOvercallDouble",                        kLeaf,     MaximalOvercallDouble},
  // Competition: game tries and preemptive reraises
  {"CheckShortSuitGameTries",                      kDecision, ShortSuitTry,                       "ShortSuitGameTries",                "CheckHelpSuitGameTries"},
  {"CheckHelpSuitGameTries",                       kDecision, HelpSuitTry,                        "HelpSuitGameTry",                   "CheckPreemptiveReraises"},
  {"CheckPreemptiveReraises",                      kDecision, PreemptiveReraisesAfterRaise,       "PreemptiveReraises",                "OldTryToWhenPartnerHasBid"},
  {"ShortSuitGameTries",                           kLeaf,     ShortSuitGameTries},
  {"HelpSuitGameTry",                              kLeaf,     HelpSuitGameTry},
  {"PreemptiveReraises",                           kLeaf,     PreemptiveReraises},
  // Switches and the partner-has-bid branch
  {"SwitchToWhenPartnerHasBid",                    kSwitch,   "Constr1"},
  {"SwitchToWhenPartnerHasPassed",                 kSwitch,   "Solo"},
  {"SwitchToForcingBid",                           kSwitch,   "Forced"},
  {"SwitchToSlam",                                 kSwitch,   "Slam"},
  {"OldTryToWhenPartnerHasBid",                    kDecision, PartnerHasBidOrSpades,              "VeryCheapBidInComp",                "Try1NT"},
  {"VeryCheapBidInComp",                           kDecision, SpadeSpecial,                       "BidSpades",                         "SwitchToWhenPartnerHasBid"},
  {"BidSpades",                                    kLeaf,     BidSpades},
  // Partner bid game, strong twos, Jacoby 2NT and Bergen raises
  {"IfPartnerBidGame",                             kDecision, PartnerBidGameTest,                 "PartnerBidGame",                    "IfStrongTwo"},
  // Always no: it only leads on to the slam test.
  {"PartnerBidGame",                               kDecision, Never,                              "PartnerBidGame2",                   "PartnerBidGame2"},
  {"PartnerBidGame2",                              kDecision, SlamValuesOrSlamAsk,                "SwitchToSlam",                      "Pass"},
  {"IfStrongTwo",                                  kDecision, StrongTwoOpening,                   "StrongTwo",                         "IfJacoby2NT"},
  {"StrongTwo",                                    kDecision, StrongTwoRebidFound,                "RebidStrongTwo",                    "SwitchToSlam"},
  {"RebidStrongTwo",                               kLeaf,     RebidStrongTwo},
  {"IfJacoby2NT",                                  kDecision, Jacoby2NTAuction,                   "Jacoby2NT",                         "IfPartnerBergenRaise"},
  {"Jacoby2NT",                                    kLeaf,     Jacoby2NT},
  {"IfPartnerBergenRaise",                         kDecision, BergenRaiseCode,                    "BergenRaiseCheckSingleton",         "IfPartnerRaised"},
  {"BergenRaiseCheckSingleton",                    kDecision, ThreeOfOtherMajor,                  "BergenRaiseShowingSingleton",       "BergenRaiseCheckSlam"},
  {"BergenRaiseCheckSlam",                         kDecision, CombinedSlamPoints,                 "SwitchToSlam",                      "BergenRaise"},
  {"BergenRaiseShowingSingleton",                  kLeaf,     BergenRaiseShowingSingleton},
  {"BergenRaise",                                  kLeaf,     BergenRaise},
  // Partner raised my suit
  {"IfPartnerRaised",                              kDecision, PartnerRaisedMySuit,                "PartnerRaised",                     "IfPartnerBid2NT"},
  {"PartnerRaised",                                kDecision, MajorSuitOpened,                    "MajorRaise",                        "CheckInvertedMinorRaise"},
  {"CheckInvertedMinorRaise",                      kDecision, InvertedMinorRaiseAuction,          "InvertedMinorRaise",                "SwitchToWhenPartnerHasBid"},
  {"MajorRaise",                                   kDecision, RaiseToTwo,                         "CheckSingleRaiseShortSuitGameTries", "DoubleRaise"},
  {"CheckSingleRaiseShortSuitGameTries",           kDecision, ShortSuitTry,                       "ShortSuitGameTries",                "CheckSingleRaiseHelpSuitGameTries"},
  {"CheckSingleRaiseHelpSuitGameTries",            kDecision, HelpSuitTry,                        "HelpSuitGameTry",                   "CheckSingleRaisePreemptive"},
  {"CheckSingleRaisePreemptive",                   kDecision, PreemptiveReraisesOn,               "PreemptiveReraises",                "SingleRaise"},
  {"DoubleRaise",                                  kDecision, LimitDoubleRaise,                   "CheckMatheAskingBid",               "ForcingRaise"},
  {"CheckMatheAskingBid",                          kDecision, MatheAsk,                           "MatheAskingBid",                    "LimitRaise"},
  {"LimitRaise",                                   kDecision, SlamValues,                         "SwitchToSlam",                      "OldLimitRaise"},
  {"ForcingRaise",                                 kDecision, NineteenPoints,                     "SwitchToSlam",                      "RaiseToGame"},
  {"MatheAskingBid",                               kLeaf,     MatheAskingBid},
  {"RaiseToGame",                                  kLeaf,     RaiseToGame},
  {"SingleRaise",                                  kLeaf,     SingleRaise},
  {"OldLimitRaise",                                kLeaf,     OldLimitRaise},
  // Inverted minor raises: the strong single raise
  {"InvertedMinorRaise",                           kDecision, SingleMinorRaise,                   "StrongIMR",                         "WeakIMR"},
  {"StrongIMR",                                    kDecision, RhoCalled,                          "StrongIMROver1",                    "StrongIMR1"},
  {"StrongIMR1",                                   kDecision, MinimumForRaise,                    "StrongIMRWeak",                     "StrongIMR2"},
  {"StrongIMR2",                                   kDecision, StrongNotrump,                      "3NT",                               "StrongIMR3"},
  {"StrongIMR3",                                   kDecision, ThreeCardMinor,                     "2NT",                               "StrongIMRNewSuit"},
  {"StrongIMROver1",                               kDecision, MinimumForRaise,                    "Pass",                              "StrongIMROver2"},
  {"StrongIMROver2",                               kDecision, RhoDoubled,                         "StrongIMRDoubled",                  "StrongIMROver3"},
  {"StrongIMROver3",                               kDecision, PenaltyDoubleTest,                  "Dbl",                               "StrongIMROver4"},
  {"StrongIMROver4",                               kDecision, StrongNotrumpOverCall,              "3NT",                               "StrongIMROver5"},
  {"StrongIMROver5",                               kDecision, TwoNotrumpOverCall,                 "2NT",                               "StrongIMROver6"},
  {"StrongIMRDoubled",                             kDecision, StrongRaiseRedouble,                "Rdbl",                              "StrongIMROver4"},
  {"StrongIMRWeak",                                kLeaf,     StrongIMRWeak},
  {"StrongIMRNewSuit",                             kLeaf,     StrongIMRNewSuit},
  {"StrongIMROver6",                               kLeaf,     StrongIMROver6},
  // Inverted minor raises: the weak jump raise
  {"WeakIMR",                                      kDecision, RhoCalled,                          "WeakIMROver1",                      "WeakIMR1"},
  {"WeakIMR1",                                     kDecision, WeakRaiseNotrump,                   "3NT",                               "WeakIMR2"},
  {"WeakIMR2",                                     kDecision, TwentyPoints,                       "WeakIMRNewSuit",                    "WeakIMR3"},
  {"WeakIMR3",                                     kDecision, FiveCardMinor,                      "WeakIMRPreempt",                    "Pass"},
  {"WeakIMROver1",                                 kDecision, RhoDoubled,                         "WeakIMRDoubled",                    "WeakIMROver2"},
  {"WeakIMROver2",                                 kDecision, PenaltyDoubleTest,                  "Dbl",                               "WeakIMROver3"},
  {"WeakIMROver3",                                 kDecision, WeakRaiseNotrumpOverCall,           "3NT",                               "WeakIMROver4"},
  {"WeakIMROver4",                                 kDecision, TwentyPoints,                       "WeakIMROverStrong",                 "WeakIMROver5"},
  {"WeakIMROver5",                                 kDecision, FiveCardMinor,                      "WeakIMRPreempt",                    "Pass"},
  {"WeakIMRDoubled",                               kDecision, WeakRaiseRedouble,                  "Rdbl",                              "WeakIMROver3"},
  {"WeakIMRNewSuit",                               kLeaf,     WeakIMRNewSuit},
  {"WeakIMRPreempt",                               kLeaf,     WeakIMRPreempt},
  {"WeakIMROverStrong",                            kLeaf,     WeakIMROverStrong},
  // After a 2NT or splinter response
  {"IfPartnerBid2NT",                              kDecision, PartnerBid2NTTest,                  "PartnerBid2NT",                     "CheckSplinter"},
  {"CheckSplinter",                                kDecision, SplinterCode,                       "PartnerSplintered",                 "CheckInvJumpShift"},
  {"PartnerSplintered",                            kDecision, SplinterSlamTest,                   "SwitchToSlam",                      "PartnerSplinteredSignOff"},
  {"PartnerSplinteredSignOff",                     kLeaf,     PartnerSplinteredSignOff},
  {"PartnerBid2NT",                                kLeaf,     PartnerBid2NT},
  // After a jump shift
  {"CheckInvJumpShift",                            kDecision, InvitationalJump,                   "InvJumpShiftResponse",              "IfJumpShift"},
  {"IfJumpShift",                                  kDecision, JumpResponse,                       "CheckWJS",                          "IfPartnerBid1NT"},
  {"CheckWJS",                                     kDecision, WeakJumpShiftCode,                  "WeakJumpShift",                     "JumpShift"},
  {"WeakJumpShift",                                kDecision, MajorJump,                          "MajorJumpShift",                    "MinorJumpShift"},
  {"InvJumpShiftResponse",                         kLeaf,     InvJumpShiftResponse},
  {"JumpShift",                                    kLeaf,     JumpShift},
  {"MajorJumpShift",                               kLeaf,     MajorJumpShift},
  {"MinorJumpShift",                               kLeaf,     MinorJumpShift},
  // After a 1NT response, and the La Majeure one-over-one rebid
  {"IfPartnerBid1NT",                              kDecision, Partner1NT,                         "PartnerBid1NT",                     "If1SuitOver1Suit"},
  {"If1SuitOver1Suit",                             kDecision, OneOverOne,                         "1SuitOver1Suit",                    "If2SuitOver1Suit"},
  {"1SuitOver1Suit",                               kDecision, LaMajeureSystem,                    "1SuitOver1SuitLMC",                 "BrokenDown1SuitOver1Suit"},
  {"PartnerBid1NT",                                kLeaf,     PartnerBid1NT},
  {"1SuitOver1SuitLMC",                            kLeaf,     OneSuitOverOneSuitLMC},
  // After a one-over-one response: major fit, notrump jump, new majors
  {"BrokenDown1SuitOver1Suit",                     kDecision, MajorFit,                           "1SuitOver1SuitMajorFit",            "BrokenDown1SuitOver1SuitNode2"},
  {"BrokenDown1SuitOver1SuitNode2",                kDecision, TwoNotrumpJump,                     "2NT",                               "BrokenDown1SuitOver1SuitNode3"},
  {"BrokenDown1SuitOver1SuitNode3",                kDecision, OneLevelMajorTest,                  "1SuitOver1Suit4CardMajor",          "BrokenDown1SuitOver1SuitNode4"},
  {"BrokenDown1SuitOver1SuitNode4",                kDecision, ReverseTest,                        "1SuitOver1SuitReverse",             "BrokenDown1SuitOver1SuitNode5"},
  {"BrokenDown1SuitOver1SuitNode5",                kDecision, SixCardMajor,                       "1SuitOver1SuitRebidHearts",         "BrokenDown1SuitOver1SuitNode6"},
  {"BrokenDown1SuitOver1SuitNode6",                kDecision, Strong2NTRebid,                     "2NT",                               "BrokenDown1SuitOver1SuitNode7"},
  {"1SuitOver1SuitMajorFit",                       kLeaf,     OneSuitOverOneSuitMajorFit},
  {"1SuitOver1Suit4CardMajor",                     kLeaf,     OneSuitOverOneSuit4CardMajor},
  {"1SuitOver1SuitReverse",                        kLeaf,     OneSuitOverOneSuitReverse},
  {"1SuitOver1SuitRebidHearts",                    kLeaf,     OneSuitOverOneSuitRebidHearts},
  // After a one-over-one response: minor suits and notrump
  {"BrokenDown1SuitOver1SuitNode7",                kDecision, PartnersMinorFit,                   "1SuitOver1SuitDiamondRaise",        "BrokenDown1SuitOver1SuitNode8"},
  {"BrokenDown1SuitOver1SuitNode8",                kDecision, MinorJumpShiftTest,                 "1SuitOver1SuitMinorJS",             "BrokenDown1SuitOver1SuitNode9"},
  {"BrokenDown1SuitOver1SuitNode9",                kDecision, SixCardSuit,                        "1SuitOver1SuitSixCardMinor",        "BrokenDown1SuitOver1SuitNode10"},
  {"BrokenDown1SuitOver1SuitNode10",               kDecision, DiamondReverse,                     "2D",                                "BrokenDown1SuitOver1SuitNode11"},
  {"BrokenDown1SuitOver1SuitNode11",               kDecision, NotrumpRebidTest,                   "1SuitOver1SuitNTRebid",             "BrokenDown1SuitOver1SuitNode12"},
  {"BrokenDown1SuitOver1SuitNode12",               kDecision, UnbidMinorTest,                     "1SuitOver1SuitUnbidMinor",          "BrokenDown1SuitOver1SuitNode13"},
  {"1SuitOver1SuitDiamondRaise",                   kLeaf,     OneSuitOverOneSuitDiamondRaise},
  {"1SuitOver1SuitMinorJS",                        kLeaf,     OneSuitOverOneSuitMinorJS},
  {"1SuitOver1SuitSixCardMinor",                   kLeaf,     OneSuitOverOneSuitSixCardMinor},
  {"1SuitOver1SuitNTRebid",                        kLeaf,     OneSuitOverOneSuitNTRebid},
  {"1SuitOver1SuitUnbidMinor",                     kLeaf,     OneSuitOverOneSuitUnbidMinor},
  {"BrokenDown1SuitOver1SuitNode13",               kLeaf,     EndOfOneOverOneChain},
  // After a two-over-one response
  {"If2SuitOver1Suit",                             kDecision, TwoOverOne,                         "2SuitOver1Suit",                    "IfNewSuitOverPreempt"},
  {"2SuitOver1Suit",                               kLeaf,     TwoSuitOverOneSuit},
  // After a new suit over a three-level preempt
  {"IfNewSuitOverPreempt",                         kDecision, NewSuitOverPreempt,                 "NewSuitOverPreempt",                "Pass"},
  {"NewSuitOverPreempt",                           kLeaf,     AnswerNewSuitOverPreempt},
  // Shared leaves
  {"Pass",                                         kConstant, PASS},
  {"Dbl",                                          kConstant, DOUBLE},
  {"Rdbl",                                         kConstant, REDOUBLE},
  {"2NT",                                          kConstant, ChartBid(2, NOTRUMP)},
  {"3NT",                                          kConstant, ChartBid(3, NOTRUMP)},
  {"2D",                                           kConstant, ChartBid(2, DIAMONDS)},
};
// clang-format on

const ChartGraph<OpenRbdCompute>& Graph() {
  // Rows refer to each other by name, and a yes or no target may stand further down the table than
  // the row that uses it, so the graph takes the whole array at once. A target must match its row
  // letter for letter: DorviRebidWeak2FourthSeatInviational is spelled that way both in the
  // decision leading to it and in its own leaf row, and changing one alone breaks the link. The
  // targets of the kSwitch rows, such as Constr1 or Slam, name no row in this table. The local
  // static is built on the first call, once only, even when several threads arrive together.
  static const ChartGraph<OpenRbdCompute> graph("OpenRbd", kNodes);
  // The graph is not a strict tree, so a change to one row can affect several paths.
  // InvertedMinorRaise is reached from TryToWhenPartnerHasBid in competition and from
  // CheckInvertedMinorRaise after a raise, and its two sides then split again on RhoCalled. The
  // competitive branch can also rejoin the sorting by opening: when OldTryToWhenPartnerHasBid
  // answers no, the walk goes on at Try1NT, just as it does when RootNode answers no. No path
  // returns to a row it has already passed, and a new link has to keep it that way or a walk could
  // go round without end.
  return graph;
}

}  // namespace
}  // namespace openrbd

// The reference points at data reached through the function-local static graph, which lasts until
// the program exits, so callers can use it without owning or freeing anything. The call does not
// depend on registration: if the graph does not exist yet, Graph() builds it here, and
// RegisterOpenRbdChart later picks up that same object. Graph() sits in an unnamed namespace
// inside openrbd, so the qualified name works in this source file but not from others, which makes
// this function their way to the shapes.
const std::vector<ChartNodeShape>& OpenRbdChartShapes() { return openrbd::Graph().mShapes(); }

// The chart registered here asks its questions in a fixed order, and the first yes takes the walk
// out of the chain, so specific tests must stay ahead of general ones. IfJacoby2NT comes before
// IfPartnerBid2NT, and CheckInvJumpShift before IfJumpShift; swapping either pair would let the
// broader test catch auctions meant for the narrower one. For an auction that answers no from
// RootNode through Try2Weak and then at every test from IfPartnerBidGame down to
// IfNewSuitOverPreempt, the walk ends at the constant Pass.
void RegisterOpenRbdChart() {
  // The definition is static so that it outlives this call, and any reference or pointer kept to
  // it stays valid. Its second type argument, OpenRbdCompute, is the type the graph is built on,
  // so the tests and leaves in the table and this definition have to agree on it. The chart name
  // is written twice, here and in Graph(), and both must change together. Evaluating
  // openrbd::Graph() finishes building the graph before the definition itself is complete; static
  // objects are destroyed in reverse order, so at exit the graph is still there while the
  // definition is being destroyed.
  static const ChartDefinition<OpenRbdContext, OpenRbdCompute> chart{"OpenRbd", openrbd::Applies, openrbd::Interpret,
                                                                     openrbd::Graph(), openrbd::kHandsOver};
  // This comes last so that only a complete definition, with its graph already built, is passed
  // on; if building either one throws, this line is not reached and the next call starts the
  // unfinished part again. The static guards the construction and not this line: a second call to
  // the function reuses the same definition but still calls RegisterChart with it once more.
  RegisterChart(chart);
}

// This is the single entry point for the four rebid charts, so start-up code can make one call
// instead of knowing each chart. The calls run one after another in the order written, and an
// exception from one leaves the later charts unregistered while the earlier calls have already
// taken effect. A further chart of this group needs its own line here.
void RegisterRebidCharts() {
  // No static initialiser in this source file registers the opener's chart, so it depends on an
  // explicit call such as this one. If nothing has asked for the shapes before, this is also the
  // moment when the whole node table is turned into a graph, and so when that cost is paid.
  RegisterOpenRbdChart();
  RegisterReverseChart();
  RegisterJacobyChart();
  RegisterLebenChart();
}
