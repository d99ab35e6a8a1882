// The suit-response chart's interpretation: what each response shows, by a table of calls in
// their auctions, grouped as the chain of cases runs, and the chart's applicability.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "tests/flowcharts/responses/RespSuitTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace resp_test;

namespace {

// Checks what each response to a suit opening is taken to show, by interpreting one call in a
// given auction and comparing two short texts with the expected ones. Tables of cases, one for
// each group of the chart's interpretation, all go through CheckEveryCase, which compares the
// marks first and then the chosen description. Separate tests cover what the tables cannot
// express: special codes gathered over repeated calls, auctions left to other charts, and which
// openings the chart accepts. No hand is dealt here, so the subject is the meaning of calls and
// not the choice of them.
constexpr int SA = STANDARD_AMERICAN;

// Stands for the meaning of RHO's 2H over our 1H in the invisible cue-bid cases: at least four
// spades, with nothing said about a second suit. Because spades are the known suit, our 2S is free
// to act as a cue-bid and shows heart support instead of spades.
CMeaning SpadesOnly() {
  CMeaning m;
  m.m_Length[SPADES].min = 4;
  m.m_Shown[SPADES] = true;
  return m;
}
// Stands for the meaning of RHO's 2NT overcall. Both minors are known, which gives our side two
// cue-bids, 3C and 3D, and the defences tested below give each of them its own message.
CMeaning Minors() {
  CMeaning m;
  m.m_Length[CLUBS].min = 5;
  m.m_Length[DIAMONDS].min = 5;
  // Lengths alone are not all that is set: the suits are also marked as shown, as spades are in
  // the helper above, so the overcall names its suits in both ways.
  m.m_Shown[CLUBS] = m.m_Shown[DIAMONDS] = true;
  return m;
}

// One call in one auction with its expected meaning. The same call often has several rows, each
// looking at another of its descriptions, so the marks repeat while the index and the fields
// change.
struct MeaningCase {
  const char* what;
  // Positional: system, conventions, auction, then where needed the code and meaning of RHO's
  // call. The rows named for a clear profile flag set the last member to false; the others leave
  // it at its default.
  Setup setup;
  const char* call;
  // For example, 2 d51 F GF a0 1/0 is code 2, description 51, forcing and game forcing,
  // announcement 0, one alternative and no second list. Flags that are not set are left out, so a
  // missing letter is checked as well.
  const char* marks;   // code, description, F, GF, A, announcement, alternatives / second list
  // Readings are alternatives, so a hand needs to fit one of them and not all. The order in the
  // chart matters to these tests: inserting a reading before others shifts the index of each later
  // one.
  int alt;             // which alternative the fields describe (-1: the second list's first)
  // Ranges are minimum and maximum. A top of 37 for points or 13 for a suit is no limit in
  // practice, since 37 HCP is the most that thirteen cards can hold: four aces, four kings, four
  // queens and a jack, 16 + 12 + 8 + 1.
  const char* fields;  // the description's fields, as Fields() writes them
};

// Works on a pointer range so that tables of any length can share it. A failed case is reported
// under its name and the loop carries on, so one run shows the mismatches of the whole table.
void CheckEveryCase(const MeaningCase* begin, const MeaningCase* end) {
  for (const MeaningCase* c = begin; c != end; ++c) {
    const CEngineCallInfo r = Interpret(c->setup, Call(c->call));
    EXPECT_EQ(r.m_Call, Call(c->call)) << c->what;
    // The marks are compared even when a case names no fields. They include the number of
    // alternatives, so a reading added or lost is noticed although its contents are not listed.
    EXPECT_EQ(Marks(r), c->marks) << c->what;
    // An empty text ends the case here. It is needed for calls marked 0/0, such as the pass over
    // 3D, which have no description to look at.
    if (!*c->fields) continue;
    // A negative index means the second list, and the line below then turns it into position 0.
    // That conversion must come before the cast, since -1 as an unsigned size would be far out of
    // range.
    const std::vector<CMeaning>& list = c->alt < 0 ? r.mSecondList() : r.mAlternatives();
    const std::size_t i = c->alt < 0 ? 0 : static_cast<std::size_t>(c->alt);
    // Guards the indexing below. A chart that returns fewer descriptions than expected gives a
    // named failure instead of a read past the end of the list.
    if (i >= list.size()) {
      ADD_FAILURE() << c->what << ": no description " << c->alt;
      continue;
    }
    // The expected text is also passed in, and it selects what is written out. A row can thus
    // check two fields of a long description, as the 4C splinter does with C 0-1, H 4-13, and stay
    // silent about the others.
    EXPECT_EQ(Fields(list[i], c->fields), c->fields) << c->what;
  }
}

// clang-format off
// Cases for every opening: Blackwood, slam-level and high non-jump bids, the two-over-one mark.
const MeaningCase kEveryOpening[] = {
  {"1S (P) 4NT", {SA, {}, "1S P"}, "4NT", "14 d27 a0 1/0", 0, "TP 0-37, S 0-13"},
    // The slam bids count from the opener's minimum, which the strength test's light openings
    // (12 total points, 9 HCP on a long suit) set one point lower than before.
    {"1H (P) 6H", {SA, {}, "1H P"}, "6H", "0 d0 a0 1/0", 0, "TP 18-37, H 3-13, shown H"},
  {"1S (P) 6NT", {SA, {}, "1S P"}, "6NT", "0 d0 a0 1/0", 0, "HCP 22-37, S 0-3, H 2-13, shown NT"},
  {"1S (P) 6C", {SA, {}, "1S P"}, "6C", "0 d0 a0 1/0", 0, "C 7-13, S 0-2, hon(C) 3-5, hcp(C) 6-10, TP 18-37"},
  {"1S (4D) 4H", {SA, {}, "1S 4D"}, "4H", "0 d0 a0 2/0", 0, "TP 10-37, H 6-13, S 0-2, hcp(H) 5-10, hon(H) 3-5"},
  {"1S (4D) 4H, second", {SA, {}, "1S 4D"}, "4H", "0 d0 a0 2/0", 1, "TP 10-37, H 7-13, S 0-2, hcp(H) 3-10, hon(H) 2-5"},
  {"4H (P) 5H", {SA, {}, "4H P"}, "5H", "0 d0 a0 2/0", 0, "H 4-13, TP 9-37"},
  {"4H (P) 5H, weak", {SA, {}, "4H P"}, "5H", "0 d0 a0 2/0", 1, "H 4-13, TP 4-8, S 0-13"},
  {"1S (P) 2H in Two Over One", {TWO_OVER_ONE, {}, "1S P"}, "2H", "2 d51 F GF a0 1/0", 0,
   "TP 13-37, HCP 10-37, H 5-13, S 0-3, shown H"},
  {"1S (P) 2H by a passed hand: no game force", {TWO_OVER_ONE, {}, "P P 1S P"}, "2H", "2 d0 F a0 1/0", 0,
   "TP 10-37, HCP 9-37, H 5-13"},
};

// Jumps in a new suit over a one-level opening.
const MeaningCase kJumps[] = {
  {"1D (P) 2S weak", {SA, {kWeakJS}, "1D P"}, "2S", "228 d42 A a0 1/0", 0,
   "TP 3-7, HCP 2-6, S 6-7, D 0-3, hcp(S) 2-10, shown S"},
  {"1D (P) 2S passed hand, Soloway", {SA, {kSoloway, kPassedWeakJS}, "P P 1D P"}, "2S", "228 d42 A a0 1/0", 0, "S 6-7"},
  {"1D (P) 2S Soloway", {SA, {kSoloway}, "1D P"}, "2S", "229 d269 GF a0 3/0", 0,
   "S 6-13, hcp(S) 6-10, TP 17-37, HCP 15-37, D 0-3, C 0-4, H 0-3"},
  {"1D (P) 2S Soloway, the balanced hand", {SA, {kSoloway}, "1D P"}, "2S", "229 d269 GF a0 3/0", 2,
   "S 5-5, HCP 18-19, D 1-3, C 2-4, H 2-4, stop(C) 2-3, hcp(S) 5-10"},
  {"1D (P) 2S strong", {SA, {}, "1D P"}, "2S", "230 d43 GF a0 4/0", 0, "TP 17-37, D 0-4, S 5-5, hcp(S) 6-10"},
  // The tree jumps as well with a fit for partner and on a five-card suit headed by two top honours.
  {"1D (P) 2S strong, the fit", {SA, {}, "1D P"}, "2S", "230 d43 GF a0 4/0", 2, "TP 19-37, S 5-13, D 6-13"},
  {"1H (P) 2S strong, the fit", {SA, {}, "1H P"}, "2S", "230 d43 GF a0 4/0", 2, "TP 19-37, S 5-13, H 4-13"},
  {"1D (P) 2S strong, the top honours", {SA, {}, "1D P"}, "2S", "230 d43 GF a0 4/0", 3,
   "TP 17-37, HCP 16-37, D 0-4, S 5-5, hcp(S) 7-10"},
  {"1D (P) 3C invitational", {SA, {kInv3}, "1D P"}, "3C", "231 d249 A a0 1/0", 0,
   "TP 11-13, HCP 9-11, C 6-13, D 0-3, H 0-3, S 0-3"},
  {"1H (P) 3S splinter", {SA, {kSplinters}, "1H P"}, "3S", "50 d52 GF A a0 1/0", 0,
   "H 4-13, S 0-1, TP 13-37, HCP 10-15, shown H, not S"},
  {"1H (P) 3S without splinters", {SA, {}, "1H P"}, "3S", "0 d0 a0 1/0", 0, "TP 6-12, S 7-13, H 0-2, HCP 5-37"},
  {"1H (P) 4C splinter", {SA, {kSplinters}, "1H P"}, "4C", "50 d52 GF A a0 1/0", 0, "C 0-1, H 4-13"},
  {"1H (P) 4C without splinters", {SA, {}, "1H P"}, "4C", "0 d0 a0 1/0", 0, "TP 6-12, C 7-13"},
  {"1H (P) 4S, long spades", {SA, {}, "1H P"}, "4S", "0 d0 a0 2/0", 1, "S 8-13, TP 6-15, H 0-2"},
  // The weak jump over RHO's call is read as the tree makes it: 2-7 HCP, to 9 total points at the
  // three level (read as 4-8 and 3-6 before).
  {"1C (1S) 3H weak", {SA, {}, "1C 1S"}, "3H", "228 d42 a0 2/0", 0, "TP 3-9, HCP 2-7, H 6-6, C 0-3"},
  {"1C (1S) 3H weak, seven cards", {SA, {}, "1C 1S"}, "3H", "228 d42 a0 2/0", 1, "H 7-7, hcp(H) 1-10"},
  {"1S (2H) 4H splinter in RHO's suit", {SA, {kSplinters}, "1S 2H"}, "4H", "50 d52 GF A a0 1/0", 0, "S 4-13, H 0-1"},
  {"1H (2C) 3S splinter over interference", {SA, {kSplinters}, "1H 2C"}, "3S", "50 d52 GF A a0 1/0", 0, "S 0-1"},
  {"1H (1S) 4D", {SA, {}, "1H 1S"}, "4D", "0 d0 a0 1/0", 0, "TP 6-12, D 7-13, H 0-2"},
};

// Conventional major raises, and the responses after a double.
const MeaningCase kRaisesAndDoubles[] = {
  {"1H (P) 2H Robo", {SA, {kRobo}, "1H P"}, "2H", "3 d0 a0 1/0", 0, "HCP 0-6, H 3-13, shown H"},
  {"1H (P) 3H Robo", {SA, {kRobo}, "1H P"}, "3H", "3 d0 a0 1/0", 0, "HCP 7-9, H 3-13"},
  {"1H (P) 2H Bergen", {SA, {kBergen}, "1H P"}, "2H", "3 d0 a0 1/0", 0, "TP 6-9, H 3-3"},
  {"1S (P) 3NT Bergen", {SA, {kBergen}, "1S P"}, "3NT", "91 d267 A a0 1/0", 0, "S 3-3, H 2-5, TP 13-16, shown NT"},
  {"1S (P) 2NT Bergen", {SA, {kBergen}, "1S P"}, "2NT", "3 d58 GF A a0 1/0", 0, "S 4-13, TP 13-37, not NT"},
  {"1S (P) 3S Bergen", {SA, {kBergen}, "1S P"}, "3S", "91 d117 A a0 1/0", 0, "S 4-4, TP 0-6"},
  {"1S (P) 3C Bergen", {SA, {kBergen}, "1S P"}, "3C", "91 d117 A a0 1/0", 0, "S 4-4, TP 7-9, shown S"},
  {"1S (P) 3C inverted Bergen", {SA, {kInvBergen}, "1S P"}, "3C", "91 d117 A a0 1/0", 0, "S 4-13, TP 10-12"},
  {"1S (P) 3D Bergen", {SA, {kBergen}, "1S P"}, "3D", "91 d117 A a0 1/0", 0, "S 4-13, TP 10-12"},
  {"1S (P) 3D inverted Bergen", {SA, {kInvBergen}, "1S P"}, "3D", "91 d117 A a0 1/0", 0, "S 4-4, TP 7-9"},
  {"1S (P) 3H Bergen, splinters off", {SA, {kBergen}, "1S P"}, "3H", "91 d129 A a0 1/0", 0, "S 4-13, TP 13-37"},
  {"1S (P) 4S Bergen", {SA, {kBergen}, "1S P"}, "4S", "0 d0 a0 1/0", 0, "S 5-13, TP 0-9"},
  {"1H (1S) 3C Bergen with Eastern cue-bids", {SA, {kBergen, kEastern}, "1H 1S"}, "3C", "230 d0 F GF a0 1/0", 0,
   "TP 17-37, C 6-13"},
  {"1S (X) 3D Bergen", {SA, {kBergen}, "1S X"}, "3D", "228 d53 a0 1/0", 0, "D 6-13, TP 2-7, HCP 2-6, S 0-2"},
  {"1D (X) XX", {SA, {}, "1D X"}, "XX", "27 d43 a0 1/0", 0, "HCP 10-37, D 0-4, H 0-3, S 0-3"},
  {"1S (X) P", {SA, {}, "1S X"}, "P", "0 d0 a0 1/0", 0, "TP 0-9, HCP 0-9"},
  {"1C (X) 2C inverted", {SA, {kInverted}, "1C X"}, "2C", "3 d85 F A a0 1/0", 0, "TP 10-37, C 5-13"},
  {"1C (X) 3C inverted", {SA, {kInverted}, "1C X"}, "3C", "3 d86 A a0 1/0", 0, "TP 2-9, C 5-13"},
  {"1C (X) 2C", {SA, {}, "1C X"}, "2C", "3 d0 a0 1/0", 0, "TP 6-10, C 4-13"},
  {"1C (X) 4C", {SA, {}, "1C X"}, "4C", "3 d0 a0 1/0", 0, "TP 0-37, C 5-13"},
  {"1H (X) 2H artificial minors", {SA, {kArtificialMinors}, "1H X"}, "2H", "3 d118 A a0 1/0", 0, "HCP 2-6, TP 0-7, H 3-13"},
  {"1H (X) 3H Truscott", {SA, {kTruscott}, "1H X"}, "3H", "3 d0 a0 1/0", 0, "H 4-4, TP 4-7"},
  {"1H (X) 4H limit raises", {SA, {kLimit}, "1H X"}, "4H", "3 d0 a0 1/0", 0, "TP 13-37"},
  {"1S (X) 2NT Truscott", {SA, {kTruscott}, "1S X"}, "2NT", "128 d106 F A a0 1/0", 0, "S 4-13, TP 10-37, shown S"},
  {"1S (X) 2NT natural", {SA, {}, "1S X"}, "2NT", "8 d0 a0 1/0", 0, "HCP 16-37, TP 16-37, S 2-5, C 2-5, shown NT"},
  {"1C (X) 1NT", {SA, {}, "1C X"}, "1NT", "8 d0 a0 1/0", 0, "TP 7-10, HCP 6-37, H 2-3, S 2-3, D 2-5"},
  {"1H (X) 2C artificial minors", {SA, {kArtificialMinors}, "1H X"}, "2C", "3 d224 A a0 1/0", 0,
   "H 3-3, HCP 7-9, TP 0-10, shown C, shown H"},
  {"1H (X) 2D artificial minors", {SA, {kArtificialMinors}, "1H X"}, "2D", "3 d224 A a0 1/0", 0, "H 4-5"},
  {"1H (X) 1S", {SA, {}, "1H X"}, "1S", "2 d0 a0 1/0", 0, "S 4-13, TP 6-37"},
  {"1S (X) 2C", {SA, {}, "1S X"}, "2C", "2 d0 a0 1/0", 0, "C 5-13, TP 10-37"},
};

// Cue-bids, inverted minor raises, the pass after a pass, two-suited overcalls.
const MeaningCase kCueBids[] = {
  {"1H (2C) 3C Eastern", {SA, {kEastern}, "1H 2C"}, "3C", "151 d186 GF A a0 1/0", 0, "HCP 12-37, TP 13-37, C 2-5, H 2-5"},
  {"1H (2C) 3C Western", {SA, {kWestern}, "1H 2C"}, "3C", "152 d187 GF A a0 1/0", 0, "H 1-2, S 2-5"},
  {"1S (2D) 3NT Eastern", {SA, {kEastern}, "1S 2D"}, "3NT", "157 d188 GF A a0 1/0", 0, "S 3-5, H 2-5, TP 13-37"},
  {"1S (P) 3H invitational with Bergen and splinters",
   {SA, {kInv3, kBergen, kSplinters}, "1S P"}, "3H", "231 d249 A a0 1/0", 0, "H 6-13, TP 11-12, HCP 10-37, S 0-2"},
  {"1D (P) 2D inverted", {SA, {kInverted}, "1D P"}, "2D", "3 d85 A a0 1/0", 0, "TP 10-37, D 4-13, H 0-3, S 0-3"},
  {"1D (P) 3D inverted", {SA, {kInverted}, "1D P"}, "3D", "3 d86 A a0 1/0", 0, "TP 6-9, D 5-13"},
  {"1S (P) P", {SA, {}, "1S P"}, "P", "0 d0 a0 1/0", 0, "TP 0-7"},
  {"1H (2H) 2S invisible cue-bid", {SA, {kInvisible}, "1H 2H", 74, SpadesOnly()}, "2S", "100 d127 F A a0 1/0", 0,
   "H 3-13, TP 10-37, shown H"},
  {"1H (2H) 3H invisible, the cheapest raise", {SA, {kInvisible}, "1H 2H", 74, SpadesOnly()}, "3H", "3 d0 a0 1/0", 0, "H 3-4, TP 6-9"},
  {"1H (2H) 3C invisible, a new suit", {SA, {kInvisible}, "1H 2H", 74, SpadesOnly()}, "3C", "2 d0 a0 1/0", 0,
   "HCP 0-9, TP 6-37, C 6-13, H 0-2"},
  {"1S (2NT) 3D invisible, the free suit", {SA, {kInvisible}, "1S 2NT", 22, Minors()}, "3D", "100 d127 F A a0 1/0", 0,
   "H 5-13, HCP 10-37, S 0-2, shown H"},
  {"1S (2NT) X invisible", {SA, {kInvisible}, "1S 2NT", 22, Minors()}, "X", "0 d0 a0 1/0", 0, "H 0-4, HCP 10-37"},
  {"1H (2NT) 3C unusual over unusual", {SA, {kUoU}, "1H 2NT", 22, Minors()}, "3C", "3 d126 A a0 1/0", 0,
   "H 3-13, TP 10-12, shown H"},
  {"1H (2NT) 3D unusual over unusual", {SA, {kUoU}, "1H 2NT", 22, Minors()}, "3D", "2 d126 A a0 1/0", 0, "S 5-13, TP 10-12"},
  {"1H (2NT) 4S unusual over unusual is a jump", {SA, {kUoU}, "1H 2NT", 22, Minors()}, "4S", "0 d0 a0 2/0", 0, "S 7-7, TP 0-15"},
  {"1H (2NT) 4H unusual over unusual", {SA, {kUoU}, "1H 2NT", 22, Minors()}, "4H", "3 d0 a0 1/0", 0, "H 3-13, TP 13-37"},
  {"1H (2NT) X unusual over unusual", {SA, {kUoU}, "1H 2NT", 22, Minors()}, "X", "0 d0 a0 1/0", 0, "TP 13-37, H 0-2, S 0-4"},
};

// Doubles of RHO's bid and the passed hand's Drury.
const MeaningCase kDoubles[] = {
  {"1C (1S) X negative", {SA, {kNegX, kNegTo3S}, "1C 1S"}, "X", "26 d54 F a0 1/0", 0, "H 4-13, TP 7-37, shown H"},
  {"1H (1S) X negative, both majors bid", {SA, {kNegX, kNegTo3S}, "1H 1S"}, "X", "26 d54 F a0 1/0", 0,
   "C 4-13, D 4-13, TP 8-37"},
  {"1C (2D) X negative", {SA, {kNegX, kNegTo3S}, "1C 2D"}, "X", "26 d54 F a0 1/0", 0, "H 4-4, S 4-4, TP 8-37"},
  {"1C (3D) X negative", {SA, {kNegX, kNegTo3S}, "1C 3D"}, "X", "26 d54 F a0 1/0", 0, "H 4-4, S 4-4, TP 11-37"},
  {"1D (1H) X in La Majeure", {LA_MAJEURE, {kNegX, kNegTo3S}, "1D 1H"}, "X", "26 d54 a0 1/0", 0, "S 4-4, HCP 6-37"},
  {"1H (3C) X above the limit", {SA, {kNegX, kNegTo2S}, "1H 3C"}, "X", "25 d8 a0 1/0", 0, "HCP 8-37, TP 6-37"},
  {"1H (2C) X in Forum D", {FORUM_D, {kNegX, kNegTo3S}, "1H 2C"}, "X", "25 d8 a0 1/0", 0, "HCP 8-37"},
  {"1H (2NT) X over the unusual notrump", {SA, {kNegX, kNegTo3S}, "1H 2C", 75}, "X", "25 d8 a0 1/0", 0, "HCP 8-37"},
  {"P P 1S P 2D two-way Drury", {SA, {kTwoWayDrury}, "P P 1S P"}, "2D", "214 d251 A a0 1/0", 0, "S 4-13, TP 10-37"},
  {"P P 1S P 2C two-way Drury", {SA, {kTwoWayDrury}, "P P 1S P"}, "2C", "214 d250 A a0 1/0", 0, "S 3-3, TP 10-37"},
  {"P P 1H P 2C Drury", {SA, {Is(PASSED_HAND_RESPONSES, DRURY_CONVENTION)}, "P P 1H P"}, "2C", "44 d56 A a0 1/0", 0,
   "TP 10-37"},
  {"P P 1H P 2C Reverse Drury", {SA, {Is(PASSED_HAND_RESPONSES, REVERSE_DRURY_CONVENTION)}, "P P 1H P"}, "2C",
   "47 d55 A a0 1/0", 0, "TP 10-37"},
};

// Notrump responses and the pass after an overcall.
const MeaningCase kNotrump[] = {
  {"1S (P) 1NT forcing", {SA, {kForcing1NT}, "1S P"}, "1NT", "29 d57 F a4 1/0", 0, "TP 6-12, S 0-3"},
  {"1S (P) 1NT forcing by a passed hand", {SA, {kForcing1NT}, "P P 1S P"}, "1NT", "29 d192 F a5 1/0", 0, "TP 6-12"},
  {"1S (P) 1NT semi-forcing", {SA, {Is(ONE_MAJOR_ONE_NOTRUMP, SEMIFORCING_1NT)}, "1S P"}, "1NT", "29 d192 F a5 1/0", 0,
   "TP 6-12"},
  {"1S (P) 1NT semi-forcing by a passed hand is natural", {SA, {Is(ONE_MAJOR_ONE_NOTRUMP, SEMIFORCING_1NT)}, "P P 1S P"},
   "1NT", "8 d0 a0 2/0", 0, "HCP 6-10, S 1-2"},
  {"1H (P) 1NT forcing", {SA, {kForcing1NT}, "1H P"}, "1NT", "29 d57 F a4 1/0", 0, "H 0-3, S 0-3"},
  // The natural 1NT has a second reading, the weak 1NT of any shape: the first one's HCP and
  // the limits in partner's suit and the one-level suits, no other lengths.
  {"1C (P) 1NT, any shape", {SA, {}, "1C P"}, "1NT", "8 d0 a0 2/0", 1, "HCP 6-10, D 0-3, H 0-3, S 0-3, TP 6-37, shown NT"},
  {"1C (P) 1NT", {SA, {}, "1C P"}, "1NT", "8 d0 a0 2/0", 0, "HCP 6-10, C 1-5, D 2-3, H 2-3, S 2-3, TP 6-37, shown NT"},
  {"1C (P) 1NT in Acol", {ACOL, {}, "1C P"}, "1NT", "8 d0 a0 2/0", 0, "HCP 6-9"},
  {"1C (P) 1NT in La Majeure", {LA_MAJEURE, {}, "1C P"}, "1NT", "8 d0 a0 2/0", 0, "HCP 8-10, C 3-4, D 3-4, H 2-3, S 2-3"},
  {"1D (1S) 1NT", {SA, {}, "1D 1S"}, "1NT", "8 d0 a0 2/0", 0, "HCP 6-10, D 1-4, S 2-13, H 2-5, C 2-5, stop(S) 1-3"},
  {"1C (P) 2NT in Acol", {ACOL, {}, "1C P"}, "2NT", "8 d0 a0 1/0", 0, "HCP 11-12"},
  {"1H (P) 2NT Jacoby", {SA, {kJacoby}, "1H P"}, "2NT", "3 d58 GF a0 1/0", 0, "H 4-13, TP 13-37, not NT, shown H"},
  {"1H (1S) 2NT with Jacoby: natural", {SA, {kJacoby}, "1H 1S"}, "2NT", "8 d0 a0 1/0", 0, "HCP 11-12, stop(S) 2-3, H 2-2"},
  // The natural 2NT may hold five cards in partner's minor (read as four at most before).
  {"1D (P) 2NT", {SA, {}, "1D P"}, "2NT", "8 d0 GF a0 1/0", 0, "HCP 13-15, H 2-3, S 2-3, C 2-4, D 2-5"},
  {"1D (P) 2NT invitational", {SA, {Is(ONE_MINOR_TWO_NOTRUMP, INVITATIONAL_JUMP_TO_2NT)}, "1D P"}, "2NT", "8 d0 a0 1/0", 0,
   "HCP 10-12, TP 6-13"},
  {"1H (P) 2NT in Forum D", {FORUM_D, {}, "1H P"}, "2NT", "8 d0 a0 1/0", 0, "HCP 11-12, C 2-5, H 2-2, S 2-3"},
  {"1D (P) 3NT", {SA, {}, "1D P"}, "3NT", "8 d0 a0 1/0", 0, "HCP 16-18, C 3-4, D 3-4, H 3-4, S 3-4"},
  {"1H (2C) 3NT", {SA, {}, "1H 2C"}, "3NT", "8 d0 a0 1/0", 0, "HCP 13-16, H 2-2, stop(C) 2-3"},
  {"1D (P) 3NT in Forum D", {FORUM_D, {}, "1D P"}, "3NT", "8 d0 a0 1/0", 0, "HCP 13-14"},
  {"1H (2C) P", {SA, {}, "1H 2C"}, "P", "0 d0 a0 1/0", 0, "TP 0-37"},
};

// Raises of the opening suit and bids in RHO's suit.
const MeaningCase kRaises[] = {
  {"1H (P) 2H", {SA, {}, "1H P"}, "2H", "3 d0 a0 1/0", 0, "H 3-13, TP 6-10, shown H"},
  {"1H (P) 2H in Acol", {ACOL, {}, "1H P"}, "2H", "3 d0 a0 1/0", 0, "H 4-13, TP 6-10"},
  {"1S (P) 3S", {SA, {}, "1S P"}, "3S", "3 d0 GF a0 1/0", 0, "TP 13-15, S 3-13"},
  {"1S (P) 3S limit raises", {SA, {kLimit}, "1S P"}, "3S", "3 d59 a0 1/0", 0, "TP 10-12, S 3-13"},
  {"1S (P) 4S", {SA, {}, "1S P"}, "4S", "3 d0 a0 1/0", 0, "TP 6-12, S 5-13"},
  // Over the overcall the single raise is made from 4 total points.
  {"1S (3D) 3S", {SA, {}, "1S 3D"}, "3S", "3 d0 a0 1/0", 0, "S 3-13, TP 4-10"},
  {"1H (1S) 3H limit raise plus", {SA, {kLimitPlus}, "1H 1S"}, "3H", "165 d42 a0 1/0", 0, "TP 3-8, H 4-4"},
  {"1H (1S) 4H limit raise plus", {SA, {kLimitPlus}, "1H 1S"}, "4H", "3 d42 a0 1/0", 0, "TP 3-12, H 4-13"},
  {"1H (1S) 2S limit raise plus", {SA, {kLimitPlus}, "1H 1S"}, "2S", "121 d151 F a0 1/0", 0, "TP 10-37, H 3-13, not S"},
  // From 11 TP: the last resort of the one-level responses raises to three with four trumps or more.
  {"1C (P) 3C", {SA, {}, "1C P"}, "3C", "3 d0 a0 1/0", 0, "C 4-13, TP 11-16"},
  {"1C (P) 3C in La Majeure", {LA_MAJEURE, {}, "1C P"}, "3C", "3 d0 a0 1/0", 0, "C 4-13, TP 11-12"},
  {"1C (P) 5C", {SA, {}, "1C P"}, "5C", "3 d0 a0 1/0", 0, "C 5-13, TP 12-37"},
  {"1D (1H) 2H", {SA, {}, "1D 1H"}, "2H", "9 d6 GF a0 1/0", 0, "TP 13-37, not H"},
  {"1D (1H) 2H in La Majeure", {LA_MAJEURE, {}, "1D 1H"}, "2H", "9 d107 F a0 1/0", 0, "HCP 11-15, D 0-5, C 2-4, S 2-3, not H"},
};

// New suits over a one-level opening.
const MeaningCase kNewSuits[] = {
  // A one-level new suit is read from 5 TP, the tree's floor for any response.
  {"1C (P) 1H", {SA, {}, "1C P"}, "1H", "2 d0 F a0 3/0", 0, "H 4-5, S 0-4, TP 5-37, shown H"},
  {"1C (P) 1H, six", {SA, {}, "1C P"}, "1H", "2 d0 F a0 3/0", 1, "H 6-6, S 0-5"},
  {"1C (P) 1H, seven", {SA, {}, "1C P"}, "1H", "2 d0 F a0 3/0", 2, "H 7-13, S 0-6"},
  {"1D (P) 1S", {SA, {}, "1D P"}, "1S", "2 d0 F a0 3/0", 0, "S 4-4, H 0-3"},
  {"1D (P) 1S, five", {SA, {}, "1D P"}, "1S", "2 d0 F a0 3/0", 1, "S 5-5, H 0-5"},
  {"1D (P) 1S, six", {SA, {}, "1D P"}, "1S", "2 d0 F a0 3/0", 2, "S 6-13, H 0-6"},
  {"1H (P) 1S", {SA, {}, "1H P"}, "1S", "2 d0 F a0 1/0", 0, "S 4-13, H 0-3"},
  // The tree bids the longest suit first whatever the flag: five diamonds may hold a four-card
  // major, six a five-card one.
  {"1C (P) 1D, profile flag set", {SA, {}, "1C P"}, "1D", "2 d0 F a0 3/0", 1, "D 5-5, H 0-4, S 0-4"},
  {"1C (P) 1D, six diamonds", {SA, {}, "1C P"}, "1D", "2 d0 F a0 3/0", 2, "D 6-13, H 0-5, S 0-5"},
  {"1C (P) 1D, profile flag clear", {SA, {}, "1C P", 0, {}, {}, false}, "1D", "2 d0 F a0 3/0", 1,
   "D 5-5, H 0-4, S 0-4"},
  // Over a major the two-level minor has a fifth reading, the delayed raise: support that no
  // raise shows waits in the longer minor of three cards or more.
  {"1S (P) 2D in Two Over One", {TWO_OVER_ONE, {}, "1S P"}, "2D", "2 d51 F GF a0 5/0", 0,
   "D 7-13, S 0-3, HCP 10-37, TP 13-37"},
  {"1S (P) 2D in Two Over One, four", {TWO_OVER_ONE, {}, "1S P"}, "2D", "2 d51 F GF a0 5/0", 3, "D 4-4, S 0-3, H 0-4, C 0-4"},
  {"1S (P) 2D in Two Over One, the delayed raise", {TWO_OVER_ONE, {}, "1S P"}, "2D", "2 d51 F GF a0 5/0", 4,
   "D 3-13, S 3-13, HCP 10-37, TP 13-37"},
  {"1H (P) 2C, profile flag clear", {SA, {}, "1H P", 0, {}, {}, false}, "2C", "2 d0 F a0 5/1", -1,
   "S 4-13, TP 0-13, HCP 0-12"},
  {"1H (P) 2C, profile flag set", {SA, {}, "1H P"}, "2C", "2 d0 F a0 5/0", 0, "C 7-13, H 0-3, S 0-3, TP 10-37"},
  {"1D (P) 2C, profile flag set", {SA, {}, "1D P"}, "2C", "2 d0 F a0 1/1", -1, "C 4-4, D 2-4, H 2-3, S 2-3, HCP 13-18"},
  {"1D (P) 2C, profile flag clear", {SA, {}, "1D P", 0, {}, {}, false}, "2C", "2 d0 F a0 3/1", 1,
   "C 5-13, TP 10-13"},
  {"1S (2H) 3C", {SA, {}, "1S 2H"}, "3C", "2 d0 F a0 1/0", 0, "TP 11-37, HCP 9-37, C 5-13"},
  // From 5 total points, the tree's floor for any response, over an overcall too.
  {"1S (2H) 2S... a new suit after an overcall", {SA, {}, "1C 1D"}, "1H", "2 d0 F a0 1/0", 0, "H 4-13, TP 5-37"},
  {"1H (1S) 3D with Bergen and Eastern: a jump", {SA, {kBergen, kEastern, kWeakJS}, "1H 1S"}, "3D", "228 d53 a0 1/0", 0,
   "D 6-7, HCP 2-5, TP 6-7"},
};

// Two-level openings by system.
const MeaningCase kTwoLevel[] = {
  {"Benjamin 2C (P) 2D", {SA, {kBenjamin}, "2C P"}, "2D", "23 d60 a0 1/0", 0, "HCP 0-7"},
  {"Benjamin 2C (P) 2D in La Majeure", {LA_MAJEURE, {kBenjamin}, "2C P"}, "2D", "23 d60 a0 1/0", 0, "HCP 0-37"},
  {"Benjamin 2C (P) 2H", {SA, {kBenjamin}, "2C P"}, "2H", "2 d0 a0 1/0", 0, "HCP 8-37, H 5-13"},
  {"Benjamin 2D (P) 3C in La Majeure", {LA_MAJEURE, {kBenjamin}, "2D P"}, "3C", "79 d103 F a0 1/0", 0, "aces 1-1, HCP 8-37"},
  {"Benjamin 2D (P) 3H in La Majeure", {LA_MAJEURE, {kBenjamin}, "2D P"}, "3H", "2 d0 a0 1/0", 0, "H 6-13, aces 0-0"},
  {"Benjamin 2D (P) 2H", {SA, {kBenjamin}, "2D P"}, "2H", "23 d60 a0 1/0", 0, "HCP 0-7"},
  {"Acol Multi 2D (P) 2S", {ACOL, {kMulti}, "2D P"}, "2S", "70 d93 a0 1/0", 0, "H 3-13, S 0-2, TP 14-16"},
  {"Acol Multi 2D (P) 4C", {ACOL, {kMulti}, "2D P"}, "4C", "70 d76 a0 1/0", 0, "TP 17-37, H 3-13, S 3-13"},
  {"Acol 2H (P) 3H", {ACOL, {}, "2H P"}, "3H", "3 d0 a0 1/0", 0, "H 3-13, C 1-13, D 1-13, S 1-13"},
  {"Acol 2H (P) P", {ACOL, {}, "2H P"}, "P", "2 d0 a0 1/0", 0, "TP 0-37"},
  {"Acol 2H (P) 2S", {ACOL, {}, "2H P"}, "2S", "2 d0 a0 1/0", 0, "S 5-13, HCP 7-37"},
  {"Acol 2H (P) 2NT", {ACOL, {}, "2H P"}, "2NT", "8 d0 a0 1/0", 0, "H 0-2, HCP 0-5"},
  {"La Majeure 2C (P) 3S", {LA_MAJEURE, {}, "2C P"}, "3S", "79 d103 F a0 1/0", 0, "aces 2-2, HCP 8-37"},
  {"La Majeure 2H (P) 3H", {LA_MAJEURE, {}, "2H P"}, "3H", "3 d0 a0 1/0", 0, "H 3-13, TP 10-37, S 0-4"},
  {"Forum D 2C (P) 3D controls", {FORUM_D, {kControls}, "2C P"}, "3D", "156 d0 GF a0 1/0", 0, "aces 1-1, ace(D) 1"},
  {"Forum D 2C (P) 2D controls", {FORUM_D, {kControls}, "2C P"}, "2D", "156 d0 F a0 1/0", 0, "aces 0-0, HCP 0-7"},
  {"Forum D 2H (P) 2S", {FORUM_D, {}, "2H P"}, "2S", "2 d0 F a0 1/0", 0, "S 5-13, H 0-2, TP 4-37"},
  {"Forum D 2H (P) 3H", {FORUM_D, {}, "2H P"}, "3H", "3 d0 GF a0 1/0", 0, "TP 10-37, H 3-13"},
  {"Forum D 2H (P) 4H", {FORUM_D, {}, "2H P"}, "4H", "3 d0 a0 1/0", 0, "TP 5-9"},
  {"Acol 2C (P) 2H double negative", {ACOL, {kDoubleNegative}, "2C P"}, "2H", "120 d189 a0 1/0", 0, "HCP 0-3"},
  {"Acol 2C (P) 2NT double negative", {ACOL, {kDoubleNegative}, "2C P"}, "2NT", "2 d196 GF a0 1/0", 0, "H 5-13, HCP 8-37"},
  {"weak twos 2C (P) 3D controls", {SA, {kWeakTwos, kControls}, "2C P"}, "3D", "156 d191 GF a0 3/0", 1,
   "HCP 12-37, kings 4-4, aces 0-0"},
  {"weak twos 2C (P) 2D controls", {SA, {kWeakTwos, kControls}, "2C P"}, "2D", "156 d191 a0 1/0", 0, "aces 0-0, kings 0-1, HCP 0-5"},
  {"Acol 2C (P) 2S steps", {ACOL, {kSteps}, "2C P"}, "2S", "155 d190 GF a0 1/0", 0, "HCP 7-9"},
  {"Acol 2C (P) 2D", {ACOL, {}, "2C P"}, "2D", "23 d60 a0 1/0", 0, "HCP 0-37"},
  {"weak twos 2C (P) 2NT", {SA, {kWeakTwos}, "2C P"}, "2NT", "8 d0 GF a0 1/0", 0, "TP 8-37, H 2-4, C 2-5"},
  {"weak twos 2C (P) 3D", {SA, {kWeakTwos}, "2C P"}, "3D", "2 d0 GF a0 1/0", 0, "D 6-13, HCP 8-37"},
  {"2H (X) 3C McCabe", {SA, {kWeakTwos, kMcCabe}, "2H X"}, "3C", "204 d239 F A a0 1/0", 0, "H 2-13, hcp(C) 6-10, lead(C) 1"},
  {"2S (P) 2NT Ogust", {SA, {kWeakTwos, Is(WEAK_TWO_TWO_NOTRUMPS, OGUST)}, "2S P"}, "2NT", "134 d162 F a0 1/0", 0, "TP 16-37"},
  {"2S (P) 2NT graded Ogust", {SA, {kWeakTwos, kGradedOgust}, "2S P"}, "2NT", "134 d247 F a0 1/0", 0, "TP 16-37"},
  {"2S (P) 2NT feature ask", {SA, {kWeakTwos}, "2S P"}, "2NT", "133 d161 F a0 1/0", 0, "TP 16-37"},
  {"2H (P) 4C", {SA, {kWeakTwos}, "2H P"}, "4C", "7 d0 a0 1/0", 0, "C 8-13, TP 9-12"},
  {"2H (P) 3C", {SA, {kWeakTwos}, "2H P"}, "3C", "2 d0 F a0 1/0", 0, "C 5-13, TP 14-37"},
  {"2H (P) 3H", {SA, {kWeakTwos}, "2H P"}, "3H", "3 d0 a0 1/0", 0, "H 3-13"},
  {"2H (P) P", {SA, {kWeakTwos}, "2H P"}, "P", "0 d0 a0 1/0", 0, "TP 0-15"},
  {"P P P 2S P 3S", {SA, {kWeakTwos}, "P P P 2S P"}, "3S", "3 d0 a0 1/0", 0, "S 2-13, TP 10-12"},
  // The negative holds up to 7 HCP whatever the shape: the positive needs 8 with fair suits.
  {"strong 2S (P) 2NT", {SA, {}, "2S P"}, "2NT", "23 d60 a0 1/0", 0, "HCP 0-7"},
  {"strong 2S (P) 3S", {SA, {}, "2S P"}, "3S", "3 d0 a0 1/0", 0, "S 3-13, TP 7-37"},
  {"strong 2S (P) 3C", {SA, {}, "2S P"}, "3C", "0 d0 a0 1/0", 0, "S 0-2, TP 7-37"},
};

// Openings at the three level and higher.
const MeaningCase kHigher[] = {
  {"3H (P) 4H", {SA, {}, "3H P"}, "4H", "3 d0 a0 1/0", 0, "H 2-13, shown H"},
  {"3C (P) 4C", {SA, {}, "3C P"}, "4C", "3 d0 a0 1/0", 0, "C 3-13"},
  {"3C (P) 3NT", {SA, {}, "3C P"}, "3NT", "8 d0 a0 1/0", 0, "HCP 16-37, stop(D) 1-3, stop(S) 1-3, shown NT"},
  {"3C (3D) 3NT", {SA, {}, "3C 3D"}, "3NT", "8 d0 a0 1/0", 0, "stop(D) 2-3, stop(H) 1-3"},
  // A new suit at the three level is the strong hand's good suit of six cards, forcing (it was
  // read as seven cards, not forcing); higher it keeps seven cards.
  {"3D (P) 3S", {SA, {}, "3D P"}, "3S", "2 d0 F a0 1/0", 0, "S 6-13, D 0-2, HCP 16-37"},
  {"3H (P) 4C", {SA, {}, "3H P"}, "4C", "2 d0 a0 1/0", 0, "C 7-13, H 0-2"},
  {"3D (P) P", {SA, {}, "3D P"}, "P", "0 d0 a0 0/0", 0, ""},
  {"3D (3S) X", {SA, {}, "3D 3S"}, "X", "25 d8 a0 0/0", 0, ""},
  {"4S (P) 4NT", {SA, {}, "4S P"}, "4NT", "14 d27 a0 1/0", 0, ""},
};
// clang-format on

}  // namespace

