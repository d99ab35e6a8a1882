// Newspaper style: every hand is a small text diagram and the trick a square of short texts.

#include <QFontMetrics>
#include <algorithm>

#include "widgets/TableGraphics.h"
#include "document/TextOf.h"

namespace {

struct sDiagramSize {
  int font, margin, square, trickFont;
};
// Pixel sizes for card scale 1 or less, 2, and above 2. The margin is a unit that the hand layout
// doubles at the window edge; the square is the side of the trick area.
sDiagramSize sizesOf(int cardScale) {
  if (cardScale <= 1) return {18, 5, 120, 18};
  if (cardScale == 2) return {24, 10, 170, 24};
  return {36, 20, 200, 36};
}

QFont diagramFont(int height) { return GdiFont("Arial", height, 700); }

// Suits count from 0 in the order C, D, H, S, so 1 and 2 are the red ones.
QColor suitColour(int suit) { return (suit == 1 || suit == 2) ? QColor(170, 0, 10) : QColor(0, 0, 0); }

const char* const kSeatNames[4] = {"North", "East", "South", "West"};
const char* const kSuitLetters[4] = {"C", "D", "H", "S"};

std::string rankCharacters() { return TextOf(8156, "23456789TJQKA"); }

// Left and top alignment make (x, y) the upper left corner of the text, not its baseline; the
// large rectangle only keeps the text from being confined.
void textAt(QPainter& p, int x, int y, const QString& s) {
  p.drawText(QRect(x, y, 4000, 400), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
}

}  // namespace

// Besides painting, this records where each hand and card landed in m_HandRects and m_CardRects,
// so the rectangles follow the text layout. When mShownDeal offers no deal, they keep their former
// values.
void CTableGraphics::mDrawHandsText(QPainter& p, int dealMode) {
  CDeal shown;
  int rotation;
  if (!mShownDeal(dealMode, shown, rotation)) return;
  const sDiagramSize z = sizesOf(m_Look.m_CardScale);
  p.save();
  const QFont font = diagramFont(z.font);
  p.setFont(font);
  const QFontMetrics fm(font);
  const int tmHeight = fm.height(), tmAve = fm.averageCharWidth();
  // The box holds the longest line it can draw: thirteen cards of one suit, each 4 pixels apart,
  // starting two average characters right of the suit letter's line start.
  int longest = tmAve + 4;
  for (QChar c : QString("AKQJT98765432")) longest += fm.horizontalAdvance(c) + 4;
  const int Wd = std::max(fm.horizontalAdvance("S:AKQJT98765432") + 28, longest);
  // Five lines at steps of 1.25 text heights: the last starts at 5 and ends at 6, which leaves
  // half a height spare.
  const int Hd = int(tmHeight * 6.5);
  const sPixelRect c = m_Look.m_ClientRect;
  const int P = m_Look.m_TableTextColWidth, g = z.margin;
  const std::string ranks = rankCharacters();
  for (int seat = 0; seat < 4; ++seat) {
    int x, y;
    // Places run clockwise from the top: 0 top, 1 right, 2 bottom, 3 left. With rotation 1, North
    // (0) goes to the right and West (3) to the top.
    switch ((seat + rotation) % 4) {
      case 0:
        x = (c.right - P - c.left - Wd) / 2;
        y = 2 * g;
        break;
      case 1:
        x = c.right - P - 2 * g - c.left - Wd;
        y = (c.bottom - c.top - Hd) / 2 - g;
        break;
      case 2:
        x = (c.right - P - c.left - Wd) / 2;
        y = (c.bottom - c.top) - 2 * g - Hd;
        break;
      default:
        x = 2 * g;
        y = (c.bottom - c.top - Hd) / 2 - g;
        break;
    }
    m_Look.m_HandRects[seat] = sPixelRect{x, y, x + Wd, y + Hd};
    p.setPen(Qt::black);
    textAt(p, x, y, QString::fromStdString(TextOf(8037 + seat, kSeatNames[seat])));
    x -= tmAve;
    y += int(1.25 * tmHeight);
    int next = 0;
    const sHand& hand = shown.mHand(seat);
    for (int suit = 3; suit >= 0; --suit) {
      p.setPen(suitColour(suit));
      textAt(p, x, y, QString::fromStdString(TextOf(8058 + suit, kSuitLetters[suit]) + ": "));
      // A hidden hand still gets its name and suit letters, but next stays 0, so its 13 card
      // rectangles are all marked empty below.
      if (m_Look.m_HandVisible[seat]) {
        int left = x + 2 * tmAve;
        // Walks the bits down from the ace, so within a suit the cards and their rectangles are
        // stored highest first.
        for (int mask = ACE; mask; mask >>= 1) {
          if (!(hand.m_holdings[suit] & mask)) continue;
          left += 2;
          const int rank = 12 - RankIndexOfCard(mask);
          const QString ch = QString(QChar(rank < int(ranks.size()) ? ranks[rank] : '?'));
          textAt(p, left, y, ch);
          const int cw = fm.horizontalAdvance(ch), chh = fm.height();
          // The rectangle reaches 2 pixels before the character and 4 past it, while the next card
          // starts only cw + 4 further on, so neighbours overlap by 2 pixels.
          const sPixelRect r{left - 2, y, left + cw + 4, y + chh};
          if (next < 13) m_Look.m_CardRects[seat][next++] = r;
          if (mIsHintCard(sCard{suit, mask})) {
            p.save();
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            // A 1 pixel pen paints one pixel beyond the given width and height; the minus 1 keeps
            // the frame inside r.
            p.drawRect(r.left, r.top, r.width() - 1, r.height() - 1);
            p.restore();
          }
          left += cw + 2;
        }
      }
      y += int(1.25 * tmHeight);
    }
    // Slots without a card are overwritten, so no position from an earlier, fuller hand remains.
    for (; next < 13; ++next) m_Look.m_CardRects[seat][next] = sPixelRect{-1, -1, -1, -1};
  }
  p.restore();
}

// The trick is composed on an image filled with the table colour and copied in one step, which
// also covers the cards drawn there before.
void CTableGraphics::mDrawTrickText(QPainter& p) {
  const sDiagramSize z = sizesOf(m_Look.m_CardScale);
  const int d = z.square;
  const sPixelRect c = m_Look.m_ClientRect;
  const int P = m_Look.m_TableTextColWidth;
  // Centred across the table: placed at 95/100 of the width the square would cover East's diagram.
  const int a = (c.right - P - c.left - d) / 2, b = (c.bottom - c.top - d) * 11 / 20;
  m_Look.m_TrickRect = sPixelRect{a - d / 4, b - d / 4, a + 3 * d / 4, b + 3 * d / 4};
  const sPixelRect& sq = m_Look.m_TrickRect;
  QImage square(sq.width(), sq.height(), QImage::Format_RGB32);
  square.fill(QColor::fromRgb(m_Look.m_TableColor));
  QPainter q(&square);
  const QFont font = diagramFont(z.trickFont);
  q.setFont(font);
  const QFontMetrics fm(font);
  const int cx = sq.width() / 2, cy = sq.height() / 2;
  const int tmHeight = fm.height(), tmAve = fm.averageCharWidth();
  int t = m_Snap.m_TrickIndex, n = m_Snap.m_CardInTrick;
  // Between tricks the counters already point at the next one. With t 3 and n 0 while the last
  // trick stays in view, the four cards of trick index 2 are drawn.
  if (n == 0 && t > 0 && m_Look.m_TrickShown) {
    --t;
    n = 4;
  }
  const std::string ranks = rankCharacters();
  if (n > 0 && t <= 12) {
    int leader = m_Snap.m_TrickLeaders[t];
    if (leader < 0 || leader > 3) leader = 0;
    for (int i = 0; i < n; ++i) {
      // Plays are stored in the order played, so the seat follows from the leader: leader 3 (West)
      // and i 1 give 0, North.
      const int seat = (leader + i) % 4;
      const sCard card = m_Snap.m_Plays[t][i];
      const int rank = 12 - RankIndexOfCard(card.m_mask);
      const std::string text = std::string(1, ranks[rank]) + TextOf(8058 + card.m_suit, kSuitLetters[card.m_suit & 3]);
      int x, y;
      switch ((seat + m_Look.m_Rotation) % 4) {
        case 0:
          x = cx - tmAve;
          y = cy - 2 * tmHeight;
          break;
        case 1:
          x = cx + 3 * tmAve;
          y = cy - tmHeight / 2;
          break;
        case 2:
          x = cx - tmAve;
          y = cy + tmHeight;
          break;
        default:
          x = cx - 5 * tmAve;
          y = cy - tmHeight / 2;
          break;
      }
      q.setPen(suitColour(card.m_suit));
      textAt(q, x, y, QString::fromStdString(text));
    }
  }
  q.end();
  p.drawImage(sq.left, sq.top, square);
}
