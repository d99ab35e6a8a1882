// The RespNT interpretation: tables of a call in its auction → engine code, description, marks
// and the narrowed fields of each alternative, by the groups of the body (conventional answers
// first, then partner's 1NT passed, doubled or overcalled, 2NT contested or not, and 3NT).

#include <gtest/gtest.h>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "flowcharts/responses/RespNT.h"
#include "tests/flowcharts/responses/RespNTTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

// Each pair is a convention slot and its value. Prepare writes the pairs into one side's card, so
// a row lists just the agreements that matter to it.
const std::pair<int, int> kJacoby{JACOBY_TRANSFERS, IS_ON};
const std::pair<int, int> kTexas{TEXAS_TRANSFERS, IS_ON};
// Contested2NT puts this on the opponents' card, which makes the 2H in front of partner's 2NT a
// weak two by their agreements.
const std::pair<int, int> kTheirWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};

// The first list goes to the side about to call, the second to the other side. Partner's range
// stays at NTSetup's default of 15-17 HCP and 15-18 total points unless Partner() is chained on.
NTSetup SA(TConventionPairs ours = {}, TConventionPairs theirs = {}) {
  return NTSetup(STANDARD_AMERICAN, ours, theirs);
}
// The system is set for both sides, but partner's range does not follow it: an Acol or Forum D row
// still has 15-17 HCP opposite until Partner() says otherwise.
NTSetup Sys(int system, TConventionPairs ours = {}) { return NTSetup(system, ours); }
// Partner has 20-21 HCP and 20-22 total points here. The expected bounds move with that range: a
// pass ends at 2 HCP, where opposite 15-17 it ends at 7, and both add up to 22 with partner's
// minimum.
NTSetup TwoNT(TConventionPairs ours = {}, int system = STANDARD_AMERICAN) {
  return NTSetup(system, ours).Partner(20, 21, 20, 22);
}
// Partner's range is left at the default 15-17, not the 20-21 of TwoNT, because this 2NT is an
// overcall. Swapping the two helpers in a row therefore changes both the branch under test and the
// numbers it should give.
NTSetup Contested2NT(TConventionPairs ours = {}) { return NTSetup(STANDARD_AMERICAN, ours, {kTheirWeakTwos}); }

// One row of a table: the agreements, the calls before mine, my call and the text Described() must
// give for it. For example "191 d231 GF A a0 1: tp 11-37 D5-13 C5-13" reads as engine code 191,
// description 231, game forcing, alert, announcement 0 and one alternative, with at least 11 total
// points and five cards in both minors.
struct MeaningCase {
  const char* what;
  NTSetup setup;
  const char* auction;
  const char* call;
  // Compared as a whole string, so the order of fields and alternatives counts. A range left out
  // of the text must still be at its full width (0-37 points, 0-13 cards); a row ending in "1:"
  // demands one alternative with nothing narrowed.
  const char* expected;
};

// Each row gets a fresh auction through InterpretRespNT and is checked with EXPECT, so a failing
// row does not hide the rows after it.
void CheckAll(const std::vector<MeaningCase>& cases) {
  for (const MeaningCase& c : cases) {
    // The try sits inside the loop so that a row that throws, for instance on a chart that is not
    // registered, fails alone and the next row still runs.
    try {
      const CEngineCallInfo r = InterpretRespNT(c.setup, c.auction, Call(c.call));
      // Described() does not print the call, so it has to be checked separately.
      EXPECT_EQ(r.m_Call, Call(c.call)) << c.what;
      EXPECT_EQ(Described(r), c.expected) << c.what << " (" << c.auction << " " << c.call << ")";
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.what << ": " << e.what();
    }
  }
}

