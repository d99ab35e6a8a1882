#include "play/OpeningLeadSituation.h"

#include <algorithm>
#include <cstdint>

#include "core/RandomSource.h"
#include "table/EngineHooks.h"
#include "core/Ut.h"
#include "play/CardFunctions.h"
#include "play/LeadCards.h"
#include "profile/PairProfile.h"

namespace {

// The random lead's own source: one per program, starting at 1, never reseeded.
CSharedRandomSource g_leadRandom{1};

}  // namespace

COpeningLeadSituation::COpeningLeadSituation(
    const int& me, const int& dealer, const TVulnerabilityVector* vulnerability, const TPartScoreVector* partScores,
    const CVectorTCallFacade* calls, const int& callCount, const int& lastBidder, const int* doublingState,
    const int* scoreMethod, const TPairProfileVector* pairProfiles, const sHand* myHand,
    const TPlayerAlternatives* playerAlternatives, const TShownHands* shownHands,
    const TEngineCallInfoFacade* engineCallInfos, const TMeaningFacade* meanings, sTsHelperArrays* thinking,
    const bool& tableFlag, const int& contract, const int& trump, const int& declarer, const int& dummy)
    : CPlaySituationBase(me, dealer, vulnerability, partScores, calls, callCount, lastBidder, doublingState,
                         scoreMethod, pairProfiles, myHand, playerAlternatives, shownHands, engineCallInfos, thinking,
                         tableFlag, contract, trump, declarer, dummy),
      m_meanings(meanings) {}

sCard COpeningLeadSituation::mComputeOpeningLead(std::vector<int>* codes) {
  const sPairProfile& profile = mGetPairProfile(PartnershipOf(mGetMe()));
  if (profile.m_randomCalls) return mRandomLead();
  mSetRelativeSeats();
  mInitHoldings();
  mPrepareLead(codes);
  sCard card = mChooseLeadSuitAndCard(codes);

  const sHand& hand = *m_myHand;
  bool threeOdd = false;
  for (int s = 0; s < 2 && !threeOdd; ++s) {
    if (hand.m_lengths[s] % 2 == 0) continue;
    for (int t = s + 1; t <= HEARTS; ++t)
      if (hand.m_lengths[t] % 2 == 1) threeOdd = true;
    break;
  }

  const int me = mGetMe();
  const TShownHands& shown = *m_shownHands;
  const int suit = card.m_suit;
  const int allowed = ChooseLeadCardsInSuit(suit, hand, profile, shown[me].m_Length[suit],
                                            shown[(me + 1) % 4].m_Length[suit], shown[(me + 2) % 4].m_Length[suit],
                                            shown[(me + 3) % 4].m_Length[suit], BID(m_level, m_trump), threeOdd);
  const int h = hand.m_holdings[suit];
  // The top of three touching honours (K Q J, Q J T) stays the card when the agreement would move
  // it below the run: a spot led from under them gives declarer a trick.
  const int run = card.m_mask | (card.m_mask >> 1) | (card.m_mask >> 2);
  const bool honourRun = card.m_mask >= QUEEN && (h & run) == run && CUt::mHighestCard(allowed) < (card.m_mask >> 2);
  // Against a slam the ace the rules lead stays the card when the agreement would move it below
  // the ace's run: underleading an ace there gives declarer the trick it was worth.
  const bool slamAce =
      mIsSlam() && card.m_mask == ACE && CUt::mHighestCard(allowed) < CUt::mNthHighestCard(TopSequenceLength(h), h);
  // At notrump the king the rules lead from A K and six cards or more stays the card when the
  // agreement for A K x x x would lead a spot: the suit runs once the queen and jack fall, and the
  // spot gives declarer's Q x a trick.
  const bool longAceKing = mIsNotrump() && !mIsSlam() && card.m_mask == KING && (h & 0x1E00) == (ACE | KING) &&
                           hand.m_lengths[suit] >= 6 && CUt::mHighestCard(allowed) < KING;
  // At notrump the queen the rules lead from A Q J stays the card when the agreement would lead a
  // spot under the honours: the queen heads the touching honours, and the spot gives declarer's
  // king or ten a cheap trick.
  const bool aceQueenJack = mIsNotrump() && !mIsSlam() && card.m_mask == QUEEN &&
                            (h & 0x1E00) == (ACE | QUEEN | JACK) && CUt::mHighestCard(allowed) < JACK;
  if (allowed != 0 && card.m_mask != 0 && !honourRun && !slamAce && !longAceKing && !aceQueenJack &&
      (allowed & h) == allowed && !(allowed & card.m_mask)) {
    const int highest = CUt::mHighestCard(allowed);
    const int lowest = CUt::mLowestCard(allowed);
    if (CUt::mCardsHeld(allowed) == 1) {
      card.m_mask = allowed;
    } else if (card.m_mask > highest) {
      card.m_mask = highest;
    } else if (card.m_mask < lowest) {
      card.m_mask = lowest;
    } else {
      // Inside the span: the highest when the leader holds every card up to it.
      const int between = (highest - 1) & ~((card.m_mask << 1) - 1);
      card.m_mask = (h & between) == between ? highest : lowest;
    }
  }
  return card;
}

