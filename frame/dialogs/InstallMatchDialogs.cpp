/*
 * Fills the dialog slots of the match commands with closures that run a modal dialog when called
 * and hand its outcome back. What each closure captures is a copy of the parent pointer, so that
 * widget has to live as long as the closures can be called. The document comes in with each call
 * instead, which lets a closure work on whatever match it holds at that moment.
 */
#include "document/Document.h"
#include "document/MatchDealList.h"
#include "frame/GameFlow.h"
#include "frame/dialogs/DealCompleteDlg.h"
#include "frame/dialogs/DealWindows.h"
#include "frame/dialogs/LibraryDialogs.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include "frame/dialogs/MatchCommands.h"
#include "frame/dialogs/MatchDialogs.h"

void InstallMatchDialogs(CMatchCommands& commands, CGameFlow& flow, QWidget* parent) {
  sMatchDialogs& d = commands.m_Dialogs;
  d.m_Menu = [parent](CTavik15Doc&) {
    CMatchMenuDlg dlg(parent);
    return dlg.exec();
  };
  d.m_Options = [parent](CTavik15Doc&, sMatchChoices& c) {
    CMatchOptionsDlg dlg(parent);
    // The choices are written only after result 1; any other ending leaves the caller's values as
    // they were.
    if (dlg.exec() != 1) return false;
    c = {dlg.m_nBoardsIndex, dlg.m_nScoringMethod, dlg.m_nSeedKind, dlg.m_strName, dlg.m_bBatchReplay};
    return true;
  };
  d.m_ScoreTable = [parent](CTavik15Doc& doc) {
    // The dialog takes a reference to the deal list, so without a list none is built and the
    // caller gets 2.
    if (!doc.m_pMatchDealList) return 2;
    CMatchScoreDlg dlg(*doc.m_pMatchDealList, doc.m_pMatchDealList->m_ScoringMethod, parent);
    // Capturing the local dialog by reference holds because the callback is stored in that same
    // dialog.
    dlg.m_ShowImpsTable = [&dlg] {
      CImpsTableDlg imps(&dlg);
      imps.exec();
    };
    dlg.m_Print = [](QWidget* w) { PrintWindowPicture(w); };
    return dlg.exec();
  };
  d.m_VivazeMatch = [parent](CTavik15Doc& doc, const std::function<void()>& save) {
    if (!doc.m_pMatchDealList) return 2;
    const CMatchDealList& match = *doc.m_pMatchDealList;
    CVivazeMatchDlg dlg(match, parent);
    dlg.m_SaveMatch = save;
    // Board and entry are set only when the review ends with 1; on false both keep their values.
    dlg.m_ChooseReview = [&match, parent](int& board, int& entry) {
      CMatchReviewDlg review(match, parent);
      if (review.exec() != 1) return false;
      board = review.m_nBoard;
      entry = review.m_nPlayer;
      return true;
    };
    // Made without a parent, so no Qt parent will delete these windows; that falls to whoever
    // receives the pointer.
    dlg.m_MakeReviewBidding = [](const sAuctionCopy& a) -> QWidget* { return new CReviewBiddingDlg(a, nullptr); };
    dlg.m_MakeReviewPlay = [](const sPlayCopy& p) -> QWidget* { return new CReviewPlayDlg(p, nullptr); };
    return dlg.exec();
  };
  d.m_PlayerName = [parent](std::string& name) { return AskPlayerName(parent, name); };
  d.m_TypeCommentary = [parent](CTavik15Doc& doc) {
    CCommentaryDlg dlg(false, doc.mMessages(), parent);
    dlg.m_Gui = doc.m_pGuiData.get();
    // The text starts empty and is returned whatever exec() answers.
    dlg.m_text.clear();
    dlg.exec();
    return dlg.m_text.toStdString();
  };
  (void)flow;
}
