// The four opening charts as a group: registration with their keys, sound graphs, and the tables
// of hands that walk the La Majeure Cinquième, Forum D and Acol trees through every leaf.

#include <gtest/gtest.h>

#include "bidding/ComputeChart.h"
#include "flowcharts/openings/OpeningCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/openings/OpeningTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};
const std::pair<int, int> kBenjamin{TWO_LEVEL_OPENINGS, BENJAMIN};
const std::pair<int, int> kFlannery{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION};
const std::pair<int, int> kMiniRoman{ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_ROMAN};
const std::pair<int, int> kMulti{ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI};
const std::pair<int, int> kMultiRoman{ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI_ROMAN};
const std::pair<int, int> kGambling{THREE_NT_OPENING, GAMBLING_3NT_CONVENTION};
const std::pair<int, int> kNamyats{NAMYATS_BIDS, IS_ON};
const std::pair<int, int> kRange15to17{ONE_NT_OPENING_RANGE, ONE_NT_15_17};
const std::pair<int, int> k2NT20to21{TWO_NT_OPENING_RANGE, TWO_NT_20_21};

struct TreeCase {
  const char* what;
  OpeningSetup setup;
  const char* hand;  // spades first
  const char* call;
  const char* path;
};

void WalkEveryCase(const char* chartId, const std::vector<ChartNodeShape>& shapes, const TreeCase* begin,
                   const TreeCase* end) {
  CVisitedNodes seen;
  SetChartNodeObserver(&seen);
  for (const TreeCase* c = begin; c != end; ++c) {
    const ChartResult r = RunOpeningChart(chartId, c->setup, c->hand);
    EXPECT_EQ(CallText(r.call), c->call) << c->what << " (" << c->hand << ")";
    EXPECT_EQ(r.path, c->path) << c->what << " (" << c->hand << ")";
  }
  SetChartNodeObserver(nullptr);
  for (const ChartNodeShape& n : shapes)
    if (n.kind != ChartNodeKind::kDecision) EXPECT_TRUE(seen.mSeen(chartId, std::string(n.name))) << n.name;
}

}  // namespace

TEST(OpeningCharts, RegisterWithTheirKeysAndSoundGraphs) {
  RegisterOpeningCharts();
  RegisterOpeningCharts();  // a second call adds nothing
  struct Keys { const char* id; int priority; int displayKey; const char* title; std::size_t nodes; };
  const Keys keys[] = {
      {"Opening", 21000, 0, "Deciding on an Opening Bid", 41},
      {"AOpening", 22000, 1000, "Deciding on an Opening Bid (Acol)", 36},
      {"LOpening", 23000, 2000, "Deciding on an Opening Bid (La Majeure Cinquième)", 35},
      {"FOpening", 24000, 3000, "Deciding on an Opening Bid (Forum D)", 34},
  };
  const std::vector<ChartNodeShape>* shapes[] = {&OpeningChartShapes(), &OpeningAcolChartShapes(),
                                                 &OpeningMajeureCinquiemeChartShapes(), &OpeningForumDChartShapes()};
  for (std::size_t i = 0; i < 4; ++i) {
    CComputeChart* chart = CComputeChart::mFind(keys[i].id);
    ASSERT_NE(chart, nullptr) << keys[i].id;
    EXPECT_EQ(chart->mGetPriority(), keys[i].priority);
    EXPECT_EQ(chart->mGetDisplayKey(), keys[i].displayKey);
    EXPECT_EQ(chart->mGetTitle(), keys[i].title);
    EXPECT_TRUE(chart->mCheckGraph().empty()) << keys[i].id << ": " << chart->mCheckGraph().front();
    EXPECT_EQ(shapes[i]->size(), keys[i].nodes) << keys[i].id;
    int found = 0;
    for (CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority())
      if (c->mGetName() == keys[i].id) ++found;
    EXPECT_EQ(found, 1) << keys[i].id;
  }
  EXPECT_TRUE(CheckRegisteredCharts({"Opening", "AOpening", "LOpening", "FOpening"}).empty());
}

