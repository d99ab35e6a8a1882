// Claims, the scoring of a finished deal with the statistics of the user's seats, and the
// loading of private tables for simulated play-outs.

#include "table/DealStatsRecord.h"
#include "table/Scoring.h"
#include "table/TableSupervisor.h"
#include "table/TableSupervisorInternal.h"

using namespace table_detail;

// --- Claims ---

// A claim must be for one of the two partnerships and for a number of tricks that are still to
// be played; anything else is refused like any other invalid claim.
bool CTableSupervisor::mIsClaimValid(const int& claimedTricks, const int& partnership) const {
  if (partnership < 0 || partnership > 1) return false;
  if (claimedTricks < 0) return false;
  // m_TrickIndex counts the finished tricks, so a trick under way can still be claimed: with 9
  // finished, a claim of 0 to 4 is accepted.
  return claimedTricks + m_TrickIndex <= 13;
}

// The claim must have passed mIsClaimValid. The other side gets the rest, so that the two counts
// add up to 13: with 9 tricks finished and 3 claimed, it receives 13 - 12 = 1. Seat 4 means that
// nobody is on turn any more.
void CTableSupervisor::mApplyClaim(const int& claimedTricks, const int& partnership) {
  m_PlayInProgress = false;
  m_SeatOnTurn = 4;
  m_TricksWon[partnership] += claimedTricks;
  m_TricksWon[1 - partnership] += 13 - (m_TrickIndex + claimedTricks);
}

// Gives the number of remaining tricks that the partnership can expect, without those already won,
// and leaves the position of this table as it is. It is 0 when no play is in progress, for a
// player supervisor and for a partnership or seat on turn out of range.
int CTableSupervisor::ComputeClaimTricks(const int& partnership, sTsHelperArrays& exchange) {
  exchange.mReset();
  if (!m_PlayInProgress || m_PlayerSupervisor) return 0;
  if (partnership < 0 || partnership > 1 || m_SeatOnTurn < 0 || m_SeatOnTurn > 3) return 0;

  // The count gets the larger budget when either pair has a level of at least 1 for the current
  // trick. The last trick has no look-up by level and keeps 1000.
  long long budget = 1000;
  if (m_TrickIndex < 12)
    for (int p = 0; p < 2; ++p)
      if (m_PairProfiles[p].m_levels.m_aPlayLevelPerTrick[m_TrickIndex] >= 1) budget = 3000;

  int tricks = 0;
  // The count is for the side on turn; the other side gets what is left. With 8 tricks finished
  // and 3 counted, that is 13 - 11 = 2.
  if (mCountRemainingTricksDoubleDummy(budget, exchange, tricks))
    return PartnershipOf(m_SeatOnTurn) == partnership ? tricks : 13 - (m_TrickIndex + tricks);

  // No double-dummy count: the computer players finish the deal on this table's private table,
  // thinking under the caller's exchange, so that its stop request reaches them.
  CTableSupervisor* table = m_ClaimTable.get();
  // The private table is made for the first claim that needs it and used again for later ones, so
  // everything that depends on the deal is loaded anew below.
  if (!table) {
    const CFixedLenVecPlayer4<bool> nobody(false);
    table = &m_ClaimTable.mMake(sDealSpecification(0), 4, nobody, m_PairProfiles, 0, 0, false, nobody, true, nullptr,
                                m_Engines);
  }
  CTableSupervisor& privateTable = *table;
  sTableRequest request;

  // Meanings and profiles come first, then deal and contract, then the cards. Loading the contract
  // sets the trick counts to zero and the first leader on turn, which the replay of the cards
  // builds on.
  privateTable.mPrepareForSimulation(*m_Meanings, m_PairProfiles);
  privateTable.mLoadDealAndContract(m_Deal, sSpecifiedContract{m_Declarer, m_ContractCall, m_Doubling});
  // The private table starts from the full deal, so the finished tricks and the cards of the
  // current trick are played again in their order. The bound of 13 keeps the index inside m_Plays.
  for (int t = 0; t <= m_TrickIndex && t < 13; ++t)
    for (int i = 0; i < 4; ++i) {
      if (t == m_TrickIndex && i == m_CardInTrick) break;
      privateTable.mRecordPlay(m_Plays(t, i));
    }
  privateTable.m_State = privateTable.mStateAfterCard();
  // With no card played yet the state must be the start of the play, not one that follows a card.
  if (privateTable.m_TrickIndex == 0 && privateTable.m_CardInTrick == 0) privateTable.m_State = START_OF_CARDPLAY;
  request.m_Command = CV_STEP_FORWARD;
  // One card per step; a refused step ends the play-out with the tricks taken so far.
  for (int step = 0; step < 52; ++step) {
    // Being told to score the deal means that the last trick is complete.
    const sTableResult result = privateTable.mDoPrivateCommand(request, exchange);
    if (result.m_NextCommand == CV_SCORE_THIS_DEAL || result.m_Error != TS_NO_ERROR) break;
  }
  // The private count includes the tricks replayed from this table, so these are taken off: 5 won
  // before and 8 at the end give 3.
  return privateTable.m_TricksWon[partnership] - m_TricksWon[partnership];
}

