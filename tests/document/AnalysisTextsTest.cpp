#include "document/AnalysisTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchTexts, ACardPhraseNamesRankSuitAndTricks) {
  EXPECT_EQ(CardPhrase(HEARTS, 1 << 10, 4, false), "Q of Hearts for 4 more tricks\n");
  EXPECT_EQ(CardPhrase(SPADES, 1 << 12, 3, false), "A of Spades for 3 more tricks\n");
  EXPECT_EQ(CardPhrase(SPADES, 1 << 12, 3, true), "A of Spade for 3 more tricks\n");
  EXPECT_EQ(CardPhrase(CLUBS, 1, 1, false), "2 of Clubs for 1 more tricks\n");
}

TEST(SearchTexts, AStoppedSearchNamesNoCard) {
  // The solver's answer of a cut-off search: suit 5, no rank.
  const sBestCard stopped;
  EXPECT_EQ(QuickSearchText(stopped, false), SearchStoppedText());
  sOptimalCards all;
  EXPECT_EQ(ElaborateSearchText(stopped, all, false), SearchStoppedText());
  sBestCard best{HEARTS, 1 << 10, 4};
  all.m_aborted = true;
  EXPECT_EQ(ElaborateSearchText(best, all, false), SearchStoppedText());
  EXPECT_EQ(CardPhrase(5, 0, 0, false), SearchStoppedText());
}

TEST(SearchTexts, ElaborateListsEveryBestCardClubsFirstAceDown) {
  const sBestCard best{HEARTS, 1 << 10, 4};
  sOptimalCards all;
  all.m_maximum = 4;
  all.m_cards.m_holdings[HEARTS] = (1 << 10) | (1 << 3);
  all.m_cards.m_holdings[CLUBS] = 1 << 12;
  EXPECT_EQ(ElaborateSearchText(best, all, false),
            "Single Best Card:\nQ of Hearts for 4 more tricks\n\nYou can make 4 more tricks with: \n"
            "\tA of Clubs\n\tQ of Hearts\n\t5 of Hearts\n");
  CFixedLenVec13<sCardTricks> each;
  each[0] = sCardTricks{CLUBS, 1 << 12, 4};
  each[1] = sCardTricks{HEARTS, 1 << 10, 4};
  const std::string full = FullSearchText(best, all, each, false);
  EXPECT_NE(full.find("\n\nA of Clubs for 4 more tricks\nQ of Hearts for 4 more tricks\n"), std::string::npos) << full;
}

TEST(ParTexts, ContractsDoublingAndDeclarers) {
  sParContractResult par;
  par.m_parCall = BID(4, SPADES);
  par.m_parDoubled = 1;
  par.m_parTricks = 9;
  par.m_parScore = -100;
  par.m_parDeclarer = 0;
  par.m_parAlternativeDeclarer = 4;
  par.m_highestMaking = sContractGroup{BID(3, NOTRUMP), 400, 0, 2};
  par.m_bestScoring = sContractGroup{BID(1, CLUBS), 90, 1, 4};
  par.m_tricks[2][4] = 9;
  auto t = ParContractTexts(par);
  EXPECT_EQ(t[2463], "4 Spades X");
  EXPECT_EQ(t[2465], "-100");
  EXPECT_EQ(t[2466], "North");
  EXPECT_EQ(t[2467], "None");
  EXPECT_EQ(t[2468], "3 Notrump");
  EXPECT_EQ(t[2470], "9") << "tricks needed by the contract";
  EXPECT_EQ(t[2471], "North/South");
  EXPECT_EQ(t[2472], "1 Club");
  EXPECT_EQ(t[2475], "East");
  EXPECT_EQ(t[2313 + 5 * 2 + 4], "9");
  par.m_parDoubled = 2;
  EXPECT_EQ(ParContractTexts(par)[2463], "4 Spades XX");
  par.m_parCall = PASS;
  par.m_parDoubled = 0;
  EXPECT_EQ(ParContractTexts(par)[2463], "Pass");
}

TEST(ParTexts, NoResultFormsNoCallText) {
  const sParContractResult none;  // every call 133 or 0, tricks -1
  auto t = ParContractTexts(none);
  EXPECT_EQ(t[2463], "No result");
  EXPECT_EQ(t[2313], "-");
}

TEST(HalfTricks, Texts) {
  const std::pair<int, const char*> cases[] = {{0, "0"}, {1, "1/2"}, {2, "1"}, {3, "1 1/2"}, {5, "2 1/2"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(HalfTrickText(v), text) << v;
}

}  // namespace
