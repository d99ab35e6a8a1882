/*
 * Works out which cards of one suit a defender's agreements allow him to play, as a set of card
 * bits. ChooseDefenderCardsInSuit gathers the shared values in sWork and sends the decision to one
 * of four branches: leading, ruffing, discarding or following suit. Inside a branch the rules are
 * tried in order of priority; a helper's 0 usually means that its rule does not apply and the next
 * one is asked, while the whole holding means that the agreements do not restrict the choice. When
 * following, the cards are split into those kept for winning and those free for a signal, and one
 * signal card is joined to the first group. The functions at the end judge suits for
 * suit-preference signals and for the echo at notrump.
 */
#include "play/DefenderCards.h"

#include <algorithm>

#include "core/HoldingSpec.h"
#include "core/Ut.h"
#include "play/CardFunctions.h"
#include "play/LeadCards.h"
#include "profile/LeadAndSignalTables.h"

namespace {

constexpr int kAlternativeLeads = 1749;
constexpr int kSpots = 0x00FF;      // nine and lower
constexpr int kLowSpots = 0x003F;   // seven and lower
constexpr int kEightDown = 0x007F;  // eight and lower
constexpr int SEVEN = 0x0020, SIX = 0x0010;

int Low(int h) { return CUt::mLowestCard(h); }
int High(int h) { return CUt::mHighestCard(h & FULL_SUIT); }
int Nth(int n, int h) { return CUt::mNthHighestCard(n, h); }
int Count(int h) { return CUt::mCardsHeld(h & FULL_SUIT); }
bool Has(int h, int cards) { return (h & cards) == cards; }
// Card 0 stands for no card, and then both masks cover the whole suit. For the jack, AtOrAbove
// gives jack to ace (0x1E00) and Above gives queen to ace (0x1C00); Above the ace is empty.
int AtOrAbove(int card) { return card == 0 ? FULL_SUIT : (FULL_SUIT & ~(card - 1)); }
int Above(int card) { return card == 0 ? FULL_SUIT : (FULL_SUIT & ~((card << 1) - 1)); }
bool IsOdd(int n) { return n % 2 == 1; }

// The first spot of the order that the set holds, 0 when none.
int FirstSpotOf(int set, const int (&order)[8]) {
  for (int c : order)
    if (set & c) return c;
  return 0;
}
constexpr int kOddFirst[8] = {0x2, 0x8, 0x20, 0x80, 0x40, 0x10, 0x4, 0x1};   // 3 5 7 9 8 6 4 2
constexpr int kEvenFirst[8] = {0x1, 0x4, 0x10, 0x40, 0x80, 0x20, 0x8, 0x2};  // 2 4 6 8 9 7 5 3

// The working values every branch shares.
struct sWork {
  // The input and the profile are held by reference, so a sWork is good only while its input
  // lives.
  const sDefenderCardsInput& in;
  const sPairProfile& profile;
  const sSignalParameters& sp;
  // h and n are the defender's cards of the suit and their number, D and dn the same for dummy.
  // The style number picks out the special rules of the computer opponents throughout the
  // branches.
  int suit, h, n, D, dn, trump, style;
  bool openingLeader, forceOld, notrump, leading;
  int ledSuit = 0, ledCard = 0, secondSuit = 0, secondCard = 0, leader = 0, level = 0;

