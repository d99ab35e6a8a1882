// Guessed contracts of other tables, made and defeated.

#include "table/GuessedContract.h"

#include <cstdlib>

#include "profile/BiddingConventionTables.h"
#include "table/TableSupervisor.h"
#include "table/TableSupervisorInternal.h"

using namespace table_detail;

namespace {

constexpr int kMaxSimulationSteps = 400;  // an auction of 319 calls and 52 cards fit easily

// What the hands of one partnership hold.
struct SideFigures {
  int first = 0, second = 0;  // seats: North or East, South or West
  int hcp = 0, tp = 0;
  int length[4] = {0, 0, 0, 0};
  // The longer single holding, where length is the sum: spades 5 and 3 give length 8 and maxLength
  // 5.
  int maxLength[4] = {0, 0, 0, 0};

  SideFigures(const CDeal& deal, int side) : first(side), second(side + 2) {
    const sHand& a = deal.mHand(first);
    const sHand& b = deal.mHand(second);
    hcp = a.mHCP() + b.mHCP();
    tp = a.mTotalPoints() + b.mTotalPoints();
    for (int u = 0; u < 4; ++u) {
      length[u] = a.m_lengths[u] + b.m_lengths[u];
      maxLength[u] = std::max(a.m_lengths[u], b.m_lengths[u]);
    }
  }
};

// Notrump is tested first because its strain lies above hearts and would otherwise count as a
// ten-trick major.
int gameTricks(int strain) { return strain == NOTRUMP ? 9 : (strain >= HEARTS ? 10 : 11); }
TCall gameIn(int strain) { return BID(gameTricks(strain) - 6, strain); }
// The -1 for pass, double and redouble equals no real strain, so comparisons with it fail.
int strainOf(TCall c) { return isBid(c) ? BID_STRAIN(c) : -1; }

sGuessedContract result(int declarer, TCall contract, int doubling, int tricks) {
  return sGuessedContract{declarer, contract, doubling, tricks};
}

// The hand of the side with more of something; the second seat on equality.
int handWithMore(const CDeal& deal, int side, int strain) {
  const int a = side, b = side + 2;
  const int va = strain == NOTRUMP ? deal.mHand(a).mHCP() : deal.mHand(a).m_lengths[strain];
  const int vb = strain == NOTRUMP ? deal.mHand(b).mHCP() : deal.mHand(b).m_lengths[strain];
  return va > vb ? a : b;
}

// The partnership's first bid in the strain (its calls have the parity of its seats), or 4.
int firstBidderOf(const CTableSupervisor& t, int side, int strain, int dealer) {
  // Seats of one side call at every second position. With side 0 and dealer 3, mod4(-3) is 1, so
  // positions 1, 3, 5 are looked at, and position 1 belongs to seat (3 + 1) % 4 = 0.
  const int start = mod4(side - dealer) % 2;
  for (int j = start; j < t.m_CallCount; j += 2) {
    const TCall c = t.m_Calls[j];
    if (c >= 16 && BID_STRAIN(c) == strain) return (dealer + j) % 4;
  }
  return 4;
}

// Each hand is tested alone: ace, king-queen or queen-jack-ten. A king opposite the queen does not
// count.
bool stopsSuit(const CDeal& deal, int side, int suit) {
  for (int seat : {side, side + 2}) {
    const int h = deal.mHand(seat).m_holdings[suit];
    if ((h & ACE) || ((h & KING) && (h & QUEEN)) || ((h & QUEEN) && (h & JACK) && (h & TEN))) return true;
  }
  return false;
}

// Suits scores made by nine tricks in notrump or eleven in a minor: 150 is 40 + 30 + 30 + 50, or
// five times 20 plus 50. High cards stand for notrump, points with a fit for the minor.
bool strengthFor150(const SideFigures& f) {
  return f.hcp >= 21 || (f.tp >= 24 && (f.length[CLUBS] >= 8 || f.length[DIAMONDS] >= 8));
}
// Eleven tricks in a non-vulnerable major game score 5 x 30 + 300 = 450, hence the demand for
// major length, either as a fit or in one hand.
bool strengthFor450(const SideFigures& f) {
  return f.tp >= 18 &&
         (f.length[HEARTS] >= 7 || f.length[SPADES] >= 7 || f.maxLength[HEARTS] >= 5 || f.maxLength[SPADES] >= 5);
}

// The simulation's view.
struct Simulation {
  TCall contract = 0;
  int declarer = 4;
  int doubling = 0;
  int side = 0;    // partnership of the declarer
  int tricks = 0;  // taken by that partnership
  // Copies the figures out of the table, so playing the board again does not change them. Without
  // a declarer in 0..3, side and tricks stay 0 and valid() is false.
  explicit Simulation(const CTableSupervisor& t)
      : contract(t.m_ContractCall), declarer(t.m_Declarer), doubling(t.m_Doubling) {
    if (declarer >= 0 && declarer <= 3) {
      side = PartnershipOf(declarer);
      tricks = t.m_TricksWon[side];
    }
  }
  bool valid() const { return contract != 0 && declarer >= 0 && declarer <= 3; }
};

// Returns the first match from the front, or from the back when ascending is false; the direction
// decides between several matches. The pointer goes into the list, which must outlive it.
template <class Pred>
const sPossibleContract* findIn(const std::vector<sPossibleContract>& list, bool ascending, Pred pred) {
  const int n = static_cast<int>(list.size());
  for (int k = 0; k < n; ++k) {
    const sPossibleContract& c = list[ascending ? k : n - 1 - k];
    if (pred(c)) return &c;
  }
  return nullptr;
}

// Looks for a candidate that agrees with what the table bid and played, first exactly and then
// with the doubling, and after that the level, left open. The simulation must be valid. On a hit
// out is filled; on null it is untouched.
const sPossibleContract* matchSimulation(const std::vector<sPossibleContract>& list, const Simulation& sim, int a,
                                         sGuessedContract& out) {
  const int simStrain = strainOf(sim.contract);
  // Exactly the simulated result.
  for (const sPossibleContract& c : list) {
    if (c.declaringSide != sim.side) continue;
    if (c.made && c.contract == sim.contract && c.doubled == sim.doubling && c.tricks == sim.tricks) {
      out = result(sim.declarer, c.contract, c.doubled, c.tricks);
      return &c;
    }
    // A defeated candidate is compared by undertricks alone and takes over the simulated contract:
    // 4 spades with 8 tricks is 4 + 6 - 8 = 2 down.
    if (!c.made && c.doubled == sim.doubling && c.undertricks == BID_LEVEL(sim.contract) + 6 - sim.tricks) {
      out = result(sim.declarer, sim.contract, c.doubled, sim.tricks);
      return &c;
    }
  }
  auto madeBy = [&](const sPossibleContract& c) { return c.made && c.declaringSide == sim.side && isBid(c.contract); };
  const sPossibleContract* hit = findIn(list, true, [&](const sPossibleContract& c) {
    return madeBy(c) && c.contract == sim.contract && c.tricks == sim.tricks;
  });
  // With the same strain and tricks several levels can remain. From 400 up the search runs from
  // the front and tries candidates that are not redoubled first; below 400 it runs from the back
  // and ignores the doubling.
  if (!hit && a >= 400) {
    hit = findIn(list, true, [&](const sPossibleContract& c) {
      return madeBy(c) && strainOf(c.contract) == simStrain && c.doubled != 2 && c.tricks == sim.tricks;
    });
    if (!hit)
      hit = findIn(list, true, [&](const sPossibleContract& c) {
        return madeBy(c) && strainOf(c.contract) == simStrain && c.tricks == sim.tricks;
      });
  } else if (!hit) {
    hit = findIn(list, false, [&](const sPossibleContract& c) {
      return madeBy(c) && strainOf(c.contract) == simStrain && c.tricks == sim.tricks;
    });
  }
  // The declarer is the simulated one; contract, doubling and tricks come from the candidate, so
  // they fit the score.
  if (hit) out = result(sim.declarer, hit->contract, hit->doubled, hit->tricks);
  return hit;
}

// One step of the search by strength: which strains it admits and how strong the scoring side must
// be. The split is compared with the absolute score and sets both the threshold and the search
// direction. In the first row a score of 420 asks for 24 high-card points and searches from the
// front; 140 asks for 21 and searches from the back.
struct StrengthPass {
  int kind;      // 0 notrump, 1 majors by fit, 2 minors by fit, 3 majors by the longer, 4 minors by the longer, 5 any
  int majorFit;  // the fit needed for kinds 1 and 2
  bool undoubledOnly;
  int split;
  int ascending;   // threshold when a >= split; -1 none
  int descending;  // threshold when a < split; -1 none
  bool byHcp;      // the thresholds count high-card points, else total points
};

// One row per strength pass, in the order they are tried.
const StrengthPass kStrengthPasses[] = {
    {0, 0, true, 400, 24, 21, true},   {1, 8, true, 400, 24, 21, false},  {2, 9, true, 400, 27, 21, false},
    {1, 7, true, 400, 24, 21, false},  {2, 8, true, 400, 27, 21, false},  {0, 0, true, 400, 21, 18, true},
    {1, 8, true, 400, 21, 18, false},  {2, 8, true, 400, 24, 18, false},  {0, 0, false, 550, 24, 21, true},
    {1, 8, false, 550, 24, 21, false}, {2, 8, false, 550, 27, 21, false}, {0, 0, false, 550, 21, 18, true},
    {1, 7, false, 550, 21, 18, false}, {2, 8, false, 550, 24, 18, false}, {0, 0, false, 400, -1, -1, true},
    {3, 0, false, 400, -1, -1, false}, {4, 0, false, 400, -1, -1, false}, {5, 0, false, 400, -1, -1, false},
};

// Kinds 1 and 2 may admit both suits of the pair, leaving the choice to the list order. Kinds 3
// and 4 admit just one: on equal length spades win over hearts and diamonds over clubs.
bool acceptedStrain(const StrengthPass& p, int strain, const SideFigures& f) {
  const int* L = f.length;
  switch (p.kind) {
    case 0:
      return strain == NOTRUMP;
    case 1:
      return (strain == HEARTS && L[HEARTS] >= p.majorFit) || (strain == SPADES && L[SPADES] >= p.majorFit);
    case 2:
      return (strain == CLUBS && L[CLUBS] >= p.majorFit) || (strain == DIAMONDS && L[DIAMONDS] >= p.majorFit);
    case 3:
      return (strain == HEARTS && L[HEARTS] > L[SPADES]) || (strain == SPADES && L[SPADES] >= L[HEARTS]);
    case 4:
      return (strain == CLUBS && L[CLUBS] > L[DIAMONDS]) || (strain == DIAMONDS && L[DIAMONDS] >= L[CLUBS]);
    default:
      return true;
  }
}

// Picks a made candidate for the scoring side. The simulated contract is tried first if that side
// declared it, and then the strength passes. Tricks are not compared here, since matchSimulation
// has already failed on them.
sGuessedContract guessMade(const CTableSupervisor& t, const std::vector<sPossibleContract>& list, int a,
                           int scoringSide, const CDeal& deal, int dealer) {
  const Simulation sim(t);
  const int simStrain = strainOf(sim.contract);
  auto made = [&](const sPossibleContract& c) { return c.made && isBid(c.contract); };
  if (sim.valid() && sim.side == scoringSide) {
    const bool up = a >= 400;
    // The conditions loosen step by step: same contract and doubling, same strain and doubling,
    // same contract not redoubled, same strain not redoubled.
    const sPossibleContract* hit = findIn(list, true, [&](const sPossibleContract& c) {
      return made(c) && c.contract == sim.contract && c.doubled == sim.doubling;
    });
    if (!hit)
      hit = findIn(list, up, [&](const sPossibleContract& c) {
        return made(c) && strainOf(c.contract) == simStrain && c.doubled == sim.doubling;
      });
    if (!hit)
      hit = findIn(list, true,
                   [&](const sPossibleContract& c) { return made(c) && c.contract == sim.contract && c.doubled != 2; });
    if (!hit)
      hit = findIn(list, up, [&](const sPossibleContract& c) {
        return made(c) && strainOf(c.contract) == simStrain && c.doubled != 2;
      });
    if (hit) return result(sim.declarer, hit->contract, hit->doubled, hit->tricks);
  }

  const SideFigures f(deal, scoringSide);
  for (const StrengthPass& p : kStrengthPasses) {
    const bool up = a >= p.split;
    const int threshold = up ? p.ascending : p.descending;
    const int strength = p.byHcp ? f.hcp : f.tp;
    // At 420 with 22 total points and an eight-card major fit, the second row (24 points) is
    // skipped but the seventh (21 points) admits the major. Rows with -1 have no strength test.
    if (threshold >= 0 && strength < threshold) continue;
    const sPossibleContract* hit = findIn(list, up, [&](const sPossibleContract& c) {
      return made(c) && (!p.undoubledOnly || c.doubled == 0) && acceptedStrain(p, strainOf(c.contract), f);
    });
    if (!hit) continue;
    const int strain = strainOf(hit->contract);
    // The simulated auction names the declarer if the side bid this strain; otherwise the hand
    // with more high cards or length gets the contract.
    int declarer = firstBidderOf(t, scoringSide, strain, dealer);
    if (declarer == 4) declarer = handWithMore(deal, scoringSide, strain);
    return result(declarer, hit->contract, hit->doubled, hit->tricks);
  }
  return result(4, 133, 0, 0);  // not reached: the last pass takes any made candidate
}

}  // namespace

