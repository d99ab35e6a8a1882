// Where everything on the table goes, the bitmap-style painters of hands, trick and turn arrow,
// and the mapping of a mouse point back to a zone or a card.

#include <algorithm>

#include "widgets/TableGraphics.h"

namespace {

// Opening-screen zones in the 1632 x 1020 design space: left, top, right, bottom.
constexpr int kZones[CTableGraphics::kZoneCount][4] = {
    {374, 183, 668, 249},   {374, 255, 668, 318},   {282, 365, 495, 428},   {535, 365, 748, 428},
    {250, 530, 490, 593},   {545, 530, 785, 593},   {250, 630, 490, 693},   {545, 630, 785, 693},
    {1000, 297, 1287, 360}, {905, 223, 1120, 286},  {1162, 223, 1377, 286}, {878, 530, 1118, 593},
    {1164, 530, 1404, 593}, {1000, 630, 1287, 693}, {662, 722, 1005, 785},  {1060, 722, 1404, 785},
    {586, 808, 1103, 890},  {260, 722, 605, 785},   {1025, 105, 1325, 155}};

// Spacing by card size index: vertical step, horizontal step, row overlap, suit gap, panel width.
constexpr int kSpacing[5][5] = {{16, 13, 70, 10, 120},
                                {16, 13, 70, 10, 120},
                                {22, 16, 108, 10, 160},
                                {25, 20, 130, 14, 200},
                                {25, 20, 130, 18, 240}};

int faceIndex(const sCard& c) { return 13 * c.m_suit + (12 - RankIndexOfCard(c.m_mask)); }

int longestSuit(const sHand& h) {
  int m = 0;
  for (int s = 0; s < 4; ++s) m = std::max(m, h.m_lengths[s]);
  return m;
}
int suitsHeld(const sHand& h) {
  int k = 0;
  for (int s = 0; s < 4; ++s) k += h.m_lengths[s] > 0;
  return k;
}

constexpr int kLayoutWidths[5] = {960, 960, 1228, 1632, 1920};

// Whether every opening-screen zone of a layout W wide lies inside a client area of w x h.
bool openingFits(int W, int w, int h) {
  const int H = W * 5 / 8, originX = (w - W) / 2;
  for (const auto& z : kZones)
    if (originX + z[0] * W / 1632 < 0 || originX + z[2] * W / 1632 > w || z[3] * H / 1020 > h) return false;
  return true;
}

}  // namespace

