#include "widgets/TavikView.h"

#include "widgets/OnlineLobby.h"

#include "document/DealActions.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <chrono>
#include <thread>

#include "document/DealActions.h"
#include "document/ConnectedPeer.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/TableQuestions.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "platform/Folders.h"

CTavikView* gpTavikView = nullptr;

namespace {

sTableLook initialLook() {
  sTableLook look;
  look.m_ProgramFolder = ProgramDataFolder();
  return look;
}

// The display settings keep colours as 0x00BBGGRR; the painters take 0xRRGGBB.
RGBColor rgbOf(int bgr) {
  const unsigned c = static_cast<unsigned>(bgr);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

int bitNumber(int rankBit) {
  int n = 0;
  while (rankBit > 1) {
    rankBit >>= 1;
    ++n;
  }
  return n;
}

// Runs `f` when the scope ends, however it ends.
template <class F>
struct sOnExit {
  F f;
  ~sOnExit() { f(); }
};
template <class F>
sOnExit(F) -> sOnExit<F>;

// A worker's step: the request filled on the interface thread, then the step without display
// updates, stretched to the display settings' delay unless the user asks for the card now.
void workerStep(CTavik15Doc* doc, int delayMs) {
  const auto start = std::chrono::steady_clock::now();
  doc->mStep(false);
  sTsHelperArrays* exchange = doc->m_pTsHelperArrays.get();
  while (delayMs > 0 && !(exchange && exchange->mIsStopRequested())) {
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (spent.count() >= delayMs) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(10, delayMs - spent.count())));
  }
}

constexpr sThinkingKind kCardStep{20, 24, "Play Now!"};
constexpr sThinkingKind kPlayHint{40, 44, "Hint Now!"};

}  // namespace

CTavikView::CTavikView(QWidget* parent)
    : QWidget(parent), m_Look(initialLook()), m_Graphics(m_Look), m_Thinking(nullptr, this) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 200);
  m_RepaintTimer = startTimer(50);
  gpTavikView = this;
  m_Thinking.m_RequestStop = [this] {
    if (m_pDoc && m_pDoc->m_pTsHelperArrays) m_pDoc->m_pTsHelperArrays->mRequestStop();
  };
  m_Thinking.m_PlayNowAllowed = [this] {
    return m_pDoc && !IsComputerOnlyTable(*m_pDoc) && !m_pDoc->m_pGameData->m_TableManagerActive;
  };
  m_Thinking.m_EveryFifthPass = [this] {
    if (m_pDoc) m_pDoc->m_pGuiData->m_ThinkingRepaint = true;
  };
}

CTavikView::~CTavikView() {
  m_Thinking.mStopAndWait();
  if (gpTavikView == this) gpTavikView = nullptr;
}

void CTavikView::mSetDocument(CTavik15Doc* doc) {
  m_pDoc = doc;
  m_HaveLastSnapshot = false;
  mSyncLook();
}

void CTavikView::mSetBarParent(QWidget* parent) { m_Thinking.mSetBarParent(parent); }

int CTavikView::CommandOfZone(int zone) {
  static const int kCommands[18] = {ID_PLAY_VIVAZE,
                                    ID_PLAY_ONLINE,
                                    ID_DEAL_GENERATOR,
                                    ID_DEAL_LIBRARY,
                                    ID_CONVENTION_PRACTICE,
                                    ID_VIVAZE_CHALLENGES,
                                    ID_VIVAZE_TOURNAMENTS,
                                    ID_VIVAZE_MATCH,
                                    ID_OPENING_SKILL_LEVEL,
                                    ID_OPENING_EDIT_NS_PROFILE,
                                    ID_OPENING_EDIT_EW_PROFILE,
                                    ID_SIMPLIFIED_NS_PAIR_OPTIONS,
                                    ID_SIMPLIFIED_EW_PAIR_OPTIONS,
                                    ID_PLAYER_STATISTICS,
                                    ID_WEB_PAGE,
                                    ID_WEB_PAGE,
                                    ID_MESSAGE_PAGE,
                                    0};
  return zone >= 0 && zone < 18 ? kCommands[zone] : 0;
}

int CTavikView::GameModeOfZone(int zone) {
  static const int kModes[8] = {3, -1, 2, 1, 8, 7, 6, 5};
  return zone >= 0 && zone < 8 ? kModes[zone] : -1;
}