// Plays the deal from the start to the point of scoring. With contract 0 the table bids for
// itself; otherwise the given contract replaces the auction. Results are left in the table's
// fields, so callers must copy what they need before the next play overwrites it.
void PlayBoardOnTable(CTableSupervisor& table, sTsHelperArrays& exchange, const CDeal& deal, int dealer,
                      bool nsVulnerable, bool ewVulnerable, int declarer, TCall contract) {
  sTableRequest request;
  request.m_Command = CV_SKIP_TO_NEXT_DEAL;
  table.mDoPrivateCommand(request, exchange);
  request.m_Command = CV_NEXT_DEAL_SPECIFIED;
  request.mSetGivenDeal(deal, dealer, nsVulnerable, ewVulnerable);
  // The loop below tests the next command of this result before its first step, so last has to
  // hold the latest answer.
  sTableResult last = table.mDoPrivateCommand(request, exchange);
  if (last.m_Error != TS_NO_ERROR) return;
  if (contract != 0) {
    request.m_Command = CV_SPECIFY_CONTRACT;
    request.m_Contract = sSpecifiedContract{declarer, contract, 0};
    last = table.mDoPrivateCommand(request, exchange);
    if (last.m_Error != TS_NO_ERROR) return;
  }
  request.m_Command = CV_STEP_FORWARD;
  for (int step = 0; step < kMaxSimulationSteps && last.m_NextCommand != CV_SCORE_THIS_DEAL; ++step) {
    last = table.mDoPrivateCommand(request, exchange);
    if (last.m_Error != TS_NO_ERROR) break;
  }
}

