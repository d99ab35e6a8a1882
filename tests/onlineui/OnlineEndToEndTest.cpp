// Two of our documents at one table through our communications server on loopback: one opens
// the table and hosts it, the other joins it, and they play a whole deal with a claim, a
// take-back and a chat line, each through its own session, handlers and windows; and both go
// back to the main menu with a message when the server dies in the middle of a deal.
//
// The two documents run in one process: each has its own settings folder, table, client thread
// and windows. What the program keeps process-wide (the current document pointer, the game-mode
// source, the installed engines) is the same for both: both are at an online table, and only the
// host's table uses the engines. No table view is made here, so nothing draws through the
// current document pointer.

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "core/GameMode.h"
#include "document/Document.h"
#include "onlineui/OnlineSession.h"
#include "document/PairOptions.h"
#include "settings/ConventionCardDlg.h"
#include "settings/PairOptionCommands.h"
#include "stats/ScoreDialogs.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "profile/BiddingConventionTables.h"
#include "table/Scoring.h"
#include "testkit/OnlineScript.h"
#include "tests/onlineui/OnlineTablePlayer.h"
#include "tests/document/AppTestSupport.h"
#include "tests/widgets/GuiTestSupport.h"

namespace {

using onlinetest::kZoe;
using onlinetest::Player;
using onlinetest::waitFor;

struct OnlineTable : ::testing::Test {
  CServerProcess server;
  int port = 0;
  Player host, guest;
  std::string table = "Friday";
  void SetUp() override {
    InstallBiddingEngine();
    InstallDoubleDummySolver();
    InstallCardPlayEngine();
    port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--rate", "100000", "--burst", "100000"});
    ASSERT_GT(port, 0);
  }
  sPlayOnlineChoice choice(const std::string& name, bool open) const {
    sPlayOnlineChoice c;
    c.m_Port = port;
    c.m_PlayerName = name;
    c.m_TableName = table;
    c.m_OpenTable = open;
    return c;
  }
  // The host opens the table and sets its game; the guest joins (again, while the table is not
  // open yet) until he has a seat.
  void seatBoth() { seatWith(host, guest); }
  void seatWith(Player& host, Player& guest) {
    host.session->mStart(choice(kZoe, true), false);
    ASSERT_TRUE(waitFor([&] { return host.session->mView().m_bHost; })) << host.messages.size();
    sNetGameSettingsMsg settings;
    settings.m_scoringMethod = 2;
    host.session->mClient()->mPostHostGameSettings(settings);
    for (int attempt = 0; attempt < 50 && guest.session->mView().m_ownSeat == 4; ++attempt) {
      if (!guest.session->mActive()) guest.session->mStart(choice("Bob", false), false);
      waitFor([&] { return guest.session->mView().m_ownSeat != 4 || !guest.session->mActive(); }, 20);
    }
    ASSERT_NE(guest.session->mView().m_ownSeat, 4);
  }
  bool playUntil(const std::function<bool()>& done, int seconds = 240) {
    return waitFor(
        [&] {
          host.act();
          guest.act();
          return done();
        },
        seconds);
  }
};

TEST_F(OnlineTable, TwoDocumentsPlayAWholeDealWithAClaimATakeBackAndAChatLine) {
  ASSERT_NO_FATAL_FAILURE(seatBoth());
  host.takeBackOnce = true;
  host.chat = "good luck, partner";
  guest.claimAtTrick = 6;
  auto scored = [](Player& p) {
    return p.doc->m_pOnlineDeal && p.session->mView().m_clientState == CLIENT_DEAL_SCORED;
  };
  ASSERT_TRUE(playUntil([&] { return scored(host) && scored(guest); }))
      << "host " << host.session->mView().m_clientState << " guest " << guest.session->mView().m_clientState;
  const sOnlineClientView h = host.session->mView(), g = guest.session->mView();
  EXPECT_EQ(h.m_ownSeat, SOUTH);
  EXPECT_EQ(g.m_ownSeat, NORTH);
  EXPECT_EQ(g.m_seatNames[SOUTH], kZoe);
  // The same auction, contract, tricks and score at both.
  // Each table as it showed the deal last (either may have gone on to the next deal by now).
  ASSERT_TRUE(host.dealTable && guest.dealTable);
  const CTableSupervisor &ht = *host.dealTable, &gt = *guest.dealTable;
  EXPECT_EQ(ht.m_CallCount, gt.m_CallCount);
  for (int i = 0; i < ht.m_CallCount && i < gt.m_CallCount; ++i) EXPECT_EQ(ht.m_Calls[i], gt.m_Calls[i]) << i;
  EXPECT_EQ(ht.m_ContractCall, gt.m_ContractCall);
  EXPECT_EQ(ht.m_Declarer, gt.m_Declarer);
  EXPECT_EQ(ht.m_TricksWon, gt.m_TricksWon);
  EXPECT_EQ(ht.m_TrickIndex * 4 + ht.m_CardInTrick, gt.m_TrickIndex * 4 + gt.m_CardInTrick);
  EXPECT_EQ(host.doc->m_OnlineResults, guest.doc->m_OnlineResults);
  ASSERT_TRUE(h.m_duplicateScore && g.m_duplicateScore);
  EXPECT_EQ(h.m_duplicateScore->m_TableScore, g.m_duplicateScore->m_TableScore);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(host.doc->m_pOnlineDeal->mHand(s), guest.doc->m_pOnlineDeal->mHand(s)) << s;
  ASSERT_TRUE(host.session->mApp().mDuplicateScoreWnd() && guest.session->mApp().mDuplicateScoreWnd());
  EXPECT_EQ(host.session->mApp().mDuplicateScoreWnd()->mText(1060),
            guest.session->mApp().mDuplicateScoreWnd()->mText(1060));
  // The take-back was allowed by the guest; the claim was asked and made.
  EXPECT_TRUE(host.tookBack);
  EXPECT_TRUE(guest.saw("has requested to undo")) << ::testing::PrintToString(guest.boxes);
  EXPECT_TRUE(host.saw("All human players have allowed your request.")) << ::testing::PrintToString(host.boxes);
  EXPECT_TRUE(host.saw("Requesting a take back ...")) << ::testing::PrintToString(host.boxes);
  // The computer players' calls depend on their thinking time: where they made the guest dummy,
  // he had no card to play and so no claim to make.
  if (guest.claimTurn) {
    EXPECT_TRUE(guest.claimed);
    EXPECT_FALSE(guest.claimLines.empty()) << "the Claim dialog";
    EXPECT_TRUE(guest.saw("Asking the server how many tricks you are allowed to claim..."))
        << ::testing::PrintToString(guest.boxes);
  }
  // The chat line arrived unchanged, "Zoë" and all.
  const auto lines = guest.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), kZoe + ": good luck, partner"), lines.end())
      << ::testing::PrintToString(lines);
  guest.session->mApp().mDuplicateScoreWnd()->grab().save(guitest::screenshotPath("online-table-score-guest"));
  host.session->mTextBar().grab().save(guitest::screenshotPath("online-table-text-bar-host"));
  // Leaving ends the client: stopped, joined and deleted; the document is offline again.
  guest.session->mLeave(std::string());
  EXPECT_FALSE(guest.session->mActive());
  EXPECT_EQ(guest.doc->m_pNetClientThread, nullptr);
  EXPECT_EQ(guest.menus, 1);
  // The server carried every call and card once: as many as each table applied.
  unsigned long long calls = 0, cards = 0;
  ASSERT_TRUE(ServerRelayCounts(server.mStop(), calls, cards));
  EXPECT_GT(calls, 3u);
  EXPECT_GT(cards, 0u);
  for (const Player* p : {&host, &guest}) {
    EXPECT_EQ(calls, p->callsSeen) << (p == &host ? "host" : "guest");
    EXPECT_EQ(cards, p->cardsSeen) << (p == &host ? "host" : "guest");
  }
}