// Rows that hold whatever the level of the opening. 4H over 1S (4D) has two readings that trade
// length for quality: six hearts with three honours and 5 points in the suit, or seven hearts with
// two honours and 3 points. The two-over-one rows show that the game force depends on the seat: an
// unpassed hand promises 13 total points and is marked GF, while a passed hand promises only 10
// and keeps F alone.
TEST(RespSuitMeanings, EveryOpening) { CheckEveryCase(std::begin(kEveryOpening), std::end(kEveryOpening)); }
// The same jump changes meaning with the conventions. After 1H, 3S is at most one spade with four
// hearts when splinters are on, but seven or more spades with 6 to 12 total points when they are
// off. The strong 2S has four readings, and the one with a fit needs six cards when partner opened
// diamonds but only four when partner opened hearts. Once responder has passed, the weak meaning
// replaces Soloway even though both are in the list.
TEST(RespSuitMeanings, JumpResponses) { CheckEveryCase(std::begin(kJumps), std::end(kJumps)); }
// Bergen and its inverted form are tested as mirror images, so swapping them cannot go unnoticed.
// Over 1S, plain Bergen uses 3C for exactly four spades and 7 to 9 total points and 3D for 10 to
// 12; inverted, 3C takes 10 to 12 and 3D takes 7 to 9. The rows after a double check that raises
// weaken there when Truscott or artificial minors are played: 3H over 1H (X) with Truscott is four
// hearts with only 4 to 7.
TEST(RespSuitMeanings, MajorRaisesAndResponsesAfterADouble) {
  CheckEveryCase(std::begin(kRaisesAndDoubles), std::end(kRaisesAndDoubles));
}
// Several of these bids do not show the suit they name, which is why RHO's meaning has to be
// supplied with the auction. Over 1H (2NT) with both minors shown, 3C is a heart raise of 10 to 12
// total points and 3D is five or more spades of the same strength. 4S in that auction skips the
// cheaper 3S, so it is read as a jump with seven spades and not by the convention.
TEST(RespSuitMeanings, CueBidsMinorRaisesAndTwoSuitedOvercalls) {
  CheckEveryCase(std::begin(kCueBids), std::end(kCueBids));
}
// A negative double depends on both the suits left and the level. Over 1C (1S) it shows hearts
// from 7 total points; over 1H (1S), with both majors bid, it shows the minors from 8. Four cards
// in each major need 8 over 2D but 11 over 3D. The limit counts too: with negative doubles up to
// 2S, a double of 3C has code 25 instead of 26. The Drury auctions start with two passes because
// the convention belongs to a passed hand.
TEST(RespSuitMeanings, DoublesAndDrury) { CheckEveryCase(std::begin(kDoubles), std::end(kDoubles)); }
// The forcing 1NT keeps code 29 for a passed hand but changes its description from 57 to 192 and
// its announcement from 4 to 5, the same marks as the semi-forcing 1NT. Semi-forcing by a passed
// hand falls back to the natural bid with code 8. That natural 1NT has two readings, so rows with
// index 0 check the balanced shape and the row with index 1 the hand of any shape, which keeps
// only the limits on diamonds, hearts and spades.
TEST(RespSuitMeanings, NotrumpResponses) { CheckEveryCase(std::begin(kNotrump), std::end(kNotrump)); }
// System and convention move the ranges of one and the same raise. A jump to 3S is 13 to 15 total
// points and game forcing by default, but 10 to 12 and not forcing with limit raises. Acol asks
// for four hearts where Standard American raises 1H on three. When limit raise plus is on, the
// strong hands go through the cue-bid of 2S from 10 total points, which leaves the direct 3H for 3
// to 8.
TEST(RespSuitMeanings, RaisesAndBidsInRhosSuit) { CheckEveryCase(std::begin(kRaises), std::end(kRaises)); }
// The readings of a one-level suit divide the hands by length, each with its own cap on the other
// major. Five hearts and five spades fit no reading of 1H over 1C, since its first allows at most
// four spades and the others need six hearts or more; 1S over 1D does admit such a hand, in its
// second reading. The rows in pairs with the profile flag set and clear show where the flag
// matters: 2C over 1D has one reading with it and three without.
TEST(RespSuitMeanings, NewSuits) { CheckEveryCase(std::begin(kNewSuits), std::end(kNewSuits)); }
// The meaning of 2C or 2D depends on the opening system, so the artificial replies are tested
// under each. Where replies count aces and kings, the point floor can follow from the cards: four
// kings and no ace make 4 x 3 = 12 HCP, and two aces make 8. Negative replies need their upper
// limits as much as the positive ones need floors, as with the strong 2S, where 2NT stops at 7
// HCP.
TEST(RespSuitMeanings, TwoLevelOpenings) { CheckEveryCase(std::begin(kTwoLevel), std::end(kTwoLevel)); }
// A new suit at the three level needs six cards and 16 HCP and is forcing; at the four level it
// needs seven and is not. For 3NT, a suit bid by RHO asks for a stopper of at least 2 where an
// unbid suit is content with 1. The pass and the double are marked 0/0, with no description, so
// their fields are left empty.
TEST(RespSuitMeanings, ThreeLevelAndHigherOpenings) { CheckEveryCase(std::begin(kHigher), std::end(kHigher)); }