// Decides whether the score came from a made contract of the side that scored or a defeated one of
// its opponents. A list with only one kind settles it; otherwise the scoring side's strength is
// tested against what the made contract would need.
bool GuessIsMadeContract(const std::vector<sPossibleContract>& list, int score, bool nsVulnerable, bool ewVulnerable,
                         const CDeal& deal) {
  bool anyMade = false, anyDefeated = false;
  for (const sPossibleContract& c : list) (c.made ? anyMade : anyDefeated) = true;
  if (!anyDefeated) return true;
  if (!anyMade) return false;
  const int a = std::abs(score);
  // A positive score belongs to partnership 0. vS is the vulnerability of the side that scored, vL
  // that of its opponents.
  const int side = score > 0 ? 0 : 1;
  const bool vS = side == 0 ? nsVulnerable : ewVulnerable;
  const bool vL = side == 0 ? ewVulnerable : nsVulnerable;
  const SideFigures f(deal, side);
  const int H = f.length[HEARTS], S = f.length[SPADES], C = f.length[CLUBS], D = f.length[DIAMONDS];
  switch (a) {
    case 150:
      return strengthFor150(f);
    case 200:
      // 200 is eleven tricks in a major partscore (150 + 50). Against vulnerable opponents it is
      // also just two down, against others four down undoubled, so the first case demands more
      // strength and a longer fit.
      if (vL) return (f.tp >= 22 || (f.tp == 21 && (H >= 9 || S >= 9))) && f.tp <= 25 && (H >= 8 || S >= 8);
      return f.tp >= 21 && f.tp <= 29 && (H >= 7 || S >= 7);
    case 400:
      // 400 as undertricks takes four down when vulnerable but eight when not, so the latter is
      // taken as a made game without looking at the hands.
      return vL ? strengthFor150(f) : true;
    case 450:
      return strengthFor450(f);
    case 550:
    case 650:
      return true;
    case 600:
      return vL ? (f.hcp >= 21 || (f.tp >= 24 && (C >= 7 || D >= 7))) : strengthFor150(f);
    // Both are common doubled penalties: 800 is four down not vulnerable or three down vulnerable,
    // 1400 six or five down.
    case 800:
    case 1400:
      return false;
    case 1000:
      if (vS) return strengthFor150(f);
      return f.hcp >= 24 || (f.tp >= 31 && (C >= 8 || D >= 8)) || (f.tp >= 24 && (H >= 8 || S >= 8));
    case 1200:
      return vS ? strengthFor450(f) : true;
    case 1600:
      return f.tp >= 31 && (H >= 8 || S >= 8);
    // Besides the points, one eight-card major must be a suit in which neither opponent alone has
    // a stopper.
    case 2000:
      return f.tp >= 34 &&
             ((H >= 8 && !stopsSuit(deal, 1 - side, HEARTS)) || (S >= 8 && !stopsSuit(deal, 1 - side, SPADES)));
    case 2200:
    case 2600:
      return f.hcp >= 27;
    default:
      return true;
  }
}

