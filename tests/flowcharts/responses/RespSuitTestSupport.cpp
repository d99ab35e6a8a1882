/*
 * Runs the "RespSuit" chart on auctions described by a Setup and turns what comes back into values
 * and strings that tests can compare. Build is the common start: it makes a fresh bench from the
 * setup, so no state passes from one query to the next. Run asks that bench for a call on a hand,
 * Applies asks whether the chart fits the auction, and Interpret asks what a call means.
 * WalkEveryCase drives Run over a table of cases, while Marks and Fields flatten an interpretation
 * into text.
 */
#include "tests/flowcharts/responses/RespSuitTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "bidding/BiddingSituation.h"
#include "bidding/ChartRun.h"
#include "bidding/ComputeChart.h"
#include "flowcharts/responses/RespSuitCharts.h"

namespace resp_test {
namespace {

// What RHO's call showed when the setup does not say: a natural suit, or a balanced notrump.
CMeaning RhoShown(TCall call) {
  CMeaning m;
  // Calls numbered below 16 leave with the default meaning, before BID_STRAIN is applied to them.
  if (call < 16) return m;
  const int strain = BID_STRAIN(call);
  m.m_Shown[strain] = true;
  // Relies on the four suits being numbered up to SPADES, with notrump above them. For a suit only
  // the minimum length is set; the maximum keeps its default.
  if (strain <= SPADES) {
    m.m_Length[strain].min = 5;
    m.m_HCP = sRange(8, 17);
  } else {
    m.m_HCP = sRange(15, 18);
  }
  return m;
}

// The auction of the setup on the shared bench: partner (North) opens after the passes, every
// call but RHO's interpreted through the registries; RHO's call is given with its code.
std::unique_ptr<chart_bench::CChartBench> Build(const Setup& s) {
  const std::vector<std::string> calls = chart_bench::Words(s.auction);
  if (calls.size() < 2) throw std::invalid_argument("auction needs the opening and RHO's call");
  // The last two words are the opening and RHO's call, so this is both the number of calls ahead
  // of the opening and the opening's index. "P P 1S 2C" has four words and gives 2, and calls[2]
  // is 1S.
  const int before = static_cast<int>(calls.size()) - 2;
  // The dealer sits as many seats before North as there are calls ahead of the opening, which puts
  // the opening in North's seat. The remainder of a negative number is negative in C++, so 4 is
  // added before the second %: -1 becomes 3.
  auto b = std::make_unique<chart_bench::CChartBench>(((NORTH - before) % 4 + 4) % 4);
  b->System(s.system);
  for (const auto& [slot, value] : s.conv) b->Convention(NORTH_SOUTH, slot, value);
  for (const auto& [slot, value] : s.theirConv) b->Convention(EAST_WEST, slot, value);
  for (int p = 0; p < 2; ++p) b->Profile(p).m_tableModeFlag = s.tableModeFlag;
  b->Profile(NORTH_SOUTH).m_specialCode = s.specialCode;
  b->Vulnerable(s.weVul, s.theyVul);
  std::string prefix;
  // The bound is inclusive so that the opening goes in with the calls before it; RHO's call is
  // held back for the step below.
  for (int i = 0; i <= before; ++i) prefix += calls[i] + " ";
  b->Auction(prefix);
  const TCall rho = Call(calls[before + 1]);
  // A pass with neither a code nor a shown meaning is entered like the earlier calls. A pass that
  // has either one goes through Given, as other calls do.
  if (rho == PASS && s.rhoCode == 0 && !s.rhoShown) {
    b->Auction("P");
  } else {
    CEngineCallInfo info;
    info.m_EngineCode = s.rhoCode;
    info.mSetMeaning(s.rhoShown ? *s.rhoShown : RhoShown(rho));
    b->Given(rho, info);
  }
  return b;
}

}  // namespace

TCall Call(const std::string& text) { return chart_bench::CallOf(text); }
std::string CallText(TCall call) { return chart_bench::CallText(call); }

Result Run(const Setup& setup, const std::string& hand) {
  auto b = Build(setup);
  Result result;
  const chart_bench::sChartReport r = b->Run("RespSuit", hand);
  // A chart that does not apply is an error here, not a result; tests that expect this outcome
  // should ask Applies instead.
  if (!r.applies) throw std::logic_error("RespSuit does not apply");
  result.call = r.call;
  result.path = r.path;
  result.trace = r.trace;
  result.visited = r.visited;
  result.misfit = r.misfit;
  result.pending = r.pending;
  result.tp = b->Facts(hand).tp;
  return result;
}

// The hand is a fixed filler, so the answer varies with the setup alone.
bool Applies(const Setup& setup) { return Build(setup)->Applies("RespSuit", "AKJ54.K3.Q82.976"); }

// With codes null the bench does the interpreting. Otherwise the chart is called directly and
// codes is passed on to it; the caller keeps ownership of the vector.
CEngineCallInfo Interpret(const Setup& setup, TCall call, std::vector<int>* codes) {
  auto b = Build(setup);
  if (!b->Applies("RespSuit", "AKJ54.K3.Q82.976")) throw std::logic_error("RespSuit does not interpret");
  if (!codes) return b->InterpretWith("RespSuit", call);
  // The chart's body on a list the test keeps, to see the special codes it collects.
  auto situation = b->Table().Unprepared("AKQJ.AKQ.AKQ.AKQ");
  // The situation comes from Unprepared, so these two steps are done here, seats first, before the
  // chart reads it.
  situation->mSetRelativeSeats();
  situation->mAnalyseAuction();
  return InterpretWithChartId("RespSuit", *situation, call, codes);
}

std::string TraceOfPath(const std::string& path) {
  return chart_bench::TraceOfPath("RespSuit", RespSuitChartShapes(), path);
}

// Returns the RespSuit nodes reached over the whole table, sorted and without duplicates because
// they gather in a set. Misfits are appended to the caller's list when one is given, and earlier
// entries stay.
std::vector<std::string> WalkEveryCase(const TreeCase* begin, const TreeCase* end, std::vector<std::string>* misfits) {
  std::set<std::string> seen;
  for (const TreeCase* c = begin; c != end; ++c) {
    try {
      const Result r = Run(c->setup, c->hand);
      // A walk that ends pending is compared as "pending " plus its text, so a case table must
      // spell it that way.
      const std::string call = r.pending.empty() ? CallText(r.call) : "pending " + r.pending;
      EXPECT_EQ(call, c->call) << c->what << " (" << c->hand << ") tp " << r.tp << " path " << r.path;
      EXPECT_EQ(r.path, c->path) << c->what << " (" << c->hand << ") tp " << r.tp << " call " << CallText(r.call);
      // A walk that a switch hands on goes on in the other chart's nodes.
      if (r.path == c->path && (r.visited.empty() || r.visited.back().rfind("RespSuit/", 0) == 0)) {
        // Checked only once the path matches; a wrong path has already been reported above.
        EXPECT_EQ(r.trace, TraceOfPath(c->path)) << c->what;
      }
      // EXPECT_EQ does not stop the loop, so nodes count as seen even when the case fails. The
      // prefix "RespSuit/" is 9 characters long and is cut off; nodes of other charts are left
      // out.
      for (const std::string& v : r.visited)
        if (v.rfind("RespSuit/", 0) == 0) seen.insert(v.substr(9));
      if (misfits && !r.misfit.empty()) misfits->push_back(std::string(c->what) + ": " + r.misfit);
      if (std::getenv("RESP_DUMP"))
        std::cout << c->what << " | " << call << " | " << r.path << " | " << r.misfit << "\n" << r.trace;
    } catch (const std::exception& e) {
      // An exception fails its own case and the walk carries on with the next one.
      ADD_FAILURE() << c->what << ": " << e.what();
    }
  }
  return {seen.begin(), seen.end()};
}

std::string RangeText(const sRange& r) { return std::to_string(r.min) + "-" + std::to_string(r.max); }

// Flags that are not set leave no gap. Code 12, description 3, forcing only, announcement 0, one
// alternative and an empty second list give "12 d3 F a0 1/0".
std::string Marks(const CEngineCallInfo& r) {
  return std::to_string(r.m_EngineCode) + " d" + std::to_string(r.m_Description) + (r.m_Forcing ? " F" : "") +
         (r.m_GameForcing ? " GF" : "") + (r.m_Alert ? " A" : "") + " a" + std::to_string(r.m_Announcement) + " " +
         std::to_string(r.mAlternatives().size()) + "/" + std::to_string(r.mSecondList().size());
}

}  // namespace resp_test

