/*
 * Checks that a settings table alone decides how a record is loaded, saved, reset and carried in
 * an option set, and that settings files in the current formats keep their meaning. The first
 * tests run a small record and table through a memory store and through option-set lines. A check
 * of the real tables follows. The last tests load a fixed INI text and a fixed option set into the
 * display, game and placement records, compare the values, then write them back and compare the
 * result with the input. A record reads from the store its context names, so that store is set
 * before the record is built.
 */
#include "document/SettingsTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "document/GameData.h"
#include "document/GuiData.h"
#include "document/SettingsLines.h"
#include "document/WindowPlacement.h"
#include "platform/IniSettingsStore.h"
#include "tests/document/AppTestSupport.h"

namespace {

// A record of the test's own. Its table is the one the program's records would have if the
// setting "m_Added" had been added to them: one new row and nothing else.
struct sTestRecord {
  // The initial zeros differ from the table's defaults of 5 and 40, so a load that skipped a row
  // would show up in the tests.
  int m_Number = 0;
  std::string m_Name;
  int m_Added = 0;
  int m_AddedThen = 0;  // what follows from the added setting
};

// The acceptance check of the name row; an empty name is refused as well as one with a blank. The
// row's own default text contains blanks and is still taken, so a default does not have to pass
// this check.
bool noBlank(const std::string& t) { return !t.empty() && t.find(' ') == std::string::npos; }
// Hook of the added row. It counts its runs, which lets the tests see that a load, a reset and an
// option-set read each call it.
void countThen(sTestRecord& r) { ++r.m_AddedThen; }

// Value names are string-table ids: 8094 is "m_Delay", 5519 "NS Pair Profile Name", 8036
// "m_TableTextColWidth"; 8151 is the default profile name's text.
const sSetting<sTestRecord> kTestRows[] = {
    {&sTestRecord::m_Number, SETTING_NUMBER, SETTING_EVERYWHERE, 8094, 5, 0, 10, 0, "a number"},
    {&sTestRecord::m_Name, SETTING_TEXT, SETTING_EVERYWHERE, 5519, 8151, 0, 0, 0, "a name", nullptr, nullptr, noBlank},
    {&sTestRecord::m_Added, SETTING_NUMBER, SETTING_EVERYWHERE, 8036, 40, 1, 99, 1234, "the added setting", countThen},
};
// The section name is half of the key under which a value is stored; the other half is the value
// name that the row's id stands for.
const sSettingsTable<sTestRecord> kTestTable{"TestSection", kTestRows};

// Takes one row through every operation in turn. The steps share the record r, so later
// expectations depend on the values the earlier ones left.
TEST(SettingsTable, ASettingAddedToATableIsLoadedSavedResetAndInTheOptionSet) {
  const sSetting<sTestRecord>& added = *kTestTable.mFind(8036);
  EXPECT_EQ(added.m_LabelId, 1234u);  // the options pages find it with its label and range
  // The upper limit belongs to the range: the row allows 1 to 99.
  EXPECT_TRUE(added.mInRange(99) && !added.mInRange(100));

  CMemorySettingsStore store;
  sTestRecord r;
  // The store is still empty, so each of the three rows falls back to its default, and the hook
  // runs once even though no value was found.
  LoadSettings(store, kTestTable, r);
  EXPECT_EQ(r.m_Added, 40);
  EXPECT_EQ(r.m_Name, "Std Am with Strong Two Bids");
  EXPECT_EQ(r.m_AddedThen, 1);

  store.mWriteInt("TestSection", "m_TableTextColWidth", 77);
  store.mWriteString("TestSection", "NS Pair Profile Name", "two words");  // not accepted: the default
  LoadSettings(store, kTestTable, r);
  EXPECT_EQ(r.m_Added, 77);
  EXPECT_EQ(r.m_Name, "Std Am with Strong Two Bids");
  // 100 is one past the limit. The earlier 77 is not kept: a load from a store falls back to the
  // default 40, while an option-set read keeps the current value.
  store.mWriteInt("TestSection", "m_TableTextColWidth", 100);  // out of range: the default
  LoadSettings(store, kTestTable, r);
  EXPECT_EQ(r.m_Added, 40);

  // Both values differ from their defaults, so the save is seen to write the record's contents.
  // The number is left at its default of 5, which is the first line of the text expected below.
  r.m_Added = 12;
  r.m_Name = "Acol";
  CMemorySettingsStore saved;
  ASSERT_TRUE(SaveSettings(saved, kTestTable, r));
  EXPECT_EQ(saved.mReadInt("TestSection", "m_TableTextColWidth", 0), 12);
  EXPECT_EQ(saved.mReadString("TestSection", "NS Pair Profile Name", ""), "Acol");
  // A store that refuses writes must make the save return false, so that the caller can tell the
  // user.
  saved.m_FailWrites = true;
  EXPECT_FALSE(SaveSettings(saved, kTestTable, r));

  // One line per row in table order, with the value, a tab, the row's comment and a CRLF. The
  // lines carry no value names, so the position alone tells which setting a value belongs to, and
  // reordering rows would change the format.
  const std::string lines = SettingsSectionLines(kTestTable, r);
  EXPECT_EQ(lines, "5\t; a number\r\nAcol\t; a name\r\n12\t; the added setting\r\n");

  // Cleared so that only the reset and the option-set read below are counted.
  r.m_AddedThen = 0;
  ResetSettings(kTestTable, r);
  EXPECT_EQ(r.m_Added, 40);
  EXPECT_EQ(r.m_Number, 5);
  EXPECT_EQ(r.m_AddedThen, 1);

  // Reads back the lines made before the reset, so 12 and Acol can come only from the text and not
  // from what the record still held.
  CSettingsLineReader in(lines);
  ASSERT_TRUE(ReadSettingsSection(in, kTestTable, r));
  EXPECT_EQ(r.m_Added, 12);
  EXPECT_EQ(r.m_Name, "Acol");
  // One run from the reset and one from this read.
  EXPECT_EQ(r.m_AddedThen, 2);
}

// Separates two kinds of trouble. A value that cannot be used leaves its setting alone and the
// read still succeeds; running out of lines makes the read return false.
TEST(SettingsTable, OptionSetLinesKeepTheCurrentValueWhenTheyCannotGiveOne) {
  struct Case {
    const char* text;
    int number, added;
    std::string name;
    bool complete;
  };
  // In the third case the oversized number and the refused name each use up their line, so 8 still
  // reaches the third setting. In the fourth, 4 and Acol stay in the record although the read
  // fails: nothing is rolled back. The values stand here without a tab and comment, which the
  // reader accepts.
  const Case cases[] = {
      {"7\r\nAcol\r\n50\r\n", 7, 50, "Acol", true},
      {"11\r\nAcol\r\n0\r\n", 3, 9, "Acol", true},               // both out of range
      {"99999999999\r\ntwo words\r\n8\r\n", 3, 8, "Old", true},  // too large a number, a refused name
      {"4\r\nAcol\r\n", 4, 9, "Acol", false},                    // the last line is missing
      {"", 3, 9, "Old", false},
  };
  for (const auto& c : cases) {
    // The starting values 3, 9 and Old are valid but are not the defaults, so a fall back to the
    // defaults would be noticed.
    sTestRecord r;
    r.m_Number = 3;
    r.m_Added = 9;
    r.m_Name = "Old";
    CSettingsLineReader in(c.text);
    EXPECT_EQ(ReadSettingsSection(in, kTestTable, r), c.complete) << c.text;
    EXPECT_EQ(r.m_Number, c.number) << c.text;
    EXPECT_EQ(r.m_Added, c.added) << c.text;
    EXPECT_EQ(r.m_Name, c.name) << c.text;
  }
}

// Guards the real tables against a row added with a missing string, a missing comment or a default
// outside its own limits.
TEST(SettingsTable, EveryRowOfTheRecordsHasAValueNameAndTheOptionSetRowsAComment) {
  // The parameter is auto because each table is typed by its record.
  auto check = [](const auto& table, const char* record) {
    for (const auto& row : table.m_Rows) {
      // The value name is the key in the store, so rows with empty names in one section would
      // collide.
      EXPECT_FALSE(LoadResourceString(row.m_KeyId).empty()) << record << " " << row.m_KeyId;
      // The comment is written out after the value in an option set, so rows used elsewhere may go
      // without one.
      if (row.mIsUsed(SETTING_IN_OPTION_SET)) {
        EXPECT_STRNE(row.m_Comment, "") << record << " " << row.m_KeyId;
      }
      if (row.m_Kind != SETTING_TEXT) {
        // A row with m_DefaultOf set is let through even when its fixed default lies outside the
        // range.
        EXPECT_TRUE(row.mInRange(row.m_Default) || row.m_DefaultOf) << record << " " << row.m_KeyId;
      }
    }
  };
  check(GuiSettings(), "display");
  check(GameSettings(), "game");
  check(kWindowPlacementSettings, "placement");
}

// --- Files written by today's program still read ---

// The settings file as the program writes it (value names percent-escaped by the INI format).
const char* const kSettingsFile = R"([TavikGameData]
EW%20Pair%20Profile%20Name=Forum D
NS%20Pair%20Profile%20Name=Acol
Online%20My%20Seat=2
Online%20Simulation=1
Tournament%20Mode=1
Using%20New%20Style%20Deal%20Numbers=1
error_Saving_data=0
m_PlayerType%5B0%5D_North=1
m_PlayerType%5B1%5D_East=0
m_PlayerType%5B2%5D_South=0
m_PlayerType%5B3%5D_West=1
m_PreferredBestHand=5
m_PreferredDealer=3
m_ScoringMethod=4
m_bPlayerStats%5BEAST%5D=0
m_bPlayerStats%5BNORTH%5D=1
m_bPlayerStats%5BSOUTH%5D=0
m_bPlayerStats%5BWEST%5D=0
m_dealSourceType=2

[TavikGuiData]
error_Saving_data=0
m_AAutoPlayQuick=1
m_AAutoPlaySingletons=0
m_ABidForContract=1
m_ADoNotDisplayArrow=1
m_ADoNotRotateHands=1
m_CardBackColor=4660
m_CardFaces=6
m_CardHorSpacing=-4
m_CardHorSuitGap=3
m_CardScale=3
m_CardVerOverlap=2
m_CardVerSpacing=5
m_DRImmediate=1
m_DRInvisible=1
m_Delay=2000
m_DisplayTavikThinking=0
m_GeneralScale=2
m_HandVisible%5BEAST%5D=3
m_HandVisible%5BNORTH%5D=1
m_HandVisible%5BWEST%5D=0
m_HighlightColor=255
m_HintDisplay=2
m_PauseAfterTrick=0
m_PplDisplayAllHands=1
m_PplDisplayAuction=1
m_PplDisplayPlay=1
m_ProfPictIndex%5BEAST%5D=2
m_ProfPictIndex%5BNORTH%5D=1
m_ProfPictIndex%5BSOUTH%5D=3
m_ProfPictIndex%5BWEST%5D=14
m_SaveOptionsOnExit=0
m_ShowAlerts=0
m_ShowAnnounce=0
m_SoundBidsAndPlays=1
m_SoundGreetings=0
m_SoundHints=0
m_SoundOn=0
m_StatusBarShowing=0
m_TableColor=1193046
m_TableTextColWidth=140
m_TableTextColor=65280
m_ToolbarShowing=0
m_WinPos_x=-20
m_WinPos_y=30
m_WinSize_cx=1200
m_WinSize_cy=900
m_WinStatus=1
m_tm_matchDisableAlert=1
)";

