/*
 * Draws the program's pictures in code: cards and their masks, the opening screen, portraits,
 * arrows, buttons and icons. The Draw functions keep no state between calls and return a new
 * QImage. Most shapes begin as vector paths: SuitPath scales a suit outline to a box, fittedText
 * does the same for text, and the painter fills the result. Suits run from 0 clubs to 3 spades and
 * ranks from 0, the two, to 12, the ace. Text needs a running QGuiApplication, as fonts do in Qt.
 */
#include "assetgen/AssetArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "document/FrameCommands.h"

namespace assets {

namespace {

// Any suit other than 0, 1 or 2 comes out as a spade, so a notrump strain has to be handled by the
// caller.
QPainterPath unitSuit(int suit) {
  // Drawn in a 100 x 100 box, point up; scaled by the caller.
  QPainterPath p;
  switch (suit) {
    case 0: {  // club: three balls and a flared stem
      p.addEllipse(QPointF(50, 28), 22, 22);
      p.addEllipse(QPointF(26, 58), 22, 22);
      p.addEllipse(QPointF(74, 58), 22, 22);
      p.addRect(44, 40, 12, 30);
      QPainterPath stem;
      stem.moveTo(50, 55);
      stem.cubicTo(52, 80, 60, 92, 72, 98);
      stem.lineTo(28, 98);
      stem.cubicTo(40, 92, 48, 80, 50, 55);
      p.addPath(stem);
      break;
    }
    case 1:  // diamond
      p.moveTo(50, 0);
      p.cubicTo(62, 20, 75, 36, 88, 50);
      p.cubicTo(75, 64, 62, 80, 50, 100);
      p.cubicTo(38, 80, 25, 64, 12, 50);
      p.cubicTo(25, 36, 38, 20, 50, 0);
      break;
    case 2:  // heart
      p.moveTo(50, 98);
      p.cubicTo(35, 78, 2, 58, 2, 30);
      p.cubicTo(2, 10, 18, 2, 29, 2);
      p.cubicTo(40, 2, 48, 10, 50, 22);
      p.cubicTo(52, 10, 60, 2, 71, 2);
      p.cubicTo(82, 2, 98, 10, 98, 30);
      p.cubicTo(98, 58, 65, 78, 50, 98);
      break;
    default: {  // spade: an upturned heart and a stem
      p.moveTo(50, 0);
      p.cubicTo(65, 22, 98, 38, 98, 60);
      p.cubicTo(98, 76, 86, 84, 74, 84);
      p.cubicTo(64, 84, 56, 78, 53, 70);
      p.cubicTo(55, 84, 62, 93, 74, 100);
      p.lineTo(26, 100);
      p.cubicTo(38, 93, 45, 84, 47, 70);
      p.cubicTo(44, 78, 36, 84, 26, 84);
      p.cubicTo(14, 84, 2, 76, 2, 60);
      p.cubicTo(2, 38, 35, 22, 50, 0);
      break;
    }
  }
  // The club's balls, bar and stem overlap. Under Qt's default odd-even rule the overlaps would
  // show as holes.
  p.setFillRule(Qt::WindingFill);
  return p;
}

// Text as a path, scaled to fill the box (kept in proportion unless it would be too wide).
QPainterPath fittedText(const QString& text, const QRectF& box, const QString& family, int weight) {
  QFont f(family);
  f.setPixelSize(100);
  f.setWeight(QFont::Weight(weight));
  QPainterPath p;
  p.addText(0, 0, f, text);
  const QRectF b = p.boundingRect();
  // Blank text has empty bounds, and the scale below would divide by zero.
  if (b.isEmpty()) return p;
  // Height decides the scale, and width gives way if needed. In a 60 x 20 box, text of 100 x 40 is
  // scaled by 0.5 both ways and is 50 wide. Text of 200 x 40 would be 100 wide, so sx drops to 0.3
  // while sy stays 0.5.
  double sy = box.height() / b.height();
  double sx = sy;
  if (b.width() * sx > box.width()) sx = box.width() / b.width();
  QTransform t;
  // The steps take effect in reverse order: the glyph bounds move to the origin, are scaled, and
  // are then centred in the box. Moving to the origin matters because text drawn at baseline 0
  // lies mostly at negative y.
  t.translate(box.left() + (box.width() - b.width() * sx) / 2, box.top() + (box.height() - b.height() * sy) / 2);
  t.scale(sx, sy);
  t.translate(-b.left(), -b.top());
  return t.map(p);
}

QString rankText(const sCardStyle& style, int rank) {
  // Ranks 0 to 7 are the cards 2 to 9.
  if (rank < 8) return QString::number(rank + 2);
  if (rank == 8) return QStringLiteral("10");
  // courtLetters is expected to hold four letters, in the order jack, queen, king, ace. For a
  // missing letter mid() gives an empty string and the index shows no rank.
  return style.courtLetters.mid(rank - 9, 1);
}

void fillSuit(QPainter& p, int suit, const QRectF& box, const QColor& c) { p.fillPath(SuitPath(suit, box), c); }

// A card 72 wide gets a radius of 6. Cards 36 wide or narrower get 3.
double cornerRadius(const sCardSize& s) { return std::max(3.0, s.width / 12.0); }

// The card's whole area, filled by the face and the mask alike.
QPainterPath cardOutline(const sCardSize& s) {
  QPainterPath p;
  p.addRoundedRect(QRectF(0, 0, s.width, s.height), cornerRadius(s), cornerRadius(s));
  return p;
}

// The border line, drawn just inside the area.
QPainterPath cardBorder(const sCardSize& s) {
  QPainterPath p;
  // The half-pixel inset centres a one-pixel line on the outermost pixels. At 0 half of it would
  // fall outside the image.
  p.addRoundedRect(QRectF(0.5, 0.5, s.width - 1.0, s.height - 1.0), cornerRadius(s), cornerRadius(s));
  return p;
}

// Pip centres of the spot cards, in a 3 x 7 grid of the pip area (column 0..2, row 0..6).
struct Pip {
  int col;
  // Fractional because some pips sit between rows, such as 1.5 on the seven and eight.
  double row;
};
const std::vector<Pip>& pipsOf(int spots) {
  static const std::vector<Pip> kPips[11] = {
      {},
      {},
      {{1, 0}, {1, 6}},
      {{1, 0}, {1, 3}, {1, 6}},
      {{0, 0}, {2, 0}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {1, 4.5}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},
  };
  // spots must be 0 to 10. Entries 0 and 1 are empty, which lets the card's own number serve as
  // the index.
  return kPips[spots];
}

// Draws the index for the top left corner. DrawCardFace turns the painter to get the opposite one,
// so everything here stays relative to the origin.
void drawIndex(QPainter& p, const sCardStyle& style, const sCardSize& s, int suit, int rank) {
  const QColor c = SuitColour(suit, style.easyToRead);
  const double iw = s.indexWidth - 3.0;
  if (style.easyToRead) {
    // Big rank and suit side by side in the strip that a fan leaves showing.
    const double h = s.height * 0.34;
    const QRectF rankBox(2, 3, iw * 0.58, h);
    p.fillPath(fittedText(rankText(style, rank), rankBox, "DejaVu Sans Condensed", 800), c);
    // The rank takes 58 % of the width and the suit 38 %, starting at 62 %, which leaves a gap of
    // 4 %.
    fillSuit(p, suit, QRectF(2 + iw * 0.62, 4, iw * 0.38, iw * 0.38), c);
    return;
  }
  // The rank is limited by height and by width, and the suit takes what is left. With indexWidth
  // 15 and indexHeight 36, iw is 12 and rankH is min(18.72, 18) = 18. The suit then starts at y =
  // 22, and its size is min(11.4, 13) = 11.4.
  const double rankH = std::min(s.indexHeight * 0.52, iw * 1.5);
  const QRectF rankBox(2, 2, iw, rankH);
  p.fillPath(fittedText(rankText(style, rank), rankBox, "DejaVu Sans Condensed", 700), c);
  const double sy = 2 + rankH + 2;
  const double sh = std::min(iw * 0.95, s.indexHeight - sy - 1.0);
  fillSuit(p, suit, QRectF(2 + (iw - sh) / 2, sy, sh, sh), c);
}

void drawCourt(QPainter& p, const sCardSize& s, const QRectF& area, int suit, int rank, const QColor& c) {
  // A framed double-headed figure of our own: a coloured robe, a face and the rank's headwear.
  const QColor robe[3] = {QColor(40, 90, 170), QColor(150, 40, 120), QColor(190, 140, 20)};
  const QColor trim[3] = {QColor(220, 170, 40), QColor(240, 200, 70), QColor(170, 30, 30)};
  // rank must be 9 to 11 here, since k indexes the three-entry colour tables.
  const int k = rank - 9;  // 0 jack, 1 queen, 2 king
  p.save();
  p.setPen(QPen(c, std::max(1.0, s.width / 60.0)));
  p.setBrush(QColor(250, 245, 225));
  p.drawRect(area);
  // Keeps the figure off the frame just drawn. The outer save and restore remove the clip again.
  p.setClipRect(area.adjusted(1, 1, -1, -1));
  for (int half = 0; half < 2; ++half) {
    p.save();
    // The second pass turns the painter half a circle around the centre of the area, so the same
    // upper-half drawing lands upside down below.
    if (half == 1) {
      p.translate(area.center());
      p.rotate(180);
      p.translate(-area.center());
    }
    // h is half the area's height, so all the fractions below describe one half of the figure.
    const double w = area.width(), h = area.height() / 2;
    const double x0 = area.left(), y0 = area.top();
    // robe
    QPainterPath body;
    body.moveTo(x0 + w * 0.15, y0 + h);
    body.lineTo(x0 + w * 0.3, y0 + h * 0.55);
    body.lineTo(x0 + w * 0.7, y0 + h * 0.55);
    body.lineTo(x0 + w * 0.85, y0 + h);
    body.closeSubpath();
    p.fillPath(body, robe[k]);
    p.fillRect(QRectF(x0 + w * 0.46, y0 + h * 0.55, w * 0.08, h * 0.45), trim[k]);
    // face
    p.setPen(QPen(Qt::black, std::max(0.6, s.width / 120.0)));
    p.setBrush(QColor(245, 205, 170));
    p.drawEllipse(QRectF(x0 + w * 0.36, y0 + h * 0.28, w * 0.28, h * 0.3));
    // headwear
    QPainterPath hat;
    if (k == 2) {  // crown with three points
      hat.moveTo(x0 + w * 0.34, y0 + h * 0.32);
      hat.lineTo(x0 + w * 0.34, y0 + h * 0.12);
      hat.lineTo(x0 + w * 0.42, y0 + h * 0.22);
      hat.lineTo(x0 + w * 0.5, y0 + h * 0.06);
      hat.lineTo(x0 + w * 0.58, y0 + h * 0.22);
      hat.lineTo(x0 + w * 0.66, y0 + h * 0.12);
      hat.lineTo(x0 + w * 0.66, y0 + h * 0.32);
      hat.closeSubpath();
    } else if (k == 1) {  // diadem
      hat.addEllipse(QRectF(x0 + w * 0.38, y0 + h * 0.16, w * 0.24, h * 0.14));
    } else {  // cap with a feather
      hat.moveTo(x0 + w * 0.33, y0 + h * 0.33);
      hat.quadTo(x0 + w * 0.5, y0 + h * 0.1, x0 + w * 0.67, y0 + h * 0.33);
      hat.closeSubpath();
      // The feather is a second subpath of the cap, so both share one fill and one outline.
      hat.moveTo(x0 + w * 0.6, y0 + h * 0.2);
      hat.quadTo(x0 + w * 0.8, y0 + h * 0.02, x0 + w * 0.78, y0 + h * 0.22);
      hat.closeSubpath();
    }
    p.fillPath(hat, trim[k]);
    p.strokePath(hat, QPen(Qt::black, std::max(0.5, s.width / 140.0)));
    // the suit held in the figure's hand
    const double ss = w * 0.2;
    fillSuit(p, suit, QRectF(x0 + w * 0.08, y0 + h * 0.08, ss, ss), c);
    p.restore();
  }
  p.restore();
}

void drawPips(QPainter& p, const QRectF& area, int suit, int spots, const QColor& c) {
  // The pip size is bounded by both directions. An area of 40 x 80 gives min(12.5, 16) = 12.5.
  const double pw = std::min(area.width() / 3.2, area.height() / 5.0);
  for (const Pip& pip : pipsOf(spots)) {
    // Columns 0, 1 and 2 lie at 14 %, 50 % and 86 % of the width.
    const double cx = area.left() + area.width() * (0.5 + (pip.col - 1) * 0.36);
    // Rows 0 and 6 are set in by half a pip, so the outer pips touch the area's edge without
    // crossing it.
    const double cy = area.top() + pw / 2 + (area.height() - pw) * pip.row / 6.0;
    QRectF box(cx - pw / 2, cy - pw / 2, pw, pw);
    // Pips below the middle stand upside down. Row 3 itself stays upright.
    if (pip.row > 3.0) {
      p.save();
      p.translate(cx, cy);
      p.rotate(180);
      p.translate(-cx, -cy);
      fillSuit(p, suit, box, c);
      p.restore();
    } else {
      fillSuit(p, suit, box, c);
    }
  }
}

// Leaves black wherever the caller paints nothing, such as outside a card's rounded corners, the
// part that DrawCardMask leaves white.
QImage blackImage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::black);
  return img;
}