void CTableGraphics::mComputeLayout(int w, int h) {
  int imageSet;
  if (w > 1280 && h > 960)
    imageSet = 4;
  else if (w > 1024 && h > 820)
    imageSet = 3;
  else if (w > 800 && h > 614)
    imageSet = 2;
  else
    imageSet = 1;
  // A client area just above a size step (the window's bars take their share) would cut the
  // opening screen's buttons off: the next smaller picture then shows them all.
  while (imageSet > 1 && !openingFits(kLayoutWidths[imageSet], w, h)) --imageSet;
  m_LayoutWidth = kLayoutWidths[imageSet];
  const int H = m_LayoutWidth * 5 / 8;
  m_OriginX = (w - m_LayoutWidth) / 2;
  m_OriginY = 0;
  for (int i = 0; i < kZoneCount; ++i) {
    m_ZoneLefts[i] = kZones[i][0] * m_LayoutWidth / 1632;
    m_ZoneTops[i] = kZones[i][1] * H / 1020;
    m_ZoneRights[i] = kZones[i][2] * m_LayoutWidth / 1632;
    m_ZoneBottoms[i] = kZones[i][3] * H / 1020;
  }
  m_NewsX = 540 * m_LayoutWidth / 1632;
  m_NewsY = 816 * H / 1020;

  const int heldIndex = m_Look.m_CardScale;
  if (imageSet != m_Look.m_GeneralScale) {
    m_Look.m_GeneralScale = imageSet;
    if (!m_Look.m_CardSizeFixed) m_Look.m_CardScale = imageSet;
    if (m_OpeningLoaded) mUnloadOpeningScreen();
    mLoadOpeningScreen();
  }
  int cardIndex;
  if (m_Look.m_CardSizeFixed) {
    cardIndex = m_Look.m_CardScale;
    m_FullRedraw = true;
  } else if (w > 1500 && h > 800) {
    cardIndex = 4;
  } else if ((w > 1150 && h > 780) || (w > 1350 && h > 750)) {
    cardIndex = 3;
  } else if ((w > 925 && h > 630) || (w > 1100 && h > 545)) {
    cardIndex = 2;
  } else {
    cardIndex = 1;
  }
  if (m_FullRedraw || cardIndex != heldIndex || cardIndex != m_Look.m_CardScale) {
    m_FullRedraw = false;
    m_Look.m_CardScale = cardIndex;
    mUnloadCards();
    mLoadCards();
  }
  const int* s = kSpacing[std::clamp(cardIndex, 1, 4)];
  m_Look.m_VerticalStep = s[0];
  m_Look.m_HorizontalStep = s[1];
  m_Look.m_RowOverlap = s[2];
  m_Look.m_SuitGap = s[3];
  m_Look.m_TableTextColWidth = s[4];
  const int faces = m_Look.m_CardFaces;
  if (faces == 6 || (faces == 1 && cardIndex == 1)) {
    m_Look.m_VerticalStep = 15;
    m_Look.m_HorizontalStep = 12;
    m_Look.m_RowOverlap = 60;
    m_Look.m_SuitGap = 8;
  } else if (faces == 7) {
    static const int kEasy[5][4] = {
        {20, 36, 1, 16}, {20, 36, 1, 16}, {25, 44, 1, 20}, {32, 55, 1, 25}, {25, 44, 1, 20}};
    const int* e = kEasy[std::clamp(cardIndex, 1, 4)];
    m_Look.m_VerticalStep = e[0];
    m_Look.m_HorizontalStep = e[1];
    m_Look.m_RowOverlap = e[2];
    m_Look.m_SuitGap = e[3];
  }
}

int CTableGraphics::mFindScreenZone(int x, int y) const {
  const int x0 = x - m_OriginX, y0 = y - m_OriginY;
  for (int i = 0; i < kZoneCount; ++i)
    if (m_ZoneLefts[i] < x0 && x0 < m_ZoneRights[i] && m_ZoneTops[i] < y0 && y0 < m_ZoneBottoms[i]) return i;
  return -1;
}

bool CTableGraphics::mShownDeal(int dealMode, CDeal& deal, int& rotation) const {
  rotation = m_Look.m_Rotation;
  const bool dealt = m_Look.m_DealLibraryMode == 4;
  if (dealMode == 0 || dealt) {
    deal = m_Snap.m_DealtDeal;
  } else if (dealMode == 1) {
    deal = m_Snap.m_CurrentDeal;
  } else {
    if (!m_Snap.m_HaveStoredDeal) return false;
    deal = m_Snap.m_StoredDeal;
    rotation = 0;
  }
  if (dealMode == 2 && dealt) rotation = 0;
  return true;
}

bool CTableGraphics::mIsDummyStyle(int position, int rotation) const {
  if (position != 0 || !m_Look.m_ShowNorthDummyStyle || m_Snap.m_State != 7) return false;
  return m_Snap.m_Declarer >= 0 && m_Snap.m_Declarer < 4 && mPosition(m_Snap.m_Declarer, rotation) == 2;
}

// At an online table the table holds no cards for the hands the user may not see: such a hand
// is drawn as the backs of the cards it still holds.
int CTableGraphics::mBackCount(int seat, const sHand& hand) const {
  const int n = hand.mNumCards();
  if (n > 0 || !m_Look.m_Online || m_Look.m_ShowStoredDeal) return n;
  return CardsStillHeld(m_Snap, seat);
}