namespace resp_test {
namespace {
// Any character other than the four capital letters counts as notrump, lower case included.
int SuitOf(char c) {
  switch (c) {
    case 'C':
      return CLUBS;
    case 'D':
      return DIAMONDS;
    case 'H':
      return HEARTS;
    case 'S':
      return SPADES;
    default:
      return NOTRUMP;
  }
}
}  // namespace

// Rewrites want with the values found in m, so a test can compare the result with want itself and
// a mismatch shows the real value. If want is "TP 13-15, S 5-13" and m holds 12-14 for m_TP, the
// result is "TP 12-14, S 5-13". Apart from "shown" and "not", the expected value in a token is
// never read.
std::string Fields(const CMeaning& m, const std::string& want) {
  std::string out;
  std::size_t at = 0;
  while (at < want.size()) {
    std::size_t end = want.find(", ", at);
    if (end == std::string::npos) end = want.size();
    const std::string token = want.substr(at, end - at);
    // Skips the two-character separator; after the last token this passes the end of want and
    // stops the loop.
    at = end + 2;
    const std::string key = token.substr(0, token.find(' '));
    std::string got;
    // Takes the letter after the bracket, H in "hcp(H)". It is called only in branches whose key
    // has matched a prefix ending in "(".
    auto suitArg = [&] { return SuitOf(key[key.find('(') + 1]); };
    if (key == "TP")
      got = "TP " + RangeText(m.m_TP);
    else if (key == "HCP")
      got = "HCP " + RangeText(m.m_HCP);
    else if (key == "PT")
      got = "PT " + RangeText(m.m_PTx2);
    else if (key == "aces")
      got = "aces " + RangeText(m.m_Aces);
    else if (key == "kings")
      got = "kings " + RangeText(m.m_Kings);
    else if (key.size() == 1)
      got = key + " " + RangeText(m.m_Length[SuitOf(key[0])]);
    else if (key.rfind("hcp(", 0) == 0)
      got = key + " " + RangeText(m.m_SuitHCP[suitArg()]);
    else if (key.rfind("hon(", 0) == 0)
      got = key + " " + RangeText(m.m_Honours[suitArg()]);
    else if (key.rfind("stop(", 0) == 0)
      got = key + " " + RangeText(m.m_Stoppers[suitArg()]);
    else if (key.rfind("ace(", 0) == 0)
      got = key + " " + std::to_string(m.m_Ace[suitArg()]);
    else if (key.rfind("lead(", 0) == 0)
      got = key + " " + std::to_string(m.m_WantsLead[suitArg()]);
    else if (key == "shown" || key == "not") {
      // Both words lead to the same lookup, and m decides which one is written: "shown S" comes
      // back as "not S" when spades are not marked.
      const std::string strain = token.substr(token.find(' ') + 1);
      const int s = strain == "NT" ? NOTRUMP : SuitOf(strain[0]);
      got = (m.m_Shown[s] ? "shown " : "not ") + strain;
    } else {
      // An unknown key is echoed with a question mark, which makes the result differ from want
      // instead of dropping the token silently.
      got = "?" + key;
    }
    if (!out.empty()) out += ", ";
    out += got;
  }
  return out;
}

}  // namespace resp_test