void CTavikView::mSyncLook() {
  if (!m_pDoc) return;
  const sGuiData& g = *m_pDoc->m_pGuiData;
  m_Look.m_CardFaces = g.m_CardFaces;
  m_Look.m_CardBackColor = rgbOf(g.m_CardBackColor);
  m_Look.m_TableColor = rgbOf(g.m_TableColor);
  m_Look.m_TableTextColor = rgbOf(g.m_TableTextColor);
  m_Look.m_HighlightColor = rgbOf(g.m_HighlightColor);
  for (int s = 0; s < 4; ++s) {
    m_Look.m_ProfPictIndex[s] = g.m_ProfPictIndex[s];
    m_Look.m_HandVisible[s] = g.m_HandVisible[s];
  }
  m_Look.m_NewsLines = {g.m_NewsLines[0], g.m_NewsLines[1]};
  m_Look.m_Online = m_pDoc->mMode().mIsOnlineTable();
  m_Look.m_SeatRotation = m_Look.m_Online && m_OnlineSeatRotation ? ((m_OnlineSeatRotation() % 4) + 4) % 4 : 0;
  m_Look.m_OnlineSeat = 4;
  m_Look.m_OnlineFromPartner = false;
  if (m_Look.m_Online && m_OnlineSeats) m_OnlineSeats(m_Look);
  m_Look.m_Rotation = (g.m_Rotation + m_Look.m_SeatRotation) % 4;
  m_Look.m_ShowNorthDummyStyle = g.m_ShowNorthDummyStyle;
  m_Look.m_ShowStoredDeal = g.m_ShowStoredDeal;
  m_Look.m_DealLibraryMode = g.m_DealLibraryMode;
  m_Look.m_DisplayTavikThinking = g.m_DisplayTavikThinking;
  m_Look.m_DRInvisible = g.m_DRInvisible;
  m_Look.m_ADoNotDisplayArrow = g.m_ADoNotDisplayArrow;
  m_Look.m_ChicagoBoard = g.m_ChicagoBoard;
  m_Look.m_ChicagoDealNumber = g.m_ChicagoDealNumber;
  m_Look.m_ChicagoNewDealNumber = g.m_ChicagoNewDealNumber.mToString();
  m_Look.m_Language = m_pDoc->m_pGameData->m_Language;
  m_Look.m_GameMode = m_pDoc->m_pGameData->m_GameMode;
  for (int i = 0; i < 4; ++i) m_Look.m_DocSuitOrder[i] = m_pDoc->m_SuitOrder[i];
}

bool CTavikView::mDocumentSnapshot(sTableSnapshot& s) {
  CTavik15Doc* d = m_pDoc;
  if (!d->m_pTS || !d->m_pTsHelperArrays) {
    m_HaveLastSnapshot = false;
    return false;
  }
  // The supervisor belongs to the worker while it thinks: only the exchange may be read then.
  if (CThinkingLoop::AnyRunning()) {
    if (!m_HaveLastSnapshot) return false;
    s = m_LastSnapshot;
    s.m_CallThinking = d->m_pTsHelperArrays->mReadLatestCallThinking();
    s.m_CardThinking = d->m_pTsHelperArrays->mReadLatest();
    return true;
  }
  s = TakeTableSnapshot(*d->m_pTS, *d->m_pTsHelperArrays);
  s.m_SeatLines = d->m_TableInfoLines;
  // The document's own deal, drawn instead of the table's while hands are being entered.
  s.m_HaveStoredDeal = true;
  s.m_StoredDeal = d->m_DealRecord.m_Deal;
  s.m_StoredDealer = d->m_DealRecord.m_Dealer;
  m_LastSnapshot = s;
  m_HaveLastSnapshot = true;
  return true;
}

void CTavikView::mRefreshSnapshot() {
  sTableSnapshot s;
  bool have;
  if (m_pDoc) {
    mSyncLook();
    have = mDocumentSnapshot(s);
  } else {
    have = m_TakeSnapshot && m_TakeSnapshot(s);
  }
  if (!have) s = sTableSnapshot{};
  m_Graphics.mSetSnapshot(s);
}

