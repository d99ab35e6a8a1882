// Two programs' sessions meet through our communications server, started as a process of its
// own: they take seats in the lobby, get ready, start, and play a deal to its end with a
// take-back and a claim that the other player approves; both tables stay in step.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "document/FrameCommands.h"
#include "document/PairOptions.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "online/peer/ServerPeerLink.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "profile/BiddingConventionTables.h"
#include "testkit/OnlineScript.h"
#include "tests/online/peer/PeerTestSupport.h"

namespace {

struct sNetPeer {
  apptest::Shell shell;
  std::unique_ptr<CTavik15Doc> doc;
  CRecordingUi ui;
  CServerPeerLink* link = nullptr;
  std::unique_ptr<COnlineSession> session;
  sNetPeer(int port, bool host, const std::string& name) {
    doc = std::make_unique<CTavik15Doc>(shell.context);
    for (int p = 0; p < 2; ++p) doc->m_pGameData->m_PairProfiles[p].m_levels.mSetAll(0);
    auto l = std::make_unique<CServerPeerLink>("127.0.0.1", port, host, "Loopback", name);
    link = l.get();
    session = std::make_unique<COnlineSession>(*doc, ui, std::move(l), name, "Loopback");
    link->mStart();
  }
  ~sNetPeer() {
    session.reset();
    doc.reset();
  }
  // One tick of the frame's timer 1, and the frame's part of the commands the session posted:
  // the score step of a finished deal and the start of a deal at the host.
  void mTick() {
    session->mNotify(8, 0);
    session->mProcessQueue();
    if (!m_Frame) return;
    for (; m_Handled < ui.m_Commands.size(); ++m_Handled) {
      const int command = ui.m_Commands[m_Handled];
      if (command == ID_SCORE_DEAL) mScore();
      if (command == ID_NEXT_DEAL) session->mStartNextDeal();
    }
  }
  // The user's Score this Deal, as the frame hands it to the session.
  void mScore() {
    if (doc->m_pTS && doc->mGetTableState() == END_OF_CARDPLAY) {
      doc->m_Request.m_Command = CV_SCORE_THIS_DEAL;
      doc->mStep(true);
    }
    session->mOnDealScored();
  }
  bool m_Frame = false;  // the frame's commands are carried out
  size_t m_Handled = 0;
};

// The first legal card of the seat on turn.
sCard FirstLegalCard(const CTableSupervisor& ts) {
  const sHand& h = ts.m_CurrentDeal.mHand(ts.m_SeatOnTurn);
  for (int suit = 0; suit < 4; ++suit)
    for (int bit = 0; bit < 13; ++bit) {
      sCard c;
      c.m_suit = suit;
      c.m_mask = 1 << bit;
      if ((h.m_holdings[suit] & c.m_mask) && ts.mIsLegalPlay(c)) return c;
    }
  return sCard();
}

struct PeersOnLoopback : ::testing::Test {
  CServerProcess server;
  int port = 0;
  std::unique_ptr<sNetPeer> host, guest;
  void SetUp() override {
    InstallBiddingEngine();
    InstallDoubleDummySolver();
    InstallCardPlayEngine();
    port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--rate", "100000", "--burst", "100000"});
    ASSERT_GT(port, 0);
  }
  // Ticks both until the condition holds (false after a generous wait).
  template <class Done>
  bool until(Done done, int seconds = 120) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      host->mTick();
      if (guest) guest->mTick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The host opens the session and sits South, the guest joins and sits `guestSeat`, both get
  // ready and the host starts the game: the first deal is on both tables.
  void meet(int guestSeat, const std::string& guestName = "Zoë") {
    host = std::make_unique<sNetPeer>(port, true, "Hope");
    ASSERT_TRUE(until([&] { return host->session->m_Phase == 1; }));
    guest = std::make_unique<sNetPeer>(port, false, guestName);
    ASSERT_TRUE(until([&] { return guest->session->m_Phase == 1; })) << "no room information";
    host->session->mOnLobbyButton(2);
    ASSERT_TRUE(until([&] { return guest->session->mSeatHolder(2) != 0; }));
    guest->session->mOnLobbyButton(guestSeat);
    ASSERT_TRUE(until([&] { return host->session->mSeatHolder(guestSeat) != 0 && guest->session->m_LocalSeat == guestSeat; }));
    host->session->mOnLobbyButton(5);
    guest->session->mOnLobbyButton(5);
    ASSERT_TRUE(until([&] { return host->session->mIsButtonEnabled(6); }));
    host->session->mOnLobbyButton(6);
    ASSERT_TRUE(host->ui.mPosted(ID_NEXT_DEAL));
    host->session->mStartNextDeal();  // the frame's start of a deal at the host
    ASSERT_TRUE(until([&] { return guest->doc->m_pTS && guest->session->m_Phase == 2; })) << "no deal at the guest";
    host->ui.m_Commands.clear();
    guest->ui.m_Commands.clear();
  }
  // Both users play the deal to its end (the host's session plays the computer's seats).
  bool playOut() {
    return until([&] {
      const CTableSupervisor& h = *host->doc->m_pTS;
      const CTableSupervisor& g = *guest->doc->m_pTS;
      if (h.mGetState() >= END_OF_CARDPLAY && g.mGetState() >= END_OF_CARDPLAY) return true;
      play(*host);
      play(*guest);
      return false;
    });
  }
  static std::string Hands(const CTableSupervisor& ts) {
    std::string text;
    for (int seat = 0; seat < 4; ++seat)
      for (int suit = 0; suit < 4; ++suit) text += std::to_string(ts.m_Deal.mHand(seat).m_holdings[suit]) + " ";
    return text;
  }

