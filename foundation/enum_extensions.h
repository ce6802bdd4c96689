#pragma once
#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace tuvari {

// The members of an enumeration, for EnumExtensions. Specialise it beside the
// enumeration: `template <> struct EnumMembers<Fruit> { static constexpr
// std::array values{Fruit::Apple, Fruit::Pear}; };`
template <class T>
struct EnumMembers;

// Operations over the members of an enumeration.
namespace EnumExtensions {

// The members in ascending order of value, without `ignoreValues` and without
// duplicate values. Throws std::invalid_argument "Enum is empty" when nothing is left.
template <class T>
  requires std::is_enum_v<T>
std::vector<T> GetValues(const std::vector<T>& ignoreValues = {}) {
  std::vector<T> values(EnumMembers<T>::values.begin(), EnumMembers<T>::values.end());
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  std::erase_if(values, [&](T v) { return std::find(ignoreValues.begin(), ignoreValues.end(), v) != ignoreValues.end(); });
  if (values.empty()) throw std::invalid_argument("Enum is empty");
  return values;
}

// The first index of `value`; throws std::invalid_argument "Source Enum value
// can't be ignored" when it is not among `values`.
template <class T>
  requires std::is_enum_v<T>
size_t GetIndex(const std::vector<T>& values, T value) {
  auto it = std::find(values.begin(), values.end(), value);
  if (it == values.end()) throw std::invalid_argument("Source Enum value can't be ignored");
  return static_cast<size_t>(it - values.begin());
}

// The member after `value`, the first after the last.
template <class T>
  requires std::is_enum_v<T>
T Next(T value, const std::vector<T>& ignoreValues = {}) {
  std::vector<T> values = GetValues<T>(ignoreValues);
  return values[(GetIndex(values, value) + 1) % values.size()];
}

// The member before `value`, the last before the first.
template <class T>
  requires std::is_enum_v<T>
T Prev(T value, const std::vector<T>& ignoreValues = {}) {
  std::vector<T> values = GetValues<T>(ignoreValues);
  return values[(GetIndex(values, value) + values.size() - 1) % values.size()];
}

// Every member whose bits are all set in `value` (a zero member always), ascending.
template <class T>
  requires std::is_enum_v<T>
std::vector<T> GetFlags(T value) {
  using U = std::underlying_type_t<T>;
  std::vector<T> out;
  for (T m : GetValues<T>())
    if ((static_cast<U>(value) & static_cast<U>(m)) == static_cast<U>(m)) out.push_back(m);
  return out;
}

}  // namespace EnumExtensions
}  // namespace tuvari
