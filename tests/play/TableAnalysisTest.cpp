// The supervisor's double-dummy analysis and par contract, with the real solver installed and
// with a stand-in solver that answers from a given tricks table.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "core/EngineClock.h"
#include "play/InstallDoubleDummySolver.h"
#include "table/TableSupervisor.h"
#include "tests/play/SolverFixtures.h"
#include "tests/table/TableTestSupport.h"

using namespace solver_fixtures;

namespace {

// Loads an ending into a table: the hands, the completed tricks counted, the current trick.
void LoadEnding(CTableSupervisor& t, const sEnding& e) {
  CFixedLenVecPlayer4<sHand> hands;
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) {
      hands[p].m_holdings[s] = e.hands[p][s];
      // LoadEnding fills both fields itself, so the lengths have to be counted from the same bits
      // as the holdings. ACE | KING, for example, has two bits set and gives length 2.
      hands[p].m_lengths[s] = CBruteForce::Count(e.hands[p][s]);
    }
  const int leader = (e.player - e.cardsInTrick + 4) % 4;
  // The opening lead comes from declarer's left, so the seat before the leader is made declarer:
  // leader 2 gives declarer (2 + 3) % 4 = 1. The ending's trump becomes the strain, with 4
  // standing for notrump.
  t.mLoadHandsAndContract(hands, sSpecifiedContract{(leader + 3) % 4, BID(1, e.trump), 0});
  // Play resumes in the middle of the hand, so the trick index, the cards in the trick, the turn
  // and the leader are written after the load, where they replace whatever it put there.
  t.m_TrickIndex = e.tricksPlayed;
  t.m_CardInTrick = e.cardsInTrick;
  t.m_SeatOnTurn = e.player;
  t.m_TrickLeaders[e.tricksPlayed] = leader;
  // w is the place in the trick of the card winning so far. With an empty trick it stays 0, and
  // the winner stored below is then the leader.
  int w = 0;
  for (int i = 0; i < e.cardsInTrick; ++i) {
    t.m_Plays(e.tricksPlayed, i) = sCard{e.trickSuit[i], e.trickCard[i]};
    // The play is stored before this read, so for the first card b is that same card and w stays
    // 0. A mask holds a single bit, so the larger mask is the higher rank.
    const sCard& b = t.m_Plays(e.tricksPlayed, w);
    if ((e.trickSuit[i] == b.m_suit && e.trickCard[i] > b.m_mask) || (e.trickSuit[i] == e.trump && b.m_suit != e.trump))
      w = i;
  }
  t.m_TrickWinner = (leader + w) % 4;
}

CTableSupervisor MakeTable() { return tabletest::makeTable(tabletest::TableArgs{}); }

}  // namespace

