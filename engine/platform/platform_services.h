#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace tuvari {

// What the command line gives the platform services.
struct PlatformOptions {
  std::filesystem::path dataDir;       // --data-dir; empty: the environment lookup
  std::filesystem::path settingsFile;  // --settings; empty: settings.json in the data folder
  std::optional<uint32_t> seed;        // --seed; none: seeded from the clock
  bool headless = false;               // log to standard output, record links instead of opening them
};

// Brings up the process-wide services in order: log stream, data folder,
// settings, the file-backed preference store (prefs.json), the random source
// and the browser mode.
class PlatformServices {
 public:
  static void Start(const PlatformOptions& options);
  // Flushes the preference store and its folder to disk; call at quit.
  static void Stop();
};

}  // namespace tuvari
