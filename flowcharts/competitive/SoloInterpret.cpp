// What a call shows when partner has passed throughout: the conventional situations first (a
// lead-directing double, the calls over an answered Flannery 2D, the calls after my own
// Cappelletti 2C or strong 2C, after my contract was passed by RHO, and the delayed two-suiters
// of the standard and Forum D kinds), then the natural calls, by whether I am making my first
// call and, later, whether I have bid before.

#include <optional>

#include "bidding/SpecialChartApplicability.h"
#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/competitive/SoloContext.h"

using namespace competitive;

// ---- the context's auction facts (the tree reads them too) --------------------------------------

int SoloContext::UnbidCount() const {
  // Counts over the four real suits, so the result is 0 to 4. FirstCall and AfterMyPasses size
  // their doubles by it.
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += m_unbidSuits[s] ? 1 : 0;
  return n;
}

bool SoloContext::IHaveBid() const {
  // My turns share the index of the current turn modulo 4. With six calls made the loop visits
  // index 2 only. With fewer than four the start equals the count, so it never runs and the answer
  // is false.
  for (int i = m_callCount % 4; i < m_callCount; i += 4)
    if (mCallAt(i) != PASS) return true;
  return false;
}

// The calls are numbered backwards from the present turn: m_call1 is RHO's, m_call2 partner's,
// m_call3 LHO's and m_call4 my own previous one. The m_codeN fields follow the same numbering.
bool SoloContext::LeadDirectingSituation() const {
  static constexpr int kCodes[] = {10, 12, 16, 23, 32, 38, 44, 47, 50, 52, 54,
                                   62, 89, 123, 124, 135, 168, 212, 214, 217, 223};
  bool artificial = false;
  for (int code : kCodes) artificial = artificial || m_code1 == code;
  const bool bergen = Theirs().mOneMajorThreeMajorIsBergenRaises() || Theirs().mOneMajorThreeMajorIsInvertedBergenRaises();
  // Looks at LHO's code alone, so RHO's bid qualifies here whatever code it carries itself.
  if (m_code3 == 14) artificial = true;
  // A 3C or 3D answer to LHO's natural 1H or 1S counts only if the opponents' own profile has one
  // of the two Bergen agreements on.
  if (m_code3 == 1 && (m_call3 == B(1, HEARTS) || m_call3 == B(1, SPADES)) && bergen &&
      (m_call1 == B(3, CLUBS) || m_call1 == B(3, DIAMONDS)))
    artificial = true;
  // The double points at the suit RHO has just bid, so RHO's call must be a suit bid.
  // LeadDirecting relies on this when it uses that strain as a suit index.
  return artificial && IsBid(m_call1) && StrainOf(m_call1) != NOTRUMP && Ours().mLeadDirectingDoublesIsOn();
}

bool SoloContext::TheirFlanneryAnswered() const {
  if (m_openingCall != B(2, DIAMONDS) || m_opener == m_me || m_opener == m_partner) return false;
  if (!Theirs().mArtificialTwoLevelOpeningsIsFlanneryConvention()) return false;
  // Any bid above 2S ends the situation, because the last bid must still be 2H or 2S.
  if (m_lastBid != B(2, HEARTS) && m_lastBid != B(2, SPADES)) return false;
  // The answer comes from opener's partner, two calls after the 2D. In 2D, Pass, 2H the match is i
  // = 0 with the answer at index 2, and the bound keeps i + 2 inside the auction.
  for (int i = 0; i + 2 < m_callCount; ++i) {
    const TCall answer = mCallAt(i + 2);
    if (mCallAt(i) == B(2, DIAMONDS) && (answer == B(2, HEARTS) || answer == B(2, SPADES))) return true;
  }
  return false;
}

bool SoloContext::OpeningAndOneNotrump() const {
  return m_code3 == 1 && IsBid(m_call3) && m_call1 == B(1, NOTRUMP);
}

bool SoloApplies(SoloContext& c) { return SoloChartApplies(*c.m_situation); }

