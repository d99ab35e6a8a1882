#pragma once
// The four small dialogs with which the user sets a deal up before its auction. They hold only
// indices, except "Specify Contract", which proposes the contract the computer players would
// reach.
//   CDealerVulnerabilityDlg  1 with the dealer (0..3) and vulnerability (0 none, 1 N/S, 2 E/W,
//                            3 both), or 2 (Esc, close box)
//   CStartBiddingDlg         1079 bid, 1139 specify the contract, 1134 rotate, 1133 next deal,
//                            2 abandon the game
//   CRotateHandsDlg          1 with the hand (0 East, 1 North, 2 West) to move to South, or 2
//   CSpecifyContractDlg      1 with the seven indices, or 2

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>

#include "core/Types.h"
#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;
struct sGuiData;

class CDealerVulnerabilityDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CDealerVulnerabilityDlg(const sGuiData& gui, QWidget* parent = nullptr);
  int m_Dealer = 0;
  int m_Vulnerability = 0;

 protected:
  void mInitDialog() override;
  void done(int r) override;

 private:
  const sGuiData& m_Gui;
  QButtonGroup m_DealerGroup, m_VulGroup;
};

class CStartBiddingDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CStartBiddingDlg(const sGuiData& gui, QWidget* parent = nullptr);

 protected:
  void mInitDialog() override;

 private:
  const sGuiData& m_Gui;
};

class CRotateHandsDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CRotateHandsDlg(const sGuiData& gui, QWidget* parent = nullptr);
  int m_Hand = 0;
  // The rotation (in seats) that brings the chosen hand to South: East 1, North 2, West 3.
  static int RotationOf(int hand) { return hand == 0 ? 1 : hand == 1 ? 2 : 3; }

 protected:
  void mInitDialog() override;
  void done(int r) override;

 private:
  const sGuiData& m_Gui;
  QButtonGroup m_Group;
};

class CSpecifyContractDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CSpecifyContractDlg(CTavik15Doc& doc, QWidget* parent = nullptr);
  int m_Declarer = 0;
  int m_Doubling = 0;
  int m_Level = 0;  // level - 1
  int m_Strain = 0;
  int m_SpecifyLead = 0;
  int m_LeadRank = 0;  // the card's bit: 0 deuce .. 12 ace
  int m_LeadSuit = 0;

  // The contract call and the lead the callers build from the indices.
  TCall mContractCall() const { return (m_Level + 1) * 16 + m_Strain; }
  int mLeader() const { return (m_Declarer + 1) % 4; }

 protected:
  void mInitDialog() override;
  void done(int r) override;

 private:
  void mProposeContract();
  void mEnableLead(bool on);
  void mShowButton(int id, int command);
  QComboBox* mCombo(int id) const { return static_cast<QComboBox*>(mControl(id)); }

  CTavik15Doc& m_Doc;
  QCheckBox* m_Lead;
};