// Several rows set two agreements that compete for one call and so pin the order of the tests:
// with 5-5 minors and minor transfers both on, 3C must read as the transfer (135), not as the weak
// two-suiter (192). The splinter needs two alternatives because the longer minor is unknown:
// 3-1-5-4 and 3-1-4-5, both 13 cards. The forcing 5-5 minors start at 11 total points, which is 26
// - 15, partner's minimum.
TEST(RespNTInterpretation, ConventionalAnswersComeFirst) {
  CheckAll({
      {"Gerber", SA(), "1NT P", "4C", "16 d16 a0 1:"},
      {"Gerber after an overcall", SA(), "1NT 2H", "4C", "16 d16 a0 1:"},
      {"Acol 4C over 3NT is not Gerber", Sys(ACOL).Partner(9, 19, 9, 20), "3NT P", "4C", "23 d5 a0 1: hcp 0-9"},
      {"Forum D 4D", Sys(FORUM_D, {kJacoby}), "1NT P", "4D", "148 d179 GF A a0 1: tp 10-37 S5-13 H5-13"},
      {"5-5 minors forcing", SA({{THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS}}), "1NT P", "3D",
       "191 d231 GF A a0 1: tp 11-37 D5-13 C5-13"},
      {"5-5 minors weak", SA({{THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS}}), "1NT P", "3C",
       "192 d235 A a0 1: tp 0-7 D5-13 C5-13"},
      {"with Puppet beside 5-5 minors 3C is Puppet",
       SA({{THREE_LEVEL_MINOR_BIDS, BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS}}), "1NT P", "3C",
       "195 d153 GF A a0 1: hcp 10-37 S0-4 H0-4 D0-5 C0-5"},
      {"with minor transfers 3C is the transfer",
       SA({kJacoby,
           {THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS},
           {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE}}),
       "1NT P", "3C", "135 d164 F A a0 1: D6-13 shows D"},
      {"5-5 majors invitational", SA({{THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS}}), "1NT P", "3H",
       "193 d232 A a0 1: tp 8-10 S5-13 H5-13"},
      {"5-5 majors forcing", SA({{THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS}}), "1NT X", "3S",
       "194 d233 GF A a0 1: tp 10-37 S5-13 H5-13"},
      {"major-suit splinter", SA({{THREE_LEVEL_MAJOR_BIDS, MAJOR_SUIT_SPLINTER_BIDS}}), "1NT P", "3H",
       "196 d234 GF A a0 2: tp 11-37 S3-3 H1-1 D5-5 C4-4 | tp 11-37 S3-3 H1-1 D4-4 C5-5"},
      {"minor-suit Stayman", SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION}}), "1NT P", "2S",
       "62 d84 F A a0 1: tp 9-37 D4-13 C4-13"},
      {"minor-suit Stayman over a DONT double",
       SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION}}, {{DEFENSE_TO_1NT, DONT}}), "1NT X", "2S",
       "62 d84 F A a0 1: tp 9-37 D4-13 C4-13"},
      {"not over a penalty double: a natural runout",
       SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION}}), "1NT X", "2S",
       "0 d0 a0 1: hcp 0-7 S5-13 shows S"},
      {"3S relay over 2NT", TwoNT({{TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_RELAY}}), "2NT P", "3S",
       "212 d257 F A a0 1: tp 5-37 S0-3 H0-3"},
      {"minor-suit Stayman over 2NT", TwoNT({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION}}),
       "2NT P", "3S", "62 d84 F A a0 1: tp 11-37 D4-13 C4-13"},
      {"transfer to clubs", SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE}}), "1NT P",
       "2S", "135 d163 F A a0 1: C6-13 shows C"},
      {"transfer to diamonds by 2NT",
       SA({kJacoby, {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE}}), "1NT P", "2NT",
       "135 d164 F A a0 1: D6-13 shows D"},
      {"relay to 3C over 1NT", SA({kJacoby, {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C}}), "1NT P", "2S",
       "123 d152 F A a0 1: tp 0-6"},
      {"relay to 3C over 2NT", TwoNT({kJacoby, {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C}}), "2NT P", "3S",
       "123 d152 F A a0 1: tp 0-2"},
  });
}