namespace {

using Ctx = SoloContext;
using Info = std::optional<CEngineCallInfo>;

// Calls compare as numbers in bidding order, and adding 16 gives the same strain one level higher.
// The range tests and the `+ 16` tests below depend on both.
constexpr TCall k1NT = B(1, NOTRUMP);
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4H = B(4, HEARTS);
constexpr TCall k4NT = B(4, NOTRUMP);


// TP b+ not vulnerable, (b + 2)+ when both sides are, (b + 3)+ at unfavourable vulnerability.
Desc ScaledTp(const Ctx& c, int b) {
  // With b = 7 the minimum is 7 not vulnerable, 9 when both sides are vulnerable and 10 when only
  // we are.
  Desc d;
  return d.TpMin(b + (c.m_weVulnerable ? (c.m_theyVulnerable ? 2 : 3) : 0));
}
// Changes the caller's Desc and returns the same object, so nested calls pile two suits onto one
// hand. A caller that needs alternative hands must copy the Desc before calling this.
Desc& FiveWithHonours(Desc& d, int s) { return d.Show(s).LenMin(s, 5).HonMin(s, 2); }
Desc& EveryUnbid(const Ctx& c, Desc& d, int min) {
  // Sets lengths only and does not mark the suits as shown. Callers that want them shown call Show
  // themselves.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s]) d.LenMin(s, min);
  return d;
}

// ---- 1, the lead-directing double --------------------------------------------------------------

Info LeadDirecting(const Ctx& c, TCall call) {
  // An empty result means "not this situation" and lets SoloInterpret try the next step. The other
  // Info functions follow the same convention.
  if (call != DOUBLE || !c.LeadDirectingSituation()) return {};
  const int s = StrainOf(c.m_call1), level = LevelOf(c.m_call1);
  Record r(call);
  r.Code(181).Description(225);
  // Each Add gives one alternative hand. At the two level five cards are needed either way, with
  // strong honours in one alternative and 3 HCP in the suit in the other.
  if (level == 2)
    return r.Add(Desc().Show(s).LenMin(s, 5).Lead(s).SHcpMin(s, 6).HonMin(s, 2))
        .Add(Desc().Show(s).LenMin(s, 5).Lead(s).SHcpMin(s, 3));
  // Level 2 has already returned, so this covers the one and three levels, where four cards are
  // enough if the honours are good.
  if (level <= 3) return r.Add(Desc().Show(s).LenMin(s, 4).SHcpMin(s, 5).HonMin(s, 2).Lead(s));
  // From the four level up no length is promised. The honours in the suit alone justify asking for
  // the lead.
  return r.Add(Desc().Lead(s).Ace(s, 1)).Add(Desc().Lead(s).SHcpMin(s, 5).Ace(s, -1));
}

// ---- 2, over their answered Flannery 2D --------------------------------------------------------

Info OverFlannery(const Ctx& c, TCall call) {
  if (!c.TheirFlanneryAnswered()) return {};
  if (call == DOUBLE)
    return Record(call).Code(24).Description(5).Add(
        Desc().Show(CLUBS).Show(DIAMONDS).LenMin(CLUBS, 4).LenMin(DIAMONDS, 4).HcpMin(10).TpMin(12));
  if (call == B(3, CLUBS) || call == B(3, DIAMONDS)) {
    const int s = StrainOf(call);
    return Record(call).Code(20).Add(Desc().HcpMin(11).TpMin(13).Show(s).LenMin(s, 5).HonMin(s, 2));
  }
  // Other calls over the answered 2D drop through to the later steps and the natural calls.
  return {};
}

// ---- 4 to 6, after my own 2C, and after my contract was passed ---------------------------------

Info AfterMyCappelletti(const Ctx& c, TCall call) {
  // Once this test passes, every call gets a record here, so none of the later steps or natural
  // meanings apply. Partner must not have bid over my 2C.
  if (c.m_call4 != B(2, CLUBS) || c.m_code4 != 35 || IsBid(c.m_call2)) return {};
  if (call == DOUBLE) return Record(call);
  if (IsSuitBid(call)) return Record(call).Add(Desc().Show(StrainOf(call)).LenMin(StrainOf(call), 6));
  return Record(call).Add(Desc());
}

int OpeningIndex(const Ctx& c) {
  for (int i = 0; i < c.m_callCount; ++i)
    if (c.mCallAt(i) != PASS) return i;
  // The -1 for an auction of passes could equal m_callCount - 4 when three calls have been made.
  // The caller therefore checks for at least four calls first.
  return -1;
}

Info AfterMyStrongTwoClubs(const Ctx& c, TCall call) {
  // My 2C must be the first call other than Pass, which rules out a 2C overcall. After Pass, Pass,
  // 2C, 2H, Pass, Pass the opening index is 2 and the count 6, so 6 - 4 matches.
  if (c.m_callCount < 4 || c.m_call4 != B(2, CLUBS) || OpeningIndex(c) != c.m_callCount - 4) return {};
  if (!c.Ours().mTwoLevelOpeningsIsWeakTwos()) return {};
  if (IsSuitBid(call) && c.m_unbidSuits[StrainOf(call)]) {
    const int s = StrainOf(call);
    Record r(call);
    r.Code(2);
    // A new suit is forcing only below 4H, and notrump further down only below 3NT. Higher bids
    // may be passed.
    if (call < k4H) r.Forcing();
    return r.Add(Desc().Show(s).LenMin(s, IsMajor(s) ? 5 : 6));
  }
  if (IsNotrumpBid(call)) {
    Record r(call);
    r.Code(8);
    if (call < k3NT) r.Forcing();
    Desc d;
    // Two to five cards in each suit describe a balanced hand, with no singleton and no six-card
    // suit.
    for (int s = CLUBS; s <= SPADES; ++s) d.Len(s, 2, 5);
    return r.Add(d.Show(NOTRUMP));
  }
  return {};
}

Info MyContractPassed(const Ctx& c, TCall call) {
  if (c.m_likelyDeclarer != c.m_me || c.m_call1 != PASS || c.m_lowestLegalBid > B(7, DIAMONDS)) return {};
  if (call == DOUBLE) return Record(call).Code(25).Description(8);
  if (call == REDOUBLE) return Record(call).Code(69).Add(Desc());
  if (!IsBid(call)) return {};
  Desc d;
  d.Show(StrainOf(call));
  // A suit bid here promises just four cards and no strength, and notrump promises nothing beyond
  // the strain.
  if (StrainOf(call) != NOTRUMP) d.LenMin(StrainOf(call), 4);
  return Record(call).Code(69).Add(d);
}

// ---- 7 to 10, the standard delayed two-suiters -------------------------------------------------

Info Michaels(const Ctx& c, TCall call) {
  if (!c.StandardTwoSuiters() || !c.OpeningAndOneNotrump() || call != B(2, StrainOf(c.m_call3))) return {};
  Record r(call);
  r.Code(75).Description(45).Forcing().Alert();
  const int o = StrainOf(c.m_call3);
  Desc d = ScaledTp(c, 7);
  // Over a minor the cue bid shows both majors. Over a major it shows the other major with an
  // unnamed minor, so there is one alternative for each minor.
  if (IsMinor(o)) return r.Add(FiveWithHonours(FiveWithHonours(d, HEARTS), SPADES));
  // The copy must come before `d` gets its suits, or the diamond alternative would demand clubs as
  // well.
  Desc two = d;
  const int major = OtherMajor(o);
  return r.Add(FiveWithHonours(FiveWithHonours(d, major), CLUBS))
      .Add(FiveWithHonours(FiveWithHonours(two, major), DIAMONDS));
}

Info UnusualAfterOneNotrump(const Ctx& c, TCall call) {
  if (!c.StandardTwoSuiters() || !c.OpeningAndOneNotrump() || call != k2NT) return {};
  const int o = StrainOf(c.m_call3);
  // Picks the two lowest suits other than the opening: hearts and diamonds over 1C, hearts and
  // clubs over 1D, both minors over a major.
  const int first = o == CLUBS ? HEARTS : o == DIAMONDS ? HEARTS : CLUBS;
  const int second = o == CLUBS ? DIAMONDS : o == DIAMONDS ? CLUBS : DIAMONDS;
  Desc d = ScaledTp(c, 7);
  return Record(call).Code(22).Description(44).Forcing().Alert().Add(
      FiveWithHonours(FiveWithHonours(d, first), second));
}

Info FourNotrumpTwoSuiter(const Ctx& c, TCall call) {
  if (!c.StandardTwoSuiters() || call != k4NT) return {};
  Record r(call);
  r.Code(221).Forcing().Alert();
  const Desc tp = ScaledTp(c, 9);
  // `tp` keeps the strength alone, so each alternative below starts from a fresh copy without the
  // suits of another.
  Desc minors = tp;
  FiveWithHonours(FiveWithHonours(minors, CLUBS), DIAMONDS);
  if (c.m_lastBid >= k4H) {
    r.Description(176).Add(minors);
    // Over 4H only the minors are possible. Over a higher bid hearts are still unbid, so clubs
    // with hearts and diamonds with hearts join as alternatives.
    if (c.m_lastBid == k4H) return r;
    Desc ch = tp, dh = tp;
    return r.Add(FiveWithHonours(FiveWithHonours(ch, CLUBS), HEARTS))
        .Add(FiveWithHonours(FiveWithHonours(dh, DIAMONDS), HEARTS));
  }
  r.Description(256);
  // When 2NT is no longer available, 4NT covers ordinary 5-5 minors. While it is, the jump to 4NT
  // asks for more: 6-5 with strong honours in both suits.
  if (c.Cheap(NOTRUMP) > k2NT || !IsBid(c.Cheap(NOTRUMP))) return r.Add(minors);
  minors.SHcpMin(CLUBS, 6).SHcpMin(DIAMONDS, 6).HonMin(CLUBS, 3).HonMin(DIAMONDS, 3);
  // Copied before `minors` gets its six clubs, so that the two alternatives are 6-5 and 5-6, not
  // 6-6.
  Desc longDiamonds = minors;
  return r.Add(minors.LenMin(CLUBS, 6)).Add(longDiamonds.LenMin(DIAMONDS, 6));
}

Info LaterUnusual(const Ctx& c, TCall call) {
  // The last bid must be above 1NT, so this never overlaps UnusualAfterOneNotrump, where it is
  // exactly 1NT.
  if (!c.StandardTwoSuiters() || c.m_lastBid <= k1NT || call != k2NT) return {};
  // Excludes a hand that took action at its previous turn. A first call, with fewer than four
  // calls made, is allowed.
  if (c.m_callCount >= 4 && c.m_call4 != PASS) return {};
  Desc d = ScaledTp(c, 7);
  return Record(call).Code(22).Description(44).Forcing().Alert().Add(
      FiveWithHonours(FiveWithHonours(d, DIAMONDS), CLUBS));
}

// ---- 11, the Forum D two-suiters ---------------------------------------------------------------

Record ForumDRecord(TCall call) {
  Record r(call);
  return r.Code(146).Description(176).Forcing().Alert();
}
Desc ForumDTp(const Ctx& c) {
  Desc d;
  // Only our own vulnerability counts here, unlike in ScaledTp.
  return d.TpMin(c.m_weVulnerable ? 5 : 3);
}
Desc& EveryUnbidExactly(const Ctx& c, Desc& d, int n) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s]) d.LenIs(s, n);
  return d;
}

