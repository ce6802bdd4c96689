#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace tuvari {

// The folder that holds the game's files (prefs.json, settings.json,
// screenshots): the --data-dir folder when given, else $TUVARI_DATA_DIR, else
// $XDG_DATA_HOME/tuvari-bird, else ~/.local/share/tuvari-bird. It is created
// (owner-only) on first use.
class DataDirectory {
 public:
  // The --data-dir folder; an empty path returns to the environment lookup.
  static void SetOverride(const std::filesystem::path& dir);
  static std::filesystem::path Path();
  // A file directly inside the folder. Nothing for names that could leave it
  // (empty, ".", "..", or holding '/' or a NUL).
  static std::optional<std::filesystem::path> File(std::string_view name);
};

}  // namespace tuvari
