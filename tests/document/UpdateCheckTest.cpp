/*
 * Drives the update and news checks with a scripted page fetcher, two settings stores and a
 * message recorder. Check bundles them into the sUpdateCheck that the calls take; a test sets the
 * server's behaviour and the user's answer, makes the call, then looks at the result, the pages
 * asked for, the messages and the settings.
 */
#include "document/UpdateCheck.h"

#include <gtest/gtest.h>

#include "document/UserMessages.h"
#include "document/Utilities.h"
#include "platform/SettingsStore.h"

namespace {

struct FakeServer : CPageFetcher {
  bool reachable = true;
  eResult result = PAGE_READ;
  std::string reply;
  std::vector<std::string> asked;
  bool mIsReachable() override { return reachable; }
  eResult mFetch(const std::string& path, std::string& text) override {
    asked.push_back(path);
    // The reply is handed over whatever the result, so with PAGE_ERROR the same field carries the
    // error text.
    text = reply;
    return result;
  }
};

// check points at this object's own members, so a copied Check would still work on the original's.
struct Check {
  CMemorySettingsStore settings, machine;
  CRecordingMessages messages;
  FakeServer server;
  sUpdateCheck check{&settings, &machine, &messages, &server};
  explicit Check(const char* local = "290000") {
    // A null local version leaves the entry unwritten, which plays a machine with no installed
    // version.
    if (local)
      WriteLocalMachineString(machine, "SOFTWARE\\Orvane\\Vivaze Tavik 29 Internet Update\\Local Version", "Version",
                              local);
  }
};

TEST(UpdateCheck, VersionReplies) {
  struct Case {
    const char* reply;
    const char* local;
    bool newer;
  };
  // A larger number is not enough: 300001 is refused against 290000, and 2900 is refused even with
  // no local version. Blanks and line ends around the reply do not count.
  const Case cases[] = {
      {"290001\r\n", "290000", true}, {"290000", "290000", false}, {"300001", "290000", false}, {"29", "290000", false},
      {"  290100  ", "290099", true}, {"289999", "290000", false}, {"290000", "", true},        {"2900", "", false}};
  for (const Case& c : cases) EXPECT_EQ(IsNewerVersion(c.reply, c.local), c.newer) << c.reply << " / " << c.local;
}

TEST(UpdateCheck, AskingTheServer) {
  {
    Check c;
    c.server.reply = "290001\n";
    EXPECT_TRUE(CheckForUpdate(c.check));
    EXPECT_EQ(c.server.asked, std::vector<std::string>{"/updates/tavik/29/win/eng/ver.html"});
    EXPECT_TRUE(c.messages.m_Shown.empty());
  }
  {
    // Unreachable: the user may switch the automatic check off.
    Check c;
    c.server.reachable = false;
    c.messages.m_Yes = false;
    EXPECT_FALSE(CheckForUpdate(c.check));
    EXPECT_EQ(c.messages.m_Shown.size(), 1u);
    // The default of 1 makes a missing entry read as on, so this holds whether or not the refusal
    // is stored.
    EXPECT_EQ(c.settings.mReadInt("Settings", "AutoCheckForUpdate", 1), 1);
    c.messages.m_Yes = true;
    EXPECT_FALSE(CheckForUpdate(c.check));
    EXPECT_EQ(c.settings.mReadInt("Settings", "AutoCheckForUpdate", 1), 0);
    // Neither call got as far as a page: reachability is settled first.
    EXPECT_TRUE(c.server.asked.empty());
  }
  {
    // An error on the way is shown, then the same question.
    Check c;
    c.server.result = CPageFetcher::PAGE_ERROR;
    c.server.reply = "The server name could not be resolved";
    c.messages.m_Yes = false;
    EXPECT_FALSE(CheckForUpdate(c.check));
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(c.messages.m_Shown.size(), 2u);
    EXPECT_EQ(c.messages.m_Shown[0], "The server name could not be resolved");
  }
  {
    // No installed version: told, and no update, but the program goes on.
    Check c(nullptr);
    // This reply would be newer than 290000, so the refusal comes from the missing local version.
    c.server.reply = "290001";
    EXPECT_FALSE(CheckForUpdate(c.check));
    EXPECT_EQ(c.messages.m_Shown,
              std::vector<std::string>{"Can not read local version from registry. Can not proceed. Exiting."});
  }
  {
    // Without a network the checks say nothing and find nothing.
    Check c;
    c.check.m_Fetcher = nullptr;
    std::string news[2];
    EXPECT_FALSE(CheckForUpdate(c.check));
    EXPECT_FALSE(CheckForMessage(c.check, news));
    EXPECT_TRUE(c.messages.m_Shown.empty());
  }
}

TEST(NewsCheck, RepliesAndTheirParts) {
  struct Case {
    const char* reply;
    bool news;
    const char* first;
    const char* second;
  };
  // The title runs to the first ### and the body to the next; a reply without them is still news,
  // with both parts empty.
  const Case cases[] = {{"Title###\nBody text###", true, "Title", "Body text"},
                        {"###\nBody text###", true, "", "Body text"},
                        {"unknown", false, "", ""},
                        {"  unknown \n", false, "", ""},
                        {"No separator", true, "", ""}};
  for (const Case& c : cases) {
    Check k;
    k.server.reply = c.reply;
    std::string news[2];
    EXPECT_EQ(CheckForMessage(k.check, news), c.news) << c.reply;
    EXPECT_EQ(news[0], c.first) << c.reply;
    EXPECT_EQ(news[1], c.second) << c.reply;
    EXPECT_EQ(k.server.asked, std::vector<std::string>{"/updates/tavik/29/win/eng/text.html"});
  }
  Check k;
  k.server.reachable = false;
  k.messages.m_Yes = true;
  std::string news[2];
  EXPECT_FALSE(CheckForMessage(k.check, news));
  EXPECT_EQ(k.settings.mReadInt("Settings", "AutoCheckForMessage", 1), 0);
  // Switching off the news check must leave the update check on.
  EXPECT_EQ(k.settings.mReadInt("Settings", "AutoCheckForUpdate", 1), 1);
}

}  // namespace
