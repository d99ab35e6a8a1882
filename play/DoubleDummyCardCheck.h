#pragma once
// The double-dummy check of a computer's card for a partnership that plays double dummy: with
// all four hands in view every legal card is valued by the table's solver, and a card that is
// not among the best is replaced by a best one (of the engine's suit where possible). The time
// is the card's level × 3000 ms; when it runs out, or the user stops the thinking, the engine's
// card stands.

class CTableSupervisor;
struct sTsHelperArrays;

void CheckCardDoubleDummy(CTableSupervisor& table, const int& level, sTsHelperArrays& exchange);
