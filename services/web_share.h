#pragma once
#include <string>

#include "foundation/singleton_component.h"

namespace tuvari {

// The hosting page's native share sheet; without a host it only logs.
class WebShare : public SingletonComponent<WebShare> {
 public:
  void TriggerShare(const std::string& title, const std::string& text, const std::string& url);
  // The host's report about a share.
  void ReceiveLogMessage(const std::string& message);
};

}  // namespace tuvari
