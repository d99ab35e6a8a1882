#pragma once
// The three lead pages of the "Signals" sheet: "Leads Against a Suit" and the two "Leads Against
// NT" pages. Each draws some of the card's nine chosen-lead tables as columns of holding
// patterns under a heading per table, the chosen card or cards of each pattern underlined. A
// left click on a card symbol makes it the one card led from that pattern; a right click adds it
// to the chosen cards or takes it away (the last one stays). The check boxes beside the grid turn
// a lead convention on for the whole card; each shows checked and greyed while the tables
// satisfy its convention, and comes back by itself as soon as they no longer do.
//
// The pages work on the sheet's working copy of the card and keep nothing of it between two
// paints: the texts and the cells of the card symbols are rebuilt from the card at every paint.

#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

struct sPairProfile;
class QCheckBox;

// One chosen-lead table on a page: its heading and where it stands. The heading is drawn at
// row `headingRow` of column `column`; the patterns follow one a row, a column holding rows 1 to
// 19, and go on at row 1 of the next column.
struct sLeadBlock {
  const char* heading;
  int table;  // eChosenLeadTable
  int column;
  int headingRow;
};

// A lead-convention box: the card's test and its setter.
struct sLeadBox {
  int id;
  const char* text;
  bool (sPairProfile::*test)() const;
  void (sPairProfile::*turnOn)();
  bool leadStyle;  // one of the lead-style boxes, grouped under `sLeadPageDef::styleBox`
};

struct sLeadPageDef {
  const char* title;
  std::vector<sLeadBlock> blocks;  // in drawing order
  std::vector<int> scanOrder;      // block indices in the order the mouse tests them
  std::vector<sLeadBox> boxes;     // in the order they are brought up to date
  const char* styleBox;            // caption of the box round the lead-style boxes
};

// The pages of the sheet, in its order.
const sLeadPageDef& SuitLeadsPage();
const sLeadPageDef& NotrumpLeadsPage();
const sLeadPageDef& NotrumpOtherLeadsPage();

// A pattern as the page writes it: each character in the language of the game (1 French,
// 2 German, 3 Dutch: the letters of the honours), one space between each two.
std::string LocalisedPatternText(const std::string& pattern, int language);
// The 13 flags of a chosen-lead value: flag k for bit 12 - k.
std::vector<bool> OrdinalBitmapToFlags(int value);

class CLeadsPage : public QWidget {
  Q_OBJECT

 public:
  CLeadsPage(sPairProfile& working, bool readOnly, int language, const sLeadPageDef& def, QWidget* parent = nullptr);
  const QString& mTitle() const { return m_Title; }
  QCheckBox* mBox(int id) const;
  // The cell of card symbol `symbol` of pattern `pattern` of block `block`, as the last layout
  // placed it (an empty rectangle for none).
  QRect mCell(int block, int pattern, int symbol) const;
  // The text the page shows for the pattern.
  QString mShownText(int block, int pattern) const;
  // Where the heading of a block is drawn.
  QPoint mHeadingAt(int block) const;
  // Lays the grid out again and brings the boxes up to date (also done by every paint).
  void mRefresh();
  int mRowStep() const { return m_RowStep; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  struct sRow {
    QString text;
    std::vector<QRect> cells;  // one per character of the text
    QPoint at;
  };
  int& mEntry(int block, int pattern) const;
  int mPatternCount(int block) const;
  void mLayout();
  void mSyncBoxes();
  void mClicked(QPoint at, bool right);

  sPairProfile& m_Working;
  bool m_ReadOnly;
  int m_Language;
  sLeadPageDef m_Def;
  QString m_Title;
  int m_RowStep = 25;
  std::vector<std::vector<sRow>> m_Rows;  // [block][pattern]
  std::vector<QPoint> m_Headings;
  std::vector<QCheckBox*> m_Boxes;
  bool m_Syncing = false;
};
