// The opener's rebid over the forcing 1NT and the calls of Bart and Gazzilli.

#include "flowcharts/constructive/Forc1NTInterpret.h"

#include <algorithm>
#include <vector>

#include "flowcharts/constructive/MeaningEdits.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace forc1nt {
namespace {

// These labels go into m_Description only. The sequence is followed through m_EngineCode, which
// Interpret tests on later calls.
constexpr int kLabelGazzilliClubs = 285;
constexpr int kLabelGazzilliRelay = 286;
constexpr int kLabelBart = 241;

CEngineCallInfo Record(TCall call, const CMeaning& m, int code = 0) {
  CEngineCallInfo r;
  r.m_Call = call;
  r.m_EngineCode = code;
  r.mSetMeaning(m);
  return r;
}

// The two-level minor rebid: four hand types, and the hands shown beside them.
CEngineCallInfo MinorRebid(const Forc1NTContext& c, TCall call, const CMeaning& start) {
  const int major = c.m_openingSuit;
  const int m = BID_STRAIN(call);
  const int n = m == CLUBS ? DIAMONDS : CLUBS;
  // The caps differ because a hand with four cards in both minors is read as a 2C rebid: 2C allows
  // four diamonds beside it, 2D only three clubs.
  const int nCap = m == CLUBS ? 4 : 3;
  CMeaning common = start;
  TpAtMost(common, 18);
  common.m_HCP.max = std::min(common.m_HCP.max, 17);
  Shows(common, m);
  // Four hearts beside five spades belong to the 2H rebid, so a minor denies them.
  if (major == SPADES) AtMost(common, HEARTS, 3);
  // The four hand types are copied only after the shared limits are complete, so each inherits the
  // 17 HCP and 18 Tp ceilings.
  CMeaning a1 = common, a2 = common, a3 = common, a4 = common;
  // The three-card minor: 2C may hold three cards in both minors, while 2D on three diamonds
  // allows at most two clubs.
  Length(a1, m, 3, 3);
  AtMost(a1, major, 5);
  AtMost(a1, n, m == CLUBS ? 3 : 2);
  Length(a2, m, 4, 4);
  AtMost(a2, n, nCap);
  AtMost(a2, major, 5);
  AtLeast(a3, m, 5);
  AtMost(a3, major, 6);
  Length(a4, m, 4, 4);
  AtMost(a4, n, nCap);
  Length(a4, major, 6, 6);
  // Six cards in the major with a four-card minor need 15 Tp here; the plain rebid of the major at
  // the two level runs up to 16, so the two overlap.
  TpAtLeast(a4, 15);
  CEngineCallInfo r = Record(call, a1);
  r.mOr(a2).mOr(a3).mOr(a4);
  if (major == HEARTS) {
    // Built from start and not from common, because common stops at 18 Tp and would cut off the
    // stronger part of this 17+ hand.
    CMeaning reverse = start;
    AtLeast(reverse, SPADES, 4);
    TpAtLeast(reverse, 17);
    r.mAddToSecondList(reverse);
  }
  // This is the hand that Pass shows in OpenerRebid. Five cards in the major leave eight for three
  // suits of two or three each, so the shape is 5-3-3-2.
  if (SemiForcing(c)) {
    CMeaning minimum = start;
    minimum.m_HCP.max = std::min(minimum.m_HCP.max, 13);
    Length(minimum, major, 5, 5);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != major) Length(minimum, s, 2, 3);
    r.mAddToSecondList(minimum);
  }
  return r;
}

