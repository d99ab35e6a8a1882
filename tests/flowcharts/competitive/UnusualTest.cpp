// The chart after a two-suited overcall (Unusual): its applicability and the suits the overcall
// showed, what the answers and the two-suiter's rebids show, and the tree's table of hand and
// auction -> call, leaf and decision path, which reaches every node. North opens; East makes the
// two-suited overcall, West answers it, and East rebids.

#include <gtest/gtest.h>

#include "flowcharts/competitive/CompetitiveCharts.h"
#include "flowcharts/competitive/UnusualContext.h"
#include "tests/flowcharts/bench/AuctionCases.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

// Each pair names a convention slot and the value set in it, the form that With takes. The slot is
// independent of the other: a row can switch on both, one or none.
const std::pair<int, int> kMichaels{MICHAELS_CONVENTION, IS_ON};
const std::pair<int, int> kUnusualNT{UNUSUAL_NT_CONVENTION, IS_ON};
// Builds the setup that nearly all the rows share. The exceptions, in the applicability table,
// spell out their own With: an empty one, and one holding just the delayed two-suiters.
CaseSetup Two() { return With({kMichaels, kUnusualNT}); }

// One row: agreements and auction in, applicability and the two suits out. The player to act
// follows from the number of calls, North being the dealer: after three calls West answers, after
// five East rebids.
struct SuitsCase {
  const char* what;
  CaseSetup setup;
  const char* auction;
  bool applies;
  // Compared with the context's suits only when applies is true; the zeros in the other rows are
  // fillers, not an expected suit. Where both suits are known the lower one comes first: 2NT over
  // 1C gives diamonds, then hearts. After Michaels over a major the other major comes first and
  // kUnnamedMinor stands second, as the bid leaves the minor open.
  int first, second;
};

// Checks two things for a row: whether the chart applies, and which suits the context derives from
// the auction, without walking the tree. A colon after a call gives it a code explicitly. The row
// with only the delayed two-suiters needs this, since Michaels is off there. In the row with 75
// and 22 East is to act: his own 2H carries 75, his partner's later 2NT carries 22, and the later
// code decides the suits.
TEST(Unusual, AppliesAfterATwoSuitedOvercallAndNamesItsSuits) {
  // clang-format off
  const SuitsCase cases[] = {
      {"Michaels over 1H: spades and a minor", Two(), "1H 2H P", true, SPADES, kUnnamedMinor},
      {"Michaels over 1D: both majors, for the Michaels bidder", Two(), "1D 2D P 2H P", true, HEARTS, SPADES},
      {"Michaels over 1S: hearts and a minor", Two(), "1S 2S P", true, HEARTS, kUnnamedMinor},
      {"the Unusual notrump over 1S: the minors", Two(), "1S 2NT P", true, CLUBS, DIAMONDS},
      {"over 1C: diamonds and hearts", Two(), "1C 2NT P", true, DIAMONDS, HEARTS},
      {"over 1D: clubs and hearts", Two(), "1D 2NT P", true, CLUBS, HEARTS},
      {"the code 22 wins over 75 four calls back", Two(), "1H 2H:75 P 2NT:22 P", true, CLUBS, DIAMONDS},
      {"a natural overcall", Two(), "1H 2C P", false, 0, 0},
      {"none of the agreements: never", With({}), "1H 2H:75 P", false, 0, 0},
      {"only the delayed two-suiters", With({{DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS}}), "1H 2H:75 P", true, SPADES, kUnnamedMinor},
  };
  // clang-format on
  for (const SuitsCase& k : cases) {
    // A new bench for each row keeps the agreements and calls of one row out of the next.
    CChartBench bench;
    Apply(k.setup, bench);
    PlayAuction(bench, k.auction);
    // The hand is the same flat one without an honour in all the rows, so a different answer can
    // come only from the agreements and the auction.
    EXPECT_EQ(bench.Applies("Unusual", "432.432.5432.432"), k.applies) << k.what;
    // Where the chart does not apply there are no suits to derive, so the context is not built.
    if (!k.applies) continue;
    // The situation and the code list are declared before the context that is given them, so they
    // outlive it.
    auto situation = bench.Table().Situation("432.432.5432.432");
    std::vector<int> codes;
    UnusualContext c(*situation, &codes);
    // The suits are read after this call, which derives them from the situation; the constructor
    // alone is not relied on.
    c.mInitChartContext();
    EXPECT_EQ(c.m_firstSuit, k.first) << k.what;
    EXPECT_EQ(c.m_secondSuit, k.second) << k.what;
  }
  CChartBench one;
  Apply(Two(), one);
  // The code 22 is not enough by itself. Here it sits on North's opening, the only call, so the
  // player to act is an opponent of the one who made it, and the chart must stay out although both
  // agreements are on.
  PlayAuction(one, "2NT:22");
  EXPECT_FALSE(one.Applies("Unusual", "432.432.5432.432"));
}