// Finds a contract that fails by the candidate's undertricks, staying close to what the play on
// the table yields. Except where two down undoubled becomes one down doubled, each contract
// returned needs exactly its tricks plus the undertricks. The table must still hold the board's
// simulation on entry; further plays overwrite it.
sGuessedContract GuessDefeatedContract(CTableSupervisor& table, sTsHelperArrays& exchange,
                                       const std::vector<sPossibleContract>& list, bool nsVulnerable, bool ewVulnerable,
                                       const CDeal& deal, int dealer) {
  // The defeated candidate: undoubled, then doubled, then any, with at most four undertricks.
  const sPossibleContract* d = nullptr;
  for (int pass = 0; pass < 4 && !d; ++pass)
    for (const sPossibleContract& c : list) {
      if (c.made) continue;
      // The last pass drops this limit and accepts any doubling, so a list with a defeated
      // candidate always yields one.
      if (pass < 3 && c.undertricks > 4) continue;
      if ((pass == 0 && c.doubled != 0) || (pass == 1 && c.doubled != 1)) continue;
      d = &c;
      break;
    }
  if (!d) return result(4, 133, 0, 0);
  const int u = d->undertricks;
  const int dbl = d->doubled;
  const bool undoubled = dbl == 0;
  const int P = d->declaringSide;
  const SideFigures f(deal, P);

  // The base contract.
  TCall c = 0;
  // The base contract is c in strain s by declarer q, with t tricks taken.
  int s = NOTRUMP, q = 4, t = 0;
  const Simulation sim(table);
  if (sim.valid() && sim.side == P) {
    c = sim.contract;
    s = BID_STRAIN(c);
    q = sim.declarer;
    t = sim.tricks;
  } else {
    // The other side declared or nobody did, so this side's calls are read backwards for its last
    // bid with real length behind it. This has to happen before the board is played again, which
    // replaces the calls.
    const int parity = mod4(P - dealer) % 2;
    int j = table.m_CallCount - 1;
    if (j >= 0 && j % 2 != parity) --j;
    for (; j >= 0; j -= 2) {
      const TCall call = table.m_Calls[j];
      if (call < 16) continue;
      const int strain = BID_STRAIN(call);
      // A suit bid needs four cards in one hand, or three for one club or one diamond; shorter
      // ones are passed over as artificial.
      const bool sound = strain == NOTRUMP || f.maxLength[strain] >= 4 ||
                         ((call == BID(1, CLUBS) || call == BID(1, DIAMONDS)) && f.maxLength[strain] >= 3);
      if (!sound) continue;
      c = call;
      s = strain;
      q = firstBidderOf(table, P, s, dealer);
      break;
    }
    if (c == 0) {
      const int* L = f.length;
      // Majors need one card fewer than minors at each stage: seven spades beat eight diamonds but
      // lose to nine. With 26 cards in the two hands, notrump remains only for 6-6 in the majors
      // and 7-7 in the minors.
      s = L[SPADES] >= 8     ? SPADES
          : L[HEARTS] >= 8   ? HEARTS
          : L[DIAMONDS] >= 9 ? DIAMONDS
          : L[CLUBS] >= 9    ? CLUBS
          : L[SPADES] >= 7   ? SPADES
          : L[HEARTS] >= 7   ? HEARTS
          : L[DIAMONDS] >= 8 ? DIAMONDS
          : L[CLUBS] >= 8    ? CLUBS
                             : NOTRUMP;
      c = BID(2, s);
      q = handWithMore(deal, P, s);
    }
    PlayBoardOnTable(table, exchange, deal, dealer, nsVulnerable, ewVulnerable, q, c);
    t = table.m_TricksWon[P];
  }

  const int level = BID_LEVEL(c);
  const int g = gameTricks(s);
  const TCall game = gameIn(s);
  // Two down undoubled scores the same as one down doubled, 100 or 200 by vulnerability. If the
  // play fell one trick short of game, the doubled game is the answer.
  if (u == 2 && undoubled && t == g - 1) return result(q, game, 1, t);
  if (u + t == level + 6) return result(q, c, dbl, t);
  // One trick too many for this level. Two spades with 7 tricks and 2 undertricks becomes three
  // spades, as 2 + 7 = 9. Where the raise is not allowed, as from four spades, the contract stays
  // and a trick is taken off.
  if (u + t - 1 == level + 6) {
    const bool raise = c <= BID(3, SPADES) || c == BID(4, CLUBS) || c == BID(4, DIAMONDS) ||
                       (c >= BID(5, CLUBS) && c <= BID(5, NOTRUMP));
    return raise ? result(q, c + 16, dbl, t) : result(q, c, dbl, t - 1);
  }
  // The reverse case, one trick too few. Three hearts with 7 tricks and 1 undertrick becomes two
  // hearts; four spades with 8 tricks and 1 undertrick stays and is given a ninth trick.
  if (u + t + 1 == level + 6) {
    const bool lower = (c >= BID(2, HEARTS) && c <= BID(3, SPADES)) || c == BID(4, CLUBS) || c == BID(4, DIAMONDS) ||
                       c == BID(4, NOTRUMP) || c == BID(5, HEARTS) || c == BID(5, SPADES) || c == BID(5, NOTRUMP) ||
                       c == BID(6, CLUBS) || c == BID(6, DIAMONDS);
    return lower ? result(q, c - 16, dbl, t) : result(q, c, dbl, t + 1);
  }
  // Next comes game in the same strain, with the simulated tricks exact or off by one.
  if (u + t == g) return result(q, game, dbl, t);
  if (u + t - 1 == g) return result(q, game, dbl, t - 1);
  if (u + t + 1 == g) return result(q, game, dbl, t + 1);

  auto holdsIn = [&](int suit, int mask) {
    return (deal.mHand(P).m_holdings[suit] & mask) || (deal.mHand(P + 2).m_holdings[suit] & mask);
  };
  if (s == NOTRUMP) {
    int aces = 0, controls = 0;
    for (int suit = 0; suit < 4; ++suit) {
      aces += holdsIn(suit, ACE);
      controls += holdsIn(suit, ACE | KING);
    }
    // A small slam is considered this early only with an ace or king in every suit and at least
    // three aces; holdsIn counts a suit once even when both hands hold one.
    if (controls == 4 && aces >= 3) {
      if (u + t == 12) return result(q, BID(6, NOTRUMP), dbl, t);
      if (u + t - 1 == 12) return result(q, BID(6, NOTRUMP), dbl, t - 1);
      if (u + t + 1 == 12) return result(q, BID(6, NOTRUMP), dbl, t + 1);
    }
    const int* L = f.length;
    const int* M = f.maxLength;
    // An eight-card fit comes first, from spades down to clubs. After that a major with seven
    // cards together or six in one hand goes before a seven-card minor.
    const int s2 = L[SPADES] >= 8                       ? SPADES
                   : L[HEARTS] >= 8                     ? HEARTS
                   : L[DIAMONDS] >= 8                   ? DIAMONDS
                   : L[CLUBS] >= 8                      ? CLUBS
                   : (L[SPADES] >= 7 || M[SPADES] >= 6) ? SPADES
                   : (L[HEARTS] >= 7 || M[HEARTS] >= 6) ? HEARTS
                   : L[DIAMONDS] >= 7                   ? DIAMONDS
                                                        : CLUBS;
    const TCall c2 = gameIn(s2);
    const int a2 = deal.mHand(P).m_lengths[s2], b2 = deal.mHand(P + 2).m_lengths[s2];
    // The longer trump hand declares; on equal length the notrump declarer is kept.
    const int q2 = a2 > b2 ? P : (b2 > a2 ? P + 2 : q);
    // This play replaces the table's trick count, but t still holds the notrump result for the
    // tests further down.
    PlayBoardOnTable(table, exchange, deal, dealer, nsVulnerable, ewVulnerable, q2, c2);
    const int t2 = table.m_TricksWon[P];
    const int g2 = gameTricks(s2);
    if (u == 2 && undoubled && t2 == g2 - 1) return result(q2, c2, 1, t2);
    if (u + t2 == g2) return result(q2, c2, dbl, t2);
    if (u + t2 - 1 == g2) return result(q2, c2, dbl, t2 - 1);
    if (u + t2 + 1 == g2) return result(q2, c2, dbl, t2 + 1);
    // No game fits within one trick, so the notrump result may now be two tricks off.
    if (u + t - 2 == 9) return result(q, BID(3, NOTRUMP), dbl, t - 2);
    if (u + t + 2 == 9) return result(q, BID(3, NOTRUMP), dbl, t + 2);
    if (u + t == 12) return result(q, BID(6, NOTRUMP), dbl, t);
    // From here the tricks are derived from the undertricks alone. The rising contracts keep them
    // from going negative: 5 down gives 3NT with 4 tricks, 10 down 6NT with 2, 13 down 7NT with
    // none.
    if (u + t <= 7) return result(q, BID(1, NOTRUMP), dbl, 7 - u);
    if (u <= 9) return result(q, BID(3, NOTRUMP), dbl, 9 - u);
    if (u <= 12) return result(q, BID(6, NOTRUMP), dbl, 12 - u);
    return result(q, BID(7, NOTRUMP), dbl, 13 - u);
  }

  // An ace or a void in either hand is first-round control; a king or singleton also counts as
  // control.
  int firstRound = 0, controls = 0;
  for (int suit = 0; suit < 4; ++suit) {
    const bool void_ = deal.mHand(P).m_lengths[suit] == 0 || deal.mHand(P + 2).m_lengths[suit] == 0;
    const bool singleton = deal.mHand(P).m_lengths[suit] == 1 || deal.mHand(P + 2).m_lengths[suit] == 1;
    const bool first = holdsIn(suit, ACE) || void_;
    firstRound += first;
    controls += first || holdsIn(suit, KING) || singleton;
  }
  const TCall six = BID(6, s);
  // Slam needs control of all four suits, three of them first-round, or eleven trumps between the
  // hands.
  if ((controls == 4 && firstRound >= 3) || f.length[s] >= 11) {
    if (u + t == 12) return result(q, six, dbl, t);
    if (u + t - 1 == 12) return result(q, six, dbl, t - 1);
    if (u + t + 1 == 12) return result(q, six, dbl, t + 1);
  }
  // The suit gave no fitting contract, so the same declarer plays 3NT and its tricks are tested
  // the same way.
  PlayBoardOnTable(table, exchange, deal, dealer, nsVulnerable, ewVulnerable, q, BID(3, NOTRUMP));
  const int t3 = table.m_TricksWon[P];
  const TCall threeNT = BID(3, NOTRUMP);
  if (u == 2 && undoubled && t3 == 8) return result(q, threeNT, 1, t3);
  if (u + t3 == 9) return result(q, threeNT, dbl, t3);
  if (u + t3 - 1 == 9) return result(q, threeNT, dbl, t3 - 1);
  if (u + t3 + 1 == 9) return result(q, threeNT, dbl, t3 + 1);
  // Back to the suit result in t, now allowed to be two tricks off game.
  if (u + t - 2 == g) return result(q, game, dbl, t - 2);
  if (u + t + 2 == g) return result(q, game, dbl, t + 2);
  if (u + t == 12) return result(q, six, dbl, t);
  if (u + t <= 7) return result(q, BID(1, s), dbl, 7 - u);
  // The sum of 12 has already returned, so this takes 13 and more: with 5 undertricks and 9 tricks
  // the slam is reported with 12 - 5 = 7 tricks.
  if (u + t >= 12 && u <= 12) return result(q, six, dbl, 12 - u);
  if (u <= (s >= HEARTS ? 10 : 11)) return result(q, game, dbl, g - u);
  if (u <= 12) return result(q, six, dbl, 12 - u);
  return result(q, BID(7, s), dbl, 13 - u);
}

