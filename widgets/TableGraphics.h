#pragma once
// The drawing object of the table window: it owns every picture of the table (opening screen,
// card faces, mask and back, portraits, turn arrows), lays the table out for the window size,
// paints the opening screen, the hands, the trick, the turn arrow and the information panel,
// and maps a mouse point back to an opening-screen zone or a card.
//
// It knows no rules of the game: it draws what a table snapshot and the look record say.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <array>
#include <string>
#include <vector>

#include "widgets/TableLook.h"
#include "widgets/TableSnapshot.h"

// Loads a .bmp file; the palette (when asked for and the file has at most 256 colours) gets the
// file's colour table. False, and both left as they were, when the file is not a readable bitmap.
bool LoadBitmapFile(const std::string& path, QImage& bitmap, std::vector<unsigned int>* palette);

// A font whose character cell (not em square) is the given pixel height, as the design sizes fonts.
QFont GdiFont(const char* family, int cellHeight, int weight);

// Maps the fonts the design names to metric-compatible free fonts.
void InstallFontSubstitutions();

// The contrast of two colours (1 to 21) and the colour in which text reads on a background:
// the wanted one where it stands out enough, else black or white.
double ContrastRatio(RGBColor a, RGBColor b);
RGBColor ReadableInk(RGBColor background, RGBColor wanted);

// 0 none, 1 East-West, 2 North-South, 3 both.
int VulnerabilityCode(bool vulnerableNS, bool vulnerableEW);
std::string IntToCString(int value);
std::string UIntToCString(unsigned int value);

// Turns a design path with backslashes into a path of this system.
std::string LocalPath(const std::string& path);

// The two panel lines of a new-style deal number: "N" and three groups, then three groups.
std::pair<std::string, std::string> DealNumberLines(std::string digits);

// The online seats of the information panel: each text and the top-left corner it is drawn at.
// The players to the user's left, across and to his right, named by seat, and the seat he sits
// at; `panel` is the information panel, `h` the panel font's line height, `nameWidth` the width of
// sixteen digits in that font (the room of the top and right labels before the panel). The left
// and right labels stand at the middle height, or above the hand drawn on that side when its top
// is given (above 0), so that the cards never cover them. Empty away from an online table or
// without a seat.
struct sPlacedText {
  std::string m_Text;
  int m_X = 0, m_Y = 0;
};
std::vector<sPlacedText> OnlineSeatTexts(const sTableLook& look, const sPixelRect& panel, int h, int nameWidth,
                                         int leftHandTop = 0, int rightHandTop = 0);

// Portrait of a picture index (15.117's folders and names).
std::string PlayerPicturePath(const sTableLook& look, int pictureIndex, bool generic);

class CTableGraphics {
 public:
  static constexpr int kZoneCount = 19;

  explicit CTableGraphics(sTableLook& look);
  CTableGraphics(const CTableGraphics&) = delete;
  CTableGraphics& operator=(const CTableGraphics&) = delete;

  // The table the next paints and hit tests are about.
  void mSetSnapshot(const sTableSnapshot& snapshot) { m_Snap = snapshot; }
  const sTableSnapshot& mSnapshot() const { return m_Snap; }

  // Pictures.
  void mLoadOpeningScreen();
  void mUnloadOpeningScreen();
  void mLoadCards();
  void mUnloadCards();
  void mLoadPortraits();
  void mSetFullRedraw() { m_FullRedraw = true; }
  void mSetSuitOrder(bool defaultOrder, TCall contract = 0);
  void mMakeCardBack(RGBColor colour);

  // Layout and hit tests (window width and height of the view).
  void mComputeLayout(int w, int h);
  int mFindScreenZone(int x, int y) const;
  sPixelRect mGetHandRect(int seat) const;
  bool mHitTestCard(int x, int y, sCard& out) const;
  int mNextSuit(int currentSuit, int seat, int keyCode) const;
  int mLastSuitPosition(const sHand& hand) const;
  sCard CardOfHandAt(int seat, int n) const;

  // Painters, into the view's back buffer.
  void mDrawScreen(QPainter& p);
  void mDrawHands(QPainter& p, int dealMode);
  void mDrawHand(QPainter& p, int seat, int dealMode);
  void mDrawTrick(QPainter& p);
  // A card of the trick in the middle as it is drawn: the seat that played it, where it lies,
  // and whether it is the winning card so far (lit once a second card is played).
  struct sTrickCard {
    sCard card;
    int seat;
    sPixelRect rect;
    bool winner;
  };
  // The cards of the trick the table shows now (bitmap styles), in drawing order: the lead
  // first, the winning card last. Empty when no trick is shown.
  std::vector<sTrickCard> mPlaceTrick() const;
  void mDrawTurnArrow(QPainter& p);
  void mDrawHandsText(QPainter& p, int dealMode);
  void mDrawTrickText(QPainter& p);
  void mDrawInfoPanel(QPainter& p);
  void mDrawSeatNames(QPainter& p);

