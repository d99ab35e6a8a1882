/*
 * Builds a bench ready to run a chart and turns call meanings into short text that tests can
 * compare as strings. The text shows only what differs from a default-constructed meaning, so an
 * unset field leaves no trace.
 */
#include "tests/flowcharts/conventions/ConvrespTestSupport.h"

#include "tests/flowcharts/bench/ChartRecords.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace convresp_test {

std::unique_ptr<chart_bench::CChartBench> Bench(const Setup& setup) {
  auto b = std::make_unique<chart_bench::CChartBench>(setup.dealer);
  b->System(setup.system).Convention(ONE_NT_OPENING_RANGE, ONE_NT_15_17).Convention(JACOBY_TRANSFERS, IS_ON);
  // Applied after the two defaults above, so a setup can name the same slots again.
  for (const auto& [slot, value] : setup.conv) b->Convention(slot, value);
  for (int p = 0; p < 2; ++p) b->Profile(p).m_levels.m_biddingLevel = setup.level;
  chart_bench::GivenAuction(*b, setup.auction);
  return b;
}

// Chain(2) gives "nny" and Chain(0) gives "y"; a negative k would become a huge length and throw.
std::string Chain(int k) { return std::string(static_cast<std::size_t>(k), 'n') + "y"; }
std::string WholeChain() { return std::string(41, 'n'); }

namespace {

const char kSuits[] = "CDHS";

// Each piece starts with a space, as in " aces1-2", which SlamFields relies on.
void Range(std::string& out, const std::string& name, const sRange& r, const sRange& d) {
  if (r == d) return;
  out += " " + name + std::to_string(r.min) + "-" + std::to_string(r.max);
}
void Tri(std::string& out, const std::string& name, int value) {
  if (value != TRI_UNKNOWN) out += " " + name + (value > 0 ? "+" : "-");
}

}  // namespace

std::string SlamFields(const CMeaning& m) {
  const CMeaning d;
  std::string out;
  Range(out, "keycards", m.m_Keycards, d.m_Keycards);
  Range(out, "aces", m.m_Aces, d.m_Aces);
  Range(out, "kings", m.m_Kings, d.m_Kings);
  Tri(out, "trump23", m.m_Trump23);
  Tri(out, "trump12", m.m_Trump12);
  Tri(out, "trumpQ", m.m_TrumpQueen);
  for (int s = 0; s < 4; ++s) {
    Tri(out, std::string(1, kSuits[s]) + "ace", m.m_Ace[s]);
    Tri(out, std::string(1, kSuits[s]) + "king", m.m_King[s]);
  }
  // Drops the leading space; the empty check matters because substr(1) throws on an empty string.
  return out.empty() ? out : out.substr(1);
}

std::string Alternatives(const CEngineCallInfo& r) {
  std::string out;
  for (const CMeaning& m : r.mAlternatives()) {
    std::string one = chart_bench::DescribedMeaning(m);
    const std::string slam = SlamFields(m);
    // Slam details replace a bare "any" but follow other text.
    if (!slam.empty()) one = one == "any" ? slam : one + " " + slam;
    out += (out.empty() ? "" : " | ") + one;
  }
  return out;
}

}  // namespace convresp_test
