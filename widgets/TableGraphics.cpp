/*
 * Finds, reads and prepares the table's bitmaps, then paints the opening screen and single cards
 * from them. Paths are built from the look record: the scale picks an image folder, the card style
 * a folder below it, and LocalPath turns the result into a path of this system on opening. Loaded
 * pictures pass once through mComposite, which turns the mask into transparency, and the painters
 * use these prepared copies. Loading leaves a null image where a file is missing, and the painters
 * answer that with a placeholder. The layout code sets the scales and then unloads and reloads, so
 * a change of scale alone does not change the pictures.
 */
#include "widgets/TableGraphics.h"

#include <QFile>
#include <QFontMetrics>
#include <algorithm>
#include <cstdint>

#include "core/StringTable.h"

namespace {

// The order is fixed by faceIndex in the layout code: 13 cards a suit, clubs, diamonds, hearts,
// spades, each from the two up to the ace. The ten of hearts is 2 * 13 + 8 = 34.
const char* const kCardFiles[52] = {
    "2c.bmp", "3c.bmp",  "4c.bmp", "5c.bmp",  "6c.bmp", "7c.bmp", "8c.bmp", "9c.bmp", "10c.bmp", "jc.bmp", "qc.bmp",
    "kc.bmp", "ac.bmp",  "2d.bmp", "3d.bmp",  "4d.bmp", "5d.bmp", "6d.bmp", "7d.bmp", "8d.bmp",  "9d.bmp", "10d.bmp",
    "jd.bmp", "qd.bmp",  "kd.bmp", "ad.bmp",  "2h.bmp", "3h.bmp", "4h.bmp", "5h.bmp", "6h.bmp",  "7h.bmp", "8h.bmp",
    "9h.bmp", "10h.bmp", "jh.bmp", "qh.bmp",  "kh.bmp", "ah.bmp", "2s.bmp", "3s.bmp", "4s.bmp",  "5s.bmp", "6s.bmp",
    "7s.bmp", "8s.bmp",  "9s.bmp", "10s.bmp", "js.bmp", "qs.bmp", "ks.bmp", "as.bmp"};

// Index 1 and every value outside 2 to 4 share the smallest set, so an unset scale still gives a
// usable folder.
std::string imageFolder(int index) {
  switch (index) {
    case 4:
      return "images\\1600\\";
    case 3:
      return "images\\1280\\";
    case 2:
      return "images\\1024\\";
    default:
      return "images\\0800\\";
  }
}

// Style 7 also ends in the default folder; style 6 never gets here, because mCardFolder answers it
// first.
std::string styleFolder(int style) {
  switch (style) {
    case 1:
      return "cards\\eng\\";
    case 2:
      return "cards\\fra\\";
    case 3:
      return "cards\\deu\\";
    case 4:
      return "cards\\esp\\";
    case 5:
      return "cards\\plk\\";
    default:
      return "cards\\symbols\\";
  }
}

// The bytes go through uint8_t because a plain char may be signed, and 0xFF would otherwise spread
// ones over the higher bytes. The caller must have checked that at + 3 lies inside the data.
uint32_t le32(const QByteArray& b, int at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t le16(const QByteArray& b, int at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

}  // namespace

std::string LocalPath(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    const char d = c == '\\' ? '/' : c;
    // A doubled separator names the same file; keep the path tidy.
    if (d == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(d);
  }
  return out;
}

// Both outputs are written only after Qt has decoded the whole file, so a failed load leaves the
// caller's image and palette alone.
bool LoadBitmapFile(const std::string& path, QImage& bitmap, std::vector<unsigned int>* palette) {
  QFile f(QString::fromStdString(LocalPath(path)));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray all = f.readAll();
  if (all.size() < 14 || all[0] != 'B' || all[1] != 'M') return false;
  // The header fields read below end at byte 49, so 14 + 40 bytes must be present before any of
  // them is touched.
  if (all.size() < 14 + 40) return false;
  const int bitCount = le16(all, 14 + 14);
  const uint32_t compression = le32(all, 14 + 16);
  const uint32_t used = le32(all, 14 + 32);
  // A count of zero means a full table for the depth: 8 bits give 256 entries, 4 bits give 16.
  const uint64_t colours = used ? used : (bitCount < 32 ? (uint64_t(1) << bitCount) : 0);
  QImage img;
  if (!img.loadFromData(all, "BMP")) return false;
  if (palette && colours <= 256 && bitCount <= 8) {
    // The colour table follows the 40-byte header (bitfield masks only for more than 8 bits).
    (void)compression;
    palette->clear();
    for (uint64_t i = 0; i < colours; ++i) {
      const int at = 14 + 40 + int(i) * 4;
      // A file cut off inside its colour table gives a shorter palette instead of a read past the
      // end.
      if (at + 3 >= all.size()) break;
      // Entries are stored blue, green, red, spare: the bytes 10 20 30 00 (hex) become 0x302010.
      palette->push_back(uint32_t(uint8_t(all[at + 2])) << 16 | uint32_t(uint8_t(all[at + 1])) << 8 |
                         uint32_t(uint8_t(all[at])));
    }
  }
  bitmap = img.convertToFormat(QImage::Format_RGB32);
  return true;
}

void InstallFontSubstitutions() {
  // Qt tries the listed families in order when the named one is not installed.
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
  QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
  QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "Liberation Sans"});
}

