/*
 * Drives PreferenceStore, and PlayerPrefs on top of it, against real files in a temporary folder,
 * with read and write functions swapped in where a disk error is needed. OpenFile loads the
 * document or decides what becomes of one it cannot use, setters change values in memory, and Save
 * writes the whole document. Two rules run through the failure tests: what stood in the file is
 * not lost, and a lasting problem is not logged again at every save. The log history is the
 * evidence for the second, so the fixture clears it before each test.
 */
#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/platform/file_io.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_dir.h"

namespace tuvari {
namespace {

namespace fs = std::filesystem;

// The fallback text makes a missing or unreadable file fail a comparison visibly instead of
// dereferencing an empty optional.
std::string ReadFile(const fs::path& path) {
  return FileIo::ReadAll(path, PreferenceStore::kMaxFileBytes).value_or("<missing>");
}

// Writes straight to the path, bypassing the store's atomic write, and in binary mode so that the
// bytes land as given. The temporary stream closes at the end of the statement, so the file is
// complete on return.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Searches everything logged since the last ClearHistory, so a test that loops over cases has to
// clear between them or it may find an older line.
bool LogMentions(const std::string& needle) {
  for (const LogMessage& line : Log::History()) {
    if (line.message.find(needle) != std::string::npos) return true;
  }
  return false;
}

// Ends a forked writer even when an assertion leaves the test early.
struct KillOnExit {
  // The test sets this to 0 once it has reaped the child. The destructor then does nothing, as the
  // system may already have given the number to another process.
  pid_t pid;
  ~KillOnExit() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    // Without the wait the killed child would stay behind as a zombie.
    waitpid(pid, nullptr, 0);
  }
};

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink(Log::Sink::None);
    Log::ClearHistory();
  }
  void TearDown() override { Log::SetSink(Log::Sink::StdErr); }

  fs::path File() const { return dir.Path() / "prefs.json"; }
  // gtest builds a new fixture object for each test, so no two tests share this folder object.
  testing::TempDir dir;
};

TEST_F(PreferenceStoreTest, TypedValuesWithDefaults) {
  PreferenceStore store;
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("missing", "x"), "x");
  store.SetInt("helmetsCount", 3);
  store.SetFloat("volume", 0.7f);
  store.SetString("PlayerProfile", "H4sI");
  EXPECT_EQ(store.GetInt("helmetsCount"), 3);
  EXPECT_EQ(store.GetFloat("volume"), 0.7f);
  EXPECT_EQ(store.GetString("PlayerProfile"), "H4sI");
  // Another type under the same key replaces the value; reading the wrong type gives the default.
  store.SetString("helmetsCount", "3");
  EXPECT_EQ(store.GetInt("helmetsCount", -1), -1);
  EXPECT_EQ(store.GetString("helmetsCount"), "3");
  EXPECT_EQ(store.GetFloat("PlayerProfile", 2.0f), 2.0f);
  EXPECT_TRUE(store.HasKey("volume"));
  store.DeleteKey("volume");
  EXPECT_FALSE(store.HasKey("volume"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("PlayerProfile"));
  EXPECT_TRUE(store.Save());  // in memory: nothing to write, no failure
}

TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStore) {
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_FALSE(store->HasKey("anything"));
  // No file is the normal state of a first start: it earns no warning, and opening alone does not
  // create one.
  EXPECT_TRUE(Log::History().empty());
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PreferenceStoreTest, SavedValuesLoadBackExactly) {
  {
    // The block ends this store before the next one opens, so the values checked below can only
    // have come from the file.
    auto store = PreferenceStore::OpenFile(File());
    store->SetInt("min", INT32_MIN);
    store->SetInt("max", INT32_MAX);
    store->SetFloat("f", 1.99f);
    // JSON numbers cannot express NaN or infinity, so the store needs its own way of writing these
    // two for them to come back.
    store->SetFloat("nan", std::nanf(""));
    store->SetFloat("inf", -INFINITY);
    store->SetString("text", "quote \" slash \\ caf\xC3\xA9 \xF0\x9F\x90\xA6");
    store->SetString("empty", "");
    ASSERT_TRUE(store->Save());
  }
  EXPECT_EQ((fs::status(File()).permissions() & fs::perms::all), fs::perms::owner_read | fs::perms::owner_write);
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_EQ(store->GetInt("min"), INT32_MIN);
  EXPECT_EQ(store->GetInt("max"), INT32_MAX);
  EXPECT_EQ(store->GetFloat("f"), 1.99f);
  // NaN is not equal to itself, so EXPECT_EQ would fail even on a correct load.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->GetFloat("inf"), -INFINITY);
  EXPECT_EQ(store->GetString("text"), "quote \" slash \\ caf\xC3\xA9 \xF0\x9F\x90\xA6");
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(PreferenceStoreTest, DocumentFormat) {
  PreferenceStore store;
  store.SetString("b", "x");
  store.SetInt("a", 1);
  store.SetFloat("c", 0.5f);
  // Values are grouped by type, whatever the order of setting: the string was set first and comes
  // last.
  EXPECT_EQ(store.ToJson(), "{\"format\":1,\"ints\":{\"a\":1},\"floats\":{\"c\":0.5},\"strings\":{\"b\":\"x\"}}");
}

TEST_F(PreferenceStoreTest, TextThatIsNoJsonObjectIsKeptAsideAndTheStoreStartsEmpty) {
  // Valid JSON that is no object, such as [1,2], is treated like broken text. The last text lacks
  // only its final brace, yet its readable "a" must not be taken over either.
  const std::string broken[] = {"{not json", "[1,2]", "\"text\"", "", "{\"ints\":{\"a\":1}"};
  int index = 0;
  for (const std::string& text : broken) {
    WriteFile(File(), text);
    Log::ClearHistory();
    auto store = PreferenceStore::OpenFile(File());
    EXPECT_FALSE(store->HasKey("a")) << text;
    // The copies of earlier rounds are still there, so the names go .corrupt, .corrupt.1,
    // .corrupt.2, and no earlier copy is overwritten.
    fs::path aside = File().string() + (index == 0 ? ".corrupt" : ".corrupt." + std::to_string(index));
    EXPECT_EQ(ReadFile(aside), text) << "kept aside, never deleted";
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_EQ(Log::History().size(), 1u);
    EXPECT_EQ(Log::History()[0].type, LogType::Warning);
    EXPECT_TRUE(LogMentions(aside.string()));
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save()) << "the file was kept aside, so a fresh one may be written";
    fs::remove(File());
    ++index;
  }
}

// One entry of the wrong kind costs that entry only: it answers its default,
// every other entry loads, and the file stays where it is.
TEST_F(PreferenceStoreTest, WrongKindEntriesAreSkippedByKeyAndTheRestLoads) {
  struct Case {
    const char* section;
    const char* value;
  };
  // 80.5 has a fraction, 4294967296 is 2^32 and -2147483649 is one below the smallest int32.
  // Json::GetInt would truncate or clamp such numbers; the store drops the entry, so that a
  // made-up score is never loaded.
  const Case cases[] = {
      {"ints", "\"80\""},   {"ints", "80.5"},      {"ints", "4294967296"}, {"ints", "-2147483649"},
      {"ints", "true"},     {"ints", "[80]"},      {"ints", "{}"},         {"floats", "true"},
      {"floats", "\"1\""},  {"floats", "\"nan\""}, {"strings", "1"},       {"strings", "[\"x\"]"},
  };
  for (const Case& c : cases) {
    // In "ints" the bad entry stands between two good ones, and whole sections follow it, so a
    // loader that stopped at the first problem would lose "after".
    const std::string text = std::string("{\"format\":1,\"ints\":{\"before\":1") +
                             (std::string(c.section) == "ints" ? std::string(",\"_BestPipeScoreOG\":") + c.value : "") +
                             ",\"after\":2},\"floats\":{\"volume\":0.5" +
                             (std::string(c.section) == "floats" ? std::string(",\"_BestPipeScoreOG\":") + c.value : "") +
                             "},\"strings\":{\"PlayerProfile\":\"H4sI\"" +
                             (std::string(c.section) == "strings" ? std::string(",\"_BestPipeScoreOG\":") + c.value : "") +
                             "}}";
    WriteFile(File(), text);
    Log::ClearHistory();
    auto store = PreferenceStore::OpenFile(File());
    SCOPED_TRACE(text);
    EXPECT_FALSE(store->HasKey("_BestPipeScoreOG"));
    EXPECT_EQ(store->GetInt("_BestPipeScoreOG", 0), 0);
    EXPECT_EQ(store->GetInt("before"), 1);
    EXPECT_EQ(store->GetInt("after"), 2);
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(store->GetString("PlayerProfile"), "H4sI");
    ASSERT_EQ(Log::History().size(), 1u);
    EXPECT_EQ(Log::History()[0].type, LogType::Warning);
    EXPECT_TRUE(LogMentions("\"_BestPipeScoreOG\""));
    // Loading leaves the file untouched, so the skipped entry can still be found in it.
    EXPECT_EQ(ReadFile(File()), text);
    EXPECT_FALSE(fs::exists(File().string() + ".corrupt"));
  }
}

