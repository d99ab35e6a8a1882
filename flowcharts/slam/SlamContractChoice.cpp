// The final slam or game contract of the slam tree's last leaves, chosen by the call judge among
// game, six and seven in the suit, six and seven notrump, or defending the opponents' contract
// doubled or not. Partner's answers that my own hand proves impossible (four key cards shown
// while I hold two) are read as the other meaning of the same step before the judge deals
// partner his hand.

#include <memory>
#include <vector>

#include "flowcharts/slam/SlamContractChoice.h"
#include "flowcharts/slam/SlamNodes.h"

using namespace slam;

namespace {

struct sCandidates {
  std::vector<int> calls, declarers, doubled, redoubled;
  void mAdd(TCall call, int declarer, int doubleState) {
    calls.push_back(call);
    declarers.push_back(declarer);
    doubled.push_back(doubleState);
    redoubled.push_back(0);
  }
};

bool Exactly(const sRange& r, int v) { return r.min == v && r.max == v; }

}  // namespace

std::unique_ptr<CPartnerViewSituation> slam::CorrectedPartnerView(SlamCompute& c) {
  const int aces = c.Aces(), kings = c.Kings(), keycards = c.Keycards();
  const CMeaning& p = c.PartnerShown();
  const bool acesWrong = aces + p.m_Aces.min >= 5, kingsWrong = kings + p.m_Kings.min >= 5,
             keycardsWrong = keycards + p.m_Keycards.min >= 6;
  if (!acesWrong && !kingsWrong && !keycardsWrong) return nullptr;
  CMeaningAlternatives partner = (*c.m_playerAlternatives)[c.m_partner];
  if (partner.mAlternatives().empty()) return nullptr;
  bool corrected = false;
  const auto set = [&](sRange CMeaning::*field, int v) {
    for (CMeaning& m : partner.mAlternatives()) m.*field = sRange(v, v);
    corrected = true;
  };
  if (acesWrong && Exactly(p.m_Aces, 4)) set(&CMeaning::m_Aces, 0);
  if (kingsWrong && Exactly(p.m_Kings, 4)) set(&CMeaning::m_Kings, 0);
  if (keycardsWrong) {
    // The same step of the key-card answer, its other reading.
    if (Exactly(p.m_Keycards, 4)) set(&CMeaning::m_Keycards, 1);
    if (Exactly(p.m_Keycards, 3)) set(&CMeaning::m_Keycards, 0);
    if (Exactly(p.m_Keycards, 5)) set(&CMeaning::m_Keycards, 2);
  }
  if (!corrected) return nullptr;
  return std::make_unique<CPartnerViewSituation>(c.mBiddingSituation(), partner);
}

