#include "engine/platform/file_io.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace tuvari
