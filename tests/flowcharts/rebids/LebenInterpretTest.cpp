// The Lebensohl interpretation: call in its auction → engine code, marks and description, through
// the registry as the table asks (the first call of each family by the notrump-response and the
// take-out-double-response charts, which hand it over); the chart's applicability; and the
// hand-over to the slam chart, still to come.

#include <gtest/gtest.h>

#include <sstream>

#include "bidding/ChartRun.h"
#include "tests/flowcharts/rebids/LebenTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace leben_test;

namespace {

void Range(std::ostringstream& out, const char* name, const sRange& r, const sRange& full) {
  if (r != full) out << " " << name << r.min << "-" << r.max;
}

// "code 53 detail 73 alert forcing | tp6-37 shows S", "... | none" without a description.
std::string Record(const CEngineCallInfo& r) {
  std::ostringstream out;
  out << "code " << r.m_EngineCode;
  if (r.m_Description) out << " detail " << r.m_Description;
  if (r.m_Announcement) out << " notice " << r.m_Announcement;
  if (r.m_Alert) out << " alert";
  if (r.m_Forcing) out << " forcing";
  if (r.m_GameForcing) out << " game";
  if (r.mAlternatives().empty()) out << " | none";
  for (const CMeaning& m : r.mAlternatives()) {
    std::ostringstream d;
    Range(d, "tp", m.m_TP, sRange(0, 37));
    Range(d, "hcp", m.m_HCP, sRange(0, 37));
    for (int s = CLUBS; s <= SPADES; ++s) {
      const std::string suit(1, "CDHS"[s]);
      Range(d, suit.c_str(), m.m_Length[s], sRange(0, 13));
      Range(d, (suit + "stop").c_str(), m.m_Stoppers[s], sRange(0, 3));
    }
    for (int t = CLUBS; t <= NOTRUMP; ++t)
      if (m.m_Shown[t]) d << " shows " << (t == NOTRUMP ? "NT" : std::string(1, "CDHS"[t]));
    out << " |" << (d.str().empty() ? " any" : d.str());
  }
  return out.str();
}

struct InterpretCase {
  const char* what;
  Setup setup;
  const char* call;
  const char* record;
};

Setup A(const char* auction, TConventions ours = {}) {
  Setup s;
  s.auction = auction;
  s.ours = ours;
  return s;
}

const auto kTexas = std::make_pair(int(TEXAS_TRANSFERS), int(IS_ON));

// clang-format off
const InterpretCase kCases[] = {
  // Responder's first call over the overcall (partner's 1NT shows 15 or more)
  {"the relay", A("1NT 2H"), "2NT", "code 53 detail 73 alert | tp6-37"},
  {"the fast 3NT, no heart stopper", A("1NT 2H"), "3NT", "code 53 detail 77 alert | hcp10-37 Hstop0-1"},
  {"the fast cue bid: four spades, no stopper", A("1NT 2H"), "3H", "code 53 detail 80 alert | hcp10-37 Hstop0-1 S4-13 shows S"},
  {"the penalty-oriented double", A("1NT 2H"), "X", "code 53 detail 8 | hcp4-9 H3-13"},
  {"a forcing three-level suit", A("1NT 2H"), "3C", "code 53 forcing | hcp10-37 C5-13 shows C"},
  {"a forcing three-level major", A("1NT 2H"), "3S", "code 53 forcing | tp11-37 S5-13 shows S"},
  {"a two-level suit to play", A("1NT 2H"), "2S", "code 2 | tp6-7 S5-13 shows S"},
  {"game in a major", A("1NT 2H"), "4S", "code 2 | tp12-17 S5-13 shows S"},
  {"pass", A("1NT 2H"), "P", "code 0 | hcp0-7"},
  {"Texas to hearts", A("1NT 2H", {kTexas}), "4D", "code 38 detail 47 notice 2 forcing | tp9-37 H6-13 shows H"},
  {"quantitative 4NT", A("1NT 2H"), "4NT", "code 8 | hcp16-17"},
  {"6NT below the 5NT rung", A("1NT 2H"), "6NT", "code 8 | hcp18-19"},
  {"7NT", A("1NT 2H"), "7NT", "code 8 | hcp22-37"},
  {"over a natural 3H: a suit", A("1NT 3H"), "3S", "code 2 forcing | tp11-37 S5-13 shows S"},
  {"over a natural 3H: 3NT with a stopper", A("1NT 3H"), "3NT", "code 8 | hcp10-15 Hstop2-3"},
  {"over a natural 3H: the double", A("1NT 3H"), "X", "code 24 detail 5 forcing | tp9-37 hcp0-15"},
  {"over 4C: Texas is off", A("1NT 4C", {kTexas}), "4D", "code 0 | any"},
  // The 1NT bidder's rebid
  {"the relay completed", A("1NT 2H 2NT P"), "3C", "code 54 detail 74 alert forcing | none"},
  {"anything else after the relay", A("1NT 2H 2NT P"), "3NT", "code 0 | none"},
  {"the double of their bid", A("1NT 2H 2NT 3H"), "X", "code 25 detail 8 | none"},
  {"after the fast cue bid: four spades", A("1NT 2H 3H P"), "3S", "code 2 forcing | S4-13 shows S"},
  {"after a forcing 3C: the raise", A("1NT 2H 3C P"), "4C", "code 3 forcing | tp18-37 C3-13 shows C"},
  {"after a forcing 3C: 3NT", A("1NT 2H 3C P"), "3NT", "code 8 | C0-2 shows NT"},
  {"after partner's 3NT: a four-level suit", A("1NT 2H 3NT P"), "4C", "code 4 | C3-13 shows C"},
  // Responder's rebid after the relay
  {"passing 3C: clubs", A("1NT 2H 2NT P 3C P"), "P", "code 2 detail 82 | tp6-37 C5-13 shows C"},
  {"the slow cue bid: a stopper and four spades", A("1NT 2H 2NT P 3C P"), "3H", "code 55 detail 78 alert | hcp10-37 Hstop2-3 S4-13 shows S"},
  {"3NT: stoppers in their suits", A("1NT 2H 2NT P 3C P"), "3NT", "code 8 detail 81 alert | hcp10-15 Hstop2-3"},
  {"a new suit above theirs", A("1NT 2H 2NT P 3C P"), "3S", "code 2 | tp8-37 S5-13 shows S"},
  {"a suit below theirs", A("1NT 2H 2NT P 3C P"), "3D", "code 2 | tp6-37 D5-13 shows D"},
  // The 1NT bidder's second rebid after the slow cue bid
  {"four spades", A("1NT 2H 2NT P 3C P 3H P"), "3S", "code 2 forcing | S4-13 shows S"},
  {"pass", A("1NT 2H 2NT P 3C P 3H P"), "P", "code 0 | none"},
  // The advancer after partner doubled a weak two
  {"the relay", A("2H X P"), "2NT", "code 56 detail 73 alert | any"},
  {"the cue bid: four spades", A("2H X P"), "3H", "code 9 forcing | tp12-15 S4-13 shows S"},
  {"a weak suit", A("2H X P"), "2S", "code 2 | tp0-5 S4-13 shows S"},
  {"a jump above the cue bid", A("2H X P"), "3S", "code 2 | tp10-11 S4-13 shows S"},
  {"a three-level minor below the cue bid", A("2H X P"), "3D", "code 2 | tp8-13 D4-13 shows D"},
  {"the cue bid of diamonds", A("2D X P"), "3D", "code 9 detail 73 forcing | tp12-15"},
  {"four of a minor", A("2H X P"), "4C", "code 2 | tp12-15 C4-13 shows C"},
  // The doubler after the relay or the cue bid
  {"the relay completed", A("2S X P 2NT P"), "3C", "code 57 detail 74 alert forcing | any"},
  {"six hearts over 2S", A("2S X P 2NT P"), "3H", "code 57 detail 75 | tp20-37 H6-13 shows H"},
  {"six spades over 2H", A("2H X P 2NT P"), "3S", "code 57 detail 75 | tp22-37 S6-13 shows S"},
  {"six clubs", A("2H X P 2NT P"), "4C", "code 57 detail 75 | tp24-37 C6-13 shows C"},
  // The advancer's rebid
  {"after 3C: the cue bid", A("2H X P 2NT P 3C P"), "3H", "code 9 detail 6 forcing game | tp16-37"},
  {"after 3C: a higher suit", A("2H X P 2NT P 3C P"), "3S", "code 2 | tp6-9 S4-13 shows S"},
  {"after 3C: a lower suit", A("2H X P 2NT P 3C P"), "3D", "code 2 | tp0-7 D4-13 shows D"},
  {"after the strong doubler's 3S: the raise", A("2H X P 2NT P 3S P"), "4S", "code 3 | tp4-9 S2-13 shows S"},
};
// clang-format on

}  // namespace

