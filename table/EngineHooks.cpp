#include "table/EngineHooks.h"

#include <mutex>
#include <utility>

namespace {

// Records for a table without the bidding engine: there is nothing to interpret or keep.
class CNoAuctionMeanings final : public CAuctionMeaningRecords {
 public:
  std::unique_ptr<CAuctionMeaningRecords> mClone() const override { return std::make_unique<CNoAuctionMeanings>(); }
  void mResetAllPlayerMeanings() override {}
  void mInterpretCall(CTableSupervisor&, int, sTsHelperArrays&) override {}
  void mRecordGivenInterpretation(CTableSupervisor&, int, const std::any&) override {}
  void mUpdatePlayerMeaning(CTableSupervisor&, int, int) override {}
  void mRebuildPlayerMeaning(CTableSupervisor&, int) override {}
  void mClearWorkMeanings() override {}
  void mCopyPlayerMeaningsFrom(const CAuctionMeaningRecords&) override {}
};

struct Hooks {
  std::mutex lock;
  std::function<std::unique_ptr<CAuctionMeaningRecords>()> records;
  std::function<std::unique_ptr<CCallEngine>()> callEngine;
  std::function<std::unique_ptr<CCardEngine>()> cardEngine;
  std::shared_ptr<CStatisticsSink> statistics;
  std::function<void(const std::string&, const std::string&)> failureReporter;
};

Hooks& hooks() {
  static Hooks h;
  return h;
}

}  // namespace

void SetAuctionMeaningRecordsFactory(std::function<std::unique_ptr<CAuctionMeaningRecords>()> factory) {
  std::lock_guard g(hooks().lock);
  hooks().records = std::move(factory);
}
void SetCallEngineFactory(std::function<std::unique_ptr<CCallEngine>()> factory) {
  std::lock_guard g(hooks().lock);
  hooks().callEngine = std::move(factory);
}
void SetCardEngineFactory(std::function<std::unique_ptr<CCardEngine>()> factory) {
  std::lock_guard g(hooks().lock);
  hooks().cardEngine = std::move(factory);
}
void SetStatisticsSink(std::shared_ptr<CStatisticsSink> sink) {
  std::lock_guard g(hooks().lock);
  hooks().statistics = std::move(sink);
}

void SetEngineFailureReporter(std::function<void(const std::string&, const std::string&)> reporter) {
  std::lock_guard g(hooks().lock);
  hooks().failureReporter = std::move(reporter);
}
void ReportEngineFailure(const std::string& where, const std::string& what) {
  std::function<void(const std::string&, const std::string&)> f;
  {
    std::lock_guard g(hooks().lock);
    f = hooks().failureReporter;
  }
  if (f) f(where, what);
}

std::unique_ptr<CAuctionMeaningRecords> MakeAuctionMeaningRecords() {
  std::function<std::unique_ptr<CAuctionMeaningRecords>()> f;
  {
    std::lock_guard g(hooks().lock);
    f = hooks().records;
  }
  std::unique_ptr<CAuctionMeaningRecords> r = f ? f() : nullptr;
  if (!r) r = std::make_unique<CNoAuctionMeanings>();
  return r;
}
std::unique_ptr<CCallEngine> MakeCallEngine() {
  std::function<std::unique_ptr<CCallEngine>()> f;
  {
    std::lock_guard g(hooks().lock);
    f = hooks().callEngine;
  }
  return f ? f() : nullptr;
}
std::unique_ptr<CCardEngine> MakeCardEngine() {
  std::function<std::unique_ptr<CCardEngine>()> f;
  {
    std::lock_guard g(hooks().lock);
    f = hooks().cardEngine;
  }
  return f ? f() : nullptr;
}
std::shared_ptr<CStatisticsSink> GetStatisticsSink() {
  std::lock_guard g(hooks().lock);
  return hooks().statistics;
}