void CTableGraphics::mHandSize(int seat, const CDeal& shown, int rotation, int& width, int& height, int& mPrime) const {
  const sHand& hand = shown.mHand(seat);
  const int k = suitsHeld(hand), m = longestSuit(hand);
  const int n = m_Look.m_HandVisible[seat] ? hand.mNumCards() : mBackCount(seat, hand);
  const int pos = mPosition(seat, rotation);
  const CDeal& reference = m_Look.m_ShowStoredDeal ? shown : m_Snap.m_DealtDeal;
  mPrime = longestSuit(reference.mHand(seat));
  const int cw = m_CardWidth, ch = m_CardHeight;
  const int vs = m_Look.m_VerticalStep, hs = m_Look.m_HorizontalStep, ro = m_Look.m_RowOverlap, gap = m_Look.m_SuitGap;
  const bool side = pos == 1 || pos == 3;
  if (!m_Look.m_HandVisible[seat]) {
    width = side ? cw : (n - 1) * hs + cw;
    height = side ? (n - 1) * vs + ch : ch;
  } else if (side) {
    width = cw;
    height = k * ch - (k - 1) * ro;
  } else if (mIsDummyStyle(pos, rotation)) {
    width = k == 1 ? cw : k * cw + (k - 1) * gap;
    height = (m - 1) * vs + ch;
  } else {
    width = k > 1 ? k * cw + (n - k) * hs + (k - 1) * gap : (n - k) * hs + k * cw;
    height = ch;
  }
}

void CTableGraphics::mHandCorner(int seat, const CDeal& shown, int rotation, int& x, int& y) const {
  int width, height, mPrime;
  mHandSize(seat, shown, rotation, width, height, mPrime);
  const sPixelRect c = m_Look.m_ClientRect;
  const int P = m_Look.m_TableTextColWidth;
  switch (mPosition(seat, rotation)) {
    case 0:
      x = c.left + (c.right - P - c.left - width) / 2;
      y = c.top + 5;
      break;
    case 1:
      x = c.right - P - m_CardWidth - 5;
      if (m_Look.m_HandVisible[seat]) x -= (mPrime - 1) * m_Look.m_HorizontalStep;
      y = c.top + (c.bottom - c.top - height) / 2;
      break;
    case 2:
      x = c.left + (c.right - P - c.left - width) / 2;
      y = c.bottom - m_CardHeight - 5;
      break;
    default:
      x = c.left + 5;
      y = c.top + (c.bottom - c.top - height) / 2;
      break;
  }
}

std::vector<CTableGraphics::sPlaced> CTableGraphics::mPlaceVisibleHand(int seat, const sHand& hand, int x0, int y0,
                                                                       bool dummyStyle) const {
  std::vector<sPlaced> out;
  const int pos = mPosition(seat, m_Look.m_ShowStoredDeal ? 0 : m_Look.m_Rotation);
  const bool side = pos == 1 || pos == 3;
  const int cw = m_CardWidth, ch = m_CardHeight;
  int x = x0, y = y0;
  int remaining = hand.mNumCards();
  for (int dp = 0; dp < 4; ++dp) {
    const int suit = m_SuitOrder[dp];
    const int holding = hand.m_holdings[suit];
    for (int mask = ACE; mask; mask >>= 1) {
      if (!(holding & mask)) continue;
      out.push_back(sPlaced{sCard{suit, mask}, x, y});
      --remaining;
      if (dummyStyle)
        y += (ch - m_Look.m_RowOverlap) / 2 + 1;
      else
        x += m_Look.m_HorizontalStep;
    }
    if (holding && dp < 3 && remaining > 0) {
      if (side) {
        y += ch - m_Look.m_RowOverlap;
        x = x0;
      } else if (dummyStyle) {
        x += m_Look.m_SuitGap + cw;
        y = y0;
      } else {
        x += m_Look.m_SuitGap - m_Look.m_HorizontalStep + cw;
      }
    }
  }
  return out;
}

const QImage* CTableGraphics::mFaceOf(const sCard& card) const {
  const int i = faceIndex(card);
  return (i >= 0 && i < 52) ? &m_FaceDrawn[i] : nullptr;
}

bool CTableGraphics::mIsChosenCard(const sCard& card) const {
  return m_Look.m_HintShown && m_Look.m_ChoiceRaised && card.m_suit == m_Look.m_HintSuit &&
         card.m_mask == m_Look.m_HintRank;
}