TEST_F(PreferenceStoreTest, SectionOfTheWrongKindIsSkippedAndTheOthersLoad) {
  // Two sections have the wrong kind here. Each costs its own contents and is named in the log,
  // while "floats" between them still loads.
  WriteFile(File(), "{\"ints\":[1,2],\"floats\":{\"volume\":0.5},\"strings\":\"x\"}");
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_EQ(store->GetFloat("volume"), 0.5f);
  EXPECT_TRUE(LogMentions("\"ints\""));
  EXPECT_TRUE(LogMentions("\"strings\""));
  EXPECT_FALSE(fs::exists(File().string() + ".corrupt"));
}

// Needed because the fill constructor of std::string repeats a single character only. Reserving
// first avoids regrowing the buffer over 100,000 pieces.
std::string Repeated(std::string_view piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A member nested far deeper than the reader goes (100,000 levels) costs only
// itself, as an unknown or wrong-typed one does; brackets in texts are no nesting.
TEST_F(PreferenceStoreTest, OverDeepMemberCostsOnlyItself) {
  // The text at the core holds brackets, braces and an escaped quote. Counting them as structure
  // would put the end of the member in the wrong place.
  const std::string deepArray = std::string(100000, '[') + "\"]}\\\"[{\"" + std::string(100000, ']');
  const std::string deepObject = Repeated("{\"k\":", 100000) + "\"}\"" + std::string(100000, '}');
  struct Case {
    std::string text;
    const char* warning;  // the skipped entry's warning, if it is one the store reads
  };
  // A deep member under a name the store does not read is dropped silently. Inside a section the
  // warning names the entry, and when the section itself is too deep it names the section.
  const Case cases[] = {
      {"{\"format\":1,\"ints\":{\"a\":5},\"unknown\":" + deepArray + ",\"strings\":{\"s\":\"]\"}}", nullptr},
      {"{\"unknown\":" + deepObject + ",\"ints\":{\"a\":5},\"strings\":{\"s\":\"]\"}}", nullptr},
      {"{\"ints\":{\"a\":5,\"deep\":" + deepObject + "},\"strings\":{\"s\":\"]\"}}", "\"deep\" under"},
      {"{\"ints\":{\"a\":5},\"floats\":" + deepArray + ",\"strings\":{\"s\":\"]\"}}", "section \"floats\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    WriteFile(File(), c.text);
    Log::ClearHistory();
    auto store = PreferenceStore::OpenFile(File());
    EXPECT_EQ(store->GetInt("a"), 5);
    EXPECT_EQ(store->GetString("s"), "]");
    EXPECT_EQ(Log::History().size(), c.warning ? 1u : 0u);
    EXPECT_TRUE(!c.warning || LogMentions(c.warning));
    EXPECT_FALSE(fs::exists(File().string() + ".corrupt"));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, each at least 200,000
    // characters long, on failure.
    EXPECT_TRUE(ReadFile(File()) == c.text) << "the file stays where it is, as it was";
  }
}

// Skipping a deep member must not let text that is no JSON through.
TEST_F(PreferenceStoreTest, OverDeepTextThatIsNoJsonIsStillKeptAside) {
  const std::string deep(100000, '[');
  // The good "ints" section comes before the broken part, so a loader that took over entries as it
  // went along would end up with "a" set.
  const std::string broken[] = {"{\"ints\":{\"a\":5},\"x\":" + deep + "}",
                                "{\"ints\":{\"a\":5},\"x\":" + deep + "1 2" + std::string(100000, ']') + "}",
                                "{\"ints\":{\"a\":5},\"x\":" + deep + std::string(100000, '}') + "}"};
  for (const std::string& text : broken) {
    WriteFile(File(), text);
    auto store = PreferenceStore::OpenFile(File());
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_TRUE(fs::exists(File().string() + ".corrupt"));
    // Frees the name, so that the next round's file is again moved to plain .corrupt and not to a
    // numbered one.
    fs::remove(File().string() + ".corrupt");
  }
}

// A newer game's file would lose what only that game knows at the next save:
// a copy is kept first, and said so once; this game reads what it knows.
TEST_F(PreferenceStoreTest, NewerFormatIsCopiedAsideOnceAndReadAsFarAsKnown) {
  const std::string newer = "{\"format\":2,\"ints\":{\"a\":5},\"doubles\":{\"d\":0.1}}";
  WriteFile(File(), newer);
  // Takes the first copy name in advance, which forces the store on to .format-2.1 and shows that
  // an older copy is not overwritten.
  WriteFile(File().string() + ".format-2", "an earlier copy");
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_EQ(store->GetInt("a"), 5);
  const fs::path copy = File().string() + ".format-2.1";
  EXPECT_EQ(ReadFile(copy), newer);
  EXPECT_EQ(ReadFile(File().string() + ".format-2"), "an earlier copy");
  ASSERT_EQ(Log::History().size(), 1u);
  EXPECT_EQ(Log::History()[0].type, LogType::Warning);
  EXPECT_TRUE(LogMentions("format 2"));
  EXPECT_TRUE(LogMentions(copy.string()));
  store->SetInt("a", 6);
  EXPECT_TRUE(store->Save());
  // rfind from position 0 is a test for a prefix. The saved file is now in format 1, so the
  // "doubles" section lives on only in the copy.
  EXPECT_EQ(ReadFile(File()).rfind("{\"format\":1,", 0), 0u);
  EXPECT_EQ(ReadFile(copy), newer);

  Log::ClearHistory();
  // The second opening finds format 1 and has nothing to copy, so the log stays empty.
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("a"), 6);
  EXPECT_TRUE(Log::History().empty());
  EXPECT_FALSE(fs::exists(File().string() + ".format-2.2")) << "this game's own file is not copied";
}

TEST_F(PreferenceStoreTest, NewerFormatThatCannotBeCopiedIsNotSavedOver) {
  const std::string newer = "{\"format\":3,\"ints\":{\"a\":5}}";
  WriteFile(File(), newer);
  PreferenceFileOptions options;
  options.write = [](const fs::path& path, std::string_view text, std::error_code* error) {
    // Only the copy fails; a write to prefs.json itself would go through. The refused Save below
    // is therefore the store's own decision and not a second disk error.
    if (path.string().find(".format-") == std::string::npos) return FileIo::WriteAtomic(path, text, error);
    *error = std::make_error_code(std::errc::no_space_on_device);
    return false;
  };
  auto store = PreferenceStore::OpenFile(File(), options);
  // The values are still readable in this state; only saving is blocked.
  EXPECT_EQ(store->GetInt("a"), 5);
  ASSERT_EQ(Log::History().size(), 1u);
  EXPECT_TRUE(LogMentions("format 3"));
  EXPECT_TRUE(LogMentions(std::make_error_code(std::errc::no_space_on_device).message()));
  EXPECT_TRUE(LogMentions("nothing will be saved over it"));
  store->SetInt("a", 6);
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(ReadFile(File()), newer);
}

// The game's prefixed keys are named in warnings without their secret prefix.
TEST_F(PreferenceStoreTest, SkippedKeyIsNamedWithoutItsSecretPrefix) {
  WriteFile(File(), "{\"ints\":{\"s3cr3tPrefix_BestPipeScoreOG\":\"80\",\"s3cr3tPrefixtotalDeaths\":7}}");
  PreferenceFileOptions options;
  options.secretKeyPrefix = "s3cr3tPrefix";
  auto store = PreferenceStore::OpenFile(File(), options);
  // Lookup still needs the full key, as the prefix is replaced in the log text only.
  EXPECT_EQ(store->GetInt("s3cr3tPrefixtotalDeaths"), 7);
  ASSERT_EQ(Log::History().size(), 1u);
  EXPECT_TRUE(LogMentions("<prefix>_BestPipeScoreOG"));
  EXPECT_FALSE(LogMentions("s3cr3t"));
}

// A file that could not be read may read fine next time: it must not be
// replaced by a save built without it.
TEST_F(PreferenceStoreTest, ReadErrorLeavesTheFileAndRefusesToSaveOverIt) {
  const std::string kept = "{\"ints\":{\"totalDeaths\":445}}";
  for (std::errc cause : {std::errc::io_error, std::errc::permission_denied}) {
    WriteFile(File(), kept);
    Log::ClearHistory();
    PreferenceFileOptions options;
    // Reports the error through both the empty optional and the error code, while the file on disk
    // stays intact. That lets the last checks prove that nothing was written over it.
    options.read = [cause](const fs::path&, std::error_code* error) -> std::optional<std::string> {
      *error = std::make_error_code(cause);
      return std::nullopt;
    };
    auto store = PreferenceStore::OpenFile(File(), options);
    const std::string reason = std::make_error_code(cause).message();
    SCOPED_TRACE(reason);
    EXPECT_FALSE(store->HasKey("totalDeaths"));
    ASSERT_EQ(Log::History().size(), 1u);
    EXPECT_EQ(Log::History()[0].type, LogType::Warning);
    EXPECT_TRUE(LogMentions(reason));
    EXPECT_TRUE(LogMentions("nothing will be saved over it"));
    // The values do change each time, so Save has something to write and fails because of the
    // earlier read error.
    for (int i = 0; i < 3; ++i) {
      store->SetInt("totalDeaths", i);
      EXPECT_FALSE(store->Save());
    }
    EXPECT_EQ(Log::History().size(), 1u) << "one warning, not one per save";
    EXPECT_EQ(ReadFile(File()), kept);
    EXPECT_FALSE(fs::exists(File().string() + ".corrupt"));
  }
}

TEST_F(PreferenceStoreTest, FolderInPlaceOfTheFileIsLeftAndNotSavedOver) {
  fs::create_directory(File());
  // The content inside shows later that the folder was neither moved aside nor replaced.
  WriteFile(File() / "inside", "x");
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_TRUE(LogMentions("(not a regular file)"));
  store->SetInt("a", 1);
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(Log::History().size(), 1u);
  EXPECT_EQ(ReadFile(File() / "inside"), "x");
  EXPECT_FALSE(fs::exists(File().string() + ".corrupt"));
}

// Real permissions only hold for a user that is not root.
TEST_F(PreferenceStoreTest, FileWithoutReadPermissionIsLeftAndNotSavedOver) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file; the read seam covers this cause";
  WriteFile(File(), "{\"ints\":{\"a\":5}}");
  fs::permissions(File(), fs::perms::none);
  auto store = PreferenceStore::OpenFile(File());
  store->SetInt("a", 1);
  // Replacing a file by rename needs write permission on the folder, not on the file, so the
  // system would have allowed this. The refusal has to come from the store.
  EXPECT_FALSE(store->Save());
  // Permissions must be restored before the comparison, or ReadFile could not open the file
  // either.
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(File()), "{\"ints\":{\"a\":5}}");
  EXPECT_TRUE(LogMentions(std::make_error_code(std::errc::permission_denied).message()));
}

