/*
 * Puts a preference store over a file in a temporary directory behind PlayerPrefs, with a write
 * hook that logs each text and can fail on demand.
 */
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/platform/file_io.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preference_store.h"
#include "player/preference_keys.h"
#include "tests/support/temp_dir.h"

namespace tuvari::test {

// A file-backed store whose writes are recorded, and fail while `failWith` is set.
struct RecordedStore {
  testing::TempDir dir;
  std::vector<std::string> written;
  std::optional<std::errc> failWith;

  std::filesystem::path File() const { return dir.Path() / "prefs.json"; }
  void Install() {
    PreferenceFileOptions options;
    // The hook captures `this`, so the struct must stay at its address and outlive the last write.
    options.write = [this](const std::filesystem::path& path, std::string_view text, std::error_code* error) {
      // Recorded before the failure check, so a refused write is listed too although the file
      // stays untouched.
      written.emplace_back(text);
      if (failWith) {
        *error = std::make_error_code(*failWith);
        return false;
      }
      return FileIo::WriteAtomic(path, text, error);
    };
    options.secretKeyPrefix = PreferenceKeys::Prefix();
    PlayerPrefs::Install(PreferenceStore::OpenFile(File(), options));
  }
};

}  // namespace tuvari::test
