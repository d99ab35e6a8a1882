// Double-dummy analysis of the position in play and the par contract of the deal. Both use the
// table's own solver, reached through table/DoubleDummyHook.h; all searches run on copies of
// the position, so the table itself is not changed (beyond the solver's stored bounds).

#include <algorithm>

#include "table/EveryCardTricks.h"
#include "table/Scoring.h"
#include "table/TableSupervisor.h"

namespace {

// About 2 hours 47 minutes, in effect no limit; it also caps the caller's budget in the claim
// count.
constexpr int kNoLimitMs = 10000000;

// h & -h keeps the lowest set bit: 20 (binary 10100) gives 4, and 0 gives 0.
int LowestBit(int h) { return h & -h; }

// Score of a contract result for the declaring side.
int DeclarerScore(int declarer, int level, int strain, int tricks, int doubled, bool nsVul, bool ewVul) {
  if (level == 0) return 0;
  const int ns = ComputeContractScore(declarer, level, strain, tricks, doubled, nsVul, ewVul);
  return declarer % 2 == 0 ? ns : -ns;
}

}  // namespace

namespace {

// The legal cards of the seat on turn, suits clubs first and each from its lowest card up.
int LegalCards(const sSolverPosition& p, sCard* out) {
  int n = 0;
  const int seat = p.m_playerToPlay;
  const int led = p.m_cardsInTrick > 0 ? p.m_trick[0].m_suit : -1;
  const bool follow = led >= 0 && p.m_hands[seat][led] != 0;
  for (int s = 0; s < 4; ++s) {
    if (follow && s != led) continue;
    for (int h = p.m_hands[seat][s]; h; h &= h - 1) out[n++] = sCard{s, LowestBit(h)};
  }
  return n;
}

// The position after the seat to play plays c, when c ends the trick: the trick's cards go out
// of play and the trick's winner leads to the next one.
sSolverPosition AfterTrick(const sSolverPosition& p, const sCard& c, int winner) {
  sSolverPosition q = p;
  q.m_hands[p.m_playerToPlay][c.m_suit] &= ~c.m_mask;
  // The earlier cards of the trick left their hands when they were played, so here they only need
  // adding to m_gone.
  for (int i = 0; i < p.m_cardsInTrick; ++i) q.m_gone[p.m_trick[i].m_suit] |= p.m_trick[i].m_mask;
  q.m_gone[c.m_suit] |= c.m_mask;
  q.m_playerToPlay = winner;
  q.m_tricksPlayed = p.m_tricksPlayed + 1;
  q.m_cardsInTrick = 0;
  return q;
}

// The position after the seat to play plays c inside the trick.
sSolverPosition InTrick(const sSolverPosition& p, const sCard& c) {
  sSolverPosition q = p;
  q.m_hands[p.m_playerToPlay][c.m_suit] &= ~c.m_mask;
  q.m_trick[p.m_cardsInTrick] = c;
  q.m_cardsInTrick = p.m_cardsInTrick + 1;
  q.m_playerToPlay = (p.m_playerToPlay + 1) % 4;
  return q;
}

}  // namespace

// Builds the solver position from the table (held cards, completed tricks, current trick) and
// makes sure the solver exists. Returns null when no solver is installed.
static std::unique_ptr<CDoubleDummySolver> SolverOf(const CTableSupervisor& t) {
  const TEngineBundle engines = t.mEngineBundle();
  return engines->m_Solver ? engines->m_Solver() : nullptr;
}

// p must come in fresh, since cards are only ever added to m_gone. The solver is made once and
// then kept by the table.
static CDoubleDummySolver* PrepareSolver(CTableSupervisor& t, sSolverPosition& p) {
  if (!t.m_DoubleDummySolver) t.m_DoubleDummySolver = CClonedPtr<CDoubleDummySolver>(SolverOf(t));
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) p.m_hands[seat][s] = t.m_CurrentDeal.mHand(seat).m_holdings[s];
  for (int tr = 0; tr < t.m_TrickIndex && tr < 13; ++tr)
    for (int i = 0; i < 4; ++i) {
      const sCard c = t.m_Plays(tr, i);
      if (c.m_suit >= 0 && c.m_suit < 4) p.m_gone[c.m_suit] |= c.m_mask;
    }
  for (int i = 0; i < t.m_CardInTrick && i < 3; ++i) p.m_trick[i] = t.m_Plays(t.m_TrickIndex, i);
  p.m_playerToPlay = t.m_SeatOnTurn;
  p.m_trump = t.m_ContractStrain;
  p.m_tricksPlayed = t.m_TrickIndex;
  p.m_cardsInTrick = t.m_CardInTrick;
  // Stored bounds hold for one trump strain only. m_SolverTrump starts at 5, so the first suit
  // contract clears the table too.
  if (t.m_DoubleDummySolver && t.m_ContractStrain != t.m_SolverTrump) {
    t.m_DoubleDummySolver->mClearTable();
    t.m_SolverTrump = t.m_ContractStrain;
  }
  return t.m_DoubleDummySolver.get();
}