  explicit sWork(const sDefenderCardsInput& i)
      : in(i),
        profile(*i.profile),
        sp(i.profile->m_signalParameters),
        suit(i.suit),
        h(i.myHand->m_holdings[i.suit]),
        n(CUt::mCardsHeld(i.myHand->m_holdings[i.suit])),
        D(i.dummyHand->m_holdings[i.suit]),
        dn(CUt::mCardsHeld(i.dummyHand->m_holdings[i.suit])),
        trump(BID_STRAIN(i.contract)),
        style(i.profile->m_signalParameters.m_computerOpponent),
        openingLeader(i.seatMe == (i.declarer + 1) % 4),
        forceOld(i.profile->m_aGeneralCase[kGeneralCaseForceConformationToOldSignalingCode]),
        notrump(BID_STRAIN(i.contract) >= 4),
        leading(i.cardsInTrick == 0),
        level(BID_LEVEL(i.contract)) {
    // On lead the current trick holds no card, so the trick fields keep their zeros; the branches
    // that use them are reached only when following, ruffing or discarding.
    if (!leading) {
      const sCard& l = (*i.playRecord)(i.tricksDone, 0);
      ledSuit = l.m_suit;
      ledCard = l.m_mask;
      leader = (*i.trickLeaders)[i.tricksDone];
      // As long as the second hand has not played, secondCard stays 0 and secondIs is false for
      // any real card.
      if (i.cardsInTrick >= 2) {
        const sCard& s = (*i.playRecord)(i.tricksDone, 1);
        secondSuit = s.m_suit;
        secondCard = s.m_mask;
      }
    }
  }
  bool thirdFifth() const { return notrump ? in.flags.ntThirdFifth : in.flags.suitThirdFifth; }
  bool lowThreeMiddle() const { return notrump ? in.flags.ntLowThreeMiddle : in.flags.suitLowThreeMiddle; }
  bool lowFourSecond() const { return notrump ? in.flags.ntLowFourSecond : in.flags.suitLowFourSecond; }
  bool holdsTrumps() const { return !notrump && in.myHand->m_lengths[trump] > 0; }
  bool dummyHoldsTrumps() const { return !notrump && in.dummyHand->m_lengths[trump] > 0; }
  bool third(int flag) const { return profile.m_aThirdHandPlay[flag]; }
  bool pref(int flag) const { return profile.m_aSuitPreference[flag]; }
  bool discarding(int flag) const { return profile.m_aDiscarding[flag]; }
  bool laterLead(int flag) const { return profile.m_aSpecialLaterLeads[flag]; }
  int mySuit(int s) const { return in.myHand->m_holdings[s]; }
  int dummySuit(int s) const { return in.dummyHand->m_holdings[s]; }
  // A card of the second hand's suit compares as that card only when it follows suit.
  bool secondIs(int card) const { return secondSuit == ledSuit && secondCard == card; }
  int partnerSeat() const { return (in.seatMe + 2) % 4; }
};

// The continuation of the defender's own earlier spot-card lead; 0 when no rule applies.
int Continuation(const sWork& w) {
  const sDefenderCardsInput& in = w.in;
  // Applies to the second card from a suit the defender led himself, and only when he has played
  // exactly that one card, a nine or lower.
  if (!(in.myCardsPlayed == 1 && in.myLeads == 1 && in.myFirstCard < TEN)) return 0;
  if (w.thirdFifth()) {
    if (w.style == 11 || (w.leading && w.style == 4)) return w.h;
    // With third and fifth leads the lowest card left goes on, and the cards from the ten up stay
    // allowed beside it: K 7 4 left gives the four and the king.
    return Low(w.h) | (w.h & 0x1F00);
  }
  // After the middle card from three low ones the higher card follows: from 8 5 2 the five was
  // led, 8 2 are left and the eight is named.
  if (w.style != 2 && (w.style != 4 || w.leading) && w.n == 2 && w.h < TEN && w.lowThreeMiddle()) return High(w.h);
  // After the second highest from four low cards three are left: from 8 6 4 3 with the six led,
  // the eight goes on, or the three with style 2.
  if (w.n == 3 && w.h < TEN && w.lowFourSecond()) return w.style == 2 ? Low(w.h) : High(w.h);
  return 0;
}

// The high spot of a count signal or of the first-lead echo.
int HighSpot(const sWork& w, int P, bool skipFirst) {
  // Ten and nine without the eight or a higher card are too good to signal with when two lower
  // spots exist: T 9 7 4 gives the seven.
  const int rest = P & ~(TEN | NINE);
  if (!skipFirst && (w.h & 0x1FC0) == 0x180 && Count(rest) >= 2) return High(rest);
  // A nine without the eight is spared in the same way: 9 6 4 gives the six. The old signalling
  // code does not spare it.
  if ((P & NINE) && !(P & EIGHT) && !w.forceOld && Count(P & (NINE - 1)) >= 2) return High(P & (NINE - 1));
  const int c = Count(P);
  // With fewer than two cards there is nothing to choose, and an empty set stays empty. Otherwise
  // two cards or an odd number give the top one, and an even number from four up the second
  // highest: 8 7 5 2 gives the seven.
  if (c < 2) return P;
  if (c == 2 || IsOdd(c) || w.forceOld) return High(P);
  return Nth(2, P);
}

// The three (or two) suits other than the given ones, in ascending order.
int OtherSuits(int a, int b, int (&out)[3]) {
  // Equal arguments leave three suits, so the array must have room for three even where a caller
  // reads only the first two.
  int k = 0;
  for (int s = 0; s < 4; ++s)
    if (s != a && s != b) out[k++] = s;
  return k;
}

// ---------------------------------------------------------------------------------------------
// Leading.

bool NineEight(int h) {
  // Accepts a nine-eight under a broken honour holding: exactly one of queen and jack, no ten, no
  // ace-king or king-queen. A J 9 8 passes; Q J 9 8 fails the last comparison.
  return Has(h, NINE | EIGHT) && !(h & TEN) && !Has(h, ACE | KING) && !Has(h, KING | QUEEN) &&
         (((h & QUEEN) != 0) != ((h & JACK) != 0));
}

// The computer opponents' first-lead styles; 0 when none applies.
int FirstLeadStyles(const sWork& w) {
  // The first test that fits decides, so the order matters. A set of two cards leaves the choice
  // between them open, as the fourth highest or the king from K Q 7 5 2 at notrump with style 6.
  const int h = w.h, n = w.n, s = w.style;
  const int hi = High(h), lo = Low(h);
  if (w.notrump) {
    if ((h & 0x1F00) == 0xC00 && ((s == 5 && n >= 6) || (s == 6 && n >= 5))) return Nth(4, h) | KING;
    if (s == 5 && (h & 0x1F80) == 0x600 && n == 3) return lo | QUEEN;
    if (s == 5 && NineEight(h)) return (h & ACE) ? (ACE | NINE) : NINE;
    if (s == 2 && h < TEN && (h & NINE) && !(h & EIGHT) && n >= 3) return hi | Nth(2, h);
    if (s == 2 && h < NINE && n == 3) return hi | Nth(2, h);
    return 0;
  }
  const bool isTrump = w.suit == w.trump;
  if (s == 6 && isTrump && h >= TEN) return (h & ACE) ? (lo | ACE) : lo;
  if ((s == 2 || s == 5) && (h & ACE) && !(h & KING)) return ACE;
  // This covers five ranks, ten to ace. The values tested next are K Q J T, K Q J without the ten
  // and K Q without jack or ten, each without the ace.
  const int top4 = h & 0x1F00;
  if (s == 2 && (top4 == 0xF00 || top4 == 0xE00 || top4 == 0xC00) && n >= 3) return (n < 5 ? lo : Nth(5, h)) | KING;
  // Queen-jack qualifies without a higher honour, except with the nine but not the ten: Q J 9 x is
  // left to the later rules.
  if (s == 2 && n >= 3 && !(h & (ACE | KING)) && Has(h, QUEEN | JACK) && !(Has(h, QUEEN | JACK | NINE) && !(h & TEN)))
    return (n < 5 ? lo : Nth(5, h)) | QUEEN;
  if (s == 5 && (h & 0x1FC0) == 0x300 && n >= 6) return Nth(3, h) | JACK;
  if (s == 2 && n >= 3 && (h & 0x1FC0) == 0x180) return (n == 3 ? lo : Nth(4, h)) | TEN;
  if (s == 5 && (h & 0x1F80) == TEN && n >= 6) return Nth(3, h);
  if (s == 11 && (h & 0x1F80) == TEN && n >= 3) return n == 3 ? lo : (n == 4 ? Nth(2, h) : Nth(5, h));
  if (s == 5 && NineEight(h)) return (h & ACE) ? (ACE | NINE) : NINE;
  if (s == 5 && n >= 6) {
    // The third highest is meant for long suits without a sequence. The patterns excluded with one
    // honour are K T 9, K 9 8 without the ten, Q T 9 and J T; with two or more, ace-king,
    // king-queen and queen-jack, and the inner sequences A Q J, A J T and K J T.
    const int honours = Count(h & 0x1E00);
    const bool one = honours == 1 && (h & 0x1F80) != 0x980 && (h & 0x1FC0) != 0x8C0 && (h & 0x1F80) != 0x580 &&
                     (h & 0x1F00) != 0x300;
    const bool two = honours >= 2 && !Has(h, ACE | KING) && (h & 0x1E00) != 0x1600 && (h & 0x1F00) != 0x1300 &&
                     !Has(h, KING | QUEEN) && (h & 0x1F00) != 0xB00 && !Has(h, QUEEN | JACK);
    if (one || two) return Nth(3, h);
  }
  if (s == 5 && isTrump && (h < NINE || (n == 2 && h < JACK && h != 0x180 && h != 0xC0))) return lo;
  if (s == 2 && isTrump && n == 2 && h >= NINE && h < JACK && h != 0x180) return lo;
  // The highest card lies two ranks above the third only when the top three touch: 8 7 6 gives the
  // eight. Holdings with nine and eight have been excluded.
  if (s == 2 && h < JACK && !Has(h, NINE | EIGHT) && n >= 3 && hi == (Nth(3, h) << 2)) return hi;
  return 0;
}

// The later-lead table of the unbid suits: the chosen cards of the first matching pattern;
// `matched` tells whether one matched.
template <class Table, class Chosen>
int LaterLeadTable(const sWork& w, const Table& table, const Chosen& chosen, bool suitTable, bool& matched) {
  const bool alternative = w.in.specialCode == kAlternativeLeads;
  matched = false;
  for (int i = 0; i < Table::size(); ++i) {
    const HoldingSpec& p = table[i];
    // With the alternative leads the suit table's patterns for ace-king and ace-king-queen are
    // passed over, so that a later pattern can match such a holding.
    if (suitTable && alternative && !p.isHonourCount && (p.heldMask == 0x1800 || p.heldMask == 0x1C00)) continue;
    if (!MatchesLeadPattern(p, w.h, w.n, alternative, alternative)) continue;
    matched = true;
    // The first match ends the search even if the profile has chosen no card for it; callers must
    // therefore look at matched, not at a zero result.
    return CardsNamedByOrdinalMask(chosen[i], w.h, w.n);
  }
  return 0;
}

int OpeningLeadTables(const sWork& w) {
  const sDefenderCardsInput& in = w.in;
  // Styles 0 and 1 use one chooser for every contract. The other styles pick a table by who has
  // shown three cards or more: at notrump an opponent, then nobody from partner's side, then
  // partner alone, then both defenders; against a suit the opponents' lengths are passed along
  // instead.
  if (w.style == 0 || w.style == 1) {
    return ChooseLeadCardsInSuit(w.suit, *in.myHand, w.profile, sRange{in.myShownMin, in.myShownMax},
                                 sRange{in.lhoShownMin, 13}, sRange{in.partnerShownMin, in.partnerShownMax},
                                 sRange{in.rhoShownMin, 13}, in.contract, in.oddLengthsFlag);
  }
  if (w.notrump) {
    if (in.lhoShownMin < 3 && in.rhoShownMin < 3) {
      if (in.partnerShownMin < 3)
        return CSignalChoices::mUnbidOpeningLeadsAgainstNotrump(w.suit, *in.myHand, w.profile, in.contract,
                                                                in.tricksDone);
      if (in.myShownMin < 3)
        return CSignalChoices::mPdSuitOpeningLeadsAgainstNotrump(w.suit, *in.myHand, w.profile, in.contract,
                                                                 in.tricksDone);
      return CSignalChoices::mBothSuitOpeningLeadsAgainstNotrump(w.suit, *in.myHand, w.profile, in.contract,
                                                                 in.tricksDone);
    }
    return CSignalChoices::mOppSuitOpeningLeadsAgainstNotrump(w.suit, *in.myHand, w.profile, in.contract,
                                                              in.tricksDone);
  }
  const sShownLeadLengths shown{in.myShownMin, in.lhoShownMin, in.partnerShownMin, in.rhoShownMin};
  if (in.partnerShownMin < 3)
    return CSignalChoices::mUnbidOpeningLeadsAgainstSuit(w.suit, *in.myHand, w.profile, shown, in.contract,
                                                         in.tricksDone, in.oddLengthsFlag);
  if (in.myShownMin < 3)
    return CSignalChoices::mPdSuitOpeningLeadsAgainstSuit(w.suit, *in.myHand, w.profile, shown, in.contract,
                                                          in.tricksDone, in.oddLengthsFlag);
  return CSignalChoices::mBothSuitOpeningLeadsAgainstSuit(w.suit, *in.myHand, w.profile, shown, in.contract,
                                                          in.tricksDone, in.oddLengthsFlag);
}

// The ten from an original Q J T on partner's encouragement; 0 when the rule does not apply.
int TenOnEncouragement(const sWork& w, bool& applies) {
  const sDefenderCardsInput& in = w.in;
  // The caller needs applies as well as the card: true with a result of 0 says that the holding
  // fits but partner's card did not encourage.
  applies = w.laterLead(kSpecialLaterLeadTenFromOriginalQJ10PdEncourage) && in.myFirstCard == QUEEN &&
            Has(w.h, JACK | TEN) && !(w.h & (ACE | KING));
  if (!applies) return 0;
  // Partner's first card is read from the spots the defender cannot see. If he played the seven
  // while the five and three are unseen, two lower cards were possible, so the seven counts as
  // high and the ten goes on. One lower unseen card is enough only when at most one other spot is
  // unseen.
  const int unseen = kSpots & ~(in.cardsPlayed | w.h | w.D);
  const int below = unseen & (in.partnerFirstCard - 1);
  const int nb = Count(below);
  if (nb >= 2 || (nb == 1 && Count(unseen & ~below) <= 1)) return TEN;
  return 0;
}

// Returning partner's opening-lead suit.
int ReturnRules(const sWork& w) {
  const int h = w.h, n = w.n;
  // True when every card above the defender's highest went in earlier tricks: that card is then a
  // winner, and the length rules allow it beside the small one.
  const bool topsGone = (Above(High(h)) & ~w.in.cardsPlayed) == 0;
  int result = 0;
  if (w.third(kThirdHandLaterTricksReturnHigherOfTwo) && n == 2) result = High(h);
  if (w.third(kThirdHandLaterTricksReturnLowestOfThree) && n == 3) result = Low(h) | (topsGone ? High(h) : 0);
  // The third highest of the cards left was the fourth highest before a higher one was played: K 8
  // 6 4 2 with the king gone leaves 8 6 4 2 and the four is returned.
  if (w.third(kThirdHandLaterTricksReturnOriginalFourthOfFourOrMore) && n >= 4)
    result = Nth(3, h) | (topsGone ? High(h) : 0);
  // The top of touching honours stays allowed beside the length card: a small card from Q J x x
  // may let a low card of dummy or declarer win the trick.
  if (w.third(kThirdHandLaterTricksReturnTopOfHonorSequence) &&
      (h >= 0x1800 || (h & 0x1C00) == 0xC00 || (h & 0x1E00) == 0x600 || (h & 0x1F00) == 0x300))
    result |= High(h);
  return result;
}

bool ReturnsPartnersOpeningSuit(const sWork& w) {
  return w.in.partnerLeads == 1 && (*w.in.playRecord)(0, 0).m_suit == w.suit;
}

// Takes 0 for the lowest suit asked for, 2 for the highest and anything else for the middle, shown
// by the lowest, highest and middle card: the second highest of four, the third highest of five.
int CardOfPreferredSuit(const sWork& w, int which) {
  if (which == 0) return Low(w.h);
  if (which == 2) return High(w.h);
  return Nth((w.n + 1) / 2, w.h);
}

// Tries the styles, then the cards suited to dummy's holding, then the tables or the return rules,
// and last the suit-preference cards. Several rules return at once; what is left passes through
// style 4 and Continuation, which may replace the card found so far.
int LeadingBranch(const sWork& w) {
  const sDefenderCardsInput& in = w.in;
  const int h = w.h, n = w.n;
  const int hi = High(h), lo = Low(h);
  // The suit has not been led but the defender has already thrown from it; under the old code that
  // card carried the message and the lead is free.
  if (w.forceOld && in.timesLed == 0 && in.myCardsPlayed != 0) return h;
  if (w.style == 9 && in.timesLed == 0 && in.myCardsPlayed == 0 && (h & TEN) && h < JACK) return h;
  int result = 0;
  if (in.timesLed == 0) {
    const int styled = FirstLeadStyles(w);
    if (styled != 0) return styled;
  }
  if (in.cardsPlayed == 0 && !w.forceOld && (w.style == 0 || w.style == 1))
    result = LeadCardsAroundDummy(w.openingLeader, h, n, w.D, w.dn);
  const bool fewShown = in.lhoShownMin < 3 && in.rhoShownMin < 3 && in.partnerShownMin < 3;
  if (result == 0 && w.notrump) {
    if (in.timesLed == 0) {
      bool matched = false;
      if (fewShown)
        result = LaterLeadTable(w, kUnbidLaterLeadHoldingsAgainstNotrump,
                                w.profile.m_aChosenUnbidLaterLeadsAgainstNotrump, false, matched);
      if (!matched) result = OpeningLeadTables(w);
    } else if (in.timesLed == 1 && in.myLeads == 1 && in.myCardsPlayed == 1) {
      bool applies = false;
      result = TenOnEncouragement(w, applies);
      if (!applies && w.laterLead(kSpecialLaterLeadAgainstNTJackFromOriginalKQJ9) && in.myFirstCard == KING) {
        // The king has been played, so the mask leaves it out: queen, jack and nine without ace or
        // ten give the jack, and queen-jack without ace, ten or nine gives the queen.
        if ((h & 0x1780) == 0x680)
          result = JACK;
        else if ((h & 0x1780) == 0x600)
          result = QUEEN;
      }
      if (result == 0 && w.laterLead(kSpecialLaterLeadAgainstNTTenFromOriginalQJ108) && in.myFirstCard == QUEEN) {
        // Here the queen is the card already played: jack, ten and eight without the nine give the
        // ten, jack-ten without nine or eight gives the jack.
        if ((h & 0x1BC0) == 0x340)
          result = TEN;
        else if ((h & 0x1BC0) == 0x300)
          result = JACK;
      }
    } else if (in.timesLed == 1 && ReturnsPartnersOpeningSuit(w)) {
      result = ReturnRules(w);
    }
    // For a suit led in every trick so far, in which the defender lacks only the top card. If
    // several of his cards drive it out equally well, the one he picks can name the suit of his
    // entry.
    if (result == 0 && in.timesLed >= 1 && w.pref(kSuitPreferenceClearingSuitAgainstNT) &&
        in.timesLed == in.tricksDone) {
      const int unplayed = FULL_SUIT & ~in.cardsPlayed;
      const int top = High(unplayed);
      if (!(h & top)) {
        int others = unplayed & ~top & ~h;
        // If dummy does not hold the top card, its lowest card is left out of the count, as the
        // one it can follow with. Three cards above the highest of the rest are required: Q J T do
        // if only the ace outranks them.
        if (!(w.D & top)) others &= ~Low(w.D);
        const int x = High(others);
        if (Count(h & Above(x)) >= 3) {
          int suits[3];
          OtherSuits(w.suit, w.suit, suits);
          int which = -1;
          for (int i = 0; i < 3 && which < 0; ++i)
            if (w.mySuit(suits[i]) & ACE) which = i;
          // After an ace, a king not facing dummy's ace names the suit, then for the leader's
          // partner any king, then a queen against weak dummy cards. If nothing is found the
          // lowest suit is named.
          for (int i = 0; i < 3 && which < 0; ++i)
            if ((w.mySuit(suits[i]) & KING) && !(w.dummySuit(suits[i]) & ACE)) which = i;
          for (int i = 0; i < 3 && which < 0 && !w.openingLeader; ++i)
            if (w.mySuit(suits[i]) & KING) which = i;
          for (int i = 0; i < 3 && which < 0; ++i) {
            const int d = w.dummySuit(suits[i]);
            const bool weakDummy = w.openingLeader ? !(d & (ACE | KING)) : d < 0x1800;
            if ((w.mySuit(suits[i]) & QUEEN) && weakDummy) which = i;
          }
          if (which < 0) which = 0;
          return CardOfPreferredSuit(w, which);
        }
      }
    }
  }
  if (result == 0 && !w.notrump) {
    int pair[3];
    // When trumps are led this yields three suits and only the lower two are used as the pair.
    OtherSuits(w.trump, w.suit, pair);
    const int low = pair[0], high = pair[1];
    const bool voidLow = w.in.myHand->m_lengths[low] == 0, voidHigh = w.in.myHand->m_lengths[high] == 0;
    // The defender's cards, dummy's and the least declarer has shown fill the suit: 5 + 4 + 4 = 13
    // leaves partner none, so he may ruff and the spot led can tell him what to return. Declarer
    // sits to the right of the opening leader and to the left of his partner.
    if (in.cardsPlayed == 0 && w.suit != w.trump &&
        n + w.dn + (w.openingLeader ? in.rhoShownMin : in.lhoShownMin) >= 13 && h < JACK &&
        w.pref(kSuitPreferenceLeadingSuitToLikelyPdRuff)) {
      int which = -1;
      if (voidLow && w.holdsTrumps())
        which = 0;
      else if (voidHigh && w.holdsTrumps())
        which = 2;
      else if (w.mySuit(low) & ACE)
        which = 0;
      else if (w.mySuit(high) & ACE)
        which = 2;
      else if (w.mySuit(low) & KING)
        which = 0;
      else if (w.mySuit(high) & KING)
        which = 2;
      else if (!w.pref(kSuitPreferenceMiddleCardWhenApplicableWithNoPreference))
        which = w.mySuit(low) < w.mySuit(high) ? 2 : 0;
      else
        which = 1;
      return CardOfPreferredSuit(w, which);
    }
    if (in.timesLed == 0) {
      bool matched = false;
      if (fewShown)
        result = LaterLeadTable(w, kUnbidLaterLeadHoldingsAgainstSuit, w.profile.m_aChosenUnbidLaterLeadsAgainstSuit,
                                true, matched);
      if (!matched) result = OpeningLeadTables(w);
      // The chosen cards are winners here: the hand holds everything from the lowest of them to
      // the ace, but not the suit down to its own lowest card. With a void and a trump a low card
      // is allowed too: from A K Q 5 the five joins them. From five cards up it is the fourth
      // highest, unless the run reaches that far.
      if (w.laterLead(kSpecialLaterLeadAgainstSuitConsiderLowToCross) && result != 0 &&
          Has(h, AtOrAbove(Low(result))) && w.holdsTrumps() && !Has(h, AtOrAbove(lo))) {
        for (int s = 0; s < 4; ++s) {
          if (w.in.myHand->m_lengths[s] != 0) continue;
          if (n < 5)
            result |= lo;
          else
            result |= Has(h, AtOrAbove(Nth(4, h))) ? lo : Nth(4, h);
          break;
        }
      }
    } else if (in.timesLed == 1) {
      if (in.myLeads == 1 && in.myCardsPlayed == 1) {
        bool applies = false;
        result = TenOnEncouragement(w, applies);
      } else if (ReturnsPartnersOpeningSuit(w)) {
        result = ReturnRules(w);
      }
    }
    if (result == 0 && in.timesLed >= 1) {
      const int unplayedTop = High(FULL_SUIT & ~in.cardsPlayed);
      // A card that is now the suit's highest, or any jack or better, stays allowed beside the
      // signal, so the message does not forbid cashing it.
      const int top = (hi == unplayedTop || hi >= JACK) ? hi : 0;
      const bool partnerOut = (*in.shownOut)[w.partnerSeat()][w.suit];
      // Three occasions share the signal below: partner has shown out, partner's lead looked like
      // a singleton, or the opening leader goes on after winning trick one with the ace or king.
      // The first two need trumps not yet led, since partner has to ruff.
      bool applies =
          w.pref(kSuitPreferenceWhenPartnerHasShownOut) && partnerOut && in.trumpLeads == 0 && (top == 0 || n >= 3);
      if (!applies && in.timesLed == 1 && in.partnerLeads == 1 &&
          w.pref(kSuitPreferenceWhenReturningPdDeducedSingletonLead) && in.trumpLeads == 0 && in.partnerShownMin < 2 &&
          (top == 0 || n >= 3)) {
        // If partner may hold a second card, a suit headed by the jack or better with fewer than
        // four cards below the jack is not spent on the message.
        const bool skip = in.partnerShownMax >= 2 && h >= JACK && Count(h & (JACK - 1)) < 4;
        applies = !skip;
      }
      if (!applies && in.myLeads == 1 && in.tricksDone == 1 && (in.myFirstCard == ACE || in.myFirstCard == KING) &&
          (h & (ACE | KING)) && n >= 3 && w.pref(kSuitPreferenceOpeningLeaderSecondTrickAfterWinningFirstTrickAK))
        applies = true;
      if (applies) {
        const int ml = w.mySuit(low), mh = w.mySuit(high), dl = w.dummySuit(low), dh = w.dummySuit(high);
        // The order is a void to ruff in, an ace, a king placed well against dummy's ace, any
        // king, then queen-jack-ten and queen-jack, and last dummy's own top cards. In the
        // comparisons with 0x700 and 0x600 ace and king have already been ruled out.
        int prefer = -1;  // 0 low, 1 high
        if (voidLow && w.holdsTrumps())
          prefer = 0;
        else if (voidHigh && w.holdsTrumps())
          prefer = 1;
        else if (ml & ACE)
          prefer = 0;
        else if (mh & ACE)
          prefer = 1;
        else if (!w.openingLeader && (ml & KING) && (dl & ACE))
          prefer = 0;
        else if (!w.openingLeader && (mh & KING) && (dh & ACE))
          prefer = 1;
        else if (w.openingLeader && (ml & KING) && !(dl & ACE))
          prefer = 0;
        else if (w.openingLeader && (mh & KING) && !(dh & ACE))
          prefer = 1;
        else if (ml & KING)
          prefer = 0;
        else if (mh & KING)
          prefer = 1;
        else if (ml >= 0x700)
          prefer = 0;
        else if (mh >= 0x700)
          prefer = 1;
        else if (ml >= 0x600)
          prefer = 0;
        else if (mh >= 0x600)
          prefer = 1;
        else if (dl >= 0x1C00)
          prefer = 0;
        else if (dh >= 0x1C00)
          prefer = 1;
        else
          prefer = 0;
        if (prefer == 0) return lo | top;
        // The high signal is the top card of ten or lower, as long as two such cards exist; with
        // fewer the highest card beside the kept one has to serve.
        const int small = h & ~top & (TEN | (TEN - 1));
        if (Count(small) >= 2) return High(small) | top;
        return High(h & ~top) | top;
      }
    }
  }
  if (w.style == 4 && in.timesLed == 0 && in.myCardsPlayed == 0) {
    // Style 4 leads a low trump while the ace is still out, unless the tables chose the ace. Its
    // other rules narrow the result to honours, or to ten and nine, and fall back on the whole
    // holding if that leaves nothing.
    if (w.suit == w.trump && !(in.cardsPlayed & ACE) && !(result & ACE)) return lo;
    if (h & 0x1E00) {
      result &= 0x1E00;
      if (!Has(h, ACE | KING) && !Has(h, KING | QUEEN) && !Has(h, QUEEN | JACK) && !Has(h, JACK | TEN)) result |= lo;
      return result != 0 ? result : h;
    }
    if (Has(h, TEN | NINE)) {
      result &= TEN | NINE;
      return result != 0 ? result : h;
    }
    if (Has(h, EIGHT | SEVEN)) return EIGHT;
    if (h & kLowSpots) return High(h & kLowSpots);
    return h;
  }
  const int cont = Continuation(w);
  if (cont != 0) return cont;
  // The tables may name a card the hand does not hold. If none of the result is held the whole
  // holding is allowed, so the lead is not left without a card.
  return (result & h) == 0 ? h : result;
}

// ---------------------------------------------------------------------------------------------
// Ruffing and discarding.

int RuffingCards(const sWork& w) {
  // Reached when the suit asked about is trumps and another suit was led. The parity signal first
  // drops the lowest trump, then touching trumps are reduced to one.
  const sDefenderCardsInput& in = w.in;
  if (w.forceOld && in.myCardsPlayed != 0) {
    const int c = Continuation(w);
    return c != 0 ? c : w.h;
  }
  int cand = w.h;
  const int setting = w.sp.m_trumpParityWhenRuffing;
  if (setting != 0 && in.myCardsPlayed == 0 && Count(w.h & kSpots) >= 2) {
    // The setting says when the signal is due: 1 with three trumps or more, 2 with an odd number,
    // 3 with an even number, 4 when the three-odd flag is set.
    const bool trim = (setting == 1 && w.n >= 3) || (setting == 2 && IsOdd(w.n)) || (setting == 3 && !IsOdd(w.n)) ||
                      (setting == 4 && in.oddLengthsFlag);
    if (trim) {
      // With the lowest trump gone, the next one up stands for the start of a high-low, and the
      // loop moves it to the top of its run: 9 6 5 2 loses the two, then the five because the six
      // is held, and leaves 9 6.
      cand &= ~Low(cand);
      int c = Low(cand);
      for (;;) {
        c <<= 1;
        if (c > ACE || !(cand & c)) break;
        cand &= ~Low(cand);
      }
    }
  }
  // Touching trumps do the same work, so the lowest of a run stays. The test reads cand, not thin,
  // which lets a whole chain go: K Q J 4 becomes J 4.
  int thin = cand;
  for (int c = ACE; c > Low(cand); c >>= 1)
    if ((cand & c) && (cand & (c >> 1))) thin &= ~c;
  return thin;
}

// With the count setting at 0 an odd number is shown by the low spot and an even one by the high
// spot; any other value turns this round. Three cards 8 6 3 give the three at setting 0 and the
// eight otherwise.
int CountSpot(const sWork& w, int spot, bool oddLength, bool skipFirstUnderOld) {
  const int hs = HighSpot(w, spot, skipFirstUnderOld);
  if (w.sp.m_cardingCountDiscard != 0) return oddLength ? hs : Low(spot);
  return oddLength ? Low(spot) : hs;
}

int DiscardingCards(const sWork& w) {
  const sDefenderCardsInput& in = w.in;
  const int h = w.h, n = w.n;
  if (in.myCardsPlayed != 0) {
    const int c = Continuation(w);
    if (c != 0) return c;
    if (w.forceOld) return h;
  }
  const bool odd = IsOdd(n);
  // A suit not touched before, after the defender has already failed to follow elsewhere: these
  // styles then show length alone, or nothing. Cards from the eight up stay allowed and the signal
  // is given with the seven and lower.
  if (in.myDiscards > 0 && in.myCardsPlayed == 0 && w.style != 5 &&
      (w.forceOld || w.style == 2 || w.style == 4 || w.style == 6 || w.style == 9 || w.style == 11)) {
    if (w.style == 6) return h;
    if (w.style == 4) return Low(h);
    const int honour = h & 0x1FC0, spot = h & kLowSpots;
    if (spot == 0) return h;
    const bool high = odd ? w.sp.m_cardingCountDiscard != 0 : w.sp.m_cardingCountDiscard == 0;
    return (high ? High(spot) : Low(spot)) | honour;
  }
  // The setting chooses the message: 0 none, 1 high encourages, 2 low encourages, 3 count, 5 and 6
  // suit preference; the remaining case encourages with an odd spot.
  const int pd = w.sp.m_primaryDiscard;
  if (pd == 0) return h;
  // Four touching honours with nothing above them (J T 9 8, Q J T 9, K Q J T or A K Q J) are shown
  // by the top card, ahead of the ordinary signals.
  if ((pd == 1 || pd == 4) && w.discarding(kDiscardingHighestFromFourHonorSequence) &&
      ((h & 0x1FC0) == 0x3C0 || (h & 0x1F80) == 0x780 || (h & 0x1F00) == 0xF00 || (h & 0x1E00) == 0x1E00))
    return High(h);
  if (pd >= 1 && pd <= 3 && n == 2 && h < JACK && !w.notrump && w.holdsTrumps() &&
      w.discarding(kDiscardingAgainstSuitEncourageWithDoubletonForRuff))
    return pd == 2 ? Low(h) : High(h);
  int honour = h & 0x1F00, spot = h & kSpots;
  if (w.style == 5) {
    if (in.tricksDone >= 9) return h;
    honour = h & 0x1FC0;
    spot = h & kLowSpots;
  }
  if (w.style == 9 && in.tricksDone >= 6) return h;
  if (w.style == 11) {
    honour = h & 0x1FC0;
    spot = h & kLowSpots;
  }
  // Behind a dummy with no card as high as the ten, the ten of A T x may be used as a signal.
  if (Has(honour, ACE | TEN) && !w.openingLeader && w.D < TEN && n == 3 && !w.forceOld) {
    honour &= ~TEN;
    spot |= TEN;
  }
  if (w.profile.m_aGeneralCase[kGeneralCaseEncourageForContinuationEvenWithDiscouragingHolding]) {
    // Cards that touch the highest spot join the spots one by one: from J T 9 4 the ten follows
    // the nine and the jack follows the ten, so the jack can carry the signal.
    while (spot != 0 && (h & (High(spot) << 1)) && High(spot) < ACE) {
      const int c = High(spot) << 1;
      honour &= ~c;
      spot |= c;
    }
  }
  if (Count(spot) < 2) return h;
  const auto count = [&] { return CountSpot(w, spot, odd, w.sp.m_cardingCountDiscard == 0 && w.forceOld) | honour; };
  if (pd == 3) return count();
  if (pd == 5 || pd == 6) {
    if (in.myDiscards > 0) return h;
    int pair[3];
    // The suit led and the suit thrown differ here, so exactly two suits remain, in ascending
    // order; equal scores favour the lower one.
    OtherSuits(w.ledSuit, w.suit, pair);
    const int a = pair[0], b = pair[1];
    const int sa = ScoreSuitForSuitPreference(a, *in.playRecord, in.tricksDone, in.cardsInTrick, *in.myHand,
                                              *in.dummyHand, in.seatMe, in.declarer);
    const int sb = ScoreSuitForSuitPreference(b, *in.playRecord, in.tricksDone, in.cardsInTrick, *in.myHand,
                                              *in.dummyHand, in.seatMe, in.declarer);
    bool high;
    if (pd == 5) {
      high = sa < sb;
    } else {
      const int preferred = sa < sb ? b : a;
      int first = -1;
      for (int k = 1; k < 4 && first < 0; ++k) {
        // Setting 6 counts upward from the suit thrown, round to the lowest, and a high card asks
        // for the first of the two suits met. For suit 1 thrown on suit 3 that is suit 2, and a
        // low card asks for suit 0.
        const int x = (w.suit + k) % 4;
        if (x == a || x == b) first = x;
      }
      high = first == preferred;
    }
    return (high ? High(spot) : Low(spot)) | honour;
  }
  // Dummy with A K Q J, or five cards headed by A Q J or K Q J without the fourth honour, makes
  // encouragement pointless, so without ace or king the discard shows length.
  if (in.myCardsPlayed == 0 && w.discarding(kDiscardingWithoutHonorInDummyStrongSuitGiveCount) && !(h & (ACE | KING)) &&
      (w.D >= 0x1E00 || (((w.D & 0x1E00) == 0x1600 || (w.D & 0x1E00) == 0xE00) && w.dn >= 5)))
    return count();
  const bool neitherLed = in.myLeads == 0 && in.partnerLeads == 0;
  if (in.myCardsPlayed == 0 || (in.myCardsPlayed == 1 && in.timesLed == 1 && neitherLed)) {
    const sSignalParameters& sp = w.sp;
    // Holdings compare as numbers, so the profile's weakest sufficient holding works as a
    // threshold for each top honour; the holding must exceed it, not merely equal it.
    const bool encourage = ((h & ACE) && h > sp.m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard) ||
                           ((h & KING) && h > sp.m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard) ||
                           ((h & QUEEN) && h > sp.m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard);
    if (pd == 1) return (encourage ? High(spot) : Low(spot)) | honour;
    if (pd == 2) return (encourage ? Low(spot) : High(spot)) | honour;
    const int c = FirstSpotOf(spot, encourage ? kOddFirst : kEvenFirst);
    return c == 0 ? h : (c | honour);
  }
  // Attitude has been shown by the first card, so the second one tells the length, unless the
  // length is already known.
  if (w.style != 5 && !in.lengthKnown &&
      (in.myCardsPlayed == 1 || (in.myCardsPlayed == 2 && in.timesLed == 1 && neitherLed && !w.forceOld)))
    return count();
  return Low(spot) | honour;
}

// ---------------------------------------------------------------------------------------------
// Following suit.

// The third hand's special plays; 0 when none applies.
int ThirdHandSpecials(const sWork& w) {
  // Exceptions tried before any signal, and the first that fits ends the search. They name honours
  // to drop or unblock, or settle the attitude outright.
  const sDefenderCardsInput& in = w.in;
  const int h = w.h, n = w.n, D = w.D, led = w.ledCard;
  const int secondSeat = (w.leader + 1) % 4;
  const bool secondWinning = in.winningSeat == secondSeat;
  const int win = in.winningCard;
  if (w.third(kThirdHandAceThenKingFromAKBare) && h == (ACE | KING)) return ACE;
  if (w.third(kThirdHandKingThenQueenFromKQBare) && h == (KING | QUEEN)) return KING;
  if (w.third(kThirdHandLowerThanDummyWinnerHighestAmongHonorSequence) && secondWinning && h < win &&
      (h == 0xF00 || h == 0x780 || h == 0x3C0))
    return High(h);
  // The unblock is for a suit partner can run: with two cards left at most he has none to run, and
  // the honour kept is a trick of its own.
  const int unseen = FULL_SUIT & ~(in.cardsPlayed | led | (w.secondSuit == w.ledSuit ? w.secondCard : 0) | h | D);
  // Partner's remaining cards are bounded twice: by the unseen cards and by the tricks left after
  // this one. At the eleventh trick 13 - 10 - 1 leaves two, which is below three whatever is
  // unseen.
  const bool partnerMayRun = std::min(Count(unseen), 13 - in.tricksDone - 1) >= 3;
  if (w.third(kThirdHandUnblockAgainstNTWithDoubletonHonorOnHonorLead) && w.notrump && led >= NINE && secondWinning &&
      h < win && h >= TEN && n == 2 && partnerMayRun) {
    // When one or two more tricks defeat the contract the honour is kept; only the king under a
    // queen lead still unblocks then.
    const bool tight = in.tricksToDefeat == 1 || in.tricksToDefeat == 2;
    const int top = High(h);
    bool unblock = false;
    if (led == NINE)
      unblock = !tight && (top == TEN || (top == JACK && !(D & TEN) && Count(D & 0x1C00) <= 1) ||
                           (top == QUEEN && !(D & (ACE | KING | TEN))) || (top == KING && !(D & (QUEEN | TEN))));
    else if (led == TEN)
      unblock = !tight && (top == JACK || (top == QUEEN && !(D & (ACE | KING | JACK))));
    else if (led == JACK)
      // The jack denies the queen: under the ace the king is the suit's top card, a trick of its
      // own, and thrown it would leave declarer's queen the stopper.
      unblock = !tight && top == QUEEN && !(D & TEN);
    else if (led == QUEEN)
      unblock = (!tight && top == TEN && !(D & JACK)) || (!tight && top == JACK && !(D & (KING | TEN | NINE))) ||
                (top == KING && !(D & JACK));
    else if (led == KING)
      unblock = !tight && (top == TEN || top == JACK) && !(D & QUEEN);
    if (unblock) return top;
  }
  if (w.third(kThirdHandDiscourageAgainstNTWithNoAKQJInEitherHand) && w.notrump && led < NINE && h < JACK) {
    // The rule of eleven with the higher cards in view taken off, and one more when the second
    // hand's card is winning. A negative rest means that more higher cards are seen than a
    // fourth-highest lead allows, so the lead is taken as short and gets the lowest card.
    const int r = (secondWinning ? 10 : 11) - RankNumber(led) - Count(D & Above(led)) - Count(h & Above(led));
    if (r < 0) return Low(h);
  }
  // Small cards that beat the second hand's winning card are not worthless: the low one lets
  // declarer win the trick with a spot, where the high one forces a higher card from him.
  if (w.third(kThirdHandDiscourageWithThreeWorthlessCards) && led < NINE && h < NINE && n == 3 &&
      !(secondWinning && w.secondSuit == w.ledSuit && h > win))
    return Low(h);
  if (w.third(kThirdHandEncourageAgainstSuitWithEntrylessAxxOnDoubletonLead) && !w.notrump && in.trumpLeads == 0 &&
      (h & ACE)) {
    const int rest = h & ~ACE;
    const bool skip = win <= rest && D <= rest;
    const int secondOwn = w.secondSuit == w.ledSuit ? w.secondCard : 0;
    // Some card below the one led must be out of sight, or partner could not have led the higher
    // of two.
    const bool partnerHasLower = ((led - 1) & ~secondOwn & ~D & ~h & ~in.cardsPlayed) != 0;
    const int dmax = in.declarerShownMax;
    // Partner must have two cards even if declarer holds his maximum: 13 - (3 + 3 + 5) = 2 is
    // enough. When the opening leader's partner is third to play, dummy has already played, so one
    // is added to its count.
    const bool room =
        w.openingLeader ? (w.dn >= 2 && 13 - (w.dn + n + dmax) >= 2) : (w.dn >= 1 && 13 - (w.dn + 1 + n + dmax) >= 2);
    if (!skip && n >= 3 && (h & (TEN | (TEN - 1))) && partnerHasLower && in.declarerShownMin >= 2 &&
        in.tricksToDefeat >= 2 && room) {
      bool entry = false;
      for (int s = 0; s < 4; ++s) {
        if (s == w.suit) continue;
        const int m = w.mySuit(s), d = w.dummySuit(s);
        if (m & ACE) entry = true;
        // A king counts as an entry only if dummy's ace lies in front of it: dummy plays after the
        // opening leader but before his partner.
        const bool dummyAceRight = w.openingLeader ? !(d & ACE) : (d & ACE) != 0;
        if ((m & KING) && Count(d) >= 2 && dummyAceRight) entry = true;
      }
      if (!entry) {
        // The encouraging card is the highest from the ten down, carried up over touching cards: A
        // J T 4 gives the jack.
        int c = High(h & (TEN | (TEN - 1)));
        while (c < ACE && (h & (c << 1))) c <<= 1;
        return c;
      }
    }
  }
  // Partner's ace or king is read as coming from ace-king together. Which of the two he leads
  // depends on the defender's shown length and the level, and the partner honour must not be in
  // sight elsewhere.
  if (!w.notrump && ((led == ACE && !w.secondIs(KING) && !(D & KING) && in.myShownMin < 3 && w.level < 5) ||
                     (led == KING && !w.secondIs(ACE) && !(D & ACE) && (in.myShownMin >= 3 || w.level >= 5)))) {
    if (w.third(kThirdHandDropQueenAgainstSuitFromQJplusWhenPdAK) && n >= 2 && (h & 0x1E00) == 0x600) return QUEEN;
    if (w.third(kThirdHandDropQueenAgainstSuitFromQxWhenPdAKDummyJack) && w.holdsTrumps() && n == 2 && (h & QUEEN) &&
        !(h & ACE) && (D & JACK))
      return QUEEN;
  }
  if (w.third(kThirdHandDropJackAgainstSuitFromJ10plusWhenPdKQ) && !w.notrump && led == KING && !w.secondIs(QUEEN) &&
      !(D & QUEEN) && in.myShownMin < 3 && w.level < 5 && Has(h, JACK | TEN) && !(h & ACE))
    return JACK;
  if (w.third(kThirdHandJackFromKJxOrAJxAgainstSuitWhenPdAceOrKingDummyNoQueen) && (led == ACE || led == KING) &&
      w.dn >= 2 && (w.openingLeader ? (D & QUEEN) != 0 : !(D & QUEEN)) && n == 3 && (h & (ACE | KING)) && (h & JACK))
    return (h & ACE) ? (ACE | JACK) : JACK;
  return 0;
}

// The spot set with the eight, nine and ten added on top of a run of held cards.
int AddOnTop(int h, int P, int card) {
  // A card joins only when the one just below is already in the set, so calls must go upward: with
  // the seven in the set, the eight has to be added before the nine can follow.
  if ((P & (card >> 1)) && (h & card)) P |= card;
  return P;
}

// The third hand's signal to partner's lead, as a set W | one card of P.
int ThirdHandSignal(const sWork& w, int W, int P) {
  // The result is W with one card of P. The lead decides whether that card encourages, discourages
  // or counts; encouragement is tested before count, so a rule that wants count has to clear it.
  const sDefenderCardsInput& in = w.in;
  const sLeadAgreementFlags& f = in.flags;
  const int h = w.h, n = w.n, D = w.D, led = w.ledCard;
  bool encourage = false, count = false;
  const auto moveToP = [&](int card) {
    if (W & card) {
      W &= ~card;
      P |= card;
    }
  };
  // A nine led while the ten is out of sight may be a lead from a holding with the ten and is
  // judged as an honour lead.
  const bool tenUnseen = !(h & TEN) && !w.secondIs(TEN) && !(D & TEN);
  // Partner's jack: encouraging with a higher honour; from A Q 9 over dummy's long king the nine
  // is kept for winning. True when no spot card is left to signal with.
  const auto jackLed = [&] {
    encourage = (h & (ACE | KING | QUEEN)) != 0;
    if ((h & 0x1F80) == 0x1480 && !w.openingLeader && (D & KING) && w.dn >= 4 && (P & NINE)) {
      P &= ~NINE;
      W |= NINE;
      return P == 0;
    }
    return false;
  };
  if (w.sp.m_primaryPartnersLead == 2) {
    count = true;
  } else if (w.notrump && w.style == 5) {
    encourage = (h & ACE) || (led == ACE && (h & KING));
  } else if (w.notrump) {
    if (led == ACE) {
      if (!w.forceOld)
        count = w.third(kThirdHandPdAceAgainstNTCountIfNotHonorDrop) && !in.lengthKnown;
      else
        encourage = (h & KING) || (f.ntAKxLeadsAce && (h & QUEEN));
    } else if (led == KING) {
      encourage = (h & (ACE | QUEEN)) || (f.ntKQxLeadsTop && (h & JACK));
      if (n == 2 && (h & 0x1F00) == TEN) moveToP(TEN);
    } else if (led == QUEEN) {
      encourage = (h & (ACE | KING | JACK)) || (f.ntQJxLeadsTop && (h & TEN));
    } else if (led == JACK) {
      if (jackLed()) return W;
    } else if (led == TEN) {
      encourage = (h & (ACE | KING | QUEEN)) || (w.forceOld && (h & JACK));
    } else if (led == NINE && tenUnseen && !w.forceOld) {
      encourage = (h & (ACE | KING | QUEEN)) != 0;
    } else if (!w.forceOld) {
      if (Count(h & 0x1E00) <= 2) {
        // The setting is moved up one rank to give the lowest card that counts as high. The second
        // hand's card is high if it reaches that rank, or if dummy holds everything between: with
        // the queen as the limit, a ten from Q J T counts as the queen.
        const int mm = w.sp.m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal << 1;
        const int sc = w.secondIs(w.secondCard) ? w.secondCard : 0;
        bool high = sc >= mm;
        if (!high && !w.openingLeader && sc != 0 && mm != 0 && mm <= ACE) {
          const int range = (mm | (mm - 1)) & ~(sc - 1) & FULL_SUIT;
          high = (range & ~(D | sc)) == 0;
        }
        if (!high && !in.lengthKnown) {
          count = true;
        } else {
          // From the second hand's card the search goes down past the cards dummy holds to the
          // first one that matters. If dummy plays the queen and holds the jack, the ten or better
          // encourages.
          int c = sc >> 1;
          while (c != 0 && (D & c)) c >>= 1;
          encourage = c <= h;
        }
      } else {
        encourage = true;
      }
    } else {
      encourage = (h & (ACE | KING | QUEEN)) != 0;
    }
  } else {
    if (w.style == 6) {
      if (led != ACE && !w.secondIs(ACE))
        encourage = (h & ACE) || !IsOdd(n);
      else
        encourage = (h & 0x1F00 & ~ACE) || (n == 2 && w.holdsTrumps());
    } else if (w.style == 5) {
      if (w.suit == w.trump) return Low(P) | W;
      encourage = ((led == KING || led == ACE) && n == 2 && w.holdsTrumps()) || (led == KING && (h & (ACE | QUEEN))) ||
                  (led == in.winningCard && (h & ACE)) || (in.winningCard == ACE && (h & KING));
    } else {
      // The agreement about ace-king depends on the suit: the defender has not shown it, or only
      // he has, or both have.
      const bool aceFromAK = in.myShownMin < 3        ? f.suitAKxLeadsAce
                             : in.partnerShownMin < 3 ? f.suitPdAKLeadsAce
                                                      : f.suitBothAKLeadsAce;
      if (led == ACE) {
        if (h & KING) {
          encourage = true;
        } else if (aceFromAK && (h & QUEEN)) {
          encourage = !(w.style == 9 && w.dn <= 2);
          if (encourage && n == 3 && Has(h, QUEEN | TEN)) moveToP(TEN);
        } else if (w.style == 9 && Has(h, JACK | TEN)) {
          encourage = true;
        }
        if (w.third(kThirdHandDiscourageAgainstSuitFromQxxplusWhenPdAKDummyStrong) && (h & 0x1F00) == QUEEN && n >= 3 &&
            w.dn >= 4 && ((D & 0x1F00) == 0x300 || (D & 0x1F80) == 0x280))
          encourage = false;
      } else if (led == KING) {
        encourage = (h & (ACE | QUEEN)) || (f.suitKQLeadsKing && (h & JACK));
        // From the five level up the king shows ace-king when the ace is not the agreed lead. With
        // the queen in dummy the attitude is plain, so length is shown.
        if (!aceFromAK && w.third(kThirdHandCountAgainstSuitWhenPdAKDummyQueenAtFiveLevelPlus) && !in.lengthKnown &&
            w.level >= 5 && (D & QUEEN) && !(D & ACE)) {
          count = true;
          encourage = false;
        }
      } else if (led == QUEEN) {
        encourage = (h & (ACE | KING | JACK)) || (f.suitQJLeadsQueen && (h & TEN));
        // The queen led while the jack is in sight and neither ace nor king is can only come from
        // A K Q, so attitude has nothing to add.
        if (w.third(kThirdHandGiveCountAgainstSuitWhenPdQueenFromAKQ) && !in.lengthKnown &&
            ((h & JACK) || w.secondIs(JACK) || (D & JACK)) && !(h & (ACE | KING)) && !w.secondIs(ACE) &&
            !w.secondIs(KING) && !(D & (ACE | KING))) {
          count = true;
          encourage = false;
        }
      } else if (led == JACK) {
        if (jackLed()) return W;
      } else if (led == TEN) {
        if (!w.forceOld)
          encourage = (h & (ACE | KING | QUEEN)) != 0;
        else
          encourage = (h & (ACE | KING)) || Has(h, QUEEN | JACK) || ((D & JACK) && (h & QUEEN));
      } else if (led == NINE && tenUnseen) {
        encourage = (h & (w.forceOld ? (ACE | KING) : (ACE | KING | QUEEN))) != 0;
      } else {
        encourage = (h & (ACE | KING)) != 0;
      }
    }
    {
      if (led < TEN) {
        if (w.style == 4 && (h & QUEEN) && !w.openingLeader &&
            ((Has(D, KING | JACK) && w.secondIs(ACE)) || (Has(D, ACE | JACK) && w.secondIs(KING))))
          encourage = true;
        if (w.style == 9 && in.winningCard >= KING && (h & QUEEN)) encourage = true;
      }
      // A doubleton with a trump left encourages for a ruff whatever the honour rules decided,
      // unless one of the three exceptions finds that a continuation would help declarer.
      if (n == 2 && w.holdsTrumps() && w.style != 4 && w.style != 5) {
        bool clear = false;
        if (w.third(kThirdHandDiscourageAgainstSuitFromxxWhenPdKQUnknownAJ) && led == KING && in.myShownMin < 3 &&
            w.level < 5 && !w.openingLeader && !(D & QUEEN) && !w.secondIs(QUEEN) && !(h & QUEEN) &&
            (!(D & (ACE | JACK)) || (w.secondIs(ACE) && !(D & JACK))))
          clear = true;
        if (w.third(kThirdHandDiscourageAgainstSuitFromXxWhenPdQJUnknownAK10) && led == QUEEN && !w.openingLeader &&
            !(D & JACK) && !w.secondIs(JACK) && !(h & JACK) && (!(D & (ACE | KING)) || !(D & TEN)))
          clear = true;
        if (w.third(kThirdHandDiscourageAgainstSuitFromXxWhenPdJ10UnknownAKQ) && led == JACK && !w.openingLeader &&
            !(D & TEN) && !w.secondIs(TEN) && !(h & TEN) && D < 0x1800) {
          const bool exception = (Has(D, KING | QUEEN) && w.secondIs(ACE)) || ((D & KING) && w.secondIs(QUEEN)) ||
                                 ((D & QUEEN) && w.secondIs(KING)) || (D < QUEEN && w.secondIs(QUEEN)) ||
                                 ((D & ACE) && w.secondIs(QUEEN)) || D < 0x1400;
          if (!exception) clear = true;
        }
        encourage = !clear;
        if (encourage) {
          // The jack or ten may be the higher of the two cards, and it can start the high-low only
          // if it belongs to the signal cards.
          moveToP(JACK);
          moveToP(TEN);
        }
      }
    }
  }
  if (Count(P) < 2) return W | P;
  // Count takes the place of attitude when dummy's honours already show partner that the defender
  // cannot help. The mask lists the honours that matter for the card led and extra says how many
  // of them may be absent from dummy: for a queen led against a suit contract ace, king and ten
  // must all be there, for a king at notrump two of ace, queen and jack.
  if (w.third(kThirdHandCountToPdLeadWhenAttitudeKnown) && !in.lengthKnown &&
      (in.myShownMin >= 3 || w.level >= 6 || in.declarerShownMin == in.declarerShownMax - 1 || w.notrump ||
       in.partnerShownMin + 1 + w.dn >= 9)) {
    int mask = 0x1FFF, extra = 0, must = 0x1FFF;
    if (led == ACE) {
      mask = w.notrump ? 0x1FFF : 0xC00;
    } else if (led == KING) {
      if (w.notrump) {
        mask = 0x1600;
        extra = 1;
      } else if (in.myShownMin < 3 && w.level < 5) {
        mask = 0x1200;
      } else if (!(D & ACE)) {
        mask = 0x1400;
        extra = 1;
      } else {
        mask = 0x1200;
      }
    } else if (led == QUEEN) {
      mask = w.notrump ? 0x1B00 : 0x1900;
      extra = w.notrump ? 1 : 0;
    } else if (led == JACK) {
      mask = 0x1C00;
    } else if (led == TEN) {
      mask = 0x1E00;
      extra = !(D & JACK) && !w.secondIs(JACK) && !(h & JACK) ? 2 : 0;
      must = 0x1C00;
    } else if (led == NINE && tenUnseen) {
      mask = 0x1F00;
      extra = 2;
      must = 0x1C00;
    } else {
      mask = w.notrump ? 0x1E00 : 0x1FFF;
    }
    if (Has(D, must) || Count(D & mask) + extra == Count(mask)) {
      count = true;
      encourage = false;
    }
  }
  // The setting gives the meaning: 0 high encourages, 1 low encourages, anything else an odd spot
  // does. If the signal cards hold no spot at all, the whole holding is allowed.
  if (encourage) {
    const int c = w.sp.m_cardingPartnersLead;
    if (c == 0) return High(P) | W;
    if (c == 1) return Low(P) | W;
    const int spot = FirstSpotOf(P, kOddFirst);
    return spot == 0 ? h : (spot | W);
  }
  if (count) {
    if (w.sp.m_cardingCountPartnersLead != 0) {
      if (!IsOdd(n)) return Low(P) | W;
      return (w.forceOld ? High(P) : HighSpot(w, P, false)) | W;
    }
    // Normal count: three cards play low, two play the higher, four or more of an even number use
    // HighSpot to spare a valuable nine or ten. The branch above turns this round.
    if (IsOdd(n)) return Low(P) | W;
    if (n == 2) return High(P) | W;
    return HighSpot(w, P, false) | W;
  }
  const int c = w.sp.m_cardingPartnersLead;
  if (c == 0) return Low(P) | W;
  if (c == 1) return High(P) | W;
  const int spot = FirstSpotOf(P, kEvenFirst);
  return spot == 0 ? h : (spot | W);
}

bool DummyStrongInSuit(int D) { return Count(D & 0x1E00) >= 3 || Count(D & 0x1F80) >= 4; }

// The cards of P that can take a trick: those that rank with a ten or higher card of the holding
// (the nine of K Q T 9, every card between them held or gone), and those above every card still
// out. A trump signal is not given with them: the nine of K Q T 9 2 is a trick once the jack falls.
int TrickTakingSpots(int h, int gone, int P) {
  // Takes the cards from the lowest up and climbs from each past cards held or gone. The climb
  // ends at a held ten or better, at a card still out, or above the ace; the middle case
  // disqualifies it. From K Q T 9 7 2 the nine reaches the ten at once, while the seven stops at
  // the missing eight.
  int spots = 0;
  for (int rest = P; rest != 0; rest &= rest - 1) {
    const int c = rest & -rest;
    int a = c;
    while (a <= ACE && ((h | gone) & a) && !(a >= TEN && (h & a))) a <<= 1;
    if (a > ACE || (a >= TEN && (h & a))) spots |= c;
  }
  return spots;
}

// Sorts the holding into W, cards worth playing to win, and P, spots to signal with, then adjusts
// both for equal cards and sequences before the signal is picked. The adjustments depend on their
// order, since later ones read the sets the earlier ones leave.
int FollowingCards(const sWork& w) {
  const sDefenderCardsInput& in = w.in;
  const int h = w.h, n = w.n, D = w.D;
  const int k = in.cardsInTrick;
  const bool second = k == 1, thirdHand = k == 2, fourth = k == 3;
  // The signal belongs to the first round of the suit. Later only a continuation of the defender's
  // own lead restricts him.
  if (in.timesLed != 0) {
    const int c = Continuation(w);
    return c != 0 ? c : h;
  }
  if (w.forceOld && in.myCardsPlayed != 0 && (w.suit != w.trump || w.sp.m_trumpParityToOpponentLead == 0)) return h;
  if (thirdHand) {
    const int special = ThirdHandSpecials(w);
    if (special != 0) return special;
  }
  // 4. Cards kept for winning (W) and spot cards for signals (P).
  const int win = in.winningCard;
  // Once the trick has been ruffed no card of the suit led can win it, so nothing is kept for
  // winning and the spots are all signals.
  const bool ruffed = in.winningSuit != w.ledSuit;
  const int s = w.style;
  int W = 0, P = 0;
  const auto oldSpots = [&](bool exempt) { return (w.forceOld && !exempt) ? kLowSpots : kSpots; };
  const auto styleTwoSpots = [&](int base) {
    int p = base & kLowSpots;
    p = AddOnTop(h, p, EIGHT);
    p = AddOnTop(h, p, NINE);
    return p;
  };
  if (s == 5 && (thirdHand || n == 2) && (ruffed || h < win || h == 0xC0)) {
    P = h & kSpots;
  } else if (!ruffed && h < win) {
    P = h & oldSpots(s == 4 || s == 9 || s == 6);
    if (s == 2) {
      const bool lowFourth = fourth && n >= 3 && Nth(2, h) <= EIGHT;
      P = h & (lowFourth ? kLowSpots : kEightDown);
      P = AddOnTop(h, P, EIGHT);
      P = AddOnTop(h, P, NINE);
      P = AddOnTop(h, P, TEN);
    }
    if (s == 9) P = AddOnTop(h, P, TEN);
    if (s == 6 && !thirdHand) P = h & kEightDown;
  } else if (!ruffed && win < NINE) {
    if (fourth) {
      W = h & Above(win);
      P = (h & ~W) & oldSpots(s == 2);
      if (s == 2) P = styleTwoSpots(h & ~W);
    } else if (s == 2) {
      // Style 2 in third or fourth seat raises the bar to the lowest of eight, nine and ten whose
      // lower neighbours are held; in second seat the winning card is the bar.
      const int threshold = second ? win : (!(h & SEVEN) ? EIGHT : (!(h & EIGHT) ? NINE : TEN));
      W = h & AtOrAbove(threshold);
      P = h & ~W;
    } else if (second && h < TEN && (!w.openingLeader || D >= TEN || (w.dn == 0 && w.dummyHoldsTrumps()))) {
      // With no card from the ten up, a second hand does not try to win: he sits behind dummy, or
      // dummy still has a ten or better or can ruff.
      P = h;
    } else if (!w.openingLeader) {
      const int t = (s != 6 && win < SEVEN) ? SEVEN : win;
      W = h & AtOrAbove(t);
      P = h & ~W;
      if (s == 5)
        for (int c : {int(SEVEN), int(EIGHT), int(NINE)})
          if ((P & (c >> 1)) && (W & c)) {
            W &= ~c;
            P |= c;
          }
    } else {
      int t = win;
      // Dummy plays after the opening leader, so a useful card must also face dummy: the bar rises
      // to its top card, at most the seven, but not below its lowest. Winning card four and dummy
      // 9 8: first seven, then eight.
      if (t < SEVEN && High(D) > t) t = High(D) < SEVEN ? High(D) : SEVEN;
      if (t < Low(D)) t = Low(D);
      W = h & AtOrAbove(t);
      P = t < NINE ? (h & ~W) : ((h & ~W) & oldSpots(s == 5));
    }
  } else if (!ruffed) {
    W = h & Above(win);
    P = (h & ~W) & oldSpots(s == 4 || s == 5 || s == 9 || s == 6);
    if (s == 2) P = styleTwoSpots(h & ~W);
    if (s == 9) P = AddOnTop(h, P, TEN);
    if (s == 6 && !thirdHand) P = (h & ~W) & kEightDown;
  } else {
    P = h & oldSpots(s == 4 || s == 9 || s == 6);
    if (s == 2) P = styleTwoSpots(h);
    if (s == 9) P = AddOnTop(h, P, TEN);
    if (s == 6 && !thirdHand) P = h & kEightDown;
  }
  // From here on no card may sit in both sets, or removing it from one would leave it allowed
  // through the other.
  W &= ~P;
  if (s == 11 && n == 2) {
    const int hi = High(h);
    if (hi <= NINE || (hi == TEN && !w.notrump)) {
      P |= hi;
      W &= ~hi;
    }
  }
  // Without two spots there is no signal, so every card outside P becomes playable again, honours
  // that cannot win included.
  if (Count(P) < 2) W = h & ~P;
  if (second && !w.openingLeader && w.sp.m_secondHandPlayFromTouchingHonors == 2 && High(h) > w.ledCard &&
      (((h & 0x1E00) == 0x600 && D < 0x1800) || ((h & 0x1F00) == 0x300 && D < 0x1C00))) {
    // Behind dummy the top of the touching honours is to be played, so the cards that run down
    // from it are taken out: Q J T 4 keeps the queen and the four.
    for (int c = (h & QUEEN) ? JACK : TEN; c != 0 && ((W | P) & c); c >>= 1) {
      W &= ~c;
      P &= ~c;
    }
  }
  // 8. Of equal cards in W keep the lowest.
  if (W != 0) {
    const int lowest = Low(W);
    // Neighbours are looked up in the set as it was, so a chain K Q J loses the king and the queen
    // although the queen goes as well.
    const int original = W;
    for (int c = ACE; c > lowest; c >>= 1) {
      if (!(original & c)) continue;
      if (original & (c >> 1)) {
        W &= ~c;
        continue;
      }
      if ((second || thirdHand) && !w.forceOld) {
        const int next = High(original & (c - 1));
        const int between = (c - 1) & ~((next << 1) - 1);
        const int winCard = in.winningSuit == w.ledSuit ? win : 0;
        // Cards with a gap can also be equal. The opening leader has dummy behind him, so the gap
        // must hold none of dummy's cards nor the winning one; for his partner dummy must hold
        // every card in it. With K J and the queen in dummy the partner drops the king.
        const bool equal = w.openingLeader ? (between & (D | winCard)) == 0 : (between & ~D) == 0;
        if (equal) W &= ~c;
      }
    }
  }
  // A held card touching the top spot is worth no more than that spot and moves from W to P, so T
  // 9 4 can signal with the ten.
  while (P != 0 && High(P) < ACE && (h & (High(P) << 1))) {
    const int c = High(P) << 1;
    W &= ~c;
    P |= c;
  }
  if (second && w.sp.m_secondHandRequireHonorFromTouchingHonors == 2 && w.sp.m_secondHandPlayFromTouchingHonors == 2 &&
      !w.openingLeader && h > w.ledCard) {
    // The holdings are K Q J T, Q J T 9 and J T 9 8, the same with a gap that dummy's card fills
    // (K Q J 9 with the ten there), and runs of three while declarer has shown fewer than four
    // cards. With the king the lowest card of the run is played, otherwise the top one.
    const bool touching =
        (h & 0x1F00) == 0xF00 || (h & 0x1F80) == 0x780 || (h & 0x1FC0) == 0x3C0 ||
        ((h & 0x1F80) == 0xE80 && (D & TEN)) || ((h & 0x1FC0) == 0x740 && (D & NINE)) ||
        ((h & 0x1FE0) == 0x3A0 && (D & EIGHT)) ||
        (in.declarerShownMin < 4 && ((h & 0x1E00) == 0xE00 || (h & 0x1F00) == 0x700 || (h & 0x1F80) == 0x380));
    if (touching) {
      if (h & KING) {
        int c = JACK;
        while ((c >> 1) != 0 && (h & (c >> 1))) c >>= 1;
        return c;
      }
      return High(h);
    }
  }
  // The cards of the suit gone before this card: earlier tricks and this one.
  int gone = in.cardsPlayed;
  for (int i = 0; i < k; ++i) {
    const sCard& c = (*in.playRecord)(in.tricksDone, i);
    if (c.m_suit == w.suit) gone |= c.m_mask;
  }
  if (thirdHand && w.sp.m_primaryPartnersLead != 0) {
    // A spot that ranks with a higher card of the holding, every card between them gone (the
    // nine of K J 9 once the ten is led), is as good as that card for winning: it is kept, and the
    // signal is given with the other spots.
    int level = 0;
    for (int rest = P; rest != 0; rest &= rest - 1) {
      const int c = rest & -rest;
      int above = c << 1;
      while (above < ACE && (gone & above)) above <<= 1;
      // Traced for K J 9 with the ten led: the climb from the nine passes the ten and stops at the
      // jack, which is held and not a signal card. Cards that touch directly were joined to P
      // above.
      if (above != (c << 1) && (h & above) && !(P & above)) level |= c;
    }
    // Behind dummy, with the suit's top card, a spot that guards over dummy's card (the nine of
    // A Q 9 4 over dummy's T 7) takes a round once the cards above it have gone: it is kept too.
    const int out = FULL_SUIT & ~(h | gone), dummyLeft = D & ~gone;
    // The holding must beat both the cards still out and the card now winning; a guard below a
    // suit already lost gains nothing.
    const bool topCard = High(h) > High(out) && (in.winningSuit != w.suit || High(h) > win);
    if (in.seatMe == (in.declarer + 3) % 4 && topCard) {
      for (int rest = P & ~level; rest != 0; rest &= rest - 1) {
        const int c = rest & -rest;
        if (SpotGuardsOverDummy(c, h, dummyLeft, out)) level |= c;
      }
    }
    W |= level;
    P &= ~level;
    if (w.suit == w.trump) {
      // Nor is a trump signal given with a trump that can take a trick; one below the winning card
      // is not played to this trick at all.
      const int t = TrickTakingSpots(h, gone, P);
      P &= ~t;
      W |= t & Above(win);
    }
    return ThirdHandSignal(w, W, P);
  }
  // Third hand gets here only when the profile gives no signal on partner's lead.
  if (thirdHand || Count(P) < 2) return W | P;
  // Signals to an opponent's lead, second and fourth hand.
  if (w.suit == w.trump && w.sp.m_trumpParityToOpponentLead != 0 && !(in.lengthKnown && !w.forceOld)) {
    const int setting = w.sp.m_trumpParityToOpponentLead;
    // Setting 1 plays low with fewer than three trumps, 2 with an even number, 3 with an odd
    // number, any other value without the three-odd flag.
    const bool low = (setting == 2 && !IsOdd(n)) || (setting == 3 && IsOdd(n)) || (setting == 1 && n < 3) ||
                     (setting != 1 && setting != 2 && setting != 3 && !in.oddLengthsFlag);
    const int S = P & ~TrickTakingSpots(h, gone, P);
    // The high-low starts with the second lowest trump that takes no trick: from 7 4 2 the four,
    // with the two to follow. With fewer than two such trumps the lowest is played.
    const int c = (low || Count(S) < 2) ? Low(P) : (w.forceOld ? High(S) : NthLowestCard(2, S));
    return c | W;
  }
  bool echo = false, countDue = false, echoHigh = false;
  if (!w.notrump) {
    countDue = (w.suit != w.trump || s == 11) && w.sp.m_againstSuitSignalCountToOpponentLead == 0 && !in.lengthKnown;
  } else {
    // This echo speaks of the opening leader's suit, not the one being played. It is due only on
    // the first lead from declarer's side.
    const int smithLeader = w.sp.m_smithSignalByLeader, smithPartner = w.sp.m_smithSignalByLeadersPartner;
    if (in.declarerSideLeads == 0 &&
        ((smithLeader != 0 && w.openingLeader) || (smithPartner != 0 && !w.openingLeader))) {
      if (w.sp.m_againstNTSignalCountToOpponentLead == 2)
        echo = true;
      else if (!w.forceOld)
        echo = !DummyStrongInSuit(D);
      else
        echo = !IsDummySuitEstablishing(w.suit, *in.playRecord, in.tricksDone, in.cardsInTrick, *in.dummyHand,
                                        in.timesLed);
      if (echo) {
        const int olSuit = (*in.playRecord)(0, 0).m_suit;
        const int mineOl = w.mySuit(olSuit);
        if (!w.openingLeader) {
          const int myPos = (in.seatMe - (*in.trickLeaders)[0] + 4) % 4;
          const int trickOne = (*in.playRecord)(0, myPos).m_mask;
          // The card partner's opening lead drew is the yardstick: a holding that compares above
          // it still has a higher card. Setting 2 shows that by a high spot, setting 1 by a low
          // one.
          echoHigh = (mineOl > trickOne && smithPartner == 2) || (mineOl <= trickOne && smithPartner == 1);
        } else {
          // The opening leader is judged by whether he holds the highest card of his suit not yet
          // played. Setting 2 echoes high with it, setting 1 without it.
          const bool holdsTop = (mineOl & High(FULL_SUIT & ~in.openingSuitPlayed)) != 0;
          echoHigh = (!holdsTop && smithLeader == 1) || (holdsTop && smithLeader == 2);
        }
      }
    }
    if (!echo) {
      const int ntCount = w.sp.m_againstNTSignalCountToOpponentLead;
      const bool partnerOut = (*in.shownOut)[w.partnerSeat()][w.suit];
      // At notrump setting 0 gives count regardless of dummy, while setting 1 needs a reason:
      // partner has shown out, or dummy has four cards or more and strong honours.
      countDue = !in.lengthKnown &&
                 ((ntCount == 1 && partnerOut) || (ntCount == 1 && w.dn >= 4 && DummyStrongInSuit(D)) || ntCount == 0);
    }
  }
  if (echo) return (echoHigh ? (w.forceOld ? High(P) : HighSpot(w, P, false)) : Low(P)) | W;
  if (countDue) {
    // Q 9 7 and a small card behind ten, king and ace: only the jack and eight still out rank
    // above the seven, so the small card goes and the nine and seven stay.
    if (fourth && w.openingLeader && n == 4 && (h & 0x1FE0) == 0x4A0 && w.ledCard == TEN) {
      const sCard& c2 = (*in.playRecord)(in.tricksDone, 1);
      const sCard& c3 = (*in.playRecord)(in.tricksDone, 2);
      if (c2.m_suit == w.ledSuit && c2.m_mask == KING && c3.m_suit == w.ledSuit && c3.m_mask == ACE) return Low(P) | W;
    }
    if (w.forceOld && w.sp.m_cardingCountDiscard == 1) return (IsOdd(n) ? High(P) : Low(P)) | W;
    return (IsOdd(n) ? Low(P) : HighSpot(w, P, false)) | W;
  }
  if (s == 4) return Low(P) | W;
  if (w.forceOld) return W | P;
  return Low(P) | W;
}

}  // namespace