// The score as the Claim dialog and the claim offer write it.
std::string ClaimScoreText(int score) { return score == 0 ? "=" : (score > 0 ? "+" : "") + std::to_string(score); }

// A third program joins at the host's table, at East or West. The claiming side's player who is
// on turn first from the second trick claims: his Claim dialog lists every number of the
// remaining tricks with the score it gives his side, from all of them down to none; he takes all,
// and when the table allows fewer he is asked about the table's number. Each opponent's program
// is offered the claim with the score the claimer's dialog showed for it, and the deal is scored
// as that line said, from the claimer's side, whichever side declared. When the host leaves, the
// score windows of the table close at every program.
TEST_F(OnlineTable, TheClaimDialogShowsTheScoreOfEachNumberAsTheTableScoresIt) {
  for (const bool eastWestClaims : {false, true}) {
    SCOPED_TRACE(eastWestClaims ? "East-West claim" : "North-South claim");
    table = eastWestClaims ? "East-West claim" : "North-South claim";
    Player host, guest, ann;
    // During a deal the server seats no second player from one address: the host deals the first
    // board once both guests sit. He may be asked the deal number as soon as Bob sits, before the
    // test has started Ann, and while he waits the test goes no further: so Bob and then Ann join
    // (again, when a try is refused) from his wait too.
    int bobTries = 0, annTries = 0;
    auto sits = [&](Player& p, const std::string& name, int& tries) {
      if (p.session->mView().m_ownSeat != 4) return true;
      if (!p.session->mActive() && tries++ < 50) p.session->mStart(choice(name, false), false);
      return false;
    };
    host.session->mApp().m_AskDealNumber = [&] {
      waitFor([&] { return sits(guest, "Bob", bobTries) && sits(ann, "Ann", annTries); }, 60);
      return 1;
    };
    ASSERT_NO_FATAL_FAILURE(seatWith(host, guest));
    for (; annTries < 50 && ann.session->mView().m_ownSeat == 4; ++annTries) {
      if (!ann.session->mActive()) ann.session->mStart(choice("Ann", false), false);
      waitFor([&] { return ann.session->mView().m_ownSeat != 4 || !ann.session->mActive(); }, 20);
    }
    const int annSeat = ann.session->mView().m_ownSeat;
    ASSERT_TRUE(annSeat == EAST || annSeat == WEST) << annSeat << " " << ::testing::PrintToString(ann.messages);
    int claims = 0;
    std::vector<Player*> claimers = eastWestClaims ? std::vector<Player*>{&ann} : std::vector<Player*>{&host, &guest};
    for (Player* p : claimers) {
      p->claimAtTrick = 1;
      p->claimsAtTable = &claims;
    }
    // Scored, and the score window shown (the claim offer's deal is shown before the score).
    auto scored = [](Player& p) {
      const CDuplicateScoreDlg* w = p.session->mApp().mDuplicateScoreWnd();
      return w && w->isVisible() && p.session->mView().m_clientState == CLIENT_DEAL_SCORED;
    };
    ASSERT_TRUE(waitFor(
        [&] {
          host.act();
          guest.act();
          ann.act();
          return scored(host) && scored(guest) && scored(ann);
        },
        300))
        << "host " << host.session->mView().m_clientState << " guest " << guest.session->mView().m_clientState
        << " ann " << ann.session->mView().m_clientState;
    // The host leaves: the score windows go at every program with the table.
    host.session->mTextBar().mLeaveButton()->click();
    ASSERT_TRUE(waitFor([&] { return guest.menus == 1 && ann.menus == 1; }, 20));
    for (Player* p : {&host, &guest, &ann})
      EXPECT_FALSE(p->session->mApp().mDuplicateScoreWnd()->isVisible()) << "the score window of a table left";
    // Ann alone at East-West has no turn when her partner declares: then nobody claims.
    if (eastWestClaims && !ann.claimTurn) continue;
    ASSERT_EQ(claims, 1);
    Player& claimer = eastWestClaims ? ann : host.claimed ? host : guest;
    const std::string name = eastWestClaims ? "Ann" : &claimer == &host ? kZoe : "Bob";
    ASSERT_TRUE(claimer.claimTable);
    const CTableSupervisor& before = *claimer.claimTable;
    const int remaining = 13 - before.m_TrickIndex;
    ASSERT_EQ(int(claimer.claimLines.size()), remaining + 1) << ::testing::PrintToString(claimer.claimLines);
    for (int i = 0; i <= remaining; ++i)
      EXPECT_EQ(claimer.claimLines[i].rfind(std::to_string(remaining - i) + "  (", 0), 0u) << claimer.claimLines[i];

    // The deal as the host's table scored it, and the tricks the claim gave the claiming side.
    const auto& r = claimer.doc->m_OnlineResults;
    const auto& vul = claimer.doc->m_OnlineFlags;
    ASSERT_TRUE(r[0] >= 0 && r[0] <= 3) << "a contract was played";
    const int northSouth = ComputeContractScore(r[0], r[1], r[2], r[3], r[4], vul[0], vul[1]);
    const int side = eastWestClaims ? 1 : 0;
    const int sideScore = side == 0 ? northSouth : -northSouth;
    const int sideTricksAfter = r[0] % 2 == side ? r[3] : 13 - r[3];
    const int settled = sideTricksAfter - before.m_TricksWon[side];
    ASSERT_TRUE(settled >= 0 && settled <= remaining) << settled;
    EXPECT_EQ(claimer.claimLines[remaining - settled], std::to_string(settled) + "  (" + ClaimScoreText(sideScore) + ")")
        << (r[0] % 2 == side ? "the claimer's side declared" : "the claimer's side defended");
    // Asked about the table's number only when it allowed fewer than all.
    EXPECT_EQ(claimer.saw("Do you wish to"), settled < remaining) << ::testing::PrintToString(claimer.questions);
    EXPECT_TRUE(claimer.saw("Asking the server how many tricks you are allowed to claim..."));
    const std::string offer = name + " is claiming " + std::to_string(settled) + " tricks. For a score of: (" +
                              ClaimScoreText(sideScore) + ")";
    const std::vector<Player*> opponents = eastWestClaims ? std::vector<Player*>{&host, &guest} : std::vector<Player*>{&ann};
    for (Player* p : opponents) EXPECT_TRUE(p->saw(offer)) << offer << "\n" << ::testing::PrintToString(p->boxes);
  }
}

