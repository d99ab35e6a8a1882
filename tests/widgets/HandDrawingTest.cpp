#include <gtest/gtest.h>

#include <set>

#include "GuiTestSupport.h"
#include "document/FrameCommands.h"
#include "widgets/TavikView.h"

namespace {

// A view showing a table snapshot, as the program's view does, without a window on screen.
struct TableView {
  CTavikView view;
  sTableSnapshot snap;
  TableView(int faces, int w, int h, const sTableSnapshot& s) : snap(s) {
    view.mLook().m_ProgramFolder = guitest::assetFolder();
    view.mLook().m_CardFaces = faces;
    view.mLook().m_HandVisible = {true, true, true, true};
    view.mLook().m_ProfPictIndex = {2, 0, 0, 5};
    view.m_ScreenState = [] { return 3; };
    view.m_TakeSnapshot = [this](sTableSnapshot& out) {
      out = snap;
      return true;
    };
    view.mGraphics().mSetFullRedraw();
    view.mLayoutFor(w, h);
  }
  QImage render() { return view.mRender(); }
};

std::vector<sCard> cardsOf(const CDeal& deal, int seat) {
  std::vector<sCard> out;
  for (int suit = 0; suit < 4; ++suit)
    for (int m = ACE; m; m >>= 1)
      if (deal.mHand(seat).m_holdings[suit] & m) out.push_back(sCard{suit, m});
  return out;
}

// Every card shown face up is hit exactly where it shows: lighting the card as the hint changes
// only the pixels of that card that are not covered, and each of them hits that card.
void expectHitTestsAgreeWithThePaint(TableView& t, const std::string& what) {
  t.view.mLook().m_HighlightColor = 0xFF00FF;
  const QImage base = t.render();
  for (int seat = 0; seat < 4; ++seat) {
    for (const sCard& c : cardsOf(t.snap.m_CurrentDeal, seat)) {
      t.view.mLook().m_HintShown = true;
      t.view.mLook().m_BlinkPhase = 1;
      t.view.mLook().m_HintSuit = c.m_suit;
      t.view.mLook().m_HintRank = c.m_mask;
      const QImage lit = t.render();
      t.view.mLook().m_HintShown = false;
      int changed = 0, wrong = 0;
      for (int y = 0; y < base.height(); y += 2)
        for (int x = 0; x < base.width(); x += 2) {
          if (base.pixel(x, y) == lit.pixel(x, y)) continue;
          ++changed;
          sCard hit;
          if (!t.view.mCardAtPoint(x, y, hit) || hit != c) {
            if (wrong++ < 3)
              ADD_FAILURE() << what << " at " << x << "," << y << " hit " << hit.m_suit << "/" << hit.m_mask;
          }
        }
      EXPECT_GT(changed, 0) << what << ": seat " << seat << " card " << c.m_suit << "/" << c.m_mask << " not visible";
      EXPECT_EQ(wrong, 0) << what << ": seat " << seat << " card " << c.m_suit << "/" << c.m_mask;
    }
  }
  // Nothing is hit on the bare table.
  sCard hit;
  EXPECT_FALSE(t.view.mCardAtPoint(t.view.mLook().m_ClientRect.right - 3, t.view.mLook().m_ClientRect.bottom - 3, hit))
      << what;
}

int countColour(const QImage& img, QRgb c, const QRect& area) {
  int n = 0;
  for (int y = std::max(0, area.top()); y <= std::min(img.height() - 1, area.bottom()); ++y)
    for (int x = std::max(0, area.left()); x <= std::min(img.width() - 1, area.right()); ++x) n += img.pixel(x, y) == c;
  return n;
}

}  // namespace