// The entry point. A void returns 0 and a single card returns itself, so the branches can rely on
// at least two cards.
int ChooseDefenderCardsInSuit(const sDefenderCardsInput& in) {
  const sWork w(in);
  const int h = w.h;
  if (w.n <= 1) return h;
  // Styles 11 and 9 stop signalling late in the deal, after seven and six tricks, and any card is
  // allowed.
  if ((w.style == 11 && in.tricksDone >= 7) || (w.style == 9 && in.tricksDone >= 6)) return h;
  // Dummy's singleton ten or higher will fall on the first round. A holding that compares above
  // it, or one with touching cards from K Q down to 9 8, is left open instead of being bound to
  // the lead tables.
  if ((w.style == 0 || w.style == 1) && w.leading && in.timesLed == 0 && w.dn == 1 && w.D >= TEN) {
    if (h > w.D || Has(h, 0xC00) || Has(h, 0x600) || Has(h, 0x300) || Has(h, 0x180) || Has(h, 0xC0)) return h;
  }
  if (!w.leading)
    return in.suit != w.ledSuit ? (in.suit == w.trump ? RuffingCards(w) : DiscardingCards(w)) : FollowingCards(w);
  return LeadingBranch(w);
}

int PromoteHolding(int holding, int played) { return MakeRelativeHolding(holding, played); }