sCard COpeningLeadSituation::mRandomLead() {
  CSharedRandomSource* table = CurrentRandomSource();  // the table's own source, when its bundle has one
  const int r = table ? table->mNext() : g_leadRandom.mNext();
  const sHand& hand = *m_myHand;
  int held = 0;
  for (int s = 0; s < 4; ++s) held += CUt::mCardsHeld(hand.m_holdings[s]);
  if (held == 0) return sCard{0, 0};
  int k = r % held;
  for (int s = 0; s < 4; ++s) {
    const int n = CUt::mCardsHeld(hand.m_holdings[s]);
    if (k < n) return sCard{s, NthLowestCard(k + 1, hand.m_holdings[s])};
    k -= n;
  }
  return sCard{0, 0};
}

void COpeningLeadSituation::mPrepareLead(std::vector<int>*) {}

sCard COpeningLeadSituation::mChooseLeadSuitAndCard(std::vector<int>*) {
  const sHand& hand = *m_myHand;
  int bestScore = 0;
  int best = 5;
  for (int s = 0; s < 4; ++s) {
    if (hand.m_holdings[s] == 0) continue;
    int score;
    if (s == m_trump) {
      mScoreTrumpLead(score);
    } else {
      score = 23;
      mAdjustForSuitLength(s, score);
      // Against a suit contract a side suit the declaring side bid with three cards shown loses a
      // point as well when the lead there is a spot from three cards or more (Q 9 8 5 into dummy's
      // clubs): it works for declarer, where a lead from an unbid doubleton gives nothing. Longer
      // shown suits lose more above. The ace (led against a suit), the top of touching honours, a
      // short suit led for a ruff and partner's suit keep their score. At notrump so does a spot
      // from three cards (9 6 3 up to dummy's diamonds): it sets up nothing of ours. Four cards
      // there are judged by their length below, and five are a suit to set up.
      const int h = hand.m_holdings[s];
      const bool spotLed = hand.m_lengths[s] >= 3 && !(h & ACE) &&
                           !(TopSequenceLength(h) >= 2 && CUt::mHighestCard(h) >= JACK);
      if ((!mIsNotrump() || hand.m_lengths[s] == 3) && spotLed && m_shownLengths[mGetPartner()][s] < 3 &&
          std::max(m_shownLengths[m_declarer][s], m_shownLengths[m_dummy][s]) == 3)
        --score;
      // At notrump a new suit dummy bid at the two level in answer to declarer's opening holds four
      // cards or more: four cards led from under an honour there (K 8 5 3 up to dummy's diamonds)
      // lead into his length and set nothing up, and lose a point.
      if (mIsNotrump() && hand.m_lengths[s] == 4 && spotLed && CUt::mHighestCard(h) >= JACK &&
          m_shownLengths[mGetPartner()][s] < 3 && m_shownLengths[m_dummy][s] < 4 && mDummyAnsweredAtTheTwoLevel(s))
        --score;
      mAdjustForLength(s, score);
      mAdjustForHonours(s, score);
    }
    // Equal scores: at notrump partner's bid suit before one partner did not bid (the suit to set
    // up is partner's unless ours scores better), in a suit contract before one led away from an
    // honour of our own (that gives declarer a trick where partner's suit gives nothing) or two or
    // more small cards; of two suits partner showed (a takeout double, a two-suited bid), one the
    // declaring side did not bid before one it bid, where the card led only works into its length;
    // then a suit the declaring side did not bid before one it bid and partner did not, unless the
    // lead there is the top of three touching cards (else the greater holding there is the honour
    // led into its length); then in a suit contract, neither suit partner's,
    // one led from its top or from small cards before one led away from an honour or an ace alone,
    // and of two spots led away from a king, queen or jack the suit the leader bid (the lead
    // partner looks for, where the other gives as much away); then at notrump the longer suit, the
    // one to set up (J T 9 7 6 5 before K 6 3 2), and of two as long of five or more the top of
    // touching honours before a spot from under an honour; then the greater holding.
    const int partner = mGetPartner();
    const bool partners = m_shownLengths[partner][s] >= 3;
    const bool bestPartners = best != 5 && m_shownLengths[partner][best] >= 3;
    // Three cards or more headed by the king, queen or jack without the card below it: the lead
    // is a spot under the honour. Three or four cards headed by the ace without the king: the
    // lead is the ace alone, which sets up declarer's king and gives up the ace's hold on the
    // suit (a longer suit is one to cash before declarer's discards).
    auto awayFromHonour = [&](int t) {
      const int h = hand.m_holdings[t];
      const int top = CUt::mHighestCard(h);
      const int l = hand.m_lengths[t];
      return l >= 3 && top >= JACK && (top != ACE || l <= 4) && TopSequenceLength(h) == 1;
    };
    auto bidByThem = [&](int t) {
      const int h = hand.m_holdings[t];
      const bool run = TopSequenceLength(h) >= 3 && CUt::mHighestCard(h) >= TEN;
      return !run && (m_shownThreePlus[m_declarer][t] || m_shownThreePlus[m_dummy][t]);
    };
    auto theirs = [&](int t) { return bidByThem(t) && m_shownLengths[partner][t] < 3; };
    // Two or more cards without an honour (T 9 8 3): the lead there has no purpose of its own, where
    // partner's bid asked for his suit. A singleton is led for a ruff, and stays a lead of its own.
    auto smallCards = [&](int t) {
      return hand.m_lengths[t] >= 2 && CUt::mHighestCard(hand.m_holdings[t]) < JACK;
    };
    // At notrump, of two suits of five cards or more and as long, either one to set up: the top of
    // two touching honours or more (Q J 9 7 3) gives nothing away, where a spot from under a lone
    // king, queen or jack (K J 7 6 2) gives declarer's honours a cheap trick. An ace on top of five
    // cards is the suit's way back in, and no honour led away from (`awayFromHonour` counts the ace
    // of four cards at most). Of four-card suits the greater holding still takes the tie.
    auto touchingTop = [&](int t) {
      const int h = hand.m_holdings[t];
      return TopSequenceLength(h) >= 2 && CUt::mHighestCard(h) >= JACK;
    };
    auto winsTie = [&]() {
      const int other = partners ? best : s;
      if (partners != bestPartners && (mIsNotrump() || awayFromHonour(other) || smallCards(other))) return partners;
      if (partners && bestPartners && bidByThem(s) != bidByThem(best)) return !bidByThem(s);
      if (theirs(s) != theirs(best)) return !theirs(s);
      if (!mIsNotrump() && !partners && !bestPartners && awayFromHonour(s) != awayFromHonour(best))
        return !awayFromHonour(s);
      const bool mine = m_shownLengths[mGetMe()][s] >= 3;
      auto underHonour = [&](int t) { return awayFromHonour(t) && !(hand.m_holdings[t] & ACE); };
      if (!mIsNotrump() && !partners && !bestPartners && underHonour(s) && underHonour(best) &&
          mine != (m_shownLengths[mGetMe()][best] >= 3))
        return mine;
      if (mIsNotrump() && hand.m_lengths[s] != hand.m_lengths[best]) return hand.m_lengths[s] > hand.m_lengths[best];
      if (mIsNotrump() && hand.m_lengths[s] >= 5 && !partners && !bestPartners &&
          touchingTop(s) != touchingTop(best) && awayFromHonour(touchingTop(s) ? best : s))
        return touchingTop(s);
      return hand.m_holdings[s] > hand.m_holdings[best];
    };
    if (best == 5 ? score > bestScore : (score > bestScore || (score == bestScore && winsTie()))) {
      bestScore = score;
      best = s;
    }
  }
  // A hand whose only suit is a singleton trump scores below 0; it still has to lead it.
  if (best == 5)
    for (int s = 0; s < 4 && best == 5; ++s)
      if (hand.m_holdings[s] != 0) best = s;
  if (best == 5) return sCard{0, 0};
  return sCard{best, mChooseCardInSuit(best)};
}

