// The notrump bidder's answers to Stayman (after RHO's call, extended Stayman, Puppet Stayman
// over 1NT and the standard answer), and the Jacoby and Texas continuations: the completion or
// super-acceptance of partner's transfer, and the transferring responder's next call, partly
// judged by simulation.

#include <vector>

#include "bidding/BiddingSituation.h"
#include "bidding/PartnerViewSituation.h"
#include "flowcharts/competitive/CompetitiveContext.h"
#include "flowcharts/conventions/ConvrespTree.h"

using competitive::B;
using competitive::IsBid;
using competitive::LevelOf;
using competitive::OtherMajor;
using competitive::StrainOf;

namespace convresp {
namespace {

using C = ConvrespCompute;

// Chooses calls for both partners in Stayman and transfer auctions through two decision tables: a
// kDecision row holds a test and the names of the next node for yes and for no, a kLeaf row the
// function that returns the call. Calls are counted back from the player to bid, so the notrump
// bidder finds partner's question in m_call2, while the transferring responder finds partner's
// answer there, his own transfer in m_call4 and the notrump bid in m_call6. A bid is level times
// 16 plus strain, so adding 1 gives the next strain and adding 17 that strain one level higher.
// Tests that simulate fall back on point counts when no judgement comes.
constexpr TCall k1NT = B(1, NOTRUMP), k2C = B(2, CLUBS), k2NT = B(2, NOTRUMP), k3NT = B(3, NOTRUMP);

bool Majeure(const C& c) { return c.Ours().BiddingSystemIsLaMajeure(); }
bool ForumD(const C& c) { return c.Ours().BiddingSystemIsForumD(); }
bool BothMajors(const C& c, int n) { return c.Len(HEARTS) >= n && c.Len(SPADES) >= n; }

// ---- Stayman ---------------------------------------------------------------------------------

bool RhoCalled(C& c) { return c.m_call1 != PASS; }
// The answers of StaymanForumDOvercall are barred after a 1C opening, and after 1D while
// mSystemsAfter1NTOvercallIsOn holds. AnswerToStayman repeats this condition, so a change here
// needs the same change there, or the call and its explanation drift apart.
bool ForumDOvercall(C& c) {
  const TCall open = c.m_openingCall;
  return ForumD(c) && c.m_code4 != 1 && open != B(1, CLUBS) &&
         (open != B(1, DIAMONDS) || !c.Ours().mSystemsAfter1NTOvercallIsOn());
}
bool Extended(C& c) { return c.Ours().mResponseOf2CTo1NTIsExtendedStayman() && c.m_call2 == k2C; }
bool PuppetOver1NT(C& c) { return c.Ours().mResponseOf2CTo1NTIsPuppetStaymanOver1NT() && c.m_call2 == k2C; }

// Majors come first, then notrump graded by where the hand lies in the range already shown. A
// major counts just while it is unbid, so four cards in the opponents' suit lead on to the notrump
// answers.
TCall StaymanForumDOvercall(C& c) {
  if (c.m_openingCall == B(1, DIAMONDS) && BothMajors(c, 4)) return B(3, DIAMONDS);
  const int low = c.m_myShownHcp.min, high = c.m_myShownHcp.max;
  if (c.Len(HEARTS) >= 4 && c.m_unbidSuits[HEARTS]) {
    // Strength matters just when hearts start at the three level. With 15 as the shown minimum, 15
    // HCP bids 3H, 16 bids 3H with 4-3-3-3 but 4H with a doubleton, and 17 bids 4H.
    if (c.Cheap(HEARTS) != B(3, HEARTS)) return c.Cheap(HEARTS);
    const bool minimum = c.m_hcp == low || (c.m_hcp == low + 1 && c.m_shortestLength == 3);
    return minimum ? B(3, HEARTS) : B(4, HEARTS);
  }
  if (c.Len(SPADES) >= 4 && c.m_unbidSuits[SPADES]) return c.Cheap(SPADES);
  if (c.m_hcp == low) return k2NT;
  if (c.m_hcp == high) return k3NT;
  // Between the two ends of the range the stopper decides, then the shape. NOTRUMP stands for no
  // suit opened and skips the stopper test, which would otherwise index m_stopperCodes with
  // something that is not a suit.
  const int theirs = IsBid(c.m_openingCall) ? StrainOf(c.m_openingCall) : NOTRUMP;
  if (theirs < NOTRUMP && c.m_stopperCodes[theirs] < 2) return k2NT;
  if (c.m_shortestLength == 3) return k2NT;
  return k3NT;
}

// After RHO's call a major is shown just if it still fits on the level of the Stayman call; the
// offsets 2, 3 and 4 from clubs are hearts, spades and notrump. Over 2C and a 2H overcall, 2S is
// still possible (2C + 3), but over 2S the cheapest hearts are 3H, which is not 2C + 2, so four
// hearts pass.
TCall Stayman2a(C& c) {
  if ((Majeure(c) || ForumD(c)) && BothMajors(c, 4) && c.Cheap(NOTRUMP) == c.m_call2 + 4) return c.Cheap(NOTRUMP);
  if (c.Len(HEARTS) >= 4 && c.Cheap(HEARTS) == c.m_call2 + 2) return c.Cheap(HEARTS);
  if (c.Len(SPADES) >= 4 && c.Cheap(SPADES) == c.m_call2 + 3) return c.Cheap(SPADES);
  return PASS;
}

// The level gives the strength and the strain gives the majors, with diamonds for both. If
// mOneNTMinHCP is 15, four hearts bid 2H with 16 total points and 3H with 17. Without a major the
// minimum takes 2NT, and the maximum uses 3C.
TCall ExtendedStayman(C& c) {
  const bool maximum = c.m_totalPoints >= c.Ours().mOneNTMinHCP() + 2;
  const int level = maximum ? 3 : 2;
  if (BothMajors(c, 4)) return B(level, DIAMONDS);
  if (c.Len(HEARTS) >= 4) return B(level, HEARTS);
  if (c.Len(SPADES) >= 4) return B(level, SPADES);
  return maximum ? B(3, CLUBS) : k2NT;
}

TCall PuppetStaymanOver1NT(C& c) {
  // The five-card majors must be tested before the four-card test, which would also accept them
  // and answer 2D.
  if (c.Len(HEARTS) == 5) return B(2, HEARTS);
  if (c.Len(SPADES) == 5) return B(2, SPADES);
  if (c.Len(HEARTS) >= 4 || c.Len(SPADES) >= 4) return B(2, DIAMONDS);
  return k2NT;
}

// The answers are the cheapest bids, so they serve Stayman at any level. La Majeure and Forum D
// show both majors with notrump; in other systems such a hand bids hearts, so there a heart answer
// does not deny four spades. PlainAnswer describes the same split.
TCall OlderStayman3(C& c) {
  if ((Majeure(c) || ForumD(c)) && BothMajors(c, 4)) return c.Cheap(NOTRUMP);
  if (c.Len(HEARTS) >= 4) return c.Cheap(HEARTS);
  if (c.Len(SPADES) >= 4) return c.Cheap(SPADES);
  return c.Cheap(DIAMONDS);
}

// clang-format off
constexpr ChartNode<C> kStayman[] = {
  {"Stayman1",              kDecision, RhoCalled,      "Stayman2",              "Stayman3"},
  {"Stayman2",              kDecision, ForumDOvercall, "StaymanForumDOvercall", "Stayman2a"},
  {"Stayman3",              kDecision, Extended,       "ExtendedStayman",       "OldStayman3"},
  {"OldStayman3",           kDecision, PuppetOver1NT,  "PuppetStaymanOver1NT",  "OlderStayman3"},
  {"StaymanForumDOvercall", kLeaf,     StaymanForumDOvercall},
  {"Stayman2a",             kLeaf,     Stayman2a},
  {"ExtendedStayman",       kLeaf,     ExtendedStayman},
  {"PuppetStaymanOver1NT",  kLeaf,     PuppetStaymanOver1NT},
  {"OlderStayman3",         kLeaf,     OlderStayman3},
};
// clang-format on

// ---- the notrump bidder's answer to a transfer -----------------------------------------------

TCall JacobyPuppet(C& c) {
  const TCall completion = c.m_call2 + 1;
  const int major = StrainOf(completion);
  const int support = c.Len(major);
  // With a doubleton, pass leaves the decision to partner once RHO has doubled or bid; with three
  // cards and a double the normal completion still follows, so completing shows support.
  if ((c.m_call1 == DOUBLE || c.m_call1 >= 16) && support == 2) return PASS;
  // RHO's bid took the completion away: with support, complete at the cheapest level left.
  if (IsBid(c.m_call1) && c.m_call1 >= completion) {
    // At most one level more than the completion is allowed. After 2D and a 2S overcall, three
    // hearts bid 3H; after a 3S overcall hearts would cost 4H, two levels up, and the hand passes.
    const TCall cheapest = c.Cheap(major);
    return support >= 3 && IsBid(cheapest) && LevelOf(cheapest) <= LevelOf(completion) + 1 ? cheapest : PASS;
  }
  const bool over1NT = c.m_call4 == k1NT;
  if (c.Ours().mJacobySuperAcceptsIsOn() && over1NT && c.m_call1 < 16) {
    // Super-accepting takes both four trumps and the top of the 1NT range in total points; lacking
    // either, the hand just completes.
    if (support < 4 || c.m_totalPoints < c.Ours().mOneNTMaxHCP()) return completion;
    // The first doubleton that wants help: under 5 HCP, no queen, not both king and jack.
    for (int s = CLUBS; s <= SPADES; ++s) {
      // The search runs upwards from clubs and stops at the first hit, so with two suitable
      // doubletons the lower one is shown. Ax, Kx and two small cards qualify; Qx and AJ (5 HCP)
      // do not and may end in 2NT.
      if (c.Len(s) != 2 || c.m_suitHcp[s] >= 5 || c.Has(s, QUEEN) || (c.Has(s, KING) && c.Has(s, JACK))) continue;
      // A doubleton in the transfer suit is shown by the jump in the major: after 2D, short
      // diamonds give 3H, short clubs 3C and short spades 2S. AnswerToJacoby reads this mapping
      // backwards.
      return s == StrainOf(c.m_call2) ? c.m_call2 + 17 : c.Cheap(s);
    }
    return k2NT;
  }
  const int min = c.Ours().mOneNTMinHCP();
  // Without super-acceptances on, four trumps jump from two points above the minimum, in La
  // Majeure from three. With a minimum of 15, 17 points jump to the three level, but in La Majeure
  // they just complete.
  const bool jump = c.m_totalPoints >= min + 3 || (c.m_totalPoints == min + 2 && !Majeure(c));
  return over1NT && support >= 4 && jump ? c.m_call2 + 17 : completion;
}

TCall TexasPuppet(C& c) { return c.m_call2 + 1; }
bool SlamValues(C& c) { return c.m_combinedTp.min >= 32; }

// ---- the responder after partner's answer to the transfer ------------------------------------

// The major my transfer showed.
int M(const C& c) { return StrainOf(c.m_call4) == HEARTS ? SPADES : HEARTS; }

// Two candidates for partner to declare, judged on the real situation or, with a description of
// partner, on a trial situation that narrows partner's hand; NO_CALL for no judgement.
TCall JudgeTwo(C& c, TCall first, TCall second, const CMeaning* partner = nullptr) {
  if (!c.JudgingOn()) return NO_CALL;
  const int p = c.m_partner;
  if (!partner) return c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, first, p, 0, 0, second, p, 0, 0, NO_CALL);
  CPartnerViewSituation trial(c.mBiddingSituation(), *partner);
  return trial.mSituation().mJudgeTwoCalls(c.m_specialCodes, first, p, 0, 0, second, p, 0, 0, NO_CALL);
}

bool Over1NT(C& c) { return c.m_call6 == k1NT; }
// Just the jump in the major counts, such as 3H over 2D (2D + 17). Other super-acceptances, 2NT
// for example, go on through the ordinary rebid nodes.
bool JumpAcceptance(C& c) { return c.m_call2 == c.m_call4 + 17; }
bool SuperAcceptGame(C& c) { return c.CombinedTp() >= (Majeure(c) ? 27 : 26); }
bool SixInM(C& c) { return c.Len(M(c)) >= 6; }
bool BelowGameValues(C& c) { return c.CombinedTp() < 23; }
// Five-five in the majors from 8 HCP, or with fewer whenever the shape brings the partnership to
// the values of an invitation: the five-card branch would otherwise bid notrump and bury the
// second major.
bool FiveFiveMajors1NT(C& c) { return BothMajors(c, 5) && (c.m_hcp >= 8 || !BelowGameValues(c)); }

// Partner is limited to a point above his minimum, so game is bid when it is good even opposite a
// weak hand, and otherwise SixInvite asks. By points, with fewer than 23 already passed, 23 and 24
// invite and 25 bids game.
bool JudgedGameWithSix(C& c) {
  CMeaning partner;
  partner.m_TP.max = c.m_partnerHcp.min + 1;
  const TCall judged = JudgeTwo(c, B(4, M(c)), B(3, M(c)), &partner);
  if (judged == NO_CALL) return c.CombinedTp() >= 25;
  return judged == B(4, M(c));
}

// Assumes the worst of partner, minimum HCP and at most two cards in the major, so that 3NT is
// judged without a fit to help it. After a pass the suit comes from my transfer, after a suit
// answer from the answer itself; a notrump answer adds no length limit.
bool JudgedGameWithFive(C& c) {
  CMeaning partner;
  partner.m_HCP.max = c.m_partnerHcp.min;
  if (!IsBid(c.m_call2))
    partner.m_Length[M(c)].max = 2;
  else if (StrainOf(c.m_call2) != NOTRUMP)
    partner.m_Length[StrainOf(c.m_call2)].max = 2;
  const TCall judged = JudgeTwo(c, k3NT, k2NT, &partner);
  if (judged == NO_CALL) return c.CombinedTp() >= 25;
  return judged == k3NT;
}

bool NewMinorForSlam(C& c) {
  const bool clubs = c.Len(CLUBS) >= 4 && c.Cheap(CLUBS) == B(3, CLUBS);
  const bool diamonds = c.Len(DIAMONDS) >= 4 && c.Cheap(DIAMONDS) == B(3, DIAMONDS);
  return Majeure(c) && c.CombinedTp() >= 32 && (clubs || diamonds);
}

bool FiveFiveMajors2NT(C& c) { return BothMajors(c, 5) && c.CombinedHcp() >= 24; }

// Partner's answer names the suit to count; after his pass or double the suit comes from the
// transfer. A notrump answer yields no, which sends the hand to the five-card branch.
bool SixCardsOver2NT(C& c) {
  if (!IsBid(c.m_call2)) return c.Len(M(c)) >= 6;
  const int s = StrainOf(c.m_call2);
  return s != NOTRUMP && c.Len(s) >= 6;
}

// The three-level candidate stands for passing partner's completion, which is why a judgement for
// it means yes. By points, opposite a minimum of 20, 4 total points pass and 5 go on to game or
// slam.
bool PartOver2NTWithSix(C& c) {
  const TCall judged = JudgeTwo(c, B(4, M(c)), B(3, M(c)));
  if (judged == NO_CALL) return c.m_totalPoints + c.m_partnerHcp.min < 25;
  return judged == B(3, M(c));
}

// The hand is judged as if partner held three-card support, comparing the major game with the part
// score. If game wins, the call is 3NT and not four of the major, since that support is assumed
// and not shown.
bool PartOver2NTWithFive(C& c) {
  CMeaning partner;
  partner.m_Length[M(c)].min = 3;
  const TCall judged = JudgeTwo(c, B(4, M(c)), B(3, M(c)), &partner);
  if (judged == NO_CALL) return c.m_totalPoints + c.m_partnerHcp.min < 25;
  return judged == B(3, M(c));
}

// Five-five in the majors: the other major, naturally. Its cheapest bid, so that after the
// transfer to spades the hearts are shown at the three level (over 1NT) or in game (over 2NT)
// rather than by a repeat of partner's completion, which could not be bid.
TCall OtherMajorNatural(C& c) { return c.Cheap(OtherMajor(M(c))); }
TCall SixInvite(C& c) { return B(3, M(c)); }
// Relies on NewMinorForSlam having found a four-card minor: without four clubs it must be
// diamonds. With both minors clubs are bid first.
TCall BidNewMinor(C& c) { return c.Len(CLUBS) >= 4 ? B(3, CLUBS) : B(3, DIAMONDS); }
TCall JacobySixGame(C& c) { return B(4, M(c)); }

// Reached with game values settled. Below 30 combined HCP slam is not considered; from 30 the
// simulation weighs 3NT against small and grand slams in the major and in notrump. Without its
// judgement 30 and 31 stay in 3NT and 32 bids 6NT.
TCall CheckJacobySlam(C& c) {
  if (c.CombinedHcp() < 30) return k3NT;
  if (c.JudgingOn()) {
    const int p = c.m_partner, m = M(c);
    const TCall judged = c.mBiddingSituation().mJudgeFiveCalls(c.m_specialCodes, k3NT, p, 0, 0, B(6, m), p, 0, 0,
                                                               B(6, NOTRUMP), p, 0, 0, B(7, m), p, 0, 0, B(7, NOTRUMP),
                                                               p, 0, 0, NO_CALL);
    if (judged != NO_CALL) return judged;
  }
  return c.CombinedHcp() >= 32 ? B(6, NOTRUMP) : k3NT;
}

// clang-format off
constexpr ChartNode<C> kTransfers[] = {
  {"JacobyPuppet",                                  kLeaf,     JacobyPuppet},
  {"TexasPuppet",                                   kLeaf,     TexasPuppet},
  {"TexasRebid",                                    kDecision, SlamValues,         "4NT",                                           "Pass"},
  {"JacobyRebid",                                   kDecision, Over1NT,            "ResponderRebidAfterJacobyResponseTo1NT",        "ResponderRebidAfterJacobyResponseTo2NT"},
  {"ResponderRebidAfterJacobyResponseTo1NT",        kDecision, JumpAcceptance,     "JacobySuperaccept",                             "OldResponderRebidAfterJacobyResponseTo1NT"},
  {"JacobySuperaccept",                             kDecision, SuperAcceptGame,    "JacobySixSlam",                                 "Pass"},
  {"OldResponderRebidAfterJacobyResponseTo1NT",     kDecision, FiveFiveMajors1NT,  "ResponderRebidAfterJacobyResponseTo1NTBoth",    "ResponderRebidAfterJacobyResponseTo1NT_length"},
  {"ResponderRebidAfterJacobyResponseTo1NT_length", kDecision, SixInM,             "ResponderRebidAfterJacobyResponseTo1NTSix1",    "ResponderRebidAfterJacobyResponseTo1NTFive1"},
  {"ResponderRebidAfterJacobyResponseTo1NTSix1",    kDecision, BelowGameValues,    "Pass",                                          "ResponderRebidAfterJacobyResponseTo1NTSix2"},
  {"ResponderRebidAfterJacobyResponseTo1NTSix2",    kDecision, JudgedGameWithSix,  "JacobySixSlam",                                 "ResponderRebidAfterJacobyResponseTo1NTSixInvite"},
  {"ResponderRebidAfterJacobyResponseTo1NTFive1",   kDecision, BelowGameValues,    "Pass",                                          "ResponderRebidAfterJacobyResponseTo1NTFive2"},
  {"ResponderRebidAfterJacobyResponseTo1NTFive2",   kDecision, JudgedGameWithFive, "CheckNewMinor",                                 "2NT"},
  {"CheckNewMinor",                                 kDecision, NewMinorForSlam,    "BidNewMinor",                                   "CheckJacobySlam"},
  {"JacobySixSlam",                                 kDecision, SlamValues,         "JacobySixGerber",                               "JacobySixGame"},
  {"ResponderRebidAfterJacobyResponseTo2NT",        kDecision, FiveFiveMajors2NT,  "ResponderRebidAfterJacobyResponseTo2NTBoth",    "ResponderRebidAfterJacobyResponseTo2NTLength"},
  {"ResponderRebidAfterJacobyResponseTo2NTLength",  kDecision, SixCardsOver2NT,    "ResponderRebidAfterJacobyResponseTo2NTSix1",    "ResponderRebidAfterJacobyResponseTo2NTFive1"},
  {"ResponderRebidAfterJacobyResponseTo2NTSix1",    kDecision, PartOver2NTWithSix, "Pass",                                          "JacobySixSlam"},
  {"ResponderRebidAfterJacobyResponseTo2NTFive1",   kDecision, PartOver2NTWithFive,"Pass",                                          "ResponderRebidAfterJacobyResponseTo2NTFive2"},
  {"ResponderRebidAfterJacobyResponseTo1NTBoth",    kLeaf,     OtherMajorNatural},
  {"ResponderRebidAfterJacobyResponseTo1NTSixInvite", kLeaf,   SixInvite},
  {"BidNewMinor",                                   kLeaf,     BidNewMinor},
  {"CheckJacobySlam",                               kLeaf,     CheckJacobySlam},
  {"JacobySixGerber",                               kConstant, B(4, CLUBS)},
  {"JacobySixGame",                                 kLeaf,     JacobySixGame},
  {"ResponderRebidAfterJacobyResponseTo2NTBoth",    kLeaf,     OtherMajorNatural},
  {"ResponderRebidAfterJacobyResponseTo2NTFive2",   kConstant, B(3, NOTRUMP)},
};
// clang-format on

}  // namespace

// The rows refer to one another by name, so renaming a node means changing each row that leads to
// it as well.
Rows StaymanRows() { return kStayman; }
Rows TransferRows() { return kTransfers; }

}  // namespace convresp