// The values of an INI text by section and unescaped value name.
std::map<std::pair<std::string, std::string>, std::string> iniValues(const std::string& text) {
  // A small INI parser of the test's own, so the expected names and values do not come from the
  // store class being tested. Its result has the same shape as the memory store's m_Values and can
  // be compared with it directly.
  std::map<std::pair<std::string, std::string>, std::string> values;
  std::string section;
  for (const std::string& line : SplitSettingsLines(text)) {
    if (line.empty()) continue;
    if (line.front() == '[') {
      // Drops the two brackets: [TavikGuiData] becomes TavikGuiData.
      section = line.substr(1, line.size() - 2);
      continue;
    }
    // Every line that is neither blank nor a section header must contain an equals sign, since the
    // loop below runs up to its position.
    const size_t eq = line.find('=');
    std::string name;
    for (size_t i = 0; i < eq; ++i) {
      if (line[i] == '%') {
        // Two hex digits follow the percent sign. In m_HandVisible%5BEAST%5D, 5B becomes an
        // opening bracket and 5D a closing one, giving m_HandVisible[EAST]. The extra step of 2
        // skips the digits.
        name += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        name += line[i];
      }
    }
    values[{section, name}] = line.substr(eq + 1);
  }
  return values;
}

// Each value read against the one the file holds.
struct sValue {
  // The name serves only to label a failure. The wide integer type lets flags, counts and colours
  // share one list.
  const char* name;
  long long got, want;
};
void ExpectValues(std::initializer_list<sValue> values) {
  for (const sValue& v : values) EXPECT_EQ(v.got, v.want) << v.name;
}

