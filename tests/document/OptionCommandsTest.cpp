/*
 * Runs the option commands against whole documents and checks their effect on the game and display
 * records, on the files and on the messages shown. An Options object owns one document in its own
 * temporary folder; tests that need to prove something came from a file save with one object and
 * load with a second, fresh one. The round trip test walks the settings tables themselves, so a
 * row added there is covered without a change here. The last tests cover starting a game from a
 * saved score and the calls a timer makes to an online table, the latter through a counting stub.
 */
#include "document/OptionCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "document/Document.h"
#include "document/SettingsTable.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "platform/Folders.h"
#include "profile/BiddingConventionTables.h"
#include "table/ScoreRecords.h"
#include "tests/document/AppTestSupport.h"
#include "tests/document/KillDuringSave.h"

namespace {

// Test base with a document of its own. g() and gui() return references to the document's records,
// so a value set through them is what the next command sees.
struct Options : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc;
  Options() {
    ownProgramFolder();
    doc = std::make_unique<CTavik15Doc>(context);
    // Drops whatever was shown while the document was made, so later checks of the messages
    // concern the command under test alone.
    messages.m_Shown.clear();
  }
  sGameData& g() { return *doc->m_pGameData; }
  sGuiData& gui() { return *doc->m_pGuiData; }
  std::string path(const char* name = "set.opt") const { return dir.path() + name; }
};

// A value of the row that is not its default: the other end of its range, another card name.
template <class R>
void setOtherValue(const sSetting<R>& row, R& r, int& textRows) {
  // The counter is shared by the calls, so the first text row gets one card name and later ones
  // the other. With different names for the two sides, a load that swapped or repeated them would
  // be noticed.
  if (row.m_Kind == SETTING_TEXT) {
    row.m_Field.mSetText(r, textRows++ == 0 ? "Acol" : "Forum D");
    return;
  }
  if (row.m_Kind == SETTING_FLAG) {
    row.m_Field.mSet(r, row.m_Default != 0 ? 0 : 1);
    return;
  }
  // A range whose default is its maximum is set to its minimum, and any other to its maximum, so
  // the value differs from the default as long as the range has more than one value.
  row.m_Field.mSet(r, row.m_Default == row.m_Max ? row.m_Min : row.m_Max);
}

// Turns a value of any kind into text, so that numbers, flags and names can share one map and one
// comparison.
template <class R>
std::string valueOf(const sSetting<R>& row, const R& r) {
  return row.m_Kind == SETTING_TEXT ? row.m_Field.mText(r) : std::to_string(row.m_Field.mGet(r));
}

template <class R>
std::string defaultOf(const sSetting<R>& row) {
  // For a text row the default is the number of a string resource, not the text itself, so it has
  // to be loaded before it can be compared.
  return row.m_Kind == SETTING_TEXT ? LoadResourceString(static_cast<unsigned>(row.m_Default))
                                    : std::to_string(row.m_Default);
}

