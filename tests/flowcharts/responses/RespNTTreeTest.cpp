// The RespNT compute tree: tables of hand and auction → call and decision path (the trace is
// checked against the path), which together reach every node of the chart; the applicability
// test; and the edge cases of the node groups.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <set>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "bidding/ChartRegistration.h"
#include "flowcharts/responses/RespNT.h"
#include "tests/flowcharts/responses/RespNTTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

// Puts the notrump responder through five tables of hands and auctions and checks the call and the
// path, a string with one y or n for each question asked in turn. Two tests share the tables: one
// walks them and gathers the nodes reached, the other replays them at the bench and asks whether
// the reading of the computed call admits the hand. Hands list spades, hearts, diamonds and clubs,
// and an auction holds the calls before the responder's own. Small builders fix system,
// conventions and partner's range, so that neighbouring cases differ in little else.
const std::pair<int, int> kJacoby{JACOBY_TRANSFERS, IS_ON};
const std::pair<int, int> kTexas{TEXAS_TRANSFERS, IS_ON};
const std::pair<int, int> kRange15to17{ONE_NT_OPENING_RANGE, ONE_NT_15_17};
// Only a slot and a value: which side plays weak twos is settled by the list the pair is put into.
// The overcall setups give it to the opponents, while the applicability test also gives it to us
// for the auctions that begin with our own 2C.
const std::pair<int, int> kTheirWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};

// Partner's range is left at the setup's default. The case names fit a minimum of 15 HCP:
// K32.Q32.J32.KJ32 holds 10 and is called 25 combined.
NTSetup SA(TConventionPairs ours = {}, TConventionPairs theirs = {}) {
  return NTSetup(STANDARD_AMERICAN, ours, theirs);
}
// Both transfers are on because the chart asks about Texas just before Jacoby. Seven hearts stop
// at the sixth letter of the path, five hearts answer n there and stop at the seventh. Further
// pairs are appended after these two.
NTSetup Transfers(TConventionPairs more = {}) {
  TConventionPairs ours{kJacoby, kTexas};
  ours.insert(ours.end(), more.begin(), more.end());
  return NTSetup(STANDARD_AMERICAN, ours);
}
// Partner takes the HCP range first and the total points second. The convention tells the chart
// which notrump is played and the numbers are what partner is known to hold, so the two must
// agree. KQ986.AJ954.T3.3 adds 10 HCP to the minimum of 12 and makes 22.
NTSetup Weak12to14() { return NTSetup(ACOL, {{ONE_NT_OPENING_RANGE, ONE_NT_12_14}}).Partner(12, 14, 12, 15); }
// With 20 HCP as the minimum, small differences decide. K32.Q32.432.5432 has 5 HCP, 25 combined,
// and raises to 3NT; a lone jack makes 21 and passes.
NTSetup TwoNT(TConventionPairs ours = {}) { return NTSetup(STANDARD_AMERICAN, ours).Partner(20, 21, 20, 22); }
// A natural 2NT overcall promises 15 HCP, five fewer than the opening, so a hand needs that much
// more for the same total. The opponents' weak twos have to be set: the applicability test shows
// that 2H 2NT is refused when their 2H is strong.
NTSetup Overcall2NT(TConventionPairs ours = {}) {
  return NTSetup(STANDARD_AMERICAN, ours, {kTheirWeakTwos}).Partner(15, 18, 15, 19);
}

