// Build-time tool: writes the Vivaze Challenges collections into the program's "viruz" folder.
// Each challenge is a deal on which four computer players, playing the program's default
// convention card with immediate answers, North-South reach a slam through Blackwood (4NT); their auction
// is stored as the challenge's par auction. The list file "chldgs.lis" names the collections.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/Deal.h"
#include "deals/DealLibrary.h"
#include "deals/DealReplay.h"
#include "document/DefaultProfiles.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "table/TableSupervisor.h"
#include "table/TsHelperArrays.h"

namespace {

constexpr int kCollections = 2, kChallengesEach = 3;

// The dealer and vulnerability of old-style deal number n: the 16-board duplicate cycle.
int dealerOf(int n) { return (n - 1) % 4; }
bool vulnerableOf(int n, int side) {
  const long long k = n - 1, v = k + k / 4;
  return side == 0 ? (v & 1) != 0 : (v & 2) != 0;
}

// North-South, the user's side, ask with 4NT and play the slam.
bool isBlackwoodSlam(const CTableSupervisor& t) {
  bool asked = false;
  for (int i = 0; i < t.m_CallCount; ++i)
    asked = asked || (t.mGetCallArray(i) == BID(4, NOTRUMP) && (t.m_Dealer + i) % 2 == 0);
  return asked && t.m_ContractCall != 0 && BID_LEVEL(t.m_ContractCall) >= 6 && t.m_Declarer % 2 == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program data folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/viruz/";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  InstallBiddingEngine();
  CFixedLenVecPartnership2<sPairProfile> profiles;
  for (int side = 0; side < 2; ++side) {
    profiles[side] = DefaultPairProfiles().front().m_Profile;
    profiles[side].m_levels.mSetAll(0);
  }

  std::vector<sDealRecord> found;
  for (int number = 1; number < 200000 && static_cast<int>(found.size()) < kCollections * kChallengesEach; ++number) {
    CTableSupervisor t(sDealSpecification(0), 4, CFixedLenVecPlayer4<bool>(false), profiles, 0, 0, false,
                       CFixedLenVecPlayer4<bool>(false), false, nullptr);
    sTsHelperArrays exchange;
    sTableRequest deal;
    deal.m_Command = CV_NEXT_DEAL_SPECIFIED;
    deal.m_Deal = CDeal(number);
    deal.m_Seat = dealerOf(number);
    deal.m_VulnerableNS = vulnerableOf(number, 0);
    deal.m_VulnerableEW = vulnerableOf(number, 1);
    t.mDoCommand(deal, exchange);
    for (int guard = 0; guard < 80 && t.m_AuctionInProgress; ++guard) {
      sTableRequest step;
      step.m_Command = CV_STEP_FORWARD;
      t.mDoCommand(step, exchange);
    }
    if (t.m_AuctionInProgress || !isBlackwoodSlam(t)) continue;
    sDealRecord record;
    if (DealLibraryStoreDeal(record, t) != 0) continue;
    const int n = static_cast<int>(found.size()) + 1;
    // The library's fields hold 10 and 35 characters.
    record.mText(DEAL_TEXT_NAME) = "Slam " + std::to_string(n);
    record.mText(DEAL_TEXT_DESCRIPTION) = "Blackwood to slam, deal " + std::to_string(number);
    found.push_back(record);
  }
  if (static_cast<int>(found.size()) < kCollections * kChallengesEach) {
    std::fprintf(stderr, "only %zu challenges found\n", found.size());
    return 1;
  }

  std::ofstream list(folder + "chldgs.lis", std::ios::binary | std::ios::trunc);
  list << kCollections << "\r\n";
  for (int c = 0; c < kCollections; ++c) {
    const std::string file = "blackwood" + std::to_string(c + 1) + ".chl";
    std::filesystem::remove(folder + file, ec);
    for (int k = 0; k < kChallengesEach; ++k)
      if (DealLibraryAppendEntry(found[static_cast<size_t>(c * kChallengesEach + k)], folder + file) != 0) {
        std::fprintf(stderr, "cannot write %s\n", (folder + file).c_str());
        return 1;
      }
    list << "Blackwood Challenges, set " << (c + 1) << "\r\n" << file << "\r\n";
  }
  list.close();
  if (!list) {
    std::fprintf(stderr, "cannot write %schldgs.lis\n", folder.c_str());
    return 1;
  }
  return 0;
}