int VulnerabilityCode(bool vulnerableNS, bool vulnerableEW) {
  if (vulnerableNS && vulnerableEW) return 3;
  if (vulnerableNS) return 2;
  if (vulnerableEW) return 1;
  return 0;
}

std::string IntToCString(int value) { return std::to_string(value); }
std::string UIntToCString(unsigned int value) { return std::to_string(value); }

std::string PlayerPicturePath(const sTableLook& look, int pictureIndex, bool generic) {
  static const char* const kNames[15] = {"tavik", "nerup", "ezzo", "hubo",  "yelta", "zorvo", "femma", "tobrin",
                                         "rusko", "wenna", "piri", "dovra", "lumo",  "ilsen", "velan"};
  std::string folder;
  const int scale = look.m_CardScale;
  const bool easy = look.m_CardFaces == 7;
  if (scale >= 2 && scale <= 4)
    folder = imageFolder(scale) + (easy ? "profilesy\\" : "profiles\\");
  else
    folder = std::string("images\\0800\\") + (easy                    ? "profilesy\\"
                                              : look.m_CardFaces == 1 ? "profiless\\"
                                                                      : "profilesn\\");
  if (look.m_CardFaces == 6) folder = "images\\0800\\profiless\\";
  if (generic) folder = "images\\profiles\\";
  // An index outside the 15 names falls back to the first, which keeps the array access in range.
  const int i = (pictureIndex < 0 || pictureIndex > 14) ? 0 : pictureIndex;
  return look.m_ProgramFolder + folder + kNames[i] + ".bmp";
}

void CTableGraphics::mLoadArrows() {
  // Once per program folder: a missing arrow is drawn as a plain mark, never looked for again.
  if (m_ArrowFolder == m_Look.m_ProgramFolder) return;
  // Noted before the loading, so that a failed attempt counts as done too.
  m_ArrowFolder = m_Look.m_ProgramFolder;
  for (int p = 0; p < 4; ++p) {
    m_ArrowImages[p] = m_ArrowMasks[p] = QImage();
    // Pictures 206 to 209 and masks 213 to 216 are numbered by displayed position (top, right,
    // bottom, left), the index mDrawTurnArrow uses, not by seat.
    LoadBitmapFile(m_Look.m_ProgramFolder + "res\\" + std::to_string(206 + p) + ".bmp", m_ArrowImages[p], nullptr);
    LoadBitmapFile(m_Look.m_ProgramFolder + "res\\" + std::to_string(213 + p) + ".bmp", m_ArrowMasks[p], nullptr);
    m_ArrowDrawn[p] = m_ArrowImages[p].isNull() ? QImage() : mComposite(m_ArrowImages[p], m_ArrowMasks[p]);
  }
}

