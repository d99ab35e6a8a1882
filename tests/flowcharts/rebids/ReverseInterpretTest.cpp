// The interpretation after opener's reverse: call in its auction → engine code, marks and the
// hand descriptions (each alternative by its narrowed fields), group by group: opener answering
// the weak relay (after 2NT and after a suit relay), responder after the completion, after
// another answer, and responder's first rebid with and without a relay agreement.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "tests/flowcharts/rebids/OpenRbdTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace rbd_test;

namespace {

// Objects at namespace scope in one source file are initialised in order of definition, so this
// agreement and the next must stay above the tables, which take their values while they are being
// built.
const auto kLeb = Is(REVERSES, LEBENSOHL_AFTER_REVERSE);
// Under this agreement the auction decides which call relays. After 1C 1H 2D the fourth suit is
// spades and 2S goes in below 2NT, so 2S relays and 2NT stays natural. After 1D 1S 2H the fourth
// suit is clubs, which would need 3C, so 2NT relays instead.
const auto kFourth = Is(REVERSES, FOURTH_SUIT_AFTER_REVERSE);

// One call to be read in one position. A row holds no hand, because the expected text is what the
// call promises about whoever makes it, not what the chart would bid.
struct MeaningCase {
  const char* what;
  // Agreements given to the bench for this row. An empty list names no relay agreement, and the
  // same call can then mean something else.
  TConventions conv;
  // The calls so far, dealer first. Each row ends with an opponent's pass, so the player to call
  // is the one whose bid is being read: opener after eight calls, responder after six or ten.
  const char* auction;
  const char* call;
  // The engine code comes first, then the marks, then one section per alternative hand after each
  // bar. A field that is not listed is not narrowed. "code 0 | any" is a description that narrows
  // nothing, while a bare "code 0" has no description at all. The whole text is compared, so the
  // order of fields and alternatives matters too.
  const char* record;  // as chart_bench::Described writes it
};

// Builds a new bench for each row, so nothing set up for one auction carries into the next. The
// checks are EXPECTs, so a failing row does not stop the rows after it.
void CheckMeanings(const std::vector<MeaningCase>& cases) {
  for (const MeaningCase& c : cases) {
    Setup setup;
    setup.conv = c.conv;
    setup.auction = c.auction;
    auto bench = Bench(setup);
    // Confirms that the chart covers this position before its reading of the call is compared. The
    // hand is a filler with 37 high-card points, far outside records such as hcp0-8, and plays no
    // part in the expected text.
    EXPECT_TRUE(bench->Applies("Reverse", "AKQJ.AKQ.AKQ.AKQ")) << c.what;
    const std::string got = chart_bench::Described(bench->InterpretWith("Reverse", chart_bench::CallOf(c.call)));
    // The auction and call are added to the message because labels repeat: "3NT" and "the response
    // suit" each occur twice in the responder table, after different answers.
    EXPECT_EQ(got, c.record) << c.what << ": " << c.auction << " " << c.call;
    // With RBD_DUMP set to any value, the actual records are printed whether or not they match. A
    // printed row lacks the agreement and the auction, so both must be put back before it can
    // serve as a table row.
    if (std::getenv("RBD_DUMP")) std::cout << "DUMP {\"" << c.what << "\", \"" << c.call << "\", \"" << got << "\"}\n";
  }
}

// clang-format off
const std::vector<MeaningCase> kOpenerAfter2NT = {
  {"3C completes", {kLeb}, "1D P 1S P 2H P 2NT P", "3C", "code 227 desc 74 A | tp0-19"},
  {"a pass is unrestricted", {kLeb}, "1D P 1S P 2H P 2NT P", "P", "code 0 | any"},
  {"3NT", {kLeb}, "1D P 1S P 2H P 2NT P", "3NT", "code 8 GF | tp19-37 hcp18-37 C2-13 Cstop2-3 D0-5 H0-4 S0-2 shows NT"},
  {"the first suit: six cards, or five", {kLeb}, "1D P 1S P 2H P 2NT P", "3D", "code 0 GF | tp19-37 D6-13 H0-4 | tp19-37 C0-2 Cstop0-1 D5-5 H0-4 S0-2"},
  {"the reverse suit, first suit not clubs", {kLeb}, "1D P 1S P 2H P 2NT P", "3H", "code 0 GF | tp19-37 D6-13 H5-13"},
  {"support for the response", {kLeb}, "1D P 1S P 2H P 2NT P", "3S", "code 0 GF | tp19-37 D0-5 H0-4 S3-13 shows S"},
  {"above 3NT", {kLeb}, "1D P 1S P 2H P 2NT P", "4C", "code 0 GF | any"},
  {"a new suit below 3NT", {kLeb}, "1C P 1H P 2D P 2NT P", "3S", "code 0 F GF | tp19-37 D0-4 H0-2 S3-13 shows S"},
  {"the reverse suit after clubs", {kLeb}, "1C P 1H P 2D P 2NT P", "3D", "code 0 GF | tp19-37 C6-13 D5-13 | tp19-37 D4-4 H0-2 S0-2 Sstop0-1"},
  {"after 1NT: three alternatives", {kLeb}, "1D P 1NT P 2H P 2NT P", "3D", "code 0 GF | tp19-37 D6-13 H0-4 | tp19-37 Cstop0-1 D5-5 H0-4 S0-2 | tp19-37 D5-5 H0-4 S0-2 Sstop0-1"},
  {"the 2NT relay of the fourth-suit agreement", {kFourth}, "1D P 1S P 2H P 2NT P", "3C", "code 227 desc 74 A | tp0-19"},
};

// The completion reaches up to 19 tp and the other bids here start at 19, so a hand of exactly 19
// fits both sides. Completing means the cheapest bid over the relay: 2NT over 2S, with the same
// code and description as 3C over 2NT.
const std::vector<MeaningCase> kOpenerAfterSuitRelay = {
  {"the cheapest bid completes", {kFourth}, "1C P 1H P 2D P 2S P", "2NT", "code 227 desc 74 A | tp0-19"},
  {"a pass has no description", {kFourth}, "1C P 1H P 2D P 2S P", "P", "code 0"},
  {"3NT", {kFourth}, "1C P 1H P 2D P 2S P", "3NT", "code 8 GF | tp19-37 hcp18-37 C0-5 D0-4 H0-2 S2-13 Sstop2-3 shows NT"},
  {"the first suit", {kFourth}, "1C P 1H P 2D P 2S P", "3C", "code 0 GF | tp19-37 D0-4"},
  {"the reverse suit", {kFourth}, "1C P 1H P 2D P 2S P", "3D", "code 0 GF | tp19-37 C6-13 D5-13"},
  {"support for the response", {kFourth}, "1C P 1H P 2D P 2S P", "3H", "code 0 GF | tp19-37 D0-4 H3-13 shows H"},
  {"the relay suit", {kFourth}, "1C P 1H P 2D P 2S P", "3S", "code 0 GF | tp19-37 S3-13 shows S"},
  {"after 1NT the lowest bid relays", {kFourth}, "1D P 1NT P 2H P 2S P", "2NT", "code 227 desc 74 A | tp0-19"},
};

// The same call is read by the answer it follows. Over the 3C completion, 3H needs four hearts and
// at most two diamonds; over 3D, which showed extras, three hearts are enough, and 4H asks for
// four. Passing 3C needs six clubs after a diamond opening but only three after a club opening.
const std::vector<MeaningCase> kResponderAfterAnswer = {
  {"passing 3C", {kLeb}, "1D P 1S P 2H P 2NT P 3C P", "P", "code 0 | tp0-8 C6-13 D0-2 H0-3 S0-5 shows C"},
  {"passing 3C after a club opening", {kLeb}, "1C P 1S P 2H P 2NT P 3C P", "P", "code 0 | tp0-8 C3-13 H0-3 S0-5 shows C"},
  {"the first suit", {kLeb}, "1D P 1S P 2H P 2NT P 3C P", "3D", "code 0 | tp0-8 hcp0-7 D3-13 shows D"},
  {"the reverse suit, a major", {kLeb}, "1D P 1S P 2H P 2NT P 3C P", "3H", "code 0 | tp0-7 hcp0-6 D0-2 H4-13 shows H"},
  {"the response suit", {kLeb}, "1D P 1S P 2H P 2NT P 3C P", "3S", "code 0 | tp0-8 hcp0-7 D0-2 H0-3 S6-13 shows S"},
  {"3NT", {kLeb}, "1D P 1S P 2H P 2NT P 3C P", "3NT", "code 0 | D0-2 H0-3 S0-5"},
  {"4C", {kLeb}, "1D P 1S P 2H P 2NT P 3C P", "4C", "code 0 | tp0-8 C6-13 D0-2 H0-3 shows C"},
  {"passing another answer", {kLeb}, "1D P 1S P 2H P 2NT P 3D P", "P", "code 0 | tp0-8 hcp0-7 D3-13 shows D"},
  {"the reverse suit below 4H", {kLeb}, "1D P 1S P 2H P 2NT P 3D P", "3H", "code 0 | tp0-8 hcp0-7 H3-13 shows H"},
  {"the reverse suit at 4H", {kLeb}, "1D P 1S P 2H P 2NT P 3D P", "4H", "code 0 | tp0-8 hcp0-7 H4-13 shows H"},
  {"the response suit", {kLeb}, "1D P 1S P 2H P 2NT P 3D P", "3S", "code 0 | tp0-8 hcp0-7 S6-13 shows S"},
  {"3NT", {kLeb}, "1D P 1S P 2H P 2NT P 3D P", "3NT", "code 0 | Cstop1-3 D0-4 H0-3 S0-6"},
};

// A relay agreement changes what the direct bids promise, since weak hands can go through the
// relay. After 1D 1S 2H, 3H is tp0-9 without an agreement but forcing with tp10-37 under
// Lebensohl, where 2NT takes hcp0-8. After a 1NT response there is no fourth suit, so a new suit
// there carries no desc 210.
const std::vector<MeaningCase> kResponderFirstRebid = {
  {"a pass has no description", {}, "1D P 1S P 2H P", "P", "code 0"},
  {"the Lebensohl 2NT", {kLeb}, "1D P 1S P 2H P", "2NT", "code 226 desc 268 A | hcp0-8"},
  {"2NT relays when the fourth suit is above it", {kFourth}, "1D P 1S P 2H P", "2NT", "code 226 desc 268 A | hcp0-8"},
  {"the fourth-suit relay", {kFourth}, "1C P 1H P 2D P", "2S", "code 226 desc 268 A | hcp0-8"},
  {"2NT is natural beside the fourth-suit relay", {kFourth}, "1C P 1H P 2D P", "2NT", "code 0 | tp0-9 hcp6-8 C0-3 D0-4 H0-5 S2-13 Sstop1-3 shows NT"},
  {"after 1NT the lowest bid relays", {kFourth}, "1D P 1NT P 2H P", "2S", "code 226 desc 268 A | hcp0-8"},
  {"natural 2NT", {}, "1D P 1S P 2H P", "2NT", "code 0 | tp0-9 hcp6-8 C2-13 Cstop1-3 D0-3 H0-3 S0-5 shows NT"},
  {"3NT", {}, "1D P 1S P 2H P", "3NT", "code 0 | hcp9-12 C2-13 Cstop2-3 D0-3 H0-3 S0-5 shows NT"},
  {"3NT after 1NT", {}, "1D P 1NT P 2H P", "3NT", "code 0 | hcp9-12 C2-13 Cstop2-3 D0-3 H0-3 S2-13 Sstop2-3 shows NT"},
  {"4NT with a relay agreement", {kLeb}, "1D P 1S P 2H P", "4NT", "code 14 desc 27 | tp14-37 C1-13 D1-13 H4-13 shows H | tp14-37 hcp14-37 C1-13 D1-13 H1-13"},
  {"4NT without", {}, "1D P 1S P 2H P", "4NT", "code 14 desc 27 | tp14-37"},
  {"6NT", {}, "1D P 1S P 2H P", "6NT", "code 0 | hcp15-37 C2-13 Cstop2-3 D0-3 H0-3 S0-5 shows NT"},
  {"relay agreed: the cheapest reverse-suit bid", {kLeb}, "1D P 1S P 2H P", "3H", "code 0 F GF | tp10-37 H4-13 shows H"},
  {"relay agreed: a jump in the reverse suit", {kLeb}, "1D P 1S P 2H P", "4H", "code 0 | tp7-9 H4-13 shows H"},
  {"relay agreed: the minor reverse", {kLeb}, "1C P 1H P 2D P", "3D", "code 0 F GF | tp9-12 D4-13 shows D"},
  {"relay agreed: preference to the first suit", {kLeb}, "1D P 1S P 2H P", "3D", "code 0 F GF | tp9-12 D3-13 shows D | tp15-37 D3-13 shows D"},
  {"relay agreed: a jump in the first suit", {kLeb}, "1D P 1S P 2H P", "4D", "code 0 F GF | tp13-37 D3-13 shows D"},
  {"relay agreed: my suit again", {kLeb}, "1D P 1S P 2H P", "2S", "code 0 F GF | tp8-37 hcp7-37 D0-3 H0-3 S5-13"},
  {"relay agreed: a jump in my suit", {kLeb}, "1D P 1S P 2H P", "3S", "code 0 F GF | hcp8-37 S6-13 Shcp5-10 Shon2-5"},
  {"relay agreed: the fourth suit", {kLeb}, "1D P 1S P 2H P", "3C", "code 0 desc 210 F GF | hcp9-37 Cstop0-2 D0-2 H0-3 S0-4 | hcp9-37 C5-13 D0-2 H0-3 shows C"},
  {"relay agreed: a new suit after 1NT", {kLeb}, "1D P 1NT P 2H P", "3C", "code 0 F GF | hcp9-37 C4-13 Chcp3-10 Cstop2-3 D0-2 H0-3 shows C"},
  {"relay agreed: my suit at the five level", {kLeb}, "1D P 1S P 2H P", "5S", "code 0 | hcp8-37 S6-13 Shcp5-10 Shon2-5"},
  {"no relay: the fourth suit", {}, "1D P 1S P 2H P", "3C", "code 0 desc 210 GF | hcp9-37 Cstop0-1 D0-3 H0-3 S0-5"},
  {"no relay: the fourth suit at the two level", {}, "1C P 1S P 2D P", "2H", "code 0 desc 210 GF | hcp9-37 C0-3 D0-3 Hstop0-1 S0-5 | hcp7-37 C0-3 D0-3 H5-13 S0-5 shows H"},
  {"relay agreed: the fourth suit at the two level", {kLeb}, "1C P 1S P 2D P", "2H", "code 0 desc 210 F GF | hcp9-37 C0-2 D0-3 Hstop0-2 S0-4 | hcp7-37 C0-2 D0-3 H5-13 shows H"},
  {"no relay: a new suit after 1NT", {}, "1D P 1NT P 2H P", "2S", "code 0 GF | tp9-37 hcp9-37 D0-3 H0-3 S3-13 Shcp3-10 Sstop2-3 shows S"},
  {"no relay: my suit again", {}, "1D P 1S P 2H P", "2S", "code 0 | tp0-9 hcp0-8 H0-3 S5-13"},
  {"no relay: a jump in my suit", {}, "1D P 1S P 2H P", "3S", "code 0 GF | tp10-37 H0-3 S6-13"},
  {"no relay: three of the reverse suit", {}, "1D P 1S P 2H P", "3H", "code 0 | tp0-9 hcp0-8 H4-13 shows H"},
  {"no relay: four of the major reverse", {}, "1D P 1S P 2H P", "4H", "code 0 | tp9-14 H4-13 shows H"},
  {"no relay: four of the minor reverse", {}, "1C P 1H P 2D P", "4D", "code 0 | tp8-9 D4-13 shows D"},
  {"no relay: five of the reverse suit", {}, "1C P 1H P 2D P", "5D", "code 0 | tp10-37 D4-13 shows D"},
  {"no relay: three of the first suit", {}, "1D P 1S P 2H P", "3D", "code 0 | tp0-9 hcp0-8 D3-13 shows D"},
  {"no relay: four of the first suit", {}, "1D P 1S P 2H P", "4D", "code 0 | tp8-9 D3-13 shows D"},
  {"no relay: five of the first suit", {}, "1D P 1S P 2H P", "5D", "code 0 | tp10-37 D3-13 shows D"},
};
// clang-format on

}  // namespace

// Not limited to Lebensohl: the last row reaches the same 3C completion under the fourth-suit
// agreement, in an auction where 2NT is its relay.
TEST(ReverseInterpretation, OpenerAnswersThe2NTRelay) { CheckMeanings(kOpenerAfter2NT); }
TEST(ReverseInterpretation, OpenerAnswersTheSuitRelay) { CheckMeanings(kOpenerAfterSuitRelay); }
// Covers both branches of the relay, after opener completes with 3C and after the 3D that shows
// extras.
TEST(ReverseInterpretation, ResponderAfterOpenersAnswer) { CheckMeanings(kResponderAfterAnswer); }
TEST(ReverseInterpretation, ResponderFirstRebid) { CheckMeanings(kResponderFirstRebid); }
