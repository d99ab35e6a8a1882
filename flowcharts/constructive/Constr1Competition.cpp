// The first constructive chart's root, its sacrifice checks against the opponents' game, and the
// competitive judgment in a suit where our side has a fit.

#include <algorithm>

#include "bidding/BiddingSituation.h"
#include "flowcharts/constructive/Constr1Nodes.h"

using namespace constructive;

namespace constr1 {

namespace {

// 4C and 4D fall below the range, while 4NT and five of a minor fall inside it; 3NT is the one
// lower bid that counts.
bool IsGameOrThreeNotrump(TCall call) { return (IsBid(call) && call >= B(4, HEARTS)) || call == B(3, NOTRUMP); }
bool IsThreeNotrump(TCall call) { return call == B(3, NOTRUMP); }

// The opponents' contract undoubled and doubled, then (with a fit suit) the bids in it.
Candidates TheirGameOrOurFit(const C& c, int fit) {
  Candidates k;
  k.Add(c.m_lastBid, c.m_likelyDeclarer, -1, fit == kNoSuit ? -1 : 0);
  k.Add(c.m_lastBid, c.m_likelyDeclarer, 1, 0);
  if (fit != kNoSuit) k.AddBidsIn(c, fit);
  return k;
}

// The level of the cheapest bid in the suit; 8 when it can no longer be bid.
int CheapestLevel(const C& c, int s) { return IsBid(c.mCheapest(s)) ? LevelOf(c.mCheapest(s)) : 8; }

// The sacrifice fit suit, without a minor fit of nine or fewer once our side has bid 3NT.
int DorviFitSuit(const C& c) {
  const int f = SacrificeFitSuit(c);
  if (IsMinor(f) && c.FitMin(f) <= 9 && OurCallIs(c, IsThreeNotrump)) return kNoSuit;
  return f;
}

int VulnerabilityStep(const C& c) {
  // WorkingSacrifice uses the step to shift its lengths: a long enough fit is ten cards when only
  // they are vulnerable, eleven at equal vulnerability and twelve when only we are.
  if (!c.m_weVulnerable && c.m_theyVulnerable) return 1;
  if (c.m_weVulnerable && !c.m_theyVulnerable) return -1;
  return 0;
}

// The defence of the direct and pass-out checks: the side defence and my holding in their suit.
int DefenceWithTrumps(const C& c, int fit) {
  int d = SideDefence(c, fit);
  const int t = LastStrain(c);
  if (IsSuit(t)) {
    // Exactly three cards can earn this point; from four on the length term replaces it, with 2
    // for four cards and 4 for five. OurSacrificeJudged adds both, so four cards with two honours
    // and 2 points give 2 here and 3 there.
    if (c.Len(t) == 3 && c.m_honourCounts[t] >= 2 && c.m_suitHcp[t] >= 2) d += 1;
    if (c.Len(t) >= 4) d += 2 * c.Len(t) - 6;
  }
  return d;
}

bool FiveCardsOutside(const C& c, int fit) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != fit && c.Len(s) >= 5) return true;
  return false;
}
bool FourCardsOutside(const C& c, int fit) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != fit && c.Len(s) == 4) return true;
  return false;
}

// A loser count in half losers of my hand with their suit t and our fit f.
int HalfLosers(const C& c, int t, int f) {
  // Scores the top honours as if the suit held two cards: king and queen without the ace cost 2,
  // the king without ace and queen 3, and none of the three 4.
  auto asDoubleton = [](int h) {
    const bool a = h & kAce, k = h & kKing, q = h & kQueen;
    if (a && k) return 0;
    if (a && q) return 1;
    if (a) return 0;
    if (k && q) return 2;
    if (k) return 3;
    return 4;
  };
  int l = 0;
  // Length is tested before the roles of t and f, so a doubleton in either goes through
  // asDoubleton. With f spades as Kxxxx, t hearts as two small cards, Kxx in diamonds and Axx in
  // clubs, the sum is 0 + 4 + 3 + 0 = 7.
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int h = c.m_holdings[s];
    const int n = c.Len(s);
    // A void and a suit of six or more cards cost nothing.
    if (n == 0 || n >= 6) continue;
    if (n == 1) {
      l += (h & kAce) ? 0 : 2;
    } else if (n == 2) {
      l += asDoubleton(h);
    } else if (s == t) {
      l += (h & kAce) ? 0 : 2;
    } else if (s == f) {
      l += (h & (kAce | kKing)) ? 0 : 2;
    } else {
      l += asDoubleton(h);
    }
  }
  return l;
}

