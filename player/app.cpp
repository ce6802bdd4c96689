/*
 * Owns the life of the single player profile: start-up builds it from the stored entry, and focus
 * changes and quit write it back. Awake leads to LoadProfile, which either makes a fresh profile
 * or hands the stored text to LoadProfileEntry for decoding. Saving runs the other way, through
 * SaveFromHook into SaveAllData, which stamps the login time, serializes and writes. All of this
 * works on static state, so the profile must exist before a save can do anything.
 */
#include "player/app.h"

#include <exception>

#include "engine/audio/audio_listener.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/screen_details.h"
#include "player/config.h"
#include "player/local_save.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {
// The screen-fitting components read the camera edges through these hooks.
const bool kScreenDetailsInstalled = [] {
  // The initializer runs for its side effects during static initialization, so the hooks are in
  // place before a scene wakes; the constant itself carries no information.
  ScreenDetails::refresh = &App::SetScreenDetails;
  ScreenDetails::worldXLeft = [] { return Config::Screen::worldXLeft; };
  ScreenDetails::worldXRight = [] { return Config::Screen::worldXRight; };
  return true;
}();
}  // namespace

Handle<App> App::inst;
std::shared_ptr<PlayerProfile> App::m_PlayerProfile;
bool App::loaded = false;
bool App::deviceCheck = false;
bool App::isShutdown = false;
std::string App::shutdownMessage = "Please join Telegram to login and play the game.";
std::string App::News;
std::string App::Earn;
int App::OfflineBonus = 1000;
int App::OfflineAdBonus = 250;
int App::EggMoneizationBonus = 2;
int App::EnergyCostPerPlay = 10;

// Repeats the initial values of the definitions above, so a changed default has to be changed in
// both places.
void App::ResetStatics() {
  inst = nullptr;
  m_PlayerProfile.reset();
  loaded = deviceCheck = isShutdown = false;
  shutdownMessage = "Please join Telegram to login and play the game.";
  News.clear();
  Earn.clear();
  OfflineBonus = 1000;
  OfflineAdBonus = 250;
  EggMoneizationBonus = 2;
  EnergyCostPerPlay = 10;
}

void App::Awake() {
  inst = this;
  loaded = false;
  Tweens::SetCapacity(200, 125);
  LoadProfile();
}

void App::LoadProfile() {
  if (!PlayerPrefs::HasKey(kProfileKey)) {
    m_PlayerProfile = std::make_shared<PlayerProfile>();
    // Only a fresh profile gets its modes data here; a stored one is filled by Deserialize
    // instead.
    m_PlayerProfile->SetModesData();
    return;
  }
  LoadProfileEntry(PlayerPrefs::GetString(kProfileKey));
}

void App::LoadProfileEntry(const std::string& stored) {
  std::map<std::string, std::string> decoded;
  LocalSaveFunctions::ProcessData(stored, kProfileKey, decoded);
  m_PlayerProfile = std::make_shared<PlayerProfile>();
  // Indexing the map gives an empty string when the key was not decoded, instead of throwing.
  std::optional<JsonValue> json = Json::Parse(decoded[kProfileKey]);
  if (json && json->is_object()) {
    m_PlayerProfile->Deserialize(*json);
    return;
  }
  // Keep the unreadable entry before any save can overwrite it; play on a fresh profile.
  KeepUnreadableEntry(stored);
  m_PlayerProfile->SetModesData();
}

void App::KeepUnreadableEntry(const std::string& stored) {
  std::string key = kUnreadableProfileKey;
  // Finds the first free name, so earlier kept entries survive: with the plain key and ".1" taken,
  // the loop stops at ".2".
  for (int n = 1; PlayerPrefs::HasKey(key); ++n) key = std::string(kUnreadableProfileKey) + "." + std::to_string(n);
  PlayerPrefs::SetString(key, stored);
  PlayerPrefs::Save();
  Log::Error("The saved profile could not be read; starting with a fresh profile. The entry was kept under " + key +
             ".");
}

bool App::SaveAllData() {
  if (!m_PlayerProfile) return false;
  PreferenceStore::Batch oneWrite(PlayerPrefs::Store());
  // Must come before Serialize, or the new stamp would miss this save.
  StampLastLogin(*m_PlayerProfile);
  const std::string text = Json::Write(m_PlayerProfile->Serialize());
  LocalSaveFunctions::Save({{kProfileKey, text}});
  return oneWrite.Finish();
}

void App::StampLastLogin(PlayerProfile& profile) {
  try {
    const DateTime server = ServerClock::server_time_utc;
    if (!ServerClock::IsSet()) return;
    // The minimum value marks a profile never stamped, which takes the server time at once.
    if (profile._LastLoginTime == DateTime::MinValue()) {
      profile._LastLoginTime = server;
      return;
    }
    const double minutes = (server - profile._LastLoginTime).TotalMinutes();
    // At 5 minutes or less the old stamp stays, and likewise when the server time lies before it;
    // after 12 minutes it moves to the server time.
    if (minutes > 5) profile._LastLoginTime = server;
  } catch (...) {
    // The stamp is optional; the save goes on.
  }
}

// A store that could not write has said why, once per cause; repeating it at
// every focus change would flood the log of a full disk.
void App::SaveFromHook() {
  if (!m_PlayerProfile) return;
  try {
    SaveAllData();
  } catch (const std::exception& error) {
    Log::Error(std::string("Saving the profile failed: ") + error.what());
  } catch (...) {
    Log::Error("Saving the profile failed.");
  }
}

// Saves on losing focus as well as on gaining it, but restores the volume only on gaining it.
void App::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) AudioListener::SetVolume(1);
  SaveFromHook();
}

void App::OnApplicationQuit() { SaveFromHook(); }

void App::PlayButtonClip() {
  if (AudioSource* source = _Source.Get()) source->PlayOneShot(_ButtonClip, 0.7f);
}

void App::SetScreenDetails() {
  Camera* camera = Camera::Main();
  if (!camera) {
    Log::Warning("App.SetScreenDetails: no main camera.");
    return;
  }
  // Viewport corners (0, 0) and (1, 1) are the bottom left and top right of the view, so two
  // points give all four edges. Without a camera the earlier edges stay.
  const Vector3 bottomLeft = camera->ViewportToWorldPoint(Vector3(0, 0, 0));
  const Vector3 topRight = camera->ViewportToWorldPoint(Vector3(1, 1, 1));
  Config::Screen::worldXLeft = bottomLeft.x;
  Config::Screen::worldYBottom = bottomLeft.y;
  Config::Screen::worldXRight = topRight.x;
  Config::Screen::worldYTop = topRight.y;
}

}  // namespace tuvari