// The card chosen with the keyboard stands raised out of its row; a click
// finds it where it is drawn.
int CTableGraphics::mDrawnY(const sPlaced& c) const { return mIsChosenCard(c.card) ? c.y - m_CardHeight / 5 : c.y; }

bool CTableGraphics::mIsHintCard(const sCard& card) const {
  return m_Look.m_HintShown && m_Look.m_BlinkPhase && card.m_suit == m_Look.m_HintSuit &&
         card.m_mask == m_Look.m_HintRank;
}

void CTableGraphics::mDrawHands(QPainter& p, int dealMode) {
  if (m_Look.m_CardFaces != 0 && !m_CardsLoaded) mLoadCards();
  if (m_Look.m_CardFaces == 0) {
    mDrawHandsText(p, dealMode);
    return;
  }
  for (int seat = 0; seat < 4; ++seat) mDrawHand(p, seat, dealMode);
}

void CTableGraphics::mDrawHand(QPainter& p, int seat, int dealMode) {
  CDeal shown;
  int rotation;
  if (!mShownDeal(dealMode, shown, rotation)) return;
  int x, y;
  mHandCorner(seat, shown, rotation, x, y);
  m_HandX[seat] = x;
  m_HandY[seat] = y;
  const sHand& hand = shown.mHand(seat);
  const int pos = mPosition(seat, rotation);
  if (m_Look.m_HandVisible[seat]) {
    for (const sPlaced& c : mPlaceVisibleHand(seat, hand, x, y, mIsDummyStyle(pos, rotation)))
      mDrawCard(p, c.x, mDrawnY(c), mFaceOf(c.card), mIsHintCard(c.card));
    return;
  }
  const int n = mBackCount(seat, hand);
  const bool side = pos == 1 || pos == 3;
  for (int i = 0; i + 1 < n; ++i)
    mDrawCard(p, side ? x : x + i * m_Look.m_HorizontalStep, side ? y + i * m_Look.m_VerticalStep : y, &m_CardBackDrawn,
              false);
  if (n > 0) {
    const int i = n - 1;
    const int cx = side ? x : x + i * m_Look.m_HorizontalStep, cy = side ? y + i * m_Look.m_VerticalStep : y;
    if (m_Look.m_ProfPictIndex[seat] != 0)
      mDrawCardBack(p, cx, cy, &m_Portraits[seat]);
    else
      mDrawCard(p, cx, cy, &m_CardBackDrawn, false);
  }
}

sPixelRect CTableGraphics::mGetHandRect(int seat) const {
  if (m_Look.m_CardFaces == 0) return m_Look.m_HandRects[seat];
  CDeal shown;
  int rotation = m_Look.m_Rotation;
  if (m_Look.m_ShowStoredDeal && m_Snap.m_HaveStoredDeal) {
    shown = m_Snap.m_StoredDeal;
    rotation = 0;
  } else {
    shown = m_Snap.m_CurrentDeal;
  }
  int w, h, mPrime, x, y;
  mHandSize(seat, shown, rotation, w, h, mPrime);
  mHandCorner(seat, shown, rotation, x, y);
  return sPixelRect{x, y, x + w, y + h};
}

bool CTableGraphics::mHitTestCard(int px, int py, sCard& out) const {
  if (m_Look.m_CardFaces == 0) {
    // Newspaper style: the rectangles the diagram painter left behind.
    for (int seat = 0; seat < 4; ++seat) {
      if (!m_Look.m_HandVisible[seat]) continue;
      int i = 0;
      const sHand& hand = m_Snap.m_CurrentDeal.mHand(seat);
      for (int suit = 3; suit >= 0; --suit)
        for (int mask = ACE; mask; mask >>= 1) {
          if (!(hand.m_holdings[suit] & mask)) continue;
          const sPixelRect& r = m_Look.m_CardRects[seat][i++];
          if (px >= r.left && px < r.right && py >= r.top && py < r.bottom) {
            out = sCard{suit, mask};
            return true;
          }
        }
    }
    return false;
  }
  const int rotation = m_Look.m_Rotation;
  for (int seat = 0; seat < 4; ++seat) {
    if (!m_Look.m_HandVisible[seat]) continue;
    const sHand& hand = m_Snap.m_CurrentDeal.mHand(seat);
    const auto placed =
        mPlaceVisibleHand(seat, hand, m_HandX[seat], m_HandY[seat], mIsDummyStyle(mPosition(seat, rotation), rotation));
    // The card drawn last lies on top.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
      const int y = mDrawnY(*it);
      if (!(px >= it->x && px < it->x + m_CardWidth && py >= y && py < y + m_CardHeight)) continue;
      // Through a card's rounded corner the card below shows, and is the one hit.
      const QPoint in(px - it->x, py - y);
      if (!m_CardMask.isNull() && m_CardMask.rect().contains(in) && qGray(m_CardMask.pixel(in)) >= 128) continue;
      out = it->card;
      return true;
    }
  }
  return false;
}

