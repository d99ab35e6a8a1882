// The table view at an online table: it draws the table the document holds as the client gave
// it (the user's hand at the bottom whatever his seat, dummy's hand once it is down, the hands he
// may not see as the backs of the cards they still hold, the cards of the trick), and a card the
// user clicks goes to the client only when the client says it is the user's turn to play and the
// card is legal.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "core/GameMode.h"
#include "document/Document.h"
#include "online/client/NetTable.h"
#include "online/host/HostTable.h"
#include "onlineui/OnlineApp.h"
#include "tests/document/AppTestSupport.h"
#include "tests/widgets/GuiTestSupport.h"
#include "widgets/TavikView.h"

namespace {

struct PlaysClient : COnlineClientInbox {
  std::vector<sCard> plays;
  sOnlineClientView view;
  void mPostUserCall(int) override {}
  void mPostUserPlay(int suit, int rank) override { plays.push_back(sCard{suit, rank}); }
  void mPostPairProfiles(sNetGameSettingsMsg) override {}
  void mPostClaimOfferAnswer(bool) override {}
  void mPostClaimDecision(int) override {}
  void mPostUndoAnswer(bool) override {}
  void mPostDealChosen(int) override {}
  void mPostChatLine(std::string) override {}
  void mPostClaimRequest() override {}
  void mPostTakeBack() override {}
  void mPostScoreNotice(int) override {}
  void mPostScoreData(int, int, int) override {}
  void mPostBackToMainMenu() override {}
  sOnlineClientView mView() const override { return view; }
};

// A guest's table as the client builds it: the user sits North and declares 1NT; East has led
// and dummy (South) is down, so the user plays dummy's card.
struct GuestTable {
  CNetTable table;
  CDeal deal{CVectorOfDigits(20261216)};
  GuestTable() {
    CFixedLenVecPlayer4<std::string> names(std::string("TavikBot"));
    names[NORTH] = "Bob";
    names[SOUTH] = "Zo\xC3\xAB";
    CFixedLenVecPlayer4<int> types(kNetUserComputer);
    types[NORTH] = types[SOUTH] = kNetUserPerson;
    table.mOnTableInfo(NORTH, "Friday", names, types);
    table.mOnGameSettings(2, false, CFixedLenVecPartnership2<sPairProfile>());
    table.mOnNewDeal(NORTH, false, false, deal.mHand(NORTH), "");
    for (TCall call : {BID(1, NOTRUMP), TCall(0), TCall(0), TCall(0)}) step(CV_CALL, [&](sTableRequest& r) { r.m_Call = call; });
    step(CV_PLAY, [&](sTableRequest& r) { r.m_Card = lowest(EAST); });
    step(CV_SPECIFY_DUMMY, [&](sTableRequest& r) {
      r.m_Deal = CDeal();
      r.m_Deal.mSetHand(SOUTH, deal.mHand(SOUTH));
    });
  }
  template <class F>
  void step(int command, F fill) {
    sTableRequest r = HostRequest(command);
    fill(r);
    table.mStep(r);
  }
  // The seat's lowest card of the suit led to the trick under way (any lowest card without one).
  sCard follow(int seat) const {
    const CTableSupervisor& t = *table.m_pTS;
    const sHand& hand = deal.mHand(seat);
    const int led = t.m_CardInTrick > 0 ? t.mGetPlayArray(t.m_TrickIndex, 0).m_suit : 5;
    if (led >= 0 && led < 4)
      for (int bit = 1; bit <= ACE; bit <<= 1)
        if ((hand.m_holdings[led] & bit) && !played(sCard{led, bit})) return sCard{led, bit};
    for (int suit = 0; suit < 4; ++suit)
      for (int bit = 1; bit <= ACE; bit <<= 1)
        if ((hand.m_holdings[suit] & bit) && !played(sCard{suit, bit})) return sCard{suit, bit};
    return sCard{5, 0};
  }
  bool played(const sCard& card) const {
    const CTableSupervisor& t = *table.m_pTS;
    for (int i = 0; i < 4 * t.m_TrickIndex + t.m_CardInTrick; ++i)
      if (t.mGetPlayArray(i / 4, i % 4) == card) return true;
    return false;
  }
  sCard lowest(int seat) const {
    for (int suit = 0; suit < 4; ++suit)
      for (int bit = 1; bit <= ACE; bit <<= 1)
        if (deal.mHand(seat).m_holdings[suit] & bit) return sCard{suit, bit};
    return sCard{5, 0};
  }
};

struct OnlineView : ::testing::Test {
  apptest::Shell shell;
  std::unique_ptr<CTavik15Doc> doc = std::make_unique<CTavik15Doc>(shell.context);
  PlaysClient client;
  COnlineApp app{*doc, nullptr};
  CTavikView view;
  GuestTable guest;

