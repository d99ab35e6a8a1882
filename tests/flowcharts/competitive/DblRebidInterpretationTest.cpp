// The DblRebid interpretation: tables of call in its auction → engine code, description, flags
// and the narrowed fields, one table per part of the body (Blackwood, partner's invitational
// jump in notrump and in a suit, the penalty pass, partner's cue bid, partner's other answers,
// the general tables); and the hand-overs to the constructive chart.

#include <gtest/gtest.h>

#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;

namespace {

void Check(const std::vector<MeaningCase>& cases) { CheckMeanings("DblRebid", cases); }

// West deals: after West's opening and two passes South's double is a balancing one.
CaseSetup West() { return With({}).Dealer(WEST); }

TEST(DblRebidInterpretation, FourNotrumpIsBlackwood) {
  Check({
      {"after a simple answer", East(), "1H X P 1S P", "4NT", "code 14 desc 27 | tp30-37"},
      {"after the cue bid: against partner's minimum", East(), "1H X P 2H P", "4NT", "code 14 desc 27 | tp17-37"},
      {"above the opponents' game", East(), "1H X P 1S 4H", "4NT", "code 14 desc 27 | tp30-37"},
  });
}

TEST(DblRebidInterpretation, AfterPartnersInvitationalNotrump) {
  Check({
      {"pass", East(), "1H X P 2NT P", "P", "code 0 | tp0-16 hcp0-14"},
      {"3NT against partner's minimum", East(), "1H X P 2NT P", "3NT", "code 8 | hcp14-37 shows NT"},
      {"6NT against partner's minimum", East(), "1H X P 2NT P", "6NT", "code 8 | hcp21-37 shows NT"},
      {"5NT shows notrump only", East(), "1H X P 2NT P", "5NT", "code 8 | shows NT"},
      {"the cue bid", East(), "1H X P 2NT P", "3H", "code 9 desc 6 GF"},
      {"a new suit below game forces", East(), "1H X P 2NT P", "3S", "code 2 GF | S5-13 shows S"},
      {"game in a new suit", East(), "1H X P 2NT P", "4S", "code 2 | S5-13 shows S"},
      {"double of RHO's bid", East(), "1H X P 2NT 3C", "X", "code 25 desc 8"},
  });
}

TEST(DblRebidInterpretation, AfterPartnersInvitationalJumpInASuit) {
  Check({
      {"pass after RHO's pass", East(), "1H X P 2S P", "P", "code 0 | tp0-13"},
      {"pass after RHO's bid", East(), "1H X P 2S 3C", "P", "code 0"},
      {"double", East(), "1H X P 2S 3C", "X", "code 25 desc 8"},
      {"the cue bid", East(), "1H X P 2S P", "3H", "code 9 desc 6 GF"},
      {"raise below game forces", East(), "1H X P 2S P", "3S", "code 0 GF | tp14-37 shows S"},
      {"game raise", East(), "1H X P 2S P", "4S", "code 0 | tp14-37 shows S"},
      {"notrump with their suit stopped", East(), "1H X P 2S P", "3NT", "code 8 GF | tp14-37 Hstop2-3 S0-3 shows NT"},
      {"notrump beside a minor", East(), "1H X P 3C P", "3NT", "code 8 GF | tp14-37 C0-4 Hstop2-3 shows NT"},
      {"a new suit", East(), "1H X P 2S P", "3D", "code 2 GF | tp14-37 D4-13 shows D"},
  });
}

TEST(DblRebidInterpretation, AfterPartnersPenaltyPass) {
  Check({
      {"pass", East(), "1H X P P 2C", "P", "code 0"},
      {"double of the escape", East(), "1H X P P 2C", "X", "code 25 desc 8 | C4-13"},
      {"the cheapest notrump", East(), "1H X P P 2C", "2NT", "code 8 | hcp15-37 Cstop2-3 shows NT"},
      {"a higher notrump", East(), "1H X P P 2C", "3NT", "code 8 | hcp18-37 Cstop2-3 shows NT"},
      {"notrump over the redouble", East(), "1H X P P XX", "1NT", "code 8 | hcp15-37 shows NT"},
      {"a new suit", East(), "1H X P P 2C", "2S", "code 2 | S5-13 shows S"},
      {"a jump", East(), "1H X P P 2C", "3S", "code 2 | tp18-37 S5-13 shows S"},
      {"their suit at the cheapest level: general", East(), "1H X P P 2C", "2H", "code 0 GF | tp22-37"},
  });
}

TEST(DblRebidInterpretation, AfterPartnersCueBid) {
  Check({
      {"pass", East(), "1H X P 2H P", "P", "code 0"},
      {"a four-card suit", East(), "1H X P 2H P", "2S", "code 2 GF | S4-13 shows S"},
      {"notrump: stoppers and no four spades", East(), "1H X P 2H P", "2NT", "code 8 GF | Hstop2-3 S0-3 shows NT"},
      {"3NT does not force", East(), "1H X P 2H P", "3NT", "code 8 | Hstop2-3 S0-3 shows NT"},
      {"their suit again", East(), "1H X P 2H P", "3H", "code 9 desc 6 GF"},
      {"game", East(), "1H X P 2H P", "4S", "code 2 | S4-13 shows S"},
      {"double of RHO's bid", East(), "1H X P 2H 3C", "X", "code 25 desc 8"},
  });
}

TEST(DblRebidInterpretation, AfterPartnersOtherAnswers) {
  Check({
      {"pass at a low level", East(), "1D X P 1S P", "P", "code 0 | tp0-16 hcp0-15"},
      {"pass higher", East(), "1D X P 1S 3D", "P", "code 0"},
      {"second take-out double", East(), "1D X P 1S 2D", "X", "code 24 desc 5 | tp0-17 hcp13-37 C4-13 D0-2 H4-13"},
      {"second take-out double after two passes", East(), "1D X 1H P 2D", "X",
       "code 24 desc 5 | tp0-17 hcp13-37 C4-13 D0-2 S4-13"},
      {"penalty double of a new suit", East(), "1D X P 1S 3H", "X", "code 25 desc 8 | H4-13"},
      {"penalty double of notrump", East(), "1D X 1NT P P", "X", "code 25 desc 8 | hcp17-37"},
      {"redouble", East(), "1D X P 1S X", "XX", "code 0 | hcp18-37"},
      {"the cheapest cue bid", East(), "1D X P 1S P", "2D", "code 9 desc 6 GF | tp22-37"},
      {"a higher cue bid", East(), "1D X P 1S P", "3D", "code 0 GF"},
      {"the cheapest notrump", East(), "1D X P 1S P", "1NT", "code 8 | hcp18-20 C2-5 D2-5 Dstop2-3 H2-4 S2-4 shows NT"},
      {"the notrump jump", East(), "1D X P 1S P", "2NT", "code 8 | hcp21-22 C2-5 D2-5 Dstop2-3 H2-4 S2-4 shows NT"},
      {"3NT", East(), "1D X P 1S P", "3NT", "code 8 | hcp23-37 C2-5 D2-5 Dstop2-3 H2-4 S2-4 shows NT"},
      {"raise after RHO's pass", East(), "1D X P 1S P", "2S", "code 3 | tp18-37 hcp16-37 S4-13 shows S"},
      // The big hand's jump raise is read as the tree makes it: an invitation from 20 total points
      // after RHO's pass (a game force from 22 before), 18-22 total points with 14-19 HCP after
      // RHO's bid (18-20 and 16-18 before).
      {"jump raise after RHO's pass", East(), "1D X P 1S P", "3S", "code 162 | tp20-37 S4-13 shows S"},
      {"game raise after RHO's pass", East(), "1D X P 1S P", "4S", "code 3 | tp19-37 hcp17-37 S4-13 shows S"},
      {"raise after RHO's bid", East(), "1D X P 1S 2D", "2S", "code 3 | tp0-17 hcp0-15 S4-13 shows S"},
      {"jump raise after RHO's bid", East(), "1D X P 1S 2D", "3S", "code 3 | tp18-22 hcp14-19 S4-13 shows S"},
      {"a new suit after partner's bid", East(), "1D X P 1S P", "2H", "code 2 | tp18-37 hcp16-37 H5-13 shows H"},
      // Opposite partner's pass with the opponents silent the tree bids the five-card suit from 11
      // HCP (read from 15 total points, at the three level 15 HCP, before).
      {"a new suit after partner's pass", East(), "1D X 1S P P", "2H", "code 2 | hcp11-37 H5-13 shows H"},
      {"a three-level suit after partner's pass", East(), "1D X 1S P P", "4C",
       "code 2 | tp17-37 hcp15-37 C5-13 shows C"},
  });
}

// Partner's answers below carry no description (a minimum of 0 total points), so that the general
// tables read the call themselves.
TEST(DblRebidInterpretation, TheGeneralTables) {
  Check({
      {"balancing: pass", West(), "1H P P X P 1S:0 P", "P", "code 0 | any"},
      {"balancing: double", West(), "1H P P X P 1S:0 P", "X", "code 24 desc 5 F | any"},
      {"balancing: 1NT", West(), "1H P P X P 1S:0 P", "1NT", "code 8 | tp16-18 hcp16-18"},
      {"balancing: 2NT", West(), "1H P P X P 1S:0 P", "2NT", "code 8 | tp19-21 hcp19-21"},
      {"balancing: 3NT", West(), "1H P P X P 1S:0 P", "3NT", "code 8 | hcp23-37"},
      {"balancing: raise", West(), "1H P P X P 1S:0 P", "2S", "code 3 | tp16-18 S4-13 shows S"},
      {"balancing: raise to three", West(), "1H P P X P 1S:0 P", "3S", "code 3 | tp19-21 S4-13 shows S"},
      {"balancing: game raise", West(), "1H P P X P 1S:0 P", "4S", "code 3 | tp22-37 S4-13 shows S"},
      {"balancing: their suit", West(), "1H P P X P 1S:0 P", "2H", "code 0 GF | tp22-37"},
      {"over their weak two the raise counts three points less",
       With({}, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}).Dealer(EAST), "1C P 1D P 2H X P 2S:0 P", "3S",
       "code 3 | tp16-18 S4-13 shows S"},
      {"balancing: a new suit forces", West(), "1H P P X P 1S:0 P", "2C", "code 2 F | tp19-37 C5-13 shows C"},
      {"redoubled and passed: a suit", West(), "1H P P X XX P P", "1S", "code 0 | S4-13 shows S"},
      {"redoubled and passed: notrump", West(), "1H P P X XX P P", "1NT", "code 0 | any"},
      {"redouble raises hearts", West(), "1S P P X P 2H:0 X", "XX", "code 3 | H4-13 shows H"},
      {"two suits before the double, RHO opened: 1NT", East(), "1C P 1D P 1H X P 1S:0 P", "1NT", "code 8 | hcp19-21"},
  });
}

