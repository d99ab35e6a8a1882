/*
 * Turns a leader's holding in one suit into the set of cards the pair's agreements allow.
 * ChooseLeadCardsInSuit settles short suits and style rules first, then picks a CSignalChoices
 * method by strain and by which seats have shown three or more cards. Those methods match the
 * holding against an ordered pattern table, take the agreed ordinal mask at the same index and
 * turn it into cards. A bid suit without an answer falls to the unbid table, and the unbid table
 * against suits falls to the notrump one. Holdings are 13-bit masks, ace 0x1000 down to deuce 1.
 */
#include "play/LeadCards.h"

#include <stdexcept>

#include "core/Ut.h"
#include "play/CardFunctions.h"
#include "profile/LeadAndSignalTables.h"

namespace {

constexpr int kAlternativeLeads = 1749;

bool Holds(int h, int cards) { return (h & cards) == cards; }
int Count(int h) { return CUt::mCardsHeld(h & FULL_SUIT); }
int Nth(int n, int h) { return CUt::mNthHighestCard(n, h); }
int Low(int h) { return CUt::mLowestCard(h); }
int High(int h) { return CUt::mHighestCard(h & FULL_SUIT); }
int HonoursAKQJ(int h) { return Count(h & 0x1E00); }

// The agreed positions of a constant pattern of the unbid notrump table.
int AgreedNT(const sPairProfile& profile, const HoldingSpec& p, const char* where) {
  const int i =
      FindLeadPatternVsNT92(p.isHonourCount, p.heldMask, p.consideredMask, p.honourCount, p.minLength, p.maxLength);
  // There is no fall-back value: a constant pattern that is not in the table is an error, not an
  // empty agreement.
  if (i < 0) throw std::out_of_range(where);
  return profile.m_aChosenUnbidOpeningLeadsAgainstNotrump[i];
}

constexpr const char* kUnbidNT = "CSignalChoices::mUnbidOpeningLeadsAgainstNotrump";

// The exact doubletons of the alternative rules: K Q, Q J, T 9 and 9 8 take the agreed card of
// the same honours with a third card. 0 when the holding is none of them.
int AlternativeDoubleton(const sPairProfile& profile, int h) {
  struct Pair {
    int held, considered, upper, lower;
  };
  const Pair pairs[] = {{0x0C00, 0x1F00, KING, QUEEN},
                        {0x0600, 0x1F80, QUEEN, JACK},
                        {0x0180, 0x1FE0, TEN, NINE},
                        {0x00C0, 0x1FC0, NINE, EIGHT}};
  // For a bare K Q the pattern looked up is three cards with K Q and without A, J and T. If the
  // agreed mask is 2048, the second highest card alone, the queen is led; with other masks the
  // king is.
  for (const Pair& p : pairs)
    if (h == (p.upper | p.lower))
      return AgreedNT(profile, HoldingSpec(0, p.held, p.considered, 0, 3, 3), kUnbidNT) == 2048 ? p.lower : p.upper;
  return 0;
}

// Three cards with two honours that do not touch (alternative rules): the lowest card, with the
// ace when held. 0 when the holding is not of that kind.
bool TwoLooseHonours(int h, int n) {
  // This only tests the holding; the callers form the cards. K J 5 passes, but K J T fails because
  // jack and ten touch, and so does A J T.
  if (n != 3 || HonoursAKQJ(h) < 2) return false;
  if (Holds(h, ACE | KING) || (h & 0x1E00) == 0x1600 || (h & 0x1F00) == 0x1300 || Holds(h, KING | QUEEN) ||
      (h & 0x1F00) == 0x0B00 || Holds(h, QUEEN | JACK))
    return false;
  return true;
}

int TopTricksOfHand(const sHand& hand) {
  // A suit without the ace adds nothing, so K Q J counts 0, while A K Q in one suit and a lone ace
  // in another count 4.
  int sum = 0;
  for (int s = 0; s < 4; ++s)
    if (hand.m_holdings[s] & ACE) sum += TopSequenceLength(hand.m_holdings[s]);
  return sum;
}

// Adds a cashing card to the chosen cards when the leader holds the ace and the chosen card does
// not already head a sequence from it.
int AddCashingCard(const sPairProfile& profile, int result, int h, bool unbidForm, bool alternative) {
  if (!(h & ACE)) return result;
  const int c = High(result);
  // If the queen is the highest card chosen, fromC is A K Q: a leader holding all three needs no
  // extra card, one holding only A Q gets the ace as well. An empty result skips the test, so a
  // cashing card is still added to it.
  if (result != 0) {
    const int fromC = FULL_SUIT & ~(c - 1);  // c and everything above it
    if ((h & fromC) == fromC) return result;
  }
  int cash = ACE;
  if (unbidForm && Holds(h, ACE | KING)) {
    const int run = TopSequenceLength(h);
    int s = 0;
    for (int i = 1; i <= run; ++i) s |= Nth(i, h);
    // The run from the ace gets a deuce as its small card, so A K is looked up as A K 2 with
    // length 3. If the second highest is agreed there, the king is cashed, not the ace.
    const int p = (s & DEUCE) ? s : (s | DEUCE);
    const int len = Count(p);
    for (int i = 0; i < kUnbidOpeningLeadHoldingsAgainstNotrump.kSize; ++i) {
      if (!MatchesLeadPattern(kUnbidOpeningLeadHoldingsAgainstNotrump[i], p, len, alternative, false)) continue;
      const int cards = LeadPositionsToCards(profile.m_aChosenUnbidOpeningLeadsAgainstNotrump[i], p, len);
      const int top = High(cards);
      // The deuce may have been added above without being held, so only a card of the run may
      // replace the ace.
      if (top != 0 && (top & s)) cash = top;
      break;
    }
  }
  return result | cash;
}

// Positions to cards with the lowest-card override: the first card the positions select becomes
// the holding's lowest card.
int PositionsToCardsLowestFirst(int positions, int h, int n) {
  const int cards = LeadPositionsToCards(positions, h, n);
  if (cards == 0) return 0;
  const int first = Low(cards);  // the walk goes upward, so the first selected is the lowest
  // With K 8 6 4 2 and the fourth highest agreed (512), the 4 is dropped and the 2 returned.
  // Higher cards that were also selected stay.
  return (cards & ~first) | Low(h);
}

bool OddPairsForTrumpLead(int h) { return Holds(h, TEN | NINE); }

}  // namespace