// Partner opened 1NT and RHO passed.
const std::vector<NTTreeCase>& DirectCases() {
  // Each path begins ynn: partner's 1NT, no double, no overcall. The questions then run in a fixed
  // order, and a hand reaches a node only by failing those before it: 5-5 minors at the fourth
  // letter, La Majeure's suit, Texas, Jacoby, game values at the eighth, invitational values at
  // the ninth, then the weak actions. The last two cases share one path, and the level table
  // decides: 17 HCP facing 15 make 32 and bid 4NT, 18 make 33 and bid 6NT.
  static const std::vector<NTTreeCase> cases = {
      {"five-five minors with game values", SA({{THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS}}), "1NT P",
       "2.32.KQ954.KJ932", "3D", "ynny"},
      {"five-five minors, weak", SA({{THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS}}), "1NT P", "2.32.Q9543.K9432",
       "3C", "ynny"},
      {"La Majeure, a strong six-card heart suit", NTSetup(LA_MAJEURE), "1NT P", "A2.AKJ976.K32.32", "3H", "ynnny"},
      {"Texas with seven hearts", Transfers(), "1NT P", "32.KQJ9876.32.32", "4D", "ynnnny"},
      {"Jacoby with five hearts", Transfers(), "1NT P", "32.KQ982.432.432", "2D", "ynnnnny"},
      {"nothing to say", SA(), "1NT P", "432.432.5432.432", "P", "ynnnnnnnnnnnnn"},
      {"weak six hearts without transfers", SA(), "1NT P", "43.QJ9876.432.32", "2H", "ynnnnnnnnnnnny"},
      {"weak six diamonds without transfers", SA(), "1NT P", "32.432.QJ9876.32", "2D", "ynnnnnnnnnnnny"},
      // A weak 5-4 with a singleton now transfers; the balanced one still passes.
      {"weak balanced 5-4 majors with transfers pass", Transfers(), "1NT P", "5432.QJ987.32.32", "P", "ynnnnnnnnnnnny"},
      {"weak 5-4 majors and a singleton transfer", Transfers(), "1NT P", "5432.QJ987.32.2", "2D", "ynnnnnnnnnnnny"},
      {"garbage Stayman", SA({{GARBAGE_STAYMAN, IS_ON}}), "1NT P", "5432.Q5432.32.2", "2C", "ynnnnnnnny"},
      {"weak minor-suit Stayman", SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION}}), "1NT P",
       "2.2.QJ543.Q5432", "2S", "ynnnnnnnnny"},
      {"2S relay to 3C with a weak long minor",
       SA({kJacoby, kRange15to17, {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C}}), "1NT P", "2.32.QJ98765.432", "2S",
       "ynnnnnnnnnny"},
      {"weak four-suit transfer to diamonds",
       SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE}}), "1NT P", "2.32.QJ98765.432",
       "2NT", "ynnnnnnnnnnny"},
      {"weak four-suit transfer to clubs",
       SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE}}), "1NT P", "2.32.432.QJ98765",
       "2S", "ynnnnnnnnnnny"},
      {"invitational 2NT", SA(), "1NT P", "K54.Q32.K432.J32", "2NT", "ynnnnnnnynnnnn"},
      {"invitational Stayman", SA(), "1NT P", "K432.Q432.K32.32", "2C", "ynnnnnnnyny"},
      {"invitational minor-suit Stayman", SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION}}),
       "1NT P", "2.32.KJ54.KJ5432", "2S", "ynnnnnnnynny"},
      {"invitational four-suit transfer",
       SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE}}), "1NT P", "32.32.KJ5.KQ5432",
       "2S", "ynnnnnnnynnny"},
      {"invitational Stayman before a superaccepted 2NT",
       SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE}}), "1NT P", "K54.Q32.K432.J32",
       "2C", "ynnnnnnnynnnny"},
      {"invitational 5-5 majors", SA().Partner(15, 17, 13, 18), "1NT P", "KQ954.QJ932.32.2", "3S", "ynnnnnnnyyy"},
      {"game with 5-5 majors", SA(), "1NT P", "KQ954.AJ932.2.32", "3S", "ynnnnnnyy"},
      // Opposite 12-14 without transfers: ten HCP and a singleton club count as the transfer counts
      // them; with eight HCP the hand is still weak.
      {"5-5 majors with game values by the minors' shape opposite 12-14", Weak12to14(), "1NT P", "KQ986.AJ954.T3.3",
       "3S", "ynnnnnnnyyy"},
      {"weak 5-5 majors opposite 12-14", Weak12to14(), "1NT P", "KQ986.QJ954.T3.3", "2H", "ynnnnnnnnnnnny"},
      {"Puppet Stayman 3C", SA({{THREE_LEVEL_MINOR_BIDS, PUPPET_STAYMAN_3C_OVER_1NT}}), "1NT P", "K32.Q32.AJ432.K2",
       "3C", "ynnnnnnyny"},
      {"game Stayman", SA(), "1NT P", "K54.QJ32.K432.A2", "2C", "ynnnnnnynny"},
      {"game in six spades", SA(), "1NT P", "AQJ954.32.K32.32", "4S", "ynnnnnnynnny"},
      {"three of a five-card major", SA(), "1NT P", "AQJ95.32.K32.432", "3S", "ynnnnnnynnnny"},
      {"game minor-suit Stayman", SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION}}), "1NT P",
       "2.32.AKJ4.AQJ432", "2S", "ynnnnnnynnnnny"},
      {"game four-suit transfer", SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE}}),
       "1NT P", "2.A32.AKQ876.432", "3C", "ynnnnnnynnnnnny"},
      {"Stayman with a long minor and a singleton", SA(), "1NT P", "2.A32.AKQ876.432", "2C", "ynnnnnnynnnnnnny"},
      {"flat 25 combined HCP", SA(), "1NT P", "K32.Q32.J32.KJ32", "2NT", "ynnnnnnynnnnnnnnyn"},
      {"flat game", SA(), "1NT P", "K54.Q32.K432.A32", "3NT", "ynnnnnnynnnnnnnnny"},
      {"three of a long minor", SA(), "1NT P", "32.A2.AKQJ76.K32", "3D", "ynnnnnnynnnnnnnnnny"},
      {"slam interest by the level table", SA(), "1NT P", "KQ4.AQ3.KJ32.Q32", "4NT", "ynnnnnnynnnnnnnnnnn"},
      {"a small slam by the level table", SA(), "1NT P", "KQ4.AQ3.KQ32.Q32", "6NT", "ynnnnnnynnnnnnnnnnn"},
  };
  // The table is static, built on the first call and alive until the program ends, so the
  // reference stays valid and both tests read the same cases.
  return cases;
}

