// The fit check of the competitive charts: over random deals, the interpretation of every call
// that Overcall, DblResp, DblRebid, RespOver, Balance and Solo compute admits the hand that made
// it, except at the leaves of the reviewed list below, each with the reason why the tree's call
// and its meaning part there.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Deal.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

// The number of deals for each prefix, so a test's cost is its prefixes times this: the Overcall
// test has 25 prefixes and makes 1500 chart runs. A higher number reaches rarer leaves and can
// bring up misfits that Reviewed does not list yet; a lower one may no longer reach leaves that
// are checked now.
constexpr int kDeals = 60;

// An auction up to the turn that is tested, with the conventions and dealer it is played under.
// The number of calls and the dealer together decide whose turn it is, so changing either one
// alone moves the test to another seat, and often to another chart.
struct FitPrefix {
  CaseSetup setup;
  // A string literal in every prefix below, so the pointer stays valid without an owner.
  const char* auction;
};

// The leaves whose call the interpretation may leave out, and why.
const std::map<std::string, std::string>& Reviewed() {
  // The engine's critic caps an early Pass at 14 total points unless RHO or partner opened at
  // most 1NT; the trees pass stronger hands over higher openings, after RHO's call over the
  // double and to leave partner's double in.
  static const std::string kCritic = "the critic's cap on an early pass";
  // The key must equal the report's mLeaf() exactly, chart name included; the reason is for the
  // reader and CheckFits does not look at it. The chart in the key is the one the leaf belongs to,
  // which need not be the chart a test runs: Constr1/BidNT and Slam/4NT are reached when a chart
  // hands the call on. An entry excuses its leaf after every prefix and in every test here, not
  // just for the case its reason describes, so add one only when the reason covers the leaf as a
  // whole.
  static const std::map<std::string, std::string> reviewed = {
      // The advancer's calls that RespOver hands to the constructive chart.
      {"Constr1/BidNT", "the notrump level by the partnership's points bids 2NT over partner's two-level overcall "
                        "from a combined 23, which the opener's-side reading of 2NT (10-11) does not hold"},
      {"Constr2/Pass", "the second half's last Pass leaves partner's suit with values the critic caps at 14 TP"},
      {"Overcall/Pass", kCritic},
      {"Overcall/1NT", "15 HCP with a guarded honour in the opener's suit overcall 1NT as 16"},
      {"Overcall/1NT3", "the natural level rule passes a six-card minor that Pass over 1NT denies"},
      {"Overcall/1NTHello", "Hello's 3C with ten HCP and both minors needs 14 TP by its meaning"},
      {"Overcall/1NTMeckwell", "a five-card major with 5+ HCP and two honours is bid; its meaning asks three"},
      {"Overcall/2X3", "the level by playing tricks bids a cheapest-level suit below its meaning's 15 TP"},
      {"Overcall/Dbl",
       "above the take-out limit the four-level double also counts top tricks, which the penalty "
       "meaning does not"},
      {"Overcall/Dorvi3XOvercall", "a six- or seven-card suit overcalls a preempt below its meaning's 13 HCP"},
      {"Overcall/DorviSimpleOvercall",
       "ten adjusted HCP with a good five-card suit overcall at the one level "
       "below the broad meaning's 12 TP"},
      {"Overcall/WeakTwoNTDoubleOrPass", kCritic},
      {"DblResp/Pass", "a long trump holding leaves the double in whatever the other suits; and " + kCritic},
      {"DblResp/1NT", "a five-card opener's suit answers 1NT whatever the shortness"},
      {"DblResp/1NTIntervention4", "notrump by the combined HCP bids below the general 2NT and 3NT ranges"},
      {"DblResp/1XDblPass5", "the minor at the cheapest level is bid with invitational values, read as weak"},
      {"DblResp/1XDblPassForumDStrong1", "Forum D's game bids come from 11+ HCP, above the 12 TP cap after a pass"},
      {"DblResp/1XDblPassForumDStrong2", "Forum D's invitational notrump starts at 8 HCP, its meaning at 11"},
      {"DblResp/1XDblPassForumDWeak", "Forum D's simple answer is chosen below 8 HCP, its meaning caps 7 TP"},
      {"DblResp/3NT", "the game-forcing band bids 3NT from 12 HCP, its meaning from 13"},
      {"DblResp/Dorvi1X3SuitedInvitationalDesperate2",
       "four cards in the opener's suit with a half stopper bid "
       "2NT, whose meaning asks a full stopper"},
      {"DblResp/DorviBid4MajorOverOpening", "a game suit with 8 HCP bids game between the two ranges"},
      {"DblResp/DorviCueBid", "the game-forcing band starts at 10 HCP over a preempt, the cue bid at 13 TP"},
      {"DblResp/DorviInterferenceGF", "3NT with all suits stopped keeps a five-card minor its meaning caps at 4"},
      {"DblResp/DorviInterferenceInvitational", "an invitational hand bids game in a five-card major, read as 12+"},
      {"DblResp/DorviIntervention5", kCritic},
      {"DblResp/InterventionForumD2", "Forum D's jumps start at 9 HCP without an upper end, read as 10-12"},
      {"DblResp/InterventionJumpMajor", "the jump's level counts trumps, its meaning only 10-12 TP"},
      {"DblResp/InterventionMinor", "the level by total points reads as Forum D's 5-7 after RHO's bid"},
      {"DblResp/KestrinInterventionMajor", "the cheapest major with any strength reads as Forum D's 5-7"},
      {"DblResp/RedoubledForumD", kCritic},
      {"DblResp/SuitStopped", "1NT with 7 TP and 5 HCP, whose meaning starts at 6 HCP"},
      {"DblResp/WeakHand", "the longest unbid suit may hold three cards, below the meaning's four"},
      {"DblRebid/Dorvi6",
       "a fit in the opponents' suit (partner's notrump shows length there) is bid at the "
       "cheapest level, which reads as the cue bid"},
      {"DblRebid/DorviBigHand3", "the big hand counts total points; the new suit reads as 16+ HCP"},
      {"DblRebid/DorviBigHandMajorFit", "the big hand counts total points; the simple raise reads as 16+ HCP"},
      {"DblRebid/DorviBigHandNT",
       "the big hand bids 1NT from 17 HCP and short in partner's suit, read as 18-20 balanced"},
      {"DblRebid/DorviInterference2", "after partner's pass 11 HCP and a five-card suit compete, read as 15+ TP"},
      {"DblRebid/DorviInvitationalNoFit", "the misfit answers partner's jump whatever the strength, read as 14+ TP"},
      {"DblRebid/DorviPenaltyPass",
       "the critic keeps what the take-out double itself showed about the opponents' suit"},
      {"DblRebid/MajorFit", "the raise's level counts extra trumps; its meaning counts total points only"},
      {"DblRebid/NoTrumpBalancing", "notrump by high-card points; its meaning caps total points too"},
      {"DblRebid/Quor2", "a long suit of my own competes from 15 TP over partner's contract, read as 19+"},
      {"DblRebid/Redoubled", "over the redouble the longest unbid suit is bid whatever its length, read as four"},
      {"Balance/1NT", "the 1NT test counts HCP up to 15; its meaning caps total points at 15 as well"},
      {"Balance/1NT3", kCritic},
      {"Balance/1NTAstro", kCritic},
      {"Balance/1NTCappelletti2", kCritic},
      {"Balance/1NTDONT", kCritic},
      {"Balance/1NTHello", kCritic},
      {"Balance/1NTMeckwell", kCritic},
      {"Balance/1NTMultiLandy", kCritic},
      {"Balance/1NTRobinson", kCritic},
      {"Balance/3X4",
       "the level follows the playing tricks, or the cheapest legal bid above them; the meaning asks "
       "3 TP a level and six cards from the four level"},
      {"Balance/4Level4",
       "the cheapest bid in a strong suit is made whenever the tricks reach its level; its meaning "
       "gives the level a two-step range of playing tricks"},
      {"Balance/Dbl",
       "a strong hand doubles a three-level preempt whatever its shape; the double's meaning asks "
       "three to five cards in each other suit"},
      {"Balance/Double", "the take-out double counts shortness in the opener's suit and doubles from 8 HCP; its meaning "
                         "starts at 9"},
      {"Balance/Pass", kCritic},
      {"Balance/SimpleOvercall", "a one-level overcall from 8 total points with a good suit; its meaning starts at 10"},
      {"Solo/DorviFiveFiveBid", "the second suit of a five-five is bid whatever the strength; a new suit below my first "
                                "suit reads as at most 17 HCP"},
      {"Solo/DorviMakeSimpleOvercall", "a six-card suit with eight playing tricks x2 overcalls at the two level from "
                                       "nine HCP; the natural overcall's meaning asks 13 TP"},
      {"Solo/DorviPassoutTwoLevel", "a six-card suit that the opponents bid is bid in the pass-out seat at any "
                                    "strength, read as a new suit ranking above mine (16+ HCP)"},
      {"Solo/FourCard", "the level of a new suit follows the playing tricks; at the cheapest level below my suit it "
                        "reads as at most 17 HCP"},
      {"Solo/Pass", kCritic},
      {"Solo/Solo5", "with three unbid suits the take-out shape asks three cards in each; the double's meaning four"},
      {"RespOver/1NT", "the 1NT test asks no length of an unbid major; its meaning caps a one-level major at four"},
      {"RespOver/FiveCardSupport",
       "five flat trumps raise to 2S, which with both cue-bid raises on shows three cards or 4-3-3-3"},
      {"RespOver/JumpToGame", "a sound 5D; broad meanings read 5D as the preemptive raise only"},
      {"RespOver/KeepLooking",
       "its notrump asks only a stopper in the opener's suit, its meaning every unshown suit; a four-card "
       "suit is bid where the new-suit meaning asks five"},
      {"RespOver/LimitRaise", "after RHO's bid the limit raise is at the four level, read as a sound raise of 13+"},
      {"RespOver/NTBids", "the jump to 3NT needs a full stopper in the opener's suit, its meaning a double one"},
      {"RespOver/NewSuitAtOneLevel",
       "a suit with three HCP in one honour counts as good; the meaning asks two honours"},
      {"RespOver/NewSuitAtTwoLevel", "without forcing new suits a strong hand bids the suit, read as at most 12"},
      {"RespOver/OneDiamondFitJump", "two of the major ignores RHO's call and is read as a natural bid there"},
      {"RespOver/OneDiamondOvercallBidNT", "3NT from 15 HCP without an upper end, read as 15-17"},
      {"RespOver/OneMajorOvercallRHOBid1NTNoSupport",
       "a strong hand without a long suit or a double passes, read as at most 14 HCP"},
      {"RespOver/OneMajorOvercallRHOBid1NTSupport",
       "the strong raise has no upper end, its jump meaning stops at 13 (or the preemptive game raise)"},
      {"RespOver/OneMajorOvercallRHOBid2NTNatural", "game over a natural 2NT from 12 TP, read as preemptive"},
      {"RespOver/OvercallersRebidCueBid", "game from 13 TP (or 12 HCP) against the meaning's 14"},
      {"RespOver/OvercallersRebidMax", "notrump with the opponents' suits stopped at any strength, read as 13+"},
      {"RespOver/OvercallersRebidMin", "notrump from 10 HCP against the meaning's 11-12"},
      {"RespOver/OvercallersRebidSplinter", "wasted honours in the splinter suit sign off with more than 13 TP"},
      // Support doubles
      {"Support/CueBid", "RHO's bid of the opener's suit: the cue bid in it reads as a raise of partner"},
      {"Support/Desperate", "the retreat to my four-card suit (partner has three) reads as a five-card rebid"},
      {"Support/HaveFitRebid", "exactly 10 TP with fewer than 10 HCP counts as weak; the cheapest rebid caps TP at 9"},
      {"Support/ImperfectNTRebid", "the last resort below game values, at any strength short of them; its meaning reads the weak notrump"},
      {"Support/NTRebid", "notrump by HCP; its meaning caps total points too"},
      {"Support/OtherFit", "game in partner's minor from 12 TP; a four-level raise reads as 13+"},
      {"Support/UnbidSuit",
       "the fourth-seat overcall has no chart yet, so its suit counts as unbid; the new suit there reads "
       "as the cue bid"},
      // The two-suited overcalls
      {"Unusual/MichaelsNoIntFit", "game by strength with four cards; a jump to four reads as one card more"},
      {"Unusual/MichaelsRespIntMajorFit", "game by strength with four cards; a jump to four reads as one card more"},
      {"Unusual/MichaelsNoIntNoFit", kCritic},
      {"Unusual/MichaelsRespIntNoMajorFit", kCritic},
      {"Unusual/MichaelsRebidStrongInt", "the strong rebid over RHO's bid after partner's major reads as weak"},
      {"Unusual/MichaelsRebidStrongNoInt", "the strong rebids start at 15 HCP; their meanings at 16 HCP and 18 TP"},
      {"Unusual/MichaelsRebidWeakInt", "the weak branch runs to 14 HCP; its pass reads as at most 10"},
      {"Unusual/MichaelsRebidWeakNoInt", "the random hand need not hold the two suits its cue bid showed"},
      {"Unusual/RebidStrongInterference", "every rebid over RHO's bid reads as weak, the strong ones too"},
      {"Unusual/RebidStrongNoInterference", "the strong rebids start at 16 HCP; their meanings ask 18 TP as well"},
      {"Unusual/RebidWeakInterference", "the weak branch runs to 15 HCP; its calls read as at most 10"},
      {"Unusual/RebidWeakNoInt", "the weak branch runs to 15 HCP; its calls read as at most 10"},
      {"Unusual/UnusualFit",
       "a six-card minor is preferred to four cards in partner's major, which the critic's denial of "
       "support then caps at three"},
      // Cappelletti
      {"Cappelle/BidLongSuit", "the random hand need not hold the long suit its 2C showed"},
      {"Cappelle/RebidMinor", "the random hand need not hold the minor its 2H or 2S showed"},
      {"Cappelle/Response5", "without a fit or a seven-card major the tree passes any strength; Pass reads as 9 TP at most"},
      {"Cappelle/ResponseLongerMajor",
       "the longer-major bids carry no length, so the critic's denial of support for partner's major "
       "caps it at three"},
      {"RespOver/SingleRaise2",
       "four trumps, or two or three total points, raise once; with both cue-bid raises the meaning shows "
       "three cards or 4-3-3-3 from 6 TP"},
      // Reached through the slam switch of the charts that follow.
      {"Slam/4NT",
       "short of 32 points for the partnership the ask is made on aces beside partner's minimum; the meaning "
       "asks the points a slam needs beside that minimum"},
  };
  return reviewed;
}

