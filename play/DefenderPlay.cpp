#include "play/DefenderPlay.h"

#include <stdexcept>

sCard ComputeDefendersCard(CPlaySituation&, sDefenceMemory&, std::vector<int>*) {
  throw std::logic_error(kDefenceNotBuilt);
}
