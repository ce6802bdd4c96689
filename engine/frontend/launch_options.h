#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tuvari {

// What the command line asks of a run.
struct LaunchOptions {
  bool headless = false;             // --headless (also chosen when no display exists)
  std::optional<double> seconds;     // --seconds S: stop after S seconds (simulated, or real in a window)
  std::optional<long long> frames;   // --frames N: stop after N frames
  std::string dataDir;               // --data-dir DIR
  std::string settingsFile;          // --settings FILE
  std::optional<unsigned> seed;      // --seed N
  std::string scriptFile;            // --script FILE
  std::string screenshotFile;        // --screenshot FILE (written from the last frame)
  int width = 540;                   // --size WxH
  int height = 960;
  bool help = false;
};

struct LaunchParse {
  LaunchOptions options;
  std::string error;  // empty when the command line was understood
};

LaunchParse ParseLaunchOptions(const std::vector<std::string>& args);
std::string LaunchUsage();

}  // namespace tuvari