// The opener's rebid after 1M - Pass - 1NT - Pass.
CEngineCallInfo OpenerRebid(const Forc1NTContext& c, TCall call) {
  const sBiddingConventions& card = c.mOurCard();
  const int major = c.m_openingSuit;
  CMeaning m;
  // The Gazzilli 2C is recorded with no limits on the hand, as its strength comes out only after
  // the 2D relay. The other rebids take a ceiling of 16 HCP.
  if (card.mBartIsGazzilliAfter1SP1NT() && c.m_call4 == B(1, SPADES)) {
    if (call == B(2, CLUBS)) {
      CEngineCallInfo r = Record(call, m, kGazzilliClubsCode);
      r.m_Description = kLabelGazzilliClubs;
      r.m_Forcing = true;
      return r;
    }
    m.m_HCP.max = 16;
  }
  if (call == PASS) {
    // If the 1NT may not be passed, Pass is still recorded but says nothing about the hand.
    if (SemiForcing(c)) {
      m.m_HCP.max = std::min(m.m_HCP.max, 13);
      TpAtMost(m, 14);
      for (int s = CLUBS; s <= SPADES; ++s)
        if (s != BID_STRAIN(c.m_call4)) Length(m, s, 2, 3);
    }
    return Record(call, m);
  }
  if (card.mBartIsOn() && call == B(2, CLUBS)) {
    // Two clubs are enough: five spades, three hearts and three diamonds leave 13 - 11 = 2 cards.
    // Hence 2D can promise a real four-card suit.
    AtLeast(m, CLUBS, 2);
    Length(m, SPADES, 5, 5);
    AtMost(m, HEARTS, 3);
    AtMost(m, DIAMONDS, 3);
    return Record(call, m);
  }
  if (card.mBartIsOn() && call == B(2, DIAMONDS)) {
    AtLeast(m, DIAMONDS, 4);
    Shows(m, DIAMONDS);
    return Record(call, m);
  }
  // Double and Redouble leave here with no limits, so the code below can rely on having a strain
  // and a level.
  if (!IsBid(call)) return Record(call, m);
  const int s = BID_STRAIN(call);
  const int l = LevelOf(call);
  Shows(m, s);
  const bool forcing = l >= 3 && IsSuit(s) && s != major;
  // Narrows the range already in m instead of replacing it, so an earlier ceiling survives: 15 to
  // 18 under a ceiling of 16 ends at 16.
  const auto hcp = [&m](int lo, int hi) { m.m_HCP = sRange(std::max(m.m_HCP.min, lo), std::min(m.m_HCP.max, hi)); };
  CEngineCallInfo r;
  if (s == major) {
    AtLeast(m, major, 6);
    // The Tp ranges for the major join up by level: up to 16 at two, 17 to 19 at three, 20 or more
    // from four.
    if (l == 2) TpAtMost(m, 16);
    if (l == 3) Tp(m, 17, 19), hcp(15, 18);
    if (l >= 4) TpAtLeast(m, 20), hcp(17, 37);
    r = Record(call, m, 5);
  } else if (s == NOTRUMP) {
    if (l == 2)
      hcp(17, 19), TpAtMost(m, 20);
    else
      hcp(20, 37);
    AtMost(m, major, 5);
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != major) Length(m, t, 2, t == OtherMajor(c) ? 3 : 4);
    r = Record(call, m, 8);
  } else if (l == 2 && IsMinor(s)) {
    r = MinorRebid(c, call, m);
  } else if (call == B(2, HEARTS) && major == SPADES) {
    AtLeast(m, HEARTS, 4);
    TpAtMost(m, 18);
    hcp(0, 17);
    r = Record(call, m);
  } else if (call == B(2, SPADES) && major == HEARTS) {
    AtLeast(m, SPADES, 4);
    TpAtLeast(m, 17);
    hcp(15, 37);
    r = Record(call, m);
  } else if (call == B(4, HEARTS) && major == SPADES) {
    AtLeast(m, HEARTS, 5);
    TpAtLeast(m, 19);
    r = Record(call, m);
  } else {
    // What is left is a new suit at the three level or higher, such as 1S - 1NT - 3C, and it
    // commits the pair to game.
    AtLeast(m, s, 4);
    TpAtLeast(m, 19);
    r = Record(call, m);
    r.m_GameForcing = true;
  }
  // Added last because every branch builds a new r, which would lose a flag set earlier.
  r.m_Forcing = r.m_Forcing || forcing;
  return r;
}

// The opener after Bart's 2D: the calls it reads; others are the responder-side rules'.
bool BartOpenerCall(TCall call, CMeaning& m) {
  if (call == B(3, CLUBS)) {
    AtLeast(m, CLUBS, 5);
  } else if (call == B(2, HEARTS)) {
    // Bart's 2D promised exactly five hearts, so two or three here make a fit of seven or eight.
    // 2S denies even two.
    Length(m, HEARTS, 2, 3);
    AtMost(m, CLUBS, 4);
  } else if (call == B(2, SPADES)) {
    AtMost(m, HEARTS, 1);
    AtMost(m, CLUBS, 4);
  } else {
    return false;
  }
  return true;
}