// Test surroundings with the settings file already on disk in the shell's temporary folder, and a
// screen size in the context.
struct FileShell : apptest::Shell {
  sPairProfile work;
  std::string workName;
  std::string iniPath() const { return dir.path() + "settings.ini"; }
  FileShell() {
    // The unnamed stream is closed at the end of this statement, so the text is fully on disk
    // before a store opens the file.
    std::ofstream(iniPath()) << kSettingsFile;
    context.m_ScreenWidth = 1920;
    context.m_WorkAreaWidth = 1920;
    context.m_WorkAreaHeight = 1040;
  }
};

TEST(SettingsFiles, ASettingsFileOfTodayReadsEveryValue) {
  FileShell s;
  CIniSettingsStore ini(s.iniPath());
  // Must come before the records are built, because their constructors read the settings through
  // the context.
  s.context.m_Settings = &ini;

  sWindowPlacement p;
  // The placement has a table of its own, and the display record below is expected to give the
  // same five window values.
  LoadSettings(ini, kWindowPlacementSettings, p);
  ExpectValues({
      {"m_WinSize_cx", p.m_WinSize_cx, 1200},
      {"m_WinSize_cy", p.m_WinSize_cy, 900},
      {"m_WinPos_x", p.m_WinPos_x, -20},
      {"m_WinPos_y", p.m_WinPos_y, 30},
      {"m_WinStatus", p.m_WinStatus, 1},
  });

  sGuiData v(s.context, nullptr);
  // m_CardSizeFixed and m_ShowNorthDummyStyle have no line in the file; their expected values show
  // what a record holds without one.
  ExpectValues({
      {"m_WinSize_cx", v.m_WinSize_cx, 1200},
      {"m_WinSize_cy", v.m_WinSize_cy, 900},
      {"m_WinPos_x", v.m_WinPos_x, -20},
      {"m_WinPos_y", v.m_WinPos_y, 30},
      {"m_WinStatus", v.m_WinStatus, 1},
      {"m_GeneralScale", v.m_GeneralScale, 2},
      {"m_ToolbarShowing", v.m_ToolbarShowing, 0},
      {"m_StatusBarShowing", v.m_StatusBarShowing, 0},
      {"m_CardSizeFixed", v.m_CardSizeFixed, 1},
      {"m_CardScale", v.m_CardScale, 3},
      {"m_CardFaces", v.m_CardFaces, 6},
      {"m_CardBackColor", v.m_CardBackColor, 4660},
      {"m_CardVerSpacing", v.m_CardVerSpacing, 5},
      {"m_CardHorSpacing", v.m_CardHorSpacing, -4},
      {"m_CardVerOverlap", v.m_CardVerOverlap, 2},
      {"m_CardHorSuitGap", v.m_CardHorSuitGap, 3},
      {"m_TableColor", v.m_TableColor, 1193046},
      {"m_TableTextColor", v.m_TableTextColor, 65280},
      {"m_HighlightColor", v.m_HighlightColor, 255},
      {"m_ShowNorthDummyStyle", v.m_ShowNorthDummyStyle, 0},
      {"m_DisplayTavikThinking", v.m_DisplayTavikThinking, 0},
      {"m_TableTextColWidth", v.m_TableTextColWidth, 140},
      {"m_PauseAfterTrick", v.m_PauseAfterTrick, 0},
      {"m_HintDisplay", v.m_HintDisplay, 2},
      {"m_PplDisplayAuction", v.m_PplDisplayAuction, 1},
      {"m_PplDisplayPlay", v.m_PplDisplayPlay, 1},
      {"m_PplDisplayAllHands", v.m_PplDisplayAllHands, 1},
      {"m_SoundGreetings", v.m_SoundGreetings, 0},
      {"m_SoundBidsAndPlays", v.m_SoundBidsAndPlays, 1},
      {"m_SoundHints", v.m_SoundHints, 0},
      {"m_DRInvisible", v.m_DRInvisible, 1},
      {"m_DRImmediate", v.m_DRImmediate, 1},
      {"m_Delay", v.m_Delay, 2000},
      {"m_AAutoPlayQuick", v.m_AAutoPlayQuick, 1},
      {"m_ABidForContract", v.m_ABidForContract, 1},
      {"m_ADoNotRotateHands", v.m_ADoNotRotateHands, 1},
      {"m_AAutoPlaySingletons", v.m_AAutoPlaySingletons, 0},
      {"m_ADoNotDisplayArrow", v.m_ADoNotDisplayArrow, 1},
      {"m_SaveOptionsOnExit", v.m_SaveOptionsOnExit, 0},
      {"m_SoundOn", v.m_SoundOn, 0},
  });
  // In seat order North, East, South, West, whereas the file lists its values alphabetically by
  // name.
  const int pictures[] = {1, 2, 3, 14};
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(v.m_ProfPictIndex[seat], pictures[seat]) << seat;
  ExpectValues({
      {"m_tm_matchDisableAlert", v.m_tm_matchDisableAlert, 1},
      {"m_ShowAlerts", v.m_ShowAlerts, 0},
      {"m_ShowAnnounce", v.m_ShowAnnounce, 0},
  });

  sGameData g(s.context, s.work, s.workName);
  // Some of these are derived. Source 2 with new-style numbers on gives deal kind 8, and
  // m_ScoreMethod follows the stored m_ScoringMethod. m_OldDealNumber has no line in the file and
  // is expected to be 0.
  ExpectValues({
      {"m_dealSourceType", g.m_dealSourceType, 2},
      {"m_UseNewDealNumbers", g.m_UseNewDealNumbers, 1},
      {"m_DealKind", g.m_DealKind, 8},  // a random part score numbered new-style
      {"m_OldDealNumber", g.m_OldDealNumber, 0},
      {"m_PreferredDealer", g.m_PreferredDealer, 3},
      {"m_PreferredBestHand", g.m_PreferredBestHand, 5},
      {"m_ScoringMethod", g.m_ScoringMethod, 4},
      {"m_ScoreMethod", g.m_ScoreMethod, 4},
  });
  const bool humans[] = {true, false, false, true};
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(g.m_PlayerType[seat], humans[seat]) << seat;
  // The single value Tournament Mode=1 sets both the mode and the active flag.
  ExpectValues({
      {"m_TableManagerMode", g.m_TableManagerMode, 1},
      {"m_TableManagerActive", g.m_TableManagerActive, 1},
      {"m_OnlineSimulation", g.m_OnlineSimulation, 1},
      {"m_OnlineMySeat", g.m_OnlineMySeat, 2},
  });
  EXPECT_EQ(g.m_NSPairProfileName, "Acol");
  EXPECT_EQ(g.m_EWPairProfileName, "Forum D");
  EXPECT_FALSE(g.m_SaveOptionsOnExit);  // read from the display settings' section
  const int stats[] = {1, 0, 0, 0};
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(g.m_bPlayerStats[seat], stats[seat]) << seat;
}

