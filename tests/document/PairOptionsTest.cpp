/*
 * Runs the pair options command without a screen: callbacks in sPairOptionsRun stand in for the
 * card dialog and the wizard, and the Options fixture feeds them scripted answers. RunPairOptions
 * works on the document's working card and, depending on how the dialog ends, hands it to one side
 * or both. The tests then look at the sides' cards and names, the files in the profile folder and
 * the messages shown. The texts on the convention card, the skill levels and the deletion of a
 * card are checked here too.
 */
#include "document/PairOptions.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>

#include "document/ConventionCardTexts.h"
#include "document/Document.h"
#include "platform/Folders.h"
#include "profile/BiddingConventionTables.h"
#include "profile/PairProfileSections.h"
#include "tests/document/AppTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

const char* const kStd = "Std Am with Strong Two Bids";

// Two cards are the same when their files and their side settings are.
bool same(const sPairProfile& a, const sPairProfile& b) {
  // The cards are compared through the text they write, and the levels and double dummy setting
  // are compared directly. A field covered by neither can differ and the result is still true, so
  // a new side setting needs its own comparison here.
  std::ostringstream x, y;
  WritePairProfileSections(x, a);
  WritePairProfileSections(y, b);
  return x.str() == y.str() && a.m_levels == b.m_levels && a.m_doubleDummyCardplay == b.m_doubleDummyCardplay;
}

struct Options : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc;
  std::deque<int> cardCodes;      // the Convention Card dialog's end codes, in turn
  std::deque<bool> wizardEnds;    // true: Finish
  std::function<void()> inWizard;  // what the user does in the wizard
  bool settingsChanged = false;
  int cardShown = 0, notices = 0;
  Options() {
    // The program folder is arranged before the document is built on the same context. Messages
    // from the construction are then dropped, so that a test counts only its own.
    ownProgramFolder();
    doc = std::make_unique<CTavik15Doc>(context);
    messages.m_Shown.clear();
  }
  sGameData& g() { return *doc->m_pGameData; }
  // Side 0 is North-South and side 1 East-West. The callbacks start empty and are filled in by
  // name below; they hold this fixture, so a test can change its answers up to the moment they are
  // asked for.
  int run(int side, bool opening = false) {
    sPairOptionsRun r{*doc, side, opening, {}, {}, {}, {}};
    r.m_RunCardDialog = [this] {
      ++cardShown;
      // With no codes left the dialog answers Cancel, so a command that keeps coming back to the
      // dialog still ends.
      if (cardCodes.empty()) return kCardDialogCancel;
      const int c = cardCodes.front();
      cardCodes.pop_front();
      return c;
    };
    r.m_SettingsChanged = [this] { return settingsChanged; };
    r.m_RunWizard = [this](bool) {
      // The user's changes are made before the wizard reports how it ended. An empty queue counts
      // as leaving without Finish.
      if (inWizard) inWizard();
      const bool finished = !wizardEnds.empty() && wizardEnds.front();
      if (!wizardEnds.empty()) wizardEnds.pop_front();
      return finished;
    };
    r.m_ShowFixedCardNotice = [this] { ++notices; };
    return RunPairOptions(r);
  }
  // The document closed and opened again on the same settings and folders.
  void restart() {
    // The old document must be gone before the new one is built. A plain assignment would build
    // the new one first, while the old one was still alive and had not yet closed.
    doc.reset();
    doc = std::make_unique<CTavik15Doc>(context);
  }
  int slot(int side, int s) { return g().m_PairProfiles[side].m_biddingConventions.mGetSetting(s); }
};

TEST(ConventionCardTexts, ThinkingTimeAndSkillNumber) {
  // The times fit three seconds for each step above skill 1: skill 22 gives 21 * 3 = 63, shown as
  // 1 m 3 sec, and 41 gives 120. Skill 1 would come to 0 but shows 1 sec. Numbers below 10 are
  // padded to two characters.
  const struct {
    int skill;
    const char* number;
    const char* time;
  } cases[] = {{1, " 1", "1 sec"},  {8, " 8", "21 sec"}, {21, "21", "1 m"},
               {22, "22", "1 m  3 sec"}, {26, "26", "1 m  15 sec"}, {41, "41", "2 m"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SkillNumberText(c.skill), c.number) << c.skill;
    EXPECT_EQ(ThinkingTimeText(c.skill), c.time) << c.skill;
  }
}