TEST(HandDrawing, PictureStylesAtTwoSizesPaintWhatTheHitTestsFind) {
  struct Case {
    int faces, w, h;
    const char* name;
  };
  const Case cases[] = {{1, 900, 600, "table-english-smallest"},
                        {2, 1200, 790, "table-french-large"},
                        {7, 1000, 700, "table-easy-to-read-small"},
                        {3, 1600, 1000, "table-german-largest"}};
  guitest::PlayedTable table(6);  // trick 2 with two cards
  for (const auto& c : cases) {
    TableView t(c.faces, c.w, c.h, table.snapshot());
    const QImage img = t.render();
    ASSERT_TRUE(img.save(guitest::screenshotPath(c.name)));
    expectHitTestsAgreeWithThePaint(t, c.name);
    // No hand reaches into another or into the panel.
    std::vector<sPixelRect> hands;
    for (int seat = 0; seat < 4; ++seat) hands.push_back(t.view.mGraphics().mGetHandRect(seat));
    const int panelLeft = c.w - t.view.mLook().m_TableTextColWidth;
    for (int a = 0; a < 4; ++a) {
      EXPECT_LE(hands[a].right, panelLeft) << c.name << " seat " << a;
      EXPECT_GE(hands[a].left, 0) << c.name << " seat " << a;
      EXPECT_LE(hands[a].bottom, c.h) << c.name << " seat " << a;
      for (int b = a + 1; b < 4; ++b) {
        const bool apart = hands[a].right <= hands[b].left || hands[b].right <= hands[a].left ||
                           hands[a].bottom <= hands[b].top || hands[b].bottom <= hands[a].top;
        EXPECT_TRUE(apart) << c.name << ": seats " << a << " and " << b << " overlap";
      }
    }
  }
}

TEST(HandDrawing, HiddenHandsShowBacksAndThePortraitLast) {
  guitest::PlayedTable table(0);
  TableView t(2, 1200, 790, table.snapshot());
  t.view.mLook().m_HandVisible = {false, true, true, true};
  const QImage img = t.render();
  ASSERT_TRUE(img.save(guitest::screenshotPath("table-hidden-north")));
  sCard hit;
  const sPixelRect north = t.view.mGraphics().mGetHandRect(NORTH);
  EXPECT_EQ(north.width(), 12 * t.view.mLook().m_HorizontalStep + t.view.mGraphics().mCardWidth());
  EXPECT_FALSE(t.view.mCardAtPoint(north.left + 3, north.top + 20, hit));
  // The portrait is the thirteenth card: its face differs from a back.
  const int x12 = north.left + 12 * t.view.mLook().m_HorizontalStep;
  EXPECT_NE(img.pixel(x12 + 40, north.top + 60), img.pixel(north.left + 5, north.top + 60));
}

TEST(HandDrawing, TheTrickShowsItsCardsAndThePreviousTrickDuringThePause) {
  guitest::PlayedTable three(3);
  TableView t(1, 1000, 700, three.snapshot());
  t.view.mLook().m_HandVisible = {false, false, true, false};
  const QImage img = t.render();
  const sPixelRect r = t.view.mLook().m_TrickRect;
  // Three cards of the trick stand at the centre of the table, inside the trick's rectangle.
  EXPECT_EQ(t.view.mGraphics().mPlaceTrick().size(), 3u);
  for (const auto& k : t.view.mGraphics().mPlaceTrick())
    EXPECT_TRUE(k.rect.left >= r.left && k.rect.right <= r.right && k.rect.top >= r.top && k.rect.bottom <= r.bottom);
  EXPECT_GT(countColour(img, qRgb(255, 255, 255), QRect(r.left, r.top, r.width(), r.height())), 3 * 200);

  guitest::PlayedTable four(4);  // a trick just completed
  TableView p(1, 1000, 700, four.snapshot());
  p.view.mLook().m_HandVisible = {false, false, true, false};
  p.view.mLook().m_HighlightColor = 0x00FFFF;
  const QImage none = p.render();  // state 7, no card yet: nothing in the middle
  p.view.mLook().m_TrickShown = true;
  const QImage shown = p.render();
  ASSERT_TRUE(shown.save(guitest::screenshotPath("table-completed-trick")));
  const sPixelRect pr = p.view.mLook().m_TrickRect;
  const QRect centre(pr.left, pr.top, pr.width(), pr.height());
  EXPECT_EQ(countColour(none, qRgb(255, 255, 255), centre), 0);
  EXPECT_GT(countColour(shown, qRgb(255, 255, 255), centre), 200);
  // The winning card is lit.
  EXPECT_GT(countColour(shown, qRgb(0, 255, 255), centre), 100);
}