namespace {

// The start of a row of cards `extent` long, as near `preferred` as the band [lo, hi] lets it
// be; false when the row does not fit the band.
bool placeInBand(int lo, int hi, int extent, int preferred, int& start) {
  if (hi - lo < extent) return false;
  start = std::clamp(preferred, lo, hi - extent);
  return true;
}

}  // namespace

// The trick lies in the free middle of the table: between the four hands (dummy's columns
// included) and the turn arrows around it, so that neither covers a card of the trick, and
// its four places do not overlap, so that every card of it shows whole. The places follow the
// deal as dealt and so stay where they are for the whole play. Where the middle is too small
// the arrows' room is given up first; only then do the top and bottom cards overlap, the top
// one keeping its index in view.
std::array<sPixelRect, 4> CTableGraphics::mTrickSlots() const {
  const sPixelRect c = m_Look.m_ClientRect;
  const int L = c.left, R = c.right - m_Look.m_TableTextColWidth, T = c.top, B = c.bottom;
  const int cw = m_CardWidth, ch = m_CardHeight;
  const int gap = std::max(6, cw / 10);
  const int rotation = m_Look.m_Rotation;
  std::array<int, 4> seatAt{0, 1, 2, 3};
  for (int seat = 0; seat < 4; ++seat) seatAt[mPosition(seat, rotation)] = seat;
  const CDeal& dealt = m_Snap.m_DealtDeal;
  const bool arrows = !m_Look.m_ADoNotDisplayArrow;
  auto arrowSize = [&](int pos) {
    const QImage& a = m_ArrowDrawn[pos];
    return a.isNull() ? QSize(40, 40) : a.size();
  };

  // The hands' inner edges.
  int topHand = T + 5 + ch;
  const int topSeat = seatAt[0];
  const bool dummyColumns = m_Look.m_HandVisible[topSeat] && m_Look.m_ShowNorthDummyStyle && m_Snap.m_Declarer >= 0 &&
                            m_Snap.m_Declarer < 4 && mPosition(m_Snap.m_Declarer, rotation) == 2;
  if (dummyColumns) {
    // The columns step down by the larger of the two steps the painters use.
    const int step = std::max(m_Look.m_VerticalStep, (ch - m_Look.m_RowOverlap) / 2 + 1);
    topHand = T + 5 + std::max(0, longestSuit(dealt.mHand(topSeat)) - 1) * step + ch;
  }
  const int bottomHand = B - ch - 5;
  const int leftSeat = seatAt[3], rightSeat = seatAt[1];
  const int leftHand =
      L + 5 + cw + (m_Look.m_HandVisible[leftSeat] ? std::max(0, longestSuit(dealt.mHand(leftSeat)) - 1) : 0) *
                       m_Look.m_HorizontalStep;
  const int rightHand =
      R - 5 - cw - (m_Look.m_HandVisible[rightSeat] ? std::max(0, longestSuit(dealt.mHand(rightSeat)) - 1) : 0) *
                       m_Look.m_HorizontalStep;
  // The arrows' outer edges, as the arrow painter places them.
  const int topArrow = std::max(T + ch + 25, dummyColumns ? topHand + 10 : 0) + arrowSize(0).height();
  const int bottomArrow = B - arrowSize(2).height() - ch - 25;
  const int leftArrow = L + cw + 125 + arrowSize(3).width();
  const int rightArrow = R - arrowSize(1).width() - cw - 125;

  // Top and bottom cards one above the other with a gap, the side cards beside them.
  const int dx = cw + gap, dy = (ch + gap + 1) / 2;
  const int across = 2 * dx + cw, down = 2 * dy + ch;
  const int cx0 = L + (R - L - cw) / 2, cy0 = T + (B - T - ch) / 2;
  int x = cx0 - dx, y = cy0 - dy;
  const bool fitsAcross =
      (arrows && placeInBand(std::max(leftHand, leftArrow) + gap, std::min(rightHand, rightArrow) - gap, across,
                             cx0 - dx, x)) ||
      placeInBand(leftHand + gap, rightHand - gap, across, cx0 - dx, x);
  if (!fitsAcross) x = cx0 - dx;
  int vertical = dy;
  const bool fitsDown =
      (arrows && placeInBand(std::max(topHand, topArrow) + gap, std::min(bottomHand, bottomArrow) - gap, down,
                             cy0 - dy, y)) ||
      placeInBand(topHand + gap, bottomHand - gap, down, cy0 - dy, y);
  if (!fitsDown) {
    // The top card's upper part with its index stays in view above the bottom card.
    const int lo = topHand + gap, hi = bottomHand - gap;
    vertical = std::max(ch / 4, (hi - lo - ch) / 2);
    y = lo;
  }
  const int cx = x + dx, cy = y + vertical;
  auto at = [&](int left, int top) { return sPixelRect{left, top, left + cw, top + ch}; };
  return {at(cx, cy - vertical), at(cx + dx, cy), at(cx, cy + vertical), at(cx - dx, cy)};
}