// Lists the contracts that give the score, lets the table bid and play the board, and takes a
// candidate that agrees with the result. Failing that, the strength of the hands decides between
// made and defeated, and the matching guesser picks the contract.
sGuessedContract GuessContractOnTable(CTableSupervisor& table, sTsHelperArrays& exchange, const int& score,
                                      const bool& nsVulnerable, const bool& ewVulnerable, const CDeal& deal,
                                      const int& dealer) {
  const std::vector<sPossibleContract> list = CRawScore::mListPossibleContracts(score, nsVulnerable, ewVulnerable);
  // Call 133 with declarer 4 means that no contract gives this score; call 0 on the next line is a
  // passed-out deal.
  if (list.empty()) return result(4, 133, 0, 0);
  if (list.front().made && list.front().contract == 0) return result(4, 0, 0, 0);

  PlayBoardOnTable(table, exchange, deal, dealer, nsVulnerable, ewVulnerable);
  const int a = std::abs(score);
  const Simulation sim(table);
  if (sim.valid()) {
    sGuessedContract out;
    if (matchSimulation(list, sim, a, out)) return out;
  }
  // The list is not empty here, so a true answer guarantees a made candidate for guessMade and a
  // false one a defeated candidate for GuessDefeatedContract.
  if (GuessIsMadeContract(list, score, nsVulnerable, ewVulnerable, deal))
    return guessMade(table, list, a, score > 0 ? 0 : 1, deal, dealer);
  return GuessDefeatedContract(table, exchange, list, nsVulnerable, ewVulnerable, deal, dealer);
}