namespace {

int faceIndexOf(const sCard& c) { return 13 * c.m_suit + (12 - RankIndexOfCard(c.m_mask)); }

// The pixels of a card's face that do not show where the card lies (something covers them).
int hiddenPixels(const QImage& img, const QImage& face, const sPixelRect& at) {
  int n = 0;
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x) {
      const QRgb f = face.pixel(x, y);
      if (qAlpha(f) < 255) continue;  // the rounded corners
      const int px = at.left + x, py = at.top + y;
      n += px < 0 || py < 0 || px >= img.width() || py >= img.height() || (img.pixel(px, py) & 0xFFFFFF) != (f & 0xFFFFFF);
    }
  return n;
}

}  // namespace

// A completed trick at the smallest and the largest table, with every hand face up and dummy in
// columns at the top: each of the four cards shows whole (the winner last, lit), and the trick
// lies on the bare table, clear of every hand.
TEST(HandDrawing, EveryCardOfTheTrickShowsWholeClearOfTheHands) {
  struct Case {
    int faces, w, h, declarer, rotation;
    const char* name;
  };
  const Case cases[] = {{1, 800, 540, SOUTH, 0, "trick-smallest"},
                        {1, 800, 540, NORTH, 2, "trick-smallest-south-dummy"},
                        {1, 960, 600, SOUTH, 0, "trick-small"},
                        {1, 1600, 1000, SOUTH, 0, "trick-largest"},
                        {1, 1600, 1000, NORTH, 2, "trick-largest-south-dummy"},
                        {7, 1000, 700, SOUTH, 0, "trick-easy-to-read"}};
  for (const auto& c : cases) {
    for (const bool arrows : {true, false}) {
      const std::string what = std::string(c.name) + (arrows ? "" : " without the arrow");
      guitest::PlayedTable four(4, BID(3, NOTRUMP), c.declarer);
      TableView t(c.faces, c.w, c.h, four.snapshot());
      sTableLook& look = t.view.mLook();
      look.m_Rotation = c.rotation;
      look.m_ShowNorthDummyStyle = true;
      look.m_ADoNotDisplayArrow = !arrows;
      look.m_HighlightColor = 0xFFFFFF;  // a lit card looks as its face does
      look.m_TrickShown = false;
      const QImage bare = t.render();
      look.m_TrickShown = true;
      const QImage shown = t.render();
      if (arrows) {
        ASSERT_TRUE(shown.save(guitest::screenshotPath(c.name)));
      }
      const auto cards = t.view.mGraphics().mPlaceTrick();
      ASSERT_EQ(cards.size(), 4u) << what;
      EXPECT_TRUE(cards.back().winner) << what << ": the winning card lies on top";
      std::set<int> seats;
      for (const auto& k : cards) {
        seats.insert(k.seat);
        EXPECT_EQ(hiddenPixels(shown, t.view.mGraphics().mDrawnFace(faceIndexOf(k.card)), k.rect), 0)
            << what << ": the card of seat " << k.seat << " is covered";
      }
      EXPECT_EQ(seats.size(), 4u) << what;
      if (arrows) continue;
      int onHands = 0;
      const QRgb table = qRgb(0x0A, 0x6E, 0x32);
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
          onHands += shown.pixel(x, y) != bare.pixel(x, y) && (bare.pixel(x, y) & 0xFFFFFF) != (table & 0xFFFFFF);
      EXPECT_EQ(onHands, 0) << what << ": the trick covers cards of a hand";
    }
  }
}