// Runs the chart for the seat on turn over kDeals random deals after each prefix; returns the
// misfits by leaf ("Chart/Leaf" -> one example).
std::map<std::string, std::string> Misfits(const char* chartId, const std::vector<FitPrefix>& prefixes) {
  // Keyed by leaf, so a leaf that misfits on many deals is reported once, and the leaves come out
  // in alphabetical order.
  std::map<std::string, std::string> found;
  for (const FitPrefix& p : prefixes) {
    // One bench serves all deals of a prefix. The dealer goes in at construction, then the
    // conventions, and the auction last, so that its calls are made with both already set.
    CChartBench bench(p.setup.dealer);
    Apply(p.setup, bench);
    PlayAuction(bench, p.auction);
    // Taken once after the auction has been played and used for all deals of this prefix.
    const int seat = bench.SeatOnTurn();
    for (int i = 0; i < kDeals; ++i) {
      // The deals are numbered 1000 to 1059 for every prefix, so a misfit can be found again on
      // the next run, and two prefixes with the same seat on turn are tried on the same hands.
      const CDeal deal(1000 + i);
      // Only the hand on turn is taken from the deal, and the auction is fixed beforehand. The
      // hand therefore need not fit the calls its own seat has already made: after 1NT 2C P 2D P
      // the Cappelletti bidder may hold no long suit at all. Several reasons in Reviewed come from
      // this, such as the one for Cappelle/BidLongSuit.
      const std::string hand = chart_bench::HandText(deal.mHand(seat));
      const sChartReport r = bench.Run(chartId, hand);
      // Two kinds of run are passed over: those where the chart does not apply and those where the
      // meaning admits the hand. A prefix to which the chart does not apply thus adds nothing to
      // the result, so a new prefix has to be one that the chart really takes.
      if (!r.applies || r.misfit.empty()) continue;
      // Reads as auction / hand: call (misfit), which is all that is needed to set up the case by
      // hand on a bench.
      const std::string example = std::string(p.auction) + " / " + hand + ": " + r.mCallText() + " (" + r.misfit + ")";
      // emplace leaves an existing key alone, so the example kept for a leaf is the first one met,
      // in the order of the prefixes and then of the deals.
      found.emplace(r.mLeaf(), example);
    }
  }
  return found;
}

