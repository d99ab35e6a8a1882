/*
 * Fills one table from a tournament record in either of two views, the last board's results or the
 * running totals, and closes with a code for the button pressed. The record is held by reference,
 * and mFill rebuilds the rows from it whenever the view or the guess setting changes. In the board
 * view a click on a score leads through mShowPossibleContracts to a balloon, once the
 * vulnerability has been set. The free functions format points, list contracts and work out shared
 * ranks.
 */
#include "widgets/TournamentBoardScoreDlg.h"

#include <QBrush>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "document/CallTexts.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "table/PossibleContracts.h"
#include "tournament/TournamentInfo.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Matchpoints are kept in halves.
QString pointsText(int kind, int points) {
  // A stored 25 shows as 12.5 matchpoints; for other scoring kinds the number is shown as stored.
  return kind == TOURN_MATCHPOINTS ? QString::number(points * 0.5, 'f', 1) : QString::number(points);
}

}  // namespace

QString PossibleContractsText(int score, bool nsVulnerable, bool ewVulnerable) {
  std::vector<sPossibleContract> results;
  try {
    results = CRawScore::mListPossibleContracts(score, nsVulnerable, ewVulnerable);
  } catch (const std::out_of_range&) {
    return QString();  // beyond every result
  }
  std::string text;
  for (const sPossibleContract& r : results) {
    std::string line;
    if (r.made) {
      line = ContractTextByPair(r.contract, r.declaringSide, r.doubled);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      line += ResultText(r.contract, r.tricks);
    } else {
      // The singular has a text of its own, and an undoubled result gets no word after the count.
      line = r.undertricks == 1 ? TextOf(7356, "1 Undertrick")
                                : FormatText(TextOf(7346, "%d Undertricks"), std::to_string(r.undertricks));
      if (r.doubled == 1) line += " " + TextOf(8051, "Doubled");
      if (r.doubled == 2) line += " " + TextOf(8052, "Redoubled");
    }
    text += line + "\n";
  }
  return QString::fromStdString(text);
}

// Only the value just before is compared, so equal values must stand together: 9, 9, 4 gives 1, 1,
// 3, but 9, 4, 9 gives 1, 2, 3.
std::vector<int> TiedRanks(const std::vector<int>& values) {
  std::vector<int> ranks(values.size(), 0);
  for (size_t i = 0; i < values.size(); ++i)
    ranks[i] = (i > 0 && values[i] == values[i - 1]) ? ranks[i - 1] : static_cast<int>(i) + 1;
  return ranks;
}

CTournamentBoardScoreDlg::CTournamentBoardScoreDlg(const sTournamentInfo& shown, bool cumulative, bool noReplay,
                                                   const QString& playerContract, QWidget* parent)
    : QDialog(parent), m_Info(shown), m_Cumulative(cumulative), m_PlayerContract(playerContract) {
  setWindowTitle("ACBL Score");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  m_Heading = new QLabel(this);
  // The board number stays as it is when the view changes; only the heading beside it is
  // rewritten.
  m_Board = new QLabel(QString::number(m_Info.m_nBoardsPlayed), this);
  top->addWidget(m_Heading);
  top->addWidget(m_Board);
  top->addStretch();
  layout->addLayout(top);
  m_Table = new QTreeWidget(this);
  m_Table->setRootIsDecorated(false);
  m_Table->setSelectionMode(QAbstractItemView::NoSelection);
  layout->addWidget(m_Table);
  layout->addWidget(new QLabel(q(m_Info.m_strHumanPairName) + "'s scores are displayed in red.", this));
  m_GuessBox = new QCheckBox("Display guessed contracts on the other tables", this);
  m_GuessBox->setEnabled(false);
  layout->addWidget(m_GuessBox);
  connect(m_GuessBox, &QCheckBox::toggled, this, [this](bool on) {
    if (m_StoreGuessing) m_StoreGuessing(on);
    mFill();
  });
  auto* buttons = new QHBoxLayout;
  m_Ok = new QPushButton("&OK", this);
  m_Exit = new QPushButton("E&xit", this);
  m_Replay = new QPushButton("&Replay Board", this);
  m_Toggle = new QPushButton(this);
  m_Print = new QPushButton("&Print", this);
  for (QPushButton* b : {m_Ok, m_Exit, m_Replay, m_Toggle, m_Print}) buttons->addWidget(b);
  connect(m_Print, &QPushButton::clicked, this, [this] { mPrint(); });
  layout->addLayout(buttons);
  connect(m_Ok, &QPushButton::clicked, this, [this] { done(kOk); });
  connect(m_Exit, &QPushButton::clicked, this, [this] { done(kExit); });
  connect(m_Replay, &QPushButton::clicked, this, [this] { done(kReplayBoard); });
  connect(m_Toggle, &QPushButton::clicked, this, [this] { mToggleView(); });
  // The states of these buttons are settled here once and do not follow a later change of view; a
  // dialog opened in the cumulative view keeps OK even after the last board.
  m_Replay->setEnabled(!noReplay);
  // In the cumulative view it was opened in, there is no board to go back to.
  m_Toggle->setEnabled(!m_Cumulative);
  // After the last board only Exit and Replay Board close it.
  if (!m_Cumulative && m_Info.mIsFinished()) m_Ok->setEnabled(false);
  // A click on a score of the board view lists the results that give it.
  connect(m_Table, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
    if (!m_Cumulative && item && column == kScoreColumn) mShowPossibleContracts(m_Table->indexOfTopLevelItem(item));
  });
  // Comes after all widgets are made, since mFill writes to the heading, the table and the toggle
  // button and reads the guess box.
  mFill();
  resize(460, 380);
}

