/*
 * Keeps two solver factories in function-local statics and makes solvers from them; a request for
 * a compact solver falls back to the ordinary factory when no compact one is set, and without
 * either the result is null.
 */
#include "table/DoubleDummyHook.h"

#include <utility>

namespace {

using TFactory = std::function<std::unique_ptr<CDoubleDummySolver>()>;

TFactory& Factory() {
  static TFactory factory;
  return factory;
}
TFactory& CompactFactory() {
  static TFactory factory;
  return factory;
}

}  // namespace

void SetDoubleDummySolverFactory(TFactory factory, TFactory compact) {
  Factory() = std::move(factory);
  CompactFactory() = std::move(compact);
}

std::unique_ptr<CDoubleDummySolver> MakeDoubleDummySolver() {
  const auto& factory = Factory();
  return factory ? factory() : nullptr;
}

std::unique_ptr<CDoubleDummySolver> MakeCompactDoubleDummySolver() {
  const auto& compact = CompactFactory();
  return compact ? compact() : MakeDoubleDummySolver();
}