// With partner at 15-17 HCP and 15-18 total points, a pass ends at 7 HCP (22 - 15) and at 10 total
// points, one short of 26 together. The notrump raises run 2NT 8-9, 3NT 10-14, 4NT 15-16, 6NT
// 17-18, 5NT 19-20 and 7NT from 21. The forcing 5NT ranks above 6NT in strength, so these ranges
// must not be sorted by bidding level.
TEST(RespNTInterpretation, AfterPartnersOneNotrump) {
  // Systems on after an overcall changes which call is Stayman. Over their 1H, 2D asks and 2C
  // shows diamonds; with systems off, the cue-bid of 2H asks and 2D is natural. In both cases
  // Stayman promises exactly four spades, the one major they have not bid.
  const NTSetup forumDOn = Sys(FORUM_D, {{SYSTEMS_AFTER_1NT_OVERCALL, IS_ON}});
  // The pass and the weak two-level bids stay below invitational HCP; their total points reach up
  // to game values (26 together), as the tree counts them (it used to read them to the HCP bound).
  CheckAll({
      {"Jacoby", SA({kJacoby}), "1NT P", "2D", "32 d48 F a2 1: H5-13 shows H"},
      {"Texas with Jacoby", SA({kJacoby, kTexas}), "1NT P", "4H", "38 d47 F a2 1: tp 9-14 S6-13 shows S"},
      {"pass", SA(), "1NT P", "P", "0 d0 a0 1: tp 0-10 hcp 0-7 S0-5 H0-5"},
      {"plain Stayman", SA(), "1NT P", "2C", "12 d49 F a0 1:"},
      {"Extended Stayman", SA({{RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN}}), "1NT P", "2C", "12 d49 F a0 1: hcp 8-37"},
      {"Puppet Stayman", SA({{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT}}), "1NT P", "2C",
       "12 d153 F A a0 1: hcp 8-37"},
      {"natural 2C", SA({{RESPONSE_OF_2C_TO_1NT, NO_CONVENTION}}), "1NT P", "2C", "8 d0 a0 1: tp 0-7 C5-13 shows C"},
      {"weak 2S", SA(), "1NT P", "2S", "2 d0 a0 1: tp 0-10 hcp 0-7 S5-13 shows S"},
      {"3D", SA(), "1NT P", "3D", "2 d0 GF a0 1: tp 10-37 D6-13 shows D"},
      {"3D in La Majeure", Sys(LA_MAJEURE), "1NT P", "3D", "2 d0 GF a0 1: tp 17-37 D6-13 shows D"},
      {"3H", SA(), "1NT P", "3H", "2 d0 GF a0 1: tp 8-37 H5-13 shows H"},
      {"3H in Forum D with Jacoby", Sys(FORUM_D, {kJacoby}), "1NT P", "3H", "2 d0 GF a0 1: tp 17-37 H5-5 shows H"},
      // Without transfers La Majeure's 3H forces to game from game values (it was read as a slam
      // try from 17 total points, as with transfers).
      {"3H in La Majeure", Sys(LA_MAJEURE), "1NT P", "3H", "2 d0 GF a0 1: tp 10-37 H5-13 shows H"},
      {"3H in La Majeure with Jacoby", Sys(LA_MAJEURE, {kJacoby}), "1NT P", "3H", "2 d0 GF a0 1: tp 17-37 H5-13 shows H"},
      {"4S", SA(), "1NT P", "4S", "2 d0 a0 1: tp 8-14 S6-13 shows S"},
      {"2NT", SA(), "1NT P", "2NT", "8 d0 a0 1: hcp 8-9 shows N"},
      // Game values in HCP, or a long strong minor whose tricks make up for them.
      {"3NT", SA(), "1NT P", "3NT",
       "8 d0 a0 3: hcp 10-14 shows N | tp 9-37 hcp 0-14 C6-13 shows N | tp 9-37 hcp 0-14 D6-13 shows N"},
      {"4NT", SA(), "1NT P", "4NT", "8 d0 a0 1: hcp 15-16 shows N"},
      {"5NT", SA(), "1NT P", "5NT", "8 d0 F a0 1: hcp 19-20 shows N"},
      {"6NT", SA(), "1NT P", "6NT", "8 d0 a0 1: hcp 17-18 shows N"},
      {"7NT", SA(), "1NT P", "7NT", "8 d0 a0 1: hcp 21-37 shows N"},
      {"5C names no row", SA(), "1NT P", "5C", "8 d0 a0 1: shows C"},
      {"4D without Texas", SA(), "1NT P", "4D", "8 d0 a0 1: shows D"},
      {"Forum D overcall, systems on: 2C", forumDOn, "1H 1NT P", "2C", "145 d164 F a0 1: D6-13 shows D"},
      {"Forum D overcall, systems on: Stayman", forumDOn, "1H 1NT P", "2D", "12 d49 F a0 1: hcp 8-37 S4-4"},
      {"Forum D overcall, systems on: pass", forumDOn, "1H 1NT P", "P", "0 d0 a0 1: tp 0-10 hcp 0-7 S0-5"},
      {"Forum D overcall, systems off: cue-bid Stayman", Sys(FORUM_D), "1H 1NT P", "2H",
       "12 d49 F a0 1: hcp 8-37 S4-4"},
      {"Forum D overcall, systems off: 2D", Sys(FORUM_D), "1H 1NT P", "2D", "2 d0 a0 1: tp 0-10 hcp 0-7 D5-13 shows D"},
      {"transfers need systems after an overcall", SA({kJacoby}), "1C 1NT P", "2D",
       "2 d0 a0 1: tp 0-10 hcp 0-7 D5-13 shows D"},
      {"transfers with systems after an overcall", SA({kJacoby, {SYSTEMS_AFTER_1NT_OVERCALL, IS_ON}}), "1C 1NT P", "2D",
       "32 d48 F a2 1: H5-13 shows H"},
      {"penalty double of an overcall", SA(), "1NT 2H", "X", "25 d8 a0 1:"},
      {"4NT opening: nothing is told", SA(), "4NT P", "5NT", "0 d0 a0 1:"},
  });
}