bool MatchesLeadPattern(const HoldingSpec& p, int h, int n, bool alternative, bool widen) {
  if (n < p.minLength || n > p.maxLength) return false;
  if (p.isHonourCount) {
    // K T 4 counts two honours normally, but one under the alternative rules, which leave out the
    // ten.
    const int honours = alternative ? (h & 0x1E00) : (h & 0x1F00);
    return Count(honours) == p.honourCount;
  }
  // Cards outside consideredMask are ignored: held 0x0C00 with considered 0x1F00 accepts K Q with
  // whatever spots, but not with the ace, jack or ten.
  if ((h & p.consideredMask) == p.heldMask) return true;
  // The alternative rules let a doubleton with the ten pass as two small cards.
  return widen && alternative && p.heldMask == 0 && p.consideredMask == 0x1F00 && p.minLength == 2 &&
         p.maxLength == 2 && n == 2 && (h & 0x1E00) == 0;
}

int LeadPositionsToCards(int positions, int holding, int length) {
  return CardsNamedByOrdinalMask(positions, holding, length);
}

// The early returns skip both the table and the cashing card. After them the first matching
// pattern gives the agreed mask, the alternative rules may move its third-highest bit to a lower
// place, and the mask becomes cards before a cashing card is added. A holding that matches no
// pattern is returned whole.
int CSignalChoices::mUnbidOpeningLeadsAgainstNotrump(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                                     const TCall& contract, const int& tricksDone) {
  const int h = myHand.m_holdings[suit];
  const int n = myHand.m_lengths[suit];
  const bool alt = profile.m_specialCode == kAlternativeLeads;
  const bool nt = BID_STRAIN(contract) == NOTRUMP;
  const int level = BID_LEVEL(contract);
  const auto& special = profile.m_aSpecialOpeningLeads;
  bool cash = false;

  // Against six or seven notrump a longer suit headed by K Q, Q J or J T follows the agreement for
  // the three-card holding and yields one honour, the lower one only if the agreed mask is exactly
  // 2048.
  if (alt && nt && level >= 6 && n >= 4) {
    if ((h & 0x1F00) == 0x0C00)
      return AgreedNT(profile, HoldingSpec(0, 0x0C00, 0x1F00, 0, 3, 3), kUnbidNT) == 2048 ? QUEEN : KING;
    if ((h & 0x1F80) == 0x0600)
      return AgreedNT(profile, HoldingSpec(0, 0x0600, 0x1F80, 0, 3, 3), kUnbidNT) == 2048 ? JACK : QUEEN;
    if ((h & 0x1F80) == 0x0300)
      return AgreedNT(profile, HoldingSpec(0, 0x0300, 0x1FC0, 0, 3, 3), kUnbidNT) == 2048 ? TEN : JACK;
  }
  if (nt && tricksDone == 0) {
    if (special[kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch] && (h & 0x1F80) == TEN && n >= 4) {
      for (int s = 0; s < 4; ++s) {
        const int o = myHand.m_holdings[s];
        // The range 0x1400 to 0x17FF means ace and queen without the king. With such a suit of
        // four or more cards beside T 8 6 4, the lead is the 8.
        if (myHand.m_lengths[s] >= 4 && o >= 0x1400 && o <= 0x17FF) return High(h & ~TEN);
      }
    }
    if (special[kSpecialOpeningLeadAgainstNTFourthFromxxxxxWithEntries] && (h & 0x1F00) == 0 && n >= 5) {
      for (int s = 0; s < 4; ++s)
        if (myHand.m_holdings[s] >= 0x0800) return Nth(4, h);
    }
    // Declarer can afford to lose 7 - level tricks. Against three notrump that is four, so five
    // top tricks beat the contract and cashing is added to the choice.
    if (TopTricksOfHand(myHand) > 7 - level && !alt) cash = true;
  }
  // The flag is also set for holdings without the ace, where AddCashingCard changes nothing. It is
  // left alone for A K, for A J T without king and queen, and for holdings with T 9.
  if (alt && !Holds(h, ACE | KING) && (h & 0x1F00) != 0x1300 && (h & 0x1F80) != 0x1180 && !Holds(h, TEN | NINE))
    cash = true;
  if (alt) {
    const int d = AlternativeDoubleton(profile, h);
    if (d) return d;
    // A Q 5 gives the ace and the five, K J 5 the five alone.
    if (TwoLooseHonours(h, n)) return Low(h) | (h & ACE);
  }

  int match = -1;
  // The first match wins, so the order of the table's entries decides between overlapping
  // patterns.
  for (int i = 0; i < kUnbidOpeningLeadHoldingsAgainstNotrump.kSize; ++i)
    if (MatchesLeadPattern(kUnbidOpeningLeadHoldingsAgainstNotrump[i], h, n, alt, true)) {
      match = i;
      break;
    }
  if (match < 0) return h;
  int v = profile.m_aChosenUnbidOpeningLeadsAgainstNotrump[match];

  const bool lowestFromFive = special[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger];
  if (alt) {
    // With A K T 9 lacking Q J, or T 9 7 with neither the eight nor a higher honour, the third
    // highest gives way to the fifth: T 9 7 4 2 leads the 2, not the 7.
    if (((h & 0x1F80) == 0x1980 || (h & 0x1FE0) == 0x01A0) && (v & 1024) && n >= 5) v = (v & ~1024) | 256;
    if ((Holds(h, 0x1C00) || (h & 0x1FC0) == 0x01C0) && (v & 1024) && n >= 4) {
      if (lowestFromFive) {
        v = (v & ~1024) | 512;
      } else {
        // The spot follows the agreement for one honour in a suit of five or more. If that names
        // the fourth highest, 1024 becomes 512; if it names the fifth and five cards are held,
        // 256. When it names both, both are kept, and when neither, v is unchanged.
        const int c = AgreedNT(profile, HoldingSpec(1, 0, 0, 1, 5, 13), kUnbidNT);
        int nv = v;
        if (c & 512) nv = (nv & ~1024) | 512;
        if ((c & 256) && n >= 5) nv = (nv & ~1024) | 256;
        v = nv;
      }
    }
  }
  const int held = kUnbidOpeningLeadHoldingsAgainstNotrump[match].heldMask;
  // A fourth- or fifth-highest agreement becomes the lowest card from five or more. Holdings whose
  // cards from the nine up are exactly J T 9, Q T 9 or K T 9 keep the agreed card, as does K Q T
  // without ace and jack. So do patterns that name four or more held cards, except A K T 9.
  const bool override = nt && lowestFromFive && (v & (512 | 256)) && (h & 0x1F80) != 0x0380 && (h & 0x1F80) != 0x0580 &&
                        (h & 0x1F80) != 0x0980 && (h & 0x1F00) != 0x0D00 && (Count(held) < 4 || held == 0x1980) &&
                        n >= 5;
  int result = override ? PositionsToCardsLowestFirst(v, h, n) : LeadPositionsToCards(v, h, n);
  if (cash) result = AddCashingCard(profile, result, h, true, alt);
  return result;
}

