#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "GuiTestSupport.h"
#include "widgets/TableGraphics.h"

namespace {

struct Graphics {
  sTableLook look;
  CTableGraphics g;
  explicit Graphics(std::string folder = guitest::assetFolder(), int faces = 1) : look(make(folder, faces)), g(look) {}
  static sTableLook make(const std::string& folder, int faces) {
    sTableLook l;
    l.m_ProgramFolder = folder;
    l.m_CardFaces = faces;
    return l;
  }
  void layout(int w, int h) {
    look.m_ClientRect = sPixelRect{0, 0, w, h};
    g.mComputeLayout(w, h);
  }
};

struct LayoutCase {
  int w, h;
  int imageSet, layoutWidth, originX, cardIndex;
};

}  // namespace

TEST(TableLayout, ImageSetAndCardSizeFollowTheWindow) {
  const LayoutCase cases[] = {
      {1280, 1000, 3, 1632, -176, 3},  // the width must exceed 1280 for the largest set
      {1281, 961, 3, 1632, -175, 3},   // the largest set's buttons would not fit: one set smaller
      {1400, 1200, 4, 1920, -260, 3}, {1200, 790, 2, 1228, -14, 3},  // card size: first pair of the second rule
      {1400, 760, 2, 1228, 86, 3},                                   // second pair
      {1000, 640, 1, 960, 20, 2},                                    // the second set's lowest buttons would be cut off
      {1228, 828, 2, 1228, 0, 3},                                    // a 1228 x 900 window under its bars
      {1000, 700, 2, 1228, -114, 2},  {1150, 600, 1, 960, 95, 2},
      {1000, 600, 1, 960, 20, 1},     {1600, 900, 3, 1632, -16, 4},
  };
  for (const auto& c : cases) {
    Graphics t;
    t.layout(c.w, c.h);
    EXPECT_EQ(t.look.m_GeneralScale, c.imageSet) << c.w << "x" << c.h;
    EXPECT_EQ(t.g.mLayoutWidth(), c.layoutWidth) << c.w << "x" << c.h;
    EXPECT_EQ(t.g.mOriginX(), c.originX) << c.w << "x" << c.h;
    EXPECT_EQ(t.look.m_CardScale, c.cardIndex) << c.w << "x" << c.h;
  }
}

TEST(TableLayout, SpacingByCardSizeAndStyle) {
  struct Case {
    int faces, w, h;
    int vs, hs, ro, gap, panel;
  };
  const Case cases[] = {
      {2, 1600, 900, 25, 20, 130, 18, 240}, {2, 1200, 790, 25, 20, 130, 14, 200}, {2, 1000, 640, 22, 16, 108, 10, 160},
      {2, 900, 600, 16, 13, 70, 10, 120},   {1, 900, 600, 15, 12, 60, 8, 120},  // English at the smallest size
      {6, 1600, 900, 15, 12, 60, 8, 240},   {7, 1200, 790, 32, 55, 1, 25, 200},   {7, 900, 600, 20, 36, 1, 16, 120},
  };
  for (const auto& c : cases) {
    Graphics t(guitest::assetFolder(), c.faces);
    t.layout(c.w, c.h);
    EXPECT_EQ(t.look.m_VerticalStep, c.vs) << c.faces << " " << c.w;
    EXPECT_EQ(t.look.m_HorizontalStep, c.hs) << c.faces << " " << c.w;
    EXPECT_EQ(t.look.m_RowOverlap, c.ro) << c.faces << " " << c.w;
    EXPECT_EQ(t.look.m_SuitGap, c.gap) << c.faces << " " << c.w;
    EXPECT_EQ(t.look.m_TableTextColWidth, c.panel) << c.faces << " " << c.w;
  }
}

TEST(TableLayout, ZonesAreScaledAndHitOnlyInside) {
  Graphics t;
  t.layout(960, 600);
  EXPECT_EQ(t.g.mZone(0), (sPixelRect{220, 107, 392, 146}));
  // At every scale each zone's centre finds that zone; its border belongs to none.
  for (const auto& size : {std::pair{900, 600}, {1000, 700}, {1200, 900}, {1500, 1100}}) {
    Graphics s;
    s.layout(size.first, size.second);
    for (int i = 0; i < CTableGraphics::kZoneCount; ++i) {
      const sPixelRect z = s.g.mZone(i);
      const int ox = s.g.mOriginX();
      EXPECT_EQ(s.g.mFindScreenZone(ox + (z.left + z.right) / 2, (z.top + z.bottom) / 2), i)
          << "zone " << i << " at " << size.first;
      EXPECT_EQ(s.g.mFindScreenZone(ox + z.left, (z.top + z.bottom) / 2), -1) << "left border of " << i;
      EXPECT_EQ(s.g.mFindScreenZone(ox + (z.left + z.right) / 2, z.bottom), -1) << "bottom border of " << i;
    }
  }
  EXPECT_EQ(t.g.mFindScreenZone(5, 5), -1);
}

