#pragma once
#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/platform/date_time.h"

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
  // TelegramShare::Share with a completion: the callback runs once the share is done.
  static void Share(std::function<void()> onShared);
  // TelegramShare::Share: the promotional share, no completion.
  static void Share();
  // TelegramLinker::OpenTuvariBirdChannel.
  static void OpenChannel(const std::string& channel);
  // ApiManager::FetchCurrentTimeNow; the device's UTC time without a backend client.
  static Task<DateTime> FetchCurrentTimeNow();
};

}  // namespace tuvari