namespace {

enum class eNTVariant { kPartner, kBoth, kOpponents };

// Shared by the three bid-suit methods, which differ only in the pattern table, the agreed array
// and the patterns refused under the alternative rules. If no pattern is accepted, the unbid table
// decides, and it is told 0 for tricksDone whatever the caller passed.
int BidSuitAgainstNotrump(eNTVariant variant, const int& suit, const sHand& myHand, const sPairProfile& profile,
                          const TCall& contract, const int& tricksDone) {
  const int h = myHand.m_holdings[suit];
  const int n = myHand.m_lengths[suit];
  const bool alt = profile.m_specialCode == kAlternativeLeads;
  bool cash = false;
  if (BID_STRAIN(contract) == NOTRUMP && tricksDone == 0 && TopTricksOfHand(myHand) > 7 - BID_LEVEL(contract))
    cash = true;
  if (alt && !Holds(h, ACE | KING) && (h & 0x1F00) != 0x1300 && (h & 0x1F80) != 0x1180 && !Holds(h, TEN | NINE))
    cash = true;
  if (alt) {
    const int d = AlternativeDoubleton(profile, h);
    if (d) return d;
  }
  auto tryTable = [&](const auto& keys, const auto& agreed, auto refused) -> int {
    for (int i = 0; i < keys.kSize; ++i) {
      const HoldingSpec& p = keys[i];
      if (!MatchesLeadPattern(p, h, n, alt, true)) continue;
      // A refused pattern does not end the search; a later entry may still accept the holding.
      if (alt && refused(p)) continue;
      int result = LeadPositionsToCards(agreed[i], h, n);
      if (cash) result = AddCashingCard(profile, result, h, false, alt);
      // Bit 16 lies above the thirteen card bits. It lets the code below tell a match that selects
      // no card, which is returned as an empty set, from no match, which goes to the unbid table.
      return result | 0x10000;  // marks a match, also of an empty set
    }
    return 0;
  };
  int r = 0;
  switch (variant) {
    case eNTVariant::kPartner:
      r = tryTable(kPdSuitOpeningLeadHoldingsAgainstNotrump, profile.m_aChosenPdSuitOpeningLeadsAgainstNotrump,
                   [&](const HoldingSpec& p) {
                     return (!p.isHonourCount && p.heldMask == 0 && p.consideredMask == 0x1F00 && (h & NINE)) ||
                            (p.isHonourCount && p.honourCount == 1 && p.minLength == 3);
                   });
      break;
    case eNTVariant::kBoth:
      r = tryTable(kBothSuitOpeningLeadHoldingsAgainstNotrump, profile.m_aChosenBothSuitOpeningLeadsAgainstNotrump,
                   [&](const HoldingSpec& p) { return p.isHonourCount && p.honourCount == 1; });
      break;
    case eNTVariant::kOpponents:
      // A value above 0x1C00 needs A K Q and at least one more card. Such a holding can then match
      // only honour-count patterns here.
      r = tryTable(kOppSuitOpeningLeadHoldingsAgainstNotrump, profile.m_aChosenOppSuitOpeningLeadsAgainstNotrump,
                   [&](const HoldingSpec& p) { return !p.isHonourCount && h > 0x1C00; });
      break;
  }
  if (r) return r & FULL_SUIT;
  return CSignalChoices::mUnbidOpeningLeadsAgainstNotrump(suit, myHand, profile, contract, 0);
}

}  // namespace