QImage CTavikView::mRender() {
  mRefreshSnapshot();
  const sPixelRect c = m_Look.m_ClientRect;
  QImage back(std::max(1, c.width()), std::max(1, c.height()), QImage::Format_RGB32);
  QPainter p(&back);
  p.setRenderHint(QPainter::TextAntialiasing);
  const int screen = m_pDoc ? m_pDoc->m_pGameData->m_ScreenState : m_ScreenState ? m_ScreenState() : 0;
  if (screen < 2) {
    if (m_SetTitle) m_SetTitle("Vivaze Tavik 29");
    for (int zone = 0; zone < CTableGraphics::kZoneCount; ++zone) {
      const int command = CommandOfZone(zone);
      m_Look.m_ZoneDisabled[zone] = command && m_CommandAvailable && !m_CommandAvailable(command);
    }
    back.fill(Qt::black);
    m_Graphics.mDrawScreen(p);
    return back;
  }
  if (m_SetTitle) m_SetTitle(TextOf(8027 + m_Look.m_GameMode, "Vivaze Tavik 29"));
  back.fill(QColor::fromRgb(m_Look.m_TableColor));
  const sTableSnapshot& snap = m_Graphics.mSnapshot();
  const sPixelRect saved = m_Look.m_ClientRect;
  // The text bar of an online table or a peer session lies along the bottom: the table stands above it.
  if (m_Look.m_Online || (m_pDoc && m_pDoc->m_pOnlineSession)) m_Look.m_ClientRect.bottom -= 80;
  if (m_Look.m_ShowStoredDeal) m_Graphics.mDrawHands(p, 2);
  if (m_pDoc && m_pDoc->m_pOnlineSession) {
    if (m_pDoc->m_pOnlineSession->mInLobby()) DrawOnlineLobby(p, *m_pDoc->m_pOnlineSession);
    // Back in the lobby nothing is awaited either: a window still up goes.
    mFollowOnlineWait(*m_pDoc->m_pOnlineSession);
  }
  const int state = snap.m_State;
  if (state != 0) {
    m_Graphics.mDrawInfoPanel(p);
    m_Graphics.mDrawSeatNames(p);
    if (state < 8 || (state == 8 && m_Look.m_TrickShown))
      m_Graphics.mDrawHands(p, 1);
    else if (state == 8 || state == 11)
      m_Graphics.mDrawHands(p, 0);
    // On a small table the arrow may reach into the trick: the cards lie over it.
    if ((state == 6 || state == 7) && !m_Look.m_ADoNotDisplayArrow) m_Graphics.mDrawTurnArrow(p);
    if (state == 7 || (state == 8 && m_Look.m_TrickShown)) m_Graphics.mDrawTrick(p);
  }
  m_Look.m_ClientRect = saved;
  return back;
}

bool OnlineWaitingText(int subPhase, std::string& text, bool& cancelMode) {
  struct sWait {
    unsigned id;
    const char* text;
  };
  // By sub-phase: the deal number, a request's approval, the replay's result, the other players.
  static const sWait kWaits[4] = {{2564, "Waiting for Deal Number"},
                                  {2563, "Waiting for Request Approval"},
                                  {2565, "Waiting for Replay Result"},
                                  {2566, "Waiting for other players"}};
  if (subPhase < 1 || subPhase > 4) return false;
  text = TextOf(kWaits[subPhase - 1].id, kWaits[subPhase - 1].text);
  cancelMode = subPhase == 2;
  return true;
}

void CTavikView::mFollowOnlineWait(const COnlinePeerHook& session) {
  const sOnlineStatusHooks& w = m_OnlineStatus;
  if (!w.m_ShownText || !w.m_Show || !w.m_Hide || !session.mIsConnected()) return;
  const std::string shown = w.m_ShownText();
  if (session.mPhase() != 3) {
    if (!shown.empty()) w.m_Hide();
    return;
  }
  // A wait that follows another without a paint between them (an approved skip goes on to wait
  // for the deal number) gets its own text and button.
  std::string text;
  bool cancelMode = false;
  if (OnlineWaitingText(session.mSubPhase(), text, cancelMode) && text != shown) w.m_Show(text, cancelMode);
}

void CTavikView::paintEvent(QPaintEvent*) {
  if (m_Resizing) return;
  const QImage back = mRender();
  QPainter p(this);
  p.drawImage(0, 0, back);
}

void CTavikView::mLayoutFor(int w, int h) {
  m_Resizing = true;
  m_Look.m_ClientRect = sPixelRect{0, 0, w, h};
  m_Graphics.mComputeLayout(w, h);
  m_Resizing = false;
}

void CTavikView::resizeEvent(QResizeEvent*) { mLayoutFor(width(), height()); }

int CTavikView::mOpeningClick(int x, int y) {
  const int zone = m_Graphics.mFindScreenZone(x, y);
  if (zone < 0) return -1;
  // A greyed button does nothing.
  if (const int command = CommandOfZone(zone); command && m_CommandAvailable && !m_CommandAvailable(command))
    return -1;
  const int mode = GameModeOfZone(zone);
  // The game's own mode is set by the command that starts it; a command not built yet leaves
  // the game data alone.
  if (mode >= 0) m_GameMode = mode;
  if (zone == 17) {
    if (m_OpenProgramPage) m_OpenProgramPage("html\\tourn.html");
  } else if (const int command = CommandOfZone(zone); command && m_PostCommand) {
    m_PostCommand(command);
  }
  if (zone <= 7) update();
  return zone;
}

bool CTavikView::mCardAtPoint(int x, int y, sCard& out) {
  mRefreshSnapshot();
  return m_Graphics.mHitTestCard(x, y, out);
}