// Partner's 1NT doubled.
const std::vector<NTTreeCase>& DoubledCases() {
  // Texas and Jacoby are on together with this runout because its branch goes on to ask about
  // them. Its four cases share yyyynnn and then part at Texas, Jacoby, Stayman or nothing. It
  // stands before the table because the table's initializer reads it.
  static const NTSetup kRedoubleMinors = SA({kJacoby, kTexas, {NOTRUMP_RUNOUTS, REDOUBLE_MINOR_RUNOUTS}});
  // After an artificial double the third letter is n, and the hand then meets the same questions
  // as after a pass. After any other double here the third letter is y and the fourth tells
  // whether a runout convention is on. Without one, 10 HCP facing 15 redouble, while 6 HCP make
  // only 21 combined and pass.
  static const std::vector<NTTreeCase> cases = {
      {"an artificial double is answered as a pass", SA({}, {{DEFENSE_TO_1NT, DONT}}), "1NT X", "432.432.5432.432", "P",
       "yynnnnnnnnnnnn"},
      {"no runouts: values redouble", SA(), "1NT X", "K32.Q32.K32.Q432", "XX", "yyyny"},
      {"no runouts: Texas", SA({kTexas}), "1NT X", "32.KQJ9876.32.32", "4D", "yyynny"},
      {"no runouts: a six-card suit", SA(), "1NT X", "32.32.QJ9876.432", "2D", "yyynnny"},
      {"no runouts: 21 combined HCP pass", SA(), "1NT X", "K32.Q32.J32.5432", "P", "yyynnnny"},
      {"no runouts: a weak five-card suit", SA(), "1NT X", "32.32.QJ987.5432", "2D", "yyynnnnny"},
      {"no runouts: nothing", SA(), "1NT X", "432.432.5432.432", "P", "yyynnnnnn"},
      {"Helvic", SA({{NOTRUMP_RUNOUTS, HELVIC_RUNOUTS}}), "1NT X", "432.432.5432.432", "2D", "yyyyy"},
      {"DONT runouts", SA({{NOTRUMP_RUNOUTS, DONT_RUNOUTS}}), "1NT X", "432.432.5432.432", "2D", "yyyyny"},
      {"exit transfers", SA({{NOTRUMP_RUNOUTS, EXIT_TRANSFERS}}), "1NT X", "32.QJ987.432.432", "2D", "yyyynny"},
      {"redouble minors: Texas", kRedoubleMinors, "1NT X", "32.KQJ9876.32.32", "4D", "yyyynnny"},
      {"redouble minors: Jacoby", kRedoubleMinors, "1NT X", "32.KQ982.432.432", "2D", "yyyynnnny"},
      {"redouble minors: Stayman", kRedoubleMinors, "1NT X", "K432.Q32.K32.432", "2C", "yyyynnnnny"},
      {"redouble minors: nothing", kRedoubleMinors, "1NT X", "432.432.5432.432", "P", "yyyynnnnnn"},
  };
  return cases;
}