TEST_F(OnlineTable, BothGoBackToTheMainMenuWithAMessageWhenTheServerDies) {
  ASSERT_NO_FATAL_FAILURE(seatBoth());
  ASSERT_TRUE(playUntil([&] {
    const CTableSupervisor* t = guest.doc->m_pTS.get();
    return t && t->m_PlayInProgress && t->m_TrickIndex >= 2;
  }));
  ASSERT_EQ(kill(server.mPid(), SIGKILL), 0);
  ASSERT_TRUE(waitFor([&] { return host.menus == 1 && guest.menus == 1; }))
      << host.menus << " " << guest.menus;
  for (Player* p : {&host, &guest}) {
    ASSERT_EQ(p->messages.size(), 1u);
    EXPECT_FALSE(p->messages[0].empty());
    EXPECT_FALSE(p->session->mActive());
    EXPECT_EQ(p->doc->m_pNetClientThread, nullptr);
    EXPECT_NE(p->doc->m_pGameData->m_GameMode, GAME_MODE_ONLINE);
    EXPECT_FALSE(p->session->mTextBar().isVisible());
  }
}

}  // namespace

namespace {

bool hasLine(const Player& p, const std::string& line) {
  const auto lines = p.lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Leave Table is there at every seat, the host's South too. The one who leaves is offline at
// once, his connection closed; the others hear of it: the guests of a host who leaves go back to
// the main menu with the reason, the host hears that a guest left, before the first deal or in
// the middle of one.
TEST_F(OnlineTable, EverySeatLeavesThroughLeaveTableAndTheOthersAreTold) {
  struct Case {
    const char* name;
    bool hostLeaves;
    bool inDeal;
  } const cases[] = {{"the host in the auction", true, true},
                     {"a guest before the first deal", false, false},
                     {"a guest in the auction", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table = c.name;
    Player host, guest;
    ASSERT_NO_FATAL_FAILURE(seatWith(host, guest));
    if (c.inDeal) {
      ASSERT_TRUE(waitFor([&] { return guest.doc->m_pTS && host.doc->m_pTS && guest.doc->m_pTS->m_AuctionInProgress; }));
    }
    Player& leaving = c.hostLeaves ? host : guest;
    Player& staying = c.hostLeaves ? guest : host;
    OnlineStatusWnd& bar = leaving.session->mTextBar();
    bar.mReposition();
    ASSERT_FALSE(bar.mLeaveButton()->isHidden());
    bar.mLeaveButton()->click();
    EXPECT_FALSE(leaving.session->mActive());
    EXPECT_EQ(leaving.doc->m_pNetClientThread, nullptr);
    EXPECT_EQ(leaving.menus, 1);
    EXPECT_TRUE(leaving.messages.empty()) << ::testing::PrintToString(leaving.messages);
    if (c.hostLeaves) {
      ASSERT_TRUE(waitFor([&] { return staying.menus == 1; }, 20));
      EXPECT_FALSE(staying.session->mActive());
      EXPECT_EQ(staying.messages, std::vector<std::string>{"The host has closed the table."});
    } else {
      EXPECT_TRUE(waitFor([&] { return hasLine(staying, "Bob has left the table."); }, 20))
          << ::testing::PrintToString(staying.lines());
      EXPECT_TRUE(staying.session->mActive());
    }
  }
}

// Each line reaches everyone, its sender too; a long one wraps, and goes on under its writer's
// name at every reader.
TEST_F(OnlineTable, ChatLinesShowAtTheSenderAndWrapUnderTheWritersName) {
  ASSERT_NO_FATAL_FAILURE(seatBoth());
  auto send = [](Player& p, const std::string& text) {
    p.session->mTextBar().mEdit()->setText(QString::fromStdString(text));
    p.session->mTextBar().mSendButton()->click();
  };
  send(host, "good luck");
  EXPECT_TRUE(hasLine(host, kZoe + ": good luck")) << ::testing::PrintToString(host.lines());
  ASSERT_TRUE(waitFor([&] { return hasLine(guest, kZoe + ": good luck"); }, 20));
  std::string longLine;
  while (longLine.size() < 150) longLine += "partner ";
  send(guest, longLine);
  auto partnerLines = [](const Player& p) {
    const auto lines = p.lines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("partner") != std::string::npos; });
  };
  ASSERT_TRUE(waitFor([&] { return partnerLines(host) >= 2; }, 20)) << ::testing::PrintToString(host.lines());
  EXPECT_EQ(partnerLines(guest), 2) << ::testing::PrintToString(guest.lines());
  for (const Player* p : {&host, &guest}) {
    const auto lines = p->lines();
    ASSERT_GE(lines.size(), 3u);
    const std::string& first = lines[lines.size() - 2];
    const std::string& second = lines.back();
    EXPECT_EQ(first.rfind("Bob: partner", 0), 0u) << first;
    EXPECT_EQ(second.rfind("Bob: partner", 0), 0u) << second;
    EXPECT_LE(QString::fromStdString(first).size(), OnlineStatusWnd::kWrapAt);
  }
}

// The card a user gives his partnership through Pair Options: 1NT with the range `range` (0:
// he cancels); what the Convention Card dialog offered him is kept.
void ChangeCard(Player& p, int side, int range, bool& listOpen, bool& setBothOpen) {
  sPairOptionWindows windows;
  windows.m_RunCard = [&](CConventionCardDlg& d) {
    listOpen = d.mIsEnabled(2141);
    setBothOpen = d.mIsEnabled(3326);
    if (range == 0) return int(kCardDialogCancel);
    EXPECT_TRUE(p.doc->m_WorkProfile.m_biddingConventions.mSetConvention(ConvSlot::ONE_NT_OPENING_RANGE, range, false));
    return int(kCardDialogOk);
  };
  RunPairOptionsCommand(*p.doc, side, false, &p.frame, windows);
}

int OneNotrumpRange(const sPairProfile& p) { return p.m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE); }