void CTavikView::mousePressEvent(QMouseEvent* e) {
  // The interface waits for the computer: no click starts a second step.
  if (CThinkingLoop::AnyRunning()) return;
  const int x = int(e->position().x()), y = int(e->position().y());
  const int screen = m_pDoc ? m_pDoc->m_pGameData->m_ScreenState : m_ScreenState ? m_ScreenState() : 0;
  if (screen < 2) {
    mOpeningClick(x, y);
  } else if (m_pDoc && m_pDoc->m_pOnlineSession && m_pDoc->m_pOnlineSession->mInLobby()) {
    if (OnlineLobbyClick(*m_pDoc->m_pOnlineSession, x, y)) update();
  } else if (screen == 3) {
    if (m_pDoc)
      mTableClick(x, y);
    else if (m_TableClick)
      m_TableClick(x, y);
  }
}

int CTavikView::mExpected() const { return m_pDoc ? m_pDoc->m_LastResult.m_NextCommand : CV_STEP_BACK; }

void CTavikView::mShowMessage(unsigned id, const char* text) {
  if (m_pDoc && m_pDoc->mMessages()) m_pDoc->mMessages()->mShow(TextOf(id, text), MESSAGE_PLAIN);
}

void CTavikView::mStopTimer(int& id) {
  if (id) killTimer(id);
  id = 0;
}

void CTavikView::mRestartPlayTimer() {
  m_PlayEndPosted = false;
  mStopTimer(m_PlayTimer);
  m_PlayTimer = startTimer(50);
}

void CTavikView::mTableClick(int x, int y) {
  CTavik15Doc* d = m_pDoc;
  if (!d->m_pTS) return;
  CTableSupervisor& t = *d->m_pTS;
  sGuiData& g = *d->m_pGuiData;
  const int state = t.mGetState();
  if (state >= START_OF_CARDPLAY && state <= END_OF_CARDPLAY && m_Look.m_TrickShown) {
    mClearTrick();
    return;
  }
  if (d->mMode().mIsOnlineTable()) {
    // The online table decides: the card goes to it, and comes back with its next table.
    sCard card;
    if (m_OnlinePlay && mCardAtPoint(x, y, card)) m_OnlinePlay(card);
    return;
  }
  if (COnlinePeerHook* peer = ConnectedPeerSession(*d)) {
    // The session plays the card at this table and sends it to the other peers.
    sCard card;
    if ((state == START_OF_CARDPLAY || state == DURING_CARDPLAY) && mCardAtPoint(x, y, card) &&
        peer->mLocalPlay(card) && g.m_SoundBidsAndPlays)
      d->m_SoundPlayer.mPlayCardSound(card.m_suit, card.m_mask);
    update();
    return;
  }
  const int seat = t.m_SeatOnTurn;
  if ((state == START_OF_CARDPLAY || state == DURING_CARDPLAY) && seat >= 0 && seat < 4 && t.mIsHuman(seat)) {
    sCard card;
    // A card that may not be played is still handed on: mPlayCard tells the user why nothing
    // happens.
    if (mCardAtPoint(x, y, card)) mPlayCard(card);
    return;
  }
  if (t.m_PlayInProgress && g.m_ForcePlayMode && seat >= 0 && seat < 4) {
    sCard card;
    if (!mCardAtPoint(x, y, card)) return;
    const bool takeOver = !t.mIsHuman(seat);
    if (takeOver) {
      d->m_Request.m_Command = CV_MAKE_HUMAN;
      d->m_Request.m_Seat = seat;
      d->mStep(false);
      if (d->m_LastResult.m_Error != TS_NO_ERROR) return;
    }
    // Whatever happens to the card, the seat goes back to the computer.
    sOnExit back{[&] {
      if (!takeOver || !d->m_pTS) return;
      g.m_HandVisible[seat] = false;
      d->m_Request.m_Command = CV_MAKE_COMPUTER;
      d->m_Request.m_Seat = seat;
      d->mStep(true);
    }};
    if (t.mIsLegalPlay(card)) mPlayCard(card);
    g.m_ForcePlayMode = false;
    if (m_SetHighlightedCard) m_SetHighlightedCard(5, -1);
  }
}

