/*
 * Equality here is exact: it compares whole arrays, so calls and cards in slots past the counts
 * make two records differ too. The call text serves messages and files.
 */
#include "deals/DealRecord.h"

#include "core/Names.h"

// Cheap array comparisons return at the first difference; the single fields, the footnotes and the
// last number are left to the final expression.
bool sDealRecord::operator==(const sDealRecord& o) const {
  for (int s = 0; s < 4; ++s)
    if (m_Deal.mGetHand(s) != o.m_Deal.mGetHand(s)) return false;
  for (int i = 0; i < 319; ++i)
    if (m_Calls[i] != o.m_Calls[i]) return false;
  for (int t = 0; t < 13; ++t)
    for (int p = 0; p < 4; ++p)
      if (m_Plays(t, p) != o.m_Plays(t, p)) return false;
  for (int t = 0; t < 14; ++t)
    if (m_TrickLeaders[t] != o.m_TrickLeaders[t]) return false;
  for (int i = 0; i < kTextCount; ++i)
    if (m_Texts[i] != o.m_Texts[i]) return false;
  return m_Dealer == o.m_Dealer && m_Vulnerable == o.m_Vulnerable && m_BelowTheLine == o.m_BelowTheLine &&
         m_CallCount == o.m_CallCount && m_Doubling == o.m_Doubling && m_ContractCall == o.m_ContractCall &&
         m_TrumpStrain == o.m_TrumpStrain && m_Declarer == o.m_Declarer && m_TricksPlayed == o.m_TricksPlayed &&
         m_CardInTrick == o.m_CardInTrick && m_SeatOnTurn == o.m_SeatOnTurn && m_TrickWinner == o.m_TrickWinner &&
         m_TricksWon == o.m_TricksWon && m_ReplayTrickLimit == o.m_ReplayTrickLimit && m_Footnotes == o.m_Footnotes &&
         m_AfterThirdText == o.m_AfterThirdText;
}

std::string DealCallText(TCall c) {
  if (c == 0) return "Pass";
  if (c == 1) return "X";
  if (c == 2) return "XX";
  // A bid is 16 times its level plus its strain: 16 gives "1C", and 116 = 7 * 16 + 4 gives "7NT".
  return std::to_string(c / 16) + StrainShortNames[c % 16];
}
