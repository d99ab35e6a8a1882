#pragma once
// The drawing of our own pictures: card faces, backs and masks, the opening screens, portraits,
// arrows, suit and strain symbols, bid buttons and icons. Everything is painted with QPainter
// from plain shapes; nothing is read from outside.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

namespace assets {

// One card set: a folder's style and its card size.
struct sCardStyle {
  QString folder;        // "eng", "fra", "deu", "esp", "plk", "symbols"
  QString courtLetters;  // jack, queen, king, ace in the set's language
  bool easyToRead;       // big index, four colours, no pips
};

struct sCardSize {
  int width;
  int height;
  int indexWidth;   // the part of a card left showing in a fan
  int indexHeight;  // the part left showing in a row of a side hand
};

// The outline of a suit symbol (0 clubs .. 3 spades) filling the given box.
QPainterPath SuitPath(int suit, const QRectF& box);
QColor SuitColour(int suit, bool fourColours);

// A card face (rank 0 the two .. 12 the ace), black outside the rounded card.
QImage DrawCardFace(const sCardStyle& style, const sCardSize& size, int suit, int rank);
// The back picture and its mask (black inside the card, white outside).
QImage DrawCardBack(const sCardSize& size);
QImage DrawCardMask(const sCardSize& size);

// The opening screen of width w (height w * 5 / 8) with its buttons at the zones.
QImage DrawOpeningScreen(int w);

// A player's portrait on a card of the given size.
QImage DrawPortrait(const QString& name, int index, const sCardSize& size);

// Turn arrow pointing from the table's centre towards the displayed position (0 top .. 3 left),
// and its mask.
QImage DrawArrow(int position);
QImage DrawArrowMask(int position);

// Small pictures of the bidding box and the review windows.
QImage DrawSuitSymbol(int suit, int w, int h, QColor background);
QImage DrawBidButton(int strain, char state);  // state 'U', 'D', 'F' or 'X'
QImage DrawProgramIcon(int size);
QImage DrawToolIcon(int command);
QImage DrawAboutPicture();

}  // namespace assets
