#include "app/game_app.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "engine/platform/file_io.h"
#include "engine/platform/preference_store.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_dir.h"

#include "engine/draw/offscreen_capture.h"
#include "engine/frontend/launch_options.h"

namespace tuvari::test {
namespace {

TEST(GameAppTest, AHeadlessRunWithAScreenshotWritesTheLastFrameAtTheWindowSize) {
  testing::TempDir temp;
  const std::filesystem::path dir = temp.Path();
  LaunchOptions options;
  options.headless = true;
  options.seconds = 1;
  options.dataDir = (dir / "data").string();
  options.screenshotFile = (dir / "shot.png").string();
  options.width = 270;
  options.height = 480;
  std::filesystem::create_directories(dir);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(RunGame(options), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Need to create user"), std::string::npos);
  EXPECT_NE(out.find("headless: scene=Startup frames=60 seconds=1.000"), std::string::npos);
  const PixelImage shot = ReadImage(options.screenshotFile);
  ASSERT_EQ(shot.width, 270);
  ASSERT_EQ(shot.height, 480);
  std::set<std::uint32_t> colours;
  for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4 * 13)
    colours.insert(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]);
  EXPECT_GT(colours.size(), 10u);
  std::filesystem::remove_all(dir);
}

TEST(GameAppTest, AnUnreadableScriptEndsTheRunWithAnError) {
  LaunchOptions options;
  options.headless = true;
  options.scriptFile = "/nonexistent/script.txt";
  EXPECT_EQ(RunGame(options), 2);
}

// A script that is no regular file (a FIFO waited for ever, /dev/zero grew
// until the system killed the game), or far larger than any script, is
// refused as an unreadable one is, with the reason.
TEST(GameAppTest, AScriptThatIsRefusedEndsTheRunWithAnError) {
  testing::TempDir temp;
  const std::filesystem::path script = temp.Path() / "script.txt";
  for (const testing::RefusedFile& refused : testing::RefusedFiles(1, "9.0 quit\n")) {
    SCOPED_TRACE(refused.kind);
    ASSERT_TRUE(refused.make(script));
    LaunchOptions options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = (temp.Path() / "data").string();
    options.scriptFile = script.string();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(options), 2);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot read script " + script.string() + ": " + refused.reason), std::string::npos) << err;
    std::filesystem::remove_all(script);
  }
}

// The game run in a forked child, as the command line runs it, with its
// standard output read through a pipe (no file-size limit applies to it).
struct ChildRun {
  pid_t pid = -1;
  int output = -1;

  void Start(const LaunchOptions& options, const std::function<void()>& limits = {}) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      dup2(fds[1], STDOUT_FILENO);
      if (limits) limits();
      const int code = RunGame(options);
      std::fflush(stdout);  // as exit() would
      _exit(code);
    }
    close(fds[1]);
    output = fds[0];
  }
  // Everything the child wrote, and its wait status.
  std::string Finish(int& status) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
    close(output);
    waitpid(pid, &status, 0);
    return text;
  }
};

LaunchOptions HeadlessIn(const std::filesystem::path& dataDir, double seconds) {
  LaunchOptions options;
  options.headless = true;
  options.seconds = seconds;
  options.dataDir = dataDir.string();
  return options;
}

int Count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// Under `ulimit -f` the first save used to raise SIGXFSZ: exit 153, no
// summary, lost log lines. Now the write fails with EFBIG, once in the log.
TEST(GameAppTest, UnderAFileSizeLimitTheSaveFailsClearlyAndTheRunEndsNormally) {
  testing::TempDir temp;
  ChildRun run;
  run.Start(HeadlessIn(temp.Path() / "data", 5), [] {
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    rlimit limit{512, 512};  // below the size of the first save
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  int status = 0;
  const std::string out = run.Finish(status);
  ASSERT_TRUE(WIFEXITED(status)) << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Count(out, std::make_error_code(std::errc::file_too_large).message()), 1) << out;
  EXPECT_NE(out.find("headless: scene="), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "data" / "prefs.json"));
}

// A hang-up (the terminal closed) ends the run as SIGTERM does: the quit
// save, the summary line, exit 0.
TEST(GameAppTest, AHangUpSavesAndQuits) {
  testing::TempDir temp;
  const std::filesystem::path prefs = temp.Path() / "data" / "prefs.json";
  ChildRun run;
  run.Start(HeadlessIn(temp.Path() / "data", 1e6));
  // The first save comes after the signal handlers are in place: once the file
  // is there, the hang-up reaches the game's handler, however slow the machine.
  for (int i = 0; i < 60000 && !std::filesystem::exists(prefs); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const bool saved = std::filesystem::exists(prefs);
  kill(run.pid, saved ? SIGHUP : SIGKILL);
  int status = 0;
  const std::string out = run.Finish(status);
  ASSERT_TRUE(saved) << "no first save within a minute" << out;
  ASSERT_TRUE(WIFEXITED(status)) << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(out.find("headless: scene="), std::string::npos);
  const std::string stored = FileIo::ReadAll(prefs, PreferenceStore::kMaxFileBytes).value_or("");
  EXPECT_NE(stored.find("\"PlayerProfile\":\"H4sI"), std::string::npos);
}

}  // namespace
}  // namespace tuvari::test
