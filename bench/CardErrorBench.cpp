// The cost of the computer players' cards in tricks against double dummy: seeded random deals
// that four computer players bid (by the charts; a passed-out deal gets a seeded contract) and
// play, at play levels 0 and 1. Before every card the bench's own solver (not the table's, whose
// kept table the engine reads) finds the tricks of every legal card of the seat on turn; a card
// costs what the best of them takes more than it. Per role (the opening lead, the declaring side
// with its declarer's and dummy's cards apart, the defenders after the opening lead): the cards, the share of them that cost a trick, the
// tricks lost per deal, and the time per card decision (median, 95th percentile, maximum), with
// the peak resident memory of the process.
//
// Both sides play at the level: every trick, and the opening lead (judged by simulation above
// level 0).
//
// Usage: card_error_bench [deals at level 0 (200)] [deals at level 1 (60)] [first seed (1)] [list|hands|play]
// With "list" every card that cost a trick is printed too: the level, deal, trick, position in
// the trick, seat, role, contract, the card, the tricks it leaves, the cards of the trick before
// it, the best cards, and whether the card is the rules' own or came through the sampled choice
// (with the samples it scored, and whether it kept the rules' card or replaced it, with the tricks
// the rules' card would have left; a card it returned in place of the rules' without scoring a
// sample is shown so too). Under each role the tricks a deal that the rules' cards given
// to the sampled choice would have lost, with how often it replaced them for better or worse.
// "hands" lists them with the four hands as they stood before the
// card (North, East, South, West; spades, hearts, diamonds, clubs). "play" prints each deal whole:
// the dealer, the auction, the four hands as dealt and every card with the tricks it cost.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/TablePlayBenchSupport.h"
#include "bidding/EngineFailureLog.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "play/VaskSearch.h"
#include "table/TableSupervisor.h"

namespace {

using bench_support::NowMicros;
using bench_support::ThreadCpuMicros;

// The roles' short names in the listings, by role (opening lead, declaring side, defenders).
const char* const kRoleNames[3] = {"lead", "declaring", "defence"};

using table_play_bench::MakeTable;
using table_play_bench::StartDeal;
using table_play_bench::Step;

int WinnerOf(const sCard* cards, int count, int trump) {
  int w = 0;
  for (int i = 1; i < count; ++i) {
    if (cards[i].m_suit == cards[w].m_suit) {
      if (cards[i].m_mask > cards[w].m_mask) w = i;
    } else if (cards[i].m_suit == trump) {
      w = i;
    }
  }
  return w;
}

// The tricks that the side of the seat on turn takes from here (the current trick included)
// after each of its legal cards, with best play after it. Returns the number of legal cards.
int TricksPerCard(const CTableSupervisor& t, CVaskSearch& solver, sCard* cards, int* tricks) {
  sSolverPosition p;
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) p.m_hands[seat][s] = t.m_CurrentDeal.mHand(seat).m_holdings[s];
  for (int tr = 0; tr < t.m_TrickIndex; ++tr)
    for (int i = 0; i < 4; ++i) {
      const sCard c = t.m_Plays(tr, i);
      p.m_gone[c.m_suit] |= c.m_mask;
    }
  const int n = t.m_TrickIndex, k = t.m_CardInTrick, seat = t.m_SeatOnTurn, trump = t.m_ContractStrain;
  for (int i = 0; i < k; ++i) p.m_trick[i] = t.m_Plays(n, i);
  p.m_trump = trump;
  p.m_tricksPlayed = n;
  p.m_cardsInTrick = k;
  p.m_playerToPlay = seat;
  const int led = k > 0 ? p.m_trick[0].m_suit : -1;
  const bool follow = led >= 0 && p.m_hands[seat][led] != 0;
  int count = 0;
  for (int s = 0; s < 4; ++s) {
    if (follow && s != led) continue;
    for (int h = p.m_hands[seat][s]; h; h &= h - 1) {
      const sCard c{s, h & -h};
      sSolverPosition q = p;
      q.m_hands[seat][s] &= ~c.m_mask;
      int got;
      if (k == 3) {
        sCard trick[4] = {p.m_trick[0], p.m_trick[1], p.m_trick[2], c};
        const int winner = (seat + 1 + WinnerOf(trick, 4, trump)) & 3;
        for (const sCard& x : trick) q.m_gone[x.m_suit] |= x.m_mask;
        q.m_cardsInTrick = 0;
        q.m_tricksPlayed = n + 1;
        q.m_playerToPlay = winner;
        const int rest = n == 12 ? 0 : solver.mSolve(CVaskSearch::kNoTimeLimit, q, nullptr, 0, 13).m_tricks;
        got = (winner & 1) == (seat & 1) ? 1 + rest : (12 - n) - rest;
      } else {
        q.m_trick[k] = c;
        q.m_cardsInTrick = k + 1;
        q.m_playerToPlay = (seat + 1) & 3;
        got = (13 - n) - solver.mSolve(CVaskSearch::kNoTimeLimit, q, nullptr, 0, 13).m_tricks;
      }
      cards[count] = c;
      tricks[count] = got;
      ++count;
    }
  }
  return count;
}