// Whether the bid the judge chose may stand as a call of ours.
TCall JudgedOrStay(const C& c, TCall judged, TCall undecided) {
  if (judged == NO_CALL) return undecided;
  // Their own last bid is below the lowest legal one, so a verdict for it comes out as a pass.
  if (IsBid(judged) && judged < c.m_lowestLegalBid) return PASS;
  return judged;
}

}  // namespace

// ---- The root -------------------------------------------------------------------------------

bool PartnerPlacedTheContract(C& c) {
  // Must come first: after my previous call carried 97, even a six-level bid by partner does not
  // end the auction here.
  if (c.m_code4 == 97) return false;
  if (IsBid(c.m_call2) && LevelOf(c.m_call2) >= 6 && c.m_ourSideBidLast) return true;
  // Partner's latest call with one of these codes leaves here, before the PartnerCallCarries tests
  // for the same codes can turn it into a pass.
  if (c.m_code2 == 14 || c.m_code2 == 16) return false;
  if (c.m_code4 == 91 && (c.m_call4 == B(3, CLUBS) || c.m_call4 == B(3, DIAMONDS))) return true;
  // Partner bid my game-try suit of two rounds before two or three levels higher.
  if (c.m_callCount >= 8 && c.m_code4 == 102 && IsBid(c.m_call8) &&
      (c.m_call2 == c.m_call8 + 32 || c.m_call2 == c.m_call8 + 48))
    return true;
  if (PartnerCallCarries(c, 14) || PartnerCallCarries(c, 16)) return true;
  return c.m_lastBid == B(3, CLUBS) && c.m_likelyDeclarer == c.m_partner && c.m_partnerHcp.min == 0 &&
         PartnerCallCarries(c, 12);
}

// ---- The sacrifice checks -------------------------------------------------------------------

bool OurGameOutbid(C& c) {
  // Cleared ahead of the early exit, since CompetitiveJudgment reads the flag even when this test
  // says no.
  c.m_sacrificeConsidered = false;
  if (c.m_lastBid < B(4, HEARTS) || c.m_ourSideBidLast || c.m_combinedHcp.min < 14) return false;
  return OurCallIs(c, IsGameOrThreeNotrump);
}

bool PassOutSeat(C& c) {
  c.m_sacrificeConsidered = true;
  // When neither partner nor the right-hand opponent has bid, their last bid came from my left.
  return !IsBid(c.m_call2) && !IsBid(c.m_call1);
}

bool TheirGameOverUs(C& c) {
  // The same limits as in OurGameOutbid. The chart comes here after its no, so when they are met
  // our side has bid no game, and an eight-card fit is asked for instead.
  if (c.m_lastBid < B(4, HEARTS) || c.m_ourSideBidLast || c.m_combinedHcp.min < 14) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.FitMin(s) >= 8) return true;
  return false;
}

bool OurSacrificeJudged(C& c) {
  // Set before the first exit, so a no from here also keeps CompetitiveJudgment from acting.
  c.m_sacrificeConsidered = true;
  const int f = SacrificeFitSuit(c);
  if (f == kNoSuit) return false;
  const int fLevel = CheapestLevel(c, f);
  bool noSacrifice = c.Len(f) == c.ShownMin(f) && c.m_shortestLength >= 1 && fLevel >= 5;
  const int t = LastStrain(c);
  if (!IsSuit(t)) return false;
  if (c.Len(t) == 2 && !(c.m_holdings[t] & kAce) && c.m_shortestLength >= 1 && c.FitMin(f) < 10 && fLevel >= 5)
    noSacrifice = true;
  int d = SideDefence(c, f);
  if (c.Len(t) >= 3 && c.m_honourCounts[t] >= 2 && c.m_suitHcp[t] >= 2) d += 1;
  if (c.Len(t) >= 4) d += 2 * c.Len(t) - 6;
  if (OpponentsShownSum(c, t) < 8) d += 2;
  int l = HalfLosers(c, t, f);
  // Each full four points of partner's minimum take one half loser off l and add one to d; 11
  // points give 2.
  const int p = c.m_partnerTp.min / 4;
  l -= p;
  d += p;
  const int room = Room(c.m_lastBid);
  // Applies when the losers exceed the room at our cheapest bid and d lies from room - 2 to room.
  // Bidding on is then out from the five level up, and below it, as with 4S over 4H, when we have
  // fewer than 23 points.
  if (l > Room(c.mCheapest(f)) && room - 2 <= d && d <= room) {
    if (fLevel >= 5)
      noSacrifice = true;
    else if (c.TpMin() < 23)
      noSacrifice = true;
  }
  c.m_sacrificeCall = NO_CALL;
  Candidates k;
  k.Add(c.m_lastBid, c.m_likelyDeclarer, -1, 0);
  k.Add(c.m_lastBid, c.m_likelyDeclarer, 1, 0);
  // Without the fit bids the judge weighs only their contract, undoubled and doubled.
  if (!noSacrifice) k.AddBidsIn(c, f);
  c.m_sacrificeCall = k.Judge(c);
  return c.m_sacrificeCall != NO_CALL;
}

