// An answer of the backend that carries the user record, applied by the
// backend client as its first answer (the server profile replaces the local
// one) and again as a later answer. The session's device id and messenger
// identity survive both, and none of them reaches the log.
#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "fuzz/support/fuzz_support.h"
#include "player/app.h"
#include "player/player_profile.h"
#include "services/api_key_fetcher.h"
#include "services/api_manager.h"

using namespace tuvari;

namespace {

constexpr std::string_view kDevice = "dev-session-5e0f27";
constexpr std::string_view kHandle = "session_handle_91a";
constexpr std::string_view kInit = "user=session-init-c3d8";

ApiManager* api = nullptr;
std::string leaked;

void CheckSessionKept(const PlayerProfile& profile) {
  if (profile._DeviceID != kDevice) fuzz::Fail("the device id was replaced", profile._DeviceID);
  if (profile._TGHandle != kHandle) fuzz::Fail("the messenger handle was replaced", profile._TGHandle);
  if (profile._tg_init_str != kInit) fuzz::Fail("the init data was replaced", profile._tg_init_str);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  GameObject* services = fuzz::SharedEngine().CreateObject("Services");
  services->AddComponent<APIKeyFetcher>();
  api = services->AddComponent<ApiManager>();
  Log::AddListener([](const LogMessage& line) {
    for (std::string_view secret : {kDevice, kHandle, kInit})
      if (line.message.find(secret) != std::string::npos) leaked = line.message;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string answer(fuzz::Text(data, size));
  auto profile = std::make_shared<PlayerProfile>();
  profile->_DeviceID = kDevice;
  profile->_TGHandle = kHandle;
  profile->_tg_init_str = kInit;
  App::m_PlayerProfile = profile;
  api->firstCheck = true;
  api->userData.reset();
  leaked.clear();

  api->HandleCoinsReply(answer);
  CheckSessionKept(*App::m_PlayerProfile);
  api->HandleCoinsReply(answer);
  CheckSessionKept(*App::m_PlayerProfile);
  // A line may quote the answer itself; only what the answer did not hold is a leak.
  if (!leaked.empty()) {
    bool quoted = false;
    for (std::string_view secret : {kDevice, kHandle, kInit}) quoted = quoted || answer.find(secret) != std::string::npos;
    if (!quoted) fuzz::Fail("session identity written to the log", leaked);
  }
  App::m_PlayerProfile.reset();
  return 0;
}
