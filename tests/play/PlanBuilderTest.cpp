// The sure-trick plan: the declarer's all-tricks plan and the claim's cashing plan are one
// builder; its rules, its worked examples, its texts, and its soundness against the solver.

#include <gtest/gtest.h>

#include <vector>

#include "core/Ut.h"
#include "play/PlanBuilder.h"
#include "table/DoubleDummyHook.h"
#include "tests/play/CardPlayTestSupport.h"
#include "tests/play/PlaySituationFixture.h"

namespace {

using playtest::Hand;

std::vector<int> Kinds(const sPlanStepList& plan) {
  std::vector<int> kinds;
  for (int i = 0; i < plan.count; ++i) kinds.push_back(plan.steps[i].kind);
  return kinds;
}

// The opponents' cards: everything the two hands and the gone cards leave.
sHand Opponents(const sHand& a, const sHand& b, const int (&gone)[4]) {
  sHand o;
  for (int s = 0; s < 4; ++s) {
    o.m_holdings[s] = FULL_SUIT & ~(a.m_holdings[s] | b.m_holdings[s] | gone[s]);
    o.m_lengths[s] = CUt::mCardsHeld(o.m_holdings[s]);
  }
  return o;
}

// A table in play at the start of trick `tricks`: the hands given, every other card played in
// the earlier tricks (in any order), the contract and the seat on lead.
CTableSupervisor TableInPlay(const char* const (&hands)[4], int declarer, int strain, int tricks, int onLead) {
  tabletest::TableArgs a;
  a.humans = tabletest::allSeats(false);
  CTableSupervisor t = tabletest::makeTable(a);
  t.m_PlayInProgress = true;
  t.m_ContractStrain = strain;
  t.m_ContractCall = BID(4, strain);
  t.m_Declarer = declarer;
  t.m_Dummy = (declarer + 2) % 4;
  t.m_TrickIndex = tricks;
  t.m_CardInTrick = 0;
  t.m_SeatOnTurn = onLead;
  int held[4] = {0, 0, 0, 0};
  for (int seat = 0; seat < 4; ++seat) {
    t.m_CurrentDeal.mSetHand(seat, Hand(hands[seat]));
    for (int s = 0; s < 4; ++s) held[s] |= t.m_CurrentDeal.mHand(seat).m_holdings[s];
  }
  int k = 0;
  for (int s = 0; s < 4; ++s)
    for (int bit = 0; bit < 13; ++bit)
      if (!(held[s] & (1 << bit))) {
        t.m_Plays(k / 4, k % 4) = sCard{s, 1 << bit};
        ++k;
      }
  EXPECT_EQ(k, 4 * tricks);
  return t;
}

TEST(CashingPlan, DeclarersWorkedExample) {
  // Spades trumps, nine tricks done, South (declarer) on lead.
  const char* hands[4] = {"32.5.4.", "..AK.AK", "AK.AQ..", "Q.KJT.."};
  const CTableSupervisor t = TableInPlay(hands, SOUTH, SPADES, 9, SOUTH);
  sCashingPlan plan;
  ASSERT_EQ(ComputeCashingPlan(t, plan), SOUTH);
  EXPECT_EQ(Kinds(plan),
            (std::vector<int>{CP_CASH, CP_TRUMPS_KNOWN_DRAWN, CP_CASH, CP_CROSSRUFF, CP_RUFF, CP_DECLARER_ALL_TRUMP}));
  EXPECT_EQ(plan.steps[0].leadSuit, SPADES);
  EXPECT_EQ(plan.steps[0].leadCard, ACE);
  EXPECT_EQ(plan.steps[2].leadSuit, HEARTS);
  EXPECT_EQ(plan.steps[2].leadCard, ACE);
  EXPECT_EQ(plan.steps[4].leadCard, QUEEN);
  EXPECT_EQ(plan.steps[4].partnerSuit, SPADES);
  EXPECT_EQ(plan.steps[4].partnerCard, THREE);
  EXPECT_EQ(CashingPlanText(plan),
            "Cashing AS.  Then trumps are known to be drawn.  \nThen cashing AH.  Then crossruffing, as follows.  \n"
            "Ruffing QH with 3S.  Then declarer's hand is all trump.  \n");
}

TEST(CashingPlan, DefendersWorkedExample) {
  // Notrump, ten tricks done, West on lead.
  const char* hands[4] = {"3.65..", ".987..", "4.JT..", "A2.A.."};
  // Hands are written spades first: West holds spades A 2 and the heart ace.
  const CTableSupervisor t = TableInPlay(hands, SOUTH, NOTRUMP, 10, WEST);
  sCashingPlan plan;
  ASSERT_EQ(ComputeCashingPlan(t, plan), WEST);
  EXPECT_EQ(Kinds(plan), (std::vector<int>{CP_CASH_SUIT, CP_HAND_GOOD}));
  EXPECT_EQ(plan.steps[0].leadSuit, SPADES);
  EXPECT_EQ(CashingPlanText(plan), "Cashing spades, from highest to lowest.  Then my hand is good.  \n");
}

TEST(CashingPlan, NoPlanWhereTheEntryRulesRefuseOne) {
  const char* hands[4] = {"32.5.4.", "..AK.AK", "AK.AQ..", "Q.KJT.."};
  sCashingPlan plan;
  {
    CTableSupervisor t = TableInPlay(hands, SOUTH, SPADES, 9, SOUTH);
    t.m_Human[SOUTH] = true;
    EXPECT_EQ(ComputeCashingPlan(t, plan), 4);
    EXPECT_EQ(plan.count, 0);
  }
  {
    CTableSupervisor t = TableInPlay(hands, SOUTH, SPADES, 9, NORTH);
    t.m_Human[SOUTH] = true;
    EXPECT_EQ(ComputeCashingPlan(t, plan), 4);
  }
  {
    CTableSupervisor t = TableInPlay(hands, SOUTH, SPADES, 9, SOUTH);
    t.m_CardInTrick = 1;
    EXPECT_EQ(ComputeCashingPlan(t, plan), 4);
  }
  {
    const char* last[4] = {"3...", "...A", "A...", "..A."};
    const CTableSupervisor t = TableInPlay(last, SOUTH, SPADES, 12, SOUTH);
    EXPECT_EQ(ComputeCashingPlan(t, plan), 4);
  }
}

struct PlanCase {
  const char* name;
  const char* declarer;  // the declarer's and dummy's remaining cards
  const char* dummy;
  const char* opponents;  // the two opponents' cards, pooled
  int trump;
  bool found;
  std::vector<int> kinds;
};

TEST(AllTricksPlan, RulesOfTheBuilder) {
  const std::vector<PlanCase> cases = {
      {"notrump cashes without trump markers",
       "AK.AK..",
       "32.32..",
       "QJ.QJ..",
       NOTRUMP,
       true,
       {PS_CASH, PS_CASH, PS_CASH, PS_CASH}},
      {"trumps drawn and the leader all trumps",
       "AKQ2...",
       "..5432.",
       "..AKQJ.AKQJ",
       SPADES,
       true,
       {PS_TRUMPS_DRAWN, PS_DECLARER_ALL_TRUMPS}},
      {"no trump above the opponents'", "32.AK..", "54.QJ..", "KQ.T9..", SPADES, false, {}},
      {"A K Q over two trumps: the second cash draws them",
       "AKQ.A..",
       "32.2..",
       "JT.KQ..",
       SPADES,
       true,
       {PS_CASH, PS_CASH, PS_TRUMPS_NOW_DRAWN, PS_CASH, PS_DECLARER_ALL_TRUMPS}},
      // One ruff in dummy, then declarer's two trumps take the rest.
      {"crossruff with no side suit in both hands",
       "A2.3..",
       "K3..4.",
       "..AK.AK",
       SPADES,
       true,
       {PS_TRUMPS_DRAWN, PS_CROSSRUFF, PS_RUFF, PS_DECLARER_ALL_TRUMPS}},
  };
  for (const PlanCase& c : cases) {
    const sHand decl = Hand(c.declarer);
    const sHand dummy = Hand(c.dummy);
    const sHand opp = Hand(c.opponents);
    int left = 0;
    for (int s = 0; s < 4; ++s) left += decl.m_lengths[s];
    sPlanStepList plan;
    const bool found = ComputeAllTricksPlan(decl, dummy, opp, 13 - left, SOUTH, SOUTH, c.trump, plan, false, 5, 0);
    EXPECT_EQ(found, c.found) << c.name;
    if (c.found)
      EXPECT_EQ(Kinds(plan), c.kinds) << c.name;
    else
      EXPECT_EQ(plan.count, 0) << c.name;
  }
}

TEST(AllTricksPlan, ACardAlreadyLedComesFirstWithThePartnersCard) {
  // North (dummy) led the heart 2; declarer South holds A K of hearts and the spade ace.
  const sHand decl = Hand("A.AK..");
  const sHand dummy = Hand("2.2..");
  const int gone[4] = {FULL_SUIT, FULL_SUIT, 0x1FFF & ~(ACE | KING | DEUCE | QUEEN), FULL_SUIT & ~(ACE | DEUCE | KING)};
  const sHand opp = Opponents(decl, dummy, gone);
  sPlanStepList plan;
  ASSERT_TRUE(ComputeAllTricksPlan(decl, dummy, opp, 11, NORTH, SOUTH, NOTRUMP, plan, true, HEARTS, DEUCE));
  ASSERT_GT(plan.count, 0);
  EXPECT_EQ(plan.steps[0].leadSuit, HEARTS);
  EXPECT_EQ(plan.steps[0].leadCard, DEUCE);
  EXPECT_GT(plan.steps[0].partnerCard, 0);
}

// Tables in play with the engines: at every trick start with the declaring side or a defender
// on lead, a plan found must take every remaining trick against the solver, and the declarer's
// card choice builds the same plan as the claim from the same position.
TEST(AllTricksPlan, NeverCountsATrickTheDefenceCanTake) {
  playtest::InstallEngines();
  std::unique_ptr<CDoubleDummySolver> solver = MakeDoubleDummySolver();
  ASSERT_TRUE(solver);
  int checked = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    tabletest::TableArgs a;
    a.humans = tabletest::allSeats(false);
    CTableSupervisor t = tabletest::makeTable(a);
    tabletest::Driver d{t};
    d.dealHands(CDeal(seed), seed % 4);
    d.contract(seed % 4, BID(1 + seed % 4, seed % 5));
    for (int guard = 0; guard < 60 && t.m_PlayInProgress && t.mGetNextCommand() != CV_SCORE_THIS_DEAL; ++guard) {
      if (t.m_CardInTrick == 0 && t.m_TrickIndex < 12) {
        sCashingPlan plan;
        const int seat = ComputeCashingPlan(t, plan);
        if (seat != 4) {
          sSolverPosition position;
          int(&gone)[4] = position.m_gone;
          for (int p = 0; p < 4; ++p)
            for (int s = 0; s < 4; ++s) position.m_hands[p][s] = t.m_CurrentDeal.mHand(p).m_holdings[s];
          for (int tr = 0; tr < t.m_TrickIndex; ++tr)
            for (int i = 0; i < 4; ++i) gone[t.m_Plays(tr, i).m_suit] |= t.m_Plays(tr, i).m_mask;
          position.m_playerToPlay = t.m_SeatOnTurn;
          position.m_trump = t.m_ContractStrain;
          position.m_tricksPlayed = t.m_TrickIndex;
          solver->mClearTable();
          const sSolverResult r = solver->mSolve(100000, position, nullptr, 0, 13 - t.m_TrickIndex);
          ASSERT_FALSE(r.m_aborted);
          EXPECT_EQ(r.m_tricks, 13 - t.m_TrickIndex)
              << "deal " << seed << " trick " << t.m_TrickIndex << ": " << CashingPlanText(plan);
          ++checked;
          if (seat == t.m_Declarer) {
            const sHand decl = t.m_CurrentDeal.mGetHand(t.m_Declarer);
            const sHand dummy = t.m_CurrentDeal.mGetHand(t.m_Dummy);
            sPlanStepList same;
            ASSERT_TRUE(ComputeAllTricksPlan(decl, dummy, Opponents(decl, dummy, gone), t.m_TrickIndex, t.m_SeatOnTurn,
                                             t.m_Declarer, t.m_ContractStrain, same, false, 5, 0));
            ASSERT_EQ(Kinds(same), Kinds(plan)) << "deal " << seed;
            for (int i = 0; i < plan.count; ++i) {
              EXPECT_EQ(same.steps[i].leadSuit, plan.steps[i].leadSuit);
              EXPECT_EQ(same.steps[i].leadCard, plan.steps[i].leadCard);
            }
          }
        }
      }
      d.command(CV_STEP_FORWARD);
    }
  }
  EXPECT_GT(checked, 20);
}

}  // namespace
