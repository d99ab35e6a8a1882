/*
 * Prepares a CTableSupervisor for a test and sends it commands. makeTable builds one from
 * TableArgs, whose defaults a test changes where needed; Driver then turns short calls into
 * requests and passes them to mDoCommand. Driver holds only a reference, so the table must outlive
 * it. lowestLegal reads the table's current state and gives a card that can be passed to play.
 */
#pragma once
// Small builders shared by the supervisor tests.

#include <vector>

#include "table/TableSupervisor.h"

namespace tabletest {

inline CFixedLenVecPlayer4<bool> seats(bool n, bool e, bool s, bool w) {
  CFixedLenVecPlayer4<bool> v(false);
  // Seats are numbered 0 to 3 as North, East, South, West; the tests' seat numbers rest on this
  // order.
  v[0] = n;
  v[1] = e;
  v[2] = s;
  v[3] = w;
  return v;
}
inline CFixedLenVecPlayer4<bool> allSeats(bool value) { return seats(value, value, value, value); }

inline CFixedLenVecPartnership2<sPairProfile> defaultProfiles() { return CFixedLenVecPartnership2<sPairProfile>(); }

struct TableArgs {
  sDealSpecification source{0};
  int scoreMethod = 4;
  CFixedLenVecPlayer4<bool> humans = allSeats(true);
  CFixedLenVecPartnership2<sPairProfile> profiles;
  int preferredDealer = 0;
  int preferredBestHand = 0;
  bool playerSupervisor = false;
  CFixedLenVecPlayer4<bool> seatKnown = allSeats(false);
  TEngineBundle engines;  // null: the installed engines
};

inline CTableSupervisor makeTable(const TableArgs& a) {
  // The true and the null pointer are fixed here and cannot be set through TableArgs.
  return CTableSupervisor(a.source, a.scoreMethod, a.humans, a.profiles, a.preferredDealer, a.preferredBestHand,
                          a.playerSupervisor, a.seatKnown, true, nullptr, a.engines);
}

inline sDealSpecification indexSeries(int first) {
  sDealSpecification s(1);
  s.m_Index = first;
  return s;
}

// A fixed deal: rank index r (0 ace .. 12 deuce) of suit u belongs to seat (r + u) mod 4.
// North: clubs A T 6 2, diamonds J 7 3, hearts Q 8 4, spades K 9 5.
inline CDeal roundRobinDeal() {
  CDeal d;
  // Rank index 0 gives 1 << 12 = 4096, the ace, and 12 gives 1, the deuce. The spade king (u 3, r
  // 1) goes to seat (1 + 3) mod 4 = 0. Each seat gets four cards of one suit and three of each
  // other, 13 in all.
  for (int u = 0; u < 4; ++u)
    for (int r = 0; r < 13; ++r) d.mAddCard((r + u) % 4, sCard{u, 1 << (12 - r)});
  return d;
}

inline sCard card(int suit, int mask) { return sCard{suit, mask}; }

struct Driver {
  explicit Driver(CTableSupervisor& table) : t(table) {}
  CTableSupervisor& t;
  sTsHelperArrays exchange;

  // The helpers below all end here with a new request each, so no field carries over from an
  // earlier command; only the exchange arrays are shared.
  sTableResult send(const sTableRequest& r) { return t.mDoCommand(r, exchange); }
  sTableResult command(int c) {
    sTableRequest r;
    r.m_Command = c;
    return send(r);
  }
  sTableResult call(TCall c) {
    sTableRequest r;
    r.m_Command = CV_CALL;
    r.m_Call = c;
    return send(r);
  }
  sTableResult play(sCard c, int cmd = CV_PLAY) {
    sTableRequest r;
    r.m_Command = cmd;
    r.m_Card = c;
    return send(r);
  }
  sTableResult dealHands(const CDeal& d, int dealer, bool vulNS = false, bool vulEW = false) {
    sTableRequest r;
    r.m_Command = CV_NEXT_DEAL_SPECIFIED;
    r.m_Deal = d;
    r.m_Seat = dealer;
    r.m_VulnerableNS = vulNS;
    r.m_VulnerableEW = vulEW;
    return send(r);
  }
  sTableResult contract(int declarer, TCall c, int doubling = 0) {
    sTableRequest r;
    r.m_Command = CV_SPECIFY_CONTRACT;
    r.m_Contract = sSpecifiedContract{declarer, c, doubling};
    return send(r);
  }
  sTableResult claim(int partnership, int tricks) {
    sTableRequest r;
    r.m_Command = CV_CLAIM;
    r.m_Partnership = partnership;
    r.m_ClaimedTricks = tricks;
    return send(r);
  }
  sTableResult seatCommand(int c, int seat) {
    sTableRequest r;
    r.m_Command = c;
    r.m_Seat = seat;
    return send(r);
  }
  // The lowest card of the led suit when the seat on turn can follow, else its lowest card of
  // the first suit it holds.
  sCard lowestLegal() const {
    const CDeal& d = t.m_CurrentDeal;
    const int seat = t.m_SeatOnTurn;
    // The first card of the trick is read only once one has been played; before that, the seat on
    // turn leads and may choose any suit.
    if (t.m_CardInTrick > 0) {
      const int led = t.m_Plays(t.m_TrickIndex, 0).m_suit;
      const int h = d.mHand(seat).m_holdings[led];
      if (h) return sCard{led, h & -h};
    }
    for (int u = 0; u < 4; ++u) {
      const int h = d.mHand(seat).m_holdings[u];
      if (h) return sCard{u, h & -h};
    }
    // An empty hand gives a card with rank mask 0, which is no real card.
    return sCard{0, 0};
  }
};

}  // namespace tabletest