// Declarer opened one of a suit, and dummy's first call was a new suit at the two level below
// it (1H 2D): a response that promises four cards or more.
bool COpeningLeadSituation::mDummyAnsweredAtTheTwoLevel(const int& suit) const {
  const CVectorTCallFacade* calls = mGetCallsFacade();
  if (calls == nullptr) return false;
  int opening = -1;
  for (int i = 0; i < mGetCallCount(); ++i) {
    const TCall call = (*calls)[i];
    if (call < BID(1, CLUBS) && (opening < 0 || call == PASS)) continue;
    const int seat = (mGetDealer() + i) % 4;
    if (opening < 0) {
      if (seat != m_declarer || BID_LEVEL(call) != 1 || BID_STRAIN(call) == NOTRUMP || call >= NO_CALL) return false;
      opening = BID_STRAIN(call);
      continue;
    }
    if (seat != m_dummy) continue;
    return call >= BID(1, CLUBS) && call < NO_CALL && BID_LEVEL(call) == 2 && BID_STRAIN(call) == suit &&
           suit < opening;
  }
  return false;
}

// Dummy showed support for declarer's trumps, and neither of them showed four cards or more of
// another suit.
bool COpeningLeadSituation::mOnlyTrumpsAgreed() const {
  if (m_trump > SPADES || m_shownLengths[m_dummy][m_trump] < 3 || m_shownLengths[m_declarer][m_trump] < 4) return false;
  for (int s = 0; s < 4; ++s)
    if (s != m_trump && std::max(m_shownLengths[m_declarer][s], m_shownLengths[m_dummy][s]) >= 4) return false;
  return true;
}