void CTavikView::mPlayCard(const sCard& card) {
  CTavik15Doc* d = m_pDoc;
  if (!d || !d->m_pTS) return;
  CTableSupervisor& t = *d->m_pTS;
  sGuiData& g = *d->m_pGuiData;
  // A deal followed as entered: the user's card must be the recorded one or one that cannot
  // differ from it; the table then keeps the rest of the recorded play.
  bool followsRecord = false;
  if (g.m_DealLibraryMode == 5) {
    sCard recorded;
    if (mRecordedCardDue(recorded)) {
      if (!t.mIsEquivalentCard(card)) {
        mShowMessage(7732, "That is not the required play.\nTry again or ask for a hint!");
        return;
      }
      followsRecord = true;
    } else {
      g.m_DealLibraryMode = 6;
    }
  }
  // The comparison with the computer's choice: at a plain table, and in the tournaments once the
  // recorded play is used up.
  const bool compares = g.m_DealLibraryMode == 0 || (g.m_DealLibraryMode == 6 && d->mMode().mPlaysLibraryDealsAsGames());
  if (compares && (g.m_HintDisplay == 1 || g.m_HintDisplay == 2) && t.mIsLegalPlay(card)) {
    mStopTimer(m_PlayTimer);
    if (m_StatusText) m_StatusText(TextOf(7358, "Computing hint ..."));
    if (!mRunHintLoop(kPlayHint)) return;
    const sCard hint = t.m_PendingCard;
    if (!(hint == card)) {
      if (!m_MismatchWarned || !(card == m_RememberedCard)) {
        m_RememberedCard = card;
        m_MismatchWarned = true;
        if (g.m_HintDisplay == 1) {
          mShowMessage(8138, "The Vivaze Tavik would play differently.");
        } else {
          if (g.m_SoundHints) {
            d->m_SoundPlayer.mPlayHintSound();
            d->m_SoundPlayer.mPlayCardSound(hint.m_suit, hint.m_mask);
          }
          m_Look.m_HintShown = true;
          m_Look.m_ChoiceRaised = false;
          m_Look.m_HintSuit = hint.m_suit;
          m_Look.m_HintRank = hint.m_mask;
          mShowMessage(8139, "The Vivaze Tavik would make the flashing play.");
        }
        mRestartPlayTimer();
        return;
      }
    }
  }
  mStopTimer(m_PlayTimer);
  if (!t.mIsLegalPlay(card)) {
    // The table's word and, under it, why: the suit to follow or the hand on turn.
    const std::string reason = InvalidPlayReason(t, card);
    if (d->mMessages())
      d->mMessages()->mShow(TextOf(2567, "TS: Invalid play!") + (reason.empty() ? "" : "\n" + reason), MESSAGE_PLAIN);
    mRestartPlayTimer();
    return;
  }
  d->m_Request.m_Command = followsRecord ? CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE : CV_PLAY;
  d->m_Request.m_Card = card;
  d->mStep(true);
  if (m_SetHighlightedCard) m_SetHighlightedCard(5, -1);
  g.m_ForcePlayMode = false;
  m_RememberedCard = sCard{5, 0};
  m_MismatchWarned = false;
  mRestartPlayTimer();
  if (g.m_SoundBidsAndPlays) {
    mStopTimer(m_TrickTimer);
    d->m_SoundPlayer.mPlayCardSound(card.m_suit, card.m_mask);
    m_TrickTimer = startTimer(500);
  }
  update();
}

bool CTavikView::mRunHintLoop(const sThinkingKind& kind) {
  CTavik15Doc* d = m_pDoc;
  d->m_Request.m_Command = CV_HINT_PLAY;
  if (m_EnableToolBar) m_EnableToolBar(false);
  sOnExit enable{[this] {
    if (m_EnableToolBar) m_EnableToolBar(true);
  }};
  const bool done = m_Thinking.mRun([d] { d->mStep(false); }, kind);
  if (auto* m = dynamic_cast<CDeferringMessages*>(d->mMessages())) m->mShowDeferred();
  return done;
}

void CTavikView::mPlayHint(bool compute) {
  CTavik15Doc* d = m_pDoc;
  if (!d || !d->m_pTS || CThinkingLoop::AnyRunning()) return;
  CTableSupervisor& t = *d->m_pTS;
  sGuiData& g = *d->m_pGuiData;
  // While a deal is followed as entered the hint is the recorded card; the engine is not asked.
  sCard recorded;
  const bool fromRecord = g.m_DealLibraryMode == 5 && NextRecordedCard(t, recorded);
  if (compute && !fromRecord) {
    mStopTimer(m_PlayTimer);
    sOnExit restart{[this] { mRestartPlayTimer(); }};
    if (m_StatusText) m_StatusText(TextOf(7358, "Computing hint ..."));
    d->m_Request.m_Command = CV_HINT_PLAY;
    d->mBeforeStep();
    if (!mRunHintLoop(kPlayHint)) return;
    d->mAfterStep(CV_HINT_PLAY);
  }
  const sCard hint = fromRecord ? recorded : t.m_PendingCard;
  if (hint.m_suit < 0 || hint.m_suit > 3) return;
  m_Look.m_HintShown = true;
  m_Look.m_ChoiceRaised = false;
  m_Look.m_HintSuit = hint.m_suit;
  m_Look.m_HintRank = hint.m_mask;
  if (compute && g.m_SoundHints) {
    d->m_SoundPlayer.mPlayHintSound();
    d->m_SoundPlayer.mPlayCardSound(hint.m_suit, hint.m_mask);
  }
  if (m_SetHighlightedCard) m_SetHighlightedCard(hint.m_suit, bitNumber(hint.m_mask));
  update();
}

