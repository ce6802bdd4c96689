/*
 * The overloads without a callback end in one log line that joins the message and the referral
 * link; the callback overload logs the same way and then schedules its answer.
 */
#include "services/telegram_share.h"

#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "services/api_manager.h"

namespace tuvari {
namespace {

// Without an ApiManager the link is empty, and the share still logs its message.
std::string ReferralLink() {
  const ApiManager* api = ApiManager::Instance();
  return api ? api->GetReferralLink() : std::string();
}

}  // namespace

std::string TelegramShare::PromotionalMessage() {
  return "\xF0\x9F\x8E\xAE Tuvari Bird is here: tap, flap and fly through the pipes!\n"
         "\xF0\x9F\x9A\x80 Play it now with brand-new levels!\n"
         "\xF0\x9F\x8E\x81 Earn rewards in our upcoming Airdrop!";
}

void TelegramShare::Share() { Share(PromotionalMessage()); }

void TelegramShare::Share(const std::string& message) {
  Log::Info("Telegram sharing: Message: " + message + ", URL: " + ReferralLink());
}

void TelegramShare::ShareReferral() { Share(); }

void TelegramShare::Share(std::function<void()> callback) {
  Share();
  // Calling an empty std::function throws, so without a callback nothing is scheduled.
  if (!callback) return;
  Tweens::DelayedCall(kCallbackDelay, [callback = std::move(callback)] { callback(); });
}

void TelegramShare::ReceiveLog(const std::string& message) { Log::Info("TelegramShare: " + message); }

}  // namespace tuvari