TEST(HandDrawing, TheTurnArrowPointsAtTheSeatOnTurn) {
  guitest::PlayedTable table(1);  // North (dummy) on turn after East's lead
  ASSERT_EQ(table.table.m_SeatOnTurn, NORTH);
  for (int rotation = 0; rotation < 4; ++rotation) {
    TableView t(2, 1200, 790, table.snapshot());
    t.view.mLook().m_Rotation = rotation;
    t.view.mLook().m_HandVisible = {true, false, true, false};
    const QImage img = t.render();
    const int w = 1200 - t.view.mLook().m_TableTextColWidth, h = 790;
    // The arrow is in the half of the table of the seat's displayed position.
    const QRect halves[4] = {QRect(0, 0, w, h / 2), QRect(w / 2, 0, w / 2, h), QRect(0, h / 2, w, h / 2),
                             QRect(0, 0, w / 2, h)};
    const int pos = (NORTH + rotation) % 4;
    EXPECT_GT(countColour(img, qRgb(255, 220, 40), halves[pos]), 200) << "rotation " << rotation;
    EXPECT_EQ(countColour(img, qRgb(255, 220, 40), halves[(pos + 2) % 4]), 0) << "rotation " << rotation;
  }
}

// North shown as dummy stands in columns, taller than one row: the arrow stands below them.
TEST(HandDrawing, TheTurnArrowStaysClearOfDummysColumns) {
  guitest::PlayedTable table(1);  // North (dummy) on turn after East's lead, South declares
  TableView t(2, 1200, 790, table.snapshot());
  t.view.mLook().m_HandVisible = {true, false, true, false};
  t.view.mLook().m_ShowNorthDummyStyle = true;
  const QImage img = t.render();
  ASSERT_TRUE(img.save(guitest::screenshotPath("table-arrow-below-dummy")));
  const sPixelRect r = t.view.mGraphics().mGetHandRect(NORTH);
  ASSERT_GT(r.bottom - r.top, t.view.mGraphics().mCardHeight() + 40) << "North is drawn in columns";
  const QRect dummy(r.left, r.top, r.right - r.left, r.bottom - r.top);
  EXPECT_EQ(countColour(img, qRgb(255, 220, 40), dummy), 0);
  EXPECT_GT(countColour(img, qRgb(255, 220, 40), QRect(0, r.bottom, 1200, 790 - r.bottom)), 200);
}

TEST(HandDiagrams, NewspaperStyleRecordsTheCardsItDraws) {
  guitest::PlayedTable table(5);
  TableView t(0, 1000, 700, table.snapshot());
  t.view.mLook().m_HandVisible = {true, false, true, true};
  const QImage img = t.render();
  ASSERT_TRUE(img.save(guitest::screenshotPath("table-newspaper")));
  const auto& rects = t.view.mLook().m_CardRects;
  for (int i = 0; i < 13; ++i) EXPECT_EQ(rects[EAST][i], (sPixelRect{-1, -1, -1, -1})) << "hidden East " << i;
  // Each visible card is found at the middle of its rectangle.
  for (int seat : {NORTH, SOUTH, WEST}) {
    int i = 0;
    for (int suit = 3; suit >= 0; --suit)
      for (int m = ACE; m; m >>= 1) {
        if (!(table.table.m_CurrentDeal.mHand(seat).m_holdings[suit] & m)) continue;
        const sPixelRect r = rects[seat][i++];
        sCard hit;
        ASSERT_TRUE(t.view.mCardAtPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2, hit)) << seat << " " << i;
        EXPECT_EQ(hit, (sCard{suit, m})) << seat << " " << i;
      }
    for (; i < 13; ++i) EXPECT_EQ(rects[seat][i], (sPixelRect{-1, -1, -1, -1}));
  }
  // North at the top and South at the bottom keep the margin of the smallest size.
  t.view.mLook().m_CardScale = 1;
  t.render();
  EXPECT_EQ(t.view.mLook().m_HandRects[NORTH].top, 10);
  EXPECT_EQ(t.view.mLook().m_HandRects[SOUTH].bottom, 700 - 10);
  // Rotated by two, South's diagram stands at the top.
  t.view.mLook().m_Rotation = 2;
  t.render();
  EXPECT_EQ(t.view.mLook().m_HandRects[SOUTH].top, 10);
}

