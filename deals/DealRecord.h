#pragma once
// One board with everything about it: the four hands, dealer, vulnerability and part scores, the
// auction, the cards played with the trick state, the contract, bidding footnotes and the texts
// (name, description, commentary, player names). The document keeps the deal in progress in one;
// a library entry, a PBN board and a match deal are each read into one.

#include <string>
#include <vector>

#include "core/Deal.h"
#include "core/FixedLenVec.h"
#include "core/Types.h"

struct sNamedValue {
  int m_Value = 0;
  std::string m_Text;
  bool operator==(const sNamedValue&) const = default;
};

// The slots of sDealRecord::m_Texts.
enum eDealText : int {
  DEAL_TEXT_NAME = 0,
  DEAL_TEXT_DESCRIPTION = 1,
  DEAL_TEXT_COMMENTARY = 2,
  DEAL_TEXT_NORTH = 3,  // the player names, by seat: North 3, East 4, South 5, West 6
};

struct sDealRecord {
  static constexpr int kTextCount = 7;

  CDeal m_Deal;
  int m_Dealer = 4;
  CFixedLenVecPartnership2<bool> m_Vulnerable{false};
  CFixedLenVecPartnership2<int> m_BelowTheLine{0};  // part score carried into the deal
  CFixedLenVec<TCall, 319> m_Calls{0};
  CFixedLenVec13By4<sCard> m_Plays;
  int m_CallCount = 0;
  int m_Doubling = 0;
  TCall m_ContractCall = NO_CALL;  // 0 passed out or no contract; NO_CALL not yet known
  int m_TrumpStrain = 4;           // 0..4; 5 no contract
  int m_Declarer = 4;
  int m_TricksPlayed = 0;
  int m_CardInTrick = 0;
  int m_SeatOnTurn = 4;
  int m_TrickWinner = 4;
  CFixedLenVec<int, 14> m_TrickLeaders{4};
  CFixedLenVecPartnership2<int> m_TricksWon{0};
  int m_ReplayTrickLimit = 0;  // the last critical trick, 0..13; 0 none
  std::vector<sNamedValue> m_Footnotes;
  std::string m_Texts[kTextCount];
  int m_AfterThirdText = 0;  // the tricks the declarer took, 0..13; -1 not known

  std::string& mText(eDealText slot) { return m_Texts[slot]; }
  const std::string& mText(eDealText slot) const { return m_Texts[slot]; }

  bool operator==(const sDealRecord& o) const;
};

// A call as the files write it: "Pass", "X", "XX", "1C" .. "7NT".
std::string DealCallText(TCall call);

// Whether a card played to a trick beats the card winning it so far: a trump over a card that is
// no trump, or a higher card of the winning card's suit. In notrump (strain 4) no card is a trump.
inline bool CardBeats(const sCard& card, const sCard& winning, int trumpStrain) {
  if (card.m_suit == trumpStrain && winning.m_suit != trumpStrain) return true;
  return card.m_suit == winning.m_suit && card.m_mask > winning.m_mask;
}