// Partner's 1NT overcalled.
const std::vector<NTTreeCase>& OvercalledCases() {
  // No setup here plays Lebensohl, so the fourth letter is n in each case and the chart stays in
  // its own branch. The seventh letter is the question of strength: KQJ98.32.A32.432 has 10 HCP,
  // 25 combined, and goes to the three level, while KJ987.32.KQ2.432 facing a balancing minimum of
  // 11 comes to 20 and stops in 2S.
  static const std::vector<NTTreeCase> cases = {
      {"penalty double of 2H", SA(), "1NT 2H", "432.KJ98.KQ32.32", "X", "ynyny"},
      {"Texas over 2H", SA({kTexas}), "1NT 2H", "KQJ9876.32.32.32", "4H", "ynynny"},
      {"a weak two-level suit", SA(), "1NT 2H", "KJ987.32.432.432", "2S", "ynynnnnn"},
      {"a three-level suit with values", SA(), "1NT 2H", "KQJ98.32.A32.432", "3S", "ynynnnyy"},
      {"2NT with invitational values", SA(), "1NT 2H", "K32.32.KQ32.Q432", "2NT", "ynynnnyn"},
      {"facing a balancing 1NT", SA().Partner(11, 14, 11, 15), "1H P P 1NT 2H", "KJ987.32.KQ2.432", "2S", "ynynnnny"},
  };
  return cases;
}

// Partner's 2NT over LHO's weak two.
const std::vector<NTTreeCase>& Overcall2NTCases() {
  static const std::vector<NTTreeCase> cases = {
      {"doubled: values redouble", Overcall2NT(), "2H 2NT X", "K32.Q32.K32.J432", "XX", "nyyy"},
      {"doubled: a six-card suit", Overcall2NT(), "2H 2NT X", "32.32.QJ9876.432", "3D", "nyyny"},
      {"doubled: nothing", Overcall2NT(), "2H 2NT X", "432.432.5432.432", "P", "nyynn"},
      {"penalty double of 3C", Overcall2NT(), "2H 2NT 3C", "K32.Q32.K32.KJ32", "X", "nynyy"},
      {"too weak to compete", Overcall2NT(), "2H 2NT 3C", "KJ987.32.432.432", "P", "nynynn"},
      {"a three-level spade suit", Overcall2NT(), "2H 2NT 3C", "KQJ98.432.Q32.32", "3S", "nynynn"},
      {"cue-bid with both majors", Overcall2NT(), "2H 2NT 3C", "KJ32.KQ32.432.32", "4C", "nynynyy"},
      {"a five-card suit with values", Overcall2NT(), "2H 2NT 3C", "KJ987.432.K32.Q2", "3S", "nynynyny"},
      {"3NT over their raise", Overcall2NT(), "2H 2NT 3H", "KQ32.2.K432.K432", "3NT", "nynynynn"},
      {"Texas", Overcall2NT({kTexas}), "2H 2NT P", "KQJ9876.32.32.32", "4H", "nynny"},
      {"Jacoby", Overcall2NT({kJacoby}), "2H 2NT P", "KQ982.32.432.432", "3H", "nynnnyy"},
      {"minor sign-off through 3S", Overcall2NT({kJacoby, {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C}}),
       "2H 2NT P", "32.32.QJ98765.32", "3S", "nynnnyny"},
      {"transfers on: not enough for more", Overcall2NT({kJacoby}), "2H 2NT P", "432.432.5432.432", "P", "nynnnynnn"},
      {"transfers on: Stayman", Overcall2NT({kJacoby}), "2H 2NT P", "K432.Q32.K32.J32", "3C", "nynnnynnyy"},
      {"transfers on: minor-suit Stayman",
       Overcall2NT({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION}}), "2H 2NT P", "2.A32.KQ32.AK432",
       "3S", "nynnnynnyny"},
      {"transfers on: raise to 3NT", Overcall2NT({kJacoby}), "2H 2NT P", "K32.Q32.K32.J432", "3NT", "nynnnynnynn"},
      {"no transfers: a six-card major", Overcall2NT(), "2H 2NT P", "KQ9876.32.432.32", "3S", "nynnnny"},
      {"no transfers: too weak", Overcall2NT(), "2H 2NT P", "432.432.5432.432", "P", "nynnnnnn"},
      {"no transfers: a five-card major", Overcall2NT(), "2H 2NT P", "KQ987.32.K32.432", "3S", "nynnnnnyy"},
      {"no transfers: Stayman", Overcall2NT(), "2H 2NT P", "K432.Q32.K32.432", "3C", "nynnnnnyny"},
      {"no transfers: raise", Overcall2NT(), "2H 2NT P", "K32.Q32.K32.Q432", "3NT", "nynnnnnynn"},
  };
  return cases;
}

