// What my answer to partner's slam ask shows: aces, keycards and kings by the steps of our card
// (read against what I have already shown, since one step stands for two counts), the DOPI
// answers over RHO's bid, Gerber's aces and kings, the trump honours shown to the grand slam
// force and the controls shown or denied to a voluntary five-level bid.

#include "flowcharts/conventions/ConvrespMeanings.h"
#include "flowcharts/conventions/ConvrespTree.h"

namespace convresp {
namespace {

using Ctx = ConvrespContext;

constexpr TCall k4NT = B(4, NOTRUMP), k5NT = B(5, NOTRUMP);

void Exact(sRange& r, int n) { r = sRange(n, n); }
int ShownTp(const Ctx& c) { return c.m_myShownTp.min; }
bool KeycardCard(const Ctx& c) {
  return c.Ours().mBlackwoodTypeIsRKCBlackwood() || c.Ours().mBlackwoodTypeIsRKC1430Blackwood();
}

// The keycards a Pass shows over RHO's bid: the most my earlier calls allow.
int KeycardsByPoints(const Ctx& c) {
  const int t = ShownTp(c);
  if (t >= 19 && c.K() != NO_SUIT) return 5;
  if (t >= 15) return 4;
  if (t >= 11) return 3;
  if (t >= 7) return 2;
  return t >= 3 ? 1 : 0;
}

// The key-card step answers; `r1430` picks the step order. False when the table has no row.
bool KeycardTable(const Ctx& c, TCall v, bool r1430, CMeaning& m) {
  const int t = ShownTp(c);
  const int zeroOrThree = t >= 11 ? 3 : 0, oneOrFour = t >= 15 ? 4 : 1;
  if (v == B(5, CLUBS)) {
    Exact(m.m_Keycards, r1430 ? oneOrFour : zeroOrThree);
    return true;
  }
  if (v == B(5, DIAMONDS)) {
    Exact(m.m_Keycards, r1430 ? zeroOrThree : oneOrFour);
    return true;
  }
  if (v == B(5, HEARTS) || v == B(5, SPADES)) {
    m.m_TrumpQueen = v == B(5, SPADES) ? TRI_YES : TRI_NO;
    const bool five = c.K() != NO_SUIT && t >= (r1430 ? 19 : 22);
    Exact(m.m_Keycards, five ? 5 : 2);
    return true;
  }
  if (v != PASS) return false;
  if (c.m_call1 >= B(5, SPADES)) {
    Exact(m.m_Keycards, KeycardsByPoints(c));
    return true;
  }
  if (c.m_call1 == B(5, DIAMONDS)) {
    Exact(m.m_Keycards, r1430 ? oneOrFour : zeroOrThree);
    return true;
  }
  if (c.m_call1 == B(5, HEARTS)) {
    Exact(m.m_Keycards, t >= 15 ? 4 : t >= 11 ? 3 : t >= 3 ? 1 : 0);
    return true;
  }
  return false;
}

// Over RHO's bid below 5NT with DOPI: Double, Pass and the steps from the lowest legal bid.
CEngineCallInfo Dopi(const Ctx& c, TCall call) {
  const int t = ShownTp(c);
  const TCall low = c.m_lowestLegalBid;
  Record r(call);
  r.Description(155);
  CMeaning m;
  if (KeycardCard(c) && c.m_call2 == k4NT) {
    if (call == DOUBLE) Exact(m.m_Keycards, t >= 11 ? 3 : 0);
    if (call == PASS) Exact(m.m_Keycards, t >= 15 ? 4 : 1);
    if (call == low) Exact(m.m_Keycards, t >= 19 ? 5 : 2);
    return r.Add(m);
  }
  const int rhoStrain = IsBid(c.m_call1) ? StrainOf(c.m_call1) : NOTRUMP;
  if (call == PASS)
    Exact(m.m_Aces, 1);
  else if (call == DOUBLE)
    Exact(m.m_Aces, 0);
  else if (call == low)
    Exact(m.m_Aces, 2);
  else if (call == low + 1)
    Exact(m.m_Aces, 3);
  else if (call == low + 2)
    Exact(m.m_Aces, 4);
  else if (IsBid(call) && rhoStrain == SPADES)
    Exact(m.m_Aces, StrainOf(call) == CLUBS ? 3 : 4);
  else if (IsBid(call) && rhoStrain == HEARTS && StrainOf(call) == CLUBS)
    Exact(m.m_Aces, 4);
  return r.Add(m);
}

// The specific king: 6NT three kings; a suit bid the king there and none below it.
CEngineCallInfo SpecificKing(const Ctx& c, TCall call, TCall v) {
  Record r(call);
  CMeaning m;
  if (!IsBid(v)) return r.Code(15).Add(m);
  r.Description(183);
  if (v == B(6, NOTRUMP)) {
    Exact(m.m_Kings, 3);
    return r.Code(150).Add(m);
  }
  const int s = StrainOf(v);
  // A notrump answer other than 6NT names no suit.
  if (s == NOTRUMP) return r.Code(150).Add(m);
  for (int below = CLUBS; below < s; ++below) m.m_King[below] = TRI_NO;
  if (s == c.K()) {
    m.m_Shown[s] = true;
    return r.Code(5).Add(m);
  }
  m.m_King[s] = TRI_YES;
  return r.Code(150).Add(m);
}

// Kings by count after a key-card ask: with a keycard suit each step reads two ways, the
// keycard suit's king left out of the count or counted.
bool KeycardKings(const Ctx& c, TCall v, Record& r) {
  const int step = v - B(6, CLUBS);
  if (step < 0 || step > 3) return false;
  const bool known = c.K() != NO_SUIT;
  CMeaning first;
  Exact(first.m_Kings, step);
  if (known && step > 0) first.m_King[c.K()] = TRI_NO;
  r.Description(22).Add(first);
  if (known) {
    CMeaning second;
    Exact(second.m_Kings, step + 1);
    if (step < 3) second.m_King[c.K()] = TRI_YES;
    r.Add(second);
  }
  return true;
}

bool PlainKings(const Ctx& c, TCall v, Record& r) {
  const int step = v - B(6, CLUBS);
  if (step < 0 || step > 3) return false;
  CMeaning m;
  Exact(m.m_Kings, step == 0 ? (ShownTp(c) >= 12 ? 4 : 0) : step);
  r.Description(22).Add(m);
  return true;
}

CEngineCallInfo PlainAces(const Ctx& c, TCall v, Record& r) {
  r.Description(21);
  CMeaning m;
  const int step = v - B(5, CLUBS);
  if (step >= 0 && step <= 3) Exact(m.m_Aces, step == 0 ? (ShownTp(c) >= 16 ? 4 : 0) : step);
  return r.Add(m);
}

}  // namespace

CEngineCallInfo AnswerToBlackwood(const ConvrespContext& c, TCall call) {
  if (c.m_call1 > DOUBLE && c.Ours().mDOPIConventionIsOn() && c.m_call1 < k5NT) return Dopi(c, call);
  // A Double is read as the call it doubles.
  const TCall v = call == DOUBLE ? c.m_call1 : call;
  Record r(call);
  r.Code(15);
  const bool ask4NT = c.m_call2 == k4NT;
  if (ask4NT && (c.Ours().mBlackwoodTypeIsRKCBlackwood() || c.Ours().mBlackwoodTypeIsRKC1430Blackwood())) {
    const bool r1430 = !c.Ours().mBlackwoodTypeIsRKCBlackwood();
    r.Description(r1430 ? 172 : 20);
    CMeaning m;
    KeycardTable(c, v, r1430, m);
    return r.Add(m);
  }
  if (c.m_call2 == k5NT) {
    if (c.Ours().mKingAskIsSpecificKingAsk()) return SpecificKing(c, call, v);
    if (KeycardCard(c) && KeycardKings(c, v, r)) return r;
    if (PlainKings(c, v, r)) return r;
  }
  return PlainAces(c, v, r);
}

CEngineCallInfo AnswerToGerber(const ConvrespContext& c, TCall call) {
  const TCall v = call == DOUBLE ? c.m_call1 : call;
  const int t = ShownTp(c);
  Record r(call);
  r.Code(17);
  CMeaning m;
  const int aceStep = v - B(4, DIAMONDS), kingStep = v - B(5, DIAMONDS);
  if (aceStep >= 0 && aceStep <= 3) {
    r.Description(23);
    Exact(m.m_Aces, aceStep == 0 ? (t >= 16 ? 4 : 0) : aceStep);
  } else if (kingStep >= 0 && kingStep <= 3) {
    r.Description(24);
    Exact(m.m_Kings, kingStep == 0 ? (t >= 16 ? 4 : 0) : kingStep);
  }
  return r.Add(m);
}

CEngineCallInfo AnswerToGrandSlamForce(const ConvrespContext& c, TCall call) {
  if (c.m_code2 == 19) return Plain(call);
  Record r(call);
  r.Code(19).Alert();
  CMeaning m;
  const int k = c.K();
  // Without an agreed suit the answers name no trump honours.
  if (k == NO_SUIT) return r.Add(m);
  const TCall s = c.m_call2 == k5NT ? B(6, CLUBS) : NextBid(c.m_call2);
  const TCall above = NextBid(s), six = B(6, k);
  if (call == B(7, k)) {
    m.m_Trump23 = TRI_YES;
    r.Description(69);
  } else if (call == s && s < six) {
    m.m_Trump23 = TRI_NO;
    m.m_Trump12 = TRI_YES;
    r.Description(69);
  } else if (call == above && above < six) {
    m.m_Trump23 = TRI_NO;
    m.m_Trump12 = TRI_NO;
    m.m_TrumpQueen = TRI_YES;
    r.Description(70);
  } else if (call == six) {
    m.m_Trump23 = TRI_NO;
    if (s < six) m.m_Trump12 = TRI_NO;
    if (above < six) m.m_TrumpQueen = TRI_NO;
    r.Description(71);
  }
  return r.Add(m);
}

namespace {

// The first-round controls a cue bid passes over are denied: from the strain of the lowest
// legal bid round the suits, those I have said nothing about and could still cue below six of
// the agreed suit; a cue bid in a suit I had said nothing about stops the sweep at its suit.
void DenyControls(const Ctx& c, CMeaning& m, int a, int bid, bool allSuits) {
  const CMeaning& mine = c.mShownHand(c.m_me);
  const TCall six = B(6, c.K());
  const int low = StrainOf(c.m_lowestLegalBid);
  const int start = low == NOTRUMP ? CLUBS : low;
  for (int i = 0; i < 4; ++i) {
    const int t = (start + i) % 4;
    if (!allSuits && t == bid) break;
    if (t == a || t == bid) continue;
    if (mine.m_FRC[t] == TRI_UNKNOWN && c.Cheap(t) < six) m.m_FRC[t] = TRI_NO;
  }
}

}  // namespace

CEngineCallInfo AnswerToVoluntaryBid(const ConvrespContext& c, TCall call) {
  const int a = c.m_askSuit, k = c.K();
  if (c.m_code2 == 66 || a == NO_SUIT || k == NO_SUIT) return Plain(call);
  const TCall six = B(6, k);
  const bool sixLegal = six >= c.m_lowestLegalBid;
  Record r(call);
  CMeaning m;
  if (a == k) {
    if (call == PASS || call == DOUBLE) {
      if (sixLegal) m.m_FRC[k] = m.m_SRC[k] = TRI_NO;
    } else if (call == k5NT) {
      r.Code(52).Description(66);
      m.m_SRC[k] = m.m_FRC[k] = TRI_YES;
    } else if (call == B(6, HEARTS) || call == B(6, SPADES)) {
      m.m_SRC[k] = TRI_YES;
      if (c.m_lowestLegalBid <= k5NT) m.m_FRC[k] = TRI_NO;
    }
    return r.Add(m);
  }
  if (call == PASS || call == DOUBLE) {
    if (sixLegal) m.m_FRC[a] = m.m_SRC[a] = TRI_NO;
  } else if (call == k5NT) {
    r.Code(66).Description(66);
    m.m_FRC[a] = TRI_NO;
    m.m_SRC[a] = TRI_YES;
    for (int s = CLUBS; s <= SPADES; ++s) m.m_Length[s].min = 2;
  } else if (call == six) {
    m.m_FRC[a] = TRI_NO;
    m.m_SRC[a] = TRI_YES;
  } else if (call == c.Cheap(a)) {
    r.Code(52).Description(66);
    m.m_FRC[a] = TRI_YES;
    DenyControls(c, m, a, a, true);
  } else if (IsBid(call) && call < six && StrainOf(call) != NOTRUMP) {
    const int s = StrainOf(call);
    r.Code(52).Description(66);
    DenyControls(c, m, a, s, c.mShownHand(c.m_me).m_FRC[s] != TRI_UNKNOWN);
    m.m_FRC[s] = TRI_YES;
    m.m_FRC[a] = TRI_YES;
  }
  return r.Add(m);
}

}  // namespace convresp

