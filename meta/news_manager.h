#pragma once
#include "engine/core/component.h"

namespace tuvari {

// On the news page: each showing marks the list's version as read in the
// profile (kept with the next save).
class NewsManager : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace tuvari