// Guards the stored names: renaming a value, dropping one or adding a new one makes the comparison
// fail, because users' existing files depend on these names.
TEST(SettingsFiles, SavingWritesTodaysValueNamesAndValues) {
  FileShell s;
  // Read from today's file, written to an empty store: every value under its name as it was.
  CIniSettingsStore ini(s.iniPath());
  CMemorySettingsStore out;
  s.context.m_Settings = &ini;
  sGuiData v(s.context, nullptr);
  sGameData g(s.context, s.work, s.workName);
  sWindowPlacement p;
  LoadSettings(ini, kWindowPlacementSettings, p);
  // The records have finished loading, and their saves go to the store the context names at that
  // time. Switching it here sends everything to the empty store and leaves the file alone.
  s.context.m_Settings = &out;
  ASSERT_TRUE(v.mSaveToRegistry());
  ASSERT_TRUE(SaveSettings(out, kWindowPlacementSettings, p));
  g.m_GameMode = 6;  // no statistics files written
  ASSERT_TRUE(g.mSaveToRegistry());

  std::map<std::pair<std::string, std::string>, std::string> written = out.m_Values;
  // The deal numbers belong to a separate section that the file text does not have, so they are
  // taken out before comparing.
  written.erase({"Settings", "m_OldDealNumber"});
  written.erase({"Settings", "m_NewDealNumber"});
  auto inFile = iniValues(kSettingsFile);
  // The file's two error_Saving_data entries are not among the values these saves leave behind, so
  // they are removed from the expected side.
  inFile.erase({"TavikGameData", "error_Saving_data"});
  inFile.erase({"TavikGuiData", "error_Saving_data"});
  // Whole maps are compared, so a missing, extra or changed entry fails. The order of writing does
  // not matter.
  EXPECT_EQ(written, inFile);
}

