/*
 * Replays the card record of a deal and keeps, for the moment before each card, a summary of what
 * could be counted by then. PrepareDefenceHistory walks forward and makes a cell of the grid from
 * a copy of the cell before it plus the one card played between them, so the cells have to be
 * filled in playing order. HistoryAgreementInput then turns one cell, with the hands as they
 * stood, into the input of the agreement chooser. It reads whatever the grid holds, so the history
 * must be filled up to that trick and position first.
 */
#include "play/DefenceHistory.h"

#include <algorithm>

#include "profile/PairProfile.h"

namespace {

bool IsDefender(const CPlaySituation& s, int seat) { return PartnershipOf(seat) != PartnershipOf(s.m_declarer); }

// The card `seat` plays joins its own counts: the number of its cards of the suit, and its first
// or second card of the suit when none is recorded yet.
void CountCard(sPlaySnapshot& x, int seat, const sCard& c) {
  // A zero mask stands for no card yet, so the first two cards of the suit fill the two fields in
  // order and a third one changes only the count.
  ++x.m_cardsBySeat[seat][c.m_suit];
  if (x.m_firstCard[seat][c.m_suit] == 0)
    x.m_firstCard[seat][c.m_suit] = c.m_mask;
  else if (x.m_secondCard[seat][c.m_suit] == 0)
    x.m_secondCard[seat][c.m_suit] = c.m_mask;
}

void ShowOut(sPlaySnapshot& x, int seat, int ledSuit) {
  x.m_showedOut[seat][ledSuit] = true;
  ++x.m_discards[seat];
}

}  // namespace

// Spades need no test: thirteen cards make one or three odd suits, so a second odd length among
// the other three settles it. Lengths 5-3-4-1 from clubs up give true at diamonds; 4-4-4-1 gives
// false.
bool HasThreeOddSuits(const sHand& dealt) {
  int first = -1;
  for (int suit = CLUBS; suit <= DIAMONDS && first < 0; ++suit)
    if (dealt.m_lengths[suit] % 2) first = suit;
  if (first < 0) return false;
  for (int suit = first + 1; suit <= HEARTS; ++suit)
    if (dealt.m_lengths[suit] % 2) return true;
  return false;
}

void PrepareDefenceHistory(const CPlaySituation& s, sDefenceHistory& h) {
  // 1. The lead styles of both partnerships.
  for (int side = 0; side < 2; ++side)
    h.m_leadAgreementFlags[side] =
        ReadLeadAgreementFlags(s.mGetPairProfile(side), "CDefenderPlaySituation::mComputeDefendersPlay()");
  h.m_trick = -1;

  // 2. Before the opening lead.
  const int trump = s.m_trump;
  const bool suitContract = trump >= 0 && trump < 4;
  {
    sPlaySnapshot& x = h.m_grid[0][0];
    x = sPlaySnapshot();
    // Declarer needs 6 + level tricks, so 13 - (6 + level) + 1 = 8 - level beat him: four tricks
    // against a contract at the four level.
    x.m_tricksNeeded = 8 - s.m_level;
    h.m_declarerSideLeads[0] = 0;
  }

  // 3. Card by card up to the present moment.
  const int lastTrick = std::min(s.m_trick, 12);
  for (int t = 0; t <= lastTrick; ++t) {
    const int leader = (*s.m_trickLeaders)[t];
    for (int p = 0; p < 4; ++p) {
      // The comparison lets position m_cardsInTrick through: that cell is the moment before the
      // card about to be played.
      if (t == s.m_trick && p > s.m_cardsInTrick) break;
      if (t == 0 && p == 0) continue;
      if (p == 0) {
        // The end of the trick before.
        sPlaySnapshot& x = h.m_grid[t][0];
        // The cell before the fourth card does not know that card, so it is added here, along with
        // the totals that count completed tricks only.
        x = h.m_grid[t - 1][3];
        const int before = (*s.m_trickLeaders)[t - 1];
        const sCard& led = s.mCardAt(t - 1, 0);
        h.m_declarerSideLeads[t] = h.m_declarerSideLeads[t - 1] + (IsDefender(s, before) ? 0 : 1);
        ++x.m_leadsBySuit[led.m_suit];
        ++x.m_leadsBySeat[before][led.m_suit];
        if (suitContract && led.m_suit == trump) ++x.m_trumpLeads;
        const int lastSeat = (before + 3) % 4;
        const sCard& last = s.mCardAt(t - 1, 3);
        CountCard(x, lastSeat, last);
        for (int k = 0; k < 4; ++k) {
          const sCard& c = s.mCardAt(t - 1, k);
          x.m_playedCards[c.m_suit] |= c.m_mask;
        }
        if (last.m_suit != led.m_suit) ShowOut(x, lastSeat, led.m_suit);
        x.m_winnerSeat = 4;
        x.m_winnerSuit = 5;
        x.m_winnerCard = 0;
        // The leader of this trick won the one before, so the record itself names the winner and
        // the fourth card needs no comparison.
        if (IsDefender(s, leader)) --x.m_tricksNeeded;
        continue;
      }
      // The card before, at position p - 1 of this trick.
      sPlaySnapshot& x = h.m_grid[t][p];
      x = h.m_grid[t][p - 1];
      const int seat = (leader + p - 1) % 4;
      const sCard& c = s.mCardAt(t, p - 1);
      CountCard(x, seat, c);
      if (p == 1) {
        x.m_winnerSeat = seat;
        x.m_winnerSuit = c.m_suit;
        x.m_winnerCard = c.m_mask;
        continue;
      }
      const int ledSuit = s.mCardAt(t, 0).m_suit;
      if (c.m_suit != ledSuit) ShowOut(x, seat, ledSuit);
      // A discard fails both tests: it is neither of the winning suit nor a trump. A higher trump
      // over a trump passes the first.
      const bool beats = (c.m_suit == x.m_winnerSuit && c.m_mask > x.m_winnerCard) ||
                         (suitContract && c.m_suit == trump && x.m_winnerSuit != trump);
      if (beats) {
        x.m_winnerSeat = seat;
        x.m_winnerSuit = c.m_suit;
        x.m_winnerCard = c.m_mask;
      }
    }
  }
  h.m_trick = lastTrick;
  h.m_cardsInTrick = s.m_trick > 12 ? 0 : s.m_cardsInTrick;

  // 4. The player's three-odd flag.
  h.m_threeOddSuits = s.m_myDealtHand && HasThreeOddSuits(*s.m_myDealtHand);
}

