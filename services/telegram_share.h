#pragma once
#include <functional>
#include <string>

#include "foundation/singleton_component.h"

namespace tuvari {

// The messenger share of the promotional message with the player's referral
// link. Without a messenger host it only logs; a share with a completion
// callback calls it 1 s later (real time) as if the share had succeeded.
class TelegramShare : public SingletonComponent<TelegramShare> {
 public:
  static constexpr float kCallbackDelay = 1.0f;  // real seconds

  // The promotional message: three lines joined by line feeds.
  static std::string PromotionalMessage();

  void Share();
  void Share(const std::string& message);
  void ShareReferral();
  // Share(), then the callback once, 1 s later on real time.
  void Share(std::function<void()> callback);
  // The host's report about a share.
  void ReceiveLog(const std::string& message);
};

}  // namespace tuvari