// The first of the three situations that holds decides; a call it does not name goes on to the
// natural calls (the optional is empty), and so does a situation that does not hold.
Info ForumD(const Ctx& c, TCall call) {
  if (!c.ForumDTwoSuiters() || c.m_code3 != 1 || !IsBid(c.m_call3) || c.m_openingCall == 0) return {};
  const int os = StrainOf(c.m_openingCall), lho = StrainOf(c.m_call3);
  const TCall rho = c.m_call1;
  Desc d = ForumDTp(c);
  if (rho == k1NT) {
    // Returning here, not falling through, keeps the later situations from being tried after RHO's
    // 1NT.
    if (call != B(2, os)) return {};
    if (IsMajor(os)) return ForumDRecord(call).Add(d.Show(OtherMajor(os)).LenMin(OtherMajor(os), 5));
    return ForumDRecord(call).Add(d.LenMin(HEARTS, 5).LenMin(SPADES, 5));
  }
  // RHO has bid a second suit below 2NT, which leaves two suits unbid. The two-suited calls in
  // this block can therefore describe them without naming them.
  if (rho >= B(1, CLUBS) && rho < k2NT && StrainOf(rho) != lho && StrainOf(rho) != NOTRUMP) {
    const int r = StrainOf(rho);
    // Only for a hand that passed at its previous turn. After LHO's 1D and RHO's 1S, clubs and
    // hearts are unbid, giving lo = clubs with exactly six cards and hi = hearts with exactly
    // four.
    if (call == k1NT && c.m_callCount >= 4 && c.m_call4 == PASS) {
      int lo = -1, hi = -1;
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.m_unbidSuits[s]) {
          if (lo < 0) lo = s;
          hi = s;
        }
      if (hi >= 0) d.LenIs(hi, 4);
      if (lo >= 0) d.LenIs(lo, 6).Show(lo);
      return ForumDRecord(call).Add(d);
    }
    if (call == DOUBLE && r == DIAMONDS) return Record(call).Add(Desc().Show(DIAMONDS).LenMin(DIAMONDS, 6).TpMin(11));
    if (call == DOUBLE && lho == DIAMONDS) return ForumDRecord(call).Add(EveryUnbidExactly(c, d, 5));
    // A bid of RHO's suit is natural with six cards, while a bid of LHO's suit is a cue bid
    // showing exactly 5-5 in the unbid suits. 2NT shows at least 5-5 in them.
    if (IsSuitBid(call) && StrainOf(call) == r) return Record(call).Add(Desc().Show(r).LenMin(r, 6).TpMin(11));
    if (IsSuitBid(call) && StrainOf(call) == lho) return ForumDRecord(call).Add(EveryUnbidExactly(c, d, 5));
    if (call == k2NT) return ForumDRecord(call).Add(EveryUnbid(c, d, 5));
    return {};
  }
  if (c.m_code1 == 3 && rho < k2NT) {
    const bool opening = IsSuitBid(call) && StrainOf(call) == os;
    // Over a major each pair of unbid suits has its own call: the cue bid has the other major with
    // clubs, 2NT both minors, and 4C the other major with diamonds.
    if (IsMajor(os)) {
      if (opening) return ForumDRecord(call).Add(d.LenMin(OtherMajor(os), 5).LenMin(CLUBS, 5));
      if (call == k2NT) return ForumDRecord(call).Add(d.LenMin(DIAMONDS, 5).LenMin(CLUBS, 5));
      if (call == B(4, CLUBS)) return ForumDRecord(call).Add(d.LenMin(OtherMajor(os), 5).LenMin(DIAMONDS, 5));
    } else if (IsMinor(os)) {
      if ((call == DOUBLE && os == DIAMONDS) || opening)
        return ForumDRecord(call).Add(d.LenMin(HEARTS, 5).LenMin(SPADES, 5));
      if (call == k2NT) return ForumDRecord(call).Add(d.LenMin(OtherMinor(os), 5).LenMin(HEARTS, 5));
    }
  }
  return {};
}

