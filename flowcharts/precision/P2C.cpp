// The Precision 2C opening (six clubs, or five with a four-card major, 11 to 15 points): the
// responder's first call whatever RHO did, and the opener's rebid after an undisturbed response.

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

// Covers both sides of a Precision 2C opening: the responder's first call in any auction, and the
// opener's rebid when both opponents passed. RootNode splits the two by asking whether partner's
// last call was 2C, and Interpret splits them the same way. The relay links the two rounds:
// RelayRecord stamps the responder's call with kRelayCode, and the opener's side recognises it by
// reading that code from m_code2. P2CCompute adds a count of short suits, which must be set up
// before the tests and leaves run. Leaves choose calls and the Interpret functions state what they
// show, so thresholds have to agree.
constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
// Written by RelayRecord and read back as m_code2 one round later, by PartnerRelayed when bidding
// and by Interpret when reading.
constexpr int kRelayCode = 112;

bool Applies(PrecisionContext& c) {
  // Two calls are enough for the responder's case; the opener's case checks for four itself before
  // it looks at m_call4.
  if (c.m_callCount < 2 || !c.Ours().mBiddingSystemIsPrecision()) return false;
  // RHO's call is not restricted here, because the responder's tree has branches for each level of
  // interference.
  if (c.m_call2 == B(2, CLUBS) && c.m_code2 == 1) return true;
  return c.m_callCount >= 4 && c.m_call4 == B(2, CLUBS) && c.m_code4 == 1 && c.m_call3 == PASS && c.m_call1 == PASS;
}

// The shared Precision compute context with what only this chart's tests and leaves need.
struct P2CCompute : PrecisionCompute {
  using PrecisionCompute::PrecisionCompute;
  // Two for a suit of at most one card, one for a doubleton.
  void mInitComputeContext() { m_shortSuitCount = ShortnessCount(); }
  // A suit that the opponents have not shown, which may differ from the strain they bid.
  bool Unshown(int s) const { return !m_opponentSuits[s]; }
  bool Ace(int s) const { return (m_holdings[s] & ACE) != 0; }

  // Filled by mInitComputeContext. Left at 0, it would make each hand look flat to the tests for
  // fewer than 2.
  int m_shortSuitCount = 0;
};

using C = P2CCompute;

// ---------------------------------------------------------------------------------------------
// Compute tree: tests

bool PartnerOpened(C& c) { return c.m_call2 == B(2, CLUBS); }
bool RhoCalled(C& c) { return c.m_call1 != PASS; }
// Asked only after a call by RHO, so it covers the double and bids up to 2S; 2NT and higher go to
// OverHighInterference.
bool RhoLow(C& c) { return c.m_call1 <= B(2, SPADES); }
bool RhoDoubled(C& c) { return c.m_call1 == DOUBLE; }
bool RedoubleValues(C& c) {
  if (c.Hcp() < 10) return false;
  // Either three cards in each suit outside clubs, or at most three clubs with 10 to 12 HCP. A
  // hand that fails both is bid as if RHO had passed.
  return (c.Len(DIAMONDS) >= 3 && c.Len(HEARTS) >= 3 && c.Len(SPADES) >= 3) || (c.Len(CLUBS) <= 3 && c.Hcp() <= 12);
}
// RHO's 2D takes no room from the other responses, so the undisturbed tree is reused and Relay
// doubles in place of the lost 2D.
bool RhoTwoDiamonds(C& c) { return c.m_call1 == B(2, DIAMONDS); }
bool Weak(C& c) { return c.Hcp() < 8; }
bool GameForce(C& c) { return c.Hcp() >= 13; }
// A long club suit does not count, since it is support for the opening and is handled by the
// splinter and notrump branches.
bool SixCardSuit(C& c) { return c.m_longestLength >= 6 && c.m_longestSuit != CLUBS; }
bool FourCardMajor(C& c) { return c.Len(SPADES) >= 4 || c.Len(HEARTS) >= 4; }
// Reached without a four-card major, so this finds club support with a singleton or void
// elsewhere.
bool SplinterShape(C& c) {
  return c.Len(CLUBS) >= 4 && (c.Len(SPADES) <= 1 || c.Len(HEARTS) <= 1 || c.Len(DIAMONDS) <= 1);
}
bool EightOrMore(C& c) { return c.Hcp() >= 8; }
bool FiveCardMajor(C& c) { return c.Len(SPADES) >= 5 || c.Len(HEARTS) >= 5; }
// Weaker hands have left the tree by now, so the upper limit leaves exactly 8 HCP for this 3C.
bool ClubRaise(C& c) { return c.Len(CLUBS) >= 3 && c.Hcp() <= 8; }
// Hands of 9 HCP without a five-card major stop here and pass, as do those of 8 with fewer than
// three clubs.
bool TenOrMore(C& c) { return c.Hcp() >= 10; }
// Five-card majors have already been bid, so a four-card one is the longest possible and is looked
// for through the relay.
bool ExactlyFourCardMajor(C& c) { return c.Len(SPADES) == 4 || c.Len(HEARTS) == 4; }
// Goes by the code recorded for partner's call and not by the bid itself.
bool PartnerRelayed(C& c) { return c.m_code2 == kRelayCode; }
bool AnyMajor(C& c) { return c.Len(HEARTS) >= 4 || c.Len(SPADES) >= 4; }
// The opener rebids only after two passes (the applicability test), so this never holds.
bool AnInterference(C& c) { return c.m_call1 != PASS || c.m_call3 != PASS; }
bool PartnerTwoMajor(C& c) { return c.m_call2 == B(2, HEARTS) || c.m_call2 == B(2, SPADES); }
// A club bid or 3NT is a contract the opener leaves alone, so the graph passes.
bool PartnerPlaysIt(C& c) { return c.P() == CLUBS || c.m_call2 == B(3, NOTRUMP); }
bool PartnerTwoNotrump(C& c) { return c.m_call2 == B(2, NOTRUMP); }
// Partner's 2H and 2S have their own leaf. The majors seen here are at the three level or are
// splinters, in which partner is short.
bool SupportForMajor(C& c) { return (c.P() == HEARTS || c.P() == SPADES) && c.Len(c.P()) >= 3; }

