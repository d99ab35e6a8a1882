/*
 * Drives the document's sound player with a recording sink in place of real audio and checks which
 * file each call asks for and whether it asks to wait. The shell builds a document on a made-up
 * program folder, then gives its player the sink and a variant chooser, so a test picks a variant
 * or flips a setting and reads the outcome back from the sink. Silence is tested as well: a sound
 * that is gated or has no valid number must leave the recorded list as it was.
 */
#include "document/SoundEffects.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "document/Document.h"
#include "document/MatchDealList.h"
#include "tests/document/AppTestSupport.h"

namespace {

// Keeps the requests in call order and plays nothing, so a suppressed sound shows up as an
// unchanged size.
class RecordingSink : public CSoundSink {
 public:
  void mPlay(const std::string& path, bool wait) override { played.push_back({path, wait}); }
  std::vector<std::pair<std::string, bool>> played;
};

struct SoundShell : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc;
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  int variant = 0;
  // The program folder has to be in the context before the document is built from it. The chooser
  // captures this and reads variant at the moment of the call, so the shell must stay where it was
  // constructed.
  SoundShell() {
    context.m_ProgramFolder = "/prog/";
    doc = std::make_unique<CTavik15Doc>(context);
    doc->m_SoundPlayer.mSetSink(sink);
    doc->m_SoundPlayer.mSetVariantChooser([this] { return variant; });
  }
  CSoundPlayer& player() { return doc->m_SoundPlayer; }
  sGuiData& gui() { return *doc->m_pGuiData; }
  // Gives an empty path when nothing has been recorded, because back() on an empty vector is
  // undefined.
  std::pair<std::string, bool> last() {
    return sink->played.empty() ? std::pair<std::string, bool>{"", false} : sink->played.back();
  }
};

TEST(SoundEffects, CallsAndCardsNameTheirFilesAndWait) {
  SoundShell s;
  struct Case {
    TCall call;
    const char* file;
  };
  for (const Case& c : {Case{PASS, "pass.wav"}, Case{DOUBLE, "double.wav"}, Case{REDOUBLE, "redouble.wav"},
                        Case{BID(3, 4), "3-NT.wav"}, Case{BID(7, 4), "7-NT.wav"}, Case{BID(1, 0), "1-C.wav"}}) {
    s.player().mPlayBidSound(c.call);
    EXPECT_EQ(s.last(), std::make_pair(std::string("/prog/Sounds/Bids/") + c.file, true)) << c.call;
  }
  // Cards are single bits counted up from the two: bit 0 is the two, bit 8 the ten and bit 12
  // (4096) the ace.
  s.player().mPlayCardSound(2, 1 << 8);
  EXPECT_EQ(s.last(), std::make_pair(std::string("/prog/Sounds/Cards/T-of-H.wav"), true));
  s.player().mPlayCardSound(0, 1);
  EXPECT_EQ(s.last().first, "/prog/Sounds/Cards/2-of-C.wav");
  s.player().mPlayCardSound(3, 4096 | 1);  // several bits name the highest card
  EXPECT_EQ(s.last().first, "/prog/Sounds/Cards/A-of-S.wav");
  const size_t before = s.sink->played.size();
  // An empty mask names no card and is skipped quietly, whereas the invalid calls below throw, and
  // do so before anything reaches the sink.
  s.player().mPlayCardSound(1, 0);
  EXPECT_EQ(s.sink->played.size(), before);
  EXPECT_THROW(s.player().mPlayBidSound(133), std::out_of_range);
  EXPECT_THROW(s.player().mPlayBidSound(5), std::out_of_range);
  EXPECT_EQ(s.sink->played.size(), before);
}