  // The user's own turn, as the bidding box and the view would make it.
  static void play(sNetPeer& p) {
    COnlineSession& s = *p.session;
    const CTableSupervisor* ts = p.doc->m_pTS.get();
    if (!ts || s.m_Phase != 2) return;
    const int seat = ts->m_SeatOnTurn;
    if (seat > 3) return;
    if (s.m_SeatStatus[s.mControllerOf(seat)] != 0) return;
    if (ts->m_AuctionInProgress) {
      const TCall call = seat == 2 && ts->mIsLegalCall(BID(1, 4)) ? BID(1, 4) : PASS;
      s.mLocalCall(call);
    } else if (ts->mGetState() == START_OF_CARDPLAY || ts->mGetState() == DURING_CARDPLAY) {
      s.mLocalPlay(FirstLegalCard(*ts));
    }
  }
};

TEST_F(PeersOnLoopback, TwoSessionsMeetInTheLobbyAndPlayADealInStep) {
  host = std::make_unique<sNetPeer>(port, true, "Hope");
  ASSERT_TRUE(until([&] { return host->session->m_Phase == 1; }));
  guest = std::make_unique<sNetPeer>(port, false, "Zoë");
  ASSERT_TRUE(until([&] { return guest->session->m_Phase == 1; })) << "no room information";
  EXPECT_GT(guest->session->m_OwnId, 0);
  EXPECT_FALSE(guest->session->m_Host);

  // The lobby: the host sits South, the guest East; both get ready; the host starts.
  host->session->mOnLobbyButton(2);
  ASSERT_TRUE(until([&] { return guest->session->mSeatHolder(2) != 0; }));
  guest->session->mOnLobbyButton(1);
  ASSERT_TRUE(until([&] { return host->session->mSeatHolder(1) != 0 && guest->session->m_LocalSeat == 1; }));
  EXPECT_EQ(host->session->mGetPlayerName(1), "Zoë");
  EXPECT_EQ(guest->session->mGetPlayerName(2), "Hope");
  EXPECT_FALSE(host->session->mIsButtonEnabled(6));
  host->session->mOnLobbyButton(5);
  guest->session->mOnLobbyButton(5);
  ASSERT_TRUE(until([&] { return host->session->mIsButtonEnabled(6); }));
  host->session->mOnLobbyButton(6);
  ASSERT_TRUE(host->ui.mPosted(ID_NEXT_DEAL));
  host->session->mStartNextDeal();  // the frame's start of a deal at the host
  ASSERT_TRUE(until([&] { return guest->doc->m_pTS && guest->session->m_Phase == 2; })) << "no deal at the guest";
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_EQ(host->doc->m_pTS->m_Deal.mHand(seat), guest->doc->m_pTS->m_Deal.mHand(seat)) << "seat " << seat;
  EXPECT_EQ(host->doc->m_pTS->m_Dealer, guest->doc->m_pTS->m_Dealer);

  // The play, with one take-back and one claim asked by the guest and approved by the host.
  bool undone = false, claimed = false;
  int cardsBeforeUndo = -1;
  auto cards = [](const CTableSupervisor& ts) { return 4 * ts.m_TrickIndex + ts.m_CardInTrick; };
  const bool ended = until([&] {
    CTableSupervisor& h = *host->doc->m_pTS;
    CTableSupervisor& g = *guest->doc->m_pTS;
    if (h.mGetState() >= END_OF_CARDPLAY && g.mGetState() >= END_OF_CARDPLAY) return true;
    COnlineSession& gs = *guest->session;
    if (!undone && gs.m_Phase == 2 && g.mGetState() == DURING_CARDPLAY && g.m_TrickIndex >= 1 && cards(g) == cards(h)) {
      cardsBeforeUndo = cards(g);
      undone = true;
      gs.mOnTakeBack();
      EXPECT_EQ(gs.m_Phase, 3);
    } else if (undone && !claimed && gs.m_Phase == 2 && g.mGetState() == DURING_CARDPLAY && g.m_TrickIndex >= 6 &&
               cards(g) == cards(h) && g.m_SeatOnTurn % 2 == 1) {
      claimed = true;
      guest->ui.m_ClaimTricks = g.ComputeClaimTricks(1, *guest->doc->m_pTsHelperArrays);
      gs.mOnClaim();
    }
    play(*host);
    play(*guest);
    return false;
  }, 240);
  ASSERT_TRUE(ended) << "host state " << host->doc->m_TableState << ", guest state " << guest->doc->m_TableState;
  EXPECT_TRUE(undone);
  EXPECT_TRUE(claimed);
  EXPECT_GT(cardsBeforeUndo, 0);
  const CTableSupervisor& h = *host->doc->m_pTS;
  const CTableSupervisor& g = *guest->doc->m_pTS;
  EXPECT_EQ(h.m_ContractCall, g.m_ContractCall);
  EXPECT_EQ(h.m_Declarer, g.m_Declarer);
  EXPECT_EQ(h.m_Doubling, g.m_Doubling);
  EXPECT_EQ(h.m_TricksWon[0], g.m_TricksWon[0]);
  EXPECT_EQ(h.m_TricksWon[1], g.m_TricksWon[1]);
  EXPECT_EQ(h.m_CallCount, g.m_CallCount);
  for (int i = 0; i < h.m_CallCount; ++i) EXPECT_EQ(h.mGetCallArray(i), g.mGetCallArray(i)) << "call " << i;
  // The host asked its user twice: the take-back and the claim.
  ASSERT_EQ(host->ui.m_Questions.size(), 2u);
  EXPECT_NE(host->ui.m_Questions[0].find("Zoë has requested an undo."), std::string::npos);
  EXPECT_NE(host->ui.m_Questions[1].find("Zoë is claiming"), std::string::npos);
  EXPECT_EQ(host->session->m_Refused, 0) << host->session->m_LastRefusal;
  EXPECT_EQ(guest->session->m_Refused, 0) << guest->session->m_LastRefusal;

  // The score, and both ready for the next deal: the host starts it.
  host->ui.m_Commands.clear();
  for (sNetPeer* p : {host.get(), guest.get()}) {
    p->doc->m_Request.m_Command = CV_SCORE_THIS_DEAL;
    p->doc->mStep(true);
    p->session->mOnDealScored();
  }
  EXPECT_EQ(host->session->m_Phase, 3);
  EXPECT_EQ(host->session->m_SubState, 4);
  ASSERT_TRUE(until([&] { return host->ui.mPosted(ID_NEXT_DEAL); }));

  // The guest leaves: the host's table gives its seat back to the computer.
  guest.reset();
  ASSERT_TRUE(until([&] { return host->session->mSeatHolder(1) == 0; }));
  EXPECT_EQ(host->ui.m_Lines.back(), "Zoë has left the table.");
}

// A peer of the session that sends what it may not: our server drops the host's kinds and
// records of the wrong size from it, and the host's table refuses the rest.
TEST_F(PeersOnLoopback, AHostilePeerChangesNothing) {
  host = std::make_unique<sNetPeer>(port, true, "Hope");
  ASSERT_TRUE(until([&] { return host->session->m_Phase == 1; }));
  host->session->mOnLobbyButton(2);
  guest = std::make_unique<sNetPeer>(port, false, "Ivo");
  ASSERT_TRUE(until([&] { return guest->session->m_Phase == 1; }));
  guest->session->mOnLobbyButton(0);
  ASSERT_TRUE(until([&] { return host->session->mSeatHolder(0) != 0; }));
  COnlineSession& h = *host->session;
  const auto before = std::make_tuple(h.m_Phase, h.m_SeatNames, h.m_PlayerIds, h.m_Ready, h.m_Occupied);
  sOnlineStartTable start;
  TOnlineBytes longCall = OnlineEncode(sOnlineCall{0, 0, 16});
  longCall.push_back(1);
  for (const TOnlineBytes& r : {OnlineEncode(start), longCall, OnlineEncode(sOnlineReadyFlag{9, true}),
                                OnlineEncode(sOnlineReadyFlag{2, true}), OnlineEncode(sOnlineLeaveTable{2, true, "Hope"})})
    guest->link->mSend(r);
  // A text afterwards shows that everything before it has arrived and was dealt with.
  guest->session->mPostText("done");
  ASSERT_TRUE(until([&] { return !host->ui.m_Lines.empty() && host->ui.m_Lines.back() == "Ivo: done"; }));
  EXPECT_EQ(std::make_tuple(h.m_Phase, h.m_SeatNames, h.m_PlayerIds, h.m_Ready, h.m_Occupied), before);
  EXPECT_EQ(h.m_Refused, 3) << h.m_LastRefusal;  // the seat of 9, South's flag, South's leave
}

// Duplicate scoring, as the users' settings have it: each deal is scored at both tables, the
// host replays the board unseen and sends its result, both score the replay, and the host's next
// deal reaches both tables. Two deals go so, without a refused command anywhere.
TEST_F(PeersOnLoopback, ADuplicateBoardIsScoredReplayedAndFollowedByTheNextDealAtBothTables) {
  meet(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(host->doc->m_pTS->m_ScoreMethod, 2);
  host->m_Frame = guest->m_Frame = true;
  std::string previous;
  for (int deal = 1; deal <= 2; ++deal) {
    SCOPED_TRACE("deal " + std::to_string(deal));
    const std::string hands = Hands(*host->doc->m_pTS);
    EXPECT_EQ(hands, Hands(*guest->doc->m_pTS));
    EXPECT_NE(hands, previous);
    previous = hands;
    ASSERT_TRUE(playOut()) << "host state " << host->doc->m_TableState << ", guest state " << guest->doc->m_TableState
                           << " turn " << host->doc->m_pTS->m_SeatOnTurn << "/" << guest->doc->m_pTS->m_SeatOnTurn
                           << " cards " << host->doc->m_pTS->m_TrickIndex << "." << host->doc->m_pTS->m_CardInTrick << "/"
                           << guest->doc->m_pTS->m_TrickIndex << "." << guest->doc->m_pTS->m_CardInTrick << " decl "
                           << host->doc->m_pTS->m_Declarer << " human " << host->doc->m_pTS->m_Human[0]
                           << host->doc->m_pTS->m_Human[1] << host->doc->m_pTS->m_Human[2] << host->doc->m_pTS->m_Human[3]
                           << " phase " << host->session->m_Phase << guest->session->m_Phase << " "
                           << host->session->m_LastRefusal << "|" << guest->session->m_LastRefusal;
    // Score this Deal at the host first: its table waits for the guest's.
    host->mScore();
    EXPECT_EQ(host->session->m_Phase, 3);
    EXPECT_EQ(host->session->m_SubState, 4) << "waiting for the other players";
    guest->mScore();
    EXPECT_EQ(guest->session->m_Phase, 3);
    // The replay and its score, then the next deal at both tables.
    ASSERT_TRUE(until([&] {
      const CTableSupervisor& h = *host->doc->m_pTS;
      const CTableSupervisor& g = *guest->doc->m_pTS;
      return host->session->m_Phase == 2 && guest->session->m_Phase == 2 && h.m_AuctionInProgress &&
             g.m_AuctionInProgress && Hands(h) != hands && Hands(g) != hands;
    })) << "host " << host->doc->m_TableState << "/" << host->session->m_Phase << ", guest "
        << guest->doc->m_TableState << "/" << guest->session->m_Phase << "; " << host->session->m_LastRefusal << " | "
        << guest->session->m_LastRefusal;
    EXPECT_EQ(host->ui.m_ScoreMethods.size(), 2u * deal) << "the board and its replay scored at the host";
    EXPECT_EQ(guest->ui.m_ScoreMethods.size(), 2u * deal) << "the board and its replay scored at the guest";
    EXPECT_EQ(host->doc->m_pTS->mGetDuplicateScore(), guest->doc->m_pTS->mGetDuplicateScore());
    EXPECT_EQ(host->doc->m_pTS->mGetDuplicateScore().m_BoardsCompared, deal);
  }
  for (sNetPeer* p : {host.get(), guest.get()}) {
    EXPECT_EQ(p->session->m_Refused, 0) << p->session->m_LastRefusal;
    for (const std::string& m : p->ui.m_Messages) EXPECT_EQ(m.rfind("Error", 0), std::string::npos) << m;
  }
}

// The guest, at East, gives his partnership another card through Pair Options during the session:
// the host's program takes it into its settings and says so, and from the next deal on both
// tables play East-West by it.
TEST_F(PeersOnLoopback, APairProfileChangedDuringTheSessionReachesTheOtherProgramAndItsTable) {
  meet(1);
  ASSERT_FALSE(HasFatalFailure());
  host->m_Frame = guest->m_Frame = true;
  auto oneNt = [](const sPairProfile& p) { return p.m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE); };
  ASSERT_NE(oneNt(host->doc->m_pGameData->m_PairProfiles[1]), ConvValue::ONE_NT_12_14);
  // The document holds the session while the command runs, as the program's does.
  guest->doc->m_pOnlineSession.reset(guest->session.get());
  struct sLend {
    CTavik15Doc& doc;
    ~sLend() { (void)doc.m_pOnlineSession.release(); }
  } lend{*guest->doc};
  sPairOptionsRun run{*guest->doc, 1, false, {}, {}, {}, {}};
  run.m_RunCardDialog = [&] {
    EXPECT_TRUE(guest->doc->m_WorkProfile.m_biddingConventions.mSetConvention(ConvSlot::ONE_NT_OPENING_RANGE,
                                                                               ConvValue::ONE_NT_12_14, false));
    return kCardDialogOk;
  };
  EXPECT_EQ(RunPairOptions(run), kCardDialogOk);
  ASSERT_TRUE(until([&] { return oneNt(host->doc->m_pGameData->m_PairProfiles[1]) == ConvValue::ONE_NT_12_14; }));
  EXPECT_NE(std::find(host->ui.m_Lines.begin(), host->ui.m_Lines.end(), "Zoë has changed the East/West profile."),
            host->ui.m_Lines.end())
      << ::testing::PrintToString(host->ui.m_Lines);
  EXPECT_NE(oneNt(host->doc->m_pGameData->m_PairProfiles[0]), ConvValue::ONE_NT_12_14) << "North-South keep theirs";
  ASSERT_TRUE(playOut());
  host->mScore();
  guest->mScore();
  ASSERT_TRUE(until([&] {
    return host->session->m_Phase == 2 && guest->session->m_Phase == 2 && host->doc->m_pTS->m_AuctionInProgress &&
           guest->doc->m_pTS->m_AuctionInProgress && host->doc->m_pTS->m_TrickIndex == 0;
  }));
  for (sNetPeer* p : {host.get(), guest.get()}) {
    EXPECT_EQ(oneNt(p->doc->m_pTS->m_PairProfiles[1]), ConvValue::ONE_NT_12_14);
    EXPECT_EQ(p->session->m_Refused, 0) << p->session->m_LastRefusal;
  }
}

// The guest sits West; where the computer at East declares, the guest is dummy and plays both
// hands, as at a table of his own: his table shows him declarer's hand and takes his cards for
// both seats, and the host's program waits for them instead of playing them itself. Deals are
// skipped (the guest approves) until East declares; both users pass throughout.
TEST_F(PeersOnLoopback, TheGuestAtDummyPlaysTheComputersDeclarerAndTheHostWaitsForHisCards) {
  meet(WEST);
  ASSERT_FALSE(HasFatalFailure());
  host->m_Frame = guest->m_Frame = true;
  auto pass = [](sNetPeer& p) {
    const CTableSupervisor* ts = p.doc->m_pTS.get();
    if (ts && p.session->m_Phase == 2 && ts->m_AuctionInProgress && p.session->m_SeatStatus[ts->m_SeatOnTurn] == 0)
      p.session->mLocalCall(PASS);
  };
  auto played = [](const CTableSupervisor& ts) { return 4 * ts.m_TrickIndex + ts.m_CardInTrick; };
  bool eastDeclares = false;
  for (int deal = 0; deal < 40 && !eastDeclares; ++deal) {
    ASSERT_TRUE(until([&] {
      const CTableSupervisor& h = *host->doc->m_pTS;
      const CTableSupervisor& g = *guest->doc->m_pTS;
      pass(*host);
      pass(*guest);
      return host->session->m_Phase == 2 && guest->session->m_Phase == 2 && !h.m_AuctionInProgress &&
             !g.m_AuctionInProgress && h.m_CallCount == g.m_CallCount;
    })) << host->session->m_LastRefusal << " | " << guest->session->m_LastRefusal;
    eastDeclares = host->doc->m_pTS->m_PlayInProgress && host->doc->m_pTS->m_Declarer == EAST;
    if (eastDeclares) break;
    const CDeal skipped = host->doc->m_pTS->m_Deal;
    host->session->mOnSkipDeal();
    ASSERT_TRUE(until([&] {
      const CTableSupervisor& h = *host->doc->m_pTS;
      const CTableSupervisor& g = *guest->doc->m_pTS;
      return host->session->m_Phase == 2 && guest->session->m_Phase == 2 && h.m_AuctionInProgress &&
             g.m_AuctionInProgress && !(h.m_Deal.mHand(0) == skipped.mHand(0)) && h.m_Deal.mHand(0) == g.m_Deal.mHand(0);
    })) << "the next deal after the skip; " << host->session->m_LastRefusal << " | " << guest->session->m_LastRefusal;
  }
  ASSERT_TRUE(eastDeclares) << "no deal in forty that East declared";
  const CTableSupervisor& h = *host->doc->m_pTS;
  const CTableSupervisor& g = *guest->doc->m_pTS;
  ASSERT_EQ(g.m_Declarer, EAST);
  EXPECT_TRUE(g.mIsHuman(EAST)) << "the guest's table gives him declarer's hand";
  EXPECT_EQ(guest->session->mControllerOf(EAST), WEST);
  EXPECT_EQ(host->session->mControllerOf(EAST), WEST);
  // South (the host's user) leads; then dummy's card, North's (the computer's) and declarer's.
  ASSERT_EQ(h.m_SeatOnTurn, SOUTH);
  ASSERT_TRUE(host->session->mLocalPlay(FirstLegalCard(h)));
  for (const int seat : {WEST, NORTH, EAST}) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    const int before = played(h);
    ASSERT_TRUE(until([&] { return played(g) == before && g.m_SeatOnTurn == seat && h.m_SeatOnTurn == seat; }, 30));
    if (seat == NORTH) {
      ASSERT_TRUE(until([&] { return played(h) > before && played(g) > before; }, 30)) << "the host plays North";
      continue;
    }
    // The host's program leaves the seat to the guest.
    until([] { return false; }, 1);
    ASSERT_EQ(played(h), before) << "the host's program played the guest's seat";
    ASSERT_TRUE(guest->session->mLocalPlay(FirstLegalCard(g))) << "the guest's table refused his card";
    ASSERT_TRUE(until([&] { return played(h) > before && played(g) > before; }, 30));
    EXPECT_EQ(h.mGetPlayArray(before / 4, before % 4), g.mGetPlayArray(before / 4, before % 4));
  }
  EXPECT_EQ(played(h), 4);
  EXPECT_EQ(h.m_TricksWon, g.m_TricksWon);
  for (sNetPeer* p : {host.get(), guest.get()}) EXPECT_EQ(p->session->m_Refused, 0) << p->session->m_LastRefusal;
}