// Each row gives a call and the reading expected of it: code and forcing mark before the bar,
// point and length ranges after it. The same call changes meaning with the auction, so rows come
// in groups. Preferring clubs promises two cards after a pass, three over a double and four when
// 3S forces it to 4C. After Michaels over 1H, East's 3S is weak with six spades after the 2NT ask,
// weak with five when 3H is passed round, and strong when West had already passed and North then
// bids 3H.
TEST(Unusual, WhatTheAnswersAndRebidsShow) {
  // clang-format off
  const std::vector<MeaningCase> cases = {
      // Answers to the Unusual notrump
      {"a preference at the three level", Two(), "1S 2NT P", "3C", "code 0 | C2-13 shows C"},
      {"the same preference over RHO's bid", Two(), "1S 2NT 3S", "4C", "code 0 | C4-13 shows C"},
      {"a three-level preference over RHO's double", Two(), "1S 2NT X", "3C", "code 0 | C3-13 shows C"},
      {"a pass leaves both minors short", Two(), "1S 2NT P", "P", "code 0 | C0-2 D0-2"},
      {"Blackwood", Two(), "1S 2NT P", "4NT", "code 14 desc 27 F | tp22-37 hcp19-37"},
      {"3NT", Two(), "1S 2NT P", "3NT", "code 8 | shows NT"},
      {"a third suit", Two(), "1H 2NT P", "3S", "code 0 | C0-2 D0-2 S7-13 shows S"},
      // Rebids after my Unusual notrump
      {"doubled, partner passed: a weak rescue", Two(), "1S 2NT X P P", "3C", "code 0 | tp0-12 hcp0-10 shows C"},
      {"doubled, partner passed: the redouble", Two(), "1S 2NT X P P", "XX", "code 0 | tp0-12 hcp0-10"},
      {"a third suit: a control, game forcing", Two(), "1S 2NT P 3C P", "3H", "code 0 GF | tp18-37 hcp19-37 Hfrc+"},
      {"a strong raise of partner's minor", Two(), "1S 2NT P 3C P", "4C", "code 0 GF | tp18-37 hcp16-37 shows C"},
      {"the other minor after partner's preference: six cards", Two(), "1S 2NT P 3C P", "3D", "code 0 GF | tp18-37 hcp16-37 D6-13 shows D"},
      {"a double: strength", Two(), "1S 2NT P 3C 3S", "X", "code 25 | tp18-37 hcp16-37"},
      {"a rebid over RHO's bid is weak", Two(), "1S 2NT P 3C 3S", "4D", "code 0 | tp0-12 hcp0-10 D6-13 shows D"},
      {"a pass when RHO passed", Two(), "1S 2NT P 3C P", "P", "code 0 | tp0-12 hcp0-10"},
      // Answers to Michaels
      {"2S over Michaels of 1H", Two(), "1H 2H P", "2S", "code 0 | S2-13 shows S"},
      {"3S, a jump", Two(), "1H 2H P", "3S", "code 0 | S4-13 shows S"},
      {"2H over 1D Michaels: a preference", Two(), "1D 2D P", "2H", "code 0 | H2-13 S0-2 shows H"},
      {"2NT over 1D Michaels is natural", Two(), "1D 2D P", "2NT", "code 0 | H0-2 S0-2 shows NT"},
      {"2NT asks for the minor", Two(), "1H 2H P", "2NT", "code 118 F | S0-2"},
      {"3NT with both minors", Two(), "1H 2H P", "3NT", "code 118 F | C4-13 D4-13 S0-2"},
      {"a pass: opener's suit long, the majors short", Two(), "1D 2D P", "P", "code 0 | D6-13 H0-2 S0-2"},
      {"a new suit", Two(), "1D 2D P", "3C", "code 0 | C6-13 H0-2 S0-2 shows C"},
      // Rebids after my Michaels
      {"the weak minor after the ask", Two(), "1H 2H P 2NT P", "3D", "code 0 | hcp0-10 D5-13 shows D"},
      {"the strong minor after the ask", Two(), "1H 2H P 2NT P", "4D", "code 0 GF | tp18-37 hcp16-37 D5-13 shows D"},
      {"opener's suit after the ask", Two(), "1H 2H P 2NT P", "3H", "code 0 GF | tp18-37 hcp16-37"},
      {"three spades after the ask: the weak six-card hand", Two(), "1H 2H P 2NT P", "3S", "code 0 | hcp0-10 S6-13 shows S"},
      {"four of a minor over RHO's bid after the ask", Two(), "1H 2H P 2NT 3H", "4C", "code 0 | hcp0-10 C6-13 shows C"},
      {"the penalty double", Two(), "1H 2H P 2S 3H", "X", "code 25 desc 8 | hcp16-37"},
      {"a pass", Two(), "1H 2H P 2S P", "P", "code 0 | hcp0-10"},
      {"Blackwood", Two(), "1H 2H P 2S P", "4NT", "code 14 desc 27 F | tp22-37 hcp16-37"},
      {"a redouble", Two(), "1H 2H X P P", "XX", "code 0 F | tp18-37 hcp16-37"},
      {"a new suit after partner's major, RHO silent", Two(), "1D 2D P 2H P", "3C", "code 0 GF | tp18-37 hcp16-37 C5-13 shows C"},
      {"a new suit after partner's major over RHO's bid", Two(), "1D 2D P 2H 3D", "3S", "code 0 | hcp0-10 S6-13 shows S"},
      {"partner and RHO passed", Two(), "1H 2H 3H P P", "3S", "code 0 | hcp0-10 S5-13 shows S"},
      {"partner passed over RHO's bid", Two(), "1H 2H P P 3H", "3S", "code 0 | tp15-37 hcp16-37 shows S"},
      {"a minor after partner's major game", Two(), "1D 2D P 4H P", "5C", "code 0 | tp18-37 hcp16-37 C5-13 shows C"},
      {"after partner's minor nothing more is said", Two(), "1H 2H P 3C P", "4D", "code 0 | shows D"},
  };
  // clang-format on
  CheckMeanings("Unusual", cases);
}