std::vector<CTableGraphics::sTrickCard> CTableGraphics::mPlaceTrick() const {
  std::vector<sTrickCard> out;
  const int state = m_Snap.m_State;
  if (state != 7 && state != 8) return out;
  if (m_Look.m_DealLibraryMode == 4 || m_Look.m_DealLibraryMode == 7) return out;
  if (m_Look.m_Online && state == 8) return out;
  int t = m_Snap.m_TrickIndex, c = m_Snap.m_CardInTrick;
  if (t == 0 && c == 0) return out;
  int winner = m_Snap.m_CurrentWinnerIndex;
  if (c == 0) {
    if (!(t > 0 && m_Look.m_TrickShown && !m_Look.m_HintShown)) return out;
    --t;
    c = 4;
    winner = m_Snap.m_PreviousWinnerIndex;
  }
  if (t > 12) return out;
  int leader = m_Snap.m_TrickLeaders[t];
  if (leader < 0 || leader > 3) leader = 0;
  const std::array<sPixelRect, 4> places = mTrickSlots();
  for (int i = 0; i < c && i < 4; ++i) {
    const int seat = (leader + i) % 4;
    out.push_back(sTrickCard{m_Snap.m_Plays[t][i], seat, places[mPosition(seat, m_Look.m_Rotation)], c > 1 && i == winner});
  }
  // The winning card lies on top.
  std::stable_partition(out.begin(), out.end(), [](const sTrickCard& k) { return !k.winner; });
  return out;
}

void CTableGraphics::mDrawTrick(QPainter& p) {
  const int state = m_Snap.m_State;
  if (state != 7 && state != 8) return;
  if (m_Look.m_DealLibraryMode == 4 || m_Look.m_DealLibraryMode == 7) return;
  if (m_Look.m_Online && state == 8) return;
  if (m_Look.m_CardFaces == 0) {
    mDrawTrickText(p);
    return;
  }
  const std::vector<sTrickCard> cards = mPlaceTrick();
  if (cards.empty()) return;
  // What a repaint of the trick has to cover: all four places, with a margin.
  const std::array<sPixelRect, 4> places = mTrickSlots();
  sPixelRect all = places[0];
  for (const sPixelRect& r : places)
    all = sPixelRect{std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
                     std::max(all.bottom, r.bottom)};
  m_Look.m_TrickRect = sPixelRect{all.left - 10, all.top - 10, all.right + 10, all.bottom + 10};
  for (const sTrickCard& k : cards) mDrawCard(p, k.rect.left, k.rect.top, mFaceOf(k.card), k.winner);
}

