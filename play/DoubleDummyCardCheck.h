#pragma once
// The double-dummy check of a computer's card for a partnership that plays double dummy: with
// all four hands in view every legal card is valued by the table's solver, and a card that is
// not among the best is replaced by a best one (of the engine's suit where possible). The time
// is the card's level × 3000 ms; when it runs out, or the user stops the thinking, the engine's
// card stands. Among equally good cards a defender plays one that his partnership's lead and
// signal agreements allow, so that partner reads the count and attitude the pair agreed.

#include "core/FixedLenVec.h"
#include "core/Types.h"

class CPlaySituation;
class CTableSupervisor;
struct sTsHelperArrays;

// `defender` is the play situation of the seat on turn when it defends (its preferred cards come
// from the defenders' agreement chooser), null on the declaring side.
void CheckCardDoubleDummy(CTableSupervisor& table, const int& level, sTsHelperArrays& exchange,
                          const CPlaySituation* defender);

// Per suit, the cards of the defender on turn that the partnership's agreements allow now. A lead
// pattern missing from the shared tables throws std::out_of_range.
CFixedLenVecSuit4<int> DefenderPreferredCards(const CPlaySituation& defender);

// The card played among the best ones (`values[i]` == `best`), candidates in order clubs first and
// lowest first: the engine's card when it is one of them; else the first best one of the engine's
// suit that is preferred; the first preferred one; the first of the engine's suit; the first.
sCard ChooseAmongBestCards(const sCard* candidates, const int* values, int count, int best, const sCard& chosen,
                           const CFixedLenVecSuit4<int>& preferred);
