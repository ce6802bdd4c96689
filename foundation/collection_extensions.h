#pragma once
#include <iterator>
#include <ranges>

#include "engine/platform/random.h"

namespace tuvari::CollectionExtensions {

// An element at a uniformly drawn index of the collection, in its iteration
// order, from the engine's shared random source; the default value for an
// empty collection (nothing is drawn then).
template <std::ranges::sized_range C>
std::ranges::range_value_t<C> GetRandom(const C& collection) {
  auto count = std::ranges::size(collection);
  if (count == 0) return {};
  auto index = Random::Range(0, static_cast<int>(count));
  return *std::next(std::ranges::begin(collection), index);
}

// The same for a collection that may be absent (null).
template <std::ranges::sized_range C>
std::ranges::range_value_t<C> GetRandom(const C* collection) {
  if (!collection) return {};
  return GetRandom(*collection);
}

}  // namespace tuvari::CollectionExtensions