// Declarer opened or answered at the one level in one suit and later bid the trump suit, and
// dummy, who had come in after declarer's first bid without opening, bid neither suit and passed
// the trumps (1S 1NT 2H pass): dummy preferred the second suit with his spades short, and declarer
// means to ruff his first suit there.
bool COpeningLeadSituation::mDummyPassedDeclarersSecondSuit() const {
  const CVectorTCallFacade* calls = mGetCallsFacade();
  if (calls == nullptr || m_trump > SPADES) return false;
  int first = -1;
  bool trumpsBid = false;
  bool dummyBid = false;
  for (int i = 0; i < mGetCallCount(); ++i) {
    const TCall call = (*calls)[i];
    const int seat = (mGetDealer() + i) % 4;
    const bool bid = call >= BID(1, CLUBS) && call < NO_CALL;
    if (seat == m_declarer && bid) {
      if (first < 0) {
        if (BID_LEVEL(call) != 1 || BID_STRAIN(call) == NOTRUMP || BID_STRAIN(call) == m_trump) return false;
        first = BID_STRAIN(call);
      } else if (BID_STRAIN(call) == m_trump) {
        trumpsBid = true;
      }
    } else if (seat == m_dummy && call != PASS) {
      if (first < 0 || trumpsBid || !bid) return false;
      if (BID_STRAIN(call) == first || BID_STRAIN(call) == m_trump) return false;
      dummyBid = true;
    }
  }
  return trumpsBid && dummyBid;
}