// ---- 12, my first call -------------------------------------------------------------------------

CEngineCallInfo FirstCall(const Ctx& c, TCall call) {
  // Fewer than four calls have been made here. After LHO's 1C and RHO's 1H, 2C shows 5-5 in the
  // unbid suits, but 2H is natural with six hearts.
  if (c.LaMajeure() && c.m_call1 < k1NT) {
    if (call == k2NT || (IsBid(c.m_call3) && call == c.m_call3 + 16)) {
      Desc d;
      return Record(call).Code(80).Description(105).Alert().Add(EveryUnbid(c, d.TpMin(14), 5));
    }
    if (IsBid(c.m_call1) && call == c.m_call1 + 16) {
      const int s = StrainOf(call);
      return Record(call).Code(20).Add(Desc().TpMin(14).Show(s).LenMin(s, 6));
    }
  }
  if (call == DOUBLE) {
    if (c.m_lastBid >= k3NT) return Record(call).Code(25).Description(8).Add(Desc());
    Desc d;
    // The tree doubles with three cards in each of three unbid suits, four with one or two.
    if (c.UnbidCount() == 4)
      d.LenMin(CLUBS, 2).LenMin(DIAMONDS, 2);
    else
      EveryUnbid(c, d, c.UnbidCount() == 3 ? 3 : 4);
    int u = NOTRUMP;
    // Running downwards leaves the lowest unbid suit in `u`. It stays NOTRUMP if no suit is unbid.
    for (int s = SPADES; s >= CLUBS; --s)
      if (c.m_unbidSuits[s]) u = s;
    // The strength depends on the level at which the lowest unbid suit can be bid. Over 1S that is
    // 2C, so 11; over 2H it is 3C, so 15, even though 2S is available; over 3H it is 20.
    const int tp = B(2, u) >= c.m_lowestLegalBid ? 11 : B(3, u) >= c.m_lowestLegalBid ? 15 : 20;
    return Record(call).Code(24).Description(5).Add(d.TpMin(tp));
  }
  if (IsNotrumpBid(call)) {
    if (c.Sandwich() && call == k1NT) {
      Desc d;
      d.Tp(3, 10);
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.m_unbidSuits[s]) d.LenMin(s, 4).Show(s);
      return Record(call).Code(129).Description(157).Alert().Add(d);
    }
    // A 1NT bid outside the sandwich agreement is strong, and any higher notrump bid needs 18 HCP.
    return Record(call).Code(8).Add(Desc().HcpMin(call == k1NT ? 16 : 18));
  }
  if (!IsSuitBid(call)) return Record(call).Add(Desc());
  const int s = StrainOf(call), level = LevelOf(call);
  Desc d;
  d.Show(s);
  // Less than a full level above the last bid is treated as a simple overcall. Over 1H that takes
  // in 1S, 2C and 2D; 2H goes to the next test and 2S to the jump below it.
  if (call < c.m_lastBid + 16) {
    // Or a long suit up to the two level, as the tree's overcall test takes it: six cards with
    // 7 HCP more than the level.
    Record r(call);
    r.Code(20);
    // The demands rise with the level: 12 total points, 9 HCP and five cards at the one level, but
    // 14, 11 and six cards at the three level.
    r.Add(Desc(d).TpMin(level + 11).HcpMin(level + 8).LenMin(s, level <= 2 ? 5 : level + 3));
    if (level <= 2) r.Add(Desc(d).LenMin(s, 6).HcpMin(level + 7));
    return r;
  }
  // One level above the last bid in its own strain is still natural here, so it needs a good
  // six-card suit.
  if (call == c.m_lastBid + 16 && call < k2NT)
    return Record(call).Add(d.TpMin(10).LenMin(s, 6).SHcpMin(s, 5).HonMin(s, 3));
  // A weak jump grows by a card per level: six at the two level, seven at the three level.
  if (call < k4H) return Record(call).Code(21).Description(61).Add(d.Hcp(3, 10).Tp(7, 12).LenMin(s, level + 4));
  return Record(call).Add(d.LenMin(s, 7).TpMin(10).PtMin(7));
}