// A cell of 20 gives 20 * 9 / 10 = 18 pixels. A cell of 1 would round down to 0, a size Qt
// refuses, hence the lower limit of 1.
QFont GdiFont(const char* family, int cellHeight, int weight) {
  QFont f(family);
  // A design font height is the character cell (ascent and descent); Qt sizes the em square,
  // which is about nine tenths of the cell in these fonts.
  f.setPixelSize(std::max(1, cellHeight * 9 / 10));
  f.setWeight(QFont::Weight(weight));
  return f;
}

// The look record is held by reference and written to, so it must outlive this object.
CTableGraphics::CTableGraphics(sTableLook& look) : m_Look(look) {
  mLoadArrows();
  m_Look.m_DocSuitOrder = m_SuitOrder;
  // With style 0, mGetHandRect returns these rectangles as they stand in the look record. The
  // trick rectangle is replaced when mDrawTrick paints bitmap cards.
  m_Look.m_HandRects = {sPixelRect{320, 5, 520, 155}, sPixelRect{590, 200, 790, 350}, sPixelRect{320, 400, 520, 550},
                        sPixelRect{30, 200, 230, 350}};
  m_Look.m_TrickRect = sPixelRect{270, 170, 420, 320};
}

// Follows the general scale, while the cards follow their own, since a fixed card size lets the
// two differ.
std::string CTableGraphics::mOpeningPath() const {
  return m_Look.m_ProgramFolder + imageFolder(m_Look.m_GeneralScale) + "OpeningScreen.bmp";
}

std::string CTableGraphics::mCardFolder() const {
  if (m_Look.m_CardFaces == 6) return m_Look.m_ProgramFolder + "images\\0800\\cards\\eng\\";
  return m_Look.m_ProgramFolder + imageFolder(m_Look.m_CardScale) + styleFolder(m_Look.m_CardFaces);
}

void CTableGraphics::mLoadOpeningScreen() {
  ++m_OpeningLoadCount;
  m_Opening = QImage();
  m_OpeningMissing = !LoadBitmapFile(mOpeningPath(), m_Opening, nullptr);
  // Set even when the picture is missing; otherwise mDrawScreen would go back to the disk at every
  // paint.
  m_OpeningLoaded = true;
}

void CTableGraphics::mUnloadOpeningScreen() {
  m_Opening = QImage();
  m_OpeningLoaded = false;
  m_OpeningMissing = false;
}

QImage CTableGraphics::mComposite(const QImage& picture, const QImage& mask) const {
  // The masked blit done once: the table shows where the mask is white.
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  // Without a mask of the same size the picture stays fully opaque.
  if (mask.isNull() || mask.size() != picture.size()) return out;
  const QImage m = mask.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    const QRgb* k = reinterpret_cast<const QRgb*>(m.constScanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if (qGray(k[x]) >= 128) o[x] = qRgba(0, 0, 0, 0);
  }
  return out;
}

// The order matters: the mask must be there before faces, back and portraits are composited, and
// the back's size must be known before its rectangle is painted. Style 0 draws text and loads
// nothing.
void CTableGraphics::mLoadCards() {
  if (m_Look.m_CardFaces == 0) return;
  ++m_CardLoadCount;
  const std::string folder = mCardFolder();
  for (int i = 0; i < 52; ++i) {
    m_Faces[i] = QImage();
    LoadBitmapFile(folder + kCardFiles[i], m_Faces[i], nullptr);
  }
  m_CardMask = QImage();
  m_CardBack = QImage();
  LoadBitmapFile(folder + "back1.bmp", m_CardMask, nullptr);
  // Only the back sets the card size; if it is missing, the previous size stays, at first 71 x 96.
  if (LoadBitmapFile(folder + "back.bmp", m_CardBack, nullptr)) {
    m_CardWidth = m_CardBack.width();
    m_CardHeight = m_CardBack.height();
  }
  for (int i = 0; i < 52; ++i) m_FaceDrawn[i] = m_Faces[i].isNull() ? QImage() : mComposite(m_Faces[i], m_CardMask);
  // Set even if files were missing, so that mDrawHands does not load again at each paint.
  m_CardsLoaded = true;
  mMakeCardBack(m_Look.m_CardBackColor);
  mLoadPortraits();
}

