/*
 * Checks the helpers a starting document relies on, and then a real desktop start. Most tests
 * build a document on the test shell, set a few fields in its game data, display data or table,
 * call one free function and compare the result. The two desktop tests use the platform's own
 * context instead, with the environment pointed at a temporary folder, so what a start writes can
 * be inspected on disk. There the document has to be destroyed before its shell.
 */
#include "document/StartupProfiles.h"

#include <gtest/gtest.h>

#include "document/Document.h"
#include "platform/Folders.h"
#include "platform/IniSettingsStore.h"
#include "table/Scoring.h"
#include "tests/document/AppTestSupport.h"

namespace {

struct StartupShell : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc = std::make_unique<CTavik15Doc>(context);
};

TEST(CardsText, ListsTheSuitFromTheAceDown) {
  StartupShell s;
  ASSERT_TRUE(s.doc->mCreateTS());
  CDeal d;
  // In suit 3, spades, the masks 4096, 256 and 1 are the ace, the ten and the two.
  for (int mask : {4096, 256, 1}) d.mAddCard(0, sCard{3, mask});
  s.doc->m_pTS->m_CurrentDeal = d;
  std::string out;
  CardsText(*s.doc, 0, 3, out);
  EXPECT_EQ(out, "S: A 10 2 ");
  // The same string is passed again and must be replaced, not appended to; a void leaves just the
  // suit label and its space.
  CardsText(*s.doc, 0, 2, out);
  EXPECT_EQ(out, "H: ");
  EXPECT_THROW(CardsText(*s.doc, 4, 0, out), std::out_of_range);
}

TEST(PlayerPicturePath, FolderBySizeAndFacesAndNameByIndex) {
  StartupShell s;
  sGuiData& g = *s.doc->m_pGuiData;
  g.m_ProgramFolder = "/prog/";
  struct Case {
    int scale, faces, index;
    bool generic;
    const char* want;
  };
  // Scales 4, 3, 2 and 1 select 1600, 1280, 1024 and 0800, and the faces choose the folder's
  // suffix. Faces 6 overrides the scale: even at 4 it leads to 0800/profiless. The indexes 15 and
  // -2 fall back to the picture of index 0, and a generic picture comes from a folder that depends
  // on neither scale nor faces.
  const Case cases[] = {
      {4, 1, 1, false, "/prog/images/1600/profiles/nerup.bmp"},
      {3, 7, 14, false, "/prog/images/1280/profilesy/velan.bmp"},
      {2, 3, 8, false, "/prog/images/1024/profiles/rusko.bmp"},
      {1, 1, 2, false, "/prog/images/0800/profiless/ezzo.bmp"},
      {1, 3, 2, false, "/prog/images/0800/profilesn/ezzo.bmp"},
      {4, 6, 3, false, "/prog/images/0800/profiless/hubo.bmp"},
      {4, 1, 0, false, "/prog/images/1600/profiles/tavik.bmp"},
      {4, 1, 15, false, "/prog/images/1600/profiles/tavik.bmp"},
      {4, 1, -2, false, "/prog/images/1600/profiles/tavik.bmp"},
      {3, 7, 5, true, "/prog/images/profiles/zorvo.bmp"},
  };
  for (const auto& c : cases) {
    g.m_CardScale = c.scale;
    g.m_CardFaces = c.faces;
    EXPECT_EQ(PlayerPicturePath(g, c.index, c.generic), c.want) << c.scale << "/" << c.faces << "/" << c.index;
  }
}

TEST(SetScoringFromGameType, MapsTheDealSource) {
  StartupShell s;
  sGameData& g = *s.doc->m_pGameData;
  g.m_UseNewDealNumbers = true;
  g.m_OldDealNumber = 55;
  // Type 0 leaves the old deal number at 55, while type 7 below clears it to 0.
  SetScoringFromGameType(g, 0);
  EXPECT_EQ(g.m_DealKind, 0);
  EXPECT_EQ(g.m_OldDealNumber, 55);
  SetScoringFromGameType(g, 7);
  EXPECT_EQ(g.m_DealKind, 11);
  EXPECT_EQ(g.m_OldDealNumber, 0);
  g.m_UseNewDealNumbers = false;
  SetScoringFromGameType(g, 9);
  EXPECT_EQ(g.m_DealKind, 1);
}

TEST(ComputeClaimScore, FromTheClaimingSidesView) {
  StartupShell s;
  // -1 stands for no score, first because there is no table and then because the table has no
  // contract.
  EXPECT_EQ(ComputeClaimScore(*s.doc, 0, 3), -1);
  ASSERT_TRUE(s.doc->mCreateTS());
  CTableSupervisor& t = *s.doc->m_pTS;
  EXPECT_EQ(ComputeClaimScore(*s.doc, 0, 3), -1);  // no contract yet
  t.m_Declarer = 0;
  t.m_ContractCall = BID(4, 3);
  t.m_Doubling = 0;
  // Nine tricks are gone, 6 + 3, so four remain to be claimed.
  t.m_TricksWon[0] = 6;
  t.m_TricksWon[1] = 3;
  // Declarer claims four more: ten tricks.
  EXPECT_EQ(ComputeClaimScore(*s.doc, 2, 4), ComputeContractScore(0, 4, 3, 10, 0, false, false));
  // A defender claims all four remaining: declarer keeps the six tricks already won.
  EXPECT_EQ(ComputeClaimScore(*s.doc, 1, 4), -ComputeContractScore(0, 4, 3, 6, 0, false, false));
  // Six tricks in a contract for ten is four down, which is a gain for the claiming defender,
  // hence the positive sign.
  EXPECT_GT(ComputeClaimScore(*s.doc, 1, 4), 0);
  t.m_Declarer = 1;  // East declares: the score is still from the claiming side's view
  t.m_TricksWon[1] = 6;
  t.m_TricksWon[0] = 3;
  // ComputeContractScore counts for North-South, so East's made contract comes out negative and is
  // negated for West, the claiming partner. The tricks are 6 + 4 = 10.
  EXPECT_EQ(ComputeClaimScore(*s.doc, 3, 4), -ComputeContractScore(1, 4, 3, 10, 0, false, false));
  EXPECT_GT(ComputeClaimScore(*s.doc, 3, 4), 0);
}

