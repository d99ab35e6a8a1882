// The frame's commands while a peer session runs: the table requests go to the session.

#include <gtest/gtest.h>

#include "document/FrameCommands.h"
#include "frame/GameFlow.h"
#include "frame/OnlinePeerFrame.h"
#include "tests/online/peer/PeerTestSupport.h"

namespace {

// Checks which frame commands OnlinePeerTakesCommand hands to the online session and which it
// leaves to the frame. A recording hook is moved into the document as its session, and each
// request that reaches it appends a word to m_Calls, so one comparison shows both what arrived and
// in what order. The remaining overrides return fixed values or do nothing.
struct CCountingHook : COnlinePeerHook {
  bool m_Connected = true;
  std::vector<std::string> m_Calls;
  bool mHasNotification() const override { return false; }
  void mNotify(int, int) override {}
  int mLastQueued() const override { return -1; }
  void mProcessQueue() override {}
  bool mIsConnected() const override { return m_Connected; }
  bool mIsHost() const override { return true; }
  bool mInLobby() const override { return false; }
  bool mIsButtonEnabled(int) const override { return false; }
  void mOnLobbyButton(int) override {}
  int mSeatHolder(int) const override { return 0; }
  bool mIsReady(int) const override { return false; }
  std::string mGetPlayerName(int) const override { return {}; }
  std::string mGetSessionName() const override { return {}; }
  std::vector<std::pair<std::string, int>> mHostAddresses() const override { return {}; }
  void mOnClaim() override { m_Calls.push_back("claim"); }
  void mOnSkipDeal() override { m_Calls.push_back("skip"); }
  void mOnTakeBack() override { m_Calls.push_back("take back"); }
  void mOnDealScored() override { m_Calls.push_back("scored"); }
  void mStartNextDeal() override { m_Calls.push_back("next deal"); }
  void mEndSession() override { m_Calls.push_back("end"); }
};

// No and Yes take the place of the user's answer to a confirmation prompt; the text passed in is
// ignored.
bool No(const char*) { return false; }
bool Yes(const char*) { return true; }

TEST(OnlinePeerFrame, TheTableRequestsGoToAConnectedSessionAndTheMainMenuEndsIt) {
  apptest::Shell shell;
  CTavik15Doc doc(shell.context);
  EXPECT_FALSE(OnlinePeerTakesCommand(doc, ID_TAKE_BACK)) << "no session: the frame's own command";
  auto hook = std::make_unique<CCountingHook>();
  // The reference is taken before the move below, because hook is null afterwards while the object
  // lives on in the document.
  CCountingHook& h = *hook;
  doc.m_pOnlineSession = std::move(hook);
  for (int command : {ID_TAKE_BACK, ID_CLAIM, ID_NEXT_DEAL, ID_SCORE_DEAL}) EXPECT_TRUE(OnlinePeerTakesCommand(doc, command, Yes));
  EXPECT_TRUE(OnlinePeerTakesCommand(doc, ID_GO_TO_NEXT_DEAL, No));  // not confirmed: nothing
  EXPECT_TRUE(OnlinePeerTakesCommand(doc, ID_GO_TO_NEXT_DEAL, Yes));
  EXPECT_FALSE(OnlinePeerTakesCommand(doc, ID_HINT, Yes));  // Hint is the frame's
  // Six commands were sent with Yes or No since the session was set, yet five words are expected:
  // the declined skip and the hint must add none.
  EXPECT_EQ(h.m_Calls, (std::vector<std::string>{"take back", "claim", "next deal", "scored", "skip"}));
  h.m_Connected = false;
  EXPECT_FALSE(OnlinePeerTakesCommand(doc, ID_CLAIM, Yes));
  // From here h must not be used, since the document no longer holds the hook.
  EXPECT_FALSE(OnlinePeerTakesCommand(doc, ID_GOTO_MAIN_SCREEN, Yes));  // the frame goes on to the menu
  EXPECT_FALSE(doc.m_pOnlineSession);
}

}  // namespace
