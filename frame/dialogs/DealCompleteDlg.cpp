/*
 * Shows the menu that ends the play of a deal and turns each button into a result code or an
 * action. mInitDialog places the window, finishes a pending swap of seats through the document's
 * request, then disables or relabels the buttons that the current mode rules out. Buttons that
 * choose the next step close the dialog, while review and print leave it open. For a review, the
 * table supervisor's state is copied into a plain struct and handed to a factory function. The
 * factories must be set before mInitDialog runs, because it disables the review buttons without
 * them.
 */
#include "frame/dialogs/DealCompleteDlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "core/GameMode.h"

namespace {
// The numbers are control ids, and for score, replay, save and next deal also the results passed
// to done, so changing one changes what the caller receives.
const int kScore = 1, kReplay = 1080, kReviewBidding = 1079, kReviewPlay = 1081, kSavePpl = 1082, kPrint = 1058,
          kNextDeal = 1083, kMainMenu = 2;
}

sAuctionCopy CopyAuction(const CTableSupervisor& ts) {
  sAuctionCopy a;
  a.m_Count = ts.m_CallCount;
  a.m_Dealer = ts.m_Dealer;
  // The vector has its full size whatever the count. Unused entries are 0, which is also a pass,
  // so only m_Count tells where the auction ends.
  a.m_Calls.assign(CTableSupervisor::kMaxCalls, 0);
  for (int i = 0; i < a.m_Count; ++i) a.m_Calls.at(i) = ts.mGetCallArray(i);
  return a;
}

sPlayCopy CopyPlay(const CTableSupervisor& ts) {
  sPlayCopy p;
  p.m_Tricks = ts.m_TrickIndex;
  // With 3 completed tricks, leaders 0 to 3 are copied and 4 to 13 get 4, which is no seat.
  for (int i = 0; i < 14; ++i) p.m_Leaders[i] = i <= p.m_Tricks ? ts.m_TrickLeaders[i] : 4;
  for (int t = 0; t < p.m_Tricks && t < 13; ++t)
    for (int place = 0; place < 4; ++place) p.m_Plays[t][place] = ts.mGetPlayArray(t, place);
  // The trick in progress has only m_CardInTrick cards. After 13 tricks there is no row left,
  // since rows run from 0 to 12.
  if (p.m_Tricks < 13)
    for (int place = 0; place < ts.m_CardInTrick; ++place)
      p.m_Plays[p.m_Tricks][place] = ts.mGetPlayArray(p.m_Tricks, place);
  p.m_CardsInTrick = ts.m_CardInTrick;
  p.m_TrickWinner = ts.m_TrickWinner;
  p.m_Declarer = ts.m_Declarer;
  p.m_SeatOnTurn = ts.m_SeatOnTurn;
  return p;
}

CDealCompleteDlg::CDealCompleteDlg(CTavik15Doc& doc, QWidget* parent)
    : CGameDialog(parent, "Deal Complete"), m_Doc(doc) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(6);
  const std::pair<int, const char*> buttons[] = {
      {kScore, "&Score this Deal"},    {kReplay, "&Replay this Deal"},     {kReviewBidding, "Review &Bidding"},
      {kReviewPlay, "Re&view Play"},   {kSavePpl, "&Save Deal in PPL"},    {kPrint, "&Print this Deal"},
      {kNextDeal, "Go to &Next Deal"}, {kMainMenu, "Return to &Main Menu"}};
  for (const auto& [id, text] : buttons) {
    QPushButton* b = mAddButton(id, text);
    b->setMinimumWidth(150);
    layout->addWidget(b);
  }
  static_cast<QPushButton*>(mButton(kScore))->setDefault(true);
  connect(mButton(kScore), &QAbstractButton::clicked, this, [this] { mOnScore(); });
  connect(mButton(kNextDeal), &QAbstractButton::clicked, this, [this] { mOnNextDeal(); });
  for (int id : {kReplay, kSavePpl}) connect(mButton(id), &QAbstractButton::clicked, this, [this, id] { done(id); });
  connect(mButton(kMainMenu), &QAbstractButton::clicked, this, &QDialog::reject);
  connect(mButton(kPrint), &QAbstractButton::clicked, this, [this] { mPostToFrame(ID_PRINT_DEAL_INFORMATION); });
  connect(mButton(kReviewBidding), &QAbstractButton::clicked, this, [this] { mOnReviewBidding(); });
  connect(mButton(kReviewPlay), &QAbstractButton::clicked, this, [this] { mOnReviewPlay(); });
}