TEST(HandDiagrams, ThirteenSpadesFillOneLine) {
  sTableSnapshot s;
  s.m_HaveTable = true;
  s.m_State = 3;
  for (int seat = 0; seat < 4; ++seat)
    for (int m = ACE; m; m >>= 1) s.m_CurrentDeal.mAddCard(seat, sCard{3 - seat, m});
  s.m_DealtDeal = s.m_CurrentDeal;
  TableView t(0, 1000, 700, s);
  t.render();
  const auto& south = t.view.mLook().m_CardRects[SOUTH];  // South holds the hearts
  const auto& north = t.view.mLook().m_CardRects[NORTH];  // North holds the spades
  for (int i = 1; i < 13; ++i) {
    EXPECT_EQ(north[i].top, north[0].top) << i;
    EXPECT_EQ(north[i].left, north[i - 1].right - 2) << "neighbours overlap by two pixels, " << i;
    EXPECT_GT(south[i].left, south[i - 1].left) << i;
  }
  const sPixelRect box = t.view.mLook().m_HandRects[NORTH];
  EXPECT_LE(north[12].right, box.right) << "the diagram holds the longest line";
}

// The computer's candidate cards read on the table: one out of the running is struck through,
// never drawn in a colour that fades into the green.
TEST(InfoPanel, TheThinkingFiguresReadOnTheTable) {
  struct Ink {
    RGBColor table, wanted, want;
  };
  const Ink inks[] = {{0x008000, 0x000000, 0x000000},   // black on the design's green
                      {0x008000, 0x404040, 0xFFFFFF},   // dark grey on green does not read: white does best
                      {0x000040, 0x000000, 0xFFFFFF},   // black on a dark blue table
                      {0xFFFFFF, 0xFFFFFF, 0x000000},   // white on white
                      {0x0A6E32, 0xFFFF00, 0xFFFF00}};  // yellow on dark green reads
  for (const auto& k : inks) {
    EXPECT_EQ(ReadableInk(k.table, k.wanted), k.want) << std::hex << k.table << " " << k.wanted;
    EXPECT_GE(ContrastRatio(ReadableInk(k.table, k.wanted), k.table), 3.0);
  }

  guitest::PlayedTable table(5);
  auto strongPixels = [&](bool oneDropped) {
    TableView t(1, 1200, 790, table.snapshot());
    t.view.mLook().m_TableColor = 0x008000;
    t.view.mLook().m_TableTextColor = 0x000000;
    t.view.mLook().m_DisplayTavikThinking = 2;
    sCardThinking& k = t.snap.m_CardThinking;
    k.m_Seat = t.snap.m_SeatOnTurn;
    k.m_Deals = 40;
    k.m_Count = 3;
    for (int i = 0; i < 3; ++i) {
      k.m_Cards[i] = sCard{SPADES, 1 << (12 - i)};
      k.m_Alive[i] = !(oneDropped && i == 2);
      k.m_Scored[i] = 40;
      k.m_Average[i] = 8.5 - i;
    }
    const QImage img = t.render();
    if (oneDropped) {
      EXPECT_TRUE(img.save(guitest::screenshotPath("table-thinking")));
    }
    const sPixelRect panel = t.view.mLook().m_ThinkingRect;
    int n = 0;
    for (int y = panel.top; y < panel.bottom; ++y)
      for (int x = panel.left; x < panel.right; ++x) n += ContrastRatio(img.pixel(x, y) & 0xFFFFFF, 0x008000) >= 3.0;
    return n;
  };
  const int alive = strongPixels(false), dropped = strongPixels(true);
  EXPECT_GT(alive, 0);
  EXPECT_GE(dropped, alive) << "the candidate out of the running fades into the table";
}

