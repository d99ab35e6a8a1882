// The entry of the engine for one computer call, the random-call test mode and the declarer
// finding.

#include <atomic>
#include <stdexcept>

#include "bidding/BiddingSituation.h"
#include "core/RandomSource.h"
#include "table/EngineHooks.h"
#include "bidding/ComputeChart.h"
#include "profile/PairProfile.h"

namespace {

// One generator for the whole run, started at 1 and never reseeded, so the same requests give
// the same calls after every start; tables on several threads share it under its lock.
CSharedRandomSource g_randomCall{1};

// A table whose engine bundle brings a random source draws from it instead.
int DrawRandomCall() {
  CSharedRandomSource* table = CurrentRandomSource();
  return table ? table->mNext() : g_randomCall.mNext();
}

}  // namespace

void ResetRandomCallGeneratorForTesting(uint32_t state) { g_randomCall.mSeed(state); }

TCall CBiddingSituation::mChooseCall(std::vector<int>* codes, bool* recordPath, std::string& chartId,
                                     std::string& path) {
  const sPairProfile& ours = mGetPairProfile(mGetMe() & 1);
  if (ours.m_randomCalls) return mChooseRandomCall();
  mSetRelativeSeats();
  mAnalyseAuction();
  mEvaluateHand();
  return CComputeChart::mChooseAndCompute(*this, codes, recordPath, chartId, path);
}

TCall CBiddingSituation::mChooseRandomCall() {
  if (DrawRandomCall() % 2 == 0) return PASS;
  if (mGetDoubleAllowed() || mGetRedoubleAllowed()) {
    if (DrawRandomCall() % 3 == 0) return mGetDoubleAllowed() ? DOUBLE : REDOUBLE;
  }
  const int lowestLevel = BID_LEVEL(mGetLowestLegalBid());
  const int lowestStrain = BID_STRAIN(mGetLowestLegalBid());
  int level = lowestLevel;
  while (level <= 6) {
    if (DrawRandomCall() % 2 == 0) break;
    ++level;
  }
  if (level == 8) return PASS;
  const int r = DrawRandomCall();
  const int strain = level == lowestLevel ? lowestStrain + r % (5 - lowestStrain) : r % 5;
  return 16 * level + strain;
}

int CBiddingSituation::mFindDeclarer(const int& strain, const int& partnership) const {
  const int first = partnership == (mGetDealer() & 1) ? 0 : 1;
  for (int i = first; i < mGetCallCount(); i += 2) {
    const TCall c = mGetCall(i);
    if (c >= BID(1, CLUBS) && BID_STRAIN(c) == strain) return mSeatOfCall(i);
  }
  if (partnership == (mGetMe() & 1)) return mGetMe();
  throw std::out_of_range("CBiddingSituation::mFindDeclarer");
}
