#pragma once
// A scripted guest at a hosted table, for the tests and the benchmarks: it reads the messages a
// guest receives (their inner texts), keeps what a player at its seat may know, and answers its
// turns. At its first turn to call it opens 1NT when nobody has bid (else it passes), then it
// passes; it plays the lowest card it may (of the led suit when it can follow), for its own
// hand and, as declarer, for dummy. It remembers every hand it was shown and the result.

#include <set>
#include <string>
#include <vector>

#include "core/FixedLenVec.h"
#include "core/Hand.h"

class CScriptedGuest {
 public:
  explicit CScriptedGuest(int seat = 4) : m_seat(seat) {}

  // One received message (inner text); gives the inner texts to send back.
  std::vector<std::string> mReceive(const std::string& text);

  int m_seat;
  // The seats whose cards reached this guest during a deal (a new deal, a shown hand, declarer's
  // hand, a table state or a claim offer), over all deals.
  std::set<int> m_handsSeen;
  std::vector<int> m_callsSeen;  // the auction of the deal under way, as it arrived
  int m_cardsSeen = 0;
  int m_deals = 0;     // new deals received
  int m_results = 0;   // results received
  int m_claims = 0;    // claim offers received
  // The contract by the calls seen: declarer (4 none), level (0 passed out), strain, doubling;
  // and the tricks the declaring side took by the cards seen.
  int m_declarer = 4, m_level = 0, m_strain = 5, m_doubling = 0, m_tricksByCards = 0;
  // The result as the host announced it.
  int m_resultDeclarer = -1, m_resultLevel = -1, m_resultStrain = -1, m_resultTricks = -1;
  bool m_sendReadyAfterResult = true;
  std::vector<std::string> m_problems;  // what did not fit (a foreign hand, a card not held ...)

 private:
  void mStartDeal();
  void mSettleContract();
  std::vector<std::string> mPlayFor(int seat);

  CFixedLenVecPlayer4<sHand> m_hands;
  CFixedLenVecPlayer4<bool> m_known{false};
  int m_dealer = 4;
  int m_trickLeader = 4;
  int m_cardsInTrick = 0;
  int m_ledSuit = -1;
  int m_bestSeat = 4, m_bestSuit = -1, m_bestRank = 0;
  int m_onTurn = 4;
  bool m_called = false;
};
