#pragma once
// The document's deal record and the deal library operations on it live in deals/.
#include "deals/DealLibrary.h"
#include "deals/DealRecord.h"
#include "deals/DealReplay.h"
