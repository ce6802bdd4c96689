#pragma once
#include <string>

#include "foundation/singleton_component.h"

namespace tuvari {

// Opens a messenger channel through the messenger host; without a host it only logs.
class TelegramLinker : public SingletonComponent<TelegramLinker> {
 public:
  void OpenTuvariBirdChannel(const std::string& channel);
};

}  // namespace tuvari
