#pragma once
// The support moved to testkit/, which the benchmarks share; the tests keep this name.
#include "testkit/ChartBench.h"