TEST(TableGraphics, PicturesComeFromTheStyleAndSizeFolders) {
  Graphics t(guitest::assetFolder(), 6);
  t.layout(1600, 1000);
  EXPECT_EQ(LocalPath(t.g.mCardFolder()), LocalPath(guitest::assetFolder() + "images/0800/cards/eng/"));
  EXPECT_TRUE(t.g.mCardsLoaded());
  EXPECT_EQ(t.g.mCardWidth(), 60);  // the smallest English set

  Graphics easy(guitest::assetFolder(), 7);
  easy.layout(1000, 700);
  EXPECT_EQ(LocalPath(easy.g.mCardFolder()), LocalPath(guitest::assetFolder() + "images/1024/cards/symbols/"));
  for (int i = 0; i < 52; ++i) EXPECT_FALSE(easy.g.mFace(i).isNull()) << i;

  // Newspaper loads nothing; a later change of style loads at the next layout.
  Graphics text(guitest::assetFolder(), 0);
  text.layout(1000, 700);
  EXPECT_FALSE(text.g.mCardsLoaded());
  text.look.m_CardFaces = 1;
  text.g.mSetFullRedraw();
  text.layout(1000, 700);
  EXPECT_TRUE(text.g.mCardsLoaded());

  // A bigger window reloads the opening picture from the bigger set.
  Graphics open;
  open.layout(1000, 700);
  EXPECT_NE(open.g.mOpeningPath().find("images\\1024\\"), std::string::npos);
  const int loads = open.g.mOpeningLoadCount();
  open.layout(1200, 900);
  EXPECT_NE(open.g.mOpeningPath().find("images\\1280\\"), std::string::npos);
  EXPECT_EQ(open.g.mOpeningLoadCount(), loads + 1);
}

TEST(TableGraphics, AMissingPictureIsDrawnOnceAsAPlaceholder) {
  QTemporaryDir empty;
  Graphics t(empty.path().toStdString() + "/", 1);
  t.layout(1000, 700);
  QImage img(1000, 700, QImage::Format_RGB32);
  const int before = t.g.mOpeningLoadCount();
  for (int i = 0; i < 5; ++i) {
    img.fill(Qt::black);
    QPainter p(&img);
    t.g.mDrawScreen(p);
  }
  // No reload at every paint: the loader ran only for the layout.
  EXPECT_EQ(t.g.mOpeningLoadCount(), before);
  EXPECT_NE(img.pixel(500, 350), qRgb(0, 0, 0));  // the plain screen, not nothing

  // Missing card pictures: every card is a plain placeholder of the default size.
  guitest::PlayedTable table(0);
  t.look.m_HandVisible = {true, true, true, true};
  t.g.mSetSnapshot(table.snapshot());
  img.fill(Qt::black);
  QPainter p(&img);
  t.g.mDrawHands(p, 1);
  EXPECT_EQ(t.g.mCardWidth(), 71);
  EXPECT_EQ(img.pixel(t.g.mHandX(SOUTH) + 5, t.g.mHandY(SOUTH) + 5), qRgb(220, 220, 220));
}

TEST(TableGraphics, SuitOrderPutsTrumpsFirstAndAlternatesColours) {
  Graphics t;
  struct Case {
    TCall contract;
    std::array<int, 4> order;
  };
  const Case cases[] = {{BID(1, CLUBS), {0, 2, 3, 1}},
                        {BID(2, DIAMONDS), {1, 3, 2, 0}},
                        {BID(3, HEARTS), {2, 3, 1, 0}},
                        {BID(4, SPADES), {3, 2, 0, 1}},
                        {BID(3, NOTRUMP), {3, 2, 0, 1}}};
  for (const auto& c : cases) {
    t.g.mSetSuitOrder(false, c.contract);
    EXPECT_EQ(t.g.mSuitOrder(), c.order) << c.contract;
    EXPECT_EQ(t.look.m_DocSuitOrder, c.order) << c.contract;
  }
  t.g.mSetSuitOrder(true);
  EXPECT_EQ(t.g.mSuitOrder(), (std::array<int, 4>{3, 2, 1, 0}));
  EXPECT_THROW(t.g.mSetSuitOrder(false, PASS), std::out_of_range);
}

