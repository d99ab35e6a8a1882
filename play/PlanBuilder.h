#pragma once
// The sure-trick plan of a side that is on lead (or whose partner has just led): a sequence of
// tricks it wins whatever the opponents hold, against the opponents' cards pooled as one hand
// from which only their lowest card of the suit led falls per trick. The declarer's card choice
// asks for it before its rules (ComputeAllTricksPlan), and the claim offer asks for the same
// plan (ComputeCashingPlan); both run the one builder, BuildSureTrickPlan.

#include <string>

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "core/Types.h"

class CTableSupervisor;

// One planned trick or one marker. The card fields a kind does not use are left as they were.
struct sPlanStep {
  int kind = 0;
  int leadSuit = 0;
  int leadCard = 0;
  int partnerSuit = 0;
  int partnerCard = 0;
};

enum ePlanStepKind : int {
  PS_CASH = 0,              // the leader's card wins; the partner follows low
  PS_CASH_DISCARD = 1,      // the leader's card wins; the partner discards
  PS_TRUMPS_NOW_DRAWN = 2,  // the last outstanding trump has just gone
  PS_LEAD_TO_PARTNER = 3,   // the partner wins with its highest card and leads next
  PS_RUFF = 4,              // the partner ruffs and leads next
  PS_TRUMPS_DRAWN = 5,      // no trump was outstanding when the plan began
  PS_DECLARER_ALL_TRUMPS = 6,
  PS_DUMMY_ALL_TRUMPS = 7,
  PS_CROSSRUFF = 8,  // the steps that follow are a crossruff
};

// The claim's names for the same kinds, and the two kinds of a defender's plan.
enum ePlanStepKindForClaims : int {
  CP_CASH = PS_CASH,
  CP_CASH_DISCARD = PS_CASH_DISCARD,
  CP_TRUMPS_KNOWN_DRAWN = PS_TRUMPS_NOW_DRAWN,
  CP_LEAD_TO = PS_LEAD_TO_PARTNER,
  CP_RUFF = PS_RUFF,
  CP_TRUMPS_DRAWN = PS_TRUMPS_DRAWN,
  CP_DECLARER_ALL_TRUMP = PS_DECLARER_ALL_TRUMPS,
  CP_DUMMY_ALL_TRUMP = PS_DUMMY_ALL_TRUMPS,
  CP_CROSSRUFF = PS_CROSSRUFF,
  CP_CASH_SUIT = 9,   // the defender cashes this suit from the top
  CP_HAND_GOOD = 10,  // every remaining card of the defender on lead wins
};

// 17 steps hold any complete plan (13 tricks and at most three markers, or a defender's four
// suits with two markers); `count` of them are in use.
struct sPlanStepList {
  CFixedLenVec<sPlanStep, 17> steps;
  int count = 0;

  void mAppend(const sPlanStep& step) { steps[count++] = step; }
};
// A claim's plan is the same record: each caller owns its own.
using sCashingPlan = sPlanStepList;

// The plan for the declaring side's two hands against the opponents' pooled cards. With
// `cardLed`, the leader has already led `ledCard` of `ledSuit` (still in the leader's hand) and
// the plan starts with the partner's play to it. True when every remaining trick is sure.
bool BuildSureTrickPlan(const sHand& declarerHand, const sHand& dummyHand, const sHand& opponentsCards,
                        const int& tricksCompleted, const int& leaderSeat, const int& declarerSeat,
                        const int& trumpStrain, sPlanStepList& steps, bool cardLed, int ledSuit, int ledCard);

// The declarer's card choice's name for the builder.
bool ComputeAllTricksPlan(const sHand& declarerHand, const sHand& dummyHand, const sHand& opponentsCards,
                          const int& tricksCompleted, const int& leaderSeat, const int& declarerSeat,
                          const int& trumpStrain, sPlanStepList& steps, bool cardLed, int ledSuit, int ledCard);

// Whether the side on lead at the start of a trick is sure of every remaining trick: declarer's
// seat (also when dummy leads) with its plan, the defender's seat when all its cards win, or 4
// with an empty plan. Reads the table and writes only the plan.
int ComputeCashingPlan(const CTableSupervisor& table, sCashingPlan& plan);

// The text of a plan as the claim offer shows it: each step's text and two spaces, a line break
// after every second step.
std::string CashingPlanText(const sCashingPlan& plan);