// ---- 13A, a later call after a call of my own --------------------------------------------------

Desc TakeoutAfterMyBid(const Ctx& c) {
  Desc d;
  EveryUnbid(c, d, 3);
  // Shortness is promised only in an enemy suit where one opponent has shown at least five cards.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s] && (c.LhoMin(s) >= 5 || c.RhoMin(s) >= 5)) d.LenMax(s, 2);
  if (c.m_opener == c.m_me && IsBid(c.m_openingCall) && c.m_openingCall < k1NT) {
    const int o = StrainOf(c.m_openingCall);
    // If my opening has promised just two or three cards in its suit, the double raises that to
    // four. A longer promise stands as it is.
    if (c.MyMin(o) == 2 || c.MyMin(o) == 3) d.LenMin(o, 4);
  }
  const TCall last = c.m_lastBid;
  int extra = -1;
  if (IsNotrumpBid(last))
    extra = 3;
  else if (last == B(2, CLUBS) || last == B(2, DIAMONDS))
    extra = 2;
  else if (last == B(2, HEARTS) || last == B(2, SPADES))
    extra = 4;
  else if (last == B(3, CLUBS) || last == B(3, DIAMONDS))
    extra = 5;
  else if (last == B(3, HEARTS) || last == B(3, SPADES))
    extra = 6;
  if (extra >= 0) d.TpMin(c.m_myShownTp.min + extra);
  return d;
}

