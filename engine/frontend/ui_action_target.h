#pragma once
#include <string_view>

namespace tuvari {

// How a script reaches named interface objects (by object name or a path of
// names "Parent/Child"). Each returns false when no such object exists.
class UiActionTarget {
 public:
  virtual ~UiActionTarget() = default;
  virtual bool Press(std::string_view name) = 0;
  virtual bool Release(std::string_view name) = 0;
  virtual bool Click(std::string_view name) = 0;
};

}  // namespace tuvari