// Partner's 2NT and 3NT of our own side.
const std::vector<NTTreeCase>& OurTwoAndThreeNTCases() {
  // A partner with 25-27 HCP, for the 3NT that is a real strong hand. The Acol gambling case has
  // its own range of 9-19 and answers y at the fifth letter, where a worthless hand runs to 4C
  // instead of passing.
  static const NTSetup kThreeNT = SA().Partner(25, 27, 25, 28);
  // The opening asks one thing more than the overcall does once transfers are on, the 3S relay. A
  // hand with nothing to add therefore passes after nnynnnynnnn here and after nynnnynnn there:
  // one extra n says that the 2NT is not an overcall, the other that there is no relay.
  static const std::vector<NTTreeCase> cases = {
      {"doubled: values redouble", TwoNT(), "2NT X", "K32.Q32.432.5432", "XX", "nnyyy"},
      {"doubled: a six-card suit", TwoNT(), "2NT X", "32.32.QJ9876.432", "3D", "nnyyny"},
      {"doubled: nothing", TwoNT(), "2NT X", "432.432.5432.432", "P", "nnyynn"},
      {"penalty double of 3C", TwoNT(), "2NT 3C", "K32.Q32.432.5432", "X", "nnynyy"},
      {"a three-level suit", TwoNT(), "2NT 3C", "QJ987.32.432.32", "3S", "nnynynn"},
      {"cue-bid with both majors", TwoNT(), "2NT 3C", "Q432.Q432.32.32", "4C", "nnynynyy"},
      {"a five-card suit with values", TwoNT(), "2NT 3C", "QJ987.J32.432.32", "3S", "nnynynyny"},
      {"3NT over their 3H", TwoNT(), "2NT 3H", "Q432.2.K432.Q432", "3NT", "nnynynynn"},
      {"Texas", TwoNT({kTexas}), "2NT P", "32.KQJ9876.32.32", "4D", "nnynny"},
      {"Jacoby", TwoNT({kJacoby}), "2NT P", "KQ982.32.432.432", "3H", "nnynnnyy"},
      {"minor sign-off", TwoNT({kJacoby, {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C}}), "2NT P",
       "32.32.J987654.32", "3S", "nnynnnyny"},
      {"3S relay", TwoNT({kJacoby, {TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_RELAY}}), "2NT P",
       "2.432.KQ54.KJ432", "3S", "nnynnnynny"},
      {"transfers on: pass", TwoNT({kJacoby}), "2NT P", "432.432.5432.J32", "P", "nnynnnynnnn"},
      {"transfers on: Stayman", TwoNT({kJacoby}), "2NT P", "K432.Q32.432.432", "3C", "nnynnnynnnyy"},
      {"transfers on: minor-suit Stayman", TwoNT({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION}}),
       "2NT P", "2.432.KQ54.KJ432", "3S", "nnynnnynnnyny"},
      {"transfers on: Puppet Stayman", TwoNT({kJacoby, {RESPONSE_OF_3C_TO_2NT, PUPPET_STAYMAN}}), "2NT P",
       "K32.Q32.K32.5432", "3C", "nnynnnynnnynny"},
      {"transfers on: raise", TwoNT({kJacoby}), "2NT P", "K32.Q2.K432.5432", "3NT", "nnynnnynnnynnn"},
      {"no transfers: a six-card major", TwoNT(), "2NT P", "KQ9876.32.432.32", "3S", "nnynnnny"},
      {"no transfers: too weak", TwoNT(), "2NT P", "432.432.5432.J32", "P", "nnynnnnnn"},
      {"no transfers: a five-card major", TwoNT(), "2NT P", "KQ987.32.432.432", "3S", "nnynnnnnyy"},
      {"no transfers: Stayman", TwoNT(), "2NT P", "K432.Q32.432.432", "3C", "nnynnnnnyny"},
      {"no transfers: raise", TwoNT(), "2NT P", "K32.Q32.432.5432", "3NT", "nnynnnnnynnn"},
      {"Acol Gambling 3NT, weak", NTSetup(ACOL).Partner(9, 19, 9, 20), "3NT P", "432.432.5432.432", "4C", "nnnyy"},
      {"3NT: six hearts", kThreeNT, "3NT P", "32.KQJ982.432.32", "4H", "nnnyny"},
      {"3NT: nothing more", kThreeNT, "3NT P", "K32.Q32.5432.432", "P", "nnnynn"},
      {"4NT opening", SA().Partner(28, 30, 28, 31), "4NT P", "432.432.5432.432", "P", "nnnn"},
  };
  return cases;
}