struct sRole {
  const char* name = "";
  long long cards = 0, costly = 0, lost = 0;
  // The cards the sampled choice was given: the tricks they would have lost, and the decisions
  // on which it played another card, leaving more tricks or fewer.
  long long checked = 0, rulesLost = 0, better = 0, worse = 0;
  std::vector<long long> micros;     // decisions with more than one legal card
  std::vector<long long> cpuMicros;  // the same decisions' processor time
};

long long At(std::vector<long long>& v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void CardText(const sCard& c, char* out) {
  const char* ranks = "23456789TJQKA";
  out[0] = "CDHS"[c.m_suit & 3];
  out[1] = ranks[__builtin_ctz(static_cast<unsigned>(c.m_mask | 0x2000)) % 13];
  out[2] = 0;
}

// What the sampled choice did for one decision: whether it drew samples and how many it scored,
// and the rules' card it was last given with the card it returned.
struct sSampling {
  long long decisions = 0, made = 0, scored = 0, checks = 0;
  sCard proposed, chosen;
};
sSampling SamplingOf(CTableSupervisor& t) {
  auto* engine = dynamic_cast<CCardPlayEngine*>(t.m_CardEngine.get());
  if (!engine) return {};
  const sSamplingMemory& m = engine->mSamplingMemory();
  return {m.m_decisions, m.m_samplesMade, m.m_samplesScored, m.m_checks, m.m_lastProposed, m.m_lastChosen};
}

// The tricks that a card leaves, from the legal cards' counts; -1 for a card not among them.
int TricksOf(const sCard& c, const sCard* cards, const int* tricks, int count) {
  for (int i = 0; i < count; ++i)
    if (cards[i] == c) return tricks[i];
  return -1;
}

void PrintHands(const CDeal& deal) {
  const char* ranks = "23456789TJQKA";
  std::printf("    hands:");
  for (int seat = 0; seat < 4; ++seat) {
    std::printf(" %c ", "NESW"[seat]);
    for (int s = 3; s >= 0; --s) {
      const int h = deal.mHand(seat).m_holdings[s];
      for (int r = 12; r >= 0; --r)
        if (h & (1 << r)) std::printf("%c", ranks[r]);
      if (h == 0) std::printf("-");
      if (s > 0) std::printf(".");
    }
  }
  std::printf("\n");
}

void ListCostlyCard(int level, int seed, int trick, int position, int seat, int role, const CTableSupervisor& t,
                    const sCard& played, int got, const sCard* cards, const int* tricks, int count, int best,
                    const sSampling& sampling, const CDeal* hands) {
  char text[3];
  CardText(played, text);
  std::printf("  costly: level %d deal %d trick %d card %d seat %c %s, %d%c by %c: %s leaves %d", level, seed,
              trick + 1, position + 1, "NESW"[seat], kRoleNames[role], t.m_ContractCall >> 4,
              "CDHSN"[t.m_ContractStrain % 5], "NESW"[t.m_Declarer & 3], text, got);
  if (position > 0) {
    std::printf(" (after");
    for (int i = 0; i < position; ++i) {
      CardText(t.m_Plays(trick, i), text);
      std::printf(" %s", text);
    }
    std::printf(")");
  }
  std::printf(", best");
  for (int i = 0; i < count; ++i)
    if (tricks[i] == best) {
      CardText(cards[i], text);
      std::printf(" %s", text);
    }
  std::printf(" (%d)", best);
  // Whether the rules' card was replaced is read from the check of this card itself, as the
  // per-role counts read it: the sampled choice may return another card without drawing or
  // scoring a sample (second hand low at once, one group of equal cards among the candidates).
  const bool checked = sampling.checks > 0 && sampling.chosen == played;
  const bool replaced = checked && !(sampling.proposed == played);
  const char* rules = replaced ? "" : "the rules' card, ";
  if (sampling.decisions == 0)
    std::printf(", %snot sampled", rules);
  else if (sampling.made == 0)
    std::printf(", %sno samples drawn", rules);
  else if (sampling.scored == 0)
    std::printf(", %s%lld samples drawn and none scored", rules, sampling.made);
  else
    std::printf(", sampled, %lld of %lld samples scored", sampling.scored, sampling.made);
  if (replaced) {
    CardText(sampling.proposed, text);
    std::printf(", in place of the rules' %s (leaves %d)\n", text, TricksOf(sampling.proposed, cards, tricks, count));
  } else if (checked && sampling.made > 0 && sampling.scored > 0) {
    std::printf(", the rules' card kept\n");
  } else {
    std::printf("\n");
  }
  if (hands) PrintHands(*hands);
}

void PrintAuction(const CTableSupervisor& t) {
  std::printf("    auction (dealer %c):", "NESW"[t.m_Dealer & 3]);
  for (int i = 0; i < t.m_CallCount; ++i) {
    const TCall c = t.m_Calls[i];
    if (c == PASS)
      std::printf(" P");
    else if (c == DOUBLE)
      std::printf(" X");
    else if (c == REDOUBLE)
      std::printf(" XX");
    else
      std::printf(" %d%c", c >> 4, "CDHSN"[c % 16]);
  }
  std::printf("\n");
}

void RunLevel(int level, int deals, int firstSeed, bool list, bool withHands, bool wholeDeals) {
  if (deals <= 0) return;
  // The declaring side's cards count again under declarer's hand and dummy's (roles 3 and 4).
  sRole roles[5];
  roles[0].name = "opening lead", roles[1].name = "declaring side", roles[2].name = "defenders";
  roles[3].name = "  declarer", roles[4].name = "  dummy";
  sTsHelperArrays exchange;
  CVaskSearch solver(CVaskSearch::kCompactRecordCapacity, CVaskSearch::kCompactSlots);
  int unfinished = 0, oddSteps = 0, overBudget = 0, overBudgetCpu = 0;
  const long long budget = level == 0 ? 10 : 3000LL * level;
  const long long start = NowMicros();
  for (int seed = firstSeed; seed < firstSeed + deals; ++seed) {
    CTableSupervisor t = MakeTable(level);
    // A play level set for the whole side (the level dialog's presets) covers the opening lead
    // too: above 0 the lead is judged by simulation.
    for (int side = 0; side < 2; ++side) t.m_PairProfiles[side].m_levels.m_openingLeadLevel = level;
    StartDeal(t, exchange, seed);
    solver.mClearTable();
    if (wholeDeals) {
      std::printf("deal %d, %d%c by %c\n", seed, t.m_ContractCall >> 4, "CDHSN"[t.m_ContractStrain % 5],
                  "NESW"[t.m_Declarer & 3]);
      PrintAuction(t);
      PrintHands(t.m_CurrentDeal);
    }
    for (int guard = 0; guard < 80 && t.m_PlayInProgress && t.mGetNextCommand() != CV_SCORE_THIS_DEAL; ++guard) {
      const int trick = t.m_TrickIndex, position = t.m_CardInTrick, seat = t.m_SeatOnTurn;
      if (trick > 12 || seat < 0 || seat > 3) break;
      sCard cards[13];
      int tricks[13];
      const int count = TricksPerCard(t, solver, cards, tricks);
      const CDeal handsBefore = t.m_CurrentDeal;
      const sSampling samplingBefore = SamplingOf(t);
      const long long before = NowMicros(), cpuBefore = ThreadCpuMicros();
      Step(t, exchange);
      const long long took = NowMicros() - before, cpuTook = ThreadCpuMicros() - cpuBefore;
      const sSampling samplingAfter = SamplingOf(t);
      const sSampling sampling{samplingAfter.decisions - samplingBefore.decisions,
                               samplingAfter.made - samplingBefore.made,
                               samplingAfter.scored - samplingBefore.scored,
                               samplingAfter.checks - samplingBefore.checks,
                               samplingAfter.proposed,
                               samplingAfter.chosen};
      const bool advanced = t.m_TrickIndex * 4 + t.m_CardInTrick == trick * 4 + position + 1;
      if (!advanced) {
        ++oddSteps;
        continue;
      }
      const sCard played = t.m_Plays(trick, position);
      int best = -1, got = -1;
      for (int i = 0; i < count; ++i) {
        best = std::max(best, tricks[i]);
        if (cards[i].m_suit == played.m_suit && cards[i].m_mask == played.m_mask) got = tricks[i];
      }
      if (got < 0) {
        ++oddSteps;
        continue;
      }
      const int role = trick == 0 && position == 0 ? 0 : PartnershipOf(seat) == PartnershipOf(t.m_Declarer) ? 1 : 2;
      sRole& r = roles[role];
      ++r.cards;
      r.costly += best > got;
      if (list && best > got)
        ListCostlyCard(level, seed, trick, position, seat, role, t, played, got, cards, tricks, count, best, sampling,
                       withHands ? &handsBefore : nullptr);
      r.lost += best - got;
      // The rules' card the sampled choice was given in this step, when it was played.
      const int rulesGot = sampling.checks > 0 && sampling.chosen == played
                               ? TricksOf(sampling.proposed, cards, tricks, count)
                               : -1;
      if (rulesGot >= 0) {
        ++r.checked;
        r.rulesLost += best - rulesGot;
        r.better += got > rulesGot;
        r.worse += got < rulesGot;
      }
      if (role == 1) {
        sRole& hand = roles[seat == t.m_Declarer ? 3 : 4];
        ++hand.cards;
        hand.costly += best > got;
        hand.lost += best - got;
        if (rulesGot >= 0) {
          ++hand.checked;
          hand.rulesLost += best - rulesGot;
          hand.better += got > rulesGot;
          hand.worse += got < rulesGot;
        }
        if (count > 1) {
          hand.micros.push_back(took);
          hand.cpuMicros.push_back(cpuTook);
        }
      }
      if (wholeDeals) {
        char text[3];
        CardText(played, text);
        if (position == 0) std::printf("    trick %2d:", trick + 1);
        std::printf(" %c %s", "NESW"[seat], text);
        if (best > got) std::printf(" (-%d)", best - got);
        if (position == 3) std::printf("\n");
      }
      if (count > 1) {
        r.micros.push_back(took);
        r.cpuMicros.push_back(cpuTook);
      }
      if (count > 1 && took > budget * 1000) {
        ++overBudget;
        overBudgetCpu += cpuTook > budget * 1000;
        if (list)
          std::printf("  slow: level %d deal %d trick %d card %d seat %c %s: %.1f ms (processor %.1f ms)\n", level,
                      seed, trick + 1, position + 1, "NESW"[seat], kRoleNames[role], static_cast<double>(took) / 1000.0,
                      static_cast<double>(cpuTook) / 1000.0);
      }
    }
    if (!(t.mGetNextCommand() == CV_SCORE_THIS_DEAL && t.m_TrickIndex == 13)) ++unfinished;
  }
  const double seconds = static_cast<double>(NowMicros() - start) / 1e6;
  std::printf("level %d: %d deals from seed %d, budget %lld ms per decision, %.0f s in all\n", level, deals, firstSeed,
              budget, seconds);
  if (overBudget)
    std::printf("  decisions over the budget %d (over it in processor time %d)\n", overBudget, overBudgetCpu);
  int cardFailures = 0;
  for (const sEngineFailure& f : EngineFailures()) cardFailures += f.m_Where == "card";
  if (cardFailures)
    std::printf("  cards the engine gave no legal card for (the table's fall-back card) %d\n", cardFailures);
  ClearEngineFailures();
  if (unfinished || oddSteps)
    std::printf("  deals not played to the end %d, steps that did not play one card %d\n", unfinished, oddSteps);
  for (const int i : {0, 1, 3, 4, 2}) {
    sRole& r = roles[i];
    std::printf("  %-15s %6lld cards  %5.1f%% cost a trick  %5.2f tricks lost a deal", r.name, r.cards,
                r.cards ? 100.0 * static_cast<double>(r.costly) / static_cast<double>(r.cards) : 0.0,
                static_cast<double>(r.lost) / deals);
    std::printf("  per decision median %7.1f ms  95th %7.1f ms  max %7.1f ms (processor max %7.1f ms)\n",
                At(r.micros, 0.5) / 1000.0, At(r.micros, 0.95) / 1000.0, At(r.micros, 1.0) / 1000.0,
                At(r.cpuMicros, 1.0) / 1000.0);
    if (r.checked)
      std::printf("  %-15s %6lld cards given to the sampled choice: the rules' cards %5.2f tricks lost a deal, "
                  "replaced by a better card %lld times, by a worse %lld\n",
                  "", r.checked, static_cast<double>(r.rulesLost) / deals, r.better, r.worse);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int deals0 = argc > 1 ? std::atoi(argv[1]) : 200;
  const int deals1 = argc > 2 ? std::atoi(argv[2]) : 60;
  const int firstSeed = argc > 3 ? std::atoi(argv[3]) : 1;
  InstallBiddingEngine();
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
  const bool withHands = argc > 4 && std::string(argv[4]) == "hands";
  const bool wholeDeals = argc > 4 && std::string(argv[4]) == "play";
  const bool list = withHands || (argc > 4 && std::string(argv[4]) == "list");
  RunLevel(0, deals0, firstSeed, list, withHands, wholeDeals);
  RunLevel(1, deals1, firstSeed, list, withHands, wholeDeals);
  std::printf("peak resident memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