// Leaves its pen and gradient brush set on the painter, so later outline drawing has to choose its
// own.
void buttonFace(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, double radius) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(QColor(60, 40, 10), std::max(1.0, r.height() / 30.0)));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
}

}  // namespace

QPainterPath SuitPath(int suit, const QRectF& box) {
  QTransform t;
  t.translate(box.left(), box.top());
  // Width and height scale separately, so a box that is not square stretches the symbol. In a box
  // at (10, 20) of size 50 x 50, the spade's tip (50, 0) lands at (35, 20).
  t.scale(box.width() / 100.0, box.height() / 100.0);
  return t.map(unitSuit(suit));
}

QColor SuitColour(int suit, bool fourColours) {
  if (fourColours) {
    static const QColor k[4] = {QColor(0, 120, 0), QColor(20, 70, 200), QColor(200, 0, 0), QColor(0, 0, 0)};
    // suit is used as an index here and must be 0 to 3. The two-colour branch below takes any
    // value and gives black for a strain of 4.
    return k[suit];
  }
  return (suit == 1 || suit == 2) ? QColor(200, 0, 10) : QColor(0, 0, 0);
}

QImage DrawCardFace(const sCardStyle& style, const sCardSize& s, int suit, int rank) {
  QImage img = blackImage(s.width, s.height);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath outline = cardOutline(s);
  p.fillPath(outline, Qt::white);
  p.strokePath(cardBorder(s), QPen(QColor(90, 90, 90), 1));
  const QColor c = SuitColour(suit, style.easyToRead);
  drawIndex(p, style, s, suit, rank);
  if (style.easyToRead) {
    // One large symbol below the index, nothing else to read.
    const double big = std::min(s.width * 0.55, s.height * 0.4);
    fillSuit(p, suit, QRectF((s.width - big) / 2, s.height * 0.5, big, big), c);
    return img;
  }
  // The same index upside down in the opposite corner.
  p.save();
  // Turns the card about its centre: a point at (2, 2) comes out at (width - 2, height - 2).
  p.translate(s.width, s.height);
  p.rotate(180);
  drawIndex(p, style, s, suit, rank);
  p.restore();
  // The index margin is taken off both sides, so the middle area stays centred and clear of both
  // indexes.
  const double mx = s.indexWidth + 1.0;
  const QRectF area(mx, s.height * 0.09, s.width - 2 * mx, s.height * 0.82);
  if (rank == 12) {
    // The ace of spades gets a larger symbol than the other three aces.
    const double big = std::min(area.width(), area.height()) * (suit == 3 ? 0.8 : 0.6);
    fillSuit(p, suit, QRectF(area.center().x() - big / 2, area.center().y() - big / 2, big, big), c);
  } else if (rank >= 9) {
    drawCourt(p, s, area, suit, rank, c);
  } else {
    // Ranks 0 to 8 arrive here and become 2 to 10 spots.
    drawPips(p, area, suit, rank + 2, c);
  }
  return img;
}

