/*
 * Covers the record that describes one interpreted call, and the texts looked up from its codes.
 * The record tests go from the default state through adding, replacing and normalising
 * alternatives to copying. The text tests compare description and announcement codes with fixed
 * strings, one of which depends on the convention card.
 */
#include "bidding/EngineCallInfo.h"

#include <gtest/gtest.h>

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

namespace {

TEST(EngineCallInfo, DefaultRecord) {
  const CEngineCallInfo r;
  EXPECT_TRUE(r.mAlternatives().empty());
  EXPECT_TRUE(r.mSecondList().empty());
  EXPECT_FALSE(r.m_Forcing);
  EXPECT_FALSE(r.m_GameForcing);
  EXPECT_EQ(r.m_Call, PASS);
  EXPECT_EQ(r.m_EngineCode, 0);
  EXPECT_EQ(r.m_Description, 0);
  EXPECT_FALSE(r.m_Alert);
  EXPECT_EQ(r.m_Announcement, 0);
}

TEST(EngineCallInfo, NormalizeGivesAtLeastOneAlternativeAndCouplesPoints) {
  CEngineCallInfo empty;
  empty.mNormalize();
  ASSERT_EQ(empty.mAlternatives().size(), 1u);
  EXPECT_EQ(empty.mAlternatives()[0], CMeaning());

  CEngineCallInfo r;
  CMeaning m;
  // The ranges are disjoint: total points stop at 10 while HCP start at 12. Normalising is
  // expected to pull both to 10-10 and to leave a conflict count of 4 on the meaning.
  m.m_TP = {5, 10};
  m.m_HCP = {12, 15};
  r.mSetMeaning(m);
  r.mNormalize();
  ASSERT_EQ(r.mAlternatives().size(), 1u);
  EXPECT_EQ(r.mAlternatives()[0].m_TP, sRange(10, 10));
  EXPECT_EQ(r.mAlternatives()[0].m_HCP, sRange(10, 10));
  EXPECT_EQ(r.mAlternatives()[0].mGetConflicts(), 4);
}

TEST(EngineCallInfo, SetMeaningKeepsTheExcludedHands) {
  CEngineCallInfo r;
  // Three alternatives and one excluded hand go in, so the sizes checked below show that
  // mSetMeaning replaces the first list and leaves the second alone.
  r.mOr(CMeaning()).mOr(CMeaning()).mOr(CMeaning()).mAddToSecondList(CMeaning());
  CMeaning m;
  m.m_HCP = {15, 17};
  r.mSetMeaning(m);
  EXPECT_EQ(r.mAlternatives().size(), 1u);
  EXPECT_EQ(r.mSecondList().size(), 1u);
}

TEST(EngineCallInfo, CopiesCarryEveryField) {
  CEngineCallInfo r;
  // The values differ from the defaults, for example 42 and 49 instead of 0, so a copy that
  // dropped one of them would fail.
  r.m_Forcing = true;
  r.m_Call = 20;
  r.m_EngineCode = 42;
  r.m_Description = 49;
  r.m_Alert = true;
  r.m_Announcement = 2;
  r.mOr(CMeaning());
  const CEngineCallInfo c(r);
  EXPECT_TRUE(c.m_Forcing);
  EXPECT_EQ(c.m_Call, 20);
  EXPECT_EQ(c.m_EngineCode, 42);
  EXPECT_EQ(c.m_Description, 49);
  EXPECT_TRUE(c.m_Alert);
  EXPECT_EQ(c.m_Announcement, 2);
  EXPECT_EQ(c.mAlternatives().size(), 1u);
}

TEST(EngineCallInfo, DescriptionTexts) {
  // The last two rows step past the highest code with a text and below zero; both are expected to
  // give an empty string.
  const struct {
    int code;
    const char* text;
  } cases[] = {{0, "Natural"},
               {42, "Weak"},
               {49, "Stayman"},
               {197, "Externally Explained"},
               {230, "Quantitative"},
               {286, "Gazzilli 2D Relay"},
               {287, ""},
               {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(DescriptionText(c.code), c.text) << c.code;
}

TEST(EngineCallInfo, AnnouncementTexts) {
  sBiddingConventions card;
  // The text for code 1 is this slot's range, "15-17", so the slot must be set before the lookups.
  card.m_aSlotValues[ConvSlot::ONE_NT_OPENING_RANGE] = ConvValue::ONE_NT_15_17;
  EXPECT_EQ(AnnouncementText(0, card), "");
  EXPECT_EQ(AnnouncementText(1, card), "15-17");
  EXPECT_EQ(AnnouncementText(2, card), "Transfer");
  EXPECT_EQ(AnnouncementText(3, card), "Could be short");
  EXPECT_EQ(AnnouncementText(4, card), "Forcing");
  EXPECT_EQ(AnnouncementText(5, card), "Semi-forcing");
}

}  // namespace