// The bidding window is offered this dialog as its parent, so it could have two owners. Deleting
// it before the base destructor runs takes it off the parent's child list.
CDealCompleteDlg::~CDealCompleteDlg() {
  m_pReviewPlay.reset();
  m_pReviewBidding.reset();
}

void CDealCompleteDlg::mInitDialog() {
  sGuiData& gui = *m_Doc.m_pGuiData;
  mPlaceOverTable(gui);
  if (m_HideLastTrickWindow) m_HideLastTrickWindow();
  // The end of a swap of seats that the Contract dialog's play-for button began.
  CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (gui.m_PendingSeatChange && ts && ts->m_Declarer >= 0 && ts->m_Declarer < 4) {
    // The request is a single slot, so each command is stepped before the next one overwrites it:
    // the declarer's seat goes to the computer, then the pending seat to the human.
    m_Doc.m_Request.m_Command = CV_PERMANENTLY_COMPUTER;
    m_Doc.m_Request.m_Seat = ts->m_Declarer;
    m_Doc.mStep(false);
    m_Doc.m_Request.m_Command = CV_PERMANENTLY_HUMAN;
    m_Doc.m_Request.m_Seat = gui.m_PendingHumanSeat;
    m_Doc.mStep(false);
    gui.m_PendingSeatChange = false;
    gui.m_PendingHumanSeat = 4;
  }
  gui.mComputeHandVisibility();
  gui.m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);

  if (!m_MakeReviewBidding || !ts) mEnable(kReviewBidding, false);
  if (!m_MakeReviewPlay || !ts) mEnable(kReviewPlay, false);
  if (ts && ts->m_ScoreMethod == 2 && ts->m_FirstTableSaved) mEnable(kReplay, false);
  const int mode = m_Doc.m_pGameData->m_GameMode;
  // The early return also skips the new button texts below, so a match keeps the standard ones.
  if (mode == GAME_MODE_MATCH) {
    for (int id : {kNextDeal, kReplay, kSavePpl}) mEnable(id, false);
    return;
  }
  // mOnNextDeal tests the same two modes, so the text and the action must change together.
  if (gui.m_DealLibraryMode == 5 || gui.m_DealLibraryMode == 6) {
    mSetText(kNextDeal, DialogText(2573, "Read Commentary"));
    mEnable(kSavePpl, false);
    if (mode == GAME_MODE_CHALLENGES) mEnable(kReplay, false);
  }
  if (m_Doc.m_pGameData->m_ScoringMethod == 4) mSetText(kScore, DialogText(2574, "Play Another Deal"));
  if (gui.m_ChicagoBoard != 0) mEnable(kNextDeal, false);
}

// With scoring method 4, any library mode but 0 ends with 1083 and library mode 0 ends with 1.
void CDealCompleteDlg::mOnScore() {
  if (m_Doc.m_pGuiData->m_DealLibraryMode != 0 && m_Doc.m_pGameData->m_ScoringMethod == 4)
    done(kNextDeal);
  else
    done(kScore);
}

void CDealCompleteDlg::mOnNextDeal() {
  const int library = m_Doc.m_pGuiData->m_DealLibraryMode;
  // While a deal list is played the button reads the deal's commentary over this dialog.
  if (library == 5 || library == 6)
    mPostToFrame(ID_READ_COMMENTARY);
  else
    done(kNextDeal);
}

void CDealCompleteDlg::mOnReviewBidding() {
  // A second click replaces the earlier window, so at most one is open.
  m_pReviewBidding.reset();
  if (!m_Doc.m_pTS || !m_MakeReviewBidding) return;
  m_pReviewBidding.reset(m_MakeReviewBidding(CopyAuction(*m_Doc.m_pTS), this));
  if (!m_pReviewBidding) return;
  // Shown first: its frame is known only then.
  m_pReviewBidding->show();
  const QRect d = frameGeometry();
  // The right edge of the review meets the dialog's left edge: a dialog at 500 and a frame 300
  // wide give 200.
  m_pReviewBidding->move(d.left() - m_pReviewBidding->frameGeometry().width(), d.top());
  m_pReviewBidding->raise();
}

void CDealCompleteDlg::mOnReviewPlay() {
  m_pReviewPlay.reset();
  if (!m_Doc.m_pTS || !m_MakeReviewPlay) return;
  m_pReviewPlay.reset(m_MakeReviewPlay(CopyPlay(*m_Doc.m_pTS)));
  if (!m_pReviewPlay) return;
  m_pReviewPlay->show();
  const QRect d = frameGeometry();
  // QRect::right() is left + width - 1, so a dialog at 500 that is 200 wide gives 699, and the
  // added 1 places the window at 700.
  m_pReviewPlay->move(d.right() + 1, d.top());
  m_pReviewPlay->raise();
}
