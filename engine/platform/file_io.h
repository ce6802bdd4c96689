#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tuvari {

// Whole-file reads and crash-safe writes.
class FileIo {
 public:
  // The file's bytes; nothing when it cannot be read (`error` tells why, e.g. no such file).
  static std::optional<std::string> ReadAll(const std::filesystem::path& path, std::error_code* error = nullptr);
  // Replaces the file so that a crash or kill at any moment leaves either
  // the old or the new content: the bytes go to a temporary file beside it,
  // which is flushed to disk and then renamed over the target; the folder
  // is flushed last. Creates the file with owner-only access.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::error_code* error = nullptr);
  // Removes the temporary files that killed writers of `path` left behind,
  // whatever their pid; call at start-up, before this process writes `path`.
  static void RemoveStaleTemporaries(const std::filesystem::path& path);
  // Moves a file aside to "<name><suffix>", or "<name><suffix>.1", ".2", ...
  // when taken; gives the new path, or nothing when the move failed.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string_view suffix);
};

}  // namespace tuvari
