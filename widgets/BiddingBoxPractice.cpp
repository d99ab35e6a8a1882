// Convention practice at the bidding box: the user's calls before the practised call are made
// with the computer's hint, then the user makes the call and is told how it went, with the
// practice text of the deal when the call was the wrong one. And the replay of a challenge's
// stored auction at the user's seat.

#include "core/GameMode.h"
#include "document/CallTexts.h"
#include "document/Document.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "widgets/BiddingBox.h"

namespace {
constexpr sThinkingKind kPracticeHint{40, 44, "Hint Now!"};

template <class F>
struct sOnExit {
  F f;
  ~sOnExit() { f(); }
};
template <class F>
sOnExit(F) -> sOnExit<F>;
}  // namespace

std::string CBiddingBoxDlg::PracticeFeedbackText(TCall practised, bool mustNotBeUsed, TCall made,
                                                 const std::string& name, const std::string& explanation) {
  const bool usedIt = made == practised;
  std::string text;
  if (!mustNotBeUsed && usedIt)
    text = TextOf(7050, "You were right to bid ") + CallText(made) + TextOf(7051, " using ") + name + ".";
  else if (!mustNotBeUsed)
    text = TextOf(7700, "You should have bid ") + CallText(practised) + " - " + name + ". " + explanation;
  else if (usedIt)
    text = TextOf(7701, "You should not bid ") + name + ". " + explanation;
  else
    text = TextOf(7052, "You were right not to use ") + name + ".";
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// True when a call was made for the user.
bool CBiddingBoxDlg::mPracticeTurn() {
  if (m_Doc.m_pGameData->m_GameMode != GAME_MODE_PRACTICE || m_Doc.m_PracticeSteps.empty() || m_PracticeGiven ||
      m_PracticeArmed)
    return false;
  const sPracticeStep step = m_Doc.m_PracticeSteps.back();
  int& automatic = m_Doc.m_pGuiData->m_DealDisplayInt;
  if (step.m_MustNotBeUsed && automatic <= 0) {
    m_PracticeArmed = true;
    return false;
  }
  if (m_Timer1) killTimer(m_Timer1);
  m_Timer1 = 0;
  bool givenUp = false;
  sOnExit restart{[this, &givenUp] {
    if (!givenUp && !m_Timer1 && !m_EndPosted) m_Timer1 = startTimer(100);
  }};
  m_Doc.m_Request.m_Command = CV_HINT_CALL;
  if (m_EnableToolBar) m_EnableToolBar(false);
  const bool done = m_Thinking.mRun([this] { m_Doc.mStep(false); }, kPracticeHint);
  if (!mGoOnAfterLoop(done)) {
    givenUp = true;
    return false;
  }
  if (m_EnableToolBar) m_EnableToolBar(true);
  if (auto* m = dynamic_cast<CDeferringMessages*>(m_Doc.mMessages())) m->mShowDeferred();
  if (m_Released || !m_Doc.m_pTS || !mStepOk()) return false;
  const TCall hint = m_Doc.m_pTS->m_PendingCall;
  if (!step.m_MustNotBeUsed && hint == step.m_Call && automatic <= 0) {
    m_PracticeArmed = true;
    return false;
  }
  if (automatic > 0) --automatic;
  m_Doc.m_Request.m_Command = CV_CALL;
  m_Doc.m_Request.m_Call = hint;
  m_Doc.mStep(true);
  if (m_Released) return false;
  mResetKeyboard();
  mRedrawAuctionArea();
  mUpdateControls();
  if (m_AuctionChanged) m_AuctionChanged();
  return mStepOk();
}

void CBiddingBoxDlg::mPracticeFeedback() {
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (!t || m_Doc.m_pGameData->m_GameMode != GAME_MODE_PRACTICE || !m_PracticeArmed || m_PracticeGiven ||
      m_Doc.m_PracticeSteps.empty() || t->m_CallCount == 0)
    return;
  m_PracticeArmed = false;
  m_PracticeGiven = true;
  const sPracticeStep& step = m_Doc.m_PracticeSteps.back();
  const TCall made = t->mGetCallArray(t->m_CallCount - 1);
  const std::string name = TextOf(4800 + step.m_ConventionIndex, "");
  const std::string explanation = m_Doc.m_PracticeTextBase ? m_Doc.m_PracticeTextBase(step.m_ExplanationKey) : "";
  const std::string text = PracticeFeedbackText(step.m_Call, step.m_MustNotBeUsed, made, name, explanation);
  if (m_Timer1) killTimer(m_Timer1);
  m_Timer1 = 0;
  if (m_Doc.mMessages()) m_Doc.mMessages()->mShow(text, MESSAGE_PLAIN);
  if (!m_Released && !m_Timer1 && !m_EndPosted) m_Timer1 = startTimer(100);
}

bool CBiddingBoxDlg::mStoredCallAhead(TCall& call) const {
  const CTableSupervisor* t = m_Doc.m_pTS.get();
  // The table keeps the stored auction beyond the calls made, until a call other than the
  // stored one cuts it there.
  if (!t) return false;
  const int made = t->m_CallCount;
  if (made >= t->m_SavedCallCount || made >= CTableSupervisor::kMaxCalls) return false;
  call = t->mGetCallArray(made);
  return true;
}

void CBiddingBoxDlg::mChallengeTurn() {
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (!t || m_Doc.m_pGameData->m_GameMode != GAME_MODE_CHALLENGES || m_Doc.m_pGuiData->m_DealLibraryMode != 5)
    return;
  // The user's seat makes its stored calls too: the par auction is made at the table.
  TCall call = NO_CALL;
  if (!mStoredCallAhead(call)) {
    m_Doc.m_pGuiData->m_DealLibraryMode = 6;
    return;
  }
  if (!t->mIsLegalCall(call)) return;
  m_Doc.m_Request.m_Command = CV_CALL;
  m_Doc.m_Request.m_Call = call;
  m_Doc.mStep(true);
  if (m_Released) return;
  mResetKeyboard();
  mRedrawAuctionArea();
  mUpdateControls();
  if (m_Doc.m_pGuiData->m_SoundBidsAndPlays && mStepOk()) m_Doc.m_SoundPlayer.mPlayBidSound(call);
  if (mStepOk() && !m_Released) mShowFootnotes();
  if (m_AuctionChanged && !m_Released) m_AuctionChanged();
}
