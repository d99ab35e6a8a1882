#pragma once
// The contexts of the four opening charts. Every opening chart runs only while nobody has bid, so
// what it reads is the acting player's own hand, the seat, the vulnerability and the
// partnership's agreements: OpeningView holds exactly that, copied once from the situation when a
// chart's context is set up, so that the tests, leaves and interpretations read short names. The
// hand part is filled only on the compute side.

#include <array>
#include <vector>

#include "bidding/ChartContext.h"
#include "core/Types.h"

struct sBiddingConventions;

struct OpeningHand {
  std::array<int, 4> len{};   // length per suit, clubs .. spades
  std::array<int, 4> hold{};  // 13-bit holding masks, compared as numbers by several tests
  std::array<int, 4> suitHcp{};
  std::array<int, 4> suitPtX2{};  // playing tricks in half tricks
  std::array<int, 4> suitQuality{};
  std::array<int, 4> honours{};   // how many of A K Q J 10
  std::array<int, 4> suitDist{};  // distribution points per suit
  int hcp = 0;
  int tp = 0;
  int ptX2 = 0;
  int quality = 0;
  int longest = SPADES;
  int longestLen = 0;
  int shortest = SPADES;
  int shortestLen = 0;
  int longerMajor = SPADES;
  int longerMajorLen = 0;
};

struct OpeningView {
  OpeningHand h;
  int seat = 0;  // calls made so far: 0 dealer .. 3 fourth seat
  bool weVul = false;
  bool theyVul = false;
  const sBiddingConventions* conv = nullptr;
  int openingRisk = 0;  // -2 most conservative .. 2
  int preemptingRisk = 0;
  bool styleA = false;  // the profile's interpretation-style flag
  int bonusPoints = 0;  // La Majeure only: intermediates and strong minors for the notrump tests

  bool Favourable() const { return theyVul && !weVul; }
  bool Unfavourable() const { return weVul && !theyVul; }
  bool Equal() const { return weVul == theyVul; }
  bool NoneVulnerable() const { return !weVul && !theyVul; }
  bool ThirdSeat() const { return seat == 2; }
  bool FourthSeat() const { return seat == 3; }
  const sBiddingConventions& Conv() const { return *conv; }

  // Hand shorthands used by many nodes.
  int Len(int s) const { return h.len[s]; }
  int Hold(int s) const { return h.hold[s]; }
  int L() const { return h.longest; }
  int LL() const { return h.longestLen; }
  int SS() const { return h.shortest; }
  int SL() const { return h.shortestLen; }
  int ML() const { return h.longerMajorLen; }
  int M() const { return h.longerMajor; }
  int Hcp() const { return h.hcp; }
  int Tp() const { return h.tp; }
  int PtX2() const { return h.ptX2; }
  int Doubletons() const;
  int SuitsOfLength(int n) const;
  bool OtherSuitAtLeast(int n) const;   // a suit other than the longest of n cards or more
  bool OtherMajorAtLeast(int n) const;  // a major other than the longest of n cards or more
  bool HasVoid() const { return h.shortestLen == 0; }
  int TopThree(int s) const;      // how many of A, K, Q the suit holds
  bool OutsideAceOrKing() const;  // the ace or king of a suit other than the longest
  int OutsideAces() const;
  int Riskiness3rdSeatCapped() const;    // preempting riskiness, +1 in third seat below 2
  int RiskinessByVulnerability() const;  // +1 in third seat, -1 vulnerable, held to -2..2
};

// The chart context of every opening chart; mInitChartContext copies the auction part of the view.
struct OpeningContext : ChartContext, OpeningView {
  using ChartContext::ChartContext;
  void mInitChartContext();
  // Nobody has bid yet (the applicability test of every opening chart, with the system test).
  bool mNobodyHasBid() const { return m_openingCall == 0; }
};

// The compute context: mInitComputeContext copies the hand evaluation into the view.
struct OpeningCompute : TComputeContext<OpeningContext> {
  using TComputeContext<OpeningContext>::TComputeContext;
  void mInitComputeContext();
};
