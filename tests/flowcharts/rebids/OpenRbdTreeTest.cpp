// The opener's-rebid compute tree: tables of agreements, auction and hand → call and decision
// path (the trace is checked against the path), one table per group of nodes, which together
// reach every node of the chart; the applicability test; and the computed calls whose
// interpretation does not admit the hand, each reviewed.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bidding/ChartRegistration.h"
#include "flowcharts/rebids/OpenRbdCharts.h"
#include "tests/flowcharts/rebids/OpenRbdTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace rbd_test;

namespace {

// Short names for the systems keep a case on one line; a case that names no system plays SA
// through the default argument of S.
constexpr int SA = STANDARD_AMERICAN;
constexpr int LM = LA_MAJEURE;

// The notrump ranges most cases assume: 15-17 and 20-21.
const auto kNT1 = Is(ONE_NT_OPENING_RANGE, ONE_NT_15_17);
const auto kNT2 = Is(TWO_NT_OPENING_RANGE, TWO_NT_20_21);
// Weak twos and Benjamin are two values of the same slot, so a case takes one of them at most. The
// three Multi agreements share a different slot, that of the artificial two-level openings, and
// can therefore stand beside either. A case that names neither leaves both slots to the system it
// plays.
const auto kWeakTwos = Is(TWO_LEVEL_OPENINGS, WEAK_TWOS);
const auto kBenjamin = Is(TWO_LEVEL_OPENINGS, BENJAMIN);
const auto kMulti = Is(ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI);
const auto kMultiRoman = Is(ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI_ROMAN);
const auto kMiniMulti = Is(ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_MULTI);
const auto kInverted = Is(ONE_MINOR_THREE_MINOR, INVERTED_RAISES);
// Limit and Bergen raises also exclude each other, being values of one slot. Without either, the
// raise to three follows the system, which is why the same auction 1H P 3H P appears in the tables
// with and without kLimit and expects different calls.
const auto kLimit = Is(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES);
const auto kBergen = Is(ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES);
// The three game-try agreements are alternatives in one slot: short-suit, long-suit or both.
const auto kShortTries = Is(GAME_TRIES, SHORT_SUIT_GAME_TRIES);
const auto kLongTries = Is(GAME_TRIES, LONG_SUIT_GAME_TRIES);
const auto kBothTries = Is(GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES);
// Agreements made with On are switches, each with a slot of its own, so they can be combined
// freely with one another and with the valued ones, as the Mathe case does with kLimit.
const auto kPreemptive = On(PREEMPTIVE_RERAISES);
const auto kDelayed = On(DELAYED_SPLINTERS);
const auto kSplinters = On(SPLINTERS);
const auto kJacoby = On(JACOBY_2NT_CONVENTION);
const auto kSupportX = On(SUPPORT_DOUBLES);
const auto kMcCabe = On(MCCABE);
const auto kMaximal = On(MAXIMAL_OVERCALL_DOUBLES);
const auto kMathe = On(MATHE_CONVENTION);
const auto kKokish = On(KOKISH);
const auto kInv3 = On(INVITATIONAL_THREE_LEVEL_JUMPS);
const auto kWeakJS = Is(JUMP_SHIFTS, WEAK_JUMP_SHIFTS);
const auto kOgust = Is(WEAK_TWO_TWO_NOTRUMPS, OGUST);
const auto kGradedOgust = Is(WEAK_TWO_TWO_NOTRUMPS, GRADED_OGUST);

// Builds the setup of nearly every case: the two notrump ranges come first and the case's own
// agreements after them, in the order in which Bench applies them. Vulnerability, level and
// special code keep their defaults, so the tables run at level 0, without judging by simulation.
// Only the pointer to the auction is stored; that holds because the tables pass string literals,
// which live as long as the program. A temporary string's text must not be passed here.
Setup S(TConventions conv, const char* auction, int system = SA) {
  Setup s;
  s.system = system;
  s.conv = {kNT1, kNT2};
  s.conv.insert(s.conv.end(), conv.begin(), conv.end());
  s.auction = auction;
  return s;
}

// ---------------------------------------------------------------------------------------------
// The root and the sorting by opening; after a notrump opening or overcall

const std::vector<TreeCase>& RootAndNotrumpCases() {
  // Several rows share a path and differ only in the call, because the choice is made inside the
  // leaf; the path alone would not tell them apart. With the 15-17 notrump, K32.AQ2.KJ32.Q32
  // counts 3+6+4+2 = 15 and passes 2NT, while a club king for the queen makes 16 and bids 3NT,
  // both on path "ny". The same two hands pass 4NT and bid 6NT. After 2NT and 5NT, 22 bids 6NT and
  // 23 bids 7NT. The paths that start with y belong to auctions where an opponent did something
  // other than pass after North's first bid.
  static const std::vector<TreeCase> cases = {
      {"one-over-one: eight noes before the partner-bid-game test", S({}, "1H P 1S P"), "K432.AQ432.K2.32", "2S",
       "nnnnnnnnnnnnnnnnnnyny"},
      {"1NT, 2NT: one above the minimum accepts", S({}, "1NT P 2NT P"), "K32.AQ2.KJ32.K32", "3NT", "ny"},
      {"1NT, 2NT: the minimum passes", S({}, "1NT P 2NT P"), "K32.AQ2.KJ32.Q32", "P", "ny"},
      {"1NT, 3H: three hearts raise", S({}, "1NT P 3H P"), "K32.Q32.AK32.K32", "4H", "ny"},
      {"1NT, 3H: a doubleton heart", S({}, "1NT P 3H P"), "K432.Q2.AK32.K32", "3NT", "ny"},
      {"1NT, 4NT: the minimum passes", S({}, "1NT P 4NT P"), "K32.AQ2.KJ32.Q32", "P", "ny"},
      {"1NT, 4NT: one more bids slam", S({}, "1NT P 4NT P"), "K32.AQ2.KJ32.K32", "6NT", "ny"},
      {"1NT, 5NT: the minimum bids 6NT", S({}, "1NT P 5NT P"), "K32.AQ2.KJ32.Q32", "6NT", "ny"},
      {"1D, 1NT overcall, 2NT", S({}, "1D 1NT P 2NT P"), "K32.AQ2.KJ32.KQ2", "3NT", "ny"},
      {"2NT, 5NT with 22", S({}, "2NT P 5NT P"), "AK2.AQ2.KJ32.KQ2", "6NT", "nny"},
      {"2NT, 5NT with 23", S({}, "2NT P 5NT P"), "AK2.AQ2.KQ32.KQ2", "7NT", "nny"},
      {"2NT, 3S with three spades", S({}, "2NT P 3S P"), "AK2.AQ2.KQ32.K32", "4S", "nny"},
      {"3NT, 4H: two hearts and slam values", S({}, "3NT P 4H P"), "AKQ.AK.AKQJ2.AKQ", "-> Slam", "nnnyny"},
      {"3NT, 4H: a singleton heart", S({}, "3NT P 4H P"), "AK2.A.AKQ32.KQ32", "P", "nnnynn"},
      {"3NT, 4NT: 27 accepts", S({}, "3NT P 4NT P"), "AK2.AKQ.AKQ2.Q32", "6NT", "nnnynn"},
      {"3NT, 5NT: 26 bids 6NT", S({}, "3NT P 5NT P"), "AK2.AKQ.AKJ2.Q32", "6NT", "nnnynn"},
      {"Acol gambling 3NT, 4C doubled, seven clubs", S({}, "3NT P 4C X", ACOL), "32.2.A32.AKQJ432", "P",
       "ynnnnnnnnnnnnnnyy"},
      {"Acol gambling 3NT, 4C doubled, seven diamonds", S({}, "3NT P 4C X", ACOL), "32.32.AKQJ432.32", "4D",
       "ynnnnnnnnnnnnnnyy"},
      {"Acol gambling 3NT, 4NT", S({}, "3NT P 4NT P", ACOL), "32.2.A32.AKQJ432", "P", "nnnyy"},
  };
  return cases;
}

// ---------------------------------------------------------------------------------------------
// After a Benjamin two-bid, a strong 2C, a Multi 2D, a weak two

const std::vector<TreeCase>& TwoLevelCases() {
  static const std::vector<TreeCase> cases = {
      {"La Majeure Benjamin 2C, 2D: five good hearts first", S({kBenjamin}, "2C P 2D P", LM), "AK5432.AQJ32.2.-", "2H",
       "nnnnyyy"},
      {"La Majeure Benjamin 2C, 2D: five weaker hearts, six spades", S({kBenjamin}, "2C P 2D P", LM),
       "AK5432.KQ432.2.-", "2S", "nnnnyyy"},
      {"La Majeure Benjamin 2C, 2H: three hearts", S({kBenjamin}, "2C P 2H P", LM), "AKQ2.K32.AKQ2.K2", "3H",
       "nnnnyyy"},
      {"La Majeure Benjamin 2C: nothing to show", S({kBenjamin}, "2C P 2D P", LM), "AKQ2.K32.AKQ2.K2", "2NT",
       "nnnnyyy"},
      {"La Majeure Benjamin 2D: two aces and a void, seven spades", S({kBenjamin}, "2D P 2H P", LM),
       "AKQJ432.A32.KQ2.-", "2S", "nnnnyyn"},
      {"Benjamin 2C, six clubs and five spades", S({kBenjamin}, "2C P 2D P"), "AKQ32.2.A.AKQ432", "2S", "nnnnyn"},
      {"Benjamin 2C, six clubs and four spades", S({kBenjamin}, "2C P 2D P"), "AKQ2.32.A.AKQ432", "3C", "nnnnyn"},
      {"strong 2C, a step answer, balanced 26",
       S({kWeakTwos, Is(RESPONSE_TO_STRONG_TWO_CLUBS, STEP_RESPONSES)}, "2C P 2D:155 P"), "AK32.AQ2.AKJ2.KQ", "3NT",
       "nnnnnyyy"},
      {"strong 2C, a control answer, balanced 24",
       S({kWeakTwos, Is(RESPONSE_TO_STRONG_TWO_CLUBS, CONTROL_RESPONSES)}, "2C P 2H:156 P"), "AK32.AQ2.AKJ2.Q2", "2NT",
       "nnnnnyyy"},
      {"strong 2C, a step answer, five spades",
       S({kWeakTwos, Is(RESPONSE_TO_STRONG_TWO_CLUBS, STEP_RESPONSES)}, "2C P 2D:155 P"), "AKQ32.AQ2.AK2.K2", "2S",
       "nnnnnyynn"},
      {"strong 2C, 2D, balanced 26 with Kokish", S({kWeakTwos, kKokish}, "2C P 2D P"), "AK32.AQ2.AKJ2.KQ", "2H",
       "nnnnnyn"},
      {"strong 2C, 2D, balanced 26 without Kokish", S({kWeakTwos}, "2C P 2D P"), "AK32.AQ2.AKJ2.KQ", "3NT", "nnnnnyn"},
      {"Forum D strong 2C, 2D, a six-card minor and doubletons", S({}, "2C P 2D P", FORUM_D), "A2.K2.AKQJ32.AQ2", "2NT",
       "nnnnnyn"},
      {"Forum D strong 2C, 2D, a six-card minor and a singleton", S({}, "2C P 2D P", FORUM_D), "A.K32.AKQJ32.AQ2", "3D",
       "nnnnnyn"},
      {"Multi 2D, 2H: six spades", S({kMulti}, "2D P 2H P"), "KQJ432.32.432.32", "2S", "nnnnnnynnnny"},
      {"Multi 2D, 2H: six hearts", S({kMulti}, "2D P 2H P"), "32.KQJ432.432.32", "P", "nnnnnnynnnny"},
      {"Multi 2D, 2H: a strong diamond hand", S({kMulti}, "2D P 2H P"), "A2.K2.AKQ432.432", "3D", "nnnnnnynnnny"},
      {"Multi 2D, 2S: six hearts", S({kMulti}, "2D P 2S P"), "32.KQJ432.432.32", "3H", "nnnnnnynnny"},
      {"Multi 2D, 2NT: six spades, minimum", S({kMulti}, "2D P 2NT P"), "KQJ432.32.432.32", "3S", "nnnnnnynny"},
      {"Multi 2D, 4C: six spades", S({kMulti}, "2D P 4C P"), "KQJ432.32.432.32", "4H", "nnnnnnyy"},
      {"Multi 2D, 4D: six spades", S({kMulti}, "2D P 4D P"), "KQJ432.32.432.32", "4S", "nnnnnnyny"},
      {"Multi Roman 2D, 2NT: a void club, singleton diamond", S({kMultiRoman}, "2D P 2NT P"), "AKQ2.AKJ32.2.-", "4C",
       "nnnnnnynny"},
      {"Multi 2D, 3C: the rest to the partner-has-bid chart", S({kMulti}, "2D P 3C P"), "KQJ432.32.432.32",
       "-> Constr1", "nnnnnnynnnnn"},
      {"fourth-seat 2S raised: 14 points bid game", S({kWeakTwos}, "P P P 2S P 3S P"), "AKJ432.2.KQ32.32", "4S",
       "nnnnnnnyyy"},
      {"fourth-seat 2S raised: 13 points pass", S({kWeakTwos}, "P P P 2S P 3S P"), "AQJ432.32.Q32.32", "P",
       "nnnnnnnyyy"},
      {"fourth-seat 2D, 2S: a weak doubleton club", S({kWeakTwos}, "P P P 2D P 2S P"), "K2.A32.AQJ432.32", "3D",
       "nnnnnnnyyny"},
      {"fourth-seat 2H, 2S: to the partner-has-bid chart", S({kWeakTwos}, "P P P 2H P 2S P"), "32.AQJ432.K32.32",
       "-> Constr1", "nnnnnnnyynn"},
      {"weak 2S doubled, 3C: McCabe", S({kWeakTwos, kMcCabe}, "2S X 3C P"), "KQJ432.32.432.32", "3S",
       "ynnnnnnnnnnnnnnnnnnyny"},
      {"weak 2S doubled, 2NT: McCabe", S({kWeakTwos, kMcCabe}, "2S X 2NT P"), "KQJ432.32.432.32", "3C",
       "ynnnnnnnnnnnnnnnnnnyny"},
      {"weak 2H, 2NT Ogust: a good suit, 9 HCP", S({kWeakTwos, kOgust}, "2H P 2NT P"), "32.AQ5432.K32.32", "3S",
       "nnnnnnnynn"},
      {"weak 2H, 2NT graded Ogust: five hearts", S({kWeakTwos, kGradedOgust}, "2H P 2NT P"), "32.AQ543.K32.432", "3C",
       "nnnnnnnynn"},
      {"weak 2S, 3C: seven spades", S({kWeakTwos}, "2S P 3C P"), "AQJ5432.32.K32.2", "4S", "nnnnnnnynn"},
  };
  return cases;
}

// ---------------------------------------------------------------------------------------------
// Competition: doubles, hand-overs, game tries, preemptive reraises and the spade special case

const std::vector<TreeCase>& CompetitionCases() {
  // Five rows give the same hand, K2.A32.K32.AQ432 with 16 HCP, after a 1C opening and an
  // overcall, so the auction and agreements alone decide: it passes a weak 2S, goes to Forced
  // after a negative double or a free 2D, bids 3NT over an inverted 2C, and goes to Constr1 when
  // the right-hand opponent bids 2S over 2D. The support double and redouble share path "yy"; the
  // leaf picks X over a bid and XX over a double. The maximal double turns on one card: K32 in
  // clubs bids 3S, KQ2 doubles.
  static const std::vector<TreeCase> cases = {
      {"support double", S({kSupportX}, "1D P 1H 1S"), "K32.Q32.AQ32.K32", "X", "yy"},
      {"support redouble", S({kSupportX}, "1D P 1H X"), "K32.Q32.AQ32.K32", "XX", "yy"},
      {"partner's penalty double stands", S({}, "1H 2C X P"), "K32.AQ432.K32.32", "P", "yny"},
      {"partner passed throughout", S({}, "1S 2H P P"), "AK432.32.K32.Q32", "-> Solo", "ynny"},
      {"a weak jump shift in competition", S({kWeakJS}, "1C 1D 2S P"), "K2.A32.K32.AQ432", "P", "ynnnyy"},
      {"a negative double", S({}, "1C 1S X:26 P"), "K2.A32.K32.AQ432", "-> Forced", "ynnnny"},
      {"an inverted raise over an overcall", S({kInverted}, "1C 1S 2C P"), "K2.A32.K32.AQ432", "3NT", "ynnnnnyynny"},
      {"La Majeure: three hearts and 17", S({}, "1C P 1H 1S", LM), "A2.K32.K32.AKJ32", "X", "ynnnnnny"},
      {"maximal overcall double, 16", S({kMaximal}, "1S X 2S 3H"), "AK432.32.A32.K32", "3S", "ynnnnnnny"},
      {"maximal overcall double, 17", S({kMaximal}, "1S X 2S 3H"), "AK432.32.A32.KQ2", "X", "ynnnnnnny"},
      {"short-suit game try: a small singleton club", S({kShortTries}, "1S 2D 2S P"), "AKJ32.K32.QJ32.2", "3C",
       "ynnnnnnnny"},
      {"help-suit game try", S({kLongTries}, "1S 2D 2S P"), "AKJ32.A.QJ2.5432", "3C", "ynnnnnnnnny"},
      {"preemptive reraise to game", S({kPreemptive}, "1S 2D 2S P"), "AKJ32.K32.AQ32.2", "4S", "ynnnnnnnnnny"},
      {"spade special case: 1NT with a heart stopper", S({}, "1C P 1D 1H"), "KJ32.KJ2.Q32.K32", "1NT",
       "ynnnnnnnnnnnyy"},
      {"three spades: to the partner-has-bid chart", S({}, "1C P 1D 1H"), "KJ2.K32.Q32.K432", "-> Constr1",
       "ynnnnnnnnnnnyn"},
      {"a forcing free bid over an overcall", S({}, "1C 1S 2D P"), "K2.A32.K32.AQ432", "-> Forced", "ynnnny"},
      {"RHO bid over partner's free bid: partner has bid", S({}, "1C 1S 2D 2S"), "K2.A32.K32.AQ432", "-> Constr1",
       "ynnnnnnnnnnnyn"},
  };
  return cases;
}

// ---------------------------------------------------------------------------------------------
// Partner bid game, strong twos, Jacoby 2NT, Bergen raises, raises of my suit

const std::vector<TreeCase>& GameAndRaiseCases() {
  // The raises to three are paired by hand so that the agreement is the only difference.
  // K32.AQ432.K32.32 passes 3H as a limit raise but bids 4H when the raise is forcing; with Q2 in
  // clubs it accepts the limit raise as well. A2.AKJ32.AK2.Q32 bids 3S under limit raises with
  // Mathe and goes to Slam after a forcing raise. Likewise A32.AKJ32.KJ2.32 tries with 2NT under
  // short-suit tries and with 3D under long-suit tries. When changing a hand, change its partner
  // row too, or the contrast is lost.
  static const std::vector<TreeCase> cases = {
      {"partner bid game, no slam", S({}, "1H P 4H P"), "K2.AQ432.K32.432", "P", "nnnnnnnnynn"},
      {"partner bid game, slam values", S({}, "1H P 3NT P"), "A2.AKQJ432.AK2.2", "-> Slam", "nnnnnnnnyny"},
      {"Acol strong 2S, 3H: a heart fit", S({}, "2S P 3H P", ACOL), "AKQJ32.AK32.A2.2", "4H", "nnnnnnnnnyy"},
      {"strong 2S, 3C: four hearts", S({}, "2S P 3C P"), "AKQJ2.AKQJ.2.A32", "3H", "nnnnnnnnnyy"},
      {"strong 2S, 3D: nothing found", S({}, "2S P 3D P"), "AKQJ.A32.2.AKQJ2", "-> Slam", "nnnnnnnnnyn"},
      {"Jacoby 2NT with 16", S({kJacoby}, "1H P 2NT P"), "K2.AKJ32.KQ2.Q32", "3H", "nnnnnnnnnny"},
      {"Jacoby 2NT with 13", S({kJacoby}, "1H P 2NT P"), "K32.AQ432.Q32.J2", "4H", "nnnnnnnnnny"},
      {"Bergen 3H after 1S with 16", S({kBergen}, "1S P 3H P"), "AKJ32.K2.KQ2.Q32", "3S", "nnnnnnnnnnnyy"},
      {"Bergen 3H after 1S with 13", S({kBergen}, "1S P 3H P"), "AQ432.K2.Q32.Q32", "4S", "nnnnnnnnnnnyy"},
      {"Bergen 3C", S({kBergen}, "1H P 3C P"), "K2.AQ432.Q32.Q32", "3H", "nnnnnnnnnnnynn"},
      {"Bergen 3D, slam", S({kBergen}, "1H P 3D P"), "A2.AKQ32.AK2.K32", "-> Slam", "nnnnnnnnnnnyny"},
      {"a single raise: a judged game", S({}, "1H P 2H P"), "A2.AKJ32.K32.Q32", "3H", "nnnnnnnnnnnnyyynnn"},
      {"a single raise: short-suit try", S({kShortTries}, "1H P 2H P"), "A32.AKJ32.KJ2.32", "2NT", "nnnnnnnnnnnnyyyy"},
      {"a single raise: help-suit try", S({kLongTries}, "1H P 2H P"), "A32.AKJ32.KJ2.32", "3D", "nnnnnnnnnnnnyyyny"},
      {"a single raise: preemptive reraise", S({kPreemptive}, "1H P 2H P"), "A32.AKJ32.KJ2.Q2", "4H",
       "nnnnnnnnnnnnyyynny"},
      {"a limit raise accepted", S({kLimit}, "1H P 3H P"), "K32.AQ432.K32.Q2", "4H", "nnnnnnnnnnnnyynynn"},
      {"a limit raise declined", S({kLimit}, "1H P 3H P"), "K32.AQ432.K32.32", "P", "nnnnnnnnnnnnyynynn"},
      {"a limit raise with slam values", S({kLimit}, "1H P 3H P"), "A32.AKQJ32.AK2.2", "-> Slam", "nnnnnnnnnnnnyynyny"},
      {"Mathe after a limit raise", S({kLimit, kMathe}, "1H P 3H P"), "A2.AKJ32.AK2.Q32", "3S", "nnnnnnnnnnnnyynyy"},
      // The Acol hand of the response tests: its system plays no limit raises by default, so the
      // raise to three is forcing and opener bids game; under limit raises 15 total points accept.
      {"Acol: the response tests' 1H, raised to 3H", S({}, "1H P 3H P", ACOL), "AQ73.KJ642.Q8.75", "4H",
       "nnnnnnnnnnnnyynnn"},
      {"Acol: the same under limit raises", S({kLimit}, "1H P 3H P", ACOL), "AQ73.KJ642.Q8.75", "4H",
       "nnnnnnnnnnnnyynynn"},
      {"a forcing raise to game", S({}, "1H P 3H P"), "K32.AQ432.K32.32", "4H", "nnnnnnnnnnnnyynnn"},
      {"a forcing raise with slam values", S({}, "1H P 3H P"), "A2.AKJ32.AK2.Q32", "-> Slam", "nnnnnnnnnnnnyynny"},
      {"a minor raise without inverted raises", S({}, "1C P 2C P"), "K32.Q32.A2.AQ432", "-> Constr1",
       "nnnnnnnnnnnnynn"},
  };
  return cases;
}

// ---------------------------------------------------------------------------------------------
// Inverted minor raises

const std::vector<TreeCase>& InvertedMinorCases() {
  // The strong raise is 2C and the weak one 3C or 3D; each is tried uncontested, doubled and
  // overcalled. K32.Q32.K32.AJ32, 3+2+3+5 = 13 HCP, bids 2NT over an uncontested 2C but passes
  // when 2S comes in, and also passes the weak 3C. K32.AQ2.K32.AJ32, 17 HCP, bids 3NT over 2C
  // whether or not it is doubled. After the weak raise trump length decides for minimum hands: a
  // fifth club bids 4C and a fifth diamond 4D over the 3S overcall, while four trumps pass.
  static const std::vector<TreeCase> cases = {
      {"strong raise, a minimum 4-3-3-3", S({kInverted}, "1C P 2C P"), "K32.Q32.K32.AJ32", "2NT", "nnnnnnnnnnnnynyyny"},
      {"strong raise, 16 HCP balanced", S({kInverted}, "1C P 2C P"), "K32.AQ2.K32.AJ32", "3NT", "nnnnnnnnnnnnynyynny"},
      {"strong raise, three clubs", S({kInverted}, "1C P 2C P"), "KJ32.AQ32.K32.Q2", "2NT", "nnnnnnnnnnnnynyynnny"},
      {"strong raise, a new suit", S({kInverted}, "1C P 2C P"), "AQ32.KJ32.2.K432", "2H", "nnnnnnnnnnnnynyynnnn"},
      {"strong raise overcalled, a minimum", S({kInverted}, "1C P 2C 2S"), "K32.Q32.K32.AJ32", "P", "ynnnnnyyyy"},
      {"strong raise doubled, a redouble", S({kInverted}, "1C P 2C X"), "K32.Q32.KQ32.AJ2", "XX", "ynnnnnyyynyy"},
      {"strong raise doubled, on to notrump", S({kInverted}, "1C P 2C X"), "K32.AQ2.K32.AJ32", "3NT", "ynnnnnyyynyny"},
      {"strong raise overcalled in notrump: double", S({kInverted}, "1C P 2C 2NT"), "AQ2.K32.K32.A432", "X",
       "ynnnnnyyynny"},
      {"strong raise overcalled, 2NT", S({kInverted}, "1C P 2C 2S"), "KQ2.KJ2.KJ32.Q32", "2NT", "ynnnnnyyynnnny"},
      {"strong raise overcalled, hearts by strength", S({kInverted}, "1C P 2C 2S"), "2.AQ432.KQ2.KJ32", "3H",
       "ynnnnnyyynnnnn"},
      {"weak raise, 18 HCP balanced", S({kInverted}, "1C P 3C P"), "K32.AQ2.K32.AQ32", "3NT", "nnnnnnnnnnnnynynny"},
      {"weak raise, 20 points, a new suit", S({kInverted}, "1D P 3D P"), "AK32.AQ2.AQ32.2", "3S",
       "nnnnnnnnnnnnynynnny"},
      {"weak raise, five clubs", S({kInverted}, "1C P 3C P"), "K2.Q32.K32.AJ432", "4C", "nnnnnnnnnnnnynynnnny"},
      {"weak raise, four clubs", S({kInverted}, "1C P 3C P"), "K32.Q32.K32.AJ32", "P", "nnnnnnnnnnnnynynnnnn"},
      {"weak raise doubled, a redouble", S({kInverted}, "1C P 3C X"), "K32.AQ2.K32.KJ32", "XX", "ynnnnnynyyy"},
      {"weak raise overcalled, a penalty double", S({kInverted}, "1C P 3C 3S"), "AQJ9.K32.K32.A32", "X", "ynnnnnynyny"},
      {"weak raise overcalled, 3NT", S({kInverted}, "1C P 3C 3S"), "KQ2.AQ2.K32.AQ32", "3NT", "ynnnnnynynny"},
      {"weak raise overcalled, 21 points", S({kInverted}, "1D P 3D 3S"), "2.AK2.AKQ32.KQ32", "4C", "ynnnnnynynnny"},
      {"weak raise overcalled, five diamonds", S({kInverted}, "1D P 3D 3S"), "2.K32.AQ432.K432", "4D",
       "ynnnnnynynnnny"},
      {"weak raise overcalled, four diamonds", S({kInverted}, "1D P 3D 3S"), "32.K32.AQ32.K432", "P", "ynnnnnynynnnnn"},
  };
  return cases;
}

// ---------------------------------------------------------------------------------------------
// After 2NT, splinters and jump shifts

const std::vector<TreeCase>& JumpCases() {
  // The splinter pair differs by one card: with the diamond ace the hand goes to Slam, with a
  // small diamond instead it signs off in 4S, and only the last letter of the path changes. In the
  // jump-shift rows the letter after the first y separates weak (y) from strong (n), so the weak
  // rows need kWeakJS; without it the same kind of jump takes the strong branch. The last letter
  // of the weak rows tells a major from a minor.
  static const std::vector<TreeCase> cases = {
      {"2NT: five spades, four hearts", S({}, "1S P 2NT P"), "AK432.K432.Q32.2", "3H", "nnnnnnnnnnnnny"},
      {"a splinter with slam values", S({kSplinters}, "1S P 4C P"), "AK432.K32.A32.32", "-> Slam", "nnnnnnnnnnnnnnyy"},
      {"a splinter without", S({kSplinters}, "1S P 4C P"), "AK432.K32.432.32", "4S", "nnnnnnnnnnnnnnyn"},
      {"invitational jump: good spades, a singleton heart", S({kInv3}, "1S P 3H P"), "AKJ432.2.K32.Q32", "3S",
       "nnnnnnnnnnnnnnny"},
      {"weak jump shift in a major, two hearts, 18", S({kWeakJS}, "1C P 2H P"), "AK2.32.KQ2.AQ432", "2NT",
       "nnnnnnnnnnnnnnnnyyy"},
      {"weak jump shift in a minor", S({kWeakJS}, "1H P 3C P"), "K32.AQ432.K32.32", "P", "nnnnnnnnnnnnnnnnyyn"},
      {"strong jump shift: four hearts", S({}, "1D P 2S P"), "32.AK32.AQ432.K2", "3H", "nnnnnnnnnnnnnnnnyn"},
  };
  return cases;
}

// ---------------------------------------------------------------------------------------------
// After 1NT, one-over-one and two-over-one responses

const std::vector<TreeCase>& NewSuitCases() {
  // The one-over-one rows form a chain: after the y that recognises the response, each further n
  // is a test that failed, and the row's y is the test that took the hand. The path grows by one
  // letter from row to row until the last leaf, which is all noes from there on. A hand meant for
  // a late row must therefore fail every earlier test; give the 1NT hand four hearts, for
  // instance, and it no longer belongs there. The raise of partner's major, earlier in this chain,
  // stands in the root table.
  static const std::vector<TreeCase> cases = {
      {"1NT: balanced 17", S({}, "1H P 1NT P"), "K32.AQJ32.K32.K2", "2NT", "nnnnnnnnnnnnnnnnny"},
      {"La Majeure 1D, 1H: four hearts and 17", S({}, "1D P 1H P", LM), "A2.KQ32.AQ32.K32", "3H",
       "nnnnnnnnnnnnnnnnnnyy"},
      {"one-over-one: 2NT", S({}, "1D P 1H P"), "AK2.Q32.AK32.Q32", "2NT", "nnnnnnnnnnnnnnnnnnynny"},
      {"one-over-one: a four-card major", S({}, "1C P 1D P"), "KQ32.AJ32.2.K432", "1H", "nnnnnnnnnnnnnnnnnnynnny"},
      {"one-over-one: a reverse", S({}, "1C P 1S P"), "2.AK32.K32.AKJ32", "2H", "nnnnnnnnnnnnnnnnnnynnnny"},
      {"one-over-one: six hearts", S({}, "1H P 1S P"), "2.AQJ432.K32.K32", "2H", "nnnnnnnnnnnnnnnnnnynnnnny"},
      {"one-over-one: strong balanced 2NT", S({}, "1D P 1S P"), "K32.AQ2.AKJ2.KQ2", "2NT",
       "nnnnnnnnnnnnnnnnnnynnnnnny"},
      {"one-over-one: a minor raise", S({}, "1C P 1D P"), "K2.32.KJ32.AQ432", "2D", "nnnnnnnnnnnnnnnnnnynnnnnnny"},
      {"one-over-one: a jump in a new minor", S({}, "1H P 1S P"), "2.AKJ32.A2.AQ432", "3C",
       "nnnnnnnnnnnnnnnnnnynnnnnnnny"},
      {"one-over-one: six diamonds", S({}, "1D P 1S P"), "2.K32.AQJ432.K32", "2D", "nnnnnnnnnnnnnnnnnnynnnnnnnnny"},
      {"one-over-one: the 2D reverse", S({}, "1C P 1S P"), "2.K32.AKJ2.AQ432", "2D", "nnnnnnnnnnnnnnnnnnynnnnnnnnnny"},
      {"one-over-one: 1NT", S({}, "1C P 1H P"), "K32.Q2.KJ32.A432", "1NT", "nnnnnnnnnnnnnnnnnnynnnnnnnnnnny"},
      {"one-over-one: a new minor", S({}, "1D P 1S P"), "2.K32.AQ432.KJ32", "2C", "nnnnnnnnnnnnnnnnnnynnnnnnnnnnnny"},
      {"one-over-one: the last leaf", S({}, "1H P 1S P"), "K2.AKJ32.Q32.K32", "2NT",
       "nnnnnnnnnnnnnnnnnnynnnnnnnnnnnnn"},
      {"two-over-one", S({}, "1S P 2C P"), "AQ432.KJ32.K32.2", "2H", "nnnnnnnnnnnnnnnnnnny"},
      {"a new suit over the preempt, two trumps", S({}, "3C P 3S P"), "J3.762.5.KQJ9852", "4S",
       "nnnnnnnnnnnnnnnnnnnny"},
  };
  return cases;
}

// The list that the two tests over all tables walk. A new table must be added here, or its nodes
// count as unreached and its misfits go unnoticed, and it also needs a TEST of its own. The order
// matters: misfits are gathered table by table and compared with a list in that same order. The
// pointers stay valid because each table is a static built on first use and kept to the end of the
// program.
const std::vector<const std::vector<TreeCase>*>& AllTables() {
  static const std::vector<const std::vector<TreeCase>*> tables = {
      &RootAndNotrumpCases(), &TwoLevelCases(), &CompetitionCases(), &GameAndRaiseCases(),
      &InvertedMinorCases(),  &JumpCases(),     &NewSuitCases()};
  return tables;
}

}  // namespace

