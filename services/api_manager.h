#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "engine/platform/date_time.h"
#include "engine/platform/json.h"
#include "foundation/singleton_component.h"
#include "player/enums.h"
#include "player/player_hooks.h"
#include "services/api_config.h"
#include "services/api_records.h"
#include "services/backend_requests.h"
#include "services/certificate_handler.h"

namespace tuvari {

class PlayerProfile;

// The game's backend client, a scene singleton of the start-up scene. At
// start it takes the messenger identity, asks for the user and creates it
// when there is none, then sets App::loaded. Answers that carry the server's
// user record are applied to the profile and raise gotUserData. On this build
// nothing leaves the device: the user fetch answers that there is no user,
// creation and gem spending succeed at once, the profile, identity and
// device pushes stop after building their envelope and signature, and the
// feather, wallet and partner pushes after building their record. The
// configuration, package and purchase reads are complete but started by
// nothing on this build.
class ApiManager : public SingletonComponent<ApiManager>, public BackendRequests, public ApiManagerRecords {
 public:
  using ApiConfig = tuvari::ApiConfig;
  using WebGLCertificateHandler = tuvari::WebGLCertificateHandler;

  // The next applied answer is the first of this run.
  bool firstCheck = true;
  // The last known server time (UTC; MinValue = unset). It is the player
  // layer's server clock; nothing sets it on this build.
  static inline DateTime& server_time_utc = ServerClock::server_time_utc;
  // When server_time_utc was received (device UTC).
  DateTime _lastServerTimeFetch;
  // The server's user record; replaced whole by each applied answer.
  std::optional<User> userData;
  // Raised after each applied answer.
  Event<> gotUserData;
  // The backend configuration; never fetched on this build.
  std::optional<JsonValue> configValues;
  // The gem packages on sale; never fetched on this build.
  std::vector<Package> packageList;

  ApiManager();

  // Start-up.
  Task<std::optional<User>> FetchUserData();
  Task<bool> CreateUser();
  static std::string SerializeUserData(const UserData& data);

  // Applying answers.
  Task<void> HandleNewUserData(JsonValue data);
  Task<void> CheckAndReplaceUserData(const JsonValue& data);
  Task<void> CheckDeviceSessions();
  Task<void> CheckAndUpdateDeviceId(const JsonValue& data);
  void LoadRestOfData();
  static bool CheckIfJsonNodeIsEmpty(const JsonValue* jsonNode);

  // Reads of the record.
  const std::optional<User>& GetUserData() const { return userData; }
  // "" while there is no record.
  std::string GetReferralLink() const;
  // 0 while there is no record.
  int GetReferredUserCount() const;
  // Null while there is no record.
  const std::vector<ReferredUser>* GetReferrers() const;

  // Reads of the backend configuration: configValues[key] and
  // configValues[key][para]; null, and 0 for the number, while it is absent.
  const JsonValue* GetConfigValue(const std::string& key) const;
  const JsonValue* GetConfigValue(const std::string& key, const std::string& para) const;
  int GetConfigValueInt(const std::string& key, const std::string& para) const;

  // Backend reads ("api/v1/config", "api/v1/packages", the purchase status).
  // Fetches the configuration into configValues; false (values kept) when
  // the request fails. A reply that is not JSON ends the task with an error.
  Task<bool> FetchConfig();
  // Fetches the packages into packageList; a failed request keeps the list,
  // a reply that is not an array ends the task with an error and keeps it too.
  Task<void> FetchPackages();
  const std::vector<Package>& GetStoredPackages() const { return packageList; }
  // On this build: "" at once, nothing sent.
  Task<std::string> GeneratePaymentInvoice(std::string uniqueId, std::string packageId);
  // The purchase status ("paid", "pending", ...) or nothing when the request failed.
  Task<std::optional<std::string>> ConfirmPurchase(std::string invoicePayload);
  // "api/v1/purchases/verify/" + the payload percent-encoded as one path segment.
  static std::string PurchaseVerifyPath(std::string_view invoicePayload);

  // Pushes, started and not awaited by their callers.
  Task<void> SendMetadata();
  Task<void> SendTG();
  Task<void> RegisterDevice();
  Task<void> UpdateCoins();
  Task<void> UpdateWallet();
  Task<void> PostUserData(UserDataWallet data);
  Task<void> PostUserData(UserDataGems data);
  // Records a partner-platform task: builds the event, and for players the
  // partner referred adds the task's name to the profile's task batch once.
  Task<void> SendNotCoinEvent(Enums::GameTaskType gameTask, std::string eventSlug);
  // Spends gems on a priced item ("economy_item." + name); true = spent.
  Task<bool> SpendGems(std::string item);
  // The server time while it is less than 60 s old, else the device's UTC time.
  Task<DateTime> FetchCurrentTimeNow();
  DateTime GetServerTime() const { return server_time_utc; }
  // Completes with true once the device-session prompt is not shown.
  Task<bool> WaitForDeviceUIInactiveAsync();

  // The records the feather, wallet and partner pushes build.
  static UserDataGems BuildCoinsRecord(const PlayerProfile& profile);
  static UserDataWallet BuildWalletRecord(const PlayerProfile& profile);
  static NotCoinEventData BuildNotCoinEvent(const PlayerProfile& profile, std::string eventSlug);

  // Reply handling of requests that do not leave the device on this build;
  // used once a backend answers.
  Task<bool> HandleCreateUserReply(std::optional<std::string> reply);
  void HandleCoinsReply(std::optional<std::string> reply);
  bool HandleSpendGemsReply(std::optional<std::string> reply);

 protected:
  void Start() override;
  std::string RequestDeviceId() const override;

 private:
  // App's profile; throws when there is none.
  static PlayerProfile& CurrentProfile();
  Task<void> StartUp();
  Task<void> RunStartUpSteps();
  void ApplyProfileOverlay(PlayerProfile& profile, const User& user);
  void OverlayMessengerId(PlayerProfile& profile, const User& user);
  Routine WaitForDevicePrompt(TaskCompletionSource<bool> done);
  // Starts applying a reply text without waiting; a parse failure is logged with the prefix.
  void ApplyReplyText(const std::string& reply, const char* failurePrefix);
};

}  // namespace tuvari