QImage DrawCardBack(const sCardSize& s) {
  QImage img = blackImage(s.width, s.height);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath outline = cardOutline(s);
  p.fillPath(outline, Qt::white);
  p.strokePath(cardBorder(s), QPen(QColor(90, 90, 90), 1));
  // The panel inside the white border is repainted in the user's colour when the back is loaded.
  const QRectF panel(6, 6, s.width - 12, s.height - 12);
  p.fillRect(panel, QColor(30, 60, 150));
  // The diagonals run past the panel, and the clip keeps them off the white border.
  p.setClipRect(panel);
  p.setPen(QPen(QColor(120, 150, 220), 1));
  // Starting at -height brings in the diagonals that enter through the left edge. From 0 on, the
  // corners at the left would stay without part of the lattice.
  for (int d = -s.height; d < s.width + s.height; d += 6) {
    p.drawLine(QPointF(d, 0), QPointF(d + s.height, s.height));
    p.drawLine(QPointF(d, s.height), QPointF(d + s.height, 0));
  }
  return img;
}

QImage DrawCardMask(const sCardSize& s) {
  QImage img(s.width, s.height, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  // No smoothing: the mask is black or white, nothing between.
  p.fillPath(cardOutline(s), Qt::black);
  return img;
}

QImage DrawOpeningScreen(int w) {
  // Multiplying first keeps the integer division accurate: 1632 * 5 / 8 = 1020, the layout's own
  // size. Other widths may round down, as 1001 gives 625.
  const int h = w * 5 / 8;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient felt(QPointF(w / 2.0, h / 2.0), w * 0.7);
  felt.setColorAt(0, QColor(20, 120, 60));
  felt.setColorAt(1, QColor(5, 50, 25));
  p.fillRect(img.rect(), felt);
  // The coordinates below belong to a 1632 x 1020 layout. sy uses the rounded height, so the
  // layout still fills the image exactly.
  const double sx = w / 1632.0, sy = h / 1020.0;
  // Takes left, top, right and bottom edges, not a width and height.
  auto rect = [&](double l, double t, double r, double b) {
    return QRectF(l * sx, t * sy, (r - l) * sx, (b - t) * sy);
  };
  auto label = [&](const QString& text, const QRectF& box, const QColor& c, int weight = 700) {
    p.fillPath(fittedText(text, box, "Liberation Sans", weight), c);
  };
  // Title and the four suits along the top.
  label("Vivaze Tavik 29", rect(250, 30, 800, 120), QColor(250, 230, 150), 800);
  // 3 - s runs from spades down to clubs, so s = 1 is hearts and s = 2 is diamonds, the two red
  // ones.
  for (int s = 0; s < 4; ++s)
    p.fillPath(SuitPath(3 - s, rect(830 + s * 60, 55, 875 + s * 60, 100)),
               (s == 1 || s == 2) ? QColor(230, 60, 60) : QColor(240, 240, 240));
  const QColor caption(240, 240, 220);
  label("Play", rect(374, 148, 440, 176), caption);
  label("Learn and compete", rect(250, 492, 520, 520), caption);
  label("Convention cards", rect(1025, 170, 1275, 198), caption);
  label("Partnership options", rect(878, 492, 1170, 520), caption);
  struct Zone {
    int l, t, r, b;
    const char* text;
    int kind;  // 0 game, 1 option, 2 link, 3 news
  };
  // The 18 rows follow the zone numbers of CTavikView: rows 0 to 7 are the game modes, and row 17
  // opens the tournament page. This table only draws. Clicks are looked up through
  // mFindScreenZone, which cannot see it, so a button moved here needs its click area checked as
  // well.
  static const Zone kZones[] = {
      {374, 183, 668, 249, "Play Vivaze", 0},
      {374, 255, 668, 318, "Play Online", 0},
      {282, 365, 495, 428, "Deal Generator", 0},
      {535, 365, 748, 428, "Deal Library", 0},
      {250, 530, 490, 593, "Convention Practice", 0},
      {545, 530, 785, 593, "Vivaze Challenges", 0},
      {250, 630, 490, 693, "Vivaze Tournaments", 0},
      {545, 630, 785, 693, "Vivaze Match", 0},
      {1000, 297, 1287, 360, "Skill Level vs. Speed", 1},
      {905, 223, 1120, 286, "North-South Card", 1},
      {1162, 223, 1377, 286, "East-West Card", 1},
      {878, 530, 1118, 593, "Simplified NS Options", 1},
      {1164, 530, 1404, 593, "Simplified EW Options", 1},
      {1000, 630, 1287, 693, "Player Statistics", 1},
      {662, 722, 1005, 785, "Visit Our Web Page", 2},
      {1060, 722, 1404, 785, "Vivaze Tavik on the Web", 2},
      {530, 808, 1103, 890, "", 3},
      {260, 722, 605, 785, "Tournament CDs", 2},
  };
  for (const Zone& z : kZones) {
    const QRectF r = rect(z.l, z.t, z.r, z.b);
    const double radius = r.height() / 4;
    switch (z.kind) {
      case 0:
        buttonFace(p, r, QColor(255, 225, 130), QColor(200, 150, 40), radius);
        break;
      case 1:
        buttonFace(p, r, QColor(200, 225, 255), QColor(110, 150, 210), radius);
        break;
      case 2:
        buttonFace(p, r, QColor(220, 240, 220), QColor(140, 190, 140), radius);
        break;
      default:
        p.setPen(QPen(QColor(200, 200, 160), 1));
        // Alpha 90 darkens the felt but lets it show through.
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(r, radius / 2, radius / 2);
        break;
    }
    // The news panel has no text. For the others the label is inset in proportion to the height: a
    // button 63 high loses 17 above and below, leaving 29 for the letters.
    if (*z.text)
      label(z.text, r.adjusted(r.height() * 0.35, r.height() * 0.27, -r.height() * 0.35, -r.height() * 0.27),
            QColor(30, 20, 10));
  }
  return img;
}

QImage DrawPortrait(const QString& name, int index, const sCardSize& s) {
  QImage img = blackImage(s.width, s.height);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath outline = cardOutline(s);
  // Steps of 47 degrees set neighbouring portraits well apart: index 1 gives hue 47, and index 8
  // gives 376 % 360 = 16. index must not be negative, since % would then yield a hue outside the
  // valid range.
  const QColor bg = QColor::fromHsv((index * 47) % 360, 70, 235);
  p.fillPath(outline, bg);
  // The shoulders' ellipse reaches down to 1.22 times the height, and the clip cuts it along the
  // rounded card.
  p.setClipPath(outline);
  const double w = s.width, h = s.height;
  // Adding 180 gives the opposite hue, so the shirt stands out from the background.
  const QColor shirt = QColor::fromHsv((index * 47 + 180) % 360, 160, 170);
  p.setBrush(shirt);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(w * 0.12, h * 0.62, w * 0.76, h * 0.6));
  // The different factors make skin and hair vary independently. Here saturation stays within 80
  // to 159 and brightness within 151 to 240.
  p.setBrush(QColor::fromHsv(25, 80 + (index * 13) % 80, 240 - (index * 17) % 90));
  p.drawEllipse(QRectF(w * 0.28, h * 0.2, w * 0.44, h * 0.42));
  const QColor hair = QColor::fromHsv(30, 120, 40 + (index * 29) % 160);
  p.setBrush(hair);
  // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to 180 is
  // the upper half of the ellipse.
  p.drawChord(QRectF(w * 0.26, h * 0.16, w * 0.48, h * 0.3), 0, 180 * 16);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(w * 0.42, h * 0.38), w * 0.03, w * 0.03);
  p.drawEllipse(QPointF(w * 0.58, h * 0.38), w * 0.03, w * 0.03);
  p.setPen(QPen(Qt::black, std::max(1.0, w / 60)));
  p.setBrush(Qt::NoBrush);
  // From 200 over 140 degrees the arc runs along the bottom of its ellipse, which makes a smile.
  p.drawArc(QRectF(w * 0.42, h * 0.42, w * 0.16, h * 0.1), 200 * 16, 140 * 16);
  p.setClipping(false);
  p.fillPath(fittedText(name, QRectF(w * 0.12, h * 0.04, w * 0.76, h * 0.1), "DejaVu Sans", 700), QColor(30, 30, 30));
  p.strokePath(cardBorder(s), QPen(QColor(90, 90, 90), 1));
  return img;
}