sBestCard CTableSupervisor::ComputeDoubleDummyAnalysis(sTsHelperArrays& exchange) {
  exchange.mReset();
  sBestCard none;
  if (!m_PlayInProgress) return none;
  sSolverPosition p;
  CDoubleDummySolver* solver = PrepareSolver(*this, p);
  if (!solver) return none;
  // The window spans all possible results: after 5 complete tricks it runs from 0 to 8.
  const sSolverResult r = solver->mSolve(kNoLimitMs, p, &exchange.m_StopRequested, 0, 13 - m_TrickIndex);
  if (r.m_aborted) return none;
  sBestCard best;
  best.m_suit = r.m_suit;
  best.m_rank = r.m_rank;
  best.m_tricks = r.m_tricks;
  return best;
}

// The exchange is not reset here, so a stop request raised earlier still reaches the solver.
// tricks is written only on success.
bool CTableSupervisor::mCountRemainingTricksDoubleDummy(long long budgetMs, sTsHelperArrays& exchange, int& tricks) {
  if (!m_PlayInProgress) return false;
  sSolverPosition p;
  CDoubleDummySolver* solver = PrepareSolver(*this, p);
  if (!solver) return false;
  const int limit = budgetMs > kNoLimitMs ? kNoLimitMs : static_cast<int>(budgetMs);
  const sSolverResult r = solver->mSolve(limit, p, &exchange.m_StopRequested, 0, 13 - m_TrickIndex);
  if (r.m_aborted) return false;
  tricks = r.m_tricks;
  return true;
}

