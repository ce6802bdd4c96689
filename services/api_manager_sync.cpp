#include <cctype>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"
#include "foundation/extension_methods.h"
#include "player/app.h"
#include "player/player_profile.h"
#include "services/api_manager.h"
#include "services/user_record.h"

namespace tuvari {
namespace {

const JsonValue* UserObject(const JsonValue& answer) { return Json::GetObject(answer, "user"); }

std::string TrimWhiteSpace(std::string_view text) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// CheckIfJsonNodeIsEmpty without its log lines.
bool IsEmptyNode(const JsonValue* node) {
  if (!node || node->is_null()) return true;
  if (node->is_object()) return node->empty();
  if (node->is_string()) return TrimWhiteSpace(node->get<std::string>()).empty();
  return Json::Write(*node).empty();
}

bool IsAbsentId(const std::string& id) { return id.empty() || UserRecord::IsNullWord(id); }

// The texts of the running session that no server answer may replace.
struct SessionValues {
  std::string deviceId;
  std::string tgId;
  std::string tgHandle;
  std::string tgInitStr;

  static SessionValues Of(const PlayerProfile& p) { return {p._DeviceID, p._tgID, p._TGHandle, p._tg_init_str}; }
  void WriteTo(PlayerProfile& p) const {
    p._DeviceID = deviceId;
    p._tgID = tgId;
    p._TGHandle = tgHandle;
    p._tg_init_str = tgInitStr;
  }
};

}  // namespace

// An empty answer keeps the record and still runs the checks, the overlay
// and the event. An answer with content but no user object is no answer: it
// must never stand in for the server's record and replace the local profile
// with a blank one.
Task<void> ApiManager::HandleNewUserData(JsonValue data) {
  if (!UserObject(data) && !IsEmptyNode(&data)) {
    DebugLog("The answer holds no user record; nothing was applied.");
    co_return;
  }
  const Handle<ApiManager> self(this);
  try {
    co_await CheckAndReplaceUserData(data);
    if (!self) co_return;
    if (self->firstCheck) co_await self->CheckDeviceSessions();
    if (!self) co_return;
    co_await self->CheckAndUpdateDeviceId(data);
    if (!self) co_return;
    self->LoadRestOfData();
    self->firstCheck = false;
    App::deviceCheck = true;
    self->gotUserData.Raise();
  } catch (...) {
    Log::Error("An error occurred in HandleNewUserData: " + DescribeException(std::current_exception()));
  }
}

Task<void> ApiManager::CheckAndReplaceUserData(const JsonValue& data) {
  if (!CheckIfJsonNodeIsEmpty(&data)) {
    if (const JsonValue* user = UserObject(data)) userData = UserRecord::Read(*user);
  }
  co_return;
}

bool ApiManager::CheckIfJsonNodeIsEmpty(const JsonValue* jsonNode) {
  if (!jsonNode || jsonNode->is_null())
    DebugLog("The JSONNode is empty (null).");
  else if (jsonNode->is_object() && jsonNode->empty())
    DebugLog("The JSONNode is an empty JSON object {}.");
  return IsEmptyNode(jsonNode);
}

Task<void> ApiManager::CheckDeviceSessions() {
  const std::string server = userData ? UserRecord::TrimQuotesAndBlanks(userData->last_device_id) : std::string();
  const std::string local = App::m_PlayerProfile ? TrimWhiteSpace(App::m_PlayerProfile->_DeviceID) : std::string();
  if (IsAbsentId(server) || IsAbsentId(local))
    DebugLog("One or both device IDs are null, empty, or 'null'. Skipping comparison.");
  co_return;
}

Task<void> ApiManager::CheckAndUpdateDeviceId(const JsonValue& data) {
  // Read as the record reads it: any JSON value as its text (12345 as "12345"); missing or null is none.
  std::optional<std::string> server;
  if (const JsonValue* user = UserObject(data)) server = Json::GetText(*user, "last_active_device_id");
  const std::string local = App::m_PlayerProfile ? App::m_PlayerProfile->_DeviceID : std::string();
  if (server && *server == local) co_return;
  co_await RegisterDevice();
  DebugLog("<color=#f00>Device ID updated as current device.</color>");
}

void ApiManager::LoadRestOfData() {
  if (!userData) throw std::runtime_error("There is no user record to apply.");
  if (!App::m_PlayerProfile) throw std::runtime_error("There is no player profile.");
  const SessionValues session = SessionValues::Of(*App::m_PlayerProfile);
  if (firstCheck) {
    const std::string& meta = userData->meta.data;
    if (TrimWhiteSpace(meta).empty() || meta == "null") {
      // The server holds no profile: start afresh (the preference mirror is not read).
      App::m_PlayerProfile = std::make_shared<PlayerProfile>();
    } else {
      // The member's compact text is read again; only an object is a profile.
      const std::optional<JsonValue> stored = Json::Parse(meta);
      if (stored && stored->is_object())
        App::m_PlayerProfile->Deserialize(*stored);
      else
        Log::Warning("The server profile is not a JSON object; the local profile is kept.");
    }
  }
  PlayerProfile& profile = *App::m_PlayerProfile;
  session.WriteTo(profile);
  ApplyProfileOverlay(profile, *userData);
}

void ApiManager::ApplyProfileOverlay(PlayerProfile& profile, const User& user) {
  if (!ExtensionMethods::IsNullString(user.vendor_referrer))
    profile._Vendor = *user.vendor_referrer;
  else if (!ExtensionMethods::IsNullString(user.player_referral))
    profile._Vendor = *user.player_referral;
  else
    profile._Vendor.clear();
  profile._UniqueID = user.uuid;
  profile._Feathers = static_cast<float>(user.currency.feathers);
  OverlayMessengerId(profile, user);
  profile._WalletID = user.wid;
}

void ApiManager::OverlayMessengerId(PlayerProfile& profile, const User& user) {
  const std::string serverId = UserRecord::TrimQuotesAndBlanks(user.telegram.id);
  if (IsAbsentId(serverId)) {
    // The id itself is identity data and stays out of the log.
    DebugLog("We shouldn't update telegram id, its null, ours is already: ");
    SendTG().Forget();
    return;
  }
  profile._tgID = serverId;
  DebugLog("Set telegram id to backend");
}

}  // namespace tuvari
