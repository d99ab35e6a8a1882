/*
 * Runs the opening chart named on each line of the text file given by the PROBE environment
 * variable and prints the hand's evaluation, the call, the path and the trace for reading by eye;
 * it asserts nothing and is skipped when PROBE is unset.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <gtest/gtest.h>
#include "tests/flowcharts/openings/OpeningTestSupport.h"
#include "tests/bidding/BiddingTestSupport.h"
#include "flowcharts/openings/OpeningCharts.h"

TEST(Probe, Print) {
  const char* f = std::getenv("PROBE");
  if (!f) GTEST_SKIP();
  std::ifstream in(f);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string chart, hand; int seat, vul, orisk, prisk, sys; 
    ls >> chart >> hand >> seat >> vul >> orisk >> prisk >> sys;
    OpeningSetup s; s.system = sys; s.seat = seat; s.vul = static_cast<Vul>(vul); s.openingRisk = orisk; s.preemptRisk = prisk;
    // Whatever is left on the line is read as slot and value pairs; a slot without a value ends
    // the loop and is dropped.
    int slot, value; while (ls >> slot >> value) s.conventions.push_back({slot, value});
    bidding_test::CAuctionBench bench;
    auto sit = bench.Situation(hand);
    std::cout << hand << " hcp " << sit->mGetHcp() << " tp " << sit->mGetTotalPoints() << " pt " << sit->mGetPtX2() << " q " << sit->mGetQuality();
    for (int x = 3; x >= 0; --x) std::cout << " [" << sit->mGetSuitHcp(x) << "/" << sit->mGetSuitPtX2s()[x] << "/" << sit->mGetSuitQualities()[x] << "/" << sit->mGetHonourCount(x) << "]";
    try { auto r = RunOpeningChart(chart.c_str(), s, hand);
    std::cout << "  => " << chart << " " << CallText(r.call) << " " << r.path << " |";
    // The first getline discards the trace's opening line; the rest are joined by spaces to keep
    // one output line per hand.
    std::istringstream t(r.trace); std::string n; std::getline(t,n); while (std::getline(t,n)) std::cout << " " << n; std::cout << "\n";
    } catch (std::exception& e) { std::cout << " EXC " << e.what() << "\n"; }
  }
}