// Four results are checked on the same ending: the list of tricks per card, the set of optimal
// cards, the single best card and the claim count. One exchange object serves all 80 cases, so
// leftovers from an earlier call must not change a later result.
TEST(TableAnalysis, AgreesWithBruteForceOnEndings) {
  InstallDoubleDummySolver();
  CRandom rng(31337);
  sTsHelperArrays exchange;
  for (int d = 0; d < 80; ++d) {
    // Case 7, for example, has 1 + 3 = 4 tricks left, trump 2, one card already in the trick and
    // leader 3. The combinations repeat after 20 cases, so 80 cases give four different layouts of
    // cards for each.
    const int tricks = 1 + d % 4, trump = d % 5, inTrick = (d / 5) % 4;
    const sEnding e = RandomEnding(rng, tricks, inTrick, trump, d % 4);
    CTableSupervisor t = MakeTable();
    LoadEnding(t, e);

    // The truth, card by card, in the order the analysis lists them.
    sCard legal[13];
    int want[13];
    int n = 0, best = -1;
    // With nothing led, -1 keeps follow false and the whole hand is legal. Otherwise the other
    // suits are skipped as long as the seat still holds the suit led.
    const int led = inTrick ? e.trickSuit[0] : -1;
    const bool follow = led >= 0 && e.hands[e.player][led];
    for (int s = 0; s < 4; ++s) {
      if (follow && s != led) continue;
      // The lowest set bit is taken first, so cards run upwards within a suit and suits run from 0
      // to 3. The entry-by-entry comparison below depends on this order.
      for (int h = e.hands[e.player][s]; h; h &= h - 1) {
        legal[n] = sCard{s, h & -h};
        want[n] = TricksAfterCard(e, s, h & -h);
        best = std::max(best, want[n]);
        ++n;
      }
    }

    const CFixedLenVec13<sCardTricks> per = t.ComputeTricksPerCard(exchange);
    for (int i = 0; i < 13; ++i) {
      if (i < n) {
        EXPECT_EQ(per[i].m_suit, legal[i].m_suit) << "case " << d << " entry " << i;
        EXPECT_EQ(per[i].m_rank, legal[i].m_mask) << "case " << d << " entry " << i;
        EXPECT_EQ(per[i].m_tricks, want[i]) << "case " << d << " entry " << i;
      } else {
        // Unused entries carry suit 5, which is no real suit, and rank 0. A reader can find the
        // end of the list by them, since no separate count is returned.
        EXPECT_EQ(per[i].m_suit, 5) << "case " << d;
        EXPECT_EQ(per[i].m_rank, 0) << "case " << d;
      }
    }

    const sOptimalCards opt = t.ComputeOptimalCards(exchange);
    EXPECT_FALSE(opt.m_aborted);
    EXPECT_EQ(opt.m_maximum, best) << "case " << d;
    for (int i = 0; i < n; ++i) {
      const bool listed = (opt.m_cards.m_holdings[legal[i].m_suit] & legal[i].m_mask) != 0;
      // The comparison works in both directions: a card that reaches the maximum must be listed,
      // and a card that falls short must be absent. Ties therefore have to appear together.
      EXPECT_EQ(listed, want[i] == best) << "case " << d << " card " << i;
    }

    const sBestCard bc = t.ComputeDoubleDummyAnalysis(exchange);
    EXPECT_EQ(bc.m_tricks, best) << "case " << d;
    // If the returned card matches no legal one, got stays -1. That can't equal best, which is at
    // least 0, so an illegal card fails the check too.
    int got = -1;
    for (int i = 0; i < n; ++i)
      if (legal[i].m_suit == bc.m_suit && legal[i].m_mask == bc.m_rank) got = want[i];
    EXPECT_EQ(got, best) << "case " << d << ": the best card is legal and keeps the maximum";

    // A claim is counted by the same solver, for either side.
    const int side = PartnershipOf(e.player);
    EXPECT_EQ(t.ComputeClaimTricks(side, exchange), best) << "case " << d;
    // The two sides share the tricks left, and the current trick counts among them. With 4 left
    // and best at 3, the other side gets 1.
    EXPECT_EQ(t.ComputeClaimTricks(1 - side, exchange), tricks - best) << "case " << d;
  }
}

TEST(TableAnalysis, EmptyResultsWithoutPlay) {
  InstallDoubleDummySolver();
  CTableSupervisor t = MakeTable();
  sTsHelperArrays exchange;
  // The test means something only if a fresh table has no play running, so that is asserted before
  // the empty results are checked.
  ASSERT_FALSE(t.m_PlayInProgress);
  const sBestCard bc = t.ComputeDoubleDummyAnalysis(exchange);
  EXPECT_EQ(bc.m_suit, 5);
  EXPECT_EQ(bc.m_rank, 0);
  const sOptimalCards opt = t.ComputeOptimalCards(exchange);
  EXPECT_EQ(opt.m_maximum, 0);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(opt.m_cards.m_holdings[s], 0);
  const CFixedLenVec13<sCardTricks> per = t.ComputeTricksPerCard(exchange);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(per[i].m_suit, 5);
}

namespace {

// One whole suit per hand: North spades, East hearts, South diamonds, West clubs.
CDeal OneSuitEach() {
  CDeal d;
  const int suitOf[4] = {SPADES, HEARTS, DIAMONDS, CLUBS};
  // The 13 single-bit ranks go to each seat in its own suit, which makes a complete deal of 52
  // cards. RunPar relies on that when it removes one card to spoil the deal.
  for (int p = 0; p < 4; ++p)
    for (int r = 0; r < 13; ++r) d.mAddCard(p, sCard{suitOf[p], 1 << r});
  return d;
}

}  // namespace

