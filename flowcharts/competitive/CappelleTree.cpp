// The decision tree after a Cappelletti bid over their 1NT: partner's answer (the puppet over 2C,
// the longer major over 2D, a raise or a long suit over a major and a minor, a minor over 2NT), and
// the Cappelletti bidder's rebid (the long suit after the puppet, a game try weighed by judging).

#include "flowcharts/competitive/CappelleContext.h"

using namespace competitive;
using namespace cappelle_calls;

namespace {

using C = CappelleCompute;


bool PartnerCappelletti(C& c) { return c.m_code2 == 35; }
bool PartnerBothMinors(C& c) { return c.m_call2 == k2NT; }
bool PartnerOneSuiter(C& c) { return c.m_call2 == k2C; }
bool PartnerBothMajors(C& c) { return c.m_call2 == k2D; }
// Uses the strain of partner's call as a suit index, so the 2NT test has to come earlier in the
// tree.
bool SupportForPartner(C& c) { return c.Len(StrainOf(c.m_call2)) >= 3; }
bool BothMinors(C& c) { return c.Len(CLUBS) >= 3 && c.Len(DIAMONDS) >= 3; }
bool MyBothMinors(C& c) { return c.m_call4 == k2NT; }
bool PuppetAnswered(C& c) { return c.m_call2 == k2D; }
// A bid is 16 times its level plus its strain, so comparing numbers compares rank: 4H counts as
// game here, 3S does not.
bool PartnerAtGame(C& c) { return IsBid(c.m_call2) && c.m_call2 >= k3NT; }
bool InvitedInAMajor(C& c) { return (c.m_call2 == k3H || c.m_call2 == k3S) && c.m_call4 == k2D; }
bool PartnerAskedMinor(C& c) { return c.m_call2 == k2NT; }

// With 10 points and four clubs, 11 points give 4C, but a fifth club or 14 points give 5C.
// MinorsRebid treats the four-level answer as an invitation. Below that, equal minors go to clubs.
TCall LongerMinor(C& c) {
  if (c.Tp() >= 10 && c.Len(CLUBS) >= 4) return c.Len(CLUBS) < 5 && c.Tp() < 14 ? k4C : k5C;
  if (c.Tp() >= 10 && c.Len(DIAMONDS) >= 4) return c.Len(DIAMONDS) < 5 && c.Tp() < 14 ? k4D : k5D;
  return c.Len(DIAMONDS) > c.Len(CLUBS) ? k3D : k3C;
}

// Equal lengths go to the major with more high-card points, and a full tie to hearts. The 10 and
// 12 point steps match the ranges MajorAtHeight describes, so change both together.
TCall LongerMajor(C& c) {
  const bool spades =
      c.Len(SPADES) > c.Len(HEARTS) || (c.Len(SPADES) == c.Len(HEARTS) && c.SHcp(SPADES) > c.SHcp(HEARTS));
  const int m = spades ? SPADES : HEARTS;
  if (c.m_longerMajorLength >= 3) return B(c.Tp() >= 12 ? 4 : c.Tp() >= 10 ? 3 : 2, m);
  if (c.Len(HEARTS) <= 1 && c.Len(SPADES) <= 1) {
    if (c.Len(DIAMONDS) >= 6) return PASS;
    if (c.Hcp() >= 8) return k2NT;
    // With at most one card in each major and five diamonds, clubs number at least six; the pass
    // is therefore exactly 1-1 in the majors, five diamonds and six clubs.
    return c.Len(CLUBS) >= 7 ? k3C : PASS;
  }
  if (c.Hcp() >= 13 && c.Stop(CLUBS) >= 2 && c.Stop(DIAMONDS) >= 2) return k3NT;
  return B(2, m);
}

// Adding 16 raises one level in the same strain: 2H becomes 3H, and adding 32 makes it 4H.
TCall SupportMajor(C& c) {
  if (c.Tp() >= 12) return c.m_call2 + 32;
  return c.Tp() >= 10 ? c.m_call2 + 16 : PASS;
}

// Seven hearts here mean partner bid another suit, because SupportForPartner would have caught
// them; over 2S they need the three level.
TCall OwnLongSuit(C& c) {
  if (c.Len(HEARTS) == 7) return k3H;
  return c.Len(SPADES) == 7 ? k2S : PASS;
}

// If my 2NT showed at least 12, 15 points lift 4C to 5C. Rebid describes the pass as at most two
// above that minimum.
TCall MinorsRebid(C& c) {
  const TCall p = c.m_call2;
  if ((p == k4C || p == k4D) && c.Tp() >= c.m_myShownTp.min + 3) return p + 16;
  return PASS;
}

TCall BidLongSuit(C& c) {
  const int l = c.m_longestSuit;
  // After an intervening bid the suit must be four longer than its level: six cards at the two
  // level, seven at the three level.
  if (IsBid(c.m_call1) && c.LL() < LevelOf(c.Cheap(l)) + 4) return PASS;
  if (c.Len(HEARTS) >= 6) return c.Cheap(HEARTS);
  if (c.Len(SPADES) >= 6) return c.Cheap(SPADES);
  if (c.Len(CLUBS) >= 6) return c.Cheap(CLUBS);
  // Partner's 2D was only the puppet, but it is already my suit, so passing plays there unless an
  // opponent has bid over it.
  if (c.Len(DIAMONDS) >= 6) return c.m_call1 == PASS || c.m_call1 == DOUBLE ? PASS : c.Cheap(DIAMONDS);
  return PASS;
}

// Partner's invitation left to stand or raised to game, by judging; the verdict that keeps
// partner's call passes it.
TCall JudgeTheRaise(C& c) {
  const TCall p = c.m_call2;
  // A redouble is legal only when the opponents have doubled our last bid, so this flag tells the
  // judge that partner's contract is doubled.
  const int doubled = c.m_redoubleAllowed ? 1 : 0;
  return c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, p, c.m_partner, doubled, 0, p + 16, c.m_partner,
                                              doubled, 0, NO_CALL);
}