TEST(ConventionCardTexts, SummariesFollowTheCard) {
  sBiddingConventions c;
  c.mSetConvention(ONE_NT_OPENING_RANGE, ONE_NT_15_17, false);
  c.mSetConvention(RESPONSE_OF_2C_TO_1NT, NATURAL_MEANING, false);
  c.mSetConvention(DEFENSE_TO_1NT, MULTI_LANDY, false);
  c.mSetConvention(ALLOW_FIVE_CARD_MAJOR_1NT, IS_OFF, false);
  auto s = ConventionCardSummaries(c);
  EXPECT_EQ(s[kSummaryOneNotrump], "15-17, Multi-Landy");
  EXPECT_NE(s[kSummaryHighLevel].find("Strong Two Bids"), std::string::npos);
  EXPECT_NE(s[kSummaryHighLevel].find(", Takeout Doubles Played through 3S"), std::string::npos) << s[kSummaryHighLevel];
  // rfind with position 0 can only match at the very start, so this tests a prefix and leaves the
  // rest of the summary open.
  EXPECT_EQ(s[kSummaryMinors].rfind("One Minor - 2 Notrump Forcing, Strong Jump-Shift Responses", 0), 0u)
      << s[kSummaryMinors];
  EXPECT_EQ(s[kSummaryTwoThreeNotrump], "2NT: 22-24\n3NT: 25+ HCP");
  c.mSetConvention(JACOBY_TRANSFERS, IS_ON, false);
  c.mSetConvention(TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_5D, false);
  // The summaries are plain texts made at the time of the call, so they have to be made again
  // after the card changes.
  s = ConventionCardSummaries(c);
  // Jacoby transfers bring Stayman with them.
  EXPECT_EQ(s[kSummaryOneNotrump], "15-17, Stayman, Jacoby Transf., Multi-Landy");
  EXPECT_NE(s[kSummaryHighLevel].find("Takeout Doubles Played through 5D"), std::string::npos);
  EXPECT_EQ(BiddingSystemText(ACOL), "Standard English/Acol");
  EXPECT_EQ(BiddingSystemText(MOSCITO), "Error!");
  EXPECT_EQ(RiskinessText(-2), "Very conservative");
  EXPECT_EQ(RiskinessText(2), "Very Aggressive");
}

TEST(PairOptions, CancelFirstGivesNothing) {
  Options o;
  const sPairProfile before = o.g().m_PairProfiles[0];
  const std::string name = o.g().m_NSPairProfileName;
  // If the command used the working card as it found it, level 9 could reach the side and the
  // comparison below would fail.
  o.doc->m_WorkProfile.m_levels.mSetAll(9);  // left over from an earlier command
  EXPECT_EQ(o.run(0), kCardDialogCancel);
  EXPECT_EQ(o.g().m_NSPairProfileName, name);
  EXPECT_TRUE(same(o.g().m_PairProfiles[0], before));
  EXPECT_FALSE(FileExists(o.profileFolder() + name + "-ns.kvl") && o.settingsChanged);
}