TEST(TableGraphics, KeyboardSuitStepsAndCardOrder) {
  Graphics t;
  guitest::PlayedTable table(0);
  t.g.mSetSnapshot(table.snapshot());
  // Spades, hearts, diamonds, clubs: right from clubs wraps to spades, left from spades to clubs.
  EXPECT_EQ(t.g.mNextSuit(CLUBS, SOUTH, 39), SPADES);
  EXPECT_EQ(t.g.mNextSuit(SPADES, SOUTH, 37), CLUBS);
  EXPECT_EQ(t.g.mNextSuit(HEARTS, SOUTH, 39), DIAMONDS);
  EXPECT_EQ(t.g.mNextSuit(5, SOUTH, 39), SPADES);  // no selection yet
  // The n-th card counts spades first, each suit from the ace down; beyond the hand: {5, 0}.
  const sHand south = table.table.m_CurrentDeal.mHand(SOUTH);
  int highestSpade = 0;
  for (int m = ACE; m; m >>= 1)
    if (south.m_holdings[SPADES] & m) {
      highestSpade = m;
      break;
    }
  ASSERT_NE(highestSpade, 0);
  EXPECT_EQ(t.g.CardOfHandAt(SOUTH, 0), (sCard{SPADES, highestSpade}));
  EXPECT_EQ(t.g.CardOfHandAt(SOUTH, 13), (sCard{5, 0}));
  sHand clubsOnly;
  clubsOnly.m_holdings[CLUBS] = ACE;
  clubsOnly.m_lengths[CLUBS] = 1;
  EXPECT_EQ(t.g.mLastSuitPosition(clubsOnly), 3);
  EXPECT_EQ(t.g.mLastSuitPosition(sHand{}), 0);
}

TEST(BitmapRoutines, LoadBitmapFileChecksTheFileAndReadsThePalette) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString() + "/";
  QImage img;
  // Not a bitmap file.
  {
    QFile f(QString::fromStdString(base + "bad.bmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04 not a bitmap at all, but long enough to have a header .................");
  }
  EXPECT_FALSE(LoadBitmapFile(base + "bad.bmp", img, nullptr));
  EXPECT_TRUE(img.isNull());
  EXPECT_FALSE(LoadBitmapFile(base + "absent.bmp", img, nullptr));
  // 24 bits: no colour table, no palette.
  QImage rgb(8, 6, QImage::Format_RGB32);
  rgb.fill(qRgb(10, 200, 30));
  ASSERT_TRUE(rgb.save(QString::fromStdString(base + "rgb.bmp"), "BMP"));
  std::vector<unsigned int> palette{1, 2, 3};
  ASSERT_TRUE(LoadBitmapFile(base + "rgb.bmp", img, &palette));
  EXPECT_EQ(img.size(), QSize(8, 6));
  EXPECT_EQ(img.pixel(3, 3), qRgb(10, 200, 30));
  EXPECT_EQ(palette, (std::vector<unsigned int>{1, 2, 3}));
  // A paletted picture gives its colour table.
  QImage indexed(8, 6, QImage::Format_Indexed8);
  QVector<QRgb> colours;
  for (int i = 0; i < 16; ++i) colours.push_back(qRgb(i * 16, 255 - i * 16, 7));
  indexed.setColorTable(colours);
  indexed.fill(5);
  ASSERT_TRUE(indexed.save(QString::fromStdString(base + "pal.bmp"), "BMP"));
  ASSERT_TRUE(LoadBitmapFile(base + "pal.bmp", img, &palette));
  ASSERT_GE(palette.size(), 16u);
  EXPECT_EQ(palette[5], 0x50AF07u);
  EXPECT_EQ(img.pixel(0, 0), qRgb(80, 175, 7));
  // Windows separators name the same file.
  EXPECT_TRUE(LoadBitmapFile(dir.path().toStdString() + "\\rgb.bmp", img, nullptr));
}