// A full search gives the maximum T and one card that reaches it. Each other legal card is then
// tried with a window one trick wide, which only has to tell whether the result still matches T.
sOptimalCards CTableSupervisor::ComputeOptimalCards(sTsHelperArrays& exchange) {
  exchange.mReset();
  sOptimalCards result;
  if (!m_PlayInProgress) return result;
  sSolverPosition p;
  CDoubleDummySolver* solver = PrepareSolver(*this, p);
  if (!solver) return result;
  const std::atomic<bool>* stop = &exchange.m_StopRequested;
  const int n = m_TrickIndex, k = m_CardInTrick, seat = m_SeatOnTurn, trump = m_ContractStrain;
  const sSolverResult r = solver->mSolve(kNoLimitMs, p, stop, 0, 13 - n);
  if (r.m_aborted) {
    result.m_aborted = true;
    return result;
  }
  const int T = r.m_tricks;
  auto mark = [&result](const sCard& c) {
    result.m_cards.m_holdings[c.m_suit] |= c.m_mask;
    result.m_cards.m_lengths[c.m_suit] += 1;
  };
  mark(sCard{r.m_suit, r.m_rank});

  sCard legal[13];
  const int count = LegalCards(p, legal);
  auto fail = [&result]() {
    // Cards marked so far stay in the result, so a caller must test m_aborted before using them.
    result.m_maximum = 0;
    result.m_aborted = true;
  };

  // The fourth card ends the trick, so its winner is known without a search and the position
  // starts at the next lead.
  if (k == 3) {
    const int leader = m_TrickLeaders[n];
    // m_TrickWinner is a seat; the subtraction turns it into a place in the trick. Leader 3 and
    // winner 1 give (1 - 3 + 4) % 4 = 2.
    const sCard win = p.m_trick[(m_TrickWinner - leader + 4) % 4];
    for (int i = 0; i < count; ++i) {
      const sCard c = legal[i];
      if (c.m_suit == r.m_suit && c.m_mask == r.m_rank) continue;
      const bool wins = (c.m_suit == win.m_suit && c.m_mask > win.m_mask) || (c.m_suit == trump && win.m_suit != trump);
      bool optimal = false;
      bool aborted = false;
      if (wins || m_TrickWinner % 2 == seat % 2) {
        // The own side wins this trick and leads, so T - 1 more are needed. With T = 6 the window
        // is 4 to 5 and only 5 passes; with T = 1 nothing more is needed. T is at least 1 here,
        // because the trick itself counts.
        if (T == 1) {
          optimal = true;
        } else {
          const sSolverResult a =
              solver->mSolve(kNoLimitMs, AfterTrick(p, c, wins ? seat : m_TrickWinner), stop, T - 2, T - 1);
          aborted = a.m_aborted;
          optimal = a.m_tricks == T - 1;
        }
      } else if (n + T != 13) {
        // The opponents win and lead, with 12 - n tricks left, and may get no more than 12 - (n +
        // T): with n = 5 and T = 6 that is 1. If n + T is 13, every remaining trick is needed, so
        // losing this one rules the card out.
        const sSolverResult a =
            solver->mSolve(kNoLimitMs, AfterTrick(p, c, m_TrickWinner), stop, 12 - (n + T), 13 - (n + T));
        aborted = a.m_aborted;
        optimal = a.m_tricks == 12 - (n + T);
      }
      if (aborted) {
        fail();
        return result;
      }
      if (optimal) mark(c);
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const sCard c = legal[i];
      if (c.m_suit == r.m_suit && c.m_mask == r.m_rank) continue;
      if (T == 0) {
        mark(c);
        continue;
      }
      // The next seat is an opponent, so the result counts for the other side, current trick
      // included. With n = 5 and T = 6, eight tricks remain and the opponents' share must be 2; a
      // 3 means the card gives a trick away.
      const sSolverResult a = solver->mSolve(kNoLimitMs, InTrick(p, c), stop, 13 - (n + T), 14 - (n + T));
      if (a.m_aborted) {
        fail();
        return result;
      }
      if (a.m_tricks == 13 - (n + T)) mark(c);
    }
  }
  result.m_maximum = T;
  return result;
}

CFixedLenVec13<sCardTricks> CTableSupervisor::ComputeTricksPerCard(sTsHelperArrays& exchange) {
  exchange.mReset();
  CFixedLenVec13<sCardTricks> table;
  if (!m_PlayInProgress) return table;
  sSolverPosition p;
  CDoubleDummySolver* solver = PrepareSolver(*this, p);
  if (!solver) return table;
  const std::atomic<bool>* stop = &exchange.m_StopRequested;
  sCardTricks cards[13];
  const int count = SolveEveryCard(
      p, [solver, stop](const sSolverPosition& q, int lower, int upper) {
        return solver->mSolve(kNoLimitMs, q, stop, lower, upper);
      },
      cards);
  if (count < 0) return table;  // all entries empty
  for (int i = 0; i < count; ++i) table[i] = cards[i];
  return table;
}

namespace {

// The two differ when a lower contract scores more; a side that makes nothing leaves both at call
// 0.
struct sSideSummary {
  sContractGroup highest;
  sContractGroup best;
};

int CallLevel(TCall c) { return c >> 4; }
int CallStrain(TCall c) { return c & 15; }

// Reads the tricks table through a reference, so the table must be filled before use and the
// result must outlive this object. The caller may go on writing the other fields meanwhile.
class CParSearch {
 public:
  CParSearch(const sParContractResult& r, int dealer, bool nsVul, bool ewVul)
      : m_r(r), m_dealer(dealer), m_nsVul(nsVul), m_ewVul(ewVul) {}

  int Tricks(int seat, int strain) const { return m_r.m_tricks[seat][strain]; }
  int Score(int decl, int level, int strain, int tricks, int doubled) const {
    return DeclarerScore(decl, level, strain, tricks, doubled, m_nsVul, m_ewVul);
  }
  int SeatFromDealer(int i) const { return (m_dealer + i) % 4; }