// Every row of both tables: what an option set holds comes back, and the reset puts every reset
// row to its default.
TEST(OptionCommands, AnOptionSetSavedLoadedAndResetRoundTripsEverySettingOfTheTables) {
  Options s;
  // One counter serves both tables, so the change of card name carries on from the first table to
  // the second.
  int textRows = 0;
  std::map<unsigned, std::string> game, gui;
  for (const auto& row : GameSettings().m_Rows)
    if (row.mIsUsed(SETTING_IN_OPTION_SET)) setOtherValue(row, s.g(), textRows);
  for (const auto& row : GuiSettings().m_Rows)
    if (row.mIsUsed(SETTING_IN_OPTION_SET)) setOtherValue(row, s.gui(), textRows);
  // The values are read in a second pass, after both tables have been set, so the maps hold the
  // state that is saved even if setting one row affected another.
  for (const auto& row : GameSettings().m_Rows)
    if (row.mIsUsed(SETTING_IN_OPTION_SET)) game[row.m_KeyId] = valueOf(row, s.g());
  for (const auto& row : GuiSettings().m_Rows)
    if (row.mIsUsed(SETTING_IN_OPTION_SET)) gui[row.m_KeyId] = valueOf(row, s.gui());
  ASSERT_TRUE(SaveOptionSet(*s.doc, s.path()));

  // A fresh document holds none of the values set above, so what is found in it afterwards came
  // from the file.
  Options t;
  ASSERT_TRUE(LoadOptionSet(*t.doc, s.path()));
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(t.messages.m_Shown.empty()) << t.messages.m_Shown.front();
  for (const auto& row : GameSettings().m_Rows) {
    if (!row.mIsUsed(SETTING_IN_OPTION_SET)) continue;
    EXPECT_EQ(valueOf(row, t.g()), game[row.m_KeyId]) << "game " << row.m_Comment;
    // Guards the test itself: a row still at its default would pass the line above even if the
    // load had skipped it.
    EXPECT_NE(game[row.m_KeyId], defaultOf(row)) << "game " << row.m_Comment << ": the case shows nothing";
  }
  for (const auto& row : GuiSettings().m_Rows) {
    if (!row.mIsUsed(SETTING_IN_OPTION_SET)) continue;
    EXPECT_EQ(valueOf(row, t.gui()), gui[row.m_KeyId]) << "display " << row.m_Comment;
  }
  // The cards of the names were loaded for both partnerships.
  EXPECT_EQ(t.g().m_PairProfiles[0].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM], ConvValue::ACOL);
  EXPECT_EQ(t.g().m_PairProfiles[1].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM],
            ConvValue::FORUM_D);

  // The document now holds the changed values from the file, so the reset has something to undo.
  // Rows are chosen by SETTING_RESET this time, a mark separate from the one for option sets.
  ResetFactorySettings(*t.doc);
  for (const auto& row : GameSettings().m_Rows)
    if (row.mIsUsed(SETTING_RESET)) EXPECT_EQ(valueOf(row, t.g()), defaultOf(row)) << "game " << row.m_KeyId;
  for (const auto& row : GuiSettings().m_Rows)
    if (row.mIsUsed(SETTING_RESET)) EXPECT_EQ(valueOf(row, t.gui()), defaultOf(row)) << "display " << row.m_KeyId;
}

