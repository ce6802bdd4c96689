#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tuvari {

// Whole-file reads and crash-safe writes.
class FileIo {
 public:
  // Why ReadAll refused a file that is there.
  enum class Refusal { NotRegularFile = 1, TooLarge };

  // The bytes of a regular file (a link to one is followed) of at most
  // `maxBytes`; nothing when it cannot be read or is refused (`error` tells
  // why: no such file, an I/O error, a Refusal). Never waits on a FIFO and
  // never reads past the cap, even from a file that grows meanwhile.
  static std::optional<std::string> ReadAll(const std::filesystem::path& path, size_t maxBytes,
                                            std::error_code* error = nullptr);
  // ReadAll's error for a log line: "not a regular file", "larger than 64 MiB", or the system's text.
  static std::string Describe(const std::error_code& error, size_t maxBytes);
  // Replaces the file so that a crash or kill at any moment leaves either
  // the old or the new content: the bytes go to a temporary file beside it,
  // which is flushed to disk and then renamed over the target. Creates the
  // file with owner-only access. The folder is not flushed (that would double
  // the cost of a save): after a power cut the file may be the one before
  // the last few writes, never a mix; SyncFolder makes the last write stay.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view content, std::error_code* error = nullptr);
  // WriteAtomic for a file meant for others (a picture to share): created
  // readable as the process's umask allows instead of owner-only.
  static bool WriteAtomicShared(const std::filesystem::path& path, std::string_view content,
                                std::error_code* error = nullptr);
  // Flushes the folder that holds `path`, so that its last rename survives a power cut.
  static void SyncFolder(const std::filesystem::path& path);
  // Removes the temporary files that killed writers of `path` left behind,
  // whatever their pid; call at start-up, before this process writes `path`.
  static void RemoveStaleTemporaries(const std::filesystem::path& path);
  // Moves a file aside to "<name><suffix>", or "<name><suffix>.1", ".2", ...
  // when taken; gives the new path, or nothing when the move failed.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string_view suffix);
  // The name KeepAside would move `path` to now; nothing when every one is taken.
  static std::optional<std::filesystem::path> FreeAsideName(const std::filesystem::path& path, std::string_view suffix);
};

std::error_code make_error_code(FileIo::Refusal refusal);

}  // namespace tuvari

template <>
struct std::is_error_code_enum<tuvari::FileIo::Refusal> : std::true_type {};