// An option set as the program writes it.
const char* const kOptionSet =
    "210000\t; options file version number\r\n"
    "\r\n"
    "#START GD SECTION\r\n"
    "5\t; deal source\r\n"
    "2\t; preferred dealer\r\n"
    "3\t; preferred best hand\r\n"
    "1\t; scoring type\r\n"
    "1\t; player type[NORTH]\r\n"
    "1\t; player type[ EAST]\r\n"
    "0\t; player type[SOUTH]\r\n"
    "0\t; player type[ WEST]\r\n"
    "Precision\t; pair prof name NS\r\n"
    "Acol\t; pair prof name EW\r\n"
    "0\t; using new style deal numbers\r\n"
    "0\t; save settings on exit\r\n"
    "#end GD section\r\n"
    "\r\n"
    "#START GUI SECTION\r\n"
    "0\t; toolbar showing\r\n"
    "1\t; statusbar showing\r\n"
    "4\t; card faces\r\n"
    "16777215\t; table color\r\n"
    "17\t; table text color\r\n"
    "18\t; highlight color\r\n"
    "19\t; cardback color\r\n"
    "0\t; show North dummy style\r\n"
    "0\t; pause after trick\r\n"
    "1\t; hint display\r\n"
    "0\t; display tavik thinking\r\n"
    "0\t; display alerts\r\n"
    "1\t; announce bids\r\n"
    "1\t; ppl display auction when loading\r\n"
    "0\t; ppl display play when loading\r\n"
    "1\t; ppl display all hands when loading\r\n"
    "0\t; sound greetings\r\n"
    "1\t; sound bids and plays\r\n"
    "0\t; sound hints\r\n"
    "1\t; duplicate replay invisible\r\n"
    "0\t; duplicate replay immediate\r\n"
    "1000\t; delay\r\n"
    "1\t; always auto play quick\r\n"
    "0\t; always bid for contract\r\n"
    "1\t; do not rotate hands\r\n"
    "0\t; always auto play singletons\r\n"
    "1\t; do not display arrow\r\n"
    "0\t; save settings on exit\r\n"
    "5\t; picture index of NORTH player\r\n"
    "6\t; picture index of  EAST player\r\n"
    "7\t; picture index of SOUTH player\r\n"
    "8\t; picture index of  WEST player\r\n"
    "#end GUI section\r\n";

