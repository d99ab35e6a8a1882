// The chart for my rebid after partner's answer to Stayman (Stayman): its applicability, what
// each rebid shows, the tree's table of hand and auction -> call, leaf and decision path (every
// node reached), and its two judged nodes at bidding level 1. North opens 1NT (15-17), South bids
// 2C, North answers; South is on turn. Every call is interpreted through the registries.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Deal.h"
#include "flowcharts/conventions/ConventionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/AuctionCases.h"
#include "tests/flowcharts/bench/ChartBench.h"

using namespace ConvSlot;
using namespace ConvValue;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

using TConventions = std::vector<std::pair<int, int>>;

struct Agreements {
  int system = STANDARD_AMERICAN;
  TConventions conv = {};
  int level = 0;
};
Agreements Sa(TConventions conv = {}) { return Agreements{STANDARD_AMERICAN, std::move(conv)}; }
const std::pair<int, int> kSmolen{SMOLEN, IS_ON};
const std::pair<int, int> kExtended{RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN};

void Prepare(CChartBench& bench, const Agreements& s, const char* auction) {
  bench.System(s.system).Convention(ONE_NT_OPENING_RANGE, ONE_NT_15_17);
  for (const auto& [slot, value] : s.conv) bench.Convention(slot, value);
  for (int p = 0; p < 2; ++p) bench.Profile(p).m_levels.m_biddingLevel = s.level;
  bench.Auction(auction);
}

TEST(Stayman, AppliesThreeCallsAfterMyStayman) {
  struct Case {
    const char* what;
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {"partner's 2D answer", "1NT P 2C P 2D P", true},
      {"partner's 2H answer over RHO's overcall", "1NT P 2C P 2H 3C", true},
      {"partner has not answered yet", "1NT P 2C P", false},
      {"a natural 2C overcall of partner's 1NT", "1NT 2C P P", false},
  };
  for (const Case& k : cases) {
    CChartBench bench;
    Prepare(bench, Sa(), k.auction);
    EXPECT_EQ(bench.Applies("Stayman", "K432.Q432.32.432"), k.applies) << k.what;
  }
}

struct MeaningCase {
  const char* what;
  Agreements setup;
  const char* auction;
  const char* call;
  const char* record;
};