void CTournamentBoardScoreDlg::mSetVulnerability(bool nsVulnerable, bool ewVulnerable) {
  m_HaveVulnerability = true;
  m_Vulnerable[0] = nsVulnerable;
  m_Vulnerable[1] = ewVulnerable;
}

void CTournamentBoardScoreDlg::mShowPossibleContracts(int row) {
  if (m_Cumulative || !m_HaveVulnerability || row < 0 || row >= m_Table->topLevelItemCount()) return;
  QTreeWidgetItem* item = m_Table->topLevelItem(row);
  // The score is read back from the cell, where mFill wrote it as a plain number.
  const QString text = PossibleContractsText(item->text(kScoreColumn).toInt(), m_Vulnerable[0], m_Vulnerable[1]);
  if (!m_Balloon) {
    // A small window of its own at the cell, over the dialog, closing after ten seconds or at
    // the next click.
    m_Balloon = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    m_Balloon->setObjectName("PossibleContractsBalloon");
    m_Balloon->setTextFormat(Qt::RichText);
    m_Balloon->setStyleSheet("QLabel { background: #ffffe1; color: black; border: 1px solid #404040; padding: 4px; }");
    m_BalloonTimer = new QTimer(this);
    m_BalloonTimer->setSingleShot(true);
    connect(m_BalloonTimer, &QTimer::timeout, m_Balloon, &QWidget::hide);
  }
  // Escaping comes before the line feeds become breaks, or the breaks would show up as text.
  // Trimming drops the last line feed, which would add an empty line.
  const QString lines = text.isEmpty() ? QString("-") : text.trimmed().toHtmlEscaped().replace("\n", "<br>");
  m_Balloon->setText(QString("<b>%1</b><br>%2").arg(QString::fromStdString(TextOf(3081, "Possible Contracts")), lines));
  m_Balloon->adjustSize();
  // The row's rectangle and the header's section position are both relative to the viewport; they
  // are mapped to the screen because the balloon is a window of its own.
  const QRect cell = m_Table->visualItemRect(item);
  const int x = m_Table->header()->sectionViewportPosition(kScoreColumn);
  m_Balloon->move(m_Table->viewport()->mapToGlobal(QPoint(x, cell.bottom() + 1)));
  m_Balloon->show();
  m_Balloon->raise();
  // Starting a running timer restarts it, so another click gives the balloon its full ten seconds
  // again.
  m_BalloonTimer->start(10000);
}

QPushButton* CTournamentBoardScoreDlg::mButton(int id) const {
  switch (id) {
    case kOk: return m_Ok;
    case kExit: return m_Exit;
    case kReplayBoard: return m_Replay;
    case kToggle: return m_Toggle;
    case kPrint: return m_Print;
    default: return nullptr;
  }
}

void CTournamentBoardScoreDlg::mSetGuessing(bool ticked, std::function<QString(int)> guess,
                                             std::function<void(bool)> store) {
  m_Guess = std::move(guess);
  // With no store in place, the signal from setChecked does not write the setting back as if the
  // user had changed it.
  m_StoreGuessing = nullptr;
  m_GuessBox->setEnabled(static_cast<bool>(m_Guess));
  m_GuessBox->setChecked(ticked);
  m_StoreGuessing = std::move(store);
  // Needed even when the tick stays the same, as no toggled signal then refills the table with the
  // new guess.
  mFill();
}

void CTournamentBoardScoreDlg::mPrint() {
  // The dialog stays open while it prints.
  PrintWindowImage(grab().toImage(), m_PrintDialog, m_Messages, this);
}

void CTournamentBoardScoreDlg::mToggleView() {
  m_Cumulative = !m_Cumulative;
  mFill();
}