// The last column is the decision path, one letter for each question. The first separates Michaels
// (y) from the Unusual notrump, the second an answer (y) from a rebid. For Michaels rebids the
// third asks about RHO's bid and the fourth about weakness; for Unusual rebids these two are
// swapped, so ynyn is strong over a bid but nnyn is weak without one. The 19 rows cover all 16
// paths; the extra rows share a path and differ in the call the leaf picks, such as 4S with 6 HCP
// and 3S with 9.
const std::vector<TreeCase>& TreeCases() {
  // The rows copy this setup when the static table is first built; later calls return the same
  // table by reference.
  const CaseSetup two = Two();
  // clang-format off
  static const std::vector<TreeCase> cases = {
      // Answering Michaels
      {"both majors, more HCP in hearts, game values: 4H", two, "1D 2D P", "432.KQ3.A4.KJ432", "4H", "MichaelsNoIntFit", "yyny"},
      {"both majors, three hearts, weak: the cheapest", two, "1D 2D P", "J2.Q32.K432.Q432", "2H", "MichaelsNoIntFit", "yyny"},
      {"spades and a minor, no spade fit, three clubs: 2NT asks", two, "1H 2H P", "32.A432.KQ32.J32", "2NT", "MichaelsNoIntNoFit", "yynn"},
      {"over RHO's raise: four spades, a singleton, 6 HCP: game", two, "1C 2C 3C", "Q432.J32.5432.K", "4S", "MichaelsRespIntMajorFit", "yyyy"},
      {"over RHO's raise: four spades and 9 HCP: three", two, "1C 2C 3C", "K432.Q32.J432.K", "3S", "MichaelsRespIntMajorFit", "yyyy"},
      {"over RHO's raise: no spade fit, 3-3 minors: pass", two, "1H 2H 3H", "32.5432.Q32.K432", "P", "MichaelsRespIntNoMajorFit", "yyyn"},
      {"over RHO's raise: no spade fit, 5-4 minors: 3NT", two, "1H 2H 3H", "2.432.Q5432.K432", "3NT", "MichaelsRespIntNoMajorFit", "yyyn"},
      // The Michaels bidder's rebid
      {"after the ask, weak: the longer minor", two, "1H 2H P 2NT P", "KQJ32.2.QJ432.32", "3D", "MichaelsRebidWeakNoInt", "ynny"},
      {"after the ask, strong: four of the minor", two, "1H 2H P 2NT P", "AKQ32.2.A2.KQ432", "4C", "MichaelsRebidStrongNoInt", "ynnn"},
      {"over RHO's bid, weak, six cards in partner's suit", two, "1H 2H P 2S 3H", "KQJ432.2.QJ43.32", "3S", "MichaelsRebidWeakInt", "ynyy"},
      {"partner passed RHO's bid, strong: the long suit", two, "1H 2H P P 3H", "AKQJ2.2.AK432.32", "3S", "MichaelsRebidStrongInt", "ynyn"},
      // Answering the Unusual notrump
      {"three clubs, 7 HCP: 3C", two, "1S 2NT P", "K432.Q432.32.Q32", "3C", "UnusualFit", "nyny"},
      {"two of each minor, no HCP in them: clubs", two, "1S 2NT P", "KJ432.Q432.32.32", "3C", "UnusualNoFit", "nynn"},
      {"over RHO's bid: four diamonds, a singleton: 4D", two, "1H 2NT 3H", "K432.3.Q432.5432", "4D", "UnusualFit", "nyyy"},
      {"over RHO's bid: 3-3 minors, only eight together: pass", two, "1H 2NT 3H", "K432.432.Q32.432", "P", "Pass", "nyyn"},
      // The Unusual notrump bidder's rebid
      {"doubled and passed round: the longer minor, clubs on a tie", two, "1S 2NT X P P", "2.32.QJ432.QJ432", "3C", "RebidWeakNoInt", "nnyn"},
      {"over RHO's bid, six clubs after partner's clubs", two, "1S 2NT P 3C 3S", "2.32.KQ32.QJ5432", "4C", "RebidWeakInterference", "nnyy"},
      {"strong, five diamonds opposite partner's 3D", two, "1S 2NT P 3D P", "2.A2.AKJ32.KQ432", "4D", "RebidStrongNoInterference", "nnnn"},
      {"strong over RHO's bid: five of partner's minor", two, "1S 2NT P 3C 3S", "2.A2.AKJ32.KQ432", "5C", "RebidStrongInterference", "nnny"},
  };
  // clang-format on
  return cases;
}

