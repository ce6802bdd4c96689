// One App::SaveAllData against the floor it cannot beat: a bare write, fsync
// and rename of the same bytes in the same folder. The two are timed in turns
// in one loop, so a busy disk weighs on both alike; "ratio" is save / bare.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/file_io.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/settings.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "player/player_profile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "tuvari-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The floor: the bytes to a new file, flushed, renamed over the target.
bool BareWrite(const fs::path& target, const std::string& bytes) {
  const fs::path temporary = target.string() + ".bare";
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  return ok && rename(temporary.c_str(), target.c_str()) == 0;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A quiet process with the start-up App on the installed store; its profile.
tuvari::PlayerProfile& StartApp(tuvari::Engine& engine) {
  tuvari::Log::SetSink(tuvari::Log::Sink::None);
  tuvari::Log::SetHistoryEnabled(false);
  tuvari::Settings::Install(tuvari::Settings::Defaults());
  tuvari::GameConstants::ResetToStartValues();
  tuvari::App::ResetStatics();
  engine.CreateObject("App")->AddComponent<tuvari::App>();
  return *tuvari::App::m_PlayerProfile;
}

void BM_SaveAllDataBesideBareWrite(benchmark::State& state) {
  Folder folder;
  const fs::path prefs = folder.Path() / "prefs.json";
  tuvari::PlayerPrefs::Install(tuvari::PreferenceStore::OpenFile(prefs));
  tuvari::Engine engine;
  tuvari::PlayerProfile& profile = StartApp(engine);
  if (!tuvari::App::SaveAllData()) state.SkipWithError("the first save failed");
  const fs::path bare = folder.Path() / "bare.json";

  double saveSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    profile._Feathers += 1;
    ++tuvari::GameConstants::totalDeaths;
    const Clock::time_point start = Clock::now();
    const bool saved = tuvari::App::SaveAllData();
    const Clock::time_point saveEnd = Clock::now();
    const std::string bytes =
        tuvari::FileIo::ReadAll(prefs, tuvari::PreferenceStore::kMaxFileBytes).value_or(std::string());
    const Clock::time_point bareStart = Clock::now();
    const bool written = BareWrite(bare, bytes);
    const Clock::time_point bareEnd = Clock::now();
    if (!saved || !written) state.SkipWithError("a write failed");
    saveSeconds += Seconds(saveEnd - start);
    bareSeconds += Seconds(bareEnd - bareStart);
    state.SetIterationTime(Seconds(saveEnd - start));
  }
  state.counters["bare_us"] = benchmark::Counter(bareSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = bareSeconds > 0 ? saveSeconds / bareSeconds : 0;
  state.counters["bytes"] = static_cast<double>(fs::file_size(prefs));
  tuvari::PlayerPrefs::InstallInMemory();
  tuvari::App::ResetStatics();
}
BENCHMARK(BM_SaveAllDataBesideBareWrite)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The part of a save that is not the disk: serialize, compress, encode, build the document.
void BM_SaveAllDataWithoutDisk(benchmark::State& state) {
  tuvari::PlayerPrefs::InstallInMemory();
  tuvari::Engine engine;
  tuvari::PlayerProfile& profile = StartApp(engine);
  for (auto _ : state) {
    profile._Feathers += 1;
    benchmark::DoNotOptimize(tuvari::App::SaveAllData());
    benchmark::DoNotOptimize(tuvari::PlayerPrefs::Store().ToJson());
  }
  tuvari::App::ResetStatics();
}
BENCHMARK(BM_SaveAllDataWithoutDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
