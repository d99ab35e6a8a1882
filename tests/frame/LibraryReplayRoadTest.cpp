// A library deal bid and played as entered, through the program's own windows: the computer
// seats make the stored calls and play the stored cards, the user's call or card is held to the
// record, the hint is the record's, the bidding footnotes come with their calls, and the end of
// the deal leads back to the deals list.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "core/GameMode.h"
#include "deals/PbnReader.h"
#include "frame/dialogs/DealCommands.h"
#include "document/DealActions.h"
#include "document/FrameCommands.h"
#include "frame/dialogs/LibraryCommands.h"
#include "frame/dialogs/LibraryDialogs.h"
#include "tests/frame/RoadTestSupport.h"
#include "widgets/BiddingBox.h"

namespace {

using roadtest::click;

// Board 2 of the export file: North deals and declares 4S after 1S Pass 3S Pass; South, the
// user, is dummy, so the user plays both North and South. Its play is kept up to North's SA in
// trick 5, East's card there missing.
sDealRecord storedBoard() {
  sDealRecord r;
  EXPECT_EQ(PbnReader(r, std::string(VIVAZE_DEALS_TEST_DATA) + "export.pbn", 1), DEAL_LIBRARY_OK);
  r.m_Footnotes = {sNamedValue{3, "limit raise"}};
  return r;
}

constexpr int kRecordedCards = 19;

struct ReplayWindow : roadtest::AnsweredWindow {
  CLibraryCommands commands{*doc, *frame, *flow, VIVAZE_TEST_PROGRAM_DIR};
  std::string file;
  int listsShown = 0;

  ReplayWindow() {
    InstallLibraryDialogs(commands, frame.get());
    for (int seat = 0; seat < 4; ++seat) doc->m_pGameData->m_PlayerType[seat] = seat == SOUTH;
    doc->m_pGameData->m_ScoringMethod = 4;  // a single deal
    doc->m_pGameData->m_ScoreMethod = 4;
    doc->m_pGuiData->m_Delay = 0;
    file = shell.dir.path() + "replay.ppl";
    EXPECT_EQ(DealLibraryAppendEntry(storedBoard(), file), DEAL_LIBRARY_OK);
    flow->m_Dialogs.m_ChooseFile = [this](CTavik15Doc&, const sFileChoice&, std::string& path) {
      path = file;
      return true;
    };
    // The list gives its one deal the first time; later the user closes it.
    commands.m_Dialogs.m_DealsList = [this](const std::string& path, int, int& row, sDealRecord& board) {
      row = 0;
      return ++listsShown == 1 && DealLibraryReadEntry(board, path, row) == DEAL_LIBRARY_OK;
    };
    answers["Personal Play Library"] = [](CGameDialog& d) { d.mClick(1337); };
  }
  void chooseTheDeal() {
    frame->mUpdateCommandStates();
    frame->mAction(ID_DEAL_LIBRARY)->trigger();
  }
  CBiddingBoxDlg* box() const { return flow->mBiddingBox(); }
  bool userToCall(int made) {
    return waitFor(
        [&] {
          return box() && box()->isVisible() && !flow->mBusy() && table() && table()->m_CallCount == made &&
                 doc->m_LastResult.m_NextCommand == CV_CALL && box()->mButton(1041)->isEnabled();
        },
        30000);
  }
  void clickCall(TCall call) {
    roadtest::clickButton(box()->mButton(call == PASS ? 1041 : CBiddingBoxDlg::BidButtonId(call)));
  }
  // Waits until the user is to play (true) or the play is over (false); each trick shown is
  // taken off the table by a click.
  bool userToPlay() {
    waitFor(
        [&] {
          if (view->mTrickShown()) click(view, QPoint(5, 5));
          return !table() || state() > DURING_CARDPLAY ||
                 (!view->mTrickShown() && !flow->mBusy() && state() >= START_OF_CARDPLAY &&
                  doc->m_LastResult.m_NextCommand == CV_PLAY);
        },
        60000);
    return table() && state() >= START_OF_CARDPLAY && state() <= DURING_CARDPLAY &&
           doc->m_LastResult.m_NextCommand == CV_PLAY;
  }
  // A click on the card where the table shows it.
  bool clickCard(const sCard& card) {
    sCard found;
    view->mCardAtPoint(0, 0, found);  // the table as it stands now
    for (int y = 0; y < view->height(); y += 3)
      for (int x = 0; x < view->width(); x += 3)
        if (view->mGraphics().mHitTestCard(x, y, found) && found == card) {
          click(view, QPoint(x, y));
          return true;
        }
    return false;
  }
  int played() const { return 4 * table()->m_TrickIndex + table()->m_CardInTrick; }
  int recordedEnd() const { return 4 * table()->m_SavedTrickIndex + table()->m_SavedCardInTrick; }
};

}  // namespace

