#pragma once
// A defender's situation over records of the test's own: the four hands as they are now, the
// tricks played so far (each card in playing order from its leader; the winner of each
// completed trick leads the next), and a contract. The hands as dealt are the current hands with
// the played cards given back.

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Ut.h"
#include "play/DefenderPlaySituation.h"
#include "tests/play/PlaySituationFixture.h"

namespace playtest {

// "SA" is the ace of spades, "H9" the nine of hearts, "DT" the ten of diamonds.
inline sCard Card(const char* text) {
  const std::string suits = "CDHS", ranks = "AKQJT98765432";
  const std::size_t s = suits.find(text[0]);
  const std::size_t r = ranks.find(text[1]);
  if (s == std::string::npos || r == std::string::npos) throw std::invalid_argument(text);
  return sCard{static_cast<int>(s), 1 << (12 - static_cast<int>(r))};
}

struct sDefenceTable {
  sDefenceTable(TCall contract, int declarer) : m_contract(contract), m_declarer(declarer) {
    m_r.leaders[0] = (declarer + 1) % 4;
  }

  // North, East, South, West as they hold now.
  void mHands(const char* n, const char* e, const char* s, const char* w) {
    const char* texts[4] = {n, e, s, w};
    for (int seat = 0; seat < 4; ++seat) m_r.hands[seat] = Hand(texts[seat]);
  }

  // The next trick's cards from its leader (fewer than four: the trick in progress).
  void mTrick(std::initializer_list<const char*> cards) {
    if (m_cards != 0) throw std::logic_error("the trick in progress is the last one");
    int p = 0;
    for (const char* c : cards) m_r.plays(m_trick, p++) = Card(c);
    if (p < 4) {
      m_cards = p;
      return;
    }
    const int trump = BID_STRAIN(m_contract);
    int best = 0;
    for (int i = 1; i < 4; ++i) {
      const sCard& c = m_r.plays(m_trick, i);
      const sCard& b = m_r.plays(m_trick, best);
      if ((c.m_suit == b.m_suit && c.m_mask > b.m_mask) || (c.m_suit != b.m_suit && c.m_suit == trump)) best = i;
    }
    const int winner = (m_r.leaders[m_trick] + best) % 4;
    ++m_r.tricksWon[PartnershipOf(winner)];
    ++m_trick;
    m_r.leaders[m_trick] = winner;
  }

  // The situation of `seat` with its analysis run, up to the signal reading.
  std::unique_ptr<CDefenderPlaySituation> mSituation(int seat) {
    for (int s = 0; s < 4; ++s) m_r.dealt[s] = m_r.hands[s];
    for (int t = 0; t <= m_trick && t < 13; ++t) {
      const int n = t < m_trick ? 4 : m_cards;
      for (int p = 0; p < n; ++p) {
        const int who = (m_r.leaders[t] + p) % 4;
        const sCard& c = m_r.plays(t, p);
        m_r.dealt[who].m_holdings[c.m_suit] |= c.m_mask;
        ++m_r.dealt[who].m_lengths[c.m_suit];
      }
    }
    const int dummy = (m_declarer + 2) % 4;
    m_base = std::make_unique<CPlaySituation>(
        seat, 0, &m_r.vulnerable, &m_r.partScores, nullptr, 0, m_declarer, &m_r.doubling, &m_r.scoreMethod,
        &m_r.profiles, &m_r.hands[seat], nullptr, &m_r.shown, nullptr, nullptr, m_r.tableFlag, m_contract,
        BID_STRAIN(m_contract), m_declarer, dummy, &m_r.plays, m_trick, m_cards, &m_r.leaders, &m_r.tricksWon,
        &m_r.hands[dummy], &m_r.dealt[seat], &m_r.dealt[dummy]);
    auto s = std::make_unique<CDefenderPlaySituation>(*m_base);
    s->mSetRelativeSeats();
    s->mInitHoldings();
    s->mAnalysePlay(nullptr);
    s->mReadSignals(nullptr);
    s->mInterpretPartnerSignals(nullptr);
    for (int u = 0; u < 4; ++u) s->m_aOwnSuitRecord[u] = OWN_NONE;
    return s;
  }

  // The whole decision of `seat`, with a fresh defence memory as the analyser keeps it.
  sCard mDefendersCard(int seat) {
    auto s = mSituation(seat);
    sDefenceMemory memory;
    memory.m_recordedTrick = 0;
    memory.m_dealtHand = m_r.dealt[seat];
    memory.m_otherDealtHand = m_r.dealt[(m_declarer + 2) % 4];
    m_memory = memory;
    sCard card;
    CDefenderPlaySituation fresh(*m_base);
    fresh.mComputeCard(card, m_memory, nullptr);
    return card;
  }

  sSituationRecords m_r;
  TCall m_contract;
  int m_declarer;
  int m_trick = 0;
  int m_cards = 0;
  sDefenceMemory m_memory;
  std::unique_ptr<CPlaySituation> m_base;
};

// The real card of a relative card of the situation's seat in `suit`.
inline int RealOf(const CDefenderPlaySituation& s, int suit, int relative) {
  int rel = s.m_myRelative.m_holdings[suit], real = s.m_myHand->m_holdings[suit];
  while (rel != 0) {
    if (CUt::mLowestCard(rel) == relative) return CUt::mLowestCard(real);
    rel &= rel - 1;
    real &= real - 1;
  }
  return 0;
}

}  // namespace playtest
