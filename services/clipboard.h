#pragma once
#include <string>

#include "foundation/singleton_component.h"

namespace tuvari {

// Copies text through the hosting page; without a host it only logs.
class Clipboard : public SingletonComponent<Clipboard> {
 public:
  void CopyText(const std::string& text);
  // The host's report about a copy.
  void ReceiveLogMessage(const std::string& message);
};

}  // namespace tuvari