TEST(LibraryReplayRoad, AStoredDealIsBidAndPlayedAsEnteredThenTheListComesBack) {
  ReplayWindow w;
  const sDealRecord stored = storedBoard();
  w.chooseTheDeal();

  // The auction: North's 1S and East's pass are the record's, whatever North's cards would bid.
  ASSERT_TRUE(w.userToCall(2));
  EXPECT_EQ(w.doc->m_pGuiData->m_DealLibraryMode, 5);
  EXPECT_EQ(TCall(w.table()->m_Calls[0]), BID(1, SPADES));
  EXPECT_EQ(TCall(w.table()->m_Calls[1]), PASS);
  ASSERT_TRUE(w.run(ID_HINT));
  EXPECT_EQ(w.box()->mHintCall(), BID(3, SPADES)) << "the hint is the stored call";
  w.clickCall(BID(4, SPADES));
  EXPECT_TRUE(w.shown("That is not the required bid.\nTry again or ask for a hint!"));
  EXPECT_EQ(w.table()->m_CallCount, 2) << "a call other than the stored one is not made";
  w.clickCall(BID(3, SPADES));
  EXPECT_EQ(w.table()->m_CallCount, 3);
  EXPECT_TRUE(w.shown("Bidding footnote on bid #3:\nlimit raise"));
  ASSERT_TRUE(w.userToCall(6));
  EXPECT_EQ(TCall(w.table()->m_Calls[4]), BID(4, SPADES));
  w.clickCall(PASS);

  // The play: East leads the record's HA; South's H6 stands for the recorded H5 (nothing lies
  // between them) and the rest of the record is kept.
  ASSERT_TRUE(w.userToPlay());
  ASSERT_EQ(w.played(), 1);
  EXPECT_EQ(w.table()->m_Plays(0, 0), (sCard{HEARTS, ACE}));
  ASSERT_TRUE(w.run(ID_HINT));
  EXPECT_EQ(w.view->mLook().m_HintSuit, HEARTS);
  EXPECT_EQ(w.view->mLook().m_HintRank, stored.m_Plays(0, 1).m_mask) << "the hint is the recorded card";
  ASSERT_TRUE(w.clickCard(sCard{HEARTS, 1 << 4}));  // H6
  EXPECT_EQ(w.played(), 2);
  EXPECT_EQ(w.recordedEnd(), kRecordedCards) << "an equal card keeps the recorded play";

  // Up to South's lead in trick 5 every card is the record's, the user's chosen from it.
  while (w.played() < 16) {
    ASSERT_TRUE(w.userToPlay()) << "card " << w.played();
    if (w.played() >= 16) break;
    sCard next;
    ASSERT_TRUE(NextRecordedCard(*w.table(), next)) << "card " << w.played();
    ASSERT_TRUE(w.clickCard(next)) << "card " << w.played();
  }
  ASSERT_TRUE(w.userToPlay());
  ASSERT_EQ(w.table()->m_SeatOnTurn, SOUTH);
  // A diamond lead where the record leads a spade: refused, nothing played.
  ASSERT_TRUE(w.clickCard(sCard{DIAMONDS, KING}));
  EXPECT_TRUE(w.shown("That is not the required play.\nTry again or ask for a hint!"));
  EXPECT_EQ(w.played(), 16);
  ASSERT_TRUE(w.clickCard(sCard{SPADES, 1 << 1}));  // S3
  ASSERT_TRUE(w.userToPlay());
  ASSERT_EQ(w.played(), 18);
  ASSERT_TRUE(w.clickCard(sCard{SPADES, ACE}));

  // The record is used up after North's SA: East plays for itself from here.
  ASSERT_TRUE(w.waitFor([&] { return w.played() > kRecordedCards || w.view->mTrickShown(); }, 60000));
  EXPECT_EQ(w.doc->m_pGuiData->m_DealLibraryMode, 6);
  for (int i = 0; i < kRecordedCards; ++i) {
    const sCard want = i == 1 ? sCard{HEARTS, 1 << 4} : (i == 5 ? sCard{HEARTS, 1 << 3} : stored.m_Plays(i / 4, i % 4));
    EXPECT_EQ(w.table()->m_Plays(i / 4, i % 4), want) << "card " << i + 1 << " of the play";
  }

  // The rest of the deal by the first legal card; Deal Complete's usual answer, here "Play
  // Another Deal", leads back to the deals list, which the user closes.
  for (int guard = 0; guard < 60 && w.state() >= START_OF_CARDPLAY && w.state() <= DURING_CARDPLAY; ++guard) {
    if (!w.userToPlay()) break;
    const sHand& hand = w.table()->m_CurrentDeal.mHand(w.table()->m_SeatOnTurn);
    bool done = false;
    for (int suit = 0; suit < 4 && !done; ++suit)
      for (int mask = ACE; mask && !done; mask >>= 1)
        if ((hand.m_holdings[suit] & mask) && w.table()->mIsLegalPlay(sCard{suit, mask})) {
          ASSERT_TRUE(w.clickCard(sCard{suit, mask}));
          done = true;
        }
  }
  ASSERT_TRUE(w.waitFor(
      [&] {
        if (w.view->mTrickShown()) click(w.view, QPoint(5, 5));
        return w.listsShown == 2 && w.doc->m_pGameData->m_ScreenState == 0;
      },
      60000));
  EXPECT_TRUE(w.saw("Deal Complete"));
}

