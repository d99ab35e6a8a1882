// What the take-out doubler's next call shows: 4NT is Blackwood; high auctions of the opponents
// and the auctions where partner has already shown values are read by the constructive chart;
// a direct double of one suit is read by partner's answer (invitational jump, penalty pass, cue
// bid, any other call), and everything else by the general tables.

#include <algorithm>
#include <optional>

#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/competitive/DblRebidContext.h"

using namespace competitive;
using namespace dblrebid;

namespace {

using Ctx = DblRebidContext;
using Answer = std::optional<CEngineCallInfo>;

// Calls compare as plain numbers, 16 apart from one level to the next, so tests such as call < k4H
// cover all lower bids, and notrump bids take part in the same order.
constexpr TCall k1NT = B(1, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4H = B(4, HEARTS);
constexpr TCall k4NT = B(4, NOTRUMP);
constexpr TCall k5D = B(5, DIAMONDS);
constexpr TCall k6NT = B(6, NOTRUMP);

// Point limits written against partner's shown minimum, never below zero.
int Less(int n, int partnerMin) { return std::max(0, n - partnerMin); }
// The partner minimums feed Less: a 24-point target opposite a shown 10 leaves 14 for this hand,
// and a partner who has shown 26 leaves 0.
int PdTpMin(const Ctx& c) { return c.m_partnerTp.min; }
int PdHcpMin(const Ctx& c) { return c.m_partnerHcp.min; }
TCall Jump(const Ctx& c, int strain) { return c.Cheap(strain) + 16; }

CEngineCallInfo Constr1(const Ctx& c, TCall call) { return c.mInterpretWithChart("Constr1", call); }

CEngineCallInfo PenaltyDouble(TCall call) { return Record(call).Code(25).Description(8); }
CEngineCallInfo CueBid(TCall call) { return Record(call).Code(9).Description(6).GameForcing(); }

// A full stopper in every suit the opponents have shown.
Desc& OpponentsStopped(const Ctx& c, Desc& d) {
  // Works on the caller's description and hands the same one back, so it can sit inside a chain;
  // when the opponents have shown no suit it adds nothing.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s]) d.StopMin(s, 2);
  return d;
}

// ---- partner's invitational jump in notrump -----------------------------------------------

Answer AfterNotrumpJump(const Ctx& c, TCall call) {
  Record r(call);
  if (call == PASS) return r.Add(Desc().HcpMax(14).TpMax(16));
  if (call == DOUBLE) return PenaltyDouble(call);
  // An empty answer here and in the other answer tables is no failure: DblRebidInterpret then
  // reads the call from the general tables.
  if (call == REDOUBLE) return std::nullopt;
  const int s = StrainOf(call);
  if (s == NOTRUMP) {
    Desc d;
    d.Show(NOTRUMP);
    // Only 3NT and 6NT get a point limit: with 11 HCP shown by partner they ask for 13 and 20.
    // Other notrump bids show just the strain, and 4NT was already taken as Blackwood.
    if (call == k3NT) d.HcpMin(Less(24, PdHcpMin(c)));
    if (call == k6NT) d.HcpMin(Less(31, PdHcpMin(c)));
    return r.Code(8).Add(d);
  }
  // Notrump has to be handled before this test, because m_theirSuit is 4 for a doubled notrump
  // with no suit known and would match a notrump bid; 5 matches no strain.
  if (s == c.m_theirSuit) return CueBid(call);
  if (call < k4H) r.GameForcing();
  return r.Code(2).Add(Desc().Show(s).LenMin(s, 5));
}

// ---- partner's invitational jump in a suit ------------------------------------------------

Answer AfterSuitJump(const Ctx& c, TCall call) {
  Record r(call);
  const int p = StrainOf(c.Pd());
  // The pass limits the hand to 13 only when the right-hand opponent passed as well; after any
  // other call it is returned with no alternative.
  if (call == PASS) return c.Rho() == PASS ? r.Add(Desc().TpMax(13)) : r;
  if (call == DOUBLE) return PenaltyDouble(call);
  if (call == REDOUBLE) return std::nullopt;
  const int s = StrainOf(call);
  if (call < k4H) r.GameForcing();
  Desc d;
  d.TpMin(14);
  if (s == p) return r.Add(d.Show(p));
  // The length ceiling denies a fit for partner's suit: at most three cards in a major or four in
  // a minor, next to the 14 total points and the stoppers.
  if (s == NOTRUMP) return r.Code(8).Add(OpponentsStopped(c, d.Show(NOTRUMP)).LenMax(p, IsMajor(p) ? 3 : 4));
  // The cue bid is a fresh record, so the 14-point floor set above is dropped, while the game
  // force holds even from 4H up.
  if (s == c.m_theirSuit) return CueBid(call);
  return r.Code(2).Add(d.Show(s).LenMin(s, 4));
}

// ---- partner's penalty pass ------------------------------------------------------------------

Answer AfterPenaltyPass(const Ctx& c, TCall call) {
  Record r(call);
  const bool rhoSuit = IsSuitBid(c.Rho());
  if (call == PASS) return r;
  if (call == REDOUBLE) return std::nullopt;
  if (call == DOUBLE) {
    // The four-card length refers to the suit the right-hand opponent ran to; when that player did
    // not bid a suit, the double is recorded with an open description.
    Desc d;
    if (rhoSuit) d.LenMin(StrainOf(c.Rho()), 4);
    return r.Code(25).Description(8).Add(d);
  }
  const int s = StrainOf(call);
  if (s == NOTRUMP) {
    Desc d;
    d.Show(NOTRUMP).HcpMin(call == c.Cheap(NOTRUMP) ? 15 : 18);
    if (rhoSuit) d.StopMin(StrainOf(c.Rho()), 2);
    return r.Code(8).Add(d);
  }
  // This comes before the opponents' suits are looked at, so a jump in one of them is also read as
  // natural with five cards and 18 points; only a lower bid there goes on to the general tables.
  if (call >= Jump(c, s)) return r.Code(2).Add(Desc().Show(s).LenMin(s, 5).TpMin(18));
  if (c.m_opponentSuits[s]) return std::nullopt;
  return r.Code(2).Add(Desc().Show(s).LenMin(s, 5));
}

// ---- partner's cue bid -----------------------------------------------------------------------

Answer AfterCueBid(const Ctx& c, TCall call) {
  Record r(call);
  if (call == PASS) return r;
  if (call == DOUBLE) return PenaltyDouble(call);
  if (call == REDOUBLE) return std::nullopt;
  const int s = StrainOf(call);
  // 3NT lies below 4H but is itself game, so it is kept out of the forcing bids.
  if (call < k4H && call != k3NT) r.GameForcing();
  if (s == NOTRUMP) {
    Desc d;
    OpponentsStopped(c, d.Show(NOTRUMP));
    // Bidding notrump over the cue bid denies four cards in a major nobody has bid.
    for (int m = HEARTS; m <= SPADES; ++m)
      if (c.m_unbidSuits[m]) d.LenMax(m, 3);
    return r.Code(8).Add(d);
  }
  if (s == c.m_theirSuit) return CueBid(call);
  return r.Code(2).Add(Desc().Show(s).LenMin(s, 4));
}

// ---- any other answer of partner -------------------------------------------------------------

CEngineCallInfo DirectNotrump(const Ctx& c, TCall call) {
  Desc d;
  d.Show(NOTRUMP);
  if (IsSuitBid(c.Pd())) OpponentsStopped(c, d);
  for (int s = CLUBS; s <= SPADES; ++s) d.Len(s, 2, IsMajor(s) ? 4 : 5);
  // The tests below form a ladder whose order matters. With 1NT cheapest, 1NT shows 18-20, 2NT
  // 21-22 and 3NT 23 or more; with 2NT cheapest, 2NT shows 18-20 and 3NT 21 or more. A 3NT over
  // partner's own notrump comes first and counts partner's points: 8 shown leaves 17.
  const TCall cheap = c.Cheap(NOTRUMP), jump = Jump(c, NOTRUMP);
  if (IsNotrumpBid(c.Pd()) && call == k3NT)
    d.HcpMin(Less(25, PdHcpMin(c)));
  else if (call == cheap && call == k3NT)
    d.HcpMin(21);
  else if (call == cheap)
    d.Hcp(18, 20);
  else if (call == jump && call == k3NT)
    d.HcpMin(21);
  else if (call == jump)
    d.Hcp(21, 22);
  else
    d.HcpMin(23);
  return Record(call).Code(8).Add(d);
}

CEngineCallInfo DirectRaise(const Ctx& c, TCall call, int p) {
  Record r(call);
  r.Code(3);
  Desc d;
  // Aims at eight cards together in a major or nine in a minor: four shown by partner asks for
  // four spades but five diamonds, and a longer suit of partner's never takes the limit below
  // zero.
  d.Show(p).LenMin(p, std::max(0, (IsMajor(p) ? 8 : 9) - c.m_partnerLengths[p].min));
  const bool rhoBid = IsBid(c.Rho());
  const bool game = call >= k4H && call <= k5D;
  const int level = LevelOf(call);
  // Tested before game, so a raise that is both cheapest and at 4H or above gets no point limits:
  // over a right-hand bid it may simply be competing.
  if (rhoBid && call == c.Cheap(p)) {
    if (call < k4H) d.HcpMax(15).TpMax(17);
  } else if (rhoBid && game) {
    d.TpMin(19).HcpMin(17);
  } else if (rhoBid && call == Jump(c, p) && call < k4H) {
    // A big hand short of game opposite partner's silence, by total points (its shape counted).
    d.Tp(18, 22).Hcp(14, 19);
  } else if (!rhoBid && game) {
    // Below 6 shown points partner is treated as having nothing to count on, so this hand carries
    // game alone; from 6 up the two share 24, so 9 opposite needs 15.
    if (PdTpMin(c) < 6)
      d.TpMin(19).HcpMin(17);
    else
      d.TpMin(Less(24, PdTpMin(c)));
  } else if (!rhoBid && call == c.Cheap(p)) {
    d.TpMin(18).HcpMin(16);
  } else if (!rhoBid && call == Jump(c, p)) {
    // The big hand above the single raise invites from 20 total points.
    d.TpMin(20);
    // Replaces the ordinary raise code 3 set at the top, for this jump only.
    r.Code(162);
  } else if (level == 6) {
    d.TpMin(Less(31, PdTpMin(c)));
  } else if (level == 7) {
    d.TpMin(Less(35, PdTpMin(c)));
  }
  return r.Add(d);
}

CEngineCallInfo DirectNewSuit(const Ctx& c, TCall call, int s) {
  Desc d;
  d.Show(s).LenMin(s, 5);
  const bool rhoBid = IsBid(c.Rho());
  // With partner's major available to raise over the intervening bid, choosing another suit denies
  // four-card support.
  if (rhoBid && IsSuitBid(c.Pd()) && IsMajor(StrainOf(c.Pd()))) d.LenMax(StrainOf(c.Pd()), 3);
  // The first matching case wins. After two passes 3C needs only 11 HCP, but if the right-hand
  // opponent bid, it needs 17 total points and 15 HCP. When both partner and that opponent bid, a
  // new suit without a jump shows length alone.
  if ((!rhoBid && IsBid(c.Pd())) || call == Jump(c, s))
    d.TpMin(18).HcpMin(16);
  else if (c.Pd() == PASS && c.Rho() == PASS && call <= B(3, SPADES))
    // Opposite partner's pass with the opponents silent the five-card suit competes from 11 HCP.
    d.HcpMin(11);
  else if (c.Pd() == PASS && LevelOf(call) >= 3)
    d.TpMin(17).HcpMin(15);
  else if (c.Pd() == PASS)
    d.TpMin(15);
  return Record(call).Code(2).Add(d);
}

Answer AfterOtherAnswer(const Ctx& c, TCall call) {
  // The tables below need a real suit as the one doubled, so a doubled notrump without a known
  // suit (4) or none found (5) goes to the general tables.
  if (c.m_theirSuit > SPADES) return std::nullopt;
  const int t = c.m_theirSuit;
  const TCall last = c.m_lastBid;
  Record r(call);
  // The pass that ends the auction may hold a big hand below 20 total points with nothing to show
  // opposite partner's silence; nobody reads it after.
  if (call == PASS && c.Pd() == PASS && c.Rho() == PASS)
    return last <= B(2, SPADES) ? r.Add(Desc().TpMax(19).HcpMax(19)) : r;
  // A pass caps the hand only while the last bid is 2S or lower; over higher bids it has no
  // alternative, since a strong hand may also have to pass.
  if (call == PASS) return last <= B(2, SPADES) ? r.Add(Desc().TpMax(16).HcpMax(15)) : r;
  if (call == DOUBLE) {
    // Doubling again stays take-out only while the opponents' last bid is in the suit first
    // doubled and no higher than 3D; otherwise it falls through to code 25.
    if (IsBid(last) && StrainOf(last) == t && last <= B(3, DIAMONDS)) {
      Desc d;
      d.TpMax(17).LenMax(t, 2).HcpMin(c.Pd() == PASS && c.Rho() == PASS ? 11 : 13);
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.m_unbidSuits[s]) d.LenMin(s, 4);
      return r.Code(kTakeOutDouble).Description(5).Add(d);
    }
    r.Code(25).Description(8);
    if (IsNotrumpBid(last)) return r.Add(PdTpMin(c) < 6 ? Desc().HcpMin(17) : Desc());
    Desc d;
    if (IsSuitBid(last)) d.LenMin(StrainOf(last), 4);
    return r.Add(d);
  }
  if (call == REDOUBLE) return r.Add(Desc().HcpMin(18));
  const int s = StrainOf(call);
  // Only the cheapest bid in their suit is the coded cue bid with 22 points; a higher one is
  // marked game forcing without a description.
  if (call == c.Cheap(t)) return r.Code(9).Description(6).GameForcing().Add(Desc().TpMin(22));
  if (s == t) return r.GameForcing();
  if (s == NOTRUMP) return DirectNotrump(c, call);
  if (IsSuitBid(c.Pd()) && s == StrainOf(c.Pd())) return DirectRaise(c, call, s);
  return DirectNewSuit(c, call, s);
}

// ---- the general tables ----------------------------------------------------------------------

bool IsRaise(const Ctx& c, TCall call) {
  if (IsBid(c.Pd()) && IsBid(call) && StrainOf(call) == StrainOf(c.Pd())) return true;
  if (c.Pd() == DOUBLE && IsBid(call) && StrainOf(call) == DIAMONDS) return true;
  // A redouble counts as a raise only when partner bid hearts, which is why GeneralRaise reads it
  // as four hearts.
  return IsSuitBid(c.Pd()) && StrainOf(c.Pd()) == HEARTS && call == REDOUBLE;
}

CEngineCallInfo GeneralRaise(const Ctx& c, TCall call) {
  // Against weak twos the limits drop by three: over a doubled 2D, a raise to the two level with
  // no right-hand bid shows 13-15 instead of 16-18.
  const int a = c.Doubled() >= B(2, DIAMONDS) && c.Theirs().mTwoLevelOpeningsIsWeakTwos() ? 3 : 0;
  Desc d;
  if (call == REDOUBLE)
    d.Show(HEARTS).LenMin(HEARTS, 4);
  else if (StrainOf(call) != NOTRUMP)
    d.Show(StrainOf(call)).LenMin(StrainOf(call), 4);
  const bool rhoBid = IsBid(c.Rho());
  // A redouble has no level, so it is mapped to 0 and ends in the default case with its heart
  // length and no point range.
  switch (call == REDOUBLE ? 0 : LevelOf(call)) {
    case 2:
      if (rhoBid)
        d.TpMax(17);
      else
        d.Tp(16 - a, 18 - a);
      break;
    case 3:
      if (rhoBid)
        d.Tp(18, 21 - a);
      else
        d.Tp(19 - a, 21 - a);
      break;
    case 4:
      d.TpMin(rhoBid ? 22 : 22 - a);
      break;
    default:
      break;
  }
  return Record(call).Code(3).Add(d);
}

CEngineCallInfo GeneralNotrump(const Ctx& c, TCall call) {
  // When the right-hand opponent opened, 1NT needs three points more, 19-21 against 16-18. The
  // second flag makes 2NT and 3NT depend on how high partner's call was.
  const bool overRho = c.m_opener == c.m_rho;
  const bool low = c.Pd() < k1NT;
  Desc d;
  if (call == k1NT) {
    if (overRho)
      d.Hcp(19, 21);
    else
      d.Hcp(16, 18).Tp(16, 18);
  } else if (call == B(2, NOTRUMP)) {
    if (overRho)
      low ? d.Hcp(22, 24) : d.Hcp(19, 22);
    else
      low ? d.Hcp(19, 21).Tp(19, 21) : d.Hcp(17, 21).Tp(17, 21);
  } else if (call == k3NT) {
    d.HcpMin(overRho && low ? 25 : 23);
  }
  return Record(call).Code(8).Add(d);
}

CEngineCallInfo General(const Ctx& c, TCall call) {
  // Past this line partner has shown no points, and either passed or acted after a left-hand pass
  // or redouble; the tables below rely on that and use fixed limits for this hand.
  if (PdTpMin(c) > 0 || (c.Lho() != PASS && c.Lho() != REDOUBLE && c.Pd() != PASS)) return Constr1(c, call);
  Record r(call);
  if (call == PASS) return r.Add(Desc());
  if (call == DOUBLE) return r.Code(kTakeOutDouble).Description(5).Forcing().Add(Desc());
  // Must precede the raise and new-suit tests: escaping from a redouble that was passed round
  // takes only four cards, where a new suit otherwise promises five.
  if (c.Lho() == REDOUBLE && c.Pd() == PASS && c.Rho() == PASS) {
    if (IsSuitBid(call)) return r.Add(Desc().Show(StrainOf(call)).LenMin(StrainOf(call), 4));
    return r.Add(Desc());
  }
  if (IsRaise(c, call)) return GeneralRaise(c, call);
  if (call == REDOUBLE) return r.Add(Desc());
  const int s = StrainOf(call);
  if (s == NOTRUMP) return GeneralNotrump(c, call);
  if (!c.m_unbidSuits[s]) return r.GameForcing().Add(Desc().TpMin(22));
  Desc d;
  d.Show(s).LenMin(s, 5);
  if (c.Pd() != PASS && c.Rho() == PASS) {
    if (LevelOf(call) == 1) {
      d.TpMin(16);
    } else {
      d.TpMin(19);
      r.Forcing();
    }
  } else {
    // Fifteen points suffice only for the cheapest bid over an opponent's last bid; a jump, or
    // bidding on over our own side's bid, promises 19.
    d.TpMin(!c.m_ourSideBidLast && call == c.Cheap(s) ? 15 : 19);
  }
  return r.Code(2).Add(d);
}

// The tables of a direct double of an opponent who had shown one suit, by partner's answer.
Answer Direct(const Ctx& c, TCall call) {
  // Partner's invitational jump has one code for both kinds, so the bid itself picks the notrump
  // or suit table.
  if (c.m_code2 == kInvitationalJump && IsNotrumpBid(c.Pd())) return AfterNotrumpJump(c, call);
  if (c.m_code2 == kInvitationalJump && IsSuitBid(c.Pd())) return AfterSuitJump(c, call);
  if (c.m_code2 == kPenaltyPass) return AfterPenaltyPass(c, call);
  if (c.m_code2 == kCueBid) return AfterCueBid(c, call);
  return AfterOtherAnswer(c, call);
}

}  // namespace

CEngineCallInfo DblRebidInterpret(DblRebidContext& c, const TCall& call) {
  // Comes before every other reading, so no later table sees 4NT; opposite 10 shown points it
  // promises 20.
  if (call == k4NT) return Record(call).Code(14).Description(27).Add(Desc().TpMin(Less(30, PdTpMin(c))));
  if (c.TheirHighBid()) return Constr1(c, call);
  if (c.m_theyShowedOneSuit && c.Doubled() != PASS && !(c.Ours().mResponsiveDoublesIsOn() && c.Pd() == DOUBLE))
    if (const Answer a = Direct(c, call)) return *a;
  return General(c, call);
}
