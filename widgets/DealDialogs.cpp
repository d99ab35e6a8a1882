/*
 * Builds the dialogs for choosing a deal, for choosing a tournament event, session or challenge,
 * and for viewing tournament standings, along with the green card-table view that previews a deal.
 * In the deal list everything follows the current row: a change of row reads that record from the
 * file, and the result decides whether the view, the two side windows and OK have a deal to offer.
 * The side windows come from callbacks of the caller, but the dialog deletes them itself before it
 * closes. The event, session and challenge lists share one class, opened through three static
 * functions that gather different entries. Its chosen title and path are set only when it is
 * accepted.
 */
#include "widgets/DealDialogs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Names.h"
#include "deals/DealLibrary.h"
#include "deals/PbnReader.h"
#include "platform/Folders.h"
#include "tournament/TournamentInfo.h"
#include "widgets/TournamentScoresDlg.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }


// Goes from index 3 down to 0, so spades come first and clubs last. A void shows as "-", and the
// last suit gets no line break, which keeps the label at exactly four lines.
QString handText(const sHand& h) {
  static const char* const kSuits[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
  QString t;
  for (int suit = 3; suit >= 0; --suit) {
    const std::string cards = HoldingString(h.m_holdings[suit]);
    t += QString::fromUtf8(kSuits[suit]) + " " + (cards.empty() ? QString("-") : q(cards)) + (suit > 0 ? "\n" : "");
  }
  return t;
}

// A contract call of 0 has two meanings, told apart by the call count: with no calls made the
// auction has not begun, with calls made everyone passed. The first test must therefore stand
// before the second. A declarer outside 0 to 3 is shown as "?" rather than passed to SeatName.
QString contractText(const sDealRecord& r) {
  if (r.m_ContractCall == NO_CALL || (r.m_ContractCall == 0 && r.m_CallCount == 0)) return "To be bid";
  if (r.m_ContractCall == 0) return "Passed out";
  const char* dbl = r.m_Doubling == 2 ? "XX" : r.m_Doubling == 1 ? "X" : "";
  return q(DealCallText(r.m_ContractCall) + dbl + " by " + (r.m_Declarer < 4 ? SeatName(r.m_Declarer) : "?"));
}

QString vulnerabilityText(const sDealRecord& r) {
  if (r.m_Vulnerable[0] && r.m_Vulnerable[1]) return "Both vulnerable";
  if (r.m_Vulnerable[0]) return "North-South vulnerable";
  if (r.m_Vulnerable[1]) return "East-West vulnerable";
  return "None vulnerable";
}

// The calls are separated by single blanks. The loop stops after 319 calls even if the record
// claims more, so a wrong count read from a file cannot run it on.
QString auctionText(const sDealRecord& r) {
  QString t;
  for (int i = 0; i < r.m_CallCount && i < 319; ++i) t += (i ? " " : "") + q(DealCallText(r.m_Calls[i]));
  return t;
}
}  // namespace

// The dealer and vulnerability must stay alone on the first line, because
// CLibraryDealScreen::mShow cuts the text there for a challenge. The contract and auction below it
// would give the challenge away.
QString DealPreviewText(const sDealRecord& r) {
  QString t = (r.m_Dealer < 4 ? q(SeatName(r.m_Dealer)) : QString("?")) + " deals, " + vulnerabilityText(r) + "\n";
  t += contractText(r);
  if (r.m_CallCount > 0) t += "\nAuction: " + auctionText(r);
  if (r.m_TricksPlayed > 0 || r.m_CardInTrick > 0)
    t += QString("\n%1 tricks played, North-South %2, East-West %3")
             .arg(r.m_TricksPlayed)
             .arg(r.m_TricksWon[0])
             .arg(r.m_TricksWon[1]);
  return t;
}

CLibraryDealScreen::CLibraryDealScreen(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  // Row and column of each seat, in seat order: seat 0 top middle, seat 1 right, seat 2 bottom
  // middle, seat 3 left. That leaves cell (1, 1) free for the centre label, and row 3 for the
  // texts across all three columns.
  const int places[4][2] = {{0, 1}, {1, 2}, {2, 1}, {1, 0}};
  for (int seat = 0; seat < 4; ++seat) {
    auto* box = new QWidget(this);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(4, 4, 4, 4);
    auto* name = new QLabel(q(SeatName(seat)), box);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    l->addWidget(name);
    m_Hands[seat] = new QLabel(box);
    l->addWidget(m_Hands[seat]);
    grid->addWidget(box, places[seat][0], places[seat][1], Qt::AlignCenter);
  }
  m_Centre = new QLabel(this);
  m_Centre->setAlignment(Qt::AlignCenter);
  m_Centre->setWordWrap(true);
  grid->addWidget(m_Centre, 1, 1);
  m_Texts = new QLabel(this);
  m_Texts->setWordWrap(true);
  // The texts come from the deal file. As plain text, anything in them that looks like markup is
  // shown as written.
  m_Texts->setTextFormat(Qt::PlainText);
  grid->addWidget(m_Texts, 3, 0, 1, 3);
  // A child widget does not paint its own background by default, so without this the green Window
  // colour set below would not appear.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0, 110, 50));
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
}

