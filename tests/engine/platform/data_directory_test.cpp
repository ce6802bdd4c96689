#include "engine/platform/data_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/file_io.h"
#include "engine/platform/log.h"
#include "tests/support/temp_dir.h"

namespace tuvari {
namespace {

namespace fs = std::filesystem;

class DataDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"TUVARI_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    DataDirectory::SetOverride({});
  }

  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
  testing::TempDir dir;
};

TEST_F(DataDirectoryTest, LookupOrderAndCreationOnFirstUse) {
  setenv("HOME", dir.Path().c_str(), 1);
  DataDirectory::SetOverride({});
  EXPECT_EQ(DataDirectory::Path(), dir.Path() / ".local/share/tuvari-bird");
  EXPECT_TRUE(fs::is_directory(DataDirectory::Path()));
  EXPECT_EQ(fs::status(DataDirectory::Path()).permissions() & fs::perms::all, fs::perms::owner_all);

  setenv("XDG_DATA_HOME", (dir.Path() / "xdg").c_str(), 1);
  DataDirectory::SetOverride({});
  EXPECT_EQ(DataDirectory::Path(), dir.Path() / "xdg/tuvari-bird");

  setenv("TUVARI_DATA_DIR", (dir.Path() / "env").c_str(), 1);
  DataDirectory::SetOverride({});
  EXPECT_EQ(DataDirectory::Path(), dir.Path() / "env");

  DataDirectory::SetOverride(dir.Path() / "flag");
  EXPECT_EQ(DataDirectory::Path(), dir.Path() / "flag");
  EXPECT_TRUE(fs::is_directory(dir.Path() / "flag"));
}

TEST_F(DataDirectoryTest, AFileInPlaceOfTheFolderIsNamedSo) {
  const fs::path file = dir.Path() / "data";
  std::ofstream(file) << "a file";
  Log::SetSink(Log::Sink::None);
  Log::ClearHistory();
  DataDirectory::SetOverride(file);
  EXPECT_EQ(DataDirectory::Path(), file);
  Log::SetSink(Log::Sink::StdErr);
  ASSERT_EQ(Log::History().size(), 1u);
  EXPECT_EQ(Log::History()[0].message, "Cannot create the data folder " + file.string() + ": it is a file, not a folder");
  EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(DataDirectoryTest, FilesStayInsideTheFolder) {
  DataDirectory::SetOverride(dir.Path());
  EXPECT_EQ(DataDirectory::File("Screenshot04-03-2024-13-05-09.png"), dir.Path() / "Screenshot04-03-2024-13-05-09.png");
  for (const char* name : {"", ".", "..", "../prefs.json", "a/b", "/etc/passwd"}) {
    EXPECT_FALSE(DataDirectory::File(name).has_value()) << name;
  }
  EXPECT_FALSE(DataDirectory::File(std::string_view("a\0b", 3)).has_value());
}

TEST_F(DataDirectoryTest, AtomicWriteReplacesTheWholeFile) {
  fs::path file = dir.Path() / "x.json";
  ASSERT_TRUE(FileIo::WriteAtomic(file, "first, longer content"));
  ASSERT_TRUE(FileIo::WriteAtomic(file, "second"));
  EXPECT_EQ(FileIo::ReadAll(file, 64), "second");
  std::error_code error;
  EXPECT_FALSE(FileIo::WriteAtomic(dir.Path() / "missing" / "x.json", "x", &error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(FileIo::ReadAll(dir.Path() / "nothing", 64, &error).has_value());
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1u);  // no temporary left behind
}

}  // namespace
}  // namespace tuvari
