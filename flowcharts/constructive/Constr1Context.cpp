/*
 * Decides whether this chart takes the auction and gives the calls the engine codes that the rest
 * of the chart reads. Applies filters mainly on the code of partner's last call. The setup then
 * fills m_callCodes in layers: general classes come first, conventions are written over them, and
 * mSetIfUnclassed touches only calls still without a class. The order of these steps therefore
 * decides which meaning a call ends with. Interpret and the compute side start from the finished
 * table.
 */
#include "flowcharts/constructive/Constr1Context.h"

#include <algorithm>

#include "flowcharts/constructive/CallClasses.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace constr1 {

namespace {
template <std::size_t N>
bool OneOf(int code, const int (&codes)[N]) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}
}  // namespace

// The tests run from the most particular to the most general and the first that matches settles
// the answer. Only a code of partner's found in no list reaches the final test, which wants
// partner to have made some call other than a pass.
bool Applies(Constr1Context& c) {
  if (c.m_callCount < 2) return false;
  static constexpr int kOtherCharts[] = {12, 14, 16, 18, 19, 32, 33, 35, 36, 38, 39,  59,  60,
                                         61, 62, 63, 64, 65, 66, 92, 93, 95, 97, 103, 104, 225};
  if (OneOf(c.m_code2, kOtherCharts)) return false;
  if ((c.m_code2 == 13 || c.m_code2 == 90) && c.m_callCount >= 4 && c.m_call4 == B(2, CLUBS)) return false;
  static constexpr int kAfterInterference[] = {41, 42, 44, 45, 47, 48, 73, 76, 77, 78, 89};
  // A bid or a redouble by RHO keeps these auctions here, while the next list accepts nothing but
  // a bid.
  if (OneOf(c.m_code2, kAfterInterference)) return c.m_call1 != PASS && c.m_call1 != DOUBLE;
  static constexpr int kAfterABid[] = {84, 85, 86, 87, 88};
  if (OneOf(c.m_code2, kAfterABid)) return IsBid(c.m_call1);
  if (c.m_callCount >= 5 && c.m_code4 == 24) return false;
  for (int i : c.mPartnerCallIndexes())
    if (c.mCallAt(i) != PASS) return true;
  return false;
}

bool GameForceOn(const Constr1Context& c) { return c.mOurSideForcedToGame(); }

bool QuantitativeFourNotrump(const Constr1Context& c) {
  const bool naturalNotrump = IsBid(c.m_call2) && BID_STRAIN(c.m_call2) == NOTRUMP && c.m_call2 <= B(3, NOTRUMP) &&
                              c.m_code2 == 8;
  if (!naturalNotrump || c.m_call1 != PASS || c.m_lowestLegalBid > B(4, NOTRUMP)) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_combinedShownLengths[s].min >= 8) return false;
  return true;
}

// Reads the finished class table, so it gives a meaningful answer only after mInitChartContext has
// run.
bool CheckbackAuction(const Constr1Context& c) {
  const int clubs = c.m_callCodes[B(2, CLUBS)];
  return clubs == 73 || clubs == 89 || c.m_callCodes[B(2, DIAMONDS)] == 89;
}

}  // namespace constr1

