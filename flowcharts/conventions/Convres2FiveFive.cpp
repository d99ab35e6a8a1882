// The three-level answers to our 1NT that show two five-card suits, and the three-club Puppet
// Stayman: the opener's answer to each, the forcing minor two-suiter's choice once the opener has
// agreed a minor and the opener's last word after it, and both players' continuations after
// the Puppet's answer.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsSuitBid;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// Partner's own bid among the judged contracts stands when I pass.
TCall LeavePartnerIn(const C& c, TCall judged) { return judged == c.m_call2 ? PASS : judged; }

// The suit of two equally long ones that the honours choose: the second needs `edge` more HCP.
int ByLengthThenHonours(const C& c, int first, int second, int edge) {
  // Length decides alone; `edge` matters only on equal length. With an edge of 2, honours of 5
  // against 4 keep the first suit and 6 against 4 move to the second; with an edge of 0 a tie goes
  // to the second.
  if (c.Len(first) != c.Len(second)) return c.Len(first) > c.Len(second) ? first : second;
  return c.SHcp(second) >= c.SHcp(first) + edge ? second : first;
}

// ---- the opener's answers --------------------------------------------------------------------

TCall FiveFiveMinorsForcing(C& c) {
  // The agreement is coded: 3H sets clubs and 3S sets diamonds. FiveFiveMinorsSuitSet decodes the
  // same pair, so the two must change together.
  const TCall agreeClubs = B(3, HEARTS), agreeDiamonds = B(3, SPADES);
  // Tested before clubs, so a hand with five cards in both minors agrees diamonds.
  if (c.Len(DIAMONDS) >= 5) return agreeDiamonds;
  if (c.Len(CLUBS) >= 5) return agreeClubs;
  if (c.Stop(HEARTS) >= 3 && c.Stop(SPADES) >= 3) return B(3, NOTRUMP);
  // The major-suit points needed for notrump follow the bottom of our 1NT range: a minimum of 12
  // asks for 9, a minimum of 15 asks for 10.
  const int n = c.Ours().mOneNTMinHCP(), allowance = n < 14 ? 3 : 5;
  const int majorHcp = c.SHcp(HEARTS) + c.SHcp(SPADES);
  // Aces are taken out because they work in a minor contract too. AQ of hearts with KQ of spades
  // is 11 points but only 7 without the ace, so that hand still agrees a minor.
  const int withoutAces = majorHcp - (c.HasAce(HEARTS) ? 4 : 0) - (c.HasAce(SPADES) ? 4 : 0);
  if (c.Stop(HEARTS) >= 2 && c.Stop(SPADES) >= 2 && c.Len(HEARTS) + c.Len(SPADES) >= 7 &&
      majorHcp >= n - allowance && withoutAces >= 8)
    return B(3, NOTRUMP);
  // Neither minor has five cards here. The longer one is agreed, and on equal length diamonds must
  // be 2 HCP stronger to displace clubs.
  return ByLengthThenHonours(c, CLUBS, DIAMONDS, 2) == DIAMONDS ? agreeDiamonds : agreeClubs;
}

TCall FiveFiveMinorsWeak(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS);
  if (cl != d) return cl > d ? PASS : B(3, DIAMONDS);
  // Lengths are equal here. Two doubletons pass whatever their honours, and so does a tie in
  // points.
  return c.SHcp(DIAMONDS) > c.SHcp(CLUBS) && d >= 3 ? B(3, DIAMONDS) : PASS;
}

TCall FiveFiveMajorsInv(C& c) {
  const int me = c.m_me, partner = c.m_partner;
  // The judge is asked first; NO_CALL means it has no verdict, and the choice falls to the rules
  // further down.
  const TCall judged = c.mBiddingSituation().mJudgeFourCalls(c.m_specialCodes, B(3, HEARTS), partner, 0, 0,
                                                             B(3, SPADES), me, 0, 0, B(4, HEARTS), partner, 0, 0,
                                                             B(4, SPADES), me, 0, 0, NO_CALL);
  if (judged != NO_CALL) return LeavePartnerIn(c, judged);
  // Spades are the default and hearts need 2 more HCP, the reverse of FiveFiveMajorsForcing.
  const int t = ByLengthThenHonours(c, SPADES, HEARTS, 2);
  // Total points are held against the HCP ceiling of 1NT, so a hand whose total points exceed its
  // HCP can reach game below the ceiling in high cards.
  if (c.Tp() >= c.Ours().mOneNTMaxHCP()) return B(4, t);
  return t == HEARTS ? PASS : B(3, SPADES);
}

TCall FiveFiveMajorsForcing(C& c) { return B(4, ByLengthThenHonours(c, HEARTS, SPADES, 2)); }

// Tests run from the most to the least specific: a five-card major is named (spades when both are
// five long), 3D promises a four-card major without saying which, and 3NT denies both. The
// Puppet3CResponse nodes read the answers by exactly this code.
TCall ThreeClubsPuppetStayman(C& c) {
  if (c.Len(SPADES) >= 5) return B(3, SPADES);
  if (c.Len(HEARTS) >= 5) return B(3, HEARTS);
  if (c.Len(HEARTS) >= 4 || c.Len(SPADES) >= 4) return B(3, DIAMONDS);
  return B(3, NOTRUMP);
}

// ---- after the forcing minor two-suiter ------------------------------------------------------

