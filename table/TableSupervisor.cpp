// Construction, the small accessors, the deal-state resets, the start of a deal's auction, the
// respecification of the player's hand and the score reset.

#include "table/TableSupervisor.h"

#include "core/Names.h"
#include "table/TableSupervisorInternal.h"

using namespace table_detail;

namespace {

// One shared empty deal, built on first use, from which fresh and reset tables copy.
const CDeal& emptyDeal() {
  static const CDeal deal;
  return deal;
}

}  // namespace

std::string StrainName(const int& strain) {
  static const char* const kNames[5] = {"C", "D", "H", "S", "NT"};
  if (strain < 0 || strain > 4) return "?";
  return kNames[strain];
}

// The braces fill sTableSetUp by position, so the order here must follow its members.
CTableSupervisor::CTableSupervisor(const sDealSpecification& dealSource, const int& scoreMethod,
                                   const CFixedLenVecPlayer4<bool>& humanSeats,
                                   const CFixedLenVecPartnership2<sPairProfile>& pairProfiles,
                                   const int& preferredDealer, const int& preferredBestHand,
                                   const bool& playerSupervisor, const CFixedLenVecPlayer4<bool>& seatKnown,
                                   const bool& recordDecisionPath, const void* creatorData, TEngineBundle engines)
    : CTableSupervisor(sTableSetUp{dealSource, scoreMethod, humanSeats, pairProfiles, preferredDealer, preferredBestHand,
                                   playerSupervisor, seatKnown, recordDecisionPath, creatorData, std::move(engines)}) {}