// In challenge mode only South's cards are shown, and the centre keeps just the first line of the
// preview text, so neither the other hands nor the contract are seen before the play.
void CLibraryDealScreen::mShow(const sDealRecord& r) {
  for (int seat = 0; seat < 4; ++seat)
    m_Hands[seat]->setText(m_Challenge && seat != SOUTH ? QString() : handText(r.m_Deal.mGetHand(seat)));
  m_Centre->setText(m_Challenge ? DealPreviewText(r).section('\n', 0, 0) : DealPreviewText(r));
  QString texts = q(r.mText(DEAL_TEXT_NAME));
  if (!r.mText(DEAL_TEXT_DESCRIPTION).empty()) texts += " \u2014 " + q(r.mText(DEAL_TEXT_DESCRIPTION));
  // A challenge's commentary is its verdict, which names the par contract: the user reads it after the play.
  if (!m_Challenge && !r.mText(DEAL_TEXT_COMMENTARY).empty())
    texts += "\n" + q(r.mText(DEAL_TEXT_COMMENTARY)).replace("\r\n", "\n");
  m_Texts->setText(texts);
}

void CLibraryDealScreen::mClear() {
  for (QLabel* hand : m_Hands) hand->clear();
  m_Centre->setText("No deal");
  m_Texts->clear();
}

CDealsListDlg::CDealsListDlg(const std::string& fileName, int subMode, QWidget* parent, sDealsListPreviews previews)
    : QDialog(parent), m_File(fileName), m_Previews(std::move(previews)) {
  static const char* const kTitles[] = {"Select Deal To Play", "Select Deal To Edit", "Select Deal To Delete",
                                        "Please Select From The List"};
  // A subMode outside 0 to 3 takes the last, neutral title instead of reading past the array.
  setWindowTitle(kTitles[subMode >= 0 && subMode <= 3 ? subMode : 3]);
  // The format is decided by the last four characters, in either case: "Deals.PBN" gives ".PBN"
  // and counts as a PBN file. A name shorter than four characters gives an empty extension and is
  // read as a deal library. m_Pbn then picks the reader both for the list and for each deal.
  const std::string ext = fileName.size() >= 4 ? fileName.substr(fileName.size() - 4) : std::string();
  m_Pbn = QString::fromStdString(ext).compare(".pbn", Qt::CaseInsensitive) == 0;

  auto* layout = new QVBoxLayout(this);
  m_List = new QTreeWidget(this);
  m_List->setHeaderLabels({"Deal", "Name", "Description"});
  m_List->setRootIsDecorated(false);
  m_List->header()->setStretchLastSection(true);
  layout->addWidget(m_List);
  m_Error = new QLabel(this);
  m_Error->setWordWrap(true);
  m_Error->setStyleSheet("color: #b00000");
  layout->addWidget(m_Error);
  m_Preview = new CLibraryDealScreen(this);
  m_Preview->mSetChallenge(subMode == 3);
  m_Preview->mClear();
  layout->addWidget(m_Preview);
  // The table behind the list shows the deal when it can.
  if (m_Previews.m_ShowOnTable) m_Preview->hide();
  auto* bottom = new QHBoxLayout;
  m_Found = new QLabel("Deals Found:", this);
  m_Count = new QLabel(this);
  bottom->addWidget(m_Found);
  bottom->addWidget(m_Count);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_Ok = buttons->button(QDialogButtonBox::Ok);
  m_Ok->setEnabled(false);
  bottom->addWidget(buttons, 1);
  layout->addLayout(bottom);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDealsListDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDealsListDlg::reject);

  std::vector<std::string> names, descriptions;
  const int listed = m_Pbn ? PbnListBoards(fileName, names, descriptions)
                           : DealLibraryListEntries(fileName, names, descriptions);
  if (listed == DEAL_LIBRARY_DAMAGED && !m_Pbn)
    m_Error->setText(q(DealLibraryDamagedText(fileName)));
  else if (listed != DEAL_LIBRARY_OK)
    m_Error->setText(q("The file " + fileName + " cannot be read as a deal file."));
  // Runs whatever the result above was, so names that were gathered are listed even when an error
  // is shown. A name without a matching description gets an empty column.
  for (size_t k = 0; k < names.size(); ++k)
    m_List->addTopLevelItem(new QTreeWidgetItem({QString::number(k + 1), q(names[k]),
                                                 k < descriptions.size() ? q(descriptions[k]) : QString()}));
  m_Count->setText(QString::number(names.size()));
  m_List->resizeColumnToContents(0);
  m_List->resizeColumnToContents(1);
  // Connected before the first row is made current further down, since it is this signal that
  // reads and shows the first deal. Having no current item is passed on as row -1, which mRead
  // treats as no deal.
  connect(m_List, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { mRead(item ? m_List->indexOfTopLevelItem(item) : -1); });
  // A double-click chooses its own row, whichever row was selected before.
  connect(m_List, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    // Making the row current runs mRead before setCurrentItem returns, so m_HasBoard already
    // speaks for the clicked row when it is tested. A row that cannot be read leaves the dialog
    // open.
    if (!item) return;
    if (m_List->currentItem() != item) m_List->setCurrentItem(item);
    if (m_HasBoard) accept();
  });
  resize(560, m_Previews.m_ShowOnTable ? 300 : 620);
  // The first deal is chosen and shown at once.
  if (!names.empty()) {
    m_List->setCurrentItem(m_List->topLevelItem(0));
    m_List->setFocus();
  }
}

