#pragma once
// Records and files for the deal tests.

#include <fstream>
#include <iterator>
#include <string>

#include "deals/DealRecord.h"

namespace dealstest {
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The lowest card of a suit that the seat holds (the suit must not be void).
inline sCard lowest(const CDeal& deal, int seat, int suit) {
  const int h = deal.mGetHand(seat).m_holdings[suit];
  return sCard{suit, h & -h};
}

// North deals, North-South vulnerable, 1NT Pass 3NT Pass Pass Pass, 3NT by North, East has led
// his lowest spade.
inline sDealRecord threeNotrumpLed(int seed) {
  sDealRecord r;
  r.m_Deal = CDeal(seed);
  r.m_Dealer = 0;
  r.m_Vulnerable[0] = true;
  const TCall calls[] = {BID(1, 4), 0, BID(3, 4), 0, 0, 0};
  for (int i = 0; i < 6; ++i) r.m_Calls[i] = calls[i];
  r.m_CallCount = 6;
  r.m_ContractCall = BID(3, 4);
  r.m_TrumpStrain = 4;
  r.m_Declarer = 0;
  r.m_Plays(0, 0) = lowest(r.m_Deal, 1, 3);
  r.m_CardInTrick = 1;
  r.m_TrickLeaders[0] = 1;
  r.m_SeatOnTurn = 2;
  r.m_TrickWinner = 1;
  r.mText(DEAL_TEXT_NAME) = "Deal " + std::to_string(seed);
  r.mText(DEAL_TEXT_DESCRIPTION) = "A game in notrump";
  return r;
}
}  // namespace dealstest
