/*
 * Works out the data folder once, creates it if needed and remembers it. Path does this on its
 * first call and File builds on Path, so asking for a file name can create the folder as well.
 * SetOverride forgets the remembered folder, and the next call resolves again.
 */
#include "engine/platform/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/platform/log.h"

namespace tuvari {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "tuvari-bird";

struct DirectoryState {
  fs::path override;
  std::optional<fs::path> resolved;
};

DirectoryState& State() {
  static DirectoryState state;
  return state;
}

const char* Env(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing is treated like a missing one.
  return value && *value ? value : nullptr;
}

fs::path HomeDirectory() {
  if (const char* home = Env("HOME")) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

fs::path Resolve() {
  const DirectoryState& state = State();
  if (!state.override.empty()) return state.override;
  if (const char* dir = Env("TUVARI_DATA_DIR")) return dir;
  // The shared XDG locations get the game's own subfolder; an override or TUVARI_DATA_DIR is used
  // as given.
  if (const char* xdg = Env("XDG_DATA_HOME")) return fs::path(xdg) / kFolderName;
  return HomeDirectory() / ".local" / "share" / kFolderName;
}

}  // namespace

void DataDirectory::SetOverride(const fs::path& dir) {
  State().override = dir;
  State().resolved.reset();
}

fs::path DataDirectory::Path() {
  DirectoryState& state = State();
  if (state.resolved) return *state.resolved;
  fs::path dir = Resolve();
  std::error_code error;
  // True only when a folder was really created, so one that already exists keeps its permissions.
  if (fs::create_directories(dir, error)) {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, error);
  } else if (error) {
    std::error_code ignored;
    const bool fileInTheWay = fs::exists(dir, ignored) && !fs::is_directory(dir, ignored);
    Log::Warning("Cannot create the data folder " + dir.string() + ": " +
                 (fileInTheWay ? std::string("it is a file, not a folder") : error.message()));
  }
  // Remembered even after a failure: the warning is not repeated on each call, and callers still
  // get a path.
  state.resolved = dir;
  return dir;
}

std::optional<fs::path> DataDirectory::File(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return Path() / std::string(name);
}

}  // namespace tuvari