// ---------------------------------------------------------------------------------------------
// Compute tree: the responder's leaves

TCall Relay(C& c) { return c.m_call1 == B(2, DIAMONDS) ? DOUBLE : B(2, DIAMONDS); }
TCall SixCardGameForce(C& c) { return B(3, c.m_longestSuit); }
// Shortness is tried from spades down, so a hand short in two suits names the higher one.
// SplinterShape has made sure that one suit is short, which leaves diamonds for the last line.
TCall Splinter(C& c) {
  if (c.Len(SPADES) <= 1) return B(4, SPADES);
  if (c.Len(HEARTS) <= 1) return B(4, HEARTS);
  return B(4, DIAMONDS);
}
// Flat hands of 13 to 15 HCP go straight to 3NT. From 16, or with more than one doubleton or any
// singleton, the relay is used to learn more.
TCall GameForceNoFit(C& c) { return c.Hcp() < 16 && c.m_shortSuitCount < 2 ? B(3, NOTRUMP) : Relay(c); }
TCall InvitationalMajor(C& c) { return B(2, c.m_longerMajor); }
TCall InvitationalNoMajor(C& c) {
  // With 10 to 12 HCP a flat hand invites directly; a shapely one asks first.
  return c.m_shortSuitCount < 2 && c.m_longestLength < 6 ? B(2, NOTRUMP) : Relay(c);
}

// Under 8 HCP. With five clubs the weaker hand jumps higher to take up room: 5 HCP bids 4C, 6 HCP
// only 3C. Six clubs and at most 5 HCP go to 5C.
TCall WeakResponse(C& c) {
  const int clubs = c.Len(CLUBS), hcp = c.Hcp();
  // Three or four clubs need 4 HCP for the raise; below that the hand passes, whatever its shape.
  if (hcp >= 4 && (clubs == 3 || clubs == 4)) return B(3, CLUBS);
  if (clubs == 5 && hcp <= 5) return B(4, CLUBS);
  if (clubs >= 6 && hcp <= 5) return B(5, CLUBS);
  if (clubs >= 5) return B(3, CLUBS);
  return PASS;
}