namespace {

// Both partnerships get these same settings, so the simulation treats the two sides alike. Random
// calls are off and the riskiness values are zero.
void configureAnalysisProfile(sPairProfile& p) {
  using namespace ConvSlot;
  using namespace ConvValue;
  p.m_levels.mSetAll(0);
  p.m_randomCalls = false;
  p.m_trace = false;
  p.m_doubleDummyCardplay = false;
  p.m_specialFlag = false;
  p.m_sampleAtLevelZero = false;
  p.m_specialCode = 0;
  p.m_openingRiskiness = 0;
  p.m_preemptingRiskiness = 0;
  p.m_overcallingRiskiness = 0;
  static const int kSuit[30] = {0, 2, 1, 0, 2, 0, 2, 3, 0, 0, 1, 0, 0, 0, 1,
                                1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2};
  static const int kNotrump[31] = {0, 0, 1, 3, 2, 0, 2, 3, 1, 1, 1, 1, 0, 0, 0, 1,
                                   1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  static const int kGeneral[14] = {1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};
  // The loop bounds must equal the table lengths of 30, 31 and 14.
  for (int i = 0; i < 30; ++i) p.m_aOldLeadsAgainstSuit[i] = kSuit[i];
  for (int i = 0; i < 31; ++i) p.m_aOldLeadsAgainstNotrump[i] = kNotrump[i];
  for (int i = 0; i < 14; ++i) p.m_aOldSignalChoices[i] = kGeneral[i];
  const std::pair<int, int> kConventions[] = {
      {BIDDING_SYSTEM, SAYC},
      {TWO_LEVEL_OPENINGS, WEAK_TWOS},
      {ONE_NT_OPENING_RANGE, ONE_NT_15_17},
      {JACOBY_TRANSFERS, IS_ON},
      {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C},
      {ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES},
      {CUEBIDS_CONVENTION, IS_ON},
      {UNUSUAL_NT_CONVENTION, IS_ON},
      {MICHAELS_CONVENTION, IS_ON},
      {WEAK_JUMP_OVERCALLS, IS_ON},
      {NEGATIVE_DOUBLES, IS_ON},
      {JACOBY_2NT_CONVENTION, IS_ON},
  };
  for (const auto& [slot, value] : kConventions) p.m_biddingConventions.mSetConvention(slot, value, false);
}

// The convention cards of the analysis table, configured once and only read afterwards.
const CFixedLenVecPartnership2<sPairProfile>& analysisProfiles() {
  // Initialisation of a local static runs once even when several threads arrive together, and
  // callers get only a const reference.
  static const CFixedLenVecPartnership2<sPairProfile> profiles = [] {
    CFixedLenVecPartnership2<sPairProfile> p;
    configureAnalysisProfile(p[0]);
    configureAnalysisProfile(p[1]);
    return p;
  }();
  return profiles;
}

}  // namespace

sGuessedContract GuessContractFromScore(const int& score, const bool& nsVulnerable, const bool& ewVulnerable,
                                        const CDeal& deal, const int& dealer, sTsHelperArrays& exchange) {
  // The board is played on a table of this guess's own (every play of it starts with
  // CV_SKIP_TO_NEXT_DEAL and the specified deal), so guesses on two threads stay apart.
  const CFixedLenVecPlayer4<bool> nobody(false);
  // The table lives just for this call; the result is returned by value and keeps nothing of it.
  CTableSupervisor table(sDealSpecification(0), 4, nobody, analysisProfiles(), 0, 0, false, nobody, true, nullptr);
  return GuessContractOnTable(table, exchange, score, nsVulnerable, ewVulnerable, deal, dealer);
}
