/*
 * Turns the current profile into push records and deals with the replies. The metadata, identity
 * and device pushes serialise their record and pass it to EncryptAndSendData with an endpoint,
 * while the feather and wallet records end in PostUserData overloads that finish at once. Reply
 * handlers share ApplyReplyText, which parses the text and starts HandleNewUserData without
 * waiting. A clock read and a wait for the device prompt to close complete the set.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"
#include "foundation/coroutine_runner.h"
#include "player/app.h"
#include "player/player_profile.h"
#include "services/api_manager.h"
#include "services/service_hooks.h"
#include "services/user_record.h"

namespace tuvari {
namespace {

// The user JSON of a push: the player id and the session's messenger identity.
ApiManagerRecords::UserData PushData(const PlayerProfile& profile) {
  ApiManagerRecords::UserData data;
  // The player id is copied as it stands, even when empty; only the messenger fields go through
  // NullWhenEmpty.
  data.unique_id = profile._UniqueID;
  data.tg_id = UserRecord::NullWhenEmpty(profile._tgID);
  data.tg_handle = UserRecord::NullWhenEmpty(profile._TGHandle);
  data.tg_init_str = UserRecord::NullWhenEmpty(profile._tg_init_str);
  return data;
}

// Drops the fraction and limits the result to the int range: 12.9 gives 12, -3.7 gives -3, 3e9
// gives 2147483647, and NaN or infinity gives 0. The clamp works in double because a float cannot
// hold 2147483647; it would round up to 2147483648, and casting that to int is undefined.
int TruncatedFeathers(float feathers) {
  if (!std::isfinite(feathers)) return 0;
  const double t = std::trunc(static_cast<double>(feathers));
  return static_cast<int>(std::clamp(t, -2147483648.0, 2147483647.0));
}

}  // namespace

Task<void> ApiManager::SendMetadata() {
  UserData data = PushData(CurrentProfile());
  data.metadata = CurrentProfile().Serialize();
  const std::string json = SerializeUserData(data);
  co_await EncryptAndSendData(std::string(ApiConfig::kUsersEndpoint), json);
  // Logged although nothing is sent on this build.
  DebugLog("Sent metadata");
}

// Uses the same endpoint as SendMetadata but leaves the metadata field alone, so the serialised
// profile is not part of the record.
Task<void> ApiManager::SendTG() {
  const std::string json = SerializeUserData(PushData(CurrentProfile()));
  co_await EncryptAndSendData(std::string(ApiConfig::kUsersEndpoint), json);
}

Task<void> ApiManager::RegisterDevice() {
  const PlayerProfile& profile = CurrentProfile();
  const std::string json = UserRecord::WriteDeviceJson(profile._UniqueID, profile._DeviceID);
  co_await EncryptAndSendData(std::string(ApiConfig::kDeviceRegisterEndpoint), json);
}

ApiManager::UserDataGems ApiManager::BuildCoinsRecord(const PlayerProfile& profile) {
  UserDataGems gems;
  gems.unique_id = profile._UniqueID;
  gems.feathers = TruncatedFeathers(profile._Feathers);
  gems.tg_id = UserRecord::NullWhenEmpty(profile._tgID);
  gems.tg_handle = UserRecord::NullWhenEmpty(profile._TGHandle);
  gems.tg_init_str = UserRecord::NullWhenEmpty(profile._tg_init_str);
  return gems;
}

ApiManager::UserDataWallet ApiManager::BuildWalletRecord(const PlayerProfile& profile) {
  UserDataWallet wallet;
  wallet.unique_id = profile._UniqueID;
  wallet.wallet_id = profile._WalletID;
  wallet.tg_id = UserRecord::NullWhenEmpty(profile._tgID);
  wallet.tg_init_str = UserRecord::NullWhenEmpty(profile._tg_init_str);
  return wallet;
}

ApiManager::NotCoinEventData ApiManager::BuildNotCoinEvent(const PlayerProfile& profile, std::string eventSlug) {
  NotCoinEventData event;
  event.unique_id = profile._UniqueID;
  event.slug = std::move(eventSlug);
  // Stamped here, so the event carries the time its record was built, not one chosen by the
  // caller.
  event.timestamp = UserRecord::NowMillisecondsText();
  return event;
}

Task<void> ApiManager::UpdateCoins() {
  DebugLog("Update coins");
  co_await PostUserData(BuildCoinsRecord(CurrentProfile()));
}

Task<void> ApiManager::UpdateWallet() {
  std::string key;
  try {
    key = CurrentPublicKey();
  } catch (...) {
    // No key source: no key, so no wallet push.
  }
  // An empty key and a throwing CurrentPublicKey both end here, before the profile is looked up.
  // The key only decides whether to go on; the record does not contain it.
  if (key.empty()) co_return;
  DebugLog("updating wallet");
  co_await PostUserData(BuildWalletRecord(CurrentProfile()));
}

// The wallet and feather records are built and kept on the device.
Task<void> ApiManager::PostUserData(UserDataWallet /*data*/) { co_return; }

