/*
 * Lists an event's sessions with the boards played in each, and lets the user view or reset the
 * selected one. The row number is the link between list and files: filling adds one row per event
 * entry, in file order, and mViewScore and mResetSession pass the selected row to locateSession,
 * which reads the event file again to find that entry. A reset ends by filling the list again, so
 * the progress column follows what is on disk.
 */
#include "widgets/TournamentScoresDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "platform/Folders.h"
#include "tournament/TournamentFiles.h"
#include "tournament/TournamentInfo.h"
#include "widgets/TournamentBoardScoreDlg.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Shown in place of the progress of a session whose files cannot be read.
constexpr const char* kUnreadable = "cannot be read";

// Entry `index` of the event file: its title and its session's files. False with the reason when
// the event has no such entry or its session file cannot be read.
bool locateSession(const std::string& eventPath, const std::string& programFolder, const std::string& scoresFolder,
                   int index, std::string& title, sTournamentSession& session, std::string& reason) {
  std::vector<sTournamentListEntry> entries;
  // The tests run left to right, so the size is compared only after the list has been read. With
  // three entries, index 2 passes, while index 3 fails and is reported as session 4, since the
  // user counts from 1.
  if (index < 0 || !ReadTournamentList(eventPath, entries) || static_cast<size_t>(index) >= entries.size()) {
    reason = "The event file " + eventPath + " has no session " + std::to_string(index + 1) + ".";
    return false;
  }
  const sTournamentListEntry& e = entries[static_cast<size_t>(index)];
  title = e.m_Title;
  // The entry's file name is relative to the program folder, whereas the scores folder is passed
  // on separately. A failure here leaves `reason` as ReadTournamentSession set it.
  return ReadTournamentSession(programFolder, scoresFolder, WithTrailingSeparator(programFolder) + e.m_File, session,
                               reason);
}

}  // namespace

CTournamentScoresDlg::CTournamentScoresDlg(const std::string& eventTitle, const std::string& eventPath,
                                           const std::string& programFolder, const std::string& scoresFolder,
                                           CUserMessages* messages, QWidget* parent)
    : QDialog(parent),
      m_strEventTitle(eventTitle),
      m_strEventPath(eventPath),
      m_ProgramFolder(programFolder),
      m_ScoresFolder(scoresFolder),
      m_Messages(messages) {
  setWindowTitle("ACBL Tournament Scores");
  auto* layout = new QVBoxLayout(this);
  m_Title = new QLabel(q(m_strEventTitle), this);
  QFont bold = m_Title->font();
  bold.setBold(true);
  m_Title->setFont(bold);
  layout->addWidget(m_Title);
  m_List = new QTreeWidget(this);
  m_List->setRootIsDecorated(false);
  m_List->setHeaderLabels({"Session Name", "Boards Played"});
  m_List->header()->setStretchLastSection(false);
  m_List->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  m_List->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  m_List->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(m_List);
  layout->addWidget(new QLabel("*Resetting a session will clear your score for that\nsession and you will start play "
                               "from board 1 .",
                               this));
  auto* buttons = new QHBoxLayout;
  m_Reset = new QPushButton("&Reset Session", this);
  m_View = new QPushButton("&View Score", this);
  auto* done = new QPushButton("&Done", this);
  buttons->addWidget(m_Reset);
  buttons->addWidget(m_View);
  buttons->addStretch();
  buttons->addWidget(done);
  layout->addLayout(buttons);
  m_View->setDefault(true);
  // The buttons must exist before these connections and the first fill, because a change of
  // current row and mFillSessionList itself both lead to mUpdateButtons, which uses the two
  // pointers.
  connect(m_Reset, &QPushButton::clicked, this, [this] { mResetSession(); });
  connect(m_View, &QPushButton::clicked, this, [this] { mViewScore(); });
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  // A double click does the same as View Score. The clicked item need not be passed on, since
  // mViewScore works from the current row.
  connect(m_List, &QTreeWidget::itemDoubleClicked, this, [this] { mViewScore(); });
  connect(m_List, &QTreeWidget::currentItemChanged, this, [this] { mUpdateButtons(); });
  mFillSessionList();
  mUpdateButtons();
  resize(460, 340);
}

void CTournamentScoresDlg::mMessage(const std::string& text) {
  if (m_Messages)
    m_Messages->mShow(text, MESSAGE_EXCLAMATION);
  else
    QMessageBox::information(this, windowTitle(), q(text));
}

