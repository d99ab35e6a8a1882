#include "widgets/TournamentBoardScoreDlg.h"

#include <QBrush>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "tournament/TournamentInfo.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Matchpoints are kept in halves.
QString pointsText(int kind, int points) {
  return kind == TOURN_MATCHPOINTS ? QString::number(points * 0.5, 'f', 1) : QString::number(points);
}

}  // namespace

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
  m_Replay->setEnabled(!noReplay);
  // In the cumulative view it was opened in, there is no board to go back to.
  m_Toggle->setEnabled(!m_Cumulative);
  // After the last board only Exit and Replay Board close it.
  if (!m_Cumulative && m_Info.mIsFinished()) m_Ok->setEnabled(false);
  mFill();
  resize(460, 380);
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
  m_StoreGuessing = nullptr;
  m_GuessBox->setEnabled(static_cast<bool>(m_Guess));
  m_GuessBox->setChecked(ticked);
  m_StoreGuessing = std::move(store);
  mFill();
}

void CTournamentBoardScoreDlg::mPrint() {
  // The dialog stays open while it prints.
  PrintWindowImage(grab().toImage(), m_PrintDialog);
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
    for (size_t i = 0; i < pts.size() && i < scores.size(); ++i) {
      const bool mine = pts[i].m_nPair == r.m_nHumanPair;
      QString contract = mine ? m_PlayerContract : QString();
      if (!mine && m_Guess && m_GuessBox->isChecked()) {
        const int score = scores[i].m_nScore;
        auto known = m_Guessed.find(score);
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
      const int group = p < r.m_aPairGroup.size() ? r.m_aPairGroup[p] : 0;
      QString ranks[3];
      for (int g = 0; g < 3; ++g) {
        if (group < g) continue;
        ++count[g];
        if (count[g] == 1 || s.m_nScore != last[g]) rank[g] = count[g];
        last[g] = s.m_nScore;
        ranks[g] = QString::number(rank[g]);
      }
      const bool mine = s.m_nPair == r.m_nHumanPair;
      QStringList row = {mine ? "-->" : "", ranks[0], ranks[1], ranks[2], QString::number(s.m_nPair),
                         pointsText(kind, s.m_nScore)};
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
