// The slam tree: the root hands partner's asks to the chart of conventional answers, then the
// doubled fit, Gerber, the best contract once enough is known, the grand slam force, the
// voluntary five of a major, the control ask, the cue bids and Blackwood with the contract
// leaves after them; and the chart's registration.

#include "bidding/ChartRegistration.h"
#include "flowcharts/slam/SlamCharts.h"
#include "flowcharts/slam/SlamNodes.h"

namespace slam {
namespace {

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // The root, Gerber and the best contract.
  {"RootNode",                kDecision, RootNode,                "ConvrespFlowchart",       "OldRoot"},
  {"OldRoot",                 kDecision, OldRoot,                 "Pass",                    "UseGerber"},
  {"UseGerber",               kDecision, UseGerber,               "GerberYet",               "DorviCheckBlackwoodYet"},
  {"GerberYet",               kDecision, GerberYet,               "GerberUsed",              "GerberUnused"},
  {"GerberUnused",            kDecision, GerberUnused,            "BlackwoodImpossible",     "4C"},
  {"GerberUsed",              kDecision, GerberUsed,              "GerberAllAces",           "AceMissing"},
  {"GerberAllAces",           kDecision, GerberAllAces,           "GerberForKings",          "BidSix"},
  {"GerberForKings",          kDecision, GerberForKings,          "KingsKnown",              "5C"},
  // Never holds: its yes branch is kept for the chart's shape only.
  {"DorviCheckBlackwoodYet",  kDecision, Never,                   "BlackwoodYet",            "Undoubled"},
  {"Undoubled",               kDecision, Undoubled,               "KnowBest",                "CheckGrandSlamForce"},
  {"KnowBest",                kLeaf,     KnowBest},
  // The grand slam force, the voluntary five of a major, the control ask.
  {"CheckGrandSlamForce",     kDecision, CheckGrandSlamForce,     "BidGrandSlamForce",       "CheckVoluntaryFiveMajor"},
  {"BidGrandSlamForce",       kConstant, k5NT},
  {"CheckVoluntaryFiveMajor", kDecision, CheckVoluntaryFiveMajor, "VoluntaryFiveMajor",      "CheckControlAsk"},
  {"VoluntaryFiveMajor",      kLeaf,     VoluntaryFiveMajor},
  {"CheckControlAsk",         kDecision, CheckControlAsk,         "ControlAsk",              "CheckAlreadyCuebid"},
  {"ControlAsk",              kLeaf,     ControlAsk},
  // Continuing the cue bidding.
  {"CheckAlreadyCuebid",      kDecision, CheckAlreadyCuebid,      "CheckContinueCuebidding", "TryCuebid"},
  {"CheckContinueCuebidding", kDecision, CheckContinueCuebidding, "DorviCheapestCuebid",     "CheckTemporizeTrump"},
  // Never holds: both branches lead to the same leaf.
  {"DorviCheapestCuebid",     kDecision, Never,                   "CheapestCuebid",          "CheapestCuebid"},
  {"CheckTemporizeTrump",     kDecision, CheckTemporizeTrump,     "TemporizeTrump",          "CheckStrongCuebid"},
  {"CheckStrongCuebid",       kDecision, CheckStrongCuebid,       "DorviCheapestCuebid",     "BidTrumpAfterCuebid"},
  {"CheapestCuebid",          kLeaf,     CheapestCuebid},
  {"TemporizeTrump",          kLeaf,     TemporizeTrump},
  {"BidTrumpAfterCuebid",     kLeaf,     BidTrumpAfterCuebid},
  // Starting the cue bidding.
  {"TryCuebid",               kDecision, TryCuebid,               "InitialCheapestCuebid",   "BlackwoodYet"},
  {"InitialCheapestCuebid",   kLeaf,     InitialCheapestCuebid},
  // Blackwood and key cards.
  {"BlackwoodYet",            kDecision, BlackwoodYet,            "SomeBlackwoodUsed",       "BlackwoodUnused"},
  {"SomeBlackwoodUsed",       kDecision, SomeBlackwoodUsed,       "RKCBlackwoodUsed",        "BlackwoodUsed"},
  {"RKCBlackwoodUsed",        kDecision, RKCBlackwoodUsed,        "AllKeycards",             "KeycardMissing"},
  {"AllKeycards",             kDecision, AllKeycards,             "RKCBlackwoodForKings",    "BidSix"},
  {"RKCBlackwoodForKings",    kDecision, KingAskMade,             "RKCKingsKnown",           "5NTBiddable"},
  {"5NTBiddable",             kDecision, FiveNTBiddable,          "BidSeven",                "5NT"},
  {"RKCKingsKnown",           kDecision, RKCKingsKnown,           "BidSeven",                "BidSix"},
  {"KeycardMissing",          kDecision, KeycardMissing,          "BidSix",                  "SignOff"},
  {"BlackwoodUnused",         kDecision, BlackwoodUnused,         "BlackwoodImpossible",     "CheckTrumpSuit"},
  {"CheckTrumpSuit",          kDecision, CheckTrumpSuit,          "4NT",                     "BlackwoodImpossible"},
  {"BlackwoodUsed",           kDecision, BlackwoodUsed,           "AllAces",                 "AceMissing"},
  {"AllAces",                 kDecision, AllAces,                 "BlackwoodForKings",       "BidSix"},
  {"BlackwoodForKings",       kDecision, KingAskMade,             "KingsKnown",              "5NTBiddable"},
  {"KingsKnown",              kDecision, KingsKnown,              "BidSeven",                "BidSix"},
  {"AceMissing",              kDecision, AceMissing,              "BidSix",                  "SignOff"},
  // The contract leaves and the constant calls.
  {"BidSix",                  kLeaf,     BidSix},
  {"BidSeven",                kLeaf,     BidSeven},
  {"SignOff",                 kLeaf,     SignOff},
  {"BlackwoodImpossible",     kLeaf,     BlackwoodImpossible},
  {"ConvrespFlowchart",       kSwitch,   "Convresp"},
  {"Pass",                    kConstant, PASS},
  {"4C",                      kConstant, k4C},
  {"5C",                      kConstant, k5C},
  {"4NT",                     kConstant, k4NT},
  {"5NT",                     kConstant, k5NT},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("Slam", kNodes);
  return graph;
}

constexpr const char* kHandsOver[] = {"Convresp"};

}  // namespace
}  // namespace slam

const std::vector<ChartNodeShape>& SlamChartShapes() { return slam::Graph().mShapes(); }

void RegisterSlamCharts() {
  static const ChartDefinition<SlamContext, SlamCompute> chart{"Slam", slam::Applies, slam::Interpret, slam::Graph(),
                                                               slam::kHandsOver};
  RegisterChart(chart);
}
