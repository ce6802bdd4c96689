#include "engine/platform/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace tuvari {
namespace {

// A file can grow between the size check and the read, and some report no
// size at all: procfs gives 0 for a map of this process that runs to kilobytes.
// The read itself stops at the cap.
TEST(FileIoTest, ReadStopsAtTheCapWhateverTheSizeSaidBefore) {
  const std::string file = "/proc/self/maps";
  std::optional<std::string> whole = FileIo::ReadAll(file, size_t{1} << 20);
  ASSERT_TRUE(whole.has_value());
  ASSERT_GT(whole->size(), 64u);
  std::error_code error;
  EXPECT_FALSE(FileIo::ReadAll(file, 64, &error).has_value());
  EXPECT_EQ(error, FileIo::Refusal::TooLarge);
  EXPECT_EQ(FileIo::Describe(error, 64), "larger than 64 bytes");
}

// The store keeps secrets, so its files are the owner's alone; a picture for
// sharing is as readable as the user's umask makes new files.
TEST(FileIoTest, AtomicWritesKeepTheStoreOwnerOnlyAndSharedFilesToTheUmask) {
  namespace fs = std::filesystem;
  testing::TempDir dir;
  const mode_t old = umask(022);
  ASSERT_TRUE(FileIo::WriteAtomic(dir.Path() / "prefs.json", "{}"));
  ASSERT_TRUE(FileIo::WriteAtomicShared(dir.Path() / "picture.png", "png"));
  umask(old);
  EXPECT_EQ(fs::status(dir.Path() / "prefs.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(dir.Path() / "picture.png").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
}  // namespace tuvari