void CTavikView::mForcePlay() {
  if (!m_pDoc || !m_pDoc->m_pTS) return;
  sGuiData& g = *m_pDoc->m_pGuiData;
  if (g.m_ForcePlayMode) return;
  g.m_ForcePlayMode = true;
  // The review of the tricks may first take the play back to the card to change; anything but
  // OK there ends the forcing. Without the review the next card is forced from here.
  if (m_RunPlayReviewForChange && m_RunPlayReviewForChange() != 1) g.m_ForcePlayMode = false;
}

void CTavikView::mStartPlayTimers() {
  m_Graphics.mSetSuitOrder(true);
  if (m_pDoc) {
    m_pDoc->m_pGuiData->m_FullRedraw = true;
    m_pDoc->SetModifiedFlag(true);
  }
  mRestartPlayTimer();
  mStopTimer(m_BlinkTimer);
  m_BlinkTimer = startTimer(300);
}

void CTavikView::mStopPlayTimers() {
  m_PlayEndPosted = false;
  mStopTimer(m_PlayTimer);
  mStopTimer(m_BlinkTimer);
}

void CTavikView::mStartTrickTimer() {
  mStopTimer(m_TrickTimer);
  m_TrickTimer = startTimer(500);
  m_Look.m_TrickShown = true;
}

void CTavikView::mRequestTrickClear() {
  mStopTimer(m_TrickTimer);
  m_TrickClearPending = m_TrickClearPending || m_Look.m_TrickShown;
  m_Look.m_TrickShown = false;
  mStopTimer(m_ClearTimer);
  m_ClearTimer = startTimer(50);
}

void CTavikView::mClearPlayHint() {
  m_Look.m_HintShown = false;
  m_Look.m_ChoiceRaised = false;
  m_Look.m_BlinkPhase = 0;
  m_Look.m_HintSuit = 5;
  m_Look.m_HintRank = 0;
}

void CTavikView::mStopThinking() { m_Thinking.mStopThinking(); }

void CTavikView::mStopThinkingAndWait() { m_Thinking.mStopAndWait(); }

void CTavikView::mClearTrick() {
  mStopTimer(m_TrickTimer);
  const bool wasShown = m_Look.m_TrickShown || m_TrickClearPending;
  m_TrickClearPending = false;
  m_Look.m_TrickShown = false;
  update();
  CTavik15Doc* d = m_pDoc;
  if (!d || !d->m_pTS) return;
  // The status line no longer says who won it: the winner is on lead now.
  if (wasShown && m_TrickCleared) m_TrickCleared();
  if (mExpected() == CV_SCORE_THIS_DEAL) {
    mStopTimer(m_PlayTimer);
    if (m_PlayEndPosted) return;
    m_PlayEndPosted = true;
    CTableSupervisor& t = *d->m_pTS;
    const int declarer = t.m_Declarer;
    const int level = t.m_ContractCall >= 16 ? t.m_ContractCall / 16 : 0;
    if (declarer >= 0 && declarer < 4 && t.mIsHuman(declarer) && !IsDuplicateReplayActive(*d) && level != 0 &&
        t.m_TricksWon[declarer & 1] >= level + 6)
      d->m_SoundPlayer.mPlayApprovalSound();
    if (m_PostCommand) m_PostCommand(ID_DEAL_COMPLETE);
  }
}

void CTavikView::mComputerStep() {
  CTavik15Doc* d = m_pDoc;
  sGuiData& g = *d->m_pGuiData;
  mStopTimer(m_PlayTimer);
  if (m_StatusText) m_StatusText(TextOf(7704, "Computing card ..."));
  // A deal followed as entered: the computer seat plays the recorded card, up to the end of the
  // record or its last critical trick; from there the computer plays for itself.
  // The display half sees a computer's card either way, so the recorded card flies as well.
  sCard recorded;
  const bool followsRecord = g.m_DealLibraryMode == 5 && mRecordedCardDue(recorded);
  if (g.m_DealLibraryMode == 5 && !followsRecord) g.m_DealLibraryMode = 6;
  d->m_Request.m_Command = CV_STEP_FORWARD;
  d->mBeforeStep();
  if (followsRecord) {
    d->m_Request.m_Command = CV_FORCE_PLAY;
    d->m_Request.m_Card = recorded;
  }
  if (m_EnableToolBar) m_EnableToolBar(false);
  bool given_up = false;
  sOnExit after{[&] {
    if (given_up) return;
    if (m_EnableToolBar) m_EnableToolBar(true);
    mRestartPlayTimer();
  }};
  const int delay = g.m_Delay;
  const bool done = m_Thinking.mRun([d, delay] { workerStep(d, delay); }, kCardStep);
  if (!done) {
    given_up = true;
    return;
  }
  if (auto* m = dynamic_cast<CDeferringMessages*>(d->mMessages())) m->mShowDeferred();
  if (!d->m_pTS) return;  // ended while the step's messages were up
  if (d->m_LastResult.m_Error == TS_NO_ERROR) d->mAfterStep(CV_STEP_FORWARD);
  if (g.m_SoundBidsAndPlays) {
    mStopTimer(m_TrickTimer);
    const sCard last = LastPlayedCard(*d);
    d->m_SoundPlayer.mPlayCardSound(last.m_suit, last.m_mask);
    m_TrickTimer = startTimer(500);
  }
  if (m_SetHighlightedCard) m_SetHighlightedCard(5, -1);
  update();
}

