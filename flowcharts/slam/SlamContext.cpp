// When the slam chart applies, its context fields and the counts its nodes share.

#include "flowcharts/slam/SlamContext.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "bidding/SpecialChartApplicability.h"
#include "flowcharts/fragments/UncontrolledSuit.h"

using namespace slam;

namespace slam {

// Gathers what the slam nodes need to know: which codes earlier calls carried, and how many
// losers, controls and tricks the two hands have. The context setup scans the auction once for
// opposing calls and cue bids. The compute setup then fills the control arrays, which the trick
// count and the unshown-control tests read, and picks the fit suit. Loser counts come in two
// kinds: quick losers treat an unknown control as missing, sure losers need partner's denial.
bool Applies(SlamContext& c) { return SlamChartApplies(*c.m_situation); }

bool AnswersAnAsk(const SlamContext& c) {
  for (int code : {14, 16, 18, 19, 65, 66, 97, 104, 149})
    if (c.m_code2 == code) return true;
  return false;
}

}  // namespace slam

// The call about to be made has index m_callCount, so my previous turns lie 4, 8, ... calls back;
// stepping by 2, as OursCarried does, takes in partner's turns too.
bool SlamContext::MineCarried(int code) const {
  for (int i = m_callCount - 4; i >= 0; i -= 4)
    if (mInfoAt(i).m_EngineCode == code) return true;
  return false;
}

bool SlamContext::OursCarried(int code) const {
  for (int i = m_callCount - 2; i >= 0; i -= 2)
    if (mInfoAt(i).m_EngineCode == code) return true;
  return false;
}

// Call and code must match on the same turn; m_callCount % 4 is my first turn in the auction.
bool SlamContext::MineWas(TCall call, std::initializer_list<int> codes) const {
  for (int i = m_callCount % 4; i < m_callCount; i += 4)
    if (mCallAt(i) == call && std::find(codes.begin(), codes.end(), mInfoAt(i).m_EngineCode) != codes.end())
      return true;
  return false;
}

void SlamContext::mInitChartContext() {
  m_uncontrolledSuit = UncontrolledSuit(*this);
  m_opponentsSilent = true;
  // Opponents sit at odd distances back from my turn. Anything but a pass breaks the silence, a
  // double included.
  for (int i = m_callCount - 1; i >= 0; i -= 2)
    if (mCallAt(i) != PASS) m_opponentsSilent = false;
  m_cueBidMade = OursCarried(52) || (TestSetting(20) && m_code2 == 162);
}

namespace {

// How well an eight-card fit plays by my share of it: 4-4 best, then 8-0, 7-1, 6-2, 5-3.
constexpr std::array<int, 9> kFitShapePreference = {3, 2, 1, 0, 4, 0, 1, 2, 3};

// The first of the two suits with an eight-card fit: `high` when it reaches eight, else `low`
// when it reaches eight and beats `high` (or equals it, where `lowWinsTies`).
int FitOf(int highLen, int lowLen, int high, int low, bool lowWinsTies) {
  int fit = NO_SUIT;
  if (highLen >= 8) fit = high;
  if (lowLen >= 8 && (lowWinsTies ? lowLen >= highLen : lowLen > highLen)) fit = low;
  return fit;
}

}  // namespace

void SlamCompute::mInitComputeContext() {
  const int k = K();
  m_trickCount = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    // Shortness controls only a side suit; in trumps just the ace or king counts. A void sets the
    // first-round flag but not the second-round one.
    m_firstRoundControls[s] = Has(s, ACE) || (s != k && Len(s) == 0);
    m_secondRoundControls[s] = Has(s, KING) || (s != k && Len(s) == 1);
  }
  int shown[4], known[4];
  for (int s = CLUBS; s <= SPADES; ++s) {
    known[s] = C(s);
    shown[s] = m_combinedShownLengths[s].min;
  }
  for (int s : {CLUBS, DIAMONDS}) shown[s] = std::min(shown[s], known[s]);
  // Order matters: majors come before minors, and within each pair shown lengths before known
  // ones. An 8-8 tie goes to spades on shown lengths but to hearts on known ones.
  int fit = FitOf(shown[SPADES], shown[HEARTS], SPADES, HEARTS, false);
  if (fit == NO_SUIT) fit = FitOf(known[SPADES], known[HEARTS], SPADES, HEARTS, true);
  if (fit == NO_SUIT) fit = FitOf(shown[DIAMONDS], shown[CLUBS], DIAMONDS, CLUBS, false);
  if (fit == NO_SUIT) fit = FitOf(known[DIAMONDS], known[CLUBS], DIAMONDS, CLUBS, false);
  if (fit != NO_SUIT) {
    const int other = fit ^ 1;  // hearts and spades, clubs and diamonds
    // The sister suit takes over when its known length is greater, or when both are exactly eight
    // and my share suits it better: with five spades and four hearts, 4 beats 0 and hearts win. At
    // eight combined my own length is at most eight, which keeps the table index in range.
    if (known[other] > known[fit] ||
        (known[other] == 8 && known[fit] == 8 &&
         kFitShapePreference.at(static_cast<std::size_t>(Len(other))) >
             kFitShapePreference.at(static_cast<std::size_t>(Len(fit)))))
      fit = other;
  }
  m_fitSuit = fit;
}

int SlamCompute::Aces() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += Has(s, ACE) ? 1 : 0;
  return n;
}

int SlamCompute::Kings() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += Has(s, KING) ? 1 : 0;
  return n;
}