CDealsListDlg::~CDealsListDlg() { mDestroyPreviews(); }

QString CDealsListDlg::mError() const { return m_Error->text(); }

QString CDealsListDlg::mFound() const { return m_Found->text() + " " + m_Count->text(); }

void CDealsListDlg::mSelect(int row) {
  if (row >= 0 && row < m_List->topLevelItemCount()) m_List->setCurrentItem(m_List->topLevelItem(row));
}

// Brings the whole dialog into line with one row. m_Row changes even when the read fails, while
// m_Board keeps the last deal that was read, so m_Board belongs to m_Row only while m_HasBoard is
// true.
void CDealsListDlg::mRead(int row) {
  // Every board is read into a fresh record; one that cannot be read is shown as refused and can
  // be neither previewed nor played.
  sDealRecord read;
  std::string reason;
  int result = DEAL_LIBRARY_NO_SUCH_RECORD;
  if (row >= 0) result = m_Pbn ? PbnReader(read, m_File, row, &reason) : DealLibraryReadEntry(read, m_File, row);
  m_Row = row;
  m_HasBoard = result == DEAL_LIBRARY_OK;
  if (m_HasBoard) {
    m_Board = read;
    m_Error->clear();
    m_Preview->mShow(m_Board);
    mPreview();
  } else {
    m_Preview->mClear();
    mDestroyPreviews();
    // Only the PBN reader is given the reason to fill in. A library failure therefore gets the
    // numbered text, with the row counted from 1 as in the list: row 4 is "Deal 5".
    m_Error->setText(reason.empty() ? QString("Deal %1 cannot be read (error %2).").arg(row + 1).arg(result) : q(reason));
  }
  m_Ok->setEnabled(m_HasBoard);
}

// Replaces the side windows by new ones for m_Board. The old ones go first, so a PBN board, or a
// missing callback, leaves none standing for the previous deal.
void CDealsListDlg::mPreview() {
  if (m_Previews.m_ShowOnTable) m_Previews.m_ShowOnTable(m_Board);
  mDestroyPreviews();
  // A PBN board has no auction and play of ours to review.
  if (!m_Pbn) {
    if (m_Previews.m_MakeAuction) m_AuctionPreview = m_Previews.m_MakeAuction(m_Board, this);
    if (m_Previews.m_MakePlay) m_PlayPreview = m_Previews.m_MakePlay(m_Board, this);
  }
  for (QWidget* w : {m_AuctionPreview.data(), m_PlayPreview.data()})
    if (w) w->show();
  mPlacePreviews();
  // Showing the new windows may take the focus. Giving it back lets the user go on through the
  // list with the arrow keys.
  m_List->setFocus();
}

