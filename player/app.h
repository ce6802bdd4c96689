#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class PlayerProfile;

// Root component of the start-up scene: creates the one player profile and
// fills it from the local save when it wakes, saves the whole profile on
// every focus change, at quit and on request, and holds the game-wide
// economy settings and start-up flags.
class App : public Component {
 public:
  static constexpr const char* kProfileKey = "PlayerProfile";
  // Where an entry that no longer reads as a profile is kept before the next
  // save replaces it (".1", ".2", ... when taken).
  static constexpr const char* kUnreadableProfileKey = "PlayerProfile.unreadable";

  static Handle<App> inst;
  // The running game's profile; null until start-up. The backend client may replace it.
  static std::shared_ptr<PlayerProfile> m_PlayerProfile;
  static bool loaded;       // set by the backend client's start routine; the splash waits for it
  static bool deviceCheck;  // set after the first user data were applied
  static bool isShutdown;   // show the shutdown notice instead of the home screen
  static std::string shutdownMessage;
  static std::string News;  // news list JSON
  static std::string Earn;  // earn-task list JSON
  static int OfflineBonus;  // feathers of the offline share bonus
  static int OfflineAdBonus;
  static int EggMoneizationBonus;
  static int EnergyCostPerPlay;

  AudioClipRef _ButtonClip;  // the interface click
  Handle<AudioSource> _Source;

  // Stamps the last-login time when due and writes the whole profile and the
  // preference mirror in one atomic write of the store. False when there is
  // no profile or the store could not be written.
  static bool SaveAllData();
  // The click, once, at volume 0.7.
  void PlayButtonClip();
  // Stores the main camera's visible world edges in Config::Screen.
  static void SetScreenDetails();

  // Fills m_PlayerProfile from a stored "PlayerProfile" entry as start-up
  // does: Base64 of GZip (else the legacy scramble), then the profile JSON and
  // the preference mirror; an entry that reads as no profile is kept under
  // kUnreadableProfileKey and a fresh profile starts.
  static void LoadProfileEntry(const std::string& stored);

  // Every static back to its start value (a new process, and tests).
  static void ResetStatics();

 protected:
  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  static void LoadProfile();
  static void StampLastLogin(PlayerProfile& profile);
  static void KeepUnreadableEntry(const std::string& stored);
  // The focus and quit saves: nothing is thrown out of the hook; the store logs write failures.
  static void SaveFromHook();
};

}  // namespace tuvari
