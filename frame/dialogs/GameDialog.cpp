/*
 * Keeps a map from control numbers to widgets, through which labels, buttons, edits and combo
 * boxes are read and changed. A control has to pass through mRegister, directly or by mAddButton
 * and mAddLabel, before its number means anything; for an unknown number the accessors return
 * null, empty or false and the setters do nothing. The first show event runs the set-up, which may
 * already rely on the dialog's size.
 */
#include "frame/dialogs/GameDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "document/GuiData.h"
#include "document/TextOf.h"
#include "frame/MainFrame.h"
#include "frame/MessageWindow.h"

QString DialogText(unsigned id, const char* fallback) { return QString::fromStdString(TextOf(id, fallback)); }

CGameDialog::CGameDialog(QWidget* parent, const QString& title) : QDialog(parent) {
  setWindowTitle(title);
  setModal(true);
  // A dialog of a deal has no help button and keeps its size.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

CGameDialog::~CGameDialog() = default;

void CGameDialog::showEvent(QShowEvent* e) {
  if (!m_Initialised) {
    // Set before mInitDialog runs, so a show event raised during the set-up cannot start it again.
    m_Initialised = true;
    // Sized first, so that an mInitDialog calling mPlaceOverTable centres the dialog by its
    // laid-out size.
    adjustSize();
    mInitDialog();
  }
  QDialog::showEvent(e);
}

void CGameDialog::mRegister(int id, QWidget* w) {
  w->setObjectName(QString::number(id));
  // Registering a number twice leaves the later widget in the map; the earlier one can no longer
  // be reached by it.
  m_Controls[id] = w;
}

QPushButton* CGameDialog::mAddButton(int id, const QString& text) {
  auto* b = new QPushButton(text, this);
  // Qt makes buttons in a dialog auto-default, and Enter would then press one of them unasked.
  b->setAutoDefault(false);
  mRegister(id, b);
  return b;
}

QLabel* CGameDialog::mAddLabel(int id, const QString& text) {
  auto* l = new QLabel(text, this);
  mRegister(id, l);
  return l;
}

QWidget* CGameDialog::mControl(int id) const {
  auto it = m_Controls.find(id);
  return it == m_Controls.end() ? nullptr : it->second;
}

QAbstractButton* CGameDialog::mButton(int id) const { return qobject_cast<QAbstractButton*>(mControl(id)); }

QString CGameDialog::mText(int id) const {
  QWidget* w = mControl(id);
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  return QString();
}

void CGameDialog::mSetText(int id, const QString& text) {
  QWidget* w = mControl(id);
  if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
}

void CGameDialog::mEnable(int id, bool enabled) {
  if (QWidget* w = mControl(id)) w->setEnabled(enabled);
}

bool CGameDialog::mIsEnabled(int id) const {
  QWidget* w = mControl(id);
  return w && w->isEnabled();
}

void CGameDialog::mClick(int id) {
  // Qt ignores click() on a disabled button, so this obeys mEnable as a mouse click does.
  if (QAbstractButton* b = mButton(id)) b->click();
}

void CGameDialog::mPostToFrame(int command) {
  if (m_PostToFrame)
    m_PostToFrame(command);
  else if (gpMainFrame)
    gpMainFrame->mPostCommand(command);
}

void CGameDialog::mPlaceOverTable(const sGuiData& gui) {
  QWidget* owner = parentWidget() ? parentWidget()->window() : static_cast<QWidget*>(gpMainFrame);
  QRect area;
  if (owner) {
    area = owner->frameGeometry();
  } else if (const QScreen* s = QGuiApplication::primaryScreen()) {
    area = s->availableGeometry();
  }
  const QSize size = frameGeometry().size().isValid() ? frameGeometry().size() : sizeHint();
  const int y = area.top() + (area.height() - size.height()) / 2;
  int winX = gui.m_WinPos_x, winCx = gui.m_WinSize_cx;
  if (gpMainFrame) {
    winX = gpMainFrame->frameGeometry().left();
    winCx = gpMainFrame->frameGeometry().width();
  }
  int x = area.left() + (area.width() - size.width()) / 2;
  // With no main frame and a stored width of 0, x stays centred on the area.
  if (winCx > 0) x = CMessageWindow::TableX(winCx, gui.m_TableTextColWidth, size.width(), winX);
  move(x, y);
}
