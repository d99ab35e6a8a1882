#pragma once
// Two windows over the older, simpler form of a card's lead and signal agreements, kept beside
// the sheet's pages for that form: the signals chart window, which draws the old lead holdings
// with the chosen card in brackets (a click on a card chooses it) beside ten groups of old-style
// signal choices, and the "General Signals" page with its one "Computer Opponent" group. Both
// hold values of their own, copied to and from no card; nothing in the program opens them yet:
// each is made by its create function only.

#include <QDialog>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "profile/PairProfile.h"

class QButtonGroup;

class CSignalsChartWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kNotrumpLines = 30;
  static constexpr int kSuitLines = 31;
  static constexpr int kGroups = 10;

  CSignalsChartWindow(int side, QWidget* owner, bool readOnly = false);
  // The create function: side 0, no owner.
  static std::unique_ptr<CSignalsChartWindow> Create();

  std::vector<int> m_OldLeadsAgainstNotrump = std::vector<int>(kNotrumpLines, 0);
  std::vector<int> m_OldLeadsAgainstSuit = std::vector<int>(kSuitLines, 0);
  std::vector<int> m_OldSignals = std::vector<int>(kOldSignalChoicesCount, 0);

  // The line as drawn (the chosen symbol in brackets) and the cell of its character j, from the
  // last layout.
  QString mDrawnLine(bool notrump, int line) const;
  QRect mCell(bool notrump, int line, int j) const;
  // The radio group whose first control is `firstId`.
  QButtonGroup* mGroup(int firstId) const;
  void mRefresh();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  struct sColumn {
    std::vector<QString> texts;
    std::vector<std::vector<QRect>> cells;
  };
  void mLayout();
  std::vector<int>& mChoices(bool notrump) { return notrump ? m_OldLeadsAgainstNotrump : m_OldLeadsAgainstSuit; }
  const std::vector<int>& mChoices(bool notrump) const {
    return notrump ? m_OldLeadsAgainstNotrump : m_OldLeadsAgainstSuit;
  }

  bool m_bReadOnly;
  int m_Side;
  sColumn m_Notrump;
  sColumn m_Suit;
  std::vector<std::pair<int, QButtonGroup*>> m_Groups;
  int m_ColumnsWidth = 0;
};

class CGeneralSignalsPage : public QWidget {
  Q_OBJECT

 public:
  explicit CGeneralSignalsPage(QWidget* parent = nullptr);
  // The create function.
  static std::unique_ptr<CGeneralSignalsPage> Create();

  bool m_bReadOnly = false;
  sPairProfile m_WorkingProfile;
  QButtonGroup* mGroup() const { return m_Opponent; }

 protected:
  // The value goes to the buttons when the page shows and back when it is left.
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  QButtonGroup* m_Opponent;
};
