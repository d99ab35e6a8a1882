#pragma once
// Small modal dialogs around a deal: the commentary of a deal (read or typed), the IMP scale
// with its Print button, the player's name, the claim of an online player with the score of
// each number of tricks, and the two annotations of a library deal (the last critical trick
// and up to three footnotes of the auction).

#include <array>
#include <functional>
#include <string>

#include "frame/dialogs/DealCompleteDlg.h"
#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;
class CTableSupervisor;
class CUserMessages;
class CReviewGrid;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
struct sGuiData;

// "Commentary": up to 540 characters. Opened for reading the focus stays on OK; opened for
// typing it goes to the text. Only OK copies the text into m_text.
class CCommentaryDlg : public CGameDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxLength = 540;
  CCommentaryDlg(bool keepDefaultFocus, CUserMessages* messages, QWidget* parent);
  bool m_bKeepDefaultFocus;
  QString m_text;
  const sGuiData* m_Gui = nullptr;  // set: the dialog stands over the card table
  QPlainTextEdit* mEdit() const { return m_Edit; }
  void accept() override;

 protected:
  void mInitDialog() override;

 private:
  CUserMessages* m_Messages;
  QPlainTextEdit* m_Edit;
};

// "IMPs Table": the standard IMP scale in two columns; Print prints the window's picture and
// leaves it open.
class CImpsTableDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CImpsTableDlg(QWidget* parent);
  // The text of the line for i IMPs (0..24), "1                   20 - 40" and the like.
  static QString LineText(int imps);
  std::function<void(QWidget*)> m_Print;  // unset, the picture goes to the printer
};

// "Player Name": at most 16 characters, "Human Player" when built; the prompt and the title may
// be replaced by the opener.
class CPlayerNameDlg : public CGameDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxLength = 16;
  CPlayerNameDlg(CUserMessages* messages, QWidget* parent);
  QString m_playerName;
  QString m_prompt;
  QString m_title;
  const sGuiData* m_Gui = nullptr;  // set: the dialog stands over the card table
  QLineEdit* mEdit() const { return m_Edit; }
  void accept() override;

 protected:
  void mInitDialog() override;

 private:
  CUserMessages* m_Messages;
  QLineEdit* m_Edit;
};

// The name a player gave, without the spaces around it; an empty one keeps "Human Player".
std::string PlayerNameOrDefault(const QString& typed);
// Asks a player's name (a new match or tournament run); false on Cancel.
bool AskPlayerName(QWidget* parent, std::string& name);

// The score the side of `seat` gets (from its own view) when it takes n more of the remaining
// tricks of the contract in play.
int ClaimResultScore(const CTableSupervisor& ts, int seat, int n);

// "Claim" (online play): how many of the remaining tricks the local player claims, each number
// with the score it gives the player's side.
class CClaimDlg : public CGameDialog {
  Q_OBJECT

 public:
  CClaimDlg(const CTableSupervisor& ts, int localSeat, QWidget* parent);
  int m_maxTricks = 0;
  int m_claimedTricks = 0;
  QComboBox* mCombo() const { return m_claimCombo; }
  void accept() override;

 protected:
  void mInitDialog() override;

 private:
  const CTableSupervisor& m_Ts;
  int m_LocalSeat;
  QComboBox* m_claimCombo;
};

// "Last Critical Trick": the tricks of a deal and the number of the last one that mattered
// (0 to the number of completed tricks).
class CLastCriticalTrickDlg : public CGameDialog {
  Q_OBJECT

 public:
  CLastCriticalTrickDlg(const sPlayCopy& play, CUserMessages* messages, QWidget* parent);
  int m_criticalTrick = 0;
  int m_nTricks = 0;
  CReviewGrid* mGrid() const { return m_Grid; }
  void accept() override;

 protected:
  void mInitDialog() override;

 private:
  CUserMessages* m_Messages;
  CReviewGrid* m_Grid;
};

// "Bidding Footnote": the auction and up to three footnotes, each a call number (0 to the number
// of calls) and a text of at most 18 characters.
class CBiddingFootnoteDlg : public CGameDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxText = 18;
  CBiddingFootnoteDlg(const sAuctionCopy& auction, CUserMessages* messages, QWidget* parent);
  std::array<int, 3> m_footnoteCall{};
  std::array<QString, 3> m_footnoteText;
  const sGuiData* m_Gui = nullptr;  // set: the dialog stands over the card table
  int m_nCalls = 0;
  CReviewGrid* mGrid() const { return m_Grid; }
  void accept() override;

 protected:
  void mInitDialog() override;

 private:
  CUserMessages* m_Messages;
  CReviewGrid* m_Grid;
};