// An empty result from the graph check means that it found nothing to report. The count of 139 has
// to change with each node added to or taken from the chart, and a new node also needs a case
// below that reaches it.
TEST(RespNTChart, RegistersWithItsKeysAndASoundGraph) {
  RegisterRespNTChart();
  EXPECT_TRUE(RespNTGraph().mCheck().empty());
  EXPECT_EQ(RespNTChartShapes().size(), 139u);
}

// The names of the nodes visited are merged over all five tables before they are held against the
// chart's full list. Taking a case out can therefore fail this test although each remaining case
// is right; the message names the node left unvisited.
TEST(RespNTTree, EachCaseTakesItsPathAndTogetherTheyReachEveryNode) {
  std::set<std::string> reached;
  for (const auto* table :
       {&DirectCases(), &DoubledCases(), &OvercalledCases(), &Overcall2NTCases(), &OurTwoAndThreeNTCases()}) {
    const std::vector<std::string> seen = WalkRespNTCases(*table);
    reached.insert(seen.begin(), seen.end());
  }
  // The switch to Lebensohl is reached by its own test below.
  reached.insert("LebenFlowchart");
  for (const ChartNodeShape& n : RespNTChartShapes()) EXPECT_TRUE(reached.count(std::string(n.name))) << n.name;
}

}  // namespace