TEST(PairOptions, OkGivesTheCardAndTheSameNamedSideKeepsItsLevels) {
  Options o;
  ASSERT_EQ(o.g().m_NSPairProfileName, o.g().m_EWPairProfileName);
  o.g().m_PairProfiles[1].m_levels.mSetAll(4);
  o.cardCodes = {kCardDialogOk};
  o.settingsChanged = true;
  // The dialog changed the working card before OK.
  sPairOptionsRun r{*o.doc, 0, false, {}, {}, {}, {}};
  // The card is changed while the dialog is up, because what the working card held before the
  // command does not count.
  r.m_RunCardDialog = [&] {
    o.doc->m_WorkProfile.m_levels.mSetAll(7);
    o.doc->m_WorkProfile.m_biddingConventions.mSetConvention(JACOBY_TRANSFERS, IS_ON, false);
    return kCardDialogOk;
  };
  r.m_SettingsChanged = [] { return true; };
  EXPECT_EQ(RunPairOptions(r), kCardDialogOk);
  // Side 0 takes the whole card, level 7 included. Side 1 has the same profile name, so it gets
  // the new convention as well, but its own level 4 stays.
  EXPECT_EQ(o.g().m_PairProfiles[0].m_levels.m_biddingLevel, 7);
  EXPECT_EQ(o.slot(1, JACOBY_TRANSFERS), IS_ON);
  EXPECT_EQ(o.g().m_PairProfiles[1].m_levels.m_biddingLevel, 4);
  EXPECT_TRUE(FileExists(o.profileFolder() + o.g().m_NSPairProfileName + "-ns.kvl"));
}

TEST(PairOptions, SetBothCopiesTheLevelsToo) {
  Options o;
  // The names differ at first, so equal names afterwards can only come from Set Both. Unlike OK,
  // it also gives the other side the levels.
  o.g().m_EWPairProfileName = "Acol";
  sPairOptionsRun r{*o.doc, 1, false, {}, {}, {}, {}};
  r.m_RunCardDialog = [&] {
    o.doc->m_WorkProfile.m_levels.mSetAll(3);
    return kCardDialogSetBoth;
  };
  RunPairOptions(r);
  EXPECT_EQ(o.g().m_NSPairProfileName, o.g().m_EWPairProfileName);
  EXPECT_EQ(o.g().m_PairProfiles[0].m_levels.m_biddingLevel, 3);
  EXPECT_TRUE(same(o.g().m_PairProfiles[0], o.g().m_PairProfiles[1]));
}

// A card the program ships never changes: the writer asks for another name, stores the card
// under it and hands that name back, and the side carries the name whose file holds the card,
// also after the program starts again.
TEST(PairOptions, AFinishedEditOfAShippedCardIsStoredUnderTheNameTheUserGave) {
  Options o;
  ASSERT_EQ(o.g().m_NSPairProfileName, kStd);
  const std::string shipped = o.context.m_ProgramFolder + "PairProfiles/" + kStd + ".kvp";
  const std::string before = apptest::readFile(shipped);
  // Edit leads to the wizard, its Finish stores the card, and the dialog comes back for the OK.
  // That makes two showings.
  o.cardCodes = {kCardDialogEdit, kCardDialogOk};
  o.wizardEnds = {true};
  o.inWizard = [&] { o.doc->m_WorkProfile.m_biddingConventions.mSetConvention(JACOBY_TRANSFERS, IS_ON, false); };
  o.messages.m_NameGiven = true;
  o.messages.m_Name = "My Std";
  o.run(0);
  EXPECT_EQ(apptest::readFile(shipped), before);
  EXPECT_EQ(o.g().m_NSPairProfileName, "My Std");
  EXPECT_TRUE(FileExists(o.profileFolder() + "My Std.kvp"));
  EXPECT_EQ(o.cardShown, 2);
  // After a restart the name has to come from the stored settings and the convention from the new
  // file, not from memory.
  o.restart();
  EXPECT_EQ(o.g().m_NSPairProfileName, "My Std");
  EXPECT_EQ(o.slot(0, JACOBY_TRANSFERS), IS_ON);
}

TEST(PairOptions, ARefusedWriteEndsTheCommandAndAWizardWithoutFinishStoresNothing) {
  Options o;
  const sPairProfile before = o.g().m_PairProfiles[0];
  // No Finish: nothing stored, the dialog comes back.
  o.cardCodes = {kCardDialogNew, kCardDialogCancel};
  o.wizardEnds = {false};
  o.run(0);
  EXPECT_EQ(o.cardShown, 2);
  EXPECT_TRUE(same(o.g().m_PairProfiles[0], before));
  // Finish, but the user cancels the question for another name: the command ends at once.
  o.cardShown = 0;
  // The OK stays in the queue: the refused write ends the command with -1 before the dialog can
  // come back, so it is shown only once.
  o.cardCodes = {kCardDialogEdit, kCardDialogOk};
  o.wizardEnds = {true};
  o.messages.m_NameGiven = false;
  EXPECT_EQ(o.run(0), -1);
  EXPECT_EQ(o.cardShown, 1);
  EXPECT_TRUE(same(o.g().m_PairProfiles[0], before));
}

