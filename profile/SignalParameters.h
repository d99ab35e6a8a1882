#pragma once
// The nineteen integer signal and carding settings of a partnership. The numbering of most values
// is the signal logic's; this record only stores them.

#include <cstdint>

struct sSignalParameters {
  int32_t m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard;
  int32_t m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard;
  int32_t m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard;
  int32_t m_primaryPartnersLead;
  int32_t m_cardingPartnersLead;
  int32_t m_cardingCountPartnersLead;
  int32_t m_primaryDiscard;
  int32_t m_cardingCountDiscard;
  int32_t m_againstSuitSignalCountToOpponentLead;
  int32_t m_againstNTSignalCountToOpponentLead;
  int32_t m_smithSignalByLeader;
  int32_t m_smithSignalByLeadersPartner;
  int32_t m_trumpParityWhenRuffing;
  int32_t m_trumpParityWhenLeading;
  int32_t m_trumpParityToOpponentLead;
  int32_t m_secondHandPlayFromTouchingHonors;
  int32_t m_secondHandRequireHonorFromTouchingHonors;
  int32_t m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal;
  int32_t m_computerOpponent;

  // The nineteen values in field order.
  sSignalParameters(int32_t weakestAce, int32_t weakestKing, int32_t weakestQueen, int32_t primaryPartnersLead,
                    int32_t cardingPartnersLead, int32_t cardingCountPartnersLead, int32_t primaryDiscard,
                    int32_t cardingCountDiscard, int32_t againstSuitCountToOpponentLead,
                    int32_t againstNTCountToOpponentLead, int32_t smithByLeader, int32_t smithByLeadersPartner,
                    int32_t trumpParityWhenRuffing, int32_t trumpParityWhenLeading, int32_t trumpParityToOpponentLead,
                    int32_t secondHandPlayFromTouchingHonors, int32_t secondHandRequireHonorFromTouchingHonors,
                    int32_t thirdHandPdSpotMaximumRank, int32_t computerOpponent);

  bool operator==(const sSignalParameters&) const = default;
};

// One setting of the block as the profile file and the checks see it: its member, its name (the
// file comment) and the range a reader accepts (unchecked settings accept any value).
struct sSignalParameterInfo {
  int32_t sSignalParameters::*m_member;
  const char* m_name;
  bool m_checked;
  int32_t m_min;
  int32_t m_max;
};
constexpr int kSignalParameterCount = 19;
// The nineteen settings in field (and file) order.
extern const sSignalParameterInfo kSignalParameterInfo[kSignalParameterCount];
