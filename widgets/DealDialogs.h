#pragma once
// The windows of the deal library and the tournaments: the Deals List (the entries of a library,
// challenge or PBN file, with a preview of the selected board), the library deal screen (one
// board with its texts), the Tournaments list (events or the sessions of one event) and the
// standings of a session.

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "deals/DealRecord.h"
#include "tournament/TournamentFiles.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
struct sTournamentInfo;
class CUserMessages;

// The hands, dealer, vulnerability, contract and auction of a record as lines of text.
QString DealPreviewText(const sDealRecord& record);

class CLibraryDealScreen : public QWidget {
 public:
  explicit CLibraryDealScreen(QWidget* parent = nullptr);
  void mShow(const sDealRecord& record);
  void mClear();
  // A challenge shows South's hand, the dealer and the vulnerability only: the auction is the
  // user's to find.
  void mSetChallenge(bool challenge) { m_Challenge = challenge; }

 private:
  bool m_Challenge = false;
  QLabel* m_Hands[4];
  QLabel* m_Centre;
  QLabel* m_Texts;
};

// What the Deals List shows of the deal of the selected row besides its own list.
struct sDealsListPreviews {
  // The deal onto the table behind the list, which then shows it; unset, the list shows the
  // hands and texts itself.
  std::function<void(const sDealRecord&)> m_ShowOnTable;
  // The auction and play review windows of a library deal (never of a PBN board), each made
  // anew for every deal read and released by the list; unset, none.
  std::function<QWidget*(const sDealRecord&, QWidget* parent)> m_MakeAuction;
  std::function<QWidget*(const sDealRecord&, QWidget* parent)> m_MakePlay;
};

class CDealsListDlg : public QDialog {
 public:
  // Sub-mode: 0 play, 1 edit, 2 delete, 3 a challenge list; it sets the title. The first deal
  // of the file is selected and shown at once.
  CDealsListDlg(const std::string& fileName, int subMode, QWidget* parent = nullptr,
                sDealsListPreviews previews = {});
  ~CDealsListDlg() override;
  // The board read for the selected row; only valid while mHasBoard() is true.
  const sDealRecord& mBoard() const { return m_Board; }
  bool mHasBoard() const { return m_HasBoard; }
  int mSelectedRow() const { return m_Row; }
  QString mError() const;
  // "Deals Found: n", the number of deals the file lists.
  QString mFound() const;
  void mSelect(int row);
  // The review windows of the deal read last, while they are up (null otherwise).
  QWidget* mAuctionPreview() const { return m_AuctionPreview; }
  QWidget* mPlayPreview() const { return m_PlayPreview; }

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void mRead(int row);
  void mPreview();
  void mPlacePreviews();
  void mDestroyPreviews();

  std::string m_File;
  bool m_Pbn = false;
  QTreeWidget* m_List;
  CLibraryDealScreen* m_Preview;
  QLabel* m_Error;
  QLabel* m_Found;
  QLabel* m_Count;
  QPushButton* m_Ok;
  sDealsListPreviews m_Previews;
  QPointer<QWidget> m_AuctionPreview;
  QPointer<QWidget> m_PlayPreview;
  sDealRecord m_Board;
  bool m_HasBoard = false;
  int m_Row = -1;
};

class CTournamentsDlg : public QDialog {
 public:
  // Events: the rows of the event table whose files lie in the program folder. Sessions: the
  // entries of one event file.
  static CTournamentsDlg* Events(const std::string& programFolder, QWidget* parent = nullptr);
  static CTournamentsDlg* Sessions(const std::string& eventFile, QWidget* parent = nullptr);
  // Vivaze Challenges: the collections of the challenge list file.
  static CTournamentsDlg* Challenges(const std::string& listFile, QWidget* parent = nullptr);
  int mCount() const;
  void mSelect(int row);
  // OK (refused without a selection) sets the chosen entry's title and full path.
  void accept() override;
  std::string m_strSelTitle, m_strSelPath;
  // Events only: "Tourn Scores" opens the sessions and progress of the selected event, whose
  // progress files lie in `scoresFolder`; until this is called the button stays disabled.
  void mSetScoresFolder(const std::string& scoresFolder, CUserMessages* messages);
  QPushButton* mScoresButton() const { return m_Scores; }

 private:
  enum eList { kEvents, kSessions, kChallenges };
  CTournamentsDlg(const std::string& folder, const std::vector<sTournamentListEntry>& entries, eList list,
                  QWidget* parent);

  std::string m_Folder;
  std::vector<sTournamentListEntry> m_Entries;
  QListWidget* m_List;
  QPushButton* m_Ok;
  QPushButton* m_Scores = nullptr;
  std::string m_ScoresFolder;
  CUserMessages* m_Messages = nullptr;
  void mUpdateScores();
  // The selected row, -1 when no row is selected.
  int mChosenRow() const;
};

// The events offered, in order: {event file, title}.
struct sTournamentEvent {
  const char* m_File;
  const char* m_Title;
};
const std::vector<sTournamentEvent>& TournamentEventTable();
// The event list's last line, when the program folder holds the page: choosing it opens the page.
inline constexpr const char* kTournamentPageTitle = "Click here for the Vivaze Tournaments page";
inline constexpr const char* kTournamentPageFile = "html/tourn.html";

class CTournamentStandingsDlg : public QDialog {
 public:
  CTournamentStandingsDlg(const std::string& heading, const sTournamentInfo& info, QWidget* parent = nullptr);
};