// The NO_SUIT test must come first, because 5 is no valid suit index for Has.
int SlamCompute::Keycards() const { return Aces() + (K() != NO_SUIT && Has(K(), KING) ? 1 : 0); }

// Two losers need two cards possible in both hands. With Q-x opposite an unknown holding the
// result is 2, with K-x or a singleton 1.
int SlamCompute::QuickLosersIn(int s) const {
  if (Len(s) == 0 || Has(s, ACE) || PartnerMax(s) == 0 || PartnerFrc(s) == TRI_YES) return 0;
  const bool noKing = Len(s) >= 2 && !Has(s, KING) && PartnerMax(s) >= 2 && PartnerSrc(s) != TRI_YES;
  return noKing ? 2 : 1;
}

int SlamCompute::mCountQuickLosers() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += QuickLosersIn(s);
  return n;
}

// My shown maximum stands in for my real length, and my cards are not consulted, so this is the
// count as the auction presents it.
int SlamCompute::mCountShownQuickLosers() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int myMax = m_myShownLengths[s].max;
    if (myMax == 0 || MyFrc(s) == TRI_YES || PartnerMax(s) == 0 || PartnerFrc(s) == TRI_YES) continue;
    n += myMax >= 2 && MySrc(s) != TRI_YES && PartnerMax(s) >= 2 && PartnerSrc(s) != TRI_YES ? 2 : 1;
  }
  return n;
}

// A shown minimum of four cards in either hand is what counts as length here; the agreed suit is
// skipped.
bool SlamCompute::mTwoFastLosersOpen() const {
  if (m_partnerTp.min > m_totalPoints || TpMin() >= 33) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != K() && QuickLosersIn(s) == 2 && PartnerMin(s) < 4 && m_myShownLengths[s].min < 4 && !m_opponentSuits[s])
      return true;
  return false;
}

// An unknown control is not counted as a loser. With Q-x-x the result is 2 if partner denied both
// controls, 1 if he denied only the first.
int SlamCompute::SureLosersIn(int s) const {
  if (Len(s) >= 2 && !Has(s, ACE) && !Has(s, KING) && PartnerMax(s) >= 2 && PartnerFrc(s) == TRI_NO &&
      PartnerSrc(s) == TRI_NO)
    return 2;
  return Len(s) >= 1 && !Has(s, ACE) && PartnerMax(s) >= 1 && PartnerFrc(s) == TRI_NO ? 1 : 0;
}

int SlamCompute::SureLosers() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += SureLosersIn(s);
  return n;
}

// A first-round control may be a void, so partner must still be able to hold a card in the suit.
int SlamCompute::PartnerAces() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += PartnerFrc(s) == TRI_YES && !Has(s, ACE) && PartnerMax(s) >= 1 ? 1 : 0;
  return n;
}

bool SlamCompute::SecondRoundHoleShown() const {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (!m_secondRoundControls[s] && PartnerSrc(s) == TRI_NO) return true;
  return false;
}

// Needs an agreed suit, since side suits compare trump lengths, and adds to m_trickCount, which
// mInitComputeContext sets to zero.
void SlamCompute::CountTricks(bool trumpQueen) {
  const int k = K();
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == k) {
      // The mark overwrites tricks already counted, and suits after trumps still add to it: a
      // final count may be -48, so a test for exactly -50 would miss it.
      if (trumpQueen && !Has(k, QUEEN) && PartnerShown().m_TrumpQueen != TRI_YES && C(k) < 10)
        m_trickCount = -50;
      else
        m_trickCount += std::max(Len(k), PartnerMin(k));
      continue;
    }
    if (PartnerMin(s) < 2 || Len(s) < 2) {
      if (Len(s) == 0) continue;
      m_trickCount += 1;
      // True when partner has shown second-round control or can hold at most one card in the suit.
      const bool partnerCovers = !(PartnerSrc(s) != TRI_YES && PartnerMax(s) >= 2);
      if (Has(s, KING) || (Len(s) == 1 && PartnerFrc(s) == TRI_YES && Len(k) <= PartnerMin(k)) ||
          (partnerCovers && (PartnerMin(s) >= 2 || Len(k) >= PartnerMin(k))))
        m_trickCount += 1;
      continue;
    }
    const bool second = m_secondRoundControls[s] || PartnerSrc(s) == TRI_YES;
    // Long cards count only from eight combined with second-round control, plus my queen or ten
    // cards. K-Q-x-x-x opposite three gives 5; without the queen it gives 2.
    if (C(s) < 8)
      m_trickCount += second ? 2 : 1;
    else if (!second)
      m_trickCount += 1;
    else if (!Has(s, QUEEN) && C(s) < 10)
      m_trickCount += 2;
    else
      m_trickCount += std::max(Len(s), PartnerMin(s));
  }
}

// Second-round control waits until the first round is settled, by my own showing or denial or by
// partner's control. A king in a suit where nothing has been shown is therefore not yet reported.
bool SlamCompute::mHasUnshownControl(int s) const {
  if (m_firstRoundControls[s] && MyFrc(s) == TRI_UNKNOWN) return true;
  return m_secondRoundControls[s] && MySrc(s) == TRI_UNKNOWN &&
         (MyFrc(s) != TRI_UNKNOWN || PartnerFrc(s) == TRI_YES);
}

bool SlamCompute::mHasTrumpControlToShow() const {
  const int k = K();
  if (k == NO_SUIT) return false;
  if (Has(k, ACE) && MyFrc(k) == TRI_UNKNOWN) return true;
  return Has(k, KING) && (MyFrc(k) != TRI_UNKNOWN || PartnerFrc(k) == TRI_YES);
}
