// The online table state: construction, the supervisor and its commands, set-up and seats,
// deals and the rebuilding of a deal in progress.

#include "online/client/NetTable.h"

#include <algorithm>
#include <sstream>

#include "document/FrameCommands.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgQueue.h"
#include "online/host/HostTable.h"

namespace {

sTableRequest Request(int command) { return HostRequest(command); }

// True only when all four seats are of type kNetUserPerson; one seat of another type is enough for
// false.
bool AllHuman(const CFixedLenVecPlayer4<int>& types) {
  for (int s = 0; s < 4; ++s)
    if (types[s] != kNetUserPerson) return false;
  return true;
}

}  // namespace

// The comparison is exact, case included. A seat without a name counts as played by the computer,
// so a cleared name turns the seat into a robot's for mIsRobot.
bool IsRobotName(const std::string& name) {
  return name.empty() || name == "TavikBot" || name == "Computer" || name == "NorthTavikBot" ||
         name == "EastTavikBot" || name == "SouthTavikBot" || name == "WestTavikBot";
}

// Board numbers below 1 are treated as board 1, so board 0 or -3 gives the dealer and
// vulnerability of board 1.
sBoardCycle BoardCycle(int board) {
  if (board < 1) board = 1;
  return sBoardCycle{BoardDealer(board), BoardVulnerableNS(board), BoardVulnerableEW(board)};
}

// A text without a single decimal digit gives the number 0, whatever the constructor made of it,
// so the caller has a defined deal number to build from.
CVectorOfDigits DealNumberDigits(const std::string& text) {
  CVectorOfDigits digits(text);
  if (text.find_first_of("0123456789") == std::string::npos) return CVectorOfDigits(0);
  return digits;
}

// The wait hook starts as a function that returns at once, so the table runs without pauses until
// its owner sets a real one.
CNetTable::CNetTable() {
  m_wait = [](int) {};
}

CNetTable::~CNetTable() = default;

// Without a hook the notice is dropped; the table state itself does not depend on anyone
// listening.
void CNetTable::mPost(int msg, long wParam, long lParam) {
  if (!m_post) return;
  sOnlineNotice n;
  n.m_msg = msg;
  n.m_wParam = wParam;
  n.m_lParam = lParam;
  m_post(std::move(n));
}

void CNetTable::mWait(int ms) {
  if (m_wait) m_wait(ms);
}

void CNetTable::mLog(const std::string& text) {
  if (m_log) m_log(text);
}

void CNetTable::mSend(sNetMsgEntry entry) {
  if (m_pQueue) m_pQueue->mPost(std::move(entry));
}

// The range is checked before the name is read, so seat 4 or -1 is simply not a robot.
bool CNetTable::mIsRobot(int seat) const { return seat >= 0 && seat <= 3 && IsRobotName(m_seatNames[seat]); }

// Declarer plays dummy's cards and dummy plays none. With declarer 2 and dummy 0, a user at seat 2
// is to play when 2 or 0 is on turn, and a user at seat 0 never is.
bool CNetTable::mUserToPlay() const {
  if (!m_pTS || !m_pTS->m_PlayInProgress) return false;
  const CTableSupervisor& t = *m_pTS;
  return (t.m_SeatOnTurn == m_playSeat && m_playSeat != t.m_Dummy) ||
         (t.m_SeatOnTurn == t.m_Dummy && m_playSeat == t.m_Declarer);
}

// Forgets any call or card of the user that is still under way, along with the claim request.
// m_bTakeBackAsked is not touched here; mOnNewDeal clears it.
void CNetTable::mResetMoves() {
  m_bClaimAsked = false;
  m_bPlayPending = m_bPlayTurnGiven = m_bAwaitPlayEcho = false;
  m_bCallPending = m_bCallTurnGiven = m_bAwaitCallEcho = false;
}

// Reads the scoring method, pair profiles and preferences from the members, so these must be set
// before the call. An ownSeat outside 0 to 3 leaves no seat marked as the user's own.
std::unique_ptr<CTableSupervisor> CNetTable::mNewSupervisor(int ownSeat) const {
  CFixedLenVecPlayer4<bool> own(false);
  if (ownSeat >= 0 && ownSeat <= 3) own[ownSeat] = true;
  const CFixedLenVecPlayer4<bool> allPlayers(true);
  return std::make_unique<CTableSupervisor>(sDealSpecification(0), m_scoreMethod, allPlayers, m_pairProfiles,
                                            m_preferredDealer, m_preferredBestHand, true, own, true, nullptr);
}