namespace {

// A key as the keyboard gives it: to the focused widget of the active window, and to nobody
// when no window of the program is active.
bool press(Qt::Key key) {
  QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  if (!to) return false;
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier), up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(to, &down);
  QApplication::sendEvent(to, &up);
  return true;
}

}  // namespace

// F2 gives the record's hint as Play > Hint does: the stored call in the auction, the recorded
// card at the table once the bidding box has gone.
TEST(LibraryReplayRoad, F2GivesTheRecordedCallAndCard) {
  ReplayWindow w;
  CDealCommands commands(*w.doc, *w.frame, *w.view, *w.flow);
  const sDealRecord stored = storedBoard();
  w.chooseTheDeal();
  // The key once Play > Hint shows enabled, as the user sees it on the tool bar.
  auto hintEnabled = [&] { return w.waitFor([&] { return w.frame->mAction(ID_HINT)->isEnabled(); }, 20000); };
  ASSERT_TRUE(w.userToCall(2));
  ASSERT_TRUE(hintEnabled());
  ASSERT_TRUE(press(Qt::Key_F2)) << "no window takes the keys in the auction";
  ASSERT_TRUE(w.waitFor([&] { return w.box()->mHintShown(); }, 20000));
  EXPECT_EQ(w.box()->mHintCall(), BID(3, SPADES));
  w.clickCall(BID(3, SPADES));
  ASSERT_TRUE(w.userToCall(6));
  w.clickCall(PASS);

  ASSERT_TRUE(w.userToPlay());
  ASSERT_EQ(w.played(), 1);
  ASSERT_TRUE(hintEnabled());
  ASSERT_TRUE(press(Qt::Key_F2)) << "no window takes the keys at the table";
  ASSERT_TRUE(w.waitFor([&] { return w.view->mLook().m_HintShown; }, 20000)) << "F2 showed no hint at the table";
  EXPECT_EQ(w.view->mLook().m_HintSuit, HEARTS);
  EXPECT_EQ(w.view->mLook().m_HintRank, stored.m_Plays(0, 1).m_mask) << "the hint is the recorded card";
}