// --- Scoring ---

namespace {

// Statistics are kept from the view of the user's seat: 0 is the seat itself, 2 its partner, 1 and
// 3 the opponents. For seat 3, seat 0 becomes mod4(0 - 3) = 1. A number outside 0..3, such as a
// missing declarer, becomes 4.
struct SeatView {
  int seat;
  bool eastWest() const { return PartnershipOf(seat) == 1; }
  int relative(int other) const { return other > 3 || other < 0 ? 4 : mod4(other - seat); }
};

// Index r of the record is relative to the seat, as in SeatView. Each comparison adds 1 when it
// holds.
void fillHands(sDealStatsRecord& record, const CDeal& deal, int seat) {
  for (int r = 0; r < 4; ++r) {
    const sHand& hand = deal.mHand((seat + r) % 4);
    record.m_HCP[r] = hand.mHCP();
    int voids = 0, singletons = 0, longSuits = 0;
    for (int suit = 0; suit < 4; ++suit) {
      const int length = hand.m_lengths[suit];
      voids += length == 0;
      singletons += length == 1;
      longSuits += length >= 7;
    }
    record.m_Voids[r] = voids;
    record.m_Singletons[r] = singletons;
    record.m_LongSuits[r] = longSuits;
  }
}

// The largest penalty a side can concede: 13 undertricks redoubled.
int largestPenalty(bool vulnerable) { return vulnerable ? 7600 : 7000; }

}  // namespace