// Sets the fields, then the starting state for the deal source, then runs the checks, which
// overwrite that state on failure. m_Engines is declared ahead of the other members and so is set
// before mEngineBundle() is first called.
CTableSupervisor::CTableSupervisor(const sTableSetUp& setUp)
    : m_Engines(setUp.m_Engines ? setUp.m_Engines : RunningEngineBundle()),
      m_CurrentDeal(emptyDeal()),
      m_Deal(emptyDeal()),
      m_Meanings(MakeAuctionMeaningRecords(*mEngineBundle())),
      m_DealSource(setUp.m_DealSource),
      m_ScoreMethod(setUp.m_ScoreMethod),
      m_Human(setUp.m_HumanSeats),
      m_HumanThisDeal(setUp.m_HumanSeats),
      m_HumanPermanent(setUp.m_HumanSeats),
      m_PairProfiles(setUp.m_PairProfiles),
      m_PreferredDealer(setUp.m_PreferredDealer),
      m_PreferredBestHand(setUp.m_PreferredBestHand),
      m_CreatorData(setUp.m_CreatorData),
      m_CallEngine(MakeCallEngine(*mEngineBundle())),
      m_CardEngine(MakeCardEngine(*mEngineBundle())),
      m_SolverTrump(5),
      m_PlayerSupervisor(setUp.m_PlayerSupervisor),
      m_SeatKnown(setUp.m_SeatKnown),
      m_RecordDecisionPath(setUp.m_RecordDecisionPath) {
  for (int t = 0; t < 13; ++t)
    for (int p = 0; p < 4; ++p) m_CardWasPending[t][p] = false;
  for (int s = 0; s < 4; ++s)
    for (int u = 0; u < 4; ++u) m_ShownOut[s][u] = false;

  // The score comes first because the reset copies the rubber score's two values into
  // m_BelowTheLine.
  mZeroScore();
  mResetPlayState();

  // Kind 0 waits for given deals; 1 to 5 count by index, 7 to 11 by number, 6 and 12 need the
  // lists tested below. An unknown kind passes through here and is refused afterwards.
  const int kind = m_DealSource.m_Kind;
  if (kind == 0) {
    m_State = READY_FOR_SPECIFIED_DEAL;
    m_DealIndex = m_SeriesDealIndex = 0;
    m_DealNumberKnown = false;
    m_NextCommand = CV_NEXT_DEAL_SPECIFIED;
  } else {
    m_State = READY_FOR_ANY_DEAL;
    m_NextCommand = CV_NEXT_DEAL_NORMAL;
    if (kind >= 1 && kind <= 5) {
      // The series stands just before its first deal; an index of 0 or below starts at deal 1.
      m_DealIndex = m_SeriesDealIndex = m_DealSource.m_Index < 1 ? 0 : m_DealSource.m_Index - 1;
      m_DealNumberKnown = false;
    } else if (kind >= 7 && kind <= 11) {
      m_DealIndex = m_SeriesDealIndex = 0;
      m_DealNumber = m_DealSource.m_Number;
      if (!m_DealNumber.mIsValidDealNumber()) m_DealNumber = CVectorOfDigits(1);
      // The number kept is one below the first deal to come: 500 becomes 499, and an invalid
      // number, replaced by 1, becomes 0.
      m_DealNumber.mSubtract(CVectorOfDigits(1));
      m_SeriesDealNumber = m_DealNumber;
      m_DealNumberKnown = true;
    } else {
      m_DealIndex = m_SeriesDealIndex = 0;
      m_DealNumberKnown = false;
    }
  }

  // A refused set-up throws nothing: the object exists, so a caller has to ask mGetState() whether
  // it is usable.
  auto refuse = [this] {
    m_State = NEVER_CORRECTLY_CONSTRUCTED;
    m_NextCommand = CV_STEP_BACK;
  };
  if (kind < 0 || kind > 12) {
    refuse();
    return;
  }
  if ((kind == 6 && m_DealSource.m_IndexList.empty()) || (kind == 12 && m_DealSource.m_NumberList.empty())) {
    refuse();
    return;
  }
  if (m_PlayerSupervisor && (kind != 0 || m_ScoreMethod == 2)) {
    refuse();
    return;
  }
  if (m_ScoreMethod < 0 || m_ScoreMethod > 6) {
    refuse();
    return;
  }
  if (m_PreferredDealer < 0 || m_PreferredDealer > 4) {
    refuse();
    return;
  }
  if (m_PreferredBestHand < 0 || m_PreferredBestHand > 6) {
    refuse();
    return;
  }
  mSetHandsKnownFlags();
  for (int p = 0; p < 2; ++p)
    if (!m_PairProfiles[p].mIsValid()) {
      refuse();
      return;
    }
  // In this mode each seat must be played by the user or have a known hand. mRestartAuction
  // empties the unknown hands, which leaves double-dummy card play without a full layout.
  if (m_PlayerSupervisor) {
    for (int s = 0; s < 4; ++s)
      if (!m_HumanPermanent[s] && !m_SeatKnown[s]) {
        refuse();
        return;
      }
    for (int p = 0; p < 2; ++p)
      if (m_PairProfiles[p].m_doubleDummyCardplay) {
        refuse();
        return;
      }
  }
}

// Seats p and p + 2 are partners. In player-supervisor mode a pair gets true when at least one of
// its hands is known: with seat 0 alone known, pair 0 gets true and pair 1 false.
void CTableSupervisor::mSetHandsKnownFlags() {
  for (int p = 0; p < 2; ++p)
    m_PairProfiles[p].m_nonTournamentPlay = !m_PlayerSupervisor || m_SeatKnown[p] || m_SeatKnown[p + 2];
}

// The limit is the saved count, not m_CallCount, so calls kept by mRestartAuction can still be
// read. The index must not be negative.
TCall CTableSupervisor::mGetCallArray(const int& index) const {
  if (index >= m_SavedCallCount) throw std::out_of_range("CTableSupervisor::mGetCallArray()");
  return m_Calls[index];
}

// With saved trick 3 and saved card 2, (2, 3) and (3, 1) lie before the saved position and are
// returned, while (3, 2) throws.
sCard CTableSupervisor::mGetPlayArray(const int& trick, const int& position) const {
  if (trick > m_SavedTrickIndex || (trick == m_SavedTrickIndex && position >= m_SavedCardInTrick))
    throw std::out_of_range("CTableSupervisor::mGetPlayArray()");
  return m_Plays(trick, position);
}