// Pair Options during the session: the user's own partnership's card may be chosen and changed,
// the other's only looked at, and Set Both is never offered; a card changed with OK reaches the
// other program through the server, which takes it only for the sender's own partnership.
TEST_F(OnlineTable, APairProfileChangedDuringTheSessionReachesTheOtherProgram) {
  ASSERT_NO_FATAL_FAILURE(seatBoth());
  ASSERT_TRUE(waitFor([&] { return host.doc->m_pTS && guest.doc->m_pTS; }, 60)) << "no deal";
  auto oneNt = [](const Player& p, int side) { return OneNotrumpRange(p.doc->m_pGameData->m_PairProfiles[side]); };
  auto change = ChangeCard;
  ASSERT_EQ(guest.session->mView().m_ownSeat, NORTH);
  ASSERT_NE(oneNt(host, 0), ConvValue::ONE_NT_12_14);
  bool listOpen = false, setBothOpen = true;
  change(guest, 0, ConvValue::ONE_NT_12_14, listOpen, setBothOpen);
  EXPECT_TRUE(listOpen) << "the guest's own partnership";
  EXPECT_FALSE(setBothOpen);
  ASSERT_TRUE(waitFor([&] { return oneNt(host, 0) == ConvValue::ONE_NT_12_14; }, 30));
  EXPECT_TRUE(hasLine(host, "Bob has changed the North/South profile.")) << ::testing::PrintToString(host.lines());
  listOpen = true;
  setBothOpen = true;
  change(guest, 1, 0, listOpen, setBothOpen);
  EXPECT_FALSE(listOpen) << "the other partnership";
  EXPECT_FALSE(setBothOpen);
  // The host's own change reaches the guest the same way.
  change(host, 0, ConvValue::ONE_NT_13_15, listOpen, setBothOpen);
  EXPECT_TRUE(listOpen);
  EXPECT_FALSE(setBothOpen);
  ASSERT_TRUE(waitFor([&] { return oneNt(guest, 0) == ConvValue::ONE_NT_13_15; }, 30));
  EXPECT_TRUE(hasLine(guest, kZoe + " has changed the North/South profile.")) << ::testing::PrintToString(guest.lines());
  EXPECT_NE(oneNt(guest, 1), ConvValue::ONE_NT_13_15) << "East-West keep theirs";
}