void CTournamentBoardScoreDlg::mFill() {
  const sTournamentInfo& r = m_Info;
  const bool finished = r.mIsFinished();
  const int kind = r.m_nScoringKind;
  const QString points = kind == TOURN_MATCHPOINTS ? "MPs" : "IMPs";
  // This deletes the old row items, so no pointer to a row may be kept across a call of mFill.
  m_Table->clear();
  const QBrush red(QColor(255, 0, 0));
  if (!m_Cumulative) {
    m_Heading->setText(finished ? "LAST BOARD SCORES:" : "Scores For Board:");
    m_Toggle->setText("&Cumulative");
    m_Table->setHeaderLabels({"", "Rank", "N-S", "Contract", "Score", points});
    // The entries are ranked highest first by their North-South score, which orders the points too.
    const auto& scores = r.m_aBoardEntries;
    const auto& pts = r.m_aBoardScores;
    std::vector<int> values;
    for (const auto& p : pts) values.push_back(p.m_nScore);
    const std::vector<int> ranks = TiedRanks(values);
    // Entry i of one list goes with entry i of the other; the loop ends with the shorter of them.
    for (size_t i = 0; i < pts.size() && i < scores.size(); ++i) {
      const bool mine = pts[i].m_nPair == r.m_nHumanPair;
      QString contract = mine ? m_PlayerContract : QString();
      if (!mine && m_Guess && m_GuessBox->isChecked()) {
        const int score = scores[i].m_nScore;
        auto known = m_Guessed.find(score);
        // Pairs with the same score share one guess, and an empty answer is kept too, so it is not
        // asked for again.
        if (known == m_Guessed.end()) known = m_Guessed.emplace(score, m_Guess(score).trimmed()).first;
        contract = known->second;
      }
      auto* item = new QTreeWidgetItem(
          {mine ? "-->" : "", QString::number(ranks[i]), QString::number(pts[i].m_nPair),
           contract, QString::number(scores[i].m_nScore),
           r.m_bNoDatum ? QString("-") : pointsText(kind, pts[i].m_nScore)});
      if (mine)
        for (int c = 0; c < 6; ++c) item->setForeground(c, red);
      m_Table->addTopLevelItem(item);
    }
  } else {
    m_Heading->setText(finished ? "FINAL CUMULATIVE SCORES:" : "Cumulative After Board:");
    m_Toggle->setText("&Board");
    QStringList headings = {"", "A", "B", "C", "N-S", kind == TOURN_MATCHPOINTS ? "MPs" : "IMPs"};
    if (kind == TOURN_MATCHPOINTS) headings << "%";
    m_Table->setHeaderLabels(headings);
    const std::vector<sPairScore> totals = r.mGetStandings();
    // Each stratum ranks its own pairs: B counts the pairs of strata 1 and 2, C those of 2.
    int count[3] = {0, 0, 0}, last[3] = {0, 0, 0}, rank[3] = {0, 0, 0};
    for (const sPairScore& s : totals) {
      const size_t p = static_cast<size_t>(s.m_nPair);
      // A pair number outside the group list counts as group 0 and is ranked in A only; a negative
      // one becomes a huge size_t and fails the same test.
      const int group = p < r.m_aPairGroup.size() ? r.m_aPairGroup[p] : 0;
      QString ranks[3];
      // For totals 50, 48, 48, 40 with groups 0, 2, 1, 2, column A reads 1, 2, 2, 4, column B
      // blank, 1, 1, 3 and column C blank, 1, blank, 2. Equal totals must come one after the other
      // to share a rank.
      for (int g = 0; g < 3; ++g) {
        if (group < g) continue;
        ++count[g];
        // The test for the first pair matters when its score is 0: that equals the starting value
        // of last, and the rank would stay 0.
        if (count[g] == 1 || s.m_nScore != last[g]) rank[g] = count[g];
        last[g] = s.m_nScore;
        ranks[g] = QString::number(rank[g]);
      }
      const bool mine = s.m_nPair == r.m_nHumanPair;
      QStringList row = {mine ? "-->" : "", ranks[0], ranks[1], ranks[2], QString::number(s.m_nPair),
                         pointsText(kind, s.m_nScore)};
      // The seventh cell goes with the % heading, which is added above under the same condition.
      if (kind == TOURN_MATCHPOINTS) {
        // No percentage before the first board, nor for a session without results.
        double percent = 0;
        row << (r.mGetPercentage(s.m_nScore, percent) ? QString::number(percent, 'f', 0) : QString("-"));
      }
      auto* item = new QTreeWidgetItem(row);
      if (mine)
        for (int c = 0; c < row.size(); ++c) item->setForeground(c, red);
      m_Table->addTopLevelItem(item);
    }
  }
  m_Table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}