TEST(LebenInterpretation, EachCallInItsAuction) {
  for (const InterpretCase& c : kCases) {
    auto bench = Bench(c.setup);
    EXPECT_EQ(Record(bench->InterpretWith("Leben", chart_bench::CallOf(c.call))), c.record)
        << c.what << ": " << c.setup.auction << " " << c.call;
  }
}

// The first call of each family is interpreted by the chart the registry chooses (the
// notrump-response chart, the take-out-double-response chart), which hands it over; later calls
// by Leben itself, chosen by its applicability.
TEST(LebenInterpretation, TheRegistryReachesLebenForEveryCallOfTheSequence) {
  const struct {
    const char* auction;
    const char* call;
    int code;
  } cases[] = {
      {"1NT 2H", "2NT", 53}, {"1NT 2H", "3H", 53}, {"1NT 2H 2NT P", "3C", 54}, {"1NT 2H 2NT P 3C P", "3H", 55},
      {"2H X P", "2NT", 56}, {"2H X P", "3H", 9},  {"2H X P 2NT P", "3C", 57}, {"2H X P 2NT P 3C P", "3H", 9},
  };
  for (const auto& c : cases) {
    auto bench = Bench(A(c.auction));
    EXPECT_EQ(bench->Interpret(chart_bench::CallOf(c.call)).m_EngineCode, c.code) << c.auction << " " << c.call;
  }
}