Task<void> ApiManager::PostUserData(UserDataGems /*data*/) { co_return; }

void ApiManager::HandleCoinsReply(std::optional<std::string> reply) {
  // A missing or empty reply is ignored without a log line; text that is not JSON is logged by
  // ApplyReplyText.
  if (reply && !reply->empty()) ApplyReplyText(*reply, "Exception in PostUserData: ");
}

void ApiManager::ApplyReplyText(const std::string& reply, const char* failurePrefix) {
  const std::optional<JsonValue> answer = Json::Parse(reply);
  if (!answer) {
    Log::Error(std::string(failurePrefix) + "The reply is not JSON.");
    return;
  }
  // Not awaited, so callers must not count on userData being up to date on return.
  // HandleNewUserData takes its JsonValue by value, which lets the local answer go out of scope
  // while the task is still running.
  HandleNewUserData(*answer).Forget();
}

Task<void> ApiManager::SendNotCoinEvent(Enums::GameTaskType gameTask, std::string eventSlug) {
  PlayerProfile& profile = CurrentProfile();
  // Built, not sent on this build.
  [[maybe_unused]] const std::string json =
      UserRecord::WriteEventJson(BuildNotCoinEvent(profile, std::move(eventSlug)));
  if (profile._Vendor == "notcoin") {
    const std::string name(NameOf(gameTask));
    // The batch holds task type names, not slugs: a second event of the same type adds nothing,
    // even with a different slug.
    if (std::ranges::find(profile._TaskBatch, name) == profile._TaskBatch.end()) profile._TaskBatch.push_back(name);
  }
  co_return;
}

// On this build the spend succeeds at once and no balance changes.
Task<bool> ApiManager::SpendGems(std::string /*item*/) { co_return true; }

bool ApiManager::HandleSpendGemsReply(std::optional<std::string> reply) {
  if (!reply || reply->empty()) {
    // The panel is hidden on both paths, so a failed request does not leave it up.
    ServiceHooks::HideProcessingPanel();
    return false;
  }
  ApplyReplyText(*reply, "Exception in SpendGems: ");
  ServiceHooks::HideProcessingPanel();
  return true;
}

Task<DateTime> ApiManager::FetchCurrentTimeNow() {
  const DateTime now = DateTime::UtcNow();
  // The limit is strict: 59 s after the last fetch the stored server time is returned, at exactly
  // 60 s the device's time.
  if (now - _lastServerTimeFetch < TimeSpan::FromSeconds(60)) co_return server_time_utc;
  co_return now;
}

Task<bool> ApiManager::WaitForDeviceUIInactiveAsync() {
  TaskCompletionSource<bool> done;
  Task<bool> task = done.GetTask();
  // The shared runner is preferred, and without one this component runs the routine itself. The
  // routine gets its own copy of done, because the local one ends when this method returns,
  // possibly long before the prompt closes.
  if (CoroutineRunner* runner = CoroutineRunner::instance.Get())
    runner->AddQueue(WaitForDevicePrompt(done), true);
  else
    StartCoroutine(WaitForDevicePrompt(done));
  return task;
}

// The prompt is checked before the first wait, so the task completes without delay when none is
// shown; otherwise it is polled every 0.1 s.
Routine ApiManager::WaitForDevicePrompt(TaskCompletionSource<bool> done) {
  while (ServiceHooks::IsDevicePromptActive()) co_await WaitForSeconds{0.1f};
  DebugLog("Device UI deactivated");
  done.TrySetResult(true);
}

}  // namespace tuvari
