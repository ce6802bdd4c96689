/*
 * Tests the process-wide signal handlers by running each scenario in a forked child and judging it
 * by its wait status. A child killed by a signal is thereby told apart from one that returned a
 * result code.
 */
#include "engine/frontend/quit_signal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "engine/platform/file_io.h"
#include "tests/support/temp_dir.h"

namespace tuvari::test {
namespace {

// Runs `body` in a forked child (the handlers are process-wide); its wait status.
int InChild(const std::function<int()>& body) {
  pid_t child = fork();
  // _exit leaves at once, without exit handlers or the destructors of objects copied from the
  // parent, such as the temporary directory.
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

void LimitFileSize(rlim_t bytes) {
  rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);  // the default action of SIGXFSZ dumps core
  // The hard limit is lowered along with the soft one and can't normally be raised again, so this
  // belongs in a child only.
  rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(QuitSignalTest, AWriteBeyondTheFileSizeLimitFailsWithEfbigInsteadOfKillingTheProcess) {
  testing::TempDir dir;
  const auto file = dir.Path() / "prefs.json";
  const std::string content(4096, 'x');
  const int unguarded = InChild([&] {
    LimitFileSize(1024);
    FileIo::WriteAtomic(file, content);
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(unguarded)) << "without the handlers the limit kills the writer";
  EXPECT_EQ(WTERMSIG(unguarded), SIGXFSZ);

  const int guarded = InChild([&] {
    InstallQuitSignalHandlers();
    LimitFileSize(1024);
    std::error_code error;
    // Code 1 means the oversized write claimed success, 2 that it failed with another error.
    if (FileIo::WriteAtomic(file, content, &error)) return 1;
    return error == std::errc::file_too_large ? 0 : 2;
  });
  ASSERT_TRUE(WIFEXITED(guarded));
  EXPECT_EQ(WEXITSTATUS(guarded), 0);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(QuitSignalTest, HangUpAsksTheRunToEndAsTerminateAndInterruptDo) {
  for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
    // A fresh child for each signal starts with the flag unset; code 1 would mean it was set
    // before the signal.
    const int status = InChild([signal] {
      InstallQuitSignalHandlers();
      if (QuitSignalReceived()) return 1;
      raise(signal);
      // raise returns only after the handler has run, so the flag can be read at once.
      return QuitSignalReceived() ? 0 : 2;
    });
    ASSERT_TRUE(WIFEXITED(status)) << strsignal(signal);
    EXPECT_EQ(WEXITSTATUS(status), 0) << strsignal(signal);
  }
}

}  // namespace
}  // namespace tuvari::test