TEST(Unusual, TheTreeReachesEveryNode) {
  const std::vector<sChartReport> reports = RunTreeCases("Unusual", TreeCases());
  // Comparing with an empty list makes a failure print the names of the nodes not reached. A node
  // added to the chart therefore needs a row above that leads to it.
  EXPECT_EQ(UnvisitedNodes("Unusual", UnusualChartShapes(), reports), std::vector<std::string>{});
}

}  // namespace

namespace {

// South holds a flat weak hand and passes.
TEST(UnusualAuction, TheTwoSuitedOvercallIsAnsweredAtLevelZero) {
  // The hands stand in the order North, East, South, West, and the chart list has one entry for
  // each call, passes included. Unusual makes just two calls in each auction, West's answer and
  // East's next call; after that Constr1 takes over. In the second auction the seventh call, 3S,
  // is South's, yet North declares because he named spades first.
  const std::vector<chart_bench::sAuctionCase> cases = {
      {"Michaels over 1D: the advancer bids game in hearts",
       {"A3.A3.AKJ98.T987", "KJ982.QJ982.2.32", "T76.T5.Q765.J654", "Q54.K764.T43.AKQ"},
       "1D 2D P 4H P P P", "Opening Overcall RespSuit Unusual OpenRbd Unusual Constr1", "4H W"},
      {"the Unusual notrump over 1S: the advancer picks clubs, the weak two-suiter passes",
       {"AKJ92.K32.Q32.32", "3.54.KJT98.KQT98", "T76.A876.754.J76", "Q854.QJT9.A6.A54"},
       "1S 2NT P 3C P P 3S P P P", "Opening Overcall RespSuit Unusual OpenRbd Unusual Constr1 Constr1 Constr1 Constr1", "3S N"},
  };
  // The same agreements as Two(), passed here as plain pairs next to the system.
  chart_bench::CheckAuctions(cases, STANDARD_AMERICAN, {{MICHAELS_CONVENTION, IS_ON}, {UNUSUAL_NT_CONVENTION, IS_ON}});
}

}  // namespace
