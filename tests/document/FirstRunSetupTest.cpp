#include "document/FirstRunSetup.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "document/ConventionCardTexts.h"
#include "document/Document.h"
#include "document/Utilities.h"
#include "profile/BiddingConventionTables.h"
#include "tests/document/AppTestSupport.h"

namespace {

// Pages that give prepared answers in the order they are shown and note what was shown.
struct ScriptedPages : CFirstRunPages {
  std::deque<int> answers;
  std::vector<int> shown;
  std::vector<int> startOptions;
  std::vector<bool> backFromMulti;
  int importOffers = 0, importAnswer = 1;
  int mOfferImport(int) override {
    ++importOffers;
    return importAnswer;
  }
  int mShowPage(int page, int start, bool back) override {
    shown.push_back(page);
    startOptions.push_back(start);
    backFromMulti.push_back(back);
    if (answers.empty()) return -2;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
};

struct FirstRun : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc = std::make_unique<CTavik15Doc>(context);
  ScriptedPages pages;
  int imported = 0;
  int older = 0;
  int run(std::deque<int> answers) {
    pages.answers = std::move(answers);
    messages.m_Shown.clear();
    return RunFirstRunSetup(sFirstRunSetup{*doc->m_pGameData, doc->m_WorkProfile, doc->m_WorkProfileName, &pages,
                                           [this] { return older; }, [this](int v) { imported = v; }});
  }
  int setting(int slot) const { return doc->m_WorkProfile.m_biddingConventions.m_aSlotValues[slot]; }
  bool triedToLoad(const std::string& name) const { return shown("Error reading " + name + " profile!"); }
};

TEST(FirstRunSetup, PathsThroughTheQuestionsAndTheCardsTheyLoad) {
  struct Case {
    std::deque<int> answers;
    std::vector<int> pages;
    int end;
    const char* loaded;  // the card the path loads last ("" when it is the starting card)
    int levels;
  };
  const Case cases[] = {
      // Goren: straight to the speed page, a name without level.
      {{2, 1, 0}, {4, 6, 9}, 9, "Goren", 1},
      // Standard American with weak twos and none of the conventions.
      {{0, 0, 0, 2, 0}, {4, 10, 11, 6, 9}, 9, "Std Am with Weak Two Bids", 5},
      // All three conventions: the SAYC page, and then always the summary.
      {{0, 0, 2, 1, 0, 0}, {4, 10, 11, 12, 6, 8}, 8, "SAYC - Intermediate", 0},
      // Not weak: the 1NT question on the strong-twos card.
      {{0, 1, 1, 3, 0}, {4, 10, 13, 6, 9}, 9, "", 10},
      // Two Over One at the advanced level: the signals question.
      {{1, 2, 0, 1, 0}, {4, 5, 6, 7, 8}, 8, "Two Over One - Advanced", 0},
      // Acol, all two-level openings strong.
      {{3, 0, 0, 0, 0}, {4, 14, 16, 6, 9}, 9, "Acol (Standard English) - Basic", 0},
      // Forum D with weak twos: the level page follows.
      {{6, 1, 1, 0, 0, 0}, {4, 14, 15, 5, 6, 9}, 9, "Forum D - Basic", 0},
  };
  for (const Case& c : cases) {
    FirstRun f;
    const int end = f.run(c.answers);
    EXPECT_EQ(end, c.end) << c.pages.size();
    EXPECT_EQ(f.pages.shown, c.pages);
    if (*c.loaded) {
      EXPECT_TRUE(f.triedToLoad(c.loaded) || f.doc->m_WorkProfileName == std::string("Custom ") + c.loaded) << c.loaded;
    }
    EXPECT_EQ(f.doc->m_WorkProfile.m_levels.m_biddingLevel, c.levels);
    EXPECT_EQ(f.doc->m_WorkProfile.m_levels.m_aPlayLevelPerTrick[11], c.levels);
    const std::string name = f.doc->m_WorkProfileName;
    EXPECT_EQ(name.rfind("Custom ", 0), 0u) << name;
    EXPECT_EQ(f.doc->m_pGameData->m_NSPairProfileName, name);
    EXPECT_EQ(f.doc->m_pGameData->m_EWPairProfileName, name);
    EXPECT_TRUE(std::filesystem::exists(f.profileFolder() + name + ".kvp")) << name;
    EXPECT_TRUE(std::filesystem::exists(f.profileFolder() + name + "-ns.kvl")) << name;
    EXPECT_TRUE(std::filesystem::exists(f.profileFolder() + name + "-ew.kvl")) << name;
    EXPECT_EQ(f.doc->m_pGameData->m_PairProfiles[1].m_levels, f.doc->m_WorkProfile.m_levels);
  }
}

TEST(FirstRunSetup, ConventionsSetOnTheWay) {
  using namespace ConvValue;
  {
    // The strong-twos card with a 15-17 notrump.
    FirstRun f;
    f.run({0, 1, 1, 0, 0});
    EXPECT_EQ(f.doc->m_WorkProfileName, "Custom Std Am with Strong Two Bids");
    EXPECT_EQ(f.setting(ConvSlot::ONE_NT_OPENING_RANGE), ONE_NT_15_17);
  }
  {
    // Acol: the 1NT page starts on 12-14; the Multi page and back; then a Multi type.
    FirstRun f;
    f.run({3, 0, 3, 3, 3, 1, 0, 0, 0});
    EXPECT_EQ(f.pages.shown, (std::vector<int>{4, 14, 16, 17, 16, 17, 5, 6, 9}));
    EXPECT_EQ(f.pages.startOptions[1], 0);
    EXPECT_FALSE(f.pages.backFromMulti[2]);
    EXPECT_TRUE(f.pages.backFromMulti[4]);
  }
  {
    // Upside-down signals for Two Over One.
    FirstRun f;
    f.run({1, 0, 0, 1, 0});
    EXPECT_EQ(f.pages.shown.back(), 8);
    EXPECT_EQ(f.pages.startOptions[0], 0);
  }
  {
    // The 1NT page of the other systems starts on 16-18.
    FirstRun f;
    f.run({5, 1, 0, 0, 0});
    EXPECT_EQ(f.pages.startOptions[1], 2);
  }
}

// The card the questions end on keeps its lead and signal agreements: the shipped cards' older
// signal items stand at their first choices, and agreements rebuilt from them would lead the top
// card of every holding (the king from K 8 7 4 at notrump) and drop most signal rules. The
// upside-down answer turns the card's own attitude and count signals round and nothing else.
TEST(FirstRunSetup, TheCardKeepsItsLeadAndSignalAgreements) {
  struct Case {
    std::deque<int> answers;
    const char* card;
    bool upsideDown;
  } cases[] = {
      {{0, 0, 0, 0, 0}, "Std Am with Weak Two Bids", false},
      {{1, 0, 0, 0, 0}, "Two Over One - Basic", false},
      {{1, 0, 0, 1, 0}, "Two Over One - Basic", true},
  };
  for (const Case& c : cases) {
    FirstRun f;
    f.ownProgramFolder();
    f.run(c.answers);
    const sPairProfile finished = f.doc->m_WorkProfile;
    ASSERT_TRUE(f.doc->m_pGameData->mLoadPairProfile(c.card, 0, false)) << c.card;
    sPairProfile card = f.doc->m_WorkProfile;
    EXPECT_EQ(finished.m_aChosenUnbidOpeningLeadsAgainstNotrump, card.m_aChosenUnbidOpeningLeadsAgainstNotrump)
        << c.card;
    EXPECT_EQ(finished.m_aChosenUnbidOpeningLeadsAgainstSuit, card.m_aChosenUnbidOpeningLeadsAgainstSuit) << c.card;
    EXPECT_EQ(finished.m_aThirdHandPlay, card.m_aThirdHandPlay) << c.card;
    EXPECT_EQ(finished.m_aDiscarding, card.m_aDiscarding) << c.card;
    EXPECT_EQ(f.doc->m_pGameData->m_PairProfiles[1].m_aChosenUnbidOpeningLeadsAgainstNotrump,
              card.m_aChosenUnbidOpeningLeadsAgainstNotrump)
        << c.card;
    if (c.upsideDown) {
      card.m_signalParameters.m_cardingPartnersLead = 1;
      card.m_signalParameters.m_primaryDiscard = 2;
      card.m_signalParameters.m_cardingCountPartnersLead = card.m_signalParameters.m_cardingCountDiscard = 1;
    }
    EXPECT_EQ(finished.m_signalParameters, card.m_signalParameters) << c.card;
  }
}

// The 1NT range follows the answer; where the question is not asked (Two Over One) the answer
// stands at 16-18 and the card takes that range. Precision, never asked either, keeps its own
// card's range, which its strong 1C does not overlap (-1 below).
TEST(FirstRunSetup, TheNotrumpRangeFollowsTheAnswerAnd16To18WhenItWasNotAskedButPrecisionKeepsItsOwn) {
  using namespace ConvValue;
  struct Case {
    std::deque<int> answers;
    const char* card;  // the card the path loads
    int want;          // -1: the card's own range
  };
  const Case cases[] = {
      {{1, 0, 0, 0, 0}, "Two Over One - Basic", ONE_NT_16_18},
      {{4, 1, 0, 0, 0}, "Precision - Intermediate", -1},
      {{6, 1, 1, 0, 0, 0}, "Forum D - Basic", ONE_NT_15_17},  // asked: 15-17
      {{5, 2, 0, 0, 0}, "La Majeure Cinqui\xC3\xA8me - Basic", ONE_NT_16_18},  // asked, the page's start
  };
  for (const Case& c : cases) {
    FirstRun f;
    f.ownProgramFolder();
    ASSERT_TRUE(f.doc->m_pGameData->mLoadPairProfile(c.card, 0, false)) << c.card;
    const int own = f.setting(ConvSlot::ONE_NT_OPENING_RANGE);
    if (c.want < 0) ASSERT_NE(own, ONE_NT_16_18) << c.card << ": the case would show nothing";
    f.run(c.answers);
    EXPECT_EQ(f.doc->m_WorkProfileName, std::string("Custom ") + c.card);
    EXPECT_EQ(f.setting(ConvSlot::ONE_NT_OPENING_RANGE), c.want < 0 ? own : c.want) << c.card;
  }
}

// The level question gives three sets of conventions: the system's card with few of them, a
// decent number of everyday ones, and a lot of expert ones besides. Seen on the first run: "A lot
// of conventions" gave Two Over One's card with the Other Conventions box empty.
TEST(FirstRunSetup, TheThreeLevelsGiveThreeSetsOfConventions) {
  using namespace ConvValue;
  const struct {
    std::deque<int> answers;  // the system, then the level and the rest
    const char* system;
  } systems[] = {
      {{1}, "Two Over One"},
      {{4}, "Precision"},
      {{3, 0, 1}, "Acol (Standard English)"},  // weak twos: the level page follows
      {{0, 0, 2}, "SAYC"},                     // weak twos and all three conventions
  };
  for (const auto& sys : systems) {
    std::string others[3];
    sBiddingConventions cards[3];
    for (int level = 0; level < 3; ++level) {
      FirstRun f;
      f.ownProgramFolder();
      std::deque<int> answers = sys.answers;
      for (int a : {level, 0, 0, 0}) answers.push_back(a);
      f.run(answers);
      static const char* const kLevels[3] = {"Basic", "Intermediate", "Advanced"};
      const std::string card = std::string(sys.system) + " - " + kLevels[level];
      ASSERT_EQ(f.doc->m_WorkProfileName, "Custom " + card);
      cards[level] = f.doc->m_WorkProfile.m_biddingConventions;
      others[level] = ConventionCardSummaries(cards[level])[kSummaryOther];
    }
    auto on = [&](int level, int slot, int value) { return cards[level].m_aSlotValues[slot] == value; };
    EXPECT_NE(cards[0].m_aSlotValues, cards[1].m_aSlotValues) << sys.system;
    EXPECT_NE(cards[1].m_aSlotValues, cards[2].m_aSlotValues) << sys.system;
    // Everyday conventions from the second level on, expert ones at the third alone.
    for (int level = 1; level < 3; ++level) {
      EXPECT_TRUE(on(level, ConvSlot::JACOBY_TRANSFERS, IS_ON)) << sys.system << " " << level;
      EXPECT_TRUE(on(level, ConvSlot::NEGATIVE_DOUBLES, IS_ON)) << sys.system << " " << level;
      EXPECT_TRUE(on(level, ConvSlot::MICHAELS_CONVENTION, IS_ON)) << sys.system << " " << level;
    }
    for (int level = 0; level < 2; ++level)
      EXPECT_FALSE(on(level, ConvSlot::SUPPORT_DOUBLES, IS_ON)) << sys.system << " " << level;
    EXPECT_TRUE(on(2, ConvSlot::SUPPORT_DOUBLES, IS_ON)) << sys.system;
    EXPECT_TRUE(on(2, ConvSlot::BLACKWOOD_TYPE, RKC1430_BLACKWOOD)) << sys.system;
    EXPECT_NE(others[2], "") << sys.system;
    EXPECT_GT(others[2].size(), others[1].size()) << sys.system;
    EXPECT_GE(others[1].size(), others[0].size()) << sys.system;
  }
}

// A card that cannot be loaded leaves the card that was loaded before: the saved card is named
// after that one, not after the missing one.
TEST(FirstRunSetup, AFailedLoadNamesTheCardAfterWhatWasLoaded) {
  FirstRun f;
  const std::string program = f.ownProgramFolder();
  std::filesystem::permissions(program + "PairProfiles/Goren.kvp", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  std::filesystem::remove(program + "PairProfiles/Goren.kvp");
  EXPECT_EQ(f.run({2, 1, 0}), 9);
  EXPECT_TRUE(f.triedToLoad("Goren"));
  EXPECT_EQ(f.doc->m_WorkProfileName, "Custom Std Am with Strong Two Bids");
  EXPECT_EQ(f.doc->m_pGameData->m_NSPairProfileName, "Custom Std Am with Strong Two Bids");
  EXPECT_TRUE(std::filesystem::exists(f.profileFolder() + "Custom Std Am with Strong Two Bids.kvp"));
  EXPECT_FALSE(std::filesystem::exists(f.profileFolder() + "Custom Goren.kvp"));
}

TEST(FirstRunSetup, ClosingGivesBothSidesTheStartingCardAtTheFastestLevels) {
  for (int closeAt = 0; closeAt < 3; ++closeAt) {
    FirstRun f;
    std::deque<int> answers{1, 2, 1};
    answers.resize(closeAt);  // the next page is closed
    EXPECT_EQ(f.run(answers), -1) << closeAt;
    EXPECT_EQ(f.doc->m_WorkProfileName, "Std Am with Strong Two Bids");
    EXPECT_EQ(f.doc->m_pGameData->m_NSPairProfileName, "Std Am with Strong Two Bids");
    EXPECT_EQ(f.doc->m_pGameData->m_EWPairProfileName, "Std Am with Strong Two Bids");
    EXPECT_EQ(f.doc->m_WorkProfile.m_levels.m_biddingLevel, 0);
    EXPECT_EQ(f.doc->m_pGameData->m_PairProfiles[0].m_levels.m_openingLeadLevel, 0);
    EXPECT_FALSE(std::filesystem::exists(f.profileFolder() + "Custom Two Over One - Advanced.kvp"));
    for (const auto& e : std::filesystem::directory_iterator(f.profileFolder()))
      EXPECT_NE(e.path().filename().string().rfind("Custom", 0), 0u) << e.path();
  }
}

TEST(FirstRunSetup, AnOlderVersionIsImportedOrTheWizardRuns) {
  {
    FirstRun f;
    f.older = 28;
    f.pages.importAnswer = 0;
    EXPECT_EQ(f.run({}), 4);
    EXPECT_EQ(f.imported, 28);
    EXPECT_TRUE(f.pages.shown.empty());
  }
  {
    FirstRun f;
    f.older = 28;
    f.pages.importAnswer = -2;
    EXPECT_EQ(f.run({}), -1);
    EXPECT_EQ(f.imported, 0);
    EXPECT_TRUE(f.pages.shown.empty());
  }
  {
    FirstRun f;
    f.older = 28;
    f.pages.importAnswer = 1;
    EXPECT_EQ(f.run({2, 0, 0}), 9);
    EXPECT_EQ(f.imported, 0);
  }
}

TEST(FirstRunSetup, TheMarkerIsTakenOnce) {
  CMemorySettingsStore machine;
  EXPECT_TRUE(TakeFirstRunMarker(machine));
  EXPECT_FALSE(TakeFirstRunMarker(machine));
  CMemorySettingsStore older;
  WriteLocalMachineString(older, "SOFTWARE\\Orvane\\Vivaze Tavik 29", "Old Prefs Transferred", "YES");
  EXPECT_FALSE(TakeFirstRunMarker(older));
}

}  // namespace

// Every card the questions can choose is one of the program's shipped default profiles.
TEST(FirstRunSetup, EveryCardItLoadsIsShipped) {
  FirstRun f;
  f.ownProgramFolder();
  const std::vector<std::string> names = FirstRunProfileNames();
  EXPECT_EQ(names.size(), 21u);
  for (const std::string& name : names) {
    f.messages.m_Shown.clear();
    EXPECT_TRUE(f.doc->m_pGameData->mLoadPairProfile(name, 0, false)) << name;
    EXPECT_FALSE(f.triedToLoad(name)) << name;
  }
  // The Acol path ends on its basic card, with its own system.
  ASSERT_TRUE(f.doc->m_pGameData->mLoadPairProfile("Acol (Standard English) - Basic", 0, false));
  EXPECT_EQ(f.setting(ConvSlot::BIDDING_SYSTEM), ConvValue::ACOL);
  ASSERT_TRUE(f.doc->m_pGameData->mLoadPairProfile("Std Am with Weak Two Bids", 0, false));
  EXPECT_EQ(f.setting(ConvSlot::TWO_LEVEL_OPENINGS), ConvValue::WEAK_TWOS);
}