// The score is brought up to date first, because the statistics after it read the new totals. They
// are kept apart for each seat that is permanently human.
void CTableSupervisor::mScoreThisDeal() {
  const int level = m_ContractCall == 0 ? 0 : BID_LEVEL(m_ContractCall);
  const int declarer = m_Declarer;
  // A deal without a declarer has a seat number above 3, which must not be used as an index.
  const int declarerTricks = declarer <= 3 ? m_TricksWon[PartnershipOf(declarer)] : 0;
  const int strain = m_ContractStrain;
  sRubberScore before;
  switch (m_ScoreMethod) {
    case 1:
      // The rubber score as it was is needed below to see what this deal changed.
      before = m_RubberScore;
      m_RubberScore.mAddDeal(declarer, level, strain, declarerTricks, m_Doubling, m_Deal);
      break;
    case 2:
      m_DuplicateScore.mAddDeal(declarer, level, strain, declarerTricks, m_Doubling, m_Vulnerable[0], m_Vulnerable[1]);
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      m_DealRawScore = level == 0 ? 0
                                  : ComputeContractScore(declarer, level, strain, declarerTricks, m_Doubling,
                                                         m_Vulnerable[0], m_Vulnerable[1]);
      break;
    default:
      break;
  }

  const std::shared_ptr<CStatisticsSink> sink = mEngineBundle()->m_Statistics;
  // Without a sink only the statistics are left out; the score has been entered by now.
  if (!sink) return;
  const int thisScore = level == 0 ? 0
                                   : ComputeContractScore(declarer, level, strain, declarerTricks, m_Doubling,
                                                          m_Vulnerable[0], m_Vulnerable[1]);
  for (int s = 0; s < 4; ++s) {
    if (!m_HumanPermanent[s] || !sink->mIsEnabled(m_CreatorData, s)) continue;
    // A duplicate board has no comparison until it has been played at both tables, so the first
    // play is not recorded; its result is added together with the second.
    if (m_ScoreMethod == 2 && m_DuplicateScore.m_WaitingForReplay) continue;
    const SeatView view{s};
    const int own = PartnershipOf(s);
    const int other = 1 - own;
    sDealStatsRecord record;
    record.m_Dealer = view.relative(m_Dealer);
    record.m_OwnVulnerable = m_Vulnerable[own];
    record.m_OtherVulnerable = m_Vulnerable[other];
    fillHands(record, m_Deal, s);
    record.m_ScoreMethod = m_ScoreMethod;
    // Turns a North-South score into a result from the seat's side: -620 becomes 620 for an
    // East-West seat. A passed-out deal keeps the default values of the record.
    auto thisPlay = [&](int score) {
      sDealStatsResult r;
      if (m_ContractCall == 0) return r;
      r.m_Declarer = view.relative(declarer);
      r.m_Contract = m_ContractCall;
      r.m_Doubled = m_Doubling;
      r.m_TricksWon = declarerTricks;
      r.m_Score = view.eastWest() ? -score : score;
      return r;
    };
    // With method 2 this play is the second result, and m_Result is filled from the first table
    // below.
    if (m_ScoreMethod != 2) record.m_Result = thisPlay(thisScore);

    switch (m_ScoreMethod) {
      case 0:
      case 4:
        record.m_Comparison = record.m_Result.m_Score;
        // The worst outcome is the seat's own side conceding the largest penalty, the best is the
        // other side doing so. If only the own side is vulnerable, the range is -7600 to 7000.
        record.m_LowestComparison = -largestPenalty(record.m_OwnVulnerable);
        record.m_HighestComparison = largestPenalty(record.m_OtherVulnerable);
        sink->mAddDeal(m_CreatorData, s, record);
        break;
      case 1: {
        const sRubberScore& after = m_RubberScore;
        const int nsSign = view.eastWest() ? -1 : 1;
        // On the very first deal there is nothing to compare with: a side that is vulnerable now
        // has just made game, and the points so far are those of this deal.
        if (after.m_DealsPlayed == 1) {
          if (after.m_Vulnerable[0])
            record.m_Game = nsSign;
          else if (after.m_Vulnerable[1])
            record.m_Game = -nsSign;
          record.m_Comparison = after.m_RubberPoints[own] - after.m_RubberPoints[other];
        } else {
          if (before.m_RubbersPlayed != after.m_RubbersPlayed) {
            // A rubber ends with a game, and only the declaring side can make one, so the declarer
            // tells whose game it was.
            record.m_Game = declarer <= 3 && PartnershipOf(declarer) == own ? 1 : -1;
            if (after.m_RubbersWon[0] != before.m_RubbersWon[0]) {
              record.m_Rubber = nsSign;
              // The rubber can go to the side with fewer games, so the games are worked out from
              // the vulnerability before this deal. If North-South were not vulnerable, this game
              // cannot have been their second: East-West made it, and the winners have 0 games
              // against 2.
              if (!before.m_Vulnerable[0]) {
                record.m_WinnerGames = 0;
                record.m_LoserGames = 2;
              } else if (!before.m_Vulnerable[1]) {
                record.m_WinnerGames = 2;
                record.m_LoserGames = 0;
              } else {
                // Both sides had a game, so the declaring side made the deciding one and leads 2
                // to 1.
                const bool nsDeclared = declarer <= 3 && PartnershipOf(declarer) == 0;
                record.m_WinnerGames = nsDeclared ? 2 : 1;
                record.m_LoserGames = nsDeclared ? 1 : 2;
              }
            } else if (after.m_RubbersWon[1] != before.m_RubbersWon[1]) {
              record.m_Rubber = -nsSign;
              // The same reasoning with East-West as winners: if North-South had no game, the two
              // games are those of East-West.
              if (!before.m_Vulnerable[0]) {
                record.m_WinnerGames = 2;
                record.m_LoserGames = 0;
              } else if (!before.m_Vulnerable[1]) {
                record.m_WinnerGames = 0;
                record.m_LoserGames = 2;
              } else {
                const bool ewDeclared = declarer <= 3 && PartnershipOf(declarer) == 1;
                record.m_WinnerGames = ewDeclared ? 2 : 1;
                record.m_LoserGames = ewDeclared ? 1 : 2;
              }
            }
          } else if (after.m_Vulnerable[0] && !before.m_Vulnerable[0]) {
            // The rubber goes on, and a side that has become vulnerable on this deal has made its
            // first game.
            record.m_Game = nsSign;
          } else if (after.m_Vulnerable[1] && !before.m_Vulnerable[1]) {
            record.m_Game = -nsSign;
          }
          // Totals run on from deal to deal, so the deal's own worth is the change in them, own
          // side less the other.
          record.m_Comparison = (after.m_RubberPoints[own] - before.m_RubberPoints[own]) -
                                (after.m_RubberPoints[other] - before.m_RubberPoints[other]);
        }
        record.m_LowestComparison = -largestPenalty(record.m_OwnVulnerable);
        record.m_HighestComparison = largestPenalty(record.m_OtherVulnerable);
        sink->mAddDeal(m_CreatorData, s, record);
        break;
      }
      case 2: {
        const int sign = view.eastWest() ? -1 : 1;
        // If the first table was passed out, the first result keeps its default values.
        if (m_FirstTableContract[0] != 0) {
          const int firstDeclarer = m_FirstTableContract[2];
          record.m_Result.m_Declarer = view.relative(firstDeclarer);
          record.m_Result.m_Contract = m_FirstTableContract[0];
          record.m_Result.m_Doubled = m_FirstTableDoubling;
          record.m_Result.m_TricksWon = firstDeclarer <= 3 ? m_FirstTableTricksWon[PartnershipOf(firstDeclarer)] : 0;
          record.m_Result.m_Score = sign * m_DuplicateScore.m_TableScore[0];
        }
        record.m_Comparison = sign * m_DuplicateScore.m_LastBoardImps;
        // 24 is the top of the IMP scale.
        record.m_LowestComparison = -24;
        record.m_HighestComparison = 24;
        record.m_SecondResult = thisPlay(m_DuplicateScore.m_TableScore[1]);
        sink->mAddDeal(m_CreatorData, s, record);
        break;
      }
      default:
        // These methods have no comparison at this point, so the record is handed over without
        // one.
        sink->mStorePending(m_CreatorData, s, record);
        break;
    }
  }
}