// --- Supervisor commands. ---

void CNetTable::mTakePairProfile(int side, const sPairProfile& profile) {
  if (side != 0 && side != 1) return;
  m_pairProfiles[side] = profile;
  // The running supervisor keeps its old profiles for now. mStep hands over the new ones just
  // before the next deal, so a deal in progress is not disturbed.
  m_bProfilesChanged = true;
}

// Builds a fresh supervisor for m_playSeat, replacing any earlier one. False means that no seat is
// known yet or that the new supervisor is not ready for a deal. The helper arrays are made with
// the first supervisor and kept for its successors.
bool CNetTable::mCreateTS() {
  if (m_playSeat < 0 || m_playSeat > 3) return false;
  if (!m_pTS) {
    m_pTsHelper = std::make_unique<sTsHelperArrays>();
  } else {
    m_tableState = 0;
    m_pTS.reset();
  }
  m_pTS = mNewSupervisor(m_playSeat);
  m_tableState = m_pTS->mGetState();
  m_bTableUpdatePending = true;
  return m_tableState == READY_FOR_SPECIFIED_DEAL;
}

void CNetTable::mEndSwap() {
  if (m_pSavedTS) {
    // The skip runs on scratch arrays so that m_pTsHelper keeps its contents.
    sTsHelperArrays scratch;
    m_pSavedTS->mDoCommand(Request(CV_SKIP_TO_NEXT_DEAL), scratch);
    m_pTS = std::move(m_pSavedTS);
    m_tableState = m_pTS->mGetState();
  }
  m_playSeat = m_ownSeat;
  m_bDeclarerSwap = false;
  mResetMoves();
  m_bOutOfPlay = false;
  m_bTableUpdatePending = true;
}

// The path by which the table's set-up, deal and replay code runs supervisor commands. It leaves
// the outcome in m_expectedCommand, m_lastError and m_tableState, which callers read afterwards,
// sets the client state during the play, and posts the notices that belong to the new state.
void CNetTable::mStep(sTableRequest r) {
  // A command before the table has a supervisor, or a rubber deal without its score record, is
  // not run on a missing object.
  if (!m_pTS || !m_pTsHelper) return;
  if (m_scoreMethod == 1 && r.m_Command == CV_NEXT_DEAL_SPECIFIED && !m_pRubberScore) return;
  CTableSupervisor* t = m_pTS.get();
  // Only the host paces the commands: 300 ms before each, and 500 ms more, 800 in all, when a
  // computer player leads to the second or a later trick, so that the finished trick can be seen.
  if (m_bHost) {
    mWait(300);
    if (r.m_Command == CV_PLAY && t->m_TrickIndex >= 1 && t->m_CardInTrick == 0 && mIsRobot(t->m_SeatOnTurn))
      mWait(500);
  }
  if (r.m_Command == CV_SKIP_TO_NEXT_DEAL) {
    // mEndSwap has already sent the skip to the restored supervisor, and t now points to a
    // destroyed one, so nothing more may run here.
    if (m_bDeclarerSwap) {
      mEndSwap();
      return;
    }
    if (m_bOutOfPlay) {
      m_bOutOfPlay = false;
      mResetMoves();
    }
  }
  if (r.m_Command == CV_NEXT_DEAL_SPECIFIED && m_bProfilesChanged) {
    bool taken = true;
    for (int side = 0; side < 2; ++side) {
      sTableRequest change = Request(CV_CHANGE_PAIR_PROFILE);
      change.m_Partnership = side;
      change.m_PairProfile = m_pairProfiles[side];
      // The command stands before "&& taken" so that side 1 is sent even when side 0 was refused.
      // The flag is cleared only when both were accepted; otherwise both are sent again with the
      // next deal.
      taken = t->mDoCommand(change, *m_pTsHelper).m_Error == TS_NO_ERROR && taken;
    }
    m_bProfilesChanged = !taken;
  }
  // In rubber scoring the supervisor gets the current score record immediately before the deal
  // that is played under it.
  if (m_scoreMethod == 1 && r.m_Command == CV_NEXT_DEAL_SPECIFIED) {
    sTableRequest load = Request(CV_LOAD_SCORE);
    load.m_RubberScore = *m_pRubberScore;
    const sTableResult res = t->mDoCommand(load, *m_pTsHelper);
    m_expectedCommand = res.m_NextCommand;
    m_lastError = res.m_Error;
    m_tableState = t->mGetState();
  }
  const sTableResult res = t->mDoCommand(r, *m_pTsHelper);
  m_expectedCommand = res.m_NextCommand;
  m_lastError = res.m_Error;
  m_tableState = t->mGetState();
  if (t->m_PlayInProgress) {
    if (mUserToPlay()) {
      m_clientSubState = SUB_CARD;
      // After a person has taken over as declarer, m_bOutOfPlay keeps the turn from going back to
      // this user, although the seats alone would give it.
      if (!m_bOutOfPlay) m_clientState = CLIENT_USER_TO_ACT;
    } else {
      m_clientState = CLIENT_OTHERS_CARD;
    }
  }
  m_bTableUpdatePending = true;
  if (r.m_Command == CV_SCORE_THIS_DEAL) {
    // Scoring is the other way a swap ends, besides the skip above. m_pTS is a different object
    // after this.
    if (m_bDeclarerSwap) mEndSwap();
    m_bOutOfPlay = false;
  }
  // Taken from m_pTS again because mEndSwap may have replaced the supervisor; t must not be used
  // from here on.
  const CTableSupervisor& now = *m_pTS;
  if (m_tableState == START_OF_AUCTION) {
    mPost(UM_ONLINE_SET_VIEW_FLAG, 0, 1);
    mWait(250);
  }
  if (m_tableState == START_OF_CARDPLAY) {
    mPost(UM_ONLINE_SET_VIEW_FLAG, 0, 0);
    mWait(250);
  }
  // At least one trick is complete and no card lies in the current one: after the fourth card of
  // the first trick, for example, m_TrickIndex is 1 and m_CardInTrick is 0.
  if ((m_tableState == DURING_CARDPLAY || m_tableState == END_OF_CARDPLAY) && now.m_TrickIndex >= 1 &&
      now.m_CardInTrick == 0)
    mPost(UM_ONLINE_START_VIEW_TIMER);
  if (r.m_Command == CV_CALL) mPost(UM_ONLINE_REFRESH, 0, 0);
  if (r.m_Command == CV_PLAY) mPost(UM_ONLINE_REFRESH, 0, 1);
  if (m_tableState == START_OF_CARDPLAY) mWait(1000);
}