namespace convresp {

CEngineCallInfo AnswerToControlAsk(const ConvrespContext& c, TCall call) {
  Record r(call);
  r.Code(98).Description(125).Alert();
  CMeaning m;
  if (!IsBid(c.m_call2) || StrainOf(c.m_call2) == NOTRUMP) return r.Add(m);
  const int x = StrainOf(c.m_call2);
  // Steps in strains above the ask: the difference k in the same level, k + 11 across one level.
  const auto step = [&](TCall bid) {
    const int d = bid - c.m_call2;
    if (d >= 1 && d <= 3) return d;
    if (d >= 12 && d <= 14) return d - 11;
    return 0;
  };
  const int mine = IsBid(call) ? step(call) : 0;
  if (mine == 1) {
    m.m_FRC[x] = m.m_SRC[x] = TRI_NO;
  } else if (mine == 2) {
    m.m_FRC[x] = TRI_NO;
    m.m_SRC[x] = TRI_YES;
  } else if (mine == 3) {
    m.m_FRC[x] = TRI_YES;
  } else {
    const int rho = IsBid(c.m_call1) ? step(c.m_call1) : 0;
    if (rho == 1) m.m_FRC[x] = m.m_SRC[x] = TRI_NO;
    if (rho == 2) m.m_FRC[x] = TRI_NO;
  }
  return r.Add(m);
}

CEngineCallInfo AnswerToQueenAsk(const ConvrespContext& c, TCall call) {
  const int q = c.K();
  CMeaning m;
  if (q == NO_SUIT) return Record(call).Add(m);
  if (call == B(5, q)) {
    m.m_TrumpQueen = TRI_NO;
    m.m_Shown[q] = true;
    return Record(call).Code(5).Add(m);
  }
  if (call == B(5, q) + 1) {
    m.m_TrumpQueen = TRI_YES;
    return Record(call).Code(15).Add(m);
  }
  return Record(call).Add(m);
}

CEngineCallInfo FollowUpAfterKingShown(const ConvrespContext& c, TCall call) {
  if (IsBid(call) && StrainOf(call) != NOTRUMP && StrainOf(call) != c.K())
    return Record(call).Code(159).Description(194).Add(CMeaning());
  return Record(call).Add(CMeaning());
}

CEngineCallInfo AnswerToKingFollowUp(const ConvrespContext& c, TCall call) {
  const sRange kings = c.mShownHand(c.m_me).m_Kings;
  CMeaning m;
  if (IsBid(call) && call / 16 == 6)
    m.m_Kings.max = kings.max;
  else
    m.m_Kings.min = kings.min + 1;
  return Record(call).Add(m);
}

}  // namespace convresp