// Some earlier call of mine showed two suits (three or more cards in at least two of them).
bool ShowedTwoSuits(const Ctx& c) {
  // Steps back through my own calls, from the latest, reading the meaning stored at the same index
  // as each call.
  for (int i = c.m_callCount - 4; i >= 0; i -= 4) {
    const CMeaning& m = (*c.m_meanings)[i];
    int suits = 0;
    for (int s = CLUBS; s <= SPADES; ++s) suits += m.m_Length[s].min >= 3 ? 1 : 0;
    if (suits >= 2) return true;
  }
  return false;
}

CEngineCallInfo SuitAfterMyBid(const Ctx& c, TCall call) {
  const int s = StrainOf(call), level = LevelOf(call), shown = c.MyMin(s);
  Desc d;
  d.Show(s);
  if (ShowedTwoSuits(c) && shown >= 3) {
    // Going back to a suit of my two-suiter promises one more card than shown. Strength moves up a
    // step, to 8 or 13 total points, and nothing is added once 13 are shown.
    d.LenMin(s, shown + 1);
    if (c.m_myShownTp.min < 8)
      d.TpMin(8).HcpMin(6);
    else if (c.m_myShownTp.min < 13)
      d.TpMin(13).HcpMin(11);
    return Record(call).Code(5).Add(d);
  }
  if (shown >= 3) {
    // A rebid of my suit; any rebid above the cheapest level, the single jump below 4H among
    // them, shows a good suit in a strong hand.
    const Desc six = d;
    // Seven cards are needed at the four level and above, or when six are already shown. Otherwise
    // the rebid promises six.
    d.LenMin(s, level >= 4 || shown == 6 ? 7 : 6);
    if (call != c.Cheap(s)) d.TpMin(16).SHcpMin(s, 6).HonMin(s, 3);
    Record r(call);
    r.Code(5).Add(d);
    // Or six cards competing at the three or four level on six or seven playing tricks (at the
    // three level also on 17 total points), as the tree competes.
    if (call == c.Cheap(s) && (level == 3 || level == 4) && d.m.m_Length[s].min == 7) {
      // `six` was copied before any length was set, so it can relax the seven cards demanded
      // above. Playing tricks are counted in halves: 12 is six tricks and 14 is seven.
      r.Add(Desc(six).LenMin(s, 6).PtMin(level == 3 ? 12 : 14));
      if (level == 3) r.Add(Desc(six).LenMin(s, 6).TpMin(17));
    }
    return r;
  }
  int t = -1;
  for (int x = SPADES; x >= CLUBS; --x)
    if (c.MyMin(x) >= 3) t = x;
  if (t < 0) return Record(call).Code(2).Add(d.LenMin(s, 5).TpMin(11));
  // With diamonds shown, a cheapest 2H ranks above them and needs 16 HCP, while 2C is capped at
  // 17. Any bid above the cheapest level needs 19.
  d.LenMin(s, 4);
  if (call != c.Cheap(s))
    d.HcpMin(19).TpMin(20).LenMin(t, 5);
  else if (s > t && level >= 2)
    d.HcpMin(16).TpMin(17).LenMin(t, 5);
  else
    d.HcpMax(17).TpMax(18);
  return Record(call).Code(2).Add(d);
}

