// A scripted guest at a hosted table.

#include "testkit/ScriptedGuest.h"

#include "online/NetMessages.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/NetMsgWriter.h"

namespace {

std::string Text(const sNetMsgEntry& e) {
  std::string t;
  NetMsgWriteInner(e, t);
  return t;
}

// Counts from the masks, not from m_lengths. Callers use it to tell a hand that was really shown
// from one left empty in the record.
int CountCards(const sHand& h) {
  int n = 0;
  for (int u = 0; u < 4; ++u) n += __builtin_popcount(static_cast<unsigned>(h.m_holdings[u]));
  return n;
}

}  // namespace

// Clears what belongs to one deal; the totals over all deals stay. Here 4 means no seat and 5 no
// strain. The led suit and the best card need no reset, as the first card of a trick sets them.
void CScriptedGuest::mStartDeal() {
  m_callsSeen.clear();
  m_cardsSeen = 0;
  m_known = CFixedLenVecPlayer4<bool>(false);
  m_hands = CFixedLenVecPlayer4<sHand>();
  m_declarer = 4;
  m_level = 0;
  m_strain = 5;
  m_doubling = 0;
  m_tricksByCards = 0;
  m_cardsInTrick = 0;
  m_called = false;
}

// Works the contract out afresh from the whole auction after each call, so the end of the auction
// need not be detected. Calls from 16 up are bids, with the level above the low four bits and the
// strain in them: 1NT is 16 + 4 = 20. Calls 1 and 2 set the doubling.
void CScriptedGuest::mSettleContract() {
  int lastBid = -1, bidder = 4;
  m_doubling = 0;
  for (std::size_t i = 0; i < m_callsSeen.size(); ++i) {
    const int c = m_callsSeen[i];
    const int who = (m_dealer + static_cast<int>(i)) % 4;
    if (c >= 16) {
      lastBid = c;
      bidder = who;
      // A new bid cancels any double of the one before it.
      m_doubling = 0;
    } else if (c == 1 || c == 2) {
      m_doubling = c;
    }
  }
  if (lastBid < 0) {
    m_declarer = 4;
    m_level = 0;
    m_strain = 5;
    return;
  }
  m_level = lastBid >> 4;
  m_strain = lastBid & 15;
  for (std::size_t i = 0; i < m_callsSeen.size(); ++i) {
    const int who = (m_dealer + static_cast<int>(i)) % 4;
    // Declarer is the first player of the last bidder's side to have named the strain; partners
    // have seats of equal parity. With dealer 0 and the calls 20, 0, 52, seat 2 bid last (3NT),
    // but seat 0 named notrump first and declares.
    if (m_callsSeen[i] >= 16 && (m_callsSeen[i] & 15) == m_strain && who % 2 == bidder % 2) {
      m_declarer = who;
      break;
    }
  }
  m_trickLeader = (m_declarer + 1) % 4;
  m_onTurn = m_trickLeader;
}

std::vector<std::string> CScriptedGuest::mPlayFor(int seat) {
  // Recorded as a problem, with no card sent, since any card would be a guess.
  if (!m_known[seat]) {
    m_problems.push_back("asked to play a hand it does not know: seat " + std::to_string(seat));
    return {};
  }
  const sHand& h = m_hands[seat];
  int suit = -1;
  if (m_cardsInTrick > 0 && h.m_holdings[m_ledSuit]) suit = m_ledSuit;
  for (int u = 0; u < 4 && suit < 0; ++u)
    if (h.m_holdings[u]) suit = u;
  if (suit < 0) return {};
  // The lowest set bit is the lowest card: 4120 (A 6 5) gives 8, the five.
  const int rank = h.m_holdings[suit] & -h.m_holdings[suit];
  // Declarer plays dummy's cards under his own seat; the dummy plays a computer declarer's
  // cards under declarer's seat.
  const int sender = seat == (m_seat + 2) % 4 && m_declarer == m_seat ? m_seat : seat;
  return {Text(NetMsgEntry(MSG_PLAY_CARD, sNetCardMsg{sender, suit, rank}))};
}