// The check runs one way: a misfit needs an entry in Reviewed, but an entry needs no misfit. When
// a tree or a meaning is changed so that they agree again, its entry has to be taken out by hand.
void CheckFits(const char* chartId, const std::vector<FitPrefix>& prefixes) {
  const std::map<std::string, std::string> found = Misfits(chartId, prefixes);
  // ADD_FAILURE does not end the test, so one run names every leaf that is not on the list, each
  // with its example.
  for (const auto& [leaf, example] : found)
    if (!Reviewed().count(leaf)) ADD_FAILURE() << leaf << ": " << example;
}

TEST(CompetitiveFit, OvercallCallsFitTheirMeaning) {
  // The two-suited and weak jump overcalls are switched on together, and each opening below is
  // tried both with and without them, since they change what a cue bid, a jump or a notrump
  // overcall means.
  const CaseSetup conventions =
      With({{MICHAELS_CONVENTION, IS_ON}, {UNUSUAL_NT_CONVENTION, IS_ON}, {WEAK_JUMP_OVERCALLS, IS_ON}});
  const CaseSetup weakTwos = With({{TWO_LEVEL_OPENINGS, WEAK_TWOS}});
  std::vector<FitPrefix> prefixes;
  // These cover minors and majors at the one level, the strong end with 2C, and preempts at the
  // three and four level.
  for (const char* opening : {"1C", "1D", "1H", "1S", "2C", "3D", "4S"}) {
    prefixes.push_back({Plain(), opening});
    prefixes.push_back({conventions, opening});
  }
  // The 2H opening is tried only with weak twos in force, since the overcaller's calls depend on
  // what the opening shows.
  prefixes.push_back({weakTwos, "2H"});
  prefixes.push_back({Plain(), "1NT"});
  // Nine defences, each after the same 1NT, on top of the natural case just above. A defence has
  // its own leaves in the tree, such as Overcall/1NTHello, which no other setting of this slot is
  // meant to reach. Together with the 16 prefixes before them they make 25.
  for (int defence : {CAPPELLETTI, DONT, MULTI_LANDY, ASTRO, BROZEL, LANDY, HELLO, ROBINSON, MECKWELL})
    prefixes.push_back({With({{DEFENSE_TO_1NT, defence}}), "1NT"});
  CheckFits("Overcall", prefixes);
}