TEST(LoadStartupPairProfiles, AMissingProfileKeepsThatSidesProfile) {
  StartupShell s;
  sGameData& g = *s.doc->m_pGameData;
  // A marker value: if the missing profile replaced this side's data with something else, the 2
  // would be lost.
  g.m_PairProfiles[0].m_openingRiskiness = 2;
  // The names are written after the document was built, so it is the explicit load below that
  // picks them up.
  s.settings.mWriteString("TavikGameData", "NS Pair Profile Name", "Gone");
  s.settings.mWriteString("TavikGameData", "EW Pair Profile Name", "Acol");
  LoadStartupPairProfiles(*s.doc);
  EXPECT_EQ(g.m_PairProfiles[0].m_openingRiskiness, 2);
  EXPECT_EQ(g.m_EWPairProfileName, "Acol");
  EXPECT_EQ(s.doc->m_WorkProfileName, "Acol");
}

TEST(DesktopShell, SettingsAndFoldersLiveUnderXdg) {
  platformtest::TempFolder dir;
  platformtest::ScopedEnv config("XDG_CONFIG_HOME", dir.path() + "config");
  platformtest::ScopedEnv data("XDG_DATA_HOME", dir.path() + "data");
  platformtest::ScopedEnv program(kProgramFolderVariable, apptest::builtProgramFolder());
  // The first pass starts on empty folders and the second on what the first one left behind.
  for (int start = 0; start < 2; ++start) {
    auto shell = MakeDesktopShellContext();
    CRecordingMessages messages;
    // The recorder must be in place before the document is constructed, or messages from the
    // constructor would be missed. It is declared before the document so that it also outlives it.
    shell->m_Context.m_Messages = &messages;
    auto doc = std::make_unique<CTavik15Doc>(shell->m_Context);
    EXPECT_TRUE(messages.m_Shown.empty()) << start;
    EXPECT_EQ(doc->m_pGameData->m_UserFolder, dir.path() + "data/Vivaze Tavik 29/");
    EXPECT_EQ(doc->m_WorkProfileName, "Std Am with Strong Two Bids");
    if (start == 1) {
      EXPECT_EQ(doc->m_pGameData->m_PreferredDealer, 3);
    }
    // Nothing in the loop saves this explicitly. The second pass finds the 3 because it is stored
    // while the document and shell are torn down at the end of the first.
    doc->m_pGameData->m_PreferredDealer = 3;
  }
  EXPECT_TRUE(FileExists(dir.path() + "data/Vivaze Tavik 29/My Saved Scores/bsystem.txt"));
  EXPECT_TRUE(FileExists(dir.path() + "data/Vivaze Tavik 29/My Stats/South.txt"));
  const std::string ini = apptest::readFile(dir.path() + "config/Orvane/Vivaze Tavik 29.ini");
  EXPECT_NE(ini.find("[TavikGameData]"), std::string::npos);
  EXPECT_NE(ini.find("[TavikGuiData]"), std::string::npos);
}

TEST(DesktopShell, WithoutAHomeNothingIsWrittenAnywhere) {
  platformtest::TempFolder dir;
  platformtest::ScopedEnv home("HOME", std::nullopt);
  platformtest::ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  platformtest::ScopedEnv data("XDG_DATA_HOME", std::nullopt);
  platformtest::ScopedEnv program(kProgramFolderVariable, apptest::builtProgramFolder());
  const std::filesystem::path before = std::filesystem::current_path();
  // Working inside the temporary folder means that a file written to a relative path would land
  // there and be found by the scan below.
  std::filesystem::current_path(dir.path());
  {
    auto shell = MakeDesktopShellContext();
    CRecordingMessages messages;
    shell->m_Context.m_Messages = &messages;
    auto doc = std::make_unique<CTavik15Doc>(shell->m_Context);
    EXPECT_TRUE(doc->mStartRefused());
    // The document goes before the shell whose context it was built on, and both go before the
    // scan, so that anything written during teardown is counted too.
    doc.reset();
    shell.reset();
  }
  // Restored before the temporary folder goes away, so later tests do not run in a deleted
  // directory.
  std::filesystem::current_path(before);
  std::vector<std::string> written;
  for (auto& e : std::filesystem::recursive_directory_iterator(dir.path())) written.push_back(e.path().string());
  // The message is evaluated only on failure, so front() is not called on an empty vector.
  EXPECT_TRUE(written.empty()) << written.front();
}

}  // namespace