TCall OurSacrificeBid(C& c) {
  const TCall s = c.m_sacrificeCall;
  // While 4NT is still the cheapest notrump bid, it replaces a direct bid of six or seven.
  if (IsBid(s) && LevelOf(s) >= 6 && c.mCheapest(NOTRUMP) == B(4, NOTRUMP)) return B(4, NOTRUMP);
  if (s == DOUBLE) return PenaltyDoubleRule(c);
  return s;
}

// ---- Direct and pass-out seats after our game ----------------------------------------------

bool DirectDouble(C& c) {
  // Both double tests say no to 4NT and both sacrifice leaves then pass, so after our game this
  // bid is left in.
  if (c.m_lastBid == B(4, NOTRUMP)) return false;
  const int t = LastStrain(c);
  bool strong = false;
  if (IsSuit(t))
    strong = (c.Len(t) >= 4 && (c.m_honourCounts[t] >= 2 || c.m_suitHcp[t] >= 2)) || c.m_suitHcp[t] >= 7 ||
             (c.m_suitHcp[t] == 5 && c.Len(t) == 3);
  const int f = DorviFitSuit(c);
  const int d = DefenceWithTrumps(c, f);
  int lengths[4] = {c.Len(CLUBS), c.Len(DIAMONDS), c.Len(HEARTS), c.Len(SPADES)};
  std::sort(lengths, lengths + 4);
  const int shortTwo = lengths[0] + lengths[1];
  const int room = Room(c.m_lastBid);
  const int level = LevelOf(c.m_lastBid);
  // Shape can outweigh a weak defence here: the no sends the hand to DirectSacrifice before the
  // judge is asked. A 5-5-2-1 hand has shortTwo 3 and leaves with an eleven-card fit, or with a
  // ten-card fit when d is below 4.
  if (d < room && f != kNoSuit) {
    if (shortTwo <= 2 || c.FitMin(f) >= 12 || (c.FitMin(f) >= 11 && shortTwo == 3) ||
        (IsSuit(t) && c.Len(t) == 0) || (level >= 5 && d < 2) || (level == 4 && d <= 2) ||
        (c.FitMin(f) >= 10 && shortTwo == 3 && d < 4))
      return false;
  }
  if (d >= room) strong = true;
  const TCall judged = TheirGameOrOurFit(c, f).Judge(c);
  // The judge's verdict outranks strong, which counts only when there is none.
  if (judged == NO_CALL) return strong;
  return judged == DOUBLE;
}

bool PassOutDouble(C& c) {
  if (!c.m_doubleAllowed) return false;
  if (c.m_lastBid == B(4, NOTRUMP)) return false;
  const int t = LastStrain(c);
  bool strong = false;
  if (IsSuit(t)) strong = c.Len(t) >= 4 || c.m_suitHcp[t] >= 7 || (c.m_suitHcp[t] == 5 && c.Len(t) == 3);
  const int f = DorviFitSuit(c);
  const int d = DefenceWithTrumps(c, f);
  // Partner's share, in whole division: a minimum of 12 with 6 points of mine in f gives 2 * (8 /
  // 4) = 4. A sum of 6 or less makes it negative and lowers the total; a sum of 0 gives -4.
  const int p = f == kNoSuit ? 2 * (c.TpMin() / 4) : 2 * ((c.m_partnerTp.min + c.m_suitHcp[f] - 10) / 4);
  if (p + d > Room(c.m_lastBid)) strong = true;
  const TCall judged = TheirGameOrOurFit(c, f).Judge(c);
  if (judged == NO_CALL) return strong;
  return judged == DOUBLE;
}