// The collected list belongs to the caller and outlives a single interpretation, so the same call
// read twice must not enter its code twice. Each half makes two identical calls with one list and
// expects a count of exactly 1.
TEST(RespSuitMeanings, SpecialCodesAreCollectedOnce) {
  // The namespace is written out because a test body is a member of a class derived from
  // testing::Test, which declares a Setup of its own; the bare name would find that member and not
  // the struct. The tables stand outside any class and can use the short name.
  resp_test::Setup weak{SA, {kWeakJS}, "1D P"};
  weak.specialCode = 299;
  std::vector<int> codes;
  Interpret(weak, Call("2S"), &codes);
  Interpret(weak, Call("2S"), &codes);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 299), 1);
  resp_test::Setup forcing{SA, {kForcing1NT}, "1S P"};
  forcing.specialCode = 61;
  // The list is emptied between the halves, so that the first code cannot be mistaken for a result
  // of the second auction.
  codes.clear();
  Interpret(forcing, Call("1NT"), &codes);
  Interpret(forcing, Call("1NT"), &codes);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 61), 1);
  // Another code of the profile is not collected.
  codes.clear();
  // The same call and conventions as in the first half, but with no special code set, which shows
  // that the code and not the call caused the entry.
  Interpret(resp_test::Setup{SA, {kWeakJS}, "1D P"}, Call("2S"), &codes);
  EXPECT_TRUE(codes.empty());
}