// The portraits and the card size are kept; the layout still has a size to work with until the
// next load.
void CTableGraphics::mUnloadCards() {
  if (!m_CardsLoaded) return;
  for (int i = 0; i < 52; ++i) {
    m_Faces[i] = QImage();
    m_FaceDrawn[i] = QImage();
  }
  m_CardBack = m_CardBackDrawn = m_CardMask = QImage();
  m_CardsLoaded = false;
}

void CTableGraphics::mLoadPortraits() {
  for (int seat = 0; seat < 4; ++seat) {
    QImage img;
    LoadBitmapFile(PlayerPicturePath(m_Look, m_Look.m_ProfPictIndex[seat], false), img, nullptr);
    m_Portraits[seat] = img.isNull() ? QImage() : mComposite(img, m_CardMask);
  }
}

// Paints into the loaded back itself, so a new colour simply covers the old one without a reload.
// The copy that is drawn must be composited again afterwards.
void CTableGraphics::mMakeCardBack(RGBColor colour) {
  if (m_CardBack.isNull()) return;
  QPainter p(&m_CardBack);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor::fromRgb(colour));
  // A GDI rectangle (6, 6, w - 6, h - 6) covers up to but not including its right and bottom.
  p.drawRect(6, 6, m_CardWidth - 13, m_CardHeight - 13);
  // The painter has to let go of the image before its pixels are set directly.
  p.end();
  const QPoint corners[4] = {{6, 6}, {6, m_CardHeight - 6}, {m_CardWidth - 6, 6}, {m_CardWidth - 6, m_CardHeight - 6}};
  for (const QPoint& c : corners)
    if (m_CardBack.rect().contains(c)) m_CardBack.setPixel(c, qRgb(255, 255, 255));
  m_CardBackDrawn = mComposite(m_CardBack, m_CardMask);
}

// A contract puts its strain's suit first and then alternates black and red, so that neighbouring
// suits are easy to tell apart. The strain must be 0 to 4, as it indexes the table directly.
void CTableGraphics::mSetSuitOrder(bool defaultOrder, TCall contract) {
  if (defaultOrder) {
    m_SuitOrder = {3, 2, 1, 0};
  } else {
    static const std::array<int, 4> kOrders[5] = {
        {0, 2, 3, 1},  // clubs: clubs, hearts, spades, diamonds
        {1, 3, 2, 0},  // diamonds: diamonds, spades, hearts, clubs
        {2, 3, 1, 0},  // hearts: hearts, spades, diamonds, clubs
        {3, 2, 0, 1},  // spades: spades, hearts, clubs, diamonds
        {3, 2, 0, 1},  // notrump: spades, hearts, clubs, diamonds
    };
    m_SuitOrder = kOrders[BID_STRAIN(contract)];  // a passed-out contract has no trump order
  }
  // The look record holds a copy of the order, which has to change together with the member.
  m_Look.m_DocSuitOrder = m_SuitOrder;
}

void CTableGraphics::mDrawPlaceholder(QPainter& p, int x, int y, int w, int h) const {
  p.save();
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(220, 220, 220));
  // The one-pixel pen adds a column and a row, so w - 1 and h - 1 fill exactly w x h.
  p.drawRect(x, y, w - 1, h - 1);
  p.restore();
}