// East deals and each auction has three calls, so North is on turn as the doubler's partner. The
// third call varies between a pass, a new suit, a raise and a redouble because the tree answers
// differently once RHO has acted.
TEST(CompetitiveFit, DblRespCallsFitTheirMeaning) {
  std::vector<FitPrefix> prefixes;
  for (const char* auction : {"1C X P", "1D X P", "1H X P", "1S X P", "1D X 1H", "1S X 2S", "1C X XX", "1NT X P",
                              "1NT X 2C", "2H X P", "3D X P"}) {
    // Eleven auctions under two setups give 22 prefixes.
    prefixes.push_back({With({}).Dealer(EAST), auction});
    // Forum D has leaves of its own in this chart, and responsive doubles give North's double over
    // a raise such as 1S X 2S another meaning, so the second setup covers both at once.
    prefixes.push_back({With({{BIDDING_SYSTEM, FORUM_D}, {RESPONSIVE_DOUBLES, IS_ON}}).Dealer(EAST), auction});
  }
  CheckFits("DblResp", prefixes);
}

// All prefixes bring the turn back to South, who doubled. In the first list East deals and five
// calls are made, in the second West deals and there are seven. The random hand is not one that
// would have doubled in every case, so a rebid may come from a hand the double itself denies.
TEST(CompetitiveFit, DblRebidCallsFitTheirMeaning) {
  std::vector<FitPrefix> prefixes;
  for (const char* auction : {"1C X P 1H P", "1D X P 1S P", "1H X P 2S P", "1H X P 2NT P", "1D X P 2D P", "1H X P P 2C",
                              "1D X P 1S 2D", "1C X P 1H 2C", "1D X 1S P P", "1D X P 1NT P", "1H X P 3C P"})
    prefixes.push_back({With({}).Dealer(EAST), auction});
  // Here the double comes in the balancing seat. The code after the colon is set outright: 24 is
  // also the code that CompetitiveAuctionTest expects for the doubles of a player whose partner
  // has passed.
  for (const char* auction : {"1H P P X:24 P 1S:0 P", "1H P P X:24 1S P P", "1H P P X:24 XX P P"})
    prefixes.push_back({With({}).Dealer(WEST), auction});
  CheckFits("DblRebid", prefixes);
}