void COpeningLeadSituation::mScoreTrumpLead(int& score) const {
  const sHand& hand = *m_myHand;
  const int h = hand.m_holdings[m_trump];
  const int l = hand.m_lengths[m_trump];
  // Against a preference pass the trump lead cuts down dummy's ruffs of declarer's first suit:
  // two to four small trumps (below the queen) come before a side suit that gives nothing away,
  // unless partner bid a suit of his own, which is the lead he asked for.
  if (l >= 2 && l <= 4 && h < QUEEN && mDummyPassedDeclarersSecondSuit()) {
    bool partnersSuit = false;
    for (int s = 0; s < 4; ++s)
      if (s != m_trump && m_shownLengths[mGetPartner()][s] >= 3) partnersSuit = true;
    if (!partnersSuit) {
      score = 25;
      return;
    }
  }
  bool shortSuit = false;
  for (int s = 0; s < 4; ++s)
    if (hand.m_lengths[s] <= 1) shortSuit = true;
  if (l >= 3 && h >= 0x400 && h < 0x1C00)
    score = 5;
  else if (l == 2 && h >= 0x800 && h != 0x1800)
    score = 5;
  else if (l == 1)
    score = -255;
  else if (l == 2)
    score = 9;
  else if (shortSuit)
    score = 9;
  else
    score = 11;
}

void COpeningLeadSituation::mAdjustForLength(const int& suit, int& score) const {
  const sHand& hand = *m_myHand;
  const int h = hand.m_holdings[suit];
  const int l = hand.m_lengths[suit];
  if (l >= 4) {
    // At notrump four small cards of a suit the declaring side bid with three cards shown are no
    // long suit to set up: the bidder holds the length, and the spot led only works for him. Nor
    // are four cards with a spot led from under an honour when the leader holds four cards or more
    // of a suit the declaring side did not bid: that one is the suit to set up (A 8 5 2 before a
    // spot from K 8 7 4 into declarer's clubs). The top of touching honours (Q J 9 2) keeps the
    // point; a longer shown suit has lost its points above.
    const int shown = std::max(m_shownLengths[m_declarer][suit], m_shownLengths[m_dummy][suit]);
    auto unbidFour = [&]() {
      for (int t = 0; t < 4; ++t)
        if (t != suit && hand.m_lengths[t] >= 4 && !m_shownThreePlus[m_declarer][t] && !m_shownThreePlus[m_dummy][t])
          return true;
      return false;
    };
    const bool spotUnderHonour = !(TopSequenceLength(h) >= 2 && CUt::mHighestCard(h) >= JACK);
    if (mIsNotrump() && l == 4 && shown == 3 && m_shownLengths[mGetPartner()][suit] < 3 &&
        (h < JACK || (spotUnderHonour && unbidFour())))
      return;
    ++score;
    if (l >= 5 && !mIsSlam() && mIsNotrump() && (hand.mHCP() >= 7 || h >= 0xC00)) ++score;
    return;
  }
  // At notrump a short honour outside partner's suit is one to keep, and a singleton outside it
  // sets up nothing: either scores below a suit of three cards or more.
  if (mIsNotrump() && m_shownLengths[mGetPartner()][suit] < 3 && l < 3 && (h >= 0x400 || l == 1)) {
    --score;
    return;
  }
  if (l == 1 && !mIsNotrump()) {
    const int trumps = hand.m_lengths[m_trump];
    if (trumps >= 2 && ((hand.m_holdings[m_trump] & ACE) || trumps >= 3)) score += 2;
  }
}