namespace {

// The working call of both sacrifice leaves up to the judging, from the step that looks at the
// fit lengths on (each step decides only while nothing is decided).
TCall WorkingSacrifice(const C& c, int f, bool stepByDouble, TCall b) {
  const int v = VulnerabilityStep(c);
  const TCall cheapest = c.mCheapest(f);
  const int t = LastStrain(c);
  // The first decision stays, so the order of the steps is their priority and a PASS handed in as
  // b blocks them all. At equal vulnerability an eleven-card fit is bid even with four trumps,
  // because its step comes before the length test.
  auto set = [&b](TCall call) {
    if (b == NO_CALL) b = call;
  };
  if (c.FitMin(f) >= 11 - v) set(cheapest);
  if (c.Len(f) < 5) set(PASS);
  // With four trumps shown this needs six at equal vulnerability, five when only they are
  // vulnerable and seven when only we are.
  if (c.Len(f) + v >= c.ShownMin(f) + 2) set(cheapest);
  if (FiveCardsOutside(c, f)) set(cheapest);
  if (IsSuit(t) && c.Len(t) != 2 && !stepByDouble) {
    if (FourCardsOutside(c, f) && c.Len(f) > c.ShownMin(f)) set(cheapest);
    if (SideDefence(c, f, true) < 4) set(cheapest);
  }
  set(PASS);
  // The last step passes, so b is a real call and JudgedOrStay can fall back on it.
  return b;
}

}  // namespace

TCall DirectSacrifice(C& c) {
  if (c.m_lastBid == B(4, NOTRUMP)) return PASS;
  const int f = DorviFitSuit(c);
  if (f == kNoSuit) return PASS;
  TCall b = NO_CALL;
  // Presets only the fallback; the judge below can still choose a bid.
  if (CheapestLevel(c, f) >= 6 || c.Len(f) <= c.ShownMin(f)) b = PASS;
  b = WorkingSacrifice(c, f, false, b);
  Candidates k;
  k.Add(c.m_lastBid, c.m_likelyDeclarer, -1, 0);
  if (c.m_partnerTp.min >= 10 && c.m_combinedHcp.min >= 14) k.Add(c.m_lastBid, c.m_likelyDeclarer, 1, 0);
  k.AddBidsIn(c, f);
  const TCall judged = k.Judge(c, CheapestLevel(c, f) == 6);
  // The chart reaches this leaf after DirectDouble has refused, so a double judged from this
  // different set of candidates becomes a pass.
  if (judged == DOUBLE) return PASS;
  return JudgedOrStay(c, judged, b);
}

TCall PassOutSacrifice(C& c) {
  if (c.m_lastBid == B(4, NOTRUMP)) return PASS;
  const int f = DorviFitSuit(c);
  if (f == kNoSuit) return PASS;
  TCall b = NO_CALL;
  const bool partnerDoubled = c.m_call2 == DOUBLE;
  if (partnerDoubled && c.m_call1 == PASS && SideDefence(c, f, true) >= 2 && c.m_shortestLength >= 1) b = PASS;
  if (b == NO_CALL && (CheapestLevel(c, f) >= 6 || c.Len(f) < c.ShownMin(f))) b = PASS;
  b = WorkingSacrifice(c, f, partnerDoubled, b);
  // A pass after partner's double stands without asking the judge.
  if (partnerDoubled && b == PASS) return PASS;
  Candidates k;
  // An empty state counts as undoubled. A state other than 0 or 1 adds neither form of their
  // contract and leaves only our own bids.
  const int doubling = c.m_doublingState ? *c.m_doublingState : 0;
  if (doubling == 0) k.Add(c.m_lastBid, c.m_likelyDeclarer, -1, 0);
  if (doubling == 1) k.Add(c.m_lastBid, c.m_likelyDeclarer, 1, 0);
  k.AddBidsIn(c, f);
  return JudgedOrStay(c, k.Judge(c, CheapestLevel(c, f) == 6), b);
}

// ---- The competitive judgment ---------------------------------------------------------------

