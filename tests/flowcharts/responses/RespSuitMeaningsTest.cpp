// The suit-response chart's interpretation: what each response shows, by a table of calls in
// their auctions per group of cases.

#include <gtest/gtest.h>

#include "tests/flowcharts/responses/RespSuitTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace resp_test;