void COpeningLeadSituation::mAdjustForHonours(const int& suit, int& score) const {
  const sHand& hand = *m_myHand;
  const int h = hand.m_holdings[suit];
  const int l = hand.m_lengths[suit];
  const int t = h & 0x1E00;
  const int p = m_shownLengths[mGetPartner()][suit];
  const bool nt = mIsNotrump();
  const bool slam = mIsSlam();
  if (t >= 0x1A00) {
    score += 10;
  } else if (t == 0x1800) {
    if (!nt)
      score += 10;
    else if (slam)
      score += 30;
  } else if (t == 0x1400) {
    // In a suit contract A Q with six cards or more in a suit the leader bid is a tenace no more
    // than at notrump: the second round is often ruffed, so its ace is led before a spot from under
    // an honour elsewhere, though not before a singleton led for a ruff. So too in a suit nobody
    // bid when the declaring side has bid both other side suits: this is the suit they are short
    // in, and the leads into their suits give them tricks.
    auto otherSuitsTheirs = [&]() {
      if (m_shownThreePlus[m_declarer][suit] || m_shownThreePlus[m_dummy][suit]) return false;
      for (int o = 0; o < 4; ++o)
        if (o != suit && o != m_trump && !m_shownThreePlus[m_declarer][o] && !m_shownThreePlus[m_dummy][o])
          return false;
      return true;
    };
    const bool ownLong = !nt && l >= 6 && (m_shownLengths[mGetMe()][suit] >= 5 || otherSuitsTheirs());
    // At notrump A Q and five cards or more of a suit the declaring side did not bid is the long
    // suit to set up as much as a tenace to keep: it loses one point, not two, so it is led before
    // four small cards that set up nothing, though not before the top of J T 9 x x.
    const bool setUp = nt && l >= 5 && !m_shownThreePlus[m_declarer][suit] && !m_shownThreePlus[m_dummy][suit];
    if (h & 0x180) ++score;
    if (p >= 3)
      score += 2;
    else if (!slam)
      score -= (setUp ? 1 : 2) + (nt || ownLong ? 0 : 5);
  } else if (t == 0x1000 || t == 0x1200 || t == 0x1600) {
    // A Q J is a tenace to keep in a suit of our own; in a suit partner supports the ace is led.
    // A Q J T is a run, worth what Q J T is: at notrump set up from the queen, in a suit contract
    // led from the ace, which loses nothing to declarer's king. At notrump a suit of five or more
    // headed by the ace (with or without the jack) is the long suit to set up, the ace its entry,
    // not a card to keep; so is A Q J x x when the leader bid it: declarer, told where the tenace
    // lies, will not lead into it, and the queen led sets the suit up. In a suit contract A Q J
    // with six cards or more is no tenace either: the others hold at most seven cards of the
    // suit, so a second round is often ruffed and the queen and jack wait for a trick they rarely
    // take; it loses no point, and its ace is led before four small cards of another suit, which
    // set up nothing against a suit contract. Nor is it one in a suit the leader bid when the
    // contract is at the five level or higher: there the defence needs its fast tricks at once,
    // and the ace of the suit the leader showed comes before a short suit or an ace of the
    // declaring side's suits.
    const bool run = t == 0x1600 && (h & TEN);
    const bool longSuit = nt && l >= 5 && (t != 0x1600 || m_shownLengths[mGetMe()][suit] >= 5);
    const bool ownAtFive = m_level >= 5 && m_shownLengths[mGetMe()][suit] >= 5;
    const bool longAceQueenJack = t == 0x1600 && !nt && l >= 6;
    if (t == 0x1600 && !nt && p < 3 && !run && l < 6 && !ownAtFive) score -= 4;
    if (slam)
      ++score;
    else if (p < 3 && !run && !longSuit && !longAceQueenJack)
      --score;
    if (run) ++score;
  } else if (t == 0xE00) {
    score += 2;
  } else if (t == 0xC00) {
    if (!nt) ++score;
  } else if (t == 0xA00) {
    // K J is a tenace to keep in a suit of our own; in partner's suit it is led like any other.
    // With the ten and nine the jack heads a run of three under the king, led like Q J T. At
    // notrump a suit of five or more headed by K J that the declaring side did not bid is the
    // long suit to set up, not a tenace.
    const bool theirs = m_shownThreePlus[m_declarer][suit] || m_shownThreePlus[m_dummy][suit];
    if (p < 3 && (h & (TEN | NINE)) != (TEN | NINE) && !(nt && l >= 5 && !theirs)) {
      if (!nt) score -= 2;
      --score;
    }
    if (slam) score = 1;
  } else if (t == 0x800) {
    if (nt && slam)
      score = 1;
    else if (l < 4) {
      if (slam)
        score = 1;
      else if (p < 3)
        --score;
    } else if (slam) {
      --score;
    } else if (!nt && p < 3 && m_shownLengths[mGetMe()][suit] < 3 && mOnlyTrumpsAgreed()) {
      // Against a suit the declaring side agreed with no other suit of four cards shown, a spot
      // from K x x x (or longer) is the lead that gives declarer a trick he could not take alone:
      // he has no long suit to set up for discards, so a lead that gives nothing away comes first.
      --score;
    }
  } else if (t == 0x600) {
    if (h & TEN) ++score;
  }
}