namespace {
QPainterPath arrowPath(int position) {
  // An arrow 40 x 40 pointing up, turned to point at the position.
  QPainterPath a;
  a.moveTo(20, 2);
  a.lineTo(38, 22);
  a.lineTo(27, 22);
  a.lineTo(27, 38);
  a.lineTo(13, 38);
  a.lineTo(13, 22);
  a.lineTo(2, 22);
  a.closeSubpath();
  QTransform t;
  t.translate(20, 20);
  // Qt turns clockwise on screen, so 0 points up, 1 right, 2 down and 3 left. For position 1 the
  // tip (20, 2) moves to (38, 20).
  t.rotate(90.0 * position);
  t.translate(-20, -20);
  return t.map(a);
}
}  // namespace

QImage DrawArrow(int position) {
  QImage img = blackImage(40, 40);
  QPainter p(&img);
  const QPainterPath a = arrowPath(position);
  p.fillPath(a, QColor(255, 220, 40));
  // Drawn without smoothing, so that the pixels touched here are the ones DrawArrowMask turns
  // black.
  p.strokePath(a, QPen(QColor(120, 60, 0), 1));
  return img;
}

QImage DrawArrowMask(int position) {
  QImage img(40, 40, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  const QPainterPath a = arrowPath(position);
  p.fillPath(a, Qt::black);
  // The mask needs the outline too, otherwise the arrow's border pixels would lie outside it.
  p.strokePath(a, QPen(Qt::black, 1));
  return img;
}

QImage DrawSuitSymbol(int suit, int w, int h, QColor background) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(background);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel margin leaves the smoothed edges room inside the image.
  p.fillPath(SuitPath(suit, QRectF(0.5, 0.5, w - 1.0, h - 1.0)), SuitColour(suit, false));
  return img;
}