// --- Private tables for simulated play-outs ---

namespace {

// Called on the table's own copy of the profiles, so that the profiles handed in keep their
// levels.
void makeFast(sPairProfile& profile, int level) {
  profile.m_levels.mSetAll(level);
  profile.m_sampleAtLevelZero = false;
}

}  // namespace

// Has to run before a contract is loaded: mInstallDeclarerAndDummy changes m_Human for one
// contract, and the permanent setting is restored here so that nothing of an earlier play-out
// remains.
void CTableSupervisor::mPrepareForSimulation(const CAuctionMeaningRecords& meanings,
                                             const CFixedLenVecPartnership2<sPairProfile>& profiles) {
  m_Meanings->mCopyPlayerMeaningsFrom(meanings);
  m_PairProfiles = profiles;
  for (int p = 0; p < 2; ++p) makeFast(m_PairProfiles[p], 0);
  m_HumanThisDeal = m_HumanPermanent;
  m_Human = m_HumanThisDeal;
}

// The contract is set with resetMeanings false, as the meanings copied in by mPrepareForSimulation
// must survive. m_Deal keeps the hands as dealt, while m_CurrentDeal follows the play.
void CTableSupervisor::mLoadDealAndContract(const CDeal& deal, const sSpecifiedContract& contract) {
  m_DealNumberKnown = false;
  m_CurrentDeal = deal;
  m_Deal = m_CurrentDeal;
  m_State = mSetContract(contract, false);
}