namespace {

// The whole engine is installed because control passes into another chart, which has to be present
// to run. Both sides of the boundary are covered: 3S still switches, and 3NT, the next bid up,
// stays.
TEST(RespNTTree, LowOvercallsGoToLebensohlAndHigherOnesStay) {
  InstallBiddingEngine();
  const NTSetup leben = SA({{LEBENSOHL_RESPONSES_TO_1NT, IS_ON}});
  for (const char* auction : {"1NT 2C", "1NT 2NT", "1NT 3S"}) {
    // The switch, then Lebensohl's own root and its answers to partner's 1NT.
    const NTRun r = RunRespNT(leben, auction, "432.KJ98.KQ32.32");
    // The newlines require the three nodes to follow one another directly. A step between the
    // switch and the Texas question would fail, while whatever the trace holds before the switch
    // does not matter.
    EXPECT_NE(r.trace.find("LebenFlowchart\nRootNode\n1NTResponseCheckTexas\n"), std::string::npos) << auction;
  }
  // 3NT and higher overcalls go on to the penalty double.
  const NTRun r = RunRespNT(leben, "1NT 3NT", "432.KJ98.KQ32.32");
  // The fourth letter is n although the convention is on, so the height of the overcall alone has
  // kept the chart from switching.
  EXPECT_EQ(r.path.substr(0, 4), "ynyn");
  // This is the hand that doubles 2H for penalty in the overcall table. Over 3NT the same 9 HCP,
  // with four good hearts, pass.
  EXPECT_EQ(CallText(r.call), "P");
}

struct AppliesCase {
  const char* what;
  NTSetup setup;
  // The calls before mine, dealer first; an empty string makes me the dealer. A number after a
  // colon is a code carried by that call, and it can change the answer: after 2H X P a bare 2NT is
  // accepted, but 2NT:56 is refused.
  const char* auction;
  bool applies;
};

// Most refusals stand near an accepted auction that differs in one condition, such as the system,
// the meaning of their two-bid, an earlier double of mine or a convention of ours. A change to the
// applicability test should keep both halves of such a pair.
TEST(RespNTChart, AppliesToPartnersNotrumpsAndTheAuctionsTreatedLikeThem) {
  const NTSetup precision(PRECISION);
  // Kokish is in this setup for the sequence 2C 2D 2H 2S 2NT, which is refused when we play weak
  // twos alone.
  const NTSetup weakTwos = SA({kTheirWeakTwos, {KOKISH, IS_ON}}, {kTheirWeakTwos});
  // Here my own double matters: 2NT after it is accepted over a weak two but refused over this 2D.
  const NTSetup flannery = SA({}, {{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION}});
  const AppliesCase cases[] = {
      {"1NT opening, RHO passes", SA(), "1NT P", true},
      {"1NT opening, RHO doubles", SA(), "1NT X", true},
      {"1NT opening, RHO bids", SA(), "1NT 2H", true},
      {"2NT opening", SA(), "2NT P", true},
      {"3NT opening", SA(), "3NT P", true},
      {"4NT opening", SA(), "4NT P", true},
      {"La Majeure's gambling 3NT carries its own code", NTSetup(LA_MAJEURE), "3NT:126 P", false},
      {"1NT overcall", SA(), "1H 1NT P", true},
      {"balancing 1NT", SA(), "1H P P 1NT P", true},
      {"1NT after my double", SA(), "1H X P 1NT P", false},
      {"2NT over a weak two", SA({}, {kTheirWeakTwos}), "2H 2NT P", true},
      {"2NT over a strong two", SA(), "2H 2NT P", false},
      {"2NT over a one-level opening", SA({}, {kTheirWeakTwos}), "1H 2NT P", false},
      {"balancing 2NT over a weak two", SA({}, {kTheirWeakTwos}), "2H P P 2NT P", true},
      {"2NT after my double of a weak two", SA({}, {kTheirWeakTwos}), "2H X P 2NT P", true},
      {"Lebensohl's own 2NT", SA({}, {kTheirWeakTwos}), "2H X P 2NT:56 P", false},
      {"2NT over their Flannery 2D", flannery, "2D:41 2NT P", true},
      {"2NT over Flannery after my double", flannery, "2D:41 X P 2NT P", false},
      {"Precision 1C 1D 1NT", precision, "1C P 1D P 1NT P", true},
      {"Precision 1C 1D 2NT", precision, "1C P 1D P 2NT P", true},
      {"1C 1D 1NT in Standard American", SA(), "1C P 1D P 1NT P", false},
      {"2C 2D 2NT with weak twos", weakTwos, "2C P 2D P 2NT P", true},
      {"2C 2D 2NT with strong twos", SA(), "2C P 2D P 2NT P", false},
      {"2C 2D 2H 2S 2NT with Kokish", weakTwos, "2C P 2D P 2H P 2S P 2NT P", true},
      {"2C 2D 2H 2S 2NT without Kokish", SA({kTheirWeakTwos}), "2C P 2D P 2H P 2S P 2NT P", false},
      {"2C 2D 3NT with weak twos", weakTwos, "2C P 2D P 3NT P", true},
      {"I am dealer", SA(), "", false},
      {"second hand", SA(), "1NT", false},
      {"partner's 1NT rebid", SA(), "1D P 1H P 1NT P", false},
  };
  for (const AppliesCase& c : cases) EXPECT_EQ(RespNTAppliesTo(c.setup, c.auction), c.applies) << c.what;
}

}  // namespace

#include "tests/flowcharts/bench/ChartBench.h"

