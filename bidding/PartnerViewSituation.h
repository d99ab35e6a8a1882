#pragma once
// A copy of the bidding situation in which partner's hand is narrowed by one more description:
// a chart that judges its candidates against one view of partner (one half of his range, a cap
// on his points, a corrected reading of his answers) runs the judging on this copy. It owns
// what the copy reads, so it lives as long as the judging that uses it.

#include <memory>

#include "bidding/BiddingSituation.h"
#include "bidding/Meaning.h"

class CPartnerViewSituation {
 public:
  CPartnerViewSituation(const CBiddingSituation& s, const CMeaning& partner);
  // Partner's alternatives replaced as a whole, for a reading of partner's answers that my own
  // hand corrects.
  CPartnerViewSituation(const CBiddingSituation& s, const CMeaningAlternatives& partner);
  CPartnerViewSituation(const CPartnerViewSituation&) = delete;
  CPartnerViewSituation& operator=(const CPartnerViewSituation&) = delete;

  CBiddingSituation& mSituation() { return *m_situation; }

 private:
  void mBuild(const CBiddingSituation& s);

  TPlayerAlternatives m_alternatives;
  TShownHands m_shown;
  std::unique_ptr<CBiddingSituation> m_situation;
};