TEST(Stayman, WhatTheRebidShows) {
  const Agreements smolen = Sa({kSmolen});
  const Agreements ext = Sa({kExtended});
  const Agreements extSmolen = Sa({kExtended, kSmolen});
  // Opposite 15-17 partner has shown 15 or more total points (p = 15).
  // clang-format off
  const MeaningCase cases[] = {
      {"Smolen 3H: five spades, four hearts", smolen, "1NT P 2C P 2D P", "3H", "code 59 desc 88 A | tp11-37 H4-13 S5-13 shows S"},
      {"Smolen 3S: five hearts", smolen, "1NT P 2C P 2D P", "3S", "code 59 desc 88 A | tp11-37 H5-13 S4-13 shows H"},
      {"Smolen after Extended Stayman's 2NT", extSmolen, "1NT P 2C P 2NT P", "3H", "code 59 desc 88 A | tp11-37 H4-13 S5-13 shows S"},
      {"not Smolen over RHO's 3H", smolen, "1NT P 2C P 2D 3H", "3S", "code 2 | hcp11-37 S5-13 shows S"},
      {"Extended Stayman: Pass of 2H shows the fit", ext, "1NT P 2C P 2H P", "P", "code 0 | tp0-8 H4-13 shows H"},
      {"Extended Stayman: Pass over RHO's bid", ext, "1NT P 2C P 2H 3C", "P", "code 0 | any"},
      {"Extended Stayman: 3S natural", ext, "1NT P 2C P 2H P", "3S", "code 0 | hcp11-37 S5-13 shows S"},
      {"Extended Stayman: 4H, the fit", ext, "1NT P 2C P 2H P", "4H", "code 0 | tp9-37 H4-13 shows H"},
      {"Pass of 2D", Sa(), "1NT P 2C P 2D P", "P", "code 0 | hcp0-7"},
      {"2NT invites, promising the other major", Sa(), "1NT P 2C P 2H P", "2NT", "code 8 | tp0-11 hcp8-9 H0-3 S4-13"},
      {"3C: five clubs, game forcing", Sa(), "1NT P 2C P 2H P", "3C", "code 2 GF | hcp10-37 C5-13 H0-3 shows C"},
      {"3D: five diamonds", Sa(), "1NT P 2C P 2D P", "3D", "code 2 GF | hcp10-37 D5-13 shows D"},
      {"3C in La Majeure", Agreements{LA_MAJEURE}, "1NT P 2C P 2D P", "3C", "code 2 | tp17-37 C4-13 shows C"},
      {"3NT after 2S: four hearts", Sa(), "1NT P 2C P 2S P", "3NT", "code 8 | hcp10-37 H4-13 S0-3"},
      {"4C: Gerber", Sa(), "1NT P 2C P 2D P", "4C", "code 16 desc 16 | any"},
      {"4NT", Sa(), "1NT P 2C P 2D P", "4NT", "code 8 | hcp16-37"},
      {"5NT needs more than 6NT", Sa(), "1NT P 2C P 2D P", "5NT", "code 8 | hcp20-37"},
      {"6NT", Sa(), "1NT P 2C P 2D P", "6NT", "code 8 | hcp18-37"},
      {"7NT", Sa(), "1NT P 2C P 2D P", "7NT", "code 8 | hcp22-37"},
      {"a double carries no description", Sa(), "1NT P 2C P 2D 2H", "X", "code 0 | none"},
      {"2H after 2D: five hearts, four spades, invitational", Sa(), "1NT P 2C P 2D P", "2H", "code 0 | tp8-11 hcp0-9 H5-13 S4-13 shows H shows S"},
      {"2S after 2D: five spades, four hearts, invitational", Sa(), "1NT P 2C P 2D P", "2S", "code 0 | tp8-11 hcp0-9 H4-4 S5-13 shows H shows S"},
      {"3H after 2D: natural, game values", Sa(), "1NT P 2C P 2D P", "3H", "code 2 | hcp11-37 H5-13 shows H"},
      {"Forum D: the cheapest major", Agreements{FORUM_D}, "1NT P 2C P 2D P", "2S", "code 0 | tp8-9 hcp8-37 S5-5"},
      {"Forum D: the jump", Agreements{FORUM_D}, "1NT P 2C P 2D P", "3S", "code 0 GF | tp10-37 hcp10-37 H4-4 S5-5"},
  };
  // clang-format on
  for (const MeaningCase& k : cases) {
    CChartBench bench;
    Prepare(bench, k.setup, k.auction);
    const CEngineCallInfo r = bench.InterpretWith("Stayman", chart_bench::CallOf(k.call));
    std::string d = chart_bench::Described(r);
    if (r.mAlternatives().empty()) d += " | none";
    EXPECT_EQ(d, k.record) << k.what;
  }
}

// A La Majeure jump into a new suit is read by the constructive chart.
TEST(Stayman, ALaMajeureJumpIntoANewSuitIsReadConstructively) {
  CChartBench bench;
  Prepare(bench, Agreements{LA_MAJEURE}, "1NT P 2C P 2H P");
  const TCall call = chart_bench::CallOf("3S");
  EXPECT_EQ(chart_bench::Described(bench.InterpretWith("Stayman", call)),
            chart_bench::Described(bench.InterpretWith("Constr1", call)));
}

struct TreeCase {
  const char* what;
  Agreements setup;
  const char* auction;
  const char* hand;
  const char* call;
  const char* leaf;  // "Chart/Node"
  const char* path;  // through the switched-to chart too
};

std::vector<sChartReport> RunTreeCases(const std::vector<TreeCase>& cases) {
  std::vector<sChartReport> reports;
  for (const TreeCase& k : cases) {
    CChartBench bench;
    Prepare(bench, k.setup, k.auction);
    const sChartReport r = bench.Run("Stayman", k.hand);
    EXPECT_TRUE(r.applies) << k.what;
    EXPECT_EQ(r.mCallText(), k.call) << k.what;
    EXPECT_EQ(r.mLeaf(), k.leaf) << k.what;
    EXPECT_EQ(r.path, k.path) << k.what;
    std::string trace = "flowchart Stayman\n";
    for (const std::string& v : r.visited) trace += v.substr(v.find('/') + 1) + "\n";
    EXPECT_EQ(r.trace, trace) << k.what;
    reports.push_back(r);
  }
  return reports;
}

