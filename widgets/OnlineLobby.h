#pragma once
// The online lobby the view paints in place of the table while a peer session is in its lobby:
// four seat boxes with their lamps, Ready and Not Ready with a two-lamp legend, Start Game and
// Leave Table, and the address line that tells the host where the session can be reached. The
// boxes are fixed rectangles; which box is enabled and what a click does are the session's.

#include <string>
#include <vector>

#include "widgets/TableLook.h"

class COnlinePeerHook;
class QPainter;

// Box 0..8 (the seats North, East, South, West, "  Not Ready", "  Ready", "Start Game",
// "Leave Table", and a box that is clickable but not painted); the lamp of seat 0..3.
sPixelRect OnlineLobbyBox(int box);
sPixelRect OnlineLobbyLamp(int seat);

void DrawOnlineLobby(QPainter& p, const COnlinePeerHook& session);
// The first enabled box under the point runs its action: true; a disabled box or none: false.
bool OnlineLobbyClick(COnlinePeerHook& session, int x, int y);

// The address line's texts and where they go (x, y), from the session's own address list.
struct sLobbyText {
  std::string m_Text;
  int m_X = 10, m_Y = 5;
};
std::vector<sLobbyText> HostAddressLines(const COnlinePeerHook& session);
void DrawHostAddresses(QPainter& p, const COnlinePeerHook& session);
