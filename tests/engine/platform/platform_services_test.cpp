/*
 * Starts and stops the platform services twice on one temporary folder, to show that the options
 * reach each service checked here and that preferences outlive a stop.
 */
#include "engine/platform/platform_services.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/data_directory.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_browser.h"
#include "tests/support/temp_dir.h"

namespace tuvari {
namespace {

TEST(PlatformServicesTest, StartWiresEveryService) {
  testing::TempDir dir;
  std::ofstream(dir.Path() / "settings.json") << R"({"backend_base_url": "https://b.example/"})";
  PlatformOptions options;
  options.dataDir = dir.Path();
  options.seed = 99;
  options.headless = true;
  PlatformServices::Start(options);
  Log::SetSink(Log::Sink::None);

  EXPECT_EQ(DataDirectory::Path(), dir.Path());
  EXPECT_EQ(Settings::Current().backendBaseUrl, "https://b.example/");
  EXPECT_EQ(SystemBrowser::GetMode(), SystemBrowser::Mode::Record);
  EXPECT_EQ(PlayerPrefs::Store().FilePath(), dir.Path() / "prefs.json");
  // Drawing, reseeding with 99 and drawing again gives the same number only if Start seeded the
  // generator from options.seed.
  int first = Random::Range(0, 1'000'000);
  Random::InitState(99);
  EXPECT_EQ(Random::Range(0, 1'000'000), first);

  PlayerPrefs::SetInt("helmetsCount", 2);
  // The test never calls Save, so the value has to be on disk by the time Stop returns.
  PlatformServices::Stop();
  EXPECT_EQ(PreferenceStore::OpenFile(dir.Path() / "prefs.json")->GetInt("helmetsCount"), 2);

  // The first settings.json is still in the folder; a file named in the options wins over it.
  options.settingsFile = dir.Path() / "other.json";
  std::ofstream(options.settingsFile) << R"({"backend_base_url": "https://other.example/"})";
  PlatformServices::Start(options);
  Log::SetSink(Log::Sink::None);
  EXPECT_EQ(Settings::Current().backendBaseUrl, "https://other.example/");
  EXPECT_EQ(PlayerPrefs::GetInt("helmetsCount"), 2);

  // These services are process-wide, so they are reset before the temporary folder they point to
  // goes away.
  PlayerPrefs::InstallInMemory();
  Settings::Install(Settings::Defaults());
  DataDirectory::SetOverride({});
  Log::SetSink(Log::Sink::StdErr);
}

}  // namespace
}  // namespace tuvari