// state 'D' is pressed, 'X' is greyed and 'F' has the focus frame. Any other letter gives the
// plain raised button.
QImage DrawBidButton(int strain, char state) {
  const int w = 21, h = 23;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(192, 192, 192));
  QPainter p(&img);
  const bool down = state == 'D';
  // Raised or sunken 3-D edge.
  p.setPen(down ? QColor(64, 64, 64) : Qt::white);
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, 0, 0, h - 1);
  // Drawn after the first two lines, so this colour wins the top right and bottom left corners
  // they share.
  p.setPen(down ? Qt::white : QColor(64, 64, 64));
  p.drawLine(0, h - 1, w - 1, h - 1);
  p.drawLine(w - 1, 0, w - 1, h - 1);
  p.setRenderHint(QPainter::Antialiasing);
  // A pressed button shifts its symbol one pixel right and down along with the sunken edge.
  const double o = down ? 1 : 0;
  const QRectF box(4 + o, 5 + o, 13, 13);
  const QColor c = state == 'X' ? QColor(128, 128, 128) : (strain == 4 ? QColor(0, 0, 0) : SuitColour(strain, false));
  // Strain 4 is notrump and must not reach SuitPath, which would draw a spade.
  if (strain == 4)
    p.fillPath(fittedText("NT", box, "DejaVu Sans", 700), c);
  else
    p.fillPath(SuitPath(strain, box), c);
  if (state == 'F') {
    // Without smoothing the dots stay sharp. The frame covers columns 2 to 18 and rows 2 to 20,
    // two pixels from every edge of the 21 x 23 button.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(2, 2, w - 5, h - 5);
  }
  return img;
}