// The number of alternatives follows from how many hands a call can hold. The exit-transfer pass
// has seven: 6 HCP or more, or a weak hand with one of the six pairs of suits. The last rows put
// an artificial defense on the opponents' card; the double then leaves the runouts unused, so 2D
// has the same meaning as in the undoubled auction even with Helvic agreed.
TEST(RespNTInterpretation, AfterPartnersOneNotrumpIsDoubled) {
  // One-suited hands are shown by a lower call: redouble shows clubs and 2H shows spades. That
  // leaves 2S as a natural bid, which the table checks too.
  const NTSetup exitTransfers = SA({{NOTRUMP_RUNOUTS, EXIT_TRANSFERS}});
  // Here the redouble covers the four one-suited hands, and two-suiters go through other calls.
  // The pass has room for hearts with clubs or spades with diamonds beside the 6 HCP hand, hence
  // three alternatives.
  const NTSetup helvic = SA({{NOTRUMP_RUNOUTS, HELVIC_RUNOUTS}});
  // A minor promises that suit and a higher one: 2C leaves three choices for the second suit, 2D
  // leaves two. The agreement is in our runout slot; DONT as the opponents' defense is a different
  // slot on their card.
  const NTSetup dont = SA({{NOTRUMP_RUNOUTS, DONT_RUNOUTS}});
  // Just the redouble and the pass get a special meaning in these rows; 2D keeps its natural one.
  const NTSetup minors = SA({{NOTRUMP_RUNOUTS, REDOUBLE_MINOR_RUNOUTS}});
  CheckAll({
      {"Texas", SA({kTexas}), "1NT X", "4D", "38 d47 F a2 1: tp 9-37 H6-13 shows H"},
      {"exit transfers: pass", exitTransfers, "1NT X", "P",
       "171 d220 A a0 7: hcp 6-37 | hcp 0-7 S4-13 H4-13 | hcp 0-7 D4-13 C4-13 | hcp 0-7 H4-13 C4-13 | hcp 0-7 "
       "S4-13 C4-13 | hcp 0-7 H4-13 D4-13 | hcp 0-7 S4-13 D4-13"},
      {"exit transfers: redouble", exitTransfers, "1NT X", "XX", "172 d221 A a0 1: hcp 0-7 S0-3 H0-3 D0-3 C5-13"},
      {"exit transfers: 2H", exitTransfers, "1NT X", "2H", "172 d221 A a0 1: hcp 0-7 S5-13 H0-3 D0-3 C0-3"},
      {"exit transfers: 2S is natural", exitTransfers, "1NT X", "2S", "0 d0 a0 1: hcp 0-7 S5-13 shows S"},
      {"Helvic: redouble", helvic, "1NT X", "XX",
       "173 d222 A a0 4: hcp 0-7 S5-13 H0-3 D0-3 C0-3 | hcp 0-7 S0-3 H0-3 D0-3 C5-13 | hcp 0-7 S0-3 H0-3 D5-13 "
       "C0-3 | hcp 0-7 S0-3 H5-13 D0-3 C0-3"},
      {"Helvic: 2S", helvic, "1NT X", "2S", "176 d218 A a0 1: hcp 0-7 S4-13 C4-13"},
      {"Helvic: pass", helvic, "1NT X", "P", "171 d220 A a0 3: hcp 6-37 | hcp 0-7 H4-13 C4-13 | hcp 0-7 S4-13 D4-13"},
      {"DONT runouts: pass", dont, "1NT X", "P", "0 d0 a0 1: tp 6-37"},
      {"DONT runouts: 2C", dont, "1NT X", "2C",
       "177 d218 A a0 3: hcp 0-7 S4-13 C4-13 | hcp 0-7 D4-13 C4-13 | hcp 0-7 H4-13 C4-13"},
      {"DONT runouts: 2D", dont, "1NT X", "2D", "177 d218 A a0 2: hcp 0-7 S4-13 D4-13 | hcp 0-7 H4-13 D4-13"},
      {"DONT runouts: 2S", dont, "1NT X", "2S", "0 d0 a0 1: hcp 0-7 S5-13 H0-3 D0-3 C0-3"},
      {"redouble minors: redouble", minors, "1NT X", "XX", "130 d158 A a0 1: tp 0-5"},
      {"redouble minors: pass", minors, "1NT X", "P", "130 d0 a0 1: S0-4 H0-4"},
      // A natural 2D is the weak two-level bid of the undoubled auction, total points to game
      // values.
      {"redouble minors: 2D is not a runout", minors, "1NT X", "2D", "2 d0 a0 1: tp 0-10 hcp 0-7 D5-13 shows D"},
      {"no runouts: redouble shows values", SA(), "1NT X", "XX", "27 d43 a0 1: hcp 8-37"},
      {"no runouts: pass", SA(), "1NT X", "P", "0 d0 a0 1:"},
      {"an artificial double: redouble shows values", SA({}, {{DEFENSE_TO_1NT, DONT}}), "1NT X", "XX",
       "27 d43 a0 1: hcp 8-37"},
      {"an artificial double: 2D as without it", SA({{NOTRUMP_RUNOUTS, HELVIC_RUNOUTS}}, {{DEFENSE_TO_1NT, BROZEL}}),
       "1NT X", "2D", "2 d0 a0 1: tp 0-10 hcp 0-7 D5-13 shows D"},
  });
}

