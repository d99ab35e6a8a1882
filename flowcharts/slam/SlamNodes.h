#pragma once
// The tests and computed leaves of the slam tree, by the family they belong to; SlamTree.cpp
// joins them into the node table.

#include "flowcharts/slam/SlamContext.h"

namespace slam {

using C = SlamCompute;

// ---- the root, Gerber and the best contract once enough is known (SlamAsks.cpp) ----
bool RootNode(C& c);
bool OldRoot(C& c);
bool UseGerber(C& c);
bool GerberYet(C& c);
bool GerberUnused(C& c);
bool GerberUsed(C& c);
bool GerberAllAces(C& c);
bool GerberForKings(C& c);
bool Never(C& c);
bool Undoubled(C& c);
TCall KnowBest(C& c);
// ---- the grand slam force, the voluntary five of a major and the control ask ----
bool CheckGrandSlamForce(C& c);
bool CheckVoluntaryFiveMajor(C& c);
TCall VoluntaryFiveMajor(C& c);
bool CheckControlAsk(C& c);
TCall ControlAsk(C& c);
// ---- Blackwood and key-card asks and their replies ----
bool BlackwoodYet(C& c);
bool SomeBlackwoodUsed(C& c);
bool RKCBlackwoodUsed(C& c);
bool AllKeycards(C& c);
bool KingAskMade(C& c);
bool FiveNTBiddable(C& c);
bool RKCKingsKnown(C& c);
bool KeycardMissing(C& c);
bool BlackwoodUnused(C& c);
bool CheckTrumpSuit(C& c);
// Strong enough for the 4NT ask, whatever the suits still open.
bool StrongEnoughToAsk(C& c);
// Partner reads my 4NT as an ask for aces or key cards: not where the auction makes it a natural
// notrump bid (the quantitative invitation over partner's own notrump).
bool FourNotrumpAsksForAces(C& c);
bool BlackwoodUsed(C& c);
bool AllAces(C& c);
bool KingsKnown(C& c);
bool AceMissing(C& c);

// ---- cue bids (SlamCuebids.cpp) ----
bool CheckAlreadyCuebid(C& c);
bool CheckContinueCuebidding(C& c);
bool CheckTemporizeTrump(C& c);
bool CheckStrongCuebid(C& c);
TCall CheapestCuebid(C& c);
TCall TemporizeTrump(C& c);
TCall BidTrumpAfterCuebid(C& c);
bool TryCuebid(C& c);
TCall InitialCheapestCuebid(C& c);

// ---- the contract leaves (SlamLeaves.cpp) ----
TCall BidSix(C& c);
TCall BidSeven(C& c);
TCall SignOff(C& c);
TCall BlackwoodImpossible(C& c);

}  // namespace slam