// Computed from the dealt hands on the first request, then kept; a number series has it set from
// the start.
CVectorOfDigits CTableSupervisor::mGetNewDealNumber() {
  if (!m_DealNumberKnown) {
    m_DealNumber = m_Deal.mComputeNewDealNumber();
    m_DealNumberKnown = true;
  }
  return m_DealNumber;
}

// --- Deal-state resets ---

void CTableSupervisor::mResetAuctionAndPlay() {
  m_AuctionInProgress = false;
  m_PlayInProgress = false;
  // Seat 4 stands for nobody, and strain 5 below for no contract.
  m_SeatOnTurn = 4;
  m_BelowTheLine[0] = m_RubberScore.mGetNSValue();
  m_BelowTheLine[1] = m_RubberScore.mGetEWValue();
  m_CallCount = 0;
  m_SavedCallCount = 0;
  m_TrickIndex = 0;
  m_SavedTrickIndex = 0;
  m_CardInTrick = 0;
  m_SavedCardInTrick = 0;
  // Calls are 16 times the level plus the strain, so 16 is one club.
  m_LowestLegalBid = 16;
  m_LastBid = 0;
  m_LastBidder = 4;
  m_DoubleAllowed = false;
  m_RedoubleAllowed = false;
  m_Doubling = 0;
  m_AuctionWasBid = true;
  m_ContractCall = 0;
  m_ContractStrain = 5;
  m_Declarer = 4;
  m_Dummy = 4;
  m_TricksWon[1] = 0;
  m_TricksWon[0] = 0;
  m_PendingCallValid = false;
  m_PendingCardValid = false;
  m_Rotation = 0;
  m_PlayFlag = false;
  m_Meanings->mClearWorkMeanings();
}

void CTableSupervisor::mResetPlayState() {
  m_CurrentDeal = emptyDeal();
  m_FirstTableSaved = false;
  m_Dealer = 4;
  m_Vulnerable[1] = false;
  m_Vulnerable[0] = false;
  mResetAuctionAndPlay();
}

// The copies must be taken before the reset, which zeroes the same counters. The deal, dealer and
// vulnerability are not touched, so the board can be replayed.
void CTableSupervisor::mSaveFirstTableForReplay() {
  m_FirstTableCalls = m_Calls;
  m_FirstTableCallCount = m_CallCount;
  m_FirstTablePlays = m_Plays;
  m_FirstTableDoubling = m_Doubling;
  m_FirstTableAuctionWasBid = m_AuctionWasBid;
  m_FirstTableContract[0] = m_ContractCall;
  m_FirstTableContract[1] = m_ContractStrain;
  m_FirstTableContract[2] = m_Declarer;
  m_FirstTableContract[3] = m_Dummy;
  m_FirstTableContract[4] = m_TrickIndex;
  m_FirstTableContract[5] = m_CardInTrick;
  m_FirstTableTrickLeaders = m_TrickLeaders;
  m_FirstTableTricksWon = m_TricksWon;
  m_FirstTableSaved = true;
  mResetAuctionAndPlay();
}

// --- Deal start ---

void CTableSupervisor::mStartAuction() {
  // With the saved counts at zero, mRestartAuction finds no earlier call to offer again.
  m_SavedCallCount = 0;
  m_SavedTrickIndex = 0;
  m_SavedCardInTrick = 0;
  mRestartAuction();
}

