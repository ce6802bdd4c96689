/*
 * Brings up the process-wide services from one set of options, and saves the preferences on the
 * way out. The order in Start matters: the log sink is set first, the data directory must be known
 * before files in it are opened, and the preferences take their key prefix from the settings just
 * installed.
 */
#include "engine/platform/platform_services.h"

#include <chrono>
#include <utility>

#include "engine/platform/data_directory.h"
#include "engine/platform/file_io.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_browser.h"

namespace tuvari {
namespace {

constexpr const char* kPreferenceFile = "prefs.json";
constexpr const char* kSettingsFile = "settings.json";

uint32_t ClockSeed() {
  auto now = std::chrono::system_clock::now().time_since_epoch().count();
  // Folds the upper half of the count into the lower, so both affect the seed.
  return static_cast<uint32_t>(now ^ (now >> 32));
}

}  // namespace

void PlatformServices::Start(const PlatformOptions& options) {
  Log::SetSink(options.headless ? Log::Sink::StdOut : Log::Sink::StdErr);
  DataDirectory::SetOverride(options.dataDir);
  std::filesystem::path dataDir = DataDirectory::Path();
  Settings::Install(Settings::LoadFile(options.settingsFile.empty() ? dataDir / kSettingsFile : options.settingsFile));
  PreferenceFileOptions prefs;
  prefs.secretKeyPrefix = Settings::Current().preferenceKeyPrefix;
  PlayerPrefs::Install(PreferenceStore::OpenFile(dataDir / kPreferenceFile, std::move(prefs)));
  Random::InitState(options.seed.value_or(ClockSeed()));
  SystemBrowser::SetMode(options.headless ? SystemBrowser::Mode::Record : SystemBrowser::Mode::Launch);
}

void PlatformServices::Stop() {
  PlayerPrefs::Save();
  // Follows Save, so the sync covers the file just written; a store without a file skips it.
  if (const std::optional<std::filesystem::path>& file = PlayerPrefs::Store().FilePath()) FileIo::SyncFolder(*file);
}

}  // namespace tuvari
