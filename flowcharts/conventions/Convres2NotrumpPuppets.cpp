// The two-spade relay to clubs (completed, or passed or corrected to diamonds), the answers to
// Puppet Stayman and what follows them, and the answer to partner's Gambling 3NT with the
// gambler's pass or correction.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// ---- the two-spade relay ---------------------------------------------------------------------

// Partner signed off in a minor through the relay; the other code here is partner's completion
// of my own sign-off.
bool PartnerRelayed(C& c) { return c.m_code2 == 123; }

TCall TwoSpadesSignOffComplete(C& c) {
  if (c.m_call1 > DOUBLE) return PASS;
  return c.m_call4 == B(2, NOTRUMP) ? B(4, CLUBS) : B(3, CLUBS);
}

TCall TwoSpadesResponder(C& c) {
  if (c.m_call1 > DOUBLE) return PASS;
  if (c.Len(CLUBS) >= 6) return PASS;
  if (c.Len(DIAMONDS) >= 6) return c.Cheap(DIAMONDS);
  return PASS;
}

// ---- Puppet Stayman --------------------------------------------------------------------------

TCall PuppetStayman(C& c) {
  if (c.m_longerMajorLength >= 5) return B(3, c.m_longerMajor);
  if (c.m_longerMajorLength == 4) return B(3, DIAMONDS);
  return B(3, NOTRUMP);
}

bool PartnerBid3D(C& c) { return c.m_call2 == B(3, DIAMONDS); }

// Slam or not by the partnership's HCP; `otherwise` below 31.
TCall NotrumpByCombinedHcp(const C& c, TCall otherwise) {
  const int h = c.CombinedHcp();
  if (h >= 35) return B(4, CLUBS);
  if (h >= 33) return B(6, NOTRUMP);
  if (h >= 31) return B(4, NOTRUMP);
  return otherwise;
}

TCall Puppet3D(C& c) {
  if (c.m_longerMajorLength < 4) return NotrumpByCombinedHcp(c, B(3, NOTRUMP));
  if (c.Len(HEARTS) >= 4) return c.Len(SPADES) >= 4 ? B(4, DIAMONDS) : B(3, SPADES);
  return B(3, HEARTS);
}

TCall PuppetResponse2(C& c) { return NotrumpByCombinedHcp(c, PASS); }

// ---- Gambling 3NT ----------------------------------------------------------------------------

constexpr int kUndecided = -1;

// Partner's long minor as my holding shows it: the minor where I hold no top card, or the length
// that leaves room for it.
int GamblersMinor(const C& c) {
  if (c.Hold(CLUBS) & (ACE | KING)) return DIAMONDS;
  if (c.Hold(DIAMONDS) & (ACE | KING)) return CLUBS;
  if (c.Len(CLUBS) >= 4) return DIAMONDS;
  if (c.Len(DIAMONDS) >= 4) return CLUBS;
  if ((c.Hold(CLUBS) & QUEEN) && c.Len(CLUBS) == 3) return DIAMONDS;
  if ((c.Hold(DIAMONDS) & QUEEN) && c.Len(DIAMONDS) == 3) return CLUBS;
  if (c.Len(DIAMONDS) <= 1) return DIAMONDS;
  if (c.Len(CLUBS) <= 1) return CLUBS;
  return kUndecided;
}

TCall Gambling3NT(C& c) {
  const int minor = GamblersMinor(c);
  int aces = 0, voids = 0, shorts = 0, tops = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const bool outside = s != minor, ace = c.HasAce(s);
    aces += ace ? 1 : 0;
    voids += ace || (outside && c.Len(s) == 0) ? 1 : 0;
    shorts += ace || (outside && c.Len(s) <= 1) ? 1 : 0;
    tops += ace || c.HasKing(s) || (outside && c.Len(s) <= 1) ? 1 : 0;
  }
  const int q = c.m_quality;
  if (q >= 8) {
    if (q >= 12 && aces == 3) return B(7, NOTRUMP);
    if (q >= 10 && voids == 3) return B(7, CLUBS);
    if (q >= 10 && aces == 3 && c.LL() >= 6) return B(7, CLUBS);
    if (q >= 10 && aces == 3) return B(5, NOTRUMP);
    if (q >= 10 && shorts == 3) return B(6, CLUBS);
    if (shorts == 3 && aces == 2) return B(6, CLUBS);
    if (tops == 3 && c.LL() >= 5) return B(6, CLUBS);
    if (shorts == 3 && voids >= 2) return B(6, CLUBS);
    int topSuits = 0;
    for (int s = CLUBS; s <= SPADES; ++s) topSuits += c.HasAce(s) || c.HasKing(s) ? 1 : 0;
    if (topSuits >= 3) return PASS;
  }
  if (shorts >= 3 && aces >= 2 && c.m_ptX2 >= 12) return voids == 3 ? B(7, CLUBS) : B(6, CLUBS);
  // Over a double the suits outside need sounder stoppers.
  const int needed = c.m_call1 == DOUBLE ? 2 : 1;
  int stopped = 0;
  for (int s = CLUBS; s <= SPADES; ++s) stopped += s != minor && c.Stop(s) >= needed ? 1 : 0;
  if (stopped >= 3) return PASS;
  for (int s : {HEARTS, SPADES})
    if (c.m_suitPtX2[s] >= 12) return B(4, s);
  return c.Hcp() >= 12 || q >= 6 ? B(5, CLUBS) : B(4, CLUBS);
}

bool PartnerBidClubs(C& c) { return IsBid(c.m_call2) && StrainOf(c.m_call2) == CLUBS; }

// Partner's club bids are pass or correct.
TCall Gambling3NTClubs(C& c) { return c.m_longestSuit == CLUBS ? PASS : c.Cheap(DIAMONDS); }

bool PartnerBid5NT(C& c) { return c.m_call2 == B(5, NOTRUMP); }

TCall Gambling3NT5NT(C& c) { return c.LL() >= 8 ? B(7, NOTRUMP) : B(6, NOTRUMP); }

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"TwoSpadesSignOff",         kDecision, PartnerRelayed,  "TwoSpadesSignOffComplete", "TwoSpadesResponder"},
  {"TwoSpadesSignOffComplete", kLeaf,     TwoSpadesSignOffComplete},
  {"TwoSpadesResponder",       kLeaf,     TwoSpadesResponder},
  {"PuppetStayman",            kLeaf,     PuppetStayman},
  {"PuppetStaymanResponse",    kDecision, PartnerBid3D,    "Puppet3D",                 "PuppetResponse2"},
  {"Puppet3D",                 kLeaf,     Puppet3D},
  {"PuppetResponse2",          kLeaf,     PuppetResponse2},
  {"Gambling3NT",              kLeaf,     Gambling3NT},
  {"Gambling3NTResponse",      kDecision, PartnerBidClubs, "Gambling3NTClubs",         "Gambling3NTResponse2"},
  {"Gambling3NTClubs",         kLeaf,     Gambling3NTClubs},
  {"Gambling3NTResponse2",     kDecision, PartnerBid5NT,   "Gambling3NT5NT",           "Pass"},
  {"Gambling3NT5NT",           kLeaf,     Gambling3NT5NT},
};
// clang-format on

}  // namespace

Rows NotrumpPuppetRows() { return kRows; }

}  // namespace convres2