CEngineCallInfo AfterMyBid(const Ctx& c, TCall call) {
  if (IsNotrumpBid(call)) {
    if (c.m_myShownHcp.min < 10) return Record(call).Add(Desc());
    Desc d;
    // With a 1NT range that ends at 17, this starts just above it at 18.
    d.HcpMin(c.Ours().mOneNTMaxHCP() == 17 ? 18 : 19);
    for (int s = CLUBS; s <= SPADES; ++s) d.LenMin(s, 2);
    return Record(call).Code(8).Add(d);
  }
  if (call == DOUBLE) {
    if (c.m_lastBid >= k3NT) return Record(call).Code(25).Description(8).Add(Desc());
    // After two passes my own pass would end the auction. This double shows shortness in LHO's
    // suit, and extra strength only if the last bid is at the three level or higher.
    if (c.m_call1 == PASS && c.m_call2 == PASS) {
      Desc d;
      EveryUnbid(c, d, 3);
      if (IsBid(c.m_call3) && StrainOf(c.m_call3) != NOTRUMP) d.LenMax(StrainOf(c.m_call3), 2);
      if (IsBid(c.m_lastBid) && LevelOf(c.m_lastBid) >= 3) d.TpMin(c.m_myShownTp.min + 3);
      return Record(call).Code(119).Forcing().Add(d);
    }
    return Record(call).Code(24).Description(5).Add(TakeoutAfterMyBid(c));
  }
  if (!IsBid(call)) return Record(call);
  return SuitAfterMyBid(c, call);
}