TEST(TableAnalysis, StopRequestGivesMarkedEmptyResults) {
  InstallDoubleDummySolver();
  const auto deals = ReadTableFile(std::string(VIVAZE_SHARED_DATA_DIR) + "/dd-tables-100.txt");
  if (deals.empty()) GTEST_SKIP() << "no deal file in " << VIVAZE_SHARED_DATA_DIR;
  CDeal deal;
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s)
      for (int h = deals[1].hands[p][s]; h; h &= h - 1) deal.mAddCard(p, sCard{s, h & -h});
  CTableSupervisor t = MakeTable();
  t.mLoadDealAndContract(deal, sSpecifiedContract{SOUTH, BID(3, NOTRUMP), 0});
  t.m_Dealer = NORTH;
  sTsHelperArrays exchange;
  // The stop request arrives while the solver runs (at its first look at the clock).
  SetEngineClockForTesting([&exchange] {
    exchange.mRequestStop();
    return 0LL;
  });
  const sBestCard bc = t.ComputeDoubleDummyAnalysis(exchange);
  EXPECT_EQ(bc.m_suit, 5);
  EXPECT_EQ(bc.m_rank, 0);
  const sOptimalCards opt = t.ComputeOptimalCards(exchange);
  // A maximum of 0 could also be a true count, so m_aborted is what tells a stopped analysis from
  // a finished one.
  EXPECT_TRUE(opt.m_aborted);
  EXPECT_EQ(opt.m_maximum, 0);
  const CFixedLenVec13<sCardTricks> per = t.ComputeTricksPerCard(exchange);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(per[i].m_suit, 5);
  const sParContractResult par = t.mComputeParContract(exchange);
  EXPECT_EQ(par.m_parCall, sParContractResult::kNoResult);
  EXPECT_EQ(par.m_parDeclarer, 4);
  // The clock function refers to the local exchange object, so it has to be removed before this
  // test returns.
  SetEngineClockForTesting({});
}

TEST(TableAnalysis, ParOfOneSuitPerHandWithTheRealSolver) {
  InstallDoubleDummySolver();
  struct Case {
    int dealer, first, second;
  };
  // Both of North-South take all 13 tricks in spades; who is named first follows the dealer.
  const Case cases[] = {{NORTH, NORTH, SOUTH}, {WEST, NORTH, SOUTH}, {EAST, SOUTH, NORTH}, {SOUTH, SOUTH, NORTH}};
  for (const Case& c : cases) {
    CTableSupervisor t = MakeTable();
    // The loaded contract is 1NT although the expected par is 7S, which shows that par comes from
    // the cards and not from the contract on the table.
    t.mLoadDealAndContract(OneSuitEach(), sSpecifiedContract{NORTH, BID(1, NOTRUMP), 0});
    t.m_Dealer = c.dealer;
    sTsHelperArrays exchange;
    const sParContractResult r = t.mComputeParContract(exchange);
    EXPECT_EQ(r.m_parCall, BID(7, SPADES)) << "dealer " << c.dealer;
    EXPECT_EQ(r.m_parDoubled, 0);
    EXPECT_EQ(r.m_parTricks, 13);
    // Seven spades not vulnerable score 7 * 30 = 210 for the tricks, 300 for game and 1000 for the
    // grand slam. East-West score the same in 7H, but spades outrank hearts, and 7NT would take no
    // trick.
    EXPECT_EQ(r.m_parScore, 1510);
    EXPECT_EQ(r.m_parDeclarer, c.first) << "dealer " << c.dealer;
    EXPECT_EQ(r.m_parAlternativeDeclarer, c.second) << "dealer " << c.dealer;
    EXPECT_EQ(r.m_northSouthHighest.m_call, BID(7, SPADES));
    EXPECT_EQ(r.m_eastWestHighest.m_call, BID(7, HEARTS));
    EXPECT_EQ(r.m_eastWestHighest.m_score, 1510);
    // Rows are North, East, South, West and columns clubs to notrump. A side takes 13 tricks with
    // either of its own suits as trumps. In notrump the opening leader runs his 13 cards, so each
    // declarer takes 0.
    const int want[4][5] = {{0, 13, 0, 13, 0}, {13, 0, 13, 0, 0}, {0, 13, 0, 13, 0}, {13, 0, 13, 0, 0}};
    for (int d = 0; d < 4; ++d)
      for (int s = 0; s < 5; ++s) EXPECT_EQ(r.m_tricks[d][s], want[d][s]) << d << "/" << s;
  }
}