TEST(OpeningCharts, EachSystemHasExactlyOneOpeningChart) {
  struct Case { int system; const char* chart; };
  const Case cases[] = {{STANDARD_AMERICAN, "Opening"}, {TWO_OVER_ONE, "Opening"}, {SAYC, "Opening"},
                        {MOSCITO, "Opening"},           {ACOL, "AOpening"},       {LA_MAJEURE, "LOpening"},
                        {FORUM_D, "FOpening"}};
  for (const Case& c : cases)
    for (const char* id : {"Opening", "AOpening", "LOpening", "FOpening"}) {
      EXPECT_EQ(OpeningChartApplies(id, {c.system}, {"P"}), std::string(id) == c.chart) << id << " for " << c.system;
      EXPECT_FALSE(OpeningChartApplies(id, {c.system}, {"P", "1H"})) << id << " after an opening";
    }
}

// ---------------------------------------------------------------------------------------------
// La Majeure Cinquième

namespace {

const TreeCase kMajeure[] = {
  {"balanced 15", {9, {kRange15to17}}, "KQ4.A32.KJ54.Q32", "1NT", "y"},
  {"14 HCP with J-10 twice counts 15", {9, {kRange15to17}}, "KJT.A32.QJT4.K32", "1NT", "y"},
  {"14 HCP with J-10 once stays 14", {9, {kRange15to17}}, "KJ3.A32.QJT4.K32", "1D", "nnnnnnnnnny"},
  {"balanced 22", {9, {}}, "AK32.KQ3.AQ4.KJ2", "2NT", "ny"},
  {"seven clubs to A-K-Q-J", {9, {}}, "84.732.5.AKQJ643", "3NT", "nny"},
  {"Namyats", {9, {kNamyats}}, "AKQJ8743.K2.32.4", "4D", "nnny"},
  {"Benjamin weak two in spades", {9, {kBenjamin}}, "KQJ843.32.432.32", "2S", "nnnnyy"},
  {"Benjamin game force", {9, {kBenjamin}}, "AKQ2.AK3.KQ4.AJ2", "2D", "nnnnyny"},
  {"Benjamin 2C, balanced above the 2NT range", {9, {kBenjamin, k2NT20to21}}, "AK32.KQ3.AQ4.KJ2", "2C", "nnnnynny"},
  {"Benjamin, a five-card major", {9, {kBenjamin}}, "AKJ54.K3.Q82.976", "1S", "nnnnynnnnny"},
  {"weak twos, strong 2C", {9, {kWeakTwos}}, "AKQJ743.AK2.3.A2", "2C", "nnnnnyy"},
  {"weak twos, fourth-seat two-bid", {9, {kWeakTwos}, 3}, "32.AKJ432.K32.32", "2H", "nnnnnyny"},
  {"weak twos, Flannery", {9, {kWeakTwos, kFlannery}}, "KQ32.AJ954.K2.43", "2D", "nnnnnynny"},
  {"weak twos, Mini-Roman", {9, {kWeakTwos, kMiniRoman}}, "KQ43.A432.KJ43.2", "2D", "nnnnnynnny"},
  {"weak twos, a five-card major", {9, {kWeakTwos}}, "AKJ54.K3.Q82.976", "1S", "nnnnnynnnnnny"},
  {"strong twos, 2C", {9, {}}, "AKQ2.AK3.KQ4.AJ2", "2C", "nnnnnny"},
  {"strong two in spades", {9, {}}, "AKQJ743.K32.3.A2", "2S", "nnnnnnny"},
  {"eight hearts to K-Q-J", {9, {}}, "2.KQJ87432.432.2", "4H", "nnnnnnnny"},
  {"seven spades, three-level preempt", {9, {}}, "KQJ8743.32.432.2", "3S", "nnnnnnnnnyy"},
  {"seven spades, too strong to preempt", {9, {}}, "AKQ8743.K2.32.32", "1S", "nnnnnnnnnyny"},
  {"weak two at the end of the tree", {9, {kWeakTwos}}, "KQJ843.32.432.32", "2S", "nnnnnynnnnnnnyy"},
  {"nothing, strong twos", {9, {}}, "5432.432.432.32", "P", "nnnnnnnnnnnn"},
  {"nothing, weak twos", {9, {kWeakTwos}}, "5432.432.432.32", "P", "nnnnnynnnnnnnyn"},
};

}  // namespace