TEST(CompetitiveFit, RespOverCallsFitTheirMeaning) {
  // The artificial raises and doubles are turned on as one group. They are needed again further
  // down, where partner's cue bid, jump cue bid or splinter must have its artificial meaning
  // before the overcaller can answer it.
  const TConventionPairs gadgets = {{CUE_BID_RESPONSE_TO_OVERCALL, LIMIT_RAISE_OR_BETTER},
                                    {JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE},
                                    {SPLINTERS, IS_ON},
                                    {SNAPDRAGON_DOUBLES, IS_ON},
                                    {ROSENKRANZ, IS_ON}};
  // Kept apart from the group above because it changes other answers: the jump shift now promises
  // a fit and a new suit is no longer forcing.
  const TConventionPairs fitJumps = {{JUMP_SHIFT_RESPONSE_TO_OVERCALL, FIT_SHOWING_JUMP_SHIFT},
                                     {NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_NON_FORCING}};
  // The three-call auctions put the overcaller's partner on turn, the five-call ones the
  // overcaller himself. Eleven auctions under three setups and nine more for the overcaller make
  // 42 prefixes, or 2520 runs.
  std::vector<FitPrefix> prefixes;
  for (const char* auction : {"1C 1D P", "1C 1S P", "1D 1H P", "1H 1S P", "1C 1S X", "1C 1S 1NT", "1C 1S 2C",
                              "1H 1S 2S", "1C 1D 1H", "1D 2C 2H", "1C 1H 2NT"}) {
    prefixes.push_back({East(), auction});
    prefixes.push_back({East(gadgets), auction});
    prefixes.push_back({East(fitJumps), auction});
  }
  // The overcaller after the advancer's artificial answers.
  for (const char* auction : {"1C 1S P 2C P", "1C 1D P 2C P", "1C 1S P 3C P", "1C 1S P 4D P", "1C 1S P 4H P"})
    prefixes.push_back({East(gadgets), auction});
  // Partner answers in a new suit here, so the overcaller's rebid is tested without the gadgets.
  for (const char* auction : {"1C 1S P 2D P", "1C 1S P 2H P", "1C 1D P 1H P", "1D 1H P 2C P"})
    prefixes.push_back({East(), auction});
  CheckFits("RespOver", prefixes);
}

}  // namespace