void CTableSupervisor::mLoadHandsAndContract(const CFixedLenVecPlayer4<sHand>& hands,
                                             const sSpecifiedContract& contract) {
  for (int s = 0; s < 4; ++s) m_CurrentDeal.mSetHand(s, hands[s]);
  m_DealNumberKnown = false;
  m_Deal = m_CurrentDeal;
  m_State = mSetContract(contract, false);
}

// The lead is recorded for the seat after the declarer, which loading the contract has put on
// turn.
void CTableSupervisor::mLoadHandsContractAndLead(const CFixedLenVecPlayer4<sHand>& hands,
                                                 const sSpecifiedContract& contract, const sCard& lead) {
  mLoadHandsAndContract(hands, contract);
  mRecordPlay(lead);
}

// Sets up what the samples of one position have in common. Hands and state are not set here:
// mLoadPlayPosition brings the remaining hands and the state, and mLoadFullDealHands the hands as
// dealt.
void CTableSupervisor::mPrepareForSampledPlay(const int& level, const CAuctionMeaningRecords& meanings,
                                              const CFixedLenVecPartnership2<sPairProfile>& profiles,
                                              const sSpecifiedContract& contract,
                                              const CFixedLenVec13By4<sCard>& plays) {
  m_Meanings->mCopyPlayerMeaningsFrom(meanings);
  m_PairProfiles = profiles;
  for (int p = 0; p < 2; ++p) makeFast(m_PairProfiles[p], level);
  m_HumanThisDeal = m_HumanPermanent;
  m_Human = m_HumanThisDeal;
  mSetContract(contract, false);
  m_Plays = plays;
}

// Must follow mPrepareForSampledPlay, whose mSetContract would set the trick counts, the position
// and the seat on turn back to the start. Saved and current position are made equal, so there is
// no later play to step forward into.
void CTableSupervisor::mLoadPlayPosition(const int& tricks, const int& cardsInTrick, const int& seatOnTurn,
                                         const int& tricksNS, const int& tricksEW,
                                         const CFixedLenVec<int, 14>& trickLeaders, CFixedLenVecPlayer4<sHand> hands) {
  m_TrickIndex = tricks;
  m_SavedTrickIndex = tricks;
  m_CardInTrick = cardsInTrick;
  m_SavedCardInTrick = cardsInTrick;
  m_PlayFlag = false;
  m_SeatOnTurn = seatOnTurn;
  m_TricksWon[0] = tricksNS;
  m_TricksWon[1] = tricksEW;
  m_TrickLeaders = trickLeaders;
  for (int s = 0; s < 4; ++s) m_CurrentDeal.mSetHand(s, hands[s]);
  m_DealNumberKnown = false;
  m_State = DURING_CARDPLAY;
}

// Changes m_Deal only, so the remaining hands in m_CurrentDeal stay as they are.
void CTableSupervisor::mLoadFullDealHands(CFixedLenVecPlayer4<sHand> hands) {
  for (int s = 0; s < 4; ++s) m_Deal.mSetHand(s, hands[s]);
}
