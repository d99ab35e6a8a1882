/*
 * Searches numbered deals for those that fit the specifications. The constructor checks the list
 * and turns each specification into candidates, filed by the seat that must deal; mStep then runs
 * mTestDeal on one number after another. mTestDeal filters the dealer's candidates on the hands,
 * then bids on the finder's own table and drops those whose sequence departs from the calls made.
 * Failed candidates wait in m_rejected and rejoin their list before the test ends normally.
 * mRecord stores a match and, once the quota of its type is filled, removes that type's
 * candidates; the search is done when no quota is left.
 */
#include "generator/DealFinder.h"

#include <chrono>
#include <climits>
#include <exception>
#include <stdexcept>

#include "bidding/BiddingEngine.h"
#include "core/RandomSource.h"
#include "table/TableSupervisor.h"

namespace {

constexpr int kCardsInSuit = 13;
// The most one hand can hold: four aces, four kings, four queens and one jack make 16 + 12 + 8 + 1
// = 37.
constexpr int kMaxHcp = 37;
constexpr int kDealHcp = 40;

std::string seatName(int seat) {
  static const char* const kNames[] = {"North", "East", "South", "West"};
  return seat >= 0 && seat < 4 ? kNames[seat] : "seat " + std::to_string(seat);
}
std::string suitName(int suit) {
  static const char* const kNames[] = {"clubs", "diamonds", "hearts", "spades"};
  return suit >= 0 && suit < 4 ? kNames[suit] : "suit " + std::to_string(suit);
}

struct sRangeLimits {
  int lo, hi;
  void narrow(int min, int max) {
    if (min > lo) lo = min;
    if (max < hi) hi = max;
  }
};

// Whether one specification's hand constraints can hold together at all, by the suit lengths and
// high-card points that they fix; the reason when they cannot.
std::string impossibility(const DealSpec& spec) {
  sRangeLimits length[4][4], hcp[4];
  for (int s = 0; s < 4; ++s) {
    hcp[s] = {0, kMaxHcp};
    for (int u = 0; u < 4; ++u) length[s][u] = {0, kCardsInSuit};
  }
  for (const CDealConstraint* c : spec.m_constraints) {
    const auto* k = dynamic_cast<const CKindConstraint*>(c);
    // Other kinds of constraint are skipped, so an empty answer means only that lengths and points
    // show no contradiction, not that a fitting deal exists.
    if (k == nullptr) continue;
    if (k->mKind() == HC_SUIT_LENGTH) length[k->seat][k->suit].narrow(k->min, k->max);
    if (k->mKind() == HC_HCP) hcp[k->seat].narrow(k->min, k->max);
  }
  int hcpFloor = 0;
  for (int s = 0; s < 4; ++s) {
    int floor = 0, ceiling = 0;
    for (int u = 0; u < 4; ++u) {
      if (length[s][u].lo > length[s][u].hi)
        return seatName(s) + "'s " + suitName(u) + " have no length in every range asked";
      floor += length[s][u].lo;
      ceiling += length[s][u].hi;
    }
    // Minimums of 5, 5 and 4 already need 14 cards, while a maximum of 3 in every suit leaves room
    // for only 12; either way no hand of 13 fits.
    if (floor > kCardsInSuit) return seatName(s) + "'s suit lengths add up to more than 13 cards";
    if (ceiling < kCardsInSuit) return seatName(s) + "'s suit lengths cannot add up to 13 cards";
    if (hcp[s].lo > hcp[s].hi) return seatName(s) + "'s high-card points have no value in every range asked";
    hcpFloor += hcp[s].lo;
  }
  for (int u = 0; u < 4; ++u) {
    int floor = 0;
    for (int s = 0; s < 4; ++s) floor += length[s][u].lo;
    // Each hand may be possible alone and the suit still run out: at least four spades in every
    // hand would need 16.
    if (floor > kCardsInSuit) return "the four hands ask for more than 13 " + suitName(u);
  }
  if (hcpFloor > kDealHcp) return "the four hands ask for more than 40 high-card points";
  return "";
}

}  // namespace

CDealFinder::CDealFinder(const std::vector<DealSpec>& specs, const int& firstDealNumber, const int& dealsWanted,
                         const CFixedLenVecPartnership2<sPairProfile>& profiles)
    : m_dealNumber(firstDealNumber < 1 ? 1 : firstDealNumber), m_dealsWanted(dealsWanted), m_profiles(profiles) {
  m_evaluator.mClear();
  // Asking for no deals is not a problem: the finder is done at once, with mProblems empty and the
  // list unchecked.
  if (m_dealsWanted < 1) {
    m_isDone = true;
    return;
  }
  mCheckSpecs(specs);
  if (!m_problems.empty()) {
    m_isDone = true;
    return;
  }
  mBuildCandidates(specs);
}

