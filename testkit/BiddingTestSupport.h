#pragma once
// A small auction bench for the engine's tests: the records that the table supervisor would
// hold (calls, engine records, call meanings, players' alternatives and shown hands, profiles),
// kept up to date by Add() with the table's rules for the bidding state, and situations built
// over them.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bidding/BiddingSituation.h"
#include "bidding/EngineCallInfo.h"
#include "core/Deal.h"
#include "core/DealText.h"
#include "core/Hand.h"
#include "profile/BiddingConventionTables.h"
#include "profile/PairProfile.h"
#include "table/TsHelperArrays.h"

namespace bidding_test {

// "AKJ54.K3.Q82.976": spades, hearts, diamonds, clubs; "-" for a void; T for the ten.
inline sHand ParseHand(const std::string& text) {
  sHand hand;
  if (!ParseHandText(text, hand)) throw std::invalid_argument("ParseHand: " + text);
  return hand;
}

// The deal of four hands in the test text form, North first.
inline CDeal DealOf(const char* north, const char* east, const char* south, const char* west) {
  CDeal deal;
  const char* hands[] = {north, east, south, west};
  for (int seat = 0; seat < 4; ++seat) {
    const sHand h = ParseHand(hands[seat]);
    for (int s = CLUBS; s <= SPADES; ++s)
      for (int bit = 0; bit < 13; ++bit)
        if (h.m_holdings[s] & (1 << bit)) deal.mAddCard(seat, sCard{s, 1 << bit});
  }
  return deal;
}

// "1C" .. "7NT", "P", "X", "XX".
inline TCall ParseCall(const std::string& text) {
  if (text == "P") return PASS;
  if (text == "X") return DOUBLE;
  if (text == "XX") return REDOUBLE;
  const int level = text[0] - '0';
  const std::string strain = text.substr(1);
  static const char* kStrains[] = {"C", "D", "H", "S", "NT"};
  for (int s = 0; s < 5; ++s)
    if (strain == kStrains[s]) return BID(level, s);
  throw std::invalid_argument("ParseCall: " + text);
}

inline CMeaning Shows(int suit, int minLength) {
  CMeaning m;
  m.m_Shown[suit] = true;
  m.m_Length[suit].min = minLength;
  return m;
}

class CAuctionBench {
 public:
  explicit CAuctionBench(int dealer = NORTH) : m_dealer(dealer) {
    for (int p = 0; p < 2; ++p) {
      m_profiles[p].m_biddingConventions.m_aSlotValues[ConvSlot::POINT_COUNTING_METHOD] =
          ConvValue::SHORT_SUIT_POINT_COUNT;
      m_profiles[p].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = ConvValue::STANDARD_AMERICAN;
    }
  }

  // Appends a call as the table records it: the call's meaning and engine record, then the
  // bidding state. The caller's shown hand and alternatives are not changed (set them with
  // Shown() where a case needs them).
  CAuctionBench& Add(TCall call, const CMeaning& meaning = CMeaning(), int engineCode = 0, bool forcing = false) {
    const int n = m_count;
    m_calls[n] = call;
    CEngineCallInfo info;
    info.mSetMeaning(meaning);
    info.m_Call = call;
    info.m_EngineCode = engineCode;
    info.m_Forcing = forcing;
    m_infos[n] = info;
    m_meanings[n] = meaning;
    m_count = n + 1;
    const int seat = (m_dealer + n) % 4;
    if (call >= 16) {
      m_lastBidder = seat;
      m_lastBid = call;
      m_lowestLegalBid = call + ((call & 15) == 4 ? 12 : 1);
      m_doubling = 0;
      m_doubleAllowed = true;
      m_redoubleAllowed = false;
    } else if (call == DOUBLE) {
      m_doubling = 1;
      m_doubleAllowed = false;
      m_redoubleAllowed = true;
    } else if (call == REDOUBLE) {
      m_doubling = 2;
      m_doubleAllowed = false;
      m_redoubleAllowed = false;
    } else if (m_lastBid == 0 || m_doubling == 2) {
      m_doubleAllowed = false;
      m_redoubleAllowed = false;
    } else if (m_doubling == 0) {
      m_doubleAllowed = !m_doubleAllowed;
    } else {
      m_redoubleAllowed = !m_redoubleAllowed;
    }
    return *this;
  }
  CAuctionBench& Add(const std::string& call, const CMeaning& meaning = CMeaning(), int engineCode = 0) {
    return Add(ParseCall(call), meaning, engineCode);
  }
  CAuctionBench& Calls(const std::vector<std::string>& calls) {
    for (const std::string& c : calls) Add(c);
    return *this;
  }
  // What a player's calls have shown (shown hand and a single alternative).
  CAuctionBench& Shown(int seat, const CMeaning& m) {
    m_shown[seat] = m;
    m_alternatives[seat] = CMeaningAlternatives();
    m_alternatives[seat].mAddAlternative(m);
    return *this;
  }
  sBiddingConventions& Card(int partnership) { return m_profiles[partnership].m_biddingConventions; }
  sPairProfile& Profile(int partnership) { return m_profiles[partnership]; }