// These seven tests drop the returned node set and the misfits; the checks of call, path and trace
// inside WalkEveryCase are what they are for. One table per test lets a failure point to its group
// of nodes. The same cases are walked again by the next two tests, so one wrong row fails in all
// three.
TEST(OpenRbdTree, TheRootSortsByTheOpeningAndTheNotrumpRebids) { WalkEveryCase(RootAndNotrumpCases()); }
TEST(OpenRbdTree, TwoLevelOpenings) { WalkEveryCase(TwoLevelCases()); }
TEST(OpenRbdTree, Competition) { WalkEveryCase(CompetitionCases()); }
TEST(OpenRbdTree, GameStrongTwosJacobyBergenAndRaises) { WalkEveryCase(GameAndRaiseCases()); }
TEST(OpenRbdTree, InvertedMinorRaises) { WalkEveryCase(InvertedMinorCases()); }
TEST(OpenRbdTree, NotrumpSplintersAndJumpShifts) { WalkEveryCase(JumpCases()); }
TEST(OpenRbdTree, NotrumpOneOverOneAndTwoOverOne) { WalkEveryCase(NewSuitCases()); }

// Coverage of the chart by the tables together: a node counts as reached if any case visits it.
// WalkEveryCase returns only keys that begin with "OpenRbd/", so nodes visited after a switch to
// another chart do not count.
TEST(OpenRbdTree, TheTablesReachEveryNode) {
  std::set<std::string> reached;
  for (const auto* table : AllTables())
    for (const std::string& node : WalkEveryCase(*table)) reached.insert(node);
  std::vector<std::string> left;
  // The keys are built in the form of the visited nodes, chart id, slash, node name; a different
  // form would report each node as unreached. The order of the leftovers is that of the chart's
  // shapes.
  for (const ChartNodeShape& n : OpenRbdChartShapes()) {
    const std::string key = "OpenRbd/" + std::string(n.name);
    if (!reached.count(key)) left.push_back(key);
  }
  // The list of nodes allowed to stay unreached is empty, so a node added to the chart fails here
  // until some row visits it.
  const std::vector<std::string> byDesign = {};
  EXPECT_EQ(left, byDesign);
}