// --- Set-up, settings and seats. ---

bool CNetTable::mOnTableOpened(int seat, const std::string& tableName, const CFixedLenVecPlayer4<std::string>& names,
                               const CFixedLenVecPlayer4<int>& userTypes) {
  if (seat < 0 || seat > 3) return true;  // no seat to take: dropped
  m_tableName = tableName;
  m_clientState = CLIENT_JOINING;
  m_seatRotation = 0;
  m_playSeat = m_ownSeat = seat;
  m_bHost = true;
  if (m_pQueue) m_pQueue->m_bLocalHost = true;
  m_seatNames = names;
  m_userTypes = userTypes;
  m_bAllHuman = AllHuman(userTypes);
  m_clientState = CLIENT_SEATED;
  m_clientSubState = SUB_HOST;
  m_bTableUpdatePending = true;
  return true;
}

bool CNetTable::mOnTableInfo(int seat, const std::string& tableName, const CFixedLenVecPlayer4<std::string>& names,
                             const CFixedLenVecPlayer4<int>& userTypes) {
  if (seat < 0 || seat > 3) return true;
  m_tableName = tableName;
  m_clientState = CLIENT_JOINING;
  m_playSeat = m_ownSeat = seat;
  m_bHost = false;
  if (m_pQueue) m_pQueue->m_bLocalHost = false;
  // Turns the table so that the user's seat lands on position 2, where the host sits unrotated:
  // seat 0 gives 2, seat 1 gives 1, seat 2 gives 0 and seat 3 gives 3, and seat plus rotation
  // modulo 4 is 2 each time.
  m_seatRotation = (6 - seat) % 4;
  for (int s = 0; s < 4; ++s) m_seatNames[s] = names[s].empty() ? std::string("TavikBot") : names[s];
  m_userTypes = userTypes;
  m_bAllHuman = AllHuman(userTypes);
  m_clientSubState = SUB_NONE;
  m_clientState = CLIENT_SEATED;
  m_bTableUpdatePending = true;
  return true;
}