namespace {

// A stand-in solver: the declarer's tricks come from a table; it can stop after a number of runs.
struct sFakeTable {
  // Indexed by declarer and then strain, the order of m_tricks in the result.
  int tricks[4][5] = {};
  int runs = 0;
  // A negative value means that no run is stopped.
  int abortAfter = -1;
};

class CFakeSolver : public CDoubleDummySolver {
 public:
  explicit CFakeSolver(sFakeTable* t) : m_t(t) {}
  // A clone points to the same sFakeTable, so runs and abortAfter count across the original and
  // its clones. The solver doesn't own the table, which must outlive both.
  std::unique_ptr<CDoubleDummySolver> mClone() const override { return std::make_unique<CFakeSolver>(m_t); }
  sSolverResult mSolve(int, const sSolverPosition& p, const std::atomic<bool>*, int, int) override {
    const int player = p.m_playerToPlay, trump = p.m_trump;
    sSolverResult a;
    ++m_t->runs;
    // The run is counted before the test, so abortAfter = 6 lets six runs answer and stops the
    // seventh, which still adds to runs.
    if (m_t->abortAfter >= 0 && m_t->runs > m_t->abortAfter) {
      a.m_aborted = true;
      return a;
    }
    // The position has the opening leader to play, so declarer is the seat before him, and the
    // answer is the defenders' share. With East to lead and North making 10, the result is 13 - 10
    // = 3.
    a.m_tricks = 13 - m_t->tricks[(player + 3) % 4][trump];
    return a;
  }
  void mClearTable() override {}

 private:
  sFakeTable* m_t;
};

// Tricks per strain (clubs .. notrump) for both North and South, and for both East and West.
void SetSides(sFakeTable& f, const int ns[5], const int ew[5]) {
  for (int s = 0; s < 5; ++s) {
    f.tricks[NORTH][s] = f.tricks[SOUTH][s] = ns[s];
    f.tricks[EAST][s] = f.tricks[WEST][s] = ew[s];
  }
}

sParContractResult RunPar(sFakeTable& f, int dealer, bool nsVul = false, bool ewVul = false, bool validDeal = true) {
  // The factory refers to the caller's table, so the real solver is installed again before
  // returning. Otherwise later tests would build solvers on a table that no longer exists.
  SetDoubleDummySolverFactory([&f] { return std::make_unique<CFakeSolver>(&f); });
  CTableSupervisor t = MakeTable();
  CDeal deal = OneSuitEach();
  if (!validDeal) deal.mRemoveCard(NORTH, sCard{SPADES, ACE});
  t.mLoadDealAndContract(deal, sSpecifiedContract{NORTH, BID(1, NOTRUMP), 0});
  t.m_Dealer = dealer;
  t.m_Vulnerable[0] = nsVul;
  t.m_Vulnerable[1] = ewVul;
  sTsHelperArrays exchange;
  const sParContractResult r = t.mComputeParContract(exchange);
  InstallDoubleDummySolver();
  return r;
}

}  // namespace

TEST(ParContract, NothingMakes) {
  sFakeTable f;
  const int six[5] = {6, 6, 6, 6, 6};
  SetSides(f, six, six);
  const sParContractResult r = RunPar(f, NORTH);
  EXPECT_EQ(r.m_parCall, PASS);
  EXPECT_EQ(r.m_parScore, 0);
  EXPECT_EQ(r.m_parDeclarer, 4);
  EXPECT_EQ(r.m_parAlternativeDeclarer, 4);
  for (const sContractGroup* g : {&r.m_highestMaking, &r.m_bestScoring, &r.m_northSouthHighest, &r.m_eastWestBest}) {
    EXPECT_EQ(g->m_call, 0);
    EXPECT_EQ(g->m_firstDeclarer, 4);
    EXPECT_EQ(g->m_secondDeclarer, 4);
  }
  EXPECT_EQ(r.m_tricks[WEST][NOTRUMP], 6);
  // Four declarers times five strains, with one solver run for each pair.
  EXPECT_EQ(f.runs, 20);
}