int CSignalChoices::mPdSuitOpeningLeadsAgainstNotrump(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                                      const TCall& contract, const int& tricksDone) {
  return BidSuitAgainstNotrump(eNTVariant::kPartner, suit, myHand, profile, contract, tricksDone);
}
int CSignalChoices::mBothSuitOpeningLeadsAgainstNotrump(const int& suit, const sHand& myHand,
                                                        const sPairProfile& profile, const TCall& contract,
                                                        const int& tricksDone) {
  return BidSuitAgainstNotrump(eNTVariant::kBoth, suit, myHand, profile, contract, tricksDone);
}
int CSignalChoices::mOppSuitOpeningLeadsAgainstNotrump(const int& suit, const sHand& myHand,
                                                       const sPairProfile& profile, const TCall& contract,
                                                       const int& tricksDone) {
  return BidSuitAgainstNotrump(eNTVariant::kOpponents, suit, myHand, profile, contract, tricksDone);
}

namespace {

// The two side suits other than the led suit, lower first.
void OtherSideSuits(int led, int trump, int& o1, int& o2) {
  // Callers must rule out led == trump first: three suits would then remain and the middle one
  // would be overwritten. With a separate trump suit exactly two remain and both outputs are set.
  o1 = o2 = -1;
  for (int s = 0; s < 4; ++s) {
    if (s == led || s == trump) continue;
    if (o1 < 0)
      o1 = s;
    else
      o2 = s;
  }
}

// The spot card that asks for suit `wanted` (0 the lower side suit, 1 the higher, -1 none).
int SuitPreferenceCard(int h, int wanted) {
  const int spots = h & 0xFF;
  const int s = Count(spots);
  if (wanted == 0) return Low(h);
  if (wanted == 1) {
    if (s <= 1) return High(h);
    if (s == 2) return (h & 0x1F00) ? Low(h & 0x1F00) : High(spots);
    // The card climbs from the highest spot through touching cards: from Q T 9 6 3 it goes from
    // the nine to the ten and stops, because the jack is not held.
    int c = High(spots);
    while ((c << 1) <= ACE && (h & (c << 1))) c <<= 1;
    return c;
  }
  if (s <= 1) return NthLowestCard(2, h);
  if (s == 2) return High(spots);
  // Without a preference the middle spot is taken: the second of three or four, the third of five.
  return Nth((s + 1) / 2, spots);
}

bool KingFromAKxAtFive(const int& h, const sPairProfile& profile, const TCall& contract) {
  // A K alone is exactly 0x1800, so the comparison asks for a third card.
  return BID_LEVEL(contract) >= 5 && Holds(h, ACE | KING) && h > 0x1800 &&
         profile.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus];
}

}  // namespace

