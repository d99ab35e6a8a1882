/*
 * Paints the lobby of an online peer session, turns clicks into the session's actions and words
 * the lines that say where the host can be reached. Painting and hit testing read the same kBoxes
 * table, so a box's index is also the number handed to the session for its enabled state and its
 * action. Nothing is kept here between calls: names, readiness and addresses are asked of the
 * session on each paint. HostAddressLines only builds texts with positions, and DrawHostAddresses
 * paints them with the font and pen the painter has at that moment.
 */
#include "widgets/OnlineLobby.h"

#include <QPainter>
#include <cstdio>

#include "document/OnlinePeerHook.h"

namespace {

// Indexes 0 to 3 are also seat numbers, so kBoxes, kLamps and kSeatNames must keep the same seat
// order.
const sPixelRect kBoxes[9] = {{220, 60, 380, 100},  {410, 200, 570, 240}, {220, 340, 380, 380},
                              {30, 200, 190, 240},  {634, 60, 734, 90},   {634, 100, 734, 130},
                              {634, 300, 754, 330}, {634, 340, 754, 370}, {634, 380, 754, 410}};
const sPixelRect kLamps[4] = {{390, 72, 405, 87}, {580, 212, 595, 227}, {390, 352, 405, 367}, {200, 212, 215, 227}};
const char* const kSeatNames[] = {"North", "East", "South", "West"};

QRect Rect(const sPixelRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// A box with a raised (enabled) or sunken (disabled) edge and its label.
void DrawBox(QPainter& p, const sPixelRect& r, bool enabled, const std::string& label, bool centred) {
  const QRect q = Rect(r);
  p.fillRect(q, QColor(220, 220, 220));
  const QColor light(255, 255, 255), dark(128, 128, 128), darker(64, 64, 64);
  // Light falls from the top left: white there and dark at the bottom right looks raised, the
  // reverse looks sunken.
  const QColor& topLeft = enabled ? light : dark;
  const QColor& bottomRight = enabled ? darker : light;
  p.setPen(topLeft);
  p.drawLine(q.left(), q.top(), q.right(), q.top());
  p.drawLine(q.left(), q.top(), q.left(), q.bottom());
  p.setPen(bottomRight);
  p.drawLine(q.left(), q.bottom(), q.right(), q.bottom());
  p.drawLine(q.right(), q.top(), q.right(), q.bottom());
  p.setPen(enabled ? QColor(0, 0, 0) : QColor(100, 100, 100));
  const int flags = Qt::TextSingleLine | Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft);
  p.drawText(q, flags, QString::fromStdString(label));
}

bool IsPrivate(const std::string& host) {
  return host.rfind("192.168", 0) == 0 || host.rfind("172.16.", 0) == 0 || host.rfind("10.", 0) == 0;
}

}  // namespace

sPixelRect OnlineLobbyBox(int box) { return box >= 0 && box < 9 ? kBoxes[box] : sPixelRect(); }
sPixelRect OnlineLobbyLamp(int seat) { return seat >= 0 && seat < 4 ? kLamps[seat] : sPixelRect(); }