namespace {

bool JudgeInSuit(C& c, int x, bool stopperTest) {
  const int t = LastStrain(c);
  const int theirDeclarer = Declarer(c, t, c.m_rho % 2);
  Candidates k;
  const int keycard = c.m_partnerKeycardSuit;
  const TCall nt = c.mCheapest(NOTRUMP);
  if (IsMinor(keycard) && IsBid(nt) && nt <= B(3, NOTRUMP) && c.FitMin(x) < 10 &&
      (!stopperTest || (IsSuit(t) && c.Stop(t) >= 2)))
    k.Add(B(3, NOTRUMP), c.mBiddingSituation().mFindDeclarer(keycard, c.m_me % 2), 0, 0);
  k.Add(c.m_lastBid, theirDeclarer, -1, 0);
  k.Add(c.m_lastBid, theirDeclarer, 1, 0);
  k.AddBidsIn(c, x, true);
  c.m_judgedCall = k.Judge(c);
  if (IsBid(c.m_judgedCall) && LevelOf(c.m_judgedCall) >= 6 && IsBid(nt) && nt <= B(4, NOTRUMP))
    c.m_judgedCall = B(4, NOTRUMP);
  // Without a verdict the answer is no, and the chart goes on to its XYZ check.
  if (c.m_judgedCall == NO_CALL) return false;
  if (c.m_judgedCall == DOUBLE && IsSuit(t)) c.m_judgedCall = PenaltyDoubleRule(c);
  return true;
}

bool PassForNoDouble(C& c) {
  c.m_judgedCall = PASS;
  return true;
}

}  // namespace

bool CompetitiveJudgment(C& c) {
  if (c.m_sacrificeConsidered) return false;
  const int t = LastStrain(c);
  if (!c.m_ourSideBidLast && t == NOTRUMP && c.m_lastBid >= B(3, NOTRUMP)) return false;
  int k = kNoSuit;
  const int keycard = c.m_partnerKeycardSuit;
  // Starts at partner's first call and steps by two through our side's calls: with six calls made,
  // indexes 0, 2 and 4.
  for (int i = (c.m_callCount + 2) % 4; i < c.m_callCount; i += 2)
    if (c.mInfoAt(i).m_EngineCode == 69 && IsSuit(keycard)) {
      // Answers yes with a pass stored, which ends the walk here; further down, the same lack of a
      // double answers no and lets the chart go on.
      if (!c.m_doubleAllowed) return PassForNoDouble(c);
      k = keycard;
    }
  if (k == kNoSuit) {
    if (c.m_ourSideBidLast) return false;
    if (IsSuit(keycard) && c.ShownFitMin(keycard) >= 8) {
      if (!c.m_doubleAllowed) return PassForNoDouble(c);
      k = keycard;
    }
  }
  if (k != kNoSuit) return JudgeInSuit(c, k, true);
  int s = kNoSuit;
  // Runs from spades down, so of two fits the higher suit wins.
  for (int x = SPADES; x >= CLUBS && s == kNoSuit; --x)
    if (c.FitMin(x) >= 8 && c.mPartnerMin(x) >= 3) s = x;
  if (t == NOTRUMP) s = kNoSuit;
  if (s != kNoSuit && IsSuit(t) && OpponentsShownSum(c, t) < 8) s = kNoSuit;
  if (!c.m_doubleAllowed) return false;
  int opening = 0;
  while (opening < c.m_callCount && c.mCallAt(opening) != c.m_openingCall) ++opening;
  // With the opening at index 1 and five calls made the difference is 4 and s is dropped; a sixth
  // call keeps it.
  if (c.m_callCount - opening <= 4) s = kNoSuit;
  if (s != kNoSuit) return JudgeInSuit(c, s, true);
  const int trump = c.m_trumpSuit;
  // The trump suit is the last resort: it needs a cheapest bid of 4C or higher, and the call below
  // skips the stopper test for 3NT.
  if (trump == kNoSuit || c.mCheapest(trump) < B(4, CLUBS) || c.mPartnerMin(trump) < 3 || c.FitMin(trump) < 8)
    return false;
  return JudgeInSuit(c, trump, false);
}

// Meaningful only after CompetitiveJudgment has said yes in the same walk, since that test stores
// the call.
TCall JudgedCall(C& c) { return c.m_judgedCall; }

}  // namespace constr1