TEST_F(PreferenceStoreTest, DataFolderThatIsAFileIsNamedSo) {
  const fs::path data = dir.Path() / "data";
  WriteFile(data, "a file, not a folder");
  // The second path has one more folder level that does not exist. The warning must still name
  // "data", the part of the path that is really a file, and not the direct parent.
  for (const fs::path& file : {data / "prefs.json", data / "deeper" / "prefs.json"}) {
    Log::ClearHistory();
    auto store = PreferenceStore::OpenFile(file);
    SCOPED_TRACE(file.string());
    ASSERT_EQ(Log::History().size(), 1u);
    EXPECT_TRUE(LogMentions("data folder " + data.string() + " is a file, not a folder"));
    EXPECT_FALSE(LogMentions("moved aside"));
    store->SetInt("a", 1);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(Log::History().size(), 1u);
    EXPECT_EQ(ReadFile(data), "a file, not a folder");
  }
}

// Whatever stands at prefs.json when it is no regular file (a FIFO hung the
// start, /dev/zero never ended), or far larger than any save (200 MB once took
// 1 GB of memory): one warning, an empty store, and no save replaces it.
TEST_F(PreferenceStoreTest, FileThatIsRefusedIsLeftAndNotSavedOver) {
  auto check = [&](const testing::RefusedFile& refused) {
    // The size is taken only when a regular file is found, because a folder, FIFO or device has no
    // file size to compare. Zero then skips the size check at the end.
    const uintmax_t size = fs::is_regular_file(File()) ? fs::file_size(File()) : 0;
    Log::ClearHistory();
    auto store = PreferenceStore::OpenFile(File());
    ASSERT_EQ(Log::History().size(), 1u);
    EXPECT_EQ(Log::History()[0].type, LogType::Warning);
    // The reason comes with the table row, so each kind must be refused for its own cause and not
    // by one general message.
    EXPECT_TRUE(LogMentions(File().string() + " could not be read (" + refused.reason + ")"));
    EXPECT_TRUE(LogMentions("nothing will be saved over it"));
    EXPECT_FALSE(store->HasKey("a"));
    store->SetInt("a", 1);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(Log::History().size(), 1u);
    // symlink_status looks at the entry itself and does not follow links, so a link that had been
    // replaced by a regular file would show up here.
    EXPECT_EQ(fs::symlink_status(File()).type(), refused.type) << "left as it was";
    if (size) {
      EXPECT_EQ(fs::file_size(File()), size);
    }
    EXPECT_FALSE(fs::exists(File().string() + ".corrupt"));
  };
  for (const testing::RefusedFile& refused : testing::RefusedFiles(64, "{\"ints\":{\"a\":5}}")) {
    SCOPED_TRACE(refused.kind);
    ASSERT_TRUE(refused.make(File()));
    check(refused);
    // remove_all also clears a folder with content, so the next kind can be made at the same path.
    fs::remove_all(File());
  }
}