TEST(InfoPanel, DealNumberLinesAndThePanel) {
  const auto [a, b] = DealNumberLines("12345678901234567890");
  EXPECT_EQ(a, "N0000-00000-12345-");
  EXPECT_EQ(b, "67890-12345-67890");
  EXPECT_EQ(DealNumberLines("1").second, "00000-00000-00001");

  guitest::PlayedTable table(9);
  TableView t(1, 1200, 790, table.snapshot());
  t.snap.m_SeatLines = {"Chicago Rubber", "Board 2 of 4", "", ""};
  const QImage img = t.render();
  ASSERT_TRUE(img.save(guitest::screenshotPath("table-information-panel")));
  const sPixelRect panel = t.view.mLook().m_ThinkingRect;
  EXPECT_EQ(panel, (sPixelRect{1200 - t.view.mLook().m_TableTextColWidth, 0, 1200, 790 - 82}));
  // Text is painted in the panel and at the top left.
  EXPECT_GT(countColour(img, qRgb(255, 255, 255), QRect(panel.left, 0, panel.width(), 300)), 200);
  EXPECT_GT(countColour(img, qRgb(255, 255, 255), QRect(0, 0, 150, 40)), 20);
}

TEST(OpeningScreen, PaintsAtEachSizeAndClicksPostTheZonesCommands) {
  for (const auto& size : {std::pair{900, 600}, {1000, 700}, {1200, 900}, {1500, 1100}}) {
    CTavikView view;
    view.mLook().m_ProgramFolder = guitest::assetFolder();
    view.mLook().m_NewsLines = {"News of the day", "A second line"};
    std::vector<int> posted;
    std::string page;
    view.m_PostCommand = [&](int c) { posted.push_back(c); };
    view.m_OpenProgramPage = [&](const std::string& p) { page = p; };
    view.mLayoutFor(size.first, size.second);
    const QImage img = view.mRender();
    ASSERT_TRUE(img.save(guitest::screenshotPath("opening-" + std::to_string(size.first))));
    EXPECT_TRUE(view.mGraphics().mOpeningLoaded());
    for (int zone = 0; zone < 18; ++zone) {
      const sPixelRect z = view.mGraphics().mZone(zone);
      EXPECT_EQ(view.mOpeningClick(view.mGraphics().mOriginX() + (z.left + z.right) / 2, (z.top + z.bottom) / 2), zone);
    }
    const std::vector<int> want = {ID_PLAY_VIVAZE,
                                   ID_PLAY_ONLINE,
                                   ID_DEAL_GENERATOR,
                                   ID_DEAL_LIBRARY,
                                   ID_CONVENTION_PRACTICE,
                                   ID_VIVAZE_CHALLENGES,
                                   ID_VIVAZE_TOURNAMENTS,
                                   ID_VIVAZE_MATCH,
                                   ID_OPENING_SKILL_LEVEL,
                                   ID_OPENING_EDIT_NS_PROFILE,
                                   ID_OPENING_EDIT_EW_PROFILE,
                                   ID_SIMPLIFIED_NS_PAIR_OPTIONS,
                                   ID_SIMPLIFIED_EW_PAIR_OPTIONS,
                                   ID_PLAYER_STATISTICS,
                                   ID_WEB_PAGE,
                                   ID_WEB_PAGE,
                                   ID_MESSAGE_PAGE};
    EXPECT_EQ(posted, want);
    EXPECT_EQ(page, "html\\tourn.html");
    EXPECT_EQ(view.m_GameMode, 5);  // the last game zone clicked was Vivaze Match
  }
}