// Any scoring method other than 1 (rubber) is stored as 4. The members are set first because
// mCreateTS builds the supervisor from them. Without a seat it returns false, and the same message
// can be taken again later, since storing the settings twice does no harm.
bool CNetTable::mOnGameSettings(int scoringMethod, bool practiceTable,
                                const CFixedLenVecPartnership2<sPairProfile>& profiles) {
  m_scoreMethod = scoringMethod == 1 ? 1 : 4;
  m_practiceTable = practiceTable;
  m_pairProfiles[0] = profiles[0];
  m_pairProfiles[1] = profiles[1];
  if (!mCreateTS()) return false;
  m_clientState = CLIENT_BETWEEN_DEALS;
  return true;
}

bool CNetTable::mSetSeatPlayer(int seat, const std::string& name) {
  if (seat < 0 || seat > 3) return true;  // a seat outside the table: nothing changes
  m_seatNames[seat] = name;
  m_bTableUpdatePending = true;
  // The user has been playing for a computer declarer and a person now sits down in that seat, so
  // the user must give up the play in the middle of the deal.
  if (m_bDeclarerSwap && m_pTS && seat == m_pTS->m_Declarer) {
    m_clientSubState = SUB_NONE;
    m_clientState = CLIENT_BUSY;
    sOnlineNotice n;
    n.m_msg = UM_ONLINE_TIMED_MESSAGE;
    n.m_lParam = kOnlineMsgHumanTakesDeclarer;
    n.m_text = "A human has joined as your partner,\nand is taking over as declarer.";
    if (m_post) m_post(std::move(n));
    // A card played here but not yet confirmed by the table is taken back, so that the new
    // declarer chooses that card.
    if (m_bPlayPending) {
      mStep(Request(CV_STEP_BACK));
      m_bPlayTurnGiven = m_bPlayPending = m_bAwaitPlayEcho = false;
    }
    // Set after the step back, because mStep may just have given the user the turn.
    // m_bDeclarerSwap stays set, so the saved supervisor returns when the deal is scored or
    // skipped.
    m_clientState = CLIENT_OTHERS_CARD;
    m_bOutOfPlay = true;
    mWait(300);
  }
  return true;
}

// --- Deals. ---

bool CNetTable::mSendReadyForDeal(int board) {
  // Board 0 asks for the next board, another number sets the counter: from 7, board 0 gives 8 and
  // board 3 gives 3.
  if (board == 0) ++m_dealCounter;
  else m_dealCounter = board;
  if (m_dealCounter < 1) m_dealCounter = 1;
  sNetNextDealMsg next;
  const sBoardCycle cycle = BoardCycle(m_dealCounter);
  next.m_boardNumber = m_dealCounter;
  next.m_dealer = cycle.m_dealer;
  // In rubber scoring vulnerability and part scores come from the score record; only the dealer
  // still follows the board cycle.
  if (m_scoreMethod == 1 && m_pRubberScore) {
    next.m_nsVul = m_pRubberScore->m_Vulnerable[0];
    next.m_ewVul = m_pRubberScore->m_Vulnerable[1];
    next.m_nsValue = m_pRubberScore->m_BelowTheLine[0];
    next.m_ewValue = m_pRubberScore->m_BelowTheLine[1];
  } else {
    next.m_nsVul = cycle.m_nsVul;
    next.m_ewVul = cycle.m_ewVul;
  }
  mSend(NetMsgEntry(MSG_READY_FOR_DEAL, next));
  // A guest tells the host table that it is ready for the next board; the host's own request
  // (above) never leaves this program.
  if (!m_bHost && m_ownSeat >= 0 && m_ownSeat <= 3) mSend(NetMsgEntry(MSG_SEAT_READY, sNetSeatMsg{m_ownSeat}));
  m_clientState = CLIENT_BETWEEN_DEALS;
  return true;
}