TEST_F(PreferenceStoreTest, FileOfExactlyTheSizeCapLoads) {
  const std::string document = "{\"ints\":{\"a\":5}}";
  // Trailing spaces are legal in JSON, so they bring the file to exactly 64 MiB without changing
  // the document. The cap is inclusive: a file of just that size still loads.
  WriteFile(File(), document + std::string(64 * testing::kMiB - document.size(), ' '));
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("a"), 5);
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(PreferenceStoreTest, LinkToARegularFileLoads) {
  const fs::path target = dir.Path() / "elsewhere.json";
  WriteFile(target, "{\"ints\":{\"a\":5}}");
  // The check for a regular file has to follow links, as it is the target that counts and not the
  // link.
  fs::create_symlink(target, File());
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("a"), 5);
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsValuesAndRetries) {
  fs::path nested = dir.Path() / "gone" / "prefs.json";
  // The parent folder does not exist either. That counts as a missing file and not as a read
  // error, so the store stays allowed to save later.
  auto store = PreferenceStore::OpenFile(nested);
  store->SetInt("a", 5);
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(LogMentions("could not be saved"));
  EXPECT_EQ(store->GetInt("a"), 5);
  fs::create_directory(dir.Path() / "gone");
  // Nothing was set since the failed attempt, so this save writes only because the failure left
  // the store marked as changed.
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(PreferenceStore::OpenFile(nested)->GetInt("a"), 5);
}