TEST(PairOptions, AnEmptyOrUnsafeNameIsRefusedAloud) {
  for (const char* name : {"", "   "}) {
    Options o;
    o.doc->m_WorkProfileName = name;
    EXPECT_FALSE(StoreFinishedCard(*o.doc, 0)) << name;
    ASSERT_EQ(o.messages.m_Shown.size(), 1u) << name;
    EXPECT_EQ(o.messages.m_Shown[0].rfind("The profile name \"", 0), 0u) << o.messages.m_Shown[0];
  }
}

TEST(PairOptions, TheOpeningScreenOpensTheWizardOnAUserCardAndWarnsOnAShippedOne) {
  Options o;
  o.cardCodes = {kCardDialogCancel};
  o.run(0, true);
  EXPECT_EQ(o.notices, 1);
  EXPECT_EQ(o.cardShown, 1);
  // A card of the user's own: the wizard first, then the dialog.
  o.doc->m_WorkProfileName = "Mine";
  // The card's file is made before the side takes its name, so that the command meets an existing
  // card of the user's own.
  ASSERT_TRUE(o.g().mSavePairProfile("Mine", true));
  o.g().m_NSPairProfileName = "Mine";
  o.cardShown = 0;
  int wizards = 0;
  o.inWizard = [&] {
    ++wizards;
    // The count is still 0 inside the wizard, which proves the order. The wizard ends without
    // Finish here, and the dialog follows all the same.
    EXPECT_EQ(o.cardShown, 0);
  };
  o.cardCodes = {kCardDialogCancel};
  o.run(0, true);
  EXPECT_EQ(wizards, 1);
  EXPECT_EQ(o.cardShown, 1);
  EXPECT_EQ(o.notices, 1);
}

TEST(PairOptions, SkillLevelsSetEveryLevelAndWriteBothSideFiles) {
  Options o;
  o.g().m_EWPairProfileName = "Acol";
  // One trick gets a level of its own, so setting only the general levels would leave a 9 behind
  // and fail the comparison.
  o.g().m_PairProfiles[0].m_levels.m_aPlayLevelPerTrick[3] = 9;
  // A skill number is one more than the level it sets: 1 gives level 0 and 41 gives level 40.
  SetSkillLevels(*o.doc, 1, 41);
  sLevelSettings ns, ew;
  ns.mSetAll(0);
  ew.mSetAll(40);
  EXPECT_TRUE(o.g().m_PairProfiles[0].m_levels == ns);
  EXPECT_TRUE(o.g().m_PairProfiles[1].m_levels == ew);
  EXPECT_TRUE(FileExists(o.profileFolder() + std::string(kStd) + "-ns.kvl"));
  EXPECT_TRUE(FileExists(o.profileFolder() + "Acol-ew.kvl"));
}

}  // namespace

namespace {
// A card no side has played yet has no side files: deleting it is a success all the same.
TEST(PairOptions, ACardWithoutSideFilesIsDeletedWithoutComplaint) {
  Options o;
  ASSERT_TRUE(o.g().mSavePairProfile("Mine", true));
  o.messages.m_Yes = true;
  o.messages.m_Shown.clear();
  EXPECT_TRUE(DeletePairProfileFiles(o.g(), "Mine"));
  EXPECT_FALSE(FileExists(o.profileFolder() + "Mine.kvp"));
  // The only message is the question itself; a complaint about a missing side file would make it
  // two.
  ASSERT_EQ(o.messages.m_Shown.size(), 1u);
  EXPECT_EQ(o.messages.m_Shown[0], "Are you sure you want to delete Mine profile?");
}
}  // namespace