void Constr1Context::mInitChartContext() {
  // Settled before the classifiers, since ClassifyControlAsks and the XYZ test below both depend
  // on it.
  m_opponentsSilent = true;
  for (int i : mOpponentCallIndexes())
    if (mCallAt(i) != PASS) m_opponentsSilent = false;
  CCallCodeTable& t = m_callCodes;
  // The table must be cleared before the first classifier, because mSetIfUnclassed later relies on
  // kNoCallClass to find the free calls.
  t.mFill(kNoCallClass);
  m_partnerFirstSuit = m_partnerSecondSuit = kNoSuit;
  m_xyzAuction = false;

  ClassifyPartnerSuits(*this, t, (m_code2 == 2 || m_code2 == 5) && !IsBid(m_call1), m_partnerFirstSuit,
                       m_partnerSecondSuit);
  ClassifyMyRebids(*this, t);
  ClassifyCueBids(*this, t);
  const bool myBlackwood = ClassifyNotrump(*this, t);
  // Placed after ClassifyNotrump so that the natural class replaces whatever 4NT was given there.
  if (constr1::QuantitativeFourNotrump(*this)) t[B(4, NOTRUMP)] = 8;
  const bool anyLegal = IsBid(m_lowestLegalBid) && m_lowestLegalBid <= B(7, NOTRUMP);
  const sBiddingConventions& card = mOurCard();
  ClassifyVoluntaryFive(*this, t);
  if (card.mGSFConventionIsOn() && anyLegal && m_lowestLegalBid <= B(5, NOTRUMP) && !myBlackwood) t[B(5, NOTRUMP)] = 18;
  ClassifyControlAsks(*this, t, m_opponentsSilent);
  // Only RHO's own last call counts here: after his pass neither double nor redouble receives a
  // code from this step.
  if (IsBid(m_call1))
    t[DOUBLE] = 25;
  else if (m_call1 == DOUBLE)
    t[REDOUBLE] = 27;

  // The fourth suit when the opponents have shown nothing; otherwise new suits and raises
  // within two levels of the lowest legal bid. The fourth suit bid again by the player who asked
  // with it is natural: a real suit.
  const auto askedWith = [this](int s) {
    for (int i : mMyCallIndexes())
      if (IsBid(mCallAt(i)) && BID_STRAIN(mCallAt(i)) == s) return true;
    return false;
  };
  if (!mAnyOpponentSuit() && mUnbidCount() == 1 && !askedWith(mFirstUnbid())) {
    const int f = mFirstUnbid();
    const TCall cheapest = mCheapest(f);
    // The cheapest bid and the single jump both get the class, provided they stay below 3NT. With
    // 1S cheapest these are 1S and 2S; with 3D cheapest the jump to 4D is left out.
    if (IsBid(cheapest) && cheapest < B(3, NOTRUMP)) t[cheapest] = 11;
    if (IsBid(cheapest) && cheapest + 16 < B(3, NOTRUMP)) t[cheapest + 16] = 11;
  } else if (anyLegal) {
    // With 2D as the lowest legal bid the window ends just below 4D, so spades are classed at 2S
    // and 3S and clubs at 3C and 4C. The cap keeps it within the suit bids of the seven level.
    const TCall window = std::min<TCall>(m_lowestLegalBid + 32, B(7, SPADES) + 1);
    for (int s = CLUBS; s <= SPADES; ++s) {
      const TCall cheapest = mCheapest(s);
      if (!IsBid(cheapest)) continue;
      for (TCall b = cheapest; b < window && b <= B(7, SPADES); b += 16) {
        // A suit in which partner has four cards is a raise (3); otherwise the cheapest bid is a
        // new suit (2) and a higher one a jump (7).
        if (mPartnerMin(s) >= 4)
          t.mSetIfUnclassed(b, 3);
        else
          t.mSetIfUnclassed(b, b == cheapest ? 2 : 7);
      }
    }
  }

  // Conventions after one of a suit, a one-level response and a one-level rebid.
  if (m_callCount >= 6 && m_code6 == 1) {
    const bool openedMinor = m_call6 == B(1, CLUBS) || m_call6 == B(1, DIAMONDS);
    const bool openedUpToHearts = openedMinor || m_call6 == B(1, HEARTS);
    const bool majorResponse = m_call4 == B(1, HEARTS) || m_call4 == B(1, SPADES);
    const bool silentSequence = m_call5 == PASS && m_call3 == PASS && m_call1 == PASS;
    const bool notrumpRebid = m_call2 == B(1, NOTRUMP);
    if (card.mAfter1X1M1NTIsCheckbackStayman() && openedMinor && silentSequence && majorResponse && notrumpRebid)
      t[B(2, CLUBS)] = 73;
    if (card.mAfter1X1M1NTIsNewMinorForcingConvention() && openedUpToHearts && silentSequence && majorResponse &&
        notrumpRebid) {
      // The asking bid is the minor that was not opened, and after 1H either minor. Written after
      // Checkback, it takes 2C after a 1D opening if both conventions are on.
      if (m_call6 == B(1, CLUBS)) t[B(2, DIAMONDS)] = 89;
      if (m_call6 == B(1, DIAMONDS)) t[B(2, CLUBS)] = 89;
      if (m_call6 == B(1, HEARTS)) t[B(2, CLUBS)] = t[B(2, DIAMONDS)] = 89;
    }
    // Unlike silentSequence this asks for a pass from RHO's last call alone, so earlier
    // interference does not cancel the relays.
    const bool relayAuction = openedUpToHearts && majorResponse && notrumpRebid && m_call1 == PASS;
    if (card.mAfter1X1M1NTIsGerman2CRelays() && relayAuction) t[B(2, CLUBS)] = 143;
    if (card.mAfter1X1M1NTIsCrowhurst() && relayAuction) t[B(2, CLUBS)] = 167;
    const bool xyzResponse = m_call4 == B(1, DIAMONDS) || majorResponse;
    const bool xyzRebid = m_call2 == B(1, HEARTS) || m_call2 == B(1, SPADES) || notrumpRebid;
    if (card.mAfter1X1M1NTIsXYZ() && openedUpToHearts && m_opponentsSilent && xyzResponse && xyzRebid) {
      m_xyzAuction = true;
      t[B(2, CLUBS)] = 241;
      t[B(2, DIAMONDS)] = 242;
      t[B(2, HEARTS)] = 243;
      // Spades are still biddable at the one level over a 1H rebid, otherwise at the two level. In
      // the same way, pass takes the place of 1NT when partner has already bid 1NT.
      t[m_call2 == B(1, HEARTS) ? B(1, SPADES) : B(2, SPADES)] = 243;
      t[notrumpRebid ? PASS : B(1, NOTRUMP)] = 243;
      t[B(3, CLUBS)] = 243;
    }
  }
  const bool checkbackOn = card.mAfter1X1M1NTIsCheckbackStayman() || card.mAfter1X1M1NTIsNewMinorForcingConvention();
  // My ask is four calls back and my first response eight. When partner's answer returns to that
  // first suit, higher bids in it are raises: after 1C 1S 1NT 2C 2S, that is 3S and up.
  if (IsBid(m_call2) && checkbackOn && m_callCount >= 8 && (m_code4 == 73 || m_code4 == 89) && IsBid(m_call8) &&
      BID_STRAIN(m_call2) == BID_STRAIN(m_call8)) {
    const int s = BID_STRAIN(m_call2);
    for (TCall b = m_call2 + 16; b <= B(7, s); b += 16) t[b] = 3;
  }
  // Overwrites the 11 set above. The XYZ auctions are kept out because 2C and 2D already carry
  // their own codes there.
  if (!m_xyzAuction)
    if (const TCall fourth = mFourthSuitForcingBid(); fourth != 0) t[fourth] = 168;
  if ((m_code2 == 74 || m_code2 == 22) && !IsBid(m_call1))
    for (int s = CLUBS; s <= SPADES; ++s)
      if (mPartnerMin(s) >= 5) t[B(3, s)] = 4;
  for (int s = CLUBS; s <= SPADES; ++s) m_myCode4Suits[s] = false;
  for (int i : mMyCallIndexes()) {
    const TCall call = mCallAt(i);
    if (IsBid(call) && BID_STRAIN(call) != NOTRUMP && mInfoAt(i).m_EngineCode == 4)
      m_myCode4Suits[BID_STRAIN(call)] = true;
  }
  const bool skip[4] = {m_myCode4Suits[CLUBS], m_myCode4Suits[DIAMONDS], m_myCode4Suits[HEARTS],
                        m_myCode4Suits[SPADES]};
  ClassifyControlCueBids(*this, t, skip);
  // Partner answered my major-suit bid in notrump, and four of the other major counts as a raise.
  // Coming last, the class stands over anything the control cue bids wrote.
  if (m_callCount >= 4 && (m_code4 == 13 || m_code4 == 90) && IsBid(m_call2) && BID_STRAIN(m_call2) == NOTRUMP) {
    if (m_call4 == B(2, HEARTS) || m_call4 == B(3, HEARTS))
      t[B(4, SPADES)] = 3;
    else if (m_call4 == B(2, SPADES) || m_call4 == B(3, SPADES))
      t[B(4, HEARTS)] = 3;
  }
}
