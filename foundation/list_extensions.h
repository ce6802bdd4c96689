#pragma once
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/platform/system_random.h"

// Operations on lists with a generator of their own.
namespace tuvari::ListExtensions {

// For i from 0 to the last: j drawn in [i, count) from `random`, swapped with i.
template <class T>
void Shuffle(std::vector<T>& list, SystemRandom& random) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i)
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(random.Next(i, count))]);
}

// `count` distinct elements of the list in random order, from a new
// clock-seeded generator. Throws std::runtime_error "ICollection elements
// count lower then target." when the list is absent or shorter.
template <class T>
std::vector<T> GetRandom(const std::vector<T>* list, int count) {
  if (!list || static_cast<int>(list->size()) < count)
    throw std::runtime_error("ICollection elements count lower then target.");
  if (count < 0) throw std::out_of_range("count must not be negative");
  std::vector<T> copy(*list);
  SystemRandom random;
  Shuffle(copy, random);
  copy.erase(copy.begin() + count, copy.end());
  return copy;
}
template <class T>
std::vector<T> GetRandom(const std::vector<T>& list, int count) {
  return GetRandom(&list, count);
}

}  // namespace tuvari::ListExtensions