void CTournamentScoresDlg::mUpdateButtons() {
  // Neither button has anything to work on without a selected session.
  const bool selected = m_List->currentItem() != nullptr;
  m_View->setEnabled(selected);
  m_Reset->setEnabled(selected);
}

int CTournamentScoresDlg::mSelected() {
  QTreeWidgetItem* item = m_List->currentItem();
  // Row number and entry index agree because even an unreadable session gets its row; leaving one
  // out would make the later rows open or reset the wrong session. No current item gives -1, which
  // both callers take as the sign to stop.
  const int row = item ? m_List->indexOfTopLevelItem(item) : -1;
  if (row < 0) mMessage(TextOf(7022, "Please enter a session number!"));
  return row;
}

// Shows a message and returns before touching the list when the event file can't be read or has no
// entries. Otherwise the rows are rebuilt from scratch.
void CTournamentScoresDlg::mFillSessionList() {
  std::vector<sTournamentListEntry> entries;
  if (!ReadTournamentList(m_strEventPath, entries) || entries.empty()) {
    mMessage(TextOf(7020, "No Sessions Found!"));
    return;
  }
  m_List->clear();
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    std::string title, reason;
    sTournamentSession s;
    // The fallback text stays unless the session is located, its results are valid and it has at
    // least one board. With 5 of 12 boards played the column reads "5/12".
    QString progress = kUnreadable;
    if (locateSession(m_strEventPath, m_ProgramFolder, m_ScoresFolder, i, title, s, reason)) {
      const sTournamentInfo info(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind);
      // A session whose results are not all there has no number of boards to show.
      if (info.m_bValid && info.m_nBoards > 0) progress = QString("%1/%2").arg(info.m_nBoardsPlayed).arg(info.m_nBoards);
    }
    // The title comes from the entries read above rather than from locateSession, so the row has
    // its name even if its session file fails to load.
    auto* item = new QTreeWidgetItem({q(entries[static_cast<size_t>(i)].m_Title), progress});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_List->addTopLevelItem(item);
  }
  // Clearing the list also drops the current item, so after a reset the selection returns to the
  // first row.
  if (!m_List->currentItem() && m_List->topLevelItemCount() > 0) m_List->setCurrentItem(m_List->topLevelItem(0));
  mUpdateButtons();
}

void CTournamentScoresDlg::mViewScore() {
  // The row is kept in the public m_nSel, which becomes -1 when nothing is selected.
  m_nSel = mSelected();
  if (m_nSel < 0) return;
  std::string title, reason;
  sTournamentSession s;
  if (!locateSession(m_strEventPath, m_ProgramFolder, m_ScoresFolder, m_nSel, title, s, reason)) {
    mMessage(reason);
    return;
  }
  const sTournamentInfo info(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind);
  // The files are read again here, so a session that was listed properly can still be refused if
  // its results have changed since.
  if (!info.m_bValid || info.m_nBoards <= 0) {
    mMessage("The results of this session cannot be read from " + s.m_ResultsFile + ".");
    return;
  }
  // The window is given a copy, which holds no progress file: looking can never write.
  const sTournamentInfo shown(info);
  CTournamentBoardScoreDlg dlg(shown, true, true, QString(), this);
  dlg.exec();
}

void CTournamentScoresDlg::mResetSession() {
  m_nSel = mSelected();
  if (m_nSel < 0) return;
  std::string title, reason;
  sTournamentSession s;
  if (!locateSession(m_strEventPath, m_ProgramFolder, m_ScoresFolder, m_nSel, title, s, reason)) {
    mMessage(reason);
    return;
  }
  // Only the progress file is tested. A session whose results are invalid can therefore still be
  // reset, provided locateSession finds it.
  if (!FileExists(s.m_ProgressFile)) {
    mMessage(TextOf(7021, "Session scores have already been cleared."));
    return;
  }
  // Only this session's own progress file goes; the other sessions keep theirs.
  const bool removed = m_RemoveFile ? m_RemoveFile(s.m_ProgressFile) : RemoveFile(s.m_ProgressFile);
  if (!removed) mMessage(TextOf(7812, "Error deleting file!"));
  // The list is filled again even after a failed deletion, so it shows the progress still on disk.
  mFillSessionList();
}