// Pins down exactly which calls do not fit their own interpretation. Walks that end in a switch
// add nothing, since their call is another chart's. Each entry reads as the case's name, a colon
// and the misfit, so renaming a case in a table means changing its entry here as well.
TEST(OpenRbdTree, TheComputedCallsFitTheirInterpretationButTheseReviewedOnes) {
  std::vector<std::string> misfits;
  for (const auto* table : AllTables()) WalkEveryCase(*table, &misfits);
  // Each call is the chart's by its own rule; the interpretation of the call describes a narrower
  // hand than the rule that bids it.
  const std::vector<std::string> reviewed = {
      // Forum D's 2NT rebid takes any hand without a singleton; its meaning is balanced.
      "Forum D strong 2C, 2D, a six-card minor and doubletons: length of diamonds 6 not in 2-5",
      // The strong minor of the Multi is bid from 14 total points; its meaning starts at 21.
      "Multi 2D, 2H: a strong diamond hand: TP 18 not in 21-37",
      // The three-suiter names its first singleton in any shape; its meaning is 4-4-4-1.
      "Multi Roman 2D, 2NT: a void club, singleton diamond: length of clubs 0 not in 4-4",
      // The fourth-seat 3D is bid at any strength with a weak short suit; its meaning is the
      // other seats' minimum rebid of the suit.
      "fourth-seat 2D, 2S: a weak doubleton club: HCP 14 not in 0-8",
      // After a strong inverted raise 3NT is bid from 16 HCP; its meaning is the notrump game
      // range.
      "an inverted raise over an overcall: HCP 16 not in 18-21",
      "strong raise, 16 HCP balanced: HCP 17 not in 18-21",
      "strong raise doubled, on to notrump: HCP 17 not in 18-21",
      // The penalty test counts defensive tricks, not points; the meaning asks 30 - 4 x level.
      "weak raise overcalled, a penalty double: TP 17 not in 18-37",
      // The strong-notrump 2NT rebid has no upper bound; its meaning is the range between the
      // notrump openings, both ends included (the jump is made on them).
      "one-over-one: strong balanced 2NT: HCP 22 not in 17-20",
      // (The jump in a new minor, bid from 19 total points, is now read so.)
      // The last leaf bids 2NT from 16 HCP when no four-card suit can be shown.
      "one-over-one: the last leaf: HCP 16 not in 17-20",
  };
  // The whole lists are compared, text and order included. A new misfit fails the test, and so
  // does a listed one that no longer occurs, which keeps the list from going stale. As an example
  // of a range, the penalty double of 3S asks for 30 - 4 x 3 = 18 points, and the hand has 17.
  EXPECT_EQ(misfits, reviewed);
}