// Over 2C most answers are read directly from HCP, with engine code 0: a weak 2H to 7, 2NT with
// 8-9, 3NT from 10. A bid of their own suit, 3C, falls through to the answers of the quiet auction
// and comes back with code 2 and a game force. The Lebensohl rows in the table are calls that must
// not reach Lebensohl even though it is agreed.
TEST(RespNTInterpretation, AfterPartnersOneNotrumpIsOvercalled) {
  CheckAll({
      {"Texas over a low overcall", SA({kTexas}), "1NT 2C", "4D", "38 d47 F a2 1: tp 9-37 H6-13 shows H"},
      {"pass", SA(), "1NT 2C", "P", "0 d0 a0 1: hcp 0-7"},
      {"a two-level suit", SA(), "1NT 2C", "2H", "0 d0 a0 1: hcp 0-7 H5-13 shows H"},
      {"2NT", SA(), "1NT 2C", "2NT", "0 d0 a0 1: hcp 8-9"},
      {"3NT", SA(), "1NT 2C", "3NT", "0 d0 a0 1: hcp 10-37"},
      {"3D", SA(), "1NT 2C", "3D", "0 d0 a0 1: hcp 8-37 D6-13 shows D"},
      {"3C goes on to the ordinary answers", SA(), "1NT 2C", "3C", "2 d0 GF a0 1: tp 10-37 C6-13 shows C"},
      {"Texas over 3D by the ordinary answers", SA({kTexas}), "1NT 3D", "4H", "38 d47 F a2 1: tp 9-37 S6-13 shows S"},
      {"Lebensohl off: 3NT over 3NT is not asked", SA({{LEBENSOHL_RESPONSES_TO_1NT, IS_ON}}), "1NT 3NT", "P",
       "0 d0 a0 1: hcp 0-7"},
      {"Lebensohl on: Gerber is still tested first", SA({{LEBENSOHL_RESPONSES_TO_1NT, IS_ON}}), "1NT 2H", "4C",
       "16 d16 a0 1:"},
  });
  // With Lebensohl on, the low overcalls are interpreted by Leben (installed with the whole
  // engine). The prefix's 2H shows no length, so it is not one-suited: the double and the relay
  // are Lebensohl calls, 3NT is natural and the pass is unmarked.
  InstallBiddingEngine();
  // Calls paired with the expected engine code: 53 for the two Lebensohl calls, 8 for the natural
  // 3NT and 0 for the pass.
  const std::pair<const char*, int> lebensohl[] = {{"X", 53}, {"2NT", 53}, {"3NT", 8}, {"P", 0}};
  // Only the engine code is compared, which is enough to tell the Lebensohl reading from the
  // natural one. There is no try here, so an exception ends the test at that call.
  for (const auto& [call, code] : lebensohl)
    EXPECT_EQ(InterpretRespNT(SA({{LEBENSOHL_RESPONSES_TO_1NT, IS_ON}}), "1NT 2H", Call(call)).m_EngineCode, code)
        << call;
}

