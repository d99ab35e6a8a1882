#pragma once
// Shared by the solver tests: an independent brute-force double-dummy search (plain minimax
// over every legal card, remembering exact trick-start positions), random endings, and the
// reader of the shared file of deals with their double-dummy tables.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/DealText.h"
#include "table/DoubleDummyPosition.h"

namespace solver_fixtures {

struct sEnding {
  int hands[4][4] = {};  // cards still held, [seat][suit]
  int gone[4] = {};      // cards out of play
  int trump = 4;
  int tricksPlayed = 0;
  int cardsInTrick = 0;
  int trickSuit[3] = {};
  int trickCard[3] = {};
  int player = 0;  // seat to play
};

// The solvers' record of a position: holdings[seat][suit] with the cards gone, nothing of the
// current trick played.
inline sSolverPosition HoldingsPosition(const int hands[4][4], const int gone[4], int player, int trump,
                                        int tricksPlayed) {
  sSolverPosition p;
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) p.m_hands[seat][s] = hands[seat][s];
  for (int s = 0; s < 4; ++s) p.m_gone[s] = gone[s];
  p.m_playerToPlay = player;
  p.m_trump = trump;
  p.m_tricksPlayed = tricksPlayed;
  return p;
}

// A whole deal before the opening lead.
inline sSolverPosition DealPosition(const int hands[4][4], int player, int trump) {
  const int none[4] = {0, 0, 0, 0};
  return HoldingsPosition(hands, none, player, trump, 0);
}

inline sSolverPosition PositionOf(const sEnding& e) {
  sSolverPosition p = HoldingsPosition(e.hands, e.gone, e.player, e.trump, e.tricksPlayed);
  p.m_cardsInTrick = e.cardsInTrick;
  for (int i = 0; i < e.cardsInTrick; ++i) p.m_trick[i] = sCard{e.trickSuit[i], e.trickCard[i]};
  return p;
}

class CBruteForce {
 public:
  explicit CBruteForce(int trump) : m_trump(trump) {}

  // Tricks, out of the remaining ones (current trick included), of the side of the seat to play.
  int Solve(const sEnding& e) {
    int h[4][4];
    for (int p = 0; p < 4; ++p)
      for (int s = 0; s < 4; ++s) h[p][s] = e.hands[p][s];
    int suits[4] = {}, cards[4] = {};
    for (int i = 0; i < e.cardsInTrick; ++i) {
      suits[i] = e.trickSuit[i];
      cards[i] = e.trickCard[i];
    }
    const int leader = (e.player - e.cardsInTrick + 4) & 3;
    const int won = Play(h, leader, e.cardsInTrick, suits, cards);  // tricks of leader's side
    const int total = 13 - e.tricksPlayed;
    if (total == 0) return 0;
    return ((leader ^ e.player) & 1) ? total - won : won;
  }

  static int Count(int h) {
    int n = 0;
    while (h) {
      h &= h - 1;
      ++n;
    }
    return n;
  }

 private:
  // Tricks of the leader's side from a position in which `pos` cards of the trick are played.
  int Play(int h[4][4], int leader, int pos, int* suits, int* cards) {
    if (pos == 4) {
      int w = 0;
      for (int i = 1; i < 4; ++i) {
        if (suits[i] == suits[w]) {
          if (cards[i] > cards[w]) w = i;
        } else if (suits[i] == m_trump) {
          w = i;
        }
      }
      const int winner = (leader + w) & 3;
      const int rest = TrickStart(h, winner);
      int n = 0;
      for (int s = 0; s < 4; ++s) n += Count(h[winner][s]);
      const int winnerSide = rest + 1;  // tricks of the winner's side from here on
      return ((winner ^ leader) & 1) ? (n + 1) - winnerSide : winnerSide;
    }
    const int seat = (leader + pos) & 3;
    const bool follow = pos > 0 && h[seat][suits[0]];
    const bool mySide = ((seat ^ leader) & 1) == 0;
    int best = mySide ? -1 : 100;
    for (int s = 0; s < 4; ++s) {
      if (follow && s != suits[0]) continue;
      for (int c = h[seat][s]; c; c &= c - 1) {
        const int card = c & -c;
        h[seat][s] ^= card;
        suits[pos] = s;
        cards[pos] = card;
        const int v = Play(h, leader, pos + 1, suits, cards);
        h[seat][s] ^= card;
        if (mySide ? v > best : v < best) best = v;
      }
    }
    return best;
  }

  int TrickStart(int h[4][4], int leader) {
    int n = 0;
    for (int s = 0; s < 4; ++s) n += Count(h[leader][s]);
    if (n == 0) return 0;
    sKey key;
    for (int p = 0; p < 4; ++p)
      for (int s = 0; s < 4; ++s) key.h[4 * p + s] = static_cast<uint16_t>(h[p][s]);
    key.h[16] = static_cast<uint16_t>(leader);
    auto it = m_memo.find(key);
    if (it != m_memo.end()) return it->second;
    int suits[4] = {}, cards[4] = {};
    const int v = Play(h, leader, 0, suits, cards);
    m_memo.emplace(key, v);
    return v;
  }

  struct sKey {
    uint16_t h[17] = {};
    bool operator==(const sKey& o) const {
      for (int i = 0; i < 17; ++i)
        if (h[i] != o.h[i]) return false;
      return true;
    }
  };
  struct sKeyHash {
    size_t operator()(const sKey& k) const {
      uint64_t x = 1469598103934665603ull;
      for (int i = 0; i < 17; ++i) x = (x ^ k.h[i]) * 1099511628211ull;
      return static_cast<size_t>(x);
    }
  };
  int m_trump;
  std::unordered_map<sKey, int, sKeyHash> m_memo;
};