// Killed at any moment, a save leaves the old option set or the new one, each with both its
// sections, and either loads.
TEST(OptionCommands, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  Options s;
  // Two option sets that differ in both sections.
  std::string texts[2];
  // Each set changes one game value and one display value together, so a file with sections from
  // two saves would equal neither text.
  for (int k = 0; k < 2; ++k) {
    s.g().m_PreferredDealer = k;
    s.gui().m_Delay = 1000 + k;
    ASSERT_TRUE(SaveOptionSet(*s.doc, s.path(k == 0 ? "a.opt" : "b.opt")));
    ASSERT_TRUE(ReadWholeFile(s.path(k == 0 ? "a.opt" : "b.opt"), texts[k]));
  }
  // Equal texts would make the old and the new file impossible to tell apart.
  ASSERT_NE(texts[0], texts[1]);
  // The file has to be whole before the first child starts, since a check may find it not yet
  // replaced.
  ASSERT_TRUE(WriteFileAtomically(s.path(), texts[0]));
  int seen[2] = {0, 0};
  Options t;
  // The child works on its own copy of `s` after the fork, so the changes made there do not reach
  // this process. Save i writes set (i + 1) % 2, so the contents alternate from one save to the
  // next.
  killtest::KillDuringSaves(
      30, 6201,
      [&](int i) {
        s.g().m_PreferredDealer = (i + 1) % 2;
        s.gui().m_Delay = 1000 + (i + 1) % 2;
        SaveOptionSet(*s.doc, s.path());
      },
      [&](int round) {
        std::string now;
        ASSERT_TRUE(ReadWholeFile(s.path(), now)) << round;
        // The whole text must match one of the two sets, which is stricter than a successful load:
        // a partly written file could still load.
        ASSERT_TRUE(now == texts[0] || now == texts[1]) << "round " << round << ":\n" << now;
        ++seen[now == texts[1] ? 1 : 0];
        // Loads into a separate document that is reused from round to round; the delay must follow
        // the file each time, 1000 for the first set and 1001 for the second.
        ASSERT_TRUE(LoadOptionSet(*t.doc, s.path())) << round;
        EXPECT_EQ(t.gui().m_Delay, now == texts[1] ? 1001 : 1000) << round;
      });
  // The kills fell on both sides of a replacement.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST(OptionCommands, AMissingCardKeepsItsSideAndTheRestStillLoads) {
  Options s;
  // The option set stores the card's name, so the save succeeds and the missing card is met only
  // on loading.
  s.g().m_NSPairProfileName = "No Such Card";
  s.g().m_EWPairProfileName = "Forum D";
  s.gui().m_HintDisplay = 2;
  ASSERT_TRUE(SaveOptionSet(*s.doc, s.path()));

  Options t;
  // A copy taken before the load, because the side whose card is missing must keep exactly these
  // conventions.
  const sPairProfile nsBefore = t.g().m_PairProfiles[0];
  ASSERT_TRUE(LoadOptionSet(*t.doc, s.path()));
  EXPECT_TRUE(t.shown("Error reading No Such Card profile!"));
  EXPECT_EQ(t.g().m_PairProfiles[0].m_biddingConventions.m_aSlotValues,
            nsBefore.m_biddingConventions.m_aSlotValues);
  EXPECT_EQ(t.g().m_PairProfiles[1].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM],
            ConvValue::FORUM_D);
  EXPECT_EQ(t.gui().m_HintDisplay, 2);

  // An unreadable file: the factory settings are due.
  WriteFileAtomically(t.path("bad.opt"), "not an option set\n");
  // A file that is no option set gives false, unlike a missing card, which gives a message and
  // true.
  EXPECT_FALSE(LoadOptionSet(*t.doc, t.path("bad.opt")));
}

TEST(OptionCommands, TheResetGivesBothSidesTheDefaultCardAtTheLowestLevels) {
  Options s;
  s.g().m_NSPairProfileName = "Acol";
  // Levels, names and display values start away from their defaults, so the zeros and names
  // expected below are the work of the reset.
  s.g().m_PairProfiles[1].m_levels.mSetAll(7);
  s.gui().m_Delay = 2000;
  s.gui().m_CardFaces = 7;
  ResetFactorySettings(*s.doc);
  EXPECT_EQ(s.g().m_NSPairProfileName, "Std Am with Strong Two Bids");
  EXPECT_EQ(s.g().m_EWPairProfileName, "Std Am with Strong Two Bids");
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(s.g().m_PairProfiles[side].m_levels.m_biddingLevel, 0);
    EXPECT_EQ(s.g().m_PairProfiles[side].m_levels.m_aPlayLevelPerTrick[11], 0);
    EXPECT_FALSE(s.g().m_PairProfiles[side].m_doubleDummyCardplay);
  }
  // The reset also writes one side file for each partnership, named after the card with an ending
  // for the side.
  for (const char* suffix : {"-ns.kvl", "-ew.kvl"}) {
    std::string text;
    ASSERT_TRUE(ReadWholeFile(s.profileFolder() + "Std Am with Strong Two Bids" + suffix, text)) << suffix;
  }
  // The side file reads back as the lowest levels.
  s.g().m_PairProfiles[0].m_levels.mSetAll(9);
  // The levels read from the side file are looked for in the document's work profile, not in the
  // side's own profile that was just set to 9.
  ASSERT_TRUE(s.g().mLoadPairProfile("Std Am with Strong Two Bids", 0, false));
  EXPECT_EQ(s.doc->m_WorkProfile.m_levels.m_biddingLevel, 0);
  EXPECT_EQ(s.gui().m_Delay, 0);
  EXPECT_EQ(s.gui().m_CardFaces, 1);
}

