/*
 * Shows a notice while a long operation holds the interface thread. The constructor fixes the
 * size, so mCreate can work out the position before the box is visible, then shows and paints it.
 * mDestroy and Esc only hide it, so one object can be shown again.
 */
#include "frame/MessageWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QVBoxLayout>

#include "frame/MainFrame.h"

CMessageWindow::CMessageWindow(const std::string& text) : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
  setModal(false);
  m_Label = new QLabel(QString::fromStdString(text), this);
  m_Label->setObjectName("message1785");
  m_Label->setAlignment(Qt::AlignCenter);
  m_Label->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(m_Label);
  setStyleSheet("CMessageWindow { border: 1px solid #404040; background: palette(window); }");
  // 186 x 62 dialog units of an 8-point font.
  setFixedSize(280, 100);
}

CMessageWindow::~CMessageWindow() = default;

void CMessageWindow::mCreate(QWidget* parent) {
  QWidget* owner = parent ? parent : static_cast<QWidget*>(gpMainFrame);
  if (owner) {
    // Passing the present flags keeps this a top-level window; setParent without them would embed
    // it in the owner.
    setParent(owner, windowFlags());
    const QRect o = owner->frameGeometry();
    int x = o.left() + (o.width() - width()) / 2;
    const int y = o.top() + (o.height() - height()) / 2;
    // Only x changes: width 1000, panel 200 and box 280 give 260 plus the window's left.
    if (m_HavePlacement) x = TableX(m_WinSizeCx, m_PanelWidth, width(), m_WinPosX);
    move(x, y);
  }
  show();
  // The long operation runs right after without pumping messages: paint the text now.
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CMessageWindow::mDestroy() { hide(); }

void CMessageWindow::reject() { hide(); }
