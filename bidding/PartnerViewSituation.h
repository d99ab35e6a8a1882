#pragma once
// A copy of the bidding situation in which partner's hand is narrowed by one more description:
// a chart that judges its candidates against one view of partner (one half of his range, a cap
// on his points) runs the judging on this copy. It owns what the copy reads, so it lives as long
// as the judging that uses it.

#include <memory>

#include "bidding/BiddingSituation.h"
#include "bidding/Meaning.h"

class CPartnerViewSituation {
 public:
  CPartnerViewSituation(const CBiddingSituation& s, const CMeaning& partner);
  CPartnerViewSituation(const CPartnerViewSituation&) = delete;
  CPartnerViewSituation& operator=(const CPartnerViewSituation&) = delete;

  CBiddingSituation& mSituation() { return *m_situation; }

 private:
  TPlayerAlternatives m_alternatives;
  TShownHands m_shown;
  std::unique_ptr<CBiddingSituation> m_situation;
};
