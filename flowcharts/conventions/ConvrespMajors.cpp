// The Flannery 2D opening (the responder's answer and the opener's rebid) and Drury and
// Reverse Drury (the opener's answer to the passed hand's 2C and the 2C bidder's next call).

#include "flowcharts/competitive/CompetitiveContext.h"
#include "flowcharts/conventions/ConvrespTree.h"

using competitive::B;
using competitive::IsBid;
using competitive::StrainOf;

namespace convresp {
namespace {

using C = ConvrespCompute;


// ---- Flannery: the responder -----------------------------------------------------------------

bool FlanneryNotrumpHand(C& c) { return c.m_hcp >= 14 && c.Len(SPADES) <= 3 && c.Len(HEARTS) <= 2; }
bool FlanneryMajorFitFound(C& c) { return c.Fit(HEARTS) >= 8 || c.Fit(SPADES) >= 8; }
bool FlanneryStrong(C& c) { return c.m_totalPoints >= 17; }

// The order by strength is not the order of the bids: 35 and 36 give 5NT, above 6NT, because the
// opener may pass 6NT but always goes on over 5NT, to 6NT or 7NT. So 35 points are sure of a small
// slam and still look for the grand.
TCall FlanneryNotrump(C& c) {
  const int h = c.m_combinedHcp.min;
  if (h <= 30) return B(3, NOTRUMP);
  if (h <= 32) return B(4, NOTRUMP);
  if (h <= 34) return B(6, NOTRUMP);
  if (h <= 36) return B(5, NOTRUMP);
  return B(7, NOTRUMP);
}

TCall FlanneryMajorFit(C& c) {
  // The strict comparison gives equal fits to spades.
  const int major = c.Fit(HEARTS) > c.Fit(SPADES) ? HEARTS : SPADES;
  const int tp = c.m_totalPoints;
  // Fewer than 10 points stop at two, 10 to 12 invite at three, and 13 or more bid game. Hands of
  // 17 and up have left the chart through FlanneryStrong for 2NT.
  const int level = tp < 10 ? 2 : tp <= 12 ? 3 : 4;
  if (level == 4) {
    // Two strains below the major gives the transfer, 4C for hearts and 4D for spades, which makes
    // the opener declarer.
    const TCall transfer = B(4, major - 2);
    // If an opponent's bid has made the transfer illegal, control drops out of the block and four
    // of the major is bid directly.
    if (transfer >= c.m_lowestLegalBid) {
      // These holdings gain when the opening lead comes round to them: a king without ace or
      // queen, ace-queen without king, or ace-jack without king and queen.
      const auto wantsLeadProtected = [&](int s) {
        const bool a = c.Has(s, ACE), k = c.Has(s, KING), q = c.Has(s, QUEEN), j = c.Has(s, JACK);
        return (k && !a && !q) || (a && q && !k) || (a && j && !k && !q);
      };
      // One such side suit is enough to bid the major myself and keep the lead running up to this
      // hand; the trump suit is skipped.
      for (int s = CLUBS; s <= SPADES; ++s)
        if (s != major && wantsLeadProtected(s)) return B(4, major);
      return transfer;
    }
  }
  return B(level, major);
}

TCall FlanneryPreference(C& c) {
  if (c.Len(DIAMONDS) >= 6 && c.Len(SPADES) <= 3 && c.Len(HEARTS) <= 2) return PASS;
  // A tie goes to hearts, the opener's longer major: two cards in each make seven hearts but only
  // six spades.
  return c.Len(HEARTS) >= c.Len(SPADES) ? B(2, HEARTS) : B(2, SPADES);
}

// ---- Flannery: the opener --------------------------------------------------------------------

bool AskedWith2NT(C& c) { return c.m_call2 == B(2, NOTRUMP); }
// The opener's four minor cards lie 3-1, 4-0 or 2-2, so when this test and the next both fail only
// 2-2 is left, and the chart then divides that by strength.
bool ThreeCardMinor(C& c) { return c.Len(CLUBS) == 3 || c.Len(DIAMONDS) == 3; }
bool FourCardMinor(C& c) { return c.Len(CLUBS) == 4 || c.Len(DIAMONDS) == 4; }
bool MinimumFlannery(C& c) { return c.m_hcp <= 12; }
bool PartnerBidNotrump(C& c) { return IsBid(c.m_call2) && StrainOf(c.m_call2) == NOTRUMP; }
bool PartnerSignedOff(C& c) {
  const TCall p = c.m_call2;
  return p == B(2, HEARTS) || p == B(2, SPADES) || p == B(4, HEARTS) || p == B(4, SPADES);
}
// This follows the sign-off test, which has already taken 2H, 2S, 4H and 4S, so each of partner's
// calls meets just one of these tests.
bool PartnerTransferred(C& c) { return c.m_call2 == B(4, CLUBS) || c.m_call2 == B(4, DIAMONDS); }
bool PartnerInvited(C& c) { return c.m_call2 == B(3, HEARTS) || c.m_call2 == B(3, SPADES); }

// Diamonds need no test of their own, because the chart comes here only after ThreeCardMinor has
// found three cards in one minor. FlanneryFourMinor leans on FourCardMinor in the same way.
TCall FlanneryThreeMinor(C& c) { return c.Len(CLUBS) == 3 ? B(3, CLUBS) : B(3, DIAMONDS); }
TCall FlanneryFourMinor(C& c) { return c.Len(CLUBS) == 4 ? B(4, CLUBS) : B(4, DIAMONDS); }
// 3NT promises at least a jack in both minors, since the mask keeps only the four top honours;
// with one minor lacking them the same strength is shown by 3S.
TCall FlanneryRebid2NTStrong(C& c) {
  const auto jackOrBetter = [&](int s) { return (c.m_holdings[s] & (ACE | KING | QUEEN | JACK)) != 0; };
  return jackOrBetter(CLUBS) && jackOrBetter(DIAMONDS) ? B(3, NOTRUMP) : B(3, SPADES);
}
// Two strains up completes the transfer: 4C becomes 4H and 4D becomes 4S.
TCall FlanneryRebidPuppet(C& c) { return c.m_call2 + 2; }
// Sixteen is one level in the call numbering, so 3H becomes 4H and 3S becomes 4S.
TCall FlanneryRebidInvite(C& c) { return c.m_totalPoints >= 16 ? c.m_call2 + 16 : PASS; }
TCall FlanneryRebidNotrump(C& c) {
  const TCall p = c.m_call2;
  if (p == B(6, NOTRUMP)) return c.m_hcp >= 15 ? B(7, NOTRUMP) : PASS;
  if (p == B(4, NOTRUMP)) return c.m_hcp >= 13 ? B(6, NOTRUMP) : PASS;
  // Over 5NT there is no pass: partner has already counted enough for six, and 13 points decide
  // for seven.
  if (p == B(5, NOTRUMP)) return c.m_hcp >= 13 ? B(7, NOTRUMP) : B(6, NOTRUMP);
  return PASS;
}

// ---- Drury: the opener -----------------------------------------------------------------------

bool RhoCalled(C& c) { return c.m_call1 != PASS; }
// Used only after an opponent's call over 2C: 13 points pass, while 14 go to the opener's-rebid
// chart, the same chart AnswerToDrury reads such calls with.
bool Below14(C& c) { return c.m_totalPoints < 14; }
// This and AtLeast14 cut at the same point in opposite directions, so 2D is weak in Drury and
// strong in Reverse Drury. The hands that fail either test share SuitDruryResponse.
bool AtMost13(C& c) { return c.m_totalPoints <= 13; }
bool AtLeast14(C& c) { return c.m_totalPoints >= 14; }
// Four hearts are shown before spades are repeated, so that a 4-4 heart fit is not lost.
bool SpadesWithFourHearts(C& c) { return c.m_call4 == B(1, SPADES) && c.Len(HEARTS) >= 4; }
TCall SuitDruryRebidMajor(C& c) { return c.m_call4 + 16; }

// ---- Drury: the 2C bidder --------------------------------------------------------------------

int OpeningMajor(const C& c) { return StrainOf(c.m_call6); }
bool Answered2D(C& c) { return c.m_call2 == B(2, DIAMONDS); }
// Both conditions are needed for 3C: with three cards in the opened major the fit comes first, and
// with shorter clubs the hand still returns to the major.
bool ShortWithClubs(C& c) { return c.Len(OpeningMajor(c)) < 3 && c.Len(CLUBS) >= 6; }
bool BothMajorsShown(C& c) { return c.m_call6 == B(1, SPADES) && c.m_call2 == B(2, HEARTS); }
// The heart limit is four here, not three, because partner's second suit promises only four cards.
bool ShortBothWithClubs(C& c) { return c.Len(SPADES) < 3 && c.Len(HEARTS) < 4 && c.Len(CLUBS) >= 6; }

TCall TwoOfTheOpening(C& c) { return c.m_call6 + 16; }
// Eleven points stop at three and twelve bid game, the same boundary RebidAfterDrury reads back.
TCall RaiseByStrength(const C& c, int major) { return B(c.m_totalPoints <= 11 ? 3 : 4, major); }
TCall DruryRebidSupportEitherMajor(C& c) {
  // Hearts must be strictly longer: three spades and four hearts choose hearts, 4-4 chooses
  // spades.
  return RaiseByStrength(c, c.Len(HEARTS) > c.Len(SPADES) ? HEARTS : SPADES);
}
TCall DruryRebidSupportOneMajor(C& c) { return RaiseByStrength(c, OpeningMajor(c)); }
TCall ReverseDruryRebid2DSupport(C& c) {
  // With exactly three spades the 2H bid offers a second possible fit; with four spades that fit
  // is already good and the hand goes on to the tests below.
  if (c.m_call6 == B(1, SPADES) && c.Len(SPADES) == 3 && c.Len(HEARTS) >= 4) return B(2, HEARTS);
  if (c.m_totalPoints <= 11) return c.m_call6 + 16;
  // Adding 32 raises the opening by two levels, 1S to 3S, which keeps four-card support apart from
  // the 2NT below.
  if (c.Len(OpeningMajor(c)) >= 4) return c.m_call6 + 32;
  return B(2, NOTRUMP);
}
// Passing plays partner's 2H when hearts are longer; equal length goes back to spades, the suit
// opened first.
TCall ReverseDruryRebidSupportEitherMajor(C& c) { return c.Len(HEARTS) > c.Len(SPADES) ? PASS : B(2, SPADES); }

// clang-format off
constexpr ChartNode<C> kMajors[] = {
  {"FlanneryResponse",                    kDecision, FlanneryNotrumpHand,   "FlanneryNotrump",                    "FlanneryCheckFit"},
  {"FlanneryCheckFit",                    kDecision, FlanneryMajorFitFound, "FlanneryCheckStrong",                "FlanneryPreference"},
  {"FlanneryCheckStrong",                 kDecision, FlanneryStrong,        "2NT",                                "FlanneryMajorFit"},
  {"FlanneryNotrump",                     kLeaf,     FlanneryNotrump},
  {"FlanneryMajorFit",                    kLeaf,     FlanneryMajorFit},
  {"FlanneryPreference",                  kLeaf,     FlanneryPreference},
  {"FlanneryRebid",                       kDecision, AskedWith2NT,          "FlanneryRebid2NT",                   "FlanneryRebidCheckNotrump"},
  {"FlanneryRebid2NT",                    kDecision, ThreeCardMinor,        "FlanneryThreeMinor",                 "FlanneryRebid2NT2"},
  {"FlanneryRebid2NT2",                   kDecision, FourCardMinor,         "FlanneryFourMinor",                  "FlanneryRebid2NT3"},
  {"FlanneryRebid2NT3",                   kDecision, MinimumFlannery,       "3H",                                 "FlanneryRebid2NTStrong"},
  {"FlanneryRebidCheckNotrump",           kDecision, PartnerBidNotrump,     "FlanneryRebidNotrump",               "FlanneryRebidCheckSignOff"},
  {"FlanneryRebidCheckSignOff",           kDecision, PartnerSignedOff,      "Pass",                               "FlanneryRebidCheckTransfer"},
  {"FlanneryRebidCheckTransfer",          kDecision, PartnerTransferred,    "FlanneryRebidPuppet",                "FlanneryRebidCheckThreeMajor"},
  {"FlanneryRebidCheckThreeMajor",        kDecision, PartnerInvited,        "FlanneryRebidInvite",                "Pass"},
  {"FlanneryThreeMinor",                  kLeaf,     FlanneryThreeMinor},
  {"FlanneryFourMinor",                   kLeaf,     FlanneryFourMinor},
  {"FlanneryRebid2NTStrong",              kLeaf,     FlanneryRebid2NTStrong},
  {"FlanneryRebidPuppet",                 kLeaf,     FlanneryRebidPuppet},
  {"FlanneryRebidInvite",                 kLeaf,     FlanneryRebidInvite},
  {"FlanneryRebidNotrump",                kLeaf,     FlanneryRebidNotrump},
  {"DruryResponse",                       kDecision, RhoCalled,             "DruryResponseDisturbed",             "PureDruryResponse"},
  {"ReverseDruryResponse",                kDecision, RhoCalled,             "DruryResponseDisturbed",             "PureReverseDruryResponse"},
  {"DruryResponseDisturbed",              kDecision, Below14,               "Pass",                               "SwitchToOpenersRebid"},
  {"PureDruryResponse",                   kDecision, AtMost13,              "2D",                                 "SuitDruryResponse"},
  {"PureReverseDruryResponse",            kDecision, AtLeast14,             "2D",                                 "SuitDruryResponse"},
  {"SuitDruryResponse",                   kDecision, SpadesWithFourHearts,  "2H",                                 "SuitDruryRebidMajor"},
  {"SuitDruryRebidMajor",                 kLeaf,     SuitDruryRebidMajor},
  {"SwitchToOpenersRebid",                kSwitch,   "OpenRbd"},
  {"DruryRebid",                          kDecision, Answered2D,            "DruryRebid2D",                       "DruryRebidMajor"},
  {"DruryRebid2D",                        kDecision, ShortWithClubs,        "3C",                                 "DruryRebid2DSupport"},
  {"DruryRebidMajor",                     kDecision, BothMajorsShown,       "DruryRebidPartnerBothMajors",        "DruryRebidPartnerOneMajor"},
  {"DruryRebidPartnerBothMajors",         kDecision, ShortBothWithClubs,    "3C",                                 "DruryRebidSupportEitherMajor"},
  {"DruryRebidPartnerOneMajor",           kDecision, ShortWithClubs,        "3C",                                 "DruryRebidSupportOneMajor"},
  {"ReverseDruryRebid",                   kDecision, Answered2D,            "ReverseDruryRebid2D",                "ReverseDruryRebidMajor"},
  {"ReverseDruryRebid2D",                 kDecision, ShortWithClubs,        "3C",                                 "ReverseDruryRebid2DSupport"},
  {"ReverseDruryRebidMajor",              kDecision, BothMajorsShown,       "ReverseDruryRebidPartnerBothMajors", "ReverseDruryRebidPartnerOneMajor"},
  {"ReverseDruryRebidPartnerBothMajors",  kDecision, ShortBothWithClubs,    "3C",                                 "ReverseDruryRebidSupportEitherMajor"},
  {"ReverseDruryRebidPartnerOneMajor",    kDecision, ShortWithClubs,        "3C",                                 "ReverseDruryRebidSupportOneMajor"},
  {"DruryRebid2DSupport",                 kLeaf,     TwoOfTheOpening},
  {"DruryRebidSupportEitherMajor",        kLeaf,     DruryRebidSupportEitherMajor},
  {"DruryRebidSupportOneMajor",           kLeaf,     DruryRebidSupportOneMajor},
  {"ReverseDruryRebid2DSupport",          kLeaf,     ReverseDruryRebid2DSupport},
  {"ReverseDruryRebidSupportEitherMajor", kLeaf,     ReverseDruryRebidSupportEitherMajor},
  {"ReverseDruryRebidSupportOneMajor",    kLeaf,     TwoOfTheOpening},
};
// clang-format on

}  // namespace

// The names at the end of a decision row are other rows or plain calls such as 2NT or Pass, so
// renaming a row means changing each row that points to it. The switch row instead leaves for the
// OpenRbd chart.
Rows MajorRows() { return kMajors; }

}  // namespace convresp