// Defined here because the header only declares CTableSupervisor, and the unique_ptr needs the
// complete type to destroy it.
CDealFinder::~CDealFinder() = default;

void CDealFinder::mCheckSpecs(const std::vector<DealSpec>& specs) {
  if (specs.empty()) m_problems.push_back("The deal specifications are empty! Try again!");
  std::map<Key, bool> keyHasCandidate;
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const DealSpec& spec = specs[i];
    const std::string where = "Specification " + std::to_string(i + 1) + ": ";
    const Key key{spec.m_dealType, spec.m_isNearMiss};
    // A specification with a negative pass limit yields no candidate unless its dealer is 4. A
    // type made up only of such specifications would have a quota that nothing could fill, and the
    // search would never finish.
    keyHasCandidate[key] = keyHasCandidate[key] || spec.m_maxLeadingPasses >= 0 || spec.m_dealer == 4;
    // Dealer 4 stands for any dealer and is accepted only without calls, because a sequence must
    // start at a known seat.
    if (spec.m_dealer < 0 || spec.m_dealer > 4 || (spec.m_dealer == 4 && !spec.m_calls.empty()))
      m_problems.push_back(where + "its auction has no dealer");
    bool wellFormed = true;
    for (const CDealConstraint* c : spec.m_constraints) {
      if (c == nullptr || !c->mIsWellFormed()) {
        m_problems.push_back(where + "a constraint names a seat, suit or partnership that does not exist");
        wellFormed = false;
      } else if (!c->mCanBeMet()) {
        m_problems.push_back(where + "a range has its minimum above its maximum");
      }
    }
    // The check below uses the constraints' seats and suits as array indexes, so it runs only when
    // all of them are well formed.
    if (wellFormed) {
      const std::string why = impossibility(spec);
      if (!why.empty()) m_problems.push_back(where + why);
    }
  }
  for (const auto& [key, has] : keyHasCandidate)
    if (!has) m_problems.push_back("Deal type " + std::to_string(key.first) + " has no specification to search for");
}

void CDealFinder::mBuildCandidates(const std::vector<DealSpec>& specs) {
  for (const DealSpec& spec : specs) {
    const Key key{spec.m_dealType, spec.m_isNearMiss};
    // emplace leaves an existing entry alone, so specifications with the same type and near-miss
    // flag share one quota.
    m_quotas.emplace(key, m_dealsWanted);
    sCandidate base;
    // Only the pointers are copied: the constraints must outlive the finder.
    for (const CDealConstraint* c : spec.m_constraints)
      (c->mIsCheckedAfterAuction() ? base.m_afterAuctionConstraints : base.m_constraints).push_back(c);
    base.m_dealType = spec.m_dealType;
    base.m_dealSubType = spec.m_dealSubType;
    base.m_nearMissCall = spec.m_nearMissCall;
    base.m_isNearMiss = spec.m_isNearMiss;
    if (spec.m_dealer == 4) {
      // No sequence: the dealer does not matter, so every deal number may serve.
      base.m_calls = spec.m_calls;
      for (int d = 0; d < 4; ++d) m_candidates[d].push_back(base);
      continue;
    }
    for (int j = 0; j <= spec.m_maxLeadingPasses; ++j) {
      sCandidate c = base;
      c.m_calls.assign(static_cast<std::size_t>(j), PASS);
      c.m_calls.insert(c.m_calls.end(), spec.m_calls.begin(), spec.m_calls.end());
      // Each leading pass moves the deal one seat back, so that the first real call still falls to
      // m_dealer. Dealer 1 with two passes gives (1 - 2) % 4 = -1, then 3: seats 3 and 0 pass and
      // seat 1 calls. Adding 4 is needed because % keeps the negative sign.
      m_candidates[((spec.m_dealer - j) % 4 + 4) % 4].push_back(std::move(c));
    }
  }
  // Twin keys share the count: the plain deals get the larger half.
  for (auto& [key, count] : m_quotas) {
    if (m_quotas.count(Key{key.first, !key.second}) == 0) continue;
    // Five wanted deals split into three plain and two near misses. The near-miss share is at
    // least 1, so one wanted deal with twin keys gives two deals.
    count = key.second ? (m_dealsWanted / 2 > 0 ? m_dealsWanted / 2 : 1) : (m_dealsWanted + 1) / 2;
  }
}