// The rows cross two questions: whether the opponents were in the auction before partner's 2NT,
// and whether RHO then passed, doubled or bid. The last two rows test the first question at its
// edges by the range of 3NT. After our own 2C and 2D it is 3-9, as over a 2NT opening; after 2H
// and two passes it is 9-14, as over a direct overcall.
TEST(RespNTInterpretation, AfterPartnersTwoNotrump) {
  // Opposite the default 15-17, the contested notrump raises lie one point above those over 1NT:
  // 4NT is 16-17 instead of 15-16, and 7NT starts at 22 instead of 21.
  const NTSetup contested = Contested2NT();
  CheckAll({
      {"contested, pass: Jacoby", Contested2NT({kJacoby}), "2H 2NT P", "3D", "32 d48 F a2 1: H5-13 shows H"},
      {"contested, pass: Texas", Contested2NT({kTexas}), "2H 2NT P", "4D", "38 d47 F a2 1: tp 9-37 H6-13 shows H"},
      {"contested, pass: pass", contested, "2H 2NT P", "P", "0 d0 a0 1: hcp 0-8"},
      {"contested, pass: Stayman", contested, "2H 2NT P", "3C", "12 d49 F a0 1: hcp 9-37"},
      {"contested, pass: 3S", contested, "2H 2NT P", "3S", "2 d0 a0 1: hcp 9-37 S5-13 shows S"},
      {"contested, pass: 3NT", contested, "2H 2NT P", "3NT", "8 d0 a0 1: hcp 9-14 shows N"},
      {"contested, pass: 4NT", contested, "2H 2NT P", "4NT", "8 d0 a0 1: hcp 16-17 shows N"},
      {"contested, pass: 5NT", contested, "2H 2NT P", "5NT", "8 d0 a0 1: hcp 20-21 shows N"},
      {"contested, pass: 6NT", contested, "2H 2NT P", "6NT", "8 d0 a0 1: hcp 18-19 shows N"},
      {"contested, pass: 7NT", contested, "2H 2NT P", "7NT", "8 d0 a0 1: hcp 22-37 shows N"},
      {"contested, pass: 5C", contested, "2H 2NT P", "5C", "8 d0 a0 1: hcp 9-37 shows C"},
      {"contested, doubled: redouble", contested, "2H 2NT X", "XX", "27 d43 a0 1: hcp 9-37"},
      {"contested, doubled: pass", contested, "2H 2NT X", "P", "0 d0 a0 1: hcp 0-8 S0-5 H0-5 D0-5 C0-5"},
      {"contested, doubled: 3NT", contested, "2H 2NT X", "3NT", "8 d0 a0 1: hcp 0-8 shows N"},
      {"contested, doubled: 3D", contested, "2H 2NT X", "3D", "0 d0 a0 1: hcp 0-8 D6-13 shows D"},
      {"contested, RHO bid: double", contested, "2H 2NT 3C", "X", "25 d8 a0 1:"},
      {"contested, RHO bid: pass", contested, "2H 2NT 3C", "P", "0 d0 a0 1: hcp 0-10"},
      {"contested, RHO bid: pass over 4C", contested, "2H 2NT 4C", "P", "0 d0 a0 1:"},
      {"contested, RHO bid: 3S", contested, "2H 2NT 3C", "3S", "0 d0 a0 1: tp 7-37 S5-13 shows S"},
      {"contested, RHO bid: cue-bid", contested, "2H 2NT 3D", "4D", "0 d50 F a0 1: hcp 9-37 S4-13 H4-13"},
      {"contested, RHO bid: 3NT", contested, "2H 2NT 3C", "3NT", "0 d0 a0 1: hcp 10-37 shows N"},
      {"contested, RHO bid: 4H", contested, "2H 2NT 3C", "4H", "0 d0 a0 1:"},
      {"uncontested, pass: Stayman", TwoNT(), "2NT P", "3C", "12 d49 GF a0 1: tp 4-37"},
      {"uncontested, pass: Puppet", TwoNT({{RESPONSE_OF_3C_TO_2NT, PUPPET_STAYMAN}}), "2NT P", "3C",
       "124 d153 GF A a0 1: hcp 3-37"},
      {"uncontested, pass: natural 3C", TwoNT({{RESPONSE_OF_2C_TO_1NT, NO_CONVENTION}}), "2NT P", "3C",
       "2 d0 GF a0 1: tp 4-37 C5-13 shows C"},
      {"uncontested, pass: Jacoby", TwoNT({kJacoby}), "2NT P", "3H", "32 d48 F a2 1: S5-13 shows S"},
      {"uncontested, pass: Texas", TwoNT({kJacoby, kTexas}), "2NT P", "4D", "38 d47 F a2 1: tp 3-9 H6-13 shows H"},
      {"uncontested, pass: pass", TwoNT(), "2NT P", "P", "0 d0 a0 1: hcp 0-2 S0-5 H0-5"},
      {"uncontested, pass: 3S", TwoNT(), "2NT P", "3S", "2 d0 GF a0 1: tp 4-37 S5-13 shows S"},
      {"uncontested, pass: 3S in Forum D", TwoNT({}, FORUM_D), "2NT P", "3S", "2 d0 GF a0 1: tp 4-37 S5-5 shows S"},
      {"uncontested, pass: 4S", TwoNT(), "2NT P", "4S", "2 d0 a0 1: tp 3-37 S6-13 shows S"},
      {"uncontested, pass: 3NT", TwoNT(), "2NT P", "3NT", "8 d0 a0 1: hcp 3-9 shows N"},
      {"uncontested, pass: 5NT", TwoNT(), "2NT P", "5NT", "8 d0 F a0 1: hcp 14-15 shows N"},
      {"uncontested, pass: 7NT", TwoNT(), "2NT P", "7NT", "8 d0 a0 1: hcp 16-37 shows N"},
      {"uncontested, doubled: redouble", TwoNT(), "2NT X", "XX", "27 d43 a0 1: hcp 3-37"},
      {"uncontested, doubled: 3NT", TwoNT(), "2NT X", "3NT", "0 d0 a0 1: hcp 5-37 shows N"},
      {"uncontested, doubled: 4NT", TwoNT(), "2NT X", "4NT", "0 d0 a0 1: hcp 10-11 shows N"},
      {"uncontested, doubled: pass", TwoNT(), "2NT X", "P", "0 d0 a0 1: hcp 0-2"},
      {"uncontested, doubled: 3D", TwoNT(), "2NT X", "3D", "0 d0 a0 1: hcp 0-2 D5-13"},
      {"uncontested, RHO bid: double", TwoNT(), "2NT 3C", "X", "25 d8 a0 1:"},
      {"uncontested, RHO bid: pass", TwoNT(), "2NT 3C", "P", "0 d0 a0 1: hcp 0-4"},
      {"uncontested, RHO bid: 3NT", TwoNT(), "2NT 3C", "3NT", "0 d0 a0 1: hcp 5-37"},
      {"uncontested, RHO bid: 3D", TwoNT(), "2NT 3C", "3D", "0 d0 a0 1: hcp 5-37 D6-13 shows D"},
      {"uncontested, RHO bid: cue-bid", TwoNT(), "2NT 3D", "4D", "0 d50 F a0 1: hcp 3-37 S4-13 H4-13"},
      {"2C 2D 2NT is uncontested", TwoNT({{TWO_LEVEL_OPENINGS, WEAK_TWOS}}), "2C P 2D P 2NT P", "3NT",
       "8 d0 a0 1: hcp 3-9 shows N"},
      {"balancing 2NT is contested", Contested2NT(), "2H P P 2NT P", "3NT", "8 d0 a0 1: hcp 9-14 shows N"},
  });
}