  // The situation of the seat on turn (or of `me`), analysed and evaluated.
  std::unique_ptr<CBiddingSituation> Situation(const sHand& hand, int me = -1) {
    m_hand = hand;
    return Raw(me < 0 ? SeatOnTurn() : me);
  }
  std::unique_ptr<CBiddingSituation> Situation(const std::string& hand, int me = -1) {
    return Situation(ParseHand(hand), me);
  }
  // Built only (no relative seats, analysis or evaluation).
  std::unique_ptr<CBiddingSituation> Unprepared(const std::string& hand, int me = -1) {
    m_hand = ParseHand(hand);
    return std::make_unique<CBiddingSituation>(
        me < 0 ? SeatOnTurn() : me, m_dealer, &m_vulnerability, &m_partScores, &m_callView, m_count, m_lowestLegalBid,
        m_lastBid, m_lastBidder, m_doubleAllowed, m_redoubleAllowed, &m_doubling, &m_scoreMethod, &m_profiles, &m_hand,
        &m_alternatives, &m_shown, &m_infoView, &m_meaningView, &m_exchange);
  }

  int SeatOnTurn() const { return (m_dealer + m_count) % 4; }

  int m_dealer;
  TVulnerabilityVector m_vulnerability{false};
  TPartScoreVector m_partScores{0};
  CFixedLenVec<CRecordedCall, 319> m_calls;
  CFixedLenVec<CEngineCallInfo, 319> m_infos;
  CFixedLenVec<CMeaning, 319> m_meanings;
  int m_count = 0;
  TCall m_lowestLegalBid = 16;
  TCall m_lastBid = 0;
  int m_lastBidder = 4;
  bool m_doubleAllowed = false;
  bool m_redoubleAllowed = false;
  int m_doubling = 0;
  int m_scoreMethod = 0;
  TPairProfileVector m_profiles;
  TPlayerAlternatives m_alternatives;
  TShownHands m_shown;
  sHand m_hand;
  sTsHelperArrays m_exchange;
  CVectorTCallFacade m_callView{&m_calls, &m_count};
  TEngineCallInfoFacade m_infoView{&m_infos, &m_count};
  TMeaningFacade m_meaningView{&m_meanings, &m_count};

 private:
  std::unique_ptr<CBiddingSituation> Raw(int me) {
    auto s = std::make_unique<CBiddingSituation>(me, m_dealer, &m_vulnerability, &m_partScores, &m_callView, m_count,
                                                 m_lowestLegalBid, m_lastBid, m_lastBidder, m_doubleAllowed,
                                                 m_redoubleAllowed, &m_doubling, &m_scoreMethod, &m_profiles, &m_hand,
                                                 &m_alternatives, &m_shown, &m_infoView, &m_meaningView, &m_exchange);
    s->mSetRelativeSeats();
    s->mAnalyseAuction();
    s->mEvaluateHand();
    return s;
  }
};

}  // namespace bidding_test
