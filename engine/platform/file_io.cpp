#include "engine/platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

namespace tuvari {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMarker = ".tmp-";

void SetError(std::error_code* error, int code) {
  if (error) *error = std::error_code(code, std::generic_category());
}

void SetError(std::error_code* error, FileIo::Refusal refusal) {
  if (error) *error = refusal;
}

class RefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file read"; }
  std::string message(int code) const override {
    switch (static_cast<FileIo::Refusal>(code)) {
      case FileIo::Refusal::NotRegularFile: return "not a regular file";
      case FileIo::Refusal::TooLarge: return "larger than the size limit";
    }
    return "refused";
  }
};

// Random per process: a pid that comes back after a restart (pid 1 in a
// container) still never meets the names of the run before.
const std::string& ProcessToken() {
  static const std::string token = [] {
    std::random_device source;
    uint64_t bits = (static_cast<uint64_t>(source()) << 32) ^ source();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return std::string(text);
  }();
  return token;
}

// "<name>.tmp-<pid>-<token>-<n>": unique per process and write.
fs::path TemporaryFor(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  std::string name = path.filename().string() + std::string(kTemporaryMarker) + std::to_string(getpid()) + "-" +
                     ProcessToken() + "-" + std::to_string(counter.fetch_add(1));
  return path.parent_path() / name;
}

// Creates a fresh temporary beside `path`; another name is tried when one is taken.
int CreateTemporary(const fs::path& path, fs::path& temporary, mode_t mode) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    temporary = TemporaryFor(path);
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// What our writers name their temporaries: digits and dashes after the
// marker (the pid, then hex and decimal parts), old builds' "<pid>-<n>" included.
bool IsOurTemporaryTail(std::string_view tail) {
  if (tail.empty() || !std::isdigit(static_cast<unsigned char>(tail.front()))) return false;
  if (tail.find('-') == std::string_view::npos || tail.back() == '-') return false;
  return std::all_of(tail.begin(), tail.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == '-'; });
}

bool WriteAllBytes(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Whole MiB or KiB where the size is one.
std::string SizeText(size_t bytes) {
  constexpr size_t kKiB = 1024;
  constexpr size_t kMiB = kKiB * kKiB;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

std::optional<FileIo::Refusal> RefusalOf(const struct stat& info, size_t maxBytes) {
  if (!S_ISREG(info.st_mode)) return FileIo::Refusal::NotRegularFile;
  if (static_cast<uintmax_t>(info.st_size) > maxBytes) return FileIo::Refusal::TooLarge;
  return std::nullopt;
}

// The opened file is checked again: what was looked at may have been
// replaced since, and a file may grow while it is read.
std::optional<std::string> ReadOpened(int fd, size_t maxBytes, std::error_code* error) {
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    SetError(error, errno);
    return std::nullopt;
  }
  if (std::optional<FileIo::Refusal> refusal = RefusalOf(info, maxBytes)) {
    SetError(error, *refusal);
    return std::nullopt;
  }
  std::string content;
  content.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  while (true) {
    ssize_t got = read(fd, buffer, std::min(sizeof buffer, maxBytes - content.size() + 1));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      SetError(error, errno);
      return std::nullopt;
    }
    if (got == 0) return content;
    content.append(buffer, static_cast<size_t>(got));
    if (content.size() > maxBytes) {
      SetError(error, FileIo::Refusal::TooLarge);
      return std::nullopt;
    }
  }
}

// `mode` is the new file's access before the umask.
bool WriteThroughTemporary(const fs::path& path, std::string_view content, mode_t mode, std::error_code* error) {
  fs::path temporary;
  int fd = CreateTemporary(path, temporary, mode);
  if (fd < 0) {
    SetError(error, errno);
    return false;
  }
  bool ok = WriteAllBytes(fd, content) && fsync(fd) == 0;
  int failure = ok ? 0 : errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    unlink(temporary.c_str());
    SetError(error, failure);
    return false;
  }
  return true;
}

void SyncDirectory(const fs::path& dir) {
  int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::optional<std::string> FileIo::ReadAll(const fs::path& path, size_t maxBytes, std::error_code* error) {
  // Looked at before it is opened: opening a device can act on it.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    SetError(error, errno);
    return std::nullopt;
  }
  if (std::optional<Refusal> refusal = RefusalOf(info, maxBytes)) {
    SetError(error, *refusal);
    return std::nullopt;
  }
  // Without O_NONBLOCK, opening a FIFO put there since waits for a writer.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    SetError(error, errno);
    return std::nullopt;
  }
  std::optional<std::string> content = ReadOpened(fd, maxBytes, error);
  close(fd);
  return content;
}

std::string FileIo::Describe(const std::error_code& error, size_t maxBytes) {
  if (error == Refusal::TooLarge) return "larger than " + SizeText(maxBytes);
  return error.message();
}

bool FileIo::WriteAtomic(const fs::path& path, std::string_view content, std::error_code* error) {
  return WriteThroughTemporary(path, content, 0600, error);
}

bool FileIo::WriteAtomicShared(const fs::path& path, std::string_view content, std::error_code* error) {
  return WriteThroughTemporary(path, content, 0666, error);
}


void FileIo::SyncFolder(const fs::path& path) { SyncDirectory(path.parent_path()); }

void FileIo::RemoveStaleTemporaries(const fs::path& path) {
  std::error_code ignored;
  fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::string prefix = path.filename().string() + std::string(kTemporaryMarker);
  // Whatever their pid: after a restart a dead writer's pid may belong to a
  // live process, even to this one.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ignored)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0 || !IsOurTemporaryTail(std::string_view(name).substr(prefix.size()))) continue;
    if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
    fs::remove(entry.path(), ignored);
  }
}

std::optional<fs::path> FileIo::KeepAside(const fs::path& path, std::string_view suffix) {
  std::optional<fs::path> target = FreeAsideName(path, suffix);
  if (!target || rename(path.c_str(), target->c_str()) != 0) return std::nullopt;
  return target;
}

std::optional<fs::path> FileIo::FreeAsideName(const fs::path& path, std::string_view suffix) {
  std::string base = path.string() + std::string(suffix);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    fs::path target = attempt == 0 ? fs::path(base) : fs::path(base + "." + std::to_string(attempt));
    struct stat existing {};
    if (lstat(target.c_str(), &existing) != 0) return target;
  }
  return std::nullopt;
}

std::error_code make_error_code(FileIo::Refusal refusal) {
  static const RefusalCategory category;
  return {static_cast<int>(refusal), category};
}

}  // namespace tuvari