// A write seam that fails with the queued causes, then writes for real.
struct FailingWriter {
  // Consumed from the front, one cause per write. Tests may append more later, even after earlier
  // ones are used up, because next keeps its place.
  std::vector<std::errc> causes;
  size_t next = 0;
  int writes = 0;
  // The function captures this, so the writer has to outlive the store and must not move.
  PreferenceFileOptions Options() {
    PreferenceFileOptions options;
    options.write = [this](const fs::path& path, std::string_view text, std::error_code* error) {
      // Counts failed attempts as well as successful ones.
      ++writes;
      if (next < causes.size()) {
        *error = std::make_error_code(causes[next++]);
        return false;
      }
      return FileIo::WriteAtomic(path, text, error);
    };
    return options;
  }
};

size_t WarningCount() {
  size_t count = 0;
  // The comparison adds 1 for a warning and 0 for any other kind.
  for (const LogMessage& line : Log::History()) count += line.type == LogType::Warning;
  return count;
}

// A full or read-only disk fails every flush the same way; the log says so
// once per cause, and again only after a save got through in between.
TEST_F(PreferenceStoreTest, FailedSavesWarnOncePerCause) {
  using E = std::errc;
  // Six failures with three different causes. no_space_on_device returns after
  // read_only_file_system, so remembering only the last cause would give more than three warnings.
  FailingWriter writer{{E::no_space_on_device, E::no_space_on_device, E::read_only_file_system,
                        E::no_space_on_device, E::read_only_file_system, E::file_too_large}};
  auto store = PreferenceStore::OpenFile(File(), writer.Options());
  for (int i = 0; i < 6; ++i) {
    store->SetInt("a", i);
    EXPECT_FALSE(store->Save());
  }
  EXPECT_EQ(WarningCount(), 3u);
  for (E cause : {E::no_space_on_device, E::read_only_file_system, E::file_too_large})
    EXPECT_TRUE(LogMentions(std::make_error_code(cause).message()));
  store->SetInt("a", 6);
  EXPECT_TRUE(store->Save());
  // This line is not logged as a warning, or the count at the end would be 5.
  EXPECT_TRUE(LogMentions("saved again"));
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("a"), 6);
  // The successful save cleared what had been warned about, so the same cause is reported again as
  // the fourth warning.
  writer.causes.push_back(E::no_space_on_device);
  store->SetInt("a", 7);
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(WarningCount(), 4u);
}