// Updates what the guest knows and collects its answers. A message whose record has an unexpected
// type gives a null payload and mostly leaves the state alone.
std::vector<std::string> CScriptedGuest::mReceive(const std::string& text) {
  const sNetMsgEntry e = NetMsgReadChecked(text);
  std::vector<std::string> out;
  switch (e.m_msgID) {
    case MSG_TABLE_INFO:
      if (auto* r = NetPayload<sNetTableSeatsMsg>(e)) m_seat = r->m_seat;
      out.push_back(Text(NetMsgEntry(MSG_SEAT_READY, sNetSeatMsg{m_seat})));
      break;
    case MSG_NEW_DEAL:
      if (auto* r = NetPayload<sNetDealMsg>(e)) {
        // Must come before the hand is stored, because it clears the hands and the known flags.
        mStartDeal();
        ++m_deals;
        m_handsSeen.insert(r->m_seat);
        if (r->m_seat != m_seat) m_problems.push_back("a new deal for seat " + std::to_string(r->m_seat));
        m_dealer = r->m_dealer;
        m_hands[m_seat] = r->m_hand;
        m_known[m_seat] = r->m_seat == m_seat;
      }
      break;
    case MSG_CALL_MADE:
      if (auto* r = NetPayload<sNetCallMsg>(e)) {
        m_callsSeen.push_back(r->m_call);
        mSettleContract();
      }
      break;
    case MSG_YOUR_CALL:
      if (auto* r = NetPayload<sNetSeatMsg>(e); r && r->m_seat == m_seat) {
        bool bid = false;
        for (int c : m_callsSeen) bid = bid || c >= 16;
        // Only a bid stops the 1NT opening, not a pass. m_called is set even when the guest
        // passes, so it never opens later in the same deal.
        const int call = (!m_called && !bid) ? 16 + 4 : 0;
        m_called = true;
        out.push_back(Text(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{m_seat, call})));
      }
      break;
    case MSG_SHOW_HAND:
    case MSG_DECLARER_HAND:
      if (auto* r = NetPayload<sNetHandMsg>(e)) {
        m_handsSeen.insert(r->m_seat);
        m_hands[r->m_seat] = r->m_hand;
        m_known[r->m_seat] = true;
      } else if (auto* d = NetPayload<sNetDummyMsg>(e)) {
        m_handsSeen.insert(d->m_declarer);
        m_hands[d->m_declarer] = d->m_declarerHand;
        m_known[d->m_declarer] = true;
      }
      break;
    case MSG_TABLE_STATE:
      if (auto* r = NetPayload<sNetDealStateMsg>(e)) {
        m_handsSeen.insert(r->m_to);
        // The marks -1 and -2 stand for a visible dummy and a visible declarer hand, apart from
        // the seats 0 to 3. The hands of a table state are only noted, not stored for play.
        if (CountCards(r->m_dummyHand) > 0) m_handsSeen.insert(-1);
        if (CountCards(r->m_declarerHand) > 0) m_handsSeen.insert(-2);
      }
      break;
    case MSG_CLAIM_OFFER:
      if (auto* r = NetPayload<sNetClaimMsg>(e)) {
        for (int s = 0; s < 4; ++s)
          if (CountCards(r->mHand(s)) > 0) m_handsSeen.insert(s);
        ++m_claims;
        // Seats of different parity are opponents; a claim from the guest's own side is counted
        // but not answered.
        if (r->m_seat % 2 != m_seat % 2)  // an opponent's claim: accepted
          out.push_back(Text(NetMsgEntry(MSG_CLAIM_ANSWER, sNetResponseMsg{m_seat, true})));
      }
      break;
    case MSG_CARD_PLAYED:
      if (auto* r = NetPayload<sNetCardMsg>(e)) {
        ++m_cardsSeen;
        const int s = r->m_seat;
        if (s >= 0 && s < 4 && m_known[s]) {
          if (!(m_hands[s].m_holdings[r->m_suit] & r->m_rank)) m_problems.push_back("a card its hand lacks");
          // A card leaves the hand when its play is announced, not when the guest sends it, so its
          // own cards and those of others take the same path.
          m_hands[s].m_holdings[r->m_suit] &= ~r->m_rank;
        }
        if (m_cardsInTrick == 0) {
          m_ledSuit = r->m_suit;
          m_bestSeat = s;
          m_bestSuit = r->m_suit;
          m_bestRank = r->m_rank;
        } else {
          // A trump beats any other suit, otherwise a higher card of the best suit wins. With
          // spades (3) as trumps, the spade deuce (1) beats a led heart ace (4096). At notrump the
          // strain 4 equals no suit, so this stays false.
          const bool trumps = r->m_suit == m_strain && m_bestSuit != m_strain;
          const bool higher = r->m_suit == m_bestSuit && r->m_rank > m_bestRank;
          if (trumps || higher) {
            m_bestSeat = s;
            m_bestSuit = r->m_suit;
            m_bestRank = r->m_rank;
          }
        }
        m_onTurn = (s + 1) % 4;
        // The fourth card ends the trick, and its winner replaces the next seat in order as the
        // one on turn.
        if (++m_cardsInTrick == 4) {
          m_cardsInTrick = 0;
          m_onTurn = m_bestSeat;
          // Without the check for 4, a missing declarer would pass for an even seat.
          if (m_declarer < 4 && m_bestSeat % 2 == m_declarer % 2) ++m_tricksByCards;
        }
      }
      break;
    case MSG_YOUR_PLAY:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) {
        // The message names the player who is asked, not the hand to play from. That comes from
        // m_onTurn, so the cards played before must have been received first.
        const int partner = (m_seat + 2) % 4;
        // The seat on turn is ours, or dummy's when we declare, or a computer declarer's whose
        // hand we were given as dummy.
        if (r->m_seat == m_seat && (m_onTurn == m_seat || (m_declarer == m_seat && m_onTurn == partner)))
          out = mPlayFor(m_onTurn);
        else if (r->m_seat == partner && m_declarer == partner && m_onTurn == partner && m_known[partner])
          out = mPlayFor(partner);
      }
      break;
    case MSG_RUBBER_RESULT:
    case MSG_DUPLICATE_RESULT:
      if (auto* r = NetPayload<sNetDealResultMsg>(e)) {
        ++m_results;
        m_resultDeclarer = r->m_declarer;
        m_resultLevel = r->m_contractLevel;
        m_resultStrain = r->m_trumpSuit;
        m_resultTricks = r->m_tricksTaken;
        if (m_sendReadyAfterResult) out.push_back(Text(NetMsgEntry(MSG_SEAT_READY, sNetSeatMsg{m_seat})));
      }
      break;
    default:
      break;
  }
  return out;
}
