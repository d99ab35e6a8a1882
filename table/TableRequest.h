#pragma once
// The command record the caller fills for CTableSupervisor::mDoCommand, and its answer.

#include <any>

#include "core/Deal.h"
#include "core/Types.h"
#include "core/VectorOfDigits.h"
#include "profile/PairProfile.h"
#include "table/ScoreRecords.h"
#include "table/TableEnums.h"

// A contract given directly: declarer seat, contract call (0 = passed out), doubling 0..2.
struct sSpecifiedContract {
  int m_Declarer = 0;
  TCall m_Call = 0;
  int m_Doubling = 0;
};

struct sTableRequest {
  int m_Command = CV_STEP_FORWARD;  // a TableCommand (may be out of range)
  TCall m_Call = 0;                 // CV_CALL, CV_FORCE_CALL
  sCard m_Card;                     // CV_PLAY, CV_FORCE_PLAY, CV_PLAY_AND_KEEP...
  sSpecifiedContract m_Contract;    // CV_SPECIFY_CONTRACT
  int m_Seat = 0;                   // CV_MAKE_*, CV_PERMANENTLY_*; dealer of a given deal
  int m_Partnership = 0;            // profile and level changes; the claiming side
  CDeal m_Deal;                     // given deal, dummy's or the player's hand
  int m_DealIndex = 0;              // a given deal by index ...
  CVectorOfDigits m_DealNumber{0};  // ... or by number (both 0: by hands)
  bool m_VulnerableNS = false;
  bool m_VulnerableEW = false;
  sPairProfile m_PairProfile;          // CV_CHANGE_PAIR_PROFILE
  int m_ClaimedTricks = 0;             // CV_CLAIM
  bool m_InterpretationGiven = false;  // the user's own interpretation of his call,
  std::any m_Interpretation;           //   a CMeaningAlternatives of the bidding engine
  int m_Level = 0;                     // CV_CHANGE_PLAYING_LEVEL
  int m_BelowTheLineNS = 0;            // CV_FORCE_ON_VUL_SCORE_METHOD
  int m_BelowTheLineEW = 0;
  int m_ScoreMethod = 0;       // CV_CHANGE_SCORE_METHOD
  sRubberScore m_RubberScore;  // CV_LOAD_SCORE
  sDuplicateScore m_DuplicateScore;

  // A deal given by its hands (CV_NEXT_DEAL_SPECIFIED), with its dealer and vulnerability.
  void mSetGivenDeal(const CDeal& deal, int dealer, bool vulnerableNS, bool vulnerableEW) {
    m_Deal = deal;
    m_Seat = dealer;
    m_VulnerableNS = vulnerableNS;
    m_VulnerableEW = vulnerableEW;
    m_DealIndex = 0;
    m_DealNumber = CVectorOfDigits(0);
  }
};

struct sTableResult {
  TableCommand m_NextCommand = CV_STEP_BACK;
  TableError m_Error = TS_NO_ERROR;
};