// The host's user changes his partnership's card during a deal: the deal under way is played as
// it was bid, and from the next deal every program's table (the guest's too) plays North-South by
// the new card.
TEST_F(OnlineTable, APairProfileChangedDuringTheSessionIsEveryTablesFromTheNextDeal) {
  ASSERT_NO_FATAL_FAILURE(seatBoth());
  ASSERT_TRUE(waitFor([&] { return host.doc->m_pTS && guest.doc->m_pTS; }, 60)) << "no deal";
  const int before = OneNotrumpRange(guest.doc->m_pTS->m_PairProfiles[0]);
  ASSERT_NE(before, ConvValue::ONE_NT_12_14);
  bool listOpen = false, setBothOpen = true;
  ChangeCard(host, 0, ConvValue::ONE_NT_12_14, listOpen, setBothOpen);
  ASSERT_TRUE(waitFor([&] {
    return OneNotrumpRange(guest.doc->m_pGameData->m_PairProfiles[0]) == ConvValue::ONE_NT_12_14;
  }, 30)) << "the card reaches the guest's program";
  // Each program knows its own hand of the deal: a new one is the next deal.
  const sHand hostFirst = host.doc->m_pTS->m_Deal.mHand(SOUTH), guestFirst = guest.doc->m_pTS->m_Deal.mHand(NORTH);
  EXPECT_EQ(OneNotrumpRange(guest.doc->m_pTS->m_PairProfiles[0]), before) << "the deal under way keeps its card";
  auto nextDeal = [&](const Player& p) {
    const CTableSupervisor* t = p.doc->m_pTS.get();
    const int seat = &p == &host ? SOUTH : NORTH;
    return t && t->m_AuctionInProgress && t->m_Deal.mHand(seat).mNumCards() == 13 &&
           !(t->m_Deal.mHand(seat) == (&p == &host ? hostFirst : guestFirst));
  };
  // The score window's OK at each program goes on to the replay and then to the next deal.
  auto scoreSeen = [](Player& p) {
    CDuplicateScoreDlg* w = p.session->mApp().mDuplicateScoreWnd();
    if (w && w->isVisible()) w->mClick(1);
  };
  ASSERT_TRUE(playUntil([&] {
    scoreSeen(host);
    scoreSeen(guest);
    return nextDeal(host) && nextDeal(guest);
  }))
      << "host " << host.session->mView().m_clientState << " guest " << guest.session->mView().m_clientState;
  for (const Player* p : {&host, &guest})
    EXPECT_EQ(OneNotrumpRange(p->doc->m_pTS->m_PairProfiles[0]), ConvValue::ONE_NT_12_14)
        << (p == &host ? "the host's table" : "the guest's table");
  EXPECT_NE(OneNotrumpRange(guest.doc->m_pTS->m_PairProfiles[1]), ConvValue::ONE_NT_12_14) << "East-West keep theirs";
}

}  // namespace