TEST(SoundEffects, VariantsAndTheWaitingChoice) {
  SoundShell s;
  for (int v = 0; v < 3; ++v) {
    s.variant = v;
    // The chooser counts from 0 but the files from 1: variant 2 asks for hint-3.wav.
    const std::string n = std::to_string(v + 1);
    s.player().mPlayHintSound();
    EXPECT_EQ(s.last(), std::make_pair("/prog/Sounds/hints/hint-" + n + ".wav", true));
    s.player().mPlayGoodbyeSound();
    EXPECT_EQ(s.last(), std::make_pair("/prog/Sounds/Goodbye/bye-" + n + ".wav", true));
    s.player().mPlayApprovalSound();
    EXPECT_EQ(s.last(), std::make_pair("/prog/Sounds/Approvals/congr-" + n + ".wav", true));
  }
  // The variant is still 2 from the loop, yet the file is welcome-1.wav: the welcome does not
  // follow it here, and it does not wait.
  s.player().mPlayWelcomeSound();
  EXPECT_EQ(s.last(), std::make_pair(std::string("/prog/Sounds/Welcome/welcome-1.wav"), false));
  const char* clicks[] = {"click_1.wav", "Ping.wav", "Pop.wav", "Tink.wav"};
  for (int i = 1; i <= 4; ++i) {
    s.player().mPlayClickSound(i);
    EXPECT_EQ(s.last(), std::make_pair(std::string("/prog/Sounds/Clicks/") + clicks[i - 1], false));
  }
  const size_t before = s.sink->played.size();
  s.player().mPlayClickSound(0);
  s.player().mPlayClickSound(5);
  EXPECT_EQ(s.sink->played.size(), before);
}

TEST(SoundEffects, TheSwitchesGateTheirSounds) {
  SoundShell s;
  // Requests one sound of each of the seven kinds and returns how many got through. The click
  // comes last, so last() can identify it when it is the sole survivor.
  auto count = [&] {
    s.sink->played.clear();
    s.player().mPlayBidSound(PASS);
    s.player().mPlayCardSound(0, 1);
    s.player().mPlayHintSound();
    s.player().mPlayWelcomeSound();
    s.player().mPlayGoodbyeSound();
    s.player().mPlayApprovalSound();
    s.player().mPlayClickSound(2);
    return s.sink->played.size();
  };
  EXPECT_EQ(count(), 7u);
  // Greetings cover the welcome, the goodbye and the approval: 7 - 3 = 4.
  s.gui().m_SoundGreetings = false;
  EXPECT_EQ(count(), 4u);  // calls, cards, hints and the click
  s.gui().m_SoundGreetings = true;
  s.gui().m_SoundOn = false;
  EXPECT_EQ(count(), 1u);  // only the online click
  EXPECT_EQ(s.last().first, "/prog/Sounds/Clicks/Ping.wav");
}

TEST(SoundEffects, NoApprovalWhileDealsAreEnteredOrInAMatchWithTheComputerSouth) {
  SoundShell s;
  for (int mode : {2, 3}) {
    s.gui().m_DealLibraryMode = mode;
    s.sink->played.clear();
    s.player().mPlayApprovalSound();
    EXPECT_TRUE(s.sink->played.empty()) << mode;
  }
  s.gui().m_DealLibraryMode = 0;
  ASSERT_TRUE(s.doc->mCreateTS());
  // Seat 2 is South. Its flag is the one condition changed between the two approvals below, so the
  // silence of the first is due to it and not to the match alone.
  s.doc->m_pTS->m_HumanPermanent[2] = false;
  s.doc->m_pMatchDealList = std::make_unique<CMatchDealList>(1, 0, "1", false, 0, "a");
  s.doc->m_pMatchDealList->m_Entries[0].m_Deals.resize(2);
  s.sink->played.clear();
  s.player().mPlayApprovalSound();
  EXPECT_TRUE(s.sink->played.empty());
  s.doc->m_pTS->m_HumanPermanent[2] = true;
  s.player().mPlayApprovalSound();
  EXPECT_EQ(s.sink->played.size(), 1u);
}

TEST(SoundEffects, WithoutASinkNothingIsPlayed) {
  // A player that was never given a sink must accept requests without crashing; reaching the end
  // is the whole check.
  CSoundPlayer alone;
  alone.mPlayClickSound(1);
  alone.mPlayBidSound(PASS);
  SUCCEED();
}

}  // namespace