TEST(OptionCommands, TheSwitchesFlipEachRecordFromItsOwnValue) {
  Options s;
  // The two records begin with opposite values. A switch that copied one record's new value to the
  // other would leave them equal; flipping each one leaves them opposite.
  s.g().m_SaveOptionsOnExit = false;
  s.gui().m_SaveOptionsOnExit = true;
  ToggleSaveOptionsOnExit(*s.doc);
  EXPECT_TRUE(s.g().m_SaveOptionsOnExit);
  EXPECT_FALSE(s.gui().m_SaveOptionsOnExit);
  // The starting value is not assumed; the check is only that it changed.
  const bool sound = s.gui().m_SoundOn;
  ToggleSound(*s.doc);
  EXPECT_NE(s.gui().m_SoundOn, sound);
}

TEST(OptionCommands, ALoadedScoreStartsAGameOfItsScoringOrIsRefused) {
  InstallBiddingEngine();
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
  {
    Options s;
    EXPECT_EQ(LoadScore(*s.doc, s.path("none.kvs")), LOAD_SCORE_NOT_OPENED);
    EXPECT_TRUE(s.shown("Error opening file!"));
  }
  {
    Options s;
    // The file starts with the kind of score, and 2 is neither of the kinds 0 and 1 tried below,
    // so it is refused and no table is made.
    WriteFileAtomically(s.path("two.kvs"), "2\n");
    EXPECT_EQ(LoadScore(*s.doc, s.path("two.kvs")), LOAD_SCORE_BAD_KIND);
    EXPECT_TRUE(s.shown("Error loading score!"));
    EXPECT_FALSE(s.doc->m_pTS);
  }
  for (int kind : {0, 1}) {
    Options s;
    std::ostringstream out;
    if (kind == 0)
      WriteSavedScore(out, sDuplicateScore());
    else
      WriteSavedScore(out, sRubberScore());
    WriteFileAtomically(s.path("score.kvs"), out.str());
    EXPECT_EQ(LoadScore(*s.doc, s.path("score.kvs")), LOAD_SCORE_STARTED) << kind;
    EXPECT_EQ(s.g().m_ScoringMethod, kind);
    // The two similar fields differ: m_ScoringMethod takes the kind as it stands, while
    // m_ScoreMethod becomes 2 for kind 0 and 1 for kind 1.
    EXPECT_EQ(s.g().m_ScoreMethod, kind == 0 ? 2 : 1);
    EXPECT_EQ(s.g().m_ScreenState, 2);
    ASSERT_TRUE(s.doc->m_pTS) << kind;
    // The table started by the load is deleted while the document and its surroundings still
    // exist.
    s.doc->mDeleteTS();
  }
}

// Counts the calls it receives. A notification counts only with code 8 and argument 0, so a call
// with other values leaves the count short and fails the test. A last index of -1 stands for an
// empty queue.
struct Poll : COnlineTablePoll {
  bool notification = true;
  int last = -1, notified = 0, processed = 0;
  bool mHasNotification() const override { return notification; }
  void mNotify(int code, int argument) override { notified += code == 8 && argument == 0; }
  int mLastQueued() const override { return last; }
  void mProcessQueue() override { ++processed; }
};

TEST(OptionCommands, TheFrameTimerGivesTheOnlineTableItsTurnOnTimerOneOnly) {
  OnFrameTimer(1, nullptr);  // no online table: nothing
  Poll p;
  // A notification is waiting here, so a timer number that was not checked would show as a count
  // of 1.
  OnFrameTimer(2, &p);
  EXPECT_EQ(p.notified + p.processed, 0);
  OnFrameTimer(1, &p);  // an empty queue is not processed
  EXPECT_EQ(p.notified, 1);
  EXPECT_EQ(p.processed, 0);
  p.notification = false;
  // Index 0 is a queue with one element, the smallest that must be processed; a test for greater
  // than 0 would miss it. The notification is switched off, so its count has to stay at 1.
  p.last = 0;
  OnFrameTimer(1, &p);
  EXPECT_EQ(p.notified, 1);
  EXPECT_EQ(p.processed, 1);
}

}  // namespace