TEST(BitmapRoutines, SmallHelpers) {
  EXPECT_EQ(VulnerabilityCode(false, false), 0);
  EXPECT_EQ(VulnerabilityCode(false, true), 1);
  EXPECT_EQ(VulnerabilityCode(true, false), 2);
  EXPECT_EQ(VulnerabilityCode(true, true), 3);
  EXPECT_EQ(IntToCString(INT_MIN), "-2147483648");
  EXPECT_EQ(UIntToCString(4294967295u), "4294967295");
  EXPECT_EQ(LocalPath("a\\b\\\\c.wav"), "a/b/c.wav");
  sTableLook look;
  look.m_ProgramFolder = "/p/";
  look.m_CardScale = 4;
  look.m_CardFaces = 6;
  EXPECT_EQ(PlayerPicturePath(look, 3, false), "/p/images\\0800\\profiless\\hubo.bmp");
  look.m_CardFaces = 1;
  EXPECT_EQ(PlayerPicturePath(look, 15, false), "/p/images\\1600\\profiles\\tavik.bmp");
  EXPECT_EQ(PlayerPicturePath(look, 0, true), "/p/images\\profiles\\tavik.bmp");
  look.m_CardScale = 1;
  EXPECT_EQ(PlayerPicturePath(look, 14, false), "/p/images\\0800\\profiless\\velan.bmp");
  look.m_CardFaces = 2;
  EXPECT_EQ(PlayerPicturePath(look, 1, false), "/p/images\\0800\\profilesn\\nerup.bmp");
}

TEST(BitmapRoutines, AHighlightedCardShowsTheColourWhereItIsWhite) {
  Graphics t;
  t.layout(1000, 700);
  t.look.m_HighlightColor = 0xFFFF00;
  QImage plain(200, 200, QImage::Format_RGB32), lit(200, 200, QImage::Format_RGB32);
  plain.fill(QColor(0, 100, 0));
  lit.fill(QColor(0, 100, 0));
  {
    QPainter p(&plain);
    t.g.mDrawCard(p, 10, 10, &t.g.mDrawnFace(0), false);  // the two of clubs
    QPainter q(&lit);
    t.g.mDrawCard(q, 10, 10, &t.g.mDrawnFace(0), true);
  }
  // Around the rounded corner the table shows in both; the card's white middle turns yellow.
  EXPECT_EQ(plain.pixel(10, 10), qRgb(0, 100, 0));
  EXPECT_EQ(lit.pixel(10, 10), qRgb(0, 100, 0));
  EXPECT_EQ(plain.pixel(10 + 40, 10 + 60), qRgb(255, 255, 255));
  EXPECT_EQ(lit.pixel(10 + 40, 10 + 60), qRgb(255, 255, 0));
}

// The online seats of the information panel, from the seat the user plays: the players to his
// left, across and to his right, and his own seat; played from dummy's seat, the declarer's seat
// is across and named as the one he plays for.
TEST(TableGraphics, TheOnlineSeatsNameThePlayersAroundTheUser) {
  sTableLook look;
  look.m_Online = true;
  look.m_OnlineNames = {"Nina", "Eve", "Zoe", "Walt"};
  const sPixelRect panel{800, 0, 1000, 600};
  struct Case {
    int seat;
    bool fromPartner;
    std::vector<std::string> texts;
  } const cases[] = {
      {2, false, {"West player:", "Walt", "North player:", "Nina", "<<<-----", "East player:", "Eve",
                  "You are sitting South", "You are: Zoe", "   ----->>>"}},
      {0, true, {"West player:", "Walt", "North player:", "Nina", "<<<-----", "East player:", "Eve",
                 "You are sitting South", "You are: Zoe", "   ----->>>", "Playing for: North"}},
  };
  for (const Case& c : cases) {
    look.m_OnlineSeat = c.seat;
    look.m_OnlineFromPartner = c.fromPartner;
    const auto placed = OnlineSeatTexts(look, panel, 16, 120);
    std::vector<std::string> texts;
    for (const sPlacedText& t : placed) texts.push_back(t.m_Text);
    EXPECT_EQ(texts, c.texts) << c.seat;
    // The partner's and the right-hand opponent's labels stand before the panel, never in it.
    for (const sPlacedText& t : placed) EXPECT_LT(t.m_X, panel.left) << t.m_Text;
  }
  look.m_OnlineSeat = 4;
  EXPECT_TRUE(OnlineSeatTexts(look, panel, 16, 120).empty());
  look.m_OnlineSeat = 2;
  look.m_Online = false;
  EXPECT_TRUE(OnlineSeatTexts(look, panel, 16, 120).empty());
}
