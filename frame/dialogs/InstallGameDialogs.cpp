/*
 * Fills the game flow's hooks with lambdas that build a dialog on the stack, run it modally and
 * turn its answer into what the flow expects. Hooks with output parameters write them only after
 * OK, so a cancel leaves the caller's values as they were. The lambdas keep the frame pointer, and
 * the contract hook a reference to the flow, so both must outlive the hooks.
 */
#include "frame/dialogs/InstallGameDialogs.h"

#include "widgets/BiddingBox.h"
#include "document/Document.h"
#include "widgets/TavikFileDialog.h"
#include "frame/GameFlow.h"
#include "frame/dialogs/ContractDlg.h"
#include "frame/dialogs/DealCompleteDlg.h"
#include "frame/dialogs/DealWindows.h"
#include "frame/dialogs/DealNumberDialogs.h"
#include "frame/dialogs/DealSetupDialogs.h"
#include "frame/dialogs/EnterHandDlg.h"
#include "frame/dialogs/InterpMeaningDlg.h"
#include "bidding/MeaningAlternatives.h"

void InstallGameDialogs(CGameFlow& flow, QWidget* frame) {
  sGameDialogs& d = flow.m_Dialogs;
  d.m_DealNumber = [frame](CTavik15Doc& doc) {
    // Read each time the hook runs, so a changed setting picks the other dialog without installing
    // again.
    if (doc.m_pGameData->m_UseNewDealNumbers) {
      CNewStyleDealNumberDlg dlg(doc, frame);
      return dlg.exec();
    }
    CDealNumberDlg dlg(doc, frame);
    return dlg.exec();
  };
  d.m_EnterHand = [frame](CTavik15Doc& doc) {
    CEnterHandDlg dlg(doc, frame);
    return dlg.exec();
  };
  d.m_DealerVulnerability = [frame](CTavik15Doc& doc, int& dealer, int& vulnerability) {
    CDealerVulnerabilityDlg dlg(*doc.m_pGuiData, frame);
    if (dlg.exec() != 1) return false;
    dealer = dlg.m_Dealer;
    vulnerability = dlg.m_Vulnerability;
    return true;
  };
  d.m_StartBidding = [frame](CTavik15Doc& doc) {
    CStartBiddingDlg dlg(*doc.m_pGuiData, frame);
    return dlg.exec();
  };
  d.m_RotateHands = [frame](CTavik15Doc& doc) {
    CRotateHandsDlg dlg(*doc.m_pGuiData, frame);
    // Cancel becomes 0 here; the dialog's own result of 2 must not reach the caller as a rotation.
    return dlg.exec() == 1 ? CRotateHandsDlg::RotationOf(dlg.m_Hand) : 0;
  };
  d.m_SpecifyContract = [frame](CTavik15Doc& doc, sSpecifiedContract& contract, sCard& lead) {
    CSpecifyContractDlg dlg(doc, frame);
    if (dlg.exec() != 1) return false;
    contract.m_Declarer = dlg.m_Declarer;
    contract.m_Call = dlg.mContractCall();
    contract.m_Doubling = dlg.m_Doubling;
    // The rank becomes a single bit: m_LeadRank 3 gives the mask 8. Without a specified lead the
    // mask is 0, which no chosen card has.
    lead = dlg.m_SpecifyLead ? sCard{dlg.m_LeadSuit, 1 << dlg.m_LeadRank} : sCard{5, 0};
    return true;
  };
  d.m_Contract = [&flow, frame](CTavik15Doc& doc) {
    // The bidding box is asked for when the dialog opens, not at installation, when it might not
    // be the current one.
    CContractDlg dlg(doc, frame, flow.mBiddingBox());
    return dlg.exec();
  };
  d.m_DealComplete = [frame](CTavik15Doc& doc) {
    CDealCompleteDlg dlg(doc, frame);
    // Both factories must be set before exec(), since the dialog can only use them while it runs.
    dlg.m_MakeReviewBidding = [](const sAuctionCopy& a, QWidget* parent) -> QWidget* {
      return new CReviewBiddingDlg(a, parent);
    };
    dlg.m_MakeReviewPlay = [frame](const sPlayCopy& p) -> QWidget* { return new CReviewPlayDlg(p, frame); };
    return dlg.exec();
  };
  d.m_ChooseFile = [frame](CTavik15Doc&, const sFileChoice& c, std::string& path) {
    CTavikFileDialog dlg(c.m_Kind, c.m_Open, c.m_Extension, c.m_FileName, c.m_Flags, c.m_Filter, frame);
    if (dlg.DoModal() != IDOK) return false;
    path = dlg.GetPathName();
    return true;
  };
  d.m_EnterInterpretation = [frame](CTavik15Doc& doc, std::any& alternatives) {
    CInterpMeaningDlg dlg(doc.mMessages(), frame);
    if (dlg.exec() != 1) return false;
    CMeaningAlternatives given;
    for (const CMeaning& m : dlg.m_meanings) given.mAddAlternative(m);
    // The std::any now holds a CMeaningAlternatives by value; a reader has to cast to exactly that
    // type.
    alternatives = given;
    return true;
  };
}