namespace {

// A finished trick counts four cards and the current one only those already played; the limit of
// 13 keeps a completed deal inside the record.
int PlayedBefore(const TPlayRecord& plays, int suit, int tricksDone, int cardsInTrick) {
  int played = 0;
  for (int t = 0; t <= tricksDone && t < 13; ++t) {
    const int cards = t < tricksDone ? 4 : cardsInTrick;
    for (int p = 0; p < cards; ++p)
      if (plays(t, p).m_suit == suit) played |= plays(t, p).m_mask;
  }
  return played;
}

}  // namespace

int ScoreSuitForSuitPreference(const int& suit, const TPlayRecord& plays, const int& tricksDone,
                               const int& cardsInTrick, const sHand& myHand, const sHand& dummyHand, const int& mySeat,
                               const int& declarer) {
  // The ranks below are relative: cards already played are squeezed out, so with the ace gone the
  // king counts as the ace.
  const int played = PlayedBefore(plays, suit, tricksDone, cardsInTrick);
  const int m = PromoteHolding(myHand.m_holdings[suit], played);
  const int d = PromoteHolding(dummyHand.m_holdings[suit], played);
  const bool A = m & ACE, K = m & KING, Q = m & QUEEN, J = m & JACK, T = m & TEN;
  const bool dA = d & ACE, dK = d & KING, dQ = d & QUEEN, dJ = d & JACK, dT = d & TEN;
  // The opening leader has dummy behind him, so honours in dummy cut the value of his own. The
  // tests run from strongest to weakest and a later one relies on the earlier having failed.
  if (mySeat == (declarer + 1) % 4) {
    if (A && Q && !K && !dK) return 14000;
    if (A && K) return 13000;
    if (A) return 12000;
    if (K && J && !Q && !dA && !dQ) return 11000;
    if (K && J && !Q && !dQ) return 10000;
    if (K && Q) return 9000;
    if (K) return 8000;
    if (Q && T && !J && !dA && !dK && !dJ) return 7000;
    if (Q && T && !J && !dK && !dJ) return 6000;
    // Ace, king and queen are excluded here, so the bare holding is at most 0x3FF, or 1023, and
    // ranks weak suits among themselves below the 5000 of a queen.
    if (!Q) return m;
    if (!dA && !dK) return 5000;
    if ((dA && dK) || (!dJ && !dT)) return 5000;
    return -1000;
  }
  if (A && Q && !K && dK) return 14000;
  if (A && K) return 13000;
  if (A) return 12000;
  // Dummy now plays before the defender. Its holdings are tested between his own, and negative
  // scores put suits in which dummy is strong behind even a worthless holding.
  if (dK && !dA && !dQ && !dJ) return -1000;
  if (K && J && !Q && d >= 0x1400) return 11000;
  if (K && J && !Q && dQ) return 10000;
  if (K && Q) return 9000;
  if (K) return 8000;
  if (dQ && !dA && !dK) return -4000;
  if (dA && dQ && !dK) return -2000;
  if (Q && T && !J && d >= 0x1A00) return 7000;
  if (Q && T && !J && dK && dJ) return 6000;
  if (Q) return 5000;
  if (dA && dK && dJ && !dQ) return -3000;
  if (dK && dJ && !dA && !dQ) return -5000;
  return m;
}