// RHO bid 2H or 2S; the double and 2D were handled earlier. The lines are in order of priority and
// the first match is bid.
TCall OverTwoLevelMajor(C& c) {
  const int tp = c.Tp(), r = c.Rho();
  // Up to 10 total points the hand can only compete in clubs. Everything below this line has at
  // least 11.
  if (tp <= 10) return c.Len(CLUBS) >= 3 && c.Hcp() >= 3 ? B(3, CLUBS) : PASS;
  if (c.m_longestLength >= 6 && c.m_longestSuit != CLUBS && c.Unshown(c.m_longestSuit)) return c.Cheap(c.m_longestSuit);
  if (c.Len(CLUBS) >= 5) return tp <= 13 ? B(4, CLUBS) : B(5, CLUBS);
  // A double for the two other suits, four cards in each. The test looks at the suits the
  // opponents have shown, not at the strain of RHO's bid.
  if (c.m_opponentSuits[HEARTS] && c.Len(DIAMONDS) >= 4 && c.Len(SPADES) >= 4) return DOUBLE;
  if (c.m_opponentSuits[SPADES] && c.Len(DIAMONDS) >= 4 && c.Len(HEARTS) >= 4) return DOUBLE;
  if (c.Len(SPADES) >= 5 && c.Unshown(SPADES)) return c.Cheap(SPADES);
  if (c.Len(HEARTS) >= 5 && c.Unshown(HEARTS)) return c.Cheap(HEARTS);
  // With two stoppers in RHO's suit, 11 or 12 total points bid 2NT and 13 or more bid 3NT.
  if (c.Stop(r) >= 2) return tp <= 12 ? B(2, NOTRUMP) : B(3, NOTRUMP);
  if (c.Len(DIAMONDS) >= 5) return c.Cheap(DIAMONDS);
  if (c.Len(CLUBS) >= 4) return tp <= 14 && c.Hcp() >= 10 ? B(4, CLUBS) : B(5, CLUBS);
  // The cue bid is a last resort for a strong hand with no long suit, no four clubs and no double
  // stopper.
  if (tp >= 14) return c.Cheap(r);
  return PASS;
}

// RHO bid 2NT or higher. Room is short, so most suit bids carry a ceiling, and hands of 11 or more
// total points with nothing to bid end in a pass or a double by level.
TCall OverHighInterference(C& c) {
  const int tp = c.Tp(), r = c.Rho();
  const TCall rho = c.m_call1;
  if (tp <= 10) return c.Len(CLUBS) >= 5 ? c.Cheap(CLUBS) : PASS;
  // Must come before the lines below: they look at stoppers and at suits the opponents showed, and
  // RHO's notrump gives no such suit.
  if (r == NOTRUMP) return DOUBLE;
  const int l = c.m_longestSuit;
  if ((c.Len(HEARTS) >= 6 || c.Len(SPADES) >= 6) && c.Cheap(l) < B(4, NOTRUMP) && c.Unshown(l)) return c.Cheap(l);
  // The doubles for two unbid suits end at 3S. Above that, a double only shows values.
  const bool low = rho <= B(3, SPADES);
  if (low && c.m_opponentSuits[DIAMONDS] && c.Len(HEARTS) >= 4 && c.Len(SPADES) >= 4) return DOUBLE;
  if (low && c.m_opponentSuits[HEARTS] && c.Len(DIAMONDS) >= 4 && c.Len(SPADES) >= 4) return DOUBLE;
  if (low && c.m_opponentSuits[SPADES] && c.Len(DIAMONDS) >= 4 && c.Len(HEARTS) >= 4) return DOUBLE;
  if (c.Len(SPADES) >= 5 && c.Cheap(SPADES) <= B(3, SPADES) && c.Unshown(SPADES)) return c.Cheap(SPADES);
  if (c.Len(HEARTS) >= 5 && c.Cheap(HEARTS) <= B(3, HEARTS) && c.Unshown(HEARTS)) return c.Cheap(HEARTS);
  if (c.Len(DIAMONDS) >= 6 && c.Cheap(DIAMONDS) <= B(3, DIAMONDS) && c.Unshown(DIAMONDS)) return c.Cheap(DIAMONDS);
  // Notrump comes between a six-card and a five-card diamond suit: with 13 total points and two
  // stoppers, five diamonds prefer 3NT.
  if (tp >= 13 && c.Stop(r) >= 2 && c.Cheap(NOTRUMP) <= B(3, NOTRUMP)) return B(3, NOTRUMP);
  if (c.Len(DIAMONDS) >= 5 && c.Cheap(DIAMONDS) <= B(3, DIAMONDS) && c.Unshown(DIAMONDS)) return c.Cheap(DIAMONDS);
  if (c.Len(CLUBS) >= 4) return B(5, CLUBS);
  // Notrump bids were doubled above, so passing is for suit bids up to 3S and the double for the
  // four level and higher.
  return rho < B(3, NOTRUMP) ? PASS : DOUBLE;
}

// ---------------------------------------------------------------------------------------------
// Compute tree: the opener's leaves

// After partner's splinter (4D, 4H or 4S: four clubs, game values, the bid suit short) a bid of
// the opener's that is not above it is read as the sign-off in the agreed clubs.
TCall AboveTheSplinter(C& c, TCall call) {
  // Example: over a 4S splinter the leaf's 4H is too low and becomes 5C. A pass goes through
  // unchanged, because only bids are compared.
  const TCall p = c.m_call2;
  const bool splinter = p == B(4, DIAMONDS) || p == B(4, HEARTS) || p == B(4, SPADES);
  return splinter && IsBid(call) && call <= p ? B(5, CLUBS) : call;
}

