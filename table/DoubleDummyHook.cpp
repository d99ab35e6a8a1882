#include "table/DoubleDummyHook.h"

#include <utility>

namespace {

std::function<std::unique_ptr<CDoubleDummySolver>()>& Factory() {
  static std::function<std::unique_ptr<CDoubleDummySolver>()> factory;
  return factory;
}

}  // namespace

void SetDoubleDummySolverFactory(std::function<std::unique_ptr<CDoubleDummySolver>()> factory) {
  Factory() = std::move(factory);
}

std::unique_ptr<CDoubleDummySolver> MakeDoubleDummySolver() {
  const auto& factory = Factory();
  return factory ? factory() : nullptr;
}