TEST(OpeningMajeureCinquiemeTree, EachCaseTakesItsPath) {
  WalkEveryCase("LOpening", OpeningMajeureCinquiemeChartShapes(), std::begin(kMajeure), std::end(kMajeure));
}

// ---------------------------------------------------------------------------------------------
// Forum D

namespace {

const TreeCase kForumD[] = {
  {"Flannery first", {12, {kFlannery}}, "KQ32.AJ954.K2.43", "2D", "y"},
  {"Mini-Roman", {12, {kMiniRoman}}, "KQ43.A432.KJ43.2", "2D", "ny"},
  {"balanced 15", {12, {kRange15to17}}, "KQ4.A32.KJ54.Q32", "1NT", "nny"},
  {"balanced 22", {12, {}}, "AK32.KQ3.AQ4.KJ2", "2NT", "nnny"},
  {"Gambling 3NT", {12, {kGambling}}, "84.732.5.AKQ8643", "3NT", "nnnny"},
  {"balanced 26", {12, {}}, "AKQ2.AK3.KQ4.AJ2", "3NT", "nnnnny"},
  {"Namyats", {12, {kNamyats}}, "AKQJ8743.K2.32.4", "4D", "nnnnnny"},
  {"weak twos, strong 2C", {12, {kWeakTwos}}, "AKQJ743.AK2.3.A2", "2C", "nnnnnnnyy"},
  {"weak twos, fourth-seat two-bid", {12, {kWeakTwos}, 3}, "32.AKJ432.K32.32", "2H", "nnnnnnnyny"},
  {"Benjamin 2D, a strong major one-suiter", {12, {kBenjamin}}, "AKQJ743.AK2.3.A2", "2D", "nnnnnnnnyy"},
  {"Benjamin 2C, balanced 26", {12, {kBenjamin}}, "AKQ2.AK3.KQ4.AJ2", "2C", "nnnnnnnnyny"},
  {"Benjamin, a five-card major", {12, {kBenjamin}}, "AKJ54.K3.Q82.976", "1S", "nnnnnnnnynnnyy"},
  {"strong twos, balanced 28", {12, {}}, "AKQ2.AKQ.KQ4.AJ2", "2C", "nnnnnnnnny"},
  {"strong two in spades", {12, {}}, "AKQJ743.K32.3.A2", "2S", "nnnnnnnnnny"},
  {"four-four minors", {12, {}}, "K32.A2.KJ32.Q432", "1D", "nnnnnnnnnnnyn"},
  {"weak two in spades", {12, {kWeakTwos}}, "KQJ843.32.432.32", "2S", "nnnnnnnynnny"},
  {"weak two too poor at riskiness -2", {12, {kWeakTwos}, 0, Vul::None, 0, -2}, "J98432.K32.432.2", "P", "nnnnnnnynnny"},
  {"nine clubs in fourth seat, nine tricks", {12, {}, 3, Vul::None, -1}, "2.32.2.AKQJT8743", "3C", "nnnnnnnnnnnnnyy"},
  {"seven spades, six tricks", {12, {}}, "KQJ8743.32.432.2", "4S", "nnnnnnnnnnnnnyn"},
  {"nothing", {12, {}}, "5432.432.432.32", "P", "nnnnnnnnnnnnnn"},
};

}  // namespace