bool CTavikView::mRecordedCardDue(sCard& card) const {
  const CTavik15Doc* d = m_pDoc;
  if (!d || !d->m_pTS || !NextRecordedCard(*d->m_pTS, card)) return false;
  const int limit = d->m_DealRecord.m_ReplayTrickLimit;
  return limit == 0 || d->m_pTS->m_TrickIndex < limit;
}

void CTavikView::mPlayStep() {
  CTavik15Doc* d = m_pDoc;
  if (!d || !d->m_pTS || d->mMode().mIsOnlineTable()) return;
  CTableSupervisor& t = *d->m_pTS;
  sGuiData& g = *d->m_pGuiData;
  if (!t.m_PlayInProgress || m_Look.m_TrickShown || g.m_ForcePlayMode) return;
  if (m_RedrawRequested || g.m_FullRedraw) return;  // the step waits for the repaint
  if (ConnectedPeerSession(*d)) {
    // The session makes the other seats' cards; the view shows them as they come.
    const int played = t.m_TrickIndex * 4 + t.m_CardInTrick;
    if (played != m_PeerCardsSeen) {
      m_PeerCardsSeen = played;
      update();
    }
    return;
  }
  const int expected = mExpected();
  if (t.m_TrickIndex == 12 && expected == CV_STEP_FORWARD) {
    mStopTimer(m_PlayTimer);
    d->m_Request.m_Command = CV_STEP_FORWARD;
    d->mStep(true);
    if (g.m_SoundBidsAndPlays) {
      const sCard last = LastPlayedCard(*d);
      d->m_SoundPlayer.mPlayCardSound(last.m_suit, last.m_mask);
    }
    if (m_SetHighlightedCard) m_SetHighlightedCard(5, -1);
    QThread::msleep(100);
    mRestartPlayTimer();
    update();
    return;
  }
  if (t.m_TrickIndex == 12 && expected == CV_PLAY) {
    mPlayCard(LastCardOfSeat(*d, t.m_SeatOnTurn));
    return;
  }
  if (expected == CV_STEP_FORWARD) {
    if (mOfferClaim()) return;
    mComputerStep();
    return;
  }
  if (expected == CV_PLAY && g.m_AAutoPlaySingletons && t.m_CardInTrick > 0) {
    const int led = t.mGetPlayArray(t.m_TrickIndex, 0).m_suit;
    const int seat = t.m_SeatOnTurn;
    if (led >= 0 && led < 4 && seat >= 0 && seat < 4) {
      const sHand& hand = t.m_CurrentDeal.mHand(seat);
      if (hand.m_lengths[led] == 1) {
        const sCard only{led, static_cast<int>(hand.m_holdings[led])};
        if (t.mIsLegalPlay(only)) {
          mStopTimer(m_PlayTimer);
          QThread::msleep(50);
          mPlayCard(only);
          if (!m_PlayTimer) mRestartPlayTimer();
          return;
        }
      }
    }
  }
  if (g.m_HintDisplay == 3 && expected == CV_PLAY && !m_Look.m_HintShown && !m_Look.m_TrickShown) mPlayHint(true);
}

std::string ClaimQuestionText(const CTableSupervisor& table, int& claimer) {
  std::string plan;
  claimer = table.m_CardEngine.get() ? table.m_CardEngine.get()->mClaimPlan(table, plan) : 4;
  if (claimer < 0 || claimer > 3) return std::string();
  const int left = 13 - table.m_TrickIndex;
  std::string head = left == 1 ? TextOf(8079, "%s wants to claim %d trick. Do you wish to allow the claim?")
                               : TextOf(8080, "%s wants to claim %d tricks. Do you wish to allow the claim?");
  static const char* const kSeats[4] = {"North", "East", "South", "West"};
  const std::string name = TextOf(8037 + claimer, kSeats[claimer]);
  if (const auto at = head.find("%s"); at != std::string::npos) head.replace(at, 2, name);
  if (const auto at = head.find("%d"); at != std::string::npos) head.replace(at, 2, std::to_string(left));
  return head + "\n\n" + plan;
}