const std::vector<TreeCase>& TreeCases() {
  const Agreements smolen = Sa({kSmolen});
  const Agreements ext = Sa({kExtended});
  const Agreements fd{FORUM_D};
  const char* const d2 = "1NT P 2C P 2D P";
  // clang-format off
  static const std::vector<TreeCase> cases = {
      {"Smolen: four hearts and six spades", smolen, d2, "AQ5432.KJ32.32.2", "3H", "Stayman/BidSmolen", "y"},
      {"La Majeure: the new minor with slam values", Agreements{LA_MAJEURE}, d2, "A32.K32.KQ2.AK32", "3C", "Stayman/BidNewMinor", "ny"},
      {"Smolen played, six weak spades: 2S", smolen, d2, "KQ5432.32.432.32", "2S", "Stayman/StaymanRebidSmolen1", "nnyy"},
      {"Extended Stayman: the heart fit, weak: pass", ext, "1NT P 2C P 2H P", "K432.Q432.32.432", "P", "Stayman/ExtendedStaymanFit", "nnyny"},
      {"a heart fit: the constructive chart signs off", Sa(), "1NT P 2C P 2H P", "K432.Q432.32.432", "P", "Constr1/MajorSignOff", "nnynnnnnnnnnynnn"},
      {"Forum D, 2D: five spades and four hearts, weak", fd, d2, "KQ432.J432.32.32", "2S", "Stayman/ForumD2DFiveCard", "nnnyyy"},
      {"Forum D, 2H: five spades", fd, "1NT P 2C P 2H P", "KQ432.J32.432.32", "2S", "Stayman/ForumD2MFiveCard", "nnnyny"},
      {"Forum D, 2D: no five-card major, invitational", fd, d2, "K432.Q432.32.Q32", "2NT", "Stayman/Medium", "nnnyynn"},
      {"weak with five spades: 2S", Sa(), d2, "Q5432.J432.32.32", "2S", "Stayman/WeakMajor", "nnnnyy"},
      {"weak, three diamonds: pass", Sa(), d2, "J432.Q432.432.32", "P", "Stayman/Weak2", "nnnnyn"},
      {"eight points: the invitation", Sa(), d2, "K432.Q432.K32.32", "2NT", "Stayman/Medium", "nnnnnn"},
      {"game values and six clubs", Sa(), d2, "K32.Q32.2.AQJ432", "3C", "Stayman/BidThreeOfAMinor", "nnnnnyy"},
      {"17 HCP: the quantitative 4NT", Sa(), d2, "AK32.K32.KQ2.Q32", "4NT", "Stayman/QuorHighNotrump", "nnnnnyny"},
      {"13 HCP: 3NT", Sa(), d2, "K32.KQ32.K32.Q32", "3NT", "Stayman/Strong", "nnnnnynn"},
  };
  // clang-format on
  return cases;
}

TEST(Stayman, TheTreeReachesEveryNode) {
  const std::vector<sChartReport> reports = RunTreeCases(TreeCases());
  std::set<std::string> seen;
  for (const sChartReport& r : reports) seen.insert(r.visited.begin(), r.visited.end());
  std::vector<std::string> missing;
  for (const ChartNodeShape& n : StaymanChartShapes())
    if (!seen.count("Stayman/" + std::string(n.name))) missing.push_back(std::string(n.name));
  EXPECT_EQ(missing, std::vector<std::string>{});
}

// The judged nodes at bidding level 1: the game decision between 2NT and 3NT with partner at his
// minimum, and the slam try's two judgements with partner in either half of his range (the
// latest shown: the upper half).
TEST(Stayman, TheJudgedNodesHandTheirCandidatesToTheJudge) {
  chart_bench::CFixedJudging judging;
  struct Case {
    const char* what;
    const char* hand;
    std::vector<std::string> candidates;
  };
  const Case cases[] = {
      {"nine points: 2NT or 3NT", "K432.Q432.K32.Q2", {"2NT", "3NT"}},
      {"seventeen points: 3NT or 6NT", "AK32.K32.KQ2.Q32", {"3NT", "6NT"}},
  };
  for (const Case& k : cases) {
    CChartBench bench;
    Agreements s = Sa();
    s.level = 1;
    Prepare(bench, s, "1NT P 2C P 2D P");
    bench.Run("Stayman", k.hand);
    int seat = -1;
    EXPECT_EQ(chart_bench::LatestCandidates(bench, &seat), k.candidates) << k.what;
    EXPECT_EQ(seat, SOUTH) << k.what;
  }
}

}  // namespace