TEST(OpeningForumDTree, EachCaseTakesItsPath) {
  WalkEveryCase("FOpening", OpeningForumDChartShapes(), std::begin(kForumD), std::end(kForumD));
}

// ---------------------------------------------------------------------------------------------
// Acol

namespace {

const TreeCase kAcol[] = {
  {"balanced 15", {8, {kRange15to17}}, "KQ4.A32.KJ54.Q32", "1NT", "y"},
  {"balanced 22", {8, {}}, "AK32.KQ3.AQ4.KJ2", "2NT", "ny"},
  {"balanced 26", {8, {}}, "AKQ2.AK3.KQ4.AJ2", "3NT", "nny"},
  {"Multi-Roman 4-4-4-1 of 18", {8, {kMultiRoman}}, "AKQ3.KQ43.KJ43.2", "2D", "nnny"},
  {"Namyats", {8, {kNamyats}}, "AKQJ8743.K2.32.4", "4D", "nnnny"},
  {"Benjamin weak two in spades", {8, {kBenjamin}}, "KQJ843.32.432.32", "2S", "nnnnnyy"},
  {"Benjamin game force, balanced 28", {8, {kBenjamin}}, "AKQ2.AKQ.KQ4.AJ2", "2D", "nnnnnyny"},
  {"Benjamin 2C, eight tricks in spades", {8, {kBenjamin}}, "AKQJ743.K32.3.A2", "2C", "nnnnnynny"},
  {"Benjamin, a five-card major", {8, {kBenjamin}}, "AKJ54.K3.Q82.976", "1S", "nnnnnynnny"},
  {"weak twos, strong 2C", {8, {kWeakTwos}}, "AKQJ743.AK2.3.A2", "2C", "nnnnnnyy"},
  {"weak twos, fourth-seat two-bid", {8, {kWeakTwos}, 3}, "32.AKJ432.K32.32", "2H", "nnnnnnyny"},
  {"weak twos, Flannery", {8, {kWeakTwos, kFlannery}}, "KQ32.AJ954.K2.43", "2D", "nnnnnnynny"},
  {"weak twos, Mini-Roman", {8, {kWeakTwos, kMiniRoman}}, "KQ43.A432.KJ43.2", "2D", "nnnnnnynnny"},
  {"strong twos, balanced 28", {8, {}}, "AKQ2.AKQ.KQ4.AJ2", "2C", "nnnnnnny"},
  {"strong two in spades", {8, {}}, "AKQJ743.K32.3.A2", "2S", "nnnnnnnny"},
  {"strong clubs go through 2D with Multi", {8, {kMulti}}, "3.K32.A2.AKQJ743", "2D", "nnnnnnnny"},
  {"four-four in the majors", {8, {}}, "KQ32.AJ32.K32.32", "1H", "nnnnnnnnny"},
  {"seven spades in fourth seat, six tricks", {8, {}, 3}, "KQJ8743.32.432.2", "P", "nnnnnnnnnnyy"},
  {"nine clubs in fourth seat, nine tricks", {8, {}, 3, Vul::None, -1}, "2.32.2.AKQJT8743", "3C", "nnnnnnnnnnyy"},
  {"seven spades, six tricks", {8, {}}, "KQJ8743.32.432.2", "4S", "nnnnnnnnnnyn"},
  {"Multi with a weak two in spades", {8, {kMulti}}, "KQJ843.32.432.32", "2D", "nnnnnnnnnnny"},
  {"weak two at the end of the tree", {8, {kWeakTwos}}, "KQJ843.32.432.32", "2S", "nnnnnnynnnnnnnyy"},
  {"nothing", {8, {}}, "5432.432.432.32", "P", "nnnnnnnnnnnnn"},
};

}  // namespace

TEST(OpeningAcolTree, EachCaseTakesItsPath) {
  WalkEveryCase("AOpening", OpeningAcolChartShapes(), std::begin(kAcol), std::end(kAcol));
}