TCall FiveFiveMinorsSuitSet(C& c) {
  // Reads the opener's coded agreement: 3H means clubs, and any other call is taken as diamonds.
  const int m = IsSuitBid(c.m_call2) && StrainOf(c.m_call2) == HEARTS ? CLUBS : DIAMONDS;
  const int tp = c.CombinedTp();
  if (tp < 32) return B(5, m);
  // A void keeps the hand out of 4NT even at 34 or more; it is shown instead by the next test.
  if (tp >= 34 && c.SL() >= 1) return B(4, NOTRUMP);
  if (c.SL() == 0) return B(4, c.m_shortestSuit);
  // Only a combined 32 or 33 without a void gets here, and four of the minor leaves the last word
  // to the opener.
  return B(4, m);
}

// Four of either minor ranks below 4H and goes to the quantitative choice; a void shown with 4H or
// 4S goes to the fixed 4NT.
bool PartnerTriedInTheMinor(C& c) { return c.m_call2 < B(4, HEARTS); }

TCall FiveFiveMinorsOpenerRebidQuantitative(C& c) {
  const int m = StrainOf(c.m_call2), partner = c.m_partner;
  const TCall judged =
      c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(5, m), partner, 0, 0, B(6, m), partner, 0, 0, NO_CALL);
  // No conversion to a pass is needed, since both judged contracts are above partner's four of the
  // minor.
  if (judged != NO_CALL) return judged;
  return c.Tp() >= c.Ours().mOneNTMaxHCP() ? B(6, m) : B(5, m);
}

// ---- after the three-club Puppet -------------------------------------------------------------

bool PartnerDeniedAMajor(C& c) { return c.m_call2 == B(3, NOTRUMP); }
bool PartnerShowedFive(C& c) { return c.m_call2 == B(3, HEARTS) || c.m_call2 == B(3, SPADES); }

TCall Puppet3CResponse3M(C& c) {
  const int m = StrainOf(c.m_call2), partner = c.m_partner;
  // Four cards opposite the opener's five make a nine-card fit, so game in the major is bid
  // without asking the judge.
  if (c.Len(m) >= 4) return B(4, m);
  const TCall judged = c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(3, NOTRUMP), partner, 0, 0, B(4, m),
                                                            partner, 0, 0, NO_CALL);
  if (judged != NO_CALL) return judged;
  // Three cards still make eight trumps; a doubleton settles for 3NT.
  return c.Len(m) >= 3 ? B(4, m) : B(3, NOTRUMP);
}

TCall Puppet3CResponse3D(C& c) {
  const int h = c.Len(HEARTS), s = c.Len(SPADES);
  if (c.m_longerMajorLength < 4) return B(3, NOTRUMP);
  if (h >= 4 && s >= 4) return B(4, DIAMONDS);
  // The major bid is the one not held: 3S shows four hearts and 3H four spades. A hand with no
  // suit shorter than three cards skips this and bids 3NT despite its four-card major.
  if (h >= 4 && c.SL() <= 2) return B(3, SPADES);
  if (s >= 4 && c.SL() <= 2) return B(3, HEARTS);
  return B(3, NOTRUMP);
}

bool PartnerShowedBothMajors(C& c) { return c.m_call2 == B(4, DIAMONDS); }

// The zero edge hands ties to hearts: with four cards and 5 HCP in both majors the bid is 4H.
TCall Puppet3CRebid1(C& c) { return B(4, ByLengthThenHonours(c, SPADES, HEARTS, 0)); }

// Relies on partner's inverted major already being recorded as shown length. Four spades shown by
// 3H plus four of mine give a fit of 8 and 4S; with no eight-card fit the contract is 3NT.
TCall Puppet3CRebid2(C& c) {
  for (int m : {HEARTS, SPADES})
    if (c.Fit(m) >= 8) return B(4, m);
  return B(3, NOTRUMP);
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"FiveFiveMinorsForcing",                 kLeaf,     FiveFiveMinorsForcing},
  {"FiveFiveMinorsWeak",                    kLeaf,     FiveFiveMinorsWeak},
  {"FiveFiveMajorsInv",                     kLeaf,     FiveFiveMajorsInv},
  {"FiveFiveMajorsForcing",                 kLeaf,     FiveFiveMajorsForcing},
  {"ThreeClubsPuppetStayman",               kLeaf,     ThreeClubsPuppetStayman},
  {"FiveFiveMinorsSuitSet",                 kLeaf,     FiveFiveMinorsSuitSet},
  {"FiveFiveMinorsOpenerRebid",             kDecision, PartnerTriedInTheMinor,  "FiveFiveMinorsOpenerRebidQuantitative", "FiveFiveMinorsOpenerRebidVoidShown"},
  {"FiveFiveMinorsOpenerRebidQuantitative", kLeaf,     FiveFiveMinorsOpenerRebidQuantitative},
  {"FiveFiveMinorsOpenerRebidVoidShown",    kConstant, B(4, NOTRUMP)},
  {"Puppet3CResponse",                      kDecision, PartnerDeniedAMajor,     "Pass",                                  "Puppet3CResponse2"},
  {"Puppet3CResponse2",                     kDecision, PartnerShowedFive,       "Puppet3CResponse3M",                    "Puppet3CResponse3D"},
  {"Puppet3CResponse3M",                    kLeaf,     Puppet3CResponse3M},
  {"Puppet3CResponse3D",                    kLeaf,     Puppet3CResponse3D},
  {"Puppet3CRebid",                         kDecision, PartnerShowedBothMajors, "Puppet3CRebid1",                        "Puppet3CRebid2"},
  {"Puppet3CRebid1",                        kLeaf,     Puppet3CRebid1},
  {"Puppet3CRebid2",                        kLeaf,     Puppet3CRebid2},
};
// clang-format on

}  // namespace

Rows FiveFiveRows() { return kRows; }

}  // namespace convres2