namespace {

int Mine(const SlamCompute& c) { return c.m_me % 2; }
int Theirs(const SlamCompute& c) { return (c.m_me + 1) % 2; }
int DeclarerOf(SlamCompute& c, int strain, int partnership) {
  return c.mBiddingSituation().mFindDeclarer(strain, partnership);
}

// The level in suit s, once the suit is settled.
TCall ChooseLevel(SlamCompute& c, CBiddingSituation& judging, int s, int notrumpDeclarer) {
  const bool askUsed = c.OursCarried(52) || (c.m_callCount >= 4 && c.m_code4 == 16);
  TCall game = StrainOf(c.m_lastBid) == s ? c.m_lastBid : c.Cheap(s);
  if (game < ChartBid(4, HEARTS)) game = ChartBid(s <= DIAMONDS ? 5 : 4, s);
  const int decl = DeclarerOf(c, s, Mine(c));
  const int ourDouble = c.m_redoubleAllowed ? 1 : 0;
  sCandidates k;
  k.mAdd(game, decl, game == c.m_lastBid ? ourDouble : 0);
  if (game < ChartBid(6, s)) k.mAdd(ChartBid(6, s), decl, 0);
  if (game < ChartBid(7, s)) k.mAdd(ChartBid(7, s), decl, 0);
  if (c.m_lowestLegalBid <= k6NT)
    k.mAdd(k6NT, notrumpDeclarer, 0);
  else if (c.m_lastBid == k6NT && c.m_ourSideBidLast)
    k.mAdd(k6NT, notrumpDeclarer, ourDouble);
  if (c.m_lowestLegalBid <= k7NT) k.mAdd(k7NT, notrumpDeclarer, 0);
  if (!c.m_ourSideBidLast) {
    const int them = DeclarerOf(c, BID_STRAIN(c.m_lastBid), Theirs(c));
    k.mAdd(c.m_lastBid, them, -1);
    k.mAdd(c.m_lastBid, them, 1);
  }
  const TCall r =
      judging.mJudgeCallList(c.m_specialCodes, k.calls, k.declarers, k.doubled, k.redoubled, NO_CALL, false);
  if (r == NO_CALL || r == PASS || r == DOUBLE) return r;
  if (r == game) return game == c.m_lastBid ? PASS : game;
  // Below 4NT a slam is reached by asking first.
  if (c.m_lowestLegalBid <= k4NT && !askUsed && slam::FourNotrumpAsksForAces(c)) return k4NT;
  return r == c.m_lastBid ? PASS : r;
}

// The opponents' contract judged doubled or not, against our 7NT over it.
TCall JudgeTheirGrand(SlamCompute& c, CBiddingSituation& judging, int strain, int notrumpDeclarer, bool with7NT) {
  const int them = DeclarerOf(c, strain, Theirs(c));
  if (!with7NT)
    return judging.mJudgeTwoCalls(c.m_specialCodes, c.m_lastBid, them, -1, 0, c.m_lastBid, them, 1, 0, NO_CALL);
  return judging.mJudgeThreeCalls(c.m_specialCodes, c.m_lastBid, them, -1, 0, c.m_lastBid, them, 1, 0, k7NT,
                                  notrumpDeclarer, 0, 0, NO_CALL);
}

// The suit of the slam: the judge's choice among six (or, when six of a suit is gone, seven) of
// each suit; Pass when our contract is best, NOTRUMP when the judge chose nothing.
int ChooseSuit(SlamCompute& c, CBiddingSituation& judging, TCall& pass) {
  const TCall last = c.m_lastBid;
  const bool ours = c.m_ourSideBidLast;
  if ((ours && last == ChartBid(7, SPADES)) || (!ours && last == ChartBid(7, HEARTS))) return SPADES;
  const TCall clubs = c.Cheap(CLUBS);
  const bool six = (clubs != ChartBid(7, CLUBS) && clubs != 0) || (ours && last == k6C);
  const int ourDouble = c.m_redoubleAllowed ? 1 : 0;
  sCandidates k;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int decl = DeclarerOf(c, s, Mine(c));
    const bool ourContractIn = ours && StrainOf(last) == s;
    if (six)
      k.mAdd(ourContractIn && last == ChartBid(6, s) ? last : ChartBid(6, s), decl,
             ourContractIn && last == ChartBid(6, s) ? ourDouble : 0);
    else if (ourContractIn)
      k.mAdd(last, decl, ourDouble);
    else if (c.Cheap(s) != 0)
      k.mAdd(c.Cheap(s), decl, 0);
  }
  const TCall r = judging.mJudgeCallList(c.m_specialCodes, k.calls, k.declarers, k.doubled, k.redoubled,
                                         ChartBid(1, NOTRUMP), false);
  if (r == PASS) {
    pass = PASS;
    return NO_SUIT;
  }
  return IsBid(r) ? BID_STRAIN(r) : NOTRUMP;
}

}  // namespace

TCall SlamCompute::mChooseSlamInSuit(int suit) {
  if (m_lastBid == k7NT) return PASS;
  if (suit == NOTRUMP || suit == NO_SUIT) return NO_CALL;
  const std::unique_ptr<CPartnerViewSituation> view = CorrectedPartnerView(*this);
  CBiddingSituation& judging = view ? view->mSituation() : mBiddingSituation();
  const int notrumpDeclarer = DeclarerOf(*this, NOTRUMP, Mine(*this));
  if (m_lastBid >= ChartBid(7, suit) && !m_ourSideBidLast)
    return JudgeTheirGrand(*this, mBiddingSituation(), BID_STRAIN(m_lastBid), notrumpDeclarer, true);
  if (m_lastBid > ChartBid(7, suit))
    return judging.mJudgeTwoCalls(m_specialCodes, m_lastBid, m_likelyDeclarer, 0, 0, k7NT, notrumpDeclarer, 0, 0,
                                  NO_CALL);
  return ChooseLevel(*this, judging, suit, notrumpDeclarer);
}

TCall SlamCompute::mChooseSlamContract() {
  if (m_lastBid == k7NT) {
    if (m_ourSideBidLast || *m_doublingState != 0) return PASS;
    const TCall r = JudgeTheirGrand(*this, mBiddingSituation(), NOTRUMP, 0, false);
    return r == NO_CALL ? PASS : r;
  }
  const std::unique_ptr<CPartnerViewSituation> view = CorrectedPartnerView(*this);
  CBiddingSituation& judging = view ? view->mSituation() : mBiddingSituation();
  const int notrumpDeclarer = DeclarerOf(*this, NOTRUMP, Mine(*this));
  if (m_lastBid == ChartBid(7, SPADES) && !m_ourSideBidLast)
    return JudgeTheirGrand(*this, judging, SPADES, notrumpDeclarer, true);
  TCall pass = NO_CALL;
  const int s = ChooseSuit(*this, judging, pass);
  if (pass == PASS) return PASS;
  if (s == NOTRUMP) return NO_CALL;
  return ChooseLevel(*this, judging, s, notrumpDeclarer);
}