  // Highest making and best scoring contract of the side of `first` (North or East).
  sSideSummary Summarise(int first) const {
    const int second = first + 2;
    sSideSummary out;
    TCall h = 0;
    for (int s = 0; s < 5; ++s) {
      const int t = std::max(Tricks(first, s), Tricks(second, s));
      // Nine tricks in notrump give level 3. Calls compare as numbers, in bidding order.
      if (t >= 7) h = std::max(h, BID(t - 6, s));
    }
    if (h == 0) return out;
    TCall b = h;
    // Two notrump with 8 tricks scores 120, more than the 110 for three of a minor.
    if ((h == 48 || h == 49) && std::max(Tricks(first, 4), Tricks(second, 4)) == 8) b = 36;
    if (h == 64 || h == 65 || h == 80 || h == 81) {
      // One level below four or five of a minor, notrump, spades or hearts score more: 3NT is
      // worth at least 400 against 130 for 4C. Notrump is tried first because it scores best.
      for (int s : {4, 3, 2}) {
        const int t = std::max(Tricks(first, s), Tricks(second, s));
        if (t == CallLevel(h) + 5) {
          b = BID(t - 6, s);
          break;
        }
      }
    }
    out.highest = Group(first, h);
    out.best = Group(first, b);
    return out;
  }

  sContractGroup Group(int first, TCall call) const {
    sContractGroup g;
    g.m_call = call;
    const int second = first + 2, s = CallStrain(call);
    const int a = Tricks(first, s), b = Tricks(second, s);
    if (a != b) {
      g.m_firstDeclarer = a > b ? first : second;
    } else {
      // On equal tricks both may declare; the one who speaks first in the auction is named first.
      const bool firstSpeaksFirst = first == 0 ? (m_dealer == 3 || m_dealer == 0) : (m_dealer == 0 || m_dealer == 1);
      g.m_firstDeclarer = firstSpeaksFirst ? first : second;
      g.m_secondDeclarer = firstSpeaksFirst ? second : first;
    }
    g.m_score = Score(first, CallLevel(call), s, CallLevel(call) + 6, 0);
    return g;
  }

  // Side 0 or 1 whose first declarer speaks first among seats 0..2 from the dealer; -1 if none.
  int FirstToSpeak(const sContractGroup& ns, const sContractGroup& ew) const {
    // Two declarers from different sides cannot both speak last, so three seats are enough to find
    // the first.
    for (int i = 0; i < 3; ++i) {
      const int q = SeatFromDealer(i);
      if (q == ns.m_firstDeclarer) return 0;
      if (q == ew.m_firstDeclarer) return 1;
    }
    return -1;
  }

  // Candidate sacrifices of seat q against contract c, in the order of examination: the range
  // above c, or the range from c (which includes c itself).
  struct sSacrifice {
    int value;
    TCall call;  // 0 for none
  };
  // Returns the best doubled score for q's side above the threshold, or the threshold itself with
  // call 0. Each strain is tried at its lowest level in the range. Above 4S these are 5S, 5H, 5D,
  // 5C and 4NT; in the range from 4S, 4S itself takes the place of 5S.
  sSacrifice Search(int q, TCall c, bool fromC, int threshold) const {
    sSacrifice best{threshold, 0};
    const int L = CallLevel(c), S = CallStrain(c);
    auto consider = [&](int level, int s) {
      const int v = Score(q, level, s, Tricks(q, s), 1);
      if (v > best.value) best = sSacrifice{v, BID(level, s)};
    };
    if (!fromC) {
      if (L < 7)
        for (int s = S; s >= 0; --s) consider(L + 1, s);
      for (int s = 4; s > S; --s) consider(L, s);
    } else {
      if (L < 7 && S > 0)
        for (int s = S - 1; s >= 0; --s) consider(L + 1, s);
      for (int s = 4; s >= S; --s) consider(L, s);
    }
    return best;
  }

 private:
  const sParContractResult& m_r;
  int m_dealer;
  bool m_nsVul, m_ewVul;
};

}  // namespace