// The unnamed namespace ends above, but its names can still be used in the rest of this file, so
// the tests from here on share the same helpers. East deals, two passes follow the opening, and
// North is on turn in the pass-out seat throughout.
TEST(CompetitiveFit, BalanceCallsFitTheirMeaning) {
  const TConventionPairs weakTwos = {{TWO_LEVEL_OPENINGS, WEAK_TWOS}};
  std::vector<FitPrefix> prefixes;
  for (const char* auction : {"1C P P", "1D P P", "1H P P", "1S P P", "1NT P P", "2C P P", "3D P P", "3S P P",
                              "4H P P", "4S P P"})
    prefixes.push_back({With({}).Dealer(EAST), auction});
  // Each weak two is tried without and with Leaping Michaels, which gives the jump to four of a
  // minor a two-suited meaning.
  for (const char* auction : {"2D P P", "2H P P", "2S P P"}) {
    prefixes.push_back({With({}, weakTwos).Dealer(EAST), auction});
    prefixes.push_back({With({{LEAPING_MICHAELS, IS_ON}}, weakTwos).Dealer(EAST), auction});
  }
  // The defence to 1NT is paired with NT_DEFENSE_IN_BALANCING_SEAT, the switch that carries it
  // over to this seat. NATURAL_MEANING is in the list so that the switch is also tried with no
  // artificial defence to carry; the plain 1NT P P above has neither setting.
  for (int defence : {NATURAL_MEANING, CAPPELLETTI, DONT, MULTI_LANDY, ASTRO, BROZEL, LANDY, HELLO, ROBINSON, MECKWELL})
    prefixes.push_back(
        {With({{NT_DEFENSE_IN_BALANCING_SEAT, IS_ON}, {DEFENSE_TO_1NT, defence}}).Dealer(EAST), "1NT P P"});
  // One auction under a different bidding system, the only prefix of this test that changes it.
  prefixes.push_back({With({{BIDDING_SYSTEM, LA_MAJEURE}}).Dealer(EAST), "1H P P"});
  CheckFits("Balance", prefixes);
}