QImage DrawProgramIcon(int size) {
  QImage img(size, size, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so the transparent corners have to be filled in.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  p.setBrush(QColor(15, 100, 50));
  p.setPen(QPen(QColor(250, 220, 120), s / 24));
  p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.18, s * 0.18);
  p.fillPath(SuitPath(3, QRectF(s * 0.14, s * 0.12, s * 0.42, s * 0.42)), Qt::white);
  // The heart starts at 46 % while the spade ends at 56 %, so the heart, drawn later, overlaps it.
  p.fillPath(SuitPath(2, QRectF(s * 0.46, s * 0.12, s * 0.4, s * 0.4)), QColor(230, 40, 40));
  p.fillPath(fittedText("29", QRectF(s * 0.2, s * 0.58, s * 0.6, s * 0.28), "DejaVu Sans", 800), QColor(250, 220, 120));
  return img;
}

QImage DrawToolIcon(int command) {
  const int w = 16, h = 15;
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(20, 20, 20);
  auto text = [&](const QString& t, QColor c) {
    p.fillPath(fittedText(t, QRectF(1, 2, 14, 11), "DejaVu Sans", 700), c);
  };
  // x is the left edge for both directions. The triangle is 6 wide and centred on y = 7.5, the
  // middle of the 15-pixel height.
  auto tri = [&](double x, bool right) {
    QPainterPath a;
    if (right) {
      a.moveTo(x, 2);
      a.lineTo(x + 6, 7.5);
      a.lineTo(x, 13);
    } else {
      a.moveTo(x + 6, 2);
      a.lineTo(x, 7.5);
      a.lineTo(x + 6, 13);
    }
    a.closeSubpath();
    p.fillPath(a, QColor(20, 90, 180));
  };
  switch (command) {
    case ID_COLOR_CARD_BACKS:  // card backs
      p.setPen(ink);
      p.setBrush(QColor(30, 60, 170));
      p.drawRoundedRect(QRectF(3.5, 0.5, 9, 14), 2, 2);
      break;
    case ID_COLOR_TABLE_TOP:  // table top
      p.setPen(ink);
      p.setBrush(QColor(20, 130, 60));
      p.drawEllipse(QRectF(0.5, 2.5, 15, 10));
      break;
    case ID_COLOR_HIGHLIGHTS:  // highlights
      p.setPen(ink);
      p.setBrush(QColor(255, 230, 0));
      p.drawRoundedRect(QRectF(3.5, 0.5, 9, 14), 2, 2);
      break;
    case ID_NORTH_DUMMY_STYLE:  // dummy style: columns of cards
      p.setPen(ink);
      p.setBrush(Qt::white);
      for (int i = 0; i < 3; ++i) p.drawRect(QRectF(1.5 + i * 5, 1.5, 3.5, 12));
      break;
    case ID_AUTOPLAY_REST_OF_DEAL:
      // The pair spans 1 to 7 and 8 to 14, leaving one pixel between.
      tri(1, true);
      tri(8, true);
      break;  // autoplay the rest
    case ID_CLAIM:
      text("C", QColor(160, 20, 20));
      break;  // claim
    case ID_TAKE_BACK:
      tri(4, false);
      break;  // take back
    case ID_FORWARD:
      tri(5, true);
      break;  // forward
    case ID_HINT:
      text("?", QColor(20, 90, 180));
      break;  // hint
    case ID_GO_TO_NEXT_DEAL:
      tri(3, true);
      p.fillRect(QRectF(11, 2, 2, 11), QColor(20, 90, 180));
      break;       // next deal
    case ID_RETURN_TO_MAIN_MENU: {  // main menu: a house
      QPainterPath a;
      a.moveTo(8, 1);
      a.lineTo(15, 8);
      a.lineTo(13, 8);
      a.lineTo(13, 14);
      a.lineTo(3, 14);
      a.lineTo(3, 8);
      a.lineTo(1, 8);
      a.closeSubpath();
      p.fillPath(a, QColor(150, 80, 30));
      break;
    }
    case ID_SHOW_ALL:
      text("A", ink);
      break;
    case ID_SHOW_EAST_WEST:
      text("EW", ink);
      break;
    case ID_SHOW_NORTH_SOUTH:
      text("NS", ink);
      break;
    case ID_SHOW_CURRENT_PLAYER:
      text("1", ink);
      break;
    case ID_PLAYER_STATISTICS:  // statistics: bars
      // The three bars share the baseline y = 14: 8 + 6, 4 + 10 and 1 + 13.
      p.fillRect(QRectF(2, 8, 3, 6), QColor(200, 60, 60));
      p.fillRect(QRectF(6.5, 4, 3, 10), QColor(60, 160, 60));
      p.fillRect(QRectF(11, 1, 3, 13), QColor(60, 60, 200));
      break;
    case ID_SOUND_ON_OFF: {  // sound: a speaker
      QPainterPath a;
      a.moveTo(1, 5);
      a.lineTo(4, 5);
      a.lineTo(9, 1);
      a.lineTo(9, 14);
      a.lineTo(4, 10);
      a.lineTo(1, 10);
      a.closeSubpath();
      p.fillPath(a, ink);
      p.setPen(QPen(ink, 1));
      // From -60 over 120 degrees the arc bulges to the right, as a sound wave leaving the
      // speaker.
      p.drawArc(QRectF(8, 3, 6, 9), -60 * 16, 120 * 16);
      break;
    }
    case ID_ANALYZE_PAR_CONTRACT:
      text("P", QColor(120, 40, 160));
      break;
    case ID_DOUBLE_DUMMY_SEARCH:
      text("DD", QColor(120, 40, 160));
      break;
    case ID_WEB_PAGE:  // web page: a globe
      p.setPen(QPen(QColor(20, 90, 180), 1));
      p.setBrush(QColor(200, 225, 255));
      p.drawEllipse(QRectF(1.5, 1, 13, 13));
      p.drawLine(QPointF(1.5, 7.5), QPointF(14.5, 7.5));
      p.drawEllipse(QRectF(5, 1, 6, 13));
      break;
    default:
      // An unknown command still gets an icon, told from the blue hint mark by its dark colour.
      text("?", ink);
      break;
  }
  return img;
}

QImage DrawAboutPicture() {
  QImage img(240, 120, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 120);
  g.setColorAt(0, QColor(20, 120, 60));
  g.setColorAt(1, QColor(5, 50, 25));
  p.fillRect(img.rect(), g);
  p.fillPath(fittedText("Vivaze Tavik 29", QRectF(15, 20, 210, 40), "Liberation Sans", 800), QColor(250, 230, 150));
  // Four symbols 24 wide at steps of 32 span 60 to 180, centred in the 240-pixel picture.
  for (int s = 0; s < 4; ++s)
    p.fillPath(SuitPath(3 - s, QRectF(60 + s * 32, 72, 24, 24)),
               (s == 1 || s == 2) ? QColor(230, 60, 60) : QColor(240, 240, 240));
  return img;
}

}  // namespace assets
