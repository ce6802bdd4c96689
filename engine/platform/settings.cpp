/*
 * Builds a Settings value by laying the members of a JSON document over defaults held in one
 * table, which ties each JSON key to a struct field through a member pointer. LoadFile gets the
 * text, FromJson walks its members, and ApplyMember checks and stores them one at a time. A
 * rejected member is logged by key and leaves its field as it was, so the caller receives a
 * complete object even from a bad file. The installed instance is process-wide and starts as the
 * defaults.
 */
#include "engine/platform/settings.h"

#include <optional>

#include "engine/platform/file_io.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

// One row serves both Defaults and the JSON reader, so a new text setting needs its field and a
// row here. The default must not be null, because it is assigned to a std::string.
struct TextSetting {
  const char* key;
  std::string Settings::*field;
  const char* defaultValue;
  bool required;  // an empty value falls back to the default
};

// A development public key whose private half was thrown away: envelopes built
// with it can be read by nobody, so on a build without a backend the pushes go
// through their whole encryption path and stop, as on the phone. Set the
// backend's own key in settings.json.
constexpr const char* kDevelopmentPublicKeyPem =
    "-----BEGIN PUBLIC KEY-----\r\n"
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAnXMyjBoRqF29eNHdpyk1\r\n"
    "8IdoqGNp0Fu+Cya2f84dKyL7VCpwi+yiDoi1pFObtmecTy05rtmYoPzJ06cVcCfy\r\n"
    "JgMFby8TMtMVO0LWOhEuvX95KsRmVUKsWRvK6wOeTLYxhBt6ikxGotJZBmPwlr0D\r\n"
    "P8rPQtRLu86yAbFrIaO5AiV1Dm0o3viMZ6FLFhYhbRvzL62y3CB0l8+u4FfOVfcy\r\n"
    "Mgmp/0ZpPoDlHobMgfUcDOc2TQ2EBjAL4aU+UdNlf6757T0xavGYOv7kECuVzv+M\r\n"
    "VJCZqeBxjCQs7WEZTLpGpGw/U4CEaHjUk6D+mYVSn5CLmLCHXhxB0NUULksmdWHa\r\n"
    "0QIDAQAB\r\n"
    "-----END PUBLIC KEY-----";

// The development identity is a made-up messenger user, marked as such in
// its init data; nothing in it is accepted by a real backend.
constexpr TextSetting kTextSettings[] = {
    {"backend_base_url", &Settings::backendBaseUrl, "", false},
    {"backend_public_key_pem", &Settings::backendPublicKeyPem, kDevelopmentPublicKeyPem, false},
    {"hmac_secret", &Settings::hmacSecret, "", false},
    {"pinned_certificate_sha256", &Settings::pinnedCertificateSha256, "", false},
    {"store_page_url", &Settings::storePageUrl, "https://store.epicgames.com/", false},
    {"messenger_channel", &Settings::messengerChannel, "", false},
    {"messenger_channel_2", &Settings::messengerChannel2, "", false},
    {"remote_log_bot_token", &Settings::remoteLogBotToken, "", false},
    {"remote_log_chat_id", &Settings::remoteLogChatId, "", false},
    {"remote_log_endpoint", &Settings::remoteLogEndpoint, "https://api.telegram.org/bot{token}/sendMessage", false},
    {"advert_game_id_android", &Settings::advertGameIdAndroid, "", false},
    {"advert_game_id_ios", &Settings::advertGameIdIos, "", false},
    {"dev_messenger_user_id", &Settings::devMessengerUserId, "1000000001", false},
    {"dev_messenger_user_name", &Settings::devMessengerUserName, "tuvari_dev", false},
    {"dev_messenger_init_data", &Settings::devMessengerInitData,
     "user=%7B%22id%22%3A1000000001%2C%22username%22%3A%22tuvari_dev%22%7D&auth_date=0&hash=development", false},
    {"legacy_save_key", &Settings::legacySaveKey, "Tv8rdLg", true},
    {"preference_key_prefix", &Settings::preferenceKeyPrefix, "TuvariBirdPrefs_v1", true},
};

// Handled apart from the table, whose rows can only point to text fields. Its default is the
// initialiser in the struct.
constexpr const char* kAdvertTestMode = "advert_test_mode";

// Matches the exact, case-sensitive key; null means unknown, which the caller turns into a
// warning.
const TextSetting* FindText(std::string_view key) {
  for (const TextSetting& setting : kTextSettings) {
    if (key == setting.key) return &setting;
  }
  return nullptr;
}

void Warn(std::string_view source, std::string_view what) {
  Log::Warning("Settings " + std::string(source) + ": " + std::string(what));
}

void ApplyMember(Settings& settings, const std::string& key, const JsonValue& node, std::string_view source) {
  // Must come before the table lookup, which would report this key as unknown.
  if (key == kAdvertTestMode) {
    std::optional<bool> value = Json::AsBool(node);
    if (value) {
      settings.advertTestMode = *value;
    } else {
      Warn(source, "\"" + key + "\" must be true or false; the default is used.");
    }
    return;
  }
  const TextSetting* setting = FindText(key);
  if (!setting) {
    Warn(source, "unknown key \"" + key + "\" is ignored.");
    return;
  }
  // An empty text is a valid value unless the row is marked required: an empty "store_page_url"
  // clears the built-in address, while an empty "legacy_save_key" keeps its default.
  std::optional<std::string> value = Json::AsString(node);
  if (!value) {
    Warn(source, "\"" + key + "\" must be a text; the default is used.");
  } else if (value->empty() && setting->required) {
    Warn(source, "\"" + key + "\" must not be empty; the default is used.");
  } else {
    settings.*setting->field = *value;
  }
}

std::optional<Settings>& Installed() {
  static std::optional<Settings> settings;
  return settings;
}

}  // namespace

Settings Settings::Defaults() {
  Settings settings;
  // Sets the text fields only; advertTestMode already has its value from the struct.
  for (const TextSetting& setting : kTextSettings) settings.*setting.field = setting.defaultValue;
  return settings;
}

Settings Settings::FromJson(std::string_view text, std::string_view source) {
  Settings settings = Defaults();
  std::optional<JsonValue> document = Json::Parse(text);
  if (!document || !document->is_object()) {
    Warn(source, "the file is not a JSON object; defaults are used.");
    return settings;
  }
  for (const auto& [key, node] : document->items()) ApplyMember(settings, key, node, source);
  return settings;
}

Settings Settings::LoadFile(const std::filesystem::path& file) {
  std::error_code error;
  std::optional<std::string> text = FileIo::ReadAll(file, kMaxFileBytes, &error);
  if (!text) {
    // Running without a settings file is normal, so that case gives the defaults with no warning.
    if (error != std::errc::no_such_file_or_directory)
      Warn(file.string(), "cannot be read (" + FileIo::Describe(error, kMaxFileBytes) + "); defaults are used.");
    return Defaults();
  }
  return FromJson(*text, file.string());
}

const Settings& Settings::Current() {
  auto& settings = Installed();
  // Stores the defaults rather than returning a temporary, so the returned reference stays valid
  // after the call.
  if (!settings) settings = Defaults();
  return *settings;
}

// Assigns into the existing object if there is one: references from Current() then show the new
// values, but pointers or views into the old strings may dangle.
void Settings::Install(Settings settings) { Installed() = std::move(settings); }

}  // namespace tuvari
