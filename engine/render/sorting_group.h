#pragma once
#include <string>

#include "engine/core/component.h"

namespace tuvari {

// Makes the sprites of its object and every descendant sort as one unit against
// other sprites, by its own layer and order; inside the group they sort by
// their own layer and order.
class SortingGroup : public Component {
 public:
  const std::string& GetSortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
};

}  // namespace tuvari