void CTableGraphics::mDrawScreen(QPainter& p) {
  if (!m_OpeningLoaded) mLoadOpeningScreen();
  // The opening picture has the proportion 8 to 5: a width of 960 gives a height of 600.
  const int w = m_LayoutWidth, h = m_LayoutWidth * 5 / 8;
  if (m_OpeningMissing) {
    // A missing picture: a plain screen once; no reload, no further repaint.
    p.fillRect(m_OriginX, m_OriginY, w, h, QColor(10, 70, 35));
    p.setPen(QColor(240, 240, 220));
    for (int i = 0; i < kZoneCount; ++i) {
      const sPixelRect z = mZone(i);
      p.drawRect(m_OriginX + z.left, m_OriginY + z.top, z.width(), z.height());
    }
  } else {
    // Around a picture smaller than the window lies the picture's own edge colour.
    if (p.device())
      p.fillRect(QRect(0, 0, p.device()->width(), p.device()->height()),
                 m_Opening.pixelColor(0, m_Opening.height() - 1));
    p.drawImage(m_OriginX, m_OriginY, m_Opening);
  }
  // A button whose command cannot run is veiled in grey, as a disabled button looks.
  for (int i = 0; i < kZoneCount; ++i) {
    if (!m_Look.m_ZoneDisabled[i]) continue;
    const sPixelRect z = mZone(i);
    p.fillRect(m_OriginX + z.left, m_OriginY + z.top, z.width(), z.height(), QColor(128, 128, 128, 170));
  }
  const QFont f = GdiFont("Arial", m_Look.m_GeneralScale > 2 ? 20 : m_Look.m_GeneralScale == 2 ? 16 : 12, 400);
  p.setFont(f);
  p.setPen(QColor::fromRgb(m_Look.m_TableTextColor));
  const QFontMetrics fm(f);
  const int x = m_OriginX + m_NewsX + fm.maxWidth() / 2;
  const int g = m_Look.m_GeneralScale;
  const int y = m_OriginY + m_NewsY + fm.height() - (g > 3 ? 2 : g == 3 ? 10 : g == 2 ? 11 : 7);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  // The rectangle is far wider than the window, so that it does not cut off a long line of news.
  p.drawText(QRect(x, y, 4000, fm.height() + 4), flags, QString::fromStdString(m_Look.m_NewsLines[0]));
  p.drawText(QRect(x, y + int(1.25 * fm.height()), 4000, fm.height() + 4), flags,
             QString::fromStdString(m_Look.m_NewsLines[1]));
}

// A null pointer means no card and draws nothing; a null image means a card whose picture is
// missing and draws the placeholder.
void CTableGraphics::mDrawCard(QPainter& p, int x, int y, const QImage* bitmap, bool highlight) const {
  if (!bitmap) return;
  if (bitmap->isNull()) {
    mDrawPlaceholder(p, x, y, m_CardWidth, m_CardHeight);
    return;
  }
  if (!highlight) {
    p.drawImage(x, y, *bitmap);
    return;
  }
  // The lit card is its own picture with white replaced: the sheet in the highlight colour shows
  // wherever the face is white.
  QImage bg(bitmap->size(), QImage::Format_ARGB32);
  bg.fill(QColor::fromRgb(m_Look.m_HighlightColor));
  p.drawImage(x, y, mBlitColourKeyed(0xFFFFFF, *bitmap, bg));
}

void CTableGraphics::mDrawCardBack(QPainter& p, int x, int y, const QImage* bitmap) const {
  if (!bitmap) return;
  if (bitmap->isNull()) {
    mDrawPlaceholder(p, x, y, m_CardWidth, m_CardHeight);
    return;
  }
  // Source and target have the same size, so a larger portrait is cropped to its top left part,
  // not scaled.
  p.drawImage(QRect(x, y, m_CardWidth, m_CardHeight), *bitmap, QRect(0, 0, m_CardWidth, m_CardHeight));
}

QImage CTableGraphics::mBlitColourKeyed(RGBColor key, const QImage& bitmap, const QImage& destination) const {
  // Every pixel of the key colour shows the destination; the others show the bitmap. Pixels the
  // card mask made clear stay clear.
  QImage out = destination.convertToFormat(QImage::Format_ARGB32);
  const QImage src = bitmap.convertToFormat(QImage::Format_ARGB32);
  // Only the area common to both images is worked on; beyond it the destination stays as it was.
  const int w = std::min(out.width(), src.width()), h = std::min(out.height(), src.height());
  for (int y = 0; y < h; ++y) {
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      // A cleared pixel is all zero and would pass for a black key, so its alpha is looked at
      // before its colour.
      if (qAlpha(s[x]) == 0)
        o[x] = s[x];
      else if ((s[x] & 0xFFFFFF) != key)
        o[x] = s[x];
    }
  }
  return out;
}