// Flushes inside a batch make one write at its end, both or neither.
TEST_F(PreferenceStoreTest, BatchMakesOneWrite) {
  FailingWriter writer;
  auto store = PreferenceStore::OpenFile(File(), writer.Options());
  {
    PreferenceStore::Batch batch(*store);
    store->SetInt("mirror", 1);
    // Inside a batch Save only notes that a write is wanted. Its true does not mean the value is
    // on disk; the result of the outer Finish tells that.
    EXPECT_TRUE(store->Save());
    {
      PreferenceStore::Batch inner(*store);
      store->SetString("entry", "e1");
      EXPECT_TRUE(store->Save());
      // Finishing an inner batch writes nothing while the outer one is open, so "mirror" and
      // "entry" reach the disk together.
      EXPECT_TRUE(inner.Finish());
    }
    EXPECT_EQ(writer.writes, 0);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(batch.Finish());
  }
  EXPECT_EQ(writer.writes, 1);
  auto loaded = PreferenceStore::OpenFile(File());
  EXPECT_EQ(loaded->GetInt("mirror"), 1);
  EXPECT_EQ(loaded->GetString("entry"), "e1");

  {
    PreferenceStore::Batch noFlush(*store);
    store->SetInt("mirror", 2);
    // Finish writes only when Save was called inside the batch. The changed value stays in memory,
    // waiting for a later save.
    EXPECT_TRUE(noFlush.Finish());
  }
  EXPECT_EQ(writer.writes, 1) << "no Save asked for, none made";
  {
    // Leaving the scope without Finish cancels the write but not the change: 3 stays in memory and
    // still counts as unsaved, so the plain Save after the block writes it.
    PreferenceStore::Batch dropped(*store);
    store->SetInt("mirror", 3);
    store->Save();
  }
  EXPECT_EQ(writer.writes, 1) << "a dropped batch writes nothing";
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("mirror"), 1);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(writer.writes, 2);
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("mirror"), 3);

  writer.causes.push_back(std::errc::no_space_on_device);
  PreferenceStore::Batch failing(*store);
  store->SetInt("mirror", 4);
  // The result is ignored because the write has not been tried yet; the queued error appears only
  // in Finish.
  store->Save();
  EXPECT_FALSE(failing.Finish()) << "the batch reports the write it made";
}

// After a kill the next start finds temporaries of the dead writer; its pid
// may now be a live process (pid 1 in a container) or this process itself.
TEST_F(PreferenceStoreTest, StaleTemporariesAreRemovedWhateverTheirPid) {
  const std::string own = std::to_string(getpid());
  const std::string ours[] = {"prefs.json.tmp-" + own + "-0", "prefs.json.tmp-1-0", "prefs.json.tmp-1-3",
                              "prefs.json.tmp-" + own + "-00f1e2d3c4b5a697-12", "prefs.json.tmp-999999999-7"};
  // Near misses that must survive: no number after the dash, one number only, an empty last part,
  // a trailing letter, or another file's name. Deleting by prefix alone would take a user's own
  // files.
  const std::string others[] = {"prefs.json.tmp-notes", "prefs.json.tmp-", "prefs.json.tmp-12", "prefs.json.tmp-1-",
                                "other.json.tmp-1-0",   "prefs.json.corrupt", "prefs.json.tmp-1-0x"};
  for (const std::string& name : ours) WriteFile(dir.Path() / name, "{}");
  for (const std::string& name : others) WriteFile(dir.Path() / name, "{}");
  // The name matches in full, so only the check for a regular file spares it.
  fs::create_directory(dir.Path() / "prefs.json.tmp-1-9");
  PreferenceStore::OpenFile(File());
  for (const std::string& name : ours) EXPECT_FALSE(fs::exists(dir.Path() / name)) << name;
  for (const std::string& name : others) EXPECT_TRUE(fs::exists(dir.Path() / name)) << name;
  EXPECT_TRUE(fs::is_directory(dir.Path() / "prefs.json.tmp-1-9")) << "only files are removed";
}

// A restarted game may get the pid of the run before; its temporaries must not collide.
TEST_F(PreferenceStoreTest, SaveSucceedsBesideTemporariesOfTheSamePid) {
  auto store = PreferenceStore::OpenFile(File());
  const std::string own = std::to_string(getpid());
  // Made after OpenFile, which would otherwise clear them as stale. They fill 64 names of the form
  // pid and counter, so a save that relied on that form alone could run into one.
  for (int n = 0; n < 64; ++n) WriteFile(dir.Path() / ("prefs.json.tmp-" + own + "-" + std::to_string(n)), "");
  for (int i = 0; i < 8; ++i) {
    store->SetInt("a", i);
    ASSERT_TRUE(store->Save()) << i;
  }
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("a"), 7);
}

