/*
 * Exercises Log through its listeners, its history and its output sink. These are shared by the
 * whole process, so the fixture clears the history before each test and puts the standard error
 * sink back afterwards.
 */
#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <thread>

namespace tuvari {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::ClearHistory(); }
  void TearDown() override { Log::SetSink(Log::Sink::StdErr); }
};

TEST_F(LogTest, ListenersReceiveMessageStackTraceAndKind) {
  Log::SetSink(Log::Sink::None);
  std::vector<LogMessage> received;
  int id = Log::AddListener([&](const LogMessage& line) { received.push_back(line); });
  Log::Info("one");
  Log::Warning("two");
  Log::Error("three");
  Log::Exception("four", "at Frame()");
  Log::RemoveListener(id);
  Log::Info("five");
  // "five" was written after the listener was removed, so it is missing here but still counts in
  // the history.
  ASSERT_EQ(received.size(), 4u);
  EXPECT_EQ(received[0].type, LogType::Info);
  EXPECT_EQ(received[1].type, LogType::Warning);
  EXPECT_EQ(received[2].message, "three");
  EXPECT_EQ(received[3].type, LogType::Exception);
  EXPECT_EQ(received[3].stackTrace, "at Frame()");
  EXPECT_EQ(Log::History().size(), 5u);
  EXPECT_STREQ(Log::TypeName(LogType::Warning), "Warning");
}

TEST_F(LogTest, ListenerMayWriteAndUnsubscribe) {
  Log::SetSink(Log::Sink::None);
  int id = 0;
  // The listener calls back into Log while a line is being delivered, so delivery must not hold a
  // plain lock that Info or RemoveListener also takes.
  id = Log::AddListener([&](const LogMessage& line) {
    if (line.message == "first") Log::Info("echo");
    Log::RemoveListener(id);
  });
  Log::Info("first");
  Log::Info("second");
  ASSERT_EQ(Log::History().size(), 3u);
  EXPECT_EQ(Log::History()[1].message, "echo");
}

TEST_F(LogTest, StandardErrorByDefaultStandardOutputWhenHeadless) {
  ::testing::internal::CaptureStderr();
  Log::Warning("to stderr");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Warning: to stderr\n");
  Log::SetSink(Log::Sink::StdOut);
  ::testing::internal::CaptureStdout();
  Log::Exception("boom", "at Main()");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Exception: boom\nat Main()\n");
}

TEST_F(LogTest, LinesFromOtherThreadsAreKept) {
  Log::SetSink(Log::Sink::None);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 250; ++i) Log::Info("worker");
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Four threads write 250 lines each; one lost to a race would leave fewer than 1000.
  EXPECT_EQ(Log::History().size(), 1000u);
}

}  // namespace
}  // namespace tuvari