int CSignalChoices::mUnbidOpeningLeadsAgainstSuit(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                                  const sShownLeadLengths& shown, const TCall& contract,
                                                  const int& tricksDone, const bool& oddLengthsFlag) {
  const int h = myHand.m_holdings[suit];
  const int n = myHand.m_lengths[suit];
  if (KingFromAKxAtFive(h, profile, contract)) return KING;
  const bool alt = profile.m_specialCode == kAlternativeLeads;
  const int trump = BID_STRAIN(contract);
  const int style = profile.m_signalParameters.m_computerOpponent;
  if (alt && TwoLooseHonours(h, n) && (!(h & ACE) || (style != 2 && style != 5))) return Low(h) | (h & ACE);

  bool special = false;
  int specialCard = 0;
  // The opponents' shown minimum lengths and the leader's own cards must leave partner at most
  // one: with 5 and 3 shown and 4 held, 13 - 12 = 1.
  if (suit != trump && tricksDone == 0 && shown.mine < 3 && shown.partner < 3 && shown.lho + shown.rho + n >= 12 &&
      profile.m_aSuitPreference[kSuitPreferenceOpeningLeadWithLikelyRuff]) {
    int o1, o2;
    OtherSideSuits(suit, trump, o1, o2);
    const int h1 = o1 >= 0 ? myHand.m_holdings[o1] : 0;
    const int h2 = o2 >= 0 ? myHand.m_holdings[o2] : 0;
    const bool trumps = myHand.m_holdings[trump] != 0;
    int wanted;
    // The order ranks a void the leader can ruff above an ace, and an ace above a king, with the
    // lower suit first at each rank. Failing all these, either no preference is shown or the masks
    // are compared, where the highest card not common to both decides.
    if (o1 >= 0 && h1 == 0 && trumps)
      wanted = 0;
    else if (o2 >= 0 && h2 == 0 && trumps)
      wanted = 1;
    else if (h1 & ACE)
      wanted = 0;
    else if (h2 & ACE)
      wanted = 1;
    else if (h1 & KING)
      wanted = 0;
    else if (h2 & KING)
      wanted = 1;
    else if (!profile.m_aSuitPreference[kSuitPreferenceMiddleCardWhenApplicableWithNoPreference])
      wanted = h1 >= h2 ? 0 : 1;
    else
      wanted = -1;
    special = true;
    specialCard = SuitPreferenceCard(h, wanted);
  }
  const int parity = profile.m_signalParameters.m_trumpParityWhenLeading;
  // Parity chooses between the lowest and second-lowest trump: the second lowest from three or
  // more cards (1), from an odd length (2), from an even length (3) or by the caller's flag (4).
  // Two spots are required so that both candidates are spots. With 8 5 3 under 2, the 5 is chosen.
  if (suit == trump && parity != 0 && Count(h & 0xFF) >= 2) {
    bool second = false;
    switch (parity) {
      case 1:
        second = n >= 3;
        break;
      case 2:
        second = n % 2 == 1;
        break;
      case 3:
        second = n % 2 == 0;
        break;
      case 4:
        second = oddLengthsFlag;
        break;
      default:
        break;
    }
    special = true;
    specialCard = second ? NthLowestCard(2, h) : Low(h);
  }
  // This returns directly, so a parity or suit-preference card worked out above does not apply to
  // a bare 9 8.
  if (alt && h == (NINE | EIGHT)) {
    const int i = FindLeadPatternVsSuit66(0, 0x00C0, 0x1FC0, 0, 3, 3);
    if (i < 0) throw std::out_of_range("CSignalChoices::mUnbidOpeningLeadsAgainstSuit");
    return profile.m_aChosenUnbidOpeningLeadsAgainstSuit[i] == 2048 ? EIGHT : NINE;
  }
  int result = 0;
  bool matched = false;
  for (int i = 0; i < kUnbidOpeningLeadHoldingsAgainstSuit.kSize; ++i) {
    const HoldingSpec& p = kUnbidOpeningLeadHoldingsAgainstSuit[i];
    if (!MatchesLeadPattern(p, h, n, alt, true)) {
      // A Q T 9 without king and jack borrows the agreement for Q T 9. The ace takes the first
      // place, so the mask moves one place down and 4096 adds the ace: an agreed 2048, the ten of
      // Q T 9, becomes 1024, still the ten.
      if (alt && !p.isHonourCount && p.heldMask == 0x0580 && p.consideredMask == 0x1F80 && (h & 0x1F80) == 0x1580 &&
          ((p.minLength == 4 && n >= 5) || (p.minLength == 3 && n == 4)))
        return LeadPositionsToCards((profile.m_aChosenUnbidOpeningLeadsAgainstSuit[i] >> 1) | 4096, h, n);
      continue;
    }
    int v = profile.m_aChosenUnbidOpeningLeadsAgainstSuit[i];
    // With the ace and no touching pair from K Q down to T 9, the fifth highest replaces the
    // third: A Q 8 6 3 gives the 3, not the 8. The mask 0x06C0 also leaves out 9 8 held without
    // queen and jack.
    if (alt && (h & ACE) && !Holds(h, KING | QUEEN) && !Holds(h, QUEEN | JACK) && !Holds(h, JACK | TEN) &&
        !OddPairsForTrumpLead(h) && (h & 0x06C0) != 0x00C0 && (v & 1024) && n >= 5)
      v = (v & ~1024) | 256;
    result = LeadPositionsToCards(v, h, n);
    matched = true;
    break;
  }
  // An agreed mask that selects no card counts as no match here, unlike in the bid-suit search
  // against notrump.
  if (!matched || result == 0) result = mUnbidOpeningLeadsAgainstNotrump(suit, myHand, profile, contract, 0);
  // Cards from the ten up stay as alternatives; only the spots give way to the special card.
  if (special) result = (result & 0x1F00) | specialCard;
  return result;
}