  void SetUp() override {
    doc->m_pGameData->m_GameMode = GAME_MODE_ONLINE;
    client.view.m_ownSeat = client.view.m_playSeat = NORTH;
    client.view.m_rotationSeats = guest.table.m_seatRotation;
    client.view.m_seatRotation = true;
    app.mSetClient(&client);
    view.mSetDocument(doc.get());
    view.m_OnlineSeatRotation = [this] { return app.mSeatRotation(); };
    view.m_OnlinePlay = [this](const sCard& card) { app.mPlay(card); };
    view.mLook().m_ProgramFolder = guitest::assetFolder();
    view.resize(1000, 700);
    view.mLayoutFor(1000, 700);
    tableChanged();
  }
  // The client's table after its latest moves, as the client hands it over.
  void tableChanged() {
    sOnlineNotice n;
    n.m_msg = UM_ONLINE_TABLE_CHANGED;
    n.m_table = std::make_shared<const CTableSupervisor>(*guest.table.m_pTS);
    app.mHandle(n);
  }
  // The user's turn as the client tells it.
  void userToPlay(bool yes) {
    client.view.m_clientState = yes ? CLIENT_USER_TO_ACT : CLIENT_OTHERS_CARD;
    client.view.m_clientSubState = yes ? SUB_CARD : SUB_NONE;
  }
  // A point of the view over the card, found as the hit test finds it.
  bool pointOf(const sCard& card, QPoint& at) {
    sCard hit;
    view.mRender();  // the picture the user sees, and the places of its cards
    for (int y = 0; y < 700; y += 3)
      for (int x = 0; x < 1000; x += 3)
        if (view.mGraphics().mHitTestCard(x, y, hit) && hit == card) return at = QPoint(x, y), true;
    return false;
  }
  void click(const QPoint& at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(view.mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
  }
  // The card of dummy's that follows East's lead, when there is one, or any other.
  sCard dummyCard(bool legal) {
    const CTableSupervisor& t = *doc->m_pTS;
    const sHand& hand = t.m_CurrentDeal.mHand(SOUTH);
    for (int suit = 0; suit < 4; ++suit)
      for (int bit = 1; bit <= ACE; bit <<= 1)
        if ((hand.m_holdings[suit] & bit) && t.mIsLegalPlay(sCard{suit, bit}) == legal) return sCard{suit, bit};
    return sCard{5, 0};
  }
};

TEST_F(OnlineView, TheUsersHandIsDrawnAtTheBottomAndDummysAtTheTopOnceItIsDown) {
  ASSERT_TRUE(doc->m_pTS);
  ASSERT_EQ(doc->m_pTS->mGetState(), DURING_CARDPLAY);
  EXPECT_EQ(doc->m_pGameData->m_ScreenState, 3);
  // North, the user, at the bottom; South, dummy, at the top; the defenders' hands are unknown.
  const std::array<bool, 4> shown = {doc->m_pGuiData->m_HandVisible[0], doc->m_pGuiData->m_HandVisible[1],
                                     doc->m_pGuiData->m_HandVisible[2], doc->m_pGuiData->m_HandVisible[3]};
  EXPECT_EQ(shown, (std::array<bool, 4>{true, false, true, false}));
  const QImage picture = view.mRender();
  picture.save(guitest::screenshotPath("online-table-guest-north"));
  EXPECT_EQ(view.mLook().m_Rotation, 2);
  const sPixelRect north = view.mGraphics().mGetHandRect(NORTH), south = view.mGraphics().mGetHandRect(SOUTH);
  EXPECT_GT(north.top, south.bottom) << "the user's hand lies below dummy's";
  // Every card of the user's hand and of dummy's can be found where it is drawn.
  for (int seat : {NORTH, SOUTH}) {
    const sHand& hand = guest.deal.mHand(seat);
    for (int suit = 0; suit < 4; ++suit)
      for (int bit = 1; bit <= ACE; bit <<= 1) {
        if (!(hand.m_holdings[suit] & bit)) continue;
        QPoint at;
        EXPECT_TRUE(pointOf(sCard{suit, bit}, at)) << seat << " " << suit << " " << bit;
      }
  }
  // The information panel speaks of no rotation of the user's own.
  EXPECT_EQ(view.mLook().m_SeatRotation, 2);
}

TEST_F(OnlineView, AClickedCardGoesToTheClientOnlyOnTheUsersTurnAndOnlyWhenLegal) {
  const sCard legal = dummyCard(true), illegal = dummyCard(false);
  ASSERT_NE(legal.m_suit, 5);
  QPoint legalAt;
  ASSERT_TRUE(pointOf(legal, legalAt));
  // Not the user's turn: nothing goes.
  userToPlay(false);
  click(legalAt);
  EXPECT_TRUE(client.plays.empty());
  userToPlay(true);
  if (illegal.m_suit != 5) {
    QPoint illegalAt;
    ASSERT_TRUE(pointOf(illegal, illegalAt));
    click(illegalAt);
    EXPECT_TRUE(client.plays.empty()) << "a card that does not follow suit";
  }
  click(legalAt);
  ASSERT_EQ(client.plays.size(), 1u);
  EXPECT_EQ(client.plays[0], legal);
  // The table itself waits for the client's answer: the view never plays the card itself.
  EXPECT_EQ(doc->m_pTS->m_CardInTrick, 1);
}

TEST_F(OnlineView, TheHandsTheUserMayNotSeeAreDrawnAsTheBacksOfTheCardsTheyStillHold) {
  // The defenders' hands are drawn down the sides (East on the left, West on the right, with the
  // user North at the bottom), one back under the next: the hand's height tells its backs.
  auto backs = [&](int seat) {
    view.mRender();
    const sPixelRect r = view.mGraphics().mGetHandRect(seat);
    return (r.height() - view.mGraphics().mCardHeight()) / view.mLook().m_VerticalStep + 1;
  };
  // The table colour is seen nowhere inside a hand of backs, from the corner it was drawn at.
  auto covered = [&](int seat) {
    const QImage picture = view.mRender();
    const sPixelRect r = view.mGraphics().mGetHandRect(seat);
    const int left = view.mGraphics().mHandX(seat), top = view.mGraphics().mHandY(seat);
    const QRgb table = QColor::fromRgb(view.mLook().m_TableColor).rgb();
    int bare = 0, all = 0;
    for (int y = top + 8; y < top + r.height() - 8; y += 2)
      for (int x = left + 8; x < left + r.width() - 8; x += 2, ++all) bare += picture.pixel(x, y) == table;
    return all > 0 && bare == 0;
  };
  ASSERT_TRUE(doc->m_pTS);
  EXPECT_EQ(doc->m_pTS->m_CurrentDeal.mHand(EAST).mNumCards(), 0) << "the client holds no cards for the defenders";
  struct Point {
    int cards;  // played so far
    int east, west;
  };
  // East has led; then dummy, West and the user complete the first trick.
  const Point points[] = {{1, 12, 13}, {2, 12, 13}, {3, 12, 12}, {4, 12, 12}};
  const int players[] = {SOUTH, WEST, NORTH};
  for (size_t i = 0; i < std::size(points); ++i) {
    if (i > 0) {
      const int seat = players[i - 1];
      guest.step(CV_PLAY, [&](sTableRequest& r) { r.m_Card = guest.follow(seat); });
      tableChanged();
    }
    const CTableSupervisor& t = *doc->m_pTS;
    ASSERT_EQ(4 * t.m_TrickIndex + t.m_CardInTrick, points[i].cards);
    EXPECT_EQ(backs(EAST), points[i].east) << "after card " << points[i].cards;
    EXPECT_EQ(backs(WEST), points[i].west) << "after card " << points[i].cards;
    EXPECT_LT(view.mGraphics().mGetHandRect(EAST).right, view.mGraphics().mGetHandRect(WEST).left);
    EXPECT_TRUE(covered(EAST));
    EXPECT_TRUE(covered(WEST));
    if (i == 0) view.mRender().save(guitest::screenshotPath("online-table-defenders-backs"));
  }
  view.mRender().save(guitest::screenshotPath("online-table-defenders-backs-after-trick"));
  // The user's and dummy's hands are drawn face up as before.
  EXPECT_EQ(doc->m_pTS->m_CurrentDeal.mHand(NORTH).mNumCards(), 12);
  QPoint at;
  EXPECT_TRUE(pointOf(guest.follow(NORTH), at));
}

}  // namespace