// Starts a deal from the user's own hand, or from a deal number when dealer is 4. Returns false
// when there is no supervisor yet, the seat, dealer or hand is unusable, or the supervisor refuses
// the deal; the bidding is then not started.
bool CNetTable::mOnNewDeal(int dealer, bool nsVul, bool ewVul, const sHand& hand, const std::string& dealNumber) {
  if (!m_pTS) return false;
  m_bClaimAsked = m_bTakeBackAsked = false;
  // Must come before the hand is placed: the skip may end a declarer swap and so set m_playSeat
  // back to the user's own seat.
  mStep(Request(CV_SKIP_TO_NEXT_DEAL));
  CDeal deal;
  // Dealer 4 is no seat but the mark of a deal given by its number; seat 0 then deals.
  if (dealer == 4) {
    const CVectorOfDigits digits = DealNumberDigits(dealNumber);
    deal = CDeal(digits);
    dealer = 0;
  } else {
    if (m_playSeat < 0 || m_playSeat > 3 || dealer < 0 || dealer > 3) return false;
    deal.mSetHand(m_playSeat, hand);
    // The other three hands are unknown here, so only the user's own is checked.
    CFixedLenVecPlayer4<bool> only(false);
    only[m_playSeat] = true;
    if (!deal.mIsValidForSeats(only)) return false;
  }
  sTableRequest r = Request(CV_NEXT_DEAL_SPECIFIED);
  r.mSetGivenDeal(deal, dealer, nsVul, ewVul);
  if (m_scoreMethod == 1 && m_pRubberScore) {
    r.m_BelowTheLineNS = m_pRubberScore->m_BelowTheLine[0];
    r.m_BelowTheLineEW = m_pRubberScore->m_BelowTheLine[1];
  }
  mStep(r);
  if (m_lastError != TS_NO_ERROR) return false;
  if (dealer == m_playSeat) {
    m_clientState = CLIENT_USER_TO_ACT;
    m_clientSubState = SUB_CALL;
  } else {
    m_clientState = CLIENT_OTHERS_CALL;
    m_clientSubState = SUB_NONE;
  }
  mPost(UM_ONLINE_FRAME_COMMAND, ID_START_BIDDING);
  m_bTableUpdatePending = true;
  return true;
}

bool CNetTable::mOnDealSetup(int seat, int dealer, bool nsVul, bool ewVul, const sHand& hand,
                             const std::string& dealNumber) {
  // Unlike mOnNewDeal, this reaction returns true on every path, so a set-up it cannot use, such
  // as one for another seat, is finished with rather than kept.
  if (!m_pTS) return true;
  mStep(Request(CV_SKIP_TO_NEXT_DEAL));
  CDeal deal;
  if (seat == 4) deal = CDeal(DealNumberDigits(dealNumber));
  else if (seat == m_playSeat) deal.mSetHand(seat, hand);
  else return true;
  if (dealer < 0 || dealer > 3) return true;
  sTableRequest r = Request(CV_NEXT_DEAL_SPECIFIED);
  r.mSetGivenDeal(deal, dealer, nsVul, ewVul);
  mStep(r);
  m_clientState = dealer == m_playSeat ? CLIENT_USER_TO_ACT : CLIENT_OTHERS_CALL;
  m_clientSubState = dealer == m_playSeat ? SUB_CALL : SUB_NONE;
  mPost(UM_ONLINE_FRAME_COMMAND, ID_START_BIDDING);
  m_bTableUpdatePending = true;
  return true;
}