int CSignalChoices::mPdSuitOpeningLeadsAgainstSuit(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                                   const sShownLeadLengths& shown, const TCall& contract,
                                                   const int& /*tricksDone*/, const bool& oddLengthsFlag) {
  const int h = myHand.m_holdings[suit];
  const int n = myHand.m_lengths[suit];
  if (KingFromAKxAtFive(h, profile, contract)) return KING;
  const bool alt = profile.m_specialCode == kAlternativeLeads;
  int result = 0;
  if (suit != BID_STRAIN(contract)) {
    for (int i = 0; i < kPdSuitOpeningLeadHoldingsAgainstSuit.kSize; ++i) {
      if (!MatchesLeadPattern(kPdSuitOpeningLeadHoldingsAgainstSuit[i], h, n, alt, true)) continue;
      // Under the alternative rules A K leaves the result at 0, so the unbid table decides. The
      // break still stops the search, and later patterns are not tried.
      if (!(alt && Holds(h, ACE | KING)))
        result = LeadPositionsToCards(profile.m_aChosenPdSuitOpeningLeadsAgainstSuit[i], h, n);
      break;
    }
  }
  if (result) return result;
  return mUnbidOpeningLeadsAgainstSuit(suit, myHand, profile, shown, contract, 0, oddLengthsFlag);
}