void DrawOnlineLobby(QPainter& p, const COnlinePeerHook& s) {
  p.save();
  p.setBackgroundMode(Qt::TransparentMode);
  for (int i = 0; i < 4; ++i) {
    char label[96];
    std::snprintf(label, sizeof label, "Sit %s", kSeatNames[i]);
    // A taken seat shows its holder's name, a free one its invitation, such as "Sit East" for seat
    // 1. The enabled state is asked separately from the text.
    DrawBox(p, kBoxes[i], s.mIsButtonEnabled(i), s.mSeatHolder(i) != 0 ? s.mGetPlayerName(i) : label, true);
  }
  DrawBox(p, kBoxes[4], s.mIsButtonEnabled(4), "  Not Ready", false);
  DrawBox(p, kBoxes[5], s.mIsButtonEnabled(5), "  Ready", false);
  p.setRenderHint(QPainter::Antialiasing);
  // The legend uses the colours of the seat lamps below: white for not ready, black for ready. The
  // pen is set again because DrawBox leaves it in its label's colour, which is grey for a disabled
  // box.
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawEllipse(QRect(612, 67, 15, 15));
  p.setBrush(Qt::black);
  p.drawEllipse(QRect(612, 107, 15, 15));
  DrawBox(p, kBoxes[6], s.mIsButtonEnabled(6), "Start Game", true);
  DrawBox(p, kBoxes[7], s.mIsButtonEnabled(7), "Leave Table", true);
  p.setRenderHint(QPainter::Antialiasing);
  for (int seat = 0; seat < 4; ++seat) {
    p.setPen(Qt::black);
    p.setBrush(s.mIsReady(seat) ? Qt::black : Qt::white);
    p.drawEllipse(Rect(kLamps[seat]));
  }
  p.setPen(Qt::black);
  DrawHostAddresses(p, s);
  p.restore();
}

bool OnlineLobbyClick(COnlinePeerHook& s, int x, int y) {
  for (int i = 0; i < 9; ++i) {
    const sPixelRect& r = kBoxes[i];
    // Right and bottom are exclusive: box 0 takes x from 220 to 379. The boxes do not overlap, so
    // the search can end at the box that holds the point, even when it is disabled.
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
    if (!s.mIsButtonEnabled(i)) return false;
    s.mOnLobbyButton(i);
    return true;
  }
  return false;
}

std::vector<sLobbyText> HostAddressLines(const COnlinePeerHook& s) {
  const std::string session = "Session name:  " + s.mGetSessionName();
  // The addresses tell others where to reach the host: a program that joined hosts nothing.
  if (!s.mIsHost()) return {{session, 240, 20}};
  const auto addresses = s.mHostAddresses();
  std::string line = "Hosting";
  // One-based position of the last private address, as the text shows it after "IP#"; 0 means none
  // was found.
  int lastPrivate = 0;
  if (!addresses.empty()) {
    line += " via TCP/IP";
    for (size_t i = 0; i < addresses.size(); ++i) {
      line += i == 0 ? " at " : ", ";
      line += "IP:" + addresses[i].first + " port:" + std::to_string(addresses[i].second);
      if (IsPrivate(addresses[i].first)) lastPrivate = static_cast<int>(i) + 1;
    }
  }
  line += "  ";
  if (addresses.size() == 1 && lastPrivate != 0) {
    return {{line + "You appear to be behind a router and have a local IP address only.", 10, 5},
            {"You can only host for computers in your home or office.  People from outside will be unable to "
             "connect to you,",
             10, 20},
            {"unless you manually configure your router to route outside trafic to your computer.", 10, 35},
            {session, 200, 410}};
  }
  if (addresses.size() > 1 && lastPrivate != 0) {
    char second[160];
    // With a public address first and a private one second, lastPrivate is 2, so the text names
    // IP#2 for home or office and IP#1 for outside. With the private one first, the numbers swap.
    std::snprintf(second, sizeof second,
                  "Please use IP#%d to host for computers in your home or office, and IP#%d for people from outside.",
                  lastPrivate, lastPrivate == 1 ? 2 : 1);
    return {{line + "You appear to be behind a router.", 10, 5}, {second, 10, 20}, {session, 240, 35}};
  }
  // Reached without any private address, or with no address at all, when the line is just
  // "Hosting" and two spaces.
  return {{line, 10, 5}, {session, 240, 20}};
}

void DrawHostAddresses(QPainter& p, const COnlinePeerHook& s) {
  // m_Y is the top of the text but drawText takes the baseline, so the ascent is added: with an
  // ascent of 12, a y of 5 is drawn at 17.
  const QFontMetrics m(p.font());
  for (const sLobbyText& t : HostAddressLines(s))
    p.drawText(t.m_X, t.m_Y + m.ascent(), QString::fromStdString(t.m_Text));
}
