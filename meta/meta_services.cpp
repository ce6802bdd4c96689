/*
 * Forwards the meta screens' calls to the backend, analytics and messenger singletons, looking
 * each one up at the moment of the call, so nothing is cached here. Backend pushes let go of their
 * task with Forget, while the calls that return a task give back an already finished one when
 * there is no client. SpendGemsThen sits on top of SpendGems and turns its task into a single
 * yes-or-no callback tied to the life of an owner object.
 */
#include "meta/meta_services.h"

#include <exception>

#include "engine/core/handle.h"
#include "engine/platform/log.h"
#include "services/api_manager.h"
#include "services/firebase_manager.h"
#include "services/telegram_linker.h"
#include "services/telegram_share.h"

namespace tuvari {
namespace {

// Both LogEvent overloads with a parameter end up here, so the null check and the catch are
// written once for text and number values.
void LogEventWithParams(const std::string& name, const AnalyticsParams& params) {
  FirebaseManager* analytics = FirebaseManager::Instance();
  if (!analytics) return;
  try {
    analytics->LogEventParams(name, params);
  } catch (const std::exception&) {
    // Analytics never stops a screen.
  }
}

}  // namespace

void MetaServices::SendMetadata() {
  if (ApiManager* api = ApiManager::Instance()) api->SendMetadata().Forget();
}

void MetaServices::UpdateCoins() {
  if (ApiManager* api = ApiManager::Instance()) api->UpdateCoins().Forget();
}

void MetaServices::SendNotCoinEvent(Enums::GameTaskType task, const std::string& eventSlug) {
  if (ApiManager* api = ApiManager::Instance()) api->SendNotCoinEvent(task, eventSlug).Forget();
}

Task<bool> MetaServices::SpendGems(std::string itemKey) {
  // The spender's own task is handed on, so its answer arrives without an extra hop.
  if (gemSpender) return gemSpender(std::move(itemKey));
  ApiManager* api = ApiManager::Instance();
  if (!api) {
    Log::Warning("MetaServices: no backend client to spend gems with");
    // A finished task rather than an empty one, so a caller can await it or chain on it just as on
    // a real spend.
    return Task<bool>::FromResult(false);
  }
  return api->SpendGems(std::move(itemKey));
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
  LogEventWithParams(name, AnalyticsParams{{key, value}});
}

void MetaServices::LogEvent(const std::string& name, const std::string& key, long long value) {
  LogEventWithParams(name, AnalyticsParams{{key, value}});
}

void MetaServices::Share(std::function<void()> onShared) {
  TelegramShare* share = TelegramShare::Instance();
  // Without the share service the callback is not run, so a reward that hangs on it is not paid.
  if (!share) {
    Log::Warning("MetaServices: no messenger share in this scene");
    return;
  }
  share->Share(std::move(onShared));
}

void SpendGemsThen(const std::string& itemKey, const Object& owner,
                   std::function<void(bool spent)> then) {
  Task<bool> answer = MetaServices::SpendGems(itemKey);
  Handle<const Object> alive(&owner);
  // The lambda keeps its own copy of the task, which lets it read the result after this function
  // has returned.
  answer.OnCompleted([answer, alive, then = std::move(then)] {
    // Checked before anything else: with the owner gone, `then` is not called, so it may use the
    // owner without a check of its own.
    if (!alive) return;
    bool spent = false;
    try {
      spent = answer.GetResult();
    } catch (const std::exception& error) {
      Log::Error(std::string("Gem spending failed: ") + error.what());
    } catch (...) {
      Log::Error("Gem spending failed");
    }
    // Stands outside the try, so an exception from the callback itself is not logged as a failed
    // spend.
    then(spent);
  });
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
