#pragma once
// The table window: the opening screen and the card table, painted into an off-screen picture
// that is copied to the window in one go. The view asks its owner for a fresh table snapshot
// before every paint and hit test; everything it draws comes from that copy.

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "app/TableGraphics.h"

class CTavikView : public QWidget {
  Q_OBJECT

 public:
  explicit CTavikView(QWidget* parent = nullptr);
  ~CTavikView() override;

  // Hooks filled by the layers above (the frame and the document).
  std::function<bool(sTableSnapshot&)> m_TakeSnapshot;        // false: no table
  std::function<int()> m_ScreenState;                         // the game settings' screen state
  std::function<void(const std::string&)> m_SetTitle;         // the main window's title
  std::function<void(int command)> m_PostCommand;             // posted to the main frame
  std::function<void(const std::string&)> m_OpenProgramPage;  // a page of the program folder
  std::function<void(int x, int y)> m_TableClick;             // a click on the table screen

  sTableLook& mLook() { return m_Look; }
  CTableGraphics& mGraphics() { return m_Graphics; }

  // The layout for a client area of w x h, as a resize does it.
  void mLayoutFor(int w, int h);
  // Renders the whole client area as the next paint would show it.
  QImage mRender();
  // A repaint request; the 50 ms timer turns requests into at most one repaint.
  void mRequestFullRedraw() { m_RedrawRequested = true; }
  bool mCardAtPoint(int x, int y, sCard& out);
  // The opening screen's zone under a point and the command it posts, as a click would.
  int mOpeningClick(int x, int y);

  static int CommandOfZone(int zone);
  static int GameModeOfZone(int zone);  // -1: unchanged

  int m_GameMode = 0;  // set by an opening-screen click before its command is posted

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void timerEvent(QTimerEvent*) override;

 private:
  void mRefreshSnapshot();

  sTableLook m_Look;
  CTableGraphics m_Graphics;
  bool m_Resizing = false;
  bool m_RedrawRequested = false;
  int m_RepaintTimer = 0;
};

// The global view, set when the view is shown the first time.
extern CTavikView* gpTavikView;
