#include "meta/meta_services.h"

#include <exception>

#include "engine/platform/log.h"
#include "services/api_manager.h"
#include "services/firebase_manager.h"
#include "services/telegram_linker.h"
#include "services/telegram_share.h"

namespace tuvari {

void MetaServices::SendMetadata() {
  if (ApiManager* api = ApiManager::Instance()) api->SendMetadata().Forget();
}

void MetaServices::UpdateCoins() {
  if (ApiManager* api = ApiManager::Instance()) api->UpdateCoins().Forget();
}

void MetaServices::LogEvent(const std::string& name) {
  FirebaseManager* analytics = FirebaseManager::Instance();
  if (!analytics) return;
  try {
    analytics->LogEvent(name);
  } catch (const std::exception&) {
    // Analytics never stops a screen.
  }
}

void MetaServices::LogEvent(const std::string& name, const std::string& key, const std::string& value) {
  FirebaseManager* analytics = FirebaseManager::Instance();
  if (!analytics) return;
  try {
    analytics->LogEventParams(name, AnalyticsParams{{key, value}});
  } catch (const std::exception&) {
    // Analytics never stops a screen.
  }
}

void MetaServices::Share(std::function<void()> onShared) {
  TelegramShare* share = TelegramShare::Instance();
  if (!share) {
    Log::Warning("MetaServices: no messenger share in this scene");
    return;
  }
  share->Share(std::move(onShared));
}

void MetaServices::Share() {
  if (TelegramShare* share = TelegramShare::Instance())
    share->Share();
  else
    Log::Warning("MetaServices: no messenger share in this scene");
}

void MetaServices::OpenChannel(const std::string& channel) {
  if (TelegramLinker* linker = TelegramLinker::Instance())
    linker->OpenTuvariBirdChannel(channel);
  else
    Log::Warning("MetaServices: no messenger linker in this scene");
}

Task<DateTime> MetaServices::FetchCurrentTimeNow() {
  if (ApiManager* api = ApiManager::Instance()) return api->FetchCurrentTimeNow();
  return Task<DateTime>::FromResult(DateTime::UtcNow());
}

}  // namespace tuvari