// Six calls are made each time, the fifth being the opener's double or, after RHO's double of 1S,
// his redouble. The turn is then the responder's, who has to place the contract knowing about
// partner's three cards. Without SUPPORT_DOUBLES these doubles would not carry that message. Two
// of the auctions let an opponent bid again over the double, so both quiet and contested rebids
// are tried.
TEST(CompetitiveFit, SupportCallsFitTheirMeaning) {
  std::vector<FitPrefix> prefixes;
  for (const char* auction : {"1C P 1H 1S X P", "1D P 1S 2C X P", "1C P 1H 1S X 2S", "1D P 1H 2C X 2D", "1C P 1S X XX P"})
    prefixes.push_back({With({{SUPPORT_DOUBLES, IS_ON}}), auction});
  CheckFits("Support", prefixes);
}

// Nine auctions of three calls test the answer to the two-suited overcall, six of five calls the
// rebid by the player who made it. Both conventions must be on, or 2H over 1H and 2NT over 1S
// would not show two suits. The rebidder's hand is random and may lack those suits, as the entry
// for Unusual/MichaelsRebidWeakNoInt says.
TEST(CompetitiveFit, UnusualCallsFitTheirMeaning) {
  const CaseSetup two = With({{MICHAELS_CONVENTION, IS_ON}, {UNUSUAL_NT_CONVENTION, IS_ON}});
  std::vector<FitPrefix> prefixes;
  for (const char* auction : {"1C 2C P", "1D 2D P", "1H 2H P", "1S 2S P", "1H 2H 3H", "1D 2D X", "1S 2NT P", "1C 2NT P",
                              "1H 2NT 3H", "1H 2H P 2NT P", "1S 2S P 3H P", "1D 2D P 2S 3D", "1S 2NT P 3C P",
                              "1H 2NT P 3D 3H", "1S 2NT X P P"})
    prefixes.push_back({two, auction});
  CheckFits("Unusual", prefixes);
}

// The first five prefixes cover the answer to each Cappelletti bid from 2C to 2NT, the last four
// the bidder's rebid after the puppet, an invitation, the 2NT request for the minor and a jump in
// a minor.
TEST(CompetitiveFit, CappelleCallsFitTheirMeaning) {
  const CaseSetup cap = With({{DEFENSE_TO_1NT, CAPPELLETTI}});
  std::vector<FitPrefix> prefixes;
  for (const char* auction : {"1NT 2C P", "1NT 2D P", "1NT 2H P", "1NT 2S P", "1NT 2NT P", "1NT 2C P 2D P",
                              "1NT 2D P 3S P", "1NT 2H P 2NT P", "1NT 2NT P 4D P"})
    prefixes.push_back({cap, auction});
  CheckFits("Cappelle", prefixes);
}

TEST(CompetitiveFit, SoloCallsFitTheirMeaning) {
  // Only the seats that the chart takes at the table (the call right after the opening is the
  // overcall chart's, the one after an opening and two passes the balancing chart's).
  std::vector<FitPrefix> prefixes;
  // The first turn, after LHO's opening and RHO's answer.
  for (const char* auction : {"1C P 1D", "1C P 1H", "1D P 1S", "1H P 1NT", "1H P 2H", "1S P 1NT", "1H P 4H"})
    prefixes.push_back({With({}).Dealer(WEST), auction});
  // Later turns of a passed hand, and after a call of my own.
  for (const char* auction : {"P 1C P 1H", "P 1S P 2S", "P 1H P 1NT"})
    prefixes.push_back({With({}).Dealer(SOUTH), auction});
  // West deals and North, who overcalled, is on turn again after his partner has passed: in 1H 1S
  // 2H P P the last two passes are South's and West's.
  for (const char* auction : {"1H 1S 2H P P", "1C 1H 1S P P", "1D 1S 2D P P"})
    prefixes.push_back({With({}).Dealer(WEST), auction});
  // With East as dealer South has passed once and now sits in the pass-out seat over the raise, a
  // seat that none of the lists above gives.
  prefixes.push_back({With({}).Dealer(EAST), "1H P 2H P P"});
  CheckFits("Solo", prefixes);
}