// Marks the border with the neighbouring charts. 5S over 1H passes over the cheaper spade bids,
// and 5NT over 1S (2S) passes over 2NT, so neither is the cheapest bid in its strain.
TEST(RespSuitMeanings, HandsOverToOtherCharts) {
  // 5H, 5S and 5NT that are not the cheapest bid are the Slam chart's to read.
  for (const auto& [auction, call] : {std::pair{"1H P", "5S"}, std::pair{"1S 2S", "5NT"}}) {
    // The expected text is produced by the Slam chart itself in the same system and auction. The
    // test therefore follows any change in that chart and checks only that the hand-over leaves
    // the meaning intact.
    chart_bench::CChartBench slam(NORTH);
    slam.System(SA).Auction(auction);
    EXPECT_EQ(chart_bench::Described(Interpret(resp_test::Setup{SA, {}, auction}, Call(call))),
              chart_bench::Described(slam.InterpretWith("Slam", Call(call))))
        << auction << " " << call;
  }
  // Every other response to an opening of 4C or higher is Constr1's: a pass, a penalty double.
  EXPECT_EQ(Marks(Interpret(resp_test::Setup{SA, {}, "4S P"}, Call("P"))), "0 d0 a0 1/0");
  // The penalty double comes back with no alternatives, the same marks as the double of 3S over a
  // 3D opening in the tables above.
  EXPECT_EQ(Marks(Interpret(resp_test::Setup{SA, {}, "4S 5C"}, Call("X"))), "25 d8 a0 0/0");
  // The cheapest raise at the five level is read here for every opening, 4S included.
  EXPECT_EQ(Marks(Interpret(resp_test::Setup{SA, {}, "4S P"}, Call("5S"))), "0 d0 a0 2/0");
  // With 4S bid on the right, 5H is the lowest heart bid left, so a one-level opening reaches the
  // same reading as 4S raised to 5S, again with two alternatives.
  EXPECT_EQ(Marks(Interpret(resp_test::Setup{SA, {}, "1H 4S"}, Call("5H"))), "0 d0 a0 2/0");
}

// The first condition is that partner opened in a suit. RHO's pass, bid or double makes no
// difference, and neither does an earlier pass by responder.
TEST(RespSuitFrame, AppliesToEveryOrdinarySuitOpening) {
  EXPECT_TRUE(Applies({SA, {}, "1H P"}));
  EXPECT_TRUE(Applies({SA, {}, "1H 1S"}));
  EXPECT_TRUE(Applies({SA, {}, "1H X"}));
  EXPECT_TRUE(Applies({SA, {}, "P P 1H P"}));  // a passed hand
  EXPECT_TRUE(Applies({SA, {}, "3C P"}));
  // The notrump openings are turned down here and accepted by the notrump responder's chart, so
  // the two do not compete for an auction.
  EXPECT_FALSE(Applies({SA, {}, "1NT P"}));
  EXPECT_FALSE(Applies({SA, {}, "2NT P"}));
}