// Rewinds to the dealer's first turn but keeps the saved counts, so an auction already recorded is
// still at hand and its first call becomes pending again. m_Dealer and m_Deal must be set.
void CTableSupervisor::mRestartAuction() {
  m_AuctionInProgress = true;
  m_PlayInProgress = false;
  m_SeatOnTurn = m_Dealer;
  m_CallCount = 0;
  m_TrickIndex = 0;
  m_CardInTrick = 0;
  m_Meanings->mResetAllPlayerMeanings();
  m_LowestLegalBid = 16;
  m_LastBid = 0;
  m_LastBidder = 4;
  m_DoubleAllowed = false;
  m_RedoubleAllowed = false;
  m_ContractCall = 0;
  m_ContractStrain = 5;
  m_Declarer = 4;
  m_Dummy = 4;
  m_Doubling = 0;
  m_TricksWon[0] = 0;
  m_TricksWon[1] = 0;
  m_PendingCallValid = false;
  if (m_SavedCallCount > 0) mTakePendingCallFrom(m_Calls[0]);
  m_HumanThisDeal = m_HumanPermanent;
  m_Human = m_HumanThisDeal;
  m_AuctionWasBid = true;
  m_IntStack.m_List.clear();
  // Returns played cards to their hands; in player-supervisor mode the unknown hands are then
  // emptied in both deals.
  m_CurrentDeal = m_Deal;
  if (m_PlayerSupervisor) {
    for (int s = 0; s < 4; ++s) {
      if (m_SeatKnown[s]) continue;
      m_CurrentDeal.mClearHand(s);
      m_Deal.mClearHand(s);
    }
  }
}

// Changes the cards the known hand still holds and works out what it must have been dealt. Nothing
// in the table changes until the tests have passed.
TableError CTableSupervisor::mRespecifyPlayerHand(const CDeal& deal) {
  if (!m_PlayerSupervisor) return ONLY_VALID_WITH_PLAYER_SUPERVISOR;
  int seat = 4;
  for (int s = 0; s < 4; ++s)
    if (m_SeatKnown[s] && s != m_Dummy) {
      seat = s;
      break;
    }
  if (seat == 4) return ONLY_VALID_WITH_PLAYER_SUPERVISOR;
  const sHand& now = m_CurrentDeal.mHand(seat);
  const sHand& given = deal.mHand(seat);
  if (now.mNumCards() != given.mNumCards()) return INVALID_SPECIFIED_DEAL;

  const sHand& dealt = m_Deal.mHand(seat);
  sHand corrected;
  for (int suit = 0; suit < 4; ++suit) {
    // Dealt minus held is what was played; adding the given cards yields the new dealt hand. With
    // 5 dealt, 3 held and 2 given, the length becomes 5 + 2 - 3 = 4.
    corrected.m_lengths[suit] = dealt.m_lengths[suit] + given.m_lengths[suit] - now.m_lengths[suit];
    corrected.m_holdings[suit] = (dealt.m_holdings[suit] & ~now.m_holdings[suit]) | given.m_holdings[suit];
  }
  CDeal alone;
  alone.mSetHand(seat, corrected);
  CFixedLenVecPlayer4<bool> only(false);
  only[seat] = true;
  // A new card that the seat has already played merges into the played cards, so the holding
  // falls short of its length and the test fails.
  if (!alone.mIsValidForSeats(only)) return INVALID_SPECIFIED_DEAL;

  m_CurrentDeal.mSetHand(seat, given);
  m_Deal.mSetHand(seat, corrected);
  // Saved calls and cards beyond the present point, and any pending choice, belong to the old hand
  // and are dropped.
  m_SavedCallCount = m_CallCount;
  m_SavedTrickIndex = m_TrickIndex;
  m_SavedCardInTrick = m_CardInTrick;
  m_PendingCallValid = false;
  m_PendingCardValid = false;
  return TS_NO_ERROR;
}

void CTableSupervisor::mZeroScore() {
  switch (m_ScoreMethod) {
    case 1:
      m_RubberScore.mStartNewRubber();
      m_Vulnerable[0] = false;
      m_Vulnerable[1] = false;
      break;
    case 2:
      m_DuplicateScore.mClearTotals();
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      m_DealRawScore = 0;
      break;
    default:
      break;
  }
}