sFoundDeal CDealFinder::mGetFoundDeal(const int& index) const {
  if (index < 0 || index >= mNumFound()) throw std::out_of_range("CDealFinder::mGetFoundDeal()");
  return m_foundDeals[static_cast<std::size_t>(index)];
}

CTableSupervisor& CDealFinder::mTable() {
  // The table is built on first use, so a search settled by the hands alone never creates one.
  if (!m_table) {
    m_table = std::make_unique<CTableSupervisor>(sDealSpecification(0), 0, CFixedLenVecPlayer4<bool>(false),
                                                 m_profiles, 0, 0, false, CFixedLenVecPlayer4<bool>(false), false,
                                                 nullptr);
  }
  return *m_table;
}

void CDealFinder::mDealOnTable(const CDeal& deal, int dealer, const CFixedLenVecPartnership2<bool>& vulnerable) {
  CTableSupervisor& t = mTable();
  sTsHelperArrays exchange;
  sTableRequest skip;
  skip.m_Command = CV_SKIP_TO_NEXT_DEAL;
  t.mDoCommand(skip, exchange);
  sTableRequest r;
  r.m_Command = CV_NEXT_DEAL_SPECIFIED;
  r.m_Deal = deal;
  r.m_Seat = dealer;
  r.m_VulnerableNS = vulnerable[0];
  r.m_VulnerableEW = vulnerable[1];
  t.mDoCommand(r, exchange);
}

// Tests the list in order; the first that fails goes to the front, so that it is tried first on
// the next deal.
bool CDealFinder::mHolds(std::vector<const CDealConstraint*>& list, const CDeal& deal,
                         const CFixedLenVecPartnership2<bool>& vulnerable, const sHandEvaluation& evaluation) {
  // The deal number travels with the evaluator; it is 1 or more and so never the -1 of an empty
  // entry.
  const sConstraintArgs args{deal, m_dealNumber, m_profiles, evaluation, vulnerable, m_evaluator};
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]->mIsSatisfied(args)) continue;
    // The new order lasts because candidates are moved between lists as nodes, never copied back.
    if (i != 0) std::swap(list[0], list[i]);
    return false;
  }
  return true;
}

void CDealFinder::mRecord(const sCandidate& c) {
  sFoundDeal f;
  f.m_dealNumber = m_dealNumber;
  f.m_dealType = c.m_dealType;
  f.m_dealSubType = c.m_dealSubType;
  f.m_isNearMiss = c.m_isNearMiss;
  const unsigned length = static_cast<unsigned>(c.m_calls.size());
  // The round counts from 0, four calls to each. A near miss targets the call that would follow
  // the sequence, an ordinary match its last call: after four calls that is round 1 for the near
  // miss and round 0 for the other.
  if (c.m_isNearMiss) {
    f.m_targetCall = c.m_nearMissCall;
    f.m_targetRound = length / 4;
  } else {
    f.m_targetCall = c.m_calls.empty() ? kAnyCall : c.m_calls.back();
    f.m_targetRound = (length - 1u) / 4;
  }
  m_foundDeals.push_back(f);
  const Key key{c.m_dealType, c.m_isNearMiss};
  // The key must still have a quota, since [] would create a missing one at 0. Removing the type's
  // candidates below ensures that no later match arrives for it.
  if (--m_quotas[key] > 0) return;
  m_quotas.erase(key);
  if (m_quotas.empty()) {
    m_isDone = true;
    return;
  }
  for (CandidateList& list : m_candidates)
    list.remove_if([&](const sCandidate& x) { return x.m_dealType == key.first && x.m_isNearMiss == key.second; });
}

