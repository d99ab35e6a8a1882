#pragma once
// Subtrees that several opening charts contain row for row. Each fragment is one definition; a
// chart includes it by passing the fragment's rows to its graph next to its own rows, naming the
// fragment's exits (see flowcharts/README.md):
//
//   constexpr auto kNamyatsRows = NamyatsFragment<OpeningCompute>("CheckBenjamin");
//   const ChartGraph<OpeningCompute> graph("AOpening", {kNodes, kNamyatsRows});
//
// The node names of a fragment are fixed (they are the names the trace shows); an exit is a node
// name of the including chart. Constant leaves a fragment leads to ("2C", "2D", "Pass") are the
// chart's own rows.

#include <array>

#include "bidding/ChartWalker.h"
#include "flowcharts/openings/OpeningRules.h"

namespace openings {

// Namyats: 4C or 4D with a solid major of eight tricks; otherwise on to `next`.
// Nodes: CheckNamyats (entry), NamyatsBid.
template <class C>
constexpr std::array<ChartNode<C>, 2> NamyatsFragment(const char* next) {
  // clang-format off
  return {{
    // name                 kind        test / leaf / call          yes                   no
    {"CheckNamyats",        kDecision,  Namyats<C>,                 "NamyatsBid",         next},
    {"NamyatsBid",          kLeaf,      NamyatsLeaf<C>},
  }};
  // clang-format on
}

// The two-level openings of a weak-two system: 2C strong, a fourth-seat two-bid, Flannery and
// Mini-Roman 2D. Without weak twos on to `noWeakTwos`; a hand none of them takes on to `next`.
// Nodes: CheckWeakTwos (entry), WeakTwos, WeakTwos2, FourthSeatWeakTwo, CheckFlannery,
// CheckMiniRoman. Exits also to the chart's "2C" and "2D".
template <class C>
constexpr std::array<ChartNode<C>, 6> WeakTwoSystemFragment(const char* noWeakTwos, const char* next) {
  // clang-format off
  return {{
    // name                 kind        test / leaf / call          yes                   no
    {"CheckWeakTwos",       kDecision,  WeakTwosTest<C>,            "WeakTwos",           noWeakTwos},
    {"WeakTwos",            kDecision,  StrongClubWithWeakTwos<C>,  "2C",                 "WeakTwos2"},
    {"WeakTwos2",           kDecision,  FourthSeatTwoBid<C>,        "FourthSeatWeakTwo",  "CheckFlannery"},
    {"FourthSeatWeakTwo",   kLeaf,      TwoInLongSuit<C>},
    {"CheckFlannery",       kDecision,  Flannery<C>,                "2D",                 "CheckMiniRoman"},
    {"CheckMiniRoman",      kDecision,  MiniRoman<C>,               "2D",                 next},
  }};
  // clang-format on
}

// The last chance of a hand too weak to open at the one level: a weak two in its six-card suit
// by the riskiness ladder, else the chart's "Pass".
// Nodes: TryWeakTwo (entry), TryWeak2D2H2S, TryWeak2D2H2S2.
template <class C>
constexpr std::array<ChartNode<C>, 3> WeakTwoLastChanceFragment() {
  // clang-format off
  return {{
    // name                 kind        test / leaf / call          yes                   no
    {"TryWeakTwo",          kDecision,  WeakTwosTest<C>,            "TryWeak2D2H2S",      "Pass"},
    {"TryWeak2D2H2S",       kDecision,  WeakTwoSuit<C>,             "TryWeak2D2H2S2",     "Pass"},
    {"TryWeak2D2H2S2",      kLeaf,      WeakTwoByLadder<C>},
  }};
  // clang-format on
}

// A seven-card preempt: in fourth seat by the playing tricks alone, elsewhere by the chart's
// own preempt leaf.
// Nodes: Preempt2 (entry), Preempt3, Preempt4.
template <class C>
constexpr std::array<ChartNode<C>, 3> SevenCardPreemptFragment(TCall (*preempt)(C&)) {
  // clang-format off
  return {{
    // name                 kind        test / leaf / call          yes                   no
    {"Preempt2",            kDecision,  FourthSeatTest<C>,          "Preempt3",           "Preempt4"},
    {"Preempt3",            kLeaf,      FourthSeatPreempt<C>},
    {"Preempt4",            kLeaf,      preempt},
  }};
  // clang-format on
}

}  // namespace openings