bool IsDummySuitEstablishing(const int& suit, const TPlayRecord& plays, const int& tricksDone, const int& cardsInTrick,
                             const sHand& dummyHand, const int& timesLed) {
  // Judged only on the first round of the suit, with at least one card on the table. A side ace in
  // dummy ends it too, since dummy then has an entry.
  if (timesLed != 0 || cardsInTrick < 1) return false;
  for (int s = 0; s < 4; ++s)
    if (s != suit && (dummyHand.m_holdings[s] & ACE)) return false;
  const int D = dummyHand.m_holdings[suit];
  if (dummyHand.m_lengths[suit] < 4) return false;
  int inTrick = 0;
  for (int p = 0; p < cardsInTrick; ++p)
    if (plays(tricksDone, p).m_suit == suit) inTrick |= plays(tricksDone, p).m_mask;
  // The suit must be at least four long and lack one or two top honours. Where one honour is out,
  // the jack or ten must back the others, and that honour must not have fallen to this trick, for
  // then there is nothing left to drive out.
  const bool JorT = D & (JACK | TEN);
  if (Has(D, ACE | KING) && !(D & QUEEN) && JorT && !(inTrick & QUEEN)) return true;
  if (Has(D, ACE | QUEEN) && !(D & KING) && JorT && !(inTrick & KING)) return true;
  if (Has(D, ACE | JACK | TEN) && !(D & (KING | QUEEN))) return true;
  if (Has(D, KING | QUEEN) && !(D & ACE) && JorT && !(inTrick & ACE)) return true;
  if (Has(D, KING | JACK | TEN) && !(D & (ACE | QUEEN))) return true;
  if (Has(D, QUEEN | JACK | TEN) && !(D & (ACE | KING))) return true;
  return false;
}