// Only the applicability test runs here; no call is computed. The hand is the same throughout, so
// a difference between rows comes from the auction and its engine codes. The pair with 2C:29 shows
// that a code can rule the chart out while the right-hand opponent is silent and no longer do so
// once that opponent bids 2S.
TEST(OpenRbdTree, AppliesToMyOpeningOrNotrumpOvercallAnsweredByPartner) {
  struct Case {
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {"", false},                  // I have not called yet
      {"1H P 1S P", true},          // my opening answered
      {"P 1H P 1S P", true},        // in second seat
      {"1H P 2C:12 P", false},      // a response another chart carries on
      {"1H P 2C:29 P", false},      // code 29 over a silent right-hand opponent
      {"1H P 2C:29 2S", true},      // ... but not once that opponent has bid
      {"1D 1NT P 2NT P", true},     // my 1NT overcall of an opening
      {"1D:0 1NT P 2NT P", false},  // ... of a call that is not an opening
      {"P 1D:0 P 1H P", false},     // my opening with a code of its own
  };
  for (const Case& c : cases) {
    // The name is qualified because a TEST body is a member of a class derived from testing::Test,
    // which declares a member called Setup of its own to catch misspellings of SetUp; the plain
    // name would find that one. The setup keeps its defaults, so the notrump ranges that S adds
    // are not set here.
    rbd_test::Setup setup;
    setup.auction = c.auction;
    EXPECT_EQ(Bench(setup)->Applies("OpenRbd", "K432.AQ432.K2.32"), c.applies) << c.auction;
  }
}
