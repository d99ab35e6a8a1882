#pragma once
// The suit in which neither partner has shown a control, as the slam asks and their answers
// read it: a voluntary five-level bid asks about it, the slam chart counts on it.

#include "bidding/ChartContext.h"

// An opponents' suit that neither my shown hand nor partner's controls (the highest one); else
// the one open suit, or the open suit beside partner's keycard suit when exactly those two are
// open; else partner's keycard suit (5 when there is none).
int UncontrolledSuit(const ChartContext& c);