// The responder's answer to the opener's Bart 2C.
bool BartResponderCall(TCall call, CEngineCallInfo& r) {
  CMeaning m;
  Tp(m, 6, 9);
  AtMost(m, SPADES, 2);
  if (call == B(2, HEARTS)) {
    AtLeast(m, HEARTS, 6);
  } else if (call == B(2, DIAMONDS)) {
    Length(m, HEARTS, 5, 5);
  } else if (call == B(3, DIAMONDS)) {
    AtLeast(m, DIAMONDS, 6);
  } else {
    return false;
  }
  // Only 2D gets the relay code, because it says nothing about diamonds and partner's next call
  // must be read by BartOpenerCall.
  r = Record(call, m, call == B(2, DIAMONDS) ? kBartRelayCode : 0);
  if (call == B(2, DIAMONDS)) r.m_Description = kLabelBart;
  r.m_Alert = true;
  return true;
}

CEngineCallInfo GazzilliAnswer(const Forc1NTContext& c, TCall call) {
  const int major = c.m_openingSuit;
  const int other = OtherMajor(c);
  CMeaning m;
  if (call == B(2, DIAMONDS)) {
    HcpAtLeast(m, 8);
    CEngineCallInfo r = Record(call, m, kGazzilliRelayCode);
    r.m_Description = kLabelGazzilliRelay;
    r.m_Forcing = true;
    return r;
  }
  // Every answer but 2D is limited to 7 HCP. Each step then denies the one before: no 2M means at
  // most one card in the major, and no bid of the other major at most four there.
  Hcp(m, 0, 7);
  if (call == B(2, major)) {
    AtLeast(m, major, 2);
    return Record(call, m);
  }
  AtMost(m, major, 1);
  if (call == B(2, other)) {
    AtLeast(m, other, 5);
  } else {
    AtMost(m, other, 4);
    if (call == B(2, NOTRUMP)) AtLeast(m, CLUBS, 4), AtLeast(m, DIAMONDS, 4);
  }
  return Record(call, m);
}

CEngineCallInfo AfterGazzilliRelay(const Forc1NTContext& c, TCall call) {
  const int major = c.m_openingSuit;
  const int other = OtherMajor(c);
  CMeaning m;
  if (call == B(2, major)) {
    // Only the two-level rebid of the major is the limited hand. All other calls promise 17 HCP,
    // which opposite the relay's 8 makes at least 25.
    Hcp(m, 0, 16);
    AtLeast(m, CLUBS, 4);
    return Record(call, m);
  }
  HcpAtLeast(m, 17);
  if (call == B(2, other)) {
    Length(m, other, 3, 3);
  } else if (call == B(3, other)) {
    AtLeast(m, other, 4);
  } else if (call == B(3, major)) {
    AtMost(m, other, 2);
    AtLeast(m, major, 6);
  } else {
    AtMost(m, major, 5);
    if (call == B(2, NOTRUMP)) {
      // Five cards in the major and two in the other leave six, so the minors are 3-3.
      Length(m, other, 2, 2);
      AtLeast(m, CLUBS, 3);
      AtLeast(m, DIAMONDS, 3);
    } else {
      AtMost(m, other, 2);
      if (call == B(3, CLUBS)) AtLeast(m, CLUBS, 4);
      if (call == B(3, DIAMONDS)) AtLeast(m, DIAMONDS, 4);
    }
  }
  return Record(call, m);
}

}  // namespace

CEngineCallInfo Interpret(Forc1NTContext& c, const TCall& call) {
  // The codes on partner's last call choose the reader. No test of m_call1 is needed here or for
  // Bart's relay, as Applies already demands a Pass.
  if (c.m_code2 == kForcingNotrumpCode) return OpenerRebid(c, call);
  if (CMeaning m; c.m_code2 == kBartRelayCode && BartOpenerCall(call, m)) return Record(call, m);
  // Bart's 2C carries no engine code of its own, so it is recognised by the card and the bid.
  if (CEngineCallInfo r; c.mOurCard().mBartIsOn() && c.m_call2 == B(2, CLUBS) && BartResponderCall(call, r)) return r;
  // Both Gazzilli steps go on after a Pass, Double or Redouble; after an opponent's bid the call
  // drops to the responder's rules.
  if (c.m_code2 == kGazzilliClubsCode && c.m_call1 < 16) return GazzilliAnswer(c, call);
  if (c.m_code2 == kGazzilliRelayCode && c.m_call1 < 16) return AfterGazzilliRelay(c, call);
  return InterpretResponderRebid(c, call);
}

}  // namespace forc1nt
