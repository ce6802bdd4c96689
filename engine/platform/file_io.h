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
  // which is flushed to disk and then renamed over the target. Creates the
  // file with owner-only access. The folder is not flushed (that would double
  // the cost of a save): after a power cut the file may be the one before
  // the last few writes, never a mix; SyncFolder makes the last write stay.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::error_code* error = nullptr);
  // Flushes the folder that holds `path`, so that its last rename survives a power cut.
  static void SyncFolder(const std::filesystem::path& path);
  // Removes the temporary files that killed writers of `path` left behind,
  // whatever their pid; call at start-up, before this process writes `path`.
  static void RemoveStaleTemporaries(const std::filesystem::path& path);
  // Moves a file aside to "<name><suffix>", or "<name><suffix>.1", ".2", ...
  // when taken; gives the new path, or nothing when the move failed.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string_view suffix);
};

}  // namespace tuvari