// The same 4NT is tested opposite two very different hands. It needs 21-22 HCP opposite a minimum
// of 9 and 5-6 opposite 25, which makes 30-31 together both times. The steps above it are two
// points each: 5NT 7-8, 6NT 9-10, 7NT from 11.
TEST(RespNTInterpretation, AfterPartnersThreeNotrump) {
  // Under Acol, 3NT is given a wide range, so the bounds counted from its minimum of 9 come out
  // high.
  const NTSetup acol = Sys(ACOL).Partner(9, 19, 9, 20);
  // Chaining on a temporary is fine here: Partner() returns a reference, and sa is copied from it
  // before the temporary ends.
  const NTSetup sa = SA().Partner(25, 27, 25, 28);
  CheckAll({
      {"Acol: pass", acol, "3NT P", "P", "0 d0 a0 1: hcp 10-37"},
      {"Acol: 4H", acol, "3NT P", "4H", "2 d0 a0 1: hcp 10-37 H6-13 shows H"},
      {"Acol: 4NT", acol, "3NT P", "4NT", "0 d0 a0 1: hcp 21-22"},
      {"4H", sa, "3NT P", "4H", "2 d0 a0 1: H6-13"},
      {"4NT", sa, "3NT P", "4NT", "0 d0 a0 1: hcp 5-6"},
      {"5NT", sa, "3NT P", "5NT", "0 d0 a0 1: hcp 7-8"},
      {"6NT", sa, "3NT P", "6NT", "0 d0 a0 1: hcp 9-10"},
      {"7NT", sa, "3NT P", "7NT", "0 d0 a0 1: hcp 11-37"},
      {"pass", sa, "3NT P", "P", "0 d0 a0 1:"},
      {"4C is Gerber", sa, "3NT P", "4C", "16 d16 a0 1:"},
  });
}

// Bounds are plain differences from partner's minimum and are not clamped to 0-37. The fields are
// read directly because the extreme number itself is the point of the test.
TEST(RespNTInterpretation, BoundsFromPartnersRangeAreStoredAsComputed) {
  // Partner's total points at their default: 26 - 0.
  NTSetup open = SA({{THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS}});
  // This is a partner who has shown nothing about strength. With the usual 15 the same 3D starts
  // at 11, as in the first table.
  open.Partner(0, 37, 0, 37);
  // The forcing 3D has a single alternative, so index 0 is the whole meaning.
  EXPECT_EQ(InterpretRespNT(open, "1NT P", Call("3D")).mAlternatives()[0].m_TP.min, 26);
  // A range above the usual: 22 - 30 is below zero.
  NTSetup strong = SA();
  // The usual minimum of 15 gives a pass up to 7 HCP; 30 pushes the same sum below zero.
  strong.Partner(30, 31, 30, 32);
  // The maximum stays negative, below the lowest possible HCP. Clamping it to 0 would make this
  // line fail.
  EXPECT_EQ(InterpretRespNT(strong, "1NT P", Call("P")).mAlternatives()[0].m_HCP.max, -8);
}

}  // namespace
