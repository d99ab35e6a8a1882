// The information panel at the right of the table and the seat lines at its top left.

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "widgets/TableGraphics.h"
#include "document/TextOf.h"

namespace {

QFont panelFont(int height) { return GdiFont("Arial", height, 700); }

// The smallest cell height of the panel's text that still reads at a glance.
constexpr int kSmallestPanelFont = 12;

void textAt(QPainter& p, int x, int y, const std::string& s) {
  p.drawText(QRect(x, y, 4000, 400), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(s));
}

// Replaces the first %s only. A pattern without one comes back unchanged and the value is dropped;
// a looked-up text is never used as a printf format, so a stray percent sign in it does no harm.
std::string format1(const std::string& pattern, const std::string& value) {
  const auto at = pattern.find("%s");
  if (at == std::string::npos) return pattern;
  return pattern.substr(0, at) + value + pattern.substr(at + 2);
}
std::string formatInt(const std::string& pattern, int value) {
  const auto at = pattern.find("%d");
  if (at == std::string::npos) return pattern;
  return pattern.substr(0, at) + std::to_string(value) + pattern.substr(at + 2);
}

const char* const kSeatNames[4] = {"North", "East", "South", "West"};
const char* const kVulNames[4] = {"None", "East/West", "North/South", "Both"};

// Calls 0 to 2 are pass, double and redouble. A bid is 16 times its level plus the strain, 0 to 4
// for C, D, H, S, NT: 52 is 3 * 16 + 4, so 3NT. A remainder above 4 gives a question mark.
std::string callName(int call) {
  static const char* const kCalls[3] = {"Pass", "Dbl", "Rdbl"};
  static const char* const kStrains[5] = {"C", "D", "H", "S", "NT"};
  if (call >= 0 && call <= 2) return TextOf(8045 + call, kCalls[call]);
  if (call < 16 || call >= 133 || call % 16 > 4) return "?";
  return std::to_string(call / 16) + TextOf(8058 + call % 16, kStrains[call % 16]);
}

std::string cardName(const sCard& c) {
  static const char* const kSuits[4] = {"C", "D", "H", "S"};
  const std::string ranks = TextOf(8156, "23456789TJQKA");
  const int rank = 12 - RankIndexOfCard(c.m_mask);
  if (c.m_suit < 0 || c.m_suit > 3) return "?";
  return std::string(1, ranks[rank]) + TextOf(8058 + c.m_suit, kSuits[c.m_suit]);
}

// Builds a row such as "3NT(40): 412.50": the name, the scored count in brackets and the average
// to two decimals.
std::string candidateLine(const std::string& name, int scored, double average) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", average);
  return name + "(" + std::to_string(scored) + "): " + buf;
}

