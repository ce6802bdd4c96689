#include "engine/platform/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>

namespace tuvari {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMarker = ".tmp-";

void SetError(std::error_code* error, int code) {
  if (error) *error = std::error_code(code, std::generic_category());
}

// "<name>.tmp-<pid>-<n>": unique per process and write, so two writers never share one.
fs::path TemporaryFor(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  std::string name = path.filename().string() + std::string(kTemporaryMarker) + std::to_string(getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
  return path.parent_path() / name;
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

void SyncDirectory(const fs::path& dir) {
  int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::optional<std::string> FileIo::ReadAll(const fs::path& path, std::error_code* error) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, errno);
    return std::nullopt;
  }
  std::string content;
  char buffer[65536];
  while (true) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      SetError(error, errno);
      close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return content;
}

bool FileIo::WriteAtomic(const fs::path& path, std::string_view content, std::error_code* error) {
  fs::path temporary = TemporaryFor(path);
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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
  SyncDirectory(path.parent_path());
  return true;
}

void FileIo::RemoveStaleTemporaries(const fs::path& path) {
  std::error_code ignored;
  fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::string prefix = path.filename().string() + std::string(kTemporaryMarker);
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ignored)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    int pid = 0;
    const char* digits = name.data() + prefix.size();
    auto parsed = std::from_chars(digits, name.data() + name.size(), pid);
    if (parsed.ec != std::errc() || pid <= 0) continue;
    // A writer that is still alive may be about to rename its file.
    if (kill(pid, 0) == 0 || errno != ESRCH) continue;
    fs::remove(entry.path(), ignored);
  }
}

std::optional<fs::path> FileIo::KeepAside(const fs::path& path, std::string_view suffix) {
  std::string base = path.string() + std::string(suffix);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    fs::path target = attempt == 0 ? fs::path(base) : fs::path(base + "." + std::to_string(attempt));
    struct stat existing {};
    if (lstat(target.c_str(), &existing) == 0) continue;
    if (rename(path.c_str(), target.c_str()) == 0) return target;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tuvari