TEST_F(PreferenceStoreTest, SaveWritesOnlyAfterChanges) {
  auto store = PreferenceStore::OpenFile(File());
  // An unchanged store reports success without touching the disk, so true does not imply that a
  // file exists.
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(fs::exists(File()));
  store->SetInt("a", 1);
  EXPECT_TRUE(store->Save());
  // Removing the file behind the store's back makes a needless write visible: it would bring the
  // file back.
  fs::remove(File());
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(fs::exists(File()));
  // Deleting a key counts as a change, and the sections stay in the document even when empty.
  store->DeleteKey("a");
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(ReadFile(File()), "{\"format\":1,\"ints\":{},\"floats\":{},\"strings\":{}}");
}

// A writer killed at a random moment of its save loop leaves a file that is
// either the previous save or the next one, never a torn mix.
TEST_F(PreferenceStoreTest, KillDuringSaveLeavesOldOrNewFile) {
  // A large value makes each write take longer, so the kill has a better chance to land inside
  // one. Filling it with a single letter makes any mix of two saves visible.
  const size_t kLength = 256 * 1024;
  {
    auto store = PreferenceStore::OpenFile(File());
    store->SetString("k", std::string(kLength, 'A'));
    ASSERT_TRUE(store->Save());
  }
  for (int round = 0; round < 12; ++round) {
    int ready[2];
    // The child sends one byte after its first complete save, and the parent waits for it, so the
    // kill cannot come before there is a new file to check.
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      auto store = PreferenceStore::OpenFile(File());
      // The loop has no end: the child leaves by the kill or by _exit, which skips the exit
      // handlers it inherited from the test process.
      for (int i = 0;; ++i) {
        // Neighbouring saves differ, B on even rounds and C on odd ones, and A marks the file the
        // parent saved before the first fork.
        store->SetString("k", std::string(kLength, i % 2 == 0 ? 'B' : 'C'));
        store->SetInt("i", i);
        store->Save();
        // After the first save the parent may kill at any moment.
        if (i == 0 && write(ready[1], "r", 1) != 1) _exit(1);
      }
    }
    // Only the parent gets here. From now on a failed ASSERT returns early, and the guard then
    // ends the child.
    KillOnExit guard{child};
    // While the parent kept its own write end open, read would block forever if the child died
    // before sending. Closed, read returns 0 and the assertion fails.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    // The delay grows from 0.5 ms in round 0 to 8.2 ms in round 11, so the kills fall at different
    // points of the save loop.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + round * 700));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // The child is reaped, so the guard must not signal this pid again.
    guard.pid = 0;
    // A child that left by itself through _exit(1) would fail here, as the round would have tested
    // no kill.
    ASSERT_TRUE(WIFSIGNALED(status));

    std::optional<JsonValue> document = Json::Parse(ReadFile(File()));
    ASSERT_TRUE(document.has_value()) << "round " << round;
    std::string value = (*document)["strings"]["k"].get<std::string>();
    ASSERT_EQ(value.size(), kLength);
    // Finds the first character that differs from the first one; npos means the value comes from a
    // single save.
    EXPECT_EQ(value.find_first_not_of(value[0]), std::string::npos);
    EXPECT_NE(value[0], 'A') << "the first save of the writer was lost";
    // Temporary files of the dead writer are cleared when the store opens.
    auto reopened = PreferenceStore::OpenFile(File());
    EXPECT_EQ(reopened->GetString("k").size(), kLength);
    // Runs after the reopening, which is the step that clears what the dead writer left behind.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
  }
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(PreferenceStoreTest, PlayerPrefsUsesTheInstalledStore) {
  PlayerPrefs::InstallInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("GodMode"));
  PlayerPrefs::SetInt("GodMode", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("GodMode"), 1);
  PlayerPrefs::Install(PreferenceStore::OpenFile(File()));
  // The installed store is a new one without this key, so the given default of 1 comes back.
  EXPECT_EQ(PlayerPrefs::GetInt("DropdownStatus", 1), 1);
  PlayerPrefs::SetInt("DropdownStatus", 0);
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetString("s", "v");
  EXPECT_TRUE(PlayerPrefs::Save());
  // A second store on the same path shows that Save reached the file and not just memory.
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("DropdownStatus", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("s"), "v");
  PlayerPrefs::DeleteKey("s");
  EXPECT_FALSE(PlayerPrefs::HasKey("s"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("f"));
  // The installed store is process-wide. Putting one in memory back keeps later code from saving
  // into this test's folder once it is gone.
  PlayerPrefs::InstallInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("DropdownStatus"));
}

}  // namespace
}  // namespace tuvari