// Relative luminance as in the WCAG contrast rules, from 0 for black to 1 for white: each sRGB
// channel is made linear before weighting, because stored channel values are not proportional to
// light.
double relativeLuminance(const QColor& c) {
  auto channel = [](int v) {
    const double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

}  // namespace

// The result runs from 1 for equal colours to 21 for black and white, (1 + 0.05) / (0 + 0.05). The
// order of the two arguments does not matter.
double ContrastRatio(RGBColor a, RGBColor b) {
  const double la = relativeLuminance(QColor::fromRgb(a)), lb = relativeLuminance(QColor::fromRgb(b));
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

RGBColor ReadableInk(RGBColor background, RGBColor wanted) {
  // The panel's text is bold and at least 14 pixels high: 3 to 1 reads.
  if (ContrastRatio(wanted, background) >= 3.0) return wanted;
  // The better of black and white has a contrast of at least about 4.58 (the root of 21) on any
  // background, so the replacement always passes the 3 to 1 test.
  return ContrastRatio(0x000000, background) >= ContrastRatio(0xFFFFFF, background) ? 0x000000 : 0xFFFFFF;
}

// Computes positions only and draws nothing. The height h sets the line step, nameWidth is the
// room kept for names left of the panel, and a hand top of 0 stands for a side hand without a
// rectangle. The list is empty when not online or when the seat is outside 0 to 3.
std::vector<sPlacedText> OnlineSeatTexts(const sTableLook& look, const sPixelRect& panel, int h, int nameWidth,
                                         int leftHandTop, int rightHandTop) {
  const int m = look.m_OnlineSeat;
  if (!look.m_Online || m < 0 || m > 3) return {};
  // With P the user sits opposite seat m and plays for it, so left, right and across are turned by
  // two seats. For m 2 (South) the user sits North, with East at the left; without P the user sits
  // South, with West at the left.
  const bool P = look.m_OnlineFromPartner;
  auto seatLabel = [](int seat) {
    static const char* const kLabels[4] = {"North player:", "East player:", "South player:", "West player:"};
    return TextOf(9903 + seat, kLabels[seat]);
  };
  auto name = [&](int seat) { return look.m_OnlineNames[seat]; };
  const int step = int(h * 1.25);
  std::vector<sPlacedText> out;
  const int middle = (panel.bottom - panel.top) / 2;
  // The two lines go just above the hand if they fit, otherwise to mid-height. With h 16 the step
  // is 20 and the limit 70: a hand top of 100 puts the label at 58, a top of 60 or 0 sends it to
  // the middle.
  auto sideTop = [&](int handTop) { return handTop > 2 * step + 30 ? handTop - 2 * step - 2 : middle; };
  const int left = P ? (m + 3) % 4 : (m + 1) % 4;
  out.push_back({seatLabel(left), 5, sideTop(leftHandTop)});
  out.push_back({name(left), 5, sideTop(leftHandTop) + step});
  const int across = P ? m : (m + 2) % 4, x = panel.left - nameWidth;
  out.push_back({seatLabel(across), x, 25});
  out.push_back({name(across), x, int(h * 1.25 + 25)});
  out.push_back({"<<<-----", x, int(h * 1.25 + 25) + step});
  // The right label never runs into the partner's arrow above it.
  const int right = P ? (m + 1) % 4 : (m + 3) % 4;
  // With h 16 the partner's lines stand at 25, 45 and 65, so the right label starts at 85 or
  // lower.
  const int rightY = std::max(sideTop(rightHandTop), int(h * 1.25 + 25) + 2 * step);
  out.push_back({seatLabel(right), x, rightY});
  out.push_back({name(right), x, rightY + step});
  const int sitting = P ? (m + 2) % 4 : m;
  // At the left edge, as the left label: the user's own hand begins soon after it.
  int y = int(panel.bottom - 3.5 * h);
  out.push_back({format1(TextOf(9907, "You are sitting %s"), TextOf(8037 + sitting, kSeatNames[sitting])), 5, y});
  out.push_back({format1(TextOf(9908, "You are: %s"), name(sitting)), 5, y += step});
  out.push_back({"   ----->>>", 5, y += step});
  if (P) out.push_back({format1(TextOf(9909, "Playing for: %s"), TextOf(8037 + m, kSeatNames[m])), 5, y += step});
  return out;
}

std::pair<std::string, std::string> DealNumberLines(std::string d) {
  // Zeros on the left bring the number to 29 digits, which also keeps every substr below in range.
  // "123" becomes "N0000-00000-00000-" and "00000-00000-00123".
  if (d.size() < 29) d = std::string(29 - d.size(), '0') + d;
  return {"N" + d.substr(0, 4) + "-" + d.substr(4, 5) + "-" + d.substr(9, 5) + "-",
          d.substr(14, 5) + "-" + d.substr(19, 5) + "-" + d.substr(24, 5)};
}

// Draws from the top down with one running y that line() advances, so the order of the calls is
// the layout and a skipped block leaves no gap. It also sets m_ThinkingRect, which the online seat
// texts are placed by.
void CTableGraphics::mDrawInfoPanel(QPainter& p) {
  p.save();
  const int scale = m_Look.m_CardScale;
  QFont font = panelFont(scale > 2 ? 20 : scale == 2 ? 16 : 14);
  // The deal number lines must fit the panel: a narrow panel gets a smaller font, but never one
  // too small to read; below that the number takes three lines instead of two.
  const int room = m_Look.m_TableTextColWidth - 20 - 4;
  // The first number line is the measure, with 18 characters against 17 in the second. Shrinking
  // stops at the first height that fits the room.
  for (int cell = font.pixelSize() * 10 / 9;
       cell > kSmallestPanelFont && QFontMetrics(font).horizontalAdvance("N0000-00000-00000-") > room; --cell)
    font = panelFont(cell);
  const bool threeLines = QFontMetrics(font).horizontalAdvance("N0000-00000-00000-") > room;
  p.setFont(font);
  const QColor text = QColor::fromRgb(m_Look.m_TableTextColor);
  p.setPen(text);
  const int h = QFontMetrics(font).height();
  const sPixelRect c = m_Look.m_ClientRect;
  m_Look.m_ThinkingRect = sPixelRect{c.right - m_Look.m_TableTextColWidth, c.top, c.right, c.bottom - 82};
  const int x = m_Look.m_ThinkingRect.left + 20;
  int y = 5;
  auto line = [&](const std::string& s) {
    textAt(p, x, y, s);
    y = int(y + h * 1.25);
  };
  // At card scale 1 or less the spacer lines are left out to save height.
  auto blank = [&] {
    if (scale >= 2) y = int(y + h * 1.25);
  };
  auto label = [&](const std::string& s) {
    // Language 1 breaks long captions at a fixed place: one of 17 characters becomes lines of 15
    // and 2.
    if (m_Look.m_Language == 1 && s.size() > 15) {
      line(s.substr(0, 15));
      line(s.substr(15));
    } else {
      line(s);
    }
  };

  // Old-style number V and new-style digits D.
  std::string v;
  // The first matching case wins, so a Chicago board past state 3 shows its own number whatever
  // the mode. In game mode 6 the number is taken from the fourth seat line.
  if (m_Look.m_ChicagoBoard != 0 && m_Snap.m_State > 3)
    v = std::to_string(m_Look.m_ChicagoDealNumber);
  else if (m_Look.m_GameMode == 6)
    v = m_Snap.m_SeatLines[3];
  else if (m_Look.m_DealLibraryMode != 0)
    v = TextOf(2581, "PPL Deal");
  else if (m_Snap.m_OldDealNumber != 0)
    v = std::to_string(m_Snap.m_OldDealNumber);
  else
    v = TextOf(2620, "n/a");
  std::string d = m_Look.m_ChicagoBoard != 0 ? m_Look.m_ChicagoNewDealNumber
                  : m_Snap.m_HaveTable       ? m_Snap.m_NewDealNumber
                                             : TextOf(2620, "n/a");
  const auto [lineA, lineB] = DealNumberLines(d);

  label(TextOf(2616, "New Style Deal #:"));
  if (threeLines) {
    // "N2098-63015-" / "33935-83487-" / "89960-01288": the number cut after every second group.
    const std::string all = lineA + lineB;
    // The joined text has 18 + 17 = 35 characters, and a group with its dash takes 6, so the cuts
    // give 12, 12 and 11.
    line(all.substr(0, 12));
    line(all.substr(12, 12));
    line(all.substr(24));
  } else {
    line(lineA);
    line(lineB);
  }
  label(TextOf(2617, "Old Style Deal #:"));
  line(v);
  blank();

  int dealer = m_Snap.m_Dealer;
  bool vulNS = m_Snap.m_VulnerableNS, vulEW = m_Snap.m_VulnerableEW;
  int vul = VulnerabilityCode(vulNS, vulEW);
  // In Chicago the board number, counted from 1, sets both values: 1 is North and None, 2 East and
  // East/West, 3 South and North/South, 4 West and Both.
  if (m_Look.m_ChicagoBoard != 0) {
    dealer = m_Look.m_ChicagoBoard - 1;
    vul = m_Look.m_ChicagoBoard - 1;
  } else if (m_Look.m_DealLibraryMode != 0 && m_Look.m_GameMode != 6 && m_Snap.m_HaveStoredDeal) {
    // Only the dealer comes from the stored deal; the vulnerability stays that of the snapshot.
    dealer = m_Snap.m_StoredDealer;
  }
  const std::string seatName = dealer >= 0 && dealer < 4 ? TextOf(8037 + dealer, kSeatNames[dealer]) : "";
  line(format1(TextOf(7229, "Dealer: %s"), seatName));
  line(format1(TextOf(7230, "Vul: %s"), TextOf(8041 + vul, kVulNames[vul & 3])));
  blank();

  const int state = m_Snap.m_State;
  // States 6 to 8 are also what the thinking block below treats as play; 11 shows the contract and
  // tricks without any thinking.
  if ((state >= 6 && state <= 8) || state == 11) {
    std::string contract = m_Snap.m_ContractText;
    // Drops leading spaces. A text with nothing but spaces has no first other character, so it is
    // erased whole.
    contract.erase(
        0, contract.find_first_not_of(' ') == std::string::npos ? contract.size() : contract.find_first_not_of(' '));
    line(contract);
    blank();
    line(formatInt(TextOf(7232, "Tricks NS: %d"), m_Snap.m_TricksWon[0]));
    line(formatInt(TextOf(7234, "Tricks EW: %d"), m_Snap.m_TricksWon[1]));
    blank();
    // Adding 8 keeps the left side of % from going negative: rotation 0 with seat rotation 3 gives
    // 5 % 4 = 1, a quarter turn clockwise.
    const int turned = (m_Look.m_Rotation - m_Look.m_SeatRotation + 8) % 4;
    if (turned != 0 && m_Look.m_GeneralScale >= 2) {
      static const char* const kTurns[4] = {"", "90 degrees clockwise", "180 degrees", "270 degrees clockwise"};
      line(TextOf(2533, "Hands are rotated"));
      line(TextOf(2533 + turned, kTurns[turned]));
      blank();
    }
  }

  // The computer's thinking, from the copy taken with the snapshot.
  const bool computerOnly = !m_Snap.m_Human[0] && !m_Snap.m_Human[1] && !m_Snap.m_Human[2] && !m_Snap.m_Human[3];
  // Online play never shows the thinking, and m_DRInvisible hides it only while no seat is human.
  if (m_Look.m_DisplayTavikThinking != 0 && !m_Look.m_Online && !(m_Look.m_DRInvisible && computerOnly)) {
    const bool auction = state == 3 || state == 4, play = state >= 6 && state <= 8;
    // Seat 4 matches no player, so the comparison with the seat on turn fails unless a thinking
    // record supplies a real seat.
    int seat = 4, deals = 0, count = 0;
    if (auction) {
      seat = m_Snap.m_CallThinking.m_Seat;
      deals = m_Snap.m_CallThinking.m_Deals;
      count = std::min(m_Snap.m_CallThinking.m_Count, 36);
    } else if (play) {
      seat = m_Snap.m_CardThinking.m_Seat;
      deals = m_Snap.m_CardThinking.m_Deals;
      count = std::min(m_Snap.m_CardThinking.m_Count, 13);
    }
    if ((auction || play) && deals > 0) {
      line(TextOf(9055, "Number of deals"));
      line(formatInt(TextOf(9056, "considered: %d"), deals));
      const int onTurn = m_Snap.m_SeatOnTurn;
      // Setting 2 lists the candidates regardless. Otherwise the seat that thought must be on turn
      // with its hand visible, since candidate cards would give away a hidden hand. The number of
      // deals appears either way.
      const bool show = m_Look.m_DisplayTavikThinking == 2 ||
                        (onTurn >= 0 && onTurn < 4 && m_Look.m_HandVisible[onTurn] && onTurn == seat);
      // The candidates read on any table colour; one out of the running is struck through.
      const QColor ink = QColor::fromRgb(ReadableInk(m_Look.m_TableColor, m_Look.m_TableTextColor));
      QFont struck = font;
      struck.setStrikeOut(true);
      for (int i = 0; show && i < count; ++i) {
        bool alive;
        std::string s;
        if (auction) {
          alive = m_Snap.m_CallThinking.m_Alive[i];
          s = candidateLine(callName(m_Snap.m_CallThinking.m_Calls[i]), m_Snap.m_CallThinking.m_Scored[i],
                            m_Snap.m_CallThinking.m_Average[i]);
        } else {
          alive = m_Snap.m_CardThinking.m_Alive[i];
          s = candidateLine(cardName(m_Snap.m_CardThinking.m_Cards[i]), m_Snap.m_CardThinking.m_Scored[i],
                            m_Snap.m_CardThinking.m_Average[i]);
        }
        p.setPen(ink);
        p.setFont(alive ? font : struck);
        line(s);
      }
      p.setPen(text);
      p.setFont(font);
    }
  }
  if (m_Look.m_Online && m_Look.m_OnlineSeat >= 0 && m_Look.m_OnlineSeat < 4) {
    // The hands at the user's left and right, whose tops the side labels stand above.
    const int m = m_Look.m_OnlineSeat, P = m_Look.m_OnlineFromPartner;
    const sPixelRect leftHand = mGetHandRect(P ? (m + 3) % 4 : (m + 1) % 4);
    const sPixelRect rightHand = mGetHandRect(P ? (m + 1) % 4 : (m + 3) % 4);
    // A side hand whose rectangle has no height is passed as 0, which sends its label to
    // mid-height.
    for (const sPlacedText& t : OnlineSeatTexts(m_Look, m_Look.m_ThinkingRect, h,
                                                QFontMetrics(font).horizontalAdvance("1234567890123456"),
                                                leftHand.bottom > leftHand.top ? leftHand.top : 0,
                                                rightHand.bottom > rightHand.top ? rightHand.top : 0))
      textAt(p, t.m_X, t.m_Y, t.m_Text);
  }
  p.restore();
}

// Works in three passes: it finds the corner the hands leave free, wraps the four seat lines to
// its width, then draws rows until the height is used up.
void CTableGraphics::mDrawSeatNames(QPainter& p) {
  p.save();
  const int scale = m_Look.m_CardScale;
  const QFont font = panelFont(scale > 2 ? 16 : scale == 2 ? 14 : 12);
  p.setFont(font);
  p.setPen(QColor::fromRgb(m_Look.m_TableTextColor));
  const QFontMetrics metrics(font);
  const int h = metrics.height();
  // The lines keep to the corner between the top hand and the left one: a line too long for it
  // goes on under itself, and what finds no room left ends in an ellipsis.
  int right = m_Look.m_ClientRect.right - m_Look.m_TableTextColWidth, bottom = m_Look.m_ClientRect.bottom;
  int topHand = -1, leftHand = -1;
  sPixelRect rects[4];
  for (int seat = 0; seat < 4; ++seat) {
    rects[seat] = mGetHandRect(seat);
    // An empty rectangle is skipped, as its coordinates could otherwise win as topmost or leftmost
    // and shrink the corner for a hand that takes no space.
    if (rects[seat].width() <= 0 || rects[seat].height() <= 0) continue;
    if (topHand < 0 || rects[seat].top < rects[topHand].top) topHand = seat;
    if (leftHand < 0 || rects[seat].left < rects[leftHand].left) leftHand = seat;
  }
  if (topHand >= 0 && rects[topHand].left > 5) right = std::min(right, rects[topHand].left - 8);
  // A single hand can be both topmost and leftmost; it then limits the width only, not the height
  // as well.
  if (leftHand >= 0 && leftHand != topHand && rects[leftHand].top > 5) bottom = std::min(bottom, rects[leftHand].top - 4);
  // At least four Ms wide, so some text remains even when the top hand begins near the left edge.
  const int width = std::max(right - 5, metrics.horizontalAdvance("M") * 4);
  std::vector<QString> rows;
  for (int i = 0; i < 4; ++i) {
    const QStringList words = QString::fromStdString(m_Snap.m_SeatLines[i]).split(' ', Qt::SkipEmptyParts);
    // An empty seat line keeps its row, so the lines after it do not move up.
    if (words.isEmpty()) {
      rows.push_back(QString());
      continue;
    }
    QString row;
    for (const QString& word : words) {
      const QString longer = row.isEmpty() ? word : row + ' ' + word;
      // The first word of a row is taken whatever its width; if it is too wide, elidedText
      // shortens it when drawn.
      if (row.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
        row = longer;
        continue;
      }
      rows.push_back(row);
      row = word;
    }
    rows.push_back(row);
  }
  const int step = int(h * 1.25);
  int y = 5;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    QString rest;
    for (std::size_t j = k + 1; j < rows.size(); ++j)
      if (!rows[j].isEmpty()) rest += ' ' + rows[j];
    // True when the next row would pass the bottom and text is still waiting. With h 16, step 20
    // and bottom 60, the row at 5 has a successor ending at 41; the one at 25 would need 61, so it
    // is the last.
    const bool lastRoom = y + step + h > bottom && !rest.isEmpty();
    QString row = rows[k];
    // The waiting text joins this row before it is cut to the width, so the row is filled as far
    // as it goes and the ellipsis shows that more follows.
    if (lastRoom) row += rest + QChar(0x2026);
    row = metrics.elidedText(row, Qt::ElideRight, width);
    textAt(p, 5, y, row.toStdString());
    if (lastRoom) break;
    y += step;
  }
  p.restore();
}

