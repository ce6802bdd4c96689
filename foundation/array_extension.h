#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Operations on arrays (vectors standing in for them).
namespace tuvari::ArrayExtension {

// A new array: the elements of `array`, then those of `values`.
template <class T>
std::vector<T> Add(const std::vector<T>& array, const std::vector<T>& values) {
  std::vector<T> out(array);
  out.insert(out.end(), values.begin(), values.end());
  return out;
}

template <class T>
bool Contains(const std::vector<T>& array, const T& value) {
  return std::find(array.begin(), array.end(), value) != array.end();
}

template <class T>
void Fill(std::vector<T>& array, const T& value) {
  std::fill(array.begin(), array.end(), value);
}

// Moves one element to `newIndex`; the ones between shift one place toward the gap.
template <class T>
void MoveElement(std::vector<T>& array, size_t oldIndex, size_t newIndex) {
  if (oldIndex == newIndex || oldIndex >= array.size() || newIndex >= array.size()) return;
  T moving = std::move(array[oldIndex]);
  if (oldIndex < newIndex)
    for (size_t i = oldIndex; i < newIndex; ++i) array[i] = std::move(array[i + 1]);
  else
    for (size_t i = oldIndex; i > newIndex; --i) array[i] = std::move(array[i - 1]);
  array[newIndex] = std::move(moving);
}

// A new array without the element at `index`; an index at or past the end gives the array as it is.
template <class T>
std::vector<T> RemoveAt(const std::vector<T>& array, size_t index) {
  std::vector<T> out(array);
  if (index < out.size()) out.erase(out.begin() + static_cast<std::ptrdiff_t>(index));
  return out;
}

}  // namespace tuvari::ArrayExtension