int COpeningLeadSituation::mChooseCardInSuit(const int& suit) const {
  const sHand& hand = *m_myHand;
  const int h = hand.m_holdings[suit];
  const int l = hand.m_lengths[suit];
  const bool nt = mIsNotrump();
  const bool slam = mIsSlam();
  const int q = TopSequenceLength(h);
  const int highest = CUt::mHighestCard(h);
  auto nth = [&](int n) { return CUt::mNthHighestCard(n, h); };
  auto fourthOrLow = [&]() { return l >= 5 ? nth(4) : (l == 4 ? CUt::mLowestCard(h) : nth(3)); };
  if (l == 1) return h;
  if (suit == m_trump) return ((h & ACE) || q >= 2) ? highest : CUt::mLowestCard(h);
  int card = 0;
  bool decided = false;
  if (h & ACE) {
    if (!nt) return ((h & KING) && l != 2) ? KING : ACE;
    if (slam) return ACE;
  }
  if (l == 2) {
    card = highest;
    decided = true;
  } else if (h >= 0x100 && q >= 2) {
    if (slam || q >= 3) {
      card = (h & ACE) && (h & KING) ? KING : highest;
    } else if (h >= 0x1800) {
      card = KING;
    } else if (h >= 0xD00) {
      card = KING;
    } else if (h >= 0xC00) {
      if (!nt) return KING;
      card = fourthOrLow();
    } else if (h >= 0x680) {
      card = QUEEN;
      if (!nt) return card;
    } else if (h >= 0x600) {
      if (!nt) return QUEEN;
      card = fourthOrLow();
    } else if (h >= 0x340) {
      card = highest;
    } else if (h >= 0x300) {
      card = fourthOrLow();
    } else {
      card = highest;
    }
    decided = true;
  }
  if (!decided) {
    if ((h & 0x1E00) == 0x1600) return QUEEN;
    if ((h & 0x1F00) == 0x1300 || (h & 0x1F00) == 0xB00) return JACK;
    if (l >= 5) return nth(4);
    if (l == 4) return h >= 0x200 ? CUt::mLowestCard(h) : nth(2);
    return h >= 0x200 ? nth(3) : nth(2);
  }
  // A K x x and A K x x x keep the link with partner by leading the fourth highest; with six cards
  // or more the suit runs once the queen and jack fall, and a spot gives declarer's Q x a trick.
  const bool longAceKing = (h & 0x1E00) == 0x1800 && l >= 6;
  if (nt && !slam && l >= 4 && !longAceKing &&
      ((h & 0x1E00) == 0x1800 || (h & 0x1F00) == 0xC00 || (h & 0x1F80) == 0x600 || (h & 0x1FC0) == 0x300))
    card = nth(4);
  return card;
}
