#pragma once
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/platform/date_time.h"
#include "player/enums.h"

namespace tuvari {

// The backend, analytics and share calls of the meta screens, in the one
// form they all use: pushes are started and not awaited, analytics failures
// are swallowed, and every call is a no-op while its service is missing
// (tests of a single screen, or a scene without the start-up services).
struct MetaServices {
  // ApiManager::SendMetadata.
  static void SendMetadata();
  // ApiManager::UpdateCoins.
  static void UpdateCoins();
  // FirebaseManager::LogEvent / LogEventParams with one text parameter.
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::string& key, const std::string& value);
  // The same with one number parameter.
  static void LogEvent(const std::string& name, const std::string& key, long long value);
  // TelegramShare::Share with a completion: the callback runs once the share is done.
  static void Share(std::function<void()> onShared);
  // ApiManager::SendNotCoinEvent.
  static void SendNotCoinEvent(Enums::GameTaskType task, const std::string& eventSlug);
  // ApiManager::SpendGems on an item key ("economy_item." + the item name); false without a backend client.
  static Task<bool> SpendGems(std::string itemKey);
  // Answers SpendGems in place of the backend client when set (a scripted backend).
  static inline std::function<Task<bool>(std::string)> gemSpender;
  // TelegramShare::Share: the promotional share, no completion.
  static void Share();
  // TelegramLinker::OpenTuvariBirdChannel.
  static void OpenChannel(const std::string& channel);
  // ApiManager::FetchCurrentTimeNow; the device's UTC time without a backend client.
  static Task<DateTime> FetchCurrentTimeNow();
};

// Spends on the item key and hands the answer to `then` once it comes (at once when
// it already has), unless `owner` is gone by then. A spend that ends in an
// error is logged and answers false.
void SpendGemsThen(const std::string& itemKey, const Object& owner,
                   std::function<void(bool spent)> then);

}  // namespace tuvari