// Hearts come first, so in this chart's own bidding 2S denies four hearts, while 2H may still have
// four spades beside it.
TCall RelayAnswerWithMajor(C& c) { return c.Len(HEARTS) >= 4 ? B(2, HEARTS) : B(2, SPADES); }
// No four-card major. A minimum says so with 3C; from 13 HCP, four diamonds choose between 3D and
// 2NT.
TCall RelayAnswerNoMajor(C& c) {
  if (c.Hcp() < 13) return B(3, CLUBS);
  return c.Len(DIAMONDS) < 4 ? B(2, NOTRUMP) : B(3, DIAMONDS);
}

TCall AfterTwoMajor(C& c) {
  const int p = c.P(), tp = c.Tp();
  // Three-card support settles the strain: 14 total points raise to the three level and fewer
  // pass.
  if (c.Len(p) >= 3) return tp >= 14 ? B(3, p) : PASS;
  if (c.m_shortSuitCount < 2 && tp >= 14) return B(2, NOTRUMP);
  // Spades are shown over 2H with extra values, or without them when a singleton or void in hearts
  // makes passing a poor choice.
  if (p == HEARTS && c.Len(SPADES) >= 4 && (tp >= 14 || c.Len(HEARTS) <= 1)) return B(2, SPADES);
  if (tp >= 14 && c.Len(DIAMONDS) >= 4) return B(3, DIAMONDS);
  // No strength is needed here; a six-card suit corrects to 3C. With only five clubs the hand
  // passes.
  if (c.Len(CLUBS) >= 6) return B(3, CLUBS);
  return PASS;
}

TCall AfterTwoNotrump(C& c) {
  // Up to 14 total points declines the invitation, leaving only the choice between 2NT and a 3C
  // correction that needs both six clubs and a short suit.
  if (c.Tp() <= 14) return c.Len(CLUBS) >= 6 && c.m_shortestLength <= 1 ? B(3, CLUBS) : PASS;
  if (c.Len(HEARTS) >= 4) return B(3, HEARTS);
  if (c.Len(SPADES) >= 4) return B(3, SPADES);
  // From 15 total points, a hand with no suit shorter than two cards takes the game in notrump.
  // The lines after it are for a singleton or void.
  if (c.m_shortestLength >= 2) return B(3, NOTRUMP);
  if (c.Len(DIAMONDS) >= 4) return B(3, DIAMONDS);
  if (c.Len(CLUBS) >= 7) return B(5, CLUBS);
  return B(3, NOTRUMP);
}

TCall SupportForMajorLeaf(C& c) {
  const int p = c.P();
  // Sign-off. When partner's bid was a splinter, the four-level bid in that same suit is not above
  // it, so the wrapper turns it into 5C.
  if (c.Tp() <= 14) return AboveTheSplinter(c, B(4, p));
  // With 15 or more, the cheapest suit with an ace or at most one card is shown. Hearts are
  // offered only when spades are trumps.
  if (c.Len(DIAMONDS) <= 1 || c.Ace(DIAMONDS)) return AboveTheSplinter(c, B(4, DIAMONDS));
  if (p == SPADES && (c.Len(HEARTS) <= 1 || c.Ace(HEARTS))) return AboveTheSplinter(c, B(4, HEARTS));
  // Counts the suits with an ace or at most one card, trumps included. Two of them justify 4NT,
  // which lies above each splinter and needs no wrapper.
  int controls = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) <= 1 || c.Ace(s)) ++controls;
  if (controls >= 2) return B(4, NOTRUMP);
  return AboveTheSplinter(c, B(4, p));
}