// Brings a player who joins in mid-deal up to date: the score first, then the deal with the user's
// hand, then the recorded calls and cards replayed through mStep as if they were just being made.
// Returns false only while there is no supervisor or seat.
bool CNetTable::mOnTableState(const sNetDealStateMsg& s) {
  if (!m_pTS || m_playSeat < 0 || m_playSeat > 3) return false;
  mStep(Request(CV_SKIP_TO_NEXT_DEAL));
  if (!s.m_score.empty()) {
    std::string text = s.m_score;
    // The score arrives as one line with '*' in place of the line breaks its reader expects.
    std::replace(text.begin(), text.end(), '*', '\n');
    std::istringstream in(text);
    if (m_scoreMethod == 1) {
      // The record must exist before the deal is given, since mStep does not run a rubber deal
      // without one.
      if (!m_pRubberScore) m_pRubberScore = std::make_unique<sRubberScore>();
      ReadRubberScore(in, *m_pRubberScore);
    } else {
      if (!m_pDuplicateScore) m_pDuplicateScore = std::make_unique<sDuplicateScore>();
      ReadDuplicateScore(in, *m_pDuplicateScore);
    }
  }
  // Without a valid dealer there is no deal to rebuild, but the score read above stays.
  if (s.m_dealer < 0 || s.m_dealer > 3) return true;
  CDeal deal;
  deal.mSetHand(m_playSeat, s.m_hand);
  sTableRequest r = Request(CV_NEXT_DEAL_SPECIFIED);
  r.mSetGivenDeal(deal, s.m_dealer, s.m_nsVul, s.m_ewVul);
  mStep(r);
  m_clientState = CLIENT_OTHERS_CALL;
  mPost(UM_ONLINE_FRAME_COMMAND, ID_START_BIDDING);
  m_bTableUpdatePending = true;
  mWait(1000);
  // The auction: every recorded call once; a refused call stops the replay.
  const int calls = std::clamp(s.m_numberOfCalls, 0, kNetMaxCalls);
  for (int i = 0; i < calls; ++i) {
    const int call = s.m_calls[i];
    if (call == 133 || call == 266) continue;
    sTableRequest c = Request(CV_CALL);
    c.m_Call = call;
    mStep(c);
    if (m_lastError != TS_NO_ERROR) break;
    mWait(500);
  }
  if (m_tableState == START_OF_CARDPLAY) {
    mPost(UM_ONLINE_SET_VIEW_FLAG, 0, 0);
    mWait(250);
  }
  // The play: the next card of the seat on turn, as long as that seat has one left; at most the
  // 52 cards recorded, and a refused card stops the replay.
  CFixedLenVecPlayer4<int> left(0), next(0);
  // Cards are recorded by seat, not by trick, so the supervisor's turn order decides whose comes
  // next. With counts 2, 2, 1, 1 and seat 1 leading a trick that seat 0 wins, the replay takes
  // seats 1, 2, 3, 0 and then 0, 1.
  for (int seat = 0; seat < 4; ++seat) left[seat] = std::clamp(s.mPlayedCount(seat), 0, 13);
  for (int guard = 0; guard < 52 && m_lastError == TS_NO_ERROR; ++guard) {
    if (left[0] + left[1] + left[2] + left[3] == 0 || !m_pTS->m_PlayInProgress) break;
    const int seat = m_pTS->m_SeatOnTurn;
    if (seat < 0 || seat > 3 || left[seat] == 0) break;
    const int code = s.mPlayedCards(seat)[next[seat]++];
    --left[seat];
    sTableRequest p = Request(CV_PLAY);
    p.m_Card = mDecodeCardCode(code);
    mStep(p);
    if (m_lastError != TS_NO_ERROR) break;
    mWait(350);
    // When the supervisor asks for dummy, it gets the user's own hand and dummy's together;
    // without this step it could not go on to dummy's cards.
    if (m_expectedCommand == CV_SPECIFY_DUMMY) {
      sTableRequest d = Request(CV_SPECIFY_DUMMY);
      d.m_Deal = deal;
      if (m_pTS->m_Dummy >= 0 && m_pTS->m_Dummy <= 3) d.m_Deal.mSetHand(m_pTS->m_Dummy, s.m_dummyHand);
      mStep(d);
    }
  }
  const CTableSupervisor& t = *m_pTS;
  // Dummy's user takes over from a computer declarer once a card has been played. This waits for
  // the end of the replay, so that the recorded cards are all in place.
  if (m_playSeat == t.m_Dummy && t.m_PlayInProgress && (t.m_TrickIndex > 0 || t.m_CardInTrick > 0) &&
      mIsRobot(t.m_Declarer))
    mTakeOverDeclarer(t.m_Declarer, t.m_Dummy, s.m_declarerHand);
  // Read anew, since the takeover may have exchanged the supervisor.
  const CTableSupervisor& u = *m_pTS;
  if (u.m_AuctionInProgress) {
    const bool mine = u.m_SeatOnTurn == m_playSeat;
    m_clientState = mine ? CLIENT_USER_TO_ACT : CLIENT_OTHERS_CALL;
    m_clientSubState = mine ? SUB_CALL : SUB_NONE;
  } else if (u.m_PlayInProgress) {
    // During the play the turn is the user's for dummy's cards too when the user is declarer, so
    // mUserToPlay decides rather than the seat on turn alone.
    const bool mine = mUserToPlay();
    m_clientState = mine ? CLIENT_USER_TO_ACT : CLIENT_OTHERS_CARD;
    m_clientSubState = mine ? SUB_CARD : SUB_NONE;
  } else {
    m_clientState = CLIENT_BETWEEN_DEALS;
  }
  return true;
}