namespace {

// East and West hold flat weak hands and pass.
TEST(StaymanAuction, TheStaymanBidderRebidsAtLevelZero) {
  const std::vector<chart_bench::sAuctionCase> cases = {
      {"2D denies a major: 3NT",
       {"AQ3.KJ4.K982.Q43", "JT9.T98.AQJ.J976", "K542.AQ73.765.K8", "876.652.T43.AT52"},
       "1NT P 2C P 2D P 3NT P P P", "Opening Overcall RespNT Solo Convresp Solo Stayman Solo Constr1 Solo", "3NT N"},
      // Two spades over 2D invite with five spades and four hearts (a weak hand bids 2S at
      // once): the opener with a maximum and three spades does not pass it, and the responder
      // bids the game over his raise.
      {"2S invites: a maximum with three spades raises, and the game is bid",
       {"AQ4.KQ3.AQ54.432", "T82.T75.J86.AJ97", "KJ753.J842.92.K6", "96.A96.KT73.QT85"},
       "1NT P 2C P 2D P 2S P 3S P 4S P P P",
       "Opening Overcall RespNT Solo Convresp Solo Stayman Solo Constr1 Solo Constr1 Solo Constr1 Solo", "4S S"},
  };
  chart_bench::CheckAuctions(cases, STANDARD_AMERICAN, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}});
}

}  // namespace

namespace {

// The rebids whose interpretation may leave out the hand that made them, and why.
const std::map<std::string, std::string>& ReviewedMisfits() {
  // The tree decides strength by total points or by the partnership's total, the meanings by HCP
  // against partner's minimum.
  static const std::string kByPoints = "game values by total points; the meaning asks the HCP of game";
  static const std::string kGarbage = "two of a major after 2D reads as the 5-4 (or 4-5) invitation";
  static const std::map<std::string, std::string> reviewed = {
      {"Stayman/BidThreeOfAMinor", kByPoints},
      {"Stayman/Strong", kByPoints},
      {"Stayman/ExtendedStaymanFit", "the tree stays at two below a combined 26 TP; the two-level major caps at 23 - p"},
      {"Stayman/ForumD2DFiveCard", "two of the five-card major below a combined 25 at any strength, read as 23 - p to 24 - p"},
      {"Stayman/ForumD2MFiveCard", "the cheapest five-card major at any strength, read as 23 - p to 24 - p"},
      {"Stayman/Medium", "the invitational three of a long minor reads as the game-forcing 3C or 3D"},
      {"Stayman/StaymanRebidSmolen1", "two of a six-card major at any strength below game; " + kGarbage},
      {"Stayman/WeakMajor", "any five-card major signs off; " + kGarbage},
      {"Stayman/Weak2", "2NT out of partner's 2D with fewer than three diamonds at any weakness reads as the 2NT invitation"},
      // Hands with a fit or a six-card major go on by the constructive chart; their calls are read
      // by this chart's meanings.
      {"Constr1/BidMajorGame", kByPoints},
      {"Constr1/MajorGamePoss2", kByPoints},
      {"Constr1/SplinterBid", kByPoints},
      // With a fit and slam values the rebid goes on by the slam chart's Gerber; the common
      // inferences read every non-forcing bid as denying support, and they spare Blackwood's
      // code but not Gerber's.
      {"Slam/4C", "Gerber with a fit; the denial of support spares Blackwood's code, not Gerber's"},
      {"Constr1/MajorSignOff", "the constructive sign-off in a six-card major; " + kGarbage},
      {"Constr1/ThreeLevelRaiseA", "the constructive bid in a six-card major; " + kGarbage},
  };
  return reviewed;
}

// Over random deals, the interpretation of every rebid the chart computes admits the hand that
// made it, except at the reviewed leaves.
TEST(StaymanFit, TheRebidsFitTheirMeaning) {
  const Agreements setups[] = {Sa(), Sa({kSmolen}), Sa({kExtended}), Agreements{FORUM_D}, Agreements{LA_MAJEURE}};
  for (const Agreements& s : setups)
    for (const char* auction : {"1NT P 2C P 2D P", "1NT P 2C P 2H P", "1NT P 2C P 2S P", "1NT P 2C P 2NT P"}) {
      CChartBench bench;
      Prepare(bench, s, auction);
      for (int i = 0; i < 60; ++i) {
        const CDeal deal(3000 + i);
        const std::string hand = chart_bench::HandText(deal.mHand(bench.SeatOnTurn()));
        const sChartReport r = bench.Run("Stayman", hand);
        if (!r.applies || r.misfit.empty() || ReviewedMisfits().count(r.mLeaf())) continue;
        ADD_FAILURE() << r.mLeaf() << ": " << auction << " / " << hand << ": " << r.mCallText() << " (" << r.misfit
                      << ")";
      }
    }
}

}  // namespace