// The calls that the constructive chart reads: every call once the opponents hold the last bid
// at 4H or higher, and in the general part every call once partner has shown values or has
// bid freely over the left-hand opponent's call.
TEST(DblRebidInterpretation, HandsTheConstructiveAuctionsToConstr1) {
  struct HandOver {
    const char* what;
    CaseSetup setup;
    const char* auction;
    const char* call;
  };
  const HandOver cases[] = {
      {"their game", East(), "1H X P 1S 4H", "P"},
      {"their game, doubled", East(), "1H X P 1S 4H", "X"},
      {"balancing: partner showed values", West(), "1H P P X P 2S P", "3S"},
      {"balancing: partner bid over LHO's bid", West(), "1H P P X 1S:0 2D:0 P", "2H"},
      {"two suits before the double: partner bid over LHO's bid", East(), "1C P 1D P 1H X 1S 2C:0 P", "3C"},
  };
  for (const HandOver& k : cases) {
    const CEngineCallInfo mine = InterpretByChart("DblRebid", k.setup, k.auction, k.call);
    const CEngineCallInfo theirs = InterpretByChart("Constr1", k.setup, k.auction, k.call);
    EXPECT_EQ(Described(mine), Described(theirs)) << k.what;
    EXPECT_EQ(mine.m_EngineCode, theirs.m_EngineCode) << k.what;
  }
}

}  // namespace