// A small linear congruential generator, so the endings are the same on every run.
class CRandom {
 public:
  explicit CRandom(uint32_t seed) : m_x(seed) {}
  int Next(int n) {
    m_x = m_x * 214013u + 2531011u;
    return static_cast<int>((m_x >> 16) % static_cast<uint32_t>(n));
  }

 private:
  uint32_t m_x;
};

// A random ending with `tricks` tricks left (the current one included) and `inTrick` cards of
// the current trick already played (legally, by random choice).
inline sEnding RandomEnding(CRandom& rng, int tricks, int inTrick, int trump, int leader) {
  sEnding e;
  e.trump = trump;
  e.tricksPlayed = 13 - tricks;
  int deck[52];
  for (int i = 0; i < 52; ++i) deck[i] = i;
  for (int i = 51; i > 0; --i) {
    const int j = rng.Next(i + 1);
    const int t = deck[i];
    deck[i] = deck[j];
    deck[j] = t;
  }
  int k = 0;
  for (int p = 0; p < 4; ++p)
    for (int c = 0; c < tricks; ++c, ++k) e.hands[p][deck[k] / 13] |= 1 << (deck[k] % 13);
  for (; k < 52; ++k) e.gone[deck[k] / 13] |= 1 << (deck[k] % 13);
  for (int i = 0; i < inTrick; ++i) {
    const int seat = (leader + i) & 3;
    int options[13][2];
    int n = 0;
    const bool follow = i > 0 && e.hands[seat][e.trickSuit[0]];
    for (int s = 0; s < 4; ++s) {
      if (follow && s != e.trickSuit[0]) continue;
      for (int c = e.hands[seat][s]; c; c &= c - 1) {
        options[n][0] = s;
        options[n][1] = c & -c;
        ++n;
      }
    }
    const int pick = rng.Next(n);
    e.trickSuit[i] = options[pick][0];
    e.trickCard[i] = options[pick][1];
    e.hands[seat][options[pick][0]] ^= options[pick][1];
  }
  e.cardsInTrick = inTrick;
  e.player = (leader + inTrick) & 3;
  return e;
}

// A legal card of the seat to play, by the position's rules.
inline bool IsLegal(const sEnding& e, int suit, int rank) {
  if (suit < 0 || suit > 3 || !(e.hands[e.player][suit] & rank)) return false;
  if (e.cardsInTrick == 0) return true;
  const int led = e.trickSuit[0];
  return suit == led || !e.hands[e.player][led];
}

// A random legal card of the seat to play.
inline void RandomLegalCard(CRandom& rng, const sEnding& e, int& suit, int& rank) {
  int options[13][2], n = 0;
  for (int s = 0; s < 4; ++s)
    for (int c = e.hands[e.player][s]; c; c &= c - 1)
      if (IsLegal(e, s, c & -c)) {
        options[n][0] = s;
        options[n][1] = c & -c;
        ++n;
      }
  const int pick = rng.Next(n);
  suit = options[pick][0];
  rank = options[pick][1];
}

// Plays a card of the seat to play and returns the position after it.
inline sEnding After(const sEnding& e, int suit, int rank, int trump) {
  sEnding n = e;
  n.hands[e.player][suit] ^= rank;
  if (e.cardsInTrick < 3) {
    n.trickSuit[e.cardsInTrick] = suit;
    n.trickCard[e.cardsInTrick] = rank;
    n.cardsInTrick = e.cardsInTrick + 1;
    n.player = (e.player + 1) & 3;
    return n;
  }
  int suits[4] = {e.trickSuit[0], e.trickSuit[1], e.trickSuit[2], suit};
  int cards[4] = {e.trickCard[0], e.trickCard[1], e.trickCard[2], rank};
  int w = 0;
  for (int i = 1; i < 4; ++i) {
    if (suits[i] == suits[w]) {
      if (cards[i] > cards[w]) w = i;
    } else if (suits[i] == trump) {
      w = i;
    }
  }
  for (int i = 0; i < 4; ++i) n.gone[suits[i]] |= cards[i];
  n.cardsInTrick = 0;
  n.tricksPlayed = e.tricksPlayed + 1;
  n.player = (e.player + 1 + w) & 3;
  return n;
}

// Tricks of the side of the seat to play after it plays the given card, with best play after.
inline int TricksAfterCard(const sEnding& e, int suit, int rank) {
  const sEnding n = After(e, suit, rank, e.trump);
  const int rest = CBruteForce(e.trump).Solve(n);
  const bool same = ((n.player ^ e.player) & 1) == 0;
  const int mine = same ? rest : (13 - n.tricksPlayed) - rest;
  return mine + ((e.cardsInTrick == 3 && same) ? 1 : 0);
}

struct sTableDeal {
  std::string text;
  int hands[4][4] = {};   // [seat][suit]
  int tricks[5][4] = {};  // [strain][declarer]
};

inline std::vector<sTableDeal> ReadTableFile(const std::string& path) {
  std::vector<sTableDeal> deals;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    sTableDeal d;
    const auto bar = line.find('|');
    if (bar == std::string::npos) continue;
    d.text = line.substr(0, bar);
    const bool ok = ParseDealText(d.text, d.hands) && ParseTricksText(line.substr(bar), d.tricks);
    if (ok) deals.push_back(d);
  }
  return deals;
}

}  // namespace solver_fixtures
