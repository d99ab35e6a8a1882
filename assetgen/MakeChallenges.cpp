// Build-time tool: writes the Vivaze Challenges collections into the program's "viruz" folder.
// Each challenge is a deal on which four computer players, playing the program's default
// convention card with immediate answers, North-South reach a slam through Blackwood (4NT); their auction
// is stored as the challenge's par auction, and the challenge's commentary, read after the play,
// gives the verdict: the par auction and contract and what our players took with it. The list
// file "chldgs.lis" names the collections.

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
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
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

const char* const kSeats[4] = {"North", "East", "South", "West"};

std::string contractName(TCall contract) {
  static const char* const strains[5] = {"Clubs", "Diamonds", "Hearts", "Spades", "Notrump"};
  return std::to_string(BID_LEVEL(contract)) + " " + strains[BID_STRAIN(contract)];
}

// What the player reads after the play: the par auction with its Blackwood question and answer,
// the par contract and the tricks it needs, and what our own players took with it.
std::string verdictText(const CTableSupervisor& t, int tricksTaken) {
  std::string auction, question, answer;
  for (int i = 0; i < t.m_CallCount; ++i) {
    const TCall c = t.mGetCallArray(i);
    auction += (i ? " " : "") + DealCallText(c);
    if (question.empty() && c == BID(4, NOTRUMP) && (t.m_Dealer + i) % 2 == 0) {
      question = kSeats[(t.m_Dealer + i) % 4];
      if (i + 2 < t.m_CallCount) answer = DealCallText(t.mGetCallArray(i + 2));
    }
  }
  const std::string contract = contractName(t.m_ContractCall) + " by " + kSeats[t.m_Declarer];
  const int needed = BID_LEVEL(t.m_ContractCall) + 6;
  std::string text = "Par auction, " + std::string(kSeats[t.m_Dealer]) + " deals: " + auction + ". " + question +
                     " asks for aces with 4NT (Blackwood) and the " + answer +
                     " answer tells how many partner holds. The par contract is " + contract + ": " +
                     std::to_string(needed) + " tricks make it. Played by our computer players it took " +
                     std::to_string(tricksTaken) + (tricksTaken >= needed ? " tricks: made." : " tricks: down.");
  return text;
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
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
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
    // The par contract played out by the four computer players, for the verdict.
    for (int guard = 0; guard < 400 && t.mGetState() >= START_OF_CARDPLAY && t.mGetState() < END_OF_CARDPLAY;
         ++guard) {
      sTableRequest step;
      step.m_Command = CV_STEP_FORWARD;
      t.mDoCommand(step, exchange);
    }
    if (t.mGetState() != END_OF_CARDPLAY) continue;
    const int n = static_cast<int>(found.size()) + 1;
    // The library's fields hold 10, 35 and 540 characters.
    record.mText(DEAL_TEXT_NAME) = "Slam " + std::to_string(n);
    record.mText(DEAL_TEXT_DESCRIPTION) = "Blackwood to slam, deal " + std::to_string(number);
    record.mText(DEAL_TEXT_COMMENTARY) = verdictText(t, t.m_TricksWon[t.m_Declarer % 2]);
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