int CSignalChoices::mBothSuitOpeningLeadsAgainstSuit(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                                     const sShownLeadLengths& shown, const TCall& contract,
                                                     const int& tricksDone, const bool& oddLengthsFlag) {
  const int h = myHand.m_holdings[suit];
  const int n = myHand.m_lengths[suit];
  if (KingFromAKxAtFive(h, profile, contract)) return KING;
  const bool alt = profile.m_specialCode == kAlternativeLeads;
  const int trump = BID_STRAIN(contract);
  bool special = false;
  int specialCard = 0;
  if (suit != trump && tricksDone == 0 && shown.mine >= 7 && myHand.m_holdings[trump] != 0 &&
      profile.m_aSuitPreference[kSuitPreferenceOpeningLeadSpotFromKnownSevenOrMore]) {
    int o1, o2;
    OtherSideSuits(suit, trump, o1, o2);
    const bool void1 = o1 >= 0 && myHand.m_holdings[o1] == 0;
    const bool void2 = o2 >= 0 && myHand.m_holdings[o2] == 0;
    // Only a side void triggers the signal here, not an ace or king. With two voids the lower suit
    // is asked for.
    if (void1 || void2) {
      special = true;
      specialCard = SuitPreferenceCard(h, void1 ? 0 : 1);
    }
  }
  int result = 0;
  if (suit != trump) {
    for (int i = 0; i < kBothSuitOpeningLeadHoldingsAgainstSuit.kSize; ++i) {
      if (!MatchesLeadPattern(kBothSuitOpeningLeadHoldingsAgainstSuit[i], h, n, alt, true)) continue;
      if (!(alt && Holds(h, ACE | KING)))
        result = LeadPositionsToCards(profile.m_aChosenBothSuitOpeningLeadsAgainstSuit[i], h, n);
      break;
    }
  }
  if (!result) result = mUnbidOpeningLeadsAgainstSuit(suit, myHand, profile, shown, contract, 0, oddLengthsFlag);
  if (special) result = (result & 0x1F00) | specialCard;
  return result;
}

