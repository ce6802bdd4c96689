#pragma once
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tuvari::testing {

constexpr size_t kMiB = size_t{1} << 20;

// Something a reader refuses, made at a path where it expects its file.
struct RefusedFile {
  std::string kind;
  std::filesystem::file_type type;  // what stands at the path afterwards (links not followed)
  std::function<bool(const std::filesystem::path&)> make;
  std::string reason;  // as the reader's warning gives it
};

inline bool MakeFifo(const std::filesystem::path& path) { return mkfifo(path.c_str(), 0600) == 0; }

inline bool MakeLinkToDevZero(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_symlink("/dev/zero", path, error);
  return !error;
}

inline bool MakeFolder(const std::filesystem::path& path) { return std::filesystem::create_directory(path); }

// A bound socket leaves its node behind once closed; opening that node fails.
inline bool MakeSocket(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.string().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, path.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return bound;
}

// `head` followed by zeros up to `size` bytes, without writing the zeros.
inline bool MakeSparseFile(const std::filesystem::path& path, size_t size, std::string_view head = {}) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool ok = write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size()) &&
                  ftruncate(fd, static_cast<off_t>(size)) == 0;
  close(fd);
  return ok;
}

// Everything a reader that takes up to `capMiB` MiB refuses: a sparse file one
// byte over the cap that starts with `head`, then what is no regular file. The
// device link and the FIFO come last: a reader that does not refuse them never
// ends, or waits for ever.
inline std::vector<RefusedFile> RefusedFiles(size_t capMiB, std::string head) {
  namespace fs = std::filesystem;
  const std::string notRegular = "not a regular file";
  auto overCap = [capMiB, head](const fs::path& path) { return MakeSparseFile(path, capMiB * kMiB + 1, head); };
  return {
      {"a file over the cap", fs::file_type::regular, overCap, "larger than " + std::to_string(capMiB) + " MiB"},
      {"a folder", fs::file_type::directory, MakeFolder, notRegular},
      {"a socket", fs::file_type::socket, MakeSocket, notRegular},
      {"a link to /dev/zero", fs::file_type::symlink, MakeLinkToDevZero, notRegular},
      {"a FIFO", fs::file_type::fifo, MakeFifo, notRegular},
  };
}

}  // namespace tuvari::testing