// At the start of a trick with a computer to lead, once a deal: the computer offers to claim
// when every remaining trick is sure for its side.
bool CTavikView::mOfferClaim() {
  CTavik15Doc* d = m_pDoc;
  CTableSupervisor& t = *d->m_pTS;
  sGuiData& g = *d->m_pGuiData;
  if (IsDuplicateReplayActive(*d) || IsComputerOnlyTable(*d) ||
      (g.m_DealLibraryMode != 0 && !d->mMode().mPlaysLibraryDealsAsGames()) || d->m_OnlineQueueActive ||
      t.m_CardInTrick != 0 || g.m_ClaimOffered)
    return false;
  int claimer = 4;
  const std::string question = ClaimQuestionText(t, claimer);
  if (question.empty()) return false;
  g.m_ClaimOffered = true;
  if (m_PostCommand) m_PostCommand(ID_SHOW_ALL);
  mStopTimer(m_PlayTimer);
  const bool allowed = d->mMessages() && d->mMessages()->mAskYesNo(question, MESSAGE_QUESTION);
  // The question's loop may have run a command that ended the game: then nothing more is done.
  if (!d->m_pTS) return true;
  mRestartPlayTimer();
  if (!allowed) return false;
  d->m_Request.m_ClaimedTricks = 13 - d->m_pTS->m_TrickIndex;
  d->m_Request.m_Partnership = d->m_pTS->m_SeatOnTurn & 1;
  d->m_Request.m_Command = CV_CLAIM;
  d->mStep(true);
  update();
  return true;
}

void CTavikView::mTrickPause() {
  CTavik15Doc* d = m_pDoc;
  if (!d || !d->m_pTS) return;
  CTableSupervisor& t = *d->m_pTS;
  const int state = t.mGetState();
  if (state < START_OF_CARDPLAY || state > END_OF_CARDPLAY) return;
  const sGuiData& g = *d->m_pGuiData;
  const int T = t.m_TrickIndex;
  const bool P = g.m_PauseAfterTrick, Q = g.m_AutoplayRest, H = !IsComputerOnlyTable(*d);
  const bool R = IsDuplicateReplayActive(*d), M = d->m_pGameData->m_TableManagerActive;
  if (T > 0 && t.m_CardInTrick == 0 && m_Look.m_TrickShown) {
    if (!P && !R && H && T < 13) {
      mClearTrick();
      return;
    }
    if ((!H || R) && !Q && T < 13) {
      mClearTrick();
      return;
    }
    if (Q || (H && !R && !M)) return;
    if (T == 13) mClearTrick();
    return;
  }
  if (T == 0 && t.m_CardInTrick == 0) {
    m_Look.m_TrickShown = false;
    return;
  }
  if (state == END_OF_CARDPLAY && !m_Look.m_TrickShown)
    mClearTrick();
  else if (m_Look.m_TrickShown && t.m_CardInTrick > 0)
    m_Look.m_TrickShown = false;
}

void CTavikView::mHintBlink() {
  if (!m_Look.m_HintShown) return;
  m_Look.m_BlinkPhase ^= 1;
  update();
}

void CTavikView::timerEvent(QTimerEvent* e) {
  const int id = e->timerId();
  if (id == m_RepaintTimer) {
    bool wanted = m_RedrawRequested, full = false;
    if (m_pDoc) {
      sGuiData& g = *m_pDoc->m_pGuiData;
      full = g.m_FullRedraw;
      wanted = wanted || g.m_FullRedraw || g.m_ThinkingRepaint || m_pDoc->IsModified();
      g.m_FullRedraw = g.m_ThinkingRepaint = false;
      m_pDoc->SetModifiedFlag(false);
    }
    m_RedrawRequested = false;
    if (wanted) update();
    // The status line says what the table shows; while the computer thinks it shows his progress.
    if (full && m_TableRedrawn && !CThinkingLoop::AnyRunning()) m_TableRedrawn();
    return;
  }
  // Nothing of the game moves while the computer thinks.
  if (CThinkingLoop::AnyRunning()) return;
  if (id == m_PlayTimer) {
    mPlayStep();
  } else if (id == m_TrickTimer) {
    mTrickPause();
  } else if (id == m_BlinkTimer) {
    mHintBlink();
  } else if (id == m_ClearTimer) {
    mStopTimer(m_ClearTimer);
    mClearTrick();
  }
}