// Works on the deal as dealt, so cards already played do not matter. It fills the tricks table,
// finds each side's contracts, picks the side with the higher one and then checks, by order of
// speaking, whether the other side gains by a doubled sacrifice. An early return leaves the later
// fields at their defaults.
sParContractResult CTableSupervisor::mComputeParContract(sTsHelperArrays& exchange) {
  exchange.mReset();
  sParContractResult r;
  if (!m_Deal.mIsValid() || m_Dealer < 0 || m_Dealer > 3) return r;
  if (!m_DoubleDummySolver) m_DoubleDummySolver = CClonedPtr<CDoubleDummySolver>(SolverOf(*this));
  CDoubleDummySolver* solver = m_DoubleDummySolver.get();
  if (!solver) return r;

  // Tricks table, notrump first, the solver's table kept across the four declarers of a strain.
  sSolverPosition p;
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) p.m_hands[seat][s] = m_Deal.mHand(seat).m_holdings[s];
  for (int s = 4; s >= 0; --s) {
    if (s != m_SolverTrump) {
      solver->mClearTable();
      m_SolverTrump = s;
    }
    p.m_trump = s;
    for (int d = 0; d < 4; ++d) {
      // The seat after the declarer leads, and the solver counts for the side on turn: 4 tricks
      // for the defence leave the declarer 9.
      p.m_playerToPlay = (d + 1) % 4;
      const sSolverResult a = solver->mSolve(kNoLimitMs, p, &exchange.m_StopRequested, 0, 13);
      if (a.m_aborted) return r;
      r.m_tricks[d][s] = 13 - a.m_tricks;
    }
  }

  const bool nsVul = m_Vulnerable[0], ewVul = m_Vulnerable[1];
  const CParSearch par(r, m_Dealer, nsVul, ewVul);
  const sSideSummary ns = par.Summarise(0), ew = par.Summarise(1);
  r.m_northSouthHighest = ns.highest;
  r.m_northSouthBest = ns.best;
  r.m_eastWestHighest = ew.highest;
  r.m_eastWestBest = ew.best;
  if (ns.highest.m_call == 0 && ew.highest.m_call == 0) {
    r.m_parCall = PASS;
    return r;
  }

  // The side with the higher highest making contract; a tie goes to the side whose declarer
  // speaks first.
  int side;
  if (ns.highest.m_call != ew.highest.m_call) {
    side = ns.highest.m_call > ew.highest.m_call ? 0 : 1;
  } else {
    side = par.FirstToSpeak(ns.highest, ew.highest);
    if (side < 0) return r;
  }
  const sSideSummary& hs = side == 0 ? ns : ew;
  r.m_highestMaking = hs.highest;
  r.m_bestScoringOfHighestSide = hs.best;
  {
    int bestSide;
    if (ns.best.m_score != ew.best.m_score)
      bestSide = ns.best.m_score > ew.best.m_score ? 0 : 1;
    else if (ns.best.m_call != ew.best.m_call)
      bestSide = ns.best.m_call > ew.best.m_call ? 0 : 1;
    else
      bestSide = par.FirstToSpeak(ns.best, ew.best);
    if (bestSide < 0) return r;
    r.m_bestScoring = bestSide == 0 ? ns.best : ew.best;
  }

  const TCall H = hs.highest.m_call, SB = hs.best.m_call;
  const int Hs = hs.highest.m_score, SBs = hs.best.m_score;
  const int Hd1 = hs.highest.m_firstDeclarer, Hd2 = hs.highest.m_secondDeclarer;
  const int SBd1 = hs.best.m_firstDeclarer, SBd2 = hs.best.m_secondDeclarer;
  const int hSide = side;
  auto setPar = [&r](TCall call, int doubled, int tricks, int decl, int alt) {
    r.m_parCall = call;
    r.m_parDoubled = doubled;
    r.m_parTricks = tricks;
    r.m_parDeclarer = decl;
    r.m_parAlternativeDeclarer = alt;
  };

  if (H == SB) {
    setPar(PASS, 0, 0, 4, 4);
    // A sacrifice must cost less than the contract is worth: against 620, doubled down two for 300
    // pays, and 800 does not.
    int best = -Hs;
    TCall sac = 0;
    for (int i = 0; i < 4; ++i) {
      const int q = par.SeatFromDealer(i);
      // Sacrifices are never below H, so once one stands this test fails and the declarer can no
      // longer bid H.
      if (q == Hd1 && H > r.m_parCall) {
        setPar(H, 0, CallLevel(H) + 6, Hd1, Hd2);
        continue;
      }
      if (q % 2 == hSide) continue;
      if (i <= 1) {
        const int p = (q + 2) % 4;
        // The partner must go above H if the declarer speaks before him: either the declarer sits
        // between the two, or i is 1 and both seats of the declaring side come before the partner.
        const bool pAbove = Hd1 == (q + 1) % 4 || i == 1;
        const auto ps = par.Search(p, H, !pAbove, best);
        best = ps.value;
        if (ps.call) sac = ps.call;
        const bool qAbove = r.m_parDeclarer == Hd1;
        // The threshold is one lower so that q, speaking first, wins a tie with the partner.
        const auto qs = par.Search(q, H, !qAbove, best - 1);
        if (qs.call) {
          const int s = CallStrain(qs.call);
          // The partner is an alternative if he takes as many tricks and could still make the same
          // call.
          const bool alt = par.Tricks(p, s) == par.Tricks(q, s) && (qs.call > H || (i == 0 && Hd1 != (q + 1) % 4));
          setPar(qs.call, 1, par.Tricks(q, s), q, alt ? p : 4);
        }
      } else if ((r.m_parDeclarer == Hd1 || r.m_parDeclarer == 4) && sac) {
        // This seat's sacrifice was found during its partner's turn above; it counts only if no
        // other stands.
        setPar(sac, 1, par.Tricks(q, CallStrain(sac)), q, 4);
      }
    }
  } else {
    // Here SB is lower than H but scores more, so the declaring side would rather stop there.
    // Sacrifices are sought against both contracts, by the defender who speaks first and the one
    // who speaks second.
    int bestH = -Hs, bestS = -SBs;
    int second;
    bool secondBeforeH = false, secondBeforeS = false;
    const bool dealerOnHSide = m_Dealer % 2 == hSide;
    if (dealerOnHSide) {
      // With the dealer on the declaring side, the second defender speaks after both of its seats,
      // so the two flags stay false. Otherwise just one seat of that side, x, comes before him.
      second = (m_Dealer + 3) % 4;
    } else {
      second = (m_Dealer + 2) % 4;
      const int x = (m_Dealer + 1) % 4;
      secondBeforeH = x != Hd1;
      secondBeforeS = x != SBd1;
    }
    const int first = (second + 2) % 4;
    const auto sH = par.Search(second, H, secondBeforeH, bestH);
    bestH = sH.value;
    const auto sS = par.Search(second, SB, secondBeforeS, bestS);
    bestS = sS.value;
    const bool firstBeforeH = dealerOnHSide ? m_Dealer != Hd1 : true;
    const bool firstBeforeS = dealerOnHSide ? m_Dealer != SBd1 : true;
    const auto fH = par.Search(first, H, firstBeforeH, bestH - 1);
    const auto fS = par.Search(first, SB, firstBeforeS, bestS - 1);
    if (fH.call) {
      const int s = CallStrain(fH.call);
      const bool alt = par.Tricks(second, s) == par.Tricks(first, s) && (fH.call > H || secondBeforeH);
      setPar(fH.call, 1, par.Tricks(first, s), first, alt ? second : 4);
    } else if (sH.call) {
      setPar(sH.call, 1, par.Tricks(second, CallStrain(sH.call)), second, 4);
    } else if (fS.call || sS.call) {
      const int g = -std::max(fS.value, sS.value);
      // g is what the declaring side gets from a sacrifice against SB. With H worth 130, a doubled
      // 300 is kept as the par, while 100 is less than H itself pays, so the side bids on to H.
      if (g > Hs) {
        if (fS.call) {
          const int s = CallStrain(fS.call);
          const bool alt = par.Tricks(second, s) == par.Tricks(first, s) && (fS.call > SB || secondBeforeS);
          setPar(fS.call, 1, par.Tricks(first, s), first, alt ? second : 4);
        } else {
          setPar(sS.call, 1, par.Tricks(second, CallStrain(sS.call)), second, 4);
        }
      } else {
        setPar(H, 0, CallLevel(H) + 6, Hd1, Hd2);
      }
    } else {
      setPar(SB, 0, CallLevel(SB) + 6, SBd1, SBd2);
    }
  }
  // Counted for the side of the par declarer, not for North-South.
  r.m_parScore = r.m_parCall == PASS ? 0
                                     : DeclarerScore(r.m_parDeclarer, CallLevel(r.m_parCall), CallStrain(r.m_parCall),
                                                     r.m_parTricks, r.m_parDoubled, nsVul, ewVul);
  return r;
}
