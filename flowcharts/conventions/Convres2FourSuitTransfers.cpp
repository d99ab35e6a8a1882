// Four-suit transfers over 1NT (2S for clubs, 2NT for diamonds): the opener completes or
// super-accepts; the responder goes on after a super-acceptance or after a plain completion.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;

namespace convres2 {
namespace {

using C = Convres2Compute;

// Picks calls in a minor-suit transfer auction over 1NT. The chart rows link yes/no tests to
// leaves that return a call. The opener's side is one test with two leaves. The responder's side
// has two ways in, after a super-acceptance and after a plain completion, and both meet at
// FourSuitedSuperAcceptStrong, so a change there affects both auctions.
int TransferSuit(const C& c) { return c.m_call2 == B(2, SPADES) ? CLUBS : DIAMONDS; }
int OneNTMinimum(const C& c) { return c.Ours().mOneNTMinHCP(); }

// Five cards in the suit are enough whatever the points. Otherwise the hand must be above the
// minimum: with a 15-point minimum it needs 16 HCP and 17 total points, plus four cards, or three
// with 3 points in the suit.
bool SuperAccepts(C& c) {
  if (c.Ours().mOneNTMinorResponsesIsMinorSuitTransfersNoSuperacceptance()) return false;
  const int t = TransferSuit(c), n = OneNTMinimum(c);
  if (c.Len(t) >= 5) return true;
  return c.Hcp() >= n + 1 && c.Tp() >= n + 2 && ((c.Len(t) >= 3 && c.SHcp(t) >= 3) || c.Len(t) >= 4);
}

// The super-acceptance is the step between the transfer and the suit itself, which leaves the suit
// bid free to deny.
TCall FourSuitedSuperAccept(C& c) { return c.m_call2 == B(2, SPADES) ? B(2, NOTRUMP) : B(3, CLUBS); }
TCall FourSuitedNoSuperAccept(C& c) { return c.m_call2 == B(2, SPADES) ? B(3, CLUBS) : B(3, DIAMONDS); }

bool GameOppositeTheMinimum(C& c) { return c.Hcp() + OneNTMinimum(c) >= 25; }
bool ForumD(C& c) { return c.Ours().BiddingSystemIsForumD(); }
bool SlamZone(C& c) { return c.CombinedTp() >= 32; }

TCall FourSuitedForumD(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS), h = c.Len(HEARTS), s = c.Len(SPADES), l = c.m_longestSuit;
  // The 5-5 test comes first, because the longest suit is only one of the two when they are equal.
  if (cl == 5 && d == 5) return B(3, DIAMONDS);
  if (l == CLUBS && d >= 5) return B(4, DIAMONDS);
  if (l == DIAMONDS && cl >= 5) return B(4, CLUBS);
  if (h == 3 && s <= 1) return B(3, HEARTS);
  if (s == 3 && h <= 1) return B(3, SPADES);
  if (h == 3 && s == 3) return B(3, NOTRUMP);
  return c.CombinedTp() > 25 ? B(5, l) : B(4, l);
}

TCall FourSuitedSuperAcceptGame(C& c) { return c.SL() == 0 ? B(5, c.m_longestSuit) : B(3, NOTRUMP); }

TCall FourSuitedSuperAcceptWeak(C& c) {
  const int l = c.m_longestSuit;
  // Only sums below 25 get here through the chart, so this catches 23 and 24.
  if (c.Hcp() + OneNTMinimum(c) >= 23) return c.SL() >= 1 ? B(3, NOTRUMP) : B(5, l);
  if (c.SHcp(l) >= 5) return B(3, NOTRUMP);
  // Exactly 4 points are left here: king and jack qualify, a lone ace does not.
  if (c.SHcp(l) >= 4 && !c.HasAce(l)) return B(3, NOTRUMP);
  if (c.CombinedTp() >= 27 && c.SL() <= 1) return B(5, l);
  return B(3, l);
}

// With a partner minimum of 15, 9 HCP go on under ForumD and 10 otherwise.
bool NoGameAfterTheCompletion(C& c) { return c.Hcp() + c.m_partnerTp.min < (ForumD(c) ? 24 : 25); }

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"FourSuitedTransfer",           kDecision, SuperAccepts,             "FourSuitedSuperAccept",       "FourSuitedNoSuperAccept"},
  {"FourSuitedSuperAccept",        kLeaf,     FourSuitedSuperAccept},
  {"FourSuitedNoSuperAccept",      kLeaf,     FourSuitedNoSuperAccept},
  {"FourSuitedSuperAcceptRebid",   kDecision, GameOppositeTheMinimum,   "FourSuitedSuperAcceptStrong", "FourSuitedSuperAcceptWeak"},
  {"FourSuitedSuperAcceptStrong",  kDecision, ForumD,                   "FourSuitedForumD",            "FourSuitedSuperAcceptStrong2"},
  {"FourSuitedForumD",             kLeaf,     FourSuitedForumD},
  {"FourSuitedSuperAcceptStrong2", kDecision, SlamZone,                 "SlamFlowchart",               "FourSuitedSuperAcceptGame"},
  {"FourSuitedSuperAcceptGame",    kLeaf,     FourSuitedSuperAcceptGame},
  {"FourSuitedSuperAcceptWeak",    kLeaf,     FourSuitedSuperAcceptWeak},
  {"FourSuitedTransferCompleted",  kDecision, NoGameAfterTheCompletion, "Pass",                        "FourSuitedSuperAcceptStrong"},
};
// clang-format on

}  // namespace

Rows FourSuitTransferRows() { return kRows; }

}  // namespace convres2