TEST(ParContract, BestScoringContractBelowTheHighest) {
  struct Case {
    const char* what;
    int ns[5];
    TCall highest, best;
  };
  // Scores decide, not levels. In the first case 3D is worth 60 + 50 = 110 and 2NT 70 + 50 = 120.
  // In the third 5C gives 400, 4S 420 and 4NT 430.
  const Case cases[] = {
      {"3D with 8 notrump tricks: 2NT", {5, 9, 5, 5, 8}, BID(3, DIAMONDS), BID(2, NOTRUMP)},
      {"3D with 9 notrump tricks: already 3NT", {5, 9, 5, 5, 9}, BID(3, NOTRUMP), BID(3, NOTRUMP)},
      {"5C with 10 in notrump and spades: 4NT", {11, 5, 5, 10, 10}, BID(5, CLUBS), BID(4, NOTRUMP)},
      {"5C with 10 in hearts only: 4H", {11, 5, 10, 5, 5}, BID(5, CLUBS), BID(4, HEARTS)},
  };
  for (const Case& c : cases) {
    sFakeTable f;
    // With two tricks in each strain, even a one-level contract is five down, 1100 when doubled.
    // That is more than the scores in these cases, so no sacrifice disturbs the result.
    const int ew[5] = {2, 2, 2, 2, 2};
    SetSides(f, c.ns, ew);
    const sParContractResult r = RunPar(f, NORTH);
    EXPECT_EQ(r.m_northSouthHighest.m_call, c.highest) << c.what;
    EXPECT_EQ(r.m_northSouthBest.m_call, c.best) << c.what;
    EXPECT_EQ(r.m_parCall, c.best) << c.what;
    EXPECT_EQ(r.m_parDoubled, 0) << c.what;
    EXPECT_EQ(r.m_parDeclarer, NORTH) << c.what;
    EXPECT_EQ(r.m_parAlternativeDeclarer, SOUTH) << c.what;
  }
}

TEST(ParContract, Sacrifices) {
  struct Case {
    const char* what;
    int dealer;
    int ns[5], ew[5];
    TCall call;
    int doubled, tricks, score, declarer, alternative;
  };
  const Case cases[] = {
      // 4S makes 420; 5H doubled two down costs 300: East-West sacrifice, the first to speak.
      {"cheaper sacrifice", NORTH, {6, 6, 6, 10, 6}, {6, 6, 9, 6, 6}, BID(5, HEARTS), 1, 9, -300, EAST, WEST},
      {"sacrifice from the dealer's side",
       EAST,
       {6, 6, 6, 10, 6},
       {6, 6, 9, 6, 6},
       BID(5, HEARTS),
       1,
       9,
       -300,
       EAST,
       WEST},
      // Three down doubled costs 500, more than the 420 of 4S: no sacrifice.
      {"too expensive", NORTH, {6, 6, 6, 10, 6}, {6, 6, 8, 6, 6}, BID(4, SPADES), 0, 10, 420, NORTH, SOUTH},
  };
  for (const Case& c : cases) {
    sFakeTable f;
    SetSides(f, c.ns, c.ew);
    const sParContractResult r = RunPar(f, c.dealer);
    EXPECT_EQ(r.m_parCall, c.call) << c.what;
    EXPECT_EQ(r.m_parDoubled, c.doubled) << c.what;
    EXPECT_EQ(r.m_parTricks, c.tricks) << c.what;
    // The score is signed from the declaring side's view: 5H needs 11 tricks, and 9 means two down
    // doubled, hence -300 for East-West.
    EXPECT_EQ(r.m_parScore, c.score) << c.what;
    EXPECT_EQ(r.m_parDeclarer, c.declarer) << c.what;
    EXPECT_EQ(r.m_parAlternativeDeclarer, c.alternative) << c.what;
  }
}

TEST(ParContract, NoResultCases) {
  {
    sFakeTable f;
    const sParContractResult r = RunPar(f, 4);
    EXPECT_EQ(r.m_parCall, sParContractResult::kNoResult);
    EXPECT_EQ(f.runs, 0) << "no dealer: no solver run";
  }
  {
    sFakeTable f;
    const sParContractResult r = RunPar(f, NORTH, false, false, false);
    EXPECT_EQ(r.m_parCall, sParContractResult::kNoResult);
    EXPECT_EQ(f.runs, 0) << "51 cards: no solver run";
  }
  {
    sFakeTable f;
    const int ten[5] = {10, 10, 10, 10, 10};
    SetSides(f, ten, ten);
    // Six runs cover the four notrump declarers and two spade declarers, so the seventh, South in
    // spades, is the one stopped. Finished counts stay in m_tricks, -1 marks one not computed, and
    // no contract is derived from the partial table.
    f.abortAfter = 6;
    const sParContractResult r = RunPar(f, NORTH);
    EXPECT_EQ(r.m_parCall, sParContractResult::kNoResult);
    EXPECT_EQ(r.m_parDeclarer, 4);
    EXPECT_EQ(r.m_parScore, 0);
    EXPECT_EQ(r.m_tricks[WEST][NOTRUMP], 10) << "notrump was computed first";
    EXPECT_EQ(r.m_tricks[NORTH][SPADES], 10);
    EXPECT_EQ(r.m_tricks[SOUTH][SPADES], -1) << "the stop came before this run";
    EXPECT_EQ(r.m_highestMaking.m_call, 0);
  }
}