// The fields that both sides read: the interference and its shape.
TEST(LebenInterpretation, AppliesOnlyInsideALebensohlSequence) {
  const struct {
    const char* auction;
    bool applies;
  } cases[] = {
      {"1NT", false},                    // one call: partner's 1NT carries no Lebensohl code
      {"1NT 2H", false},                 // responder's first call is the notrump chart's
      {"1NT 2H 2NT P", true},            // partner's relay (53)
      {"1NT 2H 2NT P 3C P", true},       // partner's completion (54)
      {"1NT 2H 2NT P 3C P 3H P", true},  // partner's slow cue bid (55)
      {"1NT 2H 2S P", false},            // a natural 2S (2)
      {"2H X P", false},                 // the advancer's first call is the double chart's
      {"2H X P 2NT P", true},            // partner's relay (56)
      {"2H X P 2NT P 3C P", true},       // the doubler's completion (57)
      {"2H X P 3H P", false},            // the cue bid (9)
  };
  for (const auto& c : cases) {
    auto bench = Bench(A(c.auction));
    EXPECT_EQ(bench->Applies("Leben", "432.432.432.5432"), c.applies) << c.auction;
  }
}

// After my cue bid of the weak two, 4NT and higher are the slam chart's to read.
TEST(LebenInterpretation, SlamCallsAfterMyCueBidAreTheSlamCharts) {
  auto bench = Bench(A("2H X P 3H P 3S P"));
  const TCall call = chart_bench::CallOf("4NT");
  EXPECT_EQ(chart_bench::Described(bench->InterpretWith("Leben", call)),
            chart_bench::Described(bench->InterpretWith("Slam", call)));
  EXPECT_EQ(Record(bench->InterpretWith("Leben", chart_bench::CallOf("4H"))), "code 2 | H5-13 shows H");
}
