#include "services/api_manager.h"

#include <exception>
#include <stdexcept>

#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"
#include "player/app.h"
#include "player/player_profile.h"
#include "services/crash_reporter.h"
#include "services/user_record.h"
#include "services/vendor.h"

namespace tuvari {

ApiManager::ApiManager() {
  // Partner tasks counted by the statistics reach the client through the player layer's hook.
  PlayerHooks::sendPartnerEvent = [](Enums::GameTaskType type, const std::string& taskId) {
    if (ApiManager* api = ApiManager::Instance()) api->SendNotCoinEvent(type, taskId).Forget();
  };
}

PlayerProfile& ApiManager::CurrentProfile() {
  if (!App::m_PlayerProfile) throw std::runtime_error("There is no player profile.");
  return *App::m_PlayerProfile;
}

std::string ApiManager::RequestDeviceId() const {
  return App::m_PlayerProfile ? App::m_PlayerProfile->_DeviceID : std::string();
}

void ApiManager::Start() { StartUp().Forget(); }

// Every awaited step completes at once on this build, so the whole routine
// runs inside Start. A step that throws must not leave the splash waiting for
// ever: the failure is logged and reported, and the flag is set all the same.
Task<void> ApiManager::StartUp() {
  const Handle<ApiManager> self(this);
  try {
    co_await RunStartUpSteps();
  } catch (...) {
    const std::string message = DescribeException(std::current_exception());
    Log::Error("Start-up failed: " + message);
    CrashReporter::Send("Start-up failed: " + message, CrashLevel::Fatal);
  }
  DebugLog("Done loading player: now load home");
  App::loaded = true;
}

Task<void> ApiManager::RunStartUpSteps() {
  Vendor* vendor = Vendor::Instance();
  if (!vendor) throw std::runtime_error("There is no messenger identity source.");
  vendor->GetVendor();
  const Handle<ApiManager> self(this);
  const std::optional<User> user = co_await FetchUserData();
  if (user || !self) co_return;
  DebugLog("Need to create user");
  const bool created = co_await self->CreateUser();
  if (created) co_return;
  Log::Error("No user was created or fetched, big issue.");
  CrashReporter::Send("No user was created or fetched.", CrashLevel::Fatal);
}

// No request on this build: the answer is that there is no user.
Task<std::optional<ApiManager::User>> ApiManager::FetchUserData() { co_return std::nullopt; }

Task<bool> ApiManager::CreateUser() {
  const PlayerProfile& profile = CurrentProfile();
  UserData data;
  data.unique_id = UserRecord::NullWhenEmpty(profile._UniqueID);
  data.device_id = UserRecord::NullWhenEmpty(profile._DeviceID);
  data.referrer_id = UserRecord::NullWhenEmpty(profile._Vendor);
  data.tg_id = UserRecord::NullWhenEmpty(profile._tgID);
  data.tg_handle = UserRecord::NullWhenEmpty(profile._TGHandle);
  data.tg_init_str = UserRecord::NullWhenEmpty(profile._tg_init_str);
  // Identity and the signed init data: never logged. Not sent on this build.
  [[maybe_unused]] const std::string json = SerializeUserData(data);
  co_return true;
}

Task<bool> ApiManager::HandleCreateUserReply(std::optional<std::string> reply) {
  if (reply && !reply->empty()) {
    const std::optional<JsonValue> answer = Json::Parse(*reply);
    if (!answer) throw std::runtime_error("The creation reply is not JSON.");
    co_await HandleNewUserData(*answer);
  } else {
    FetchUserData().Forget();
  }
  co_return true;
}

std::string ApiManager::SerializeUserData(const UserData& data) { return UserRecord::WriteUserJson(data); }

std::string ApiManager::GetReferralLink() const { return userData ? userData->referral_link : std::string(); }

int ApiManager::GetReferredUserCount() const {
  return userData ? static_cast<int>(userData->referred_users.size()) : 0;
}

const std::vector<ApiManager::ReferredUser>* ApiManager::GetReferrers() const {
  return userData ? &userData->referred_users : nullptr;
}

const JsonValue* ApiManager::GetConfigValue(const std::string& key) const {
  return configValues ? Json::Member(*configValues, key) : nullptr;
}

const JsonValue* ApiManager::GetConfigValue(const std::string& key, const std::string& para) const {
  const JsonValue* section = GetConfigValue(key);
  return section ? Json::Member(*section, para) : nullptr;
}

int ApiManager::GetConfigValueInt(const std::string& key, const std::string& para) const {
  const JsonValue* value = GetConfigValue(key, para);
  return value ? Json::AsInt(*value).value_or(0) : 0;
}

}  // namespace tuvari