namespace {

// A table of four people (nothing moves unless the test says so) on the first deal of the
// game, North dealing.
struct TableWindow : roadtest::Window {
  explicit TableWindow(int gameMode, int scoringMethod = 4) {
    sGameData& game = *doc->m_pGameData;
    for (int seat = 0; seat < 4; ++seat) game.m_PlayerType[seat] = true;
    game.m_ScoringMethod = scoringMethod;
    game.m_ScoreMethod = scoringMethod == 4 ? 4 : 2;  // single deal or duplicate
    doc->m_pGuiData->m_Delay = 0;
    show();
    EXPECT_TRUE(doc->mCreateTS());
    game.m_ScreenState = 3;
    game.m_GameMode = gameMode;
    doc->m_Request.mSetGivenDeal(CDeal(4711), NORTH, false, false);
    send(CV_NEXT_DEAL_SPECIFIED);
  }
  bool send(int command) {
    doc->m_Request.m_Command = command;
    doc->mStep(true);
    return doc->m_LastResult.m_Error == TS_NO_ERROR;
  }
  // 1NT by North, and every trick claimed by one side: the play is over.
  void playedOut() {
    doc->m_Request.m_Contract = sSpecifiedContract{NORTH, BID(1, NOTRUMP), 0};
    ASSERT_TRUE(send(CV_SPECIFY_CONTRACT));
    doc->m_Request.m_ClaimedTricks = 13;
    doc->m_Request.m_Partnership = NORTH_SOUTH;
    ASSERT_TRUE(send(CV_CLAIM));
    ASSERT_EQ(state(), END_OF_CARDPLAY);
  }
  int posts(int command) {
    frame->mSetHandler(command, [this, command] { ++posted[command]; });
    return command;
  }
  std::map<int, int> posted;
};

}  // namespace

// The score of a single deal of a deals list played as entered to its end leads back to the
// list; one whose record was used up on the way (mode 6) was partly played freely and ends the
// game as any single deal.
TEST(LibraryReplayRoad, ScoringADealFollowedToItsEndLeadsBackToTheList) {
  for (int mode : {5, 6}) {
    TableWindow w(GAME_MODE_DEAL_LIBRARY);
    w.playedOut();
    w.doc->m_pGuiData->m_DealLibraryMode = mode;
    const int list = w.posts(ID_LIBRARY_NEXT_DEAL), mainScreen = w.posts(ID_GOTO_MAIN_SCREEN);
    w.frame->mPostCommand(ID_SCORE_DEAL);
    w.pump(200);
    EXPECT_EQ(w.posted[list], mode == 5 ? 1 : 0) << "mode " << mode;
    EXPECT_EQ(w.posted[mainScreen], mode == 5 ? 0 : 1) << "mode " << mode;
  }
}

// Rebid in convention practice shows every hand when North's is in view.
TEST(LibraryReplayRoad, RebidInPracticeShowsAllHandsWhenNorthIsShown) {
  for (bool northShown : {true, false}) {
    TableWindow w(GAME_MODE_PRACTICE);
    for (TCall call : {BID(1, NOTRUMP), PASS, PASS, PASS}) {
      w.doc->m_Request.m_Call = call;
      ASSERT_TRUE(w.send(CV_CALL));
    }
    w.doc->m_pGuiData->m_HandVisible[NORTH] = northShown;
    w.flow->m_Dialogs.m_Contract = [](CTavik15Doc&) { return 1051; };
    const int showAll = w.posts(ID_SHOW_ALL);
    w.frame->mPostCommand(ID_AUCTION_ENDED);
    ASSERT_TRUE(w.waitFor([&] { return w.state() == START_OF_AUCTION; }, 5000));
    w.pump(100);
    EXPECT_EQ(w.posted[showAll], northShown ? 1 : 0) << "North shown: " << northShown;
  }
}