// Covers both directions with one text: reading fills the two records, and writing them must give
// the same characters again, comments included.
TEST(SettingsFiles, AnOptionSetOfTodayReadsEveryValueAndWritesBackTheSameText) {
  FileShell s;
  const std::string path = s.dir.path() + "today.opt";
  // Binary mode keeps the CRLF line ends as they stand on platforms that translate newlines.
  std::ofstream(path, std::ios::binary) << kOptionSet;
  sGameData g(s.context, s.work, s.workName);
  sGuiData v(s.context, nullptr);
  // Both records read the same file, and each takes the values of its own section.
  ASSERT_TRUE(g.mReadFromFile(path));
  ASSERT_TRUE(v.mReadFromFile(path));
  // A clean read shows the user no message, such as one about the version number on the first
  // line.
  EXPECT_TRUE(s.messages.m_Shown.empty());

  // Deal kind 1 is derived here from source 5 with new-style numbers off.
  ExpectValues({
      {"m_dealSourceType", g.m_dealSourceType, 5},
      {"m_DealKind", g.m_DealKind, 1},
      {"m_PreferredDealer", g.m_PreferredDealer, 2},
      {"m_PreferredBestHand", g.m_PreferredBestHand, 3},
      {"m_ScoringMethod", g.m_ScoringMethod, 1},
      {"m_ScoreMethod", g.m_ScoreMethod, 1},
  });
  const bool humans[] = {true, true, false, false};
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(g.m_PlayerType[seat], humans[seat]) << seat;
  EXPECT_EQ(g.m_NSPairProfileName, "Precision");
  EXPECT_EQ(g.m_EWPairProfileName, "Acol");
  EXPECT_FALSE(g.m_UseNewDealNumbers);
  EXPECT_FALSE(g.m_SaveOptionsOnExit);

  ExpectValues({
      {"m_ToolbarShowing", v.m_ToolbarShowing, 0},
      {"m_StatusBarShowing", v.m_StatusBarShowing, 1},
      {"m_CardFaces", v.m_CardFaces, 4},
      {"m_TableColor", v.m_TableColor, 16777215},
      {"m_TableTextColor", v.m_TableTextColor, 17},
      {"m_HighlightColor", v.m_HighlightColor, 18},
      {"m_CardBackColor", v.m_CardBackColor, 19},
      {"m_ShowNorthDummyStyle", v.m_ShowNorthDummyStyle, 0},
      {"m_PauseAfterTrick", v.m_PauseAfterTrick, 0},
      {"m_HintDisplay", v.m_HintDisplay, 1},
      {"m_DisplayTavikThinking", v.m_DisplayTavikThinking, 0},
      {"m_ShowAlerts", v.m_ShowAlerts, 0},
      {"m_ShowAnnounce", v.m_ShowAnnounce, 1},
      {"m_PplDisplayAuction", v.m_PplDisplayAuction, 1},
      {"m_PplDisplayPlay", v.m_PplDisplayPlay, 0},
      {"m_PplDisplayAllHands", v.m_PplDisplayAllHands, 1},
      {"m_SoundGreetings", v.m_SoundGreetings, 0},
      {"m_SoundBidsAndPlays", v.m_SoundBidsAndPlays, 1},
      {"m_SoundHints", v.m_SoundHints, 0},
      {"m_DRInvisible", v.m_DRInvisible, 1},
      {"m_DRImmediate", v.m_DRImmediate, 0},
      {"m_Delay", v.m_Delay, 1000},
      {"m_AAutoPlayQuick", v.m_AAutoPlayQuick, 1},
      {"m_ABidForContract", v.m_ABidForContract, 0},
      {"m_ADoNotRotateHands", v.m_ADoNotRotateHands, 1},
      {"m_AAutoPlaySingletons", v.m_AAutoPlaySingletons, 0},
      {"m_ADoNotDisplayArrow", v.m_ADoNotDisplayArrow, 1},
      {"m_SaveOptionsOnExit", v.m_SaveOptionsOnExit, 0},
  });
  // The option set gives 5, 6, 7 and 8 for North, East, South and West, which is 5 plus the seat
  // number.
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(v.m_ProfPictIndex[seat], 5 + seat) << seat;

  const std::string again = s.dir.path() + "again.opt";
  // The game record goes first because its section leads the file. The display record then writes
  // to the same path and must keep what is there, as the expected text holds both sections.
  ASSERT_TRUE(g.mWriteToFile(again));
  ASSERT_TRUE(v.mWriteToFile(again));
  EXPECT_EQ(apptest::readFile(again), kOptionSet);
}

}  // namespace