// The guest sits North, dummy to the host's South: the guest asks to take back, the host's user
// says No. The guest's table waits for the answer while it is open, and no longer once it came:
// play goes on at both tables.
TEST_F(PeersOnLoopback, TheDummysDeniedRequestEndsHisWaitForTheAnswer) {
  meet(NORTH);
  ASSERT_FALSE(HasFatalFailure());
  const CTableSupervisor& h = *host->doc->m_pTS;
  const CTableSupervisor& g = *guest->doc->m_pTS;
  auto cards = [](const CTableSupervisor& ts) { return 4 * ts.m_TrickIndex + ts.m_CardInTrick; };
  ASSERT_TRUE(until([&] {
    // From the second trick on the users wait for both tables to stand alike at their own turn.
    if (h.mGetState() == DURING_CARDPLAY && h.m_TrickIndex >= 1)
      return cards(g) == cards(h) && guest->session->m_Phase == 2 && h.m_SeatOnTurn % 2 == SOUTH % 2;
    play(*host);
    play(*guest);
    return false;
  })) << "state " << h.mGetState() << "/" << g.mGetState() << " turn " << h.m_SeatOnTurn << "/" << g.m_SeatOnTurn
      << " cards " << cards(h) << "/" << cards(g) << " declarer " << h.m_Declarer << " phase " << host->session->m_Phase
      << guest->session->m_Phase << " " << host->session->m_LastRefusal << " | " << guest->session->m_LastRefusal;
  ASSERT_EQ(g.m_Declarer, SOUTH);
  COnlineSession& gs = *guest->session;
  const int before = cards(g);
  host->ui.m_Answer = false;
  gs.mOnTakeBack();
  ASSERT_EQ(gs.m_Phase, 3);
  EXPECT_EQ(gs.m_SubState, 2) << "waiting for the answer";
  ASSERT_TRUE(until([&] { return !host->ui.m_Questions.empty(); }, 30)) << "the host's user is asked";
  EXPECT_NE(host->ui.m_Questions.back().find("has requested an undo"), std::string::npos);
  ASSERT_TRUE(until([&] { return gs.m_Phase == 2; }, 10)) << "the guest still waits, sub-state " << gs.m_SubState;
  EXPECT_EQ(gs.m_SubState, 0);
  EXPECT_EQ(cards(g), before);
  EXPECT_EQ(cards(h), before);
  // Play goes on from both programs.
  ASSERT_TRUE(until([&] {
    play(*host);
    play(*guest);
    return cards(h) > before + 2 && cards(g) == cards(h);
  }, 60));
  for (sNetPeer* p : {host.get(), guest.get()}) EXPECT_EQ(p->session->m_Refused, 0) << p->session->m_LastRefusal;
}