TCall OtherResponse(C& c) {
  const int p = c.P();
  // The two suits other than partner's and clubs, in bidding order. They stay without a strain
  // when partner named none of the three, and pair then keeps the stopper and length tests from
  // using them.
  int a = kNoStrain, b = kNoStrain;
  if (p == DIAMONDS) a = HEARTS, b = SPADES;
  if (p == HEARTS) a = DIAMONDS, b = SPADES;
  if (p == SPADES) a = DIAMONDS, b = HEARTS;
  const bool pair = IsSuit(a);
  const TCall partner = c.m_call2;
  TCall call = B(3, NOTRUMP);
  // The comparison with partner's bid further down keeps a new suit sufficient: 3H is possible
  // over 3D, but 3D and 3H are not over 3S, so such hands fall to the later choices.
  if (pair && c.Stop(a) >= 2 && c.Stop(b) >= 2)
    call = B(3, NOTRUMP);
  else if (pair && c.Len(a) >= 4 && B(3, a) > partner)
    call = B(3, a);
  else if (pair && c.Len(b) >= 4 && B(3, b) > partner)
    call = B(3, b);
  else if ((p == HEARTS || p == SPADES) && c.Len(p) >= 2)
    call = B(4, p);
  else if (p == DIAMONDS && c.Len(DIAMONDS) >= 4)
    call = B(4, DIAMONDS);
  else if (pair && c.Stop(a) >= 1 && c.Stop(b) >= 1)
    call = B(3, NOTRUMP);
  else if (c.Len(CLUBS) >= 7)
    call = B(4, CLUBS);
  else if (p == DIAMONDS && c.Len(DIAMONDS) >= 3)
    call = B(4, DIAMONDS);
  // The choice was made as if partner had bid at the three level. Over 4D a choice of 3NT would be
  // too low and becomes 5C.
  return AboveTheSplinter(c, call);
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                                   kind        test / leaf / call        yes                                 no
  {"RootNode",                              kDecision,  PartnerOpened,            "respondersBid",                    "openersRebid"},
  {"respondersBid",                         kDecision,  RhoCalled,                "responderBidWithInterference",     "responderBidNoInterference"},
  {"responderBidWithInterference",          kDecision,  RhoLow,                   "responderBidLowInterference",      "responderBidHighINterference"},
  {"responderBidLowInterference",           kDecision,  RhoDoubled,               "responderBidOverDouble",           "responderBidLowInterference2"},
  {"responderBidOverDouble",                kDecision,  RedoubleValues,           "Rdbl",                             "responderBidNoInterference"},
  {"responderBidLowInterference2",          kDecision,  RhoTwoDiamonds,           "responderBidNoInterference",       "responderBidLowInterference3"},
  {"responderBidNoInterference",            kDecision,  Weak,                     "respondersBidWeak",                "respondersBidStrong"},
  {"respondersBidStrong",                   kDecision,  GameForce,                "respondersBidGF",                  "respondersBidNoGF"},
  {"respondersBidGF",                       kDecision,  SixCardSuit,              "respondersBidGFSixCard",           "respondersBidGF2"},
  {"respondersBidGF2",                      kDecision,  FourCardMajor,            "bid2D",                            "respondersBidGF3"},
  {"respondersBidGF3",                      kDecision,  SplinterShape,            "splinter",                         "respondersBidGF4"},
  {"respondersBidNoGF",                     kDecision,  EightOrMore,              "responderInvitational",            "Pass"},
  {"responderInvitational",                 kDecision,  FiveCardMajor,            "responderInvitationalMajor",       "responderInvitational2"},
  {"responderInvitational2",                kDecision,  ClubRaise,                "3C",                               "responderInvitational3"},
  {"responderInvitational3",                kDecision,  TenOrMore,                "responderInvitational4",           "Pass"},
  {"responderInvitational4",                kDecision,  ExactlyFourCardMajor,     "bid2D",                            "responderInvitational5"},
  {"openersRebid",                          kDecision,  PartnerRelayed,           "openerAfter2DResponse",            "openersRebid2"},
  {"openerAfter2DResponse",                 kDecision,  AnyMajor,                 "openerAfter2DWithMajor",           "openerAfter2DResponse2"},
  {"openersRebid2",                         kDecision,  AnInterference,           "Pass",                             "openersRebidWithoutInterference"},
  {"openersRebidWithoutInterference",       kDecision,  PartnerTwoMajor,          "openerRebidAfter2M",               "openersRebidWithoutInterference2"},
  {"openersRebidWithoutInterference2",      kDecision,  PartnerPlaysIt,           "Pass",                             "openersRebidWithoutInterference3"},
  {"openersRebidWithoutInterference3",      kDecision,  PartnerTwoNotrump,        "openersRebidAfter2NT",             "openersRebidWithoutInterference4"},
  {"openersRebidWithoutInterference4",      kDecision,  SupportForMajor,          "supportForPartners3M",             "openersRebidWithoutInterference5"},
  {"bid2D",                                 kLeaf,      Relay},
  {"respondersBidGFSixCard",                kLeaf,      SixCardGameForce},
  {"splinter",                              kLeaf,      Splinter},
  {"respondersBidGF4",                      kLeaf,      GameForceNoFit},
  {"responderInvitationalMajor",            kLeaf,      InvitationalMajor},
  {"responderInvitational5",                kLeaf,      InvitationalNoMajor},
  {"respondersBidWeak",                     kLeaf,      WeakResponse},
  {"responderBidLowInterference3",          kLeaf,      OverTwoLevelMajor},
  {"responderBidHighINterference",          kLeaf,      OverHighInterference},
  {"openerAfter2DWithMajor",                kLeaf,      RelayAnswerWithMajor},
  {"openerAfter2DResponse2",                kLeaf,      RelayAnswerNoMajor},
  {"openerRebidAfter2M",                    kLeaf,      AfterTwoMajor},
  {"openersRebidAfter2NT",                  kLeaf,      AfterTwoNotrump},
  {"supportForPartners3M",                  kLeaf,      SupportForMajorLeaf},
  {"openersRebidWithoutInterference5",      kLeaf,      OtherResponse},
  {"Rdbl",                                  kConstant,  REDOUBLE},
  {"3C",                                    kConstant,  ChartBid(3, CLUBS)},
  {"Pass",                                  kConstant,  PASS},
};
// clang-format on

