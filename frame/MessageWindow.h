#pragma once
// The wait notice: a small box with a thin border, no caption and one centred text, shown while
// the program does something that takes a moment on the interface thread. It takes no input;
// Esc closes it.

#include <QDialog>
#include <QLabel>
#include <string>

class CMessageWindow : public QDialog {
  Q_OBJECT

 public:
  explicit CMessageWindow(const std::string& text);
  ~CMessageWindow() override;

  // Creates the window over the parent (the main window when none is given). With the table's
  // placement values it stands centred over the card table, left of the panel.
  void mCreate(QWidget* parent);
  void mDestroy();
  // Table placement: window left x and width, and the panel width (all from the display
  // settings); unset, the window is only centred on its parent.
  void mSetTablePlacement(int winPosX, int winSizeCx, int panelWidth) {
    m_WinPosX = winPosX;
    m_WinSizeCx = winSizeCx;
    m_PanelWidth = panelWidth;
    m_HavePlacement = true;
  }
  std::string mText() const { return m_Label->text().toStdString(); }

  // x of a box w wide over the card table.
  static int TableX(int winSizeCx, int panelWidth, int w, int winPosX) {
    return (winSizeCx - panelWidth - w) / 2 + winPosX;
  }

 protected:
  void reject() override;

 private:
  QLabel* m_Label;
  bool m_HavePlacement = false;
  int m_WinPosX = 0, m_WinSizeCx = 0, m_PanelWidth = 0;
};