void CDealsListDlg::mPlacePreviews() {
  // The auction stands left of the list, the play right of it, both level with its top.
  const QRect frame = frameGeometry();
  if (m_AuctionPreview) {
    m_AuctionPreview->move(frame.left() - m_AuctionPreview->frameGeometry().width(), frame.top());
    m_AuctionPreview->raise();
  }
  if (m_PlayPreview) {
    // QRect::right() is left + width - 1, hence the + 1 to stand flush. With the list at left 300
    // and 560 wide, right() is 859 and the play window starts at 860, while an auction window 200
    // wide starts at 100.
    m_PlayPreview->move(frame.right() + 1, frame.top());
    m_PlayPreview->raise();
  }
}

// Each pointer is cleared before its window is hidden and deleted, so code that runs meanwhile
// finds no preview. Calling this again does nothing, which lets accept, reject and the destructor
// all call it.
void CDealsListDlg::mDestroyPreviews() {
  for (QPointer<QWidget>* p : {&m_AuctionPreview, &m_PlayPreview})
    if (QWidget* w = p->data()) {
      *p = nullptr;
      w->hide();
      delete w;
    }
}

// The constructor may already have made the previews for the first deal, before the dialog had its
// place on the screen. They are placed again once it is shown.
void CDealsListDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  mPlacePreviews();
}

void CDealsListDlg::accept() {
  mDestroyPreviews();
  QDialog::accept();
}

void CDealsListDlg::reject() {
  mDestroyPreviews();
  QDialog::reject();
}

// Lists only the events whose file is present in the program folder. The folder needs its trailing
// separator because the dialog later joins it directly to the file name.
CTournamentsDlg* CTournamentsDlg::Events(const std::string& programFolder, QWidget* parent) {
  std::vector<sTournamentListEntry> events;
  const std::string folder = WithTrailingSeparator(programFolder);
  for (const auto& e : TournamentEventTable())
    if (FileExists(folder + e.m_File)) events.push_back({e.m_Title, e.m_File});
  // The last line points to the tournament page, when the program has it.
  if (FileExists(folder + kTournamentPageFile)) events.push_back({kTournamentPageTitle, kTournamentPageFile});
  return new CTournamentsDlg(folder, events, kEvents, parent);
}

CTournamentsDlg* CTournamentsDlg::Sessions(const std::string& eventFile, QWidget* parent) {
  std::vector<sTournamentListEntry> sessions;
  ReadTournamentList(eventFile, sessions);
  return new CTournamentsDlg(TournamentFolderOf(eventFile), sessions, kSessions, parent);
}

CTournamentsDlg* CTournamentsDlg::Challenges(const std::string& listFile, QWidget* parent) {
  std::vector<sTournamentListEntry> collections;
  ReadTournamentList(listFile, collections);
  // The collections' files lie beside the list.
  return new CTournamentsDlg(TournamentFolderOf(listFile), collections, kChallenges, parent);
}

// The list rows are added in the order of m_Entries and are not sorted, so a row number is also
// the index of its entry. accept and the scores button rely on this.
CTournamentsDlg::CTournamentsDlg(const std::string& folder, const std::vector<sTournamentListEntry>& entries,
                                 eList list, QWidget* parent)
    : QDialog(parent), m_Folder(folder), m_Entries(entries) {
  setWindowTitle(list == kChallenges ? "Vivaze Challenges" : "Vivaze Tournaments");
  auto* layout = new QVBoxLayout(this);
  const char* prompt = list == kEvents     ? "Select Tournament: "
                       : list == kSessions ? "Select Session: "
                                           : "Select Blackwood Challenge:";
  layout->addWidget(new QLabel(prompt, this));
  m_List = new QListWidget(this);
  for (const auto& e : m_Entries) m_List->addItem(q(e.m_Title));
  layout->addWidget(m_List);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_Ok = buttons->button(QDialogButtonBox::Ok);
  m_Ok->setEnabled(false);
  // Only the list of events has the scores button; mUpdateScores returns at once where there is
  // none. It starts disabled, because the scores folder arrives only with mSetScoresFolder, after
  // construction.
  if (list == kEvents) {
    m_Scores = buttons->addButton("Tourn Scores", QDialogButtonBox::ActionRole);
    m_Scores->setEnabled(false);
    connect(m_Scores, &QPushButton::clicked, this, [this] {
      const int row = mChosenRow();
      if (m_ScoresFolder.empty() || row < 0 || static_cast<size_t>(row) >= m_Entries.size()) return;
      const sTournamentListEntry& e = m_Entries[static_cast<size_t>(row)];
      CTournamentScoresDlg dlg(e.m_Title, m_Folder + e.m_File, m_Folder, m_ScoresFolder, m_Messages, this);
      dlg.exec();
    });
  }
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &CTournamentsDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // OK needs a selection. The list makes its first row current when it takes the focus, but
  // without selecting it, so the buttons follow the selection rather than the current row.
  connect(m_List, &QListWidget::itemSelectionChanged, this, [this] {
    m_Ok->setEnabled(mChosenRow() >= 0);
    mUpdateScores();
  });
  connect(m_List, &QListWidget::itemDoubleClicked, this, &CTournamentsDlg::accept);
  resize(420, 360);
}