// Without a verdict, 15 points decide: 3H then becomes 4H. A verdict for partner's own call turns
// into a pass, since that bid cannot be repeated.
TCall RebidConsiderGame(C& c) {
  const TCall judged = JudgeTheRaise(c);
  if (judged == NO_CALL) return c.Tp() >= 15 ? c.m_call2 + 16 : PASS;
  return judged == c.m_call2 ? PASS : judged;
}

// Judges only a single raise of my own bid, such as 2S to 3S; unlike RebidConsiderGame it has no
// point count to fall back on.
TCall JudgeOrPass(C& c) {
  if (c.m_call2 != c.m_call4 + 16) return PASS;
  const TCall judged = JudgeTheRaise(c);
  return judged == NO_CALL || judged == c.m_call2 ? PASS : judged;
}

// Answers partner's 2NT with the longer minor, clubs when they are equal.
TCall RebidMinor(C& c) { return c.Len(DIAMONDS) > c.Len(CLUBS) ? k3D : k3C; }

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                       kind       test / leaf         yes                          no
  {"RootNode",                  kDecision, PartnerCappelletti, "DorviResponse1",            "DorviRebid1"},
  {"DorviResponse1",            kDecision, PartnerBothMinors,  "DorviResponseLongerMinor",  "Response1"},
  {"DorviResponseLongerMinor",  kLeaf,     LongerMinor},
  {"Response1",                 kDecision, PartnerOneSuiter,   "2D",                        "Response2"},
  {"Response2",                 kDecision, PartnerBothMajors,  "ResponseLongerMajor",       "Response3"},
  {"ResponseLongerMajor",       kLeaf,     LongerMajor},
  {"Response3",                 kDecision, SupportForPartner,  "SupportMajor",              "Response4"},
  {"SupportMajor",              kLeaf,     SupportMajor},
  {"Response4",                 kDecision, BothMinors,         "2N",                        "Response5"},
  {"Response5",                 kLeaf,     OwnLongSuit},
  {"DorviRebid1",               kDecision, MyBothMinors,       "DorviMinorsRebid",          "Rebid1"},
  {"DorviMinorsRebid",          kLeaf,     MinorsRebid},
  {"Rebid1",                    kDecision, PuppetAnswered,     "BidLongSuit",               "Rebid2"},
  {"BidLongSuit",               kLeaf,     BidLongSuit},
  {"Rebid2",                    kDecision, PartnerAtGame,      "Pass",                      "Rebid3"},
  {"Rebid3",                    kDecision, InvitedInAMajor,    "RebidConsiderGame",         "Rebid4"},
  {"RebidConsiderGame",         kLeaf,     RebidConsiderGame},
  {"Rebid4",                    kDecision, PartnerAskedMinor,  "RebidMinor",                "JudgeOrPass"},
  {"RebidMinor",                kLeaf,     RebidMinor},
  {"JudgeOrPass",               kLeaf,     JudgeOrPass},
  {"2D",                        kConstant, k2D},
  {"2N",                        kConstant, k2NT},
  {"Pass",                      kConstant, PASS},
};
// clang-format on

}  // namespace

const ChartGraph<CappelleCompute>& CappelleGraph() {
  // Built once, on the first call. The rows link to each other by name, so renaming a node means
  // changing every row that leads to it.
  static const ChartGraph<CappelleCompute> graph("Cappelle", kNodes);
  return graph;
}