// An immediate duplicate replay runs at level 0 for both sides; unseen, it is announced while it
// runs; the levels come back before the replay's score.
TEST(LibraryReplayRoad, AnImmediateUnseenReplayRunsAtLevelZeroAndGivesTheLevelsBack) {
  TableWindow w(GAME_MODE_PLAY_VIVAZE, 0);
  ASSERT_EQ(w.table()->m_ScoreMethod, 2);
  sGameData& game = *w.doc->m_pGameData;
  sGuiData& gui = *w.doc->m_pGuiData;
  gui.m_DRImmediate = true;
  gui.m_DRInvisible = true;
  sLevelSettings own[2];
  for (int side = 0; side < 2; ++side) {
    game.m_PairProfiles[side].m_levels.m_biddingLevel = 1;
    game.m_PairProfiles[side].m_levels.m_openingLeadLevel = 2;
    own[side] = game.m_PairProfiles[side].m_levels;
    w.doc->m_Request.m_PairProfile = game.m_PairProfiles[side];
    w.doc->m_Request.m_Partnership = side;
    ASSERT_TRUE(w.send(CV_CHANGE_PAIR_PROFILE));
  }
  w.playedOut();
  std::vector<sLevelSettings> atReplayEnd, atScore;
  int scores = 0;
  w.flow->m_Dialogs.m_Score = [&](CTavik15Doc& d, int) {
    for (int side = 0; side < 2; ++side) atScore.push_back(d.m_pTS->m_PairProfiles[side].m_levels);
    return ++scores == 1 ? 1 : 2;
  };
  w.frame->mSetHandler(ID_SCORE_DEAL, [&] {
    if (w.table())
      for (int side = 0; side < 2; ++side) atReplayEnd.push_back(w.table()->m_PairProfiles[side].m_levels);
    w.flow->mScoreDeal();
  });
  w.frame->mPostCommand(ID_SCORE_DEAL);
  ASSERT_TRUE(w.waitFor([&] { return scores == 2 && !w.table(); }, 60000));
  EXPECT_EQ(std::count(w.shell.messages.m_Waits.begin(), w.shell.messages.m_Waits.end(),
                       "Duplicate replay in progress ..."),
            1);
  sLevelSettings zero = own[0];
  zero.mSetAll(0);
  ASSERT_EQ(atScore.size(), 4u);
  ASSERT_FALSE(atReplayEnd.empty());
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(atReplayEnd[atReplayEnd.size() - 2 + side], zero) << "side " << side << " during the replay";
    EXPECT_EQ(atScore[2 + side], own[side]) << "side " << side << " at the replay's score";
    EXPECT_EQ(game.m_PairProfiles[side].m_levels, own[side]) << "side " << side;
  }
}

// In the tournaments, once the recorded auction or play is used up, the user's call and card
// are compared with the computer's choice as at any table; elsewhere in mode 6 they are not.
TEST(LibraryReplayRoad, TournamentsCompareTheUsersChoiceOnceTheRecordIsUsedUp) {
  for (int gameMode : {int(GAME_MODE_TOURNAMENTS), int(GAME_MODE_DEAL_LIBRARY)}) {
    const bool compares = gameMode == GAME_MODE_TOURNAMENTS;
    {
    TableWindow w(gameMode);
    w.doc->m_pGuiData->m_DealLibraryMode = 6;
    w.doc->m_pGuiData->m_HintDisplay = 1;
    ASSERT_TRUE(w.send(CV_HINT_CALL));
    const TCall computer = w.table()->m_PendingCall;
    const TCall other = computer == PASS ? BID(7, NOTRUMP) : PASS;
    w.flow->mShowBiddingBox();
    w.pump(100);
    ASSERT_NE(w.flow->mBiddingBox(), nullptr);
    w.flow->mBiddingBox()->mMakeCall(other);
    EXPECT_EQ(w.shown("The Vivaze Tavik would bid differently."), compares) << gameMode;
    EXPECT_EQ(w.table()->m_CallCount, compares ? 0 : 1) << gameMode;
    w.flow->mCloseFloatingWindows();
    }
    TableWindow p(gameMode);
    p.doc->m_pGuiData->m_DealLibraryMode = 6;
    p.doc->m_pGuiData->m_HintDisplay = 1;
    p.doc->m_Request.m_Contract = sSpecifiedContract{NORTH, BID(3, NOTRUMP), 0};
    ASSERT_TRUE(p.send(CV_SPECIFY_CONTRACT));
    ASSERT_TRUE(p.send(CV_HINT_PLAY));
    const sCard hint = p.table()->m_PendingCard;
    sCard card = hint;
    const sHand& hand = p.table()->m_CurrentDeal.mHand(p.table()->m_SeatOnTurn);
    for (int suit = 0; suit < 4 && card == hint; ++suit)
      for (int mask = ACE; mask && card == hint; mask >>= 1)
        if ((hand.m_holdings[suit] & mask) && !(sCard{suit, mask} == hint)) card = sCard{suit, mask};
    p.view->mPlayCard(card);
    EXPECT_EQ(p.shown("The Vivaze Tavik would play differently."), compares) << gameMode;
    EXPECT_EQ(p.table()->m_CardInTrick, compares ? 0 : 1) << gameMode;
  }
}
