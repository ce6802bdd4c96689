#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tuvari {

// Deployment settings read from settings.json (docs/platform.md lists each
// key with its default). Secrets default to empty: nothing secret is built
// into the program. The development messenger identity lets the game run
// without a messenger host. Settings are never written to the log.
struct Settings {
  std::string backendBaseUrl;            // "backend_base_url": https URL ending in "/"
  std::string backendPublicKeyPem;       // "backend_public_key_pem"
  std::string hmacSecret;                // "hmac_secret"
  std::string pinnedCertificateSha256;   // "pinned_certificate_sha256": 64 lower-case hex digits
  std::string storePageUrl;              // "store_page_url"
  std::string messengerChannel;          // "messenger_channel"
  std::string messengerChannel2;         // "messenger_channel_2"
  std::string remoteLogBotToken;         // "remote_log_bot_token"
  std::string remoteLogChatId;           // "remote_log_chat_id"
  std::string remoteLogEndpoint;         // "remote_log_endpoint": "{token}" is replaced by the bot token
  std::string advertGameIdAndroid;       // "advert_game_id_android"
  std::string advertGameIdIos;           // "advert_game_id_ios"
  bool advertTestMode = true;            // "advert_test_mode"
  std::string devMessengerUserId;        // "dev_messenger_user_id"
  std::string devMessengerUserName;      // "dev_messenger_user_name"
  std::string devMessengerInitData;      // "dev_messenger_init_data"
  std::string legacySaveKey;             // "legacy_save_key": descrambles saves of older builds
  std::string preferenceKeyPrefix;       // "preference_key_prefix": fixed for the life of the game

  // Far above any settings file: a few keys, one of them a PEM key.
  static constexpr size_t kMaxFileBytes = size_t{1} << 20;

  static Settings Defaults();
  // Reads a settings file over the defaults. A missing file gives the
  // defaults; an unreadable or malformed file, one that is no regular file or
  // larger than kMaxFileBytes, a value of the wrong type and an unknown key
  // are reported as warnings (naming the key, never the value) and leave the
  // defaults in place.
  static Settings LoadFile(const std::filesystem::path& file);
  // The same rules for a document given as text; `source` names it in warnings.
  static Settings FromJson(std::string_view text, std::string_view source);

  // The installed settings, the defaults until Install is called.
  static const Settings& Current();
  static void Install(Settings settings);
};

}  // namespace tuvari