// The host's user asks to skip the deal and calls his request off while the guest's user still
// has the question before him; the guest's program tells him so, and his Yes afterwards answers
// nothing: neither program waits for a vote, and the deal goes on.
TEST_F(PeersOnLoopback, AYesToARequestCalledOffMeanwhileLeavesNobodyWaiting) {
  meet(EAST);
  ASSERT_FALSE(HasFatalFailure());
  COnlineSession& hs = *host->session;
  COnlineSession& gs = *guest->session;
  const std::string cancelled = "The request was canceled, play will continue as before.";
  auto told = [&](const CRecordingUi& ui) {
    return std::find(ui.m_Messages.begin(), ui.m_Messages.end(), cancelled) != ui.m_Messages.end();
  };
  guest->ui.m_WhileAsking = [&] {
    hs.mCancelRequest();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!told(guest->ui) && std::chrono::steady_clock::now() < end) {
      host->mTick();
      guest->mTick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  const CDeal deal = host->doc->m_pTS->m_Deal;
  hs.mOnSkipDeal();
  ASSERT_EQ(hs.m_Phase, 3);
  ASSERT_TRUE(until([&] { return !guest->ui.m_Questions.empty(); }, 30)) << "the guest's user is asked";
  EXPECT_TRUE(told(guest->ui));
  EXPECT_EQ(hs.m_Phase, 2);
  EXPECT_EQ(gs.m_Phase, 2) << "the guest waits, sub-state " << gs.m_SubState;
  EXPECT_EQ(gs.m_SubState, 0);
  // Nothing comes of the late Yes: the deal is the same at both tables and play goes on.
  until([] { return false; }, 1);
  EXPECT_EQ(hs.m_Phase, 2);
  EXPECT_EQ(gs.m_Phase, 2);
  EXPECT_TRUE(host->doc->m_pTS->m_Deal.mHand(0) == deal.mHand(0));
  EXPECT_TRUE(guest->doc->m_pTS->m_Deal.mHand(0) == deal.mHand(0));
  for (sNetPeer* p : {host.get(), guest.get()}) EXPECT_EQ(p->session->m_Refused, 0) << p->session->m_LastRefusal;
}

// A burst of records larger than the guest's queue, while the guest's program is busy: what does
// not fit waits in its order, the user is told, and once the guest's table takes them every line
// is there and both tables go on in step.
TEST_F(PeersOnLoopback, AFloodBeyondTheFullQueueWaitsInOrderIsToldAndBothTablesAgreeAfterwards) {
  meet(0);
  ASSERT_FALSE(HasFatalFailure());
  auto* link = static_cast<CServerPeerLink*>(guest->link);
  const int flood = 3 * OnlineQueue::kSlots;
  for (int i = 0; i < flood; ++i) host->session->mPostText("line " + std::to_string(i));
  // The guest does not tick meanwhile: its queue fills and the rest waits.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end && guest->session->m_Queue.mLastIndex() + 1 + link->mWaiting() + link->mLost() < flood)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(guest->session->m_Queue.mLastIndex() + 1, OnlineQueue::kSlots) << "the queue is full";
  EXPECT_EQ(link->mLost(), 0);
  guest->ui.m_Lines.clear();
  // The deal goes on: both users play it out.
  ASSERT_TRUE(playOut());
  std::vector<std::string> lines;
  int told = 0;
  for (const std::string& line : guest->ui.m_Lines) {
    if (line.rfind("Hope: line ", 0) == 0) lines.push_back(line.substr(6));
    else if (line.find("faster than this table can take them") != std::string::npos) ++told;
  }
  ASSERT_EQ(lines.size(), static_cast<size_t>(flood));
  for (int i = 0; i < flood; ++i) EXPECT_EQ(lines[i], "line " + std::to_string(i));
  EXPECT_EQ(told, 1) << "the user is told once";
  const CTableSupervisor& h = *host->doc->m_pTS;
  const CTableSupervisor& g = *guest->doc->m_pTS;
  EXPECT_EQ(h.m_CallCount, g.m_CallCount);
  for (int i = 0; i < h.m_CallCount; ++i) EXPECT_EQ(h.mGetCallArray(i), g.mGetCallArray(i)) << "call " << i;
  for (int i = 0; i < 52; ++i) EXPECT_EQ(h.mGetPlayArray(i / 4, i % 4), g.mGetPlayArray(i / 4, i % 4)) << "card " << i;
  EXPECT_EQ(h.m_TricksWon[0], g.m_TricksWon[0]);
  EXPECT_EQ(link->mLost(), 0);
  EXPECT_EQ(guest->session->m_Refused, 0) << guest->session->m_LastRefusal;
}

}  // namespace