sDefenderCardsInput HistoryAgreementInput(const CPlaySituation& s, const sDefenceHistory& h, int trick, int position,
                                          int seat, int suit, const sHand& hand, const sHand& dummyHand,
                                          bool lengthKnown, bool threeOdd) {
  const sPlaySnapshot& x = h.m_grid[trick][position];
  const int lho = (seat + 1) % 4, partner = (seat + 2) % 4, rho = (seat + 3) % 4;
  const sPairProfile& profile = s.mGetPairProfile(PartnershipOf(seat));
  // Without shown hands the upper limit is 13, which restricts nothing.
  const auto maxOf = [&](int who) { return s.m_shownHands ? (*s.m_shownHands)[who].m_Length[suit].max : 13; };
  sDefenderCardsInput in;
  in.suit = suit;
  in.playRecord = s.m_playArray;
  in.trickLeaders = s.m_trickLeaders;
  in.tricksDone = trick;
  in.cardsInTrick = position;
  in.profile = &profile;
  in.seatMe = seat;
  in.declarer = s.m_declarer;
  in.contract = s.m_contract;
  in.myShownMin = s.m_shownLengths[seat][suit];
  in.lhoShownMin = s.m_shownLengths[lho][suit];
  in.partnerShownMin = s.m_shownLengths[partner][suit];
  in.rhoShownMin = s.m_shownLengths[rho][suit];
  in.declarerShownMin = s.m_shownLengths[s.m_declarer][suit];
  in.myShownMax = maxOf(seat);
  in.partnerShownMax = maxOf(partner);
  in.declarerShownMax = maxOf(s.m_declarer);
  in.lengthKnown = lengthKnown;
  in.timesLed = x.m_leadsBySuit[suit];
  in.myLeads = x.m_leadsBySeat[seat][suit];
  in.partnerLeads = x.m_leadsBySeat[partner][suit];
  in.myCardsPlayed = x.m_cardsBySeat[seat][suit];
  in.trumpLeads = x.m_trumpLeads;
  in.myFirstCard = x.m_firstCard[seat][suit];
  in.lhoFirstCard = x.m_firstCard[lho][suit];
  in.partnerFirstCard = x.m_firstCard[partner][suit];
  in.rhoFirstCard = x.m_firstCard[rho][suit];
  in.partnerSecondCard = x.m_secondCard[partner][suit];
  in.cardsPlayed = x.m_playedCards[suit];
  // This points into the history, as other fields point to the record, the profile and the hands;
  // all of them must outlive the input.
  in.shownOut = &x.m_showedOut;
  in.winningSeat = x.m_winnerSeat;
  in.winningSuit = x.m_winnerSuit;
  in.winningCard = x.m_winnerCard;
  in.tricksToDefeat = x.m_tricksNeeded;
  in.declarerSideLeads = h.m_declarerSideLeads[trick];
  in.myDiscards = x.m_discards[seat];
  in.openingSuitPlayed = x.m_playedCards[s.mCardAt(0, 0).m_suit];
  in.flags = h.m_leadAgreementFlags[PartnershipOf(seat)];
  in.specialCode = profile.m_specialCode;
  in.profileByte = profile.m_specialFlag;
  SetAgreementHands(in, hand, dummyHand, threeOdd);
  return in;
}

// Only the addresses of the two hands are stored, so a caller that reuses one input for many deals
// must keep the current hands alive while the chooser runs.
void SetAgreementHands(sDefenderCardsInput& in, const sHand& hand, const sHand& dummyHand, bool threeOdd) {
  in.myHand = &hand;
  in.dummyHand = &dummyHand;
  in.oddLengthsFlag = threeOdd;
}