const ChartGraph<C>& Graph() {
  // One graph, built on first use and shared by the shapes and the registration.
  static const ChartGraph<C> graph("P2C", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

// The calls that no table names: 4NT asks for aces, other bids show their strain.
CEngineCallInfo General(const TCall& call) {
  CallInfoBuilder rec(call);
  if (!IsBid(call)) return rec;
  // Stands before the general notrump line, which would otherwise read the ace-asking 4NT as a bid
  // that shows nothing.
  if (call == B(4, NOTRUMP)) return rec.Code(14).Description(27).Meaning(Describe().Tp(18, 37).Shows(NOTRUMP));
  if (BID_STRAIN(call) == NOTRUMP) return rec.Meaning(Describe());
  return rec.Meaning(Describe().Shows(BID_STRAIN(call)));
}

// Used for both forms of the relay, 2D and the double of RHO's 2D. The code is what lets the
// opener's side recognise it in the next round.
CEngineCallInfo RelayRecord(const TCall& call) {
  return CallInfoBuilder(call).Forcing().Code(kRelayCode).Description(143).Alert().Meaning(
      Describe().Tp(11, 37).Hcp(10, 37));
}

// The responder, RHO passed, doubled or bid 2D.
CEngineCallInfo ResponseAfterLowCall(const TCall& call) {
  CallInfoBuilder rec(call);
  const int s = StrainOf(call);
  if (call == PASS) return rec.Meaning(Describe().Tp(0, 10).Hcp(0, 10).MaxLength(CLUBS, 3));
  // A double can only be of RHO's 2D here, since neither a pass nor a double can be doubled. It
  // therefore has the same meaning as 2D.
  if (call == DOUBLE || call == B(2, DIAMONDS)) return RelayRecord(call);
  if (call == REDOUBLE) return rec.Meaning(Describe().Hcp(10, 37).MaxLength(CLUBS, 3));
  if (call == B(2, HEARTS) || call == B(2, SPADES))
    return rec.Meaning(Describe().Tp(8, 12).Hcp(8, 12).MinLength(s, 5).Shows(s));
  if (call == B(2, NOTRUMP))
    return rec.Meaning(Describe()
                           .Tp(9, 12)
                           .Hcp(9, 12)
                           .Length(CLUBS, 2, 5)
                           .Length(DIAMONDS, 2, 5)
                           .Length(HEARTS, 2, 4)
                           .Length(SPADES, 2, 4)
                           .Shows(NOTRUMP));
  // Joins two compute branches: the weak raise below 8 HCP and the raise on exactly 8.
  if (call == B(3, CLUBS)) return rec.Meaning(Describe().Tp(3, 8).Hcp(3, 8).Length(CLUBS, 3, 4).Shows(CLUBS));
  if (call >= B(3, DIAMONDS) && call <= B(3, SPADES))
    return rec.GameForcing().Meaning(Describe().Tp(13, 37).Hcp(13, 37).MinLength(s, 6).Shows(s));
  // Denies a four-card major, because the compute tree sends a game-going hand with one through
  // the relay.
  if (call == B(3, NOTRUMP))
    return rec.Meaning(Describe()
                           .Tp(12, 15)
                           .Hcp(12, 15)
                           .Length(CLUBS, 2, 5)
                           .Length(DIAMONDS, 2, 5)
                           .Length(HEARTS, 2, 3)
                           .Length(SPADES, 2, 3)
                           .Shows(NOTRUMP));
  if (call == B(4, CLUBS)) return rec.Meaning(Describe().Tp(0, 6).Hcp(0, 5).MinLength(CLUBS, 5).Shows(CLUBS));
  // The bid suit is the short one, so its length is capped at one and no strain is shown. The real
  // suit is clubs.
  if (call >= B(4, DIAMONDS) && call <= B(4, SPADES))
    return rec.GameForcing().Meaning(Describe().Tp(13, 37).Hcp(10, 37).MaxLength(s, 1).MinLength(CLUBS, 4));
  if (call == B(5, CLUBS)) return rec.Meaning(Describe().Tp(0, 7).Hcp(0, 7).MinLength(CLUBS, 5).Shows(CLUBS));
  return General(call);
}

// The responder after RHO's 2H or higher.
CEngineCallInfo ResponseAfterHighCall(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  const int r = c.Rho(), s = StrainOf(call);
  const TCall rho = c.m_call1;
  if (call == PASS) return rec.Meaning(Describe().Tp(0, 10).MaxLength(CLUBS, 4));
  // RHO's bid was a suit below 3NT. Each suit but RHO's and clubs is given four cards: over 2H
  // that is diamonds and spades. After a club bid no length is set.
  if (call == DOUBLE && rho < B(3, NOTRUMP) && rho != B(2, NOTRUMP)) {
    MeaningBuilder m;
    m.Tp(11, 37);
    if (r != CLUBS)
      for (int t = DIAMONDS; t <= SPADES; ++t)
        if (t != r) m.MinLength(t, 4);
    return rec.Forcing().Code(26).Meaning(m);
  }
  // Over notrump or a call above 3S, the double promises points and no shape.
  if (call == DOUBLE) return rec.Code(25).Meaning(Describe().Tp(11, 37));
  if (!IsBid(call)) return rec;
  if (call == B(3, CLUBS)) return rec.Meaning(Describe().Tp(0, 9).Hcp(3, 37).MinLength(CLUBS, 3).Shows(CLUBS));
  // Takes the builder by value, so each notrump bid passes in its own point range and gets the
  // common length limits added.
  const auto notrump = [](MeaningBuilder m) {
    return m.MaxLength(CLUBS, 4).MaxLength(DIAMONDS, 5).MaxLength(HEARTS, 4).MaxLength(SPADES, 4).Shows(NOTRUMP);
  };
  if (call == B(2, NOTRUMP)) return rec.Meaning(notrump(Describe().Tp(11, 12).Hcp(11, 12)));
  if (call == B(3, NOTRUMP)) return rec.Meaning(notrump(Describe().Tp(13, 37).Hcp(13, 37)));
  // Over 2H or 2S this 4C is constructive with 11 to 13. The next line catches the same bid over
  // higher calls, where it is competitive and starts at 3, so the order matters.
  if (call == B(4, CLUBS) && rho <= B(2, SPADES))
    return rec.Meaning(Describe().Tp(11, 13).MinLength(CLUBS, 4).Shows(CLUBS));
  if (call == B(4, CLUBS)) return rec.Meaning(Describe().Tp(3, 37).MinLength(CLUBS, 5).Shows(CLUBS));
  // Must precede the natural lines, which would otherwise read a bid in RHO's suit as a suit of
  // the responder's own.
  if (s == r) return rec.Forcing().GameForcing().Meaning(Describe().Tp(15, 37).Hcp(14, 37));
  if (s == CLUBS) return rec.Meaning(Describe().MinLength(CLUBS, 4).Shows(CLUBS));
  if (s == NOTRUMP) return rec.Code(8).Meaning(Describe().Shows(NOTRUMP));
  // A new suit is forcing below 4H only; from there on it may be passed.
  return rec.Forcing(call < B(4, HEARTS)).Meaning(Describe().Tp(11, 37).MinLength(s, 5).Shows(s));
}

// The opener's answer to the relay. A Pass names no strain and shows nothing.
CEngineCallInfo RelayAnswer(const TCall& call) {
  CallInfoBuilder rec(call);
  if (!IsBid(call)) return rec;
  // Only the strain is examined, not the level. The values match the relay leaves: clubs are a
  // minimum, while diamonds and notrump force to game from 13 HCP.
  switch (BID_STRAIN(call)) {
    case CLUBS:
      return rec.Alert().Meaning(
          Describe().Tp(0, 12).Hcp(0, 12).MaxLength(HEARTS, 3).MaxLength(SPADES, 3).MinLength(CLUBS, 6).Shows(CLUBS));
    case DIAMONDS:
      return rec.GameForcing().Alert().Meaning(Describe()
                                                   .Tp(13, 37)
                                                   .Hcp(13, 37)
                                                   .MaxLength(HEARTS, 3)
                                                   .MaxLength(SPADES, 3)
                                                   .MinLength(DIAMONDS, 4)
                                                   .Shows(DIAMONDS));
    case HEARTS:
      return rec.Meaning(Describe().MinLength(HEARTS, 4).Shows(HEARTS));
    case SPADES:
      return rec.Meaning(Describe().MinLength(SPADES, 4).Shows(SPADES));
    default:
      return rec.GameForcing().Alert().Meaning(
          Describe().Tp(15, 37).Hcp(13, 37).MaxLength(HEARTS, 3).MaxLength(SPADES, 3).MinLength(CLUBS, 6).Shows(NOTRUMP));
  }
}

// The opener's rebid after an undisturbed natural response.
CEngineCallInfo OpenerRebid(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  const TCall partner = c.m_call2;
  const int p = c.P(), s = StrainOf(call);
  // Builders made fresh on each call, so a branch can add lengths without affecting another. The
  // HCP ranges meet at 13, which belongs to both.
  const auto minimum = [] { return Describe().Tp(0, 15).Hcp(0, 13).Shows(CLUBS); };
  const auto extras = [] { return Describe().Tp(15, 37).Hcp(13, 37); };
  if (partner == B(2, HEARTS) || partner == B(2, SPADES)) {
    if (call == PASS) return rec.Meaning(minimum());
    if (!IsBid(call)) return rec;
    if (s == p) return rec.Meaning(extras().MinLength(p, 3).Shows(p));
    // AfterTwoMajor looks for support before it bids clubs, so 3C limits partner's major to two
    // cards. It carries no range, since strength is not tested for it.
    if (s == CLUBS) return rec.Meaning(Describe().MinLength(CLUBS, 6).MaxLength(p, 2).Shows(CLUBS));
    if (s == NOTRUMP) return rec.Meaning(extras().Shows(NOTRUMP));
    return rec.Meaning(extras().MinLength(s, 4).Shows(s));
  }
  if (partner == B(2, NOTRUMP)) {
    if (call == B(3, CLUBS)) return rec.Meaning(Describe().MinLength(CLUBS, 6).Shows(CLUBS));
    if (call == PASS) return rec.Meaning(minimum());
    if (call == B(3, NOTRUMP)) return rec.Meaning(extras().Shows(NOTRUMP));
    if (!IsBid(call)) return rec;
    // A higher notrump bid than 3NT asks for aces, as it does elsewhere.
    if (s == NOTRUMP) return General(call);
    // By accepting the invitation above 3C in a suit, the opener commits the side to game and
    // shows four cards there.
    return rec.Forcing().GameForcing().Meaning(extras().MinLength(s, 4).Shows(s));
  }
  if (partner >= B(3, DIAMONDS) && partner <= B(3, SPADES)) {
    // Partner's bid promised six cards, so two are enough for a raise.
    if (s == p) return rec.Meaning(Describe().MinLength(p, 2).Shows(p));
    // Starts at 15 total points, lower than the 18 in General, since partner has already shown
    // game values.
    if (call == B(4, NOTRUMP)) return rec.Code(14).Meaning(Describe().Tp(15, 37).Shows(NOTRUMP));
    if (s == NOTRUMP) return rec.Meaning(Describe().MaxLength(p, 2).Shows(NOTRUMP));
    if (!IsBid(call)) return rec;
    // Under 3NT a new suit is natural. Above it, clubs show seven cards and the remaining suits
    // are read as cue bids for partner's suit.
    if (call < B(3, NOTRUMP)) return rec.Meaning(Describe().MinLength(s, 4).Shows(s));
    if (s == CLUBS) return rec.Meaning(Describe().MinLength(CLUBS, 7).Shows(CLUBS));
    MeaningBuilder cue;
    cue.Tp(15, 37).Frc(s).Shows(s);
    return rec.Code(10).Meaning(cue);
  }
  if (call == PASS) return rec.Meaning(Describe().Shows(CLUBS));
  return General(call);
}

CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  // The opener's partner can never have bid 2C over the opening, so this test alone separates the
  // two roles. RHO's 2D counts as low because its tree is the undisturbed one.
  if (c.m_call2 == B(2, CLUBS)) return c.m_call1 <= B(2, DIAMONDS) ? ResponseAfterLowCall(call) : ResponseAfterHighCall(c, call);
  // Checked before the natural rebids, since a relay shows no diamonds and must not be read as a
  // suit.
  if (c.m_code2 == kRelayCode && c.m_call1 == PASS) return RelayAnswer(call);
  return OpenerRebid(c, call);
}

}  // namespace

const std::vector<ChartNodeShape>& P2CChartShapes() { return Graph().mShapes(); }

void RegisterP2CChart() {
  // No list of other charts is passed: the graph has no switch nodes and Interpret reads through
  // no other chart.
  static const ChartDefinition<PrecisionContext, P2CCompute> chart{"P2C", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
