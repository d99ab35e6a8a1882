/*
 * Defines kTables from a compile-time constant, so start-up code elsewhere can read it.
 */
#include "play/SolverTables.h"

namespace solver_tables {

constexpr sHoldingTables kBuilt = BuildHoldingTables();
const sHoldingTables kTables = kBuilt;

}  // namespace solver_tables