void CDealFinder::mTestDeal() {
  const int d = DealerOfNumber(m_dealNumber);
  CandidateList& list = m_candidates[d];
  CandidateList& rejected = m_rejected[d];
  // With no candidate for this dealer the number is passed over before a deal is even built.
  if (list.empty()) return;
  const CDeal deal(m_dealNumber);
  CFixedLenVecPartnership2<bool> vulnerable(false);
  vulnerable[0] = VulnerableOfNumber(m_dealNumber, 0);
  vulnerable[1] = VulnerableOfNumber(m_dealNumber, 1);
  const sHandEvaluation blank;
  bool onTable = false;
  auto reject = [&](CandidateList::iterator& it) {
    // The successor is taken first, because after the splice the iterator belongs to the rejected
    // list.
    auto next = std::next(it);
    rejected.splice(rejected.end(), list, it);
    it = next;
  };
  CandidateList::iterator found = list.end();

  // The hands first: cheap, and most deals end here.
  for (auto it = list.begin(); it != list.end() && found == list.end();) {
    if (!mHolds(it->m_constraints, deal, vulnerable, blank)) {
      reject(it);
      continue;
    }
    // A candidate with a sequence stays in the list for the auction below.
    if (!it->m_calls.empty()) {
      ++it;
      continue;
    }
    if (!it->m_afterAuctionConstraints.empty()) {
      // The deal is put on the table at most once per test, however many candidates need it.
      if (!onTable) mDealOnTable(deal, d, vulnerable), onTable = true;
      if (!mHolds(it->m_afterAuctionConstraints, deal, vulnerable, BuildAuctionSituation(mTable()))) {
        reject(it);
        continue;
      }
    }
    found = it;
  }

  // Then the auction, one computer call at a time, while some candidate still follows it.
  if (found == list.end() && !list.empty()) {
    if (!onTable) mDealOnTable(deal, d, vulnerable);
    CTableSupervisor& t = mTable();
    sTsHelperArrays exchange;
    while (found == list.end() && !list.empty() && t.m_AuctionInProgress) {
      sTableRequest step;
      step.m_Command = CV_STEP_FORWARD;
      const int before = t.m_CallCount;
      t.mDoCommand(step, exchange);
      const int n = t.m_CallCount;
      if (n == before) break;  // the table refused: no call will come
      const TCall call = t.mGetCallArray(n - 1);
      for (auto it = list.begin(); it != list.end() && found == list.end();) {
        const std::size_t want = it->m_calls.size();
        // Keeps the index n - 1 below inside the candidate's sequence.
        if (want < static_cast<std::size_t>(n)) {
          ++it;
          continue;
        }
        const TCall r = it->m_calls[static_cast<std::size_t>(n - 1)];
        // kAnyCall in a sequence accepts whatever the computer bids at that place.
        if (r != kAnyCall && r != call) {
          reject(it);
          continue;
        }
        if (want > static_cast<std::size_t>(n)) {
          ++it;
          continue;
        }
        // These constraints read the evaluation of the hand about to call, so a sequence whose
        // last call ended the auction cannot meet them.
        if (!it->m_afterAuctionConstraints.empty() &&
            (!t.m_AuctionInProgress ||
             !mHolds(it->m_afterAuctionConstraints, deal, vulnerable, BuildAuctionSituation(t)))) {
          reject(it);
          continue;
        }
        // The table is asked what the computer would call next, and the candidate fails if that is
        // the conventional call. When the auction is over there is no next call, so the near miss
        // stands.
        if (it->m_isNearMiss && t.m_AuctionInProgress) {
          sTableRequest hint;
          hint.m_Command = CV_HINT_CALL;
          t.mDoCommand(hint, exchange);
          if (t.m_PendingCallValid && t.m_PendingCall == it->m_nearMissCall) {
            reject(it);
            continue;
          }
        }
        found = it;
      }
    }
  }

  if (found != list.end()) {
    // mRecord may erase the node behind the iterator, so it is given a copy. The rejected
    // candidates must be back in the list before it runs, or those of a finished type would escape
    // the removal and return later.
    const sCandidate chosen = *found;
    list.splice(list.end(), rejected);
    mRecord(chosen);
  } else {
    list.splice(list.end(), rejected);
  }
}

void CDealFinder::mStep(const int& budgetMs, const std::atomic<bool>* stop) {
  if (m_isDone) return;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (stop != nullptr && stop->load()) return;
    try {
      mTestDeal();
    } catch (const std::exception& e) {
      // The failing number is neither counted nor advanced, so mNextDealNumber still names it.
      m_problems.push_back("Deal " + std::to_string(m_dealNumber) + " could not be tested: " + e.what());
      m_isDone = true;
      return;
    }
    ++m_numTested;
    // After the largest int the numbering starts again at 1 instead of overflowing.
    m_dealNumber = m_dealNumber == INT_MAX ? 1 : m_dealNumber + 1;
    if (m_isDone) return;
    const auto spent = std::chrono::steady_clock::now() - start;
    // The time is looked at only after a deal, so even a budget of 0 tests one number.
    if (spent >= std::chrono::milliseconds(budgetMs)) return;
  }
}

void ShuffleFoundDeals(std::vector<sFoundDeal>& deals, const int& seed) {
  const std::size_t n = deals.size();
  if (n < 2) return;
  CRandomSource random(static_cast<std::uint32_t>(seed));
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Position i is drawn from the places i to n - 1, so places already filled stay put: with n =
    // 4 and i = 1, j is 1, 2 or 3. The last place has no choice left, and the loop stops before
    // it.
    const std::size_t j = i + static_cast<std::size_t>(random.mNext()) % (n - i);
    if (j != i) std::swap(deals[i], deals[j]);
  }
}