void CTournamentsDlg::mSetScoresFolder(const std::string& scoresFolder, CUserMessages* messages) {
  m_ScoresFolder = scoresFolder;
  m_Messages = messages;
  mUpdateScores();
}

void CTournamentsDlg::mUpdateScores() {
  if (!m_Scores) return;
  // An event needs to be selected; the line of the tournament page has no sessions.
  const int row = mChosenRow();
  m_Scores->setEnabled(!m_ScoresFolder.empty() && row >= 0 && static_cast<size_t>(row) < m_Entries.size() &&
                       m_Entries[static_cast<size_t>(row)].m_File != kTournamentPageFile);
}

int CTournamentsDlg::mCount() const { return m_List->count(); }

void CTournamentsDlg::mSelect(int row) { m_List->setCurrentRow(row); }

// Gives -1 unless the current row is also selected, so a row that merely became current with the
// focus does not count as the user's choice.
int CTournamentsDlg::mChosenRow() const {
  const QListWidgetItem* item = m_List->currentItem();
  return item && item->isSelected() ? m_List->currentRow() : -1;
}

// Double-clicks and OK both end here. Without a chosen row the dialog stays open; otherwise the
// title and full path are stored before it closes, ready for the caller to read.
void CTournamentsDlg::accept() {
  const int row = mChosenRow();
  if (row < 0 || static_cast<size_t>(row) >= m_Entries.size()) return;
  m_strSelTitle = m_Entries[static_cast<size_t>(row)].m_Title;
  m_strSelPath = m_Folder + m_Entries[static_cast<size_t>(row)].m_File;
  QDialog::accept();
}

CTournamentStandingsDlg::CTournamentStandingsDlg(const std::string& heading, const sTournamentInfo& info, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Tournament Scores");
  auto* layout = new QVBoxLayout(this);
  static const char* const kKinds[] = {"Matchpoints", "Butler IMPs", "Cross-IMPs"};
  // The scoring kind indexes kKinds directly, so it must be 0, 1 or 2. A new kind needs its name
  // added here.
  layout->addWidget(new QLabel(q(heading) + "\n" + kKinds[info.m_nScoringKind] +
                                   QString(", %1 of %2 boards played").arg(info.m_nBoardsPlayed).arg(info.m_nBoards),
                               this));
  auto* table = new QTreeWidget(this);
  table->setRootIsDecorated(false);
  table->setHeaderLabels({"Rank", "Pair", "Total", "Percent"});
  const std::vector<sPairScore> standings = info.mGetStandings();
  int rank = 0;
  for (size_t i = 0; i < standings.size(); ++i) {
    // Equal scores share a rank and the next lower one skips ahead: 30, 25, 25, 20 give ranks 1,
    // 2, 2, 4. This needs standings that arrive sorted by score, with equal scores next to each
    // other.
    if (i == 0 || standings[i].m_nScore != standings[i - 1].m_nScore) rank = static_cast<int>(i) + 1;
    const sPairScore& s = standings[i];
    const bool human = s.m_nPair == info.m_nHumanPair;
    // Matchpoint scores are held doubled, so that halves stay whole numbers: 25 is shown as "12.5"
    // and 24 as "12". The other kinds are shown as they are.
    const QString total = info.m_nScoringKind == TOURN_MATCHPOINTS
                              ? QString::number(s.m_nScore / 2.0, 'f', s.m_nScore % 2 ? 1 : 0)
                              : QString::number(s.m_nScore);
    double percent = 0;
    // A dash stands in the column when mGetPercentage reports that it has no percentage to give.
    const QString pct = info.mGetPercentage(s.m_nScore, percent) ? QString::number(percent, 'f', 1) + "%" : "\u2014";
    auto* item = new QTreeWidgetItem({QString::number(rank), human ? q(info.m_strHumanPairName) : QString::number(s.m_nPair),
                                      total, pct});
    if (human) {
      QFont f = item->font(0);
      f.setBold(true);
      for (int c = 0; c < 4; ++c) item->setFont(c, f);
    }
    table->addTopLevelItem(item);
  }
  // The pair's name takes the room the numbers leave.
  table->header()->setStretchLastSection(false);
  table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  resize(380, 320);
}