namespace {

// Every case of the tree tables again, at the shared bench: the auction before my call is
// interpreted by the registered charts (so partner's range is what the opening really showed),
// and the interpretation of the call RespNT makes must admit the hand that made it.
TEST(RespNTTree, TheInterpretationOfEachComputedCallAdmitsTheHand) {
  // Reviewed exceptions, by case name, with the reason.
  const std::map<std::string, std::string> exceptions = {
      {"five-five minors, weak",
       "the tree bids the weak 3C on any 5-5 minors below 26 combined minimum points; its meaning caps the total "
       "points at 25 minus partner's maximum"},
      {"2S relay to 3C with a weak long minor",
       "the tree's bound is 26 minus our 1NT minimum; the meaning's is 24 minus partner's maximum"},
      {"minor sign-off through 3S",
       "the tree signs off below 22 combined minimum points; the meaning caps the total points at 24 minus "
       "partner's maximum"},
      {"invitational 2NT",
       "25 combined HCP are game values, but below 26 combined total points the game group invites with 2NT, "
       "whose meaning stops at 24 minus partner's minimum"},
      {"a small slam by the level table",
       "the level table gives 6NT for 33 and 34 combined HCP; the meaning of 6NT is 32 to 33 minus partner's minimum"},
      {"Helvic", "without a second four-card suit the leaf bids the longest suit, whose runout shows two suits"},
      {"DONT runouts", "the lowest four-card suit is bid without a second one, and the runout shows two suits"},
      {"no transfers: a six-card major",
       "three of a six-card major at any strength, but over a contested 2NT every such bid shows 24 minus "
       "partner's minimum"},
      {"no transfers: a five-card major", "the tree needs 8 HCP, the meaning 24 minus partner's minimum (9 here)"},
      {"no transfers: Stayman", "the tree needs 8 HCP, the meaning 24 minus partner's minimum (9 here)"},
  };
  // The call expected by the case is not compared again. What counts is whether the chart's tree
  // and its interpretation agree about the hand.
  for (const auto* table :
       {&DirectCases(), &DoubledCases(), &OvercalledCases(), &Overcall2NTCases(), &OurTwoAndThreeNTCases()}) {
    for (const NTTreeCase& c : *table) {
      // A new bench for each case keeps the conventions and calls of one case out of the next.
      chart_bench::CChartBench bench;
      bench.System(c.setup.system);
      std::istringstream in(c.auction);
      int calls = 0;
      for (std::string w; in >> w;) ++calls;
      const int ours = calls % 2;
      for (const auto& [slot, value] : c.setup.ours) bench.Convention(ours, slot, value);
      for (const auto& [slot, value] : c.setup.theirs) bench.Convention(1 - ours, slot, value);
      // Partner's overcalls have no chart yet: partner's call is given with the case's range.
      std::istringstream words(c.auction);
      std::vector<std::string> list;
      for (std::string w; words >> w;) list.push_back(w.substr(0, w.find(':')));
      // With two calls partner opened and RHO acted. The longer auctions in these tables are those
      // in which partner overcalled or balanced.
      const bool partnerOpened = list.size() == 2;
      for (std::size_t i = 0; i < list.size(); ++i) {
        // Partner's call stands two places before mine: index 1 in 2H 2NT X, index 3 in 1H P P 1NT
        // 2H. The remaining calls go through the charts.
        if (i + 2 == list.size() && !partnerOpened) {
          // Just the two ranges and the shown notrump are filled in; the rest keeps its defaults.
          // When partner opened, the case's ranges go unused.
          CMeaning m;
          m.m_HCP = c.setup.partnerHcp;
          m.m_TP = c.setup.partnerTp;
          m.m_Shown[NOTRUMP] = true;
          CEngineCallInfo info;
          info.m_Call = chart_bench::CallOf(list[i]);
          info.mSetMeaning(m);
          bench.Given(info.m_Call, info);
        } else {
          bench.Auction(list[i]);
        }
      }
      chart_bench::sChartReport r;
      try {
        // A throw is recorded as a failure of this case alone, and the loop goes on with the next.
        r = bench.Run("RespNT", c.hand);
      } catch (const std::exception& e) {
        ADD_FAILURE() << c.what << ": " << e.what();
        continue;
      }
      // Where the chart does not take the auction as the bench reads it, there is no computed call
      // to compare.
      if (!r.applies) continue;
      const auto known = exceptions.find(c.what);
      // The 2NT tables share case names; an exception is about the auction its reason names.
      if (known != exceptions.end()) {
        // In the 2H auctions a listed case must really misfit, so an exception that is no longer
        // needed shows up. An example is Stayman without transfers: the hand has 8 HCP, but the
        // meaning asks for 24 - 15 = 9.
        if (r.misfit.empty() && std::string(c.auction).rfind("2H", 0) == 0)
          ADD_FAILURE() << c.what << " is listed as an exception but fits";
      } else {
        // An empty misfit means that the meaning of the call admits the hand; otherwise its text
        // tells what did not fit.
        EXPECT_EQ(r.misfit, "") << c.what << " (" << c.auction << " / " << c.hand << ": " << r.mCallText() << ")";
      }
    }
  }
}

}  // namespace
