/*
 * Paints the opening screen or the card table and turns mouse clicks into callbacks. A paint runs
 * through mRender, which fetches a snapshot, asks for the screen state and draws into an image
 * that paintEvent copies to the window. Redraw requests set a flag that the timer turns into an
 * update. The callbacks may be empty, and without m_ScreenState the view behaves as the opening
 * screen.
 */
#include "app/TavikView.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>

#include "app/TextOf.h"
#include "platform/Folders.h"

CTavikView* gpTavikView = nullptr;

namespace {

sTableLook initialLook() {
  sTableLook look;
  look.m_ProgramFolder = ProgramDataFolder();
  return look;
}

}  // namespace

// m_Look must be declared before m_Graphics in the class, since the graphics object is constructed
// from it.
CTavikView::CTavikView(QWidget* parent) : QWidget(parent), m_Look(initialLook()), m_Graphics(m_Look) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 200);
  m_RepaintTimer = startTimer(50);
  gpTavikView = this;
}

CTavikView::~CTavikView() {
  // A view created later may have taken over the pointer, and that one must stay registered.
  if (gpTavikView == this) gpTavikView = nullptr;
}

int CTavikView::CommandOfZone(int zone) {
  // Indexed by zone. Zone 17 holds 0, meaning no command, because mOpeningClick opens a page for
  // it instead.
  static const int kCommands[18] = {32771, 32774, 32827, 32819, 32830, 32823, 32831, 32813, 32889,
                                    32890, 32891, 32869, 32870, 32871, 32838, 32838, 32837, 0};
  return zone >= 0 && zone < 18 ? kCommands[zone] : 0;
}

int CTavikView::GameModeOfZone(int zone) {
  // Zone 1 gives -1, so a click there posts its command but leaves m_GameMode as it was.
  static const int kModes[8] = {3, -1, 2, 1, 8, 7, 6, 5};
  return zone >= 0 && zone < 8 ? kModes[zone] : -1;
}

void CTavikView::mRefreshSnapshot() {
  sTableSnapshot s;
  // A callback that fails may have filled part of s, so it is reset to an empty snapshot.
  if (!m_TakeSnapshot || !m_TakeSnapshot(s)) s = sTableSnapshot{};
  m_Graphics.mSetSnapshot(s);
}

QImage CTavikView::mRender() {
  mRefreshSnapshot();
  const sPixelRect c = m_Look.m_ClientRect;
  // A zero width or height would make a null image that cannot be painted on, hence at least 1 x
  // 1.
  QImage back(std::max(1, c.width()), std::max(1, c.height()), QImage::Format_RGB32);
  QPainter p(&back);
  p.setRenderHint(QPainter::TextAntialiasing);
  const int screen = m_ScreenState ? m_ScreenState() : 0;
  if (screen < 2) {
    if (m_SetTitle) m_SetTitle("Vivaze Tavik 29");
    back.fill(Qt::black);
    m_Graphics.mDrawScreen(p);
    return back;
  }
  if (m_SetTitle) m_SetTitle(TextOf(8027 + m_Look.m_GameMode, "Vivaze Tavik 29"));
  back.fill(QColor::fromRgb(m_Look.m_TableColor));
  const sTableSnapshot& snap = m_Graphics.mSnapshot();
  const sPixelRect saved = m_Look.m_ClientRect;
  // Online, the lowest 80 pixels are kept out of the table drawing. The full rectangle is put back
  // before returning, otherwise every paint would shrink it further.
  if (m_Look.m_Online) m_Look.m_ClientRect.bottom -= 80;
  if (m_Look.m_ShowStoredDeal) m_Graphics.mDrawHands(p, 2);
  const int state = snap.m_State;
  if (state != 0) {
    m_Graphics.mDrawInfoPanel(p);
    m_Graphics.mDrawSeatNames(p);
    // State 8 with the trick still shown is drawn like the states below it: hands in mode 1 plus
    // the trick. Once the trick is gone, state 8 uses mode 0, as state 11 does.
    if (state < 8 || (state == 8 && m_Look.m_TrickShown))
      m_Graphics.mDrawHands(p, 1);
    else if (state == 8 || state == 11)
      m_Graphics.mDrawHands(p, 0);
    if (state == 7 || (state == 8 && m_Look.m_TrickShown)) m_Graphics.mDrawTrick(p);
    if ((state == 6 || state == 7) && !m_Look.m_ADoNotDisplayArrow) m_Graphics.mDrawTurnArrow(p);
  }
  m_Look.m_ClientRect = saved;
  return back;
}

void CTavikView::paintEvent(QPaintEvent*) {
  if (m_Resizing) return;
  const QImage back = mRender();
  QPainter p(this);
  p.drawImage(0, 0, back);
}

void CTavikView::mLayoutFor(int w, int h) {
  m_Resizing = true;
  m_Look.m_ClientRect = sPixelRect{0, 0, w, h};
  m_Graphics.mComputeLayout(w, h);
  m_Resizing = false;
}

void CTavikView::resizeEvent(QResizeEvent*) { mLayoutFor(width(), height()); }

int CTavikView::mOpeningClick(int x, int y) {
  const int zone = m_Graphics.mFindScreenZone(x, y);
  if (zone < 0) return -1;
  const int mode = GameModeOfZone(zone);
  // Stored before the command is posted, so its handler finds the new mode.
  if (mode >= 0) m_GameMode = mode;
  if (zone == 17) {
    if (m_OpenProgramPage) m_OpenProgramPage("html\\tourn.html");
  } else if (const int command = CommandOfZone(zone); command && m_PostCommand) {
    m_PostCommand(command);
  }
  if (zone <= 7) update();
  return zone;
}

bool CTavikView::mCardAtPoint(int x, int y, sCard& out) {
  // The cards may have changed since the last paint, so the hit test works on a fresh snapshot.
  mRefreshSnapshot();
  return m_Graphics.mHitTestCard(x, y, out);
}

void CTavikView::mousePressEvent(QMouseEvent* e) {
  const int x = int(e->position().x()), y = int(e->position().y());
  const int screen = m_ScreenState ? m_ScreenState() : 0;
  if (screen < 2) {
    mOpeningClick(x, y);
  } else if (screen == 3 && m_TableClick) {
    m_TableClick(x, y);
  }
}

void CTavikView::timerEvent(QTimerEvent* e) {
  if (e->timerId() != m_RepaintTimer) return;
  if (!m_RedrawRequested) return;
  m_RedrawRequested = false;
  // The flag is cleared first, so ten requests within one 50 ms tick cost one repaint.
  update();
}