int ChooseLeadCardsInSuit(const int& suit, const sHand& myHand, const sPairProfile& profile, const sRange& myShown,
                          const sRange& lhoShown, const sRange& partnerShown, const sRange& rhoShown,
                          const TCall& contract, const bool& oddLengthsFlag) {
  const int h = myHand.m_holdings[suit];
  const int n = myHand.m_lengths[suit];
  // A void gives the empty set and a singleton gives itself, so the rules below can rely on two
  // cards or more.
  if (n <= 1) return h;
  const int style = profile.m_signalParameters.m_computerOpponent;
  const int strain = BID_STRAIN(contract);
  auto nineEight = [&]() -> int {
    // This needs 9 8 without the ten, and exactly one of queen and jack: K J 9 8 3 gives the nine,
    // A Q 9 8 the ace and the nine.
    if ((h & 0x01C0) == 0x00C0 && !Holds(h, ACE | KING) && !Holds(h, KING | QUEEN) &&
        (((h & QUEEN) != 0) != ((h & JACK) != 0)))
      return (h & ACE) ? (ACE | NINE) : NINE;
    return 0;
  };
  if (strain == NOTRUMP) {
    if ((h & 0x1F00) == 0x0C00 && ((style == 5 && n >= 6) || (style == 6 && n >= 5))) return Nth(4, h) | KING;
    if (style == 5) {
      const int r = nineEight();
      if (r) return r;
    }
  } else {
    const bool trumps = suit == strain;
    const int top = h & 0x1F00;
    if (style == 6 && trumps && top) return Low(h) | (h & ACE);
    // Past this line, against a suit contract, styles 2 and 5 can hold the ace only together with
    // the king.
    if ((style == 2 || style == 5) && (h & ACE) && !(h & KING)) return ACE;
    // The king goes with a small card, the lowest from three or four cards and the fifth highest
    // from more. K Q T without the jack is not in the list, and the next rule leaves out Q J 9
    // without the ten; both go on to the later rules.
    if (style == 2 && n >= 3 && (top == 0x0F00 || (h & 0x1F00) == 0x0E00 || (h & 0x1F00) == 0x0C00))
      return (n <= 4 ? Low(h) : Nth(5, h)) | KING;
    if (style == 2 && n >= 3 && !(h & (ACE | KING)) && Holds(h, QUEEN | JACK) && (h & 0x0780) != 0x0680)
      return (n <= 4 ? Low(h) : Nth(5, h)) | QUEEN;
    if (style == 5 && (h & 0x1FC0) == 0x0300 && n >= 6) return Nth(3, h) | JACK;
    if (style == 2 && n >= 3 && (h & 0x1FC0) == 0x0180) return (n == 3 ? Low(h) : Nth(4, h)) | TEN;
    if (style == 5 && (h & 0x1F80) == TEN && n >= 6) return Nth(3, h);
    if (style == 11 && (h & 0x1F80) == TEN && n >= 3) return n == 3 ? Low(h) : (n == 4 ? Nth(2, h) : Nth(5, h));
    if (style == 5) {
      const int r = nineEight();
      if (r) return r;
    }
    if (style == 5 && n >= 6) {
      const int honours = HonoursAKQJ(h);
      const bool one = honours == 1 && (h & 0x1F80) != 0x0980 && (h & 0x1FC0) != 0x08C0 && (h & 0x1F80) != 0x0580 &&
                       (h & 0x1F00) != 0x0300;
      const bool two = honours >= 2 && !Holds(h, ACE | KING) && (h & 0x1E00) != 0x1600 && (h & 0x1F00) != 0x1300 &&
                       !Holds(h, KING | QUEEN) && (h & 0x1F00) != 0x0B00 && !Holds(h, QUEEN | JACK);
      // Q 8 7 5 4 2 gives the 7. Holdings with touching honours, or one honour backed as in K T 9,
      // K 9 8, Q T 9 or J T, are kept out by the tests above.
      if (one || two) return Nth(3, h);
    }
    const bool lowDoubleton = n == 2 && h < 0x0200;
    if (style == 5 && trumps && (h < 0x0080 || (lowDoubleton && h != (TEN | NINE) && h != (NINE | EIGHT))))
      return Low(h);
    if (style == 2 && trumps && (h < 0x0080 || (lowDoubleton && h != (TEN | NINE)))) return Low(h);
    // Multiplying by 4 moves a card up two ranks, so the test finds three touching cards at the
    // top: from 8 7 6 3 the 8 is led.
    if (style == 2 && h < 0x0200 && !Holds(h, NINE | EIGHT) && n >= 3 && Nth(3, h) * 4 == High(h)) return High(h);
  }
  const sShownLeadLengths shown{myShown.min, lhoShown.min, partnerShown.min, rhoShown.min};
  const bool mineShown = myShown.min >= 3;
  const bool partnerShownIt = partnerShown.min >= 3;
  if (strain == NOTRUMP) {
    // An opponent's shown length comes before what the leader's side has shown. Against a suit
    // contract the opponents' lengths do not choose the method; they are only passed on in
    // `shown`.
    if (lhoShown.min >= 3 || rhoShown.min >= 3)
      return CSignalChoices::mOppSuitOpeningLeadsAgainstNotrump(suit, myHand, profile, contract, 0);
    if (!partnerShownIt) return CSignalChoices::mUnbidOpeningLeadsAgainstNotrump(suit, myHand, profile, contract, 0);
    if (!mineShown) return CSignalChoices::mPdSuitOpeningLeadsAgainstNotrump(suit, myHand, profile, contract, 0);
    return CSignalChoices::mBothSuitOpeningLeadsAgainstNotrump(suit, myHand, profile, contract, 0);
  }
  // A suit that only the leader has shown is treated as unbid, as it is against notrump.
  if (!partnerShownIt)
    return CSignalChoices::mUnbidOpeningLeadsAgainstSuit(suit, myHand, profile, shown, contract, 0, oddLengthsFlag);
  if (!mineShown)
    return CSignalChoices::mPdSuitOpeningLeadsAgainstSuit(suit, myHand, profile, shown, contract, 0, oddLengthsFlag);
  return CSignalChoices::mBothSuitOpeningLeadsAgainstSuit(suit, myHand, profile, shown, contract, 0, oddLengthsFlag);
}