// ---- 13B, a later call after passing throughout ------------------------------------------------

CEngineCallInfo AfterMyPasses(const Ctx& c, TCall call) {
  // In the pass-out seat, over a bid no higher than 2H other than 1NT, the calls are lighter: 9
  // total points and five cards are enough for a suit.
  const bool balancing = c.m_call1 == PASS && c.m_call2 == PASS && c.m_lastBid <= B(2, HEARTS) && c.m_lastBid != k1NT;
  if (call == DOUBLE && balancing) {
    Desc d;
    d.TpMin(9);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.m_unbidSuits[s]) d.LenMin(s, IsMinor(s) ? 3 : 4);
    return Record(call).Code(24).Description(4).Add(d);
  }
  if (IsSuitBid(call) && balancing)
    return Record(call).Add(Desc().TpMin(9).Show(StrainOf(call)).LenMin(StrainOf(call), 5));
  if (call == DOUBLE) {
    // With at most one unbid suit there is no choice to offer partner, so the double is read as it
    // is over 3NT and higher.
    if (c.m_lastBid >= k3NT || c.UnbidCount() <= 1) return Record(call).Code(25).Description(8).Add(Desc());
    Desc d;
    d.TpMin(10);
    // In the pass-out seat with both majors unbid, only 4-4 in the majors is promised. Otherwise
    // every unbid suit needs four cards.
    if (c.m_unbidSuits[HEARTS] && c.m_unbidSuits[SPADES] && c.m_call1 == PASS && c.m_call2 == PASS)
      d.LenMin(SPADES, 4).LenMin(HEARTS, 4);
    else
      EveryUnbid(c, d, 4);
    return Record(call).Code(24).Description(5).Add(d);
  }
  if (call == k2NT && c.LaMajeure()) {
    Desc d;
    d.TpMin(c.m_weVulnerable ? 12 : 9);
    int found = 0;
    // Stops after two suits, so 2NT shows the two lowest unbid ones even when three are unbid.
    for (int s = CLUBS; s <= SPADES && found < 2; ++s)
      if (c.m_unbidSuits[s]) {
        d.LenMin(s, 5);
        ++found;
      }
    return Record(call).Code(22).Description(44).Forcing().Add(d);
  }
  if (call == k1NT && c.Sandwich()) {
    Desc d;
    d.Tp(3, 10);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.m_unbidSuits[s]) d.LenMin(s, 4).Show(s);
    return Record(call).Code(129).Description(157).Alert().Add(d);
  }
  if (!IsSuitBid(call)) return Record(call).Add(Desc());
  const int s = StrainOf(call);
  Desc d;
  d.TpMin(10).Show(s).LenMin(s, 6);
  // A bid of the last bid's own suit one level higher is natural, but needs good honours in
  // addition to the six cards.
  if (IsBid(c.m_lastBid) && call == c.m_lastBid + 16 && call < k2NT)
    return Record(call).Add(d.SHcpMin(s, 5).HonMin(s, 3));
  return Record(call).Code(20).Add(d);
}

}  // namespace

CEngineCallInfo SoloInterpret(SoloContext& c, const TCall& call) {
  if (Info r = LeadDirecting(c, call)) return *r;
  if (Info r = OverFlannery(c, call)) return *r;
  // Pass is settled before the loop, because AfterMyCappelletti would otherwise claim it.
  if (call == PASS) return Record(call).Add(Desc());
  // The first step with a result wins, even if its record has no description, so the order is part
  // of the meaning. Michaels, for example, takes a two-level cue bid before ForumD sees it.
  for (Info (*step)(const Ctx&, TCall) : {AfterMyCappelletti, AfterMyStrongTwoClubs, MyContractPassed, Michaels,
                                          UnusualAfterOneNotrump, FourNotrumpTwoSuiter, LaterUnusual, ForumD})
    if (Info r = step(c, call)) return *r;
  if (c.m_callCount < 4) return FirstCall(c, call);
  return c.IHaveBid() ? AfterMyBid(c, call) : AfterMyPasses(c, call);
}
