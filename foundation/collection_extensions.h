#pragma once
#include <algorithm>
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

namespace detail {
// Removes the first element equal to `value`.
template <class C, class V>
void RemoveValue(C& collection, const V& value) {
  auto it = std::find(collection.begin(), collection.end(), value);
  if (it != collection.end()) collection.erase(it);
}
}  // namespace detail

// The last element in iteration order, removed by value (the first equal
// element goes); the default value for an empty collection.
template <std::ranges::sized_range C>
std::ranges::range_value_t<C> Pop(C& collection) {
  if (std::ranges::empty(collection)) return {};
  std::ranges::range_value_t<C> last = *std::prev(std::ranges::end(collection));
  detail::RemoveValue(collection, last);
  return last;
}

// As GetRandom, with the picked element removed by value.
template <std::ranges::sized_range C>
std::ranges::range_value_t<C> PopRandom(C& collection) {
  if (std::ranges::empty(collection)) return {};
  std::ranges::range_value_t<C> picked = GetRandom(collection);
  detail::RemoveValue(collection, picked);
  return picked;
}

}  // namespace tuvari::CollectionExtensions