  // Bitmap routines.
  void mDrawCard(QPainter& p, int x, int y, const QImage* bitmap, bool highlight) const;
  void mDrawCardBack(QPainter& p, int x, int y, const QImage* bitmap) const;
  QImage mBlitColourKeyed(RGBColor key, const QImage& bitmap, const QImage& destination) const;

  // What the layout and the loaders decided (read by tests and the view).
  int mLayoutWidth() const { return m_LayoutWidth; }
  int mOriginX() const { return m_OriginX; }
  int mCardWidth() const { return m_CardWidth; }
  int mCardHeight() const { return m_CardHeight; }
  bool mCardsLoaded() const { return m_CardsLoaded; }
  bool mOpeningLoaded() const { return m_OpeningLoaded; }
  int mOpeningLoadCount() const { return m_OpeningLoadCount; }
  int mCardLoadCount() const { return m_CardLoadCount; }
  std::string mCardFolder() const;
  std::string mOpeningPath() const;
  sPixelRect mZone(int i) const { return sPixelRect{m_ZoneLefts[i], m_ZoneTops[i], m_ZoneRights[i], m_ZoneBottoms[i]}; }
  const std::array<int, 4>& mSuitOrder() const { return m_SuitOrder; }
  int mHandX(int seat) const { return m_HandX[seat]; }
  int mHandY(int seat) const { return m_HandY[seat]; }
  const QImage& mFace(int index) const { return m_Faces[index]; }
  const QImage& mDrawnFace(int index) const { return m_FaceDrawn[index]; }

 private:
  struct sPlaced {
    sCard card;
    int x, y;
  };
  // The card chosen with the keyboard, drawn raised whether or not it flashes.
  bool mIsChosenCard(const sCard& card) const;
  int mDrawnY(const sPlaced& c) const;
  // The cards of a visible hand in drawing order, from the hand's corner.
  std::vector<sPlaced> mPlaceVisibleHand(int seat, const sHand& hand, int x, int y, bool dummyStyle) const;
  bool mShownDeal(int dealMode, CDeal& deal, int& rotation) const;
  int mPosition(int seat, int rotation) const { return (seat + rotation) % 4; }
  bool mIsDummyStyle(int position, int rotation) const;
  // Where the four cards of a trick go, by displayed position (top, right, bottom, left).
  std::array<sPixelRect, 4> mTrickSlots() const;
  void mHandSize(int seat, const CDeal& shown, int rotation, int& width, int& height, int& mPrime) const;
  void mHandCorner(int seat, const CDeal& shown, int rotation, int& x, int& y) const;
  int mBackCount(int seat, const sHand& hand) const;
  const QImage* mFaceOf(const sCard& card) const;
  bool mIsHintCard(const sCard& card) const;

  void mDrawPlaceholder(QPainter& p, int x, int y, int w, int h) const;
  QImage mComposite(const QImage& picture, const QImage& mask) const;
  void mLoadArrows();

  sTableLook& m_Look;
  sTableSnapshot m_Snap;

  std::array<QImage, 4> m_ArrowImages, m_ArrowMasks, m_ArrowDrawn;
  std::string m_ArrowFolder = "\x01";  // the folder the arrows were looked for in
  std::array<QImage, 4> m_Portraits;
  std::array<QImage, 52> m_Faces;      // as loaded
  std::array<QImage, 52> m_FaceDrawn;  // through the mask, ready to draw
  int m_CardWidth = 71, m_CardHeight = 96;
  QImage m_CardMask;
  QImage m_CardBack;
  QImage m_CardBackDrawn;
  bool m_CardsLoaded = false;
  bool m_OpeningLoaded = false;
  bool m_OpeningMissing = false;  // tried and failed: the placeholder is drawn, nothing retried
  int m_OpeningLoadCount = 0;
  int m_CardLoadCount = 0;
  int m_LayoutWidth = 960;
  QImage m_Opening;
  int m_OriginX = 0, m_OriginY = 0;
  std::array<int, 4> m_HandX{}, m_HandY{};
  int m_NewsX = 0, m_NewsY = 0;
  std::array<int, 4> m_SuitOrder{3, 2, 1, 0};
  bool m_FullRedraw = false;
  std::array<int, kZoneCount> m_ZoneBottoms{}, m_ZoneTops{}, m_ZoneRights{}, m_ZoneLefts{};
};