void CTableGraphics::mDrawTurnArrow(QPainter& p) {
  const int seat = m_Snap.m_SeatOnTurn;
  if (seat < 0 || seat > 3) return;
  const int pos = mPosition(seat, m_Look.m_Rotation);
  mLoadArrows();
  const QImage& img = m_ArrowDrawn[pos];
  const int aw = img.isNull() ? 40 : img.width(), ah = img.isNull() ? 40 : img.height();
  const sPixelRect c = m_Look.m_ClientRect;
  const int P = m_Look.m_TableTextColWidth;
  int x, y;
  if (m_Look.m_CardFaces != 0) {
    const int cw = m_Faces[0].isNull() ? m_CardWidth : m_Faces[0].width();
    const int ch = m_Faces[0].isNull() ? m_CardHeight : m_Faces[0].height();
    const int Wt = c.right - P - c.left, Ht = c.bottom - c.top;
    switch (pos) {
      case 0: {
        x = c.left + Wt / 2;
        y = c.top + ch + 25;
        // North shown as dummy stands in columns, taller than one row of cards: the arrow goes
        // below its longest suit.
        if (mIsDummyStyle(0, m_Look.m_Rotation)) y = std::max(y, mGetHandRect(seat).bottom + 10);
        break;
      }
      case 1:
        x = c.right - P - aw - cw - 125;
        y = c.top + Ht / 2;
        break;
      case 2:
        x = c.left + Wt / 2;
        y = c.bottom - ah - ch - 25;
        break;
      default:
        x = c.left + cw + 125;
        y = c.top + Ht / 2;
        break;
    }
  } else {
    const int d = m_Look.m_CardScale == 1 ? 120 : m_Look.m_CardScale == 2 ? 170 : 270;
    const int a = (c.right - P - c.left - d) / 2, b = (c.bottom - c.top - d) * 11 / 20;
    const int q = d / 4, r = 3 * d / 4;
    switch (pos) {
      case 0:
        x = (a - q + a + r) / 2;
        y = b - q - 5;
        break;
      case 2:
        x = (a - q + a + r) / 2;
        y = b + r + 20;
        break;
      case 1:
        x = a + r + 20;
        y = (b - q + b + r) / 2;
        break;
      default:
        x = a - q - aw - 20;
        y = (b - q + b + r) / 2;
        break;
    }
  }
  if (img.isNull()) {
    p.fillRect(x, y, aw, ah, QColor(255, 220, 40));
    return;
  }
  p.drawImage(x, y, img);
}

int CTableGraphics::mLastSuitPosition(const sHand& hand) const {
  for (int dp = 3; dp >= 0; --dp)
    if (hand.m_holdings[m_SuitOrder[dp]]) return dp;
  return 0;
}

int CTableGraphics::mNextSuit(int currentSuit, int seat, int keyCode) const {
  if (m_Snap.m_CardInTrick > 0) {
    const int led =
        m_Snap.m_State >= 6 && m_Snap.m_State <= 8 ? m_Snap.m_Plays[std::min(m_Snap.m_TrickIndex, 12)][0].m_suit : 0;
    if (m_Snap.m_CurrentDeal.mHand(seat).m_holdings[led]) return led;
  }
  int i = 4;
  for (int dp = 0; dp < 4; ++dp)
    if (m_SuitOrder[dp] == currentSuit) i = dp;
  if (keyCode == 37) return i == 0 ? m_SuitOrder[3] : m_SuitOrder[i - 1];
  return i >= 3 ? m_SuitOrder[0] : m_SuitOrder[i + 1];
}

sCard CTableGraphics::CardOfHandAt(int seat, int n) const {
  const sHand& hand = m_Snap.m_CurrentDeal.mHand(seat);
  int k = 0;
  for (int suit = 3; suit >= 0; --suit)
    for (int mask = ACE; mask; mask >>= 1)
      if (hand.m_holdings[suit] & mask) {
        if (k == n) return sCard{suit, mask};
        ++k;
      }
  return sCard{5, 0};
}
